// The preview's painted copy of the display image: over an unchanged display only the places the
// overlays drew on are copied again; any write into the display, a buffer another holder shares
// or overlays of unknown extent give a whole copy. And the places recorded for a stroke hold
// every pixel the stroke changes.
#include "Preview/Drawing/qvOutlineRing.h"
#include "Preview/Drawing/qvPaintBuffer.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
QImage pattern(int width = 120, int height = 90)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 5) % 256, (y * 9) % 256, (x * y) % 256));
    return image;
}

// Pixels of a different value within and outside the rectangle.
int changedIn(const QImage& a, const QImage& b, const QRect& rect, bool inside)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (rect.contains(x, y) == inside && a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

// A filled rectangle drawn on the buffer as an overlay, its place recorded.
void drawOverlay(CqvPaintBuffer& buffer, const QRect& rect)
{
    {
        QPainter painter(&buffer.image());
        painter.fillRect(rect, Qt::magenta);
    }
    buffer.damage().add(QRectF(rect));
    buffer.finishDrawing();
}

// The display's bytes changed behind its back: its key stays, so that what the buffer copies
// again shows.
void changeUnseen(const QImage& display)
{
    auto* bits = const_cast<uchar*>(display.constBits());
    for (qsizetype i = 0; i < display.sizeInBytes(); ++i) bits[i] = uchar(bits[i] ^ 0x5a);
}
} // namespace

TEST(PaintBuffer, overTheSameDisplayOnlyTheDrawnPlacesAreCopiedAgain)
{
    const QImage display = pattern();
    const QRect overlay(10, 20, 30, 15);
    CqvPaintBuffer buffer;
    buffer.copyFrom(display);
    EXPECT_TRUE(buffer.image() == display);
    drawOverlay(buffer, overlay);
    const QImage before = display.copy();
    changeUnseen(display);
    buffer.copyFrom(display);
    // Inside the overlay's place the display as it is now; outside it what the buffer held.
    EXPECT_EQ(changedIn(buffer.image(), display, overlay, true), 0);
    EXPECT_EQ(changedIn(buffer.image(), before, overlay, false), 0);
    // Nothing drawn since: the next copy puts back nothing.
    buffer.finishDrawing();
    const QImage held = buffer.image().copy();
    changeUnseen(display);
    buffer.copyFrom(display);
    EXPECT_TRUE(buffer.image() == held);
}

TEST(PaintBuffer, aChangedDisplayASharedBufferOrOverlaysOfUnknownExtentAreCopiedWhole)
{
    struct Case
    {
        const char* name;
        std::function<void(CqvPaintBuffer&, QImage&, QImage&)> between;
    };
    const Case cases[] = {
        {"a block painted into the display",
            [](CqvPaintBuffer&, QImage& display, QImage&) {
                QPainter painter(&display);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillRect(QRect(70, 60, 8, 8), Qt::cyan);
            }},
        {"a pixel written through the display's bits",
            [](CqvPaintBuffer&, QImage& display, QImage&) { display.bits()[4 * 3] ^= 0xff; }},
        {"a new display image",
            [](CqvPaintBuffer&, QImage& display, QImage&) {
                display = display.convertToFormat(QImage::Format_RGB32).copy();
            }},
        {"the buffer still shown by a pixmap",
            [](CqvPaintBuffer& buffer, QImage&, QImage& holder) { holder = buffer.image(); }},
        {"an overlay drawn by another class",
            [](CqvPaintBuffer& buffer, QImage&, QImage&) { buffer.damage().addUnknown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage display = pattern();
        CqvPaintBuffer buffer;
        buffer.copyFrom(display);
        QImage holder;
        {
            QPainter painter(&buffer.image());
            painter.fillRect(QRect(10, 20, 30, 15), Qt::magenta);
        }
        buffer.damage().add(QRectF(10, 20, 30, 15));
        c.between(buffer, display, holder);
        buffer.finishDrawing();
        changeUnseen(display);
        buffer.copyFrom(display);
        EXPECT_TRUE(buffer.image() == display);
        if (!holder.isNull()) EXPECT_FALSE(holder == display) << "the holder's copy is left alone";
    }
}

TEST(PaintBuffer, aDisplayOfAnotherSizeMakesTheBufferAnew)
{
    CqvPaintBuffer buffer;
    buffer.copyFrom(pattern(120, 90));
    buffer.finishDrawing();
    const QImage larger = pattern(200, 150);
    buffer.copyFrom(larger);
    EXPECT_TRUE(buffer.image() == larger);
}

// The places recorded for an outline hold every pixel its stroke changes: the painter's stroke
// with the preview's pen and the blended ring, turned and along the axes, thin and wide, and
// across the image's border.
TEST(PaintBuffer, thePlacesOfAnOutlineHoldEveryPixelItsStrokeChanges)
{
    for (const double width : {1.0, 2.0, 3.0})
        for (const double degrees : {0.0, 5.0, 10.0, 30.0, 45.0, 80.0})
            for (const QPointF centre : {QPointF(60, 45), QPointF(5, 80)}) {
                SCOPED_TRACE(
                    testing::Message() << "pen " << width << ", " << degrees << " degrees at " << centre.x());
                const double a = degrees * M_PI / 180.0;
                QPolygonF outline;
                for (const QPointF& d :
                    {QPointF(-40, -25), QPointF(40, -25), QPointF(40, 25), QPointF(-40, 25)})
                    outline << centre
                            + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                                d.x() * std::sin(a) + d.y() * std::cos(a));
                outline << outline.first();
                CqvOverlayDamage damage;
                damage.addStroke(outline, width);
                ASSERT_TRUE(damage.isKnown());
                const auto covered = [&](int x, int y) {
                    for (const QRect& r : damage.rects())
                        if (r.contains(x, y)) return true;
                    return false;
                };
                QImage stroked(120, 90, QImage::Format_RGB32), blended(120, 90, QImage::Format_RGB32);
                stroked.fill(Qt::black);
                blended.fill(Qt::black);
                {
                    QPainter painter(&stroked);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setPen(
                        QPen(QBrush(Qt::white), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                    painter.drawPolyline(outline);
                }
                NqvOutlineRing::blendConvexOutline(
                    blended, outline, width, {{qRgb(255, 255, 255), QPainter::CompositionMode_Plus}});
                int changed = 0, outside = 0;
                for (const QImage* image : {&stroked, &blended})
                    for (int y = 0; y < image->height(); ++y)
                        for (int x = 0; x < image->width(); ++x)
                            if (image->pixel(x, y) != qRgb(0, 0, 0)) {
                                ++changed;
                                outside += !covered(x, y);
                            }
                EXPECT_GT(changed, 100);
                EXPECT_EQ(outside, 0);
            }
}
