#pragma once

#include "Filters/qvMatchingBase.h"

#include <utility>
#include <vector>

class CqvBitmapBase;

// Block matching of the further exposures of a Deepstack scan against the first: one
// reference (entry 0) and any number of match bitmaps (entries 1 on), read directly, every
// colour sample an observation of its own, saturated match samples left out. Match bitmap i
// owns the sum entries i x shifts to (i + 1) x shifts - 1; sums of slot k: 0 = a squared,
// 1 = a x b, 2 = b squared (a reference, b the shifted match sample). A best shift on the edge
// of the range is reported like any other.
//
// Belongs to the thread of the filter's step; rateBlock may be called from several threads.
class CqvMatchingMulti : public CqvMatchingBase
{
public:
    explicit CqvMatchingMulti(const std::vector<const CqvBitmapBase*>& bitmaps);
    ~CqvMatchingMulti() override;

    void clear() override;
    // Sizes the sums for the shifts x the match count (throws std::bad_alloc).
    void setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right) override;
    // A result list of another length is refilled with none. Throws std::bad_alloc.
    void setMatchCount(size_t count);
    size_t getMatchCount() const { return mMatchCount; }

    // The variance of the block's unsaturated samples in `bitmap`; 0 for an empty block or a
    // colour mode or pixel type the matcher does not read.
    double rateBlock(const CqvBitmapBase* bitmap, qint64 row, qint64 column) const;
    void match(const QList<QList<SqvRatingResultInfo>>& ratings);
    // Match bitmap `index`'s pixel (y + rowShift, x + columnShift) shows the reference's (y, x).
    // An index beyond the count gives false silently; no shift found logs a warning.
    virtual bool getResult(size_t index, qint64& rowShift, qint64& columnShift) const;

    void resetResults();
    void accumulateBestBlocks(const QList<QList<SqvRatingResultInfo>>& ratings);
    // The sums of one slot and row shift of match bitmap `index` over every column shift.
    void accumulateBlock(int slot, const SqvBlockInfo& block, qint64 dy, const CqvBitmapBase* reference,
        const CqvBitmapBase* matchBitmap, size_t index);
    void findBestShifts();

private:
    bool isUsable(const SqvBlockInfo& block) const;

    std::vector<const CqvBitmapBase*> mBitmaps;
    size_t mMatchCount = 0;
    std::vector<std::pair<qint64, qint64>> mResults;
};
