#include "Filters/qvMatchingIQLR.h"
#include "Filters/qvMatchingMulti.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestPoolThreads.h"

#include <gtest/gtest.h>

#include <functional>

using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestPixels::G16;
using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA8;

namespace {
// A one-channel bitmap whose pixel (x, y) is value(x, y).
template<class P>
std::unique_ptr<CqvBitmapT<P>> greyOf(int width, int height, const std::function<int(int, int)>& value)
{
    auto bitmap = makeBitmap<P>(width, height, EqvColorMode_Gray);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(*bitmap, x, y)[0] = typename P::SampleType(value(x, y));
    return bitmap;
}

// Texture without repeats within the search ranges used here.
int texture(int x, int y)
{
    return 3000 + int((unsigned(x * 7919 + y * 104729) * 2654435761u) >> 20) % 50000;
}

QList<QList<SqvRatingResultInfo>> ratingsOf(std::initializer_list<SqvRatingResultInfo> entries)
{
    return {QList<SqvRatingResultInfo>(entries)};
}
} // namespace

TEST(MatchingIQLR, MarginsSizeTheSumsAndNumberTheShiftsRowByRow)
{
    struct Case
    {
        qint64 top, bottom, left, right;
        size_t length;
    };
    const Case cases[] = {{10, 10, 10, 10, 441}, {-3, 4, 0, 2, 15}, {0, 0, 0, 0, 1}};
    auto image = greyOf<G8>(60, 60, [](int, int) { return 100; });
    for (const Case& c : cases) {
        CqvMatchingIQLR m(image.get(), image.get());
        m.setBlockSize(20, 20);
        m.setMargins(c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(m.getSumLength(), c.length);
        EXPECT_GE(m.getTop(), 0);
        EXPECT_GE(m.getLeft(), 0);
    }

    // A single bright point in the block and its partner 10 rows up and 10 columns left: only
    // shift index 0, (dy, dx) = (-10, -10), sees the pair.
    auto first = greyOf<G8>(60, 60, [](int x, int y) { return x == 25 && y == 25 ? 200 : 0; });
    auto second = greyOf<G8>(60, 60, [](int x, int y) { return x == 15 && y == 15 ? 100 : 0; });
    CqvMatchingIQLR m(first.get(), second.get());
    m.setBlockSize(20, 20);
    m.setMargins(10, 10, 10, 10);
    m.match(ratingsOf({{1.0, {5, 5}}}));
    for (size_t j = 0; j < m.getSumLength(); ++j)
        EXPECT_EQ(m.getSum(0, 1, j), j == 0 ? 200.0 * 100.0 : 0.0) << j;
    EXPECT_EQ(m.getSum(0, 2, 0), 200.0 * 200.0);
}

TEST(MatchingIQLR, PlanesAreTheGreyOrTheIntegerMeanOfThreeSamples)
{
    auto colour = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    pixel(*colour, 1, 1)[0] = 255;
    pixel(*colour, 1, 1)[1] = 254;
    pixel(*colour, 1, 1)[2] = 0;
    pixel(*colour, 1, 1)[3] = 255; // not read
    auto grey16 = greyOf<G16>(4, 2, [](int x, int y) { return 1000 * x + y; });
    CqvMatchingIQLR m(colour.get(), grey16.get());
    m.setBlockSize(1, 1);
    m.setMargins(0, 0, 0, 0);
    EXPECT_EQ(m.planeValue(true, 1, 1), 169);
    EXPECT_EQ(m.planeValue(false, 3, 1), 3001);
    // The last bitmap converted decides the maximum.
    EXPECT_EQ(m.getMaximumSampleValue(), 65535u);

    // A float bitmap is not converted: its plane stays 0.
    auto floats = makeBitmap<NqvTestPixels::F1>(4, 2, EqvColorMode_Gray);
    CqvMatchingIQLR f(colour.get(), floats.get());
    f.setBlockSize(1, 1);
    f.setMargins(0, 0, 0, 0);
    EXPECT_EQ(f.planeValue(false, 1, 1), 0);
    EXPECT_EQ(f.getMaximumSampleValue(), 255u);
}

TEST(MatchingIQLR, RatingCountsInfraredVarianceOnlyOverBrightSamples)
{
    // The bright threshold is a fifth of the maximum: 51 for 8 bits, 13107 for 16.
    struct Case
    {
        bool sixteen;
        int brightness;
        bool varianceCounted;
    };
    const Case cases[] = {{false, 51, true}, {false, 50, false}, {true, 13107, true}, {true, 13106, false}};
    for (const Case& c : cases) {
        const auto infrared = [](int x, int) { return x % 20 == 0 ? 40 : 20; };
        std::unique_ptr<CqvBitmapBase> first, second;
        if (c.sixteen) {
            first = greyOf<G16>(40, 40, [&](int, int) { return c.brightness; });
            second = greyOf<G16>(40, 40, infrared);
        } else {
            first = greyOf<G8>(40, 40, [&](int, int) { return c.brightness; });
            second = greyOf<G8>(40, 40, infrared);
        }
        CqvMatchingIQLR m(first.get(), second.get());
        m.setBlockSize(20, 20);
        m.setMargins(2, 2, 2, 2);
        const SqvRatingResultInfo r = m.rateBlock({3, 4});
        // Samples at columns 6 and 16 of rows 5 and 15: infrared 20 and 20 (no column a multiple
        // of 20), so the variance of the sampled infrared is 0; the brightness sum is over four
        // samples but divided by the whole area of 400.
        const double brightPart = 4.0 * c.brightness / 400.0 * 0.65;
        EXPECT_DOUBLE_EQ(r.rating, brightPart) << c.brightness;
        EXPECT_EQ(r.block.row, 3);
        EXPECT_EQ(r.block.column, 4);
        // Moved onto columns 0 and 10 the samples read 40 and 20: variance 100 over the maximum.
        const SqvRatingResultInfo v = m.rateBlock({3, -2 + 0});
        const double max = c.sixteen ? 65535.0 : 255.0;
        EXPECT_DOUBLE_EQ(v.rating, 0.0) << "a window reaching left of the bitmap is not rated";
        CqvMatchingIQLR edge(first.get(), second.get());
        edge.setBlockSize(20, 20);
        edge.setMargins(2, 2, 0, 0);
        const SqvRatingResultInfo w = edge.rateBlock({3, 0});
        EXPECT_DOUBLE_EQ(w.rating, brightPart + (c.varianceCounted ? 100.0 / max * 0.35 : 0.0))
            << c.brightness;
    }
}

TEST(MatchingIQLR, FindsTheShiftOfATexturedPairOnAnyThreadCount)
{
    // Second pixel (y + 3, x - 2) shows the first's (y, x).
    auto first = greyOf<G16>(200, 200, texture);
    auto second = greyOf<G16>(200, 200, [](int x, int y) { return texture(x + 2, y - 3); });
    for (int threads : {1, 16}) {
        SqvPoolThreads pool(threads);
        CqvMatchingIQLR m(first.get(), second.get());
        m.setBlockSize(40, 40);
        m.setMargins(5, 5, 5, 5);
        QList<QList<SqvRatingResultInfo>> ratings {{}, {}};
        for (int row = 0; row + 50 <= 200; row += 50)
            for (int column = 0; column + 50 <= 200; column += 50)
                ratings[row < 100 ? 0 : 1].append(m.rateBlock({row, column}));
        m.match(ratings);
        qint64 dy = 99, dx = 99;
        EXPECT_TRUE(m.getResult(dy, dx));
        EXPECT_EQ(dy, 3);
        EXPECT_EQ(dx, -2);
    }
}

TEST(MatchingIQLR, SlotsTakeTheFourBestBlocksLaterOnesWinningTies)
{
    auto image = greyOf<G16>(100, 100, texture);
    CqvMatchingIQLR m(image.get(), image.get());
    m.setBlockSize(10, 10);
    m.setMargins(1, 1, 1, 1);
    // Three rated blocks: slots 0 to 2 filled, slot 3 adds nothing.
    m.match(ratingsOf({{3.0, {0, 0}}, {1.0, {20, 20}}, {2.0, {40, 40}}}));
    for (int k = 0; k < 3; ++k) EXPECT_GT(m.getSum(k, 2, 4), 0.0) << k;
    for (size_t j = 0; j < m.getSumLength(); ++j) EXPECT_EQ(m.getSum(3, 0, j), 0.0);
    // Slot 2 holds the block rated 1.0: its own a-squared sum at dy = dx = 0.
    double own = 0.0;
    for (int y = 21; y < 31; ++y)
        for (int x = 21; x < 31; ++x) own += double(texture(x, y)) * texture(x, y);
    EXPECT_EQ(m.getSum(2, 2, 4), own);

    // Five blocks, the last two rated equal for the last slot: the later one is taken. A block
    // whose window leaves the bitmap takes no slot however high its rating.
    m.match(
        {{{5.0, {0, 0}}, {4.0, {20, 0}}, {3.0, {40, 0}}, {2.0, {60, 0}}}, {{2.0, {80, 0}}, {9.0, {95, 0}}}});
    double later = 0.0;
    for (int y = 81; y < 91; ++y)
        for (int x = 1; x < 11; ++x) later += double(texture(x, y)) * texture(x, y);
    EXPECT_EQ(m.getSum(3, 2, 4), later);
}

TEST(MatchingIQLR, UntrustedResults)
{
    auto image = greyOf<G16>(100, 100, texture);
    auto moved = greyOf<G16>(100, 100, [](int x, int y) { return texture(x, y - 5); });
    struct Case
    {
        const char* what;
        const CqvBitmapBase* second;
        qint64 top, bottom, left, right;
        QList<QList<SqvRatingResultInfo>> ratings;
        bool ok;
        qint64 dy, dx;
    };
    const Case cases[] = {
        {"no rated block", image.get(), 3, 3, 3, 3, {}, false, 0, 0},
        {"best dy = -top with top 0", image.get(), 0, 5, 2, 2, ratingsOf({{1, {10, 10}}}), false, 0, 0},
        {"best dy = +bottom", moved.get(), 5, 5, 2, 2, ratingsOf({{1, {10, 10}}}), false, 0, 0},
        {"inside the range", moved.get(), 6, 6, 2, 2, ratingsOf({{1, {10, 10}}}), true, 5, 0},
        // Without a row range dy is never on an edge; dx still is.
        {"top and bottom 0", image.get(), 0, 0, 2, 2, ratingsOf({{1, {10, 10}}}), true, 0, 0},
    };
    for (const Case& c : cases) {
        CqvMatchingIQLR m(image.get(), c.second);
        m.setBlockSize(20, 20);
        m.setMargins(c.top, c.bottom, c.left, c.right);
        m.match(c.ratings);
        qint64 dy = 0, dx = 0;
        EXPECT_EQ(m.getResult(dy, dx), c.ok) << c.what;
        EXPECT_EQ(dy, c.dy) << c.what;
        EXPECT_EQ(dx, c.dx) << c.what;
    }
}

TEST(MatchingIQLR, ClearForgetsThePlanesAndTheirWindow)
{
    auto image = greyOf<G16>(60, 60, texture);
    CqvMatchingIQLR m(image.get(), image.get());
    m.setBlockSize(20, 20);
    m.setMargins(2, 2, 2, 2);
    m.clear();
    EXPECT_EQ(m.getSumLength(), 0u);
    m.setBlockSize(20, 20);
    m.setMargins(2, 2, 2, 2);
    EXPECT_EQ(m.planeValue(true, 7, 9), texture(7, 9));
}

TEST(MatchingMulti, EveryMatchBitmapOwnsItsRangeOfEntries)
{
    auto reference = greyOf<G16>(60, 60, texture);
    auto rgb = makeBitmap<RGB16>(60, 60, EqvColorMode_RGB);
    auto same = greyOf<G16>(60, 60, texture);
    CqvMatchingMulti m({reference.get(), rgb.get(), same.get()});
    m.setBlockSize(20, 20);
    m.setMargins(5, 5, 5, 5);
    m.setMatchCount(2);
    EXPECT_EQ(m.getSumLength(), 242u);
    m.match(ratingsOf({{1.0, {10, 10}}}));
    // Match bitmap 0 is of another colour mode: its entries stay 0 and its result is none.
    for (size_t j = 0; j < 121; ++j) EXPECT_EQ(m.getSum(0, 1, j), 0.0);
    for (size_t j = 121; j < 242; ++j) EXPECT_GT(m.getSum(0, 1, j), 0.0);
    CqvLogCapture log;
    qint64 dy = 7, dx = 7;
    EXPECT_FALSE(m.getResult(0, dy, dx));
    EXPECT_EQ(dy, 7);
    EXPECT_TRUE(
        log.lines().contains("qvDebug: CqvMatchingMulti::getResult() Warning: Alignment failed for match "
                             "bitmap 0"))
        << log.text().toStdString();
    EXPECT_TRUE(m.getResult(1, dy, dx));
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(dx, 0);
    // An index equal to the count: false and nothing logged.
    log.take();
    EXPECT_FALSE(m.getResult(2, dy, dx));
    EXPECT_TRUE(log.lines().isEmpty());
    // The same count keeps the results.
    m.setMatchCount(2);
    EXPECT_TRUE(m.getResult(1, dy, dx));
}

TEST(MatchingMulti, SaturatedMatchSamplesAreLeftOut)
{
    auto reference = greyOf<G16>(40, 40, texture);
    // Half of the match samples saturated: the sums equal those of the other half alone.
    auto half = greyOf<G16>(40, 40, [](int x, int y) { return x % 2 ? 65535 : texture(x, y); });
    CqvMatchingMulti m({reference.get(), half.get()});
    m.setBlockSize(10, 10);
    m.setMargins(0, 0, 0, 0);
    m.setMatchCount(1);
    m.match(ratingsOf({{1.0, {5, 5}}}));
    double aa = 0.0, ab = 0.0, bb = 0.0;
    for (int y = 5; y < 15; ++y)
        for (int x = 6; x < 15; x += 2) {
            const double a = texture(x, y), b = texture(x, y);
            aa += a * a;
            ab += a * b;
            bb += b * b;
        }
    EXPECT_EQ(m.getSum(0, 0, 0), aa);
    EXPECT_EQ(m.getSum(0, 1, 0), ab);
    EXPECT_EQ(m.getSum(0, 2, 0), bb);

    // Variance: an all-saturated RGB block is 0 (so never kept); a block of 1000 and 3000 is 1e6.
    auto white = makeBitmap<RGB16>(20, 20, EqvColorMode_RGB);
    RGB16 full;
    full[0] = full[1] = full[2] = 65535;
    white->fill(full);
    auto stripes = greyOf<G16>(20, 20, [](int x, int) { return x % 2 ? 1000 : 3000; });
    CqvMatchingMulti v({white.get()});
    v.setBlockSize(10, 10);
    EXPECT_EQ(v.rateBlock(white.get(), 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(v.rateBlock(stripes.get(), 0, 0), 1.0e6);
}

TEST(MatchingMulti, EdgeShiftsAndTiesAreReported)
{
    // Flat bitmaps score every shift alike: the earliest shift, (-top, -left), wins the tie, and
    // a shift on the edge of the range is reported.
    auto flat = greyOf<G16>(40, 40, [](int, int) { return 1000; });
    CqvMatchingMulti m({flat.get(), flat.get()});
    m.setBlockSize(10, 10);
    m.setMargins(3, 2, 0, 0);
    m.setMatchCount(1);
    m.match(ratingsOf({{1.0, {5, 5}}}));
    qint64 dy = 0, dx = 9;
    EXPECT_TRUE(m.getResult(0, dy, dx));
    EXPECT_EQ(dy, -3);
    EXPECT_EQ(dx, 0);
}
