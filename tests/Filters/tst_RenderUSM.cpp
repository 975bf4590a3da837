// The unsharp-mask renderer's pixel step and the luma image it works on.
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderUSM.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using GR8 = CqvPixelT<unsigned char, 2, 255>;

// One row of 8-bit grey pixels: the input (also its own grey image) and the blurred image.
struct SqvRow
{
    std::unique_ptr<CqvBitmapT<G8>> input, grey, blurred, output;
    // The two slots of a pixel are the low and the high end of the local range; the oversharp
    // limit reads them, so a test with a limit below 1 has to fill them first.
    std::unique_ptr<CqvBitmapT<GR8>> range;
};

// Builds a row of values.size() pixels. blurredValues must be at least as long, and the values
// must lie in 0 to 255 because quint8 would wrap them. The range image gets no values here.
SqvRow makeRow(const std::vector<int>& values, const std::vector<int>& blurredValues)
{
    SqvRow row;
    const int n = int(values.size());
    row.input = makeBitmap<G8>(n, 1, EqvColorMode_Gray);
    row.grey = makeBitmap<G8>(n, 1, EqvColorMode_Gray);
    row.blurred = makeBitmap<G8>(n, 1, EqvColorMode_Gray);
    row.output = makeBitmap<G8>(n, 1, EqvColorMode_Gray);
    row.range = makeBitmap<GR8>(n, 1, EqvColorMode_GrayIR);
    for (int x = 0; x < n; ++x) {
        pixel(*row.input, x, 0)[0] = quint8(values[size_t(x)]);
        pixel(*row.grey, x, 0)[0] = quint8(values[size_t(x)]);
        pixel(*row.blurred, x, 0)[0] = quint8(blurredValues[size_t(x)]);
    }
    return row;
}

// Points usm at the images of row and returns the first channel of the output. The pointers stay
// in usm after the call, so row has to outlive any later render with the same usm. All settings
// except the three images are left to the caller.
std::vector<int> render(CqvRenderUSM& usm, SqvRow& row)
{
    usm.mGrey = row.grey.get();
    usm.mBlurred = row.blurred.get();
    usm.mMinMax = row.range.get();
    // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function that
    // returns void.
    EXPECT_TRUE(usm.renderBitmap({row.input.get()}, row.output.get()));
    std::vector<int> result;
    for (int x = 0; x < row.input->getWidth(); ++x) result.push_back(pixel(*row.output, x, 0)[0]);
    return result;
}
} // namespace

// Each case runs on a fresh renderer, so no setting leaks into the next one. The limit is 1
// throughout, which is why the range image can stay unfilled.
TEST(RenderUSM, PixelStepCases)
{
    struct Case
    {
        const char* name;
        std::vector<int> grey, blurred;
        float limit, darkLevel, threshold, power;
        bool soft;
        std::vector<int> expected;
    };
    // Half of the blurred-minus-grey difference, times the power, is subtracted from the pixel. In
    // the threshold case the differences are 40, 20, 21 and -10: 20 is not above the level and
    // stays, while 21 gives trunc(10.5 + 0.5) = 11 and so 89. With power 2 a difference of 10
    // gives 5, then 10, and 100 becomes 90.
    const Case cases[] = {
        // Both truncations add 0.5 and cut toward zero: -10 gives 3 brighter, +10 5 darker.
        {"asymmetric rounding", {100, 100}, {90, 110}, 1.0f, 0.0f, 0.0f, 1.0f, false, {103, 95}},
        // Dark level 0.5: the cut is 128 (127.5 + 0.5 truncated).
        {"dark cut", {100, 100}, {127, 128}, 1.0f, 0.5f, 0.0f, 1.0f, false, {100, 86}},
        {"soft shadows", {60, 0, 60}, {50, 10, 200}, 1.0f, 0.5f, 0.0f, 1.0f, true, {55, 0, 0}},
        // Largest difference 40, level 20: only differences above 20 change.
        {"threshold", {100, 100, 100, 100}, {140, 120, 121, 90}, 1.0f, 0.0f, 0.5f, 1.0f, false, {80, 100, 89, 100}},
        {"power 0", {100, 100}, {140, 60}, 1.0f, 0.0f, 0.5f, 0.0f, false, {100, 100}},
        {"power 2", {100}, {110}, 1.0f, 0.0f, 0.0f, 2.0f, false, {90}},
    };
    for (const Case& c : cases) {
        SqvRow row = makeRow(c.grey, c.blurred);
        CqvRenderUSM usm;
        usm.mOverSharpLimit = c.limit;
        usm.mDarkLevel = c.darkLevel;
        usm.mThreshold = c.threshold;
        usm.mPower = usm.mPowerCopy = c.power;
        usm.mSoftShadows = c.soft;
        EXPECT_EQ(render(usm, row), c.expected) << c.name;
    }
    // The soft-shadow row: 60 under 50 becomes trunc(60 * (50/60 + 1) * 0.5 + 0.5) = 55; black
    // stays black (it has no luminance to scale); 60 under 200 lies above the cut and sharpens
    // into the floor.
}

// The unlimited results would be 118, 80 and 98. The first is cut to the high end 110, the second
// is raised to the low end 95, and the third lies inside 0 to 255 and stays.
TEST(RenderUSM, OversharpLimitHoldsTheWidenedLocalRange)
{
    // Limit 0 with power 1: w = 0, so the result is held inside [lo, hi].
    SqvRow row = makeRow({100, 100, 100}, {60, 140, 104});
    const int ranges[][2] = {{90, 110}, {95, 105}, {0, 255}};
    for (int x = 0; x < 3; ++x) {
        pixel(*row.range, x, 0)[0] = quint8(ranges[x][0]);
        pixel(*row.range, x, 0)[1] = quint8(ranges[x][1]);
    }
    CqvRenderUSM usm;
    usm.mOverSharpLimit = 0.0f;
    usm.mDarkLevel = 0.0f;
    EXPECT_EQ(render(usm, row), (std::vector<int> {110, 95, 98}));

    // Without the range image the limit cannot be applied.
    usm.mMinMax = nullptr;
    CqvLogCapture log;
    EXPECT_FALSE(usm.renderBitmap({row.input.get()}, row.output.get()));
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvRenderUSM::renderBitmapT : Error: Min./max. image is not set!"));
    // Limit 1 needs none.
    usm.mOverSharpLimit = 1.0f;
    // The grey and blurred images set by render() are still in place; only the range image is
    // missing.
    EXPECT_TRUE(usm.renderBitmap({row.input.get()}, row.output.get()));
}

// The shift is worked out once from the grey and blurred images and then taken from each channel,
// so the differences between channels survive except where one clamps. The grey value is set by
// hand and need not match the colour.
TEST(RenderUSM, EveryChannelMovesByTheSameAmount)
{
    auto input = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    auto output = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    auto grey = makeBitmap<G16>(1, 1, EqvColorMode_Gray);
    auto blurred = makeBitmap<G16>(1, 1, EqvColorMode_Gray);
    pixel(*input, 0, 0) = pixelOf<RGB16>({30000, 20000, 10});
    pixel(*grey, 0, 0)[0] = 20000;
    pixel(*blurred, 0, 0)[0] = 20100;
    CqvRenderUSM usm;
    usm.mOverSharpLimit = 1.0f;
    usm.mDarkLevel = 0.0f;
    usm.mGrey = grey.get();
    usm.mBlurred = blurred.get();
    ASSERT_TRUE(usm.renderBitmap({input.get()}, output.get()));
    // diff 100, weight 0.5: a = 50; the dark channel clamps at 0.
    EXPECT_EQ(pixel(*output, 0, 0), pixelOf<RGB16>({29950, 19950, 0}));
}

TEST(RenderUSM, RefusalsAndMissingImages)
{
    CqvRenderUSM usm;
    // Pixel types 2 and 6 to 9: false without a message.
    auto bi = makeBitmap<Bi>(2, 2, EqvColorMode_Gray);
    auto f4 = makeBitmap<F4>(2, 2, EqvColorMode_RGB);
    auto f1 = makeBitmap<F1>(2, 2, EqvColorMode_Gray);
    auto gi8 = makeBitmap<GI8>(2, 2, EqvColorMode_GrayIR);
    auto gi16 = makeBitmap<GI16>(2, 2, EqvColorMode_GrayIR);
    CqvLogCapture quiet;
    // The vector type is spelled out because the bitmaps have different pixel types and a plain
    // list could not settle on one pointer type. No grey or blurred image is set yet, so the
    // silence also shows that the type is refused before those images are reported missing.
    for (CqvBitmapBase* b : std::vector<CqvBitmapBase*> {bi.get(), f4.get(), f1.get(), gi8.get(), gi16.get()})
        EXPECT_FALSE(usm.renderBitmap({b}, b)) << b->getPixelTypeId();
    EXPECT_TRUE(quiet.lines().isEmpty());

    SqvRow row = makeRow({1, 2}, {1, 2});
    struct Case
    {
        const CqvBitmapBase* grey;
        const CqvBitmapBase* blurred;
        CqvBitmapBase* output;
        const char* line;
    };
    // One pixel wider than the row of two, it serves both as an output and as a grey image of the
    // wrong size. Both are reported with the same message as a missing one.
    auto wide = makeBitmap<G8>(3, 1, EqvColorMode_Gray);
    const Case cases[] = {
        {row.grey.get(), row.blurred.get(), nullptr, "Missing output bitmap!"},
        {row.grey.get(), row.blurred.get(), wide.get(), "Missing output bitmap!"},
        {row.grey.get(), nullptr, row.output.get(), "Unsharp image is not set!"},
        {nullptr, row.blurred.get(), row.output.get(), "Grey image is not set!"},
        // An image of another size would be read beyond its rows.
        {wide.get(), row.blurred.get(), row.output.get(), "Grey image is not set!"},
    };
    // No range image is set in this test; limit 1 keeps that from being a reason for a refusal.
    usm.mOverSharpLimit = 1.0f;
    for (const Case& c : cases) {
        usm.mGrey = c.grey;
        usm.mBlurred = c.blurred;
        CqvLogCapture log;
        EXPECT_FALSE(usm.renderBitmap({row.input.get()}, c.output)) << c.line;
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvRenderUSM::renderBitmapT : Error: ") + c.line))
            << c.line;
    }
    CqvLogCapture log;
    // The grey image of the wrong size from the last case is still set, yet the empty input list
    // has to be reported.
    EXPECT_FALSE(usm.renderBitmap({}, row.output.get()));
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvRenderUSM::renderBitmapT : Error: Missing input bitmap!"));
}

TEST(RenderSaturation, GreyImageRoundsAndKeepsTheBorder)
{
    CqvRenderSaturation saturation;
    auto rgb = makeBitmap<RGBA8>(3, 2, EqvColorMode_RGB);
    pixel(*rgb, 0, 0) = pixelOf<RGBA8>({200, 100, 100, 7});
    pixel(*rgb, 1, 0) = pixelOf<RGBA8>({128, 128, 128, 0});
    pixel(*rgb, 2, 1) = pixelOf<RGBA8>({255, 255, 255, 0});
    // The radius has to be changed before the grey image is made, since the grey image takes over
    // the radius of its input.
    ASSERT_TRUE(rgb->changeFilterRadius(4));
    // The caller owns the returned bitmap, hence the unique_ptr around it.
    std::unique_ptr<CqvBitmapBase> grey(saturation.createGreyBitmap(rgb.get()));
    ASSERT_NE(grey, nullptr);
    auto* g = CqvBitmapT<G8>::castFrom(grey.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFilterRadius(), 4);
    EXPECT_EQ(g->getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(pixel(*g, 0, 0)[0], 130); // 129.9 to nearest
    EXPECT_EQ(pixel(*g, 1, 0)[0], 128);
    EXPECT_EQ(pixel(*g, 2, 1)[0], 255);
    // The border of the filter radius carries the grey of the input's border.
    for (int y = -4; y < 2 + 4; ++y)
        for (int x = -4; x < 3 + 4; ++x) {
            // Coordinates from -4 up to the size plus 3 reach into the border. The fourth slot has
            // no weight, and since v is not negative, adding 0.5 and truncating rounds to nearest.
            const RGBA8 p = pixel(*rgb, x, y);
            const double v = 0.587 * p[1] + 0.299 * p[0] + 0.114 * p[2];
            EXPECT_EQ(pixel(*g, x, y)[0], int(v + 0.5)) << x << ", " << y;
        }

    // Lab: the L channel; 16-bit white stays white.
    auto lab = makeBitmap<RGB16>(1, 1, EqvColorMode_Lab);
    // The large second and third channels tell the two rules apart: the RGB weights would give
    // about 42429 instead of 1234.
    pixel(*lab, 0, 0) = pixelOf<RGB16>({1234, 60000, 60000});
    std::unique_ptr<CqvBitmapBase> l(saturation.createGreyBitmap(lab.get()));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(pixel(*CqvBitmapT<G16>::castFrom(l.get()), 0, 0)[0], 1234);
    // The top value is the risky one: a sum rounded up past 65535 would wrap to 0 in 16 bits.
    auto white = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    pixel(*white, 0, 0) = pixelOf<RGB16>({65535, 65535, 65535});
    std::unique_ptr<CqvBitmapBase> w(saturation.createGreyBitmap(white.get()));
    EXPECT_EQ(pixel(*CqvBitmapT<G16>::castFrom(w.get()), 0, 0)[0], 65535);

    auto f = makeBitmap<F4>(1, 1, EqvColorMode_RGB);
    EXPECT_EQ(saturation.createGreyBitmap(f.get()), nullptr);
    EXPECT_EQ(saturation.createGreyBitmap(nullptr), nullptr);
}

namespace {
// The step of one pixel written out plainly from its rule: the reference for the rows that the
// renderer does eight pixels at a time.
template<class P>
P referencePixel(const P& in, int g, int b, int lo, int hi, float power, float limit, float darkLevel)
{
    const int top = P::maxValue;
    const int diff = b - g;
    // Without the early return for equal values, the range limit below could still move a pixel
    // whose grey lies outside its range. The dark cut looks at the blurred value, not at the
    // pixel's own grey.
    if (diff == 0 || b < int(darkLevel * float(top) + 0.5f)) return in;
    // The cast cuts toward zero, so the sign matters: with power 1.7 a difference of 1 gives v = 1
    // and a = 2, while -1 gives 0 for both. The results are compared exactly, so the two roundings
    // must stay separate steps.
    const int v = int(float(diff) * 0.5f + 0.5f);
    int a = int(float(v) * power + 0.5f);
    if (limit < 1.0f) {
        // The range is widened by the share w, upwards to the top value and downwards to 0. With
        // power 1.7 and limit 0.3, w is 0.102; in 8 bits a range of 100 to 200 becomes 90 to 206.
        const float w = power / 5.0f * limit;
        const int hiC = int(float(hi) * (1.0f - w) + w * float(top) + 0.5f);
        const int loC = int(float(lo) * (1.0f - w) + 0.5f);
        // The limit is tested on the grey result g - a, not on the channels. Replacing a puts the
        // grey exactly on the bound, and the channels then follow by that same shift.
        if (g - a > hiC) a = g - hiC;
        else if (g - a < loC) a = g - loC;
    }
    P out = in;
    // In a four-slot pixel the fourth slot counts as a channel and is shifted too. The clamp works
    // on int, before the cast to the sample type could wrap a negative value.
    for (int c = 0; c < P::channels; ++c) out[c] = typename P::SampleType(std::clamp(int(in[c]) - a, 0, top));
    return out;
}

// Renders random pixels and returns how many differ from referencePixel. Threshold and soft
// shadows are not part of that rule, so both are left at their defaults here.
template<class P>
int countReferenceMismatches(float limit)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    using Range = CqvPixelT<S, 2, P::maxValue>;
    // 29 is three groups of eight and five left over, so the pixels after the last full group are
    // checked as well.
    constexpr int width = 29;
    auto input = makeBitmap<P>(width, 2, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    auto output = makeBitmap<P>(width, 2, input->getColorMode());
    auto grey = makeBitmap<Grey>(width, 2, EqvColorMode_Gray);
    auto blurred = makeBitmap<Grey>(width, 2, EqvColorMode_Gray);
    auto range = makeBitmap<Range>(width, 2, EqvColorMode_GrayIR);
    quint32 state = 17;
    // Returns 0 to top inclusive; top must not be negative. The state wraps at 32 bits by design,
    // and the low eight bits are dropped because they repeat after short periods. The seed is
    // fixed, so each run sees the same data as long as the order of the calls stays.
    auto next = [&](int top) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(top + 1));
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < P::channels; ++c) pixel(*input, x, y)[c] = S(next(P::maxValue));
            const int g = next(P::maxValue);
            pixel(*grey, x, y)[0] = S(g);
            // Keeps the blurred value near the grey one: in 8 bits from g - 63 to g + 64, then
            // clamped. Differences of both signs occur.
            pixel(*blurred, x, y)[0] = S(std::clamp(g + next(P::maxValue / 2) - P::maxValue / 4, 0, P::maxValue));
            // Drawn so that lo <= g <= hi holds, as for a real local range around the pixel.
            const int lo = next(g), hi = g + next(P::maxValue - g);
            pixel(*range, x, y)[0] = S(lo);
            pixel(*range, x, y)[1] = S(hi);
        }
    CqvRenderUSM usm;
    // Power, limit and dark level must equal the arguments given to referencePixel below. The dark
    // cut is 26 in 8 bits, so some pixels can take the unchanged path.
    usm.mPower = usm.mPowerCopy = 1.7f;
    usm.mOverSharpLimit = limit;
    usm.mDarkLevel = 0.1f;
    usm.mGrey = grey.get();
    usm.mBlurred = blurred.get();
    usm.mMinMax = range.get();
    EXPECT_TRUE(usm.renderBitmap({input.get()}, output.get()));
    int mismatches = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) {
            const P expected = referencePixel<P>(pixel(*input, x, y), pixel(*grey, x, y)[0], pixel(*blurred, x, y)[0],
                pixel(*range, x, y)[0], pixel(*range, x, y)[1], 1.7f, limit, 0.1f);
            mismatches += !(pixel(*output, x, y) == expected);
        }
    return mismatches;
}
} // namespace

TEST(RenderUSM, WholeRowsFollowThePixelRule)
{
    // Limit 1 skips the local range and 0.3 applies it, so both paths are compared for one, three
    // and four channels.
    for (const float limit : {1.0f, 0.3f}) {
        EXPECT_EQ(countReferenceMismatches<RGB16>(limit), 0) << limit;
        EXPECT_EQ(countReferenceMismatches<RGBA16>(limit), 0) << limit;
        EXPECT_EQ(countReferenceMismatches<G16>(limit), 0) << limit;
        EXPECT_EQ(countReferenceMismatches<RGBA8>(limit), 0) << limit;
        EXPECT_EQ(countReferenceMismatches<G8>(limit), 0) << limit;
    }
}
