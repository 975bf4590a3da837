/*
 * Holds the bookkeeping for block matching: window geometry, correlation sums per block slot and
 * shift, and the search for the best shift. A derived matcher sets block size and margins, sizes
 * and zeroes the sums, spreads the chosen blocks over tasks that add into them, and then has the
 * best shift picked. The sums and the search must walk the shifts in the same order, row shift
 * outside and column shift inside, because an entry is identified by its index alone.
 */
#include "Filters/qvMatchingBase.h"

#include "Image/qvBitmapRows.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <new>

CqvMatchingBase::~CqvMatchingBase() = default;

void CqvMatchingBase::clear()
{
    // Swapping with an empty vector releases the memory, which a plain clear() would keep as
    // capacity.
    for (std::vector<double>& sums : mSums) std::vector<double>().swap(sums);
    mSumLength = 0;
    mBlockRows = mBlockColumns = 0;
    mTop = mBottom = mLeft = mRight = 0;
}

void CqvMatchingBase::setBlockSize(qint64 rows, qint64 columns)
{
    mBlockRows = rows;
    mBlockColumns = columns;
}

void CqvMatchingBase::setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right)
{
    // Clamping keeps each shift range at one entry or more, so shift 0 is always among the
    // candidates.
    mTop = std::max<qint64>(top, 0);
    mBottom = std::max<qint64>(bottom, 0);
    mLeft = std::max<qint64>(left, 0);
    mRight = std::max<qint64>(right, 0);
}

qint64 CqvMatchingBase::getWindowHeight() const
{
    return mTop + mBlockRows + mBottom;
}

qint64 CqvMatchingBase::getWindowWidth() const
{
    return mLeft + mBlockColumns + mRight;
}

void CqvMatchingBase::fillSums(double value)
{
    for (std::vector<double>& sums : mSums) std::fill(sums.begin(), sums.end(), value);
}

// The old arrays are freed before the new ones are requested, so both sets never exist together.
// The length stays 0 until all arrays are there; after a failed allocation findBestShiftAt
// therefore finds nothing instead of reading short arrays.
void CqvMatchingBase::resizeSums(size_t length)
{
    if (length == mSumLength) return;
    for (std::vector<double>& sums : mSums) std::vector<double>().swap(sums);
    mSumLength = 0;
    if (length == 0) return;
    // Bounds the total bytes of all the arrays, not just of one.
    if (length > size_t(PTRDIFF_MAX) / sizeof(double) / (slotCount * 3)) throw std::bad_alloc();
    for (std::vector<double>& sums : mSums) sums.resize(length);
    mSumLength = length;
}

void CqvMatchingBase::findBestShiftAt(size_t offset, qint64& rowShift, qint64& columnShift) const
{
    rowShift = columnShift = none;
    double best = 0.0;
    size_t j = offset;
    for (qint64 dy = -mTop; dy <= mBottom; ++dy)
        for (qint64 dx = -mLeft; dx <= mRight; ++dx, ++j) {
            if (j >= mSumLength) return;
            double s0 = 0.0, s1 = 0.0, s2 = 0.0;
            for (int k = 0; k < slotCount; ++k) {
                s0 += mSums[k * 3][j];
                s1 += mSums[k * 3 + 1][j];
                s2 += mSums[k * 3 + 2][j];
            }
            // Without energy in either image the quotient is undefined. Otherwise proportional
            // patches score 1: for (1, 2) against (2, 4) the sums are 20, 10 and 5, giving 100 /
            // (5 * 20).
            if (s0 == 0.0 || s2 == 0.0) continue;
            const double score = s1 * s1 / (s2 * s0);
            // A score that is not a number compares false and never wins.
            if (score > best) {
                best = score;
                rowShift = dy;
                columnShift = dx;
            }
        }
}

bool CqvMatchingBase::windowFits(const SqvBlockInfo& block, qint64 height, qint64 width) const
{
    if (mBlockRows <= 0 || mBlockColumns <= 0) return false;
    // With blocks of 100 rows, margins of 10 and 10 and a height of 500, rows 0 to 380 fit. A
    // window larger than the image makes the limit negative and fails for every row.
    return block.row >= 0 && block.column >= 0 && block.row <= height - getWindowHeight()
        && block.column <= width - getWindowWidth();
}

QVector<CqvMatchingBase::SqvSlotShift> CqvMatchingBase::slotShiftTasks(
    const QList<QPair<int, SqvBlockInfo>>& chosen) const
{
    QVector<SqvSlotShift> tasks;
    // Four blocks with margins of 10 above and below give 4 * 21 = 84 tasks.
    for (const QPair<int, SqvBlockInfo>& entry : chosen)
        for (qint64 dy = -mTop; dy <= mBottom; ++dy)
            tasks.append(SqvSlotShift {entry.first, entry.second, dy});
    return tasks;
}

void CqvMatchingBase::runSlotShiftTasks(
    const QVector<SqvSlotShift>& tasks, const std::function<void(const SqvSlotShift&)>& work)
{
    if (tasks.size() <= 1 || runsStripsOnCaller()) {
        for (const SqvSlotShift& task : tasks) work(task);
        return;
    }
    // Returns only when the last task is done, so the work may refer to the caller's locals and
    // the sums are complete afterwards.
    QtConcurrent::blockingMap(tasks, work);
}
