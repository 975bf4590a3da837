/*
 * Samples the window that a subclass defines through kernelValue into a row of weights with sum 1.
 * The square kernel is built from that row, so both share the rule for lengths.
 */
#include "Filters/qvLowPassBase.h"

#include <cmath>
#include <cstdlib>

CqvLowPassBase::~CqvLowPassBase() = default;

void CqvLowPassBase::reset()
{
    if (mDefaultsApplied == 0) mDefaultsApplied = 1;
}

CqvArrayT<float> CqvLowPassBase::createKernel(int n) const
{
    const int m = n < 1 ? 1 : (n % 2 == 1 ? n : n + 1);
    CqvArrayT<float> kernel{uint64_t(m)};
    float* values = kernel.data();
    // A single value would divide by m - 1 = 0 below.
    if (m == 1) {
        values[0] = 1.0f;
        return kernel;
    }
    const int centre = m / 2;
    float sum = 0.0f;
    for (int i = 0; i < m; ++i) {
        // For m = 5 the positions are 1, 0.5, 0, 0.5, 1.
        values[i] = kernelValue(float(std::abs(centre - i)) * 2.0f / float(m - 1));
        sum += values[i];
    }
    for (int i = 0; i < m; ++i) values[i] /= sum;
    return kernel;
}

CqvGridT<float> CqvLowPassBase::createKernel2D(int n) const
{
    const CqvArrayT<float> w = createKernel(n);
    const unsigned m = unsigned(w.size());
    CqvGridT<float> grid;
    grid.create(m, m, 0.0f);
    float* cells = grid.cells();
    for (unsigned y = 0; y < m; ++y)
        for (unsigned x = 0; x < m; ++x) cells[size_t(y) * m + x] = w.data()[y] * w.data()[x];
    return grid;
}
