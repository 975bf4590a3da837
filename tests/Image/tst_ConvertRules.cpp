#include "Image/qvBitmapT.h"
#include "Image/qvConvertRules.h"

#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {
using namespace NqvTestPixels;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Channel 0 of a Q pixel holding `value` in every channel, converted to P by each rule.
template<class P, class Q>
double blockRule(double value)
{
    return double(convertPixelType<P>(uniform<Q>(value))[0]);
}
template<class P, class Q>
double readRule(double value)
{
    return double(NqvConvert::readPixelAs<P>(uniform<Q>(value))[0]);
}

struct RuleCase
{
    const char* name;
    double (*rule)(double);
    double input;
    double expected;
};
#define RULE(R, P, Q) #R " " #Q " -> " #P, &R < P, Q>

void checkRules(const RuleCase* begin, const RuleCase* end)
{
    for (const RuleCase* c = begin; c != end; ++c) {
        const double got = c->rule(c->input);
        if (std::isnan(c->expected))
            EXPECT_TRUE(std::isnan(got)) << c->name << " of " << c->input;
        else
            EXPECT_EQ(got, c->expected) << c->name << " of " << c->input;
    }
}
} // namespace

// The edge values of both rules: the block rule rounds (into bi-level only one-channel sources),
// the read rule truncates,
// products in single precision where the source is float, and out-of-range values saturate.
TEST(ConvertRules, EdgeValuesOfBlockAndReadRules)
{
    const RuleCase cases[] = {
        // 8-bit and 16-bit into bi-level: the threshold moves with the source's channel count.
        {RULE(blockRule, Bi, G8), 127, 0},
        {RULE(blockRule, Bi, G8), 128, 1},
        {RULE(blockRule, Bi, RGBA8), 254, 0},
        {RULE(blockRule, Bi, RGBA8), 255, 1},
        {RULE(blockRule, Bi, G16), 32767, 0},
        {RULE(blockRule, Bi, G16), 32768, 1},
        {RULE(blockRule, Bi, GI16), 65534, 0},
        {RULE(blockRule, Bi, GI16), 65535, 1},
        // 16-bit into 8-bit: rounded, from grey and from colour alike.
        {RULE(blockRule, G8, G16), 128, 0},
        {RULE(blockRule, G8, G16), 129, 1},
        {RULE(blockRule, G8, G16), 385, 1},
        {RULE(blockRule, G8, G16), 386, 2},
        {RULE(blockRule, G8, G16), 65407, 255},
        {RULE(blockRule, RGBA8, RGB16), 128, 0},
        {RULE(blockRule, RGBA8, RGB16), 129, 1},
        {RULE(blockRule, RGBA8, RGB16), 256, 1},
        {RULE(blockRule, RGBA8, RGB16), 65406, 254},
        {RULE(blockRule, RGBA8, RGB16), 65407, 255},
        {RULE(blockRule, RGBA8, RGB16), 65535, 255},
        // 8-bit into 16-bit is v × 257 with either rounding.
        {RULE(blockRule, G16, G8), 1, 257},
        {RULE(blockRule, RGB16, GI8), 128, 32896},
        {RULE(blockRule, RGBA16, RGBA8), 255, 65535},
        {RULE(blockRule, G16, Bi), 1, 65535},
        // Float sources add 0.5 (F·4 into bi-level truncates); the product is single precision.
        {RULE(blockRule, Bi, F1), 0.5, 1},
        {RULE(blockRule, G8, F1), 0.5, 128},
        {RULE(blockRule, G16, F1), 0.5, 32768},
        {RULE(blockRule, Bi, F4), 0.5, 0},
        {RULE(blockRule, RGBA8, F4), 0.5, 128},
        {RULE(blockRule, RGBA16, F4), 0.5, 32768},
        {RULE(blockRule, G8, F1), 0.999, 255},
        {RULE(blockRule, RGBA8, F4), 0.997, 254},
        {RULE(blockRule, RGBA8, F4), 0.999, 255},
        {RULE(blockRule, Bi, F4), 1.5, 1},
        // 0.125040054f × 65535 is 8194.5 in single precision but 8194.49996 in double.
        {RULE(blockRule, G16, F1), 0.125040054, 8195},
        // 0.12509346f × 65535 is 8198 in single precision but 8197.9999 in double.
        {RULE(blockRule, RGBA16, F4), 0.12509346, 8198},
        // Integer into float: double division, nearest float.
        {RULE(blockRule, F1, G8), 255, 1.0},
        {RULE(blockRule, F4, RGBA16), 65535, 1.0},
        {RULE(blockRule, F1, G16), 1, double(float(1.0 / 65535.0))},
        {RULE(blockRule, F4, Bi), 1, 1.0},
        // Out-of-range inputs saturate (NaN gives 0) instead of keeping the low bits.
        {RULE(blockRule, G8, F1), 1.2, 255},
        {RULE(blockRule, RGBA8, F4), 2.0, 255},
        {RULE(blockRule, G8, Bi), 2, 255},
        {RULE(blockRule, Bi, F1), 1.5, 1},
        {RULE(blockRule, G8, F1), -0.004, 0},
        {RULE(blockRule, RGBA8, F4), -0.004, 0},
        {RULE(blockRule, RGBA8, F4), kNaN, 0},
        {RULE(blockRule, G16, F1), kInf, 65535},
        {RULE(blockRule, G16, F4), -kInf, 0},
        {RULE(blockRule, G8, F1), 1e30, 255},
        {RULE(blockRule, G16, F4), -1e30, 0},
        {RULE(blockRule, I32, F1), 1e30, double(std::numeric_limits<int>::max())},
        {RULE(blockRule, I32, F4), -1e30, double(std::numeric_limits<int>::lowest())},
        {RULE(blockRule, F4, F1), kNaN, kNaN},

        // Read rule: single precision, always truncated, whatever the source's channels.
        {RULE(readRule, G8, Bi), 1, 255},
        {RULE(readRule, G16, G8), 128, 32896},
        {RULE(readRule, G16, G8), 1, 257},
        {RULE(readRule, G8, F1), 0.999, 254},
        {RULE(readRule, G8, F1), 0.5, 127},
        {RULE(readRule, G8, G16), 129, 0},
        {RULE(readRule, G8, G16), 257, 1},
        {RULE(readRule, G8, G16), 256, 0},
        {RULE(readRule, G8, G16), 32768, 127},
        {RULE(readRule, F1, GI16), 65535, 1.0},
        {RULE(readRule, F1, Bi), 1, 1.0},
        {RULE(readRule, F1, I32), 1, 1.0},
        {RULE(readRule, G16, I32), 1, 65535},
        // Floating-point types of a larger maximum: equal maxima only truncate.
        {RULE(readRule, G8, F1x255), 127.9, 127},
        {RULE(readRule, G16, F1x255), 127.9, 32870},
        {RULE(readRule, G16, F1x255), 128.0, 32896},
        {RULE(readRule, G8, F1x65535), 65535, 255},
        {RULE(readRule, G8, F1x65535), 65534, 254},
        {RULE(readRule, G8, F1x65535), 257, 1},
        {RULE(readRule, G8, F1x65535), 200, 0},
        {RULE(readRule, F1, F1x65535), 65535, 1.0},
        // Out of range: saturated, never wrapped.
        {RULE(readRule, G8, I32), 3, 255},
        {RULE(readRule, G8, I32), 2, 255},
        {RULE(readRule, G8, I32), -5, 0},
        {RULE(readRule, G8, F1), 1.5, 255},
        {RULE(readRule, G8, F1), -0.1, 0},
        {RULE(readRule, G8, F4), kNaN, 0},
        {RULE(readRule, G16, F4), kInf, 65535},
        {RULE(readRule, G16, F1), -kInf, 0},
        {RULE(readRule, G8, F1x255), 256.0, 255},
        {RULE(readRule, G8, F1x255), -1.0, 0},
        {RULE(readRule, G8, F1x255), -0.7, 0},
        {RULE(readRule, G16, F2), 1e30, 65535},
    };
    checkRules(std::begin(cases), std::end(cases));
}

// Golden values of the block rule per destination type, from the tables of each destination.
TEST(ConvertRules, GoldenValuesPerDestination)
{
    const double g16to255 = double(float(32768.0 * 255.0 / 65535.0));
    const RuleCase cases[] = {
        // 8-bit grey.
        {RULE(blockRule, G8, Bi), 1, 255},
        {RULE(blockRule, G8, G16), 32768, 128},
        {RULE(blockRule, G8, G16), 65406, 254},
        {RULE(blockRule, G8, RGBA16), 128, 0},
        {RULE(blockRule, G8, RGBA16), 32768, 128},
        {RULE(blockRule, G8, RGBA16), 65406, 254},
        {RULE(blockRule, G8, F1), 0.25, 64},
        {RULE(blockRule, G8, F4), 0.25, 64},
        {RULE(blockRule, G8, F1), 0.002, 1},
        {RULE(blockRule, G8, F4), 0.0019, 0},
        {RULE(blockRule, G8, F4), 0.002, 1},
        // 8-bit four-channel: 33025 is 128.5 × 257, rounded from grey and from colour.
        {RULE(blockRule, RGBA8, G16), 33025, 129},
        {RULE(blockRule, RGBA8, RGB16), 33024, 128},
        {RULE(blockRule, RGBA8, RGB16), 33025, 129},
        {RULE(blockRule, RGBA8, GI16), 514, 2},
        {RULE(blockRule, RGBA8, F1), 1.0, 255},
        // 16-bit grey, three and four channels.
        {RULE(blockRule, G16, G8), 128, 32896},
        {RULE(blockRule, G16, RGBA8), 10, 2570},
        {RULE(blockRule, G16, F1), 0.00001, 1},
        {RULE(blockRule, G16, F4), 0.000007, 0},
        {RULE(blockRule, G16, F4), 0.00001, 1},
        {RULE(blockRule, RGB16, F1), 0.5, 32768},
        {RULE(blockRule, RGB16, F4), 0.5, 32768},
        {RULE(blockRule, RGBA16, F1), 1.0, 65535},
        {RULE(blockRule, RGB16, Bi), 1, 65535},
        // 32-bit labels: rounded from grey and F·1, truncated toward zero from colour and F·4.
        {RULE(blockRule, I32, G8), 127, 0},
        {RULE(blockRule, I32, G8), 128, 1},
        {RULE(blockRule, I32, G16), 32767, 0},
        {RULE(blockRule, I32, G16), 32768, 1},
        {RULE(blockRule, I32, RGBA8), 254, 0},
        {RULE(blockRule, I32, RGB16), 65535, 1},
        {RULE(blockRule, I32, F1), 0.49, 0},
        {RULE(blockRule, I32, F1), 0.5, 1},
        {RULE(blockRule, I32, F1), 2.6, 3},
        {RULE(blockRule, I32, F1), -0.7, 0},
        {RULE(blockRule, I32, F1), -1.6, -1},
        {RULE(blockRule, I32, F4), 0.99, 0},
        {RULE(blockRule, I32, F4), -0.99, 0},
        {RULE(blockRule, I32, F4), 2.7, 2},
        {RULE(blockRule, I32, Bi), 2, 2},
        // Two-channel float of maximum 1.
        {RULE(blockRule, F2, G16), 65535, 1.0},
        {RULE(blockRule, F2, GI8), 51, double(float(51.0 / 255.0))},
        {RULE(blockRule, F2, Bi), 2, 2.0},
        // Floating-point types of maximum 255 and 65535: the fraction is kept, nothing clamped.
        {RULE(blockRule, F1x255, G16), 32768, g16to255},
        {RULE(blockRule, F1x255, G16), 257, 1.0},
        {RULE(blockRule, F1x65535, G16), 32768, 32768.0},
        {RULE(blockRule, F1x65535, G8), 2, 514.0},
        {RULE(blockRule, F1x255, G8), 2, 2.0},
        {RULE(blockRule, F4x255, Bi), 2, 510.0},
        {RULE(blockRule, F4x65535, Bi), 1, 65535.0},
        {RULE(blockRule, F1x255, F1), 1.5, 382.5},
        {RULE(blockRule, F1x255, F1), -0.5, -127.5},
        {RULE(blockRule, F3x65535, F4), 0.5, 32767.5},
        {RULE(blockRule, F2x65535, RGB16), 1000, 1000.0},
        // Out-of-range values into the integer destinations saturate instead of wrapping.
        {RULE(blockRule, G8, F1), 1.5, 255},
        {RULE(blockRule, G8, F1), -0.01, 0},
        {RULE(blockRule, G8, F1), -0.1, 0},
        {RULE(blockRule, RGBA8, F4), 1.5, 255},
        {RULE(blockRule, G16, F1), -0.1, 0},
        {RULE(blockRule, G16, F1), -0.0001, 0},
        {RULE(blockRule, RGB16, F4), 1.5, 65535},
        {RULE(blockRule, RGBA16, Bi), 2, 65535},
        {RULE(blockRule, RGBA16, F1), kNaN, 0},
        {RULE(blockRule, RGB16, F4), kInf, 65535},
        {RULE(blockRule, G8, F4), 1e30, 255},
        {RULE(blockRule, I32, F4), kNaN, 0},
    };
    checkRules(std::begin(cases), std::end(cases));

    // Complex destinations get the fraction of the maximum in both parts, unclamped.
    struct ComplexCase
    {
        const char* name;
        CqvComplexT<double> (*rule)(double);
        double input, part;
    };
    const auto g8 = [](double v) { return convertPixelType<C1>(uniform<G8>(v))[0]; };
    const auto bi = [](double v) { return convertPixelType<C2>(uniform<Bi>(v))[1]; };
    const auto g16 = [](double v) { return convertPixelType<C1>(uniform<G16>(v))[0]; };
    const auto f1 = [](double v) { return convertPixelType<C4>(uniform<F1>(v))[3]; };
    const ComplexCase complexCases[] = {{"G8", g8, 255, 1.0}, {"G8", g8, 0, 0.0}, {"G8", g8, 51, 0.2},
        {"Bi", bi, 1, 1.0}, {"G16", g16, 65535, 1.0}, {"F1", f1, -0.5, -0.5}, {"F1", f1, 3.0, 3.0}};
    for (const ComplexCase& c : complexCases) {
        const CqvComplexT<double> z = c.rule(c.input);
        EXPECT_EQ(z, CqvComplexT<double>(c.part, c.part)) << c.name << " " << c.input;
    }
}

// A complex sample enters both rules as its magnitude in single precision.
TEST(ConvertRules, ComplexSamplesAreReadAsTheirMagnitude)
{
    struct Case
    {
        double re, im;
        double asG8, asG16, asF1;
    };
    const Case cases[] = {
        {0, 1, 255, 65535, 1.0},
        {0.5, 0, 127, 32767, 0.5},
        {3, 4, 255, 65535, 5.0},
        {1.5, 0, 255, 65535, 1.5},
        {0.99999999, 0, 255, 65535, 1.0},
        {kNaN, 0, 0, 0, kNaN},
        {kInf, 0, 255, 65535, kInf},
    };
    for (const Case& c : cases) {
        C2 pixel;
        pixel[0] = CqvComplexT<double>(c.re, c.im);
        pixel[1] = CqvComplexT<double>(0.25, 0);
        const std::string name = std::to_string(c.re) + "+" + std::to_string(c.im) + "i";
        EXPECT_EQ(NqvConvert::readPixelAs<G8>(pixel)[0], c.asG8) << name;
        EXPECT_EQ(NqvConvert::readPixelAs<G16>(pixel)[0], c.asG16) << name;
        const float f = NqvConvert::readPixelAs<F1>(pixel)[0];
        if (std::isnan(c.asF1))
            EXPECT_TRUE(std::isnan(f)) << name;
        else
            EXPECT_EQ(f, float(c.asF1)) << name;
        // The second channel fills the rest of a wider result.
        const RGBA8 wide = NqvConvert::readPixelAs<RGBA8>(pixel);
        EXPECT_EQ(wide[1], 63);
        EXPECT_EQ(wide[3], 63);
    }
}

TEST(ConvertRules, ChannelMappingRepeatsTheLastSourceChannel)
{
    GI8 gi;
    gi[0] = 10;
    gi[1] = 20;
    const RGBA16 wide = convertPixelType<RGBA16>(gi);
    EXPECT_EQ(wide[0], 2570);
    EXPECT_EQ(wide[1], 5140);
    EXPECT_EQ(wide[2], 5140);
    EXPECT_EQ(wide[3], 5140);

    RGB16 rgb;
    rgb[0] = 257;
    rgb[1] = 514;
    rgb[2] = 771;
    const RGBA8 rgba = convertPixelType<RGBA8>(rgb);
    EXPECT_EQ(rgba[2], 3);
    EXPECT_EQ(rgba[3], 3);
    // Reducing keeps the first channels, never a weighted sum.
    EXPECT_EQ(convertPixelType<G8>(rgb)[0], 1);
    EXPECT_EQ(NqvConvert::readPixelAs<G8>(rgb)[0], 1);
}

TEST(ConvertRules, EqualTypesAndFloatPairsKeepTheirBits)
{
    F4 source;
    source[0] = -0.0f;
    source[1] = std::numeric_limits<float>::quiet_NaN();
    source[2] = 1e30f;
    source[3] = -2.0f;
    const F4 copy = convertPixelType<F4>(source);
    EXPECT_EQ(std::memcmp(&copy, &source, sizeof(F4)), 0);
    // F·4 to F·1 keeps channel 0 bit for bit; F·1 to F·4 adds 0.0, so -0 arrives as +0.
    EXPECT_TRUE(std::signbit(convertPixelType<F1>(source)[0]));
    F1 grey;
    grey[0] = -0.0f;
    const F4 spread = convertPixelType<F4>(grey);
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(std::signbit(spread[c])) << c;
}

TEST(ConvertRules, GreyExpansionAndColourModePairs)
{
    G16 white;
    white[0] = 65535;
    RGBA8 rgba;
    for (int c = 0; c < 4; ++c) rgba[c] = 77;
    expandGreyPixel(white, EqvColorMode_RGBIR, rgba);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[2], 255);
    EXPECT_EQ(rgba[3], 0);

    for (int c = 0; c < 4; ++c) rgba[c] = 77;
    expandGreyPixel(white, EqvColorMode_RGB, rgba);
    EXPECT_EQ(rgba[1], 255);
    EXPECT_EQ(rgba[3], 77);

    F4 cmyk = uniform<F4>(0.3);
    expandGreyPixel(white, EqvColorMode_CMYK, cmyk);
    EXPECT_EQ(cmyk[0], 1.0f);
    EXPECT_EQ(cmyk[2], 1.0f);
    EXPECT_EQ(cmyk[3], 0.0f);

    // A destination too narrow for the mode gets grey in the channels it has, and no more.
    struct
    {
        GI8 pixel;
        unsigned char guard;
    } narrow {};
    narrow.guard = 99;
    expandGreyPixel(white, EqvColorMode_RGBIR, narrow.pixel);
    EXPECT_EQ(narrow.pixel[0], 255);
    EXPECT_EQ(narrow.pixel[1], 255);
    EXPECT_EQ(narrow.guard, 99);

    struct ModeCase
    {
        int source, destination;
        bool allowed;
    };
    const ModeCase modes[]
        = {{1, 1, true}, {3, 3, true}, {0, 0, true}, {1, 3, true}, {1, 4, true}, {1, 6, true}, {1, 7, true},
            {3, 1, false}, {1, 5, false}, {1, 2, false}, {3, 4, false}, {6, 3, false}, {2, 1, false}};
    for (const ModeCase& m : modes)
        EXPECT_EQ(areColorModesCompatible(m.source, m.destination), m.allowed)
            << m.source << "->" << m.destination;
}

// ---- reads and means through bitmaps ----

namespace {
template<class P>
void makeBitmap(CqvBitmapT<P>& bitmap, int width, int height, EqvColorMode mode)
{
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(width, height), mode, 0));
}

template<class T>
T fullScale(int max)
{
    if constexpr (NqvConvert::isComplexSample<T>)
        return T(0.0, 1.0);
    else
        return T(max);
}

// Channel c of the source holds full scale when c is even and 0 when odd, so both the channel
// picked for every result channel and the scaling of the extremes show in the result.
template<class P, class Q>
void checkReadAs(const CqvBitmapT<P>& bitmap, const char* sourceName)
{
    Q pixel {};
    bitmap.getPixel(CqvPointT<int>(1, 2), pixel);
    for (int k = 0; k < Q::channels; ++k) {
        const int source = std::min(k, P::channels - 1);
        const double expected = source % 2 ? 0.0 : double(Q::maxValue);
        EXPECT_EQ(double(pixel[k]), expected)
            << sourceName << " as " << Q::channels << "x" << Q::maxValue << " channel " << k;
    }
}

template<class P>
void checkReadsOf(const char* name)
{
    CqvBitmapT<P> bitmap;
    makeBitmap(bitmap, 4, 3, EqvColorMode_Gray);
    P value {};
    for (int c = 0; c < P::channels; ++c)
        value[c] = c % 2 ? typename P::SampleType(0) : fullScale<typename P::SampleType>(P::maxValue);
    bitmap.getLineRef(2)[1] = value;
#define QV_CHECK_READ(T, N, M) checkReadAs<P, CqvPixelT<T, N, M>>(bitmap, name);
    QV_FOR_EACH_READ_PIXEL_TYPE(QV_CHECK_READ)
#undef QV_CHECK_READ
}
} // namespace

TEST(BitmapPixelReads, EveryPixelTypeReadsAsEveryReadType)
{
#define QV_CHECK_READS(T, N, M) checkReadsOf<CqvPixelT<T, N, M>>(#T " " #N " " #M);
    QV_FOR_EACH_PIXEL_TYPE(QV_CHECK_READS)
#undef QV_CHECK_READS
}

TEST(BitmapPixelReads, MidValuesBorderAndMissingRows)
{
    CqvBitmapT<GI8> gi;
    makeBitmap(gi, 3, 3, EqvColorMode_GrayIR);
    GI8 v;
    v[0] = 10;
    v[1] = 200;
    gi.getLineRef(-23)[-23] = v;
    RGB16 rgb {};
    gi.getPixel(CqvPointT<int>(-23, -23), rgb);
    EXPECT_EQ(rgb[0], 2570);
    EXPECT_EQ(rgb[1], 51400);
    EXPECT_EQ(rgb[2], 51400);

    CqvBitmapT<F2> f2;
    makeBitmap(f2, 2, 2, EqvColorMode_GrayIR);
    F2 half;
    half[0] = 0.5f;
    half[1] = 1.0f;
    f2.getLineRef(0)[0] = half;
    RGBA8 rgba {};
    f2.getPixel(CqvPointT<int>(0, 0), rgba);
    EXPECT_EQ(rgba[0], 127);
    EXPECT_EQ(rgba[1], 255);
    EXPECT_EQ(rgba[3], 255);

    // A row that does not exist leaves the caller's pixel alone.
    G16 untouched;
    untouched[0] = 4242;
    f2.getPixel(CqvPointT<int>(0, 2 + 23), untouched);
    EXPECT_EQ(untouched[0], 4242);
    EXPECT_TRUE(f2.getPixelRef(0, -24).isNull());
    CqvBitmapT<G8> empty;
    empty.getPixel(CqvPointT<int>(0, 0), untouched);
    EXPECT_EQ(untouched[0], 4242);
    // A column beyond the stored row is not read either.
    f2.getPixel(CqvPointT<int>(2 + 23, 0), untouched);
    f2.getPixel(CqvPointT<int>(-24, 0), untouched);
    EXPECT_EQ(untouched[0], 4242);
}

TEST(BitmapMeanPixel, ColumnsBeyondTheStoredRowAreNotRead)
{
    // 48 stored pixels of 255 in a row, averaged over a 200-pixel rectangle: 61.2 rounds to 61.
    CqvBitmapT<G8> grey;
    makeBitmap(grey, 2, 1, EqvColorMode_Gray);
    grey.fill(uniform<G8>(255));
    G8 mean;
    grey.getMeanPixel(CqvRectT<int>(-100, 0, 100, 1), mean);
    EXPECT_EQ(mean[0], 61);
}

namespace {
template<class P>
void fillRect(CqvBitmapT<P>& bitmap, const CqvRectT<int>& rect, const P& value)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) bitmap.getLineRef(y)[x] = value;
}

// Channel 0 of the mean of a 2 x 1 bitmap of the pixels a and b, read as a Q pixel.
template<class P, class Q>
int meanOfPair(EqvColorMode mode, double a, double b)
{
    CqvBitmapT<P> bitmap;
    makeBitmap(bitmap, 2, 1, mode);
    bitmap.getLineRef(0)[0] = uniform<P>(a);
    bitmap.getLineRef(0)[1] = uniform<P>(b);
    Q mean;
    bitmap.getMeanPixel(CqvRectT<int>(0, 0, 2, 1), mean);
    return int(mean[0]);
}
} // namespace

TEST(BitmapMeanPixel, MeansOfSmallPatches)
{
    // Bi-level, half set: one-channel sources round.
    CqvBitmapT<Bi> bi;
    makeBitmap(bi, 4, 4, EqvColorMode_Gray);
    fillRect(bi, CqvRectT<int>(0, 0, 2, 2), uniform<Bi>(1));
    const CqvRectT<int> square(0, 0, 4, 1);
    G8 g8;
    G16 g16;
    F4 f4;
    bi.getMeanPixel(square, g8);
    bi.getMeanPixel(square, g16);
    bi.getMeanPixel(square, f4);
    EXPECT_EQ(g8[0], 128);
    EXPECT_EQ(g16[0], 32768);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(f4[c], 0.5f);

    // A 3 × 3 patch of 11: the grey bitmap gives 11, the colour bitmap 10 (truncated 10.999…).
    CqvBitmapT<RGBA8> rgba;
    makeBitmap(rgba, 5, 5, EqvColorMode_RGB);
    fillRect(rgba, CqvRectT<int>(0, 0, 3, 3), uniform<RGBA8>(11));
    CqvBitmapT<G8> grey;
    makeBitmap(grey, 5, 5, EqvColorMode_Gray);
    fillRect(grey, CqvRectT<int>(0, 0, 3, 3), uniform<G8>(11));
    rgba.getMeanPixel(CqvRectT<int>(0, 0, 3, 3), g8);
    EXPECT_EQ(g8[0], 10);
    grey.getMeanPixel(CqvRectT<int>(0, 0, 3, 3), g8);
    EXPECT_EQ(g8[0], 11);
    CqvBitmapT<RGB16> rgb16;
    makeBitmap(rgb16, 3, 3, EqvColorMode_RGB);
    fillRect(rgb16, CqvRectT<int>(0, 0, 3, 3), uniform<RGB16>(11));
    rgb16.getMeanPixel(CqvRectT<int>(0, 0, 3, 3), g16);
    EXPECT_EQ(g16[0], 10);
    RGB16 one;
    one[0] = 1000;
    one[1] = 2000;
    one[2] = 3000;
    rgb16.getLineRef(1)[1] = one;
    RGBA8 r8;
    rgb16.getMeanPixel(CqvRectT<int>(1, 1, 2, 2), r8);
    EXPECT_EQ(r8, (RGBA8 {{3, 7, 11, 11}}));

    // Floating-point types of a larger maximum: 10 and 11 round up from grey, truncate from
    // colour; a label map of 0 and 1 gives half.
    struct PairCase
    {
        const char* name;
        int mean;
        int expected;
    };
    const PairCase pairs[] = {
        {"F1x255", meanOfPair<F1x255, G8>(EqvColorMode_Gray, 10, 11), 11},
        {"F4x255", meanOfPair<F4x255, G8>(EqvColorMode_RGB, 10, 11), 10},
        {"F3x65535", meanOfPair<F3x65535, G16>(EqvColorMode_RGB, 1000, 1001), 1000},
        {"F1x65535", meanOfPair<F1x65535, G16>(EqvColorMode_Gray, 1000, 1001), 1001},
        {"I32", meanOfPair<I32, G8>(EqvColorMode_Gray, 0, 1), 128},
    };
    for (const PairCase& c : pairs) EXPECT_EQ(c.mean, c.expected) << c.name;

    // Two-channel floats.
    CqvBitmapT<F2> f2;
    makeBitmap(f2, 2, 2, EqvColorMode_GrayIR);
    F2 quarter;
    quarter[0] = 0.5f;
    quarter[1] = 0.25f;
    fillRect(f2, CqvRectT<int>(0, 0, 2, 2), quarter);
    GI8 gi8;
    f2.getMeanPixel(CqvRectT<int>(0, 0, 2, 2), gi8);
    EXPECT_EQ(gi8[0], 127);
    EXPECT_EQ(gi8[1], 63);

    // Complex bitmaps average magnitudes.
    CqvBitmapT<C1> c1;
    makeBitmap(c1, 2, 2, EqvColorMode_Gray);
    C1 halfMagnitude;
    halfMagnitude[0] = CqvComplexT<double>(0.3, 0.4);
    fillRect(c1, CqvRectT<int>(0, 0, 2, 2), halfMagnitude);
    c1.getMeanPixel(CqvRectT<int>(0, 0, 2, 2), g8);
    EXPECT_EQ(g8[0], 128);
    c1.getMeanPixel(CqvRectT<int>(0, 0, 2, 2), g16);
    EXPECT_EQ(g16[0], 32768);
    CqvBitmapT<C2> c2;
    makeBitmap(c2, 1, 1, EqvColorMode_GrayIR);
    C2 two;
    two[0] = CqvComplexT<double>(0.5, 0);
    two[1] = CqvComplexT<double>(0, 0.25);
    c2.getLineRef(0)[0] = two;
    c2.getMeanPixel(CqvRectT<int>(0, 0, 1, 1), r8);
    EXPECT_EQ(r8, (RGBA8 {{127, 63, 63, 63}}));
}

TEST(BitmapMeanPixel, EmptyAndOutOfRangeMeans)
{
    CqvBitmapT<F1x255> f;
    makeBitmap(f, 2, 2, EqvColorMode_Gray);
    G8 g8;
    F4 f4;
    f.getMeanPixel(CqvRectT<int>(1, 0, 1, 2), g8);
    f.getMeanPixel(CqvRectT<int>(1, 0, 1, 2), f4);
    EXPECT_EQ(g8[0], 0);
    EXPECT_TRUE(std::isnan(f4[0]));
    f.getMeanPixel(CqvRectT<int>(2, 2, 0, 0), g8);
    EXPECT_EQ(g8[0], 0);

    // Means beyond the range saturate instead of wrapping.
    f.getLineRef(0)[0] = uniform<F1x255>(300);
    f.getLineRef(1)[1] = uniform<F1x255>(-2);
    f.getMeanPixel(CqvRectT<int>(0, 0, 1, 1), g8);
    EXPECT_EQ(g8[0], 255);
    f.getMeanPixel(CqvRectT<int>(1, 1, 2, 2), g8);
    EXPECT_EQ(g8[0], 0);
    CqvBitmapT<C1> c;
    makeBitmap(c, 1, 1, EqvColorMode_Gray);
    C1 one;
    one[0] = CqvComplexT<double>(1, 1);
    c.getLineRef(0)[0] = one;
    c.getMeanPixel(CqvRectT<int>(0, 0, 1, 1), g8);
    EXPECT_EQ(g8[0], 255);
}

// The division-free forms of the integer pairs against the exact quotient, for every sample
// value each one can meet (a bi-level byte may hold any of 0..255).
TEST(ConvertRules, IntegerFormsEqualTheExactQuotientOverTheWholeRange)
{
    struct Pair
    {
        int mp, mq;
        uint32_t (*truncated)(uint32_t);
        uint32_t (*rounded)(uint32_t);
    };
#define QV_FORM_PAIR(MP, MQ) {MP, MQ, &NqvConvert::scaleUnsigned<MP, MQ, false>, &NqvConvert::scaleUnsigned<MP, MQ, true>}
    const Pair pairs[] = {QV_FORM_PAIR(1, 1), QV_FORM_PAIR(1, 255), QV_FORM_PAIR(1, 65535), QV_FORM_PAIR(255, 1),
        QV_FORM_PAIR(255, 255), QV_FORM_PAIR(255, 65535), QV_FORM_PAIR(65535, 1), QV_FORM_PAIR(65535, 255),
        QV_FORM_PAIR(65535, 65535)};
#undef QV_FORM_PAIR
    for (const Pair& p : pairs) {
        const uint32_t last = p.mq == 1 ? 255u : uint32_t(p.mq);
        int wrong = 0;
        for (uint32_t v = 0; v <= last && wrong < 5; ++v) {
            const uint64_t product = uint64_t(v) * uint64_t(p.mp);
            const uint64_t truncated = NqvConvert::exactQuotient(product, p.mq, false);
            const uint64_t rounded = NqvConvert::exactQuotient(product, p.mq, true);
            if (p.truncated(v) != truncated || p.rounded(v) != rounded) ++wrong;
            EXPECT_EQ(p.truncated(v), truncated) << p.mq << " -> " << p.mp << " of " << v;
            EXPECT_EQ(p.rounded(v), rounded) << p.mq << " -> " << p.mp << " rounded, of " << v;
            // The quotient is the double-precision one that the rule is defined by.
            const double exact = double(product) / p.mq;
            EXPECT_EQ(double(truncated), std::floor(exact)) << v;
            EXPECT_EQ(double(rounded), std::floor(exact + 0.5)) << v;
        }
    }
}
