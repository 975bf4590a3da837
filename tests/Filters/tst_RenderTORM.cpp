// The automatic contrast renderer: pixels worked by hand from the tables, the channels it keeps,
// its refusals, and the same bytes on one thread and on many.
#include "Filters/qvRenderTORM.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// One pixel of type P with its grey value and local range; settings strength, shadow width and
// saturation.
struct SqvPixelCase
{
    const char* name;
    std::vector<int> input;
    int grey, low, high;
    int strength, width, saturation;
    std::vector<int> expected;
};

template<class P>
std::vector<int> renderPixel(const SqvPixelCase& c, EqvColorMode mode, int fourthSlot = 0)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    using Range = CqvPixelT<S, 2, P::maxValue>;
    auto input = makeBitmap<P>(1, 1, mode);
    auto output = makeBitmap<P>(1, 1, mode);
    auto grey = makeBitmap<Grey>(1, 1, EqvColorMode_Gray);
    auto range = makeBitmap<Range>(1, 1, EqvColorMode_GrayIR);
    for (size_t k = 0; k < c.input.size(); ++k) pixel(*input, 0, 0)[int(k)] = S(c.input[k]);
    if (P::channels == 4) pixel(*output, 0, 0)[3] = S(fourthSlot);
    pixel(*grey, 0, 0)[0] = S(c.grey);
    pixel(*range, 0, 0)[0] = S(c.low);
    pixel(*range, 0, 0)[1] = S(c.high);
    CqvRenderTORM torm;
    torm.mGrey = grey.get();
    torm.mMinMax = range.get();
    torm.mStrength = qint8(c.strength);
    torm.mShadowWidth = qint8(c.width);
    torm.mSaturation = qint8(c.saturation);
    EXPECT_TRUE(torm.renderBitmap({input.get()}, output.get())) << c.name;
    std::vector<int> result;
    for (int k = 0; k < P::channels; ++k) result.push_back(pixel(*output, 0, 0)[k]);
    return result;
}
} // namespace

// Expected values worked out from the rules: for 8-bit defaults c = 63.75, K = 64, gamma 1.6,
// e = 153, lift[38] = 46, lift[32] = 42, weight[32] = 0.55956; for 16 bits c = 16383.75,
// K = 16384, e = 38968.
TEST(RenderTORM, PixelsWorkedByHand)
{
    const SqvPixelCase grey8[] = {
        // u = 32 + (22 * 4.25 - 32) * 0.1 = 38.15; lift[38] = 46; 14 * weight[32] + 32.5.
        {"defaults", {32}, 0, 20, 60, 50, 25, 25, {40}},
        // Strength 0: the lift is the identity, only the contrast step is left.
        {"strength 0", {32}, 0, 20, 60, 0, 25, 25, {35}},
        // Width 100: c = K = 255, e = 256.
        {"width 100", {32}, 0, 20, 60, 50, 100, 25, {77}},
        // Width 0 weighs nothing: the input stays.
        {"width 0", {32}, 0, 20, 60, 50, 0, 25, {32}},
        // Above the shadow limit the weight is 0.
        {"bright", {200}, 0, 100, 220, 50, 25, 25, {200}},
    };
    for (const SqvPixelCase& c : grey8)
        EXPECT_EQ(renderPixel<G8>(c, EqvColorMode_Gray), c.expected) << c.name;

    const SqvPixelCase colour8[] = {
        {"defaults", {40, 30, 20}, 32, 20, 60, 50, 25, 25, {47, 41, 34, 9}},
        {"saturation 100", {40, 30, 20}, 32, 20, 60, 50, 25, 100, {53, 39, 25, 9}},
        {"saturation 0", {40, 30, 20}, 32, 20, 60, 50, 25, 0, {45, 41, 37, 9}},
        // A pixel whose grey is 0 has no lift to scale: black.
        {"grey 0", {1, 0, 2}, 0, 0, 30, 50, 25, 25, {0, 0, 0, 9}},
        {"grey above the limit", {200, 150, 100}, 160, 100, 220, 50, 25, 25, {200, 150, 100, 9}},
    };
    // Three channels in a four-slot pixel: the fourth slot is not written.
    for (const SqvPixelCase& c : colour8)
        EXPECT_EQ(renderPixel<RGBA8>(c, EqvColorMode_RGB, 9), c.expected) << c.name;

    const SqvPixelCase sixteen[] = {
        {"grey", {8000}, 0, 6000, 12000, 50, 25, 25, {10290}},
    };
    for (const SqvPixelCase& c : sixteen)
        EXPECT_EQ(renderPixel<G16>(c, EqvColorMode_Gray), c.expected) << c.name;
    const SqvPixelCase rgb16 {
        "colour", {12000, 9000, 5000}, 9500, 4000, 15000, 50, 25, 25, {13515, 11308, 8364}};
    EXPECT_EQ(renderPixel<RGB16>(rgb16, EqvColorMode_RGB), rgb16.expected);
}

// The rows are cut into strips for the threads; every cut gives the same bytes, and the border
// of the output is not written.
TEST(RenderTORM, ThreadCountsGiveTheSameBytes)
{
    using Range = CqvPixelT<unsigned short, 2, 65535>;
    constexpr int kWidth = 67, kHeight = 301;
    auto input = NqvRenderTestImages::patterned<RGBA16>(kWidth, kHeight, EqvColorMode_RGB, 2, 0.0, 0.4);
    auto grey = NqvRenderTestImages::patterned<G16>(kWidth, kHeight, EqvColorMode_Gray, 3, 0.0, 0.4);
    auto range = NqvRenderTestImages::patterned<Range>(kWidth, kHeight, EqvColorMode_GrayIR, 4, 0.0, 0.5);
    std::vector<std::unique_ptr<CqvBitmapT<RGBA16>>> results;
    for (const int threads : {1, 16, 3}) {
        auto output = NqvRenderTestImages::flat<RGBA16>(kWidth, kHeight, EqvColorMode_RGB, 123.0, 2);
        CqvRenderTORM torm;
        torm.setThreadCount(threads);
        torm.mGrey = grey.get();
        torm.mMinMax = range.get();
        torm.mShadowWidth = 60;
        ASSERT_TRUE(torm.renderBitmap({input.get()}, output.get()));
        EXPECT_EQ(pixel(*output, -1, -1), pixelOf<RGBA16>({123, 123, 123, 123}));
        EXPECT_EQ(pixel(*output, kWidth, kHeight - 1)[0], 123);
        EXPECT_EQ(pixel(*output, 5, 5)[3], 123);
        results.push_back(std::move(output));
    }
    EXPECT_FALSE(NqvRenderTestImages::sameImage(*results[0], *input));
    EXPECT_TRUE(NqvRenderTestImages::sameImage(*results[0], *results[1]));
    EXPECT_TRUE(NqvRenderTestImages::sameImage(*results[0], *results[2]));
}

TEST(RenderTORM, RefusalsAndMissingImages)
{
    CqvRenderTORM torm;
    auto f4 = makeBitmap<F4>(2, 2, EqvColorMode_RGB);
    {
        CqvLogCapture quiet;
        EXPECT_FALSE(torm.renderBitmap({f4.get()}, f4.get()));
        EXPECT_FALSE(torm.renderBitmap({}, f4.get()));
        EXPECT_TRUE(quiet.lines().isEmpty());
    }
    using Range = CqvPixelT<unsigned char, 2, 255>;
    auto input = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    auto output = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    auto grey = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    auto range = makeBitmap<Range>(2, 2, EqvColorMode_GrayIR);
    auto small = makeBitmap<Range>(2, 1, EqvColorMode_GrayIR);
    struct Case
    {
        const CqvBitmapBase* grey;
        const CqvBitmapBase* range;
        CqvBitmapBase* output;
        const char* line;
    };
    const Case cases[] = {
        {grey.get(), range.get(), nullptr, "Missing output bitmap!"},
        {grey.get(), nullptr, output.get(), "Min./max. image is not set!"},
        {grey.get(), small.get(), output.get(), "Min./max. image is not set!"},
        {nullptr, range.get(), output.get(), "Grey image is not set!"},
        // The grey image of another sample type is not one.
        {range.get(), range.get(), output.get(), "Grey image is not set!"},
    };
    for (const Case& c : cases) {
        pixel(*output, 0, 0)[0] = 77;
        torm.mGrey = c.grey;
        torm.mMinMax = c.range;
        CqvLogCapture log;
        EXPECT_FALSE(torm.renderBitmap({input.get()}, c.output)) << c.line;
        EXPECT_EQ(log.lines().join('\n'),
            QStringLiteral("qvDebug: CqvRenderTORM::renderBitmapT : Error: ") + c.line);
        EXPECT_EQ(pixel(*output, 0, 0)[0], 77) << c.line;
    }
}
