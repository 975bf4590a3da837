// Marking pixels by their lightness, the plain sum of their colour samples measured in a
// reference bitmap, for the preview's extreme-point display.
#include "Image/qvBitmapT.h"
#include "Masks/qvRenderMarkLightness.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using RGBA16 = CqvPixelT<unsigned short, 4, 65535>;
using G16 = CqvPixelT<unsigned short, 1, 65535>;

// Four pixels of lightness sums 0, 300, 450 and 765 (8-bit) with a fourth sample of 77.
std::unique_ptr<CqvBitmapT<RGBA8>> fourPixels(EqvColorMode mode = EqvColorMode_RGB)
{
    // The mode changes how many samples count, not the memory: the samples written are the same
    // for grey and RGB. The 77 serves as a tracer that shows up wherever a fourth sample is
    // copied.
    auto bitmap = makeBitmap<RGBA8>(4, 1, mode);
    const unsigned char samples[4][4] = {{0, 0, 0, 77}, {100, 100, 100, 77}, {200, 150, 100, 77}, {255, 255, 255, 77}};
    for (int x = 0; x < 4; ++x)
        for (int k = 0; k < 4; ++k) pixel(*bitmap, x, 0)[k] = samples[x][k];
    return bitmap;
}

// Reads row 0 alone, which is enough for the bitmaps of one row compared here. The samples become
// int so that a failing comparison prints numbers instead of characters.
std::vector<std::array<int, 4>> samplesOf(const CqvBitmapT<RGBA8>& bitmap)
{
    std::vector<std::array<int, 4>> result;
    for (int x = 0; x < bitmap.getWidth(); ++x) {
        const RGBA8& p = pixel(bitmap, x, 0);
        result.push_back({p[0], p[1], p[2], p[3]});
    }
    return result;
}
} // namespace

TEST(RenderMarkLightness, LimitsAndMarkValues)
{
    struct Case { const char* what; double lower, upper, mark; std::vector<std::array<int, 4>> out; };
    // Limits are fractions of the largest sum, 3 * 255 = 765. The middle band runs from 229.5 to
    // 535.5 and takes the sums 300 and 450; the shadow pass ends at 0.6 and takes only 0; the
    // highlight pass starts at 763.5 and takes only 765. A mark is scaled to the sample range and
    // rounded: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so 64. Both limits belong to the
    // band, as the rows with equal limits show.
    const Case cases[] = {
        {"defaults mark nothing and copy", -1, -1, 0.5, {{0, 0, 0, 0}, {100, 100, 100, 0}, {200, 150, 100, 0}, {255, 255, 255, 0}}},
        {"0 and 1 mark all", 0, 1, 0.5, {{128, 128, 128, 0}, {128, 128, 128, 0}, {128, 128, 128, 0}, {128, 128, 128, 0}}},
        {"below 0 and above 1 clamp", -5, 7, 1.0, {{255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}}},
        {"equal limits mark only that sum", 1, 1, 0.0, {{0, 0, 0, 0}, {100, 100, 100, 0}, {200, 150, 100, 0}, {0, 0, 0, 0}}},
        {"equal limits of 0", 0, 0, 0.5, {{128, 128, 128, 0}, {100, 100, 100, 0}, {200, 150, 100, 0}, {255, 255, 255, 0}}},
        {"shadow pass", 0, 0.2 / 255, 1.0, {{255, 255, 255, 0}, {100, 100, 100, 0}, {200, 150, 100, 0}, {255, 255, 255, 0}}},
        {"highlight pass", 1 - 0.5 / 255, 1, 0.0, {{0, 0, 0, 0}, {100, 100, 100, 0}, {200, 150, 100, 0}, {0, 0, 0, 0}}},
        {"a middle band", 0.3, 0.7, 0.25, {{0, 0, 0, 0}, {64, 64, 64, 0}, {64, 64, 64, 0}, {255, 255, 255, 0}}},
    };
    const auto input = fourPixels();
    for (const Case& c : cases) {
        CqvRenderMarkLightness render;
        // A lower limit of -1 in the table means that setLimits is not called, so that row runs on
        // the renderer's own defaults.
        if (c.lower != -1) render.setLimits(c.lower, c.upper);
        render.setMarkValue(c.mark);
        auto output = makeBitmap<RGBA8>(4, 1, EqvColorMode_RGB);
        // The output starts with 0 in the fourth sample while the input has 77 there, so a copied
        // fourth sample would be noticed.
        output->fill(pixelOf<RGBA8>({0, 0, 0, 0}));
        ASSERT_TRUE(render.renderBitmap({input.get()}, output.get())) << c.what;
        // The fourth sample is never written, not even copied.
        EXPECT_EQ(samplesOf(*output), c.out) << c.what;
    }
    CqvRenderMarkLightness render;
    // Limits outside 0 to 1 are clamped when they are set, so the getters already return the
    // clamped values.
    render.setLimits(-0.5, 1.5);
    EXPECT_EQ(render.lowerLimit(), 0.0);
    EXPECT_EQ(render.upperLimit(), 1.0);
    render.reset();
    EXPECT_EQ(render.upperLimit(), 1.0) << "reset keeps the values once the defaults were applied";
}

TEST(RenderMarkLightness, PassesInPlaceMeasureTheUnmarkedCopy)
{
    // Shadow then highlight on the bitmap itself, both measured in the copy: the shadow mark
    // (white) is not found again by the highlight pass.
    auto bitmap = fourPixels();
    // The copy has to be taken before the first pass, while the bitmap is still unmarked. clone()
    // returns a base pointer to a new bitmap, which the unique_ptr then owns.
    const std::unique_ptr<CqvBitmapT<RGBA8>> reference(static_cast<CqvBitmapT<RGBA8>*>(bitmap->clone()));
    CqvRenderMarkLightness shadow;
    shadow.setLimits(0, 0.2 / 255);
    shadow.setMarkValue(1.0);
    // The first input supplies the samples and the second is the one measured. With a single input
    // that one is measured too. The output may be the first input itself.
    ASSERT_TRUE(shadow.renderBitmap({bitmap.get(), reference.get()}, bitmap.get()));
    CqvRenderMarkLightness highlight;
    highlight.setLimits(1 - 0.5 / 255, 1);
    highlight.setMarkValue(0.0);
    ASSERT_TRUE(highlight.renderBitmap({bitmap.get(), reference.get()}, bitmap.get()));
    const std::vector<std::array<int, 4>> expected
        = {{255, 255, 255, 77}, {100, 100, 100, 77}, {200, 150, 100, 77}, {0, 0, 0, 77}};
    EXPECT_EQ(samplesOf(*bitmap), expected);
    // Measured in the bitmap itself, the second pass blackens the white shadow mark too.
    auto alone = fourPixels();
    // Pixel 0 has the sum 0 and turns white, sum 765. That lies above the highlight limit of
    // 763.5, so the next pass finds it and paints it black.
    ASSERT_TRUE(shadow.renderBitmap({alone.get()}, alone.get()));
    ASSERT_TRUE(highlight.renderBitmap({alone.get()}, alone.get()));
    EXPECT_EQ(samplesOf(*alone)[0], (std::array<int, 4> {0, 0, 0, 77}));
}

TEST(RenderMarkLightness, MeasuredSamplesByPixelTypeAndColourMode)
{
    // Grey mode in a four-sample bitmap: only the first sample is measured and marked.
    {
        auto input = fourPixels(EqvColorMode_Gray);
        CqvRenderMarkLightness render;
        // In grey mode the limit is 150 on the first sample alone, so 200 and 255 are marked while
        // 0 and 100 stay. The sum of three samples would pick the same pixels here; the untouched
        // 150, 100 and 255, 255 show that a single sample is written.
        render.setLimits(150.0 / 255, 1);
        render.setMarkValue(0.0);
        ASSERT_TRUE(render.renderBitmap({input.get()}, input.get()));
        const std::vector<std::array<int, 4>> expected
            = {{0, 0, 0, 77}, {100, 100, 100, 77}, {0, 150, 100, 77}, {0, 255, 255, 77}};
        EXPECT_EQ(samplesOf(*input), expected);
    }
    // 16-bit bodies: the mark of 1.0 is 65535, of 0.0 is 0, of 0.5 is 32768.
    struct Case { double mark; int value; };
    for (const Case c : {Case {1.0, 65535}, Case {0.0, 0}, Case {0.5, 32768}}) {
        // The bitmaps are rendered in place, so each mark value needs fresh ones; a marked pixel
        // would no longer lie in the band.
        auto rgb = makeBitmap<RGB16>(2, 1, EqvColorMode_RGB);
        pixel(*rgb, 0, 0) = pixelOf<RGB16>({30000, 30000, 30000});
        pixel(*rgb, 1, 0) = pixelOf<RGB16>({1000, 1000, 1000});
        auto grey = makeBitmap<G16>(2, 1, EqvColorMode_Gray);
        pixel(*grey, 0, 0)[0] = 30000;
        pixel(*grey, 1, 0)[0] = 1000;
        auto rgba = makeBitmap<RGBA16>(1, 1, EqvColorMode_RGB);
        pixel(*rgba, 0, 0) = pixelOf<RGBA16>({30000, 30000, 30000, 5});
        CqvRenderMarkLightness render;
        // 30000 / 65535 is about 0.458 and lies in the band, 1000 / 65535 is about 0.015 and does
        // not. Equal samples give the same fraction for one sample as for three, so one pair of
        // limits serves all three types.
        render.setLimits(0.4, 0.5);
        render.setMarkValue(c.mark);
        ASSERT_TRUE(render.renderBitmap({rgb.get()}, rgb.get()));
        ASSERT_TRUE(render.renderBitmap({grey.get()}, grey.get()));
        ASSERT_TRUE(render.renderBitmap({rgba.get()}, rgba.get()));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(pixel(*rgb, 0, 0)[k], c.value);
            EXPECT_EQ(pixel(*rgb, 1, 0)[k], 1000);
            EXPECT_EQ(pixel(*rgba, 0, 0)[k], c.value);
        }
        // The fourth sample keeps its value in the 16-bit type as well.
        EXPECT_EQ(pixel(*rgba, 0, 0)[3], 5);
        EXPECT_EQ(pixel(*grey, 0, 0)[0], c.value);
        EXPECT_EQ(pixel(*grey, 1, 0)[0], 1000);
    }
}

TEST(RenderMarkLightness, MismatchedBitmapsAreRefused)
{
    const auto input = fourPixels();
    CqvRenderMarkLightness render;
    // These limits take in all lightness values, so a refusal cannot be mistaken for a pass that
    // found nothing to mark.
    render.setLimits(0, 1);
    // The value 9 does not occur in the input, so copied samples would show. The check covers the
    // fourth sample too.
    const auto unchanged = [](const CqvBitmapT<RGBA8>& bitmap) {
        for (const auto& p : samplesOf(bitmap))
            if (p != std::array<int, 4> {9, 9, 9, 9}) return false;
        return true;
    };
    // Takes the bitmap over and gives it back, so creating and filling fit in one expression.
    const auto filled = [](std::unique_ptr<CqvBitmapT<RGBA8>> bitmap) {
        bitmap->fill(pixelOf<RGBA8>({9, 9, 9, 9}));
        return bitmap;
    };
    auto wider = filled(makeBitmap<RGBA8>(5, 1, EqvColorMode_RGB));
    EXPECT_FALSE(render.renderBitmap({input.get()}, wider.get()));
    EXPECT_TRUE(unchanged(*wider));
    auto grey = filled(makeBitmap<RGBA8>(4, 1, EqvColorMode_Gray));
    EXPECT_FALSE(render.renderBitmap({input.get()}, grey.get()));
    EXPECT_TRUE(unchanged(*grey));
    auto output = filled(makeBitmap<RGBA8>(4, 1, EqvColorMode_RGB));
    // Same width as the input but two rows: a reference must match in height as well, though
    // source and output agree with each other.
    const auto tall = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    EXPECT_FALSE(render.renderBitmap({input.get(), tall.get()}, output.get())) << "reference of another size";
    const auto other = makeBitmap<RGB16>(4, 1, EqvColorMode_RGB);
    EXPECT_FALSE(render.renderBitmap({input.get(), other.get()}, output.get())) << "reference of another type";
    EXPECT_FALSE(render.renderBitmap({other.get()}, output.get())) << "output of another type";
    // The same output went through the three refused calls above, so this one check covers them
    // all: a refusal leaves the output untouched.
    EXPECT_TRUE(unchanged(*output));
    // No input, a null source and a null output are answered with false; the renderer does not
    // expect its caller to have checked them.
    EXPECT_FALSE(render.renderBitmap({}, output.get()));
    EXPECT_FALSE(render.renderBitmap({nullptr}, output.get()));
    EXPECT_FALSE(render.renderBitmap({input.get()}, nullptr));
    const auto floats = makeBitmap<CqvPixelT<float, 1, 1>>(4, 1, EqvColorMode_Gray);
    EXPECT_FALSE(render.renderBitmap({floats.get()}, output.get())) << "pixel type without a body";
    // A bitmap without rows passes.
    CqvBitmapT<RGBA8> none;
    // Having nothing to render counts as success, unlike a missing bitmap.
    EXPECT_TRUE(render.renderBitmap({&none}, &none));
}
