// The turned outlines of the preview blended without the painter's stroker, judged against the
// painter's own smoothed stroke of the same outline with the pen the preview uses.
#include "Preview/Drawing/qvOutlineRing.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The corners of a w × h rectangle about (cx, cy) turned by `degrees`, stretched across by
// `stretch` (the preview's inches can map to pixels unevenly), closed as the preview closes them.
QPolygonF turnedRectangle(double cx, double cy, double w, double h, double degrees, double stretch = 1.0)
{
    const double a = degrees * M_PI / 180.0;
    QPolygonF polygon;
    for (const QPointF& d : {QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2), QPointF(-w / 2, h / 2)})
        polygon << QPointF(cx + stretch * (d.x() * std::cos(a) - d.y() * std::sin(a)), cy + d.x() * std::sin(a) + d.y() * std::cos(a));
    polygon << polygon.first();
    return polygon;
}

QImage blackImage(int width = 240, int height = 220)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

QImage paintersStroke(const QPolygonF& outline, double width)
{
    QImage image = blackImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(QPen(QBrush(Qt::white), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(outline);
    return image;
}

double distanceToNearest(const QPointF& p, const QPolygonF& corners)
{
    double nearest = 1e9;
    for (const QPointF& c : corners) nearest = std::min(nearest, std::hypot(p.x() - c.x(), p.y() - c.y()));
    return nearest;
}
} // namespace

TEST(OutlineRing, turnedOutlinesCoverWhatThePaintersStrokeCovers)
{
    struct Case
    {
        const char* name;
        QPolygonF outline;
        double width;
    };
    const Case cases[] = {
        {"5 degrees, the preview's pen", turnedRectangle(120, 110, 180, 150, 5.0), 2.0},
        {"10 degrees", turnedRectangle(120, 110, 180, 150, 10.0), 2.0},
        {"45 degrees", turnedRectangle(120, 110, 120, 100, 45.0), 2.0},
        {"turned the other way, thin pen", turnedRectangle(120, 110, 180, 150, -7.5), 1.0},
        {"stretched across (a parallelogram)", turnedRectangle(120, 110, 100, 150, 20.0, 1.6), 2.0},
        {"wide pen", turnedRectangle(120, 110, 160, 140, 3.0), 5.0},
        {"partly outside the image", turnedRectangle(20, 200, 180, 150, 12.0), 2.0},
    };
    for (const Case& c : cases) {
        QImage ours = blackImage();
        ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(ours, c.outline, c.width, {{qRgb(255, 255, 255), QPainter::CompositionMode_Plus}}))
            << c.name;
        const QImage theirs = paintersStroke(c.outline, c.width);
        double inkOurs = 0, inkTheirs = 0;
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const int a = qRed(ours.pixel(x, y)), b = qRed(theirs.pixel(x, y));
                // every channel moved alike: the colour is white
                ASSERT_EQ(ours.pixel(x, y), qRgb(a, a, a)) << c.name;
                inkOurs += a;
                inkTheirs += b;
                // The corners differ on purpose: square as on the unturned frames, where the
                // painter's joins are bevelled and its ends are caps.
                if (distanceToNearest(QPointF(x + 0.5, y + 0.5), c.outline) > c.width + 1.5)
                    worst = std::max(worst, std::abs(a - b));
            }
        EXPECT_LE(worst, 40) << c.name;
        EXPECT_NEAR(inkOurs / inkTheirs, 1.0, 0.02) << c.name;
    }
}

// A frame of a view zoomed far in: its corners lie beyond what an int holds, one edge crosses
// the image.
TEST(OutlineRing, aFrameFarLargerThanTheImageDrawsTheEdgeThatCrossesIt)
{
    const double a = 4.0 * M_PI / 180.0, half = 3e9, depth = 5e9;
    const QPointF along(std::cos(a), std::sin(a)), down(-std::sin(a), std::cos(a)), through(120, 110);
    QPolygonF frame;
    frame << through - half * along << through + half * along << through + half * along + depth * down
          << through - half * along + depth * down << through - half * along;
    QImage image = blackImage();
    ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(image, frame, 2.0, {{qRgb(255, 255, 255), QPainter::CompositionMode_Plus}}));
    EXPECT_GE(qRed(image.pixel(120, 109)), 230) << "on the edge";
    EXPECT_EQ(qRed(image.pixel(120, 50)), 0) << "outside the frame";
    EXPECT_EQ(qRed(image.pixel(120, 180)), 0) << "inside the frame";
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qRed(image.pixel(x, y)) / 255.0;
    // a band two pixels high across the image's width
    EXPECT_NEAR(ink / (2.0 * image.width()), 1.0, 0.02);
}

TEST(OutlineRing, anOutlineSmallerThanThePenIsFilledWhole)
{
    QImage image = blackImage(20, 20);
    const QPolygonF tiny = turnedRectangle(10, 10, 1.0, 1.0, 10.0);
    ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(image, tiny, 4.0, {{qRgb(255, 255, 255), QPainter::CompositionMode_Plus}}));
    EXPECT_EQ(qRed(image.pixel(10, 10)), 255) << "the middle is covered";
    EXPECT_EQ(qRed(image.pixel(2, 2)), 0) << "far outside nothing";
}

// Both of the preview's colours in one pass give what two passes give: the shadow subtracted,
// then the colour added, over a picture with something in it.
TEST(OutlineRing, stepsInOnePassAreTheStepsOneAfterTheOther)
{
    QImage picture(240, 220, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x + y) % 256));
    const QPolygonF outline = turnedRectangle(120, 110, 180, 150, 5.0);
    const NqvOutlineRing::SqvBlend shadow {qRgb(128, 128, 128), QPainter::CompositionMode_Difference};
    const NqvOutlineRing::SqvBlend own {qRgb(255, 0, 0), QPainter::CompositionMode_Plus};
    QImage together = picture.copy(), inTurn = picture.copy();
    ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(together, outline, 2.0, {shadow, own}));
    ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(inTurn, outline, 2.0, {shadow}));
    ASSERT_TRUE(NqvOutlineRing::blendConvexOutline(inTurn, outline, 2.0, {own}));
    EXPECT_TRUE(together == inTurn);
    EXPECT_FALSE(together == picture);
    // A pixel well inside the pen's width on the top edge's middle: the difference of the
    // shadow, then the red added.
    const QPointF top = (outline[0] + outline[1]) / 2.0;
    const QRgb before = picture.pixel(int(top.x()), int(top.y()));
    const QRgb after = together.pixel(int(top.x()), int(top.y()));
    const QRgb expected = NqvOutlineRing::plus(own.colour, NqvOutlineRing::difference(shadow.colour, before));
    EXPECT_LE(std::abs(qRed(after) - qRed(expected)), 40);
    EXPECT_LE(std::abs(qGreen(after) - qGreen(expected)), 40);
}

TEST(OutlineRing, outlinesItDoesNotDrawLeaveTheImageAlone)
{
    QPolygonF notConvex;
    notConvex << QPointF(20, 20) << QPointF(200, 20) << QPointF(60, 60) << QPointF(20, 200) << QPointF(20, 20);
    QPolygonF sharp;
    sharp << QPointF(20, 20) << QPointF(220, 40) << QPointF(20, 50) << QPointF(20, 20);
    const QPolygonF fine = turnedRectangle(120, 110, 180, 150, 5.0);
    struct Case
    {
        const char* name;
        QPolygonF outline;
        double width;
        QImage::Format format;
        QPainter::CompositionMode mode;
    };
    const Case cases[] = {
        {"not convex", notConvex, 2.0, QImage::Format_RGB32, QPainter::CompositionMode_Plus},
        {"a corner below 30 degrees", sharp, 2.0, QImage::Format_RGB32, QPainter::CompositionMode_Plus},
        {"no width", fine, 0.0, QImage::Format_RGB32, QPainter::CompositionMode_Plus},
        {"an image with alpha", fine, 2.0, QImage::Format_ARGB32_Premultiplied, QPainter::CompositionMode_Plus},
        {"another mode", fine, 2.0, QImage::Format_RGB32, QPainter::CompositionMode_SourceOver},
    };
    for (const Case& c : cases) {
        QImage image(240, 220, c.format);
        image.fill(qRgb(10, 20, 30));
        const QImage before = image.copy();
        EXPECT_FALSE(NqvOutlineRing::blendConvexOutline(image, c.outline, c.width, {{qRgb(255, 255, 255), c.mode}})) << c.name;
        EXPECT_TRUE(image == before) << c.name;
    }
}

// A label, a smoothed text on a clear premultiplied image, blended by hand is the painter's
// drawImage of it, byte for byte, in both modes: over a picture with every level in it, placed
// inside the image and across each of its borders.
TEST(OutlineRing, aLabelBlendedByHandIsThePaintersDrawImage)
{
    QImage picture(160, 90, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x * y) % 256));
    QImage label(70, 24, QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    {
        QPainter painter(&label);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QFont font;
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(QColor(255, 40, 0));
        painter.drawText(2, 19, QStringLiteral("12 FlipH"));
        // Part-covered pixels of every level, not only the glyphs' edges.
        for (int x = 0; x < 64; ++x) painter.fillRect(QRectF(x + 3, 21, 1, 2), QColor(128, 128, 128, x * 4));
    }
    const QPoint places[] = {{40, 30}, {-20, 10}, {120, 50}, {30, -10}, {60, 80}};
    for (const QPainter::CompositionMode mode :
        {QPainter::CompositionMode_Difference, QPainter::CompositionMode_Plus})
        for (const QPoint& at : places) {
            QImage byHand = picture.copy(), byPainter = picture.copy();
            ASSERT_TRUE(
                NqvOutlineRing::blendImage(byHand, at, label, NqvOutlineRing::visibleRuns(label), mode));
            {
                QPainter painter(&byPainter);
                painter.setCompositionMode(mode);
                painter.drawImage(at, label);
            }
            EXPECT_TRUE(byHand == byPainter) << "mode " << int(mode) << " at " << at.x() << ", " << at.y();
            EXPECT_FALSE(byHand == picture);
        }
    QImage untouched = picture.copy();
    const std::vector<NqvOutlineRing::SqvRun> runs = NqvOutlineRing::visibleRuns(label);
    EXPECT_FALSE(NqvOutlineRing::blendImage(
        untouched, QPoint(10, 10), label, runs, QPainter::CompositionMode_SourceOver));
    EXPECT_FALSE(NqvOutlineRing::blendImage(untouched, QPoint(10, 10),
        label.convertToFormat(QImage::Format_ARGB32), runs, QPainter::CompositionMode_Plus));
    EXPECT_TRUE(untouched == picture);
}
