/*
 * Tests the rotation renderer against a plain formula that computes one destination sample at a
 * time. The renderer has to match it exactly, with AVX2 allowed or not, on one thread or many, for
 * destinations larger, smaller and of other proportions than the source. Source borders are filled
 * with the highest value in some tests, so that a read outside the image changes the result. Other
 * tests cover the reduction of the angle, the exact copy at 0 degrees and the inputs that are
 * refused.
 */
#include "Render/qvRenderRotation.h"

#include "Image/qvBitmapT.h"
#include "Platform/qvSimd.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace NqvTestPixels;
using NqvRenderTestImages::patterned;
using NqvRenderTestImages::sameImage;

namespace {
// The rotation written out plainly, one destination sample at a time: the source position in
// sixteenths floored, the cell clamped to the image, the bilinear blend rounded.
template<class P>
int referenceSample(const CqvBitmapT<P>& source, int width, int height, double degrees, int x, int y, int c)
{
    const int ws = source.getWidth(), hs = source.getHeight();
    const double theta = degrees * 3.14159265358979 / 180.0;
    const double s16 = 16.0 * std::sin(theta), c16 = 16.0 * std::cos(theta);
    const int dx = width / 2 - x, dy = height / 2 - y;
    // Distances are taken from the centre and counted in sixteenths of a pixel; adding 0.5 before
    // the floor rounds to the nearest one. At 0 degrees t is 16 * (x - width / 2), which has no
    // fraction.
    const long t = long(std::floor(dy * s16 - dx * c16 + 0.5));
    const long v = long(std::floor(0.5 - (dx * s16 + dy * c16)));
    // Flooring, not truncating, keeps the fraction in 0 to 15 left of the centre too: t = -5 gives
    // whole part -1 and fraction 11.
    const long fx = t - 16 * long(std::floor(t / 16.0)), fy = v - 16 * long(std::floor(v / 16.0));
    // The two halves are truncated apart and must not be merged into ws / 2: for 283 and 290 they
    // give -3 + 145 = 142, while 283 / 2 is 141.
    long sx = (ws - width) / 2 + width / 2 + long(std::floor(t / 16.0));
    long sy = (hs - height) / 2 + height / 2 + long(std::floor(v / 16.0));
    // the cell: the last sample alone where it lies, the two outermost samples beyond the edge
    auto cell = [](long& first, long last) {
        first = std::max(first, 0L);
        if (first == last) return first;
        // With last = 39, a position of 45 becomes 38 and its neighbour 39. In an image one sample
        // wide, last is 0 and both end up at 0.
        if (first > last) first = std::max(last - 1, 0L);
        return std::min(first + 1, last);
    };
    // These calls also move sx and sy into the image, so they have to come before the samples are
    // read.
    const long sx1 = cell(sx, ws - 1), sy1 = cell(sy, hs - 1);
    auto at = [&](long px, long py) { return long(source.getLineRef(int(py))[int(px)][c]); };
    // The four weights add up to 256; even with samples of 65535 the sum stays below 2^24, within
    // a 32-bit long.
    const long sum = at(sx, sy) * (16 - fx) * (16 - fy) + at(sx1, sy) * fx * (16 - fy)
        + at(sx, sy1) * (16 - fx) * fy + at(sx1, sy1) * fx * fy;
    // Adding half of 256 rounds halves up: 0 and 65535 in equal parts give 32768.
    return int((sum + 128) / 256);
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> rotated(
    const CqvBitmapT<P>& source, int width, int height, double degrees, int threads = 0)
{
    auto output = NqvTestBitmaps::makeBitmap<P>(width, height, source.getColorMode());
    CqvRenderRotation renderer;
    renderer.setAngle(degrees);
    renderer.setThreadCount(threads);
    EXPECT_TRUE(renderer.renderBitmap({&source}, output.get()));
    return output;
}

// Every stored byte of a bitmap, border included, set to `value`.
template<class P>
void fillStored(const CqvBitmapT<P>& bitmap, unsigned char value)
{
    // Needs a bitmap with a border of 23 pixels on all sides; the row is written in one run from
    // column -23.
    for (int y = -23; y < bitmap.getHeight() + 23; ++y)
        std::memset(static_cast<void*>(bitmap.getLineRef(y).get() - 23), value,
            size_t(bitmap.getWidth() + 46) * sizeof(P));
}

// The tiled renderer on its AVX2 path (where the processor has it) and its plain one, on one
// thread and on sixteen, against the formula at every sample: destinations cut across tiles of
// 128 x 32 and groups of four pixels at odd places, a source whose border holds the highest
// value (never blended in), and the destination's border left as it was.
template<class P>
void expectEveryPathFollowsTheFormula()
{
    const EqvColorMode mode = P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB;
    auto source = patterned<P>(283, 75, mode);
    for (int y = -23; y < 75 + 23; ++y)
        for (int x = -23; x < 283 + 23; ++x)
            if (x < 0 || y < 0 || x >= 283 || y >= 75)
                for (int c = 0; c < P::channels; ++c) source->getLineRef(y)[x][c] = P::maxValue;
    struct Case
    {
        int width, height;
        double angle;
    };
    // 290 x 81, 301 x 70 and 129 x 33 end in partial tiles, the last with a single column and row
    // left over. 5 x 3 is smaller than one tile and leaves one pixel after a group of four.
    const Case cases[] = {{290, 81, 3.0}, {301, 70, 133.7}, {129, 33, 271.0}, {5, 3, 45.0}, {283, 75, 0.0}};
    for (const Case& c : cases) {
        // Filled by row, column and sample; the check below walks the output in the same order, so
        // a running index is enough.
        std::vector<int> expected;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < P::channels; ++ch)
                    expected.push_back(referenceSample(*source, c.width, c.height, c.angle, x, y, ch));
        for (const bool avx2 : {false, true}) {
            NqvSimd::setAvx2Allowed(avx2);
            for (const int threads : {1, 16}) {
                auto output = NqvTestBitmaps::makeBitmap<P>(c.width, c.height, mode);
                // A known byte everywhere lets a write into the border be seen afterwards.
                fillStored(*output, 0x77);
                CqvRenderRotation renderer;
                renderer.setAngle(c.angle);
                renderer.setThreadCount(threads);
                ASSERT_TRUE(renderer.renderBitmap({source.get()}, output.get()));
                // Counting gives one message per render instead of one per wrong sample.
                int wrong = 0, border = 0;
                size_t i = 0;
                for (int y = -23; y < c.height + 23; ++y)
                    for (int x = -23; x < c.width + 23; ++x)
                        for (int ch = 0; ch < P::channels; ++ch) {
                            const auto sample = output->getLineRef(y)[x][ch];
                            if (x < 0 || y < 0 || x >= c.width || y >= c.height) {
                                // The border was filled by bytes, so it is compared by bytes,
                                // whatever the sample size.
                                unsigned char bytes[sizeof sample];
                                std::memcpy(bytes, &sample, sizeof sample);
                                for (unsigned char b : bytes) border += b != 0x77;
                            } else {
                                // The index moves on only inside the image, as the expected list
                                // holds no border samples.
                                wrong += int(sample) != expected[i++];
                            }
                        }
                EXPECT_EQ(wrong, 0) << P::channels << " channels, " << c.width << " x " << c.height << " at "
                                    << c.angle << ", AVX2 " << avx2 << ", threads " << threads;
                EXPECT_EQ(border, 0) << P::channels << " channels, " << c.angle << ", AVX2 " << avx2;
            }
        }
    }
    // The switch outlasts this function, so AVX2 is allowed again for the tests that follow.
    NqvSimd::setAvx2Allowed(true);
}

template<class P>
void expectExactCopyAtZero()
{
    auto source = patterned<P>(37, 22, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    EXPECT_TRUE(sameImage(*source, *rotated(*source, 37, 22, 0.0))) << P::channels;
    // A full turn is reduced to 0 degrees and has to copy just as exactly.
    EXPECT_TRUE(sameImage(*source, *rotated(*source, 37, 22, 360.0))) << P::channels;
}
} // namespace

TEST(RenderRotation, ReducesTheAngle)
{
    struct Case
    {
        double angle;
        double stored;
    };
    // Whole turns are taken off or added: 725 - 720 = 5 and -90 + 360 = 270. Angles that are not
    // finite become 0.
    const Case cases[] = {{725, 5}, {-90, 270}, {360, 0}, {0, 0}, {-720, 0}, {359.5, 359.5},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0}};
    CqvRenderRotation renderer;
    EXPECT_TRUE(renderer.isDefaultsApplied());
    for (const auto& c : cases) {
        renderer.setAngle(c.angle);
        EXPECT_EQ(renderer.getAngle(), c.stored) << c.angle;
    }
    // At this size only the range of the result is checked: 0 included, 360 not.
    renderer.setAngle(1e300);
    EXPECT_GE(renderer.getAngle(), 0.0);
    EXPECT_LT(renderer.getAngle(), 360.0);
    renderer.reset();
    EXPECT_EQ(renderer.getAngle(), 0.0);
}

TEST(RenderRotation, ZeroDegreesCopiesEveryType)
{
    expectExactCopyAtZero<RGBA8>();
    expectExactCopyAtZero<G8>();
    expectExactCopyAtZero<RGBA16>();
    expectExactCopyAtZero<RGB16>();
    expectExactCopyAtZero<G16>();
}

TEST(RenderRotation, TilesAvx2AndPlainPathsAndThreadCountsGiveTheFormulasBytes)
{
    expectEveryPathFollowsTheFormula<RGBA8>();
    expectEveryPathFollowsTheFormula<G8>();
    expectEveryPathFollowsTheFormula<RGBA16>();
    expectEveryPathFollowsTheFormula<RGB16>();
    expectEveryPathFollowsTheFormula<G16>();
}

TEST(RenderRotation, BlendsInSixteenths)
{
    // every row alike, so only the horizontal fraction counts; at 30 degrees the pixel one row
    // above the centre samples half-way between two columns
    struct Case
    {
        unsigned short even, odd, expected;
    };
    // The pixel above the centre has dx = 0 and dy = 1, so t is 8: half of column 10 (even) and
    // half of column 11 (odd). In the first case the high bytes differ, so blending the two bytes
    // apart could not give 0x0100; in the second, 32767.5 rounds up.
    const Case cases[] = {{0x00F0, 0x0110, 0x0100}, {0, 65535, 32768}};
    for (const auto& c : cases) {
        auto source = NqvTestBitmaps::makeBitmap<G16>(21, 21, EqvColorMode_Gray);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) source->getLineRef(y)[x][0] = x % 2 ? c.odd : c.even;
        auto output = rotated(*source, 21, 21, 30.0);
        EXPECT_EQ(output->getLineRef(21 / 2 - 1)[21 / 2][0], c.expected) << c.even << " " << c.odd;
    }
}

TEST(RenderRotation, FollowsThePlainFormulaAlsoBeyondTheSource)
{
    auto source = patterned<RGB16>(40, 30, EqvColorMode_RGB);
    struct Case
    {
        int width, height;
        double angle;
    };
    const Case cases[]
        = {{40, 30, 3.0}, {60, 50, 0.0}, {60, 50, 33.0}, {31, 45, 90.0}, {47, 39, 200.5}, {10, 10, 271.0}};
    for (const auto& c : cases) {
        auto output = rotated(*source, c.width, c.height, c.angle);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(output->getLineRef(y)[x][ch],
                        referenceSample(*source, c.width, c.height, c.angle, x, y, ch))
                        << c.angle << " at " << x << "," << y;
        // The render above used the default thread count; one thread must give the same image.
        EXPECT_TRUE(sameImage(*output, *rotated(*source, c.width, c.height, c.angle, 1))) << c.angle;
    }
    // a larger destination shows the clamped edge in its corners, no fill colour
    auto grey = NqvTestBitmaps::makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    // With one value everywhere, the blend of clamped samples is that value, so any other colour
    // in the corners would come from outside the image.
    grey->fill(G8 {{200}});
    auto wide = rotated(*grey, 12, 12, 10.0);
    EXPECT_EQ(wide->getLineRef(0)[0][0], 200);
    EXPECT_EQ(wide->getLineRef(11)[11][0], 200);
}

TEST(RenderRotation, SourcesOfOneColumnOrRowStayInsideTheImage)
{
    // With a single column or row, both samples of the blend in that direction are the same one,
    // whatever the fraction.
    for (auto size : {CqvSizeT<int>(1, 50), CqvSizeT<int>(50, 1), CqvSizeT<int>(1, 1)}) {
        auto source = patterned<G16>(size.width, size.height, EqvColorMode_Gray);
        // a border that the rotation must never blend in
        for (int y = -23; y < size.height + 23; ++y)
            for (int x = -23; x < size.width + 23; ++x)
                if (x < 0 || y < 0 || x >= size.width || y >= size.height)
                    source->getLineRef(y)[x][0] = 65535;
        for (double angle : {0.0, 17.0, 90.0, 245.0}) {
            auto output = rotated(*source, 30, 30, angle);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(output->getLineRef(y)[x][0], referenceSample(*source, 30, 30, angle, x, y, 0))
                        << size.width << "x" << size.height << " " << angle;
        }
    }
}

TEST(RenderRotation, RefusesOtherPixelTypesAndMissingBitmaps)
{
    CqvRenderRotation renderer;
    renderer.setAngle(12);
    // Source and destination share type and size here and for GI16 below, so it is the pixel type
    // that is refused, not a mismatch.
    auto floats = NqvTestBitmaps::makeBitmap<F1>(8, 8, EqvColorMode_Gray);
    auto floatsOut = NqvTestBitmaps::makeBitmap<F1>(8, 8, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({floats.get()}, floatsOut.get()));
    auto two = NqvTestBitmaps::makeBitmap<GI16>(8, 8, EqvColorMode_GrayIR);
    auto twoOut = NqvTestBitmaps::makeBitmap<GI16>(8, 8, EqvColorMode_GrayIR);
    EXPECT_FALSE(renderer.renderBitmap({two.get()}, twoOut.get()));
    auto bi = NqvTestBitmaps::makeBitmap<Bi>(8, 8, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({bi.get()}, bi.get()));
    auto grey = NqvTestBitmaps::makeBitmap<G8>(8, 8, EqvColorMode_Gray);
    auto sixteen = NqvTestBitmaps::makeBitmap<G16>(8, 8, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({}, grey.get()));
    EXPECT_FALSE(renderer.renderBitmap({nullptr}, grey.get()));
    EXPECT_FALSE(renderer.renderBitmap({grey.get()}, nullptr));
    // Both types can be rotated, but the destination must have the type of the source.
    EXPECT_FALSE(renderer.renderBitmap({grey.get()}, sixteen.get()));
    // Never given a size, so there is no sample to clamp to.
    CqvBitmapT<G8> empty;
    EXPECT_FALSE(renderer.renderBitmap({&empty}, grey.get()));
}
