/*
 * Tests rotateBitmapInto, which turns a source bitmap into an existing output bitmap and then
 * applies the requested mirrors. Multiples of 90 degrees are compared pixel by pixel with a
 * hand-written coordinate mapping, other angles with CqvRenderRotation followed by the bitmap's
 * own flips. The two flip flags are passed by reference and work as a list of open requests:
 * success clears them because the mirrors are already in the pixels, failure leaves them set. A
 * quarter turn resizes the output, whereas the renderer fills the size it finds.
 */
#include "Render/qvRotateBitmap.h"

#include "Image/qvBitmapT.h"
#include "Render/qvRenderRotation.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace NqvTestPixels;
using NqvRenderTestImages::patterned;
using NqvRenderTestImages::sameImage;

namespace {
// The quarter turn counter-clockwise by `quarters`, then the mirrors of the result, written
// pixel by pixel: the result pixel (x, y) comes from the source pixel given back.
CqvPointT<int> referenceSource(int width, int height, int quarters, bool flipH, bool flipV, int x, int y)
{
    const bool turned = quarters % 2 == 1;
    const int outWidth = turned ? height : width, outHeight = turned ? width : height;
    // The mirrors act on the turned image, so they are undone first and with the turned size. For
    // width 37, height 22, one quarter and flipH, output (0, 0) becomes x = 21 and then reads
    // source (36, 21).
    if (flipH) x = outWidth - 1 - x;
    if (flipV) y = outHeight - 1 - y;
    switch (quarters) {
    case 1:
        return {width - 1 - y, x}; // input (x, y) lands at (y, width - 1 - x)
    case 2:
        return {width - 1 - x, height - 1 - y};
    case 3:
        return {y, height - 1 - x}; // input (x, y) lands at (height - 1 - y, x)
    default:
        return {x, y};
    }
}

// Channels are compared exactly, since a quarter turn moves pixels without resampling. A failed
// ASSERT leaves just this helper, so the calls for the remaining pixel types still run.
template<class P>
void expectQuarterTurns(EqvColorMode mode)
{
    // Unequal sides let a mixed-up width and height show in the size checks.
    const int width = 37, height = 22;
    auto source = patterned<P>(width, height, mode);
    source->setGamma(1.8f);
    for (int quarters = 0; quarters < 4; ++quarters)
        for (int flips = 0; flips < 4; ++flips) {
            // Bit 0 asks for the horizontal mirror and bit 1 for the vertical one, so 0 to 3
            // covers the four combinations.
            const bool flipH = flips & 1, flipV = flips & 2;
            // the output starts at another size and resolution, as a control creates it
            auto output = NqvTestBitmaps::makeBitmap<P>(5, 7, mode);
            output->setResolution({300.0, 400.0});
            bool h = flipH, v = flipV;
            ASSERT_TRUE(rotateBitmapInto({source.get()}, {output.get()}, quarters * 90.0, h, v));
            EXPECT_FALSE(h);
            EXPECT_FALSE(v);
            const bool turned = quarters % 2 == 1;
            ASSERT_EQ(output->getWidth(), turned ? height : width);
            ASSERT_EQ(output->getHeight(), turned ? width : height);
            // The output keeps its own resolution, and 300 stays horizontal even when the sides
            // swap. Gamma, in contrast, is taken over from the source.
            EXPECT_EQ(output->getResolutionX(), 300.0);
            EXPECT_EQ(output->getResolutionY(), 400.0);
            EXPECT_FLOAT_EQ(output->getGamma(), 1.8f);
            for (int y = 0; y < output->getHeight(); ++y)
                for (int x = 0; x < output->getWidth(); ++x) {
                    const CqvPointT<int> from = referenceSource(width, height, quarters, flipH, flipV, x, y);
                    for (int c = 0; c < P::channels; ++c)
                        ASSERT_EQ(output->getLineRef(y)[x][c], source->getLineRef(from.y)[from.x][c])
                            << quarters << " quarters, flips " << flips << " at " << x << "," << y;
                }
        }
}
} // namespace

TEST(RotateBitmap, QuarterTurnsAndFlipsCopyPixelsOfEveryType)
{
    expectQuarterTurns<RGB16>(EqvColorMode_RGB);
    expectQuarterTurns<G16>(EqvColorMode_Gray);
    expectQuarterTurns<RGBA8>(EqvColorMode_RGB);
    expectQuarterTurns<F1>(EqvColorMode_Gray);
}

TEST(RotateBitmap, AnglesAreReducedBeforeTheQuarterTest)
{
    auto source = patterned<G16>(9, 5, EqvColorMode_Gray);
    struct Case
    {
        double angle, same;
    };
    // Angles outside one turn must land on the same quarter as their reduced form: -90 + 360 =
    // 270, 450 - 360 = 90, and 720 leaves 0, a plain copy.
    const Case cases[] = {{-90.0, 270.0}, {450.0, 90.0}, {-180.0, 180.0}, {720.0, 0.0}};
    for (const auto& c : cases) {
        auto a = NqvTestBitmaps::makeBitmap<G16>(1, 1, EqvColorMode_Gray);
        auto b = NqvTestBitmaps::makeBitmap<G16>(1, 1, EqvColorMode_Gray);
        bool h = false, v = false;
        ASSERT_TRUE(rotateBitmapInto({source.get()}, {a.get()}, c.angle, h, v));
        ASSERT_TRUE(rotateBitmapInto({source.get()}, {b.get()}, c.same, h, v));
        EXPECT_TRUE(sameImage(*a, *b)) << c.angle;
    }
}

// On the 12 x 8 image, output (0, 0) is mirrored to (11, 0), and the half turn then reads source
// (0, 7), the pixel a vertical flip puts there.
TEST(RotateBitmap, HalfTurnWithAHorizontalFlipIsAVerticalFlip)
{
    auto source = patterned<RGB16>(12, 8, EqvColorMode_RGB);
    auto turned = NqvTestBitmaps::makeBitmap<RGB16>(12, 8, EqvColorMode_RGB);
    bool h = true, v = false;
    ASSERT_TRUE(rotateBitmapInto({source.get()}, {turned.get()}, 180.0, h, v));
    std::unique_ptr<CqvBitmapBase> expected(source->clone());
    expected->flipVertical();
    EXPECT_TRUE(sameImage(*turned, *CqvBitmapT<RGB16>::castFrom(expected.get())));
}

TEST(RotateBitmap, OtherAnglesGoThroughTheRendererThenFlip)
{
    auto source = patterned<RGB16>(40, 30, EqvColorMode_RGB);
    for (double angle : {2.5, -2.5, 33.0}) {
        for (int flips = 0; flips < 4; ++flips) {
            auto output = NqvTestBitmaps::makeBitmap<RGB16>(44, 35, EqvColorMode_RGB);
            bool h = flips & 1, v = flips & 2;
            ASSERT_TRUE(rotateBitmapInto({source.get()}, {output.get()}, angle, h, v));
            EXPECT_FALSE(h || v);
            // the renderer writes into the output's own size
            auto expected = NqvTestBitmaps::makeBitmap<RGB16>(44, 35, EqvColorMode_RGB);
            CqvRenderRotation renderer;
            // The expected image uses the angle brought into 0 to 360, so -2.5 is rendered as
            // 357.5.
            renderer.setAngle(angle < 0 ? angle + 360.0 : angle);
            ASSERT_TRUE(renderer.renderBitmap({source.get()}, expected.get()));
            // The order matters: a single mirror applied before a turn by 33 degrees would equal
            // the mirror applied after a turn by -33.
            if (flips & 1) expected->flipHorizontal();
            if (flips & 2) expected->flipVertical();
            EXPECT_TRUE(sameImage(*output, *expected)) << angle << " flips " << flips;
        }
    }
}

TEST(RotateBitmap, FailuresKeepTheFlags)
{
    auto grey = patterned<G16>(8, 6, EqvColorMode_Gray);
    auto greyOut = NqvTestBitmaps::makeBitmap<G16>(8, 6, EqvColorMode_Gray);
    auto bytes = NqvTestBitmaps::makeBitmap<G8>(8, 6, EqvColorMode_Gray);
    // F1 succeeds at quarter turns in the first test, so the refusal at 3 degrees belongs to the
    // renderer path alone.
    auto floats = patterned<F1>(8, 6, EqvColorMode_Gray);
    auto floatsOut = NqvTestBitmaps::makeBitmap<F1>(8, 6, EqvColorMode_Gray);
    CqvBitmapT<G16> empty;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::vector<CqvBitmapBase*> inputs, outputs;
        double angle;
    };
    // The table borrows its pointers; the bitmaps declared above own the pixels and outlive it.
    const Case cases[] = {
        {"no inputs", {}, {greyOut.get()}, 90.0},
        {"no outputs", {grey.get()}, {}, 90.0},
        {"null input", {nullptr}, {greyOut.get()}, 90.0},
        {"null output", {grey.get()}, {nullptr}, 0.0},
        {"empty input", {&empty}, {greyOut.get()}, 90.0},
        {"other pixel type", {grey.get()}, {bytes.get()}, 90.0},
        {"other pixel type, fine angle", {grey.get()}, {bytes.get()}, 3.0},
        {"angle not a number", {grey.get()}, {greyOut.get()}, nan},
        {"renderer refuses floats", {floats.get()}, {floatsOut.get()}, 3.0},
    };
    for (const auto& c : cases) {
        // Both flags start set, so a failure path that clears either of them is noticed.
        bool h = true, v = true;
        EXPECT_FALSE(rotateBitmapInto(c.inputs, c.outputs, c.angle, h, v)) << c.name;
        EXPECT_TRUE(h && v) << c.name;
    }
}
