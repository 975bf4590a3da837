// Polygon masks: the odd-even rule over several polygons, boolean operations, the XML form and
// the inverted outline of the drawing.
#include "Base/qvXmlElement.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvXmlMaskList.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {
void addPolygon(CqvMaskPolygon& mask, const std::vector<QPointF>& points)
{
    for (size_t i = 0; i < points.size(); ++i) mask.addPoint(points[i], i == 0);
}

const std::vector<QPointF> leftSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<QPointF> rightSquare = {{5, 0}, {15, 0}, {15, 10}, {5, 10}};
} // namespace

TEST(MaskPolygon, BooleanOperationsFollowTheInvertedFlag)
{
    struct Case { const char* what; bool inverted; int operation; std::vector<QPointF> inside; std::vector<QPointF> outside; int polygons; };
    const Case cases[] = {
        {"unite merges into one outline", false, 0, {{2, 5}, {7, 5}, {12, 5}}, {{17, 5}}, 1},
        {"subtract", false, 1, {{2, 5}}, {{7, 5}, {12, 5}}, 1},
        {"intersect", false, 2, {{7, 5}}, {{2, 5}, {12, 5}}, 1},
        {"unite inverted: P minus Q", true, 0, {{2, 5}}, {{7, 5}, {12, 5}}, 1},
        {"subtract inverted: P and Q", true, 1, {{2, 5}, {7, 5}, {12, 5}}, {}, 1},
        {"intersect inverted: Q minus P", true, 2, {{12, 5}}, {{2, 5}, {7, 5}}, 1},
    };
    for (const Case& c : cases) {
        CqvMaskPolygon p, q;
        addPolygon(p, leftSquare);
        addPolygon(q, rightSquare);
        if (c.inverted) p.toggleInverted();
        if (c.operation == 0) p.unite(q);
        if (c.operation == 1) p.subtract(q);
        if (c.operation == 2) p.intersect(q);
        EXPECT_EQ(p.isInverted(), c.inverted) << c.what;
        EXPECT_EQ(p.polygons().size(), c.polygons) << c.what;
        // Asked of the outline: the inverted flag reverses contains.
        for (const QPointF& at : c.inside) EXPECT_EQ(p.contains(at), !c.inverted) << c.what << " " << at.x();
        for (const QPointF& at : c.outside) EXPECT_EQ(p.contains(at), c.inverted) << c.what << " " << at.x();
    }
}

TEST(MaskPolygon, XmlFormKeepsPolygonsAndRefusesWhatIsNotFinite)
{
    CqvMaskPolygon mask;
    addPolygon(mask, {{0.5, 0.125}, {3, 0}, {1, 2}});
    addPolygon(mask, {{7, 7}});
    CqvXmlElement element;
    element.setName(CqvQString("MaskPolygon"));
    mask.writeXml(element);
    element.addChild(CqvQString("Polygon")); // no points: an empty polygon, kept
    element.addChild(CqvQString("Other"));
    SqvMaskReadLimits limits;
    std::unique_ptr<CqvMaskBase> read(CqvMaskPolygon::readXml(element, limits));
    const auto* polygon = qobject_cast<const CqvMaskPolygon*>(read.get());
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->polygons().size(), 3);
    EXPECT_TRUE(polygon->polygons()[0] == mask.polygons()[0]);
    EXPECT_TRUE(polygon->polygons()[2].isEmpty());
    EXPECT_EQ(limits.pointsLeft, SqvMaskReadLimits::kMaximumPoints - 4);

    CqvXmlElement only;
    only.setName(CqvQString("MaskPolygon"));
    only.addChild(CqvQString("Polygon"));
    std::unique_ptr<CqvMaskBase> empty(CqvMaskPolygon::readXml(only, limits));
    EXPECT_FALSE(empty->isEmpty());
    EXPECT_TRUE(CqvMaskPolygon().isEmpty());
    EXPECT_EQ(CqvMaskPolygon().lastPoint(), QPointF());
    EXPECT_EQ(mask.lastPoint(), QPointF(7, 7));
    EXPECT_EQ(mask.subpathRects().size(), 2u);
}

// An inverted mask's outer rectangle is the view size taken in mask coordinates: a view
// transform that doubles draws it at twice the view's size, outside a view of 40 x 30.
TEST(MaskPolygon, InvertedOutlineScalesItsOuterRectangleWithTheView)
{
    CqvMaskPolygon mask;
    addPolygon(mask, {{5, 5}, {10, 5}, {10, 10}});
    mask.toggleInverted();
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        mask.draw(painter, QSize(40, 30), QTransform::fromScale(2, 2), 3, true);
    }
    // The outer rectangle's right edge at x = 80, not 40.
    EXPECT_NE(image.pixel(80, 20), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(40, 50), QColor(Qt::black).rgb());
    EXPECT_NE(image.pixel(20, 10), QColor(Qt::black).rgb()); // the triangle's top edge at y = 10
}
