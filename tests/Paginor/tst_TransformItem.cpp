/*
 * Checks the frame around a page item by sending mouse and key events and reading the item's
 * geometry, crop and rotation afterwards. A test adds an item, activates it to get its frame, and
 * drags a numbered handle; settle then lets the queued updates run. Handles 1 to 4 are the corners
 * clockwise from the top left, 6 is the right edge, and 10 and 12 are rotation zones. At the
 * fixture's starting zoom one viewport pixel is one point, so drags can be checked with plain
 * numbers.
 */
#include "qvPrintViewFixtures.h"

#include "Paginor/GeometryCommands.h"
#include "Paginor/TransformRotationHandler.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using namespace paginor;

namespace {

// The frame re-reads its trackable through queued connections.
void settle()
{
    QCoreApplication::processEvents();
}

// Draws the handle alone with its top left corner shifted to (5, 5), so pixel (8, 8) lies three
// pixels inside, away from the edge. The handle has to paint without a style option or a widget,
// as both are null here.
QColor paintedFill(TransformHandler* handle)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-handle->rect().topLeft() + QPointF(5, 5));
    handle->paint(&painter, nullptr, nullptr);
    painter.end();
    return image.pixelColor(8, 8);
}

} // namespace

TEST(TransformItem, ACornerDraggedPastTheOppositeCornerStopsAtTheMinimum)
{
    PrintViewFixture f;
    TextItem* text = f.addText(QRectF(100, 100, 200, 100), QStringLiteral("Text"));
    ASSERT_TRUE(f.activate(text));
    // The drag would take the bottom right corner from (300, 200) to (20, 20), past the top left
    // one. The box neither turns over nor moves: it stops at 25 by 25 with its origin at (100,
    // 100).
    f.drag(f.handleCentre(3), f.onViewport(QPointF(20, 20)));
    settle();
    EXPECT_NEAR(text->size().width(), 25.0, 1e-9);
    EXPECT_NEAR(text->size().height(), 25.0, 1e-9);
    EXPECT_NEAR(text->pos().x(), 100.0, 1e-9);
    EXPECT_NEAR(text->pos().y(), 100.0, 1e-9);

    // A cell keeps its 2:1 aspect in the minimum too.
    LayoutCell* cell = f.addCell(QRectF(100, 400, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    f.drag(f.handleCentre(1), f.onViewport(QPointF(500, 700)));
    settle();
    EXPECT_NEAR(cell->size().width(), 50.0, 1e-9);
    EXPECT_NEAR(cell->size().height(), 25.0, 1e-9);
    // The top-left corner stopped on the bottom-right one.
    EXPECT_NEAR(cell->pos().x() + cell->size().width(), 300.0, 1e-9);
    EXPECT_NEAR(cell->pos().y() + cell->size().height(), 500.0, 1e-9);
}

TEST(TransformItem, CellCornersKeepTheAspectAndCropWithAltOrInCropMode)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    // A move of 40 by 30 is off the diagonal of a two to one box, so the ratio below holds because
    // the handle corrects it and not because of the drag.
    f.drag(f.handleCentre(3), f.handleCentre(3) + QPoint(40, 30));
    settle();
    EXPECT_NEAR(cell->size().width() / cell->size().height(), 2.0, 1e-9);
    EXPECT_GT(cell->size().width(), 200.0);
    EXPECT_DOUBLE_EQ(cell->cropRight() + cell->cropBottom(), 0.0);

    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool cropMode;
        bool keepsAspect;
    };
    // Alt and crop mode both turn the corner drag into a crop with a free shape; Shift added to
    // either brings the ratio back.
    const Case cases[] = {{Qt::AltModifier, false, false}, {Qt::AltModifier | Qt::ShiftModifier, false, true},
        {Qt::NoModifier, true, false}, {Qt::ShiftModifier, true, true}};
    for (const Case& c : cases) {
        LayoutCell* cropped = f.addCell(QRectF(100, 400, 200, 100));
        cropped->setCropMode(c.cropMode);
        ASSERT_TRUE(f.activate(cropped));
        // Pulled in by 40 and 10, a free crop leaves about 160 by 90, a ratio near 1.78 and well
        // away from 2.
        f.drag(f.handleCentre(3), f.handleCentre(3) - QPoint(40, 10), c.modifiers);
        settle();
        const QSizeF size = cropped->size();
        EXPECT_EQ(std::abs(size.width() / size.height() - 2.0) < 1e-6, c.keepsAspect) << size.width() << "x" << size.height();
        EXPECT_GT(cropped->cropRight(), 0.0);
        EXPECT_GT(cropped->cropBottom(), 0.0);
        // What the width loses the right crop gains, so the image keeps its scale and the two add
        // up to the old 200.
        EXPECT_NEAR(cropped->size().width() + cropped->cropRight(), 200.0, 1e-6);
        f.view.removeTransformHelper();
        delete cropped;
    }
}

TEST(TransformItem, EdgesResizeACellAboutItsCentreAndATextOnlyWithShift)
{
    // One mouse step each: the edge is placed under the mouse and the opposite edge moves by as
    // much when the centre stays.
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    f.drag(f.handleCentre(6), f.handleCentre(6) + QPoint(40, 0), {}, 1);
    settle();
    // The 40 of the drag go into the width, and the height follows from 100 to 120. The added
    // width is shared between both sides, so the cell now spans 80 to 320 and its centre stays at
    // (200, 150).
    EXPECT_NEAR(cell->size().width(), 240.0, 1e-9);
    EXPECT_NEAR(cell->size().height(), 120.0, 1e-9);
    EXPECT_NEAR(cell->mapToParent(cell->rect().center()).x(), 200.0, 1e-9);
    EXPECT_NEAR(cell->mapToParent(cell->rect().center()).y(), 150.0, 1e-9);

    TextItem* text = f.addText(QRectF(100, 400, 200, 100), QStringLiteral("Text"));
    ASSERT_TRUE(f.activate(text));
    f.drag(f.handleCentre(6), f.handleCentre(6) + QPoint(40, 0), {}, 1);
    settle();
    EXPECT_NEAR(text->size().width(), 240.0, 1e-9);
    EXPECT_NEAR(text->pos().x(), 100.0, 1e-9);
    // From 240 wide at x 100, Shift shares the next 40 between both sides: 280 wide at x 80, with
    // the centre still at 220.
    f.drag(f.handleCentre(6), f.handleCentre(6) + QPoint(40, 0), Qt::ShiftModifier, 1);
    settle();
    EXPECT_NEAR(text->size().width(), 280.0, 1e-9);
    EXPECT_NEAR(text->pos().x(), 80.0, 1e-9);
}

TEST(TransformItem, ARotatedItemKeepsItsOppositeCornerOnThePage)
{
    PrintViewFixture f;
    for (int kind = 1; kind <= 4; ++kind) {
        TextItem* text = f.addText(QRectF(200, 300, 200, 100), QStringLiteral("Text"));
        text->setRotation(30);
        ASSERT_TRUE(f.activate(text));
        // Two corners further round in the numbering 1 to 4: 1 gives 3, 2 gives 4, 3 gives 1 and 4
        // gives 2.
        const int opposite = (kind + 1) % 4 + 1;
        // The size is read anew at each call, so the lambda serves before and after the drag.
        // Mapping to the parent includes the rotation, which pos() leaves out.
        const auto corner = [&](int k) {
            const QSizeF s = text->size();
            const QPointF local[4] = {{0, 0}, {s.width(), 0}, {s.width(), s.height()}, {0, s.height()}};
            return text->mapToParent(local[k - 1]);
        };
        const QPointF before = corner(opposite);
        f.drag(f.handleCentre(kind), f.handleCentre(kind) + QPoint(-17, 23));
        settle();
        const QPointF after = corner(opposite);
        EXPECT_NEAR(after.x(), before.x(), 1e-6) << kind;
        EXPECT_NEAR(after.y(), before.y(), 1e-6) << kind;
        // Guards against a drag that did nothing, which would leave the opposite corner in place
        // as well.
        EXPECT_GT(std::abs(text->size().width() - 200.0), 1.0) << kind;
        f.view.removeTransformHelper();
        delete text;
    }
}

TEST(TransformItem, ATopLeftDragIsOneGeometryCommandAndAClickIsNone)
{
    PrintViewFixture f;
    TextItem* text = f.addText(QRectF(100, 100, 200, 100), QStringLiteral("Text"));
    ASSERT_TRUE(f.activate(text));
    const int before = f.undo()->count();
    f.drag(f.handleCentre(1), f.handleCentre(1) + QPoint(-30, -20), {}, 1);
    settle();
    ASSERT_EQ(f.undo()->count(), before + 1);
    EXPECT_TRUE(dynamic_cast<const GeometryCommand*>(f.undo()->command(before)));
    // The right and bottom edges stay at 300 and 200: moving the corner by (-30, -20) adds 30 to
    // the width and 20 to the height.
    EXPECT_EQ(text->geometry(), QRectF(70, 80, 230, 120));

    const int afterDrag = f.undo()->count();
    // A press and release with no move between, tried on two corners, an edge and a rotation zone,
    // must not leave an empty step in the undo history.
    for (int kind : {1, 3, 6, 10}) f.drag(f.handleCentre(kind), f.handleCentre(kind), {}, 0);
    settle();
    EXPECT_EQ(f.undo()->count(), afterDrag);
}

TEST(TransformItem, ArrowKeysNudgeByOneOrTenPoints)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    TransformItem* frame = f.activate(cell);
    ASSERT_TRUE(frame);
    // The scene hands key events to its focus item, so the frame needs the focus before the keys
    // are sent.
    frame->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(f.document.scene(), &right);
    settle();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
    QApplication::sendEvent(f.document.scene(), &up);
    settle();
    EXPECT_EQ(cell->pos(), QPointF(101, 90));
}

TEST(TransformItem, RotationZonesSnapWithShiftAndResetOnDoubleClick)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(200, 200, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    const QPoint zone = f.handleCentre(10);
    const QPoint centre = f.onViewport(QPointF(300, 250));
    // A sweep of about 80 degrees about the centre.
    const QPoint sweep = centre + QPoint(int((zone - centre).y() * -1.0), int((zone - centre).x() * 1.0)) / 1 * 1;
    f.mouse(QEvent::MouseButtonPress, zone, Qt::LeftButton, Qt::ShiftModifier);
    for (int step = 1; step <= 6; ++step) {
        // The points lie on a straight line and not on a circle, so the angle grows unevenly; with
        // Shift it still has to land on a multiple of 45 after each step.
        const QPoint at = zone + (sweep - zone) * step / 6;
        f.mouse(QEvent::MouseMove, at, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(std::fmod(std::abs(cell->rotation()), 45.0), 0.0) << cell->rotation();
    }
    f.mouse(QEvent::MouseButtonRelease, sweep, Qt::NoButton, Qt::ShiftModifier);
    settle();
    // Zero is a multiple of 45 too, so this check shows that the cell did turn.
    EXPECT_NE(cell->rotation(), 0.0);

    // The order matters: the double click with Shift leaves 90 degrees, which the plain one then
    // has to bring back to 0.
    for (auto [modifiers, expected] : {std::pair {Qt::KeyboardModifiers(Qt::ShiftModifier), 90.0}, std::pair {Qt::KeyboardModifiers(), 0.0}}) {
        const QPoint at = f.handleCentre(12);
        // Qt reports a double click as press, release, double click and release, so the zone first
        // sees a plain click, which must not spoil the result.
        f.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        f.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
        f.mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, modifiers);
        f.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
        settle();
        EXPECT_DOUBLE_EQ(cell->rotation(), expected);
    }
}

TEST(TransformItem, AHandleAtTheImageEdgePaintsRedUntilTheNextPaint)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    TransformItem* frame = f.activate(cell);
    ASSERT_TRUE(frame);
    TransformHandler* handle = frame->handler(3);
    const QPoint from = f.handleCentre(3);
    // Growing a cell that is not cropped would need more image than there is.
    f.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::AltModifier);
    f.mouse(QEvent::MouseMove, from + QPoint(20, 20), Qt::LeftButton, Qt::AltModifier);
    // The blocked move sets the limit and turns the handle red. Painting the frame, below, clears
    // it, after which the handle is grey while pressed and white once released.
    EXPECT_NE(frame->cropLimit(), 0);
    EXPECT_EQ(paintedFill(handle), QColor(Qt::red));

    QImage canvas(400, 300, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    frame->paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(frame->cropLimit(), 0);
    EXPECT_EQ(paintedFill(handle), QColor("#a9a9a9"));
    f.mouse(QEvent::MouseButtonRelease, from + QPoint(20, 20), Qt::NoButton, Qt::AltModifier);
    EXPECT_EQ(paintedFill(handle), QColor(Qt::white));
}

TEST(TransformItem, AnEmptyTextGoesWithItsFrameAndADeletedTrackableTakesItsFrame)
{
    PrintViewFixture f;
    // These pointers turn null when their item is deleted, which is how the test sees whether a
    // box went with its frame.
    QPointer<TextItem> empty = f.addText(QRectF(100, 100, 200, 60), QString());
    QPointer<TextItem> kept = f.addText(QRectF(100, 300, 200, 60), QStringLiteral("Kept"));
    ASSERT_TRUE(f.activate(empty.data()));
    f.view.removeTransformHelper();
    EXPECT_TRUE(empty.isNull());
    ASSERT_TRUE(f.activate(kept.data()));
    f.view.removeTransformHelper();
    EXPECT_FALSE(kept.isNull());

    LayoutCell* cell = f.addCell(QRectF(100, 500, 200, 100));
    QPointer<TransformItem> frame = f.activate(cell);
    ASSERT_TRUE(frame);
    delete cell;
    // A deletion through deleteLater waits for an event loop to handle it; none runs here, so it
    // is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST(TransformItem, TheFrameFollowsItsTrackableAtEveryZoom)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100), 30);
    TransformItem* frame = f.activate(cell);
    ASSERT_TRUE(frame);
    f.view.scalePercent(150);
    settle();
    // The frame measures itself in viewport pixels: 200 by 100 points at 150 percent make 300 by
    // 150.
    EXPECT_NEAR(frame->rect().width(), 300.0, 1e-9);
    EXPECT_NEAR(frame->rect().height(), 150.0, 1e-9);
    const QPointF frameCentre = frame->deviceTransform(f.view.viewportTransform()).map(frame->rect().center());
    const QPointF cellCentre = f.view.viewportTransform().map(cell->mapToScene(cell->rect().center()));
    EXPECT_NEAR(frameCentre.x(), cellCentre.x(), 1e-6);
    EXPECT_NEAR(frameCentre.y(), cellCentre.y(), 1e-6);
    EXPECT_DOUBLE_EQ(frame->rotation(), 30.0);
}

TEST(TransformItem, CtrlOrCropModeDragsPanTheImageInsideItsCrop)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    // Twenty points of hidden image on each side leave room to pan either way before an edge of
    // the image shows.
    cell->setCrop(20, 20, 20, 20);
    ASSERT_TRUE(f.activate(cell));
    const QPointF before = cell->pos();
    const QPoint inside = f.onViewport(QPointF(200, 150));
    f.drag(inside, inside + QPoint(10, 5), Qt::ControlModifier);
    EXPECT_EQ(cell->pos(), before);
    // Moving the image 10 to the right brings the left crop from 20 to 10 and the right one from
    // 20 to 30, a difference of -20. The 5 downwards give 15 - 25 = -10 in the same way.
    EXPECT_NEAR(cell->cropLeft() - cell->cropRight(), -20.0, 1e-9);
    EXPECT_NEAR(cell->cropTop() - cell->cropBottom(), -10.0, 1e-9);

    // Without Control or crop mode the same drag moves the cell.
    f.drag(inside, inside + QPoint(10, 5));
    settle();
    EXPECT_EQ(cell->pos(), before + QPointF(10, 5));
}

TEST(TransformItem, HandleCursorsTurnWithTheItem)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    TransformItem* frame = f.activate(cell);
    ASSERT_TRUE(frame);
    for (int kind : {1, 5, 9}) {
        TransformHandler* handle = frame->handler(kind);
        handle->updateCursor();
        const QPixmap upright = handle->cursor().pixmap();
        ASSERT_FALSE(upright.isNull()) << kind;
        EXPECT_EQ(handle->cursor().hotSpot(), QPoint(upright.width() / 2, upright.height() / 2));
        frame->setRotation(45);
        handle->updateCursor();
        // A turned square needs a larger square around it.
        EXPECT_GT(handle->cursor().pixmap().width(), upright.width()) << kind;
        // Back to upright, so the next handle's first cursor is again the unturned one.
        frame->setRotation(0);
    }
}

TEST(TransformItem, DoubleClicksAddACaptionToACellAndEditAText)
{
    PrintViewFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    QSignalSpy captions(&f.view, &GraphicsView::addNewText);
    const QPoint inside = f.onViewport(QPointF(200, 150));
    f.mouse(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, inside, Qt::NoButton);
    f.mouse(QEvent::MouseButtonDblClick, inside, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, inside, Qt::NoButton);
    ASSERT_EQ(captions.size(), 1);
    // The signal's argument is the cell's own rectangle and not the position of the click.
    EXPECT_EQ(captions.at(0).at(0).toRectF(), QRectF(100, 100, 200, 100));

    TextItem* text = f.addText(QRectF(100, 400, 200, 60), QStringLiteral("Text"));
    ASSERT_TRUE(f.activate(text));
    const QPoint onText = f.onViewport(QPointF(150, 420));
    f.mouse(QEvent::MouseButtonPress, onText, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, onText, Qt::NoButton);
    f.mouse(QEvent::MouseButtonDblClick, onText, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, onText, Qt::NoButton);
    EXPECT_TRUE(text->textSubItem()->isEditable());
    EXPECT_FALSE(f.view.transformHelper()->isSelected());
}

// Activating an empty text box again — through its text, as a click into it does — must keep the
// box and its frame: letting go of the old frame first would take the empty box off the page and
// hand the new frame a deleted item.
TEST(TransformItem, AnEmptyTextActivatedAgainThroughItsTextKeepsItsBoxAndFrame)
{
    PrintViewFixture f;
    QPointer<TextItem> empty = f.addText(QRectF(100, 100, 200, 60), QString());
    QPointer<TransformItem> frame = f.activate(empty.data());
    ASSERT_TRUE(frame);
    // The argument is the text inside the box, yet the frame returned has to track the box.
    QPointer<TransformItem> again = f.activate(empty->textSubItem());
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(again, frame);
    EXPECT_EQ(f.view.transformHelper()->trackable(), empty.data());
    f.view.removeTransformHelper();
    EXPECT_TRUE(empty.isNull());
}
