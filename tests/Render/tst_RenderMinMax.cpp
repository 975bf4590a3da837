/*
 * Checks the renderer that gives each pixel the minimum and maximum of the considered samples in
 * the square window around it, and the Gaussian kernels built by the same class. Results have two
 * channels, the minimum first. A window reaches radius pixels to each side, so the input needs a
 * border at least that wide, and the samples in that border count like those of the image.
 * Hand-worked cases come first, then a comparison with a plain scan over random data on one and on
 * sixteen threads.
 */
#include "Render/qvRenderMinMax.h"

#include "Image/qvBitmapT.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

using namespace NqvTestPixels;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;
using NqvRenderTestImages::flat;

namespace {
// The result's pixel type for an input of type P: two channels with the same sample type and
// maximum, minimum in channel 0 and maximum in channel 1.
template<class P>
using MinMax = CqvPixelT<typename P::SampleType, 2, P::maxValue>;

// Runs the renderer and returns the result with its concrete type. Null comes back if the renderer
// refuses the input or if the result has another pixel type.
template<class P>
std::unique_ptr<CqvBitmapT<MinMax<P>>> minMaxOf(const CqvBitmapT<P>& input, int radius, int threads = 0)
{
    CqvRenderMinMax renderer;
    renderer.mRadius = radius;
    renderer.setThreadCount(threads);
    std::unique_ptr<CqvBitmapBase> result(renderer.createMinMaxBitmap({&input}));
    auto* typed = CqvBitmapT<MinMax<P>>::castFrom(result.get());
    // Ownership moves to the typed pointer only after a successful cast; otherwise the first
    // pointer still owns the bitmap and deletes it, so it is freed once in either case.
    if (typed) result.release();
    return std::unique_ptr<CqvBitmapT<MinMax<P>>>(typed);
}

} // namespace

TEST(RenderMinMax, RadiusResetAndRefusals)
{
    CqvRenderMinMax renderer;
    EXPECT_EQ(renderer.mRadius, 2);
    renderer.mRadius = 7;
    renderer.reset();
    EXPECT_EQ(renderer.mRadius, 2);

    auto grey = flat<G16>(8, 6, EqvColorMode_Gray, 100, 0);
    // The border of 5 is ample for the radius 1 used below, so this input is refused for its pixel
    // type and not for its border.
    auto rgb = flat<RGB16>(8, 6, EqvColorMode_RGB, 100, 5);
    auto wide = flat<G16>(8, 6, EqvColorMode_Gray, 100, 3);
    struct Case
    {
        const char* what;
        const CqvBitmapBase* input;
        int radius;
    };
    const Case cases[] = {{"border 0 below radius 2", grey.get(), 2}, {"border 3 below radius 4", wide.get(), 4},
        {"id 4", rgb.get(), 1}, {"negative radius", wide.get(), -1}, {"null input", nullptr, 0}};
    for (const auto& c : cases) {
        renderer.mRadius = c.radius;
        EXPECT_EQ(renderer.createMinMaxBitmap({c.input}), nullptr) << c.what;
        // The output is reset first and stays empty.
        auto output = flat<GI16>(3, 3, EqvColorMode_GrayIR, 9, 0);
        // A marker value: if it is gone after the failed call, the output really was reset.
        output->setResolution(qMakePair(300.0, 300.0));
        EXPECT_FALSE(renderer.renderBitmap({c.input}, output.get())) << c.what;
        EXPECT_FALSE(output->isLegal()) << c.what;
        EXPECT_NE(output->getResolutionX(), 300.0) << c.what;
    }
    EXPECT_EQ(renderer.createMinMaxBitmap({}), nullptr);
    // Radius 3 just fits the border of 3, so here the null output alone causes the failure; the
    // same renderer and input succeed right after it.
    renderer.mRadius = 3;
    EXPECT_FALSE(renderer.renderBitmap({wide.get()}, nullptr));

    // The result goes into an output of its type; another type takes nothing and fails.
    CqvBitmapT<GI16> output;
    EXPECT_TRUE(renderer.renderBitmap({wide.get()}, &output));
    EXPECT_EQ(output.getSize(), wide->getSize());
    EXPECT_EQ(output.getColorMode(), EqvColorMode_GrayIR);
    EXPECT_EQ(output.getFilterRadius(), 0);
    EXPECT_EQ(pixel(output, 4, 3), pixelOf<GI16>({100, 100}));
    CqvBitmapT<GI8> foreign;
    EXPECT_FALSE(renderer.renderBitmap({wide.get()}, &foreign));
    EXPECT_FALSE(foreign.isLegal());
}

// The colour mode, not the pixel type, decides how many samples count: the first for Lab, two for
// GrayIR, three for RGB and CMY, four for CMYK and RGBIR. With None nothing is considered and the
// starting values 255 and 0 remain, a minimum above the maximum.
TEST(RenderMinMax, ChannelsOfTheColourMode)
{
    struct Case
    {
        EqvColorMode mode;
        int low, high;
    };
    // Samples 60, 200, 10, 250: the considered ones decide.
    const Case cases[] = {{EqvColorMode_Lab, 60, 60}, {EqvColorMode_RGB, 10, 200}, {EqvColorMode_CMY, 10, 200},
        {EqvColorMode_CMYK, 10, 250}, {EqvColorMode_RGBIR, 10, 250}, {EqvColorMode_GrayIR, 60, 200},
        {EqvColorMode_None, 255, 0}};
    for (const auto& c : cases) {
        auto input = makeBitmap<RGBA8>(5, 4, c.mode);
        input->fill(pixelOf<RGBA8>({60, 200, 10, 250}));
        auto result = minMaxOf(*input, 0);
        ASSERT_TRUE(result) << c.mode;
        EXPECT_EQ(result->getPixelTypeId(), qvPixelTypeIdGrayIR8);
        EXPECT_EQ(pixel(*result, 2, 1), pixelOf<GI8>({double(c.low), double(c.high)})) << c.mode;
    }
}

TEST(RenderMinMax, RadiusZeroKeepsEachPixel)
{
    // CMYK makes all four samples count, and with radius 0 the window is the pixel itself.
    auto input = NqvRenderTestImages::patterned<RGBA16>(9, 7, EqvColorMode_CMYK);
    auto result = minMaxOf(*input, 0);
    ASSERT_TRUE(result);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            const RGBA16& p = pixel(*input, x, y);
            // The initializer-list form of std::minmax returns its pair by value, so lo and hi do
            // not refer to temporaries that are gone.
            const auto [lo, hi] = std::minmax({p[0], p[1], p[2], p[3]});
            EXPECT_EQ(pixel(*result, x, y), pixelOf<GI16>({double(lo), double(hi)})) << x << "," << y;
        }
}

TEST(RenderMinMax, WindowsReachTheirNeighbours)
{
    const int r = 2;
    // One bright pixel in a grey field: the maximum within r of it.
    auto bright = flat<G8>(12, 10, EqvColorMode_Gray, 100, r);
    pixel(*bright, 5, 4)[0] = 200;
    auto result = minMaxOf(*bright, r);
    ASSERT_TRUE(result);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // The window is a square, so the distance counts per axis: columns 3 to 7 and rows 2
            // to 6 see the bright pixel. The minimum stays 100 everywhere, as each window also
            // holds grey pixels.
            const bool near = std::abs(x - 5) <= r && std::abs(y - 4) <= r;
            EXPECT_EQ(pixel(*result, x, y), pixelOf<GI8>({100, near ? 200.0 : 100.0})) << x << "," << y;
        }

    // A zero border pulls the minima within r of the edge down to 0.
    // (a bitmap made with a border of r, whose border holds zeros)
    auto zeroBorder = std::make_unique<CqvBitmapT<G16>>();
    ASSERT_TRUE(zeroBorder->createBitmap(CqvSizeT<int>(12, 10), EqvColorMode_Gray, r));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) pixel(*zeroBorder, x, y)[0] = 5000;
    auto edged = minMaxOf(*zeroBorder, r);
    ASSERT_TRUE(edged);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // With r = 2 and 12 columns, x = 0, 1, 10 and 11 reach into the border. The maximum is
            // still 5000 there, because the window also covers image pixels.
            const bool nearEdge = x < r || y < r || x >= 12 - r || y >= 10 - r;
            EXPECT_EQ(pixel(*edged, x, y), pixelOf<GI16>({nearEdge ? 0.0 : 5000.0, 5000})) << x << "," << y;
        }

    // Samples that are not numbers never take part; the running values start at 1 and 0.
    auto floats = flat<F1>(6, 5, EqvColorMode_Gray, 0.25, 1);
    // The window around (2, 2) spans columns 1 to 3 and misses the 1.5 at column 4; the one around
    // (3, 3) holds both the NaN and the 1.5. That 1.5 is expected back, so float maxima are not
    // limited to 1.
    pixel(*floats, 2, 2)[0] = std::numeric_limits<float>::quiet_NaN();
    pixel(*floats, 4, 2)[0] = 1.5f;
    auto ranged = minMaxOf(*floats, 1);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(pixel(*ranged, 2, 2), pixelOf<F2>({0.25, 0.25}));
    EXPECT_EQ(pixel(*ranged, 3, 3), pixelOf<F2>({0.25, 1.5}));
    auto allNaN = flat<F1>(3, 3, EqvColorMode_Gray, std::numeric_limits<double>::quiet_NaN(), 1);
    auto neutral = minMaxOf(*allNaN, 1);
    ASSERT_TRUE(neutral);
    // With nothing but NaN in the window, the starting values come through unchanged.
    EXPECT_EQ(pixel(*neutral, 1, 1), pixelOf<F2>({1.0, 0.0}));
}

namespace {
// The renderer against a plain scan of every window, on one thread and on sixteen, for an input
// of random samples in the image and in its whole border. Sizes and radii decide which paths
// run: windows of three rows joined directly and longer ones in blocks, heights that are no
// multiple of the window, rows of whole vectors or with a remainder, and strips that share
// their edge rows.
template<class P>
void expectPlainWindowScan(int width, int height, std::initializer_list<int> radii)
{
    using S = typename P::SampleType;
    constexpr int C = P::channels;
    // Four-channel input is created in RGB mode, so its fourth sample is filled with random values
    // but must not influence the result.
    const int considered = C == 1 ? 1 : 3;
    // The fixed seed gives the same samples on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    auto input = std::make_unique<CqvBitmapT<P>>();
    ASSERT_TRUE(input->createBitmap(
        CqvSizeT<int>(width, height), C == 1 ? EqvColorMode_Gray : EqvColorMode_RGB, 23));
    // The border is 23 wide, the largest radius used below; a larger radius in the calls needs a
    // wider border here and in createBitmap. Negative coordinates address the border. Integer
    // samples cover 0 to maxValue inclusive, floats 0 to 1 in steps of 1/10000.
    for (int y = -23; y < height + 23; ++y)
        for (int x = -23; x < width + 23; ++x)
            for (int c = 0; c < C; ++c)
                pixel(*input, x, y)[c] = P::isFloat ? S(double(random() % 10001) / 10000.0)
                                                    : S(random() % (unsigned(P::maxValue) + 1));

    using Q = MinMax<P>;
    for (int r : radii) {
        std::vector<Q> expected(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The minimum starts at the top of the range and the maximum at 0, the same
                // neutral values the renderer uses, so the first sample can replace either.
                S lo = S(P::isFloat ? 1 : P::maxValue), hi = S(0);
                for (int wy = y - r; wy <= y + r; ++wy)
                    for (int wx = x - r; wx <= x + r; ++wx)
                        for (int c = 0; c < considered; ++c) {
                            const S sample = pixel(*input, wx, wy)[c];
                            if (sample < lo) lo = sample;
                            if (sample > hi) hi = sample;
                        }
                expected[size_t(y) * width + x][0] = lo;
                expected[size_t(y) * width + x][1] = hi;
            }
        // The expected values are computed once per radius and serve both thread counts, so the
        // threaded result is held to the same bytes as the single-threaded one.
        for (int threads : {1, 16}) {
            auto result = minMaxOf(*input, r, threads);
            ASSERT_TRUE(result) << r;
            // Rows are compared one at a time through their own line pointers, since the expected
            // pixels are packed without the gaps a bitmap may have between rows. The comparison is
            // bytewise, so floats must match exactly and not just closely.
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(std::memcmp(result->getLineRef(y).get(), expected.data() + size_t(y) * width,
                              size_t(width) * sizeof(Q)),
                    0)
                    << C << " channels of " << sizeof(S) << " bytes, radius " << r << " threads " << threads
                    << " row " << y;
        }
    }
}
} // namespace

TEST(RenderMinMax, EqualsAPlainWindowScan)
{
    // Radius 23 makes a window of 2 x 23 + 1 = 47 rows, exactly the image height, while radius 1
    // gives the three-row case.
    expectPlainWindowScan<RGBA16>(61, 47, {1, 5, 23});
    // Radius 5 means windows of 11 rows, and 70 = 6 x 11 + 4 leaves a remainder; so does radius 7
    // with 70 = 4 x 15 + 10.
    expectPlainWindowScan<G16>(150, 70, {1, 2, 5, 7});
    expectPlainWindowScan<G8>(150, 70, {1, 5});
    expectPlainWindowScan<RGBA8>(83, 40, {1, 5});
    expectPlainWindowScan<F1>(83, 40, {1, 5});
}

TEST(RenderMinMax, GaussianKernels)
{
    struct Case
    {
        unsigned radius;
        double factor;
        bool fromLarger;
        float rows[3][3];
    };
    const Case cases[] = {
        {1, 1.0, false, {{0.011344f, 0.08382f, 0.011344f}, {0.08382f, 0.619347f, 0.08382f}, {0.011344f, 0.08382f, 0.011344f}}},
        {1, 3.0, true, {{0.092821f, 0.119451f, 0.092821f}, {0.119451f, 0.150912f, 0.119451f}, {0.092821f, 0.119451f, 0.092821f}}},
    };
    for (const auto& c : cases) {
        CqvGridT<float> grid;
        // With the last argument true the weights are scaled to a sum of 1: in the first case
        // 0.619347 + 4 x 0.08382 + 4 x 0.011344 = 1.000003, the excess coming from the six
        // decimals. The ratio of edge to centre there is exp(-2), about 0.1353.
        CqvRenderMinMax::createGaussianKernel(c.radius, grid, c.factor, c.fromLarger, true);
        ASSERT_EQ(grid.getSize(), qMakePair(3, 3));
        for (unsigned y = 0; y < 3; ++y)
            for (unsigned x = 0; x < 3; ++x)
                // six decimals, plus the rounding of single precision
                EXPECT_NEAR(grid(x, y), c.rows[y][x], 6e-7) << c.factor << " " << x << "," << y;
    }

    CqvGridT<float> grid;
    // Radius 0 leaves a single cell, which normalising turns into exactly 1.
    CqvRenderMinMax::createGaussianKernel(0, grid, 3.0, true, true);
    EXPECT_EQ(grid.getSize(), qMakePair(1, 1));
    EXPECT_EQ(grid(0, 0), 1.0f);

    // A grid that held a larger kernel comes back n x n.
    CqvRenderMinMax::createGaussianKernel(5, grid, 1.0, false, false);
    // A kernel measures 2 x radius + 1 cells a side, so radius 5 gives 11, and the radius 2 that
    // follows must shrink the same grid to 5.
    EXPECT_EQ(grid.getSize(), qMakePair(11, 11));
    EXPECT_EQ(grid(5, 5), 1.0f) << "the centre of a plain kernel is exactly 1";
    CqvRenderMinMax::createGaussianKernel(2, grid, 3.0, true, false);
    EXPECT_EQ(grid.getSize(), qMakePair(5, 5));
    EXPECT_GT(grid(0, 0), 0.0f);
    // Without normalising, the centre of this kind of kernel is about 0.7364 and not 1 as in the
    // plain kind.
    EXPECT_NEAR(grid(2, 2), 1.0 - std::exp(-4.0 / 3.0), 1e-6);

    // Radius 0 of a plain kernel and a spread that is not positive: one weight of 1.
    CqvRenderMinMax::createGaussianKernel(0, grid, 1.0, false, false);
    EXPECT_EQ(grid.getSize(), qMakePair(1, 1));
    EXPECT_EQ(grid(0, 0), 1.0f);
    // Radius 3 would normally give 7 x 7. A factor of zero, below zero or NaN falls back to the
    // single weight instead, and NaN needs its own case because it compares false with any number.
    for (double factor : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Created anew for each factor, so the one expected log line belongs to that call alone.
        CqvLogCapture log;
        CqvRenderMinMax::createGaussianKernel(3, grid, factor, false, true);
        EXPECT_EQ(grid.getSize(), qMakePair(1, 1)) << factor;
        EXPECT_EQ(grid(0, 0), 1.0f) << factor;
        EXPECT_EQ(log.lines().size(), 1) << factor;
    }
}
