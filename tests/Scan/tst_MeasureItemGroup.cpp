// The measurements of the analysis view driven by the pointer: placing, node, side and
// diagonal drags, the rectangle's size fields, copies and the selection colours.
#include "Scan/qvLineMeasureItemGroup.h"
#include "Scan/qvNodeMeasureItem.h"
#include "Scan/qvRectMeasureItemGroup.h"
#include "qvMeasureViewTestSupport.h"

#include <QtTest/QTest>

namespace {
QPointF posOf(QGraphicsItem* item)
{
    return item->scenePos();
}
} // namespace

TEST_F(MeasureView, TwoClicksPlaceALineAtPixelCentres)
{
    auto* line = dynamic_cast<CqvLineMeasureItemGroup*>(place(3, QPointF(100, 120), QPointF(300, 220)));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(view->measurements().size(), 1);
    EXPECT_EQ(view->newMeasurement(), nullptr);
    EXPECT_TRUE(line->isComplete());
    EXPECT_EQ(posOf(line->firstNode()), QPointF(100.5, 120.5));
    EXPECT_EQ(posOf(line->secondNode()), QPointF(300.5, 220.5));
    EXPECT_EQ(link.kind, 3);
    EXPECT_EQ(link.p2, QPointF(300.5, 220.5));
}

TEST_F(MeasureView, NodeDragsKeepTheLineKind)
{
    struct Case { int kind; QPointF expected; };
    // each line from (100, y) toward (300, y + 100); its second node dragged by (50, 40)
    const Case cases[] = { { 1, QPointF(350.5, 0.5) }, { 2, QPointF(100.5, 540.5) }, { 3, QPointF(350.5, 940.5) } };
    double y = 0;
    for (const Case& c : cases) {
        auto* line = dynamic_cast<CqvLineMeasureItemGroup*>(place(c.kind, QPointF(100, y), QPointF(300, y + 100)));
        ASSERT_NE(line, nullptr);
        // the horizontal and vertical second node already keeps the first node's row or column
        const QPointF start = posOf(line->secondNode()) - QPointF(0.5, 0.5);
        drag(start, start + QPointF(50, 40));
        EXPECT_EQ(posOf(line->secondNode()), c.expected) << c.kind;
        EXPECT_EQ(posOf(line->firstNode()), QPointF(100.5, y + 0.5)) << c.kind;
        EXPECT_EQ(line->measureKind(), c.kind);
        y += 400;
    }
}

TEST_F(MeasureView, RectangleCornersSidesAndDiagonals)
{
    auto* rect = dynamic_cast<CqvRectMeasureItemGroup*>(place(4, QPointF(100, 100), QPointF(300, 200)));
    ASSERT_NE(rect, nullptr);
    const auto& k = rect->corners();
    ASSERT_EQ(k.size(), 4);
    EXPECT_EQ(posOf(k[1]), QPointF(300.5, 100.5));
    EXPECT_EQ(posOf(k[3]), QPointF(100.5, 200.5));
    EXPECT_EQ(link.kind, 4);

    // corner 2 to (320, 240): corner 1 takes its x, corner 3 its y
    drag(QPointF(300, 200), QPointF(320, 240));
    EXPECT_EQ(posOf(k[2]), QPointF(320.5, 240.5));
    EXPECT_EQ(posOf(k[1]), QPointF(320.5, 100.5));
    EXPECT_EQ(posOf(k[3]), QPointF(100.5, 240.5));
    EXPECT_EQ(posOf(k[0]), QPointF(100.5, 100.5));

    // the top side (corner 0 to 1) dragged right and down: it moves down only
    drag(QPointF(200, 100), QPointF(230, 130));
    EXPECT_EQ(posOf(k[0]), QPointF(100.5, 130.5));
    EXPECT_EQ(posOf(k[1]), QPointF(320.5, 130.5));
    EXPECT_EQ(posOf(k[2]), QPointF(320.5, 240.5));

    // the left side moves across only
    drag(QPointF(100, 180), QPointF(90, 170));
    EXPECT_EQ(posOf(k[0]), QPointF(90.5, 130.5));
    EXPECT_EQ(posOf(k[3]), QPointF(90.5, 240.5));

    // a diagonal moves all four corners: (90,130)-(320,240), a point on the 0-2 diagonal
    const QPointF a = posOf(k[0]), c = posOf(k[2]);
    const QPointF onDiagonal = a + (c - a) * 0.25;
    drag(QPointF(std::floor(onDiagonal.x()), std::floor(onDiagonal.y())),
        QPointF(std::floor(onDiagonal.x()) + 7, std::floor(onDiagonal.y()) + 5));
    EXPECT_EQ(posOf(k[0]), QPointF(97.5, 135.5));
    EXPECT_EQ(posOf(k[1]), QPointF(327.5, 135.5));
    EXPECT_EQ(posOf(k[2]), QPointF(327.5, 245.5));
    EXPECT_EQ(posOf(k[3]), QPointF(97.5, 245.5));
}

TEST_F(MeasureView, RectangleSizeMovesTheSideAwayFromCornerZero)
{
    // drawn upward and leftward: corner 3 above corner 0, corner 2 left of it
    auto* rect = dynamic_cast<CqvRectMeasureItemGroup*>(place(4, QPointF(300, 300), QPointF(200, 250)));
    ASSERT_NE(rect, nullptr);
    const auto& k = rect->corners();
    rect->setHeight(80);
    EXPECT_EQ(posOf(k[0]), QPointF(300.5, 330.5));
    EXPECT_EQ(posOf(k[1]), QPointF(200.5, 330.5));
    EXPECT_EQ(posOf(k[3]), QPointF(300.5, 250.5));
    rect->setWidth(60);
    EXPECT_EQ(posOf(k[0]), QPointF(260.5, 330.5));
    EXPECT_EQ(posOf(k[3]), QPointF(260.5, 250.5));
    EXPECT_EQ(posOf(k[2]), QPointF(200.5, 250.5));

    auto* down = dynamic_cast<CqvRectMeasureItemGroup*>(place(4, QPointF(500, 500), QPointF(600, 560)));
    down->setHeight(10);
    down->setWidth(20);
    EXPECT_EQ(posOf(down->corners()[2]), QPointF(520.5, 510.5));
    EXPECT_EQ(posOf(down->corners()[0]), QPointF(500.5, 500.5));
}

TEST_F(MeasureView, SelectionColoursAndTheSelectedMeasurement)
{
    const QColor green(13, 239, 4), blue(152, 184, 241);
    CqvMeasureItemGroup* first = place(3, QPointF(100, 100), QPointF(200, 150));
    ASSERT_NE(first, nullptr);
    // a freshly placed measurement is active until something else is picked
    EXPECT_EQ(first->opaqueColor(), green);
    EXPECT_EQ(view->selectedMeasureGroup(), first);
    CqvMeasureItemGroup* second = place(1, QPointF(400, 400), QPointF(500, 400));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->opaqueColor(), blue);

    // picking the second's node and then empty space: first light blue, second green, then blue
    send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(100, 100), Qt::NoButton);
    send(QEvent::MouseButtonPress, QPointF(400, 400), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(400, 400), Qt::NoButton);
    EXPECT_EQ(first->opaqueColor(), blue);
    EXPECT_EQ(second->opaqueColor(), green);
    EXPECT_EQ(second->translucentColor(), QColor(13, 239, 4, 100));
    EXPECT_EQ(view->selectedMeasureGroup(), second);
    EXPECT_EQ(link.tab, 1);
    EXPECT_EQ(link.p1, QPointF(400.5, 400.5));
    send(QEvent::MouseButtonPress, QPointF(900, 900), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(900, 900), Qt::NoButton);
    EXPECT_EQ(second->opaqueColor(), blue);
    EXPECT_EQ(second->translucentColor(), QColor(152, 184, 241, 100));
    EXPECT_EQ(view->selectedMeasureGroup(), nullptr);
}

TEST_F(MeasureView, ArrowsCopiesDeleteAndEscape)
{
    CqvMeasureItemGroup* line = place(3, QPointF(1500, 1200), QPointF(1600, 1300));
    ASSERT_NE(line, nullptr);
    auto* l = static_cast<CqvLineMeasureItemGroup*>(line);
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(posOf(l->firstNode()), QPointF(1501.5, 1200.5));
    QTest::keyClick(view.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(posOf(l->firstNode()), QPointF(1501.5, 1190.5));
    EXPECT_EQ(posOf(l->secondNode()), QPointF(1601.5, 1290.5));

    // V alone does nothing; Shift+V copies toward the centre from the lower right quarter
    QTest::keyClick(view.get(), Qt::Key_V);
    EXPECT_EQ(view->measurements().size(), 1);
    QTest::keyClick(view.get(), Qt::Key_V, Qt::ShiftModifier);
    ASSERT_EQ(view->measurements().size(), 2);
    auto* copy = static_cast<CqvLineMeasureItemGroup*>(view->measurements()[1]);
    EXPECT_EQ(posOf(copy->firstNode()), QPointF(1481.5, 1170.5));
    EXPECT_EQ(posOf(copy->secondNode()), QPointF(1581.5, 1270.5));
    EXPECT_TRUE(copy->isActive());
    // in the upper left quarter the copy lies down and right
    CqvMeasureItemGroup* upper = place(2, QPointF(10, 10), QPointF(10, 90));
    EXPECT_EQ(upper->copyOffset(), QPointF(20, 20));

    // Delete removes the first active one and empties its fields
    view->slotDeleteSelectedMeasurementItem();
    EXPECT_EQ(view->measurements().size(), 2);
    EXPECT_EQ(link.p1, QPointF(0, 0));
    EXPECT_EQ(link.kind, 3);

    // Escape drops the half-placed measurement; a new start drops it as well
    view->startNewMeasurement(4);
    click(QPointF(700, 700));
    ASSERT_NE(view->newMeasurement(), nullptr);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(view->newMeasurement(), nullptr);
    view->startNewMeasurement(1);
    click(QPointF(700, 700));
    view->startNewMeasurement(4);
    ASSERT_NE(view->newMeasurement(), nullptr);
    EXPECT_TRUE(view->newMeasurement()->awaitsSecondPoint());
    EXPECT_EQ(view->newMeasurement()->measureKind(), 4);
    EXPECT_EQ(view->measurements().size(), 2);
}
