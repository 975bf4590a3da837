#include "Scan/qvScanFrame.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Filters/qvFilterPreview100.h"
#include "Image/qvBitmapHead.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QReadLocker>

#include <algorithm>
#include <limits>
#include <cmath>

// What the frame learns from the preview area that shows it, the one thing it tells the
// global frame list through it, and what it asks that list (a source switch under way, the
// colour of its image file). Both sit above the frames; only this file of the frame reaches
// them, through the link that their layer registers.

void CqvScanFrame::setPreviewArea(CqvPreviewArea* area)
{
    mPreviewArea = area;
    if (!area) return;
    const int scannerID = NqvSystem::isImageFileMode()
        ? int(CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID_Import())
        : framePreviewLink().getScannerModelId(area);
    if (scannerID != mInfo.getScannerID()) {
        mInfo.setScannerID(scannerID);
        sendFrameInfoToFilters();
    }
    // A frame that comes to a source keeps only what that source can scan.
    const CqvScannerHelper& source = framePreviewLink().getScannerHelper(area);
    if (source.isValid()) validateImageSourceRelatedParameters(source);
}

void CqvScanFrame::refreshGlobalFrameListEntry()
{
    if (!mPreviewArea) return;
    const int row = framePreviewLink().getGlobalFrameListIndex(mPreviewArea, this);
    if (row == CqvFramePreviewLink::kNoSource) return;
    framePreviewLink().copyFrameSettingsToEntry(this, row);
}

bool CqvScanFrame::isFrontFrame() const
{
    return mPreviewArea && framePreviewLink().getFrontFrame(mPreviewArea) == this;
}

bool CqvScanFrame::isSoftProofShownInPreviewArea() const
{
    return mPreviewArea && framePreviewLink().isSoftProofShown(mPreviewArea);
}

void CqvScanFrame::registerFilterActionInPreviewArea(const QString& name, int type)
{
    if (mPreviewArea) framePreviewLink().slotRegisterFilterAction(mPreviewArea, name, type);
}

void CqvScanFrame::switchOffSoftProofInPreviewArea()
{
    if (mPreviewArea) framePreviewLink().setSoftProofShown(mPreviewArea, false);
}

bool CqvScanFrame::isGlobalSourceSwitchInProgress() const
{
    return framePreviewLink().sourceSwitchInProgress();
}

CqvRectD CqvScanFrame::getBitmap100AreaInches() const
{
    if (!mPreviewArea) return CqvRectD();
    QReadLocker locker(&mBitmap100.lock);
    const CqvBitmapBase* bitmap = mBitmap100.bitmap;
    if (!bitmap || bitmap->getResolutionX() <= 0.0 || bitmap->getResolutionY() <= 0.0) return CqvRectD();
    // One pixel more on every side, so that the drawn edge of the exact preview is covered.
    const double pixelX = 1.0 / bitmap->getResolutionX();
    const double pixelY = 1.0 / bitmap->getResolutionY();
    const QPair<double, double> origin = bitmap->getOrigin();
    const CqvRectD widened(origin.first - pixelX, origin.second - pixelY,
        origin.first + (bitmap->getWidth() + 1) * pixelX, origin.second + (bitmap->getHeight() + 1) * pixelY);
    return framePreviewLink().getAreaInches(mPreviewArea).clip(widened);
}

bool CqvScanFrame::isGlobalFrameListSourceColour() const
{
    const CqvFramePreviewLink& list = framePreviewLink();
    // The input file name carries its "file:" prefix.
    const int index = list.indexOfSource(mInputFileName.mid(5));
    const CqvBitmapHead* head = index >= 0 ? list.sourceHead(index) : nullptr;
    return head && head->getColorMode() != EqvColorMode_Gray;
}

void CqvScanFrame::slotQueuedPreview100FullAreaStateChanged(bool start)
{
    // The report was queued on the control's thread: one posted before another frame came to
    // the front arrives after this frame left it, and would start a wait no end reaches.
    if (isFrontFrame()) framePreviewLink().setWaitState(mPreviewArea, start);
}

void CqvScanFrame::notifyDescreeningPreview100()
{
    if (auto* filter = dynamic_cast<CqvFilterPreview100*>(getFilter(NqvControlId::qvDescreening)))
        filter->previewModeChanged();
}

double CqvScanFrame::previewAreaDefaultRes() const
{
    return mPreviewArea ? framePreviewLink().getDefaultRes(mPreviewArea) : 72.0;
}

CqvRectD CqvScanFrame::previewAreaDefaultFrameRect() const
{
    return mPreviewArea ? framePreviewLink().getDefaultFrameRect(mPreviewArea) : CqvRectD();
}

int CqvScanFrame::getScanResolutionDPI() const
{
    if (!NqvSystem::isImageFileMode()) return int(mScale.width * mOutResDPI);
    if (!mPreviewArea) return 72;
    const std::vector<double> resolutions = framePreviewLink().getScannerResolutions(mPreviewArea);
    return resolutions.empty() ? 72 : int(resolutions.front());
}

CqvRect CqvScanFrame::getPixelRect(bool bounding) const
{
    if (!mPreviewArea) return CqvRect();
    return framePreviewLink().inchesRectToPreviewPixels(
        mPreviewArea, bounding ? mAreaInches.boundingRect() : mAreaInches.rect());
}

CqvRectD CqvScanFrame::getAreaInPreview() const
{
    if (!mPreviewArea) return CqvRectD();
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(mPreviewArea);
    const CqvPointD s = framePreviewLink().getPixelsPerInch(mPreviewArea);
    const CqvRectD a = mAreaInches.rect();
    const CqvRectD r((a.left - visible.left) * s.x, (a.top - visible.top) * s.y, (a.right - visible.left) * s.x,
        (a.bottom - visible.top) * s.y);
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

bool CqvScanFrame::isAreaVisible() const
{
    return mPreviewArea && isAreaIntersecting(framePreviewLink().getVisibleAreaInches(mPreviewArea));
}

bool CqvScanFrame::isAreaInsideBitmap100() const
{
    if (!mPreviewArea) return false;
    QReadLocker locker(&mBitmap100.lock);
    if (!mBitmap100.bitmap) return false;
    const double rx = mBitmap100.bitmap->getResolutionX(), ry = mBitmap100.bitmap->getResolutionY();
    if (rx <= 0.0 || ry <= 0.0) return false;
    const QPair<double, double> origin = mBitmap100.bitmap->getOrigin();
    const QPair<double, double> size = mBitmap100.bitmap->getPhysicalSize();
    // The bitmap's extent in inches, one pixel wider on every side.
    const double left = origin.first - 1.0 / rx, top = origin.second - 1.0 / ry;
    const double right = origin.first + size.first + 1.0 / rx, bottom = origin.second + size.second + 1.0 / ry;
    const CqvRectD b = mAreaInches.boundingRect();
    return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
}

CqvRect CqvScanFrame::getPreviewRect(bool bounding, bool clipped) const
{
    if (!mPreviewArea) return CqvRect();
    const CqvRect rect = getPixelRect(bounding);
    return clipped ? framePreviewLink().clampRectToBitmap(mPreviewArea, rect) : rect;
}

void CqvScanFrame::passImageToPreviewArea(const QImage& image)
{
    if (mPreviewArea) framePreviewLink().historySetOriginalThumbnail(mPreviewArea, image);
}

void CqvScanFrame::updatePreviewPipette()
{
    if (mPreviewArea && getControl()) framePreviewLink().updatePerformedAutoPip(mPreviewArea);
}

bool CqvScanFrame::isPreview100Processing() const
{
    return mPreviewArea && framePreviewLink().isPreview100Shown(mPreviewArea)
        && framePreviewLink().getPreview100Area(mPreviewArea).hasArea();
}

bool CqvScanFrame::isPreviewPrescanRunning() const
{
    return mPreviewArea && framePreviewLink().isPrescanRunning(mPreviewArea);
}

bool CqvScanFrame::isPreviewZoomed() const
{
    return mPreviewArea && framePreviewLink().isZoomed(mPreviewArea, 0.0);
}

QRegion CqvScanFrame::previewScannedRegion() const
{
    return mPreviewArea ? framePreviewLink().getInBitmapValidRegion(mPreviewArea) : QRegion();
}

CqvBitmapBase* CqvScanFrame::createPreviewOutBitmap() const
{
    return mPreviewArea ? framePreviewLink().createFrameOutBitmap(mPreviewArea) : nullptr;
}

bool CqvScanFrame::previewAreaShowsBitmap() const
{
    return mPreviewArea && framePreviewLink().getInBitmapSize(mPreviewArea).width > 0
        && framePreviewLink().getInBitmapSize(mPreviewArea).height > 0;
}

bool CqvScanFrame::isPreview100AreaSet() const
{
    return mPreviewArea && framePreviewLink().getPreview100Area(mPreviewArea).hasArea();
}

bool CqvScanFrame::histogramConditionsHold() const
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    if (options.getHiResPrescanFactor() > 1 || isBackFrame() || options.getIT8CalibrationMode() != 0) return false;
    if (!mPreviewArea || isPreviewPrescanRunning()) return false;
    return !isPreview100AreaSet() || isPreview100Processing();
}

void CqvScanFrame::prepareBlocksForRun(
    const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border)
{
    mainBlock = irBlock = nullptr;
    if (!mPreviewArea) return;
    const CqvRectD exact = framePreviewLink().getPreview100Area(mPreviewArea);
    if (exact.width() > 0.0 && exact.height() > 0.0 && framePreviewLink().isPreview100Shown(mPreviewArea))
        prepareFull100BitmapBlocksForRun(previewAreaWorkRectInches(), mainBlock, irBlock, border);
    else
        prepareBitmapBlocksForRun(rect, mainBlock, irBlock, border);
}

void CqvScanFrame::prepareBitmapBlocksForRun(
    const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border)
{
    mainBlock = irBlock = nullptr;
    if (!mPreviewArea) return;
    mMainBlockFromDeepstack = false;
    if (mDeepstack && framePreviewLink().hasInBitmapDeepstack(mPreviewArea)) {
        mainBlock = framePreviewLink().getDeepstackBitmapBlock(mPreviewArea, rect, border);
        mMainBlockFromDeepstack = mainBlock != nullptr;
    }
    if (!mainBlock) {
        mainBlock = framePreviewLink().getInBitmapBlock(mPreviewArea, rect, border);
        if (!mainBlock) {
            qvDebug("CqvScanFrame::prepareBitmapBlocksForRun : Error: Could not copy block from preview area!");
            mIRBlockPresent = false;
            return;
        }
    }
    if (framePreviewLink().hasInBitmapIR(mPreviewArea))
        irBlock = framePreviewLink().getIRBitmapBlock(mPreviewArea, rect, border);
    mIRBlockPresent = irBlock != nullptr;
}

CqvRectD CqvScanFrame::previewAreaWorkRectInches() const
{
    return mPreviewArea ? framePreviewLink().getFrontFrameZoomRect(mPreviewArea) : CqvRectD();
}

namespace {
// The square lies inside the bitmap's stored area, which the mean-pixel read needs.
bool readMeanInside(const CqvBitmapBase* bitmap, const CqvRect& square, CqvPixelT<unsigned short, 4, 65535>& pixel)
{
    if (!bitmap || square.left < 0 || square.top < 0 || square.right > bitmap->getWidth()
        || square.bottom > bitmap->getHeight() || square.right <= square.left || square.bottom <= square.top)
        return false;
    bitmap->getMeanPixel(square, pixel);
    return true;
}
} // namespace

bool CqvScanFrame::getMeanPixels100(int radius, bool fromDeepstack, const CqvPointD& position,
    CqvPixelT<unsigned short, 4, 65535>& scanned, CqvPixelT<unsigned short, 4, 65535>* result) const
{
    if (!mPreviewArea) return false;
    const QPair<double, double> resolution = fromDeepstack ? getBitmapDeepstackResolution() : getBitmap100Resolution();
    if (resolution.first == 0.0 || resolution.second == 0.0) return false;
    const CqvRectD area100 = framePreviewLink().getPreview100Area(mPreviewArea);
    const double x = (position.x - area100.left) * resolution.first;
    const double y = (position.y - area100.top) * resolution.second;
    // Far outside every bitmap: no square to read.
    const double limit = double(std::numeric_limits<int>::max() / 2);
    if (!(std::fabs(x) < limit) || !(std::fabs(y) < limit) || radius > limit || radius < -limit) return false;
    const int px = int(x);
    const int py = int(y);
    const CqvRect square(std::min(px - radius + 1, px + radius), std::min(py - radius + 1, py + radius),
        std::max(px - radius + 1, px + radius), std::max(py - radius + 1, py + radius));
    bool read = false;
    if (fromDeepstack) {
        QReadLocker locker(&mBitmapDeepstack.lock);
        if (mBitmapDeepstack.bitmap) read = readMeanInside(mBitmapDeepstack.bitmap, square, scanned);
    }
    if (!read && !(fromDeepstack && mBitmapDeepstack.exists())) {
        QReadLocker locker(&mBitmap100.lock);
        read = readMeanInside(mBitmap100.bitmap, square, scanned);
    }
    if (result) {
        QReadLocker locker(&mFullAreaResult.lock);
        readMeanInside(mFullAreaResult.bitmap, square, *result);
    }
    return read;
}

double CqvScanFrame::globalFrameListSourceResolution(const QString& path)
{
    const CqvFramePreviewLink& list = framePreviewLink();
    const int index = list.indexOfSource(path);
    const CqvBitmapHead* head = index >= 0 ? list.sourceHead(index) : nullptr;
    return head ? head->getResolutionX() : 0.0;
}

QString CqvScanFrame::uniqueNameInPreviewArea(const QString& name) const
{
    if (!mPreviewArea) return name;
    auto taken = [this](const QString& candidate) {
        for (size_t i = 0; i < framePreviewLink().getScanFrameCount(mPreviewArea); ++i) {
            const CqvScanFrame* frame = framePreviewLink().getScanFrame(mPreviewArea, int(i));
            if (frame && frame != this && frame->getName() == candidate) return true;
        }
        return false;
    };
    QString candidate = name;
    for (int n = 2; taken(candidate); ++n) candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

int CqvScanFrame::previewViewRotation() const
{
    return mPreviewArea ? framePreviewLink().getPreviewQuarterTurns(mPreviewArea) : 0;
}

bool CqvScanFrame::previewViewMirroring() const
{
    return mPreviewArea && framePreviewLink().isPreviewFlippedH(mPreviewArea);
}

double CqvScanFrame::previewDisplayResolution() const
{
    // The preview bitmap spans the visible area, so its pixels per inch are the shown bitmap's
    // resolution.
    const double resolution = mPreviewArea ? framePreviewLink().getPixelsPerInch(mPreviewArea).x : 0.0;
    return resolution > 0.0 ? resolution : 72.0;
}

int CqvScanFrame::globalFrameListIndex() const
{
    return mPreviewArea ? framePreviewLink().getGlobalFrameListIndex(mPreviewArea, this)
                        : CqvFramePreviewLink::kNoSource;
}

void CqvScanFrame::giveJobManagerThumbnailToGlobalFrameList(int index, const QImage& image) const
{
    // The list ignores a row outside its range.
    framePreviewLink().setEntryThumbnail(index, image);
}

void CqvScanFrame::reselectInPreviewArea()
{
    if (!mPreviewArea) return;
    framePreviewLink().activateScanFrame(mPreviewArea, nullptr, false);
    framePreviewLink().activateScanFrame(mPreviewArea, this, true);
}

QImage CqvScanFrame::globalFrameListImage() const
{
    const CqvFramePreviewLink& list = framePreviewLink();
    const int row = list.indexOfScanFrame(this);
    QImage image = row >= 0 ? list.entryThumbnail(row) : QImage();
    if (!image.isNull()) return image;
    return list.sourceImageOfScanFrame(this);
}

CqvBitmapBase* CqvScanFrame::copyBitmapForAutomatics(CqvPolygonD& polygon) const
{
    polygon = CqvPolygonD();
    if (!mPreviewArea) return nullptr;
    if (framePreviewLink().getPreview100Area(mPreviewArea).hasArea()) {
        // The exact preview measures the front frame's full-resolution block.
        const CqvScanFrame* front = framePreviewLink().getFrontFrame(mPreviewArea);
        return front ? front->copyFrameAreaBlock(polygon) : nullptr;
    }
    const QRegion valid = framePreviewLink().getInBitmapValidRegion(mPreviewArea);
    if (valid.isEmpty()) return nullptr;
    const QRect first = *valid.begin();
    const CqvRect bounds = getPixelRect(true);
    const CqvRect rect(std::max(bounds.left, first.left()), std::max(bounds.top, first.top()),
        std::min(bounds.right, first.right() + 1), std::min(bounds.bottom, first.bottom() + 1));
    if (rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
    CqvBitmapBase* block = nullptr;
    if (mDeepstack && framePreviewLink().hasInBitmapDeepstack(mPreviewArea))
        block = framePreviewLink().getDeepstackBitmapBlock(mPreviewArea, rect, 0);
    if (!block) block = framePreviewLink().getInBitmapBlock(mPreviewArea, rect, 0);
    if (!block) return nullptr;
    const CqvPointD scale = framePreviewLink().getPixelsPerInch(mPreviewArea);
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(mPreviewArea);
    const CqvPolygonD corners = mAreaInches.cornerPoints();
    for (const CqvPointD& corner : corners.points()) {
        const CqvPointD p
            = framePreviewLink().inchesToPixel(corner, scale, CqvPointD(visible.left, visible.top));
        polygon.append(CqvPointD(p.x - rect.left, p.y - rect.top));
    }
    return block;
}
