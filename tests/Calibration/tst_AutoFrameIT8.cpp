// The IT8 target finder on targets drawn by the test: the standard target by its grey strip,
// the advanced single-page target by its corner marks, the bar code below either.
#include "Calibration/qvAutoFrameIT8.h"

#include "Colour/qvChartMeasure.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvIT8ChartDrawing.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace NqvIT8ChartDrawing;

namespace {
// Puts the finder into one target mode for a scope, through the process-wide options. The
// destructor writes 0 and not the mode found before, so once a nested object ends the outer scope
// is at 0 as well.
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

double distance(const CqvPointD& a, const CqvPointD& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Compares corner i with corner i, so a polygon with the right points in another order fails too.
// The size check guards the indexing; being an ASSERT in a helper it leaves only this function,
// and the calling test goes on.
void expectCornersNear(const CqvPolygonD& found, const CqvPolygonD& drawn, double tolerance, const char* label)
{
    ASSERT_EQ(found.size(), 4) << label;
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(distance(found[i], drawn[i]), tolerance)
            << label << " corner " << i << ": found (" << found[i].x << ", " << found[i].y << "), drawn ("
            << drawn[i].x << ", " << drawn[i].y << ")";
}
} // namespace

// Corners are compared index by index at each turn, so finding the right four points is not
// enough: their order has to follow the chart. The bar code value is one character longer than the
// drawn text: R1508213 reads as R21108213.
TEST(AutoFrameIT8StandardTarget, FindsCornersInChartOrderAndReadsTheBarCodeAtEveryTurn)
{
    TargetType type(1);
    struct Case
    {
        double angle;
        const char* label;
    };
    // 92 degrees: the card lies on its side, so its frame is tall and turned by 2 degrees.
    const Case cases[] = {{0.0, "upright"}, {3.0, "3 degrees"}, {-7.0, "-7 degrees"}, {92.0, "on its side"}};
    for (const Case& c : cases) {
        const SqvDrawnChart chart = drawStandardTarget(c.angle, QStringLiteral("R1508213"));
        CqvAutoFrameIT8 finder;
        // The origin (1, 2) shifts only the results in inches. The measuring polygon stays in
        // bitmap pixels, which is why it can be held against the drawn corners without a
        // correction. The last flag turns the automatic search on.
        finder.setInput(CqvPointD(1, 2), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(600, 600), false, true);
        finder.findFrameIT8();
        expectCornersNear(finder.getMeasuringPolygon(), chart.corners, 2.0, c.label);
        EXPECT_EQ(finder.getBarCode(), QStringLiteral("R21108213")) << c.label;
    }
}

TEST(AutoFrameIT8StandardTarget, FindsAChartWiderThanTheBitmapBorderAllows)
{
    // 1200 dpi: the chart rectangle is 2640 pixels wide, its box filter 53 pixels across.
    TargetType type(1);
    const SqvDrawnChart chart = drawStandardTarget(2.0, QStringLiteral("R1508213"), -1, 2);
    CqvAutoFrameIT8 finder;
    // The resolution has to agree with the drawing: the last drawing argument is 2, and the 1200
    // dpi are twice the 600 of the test above.
    finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), false, true);
    finder.findFrameIT8();
    // The frame lines are drawn 4 pixels thick: the dark end walks through them, and the walks'
    // fixed steps of 1 to 3 pixels do not scale with them.
    expectCornersNear(finder.getMeasuringPolygon(), chart.corners, 5.0, "1200 dpi");
    EXPECT_EQ(finder.getBarCode(), QStringLiteral("R21108213"));
}

TEST(AutoFrameIT8AdvancedTarget, FindsTheMarkCornersInReadingOrderUprightAndTurned)
{
    TargetType type(2);
    // The class is static and is taken only while the mode is 2, so the TargetType has to come
    // first. 4 x 4 inches gives class 1, asserted here because the mark size searched for depends
    // on it.
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    ASSERT_EQ(CqvAutoFrameIT8::getAdvancedTargetSizeClass(), 1);
    for (double angle : {0.0, 180.0}) {
        const SqvDrawnChart chart = drawAdvancedTarget(angle, QStringLiteral("E1508213"));
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), true, true);
        finder.findFrameIT8();
        expectCornersNear(finder.getMeasuringPolygon(), chart.corners, 2.0, angle == 0.0 ? "upright" : "180");
    }
    // The class outlives the finder; without the reset the next test would start with class 1.
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

namespace {
// A 16-bit RGB bitmap of one grey value with the resolution.
QSharedPointer<CqvBitmapBase> greyBitmap(int w, int h, double grey, double resolution = 600.0)
{
    // The shared pointer takes ownership before anything else happens to the bitmap, and the typed
    // raw pointer is kept only for the calls. createBitmap has to precede fill, which needs pixels
    // to write to.
    auto* bitmap = new CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>();
    QSharedPointer<CqvBitmapBase> owner(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(w, h), EqvColorMode_RGB, 0);
    bitmap->setResolution(qMakePair(resolution, resolution));
    bitmap->fill(float(grey));
    return owner;
}

SqvIT8Mask maskFrom(const std::vector<const char*>& rows, double resolution = 1200.0)
{
    SqvIT8Mask mask;
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first. Any character but '#' becomes 0.
    mask.create(int(strlen(rows.front())), int(rows.size()), resolution, resolution);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) mask.at(x, y) = rows[size_t(y)][x] == '#' ? 1 : 0;
    return mask;
}
} // namespace

TEST(AutoFrameIT8Geometry, InchesFramesAndSizeClasses)
{
    // The polygon in inches and the fitted frame of (0, 0)..(10, 5) at 100 dpi from (1, 2).
    CqvAutoFrameIT8 finder;
    finder.setInput(CqvPointD(1, 2), greyBitmap(20, 20, 0.5), CqvRotatedRectD(0, 0, 20, 20, 0.0),
        CqvPolygonD(std::vector<CqvPointD> {{0, 0}, {10, 0}, {10, 5}, {0, 5}}), CqvSizeD(100, 100), false, false);
    {
        // The mode is needed only for the search call. Closing the block puts it back to 0, and
        // the table further down sets its own mode for each row.
        TargetType type(2);
        finder.findFrameIT8();
    }
    const CqvPolygonD inches = finder.getPolygonInches();
    ASSERT_EQ(inches.size(), 4);
    // Pixels over dpi plus the origin in inches: 1 + 10 / 100 = 1.1 and 2 + 5 / 100 = 2.05.
    EXPECT_DOUBLE_EQ(inches[2].x, 1.1);
    EXPECT_DOUBLE_EQ(inches[2].y, 2.05);
    const CqvRotatedRectD frame = finder.getFrameInches();
    EXPECT_NEAR(frame.rect().left, 1.0, 1e-12);
    EXPECT_NEAR(frame.rect().top, 2.0, 1e-12);
    EXPECT_NEAR(frame.rect().right, 1.1, 1e-12);
    EXPECT_NEAR(frame.rect().bottom, 2.05, 1e-12);
    EXPECT_NEAR(frame.angle(), 0.0, 1e-12);

    struct Case
    {
        int type;
        double w, h;
        int expected;
    };
    // Only the advanced single-page target has size classes; the other types leave the class.
    const Case cases[] = {{2, 6, 6, 0}, {2, 4, 4, 1}, {2, 3, 4, 2}, {1, 6, 6, 2}, {3, 4, 4, 2}, {2, 8, 4, 1}};
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
    EXPECT_EQ(CqvAutoFrameIT8::getAdvancedTargetSizeClass(), 3);
    // The rows depend on their order, because the class carries over from one to the next: the
    // rows of type 1 and 3 expect the 2 that the 3 x 4 row left behind. In the rows of type 2 the
    // shorter side fits the outcome, so 8 x 4 gives the same class as 4 x 4.
    for (const Case& c : cases) {
        TargetType type(c.type);
        CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(c.w, c.h));
        EXPECT_EQ(CqvAutoFrameIT8::getAdvancedTargetSizeClass(), c.expected) << c.type << " " << c.w << "x" << c.h;
    }
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

TEST(AutoFrameIT8Geometry, GrowsTheFrameOnlyInsideTheBitmap)
{
    struct Case
    {
        CqvRotatedRectD frame;
        CqvRectD expected;
    };
    // Longest side 100: every side moves out by 2.5 when the grown frame stays inside 200 x 200.
    const Case cases[] = {{CqvRotatedRectD(50, 50, 150, 100, 0), CqvRectD(47.5, 47.5, 152.5, 102.5)},
        {CqvRotatedRectD(1, 50, 101, 100, 0), CqvRectD(1, 50, 101, 100)},
        {CqvRotatedRectD(150, 100, 50, 50, 0), CqvRectD(47.5, 47.5, 152.5, 102.5)}};
    for (const Case& c : cases) {
        CqvAutoFrameIT8 finder;
        // setInput alone grows the frame, no search is run. Growth is all or nothing: the second
        // frame starts at column 1, 1 - 2.5 would lie outside, and so none of its sides moves. The
        // third frame is handed in with its corners swapped and comes back ordered.
        finder.setInput(CqvPointD(), greyBitmap(200, 200, 0.5), c.frame, CqvPolygonD(), CqvSizeD(100, 100), false, true);
        EXPECT_EQ(finder.getFrame().rect(), c.expected);
    }
}

TEST(AutoFrameIT8PixelSteps, NeutralLevelOverEveryPixelType)
{
    // The element at index 2 of 10, 20, 30, 40 (8-bit grey) is 30.
    auto* grey = new CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>();
    QSharedPointer<CqvBitmapBase> owner(grey);
    grey->createBitmap(CqvSizeT<int>(4, 1), EqvColorMode_Gray, 0);
    for (int x = 0; x < 4; ++x) grey->getLineRef(0).get()[x][0] = static_cast<unsigned char>(10 * (x + 1));
    // With an even count the upper of the two middle values is taken, index 4 / 2 = 2, and not the
    // mean of 20 and 30.
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(0, 0, 4, 1)), 30.0 / 255.0);
    // Clipped to the bitmap; an empty rectangle or one without a near-neutral pixel gives 0.5.
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(-5, -5, 40, 40)), 30.0 / 255.0);
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(10, 10, 20, 20)), 0.5);
    auto* colour = new CqvBitmapT<CqvPixelT<float, 4, 1>>();
    QSharedPointer<CqvBitmapBase> colourOwner(colour);
    colour->createBitmap(CqvSizeT<int>(3, 1), EqvColorMode_RGB, 0);
    // Every pixel is a strong red, 0.9 against 0.1 and 0.1, so none is near enough to neutral to
    // count and the fallback level comes back.
    for (int x = 0; x < 3; ++x) {
        auto& p = colour->getLineRef(0).get()[x];
        p[0] = 0.9f, p[1] = 0.1f, p[2] = 0.1f, p[3] = 1.0f;
    }
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(colour, CqvRectT<int>(0, 0, 3, 1)), 0.5);
    // The same grey in each of the seven pixel types; a bi-level bitmap is not taken.
    const std::vector<CqvBitmapBase*> typed {new CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>(),
        new CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>(), new CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>(),
        new CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>(), new CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>(),
        new CqvBitmapT<CqvPixelT<float, 4, 1>>(), new CqvBitmapT<CqvPixelT<float, 1, 1>>()};
    for (CqvBitmapBase* b : typed) {
        // Takes over the raw pointer from the list, so each bitmap is freed at the end of its own
        // round.
        std::unique_ptr<CqvBitmapBase> own(b);
        b->createBitmap(CqvSizeT<int>(8, 8), b->getChannelCount() >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray, 0);
        b->fill(0.6f);
        // fill() leaves one-channel float bitmaps alone.
        if (auto* f = CqvBitmapT<CqvPixelT<float, 1, 1>>::castFrom(b))
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) f->getLineRef(y).get()[x][0] = 0.6f;
        // The tolerance leaves room for rounding in the 8-bit types, where half a step is 0.5 /
        // 255, about 0.002.
        EXPECT_NEAR(CqvAutoFrameIT8::neutralLevel(b, CqvRectT<int>(0, 0, 8, 8)), 0.6, 0.003) << b->getPixelTypeId();
        EXPECT_EQ(CqvAutoFrameIT8::countDarkPixels(b, 0.7), 64u) << b->getPixelTypeId();
        // A pixel exactly at the limit is not dark. 0.6 falls on whole steps of the integer types,
        // 153 of 255 and 39321 of 65535, so this line tells a strict comparison from one that
        // includes the limit.
        EXPECT_EQ(CqvAutoFrameIT8::countDarkPixels(b, 0.6), 0u) << b->getPixelTypeId();
    }
    CqvBitmapT<CqvPixelT<unsigned char, 1, 1>> biLevel;
    biLevel.createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_Gray, 0);
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(&biLevel, CqvRectT<int>(0, 0, 4, 4)), 0.5);
    EXPECT_EQ(CqvAutoFrameIT8::countDarkPixels(&biLevel, 0.9), 0u);
}

TEST(AutoFrameIT8BarCode, StripGeometryAndCornerOrders)
{
    const CqvPolygonD square(std::vector<CqvPointD> {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const CqvPolygonD strip = CqvChartMeasure::getBarCodePolygon(square);
    ASSERT_EQ(strip.size(), 4);
    // The strip lies below the bottom edge of the target: on a side of 100 it runs from 55 to 95.5
    // across and from 2.4 to 6.2 past the edge. Corner 0 is its upper left, corner 2 its lower
    // right.
    EXPECT_NEAR(strip[0].x, 55.0, 1e-9);
    EXPECT_NEAR(strip[0].y, 102.4, 1e-9);
    EXPECT_NEAR(strip[2].x, 95.5, 1e-9);
    EXPECT_NEAR(strip[2].y, 106.2, 1e-9);
    // The enclosing rectangle rounds outwards to whole pixels: 102.4 goes down to 102, 95.5 up to
    // 96 and 106.2 up to 107.
    EXPECT_EQ(strip.getEnclosingRect(), CqvRectT<int>(55, 102, 96, 107));
    EXPECT_TRUE(CqvChartMeasure::getBarCodePolygon(CqvPolygonD(std::vector<CqvPointD> {{0, 0}, {1, 1}, {2, 2}})).isEmpty());

    const CqvPolygonD c(std::vector<CqvPointD> {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case
    {
        bool turn, swapLeftRight, swapTopBottom;
        std::vector<int> order;
    };
    const Case cases[] = {{false, false, false, {0, 1, 2, 3}}, {true, false, false, {3, 0, 1, 2}},
        {false, true, false, {1, 0, 3, 2}}, {false, false, true, {3, 2, 1, 0}}, {true, true, false, {0, 3, 2, 1}},
        {true, true, true, {1, 2, 3, 0}}};
    // order[i] names the input corner that ends up at place i. The turn is applied before the
    // swaps, as the fifth row shows: the turn gives 3 0 1 2, and swapping left and right then
    // gives 0 3 2 1. Swapping first would give 2 1 0 3.
    for (const Case& k : cases) {
        const CqvPolygonD r = CqvAutoFrameIT8::reorderCorners(c, k.turn, k.swapLeftRight, k.swapTopBottom);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], c[k.order[size_t(i)]]) << k.turn << k.swapLeftRight << k.swapTopBottom << " corner " << i;
    }
}

TEST(AutoFrameIT8StandardTarget, FarCornersEndsAndMarginRefinement)
{
    // Light end top-left, dark end top-right: clockwise, the target hangs below the edge.
    const CqvPolygonD far = CqvAutoFrameIT8::farCorners(CqvPointD(100, 50), CqvPointD(400, 50), true);
    // The ends are 300 apart and the target reaches 200 away from them, two thirds of that. The
    // computed corners come first; the dark end becomes corner 2 and the light end corner 3.
    const CqvPointD expected[] = {{100, 250}, {400, 250}, {400, 50}, {100, 50}};
    ASSERT_EQ(far.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(far[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(far[i].y, expected[i].y, 1e-6) << i;
    }

    struct Case
    {
        double min[4], max[4];
        int light, dark;
    };
    // Equal contrasts keep the earlier pair: (1, 0) before (0, 1), then (2, 3), then (3, 2).
    const Case cases[] = {{{0.1, 0.1, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}, 1, 0},
        {{0.1, 0.2, 0.5, 0.5}, {0.9, 0.5, 0.5, 0.5}, 0, 1}, {{0.1, 0.5, 0.5, 0.1}, {0.5, 0.5, 0.9, 0.5}, 2, 3},
        {{0.1, 0.5, 0.1, 0.1}, {0.5, 0.5, 0.9, 0.9}, 2, 3}, {{0.1, 0.5, 0.05, 0.1}, {0.5, 0.5, 0.9, 0.9}, 3, 2},
        {{0.0, 0.5, 0.5, 0.5}, {0.5, 1.0, 0.5, 0.5}, 1, 0}};
    // The rows fit a contrast of the light end's maximum minus the dark end's minimum, taken for
    // each of the four pairs. In the second row (0, 1) gives 0.9 - 0.2 = 0.7 and beats (1, 0) with
    // 0.5 - 0.1 = 0.4; in the fifth (3, 2) gives 0.9 - 0.05 = 0.85 and beats (2, 3) with 0.8.
    for (const Case& c : cases) {
        int light = -1, dark = -1;
        CqvAutoFrameIT8::chooseEnds(c.min, c.max, &light, &dark);
        // The pointer difference prints the row's index, as these rows carry no label.
        EXPECT_EQ(light, c.light) << &c - cases;
        EXPECT_EQ(dark, c.dark) << &c - cases;
    }

    // The repeated search with margin 0.05 moves the first two corners' y by one amount.
    TargetType type(1);
    // The top frame line five rows above the row the first search puts the top edge on.
    const SqvDrawnChart chart = drawStandardTarget(0.0, QStringLiteral("R1508213"), -6);
    CqvAutoFrameIT8 finder;
    finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(600, 600), false, true);
    // Both searches run on one finder, the plain one first. Comparing them shows what the margin
    // alone changes, without relying on where the chart was drawn.
    const CqvPolygonD first = finder.searchTarget(0.0), refined = finder.searchTarget(0.05);
    ASSERT_EQ(first.size(), 4);
    ASSERT_EQ(refined.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(refined[i].x, first[i].x, 1e-9) << i;
    EXPECT_NEAR(refined[2].y, first[2].y, 1e-9);
    EXPECT_NEAR(refined[3].y, first[3].y, 1e-9);
    EXPECT_NEAR(refined[0].y - first[0].y, refined[1].y - first[1].y, 1e-9);
    // y grows downwards, so the edge moving up to a line five rows higher is a shift of about -5,
    // with one row of play.
    EXPECT_NEAR(refined[0].y - first[0].y, -5.0, 1.0);
}

TEST(AutoFrameIT8StandardTarget, BadInputGivesAnEmptyResult)
{
    TargetType type(1);
    struct Case
    {
        QSharedPointer<CqvBitmapBase> bitmap;
        CqvRotatedRectD frame;
        const char* label;
    };
    const Case cases[] = {{QSharedPointer<CqvBitmapBase>(), CqvRotatedRectD(0, 0, 10, 10, 0), "no bitmap"},
        {greyBitmap(1, 1, 0.5), CqvRotatedRectD(0, 0, 1, 1, 0), "one pixel"},
        {greyBitmap(100, 100, 0.5), CqvRotatedRectD(500, 500, 900, 800, 0), "frame outside"},
        {greyBitmap(100, 100, 0.5), CqvRotatedRectD(0, 0, 50, 50, std::nan("")), "angle not a number"},
        {greyBitmap(100, 100, 0.5), CqvRotatedRectD(0, 0, HUGE_VAL, 50, 0), "infinite corner"},
        {greyBitmap(100, 100, 0.5), CqvRotatedRectD(0, 0, -1e12, 50, 0), "a corner far outside int"},
        {greyBitmap(200, 150, 0.5), CqvRotatedRectD(10, 10, 190, 140, 0), "flat grey"}};
    // Each row has to pass through the whole chain without a crash: setInput, the search, the
    // measuring bitmap and the bar code. The null bitmap, the NaN angle and the corners beyond int
    // matter most, since converting such values to pixel indices is undefined in C++.
    for (const Case& c : cases) {
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), c.bitmap, c.frame, CqvPolygonD(), CqvSizeD(600, 600), false, true);
        finder.findFrameIT8();
        // Callers tell success by the four corners, so the check is for any other size and does
        // not insist on an empty polygon.
        EXPECT_NE(finder.getMeasuringPolygon().size(), 4) << c.label;
        // The returned bitmap belongs to the caller, hence the unique_ptr, which also frees it if
        // the check below fails.
        std::unique_ptr<CqvBitmapBase> measuring(finder.getMeasuringBitmap(nullptr));
        EXPECT_EQ(measuring, nullptr) << c.label;
        EXPECT_TRUE(finder.getBarCode().isEmpty()) << c.label;
    }
    // Without automatic search the polygon handed in is the result, whatever its size.
    for (int n : {0, 3, 4, 5}) {
        CqvPolygonD polygon;
        // The points all lie on one line, so even the polygon of four has no area. It still has to
        // come back unchanged, which shows that nothing is checked or repaired on this path.
        for (int i = 0; i < n; ++i) polygon.append(CqvPointD(10 * i, 5 * i));
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), greyBitmap(100, 100, 0.5), CqvRotatedRectD(0, 0, 50, 50, 0), polygon,
            CqvSizeD(600, 600), false, false);
        EXPECT_EQ(finder.searchTarget(0.0), polygon) << n;
    }
}

TEST(AutoFrameIT8BarCode, DecodesSymbolsTable)
{
    struct Case
    {
        std::vector<int> codes;
        bool reversed;
        const char* expected;
    };
    // R 1 5 0 8 2 1 3 gives R21108213; six characters give seven; five give nothing; the
    // letterless first codes add nothing; an invalid symbol after the eighth is never read.
    const Case cases[] = {{{6, 17, 20, 6, 18, 9, 17, 24}, false, "R21108213"},
        {{6, 17, 20, 6, 18, 9}, false, "R211082"}, {{6, 17, 20, 6, 18}, false, ""},
        {{24, 17, 20, 6, 18, 9, 17}, false, "D2110821"}, {{9, 6, 6, 6, 6, 6}, false, "E000000"},
        {{3, 17, 20, 6, 18, 9, 17, 24}, false, "10508213"}, {{5, 17, 20, 6, 18, 9, 17}, false, "1050821"},
        {{10, 17, 20, 6, 18, 9}, false, ""}, {{12, 6, 6, 6, 6, 6, 6}, false, "0000000"},
        {{18, 24, 24, 24, 24, 24, 24}, false, "3131333"}, {{20, 3, 3, 3, 3, 3, 3}, false, "7371777"},
        {{6, 17, 20, 6, 18, 9, 17, 24, 1}, false, "R21108213"}};
    // The strips are drawn with bars 3 and 8 pixels wide. A code's meaning depends on its place: 6
    // is R in front and 0 later, 9 is E or 2, 24 is D or 3. A first code that adds nothing still
    // uses up a symbol, so the row of six starting with 10 has only five characters left and gives
    // nothing.
    for (const Case& c : cases) {
        QSharedPointer<CqvBitmapBase> strip = drawStrip(c.codes, 3, 8, 4, 20);
        EXPECT_EQ(decodeIT8BarCode(strip.data(), c.reversed), QString::fromLatin1(c.expected)) << &c - cases;
    }
    // The strip mirrored and read reversed gives the strip's own value.
    const std::vector<int> mirroredCodes = {6, 17, 20, 6, 18, 9, 17, 24};
    QSharedPointer<CqvBitmapBase> strip = drawStrip(mirroredCodes, 3, 8, 4, 20);
    strip->flipHorizontal();
    EXPECT_EQ(decodeIT8BarCode(strip.data(), true), QStringLiteral("R21108213"));
    // Only three 16-bit channels carry a bar code; bars of one width cannot be read.
    CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>> rgba;
    // The bitmap has a valid size, so the empty result comes from its pixel type and not from
    // missing pixels.
    rgba.createBitmap(CqvSizeT<int>(100, 10), EqvColorMode_RGB, 0);
    EXPECT_EQ(decodeIT8BarCode(&rgba, false), QString());
    // Both widths are 3 here, which leaves no narrow and wide to tell apart. The temporary strip
    // lives until the decoding call has returned, so data() stays valid for it.
    EXPECT_EQ(decodeIT8BarCode(drawStrip({31, 31, 31, 31, 31, 31}, 3, 3, 4, 20).data(), false), QString());
    EXPECT_EQ(decodeIT8BarCode(nullptr, false), QString());
    // The assembly step on its own, without a strip: seven characters in, eight out.
    EXPECT_EQ(assembleIT8BarCodeValue(QStringLiteral("R150821")), QStringLiteral("R2110821"));
}

TEST(AutoFrameIT8BarCode, StraighteningSnapsNearQuarterTurns)
{
    TargetType type(2);
    struct Case
    {
        double angle;
        bool snapped;
    };
    // The snap limit lies between 0.4 and 0.6 degrees off a quarter turn: 89.6 and 0.3 are inside
    // it, 89.4 and -0.6 are outside. Both signs and both the lying and the standing strip are
    // covered.
    const Case cases[] = {{89.6, true}, {89.4, false}, {0.3, true}, {-0.6, false}};
    for (const Case& c : cases) {
        // A target of 300 x 200 about (400, 400), its corners turned by the angle.
        CqvPolygonD corners(std::vector<CqvPointD> {{250, 300}, {550, 300}, {550, 500}, {250, 500}});
        corners.rotate(c.angle, CqvPointD(400, 400));
        CqvAutoFrameIT8 finder;
        // The last flag is off, so findFrameIT8 works with the corners handed in. The bitmap is
        // plain grey and has no target to find; only the geometry counts here.
        finder.setInput(CqvPointD(), greyBitmap(800, 800, 0.8), CqvRotatedRectD(0, 0, 800, 800, 0), corners,
            CqvSizeD(600, 600), false, false);
        finder.findFrameIT8();
        CqvPolygonD relative;
        // The cut is the piece of the bitmap around the strip, and the polygon receives the
        // strip's corners within it. The fitted width and height are therefore those of the strip
        // itself, while the cut around a turned strip is larger.
        std::unique_ptr<CqvBitmapBase> cut(finder.generateBarCodeBitmap(&relative));
        ASSERT_NE(cut, nullptr) << c.angle;
        double width = 0.0, height = 0.0;
        ASSERT_TRUE(relative.fitRectangleAngle(nullptr, nullptr, &width, &height));
        bool reversed = true;
        std::unique_ptr<CqvBitmapBase> straight(finder.getStraightBarCodeBitmap(&reversed));
        ASSERT_NE(straight, nullptr) << c.angle;
        // A snapped strip keeps the pixel size of the cut. Near 90 degrees the strip stands
        // upright in the cut, so width and height change places; near 0 they stay.
        if (c.snapped) {
            const bool quarter = std::fabs(c.angle) > 45.0;
            EXPECT_EQ(straight->getWidth(), quarter ? cut->getHeight() : cut->getWidth()) << c.angle;
            EXPECT_EQ(straight->getHeight(), quarter ? cut->getWidth() : cut->getHeight()) << c.angle;
        } else {
            // Beyond the limit the strip is really turned, and the result has the strip's own
            // size, rounded up to whole pixels.
            EXPECT_EQ(straight->getWidth(), int(std::ceil(width))) << c.angle;
            EXPECT_EQ(straight->getHeight(), int(std::ceil(height))) << c.angle;
        }
    }
}

TEST(AutoFrameIT8BarCode, OrientationTiesKeepTheLowerOrder)
{
    // A uniformly dark bitmap: every strip counts the same, so order 0 wins; the 3-slide target
    // only tries orders 2 and 3 when the corners sit near the rectangle's bottom.
    const std::vector<CqvPointD> corners {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    // 0.05 is far below the level of 0.5 passed in further down, so every pixel counts as dark
    // wherever a strip falls.
    QSharedPointer<CqvBitmapBase> dark = greyBitmap(400, 400, 0.05);
    struct Case
    {
        int type;
        CqvRectT<int> area;
        std::vector<int> order;
    };
    const Case cases[] = {{2, CqvRectT<int>(0, 0, 400, 400), {0, 1, 2, 3}},
        {3, CqvRectT<int>(0, 0, 400, 320), {3, 2, 1, 0}}, {3, CqvRectT<int>(0, 80, 400, 400), {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        TargetType type(c.type);
        CqvPolygonD result;
        // In the second row the corners end at 300, 20 rows above the area's bottom at 320, and
        // order 3 wins. In the third they start 20 rows below the area's top at 80, are 100 rows
        // from its bottom, and order 0 stays.
        EXPECT_TRUE(CqvAutoFrameIT8::chooseOrientationByBarCode(corners, dark.data(), 0.5, c.area, result));
        ASSERT_EQ(result.size(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(result[i], corners[size_t(c.order[size_t(i)])]) << c.type << " " << i;
    }
    TargetType type(2);
    CqvPolygonD result;
    // At 0.9 no pixel is below the level, so no strip has anything to count and there is no
    // orientation to choose. The call then reports false instead of falling back to order 0.
    EXPECT_FALSE(CqvAutoFrameIT8::chooseOrientationByBarCode(corners, greyBitmap(400, 400, 0.9).data(), 0.5,
        CqvRectT<int>(0, 0, 400, 400), result));
    EXPECT_FALSE(CqvAutoFrameIT8::chooseOrientationByBarCode(
        {{0, 0}, {1, 1}, {2, 2}}, dark.data(), 0.5, CqvRectT<int>(0, 0, 400, 400), result));
    // Holds after both failed calls: neither may leave four corners behind that a caller could
    // take for a result.
    EXPECT_NE(result.size(), 4);
}

TEST(AutoFrameIT8AdvancedTarget, MarkSizesAndAreaLimits)
{
    TargetType type(2);
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    // The conversion to int cuts the fraction off, so 70 stands for anything from 70 up to just
    // under 71 pixels. directScore below converts in the same way and has to, or its template
    // would differ in size.
    const int a = int(CqvAutoFrameIT8::markSizeInches() * 1200), b = int(CqvAutoFrameIT8::markBarWidthInches() * 1200);
    EXPECT_EQ(a, 70);
    EXPECT_EQ(b, 6);
    const SqvIT8Mask tmpl = CqvAutoFrameIT8::createFiducialTemplate(a, b, 0);
    int barRows = 0;
    // Column 0 of window 0 meets only the horizontal bar, so counting its set pixels measures the
    // bar. With a = 70 and t = 8 these are rows 61 to 69, nine rows and not eight.
    for (int y = 0; y < a; ++y) barRows += tmpl.at(0, y);
    EXPECT_EQ(barRows, 9) << "rows a - t - 1 .. a - 1 of a bar 8 thick";
    long long upper = 0, lower = 0;
    CqvAutoFrameIT8::lightAreaLimits(1200, 1200, &upper, &lower);
    EXPECT_EQ(upper, 12288);
    EXPECT_EQ(lower, 450);
    // Back to class 3, the state of not being set, to test that the mark size has a value there
    // too.
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::markSizeInches(), 0.083) << "not set reads as the big reflective target";
    // Overrides the mode while the outer object still lives. The standard target has no corner
    // marks, so its mark size is 0.
    TargetType standard(1);
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::markSizeInches(), 0.0);
}

TEST(AutoFrameIT8AdvancedTarget, CandidateRunsBetweenFiveAndTwentyPercent)
{
    TargetType type(2);
    struct Case
    {
        int run;
        bool candidate;
    };
    // A run from column g to the first unflagged column h; h - g of exactly 5 or 20 of 100 is out.
    const Case cases[] = {{5, false}, {6, true}, {19, true}, {20, false}};
    for (const Case& c : cases) {
        // With 100 columns a run's length in pixels is also its percentage of the width.
        SqvIT8Mask mask;
        mask.create(100, 30, 1200, 1200);
        for (int y = 10; y < 20; ++y)
            for (int x = 40; x < 40 + c.run; ++x) mask.at(x, y) = 1;
        const CqvRectT<int> rect = CqvAutoFrameIT8::findFiducialRect(mask, {10, 20}, 0);
        EXPECT_EQ(rect.hasArea(), c.candidate) << c.run;
        // The right and bottom of the result are the last flagged column and row, not one past
        // them: a run of 6 from column 40 gives 40 to 45, and rows 10 to 19 give a bottom of 19.
        // Code that loops over this rectangle has to know that.
        if (c.candidate) EXPECT_EQ(rect, CqvRectT<int>(40, 10, 40 + c.run - 1, 19)) << c.run;
    }
}

TEST(AutoFrameIT8AdvancedTarget, ThreeSlideRingIsKeptAFilledDiscIsNot)
{
    TargetType type(3);
    // 1200 dpi: a ring may span 1.3 * 0.025 * 1200 = 39 pixels. Both blobs span 31 pixels.
    const auto draw = [](bool ring) {
        SqvIT8Mask mask;
        mask.create(120, 80, 1200, 1200);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                const double r = std::hypot(x - 40, y - 40);
                // Ring and disc share the outer radius of 15, columns 25 to 55, so their span
                // cannot tell them apart; only the open middle below radius 11 does.
                if (r <= 15.0 && (!ring || r >= 11.0)) mask.at(x, y) = 1;
                if (x >= 90 && x < 96 && y >= 10 && y < 16) mask.at(x, y) = 1; // a small square
            }
        return mask;
    };
    SqvIT8Mask ring = draw(true);
    // The ring has about 330 pixels and the square 36, so the ring is tried first. Once a blob is
    // accepted all the others are cleared, even if they would have passed too.
    CqvAutoFrameIT8::filterLightComponents(ring, 768, 0);
    EXPECT_EQ(ring.at(40, 25), 1) << "the ring stays";
    EXPECT_EQ(ring.at(92, 12), 0) << "smaller blobs go";
    SqvIT8Mask disc = draw(false);
    // The disc is the largest blob but is refused for being filled. Being refused it is cleared,
    // and the search goes on with the square instead of ending without a mark.
    CqvAutoFrameIT8::filterLightComponents(disc, 768, 0);
    EXPECT_EQ(disc.at(40, 40), 0) << "the filled disc goes";
    EXPECT_EQ(disc.at(92, 12), 1) << "the next largest blob is tried and kept";
}

namespace {
// The score and the corner in their direct form: every template pixel and every light pixel.
int directScore(const SqvIT8Mask& mask, const CqvRectT<int>& rect, int index)
{
    // Same truncation to whole pixels as in the test of the mark sizes; the template comes from
    // the tested class, so only the scoring is done independently here.
    const int a = int(CqvAutoFrameIT8::markSizeInches() * mask.resolutionX);
    const int b = int(CqvAutoFrameIT8::markBarWidthInches() * mask.resolutionX);
    const SqvIT8Mask t = CqvAutoFrameIT8::createFiducialTemplate(a, b, index);
    // Stays -1 when the rectangle is too small to hold the template at any position, which keeps
    // that case apart from a score of 0.
    int best = -1;
    // The strict comparison leaves out the position where the template would just touch the bottom
    // or right end: with top 0, bottom 75 and a = 42 the last y is 32, not 33. The fast form has
    // to stop at the same place for the scores to agree.
    for (int y = rect.top; y + a < rect.bottom; ++y)
        for (int x = rect.left; x + a < rect.right; ++x) {
            // Only pixels set in both count. Light pixels outside the template's bars cost
            // nothing, so noise can raise a score but never lower it.
            int score = 0;
            for (int v = 0; v < a; ++v)
                for (int u = 0; u < a; ++u) score += t.at(u, v) && mask.at(x + u, y + v);
            best = std::max(best, score);
        }
    return best;
}

// Among the dark pixels of the search area, picks the one whose summed horizontal and vertical
// distance to all light pixels of the rectangle is largest. That is the point farthest out from
// the mark.
bool directCorner(const SqvIT8Mask& light, const SqvIT8Mask& dark, const CqvRectT<int>& rect, CqvPointD* corner)
{
    // The area is taken from the tested class, so this reference checks the choice within the area
    // and not the area itself. It may reach past the mask, hence the clipping in both loops.
    const CqvRectD area = CqvAutoFrameIT8::cornerSearchArea(light, rect);
    long long best = 0;
    bool found = false;
    for (int y = std::max(int(std::floor(area.top)), 0); y < std::min(int(std::ceil(area.bottom)), dark.height); ++y)
        for (int x = std::max(int(std::floor(area.left)), 0); x < std::min(int(std::ceil(area.right)), dark.width); ++x) {
            if (!dark.at(x, y)) continue;
            long long sum = 0;
            for (int v = rect.top; v < rect.bottom; ++v)
                for (int u = rect.left; u < rect.right; ++u)
                    if (light.at(u, v)) sum += std::abs(u - x) + std::abs(v - y);
            // The strict comparison keeps the first pixel in row order when sums are equal.
            // `found` lets the first dark pixel in whatever its sum is.
            if (!found || sum > best) best = sum, *corner = CqvPointD(x, y), found = true;
        }
    // Without a light pixel in the rectangle every sum is 0, and the dark pixel picked then means
    // nothing, so this counts as not found.
    return found && best > 0;
}
} // namespace

TEST(AutoFrameIT8AdvancedTarget, FastScoreAndCornerEqualTheirDirectForm)
{
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(3, 3)); // class 2: 42 x 42 marks at 1200 dpi
    std::uint32_t seed = 7u;
    // A fixed seed and wrapping 32-bit arithmetic give the same sequence on each run. The shift
    // drops the low bits, which repeat quickly in a generator of this kind and would show in the
    // remainders taken below.
    const auto random = [&seed]() { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int round = 0; round < 12; ++round) {
        SqvIT8Mask light, dark;
        light.create(90, 80, 1200, 1200);
        dark.create(90, 80, 1200, 1200);
        // An L mark of window `round % 4` with noise, dark pixels around it.
        const int index = round % 4, ox = 10 + int(random() % 20), oy = 8 + int(random() % 20);
        // ox is at most 29 and oy at most 27, so the 42 pixel mark ends at column 70 and row 68 at
        // the latest and stays inside the 90 x 80 mask.
        const SqvIT8Mask t = CqvAutoFrameIT8::createFiducialTemplate(42, 4, index);
        for (int v = 0; v < 42; ++v)
            for (int u = 0; u < 42; ++u) light.at(ox + u, oy + v) = t.at(u, v);
        // C++ leaves the order of the two random() arguments open, so the masks may differ between
        // compilers. That does no harm because both forms work on the same masks and no expected
        // number is written down.
        for (int i = 0; i < 200; ++i) light.at(int(random() % 90), int(random() % 80)) = 1;
        for (int i = 0; i < 1500; ++i) dark.at(int(random() % 90), int(random() % 80)) = 1;
        // Left and top are 0 to 4, right 85 to 89 and bottom 75 to 79, so the rectangle stays
        // within the mask and leaves room for the template.
        const CqvRectT<int> rect(int(random() % 5), int(random() % 5), 85 + int(random() % 5), 75 + int(random() % 5));
        EXPECT_EQ(CqvAutoFrameIT8::fiducialScore(light, rect, index), directScore(light, rect, index)) << round;
        // Right and bottom are the mark's last column and row, the form in which findFiducialRect
        // gives its result. Both corner searches treat them as ends that are not included, so the
        // last column and row of light pixels stay out of the sums.
        const CqvRectT<int> box(ox, oy, ox + 41, oy + 41);
        CqvPointD fast, direct;
        const bool a = CqvAutoFrameIT8::findCornerPoint(light, dark, box, &fast);
        const bool b = directCorner(light, dark, box, &direct);
        EXPECT_EQ(a, b) << round;
        // The point has a meaning only when a corner was found, so it is not compared after two
        // failures.
        if (a && b) EXPECT_EQ(fast, direct) << round;
    }
    // Two dark pixels at the same largest distance: the first in row order wins.
    SqvIT8Mask light, dark;
    light.create(20, 20, 1200, 1200);
    dark.create(20, 20, 1200, 1200);
    // From (10, 8) the light pixels are 2 and 4 away, from (10, 14) they are 4 and 2 away; both
    // sums are 6.
    light.at(10, 10) = 1;
    light.at(10, 12) = 1;
    dark.at(10, 8) = 1;
    dark.at(10, 14) = 1;
    CqvPointD corner;
    ASSERT_TRUE(CqvAutoFrameIT8::findCornerPoint(light, dark, CqvRectT<int>(0, 0, 20, 20), &corner));
    EXPECT_EQ(corner, CqvPointD(10, 8));
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

TEST(AutoFrameIT8AdvancedTarget, BrighterScannersUseOneAndAHalfTimesTheLevel)
{
    // With 1.5 times the card's level the card counts as dark, so each corner moves out to the
    // edge of its search area instead of the black field's corner.
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    const SqvDrawnChart chart = drawAdvancedTarget(0.0, QStringLiteral("E1508213"));
    CqvFilterOptions& options = CqvFilterOptions::instance();
    // The scanner id lives in the shared options and is put back after the loop, or later tests
    // would search with another level.
    const int scanner = options.getVendorAndScannerID();
    double farthest = 0.0;
    // The second id differs by one and serves as the control: the same chart has to be found
    // within the usual 2 pixels, so the shift seen with the first id comes from the id alone.
    for (int id : {1712936, 1712937}) {
        options.setVendorAndScannerID(id);
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), true, true);
        const CqvPolygonD corners = finder.searchTarget(0.0);
        ASSERT_EQ(corners.size(), 4) << id;
        farthest = 0.0;
        // Keeps the worst of the four corners. The upper limit therefore binds all four, while the
        // lower limit asks for at least one corner that has moved out.
        for (int i = 0; i < 4; ++i) farthest = std::max(farthest, distance(corners[i], chart.corners[i]));
        if (id == 1712936) EXPECT_GT(farthest, 3.0);
        else EXPECT_LE(farthest, 2.0);
    }
    options.setVendorAndScannerID(scanner);
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

TEST(AutoFrameIT8AdvancedTarget, LabellingGivesExactEightConnectedAreas)
{
    // Against a flood fill on random masks of several densities, and shapes that join late
    // (a U and a diagonal staircase whose parts meet only through corners).
    std::uint32_t seed = 3u;
    std::vector<SqvIT8Mask> masks;
    for (int density : {10, 40, 55, 70}) {
        SqvIT8Mask m;
        m.create(61, 47, 1200, 1200);
        // The remainder is unsigned, hence the cast of the density. At 10 percent the blobs are
        // mostly small and separate, at 70 percent they run together.
        for (auto& b : m.bits) b = ((seed = seed * 1664525u + 1013904223u) >> 8) % 100 < unsigned(density);
        masks.push_back(m);
    }
    masks.push_back(maskFrom({"#...#.#.", "#...#..#", "#...#.#.", "#####...", "......#.", ".....#.#"}));
    // Tall enough that its rows are labelled in several strips, whose components join across
    // the strips' boundaries.
    SqvIT8Mask tall;
    // 37 x 301, so most of its neighbours across a row boundary have many chances to link up late.
    // The seed continues from the masks above.
    tall.create(37, 301, 1200, 1200);
    for (auto& b : tall.bits) b = ((seed = seed * 1664525u + 1013904223u) >> 8) % 100 < 45u;
    masks.push_back(tall);
    for (const SqvIT8Mask& m : masks) {
        const CqvIT8AreaMap areas = CqvAutoFrameIT8::componentAreas(m);
        ASSERT_EQ(areas.size(), m.bits.size());
        // 0 means not flagged or not reached yet, -1 reached while the area is still being
        // counted. After a fill each member gets the number of members, so the map holds the
        // blob's area at each of its pixels.
        std::vector<int> expected(m.bits.size(), 0);
        for (int start = 0; start < int(m.bits.size()); ++start) {
            if (!m.bits[size_t(start)] || expected[size_t(start)]) continue;
            std::vector<int> stack {start}, members;
            expected[size_t(start)] = -1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                members.push_back(i);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = i % m.width + dx, y = i / m.width + dy;
                        if (x < 0 || y < 0 || x >= m.width || y >= m.height) continue;
                        const int j = y * m.width + x;
                        // A pixel is marked when it is pushed and not when it is popped. Otherwise
                        // several neighbours could push it, it would be counted more than once and
                        // the expected area would be too large.
                        if (m.bits[size_t(j)] && !expected[size_t(j)]) expected[size_t(j)] = -1, stack.push_back(j);
                    }
            }
            for (int i : members) expected[size_t(i)] = int(members.size());
        }
        // ASSERT stops at the first wrong pixel; one wrong join would otherwise report every pixel
        // of the blob.
        for (size_t i = 0; i < areas.size(); ++i) ASSERT_EQ(areas[i], expected[i]) << i;
    }
}

TEST(AutoFrameIT8AdvancedTarget, DebugImagesOnlyWhileLogIT8IsOn)
{
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    const SqvDrawnChart chart = drawAdvancedTarget(0.0, QStringLiteral("E1508213"));
    CqvFilterOptions& options = CqvFilterOptions::instance();
    // Logging has to be on before the search, and the directory is created here so that its path
    // can be read and listed.
    options.setLogIT8(true);
    ASSERT_TRUE(options.createIT8LogDirectory());
    const QDir folder(options.getIT8LogDirectory());
    // A new finder for each call, so the second search runs in full and cannot rest on results of
    // the first.
    const auto search = [&] {
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), true, true);
        return finder.searchTarget(0.0).size();
    };
    EXPECT_EQ(search(), 4);
    // Taken between the two searches, as the state that the search with logging off must not
    // change.
    const QStringList written = folder.entryList(QDir::Files);
    // The patterns have to match the file names letter for letter, including the spelling of
    // "lighbitmap".
    for (const char* pattern : {"lighbitmap_*_closed.tif", "lighbitmap_*_reduced.tif", "barcodesearch_0.tif",
             "barcodesearch_3.tif", "bitmapforcornersearch_rect_*_chartRect_*.tif"})
        EXPECT_FALSE(folder.entryList({QLatin1String(pattern)}, QDir::Files).isEmpty()) << pattern;
    // One search writes exactly four of these, so the count also depends on the folder holding
    // none at the start.
    EXPECT_EQ(folder.entryList({QStringLiteral("lighbitmap_*_closed.tif")}, QDir::Files).size(), 4);
    options.setLogIT8(false);
    EXPECT_EQ(search(), 4);
    // entryList sorts by name, so the two lists can be compared directly. The corner count above
    // shows that the search itself does not depend on logging.
    EXPECT_EQ(folder.entryList(QDir::Files), written) << "nothing more with LogIT8 off";
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

// The border trim takes the outermost mid-dark, even line on each side, searched from the edge
// towards the inner half; a line too dark, uneven or inside the inner half is passed over.
TEST(AutoFrameIT8Geometry, BorderTrimStopsOnTheFirstMidDarkEvenLine)
{
    using Pixel = CqvPixelT<unsigned short, 3, 65535>;
    // Two values, for the upper and the lower half, make it possible to draw an uneven line; equal
    // values give an even one.
    const auto column = [](CqvBitmapBase* b, int x, double top, double bottom) {
        // The cast is not checked and relies on greyBitmap creating exactly this pixel type.
        auto* bitmap = static_cast<CqvBitmapT<Pixel>*>(b);
        for (int y = 0; y < bitmap->getHeight(); ++y) {
            const double v = y < bitmap->getHeight() / 2 ? top : bottom;
            for (int k = 0; k < 3; ++k) bitmap->getLineRef(y).get()[x][k] = static_cast<unsigned short>(v * 65535.0);
        }
    };
    const auto row = [](CqvBitmapBase* b, int y, double v) {
        auto* bitmap = static_cast<CqvBitmapT<Pixel>*>(b);
        for (int x = 0; x < bitmap->getWidth(); ++x)
            for (int k = 0; k < 3; ++k) bitmap->getLineRef(y).get()[x][k] = static_cast<unsigned short>(v * 65535.0);
    };
    struct Case
    {
        const char* label;
        std::function<void(CqvBitmapBase*)> draw;
        CqvRectT<int> expected;
    };
    // 100 x 80 of light grey; the inner half is columns 25 .. 75 and rows 20 .. 60.
    const Case cases[] = {
        {"no lines", [](CqvBitmapBase*) {}, CqvRectT<int>(0, 0, 100, 80)},
        {"one line on each side",
            [&](CqvBitmapBase* b) {
                // The lines themselves stay inside the result. Left and top are the line's own
                // column and row, 5 and 4; right and bottom are one past it, 92 + 1 = 93 and 70 +
                // 1 = 71.
                column(b, 5, 0.3, 0.3);
                column(b, 92, 0.3, 0.3);
                row(b, 4, 0.3);
                row(b, 70, 0.3);
            },
            CqvRectT<int>(5, 4, 93, 71)},
        {"the outermost line wins",
            [&](CqvBitmapBase* b) {
                // Seen from the left edge column 3 comes before 9, and from the bottom row 77
                // comes before 66. The right and the top have no line and keep the full size, so
                // each side is decided on its own.
                column(b, 3, 0.3, 0.3);
                column(b, 9, 0.3, 0.3);
                row(b, 77, 0.4);
                row(b, 66, 0.4);
            },
            CqvRectT<int>(3, 0, 100, 78)},
        {"too dark, uneven and inner lines do not count",
            [&](CqvBitmapBase* b) {
                // Column 2 is too dark at 0.05, column 6 is uneven at 0.3 over 0.7, column 30 lies
                // in the inner half, and row 1 at 0.6 is too light. Each fails for one reason, so
                // the rectangle stays whole.
                column(b, 2, 0.05, 0.05);
                column(b, 6, 0.3, 0.7);
                column(b, 30, 0.3, 0.3);
                row(b, 1, 0.6);
            },
            CqvRectT<int>(0, 0, 100, 80)},
    };
    for (const Case& c : cases) {
        // The rows draw into the bitmap, so each needs a new one or the lines of the row before
        // would still be there.
        const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(100, 80, 0.8);
        c.draw(bitmap.data());
        EXPECT_EQ(CqvAutoFrameIT8::trimBorderLines(CqvRectT<int>(0, 0, 100, 80), bitmap.data()), c.expected) << c.label;
    }
}

// The tonal correction of the advanced search sets the inset for itself only: the user's own
// inset and flag come back as they were, also a stored inset while the flag is off.
TEST(AutoFrameIT8AdvancedTarget, TonalCorrectionGivesTheInsetOptionsBack)
{
    CqvFilterOptions& o = CqvFilterOptions::instance();
    struct Case
    {
        bool active;
        double inset;
    };
    // The first row is the telling one: an inset of 0.3 is stored while the flag is off, and it
    // would be lost if only an active inset were saved and put back.
    for (const Case& c : {Case {false, 0.3}, Case {true, 0.2}, Case {false, 0.0}}) {
        o.setAutoFrameInsetIsActive(c.active);
        o.setAutoFrameInset(c.inset);
        const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(60, 40, 0.4);
        // None of the rows uses 0.12, so that number left behind in the options would be noticed.
        CqvAutoFrameIT8::applyFFAutomatics(bitmap.data(), 0.12);
        EXPECT_EQ(o.getAutoFrameInsetIsActive(), c.active) << c.active << " " << c.inset;
        EXPECT_DOUBLE_EQ(o.getStoredAutoFrameInset(), c.inset) << c.active << " " << c.inset;
    }
    // Leaves the shared options at 0.1 and switched on, whatever the last row has set, for the
    // tests that follow.
    o.setAutoFrameInset(0.1);
    o.setAutoFrameInsetIsActive(true);
}
