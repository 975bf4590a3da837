// The grain-and-noise renderer's pixel step on given grey and blurred images.
#include "Filters/qvRenderPLIX.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// One row of grey pixels of type P: the input, its grey and blurred images and the output.
template<class P>
struct SqvRow
{
    std::unique_ptr<CqvBitmapT<P>> input, grey, blurred, output;
};

template<class P>
SqvRow<P> makeRow(
    const std::vector<int>& values, const std::vector<int>& greyValues, const std::vector<int>& blurredValues)
{
    SqvRow<P> row;
    const int n = int(values.size());
    row.input = makeBitmap<P>(n, 1, EqvColorMode_Gray);
    row.grey = makeBitmap<P>(n, 1, EqvColorMode_Gray);
    row.blurred = makeBitmap<P>(n, 1, EqvColorMode_Gray);
    row.output = makeBitmap<P>(n, 1, EqvColorMode_Gray);
    for (int x = 0; x < n; ++x) {
        pixel(*row.input, x, 0)[0] = typename P::SampleType(values[size_t(x)]);
        pixel(*row.grey, x, 0)[0] = typename P::SampleType(greyValues[size_t(x)]);
        pixel(*row.blurred, x, 0)[0] = typename P::SampleType(blurredValues[size_t(x)]);
    }
    return row;
}

template<class P>
std::vector<int> render(CqvRenderPLIX& plix, SqvRow<P>& row)
{
    plix.mGrey = row.grey.get();
    plix.mBlurred = row.blurred.get();
    EXPECT_TRUE(plix.renderBitmap({row.input.get()}, row.output.get()));
    std::vector<int> result;
    for (int x = 0; x < row.input->getWidth(); ++x) result.push_back(pixel(*row.output, x, 0)[0]);
    return result;
}
} // namespace

TEST(RenderPLIX, PixelStepCases)
{
    struct Case
    {
        const char* name;
        float threshold, stepFactor, shadowLimit;
        std::vector<int> input, grey, blurred, expected;
    };
    const Case cases[] = {
        // T = trunc(0.004 * 255 + 0.5) = 1: d = 1 moves by trunc(6.4 / 3) = 2, d = 2 not at all.
        {"threshold 1", 0.004f, 6.4f, 1.0f, {100, 100, 100}, {100, 100, 100}, {101, 102, 99}, {102, 100, 98}},
        // S = 128: a blurred value of 128 still moves, 129 does not.
        {"shadow limit", 0.1f, 6.4f, 0.5f, {50, 50}, {127, 128}, {128, 129}, {52, 50}},
        // Each channel is limited to the range after the step.
        {"clamps", 0.1f, 9.6f, 1.0f, {254, 1}, {100, 100}, {101, 99}, {255, 0}},
        // A limit beyond the range keeps every pixel eligible instead of wrapping to a small one.
        {"shadow limit above 1", 0.1f, 6.4f, 1.5f, {50, 50}, {10, 250}, {11, 251}, {52, 52}},
        {"threshold not a number", std::numeric_limits<float>::quiet_NaN(), 6.4f, 1.0f, {50, 50}, {10, 10},
            {10, 11}, {50, 50}},
    };
    for (const Case& c : cases) {
        SqvRow<G8> row = makeRow<G8>(c.input, c.grey, c.blurred);
        CqvRenderPLIX plix;
        plix.mThreshold = c.threshold;
        plix.mStepFactor = c.stepFactor;
        plix.mShadowLimit = c.shadowLimit;
        EXPECT_EQ(render(plix, row), c.expected) << c.name;
    }
}

TEST(RenderPLIX, SixteenBitThresholdAndAllChannels)
{
    // T = trunc(0.004 * 65535 + 0.5) = 262.
    SqvRow<G16> row = makeRow<G16>({30000, 30000}, {30000, 30000}, {30262, 30263});
    CqvRenderPLIX plix;
    plix.mThreshold = 0.004f;
    EXPECT_EQ(render(plix, row), (std::vector<int> {30000 + 558, 30000}));

    // The fourth channel of an 8-bit pixel moves as the three others.
    auto input = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    auto output = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    auto grey = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    auto blurred = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    pixel(*input, 0, 0) = pixelOf<RGBA8>({10, 20, 30, 40});
    pixel(*grey, 0, 0)[0] = 20;
    pixel(*blurred, 0, 0)[0] = 19;
    plix.mGrey = grey.get();
    plix.mBlurred = blurred.get();
    ASSERT_TRUE(plix.renderBitmap({input.get()}, output.get()));
    EXPECT_EQ(pixel(*output, 0, 0), pixelOf<RGBA8>({8, 18, 28, 38}));
}

// Strength 0 is a bit-exact copy whatever the images say.
TEST(RenderPLIX, StrengthZeroCopiesEveryType)
{
    auto check = [](auto tag) {
        using P = decltype(tag);
        using Grey = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
        const EqvColorMode mode = P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB;
        auto input = NqvRenderTestImages::patterned<P>(9, 5, mode, 3);
        auto grey = NqvRenderTestImages::patterned<Grey>(9, 5, EqvColorMode_Gray, 4);
        auto blurred = NqvRenderTestImages::patterned<Grey>(9, 5, EqvColorMode_Gray, 5);
        auto output = makeBitmap<P>(9, 5, mode);
        CqvRenderPLIX plix;
        plix.mStrength = 0.0f;
        plix.mThreshold = 1.0f;
        plix.mGrey = grey.get();
        plix.mBlurred = blurred.get();
        EXPECT_TRUE(plix.renderBitmap({input.get()}, output.get())) << P::pixelTypeId;
        EXPECT_TRUE(NqvRenderTestImages::sameImage(*input, *output)) << P::pixelTypeId;
    };
    check(RGBA8());
    check(G8());
    check(RGBA16());
    check(RGB16());
    check(G16());
}

TEST(RenderPLIX, RefusalsAndMissingImages)
{
    CqvRenderPLIX plix;
    auto f4 = makeBitmap<F4>(2, 2, EqvColorMode_RGB);
    auto gi8 = makeBitmap<GI8>(2, 2, EqvColorMode_GrayIR);
    {
        CqvLogCapture quiet;
        EXPECT_FALSE(plix.renderBitmap({f4.get()}, f4.get()));
        EXPECT_FALSE(plix.renderBitmap({gi8.get()}, gi8.get()));
        EXPECT_FALSE(plix.renderBitmap({}, f4.get()));
        EXPECT_TRUE(quiet.lines().isEmpty());
    }
    SqvRow<G8> row = makeRow<G8>({1, 2}, {1, 2}, {1, 2});
    auto narrow = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    struct Case
    {
        const CqvBitmapBase* grey;
        const CqvBitmapBase* blurred;
        CqvBitmapBase* output;
        const char* line;
    };
    const Case cases[] = {
        {row.grey.get(), row.blurred.get(), nullptr, "Missing output bitmap!"},
        {row.grey.get(), nullptr, row.output.get(), "Unsharp image is not set!"},
        {nullptr, row.blurred.get(), row.output.get(), "Grey image is not set!"},
        // An image smaller than the input would be read beyond its rows.
        {narrow.get(), row.blurred.get(), row.output.get(), "Grey image is not set!"},
        {row.grey.get(), narrow.get(), row.output.get(), "Unsharp image is not set!"},
    };
    for (const Case& c : cases) {
        pixel(*row.output, 0, 0)[0] = 77;
        plix.mGrey = c.grey;
        plix.mBlurred = c.blurred;
        CqvLogCapture log;
        EXPECT_FALSE(plix.renderBitmap({row.input.get()}, c.output)) << c.line;
        EXPECT_EQ(log.lines().join('\n'),
            QStringLiteral("qvDebug: CqvRenderPLIX::renderBitmapT : Error: ") + c.line);
        EXPECT_EQ(pixel(*row.output, 0, 0)[0], 77) << "nothing written: " << c.line;
    }
}

// Rows are stepped eight pixels at a time in vectors and the rest one by one: every pixel of a
// wide row gets the step it gets alone.
TEST(RenderPLIX, WideRowsStepEveryPixelAsAlone)
{
    auto check = [](auto tag, float stepFactor) {
        using P = decltype(tag);
        constexpr int n = 45;
        std::vector<int> values(n), grey(n), blurred(n);
        uint32_t state = 17;
        for (int x = 0; x < n; ++x) {
            state = state * 1103515245u + 12345u;
            values[size_t(x)] = int((state >> 8) % (P::maxValue + 1));
            grey[size_t(x)] = int((state >> 4) % (P::maxValue + 1));
            // Differences across the threshold both ways, some pixels above the shadow limit.
            blurred[size_t(x)] = std::clamp(
                grey[size_t(x)] + (x % 2 ? 1 : -1) * (x * P::maxValue / 300), 0, int(P::maxValue));
        }
        SqvRow<P> row = makeRow<P>(values, grey, blurred);
        CqvRenderPLIX plix;
        plix.mThreshold = 0.1f;
        plix.mShadowLimit = 0.8f;
        plix.mStepFactor = stepFactor;
        const std::vector<int> wide = render(plix, row);
        for (int x = 0; x < n; ++x) {
            SqvRow<P> one = makeRow<P>({values[size_t(x)]}, {grey[size_t(x)]}, {blurred[size_t(x)]});
            EXPECT_EQ(render(plix, one).front(), wide[size_t(x)])
                << P::pixelTypeId << " pixel " << x << " step " << stepFactor;
        }
        return wide != values;
    };
    for (const float step : {6.4f, -11.3f, 16.0f, 1e6f}) {
        EXPECT_TRUE(check(G8(), step)) << step;
        EXPECT_TRUE(check(G16(), step)) << step;
    }
}
