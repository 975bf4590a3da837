// The patch geometry of the calibration charts: colour area, grey strip and shrunk cells.
#include "Colour/qvChartMeasure.h"

#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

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
    // Points are compared in order, so the same square starting at another corner does not match.
    // The count is checked first because the loop reads both polygons by one index.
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
    // Chart type 1 with 22 by 12 colour patches and 24 by 1 grey steps. On 24 by 16 units the
    // colour area starts one unit in and measures 22 by 12, so each patch is one unit square and
    // the expected corners are whole numbers.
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

// The first edge runs down the right side, so u moves along y over 38 units and v runs from x = 40
// towards 0. Type 2 has 36 + 2 columns and 24 + 2 rows, which puts its first corner at y = 38 / 38
// = 1 and x = 40 - 40 / 26. Type 3 also has a margin of one patch, which divides by 26 and 14
// instead.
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
    // Column 1, row 0 of a 2 by 2 grid over 10 units: x from 5 to 10 and y from 0 to 5.
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 2, 2, 1, 0, -1.0), polygon({{5, 0}, {10, 0}, {10, 5}, {5, 5}})));
    // A grid dimension of 0 spans the whole area.
    EXPECT_TRUE(sameQuad(CqvChartMeasure::getCellPolygon(square, 0, 0, 3, 3, 0.0), square));
    // A chart area needs exactly four corners: one too few and one too many must both give an
    // empty polygon, not a result from those that are there.
    for (const CqvPolygonD& bad : {polygon({{0, 0}, {1, 0}, {1, 1}}), polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}})}) {
        EXPECT_TRUE(CqvChartMeasure::getSubPolygon(bad, 0, 0, 1, 1).isEmpty());
        EXPECT_TRUE(CqvChartMeasure(1, 22, 12, 24, 1).getPatchPolygon(bad, 0, 0, 0.7).isEmpty());
    }
    // An unknown type ends differently from bad corners: the inset is 0 and the whole polygon
    // comes back as a copy.
    const CqvChartMeasure invalid(7, 22, 12, 24, 1);
    EXPECT_DOUBLE_EQ(invalid.getInsetFactor(), 0.0);
    EXPECT_TRUE(sameQuad(invalid.getChartColorPolygon(square), square));
}

namespace {
using NqvTestPixels::RGB16;

// The drawn colour of a patch, in 16-bit codes, spread over the range so that a mix-up of
// patches or channels shows.
std::array<int, 3> drawnCodes(const CqvPatchKey& key)
{
    // The remainder keeps codes from 2000 to 62999, away from both ends, so the small noise used
    // here is not cut off by the clamp. For A1, n = 65 * 97 + 31 = 6336, which gives 39016, 58872
    // and 15368.
    const int n = key.first * 97 + key.second * 31;
    return {2000 + (n * 131) % 61000, 2000 + (n * 577) % 61000, 2000 + (n * 1013) % 61000};
}

// A standard IT8 chart of square patches of `cell` pixels, turned by `degrees` about its
// top-left corner at `origin`; every pixel takes its patch's colour (grey background
// elsewhere) plus Gaussian noise of `sigma` (fraction of full scale). The corners are returned.
std::unique_ptr<CqvBitmapT<RGB16>> drawTurnedStandardChart(
    double cell, double degrees, double sigma, CqvPolygonD& corners)
{
    const double a = degrees * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    // Turning swings the bottom left corner to the left by the chart's height times the sine, so
    // the origin moves right by that much plus a 10-pixel border. For 30-pixel patches at 7
    // degrees this is 480 * 0.1219 + 10, about 68.5. It holds for angles from 0 to 90 degrees.
    const CqvPointD origin(cell * 16 * sa + 10, 10);
    const double w = 24 * cell, h = 16 * cell;
    auto at = [&](double u, double v) { return CqvPointD(origin.x + u * ca - v * sa, origin.y + u * sa + v * ca); };
    corners = polygon({at(0, 0), at(w, 0), at(w, h), at(0, h)});
    const int width = int(std::ceil(w * ca + h * sa)) + 20, height = int(std::ceil(w * sa + h * ca)) + 20;
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    // The fixed seed repeats the same noise in each run, so a tolerance that holds once keeps
    // holding.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, sigma * 65535.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Turns the pixel's middle back into the chart's own axes, in units of patches, so
            // that each pixel finds its patch without gaps between turned squares.
            const double dx = x + 0.5 - origin.x, dy = y + 0.5 - origin.y;
            const double u = (dx * ca + dy * sa) / cell, v = (-dx * sa + dy * ca) / cell;
            std::array<int, 3> codes = {32768, 32768, 32768};
            // Colour keys count from 1 and grey keys from 0: a point at u = 2.4, v = 1.9 becomes
            // A2, one at u = 2.4, v = 14.5 becomes Z2. Lower bounds are inclusive and upper ones
            // are not, so a pixel on a shared edge belongs to one patch.
            if (u >= 1 && u < 23 && v >= 1 && v < 13)
                codes = drawnCodes(CqvPatchKey('A' + int(v - 1), int(u - 1) + 1));
            else if (u >= 0 && u < 24 && v >= 14 && v < 16)
                codes = drawnCodes(CqvPatchKey('Z', int(u)));
            const auto p = NqvTestBitmaps::pixel(*bitmap, x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned short)(std::clamp(std::lround(codes[c] + (sigma > 0 ? noise(random) : 0.0)), 0L, 65535L));
        }
    return bitmap;
}

std::unique_ptr<CqvBitmapT<RGB16>> flatRgb(int width, int height, double r, double g, double b)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({r * 65535, g * 65535, b * 65535});
    return bitmap;
}
} // namespace

TEST(ChartMeasureValues, turnedStandardChartMeasuresTheDrawnColours)
{
    CqvPolygonD corners;
    const auto bitmap = drawTurnedStandardChart(30, 7, 0.0, corners);
    const CqvChartMeasure chart(1, 22, 12, 24, 1);
    const CqvPatchValueMap means = chart.getMean(bitmap.get(), corners, 0);
    const CqvPatchValueMap deviations = chart.getStdDev(bitmap.get(), corners, 0);
    // 22 * 12 colour patches and 24 grey steps make 288. Keys are sorted by letter and then by
    // number, so the grey steps under Z follow row L.
    ASSERT_EQ(means.size(), 288);
    ASSERT_EQ(deviations.keys(), means.keys());
    EXPECT_EQ(means.firstKey(), CqvPatchKey('A', 1));
    EXPECT_TRUE(means.contains(CqvPatchKey('L', 22)));
    EXPECT_TRUE(means.contains(CqvPatchKey('Z', 0)));
    EXPECT_EQ(means.lastKey(), CqvPatchKey('Z', 23));
    for (auto it = means.cbegin(); it != means.cend(); ++it) {
        const std::array<int, 3> drawn = drawnCodes(it.key());
        ASSERT_EQ(it.value().size(), 3u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(it.value()[c] * 65535.0, drawn[c], 1.0) << char(it.key().first) << it.key().second << " channel " << c;
            // Each patch was drawn in one colour, so a larger deviation means that pixels of a
            // neighbour or of the background were counted.
            EXPECT_LT(deviations[it.key()][c], 1e-6);
        }
    }
}

TEST(ChartMeasureValues, noisyChartDeviationsMatchTheNoise)
{
    // Large patches keep the statistics tight. With the inset of 0.7 a 100-pixel colour patch
    // keeps 30 by 30 pixels. The noise is 0.002 * 65535 = 131 codes, so a mean over 900 pixels
    // strays by about 131 / 30 = 4.4 codes, and the measured deviation by about 2.4 percent,
    // against the 10 percent allowed below.
    const double sigma = 0.002;
    CqvPolygonD corners;
    const auto bitmap = drawTurnedStandardChart(100, 7, sigma, corners);
    const CqvChartMeasure chart(1, 22, 12, 24, 1);
    const CqvPatchValueMap means = chart.getMean(bitmap.get(), corners, 0);
    const CqvPatchValueMap deviations = chart.getStdDev(bitmap.get(), corners, 0);
    ASSERT_EQ(deviations.size(), 288);
    for (auto it = deviations.cbegin(); it != deviations.cend(); ++it) {
        ASSERT_EQ(it.value().size(), 3u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(it.value()[c], sigma, 0.1 * sigma) << char(it.key().first) << it.key().second;
            EXPECT_NEAR(means[it.key()][c] * 65535.0, drawnCodes(it.key())[c], 25.0); // 5 standard errors
        }
    }
}

TEST(ChartMeasureValues, oneWalkGivesTheTablesOfTheTwoCalls)
{
    CqvPolygonD corners;
    const auto rgb16 = drawTurnedStandardChart(20, 7, 0.002, corners);
    // The same chart as float samples, whose sums take another path than the exact integer ones.
    auto rgbaFloat = NqvTestBitmaps::makeBitmap<NqvTestPixels::F4>(rgb16->getWidth(), rgb16->getHeight(), EqvColorMode_RGB);
    for (int y = 0; y < rgb16->getHeight(); ++y)
        for (int x = 0; x < rgb16->getWidth(); ++x)
            for (int c = 0; c < 3; ++c)
                NqvTestBitmaps::pixel(*rgbaFloat, x, y)[c] = float(NqvTestBitmaps::pixel(*rgb16, x, y)[c] / 65535.0);
    // The chart half outside the bitmap too: patches without pixels keep their places.
    CqvPolygonD shifted;
    for (const CqvPointD& p : corners.points()) shifted.append(CqvPointD(p.x + rgb16->getWidth() / 2.0, p.y));
    struct Case { const char* name; const CqvBitmapBase* bitmap; int type, columns, rows, greyColumns, greyRows; const CqvPolygonD* corners; };
    // Only the agreement of the calls counts here, not the colours, so types 3 and 4 may lay their
    // grids across a picture of the standard chart and measure cells of mixed colours.
    const Case cases[] = {
        {"standard 16-bit", rgb16.get(), 1, 22, 12, 24, 1, &corners},
        {"standard float", rgbaFloat.get(), 1, 22, 12, 24, 1, &corners},
        {"three-slide", rgb16.get(), 3, 24, 12, 0, 0, &corners},
        {"printer", rgb16.get(), 4, 27, 38, 0, 1, &corners},
        {"standard half outside", rgb16.get(), 1, 22, 12, 24, 1, &shifted},
        {"printer half outside", rgb16.get(), 4, 27, 38, 0, 1, &shifted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CqvChartMeasure chart(c.type, c.columns, c.rows, c.greyColumns, c.greyRows);
        CqvPatchValueMap means, deviations;
        chart.getMeanAndStdDev(c.bitmap, *c.corners, 1, &means, &deviations);
        // Two empty maps would compare equal, so the comparisons below prove something only when
        // there are entries.
        ASSERT_FALSE(means.isEmpty());
        // Bit for bit: one walk must not change a single value of either table.
        EXPECT_EQ(means, chart.getMean(c.bitmap, *c.corners, 1));
        EXPECT_EQ(deviations, chart.getStdDev(c.bitmap, *c.corners, 1));
        // A map that is not asked for stays out of the walk; the other is still filled.
        CqvPatchValueMap alone;
        chart.getMeanAndStdDev(c.bitmap, *c.corners, 1, nullptr, &alone);
        EXPECT_EQ(alone, deviations);
    }
    // An invalid type logs each asked table's line and leaves both maps empty.
    CqvPatchValueMap means = {{CqvPatchKey('A', 1), {1.0}}}, deviations = means;
    // Both maps start with an entry, so the checks show that the call clears them and does not
    // just leave them alone. The capture must exist before the call whose lines it collects.
    CqvLogCapture log;
    CqvChartMeasure(6, 22, 12, 24, 1).getMeanAndStdDev(rgb16.get(), corners, 0, &means, &deviations);
    EXPECT_TRUE(means.isEmpty());
    EXPECT_TRUE(deviations.isEmpty());
    EXPECT_TRUE(log.text().contains("CqvChartMeasure::getMean: wrong type!"));
    EXPECT_TRUE(log.text().contains("CqvChartMeasure::getStdDev: wrong type!"));
}

TEST(ChartMeasureValues, keysByChartType)
{
    const auto bitmap = flatRgb(120, 120, 0.25, 0.5, 0.75);
    const CqvPolygonD corners = polygon({{0, 0}, {120, 0}, {120, 120}, {0, 120}});
    struct Case { int type, columns, rows, greyColumns, greyRows, slide, count; CqvPatchKey first, last; };
    // Rows give letters and columns give numbers, except that type 4 uses column and row indices
    // from 0. 36 * 24 = 864 patches end at X, the 24th letter; 27 * 38 = 1026 end at (26, 37).
    // Slide 2 of type 3 is the third block of 24 columns, so its numbers run from 2 * 24 + 1 = 49
    // to 3 * 24 = 72.
    const Case cases[] = {
        {1, 22, 12, 24, 1, 0, 288, {'A', 1}, {'Z', 23}},
        {2, 36, 24, 0, 0, 0, 864, {'A', 1}, {'X', 36}},
        {3, 24, 12, 0, 0, 2, 288, {'A', 49}, {'L', 72}},
        {4, 27, 38, 0, 1, 0, 1026, {0, 0}, {26, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CqvChartMeasure chart(c.type, c.columns, c.rows, c.greyColumns, c.greyRows);
        const CqvPatchValueMap means = chart.getMean(bitmap.get(), corners, c.slide);
        EXPECT_EQ(means.size(), c.count);
        EXPECT_EQ(chart.getStdDev(bitmap.get(), corners, c.slide).keys(), means.keys());
        // The size check above does not stop the test, and an empty map has no first key to ask
        // for.
        if (means.isEmpty()) continue;
        EXPECT_EQ(means.firstKey(), c.first);
        EXPECT_EQ(means.lastKey(), c.last);
    }
}

TEST(ChartMeasureValues, printerTargetMeansAreLabAndFlatPatchesLogTheirChannels)
{
    const CqvChartMeasure chart(4, 27, 38, 0, 1);
    // 270 by 380 pixels over 27 by 38 patches give each 10 by 10. White must come out as L* 100
    // with a* and b* at 0, where an RGB mean would be 1, 1, 1.
    const CqvPolygonD corners = polygon({{0, 0}, {270, 0}, {270, 380}, {0, 380}});
    const auto white = flatRgb(270, 380, 1, 1, 1);
    const CqvPatchValueMap lab = chart.getMean(white.get(), corners, 0);
    ASSERT_EQ(lab.size(), 1026);
    for (const std::vector<double>& v : lab) {
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v[0], 100.0, 0.01);
        EXPECT_NEAR(v[1], 0.0, 0.01);
        EXPECT_NEAR(v[2], 0.0, 0.01);
    }
    // A flat patch: deviation 0 and one line for each of its channels.
    const CqvChartMeasure one(4, 1, 1, 0, 1);
    // The chart has a single patch over the whole bitmap, so the log lines can be counted: three
    // channels, three lines.
    CqvLogCapture log;
    const CqvPatchValueMap flat = one.getStdDev(white.get(), corners, 0);
    ASSERT_EQ(flat.size(), 1);
    EXPECT_EQ(flat.first(), std::vector<double>({0.0, 0.0, 0.0}));
    const QStringList lines = log.lines().filter("not positive");
    ASSERT_EQ(lines.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(lines[k].endsWith(QString("CqvChartMeasure::getStdDevPC: variance at %1 is not positive!").arg(k)))
            << lines[k].toStdString();
}

TEST(ChartMeasureValues, badCornersAndPatchesOutsideTheBitmap)
{
    const auto bitmap = flatRgb(480, 320, 0.2, 0.4, 0.6);
    const CqvChartMeasure chart(1, 22, 12, 24, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One corner too few, one too many, a coordinate that is not a number and an infinite one.
    // Counting points finds only the first two; the others need a check of the values.
    const CqvPolygonD bad[] = {
        polygon({{0, 0}, {480, 0}, {480, 320}}),
        polygon({{0, 0}, {480, 0}, {480, 320}, {0, 320}, {0, 16}}),
        polygon({{0, 0}, {480, nan}, {480, 320}, {0, 320}}),
        polygon({{0, 0}, {std::numeric_limits<double>::infinity(), 0}, {480, 320}, {0, 320}}),
    };
    for (const CqvPolygonD& corners : bad) {
        EXPECT_TRUE(chart.getMean(bitmap.get(), corners, 0).isEmpty()) << corners.size();
        EXPECT_TRUE(chart.getStdDev(bitmap.get(), corners, 0).isEmpty()) << corners.size();
    }
    const CqvPolygonD whole = polygon({{0, 0}, {480, 0}, {480, 320}, {0, 320}});
    EXPECT_TRUE(chart.getMean(nullptr, whole, 0).isEmpty());
    {
        CqvLogCapture log;
        // Types 5 and 0 lie just outside the range 1 to 4 on either side.
        EXPECT_TRUE(CqvChartMeasure(5, 22, 12, 24, 1).getMean(bitmap.get(), whole, 0).isEmpty());
        EXPECT_TRUE(CqvChartMeasure(0, 22, 12, 24, 1).getStdDev(bitmap.get(), whole, 0).isEmpty());
        EXPECT_TRUE(log.text().contains("CqvChartMeasure::getMean: wrong type!"));
        EXPECT_TRUE(log.text().contains("CqvChartMeasure::getStdDev: wrong type!"));
    }
    // The chart hangs half out to the right: the patches inside are measured, those wholly
    // outside keep an empty list (and would be the whole bitmap if the empty rectangle leaked).
    const CqvPolygonD shifted = polygon({{240, 0}, {720, 0}, {720, 320}, {240, 320}});
    // At 20 pixels a unit and a start at x = 240, A1 covers 260 to 280 and A22 680 to 700, beyond
    // the width of 480. All 288 keys are still there, so a caller must check a list for being
    // empty before reading its channels.
    const CqvPatchValueMap means = chart.getMean(bitmap.get(), shifted, 0);
    ASSERT_EQ(means.size(), 288);
    ASSERT_EQ(means[CqvPatchKey('A', 1)].size(), 3u);
    EXPECT_NEAR(means[CqvPatchKey('A', 1)][2], 0.6, 1e-4);
    EXPECT_TRUE(means[CqvPatchKey('A', 22)].empty());
    EXPECT_TRUE(means[CqvPatchKey('Z', 23)].empty());
    // The printer target leaves a patch without pixels out altogether.
    const CqvPatchValueMap printer = CqvChartMeasure(4, 2, 1, 0, 1).getMean(bitmap.get(), shifted, 0);
    // Each of the two patches is 240 pixels wide: the first spans 240 to 480 within the bitmap,
    // the second starts at 480 and has no pixel.
    EXPECT_EQ(printer.keys(), QList<CqvPatchKey>({CqvPatchKey(0, 0)}));
}
