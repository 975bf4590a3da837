/*
 * Finds the whole-pixel shift that lays a match bitmap over the reference bitmap, for several
 * match bitmaps in one run. Blocks are first rated by variance through rateBlock; match then
 * clears the sums, adds up the products of the chosen blocks over the range of shifts, and picks a
 * shift per match bitmap, which getResult hands out. setMargins and setMatchCount size the shared
 * sum arrays and have to run before match; either may come first, since both multiply the shift
 * count by the match count.
 */
#include "Filters/qvMatchingMulti.h"

#include "Base/qvLogFile.h"
#include "Filters/qvMatchedPixelTypes.h"

#include <algorithm>

namespace {
// Grey uses the first sample of a pixel, RGB and RGB with infrared the first three; 0 for
// other colour modes.
int usedChannels(EqvColorMode mode, int samplesPerPixel)
{
    if (mode == EqvColorMode_Gray) return 1;
    if ((mode == EqvColorMode_RGB || mode == EqvColorMode_RGBIR) && samplesPerPixel >= 3) return 3;
    return 0;
}

// Takes the variance as the mean of the squares minus the square of the mean, in one pass. For
// 8-bit samples 10, 20 and 255 the last is skipped, so the count is 2, s is 30, q is 500 and the
// result is 500 / 2 - 15 x 15 = 25.
template<class P>
double blockVarianceT(const CqvBitmapT<P>& bitmap, qint64 r0, qint64 r1, qint64 c0, qint64 c1)
{
    constexpr int n = P::channels;
    const int channels = usedChannels(bitmap.getColorMode(), n);
    if (channels == 0) return 0.0;
    constexpr quint64 saturated = sizeof(typename P::SampleType) == 1 ? 255 : 65535;
    quint64 count = 0;
    double s = 0.0, q = 0.0;
    for (qint64 y = r0; y < r1; ++y) {
        const auto row = bitmap.getLineRef(int(y));
        if (row.isNull()) continue;
        const typename P::SampleType* samples = row.get()->data();
        quint64 rowS = 0, rowQ = 0, rowN = 0;
        for (qint64 x = c0; x < c1; ++x)
            for (int c = 0; c < channels; ++c) {
                const quint64 v = samples[x * n + c];
                if (v == saturated) continue;
                ++rowN;
                rowS += v;
                rowQ += v * v;
            }
        count += rowN;
        s += double(rowS);
        q += double(rowQ);
    }
    // Nothing is counted when the samples are all saturated or the rows are null; without this the
    // mean would divide by zero.
    if (count == 0) return 0.0;
    const double mean = s / double(count);
    return q / double(count) - mean * mean;
}

// `first` is the sum entry for the column shift -left, and entry first + e takes the shift e -
// left. With left = 2 and right = 3 there are six entries, and e = 2 is the unshifted one.
template<class P>
void accumulateBlockT(const CqvBitmapT<P>& reference, const CqvBitmapT<P>& matchBitmap, qint64 r0, qint64 r1,
    qint64 c0, qint64 c1, qint64 dy, qint64 left, qint64 right, double* sumAA, double* sumAB, double* sumBB,
    size_t first)
{
    constexpr int n = P::channels;
    const int channels = usedChannels(reference.getColorMode(), n);
    if (channels == 0) return;
    constexpr quint64 saturated = sizeof(typename P::SampleType) == 1 ? 255 : 65535;
    const size_t shifts = size_t(left + right + 1);
    // Per column shift, the sums of the rows in row order: each row's sum is an exact integer,
    // so neither the order of the tasks nor that of the loops can change a bit.
    std::vector<double> aa(shifts, 0.0), ab(shifts, 0.0), bb(shifts, 0.0);
    const qint64 count = (c1 - c0) * n;
    for (qint64 y = r0; y < r1; ++y) {
        const auto refRow = reference.getLineRef(int(y));
        const auto matchRow = matchBitmap.getLineRef(int(y + dy));
        if (refRow.isNull() || matchRow.isNull()) continue;
        const typename P::SampleType* a = refRow.get()->data() + c0 * n;
        for (size_t e = 0; e < shifts; ++e) {
            const typename P::SampleType* b = matchRow.get()->data() + (c0 + qint64(e) - left) * n;
            quint64 rowAA = 0, rowAB = 0, rowBB = 0;
            for (qint64 i = 0; i < count; i += n)
                for (int c = 0; c < channels; ++c) {
                    const quint64 vb = b[i + c];
                    // Only the match sample is tested: a clipped second exposure says nothing.
                    const quint64 keep = vb != saturated;
                    // Multiplying by 0 or 1 drops the pair from the three sums without a branch.
                    // The reference sample has to go as well, or its square would weigh on aa with
                    // no partner in ab and bb.
                    const quint64 va = a[i + c] * keep;
                    const quint64 wb = vb * keep;
                    rowAA += va * va;
                    rowAB += va * wb;
                    rowBB += wb * wb;
                }
            aa[e] += double(rowAA);
            ab[e] += double(rowAB);
            bb[e] += double(rowBB);
        }
    }
    for (size_t e = 0; e < shifts; ++e) {
        sumAA[first + e] += aa[e];
        sumAB[first + e] += ab[e];
        sumBB[first + e] += bb[e];
    }
}
} // namespace

CqvMatchingMulti::CqvMatchingMulti(const std::vector<const CqvBitmapBase*>& bitmaps) : mBitmaps(bitmaps) { }

CqvMatchingMulti::~CqvMatchingMulti() = default;

void CqvMatchingMulti::clear()
{
    CqvMatchingBase::clear();
    mMatchCount = 0;
    mResults.clear();
}

void CqvMatchingMulti::setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right)
{
    CqvMatchingBase::setMargins(top, bottom, left, right);
    resizeSums(size_t(getShiftCount()) * mMatchCount);
}

void CqvMatchingMulti::setMatchCount(size_t count)
{
    const size_t shifts = size_t(getShiftCount());
    // Dividing tests for overflow without overflowing; a wrapped product would size the arrays too
    // small for the offsets used later. The test comes before the count is stored, so a refusal
    // here changes nothing.
    if (count != 0 && shifts > SIZE_MAX / count) throw std::bad_alloc();
    mMatchCount = count;
    resizeSums(shifts * count);
    if (mResults.size() != count) mResults.assign(count, std::make_pair(none, none));
}

// Rates the part of the block inside the margins, cut to the bitmap: row 100 with mTop 8 and
// mBlockRows 64 covers rows 108 to 171, or 108 to 149 in a bitmap 150 high. A block cut like this
// still gets a rating; isUsable decides later whether it may be correlated.
double CqvMatchingMulti::rateBlock(const CqvBitmapBase* bitmap, qint64 row, qint64 column) const
{
    if (!bitmap || !bitmap->isLegal()) return 0.0;
    const qint64 r0 = std::max<qint64>(row + mTop, 0);
    const qint64 r1 = std::min<qint64>(r0 + mBlockRows, bitmap->getHeight());
    const qint64 c0 = std::max<qint64>(column + mLeft, 0);
    const qint64 c1 = std::min<qint64>(c0 + mBlockColumns, bitmap->getWidth());
    if (r1 <= r0 || c1 <= c0) return 0.0;
    return withMatchedPixelType(
        bitmap, 0.0, [&](const auto* typed) { return blockVarianceT(*typed, r0, r1, c0, c1); });
}

void CqvMatchingMulti::match(const QList<QList<SqvRatingResultInfo>>& ratings)
{
    // The accumulation adds to what is there, so sums of an earlier run would mix in without the
    // reset.
    resetResults();
    accumulateBestBlocks(ratings);
    findBestShifts();
}

void CqvMatchingMulti::resetResults()
{
    fillSums(0.0);
    for (std::pair<qint64, qint64>& result : mResults) result = std::make_pair(none, none);
}

bool CqvMatchingMulti::isUsable(const SqvBlockInfo& block) const
{
    // Every search window, moved by every shift, inside every bitmap.
    for (const CqvBitmapBase* bitmap : mBitmaps)
        if (!bitmap || !windowFits(block, bitmap->getHeight(), bitmap->getWidth())) return false;
    // With no bitmaps the loop has nothing to refuse, so the empty list is turned down here.
    return !mBitmaps.empty();
}

void CqvMatchingMulti::accumulateBestBlocks(const QList<QList<SqvRatingResultInfo>>& ratings)
{
    const QList<QPair<int, SqvBlockInfo>> chosen
        = chooseBestBlocks(ratings, [this](const SqvBlockInfo& block) { return isUsable(block); });
    const QVector<SqvSlotShift> tasks = slotShiftTasks(chosen);
    // One match bitmap after the other, as its sums start where the previous one's end.
    for (size_t i = 0; i < mMatchCount && i + 1 < mBitmaps.size(); ++i) {
        const CqvBitmapBase* reference = mBitmaps[0];
        const CqvBitmapBase* matchBitmap = mBitmaps[i + 1];
        runSlotShiftTasks(tasks, [&](const SqvSlotShift& task) {
            accumulateBlock(task.slot, task.block, task.dy, reference, matchBitmap, i);
        });
    }
}

void CqvMatchingMulti::accumulateBlock(int slot, const SqvBlockInfo& block, qint64 dy,
    const CqvBitmapBase* reference, const CqvBitmapBase* matchBitmap, size_t index)
{
    if (index >= mMatchCount || !reference || !matchBitmap || slot < 0 || slot >= slotCount) return;
    if (dy < -mTop || dy > mBottom) return;
    // Both bitmaps are read through one pixel type below, so a pair that differs in mode or type
    // adds nothing to the sums.
    if (matchBitmap->getColorMode() != reference->getColorMode()
        || matchBitmap->getPixelTypeId() != reference->getPixelTypeId())
        return;
    if (!windowFits(block, std::min(reference->getHeight(), matchBitmap->getHeight()),
            std::min(reference->getWidth(), matchBitmap->getWidth())))
        return;
    const qint64 r0 = block.row + mTop, r1 = std::min<qint64>(reference->getHeight(), r0 + mBlockRows);
    const qint64 c0 = block.column + mLeft, c1 = std::min<qint64>(reference->getWidth(), c0 + mBlockColumns);
    const size_t shifts = size_t(getShiftCount());
    // Entries run by match bitmap, then row shift, then column shift. With margins of 2 rows and 3
    // columns on each side there are 5 x 7 = 35 shifts; for index 1 and dy = -1 the run starts at
    // 35 + 1 x 7 = 42, and its unshifted column is entry 45.
    const size_t first = index * shifts + size_t((dy + mTop) * (mLeft + mRight + 1));
    double* sumAA = sumArray(slot, 0);
    double* sumAB = sumArray(slot, 1);
    double* sumBB = sumArray(slot, 2);
    withMatchedPixelType(reference, false, [&](const auto* typed) {
        using Typed = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        const Typed* other = Typed::castFrom(matchBitmap);
        if (!other) return false;
        accumulateBlockT(*typed, *other, r0, r1, c0, c1, dy, mLeft, mRight, sumAA, sumAB, sumBB, first);
        return true;
    });
}

void CqvMatchingMulti::findBestShifts()
{
    const size_t shifts = size_t(getShiftCount());
    for (size_t i = 0; i < mMatchCount && i < mResults.size(); ++i)
        findBestShiftAt(i * shifts, mResults[i].first, mResults[i].second);
}

bool CqvMatchingMulti::getResult(size_t index, qint64& rowShift, qint64& columnShift) const
{
    if (index >= mMatchCount || index >= mResults.size()) return false;
    const std::pair<qint64, qint64>& result = mResults[index];
    // `none` is the mark resetResults sets before a run; while it stands, the outputs are not
    // touched.
    if (result.first == none || result.second == none) {
        qvDebug(QStringLiteral("CqvMatchingMulti::getResult() Warning: Alignment failed for match bitmap %1")
                    .arg(quint64(index)));
        return false;
    }
    rowShift = result.first;
    columnShift = result.second;
    return true;
}
