/*
 * Carries questions and notices between a scan frame and the preview area whose pointer its
 * CqvScanFramePreviewArea part holds; the frame's own methods reach the same pointer through
 * getPreviewArea(). Where an area is needed, its absence gives a neutral answer such as false, an
 * empty rectangle, a null bitmap or 72 dpi. Coordinates run from the frame's area in inches to
 * preview pixels by way of the visible rectangle and the pixels per inch, and
 * copyBitmapForAutomatics builds on the same conversion to cut its block. Lookups in the global
 * frame list go by source path or by frame, and work without a preview area.
 */
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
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

CqvPreviewArea* CqvScanFrame::getPreviewArea() const
{
    return mPreview->getPreviewArea();
}

void CqvScanFrame::setPreviewArea(CqvPreviewArea* area)
{
    // The pointer is stored before anything else, so the calls below already see the new area.
    // Passing null only detaches the frame: its scanner identity and scan parameters stay as they
    // were.
    mPreview->setPreviewArea(area);
    if (!area) return;
    const int scannerID = NqvSystem::isImageFileMode()
        ? int(CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID_Import())
        : framePreviewLink().getScannerModelId(area);
    // The creator version is passed back unchanged, so a differing scanner number alone decides
    // whether the filters are told anew.
    mScanType->setScannerIDAndVersion(scannerID, getScanFrameInfo().getCreatorVersion());
    // A frame that comes to a source keeps only what that source can scan.
    const CqvScannerHelper& source = framePreviewLink().getScannerHelper(area);
    // An invalid helper describes no source to check against, so the frame then keeps its
    // parameters unchecked.
    if (source.isValid()) validateImageSourceRelatedParameters(source);
}

void CqvScanFrame::refreshGlobalFrameListEntry()
{
    mPreview->refreshGlobalFrameListEntry();
}

void CqvScanFramePreviewArea::refreshGlobalFrameListEntry()
{
    if (!mPreviewArea) return;
    const int row = framePreviewLink().getGlobalFrameListIndex(mPreviewArea, &mFrame);
    // Without a row there is no entry to write to, and the frame's settings stay with the frame
    // alone.
    if (row == CqvFramePreviewLink::kNoSource) return;
    framePreviewLink().copyFrameSettingsToEntry(&mFrame, row);
}

bool CqvScanFrame::isFrontFrame() const
{
    // The area is tested first because a frame without one cannot be in front of anything.
    return getPreviewArea() && framePreviewLink().getFrontFrame(getPreviewArea()) == this;
}

bool CqvScanFramePreviewArea::isSoftProofShownInPreviewArea() const
{
    return mPreviewArea && framePreviewLink().isSoftProofShown(mPreviewArea);
}

void CqvScanFramePreviewArea::registerFilterActionInPreviewArea(const QString& name, int type)
{
    if (mPreviewArea) framePreviewLink().slotRegisterFilterAction(mPreviewArea, name, type);
}

void CqvScanFramePreviewArea::switchOffSoftProofInPreviewArea()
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
    // A negative index means that the list does not know the file. The head then stays null and
    // the answer is false, the same as for a grey source, so false alone does not prove that the
    // file is grey.
    const CqvBitmapHead* head = index >= 0 ? list.sourceHead(index) : nullptr;
    return head && head->getColorMode() != EqvColorMode_Gray;
}

void CqvScanFrame::slotQueuedPreview100FullAreaStateChanged(bool start)
{
    // The report was queued on the control's thread: one posted before another frame came to
    // the front arrives after this frame left it, and would start a wait no end reaches.
    if (isFrontFrame()) framePreviewLink().setWaitState(getPreviewArea(), start);
}

void CqvScanFrame::notifyDescreeningPreview100()
{
    // The cast gives null both when the frame has no such filter and when the filter is of another
    // class, so the notice is skipped in either case.
    if (auto* filter = dynamic_cast<CqvFilterPreview100*>(getFilter(NqvControlId::qvDescreening)))
        filter->previewModeChanged();
}

double CqvScanFramePreviewArea::previewAreaDefaultRes() const
{
    return mPreviewArea ? framePreviewLink().getDefaultRes(mPreviewArea) : 72.0;
}

CqvRectD CqvScanFramePreviewArea::previewAreaDefaultFrameRect() const
{
    return mPreviewArea ? framePreviewLink().getDefaultFrameRect(mPreviewArea) : CqvRectD();
}

int CqvScanFrame::getScanResolutionDPI() const
{
    // At a scanner the result is the horizontal scale times the output resolution, with the
    // fraction cut off: a scale of 1.5 at 300 dpi gives 450. The vertical scale plays no part.
    if (!NqvSystem::isImageFileMode()) return int(getScale().width * getOutResDPI());
    if (!getPreviewArea()) return 72;
    const std::vector<double> resolutions = framePreviewLink().getScannerResolutions(getPreviewArea());
    // For image files the first resolution that the area reports counts, again cut to a whole
    // number, with 72 standing in for an empty list.
    return resolutions.empty() ? 72 : int(resolutions.front());
}

CqvRect CqvScanFrame::getPixelRect(bool bounding) const
{
    if (!getPreviewArea()) return CqvRect();
    return framePreviewLink().inchesRectToPreviewPixels(
        getPreviewArea(), bounding ? getAreaInches().boundingRect() : getAreaInches().rect());
}

CqvRectD CqvScanFrame::getAreaInPreview() const
{
    if (!getPreviewArea()) return CqvRectD();
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(getPreviewArea());
    // Each edge is shifted by the visible origin and then scaled. With the visible area starting
    // at 1.0 inch and 100 pixels per inch, a left edge at 1.5 inches lands on pixel 50, and one at
    // 0.5 inches on -50, since nothing is clipped here.
    const CqvPointD s = framePreviewLink().getPixelsPerInch(getPreviewArea());
    const CqvRectD a = getAreaInches().rect();
    const CqvRectD r((a.left - visible.left) * s.x, (a.top - visible.top) * s.y, (a.right - visible.left) * s.x,
        (a.bottom - visible.top) * s.y);
    // Sorting the edges keeps left below right and top below bottom even when the area in inches
    // was given with swapped sides.
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

bool CqvScanFrame::isAreaVisible() const
{
    return getPreviewArea() && isAreaIntersecting(framePreviewLink().getVisibleAreaInches(getPreviewArea()));
}

bool CqvScanFrame::isAreaInsideBitmap100() const
{
    if (!getPreviewArea()) return false;
    const SqvLockedBitmap& bitmap100 = mBitmaps->lockedBitmap100();
    // The read lock lasts until the method returns, so a writer using the same lock cannot
    // exchange the bitmap between the reads of its resolution, origin and size.
    QReadLocker locker(&bitmap100.lock);
    if (!bitmap100.bitmap) return false;
    const double rx = bitmap100.bitmap->getResolutionX(), ry = bitmap100.bitmap->getResolutionY();
    // Both resolutions are divisors below, so a bitmap without a positive one counts as not
    // containing the area.
    if (rx <= 0.0 || ry <= 0.0) return false;
    const QPair<double, double> origin = bitmap100.bitmap->getOrigin();
    const QPair<double, double> size = bitmap100.bitmap->getPhysicalSize();
    // The bitmap's extent in inches, one pixel wider on every side.
    const double left = origin.first - 1.0 / rx, top = origin.second - 1.0 / ry;
    const double right = origin.first + size.first + 1.0 / rx, bottom = origin.second + size.second + 1.0 / ry;
    // The whole bounding box has to fit, a partial overlap is not enough. The one-pixel margin
    // absorbs rounding: at 300 dpi an origin of 2.0 inches still admits a left edge at 1.997.
    const CqvRectD b = getAreaInches().boundingRect();
    return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
}

CqvRect CqvScanFrame::getPreviewRect(bool bounding, bool clipped) const
{
    if (!getPreviewArea()) return CqvRect();
    const CqvRect rect = getPixelRect(bounding);
    // The unclipped rectangle may reach beyond the bitmap, so a caller that reads pixels with it
    // needs the clipped form.
    return clipped ? framePreviewLink().clampRectToBitmap(getPreviewArea(), rect) : rect;
}

void CqvScanFramePreviewArea::passImageToPreviewArea(const QImage& image)
{
    if (mPreviewArea) framePreviewLink().historySetOriginalThumbnail(mPreviewArea, image);
}

void CqvScanFramePreviewArea::updatePreviewPipette()
{
    if (mPreviewArea && mFrame.getControl()) framePreviewLink().updatePerformedAutoPip(mPreviewArea);
}

bool CqvScanFramePreviewArea::isPreview100Processing() const
{
    // Both conditions count: an exact-preview area may be set while the exact preview is not
    // shown, and that is not processing.
    return mPreviewArea && framePreviewLink().isPreview100Shown(mPreviewArea)
        && framePreviewLink().getPreview100Area(mPreviewArea).hasArea();
}

bool CqvScanFramePreviewArea::isPreviewPrescanRunning() const
{
    return mPreviewArea && framePreviewLink().isPrescanRunning(mPreviewArea);
}

bool CqvScanFramePreviewArea::isPreviewZoomed() const
{
    return mPreviewArea && framePreviewLink().isZoomed(mPreviewArea, 0.0);
}

QRegion CqvScanFramePreviewArea::previewScannedRegion() const
{
    return mPreviewArea ? framePreviewLink().getInBitmapValidRegion(mPreviewArea) : QRegion();
}

CqvBitmapBase* CqvScanFramePreviewArea::createPreviewOutBitmap() const
{
    return mPreviewArea ? framePreviewLink().createFrameOutBitmap(mPreviewArea) : nullptr;
}

bool CqvScanFramePreviewArea::previewAreaShowsBitmap() const
{
    // One positive side is not enough, a bitmap with zero width or zero height counts as none.
    return mPreviewArea && framePreviewLink().getInBitmapSize(mPreviewArea).width > 0
        && framePreviewLink().getInBitmapSize(mPreviewArea).height > 0;
}

bool CqvScanFramePreviewArea::isPreview100AreaSet() const
{
    return mPreviewArea && framePreviewLink().getPreview100Area(mPreviewArea).hasArea();
}

bool CqvScanFramePreviewArea::histogramConditionsHold() const
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    if (options.getHiResPrescanFactor() > 1 || mFrame.isBackFrame() || options.getIT8CalibrationMode() != 0)
        return false;
    if (!mPreviewArea || isPreviewPrescanRunning()) return false;
    // With no exact-preview area the first half settles it. With one set, the exact preview must
    // also be shown, otherwise the run counts no histogram.
    return !isPreview100AreaSet() || isPreview100Processing();
}

CqvRectD CqvScanFramePreviewArea::previewAreaWorkRectInches() const
{
    return mPreviewArea ? framePreviewLink().getFrontFrameZoomRect(mPreviewArea) : CqvRectD();
}

double CqvScanFrame::globalFrameListSourceResolution(const QString& path)
{
    const CqvFramePreviewLink& list = framePreviewLink();
    // The path is looked up as given, while isGlobalFrameListSourceColour first cuts five
    // characters off its name. A file that the list does not know gives 0.0, so callers must not
    // divide by the result unchecked.
    const int index = list.indexOfSource(path);
    const CqvBitmapHead* head = index >= 0 ? list.sourceHead(index) : nullptr;
    return head ? head->getResolutionX() : 0.0;
}

QString CqvScanFramePreviewArea::uniqueNameInPreviewArea(const QString& name) const
{
    if (!mPreviewArea) return name;
    auto taken = [this](const QString& candidate) {
        for (size_t i = 0; i < framePreviewLink().getScanFrameCount(mPreviewArea); ++i) {
            const CqvScanFrame* frame = framePreviewLink().getScanFrame(mPreviewArea, int(i));
            // The frame itself is left out of the comparison, so asking for the name it already
            // has returns that name without a number.
            if (frame && frame != &mFrame && frame->getName() == candidate) return true;
        }
        return false;
    };
    QString candidate = name;
    // Each try appends its number to the original name, not to the last candidate. With "Scan" and
    // "Scan (2)" taken, the result is "Scan (3)".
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
    // A missing area and a resolution of zero both end here, so callers can rely on a positive
    // value.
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

void CqvScanFramePreviewArea::reselectInPreviewArea()
{
    if (!mPreviewArea) return;
    // The order matters: clearing the front frame has to come first, or the preview would be left
    // with none.
    framePreviewLink().activateScanFrame(mPreviewArea, nullptr, false);
    framePreviewLink().activateScanFrame(mPreviewArea, &mFrame, true);
}

QImage CqvScanFrameThumbnails::globalFrameListImage() const
{
    const CqvFramePreviewLink& list = framePreviewLink();
    const int row = list.indexOfScanFrame(&mFrame);
    // The entry's own thumbnail has priority. A frame without a row and a row without a picture
    // both leave the image null, which leads to the picture of the source.
    QImage image = row >= 0 ? list.entryThumbnail(row) : QImage();
    if (!image.isNull()) return image;
    return list.sourceImageOfScanFrame(&mFrame);
}

CqvBitmapBase* CqvScanFrame::copyBitmapForAutomatics(CqvPolygonD& polygon) const
{
    // The caller's polygon is emptied at once, so the early exits below do not leave corners from
    // a former call in it.
    polygon = CqvPolygonD();
    if (!getPreviewArea()) return nullptr;
    // A set exact-preview area takes precedence over the preview bitmap, and both block and
    // polygon then come from the front frame, even if this method was called on another one.
    if (framePreviewLink().getPreview100Area(getPreviewArea()).hasArea()) {
        // The exact preview measures the front frame's full-resolution block.
        const CqvScanFrame* front = framePreviewLink().getFrontFrame(getPreviewArea());
        return front ? front->bitmaps().copyFrameAreaBlock(polygon) : nullptr;
    }
    const QRegion valid = framePreviewLink().getInBitmapValidRegion(getPreviewArea());
    if (valid.isEmpty()) return nullptr;
    // Just the first rectangle of the valid region bounds the block, further rectangles are not
    // considered.
    const QRect first = *valid.begin();
    const CqvRect bounds = getPixelRect(true);
    // QRect::right() and bottom() name the last pixel inside, while the right and bottom used here
    // lie one past it, hence the added 1. A frame from 40 to 250 over a valid rectangle of 100
    // pixels starting at 0 gives 40 to 100, a block 60 pixels wide.
    const CqvRect rect(std::max(bounds.left, first.left()), std::max(bounds.top, first.top()),
        std::min(bounds.right, first.right() + 1), std::min(bounds.bottom, first.bottom() + 1));
    // A frame that lies wholly outside the valid rectangle yields crossed or equal edges, and
    // there is nothing to copy.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
    CqvBitmapBase* block = nullptr;
    // The deepstack bitmap is used when the frame wants it and the area holds one. If that gives
    // no block, the ordinary input bitmap steps in.
    if (isDeepstack() && framePreviewLink().hasInBitmapDeepstack(getPreviewArea()))
        block = framePreviewLink().getDeepstackBitmapBlock(getPreviewArea(), rect, 0);
    if (!block) block = framePreviewLink().getInBitmapBlock(getPreviewArea(), rect, 0);
    if (!block) return nullptr;
    const CqvPointD scale = framePreviewLink().getPixelsPerInch(getPreviewArea());
    const CqvRectD visible = framePreviewLink().getVisibleAreaInches(getPreviewArea());
    const CqvPolygonD corners = getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points()) {
        const CqvPointD p
            = framePreviewLink().inchesToPixel(corner, scale, CqvPointD(visible.left, visible.top));
        // The corners are made relative to the block: a corner at pixel 130, 80 in a block
        // starting at 40, 30 becomes 90, 50. Where the block was clipped, corners may lie outside
        // it or be negative.
        polygon.append(CqvPointD(p.x - rect.left, p.y - rect.top));
    }
    return block;
}
