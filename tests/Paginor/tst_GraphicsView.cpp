/*
 * Drives a GraphicsView with synthetic wheel, mouse and key events and reads the outcome back from
 * its transform, signals and frame. PrintViewFixture supplies the view with its pages, cells and
 * undo stack, while the last test builds a whole Preview because it needs the ruler. Clicks are
 * given as page points and mapped onto the viewport, so a test first centres the view on the spot
 * it will hit. Signal spies are created after the starting scale is set, so that they count just
 * the step under test.
 */
#include "qvPrintViewFixtures.h"

#include "Paginor/Preview.h"
#include "Paginor/Ruler.h"

#include <QtGui/QTextCursor>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace paginor;

namespace {

// Takes the horizontal scale factor from the view's transform, so 1.5 reads as 150. This equals
// the zoom as long as the view is not rotated.
double percentOf(const GraphicsView& view)
{
    return 100.0 * view.transform().m11();
}

void wheel(GraphicsView& view, int delta, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the viewport, which is where a scroll area receives its wheel input.
    // sendEvent() delivers at once, so the result can be checked on the next line.
    const QPointF at = view.viewport()->rect().center();
    // The vertical angle delta counts eighths of a degree: 120 is one notch of 15 degrees on a
    // common mouse wheel.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Stands for the layout kinds that a click looks through.
class LayoutStandIn : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    // Without this override the item would report QGraphicsRectItem's own type and be taken for an
    // ordinary item on the page.
    int type() const override { return QGraphicsItem::UserType + 9; }
};

} // namespace

TEST(GraphicsView, PercentEntriesAreBoundedAndFitsAreNot)
{
    PrintViewFixture f(2);
    struct Case
    {
        double asked;
        double shown;
    };
    // 30 is raised to 50 and 250 is lowered to 200; a value on the bound and one between the
    // bounds come through unchanged, fractions included.
    const Case cases[] = {{30, 50}, {250, 200}, {50, 50}, {123.4, 123.4}};
    for (const Case& c : cases) {
        // Each case starts at 100, which none of the expected values equals, so the scale really
        // changes and exactly one signal is due.
        f.view.scalePercent(100);
        QSignalSpy scaled(&f.view, &GraphicsView::scaleChanged);
        f.view.scalePercent(c.asked);
        EXPECT_NEAR(percentOf(f.view), c.shown, 1e-9) << c.asked;
        ASSERT_EQ(scaled.size(), 1) << c.asked;
        EXPECT_DOUBLE_EQ(scaled.at(0).at(0).toDouble(), c.shown);
    }

    f.view.scalePercent(100);
    // Asking for the percentage already shown must stay silent. The call above moved the view from
    // 123.4 to 100 before this spy existed.
    QSignalSpy unchanged(&f.view, &GraphicsView::scaleChanged);
    f.view.scalePercent(100);
    EXPECT_EQ(unchanged.size(), 0);

    // Fitting fills the viewport (less fitInView's own 2-pixel margin on each side) with the sheet
    // and its 15-point border: the width for a fit to width, the height for a fit to height.
    const QRect port = f.view.viewport()->rect();
    f.view.centerOn(f.page(0));
    // Negative entries are commands, not percentages: -1 fits the width and -2 fits the height.
    f.view.scalePercent(-1);
    EXPECT_NEAR(percentOf(f.view), 100.0 * (port.width() - 4) / (PrintViewFixture::kPaperWidth + 30), 0.01);
    f.view.scalePercent(-2);
    EXPECT_NEAR(percentOf(f.view), 100.0 * (port.height() - 4) / (PrintViewFixture::kPaperHeight + 30), 0.01);
    // At most 296 usable pixels now have to hold the sheet's height plus 30 points, which pushes
    // the fit below the 50 that bounds typed entries.
    f.view.resize(300, 300);
    f.view.scalePercent(-2);
    EXPECT_LT(percentOf(f.view), 50.0);
}

TEST(GraphicsView, RelativeStepsAreNotBounded)
{
    PrintViewFixture f;
    // Starting on the upper bound shows that a step passes it: 200 x 1.1 = 220, and the step back
    // divides by the same 1.1. A factor of 0.9 would end at 198.
    f.view.scalePercent(200);
    QSignalSpy scaled(&f.view, &GraphicsView::scaleChanged);
    f.view.zoomIn();
    EXPECT_NEAR(percentOf(f.view), 220.0, 1e-9);
    ASSERT_EQ(scaled.size(), 1);
    EXPECT_NEAR(scaled.at(0).at(0).toDouble(), 220.0, 1e-9);
    f.view.zoomOut();
    EXPECT_NEAR(percentOf(f.view), 200.0, 1e-9);
}

TEST(GraphicsView, AltWheelZoomsByNotchesAndThePlainWheelDoesNothing)
{
    PrintViewFixture f;
    wheel(f.view, 120, Qt::AltModifier);
    // One notch multiplies by 1.1547, the square root of 4/3, and a notch the other way by its
    // reciprocal, 0.8660. Up and down therefore cancel out.
    EXPECT_NEAR(percentOf(f.view), 115.47, 0.005);
    f.view.scalePercent(100);
    wheel(f.view, -120, Qt::AltModifier);
    EXPECT_NEAR(percentOf(f.view), 86.60, 0.005);

    f.view.scalePercent(100);
    // A scroll area would normally scroll on a plain wheel, so the scroll bar is compared as well
    // as the scale.
    const int scrolled = f.view.verticalScrollBar()->value();
    wheel(f.view, -120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(percentOf(f.view), 100.0);
    EXPECT_EQ(f.view.verticalScrollBar()->value(), scrolled);
}

TEST(GraphicsView, FittingTheSecondPageShowsThatPage)
{
    PrintViewFixture f(2);
    f.view.centerOn(f.page(1));
    ASSERT_EQ(f.view.currentPaper(), f.page(1)->paper());
    f.view.fitHeight();
    EXPECT_EQ(f.view.currentPaper(), f.page(1)->paper());
    const QRect sheet = f.view.mapFromScene(f.page(1)->paper()->sceneBoundingRect()).boundingRect();
    // Two pixels of slack on each side absorb the rounding to whole viewport pixels.
    EXPECT_TRUE(f.view.viewport()->rect().adjusted(-2, -2, 2, 2).contains(sheet)) << sheet.x() << " " << sheet.width();
}

TEST(GraphicsView, OfTwoEquallyVisibleSheetsTheLowerWins)
{
    PrintViewFixture f(2, QSize(1000, 700));
    f.view.scalePercent(50);
    // Centring beside the first sheet's right edge shows an equal part of both sheets; the asserts
    // below confirm the tie before the winner is checked.
    f.view.centerOn(QPointF(PrintViewFixture::kPaperWidth + 20, PrintViewFixture::kPaperHeight / 2));
    // Maps a sheet into viewport coordinates without rounding and cuts it to the viewport, giving
    // the part that can be seen.
    const auto visible = [&](int i) {
        return f.view.viewportTransform().mapRect(f.page(i)->paper()->sceneBoundingRect()).intersected(QRectF(f.view.viewport()->rect()));
    };
    ASSERT_EQ(visible(0).size(), visible(1).size());
    // Two sheets out of sight would also be equal in size, so the tie has to be between parts that
    // are not empty.
    ASSERT_GT(visible(0).width(), 0.0);
    EXPECT_EQ(f.view.currentPaper(), f.page(0)->paper());

    QSignalSpy origins(&f.view, &GraphicsView::originChanged);
    f.view.updateOrigin();
    ASSERT_EQ(origins.size(), 1);
    EXPECT_EQ(origins.at(0).at(0).toRectF(), visible(0));
}

TEST(GraphicsView, ClicksActivateCellsAndTextsButNotCaptions)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    auto* caption = new TextItem(cell);
    caption->resize(200, 30);
    // The position is relative to the cell, so the caption starts at the cell's lower edge, page y
    // 200. The later click at y 215 lands on it.
    caption->setPos(0, 100);
    caption->textSubItem()->setPlainText(QStringLiteral("Caption"));
    TextItem* text = f.addText(QRectF(100, 400, 200, 60), QStringLiteral("Headline"));
    f.view.centerOn(cell);

    QSignalSpy changed(&f.view, &GraphicsView::transformItemChanged);
    f.mouse(QEvent::MouseButtonPress, f.onViewport(QPointF(150, 150)), Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, f.onViewport(QPointF(150, 150)), Qt::NoButton);
    ASSERT_TRUE(f.view.transformHelper());
    EXPECT_EQ(f.view.transformHelper()->trackable(), cell);
    EXPECT_GE(changed.size(), 1);

    // The caption's text is topmost at the click; it gets no frame, and the cell's stays.
    f.mouse(QEvent::MouseButtonPress, f.onViewport(QPointF(150, 215)), Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, f.onViewport(QPointF(150, 215)), Qt::NoButton);
    ASSERT_TRUE(f.view.transformHelper());
    EXPECT_EQ(f.view.transformHelper()->trackable(), cell);
    ASSERT_TRUE(f.view.lastActivated());
    // The last activated item and the framed item may differ: a click on a caption is recorded
    // here while the frame stays on the cell.
    EXPECT_EQ(f.view.lastActivated()->parentItem(), caption);

    f.view.centerOn(text);
    f.mouse(QEvent::MouseButtonPress, f.onViewport(QPointF(150, 420)), Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, f.onViewport(QPointF(150, 420)), Qt::NoButton);
    ASSERT_TRUE(f.view.transformHelper());
    EXPECT_EQ(f.view.transformHelper()->trackable(), text);
}

TEST(GraphicsView, APressThatReachesAPageBehindALayoutRemovesTheFrame)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    auto* layout = new LayoutStandIn(QRectF(0, 0, 595, 842), f.page());
    layout->setZValue(1e6);
    ASSERT_TRUE(f.activate(cell));
    // The QPointer turns null when the frame is destroyed, which tells a deleted frame from one
    // that the view merely let go.
    QPointer<TransformItem> frame = f.view.transformHelper();
    // (400, 600) lies outside the cell, which spans x 100 to 300 and y 100 to 200, so nothing but
    // the page is behind the layout.
    f.view.centerOn(f.page()->mapToScene(QPointF(400, 600)));
    f.mouse(QEvent::MouseButtonPress, f.onViewport(QPointF(400, 600)), Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, f.onViewport(QPointF(400, 600)), Qt::NoButton);
    EXPECT_FALSE(f.view.transformHelper());
    EXPECT_TRUE(frame.isNull());
}

TEST(GraphicsView, DeleteRemovesTheActiveItemButEditsAnEditedText)
{
    PrintViewFixture f;
    TextItem* text = f.addText(QRectF(100, 100, 200, 60), QStringLiteral("abc"));
    ASSERT_TRUE(f.activate(text));
    text->textSubItem()->setEditable(true);
    QTextCursor cursor = text->textSubItem()->textCursor();
    // With the cursor at the start, Delete takes the character after it: "abc" becomes "bc", while
    // the item and its frame stay.
    cursor.movePosition(QTextCursor::Start);
    text->textSubItem()->setTextCursor(cursor);
    f.view.setFocus();
    QTest::keyClick(&f.view, Qt::Key_Delete);
    EXPECT_EQ(text->textSubItem()->toPlainText(), QStringLiteral("bc"));
    EXPECT_TRUE(text->scene());
    EXPECT_TRUE(f.view.transformHelper());

    LayoutCell* cell = f.addCell(QRectF(100, 300, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    // Counted after the cell is added and activated, so that the difference is the deletion alone.
    const int commands = f.undo()->count();
    QTest::keyClick(&f.view, Qt::Key_Backspace);
    EXPECT_FALSE(cell->scene());
    EXPECT_FALSE(f.view.transformHelper());
    EXPECT_EQ(f.undo()->count(), commands + 1);
    // Deleting took the cell out of the scene without destroying it, so the pointer is still valid
    // and undo puts the same object back.
    f.undo()->undo();
    EXPECT_EQ(cell->scene(), f.document.scene());
}

TEST(GraphicsView, ControlTurnsADragIntoScrollingAndTheRulersFollow)
{
    Preview preview;
    auto document = QSharedPointer<Document>::create(QStringLiteral("Untitled"));
    document->setPaperRect(QRectF(0, 0, 595, 842));
    document->setPageRect(QRectF(0, 0, 555, 802));
    auto* page = new Page(document.data(), document->root());
    page->resize(595, 842);
    document->root()->setGeometry(QRectF(-20, -20, 635, 882));
    preview.setDocument(document);
    preview.resize(700, 500);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    GraphicsView* view = preview.view();
    // At 200 percent the sheet is 1190 pixels wide in a 700-pixel window, which leaves room to
    // scroll by 120.
    view->scalePercent(200);
    // Lets pending layout and scroll updates reach the ruler before its origin is read.
    QCoreApplication::processEvents();
    const double before = preview.hRuler()->origin();

    QTest::keyPress(view, Qt::Key_Control);
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    const QPoint from = view->viewport()->rect().center();
    const QPoint to = from - QPoint(120, 0);
    for (auto [type, at, buttons] : {std::tuple {QEvent::MouseButtonPress, from, Qt::MouseButtons(Qt::LeftButton)},
             std::tuple {QEvent::MouseMove, to, Qt::MouseButtons(Qt::LeftButton)},
             std::tuple {QEvent::MouseButtonRelease, to, Qt::MouseButtons(Qt::NoButton)}}) {
        // A move event names no button of its own; the held left button appears in the buttons
        // argument alone.
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            buttons, Qt::ControlModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    QTest::keyRelease(view, Qt::Key_Control);
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
    // Dragging 120 pixels to the left moves the sheet, and with it the ruler's origin, by the same
    // amount, give or take a pixel.
    EXPECT_NEAR(preview.hRuler()->origin(), before - 120, 1.0);
}
