/*
 * Checks the Fourier renderer against a slow direct sum taken over the same pixels. Helpers build
 * seeded random tiles, render them into an empty bitmap and measure the worst gap in levels. The
 * tests cover the one-dimensional transform, patterns whose peaks can be worked out by hand, reuse
 * of the output bitmap, refused inputs and thread counts.
 */
#include "Filters/qvRenderDFT.h"

#include "qvDirectDFTReference.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

using namespace NqvTestPixels;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::allSamplesOf;

namespace {
// One generator feeds the samples row by row and channel by channel, so pixel type, size and seed
// together fix the picture and a failure can be repeated.
template<class P>
std::unique_ptr<CqvBitmapT<P>> randomBitmap(int w, int h, EqvColorMode mode, unsigned seed)
{
    auto b = makeBitmap<P>(w, h, mode);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < P::channels; ++c) {
                if constexpr (P::isFloat)
                    pixel(*b, x, y)[c] = float(random() % 1000) / 1000.0f;
                else
                    pixel(*b, x, y)[c] = typename P::SampleType(random() % (unsigned(P::maxValue) + 1u));
            }
    return b;
}

// The output starts without a size, so the renderer has to create it. A failed render is reported
// here, but the bitmap is still returned to the caller.
template<class P>
std::unique_ptr<CqvBitmapT<P>> spectrumOf(const CqvBitmapT<P>& source, int threads = 0)
{
    auto out = std::make_unique<CqvBitmapT<P>>();
    CqvRenderDFT dft;
    dft.setThreadCount(threads);
    EXPECT_TRUE(dft.renderBitmap({&source}, out.get()));
    return out;
}

// The largest distance between the fast spectrum and the direct sum, in levels.
template<class P>
double worstLevelError(const CqvBitmapT<P>& source)
{
    const auto fast = spectrumOf(source);
    const std::vector<double> reference = NqvDirectDFT::levels(source);
    const std::vector<typename P::SampleType> got = allSamplesOf(*fast);
    EXPECT_EQ(got.size(), reference.size());
    double worst = 0.0;
    for (size_t i = 0; i < std::min(got.size(), reference.size()); ++i)
        worst = std::max(worst, std::abs(double(got[i]) - reference[i]));
    return worst;
}
} // namespace

TEST(RenderDFT, OneDimensionalTransformMatchesTheDirectSum)
{
    std::mt19937 random(5);
    // The lengths mix 1, powers of two, the primes 7 and 53 and the composite 100, so lengths that
    // split into factors and lengths that do not are both compared.
    for (int n : {1, 2, 7, 53, 64, 100}) {
        CqvRenderDFT::Line in(static_cast<uint64_t>(n)), out(static_cast<uint64_t>(n));
        std::vector<NqvDirectDFT::Complex> plain(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            const double re = double(random() % 2001) - 1000.0, im = double(random() % 201) - 100.0;
            in[uint64_t(j)] = NqvDirectDFT::Complex(re, im);
            plain[size_t(j)] = in[uint64_t(j)];
        }
        CqvRenderDFT::discreteFourierTransform(in, out);
        const auto reference = NqvDirectDFT::transform(plain);
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(out[uint64_t(k)].real(), reference[size_t(k)].real(), 1e-9) << n << " " << k;
            EXPECT_NEAR(out[uint64_t(k)].imag(), reference[size_t(k)].imag(), 1e-9) << n << " " << k;
        }
    }
    // An empty line leaves the output alone; a short output grows to the line.
    CqvRenderDFT::Line empty, kept(3);
    kept[1] = NqvDirectDFT::Complex(4.0, 5.0);
    CqvRenderDFT::discreteFourierTransform(empty, kept);
    EXPECT_EQ(kept[1], NqvDirectDFT::Complex(4.0, 5.0));
    CqvRenderDFT::Line four(4), shortOut(1);
    // Four ones add up to 4 in term 0, so the expected 1.0 means the transform divides by the
    // length. The other terms cancel to 0.
    for (int j = 0; j < 4; ++j) four[uint64_t(j)] = NqvDirectDFT::Complex(1.0, 0.0);
    CqvRenderDFT::discreteFourierTransform(four, shortOut);
    ASSERT_EQ(shortOut.size(), 4u);
    EXPECT_NEAR(shortOut[0].real(), 1.0, 1e-15);
    EXPECT_NEAR(shortOut[3].abs(), 0.0, 1e-15);
}

TEST(RenderDFT, LevelsStayWithinOneOfTheDirectSumOnRandomTiles)
{
    // 64 is a power of two while 37 and 53 are primes; the later 53 x 37 tile also catches rows
    // and columns being mixed up.
    EXPECT_LE(worstLevelError(*randomBitmap<G8>(64, 64, EqvColorMode_Gray, 1)), 1.0);
    EXPECT_LE(worstLevelError(*randomBitmap<G8>(37, 53, EqvColorMode_Gray, 2)), 1.0);
    EXPECT_LE(worstLevelError(*randomBitmap<RGB16>(64, 64, EqvColorMode_RGB, 3)), 1.0);
    EXPECT_LE(worstLevelError(*randomBitmap<RGB16>(37, 53, EqvColorMode_RGB, 4)), 1.0);
    EXPECT_LE(worstLevelError(*randomBitmap<RGBA8>(53, 37, EqvColorMode_RGB, 5)), 1.0);
    // Float levels are clamped to 1: most are, so compare them unrounded.
    EXPECT_LE(worstLevelError(*randomBitmap<F1>(37, 53, EqvColorMode_Gray, 6)), 1e-3);
}

TEST(RenderDFT, PeriodFourPatternsShowAsTheirTwoPeaks)
{
    struct Case
    {
        const char* name;
        bool diagonal;
        int x1, y1, x2, y2;
    };
    // These are 100 + 50 cos(2 pi t / 4) for t = 0 to 3, one wave of four pixels. A side of 64
    // holds 16 periods, so the peaks fall on index 16 and its mirror 64 - 16 = 48; with x + y both
    // axes carry that index.
    const int values[4] = {150, 100, 50, 100};
    for (const Case& c : {Case {"x + y", true, 16, 16, 48, 48}, Case {"x", false, 16, 0, 48, 0}}) {
        auto tile = makeBitmap<G8>(64, 64, EqvColorMode_Gray);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pixel(*tile, x, y)[0] = (unsigned char)(values[(x + (c.diagonal ? y : 0)) % 4]);
        const auto spectrum = spectrumOf(*tile);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool peak = (x == c.x1 && y == c.y1) || (x == c.x2 && y == c.y2);
                EXPECT_EQ(int(pixel(*spectrum, x, y)[0]), peak ? 99 : 0) << c.name << " at " << x << ", " << y;
            }
    }
}

TEST(RenderDFT, ConstantTileGivesZerosAndTheConstantTermIsAlwaysZero)
{
    auto flat = makeBitmap<RGB16>(64, 64, EqvColorMode_RGB);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixel(*flat, x, y) = uniform<RGB16>(40000);
    const auto spectrum = spectrumOf(*flat);
    for (auto s : allSamplesOf(*spectrum)) ASSERT_EQ(int(s), 0);

    // A random tile has a mean far above 0, so a zero at (0, 0) shows the term is suppressed, in
    // the fourth sample too.
    const auto busy = spectrumOf(*randomBitmap<RGBA16>(40, 30, EqvColorMode_RGB, 9));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(int(pixel(*busy, 0, 0)[c]), 0) << c;
}

TEST(RenderDFT, OutputIsRecreatedOnlyWhenItsSizeDiffersAndMayBeTheInput)
{
    const auto source = randomBitmap<G16>(48, 40, EqvColorMode_Gray, 11);
    const auto expected = allSamplesOf(*spectrumOf(*source));
    CqvRenderDFT dft;

    CqvBitmapT<G16> wrongSize;
    // The last argument is the filter radius, used as a marker: back at 0 it shows the bitmap was
    // created anew, and still at 7 further down that it was kept.
    ASSERT_TRUE(wrongSize.createBitmap(CqvSizeT<int>(10, 10), EqvColorMode_Gray, 5));
    ASSERT_TRUE(dft.renderBitmap({source.get()}, &wrongSize));
    EXPECT_EQ(wrongSize.getSize(), source->getSize());
    EXPECT_EQ(wrongSize.getFilterRadius(), 0);
    EXPECT_EQ(allSamplesOf(wrongSize), expected);

    CqvBitmapT<G16> sameSize;
    ASSERT_TRUE(sameSize.createBitmap(source->getSize(), EqvColorMode_Gray, 7));
    ASSERT_TRUE(dft.renderBitmap({source.get()}, &sameSize));
    EXPECT_EQ(sameSize.getFilterRadius(), 7);
    EXPECT_EQ(allSamplesOf(sameSize), expected);

    const auto colour = randomBitmap<RGB16>(48, 40, EqvColorMode_RGB, 12);
    // The expected samples must be taken before the render below overwrites its own input.
    const auto colourExpected = allSamplesOf(*spectrumOf(*colour));
    ASSERT_TRUE(dft.renderBitmap({colour.get()}, colour.get()));
    EXPECT_EQ(allSamplesOf(*colour), colourExpected);
}

TEST(RenderDFT, RefusesTypesWithoutAnInstanceAndMismatchedOutputs)
{
    CqvRenderDFT dft;
    auto bilevel = makeBitmap<Bi>(8, 8, EqvColorMode_Gray);
    auto twoFloat = makeBitmap<F2>(8, 8, EqvColorMode_Gray);
    auto grey = makeBitmap<G8>(8, 8, EqvColorMode_Gray);
    CqvBitmapT<G16> otherType;
    // Each input is also its own output, which rules out a mismatch between the two as the reason
    // for the refusal.
    for (CqvBitmapBase* input : {static_cast<CqvBitmapBase*>(bilevel.get()), static_cast<CqvBitmapBase*>(twoFloat.get())}) {
        CqvLogCapture log;
        EXPECT_FALSE(dft.renderBitmap({input}, input));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().front().startsWith(QStringLiteral("qvDebug: F:"))) << log.lines().front().toStdString();
        EXPECT_TRUE(log.lines().front().endsWith(QStringLiteral(" Error")));
    }
    EXPECT_FALSE(dft.renderBitmap({}, grey.get()));
    EXPECT_FALSE(dft.renderBitmap({nullptr}, grey.get()));
    EXPECT_FALSE(dft.renderBitmap({grey.get()}, &otherType));
    EXPECT_FALSE(otherType.isLegal());
}

TEST(RenderDFT, SameBytesOnOneAndSixteenThreadsAndInEveryRun)
{
    // Both sides are primes, so neither 3 nor 16 threads can share the rows evenly: 257 = 16 * 16
    // + 1. The second run on 16 threads catches a result that depends on timing.
    const auto source = randomBitmap<RGB16>(331, 257, EqvColorMode_RGB, 21);
    const auto one = allSamplesOf(*spectrumOf(*source, 1));
    EXPECT_EQ(allSamplesOf(*spectrumOf(*source, 16)), one);
    EXPECT_EQ(allSamplesOf(*spectrumOf(*source, 16)), one);
    EXPECT_EQ(allSamplesOf(*spectrumOf(*source, 3)), one);
}
