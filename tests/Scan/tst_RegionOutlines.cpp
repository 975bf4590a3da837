/*
 * Checks the steps that turn a pixel mask into rectangles around its regions, first one by one,
 * then chained. Dilation, edge bands and line simplification are compared with slow, direct
 * versions kept here, on random input from fixed seeds, so a failure repeats. Tracing, hull and
 * rectangle fitting run on small shapes whose result can be counted by hand. The last two tests
 * run findRegionRectangles on drawn sheets, and one of them rebuilds its steps and expects equal
 * corners.
 */
#include "Scan/qvRegionOutlines.h"

#include "Render/qvRenderMorphology.h"
#include "Scan/qvObjectMask.h"

#include "qvFrameCandidatesTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace NqvRegionOutlines;
using NqvFrameCandidatesTest::rectangle;

namespace {
// Cells are stored row by row at y * w + x, the same index at() reads. The callback runs once per
// cell in that order, so a random callback draws its numbers in a fixed sequence.
CqvGridT<int> gridOf(int w, int h, const std::function<int(int, int)>& value)
{
    CqvGridT<int> grid;
    grid.create(unsigned(w), unsigned(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grid.cells()[size_t(y * w + x)] = value(x, y);
    return grid;
}

// The index is not checked: a negative x would land in the row before, so callers keep their
// windows inside the grid.
int at(const CqvGridT<int>& grid, int x, int y)
{
    return grid.cells()[size_t(x) + size_t(grid.getWidth()) * size_t(y)];
}

// The window rule counted cell by cell.
bool windowFull(const CqvGridT<int>& m, int x, int y, int r)
{
    // The window has (2r + 1) x (2r + 1) cells, and r = 0 looks at the cell alone. The caller must
    // keep (x, y) at least r cells from every border.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (at(m, x + dx, y + dy) == 0) return false;
    return true;
}

// The recursive form of the simplification, as a reference.
Polygon simplifyRecursively(const Polygon& P, int i, int j, double eps)
{
    // If both ends coincide, c is 0 and each distance below becomes NaN. NaN is never greater than
    // largest, so no split is found and just the two ends come back.
    const double cx = P[size_t(j)].x - P[size_t(i)].x, cy = P[size_t(j)].y - P[size_t(i)].y, c = std::hypot(cx, cy);
    double largest = 0;
    int split = -1;
    for (int k = i + 1; k < j; ++k) {
        const double ex = P[size_t(k)].x - P[size_t(i)].x, ey = P[size_t(k)].y - P[size_t(i)].y, e = std::hypot(ex, ey);
        // The angle at point i gives the distance from the chord's line as sin(angle) * e. With a
        // chord (10, 0) and an offset (3, 4), e is 5, the cosine 0.6, the sine 0.8 and the
        // distance 4.
        const double d = std::fabs(std::sin(std::acos((ex * cx + ey * cy) / (e * c)))) * e;
        if (d > largest) {
            largest = d;
            split = k;
        }
    }
    // A point exactly eps away still splits, because only eps > largest stops. Without a split the
    // points between i and j are dropped.
    if (split < 0 || eps > largest) return {P[size_t(i)], P[size_t(j)]};
    Polygon left = simplifyRecursively(P, i, split, eps);
    const Polygon right = simplifyRecursively(P, split, j, eps);
    // The split point ends the left part and starts the right one, so the right part is added
    // without its first point.
    left.insert(left.end(), right.begin() + 1, right.end());
    return left;
}
} // namespace

TEST(RegionOutlines, DilationAndEdgeBandsMatchTheCellRule)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        // Sides run from 5 to 34 cells. The smallest grids have no inner cell at all for the
        // larger radii, which tests that nothing is written or read past the border.
        const int w = 5 + int(random() % 30), h = 5 + int(random() % 30);
        const int density = int(random() % 100);
        const CqvGridT<int> mask = gridOf(w, h, [&](int, int) { return int(random() % 100) < density ? 1 : 0; });
        for (int r : {0, 1, 3}) {
            // The morphology's square dilation, with the Part's ring of r cells left at 0.
            CqvRenderMorphology morphology;
            const CqvGridT<int> reference = morphology.dilate(mask, morphology.createStructuringElements(r, 2, 1)[0], 1);
            const CqvGridT<int> dilated = dilateMask(mask, r, nullptr);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Cells closer than r to a border stay 0 even where the reference sets them,
                    // since their window would leave the grid.
                    const bool inner = x >= r && y >= r && x < w - r && y < h - r;
                    ASSERT_EQ(at(dilated, x, y), inner ? at(reference, x, y) : 0) << x << "," << y << " r " << r;
                }
        }
        for (auto [r1, r2] : {std::pair<int, int>(1, 2), std::pair<int, int>(2, 3), std::pair<int, int>(5, 6)}) {
            const CqvGridT<int> band = maskEdgeBand(mask, r1, r2, nullptr);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // A cell is set when its r1 window is full and its r2 window is not. Where
                    // only the r1 window fits into the grid, the larger one counts as not full. In
                    // a full mask with radii 1 and 2, x = 0 gives 0, x = 1 gives 1 and x = 2 gives
                    // 0 again.
                    int expected = 0;
                    if (x >= r2 && y >= r2 && x < w - r2 && y < h - r2)
                        expected = windowFull(mask, x, y, r1) && !windowFull(mask, x, y, r2);
                    else if (x >= r1 && y >= r1 && x < w - r1 && y < h - r1)
                        expected = windowFull(mask, x, y, r1);
                    ASSERT_EQ(at(band, x, y), expected) << x << "," << y << " band " << r1 << "," << r2;
                }
        }
    }
}

TEST(RegionOutlines, AbortLeavesRowsUndone)
{
    const CqvGridT<int> mask = gridOf(20, 20, [](int, int) { return 1; });
    // The flag is up before the call, so no row is processed. Without it the full mask would set
    // the 18 x 18 inner cells.
    const std::atomic<bool> abort {true};
    const CqvGridT<int> dilated = dilateMask(mask, 1, &abort);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(dilated.cells()[i], 0);
}

TEST(RegionOutlines, TracingFindsClosedOutlinesOnly)
{
    // A ring of one-cell width (a closed outline) and an open line; (W + H) / 40 = 10, so an
    // outline needs 20 points and is closed only after more than 10.
    const CqvGridT<int> ringAndLine = gridOf(300, 100, [](int x, int y) {
        // The ring is 26 x 21 cells and 90 cells round, well over the 20 points needed. The line
        // has 251 cells and fails only because its ends do not meet.
        const bool ring = ((x == 5 || x == 30) && y >= 5 && y <= 25) || ((y == 5 || y == 25) && x >= 5 && x <= 30);
        const bool line = y == 35 && x >= 5 && x <= 255;
        return ring || line ? 1 : 0;
    });
    // Tracing erases the cells it follows, those of the rejected line included, so it works on a
    // copy and leaves the mask empty.
    CqvGridT<int> mask = ringAndLine;
    std::vector<Polygon> raw, hulls;
    traceMaskOutlines(mask, raw, hulls);
    ASSERT_EQ(hulls.size(), 1u);
    EXPECT_TRUE(mask.isEmpty());
    const Polygon box = boundingCorners(hulls[0]);
    EXPECT_EQ(box, rectangle(5, 5, 25, 20));
    // A hull repeats its first point at the end.
    EXPECT_EQ(hulls[0].front(), hulls[0].back());

    // Too short: fewer than 2 (W + H) / 40 points.
    CqvGridT<int> tiny = gridOf(400, 400, [](int x, int y) {
        // This closed ring has only 12 cells, while 2 * (400 + 400) / 40 asks for 40 points.
        return ((x == 10 || x == 13) && y >= 10 && y <= 13) || ((y == 10 || y == 13) && x >= 10 && x <= 13) ? 1 : 0;
    });
    raw.clear();
    hulls.clear();
    traceMaskOutlines(tiny, raw, hulls);
    EXPECT_TRUE(hulls.empty());
}

TEST(RegionOutlines, JunctionCellIsKeptForTheSecondBranch)
{
    // Coming from the left (direction 2, right) into a cell with branches going up-right and
    // down-right: the cell joins two branches and stays.
    CqvGridT<int> mask = gridOf(5, 5, [](int x, int y) { return (x == 3 && y == 1) || (x == 3 && y == 3) || (x == 2 && y == 2) ? 1 : 0; });
    // The empty cell (3, 2) separates the two branches into two runs. Clearing the junction would
    // cut the second branch off from the outline.
    eraseTracedPixel(mask, Point(2, 2), 2);
    EXPECT_EQ(at(mask, 2, 2), 1);
    // One branch only: cleared.
    CqvGridT<int> single = gridOf(5, 5, [](int x, int y) { return (x == 3 && y == 1) || (x == 2 && y == 2) ? 1 : 0; });
    eraseTracedPixel(single, Point(2, 2), 2);
    EXPECT_EQ(at(single, 2, 2), 0);
    // Two neighbours side by side form one run: cleared.
    CqvGridT<int> run = gridOf(5, 5, [](int x, int y) { return (x == 3 && y == 1) || (x == 3 && y == 2) || (x == 2 && y == 2) ? 1 : 0; });
    eraseTracedPixel(run, Point(2, 2), 2);
    EXPECT_EQ(at(run, 2, 2), 0);
}

TEST(RegionOutlines, SimplificationOnAStackMatchesTheRecursion)
{
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        Polygon points;
        const int n = 2 + int(random() % 200);
        int x = 0, y = 0;
        for (int i = 0; i < n; ++i) {
            // Steps of -2 to 4 in x and -3 to 3 in y drift right but may also turn back or repeat
            // a point, which covers zero-length offsets.
            x += int(random() % 7) - 2;
            y += int(random() % 7) - 3;
            points.emplace_back(x, y);
        }
        EXPECT_EQ(simplifyPolyline(points, 0, n - 1, 3.0), simplifyRecursively(points, 0, n - 1, 3.0)) << round;
    }
    // A long zig-zag splits at every point; the stack form needs no deep recursion.
    Polygon zigzag;
    for (int i = 0; i < 200000; ++i) zigzag.emplace_back(i * 10, (i % 2) * 10 + i);
    EXPECT_EQ(simplifyPolyline(zigzag, 0, int(zigzag.size()) - 1, 3.0).size(), zigzag.size());
    // With the same first and last index both ends are still written, so one point comes back
    // twice.
    EXPECT_EQ(simplifyPolyline({Point(4, 4)}, 0, 0, 3.0), (Polygon {Point(4, 4), Point(4, 4)}));
}

TEST(RegionOutlines, HullAndMinimumAreaRectangle)
{
    const Polygon points {Point(0, 0), Point(10, 0), Point(5, 3), Point(10, 10), Point(0, 10), Point(4, 6)};
    const Polygon hull = convexHull(points);
    // Four corners plus the repeated first one; (5, 3) and (4, 6) lie inside and disappear.
    ASSERT_EQ(hull.size(), 5u);
    EXPECT_EQ(hull.front(), Point(0, 0));
    EXPECT_EQ(hull.back(), Point(0, 0));
    EXPECT_EQ(boundingCorners(hull), rectangle(0, 0, 10, 10));
    EXPECT_EQ(boundingCorners(minAreaRectangle(hull)), rectangle(0, 0, 10, 10));

    // Turned edges leave rounding noise in the corners: no pixel is lost to it.
    EXPECT_EQ(minAreaRectangle(convexHull(rectangle(0, 0, 210, 297))).size(), 4u);
    EXPECT_EQ(boundingCorners(minAreaRectangle(convexHull(rectangle(3, 4, 210, 297)))), rectangle(3, 4, 210, 297));

    // Only collinear points: no rectangle.
    EXPECT_TRUE(minAreaRectangle(convexHull({Point(0, 0), Point(5, 5), Point(10, 10)})).empty());
    EXPECT_TRUE(minAreaRectangle({}).empty());

    // A turned rectangle's hull comes back as that rectangle.
    const Polygon turned = NqvQuadGeometry::rotatePoints(rectangle(100, 100, 300, 200), 0.3, Point(250, 200));
    const Polygon found = minAreaRectangle(convexHull(turned));
    ASSERT_EQ(found.size(), 4u);
    // The found rectangle may start at another corner, so each corner is matched with its nearest
    // one. The turn rounds to whole pixels, hence the tolerance.
    for (const Point& p : found) {
        double nearest = 1e9;
        for (const Point& q : turned) nearest = std::min(nearest, NqvQuadGeometry::pointDistance(p, q));
        EXPECT_LE(nearest, 3.0);
    }
}

TEST(RegionOutlines, PaperRatioOfMode8)
{
    // 297 / 210 is about 1.414 and passes mode 8. 300 / 200 is 1.5 and is dropped, as is the empty
    // polygon.
    const std::vector<Polygon> polygons {rectangle(0, 0, 210, 297), rectangle(0, 0, 200, 300), Polygon()};
    const std::vector<Polygon> eight = rectanglesOfPolygons(polygons, 8);
    ASSERT_EQ(eight.size(), 1u);
    EXPECT_EQ(boundingCorners(eight[0]), rectangle(0, 0, 210, 297));
    // Every other mode keeps every rectangle, the empty one included.
    EXPECT_EQ(rectanglesOfPolygons(polygons, 0).size(), 3u);
}

TEST(RegionOutlines, BoundingBoxOfTheMask)
{
    // An empty mask yields an inverted box: left 30, top 20, right 0, bottom 0. A caller has to
    // expect left greater than right.
    EXPECT_EQ(maskBoundingBox(gridOf(30, 20, [](int, int) { return 0; })),
        (Polygon {Point(30, 20), Point(0, 20), Point(0, 0), Point(30, 0)}));
    // The two cells give left 4, top 2, right 9 and bottom 7. The size is the difference of the
    // cell positions, not the number of cells.
    EXPECT_EQ(maskBoundingBox(gridOf(30, 20, [](int x, int y) { return x == 4 && y == 7 ? 1 : (x == 9 && y == 2); })),
        rectangle(4, 2, 5, 5));
}

TEST(RegionOutlines, RegionRectanglesOfADrawnPhoto)
{
    // One upright photo: its rectangle, x one pixel more than the traced cells.
    const QImage sheet = NqvFrameCandidatesTest::drawSheet(400, 300, {NqvFrameCandidatesTest::photo(100, 80, 200, 120, 0.0)});
    const auto bitmap = NqvFrameCandidatesTest::bitmapOf<NqvTestPixels::RGBA8>(sheet, 100);
    for (int mode : {0, 1, 8, 99}) {
        const std::vector<Polygon> found = findRegionRectangles(bitmap.get(), Point(), mode, 1, 25, nullptr, nullptr);
        if (mode == 8) {
            // 200 x 120 is no A-paper ratio.
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << mode;
        const Polygon box = boundingCorners(found[0]);
        EXPECT_NEAR(box[0].x, 100, 3) << mode;
        EXPECT_NEAR(box[0].y, 80, 3) << mode;
        EXPECT_NEAR(box[2].x, 300, 3) << mode;
        EXPECT_NEAR(box[2].y, 200, 3) << mode;
    }
    // The offset moves every corner; modes from 11 report the mask's bounding box.
    Polygon box;
    const std::vector<Polygon> moved = findRegionRectangles(bitmap.get(), Point(1000, 2000), 11, 1, 25, &box, nullptr);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(boundingCorners(moved[0])[0].x, 1100, 4);
    EXPECT_NEAR(boundingCorners(moved[0])[0].y, 2080, 4);
    // The box keeps the bitmap's own coordinates, although the rectangles were moved by the
    // offset. It spans cells 100 to 299 and 80 to 199.
    EXPECT_EQ(box, rectangle(100, 80, 199, 119));

    const std::atomic<bool> abort {true};
    EXPECT_TRUE(findRegionRectangles(bitmap.get(), Point(), 0, 1, 25, nullptr, &abort).empty());
    const auto empty = NqvFrameCandidatesTest::bitmapOf<NqvTestPixels::RGBA8>(NqvFrameCandidatesTest::drawSheet(200, 100, {}), 100);
    EXPECT_TRUE(findRegionRectangles(empty.get(), Point(), 0, 1, 25, nullptr, nullptr).empty());
}

TEST(RegionOutlines, ResultXIsOneMoreThanTheTracedCells)
{
    // The pipeline of mode 99 by hand: the traced rectangles, then the same through
    // findRegionRectangles, whose corners have x + 1 and the same y.
    const QImage sheet = NqvFrameCandidatesTest::drawSheet(300, 200, {NqvFrameCandidatesTest::photo(60, 40, 150, 100, 5.0)});
    const auto bitmap = NqvFrameCandidatesTest::bitmapOf<NqvTestPixels::RGBA8>(sheet, 100);
    // Read from the inside out: object mask, band between 2 and 3, dilation by 3, then band
    // between 1 and 2. Another order or radius shifts the outlines and breaks the exact comparison
    // below.
    CqvGridT<int> band = maskEdgeBand(
        dilateMask(maskEdgeBand(NqvObjectMask::buildObjectMask(bitmap.get(), 0, 1, 0, 25), 2, 3, nullptr), 3, nullptr), 1, 2,
        nullptr);
    std::vector<Polygon> raw, hulls;
    traceMaskOutlines(band, raw, hulls);
    // The shift has to come before the rectangles are fitted, because fitting and squaring round
    // the corners.
    for (Polygon& hull : hulls)
        for (Point& p : hull) p.x += 1;
    std::vector<Polygon> expected = rectanglesOfPolygons(hulls, 99);
    for (Polygon& r : expected) NqvQuadGeometry::growQuadrilateral(r, 0);
    EXPECT_EQ(findRegionRectangles(bitmap.get(), Point(), 99, 1, 25, nullptr, nullptr), expected);
    // Without this, two empty lists would pass as equal.
    ASSERT_EQ(expected.size(), 1u);
}
