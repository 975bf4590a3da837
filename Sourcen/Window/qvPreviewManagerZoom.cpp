#include "Window/qvPreviewManager.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Preview/Tools/qvFullscreenMode.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIZoom.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QAction>

#include <cmath>

// The zoom buttons and the zoom scale, the full-screen view and the offset buttons of the
// overview thumbnails. The steps themselves (to the front frame, the 100 % view, the whole
// area, a given scale) are the preview area's.

namespace {
// Scales compared with 1 (100 %) count as equal within these bounds.
constexpr double kBelowOne = 0.999;
// The whole area is shown when the scale is this close to its scale.
constexpr double kWholeAreaTolerance = 0.001;
} // namespace

CqvPreviewManager::EqvZoomStep CqvPreviewManager::chooseZoomStep(
    const SqvZoomScales& z, bool wantZoomIn, bool imageBeingLoaded)
{
    const double s = z.current, f = z.frontFrame, w = z.wholeArea;
    const bool atWholeArea = std::fabs(s - w) <= kWholeAreaTolerance;
    if (wantZoomIn || imageBeingLoaded) {
        // Without a front frame there is nothing to zoom in to.
        if (!(f > 0.0)) return EqvZoomStep::None;
        // At the front frame the next step is its full resolution, when it shows more. A file
        // being loaded never opens the 100 % view by itself.
        const bool fullResolutionNext = !imageBeingLoaded && z.preview100Empty && z.front100Bitmap && f < kBelowOne;
        // A front frame that fills the whole area is shown already where the whole area is: its
        // own zoom would bring the same view again on every press, never the 100 % view.
        if (fullResolutionNext && atWholeArea && std::fabs(s - f) <= kWholeAreaTolerance)
            return EqvZoomStep::ShowPreview100;
        // A front frame below 100 % that fills the whole area still gets its own zoom, which
        // brings the finer preview.
        if (s < f || (f < kBelowOne && atWholeArea)) return EqvZoomStep::ToFrontFrame;
        return fullResolutionNext ? EqvZoomStep::ShowPreview100 : EqvZoomStep::None;
    }
    // Zooming out goes the same steps back: the 100 % view to the front frame, then the whole.
    if (!z.preview100Empty) return EqvZoomStep::ToFrontFrame;
    if (atWholeArea) return EqvZoomStep::None;
    if (f > 0.0 && s > f && f > w + kWholeAreaTolerance) return EqvZoomStep::ToFrontFrame;
    return s > w ? EqvZoomStep::ToWholeArea : EqvZoomStep::None;
}

CqvPreviewManager::SqvZoomScales CqvPreviewManager::currentZoomScales() const
{
    SqvZoomScales z;
    z.current = mPreviewArea.zoom().getZoomScaleOfVisibleArea(false);
    z.frontFrame = mPreviewArea.zoom().getZoomScaleOfFrontFrame(false);
    z.wholeArea = mPreviewArea.zoom().getZoomScaleOfArea(false);
    z.front100Bitmap = mPreviewArea.zoom().hasFrontFrameFullResolution();
    z.preview100Empty = !mPreviewArea.zoom().getPreview100Area().hasArea();
    return z;
}

void CqvPreviewManager::slotZoom(QAction* zoomAction)
{
    if (!zoomAction) return;
    const double value = zoomAction->data().toDouble();
    if (value > 0.0) {
        slotSetZoomScale(value);
        return;
    }
    const int step = int(value);
    if (step == -1 || step == -2) slotZoom(step == -1, false);
}

void CqvPreviewManager::slotZoom(bool wantZoomIn, bool imageBeingLoaded)
{
    const SqvZoomScales scales = currentZoomScales();
    const EqvZoomStep step = chooseZoomStep(scales, wantZoomIn, imageBeingLoaded);
    // A pending rubber-band zoom must not land after the step.
    mPreviewArea.zoom().clearZoomRectangle();
    switch (step) {
    case EqvZoomStep::ToFrontFrame:
        mPreviewArea.zoom().slotZoomToFrontFrame();
        break;
    case EqvZoomStep::ShowPreview100:
        mPreviewArea.zoom().openPreview100(true, true);
        break;
    case EqvZoomStep::ToWholeArea:
        mPreviewArea.zoom().resetZoom(scales.wholeArea);
        break;
    case EqvZoomStep::None:
        break;
    }
    mPreviewArea.slotDrawScanFrames();
}

bool CqvPreviewManager::slotSetZoomScale(double scale)
{
    if (!(scale > 0.0)) return true;
    // A larger scale arms the zoom tool: the user picks the place, and that view is scanned.
    if (mPreviewArea.zoom().zoomToScale(scale)) return false;
    mPreviewArea.zoom().clearZoomRectangle();
    mPreviewArea.slotDrawScanFrames();
    return true;
}

void CqvPreviewManager::slotZoomRangeChanged(double, double)
{
    // The window reads the range from the area itself.
    if (mPreviewUI && mPreviewArea.getFrontFrame()) mPreviewUI->zoom().setZoomRange();
}

void CqvPreviewManager::slotZoomScaleChanged(double scale)
{
    if (mPreviewUI) mPreviewUI->zoom().setZoomScale(scale);
}

void CqvPreviewManager::zoomOutForCalibration()
{
    if (mPreviewArea.zoom().isZoomed(0.0)) slotZoom(false, false);
    mPreviewArea.zoom().clearZoomRectangle();
    // The window's frame commands follow what the area shows.
    if (mPreviewUI) mPreviewUI->setPreviewZoomed(mPreviewArea.zoom().isZoomed(0.0));
}

void CqvPreviewManager::openFullscreenMode()
{
    // The view shows the front frame; it deletes itself when it closes.
    auto* view = new CqvFullscreenMode(EqvFullscreenMode_Fullscreen, &mPreviewArea, mDevicePath,
        mScannerDescription, mSourcePath, mCurrentImageIndex, mPreviewUI ? mPreviewUI->getStatusWidget() : nullptr);
    view->startFullscreen();
}

// ---- overview thumbnails ----

bool CqvPreviewManager::parseThumbnailOffsetButton(const QString& name, int& index, bool& isRightButton)
{
    if (name.size() < 2 || (name.at(0) != QLatin1Char('L') && name.at(0) != QLatin1Char('R'))) return false;
    // Digits only: "L+1" or "L 1" are not button names.
    const QString digits = name.mid(1);
    for (const QChar c : digits)
        if (!c.isDigit()) return false;
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1) return false;
    index = number - 1;
    isRightButton = name.at(0) == QLatin1Char('R');
    return true;
}

bool CqvPreviewManager::moveThumbnailRect(
    std::vector<std::vector<CqvRect>>& rects, const std::vector<int>& imageWidths, int index, bool toTheRight)
{
    if (index < 0) return false;
    for (size_t image = 0; image < rects.size(); ++image) {
        std::vector<CqvRect>& list = rects[image];
        if (size_t(index) >= list.size()) {
            index -= int(list.size());
            continue;
        }
        if (image >= imageWidths.size()) return false;
        CqvRect& r = list[size_t(index)];
        // The rectangle stays inside its image: right and bottom are one past its last pixel.
        if (toTheRight ? r.right >= imageWidths[image] : r.left <= 0) return false;
        const int dx = toTheRight ? 1 : -1;
        r.left += dx;
        r.right += dx;
        return true;
    }
    return false;
}

void CqvPreviewManager::slotMoveCurrentImage()
{
    const QObject* button = sender();
    int index = 0;
    bool isRightButton = false;
    if (!button || !parseThumbnailOffsetButton(button->objectName(), index, isRightButton)) return;
    // Each overview image holds the one thumbnail at its index.
    const QList<QImage> images = overviewImages();
    std::vector<std::vector<CqvRect>> rects;
    std::vector<int> widths;
    for (const QRectF& r : thumbnailPositionRects()) {
        const QRect p = r.toRect();
        rects.push_back({CqvRect(p.left(), p.top(), p.left() + p.width(), p.top() + p.height())});
        widths.push_back(int(rects.size()) <= images.size() ? images.at(int(rects.size()) - 1).width() : 0);
    }
    // "L" moves the part shown to the right, "R" to the left.
    if (!moveThumbnailRect(rects, widths, index, !isRightButton)) return;
    const CqvRect& moved = rects[size_t(index)].front();
    const QRect part(moved.left, moved.top, moved.right - moved.left, moved.bottom - moved.top);
    {
        QMutexLocker lock(&mOverviewMutex);
        if (index < mThumbPosRects.size()) mThumbPosRects[index] = QRectF(part);
    }
    slotSendThumbPosRectsToScanner();
    if (size_t(index) < mThumbnailItems.size() && index < images.size())
        mThumbnailItems[size_t(index)].image = thumbnailPart(images.at(index), QRectF(part));
    slotUpdateOverview();
}
