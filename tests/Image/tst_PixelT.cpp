/*
 * Checks pixel traits, sample conversion, complex numbers, rectangles, arrays and per-pixel colour
 * conversions against literal expected values. The pixel type lists are macros that take another
 * macro, so one definition here expands to a table row or a compile-time check per pixel type.
 * Size and id mismatches therefore stop the build, while wrong trait values fail at run time. The
 * colour conversions work in place, so a test fills a small sample array, converts it and reads
 * the same array back.
 */
#include "Image/qvArrayT.h"
#include "Image/qvColorMode.h"
#include "Image/qvPixelColor.h"
#include "Image/qvPixelT.h"
#include "Image/qvRectT.h"
#include "Image/qvSampleCast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
struct TraitRow
{
    int id;
    int bytes;
    int bits;
    int channels;
    int maxValue;
};

// TraitRow is filled by position, so the order here must match its fields: id, bytes, bits,
// channels, maximum. The comma at the end separates the rows when the list macro repeats this
// text.
#define QV_TRAIT_ROW(T, N, Max)                                                                              \
    TraitRow {CqvPixelT<T, N, Max>::pixelTypeId, CqvPixelT<T, N, Max>::bytesPerPixel,                        \
        CqvPixelT<T, N, Max>::bitsPerChannel, CqvPixelT<T, N, Max>::channels,                                \
        CqvPixelT<T, N, Max>::maxValue},
const TraitRow actualTraits[] = {QV_FOR_EACH_PIXEL_TYPE(QV_TRAIT_ROW)};
#undef QV_TRAIT_ROW

// The table of the 23 pixel types, in the order of QV_FOR_EACH_PIXEL_TYPE.
const TraitRow expectedTraits[] = {
    {2, 1, 1, 1, 1},
    {1, 1, 8, 1, 255},
    {8, 2, 8, 2, 255},
    {0, 4, 8, 4, 255},
    {5, 2, 16, 1, 65535},
    {9, 4, 16, 2, 65535},
    {4, 6, 16, 3, 65535},
    {3, 8, 16, 4, 65535},
    {10, 4, 32, 1, 1},
    {7, 4, 32, 1, 1},
    {10, 4, 32, 1, 255},
    {10, 4, 32, 1, 65535},
    {10, 8, 32, 2, 1},
    {10, 8, 32, 2, 255},
    {10, 8, 32, 2, 65535},
    {10, 12, 32, 3, 65535},
    {6, 16, 32, 4, 1},
    {10, 16, 32, 4, 255},
    {10, 16, 32, 4, 65535},
    {10, 16, 128, 1, 1},
    {10, 32, 128, 2, 1},
    {10, 48, 128, 3, 1},
    {10, 64, 128, 4, 1},
};
} // namespace

TEST(PixelT, TraitsOfEveryPixelType)
{
    // Both arrays hold TraitRow, so equal byte sizes mean equal row counts. Without this check the
    // loop could read past the end of a shorter actualTraits or leave extra rows of a longer one
    // unchecked.
    static_assert(sizeof(actualTraits) == sizeof(expectedTraits), "23 pixel types");
    for (size_t i = 0; i < sizeof(expectedTraits) / sizeof(expectedTraits[0]); ++i) {
        EXPECT_EQ(actualTraits[i].id, expectedTraits[i].id) << "row " << i;
        EXPECT_EQ(actualTraits[i].bytes, expectedTraits[i].bytes) << "row " << i;
        EXPECT_EQ(actualTraits[i].bits, expectedTraits[i].bits) << "row " << i;
        EXPECT_EQ(actualTraits[i].channels, expectedTraits[i].channels) << "row " << i;
        EXPECT_EQ(actualTraits[i].maxValue, expectedTraits[i].maxValue) << "row " << i;
    }
}

TEST(PixelT, PixelsArePlainSampleArrays)
{
// An unsigned short pixel with 3 channels must take 3 * 2 = 6 bytes. Padding would break code that
// copies a row as one run of samples.
#define QV_CHECK_SIZE(T, N, Max)                                                                             \
    static_assert(sizeof(CqvPixelT<T, N, Max>) == N * sizeof(T), "no padding");                              \
    static_assert(std::is_trivially_copyable<CqvPixelT<T, N, Max>>::value, "rows are copied as bytes");
    QV_FOR_EACH_PIXEL_TYPE(QV_CHECK_SIZE)
#undef QV_CHECK_SIZE
    CqvPixelT<unsigned short, 3, 65535> p {};
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[2], 0);
}

TEST(PixelT, DispatchedListMatchesIds)
{
#define QV_CHECK_ID(Id, T, N, Max) static_assert(CqvPixelT<T, N, Max>::pixelTypeId == Id, "id");
    QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(QV_CHECK_ID)
#undef QV_CHECK_ID
    SUCCEED();
}

TEST(ColorMode, ChannelCountsAndFit)
{
    const int expected[] = {0, 1, 2, 3, 3, 3, 4, 4};
    for (int m = 0; m < 8; ++m) EXPECT_EQ(NqvColorMode::channelCount(m), expected[m]) << m;
    EXPECT_EQ(NqvColorMode::channelCount(8), 0);
    EXPECT_EQ(NqvColorMode::channelCount(-1), 0);
    EXPECT_FALSE(NqvColorMode::fits(EqvColorMode_RGB, 1));
    EXPECT_TRUE(NqvColorMode::fits(EqvColorMode_Lab, 3));
    EXPECT_FALSE(NqvColorMode::fits(EqvColorMode_CMYK, 3));
    EXPECT_TRUE(NqvColorMode::fits(EqvColorMode_RGBIR, 4));
    // Mode 9 is not a known mode. If it counted as 0 channels, as 8 does, a plain test for enough
    // channels would accept it, so fits has to refuse unknown modes.
    EXPECT_FALSE(NqvColorMode::fits(9, 4));
    EXPECT_TRUE(QMetaType::type("EqvColorMode") != QMetaType::UnknownType);
}

TEST(SampleCast, SaturatesInsteadOfWrapping)
{
    struct Case
    {
        double value;
        int expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is cut off, so 254.99 gives 254 and 0.999 gives 0. NaN and values outside the
    // range must be caught before the cast, because C++ leaves such a conversion to an integer
    // undefined.
    const Case cases8[] = {{std::nan(""), 0}, {-inf, 0}, {inf, 255}, {-0.5, 0}, {254.99, 254}, {255.0, 255},
        {382.5, 255}, {1e300, 255}, {0.999, 0}};
    for (const auto& c : cases8)
        EXPECT_EQ(NqvSample::fromReal<unsigned char>(c.value, 255), c.expected) << c.value;
    // Wrapping at 65536 would give 98302 - 65536 = 32766 here.
    EXPECT_EQ(NqvSample::fromReal<unsigned short>(98302.0, 65535), 65535);
    // The limit is the pixel's maximum and not that of the type: a bi-level sample held in an
    // unsigned char stops at 1.
    EXPECT_EQ(NqvSample::fromReal<unsigned char>(2.0, 1), 1);
    // For int the maximum argument of 1 is no limit: -3.7 keeps its sign and 1e20 stops at the
    // largest int.
    EXPECT_EQ(NqvSample::fromReal<int>(-3.7, 1), -3);
    EXPECT_EQ(NqvSample::fromReal<int>(1e20, 1), std::numeric_limits<int>::max());
    EXPECT_EQ(NqvSample::fromReal<int>(std::nan(""), 1), 0);
}

TEST(PixelT, EightBitGreyPixelsTimesAFactor)
{
    struct Case
    {
        unsigned char first, second;
        float factor;
        int expectedFirst, expectedSecond;
    };
    // Truncated toward zero, never rounded; beyond the range the product saturates.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 7 * 0.5 = 3.5 gives 3, 255 * 0.999 = 254.745 gives 254 and 200 * 1.5 = 300 stops at 255. A
    // negative or NaN factor gives 0.
    const Case cases[] = {{200, 7, 0.5f, 100, 3}, {255, 1, 0.999f, 254, 0}, {10, 0, 0.0f, 0, 0},
        {200, 100, 1.5f, 255, 150}, {50, 50, -1.0f, 0, 0}, {90, 3, nan, 0, 0}};
    for (const auto& c : cases) {
        CqvPixelT<unsigned char, 2, 255> pair;
        pair[0] = c.first;
        pair[1] = c.second;
        const CqvPixelT<unsigned char, 2, 255> weighted = pair * c.factor;
        EXPECT_EQ(int(weighted[0]), c.expectedFirst) << int(c.first) << " x " << c.factor;
        EXPECT_EQ(int(weighted[1]), c.expectedSecond) << int(c.second) << " x " << c.factor;
        CqvPixelT<unsigned char, 1, 255> grey;
        grey[0] = c.first;
        EXPECT_EQ(int((grey * c.factor)[0]), c.expectedFirst) << int(c.first) << " x " << c.factor;
    }
    // The source pixel stays as it was.
    CqvPixelT<unsigned char, 1, 255> grey;
    grey[0] = 120;
    (void)(grey * 0.25f);
    EXPECT_EQ(int(grey[0]), 120);
}

TEST(SampleCast, RoundsHalvesAwayFromZeroInDoublePrecision)
{
    struct Case
    {
        float value;
        int expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The largest float below one half and 2^23 + 1 round wrongly when the half is added in
    // single precision (to 1 and to 2^23 + 2).
    const Case cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.4f, 0}, {0.0f, 0}, {-0.0f, 0}, {1.49f, 1},
        {-1.5f, -2}, {0.49999997f, 0}, {-0.49999997f, 0}, {8388609.0f, 8388609}, {-8388609.0f, -8388609},
        {std::nanf(""), 0}, {inf, std::numeric_limits<int>::max()}, {-inf, std::numeric_limits<int>::min()},
        {3.0e9f, std::numeric_limits<int>::max()}};
    // Halves go away from zero on both sides: -2.5 gives -3, where floor(x + 0.5) would give -2.
    // 3.0e9 is above the int range and saturates.
    for (const auto& c : cases) EXPECT_EQ(roundHalfAwayFromZero(c.value), c.expected) << c.value;
}

TEST(ComplexT, MagnitudeOrderingAndDivision)
{
    using C = CqvComplexT<double>;
    static_assert(sizeof(C) == 2 * sizeof(double), "two doubles");
    EXPECT_DOUBLE_EQ(C(3, 4).abs(), 5.0);
    EXPECT_EQ(C(1e300, 1e300).abs(), std::hypot(1e300, 1e300)); // no overflow in the squares
    // An infinite part wins over a NaN in the other part, as with std::hypot; a NaN beside a
    // finite part gives NaN.
    EXPECT_TRUE(std::isinf(C(std::numeric_limits<double>::infinity(), std::nan("")).abs()));
    EXPECT_TRUE(std::isnan(C(std::nan(""), 1).abs()));
    // Equal in single precision: neither is smaller and the minimum is the first.
    const C a(1.0, 0.0), b(1.0 + 1e-12, 0.0);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_EQ(qvMin(b, a), b);
    EXPECT_EQ(qvMin(C(2, 0), C(0, 1)), C(0, 1));
    const C q = C(1, 2) / C(0, 0);
    EXPECT_TRUE(std::isnan(q.real()) && std::isnan(q.imag()));
    // (1 + 2i)(3 - 4i) = 11 + 2i, divided by 3 * 3 + 4 * 4 = 25, gives 0.44 + 0.08i.
    const C r = C(1, 2) / C(3, 4);
    EXPECT_NEAR(r.real(), 0.44, 1e-15);
    EXPECT_NEAR(r.imag(), 0.08, 1e-15);
    const C s = C(1, 2) * C(3, 4);
    EXPECT_EQ(s, C(-5, 10));
}

TEST(Geometry, RectIsHalfOpen)
{
    const CqvRectT<int> r(2, 3, 5, 7);
    EXPECT_EQ(r.width(), 3);
    EXPECT_EQ(r.height(), 4);
    // (4, 6) is the last integer point inside; the right side 5 and the bottom 7 are already
    // outside, which fits a width of 5 - 2 = 3.
    EXPECT_TRUE(r.contains({4, 6}));
    EXPECT_FALSE(r.contains({5, 6}));
    EXPECT_FALSE(r.contains({4, 7}));
    EXPECT_EQ(r.getLeftTop(), CqvPointT<int>(2, 3));
    const CqvRectT<int> flat(2, 3, 5, 3), inverted(5, 3, 2, 9);
    EXPECT_TRUE(flat.isEmpty());
    EXPECT_TRUE(inverted.isEmpty());
    // An empty rectangle reports the origin as its corner and not the stored (2, 3).
    EXPECT_EQ(flat.getLeftTop(), CqvPointT<int>(0, 0));
    // A width of 0.5 already counts as empty although right is greater than left, so isEmpty is no
    // test for zero area on rectangles less than one unit wide.
    EXPECT_TRUE(CqvRectD(0, 0, 0.5, 10).isEmpty());
}

TEST(Geometry, ArrayClampsIndexAndRefusesEmpty)
{
    CqvArrayT<int> a(3);
    EXPECT_EQ(a[0], 0);
    a[2] = 7;
    // Index 100 is clamped to the last index, 2, so this reads the 7 just written.
    EXPECT_EQ(a[100], 7);
    a.resize(5);
    EXPECT_EQ(a[3], 0);
    EXPECT_EQ(a[2], 7);
    CqvArrayT<int> copy = a;
    copy[0] = 9;
    EXPECT_EQ(a[0], 0);
    CqvArrayT<int> empty;
    // There is no last element to clamp to, so the access throws a plain string, which a handler
    // for std::exception would not catch.
    EXPECT_THROW(empty[0], const char*);
    const CqvArrayT<int>& constEmpty = empty;
    try {
        (void)constEmpty[0];
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "CqvArrayT::operator[] const : not allowed to access an empty array");
    }
    EXPECT_TRUE(QMetaType::type("CqvArray") != QMetaType::UnknownType);
}

// ---- per-pixel colour conversions ----

TEST(PixelColor, RgbToCmykAtBlackAndWhite)
{
    // The 77 is a leftover that the conversion must overwrite, as RGB uses three samples. Full
    // black is stored as 0 in the fourth sample, and the other three get full light, meaning no
    // ink.
    unsigned char black[4] = {0, 0, 0, 77};
    convertRgbToCmykPixel<unsigned char, 255>(black);
    EXPECT_EQ(black[0], 255);
    EXPECT_EQ(black[1], 255);
    EXPECT_EQ(black[2], 255);
    EXPECT_EQ(black[3], 0);
    unsigned short white[4] = {65535, 65535, 65535, 0};
    convertRgbToCmykPixel<unsigned short, 65535>(white);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(white[c], 65535) << c;
    // Red: no cyan ink, full magenta and yellow, no black (stored inverted: light, not ink).
    float red[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    convertRgbToCmykPixel<float, 1>(red);
    EXPECT_FLOAT_EQ(red[0], 1.0f); // no cyan
    EXPECT_FLOAT_EQ(red[1], 0.0f); // full magenta
    EXPECT_FLOAT_EQ(red[2], 0.0f); // full yellow
    EXPECT_FLOAT_EQ(red[3], 1.0f); // no black
}

TEST(PixelColor, CmykToRgbBlackAndIdentity)
{
    // A fourth sample of 0 means full black ink, so the colour samples 200, 10 and 255 no longer
    // matter. The result is RGB, and the fourth sample is set to the maximum.
    unsigned char fullBlack[4] = {200, 10, 255, 0};
    convertCmykPixel<unsigned char, 255>(fullBlack);
    EXPECT_EQ(fullBlack[0], 0);
    EXPECT_EQ(fullBlack[1], 0);
    EXPECT_EQ(fullBlack[2], 0);
    EXPECT_EQ(fullBlack[3], 255);
    // No black: the colour samples come back up to truncation (never above, at most one below).
    for (int v : {0, 1, 100, 128, 200, 254, 255}) {
        unsigned char p[4] = {(unsigned char)v, (unsigned char)v, (unsigned char)v, 255};
        convertCmykPixel<unsigned char, 255>(p);
        EXPECT_LE(p[0], v);
        EXPECT_GE(p[0] + 1, v);
    }
    float half[4] = {0.5f, 1.0f, 0.0f, 0.5f};
    convertCmykPixel<float, 65535>(half); // float samples with a maximum of 65535 are fractions too
    // The fourth sample is filled with the template's maximum, here 65535, although the colour
    // samples run from 0 to 1.
    EXPECT_FLOAT_EQ(half[3], 65535.0f);
}

TEST(PixelColor, CmykToGrayUsesLumaOnIntegerSamples)
{
    unsigned char p[4] = {255, 0, 0, 255}; // no black, red light only
    convertCmykToGrayPixel<unsigned char, 255>(p);
    EXPECT_EQ(p[0], 76); // 255 * 0.299 = 76.245, truncated
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 255);
    float f[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    convertCmykToGrayPixel<float, 1>(f);
    EXPECT_NEAR(f[0], 1.0f, 1e-6f); // a float sample keeps its fraction
}

TEST(PixelColor, LabNeutralGreyAndClamping)
{
    for (int l : {0, 64, 128, 200, 255}) {
        // A neutral colour has both chroma samples in the middle. 128 / 255 is 0.502 and not
        // exactly one half, so the 8-bit result may be slightly tinted and gets a tolerance of 3
        // steps.
        unsigned char p[4] = {(unsigned char)l, 128, 128, 42};
        float f[4] = {l / 255.0f, 0.5f, 0.5f, 0.25f};
        convertLabPixel<unsigned char, 255>(p);
        convertLabPixel<float, 1>(f);
        EXPECT_NEAR(f[0], f[1], 0.01f) << l;
        EXPECT_NEAR(f[1], f[2], 0.01f) << l;
        EXPECT_NEAR(p[0], p[2], 3) << l;
        EXPECT_EQ(p[3], 42); // the fourth sample is not touched
        EXPECT_EQ(f[3], 0.25f);
    }
    // Outside the sRGB gamut (linear red 1.46, green and blue below 0): clamped per channel,
    // not scaled, so red stays at its maximum.
    float out[3] = {0.5f, 1.0f, 1.0f};
    // These samples stand for L* 50, a* 128 and b* 128, since a chroma sample s means (s - 0.5) *
    // 256.
    convertLabPixel<float, 1>(out);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_EQ(out[2], 0.0f);
    float black[3] = {0.0f, 0.5f, 0.5f};
    convertLabPixel<float, 1>(black);
    EXPECT_NEAR(black[0], 0.0f, 1e-3f);
}

TEST(PixelColor, RgbToLabReferenceValues)
{
    float white[3] = {1.0f, 1.0f, 1.0f};
    convertRgbToLabPixel<float, 1>(white);
    EXPECT_NEAR(white[0], 1.0f, 1e-3f);
    EXPECT_NEAR(white[1], 0.5f, 1e-3f);
    EXPECT_NEAR(white[2], 0.5f, 1e-3f);
    // sRGB red is L* 53.24, a* 80.09, b* 67.20.
    float red[3] = {1.0f, 0.0f, 0.0f};
    convertRgbToLabPixel<float, 1>(red);
    // The checks undo the encoding: L* is stored divided by 100, a* and b* divided by 256 with 0.5
    // added, so 80.09 is stored as about 0.813.
    EXPECT_NEAR(red[0] * 100.0f, 53.24f, 0.05f);
    EXPECT_NEAR((red[1] - 0.5f) * 256.0f, 80.09f, 0.1f);
    EXPECT_NEAR((red[2] - 0.5f) * 256.0f, 67.20f, 0.1f);
    // There and back stays within one 16-bit step per 256.
    unsigned short p[3] = {40000, 20000, 10000};
    const unsigned short orig[3] = {40000, 20000, 10000};
    convertRgbToLabPixel<unsigned short, 65535>(p);
    convertLabPixel<unsigned short, 65535>(p);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], orig[c], 256) << c;
}

TEST(PixelColor, IntegerResultsAreTruncatedAndBiLevelStaysBinary)
{
    // 200/255 light under 218/255 light computes to 170.98: stored as 170, not 171.
    unsigned char p[4] = {200, 200, 200, 218};
    convertCmykPixel<unsigned char, 255>(p);
    EXPECT_EQ(p[0], 170);
    for (unsigned char a : {0, 1})
        for (unsigned char k : {0, 1}) {
            unsigned char b[4] = {a, 1, 0, k};
            convertCmykPixel<unsigned char, 1>(b);
            for (int c = 0; c < 4; ++c) EXPECT_LE(b[c], 1);
            unsigned char l[4] = {a, 1, k, 0};
            convertRgbToLabPixel<unsigned char, 1>(l);
            for (int c = 0; c < 3; ++c) EXPECT_LE(l[c], 1);
            // The Lab result is reused as input here: its samples are 0 or 1 and so valid for this
            // conversion too.
            convertRgbToCmykPixel<unsigned char, 1>(l);
            for (int c = 0; c < 4; ++c) EXPECT_LE(l[c], 1);
        }
}

TEST(PixelColor, NanSamplesGiveZero)
{
    // Ordered comparisons with NaN are false, so a clamp built on them has to be written in such a
    // way that NaN falls to 0.
    float p[4] = {std::nanf(""), 0.5f, 0.5f, 1.0f};
    convertCmykPixel<float, 1>(p);
    EXPECT_EQ(p[0], 0.0f);
    float l[3] = {std::nanf(""), std::nanf(""), std::nanf("")};
    convertLabPixel<float, 1>(l);
    for (float v : l) EXPECT_EQ(v, 0.0f);
}
