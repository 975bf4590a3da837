/*
 * Maps up to kMaxInputs input values to up to kMaxOutputs output values through a regular grid of
 * stored floats. setFromFunction builds the grid by calling a function at each grid point, and
 * applyFunction passes the stored values through another function in place. interpolate then reads
 * the grid between its points, and reverseInterpolate hands the opposite question to a helper that
 * is made on first use. That helper and the fit data depend on the grid's values, so both filling
 * methods drop them through releaseFit. Without a grid, interpolate gives zeros and
 * reverseInterpolate gives no solutions.
 */
#include "Colour/qvDataInterpolator.h"

#include "Colour/qvDataInterpolatorGridIterator.h"
#include "Colour/qvDataInterpolatorReverse.h"

#include "Base/qvLogFile.h"

#include <cmath>

// Accepts any dimensions; the filling methods test them through checkDimensions before they touch
// the grid or their fixed-size arrays.
CqvDataInterpolator::CqvDataInterpolator(int inputDimension, int outputDimension)
    : mInputDimension(inputDimension), mOutputDimension(outputDimension)
{ }

// Defaulted here and not in the header, because the owning pointer mReverse needs the complete
// CqvDataInterpolatorReverse type to delete it.
CqvDataInterpolator::~CqvDataInterpolator() = default;

bool CqvDataInterpolator::checkDimensions(const char* operation) const
{
    if (mInputDimension >= 1 && mInputDimension <= kMaxInputs && mOutputDimension >= 1
        && mOutputDimension <= kMaxOutputs)
        return true;
    qvDebug("CqvDataInterpolator::%s : Error: %d inputs and %d outputs are not supported!", operation,
        mInputDimension, mOutputDimension);
    return false;
}

void CqvDataInterpolator::releaseFit()
{
    mData.release();
    mLevelResolution.reset();
    mLevelCount = 0;
    mReverse.reset();
}

qint32 CqvDataInterpolator::reverseInterpolate(int flags, int maxSolutions, CqvScatterPoint* results)
{
    if (!mGrid.isAllocated()) return 0;
    // Kept for later calls until releaseFit drops it, so repeated reverse queries on an unchanged
    // grid share one helper.
    if (!mReverse) mReverse = std::make_unique<CqvDataInterpolatorReverse>(*this);
    return mReverse->run(flags, maxSolutions, results);
}

void CqvDataInterpolator::setValueRange(const double* valueLow, const double* valueHigh)
{
    for (int o = 0; o < mOutputDimension; ++o) {
        mValueLow[o] = valueLow ? valueLow[o] : 0.0;
        // Stores a width, not the upper end: a range of 20 to 100 is kept as low 20 and width 80.
        // Null pointers stand for 0 and 1.
        mValueWidth[o] = (valueHigh ? valueHigh[o] : 1.0) - mValueLow[o];
    }
}

// ---------------------------------------------------------------------------------------------
// Evaluation

namespace {
// Simplex interpolation: the cell is split along the sorted fractions, so only inputs + 1 of
// its corners are read.
template<int Inputs>
void interpolateT(const CqvDataInterpolatorGrid& grid, const double* in, double* out)
{
    double u[Inputs];
    int axis[Inputs] = {};
    const float* p = grid.values(0);
    for (int e = 0; e < Inputs; ++e) {
        double x = in[e];
        // Negated so that NaN lands on the low edge as well.
        if (!(x >= grid.low[e])) x = grid.low[e];
        if (x > grid.high[e]) x = grid.high[e];
        const double t = (x - grid.low[e]) * grid.inverseCellWidth[e];
        int cell = int(t);
        // An input on the upper edge belongs to the last cell with fraction 1. With 5 points t is
        // 4.0, so cell 4 becomes 3 and u is 1; otherwise the corners read below would lie past the
        // grid.
        if (cell > grid.resolution[e] - 2) cell = grid.resolution[e] - 2;
        u[e] = t - cell;
        p += cell * grid.floatStep[e];
        // Insertion sort, ascending; equal fractions keep axis order.
        int k = e;
        while (k > 0 && u[axis[k - 1]] > u[e]) {
            axis[k] = axis[k - 1];
            --k;
        }
        axis[k] = e;
    }
    const int outputs = grid.outputDimension;
    double weight[Inputs + 1];
    int offset[Inputs + 1];
    // The walk goes from the cell's low corner to its high corner, stepping first along the axis
    // with the largest fraction. For fractions 0.3 and 0.7 the weights are 0.3 at the low corner,
    // 0.4 after the step along axis 1 and 0.3 after the step along axis 0; they add up to 1.
    weight[0] = 1.0 - u[axis[Inputs - 1]];
    offset[0] = 0;
    for (int k = 1; k <= Inputs; ++k) {
        offset[k] = offset[k - 1] + grid.floatStep[axis[Inputs - k]];
        weight[k] = k < Inputs ? u[axis[Inputs - k]] - u[axis[Inputs - k - 1]] : u[axis[0]];
    }
    // Same sums as the general loop, but in a single pass over the corners.
    if (outputs == 3) {
        double a0 = 0.0, a1 = 0.0, a2 = 0.0;
        for (int k = 0; k <= Inputs; ++k) {
            const float* v = p + offset[k];
            a0 += weight[k] * v[0];
            a1 += weight[k] * v[1];
            a2 += weight[k] * v[2];
        }
        out[0] = a0;
        out[1] = a1;
        out[2] = a2;
        return;
    }
    for (int o = 0; o < outputs; ++o) {
        double a = 0.0;
        for (int k = 0; k <= Inputs; ++k) a += weight[k] * p[offset[k] + o];
        out[o] = a;
    }
}
} // namespace

void CqvDataInterpolator::interpolate(const double* in, double* out) const
{
    if (!mGrid.isAllocated() || mGrid.inputDimension != mInputDimension) {
        // The bound keeps the zeros within kMaxOutputs even when the object was constructed with
        // an unsupported output count.
        for (int o = 0; o < qBound(0, mOutputDimension, kMaxOutputs); ++o) out[o] = 0.0;
        return;
    }
    switch (mInputDimension) {
    case 1:
        interpolateT<1>(mGrid, in, out);
        break;
    case 2:
        interpolateT<2>(mGrid, in, out);
        break;
    case 3:
        interpolateT<3>(mGrid, in, out);
        break;
    default:
        interpolateT<4>(mGrid, in, out);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Filling and rewriting

bool CqvDataInterpolator::setFromFunction(int flags, void* context, GridFunction function,
    const double* gridLow, const double* gridHigh, const int* resolution, const double* valueLow,
    const double* valueHigh)
{
    Q_UNUSED(flags);
    // The old grid goes before any check, so a call refused by the checks leaves the object empty,
    // not with its former contents.
    releaseFit();
    mGrid.release();
    if (!checkDimensions("setFromFunction")) return false;
    if (!function || !resolution) {
        qvDebug("CqvDataInterpolator::setFromFunction : Error: No function or no resolution given!");
        return false;
    }
    double low[kMaxInputs], high[kMaxInputs];
    for (int e = 0; e < mInputDimension; ++e) {
        low[e] = gridLow ? gridLow[e] : 0.0;
        high[e] = gridHigh ? gridHigh[e] : 1.0;
    }
    setValueRange(valueLow, valueHigh);
    if (!mGrid.allocate(mInputDimension, mOutputDimension, resolution, low, high)) return false;

    mGrid.resetOutputRange();
    CqvDataInterpolatorGridIterator iterator(mInputDimension, mGrid.resolution);
    double in[kMaxInputs];
    double out[kMaxOutputs];
    do {
        const int* coordinates = iterator.coordinates();
        for (int e = 0; e < mInputDimension; ++e) in[e] = mGrid.low[e] + coordinates[e] * mGrid.cellWidth[e];
        // An output that the function does not set is stored as 0, not as the previous point's
        // value.
        for (int o = 0; o < mOutputDimension; ++o) out[o] = 0.0;
        function(context, out, in);
        float* values = mGrid.values(mGrid.pointIndex(coordinates));
        for (int o = 0; o < mOutputDimension; ++o) values[o] = float(out[o]);
        // Widened from the stored floats, not the doubles, so the range matches what interpolate
        // reads.
        mGrid.widenOutputRange(values);
    } while (!iterator.next());
    mGrid.finishOutputRange();
    return true;
}

bool CqvDataInterpolator::applyFunction(int flags, void* context, ApplyFunction function,
    ProgressFunction progress, void* progressContext, uchar* completed)
{
    Q_UNUSED(flags);
    if (completed) *completed = 0;
    if (!checkDimensions("applyFunction")) return false;
    if (!function || !mGrid.isAllocated()) {
        qvDebug("CqvDataInterpolator::applyFunction : Error: No function or no grid!");
        return false;
    }
    mGrid.resetOutputRange();
    CqvDataInterpolatorGridIterator iterator(mInputDimension, mGrid.resolution);
    double in[kMaxInputs];
    double values[kMaxOutputs];
    int done = 0;
    bool cancelled = false;
    do {
        const int* coordinates = iterator.coordinates();
        for (int e = 0; e < mInputDimension; ++e) in[e] = mGrid.low[e] + coordinates[e] * mGrid.cellWidth[e];
        float* stored = mGrid.values(mGrid.pointIndex(coordinates));
        // The function finds the current values in its output array, so an output it leaves alone
        // keeps its value.
        for (int o = 0; o < mOutputDimension; ++o) values[o] = stored[o];
        function(context, values, in);
        for (int o = 0; o < mOutputDimension; ++o) stored[o] = float(values[o]);
        mGrid.widenOutputRange(stored);
        ++done;
        // Asked after the point is stored, with a fraction that reaches 1.0 at the last point. A
        // non-zero answer stops the run, and points already rewritten keep their new values.
        if (progress && progress(progressContext, double(done) / mGrid.pointCount) != 0) {
            cancelled = true;
            break;
        }
        if (completed) *completed = 1;
    } while (!iterator.next());
    if (cancelled) {
        if (completed) *completed = 0;
        // Only part of the grid was seen: the range is found again when asked for.
        mGrid.outputRangeValid = false;
    } else {
        mGrid.finishOutputRange();
    }
    // Needed after a cancelled run too, since some grid values have changed by then.
    releaseFit();
    return !cancelled;
}
