#include "Scan/qvScanFrame.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/qvPreviewArea.h"

#include <QtCore/QReadLocker>

#include <algorithm>
#include <limits>
#include <cmath>

// What the frame learns from the preview area that shows it, the one thing it tells the
// global frame list through it, and what it asks that list (a source switch under way, the
// colour of its image file). Both sit above the frames; only this file of the frame reaches
// them.

void CqvScanFrame::setPreviewArea(CqvPreviewArea* area)
{
    mPreviewArea = area;
    if (!area) return;
    const int scannerID = NqvSystem::isImageFileMode()
        ? int(CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID_Import())
        : area->getScannerHelper().getModelId();
    if (scannerID != mInfo.getScannerID()) {
        mInfo.setScannerID(scannerID);
        sendFrameInfoToFilters();
    }
}

void CqvScanFrame::refreshGlobalFrameListEntry()
{
    if (!mPreviewArea) return;
    const int row = mPreviewArea->getGlobalFrameListIndex(this);
    if (row == CqvGlobalFrameList::kNoSource) return;
    CqvSingleton<CqvGlobalFrameList>::instance().copyFrameSettingsToEntry(this, row);
}

bool CqvScanFrame::isFrontFrame() const
{
    return mPreviewArea && mPreviewArea->getFrontFrame() == this;
}

bool CqvScanFrame::isSoftProofShownInPreviewArea() const
{
    return mPreviewArea && mPreviewArea->isSoftProofShown();
}

void CqvScanFrame::registerFilterActionInPreviewArea(const QString& name, int type)
{
    if (mPreviewArea) mPreviewArea->slotRegisterFilterAction(name, type);
}

void CqvScanFrame::switchOffSoftProofInPreviewArea()
{
    if (mPreviewArea) mPreviewArea->setSoftProofShown(false);
}

bool CqvScanFrame::isGlobalSourceSwitchInProgress() const
{
    return CqvSingleton<CqvGlobalFrameList>::instance().sourceSwitchInProgress();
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
    return mPreviewArea->getAreaInches().clip(widened);
}

bool CqvScanFrame::isGlobalFrameListSourceColour() const
{
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    // The input file name carries its "file:" prefix.
    const int index = list.indexOfSource(mInputFileName.mid(5));
    const SqvSourceInfo* info = index >= 0 ? list.sourceInfo(index) : nullptr;
    return info && info->head.getColorMode() != EqvColorMode_Gray;
}

void CqvScanFrame::slotQueuedPreview100FullAreaStateChanged(bool start)
{
    if (mPreviewArea) mPreviewArea->setWaitState(start);
}

double CqvScanFrame::previewAreaDefaultRes() const
{
    return mPreviewArea ? mPreviewArea->getDefaultRes() : 72.0;
}

CqvRectD CqvScanFrame::previewAreaDefaultFrameRect() const
{
    return mPreviewArea ? mPreviewArea->getDefaultFrameRect() : CqvRectD();
}

int CqvScanFrame::getScanResolutionDPI() const
{
    if (!NqvSystem::isImageFileMode()) return int(mScale.width * mOutResDPI);
    if (!mPreviewArea) return 72;
    const std::vector<double> resolutions = mPreviewArea->getScannerResolutions();
    return resolutions.empty() ? 72 : int(resolutions.front());
}

CqvRect CqvScanFrame::getPixelRect(bool bounding) const
{
    if (!mPreviewArea) return CqvRect();
    return mPreviewArea->inchesRectToPreviewPixels(bounding ? mAreaInches.boundingRect() : mAreaInches.rect());
}

CqvRectD CqvScanFrame::getAreaInPreview() const
{
    if (!mPreviewArea) return CqvRectD();
    const CqvRectD visible = mPreviewArea->getVisibleAreaInches();
    const CqvPointD s = mPreviewArea->getPixelsPerInch();
    const CqvRectD a = mAreaInches.rect();
    const CqvRectD r((a.left - visible.left) * s.x, (a.top - visible.top) * s.y, (a.right - visible.left) * s.x,
        (a.bottom - visible.top) * s.y);
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

bool CqvScanFrame::isAreaVisible() const
{
    return mPreviewArea && isAreaIntersecting(mPreviewArea->getVisibleAreaInches());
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
    return clipped ? mPreviewArea->clampRectToBitmap(rect) : rect;
}

void CqvScanFrame::passImageToPreviewArea(const QImage& image)
{
    if (mPreviewArea) mPreviewArea->historySetOriginalThumbnail(image);
}

void CqvScanFrame::updatePreviewPipette()
{
    if (mPreviewArea && getControl()) mPreviewArea->updatePerformedAutoPip();
}

bool CqvScanFrame::isPreview100Processing() const
{
    return mPreviewArea && mPreviewArea->isPreview100Shown() && !mPreviewArea->getPreview100Area().isEmpty();
}

bool CqvScanFrame::isPreviewPrescanRunning() const
{
    return mPreviewArea && mPreviewArea->isPrescanRunning();
}

bool CqvScanFrame::isPreviewZoomed() const
{
    return mPreviewArea && mPreviewArea->isZoomed(0.0);
}

QRegion CqvScanFrame::previewScannedRegion() const
{
    return mPreviewArea ? mPreviewArea->getInBitmapValidRegion() : QRegion();
}

CqvBitmapBase* CqvScanFrame::createPreviewOutBitmap() const
{
    return mPreviewArea ? mPreviewArea->createFrameOutBitmap() : nullptr;
}

bool CqvScanFrame::previewAreaShowsBitmap() const
{
    return mPreviewArea && mPreviewArea->getInBitmapSize().width > 0 && mPreviewArea->getInBitmapSize().height > 0;
}

bool CqvScanFrame::isPreview100AreaSet() const
{
    return mPreviewArea && !mPreviewArea->getPreview100Area().isEmpty();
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
    const CqvRectD exact = mPreviewArea->getPreview100Area();
    if (exact.width() > 0.0 && exact.height() > 0.0 && mPreviewArea->isPreview100Shown())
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
    if (mDeepstack && mPreviewArea->hasInBitmapDeepstack()) {
        mainBlock = mPreviewArea->getDeepstackBitmapBlock(rect, border);
        mMainBlockFromDeepstack = mainBlock != nullptr;
    }
    if (!mainBlock) {
        mainBlock = mPreviewArea->getInBitmapBlock(rect, border);
        if (!mainBlock) {
            qvDebug("CqvScanFrame::prepareBitmapBlocksForRun : Error: Could not copy block from preview area!");
            mIRBlockPresent = false;
            return;
        }
    }
    if (mPreviewArea->hasInBitmapIR()) irBlock = mPreviewArea->getIRBitmapBlock(rect, border);
    mIRBlockPresent = irBlock != nullptr;
}

CqvRectD CqvScanFrame::previewAreaWorkRectInches() const
{
    return mPreviewArea ? mPreviewArea->getFrontFrameZoomRect() : CqvRectD();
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
    const CqvRectD area100 = mPreviewArea->getPreview100Area();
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
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const int index = list.indexOfSource(path);
    const SqvSourceInfo* info = index >= 0 ? list.sourceInfo(index) : nullptr;
    return info ? info->head.getResolutionX() : 0.0;
}

QString CqvScanFrame::uniqueNameInPreviewArea(const QString& name) const
{
    if (!mPreviewArea) return name;
    auto taken = [this](const QString& candidate) {
        for (size_t i = 0; i < mPreviewArea->getScanFrameCount(); ++i) {
            const CqvScanFrame* frame = mPreviewArea->getScanFrame(int(i));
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
    return mPreviewArea ? mPreviewArea->getPreviewQuarterTurns() : 0;
}

bool CqvScanFrame::previewViewMirroring() const
{
    return mPreviewArea && mPreviewArea->isPreviewFlippedH();
}

double CqvScanFrame::previewDisplayResolution() const
{
    // The preview bitmap spans the visible area, so its pixels per inch are the shown bitmap's
    // resolution.
    const double resolution = mPreviewArea ? mPreviewArea->getPixelsPerInch().x : 0.0;
    return resolution > 0.0 ? resolution : 72.0;
}

int CqvScanFrame::globalFrameListIndex() const
{
    return mPreviewArea ? mPreviewArea->getGlobalFrameListIndex(this) : CqvGlobalFrameList::kNoSource;
}

void CqvScanFrame::giveJobManagerThumbnailToGlobalFrameList(int index, const QImage& image) const
{
    // The list ignores a row outside its range.
    CqvSingleton<CqvGlobalFrameList>::instance().setEntryThumbnail(index, image);
}

void CqvScanFrame::reselectInPreviewArea()
{
    if (!mPreviewArea) return;
    mPreviewArea->activateScanFrame(nullptr, false);
    mPreviewArea->activateScanFrame(this, true);
}

QImage CqvScanFrame::globalFrameListImage() const
{
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const int row = list.indexOfScanFrame(this);
    QImage image = row >= 0 ? list.entryThumbnail(row) : QImage();
    if (!image.isNull()) return image;
    const SqvSourceInfo* info = list.sourceInfoOfScanFrame(this);
    return info && info->bitmap ? info->bitmap->toQImage() : QImage();
}

CqvBitmapBase* CqvScanFrame::copyBitmapForAutomatics(CqvPolygonD& polygon) const
{
    polygon = CqvPolygonD();
    if (!mPreviewArea) return nullptr;
    if (!mPreviewArea->getPreview100Area().isEmpty()) {
        // The exact preview measures the front frame's full-resolution block.
        const CqvScanFrame* front = mPreviewArea->getFrontFrame();
        return front ? front->copyFrameAreaBlock(polygon) : nullptr;
    }
    const QRegion valid = mPreviewArea->getInBitmapValidRegion();
    if (valid.isEmpty()) return nullptr;
    const QRect first = *valid.begin();
    const CqvRect bounds = getPixelRect(true);
    const CqvRect rect(std::max(bounds.left, first.left()), std::max(bounds.top, first.top()),
        std::min(bounds.right, first.right() + 1), std::min(bounds.bottom, first.bottom() + 1));
    if (rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
    CqvBitmapBase* block = nullptr;
    if (mDeepstack && mPreviewArea->hasInBitmapDeepstack()) block = mPreviewArea->getDeepstackBitmapBlock(rect, 0);
    if (!block) block = mPreviewArea->getInBitmapBlock(rect, 0);
    if (!block) return nullptr;
    const CqvPointD scale = mPreviewArea->getPixelsPerInch();
    const CqvRectD visible = mPreviewArea->getVisibleAreaInches();
    const CqvPolygonD corners = mAreaInches.cornerPoints();
    for (const CqvPointD& corner : corners.points()) {
        const CqvPointD p = CqvPreviewArea::inchesToPixel(corner, scale, CqvPointD(visible.left, visible.top));
        polygon.append(CqvPointD(p.x - rect.left, p.y - rect.top));
    }
    return block;
}
