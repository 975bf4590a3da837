#pragma once

#include <QtCore/QtGlobal>

// Visits every point of a grid once in a pseudo-Hilbert order: a Gray-code counter whose bits
// are dealt out to the axes level by level, so that successive points stay close together.
// Starts at the origin; next() moves on and reports true when it is back at the origin, i.e.
// every point was visited.
class CqvDataInterpolatorGridIterator
{
public:
    CqvDataInterpolatorGridIterator(int inputDimension, const int* resolution);
    virtual ~CqvDataInterpolatorGridIterator() = default;

    bool next();
    const int* coordinates() const { return mCoordinates; }
    int pointCount() const { return mPointCount; }

private:
    int mInputDimension = 0;
    int mResolution[8] = {};
    // Per axis the least n with 2^n >= resolution.
    int mBits[8] = {};
    int mTotalBits = 0;
    int mMaxBits = 0;
    // 64 bits: four axes can need more than 31 bits while their point count still fits.
    quint64 mCounter = 0;
    quint64 mMask = 0;
    int mPointCount = 0;
    int mCoordinates[8] = {};
};
