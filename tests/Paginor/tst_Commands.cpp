/*
 * Drives the undo commands through a real document and its undo stack, to check when two steps
 * become one, what undo and redo restore, and who owns an item or shadow while it is detached. A
 * fixture holds a document with a cell and a text; it pushes a command and then runs the event
 * loop, so the document knows the new undo index before the next step. A pause must follow a push,
 * because it imitates the expiry of the timer which that push started. Merging is checked from a
 * table of command pairs, the rest by looking at items, scene and printer directly.
 */
#include "Paginor/CellCommands.h"
#include "Paginor/Document.h"
#include "Paginor/GeometryCommands.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/ItemLifeCommands.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/PrinterSettingsCommand.h"
#include "Paginor/ShadowCommands.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"

#include <QtCore/QTimerEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>
#include <gtest/gtest.h>

#include <functional>

using namespace paginor;

namespace {

struct Fixture
{
    // Has to stay the first member: the initialisers of cell and text below call document.root().
    Document document {QStringLiteral("Untitled")};
    LayoutCell* cell = new LayoutCell(document.root());
    TextItem* text = new TextItem(document.root());

    Fixture()
    {
        // The distances T and mm3 are worked out for 300 dpi, so the move limits in the table hold
        // for this resolution alone.
        document.setResolution(300);
        cell->resize(100, 100);
        text->resize(100, 40);
    }

    void push(QUndoCommand* command)
    {
        document.push(command);
        QCoreApplication::processEvents(); // the queued index reaches the document
    }
    // Delivers the timer event by hand instead of waiting for real time to pass. sendEvent is
    // synchronous, so the document is paused on return. The id is valid after a push has been
    // processed, not on a fresh fixture.
    void pause()
    {
        QTimerEvent expiry(document.editTimerId());
        QCoreApplication::sendEvent(&document, &expiry);
    }
    ShadowEffect::Parameters shadow(double distance) const
    {
        return ShadowEffect::Parameters {true, distance, 45, 10, Qt::black};
    }
};

// 5 mm at 300 dpi in points.
const double T = 300.0 / 72.0 * 14.17322834645;
// Three fifths of T, about 35.4 against 59.1. One such step stays below the 5 mm limit, two
// together (70.9) go beyond it.
const double mm3 = 300.0 / 72.0 * 14.17322834645 * 0.6;

// Returns the top crop as the command's constructor left it, which can be less than the amount
// asked for because the constructor writes its limited values back into the arguments. Without
// push the command is deleted unused; with push the undo stack owns it.
qreal cropBy(Fixture& f, qreal amount, bool push)
{
    qreal top = amount, right = 0, bottom = 0, left = 0;
    auto* command = new CropCommand(f.cell, &f.document, top, right, bottom, left, false);
    if (push) f.push(command);
    else delete command;
    return top;
}

} // namespace

// Runs each pair on a new document and counts the entries left on the stack. Within the pause,
// steps of the mergeable kinds join whatever their size; after a pause, a move, resize or rotation
// joins while the total change stays within its limit, and the other kinds start a new entry.
TEST(Commands, MergeOnlyWithinThePauseOrTheirLimits)
{
    using Make = std::function<QUndoCommand*(Fixture&)>;
    struct Case
    {
        const char* name;
        // Factories rather than commands, since a command needs the cell, text and document of a
        // fixture that does not exist until the loop below creates it.
        Make first;
        Make second;
        // Whether the edit timer expires between the two steps.
        bool paused;
        bool merges;
    };
    auto move = [](QPointF to) -> Make { return [to](Fixture& f) { return new MoveCommand(f.cell, &f.document, to); }; };
    auto resize = [](QSizeF to) -> Make { return [to](Fixture& f) { return new ResizeCommand(f.cell, &f.document, to, false); }; };
    auto rotate = [](double to) -> Make { return [to](Fixture& f) { return new RotateCommand(f.cell, &f.document, to); }; };
    auto geometry = [](QRectF to) -> Make { return [to](Fixture& f) { return new GeometryCommand(f.cell, &f.document, to, false); }; };
    auto crop = [](qreal top) -> Make {
        return [top](Fixture& f) {
            // The captured top is const inside the lambda, while the constructor writes to its
            // crop arguments, so it is given local copies.
            qreal t = top, r = 0, b = 0, l = 0;
            return new CropCommand(f.cell, &f.document, t, r, b, l, false);
        };
    };
    auto cropMove = [](QPointF by) -> Make { return [by](Fixture& f) { return new CropMoveCommand(f.cell, &f.document, by); }; };
    auto editShadow = [](double d) -> Make { return [d](Fixture& f) { return new EditShadowCommand(f.text, &f.document, f.shadow(d)); }; };
    const Make add = [](Fixture& f) { return new AddCommand(f.cell, &f.document); };
    const Make remove = [](Fixture& f) { return new DeleteCommand(f.cell, &f.document); };
    const Make flip = [](Fixture& f) { return new FlipCommand(f.cell, &f.document, 0, true); };
    const Make cropMode = [](Fixture& f) { return new CropModeCommand(f.cell, &f.document, true); };
    const Make addShadow = [](Fixture& f) { return new AddShadowCommand(f.text, &f.document, f.shadow(6)); };
    const Make removeShadow = [](Fixture& f) { return new DeleteShadowCommand(f.text, &f.document); };
    const Make printer = [](Fixture& f) {
        // A new printer for each command, with its own current settings passed as the earlier
        // ones. Nothing differs between before and after, and still two such steps must not merge.
        auto p = QSharedPointer<QPrinter>::create();
        p->setOutputFormat(QPrinter::PdfFormat);
        return new PrinterSettingsCommand(p, PrinterSettingsCommand::currentSettings(*p));
    };
    // The limits count from the state before the first step, not from the step in between. The
    // cell starts 100 wide, so 105 and then 110 is 10 % growth and merges, while 111 does not,
    // although it is less than 6 % above 105. Rotating to 5 and then to 10.5 likewise counts as
    // 10.5 degrees. For moves, an extra 0.001 in y is enough to pass T.
    const Case cases[] = {
        {"moves within the pause, however far", move({10, 0}), move({5000, 5000}), false, true},
        {"move after a pause, exactly T", move({10, 0}), move({T, 0}), true, true},
        {"move after a pause, beyond T", move({10, 0}), move({T, 0.001}), true, false},
        {"resize after a pause, growth of 10 %", resize({105, 100}), resize({110, 110}), true, true},
        {"resize after a pause, growth beyond 10 %", resize({105, 100}), resize({111, 100}), true, false},
        {"resize after a pause, any shrink", resize({90, 90}), resize({10, 10}), true, true},
        {"rotate after a pause, 10 degrees", rotate(5), rotate(10), true, true},
        {"rotate after a pause, 10.5 degrees", rotate(5), rotate(10.5), true, false},
        {"geometry after a pause", geometry({0, 0, 100, 101}), geometry({0, 0, 100, 102}), true, false},
        {"geometry within the pause", geometry({0, 0, 100, 101}), geometry({0, 0, 100, 102}), false, true},
        {"crop after a pause", crop(5), crop(5), true, false},
        {"crop within the pause", crop(5), crop(5), false, true},
        {"shadow edit after a pause", editShadow(3), editShadow(4), true, false},
        {"shadow edit within the pause", editShadow(3), editShadow(4), false, true},
        {"crop moves of 3 mm and 3 mm after a pause", cropMove({mm3, 0}), cropMove({mm3, 0}), true, false},
        {"crop moves of 3 mm and 3 mm within the pause", cropMove({mm3, 0}), cropMove({mm3, 0}), false, true},
        {"add", add, add, false, false},
        {"delete", remove, remove, false, false},
        {"flip", flip, flip, false, false},
        {"crop mode", cropMode, cropMode, false, false},
        {"shadow add", addShadow, addShadow, false, false},
        {"shadow remove", removeShadow, removeShadow, false, false},
        {"printer settings", printer, printer, false, false},
    };
    for (const Case& c : cases) {
        // A new document per case, so that neither stack entries nor a running timer carry over.
        Fixture f;
        f.cell->setCrop(0, 0, 0, 40); // room for the crop window to move
        // The commands that edit or remove a shadow need one to work on.
        f.text->textSubItem()->setShadow(new ShadowEffect(f.shadow(1), nullptr));
        f.push(c.first(f));
        if (c.paused) f.pause();
        // The second command is built after the first has been applied, so it sees the state which
        // the first one left.
        f.push(c.second(f));
        EXPECT_EQ(f.document.undoStack()->count(), c.merges ? 1 : 2) << c.name;
        // A merged push leaves the stack index at 1, yet it has to end the pause just as a
        // separate entry does.
        EXPECT_EQ(f.document.isEditPaused(), false) << c.name;
    }
}

// Covers what a merged entry remembers: the oldest start and the newest target for moves, the sum
// of the offsets for crop moves.
TEST(Commands, MergedStepsUndoToTheFirstStateAndRedoToTheLast)
{
    Fixture f;
    f.push(new MoveCommand(f.cell, &f.document, QPointF(10, 0)));
    f.push(new MoveCommand(f.cell, &f.document, QPointF(300, 20)));
    EXPECT_EQ(f.cell->pos(), QPointF(300, 20));
    EXPECT_EQ(f.document.undoStack()->text(0), QStringLiteral("Move"));
    // One undo goes past the intermediate (10, 0) straight to the start, because both moves share
    // one entry.
    f.document.undoStack()->undo();
    EXPECT_EQ(f.cell->pos(), QPointF(0, 0));
    f.document.undoStack()->redo();
    EXPECT_EQ(f.cell->pos(), QPointF(300, 20));

    // crop moves add up their offsets
    Fixture g;
    g.cell->setCrop(0, 0, 0, 40);
    g.push(new CropMoveCommand(g.cell, &g.document, QPointF(10, 0)));
    g.push(new CropMoveCommand(g.cell, &g.document, QPointF(10, 0)));
    // The window slides towards the cropped side: two moves by 10 reduce the left crop from 40 to
    // 20, and the single undo restores all 40.
    EXPECT_DOUBLE_EQ(g.cell->cropLeft(), 20);
    g.document.undoStack()->undo();
    EXPECT_DOUBLE_EQ(g.cell->cropLeft(), 40);
    EXPECT_DOUBLE_EQ(g.cell->cropRight(), 0);

    // a crop command leaves the cell alone until it is pushed
    Fixture h;
    // Asking for 100 on a cell 100 high comes back as 75. The limit is applied during
    // construction, before any redo, and the cell itself must still be uncropped afterwards.
    EXPECT_DOUBLE_EQ(cropBy(h, 100, false), 75);
    EXPECT_DOUBLE_EQ(h.cell->cropTop(), 0);
    cropBy(h, 30, true);
    EXPECT_DOUBLE_EQ(h.cell->cropTop(), 30);
    h.document.undoStack()->undo();
    EXPECT_DOUBLE_EQ(h.cell->cropTop(), 0);
}

TEST(Commands, UndoneAddIsDeletedWhenItsCommandIsDiscarded)
{
    Fixture f;
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<LayoutCell> added = new LayoutCell(f.document.root());
    QSignalSpy activated(&f.document, &Document::itemActivated);
    QSignalSpy deactivated(&f.document, &Document::itemsDeactivated);
    f.push(new AddCommand(added, &f.document));
    EXPECT_EQ(activated.count(), 1);
    f.document.undoStack()->undo();
    EXPECT_EQ(deactivated.count(), 1);
    ASSERT_FALSE(added.isNull());
    EXPECT_EQ(added->scene(), nullptr);
    // Pushing after an undo makes QUndoStack delete the undone commands. The add command goes here
    // and takes its detached cell with it.
    f.push(new MoveCommand(f.cell, &f.document, QPointF(5, 5)));
    EXPECT_TRUE(added.isNull());

    // a deleted item lives outside the scene until its command goes
    QPointer<LayoutCell> deleted = new LayoutCell(f.document.root());
    f.push(new DeleteCommand(deleted, &f.document));
    EXPECT_EQ(deleted->scene(), nullptr);
    f.document.undoStack()->undo();
    // Undo has to restore the parent as well as the scene, since a cell put back without its
    // parent would be a top-level item.
    EXPECT_EQ(deleted->scene(), f.document.scene());
    EXPECT_EQ(deleted->parentItem(), f.document.root());
}

// The commands must notice that their item is gone: undo and redo may not touch the destroyed
// cell, while a move still asks the scene to repaint.
TEST(Commands, DestroyedItemLeavesOnlyTheSceneUpdate)
{
    Fixture f;
    f.document.scene()->setSceneRect(0, 0, 500, 500);
    f.push(new MoveCommand(f.cell, &f.document, QPointF(50, 50)));
    f.push(new FlipCommand(f.cell, &f.document, 1, true));
    EXPECT_TRUE(f.cell->isFlippedVertically());
    delete f.cell;
    // Delivers the repaint caused by the deletion itself, so that the spy created next does not
    // count it.
    QCoreApplication::processEvents();
    QSignalSpy changed(f.document.scene(), &QGraphicsScene::changed);
    f.document.undoStack()->undo(); // flip: nothing at all
    f.document.undoStack()->undo(); // move: the scene update only
    f.document.undoStack()->redo();
    // QGraphicsScene collects its updates and emits changed from the event loop. Several updates
    // may arrive as one signal, hence the check for at least one.
    QCoreApplication::processEvents();
    EXPECT_GE(changed.count(), 1);
    // The command is still recognised by its kind after its item has been destroyed.
    EXPECT_TRUE(isItemCommand(f.document.undoStack()->command(0)));
    EXPECT_FALSE(isItemCommand(nullptr));
}

TEST(Commands, ShadowsAttachDetachAndBelongToTheirCommandWhileDetached)
{
    Fixture f;
    TextSubItem* sub = f.text->textSubItem();
    f.push(new AddShadowCommand(f.text, &f.document, f.shadow(6)));
    ASSERT_NE(sub->shadow(), nullptr);
    EXPECT_EQ(sub->shadow()->parentItem(), sub);
    f.push(new EditShadowCommand(f.text, &f.document, f.shadow(9)));
    EXPECT_EQ(static_cast<ShadowEffect*>(sub->shadow())->parameters().distance, 9);
    f.document.undoStack()->undo();
    EXPECT_EQ(static_cast<ShadowEffect*>(sub->shadow())->parameters().distance, 6);
    // The edit was undone just before, so this push discards it and the stack now holds the add
    // followed by the delete. The two undos below therefore reverse the delete and then the add.
    f.push(new DeleteShadowCommand(f.text, &f.document));
    EXPECT_EQ(sub->shadow(), nullptr);
    f.document.undoStack()->undo();
    ASSERT_NE(sub->shadow(), nullptr);
    f.document.undoStack()->undo(); // the add: detached, held by the command
    EXPECT_EQ(sub->shadow(), nullptr);
    f.document.undoStack()->clear(); // deletes the held shadow (ASan checks)
}

TEST(Commands, PrinterSettingsApplyAndTakeBackWithTheirRefit)
{
    Fixture f;
    auto printer = QSharedPointer<QPrinter>::create(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Has to be taken before the printer is changed. The command receives these as the earlier
    // settings, and the values set below are those that its redo brings back.
    const PrinterSettingsCommand::Settings before = PrinterSettingsCommand::currentSettings(*printer);
    EXPECT_EQ(before.size(), 11);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setCopyCount(3);
    auto* command = new PrinterSettingsCommand(printer, before);
    // Passing the settings command as parent makes this its child, owned by it and undone and
    // redone with it. It therefore adds no stack entry of its own, and one undo takes back both
    // paper and geometry.
    new GeometryCommand(f.cell, &f.document, QRectF(5, 5, 50, 50), true, command);
    // Must be connected before the push, because QUndoStack runs redo during push and the signal
    // is emitted there.
    QSignalSpy changed(command, &PrinterSettingsCommand::changed);
    f.push(command);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(f.cell->geometry(), QRectF(5, 5, 50, 50));
    f.document.undoStack()->undo();
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer->copyCount(), 1);
    EXPECT_EQ(f.cell->geometry(), QRectF(0, 0, 100, 100));
    f.document.undoStack()->redo();
    EXPECT_EQ(printer->copyCount(), 3);
    EXPECT_EQ(f.document.undoStack()->text(0), QStringLiteral("PrinterSettings"));
    EXPECT_TRUE(command->holdsSettings());

    // Without a printer there is nothing to apply: page setup discards such a step.
    const PrinterSettingsCommand none(QSharedPointer<QPrinter>(), before);
    EXPECT_FALSE(none.holdsSettings());
    // The printer can also come from a function. One that returns a null pointer counts as having
    // no printer.
    const PrinterSettingsCommand noSource([] { return QSharedPointer<QPrinter>(); }, before);
    EXPECT_FALSE(noSource.holdsSettings());
}
