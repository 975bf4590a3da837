/*
 * Checks the scattered-data fit from its planning steps to the finished grid. The first tests
 * compare the level ladder, the smoothing factor and the band offsets with fixed tables. The later
 * ones mostly draw points from a known function with samples(), fit them, and compare
 * interpolate() or the grid values with that function or with a second fit. Sampling and error
 * measurement in a test share one generator, so points drawn after the fit continue its sequence.
 * The rest covers widening of the box, cancelling, weights, threads and refused input.
 */
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvDataInterpolatorHelp.h"
#include "Colour/qvRandomGenerator.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {
void affine(const double* in, double* out)
{
    out[0] = 20.0 + 50.0 * in[0] - 30.0 * in[1] + 10.0 * in[2];
    out[1] = -40.0 * in[0] + 60.0 * in[2];
    out[2] = 5.0 + 25.0 * in[1];
}

// A smooth, curved, printer-like response over 0..1³ with outputs over about 0..100.
void curved(const double* in, double* out)
{
    out[0] = 100.0 * std::pow((in[0] + in[1] + in[2]) / 3.0, 1.3);
    out[1] = 60.0 * std::sin(1.2 * in[0] - 0.8 * in[1]) + 10.0 * in[2] * in[2];
    out[2] = 40.0 * in[2] * (1.0 - 0.3 * in[0]) - 20.0 * in[1] * in[1];
}

// The generator is passed by reference, so each call moves it on. A point takes 3 draws for its
// input and 36 for its noise, even with noise 0, so the inputs do not depend on the noise level.
std::vector<CqvScatterPoint> samples(
    int count, void (*function)(const double*, double*), double noise, CqvRandomGenerator& random)
{
    std::vector<CqvScatterPoint> points(static_cast<size_t>(count));
    for (CqvScatterPoint& p : points) {
        for (double& x : p.input) x = random.randomBetween(0, 1);
        function(p.input, p.output);
        // a sum of uniform draws is near enough to Gaussian noise of that deviation
        for (int o = 0; o < 3; ++o) {
            double s = 0;
            // A uniform draw of width 1 has variance 1/12, so twelve of them add up to variance 1.
            // With noise 0.05, a sum of 1.5 shifts the output by 0.075, and no shift can exceed 6
            // * 0.05 = 0.3.
            for (int k = 0; k < 12; ++k) s += random.randomBetween(-0.5, 0.5);
            p.output[o] += noise * s;
        }
    }
    return points;
}

// RMS over the outputs of fit minus function at random points.
double rmsError(
    const CqvDataInterpolator& f, void (*function)(const double*, double*), CqvRandomGenerator& random)
{
    double sum = 0;
    const int n = 3000;
    for (int k = 0; k < n; ++k) {
        double in[3], expected[3], out[3];
        for (double& x : in) x = random.randomBetween(0, 1);
        function(in, expected);
        f.interpolate(in, out);
        for (int o = 0; o < 3; ++o) sum += (out[o] - expected[o]) * (out[o] - expected[o]);
    }
    // One figure for the three outputs together: 3 * 3000 = 9000 squared differences are averaged
    // before the root.
    return std::sqrt(sum / (3 * n));
}

const double kValueLow[3] = {0, -128, -128};
const double kValueHigh[3] = {100.390625, 128, 128};
const double kDeviation[3] = {0.0005, 0.0003, 0.0003};

// The printer builder's fit of 3-in, 3-out points at n³.
bool fitPrinter(CqvDataInterpolator& f, const std::vector<CqvScatterPoint>& points, int n,
    CqvDataInterpolator::ProgressFunction progress = nullptr, void* context = nullptr,
    uchar* completed = nullptr)
{
    const int resolution[3] = {n, n, n};
    // The null pair is the input box, which then covers 0..1 on each axis unless points reach
    // beyond it. The value range and the deviations have one entry per output, so the interpolator
    // must have three outputs.
    return f.fit(0, points.data(), int(points.size()), nullptr, nullptr, resolution, kValueLow, kValueHigh,
        1.0, kDeviation, progress, context, completed);
}
} // namespace

// The largest axis sets the number of levels. From 4 to 25 the expected sizes grow by a constant
// factor of (25/4)^(1/3), about 1.84: 4, 7.4, 13.6 and 25, rounded to 4, 7, 14 and 25. An axis
// that needs fewer steps stays at its full size once it gets there, as the 5 beside 25 does from
// the first level.
TEST(DataInterpolatorFit, ResolutionLadder)
{
    struct Case
    {
        int dimension;
        int resolution[3];
        std::vector<std::vector<int>> levels;
    };
    const Case cases[] = {{1, {8}, {{4}, {8}}}, {1, {17}, {{4}, {8}, {17}}},
        {3, {25, 25, 25}, {{4, 4, 4}, {7, 7, 7}, {14, 14, 14}, {25, 25, 25}}},
        {1, {256}, {{4}, {8}, {16}, {32}, {64}, {128}, {256}}},
        {2, {5, 25}, {{5, 4}, {5, 7}, {5, 14}, {5, 25}}}, {2, {3, 6}, {{3, 4}, {3, 6}}},
        {3, {17, 9, 17}, {{4, 4, 4}, {8, 9, 8}, {17, 9, 17}}}};
    for (const Case& c : cases) {
        const CqvRangeMatrixT<qint32> ladder = CqvDataInterpolator::levelLadder(c.dimension, c.resolution);
        // The row counts must match before the rows are compared, or the loop could index past the
        // end of c.levels.
        ASSERT_EQ(ladder.rowHi() + 1, int(c.levels.size())) << c.resolution[0];
        for (int level = 0; level <= ladder.rowHi(); ++level)
            for (int e = 0; e < c.dimension; ++e)
                EXPECT_EQ(ladder(level, e), c.levels[size_t(level)][size_t(e)])
                    << c.resolution[0] << " level " << level;
    }
}

TEST(DataInterpolatorFit, SmoothingFactorTable)
{
    struct Case
    {
        const char* what;
        int dimension;
        double points;
        double deviation;
        double log10Factor;
    };
    // n = points^(1/dimension) among the count levels, the deviation among the noise levels
    const double wc = 1 - std::log(15.0 / 10.0) / std::log(2.0);
    const double wd = 1 - std::log(0.01 / 0.005) / std::log(0.0125 / 0.005);
    // 225 points over two inputs give n = 15, between the count levels 10 and 20, and 0.01 lies
    // between the deviations 0.005 and 0.0125. On log scales wc is about 0.415 and wd about 0.244,
    // so the four entries blend to about -3.67. The entries are log10 values, so the factors
    // themselves mix geometrically.
    const double blend = wc * (wd * -5.4 + (1 - wd) * -3.5) + (1 - wc) * (wd * -4.0 + (1 - wd) * -3.3);
    // 8 points over three inputs give n = 2, 125 give 5 and 125000 give 50. Values outside the
    // table take its edge entries and are not extrapolated.
    const Case cases[] = {{"below and above the table", 3, 8, 0.1, -1.2},
        {"on a count and a deviation level", 3, 125, 0.0125, -2.6},
        {"on the last count level", 3, 125000, 0.0001, -4.5},
        {"four inputs on the 7.75 row", 4, std::pow(7.75, 4), 0.0075, -2.2},
        {"one input, no noise", 1, 5, 0, -3.7},
        {"dimension above 4 uses the 4 table", 5, std::pow(31.62, 5) * 2, 0.05, 0.0},
        {"blend of four entries", 2, 225, 0.01, blend}};
    for (const Case& c : cases)
        EXPECT_NEAR(std::log10(CqvDataInterpolator::smoothingFactor(c.dimension, c.points, c.deviation)),
            c.log10Factor, 1e-12)
            << c.what;
}

// The expected counts follow (3^d + 1) / 2 + d: the zero offset and the positive half of the
// 3-wide block, plus two steps along each axis. Three inputs give 14 + 3 = 17. Negative offsets
// are left out.
TEST(DataInterpolatorFit, BandColumns)
{
    struct Case
    {
        int dimension;
        int steps[4];
        int columns;
    };
    const Case cases[] = {{1, {1}, 3}, {2, {1, 25}, 7}, {3, {1, 25, 625}, 17}, {4, {1, 9, 81, 729}, 45}};
    for (const Case& c : cases) {
        int offsets[CqvDataInterpolatorHelp::kMaxBands];
        ASSERT_EQ(CqvDataInterpolatorHelp::enumerateBandOffsets(c.dimension, c.steps, offsets), c.columns);
        EXPECT_EQ(offsets[0], 0);
    }
    int offsets[CqvDataInterpolatorHelp::kMaxBands];
    const int steps[3] = {1, 25, 625};
    CqvDataInterpolatorHelp::enumerateBandOffsets(3, steps, offsets);
    // the 13 positive offsets of the 3×3×3 block and two steps along each axis, in order
    const int expected[17] = {0, 1, 2, 24, 25, 26, 50, 599, 600, 601, 624, 625, 626, 649, 650, 651, 1250};
    // The order is checked as well as the set. With steps 1, 25 and 625, 24 is 25 - 1, 599 is 625
    // - 25 - 1 and 1250 is 2 * 625.
    for (int c = 0; c < 17; ++c) EXPECT_EQ(offsets[c], expected[c]) << c;
}

// An affine function has no curvature for smoothing to flatten, and linear interpolation between
// grid points reproduces it, so only a small error from the fit itself may remain.
TEST(DataInterpolatorFit, ReproducesAnAffineFunction)
{
    CqvRandomGenerator random;
    const std::vector<CqvScatterPoint> points = samples(600, affine, 0, random);
    CqvDataInterpolator f(3, 3);
    uchar completed = 0;
    ASSERT_TRUE(fitPrinter(f, points, 17, nullptr, nullptr, &completed));
    EXPECT_EQ(completed, 1);
    // 17 points per axis are reached through 4, 8 and 17.
    EXPECT_EQ(f.levelCount(), 3);
    // held-out points, against outputs spanning about 100
    double worst = 0;
    for (int k = 0; k < 500; ++k) {
        double in[3], expected[3], out[3];
        for (double& x : in) x = random.randomBetween(0, 1);
        affine(in, expected);
        f.interpolate(in, out);
        for (int o = 0; o < 3; ++o) worst = qMax(worst, std::fabs(out[o] - expected[o]));
    }
    EXPECT_LT(worst, 5e-3);
}

TEST(DataInterpolatorFit, SmoothsNoiseOfACurvedFunction)
{
    CqvRandomGenerator random;
    const double sigma = 0.0005 * 100;
    const std::vector<CqvScatterPoint> points = samples(2000, curved, sigma, random);
    CqvDataInterpolator f(3, 3);
    ASSERT_TRUE(fitPrinter(f, points, 17));
    const double rms = rmsError(f, curved, random);
    // A fit that followed the noise would miss by about sigma, so a smaller error shows that
    // neighbouring samples are averaged. The 2000 samples are fewer than the 17³ = 4913 grid
    // points, so smoothness has to settle the rest.
    EXPECT_LT(rms, sigma);
    // the mean of the data starts the coarsest level
    double mean = 0;
    for (const CqvScatterPoint& p : points) mean += p.output[1];
    EXPECT_NEAR(f.valueMean(1), mean / points.size(), 1e-9);
}

TEST(DataInterpolatorFit, DataOutsideTheBoxWidensIt)
{
    CqvRandomGenerator random;
    std::vector<CqvScatterPoint> points = samples(50, affine, 0, random);
    // Three different points each break one limit, so each axis or output has to widen by itself.
    // The expected numbers are exact in binary, which allows EXPECT_EQ: five points make four
    // cells, and 1.5 / 4 = 0.375.
    points[7].input[1] = 1.5;
    points[9].input[2] = -0.25;
    points[11].output[0] = 500;
    CqvDataInterpolator f(3, 3);
    ASSERT_TRUE(fitPrinter(f, points, 5));
    EXPECT_EQ(f.grid().high[1], 1.5);
    EXPECT_EQ(f.grid().low[2], -0.25);
    EXPECT_EQ(f.grid().cellWidth[1], 1.5 / 4);
    EXPECT_EQ(f.valueLow(0), 0);
    EXPECT_EQ(f.valueWidth(0), 500);
    EXPECT_EQ(f.valueWidth(1), 256);
}

TEST(DataInterpolatorFit, CancelledAtOnceLeavesCompletedZeroAfterOneLevel)
{
    CqvRandomGenerator random;
    const std::vector<CqvScatterPoint> points = samples(100, curved, 0, random);
    CqvDataInterpolator f(3, 3);
    int calls = 0;
    auto cancel = [](void* context, double fraction) {
        ++*static_cast<int*>(context);
        // Three levels of three outputs make nine steps, so the first report is 1/9. A failing
        // ASSERT returns no value and would not compile in a lambda that returns int, hence
        // EXPECT.
        EXPECT_NEAR(fraction, 1.0 / 9, 1e-15);
        // A nonzero result asks the fit to stop; going on regardless would raise calls above 1.
        return 1;
    };
    // Starts at 1 so that the 0 checked below must have been written by the fit.
    uchar completed = 1;
    EXPECT_FALSE(fitPrinter(f, points, 17, cancel, &calls, &completed));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, 0);
}

TEST(DataInterpolatorFit, WeightedFitOfACurveAndUnitWeights)
{
    // the gamut code's lightness curve: four points on 256 grid points
    const double in[4] = {0, 20, 80, 100}, out[4] = {5, 22, 78, 95};
    std::vector<CqvScatterPointWeighted> weighted(4);
    std::vector<CqvScatterPoint> plain(4);
    for (int k = 0; k < 4; ++k) {
        weighted[size_t(k)].input[0] = plain[size_t(k)].input[0] = in[k];
        weighted[size_t(k)].output[0] = plain[size_t(k)].output[0] = out[k];
        weighted[size_t(k)].weight = 1.0;
    }
    // The box reaches one unit past the outer points at 0 and 100. Its 102 units over 255 cells
    // make a grid step of 0.4.
    const double low = -1, high = 101, valueLow = 0, valueHigh = 100, deviation = 0.005;
    const int resolution = 256;
    CqvDataInterpolator a(1, 1), b(1, 1);
    ASSERT_TRUE(a.fitWeighted(0, weighted.data(), 4, &low, &high, &resolution, &valueLow, &valueHigh, 5.0,
        &deviation, nullptr, nullptr, nullptr));
    ASSERT_TRUE(b.fit(0, plain.data(), 4, &low, &high, &resolution, &valueLow, &valueHigh, 5.0, &deviation,
        nullptr, nullptr, nullptr));
    EXPECT_EQ(a.levelCount(), 7);
    // Weights of 1 must not change the arithmetic at all, so the grids are compared for equality
    // and not within a tolerance.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(a.grid().values(i)[0], b.grid().values(i)[0]);
    // a smooth curve near the points, rising through the range
    for (int k = 0; k < 4; ++k) {
        double y;
        a.interpolate(&in[k], &y);
        EXPECT_NEAR(y, out[k], 2.0) << in[k];
    }
    for (int i = 1; i < 256; ++i) EXPECT_GT(a.grid().values(i)[0], a.grid().values(i - 1)[0]);
}

TEST(DataInterpolatorFit, TwoFitsOnTwoThreadsAreIndependent)
{
    CqvRandomGenerator random;
    const std::vector<CqvScatterPoint> points = samples(300, curved, 0.05, random);
    // The threads share only the points, which they read, and each fits into its own interpolator.
    // Working state shared between fits would show up as a difference from the fit that ran alone.
    auto run = [&](CqvDataInterpolator& f) { fitPrinter(f, points, 9); };
    CqvDataInterpolator alone(3, 3), first(3, 3), second(3, 3);
    run(alone);
    std::thread t1([&] { run(first); });
    std::thread t2([&] { run(second); });
    // Both threads must have ended before their grids are read.
    t1.join();
    t2.join();
    for (int i = 0; i < alone.grid().pointCount; ++i)
        for (int o = 0; o < 3; ++o) {
            ASSERT_EQ(first.grid().values(i)[o], alone.grid().values(i)[o]);
            ASSERT_EQ(second.grid().values(i)[o], alone.grid().values(i)[o]);
        }
}

TEST(DataInterpolatorFit, RefusedFitsReportFalseCompletedZeroAndOneLine)
{
    CqvRandomGenerator random;
    std::vector<CqvScatterPoint> good = samples(20, affine, 0, random);
    std::vector<CqvScatterPoint> withNan = good;
    withNan[3].output[2] = std::nan("");
    std::vector<CqvScatterPoint> withInfinity = good;
    withInfinity[4].input[0] = HUGE_VAL;
    struct Case
    {
        const char* what;
        int inputs;
        int outputs;
        int resolution;
        const std::vector<CqvScatterPoint>* points;
        int count;
    };
    // Five inputs come with only four resolutions and nine outputs with only three deviations, so
    // the limits must be checked before those arrays are read. 2000³ is 8e9 points, above 2^32,
    // which is about 4.3e9.
    const Case cases[] = {{"resolution 1", 3, 3, 1, &good, 20}, {"no points", 3, 3, 5, &good, 0},
        {"five inputs", 5, 3, 5, &good, 20}, {"nine outputs", 3, 9, 5, &good, 20},
        {"NaN value", 3, 3, 5, &withNan, 20}, {"infinite coordinate", 3, 3, 5, &withInfinity, 20},
        {"grid over 32 bits", 3, 3, 2000, &good, 20}};
    for (const Case& c : cases) {
        CqvDataInterpolator f(c.inputs, c.outputs);
        const int resolution[4] = {c.resolution, c.resolution, c.resolution, c.resolution};
        uchar completed = 1;
        // Made anew for each case and after the interpolator, so that only messages from this fit
        // are counted.
        CqvLogCapture log;
        EXPECT_FALSE(f.fit(0, c.points->data(), c.count, nullptr, nullptr, resolution, nullptr, nullptr, 1.0,
            kDeviation, nullptr, nullptr, &completed))
            << c.what;
        EXPECT_EQ(completed, 0) << c.what;
        EXPECT_EQ(log.lines().size(), 1) << c.what << ": " << qPrintable(log.lines().join(" | "));
        EXPECT_FALSE(f.grid().isAllocated()) << c.what;
    }
}
