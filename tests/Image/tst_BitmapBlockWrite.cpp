#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace NqvTestPixels;
using NqvTestBitmaps::pixel;

namespace {

// A sample value that names the position and channel; 16-bit, so that no two pixels of the
// bitmaps used here look alike.
template<class P>
P tagged(int x, int y, int tag)
{
    P p {};
    for (int c = 0; c < P::channels; ++c)
        p[c] = typename P::SampleType((tag * 7 + x + 131 * y + 17 * c) & 0x7FFF);
    return p;
}

// Every stored pixel tagged with its position, so that untouched and written pixels differ.
template<class P>
std::unique_ptr<CqvBitmapT<P>> taggedBitmap(int width, int height, EqvColorMode mode, int tag)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap({width, height}, mode, 0));
    for (int y = -qvBitmapBorder; y < height + qvBitmapBorder; ++y)
        for (int x = -qvBitmapBorder; x < width + qvBitmapBorder; ++x)
            bitmap->getLineRef(y)[x] = tagged<P>(x, y, tag);
    return bitmap;
}

// How many stored pixels of `bitmap` differ from what `expected(x, y)` says.
template<class P, class Expected>
int countWrong(const CqvBitmapT<P>& bitmap, const Expected& expected)
{
    int wrong = 0;
    for (int y = -qvBitmapBorder; y < bitmap.getHeight() + qvBitmapBorder; ++y)
        for (int x = -qvBitmapBorder; x < bitmap.getWidth() + qvBitmapBorder; ++x)
            wrong += pixel(bitmap, x, y) != expected(x, y);
    return wrong;
}

int occurrences(const QString& text, const char* line)
{
    return text.count(QLatin1String(line));
}
} // namespace

// ---- setBlock, same pixel type ----

TEST(BitmapSetBlock, SizeHintsAndTheRightEdge)
{
    auto source = taggedBitmap<RGB16>(100, 50, EqvColorMode_RGB, 1);
    auto target = taggedBitmap<RGB16>(120, 40, EqvColorMode_RGB, 2);
    const int logLength = processLogText().size();
    ASSERT_TRUE(target->setBlock({90, 0}, source.get()));
    const QString log = processLogText().mid(logLength);
    EXPECT_TRUE(log.contains("CqvBitmapT::setBlock: hint for y 40 < 50"));
    EXPECT_FALSE(log.contains("hint for x"));
    // Rows 0 to 39 of the source, columns 0 to 29 at 90 to 119; nothing else changes.
    EXPECT_EQ(countWrong(*target,
                  [](int x, int y) {
                      const bool written = x >= 90 && x < 120 && y >= 0 && y < 40;
                      return written ? tagged<RGB16>(x - 90, y, 1) : tagged<RGB16>(x, y, 2);
                  }),
        0);
}

TEST(BitmapSetBlock, NegativePositionsAndRowsOutsideTheStorage)
{
    auto source = taggedBitmap<G16>(100, 30, EqvColorMode_Gray, 1);
    auto target = taggedBitmap<G16>(100, 30, EqvColorMode_Gray, 2);
    ASSERT_TRUE(target->setBlock({-5, 0}, source.get()));
    EXPECT_EQ(countWrong(*target,
                  [](int x, int y) {
                      const bool written = x >= 0 && x < 95 && y >= 0 && y < 30;
                      return written ? tagged<G16>(x + 5, y, 1) : tagged<G16>(x, y, 2);
                  }),
        0);

    // y = -30: source rows 0 to 6 fall above the storage (one line each), 7 to 29 land in the
    // top border rows.
    auto above = taggedBitmap<G16>(100, 30, EqvColorMode_Gray, 3);
    int logLength = processLogText().size();
    ASSERT_TRUE(above->setBlock({0, -30}, source.get()));
    EXPECT_EQ(
        occurrences(processLogText().mid(logLength), "CqvBitmapT::setBlock() Target-data not available"), 7);
    EXPECT_EQ(countWrong(*above,
                  [](int x, int y) {
                      const bool written = x >= 0 && x < 100 && y >= -23 && y < 0;
                      return written ? tagged<G16>(x, y + 30, 1) : tagged<G16>(x, y, 3);
                  }),
        0);

    // y = 30: the last seven rows fall below the storage.
    auto below = taggedBitmap<G16>(100, 30, EqvColorMode_Gray, 4);
    logLength = processLogText().size();
    ASSERT_TRUE(below->setBlock({0, 30}, source.get()));
    EXPECT_EQ(
        occurrences(processLogText().mid(logLength), "CqvBitmapT::setBlock() Target-data not available"), 7);
    EXPECT_EQ(pixel(*below, 4, 52), tagged<G16>(4, 22, 1));

    // Nothing inside horizontally: false, without a message.
    logLength = processLogText().size();
    EXPECT_FALSE(target->setBlock({100, 0}, source.get()));
    EXPECT_FALSE(target->setBlock({-100, 0}, source.get()));
    EXPECT_TRUE(processLogText().mid(logLength).isEmpty());
}

TEST(BitmapSetBlock, WideSourceAtNegativeXFillsUpToTheRightEdgeOnBothRoads)
{
    // Same pixel type and a conversion clip alike: source column c lands at x + c.
    auto source16 = taggedBitmap<G16>(100, 4, EqvColorMode_Gray, 1);
    auto same = taggedBitmap<G16>(50, 4, EqvColorMode_Gray, 2);
    ASSERT_TRUE(same->setBlock({-10, 0}, source16.get()));
    auto source8 = std::make_unique<CqvBitmapT<G8>>();
    ASSERT_TRUE(source8->createBitmap({100, 4}, EqvColorMode_Gray, 0));
    for (int x = 0; x < 100; ++x) source8->getLineRef(1)[x][0] = (unsigned char)x;
    auto converted = taggedBitmap<G16>(50, 4, EqvColorMode_Gray, 2);
    ASSERT_TRUE(converted->setBlock({-10, 0}, source8.get()));
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(pixel(*same, x, 1), tagged<G16>(x + 10, 1, 1)) << x;
        EXPECT_EQ(pixel(*converted, x, 1)[0], (x + 10) * 257) << x;
    }
    EXPECT_EQ(pixel(*same, 50, 1), tagged<G16>(50, 1, 2));
    EXPECT_EQ(pixel(*converted, 50, 1), tagged<G16>(50, 1, 2));
}

TEST(BitmapSetBlock, ColourModesOfTheSamePixelType)
{
    auto grey = taggedBitmap<RGBA16>(3, 2, EqvColorMode_Gray, 1);
    struct Case
    {
        EqvColorMode target;
        bool accepted;
        bool fourthCleared;
    };
    const Case cases[] = {{EqvColorMode_RGB, true, false}, {EqvColorMode_CMY, true, false},
        {EqvColorMode_CMYK, true, true}, {EqvColorMode_RGBIR, true, true}, {EqvColorMode_Lab, false, false}};
    for (const Case& c : cases) {
        auto target = taggedBitmap<RGBA16>(3, 2, c.target, 2);
        const int logLength = processLogText().size();
        EXPECT_EQ(target->setBlock({0, 0}, grey.get()), c.accepted) << c.target;
        const RGBA16 g = tagged<RGBA16>(2, 1, 1), before = tagged<RGBA16>(2, 1, 2);
        const RGBA16 expected = c.accepted
            ? RGBA16 {{g[0], g[0], g[0], c.fourthCleared ? (unsigned short)0 : before[3]}}
            : before;
        EXPECT_EQ(pixel(*target, 2, 1), expected) << c.target;
        EXPECT_EQ(processLogText().mid(logLength).contains(
                      "CqvBitmapT::setBlock : Error: Incompatible color modes!"),
            !c.accepted);
    }

    auto none = taggedBitmap<RGBA16>(3, 2, EqvColorMode_None, 3);
    auto rgb = taggedBitmap<RGBA16>(3, 2, EqvColorMode_RGB, 4);
    int logLength = processLogText().size();
    EXPECT_FALSE(rgb->setBlock({0, 0}, none.get()));
    EXPECT_TRUE(
        processLogText().mid(logLength).contains("CqvBitmapT::setBlock : Error: Input color mode unknown!"));
    logLength = processLogText().size();
    EXPECT_FALSE(none->setBlock({0, 0}, rgb.get()));
    EXPECT_TRUE(
        processLogText().mid(logLength).contains("CqvBitmapT::setBlock : Error: Output color mode unknown!"));

    CqvBitmapT<RGBA16> noStorage;
    EXPECT_FALSE(noStorage.setBlock({0, 0}, rgb.get()));
    EXPECT_FALSE(rgb->setBlock({0, 0}, &noStorage));
    EXPECT_FALSE(rgb->setBlock({0, 0}, nullptr));
}

TEST(BitmapSetBlock, OtherPixelTypesConvertOrReport)
{
    // Grey 8-bit into a 16-bit RGB bitmap: the grey spread, scaled.
    auto grey8 = std::make_unique<CqvBitmapT<G8>>();
    ASSERT_TRUE(grey8->createBitmap({2, 2}, EqvColorMode_Gray, 0));
    grey8->getLineRef(1)[1][0] = 200;
    auto rgb = taggedBitmap<RGB16>(4, 4, EqvColorMode_RGB, 1);
    ASSERT_TRUE(rgb->setBlock({1, 1}, grey8.get()));
    EXPECT_EQ(pixel(*rgb, 2, 2), (RGB16 {{200 * 257, 200 * 257, 200 * 257}}));
    EXPECT_EQ(pixel(*rgb, 3, 3), tagged<RGB16>(3, 3, 1));

    // Refused modes across pixel types: nothing copied, and that is reported.
    auto colour8 = taggedBitmap<RGBA8>(2, 2, EqvColorMode_RGB, 2);
    auto grey16 = taggedBitmap<G16>(2, 2, EqvColorMode_Gray, 3);
    EXPECT_FALSE(grey16->setBlock({0, 0}, colour8.get()));
    EXPECT_EQ(countWrong(*grey16, [](int x, int y) { return tagged<G16>(x, y, 3); }), 0);
}

TEST(BitmapSetBlock, TypesSharingTheOtherIdNeverCopyBytes)
{
    auto labels = taggedBitmap<I32>(4, 4, EqvColorMode_Gray, 1);
    auto floats = taggedBitmap<F2>(4, 4, EqvColorMode_Gray, 2);
    ASSERT_EQ(labels->getPixelTypeId(), floats->getPixelTypeId());
    const int logLength = processLogText().size();
    EXPECT_FALSE(floats->setBlock({0, 0}, labels.get()));
    EXPECT_FALSE(labels->setBlock({0, 0}, floats.get()));
    EXPECT_FALSE(floats->setBlockInPolygon({0, 0}, labels.get(), CqvPolygonD()));
    EXPECT_TRUE(processLogText().mid(logLength).contains("share a pixel-type id but not the pixel type"));
    EXPECT_EQ(countWrong(*floats, [](int x, int y) { return tagged<F2>(x, y, 2); }), 0);
    EXPECT_EQ(countWrong(*labels, [](int x, int y) { return tagged<I32>(x, y, 1); }), 0);

    // The same type of that id copies like any other.
    auto moreLabels = taggedBitmap<I32>(4, 4, EqvColorMode_Gray, 3);
    ASSERT_TRUE(moreLabels->setBlock({1, 0}, labels.get()));
    EXPECT_EQ(pixel(*moreLabels, 3, 2), tagged<I32>(2, 2, 1));
}

TEST(BitmapSetBlock, ASourceSharingTheRowsIsReadBeforeItIsOverwritten)
{
    auto root = taggedBitmap<G16>(10, 60, EqvColorMode_Gray, 1);
    std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 0, 10, 30}));
    ASSERT_TRUE(root->setBlock({0, 5}, band.get()));
    for (int y = 5; y < 35; ++y) EXPECT_EQ(pixel(*root, 3, y), tagged<G16>(3, y - 5, 1)) << y;
    ASSERT_TRUE(root->setBlockInPolygon({2, 0}, root.get(), CqvPolygonD()));
    EXPECT_EQ(pixel(*root, 9, 40), tagged<G16>(7, 40, 1));
}

// ---- setBlockInPolygon ----

TEST(BitmapPolygonBlock, RowSpansOfTheOutlines)
{
    auto source = taggedBitmap<RGBA8>(30, 30, EqvColorMode_RGB, 1);
    const auto copied = [&](const CqvPolygonD& polygon, CqvPointT<int> position, int x, int y) {
        auto target = taggedBitmap<RGBA8>(30, 30, EqvColorMode_RGB, 2);
        EXPECT_TRUE(target->setBlockInPolygon(position, source.get(), polygon));
        return pixel(*target, x, y) == tagged<RGBA8>(x - position.x, y - position.y, 1);
    };
    const CqvPolygonD square({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    // The rectilinear square: rows 10 to 20, columns 10 to 19.
    EXPECT_TRUE(copied(square, {0, 0}, 10, 10));
    EXPECT_TRUE(copied(square, {0, 0}, 19, 20));
    EXPECT_FALSE(copied(square, {0, 0}, 20, 15));
    EXPECT_FALSE(copied(square, {0, 0}, 15, 21));
    EXPECT_FALSE(copied(square, {0, 0}, 9, 15));
    // One corner off the grid: crossings on the centre lines, rows 10 to 19.
    const CqvPolygonD skewed({{10, 10}, {20.6, 10}, {20, 20}, {10, 20}});
    EXPECT_TRUE(copied(skewed, {0, 0}, 12, 19));
    EXPECT_FALSE(copied(skewed, {0, 0}, 12, 20));
    // A triangle: row i takes columns 0 to 7 - i, its left column included.
    const CqvPolygonD triangle({{0, 0}, {8, 0}, {0, 8}});
    EXPECT_TRUE(copied(triangle, {0, 0}, 0, 3));
    EXPECT_TRUE(copied(triangle, {0, 0}, 4, 3));
    EXPECT_FALSE(copied(triangle, {0, 0}, 5, 3));
    EXPECT_FALSE(copied(triangle, {0, 0}, 0, 8));
    // An L whose edges are all horizontal or vertical takes its whole enclosing rectangle.
    const CqvPolygonD ell({{2, 2}, {6, 2}, {6, 4}, {4, 4}, {4, 8}, {2, 8}});
    EXPECT_TRUE(copied(ell, {0, 0}, 5, 7));
    // At x = -10 the span of source columns 4 to 29 is cut to 10 to 29, landing on 0 to 19.
    const CqvPolygonD wide({{4, 0}, {30, 0}, {30, 5}, {4, 5}});
    EXPECT_TRUE(copied(wide, {-10, 0}, 0, 2));
    EXPECT_TRUE(copied(wide, {-10, 0}, 19, 2));
    EXPECT_FALSE(copied(wide, {-10, 0}, 20, 2));
}

TEST(BitmapPolygonBlock, StripWorkerCopiesItsRangeOfRowsInsideTheOutline)
{
    // Rows 3 and 4 of a triangle through the base class, source columns 2 to 9 visible and
    // landing from destination column 5: every other pixel stays as it was.
    auto source = taggedBitmap<G16>(12, 10, EqvColorMode_Gray, 1);
    auto target = taggedBitmap<G16>(12, 10, EqvColorMode_Gray, 2);
    const CqvPolygonD triangle({{0, 0}, {10, 0}, {0, 10}});
    CqvBitmapBase* const base = target.get();
    EXPECT_TRUE(base->setThreadedBlockInPolygon(qMakePair(3, 5), {5, 1}, 8, 2, triangle, source.get()));
    const auto expected = [](int x, int y) {
        const int i = y - 1, c = x - 5 + 2;
        // Row i spans columns 0 to 9 - i on its centre line i + 0.5.
        const bool copied = (i == 3 || i == 4) && c >= 2 && c < 10 && c < 10 - i;
        return copied ? tagged<G16>(c, i, 1) : tagged<G16>(x, y, 2);
    };
    EXPECT_EQ(countWrong(*target, expected), 0);
    // A source of another pixel type is not copied byte for byte.
    auto other = taggedBitmap<G8>(12, 10, EqvColorMode_Gray, 1);
    EXPECT_FALSE(base->setThreadedBlockInPolygon(qMakePair(0, 10), {0, 0}, 12, 0, triangle, other.get()));
}

TEST(BitmapPolygonBlock, TheThreePointTypesSelectTheSamePixels)
{
    auto source = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 1);
    const int corners[][2] = {{3, 1}, {30, 6}, {37, 25}, {12, 38}, {1, 20}};
    CqvPolygonD doubles;
    CqvPolygonT<CqvPointT<float>> floats;
    CqvPolygonT<CqvPointT<int>> ints;
    for (const auto& c : corners) {
        doubles.append(CqvPointD(c[0], c[1]));
        floats.append(CqvPointT<float>(float(c[0]), float(c[1])));
        ints.append(CqvPointT<int>(c[0], c[1]));
    }
    auto a = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 2);
    auto b = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 2);
    auto c = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 2);
    ASSERT_TRUE(a->setBlockInPolygon({-3, 2}, source.get(), doubles));
    ASSERT_TRUE(b->setBlockInPolygon({-3, 2}, source.get(), floats));
    ASSERT_TRUE(c->setBlockInPolygon({-3, 2}, source.get(), ints));
    EXPECT_EQ(countWrong(*b, [&](int x, int y) { return pixel(*a, x, y); }), 0);
    EXPECT_EQ(countWrong(*c, [&](int x, int y) { return pixel(*a, x, y); }), 0);
    // The typed body of the float and int overloads, called directly, selects the same pixels.
    auto d = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 2);
    auto e = taggedBitmap<G16>(40, 40, EqvColorMode_Gray, 2);
    ASSERT_TRUE(d->setBlockInPolygonT({-3, 2}, source.get(), floats));
    ASSERT_TRUE(e->setBlockInPolygonT({-3, 2}, source.get(), ints));
    EXPECT_EQ(countWrong(*d, [&](int x, int y) { return pixel(*a, x, y); }), 0);
    EXPECT_EQ(countWrong(*e, [&](int x, int y) { return pixel(*a, x, y); }), 0);
    // And the outline did limit the copy: some pixels written, some not.
    const int written = countWrong(*a, [](int x, int y) { return tagged<G16>(x, y, 2); });
    EXPECT_GT(written, 200);
    EXPECT_LT(written, 40 * 40);
    EXPECT_EQ(pixel(*a, 10, 12), tagged<G16>(13, 10, 1));
    EXPECT_EQ(pixel(*a, 0, 2), tagged<G16>(0, 2, 2));
}

TEST(BitmapPolygonBlock, ConversionsReportTheirResult)
{
    // A grey source of another type is limited to the outline and reports the conversion's result.
    auto grey = std::make_unique<CqvBitmapT<G16>>();
    ASSERT_TRUE(grey->createBitmap({10, 10}, EqvColorMode_Gray, 0));
    grey->fill(G16 {{0xFFFF}});
    auto rgb = taggedBitmap<RGBA8>(10, 10, EqvColorMode_RGB, 1);
    const CqvPolygonD triangle({{0, 0}, {8, 0}, {0, 8}});
    EXPECT_TRUE(rgb->setBlockInPolygon({0, 0}, grey.get(), triangle));
    EXPECT_EQ(pixel(*rgb, 4, 3)[0], 255);
    EXPECT_EQ(pixel(*rgb, 5, 3), tagged<RGBA8>(5, 3, 1));
    // The same into a floating-point type of a larger maximum, through integer corners: the
    // conversion's success is reported as such.
    auto floats4 = taggedBitmap<F4x255>(10, 10, EqvColorMode_RGB, 6);
    CqvPolygonT<CqvPointT<int>> intTriangle;
    for (const CqvPointD& p : triangle.points()) intTriangle.append(CqvPointT<int>(int(p.x), int(p.y)));
    EXPECT_TRUE(floats4->setBlockInPolygon({0, 0}, grey.get(), intTriangle));
    EXPECT_EQ(pixel(*floats4, 4, 3)[0], 255.0f);
    EXPECT_EQ(pixel(*floats4, 4, 3)[3], tagged<F4x255>(4, 3, 6)[3]);
    EXPECT_EQ(pixel(*floats4, 5, 3), tagged<F4x255>(5, 3, 6));

    // Refused modes: false, nothing written.
    auto lab = taggedBitmap<RGB16>(10, 10, EqvColorMode_Lab, 2);
    auto target = taggedBitmap<RGBA8>(10, 10, EqvColorMode_RGB, 3);
    EXPECT_FALSE(target->setBlockInPolygon({0, 0}, lab.get(), CqvPolygonD()));
    EXPECT_EQ(countWrong(*target, [](int x, int y) { return tagged<RGBA8>(x, y, 3); }), 0);

    // A source whose type has no id of its own is not converted.
    auto floats = taggedBitmap<F2>(10, 10, EqvColorMode_Gray, 4);
    auto grey8 = taggedBitmap<G8>(10, 10, EqvColorMode_Gray, 5);
    EXPECT_FALSE(grey8->setBlockInPolygon({0, 0}, floats.get(), CqvPolygonD()));
    EXPECT_EQ(countWrong(*grey8, [](int x, int y) { return tagged<G8>(x, y, 5); }), 0);
}

TEST(BitmapPolygonBlock, EmptyOutlineCopiesTheWholeUncutSource)
{
    // No size cut: a taller source writes into the bottom border rows.
    auto source = taggedBitmap<G8>(6, 12, EqvColorMode_Gray, 1);
    auto target = taggedBitmap<G8>(6, 8, EqvColorMode_Gray, 2);
    const int logLength = processLogText().size();
    ASSERT_TRUE(target->setBlockInPolygon({0, 0}, source.get(), CqvPolygonD()));
    EXPECT_FALSE(processLogText().mid(logLength).contains("hint for"));
    EXPECT_EQ(pixel(*target, 5, 11), tagged<G8>(5, 11, 1));
    EXPECT_EQ(pixel(*target, 5, 12), tagged<G8>(5, 12, 2));
}

TEST(BitmapPolygonBlock, TheSquareSelectsTheSameRowsInEveryProcessStoreAndPointType)
{
    // Each run in processes of their own, so that nothing a process happens to hold (an
    // address, a leftover value) can decide which side of the outline a pixel lands on.
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        for (int run = 0; run < 4; ++run) inFreshProcess();
        return;
    }
    // The square (10,10)-(60,60) from every corner in both directions, closed twice, and with
    // one corner off the grid (which takes the crossings on the rows' centre lines).
    struct Case { const char* name; std::vector<CqvPointD> corners; };
    const Case cases[] = {
        {"clockwise", {{10, 10}, {60, 10}, {60, 60}, {10, 60}}},
        {"counter-clockwise", {{10, 10}, {10, 60}, {60, 60}, {60, 10}}},
        {"from the far corner", {{60, 60}, {10, 60}, {10, 10}, {60, 10}}},
        {"closed twice", {{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}}},
        {"off the grid", {{10, 10}, {60.6, 10}, {60, 60}, {10, 60}}},
    };
    // Pixels outside and inside every form of the square.
    const CqvPointT<int> outside[] = {{5, 5}, {9, 30}, {60, 30}, {30, 5}, {30, 61}, {95, 95}};
    const CqvPointT<int> inside[] = {{30, 40}, {10, 10}, {59, 10}, {10, 59}, {59, 59}};
    for (const bool inFiles : {false, true}) {
        // A budget of nothing puts every new bitmap in a mapped file.
        if (inFiles) NqvBitmapMemory::setRamBudgetMiB(0);
        const auto source = taggedBitmap<RGB16>(100, 100, EqvColorMode_RGB, 1);
        for (const Case& c : cases) {
            const CqvPolygonD doubles(c.corners);
            CqvPolygonT<CqvPointT<float>> floats;
            CqvPolygonT<CqvPointT<int>> ints;
            for (const CqvPointD& p : c.corners) {
                floats.append(CqvPointT<float>(float(p.x), float(p.y)));
                ints.append(CqvPointT<int>(int(p.x), int(p.y)));
            }
            for (int form = 0; form < 3; ++form) {
                auto target = taggedBitmap<RGB16>(100, 100, EqvColorMode_RGB, 2);
                const bool done = form == 0 ? target->setBlockInPolygon({0, 0}, source.get(), doubles)
                    : form == 1             ? target->setBlockInPolygon({0, 0}, source.get(), floats)
                                            : target->setBlockInPolygon({0, 0}, source.get(), ints);
                ASSERT_TRUE(done) << c.name << " form " << form;
                const char* store = inFiles ? "file" : "RAM";
                for (const CqvPointT<int>& p : outside)
                    EXPECT_EQ(pixel(*target, p.x, p.y), tagged<RGB16>(p.x, p.y, 2))
                        << c.name << " form " << form << " in " << store << ", outside at " << p.x << "," << p.y;
                for (const CqvPointT<int>& p : inside)
                    EXPECT_EQ(pixel(*target, p.x, p.y), tagged<RGB16>(p.x, p.y, 1))
                        << c.name << " form " << form << " in " << store << ", inside at " << p.x << "," << p.y;
            }
        }
    }
}

namespace {
struct SPolygonCase
{
    const char* name;
    std::vector<CqvPointD> corners;
    CqvPointT<int> position;
    bool (*inside)(int sx, int sy); // which source pixels a 20 x 20 source gives
};

// Every outline through each overload whose point type holds its corners, into a bitmap of
// pixel type P from a source of the same type; pixels outside keep their tag.
template<class P>
void checkPolygonCopies(const char* typeName)
{
    const SPolygonCase cases[] = {
        // Rectilinear: its enclosing rectangle, the bottom row included, the right column not.
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0},
            [](int sx, int sy) { return sy >= 0 && sy <= 10 && sx >= 0 && sx < 10; }},
        {"square off the grid", {{0.4, 0.4}, {9.6, 0.4}, {9.6, 9.6}, {0.4, 9.6}}, {0, 0},
            [](int sx, int sy) { return sy >= 0 && sy <= 10 && sx >= 0 && sx < 10; }},
        {"U", {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}, {0, 0},
            [](int sx, int sy) { return sy >= 0 && sy <= 10 && sx >= 0 && sx < 10; }},
        // Crossings on the row centres, the left column included.
        {"triangle", {{0, 0}, {8, 0}, {0, 8}}, {0, 0},
            [](int sx, int sy) { return sy >= 0 && sy <= 7 && sx >= 0 && sx <= 7 - sy; }},
        {"notched from below", {{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}}, {0, 0},
            [](int sx, int sy) { return sy >= 0 && sy <= 9 && sx >= 0 && sx < 10; }},
        // No outline: the columns left of the bitmap are dropped, rows reach the border band.
        {"none, left of the bitmap", {}, {-3, 0},
            [](int sx, int sy) { return sx >= 3 && sx < 20 && sy >= 0 && sy < 20; }},
        {"none, into the lower border", {}, {0, 30},
            [](int sx, int sy) { return sx >= 0 && sx < 20 && sy >= 0 && sy <= 12; }},
    };
    const auto source = taggedBitmap<P>(20, 20, EqvColorMode_Gray, 1);
    for (const SPolygonCase& c : cases) {
        const bool whole = std::all_of(c.corners.begin(), c.corners.end(),
            [](const CqvPointD& p) { return p.x == int(p.x) && p.y == int(p.y); });
        CqvPolygonT<CqvPointT<float>> floats;
        CqvPolygonT<CqvPointT<int>> ints;
        for (const CqvPointD& p : c.corners) {
            floats.append(CqvPointT<float>(float(p.x), float(p.y)));
            ints.append(CqvPointT<int>(int(p.x), int(p.y)));
        }
        for (int form = 0; form < 3; ++form) {
            if (form == 2 && !whole) continue;
            auto target = taggedBitmap<P>(20, 20, EqvColorMode_Gray, 2);
            const bool done = form == 0
                ? target->setBlockInPolygon(c.position, source.get(), CqvPolygonD(c.corners))
                : form == 1 ? target->setBlockInPolygon(c.position, source.get(), floats)
                            : target->setBlockInPolygon(c.position, source.get(), ints);
            EXPECT_TRUE(done) << typeName << " " << c.name << " form " << form;
            EXPECT_EQ(countWrong(*target,
                          [&](int x, int y) {
                              const int sx = x - c.position.x, sy = y - c.position.y;
                              return c.inside(sx, sy) ? tagged<P>(sx, sy, 1) : tagged<P>(x, y, 2);
                          }),
                0)
                << typeName << " " << c.name << " form " << form;
        }
    }
    // A block with no column inside the bitmap, or a bitmap without storage: false, nothing written.
    auto target = taggedBitmap<P>(20, 20, EqvColorMode_Gray, 2);
    EXPECT_FALSE(target->setBlockInPolygon({20, 0}, source.get(), CqvPolygonD())) << typeName;
    EXPECT_FALSE(target->setBlockInPolygon({-20, 0}, source.get(), CqvPolygonT<CqvPointT<int>>()))
        << typeName;
    EXPECT_EQ(countWrong(*target, [](int x, int y) { return tagged<P>(x, y, 2); }), 0) << typeName;
    CqvBitmapT<P> empty;
    EXPECT_FALSE(empty.setBlockInPolygon({0, 0}, source.get(), CqvPolygonT<CqvPointT<float>>())) << typeName;
}
} // namespace

// The types without an id of their own (labels, two-channel and floating-point samples of a
// larger maximum) copy their rows by the same outline rules as every other type.
TEST(BitmapPolygonBlock, TypesOfTheOtherIdCopyInsideTheOutlineByTheSameRules)
{
    checkPolygonCopies<I32>("I32");
    checkPolygonCopies<F2>("F2");
    checkPolygonCopies<F1x255>("F1x255");
    checkPolygonCopies<F4x65535>("F4x65535");
    checkPolygonCopies<G8>("G8");
}
