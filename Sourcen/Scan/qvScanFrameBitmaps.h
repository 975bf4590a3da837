#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QPair>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSize>

#include <memory>

class CqvScanFrame;

// One scan bitmap of a frame with its valid rectangle, both guarded by the bitmap's own lock.
// The frame owns the bitmap.
struct SqvLockedBitmap
{
    CqvBitmapBase* bitmap = nullptr;
    CqvRect valid;
    mutable QReadWriteLock lock;

    ~SqvLockedBitmap() { delete bitmap; }
    void replace(CqvBitmapBase* newBitmap, const CqvRect& newValid);
    bool exists() const;
    // A clone of the bitmap and its valid rectangle, taken under the read lock.
    void cloneFrom(const SqvLockedBitmap& source);
};

// Write access to one locked bitmap of a frame: its write lock is held while the handle lives.
// False when the frame holds no such bitmap.
class CqvLockedBitmapWrite
{
public:
    explicit CqvLockedBitmapWrite(SqvLockedBitmap& slot) : mLocker(&slot.lock), mBitmap(slot.bitmap) { }
    // The bitmap that `prepare(slot.bitmap)` gives under the write lock (it may replace the
    // slot's bitmap first).
    template<class Prepare>
    CqvLockedBitmapWrite(SqvLockedBitmap& slot, Prepare&& prepare) : mLocker(&slot.lock), mBitmap(prepare(slot.bitmap))
    { }
    CqvLockedBitmapWrite(const CqvLockedBitmapWrite&) = delete;
    CqvLockedBitmapWrite& operator=(const CqvLockedBitmapWrite&) = delete;
    explicit operator bool() const { return mBitmap != nullptr; }
    CqvBitmapBase* operator->() const { return mBitmap; }
    CqvBitmapBase* get() const { return mBitmap; }

private:
    QWriteLocker mLocker;
    CqvBitmapBase* mBitmap;
};

// The scan frame's full-resolution bitmaps: the 100 % scan, its infrared and Deepstack
// partners and the exact preview's whole-frame result, each under its own read-write lock,
// the clone tool's work bitmap, and the input blocks a run takes from them or from the
// preview. Built by the frame in its constructor. The main thread replaces the bitmaps; the
// control, work and thumbnail threads read them, each under that bitmap's lock.
class CqvScanFrameBitmaps
{
public:
    explicit CqvScanFrameBitmaps(CqvScanFrame& frame) : mFrame(frame) { }
    CqvScanFrameBitmaps(const CqvScanFrameBitmaps&) = delete;
    CqvScanFrameBitmaps& operator=(const CqvScanFrameBitmaps&) = delete;

    // A copy's bitmaps: clones of the other frame's 100 %, infrared and Deepstack bitmaps.
    void cloneScanBitmapsFrom(const CqvScanFrameBitmaps& other);
    // The frame's reset: the scan bitmaps are dropped (only forgotten while kept) with no valid
    // rectangle left, the keep-bitmaps flag cleared and the full-area result deleted.
    void reset();
    // The other frame's hold on a taken full-area result is copied with its settings.
    void copyFullAreaKeepFrom(const CqvScanFrameBitmaps& other) { mFullAreaKeep = other.mFullAreaKeep; }

    // Scan bitmaps; the frame takes ownership. Each is replaced under its own write lock.
    void setBitmap100(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmap100.replace(bitmap, valid); }
    void setBitmapIR(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmapIR.replace(bitmap, valid); }
    void setBitmapDeepstack(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmapDeepstack.replace(bitmap, valid); }
    bool hasBitmap100() const { return mBitmap100.exists(); }
    bool hasBitmapIR() const { return mBitmapIR.exists(); }
    bool hasBitmapDeepstack() const { return mBitmapDeepstack.exists(); }
    // The 100 % bitmap and the full-area result with their locks, for readers that hold the
    // lock while they work on the bitmap.
    const SqvLockedBitmap& lockedBitmap100() const { return mBitmap100; }
    const SqvLockedBitmap& lockedFullAreaResult() const { return mFullAreaResult; }

    // Blocks of the scan bitmaps at an inch position (rounded half away from zero to the pixel)
    // of `size` pixels; null without bitmap or for a rectangle outside it. Owned by the caller.
    CqvBitmapBase* copyBitmap100Block(const CqvPointD& position, const CqvSizeT<int>& size) const;
    CqvBitmapBase* copyBitmapIRBlock(const CqvPointD& position, const CqvSizeT<int>& size) const;
    CqvBitmapBase* copyBitmapDeepstackBlock(const CqvPointD& position, const CqvSizeT<int>& size) const;
    // The frame's own area from the Deepstack bitmap when the frame uses one, else from the
    // 100 % bitmap, with the frame's outline in block pixels; null without a source bitmap or
    // for an area under one pixel. Owned by the caller.
    CqvBitmapBase* copyFrameAreaBlock(CqvPolygonD& outline) const;
    // The copy core: the caller holds the bitmap's lock. The block's legal-rect bottom tells how
    // many of its rows the scan has filled.
    static CqvBitmapBase* copyBitmap100BlockWithoutLock(
        const CqvBitmapBase* bitmap, const CqvRect& valid, const CqvRect& rect);
    // Empty full-resolution bitmaps for an exact-preview scan: the 100 % bitmap in colour and
    // the infrared bitmap white (no defect) until its strips arrive.
    void reallocateBitmap100(const CqvSizeT<int>& size, const QPair<double, double>& resolution,
        const QPair<double, double>& origin);
    void reallocateBitmapIR(const CqvSizeT<int>& size, const QPair<double, double>& resolution,
        const QPair<double, double>& origin);
    // A scanned strip written at the rectangle's top-left; the valid rows end at its bottom.
    void setBitmapBlock100(CqvBitmapBaseSPtr block, const CqvRect& target);
    void setBitmapBlockIR(CqvBitmapBaseSPtr block, const CqvRect& target);
    // Whole bitmaps handed over by the preview area; the frame takes ownership.
    void takeBitmapIR(CqvBitmapBase* bitmap);
    void takeBitmapDeepstack(CqvBitmapBase* bitmap);
    // The scanned part of the infrared bitmap in inches; empty without one.
    CqvRectD getBitmapIRValidAreaInches() const;
    // The 100 % bitmap's rectangle in inches, one pixel wider on every side, inside the
    // preview area's area; empty without bitmap or preview area.
    CqvRectD getBitmap100AreaInches() const;
    CqvRect getBitmap100ValidRect() const;
    CqvRect getBitmapIRValidRect() const;
    CqvRect getBitmapDeepstackValidRect() const;
    QPair<double, double> getBitmap100Resolution() const;
    QPair<double, double> getBitmapDeepstackResolution() const;
    QPair<double, double> getBitmap100Origin() const;
    double getBitmap100Gamma() const;
    CqvBitmapBase* cloneBitmap100() const;
    // Whether the 100 % bitmap's scanned rows hold the whole frame.
    bool isBitmap100FilledOverFrame() const;
    // The filled rows of the 100 % bitmap scaled with Lanczos 3 to `width` and the height in
    // proportion (owned by the caller), and how many rows were filled; null when there is
    // nothing to scale.
    CqvBitmapBase* getScaledValidBitmap100(int width, int& filledRows) const;
    // The navigator's high-resolution picture of the frame's 100 % area: the scanned rows of the
    // 100 % bitmap at the width of `size` (owned by the caller), and in `rows` how many of its
    // rows that is; null before the first strip.
    CqvBitmapBase* renderHighResolutionThumbnail(const QSize& size, int& rows) const;
    // The densitometer at `position` (inches): the mean of the (2 radius - 1)-pixel square
    // around it in the Deepstack bitmap when asked for and present, else in the 100 % bitmap,
    // pixels counted from the preview area's 100 % area. With `result` the same square of the
    // full-area result, when it covers it. False without a bitmap, preview area or resolution,
    // or when the square leaves the bitmap.
    bool getMeanPixels100(int radius, bool fromDeepstack, const CqvPointD& position,
        CqvPixelT<unsigned short, 4, 65535>& scanned, CqvPixelT<unsigned short, 4, 65535>* result) const;
    CqvBitmapBase* cloneBitmapIR() const;
    // Unless the keep-bitmaps flag is set: deletes the 100 %, Deepstack and infrared bitmaps,
    // each under its own write lock, and clears their valid rectangles.
    void dropScanBitmaps();
    void dropBitmapsIfResolutionChanged();
    bool getKeepBitmaps() const { return mKeepBitmaps; }
    void setKeepBitmaps(bool on) { mKeepBitmaps = on; }

    // The input blocks of a run over `rect` of preview pixels with `border`, from the frame's
    // full-resolution bitmaps while the preview shows the exact preview, else from the
    // preview's bitmaps. Both are null when there is nothing to copy; owned by the caller.
    void prepareBlocksForRun(const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    void prepareBitmapBlocksForRun(const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    // The blocks of the work rectangle (inches) from the Deepstack bitmap when the frame uses
    // it, else from the complete 100 % bitmap, with the infrared block once a strip of it came.
    void prepareFull100BitmapBlocksForRun(
        const CqvRectD& workRect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    bool isMainBlockFromDeepstack() const { return mMainBlockFromDeepstack; }
    bool isIRBlockPresent() const { return mIRBlockPresent; }

    // The exact preview's whole-frame result.
    // The last whole-frame result of the exact preview, under its own lock.
    // With `serial`, also the result's name (getFullAreaResultSerial) under the same lock.
    CqvBitmapBase* cloneFullAreaResult(quint64* serial = nullptr) const;
    // The same without a copy where it can be: a bitmap on the result's own rows, which a
    // stroke then no longer writes into (getBitmap100 gives the frame rows of its own first).
    CqvBitmapBase* shareFullAreaResult(quint64* serial = nullptr) const;
    bool hasFullAreaResult() const;
    // Deletes the result unless it was taken.
    void dropFullAreaResult();
    // A clone of `result` becomes the full-area result unless the stored one comes from a
    // later run (run times of 0 are unknown and always replace); whether it was taken.
    bool keepFullAreaResult(const CqvBitmapBase& result);
    // The same for a result made for this hand-over alone: kept as it is, without a clone. It
    // may draw on the rows of the control's output, so a stroke takes rows of its own first.
    bool keepFullAreaResult(std::unique_ptr<CqvBitmapBase> result);
    // The stored result itself, not a copy; the frame deletes it no more until it is returned
    // (or replaced, which leaves it to its taker).
    CqvBitmapBase* takeFullAreaResult();
    // Ends a take: a bitmap that is no longer the stored result is deleted.
    void returnFullAreaResult(CqvBitmapBase* bitmap);
    // Owned by the caller; null without a result or outside it.
    CqvBitmapBase* copyFullAreaResultBlock(const CqvRect& rect) const;
    QPair<double, double> getFullAreaResultResolution() const;
    // Names the full-area result as it is now, unique among all frames' results: a new one
    // kept, strokes written into it or its drop give another number; 0 while there is none.
    quint64 getFullAreaResultSerial() const;

    // The clone tool's strokes in the 100 % preview (main thread).
    // The strokes are painted into a work bitmap and shown through the processed 100 % bitmap
    // (the full-area result), which the 100 % preview displays: the raw 100 % bitmap holds the
    // scan before any filter and the pixels of the scanned region, not those of the frame.
    //
    // The work bitmap: a copy of the clone tool's bitmap in the control when that has the
    // processed bitmap's size and pixel type (its pixels lack the filters after the clone
    // tool), else a copy of the processed bitmap; the frame keeps it for the following strokes
    // until the processed bitmap is replaced or dropped. Null without a processed bitmap.
    CqvBitmapBase* getCloneWorkBitmap();
    // The processed 100 % bitmap for a change in place: on rows the frame alone holds (where
    // its rows were shared, a copy takes its place first; null when none can be had).
    CqvLockedBitmapWrite getBitmap100();
    // After strokes were written into the processed bitmap: it counts as newer than every run
    // started before them, so that such a run's result, which lacks them, no longer replaces it.
    void updateAfterClone();
    // Hands the changed block of the work bitmap over to the clone tool's bitmap in the
    // control when the work bitmap was made from it: the next run skips the strokes painted
    // already (the filter is marked applied) and passes that bitmap on to the filters after it.
    void keepCloneWorkBitmap(const CqvRect& changed);

private:
    // Drops one scan bitmap: deleted and its valid rectangle cleared, or with the keep-bitmaps
    // flag only forgotten (another owner holds it) and the rectangle left as it is.
    void dropScanBitmap(SqvLockedBitmap& slot);
    void reallocateScanBitmap(SqvLockedBitmap& slot, int pixelTypeId, EqvColorMode mode, const CqvSizeT<int>& size,
        const QPair<double, double>& resolution, const QPair<double, double>& origin, bool infrared);
    bool storeFullAreaResult(std::unique_ptr<CqvBitmapBase> result, bool rowsShared);
    void setScanBitmapBlock(SqvLockedBitmap& slot, CqvBitmapBaseSPtr block, const CqvRect& target);
    static CqvBitmapBase* copyScanBitmapBlock(
        const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size);
    static CqvBitmapBase* copyScanBitmapBlockLocked(
        const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size);

    CqvScanFrame& mFrame;
    SqvLockedBitmap mBitmap100;
    SqvLockedBitmap mBitmapIR;
    SqvLockedBitmap mBitmapDeepstack;
    SqvLockedBitmap mFullAreaResult;
    // Set while a taker holds the full-area result: the frame does not delete it meanwhile.
    bool mFullAreaKeep = false;
    // Under the full-area lock.
    quint64 mFullAreaSerial = 0;
    // The clone strokes' work bitmap and whether it is a copy of the control's clone bitmap.
    std::unique_ptr<CqvBitmapBase> mCloneWorkBitmap;
    bool mCloneWorkFromControl = false;
    // Set when another owner holds the scan bitmaps: dropping them only forgets them.
    bool mKeepBitmaps = false;
    // Where the last run's blocks came from; written by the work thread before it hands the
    // blocks over.
    bool mMainBlockFromDeepstack = false;
    bool mIRBlockPresent = false;
    // The full-area result may draw on rows another bitmap holds too (the control's output, the
    // preview cache's copy): under the full-area lock.
    mutable bool mFullAreaRowsShared = false;
};
