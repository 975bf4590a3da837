#include "Scan/qvObjectMask.h"

#include "qvFrameCandidatesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace NqvTestPixels;
using NqvFrameCandidatesTest::bitmapOf;

namespace {
std::vector<int> cellsOf(const CqvGridT<int>& grid)
{
    if (grid.isEmpty()) return {};
    return std::vector<int>(grid.cells(), grid.cells() + size_t(grid.getWidth()) * grid.getHeight());
}

int cell(const CqvGridT<int>& grid, int x, int y)
{
    return grid.cells()[size_t(x) + size_t(grid.getWidth()) * size_t(y)];
}

// A grey bitmap of 8-bit values given row by row.
std::unique_ptr<CqvBitmapT<G8>> greyBitmap(int w, int h, const std::vector<int>& values)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<G8>(w, h, EqvColorMode_Gray);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) NqvTestBitmaps::pixel(*bitmap, x, y)[0] = (unsigned char)values[size_t(y * w + x)];
    return bitmap;
}

// The gamma-corrected grey of an 8-bit value.
int gammaGrey(int v)
{
    return int(255.0 * std::pow(v / 255.0, 0.45454545454545453) + 0.5);
}
} // namespace

TEST(ObjectMask, SevenPixelTypesGiveOneMask)
{
    // A dark photo on a white sheet, the same content in every pixel type.
    const QImage sheet = NqvFrameCandidatesTest::drawSheet(60, 40, {NqvFrameCandidatesTest::photo(15, 12, 30, 16, 0.0)});
    const auto reference = bitmapOf<RGBA8>(sheet, 100);
    const std::vector<int> expected = cellsOf(NqvObjectMask::buildObjectMask(reference.get(), 0, 1, 0, 25));
    ASSERT_EQ(expected.size(), 60u * 40u);
    EXPECT_EQ(expected[size_t(20 * 60 + 30)], 1);
    EXPECT_EQ(expected[size_t(2 * 60 + 2)], 0);
    const auto rgb16 = bitmapOf<RGB16>(sheet, 100);
    const auto rgba16 = bitmapOf<RGBA16>(sheet, 100);
    const auto f4 = bitmapOf<F4>(sheet, 100);
    EXPECT_EQ(cellsOf(NqvObjectMask::buildObjectMask(rgb16.get(), 0, 1, 0, 25)), expected);
    EXPECT_EQ(cellsOf(NqvObjectMask::buildObjectMask(rgba16.get(), 0, 1, 0, 25)), expected);
    EXPECT_EQ(cellsOf(NqvObjectMask::buildObjectMask(f4.get(), 0, 1, 0, 25)), expected);
    // One-channel types read their one sample as red, green and blue.
    const auto g8 = bitmapOf<G8>(sheet, 100);
    const std::vector<int> grey = cellsOf(NqvObjectMask::buildObjectMask(g8.get(), 0, 1, 0, 25));
    EXPECT_EQ(grey[size_t(20 * 60 + 30)], 1);
    const auto g16 = bitmapOf<G16>(sheet, 100);
    const auto f1 = bitmapOf<F1>(sheet, 100);
    EXPECT_EQ(cellsOf(NqvObjectMask::buildObjectMask(g16.get(), 0, 1, 0, 25)), grey);
    EXPECT_EQ(cellsOf(NqvObjectMask::buildObjectMask(f1.get(), 0, 1, 0, 25)), grey);
}

TEST(ObjectMask, TypesWithoutAMaskGiveAnEmptyGrid)
{
    const QImage sheet = NqvFrameCandidatesTest::drawSheet(20, 20, {});
    const auto bi = bitmapOf<Bi>(sheet, 100);       // id 2
    const auto gi8 = NqvTestBitmaps::makeBitmap<GI8>(20, 20, EqvColorMode_GrayIR);   // id 8
    const auto gi16 = NqvTestBitmaps::makeBitmap<GI16>(20, 20, EqvColorMode_GrayIR); // id 9
    const auto other = NqvTestBitmaps::makeBitmap<F1x255>(20, 20, EqvColorMode_Gray); // id 10
    for (const CqvBitmapBase* bitmap : std::vector<const CqvBitmapBase*> {bi.get(), gi8.get(), gi16.get(), other.get(), nullptr}) {
        const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap, 0, 1, 0, 25);
        EXPECT_TRUE(mask.isEmpty());
    }
    // A step larger than the bitmap, or none, samples nothing.
    const auto g8 = bitmapOf<G8>(sheet, 100);
    EXPECT_TRUE(NqvObjectMask::buildObjectMask(g8.get(), 0, 0, 0, 25).isEmpty());
    EXPECT_TRUE(NqvObjectMask::buildObjectMask(g8.get(), 0, 21, 0, 25).isEmpty());
}

TEST(ObjectMask, UniformImagesGiveZeros)
{
    // Every sample alike: maxGrey = minGrey, the stretch keeps the scale (S = 1).
    for (int value : {0, 77, 255}) {
        const auto bitmap = greyBitmap(12, 9, std::vector<int>(12 * 9, value));
        for (int margin : {0, 1})
            for (int clip : {0, 1, 2, 3, 8}) {
                // Clip type 8 takes 230 as the background of a dark border: a dark uniform
                // image is all object then.
                if (clip == 8 && value < 179) continue;
                const std::vector<int> mask = cellsOf(NqvObjectMask::buildObjectMask(bitmap.get(), margin, 1, clip, 25));
                EXPECT_EQ(mask, std::vector<int>(12 * 9, 0)) << value << " clip " << clip;
            }
    }
}

TEST(ObjectMask, ThresholdIsStrict)
{
    // A black border (background level 2, the middle of the first five-bin window) and a
    // bright corner cell that fixes maxGrey at 255 (S = 1): a cell exactly the threshold away
    // from the background is background, one more is an object.
    const int value = 40;
    for (int delta : {-1, 0, 1}) {
        const int threshold = gammaGrey(value) - 2 - delta;
        std::vector<int> values(20 * 20, 0);
        values[size_t(10 * 20 + 10)] = value;
        values[size_t(19 * 20 + 19)] = 255; // maxGrey 255: S = 1
        const auto bitmap = greyBitmap(20, 20, values);
        const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap.get(), 0, 1, 0, threshold);
        EXPECT_EQ(cell(mask, 10, 10), delta > 0 ? 1 : 0) << delta;
    }
}

TEST(ObjectMask, MarginRingIsZeroAndInnerCellsAreBoxMeans)
{
    std::vector<int> values(16 * 12, 0);
    values[size_t(5 * 16 + 7)] = 255;
    const auto bitmap = greyBitmap(16, 12, values);
    // One bright cell among zeros: the 3 x 3 means around it are 255 / 9 = 28, 26 from the
    // background level 2.
    const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap.get(), 1, 1, 0, 25);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool ring = x == 0 || y == 0 || x == 15 || y == 11;
            const bool near = std::abs(x - 7) <= 1 && std::abs(y - 5) <= 1;
            EXPECT_EQ(cell(mask, x, y), !ring && near ? 1 : 0) << x << "," << y;
        }
    EXPECT_EQ(cell(NqvObjectMask::buildObjectMask(bitmap.get(), 1, 1, 0, 26), 7, 5), 0);
}

TEST(ObjectMask, ClipTypes)
{
    // Mid-grey bed 128 with a near-white (250) and a black patch; the limits are gamma greys.
    std::vector<int> values(30 * 20, 128);
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x) values[size_t(y * 30 + x)] = 250;
    for (int y = 6; y < 10; ++y)
        for (int x = 18; x < 22; ++x) values[size_t(y * 30 + x)] = 0;
    const auto bitmap = greyBitmap(30, 20, values);
    struct Case
    {
        int clip;
        bool bright, dark;
    };
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap.get(), 0, 1, c.clip, 25);
        EXPECT_EQ(cell(mask, 7, 7), c.bright ? 1 : 0) << c.clip;
        EXPECT_EQ(cell(mask, 19, 7), c.dark ? 1 : 0) << c.clip;
        EXPECT_EQ(cell(mask, 2, 2), 0) << c.clip;
    }

    // Clip type 8 on a dark bed takes 230 as the background: the dark bed itself stands out,
    // a patch near 230 does not.
    std::vector<int> dark(30 * 20, 20);
    for (int y = 6; y < 12; ++y)
        for (int x = 6; x < 12; ++x) dark[size_t(y * 30 + x)] = 200; // gamma grey about 228
    const auto darkBed = greyBitmap(30, 20, dark);
    const CqvGridT<int> eight = NqvObjectMask::buildObjectMask(darkBed.get(), 0, 1, 8, 25);
    EXPECT_EQ(cell(eight, 8, 8), 0);
    EXPECT_EQ(cell(eight, 20, 15), 1);
    const CqvGridT<int> zero = NqvObjectMask::buildObjectMask(darkBed.get(), 0, 1, 0, 25);
    EXPECT_EQ(cell(zero, 8, 8), 1);
    EXPECT_EQ(cell(zero, 20, 15), 0);
}

TEST(ObjectMask, FloatSamplesOutsideTheRangeAreClamped)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<F1>(20, 20, EqvColorMode_Gray);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) NqvTestBitmaps::pixel(*bitmap, x, y)[0] = 1.7f; // brighter than white
    NqvTestBitmaps::pixel(*bitmap, 10, 10)[0] = -3.0f;
    NqvTestBitmaps::pixel(*bitmap, 11, 10)[0] = std::nanf("");
    const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap.get(), 0, 1, 0, 25);
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_EQ(cell(mask, 10, 10), 1);
    EXPECT_EQ(cell(mask, 11, 10), 1);
    EXPECT_EQ(cell(mask, 3, 3), 0);
}

TEST(ObjectMask, StepSamplesEveryNthPixel)
{
    std::vector<int> values(21 * 21, 255);
    for (int y = 8; y < 14; ++y)
        for (int x = 8; x < 14; ++x) values[size_t(y * 21 + x)] = 0;
    const auto bitmap = greyBitmap(21, 21, values);
    const CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap.get(), 0, 2, 0, 25);
    ASSERT_EQ(mask.getWidth(), 10u);
    ASSERT_EQ(mask.getHeight(), 10u);
    EXPECT_EQ(cell(mask, 5, 5), 1);
    EXPECT_EQ(cell(mask, 1, 1), 0);
}
