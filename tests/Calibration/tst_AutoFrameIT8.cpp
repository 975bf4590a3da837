// The IT8 target finder on targets drawn by the test: the standard target by its grey strip,
// the advanced single-page target by its corner marks, the bar code below either.
#include "Calibration/qvAutoFrameIT8.h"

#include "Colour/qvChartMeasure.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvIT8ChartDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvIT8ChartDrawing;

namespace {
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

double distance(const CqvPointD& a, const CqvPointD& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

void expectCornersNear(const CqvPolygonD& found, const CqvPolygonD& drawn, double tolerance, const char* label)
{
    ASSERT_EQ(found.size(), 4) << label;
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(distance(found[i], drawn[i]), tolerance)
            << label << " corner " << i << ": found (" << found[i].x << ", " << found[i].y << "), drawn ("
            << drawn[i].x << ", " << drawn[i].y << ")";
}
} // namespace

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
        finder.setInput(CqvPointD(1, 2), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(600, 600), false, true);
        finder.findFrameIT8();
        expectCornersNear(finder.getMeasuringPolygon(), chart.corners, 2.0, c.label);
        EXPECT_EQ(finder.getBarCode(), QStringLiteral("R21108213")) << c.label;
    }
}

TEST(AutoFrameIT8AdvancedTarget, FindsTheMarkCornersInReadingOrderUprightAndTurned)
{
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    ASSERT_EQ(CqvAutoFrameIT8::getAdvancedTargetSizeClass(), 1);
    for (double angle : {0.0, 180.0}) {
        const SqvDrawnChart chart = drawAdvancedTarget(angle, QStringLiteral("E1508213"));
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), true, true);
        finder.findFrameIT8();
        expectCornersNear(finder.getMeasuringPolygon(), chart.corners, 2.0, angle == 0.0 ? "upright" : "180");
    }
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}

namespace {
// A 16-bit RGB bitmap of one grey value with the resolution.
QSharedPointer<CqvBitmapBase> greyBitmap(int w, int h, double grey, double resolution = 600.0)
{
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
        TargetType type(2);
        finder.findFrameIT8();
    }
    const CqvPolygonD inches = finder.getPolygonInches();
    ASSERT_EQ(inches.size(), 4);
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
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(0, 0, 4, 1)), 30.0 / 255.0);
    // Clipped to the bitmap; an empty rectangle or one without a near-neutral pixel gives 0.5.
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(-5, -5, 40, 40)), 30.0 / 255.0);
    EXPECT_DOUBLE_EQ(CqvAutoFrameIT8::neutralLevel(grey, CqvRectT<int>(10, 10, 20, 20)), 0.5);
    auto* colour = new CqvBitmapT<CqvPixelT<float, 4, 1>>();
    QSharedPointer<CqvBitmapBase> colourOwner(colour);
    colour->createBitmap(CqvSizeT<int>(3, 1), EqvColorMode_RGB, 0);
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
        std::unique_ptr<CqvBitmapBase> own(b);
        b->createBitmap(CqvSizeT<int>(8, 8), b->getChannelCount() >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray, 0);
        b->fill(0.6f);
        // fill() leaves one-channel float bitmaps alone.
        if (auto* f = CqvBitmapT<CqvPixelT<float, 1, 1>>::castFrom(b))
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) f->getLineRef(y).get()[x][0] = 0.6f;
        EXPECT_NEAR(CqvAutoFrameIT8::neutralLevel(b, CqvRectT<int>(0, 0, 8, 8)), 0.6, 0.003) << b->getPixelTypeId();
        EXPECT_EQ(CqvAutoFrameIT8::countDarkPixels(b, 0.7), 64u) << b->getPixelTypeId();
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
    EXPECT_NEAR(strip[0].x, 55.0, 1e-9);
    EXPECT_NEAR(strip[0].y, 102.4, 1e-9);
    EXPECT_NEAR(strip[2].x, 95.5, 1e-9);
    EXPECT_NEAR(strip[2].y, 106.2, 1e-9);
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
    for (const Case& k : cases) {
        const CqvPolygonD r = CqvAutoFrameIT8::reorderCorners(c, k.turn, k.swapLeftRight, k.swapTopBottom);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], c[k.order[size_t(i)]]) << k.turn << k.swapLeftRight << k.swapTopBottom << " corner " << i;
    }
}
