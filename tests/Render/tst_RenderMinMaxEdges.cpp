#include "Render/qvRenderMinMax.h"

#include "Base/qvSystem.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace NqvTestPixels;
using NqvRenderTestImages::flat;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;

namespace {
// A single-channel bitmap from rows of characters: '#' is `on`, '.' is 0.
template<class P>
std::unique_ptr<CqvBitmapT<P>> maskOf(const std::vector<std::string>& rows, double on)
{
    auto bitmap = flat<P>(int(rows.front().size()), int(rows.size()), EqvColorMode_Gray, 0);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            pixel(*bitmap, int(x), int(y))[0] = typename P::SampleType(rows[y][x] == '#' ? on : 0);
    return bitmap;
}

// Channel 0 as rows of characters: '#' for `on`, '.' for 0, '?' for anything else.
template<class P>
std::vector<std::string> rowsOf(const CqvBitmapT<P>& bitmap, double on)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.getWidth(); ++x) {
            const double v = double(pixel(bitmap, x, y)[0]);
            row += v == on ? '#' : v == 0.0 ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

template<class Q>
std::unique_ptr<CqvBitmapT<Q>> typedResult(CqvBitmapBase* result)
{
    auto* typed = CqvBitmapT<Q>::castFrom(result);
    if (!typed) delete result;
    return std::unique_ptr<CqvBitmapT<Q>>(typed);
}

// Pixels of a bitmap whose channel 0 passes `test`.
template<class P>
int countWhere(const CqvBitmapT<P>& bitmap, const std::function<bool(double)>& test)
{
    int n = 0;
    for (int y = 0; y < bitmap.getHeight(); ++y)
        for (int x = 0; x < bitmap.getWidth(); ++x) n += test(double(pixel(bitmap, x, y)[0]));
    return n;
}

// A one-pixel-wide outline of the rectangle (x0, y0) .. (x1, y1), corners included.
template<class P>
void drawOutline(CqvBitmapT<P>& bitmap, int x0, int y0, int x1, int y1, double value)
{
    for (int x = x0; x <= x1; ++x) pixel(bitmap, x, y0)[0] = pixel(bitmap, x, y1)[0] = typename P::SampleType(value);
    for (int y = y0; y <= y1; ++y) pixel(bitmap, x0, y)[0] = pixel(bitmap, x1, y)[0] = typename P::SampleType(value);
}
} // namespace

TEST(RenderMinMaxEdges, Closing)
{
    CqvRenderMinMax renderer;
    struct Case
    {
        const char* what;
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {"single pixel", {".......", ".......", "...#...", ".......", "......."},
            {".......", ".......", "...#...", ".......", "......."}},
        {"gap of one", {".......", ".......", "..#.#..", ".......", "......."},
            {".......", ".......", "..###..", ".......", "......."}},
        {"hole", {"#####", "#####", "##.##", "#####", "#####"}, {"#####", "#####", "#####", "#####", "#####"}},
        {"edges stay", {"#......", "#......", ".......", "......#", ".....##"},
            {"#......", "#......", ".......", "......#", ".....##"}},
        {"empty", {"....", "...."}, {"....", "...."}},
    };
    for (const Case& c : cases) {
        auto mask = maskOf<G8>(c.in, 255);
        EXPECT_TRUE(renderer.closeBitmap(mask.get()));
        EXPECT_EQ(rowsOf(*mask, 255), c.out) << c.what;
    }
    // Grey levels above 0 end at the maximum; negatives and NaN are background.
    auto grey = maskOf<G16>({"......", "......", "..##..", "......", "......"}, 7);
    EXPECT_TRUE(renderer.closeBitmap(grey.get()));
    EXPECT_EQ(rowsOf(*grey, 65535), std::vector<std::string>({"......", "......", "..##..", "......", "......"}));
    auto floats = flat<F1>(7, 6, EqvColorMode_Gray, -0.5);
    pixel(*floats, 2, 2)[0] = std::numeric_limits<float>::quiet_NaN();
    pixel(*floats, 4, 3)[0] = 0.25f;
    EXPECT_TRUE(renderer.closeBitmap(floats.get()));
    EXPECT_EQ(rowsOf(*floats, 1.0),
        std::vector<std::string>({".......", ".......", ".......", "....#..", ".......", "......."}));
    auto negatives = flat<F1>(3, 3, EqvColorMode_Gray, -1.0);
    EXPECT_TRUE(renderer.closeBitmap(negatives.get()));
    EXPECT_EQ(countWhere(*negatives, [](double v) { return v == 0.0; }), 9);

    CqvLogCapture log;
    CqvBitmapT<G8> empty;
    EXPECT_FALSE(renderer.closeBitmap(&empty));
    const QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(" !tmpBitmap"))) << lines[0].toStdString();
    EXPECT_FALSE(renderer.closeBitmap<G8>(nullptr));
}

namespace {
// The edge map of a bitmap as an 8-bit mask.
template<class P>
std::unique_ptr<CqvBitmapT<G8>> edges8(const CqvBitmapT<P>& input, int sensitivity)
{
    CqvRenderMinMax renderer;
    return typedResult<G8>(renderer.edgeMap(&input, sensitivity));
}

// An 8-bit grey bitmap whose pixel (x, y) is 255 where `inside` holds, else 0.
std::unique_ptr<CqvBitmapT<G8>> shape(int w, int h, const std::function<bool(int, int)>& inside)
{
    auto bitmap = flat<G8>(w, h, EqvColorMode_Gray, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixel(*bitmap, x, y)[0] = inside(x, y) ? 255 : 0;
    return bitmap;
}

// Every pixel of a mask is `on` exactly where `expected` holds.
testing::AssertionResult onWhere(const CqvBitmapT<G8>& mask, const std::function<bool(int, int)>& expected)
{
    for (int y = 0; y < mask.getHeight(); ++y)
        for (int x = 0; x < mask.getWidth(); ++x)
            if ((pixel(mask, x, y)[0] == 255) != expected(x, y) || (pixel(mask, x, y)[0] != 0 && pixel(mask, x, y)[0] != 255))
                return testing::AssertionFailure() << "at " << x << "," << y << ": " << int(pixel(mask, x, y)[0]);
    return testing::AssertionSuccess();
}
} // namespace

TEST(RenderMinMaxEdges, EdgeMapsOfPlainImages)
{
    auto step = shape(19, 8, [](int x, int) { return x >= 10; });
    // Sensitivity 0, a uniform image and a 1 x 1 image give zeros.
    auto off = edges8(*step, 0);
    ASSERT_TRUE(off);
    EXPECT_TRUE(onWhere(*off, [](int, int) { return false; }));
    CqvRenderMinMax renderer;
    auto uniform16 = typedResult<G16>(renderer.edgeMap(flat<RGB16>(9, 9, EqvColorMode_RGB, 3000).get(), 50));
    ASSERT_TRUE(uniform16);
    EXPECT_EQ(countWhere(*uniform16, [](double v) { return v != 0.0; }), 0);
    auto one = edges8(*flat<G8>(1, 1, EqvColorMode_Gray, 200), 50);
    ASSERT_TRUE(one);
    EXPECT_EQ(pixel(*one, 0, 0)[0], 0);

    // The step's two columns have m' = 2 x 0.299 x 255 = 152.49; the mean magnitude over 19
    // columns is 16.05, so sensitivities 2 and 3 (factor 9.602) keep nothing, 4 (9.204) both.
    auto atStep = [](int x, int) { return x == 9 || x == 10; };
    EXPECT_TRUE(onWhere(*edges8(*step, 2), [](int, int) { return false; }));
    EXPECT_TRUE(onWhere(*edges8(*step, 3), [](int, int) { return false; }));
    EXPECT_TRUE(onWhere(*edges8(*step, 4), atStep));
    EXPECT_TRUE(onWhere(*edges8(*step, 50), atStep));
    // Across rows: the left and right columns compare with the pixels above and below.
    auto rows = shape(12, 9, [](int, int y) { return y >= 4; });
    EXPECT_TRUE(onWhere(*edges8(*rows, 50), [](int, int y) { return y == 3 || y == 4; }));

    // Diagonal steps: growing toward the bottom right the edge is the band x + y = 19, 20;
    // toward the top right x - y = 2, 3.
    auto down = shape(30, 30, [](int x, int y) { return x + y >= 20; });
    auto downEdges = edges8(*down, 40);
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x)
            EXPECT_EQ(pixel(*downEdges, x, y)[0] == 255, x + y == 19 || x + y == 20) << x << "," << y;
    auto up = shape(30, 30, [](int x, int y) { return x - y >= 3; });
    auto upEdges = edges8(*up, 40);
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 25; ++x)
            EXPECT_EQ(pixel(*upEdges, x, y)[0] == 255, x - y == 2 || x - y == 3) << x << "," << y;
}

TEST(RenderMinMaxEdges, EdgeMapChannelsAndTypes)
{
    // Equal samples weigh 1 in the luminance: the 0 -> 255 step has 510, clamped to 255, so the
    // weaker 255 -> 191 step (128) still passes the threshold of sensitivity 20.
    auto rgba = flat<RGBA8>(40, 6, EqvColorMode_RGB, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 10; x < 40; ++x) {
            const double v = x < 25 ? 255 : 191;
            pixel(*rgba, x, y) = pixelOf<RGBA8>({v, v, v, 17});
        }
    EXPECT_TRUE(onWhere(*edges8(*rgba, 20), [](int x, int) { return x == 9 || x == 10 || x == 24 || x == 25; }));

    // Grey plus infrared: the infrared makes no edge.
    auto gi = flat<GI16>(12, 6, EqvColorMode_GrayIR, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) pixel(*gi, x, y)[1] = x >= 6 ? 65535 : 0;
    CqvRenderMinMax renderer;
    auto irEdges = typedResult<G16>(renderer.edgeMap(gi.get(), 50));
    ASSERT_TRUE(irEdges);
    EXPECT_EQ(countWhere(*irEdges, [](double v) { return v != 0.0; }), 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) pixel(*gi, x, y)[0] = x >= 6 ? 40000 : 0;
    irEdges = typedResult<G16>(renderer.edgeMap(gi.get(), 50));
    EXPECT_EQ(countWhere(*irEdges, [](double v) { return v == 65535.0; }), 12);

    // The candidates of sensitivity 50 include those of sensitivity 1.
    auto photo = NqvRenderTestImages::patterned<F4>(80, 60, EqvColorMode_RGB, 7);
    auto low = typedResult<F1>(renderer.edgeMap(photo.get(), 1));
    auto high = typedResult<F1>(renderer.edgeMap(photo.get(), 50));
    ASSERT_TRUE(low && high);
    int lost = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) lost += pixel(*low, x, y)[0] == 1.0f && pixel(*high, x, y)[0] != 1.0f;
    EXPECT_EQ(lost, 0);
    EXPECT_GT(countWhere(*high, [](double v) { return v == 1.0; }), countWhere(*low, [](double v) { return v == 1.0; }));
    EXPECT_EQ(countWhere(*high, [](double v) { return v != 0.0 && v != 1.0; }), 0);

    // Strips do not change a result.
    CqvRenderMinMax single, many;
    single.setThreadCount(1);
    many.setThreadCount(16);
    auto a = typedResult<F1>(single.edgeMap(photo.get(), 30));
    auto b = typedResult<F1>(many.edgeMap(photo.get(), 30));
    EXPECT_TRUE(NqvRenderTestImages::sameImage(*a, *b));

    CqvLogCapture log;
    EXPECT_EQ(renderer.edgeMap(flat<Bi>(4, 4, EqvColorMode_Gray, 1).get(), 10), nullptr);
    EXPECT_EQ(renderer.edgeMap(nullptr, 10), nullptr);
    QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(" Error")));
    const CqvBitmapT<G8> none;
    EXPECT_EQ(renderer.edgeMap(&none, 10), nullptr);
    lines = log.take();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QLatin1String(" !outBitmap")));
}

namespace {
// No file store can be had while it lives (the temporary folder's base is a plain file), and
// RAM stores only up to `budgetBytes` in all: what goes beyond is refused.
class CqvNoRoomBeyond
{
public:
    explicit CqvNoRoomBeyond(qint64 budgetBytes) : mOldTmp(qgetenv("TMPDIR"))
    {
        EXPECT_TRUE(mDir.isValid());
        QFile plain(mDir.filePath(QStringLiteral("not-a-folder")));
        EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
        qputenv("TMPDIR", QFile::encodeName(plain.fileName()));
        NqvBitmapMemory::setPreferredTempFolder(QString());
        NqvBitmapMemory::setRamBudgetMiB(int(budgetBytes >> 20));
    }
    ~CqvNoRoomBeyond()
    {
        NqvBitmapMemory::setRamBudgetMiB(NqvSystem::computeRamLimit(0.8));
        qputenv("TMPDIR", mOldTmp);
    }

private:
    QByteArray mOldTmp;
    QTemporaryDir mDir;
};
} // namespace

// Without room for its work bitmaps the edge map still hands back a map of its own: all zero
// when the gradients have nowhere to go, unclosed when only the closing has none.
TEST(RenderMinMaxEdges, EdgeMapWithoutRoomForWorkBitmaps)
{
    constexpr int side = 1000;
    auto step = shape(side, side, [](int x, int) { return x >= side / 2; });
    const auto atStep = [](int x, int) { return x == side / 2 - 1 || x == side / 2; };
    ASSERT_TRUE(onWhere(*edges8(*step, 50), atStep));
    const qint64 stored = qint64(side + 46) * (side + 46);
    // In use besides: the input and the output map (one byte a pixel); the gradients and the
    // closing's work take four bytes a pixel each.
    const qint64 base = qint64(NqvBitmapMemory::usedBytes()) + stored;
    struct Case
    {
        const char* what;
        qint64 budget;
        bool edges;
    };
    const Case cases[] = {{"no room for the gradients", base + 2 * stored, false},
        {"no room for the closing", base + 6 * stored, true}};
    for (const Case& c : cases) {
        CqvLogCapture log;
        std::unique_ptr<CqvBitmapT<G8>> map;
        {
            CqvNoRoomBeyond room(c.budget);
            map = edges8(*step, 50);
        }
        ASSERT_TRUE(map) << c.what;
        EXPECT_EQ(map->getSize(), step->getSize()) << c.what;
        EXPECT_TRUE(onWhere(*map, [&](int x, int y) { return c.edges && atStep(x, y); })) << c.what;
        EXPECT_TRUE(log.take().filter(QStringLiteral("!tmpBitmap")).size() == 1) << c.what;
    }
}

TEST(RenderMinMaxEdges, ThinningAndDifferences)
{
    CqvRenderMinMax renderer;
    struct Case
    {
        const char* what;
        std::vector<std::string> map;
        int x, y;
        bool stays;
    };
    const Case cases[] = {
        {"isolated pixel", {".....", ".....", "..#..", ".....", "....."}, 2, 2, true},
        {"line end", {".....", ".....", ".###.", ".....", "....."}, 1, 2, true},
        {"block centre", {".....", ".###.", ".###.", ".###.", "....."}, 2, 2, true},
        {"lower right block corner", {".....", ".###.", ".###.", ".###.", "....."}, 3, 3, false},
        {"upper left block corner", {".....", ".###.", ".###.", ".###.", "....."}, 1, 1, false},
        {"middle of a line", {".....", ".....", "#####", ".....", "....."}, 2, 2, true},
    };
    for (const Case& c : cases)
        for (int pass : {0, 1}) {
            auto map = maskOf<I32>(c.map, 1);
            renderer.thinBitmap(map.get(), pass);
            EXPECT_EQ(pixel(*map, c.x, c.y)[0], c.stays ? 1 : 0) << c.what << " pass " << pass;
            auto flagged = maskOf<I32>(c.map, 1);
            renderer.thinningStep(flagged.get(), pass == 1);
            CqvGridT<int> changes;
            renderer.getDifferenceGrid(map.get(), flagged.get(), &changes);
            EXPECT_EQ(changes.sum(0, 0, changes.getWidth() - 1, changes.getHeight() - 1), 0) << c.what;
        }
    // The outer rows and columns never change.
    auto full = flat<I32>(6, 5, EqvColorMode_Gray, 1);
    for (int pass : {0, 1, 0, 1}) renderer.thinBitmap(full.get(), pass);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(pixel(*full, x, 0)[0] + pixel(*full, x, 4)[0], 2);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(pixel(*full, 0, y)[0] + pixel(*full, 5, y)[0], 2);

    // The skeleton of the boundary map equals whole passes repeated until a cycle changes nothing.
    std::mt19937 random(5);
    for (int n = 0; n < 40; ++n) {
        const int w = 5 + int(random() % 40), h = 5 + int(random() % 30);
        auto blobs = flat<I32>(w, h, EqvColorMode_Gray, 0);
        for (int k = 0; k < 6; ++k) {
            const int cx = int(random() % unsigned(w)), cy = int(random() % unsigned(h)), r = 1 + int(random() % 6);
            for (int y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
                for (int x = std::max(0, cx - r - 2); x < std::min(w, cx + r); ++x) pixel(*blobs, x, y)[0] = 1;
        }
        auto reference = flat<I32>(w, h, EqvColorMode_Gray, 0);
        ASSERT_TRUE(reference->setBlock(CqvPointT<int>(0, 0), blobs.get()));
        int cycles = 0;
        for (bool changed = true; changed; ++cycles) {
            CqvBitmapT<I32> before;
            before.createBitmap(reference->getSize(), EqvColorMode_Gray, 0);
            before.setBlock(CqvPointT<int>(0, 0), reference.get());
            renderer.thinBitmap(reference.get(), 0);
            renderer.thinBitmap(reference.get(), 1);
            CqvGridT<int> changes;
            renderer.getDifferenceGrid(&before, reference.get(), &changes);
            changed = changes.sum(0, 0, changes.getWidth() - 1, changes.getHeight() - 1) != 0;
        }
        EXPECT_EQ(renderer.thinToSkeleton(blobs.get()), cycles) << n;
        EXPECT_TRUE(NqvRenderTestImages::sameImage(*blobs, *reference)) << n;
    }

    auto a = maskOf<I32>({"#..", ".#.", "..#"}, 1);
    auto b = maskOf<I32>({"#.#", "...", "..#"}, 1);
    pixel(*b, 1, 1)[0] = -4;
    CqvGridT<int> grid;
    renderer.getDifferenceGrid(a.get(), b.get(), &grid);
    ASSERT_EQ(grid.getWidth(), 3u);
    EXPECT_EQ(grid(2, 0), 1);
    EXPECT_EQ(grid(1, 1), 5);
    EXPECT_EQ(grid.sum(0, 0, 2, 2), 6);
    auto other = flat<I32>(4, 3, EqvColorMode_Gray, 0);
    renderer.getDifferenceGrid(a.get(), other.get(), &grid);
    EXPECT_EQ(grid(1, 1), 5);
}

TEST(RenderMinMaxEdges, BoundaryMaps)
{
    CqvRenderMinMax renderer;
    auto boundary = [&](const CqvBitmapBase& input, int radius) {
        return typedResult<G8>(renderer.boundaryMap(&input, radius));
    };
    // A 5 x 5 outline is kept by the thinning and filled, and nothing else.
    auto outline = flat<G8>(20, 20, EqvColorMode_Gray, 0);
    drawOutline(*outline, 6, 7, 10, 11, 255);
    auto filled = boundary(*outline, 0);
    ASSERT_TRUE(filled);
    EXPECT_TRUE(onWhere(*filled, [](int x, int y) { return x >= 6 && x <= 10 && y >= 7 && y <= 11; }));
    EXPECT_GE(renderer.getBoundaryCycles(), 1);
    EXPECT_EQ(renderer.getBoundaryContours(), 1);
    // Within r + 1 of the edges nothing counts.
    EXPECT_EQ(countWhere(*boundary(*outline, 5), [](double v) { return v != 0; }), 25);
    EXPECT_EQ(countWhere(*boundary(*outline, 6), [](double v) { return v != 0; }), 0);
    EXPECT_EQ(countWhere(*boundary(*outline, 9), [](double v) { return v != 0; }), 0);
    // Empty: one cycle and zeros.
    auto empty = boundary(*flat<G8>(20, 20, EqvColorMode_Gray, 0), 0);
    EXPECT_EQ(countWhere(*empty, [](double v) { return v != 0; }), 0);
    EXPECT_EQ(renderer.getBoundaryCycles(), 1);

    // Only channel 0 counts.
    auto rgb = flat<RGB16>(20, 20, EqvColorMode_RGB, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pixel(*rgb, x, y) = pixelOf<RGB16>({0, 65535, 65535});
    drawOutline(*rgb, 3, 3, 8, 9, 1);
    auto rgbMap = typedResult<G16>(renderer.boundaryMap(rgb.get(), 0));
    ASSERT_TRUE(rgbMap);
    EXPECT_EQ(countWhere(*rgbMap, [](double v) { return v == 65535; }), 6 * 7);
    EXPECT_EQ(countWhere(*rgbMap, [](double v) { return v != 0 && v != 65535; }), 0);

    // Too small loops and open arcs leave nothing.
    auto small = maskOf<G8>({".......", "...#...", "..#.#..", "...#...", ".......", ".#####.", "......."}, 9);
    EXPECT_EQ(countWhere(*boundary(*small, 0), [](double v) { return v != 0; }), 0);
    auto arc = flat<G8>(30, 30, EqvColorMode_Gray, 0);
    for (int x = 5; x < 15; ++x) pixel(*arc, x, 10 + std::abs(x - 10) / 2)[0] = 200;
    EXPECT_EQ(countWhere(*boundary(*arc, 0), [](double v) { return v != 0; }), 0);

    // Extents up to 0.3 of the size are filled: 30 in 100 is, 31 is not.
    auto wide = flat<G8>(100, 100, EqvColorMode_Gray, 0);
    drawOutline(*wide, 10, 10, 40, 20, 255);
    EXPECT_EQ(countWhere(*boundary(*wide, 0), [](double v) { return v != 0; }), 31 * 11);
    auto wider = flat<G8>(100, 100, EqvColorMode_Gray, 0);
    drawOutline(*wider, 10, 10, 41, 20, 255);
    EXPECT_EQ(countWhere(*boundary(*wider, 0), [](double v) { return v != 0; }), 0);

    // Two loops are both filled; a loop inside a filled one goes with it.
    auto loops = flat<G8>(60, 60, EqvColorMode_Gray, 0);
    drawOutline(*loops, 5, 5, 15, 15, 255);
    drawOutline(*loops, 9, 9, 11, 11, 255);
    drawOutline(*loops, 30, 30, 40, 36, 255);
    auto loopsMap = boundary(*loops, 0);
    EXPECT_EQ(countWhere(*loopsMap, [](double v) { return v != 0; }), 11 * 11 + 11 * 7);
    EXPECT_EQ(renderer.getBoundaryContours(), 2);

    // Float input: NaN is foreground, the output holds 0 and 1.
    auto floats = flat<F1>(20, 20, EqvColorMode_Gray, 0);
    drawOutline(*floats, 4, 4, 9, 9, 0.5);
    pixel(*floats, 6, 4)[0] = std::numeric_limits<float>::quiet_NaN();
    auto floatMap = typedResult<F1>(renderer.boundaryMap(floats.get(), 0));
    ASSERT_TRUE(floatMap);
    EXPECT_EQ(countWhere(*floatMap, [](double v) { return v == 1.0; }), 36);
    EXPECT_EQ(countWhere(*floatMap, [](double v) { return v != 0.0 && v != 1.0; }), 0);

    CqvLogCapture log;
    EXPECT_EQ(renderer.boundaryMap(flat<Bi>(20, 20, EqvColorMode_Gray, 1).get(), 0), nullptr);
    EXPECT_EQ(renderer.boundaryMap(nullptr, 0), nullptr);
    EXPECT_EQ(renderer.boundaryMap(outline.get(), -1), nullptr);
    QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) EXPECT_TRUE(line.endsWith(QLatin1String(" Error"))) << line.toStdString();
    CqvBitmapT<G8> none;
    EXPECT_EQ(renderer.boundaryMap(&none, 0), nullptr);
    lines = log.take();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QLatin1String(" !outBitmap")));
}
