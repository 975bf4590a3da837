/*
 * Tests three list widgets: one with check boxes, one whose rows can be dragged to a new place,
 * and one that reports dropped files and rows. Mouse input goes through the real event path, but
 * the drag itself is replaced: subclasses override execDrag and run a script that sends enter,
 * move and drop events to the list's viewport. The script's return value takes the place of the
 * action the window system would report. A script runs inside dragRow, so the checks after that
 * call see the finished drop.
 */
#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvDraggableCheckBoxListWidget.h"
#include "Widgets/qvDraggableListWidgetItem.h"
#include "Widgets/qvListWidget.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace {
QStringList rowTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
    return texts;
}

// A drag entering the list's viewport and moving to `at`, as the window system delivers it;
// true when the list accepts it there.
bool enterAndMove(QListWidget* list, const QPoint& at, const QMimeData* payload, Qt::DropActions actions)
{
    // Drag events of a scroll area arrive at its viewport, so they are sent there, and `at` is in
    // viewport coordinates.
    QWidget* viewport = list->viewport();
    QDragEnterEvent enter(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    return move.isAccepted();
}

// Then the drop; answers its action, or none when the list did not take it.
Qt::DropAction dropAt(QListWidget* list, const QPoint& at, const QMimeData* payload, Qt::DropActions actions)
{
    // As with a real drag, no drop is delivered where the move was refused.
    if (!enterAndMove(list, at, payload, actions)) return Qt::IgnoreAction;
    QWidget* viewport = list->viewport();
    QDropEvent drop(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A draggable list whose drag runs a scripted drop in place of the window system's.
class CqvScriptedDragList : public CqvDraggableCheckBoxListWidget
{
public:
    // Runs in place of the drag and returns the action the drop ended with; left empty, the base
    // class's drag runs.
    std::function<Qt::DropAction(QDrag*)> script;

protected:
    // Called by the list while it is handling the mouse move, so the script sees it in the middle
    // of a drag.
    Qt::DropAction execDrag(QDrag* drag) override
    {
        return script ? script(drag) : CqvDraggableCheckBoxListWidget::execDrag(drag);
    }
};

// The same replacement of the drag for the list that reports its drops.
class CqvScriptedListWidget : public CqvListWidget
{
public:
    std::function<Qt::DropAction(QDrag*)> script;

protected:
    Qt::DropAction execDrag(QDrag* drag) override { return script ? script(drag) : CqvListWidget::execDrag(drag); }
};

// Presses on `row` and moves along it far enough to start a drag (the drag takes the row under
// the mouse where it starts).
void dragRow(QListWidget* list, int row)
{
    // The row has to exist and be laid out, so callers fill and show the list first.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    leftPress(list->viewport(), at);
    // Two pixels beyond the start distance make the move count as a drag; going sideways keeps the
    // mouse on the same row.
    leftMove(list->viewport(), at + QPoint(QApplication::startDragDistance() + 2, 0));
    leftRelease(list->viewport(), at);
}
} // namespace

TEST(CheckBoxListWidget, aClickAnywhereOnTheRowTogglesItsBox)
{
    CqvCheckBoxListWidget list;
    QListWidgetItem* plain = list.addItem(QStringLiteral("Plain"), QStringLiteral("no box"));
    QListWidgetItem* box = list.addCheckableItem(QStringLiteral("Sharpen"), QStringLiteral("a box"), false);
    list.resize(200, 100);
    list.show();
    EXPECT_EQ(plain->sizeHint().height(), 21);
    EXPECT_FALSE(plain->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(box->toolTip(), QLatin1String("a box"));
    QList<QListWidgetItem*> toggled;
    QList<QListWidgetItem*> clicked;
    // Pointers are collected rather than counted, so the test can also tell which row was
    // reported.
    QObject::connect(&list, &CqvCheckBoxListWidget::signalItemCheckStateChanged, [&](QListWidgetItem* i) { toggled << i; });
    QObject::connect(&list, &CqvCheckBoxListWidget::signalItemClicked, [&](QListWidgetItem* i) { clicked << i; });
    // 40 px right of the row's centre, on the row but well away from the box at its start.
    const QPoint onText = list.visualItemRect(box).center() + QPoint(40, 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(plain).center());
    // Both clicks are reported, but only the row with a box is toggled.
    EXPECT_EQ(toggled.size(), 1);
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.at(1), plain);
    EXPECT_EQ(toggled.at(0), box);
    // Below the rows nothing happens.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 90));
    // Two rows of 21 px end at about 42, so the click at y = 90 hit none.
    EXPECT_EQ(clicked.size(), 2);
}

TEST(CheckBoxListWidget, findsRowsAndFitsItsHeight)
{
    CqvCheckBoxListWidget list;
    // An empty list still keeps the height of one row.
    list.fitHeightToRows(0);
    EXPECT_EQ(list.maximumHeight(), 21);
    list.addCheckableItem(QStringLiteral("Green"), QString(), true);
    list.addCheckableItem(QStringLiteral("red"), QString(), true);
    list.addCheckableItem(QStringLiteral("Results"), QString(), false);
    list.addItem(QStringLiteral("Blue"), QString());
    list.addItem(QStringLiteral("Cyan"), QString());
    struct Case
    {
        int maxRows;
        int height;
    };
    // 0 and -1 set no limit, so the five rows give 5 * 21 = 105. A limit of 3 gives 63, and 9 is
    // more than there are rows, so it gives 105 again.
    for (const Case& c : {Case {0, 105}, Case {3, 63}, Case {5, 105}, Case {9, 105}, Case {-1, 105}}) {
        list.fitHeightToRows(c.maxRows);
        EXPECT_EQ(list.maximumHeight(), c.height) << c.maxRows;
    }
    // Results has "Re" in exactly this case but is unchecked, so the true answer comes from Green
    // or red: the search ignores case. A row without a box and a missing row both count as
    // unchecked.
    EXPECT_TRUE(list.isItemChecked(QStringLiteral("Re")));
    EXPECT_FALSE(list.isItemChecked(QStringLiteral("Res")));
    EXPECT_FALSE(list.isItemChecked(QStringLiteral("Blue")));
    EXPECT_FALSE(list.isItemChecked(QStringLiteral("Magenta")));
    // Green contains an r but does not start with it; red comes before Results, so it is the one
    // returned.
    EXPECT_EQ(list.findItem(QStringLiteral("r"), Qt::MatchStartsWith)->text(), QLatin1String("red"));
    EXPECT_EQ(list.findItem(QStringLiteral("x"), Qt::MatchContains), nullptr);
}

TEST(DraggableCheckBoxListWidget, dropsReorderAndMarkTheirPlace)
{
    struct Case
    {
        const char* name;
        // Called during the drag, when A is already out of the list, so its row numbers count B,
        // C, D, E from 0.
        std::function<QPoint(QListWidget*)> at;
        QStringList order;
        bool changed;
        // The row that shows the drop mark while the drag hovers, in the same numbering; -1 when
        // none does.
        int markedRow;
        int mark;
    };
    // In the first case row 2 is D, so A lands above it: B, C, A, D, E. In the second, row 3 is E,
    // the last one, and it carries the mark on its lower side. In the third, x = -5 is outside the
    // viewport, so A returns to its place and the order does not count as changed.
    const Case cases[] = {
        {"onto a row: above it", [](QListWidget* l) { return l->visualItemRect(l->item(2)).center(); },
            {"B", "C", "A", "D", "E"}, true, 2, CqvDraggableListWidgetItem::MarkAbove},
        {"after the last row: appended", [](QListWidget* l) { return QPoint(20, l->visualItemRect(l->item(3)).bottom() + 30); },
            {"B", "C", "D", "E", "A"}, true, 3, CqvDraggableListWidgetItem::MarkBelow},
        {"beside the list: back in place", [](QListWidget* l) { return QPoint(-5, l->visualItemRect(l->item(1)).center().y()); },
            {"A", "B", "C", "D", "E"}, false, -1, 0},
    };
    for (const Case& c : cases) {
        CqvScriptedDragList list;
        for (const char* text : {"A", "B", "C", "D", "E"}) list.addItem(QLatin1String(text), QString());
        list.resize(200, 200);
        list.show();
        int markedRow = -1;
        int mark = 0;
        bool draggingDuringDrop = false;
        // The locals are captured by reference; the script runs within dragRow below, while they
        // still exist.
        list.script = [&](QDrag* drag) {
            draggingDuringDrop = list.isDragging();
            // The dragged row has been taken out before the drop, so a drop that fails has to put
            // it back.
            EXPECT_EQ(list.count(), 4) << c.name;
            const QPoint at = c.at(&list);
            // Hovers first without dropping, because the marks can be read only while the drag is
            // over the list; after the drop they are gone.
            enterAndMove(&list, at, drag->mimeData(), Qt::MoveAction);
            for (int i = 0; i < list.count(); ++i) {
                // The cast relies on addItem of this list creating rows of this type.
                const int m = static_cast<CqvDraggableListWidgetItem*>(list.item(i))->dropMark;
                if (m != 0) {
                    markedRow = i;
                    mark = m;
                }
            }
            return dropAt(&list, at, drag->mimeData(), Qt::MoveAction);
        };
        dragRow(&list, 0);
        EXPECT_TRUE(draggingDuringDrop) << c.name;
        EXPECT_FALSE(list.isDragging());
        EXPECT_EQ(rowTexts(list), c.order) << c.name;
        EXPECT_EQ(list.orderChanged(), c.changed) << c.name;
        EXPECT_EQ(markedRow, c.markedRow) << c.name;
        EXPECT_EQ(mark, c.mark) << c.name;
        // A mark left behind would go on showing a drop place after the drag has ended.
        for (int i = 0; i < list.count(); ++i)
            EXPECT_EQ(static_cast<CqvDraggableListWidgetItem*>(list.item(i))->dropMark, 0) << c.name;
    }
}

TEST(DraggableCheckBoxListWidget, aCancelledOrForeignDragChangesNothing)
{
    CqvScriptedDragList list;
    for (const char* text : {"A", "B", "C"}) list.addItem(QLatin1String(text), QString());
    list.resize(200, 120);
    list.show();
    // The offscreen window system ends a drag at once without an action: a cancelled drag.
    dragRow(&list, 1);
    // B was taken out for the drag and has to be back in its old row.
    EXPECT_EQ(rowTexts(list), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(list.orderChanged());

    QMimeData foreign;
    foreign.setData(QStringLiteral("application/x-dnditemdata"), QByteArray());
    // The list's own drag is under way, but the payload dropped is not the one it made. Were it
    // accepted on row 0, the order would become B, A, C.
    list.script = [&](QDrag*) { return dropAt(&list, list.visualItemRect(list.item(0)).center(), &foreign, Qt::MoveAction); };
    dragRow(&list, 1);
    EXPECT_EQ(rowTexts(list), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(list.orderChanged());
}

TEST(ListWidget, urlDropsAndOwnRowDropsAreReported)
{
    CqvScriptedListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 4; ++i) {
        auto* item = new QListWidgetItem(&list);
        // Four rows of 24 px fill y = 0 to 96; the drop points below rely on this.
        item->setSizeHint(QSize(150, 24));
        list.setItemWidget(item, new QLabel(QStringLiteral("Frame %1").arg(i + 1)));
    }
    list.resize(200, 150);
    list.show();
    QSignalSpy dropped(&list, &CqvListWidget::signalDropped);
    QSignalSpy urlsDropped(&list, &CqvListWidget::signalURLsDropped);

    QMimeData files;
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.dng"))};
    files.setUrls(urls);
    // Both actions are offered, and file links are taken as a copy, so the source keeps its files.
    EXPECT_EQ(dropAt(&list, QPoint(20, 20), &files, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    ASSERT_EQ(urlsDropped.size(), 1);
    EXPECT_EQ(urlsDropped.at(0).at(0).value<QList<QUrl>>(), urls);

    QMimeData text;
    text.setText(QStringLiteral("not ours"));
    // Plain text is neither a list of links nor the list's own rows, so it is refused and nothing
    // is reported.
    EXPECT_EQ(dropAt(&list, QPoint(20, 20), &text, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(dropped.size(), 0);

    // Selected in the order 2, 1, yet selectedRows answers in ascending order.
    list.item(2)->setSelected(true);
    list.item(1)->setSelected(true);
    EXPECT_EQ(list.selectedRows(), (std::list<int> {1, 2}));
    QPixmap image;
    // The pixmap is copied out because the drag object belongs to the list's code and may not
    // outlive the call. The drop at y = 90 falls in the last row.
    list.script = [&](QDrag* drag) {
        image = drag->pixmap();
        return dropAt(&list, QPoint(20, 90), drag->mimeData(), Qt::MoveAction);
    };
    // The press on a selected row keeps the block selected.
    dragRow(&list, 1);
    // Row 2 is selected again so that the second drag starts with the whole block, whatever the
    // first one left selected.
    list.item(2)->setSelected(true);
    ASSERT_EQ(list.selectedRows(), (std::list<int> {1, 2}));
    // Drops the first drag's report, so that the count below is the second drag's alone.
    dropped.clear();
    dragRow(&list, 1);
    EXPECT_EQ(dropped.size(), 1);
    // The drag shows the block of the two rows' widgets.
    EXPECT_EQ(image.size(), QSize(list.itemWidget(list.item(1))->width(), 48));
}

TEST(ListWidget, keysOtherThanSelectAllAreSwallowed)
{
    CqvListWidget list;
    // With single selection, Ctrl+A could not select three rows.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const char* text : {"one", "two", "three"}) list.addItem(QLatin1String(text));
    list.show();
    // From row 0 both Down and End would move the current row if the list passed them on.
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentRow(), 0);
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), (std::list<int> {0, 1, 2}));
}
