#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

// A block of the alignment's block matching, named by the top-left pixel of its search window.
struct SqvBlockInfo
{
    qint64 row = 0;
    qint64 column = 0;
};

struct SqvRatingResultInfo
{
    // Higher is better.
    double rating = 0.0;
    SqvBlockInfo block;
};

// What the block matchers share: block size, search margins and the correlation sums of the
// four best blocks. The row shift dy runs from -top to +bottom and the column shift dx from
// -left to +right; shift index j = (dy + top) x (left + right + 1) + (dx + left). For each of
// the four block slots there are three sum arrays of sum-length doubles.
class CqvMatchingBase
{
public:
    // No shift found.
    static constexpr qint64 none = std::numeric_limits<qint64>::max();
    static constexpr int slotCount = 4;

    CqvMatchingBase() = default;
    CqvMatchingBase(const CqvMatchingBase&) = delete;
    CqvMatchingBase& operator=(const CqvMatchingBase&) = delete;
    virtual ~CqvMatchingBase();

    // Frees the sums; block size and margins 0.
    virtual void clear();
    virtual void setBlockSize(qint64 rows, qint64 columns);
    // Negative margins are stored as 0.
    virtual void setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right);
    virtual qint64 getWindowHeight() const;
    virtual qint64 getWindowWidth() const;

    void fillSums(double value);
    // Twelve arrays of `length` doubles, contents undefined until fillSums; the same length
    // keeps them. Throws std::bad_alloc when they cannot be had.
    void resizeSums(size_t length);

    qint64 getShiftCount() const { return (mTop + mBottom + 1) * (mLeft + mRight + 1); }
    size_t getSumLength() const { return mSumLength; }
    // Sum `which` (0 to 2) of block slot `slot` at entry `index`.
    double getSum(int slot, int which, size_t index) const { return mSums[slot * 3 + which][index]; }
    qint64 getBlockRows() const { return mBlockRows; }
    qint64 getBlockColumns() const { return mBlockColumns; }
    qint64 getTop() const { return mTop; }
    qint64 getBottom() const { return mBottom; }
    qint64 getLeft() const { return mLeft; }
    qint64 getRight() const { return mRight; }

protected:
    // One correlation task: the sums of one slot at one row shift over every column shift.
    // Tasks write disjoint entries and add each sum in one order, so the bytes do not depend
    // on the thread count.
    struct SqvSlotShift
    {
        int slot;
        SqvBlockInfo block;
        qint64 dy;
    };
    // The tasks of the chosen blocks, every row shift of the range.
    QVector<SqvSlotShift> slotShiftTasks(const QList<QPair<int, SqvBlockInfo>>& chosen) const;
    // work(task) for every task, on the global pool (or the caller when it is held to one thread).
    static void runSlotShiftTasks(
        const QVector<SqvSlotShift>& tasks, const std::function<void(const SqvSlotShift&)>& work);

    // The at most four best-rated blocks, slot 0 the best: ratings ordered as in a multimap in
    // which an equal rating goes after the earlier one, walked from the top, so that of equal
    // ratings the one that came later wins. Blocks that `usable` refuses and ratings that are
    // not numbers take no slot.
    template<class Usable>
    static QList<QPair<int, SqvBlockInfo>> chooseBestBlocks(
        const QList<QList<SqvRatingResultInfo>>& ratings, const Usable& usable);
    // The shift of the highest normalised cross-correlation over the entries from `offset`
    // (S1 squared / (S0 x S2), the sums added over the slots); the earlier shift wins ties.
    // (none, none) when no score above 0 is found.
    void findBestShiftAt(size_t offset, qint64& rowShift, qint64& columnShift) const;
    double* sumArray(int slot, int which) { return mSums[slot * 3 + which].data(); }
    // The window at (row, column), moved by every shift, lies inside height x width.
    bool windowFits(const SqvBlockInfo& block, qint64 height, qint64 width) const;

    qint64 mBlockRows = 0;
    qint64 mBlockColumns = 0;
    qint64 mTop = 0;
    qint64 mBottom = 0;
    qint64 mLeft = 0;
    qint64 mRight = 0;
    size_t mSumLength = 0;
    std::vector<double> mSums[slotCount * 3];
};

template<class Usable>
QList<QPair<int, SqvBlockInfo>> CqvMatchingBase::chooseBestBlocks(
    const QList<QList<SqvRatingResultInfo>>& ratings, const Usable& usable)
{
    std::multimap<double, SqvBlockInfo> ordered;
    for (const QList<SqvRatingResultInfo>& list : ratings)
        for (const SqvRatingResultInfo& entry : list)
            if (!std::isnan(entry.rating) && usable(entry.block)) ordered.emplace(entry.rating, entry.block);
    QList<QPair<int, SqvBlockInfo>> chosen;
    for (auto it = ordered.rbegin(); it != ordered.rend() && chosen.size() < slotCount; ++it)
        chosen.append(qMakePair(chosen.size(), it->second));
    return chosen;
}
