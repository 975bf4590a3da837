#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameThumbnails.h"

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
    mScanType->setScannerIDAndVersion(scannerID, getScanFrameInfo().getCreatorVersion());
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
    if (!NqvSystem::isImageFileMode()) return int(getScale().width * getOutResDPI());
    if (!mPreviewArea) return 72;
    const std::vector<double> resolutions = framePreviewLink().getScannerResolutions(mPreviewArea);
    return resolutions.empty() ? 72 : int(resolutions.front());
}

CqvRect CqvScanFrame::getPixelRect(bool bounding) const
{
    if (!mPreviewArea) return CqvRect();
    return framePreviewLink().inchesRectToPreviewPixels(
        mPreviewArea, bounding ? getAreaInches().boundingRect() : getAreaInches().rect());
}

CqvRectD CqvScanFrame::getAreaInPreview() const
{
    if (!mPreviewArea) return CqvRectD();
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(mPreviewArea);
    const CqvPointD s = framePreviewLink().getPixelsPerInch(mPreviewArea);
    const CqvRectD a = getAreaInches().rect();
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
    const SqvLockedBitmap& bitmap100 = mBitmaps->lockedBitmap100();
    QReadLocker locker(&bitmap100.lock);
    if (!bitmap100.bitmap) return false;
    const double rx = bitmap100.bitmap->getResolutionX(), ry = bitmap100.bitmap->getResolutionY();
    if (rx <= 0.0 || ry <= 0.0) return false;
    const QPair<double, double> origin = bitmap100.bitmap->getOrigin();
    const QPair<double, double> size = bitmap100.bitmap->getPhysicalSize();
    // The bitmap's extent in inches, one pixel wider on every side.
    const double left = origin.first - 1.0 / rx, top = origin.second - 1.0 / ry;
    const double right = origin.first + size.first + 1.0 / rx, bottom = origin.second + size.second + 1.0 / ry;
    const CqvRectD b = getAreaInches().boundingRect();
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

CqvRectD CqvScanFrame::previewAreaWorkRectInches() const
{
    return mPreviewArea ? framePreviewLink().getFrontFrameZoomRect(mPreviewArea) : CqvRectD();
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

int CqvScanFrameThumbnails::previewViewRotation() const
{
    return mFrame.getPreviewArea() ? framePreviewLink().getPreviewQuarterTurns(mFrame.getPreviewArea()) : 0;
}

bool CqvScanFrameThumbnails::previewViewMirroring() const
{
    return mFrame.getPreviewArea() && framePreviewLink().isPreviewFlippedH(mFrame.getPreviewArea());
}

double CqvScanFrameThumbnails::previewDisplayResolution() const
{
    // The preview bitmap spans the visible area, so its pixels per inch are the shown bitmap's
    // resolution.
    const double resolution = mFrame.getPreviewArea() ? framePreviewLink().getPixelsPerInch(mFrame.getPreviewArea()).x : 0.0;
    return resolution > 0.0 ? resolution : 72.0;
}

int CqvScanFrameThumbnails::globalFrameListIndex() const
{
    return mFrame.getPreviewArea() ? framePreviewLink().getGlobalFrameListIndex(mFrame.getPreviewArea(), &mFrame)
                        : CqvFramePreviewLink::kNoSource;
}

void CqvScanFrameThumbnails::giveJobManagerThumbnailToGlobalFrameList(int index, const QImage& image) const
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

QImage CqvScanFrameThumbnails::globalFrameListImage() const
{
    const CqvFramePreviewLink& list = framePreviewLink();
    const int row = list.indexOfScanFrame(&mFrame);
    QImage image = row >= 0 ? list.entryThumbnail(row) : QImage();
    if (!image.isNull()) return image;
    return list.sourceImageOfScanFrame(&mFrame);
}

CqvBitmapBase* CqvScanFrame::copyBitmapForAutomatics(CqvPolygonD& polygon) const
{
    polygon = CqvPolygonD();
    if (!mPreviewArea) return nullptr;
    if (framePreviewLink().getPreview100Area(mPreviewArea).hasArea()) {
        // The exact preview measures the front frame's full-resolution block.
        const CqvScanFrame* front = framePreviewLink().getFrontFrame(mPreviewArea);
        return front ? front->bitmaps().copyFrameAreaBlock(polygon) : nullptr;
    }
    const QRegion valid = framePreviewLink().getInBitmapValidRegion(mPreviewArea);
    if (valid.isEmpty()) return nullptr;
    const QRect first = *valid.begin();
    const CqvRect bounds = getPixelRect(true);
    const CqvRect rect(std::max(bounds.left, first.left()), std::max(bounds.top, first.top()),
        std::min(bounds.right, first.right() + 1), std::min(bounds.bottom, first.bottom() + 1));
    if (rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
    CqvBitmapBase* block = nullptr;
    if (isDeepstack() && framePreviewLink().hasInBitmapDeepstack(mPreviewArea))
        block = framePreviewLink().getDeepstackBitmapBlock(mPreviewArea, rect, 0);
    if (!block) block = framePreviewLink().getInBitmapBlock(mPreviewArea, rect, 0);
    if (!block) return nullptr;
    const CqvPointD scale = framePreviewLink().getPixelsPerInch(mPreviewArea);
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(mPreviewArea);
    const CqvPolygonD corners = getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points()) {
        const CqvPointD p
            = framePreviewLink().inchesToPixel(corner, scale, CqvPointD(visible.left, visible.top));
        polygon.append(CqvPointD(p.x - rect.left, p.y - rect.top));
    }
    return block;
}
