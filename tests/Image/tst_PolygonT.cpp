#include "Image/qvPolygonT.h"

#include <gtest/gtest.h>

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
