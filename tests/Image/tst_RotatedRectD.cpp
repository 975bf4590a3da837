#include "Base/qvParameterSet.h"
#include "Image/qvRotatedRectD.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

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
    expectRect(empty.boundingRect(), 0.0, 0.0, 2.0, 2.0);
}

TEST(RotatedRectD, CornersAndBoundsTurnAboutTheCentre)
{
    const CqvRotatedRectD r(0.0, 0.0, 2.0, 1.0, 90.0);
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
    ASSERT_EQ(numbers.size(), 5);
    const double expected[] = { 2.0, 1.0, 4.0, 3.0, 10.0 };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(numbers[i].toDouble(), expected[i]) << i;
}

TEST(RotatedRectD, IsAQtMetaType)
{
    const CqvRotatedRectD r(0.0, 0.0, 1.0, 1.0, 5.0);
    const QVariant v = QVariant::fromValue(r);
    EXPECT_EQ(v.value<CqvRotatedRectD>(), r);
    const QVariant list = QVariant::fromValue(CqvRotatedRectDVector { r, r });
    EXPECT_EQ(list.value<CqvRotatedRectDVector>().size(), 2);
}
