/*
 * Keeps the grid in one block of floats, where each point has a few bookkeeping floats in front of
 * its output values. Allocation checks the shape, derives the steps that turn coordinates into
 * indices, and marks how near each point lies to the edges of the box. The range of the outputs is
 * gathered by reset, widen and finish, in that order, and is kept until outputRangeValid is
 * cleared.
 */
#include "Colour/qvDataInterpolatorGrid.h"

#include "Colour/qvGridLayout.h"

#include "Base/qvLogFile.h"

#include <cmath>
#include <cstring>
#include <new>

bool CqvDataInterpolatorGrid::allocate(int inputDimensions, int outputDimensions, const int* resolutions,
    const double* lows, const double* highs)
{
    release();
    if (inputDimensions < 1 || inputDimensions > kMaxInputs || outputDimensions < 1
        || outputDimensions > kMaxOutputs) {
        qvDebug("CqvDataInterpolatorGrid::allocate : Error: %d inputs and %d outputs are not supported!",
            inputDimensions, outputDimensions);
        return false;
    }
    // 64 bits are enough: before each multiplication the points times the stride fit in 31 bits,
    // so the next product cannot overflow before it is tested.
    qint64 points = 1;
    for (int e = 0; e < inputDimensions; ++e) {
        // cellWidth divides by resolution - 1, and a box of no width has no cells.
        if (resolutions[e] < 2 || !std::isfinite(lows[e]) || !std::isfinite(highs[e])
            || !(highs[e] > lows[e])) {
            qvDebug("CqvDataInterpolatorGrid::allocate : Error: Axis %d with %d points over %g..%g cannot "
                    "hold a grid!",
                e, resolutions[e], lows[e], highs[e]);
            return false;
        }
        points *= resolutions[e];
        // Tests the number of floats, not of points, because floatStep counts in floats.
        if (points * (outputDimensions + kPrefixFloats) > qint64(0x7fffffff)) {
            qvDebug("CqvDataInterpolatorGrid::allocate : Error: The grid has too many points for 32-bit "
                    "indices!");
            return false;
        }
    }

    inputDimension = inputDimensions;
    outputDimension = outputDimensions;
    pointCount = int(points);
    pointStride = outputDimensions + kPrefixFloats;
    biggestResolution = 0;
    biggestAxis = 0;
    for (int e = 0; e < inputDimensions; ++e) {
        resolution[e] = resolutions[e];
        low[e] = lows[e];
        high[e] = highs[e];
        cellWidth[e] = (high[e] - low[e]) / (resolution[e] - 1);
        inverseCellWidth[e] = 1.0 / cellWidth[e];
        // On a tie the first axis is kept.
        if (resolution[e] > biggestResolution) {
            biggestResolution = resolution[e];
            biggestAxis = e;
        }
    }
    NqvGridLayout::setIndexSteps(inputDimensions, resolution, indexStep);
    for (int e = 0; e < inputDimensions; ++e) floatStep[e] = indexStep[e] * pointStride;
    meanResolution = NqvGridLayout::meanResolution(inputDimensions, resolution);
    NqvGridLayout::setCornerOffsets(inputDimensions, indexStep, cornerOffsets);
    for (int c = 0; c < (1 << inputDimensions); ++c) cornerFloatOffsets[c] = cornerOffsets[c] * pointStride;

    mStorage.reset(new (std::nothrow) float[size_t(points) * size_t(pointStride)]);
    if (!mStorage) {
        qvDebug("CqvDataInterpolatorGrid::allocate : Error: Could not allocate %d grid points!", pointCount);
        return false;
    }
    // Skips the first prefix, so that values(i) points at the outputs and the bookkeeping lies at
    // negative offsets: the stamp at -3, the edge flags at -2.
    mValues = mStorage.get() + kPrefixFloats;
    int coordinates[kMaxInputs] = {};
    // The coordinates advance in step with i. Their order must agree with indexStep, or the flags
    // would land on the wrong points.
    for (int i = 0; i < pointCount; ++i) {
        qint32 flags = 0;
        for (int e = 0; e < inputDimensions; ++e) {
            const int toLower = coordinates[e];
            const int toUpper = resolution[e] - 1 - coordinates[e];
            // Three bits per axis: the distance to the nearer edge, capped at 2, plus 4 when the
            // lower edge is at least as near. With 5 points, coordinate 1 gives 1 + 4 = 5,
            // coordinate 3 gives 1 and the middle gives 2 + 4 = 6.
            const int nearest = qMin(qMin(toLower, toUpper), 2);
            flags |= (nearest + (toLower <= toUpper ? 4 : 0)) << (3 * e);
        }
        float* v = values(i);
        setStamp(i, 0);
        // Copies the bits, since converting to float could round the integer and a pointer cast
        // would break the aliasing rules.
        std::memcpy(v - 2, &flags, sizeof(flags));
        v[-1] = -1e38f;
        for (int o = 0; o < outputDimensions; ++o) v[o] = 0.0f;
        NqvGridLayout::advance(inputDimensions, resolution, coordinates);
    }
    outputRangeValid = false;
    return true;
}

// The shape fields keep their values, but the point count of 0 stops loops over the points.
void CqvDataInterpolatorGrid::release()
{
    mStorage.reset();
    mValues = nullptr;
    pointCount = 0;
    outputRangeValid = false;
}

qint32 CqvDataInterpolatorGrid::edgeFlags(int point) const
{
    qint32 flags;
    std::memcpy(&flags, values(point) - 2, sizeof(flags));
    return flags;
}

qint32 CqvDataInterpolatorGrid::stamp(int point) const
{
    qint32 value;
    std::memcpy(&value, values(point) - 3, sizeof(value));
    return value;
}

void CqvDataInterpolatorGrid::setStamp(int point, qint32 value)
{
    std::memcpy(values(point) - 3, &value, sizeof(value));
}

// Each coordinate must lie in 0..resolution - 1 of its axis for the result to be a point of the
// grid.
int CqvDataInterpolatorGrid::pointIndex(const int* coordinates) const
{
    int index = 0;
    for (int e = 0; e < inputDimension; ++e) index += coordinates[e] * indexStep[e];
    return index;
}

// Starts with the ends swapped, so that the first point widened in sets both of them.
void CqvDataInterpolatorGrid::resetOutputRange()
{
    for (int o = 0; o < kMaxOutputs; ++o) {
        outputMin[o] = 1e30;
        outputMax[o] = -1e30;
    }
    outputRangeValid = false;
}

void CqvDataInterpolatorGrid::widenOutputRange(const float* pointValues)
{
    for (int o = 0; o < outputDimension; ++o) {
        outputMin[o] = qMin(outputMin[o], double(pointValues[o]));
        outputMax[o] = qMax(outputMax[o], double(pointValues[o]));
    }
}

void CqvDataInterpolatorGrid::finishOutputRange()
{
    // The scale is the diagonal of the box the outputs span: widths of 3 and 4 give 5.
    double sum = 0.0;
    for (int o = 0; o < outputDimension; ++o)
        sum += (outputMax[o] - outputMin[o]) * (outputMax[o] - outputMin[o]);
    outputScale = std::sqrt(sum);
    outputRangeValid = true;
}

void CqvDataInterpolatorGrid::outputRange(double* min, double* max)
{
    // Scans the grid only while no valid range is held, so code that rewrites values must clear
    // outputRangeValid to have the change seen here.
    if (!outputRangeValid && isAllocated()) {
        resetOutputRange();
        for (int i = 0; i < pointCount; ++i) widenOutputRange(values(i));
        finishOutputRange();
    }
    for (int o = 0; o < outputDimension; ++o) {
        if (min) min[o] = outputMin[o];
        if (max) max[o] = outputMax[o];
    }
}
