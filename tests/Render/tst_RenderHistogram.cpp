/*
 * Checks histogram counting by giving bitmaps known contents, so that the expected bins can be
 * written down directly or counted by a plain loop. calculateHistogram fills the renderer's
 * arrays, and getHistograms then hands them out per channel, leaving a caller's array alone when
 * its channel was not counted. The helpers rely on that to find out how many channels exist.
 * Selections, pixel types, bitmap lists and thread counts are covered in turn, and the last test
 * checks the rectangle clipping of CqvRect.
 */
#include "Render/qvRenderHistogram.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// All arrays of a calculation, read one by one through getHistograms.
std::vector<CqvArray> countedArrays(const CqvRenderHistogram& renderer)
{
    std::vector<CqvArray> arrays;
    for (int c = 0; c < 4; ++c) {
        // Has to be a new, empty array in every round: an uncounted channel leaves its target as
        // it was, so a reused one would still hold the previous channel and look counted.
        CqvArray probe;
        CqvArray* targets[4] = {nullptr, nullptr, nullptr, nullptr};
        targets[c] = &probe;
        renderer.getHistograms(targets[0], targets[1], targets[2], targets[3]);
        // The first channel without an array ends the search, so the size of the result is the
        // number of counted channels.
        if (probe.isEmpty()) break;
        arrays.push_back(probe);
    }
    return arrays;
}

int64_t total(const CqvArray& a)
{
    // The type of the start value is the type of the sum, so int64_t(0) keeps large totals from
    // overflowing an int.
    return std::accumulate(a.data(), a.data() + a.size(), int64_t(0));
}

CqvPolygonD polygon(std::initializer_list<CqvPointD> corners)
{
    return CqvPolygonD(std::vector<CqvPointD>(corners));
}

// Counted pixels per row of a 40 x 30 grey bitmap whose row y holds the value y, so that
// bin y of the histogram is the count of row y.
std::vector<int> rowCounts(const CqvPolygonD* selection, int threads = 0)
{
    auto bitmap = makeBitmap<G8>(40, 30, EqvColorMode_Gray);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) pixel(*bitmap, x, y)[0] = static_cast<unsigned char>(y);
    CqvRenderHistogram renderer;
    renderer.setThreadCount(threads);
    EXPECT_TRUE(renderer.calculateHistogram({bitmap.get()}, selection, -1));
    const std::vector<CqvArray> arrays = countedArrays(renderer);
    EXPECT_EQ(arrays.size(), 1u);
    // EXPECT_EQ does not end the function, so this keeps the next line from reading an array that
    // is not there.
    if (arrays.empty()) return {};
    // Rows hold the values 0 to 29, so the later bins are dropped without being checked.
    return std::vector<int>(arrays[0].data(), arrays[0].data() + 30);
}

// Expected counts for a block of rows; end is exclusive, so rowsOf(10, 20, 10) covers rows 10 to
// 19.
std::vector<int> rowsOf(int first, int end, int count)
{
    std::vector<int> rows(30, 0);
    for (int y = first; y < end; ++y) rows[size_t(y)] = count;
    return rows;
}
} // namespace

TEST(RenderHistogram, SelectionsCountTheirPixelsRowByRow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> triangle(30, 0);
    // The slanted side shortens each row by one pixel: row 0 counts 10, row 9 counts 1 and row 10
    // none.
    for (int y = 0; y < 10; ++y) triangle[size_t(y)] = 10 - y;
    struct Case
    {
        const char* name;
        CqvPolygonD selection;
        std::vector<int> rows;
    };
    // An empty polygon counts the whole image, like a null selection. Flat polygons depend on
    // where they lie: on y = 10 nothing is counted, on y = 10.5 row 10 is, from column 5 to column
    // 25, which makes 21. The L shape is counted as its enclosing 8 x 6 rectangle, 48 pixels,
    // although its own area is 24. NaN corners give no pixels, and the huge triangle checks
    // coordinates far beyond the range of int.
    const Case cases[] = {
        {"empty polygon", CqvPolygonD(), rowsOf(0, 30, 40)},
        {"square", polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}}), rowsOf(10, 20, 10)},
        {"triangle", polygon({{0, 0}, {10, 0}, {0, 10}}), triangle},
        {"corners on y = 10", polygon({{5, 10}, {15, 10}, {25, 10}}), rowsOf(0, 0, 0)},
        {"corners on y = 10.5", polygon({{5.2, 10.5}, {15, 10.5}, {25.7, 10.5}}), rowsOf(10, 11, 21)},
        {"L shape counts its rectangle", polygon({{0, 0}, {8, 0}, {8, 2}, {2, 2}, {2, 6}, {0, 6}}),
            rowsOf(0, 6, 8)},
        {"rectangle clipped to the image", polygon({{-5, 25}, {50, 25}, {50, 40}, {-5, 40}}),
            rowsOf(25, 30, 40)},
        {"rectangle outside", polygon({{100, 100}, {120, 100}, {120, 120}, {100, 120}}), rowsOf(0, 0, 0)},
        {"rectangle left of the image", polygon({{-20, 5}, {-10, 5}, {-10, 8}, {-20, 8}}), rowsOf(0, 0, 0)},
        {"triangle outside", polygon({{100, 100}, {120, 100}, {100, 120}}), rowsOf(0, 0, 0)},
        {"huge triangle", polygon({{-1e300, -1e300}, {1e300, 0}, {0, 1e300}}), rowsOf(0, 30, 40)},
        {"NaN corner of a triangle", polygon({{0, 0}, {nan, 5}, {0, 10}}), rowsOf(0, 0, 0)},
        {"NaN corners of a rectangle", polygon({{nan, 10}, {20, 10}, {20, 20}, {nan, 20}}), rowsOf(0, 0, 0)},
        {"NaN first corner of a flat rectangle", polygon({{nan, 10.5}, {5, 10.5}, {20, 10.5}}),
            rowsOf(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowCounts(&c.selection), c.rows) << c.name;
        // The second run, on one thread, must give the same counts as the default thread setting.
        EXPECT_EQ(rowCounts(&c.selection, 1), c.rows) << c.name << " on one thread";
    }
    EXPECT_EQ(rowCounts(nullptr), rowsOf(0, 30, 40));
}

TEST(RenderHistogram, ArraysFollowThePixelType)
{
    // Bitmaps that are counted: one array per channel of the colour mode (or per explicit
    // channel, at most the samples), each summing to W x H.
    struct Case
    {
        const char* name;
        std::unique_ptr<CqvBitmapBase> bitmap;
        int channels;
        size_t arrays;
        uint64_t bins;
    };
    // Unsupported sample types, an empty bitmap and a channel count of 0 are not errors: the call
    // still returns true and simply leaves no arrays. Asking a one-sample bitmap for four channels
    // gives one.
    Case cases[] = {
        {"RGBA8", makeBitmap<RGBA8>(7, 5, EqvColorMode_RGBIR), -1, 4, 256},
        {"G8", makeBitmap<G8>(7, 5, EqvColorMode_Gray), -1, 1, 256},
        {"RGB in four 16-bit samples", makeBitmap<RGBA16>(7, 5, EqvColorMode_RGB), -1, 3, 65536},
        {"RGB16", makeBitmap<RGB16>(7, 5, EqvColorMode_RGB), -1, 3, 65536},
        {"G16", makeBitmap<G16>(7, 5, EqvColorMode_Gray), -1, 1, 65536},
        {"two of RGB16", makeBitmap<RGB16>(7, 5, EqvColorMode_RGB), 2, 2, 65536},
        {"G16 asked for four", makeBitmap<G16>(7, 5, EqvColorMode_Gray), 4, 1, 65536},
        {"zero channels", makeBitmap<RGB16>(7, 5, EqvColorMode_RGB), 0, 0, 0},
        {"height 0", std::make_unique<CqvBitmapT<RGB16>>(), -1, 0, 0},
        {"float", makeBitmap<F4>(7, 5, EqvColorMode_RGBIR), -1, 0, 0},
        {"float grey", makeBitmap<F1>(7, 5, EqvColorMode_Gray), -1, 0, 0},
        {"two samples", makeBitmap<GI16>(7, 5, EqvColorMode_GrayIR), -1, 0, 0},
        {"bi-level", makeBitmap<Bi>(7, 5, EqvColorMode_Gray), -1, 0, 0},
    };
    // Taken by reference because the unique_ptr member makes Case impossible to copy.
    for (Case& c : cases) {
        CqvRenderHistogram renderer;
        ASSERT_TRUE(renderer.calculateHistogram({c.bitmap.get()}, nullptr, c.channels)) << c.name;
        const std::vector<CqvArray> arrays = countedArrays(renderer);
        ASSERT_EQ(arrays.size(), c.arrays) << c.name;
        for (const CqvArray& a : arrays) {
            EXPECT_EQ(a.size(), c.bins) << c.name;
            EXPECT_EQ(total(a), 35) << c.name;
            // All samples are 0, so the 7 x 5 = 35 pixels of each array sit in bin 0.
            EXPECT_EQ(a.data()[0], 35) << c.name;
        }
        if (c.arrays == 0) {
            // Nothing counted leaves the caller's arrays as they were.
            CqvArray kept(3);
            kept[1] = 9;
            renderer.getHistograms(&kept, &kept, &kept, &kept);
            EXPECT_EQ(kept.size(), 3u) << c.name;
            EXPECT_EQ(kept[1], 9) << c.name;
        }
    }
}

TEST(RenderHistogram, TopSamplesLandInTheLastBin)
{
    auto wide = makeBitmap<RGB16>(3, 2, EqvColorMode_RGB);
    // One pixel of the six differs from 0, so red has 1 in its last bin and 5 in bin 0.
    pixel(*wide, 2, 1) = pixelOf<RGB16>({65535, 1, 65535});
    auto narrow = makeBitmap<G8>(3, 2, EqvColorMode_Gray);
    pixel(*narrow, 0, 0)[0] = 255;
    CqvRenderHistogram renderer;
    ASSERT_TRUE(renderer.calculateHistogram({wide.get()}, nullptr, -1));
    // The fourth array starts with two entries; the bitmap has three channels, so it must come
    // back with that size.
    CqvArray r, g, b, fourth(2);
    renderer.getHistograms(&r, &g, nullptr, &fourth);
    EXPECT_EQ(r.data()[65535], 1);
    EXPECT_EQ(r.data()[0], 5);
    EXPECT_EQ(g.data()[1], 1);
    EXPECT_EQ(fourth.size(), 2u);
    renderer.reset();
    EXPECT_TRUE(countedArrays(renderer).empty());
    ASSERT_TRUE(renderer.calculateHistogram({narrow.get()}, nullptr, -1));
    // r still holds 65536 bins from the wide bitmap and has to shrink to 256 here.
    renderer.getHistograms(&r, nullptr, nullptr, nullptr);
    EXPECT_EQ(r.size(), 256u);
    EXPECT_EQ(r.data()[255], 1);
}

TEST(RenderHistogram, OnlyTheFirstBitmapOfAListCounts)
{
    auto first = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto second = makeBitmap<G8>(9, 9, EqvColorMode_Gray);
    // The value 7 marks the second bitmap: had it been counted too, bin 7 would hold its 81
    // pixels.
    second->fill(pixelOf<G8>({7}));
    CqvRenderHistogram renderer;
    EXPECT_FALSE(renderer.calculateHistogram({}, nullptr, -1));
    // A null first entry is refused even though a usable bitmap follows it.
    EXPECT_FALSE(renderer.calculateHistogram({nullptr, first.get()}, nullptr, -1));
    EXPECT_TRUE(countedArrays(renderer).empty());
    ASSERT_TRUE(renderer.calculateHistogram({first.get(), second.get()}, nullptr, -1));
    const std::vector<CqvArray> arrays = countedArrays(renderer);
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(arrays[0].data()[0], 16);
    EXPECT_EQ(arrays[0].data()[7], 0);
}

TEST(RenderHistogram, ThreadCountDoesNotChangeTheBins)
{
    // Large enough for a small bitmap's strip rule to still cut it into several strips (each
    // strip counts at least four pixels a bin), with a ragged last strip.
    constexpr int kWidth = 1031, kHeight = 1029;
    auto bitmap = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    std::mt19937 random(5);
    std::vector<std::vector<int>> plain(3, std::vector<int>(65536, 0));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                // Runs of equal values as well as noise, so that every copy of the bins is used.
                const auto v = static_cast<unsigned short>(x % 7 == 0 ? 1000 : random() % 65536);
                pixel(*bitmap, x, y)[c] = v;
                // Counted while the pixels are written, so the expected bins do not depend on any
                // code of the renderer.
                ++plain[size_t(c)][v];
            }
    // One thread and sixteen must both reproduce the plain count exactly, which fails if bins are
    // lost or added twice when strips are combined.
    for (int threads : {1, 16}) {
        CqvRenderHistogram renderer;
        renderer.setThreadCount(threads);
        ASSERT_TRUE(renderer.calculateHistogram({bitmap.get()}, nullptr, -1));
        const std::vector<CqvArray> arrays = countedArrays(renderer);
        ASSERT_EQ(arrays.size(), 3u);
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(
                std::equal(plain[size_t(c)].begin(), plain[size_t(c)].end(), arrays[size_t(c)].data()))
                << "channel " << c << " at " << threads << " threads";
    }
}

TEST(RenderHistogram, RenderBitmapIsNotImplemented)
{
    CqvLogCapture log;
    CqvRenderHistogram renderer;
    auto bitmap = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({bitmap.get()}, bitmap.get()));
    EXPECT_TRUE(log.text().contains("CqvRenderHistogram::renderBitmap : Error: Not implemented!"));
}

TEST(RectT, ClipKeepsTheEdgesInsideTheBounds)
{
    const CqvRect bounds(0, 0, 40, 30);
    // Each edge is limited by itself: left -5 becomes 0, bottom 50 becomes 30, while top 3 and
    // right 10 are already inside.
    EXPECT_EQ(bounds.clip(CqvRect(-5, 3, 10, 50)), CqvRect(0, 3, 10, 30));
    EXPECT_EQ(bounds.clip(CqvRect(5, 5, 6, 6)), CqvRect(5, 5, 6, 6));
    // Wholly left of or above the bounds: right and bottom fall back onto left and top.
    EXPECT_EQ(bounds.clip(CqvRect(-20, -20, -10, -10)), CqvRect(0, 0, 0, 0));
    // Wholly right of them: no columns remain between left and right.
    const CqvRect right = bounds.clip(CqvRect(50, 5, 60, 8));
    // The left edge at 50 lies past the right bound of 40. Just the sign of the width is tested,
    // so callers must treat a negative width as empty and not test for 0 alone.
    EXPECT_LE(right.width(), 0);
    EXPECT_EQ(right.top, 5);
}
