#pragma once

#include "Image/qvArrayT.h"
#include "Render/qvGridT.h"

// A symmetric low-pass window on [0, 1] (0 the centre, 1 either end), sampled into normalised
// odd-length kernels.
class CqvLowPassBase
{
public:
    virtual ~CqvLowPassBase();
    // The window has no state besides its one flag.
    virtual void reset();
    virtual float kernelValue(float x) const = 0;

    // m = n, or n + 1 for an even n (at least 1), values kernelValue(|m / 2 - i| * 2 / (m - 1))
    // divided by their sum; one value of 1 for m = 1.
    CqvArrayT<float> createKernel(int n) const;
    // The m x m outer product w[y] * w[x] of createKernel(n).
    CqvGridT<float> createKernel2D(int n) const;

protected:
    int mDefaultsApplied = 1;
};
