/*
 * Checks the measurements of CqvRenderMinMax: means, variances and extremes of a region, the
 * brightest point of each channel, and the two-sample map of local minima and maxima. The tests
 * build small bitmaps whose results can be worked out by hand, or compare against a plain scan,
 * another thread count or a step-by-step reconstruction. Measured values are scaled so that the
 * largest integer sample is 1.0, and an empty rectangle stands for the whole bitmap. Where
 * messages matter, a CqvLogCapture must exist before the call, and each take() hands over the
 * lines gathered since the last one.
 */
#include "Render/qvRenderMinMax.h"

#include "Image/qvBitmapT.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace NqvTestPixels;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;
using NqvRenderTestImages::flat;

namespace {
// The explicit vector lets a call site write its corners as a braced list.
CqvPolygonD polygonOf(std::initializer_list<CqvPointD> points)
{
    return CqvPolygonD(std::vector<CqvPointD>(points));
}

// Mean of the first channel of a 100 x 3 grey bitmap whose column x holds x, over a row span.
double spanMean(const CqvPolygonD& polygon)
{
    // With the column number as brightness, the mean tells which columns were visited: 10 .. 20
    // average to 15, and losing column 10 moves that to 15.5.
    auto bitmap = makeBitmap<G8>(100, 3, EqvColorMode_Gray);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 100; ++x) pixel(*bitmap, x, y)[0] = (unsigned char)(x);
    CqvRenderMinMax renderer;
    // Only row 1 is measured, so the result depends on where the polygon crosses that single row.
    const std::vector<double> mean = renderer.getMean(bitmap.get(), CqvRectT<int>(0, 1, 100, 2), &polygon);
    // Multiplying by 255 turns the 0 .. 1 mean back into a column number. No visited pixel gives
    // an empty vector, reported as -1, which no real mean can equal.
    return mean.empty() ? -1.0 : mean[0] * 255.0;
}
} // namespace

TEST(RenderMinMaxMeasure, MeansOfRegions)
{
    CqvRenderMinMax renderer;
    // 51 / 255 is exactly one fifth, hence the 0.2 expected below.
    auto grey = flat<G8>(20, 10, EqvColorMode_Gray, 51);
    auto white16 = flat<G16>(7, 5, EqvColorMode_Gray, 65535);
    const CqvRectT<int> none;
    // Three kinds of empty rectangle: default, zero width and zero height. All must measure the
    // full image, even though two of them carry non-zero coordinates.
    for (const CqvRectT<int>& rect : {none, CqvRectT<int>(3, 0, 3, 9), CqvRectT<int>(0, 2, 10, 2)}) {
        ASSERT_EQ(renderer.getMean(grey.get(), rect, nullptr).size(), 1u);
        EXPECT_DOUBLE_EQ(renderer.getMean(grey.get(), rect, nullptr)[0], 0.2);
        EXPECT_FLOAT_EQ(renderer.getMeanF(grey.get(), rect, nullptr)[0], 0.2f);
        EXPECT_DOUBLE_EQ(renderer.getMean(white16.get(), rect, nullptr)[0], 1.0);
    }
    // An empty rectangle is the whole bitmap: a half-bright column only counts there.
    for (int y = 0; y < 10; ++y) pixel(*grey, 19, y)[0] = 255;
    // (19 * 51 + 255) / 20 is 61.2, or 0.24 after division by 255. Leaving out column 19 brings
    // back 0.2, which also shows that the right edge is exclusive.
    EXPECT_NEAR(renderer.getMean(grey.get(), none, nullptr)[0], (19 * 51 + 255) / 20.0 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(renderer.getMean(grey.get(), CqvRectT<int>(0, 0, 19, 10), nullptr)[0], 0.2);
    // A rectangle reaching past the image is clipped to it.
    EXPECT_DOUBLE_EQ(renderer.getMean(grey.get(), CqvRectT<int>(-50, -5, 19, 1000), nullptr)[0], 0.2);

    // Crossings at x + 0.5, truncated: 10.4 .. 20.6 covers 10 .. 20, a start at 10.5 gives 11,
    // 2.4 .. 7.6 gives 2 .. 7.
    EXPECT_DOUBLE_EQ(spanMean(polygonOf({{10.4, 0}, {20.6, 0}, {20.6, 3}, {10.4, 3}})), 15.0);
    // 10.5 + 0.5 is exactly 11, so column 10 drops out and 11 .. 20 average to 15.5. The right
    // crossing, 20.6 + 0.5 = 21.1, truncates to 21 and acts as an exclusive end.
    EXPECT_DOUBLE_EQ(spanMean(polygonOf({{10.5, 0}, {20.6, 0}, {20.6, 3}, {10.5, 3}})), 15.5);
    EXPECT_DOUBLE_EQ(spanMean(polygonOf({{2.4, 0}, {7.6, 0}, {7.6, 3}, {2.4, 3}})), 4.5);
    // A polygon missing every row, and one with NaN corners, measure nothing and crash nothing.
    EXPECT_EQ(spanMean(polygonOf({{0, 50}, {10, 50}, {10, 60}})), -1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The result is ignored on purpose: the call only has to return. NaN and 1e300 have no int
    // equivalent, so such crossings cannot simply be converted to columns.
    spanMean(polygonOf({{nan, 0}, {1e300, 0}, {-1e300, 3}, {nan, 3}}));
    // A point-less polygon is no limit.
    EXPECT_DOUBLE_EQ(spanMean(CqvPolygonD()), 49.5);

    // Every sample of the pixel type, whatever the colour mode.
    auto rgba = flat<RGBA16>(4, 4, EqvColorMode_RGB, 0);
    // The samples scale to 0, 0.2, 1 and 1. The mode is RGB, yet the fourth sample must still be
    // measured.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pixel(*rgba, x, y) = pixelOf<RGBA16>({0, 13107, 65535, 32767.5 * 2});
    const std::vector<double> four = renderer.getMean(rgba.get(), none, nullptr);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_DOUBLE_EQ(four[1], 0.2);
    EXPECT_DOUBLE_EQ(four[3], 1.0);
}

TEST(RenderMinMaxMeasure, UnsupportedTypesGiveNeutralResults)
{
    CqvRenderMinMax renderer;
    auto bi = flat<Bi>(4, 4, EqvColorMode_Gray, 1);
    auto gi8 = flat<GI8>(4, 4, EqvColorMode_GrayIR, 9);
    auto gi16 = flat<GI16>(4, 4, EqvColorMode_GrayIR, 9);
    // At 40 x 40 there is room for blocks of 8, so the missing area map for this bitmap comes from
    // its pixel type and not from its size.
    auto f2 = flat<F2>(40, 40, EqvColorMode_GrayIR, 0.5);
    // The casts give all elements of the list one common type, which the range loop needs to
    // deduce it.
    for (const CqvBitmapBase* b : {(const CqvBitmapBase*)bi.get(), (const CqvBitmapBase*)gi8.get(),
             (const CqvBitmapBase*)gi16.get(), (const CqvBitmapBase*)f2.get(), (const CqvBitmapBase*)nullptr}) {
        EXPECT_TRUE(renderer.getMean(b, CqvRectT<int>(), nullptr).empty());
        EXPECT_TRUE(renderer.getMeanF(b, CqvRectT<int>(), nullptr).empty());
        EXPECT_TRUE(renderer.getVariance(b, CqvRectT<int>(), nullptr).empty());
        // Unusual start positions make any write to them visible.
        CqvPointT<int> low(-3, -4), high(-5, -6);
        // An unsupported or null bitmap gives (0, 0). That differs from a supported bitmap in
        // which no pixel is visited, which gives (1, 0).
        EXPECT_EQ(CqvRenderMinMax::getMinMax(b, &low, &high, CqvRectT<int>(), nullptr), std::make_pair(0.0, 0.0));
        EXPECT_EQ(low, CqvPointT<int>(-3, -4));
        EXPECT_EQ(high, CqvPointT<int>(-5, -6));
        EXPECT_EQ(renderer.getMinMaxAreaBmp(b, 8), nullptr);
    }
}

TEST(RenderMinMaxMeasure, ExtremesOfRegions)
{
    // The value of a pixel is the mean of every sample of its type.
    auto rgba8 = flat<RGBA8>(6, 6, EqvColorMode_RGB, 10);
    // (255 + 255 + 255 + 0) / 4 / 255 = 0.75. The fourth sample counts here although the mode is
    // RGB; leaving it out would give 1.0.
    pixel(*rgba8, 4, 2) = pixelOf<RGBA8>({255, 255, 255, 0});
    EXPECT_DOUBLE_EQ(CqvRenderMinMax::getMinMax(rgba8.get(), CqvRectT<int>(), nullptr).second, 0.75);
    auto rgb16 = flat<RGB16>(6, 6, EqvColorMode_RGB, 0);
    pixel(*rgb16, 1, 1) = pixelOf<RGB16>({65535, 0, 0});
    EXPECT_DOUBLE_EQ(CqvRenderMinMax::getMinMax(rgb16.get(), CqvRectT<int>(), nullptr).second, 1.0 / 3.0);

    // The first of equal extremes in row order, across the chunks that rows are walked in.
    auto grey = flat<G16>(40, 70, EqvColorMode_Gray, 30000);
    // Row order decides between the two equal minima: (5, 3) wins over (2, 7) although its column
    // is larger. The two maxima lie far apart in rows, so a later chunk must not replace the
    // result of an earlier one.
    pixel(*grey, 5, 3)[0] = 7;
    pixel(*grey, 2, 7)[0] = 7;
    pixel(*grey, 9, 40)[0] = 60000;
    pixel(*grey, 1, 69)[0] = 60000;
    CqvPointT<int> low(-1, -1), high(-1, -1);
    // The last argument is the thread count; with 16 threads the tie must still go to the first
    // pixel in row order.
    const auto extremes = CqvRenderMinMax::getMinMax(grey.get(), &low, &high, CqvRectT<int>(), nullptr, 16);
    EXPECT_DOUBLE_EQ(extremes.first, 7 / 65535.0);
    EXPECT_DOUBLE_EQ(extremes.second, 60000 / 65535.0);
    EXPECT_EQ(low, CqvPointT<int>(5, 3));
    EXPECT_EQ(high, CqvPointT<int>(9, 40));
    // A rectangle that leaves (5, 3) out finds (2, 7).
    CqvRenderMinMax::getMinMax(grey.get(), &low, nullptr, CqvRectT<int>(0, 4, 40, 70), nullptr);
    // The call above passes null for the maximum's position, so either position may be left out.
    EXPECT_EQ(low, CqvPointT<int>(2, 7));

    // A plain scan in row order agrees, ties included (a coarse pattern repeats its values).
    auto coarse = NqvRenderTestImages::patterned<RGB16>(97, 61, EqvColorMode_RGB, 2);
    // Integer division followed by multiplication leaves at most eight levels per sample, 0, 8192
    // .. 57344, which makes equal extremes likely.
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x)
            for (int c = 0; c < 3; ++c) pixel(*coarse, x, y)[c] = (unsigned short)(pixel(*coarse, x, y)[c] / 8192 * 8192);
    // Both starts lie outside the range of 16-bit means, so the first pixel visited sets both
    // extremes.
    double lowest = 1e9, highest = -1;
    CqvPointT<int> lowestAt, highestAt;
    for (int y = 5; y < 50; ++y)
        for (int x = 3; x < 90; ++x) {
            const RGB16& p = pixel(*coarse, x, y);
            const double v = (double(p[0]) + p[1] + p[2]) / 3.0;
            // The strict comparison keeps the first of equal values; with <= the reference would
            // end on the last one and disagree about ties.
            if (v < lowest) {
                lowest = v;
                lowestAt = CqvPointT<int>(x, y);
            }
            if (v > highest) {
                highest = v;
                highestAt = CqvPointT<int>(x, y);
            }
        }
    const auto coarseExtremes
        = CqvRenderMinMax::getMinMax(coarse.get(), &low, &high, CqvRectT<int>(3, 5, 90, 50), nullptr, 16);
    // Compared exactly, since the same pixels must give the same mean and not merely a close one.
    EXPECT_EQ(coarseExtremes, std::make_pair(lowest / 65535.0, highest / 65535.0));
    EXPECT_EQ(low, lowestAt);
    EXPECT_EQ(high, highestAt);

    // Floats: the searches start at 1.0 and 0, and NaN takes no part.
    auto floats = flat<F1>(5, 5, EqvColorMode_Gray, 2.0);
    // No pixel is below the start value of 1.0, so the reported minimum is 1.0 although the image
    // holds only 2.0.
    EXPECT_EQ(CqvRenderMinMax::getMinMax(floats.get(), CqvRectT<int>(), nullptr), std::make_pair(1.0, 2.0));
    // Every ordered comparison with NaN is false, so such a pixel can replace neither extreme.
    pixel(*floats, 2, 2)[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CqvRenderMinMax::getMinMax(floats.get(), CqvRectT<int>(), nullptr), std::make_pair(1.0, 2.0));
    auto f4 = flat<F4>(3, 3, EqvColorMode_RGB, 0.5);
    // The four samples average to 0.25, below the 0.5 around them. The tolerance covers decimal
    // fractions that float cannot hold exactly.
    pixel(*f4, 0, 2) = pixelOf<F4>({0.1, 0.2, 0.3, 0.4});
    EXPECT_NEAR(CqvRenderMinMax::getMinMax(f4.get(), CqvRectT<int>(), nullptr).first, 0.25, 1e-7);

    // No visited pixel: the start values, positions untouched.
    const CqvPolygonD outside = polygonOf({{0, 500}, {10, 500}, {10, 600}});
    low = CqvPointT<int>(-8, -8);
    EXPECT_EQ(CqvRenderMinMax::getMinMax(grey.get(), &low, &high, CqvRectT<int>(), &outside),
        std::make_pair(1.0, 0.0));
    EXPECT_EQ(low, CqvPointT<int>(-8, -8));
    CqvRenderMinMax renderer;
    EXPECT_TRUE(renderer.getVariance(grey.get(), CqvRectT<int>(), &outside).empty());
    EXPECT_TRUE(renderer.getMean(grey.get(), CqvRectT<int>(), &outside).empty());
}

TEST(RenderMinMaxMeasure, Variances)
{
    CqvRenderMinMax renderer;
    auto half = flat<RGBA8>(8, 6, EqvColorMode_RGB, 77);
    // Channel 1 is 0 in one half and 1 in the other: mean 0.5, each deviation squared 0.25, so the
    // variance is 0.25. That is division by the count, 48; dividing by 47 would give about 0.255.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) pixel(*half, x, y)[1] = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x) pixel(*half, x, y)[1] = 255;
    const std::vector<double> v = renderer.getVariance(half.get(), CqvRectT<int>(), nullptr);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_DOUBLE_EQ(v[1], 0.25);
    // Channel 0 is uniform. Rounding may leave a tiny remainder, but it must not be negative, or a
    // later square root would give NaN.
    EXPECT_NEAR(v[0], 0.0, 1e-12);
    EXPECT_GE(v[0], 0.0);
    EXPECT_EQ(renderer.getChannelVariances(half.get(), CqvRectT<int>(), nullptr), v);

    // Uniform regions never come out below 0, whatever the value.
    for (double value : {0.1, 0.3, 0.7, 1.0 / 3.0}) {
        auto uniformF = flat<F4>(33, 17, EqvColorMode_RGB, value);
        for (double x : renderer.getVariance(uniformF.get(), CqvRectT<int>(), nullptr)) EXPECT_GE(x, 0.0) << value;
    }
    auto rgb = flat<RGB16>(5, 5, EqvColorMode_RGB, 12345);
    for (double x : renderer.getVariance(rgb.get(), CqvRectT<int>(), nullptr)) EXPECT_GE(x, 0.0);
    EXPECT_EQ(renderer.getVariance(rgb.get(), CqvRectT<int>(), nullptr).size(), 3u);
}

TEST(RenderMinMaxMeasure, ThreadCountsGiveTheSameResults)
{
    auto image = NqvRenderTestImages::patterned<F4>(301, 211, EqvColorMode_RGB, 3);
    auto image16 = NqvRenderTestImages::patterned<RGB16>(301, 211, EqvColorMode_RGB, 5);
    // Slanted edges give the rows different spans, so the pixels per row vary when the work is
    // divided.
    const CqvPolygonD polygon = polygonOf({{3.3, 2.1}, {280.7, 20.2}, {250.1, 200.9}, {10.6, 190.4}});
    CqvRenderMinMax one, many;
    // Results are compared for exact equality. Floating-point addition depends on its order, so
    // partial sums must be formed and joined in a way that the number of threads does not change.
    one.setThreadCount(1);
    many.setThreadCount(16);
    for (const CqvPolygonD* p : {(const CqvPolygonD*)nullptr, &polygon}) {
        EXPECT_EQ(one.getMean(image.get(), CqvRectT<int>(), p), many.getMean(image.get(), CqvRectT<int>(), p));
        EXPECT_EQ(one.getMeanF(image.get(), CqvRectT<int>(), p), many.getMeanF(image.get(), CqvRectT<int>(), p));
        EXPECT_EQ(one.getVariance(image.get(), CqvRectT<int>(), p), many.getVariance(image.get(), CqvRectT<int>(), p));
        EXPECT_EQ(one.getMean(image16.get(), CqvRectT<int>(), p), many.getMean(image16.get(), CqvRectT<int>(), p));
        // Fresh points for each pass, so a position left unwritten cannot match by way of the
        // previous pass.
        CqvPointT<int> a, b, c, d;
        EXPECT_EQ(CqvRenderMinMax::getMinMax(image.get(), &a, &b, CqvRectT<int>(), p, 1),
            CqvRenderMinMax::getMinMax(image.get(), &c, &d, CqvRectT<int>(), p, 16));
        EXPECT_EQ(a, c);
        EXPECT_EQ(b, d);
    }
    EXPECT_EQ(one.findMaxPoints(*image, CqvRectT<int>()), many.findMaxPoints(*image, CqvRectT<int>()));
}

TEST(RenderMinMaxMeasure, SinglePrecisionMeanOfAWholeScan)
{
    // 24 million samples are enough to expose a naive float sum: from 2^24, about 16.8 million,
    // adding a value of 1 or less no longer changes it. The single-precision mean must still agree
    // to one part in a million.
    auto scan = NqvRenderTestImages::patterned<G16>(6000, 4000, EqvColorMode_Gray, 9);
    CqvRenderMinMax renderer;
    const double mean = renderer.getMean(scan.get(), CqvRectT<int>(), nullptr).at(0);
    EXPECT_NEAR(renderer.getMeanF(scan.get(), CqvRectT<int>(), nullptr).at(0), mean, mean * 1e-6);
    // Exact integer sums: the mean is the plain sum over the count.
    double sum = 0.0;
    // The total is at most 24e6 * 65535, about 1.6e12, far below 2^53, so this double sum of
    // integers is exact and can serve as the reference.
    for (int y = 0; y < 4000; ++y) {
        const G16* row = scan->getLineRef(y).get();
        for (int x = 0; x < 6000; ++x) sum += row[x][0];
    }
    EXPECT_DOUBLE_EQ(mean, sum * (1.0 / (24e6 * 65535.0)));
}

TEST(RenderMinMaxMeasure, MaximumPoints)
{
    CqvRenderMinMax renderer;
    // In an all-zero image nothing stands out, and the point is the first pixel.
    EXPECT_EQ(renderer.findMaxPoints(*flat<G8>(9, 9, EqvColorMode_Gray, 0), CqvRectT<int>()),
        std::vector<CqvPointT<int>>({CqvPointT<int>(0, 0)}));

    auto twice = flat<G16>(9, 9, EqvColorMode_Gray, 3);
    pixel(*twice, 5, 3)[0] = 900;
    pixel(*twice, 2, 7)[0] = 900;
    // This rectangle has zero width, so the whole image is searched and the first of the two equal
    // maxima is returned.
    EXPECT_EQ(renderer.findMaxPoints(*twice, CqvRectT<int>(4, 4, 4, 9)).at(0), CqvPointT<int>(5, 3));

    auto four = flat<RGBA8>(10, 10, EqvColorMode_RGB, 1);
    // Each channel has its peak at a different pixel, which shows that the result holds one point
    // per sample, in channel order.
    pixel(*four, 1, 2)[0] = 200;
    pixel(*four, 3, 4)[1] = 200;
    pixel(*four, 5, 6)[2] = 200;
    pixel(*four, 7, 8)[3] = 200;
    EXPECT_EQ(renderer.findMaxPoints(*four, CqvRectT<int>()),
        std::vector<CqvPointT<int>>({{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    // This type is refused by the means and extremes but accepted here. Channel 0 is all zero and
    // yields (0, 0); channel 1 yields its single bright pixel.
    auto gi = flat<GI16>(10, 10, EqvColorMode_GrayIR, 0);
    pixel(*gi, 9, 9)[1] = 1;
    EXPECT_EQ(renderer.findMaxPoints(*gi, CqvRectT<int>()), std::vector<CqvPointT<int>>({{0, 0}, {9, 9}}));

    auto spectrum = flat<F1>(64, 64, EqvColorMode_Gray, 0.25);
    // The larger peak lies at column 5, outside the rectangle that starts at column 10. The first
    // search must skip it and report (20, 15) in image coordinates, not relative to the rectangle;
    // the empty rectangle then finds it.
    pixel(*spectrum, 20, 15)[0] = 5.0f;
    pixel(*spectrum, 5, 15)[0] = 9.0f;
    EXPECT_EQ(renderer.findMaxPoints(*spectrum, CqvRectT<int>(10, 10, 32, 32)).at(0), CqvPointT<int>(20, 15));
    EXPECT_EQ(renderer.findMaxPoints(*spectrum, CqvRectT<int>(10, 10, 10, 32)).at(0), CqvPointT<int>(5, 15));
    auto negative = flat<F4>(8, 8, EqvColorMode_RGB, -0.5);
    // Values below 0 still give one point per channel, each equal to a default-constructed point.
    EXPECT_EQ(renderer.findMaxPoints(*negative, CqvRectT<int>()), std::vector<CqvPointT<int>>(4));

    CqvLogCapture log;
    // A bitmap without pixels gives an empty result and two log lines: one naming the function,
    // one naming the failed condition.
    EXPECT_TRUE(renderer.findMaxPoints(CqvBitmapT<G8>(), CqvRectT<int>()).empty());
    QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QLatin1String("findMaxPointsT"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QLatin1String("qvDebug: Error: inBitmap.size() == 0"));
    // An unsupported pixel type also gives an empty result, but with a single line.
    EXPECT_TRUE(renderer.findMaxPoints(*flat<Bi>(4, 4, EqvColorMode_Gray, 1), CqvRectT<int>()).empty());
    lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(" Error"))) << lines[0].toStdString();
}

TEST(RenderMinMaxMeasure, AreaGrids)
{
    struct Case
    {
        int w, h, r;
        CqvRectT<int> rect;
        int nW, nH;
    };
    // The expected counts are all even. 100 columns with r 8 take 12 blocks, 96 columns, leaving 2
    // on each side; 1000 columns with r 64 take 14 blocks although 15 would fit. 16 columns give
    // two blocks, but 17 give none: left and right meet at 9.
    const Case cases[] = {{16, 16, 8, {0, 0, 16, 16}, 2, 2}, {100, 80, 8, {2, 0, 98, 80}, 12, 10},
        {101, 81, 8, {3, 9, 99, 73}, 12, 8}, {18, 19, 8, {1, 2, 17, 18}, 2, 2}, {17, 16, 8, {9, 0, 9, 16}, 0, 2},
        {1000, 700, 64, {52, 30, 948, 670}, 14, 10}};
    for (const Case& c : cases) {
        CqvRectT<int> rect;
        CqvSizeT<int> blocks;
        CqvRenderMinMax::getMinMaxAreaGrid(CqvSizeT<int>(c.w, c.h), c.r, rect, blocks);
        EXPECT_EQ(rect, c.rect) << c.w << "x" << c.h;
        EXPECT_EQ(blocks, CqvSizeT<int>(c.nW, c.nH)) << c.w << "x" << c.h;
        // One direction without blocks is enough for there to be no cells, as in the 17 x 16 case
        // with its 0 x 2 grid.
        EXPECT_EQ(CqvRenderMinMax::hasMinMaxAreaCells(CqvSizeT<int>(c.w, c.h), c.r), c.nW * c.nH != 0);
    }
    // A radius of 0 or less has no grid and must be answered with false.
    EXPECT_FALSE(CqvRenderMinMax::hasMinMaxAreaCells(CqvSizeT<int>(100, 100), 0));
    EXPECT_FALSE(CqvRenderMinMax::hasMinMaxAreaCells(CqvSizeT<int>(100, 100), -4));
}

TEST(RenderMinMaxMeasure, AreaBitmapRefusals)
{
    CqvRenderMinMax renderer;
    CqvLogCapture log;
    // 15 columns are fewer than two blocks of 8, which is refused with a message.
    EXPECT_EQ(renderer.getMinMaxAreaBmp(flat<G8>(15, 100, EqvColorMode_Gray, 5).get(), 8), nullptr);
    QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QLatin1String("qvDebug: CqvRenderMinMax::getMinMaxAreaBmpT : Error: Input bitmap is too "
                                      "small for radius to use!"));
    // 17 columns hold two blocks of 8 but give a grid without columns. This refusal is silent, as
    // are those for radius 0 and a null bitmap; the empty log below covers all three.
    EXPECT_EQ(renderer.getMinMaxAreaBmp(flat<G8>(17, 16, EqvColorMode_Gray, 5).get(), 8), nullptr);
    EXPECT_EQ(renderer.getMinMaxAreaBmp(flat<G8>(17, 16, EqvColorMode_Gray, 5).get(), 0), nullptr);
    EXPECT_EQ(renderer.getMinMaxAreaBmp(nullptr, 8), nullptr);
    EXPECT_TRUE(log.take().isEmpty());
}

namespace {
template<class P>
std::unique_ptr<CqvBitmapT<CqvPixelT<typename P::SampleType, 2, P::maxValue>>> areaOf(
    const CqvBitmapT<P>& input, int r)
{
    using Q = CqvPixelT<typename P::SampleType, 2, P::maxValue>;
    CqvRenderMinMax renderer;
    // The caller owns the returned bitmap, so it is held at once and freed even if its type is not
    // the expected one.
    std::unique_ptr<CqvBitmapBase> result(renderer.getMinMaxAreaBmp(&input, r));
    auto* typed = CqvBitmapT<Q>::castFrom(result.get());
    EXPECT_NE(typed, nullptr);
    // Ownership moves to the typed pointer only after a successful cast. Releasing earlier would
    // leak a bitmap of another type; not releasing would delete it twice.
    if (typed) result.release();
    return std::unique_ptr<CqvBitmapT<Q>>(typed);
}

// The smallest and largest sample of channel c over the image.
template<class Q>
std::pair<double, double> rangeOf(const CqvBitmapT<Q>& bitmap, int c)
{
    // Starts beyond any sample value used here, so the first pixel replaces both.
    double low = 1e300, high = -1e300;
    for (int y = 0; y < bitmap.getHeight(); ++y)
        for (int x = 0; x < bitmap.getWidth(); ++x) {
            low = std::min(low, double(pixel(bitmap, x, y)[c]));
            high = std::max(high, double(pixel(bitmap, x, y)[c]));
        }
    return {low, high};
}
} // namespace

TEST(RenderMinMaxMeasure, AreaBitmaps)
{
    CqvLogCapture log;
    // 16 x 16 is the smallest image that radius 8 accepts, with a grid of 2 x 2 blocks. The result
    // keeps the input size and the full radius, without a message.
    auto small = NqvRenderTestImages::patterned<G8>(16, 16, EqvColorMode_Gray, 2);
    auto result = areaOf(*small, 8);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getFilterRadius(), 8);
    EXPECT_EQ(result->getColorMode(), EqvColorMode_GrayIR);
    EXPECT_EQ(result->getSize(), small->getSize());
    EXPECT_TRUE(log.take().isEmpty());

    auto large = flat<G16>(1000, 1000, EqvColorMode_Gray, 0);
    auto largeResult = areaOf(*large, 32);
    ASSERT_TRUE(largeResult);
    // The blur radius is capped at 23, and the result's border shows the radius really used, not
    // the 32 asked for.
    EXPECT_EQ(largeResult->getFilterRadius(), 23);
    QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String("Warning: Wanted Gaussian blur radius is too high")));
    // All zero in, (0, 0) everywhere out.
    EXPECT_EQ(rangeOf(*largeResult, 0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(rangeOf(*largeResult, 1), std::make_pair(0.0, 0.0));

    // Colour mode 5 takes channel 0 alone; mode 3 takes all three.
    auto lab = flat<RGB16>(64, 48, EqvColorMode_Lab, 65535);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) pixel(*lab, x, y)[0] = 0;
    auto labResult = areaOf(*lab, 8);
    ASSERT_TRUE(labResult);
    EXPECT_EQ(rangeOf(*labResult, 1), std::make_pair(0.0, 0.0));
    // The pixels stay the same and only the mode changes, so the new maxima come from channels 1
    // and 2, which now take part.
    lab->setColorMode(EqvColorMode_RGB);
    auto rgbResult = areaOf(*lab, 8);
    ASSERT_TRUE(rgbResult);
    EXPECT_GT(rangeOf(*rgbResult, 1).first, 0.0);
    EXPECT_EQ(rangeOf(*rgbResult, 0), std::make_pair(0.0, 0.0));
    // The fourth sample of 8-bit RGB takes no part.
    auto rgba = flat<RGBA8>(40, 40, EqvColorMode_RGB, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) pixel(*rgba, x, y)[3] = 255;
    auto rgbaResult = areaOf(*rgba, 4);
    ASSERT_TRUE(rgbaResult);
    EXPECT_EQ(rangeOf(*rgbaResult, 1), std::make_pair(0.0, 0.0));

    // Floats above 1.0: block minima stay at their start of 1.0.
    auto bright = flat<F1>(48, 40, EqvColorMode_Gray, 1.5);
    auto brightResult = areaOf(*bright, 8);
    ASSERT_TRUE(brightResult);
    // Only the minima are held at 1.0; the maxima follow the input to 1.5. The tolerance allows
    // for rounding in the float blur.
    EXPECT_NEAR(rangeOf(*brightResult, 0).first, 1.0, 1e-5);
    EXPECT_NEAR(rangeOf(*brightResult, 0).second, 1.0, 1e-5);
    EXPECT_NEAR(rangeOf(*brightResult, 1).first, 1.5, 1e-5);

    // A uniform input stays uniform.
    auto even = flat<G16>(100, 80, EqvColorMode_Gray, 4321);
    auto evenResult = areaOf(*even, 8);
    ASSERT_TRUE(evenResult);
    // Exact equality: the blur weights must add up closely enough to 1 that rounding returns 4321
    // at every pixel, borders included.
    EXPECT_EQ(rangeOf(*evenResult, 0), std::make_pair(4321.0, 4321.0));
    EXPECT_EQ(rangeOf(*evenResult, 1), std::make_pair(4321.0, 4321.0));

    // One bright block raises the maxima near it, not far from it; the grid (2, 0, 98, 80) takes
    // block (0, 0) from columns 2 .. 9 and spreads it over the grid's first columns and rows.
    auto spot = flat<G8>(100, 80, EqvColorMode_Gray, 20);
    for (int y = 0; y < 8; ++y)
        for (int x = 2; x < 10; ++x) pixel(*spot, x, y)[0] = 220;
    auto spotResult = areaOf(*spot, 8);
    ASSERT_TRUE(spotResult);
    // 120 is halfway between the background of 20 and the spot of 220, so the corner must be
    // dominated by the bright block. At (90, 70) the spot is beyond the reach of the blur, and
    // both samples are exactly the background.
    EXPECT_GT(pixel(*spotResult, 0, 0)[1], 120);
    EXPECT_GT(pixel(*spotResult, 5, 4)[1], pixel(*spotResult, 30, 30)[1]);
    EXPECT_EQ(pixel(*spotResult, 90, 70)[1], 20);
    EXPECT_EQ(pixel(*spotResult, 90, 70)[0], 20);
}

namespace {
// The map made step by step from the system's own parts: the extremes of each block of the grid,
// the block bitmap enlarged to the grid by scaleBitmapWithKernel with the nearest-neighbour
// kernel, the nearest grid pixel outside the grid, a mirrored border of m = min(r, 23) and the
// normalised Gaussian of radius m across and down.
template<class P>
std::unique_ptr<CqvBitmapT<CqvPixelT<typename P::SampleType, 2, P::maxValue>>> areaStepByStep(
    const CqvBitmapT<P>& input, int r)
{
    using S = typename P::SampleType;
    using Q = CqvPixelT<S, 2, P::maxValue>;
    CqvRectT<int> grid;
    CqvSizeT<int> blocks;
    CqvRenderMinMax::getMinMaxAreaGrid(input.getSize(), r, grid, blocks);
    CqvBitmapT<Q> blockValues;
    EXPECT_TRUE(blockValues.createBitmap(blocks, EqvColorMode_GrayIR, 0));
    // Minimum starts at the top of the range and maximum at 0, so integer blocks always take on
    // real pixel values, while float blocks above 1 or below 0 keep a start value.
    Q start;
    start[0] = S(P::isFloat ? 1 : P::maxValue);
    start[1] = S(0);
    blockValues.fill(start);
    // The bitmap's channel count is used, not the number of samples in P, because the map can
    // leave out samples that the pixel type stores.
    const int considered = input.getChannelCount();
    for (int y = grid.top; y < grid.bottom; ++y)
        for (int x = grid.left; x < grid.right; ++x) {
            // Offsets from the grid's corner divided by r give the block: with left 2 and r 8,
            // column 9 belongs to block 0 and column 10 to block 1. The grid is a whole number of
            // blocks, so the index stays in range.
            Q block = pixel(blockValues, (x - grid.left) / r, (y - grid.top) / r);
            for (int k = 0; k < considered; ++k) {
                const S v = pixel(input, x, y)[k];
                if (block[0] > v) block[0] = v;
                if (block[1] < v) block[1] = v;
            }
            pixel(blockValues, (x - grid.left) / r, (y - grid.top) / r) = block;
        }
    std::unique_ptr<CqvBitmapBase> enlarged(
        scaleBitmapWithKernel(&blockValues, CqvSizeT<int>(grid.width(), grid.height()), false, false, 0));
    auto* spread = CqvBitmapT<Q>::castFrom(enlarged.get());
    // Declared outside the branch because spread points into this bitmap until the blocks have
    // been copied onto the image.
    std::unique_ptr<CqvBitmapT<Q>> byTables;
    if (P::isFloat) {
        // The scaling has no instance for two float samples: the same enlargement straight from
        // the kernel's tables, each target copying its contribution of weight 1.
        EXPECT_EQ(spread, nullptr);
        std::unique_ptr<CqvInterpolationBase> nearest(CqvInterpolationBase::create(0));
        EXPECT_TRUE(nearest->computeHorizontalWeights(uint64_t(blocks.width), uint64_t(grid.width()), false, true));
        EXPECT_TRUE(nearest->computeVerticalWeights(uint64_t(blocks.height), uint64_t(grid.height()), false, true));
        // Finds the source index that a nearest-neighbour target copies. If no weight is exactly
        // 1, the test fails and index 0 is returned, which keeps the pixel access valid.
        auto heaviest = [](const CqvContributionList& list) {
            for (uint32_t k = 0; k < list.getCount(); ++k)
                if (list[k].weight == 1.0f) return list[k].index;
            ADD_FAILURE() << "no contribution of weight 1";
            return 0;
        };
        byTables = std::make_unique<CqvBitmapT<Q>>();
        EXPECT_TRUE(byTables->createBitmap(CqvSizeT<int>(grid.width(), grid.height()), EqvColorMode_GrayIR, 0));
        // The two directions are independent: the column comes from table 0, the row from table 1.
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x)
                pixel(*byTables, x, y) = pixel(blockValues, heaviest(nearest->getWeights(0)->at(size_t(x))),
                    heaviest(nearest->getWeights(1)->at(size_t(y))));
        spread = byTables.get();
    }
    EXPECT_NE(spread, nullptr);
    auto blocksOnImage = std::make_unique<CqvBitmapT<Q>>();
    EXPECT_TRUE(blocksOnImage->createBitmap(input.getSize(), EqvColorMode_GrayIR, 0));
    // The missing enlargement has already been reported as a failure; returning here avoids
    // reading through a null pointer.
    if (!spread) return blocksOnImage;
    // Pixels outside the grid take the nearest one inside. With a grid of 2 .. 97, column 0 reads
    // grid column 0 and column 99 reads grid column 95.
    for (int y = 0; y < input.getHeight(); ++y)
        for (int x = 0; x < input.getWidth(); ++x)
            pixel(*blocksOnImage, x, y) = pixel(*spread, std::clamp(x, grid.left, grid.right - 1) - grid.left,
                std::clamp(y, grid.top, grid.bottom - 1) - grid.top);
    const int m = std::min(r, 23);
    // The filter reads up to m pixels past each edge, so the border has to exist before rendering.
    EXPECT_TRUE(blocksOnImage->changeFilterRadius(m));
    CqvGridT<float> gauss;
    CqvRenderMinMax::createGaussianKernel(unsigned(m), gauss, 3.0, true, true);
    auto smoothed = std::make_unique<CqvBitmapT<Q>>();
    EXPECT_TRUE(smoothed->createBitmap(input.getSize(), EqvColorMode_GrayIR, m));
    CqvRenderFlatFilter flat;
    flat.setLinear(true);
    flat.setMatrix(gauss, -1);
    EXPECT_TRUE(flat.renderBitmapT<Q>({blocksOnImage.get()}, smoothed.get()));
    return smoothed;
}

template<class P>
void expectAreaStepByStep(const CqvBitmapT<P>& input, int r)
{
    // Adds the size and radius to any failure reported from the helpers, which several inputs
    // share.
    SCOPED_TRACE(testing::Message() << input.getWidth() << " x " << input.getHeight() << ", r " << r);
    // Catches the radius warning that r above 23 brings, so it does not reach the test output.
    CqvLogCapture quiet;
    auto made = areaOf(input, r);
    auto expected = areaStepByStep(input, r);
    ASSERT_TRUE(made && expected);
    // No tolerance, for floats either: the map must match the reconstruction in every sample.
    EXPECT_EQ(NqvRenderTestImages::largestDifference(*made, *expected), 0.0);
}
} // namespace

// The blocks are spread over the grid as scaleBitmapWithKernel enlarges them with the
// nearest-neighbour kernel, its first and last targets on the first and last block: inside a
// grid of more than two blocks the spread is not each block repeated r times (a grid of 12
// blocks over 96 columns gives the first block 5 columns, the inner ones 8 or 9). Float extremes
// beyond 0 ... 1 are spread as they are.
TEST(RenderMinMaxMeasure, AreaBitmapsSpreadTheirBlocksAsTheNearestNeighbourEnlargement)
{
    expectAreaStepByStep(*NqvRenderTestImages::patterned<G8>(100, 80, EqvColorMode_Gray, 3), 8);
    expectAreaStepByStep(*NqvRenderTestImages::patterned<RGB16>(101, 81, EqvColorMode_RGB, 5), 8);
    // Four stored samples in RGB mode, so the sample that takes no part is covered as well.
    expectAreaStepByStep(*NqvRenderTestImages::patterned<RGBA8>(150, 90, EqvColorMode_RGB, 7), 4);
    // Here block size and blur radius differ: blocks of 32, blur of 23.
    expectAreaStepByStep(*NqvRenderTestImages::patterned<G16>(330, 260, EqvColorMode_Gray, 9), 32);
    auto floats = NqvRenderTestImages::patterned<F1>(120, 100, EqvColorMode_Gray, 11);
    // Stretches the values so that 0 becomes -1 and 1 becomes 2, going past both start values of
    // the block search.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) pixel(*floats, x, y)[0] = pixel(*floats, x, y)[0] * 3.0f - 1.0f;
    expectAreaStepByStep(*floats, 8);
}

TEST(RenderMinMaxMeasure, AreaBitmapsDoNotDependOnTheThreadCount)
{
    auto image = NqvRenderTestImages::patterned<RGBA16>(230, 170, EqvColorMode_RGB, 4);
    CqvRenderMinMax one, many;
    one.setThreadCount(1);
    many.setThreadCount(16);
    std::unique_ptr<CqvBitmapBase> a(one.getMinMaxAreaBmp(image.get(), 16));
    std::unique_ptr<CqvBitmapBase> b(many.getMinMaxAreaBmp(image.get(), 16));
    using Q = CqvPixelT<unsigned short, 2, 65535>;
    // Both casts are checked before the comparison dereferences them; a null map or another pixel
    // type ends the test here.
    ASSERT_TRUE(CqvBitmapT<Q>::castFrom(a.get()) && CqvBitmapT<Q>::castFrom(b.get()));
    EXPECT_TRUE(NqvRenderTestImages::sameImage(*CqvBitmapT<Q>::castFrom(a.get()), *CqvBitmapT<Q>::castFrom(b.get())));
}
