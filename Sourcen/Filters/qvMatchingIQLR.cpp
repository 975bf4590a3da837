/*
 * Finds the shift between two bitmaps by correlating selected blocks on 16-bit grey planes.
 * Setting the margins sizes the sums and converts both bitmaps; after that, rating and matching
 * read only the planes. Blocks are rated first, the ratings go into the match, which fills the
 * sums and picks the shift, and the result is then fetched, being refused when it lies on the edge
 * of the search range. The block size belongs before the margins, since the planes are built only
 * for a window of at least one pixel.
 */
#include "Filters/qvMatchingIQLR.h"

#include "Filters/qvMatchedPixelTypes.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <cstring>

namespace {
// Rows `rows` of a bitmap into its plane: the first sample in grey, the integer mean of the
// first three in colour modes 3 and 7. Other colour modes leave the rows as they are (zero).
template<class P>
void convertRowsT(
    const CqvBitmapT<P>& bitmap, quint16* plane, qint64 planeWidth, qint64 columns, int first, int end)
{
    constexpr int n = P::channels;
    const EqvColorMode mode = bitmap.getColorMode();
    const bool grey = mode == EqvColorMode_Gray;
    if (!grey && mode != EqvColorMode_RGB && mode != EqvColorMode_RGBIR) return;
    // Colour needs three samples per pixel; with fewer, the mean below would read into
    // neighbouring pixels.
    if (!grey && n < 3) return;
    for (int y = first; y < end; ++y) {
        const auto row = bitmap.getLineRef(y);
        if (row.isNull()) continue;
        const typename P::SampleType* s = row.get()->data();
        quint16* out = plane + qint64(y) * planeWidth;
        if (grey) {
            for (qint64 x = 0; x < columns; ++x) out[x] = quint16(s[x * n]);
        } else {
            for (qint64 x = 0; x < columns; ++x) {
                const typename P::SampleType* p = s + x * n;
                // The sum is formed in unsigned because three 16-bit samples can reach 196605. The
                // division truncates: 10, 20 and 31 give 61 / 3 = 20.
                out[x] = quint16((unsigned(p[0]) + unsigned(p[1]) + unsigned(p[n > 1 ? 2 : 0])) / 3u);
            }
        }
    }
}
} // namespace

// The bitmaps are borrowed and read again whenever the planes are rebuilt, so they must outlive
// any call of setMargins that can do so.
CqvMatchingIQLR::CqvMatchingIQLR(const CqvBitmapBase* first, const CqvBitmapBase* second)
    : mFirst(first), mSecond(second)
{ }

CqvMatchingIQLR::~CqvMatchingIQLR() = default;

void CqvMatchingIQLR::clear()
{
    CqvMatchingBase::clear();
    mFirstPlane.reset();
    mSecondPlane.reset();
    // Forgetting the window size makes the next setMargins build the planes again; the bitmap
    // pointers stay.
    mCachedWindowHeight = mCachedWindowWidth = 0;
}

void CqvMatchingIQLR::setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right)
{
    // The base class must store the clamped margins first, as both the shift count and the window
    // size are computed from them.
    CqvMatchingBase::setMargins(top, bottom, left, right);
    resizeSums(size_t(getShiftCount()));
    preparePlanes();
}

void CqvMatchingIQLR::preparePlanes()
{
    const qint64 h = getWindowHeight(), w = getWindowWidth();
    // The window size alone decides whether the planes are kept. Pixels changed in the bitmaps
    // later are picked up only after clear() or with a different window size.
    if (h == mCachedWindowHeight && w == mCachedWindowWidth) return;
    mFirstPlane.reset();
    mSecondPlane.reset();
    mPlaneWidth = mPlaneHeight = mCommonHeight = mCommonWidth = 0;
    // Reset before allocating, so that a throw below leaves nothing marked as prepared and the
    // next call tries again.
    mCachedWindowHeight = mCachedWindowWidth = 0;
    if (h < 1 || w < 1 || !mFirst) return;
    const qint64 width = std::max(mFirst->getWidth(), 0), height = std::max(mFirst->getHeight(), 0);
    const quint64 count = quint64(width) * quint64(height);
    if (count > quint64(PTRDIFF_MAX) / sizeof(quint16)) throw std::bad_alloc();
    // Zeroed: rows of a type or colour mode the conversion does not read stay 0.
    mFirstPlane.reset(new quint16[count]());
    // The second plane takes the dimensions of the first, so one index addresses the same pixel
    // position in both.
    mSecondPlane.reset(new quint16[count]());
    mPlaneWidth = width;
    mPlaneHeight = height;
    // The common area limits which blocks are usable. Without a second bitmap it is 0 and every
    // block is refused.
    mCommonWidth = mSecond ? std::min<qint64>(width, mSecond->getWidth()) : 0;
    mCommonHeight = mSecond ? std::min<qint64>(height, mSecond->getHeight()) : 0;
    convertPlane(mFirst, true);
    convertPlane(mSecond, false);
    mCachedWindowHeight = h;
    mCachedWindowWidth = w;
}

void CqvMatchingIQLR::convertPlane(const CqvBitmapBase* bitmap, bool first)
{
    quint16* plane = first ? mFirstPlane.get() : mSecondPlane.get();
    if (!plane || !bitmap || !bitmap->isLegal()) return;
    // The second bitmap is read only where it overlaps the first, with the first's row length.
    const qint64 rows = std::min<qint64>(mPlaneHeight, bitmap->getHeight());
    const qint64 columns = std::min<qint64>(mPlaneWidth, bitmap->getWidth());
    withMatchedPixelType(bitmap, false, [&](const auto* typed) {
        mMaximumSample
            = sizeof(typename std::remove_pointer_t<decltype(typed)>::SampleType) == 1 ? 255 : 65535;
        // Each strip writes only its own rows of the plane, so the strips need no lock.
        forEachRowStrip(0, int(rows),
            [&](int begin, int end) { convertRowsT(*typed, plane, mPlaneWidth, columns, begin, end); });
        return true;
    });
}

bool CqvMatchingIQLR::isUsable(const SqvBlockInfo& block) const
{
    return mFirstPlane && windowFits(block, mCommonHeight, mCommonWidth);
}

quint16 CqvMatchingIQLR::planeValue(bool first, qint64 x, qint64 y) const
{
    const quint16* plane = first ? mFirstPlane.get() : mSecondPlane.get();
    if (!plane || x < 0 || y < 0 || x >= mPlaneWidth || y >= mPlaneHeight) return 0;
    return plane[y * mPlaneWidth + x];
}

// Rates a block at shift 0 by the brightness of the first plane and by the variance of the second
// plane where the first is bright. An unusable block keeps the rating 0.
SqvRatingResultInfo CqvMatchingIQLR::rateBlock(const SqvBlockInfo& block) const
{
    SqvRatingResultInfo result;
    result.block = block;
    if (!isUsable(block)) return result;
    const double max = double(mMaximumSample);
    // A fifth of the sample range: 51 for 8-bit, 13107 for 16-bit.
    const double threshold = max * 20.0 / 100.0;
    const qint64 r0 = block.row + mTop, r1 = std::min(r0 + mBlockRows, mPlaneHeight);
    const qint64 c0 = block.column + mLeft, c1 = std::min(c0 + mBlockColumns, mPlaneWidth);
    const double area = double(r1 - r0) * double(c1 - c0);
    double s = 0.0, sb = 0.0, sbb = 0.0;
    qint64 n = 0;
    // One pixel in a hundred is sampled, while the brightness sum is divided by the full area. A
    // 100 x 100 block of constant 200 gives 100 samples, s = 20000 and a brightness term of 20000
    // / 10000 * 0.65 = 1.3.
    for (qint64 y = r0; y < r1; y += 10) {
        const quint16* a = mFirstPlane.get() + y * mPlaneWidth;
        const quint16* b = mSecondPlane.get() + y * mPlaneWidth;
        for (qint64 x = c0; x < c1; x += 10) {
            s += a[x];
            if (a[x] >= threshold) {
                ++n;
                sb += b[x];
                sbb += double(b[x]) * double(b[x]);
            }
        }
    }
    double v = 0.0;
    if (n >= 1) {
        const double mean = sb / double(n);
        // Mean of the squares minus square of the mean, over the bright samples only; with none of
        // them the variance term stays 0.
        v = (sbb / double(n) - mean * mean) / max;
    }
    result.rating = s / area * 0.65 + v * 0.35;
    return result;
}

void CqvMatchingIQLR::match(const QList<QList<SqvRatingResultInfo>>& ratings)
{
    // The accumulation adds to what is there, so sums left from an earlier match would distort
    // this one.
    fillSums(0.0);
    accumulateBestBlocks(ratings);
    findBestShift();
}

void CqvMatchingIQLR::accumulateBestBlocks(const QList<QList<SqvRatingResultInfo>>& ratings)
{
    // Clears the earlier result, so getResult fails until findBestShift has run on the new sums.
    mBestRowShift = mBestColumnShift = none;
    const QList<QPair<int, SqvBlockInfo>> chosen
        = chooseBestBlocks(ratings, [this](const SqvBlockInfo& block) { return isUsable(block); });
    runSlotShiftTasks(slotShiftTasks(chosen),
        [this](const SqvSlotShift& task) { accumulateBlock(task.slot, task.block, task.dy); });
}

// Adds one row of the shift table for one slot. The block stays fixed in the first plane and moves
// by (dy, dx) in the second; isUsable guarantees that every moved position stays inside the common
// area.
void CqvMatchingIQLR::accumulateBlock(int slot, const SqvBlockInfo& block, qint64 dy)
{
    if (slot < 0 || slot >= slotCount || dy < -mTop || dy > mBottom || !isUsable(block)) return;
    const qint64 w = mPlaneWidth;
    const qint64 r0 = block.row + mTop, r1 = std::min(r0 + mBlockRows, mPlaneHeight);
    const qint64 c0 = block.column + mLeft, c1 = std::min(c0 + mBlockColumns, mPlaneWidth);
    double* sumBB = sumArray(slot, 0);
    double* sumAB = sumArray(slot, 1);
    double* sumAA = sumArray(slot, 2);
    // First entry of this row shift. With top 2, left 3 and right 3, dy = -1 starts at 1 * 7 = 7
    // and the column shifts fill 7 to 13, which no other task of the slot touches.
    size_t j = size_t((dy + mTop) * (mLeft + mRight + 1));
    for (qint64 dx = -mLeft; dx <= mRight; ++dx, ++j) {
        // Products of 16-bit values summed in 64-bit integers per row are exact, so the sum
        // is the one the doubles would give wherever they are exact, in any order.
        double bb = 0.0, ab = 0.0, aa = 0.0;
        for (qint64 y = r0; y < r1; ++y) {
            const quint16* a = mFirstPlane.get() + y * w + c0;
            const quint16* b = mSecondPlane.get() + (y + dy) * w + c0 + dx;
            // A product is below 2^32, so a row would need more than 2^32 pixels to overflow these
            // sums.
            quint64 rowBB = 0, rowAB = 0, rowAA = 0;
            const qint64 n = c1 - c0;
            for (qint64 x = 0; x < n; ++x) {
                const quint64 va = a[x], vb = b[x];
                rowBB += vb * vb;
                rowAB += va * vb;
                rowAA += va * va;
            }
            bb += double(rowBB);
            ab += double(rowAB);
            aa += double(rowAA);
        }
        sumBB[j] += bb;
        sumAB[j] += ab;
        sumAA[j] += aa;
    }
}

void CqvMatchingIQLR::findBestShift()
{
    findBestShiftAt(0, mBestRowShift, mBestColumnShift);
}

// Hands out the shift only when it is found and lies inside the range; otherwise the output
// arguments keep their values.
bool CqvMatchingIQLR::getResult(qint64& rowShift, qint64& columnShift) const
{
    bool ok = true;
    // A maximum on the edge of the range may lie beyond it.
    if (mTop + mBottom > 0 && (mBestRowShift == -mTop || mBestRowShift == mBottom)) ok = false;
    if (mLeft + mRight > 0 && (mBestColumnShift == -mLeft || mBestColumnShift == mRight)) ok = false;
    if (mBestRowShift == none || mBestColumnShift == none) return false;
    if (ok) {
        rowShift = mBestRowShift;
        columnShift = mBestColumnShift;
    }
    return ok;
}
