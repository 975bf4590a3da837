// Rasterising outline masks by spans: the same answer as the mask's own `contains` at every
// pixel corner, for every pixel type, on one thread and many.
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskPolygon.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"
#include "qvTestPoolThreads.h"

#include <QtCore/QRandomGenerator>

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// Turns nested point lists into a mask. An empty outer list gives a mask without polygons, which
// the table test uses both plain and inverted.
CqvMaskPolygon polygonMask(const std::vector<std::vector<QPointF>>& polygons, bool inverted = false)
{
    CqvMaskPolygon mask;
    // The flag is true for the first vertex of a list and starts a new polygon there. Without it,
    // a square and its hole would run together into a single outline.
    for (const auto& polygon : polygons)
        for (size_t i = 0; i < polygon.size(); ++i) mask.addPoint(polygon[i], i == 0);
    // Toggling amounts to setting here because the mask has just been constructed.
    if (inverted) mask.toggleInverted();
    return mask;
}

// Rows of a grey bitmap as text: '1' kept (inside), '0' written (outside).
QStringList rows(const CqvBitmapT<G8>& bitmap)
{
    QStringList result;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        QString row;
        // A pixel must give one digit for the columns to line up with the expected strings. That
        // holds for the samples 0 and 1 used here; a sample of 44 would take two columns.
        for (int x = 0; x < bitmap.getWidth(); ++x) row += QString::number(int(pixel(bitmap, x, y)[0]));
        result << row;
    }
    return result;
}

// At one pixel per unit, pixel (x, y) is asked at origin + (x, y), so vertex coordinates in the
// table can be read as pixel indices.
QStringList rasterised(const CqvMaskBase& mask, int width, int height, const QPointF& origin = QPointF(0, 0))
{
    auto grey = makeBitmap<G8>(width, height, EqvColorMode_Gray);
    // The fill value is a fraction of full scale, so 1/255 becomes sample 1 in 8 bits. Kept pixels
    // then differ from the 0 written outside the mask.
    grey->fill(1.0f / 255.0f);
    grey->setResolutionUnchecked(qMakePair(1.0, 1.0));
    mask.rasterizeInto(grey.get(), origin, 0);
    return rows(*grey);
}

// The slow reference: `contains` asked at each pixel corner.
QStringList byContains(const CqvMaskBase& mask, int width, int height, const QPointF& origin, const QPointF& step)
{
    // `step` is units per pixel, the reciprocal of the resolution the bitmap gets. Positions are
    // multiplied out from the origin instead of summed, so rounding errors do not build up along a
    // row.
    QStringList result;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x)
            row += mask.contains(QPointF(origin.x() + x * step.x(), origin.y() + y * step.y())) ? '1' : '0';
        result << row;
    }
    return result;
}

// A random mask of one to three polygons of up to 200 vertices, crossing themselves, each other
// and the bitmap's edge; half the vertices sit on pixel corners so that edges run through
// corners and along rows.
CqvMaskPolygon randomMask(QRandomGenerator& random, const QRectF& area, const QPointF& step)
{
    // The upper bound of `bounded` is exclusive: 1 to 3 polygons here, 3 to 200 vertices below.
    std::vector<std::vector<QPointF>> polygons(size_t(random.bounded(1, 4)));
    for (auto& polygon : polygons) {
        const int count = random.bounded(3, 201);
        for (int i = 0; i < count; ++i) {
            double x = area.left() + random.generateDouble() * area.width();
            double y = area.top() + random.generateDouble() * area.height();
            if (random.bounded(2)) {
                // The grid is counted from the area's left edge, not from zero. With left at -0.1
                // and a step of 1/300, that edge lies 30 steps before 0, so snapped vertices fall
                // on the pixel columns of a bitmap with origin 0.
                x = area.left() + std::round((x - area.left()) / step.x()) * step.x();
                y = area.top() + std::round((y - area.top()) / step.y()) * step.y();
            }
            // This comes after the snapping so that both ends share exactly the same y. The test
            // of `i` comes first because `back()` needs an earlier vertex.
            if (i > 0 && random.bounded(6) == 0) y = polygon.back().y(); // a horizontal edge
            polygon.emplace_back(x, y);
        }
    }
    return polygonMask(polygons, random.bounded(2) == 1);
}

// The first samples of a bitmap of one pixel type after rasterising value 7 into zeros, as text.
template<class P>
QStringList firstSamples(const CqvMaskBase& mask, int width, int height, const QPointF& origin, const QPointF& resolution)
{
    // One- and two-channel types take the grey mode, wider ones RGB.
    auto bitmap = makeBitmap<P>(width, height, P::channels >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray);
    bitmap->fill(0.0f);
    bitmap->setResolution(qMakePair(resolution.x(), resolution.y()));
    mask.rasterizeInto(bitmap.get(), origin, 7);
    QStringList result;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x) {
            const double v = double(pixel(*bitmap, x, y)[0]);
            // A written 7 means outside and an untouched 0 means inside, matching the text of
            // `byContains`. Any other value becomes '?', which no expected row contains, so a
            // wrongly converted sample fails the comparison.
            row += v == 7.0 ? '0' : v == 0.0 ? '1' : '?';
        }
        result << row;
    }
    return result;
}
} // namespace

// The expected rows are written by hand and checked against both the spans and `contains`, so an
// error common to both would still show.
TEST(MaskRasterise, PolygonEdgeCasesAtPixelCorners)
{
    struct Case { const char* what; CqvMaskPolygon mask; QStringList expected; };
    // Inside means an odd number of crossings at or left of the corner. In row 1 of the bow tie
    // the edges cross at x = 0, 1, 3 and 4, so columns 0 to 4 count 1, 2, 2, 3 and 4 crossings:
    // "10010".
    const Case cases[] = {
        // Corners on pixel corners: the top and left edges hold their corners, the bottom and
        // right ones do not (half-open rows, crossings counted up to and with the corner).
        {"square on corners", polygonMask({{{1, 1}, {4, 1}, {4, 3}, {1, 3}}}), {"00000", "01110", "01110", "00000"}},
        {"square, other winding", polygonMask({{{1, 1}, {1, 3}, {4, 3}, {4, 1}}}), {"00000", "01110", "01110", "00000"}},
        {"inverted", polygonMask({{{1, 1}, {4, 1}, {4, 3}, {1, 3}}}, true), {"11111", "10001", "10001", "11111"}},
        {"hole cut by a second polygon", polygonMask({{{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}),
            {"11111", "10011", "10011", "11111"}},
        {"three overlapping: inside again",
            polygonMask({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}}),
            {"11000", "11000", "00000", "00000"}},
        {"self-crossing bow tie, odd-even", polygonMask({{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}), {"00000", "10010", "11110", "10010"}},
        {"empty mask", polygonMask({}), {"000", "000"}},
        {"one point", polygonMask({{{1, 1}}}), {"000", "000"}},
        {"two points", polygonMask({{{0, 0}, {2, 1}}}), {"000", "000"}},
        {"no area", polygonMask({{{0, 0}, {2, 0}, {3, 0}}}), {"000", "000"}},
        {"beyond the bitmap", polygonMask({{{-10, -10}, {10, -10}, {10, 1}, {-10, 1}}}), {"111", "000"}},
        {"empty mask inverted", polygonMask({}, true), {"111", "111"}},
    };
    for (const Case& c : cases) {
        // The bitmap takes its size from the expected text, so a case needs at least one row, and
        // rows of equal length.
        const int width = c.expected[0].size(), height = c.expected.size();
        EXPECT_EQ(rasterised(c.mask, width, height), c.expected) << c.what;
        EXPECT_EQ(byContains(c.mask, width, height, QPointF(0, 0), QPointF(1, 1)), c.expected) << c.what;
    }
}

TEST(MaskRasterise, RandomPolygonsGiveTheAnswerOfContainsOnEveryPixelType)
{
    // The fixed seed repeats the same masks on every run. Adding or reordering draws in
    // `randomMask` changes all masks that follow.
    QRandomGenerator random(104);
    const QPointF origin(-0.3, 0.2), resolution(10.0, 7.0), step(1.0 / resolution.x(), 1.0 / resolution.y());
    const int width = 41, height = 29;
    // The area reaches 0.5 units past the bitmap on all sides, here from -0.8 to 4.3 in x, so that
    // polygons also cross its edges.
    const QRectF area(origin.x() - 0.5, origin.y() - 0.5, width * step.x() + 1.0, height * step.y() + 1.0);
    // Expected for the types that rasterising leaves alone: their zeros stay and read as '1',
    // whatever the mask.
    QStringList untouched;
    for (int y = 0; y < height; ++y) untouched << QString(width, QLatin1Char('1'));
    for (int round = 0; round < 60; ++round) {
        const CqvMaskPolygon mask = randomMask(random, area, step);
        const QStringList expected = byContains(mask, width, height, origin, step);
        EXPECT_EQ((firstSamples<G8>(mask, width, height, origin, resolution)), expected) << round;
        // The other pixel types run in rounds 0, 6, 12 up to 54 only, ten of the 60.
        if (round % 6 != 0) continue;
        EXPECT_EQ((firstSamples<RGBA8>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<RGBA16>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<RGB16>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<G16>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<F4>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<F1>(mask, width, height, origin, resolution)), expected) << round;
        EXPECT_EQ((firstSamples<Bi>(mask, width, height, origin, resolution)), untouched) << round;
        EXPECT_EQ((firstSamples<GI8>(mask, width, height, origin, resolution)), untouched) << round;
        EXPECT_EQ((firstSamples<GI16>(mask, width, height, origin, resolution)), untouched) << round;
    }
}

TEST(MaskRasterise, OneThreadAndAllCoresWriteTheSameBytes)
{
    QRandomGenerator random(7);
    const QPointF step(1.0 / 300.0, 1.0 / 300.0);
    const CqvMaskPolygon mask = randomMask(random, QRectF(-0.1, -0.1, 1.2, 1.2), step);
    const auto run = [&](int threads) {
        // A named local, so that it lives until `firstSamples` has returned.
        SqvPoolThreads pool(threads);
        return firstSamples<G8>(mask, 300, 300, QPointF(0, 0), QPointF(300, 300));
    };
    const QStringList one = run(1);
    EXPECT_EQ(run(QThread::idealThreadCount()), one);
    // Equal runs could still be equally wrong, so the single-thread result is also held against
    // `contains`.
    EXPECT_EQ(byContains(mask, 300, 300, QPointF(0, 0), step), one);
}

TEST(MaskRasterise, AStripCallWritesItsRowsOnly)
{
    const CqvMaskPolygon mask = polygonMask({{{1, 0}, {3, 0}, {3, 4}, {1, 4}}});
    auto grey = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    grey->fill(1.0f / 255.0f);
    // Bounds are inclusive: clamping to the 4 x 4 bitmap turns columns -3 to 9 into 0 to 3, while
    // rows 1 to 2 stay. Rows 0 and 3 must keep their ones even in columns 0 and 3, which lie
    // outside the mask.
    CqvRectT<int> strip(-3, 1, 9, 2);
    mask.rasterizeInto(grey.get(), QPointF(0, 0), QPointF(1, 1), 0, strip);
    EXPECT_EQ(strip, CqvRectT<int>(0, 1, 3, 2));
    EXPECT_EQ(rows(*grey), (QStringList {"1111", "0110", "0110", "1111"}));
    // With origin (0, 0) and 100 pixels per unit, pixel (50, 20) is asked at (0.5, 0.2), its
    // top-left corner: a mask starting there holds it.
    const CqvMaskPolygon corner = polygonMask({{{0.5, 0.2}, {0.6, 0.2}, {0.6, 0.3}, {0.5, 0.3}}});
    auto big = makeBitmap<G8>(60, 30, EqvColorMode_Gray);
    big->fill(1.0f / 255.0f);
    // With inclusive bounds, equal corners select a single pixel.
    CqvRectT<int> one(50, 20, 50, 20);
    corner.rasterizeInto(big.get(), QPointF(0, 0), QPointF(100, 100), 300, one);
    EXPECT_EQ(int(pixel(*big, 50, 20)[0]), 1);
    // Column 49 is asked at x = 0.49, just left of the mask, so it takes the value: 300 - 256 =
    // 44.
    CqvRectT<int> left(49, 20, 49, 20);
    corner.rasterizeInto(big.get(), QPointF(0, 0), QPointF(100, 100), 300, left);
    EXPECT_EQ(int(pixel(*big, 49, 20)[0]), 44); // 300 in 8 bits
}
