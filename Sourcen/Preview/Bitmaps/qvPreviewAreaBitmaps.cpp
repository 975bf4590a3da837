// Bitmaps for filter actions: which preview bitmap answers a request, the rectangle copied and
// the frame's outline that goes with it; the preview's resolutions and gamma.
#include "Base/qvLogFile.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>

#include <algorithm>
#include <cmath>

namespace {
// Region rectangles are inclusive; ours exclude right and bottom.
CqvRect fromRegionRect(const QRect& r)
{
    // QRect::right() is left + width - 1: a rectangle at left 10 with width 5 reports 14, which
    // becomes 15 here, so that right minus left is the width again.
    return CqvRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// The first rectangle of a received region; false for an empty region. A region of several
// rectangles means strips arrived out of order: the first one still answers.
bool firstRegionRect(const QRegion& region, const char* severalMessage, CqvRect& rect)
{
    if (region.isEmpty() || region.begin() == region.end()) return false;
    if (region.rectCount() > 1) qvDebug("%s", severalMessage);
    rect = fromRegionRect(*region.begin());
    return true;
}

// An inverted intersection becomes the zero rectangle.
CqvRect intersected(const CqvRect& a, const CqvRect& b)
{
    const CqvRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom));
    // Rectangles that merely touch are not inverted: 0 to 10 and 10 to 20 give 10 to 10, a
    // rectangle of no width. Callers therefore still have to test the result for emptiness.
    return r.right < r.left || r.bottom < r.top ? CqvRect() : r;
}

// The area scaled by one resolution on both axes (hi-res and overview pixels have no origin
// shift), its bounding rectangle with truncated edges, normalised.
CqvRect scaledBounds(const CqvRotatedRectD& area, double scale, CqvRotatedRectD& scaled)
{
    const CqvRectD r = area.rect();
    scaled = CqvRotatedRectD(r.left * scale, r.top * scale, r.right * scale, r.bottom * scale, area.angle());
    const CqvRectD b = scaled.boundingRect();
    // The casts cut towards zero: without rotation, 0.5 to 2.25 inches at 75 pixels per inch is
    // 37.5 to 168.75 and becomes 37 to 168. The unrounded corners stay available in `scaled` for
    // the outline.
    const int x1 = int(b.left), x2 = int(b.right), y1 = int(b.top), y2 = int(b.bottom);
    return CqvRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// Subtracts the offset, which callers set to the top-left of the block they cut: a corner at (120,
// 80) in a block cut at (100, 50) becomes (20, 30) in the copy.
CqvPolygonD movedBy(const CqvPolygonD& polygon, double dx, double dy)
{
    CqvPolygonD moved;
    for (const CqvPointD& p : polygon.points()) moved.append(CqvPointD(p.x - dx, p.y - dy));
    return moved;
}

QPair<double, double> resolutionOrDefault(const CqvBitmapBase* bitmap)
{
    // One unusable axis replaces both, so 300 by 0.5 gives 72 by 72 and not a mixed pair.
    if (!bitmap || bitmap->getResolutionX() < 1.0 || bitmap->getResolutionY() < 1.0) return qMakePair(72.0, 72.0);
    return qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY());
}
} // namespace

// Defined here because the header only forward-declares the bitmap and action list classes, and
// unique_ptr needs the complete types to delete them.
CqvPreviewAreaBitmaps::~CqvPreviewAreaBitmaps() = default;

SqvActionSnapshot CqvPreviewAreaBitmaps::captureActionSnapshot(const CqvScanFrame* frame, bool wholePreview) const
{
    // Gathers by value what the snapshot form of getBitmapForAction needs, so that form can run on
    // another thread without asking the frames or the zoom.
    SqvActionSnapshot snapshot;
    const CqvScanFrame* front = mArea.getFrontFrame();
    const auto capture = [this, front](const CqvScanFrame* f) {
        SqvActionSnapshot::Frame c;
        if (!f) return c;
        c.exists = true;
        c.isFront = f == front;
        c.deepstack = f->isDeepstack();
        c.areaInches = f->getAreaInches();
        c.pixelRect = mArea.zoom().inchesRectToPreviewPixels(f->getAreaInches().boundingRect());
        c.outlinePixels = mArea.collect().getFramePolygonPixels(f);
        return c;
    };
    snapshot.front = capture(front);
    snapshot.frame = frame ? capture(frame) : snapshot.front;
    snapshot.wholePreview = wholePreview;
    snapshot.zoomed = mArea.zoom().isZoomed(0.0);
    snapshot.preview100 = mArea.zoom().getPreview100Area().hasArea();
    // The same test that getBitmapForAction makes first. When it holds, the 100 % bitmap would not
    // be used, so the cost of copying it is avoided.
    const bool plain = wholePreview || (!snapshot.zoomed && !snapshot.preview100);
    // The frame's full-resolution bitmap lives and dies with the frame: its copy is taken here.
    if (!plain && snapshot.preview100 && front)
        snapshot.bitmap100.reset(front->bitmaps().copyFrameAreaBlock(snapshot.outline100));
    return snapshot;
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getBitmapForAction(
    CqvPolygonD& polygon, const CqvScanFrame* frame, bool wholePreview) const
{
    return getBitmapForAction(polygon, captureActionSnapshot(frame, wholePreview));
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const
{
    // A high-resolution bitmap takes precedence as soon as it exists. If it has no valid rows
    // under the frame the answer is null; there is no fallback to the preview bitmap here.
    if (snapshot.wholePreview || (!snapshot.zoomed && !snapshot.preview100)) {
        if (hasInBitmapHiRes()) return getHiResBitmapForAction(polygon, snapshot);
        return getInBitmapForAction(polygon, snapshot);
    }
    if (snapshot.preview100) {
        // The frame argument does not count here: the 100 % preview is the front frame's.
        if (!snapshot.bitmap100) return nullptr;
        polygon = snapshot.outline100;
        // The snapshot keeps its own bitmap and the caller gets a clone to own, so one snapshot
        // can answer several requests.
        return snapshot.bitmap100->clone();
    }
    // Zoomed without a 100 % preview: the larger of the hi-res copy under the frame and the
    // preview copy under the front frame, each taken under its own lock.
    CqvPolygonD hiResPolygon;
    std::unique_ptr<CqvBitmapBase> hiRes;
    if (hasInBitmapHiRes()) hiRes.reset(getHiResBitmapForAction(hiResPolygon, snapshot));
    SqvActionSnapshot frontOnly = snapshot;
    // With the requested frame left in place, a frame other than the front one would be answered
    // from the overview copy. Putting the front frame there leads to the current preview bitmap
    // instead.
    frontOnly.frame = snapshot.front;
    std::unique_ptr<CqvBitmapBase> in(getInBitmapForAction(polygon, frontOnly));
    // Both sides must be larger: 2000 by 1000 against 1000 by 1000 keeps the preview copy. The
    // outline has to change together with the bitmap, because each is expressed in its own copy's
    // pixels.
    if (hiRes && in && hiRes->getWidth() > in->getWidth() && hiRes->getHeight() > in->getHeight()) {
        polygon = hiResPolygon;
        return hiRes.release();
    }
    return in.release();
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getInBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const
{
    const SqvActionSnapshot::Frame& frame = snapshot.frame;
    // Held until the return, so the bitmap cannot be replaced under this mutex while its block is
    // being copied.
    QMutexLocker locker(&mInBitmapMutex);
    if (frame.exists && !frame.isFront && snapshot.zoomed) {
        // Another frame than the front one while zoomed lies outside the zoomed preview: it is
        // read from the copy kept before zooming, or not at all.
        if (!mOverviewBitmap) return nullptr;
        const double x = mOverviewBitmap->getResolutionX(), y = mOverviewBitmap->getResolutionY();
        CqvRotatedRectD scaled;
        // The frame's area in inches is scaled by the overview's own resolution, since the
        // snapshot's pixelRect belongs to the preview as it is now, zoomed.
        const CqvRect rect = scaledBounds(frame.areaInches, x, scaled);
        if (rect.isEmpty()) return nullptr;
        CqvBitmapBase* copy = nullptr;
        if (x == 0.0 && y == 0.0) {
            copy = mOverviewBitmap->clone();
            if (copy) copy->setGamma(1.0f);
        } else {
            copy = mOverviewBitmap->getBlock(rect, 0);
        }
        polygon = movedBy(scaled.cornerPoints(), rect.left, rect.top);
        return copy;
    }
    CqvRect valid;
    if (!firstRegionRect(mInBitmapValidRegion,
            "CqvPreviewArea::getInBitmapForAction : Error: mInBitmapValidRegion consists of more than one rectangle!",
            valid))
        return nullptr;
    if (!frame.exists || !mInBitmap) return nullptr;
    // Only rows that hold data are copied: a frame from row 100 to 500 with valid rows 0 to 300
    // gives a copy of rows 100 to 300.
    const CqvRect rect = intersected(frame.pixelRect, valid);
    if (rect.isEmpty()) return nullptr;
    // A Deepstack frame falls back to the ordinary preview bitmap while there is no Deepstack one.
    const CqvBitmapBase* source = frame.deepstack && mInBitmapDeepstack ? mInBitmapDeepstack.get() : mInBitmap.get();
    CqvBitmapBase* copy = source->getBlock(rect, 0);
    // The outline is moved but not clipped, so with a partly received preview its points can lie
    // outside the copy.
    polygon = movedBy(frame.outlinePixels, rect.left, rect.top);
    return copy;
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getHiResBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const
{
    // A read lock lets several requests copy at once and keeps a writer from replacing the bitmap
    // or its region until the block is made.
    QReadLocker locker(&mHiResLock);
    CqvRect valid;
    if (!firstRegionRect(mInBitmapHiResValidRegion,
            "CqvPreviewArea::getHiResBitmapForAction : Error: mInBitmapHiResValidRegion consists of more than one "
            "rectangle!",
            valid))
        return nullptr;
    if (!snapshot.frame.exists || !mInBitmapHiRes) return nullptr;
    CqvRotatedRectD scaled;
    // Valid rows and the scaled frame are both in high-resolution pixels, so they can be
    // intersected directly. The outline comes from `scaled`, before truncation and clipping.
    const CqvRect rect
        = intersected(scaledBounds(snapshot.frame.areaInches, mInBitmapHiRes->getResolutionX(), scaled), valid);
    if (rect.isEmpty()) return nullptr;
    CqvBitmapBase* copy = mInBitmapHiRes->getBlock(rect, 0);
    polygon = movedBy(scaled.cornerPoints(), rect.left, rect.top);
    return copy;
}

int CqvPreviewAreaBitmaps::getMaxScannerResolution() const
{
    const std::vector<double> list = mArea.getScannerResolutions();
    // Takes the last entry without comparing, so the answer is the highest only if the list is in
    // ascending order. A fraction is cut off.
    return list.empty() ? -1 : int(list.back());
}

const CqvBitmapBase* CqvPreviewAreaBitmaps::getInBitmap() const
{
    QMutexLocker locker(&mInBitmapMutex);
    // The mutex covers reading the pointer, not the caller's later use of the bitmap.
    return mInBitmap.get();
}

const CqvBitmapBase* CqvPreviewAreaBitmaps::getOverviewOrInBitmap() const
{
    // Takes no lock itself: callers such as cloneOverviewOrInBitmap already hold the in-bitmap
    // mutex, which is not recursive, so locking here would deadlock them.
    return mOverviewBitmap ? mOverviewBitmap.get() : mInBitmap.get();
}

std::unique_ptr<CqvBitmapBase> CqvPreviewAreaBitmaps::cloneOverviewOrInBitmap() const
{
    QMutexLocker locker(&mInBitmapMutex);
    const CqvBitmapBase* bitmap = getOverviewOrInBitmap();
    std::unique_ptr<CqvBitmapBase> copy(bitmap ? bitmap->clone() : nullptr);
    if (copy) copy->setResolution(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
    return copy;
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getOverviewOrInBitmapBlock(const CqvRectD& rectInches) const
{
    QMutexLocker locker(&mInBitmapMutex);
    const CqvBitmapBase* bitmap = getOverviewOrInBitmap();
    const CqvRectD area = mArea.zoom().getAreaInches();
    const double w = area.width(), h = area.height();
    // Written as !(w > 0.0) so that a NaN size is refused as well as zero and negative ones; both
    // values are divisors below.
    if (!bitmap || !(w > 0.0) || !(h > 0.0)) return nullptr;
    // The bitmap spans the whole area: its size gives its pixels per inch, whatever its header
    // says. Cut to the bitmap, a rectangle reaching past its edges gets no mirrored pixels.
    const CqvPointD ppi(bitmap->getWidth() / w, bitmap->getHeight() / h);
    // For example, a bitmap 850 pixels wide over an area 8.5 inches wide has 100 pixels per inch,
    // and its first column lies at the area's left edge.
    const CqvPointD origin(area.left, area.top);
    const CqvRect pixels = intersected(
        CqvPreviewAreaZoom::inchesRectToPixels(rectInches, ppi, origin), CqvRect(0, 0, bitmap->getWidth(), bitmap->getHeight()));
    // Catches both a rectangle that misses the bitmap and one that only touches its edge.
    if (pixels.width() < 1 || pixels.height() < 1) return nullptr;
    return bitmap->getBlock(pixels, 0);
}

void CqvPreviewAreaBitmaps::storeOverviewBitmap()
{
    QMutexLocker locker(&mInBitmapMutex);
    // Without a preview bitmap this also removes the copy kept earlier, so no outdated overview
    // remains.
    mOverviewBitmap.reset(mInBitmap ? mInBitmap->clone() : nullptr);
}

void CqvPreviewAreaBitmaps::dropOverviewBitmap()
{
    QMutexLocker locker(&mInBitmapMutex);
    mOverviewBitmap.reset();
}

double CqvPreviewAreaBitmaps::getPreviewResolution() const
{
    const CqvBitmapBase* bitmap = getOverviewOrInBitmap();
    // Only an exact zero is replaced: a resolution of 0.5 is returned as it is, whereas the
    // OrDefault methods turn it into 72.
    if (!bitmap || bitmap->getResolutionX() == 0.0) return 72.0;
    return bitmap->getResolutionX();
}

QPair<double, double> CqvPreviewAreaBitmaps::getInBitmapResolutionOrDefault() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return resolutionOrDefault(mInBitmap.get());
}

QPair<double, double> CqvPreviewAreaBitmaps::getADFResolution() const
{
    QMutexLocker locker(&mADFMutex);
    if (!mInBitmapADF) return qMakePair(0.0, 0.0);
    return qMakePair(mInBitmapADF->getResolutionX(), mInBitmapADF->getResolutionY());
}

QPair<double, double> CqvPreviewAreaBitmaps::getADFResolutionOrDefault() const
{
    // getADFResolution locks and releases the feeder mutex itself, so it must not be held here.
    // Its (0, 0) for a missing bitmap falls under the limit below and gives 72.
    const QPair<double, double> resolution = getADFResolution();
    if (resolution.first < 1.0 || resolution.second < 1.0) return qMakePair(72.0, 72.0);
    return resolution;
}

float CqvPreviewAreaBitmaps::getPreviewGamma() const
{
    const float fallback = float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn());
    if (!mArea.zoom().isPreview100Shown()) {
        QMutexLocker locker(&mInBitmapMutex);
        return mInBitmap ? mInBitmap->getGamma() : fallback;
    }
    const CqvScanFrame* front = mArea.getFrontFrame();
    // The front frame can lack its 100 % bitmap even while that preview is shown; the default
    // input gamma then stands in.
    return front && front->hasBitmap100() ? float(front->bitmaps().getBitmap100Gamma()) : fallback;
}

CqvPreviewActionList& CqvPreviewAreaBitmaps::getPreviewActions()
{
    // Made on first use, and made anew if asked for after releasePreviewActions. A reference
    // handed out earlier ends with that release.
    if (!mPreviewActions) mPreviewActions = std::make_unique<CqvPreviewActionList>();
    return *mPreviewActions;
}

void CqvPreviewAreaBitmaps::releasePreviewActions()
{
    mPreviewActions.reset();
}

void CqvPreviewAreaBitmaps::setOverviewBackFrameBitmap(CqvBitmapBase* bitmap)
{
    QMutexLocker locker(&mInBitmapMutex);
    // Takes ownership and deletes the previous copy; null just clears it.
    mOverviewBackFrameBitmap.reset(bitmap);
}

void CqvPreviewAreaBitmaps::dropOverviewBitmaps()
{
    // One lock spans both resets, so a reader holding the mutex finds both copies dropped or
    // neither.
    QMutexLocker locker(&mInBitmapMutex);
    mOverviewBitmap.reset();
    mOverviewBackFrameBitmap.reset();
}

void CqvPreviewAreaBitmaps::resetBitmapCache()
{
    mBitmapCache.reset();
    // Linked after the reset, so that emptying the cache cannot undo the link.
    mBitmapCache.setPreviewArea(&mArea);
}
