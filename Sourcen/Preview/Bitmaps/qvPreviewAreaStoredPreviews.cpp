// Filling the preview for a new visible area without scanning: from the front frame's own
// full-resolution bitmap, the preview bitmap cache, a preview stored on disk or the
// high-resolution bitmap, in that order; only when none serves is a prescan asked for.
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The bound is inclusive and applies to each edge separately, so two areas of the same size still
// differ once one is shifted by more than t. An edge that is not a number fails the comparison.
bool sameWithin(const CqvRectD& a, const CqvRectD& b, double t)
{
    return std::fabs(a.left - b.left) <= t && std::fabs(a.top - b.top) <= t && std::fabs(a.right - b.right) <= t
        && std::fabs(a.bottom - b.bottom) <= t;
}

// QRect counts its right and bottom edge as the last pixel inside, while the CqvRect built here
// ends one past it. A QRect of 100 by 50 pixels at the origin has right 99 and bottom 49 and
// becomes 0, 0, 100, 50; without the added one each conversion would lose a column and a row.
CqvRect fromRegionRect(const QRect& r)
{
    return CqvRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// The edges are QRect's inclusive ones, hence the strict comparison: pixels 0 to 99 fit a bitmap
// 100 wide, 0 to 100 do not.
bool insideBitmap(const QRect& rect, const CqvBitmapBase& bitmap)
{
    return rect.left() >= 0 && rect.top() >= 0 && rect.right() < bitmap.getWidth()
        && rect.bottom() < bitmap.getHeight();
}
} // namespace

CqvPreviewAreaStoredPreviews::CqvPreviewAreaStoredPreviews(CqvPreviewBitmapsContext& area) : mArea(area) { }

// Areas are compared in inches after a trip through text and floating point, so equality is too
// strict. The slack is a hundred-thousandth of the longer side: 0.0001 inch for an area 10 inches
// long.
double CqvPreviewAreaStoredPreviews::storedPreviewTolerance() const
{
    return std::max(mArea.zoom().getAreaInches().height(), mArea.zoom().getAreaInches().width()) / 100000.0;
}

// True does not mean that the preview is filled: it also covers a prescan just asked for, and a
// 100 % area that found nothing while no scan may start. False comes only from a plain area with
// nothing found and no prescan forced or allowed. With a 100 % area forcePrescan has no effect.
bool CqvPreviewAreaStoredPreviews::loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst)
{
    // Loading comes before any decision about scanning, so even a forced prescan starts with
    // whatever pixels could be found. A false result may still have put a partial or coarser
    // picture into the preview.
    const bool found = loadBitmapForVisibleArea(cacheFirst);
    if (mArea.zoom().getPreview100Area().hasArea()) {
        // A running 100 % prescan is left to finish: no second one is started, and the navigator
        // and the infrared state are not touched.
        if (allowPrescan && !mArea.isPreview100PrescanRunning()) {
            if (!found) {
                mArea.emitStartImmediatePrescan100();
                return true;
            }
            // The frame already holds its 100 % bitmap: the navigator's zoomed picture takes it.
            mArea.updateNavigatorHighResolution();
            if (CqvScanFrame* front = mArea.getFrontFrame()) {
                if (!front->bitmaps().hasBitmapIR()) {
                    mArea.emitPreview100IsMissingIR(false);
                } else {
                    CqvParameterSet set;
                    set.setValue("IRBitmapAvailable", true);
                    mArea.emitParamsToFilter(QStringLiteral("qvIQLRFilter1_1"), set);
                }
            }
            mArea.updateNavigatorImage(QPixmap(), true);
        }
    } else if (forcePrescan) {
        // The forced scan does not cancel a find: the loaded pixels are still announced below and
        // show until the scan replaces them.
        mArea.emitStartImmediatePrescan();
    } else if (found) {
        if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->releaseHiResBitmaps();
    } else {
        if (allowPrescan) {
            mArea.emitStartImmediatePrescan();
            return true;
        }
        if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->releaseHiResBitmaps();
        return false;
    }
    // Only a complete find is announced here. The block signal covers the whole preview, with
    // std::abs keeping the extents positive should the size carry a sign.
    if (found) {
        mArea.emitZoomBitmapFound();
        if (CqvPreviewAreaHost* host = mArea.getHost()) host->previewImageReady();
        mArea.emitInBitmapBlockChanged(
            CqvRect(0, 0, std::abs(mArea.getInBitmapSize().width), std::abs(mArea.getInBitmapSize().height)));
    }
    return true;
}

// The sources are tried from the best match down: exact cache entry, stored preview,
// high-resolution bitmap, then any cache entry that overlaps. The last one gives the user
// something to look at but still returns false, so that the caller asks for a scan.
bool CqvPreviewAreaStoredPreviews::loadBitmapForVisibleArea(bool cacheFirst)
{
    // Cleared on every load, because getHiResZoomState relies on it to tell whether the present
    // pixels came from the high-resolution bitmap.
    mInBitmapFromHiRes = false;
    if (mArea.zoom().getPreview100Area().hasArea()) return fillVisibleAreaFromFrame100(cacheFirst);
    if (loadVisibleAreaFromCache(true)) {
        mInBitmapFromStore = true;
        return true;
    }
    if (loadStoredPreview()) return true;
    // The high-resolution fill writes no deepstack data of its own. When the preview needs it, the
    // result is false so that a scan follows, and the change is signalled here because
    // loadZoomedArea announces nothing for a false result.
    if (fillVisibleAreaFromHiRes(true)) {
        if (!isDeepstackPreview()) return true;
        mArea.emitInBitmapBlockChangedAll();
        return false;
    }
    if (loadVisibleAreaFromCache(false)) mInBitmapFromStore = true;
    return false;
}

// The cache only supplies a first picture; the result depends on the frame's own 100 % bitmap.
// That bitmap must cover the needed area on all four sides: one holding 1 to 5 inches does not
// serve a need of 1 to 5.1.
bool CqvPreviewAreaStoredPreviews::fillVisibleAreaFromFrame100(bool cacheFirst)
{
    if (cacheFirst && fillPreview100FromCache()) mInBitmapFromStore = true;
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front || !front->hasBitmap100()) return false;
    const CqvRectD needed = mArea.zoom().getFrontFrameAreaInches(false);
    const CqvRectD held = front->bitmaps().getBitmap100AreaInches();
    if (!(needed.left >= held.left && needed.top >= held.top && needed.right <= held.right
            && needed.bottom <= held.bottom))
        return false;
    const CqvRect whole(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height);
    if (mArea.zoom().isPreview100ShownFlag()) {
        // The 100 % preview is drawn from the frame's own bitmap: no scan is needed.
        mInBitmapFromStore = true;
        mArea.bitmaps().addReceivedRegion(QRegion(0, 0, whole.width(), whole.height()));
        return true;
    }
    // The 100 % preview is not on display, so the visible part is copied out of the frame's bitmap
    // at the preview's size.
    const CqvRectD visible = mArea.zoom().getVisibleArea();
    std::unique_ptr<CqvBitmapBase> copy(
        front->copyBitmap100Block(CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
    if (!copy) return false;
    CqvRect usable(0, 0, copy->getWidth(), copy->getHeight());
    // The legal bottom is the last usable row, inclusive, and a negative value sets no limit. With
    // 499 in a copy of 800 rows, usable.bottom becomes 500 and rows 0 to 499 are kept.
    if (copy->getLegalRectBottom() >= 0)
        usable.bottom = std::min(usable.bottom, copy->getLegalRectBottom() + 1);
    if (usable.isEmpty()) return false;
    mInBitmapFromStore = true;
    {
        mArea.bitmaps().addReceivedRegion(QRegion(0, 0, usable.width(), usable.height()));
    }
    // The block handed on must have the size of its target rectangle, so unusable rows are cut off
    // first. getBlock reads the old copy before reset frees it; it may return null, hence the
    // check that follows.
    if (usable != CqvRect(0, 0, copy->getWidth(), copy->getHeight()))
        copy.reset(copy->getBlock(usable, 0));
    if (copy) mArea.bitmaps().setBitmapBlock(copy.get(), usable, qMakePair(0.0, 0.0));
    // While a prescan runs, the infrared and deepstack bitmaps are left as they are; otherwise
    // they are replaced along with the picture so that all three show the same area.
    if (!mArea.isPrescanRunning()) {
        mArea.bitmaps().setInBitmapIR(front->bitmaps().copyBitmapIRBlock(
            CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
        mArea.bitmaps().setInBitmapDeepstack(front->bitmaps().copyBitmapDeepstackBlock(
            CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
    }
    return true;
}

// When the 100 % preview is shown or loading and the cache holds a bitmap of the front or back
// frame, no pixels are copied: the whole preview is declared valid first, and the repaint then
// finds it so. In other cases the general cache is searched with a loose match.
bool CqvPreviewAreaStoredPreviews::fillPreview100FromCache()
{
    if ((mArea.zoom().isPreview100ShownFlag() || mLoadingState)
        && (mArea.bitmaps().getBitmapCache().hasFrontFrameBitmap()
            || mArea.bitmaps().getBitmapCache().hasBackFrameBitmap())) {
        {
            mArea.bitmaps().setInBitmapValidRegion(
                QRegion(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height));
        }
        mArea.collect().repaintRect(
            CqvRect(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height),
            mArea.getFrontFrame());
        return true;
    }
    return loadVisibleAreaFromCache(false);
}

// With exact set, an entry must fill the whole preview and bring deepstack data if the preview
// needs it. These tests come before the first write, so a refused entry leaves the preview
// unchanged and the next source can be tried. Without exact, any valid part is taken.
bool CqvPreviewAreaStoredPreviews::loadVisibleAreaFromCache(bool exact)
{
    // With a multi-image scanner the same area exists once per source, so the source index is part
    // of the lookup; without it one image could be shown for another.
    const QString sourceName = options().getMultiImageScanner()
        ? QString::number(globalFrameList().currentSourceIndex())
        : QString();
    const CqvScanFrame* front = mArea.getFrontFrame();
    const int filmType = front ? front->getFilmType()
        : mArea.getBackFrame() ? mArea.getBackFrame()->getFilmType()
                               : 1;
    CqvBitmapBase *bitmap = nullptr, *deepstack = nullptr, *frameBitmap = nullptr;
    QRegion valid, received;
    const bool ok
        = mArea.bitmaps().getBitmapCache().getPreview(mArea.zoom().getVisibleArea(), mArea.getInBitmapSize(),
            filmType, &bitmap, &deepstack, &frameBitmap, &valid, &received, exact, sourceName);
    // The cache hands out raw pointers that this method must free. They are wrapped before the
    // first return, so a refused entry does not leak.
    std::unique_ptr<CqvBitmapBase> ownBitmap(bitmap), ownDeepstack(deepstack), ownFrame(frameBitmap);
    if (!ok || valid.isEmpty()) return false;
    if (exact) {
        // The inclusive QRect edges are raised by one before the comparison: for a preview of 800
        // by 600, received bounds of 0 to 799 and 0 to 599 become 0, 0, 800, 600 and match.
        const QRect r = received.boundingRect();
        if (CqvRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1)
            != CqvRect(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height))
            return false;
        if (isDeepstackPreview() && !ownDeepstack) return false;
    }
    {
        // The lock covers only the writing of the output bitmap. The block ends before the display
        // update and the signal below, so those run without it.
        QMutexLocker locker(&mArea.bitmaps().outBitmapMutex());
        if (mArea.bitmaps().outBitmapLocked() && ownFrame) {
            if (front && front->getColorMode() == 1) ownFrame->changeColorMode(EqvColorMode(1));
            for (const QRect& r : valid) {
                std::unique_ptr<CqvBitmapBase> block(ownFrame->getBlock(fromRegionRect(r), 0));
                if (block)
                    mArea.bitmaps().outBitmapLocked()->setBlock(
                        CqvPointT<int>(r.left(), r.top()), block.get());
            }
        }
    }
    mArea.updateOutBitmapDisplayAll();
    mArea.emitOutBitmapBlockChanged(mArea.zoom().getVisibleArea());
    // Ownership passes to the preview's bitmaps here, which is why the pointer is released and not
    // just lent.
    if (ownDeepstack) mArea.bitmaps().setInBitmapDeepstack(ownDeepstack.release());
    if (ownBitmap) {
        if (valid.rectCount() == 1) {
            mArea.bitmaps().setBitmapBlock(
                ownBitmap.get(), fromRegionRect(valid.boundingRect()), qMakePair(0.0, 0.0));
        } else {
            // A valid region of several rectangles is copied piece by piece, so the gaps between
            // them do not overwrite pixels already in the preview.
            for (const QRect& r : valid) {
                std::unique_ptr<CqvBitmapBase> block(ownBitmap->getBlock(fromRegionRect(r), 0));
                if (block)
                    mArea.bitmaps().setBitmapBlock(block.get(), fromRegionRect(r), qMakePair(0.0, 0.0));
            }
        }
        mArea.bitmaps().addReceivedRegion(received);
    }
    return true;
}

// The usable block is worked out under the read lock, which is then given up before the preview is
// written. The visible area must lie within the high-resolution bitmap; with force set, that
// bitmap may be coarser than the view.
bool CqvPreviewAreaStoredPreviews::fillVisibleAreaFromHiRes(bool force)
{
    CqvRect meet;
    {
        QReadLocker locker(&mArea.bitmaps().hiResLock());
        const CqvBitmapBase* hiRes = mArea.bitmaps().hiResBitmapLocked();
        if (!hiRes || hiRes->getWidth() == 0 || hiRes->getHeight() == 0) return false;
        const double rx = hiRes->getResolutionX(), ry = hiRes->getResolutionY();
        const QPair<double, double> o = hiRes->getOrigin();
        // A missing resolution counts as 72 pixels per inch, which also keeps the divisions below
        // away from zero. A bitmap 3000 pixels wide at 300 per inch with its origin at 1.0 covers
        // 1.0 to 11.0 inches.
        const double sx = rx > 0.0 ? rx : 72.0, sy = ry > 0.0 ? ry : 72.0;
        const CqvRectD covered(
            o.first, o.second, o.first + hiRes->getWidth() / sx, o.second + hiRes->getHeight() / sy);
        const CqvRectD v = mArea.zoom().getVisibleArea();
        // One hi-res pixel of tolerance on every side.
        const double tx = 1.0 / sx, ty = 1.0 / sy;
        if (v.left < covered.left - tx || v.top < covered.top - ty || v.right > covered.right + tx
            || v.bottom > covered.bottom + ty)
            return false;
        const CqvPointD ppi = mArea.zoom().getPixelsPerInch();
        if (!force && (rx < ppi.x || ry < ppi.y)) return false;
        const QRect validBounds = mArea.bitmaps().hiResValidRegionLocked().boundingRect();
        const CqvRect valid = fromRegionRect(validBounds);
        // Inches become pixels relative to the bitmap's origin: a view starting at 2.5 inches,
        // with the origin at 1.0 and 300 pixels per inch, starts at pixel 450.
        const CqvRect wanted(int(std::lround((v.left - o.first) * sx)),
            int(std::lround((v.top - o.second) * sy)), int(std::lround((v.right - o.first) * sx)),
            int(std::lround((v.bottom - o.second) * sy)));
        meet = valid.clip(wanted);
        if (validBounds.isEmpty() || meet.isEmpty()) return false;
    }
    // The Lanczos tables need two pixels each way, in the block and in the preview.
    if (meet.width() < 2 || meet.height() < 2 || mArea.getInBitmapSize().width < 2
        || mArea.getInBitmapSize().height < 2)
        return false;
    mInBitmapFromStore = mInBitmapFromHiRes = true;
    // The loose cache match goes in first and the high-resolution pixels are written over it, so
    // the order must stay. Its result is ignored, as it only adds what the cache happens to have,
    // such as processed output.
    loadVisibleAreaFromCache(false);
    // Straight into the preview's rows; where that does not serve, through a scaled copy.
    if (mArea.bitmaps().setBitmapFromHiResBlock(meet)) return true;
    std::unique_ptr<CqvBitmapBase> scaled;
    {
        // The lock was given up in between, so the bitmap may have been replaced or dropped and is
        // checked again. The block is a copy of its own, scaled to the size of the whole preview.
        QReadLocker locker(&mArea.bitmaps().hiResLock());
        if (!mArea.bitmaps().hiResBitmapLocked()) return false;
        std::unique_ptr<CqvBitmapBase> block(mArea.bitmaps().hiResBitmapLocked()->getBlock(meet, 0));
        if (!block) return false;
        scaled.reset(scaleBitmapWithKernel(
            block.get(), mArea.getInBitmapSize(), false, false, EqvInterpolation_Lanczos3));
    }
    if (!scaled) return false;
    mArea.bitmaps().setBitmapBlock(scaled.get(),
        CqvRect(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height), qMakePair(0.0, 0.0));
    return true;
}

// Both the description and the image must exist, under the name for the whole or the zoomed area.
// Nothing is opened: a file found here can still be turned down by readStoredPreview for its area
// or content.
bool CqvPreviewAreaStoredPreviews::savedPreviewExists() const
{
    const bool whole
        = sameWithin(mArea.zoom().getVisibleAreaInches(), mArea.zoom().getAreaInches(), storedPreviewTolerance());
    const QString base = options().getPreviewFilePath(!whole) + previewSourceNumber();
    return !base.isEmpty() && QFileInfo::exists(base + QStringLiteral(".xml"))
        && QFileInfo::exists(base + QStringLiteral(".psd"));
}

bool CqvPreviewAreaStoredPreviews::hasStoredPreview() const
{
    // An image file is its own preview (see loadStoredPreview).
    return !NqvSystem::isImageFileMode() && savedPreviewExists();
}

bool CqvPreviewAreaStoredPreviews::loadStoredPreview()
{
    // The stored preview is named after the scanner: in image-file mode every file shares the
    // import's name, and a file would be shown the picture of the one opened before it. A file
    // is its own preview; its prescan reads it.
    if (NqvSystem::isImageFileMode()) return false;
    const double t = storedPreviewTolerance();
    const bool zoomed = !sameWithin(mArea.zoom().getVisibleAreaInches(), mArea.zoom().getAreaInches(), t);
    const QString number = previewSourceNumber();
    // A calibration of a batch source scans every frame afresh.
    if (!number.isEmpty() && options().getIT8CalibrationMode() == 3) return false;
    const QString path = options().getPreviewFilePath(zoomed);
    if (path.isEmpty()) return false;
    const QString base = path + number;
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> bitmap(
        readStoredPreview(base, mArea.zoom().getVisibleAreaInches(), t, valid, exact));
    if (!bitmap) return false;
    // The preview takes the size of the stored picture, so the pixels go in unscaled. Code after
    // this point sees the new size from getInBitmapSize.
    mArea.resizeInBitmaps(bitmap->getSize());
    if (!mArea.bitmaps().hasInBitmap()) return false;
    // The resolution is derived anew from the pixels and the visible area and replaces the one
    // read from the description: 1000 pixels over 10 inches give 100 per inch.
    const QPair<double, double> resolution(bitmap->getWidth() / mArea.zoom().getVisibleAreaInches().width(),
        bitmap->getHeight() / mArea.zoom().getVisibleAreaInches().height());
    bitmap->setResolution(resolution);
    mArea.bitmaps().setBitmapBlock(
        bitmap.get(), CqvRect(0, 0, bitmap->getWidth(), bitmap->getHeight()), qMakePair(0.0, 0.0));
    {
        // The block fills the whole rectangle, but only part of it may hold scanned pixels.
        // Setting the stored regions after it gives them the last word.
        mArea.bitmaps().setInBitmapRegions(QRegion(valid), QRegion(exact));
    }
    // The infrared and deepstack pictures are optional, each with a description and image of its
    // own. One that is missing or does not match is skipped without failing the preview; one that
    // is found passes into the ownership of the bitmaps.
    for (const char* suffix : {"IR", "Deepstack"}) {
        QRect companionValid, companionExact;
        CqvBitmapBase* companion = readStoredPreview(base + QLatin1String(suffix),
            mArea.zoom().getVisibleAreaInches(), t, companionValid, companionExact);
        if (!companion) continue;
        if (resolution.first > 0.0) companion->setResolution(resolution);
        if (suffix[0] == 'I')
            mArea.bitmaps().setInBitmapIR(companion);
        else
            mArea.bitmaps().setInBitmapDeepstack(companion);
    }
    mInBitmapFromStore = true;
    // The front frame's previews follow the new pixels.
    mArea.previewRequests().updateTonaquistAction();
    // The histogram is requested only when the automatic negative analysis does not run, the same
    // order as in updatePreviewActions.
    if (!mArea.previewRequests().updateTonaquistAutoAction())
        mArea.previewRequests().updateGradationHistogramAction();
    return true;
}

// The stored picture must match the whole preview area, not the visible part, since later zooms
// cut their views from it. It is copied into a 16-bit RGB bitmap whatever pixel type the file had.
bool CqvPreviewAreaStoredPreviews::loadStoredHiResPreview()
{
    const QString name = getHiResPreviewFileName();
    if (name.isEmpty()) return false;
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> bitmap(readStoredPreview(
        name + previewSourceNumber(), mArea.zoom().getAreaInches(), storedPreviewTolerance(), valid, exact));
    if (!bitmap || bitmap->getWidth() <= 0 || bitmap->getHeight() <= 0) return false;
    std::unique_ptr<CqvBitmapBase> hiRes(
        createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), bitmap->getSize(), 0));
    if (!hiRes) return false;
    hiRes->fill(1.0f);
    // The new bitmap carries the default input gamma while the block is copied and takes the
    // stored picture's gamma only afterwards. Moving either call changes the gamma in force during
    // setBlock.
    hiRes->setGamma(float(options().getDefaultGammaIn()));
    hiRes->setBlock(CqvPointT<int>(0, 0), bitmap.get());
    hiRes->setResolution(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
    hiRes->setOrigin(bitmap->getOrigin());
    hiRes->setGamma(bitmap->getGamma());
    // Bitmap and valid region are handed over in one call, so they belong together; the bitmap's
    // ownership goes with it.
    mArea.bitmaps().setHiResBitmap(std::move(hiRes), QRegion(valid));
    return true;
}

// False means only that the file could not be opened. The outputs are reset first, so a
// description without an area or resolution yields an empty area and zeros, and the caller judges
// them.
bool CqvPreviewAreaStoredPreviews::readStoredPreviewDescription(const QString& path, CqvRectD& area,
    QRect& valid, QRect& exact, QPair<double, double>& resolution, double& gamma)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    CqvParameterSet set;
    readParameterSet(file, set);
    area = CqvRectD();
    valid = exact = QRect();
    resolution = qMakePair(0.0, 0.0);
    gamma = 0.0;
    if (set.contains("AreaInches")) {
        CqvQString text;
        set.getValue("AreaInches", text);
        // The text lists top, left, bottom, right, while the rectangle is built from left, top,
        // right, bottom. Tokens 1, 2, 5, 8 therefore give top 1, left 2, bottom 5 and right 8.
        area = CqvRectD(valueTokenToDouble(text, 1), valueTokenToDouble(text, 0), valueTokenToDouble(text, 3),
            valueTokenToDouble(text, 2));
    }
    set.getValue("ValidPixels", valid);
    set.getValue("ExactPixels", exact);
    if (set.contains("Resolution")) {
        CqvQString text;
        set.getValue("Resolution", text);
        resolution = qMakePair(valueTokenToDouble(text, 0), valueTokenToDouble(text, 1));
    }
    set.getValue("Gamma", gamma);
    return true;
}

// The cheap tests on the files and the description come before the image is loaded. The caller
// owns the returned bitmap, and valid and exact are written only on success, so null leaves them
// as they were.
CqvBitmapBase* CqvPreviewAreaStoredPreviews::readStoredPreview(
    const QString& base, const CqvRectD& area, double tolerance, QRect& valid, QRect& exact) const
{
    if (base.isEmpty()) return nullptr;
    const QString description = base + QStringLiteral(".xml"), image = base + QStringLiteral(".psd");
    if (!QFileInfo::exists(description) || !QFileInfo::exists(image)) return nullptr;
    CqvRectD stored;
    QRect storedValid, storedExact;
    QPair<double, double> resolution;
    double gamma = 0.0;
    if (!readStoredPreviewDescription(description, stored, storedValid, storedExact, resolution, gamma))
        return nullptr;
    // A description from outside may hold any number: one that is not finite is no preview.
    const bool finite = std::isfinite(stored.left) && std::isfinite(stored.top) && std::isfinite(stored.right)
        && std::isfinite(stored.bottom) && std::isfinite(resolution.first) && std::isfinite(resolution.second)
        && std::isfinite(gamma);
    if (!finite || !stored.hasArea() || !sameWithin(stored, area, tolerance) || storedValid.isEmpty())
        return nullptr;
    std::unique_ptr<CqvBitmapBase> bitmap(
        CqvSingleton<CqvImageFileList>::instance().loadBitmap(QStringLiteral("file:") + image));
    if (!bitmap) return nullptr;
    // Rectangles that leave the image describe another image.
    if (!insideBitmap(storedValid, *bitmap)
        || (!storedExact.isEmpty() && !insideBitmap(storedExact, *bitmap)))
        return nullptr;
    valid = storedValid;
    exact = storedExact;
    // Values that are zero or negative count as not given, and the loaded image then keeps its own
    // resolution or gamma. The origin is the stored area's upper left corner in inches, which
    // fillVisibleAreaFromHiRes needs to find its pixels.
    if (resolution.first > 0.0 && resolution.second > 0.0) bitmap->setResolution(resolution);
    bitmap->setOrigin(qMakePair(stored.left, stored.top));
    if (gamma > 0.0) bitmap->setGamma(float(gamma));
    return bitmap.release();
}

// An empty path stays empty, so callers can test for it; adding the suffix regardless would turn
// it into a file name.
QString CqvPreviewAreaStoredPreviews::getHiResPreviewFileName() const
{
    const QString path = options().getPreviewFilePath(false);
    return path.isEmpty() ? QString() : path + QStringLiteral("Hi");
}

// The caller owns the result in both cases, a clone from memory or a bitmap read from disk. With a
// source number the bitmap in memory is passed over and that source's file is read. The lock ends
// before the file is touched.
CqvBitmapBase* CqvPreviewAreaStoredPreviews::getHiResPreview() const
{
    const bool numbered = !previewSourceNumber().isEmpty();
    {
        QReadLocker locker(&mArea.bitmaps().hiResLock());
        if (!numbered && mArea.bitmaps().hiResBitmapLocked())
            return mArea.bitmaps().hiResBitmapLocked()->clone();
    }
    const QString name = getHiResPreviewFileName();
    if (name.isEmpty()) {
        qvDebug("CqvPreviewArea::getHiResPreview(): could not determine a proper filename for the "
                "HiRes-preview.");
        return nullptr;
    }
    QRect valid, exact;
    return readStoredPreview(
        name + previewSourceNumber(), mArea.zoom().getAreaInches(), storedPreviewTolerance(), valid, exact);
}

// Returns 0 when the question does not arise, 1 when the high-resolution bitmap is fine enough for
// the zoomed view and 2 when the view is finer in either direction. At 300 pixels per inch in the
// bitmap, a view of 200 gives 1 and one of 400 gives 2.
int CqvPreviewAreaStoredPreviews::getHiResZoomState() const
{
    if (!mArea.zoom().isZoomed(0.0) || mArea.zoom().getPreview100Area().hasArea()) return 0;
    // Two locks are held together, the high-resolution one first. Code that took them the other
    // way round could deadlock with this method.
    QReadLocker locker(&mArea.bitmaps().hiResLock());
    QMutexLocker inLocker(&mArea.bitmaps().inBitmapMutex());
    if (!mArea.bitmaps().inBitmapLocked() || !mArea.bitmaps().hiResBitmapLocked() || !mInBitmapFromHiRes)
        return 0;
    const double ix = mArea.bitmaps().inBitmapLocked()->getResolutionX(),
                 iy = mArea.bitmaps().inBitmapLocked()->getResolutionY();
    const double hx = mArea.bitmaps().hiResBitmapLocked()->getResolutionX(),
                 hy = mArea.bitmaps().hiResBitmapLocked()->getResolutionY();
    if (ix == 0.0 || iy == 0.0 || hx == 0.0 || hy == 0.0) return 0;
    return ix > hx || iy > hy ? 2 : 1;
}

bool CqvPreviewAreaStoredPreviews::isFrameDeepstack() const
{
    const CqvScanFrame* frame = mArea.getFrontFrame();
    // With a multi-image scanner the first frame of the current source decides in place of the
    // front frame, and a source without frames counts as not deepstack.
    if (options().getMultiImageScanner()) {
        const QList<CqvScanFrame*>& frames = globalFrameList().currentSourceFrames();
        frame = frames.isEmpty() ? nullptr : frames.first();
    }
    return frame && frame->isDeepstack();
}

// A deepstack frame is required throughout. In workflow mode 0 the option must also be on, and the
// device must be a film scanner or the view zoomed; any other mode needs nothing more.
bool CqvPreviewAreaStoredPreviews::isDeepstackPreview() const
{
    if (!isFrameDeepstack()) return false;
    if (!options().getDeepstackPreview() && mArea.getWorkflowMode() == 0) return false;
    return options().isFilmScanner() || mArea.zoom().isZoomed(0.0) || mArea.getWorkflowMode() != 0;
}

void CqvPreviewAreaStoredPreviews::processPreview100ForBackFrame()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    const CqvSizeD r = front->getScaledResolution();
    const CqvRectD& a = mArea.zoom().getPreview100Area();
    // The size is the 100 % area in the frame's scaled resolution: 4 inches at 300 pixels per inch
    // make 1200 pixels.
    const CqvSizeT<int> size(int(std::lround(a.width() * r.width)), int(std::lround(a.height() * r.height)));
    if (CqvBitmapBase* copy = front->copyBitmap100Block(CqvPointD(a.left, a.top), size))
        mArea.bitmaps().getBitmapCache().processBackFrameBitmap(copy);
}

void CqvPreviewAreaStoredPreviews::releaseFrontFrameBitmap100Work()
{
    if (!mArea.zoom().isPreview100Shown()) return;
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->bitmaps().dropFullAreaResult();
}

void CqvPreviewAreaStoredPreviews::keepUnzoomedBitmaps()
{
    // A zoomed view must not replace the kept overview. Without a back frame null is passed on for
    // its picture.
    if (mArea.zoom().isZoomed(0.0)) return;
    mArea.bitmaps().storeOverviewBitmap();
    CqvBitmapBase* back = mArea.getBackFrame() ? mArea.getBackFrame()->cloneOutBitmap() : nullptr;
    mArea.bitmaps().setOverviewBackFrameBitmap(back);
}

void CqvPreviewAreaStoredPreviews::showCachedPreview100(const CqvRectD& area)
{
    // A rebuild around a remembered centre is under way: its view is coming anyway.
    if (mArea.zoom().hasRememberedViewCentre()) return;
    double scale = 0.0;
    const CqvRectD fitted = mArea.zoom().fitAreaToWidget(area, scale);
    const CqvRectD preview100 = mArea.zoom().getPreview100Area();
    const double ox = preview100.left, oy = preview100.top;
    // The front frame's cached bitmap sets the scale; a first value of 0 means it has none, and
    // the back frame's is used.
    QPair<double, double> res = mArea.bitmaps().getBitmapCache().getFrontFrameResolution();
    if (res.first == 0.0) res = mArea.bitmaps().getBitmapCache().getBackFrameResolution();
    // The cached bitmaps start at the corner of the 100 % area, so the view is taken relative to
    // it: a left edge at 3.0 inches, with the area at 1.0 and 300 pixels per inch, gives pixel
    // 600.
    CqvRect rect(int((fitted.left - ox) * res.first), int((fitted.top - oy) * res.second),
        int((fitted.right - ox) * res.first), int((fitted.bottom - oy) * res.second));
    rect.translate(0, 0);
    std::unique_ptr<CqvBitmapBase> back(mArea.bitmaps().getBitmapCache().getBackFrameBlock(rect));
    std::unique_ptr<CqvBitmapBase> frontBlock(mArea.bitmaps().getBitmapCache().getFrontFrameBlock(rect));
    const CqvScanFrame* front = mArea.getFrontFrame();
    // The back frame's block is the base when there is one, as the front frame's pixels are laid
    // into it below; otherwise the front block is shown alone.
    CqvBitmapBase* shown = back ? back.get() : frontBlock.get();
    if (!shown) return;
    if (back && frontBlock && front) {
        // The front frame's own pixels inside its outline, the rest of the view behind them.
        CqvPolygonD outline;
        // The corners held by name: a range over a temporary's member would outlive it.
        const CqvPolygonD corners = front->getAreaInches().cornerPoints();
        // The outline must be in the block's own pixels, hence the subtraction of rect: a corner
        // at 4.0 inches lies at 900 from the area's edge, and at 300 in a block starting at 600.
        for (const CqvPointD& corner : corners.points())
            outline.append(
                CqvPointD((corner.x - ox) * res.first - rect.left, (corner.y - oy) * res.second - rect.top));
        QMutexLocker locker(&mArea.bitmaps().outBitmapMutex());
        back->setBlockInPolygon(CqvPointT<int>(0, 0), frontBlock.get(), outline);
    }
    // The change to gray follows the merging, so that it covers the pixels of both frames.
    if (front && front->getColorMode() == EqvColorMode_Gray) shown->changeColorMode(EqvColorMode_Gray);
    if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->startPreview100Animation(shown);
    if (!mArea.isPreview100PrescanRunning()) return;
    // The scan that is coming fills the view: until then the cached block stands for it.
    QMutexLocker outLocker(&mArea.bitmaps().outBitmapMutex());
    if (!mArea.bitmaps().outBitmapLocked()) return;
    mArea.bitmaps().outBitmapLocked()->setBlock(CqvPointT<int>(0, 0), shown);
    mArea.setMonitorImageFromOutBitmap(false);
}

// The whole preview is marked valid before the repaint, as in fillPreview100FromCache, but the
// repaint is asked for on behalf of the back frame.
void CqvPreviewAreaStoredPreviews::repaintWholePreview()
{
    {
        mArea.bitmaps().setInBitmapValidRegion(
            QRegion(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height));
    }
    mArea.collect().repaintRect(
        CqvRect(0, 0, mArea.getInBitmapSize().width, mArea.getInBitmapSize().height), mArea.getBackFrame());
}
