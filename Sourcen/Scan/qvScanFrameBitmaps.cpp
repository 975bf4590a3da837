/*
 * Holds the pixel data of a scan frame: three scan slots (100 %, infrared and Deepstack) and the
 * processed full-area result, each slot with its own read/write lock. Scan strips enter through
 * the reallocate and set-block methods, and a run fetches its input through prepareBlocksForRun,
 * which picks either these bitmaps or the preview area's. Finished runs hand their picture to
 * keepFullAreaResult, which refuses one not newer than the stored one. The clone tool paints on
 * that result and on a private work bitmap that storing or dropping a result discards. Bitmaps
 * handed out are copies or row shares, except where a method lends the stored pointer.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Image/qvBitmapShare.h"
#include "Image/qvPixelT.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvScanFrameBitmaps.h"
#include "Scan/qvScanFramePreviewArea.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr const char* kOutOfBounds = "CqvScanFrame::copyBitmap100BlockWithoutLock Error: Rect is out of bounds";

// The scanner whose infrared pass reports a halved vertical resolution at 4800 dpi.
constexpr int kHalfIRScanner = 0x00460FAB;

// (position - origin) x resolution rounded half away from zero into `pixel`; false for NaN,
// infinity or a value beyond int, so that a block request from a broken position fails
// instead of wrapping round to some place inside the bitmap.
bool inchesToPixel(double position, double origin, double resolution, qint64& pixel)
{
    // std::round goes half away from zero, and the range test runs on the double because
    // converting an out-of-range double to an integer is undefined. Position 1.5 with origin 1.0
    // at 300 dpi gives 150.
    const double value = std::round((position - origin) * resolution);
    if (!std::isfinite(value) || value < double(std::numeric_limits<int>::min())
        || value > double(std::numeric_limits<int>::max()))
        return false;
    pixel = qint64(value);
    return true;
}

// Sums of two ints are formed in 64 bits and tested here before they are narrowed for a CqvRect.
bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The next name of a full-area result: counted across all frames, so that a frame made
// where a deleted one was never reuses the deleted one's names.
quint64 nextFullAreaSerial()
{
    // The first serial is 1, which leaves 0 free to mean "no result" in the getters. The counter
    // is atomic because frames hold different locks while they draw from it.
    static std::atomic<quint64> counter {0};
    return ++counter;
}

// Normalised so that left <= right and top <= bottom even for a negative dimension: a width of -5
// gives left -5 and right 0. Bounds tests and whole-bitmap comparisons rely on this form.
CqvRect wholeRect(const CqvBitmapBase* bitmap)
{
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    return CqvRect(std::min(0, w), std::min(0, h), std::max(0, w), std::max(0, h));
}
} // namespace

// The slots are copied one after the other, each under its own locks, so the three copies are not
// one common snapshot. The full-area result and the clone work bitmap are not copied.
void CqvScanFrameBitmaps::cloneScanBitmapsFrom(const CqvScanFrameBitmaps& other)
{
    mBitmap100.cloneFrom(other.mBitmap100);
    mBitmapIR.cloneFrom(other.mBitmapIR);
    mBitmapDeepstack.cloneFrom(other.mBitmapDeepstack);
}

void CqvScanFrameBitmaps::reset()
{
    // Kept bitmaps belong to another owner: the reset only forgets them. Either way no valid
    // rectangle survives it.
    for (SqvLockedBitmap* slot : {&mBitmap100, &mBitmapIR, &mBitmapDeepstack}) {
        dropScanBitmap(*slot);
        // The drop above locks the slot itself and has released it by now. It leaves the rectangle
        // of a kept bitmap alone, so the rectangle is cleared here for both cases.
        QWriteLocker locker(&slot->lock);
        slot->valid = CqvRect();
    }
    // Cleared after the loop, because the drops read it to decide between deleting and forgetting.
    // Clearing it earlier would delete bitmaps that belong to another owner.
    mKeepBitmaps = false;
    dropFullAreaResult();
    mFullAreaKeep = false;
}

// Empties a slot under its write lock. With mKeepBitmaps set the pointer is forgotten, not
// deleted, and the valid rectangle stays. Callers must not hold the slot's lock, since it is taken
// here.
void CqvScanFrameBitmaps::dropScanBitmap(SqvLockedBitmap& slot)
{
    QWriteLocker locker(&slot.lock);
    if (mKeepBitmaps) {
        slot.bitmap = nullptr;
        return;
    }
    delete slot.bitmap;
    slot.bitmap = nullptr;
    slot.valid = CqvRect();
}

// Cuts `rect`, in bitmap pixels, out of a bitmap whose lock the caller already holds. A rectangle
// that sticks out on any side is refused, not clipped. The caller owns the returned block.
CqvBitmapBase* CqvScanFrameBitmaps::copyBitmap100BlockWithoutLock(
    const CqvBitmapBase* bitmap, const CqvRect& valid, const CqvRect& rect)
{
    if (!bitmap) return nullptr;
    const CqvRect bounds = wholeRect(bitmap);
    if (rect.left < bounds.left || rect.right > bounds.right || rect.top < bounds.top || rect.bottom > bounds.bottom) {
        qvDebug(kOutOfBounds);
        return nullptr;
    }
    CqvBitmapBase* block = bitmap->getBlock(rect, 0);
    if (!block) return nullptr;
    // Rows past the last delivered strip hold no scan data yet; a strip's valid bottom never
    // passes the bitmap's height.
    const int validBottom = std::min(valid.bottom, bitmap->getHeight());
    // Marks how many rows of the block hold scan data. With valid.bottom 500, a block from row 400
    // to 700 gets 100 legal rows; one starting at row 600 would give -100 and gets 0.
    const int rows = std::min(rect.bottom, validBottom) - rect.top;
    block->setLegalRectBottom(rows > 0 ? rows : 0);
    return block;
}

CqvBitmapBase* CqvScanFrameBitmaps::copyScanBitmapBlock(
    const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size)
{
    QReadLocker locker(&slot.lock);
    return copyScanBitmapBlockLocked(slot, position, size);
}

// Turns a position in inches and a size in pixels into a pixel rectangle. The caller must hold the
// slot's lock, so that bitmap, origin, resolution and valid rectangle belong together. This
// variant exists beside the locking one for copyFrameAreaBlock, which already holds two locks.
CqvBitmapBase* CqvScanFrameBitmaps::copyScanBitmapBlockLocked(
    const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size)
{
    if (!slot.bitmap) return nullptr;
    const QPair<double, double> origin = slot.bitmap->getOrigin();
    qint64 x = 0, y = 0;
    if (!inchesToPixel(position.x, origin.first, slot.bitmap->getResolutionX(), x)
        || !inchesToPixel(position.y, origin.second, slot.bitmap->getResolutionY(), y)) {
        qvDebug(kOutOfBounds);
        return nullptr;
    }
    // A negative size extends to the left or upwards: x 100 with width -40 gives right 60, which
    // the swap turns into 60 to 100. The sums are 64-bit, so they cannot wrap before the range
    // check.
    qint64 right = x + size.width, bottom = y + size.height;
    if (right < x) std::swap(right, x);
    if (bottom < y) std::swap(bottom, y);
    if (!fitsInt(x) || !fitsInt(y) || !fitsInt(right) || !fitsInt(bottom)) {
        qvDebug(kOutOfBounds);
        return nullptr;
    }
    return copyBitmap100BlockWithoutLock(slot.bitmap, slot.valid, CqvRect(int(x), int(y), int(right), int(bottom)));
}

// Copies the bounding box of the frame's outline and returns the outline in `outline`, relative to
// the block's top left corner. When null is returned, `outline` is untouched. The Deepstack bitmap
// is the source only if the frame is in that mode and has such a bitmap; otherwise it is the 100 %
// one.
CqvBitmapBase* CqvScanFrameBitmaps::copyFrameAreaBlock(CqvPolygonD& outline) const
{
    // Both locks together, so that the block and the choice of its source stay one state.
    QReadLocker lock100(&mBitmap100.lock);
    QReadLocker lockDeepstack(&mBitmapDeepstack.lock);
    const SqvLockedBitmap& source = mFrame.isDeepstack() && mBitmapDeepstack.bitmap ? mBitmapDeepstack : mBitmap100;
    if (!source.bitmap) return nullptr;
    const CqvRectD bounds = mFrame.getAreaInches().boundingRect();
    const double resolutionX = source.bitmap->getResolutionX();
    const double width = bounds.width() * resolutionX;
    const double height = bounds.height() * source.bitmap->getResolutionY();
    // Written as negated comparisons so that NaN fails as well. What passes fits an int, and the
    // conversion below cuts off the fraction: 300.7 pixels become 300.
    if (!(width >= 1.0) || !(height >= 1.0) || width > double(std::numeric_limits<int>::max())
        || height > double(std::numeric_limits<int>::max()))
        return nullptr;
    CqvBitmapBase* block = copyScanBitmapBlockLocked(
        source, CqvPointD(bounds.left, bounds.top), CqvSizeT<int>(int(width), int(height)));
    if (!block) return block;
    // The frame's outline in block pixels.
    outline = CqvPolygonD();
    const CqvPolygonD corners = mFrame.getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points())
        outline.append(CqvPointD((corner.x - bounds.left) * resolutionX, (corner.y - bounds.top) * resolutionX));
    return block;
}

CqvBitmapBase* CqvScanFrameBitmaps::copyBitmap100Block(const CqvPointD& position, const CqvSizeT<int>& size) const
{
    return copyScanBitmapBlock(mBitmap100, position, size);
}

CqvBitmapBase* CqvScanFrameBitmaps::copyBitmapIRBlock(const CqvPointD& position, const CqvSizeT<int>& size) const
{
    return copyScanBitmapBlock(mBitmapIR, position, size);
}

CqvBitmapBase* CqvScanFrameBitmaps::copyBitmapDeepstackBlock(const CqvPointD& position, const CqvSizeT<int>& size) const
{
    return copyScanBitmapBlock(mBitmapDeepstack, position, size);
}

// Replaces a slot's bitmap with a new one of the given size, ready to receive strips. If the
// bitmap cannot be made or a dimension is below 1, the slot stays without a bitmap, which later
// strips and block requests take as "nothing there". The old bitmap is gone in that case too.
void CqvScanFrameBitmaps::reallocateScanBitmap(SqvLockedBitmap& slot, int pixelTypeId, EqvColorMode mode,
    const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin,
    bool infrared)
{
    // The drop and the new bitmap happen under one write lock, so that no reader sees the gap.
    QWriteLocker locker(&slot.lock);
    if (mKeepBitmaps) {
        slot.bitmap = nullptr;
    } else {
        delete slot.bitmap;
        slot.bitmap = nullptr;
        slot.valid = CqvRect();
    }
    CqvBitmapBase* bitmap = createBitmapByPixelType(pixelTypeId, mode, size, 0);
    // createBitmapByPixelType may return an object that is not legal, so it has to be deleted
    // here; deleting null does nothing.
    if (!bitmap || !bitmap->isLegal() || size.width < 1 || size.height < 1) {
        if (!infrared) qvDebug("CqvScanFrame::reallocateBitmap100() free bitmap100 (2)");
        delete bitmap;
        if (!mKeepBitmaps) slot.valid = CqvRect();
        return;
    }
    bitmap->setResolution(resolution);
    bitmap->setOrigin(origin);
    // An infrared bitmap starts filled with 1.0 and with a gamma of 1.0, so rows not yet delivered
    // hold a defined value. The others take the default input gamma from the filter options until
    // a strip brings its own.
    if (infrared) {
        bitmap->fill(1.0f);
        bitmap->setGamma(1.0f);
    } else {
        bitmap->setGamma(float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
    }
    slot.bitmap = bitmap;
    // No row is filled yet: the bitmap counts as incomplete until its last strip arrived.
    slot.valid.right = size.width;
}

void CqvScanFrameBitmaps::reallocateBitmap100(
    const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin)
{
    reallocateScanBitmap(mBitmap100, qvPixelTypeIdRGB16, EqvColorMode(3), size, resolution, origin, false);
}

void CqvScanFrameBitmaps::reallocateBitmapIR(
    const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin)
{
    reallocateScanBitmap(mBitmapIR, qvPixelTypeIdGray16, EqvColorMode(1), size, resolution, origin, true);
}

// Writes one strip and moves the filled height on. valid.bottom is set to the strip's bottom, not
// raised to it, so strips have to come from the top down: after a strip for rows 200 to 400 the
// bitmap counts as filled up to row 400. Without a bitmap in the slot the strip is dropped.
void CqvScanFrameBitmaps::setScanBitmapBlock(SqvLockedBitmap& slot, CqvBitmapBaseSPtr block, const CqvRect& target)
{
    {
        QWriteLocker locker(&slot.lock);
        if (slot.bitmap && block) {
            // A block of the whole bitmap (a 100 % prescan's region in one strip, made for this
            // hand-over) gives its rows instead of a copy of them.
            const bool whole = target == wholeRect(slot.bitmap) && NqvBitmapShare::takeRows(*slot.bitmap, *block);
            if (!whole) slot.bitmap->setBlock(CqvPointT<int>(target.left, target.top), block.data());
            slot.bitmap->setGamma(block->getGamma());
            slot.valid.bottom = std::min(target.bottom, slot.bitmap->getHeight());
        }
    }
    // Released after the lock's scope has ended, so that freeing the strip, if this was the last
    // reference, does not keep readers waiting.
    block.reset();
}

void CqvScanFrameBitmaps::setBitmapBlock100(CqvBitmapBaseSPtr block, const CqvRect& target)
{
    setScanBitmapBlock(mBitmap100, std::move(block), target);
}

void CqvScanFrameBitmaps::setBitmapBlockIR(CqvBitmapBaseSPtr block, const CqvRect& target)
{
    setScanBitmapBlock(mBitmapIR, std::move(block), target);
}

// Takes ownership of `bitmap`, which counts as completely filled at once. Null leaves the slot
// empty with an empty valid rectangle. The old bitmap goes through dropScanBitmap, which honours
// mKeepBitmaps and takes the lock itself, so it runs before the lock here.
void CqvScanFrameBitmaps::takeBitmapDeepstack(CqvBitmapBase* bitmap)
{
    dropScanBitmap(mBitmapDeepstack);
    QWriteLocker locker(&mBitmapDeepstack.lock);
    mBitmapDeepstack.bitmap = bitmap;
    mBitmapDeepstack.valid = bitmap ? wholeRect(bitmap) : CqvRect();
}

// Takes ownership of the infrared bitmap and first brings its resolution into line with the 100 %
// bitmap's. The changes are made before the bitmap enters its slot, while no reader of the slot
// can see it.
void CqvScanFrameBitmaps::takeBitmapIR(CqvBitmapBase* bitmap)
{
    dropScanBitmap(mBitmapIR);
    if (bitmap) {
        // The 100 % bitmap is replaced only on this (the main) thread, so its resolution is read
        // without its lock.
        const CqvBitmapBase* full = mBitmap100.bitmap;
        const double nx = bitmap->getResolutionX(), ny = bitmap->getResolutionY();
        // Unequal axes are corrected when the 100 % bitmap has equal ones and shares one axis
        // value: infrared 2400 x 1200 beside 2400 x 2400 becomes 2400 x 2400. If neither axis
        // matches, only the named scanner at 4800 x 4800 is corrected.
        if (full && nx != ny) {
            const double mx = full->getResolutionX(), my = full->getResolutionY();
            if (mx == my && (mx == nx || my == ny))
                bitmap->setResolution(qMakePair(mx, my));
            else if (CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID() == kHalfIRScanner
                && mx == 4800.0 && my == 4800.0)
                bitmap->setResolution(qMakePair(4800.0, 4800.0));
        }
        // In image file mode, equal pixel dimensions are enough to adopt the 100 % bitmap's
        // resolution, even if the infrared axes were equal. Blocks cut from both by inches then
        // cover the same pixels.
        if (NqvSystem::isImageFileMode() && full && full->getWidth() == bitmap->getWidth()
            && full->getHeight() == bitmap->getHeight()
            && (full->getResolutionX() != bitmap->getResolutionX()
                || full->getResolutionY() != bitmap->getResolutionY()))
            bitmap->setResolution(qMakePair(full->getResolutionX(), full->getResolutionY()));
    }
    QWriteLocker locker(&mBitmapIR.lock);
    mBitmapIR.bitmap = bitmap;
    mBitmapIR.valid = bitmap ? wholeRect(bitmap) : CqvRect();
}

// Converts the filled part into inches through the physical size per pixel. With origin 1.0, 1000
// pixels over 2.0 inches and valid.right 500, the right edge is 1.0 + 500 * 2.0 / 1000 = 2.0. A
// zero dimension returns early because it is a divisor.
CqvRectD CqvScanFrameBitmaps::getBitmapIRValidAreaInches() const
{
    QReadLocker locker(&mBitmapIR.lock);
    const CqvBitmapBase* ir = mBitmapIR.bitmap;
    if (!ir || ir->getWidth() == 0 || ir->getHeight() == 0) return CqvRectD();
    const QPair<double, double> origin = ir->getOrigin();
    const QPair<double, double> physical = ir->getPhysicalSize();
    CqvRectD rect(origin.first, origin.second,
        origin.first + mBitmapIR.valid.right * physical.first / ir->getWidth(),
        origin.second + mBitmapIR.valid.bottom * physical.second / ir->getHeight());
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    return rect;
}

namespace {
CqvRect validOf(const SqvLockedBitmap& slot)
{
    QReadLocker locker(&slot.lock);
    return slot.valid;
}

// 0 x 0 means that the slot has no bitmap; getMeanPixels100 tests for that value before it
// computes with it.
QPair<double, double> resolutionOf(const SqvLockedBitmap& slot)
{
    QReadLocker locker(&slot.lock);
    return slot.bitmap ? qMakePair(slot.bitmap->getResolutionX(), slot.bitmap->getResolutionY())
                       : qMakePair(0.0, 0.0);
}

// The clone is made under the read lock, so no strip can change the rows halfway. The caller owns
// it.
CqvBitmapBase* cloneOf(const SqvLockedBitmap& slot)
{
    QReadLocker locker(&slot.lock);
    return slot.bitmap ? slot.bitmap->clone() : nullptr;
}
} // namespace

CqvRect CqvScanFrameBitmaps::getBitmap100ValidRect() const { return validOf(mBitmap100); }
CqvRect CqvScanFrameBitmaps::getBitmapIRValidRect() const { return validOf(mBitmapIR); }
CqvRect CqvScanFrameBitmaps::getBitmapDeepstackValidRect() const { return validOf(mBitmapDeepstack); }
QPair<double, double> CqvScanFrameBitmaps::getBitmap100Resolution() const { return resolutionOf(mBitmap100); }
QPair<double, double> CqvScanFrameBitmaps::getBitmapDeepstackResolution() const { return resolutionOf(mBitmapDeepstack); }
CqvBitmapBase* CqvScanFrameBitmaps::cloneBitmap100() const { return cloneOf(mBitmap100); }
CqvBitmapBase* CqvScanFrameBitmaps::cloneBitmapIR() const { return cloneOf(mBitmapIR); }

QPair<double, double> CqvScanFrameBitmaps::getBitmap100Origin() const
{
    QReadLocker locker(&mBitmap100.lock);
    return mBitmap100.bitmap ? mBitmap100.bitmap->getOrigin() : qMakePair(0.0, 0.0);
}

double CqvScanFrameBitmaps::getBitmap100Gamma() const
{
    QReadLocker locker(&mBitmap100.lock);
    return mBitmap100.bitmap ? mBitmap100.bitmap->getGamma() : 1.0;
}

namespace {
// The work rectangle moved by minus `origin`, in the pixels of `bitmap`: truncated toward zero
// and normalised.
CqvRect workPixels(const CqvRectD& work, const QPair<double, double>& origin, const CqvBitmapBase& bitmap)
{
    const double rx = bitmap.getResolutionX(), ry = bitmap.getResolutionY();
    const double l = (work.left - origin.first) * rx, r = (work.right - origin.first) * rx;
    const double t = (work.top - origin.second) * ry, b = (work.bottom - origin.second) * ry;
    // Converting NaN or an out-of-range double to int is undefined, so non-finite values become 0
    // and others are held within the int range first. Truncation takes 150.9 to 150 and -0.9 to 0.
    const auto toInt = [](double v) {
        if (!std::isfinite(v)) return 0;
        return int(std::max(double(std::numeric_limits<int>::min()), std::min(double(std::numeric_limits<int>::max()), std::trunc(v))));
    };
    CqvRect rect(toInt(std::min(l, r)), toInt(std::min(t, b)), toInt(std::max(l, r)), toInt(std::max(t, b)));
    return rect;
}
} // namespace

// Cuts the run's input out of the frame's own bitmaps. Each source is cut with its own resolution
// but from a common origin, so the blocks cover the same area even at different resolutions. The
// caller owns both blocks and must expect null for either.
void CqvScanFrameBitmaps::prepareFull100BitmapBlocksForRun(
    const CqvRectD& workRect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border)
{
    mainBlock = irBlock = nullptr;
    // Every source is measured from the 100 % bitmap's origin; a frame with a Deepstack bitmap
    // but no 100 % bitmap measures from the Deepstack bitmap's own.
    QPair<double, double> origin;
    bool haveOrigin = false;
    {
        QReadLocker locker(&mBitmap100.lock);
        if (mBitmap100.bitmap) {
            origin = mBitmap100.bitmap->getOrigin();
            haveOrigin = true;
        }
    }
    if (mFrame.isDeepstack()) {
        QReadLocker locker(&mBitmapDeepstack.lock);
        if (const CqvBitmapBase* deepstack = mBitmapDeepstack.bitmap) {
            if (!haveOrigin) {
                origin = deepstack->getOrigin();
                haveOrigin = true;
            }
            mainBlock = deepstack->getBlock(workPixels(workRect, origin, *deepstack), border);
        }
    }
    // Records which source delivered the main block. A Deepstack bitmap whose block could not be
    // copied counts as not used, and the 100 % bitmap is tried next.
    mMainBlockFromDeepstack = mainBlock != nullptr;
    if (!mainBlock) {
        QReadLocker locker(&mBitmap100.lock);
        const CqvBitmapBase* full = mBitmap100.bitmap;
        // The 100 % bitmap serves a run only once its last strip has arrived: with 4000 rows, a
        // valid.bottom of 3999 is still refused.
        if (full && mBitmap100.valid.bottom == full->getHeight())
            mainBlock = full->getBlock(workPixels(workRect, origin, *full), border);
        if (!mainBlock)
            qvDebug(QStringLiteral("CqvScanFrame::prepareFull100BitmapBlocksForRun %1: Error: Could not copy block "
                                   "from preview 100 bitmap!")
                        .arg(mFrame.getName()));
    }
    {
        QReadLocker locker(&mBitmapIR.lock);
        const CqvBitmapBase* ir = mBitmapIR.bitmap;
        // Infrared data is of use only together with a main block, and at least one of its rows
        // must have been delivered. It need not be complete.
        if (mainBlock && ir && mBitmapIR.valid.bottom > 0) irBlock = ir->getBlock(workPixels(workRect, origin, *ir), border);
    }
    mIRBlockPresent = irBlock != nullptr;
}

// Scales the delivered rows to `width`, keeping the proportions. `filledRows` returns source rows,
// not rows of the result, and may be above 0 even when null is returned, for instance for a width
// of 0.
CqvBitmapBase* CqvScanFrameBitmaps::getScaledValidBitmap100(int width, int& filledRows) const
{
    filledRows = 0;
    QReadLocker locker(&mBitmap100.lock);
    const CqvBitmapBase* bitmap = mBitmap100.bitmap;
    if (!bitmap) return nullptr;
    filledRows = std::clamp(mBitmap100.valid.bottom, 0, bitmap->getHeight());
    if (filledRows == 0 || width <= 0 || bitmap->getWidth() <= 0) return nullptr;
    // With a 6000 pixel wide bitmap, 1000 filled rows and width 300 this gives 50 rows. Nine
    // filled rows give 0.45, rounded to 0, which the call below raises to one row.
    const double height = std::round(double(filledRows) * double(width) / double(bitmap->getWidth()));
    if (!(height <= double(std::numeric_limits<int>::max()))) return nullptr;
    // Scaled straight from the filled rows under the read lock, which keeps the strips out
    // meanwhile: a copy of them would be a whole 1:1 picture made only to be thrown away.
    return scaleBlockWithKernel(bitmap, CqvRect(0, 0, bitmap->getWidth(), filledRows),
        CqvSizeT<int>(width, std::max(1, int(height))), false, false, EqvInterpolation_Lanczos3);
}

// Only the width of `size` counts; the height follows from the rows delivered so far. `rows` tells
// the caller how many thumbnail rows are new, counted from the top, and is 0 when there is no
// picture.
CqvBitmapBase* CqvScanFrameBitmaps::renderHighResolutionThumbnail(const QSize& size, int& rows) const
{
    rows = 0;
    int filled = 0;
    // Only what the scan has delivered: the rows below keep the picture they had.
    CqvBitmapBase* thumbnail = getScaledValidBitmap100(size.width(), filled);
    if (thumbnail) rows = thumbnail->getHeight();
    return thumbnail;
}

// The serial is read under the same lock as the bitmap, so the number always names the picture
// returned with it. It is 0 when there is none.
CqvBitmapBase* CqvScanFrameBitmaps::cloneFullAreaResult(quint64* serial) const
{
    QReadLocker locker(&mFullAreaResult.lock);
    if (serial) *serial = mFullAreaResult.bitmap ? mFullAreaSerial : 0;
    return mFullAreaResult.bitmap ? mFullAreaResult.bitmap->clone() : nullptr;
}

// Hands out a bitmap that shares its rows with the stored result, or a full clone where sharing
// fails. It takes the write lock although the method is const, because it sets
// mFullAreaRowsShared. That flag makes getBitmap100 copy the rows before the next stroke, so the
// receiver's picture does not change.
CqvBitmapBase* CqvScanFrameBitmaps::shareFullAreaResult(quint64* serial) const
{
    QWriteLocker locker(&mFullAreaResult.lock);
    if (serial) *serial = mFullAreaResult.bitmap ? mFullAreaSerial : 0;
    if (!mFullAreaResult.bitmap) return nullptr;
    if (CqvBitmapBase* shared = NqvBitmapShare::shareRows(mFullAreaResult.bitmap)) {
        mFullAreaRowsShared = true;
        return shared;
    }
    return mFullAreaResult.bitmap->clone();
}

bool CqvScanFrameBitmaps::hasFullAreaResult() const
{
    return mFullAreaResult.exists();
}

// A result lent out by takeFullAreaResult is not deleted here; its taker still uses it, and
// returnFullAreaResult deletes it later. The clone work bitmap goes too, so pointers from
// getCloneWorkBitmap end here.
void CqvScanFrameBitmaps::dropFullAreaResult()
{
    QWriteLocker locker(&mFullAreaResult.lock);
    if (!mFullAreaKeep) delete mFullAreaResult.bitmap;
    mFullAreaResult.bitmap = nullptr;
    mFullAreaSerial = 0;
    // The keep flag guards the taken bitmap only, which the frame no longer holds.
    mFullAreaKeep = false;
    mCloneWorkBitmap.reset();
}

namespace {
// A stored full-area result from a later run than `result` stays; run times of 0 are unknown
// and always replace.
bool storedIsLater(const CqvBitmapBase* stored, const CqvBitmapBase& result)
{
    // Equal times count as later, so the same run cannot replace its own result: stored 2000 stays
    // against 1500 and 2000, and gives way to 2001.
    return stored && stored->getModificationTime() != 0 && result.getModificationTime() != 0
        && stored->getModificationTime() >= result.getModificationTime();
}
} // namespace

// Keeps a copy of `result`. The first check saves a large clone that would be thrown away;
// storeFullAreaResult repeats it under the write lock, because another result may arrive while the
// clone is made.
bool CqvScanFrameBitmaps::keepFullAreaResult(const CqvBitmapBase& result)
{
    {
        QReadLocker locker(&mFullAreaResult.lock);
        if (storedIsLater(mFullAreaResult.bitmap, result)) return false;
    }
    std::unique_ptr<CqvBitmapBase> clone(result.clone());
    if (!clone) return false;
    // A clone starts without a run time; the next result is measured against this one's.
    clone->setModificationTime(result.getModificationTime());
    return storeFullAreaResult(std::move(clone), false);
}

// Takes the bitmap itself without copying. Its rows are treated as shared, since others may still
// hold them, so the first stroke makes a copy of its own.
bool CqvScanFrameBitmaps::keepFullAreaResult(std::unique_ptr<CqvBitmapBase> result)
{
    return storeFullAreaResult(std::move(result), true);
}

// Stores the result and gives it a new serial. On false the passed bitmap is deleted with its
// unique_ptr and the stored one remains with its serial and flags.
bool CqvScanFrameBitmaps::storeFullAreaResult(std::unique_ptr<CqvBitmapBase> result, bool rowsShared)
{
    if (!result) return false;
    QWriteLocker locker(&mFullAreaResult.lock);
    CqvBitmapBase*& stored = mFullAreaResult.bitmap;
    if (storedIsLater(stored, *result)) return false;
    if (!mFullAreaKeep) delete stored;
    stored = result.release();
    mFullAreaRowsShared = rowsShared;
    mFullAreaSerial = nextFullAreaSerial();
    // A taken result that is replaced is its taker's alone; the new one is the frame's again.
    mFullAreaKeep = false;
    // The new result may hold changes of other filters: the next stroke starts from it.
    mCloneWorkBitmap.reset();
    return true;
}

// Lends the stored bitmap itself. It stays in the slot, and the keep flag stops a replacement or
// drop from deleting it. The taker has to give it back through returnFullAreaResult. Null is
// returned, and no flag set, when there is no result.
CqvBitmapBase* CqvScanFrameBitmaps::takeFullAreaResult()
{
    QWriteLocker locker(&mFullAreaResult.lock);
    if (mFullAreaResult.bitmap) mFullAreaKeep = true;
    return mFullAreaResult.bitmap;
}

void CqvScanFrameBitmaps::returnFullAreaResult(CqvBitmapBase* bitmap)
{
    QWriteLocker locker(&mFullAreaResult.lock);
    mFullAreaKeep = false;
    // If the lent bitmap is still the stored one, it simply stays. If A was lent and B stored
    // meanwhile, A was left undeleted then and is deleted here.
    if (bitmap != mFullAreaResult.bitmap) delete bitmap;
}

quint64 CqvScanFrameBitmaps::getFullAreaResultSerial() const
{
    QReadLocker locker(&mFullAreaResult.lock);
    return mFullAreaResult.bitmap ? mFullAreaSerial : 0;
}

CqvBitmapBase* CqvScanFrameBitmaps::copyFullAreaResultBlock(const CqvRect& rect) const
{
    QReadLocker locker(&mFullAreaResult.lock);
    return mFullAreaResult.bitmap ? mFullAreaResult.bitmap->getBlock(rect, 0) : nullptr;
}

QPair<double, double> CqvScanFrameBitmaps::getFullAreaResultResolution() const
{
    QReadLocker locker(&mFullAreaResult.lock);
    const CqvBitmapBase* bitmap = mFullAreaResult.bitmap;
    return bitmap ? qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()) : qMakePair(0.0, 0.0);
}

// ---- the clone tool's strokes ----

namespace {
// A snapshot of size and pixel type, so that two bitmaps can be compared after the lock of the
// first has been released.
struct SqvBitmapGeometry
{
    int width = 0;
    int height = 0;
    int pixelType = -1;
};

SqvBitmapGeometry geometryOf(const CqvBitmapBase& bitmap)
{
    return {bitmap.getWidth(), bitmap.getHeight(), int(bitmap.getPixelTypeId())};
}

bool sameGeometry(const SqvBitmapGeometry& a, const SqvBitmapGeometry& b)
{
    return a.width == b.width && a.height == b.height && a.pixelType == b.pixelType;
}
} // namespace

// Returns the bitmap the strokes are painted on, made on first use and then reused. It prefers a
// copy of the control's clone tool bitmap if that matches the processed result in size and pixel
// type, and otherwise copies the result. This object keeps ownership; storing or dropping a
// full-area result ends the pointer's life.
CqvBitmapBase* CqvScanFrameBitmaps::getCloneWorkBitmap()
{
    if (mCloneWorkBitmap) return mCloneWorkBitmap.get();
    // Only the geometry is noted and the lock released, so that the result's lock and the
    // control's bitmap lock are not held together.
    SqvBitmapGeometry processedGeometry;
    {
        QReadLocker locker(&mFullAreaResult.lock);
        if (!mFullAreaResult.bitmap) return nullptr;
        processedGeometry = geometryOf(*mFullAreaResult.bitmap);
    }
    std::unique_ptr<CqvBitmapBase> work;
    if (CqvControl* control = mFrame.getControl()) {
        // The control's bitmap is read under its bitmap lock, which a run holds throughout.
        control->editBitmaps([&] {
            const CqvBitmapBase* stamps = mFrame.getCloneToolBitmap();
            if (stamps && sameGeometry(geometryOf(*stamps), processedGeometry)) work.reset(stamps->clone());
        });
    }
    const bool fromControl = work != nullptr;
    QReadLocker locker(&mFullAreaResult.lock);
    const CqvBitmapBase* processed = mFullAreaResult.bitmap;
    // Checked a second time, because the result may have been dropped while the control's bitmap
    // was being read.
    if (!processed) return nullptr;
    if (!work) work.reset(processed->clone());
    if (!work) return nullptr;
    // The strokes are placed by the position the preview shows, the processed bitmap's.
    work->setOrigin(processed->getOrigin());
    work->setResolution(qMakePair(processed->getResolutionX(), processed->getResolutionY()));
    // mCloneWorkFromControl is remembered along with the bitmap: keepCloneWorkBitmap may write
    // back only what came from the control.
    mCloneWorkBitmap = std::move(work);
    mCloneWorkFromControl = fromControl;
    return mCloneWorkBitmap.get();
}

// Gives write access to the processed full-area result, not to the 100 % scan in mBitmap100. The
// function passed along copies on write: rows still shared with others are cloned first, and the
// clone takes the stored bitmap's place with its run time. A bitmap lent to a taker is not deleted
// in that exchange; it becomes the taker's.
CqvLockedBitmapWrite CqvScanFrameBitmaps::getBitmap100()
{
    return CqvLockedBitmapWrite(mFullAreaResult, [this](CqvBitmapBase*& bitmap) -> CqvBitmapBase* {
        if (!bitmap || !mFullAreaRowsShared) return bitmap;
        // The others keep the rows as they were; the strokes go into the frame's own copy. Without
        // memory for it the result stays as it is and takes no stroke.
        CqvBitmapBase* own = bitmap->clone();
        if (!own) return nullptr;
        own->setModificationTime(bitmap->getModificationTime());
        if (!mFullAreaKeep) delete bitmap;
        mFullAreaKeep = false;
        bitmap = own;
        mFullAreaRowsShared = false;
        return bitmap;
    });
}

// To be called after strokes went into the result. The current time makes storedIsLater hold back
// results with an earlier run time, which would wipe out the strokes, and the new serial shows
// holders of the old number that the picture changed.
void CqvScanFrameBitmaps::updateAfterClone()
{
    QWriteLocker locker(&mFullAreaResult.lock);
    if (!mFullAreaResult.bitmap) return;
    mFullAreaResult.bitmap->setModificationTime(QDateTime::currentMSecsSinceEpoch());
    mFullAreaSerial = nextFullAreaSerial();
}

// Carries the changed rectangle of the work bitmap back into the control's clone tool bitmap.
// Nothing is written if the work bitmap was copied from the processed result, since processed
// pixels would then end up among the control's.
void CqvScanFrameBitmaps::keepCloneWorkBitmap(const CqvRect& changed)
{
    CqvControl* control = mFrame.getControl();
    if (!control || !mCloneWorkBitmap || !mCloneWorkFromControl || changed.width() <= 0 || changed.height() <= 0)
        return;
    const std::unique_ptr<CqvBitmapBase> block(mCloneWorkBitmap->getBlock(changed, 0));
    if (!block) return;
    // The size and pixel type are compared again under the control's lock, because its bitmap may
    // have been exchanged since the work copy was made.
    control->editBitmaps([&] {
        CqvBitmapBase* stamps = mFrame.getCloneToolBitmap();
        if (stamps && sameGeometry(geometryOf(*stamps), geometryOf(*mCloneWorkBitmap)))
            stamps->setBlock(CqvPointT<int>(changed.left, changed.top), block.get());
    });
}

// Takes ownership of `newBitmap` and deletes the old one regardless of any keep flag, so callers
// have to check that flag first, as dropScanBitmaps does.
void SqvLockedBitmap::replace(CqvBitmapBase* newBitmap, const CqvRect& newValid)
{
    QWriteLocker locker(&lock);
    delete bitmap;
    bitmap = newBitmap;
    valid = newValid;
}

bool SqvLockedBitmap::exists() const
{
    QReadLocker locker(&lock);
    return bitmap != nullptr;
}

// The source's read lock is released before replace() takes this slot's write lock. The two are
// never held together, so two slots copied from each other at the same time cannot block one
// another.
void SqvLockedBitmap::cloneFrom(const SqvLockedBitmap& source)
{
    CqvBitmapBase* copy = nullptr;
    CqvRect copyValid;
    {
        QReadLocker locker(&source.lock);
        copy = source.bitmap ? source.bitmap->clone() : nullptr;
        copyValid = source.valid;
    }
    replace(copy, copyValid);
}

void CqvScanFrameBitmaps::dropScanBitmaps()
{
    if (mKeepBitmaps) return;
    mBitmap100.replace(nullptr, CqvRect());
    mBitmapDeepstack.replace(nullptr, CqvRect());
    mBitmapIR.replace(nullptr, CqvRect());
}

void CqvScanFrameBitmaps::dropBitmapsIfResolutionChanged()
{
    if (!mFrame.isBitmap100AtScaledResolution()) dropScanBitmaps();
}

// The preview area's rectangle clipped to the 100 % bitmap plus one pixel all round. With origin
// 1.0, 100 dpi and width 300, the bitmap's range becomes 0.99 to 4.01 inches. Resolutions of 0 or
// less are refused because they are divisors.
CqvRectD CqvScanFrameBitmaps::getBitmap100AreaInches() const
{
    if (!mFrame.getPreviewArea()) return CqvRectD();
    QReadLocker locker(&mBitmap100.lock);
    const CqvBitmapBase* bitmap = mBitmap100.bitmap;
    if (!bitmap || bitmap->getResolutionX() <= 0.0 || bitmap->getResolutionY() <= 0.0) return CqvRectD();
    // One pixel more on every side, so that the drawn edge of the exact preview is covered.
    const double pixelX = 1.0 / bitmap->getResolutionX();
    const double pixelY = 1.0 / bitmap->getResolutionY();
    const QPair<double, double> origin = bitmap->getOrigin();
    const CqvRectD widened(origin.first - pixelX, origin.second - pixelY,
        origin.first + (bitmap->getWidth() + 1) * pixelX, origin.second + (bitmap->getHeight() + 1) * pixelY);
    return framePreviewLink().getAreaInches(mFrame.getPreviewArea()).clip(widened);
}

// Chooses the source of a run's input. While the exact preview is shown and its area is not empty,
// the blocks come from the frame's own bitmaps and cover the preview area's work rectangle; `rect`
// is not used then. Otherwise `rect` is cut from the preview area's bitmaps. Without a preview
// area both blocks are null.
void CqvScanFrameBitmaps::prepareBlocksForRun(
    const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border)
{
    mainBlock = irBlock = nullptr;
    if (!mFrame.getPreviewArea()) return;
    const CqvRectD exact = framePreviewLink().getPreview100Area(mFrame.getPreviewArea());
    if (exact.width() > 0.0 && exact.height() > 0.0 && framePreviewLink().isPreview100Shown(mFrame.getPreviewArea()))
        prepareFull100BitmapBlocksForRun(mFrame.previewArea().previewAreaWorkRectInches(), mainBlock, irBlock, border);
    else
        prepareBitmapBlocksForRun(rect, mainBlock, irBlock, border);
}

// Fetches the blocks from the preview area: Deepstack first if the frame is in that mode, then the
// normal input bitmap. Without a main block no infrared block is fetched. mMainBlockFromDeepstack
// and mIRBlockPresent record what was delivered, as in the 100 % variant.
void CqvScanFrameBitmaps::prepareBitmapBlocksForRun(
    const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border)
{
    mainBlock = irBlock = nullptr;
    if (!mFrame.getPreviewArea()) return;
    mMainBlockFromDeepstack = false;
    if (mFrame.isDeepstack() && framePreviewLink().hasInBitmapDeepstack(mFrame.getPreviewArea())) {
        mainBlock = framePreviewLink().getDeepstackBitmapBlock(mFrame.getPreviewArea(), rect, border);
        mMainBlockFromDeepstack = mainBlock != nullptr;
    }
    if (!mainBlock) {
        mainBlock = framePreviewLink().getInBitmapBlock(mFrame.getPreviewArea(), rect, border);
        if (!mainBlock) {
            qvDebug("CqvScanFrame::prepareBitmapBlocksForRun : Error: Could not copy block from preview area!");
            mIRBlockPresent = false;
            return;
        }
    }
    if (framePreviewLink().hasInBitmapIR(mFrame.getPreviewArea()))
        irBlock = framePreviewLink().getIRBitmapBlock(mFrame.getPreviewArea(), rect, border);
    mIRBlockPresent = irBlock != nullptr;
}

namespace {
// The square lies inside the bitmap's stored area, which the mean-pixel read needs.
bool readMeanInside(const CqvBitmapBase* bitmap, const CqvRect& square, CqvPixelT<unsigned short, 4, 65535>& pixel)
{
    // Right and bottom are exclusive: in a bitmap 100 pixels wide, 98 to 100 passes and 99 to 101
    // fails. Empty squares are refused too. On false, `pixel` is untouched.
    if (!bitmap || square.left < 0 || square.top < 0 || square.right > bitmap->getWidth()
        || square.bottom > bitmap->getHeight() || square.right <= square.left || square.bottom <= square.top)
        return false;
    bitmap->getMeanPixel(square, pixel);
    return true;
}
} // namespace

// Reads the mean colour of a square around `position` (inches) from the scan and, if `result` is
// given, from the processed result at the same pixels. The return value speaks for `scanned`
// alone; `*result` keeps its old content if the square does not lie inside the processed bitmap.
bool CqvScanFrameBitmaps::getMeanPixels100(int radius, bool fromDeepstack, const CqvPointD& position,
    CqvPixelT<unsigned short, 4, 65535>& scanned, CqvPixelT<unsigned short, 4, 65535>* result) const
{
    if (!mFrame.getPreviewArea()) return false;
    const QPair<double, double> resolution = fromDeepstack ? getBitmapDeepstackResolution() : getBitmap100Resolution();
    if (resolution.first == 0.0 || resolution.second == 0.0) return false;
    const CqvRectD area100 = framePreviewLink().getPreview100Area(mFrame.getPreviewArea());
    const double x = (position.x - area100.left) * resolution.first;
    const double y = (position.y - area100.top) * resolution.second;
    // Far outside every bitmap: no square to read.
    const double limit = double(std::numeric_limits<int>::max() / 2);
    // The negated comparisons also reject NaN. Keeping position and radius below half the int
    // range means that the sums for the square below cannot overflow.
    if (!(std::fabs(x) < limit) || !(std::fabs(y) < limit) || radius > limit || radius < -limit) return false;
    const int px = int(x);
    const int py = int(y);
    // The square is 2 * radius - 1 pixels wide and centred on the pixel: px 10 with radius 3
    // covers 8 to 12, right being 13. Radius 0 would put the edges in reverse order, 11 and 10;
    // min and max turn that into the single pixel 10.
    const CqvRect square(std::min(px - radius + 1, px + radius), std::min(py - radius + 1, py + radius),
        std::max(px - radius + 1, px + radius), std::max(py - radius + 1, py + radius));
    bool read = false;
    if (fromDeepstack) {
        QReadLocker locker(&mBitmapDeepstack.lock);
        if (mBitmapDeepstack.bitmap) read = readMeanInside(mBitmapDeepstack.bitmap, square, scanned);
    }
    // A Deepstack request falls back to the 100 % bitmap only if the Deepstack bitmap has gone
    // since its resolution was read. If it exists and the square merely lies outside it, the read
    // fails.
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

