// The preview area's marks: extreme points, calibration polygon and the lights-off image.
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Masks/qvRenderMarkLightness.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 2
// and one starting at x = 2 give false.
bool overlaps(const CqvRectD& a, const CqvRectD& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Entry 0 is the dark end and entry 1 the bright end. The level −1 lies outside 0..1, so
// syncExtremeMarkLevels() publishes such an entry as not marked.
QVector<QPair<double, CqvPointD>> defaultExtremePoints()
{
    return {qMakePair(-1.0, CqvPointD()), qMakePair(-1.0, CqvPointD())};
}
} // namespace

CqvPreviewAreaMarks::CqvPreviewAreaMarks(CqvPreviewDisplayContext& area) : mArea(area)
{
}

void CqvPreviewAreaMarks::reset()
{
    mIT8CalibrationMode = mPrinterCalibrationMode = false;
    mCalibrationPolygonInches = CqvPolygonD();
    mExtremePointMarks[0] = mExtremePointMarks[1] = false;
    resetExtremePointInformation();
}

// ---- extreme points ----

void CqvPreviewAreaMarks::resetExtremePointInformation()
{
    mExtremePointInformation = defaultExtremePoints();
}

void CqvPreviewAreaMarks::takeExtremePointsFromFrontFrame()
{
    if (const CqvScanFrame* front = mArea.getFrontFrame())
        mExtremePointInformation = front->getExtremePointInformation();
    else
        resetExtremePoints();
}

void CqvPreviewAreaMarks::setExtremePointInformation(const QVector<QPair<double, CqvPointD>>& information, bool repaint)
{
    mExtremePointInformation = information;
    // The levels are published before the repaint, because the rendered blocks are marked from
    // them; the other order could paint the old levels again.
    syncExtremeMarkLevels();
    // With neither end marked, new points change nothing on screen, so the repaint is saved.
    if (!repaint || !(mExtremePointMarks[0] || mExtremePointMarks[1])) return;
    repaintExtremePoints();
}

void CqvPreviewAreaMarks::setExtremePointMarked(bool entry, bool want)
{
    bool& mark = mExtremePointMarks[entry ? 1 : 0];
    // An unchanged flag ends here, so asking twice neither moves the densitometer a second time
    // nor repaints.
    if (mark == want) return;
    mark = want;
    syncExtremeMarkLevels();
    if (want) {
        mArea.emitSetDensiPoint(0);
        const int i = entry ? 1 : 0;
        // The moving densitometer goes to the point only while its dock is open.
        if (i < mExtremePointInformation.size()) mArea.densitometers().moveDensitometerTo(mExtremePointInformation.at(i).second);
    }
    // Reached when unmarking too, since the old marks must disappear from the display.
    repaintExtremePoints();
}

void CqvPreviewAreaMarks::repaintExtremePoints()
{
    if (const CqvScanFrame* front = mArea.getFrontFrame())
        mArea.slotRepaintPreview(front->getPixelRect(true));
    else
        mArea.drawScanFrames(false, false);
}

int CqvPreviewAreaMarks::getLightsOffPolygon(const CqvBitmapBase* outBitmap, const CqvScanFrame* front,
    const CqvRectD& visibleInches, CqvPolygonD& polygon)
{
    if (!outBitmap || outBitmap->getPixelTypeId() != qvPixelTypeIdRGB16 || !front) {
        qvDebug("CqvPreviewArea::getLighsOffImage error: could not create lights off bitmap");
        return 0;
    }
    // The bounding rectangle is tested, not the outline: a turned frame passes even if just an
    // empty corner of its box lies in view. The polygon is filled in for result 2 alone.
    if (!overlaps(front->getAreaInches().boundingRect(), visibleInches)) return 1;
    const double r = outBitmap->getResolutionX();
    const CqvPolygonD corners = front->getAreaInches().cornerPoints();
    polygon.clear();
    // Inches become display pixels relative to the visible area's corner: a corner at x = 3.5 with
    // the area starting at 2.0 and r = 100 lands at 150. Corners may fall outside the bitmap;
    // blackOutsidePolygon() limits them.
    for (int i = 0; i < corners.size(); ++i)
        polygon.append(CqvPointD((corners[i].x - visibleInches.left) * r, (corners[i].y - visibleInches.top) * r));
    return 2;
}

bool CqvPreviewAreaMarks::blackOutsidePolygon(QImage& image, const CqvPolygonD& polygon)
{
    // The clearing below counts four bytes to a pixel, which holds for a depth of 32 alone.
    if (image.depth() != 32) return false;
    const int width = image.width();
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        double xa = 0.0, xb = 0.0;
        if (!polygon.getRowSpan(y + 0.5, &xa, &xb)) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        // Rounding keeps the pixels whose centres lie in the span: 10.6..20.4 gives left 11 and
        // right 20, so columns 11 to 19 stay. `right` is exclusive.
        const int left = xa < 0.0 ? 0 : int(xa + 0.5);
        int right = xb > width ? width : int(xb + 0.5);
        // A span ending left of the image gives 0 or a negative number; both mean that nothing of
        // the row is kept.
        if (right < 1) right = 0;
        if (right == 0) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        right = std::min(right, width);
        // Limiting by `right` handles a span beyond the right edge: with width 100 and a span of
        // 150..180, left is 150 and right 100, so keepFrom is 100 and the whole row turns black.
        const int keepFrom = std::min(std::min(left, right), width);
        std::memset(row, 0, size_t(keepFrom) * 4);
        std::memset(row + size_t(right) * 4, 0, size_t(width - right) * 4);
    }
    return true;
}

QImage CqvPreviewAreaMarks::getLighsOffImage() const
{
    QImage image;
    CqvPolygonD polygon;
    {
        // Only the monitor image is taken under the lock: masking and turning a whole image
        // would stop the collect thread for that long.
        QMutexLocker outLocker(&mArea.bitmaps().outBitmapMutex());
        // A frame outside the visible area (result 1) also ends in a null image, but without a log
        // line.
        if (getLightsOffPolygon(mArea.bitmaps().outBitmapLocked(), mArea.getFrontFrame(), mArea.zoom().getVisibleAreaInches(), polygon) != 2) return QImage();
        {
            const QImage monitor = mArea.display().getMonitorImage();
            // The polygon is in pixels of the display bitmap, so the monitor image serves only if
            // it has the same size; otherwise the bitmap is converted anew and the defect marks
            // are drawn in.
            if (monitor.width() == mArea.bitmaps().outBitmapLocked()->getWidth() && monitor.height() == mArea.bitmaps().outBitmapLocked()->getHeight())
                image = monitor;
        }
        if (image.isNull()) {
            image = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(mArea.bitmaps().outBitmapLocked());
            mArea.masks().drawFilterErrorMarks(image, mArea.bitmaps().outBitmapLocked());
        }
    }
    // This gives the 32-bit layout the masking needs. The image may still share its pixels with
    // the monitor image; scanLine() detaches it first, so the blackening does not reach the
    // display.
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!blackOutsidePolygon(image, polygon)) return QImage();
    // The turn comes last, because the polygon is given in the unturned bitmap's coordinates.
    return image.transformed(mArea.getPreviewTransform(), Qt::SmoothTransformation);
}

void CqvPreviewAreaMarks::syncExtremeMarkLevels()
{
    for (int entry = 0; entry < 2; ++entry) {
        const double t = entry < mExtremePointInformation.size() ? mExtremePointInformation.at(entry).first : -1.0;
        // A level passes only with its flag set and inside 0..1: flag on with 0.02 publishes 0.02,
        // while flag off or a level of −1 publishes −1.
        mExtremeMarkLevels[entry] = mExtremePointMarks[entry] && t >= 0.0 && t <= 1.0 ? t : -1.0;
    }
}

void CqvPreviewAreaMarks::markExtremePoints(CqvBitmapBase* block) const
{
    // The collect thread calls this: it reads the levels the main thread published, never the
    // vector the main thread replaces.
    const double levels[2] = {mExtremeMarkLevels[0], mExtremeMarkLevels[1]};
    if (!block || (levels[0] < 0.0 && levels[1] < 0.0)) return;
    // The passes write into the block they also take as input, so the clone is made once before
    // both and still holds the unmarked pixels when the bright end is rendered.
    std::unique_ptr<CqvBitmapBase> reference(block->clone());
    if (!reference) return;
    for (int entry = 0; entry < 2; ++entry) {
        const double t = levels[entry];
        if (t < 0.0 || t > 1.0) continue;
        CqvRenderMarkLightness marker;
        if (entry == 0) {
            // The dark range reaches slightly above the level and is marked with 1.0, the opposite
            // end of the scale. The bright range starts slightly below its level and is marked
            // with 0.0: t = 0.9 gives about 0.898 to 1.0.
            marker.setLimits(0.0, t + 0.2 / 255.0);
            marker.setMarkValue(1.0);
        } else {
            marker.setLimits(t - 0.5 / 255.0, 1.0);
            marker.setMarkValue(0.0);
        }
        marker.renderBitmap({block, reference.get()}, block);
    }
}

// ---- calibration modes ----

void CqvPreviewAreaMarks::setIT8CalibrationMode(bool on)
{
    if (mIT8CalibrationMode == on) return;
    mIT8CalibrationMode = on;
    mArea.drawScanFrames(false, false);
}

void CqvPreviewAreaMarks::setPrinterCalibrationMode(bool on)
{
    if (mPrinterCalibrationMode == on) return;
    mPrinterCalibrationMode = on;
    mArea.drawScanFrames(false, false);
}

void CqvPreviewAreaMarks::setCalibrationPolygonInches(const CqvPolygonD& polygon)
{
    // There is no test for an equal polygon here, so setting the same one again redraws the frames
    // as well.
    mCalibrationPolygonInches = polygon;
    mArea.drawScanFrames(false, false);
}
