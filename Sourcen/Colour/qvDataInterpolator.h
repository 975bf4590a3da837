#pragma once

#include "Colour/qvDataInterpolatorData.h"
#include "Colour/qvDataInterpolatorGrid.h"
#include "Colour/qvRangeMatrixT.h"
#include "Colour/qvScatterPoint.h"

#include <QtCore/QtGlobal>

#include <memory>

class CqvDataInterpolatorReverse;

// A smooth function from 1..4 inputs to 1..8 outputs held as a regular grid of floats over a
// box of the input space, evaluated by simplex interpolation. The grid is fitted to scattered
// measurements (fit, fitWeighted) or filled from a function (setFromFunction), and may be
// rewritten point by point (applyFunction). One object is used from one thread at a time; two
// objects are independent.
class CqvDataInterpolator
{
public:
    // progress(context, fraction in 0..1); a nonzero return cancels.
    typedef int (*ProgressFunction)(void* context, double fraction);
    // function(context, out, in): the outputs at an input point.
    typedef void (*GridFunction)(void* context, double* out, const double* in);
    // function(context, values, in): reads and may rewrite one grid point's values.
    typedef void (*ApplyFunction)(void* context, double* values, const double* in);

    static constexpr int kMaxInputs = CqvDataInterpolatorGrid::kMaxInputs;
    static constexpr int kMaxOutputs = CqvDataInterpolatorGrid::kMaxOutputs;

    CqvDataInterpolator(int inputDimension, int outputDimension);
    ~CqvDataInterpolator();
    CqvDataInterpolator(const CqvDataInterpolator&) = delete;
    CqvDataInterpolator& operator=(const CqvDataInterpolator&) = delete;

    int inputDimension() const { return mInputDimension; }
    int outputDimension() const { return mOutputDimension; }

    // Fits the grid to the points: box gridLow..gridHigh (null: 0..1) widened to the data,
    // resolution points per axis, value range valueLow..valueHigh (null: 0..1) widened to the
    // data. completed gets 1 after every solved level and 0 on cancellation or failure. False
    // when the fit did not finish: cancelled, or (with one log line) invalid arguments, a
    // non-finite point or too little memory.
    bool fit(int flags, const CqvScatterPoint* points, int count, const double* gridLow,
        const double* gridHigh, const int* resolution, const double* valueLow, const double* valueHigh,
        double smoothness, const double* averageDeviation, ProgressFunction progress, void* context,
        uchar* completed);
    bool fitWeighted(int flags, const CqvScatterPointWeighted* points, int count, const double* gridLow,
        const double* gridHigh, const int* resolution, const double* valueLow, const double* valueHigh,
        double smoothness, const double* averageDeviation, ProgressFunction progress, void* context,
        uchar* completed);

    // out[0..outputDimension-1] at in[0..inputDimension-1], clamped to the box; zeros while the
    // object has no grid.
    void interpolate(const double* in, double* out) const;

    // Lays out the grid and fills every point from function (visited in the iterator's order).
    bool setFromFunction(int flags, void* context, GridFunction function, const double* gridLow,
        const double* gridHigh, const int* resolution, const double* valueLow, const double* valueHigh);
    // Hands every grid point's values to function to rewrite; progress after each point. Frees
    // what the last fit kept. completed: 1 after each point, 0 on cancellation or failure.
    bool applyFunction(int flags, void* context, ApplyFunction function, ProgressFunction progress,
        void* progressContext, uchar* completed);

    // Inputs whose interpolated output is results[0].output (equal input and output dimensions
    // only). Returns the number of solutions written (at most maxSolutions modulo 0x8000), with
    // bit 15 set when the one result is the nearest reachable output instead. Flags: 8 clip
    // when nothing is exact; 1 go straight to clipping (a target within 0.2 % of the output
    // scale still gets its exact solution). Not re-entrant.
    qint32 reverseInterpolate(int flags, int maxSolutions, CqvScatterPoint* results);

    // The factor of the curvature term for a dimension, a point count and the expected noise,
    // from the built-in table of log10 values.
    static double smoothingFactor(int dimension, double pointCount, double deviation);
    // The resolution of every level (rows) and axis (columns) of the coarse-to-fine ladder.
    static CqvRangeMatrixT<qint32> levelLadder(int inputDimension, const int* resolution);

    CqvDataInterpolatorGrid& grid() { return mGrid; }
    const CqvDataInterpolatorGrid& grid() const { return mGrid; }
    const CqvDataInterpolatorData& data() const { return mData; }
    double valueLow(int output) const { return mValueLow[output]; }
    double valueWidth(int output) const { return mValueWidth[output]; }
    double valueMean(int output) const { return mValueMean[output]; }
    int levelCount() const { return mLevelCount; }
    int levelResolution(int level, int axis) const { return mLevelResolution(level, axis); }

private:
    bool checkDimensions(const char* operation) const;
    bool prepareFit(const double* gridLow, const double* gridHigh, const int* resolution,
        const double* valueLow, const double* valueHigh, double smoothness, const double* averageDeviation);
    bool solveFit(ProgressFunction progress, void* context, uchar* completed);
    template<class Point>
    bool fitPoints(const char* operation, const Point* points, int count, const double* gridLow,
        const double* gridHigh, const int* resolution, const double* valueLow, const double* valueHigh,
        double smoothness, const double* averageDeviation, ProgressFunction progress, void* context,
        uchar* completed);
    void releaseFit();
    void setValueRange(const double* valueLow, const double* valueHigh);

    int mInputDimension = 0;
    int mOutputDimension = 0;
    double mSmoothness = 0.0;
    double mAverageDeviation[8] = {};
    CqvDataInterpolatorData mData;
    double mValueLow[8] = {};
    double mValueWidth[8] = {};
    double mValueMean[8] = {};
    int mLevelCount = 0;
    CqvRangeMatrixT<qint32> mLevelResolution;
    CqvDataInterpolatorGrid mGrid;
    // The reverse lookup's tables over the grid, dropped whenever the grid changes.
    std::unique_ptr<CqvDataInterpolatorReverse> mReverse;
};
