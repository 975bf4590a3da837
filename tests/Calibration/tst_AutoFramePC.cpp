// The printed-target finder: the zoom prescan's frame cut out upright, its corners mapped back
// into the prescan, in pixels and inches, and the measuring cut-out.
#include "Calibration/qvAutoFramePC.h"

#include "Calibration/qvAutoFrameIT8.h"
#include "Image/qvBitmapT.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
using Pixel = CqvPixelT<unsigned short, 3, 65535>;

// The shared pointer takes over the raw bitmap at once, so it is released on every way out; the
// typed pointer stays in use because the bitmap is created and filled through its concrete type.
// Each pixel gets the same grey, so the corners expected below can follow only from the frame that
// is handed in, not from image content.
QSharedPointer<CqvBitmapBase> greyBitmap(int w, int h)
{
    auto* bitmap = new CqvBitmapT<Pixel>();
    QSharedPointer<CqvBitmapBase> owner(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(w, h), EqvColorMode_RGB, 0);
    bitmap->fill(0.5f);
    return owner;
}

double distance(const CqvPointD& a, const CqvPointD& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

TEST(AutoFramePC, RealignedBitmapsAreLandscapeAndSnapNearQuarterTurns)
{
    const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(400, 400);
    struct Case
    {
        CqvRotatedRectD frame;
        double angle;
        // A width of -1 marks a case whose size is worked out in the loop. At 89.7 degrees the 100
        // x 60 frame spans about 60.5 x 100.3 pixels, so its enclosing block is not simply 60 x
        // 100.
        int width, height;
        const char* label;
    };
    // A 100 x 60 frame about (200, 200); the block of a quarter turn is its enclosing rectangle.
    const Case cases[] = {
        {CqvRotatedRectD(150, 170, 250, 230, 0.0), 0.0, 100, 60, "wide at 0"},
        {CqvRotatedRectD(150, 170, 250, 230, 89.7), 90.0, -1, -1, "wide at 89.7: a quarter turn"},
        {CqvRotatedRectD(150, 170, 250, 230, 89.4), 89.4, 100, 60, "wide at 89.4: turned as it is"},
        {CqvRotatedRectD(170, 150, 230, 250, 0.0), 90.0, 100, 60, "tall at 0: a quarter more"},
    };
    for (const Case& c : cases) {
        CqvRectD placement;
        double angle = -1.0;
        // The bitmap comes back as a raw pointer that the caller owns, hence the unique_ptr around
        // the call.
        std::unique_ptr<CqvBitmapBase> realigned(
            CqvAutoFramePC::generateBitmapRealigned(bitmap.data(), c.frame, &placement, &angle));
        ASSERT_NE(realigned, nullptr) << c.label;
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.label;
        EXPECT_GT(realigned->getWidth(), realigned->getHeight()) << c.label;
        if (c.width > 0) {
            EXPECT_EQ(realigned->getWidth(), c.width) << c.label;
            EXPECT_EQ(realigned->getHeight(), c.height) << c.label;
        } else {
            // The block of the turned frame with its sides exchanged.
            CqvRotatedRectD normalised = c.frame;
            normalised.normalize();
            const CqvRectT<int> block = normalised.cornerPoints().getEnclosingRect();
            // Width is compared with height because the quarter turn lays the upright block on its
            // side.
            EXPECT_EQ(realigned->getWidth(), block.height()) << c.label;
            EXPECT_EQ(realigned->getHeight(), block.width()) << c.label;
        }
        EXPECT_NEAR(placement.center().x, 200.0, 1.0) << c.label;
        EXPECT_NEAR(placement.center().y, 200.0, 1.0) << c.label;
    }
    CqvLogCapture log;
    // The null input has to be survived with both output pointers null as well, and it leaves two
    // messages: one for the missing bitmap and one for the null result.
    EXPECT_EQ(CqvAutoFramePC::generateBitmapRealigned(nullptr, cases[0].frame, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.text().contains("CqvAutoFramePC::generateBitmapRealigned(): received no bitmapPtr"));
    EXPECT_TRUE(log.text().contains(
        "CqvAutoFramePC::generateBitmapRealigned(): Warning: resulting bitmap pointer is NULL!"));
}

TEST(AutoFramePC, FoundCornersLieOnTheFrameInPrescanPixelsAndInches)
{
    const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(400, 300);
    {
        // Upright and wide: the four corner pixels of the block, bottom-left first.
        CqvAutoFramePC finder;
        finder.setInput(CqvPointD(1.0, 2.0), bitmap, CqvRotatedRectD(20, 30, 120, 90, 0.0), CqvSizeD(100, 50));
        finder.findFrame();
        // Corners are pixel positions, so the right and bottom ones lie one below the frame's
        // edges: 120 becomes 119 and 90 becomes 89.
        const std::vector<CqvPointD> expected = {{20, 89}, {20, 30}, {119, 30}, {119, 89}};
        const std::vector<CqvPointD> polygon = finder.getPolygon();
        ASSERT_EQ(polygon.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_LT(distance(polygon[i], expected[i]), 1e-9) << i;
        const CqvPolygonD inches = finder.getPolygonInches();
        ASSERT_EQ(inches.size(), 4);
        // Inches are pixels divided by the resolution of that axis, plus the origin: 20 / 100 + 1
        // = 1.2 and 89 / 50 + 2 = 3.78. Resolution and origin differ between x and y, so exchanged
        // axes would show.
        EXPECT_DOUBLE_EQ(inches[0].x, 20.0 / 100 + 1.0);
        EXPECT_DOUBLE_EQ(inches[0].y, 89.0 / 50 + 2.0);
        const CqvRotatedRectD frameInches = finder.getFrameInches();
        // The centre is taken between the corner pixels, (20 + 119) / 2 = 69.5 and (30 + 89) / 2 =
        // 59.5, not between the frame's edges, which would give 70 and 60.
        EXPECT_NEAR(frameInches.center().x, 69.5 / 100 + 1.0, 1e-6);
        EXPECT_NEAR(frameInches.center().y, 59.5 / 50 + 2.0, 1e-6);

        // The cut-out of the measurement: the block around the polygon, the polygon moved with it.
        std::vector<CqvPointD> relative;
        std::unique_ptr<CqvBitmapBase> cut(finder.getMeasuringBitmap(&relative));
        ASSERT_NE(cut, nullptr);
        // The cut-out spans the distance between the corners, 119 - 20 = 99 and 89 - 30 = 59, one
        // less than the number of pixels from the first to the last.
        EXPECT_EQ(cut->getWidth(), 99);
        EXPECT_EQ(cut->getHeight(), 59);
        ASSERT_EQ(relative.size(), 4u);
        EXPECT_LT(distance(relative[0], CqvPointD(0, 59)), 1e-9);
        EXPECT_LT(distance(relative[2], CqvPointD(99, 0)), 1e-9);
    }
    // Turned frames: each corner of the upright cut-out comes back near a corner of the frame.
    for (double angle : {10.0, -7.0, 95.0}) {
        const CqvRotatedRectD frame(150, 110, 270, 190, angle);
        CqvAutoFramePC finder;
        finder.setInput(CqvPointD(), bitmap, frame, CqvSizeD(300, 300));
        finder.findFrame();
        const std::vector<CqvPointD> polygon = finder.getPolygon();
        ASSERT_EQ(polygon.size(), 4u) << angle;
        const CqvPolygonD corners = frame.cornerPoints();
        for (const CqvPointD& p : polygon) {
            double nearest = 1e9;
            // Only the nearest corner counts, because the finder's order starts at the bottom-left
            // of the upright cut-out and need not match the order of cornerPoints(). The side
            // lengths below then show that neighbouring points belong to different corners.
            for (const CqvPointD& c : corners.points()) nearest = std::min(nearest, distance(p, c));
            EXPECT_LT(nearest, 2.5) << angle << ": (" << p.x << ", " << p.y << ")";
        }
        // Bottom-left to top-left runs along a short side of the landscape cut-out.
        EXPECT_NEAR(distance(polygon[0], polygon[1]), 80.0, 2.5) << angle;
        EXPECT_NEAR(distance(polygon[1], polygon[2]), 120.0, 2.5) << angle;
    }
}

TEST(AutoFramePC, WithoutBitmapOrResolutionNothingIsFound)
{
    CqvAutoFramePC finder;
    finder.findFrame();
    EXPECT_TRUE(finder.getPolygon().empty());
    EXPECT_EQ(finder.getMeasuringBitmap(nullptr), nullptr);

    const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(100, 100);
    struct Case
    {
        CqvSizeD resolution;
        bool inches;
    };
    // A resolution of 0 or below on either axis suppresses only the inches; the pixel polygon is
    // still found. The usable resolution comes last, so the finder leaves the loop with both
    // polygons filled.
    const Case cases[] = {{CqvSizeD(0, 300), false}, {CqvSizeD(300, 0), false}, {CqvSizeD(-1, 300), false},
        {CqvSizeD(300, 300), true}};
    for (const Case& c : cases) {
        finder.setInput(CqvPointD(), bitmap, CqvRotatedRectD(10, 10, 60, 40, 0.0), c.resolution);
        finder.findFrame();
        EXPECT_EQ(finder.getPolygon().size(), 4u);
        EXPECT_EQ(finder.getPolygonInches().size(), c.inches ? 4 : 0) << c.resolution.width;
    }
    // A new input empties the polygon until the next search.
    finder.setInput(CqvPointD(), bitmap, CqvRotatedRectD(10, 10, 60, 40, 0.0), CqvSizeD(300, 300));
    // The last search left four corners, so it must be setInput() itself that drops them.
    EXPECT_TRUE(finder.getPolygon().empty());
}

TEST(AutoFramePC, TheMeasuringCutOutAcceptsAPointOnTheWidthAndRefusesOneBeyond)
{
    const QSharedPointer<CqvBitmapBase> bitmap = greyBitmap(100, 80);
    struct Case
    {
        std::vector<CqvPointD> points;
        bool cut;
        int width, height;
        const char* label;
    };
    // The bitmap is 100 x 80 and the block's right and bottom edges are exclusive, so x = 100 and
    // y = 80 still fit, while 100.5 rounds up to 101 and is refused. In the fractional case x runs
    // from 10 to 91 and y from 10 to 71, giving 81 x 61.
    const Case cases[] = {
        {{{10, 70}, {10, 10}, {100, 10}, {100, 70}}, true, 90, 60, "on the width"},
        {{{10, 80}, {10, 10}, {90, 10}, {90, 80}}, true, 80, 70, "on the height"},
        {{{10, 70}, {10, 10}, {100.5, 10}, {100.5, 70}}, false, 0, 0, "beyond the width"},
        {{{-1.5, 70}, {10, 10}, {90, 10}, {90, 70}}, false, 0, 0, "left of the bitmap"},
        {{{10.7, 70.2}, {10.7, 10.5}, {90.2, 10.5}, {90.2, 70.2}}, true, 81, 61, "truncated and rounded up"},
        {{{10, 70}, {10, 10}, {90, 10}}, false, 0, 0, "three points"},
    };
    for (const Case& c : cases) {
        CqvPolygonD relative;
        std::unique_ptr<CqvBitmapBase> cut(
            CqvAutoFrameIT8::cutMeasuringBitmap(bitmap.data(), CqvPolygonD(c.points), &relative));
        // A refusal is a null pointer; the size checks below apply only to cases that are cut.
        ASSERT_EQ(cut != nullptr, c.cut) << c.label;
        if (!cut) continue;
        EXPECT_EQ(cut->getWidth(), c.width) << c.label;
        EXPECT_EQ(cut->getHeight(), c.height) << c.label;
        ASSERT_EQ(relative.size(), 4) << c.label;
        // The second point has the smallest x in each accepted case, so what remains after the
        // move is its fraction: 10.7 - 10 = 0.7, and 0 for whole numbers.
        EXPECT_DOUBLE_EQ(relative[1].x, c.points[1].x - std::floor(c.points[1].x)) << c.label;
    }
}
