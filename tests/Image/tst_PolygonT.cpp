#include "Image/qvPolygonT.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PolygonT, FromRectGivesTheFourCornersClockwiseOrNothing)
{
    const CqvPolygonD p = CqvPolygonD::fromRect(CqvRectT<double>(1.0, 2.0, 5.0, 8.0));
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0], CqvPointD(1.0, 2.0));
    EXPECT_EQ(p[1], CqvPointD(5.0, 2.0));
    EXPECT_EQ(p[2], CqvPointD(5.0, 8.0));
    EXPECT_EQ(p[3], CqvPointD(1.0, 8.0));
    EXPECT_TRUE(CqvPolygonD::fromRect(CqvRectT<double>(1.0, 2.0, 1.0, 8.0)).isEmpty());
    EXPECT_TRUE(CqvPolygonD::fromRect(CqvRectT<int>(0, 5, 4, 2)).isEmpty());
}

TEST(PolygonT, ScaledShrinksAboutTheMeanOfTheVertices)
{
    const CqvPolygonD p = CqvPolygonD::fromRect(CqvRectT<double>(0.0, 0.0, 100.0, 50.0));
    EXPECT_EQ(p.scaled(1.0), p);
    const CqvPolygonD q = p.scaled(0.2);
    EXPECT_DOUBLE_EQ(q[0].x, 40.0);
    EXPECT_DOUBLE_EQ(q[0].y, 20.0);
    EXPECT_DOUBLE_EQ(q[2].x, 60.0);
    EXPECT_DOUBLE_EQ(q[2].y, 30.0);
    EXPECT_TRUE(CqvPolygonD().scaled(0.5).isEmpty());
}

TEST(PolygonT, CentreBoundsAndEnclosingRectangle)
{
    struct Case
    {
        std::vector<CqvPointD> points;
        CqvPointD center;
        CqvRectD bounds;
        CqvRectT<int> enclosing;
    };
    const Case cases[] = {
        // No points: zeros everywhere, and nothing is read.
        {{}, {0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0}},
        {{{-0.5, -0.5}, {2.2, 3.0}}, {0.85, 1.25}, {-0.5, -0.5, 2.2, 3.0}, {0, 0, 3, 3}},
        // The extremes come from different points, whichever comes first.
        {{{4.0, 1.0}, {1.0, 7.5}, {6.5, 2.0}}, {11.5 / 3.0, 3.5}, {1.0, 1.0, 6.5, 7.5}, {1, 1, 7, 8}},
        // One point: a rectangle of no size at that point, rounded outward on the right.
        {{{-2.5, 3.25}}, {-2.5, 3.25}, {-2.5, 3.25, -2.5, 3.25}, {-2, 3, -2, 4}},
    };
    for (const Case& c : cases) {
        const CqvPolygonD polygon(c.points);
        const CqvPointD center = polygon.getCenter();
        EXPECT_DOUBLE_EQ(center.x, c.center.x) << c.points.size();
        EXPECT_DOUBLE_EQ(center.y, c.center.y) << c.points.size();
        EXPECT_EQ(polygon.getBoundingRect(), c.bounds) << c.points.size();
        EXPECT_EQ(polygon.getEnclosingRect(), c.enclosing) << c.points.size();
    }
    // Integer points give the same rectangles through double; their centre is an integer
    // point, each mean truncated toward zero, and float points take the mean in float.
    const CqvPolygonT<CqvPointT<int>> ints(std::vector<CqvPointT<int>> {{3, -2}, {-1, 5}});
    EXPECT_EQ(ints.getBoundingRect(), CqvRectD(-1.0, -2.0, 3.0, 5.0));
    EXPECT_EQ(ints.getCenter(), CqvPointT<int>(1, 1));
    const CqvPolygonT<CqvPointT<int>> corner(std::vector<CqvPointT<int>> {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(corner.getCenter(), CqvPointT<int>(0, 0));
    const CqvPolygonT<CqvPointT<int>> negative(std::vector<CqvPointT<int>> {{-1, -3}, {-2, 0}});
    EXPECT_EQ(negative.getCenter(), CqvPointT<int>(-1, -1));
    // Coordinates whose sum passes the int range still give their mean.
    const CqvPolygonT<CqvPointT<int>> far(std::vector<CqvPointT<int>> {{INT_MAX, INT_MIN}, {INT_MAX - 2, INT_MIN}});
    EXPECT_EQ(far.getCenter(), CqvPointT<int>(INT_MAX - 1, INT_MIN));
    const CqvPolygonT<CqvPointT<float>> floats(
        std::vector<CqvPointT<float>> {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(floats.getCenter(), CqvPointT<float>(2.0f / 3.0f, 1.0f / 3.0f));
    EXPECT_EQ(floats.getEnclosingRect(), CqvRectT<int>(0, 0, 1, 1));
}
