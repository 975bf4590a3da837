/*
 * Fits a smooth grid to scattered points, one output at a time and from coarse to fine. Both entry
 * points share one template that drops the last result, checks the arguments and copies the points
 * into records. The box, value range, grid and level resolutions are then derived from those
 * records, and only after that are the equations solved. The coarsest level starts from the
 * output's mean, each later one from the level before it, and the last is copied into the grid.
 */
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvDataInterpolatorHelp.h"

#include "Base/qvLogFile.h"

#include <cmath>
#include <memory>
#include <new>

namespace {
// The smoothing table: per input dimension the points-per-axis levels (rows), the noise levels
// (columns) and log10 of the curvature factor found best for them.
struct SqvSmoothingTable
{
    // Both counts must match the arrays behind the pointers, as the lookup has no other bound.
    int countLevels;
    int deviationLevels;
    const double* counts;
    const double* deviations;
    const double* log10Factors;
};

// Levels must be positive and rising: locate searches upward through them and takes their
// logarithms.
const double kCounts12[] = {5, 10, 20, 50, 100, 200};
const double kCounts3[] = {2.92, 3.68, 4.22, 5, 6.3, 7.94, 10, 12.6, 20, 50};
const double kCounts4[] = {2.66, 3.16, 3.76, 4.61, 5, 5.48, 6.51, 7.75, 10, 20, 31.62};
const double kDeviations123[] = {0.0001, 0.0025, 0.005, 0.0125, 0.025, 0.05};
const double kDeviations4[] = {0.0001, 0.0025, 0.005, 0.0075, 0.0125, 0.025, 0.05};

// One row per count level, one column per deviation level.
// clang-format off
const double kFactors1[] = {
    -3.7, -3.7, -3.7, -3.7, -3.6, -3.3,
    -5.1, -5.1, -4.9, -4.3, -3.8, -3.2,
    -7.0, -6.2, -5.5, -4.7, -4.0, -3.2,
    -7.0, -6.1, -5.5, -4.7, -4.2, -3.5,
    -7.0, -6.1, -5.5, -4.7, -4.1, -3.4,
    -7.0, -5.9, -5.4, -4.7, -4.1, -3.4};
const double kFactors2[] = {
    -5.4, -5.2, -5.1, -3.2, -2.6, -2.1,
    -5.6, -5.6, -5.4, -3.5, -2.9, -2.2,
    -6.5, -4.8, -4.0, -3.3, -2.8, -2.2,
    -6.4, -4.3, -3.8, -3.1, -2.6, -2.2,
    -6.0, -4.0, -3.6, -3.0, -2.6, -2.1,
    -5.9, -3.8, -3.4, -2.9, -2.4, -2.0};
const double kFactors3[] = {
    -3.7, -3.7, -3.6, -2.4, -1.9, -1.2,
    -3.7, -3.7, -3.7, -3.5, -1.9, -1.1,
    -4.0, -3.9, -3.8, -2.4, -1.9, -1.1,
    -4.1, -4.1, -4.0, -2.6, -2.0, -1.2,
    -4.3, -4.1, -4.0, -2.6, -2.0, -1.4,
    -4.3, -4.1, -4.0, -2.5, -1.9, -1.3,
    -4.8, -4.7, -3.8, -2.3, -1.8, -1.2,
    -4.6, -4.5, -3.3, -2.2, -1.7, -1.2,
    -5.0, -3.4, -2.7, -2.0, -1.5, -1.1,
    -4.5, -2.5, -2.1, -1.6, -1.2, -0.9};
const double kFactors4[] = {
    -2.5, -2.5, -2.4, -2.4, -2.3, -2.0, -1.2,
    -4.0, -4.0, -4.0, -4.0, -2.7, -2.1, -1.1,
    -4.0, -4.0, -2.6, -2.5, -2.3, -1.5, -0.7,
    -3.4, -3.4, -3.2, -2.7, -1.8, -1.3, -0.7,
    -3.4, -3.4, -3.4, -3.1, -1.6, -1.3, -0.6,
    -3.4, -3.4, -3.3, -3.2, -1.5, -1.2, -0.5,
    -3.3, -3.3, -3.3, -3.2, -1.5, -1.1, -0.5,
    -3.3, -3.3, -3.1, -2.2, -1.5, -1.0, -0.5,
    -3.0, -2.8, -2.1, -1.6, -1.1, -0.7, -0.3,
    -2.7, -1.5, -1.1, -0.9, -0.6, -0.3, -0.1,
    -2.2, -1.2, -0.8, -0.6, -0.4, -0.1,  0.0};
// clang-format on

const SqvSmoothingTable kSmoothingTables[4]
    = {{6, 6, kCounts12, kDeviations123, kFactors1}, {6, 6, kCounts12, kDeviations123, kFactors2},
        {10, 6, kCounts3, kDeviations123, kFactors3}, {11, 7, kCounts4, kDeviations4, kFactors4}};

// Where x lies among the levels: the lower index, the upper one and the weight of the lower.
// Outside the levels the edge entry counts alone.
void locate(const double* levels, int count, double x, int* lower, int* upper, double* weight)
{
    *weight = 1.0;
    // The negated test also sends NaN here, and a deviation of 0 never reaches the logarithm
    // below.
    if (!(x > levels[0])) {
        *lower = *upper = 0;
        return;
    }
    if (x >= levels[count - 1]) {
        *lower = *upper = count - 1;
        return;
    }
    // Blends on a logarithmic scale: x = 7 between the levels 5 and 10 gives the lower one the
    // weight 1 - 0.336 / 0.693 = 0.51.
    int i = 0;
    while (levels[i + 1] <= x) ++i;
    *lower = i;
    *upper = i + 1;
    *weight = 1.0 - (std::log(x) - std::log(levels[i])) / (std::log(levels[i + 1]) - std::log(levels[i]));
}

// Lets fitPoints treat both point types alike; a point without a weight counts as 1.
double weightOf(const CqvScatterPoint&)
{
    return 1.0;
}

double weightOf(const CqvScatterPointWeighted& point)
{
    return point.weight;
}
} // namespace

double CqvDataInterpolator::smoothingFactor(int dimension, double pointCount, double deviation)
{
    const SqvSmoothingTable& table = kSmoothingTables[qBound(1, dimension, 4) - 1];
    // A table row stands for points per axis, not for the total: 400 points in 2 dimensions give
    // 20, the third row. With deviation 0 the entry there is -6.5, so the factor is about 3.2e-7.
    const double perAxis = std::pow(pointCount, 1.0 / qMax(dimension, 1));
    int c0, c1, d0, d1;
    double wc, wd;
    locate(table.counts, table.countLevels, perAxis, &c0, &c1, &wc);
    locate(table.deviations, table.deviationLevels, deviation, &d0, &d1, &wd);
    auto entry = [&](int c, int d) { return table.log10Factors[c * table.deviationLevels + d]; };
    // The exponents are blended, not the factors, which span several decades and would let the
    // larger one dominate. At an edge of the table both indices are equal and the edge entry
    // remains.
    const double blended = wc * (wd * entry(c0, d0) + (1.0 - wd) * entry(c0, d1))
        + (1.0 - wc) * (wd * entry(c1, d0) + (1.0 - wd) * entry(c1, d1));
    return std::pow(10.0, blended);
}

// The levels grow from 4 points to the biggest axis by a constant factor near 2. For a biggest
// axis of 33, log2(33 / 4) = 3.04 rounds to 3 steps of factor 2.02, which gives 4, 8, 16 and 33.
CqvRangeMatrixT<qint32> CqvDataInterpolator::levelLadder(int inputDimension, const int* resolution)
{
    int biggest = 0;
    for (int e = 0; e < inputDimension; ++e) biggest = qMax(biggest, resolution[e]);
    int count;
    double factor;
    // Up to 8 points a single step leads from 4 to the full size. Above that, octaves exceeds 1,
    // so steps is at least 1 and can be divided by.
    if (biggest * 0.25 <= 2.0) {
        count = 2;
        factor = biggest * 0.25;
    } else {
        const double octaves = (std::log(double(biggest)) - std::log(4.0)) / std::log(2.0);
        const int steps = int(octaves + 0.5);
        factor = std::exp((std::log(double(biggest)) - std::log(4.0)) / steps);
        count = steps + 1;
    }
    CqvRangeMatrixT<qint32> ladder(0, count - 1, 0, inputDimension - 1, false);
    if (ladder.isNull()) return ladder;
    for (int level = 0; level < count; ++level) {
        // An axis takes its own resolution once the level is at most one point short of it, and
        // keeps it: with levels 4, 8, 16 and 33 an axis of 9 goes 4, 9, 9, 9. The last row
        // therefore equals the requested resolution, which solveFit relies on when it copies the
        // solution.
        const int r = int(4.0 * std::pow(factor, level) + 0.5);
        for (int e = 0; e < inputDimension; ++e)
            ladder(level, e) = resolution[e] <= r + 1 ? resolution[e] : r;
    }
    return ladder;
}

bool CqvDataInterpolator::fit(int flags, const CqvScatterPoint* points, int count, const double* gridLow,
    const double* gridHigh, const int* resolution, const double* valueLow, const double* valueHigh,
    double smoothness, const double* averageDeviation, ProgressFunction progress, void* context,
    uchar* completed)
{
    Q_UNUSED(flags);
    return fitPoints("fit", points, count, gridLow, gridHigh, resolution, valueLow, valueHigh, smoothness,
        averageDeviation, progress, context, completed);
}

bool CqvDataInterpolator::fitWeighted(int flags, const CqvScatterPointWeighted* points, int count,
    const double* gridLow, const double* gridHigh, const int* resolution, const double* valueLow,
    const double* valueHigh, double smoothness, const double* averageDeviation, ProgressFunction progress,
    void* context, uchar* completed)
{
    Q_UNUSED(flags);
    return fitPoints("fitWeighted", points, count, gridLow, gridHigh, resolution, valueLow, valueHigh,
        smoothness, averageDeviation, progress, context, completed);
}

template<class Point>
bool CqvDataInterpolator::fitPoints(const char* operation, const Point* points, int count,
    const double* gridLow, const double* gridHigh, const int* resolution, const double* valueLow,
    const double* valueHigh, double smoothness, const double* averageDeviation, ProgressFunction progress,
    void* context, uchar* completed)
{
    if (completed) *completed = 0;
    // The old grid goes before the arguments are checked, so even a refused call leaves no earlier
    // result behind.
    releaseFit();
    mGrid.release();
    if (!checkDimensions(operation)) return false;
    if (!points || count <= 0 || !resolution) {
        qvDebug("CqvDataInterpolator::%s : Error: No points (%d) or no resolution to fit!", operation, count);
        return false;
    }
    for (int e = 0; e < mInputDimension; ++e) {
        if (resolution[e] < 2) {
            qvDebug("CqvDataInterpolator::%s : Error: Axis %d has %d grid points, at least 2 are needed!",
                operation, e, resolution[e]);
            return false;
        }
    }
    if (!mData.allocate(count)) {
        qvDebug("CqvDataInterpolator::%s : Error: Could not allocate %d points!", operation, count);
        return false;
    }
    // One NaN would spread through the whole grid: such a point fails the fit.
    for (int n = 0; n < count; ++n) {
        CqvDataInterpolatorData::SqvRecord& record = mData[n];
        // Only the inputs and outputs in use are copied and tested; the other entries keep the
        // zeros from allocate.
        bool finite = std::isfinite(weightOf(points[n]));
        for (int e = 0; e < mInputDimension; ++e) {
            record.input[e] = points[n].input[e];
            finite = finite && std::isfinite(record.input[e]);
        }
        for (int o = 0; o < mOutputDimension; ++o) {
            record.output[o] = points[n].output[o];
            finite = finite && std::isfinite(record.output[o]);
        }
        record.weight = weightOf(points[n]);
        record.factor = 1.0;
        if (!finite) {
            qvDebug("CqvDataInterpolator::%s : Error: Point %d is not finite!", operation, n);
            releaseFit();
            return false;
        }
    }
    if (!prepareFit(gridLow, gridHigh, resolution, valueLow, valueHigh, smoothness, averageDeviation)) {
        releaseFit();
        return false;
    }
    return solveFit(progress, context, completed);
}

bool CqvDataInterpolator::prepareFit(const double* gridLow, const double* gridHigh, const int* resolution,
    const double* valueLow, const double* valueHigh, double smoothness, const double* averageDeviation)
{
    mSmoothness = smoothness;
    for (int o = 0; o < mOutputDimension; ++o)
        mAverageDeviation[o] = averageDeviation ? averageDeviation[o] : 0.0;

    // The box starts at the given bounds and can only grow: with null bounds and inputs from -0.2
    // to 0.7, the axis runs from -0.2 to 1.
    double low[kMaxInputs], high[kMaxInputs];
    for (int e = 0; e < mInputDimension; ++e) {
        low[e] = gridLow ? gridLow[e] : 0.0;
        high[e] = gridHigh ? gridHigh[e] : 1.0;
    }
    double valueHighs[kMaxOutputs];
    for (int o = 0; o < mOutputDimension; ++o) {
        mValueLow[o] = valueLow ? valueLow[o] : 0.0;
        valueHighs[o] = valueHigh ? valueHigh[o] : 1.0;
        // Holds the sum over the points until it is divided below.
        mValueMean[o] = 0.0;
    }
    const int count = mData.count();
    for (int n = 0; n < count; ++n) {
        const CqvDataInterpolatorData::SqvRecord& record = mData[n];
        for (int e = 0; e < mInputDimension; ++e) {
            low[e] = qMin(low[e], record.input[e]);
            high[e] = qMax(high[e], record.input[e]);
        }
        for (int o = 0; o < mOutputDimension; ++o) {
            mValueLow[o] = qMin(mValueLow[o], record.output[o]);
            valueHighs[o] = qMax(valueHighs[o], record.output[o]);
            mValueMean[o] += record.output[o];
        }
    }
    for (int o = 0; o < mOutputDimension; ++o) {
        // fitPoints refuses an empty set, so count is at least 1 here.
        mValueMean[o] /= count;
        mValueWidth[o] = valueHighs[o] - mValueLow[o];
    }
    // The box must be final by now, because the grid derives its cell widths from it. An axis that
    // still has no width, such as equal bounds with all data on them, fails here.
    if (!mGrid.allocate(mInputDimension, mOutputDimension, resolution, low, high)) return false;

    mLevelResolution = levelLadder(mInputDimension, resolution);
    if (mLevelResolution.isNull()) {
        qvDebug("CqvDataInterpolator::prepareFit : Error: Could not allocate the resolution ladder!");
        mGrid.release();
        return false;
    }
    mLevelCount = mLevelResolution.rowHi() + 1;
    return true;
}

bool CqvDataInterpolator::solveFit(ProgressFunction progress, void* context, uchar* completed)
{
    // Progress counts every level of every output as one equal step, whatever its size: 3 outputs
    // with 4 levels make 12.
    const int total = mOutputDimension * mLevelCount;
    int done = 0;
    SqvConjugateGradientWork work;
    for (int f = 0; f < mOutputDimension; ++f) {
        // Each output has its own expected noise and so its own strength; the caller's smoothness
        // scales the table's factor.
        const double strength
            = smoothingFactor(mInputDimension, mData.count(), mAverageDeviation[f]) * mSmoothness;
        std::unique_ptr<CqvDataInterpolatorHelp> previous;
        for (int level = 0; level < mLevelCount; ++level) {
            std::unique_ptr<CqvDataInterpolatorHelp> help(new (std::nothrow) CqvDataInterpolatorHelp);
            const bool ready = help
                && help->create(
                    mData, f, mInputDimension, mLevelResolution.row(level), mGrid.low, mGrid.high, strength)
                && help->setupEquations(mData, mValueWidth[f]);
            if (ready) {
                // Level 0 has no coarser solution to start from, so it begins as a constant at the
                // output's mean.
                if (level == 0)
                    help->initConstant(mValueMean[f]);
                else
                    help->initFromCoarser(*previous);
            }
            // The coarser level is needed for the start values alone. Freeing it before the solve
            // leaves one level in memory at a time.
            previous.reset();
            if (!ready || !help->solve(1e-5, work)) {
                qvDebug("CqvDataInterpolator::solveFit : Error: Could not allocate level %d of output %d!",
                    level, f);
                if (completed) *completed = 0;
                mGrid.release();
                releaseFit();
                return false;
            }
            ++done;
            // This also runs after an output's last level, before that output is copied, so a
            // cancel there still discards it. The grid stays allocated, with the outputs finished
            // earlier filled in and the others at zero.
            if (progress && progress(context, double(done) / total) != 0) {
                if (completed) *completed = 0;
                return false;
            }
            if (completed) *completed = 1;
            previous = std::move(help);
        }
        const double* solution = previous->solution();
        // The last level has the grid's own resolution, so one index serves both. The solution is
        // narrowed to float only here.
        for (int i = 0; i < mGrid.pointCount; ++i) mGrid.values(i)[f] = float(solution[i]);
    }
    return true;
}
