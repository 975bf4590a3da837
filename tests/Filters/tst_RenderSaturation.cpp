// The saturation renderer: factor rules on single pixels, the saturation measure, the two grey
// conversions and the chroma map.
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// One pixel through renderBitmap in place.
template<class P>
P saturate(P in, float factor, bool adaptive, EqvColorMode mode = EqvColorMode_RGB)
{
    auto bitmap = makeBitmap<P>(1, 1, mode);
    pixel(*bitmap, 0, 0) = in;
    CqvRenderSaturation renderer;
    renderer.setSaturation(factor);
    renderer.setAdaptive(adaptive);
    // The same bitmap is input and output, so each sample has to be read before its pixel is
    // overwritten.
    EXPECT_TRUE(renderer.renderBitmap({bitmap.get()}, bitmap.get()));
    return pixel(*bitmap, 0, 0);
}
} // namespace

TEST(RenderSaturation, PixelRules)
{
    struct Case { const char* what; RGBA8 in; float factor; bool adaptive; EqvColorMode mode; RGBA8 expected; };
    // Channels move away from the luma by the factor, are limited to the range and lose their
    // fraction. (200, 100, 100) has luma 0.299 * 200 + 0.701 * 100 = 129.9; classic factor 2 gives
    // 129.9 + 2 * 70.1 = 270.1, limited to 255, and 129.9 - 2 * 29.9 = 70.1, so 70. The adaptive
    // result 235, 85 matches a factor of 1.5 on the same pixel. In Lab the distance from 128 is
    // scaled instead, 138 to 148, and the adaptive flag does not weaken it. The fourth channel is
    // left alone.
    const Case cases[] = {
        {"factor 1", pixelOf<RGBA8>({200, 100, 100, 7}), 1.0f, true, EqvColorMode_RGB, pixelOf<RGBA8>({200, 100, 100, 7})},
        {"factor 0 gives luma", pixelOf<RGBA8>({200, 100, 100, 7}), 0.0f, true, EqvColorMode_RGB, pixelOf<RGBA8>({129, 129, 129, 7})},
        {"adaptive keeps saturated", pixelOf<RGBA8>({255, 0, 0, 9}), 2.0f, true, EqvColorMode_RGB, pixelOf<RGBA8>({255, 0, 0, 9})},
        {"adaptive keeps grey", pixelOf<RGBA8>({100, 100, 100, 0}), 2.0f, true, EqvColorMode_RGB, pixelOf<RGBA8>({100, 100, 100, 0})},
        {"adaptive half way", pixelOf<RGBA8>({200, 100, 100, 0}), 2.0f, true, EqvColorMode_RGB, pixelOf<RGBA8>({235, 85, 85, 0})},
        {"classic", pixelOf<RGBA8>({200, 100, 100, 0}), 2.0f, false, EqvColorMode_RGB, pixelOf<RGBA8>({255, 70, 70, 0})},
        {"Lab factor 2", pixelOf<RGBA8>({50, 138, 118, 3}), 2.0f, true, EqvColorMode_Lab, pixelOf<RGBA8>({50, 148, 108, 3})},
        {"Lab factor 0", pixelOf<RGBA8>({50, 138, 118, 3}), 0.0f, true, EqvColorMode_Lab, pixelOf<RGBA8>({50, 128, 128, 3})},
    };
    for (const Case& c : cases) {
        const RGBA8 out = saturate(c.in, c.factor, c.adaptive, c.mode);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(int(out[i]), int(c.expected[i])) << c.what << " channel " << i;
    }
    // 16-bit three-channel and float four-channel take the same rules.
    const RGB16 wide = saturate(pixelOf<RGB16>({51400, 25700, 25700}), 2.0f, false);
    // The input is the 8-bit pixel (200, 100, 100) times 257, with luma 33384.3. Red would reach
    // 69415.7 and is limited to 65535; green becomes 2 * 25700 - 33384.3 = 18015.7, cut to 18015.
    EXPECT_EQ(wide[0], 65535);
    EXPECT_EQ(wide[1], 18015);
    const F4 f = saturate(pixelOf<F4>({0.8, 0.4, 0.4, 0.25}), 0.0f, true);
    EXPECT_NEAR(f[0], 0.8 * 0.299 + 0.4 * 0.701, 1e-6);
    EXPECT_EQ(f[3], 0.25f);
}

TEST(RenderSaturation, CopiesRecreatesAndRefuses)
{
    // No factor is set before the first call, so the copy below also fixes the default factor at
    // 1.
    CqvRenderSaturation renderer;
    // Factor 1 copies into a distinct output of another size.
    auto in = makeBitmap<RGBA8>(3, 2, EqvColorMode_RGB);
    pixel(*in, 2, 1) = pixelOf<RGBA8>({1, 2, 3, 4});
    auto out = makeBitmap<RGBA8>(1, 1, EqvColorMode_Gray);
    EXPECT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    EXPECT_EQ(out->getSize(), in->getSize());
    EXPECT_EQ(pixel(*out, 2, 1), pixelOf<RGBA8>({1, 2, 3, 4}));
    // An output of the same size keeps its colour mode.
    renderer.setSaturation(2.0f);
    auto same = makeBitmap<RGBA8>(3, 2, EqvColorMode_CMY);
    EXPECT_TRUE(renderer.renderBitmap({in.get()}, same.get()));
    EXPECT_EQ(same->getColorMode(), EqvColorMode_CMY);
    // A one-channel bitmap is copied whatever the factor.
    auto grey = makeBitmap<G8>(2, 1, EqvColorMode_Gray);
    pixel(*grey, 1, 0)[0] = 77;
    auto greyOut = makeBitmap<G8>(2, 1, EqvColorMode_Gray);
    // The factor is still 2 from above, so the unchanged 77 comes from the pixel type and not from
    // a neutral factor.
    EXPECT_TRUE(renderer.renderBitmap({grey.get()}, greyOut.get()));
    EXPECT_EQ(pixel(*greyOut, 1, 0)[0], 77);
    // Refusals.
    auto bi = makeBitmap<Bi>(2, 1, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({}, out.get()));
    EXPECT_FALSE(renderer.renderBitmap({nullptr}, out.get()));
    EXPECT_FALSE(renderer.renderBitmap({bi.get()}, bi.get()));
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, greyOut.get())) << "output of another type";
}

TEST(RenderSaturation, SetSaturationLimits)
{
    struct Case { float in, stored; };
    // The range is 0 to 4. NaN needs its own case because it fails every ordered comparison, so a
    // plain clamp would hand it through; here it has to end as 0.
    const Case cases[] = {{-1.0f, 0.0f}, {7.5f, 4.0f}, {2.5f, 2.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        CqvRenderSaturation renderer;
        renderer.setSaturation(c.in);
        EXPECT_EQ(renderer.getSaturationFactor(), c.stored) << c.in;
    }
}

TEST(RenderSaturation, SaturationMeasure)
{
    auto pale = makeBitmap<RGBA8>(4, 3, EqvColorMode_RGB);
    // With every pixel alike, the weights cancel out of the mean and the result is the measure of
    // this one colour.
    pale->fill(pixelOf<RGBA8>({200, 100, 100, 0}));
    EXPECT_DOUBLE_EQ(CqvRenderSaturation::getSaturation(pale.get(), false), 0.25);
    // The bitmap has three channels but a grey colour mode, and the mode decides: the result is
    // the fixed 0.5.
    auto grey = makeBitmap<RGB16>(4, 3, EqvColorMode_Gray);
    EXPECT_DOUBLE_EQ(CqvRenderSaturation::getSaturation(grey.get(), false), 0.5);
    // Only black and white pixels: no weight anywhere, 0 (which the caller ignores).
    auto white = makeBitmap<RGBA16>(2, 2, EqvColorMode_RGB);
    white->fill(uniform<RGBA16>(65535));
    EXPECT_EQ(CqvRenderSaturation::getSaturation(white.get(), true), 0.0);
    // Capturing starts only here, so the error text is tied to the one-channel call. That call
    // also returns 0.5, which means the return value alone does not tell an unsupported type from
    // a grey image.
    CqvLogCapture log;
    auto g8 = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    EXPECT_EQ(CqvRenderSaturation::getSaturation(g8.get(), false), 0.5);
    EXPECT_TRUE(log.text().contains("CqvRenderSaturation::getSaturation : Error: Unsupported pixel type!"));
}

TEST(RenderSaturation, GreyConversions)
{
    CqvRenderSaturation renderer;
    // Rounded by createGreyBitmap, truncated by renderBitmapGrey.
    auto in = makeBitmap<RGBA8>(3, 1, EqvColorMode_RGB);
    pixel(*in, 0, 0) = pixelOf<RGBA8>({200, 100, 100, 0});
    pixel(*in, 1, 0) = pixelOf<RGBA8>({128, 128, 128, 0});
    pixel(*in, 2, 0) = pixelOf<RGBA8>({255, 255, 255, 0});
    // createGreyBitmap hands over a new bitmap that the caller has to delete, hence the
    // unique_ptr. The typed pointer from castFrom points into the same object and owns nothing.
    std::unique_ptr<CqvBitmapBase> rounded(renderer.createGreyBitmap(in.get()));
    auto* r = CqvBitmapT<G8>::castFrom(rounded.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(pixel(*r, 0, 0)[0], 130);
    EXPECT_EQ(pixel(*r, 1, 0)[0], 128);
    auto out = makeBitmap<G8>(3, 1, EqvColorMode_Gray);
    EXPECT_TRUE(renderer.renderBitmapGrey(in.get(), out.get()));
    EXPECT_EQ(pixel(*out, 0, 0)[0], 129);
    // Truncation can cost a grey pixel one level: the three weighted parts of 128 add up to a hair
    // less than 128 in floating point and are cut to 127, while 255 comes out whole.
    // createGreyBitmap rounds and so keeps 128.
    EXPECT_EQ(pixel(*out, 1, 0)[0], 127);
    EXPECT_EQ(pixel(*out, 2, 0)[0], 255);
    // 16 bits into 16 and 8 bits.
    auto wide = makeBitmap<RGB16>(2, 1, EqvColorMode_RGB);
    pixel(*wide, 0, 0) = uniform<RGB16>(32896);
    pixel(*wide, 1, 0) = uniform<RGB16>(65535);
    auto wideOut = makeBitmap<G16>(2, 1, EqvColorMode_Gray);
    auto narrowOut = makeBitmap<G8>(2, 1, EqvColorMode_Gray);
    EXPECT_TRUE(renderer.renderBitmapGrey(wide.get(), wideOut.get()));
    EXPECT_TRUE(renderer.renderBitmapGrey(wide.get(), narrowOut.get()));
    EXPECT_EQ(pixel(*wideOut, 1, 0)[0], 65534);
    // From 16 to 8 bits the sum is scaled by 255 / 65535, so 32896 / 257 = 128. The full 65535
    // lands just below 255 and is cut to 254.
    EXPECT_EQ(pixel(*narrowOut, 0, 0)[0], 128);
    EXPECT_EQ(pixel(*narrowOut, 1, 0)[0], 254);
    // A four-channel output gets the grey in every channel; Lab writes L into channel 0 only.
    auto four = makeBitmap<RGBA8>(3, 1, EqvColorMode_RGB);
    EXPECT_TRUE(renderer.renderBitmapGrey(in.get(), four.get()));
    EXPECT_EQ(pixel(*four, 0, 0), uniform<RGBA8>(129));
    // Only the label changes, not the samples, so the 200 that was red is now read as L.
    in->setColorMode(EqvColorMode_Lab);
    EXPECT_TRUE(renderer.renderBitmapGrey(in.get(), four.get()));
    // The bitmap still held 129 in every channel from the call before, so the zeros show that the
    // other channels are cleared rather than left as they were.
    EXPECT_EQ(pixel(*four, 0, 0), pixelOf<RGBA8>({200, 0, 0, 0}));
    std::unique_ptr<CqvBitmapBase> lab(renderer.createGreyBitmap(in.get()));
    EXPECT_EQ(pixel(*CqvBitmapT<G8>::castFrom(lab.get()), 0, 0)[0], 200);
    // Unhandled pair.
    auto g16 = makeBitmap<G16>(3, 1, EqvColorMode_Gray);
    // An 8-bit input is not widened to a 16-bit grey output; the call reports this by returning
    // false.
    EXPECT_FALSE(renderer.renderBitmapGrey(in.get(), g16.get()));
}

TEST(RenderSaturation, GreyBitmapKeepsTheBorderOfItsRadius)
{
    auto in = std::make_unique<CqvBitmapT<RGBA8>>();
    ASSERT_TRUE(in->createBitmap({5, 3}, EqvColorMode_RGB, 4));
    // With a border of 4 around 5 by 3 pixels, (-4, -4) and (5 + 4 - 1, 3 + 4 - 1) = (8, 6) are
    // the outermost corners of the stored area. Finding their grey values in the result shows that
    // the border is converted too, not just allocated, so a later filter can read past the image
    // edge.
    pixel(*in, -4, -4) = pixelOf<RGBA8>({200, 100, 100, 0});
    pixel(*in, 8, 6) = uniform<RGBA8>(60);
    CqvRenderSaturation renderer;
    std::unique_ptr<CqvBitmapBase> grey(renderer.createGreyBitmap(in.get()));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->getFilterRadius(), 4);
    const auto* g = CqvBitmapT<G8>::castFrom(grey.get());
    EXPECT_EQ(pixel(*g, -4, -4)[0], 130);
    EXPECT_EQ(pixel(*g, 8, 6)[0], 60);
}

TEST(RenderSaturation, ChromaMap)
{
    CqvRenderSaturation renderer;
    auto in = makeBitmap<RGBA8>(2, 1, EqvColorMode_RGB);
    // The map holds the largest minus the smallest colour channel, 200 - 100 = 100. The fourth
    // channel is 0 on purpose: if it counted, the result would be 200.
    pixel(*in, 0, 0) = pixelOf<RGBA8>({200, 100, 100, 0});
    pixel(*in, 1, 0) = uniform<RGBA8>(90);
    std::unique_ptr<CqvBitmapBase> map(renderer.renderBitmapSaturation(in.get()));
    const auto* m = CqvBitmapT<G8>::castFrom(map.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(pixel(*m, 0, 0)[0], 100);
    EXPECT_EQ(pixel(*m, 1, 0)[0], 0);
    auto f = makeBitmap<F4>(1, 1, EqvColorMode_RGB);
    pixel(*f, 0, 0) = pixelOf<F4>({0.8, 0.2, 0.5, 0});
    std::unique_ptr<CqvBitmapBase> fm(renderer.renderBitmapSaturation(f.get()));
    EXPECT_NEAR(pixel(*CqvBitmapT<F1>::castFrom(fm.get()), 0, 0)[0], 0.6f, 1e-6);
    auto gi = makeBitmap<GI16>(2, 1, EqvColorMode_GrayIR);
    // The two channels differ widely, yet the map has to be 0, because the second one is infrared
    // and not a colour.
    pixel(*gi, 0, 0) = pixelOf<GI16>({500, 9000});
    std::unique_ptr<CqvBitmapBase> zeros(renderer.renderBitmapSaturation(gi.get()));
    EXPECT_EQ(pixel(*CqvBitmapT<G16>::castFrom(zeros.get()), 0, 0)[0], 0);
    CqvLogCapture log;
    auto bi = makeBitmap<Bi>(2, 1, EqvColorMode_Gray);
    EXPECT_EQ(renderer.renderBitmapSaturation(bi.get()), nullptr);
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.text().contains(" Error"));
}

namespace {
// The grey sample as the conversion is defined, computed the slow way.
int referenceGrey(double r, double g, double b, const double* w, double outMax, double inMax)
{
    // The order of the additions matters. Floating-point sums depend on it in the last bit, and
    // the truncation below can turn that bit into a whole grey level, so the terms must not be
    // rearranged to follow r, g, b.
    const double v = w[1] * g + w[0] * r + w[2] * b;
    const double scaled = v * outMax / inMax;
    // Weights may be negative or overshoot, so both ends are limited before the cast. With weights
    // 0.5, 0.75, -0.25, pure 8-bit blue gives -63.75 and becomes 0, and red plus green gives
    // 318.75 and becomes 255.
    double grey = v >= 0.0 ? scaled : 0.0;
    grey = grey >= outMax ? outMax : grey;
    return int(grey);
}

// Random samples over the whole range, then greys and near-greys (where the weighted sum lands
// on or next to an integer) and the extremes.
template<class P>
std::unique_ptr<CqvBitmapT<P>> greyTestPicture()
{
    // The width is odd, so loops that take several pixels at a time are left with a remainder in
    // each row: 253 is 31 * 8 + 5.
    const int width = 253, height = 67;
    auto bitmap = makeBitmap<P>(width, height, EqvColorMode_RGB);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            P& p = *pixel(*bitmap, x, y).get();
            for (int c = 0; c < P::channels; ++c) {
                // The fixed seed and the wrap-around of 32-bit unsigned arithmetic give the same
                // picture on every run, so a reported position can be found again. The shift drops
                // the low bits, which repeat after short periods in such a generator.
                state = state * 1103515245u + 12345u;
                p[c] = typename P::SampleType((state >> 8) % (unsigned(P::maxValue) + 1));
            }
            if (y % 3 == 0) {
                // a grey, or a grey with one channel one step off
                const auto level = p[0];
                p[1] = level;
                p[2] = level;
                // Even columns modulo 3 run through 0, 2 and 1, so each colour channel gets its
                // turn at being one step off. Level 0 is skipped because an unsigned sample would
                // wrap to the maximum.
                if (x % 2 == 0 && level > 0) p[x % 3] = typename P::SampleType(level - 1);
            }
            // Row 1 is not a multiple of 3, so black and white replace random pixels there and no
            // grey row is disturbed.
            if (y == 1 && x < 2) p = uniform<P>(x == 0 ? 0.0 : double(P::maxValue));
        }
    return bitmap;
}

template<class PIn, class POut>
void expectGreyMatchesReference(const double* weights)
{
    CqvRenderSaturation renderer;
    renderer.setWeights(weights[0], weights[1], weights[2]);
    auto in = greyTestPicture<PIn>();
    auto out = makeBitmap<POut>(in->getWidth(), in->getHeight(), EqvColorMode_Gray);
    ASSERT_TRUE(renderer.renderBitmapGrey(in.get(), out.get()));
    int wrong = 0;
    for (int y = 0; y < in->getHeight(); ++y)
        for (int x = 0; x < in->getWidth(); ++x) {
            const PIn p = pixel(*in, x, y);
            const int expected = referenceGrey(p[0], p[1], p[2], weights, POut::maxValue, PIn::maxValue);
            const POut got = pixel(*out, x, y);
            // Each output channel is compared, so four-channel outputs must carry the grey in the
            // fourth as well. The counter goes up only on a mismatch and limits the messages to
            // three per pair; one is enough to fail the test.
            for (int c = 0; c < POut::channels; ++c)
                if (int(got[c]) != expected && ++wrong <= 3)
                    ADD_FAILURE() << PIn::pixelTypeId << " -> " << POut::pixelTypeId << " weights " << weights[0]
                                  << " " << weights[1] << " " << weights[2] << " at " << x << "," << y << ": "
                                  << int(got[c]) << " instead of " << expected;
        }
}
} // namespace

// The equal-depth grey leaves the scaling v * M / M out, sound only if its two roundings never
// carry a sum across an integer: the nearest doubles on both sides of every integer are walked.
TEST(RenderSaturation, EqualDepthScalingNeverCrossesAnInteger)
{
    for (double top : {255.0, 65535.0}) {
        volatile double m = top; // kept from being folded away
        int crossings = 0;
        // The walk goes one past the top value, since a sum can round to slightly more than the
        // maximum.
        for (int k = 0; k <= int(top) + 1; ++k) {
            double v = double(k);
            // Eight steps down and then 17 values upwards cover eight doubles below k, k itself
            // and eight above. For k = 0 the steps down stay at 0, so the walk covers 0 and the 16
            // smallest positive doubles.
            for (int i = 0; i < 8; ++i) v = std::nextafter(v, 0.0);
            for (int step = 0; step < 17; ++step, v = std::nextafter(v, 1e300))
                if (std::trunc(v * m / m) != std::trunc(v) && ++crossings <= 3)
                    ADD_FAILURE() << "v " << v << " top " << top;
        }
        EXPECT_EQ(crossings, 0) << top;
    }
}

// Every pair of pixel types and weight sets against the slow formula, pixel by pixel: the row
// loops run several pixels at a time and must give the same sample as one at a time.
TEST(RenderSaturation, GreyRowsMatchTheFormulaForEveryPair)
{
    // The sets differ in where sums fall. The float weights widened to double add up to slightly
    // more than 1, so white passes the maximum and needs the limit. 1, 0, 0 puts each sum exactly
    // on an integer, and the set with -0.25 runs out of the range at both ends.
    const double weightSets[][3] = {
        {double(0.299f), double(0.587f), double(0.114f)}, {0.2126, 0.7152, 0.0722}, {1.0, 0.0, 0.0},
        {0.5, 0.75, -0.25}, {double(0.3f), double(0.3f), double(0.4f)}};
    for (const auto& w : weightSets) {
        expectGreyMatchesReference<RGBA8, G8>(w);
        expectGreyMatchesReference<RGBA8, RGBA8>(w);
        expectGreyMatchesReference<RGBA16, G8>(w);
        expectGreyMatchesReference<RGBA16, G16>(w);
        expectGreyMatchesReference<RGBA16, RGBA16>(w);
        expectGreyMatchesReference<RGB16, G8>(w);
        expectGreyMatchesReference<RGB16, G16>(w);
        expectGreyMatchesReference<RGB16, RGB16>(w);
    }
}
