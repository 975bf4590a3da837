#pragma once

#include <QtCore/QtGlobal>

#include <memory>

// The regular grid of float values over a box of the input space that a fitted function lives
// on. Each grid point holds pointStride floats: a search stamp and an edge-flag word (both
// int32, kept as bit patterns), a reserved slot, then the outputDimension values. values(i)
// addresses point i's values.
class CqvDataInterpolatorGrid
{
public:
    static constexpr int kMaxInputs = 4;
    static constexpr int kMaxOutputs = 8;
    static constexpr int kMaxCorners = 1 << kMaxInputs;
    // Floats before each point's values: stamp, edge flags, reserved.
    static constexpr int kPrefixFloats = 3;

    CqvDataInterpolatorGrid() = default;
    virtual ~CqvDataInterpolatorGrid() = default;

    // Lays the grid out over low..high with resolution points per axis and allocates it. False
    // with one log line for dimensions outside 1..4 and 1..8, a resolution below 2, a box that
    // is not finite or not wider than 0, more points than 32-bit indices reach, or a failed
    // allocation; the grid is then empty.
    bool allocate(int inputDimensions, int outputDimensions, const int* resolutions, const double* lows,
        const double* highs);
    void release();
    bool isAllocated() const { return mStorage != nullptr; }

    // Per output minimum and maximum over every grid point (either array may be null); computed
    // first when not known.
    void outputRange(double* min, double* max);
    // Marks the output range as unknown, or starts collecting it.
    void resetOutputRange();
    void widenOutputRange(const float* pointValues);
    void finishOutputRange();

    float* values(int point) { return mValues + qint64(point) * pointStride; }
    const float* values(int point) const { return mValues + qint64(point) * pointStride; }
    qint32 edgeFlags(int point) const;
    qint32 stamp(int point) const;
    void setStamp(int point, qint32 stamp);
    // The grid index of integer coordinates.
    int pointIndex(const int* coordinates) const;

    int inputDimension = 0;
    int outputDimension = 0;
    int resolution[8] = {};
    int biggestResolution = 0;
    int biggestAxis = 0;
    // Geometric mean of the resolutions.
    double meanResolution = 0.0;
    int pointCount = 0;
    double low[8] = {};
    double high[8] = {};
    double cellWidth[8] = {};
    // 1 / cellWidth, so that evaluation multiplies.
    double inverseCellWidth[8] = {};
    double outputMin[8] = {};
    double outputMax[8] = {};
    // Euclidean norm over the outputs of outputMax - outputMin.
    double outputScale = 0.0;
    bool outputRangeValid = false;
    // Floats per grid point: outputDimension + kPrefixFloats.
    int pointStride = 0;
    int indexStep[8] = {};
    int floatStep[8] = {};
    // From a cell's base point to each corner; corner c has bit e set when it lies one step up
    // along axis e.
    int cornerOffsets[kMaxCorners] = {};
    int cornerFloatOffsets[kMaxCorners] = {};

private:
    std::unique_ptr<float[]> mStorage;
    float* mValues = nullptr;
};
