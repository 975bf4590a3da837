#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace NqvTestPixels;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;

namespace {
using C3 = CqvPixelT<CqvComplexT<double>, 3, 1>;
using Complex = CqvComplexT<double>;

template<class P>
std::unique_ptr<CqvBitmapT<P>> makeBitmap(int width, int height, EqvColorMode mode, const P& value)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<P>(width, height, mode);
    bitmap->fill(value);
    return bitmap;
}

// One pixel converted from one mode into another, read back from the image and from the
// farthest border corner (the border is converted as well).
template<class P>
P convertOne(const P& value, EqvColorMode from, EqvColorMode to)
{
    auto bitmap = makeBitmap<P>(2, 2, from, value);
    EXPECT_TRUE(bitmap->changeColorMode(to));
    EXPECT_EQ(bitmap->getColorMode(), to);
    const P corner = pixel(*bitmap, -qvBitmapBorder, bitmap->getHeight() + qvBitmapBorder - 1);
    const P inside = pixel(*bitmap, 1, 1);
    EXPECT_TRUE(corner == inside) << "border pixels convert like image pixels";
    return inside;
}

template<class P>
void expectPixel(const P& actual, std::initializer_list<double> expected, double tolerance, const char* what)
{
    int c = 0;
    for (double v : expected) {
        EXPECT_NEAR(double(actual[c]), v, tolerance) << what << ", channel " << c;
        ++c;
    }
}
} // namespace

// ---- the conversions the colour modes define ----

TEST(BitmapColorMode, EightBitRgbToCmykAndLab)
{
    struct Case
    {
        const char* name;
        std::initializer_list<double> rgb, cmyk, lab;
        double labTolerance;
    };
    // CMYK is stored as light (maximum minus ink): red is no cyan, full magenta and yellow, no
    // black. Lab: L*/100, a*/256 + 0.5, b*/256 + 0.5 of 255; sRGB red is L* 53.24, a* 80.09,
    // b* 67.20.
    const Case cases[] = {
        {"red", {255, 0, 0}, {255, 0, 0, 255}, {135, 207, 194}, 1},
        {"white", {255, 255, 255}, {255, 255, 255, 255}, {255, 127, 127}, 1},
        {"black", {0, 0, 0}, {255, 255, 255, 0}, {0, 127, 127}, 0},
    };
    for (const Case& c : cases) {
        RGBA8 rgb = pixelOf<RGBA8>(c.rgb);
        rgb[3] = 77;
        expectPixel(convertOne(rgb, EqvColorMode_RGB, EqvColorMode_CMYK), c.cmyk, 0, c.name);
        const RGBA8 lab = convertOne(rgb, EqvColorMode_RGB, EqvColorMode_Lab);
        expectPixel(lab, c.lab, c.labTolerance, c.name);
        EXPECT_EQ(lab[3], 77) << c.name << ": Lab leaves the fourth channel";
        // CMY holds the same numbers as RGB and converts alike.
        expectPixel(convertOne(rgb, EqvColorMode_CMY, EqvColorMode_CMYK), c.cmyk, 0, c.name);
        // And back from CMYK to RGB: the colour again, the fourth channel at the maximum.
        RGBA8 cmyk = pixelOf<RGBA8>(c.cmyk);
        const RGBA8 back = convertOne(cmyk, EqvColorMode_CMYK, EqvColorMode_RGB);
        expectPixel(back, c.rgb, 0, c.name);
        EXPECT_EQ(back[3], 255) << c.name;
    }
}

TEST(BitmapColorMode, CmykWithoutBlackLightIsBlackAndFullLightKeepsTheColour)
{
    expectPixel(convertOne(pixelOf<RGBA8>({200, 10, 255, 0}), EqvColorMode_CMYK, EqvColorMode_RGB),
        {0, 0, 0, 255}, 0, "full black ink");
    // Every 8-bit value comes back exactly when no black ink is present.
    auto bitmap = std::make_unique<CqvBitmapT<RGBA8>>();
    ASSERT_TRUE(bitmap->createBitmap(CqvSizeT<int>(256, 1), EqvColorMode_CMYK, 0));
    for (int v = 0; v < 256; ++v) pixel(*bitmap, v, 0) = pixelOf<RGBA8>({double(v), double(255 - v), 7, 255});
    ASSERT_TRUE(bitmap->changeColorMode(EqvColorMode_RGB));
    for (int v = 0; v < 256; ++v)
        expectPixel(pixel(*bitmap, v, 0), {double(v), double(255 - v), 7, 255}, 0, "no black ink");
}

TEST(BitmapColorMode, FloatConversionsFollowTheMaximum)
{
    // Grey weighting in double precision, rounded to float.
    const F3x65535 grey = convertOne(pixelOf<F3x65535>({0, 100, 0}), EqvColorMode_RGB, EqvColorMode_Gray);
    EXPECT_FLOAT_EQ(grey[0], 58.7f);
    EXPECT_EQ(grey[1], 0.0f);
    EXPECT_EQ(grey[2], 0.0f);
    EXPECT_FLOAT_EQ(
        convertOne(pixelOf<F3x65535>({255, 255, 255}), EqvColorMode_RGB, EqvColorMode_Gray)[0], 255.0f);

    struct Case
    {
        const char* name;
        std::initializer_list<double> rgb, cmyk;
    };
    const Case cases[] = {{"white", {255, 255, 255}, {255, 255, 255, 255}},
        {"black", {0, 0, 0}, {255, 255, 255, 0}}, {"red", {255, 0, 0}, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        const F4x255 cmyk = convertOne(pixelOf<F4x255>(c.rgb), EqvColorMode_RGB, EqvColorMode_CMYK);
        expectPixel(cmyk, c.cmyk, 1e-3, c.name);
        expectPixel(convertOne(cmyk, EqvColorMode_CMYK, EqvColorMode_RGB), c.rgb, 1e-3, c.name);
    }

    // Lab in 16-bit float: white has neutral a and b, black is L 0 with neutral a and b.
    const F4x65535 white
        = convertOne(pixelOf<F4x65535>({65535, 65535, 65535, 9}), EqvColorMode_RGB, EqvColorMode_Lab);
    expectPixel(white, {65535, 32767.5, 32767.5, 9}, 8, "white");
    const F4x65535 black = convertOne(pixelOf<F4x65535>({0, 0, 0, 9}), EqvColorMode_RGB, EqvColorMode_Lab);
    expectPixel(black, {0, 32767.5, 32767.5, 9}, 0.01, "black");
}

TEST(BitmapColorMode, UnitFloatLabAndGreyOfInkValues)
{
    // sRGB into Lab as fractions: L*/100, a*/256 + 0.5, b*/256 + 0.5; the fourth channel stays.
    struct LabCase
    {
        const char* name;
        std::initializer_list<double> rgb, lab;
        double tolerance;
    };
    const LabCase labCases[] = {
        {"black", {0, 0, 0, 0.25}, {0, 0.5, 0.5, 0.25}, 1e-6},
        {"white", {1, 1, 1, 0.25}, {1, 0.5, 0.5, 0.25}, 1e-4},
        {"red", {1, 0, 0, 0.25}, {0.5323, 0.8129, 0.7626, 0.25}, 1e-3},
        {"green", {0, 1, 0, 0.25}, {0.8774, 0.1633, 0.8249, 0.25}, 1e-3},
    };
    for (const LabCase& c : labCases)
        expectPixel(convertOne(pixelOf<F4>(c.rgb), EqvColorMode_RGB, EqvColorMode_Lab), c.lab, c.tolerance, c.name);

    // CMYK (stored as light) into grey: the RGB of the inks, weighted 0.299, 0.587, 0.114 into
    // channel 0; channels 1 and 2 become 0 and the fourth the maximum.
    struct GreyCase
    {
        const char* name;
        std::initializer_list<double> cmyk, grey;
    };
    const GreyCase greyCases[] = {
        {"no ink", {1, 1, 1, 1}, {1, 0, 0, 1}},
        {"half light", {0.5, 0.5, 0.5, 1}, {0.5, 0, 0, 1}},
        {"full black", {1, 1, 1, 0}, {0, 0, 0, 1}},
        {"red ink", {1, 0, 0, 1}, {0.299, 0, 0, 1}},
        {"blue under half black", {0, 0, 1, 0.5}, {0.057, 0, 0, 1}},
    };
    for (const GreyCase& c : greyCases)
        expectPixel(convertOne(pixelOf<F4>(c.cmyk), EqvColorMode_CMYK, EqvColorMode_Gray), c.grey, 1e-6, c.name);
    // 8-bit samples: the same weighting of the inks' RGB, truncated.
    expectPixel(convertOne(pixelOf<RGBA8>({255, 0, 0, 255}), EqvColorMode_CMYK, EqvColorMode_Gray),
        {76, 0, 0, 255}, 0, "8-bit red ink");
}

TEST(BitmapColorMode, ChannelMovesOfTheSimpleModePairs)
{
    // Grey spreads into RGB with a fourth channel at the maximum, border included.
    expectPixel(convertOne(pixelOf<F4>({0.25, 0.5, 0.75, 0}), EqvColorMode_Gray, EqvColorMode_RGBIR),
        {0.25, 0.25, 0.25, 1.0}, 0, "grey to RGB with infrared");
    expectPixel(convertOne(pixelOf<RGB16>({4000, 1, 2}), EqvColorMode_Gray, EqvColorMode_RGB),
        {4000, 4000, 4000}, 0, "grey to RGB");
    // Grey into Lab keeps the grey as L with neutral a and b.
    expectPixel(convertOne(pixelOf<RGB16>({4000, 1, 2}), EqvColorMode_Gray, EqvColorMode_Lab),
        {4000, 32767, 32767}, 0, "grey to Lab");
    // Lab to grey keeps L and clears a and b.
    expectPixel(convertOne(pixelOf<RGB16>({4000, 1, 2}), EqvColorMode_Lab, EqvColorMode_Gray), {4000, 0, 0},
        0, "Lab to grey");
    // RGB with infrared into RGB relabels only; into grey it keeps the fourth channel, and so
    // does RGB into grey on a four-channel pixel.
    expectPixel(convertOne(pixelOf<RGBA8>({10, 20, 30, 40}), EqvColorMode_RGBIR, EqvColorMode_RGB),
        {10, 20, 30, 40}, 0, "infrared to RGB");
    expectPixel(convertOne(pixelOf<RGBA8>({100, 100, 100, 40}), EqvColorMode_RGBIR, EqvColorMode_Gray),
        {100, 0, 0, 40}, 0, "infrared to grey");
    expectPixel(convertOne(pixelOf<RGBA8>({100, 100, 100, 40}), EqvColorMode_RGB, EqvColorMode_Gray),
        {100, 0, 0, 40}, 0, "RGB to grey");
    expectPixel(convertOne(pixelOf<RGBA8>({1, 2, 3, 40}), EqvColorMode_RGB, EqvColorMode_RGBIR),
        {1, 2, 3, 255}, 0, "RGB to infrared");
    // RGB with infrared into CMYK takes channels 0 to 2 by the RGB rule: the brightest is
    // the black light, each colour its share of it.
    expectPixel(convertOne(pixelOf<RGBA8>({10, 20, 30, 99}), EqvColorMode_RGBIR, EqvColorMode_CMYK),
        {85, 170, 255, 30}, 0, "infrared to CMYK");
    // White in 8-bit RGB weighs to 255 exactly, not one step below.
    expectPixel(convertOne(pixelOf<RGBA8>({255, 255, 255, 0}), EqvColorMode_RGB, EqvColorMode_Gray), {255}, 0,
        "white to grey");
}

// ---- grey survives CMYK and Lab ----

template<class P>
class BitmapColorModeRoundTrip : public ::testing::Test
{ };
using RoundTripTypes = ::testing::Types<RGBA8, RGBA16, F4, F4x255, F4x65535, RGB16, F3x65535, C3, C4>;
TYPED_TEST_SUITE(BitmapColorModeRoundTrip, RoundTripTypes);

TYPED_TEST(BitmapColorModeRoundTrip, GreyComesBackFromCmykAndLab)
{
    using P = TypeParam;
    using T = typename P::SampleType;
    // Every integer grey value, and a dense ramp of float values with the small ones among them.
    const int count = std::is_integral<T>::value ? P::maxValue + 1 : 4099;
    const int width = 256, height = (count + width - 1) / width;
    const auto greyAt = [&](int i) -> T {
        if constexpr (P::isComplex)
            return T(double(i) / (count - 1), 0.0);
        else if constexpr (std::is_integral<T>::value)
            return T(std::min(i, P::maxValue));
        else
            return T(float(std::min(i, count - 1)) / float(count - 1) * float(P::maxValue));
    };
    std::vector<EqvColorMode> targets = {EqvColorMode_Lab};
    // Under the complex convention a value v is written as v + vi and read as its modulus, so
    // only Lab (whose grey path keeps channel 0) returns the sample itself.
    if (P::channels >= 4 && !P::isComplex) targets.push_back(EqvColorMode_CMYK);
    for (EqvColorMode target : targets) {
        CqvBitmapT<P> bitmap;
        ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_Gray, 0));
        for (int i = 0; i < width * height; ++i) bitmap.getLineRef(i / width)[i % width][0] = greyAt(i);
        ASSERT_TRUE(bitmap.changeColorMode(target));
        ASSERT_TRUE(bitmap.changeColorMode(EqvColorMode_Gray));
        int wrong = 0;
        for (int i = 0; i < width * height; ++i) {
            const T got = bitmap.getLineRef(i / width)[i % width][0];
            bool same;
            if constexpr (std::is_floating_point<T>::value)
                same = ::testing::internal::FloatingPoint<float>(got).AlmostEquals(
                    ::testing::internal::FloatingPoint<float>(greyAt(i)));
            else
                same = got == greyAt(i);
            if (!same && wrong++ < 3) ADD_FAILURE() << "mode " << int(target) << ", grey number " << i;
        }
        EXPECT_EQ(wrong, 0) << "mode " << int(target);
    }
}

// ---- complex samples ----

TEST(BitmapColorMode, ComplexSamplesUseModuliAndStoreBothParts)
{
    const Complex one(1.0, 0.0);
    C3 rgb;
    for (int c = 0; c < 3; ++c) rgb[c] = one;
    // Grey weighting works on real and imaginary parts apart.
    const C3 grey = convertOne(rgb, EqvColorMode_RGB, EqvColorMode_Gray);
    EXPECT_NEAR(grey[0].real(), 1.0, 1e-12);
    EXPECT_EQ(grey[0].imag(), 0.0);
    EXPECT_TRUE(grey[1] == Complex(0.0, 0.0) && grey[2] == Complex(0.0, 0.0));
    // White to Lab: the moduli are converted, each result v stored as v + vi.
    const C3 lab = convertOne(rgb, EqvColorMode_RGB, EqvColorMode_Lab);
    EXPECT_NEAR(lab[0].real(), 1.0, 1e-3);
    EXPECT_EQ(lab[0].real(), lab[0].imag());
    EXPECT_NEAR(lab[1].real(), 0.5, 1e-3);
    EXPECT_NEAR(lab[2].imag(), 0.5, 1e-3);
    // RGB with infrared to grey: moduli in single precision; the infrared channel stays.
    C4 infrared;
    for (int c = 0; c < 4; ++c) infrared[c] = Complex(0.0, 1.0);
    const C4 weighed = convertOne(infrared, EqvColorMode_RGBIR, EqvColorMode_Gray);
    EXPECT_NEAR(weighed[0].real(), 1.0, 1e-6);
    EXPECT_NEAR(weighed[0].imag(), 1.0, 1e-6);
    EXPECT_TRUE(weighed[3] == Complex(0.0, 1.0));
}

// ---- what changes nothing ----

TEST(BitmapColorMode, RefusedAndEmptyChanges)
{
    CqvBitmapT<RGBA8> empty;
    EXPECT_FALSE(empty.changeColorMode(EqvColorMode_Gray)) << "no storage";

    // A mode the pixel type cannot hold, or the current mode: true, nothing changes.
    auto grey = makeBitmap<G8>(3, 3, EqvColorMode_Gray, pixelOf<G8>({42}));
    EXPECT_TRUE(grey->changeColorMode(EqvColorMode_RGB));
    EXPECT_EQ(grey->getColorMode(), EqvColorMode_Gray);
    auto rgb = makeBitmap<RGB16>(3, 3, EqvColorMode_RGB, pixelOf<RGB16>({1, 2, 3}));
    EXPECT_TRUE(rgb->changeColorMode(EqvColorMode_CMYK));
    EXPECT_TRUE(rgb->changeColorMode(EqvColorMode_RGB));
    EXPECT_EQ(rgb->getColorMode(), EqvColorMode_RGB);
    expectPixel(pixel(*rgb, 0, 0), {1, 2, 3}, 0, "unchanged");
    // Mode 0 and the two-channel mode only relabel.
    EXPECT_TRUE(grey->changeColorMode(EqvColorMode_None));
    EXPECT_EQ(grey->getColorMode(), EqvColorMode_None);
    EXPECT_EQ(pixel(*grey, 2, 2)[0], 42);

    // An unknown mode is refused.
    EXPECT_FALSE(rgb->changeColorMode(EqvColorMode(9)));
    EXPECT_EQ(rgb->getColorMode(), EqvColorMode_RGB);

    // A label bitmap given RGB by createBitmap has one sample per pixel: grey relabels only.
    CqvBitmapT<I32> labels;
    ASSERT_TRUE(labels.createBitmap(CqvSizeT<int>(2, 2), EqvColorMode_RGB, 0));
    labels.fill(pixelOf<I32>({-5}));
    EXPECT_TRUE(labels.changeColorMode(EqvColorMode_Gray));
    EXPECT_EQ(labels.getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(pixel(labels, 1, 1)[0], -5);
}

TEST(BitmapColorMode, LinkedViewIsRefusedAndItsRootKeepsItsRows)
{
    auto root = makeBitmap<RGBA8>(4, 60, EqvColorMode_RGB, pixelOf<RGBA8>({10, 20, 30, 0}));
    std::unique_ptr<CqvBitmapBase> view(root->getLinkedBlock(CqvRectT<int>(0, 20, 4, 30)));
    ASSERT_TRUE(view);
    const int logLength = processLogText().size();
    EXPECT_FALSE(view->changeColorMode(EqvColorMode_Gray));
    EXPECT_TRUE(processLogText().mid(logLength).contains("CqvBitmapT::changeColorMode : Error:"));
    EXPECT_EQ(view->getColorMode(), EqvColorMode_RGB);
    for (int y : {0, 19, 20, 29, 30, 59}) expectPixel(pixel(*root, 1, y), {10, 20, 30}, 0, "root row");
}

// ---- colour planes ----

TEST(BitmapColorPlane, HueZeroAtScaleOne)
{
    CqvBitmapT<RGBA8> plane;
    plane.setGamma(2.2f);
    ASSERT_TRUE(plane.createColorPlane(0.0f, 1));
    ASSERT_EQ(plane.getWidth(), 255);
    ASSERT_EQ(plane.getHeight(), 255);
    EXPECT_EQ(plane.getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(plane.getFilterRadius(), 0);
    EXPECT_EQ(plane.getGamma(), 0.0f);
    for (int x = 0; x < 255; x += 17) {
        expectPixel(pixel(plane, x, 0), {255, 255, 255}, 0, "top row is white");
        expectPixel(pixel(plane, x, 254), {0, 0, 0}, 0, "bottom row is black");
    }
    for (int y = 0; y < 255; y += 17) {
        // Column 0 has no saturation: a grey ramp from white down to black.
        const RGBA8 p = pixel(plane, 0, y);
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_EQ(int(p[0]), int((1.0f - float(y) / 254.0f) * 255.0f)) << y;
    }
    // Lightness one half, full saturation: pure red.
    expectPixel(pixel(plane, 254, 127), {255, 0, 0}, 0, "red");
    // The border stays as the new storage left it.
    expectPixel(pixel(plane, -1, 0), {0, 0, 0, 0}, 0, "border");
}

TEST(BitmapColorPlane, OtherPixelTypesAndRefusals)
{
    // Complex samples hold each level in both parts.
    CqvBitmapT<C3> complex;
    ASSERT_TRUE(complex.createColorPlane(0.0f, 1));
    EXPECT_TRUE(pixel(complex, 10, 0)[2] == Complex(1.0, 1.0));
    EXPECT_NEAR(pixel(complex, 254, 127)[0].real(), 1.0, 1e-6);
    EXPECT_NEAR(pixel(complex, 254, 127)[1].imag(), 0.0, 1e-6);
    // A one-channel type takes the red component, in grey mode.
    CqvBitmapT<G16> grey;
    ASSERT_TRUE(grey.createColorPlane(0.0f, 1));
    EXPECT_EQ(pixel(grey, 254, 127)[0], 65535);
    EXPECT_EQ(grey.getColorMode(), EqvColorMode_Gray);
    // The one- and two-channel float types keep the components they hold and a mode that fits
    // them; three and four channels make the RGB plane.
    const auto planeOf = [](auto bitmap, float hue) {
        EXPECT_TRUE(bitmap.createColorPlane(hue, 1));
        EXPECT_EQ(bitmap.getSize(), CqvSizeT<int>(255, 255));
        EXPECT_LE(NqvColorMode::channelCount(bitmap.getColorMode()), int(decltype(bitmap)::Pixel::channels));
        // The pixel by value: the bitmap goes with this call.
        return std::make_pair(bitmap.getColorMode(), pixel(bitmap, 254, 127).value());
    };
    EXPECT_EQ(planeOf(CqvBitmapT<F1x255>(), 0.0f).first, EqvColorMode_Gray);
    EXPECT_NEAR(planeOf(CqvBitmapT<F1x65535>(), 0.0f).second[0], 65535.0f, 0.1f);
    const auto two = planeOf(CqvBitmapT<F2x255>(), 1.0f / 3.0f);
    EXPECT_EQ(two.first, EqvColorMode_Gray);
    EXPECT_NEAR(two.second[0], 0.0f, 0.1f);
    EXPECT_NEAR(two.second[1], 255.0f, 0.1f);
    EXPECT_EQ(planeOf(CqvBitmapT<F2x65535>(), 0.0f).first, EqvColorMode_Gray);
    EXPECT_EQ(planeOf(CqvBitmapT<F3x65535>(), 0.0f).first, EqvColorMode_RGB);
    EXPECT_EQ(planeOf(CqvBitmapT<F4x65535>(), 0.0f).first, EqvColorMode_RGB);
    // Float samples are fractions of their maximum.
    CqvBitmapT<F4x255> floats;
    ASSERT_TRUE(floats.createColorPlane(1.0f / 3.0f, 1));
    expectPixel(pixel(floats, 254, 127), {0, 255, 0}, 1e-3, "green at hue one third");

    CqvBitmapT<RGBA8> refused;
    EXPECT_FALSE(refused.createColorPlane(0.0f, 0));
    EXPECT_FALSE(refused.isLegal());
    auto root = makeBitmap<RGBA8>(4, 4, EqvColorMode_RGB, pixelOf<RGBA8>({1, 2, 3, 4}));
    std::unique_ptr<CqvBitmapBase> view(root->getLinkedBlock(CqvRectT<int>(0, 0, 4, 2)));
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->createColorPlane(0.0f, 1));
    EXPECT_EQ(view->getWidth(), 4);
    expectPixel(pixel(*root, 0, 0), {1, 2, 3, 4}, 0, "root untouched");
}

// ---- grey fill ----

TEST(BitmapGreyFill, ByPixelType)
{
    struct Case
    {
        int id;
        float gray;
        std::initializer_list<double> expected; // empty: the bitmap keeps its 7s
    };
    const Case cases[] = {
        {qvPixelTypeIdRGBA8, 0.5f, {128, 128, 128, 0}},
        {qvPixelTypeIdGray8, 1.5f, {255}},
        {qvPixelTypeIdGray8, std::nanf(""), {0}},
        {qvPixelTypeIdBiLevel, 0.3f, {0}},
        {qvPixelTypeIdBiLevel, 0.5f, {1}},
        {qvPixelTypeIdRGBA16, -1.0f, {0, 0, 0, 0}},
        {qvPixelTypeIdRGB16, 0.5f, {32768, 32768, 32768}},
        {qvPixelTypeIdGray16, 0.25f, {16384}},
        {qvPixelTypeIdRGBAFloat, 1.5f, {1.5, 1.5, 1.5, 0}},
        {qvPixelTypeIdGrayFloat, 0.5f, {}},
        {qvPixelTypeIdGrayIR8, 0.5f, {}},
        {qvPixelTypeIdGrayIR16, 0.5f, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CqvBitmapBase> bitmap(
            createBitmapByPixelType(c.id, EqvColorMode_Gray, CqvSizeT<int>(3, 2), 0));
        ASSERT_TRUE(bitmap);
        NqvBitmapDispatch::withTypedBitmap(bitmap.get(), false, [&](auto* typed) {
            using P = typename std::remove_pointer_t<decltype(typed)>::Pixel;
            if constexpr (P::isComplex) {
                ADD_FAILURE() << "ids 0 to 9 have no complex type";
                return false;
            } else {
                typed->fill(uniform<P>(7));
                bitmap->fill(c.gray);
                // The border is filled as well.
                for (const P p : {pixel(*typed, 1, 1).value(), pixel(*typed, -qvBitmapBorder, -qvBitmapBorder).value()}) {
                    if (c.expected.size() == 0)
                        expectPixel(p, {7}, 0, "no grey fill");
                    else
                        expectPixel(p, c.expected, 0, "grey fill");
                }
                return true;
            }
        });
    }
    CqvBitmapT<G8> empty;
    empty.fill(0.5f); // no storage: nothing to do, nothing to crash on
    EXPECT_FALSE(empty.isLegal());
}
