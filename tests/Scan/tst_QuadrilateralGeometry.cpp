#include "Scan/qvQuadrilateralGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvQuadGeometry;

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;

Polygon box(int left, int top, int width, int height)
{
    return {Point(left, top), Point(left + width, top), Point(left + width, top + height), Point(left, top + height)};
}

// A rectangle of w x h about (cx, cy) turned clockwise on screen by `degrees`, corners rounded.
Polygon turnedBox(int cx, int cy, int w, int h, double degrees)
{
    return rotatePoints(box(cx - w / 2, cy - h / 2, w, h), degrees * kDegree, Point(cx, cy));
}
} // namespace

TEST(QuadrilateralGeometry, SegmentAngles)
{
    struct Case
    {
        Point to;
        double degrees;
    };
    const Case cases[] = {{Point(5, 0), 0.0}, {Point(0, 5), 90.0}, {Point(-5, 0), 180.0}, {Point(0, -5), 270.0},
        {Point(0, 0), 0.0}, {Point(-1, -1), 225.0}, {Point(1, 1), 45.0}, {Point(1, -1), 315.0}};
    for (const Case& c : cases) EXPECT_NEAR(segmentAngleDegrees(Point(0, 0), c.to), c.degrees, 0.01) << c.to.x << "," << c.to.y;
    EXPECT_EQ(segmentAngleDegrees(Point(0, 0), Point(0, -5)), 270.0);
}

TEST(QuadrilateralGeometry, CentroidAndRotation)
{
    EXPECT_EQ(integerCentroid({}), Point(0, 0));
    EXPECT_EQ(integerCentroid({Point(0, 0), Point(3, 0), Point(3, 2)}), Point(2, 0));
    EXPECT_EQ(integerCentroid({Point(-3, -3), Point(0, 0)}), Point(-1, -1)); // toward zero
    // A quarter turn about (0, 0) is clockwise on screen: right becomes down.
    EXPECT_EQ(rotatePoints({Point(10, 0)}, 90 * kDegree, Point(0, 0)), (Polygon {Point(0, 10)}));
    // Halves round away from zero.
    EXPECT_EQ(rotatePoints({Point(1, 0)}, 60 * kDegree, Point(0, 0)), (Polygon {Point(1, 1)}));
    EXPECT_EQ(rotatePoints({Point(-1, 0)}, 60 * kDegree, Point(0, 0)), (Polygon {Point(-1, -1)}));
}

TEST(QuadrilateralGeometry, Unrotate)
{
    Polygon r;
    double theta = 1.0;
    // Clockwise from the top-left: the same corners, no turn.
    const Polygon upright = box(10, 20, 100, 50);
    ASSERT_TRUE(unrotateQuadrilateral(upright, r, theta));
    EXPECT_EQ(r, upright);
    EXPECT_EQ(theta, 0.0);
    // Counter-clockwise from the top-left: the same place in its own order after the quarter turn.
    const Polygon ccw {upright[0], upright[3], upright[2], upright[1]};
    ASSERT_TRUE(unrotateQuadrilateral(ccw, r, theta));
    EXPECT_NEAR(theta, 0.0, 1e-6);
    for (const Point& p : r) {
        bool found = false;
        for (const Point& q : upright) found = found || (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1);
        EXPECT_TRUE(found) << p.x << "," << p.y;
    }

    struct Case
    {
        double turn;     // degrees the region is turned clockwise
        double expected; // theta in degrees
        int startIndex;  // the corner of the region r starts at
    };
    // The region 300 x 100 turned: at 60 degrees its top corner's next edge falls by 60 and the
    // previous corner starts; at 30 the top corner itself.
    const Case cases[] = {{30.0, -30.0, -1}, {60.0, 30.0, -1}, {-20.0, 20.0, -1}};
    for (const Case& c : cases) {
        const Polygon region = turnedBox(500, 500, 300, 100, c.turn);
        ASSERT_TRUE(unrotateQuadrilateral(region, r, theta)) << c.turn;
        EXPECT_NEAR(theta / kDegree, c.expected, 0.5) << c.turn;
        // r is axis-parallel and turns back onto the region.
        EXPECT_NEAR(r[0].y, r[1].y, 1);
        EXPECT_NEAR(r[1].x, r[2].x, 1);
        const Polygon back = rotatePoints(r, -theta, integerCentroid(region));
        for (size_t i = 0; i < 4; ++i) {
            bool found = false;
            for (const Point& q : region) found = found || (std::abs(back[i].x - q.x) <= 2 && std::abs(back[i].y - q.y) <= 2);
            EXPECT_TRUE(found) << c.turn;
        }
    }
    // At 60: r starts from the corner before the topmost one.
    {
        const Polygon region = turnedBox(500, 500, 300, 100, 60.0);
        int top = 0;
        for (int i = 1; i < 4; ++i)
            if (region[size_t(i)].y < region[size_t(top)].y) top = i;
        ASSERT_TRUE(unrotateQuadrilateral(region, r, theta));
        const Polygon back = rotatePoints(r, -theta, integerCentroid(region));
        EXPECT_LE(pointDistance(back[0], region[size_t((top + 3) % 4)]), 2.0);
    }
    // Two corners with the smallest y: the lower index starts.
    ASSERT_TRUE(unrotateQuadrilateral({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, r, theta));
    EXPECT_EQ(r[0], Point(0, 0));

    // Not four corners, and coinciding corners, fail without writing.
    r = {Point(7, 7)};
    theta = 5.0;
    EXPECT_FALSE(unrotateQuadrilateral({Point(0, 0), Point(1, 0), Point(1, 1)}, r, theta));
    EXPECT_FALSE(unrotateQuadrilateral({Point(0, 0), Point(0, 0), Point(5, 5), Point(0, 5)}, r, theta));
    EXPECT_FALSE(unrotateQuadrilateral({Point(3, 3), Point(3, 3), Point(3, 3), Point(3, 3)}, r, theta));
    EXPECT_EQ(r, (Polygon {Point(7, 7)}));
    EXPECT_EQ(theta, 5.0);
}

TEST(QuadrilateralGeometry, Grow)
{
    Polygon q = box(100, 100, 100, 50);
    ASSERT_TRUE(growQuadrilateral(q, -3));
    EXPECT_EQ(q, box(103, 103, 94, 44));
    q = box(100, 100, 100, 50);
    ASSERT_TRUE(growQuadrilateral(q, 2));
    EXPECT_EQ(q, box(98, 98, 104, 54));
    // 0 squares a skewed quadrilateral up.
    q = {Point(0, 0), Point(100, 2), Point(100, 50), Point(0, 50)};
    ASSERT_TRUE(growQuadrilateral(q, 0));
    EXPECT_NEAR(pointDistance(q[0], q[2]), pointDistance(q[1], q[3]), 2.0);
    Polygon three {Point(0, 0), Point(1, 0), Point(1, 1)};
    EXPECT_FALSE(growQuadrilateral(three, 5));
    EXPECT_EQ(three.size(), 3u);
}

TEST(QuadrilateralGeometry, PointInPolygon)
{
    const Polygon square = box(0, 0, 10, 10);
    const Polygon slanted {Point(0, 0), Point(10, 10), Point(0, 10)};
    Polygon twice = square;
    twice.insert(twice.end(), square.begin(), square.end());
    struct Case
    {
        const Polygon* polygon;
        Point point;
        int expected;
    };
    const Case cases[] = {{&square, Point(5, 5), 1}, {&square, Point(15, 5), -1}, {&square, Point(-1, -1), -1},
        // on the slanted edge, which crosses the point's height
        {&slanted, Point(4, 4), 0}, {&slanted, Point(7, 7), 0}, {&slanted, Point(2, 6), 1}, {&slanted, Point(6, 2), -1},
        {&twice, Point(5, 5), 8}};
    for (const Case& c : cases) EXPECT_EQ(pointInPolygon(*c.polygon, c.point), c.expected) << c.point.x << "," << c.point.y;
    EXPECT_EQ(pointInPolygon({}, Point(0, 0)), -1);
}

TEST(QuadrilateralGeometry, OverlapIsNotSymmetric)
{
    const Polygon large = box(0, 0, 100, 100), small = box(45, 45, 10, 10);
    EXPECT_TRUE(overlapsPolygon(small, large));
    // No corner of the large one lies in the small one, but its centroid does.
    EXPECT_TRUE(overlapsPolygon(large, small));
    // Crossing bars: no corner and no centroid of one inside the other.
    EXPECT_FALSE(overlapsPolygon(box(0, 45, 100, 10), box(45, 0, 10, 30)));
    EXPECT_FALSE(overlapsPolygon(box(200, 200, 5, 5), large));
}

TEST(QuadrilateralGeometry, RectInsideAndStripShapes)
{
    const CqvRectT<int> area(0, 0, 100, 50);
    EXPECT_TRUE(isRectInside(CqvRectD(0, 0, 100, 50), area, 0, 0));
    EXPECT_FALSE(isRectInside(CqvRectD(-0.5, 0, 100, 50), area, 0, 0));
    EXPECT_TRUE(isRectInside(CqvRectD(-0.5, 0, 100.5, 50), area, 1, 0));
    EXPECT_FALSE(isRectInside(CqvRectD(0, 0, 100, 50.5), area, 1, 0));

    struct Case
    {
        float w, h;
        bool narrowH, narrowV, wideH, wideV;
    };
    const Case cases[] = {{20, 3, true, false, false, false}, {3, 20, false, true, false, false},
        {20, 1.5f, false, false, false, false}, {7, 3.6f, false, false, false, false}, {5, 2.4f, true, false, false, false},
        {4, 2.4f, false, false, false, false}, {20, 6, false, false, true, false}, {6, 20, false, false, false, true},
        {12, 6, false, false, false, false}, {1.4f, 20, false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isNarrowHorizontalStrip(c.w, c.h), c.narrowH) << c.w << " x " << c.h;
        EXPECT_EQ(isNarrowVerticalStrip(c.w, c.h), c.narrowV) << c.w << " x " << c.h;
        EXPECT_EQ(isNarrowStrip(c.w, c.h), c.narrowH || c.narrowV) << c.w << " x " << c.h;
        EXPECT_EQ(isWideHorizontalStrip(c.w, c.h), c.wideH) << c.w << " x " << c.h;
        EXPECT_EQ(isWideVerticalStrip(c.w, c.h), c.wideV) << c.w << " x " << c.h;
    }
}
