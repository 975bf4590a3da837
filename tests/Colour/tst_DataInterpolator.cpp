/*
 * Checks the grid interpolator by filling grids from known functions and comparing what comes back
 * with values worked out by hand or read straight from the stored points. The tests share plain
 * callbacks that take a context pointer, an output array and an input array; a test that has to
 * count calls passes its counter through the context. Within a test the order matters: the grid is
 * filled first, then interpolated, rewritten or measured. The stored values are floats while the
 * callbacks work in doubles, which sets the tolerances used.
 */
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvRandomGenerator.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// out = a curved function of three inputs, three outputs
void curved(void*, double* out, const double* in)
{
    out[0] = in[0] * in[1] + 0.5 * in[2];
    out[1] = std::sin(in[0]) - in[2] * in[2];
    out[2] = 2.0 - in[1];
}

// Linear in each input, so interpolating between exact grid values gives the function back at any
// point of the box, apart from float rounding.
void affine(void*, double* out, const double* in)
{
    out[0] = 1.0 + 2.0 * in[0] - 3.0 * in[1] + 0.5 * in[2];
    out[1] = -in[0] + 4.0 * in[2];
    out[2] = 0.25 * in[1];
}

// The product term keeps the four corners of a cell off a common plane, so the two triangles of a
// cell give different results and a wrong choice shows up.
void product2(void*, double* out, const double* in)
{
    out[0] = in[0] * in[1] * 10.0 + in[0];
}

// The stored value of grid point (x, y) of a 2-input grid.
double at(const CqvDataInterpolator& f, int x, int y)
{
    // x runs fastest, so with resolution {3, 4} the point (1, 2) is index 1 + 2 * 3 = 7.
    return f.grid().values(x + y * f.grid().indexStep[1])[0];
}
} // namespace

TEST(DataInterpolator, WithoutGridGivesZeros)
{
    CqvDataInterpolator f(3, 3);
    const double in[3] = {0.5, 0.5, 0.5};
    // Preset to a nonzero value, so the zeros below must have been written by the call.
    double out[3] = {7, 7, 7};
    f.interpolate(in, out);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST(DataInterpolator, ReproducesAffineFunctionsAndClampsToTheBox)
{
    CqvDataInterpolator f(3, 3);
    const double low[3] = {-1, 0, 2}, high[3] = {1, 4, 3};
    const int resolution[3] = {5, 9, 4};
    ASSERT_TRUE(f.setFromFunction(0, nullptr, affine, low, high, resolution, nullptr, nullptr));
    CqvRandomGenerator random;
    for (int n = 0; n < 200; ++n) {
        double in[3], expected[3], out[3];
        // Reaches 0.5 beyond each side of the box, so some samples need clamping: x = 1.3 has to
        // give the result of x = 1.
        for (int e = 0; e < 3; ++e) in[e] = random.randomBetween(low[e] - 0.5, high[e] + 0.5);
        f.interpolate(in, out);
        double clamped[3];
        for (int e = 0; e < 3; ++e) clamped[e] = qBound(low[e], in[e], high[e]);
        affine(nullptr, expected, clamped);
        for (int o = 0; o < 3; ++o) EXPECT_NEAR(out[o], expected[o], 2e-6);
    }
    // the upper edge is the last cell at fraction 1: the last grid point's value exactly
    double out[3];
    f.interpolate(high, out);
    const float* last = f.grid().values(f.grid().pointCount - 1);
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(out[o], last[o], 1e-12);
    // the output range covers the grid and its scale is their diagonal
    double min[3], max[3];
    f.grid().outputRange(min, max);
    EXPECT_NEAR(min[1], -1 + 8, 1e-5);
    EXPECT_NEAR(max[1], 1 + 12, 1e-5);
    // The three outputs span 16.5, 6 and 1 over this box, so the scale is sqrt(272.25 + 36 + 1),
    // about 17.59.
    EXPECT_NEAR(f.grid().outputScale,
        std::sqrt(std::pow(max[0] - min[0], 2) + std::pow(max[1] - min[1], 2) + std::pow(max[2] - min[2], 2)),
        1e-9);
}

TEST(DataInterpolator, WalksTheSimplexOfSortedFractions)
{
    CqvDataInterpolator f(2, 1);
    const int resolution[2] = {3, 4};
    // Null box limits mean 0 to 1 on each axis, which the cell widths below depend on.
    ASSERT_TRUE(f.setFromFunction(0, nullptr, product2, nullptr, nullptr, resolution, nullptr, nullptr));
    // cell (1, 2): width 0.5 along x, 1/3 along y
    struct Case
    {
        double ux;
        double uy;
    };
    // One case for each order of the fractions, a tie inside the cell, and both ends of the
    // diagonal; {1, 1} is also the upper corner of the whole grid.
    const Case cases[] = {{0.2, 0.7}, {0.7, 0.2}, {0.4, 0.4}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        const double in[2] = {0.5 + c.ux * 0.5, (2 + c.uy) / 3.0};
        double out;
        f.interpolate(in, &out);
        // from the base point first along the axis of the larger fraction
        const double p00 = at(f, 1, 2), p10 = at(f, 2, 2), p01 = at(f, 1, 3), p11 = at(f, 2, 3);
        const double viaX = p00 * (1 - c.ux) + p10 * (c.ux - c.uy) + p11 * c.uy;
        const double viaY = p00 * (1 - c.uy) + p01 * (c.uy - c.ux) + p11 * c.ux;
        // For {0.2, 0.7} the input is (0.6, 0.9) and the walk goes along y first: 0.3 * 3.8333 +
        // 0.5 * 5.5 + 0.2 * 11 = 6.1. The other walk would give about 6.93.
        const double expected = c.ux >= c.uy ? viaX : viaY;
        EXPECT_NEAR(out, expected, 1e-12) << c.ux << " " << c.uy;
        // equal fractions: the middle corner has no weight, either walk gives the result
        if (c.ux == c.uy) EXPECT_NEAR(viaX, viaY, 1e-12);
    }
}

TEST(DataInterpolator, SetFromFunctionVisitsEveryPointOnceInItsBox)
{
    struct Count
    {
        int calls = 0;
        double low[3] = {1e9, 1e9, 1e9};
        double high[3] = {-1e9, -1e9, -1e9};
    } count;
    // Captures nothing, so it converts to a plain function pointer; the counter has to come in
    // through the context.
    auto counting = [](void* context, double* out, const double* in) {
        Count& c = *static_cast<Count*>(context);
        ++c.calls;
        for (int e = 0; e < 3; ++e) {
            c.low[e] = qMin(c.low[e], in[e]);
            c.high[e] = qMax(c.high[e], in[e]);
        }
        curved(nullptr, out, in);
    };
    CqvDataInterpolator f(3, 3);
    const int resolution[3] = {6, 7, 8};
    const double valueLow[3] = {-1, -2, -3}, valueHigh[3] = {1, 2, 3};
    // The value limits are only recorded and do not clip the grid: the corner (1, 1, 1) stores 1.5
    // for the first output although its limit is 1.
    ASSERT_TRUE(f.setFromFunction(0, &count, counting, nullptr, nullptr, resolution, valueLow, valueHigh));
    EXPECT_EQ(count.calls, 6 * 7 * 8);
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(count.low[e], 0.0);
        EXPECT_NEAR(count.high[e], 1.0, 1e-15);
    }
    EXPECT_EQ(f.valueLow(2), -3);
    EXPECT_EQ(f.valueWidth(2), 6);
    // every grid point holds the function at its coordinates
    for (int i = 0; i < f.grid().pointCount; ++i) {
        // Undoes the index layout: i = 100 is the point (4, 2, 2), with coordinates 4/5, 2/6 and
        // 2/7.
        const double in[3] = {(i % 6) / 5.0, (i / 6 % 7) / 6.0, (i / 42) / 7.0};
        double expected[3];
        curved(nullptr, expected, in);
        for (int o = 0; o < 3; ++o) ASSERT_EQ(f.grid().values(i)[o], float(expected[o]));
    }
}

TEST(DataInterpolator, ApplyFunctionRewritesAndCanBeCancelled)
{
    CqvDataInterpolator f(3, 3);
    const int resolution[3] = {4, 4, 4};
    ASSERT_TRUE(f.setFromFunction(0, nullptr, affine, nullptr, nullptr, resolution, nullptr, nullptr));
    auto doubling = [](void* context, double* values, const double* in) {
        ++*static_cast<int*>(context);
        for (int o = 0; o < 3; ++o) values[o] *= 2.0;
    };
    int calls = 0;
    uchar completed = 0;
    ASSERT_TRUE(f.applyFunction(0, &calls, doubling, nullptr, nullptr, &completed));
    EXPECT_EQ(calls, 64);
    EXPECT_EQ(completed, 1);
    double max[3];
    f.grid().outputRange(nullptr, max);
    // The largest first output is at x = 1, y = 0, z = 1, where 3.5 has been doubled to 7.
    EXPECT_NEAR(max[0], 2 * (1 + 2 + 0.5), 1e-5);

    // a progress that cancels at once: one point done, completed 0
    auto cancel = [](void*, double) { return 1; };
    calls = 0;
    EXPECT_FALSE(f.applyFunction(0, &calls, doubling, cancel, nullptr, &completed));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, 0);
    // Point 0 started at 1 and has been doubled twice, while point 1 was reached only by the
    // first, complete pass.
    EXPECT_EQ(f.grid().values(0)[0], float(4.0));
    EXPECT_EQ(f.grid().values(1)[0], float(2 * (1 + 2.0 / 3)));
    // the range of a partly rewritten grid is found again over every point
    f.grid().outputRange(nullptr, max);
    // The maximum sits at index 3 + 3 * 16 = 51, which the cancelled pass never reached, so it is
    // still 7.
    EXPECT_NEAR(max[0], 7, 1e-5);
}

TEST(DataInterpolator, FillingFailsWithOneLogLine)
{
    struct Case
    {
        const char* what;
        int inputs;
        int outputs;
        int resolution;
    };
    const Case cases[] = {{"five inputs", 5, 1, 3}, {"no outputs", 1, 0, 3}, {"resolution 1", 2, 2, 1}};
    for (const Case& c : cases) {
        CqvDataInterpolator f(c.inputs, c.outputs);
        const int resolution[5] = {c.resolution, c.resolution, c.resolution, c.resolution, c.resolution};
        // Created after the interpolator and read before applyFunction, so the count covers the
        // failed fill alone.
        CqvLogCapture log;
        // curved writes three outputs, more than any of these cases has, so the cases rely on the
        // fill being refused before the function is called.
        EXPECT_FALSE(f.setFromFunction(0, nullptr, curved, nullptr, nullptr, resolution, nullptr, nullptr))
            << c.what;
        EXPECT_EQ(log.lines().size(), 1) << c.what;
        // Starts at 1 so that the 0 checked below shows the failing call wrote it.
        uchar completed = 1;
        EXPECT_FALSE(f.applyFunction(
            0, nullptr, [](void*, double*, const double*) {}, nullptr, nullptr, &completed));
        EXPECT_EQ(completed, 0);
    }
}
