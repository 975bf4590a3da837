/*
 * Checks how a low-passed image and its unfiltered original are mixed pixel by pixel, steered by
 * an edge mask and a saturation map. Both maps are set on the mixer as plain pointers before the
 * call, and the inputs go in as a pair, unfiltered first and low-passed second. One-pixel images
 * pin down the arithmetic, a small image covers output into a separate bitmap, and mismatched
 * types, sizes and missing maps check the refusals. The bitmaps stay owned by the tests and have
 * to outlive each render call that uses them.
 */
#include "Filters/qvRenderDescreening.h"

#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvTestPixels;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;

namespace {
// One pixel: the mix of a low-passed value and an unfiltered one at a marked (or unmarked)
// pixel, for the pixel type P.
template<class P>
double mixOne(double low, double unfiltered, double saturation, int strength, bool marked = true)
{
    using Map = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
    auto u = makeBitmap<P>(1, 1, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    auto l = makeBitmap<P>(1, 1, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    auto edge = makeBitmap<Map>(1, 1, EqvColorMode_Gray);
    auto sat = makeBitmap<Map>(1, 1, EqvColorMode_Gray);
    pixel(*u, 0, 0) = uniform<P>(unfiltered);
    pixel(*l, 0, 0) = uniform<P>(low);
    // 1 is the smallest non-zero integer sample, so the marked cases also show that a mask need
    // not hold the full value to count.
    pixel(*edge, 0, 0)[0] = typename P::SampleType(marked ? 1 : 0);
    pixel(*sat, 0, 0)[0] = typename P::SampleType(saturation);
    CqvRenderDescreening mixer;
    mixer.edgeMask = edge.get();
    mixer.saturationMap = sat.get();
    mixer.saturationStrength = strength;
    // The low-passed input is also the output, so this covers mixing in place. EXPECT is used
    // because ASSERT returns without a value and does not compile in a function that returns
    // double.
    EXPECT_TRUE(mixer.renderBitmap({u.get(), l.get()}, l.get()));
    // Both inputs are uniform, so one factor for all channels must leave them equal, the fourth
    // included. That lets the caller compare channel 0 alone.
    for (int c = 1; c < P::channels; ++c) EXPECT_EQ(pixel(*l, 0, 0)[c], pixel(*l, 0, 0)[0]) << c;
    return double(pixel(*l, 0, 0)[0]);
}
} // namespace

TEST(RenderDescreening, MixesBackTheUnfilteredImageByEdgeAndSaturation)
{
    struct Case
    {
        const char* name;
        double saturation;
        int strength;
        bool marked;
        double expected;
    };
    // A marked pixel gives k * low + (1 - k) * unfiltered, with k = saturation * f / maximum
    // limited to 1; f is 4 at strength 25 and 8 from strength 50 on. Each product loses its
    // fraction before the sum: k = 128 / 255 = 0.50196 gives 100.39 and 49.80, so 100 + 49 = 149,
    // where rounding the sum would give 150. Saturation 64 gives 256 / 255, which is limited to 1.
    const Case cases[] = {
        {"worked example: k = 32 * 4 / 255", 32, 25, true, 149},
        {"saturation 64 keeps the low pass", 64, 25, true, 200},
        {"strength 0 gives the unfiltered value", 200, 0, true, 100},
        {"negative strength as 0", 200, -10, true, 100},
        {"grey edge gives the unfiltered value", 0, 50, true, 100},
        {"strength 100 is capped at 8: saturation 32 keeps the low pass", 32, 100, true, 200},
        {"strength 50 with saturation 31: k = 0.97255, 194 + 2", 31, 50, true, 196},
        {"unmarked pixel keeps the low pass", 0, 0, false, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mixOne<RGBA8>(200, 100, c.saturation, c.strength, c.marked), c.expected) << c.name;
        EXPECT_EQ(mixOne<G8>(200, 100, c.saturation, c.strength, c.marked), c.expected) << c.name;
    }
    // The cap at 8 reached at 1/8 of the maximum in 16 bits and in float.
    EXPECT_EQ(mixOne<RGB16>(40000, 10000, 8192, 50), 40000);
    // Saturation 0 makes k = 0 even at full strength, so a marked grey pixel falls back to the
    // unfiltered sample.
    EXPECT_EQ(mixOne<RGB16>(40000, 10000, 0, 50), 10000);
    EXPECT_FLOAT_EQ(float(mixOne<F4>(0.75, 0.25, 0.125, 50)), 0.75f);
    EXPECT_FLOAT_EQ(float(mixOne<F1>(0.75, 0.25, 0.0, 50)), 0.25f);
}

TEST(RenderDescreening, WritesASeparateOutputAndRecreatesOneOfAnotherSize)
{
    auto u = makeBitmap<RGB16>(5, 4, EqvColorMode_RGB);
    auto l = makeBitmap<RGB16>(5, 4, EqvColorMode_RGB);
    auto edge = makeBitmap<G16>(5, 4, EqvColorMode_Gray);
    auto sat = makeBitmap<G16>(5, 4, EqvColorMode_Gray);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            // The unfiltered value changes with each column while the low pass is constant, so a
            // pixel taken from the wrong column or the wrong image shows up.
            pixel(*u, x, y) = uniform<RGB16>(1000 * (x + 1));
            pixel(*l, x, y) = uniform<RGB16>(30000);
            pixel(*edge, x, y)[0] = (unsigned short)((x + y) % 2 ? 65535 : 0);
        }
    CqvRenderDescreening mixer;
    mixer.edgeMask = edge.get();
    mixer.saturationMap = sat.get();
    CqvBitmapT<RGB16> out;
    // The output starts at 2 by 2, too small for the 5 by 4 inputs. The call has to recreate it
    // before writing, and the size is asserted before the loop reads pixels that did not exist at
    // first.
    ASSERT_TRUE(out.createBitmap(CqvSizeT<int>(2, 2), EqvColorMode_RGB, 3));
    ASSERT_TRUE(mixer.renderBitmap({u.get(), l.get()}, &out));
    ASSERT_EQ(out.getSize(), u->getSize());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel(out, x, y)[1], (x + y) % 2 ? 1000 * (x + 1) : 30000) << x << ", " << y;
}

TEST(RenderDescreening, RefusesWhatItCannotMix)
{
    auto u = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto l = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto l16 = makeBitmap<G16>(4, 4, EqvColorMode_Gray);
    auto map8 = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto map16 = makeBitmap<G16>(4, 4, EqvColorMode_Gray);
    auto smallMap = makeBitmap<G8>(3, 4, EqvColorMode_Gray);
    CqvRenderDescreening mixer;
    mixer.edgeMask = map8.get();
    mixer.saturationMap = map8.get();
    // This accepted call is the baseline: each refusal below changes an input, the output or the
    // map, so a false result can be put down to that change.
    EXPECT_TRUE(mixer.renderBitmap({u.get(), l.get()}, l.get()));
    EXPECT_FALSE(mixer.renderBitmap({u.get(), l16.get()}, l.get())) << "one input of the first type";
    EXPECT_FALSE(mixer.renderBitmap({u.get()}, l.get()));
    EXPECT_FALSE(mixer.renderBitmap({}, l.get()));
    EXPECT_FALSE(mixer.renderBitmap({u.get(), l.get()}, l16.get())) << "output of another type";
    mixer.saturationMap = map16.get();
    EXPECT_FALSE(mixer.renderBitmap({u.get(), l.get()}, l.get())) << "map of another sample type";
    mixer.saturationMap = nullptr;
    EXPECT_FALSE(mixer.renderBitmap({u.get(), l.get()}, l.get())) << "no map";
    mixer.saturationMap = smallMap.get();
    EXPECT_FALSE(mixer.renderBitmap({u.get(), l.get()}, l.get())) << "map smaller than the image";

    auto bilevel = makeBitmap<Bi>(4, 4, EqvColorMode_Gray);
    auto twoFloat = makeBitmap<F2>(4, 4, EqvColorMode_Gray);
    // The casts give both list entries one type; a range-for over a braced list cannot deduce it
    // from two different bitmap pointers.
    for (CqvBitmapBase* b : {static_cast<CqvBitmapBase*>(bilevel.get()), static_cast<CqvBitmapBase*>(twoFloat.get())}) {
        CqvLogCapture log;
        EXPECT_FALSE(mixer.renderBitmap({b, b}, b));
        // Asserted rather than expected, because front() on an empty list is undefined.
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().front().endsWith(QStringLiteral(" Error")));
    }
}
