/*
 * Checks the cursor functions: the lookup by kind number, the circle and brush cursors built from
 * a radius, the stamp drawn into the brush ring, the cross outline and the device pixel ratio of a
 * screen. The cursors behind getCursor outlive a single test, so updateCircleCursor,
 * setBrushCursor and replaceBrushCursor change what later lookups return. The registered stamp
 * maker is shared in the same way and has to be taken out again by the test that sets it.
 */
#include "Render/qvCursors.h"
#include "qvTestLog.h"

#include <QtGui/QBitmap>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

namespace {
bool sameCursor(const QCursor& a, const QCursor& b)
{
    // The cache key identifies the pixmap's data, not its look: two separately painted pixmaps
    // with equal pixels differ here. A match therefore means that both cursors share one image.
    return a.hotSpot() == b.hotSpot() && a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

// True when no pixel of the pixmap is visible.
bool isBlank(const QPixmap& pixmap)
{
    // ARGB32 gives every source format an alpha to read. An empty pixmap has no rows to visit and
    // counts as blank.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}
} // namespace

TEST(Cursors, NamedTableTakesItsImagesAndFallsBackToTheArrow)
{
    const QCursor arrow = getCursor(1, 5);
    EXPECT_EQ(arrow.hotSpot(), QPoint(1, 1));
    EXPECT_EQ(arrow.pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(isBlank(arrow.pixmap()));

    const QCursor horizontal = getCursor(8, 5);
    EXPECT_EQ(horizontal.hotSpot(), QPoint(10, 5));
    EXPECT_FALSE(isBlank(horizontal.pixmap()));
    EXPECT_EQ(getCursor(15, 5).hotSpot(), QPoint(10, 5));

    // Kinds without an entry give the arrow; the radius of later calls changes nothing.
    for (int kind : {0, 1, 20, 43, 99, -4}) EXPECT_TRUE(sameCursor(getCursor(kind, 5), arrow)) << kind;
    // Radius 40 would need a far larger image than radius 5, so equal sizes show that the lookup
    // ignores its radius here.
    EXPECT_EQ(getCursor(38, 40).pixmap().size(), getCursor(38, 5).pixmap().size());

    // An image the program does not have yet gives an empty (transparent) cursor.
    const QCursor polygon = getCursor(21, 5);
    EXPECT_EQ(polygon.hotSpot(), QPoint(2, 2));
    EXPECT_TRUE(isBlank(polygon.pixmap()));
}

TEST(Cursors, PreviewCursorsPointWithAPaintedPixelAtBothSizes)
{
    // The kinds the preview's mouse handling sets, with their image names.
    struct Case { int kind; const char* name; };
    const Case cases[] = {{2, "cross"}, {4, "arrow_blue"}, {5, "hand_hollow"}, {6, "hand_gripping"},
        {7, "diagonalCross"}, {9, "vertical"}, {10, "diagonal1"}, {11, "diagonal2"}, {12, "hand"}, {17, "pipette"},
        {18, "pipette_black"}, {19, "pipette_gray"}, {30, "focus"}, {33, "offset_left"}, {34, "offset_right"},
        {35, "offset_up"}, {36, "offset_down"}};
    // Opaque within `reach` pixels of the point: the hot spot lies on the drawing, not beside it.
    const auto paintedNear = [](const QImage& image, const QPoint& p, int reach) {
        // Searches a square of 2 * reach + 1 pixels a side, 3 x 3 for a reach of 1. The rect test
        // skips places outside the image, which a hot spot near the edge would otherwise reach.
        for (int y = p.y() - reach; y <= p.y() + reach; ++y)
            for (int x = p.x() - reach; x <= p.x() + reach; ++x)
                if (image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 128) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QCursor cursor = getCursor(c.kind, 5);
        const QImage small = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(small.size(), QSize(32, 32));
        EXPECT_TRUE(paintedNear(small, cursor.hotSpot(), 1));
        // A name without an image loads as a null image, which the size check below turns into a
        // failure that ends the test.
        const QImage large = QImage(QStringLiteral(":/QV8_items/Cursors/%1_64x64.png").arg(QLatin1String(c.name)))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(large.size(), QSize(64, 64));
        // The large image has twice the scale, so point and reach double: a hot spot of (10, 5) is
        // looked for at (20, 10).
        EXPECT_TRUE(paintedNear(large, cursor.hotSpot() * 2, 2));
    }
}

TEST(Cursors, CircleAndBrushCursorsFollowTheirRadius)
{
    const QCursor grey = createCircleCursor(38, 4);
    // The side is 2 * radius + 2: radius 4 gives 10, and radius 9 further down gives 20.
    EXPECT_EQ(grey.pixmap().size(), QSize(10, 10));
    EXPECT_EQ(grey.hotSpot(), QPoint(5, 5));
    // Red and grey differ in colour only.
    EXPECT_NE(createCircleCursor(39, 4).pixmap().toImage(), grey.pixmap().toImage());

    getCursor(1, 5);
    updateCircleCursor(41, 9);
    EXPECT_EQ(getCursor(41, 5).pixmap().size(), QSize(20, 20));
    // Kind 40 is the brush entry: updateCircleCursor leaves it alone, while setBrushCursor and
    // replaceBrushCursor change it.
    const QCursor before = getCursor(40, 5);
    updateCircleCursor(40, 9);
    EXPECT_TRUE(sameCursor(getCursor(40, 5), before));

    struct Case
    {
        int radius;
        bool crossHair;
        // The expected side is 2 * radius + 1, held between 11 and 201: radius 2 would give 5 and
        // is raised to 11, 500 would give 1001 and is cut to 201, 30 gives 61.
        int side;
    };
    for (const Case& c :
        {Case {2, false, 11}, Case {2, true, 11}, Case {500, false, 201}, Case {30, true, 61}}) {
        const QCursor brush = createBrushCursor(c.radius, 0.5f, 0.5f, false, c.crossHair);
        EXPECT_EQ(brush.pixmap().size(), QSize(c.side, c.side)) << c.radius;
        EXPECT_EQ(brush.hotSpot(), QPoint(c.side / 2, c.side / 2)) << c.radius;
        EXPECT_FALSE(isBlank(brush.pixmap()));
    }

    setBrushCursor(12, 1.0f, 1.0f, false, true);
    EXPECT_EQ(getCursor(40, 5).pixmap().size(), QSize(25, 25));
    const QCursor own(Qt::CrossCursor);
    // Nothing puts the former brush back, so kind 40 keeps this cursor after the test.
    replaceBrushCursor(own);
    EXPECT_EQ(getCursor(40, 5).shape(), Qt::CrossCursor);
}

TEST(Cursors, RingDrawsTheRegisteredStamp)
{
    // The library registers the clone tool's stamp at load; the ring without a maker is plain.
    registerBrushStampImageMaker(nullptr);
    const QCursor plain = createBrushCursor(10, 1.0f, 1.0f, true, false);
    QSize asked;
    registerBrushStampImageMaker([&](const QSize& size, float, float, bool) {
        asked = size;
        QImage stamp(size, QImage::Format_ARGB32);
        stamp.fill(QColor(0, 255, 0));
        return stamp;
    });
    const QImage stamped = createBrushCursor(10, 1.0f, 1.0f, true, false).pixmap().toImage();
    // The maker holds a reference to the local `asked`, so it must be unregistered before the test
    // returns. No check that could leave early stands in between.
    registerBrushStampImageMaker(nullptr);
    EXPECT_EQ(asked, QSize(21, 21));
    EXPECT_EQ(QColor(stamped.pixel(10, 10)), QColor(0, 255, 0));
    EXPECT_TRUE(isBlank(plain.pixmap().copy(8, 8, 4, 4)));
}

TEST(Cursors, CrossPathHasTwelveCorners)
{
    const QPainterPath path = createCrossPath(QPoint(10, 20), 6);
    EXPECT_EQ(path.boundingRect(), QRectF(4, 14, 12, 12));
    EXPECT_TRUE(path.contains(QPointF(10, 20)));
    // This point lies inside the bounding box but between two arms, which tells a cross from a
    // filled square.
    EXPECT_FALSE(path.contains(QPointF(13, 23)));
    EXPECT_EQ(createCrossPath(QPointF(10.5, 20.5), 6).boundingRect(), QRectF(4.5, 14.5, 12, 12));
}

TEST(Cursors, DevicePixelRatioOfEachScreenIsLoggedOnce)
{
    CqvLogCapture log;
    const int screens = QGuiApplication::screens().size();
    ASSERT_GE(screens, 1);
    EXPECT_GE(getDevicePixelRatio(0), 1.0);
    getDevicePixelRatio(0);
    EXPECT_EQ(getDevicePixelRatio(screens), 0.0);
    EXPECT_EQ(getDevicePixelRatio(-1), 0.0);
    // At most one, not exactly one: the line for screen 0 may have been logged before this capture
    // began.
    EXPECT_LE(log.text().count(QStringLiteral("for screen 0")), 1);
}
