/*
 * Fits rotated rectangles to polygons of four corners and checks the results against known sizes
 * and angles. The fit reports through pointers and a success flag, while the conversion to inches
 * returns a default rectangle on failure. The last test changes the size of a rotated rectangle
 * about its centre.
 */
#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
CqvPolygonD polygonOf(std::initializer_list<CqvPointD> points)
{
    return CqvPolygonD(std::vector<CqvPointD>(points));
}
} // namespace

TEST(PolygonRectangleFit, FitOfAnUprightRectangle)
{
    // The start values differ from the expected results, so an output that was never written would
    // show.
    double angle = 1.0, width = 0.0, height = 0.0;
    bool reversed = true;
    const CqvPolygonD box = polygonOf({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    ASSERT_TRUE(box.fitRectangleAngle(&angle, &reversed, &width, &height));
    EXPECT_NEAR(angle, 0.0, 1e-15);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(width, 10.0);
    EXPECT_EQ(height, 5.0);
    // Every output may be null.
    EXPECT_TRUE(box.fitRectangleAngle(nullptr, nullptr, nullptr, nullptr));

    // Pixels are divided by the resolution and then moved by the offset: 10 / 100 + 1 = 1.1 and 5
    // / 100 + 2 = 2.05.
    const CqvRotatedRectD inches = box.toRotatedRectInches(CqvSizeD(100, 100), CqvPointD(1, 2));
    EXPECT_NEAR(inches.rect().left, 1.0, 1e-12);
    EXPECT_NEAR(inches.rect().top, 2.0, 1e-12);
    EXPECT_NEAR(inches.rect().right, 1.1, 1e-12);
    EXPECT_NEAR(inches.rect().bottom, 2.05, 1e-12);
    EXPECT_NEAR(inches.angle(), 0.0, 1e-12);
}

TEST(PolygonRectangleFit, TurnedRectangleKeepsCentreSizeAndAngle)
{
    const CqvRotatedRectD drawn(100, 200, 400, 350, 12.0);
    const CqvPolygonD corners = drawn.cornerPoints();
    CqvRotatedRectD fitted;
    ASSERT_TRUE(corners.toRotatedRect(&fitted));
    EXPECT_TRUE(fitted.isEqual(drawn, 1e-9));
    // Listed the other way round, the same rectangle.
    const CqvPolygonD backwards(std::vector<CqvPointD> {corners[0], corners[3], corners[2], corners[1]});
    ASSERT_TRUE(backwards.toRotatedRect(&fitted));
    EXPECT_TRUE(fitted.isEqual(drawn, 1e-9));
    bool reversed = false;
    ASSERT_TRUE(backwards.fitRectangleAngle(nullptr, &reversed, nullptr, nullptr));
    EXPECT_TRUE(reversed);
}

TEST(PolygonRectangleFit, OnlyFourPointsAndPositiveResolutions)
{
    const CqvPolygonD three = polygonOf({{0, 0}, {10, 0}, {10, 5}});
    // A failed fit must leave its outputs alone; 7.0 is a value to recognise that by.
    double angle = 7.0;
    EXPECT_FALSE(three.fitRectangleAngle(&angle, nullptr, nullptr, nullptr));
    EXPECT_EQ(angle, 7.0);
    CqvRotatedRectD untouched(1, 2, 3, 4, 5);
    EXPECT_FALSE(three.toRotatedRect(&untouched));
    EXPECT_EQ(untouched, CqvRotatedRectD(1, 2, 3, 4, 5));
    EXPECT_EQ(three.toRotatedRectInches(CqvSizeD(100, 100), CqvPointD()), CqvRotatedRectD());

    const CqvPolygonD box = polygonOf({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    // One axis with a resolution of zero or below is enough to get the default rectangle.
    EXPECT_EQ(box.toRotatedRectInches(CqvSizeD(0, 100), CqvPointD()), CqvRotatedRectD());
    EXPECT_EQ(box.toRotatedRectInches(CqvSizeD(100, -1), CqvPointD()), CqvRotatedRectD());
}

TEST(PolygonRectangleFit, InflateKeepsTheCentre)
{
    for (double angle : {0.0, 30.0, -40.0}) {
        CqvRotatedRectD rect(10, 20, 110, 70, angle);
        const CqvPointD centre = rect.center();
        // The arguments change the whole size: 100 - 6 = 94 and 50 - 4 = 46, so opposite sides
        // move in by 3 and 2.
        rect.inflate(-6, -4);
        EXPECT_NEAR(rect.center().x, centre.x, 1e-12);
        EXPECT_NEAR(rect.center().y, centre.y, 1e-12);
        EXPECT_NEAR(rect.rect().width(), 94, 1e-12);
        EXPECT_NEAR(rect.rect().height(), 46, 1e-12);
        EXPECT_EQ(rect.angle(), angle);
    }
}
