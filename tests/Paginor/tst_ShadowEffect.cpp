/*
 * Checks where a text item's shadow lies, how far it blurs and that its bounds enclose what it
 * paints. Shadows are built as children of a document's text sub-item and painted straight into
 * transparent images, so their alpha shows exactly what was drawn. Position is judged by the
 * centre of that alpha, and bounds are compared with the text's own rectangle.
 */
#include "Paginor/Document.h"
#include "Paginor/ShadowEffect.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <gtest/gtest.h>

using paginor::ShadowEffect;

namespace {

ShadowEffect::Parameters parameters(double angle, double radius, double distance = 6)
{
    ShadowEffect::Parameters p;
    p.enabled = true;
    p.distance = distance;
    p.angle = angle;
    p.radius = radius;
    p.color = Qt::black;
    return p;
}

// The centre of an item's opaque pixels when painted with its coordinate (0, 0) at (50, 50).
QPointF centreOfInk(QGraphicsItem& item)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(50, 50);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    }
    double x = 0, y = 0, sum = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const double a = qAlpha(image.pixel(i, j));
            x += a * i;
            y += a * j;
            sum += a;
        }
    return sum > 0 ? QPointF(x / sum, y / sum) : QPointF(-1, -1);
}

} // namespace

TEST(ShadowEffect, OffsetFollowsDistanceAndAngle)
{
    // Without a parent item there is nothing to cast a shadow, so the rectangle is null.
    ShadowEffect orphan(parameters(0, 10));
    EXPECT_TRUE(orphan.boundingRect().isNull());

    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new paginor::TextItem(document.root());
    item->resize(100, 40);
    paginor::TextSubItem* text = item->textSubItem();
    const QPointF textCentre = centreOfInk(*text);
    struct Case { double angle; QPointF offset; };
    // In Qt's item coordinates y grows downwards, so 90 degrees moves the shadow down by the full
    // distance.
    const Case cases[] = {{0, {6, 0}}, {90, {0, 6}}, {180, {-6, 0}}};
    for (const Case& c : cases) {
        auto* shadow = new ShadowEffect(parameters(c.angle, 0), text);
        // Even with a radius of 0 the bounds keep a margin of 1 around the shifted text.
        const QRectF bounds = text->boundingRect().translated(c.offset).adjusted(-1, -1, 1, 1);
        EXPECT_NEAR(shadow->boundingRect().left(), bounds.left(), 1e-9) << c.angle;
        EXPECT_NEAR(shadow->boundingRect().top(), bounds.top(), 1e-9) << c.angle;
        const QPointF shift = centreOfInk(*shadow) - textCentre;
        EXPECT_NEAR(shift.x(), c.offset.x(), 0.6) << c.angle;
        EXPECT_NEAR(shift.y(), c.offset.y(), 0.6) << c.angle;
        delete shadow;
    }
    // Angles wrap after a full turn: 405 - 360 = 45. Both shadows are declared after the document,
    // so they are destroyed first and leave their parent before it deletes its remaining children.
    ShadowEffect at405(parameters(405, 0), text);
    ShadowEffect at45(parameters(45, 0), text);
    EXPECT_NEAR(at405.offset().x(), at45.offset().x(), 1e-9);
    EXPECT_NEAR(at405.offset().y(), at45.offset().y(), 1e-9);
}

TEST(ShadowEffect, RadiusBeyondThirtyBlursAsThirtyButGrowsTheBounds)
{
    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new paginor::TextItem(document.root());
    item->resize(100, 40);
    paginor::TextSubItem* text = item->textSubItem();
    ShadowEffect wide(parameters(0, 40, 0), text);
    // The distance is 0, so only the margin shows: 101 = 2.5 * 40 + 1. It grows with the full
    // radius, although the blur itself stops at 30.
    EXPECT_EQ(wide.boundingRect(), text->boundingRect().adjusted(-101, -101, 101, 101));

    QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(40, 30, 20, 10, Qt::black);
    EXPECT_EQ(ShadowEffect::blurred(image, 40), ShadowEffect::blurred(image, 30));
    EXPECT_NE(ShadowEffect::blurred(image, 30), ShadowEffect::blurred(image, 10));
    // A radius of 0 or less hands the image back unchanged.
    EXPECT_EQ(ShadowEffect::blurred(image, 0), image);
    EXPECT_EQ(ShadowEffect::blurred(image, -3), image);

    // all painting stays inside the bounding rectangle, blur included
    ShadowEffect blurredShadow(parameters(45, 20, 12), text);
    QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(200, 150);
        QStyleOptionGraphicsItem option;
        blurredShadow.paint(&painter, &option, nullptr);
    }
    // toAlignedRect() rounds outwards, so pixels that the bounds cover only in part still count as
    // inside.
    const QRect inside = blurredShadow.boundingRect().translated(200, 150).toAlignedRect();
    int ink = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) != 0) {
                EXPECT_TRUE(inside.contains(x, y)) << x << "," << y;
                // Leaving at the first stray pixel keeps one mistake from being reported thousands
                // of times.
                if (!inside.contains(x, y)) return;
                ++ink;
            }
    // Without any ink the loop above would pass while proving nothing.
    EXPECT_GT(ink, 0);
}

TEST(ShadowEffect, DisabledShadowKeepsItsParametersAndPaintsNothing)
{
    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new paginor::TextItem(document.root());
    ShadowEffect::Parameters p = parameters(30, 5, 8);
    // Switching the shadow off must stop the painting alone; the other values have to survive for
    // when it is enabled again.
    p.enabled = false;
    p.color = QColor(10, 20, 30);
    ShadowEffect shadow(p, item->textSubItem());
    const ShadowEffect::Parameters read = shadow.parameters();
    EXPECT_FALSE(read.enabled);
    EXPECT_EQ(read.distance, 8);
    EXPECT_EQ(read.angle, 30);
    EXPECT_EQ(read.radius, 5);
    EXPECT_EQ(read.color, QColor(10, 20, 30));
    EXPECT_EQ(centreOfInk(shadow), QPointF(-1, -1));
}
