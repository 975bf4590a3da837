#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <limits>
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <memory>
#include <vector>

using namespace NqvTestPixels;
using NqvTestBitmaps::pixel;

namespace {
using Bitmap8 = CqvBitmapT<G8>;
using Bitmap16 = CqvBitmapT<RGB16>;

// A pixel value that names its image position, so that a pixel from the wrong place shows.
template<class P>
P positionPixel(int x, int y)
{
    P p {};
    for (int c = 0; c < P::channels; ++c) p[c] = typename P::SampleType(1 + x + 100 * y + 10000 * c);
    return p;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> positionBitmap(int width, int height, EqvColorMode mode)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap({width, height}, mode, 0));
    for (int y = -qvBitmapBorder; y < height + qvBitmapBorder; ++y)
        for (int x = -qvBitmapBorder; x < width + qvBitmapBorder; ++x)
            bitmap->getLineRef(y)[x] = positionPixel<P>(x, y);
    return bitmap;
}

// The reflection the tests expect, written as the plain repeated rule.
int reflect(int v, int n)
{
    while (v < 0 || v >= n) v = v < 0 ? -1 - v : 2 * n - 1 - v;
    return v;
}

std::unique_ptr<Bitmap8> grayRow(const std::vector<int>& values)
{
    auto bitmap = std::make_unique<Bitmap8>();
    EXPECT_TRUE(bitmap->createBitmap({int(values.size()), 1}, EqvColorMode_Gray, 0));
    for (size_t x = 0; x < values.size(); ++x) bitmap->getLineRef(0)[qint64(x)][0] = (unsigned char)values[x];
    return bitmap;
}

std::vector<int> grayRowOf(const Bitmap8& bitmap, int y, int from, int to)
{
    std::vector<int> values;
    for (int x = from; x < to; ++x) values.push_back(pixel(bitmap, x, y)[0]);
    return values;
}
} // namespace

// ---- getBlock ----

TEST(BitmapBlock, BorderTakesRealNeighboursAndMirrorsAtTheEdges)
{
    auto source = grayRow({10, 20, 30, 40});
    std::unique_ptr<CqvBitmapBase> whole(source->getBlock({0, 0, 4, 1}, 2));
    ASSERT_TRUE(whole && whole->isLegal());
    const Bitmap8& block = *Bitmap8::castFrom(whole.get());
    EXPECT_EQ(block.getFilterRadius(), 2);
    EXPECT_EQ(grayRowOf(block, 0, -2, 6), (std::vector<int> {20, 10, 10, 20, 30, 40, 40, 30}));
    for (int y : {-2, -1, 1, 2}) EXPECT_EQ(grayRowOf(block, y, -2, 6), grayRowOf(block, 0, -2, 6)) << y;
    // Beyond the radius the block's border stays zero.
    EXPECT_EQ(pixel(block, -3, 0)[0], 0);
    EXPECT_EQ(grayRowOf(block, -3, -2, 6), std::vector<int>(8, 0));

    std::unique_ptr<CqvBitmapBase> inner(source->getBlock({1, 0, 3, 1}, 1));
    EXPECT_EQ(grayRowOf(*Bitmap8::castFrom(inner.get()), 0, -1, 3), (std::vector<int> {10, 20, 30, 40}));

    // Left of the image, radius 0: the columns -2 and -1 come from 1 and 0.
    std::unique_ptr<CqvBitmapBase> left(source->getBlock({-2, 0, 1, 1}, 0));
    EXPECT_EQ(grayRowOf(*Bitmap8::castFrom(left.get()), 0, 0, 3), (std::vector<int> {20, 10, 10}));
}

TEST(BitmapBlock, StripWorkerWritesOnlyItsOwnRows)
{
    // A block of 4 x 6 at (2, 1) of a 5 x 5 source, radius 1: the worker's strip -1 to 2 takes
    // mirrored rows above and real ones below, and leaves the other stored rows alone.
    auto source = positionBitmap<G8>(5, 5, EqvColorMode_Gray);
    Bitmap8 block;
    ASSERT_TRUE(block.createBitmap({4, 6}, EqvColorMode_Gray, 1));
    const CqvPointT<int> offset(2, -2);
    source->getThreadedBlockT(qMakePair(-1, 2), offset, block);
    for (int y = -1; y < 2; ++y)
        for (int x = -1; x < 5; ++x)
            EXPECT_EQ(pixel(block, x, y)[0], positionPixel<G8>(reflect(x + 2, 5), reflect(y - 2, 5))[0])
                << x << "," << y;
    for (int y : {-2, 2, 3, 6}) EXPECT_EQ(grayRowOf(block, y, -2, 6), std::vector<int>(8, 0)) << y;
}

TEST(BitmapBlock, LargeBlockAcrossEveryEdgeMatchesTheReflection)
{
    // Enough rows for several strips; the rectangle hangs over the right and bottom edge and
    // the source's stored border is painted, so reading it instead of mirroring shows.
    auto source = positionBitmap<RGB16>(40, 30, EqvColorMode_RGB);
    source->setResolution(qMakePair(200.0, 100.0));
    source->setOrigin(qMakePair(1.0, 2.0));
    const CqvRectT<int> rect(33, -4, 47, 36);
    const int radius = 5;
    std::unique_ptr<CqvBitmapBase> copy(source->getBlock(rect, radius));
    ASSERT_TRUE(copy && copy->isLegal());
    const Bitmap16& block = *Bitmap16::castFrom(copy.get());
    EXPECT_EQ(block.getSize(), CqvSizeT<int>(14, 40));
    EXPECT_EQ(block.getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(block.getResolutionX(), 200.0);
    EXPECT_DOUBLE_EQ(block.getOrigin().first, 1.0 + 33 / 200.0);
    EXPECT_DOUBLE_EQ(block.getOrigin().second, 2.0 - 4 / 100.0);
    int wrong = 0;
    for (int y = -radius; y < 40 + radius; ++y)
        for (int x = -radius; x < 14 + radius; ++x)
            if (pixel(block, x, y) != positionPixel<RGB16>(reflect(33 + x, 40), reflect(-4 + y, 30))) ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(pixel(block, -radius - 1, 0), RGB16 {});
    EXPECT_EQ(pixel(block, 0, 40 + radius), RGB16 {});
}

// A block's store may take its rows from the chunk cache, still holding a former bitmap's
// pixels: the block reads exactly as a new one, its mirrored pixels in place and every stored
// sample beyond its radius zero.
TEST(BitmapBlock, ABlockOnReusedMemoryReadsAsANewOne)
{
    // 1000 x 400 RGB16: 2.8 MB stored, so the store's chunks come from the cache.
    const int width = 1000, height = 400, radius = 5;
    auto source = positionBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int round = 0; round < 2; ++round) {
        {
            // A bitmap of the block's size, every stored sample set, given back to the cache.
            Bitmap16 former;
            ASSERT_TRUE(former.createBitmap({width, height}, EqvColorMode_RGB, 0));
            for (int y = -qvBitmapBorder; y < height + qvBitmapBorder; ++y)
                for (int x = -qvBitmapBorder; x < width + qvBitmapBorder; ++x) former.getLineRef(y)[x] = RGB16 {0xffff, 0xffff, 0xffff};
        }
        std::unique_ptr<CqvBitmapBase> copy(source->getBlock(CqvRectT<int>(0, 0, width, height), radius));
        ASSERT_TRUE(copy && copy->isLegal());
        const Bitmap16& block = *Bitmap16::castFrom(copy.get());
        int wrong = 0;
        for (int y = -qvBitmapBorder; y < height + qvBitmapBorder; ++y)
            for (int x = -qvBitmapBorder; x < width + qvBitmapBorder; ++x) {
                const bool copied = x >= -radius && x < width + radius && y >= -radius && y < height + radius;
                const RGB16 expected = copied ? positionPixel<RGB16>(reflect(x, width), reflect(y, height)) : RGB16 {};
                if (pixel(block, x, y) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
}

TEST(BitmapBlock, RectanglesAtTheLimits)
{
    auto source = positionBitmap<G8>(10, 6, EqvColorMode_Gray);
    struct Case
    {
        CqvRectT<int> rect;
        int radius;
        bool block;
        bool storage;
    };
    const Case cases[] = {
        {{0, 0, 0, 5}, 0, false, false}, // empty
        {{3, 3, 3, 3}, 0, false, false}, // empty
        {{-30, 0, -23, 5}, 0, false, false}, // ends where the stored area begins
        {{33, 0, 40, 5}, 0, false, false}, // begins where it ends (10 + 23)
        {{0, 29, 4, 31}, 0, false, false},
        {{0, -40, 4, -23}, 0, false, false},
        {{-30, 0, -22, 5}, 0, true, true}, // one column of overlap is enough
        {{32, 28, 40, 35}, 1, true, true},
        {{0, 0, 4, 4}, 24, true, false}, // refused radius: a block without storage
        {{0, 0, 4, 4}, -1, true, false},
        // Around frames far outside the image: wider or higher than int holds.
        {{std::numeric_limits<int>::min(), 0, 4, 4}, 0, false, false},
        {{0, std::numeric_limits<int>::min(), 4, std::numeric_limits<int>::max()}, 0, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CqvBitmapBase> block(source->getBlock(c.rect, c.radius));
        EXPECT_EQ(block != nullptr, c.block) << c.rect.left << "," << c.rect.top << " r" << c.radius;
        if (block) EXPECT_EQ(block->isLegal(), c.storage) << c.rect.left << "," << c.rect.top;
    }

    // Wholly in the left border: every pixel is mirrored from the image.
    std::unique_ptr<CqvBitmapBase> border(source->getBlock({-20, 0, -10, 2}, 0));
    const Bitmap8& mirrored = *Bitmap8::castFrom(border.get());
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(pixel(mirrored, x, 1), positionPixel<G8>(reflect(x - 20, 10), 1)) << x;

    Bitmap8 noStorage;
    EXPECT_EQ(noStorage.getBlock({0, 0, 1, 1}, 0), nullptr);
}

template<class P>
class BitmapBlockTypes : public ::testing::Test
{ };
using BlockTypes = ::testing::Types<G8, Bi, RGB16, I32, F2, F4x65535, C3>;
TYPED_TEST_SUITE(BitmapBlockTypes, BlockTypes);

TYPED_TEST(BitmapBlockTypes, EveryFamilyCopiesAndMirrorsWholePixels)
{
    using P = TypeParam;
    CqvBitmapT<P> source;
    ASSERT_TRUE(source.createBitmap({3, 3}, EqvColorMode_Gray, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) source.getLineRef(y)[x] = positionPixel<P>(x, y);
    std::unique_ptr<CqvBitmapBase> copy(source.getBlock({-2, 0, 1, 3}, 1));
    ASSERT_TRUE(copy && copy->isLegal());
    ASSERT_EQ(copy->getPixelTypeId(), P::pixelTypeId);
    const CqvBitmapT<P>* block = CqvBitmapT<P>::castFrom(copy.get());
    ASSERT_TRUE(block);
    for (int y = -1; y < 4; ++y)
        for (int x = -1; x < 4; ++x)
            EXPECT_EQ(pixel(*block, x, y), positionPixel<P>(reflect(x - 2, 3), reflect(y, 3)))
                << x << "," << y;
}

// ---- changeFilterRadius ----

TEST(BitmapBorder, FourByThreeMirrorsRowsColumnsAndCorners)
{
    auto bitmap = positionBitmap<RGB16>(4, 3, EqvColorMode_RGB);
    ASSERT_TRUE(bitmap->changeFilterRadius(2));
    EXPECT_EQ(bitmap->getFilterRadius(), 2);
    const Bitmap16& b = *bitmap;
    // (border position, image position it must equal) for rows and columns.
    const int rowPairs[][2] = {{-1, 0}, {-2, 1}, {3, 2}, {4, 1}};
    const int columnPairs[][2] = {{-1, 0}, {-2, 1}, {4, 3}, {5, 2}};
    for (const auto& r : rowPairs)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(b, x, r[0]), positionPixel<RGB16>(x, r[1])) << x << "," << r[0];
    for (int y = -2; y < 5; ++y)
        for (const auto& c : columnPairs)
            EXPECT_EQ(pixel(b, c[0], y), positionPixel<RGB16>(c[1], reflect(y, 3))) << c[0] << "," << y;
    // The border beyond the radius is left alone.
    EXPECT_EQ(pixel(b, -3, 0), positionPixel<RGB16>(-3, 0));
    EXPECT_EQ(pixel(b, 0, -3), positionPixel<RGB16>(0, -3));
    EXPECT_EQ(pixel(b, 6, 5), positionPixel<RGB16>(6, 5));
}

TEST(BitmapBorder, ImagesSmallerThanTheRadiusMirrorWithinThemselves)
{
    // One row, radius 2: every border row is that row; the rows beyond keep their pixels.
    auto row = grayRow({1, 2, 3});
    row->getLineRef(3)[0][0] = 99;
    ASSERT_TRUE(row->changeFilterRadius(2));
    for (int y : {-2, -1, 1, 2})
        EXPECT_EQ(grayRowOf(*row, y, -2, 5), (std::vector<int> {2, 1, 1, 2, 3, 3, 2})) << y;
    EXPECT_EQ(pixel(*row, 0, 3)[0], 99);

    // 1 x 1 with the full radius: the whole stored area shows the one pixel.
    auto one = grayRow({7});
    ASSERT_TRUE(one->changeFilterRadius(23));
    int other = 0;
    for (int y = -23; y <= 23; ++y)
        for (int x = -23; x <= 23; ++x) other += pixel(*one, x, y)[0] != 7;
    EXPECT_EQ(other, 0);
}

TEST(BitmapBorder, RefusedAndZeroRadius)
{
    auto bitmap = positionBitmap<G8>(4, 3, EqvColorMode_Gray);
    bitmap->setFilterRadius(5);
    for (int radius : {24, -1, 1000}) {
        EXPECT_FALSE(bitmap->changeFilterRadius(radius)) << radius;
        EXPECT_EQ(bitmap->getFilterRadius(), 5);
    }
    EXPECT_TRUE(bitmap->changeFilterRadius(0));
    EXPECT_EQ(bitmap->getFilterRadius(), 0);
    EXPECT_EQ(pixel(*bitmap, -1, -1), positionPixel<G8>(-1, -1));

    Bitmap8 noStorage;
    EXPECT_TRUE(noStorage.changeFilterRadius(0));
    EXPECT_FALSE(noStorage.changeFilterRadius(2));
    EXPECT_EQ(noStorage.getFilterRadius(), 0);
}

TEST(BitmapBorder, BandsMirrorOnlyWhereTheyMeetTheRootsEdge)
{
    auto root = positionBitmap<G8>(5, 30, EqvColorMode_Gray);
    std::unique_ptr<CqvBitmapBase> innerBand(root->getLinkedBlock({0, 10, 5, 20}));
    ASSERT_TRUE(innerBand);
    ASSERT_TRUE(innerBand->changeFilterRadius(2));
    EXPECT_EQ(innerBand->getFilterRadius(), 2);
    EXPECT_EQ(root->getFilterRadius(), 0);
    // The root's image rows around the band keep their pixels; their side borders are mirrored.
    for (int y : {8, 9, 20, 21}) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(pixel(*root, x, y), positionPixel<G8>(x, y)) << x << "," << y;
        EXPECT_EQ(pixel(*root, -1, y), positionPixel<G8>(0, y)) << y;
        EXPECT_EQ(pixel(*root, 6, y), positionPixel<G8>(3, y)) << y;
    }
    EXPECT_EQ(pixel(*root, -1, 7), positionPixel<G8>(-1, 7));

    // A band down to the root's last row mirrors below itself, not above.
    std::unique_ptr<CqvBitmapBase> bottomBand(root->getLinkedBlock({0, 25, 5, 30}));
    ASSERT_TRUE(bottomBand->changeFilterRadius(2));
    EXPECT_EQ(pixel(*root, 2, 30), positionPixel<G8>(2, 29));
    EXPECT_EQ(pixel(*root, 2, 31), positionPixel<G8>(2, 28));
    EXPECT_EQ(pixel(*root, 2, 24), positionPixel<G8>(2, 24));

    // A band of a band at the root's top: offsets add up to 0, so the top is an edge.
    std::unique_ptr<CqvBitmapBase> topBand(root->getLinkedBlock({0, 0, 5, 12}));
    std::unique_ptr<CqvBitmapBase> topOfTop(Bitmap8::castFrom(topBand.get())->getLinkedBlock({0, 0, 5, 4}));
    ASSERT_TRUE(topOfTop->changeFilterRadius(1));
    EXPECT_EQ(pixel(*root, 3, -1), positionPixel<G8>(3, 0));
    EXPECT_EQ(pixel(*root, 3, 4), positionPixel<G8>(3, 4));
}

// ---- linked bands ----

TEST(BitmapBand, SharesRowsAndTranslatesPlace)
{
    auto root = positionBitmap<G8>(6, 40, EqvColorMode_Gray);
    root->setResolution(qMakePair(100.0, 50.0));
    root->setOrigin(qMakePair(0.5, 1.0));
    std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 10, 6, 30}));
    ASSERT_TRUE(band);
    Bitmap8& view = *Bitmap8::castFrom(band.get());
    EXPECT_EQ(view.getSize(), CqvSizeT<int>(6, 20));
    EXPECT_DOUBLE_EQ(view.getOrigin().first, 0.5);
    EXPECT_DOUBLE_EQ(view.getOrigin().second, 1.0 + 10 / 50.0);
    // Its border rows are the root's neighbouring image rows.
    EXPECT_EQ(pixel(view, 2, -1), positionPixel<G8>(2, 9));
    EXPECT_EQ(pixel(view, 2, 20), positionPixel<G8>(2, 30));
    view.getLineRef(0)[3][0] = 222;
    EXPECT_EQ(pixel(*root, 3, 10)[0], 222);
}

// A band's rows are its root's rows at the band's offset, as far as the root stores rows.
TEST(BitmapBand, RowsReachTheRootsStoredRowsOnly)
{
    auto root = positionBitmap<RGB16>(4, 30, EqvColorMode_RGB);
    std::unique_ptr<CqvBitmapBase> inner(root->getLinkedBlock({0, 10, 4, 20}));
    std::unique_ptr<CqvBitmapBase> top(root->getLinkedBlock({0, 0, 4, 10}));
    ASSERT_TRUE(inner && top);
    const Bitmap16& a = *Bitmap16::castFrom(inner.get());
    const Bitmap16& b = *Bitmap16::castFrom(top.get());
    // Row y of the band is root row 10 + y, border columns included; the pointer of a row
    // starts at column 0, 23 pixels into the row's handle.
    EXPECT_EQ(pixel(a, -23, -23), positionPixel<RGB16>(-23, -13));
    EXPECT_EQ(pixel(a, 3, 10), positionPixel<RGB16>(3, 20));
    EXPECT_EQ(pixel(a, 26, 12), positionPixel<RGB16>(26, 22));
    EXPECT_EQ(a.getLineRef(5).get(), a.getLine(5).get() + 23);
    // Root row 30 + 22 is the last stored one: band row 42, not band row 43.
    EXPECT_FALSE(a.getLine(42).isNull());
    EXPECT_TRUE(a.getLine(43).isNull());
    EXPECT_FALSE(b.getLine(-23).isNull());
    EXPECT_TRUE(b.getLine(-24).isNull());

    // A pixel of a row that is not there: the null pointer, logged with its place.
    const int logLength = processLogText().size();
    EXPECT_TRUE(a.getPixelRef(5, 43).isNull());
    EXPECT_TRUE(processLogText().mid(logLength).contains("Pixel at [5][43] cannot be found!"));
    EXPECT_FALSE(a.getPixelRef(-23, 0).isNull());
    EXPECT_FALSE(processLogText().mid(logLength).contains("Pixel at [-23][0]"));
}

TEST(BitmapBand, LegalRectBottomInBandRows)
{
    auto root = positionBitmap<G8>(6, 40, EqvColorMode_Gray);
    // (root's legal-rect bottom, the band's for rows 10 to 29)
    const int cases[][2] = {{25, 15}, {8, 0}, {10, 0}, {11, 1}, {100, 20}, {-1, -1}};
    for (const auto& c : cases) {
        root->setLegalRectBottom(c[0]);
        std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 10, 6, 30}));
        ASSERT_TRUE(band);
        EXPECT_EQ(band->getLegalRectBottom(), c[1]) << c[0];
        // A band of the band translates again, from the band's own rows.
        std::unique_ptr<CqvBitmapBase> inner(Bitmap8::castFrom(band.get())->getLinkedBlock({0, 5, 6, 15}));
        EXPECT_EQ(inner->getLegalRectBottom(), c[1] < 0 ? -1 : std::max(0, std::min(c[1] - 5, 10))) << c[0];
        EXPECT_EQ(inner->getTotalLinkOffset(), 15);
    }
}

TEST(BitmapBand, UnreachableBorderRowsGiveNullAndALogLine)
{
    auto root = positionBitmap<G8>(6, 40, EqvColorMode_Gray);
    std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 10, 6, 30}));
    Bitmap8& view = *Bitmap8::castFrom(band.get());
    // A view that has lost its link still holds the storage but can reach no row.
    view.setLinkedBitmap(nullptr);
    const int logLength = processLogText().size();
    EXPECT_EQ(view.getLinkedBlock({0, 0, 6, 5}), nullptr);
    EXPECT_TRUE(processLogText().mid(logLength).contains("CqvBitmapT::getLinkedBlock : Error: Border rows"));
}

// ---- shared storage ----

TEST(BitmapShares, ViewsShareWithTheirRootAndEachOther)
{
    auto root = positionBitmap<G8>(6, 40, EqvColorMode_Gray);
    std::unique_ptr<CqvBitmapBase> a(root->getLinkedBlock({0, 0, 6, 10}));
    std::unique_ptr<CqvBitmapBase> b(root->getLinkedBlock({0, 20, 6, 30}));
    std::unique_ptr<CqvBitmapBase> ab(Bitmap8::castFrom(a.get())->getLinkedBlock({0, 2, 6, 4}));
    std::unique_ptr<CqvBitmapBase> copy(root->getBlock({0, 0, 6, 40}, 0));
    auto equalContent = positionBitmap<G8>(6, 40, EqvColorMode_Gray);
    auto otherType = positionBitmap<RGB16>(6, 40, EqvColorMode_RGB);
    Bitmap8 empty1, empty2;

    EXPECT_TRUE(root->sharesDataWith(a.get()));
    EXPECT_TRUE(a->sharesDataWith(root.get()));
    EXPECT_TRUE(a->sharesDataWith(b.get()));
    EXPECT_TRUE(ab->sharesDataWith(b.get()));
    EXPECT_TRUE(root->sharesDataWith(root.get()));
    EXPECT_FALSE(root->sharesDataWith(copy.get()));
    EXPECT_FALSE(root->sharesDataWith(equalContent.get()));
    EXPECT_FALSE(root->sharesDataWith(otherType.get()));
    EXPECT_FALSE(root->sharesDataWith(nullptr));
    EXPECT_FALSE(empty1.sharesDataWith(&empty2));
    EXPECT_FALSE(empty1.sharesDataWith(&empty1));

    // Two pixel types of the shared id 10 never share, even when asked about each other.
    CqvBitmapT<I32> labels;
    CqvBitmapT<F2> floats;
    ASSERT_TRUE(labels.createBitmap({2, 2}, EqvColorMode_Gray, 0));
    ASSERT_TRUE(floats.createBitmap({2, 2}, EqvColorMode_Gray, 0));
    EXPECT_EQ(labels.getPixelTypeId(), floats.getPixelTypeId());
    EXPECT_FALSE(labels.sharesDataWith(&floats));
    EXPECT_FALSE(floats.sharesDataWith(&labels));
}
