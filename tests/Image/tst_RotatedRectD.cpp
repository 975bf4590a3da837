/*
 * Checks rotated rectangles, which keep an upright rectangle and an angle in degrees and work out
 * corners and bounds by turning about the centre. Further tests store them in a parameter set and
 * a QVariant, resize them and compare them with a tolerance. The last two cover the containment
 * test and the translation of plain rectangles.
 */
#include "Base/qvParameterSet.h"
#include "Image/qvRotatedRectD.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cmath>

namespace {
void expectRect(const CqvRectD& r, double l, double t, double ri, double b)
{
    EXPECT_NEAR(r.left, l, 1e-12);
    EXPECT_NEAR(r.top, t, 1e-12);
    EXPECT_NEAR(r.right, ri, 1e-12);
    EXPECT_NEAR(r.bottom, b, 1e-12);
}
} // namespace

TEST(RotatedRectD, EmptyRectangleHasCornersAtOriginAndBoundsToItsCentre)
{
    const CqvRotatedRectD empty(2.0, 1.0, 2.0, 3.0, 0.0); // zero width
    const CqvPolygonD corners = empty.cornerPoints();
    ASSERT_EQ(corners.size(), 4);
    for (const CqvPointD& p : corners.points()) EXPECT_EQ(p, CqvPointD(0.0, 0.0));
    // The centre is ((2 + 2) / 2, (1 + 3) / 2) = (2, 2), and the bounds run from the origin, where
    // the corners lie, to that point.
    expectRect(empty.boundingRect(), 0.0, 0.0, 2.0, 2.0);
}

TEST(RotatedRectD, CornersAndBoundsTurnAboutTheCentre)
{
    const CqvRotatedRectD r(0.0, 0.0, 2.0, 1.0, 90.0);
    // The 2 by 1 rectangle turns about (1, 0.5) and becomes 1 wide and 2 high, so its top reaches
    // 0.5 - 1 = -0.5.
    expectRect(r.boundingRect(), 0.5, -0.5, 1.5, 1.5);
    // Counter-clockwise in the rotation's own sense: the top-left (0, 0) goes to (1.5, -0.5).
    const CqvPolygonD corners = r.cornerPoints();
    EXPECT_NEAR(corners[0].x, 1.5, 1e-12);
    EXPECT_NEAR(corners[0].y, -0.5, 1e-12);
    EXPECT_EQ(r.center(), CqvPointD(1.0, 0.5));

    const CqvRotatedRectD straight(1.0, 2.0, 4.0, 6.0, 0.0);
    expectRect(straight.boundingRect(), 1.0, 2.0, 4.0, 6.0);
}

TEST(RotatedRectD, RotateUsesTheStoredDegreeFactorAndLeavesEmptyPolygons)
{
    CqvPolygonD none;
    none.rotate(45.0, CqvPointD(1.0, 1.0));
    EXPECT_TRUE(none.isEmpty());

    CqvPolygonD one(std::vector<CqvPointD> { CqvPointD(1.0, 0.0) });
    one.rotate(30.0, CqvPointD(0.0, 0.0));
    // The factor is written out and the results are compared exactly, so rotate must use this same
    // double. A factor computed as pi / 180 differs in the last digits and could fail the test.
    const double radians = 30.0 * 0.017453292519943278;
    EXPECT_EQ(one[0].x, std::cos(radians));
    EXPECT_EQ(one[0].y, std::sin(radians));
}

TEST(RotatedRectD, ParameterSetStoresTopLeftBottomRightAngle)
{
    CqvParameterSet set;
    set.setValue("ScanRect", CqvRotatedRectD(1.0, 2.0, 3.0, 4.0, 10.0));
    CqvQString text;
    set.getValue("ScanRect", text);
    const QStringList numbers = text.toQString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The loop below reads five entries, so a wrong count has to end the test here.
    ASSERT_EQ(numbers.size(), 5);
    // The constructor takes left, top, right, bottom, but the text holds top before left and
    // bottom before right: 1 2 3 4 becomes 2 1 4 3.
    const double expected[] = { 2.0, 1.0, 4.0, 3.0, 10.0 };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(numbers[i].toDouble(), expected[i]) << i;
}

TEST(RotatedRectD, IsAQtMetaType)
{
    const CqvRotatedRectD r(0.0, 0.0, 1.0, 1.0, 5.0);
    const QVariant v = QVariant::fromValue(r);
    // value() returns a default-constructed object when the stored type does not match, so
    // comparing with r also proves the type.
    EXPECT_EQ(v.value<CqvRotatedRectD>(), r);
    const QVariant list = QVariant::fromValue(CqvRotatedRectDVector { r, r });
    EXPECT_EQ(list.value<CqvRotatedRectDVector>().size(), 2);
}

namespace {
// The screen position of the corner that the turn about the centre carries from (left, top).
CqvPointD turnedFirstCorner(const CqvRotatedRectD& r)
{
    return rotatePoint(CqvPointD(r.rect().left, r.rect().top), r.angle(), r.center());
}
} // namespace

TEST(RotatedRectD, ResizeKeepingFirstCornerHoldsTheTurnedFirstCorner)
{
    struct Case { double angle, dw, dh; };
    const Case cases[] = {{30.0, 0.75, -0.4}, {30.0, -1.2, 2.5}, {0.0, 1.0, 1.0}, {-17.5, 0.3, 0.0}, {90.0, 2.0, -0.5}};
    for (const Case& c : cases) {
        CqvRotatedRectD r(1.25, 0.5, 3.75, 2.0, c.angle);
        const CqvPointD before = turnedFirstCorner(r);
        // A new size moves the centre, and a turn about another centre would carry the first
        // corner elsewhere. The rectangle must therefore be shifted as well as resized, and the
        // corner is taken before and after to check that.
        r.resizeKeepingFirstCorner(c.dw, c.dh);
        EXPECT_NEAR(r.rect().width(), 2.5 + c.dw, 1e-12) << c.angle;
        EXPECT_NEAR(r.rect().height(), 1.5 + c.dh, 1e-12) << c.angle;
        const CqvPointD after = turnedFirstCorner(r);
        EXPECT_NEAR(after.x, before.x, 1e-9) << c.angle << " " << c.dw;
        EXPECT_NEAR(after.y, before.y, 1e-9) << c.angle << " " << c.dh;
    }
    // The rotation filter's resize moves the other way: its first corner does not stay.
    CqvRotatedRectD filterArea(1.25, 0.5, 3.75, 2.0, 30.0);
    const CqvPointD before = turnedFirstCorner(filterArea);
    filterArea.resizeBy(0.75, -0.4);
    EXPECT_GT(std::hypot(turnedFirstCorner(filterArea).x - before.x, turnedFirstCorner(filterArea).y - before.y), 0.05);
}

TEST(RotatedRectD, RotatePointKeepsFractionalCentres)
{
    // A quarter turn about (0.5, 0.5): an integer centre would put (1, 0.5) at (0, 1) instead.
    const CqvPointD p = rotatePoint(CqvPointD(1.0, 0.5), 90.0, CqvPointD(0.5, 0.5));
    // The offset (0.5, 0) from the centre turns into (0, 0.5), which gives (0.5, 1).
    EXPECT_NEAR(p.x, 0.5, 1e-12);
    EXPECT_NEAR(p.y, 1.0, 1e-12);
    // Without a centre the turn is about the origin: (2 cos 30, 2 sin 30) is (1.732, 1).
    const CqvPointD v = rotatePoint(CqvPointD(2.0, 0.0), 30.0);
    EXPECT_NEAR(v.x, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(v.y, 1.0, 1e-12);
}

TEST(RotatedRectD, IsEqualComparesNormalisedRectanglesWithinTheTolerance)
{
    // The tolerance applies to the sides and to the angle in degrees: a difference of 5e-7 passes
    // at 1e-6 and one of 2e-6 does not.
    const CqvRotatedRectD a(1.0, 2.0, 3.0, 5.0, 10.0);
    struct Case { CqvRotatedRectD other; double tolerance; bool equal; };
    const Case cases[] = {
        {CqvRotatedRectD(3.0, 5.0, 1.0, 2.0, 10.0), 0.0, true}, // corners given the other way round
        {CqvRotatedRectD(1.0, 2.0, 3.0, 5.0, 190.0), 1e-9, true}, // half a turn more is the same area
        {CqvRotatedRectD(1.0 + 5e-7, 2.0, 3.0, 5.0 - 5e-7, 10.0), 1e-6, true},
        {CqvRotatedRectD(1.0 + 2e-6, 2.0, 3.0, 5.0, 10.0), 1e-6, false},
        {CqvRotatedRectD(1.0, 2.0, 3.0, 5.0, 10.0 + 2e-6), 1e-6, false},
    };
    for (const Case& c : cases) EXPECT_EQ(a.isEqual(c.other, c.tolerance), c.equal) << c.other.angle();
}

TEST(RectT, IsInsideAllowsTouchingSidesAndOvershootBelowTheTolerance)
{
    const CqvRectD bounds(0.0, 0.0, 10.0, 5.0);
    EXPECT_TRUE(CqvRectD(0.0, 0.0, 10.0, 5.0).isInside(bounds));
    EXPECT_TRUE(CqvRectD(1.0, 1.0, 2.0, 2.0).isInside(bounds));
    EXPECT_FALSE(CqvRectD(-1e-9, 0.0, 1.0, 1.0).isInside(bounds));
    EXPECT_FALSE(CqvRectD(1.0, 1.0, 2.0, 5.5).isInside(bounds));
    EXPECT_TRUE(CqvRectD(-0.05, 0.0, 10.05, 5.0).isInside(bounds, 0.1, 0.0));
    // An overshoot of exactly the tolerance is refused, while 0.05 passes above. With a tolerance
    // of 0 a side that just touches is still inside.
    EXPECT_FALSE(CqvRectD(-0.1, 0.0, 1.0, 5.0).isInside(bounds, 0.1, 0.0));
}

TEST(RectT, TranslateOrdersTheCornersFirst)
{
    // The corners are first ordered to (1, 2, 3, 4) and then moved by (0.5, -1), which gives (1.5,
    // 1, 3.5, 3).
    CqvRectD r(3.0, 4.0, 1.0, 2.0);
    r.translate(0.5, -1.0);
    EXPECT_EQ(r, CqvRectD(1.5, 1.0, 3.5, 3.0));
}
