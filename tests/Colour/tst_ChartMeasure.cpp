// The patch geometry of the calibration charts: colour area, grey strip and shrunk cells.
#include "Colour/qvChartMeasure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
CqvPolygonD polygon(std::initializer_list<CqvPointD> points)
{
    CqvPolygonD p;
    for (const CqvPointD& point : points) p.append(point);
    return p;
}

// The 24 × 16 unit chart: one unit per patch of the standard IT8 target.
const CqvPolygonD kIT8Corners = polygon({{0, 0}, {24, 0}, {24, 16}, {0, 16}});

::testing::AssertionResult sameQuad(const CqvPolygonD& actual, const CqvPolygonD& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points against " << expected.size();
    for (int i = 0; i < actual.size(); ++i)
        if (std::fabs(actual[i].x - expected[i].x) > 1e-12 || std::fabs(actual[i].y - expected[i].y) > 1e-12)
            return ::testing::AssertionFailure() << "point " << i << " is (" << actual[i].x << ", " << actual[i].y
                                                 << ") against (" << expected[i].x << ", " << expected[i].y << ")";
    return ::testing::AssertionSuccess();
}

CqvPointD centre(const CqvPolygonD& p)
{
    CqvPointD m;
    for (const CqvPointD& q : p.points()) m = CqvPointD(m.x + q.x / p.size(), m.y + q.y / p.size());
    return m;
}
} // namespace

TEST(ChartMeasure, standardTargetAreasPatchesAndGreyStepsOnAUnitChart)
{
    const CqvChartMeasure chart(1, 22, 12, 24, 1);
    EXPECT_DOUBLE_EQ(chart.getInsetFactor(), 0.7);
    EXPECT_TRUE(sameQuad(chart.getChartColorPolygon(kIT8Corners), polygon({{1, 1}, {23, 1}, {23, 13}, {1, 13}})));
    EXPECT_TRUE(sameQuad(chart.getGreyScalePolygon(kIT8Corners), polygon({{0, 14}, {24, 14}, {24, 16}, {0, 16}})));
    // Patch A1: a square of side 0.3 round (1.5, 1.5).
    EXPECT_TRUE(sameQuad(chart.getPatchPolygon(kIT8Corners, 0, 0, 0.7),
        polygon({{1.35, 1.35}, {1.65, 1.35}, {1.65, 1.65}, {1.35, 1.65}})));
    // Grey step 0 is one patch wide and two patches tall.
    const CqvPolygonD grey0 = chart.getGreyPatchPolygon(kIT8Corners, 0, 0, 0.0);
    EXPECT_TRUE(sameQuad(grey0, polygon({{0, 14}, {1, 14}, {1, 16}, {0, 16}})));
    EXPECT_DOUBLE_EQ(centre(grey0).x, 0.5);
    EXPECT_DOUBLE_EQ(centre(grey0).y, 15.0);
    // The last patch, L22, ends where the colour area ends.
    EXPECT_TRUE(sameQuad(chart.getPatchPolygon(kIT8Corners, 21, 11, 0.0), polygon({{22, 12}, {23, 12}, {23, 13}, {22, 13}})));
}

TEST(ChartMeasure, marginsByChartTypeFollowATurnedChart)
{
    // A chart turned by 90°: the unit coordinates follow the corners, not the axes.
    const CqvPolygonD turned = polygon({{40, 0}, {40, 38}, {0, 38}, {0, 0}});
    struct Case { int type; int columns; int rows; CqvPolygonD colour; };
    const Case cases[] = {
        // One patch on every side: u 1/38 ... 37/38, v 1/26 ... 25/26.
        {2, 36, 24, polygon({{40 - 40.0 / 26, 1}, {40 - 40.0 / 26, 37}, {40.0 / 26, 37}, {40.0 / 26, 1}})},
        {3, 24, 12, polygon({{40 - 40.0 / 14, 38.0 / 26}, {40 - 40.0 / 14, 38 - 38.0 / 26}, {40.0 / 14, 38 - 38.0 / 26},
                            {40.0 / 14, 38.0 / 26}})},
        // The printer target has no margin.
        {4, 27, 38, turned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CqvChartMeasure chart(c.type, c.columns, c.rows, 0, c.type == 4 ? 1 : 0);
        EXPECT_TRUE(sameQuad(chart.getChartColorPolygon(turned), c.colour));
    }
    EXPECT_DOUBLE_EQ(CqvChartMeasure(4, 27, 38, 0, 1).getInsetFactor(), 0.5);
}

TEST(ChartMeasure, insetIsHeldToItsRangeAndBadInputGivesEmptyOrCopiedPolygons)
{
    const CqvPolygonD square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // 0.95 shrinks like 0.9; a negative inset keeps the whole cell.
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 1, 1, 0, 0, 0.95),
        CqvChartMeasure::getCellPolygon(square, 1, 1, 0, 0, 0.9)));
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 1, 1, 0, 0, 0.9), polygon({{4.5, 4.5}, {5.5, 4.5}, {5.5, 5.5}, {4.5, 5.5}})));
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 2, 2, 1, 0, -1.0), polygon({{5, 0}, {10, 0}, {10, 5}, {5, 5}})));
    // A grid dimension of 0 spans the whole area.
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 0, 0, 3, 3, 0.0), square));
    for (const CqvPolygonD& bad : {polygon({{0, 0}, {1, 0}, {1, 1}}), polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}})}) {
        EXPECT_TRUE(CqvChartMeasure::getSubPolygon(bad, 0, 0, 1, 1).isEmpty());
        EXPECT_TRUE(CqvChartMeasure(1, 22, 12, 24, 1).getPatchPolygon(bad, 0, 0, 0.7).isEmpty());
    }
    const CqvChartMeasure invalid(7, 22, 12, 24, 1);
    EXPECT_DOUBLE_EQ(invalid.getInsetFactor(), 0.0);
    EXPECT_TRUE(sameQuad(invalid.getChartColorPolygon(square), square));
}
