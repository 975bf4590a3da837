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
#include "Preview/qvNavigator.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaPreviewRequests.h"
#include "Preview/qvPreviewAreaPrescan.h"
#include "Preview/qvPreviewAreaCollect.h"
#include "Preview/qvPreviewAreaDisplay.h"
#include "Preview/qvPreviewAreaBitmaps.h"
#include "Preview/qvPreviewAreaNavigator.h"
#include "Preview/qvPreviewAreaZoom.h"
#include "Preview/qvPreviewManager.h"
#include "Preview/qvPreviewWidget.h"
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

bool sameWithin(const CqvRectD& a, const CqvRectD& b, double t)
{
    // Each edge is compared by itself, so two areas of equal size but shifted by more than t
    // differ. An edge that is not a number makes the result false.
    return std::fabs(a.left - b.left) <= t && std::fabs(a.top - b.top) <= t && std::fabs(a.right - b.right) <= t
        && std::fabs(a.bottom - b.bottom) <= t;
}

CqvRect fromRegionRect(const QRect& r)
{
    // QRect::right() and bottom() name the last pixel inside, hence the added 1: a QRect of 100 by
    // 50 at 0, 0 reports 99 and 49 and becomes (0, 0, 100, 50). A null QRect reports -1 and
    // becomes an empty rectangle.
    return CqvRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

bool insideBitmap(const QRect& rect, const CqvBitmapBase& bitmap)
{
    // right() and bottom() are inclusive, so they must stay below the size: in a bitmap 100 wide,
    // 99 passes and 100 does not. An empty rectangle can pass too, so callers test for that
    // separately.
    return rect.left() >= 0 && rect.top() >= 0 && rect.right() < bitmap.getWidth()
        && rect.bottom() < bitmap.getHeight();
}
} // namespace

double CqvPreviewArea::storedPreviewTolerance() const
{
    // A hundred-thousandth of the longer side, in inches: 0.0001 for an area of 10 inches. It
    // absorbs the rounding of areas written to text and read back.
    return std::max(mZoom->getAreaInches().height(), mZoom->getAreaInches().width()) / 100000.0;
}

QString CqvPreviewArea::previewSourceNumber()
{
    // The number counts from 1, so source index 0 gives "1". It is empty for other scanners and
    // while no source is current, and the file names then carry no number.
    const int index = globalFrameList().currentSourceIndex();
    return options().getMultiImageScanner() && index >= 0 ? QString::number(index + 1) : QString();
}

// Outside the 100 % view, false means that nothing was found and no prescan was allowed. In the
// 100 % view the result is true in every case, and forcePrescan has no effect there.
bool CqvPreviewArea::loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst)
{
    const bool found = loadBitmapForVisibleArea(cacheFirst);
    if (mZoom->getPreview100Area().hasArea()) {
        // With a 100 % prescan already running no second one is asked for; its strips fill the
        // view.
        if (allowPrescan && !mPrescan->isPreview100PrescanRunning()) {
            if (!found) {
                emit signalStartImmediatePrescan100();
                return true;
            }
            // The frame already holds its 100 % bitmap: the navigator's zoomed picture takes it.
            if (getNavigator()) getNavigator()->updateHighResolution();
            if (CqvScanFrame* front = getFrontFrame()) {
                if (!front->bitmaps().hasBitmapIR()) {
                    emit signalPreview100IsMissingIR(false);
                } else {
                    CqvParameterSet set;
                    set.setValue("IRBitmapAvailable", true);
                    emit signalParamsToFilter(QStringLiteral("qvIQLRFilter1_1"), set);
                }
            }
            mNavigatorLink->updateNavigatorImage(QPixmap(), true);
        }
    } else if (forcePrescan) {
        // A forced prescan starts even if a picture was found; the picture is still announced
        // below and shows until the strips arrive.
        emit signalStartImmediatePrescan();
    } else if (found) {
        if (getPreviewWidget()) getPreviewWidget()->releaseHiResBitmaps();
    } else {
        if (allowPrescan) {
            emit signalStartImmediatePrescan();
            return true;
        }
        if (getPreviewWidget()) getPreviewWidget()->releaseHiResBitmaps();
        return false;
    }
    if (found) {
        emit signalZoomBitmapFound();
        emit signalInBitmapBlockChanged(CqvRect(0, 0, std::abs(mInBitmapSize.width), std::abs(mInBitmapSize.height)));
    }
    return true;
}

// The sources are tried from exact to approximate. False does not mean an empty preview: the last
// step may have drawn a cached picture of a nearby area, which stands in while the caller asks for
// a prescan.
bool CqvPreviewArea::loadBitmapForVisibleArea(bool cacheFirst)
{
    // Cleared first because getHiResZoomState relies on it; only fillVisibleAreaFromHiRes sets it
    // again.
    mInBitmapFromHiRes = false;
    if (mZoom->getPreview100Area().hasArea()) return fillVisibleAreaFromFrame100(cacheFirst);
    if (loadVisibleAreaFromCache(true)) {
        mInBitmapFromStore = true;
        return true;
    }
    if (loadStoredPreview()) return true;
    if (fillVisibleAreaFromHiRes(true)) {
        if (!isDeepstackPreview()) return true;
        // The high-resolution bitmap supplies no merged exposure. Its picture is shown, but false
        // is returned so that a prescan can bring the Deepstack bitmap.
        mDisplay->emitInBitmapBlockChangedAll();
        return false;
    }
    if (loadVisibleAreaFromCache(false)) mInBitmapFromStore = true;
    return false;
}

bool CqvPreviewArea::fillVisibleAreaFromFrame100(bool cacheFirst)
{
    // The cached picture is only a quick first view. Whether the method succeeds depends on the
    // frame's own bitmap below.
    if (cacheFirst && fillPreview100FromCache()) mInBitmapFromStore = true;
    CqvScanFrame* front = getFrontFrame();
    if (!front || !front->hasBitmap100()) return false;
    const CqvRectD needed = mZoom->getFrontFrameAreaInches(false);
    const CqvRectD held = front->bitmaps().getBitmap100AreaInches();
    // The frame's bitmap must enclose the needed area completely, without tolerance; a section
    // reaching past one edge needs a new scan.
    if (!(needed.left >= held.left && needed.top >= held.top && needed.right <= held.right
            && needed.bottom <= held.bottom))
        return false;
    const CqvRect whole(0, 0, mInBitmapSize.width, mInBitmapSize.height);
    if (mZoom->isPreview100ShownFlag()) {
        // The 100 % preview is drawn from the frame's own bitmap: no scan is needed.
        mInBitmapFromStore = true;
        mBitmaps->addReceivedRegion(QRegion(0, 0, whole.width(), whole.height()));
        return true;
    }
    const CqvRectD visible = mZoom->getVisibleArea();
    std::unique_ptr<CqvBitmapBase> copy(front->copyBitmap100Block(CqvPointD(visible.left, visible.top), mInBitmapSize));
    if (!copy) return false;
    CqvRect usable(0, 0, copy->getWidth(), copy->getHeight());
    // The legal bottom is the last usable row, inclusive, and a negative value sets no limit. A
    // copy of 400 rows with a legal bottom of 299 is cut to rows 0 to 299, so unfilled rows do not
    // count as received.
    if (copy->getLegalRectBottom() >= 0) usable.bottom = std::min(usable.bottom, copy->getLegalRectBottom() + 1);
    if (usable.isEmpty()) return false;
    mInBitmapFromStore = true;
    {
        mBitmaps->addReceivedRegion(QRegion(0, 0, usable.width(), usable.height()));
    }
    if (usable != CqvRect(0, 0, copy->getWidth(), copy->getHeight()))
        copy.reset(copy->getBlock(usable, 0));
    if (copy) mBitmaps->setBitmapBlock(copy.get(), usable, qMakePair(0.0, 0.0));
    // During a prescan the infrared and Deepstack bitmaps arrive through the prescan's own slots,
    // so they are not replaced from here.
    if (!mPrescan->isPrescanRunning()) {
        mBitmaps->setInBitmapIR(front->bitmaps().copyBitmapIRBlock(CqvPointD(visible.left, visible.top), mInBitmapSize));
        mBitmaps->setInBitmapDeepstack(front->bitmaps().copyBitmapDeepstackBlock(CqvPointD(visible.left, visible.top), mInBitmapSize));
    }
    return true;
}

bool CqvPreviewArea::fillPreview100FromCache()
{
    // If the cache holds a ready picture of a frame, the whole preview is declared valid and
    // repainted from it. Otherwise an approximate cached preview has to do.
    if ((mZoom->isPreview100ShownFlag() || mLoadingState) && (mBitmaps->getBitmapCache().hasFrontFrameBitmap() || mBitmaps->getBitmapCache().hasBackFrameBitmap())) {
        {
            mBitmaps->setInBitmapValidRegion(QRegion(0, 0, mInBitmapSize.width, mInBitmapSize.height));
        }
        mCollect->repaintRect(CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height), getFrontFrame());
        return true;
    }
    return loadVisibleAreaFromCache(false);
}

// With exact set, the cached preview must have been received over its full extent and must include
// the Deepstack bitmap if one is to be shown. Without it, any non-empty valid region is accepted
// and drawn.
bool CqvPreviewArea::loadVisibleAreaFromCache(bool exact)
{
    // The cache key is the index counted from 0, while the stored files use previewSourceNumber,
    // which counts from 1. The two must not be interchanged.
    const QString sourceName
        = options().getMultiImageScanner() ? QString::number(globalFrameList().currentSourceIndex()) : QString();
    const CqvScanFrame* front = getFrontFrame();
    const int filmType = front ? front->getFilmType() : mBackFrame ? mBackFrame->getFilmType() : 1;
    CqvBitmapBase *bitmap = nullptr, *deepstack = nullptr, *frameBitmap = nullptr;
    QRegion valid, received;
    const bool ok = mBitmaps->getBitmapCache().getPreview(mZoom->getVisibleArea(), mInBitmapSize, filmType, &bitmap, &deepstack,
        &frameBitmap, &valid, &received, exact, sourceName);
    // The cache returns bare pointers; wrapping them at once frees the bitmaps on each of the
    // early returns below.
    std::unique_ptr<CqvBitmapBase> ownBitmap(bitmap), ownDeepstack(deepstack), ownFrame(frameBitmap);
    if (!ok || valid.isEmpty()) return false;
    if (exact) {
        const QRect r = received.boundingRect();
        if (CqvRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1)
            != CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height))
            return false;
        if (isDeepstackPreview() && !ownDeepstack) return false;
    }
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        if (mBitmaps->outBitmapLocked() && ownFrame) {
            if (front && front->getColorMode() == 1) ownFrame->changeColorMode(EqvColorMode(1));
            // The valid region may consist of several rectangles. Copying them one by one leaves
            // the output pixels between them as they are.
            for (const QRect& r : valid) {
                std::unique_ptr<CqvBitmapBase> block(ownFrame->getBlock(fromRegionRect(r), 0));
                if (block) mBitmaps->outBitmapLocked()->setBlock(CqvPointT<int>(r.left(), r.top()), block.get());
            }
        }
    }
    // Runs after the block above has released the output mutex.
    mDisplay->updateOutBitmapDisplayAll();
    emit signalOutBitmapBlockChanged(mZoom->getVisibleArea());
    if (ownDeepstack) mBitmaps->setInBitmapDeepstack(ownDeepstack.release());
    if (ownBitmap) {
        if (valid.rectCount() == 1) {
            mBitmaps->setBitmapBlock(ownBitmap.get(), fromRegionRect(valid.boundingRect()), qMakePair(0.0, 0.0));
        } else {
            for (const QRect& r : valid) {
                std::unique_ptr<CqvBitmapBase> block(ownBitmap->getBlock(fromRegionRect(r), 0));
                if (block) mBitmaps->setBitmapBlock(block.get(), fromRegionRect(r), qMakePair(0.0, 0.0));
            }
        }
        // Pixels count as received only as far as the cache recorded them, which can be less than
        // the valid region just drawn.
        mBitmaps->addReceivedRegion(received);
    }
    return true;
}

// Without force, a high-resolution bitmap coarser than the preview is refused; with force it is
// enlarged. A section 2 inches wide shown on 800 pixels needs 400 per inch, so a bitmap of 300
// serves only when forced.
bool CqvPreviewArea::fillVisibleAreaFromHiRes(bool force)
{
    CqvRect meet;
    {
        // The lock covers the geometry checks only. It is released before the preview is written,
        // which is why the scaling branch below tests the bitmap again.
        QReadLocker locker(&mBitmaps->hiResLock());
        const CqvBitmapBase* hiRes = mBitmaps->hiResBitmapLocked();
        if (!hiRes || hiRes->getWidth() == 0 || hiRes->getHeight() == 0) return false;
        const double rx = hiRes->getResolutionX(), ry = hiRes->getResolutionY();
        const QPair<double, double> o = hiRes->getOrigin();
        // A bitmap without a resolution is measured at 72 pixels per inch, which also keeps the
        // divisions below from dividing by zero.
        const double sx = rx > 0.0 ? rx : 72.0, sy = ry > 0.0 ? ry : 72.0;
        const CqvRectD covered(o.first, o.second, o.first + hiRes->getWidth() / sx, o.second + hiRes->getHeight() / sy);
        const CqvRectD v = mZoom->getVisibleArea();
        // One hi-res pixel of tolerance on every side.
        const double tx = 1.0 / sx, ty = 1.0 / sy;
        if (v.left < covered.left - tx || v.top < covered.top - ty || v.right > covered.right + tx
            || v.bottom > covered.bottom + ty)
            return false;
        const CqvPointD ppi = mZoom->getPixelsPerInch();
        if (!force && (rx < ppi.x || ry < ppi.y)) return false;
        const QRect validBounds = mBitmaps->hiResValidRegionLocked().boundingRect();
        const CqvRect valid = fromRegionRect(validBounds);
        // Inches become pixels relative to the bitmap's origin: at 300 per inch and an origin of
        // 0.5, a section from 2.0 to 4.0 inches covers columns 450 to 1050.
        const CqvRect wanted(int(std::lround((v.left - o.first) * sx)), int(std::lround((v.top - o.second) * sy)),
            int(std::lround((v.right - o.first) * sx)), int(std::lround((v.bottom - o.second) * sy)));
        // Only rows and columns already scanned may be used; white pixels from the initial fill
        // must not pass for a picture.
        meet = valid.clip(wanted);
        if (validBounds.isEmpty() || meet.isEmpty()) return false;
    }
    // The Lanczos tables need two pixels each way, in the block and in the preview.
    if (meet.width() < 2 || meet.height() < 2 || mInBitmapSize.width < 2 || mInBitmapSize.height < 2)
        return false;
    mInBitmapFromStore = mInBitmapFromHiRes = true;
    // An approximate cached picture goes underneath first, and the high-resolution pixels then
    // replace it. Its result is ignored because the method does not depend on it.
    loadVisibleAreaFromCache(false);
    // Straight into the preview's rows; where that does not serve, through a scaled copy.
    if (mBitmaps->setBitmapFromHiResBlock(meet)) return true;
    std::unique_ptr<CqvBitmapBase> scaled;
    {
        QReadLocker locker(&mBitmaps->hiResLock());
        if (!mBitmaps->hiResBitmapLocked()) return false;
        std::unique_ptr<CqvBitmapBase> block(mBitmaps->hiResBitmapLocked()->getBlock(meet, 0));
        if (!block) return false;
        scaled.reset(scaleBitmapWithKernel(block.get(), mInBitmapSize, false, false, EqvInterpolation_Lanczos3));
    }
    if (!scaled) return false;
    mBitmaps->setBitmapBlock(scaled.get(), CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height), qMakePair(0.0, 0.0));
    return true;
}

bool CqvPreviewArea::hasStoredPreview() const
{
    // An image file is its own preview (see loadStoredPreview).
    return !NqvSystem::isImageFileMode() && savedPreviewExists();
}

bool CqvPreviewArea::loadStoredPreview()
{
    // The stored preview is named after the scanner: in image-file mode every file shares the
    // import's name, and a file would be shown the picture of the one opened before it. A file
    // is its own preview; its prescan reads it.
    if (NqvSystem::isImageFileMode()) return false;
    const double t = storedPreviewTolerance();
    // Zoomed and whole previews are stored under different paths, so this comparison decides which
    // file is opened.
    const bool zoomed = !sameWithin(mZoom->getVisibleAreaInches(), mZoom->getAreaInches(), t);
    const QString number = previewSourceNumber();
    // A calibration of a batch source scans every frame afresh.
    if (!number.isEmpty() && options().getIT8CalibrationMode() == 3) return false;
    const QString path = options().getPreviewFilePath(zoomed);
    if (path.isEmpty()) return false;
    const QString base = path + number;
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> bitmap(
        readStoredPreview(base, mZoom->getVisibleAreaInches(), t, valid, exact));
    if (!bitmap) return false;
    // The preview bitmaps take the size of the stored image before its pixels are set, so the
    // block fits them one to one.
    resizeInBitmaps(bitmap->getSize());
    if (!mBitmaps->hasInBitmap()) return false;
    // The resolution is worked out again from the visible area rather than taken from the file:
    // 1200 pixels across 4 inches give 300 per inch.
    const QPair<double, double> resolution(
        bitmap->getWidth() / mZoom->getVisibleAreaInches().width(), bitmap->getHeight() / mZoom->getVisibleAreaInches().height());
    bitmap->setResolution(resolution);
    mBitmaps->setBitmapBlock(bitmap.get(), CqvRect(0, 0, bitmap->getWidth(), bitmap->getHeight()), qMakePair(0.0, 0.0));
    {
        // Set after the block, so the stored rectangles decide what counts as valid and exact,
        // even if the saved prescan covered just a part of the image.
        mBitmaps->setInBitmapRegions(QRegion(valid), QRegion(exact));
    }
    // The companions are optional: one that is absent or describes a different area is skipped,
    // and the preview stays usable. Each is handed over as a bare pointer to the setter that fits
    // its suffix.
    for (const char* suffix : {"IR", "Deepstack"}) {
        QRect companionValid, companionExact;
        CqvBitmapBase* companion = readStoredPreview(
            base + QLatin1String(suffix), mZoom->getVisibleAreaInches(), t, companionValid, companionExact);
        if (!companion) continue;
        if (resolution.first > 0.0) companion->setResolution(resolution);
        if (suffix[0] == 'I')
            mBitmaps->setInBitmapIR(companion);
        else
            mBitmaps->setInBitmapDeepstack(companion);
    }
    mInBitmapFromStore = true;
    // The front frame's previews follow the new pixels.
    mPreviewRequests->updateTonaquistAction();
    // The histogram is requested separately only when the automatic action reports false.
    if (!mPreviewRequests->updateTonaquistAutoAction()) mPreviewRequests->updateGradationHistogramAction();
    return true;
}

// Compares with the whole scan area, not the visible one, because the high-resolution bitmap
// serves every later zoom.
bool CqvPreviewArea::loadStoredHiResPreview()
{
    const QString name = getHiResPreviewFileName();
    if (name.isEmpty()) return false;
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> bitmap(readStoredPreview(
        name + previewSourceNumber(), mZoom->getAreaInches(), storedPreviewTolerance(), valid, exact));
    if (!bitmap || bitmap->getWidth() <= 0 || bitmap->getHeight() <= 0) return false;
    // The loaded pixels are copied into the same bitmap type that prescanStarted creates, so later
    // code meets one format whatever the file held.
    std::unique_ptr<CqvBitmapBase> hiRes(
        createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), bitmap->getSize(), 0));
    if (!hiRes) return false;
    hiRes->fill(1.0f);
    hiRes->setGamma(float(options().getDefaultGammaIn()));
    hiRes->setBlock(CqvPointT<int>(0, 0), bitmap.get());
    hiRes->setResolution(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
    hiRes->setOrigin(bitmap->getOrigin());
    // Replaces the default set above: the bitmap ends with the gamma the loaded image carries.
    hiRes->setGamma(bitmap->getGamma());
    // Ownership moves together with the valid region, so no reader finds the new bitmap under the
    // old region's description from here on.
    mBitmaps->setHiResBitmap(std::move(hiRes), QRegion(valid));
    return true;
}

// False only says that the file could not be opened. Values absent from it stay zero or empty, and
// readStoredPreview then rejects a description without an area or a valid rectangle.
bool CqvPreviewArea::readStoredPreviewDescription(const QString& path, CqvRectD& area, QRect& valid, QRect& exact,
    QPair<double, double>& resolution, double& gamma)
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
        // The text holds top, left, bottom, right, while the constructor wants left first: tokens
        // 0.5, 1.0, 8.5, 6.0 give left 1.0, top 0.5, right 6.0 and bottom 8.5. The resolution
        // below is stored with the horizontal value first.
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

// Returns a bitmap owned by the caller, or null if a file is absent or the two do not fit the
// requested area. valid and exact are written only on success.
CqvBitmapBase* CqvPreviewArea::readStoredPreview(
    const QString& base, const CqvRectD& area, double tolerance, QRect& valid, QRect& exact) const
{
    if (base.isEmpty()) return nullptr;
    const QString description = base + QStringLiteral(".xml"), image = base + QStringLiteral(".psd");
    if (!QFileInfo::exists(description) || !QFileInfo::exists(image)) return nullptr;
    CqvRectD stored;
    QRect storedValid, storedExact;
    QPair<double, double> resolution;
    double gamma = 0.0;
    if (!readStoredPreviewDescription(description, stored, storedValid, storedExact, resolution, gamma)) return nullptr;
    // A description from outside may hold any number: one that is not finite is no preview.
    const bool finite = std::isfinite(stored.left) && std::isfinite(stored.top) && std::isfinite(stored.right)
        && std::isfinite(stored.bottom) && std::isfinite(resolution.first) && std::isfinite(resolution.second)
        && std::isfinite(gamma);
    // The description is checked in full before the image is loaded, so a preview of another area
    // costs no decoding.
    if (!finite || !stored.hasArea() || !sameWithin(stored, area, tolerance) || storedValid.isEmpty()) return nullptr;
    std::unique_ptr<CqvBitmapBase> bitmap(
        CqvSingleton<CqvImageFileList>::instance().loadBitmap(QStringLiteral("file:") + image));
    if (!bitmap) return nullptr;
    // Rectangles that leave the image describe another image.
    if (!insideBitmap(storedValid, *bitmap) || (!storedExact.isEmpty() && !insideBitmap(storedExact, *bitmap)))
        return nullptr;
    valid = storedValid;
    exact = storedExact;
    // A missing resolution or gamma reads as zero and leaves the loaded image's own value in
    // place.
    if (resolution.first > 0.0 && resolution.second > 0.0) bitmap->setResolution(resolution);
    bitmap->setOrigin(qMakePair(stored.left, stored.top));
    if (gamma > 0.0) bitmap->setGamma(float(gamma));
    return bitmap.release();
}

QString CqvPreviewArea::getHiResPreviewFileName() const
{
    const QString path = options().getPreviewFilePath(false);
    // An empty path stays empty, so callers can recognise it; with the suffix added it would look
    // like a real name. The source number follows the suffix: the second source reads the name
    // ending in "Hi2".
    return path.isEmpty() ? QString() : path + QStringLiteral("Hi");
}

// The caller owns the result in both cases: a clone of the bitmap in memory or one freshly read
// from disk.
CqvBitmapBase* CqvPreviewArea::getHiResPreview() const
{
    const bool numbered = !previewSourceNumber().isEmpty();
    {
        QReadLocker locker(&mBitmaps->hiResLock());
        // The bitmap in memory carries no source number, so with a numbered source the stored file
        // is read instead. Cloning happens under the lock, since a starting prescan may replace
        // the bitmap.
        if (!numbered && mBitmaps->hiResBitmapLocked()) return mBitmaps->hiResBitmapLocked()->clone();
    }
    const QString name = getHiResPreviewFileName();
    if (name.isEmpty()) {
        qvDebug("CqvPreviewArea::getHiResPreview(): could not determine a proper filename for the HiRes-preview.");
        return nullptr;
    }
    QRect valid, exact;
    return readStoredPreview(
        name + previewSourceNumber(), mZoom->getAreaInches(), storedPreviewTolerance(), valid, exact);
}

// 0 means that the preview was not filled from the high-resolution bitmap or that a resolution is
// unknown, 1 that the bitmap is fine enough, 2 that it had to be enlarged. A preview at 400 per
// inch over a bitmap at 300 gives 2, at 200 it gives 1.
int CqvPreviewArea::getHiResZoomState() const
{
    if (!mZoom->isZoomed(0.0) || mZoom->getPreview100Area().hasArea()) return 0;
    // The high-resolution lock is taken before the input mutex. Code that needs both has to keep
    // this order, or two threads could block each other.
    QReadLocker locker(&mBitmaps->hiResLock());
    QMutexLocker inLocker(&mBitmaps->inBitmapMutex());
    if (!mBitmaps->inBitmapLocked() || !mBitmaps->hiResBitmapLocked() || !mInBitmapFromHiRes) return 0;
    const double ix = mBitmaps->inBitmapLocked()->getResolutionX(), iy = mBitmaps->inBitmapLocked()->getResolutionY();
    const double hx = mBitmaps->hiResBitmapLocked()->getResolutionX(), hy = mBitmaps->hiResBitmapLocked()->getResolutionY();
    if (ix == 0.0 || iy == 0.0 || hx == 0.0 || hy == 0.0) return 0;
    return ix > hx || iy > hy ? 2 : 1;
}

bool CqvPreviewArea::isFrameDeepstack() const
{
    const CqvScanFrame* frame = getFrontFrame();
    if (options().getMultiImageScanner()) {
        // With a multi-image scanner the first frame of the current source decides, not the front
        // frame; a source without frames counts as not Deepstack.
        const QList<CqvScanFrame*>& frames = globalFrameList().currentSourceFrames();
        frame = frames.isEmpty() ? nullptr : frames.first();
    }
    return frame && frame->isDeepstack();
}

bool CqvPreviewArea::isDeepstackPreview() const
{
    if (!isFrameDeepstack()) return false;
    // The option is consulted in workflow mode 0 only. In that mode a scanner that is no film
    // scanner must also be zoomed in, so its full view stays on the single exposure even with the
    // option on.
    if (!options().getDeepstackPreview() && mWorkflowMode == 0) return false;
    return options().isFilmScanner() || mZoom->isZoomed(0.0) || mWorkflowMode != 0;
}

void CqvPreviewArea::processPreview100ForBackFrame()
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    const CqvSizeD r = front->getScaledResolution();
    const CqvRectD& a = mZoom->getPreview100Area();
    // The size follows the frame's scaled resolution on each axis: 2 by 3 inches at 300 per inch
    // ask for 600 by 900 pixels.
    const CqvSizeT<int> size(int(std::lround(a.width() * r.width)), int(std::lround(a.height() * r.height)));
    // The copy is passed to the cache as a bare pointer and is not freed here; without a copy the
    // cache stays as it is.
    if (CqvBitmapBase* copy = front->copyBitmap100Block(CqvPointD(a.left, a.top), size))
        mBitmaps->getBitmapCache().processBackFrameBitmap(copy);
}

void CqvPreviewArea::releaseFrontFrameBitmap100Work()
{
    // Outside the shown 100 % view the frame keeps its full-area result. slotPrescanComplete calls
    // this after it has put its copy into the cache.
    if (!mZoom->isPreview100Shown()) return;
    if (CqvScanFrame* front = getFrontFrame()) front->bitmaps().dropFullAreaResult();
}
