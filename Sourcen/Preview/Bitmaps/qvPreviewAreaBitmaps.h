#pragma once

#include "Image/qvPixelT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Preview/Bitmaps/qvActionSnapshot.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"

#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QPointF>
#include <QtCore/QReadWriteLock>
#include <QtGui/QRegion>

#include <memory>

class CqvBitmapBase;
class CqvPreviewActionList;
class CqvPreviewBitmapsContext;
class CqvScanFrame;

// The bitmaps of the preview with the regions that say what of them holds data, and the
// locks that guard them: the preview bitmap of the prescan with its infrared and Deepstack
// companions, the document feeder's and the high-resolution prescan's bitmaps, the display
// bitmap the collect thread assembles, the copies kept before zooming in, the bitmap cache
// and the preview actions that read them. The preview area builds it in its constructor; the
// prescan's strips arrive on the main thread, the frames and the collect thread read blocks
// on their own threads.
class CqvPreviewAreaBitmaps
{
public:
    explicit CqvPreviewAreaBitmaps(CqvPreviewBitmapsContext& area);
    ~CqvPreviewAreaBitmaps();

    CqvPreviewAreaBitmaps(const CqvPreviewAreaBitmaps&) = delete;
    CqvPreviewAreaBitmaps& operator=(const CqvPreviewAreaBitmaps&) = delete;

    // ---- preview bitmaps ----
    // Drops every preview bitmap, the regions and the pending update requests and makes a
    // white preview bitmap and document-feeder bitmap of the preview's size with the default
    // input gamma. The caller holds the bitmaps' mutexes.
    void createInBitmaps();
    // Merges one block into the preview at the rectangle's top-left; a resolution of (0, 0)
    // stands for the block's own. The rectangle is clipped to the bitmap and to the block's
    // own size first. Rows become valid once the strip below them (their filter border) has
    // arrived, or at the bitmap's last row; the frames then hear of the rectangle through
    // signalInBitmapBlockChanged. In document-feeder mode the block goes into the feeder's
    // bitmap and nothing is signalled. Nothing happens while the 100 % preview is shown.
    void setBitmapBlock(
        const CqvBitmapBase* block, const CqvRect& rect, const QPair<double, double>& resolution);
    // The high-resolution preview's block (inside it) scaled with Lanczos 3 to the whole preview
    // straight into the preview's rows: the pixels, header and signals that setBitmapBlock of
    // the scaled copy gives, without copying the block out or the result in. False where this
    // road does not serve (document-feeder mode, no preview of its size yet, another pixel type)
    // or the scaling fails, which may leave the preview partly written.
    bool setBitmapFromHiResBlock(const CqvRect& block);
    // Block copies with a border; null without the bitmap. Owned by the caller.
    CqvBitmapBase* getInBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getIRBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getDeepstackBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getADFBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getHiResBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getOutBitmapBlock(const CqvRect& rect) const;
    CqvBitmapBase* cloneOutBitmap() const;
    bool hasInBitmap() const;
    bool hasInBitmapIR() const;
    bool hasInBitmapDeepstack() const;
    bool hasInBitmapHiRes() const;
    bool hasOutBitmap() const;
    // The part of the preview bitmap that holds scan data.
    QRegion getInBitmapValidRegion() const;
    void setInBitmapValidRegion(const QRegion& region);
    QRegion getReceivedRegion() const;
    void addReceivedRegion(const QRegion& region);
    // Both regions of a preview taken from a store at once.
    void setInBitmapRegions(const QRegion& valid, const QRegion& received);
    QRegion getADFRegion() const;
    QRegion getInBitmapHiResValidRegion() const;
    QRegion getCollectedRegion() const;
    // Whole bitmaps of the prescan, taken over: kept when their size is the preview's (the
    // infrared one not while the 100 % preview is shown), else deleted.
    void setInBitmapIR(CqvBitmapBase* bitmap);
    void setInBitmapDeepstack(CqvBitmapBase* bitmap);
    // The high-resolution preview and its valid rows in place of the current ones.
    void setHiResBitmap(std::unique_ptr<CqvBitmapBase> bitmap, const QRegion& valid);
    // A copy of the front frame's exact-preview bitmap (its processed whole-frame result or its
    // scanned 100 % bitmap) for a worker thread; null without a front frame. Owned by the caller.
    // With `processed` the front frame's whole-frame result (its name in `serial`, 0 without
    // one), else its 100 % bitmap; null without a front frame or that bitmap.
    CqvBitmapBase* copyFrontFrameBitmap(bool processed, quint64* serial = nullptr) const;
    // The preview bitmaps go, under their mutexes when asked, and the pending update requests.
    void releaseInBitmaps(bool lock);
    void clearHiResBitmap();
    // A new display bitmap, white, of the preview's size over the visible area, or none while
    // the preview has no size; the collected region starts empty.
    void createOutBitmap();
    // The display bitmap, the copies kept for zooming and the collected region go.
    void releaseOutBitmaps();
    // The frames hear of preview rows that became valid; while the preview manager prescans
    // its queued overview entries for the global frame list the rows only renew the current
    // source's thumbnail there.
    void announceInBitmapBand(const CqvRect& band);
    // Tells the back frame and the frames that take part whether a preview bitmap exists.
    void resetFrameOutBitmaps(bool exists);
    // The frames whose output a change of the preview concerns: those whose area meets the
    // visible area.
    bool takesPartInPreview(const CqvScanFrame* frame) const;

    // The mean 16-bit pixel of the (2 radius - 1)-pixel square round the position (inches) in
    // the preview bitmap (the Deepstack one when asked and present), and in the display bitmap
    // when `outPixel` is given and the sizes agree; false when the square leaves the received
    // rows or there is no bitmap.
    bool readPixel(CqvPixelT<unsigned short, 4, 65535>& pixel, const QPointF& position, int radius,
        bool deepstack, CqvPixelT<unsigned short, 4, 65535>* outPixel = nullptr) const;

    // ---- the locks and what they guard ----
    // Lock order: in-bitmap before out-bitmap, request before out-bitmap, out-bitmap before
    // monitor, monitor before image; the request and in-bitmap mutexes never together. The
    // request mutex is the collection's, the monitor and image mutexes the display's. The
    // out-bitmap mutex also guards changes of the frame list, the front index and the back
    // frame, because the collect thread walks them.
    QMutex& inBitmapMutex() const { return mInBitmapMutex; }
    QMutex& outBitmapMutex() const { return mOutBitmapMutex; }
    QMutex& adfMutex() const { return mADFMutex; }
    QReadWriteLock& hiResLock() const { return mHiResLock; }
    // The caller holds the in-bitmap mutex.
    const CqvBitmapBase* inBitmapLocked() const { return mInBitmap.get(); }
    const CqvBitmapBase* inBitmapIRLocked() const { return mInBitmapIR.get(); }
    const CqvBitmapBase* inBitmapDeepstackLocked() const { return mInBitmapDeepstack.get(); }
    const QRegion& validRegionLocked() const { return mInBitmapValidRegion; }
    const QRegion& receivedRegionLocked() const { return mReceivedRegion; }
    const CqvBitmapBase* overviewBackFrameBitmapLocked() const { return mOverviewBackFrameBitmap.get(); }
    // The caller holds the out-bitmap mutex.
    CqvBitmapBase* outBitmapLocked() const { return mOutBitmap.get(); }
    // The display's rows in the block are collected; the collected rows stay inside `valid`.
    void addCollectedRegionLocked(const CqvRect& block, const QRegion& valid);
    const QRegion& collectedRegionLocked() const { return mCollectedRegion; }
    // The caller holds the high-resolution lock.
    const CqvBitmapBase* hiResBitmapLocked() const { return mInBitmapHiRes.get(); }
    const QRegion& hiResValidRegionLocked() const { return mInBitmapHiResValidRegion; }
    // A new white high-resolution prescan bitmap of the size (none for an empty size); the
    // caller holds the high-resolution lock for writing.
    void createHiResBitmapLocked(const QSize& size);
    // A strip of the high-resolution prescan into its bitmap, scaled to the preview: the scaled
    // copy with where it lands and its resolution; null when nothing of it lands.
    std::unique_ptr<CqvBitmapBase> addHiResStrip(const CqvBitmapBase* strip, const CqvRect& rect,
        CqvRect& destination, QPair<double, double>& resolution);
    // The infrared and Deepstack bitmaps of the last prescan go.
    void dropInBitmapCompanions();

    // ---- bitmaps for filter actions ----
    // Main thread: what getBitmapForAction needs of the frame (null: the front frame).
    SqvActionSnapshot captureActionSnapshot(const CqvScanFrame* frame, bool wholePreview) const;
    // A copy of the preview under the frame for a filter, with the frame's outline in the copy's
    // pixels; null when nothing is there. Owned by the caller. The snapshot form runs on any
    // thread; the frame form captures first and so belongs to the main thread.
    CqvBitmapBase* getBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    CqvBitmapBase* getBitmapForAction(
        CqvPolygonD& polygon, const CqvScanFrame* frame, bool wholePreview) const;
    CqvBitmapBase* getInBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    CqvBitmapBase* getHiResBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    // The highest resolution the scanner lists; -1 without a list.
    int getMaxScannerResolution() const;
    // The preview bitmap itself (not a copy), read under its lock; null without one.
    const CqvBitmapBase* getInBitmap() const;
    // The copy kept while zoomed in from the whole area, else the preview bitmap (not copies).
    const CqvBitmapBase* getOverviewOrInBitmap() const;
    // A copy of it with its resolution, made under the preview bitmap's lock: for threads other
    // than the GUI thread, which may replace the bitmap meanwhile. Null without a bitmap.
    std::unique_ptr<CqvBitmapBase> cloneOverviewOrInBitmap() const;
    // A copy of `rectInches` out of getOverviewOrInBitmap, which covers the whole area whatever
    // the preview shows, cut to that bitmap; null without bitmap or overlap. The caller owns it.
    CqvBitmapBase* getOverviewOrInBitmapBlock(const CqvRectD& rectInches) const;
    // Zooming in from the whole area keeps a copy of the preview bitmap for the other frames,
    // and one of the back frame's output.
    void storeOverviewBitmap();
    void dropOverviewBitmap();
    void setOverviewBackFrameBitmap(CqvBitmapBase* bitmap);
    // Both copies go.
    void dropOverviewBitmaps();
    // Horizontal resolution of getOverviewOrInBitmap; 72 without bitmap or resolution.
    double getPreviewResolution() const;
    QPair<double, double> getInBitmapResolutionOrDefault() const;
    // (0, 0) without a feeder bitmap; the OrDefault form gives 72 dpi for none or below 1.
    QPair<double, double> getADFResolution() const;
    QPair<double, double> getADFResolutionOrDefault() const;
    // The gamma of what the preview shows: the preview bitmap's, or the front frame's full-resolution
    // bitmap's during a 100 % preview; the default input gamma without either.
    float getPreviewGamma() const;
    CqvPreviewActionList& getPreviewActions();
    // Before the collect thread ends: a dying action waits for its creator thread, which reads
    // these bitmaps.
    void releasePreviewActions();
    CqvPreviewBitmapCache& getBitmapCache() { return mBitmapCache; }
    const CqvPreviewBitmapCache& getBitmapCache() const { return mBitmapCache; }
    // The cache emptied and linked to the area again.
    void resetBitmapCache();

private:
    // The preview fitted into the job list's thumbnail box, as the current source's thumbnail.
    void giveSourceThumbnailToFrameList();

    CqvPreviewBitmapsContext& mArea;
    // The high-resolution prescan and the rows it delivered, under the high-resolution lock.
    std::unique_ptr<CqvBitmapBase> mInBitmapHiRes;
    QRegion mInBitmapHiResValidRegion;
    mutable QReadWriteLock mHiResLock;
    // The preview bitmaps and their regions, under the in-bitmap mutex.
    QRegion mInBitmapValidRegion;
    std::unique_ptr<CqvBitmapBase> mInBitmap;
    std::unique_ptr<CqvBitmapBase> mInBitmapIR;
    std::unique_ptr<CqvBitmapBase> mInBitmapDeepstack;
    QRegion mReceivedRegion;
    QRegion mFourthRegion;
    // The document feeder's bitmap and its valid rows, under the document-feeder mutex.
    std::unique_ptr<CqvBitmapBase> mInBitmapADF;
    QRegion mADFRegion;
    // The display bitmap and the pixels whose frames all delivered, under the out-bitmap mutex.
    std::unique_ptr<CqvBitmapBase> mOutBitmap;
    QRegion mCollectedRegion;
    // Copies made before zooming in from the whole area, under the in-bitmap mutex.
    std::unique_ptr<CqvBitmapBase> mOverviewBitmap;
    std::unique_ptr<CqvBitmapBase> mOverviewBackFrameBitmap;
    mutable QMutex mInBitmapMutex;
    mutable QMutex mOutBitmapMutex;
    mutable QMutex mADFMutex;
    CqvPreviewBitmapCache mBitmapCache;
    std::unique_ptr<CqvPreviewActionList> mPreviewActions;
};
