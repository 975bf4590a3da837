#include "Jobs/qvJobMgrGraphicsView.h"
#include "Jobs/qvJobMgrModel.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "Widgets/qvFadeoutWidget.h"
#include "../Widgets/qvWidgetTestSupport.h"
#include "qvFrameListTestSupport.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
constexpr int kRow = CqvJobMgrGraphicsView::kRowHeight;

// Left-button events with modifiers, sent straight to the viewport (the shared helpers carry no
// modifiers).
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, at, modifiers);
}

// The whole drag as the window system delivers it to the viewport; whether the drop was taken.
bool dropAt(QWidget* viewport, const QPoint& at, const QMimeData* payload, Qt::DropActions actions)
{
    QDragEnterEvent enter(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// A job list whose drag runs a scripted drop in place of the window system's drag loop.
class CqvScriptedJobList : public CqvJobMgrGraphicsView
{
public:
    std::function<Qt::DropAction(QDrag*)> script;
    int drags = 0;

protected:
    Qt::DropAction execDrag(QDrag* drag) override
    {
        ++drags;
        return script ? script(drag) : Qt::IgnoreAction;
    }
};
} // namespace

class CqvJobListViewTest : public CqvFrameListTest
{
protected:
    void TearDown() override
    {
        mView.reset();
        CqvFrameListTest::TearDown();
    }
    // `rows` holder positions, one entry each, in a shown view whose viewport is `height` high.
    CqvScriptedJobList& makeView(int rows, int height = 301)
    {
        addPositions(rows);
        mView = std::make_unique<CqvScriptedJobList>();
        // As the job manager's form sets it.
        mView->setAcceptDrops(true);
        mView->resize(320, 200);
        mView->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
        // The frame and the scroll bar around the viewport: grow the view by what it lacks.
        mView->resize(320, 200 + height - mView->viewport()->height());
        QApplication::processEvents();
        EXPECT_EQ(mView->viewport()->height(), height);
        return *mView;
    }
    QWidget* viewport() const { return mView->viewport(); }
    // The centre of view row `row` at the present scroll value.
    QPoint rowCentre(int row) const { return mView->visualRect(mView->model()->index(row, 0)).center(); }
    int scroll() const { return mView->verticalScrollBar()->value(); }
    QList<int> marked(int flag) const
    {
        QList<int> rows;
        for (int row = 0; row < frameList().entryCount(); ++row)
            if (frameList().entryAt(row)->isSelected() && flag == CqvGlobalFrameListEntry::FlagSelected)
                rows << row;
            else if (frameList().entryAt(row)->isPasteTarget() && flag == CqvGlobalFrameListEntry::FlagPasteTarget)
                rows << row;
        return rows;
    }
    QImage shown() const
    {
        viewport()->repaint();
        return viewport()->grab().toImage();
    }
    std::unique_ptr<CqvScriptedJobList> mView;
};

TEST_F(CqvJobListViewTest, rowsAreSeventyFourPixelsAndTheScrollRangeCoversThem)
{
    CqvScriptedJobList& view = makeView(10);
    QScrollBar* bar = view.verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 10 * kRow - 300);
    EXPECT_EQ(bar->pageStep(), 300);
    EXPECT_EQ(bar->singleStep(), kRow);
    EXPECT_EQ(view.minimumHeight(), 75);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A view sized before it is first shown has its range at once.
    CqvJobMgrGraphicsView sizedFirst;
    sizedFirst.resize(view.size());
    sizedFirst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sizedFirst));
    EXPECT_EQ(sizedFirst.verticalScrollBar()->maximum(), 10 * kRow - 300);
    sizedFirst.hide();

    bar->setValue(30);
    const int width = viewport()->width();
    EXPECT_EQ(view.visualRect(view.model()->index(2, 0)), QRect(0, 2 * kRow - 30 + 1, width - 1, kRow));
    EXPECT_TRUE(view.visualRect(QModelIndex()).isEmpty());
    struct Case
    {
        int y;
        int row;
    };
    // Row r lies under the viewport's y from r * 74 - scroll + 1; -1 = no row.
    const Case cases[] = {{0, 0}, {44, 0}, {45, 1}, {118, 1}, {119, 2}, {-31, 0}, {-104, -1}, {10 * kRow - 30, 9}, {10 * kRow - 29, -1}};
    for (const Case& c : cases) {
        const QModelIndex index = view.indexAt(QPoint(5, c.y));
        EXPECT_EQ(index.isValid() ? index.row() : -1, c.row) << c.y;
    }

    // New rows widen the range; a wheel notch scrolls a sixth of a row, truncated.
    addFrameOfJob(0, QStringLiteral("Untitled"));
    addFrameOfJob(3, QStringLiteral("Untitled"));
    EXPECT_EQ(bar->maximum(), 12 * kRow - 300);
    const struct
    {
        int delta;
        int scrolled;
    } wheels[] = {{120, 12}, {60, 6}, {-120, -12}, {240, 24}};
    for (const auto& w : wheels) {
        bar->setValue(200);
        QWheelEvent wheel(QPointF(10, 10), QPointF(viewport()->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, w.delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
        EXPECT_EQ(200 - scroll(), w.scrolled) << w.delta;
    }
}

TEST_F(CqvJobListViewTest, cursorKeysStepRowsAndPagesCountThePartRow)
{
    CqvScriptedJobList& view = makeView(10);
    struct Case
    {
        int key;
        int from;
        int pageStep;
        int to;
    };
    const Case cases[] = {
        {Qt::Key_PageUp, 3, 300, 0},   // 300 / 74 = 4, plus one for the rest
        {Qt::Key_PageUp, 9, 300, 4},
        {Qt::Key_PageUp, 6, 296, 2},   // exactly four rows
        {Qt::Key_PageDown, 3, 300, 8},
        {Qt::Key_PageDown, 7, 300, 9}, // at most the last row
        {Qt::Key_Up, 0, 300, 0},
        {Qt::Key_Up, 4, 300, 3},
        {Qt::Key_Down, 9, 300, 9},
        {Qt::Key_Home, 5, 300, 0},
        {Qt::Key_End, 2, 300, 9},
    };
    view.setFocus();
    for (const Case& c : cases) {
        view.setCurrentIndex(view.model()->index(c.from, 0));
        view.verticalScrollBar()->setPageStep(c.pageStep);
        QTest::keyClick(&view, Qt::Key(c.key));
        EXPECT_EQ(view.currentIndex().row(), c.to) << c.key << " from " << c.from;
    }
    // The keys moved the selection, and the marks went with it.
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagSelected), QList<int>{9});
    EXPECT_EQ(view.selectedSourceRows(), QList<int>{9});
}

TEST_F(CqvJobListViewTest, clicksAndKeysMarkEntriesAndSignalSourceRows)
{
    // The middle entry belongs to another job: the view shows rows 0, 2 and 3 of the list.
    addPositions(4);
    frameList().entryAt(1)->setJobName(QStringLiteral("Other"));
    frameList().setCurrentJobName(QStringLiteral("Other"));
    frameList().setCurrentJobName(QStringLiteral("Untitled"));
    CqvScriptedJobList& view = makeView(0);
    ASSERT_EQ(view.entryCount(), 3);
    QSignalSpy changed(&view, &CqvJobMgrGraphicsView::signalSelectionChanged);
    QSignalSpy doubleClicked(&view, &CqvJobMgrGraphicsView::signalEntryDoubleClicked);
    QSignalSpy deletes(&view, &CqvJobMgrGraphicsView::signalDeletePressed);

    click(viewport(), rowCentre(1));
    EXPECT_EQ(view.selectedSourceRows(), QList<int>{2});
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagSelected), QList<int>{2});
    EXPECT_GE(changed.count(), 2);
    click(viewport(), rowCentre(2), Qt::ControlModifier);
    EXPECT_EQ(view.selectedSourceRows(), (QList<int>{2, 3}));
    EXPECT_EQ(view.selectedEntries(), (QList<CqvGlobalFrameListEntry*>{frameList().entryAt(2), frameList().entryAt(3)}));
    EXPECT_EQ(view.sourceRowOfEntry(frameList().entryAt(3)), 3);

    // Plain A neither deletes nor selects all; Ctrl+A marks every shown entry.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(deletes.count(), 0);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagSelected), (QList<int>{0, 2, 3}));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 1);
    view.setLocked(true);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 1);

    // A double click names the source row, but not while locked, running or pasting.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    EXPECT_EQ(doubleClicked.count(), 0);
    view.setLocked(false);
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 2);
    for (const auto& block : std::vector<std::function<void(bool)>>{
             [&](bool on) { view.setRunning(on); }, [&](bool on) { view.setCopyPasteMode(on); }}) {
        block(true);
        view.slotDoubleClicked(view.model()->index(0, 0));
        block(false);
    }
    EXPECT_EQ(doubleClicked.count(), 1);

    // In copy-paste mode a selection marks paste targets instead.
    view.setCopyPasteMode(true);
    click(viewport(), rowCentre(0));
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagPasteTarget), QList<int>{0});
}

TEST_F(CqvJobListViewTest, theSelectionFollowsTheWindowAndTheListWithoutStaleEntries)
{
    CqvScriptedJobList& view = makeView(8, 150);
    // selectEntry marks and scrolls the row into view.
    view.selectEntry(6);
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagSelected), QList<int>{6});
    const QRect shownRow = view.visualRect(view.model()->index(6, 0));
    EXPECT_GE(shownRow.top(), 0);
    EXPECT_LE(shownRow.bottom(), viewport()->height());
    view.selectEntry(0);
    EXPECT_EQ(scroll(), 0);

    QList<CqvGlobalFrameListEntry*> chosen {frameList().entryAt(4), frameList().entryAt(1)};
    view.setSelectedEntries(chosen);
    EXPECT_EQ(view.selectedEntries(), chosen);
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 2);

    // An entry the list deletes leaves the view's list first; a reset empties it.
    frameList().removeEntry(4, true);
    EXPECT_EQ(view.selectedEntries(), QList<CqvGlobalFrameListEntry*>{frameList().entryAt(1)});
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 7 * kRow - 149);
    frameList().removeAllEntries();
    EXPECT_TRUE(view.selectedEntries().isEmpty());
    EXPECT_EQ(view.entryCount(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);

    // A view made over marked entries selects them at once.
    resetAll();
    addPositions(3);
    frameList().entryAt(2)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    CqvJobMgrGraphicsView second;
    EXPECT_EQ(second.selectedSourceRows(), QList<int>{2});
}

TEST_F(CqvJobListViewTest, theModelKnowsItsViewAndRestoresTheMarkedRowsInIt)
{
    CqvScriptedJobList& view = makeView(5);
    CqvJobMgrModel* model = frameList().jobManagerModel();
    EXPECT_EQ(model->getView(), &view);
    // The first marked entry belongs to another job: the proxy hides it.
    frameList().entryAt(0)->setJobName(QStringLiteral("Other"));
    frameList().setCurrentJobName(QStringLiteral("Shown"));
    for (int row = 1; row < 5; ++row) frameList().entryAt(row)->setJobName(QStringLiteral("Shown"));
    frameList().jobManagerProxyModel()->invalidate();
    ASSERT_EQ(view.model()->rowCount(), 4);
    // A row selected before the restore that is not marked loses its selection.
    view.selectionModel()->select(view.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (int row = 0; row < 5; ++row) frameList().entryAt(row)->clearFlags(CqvGlobalFrameListEntry::FlagSelected);
    for (int row : {0, 1, 2}) frameList().entryAt(row)->setFlags(CqvGlobalFrameListEntry::FlagSelected);

    model->restoreSelection();
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int>{0, 1}));

    // With no marked entry passing the proxy the selection stays.
    for (int row : {1, 2}) frameList().entryAt(row)->clearFlags(CqvGlobalFrameListEntry::FlagSelected);
    model->restoreSelection();
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 2);

    mView.reset();
    EXPECT_EQ(model->getView(), nullptr);
}

TEST_F(CqvJobListViewTest, theEntryInWorkScrollsIntoViewSmoothly)
{
    CqvScriptedJobList& view = makeView(12, 150);
    // Reading makes the model ask for its row; the time line ends on the row's place.
    frameList().entryAt(9)->slotState(CqvProcessBase::getTranslatedStatus(2));
    // Its bottom (740 at scroll 0) lands on the viewport's last line, 149.
    ASSERT_TRUE(waitUntil([&] { return scroll() > 0; }));
    EXPECT_LT(scroll(), 591);
    ASSERT_TRUE(waitUntil([&] { return scroll() == 591; }));
    QTest::qWait(100);
    EXPECT_EQ(scroll(), 591);
    // Upwards the row's top lands at the viewport's top.
    view.scrollToEntryAnimated(2);
    ASSERT_TRUE(waitUntil([&] { return scroll() == 2 * kRow; }));
    // A row in view already leaves the scroll value alone.
    view.scrollToEntryAnimated(3);
    QTest::qWait(50);
    EXPECT_EQ(scroll(), 2 * kRow);
}

TEST_F(CqvJobListViewTest, entryButtonsAnswerPressesAndRunningKeepsTheSelection)
{
    CqvScriptedJobList& view = makeView(3);
    shown();
    QSignalSpy origin(&view, &CqvJobMgrGraphicsView::signalCopyPasteOriginSelected);
    // The copy button sits at (83, 46) of the row, 20 pixels square; the view adds a pixel.
    click(viewport(), QPoint(92, kRow + 55));
    ASSERT_EQ(origin.count(), 1);
    EXPECT_EQ(origin.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(frameList().entryAt(1)->isCopySource());
    EXPECT_EQ(marked(CqvGlobalFrameListEntry::FlagSelected), QList<int>{1});

    // Running: the copy button is out, a waiting entry's cancel button cancels it, and the
    // press selects nothing.
    view.setRunning(true);
    EXPECT_FALSE(view.dragEnabled());
    EXPECT_FALSE(view.acceptDrops());
    shown();
    QSignalSpy cancel(frameList().entryAt(2), &CqvGlobalFrameListEntry::signalCancel);
    click(viewport(), QPoint(119, 2 * kRow + 54));
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(frameList().entryAt(2)->getState(), int(EqvJobEntryState_Cancelled));
    click(viewport(), QPoint(92, 55));
    EXPECT_EQ(origin.count(), 1);
    EXPECT_EQ(view.selectedSourceRows(), QList<int>{1});
    view.setRunning(false);
    EXPECT_TRUE(view.dragEnabled());
    EXPECT_TRUE(view.acceptDrops());

    // Tool tips come from the entry under the point; none below the rows.
    QHelpEvent onCopy(QEvent::ToolTip, QPoint(92, 55), viewport()->mapToGlobal(QPoint(92, 55)));
    QApplication::sendEvent(viewport(), &onCopy);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Copy and paste settings from one frame to one or more frames"));
    QHelpEvent below(QEvent::ToolTip, QPoint(92, 3 * kRow + 20), viewport()->mapToGlobal(QPoint(92, 3 * kRow + 20)));
    QApplication::sendEvent(viewport(), &below);
    EXPECT_FALSE(below.isAccepted());
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
}

TEST_F(CqvJobListViewTest, aFocusEntryDimsTheOtherRowsAndMinusOneDimsAllAndIgnoresInput)
{
    CqvScriptedJobList& view = makeView(3);
    // The lower pixel line of the white line under each row (the upper one gets both the line's
    // fill and its pen), at full strength and at half over the view's grey.
    const auto line = [&](const QImage& image, int row) { return image.pixelColor(200, row * kRow + kRow).red(); };
    const QImage plain = shown();
    for (int row = 0; row < 3; ++row) EXPECT_EQ(line(plain, row), 255) << row;
    view.setFocusEntry(1);
    const QImage focused = shown();
    EXPECT_EQ(line(focused, 1), 255);
    EXPECT_NEAR(line(focused, 0), (255 + 196) / 2, 2);
    EXPECT_NEAR(line(focused, 2), (255 + 196) / 2, 2);

    view.setFocusEntry(CqvJobMgrGraphicsView::kAllDimmed);
    const QImage dimmed = shown();
    for (int row = 0; row < 3; ++row) EXPECT_NEAR(line(dimmed, row), (255 + 196) / 2, 2) << row;
    QSignalSpy dropped(&view, &CqvJobMgrGraphicsView::signalURLsDropped);
    click(viewport(), rowCentre(0));
    EXPECT_TRUE(view.selectedSourceRows().isEmpty());
    sendMouse(viewport(), QEvent::MouseButtonPress, rowCentre(0));
    sendMouse(viewport(), QEvent::MouseMove, rowCentre(0) + QPoint(40, 0));
    EXPECT_EQ(view.drags, 0);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif"))});
    EXPECT_FALSE(dropAt(viewport(), rowCentre(0), &files, Qt::CopyAction));
    EXPECT_EQ(dropped.count(), 0);
}

TEST_F(CqvJobListViewTest, theDragImageStacksTenRowsFadingOut)
{
    CqvScriptedJobList& view = makeView(12);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 12);
    const QImage image = view.dragImage();
    const int width = viewport()->width();
    EXPECT_EQ(image.width(), width + 89);
    EXPECT_EQ(image.height(), 164);
    // Selected rows fill their background; row 5 alone reaches y 114 to 122 at opacity 0.05,
    // rows 6 to 9 fall below 0 and leave nothing.
    EXPECT_NEAR(qAlpha(image.pixel(250, 118)), 13, 1);
    EXPECT_EQ(qAlpha(image.pixel(width + 80, 150)), 0);
    EXPECT_EQ(qAlpha(image.pixel(150, 130)), 0);
    EXPECT_NEAR(qAlpha(image.pixel(300, 5)), 204, 1);
    view.clearSelection();
    EXPECT_EQ(view.dragImage().height(), 64);
}

TEST_F(CqvJobListViewTest, anInternalDragMovesOntoARowAndNothingBelowTheLast)
{
    CqvScriptedJobList& view = makeView(5, 450);
    QSignalSpy moved(&view, &CqvJobMgrGraphicsView::signalRowsMovedTo);
    QSignalSpy files(&view, &CqvJobMgrGraphicsView::signalURLsDropped);
    QPoint target;
    bool cursorDuringDrag = false;
    QPixmap pixmap;
    view.script = [&](QDrag* drag) {
        cursorDuringDrag = QApplication::overrideCursor() != nullptr;
        pixmap = drag->pixmap();
        EXPECT_TRUE(drag->mimeData()->hasFormat(QStringLiteral("application/x-dnditemdata")));
        return dropAt(viewport(), target, drag->mimeData(), Qt::MoveAction) ? Qt::MoveAction : Qt::IgnoreAction;
    };
    const auto dragRow = [&](int row, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        target = to;
        const QPoint from = rowCentre(row);
        sendMouse(viewport(), QEvent::MouseButtonPress, from, modifiers);
        sendMouse(viewport(), QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 1, 0), modifiers);
        sendMouse(viewport(), QEvent::MouseButtonRelease, to, modifiers);
    };
    dragRow(1, rowCentre(3));
    ASSERT_EQ(view.drags, 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 3);
    EXPECT_TRUE(cursorDuringDrag);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pixmap.height(), 74);

    dragRow(1, QPoint(50, 5 * kRow + 40));
    EXPECT_EQ(view.drags, 2);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(files.count(), 0);

    // No drag with Ctrl held, in copy-paste mode or without drag and drop.
    dragRow(2, rowCentre(0), Qt::ControlModifier);
    view.setCopyPasteMode(true);
    dragRow(2, rowCentre(0));
    view.setCopyPasteMode(false);
    view.disableDragAndDrop();
    dragRow(2, rowCentre(0));
    EXPECT_EQ(view.drags, 2);
    EXPECT_FALSE(view.isDragAndDropAllowed());
    view.setRunning(false);
    EXPECT_FALSE(view.dragEnabled());
}

TEST_F(CqvJobListViewTest, filesDroppedFromOutsideReachTheWindowAnywhere)
{
    CqvScriptedJobList& view = makeView(2);
    QSignalSpy files(&view, &CqvJobMgrGraphicsView::signalURLsDropped);
    QSignalSpy moved(&view, &CqvJobMgrGraphicsView::signalRowsMovedTo);
    QMimeData urls;
    const QList<QUrl> list {QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.tif"))};
    urls.setUrls(list);
    EXPECT_TRUE(dropAt(viewport(), QPoint(50, 250), &urls, Qt::CopyAction | Qt::MoveAction));
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.at(0).at(0).value<QList<QUrl>>(), list);
    EXPECT_TRUE(dropAt(viewport(), rowCentre(0), &urls, Qt::CopyAction));
    EXPECT_EQ(files.count(), 2);
    // Data of another program's row drag is no move of ours; plain text is refused.
    QMimeData foreign;
    foreign.setData(QStringLiteral("application/x-dnditemdata"), QByteArray());
    EXPECT_FALSE(dropAt(viewport(), rowCentre(0), &foreign, Qt::MoveAction));
    QMimeData text;
    text.setText(QStringLiteral("x"));
    EXPECT_FALSE(dropAt(viewport(), rowCentre(0), &text, Qt::CopyAction));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(files.count(), 2);
}

TEST_F(CqvJobListViewTest, aFadeLaysThePictureOfTheOldListOverTheView)
{
    CqvJobMgrGraphicsView hidden;
    hidden.startFading();
    EXPECT_FALSE(hidden.isFading());
    CqvScriptedJobList& view = makeView(2);
    view.startFading();
    EXPECT_TRUE(view.isFading());
    const QList<CqvFadeoutWidget*> overlays = view.findChildren<CqvFadeoutWidget*>();
    ASSERT_EQ(overlays.size(), 1);
    // A second request while one runs makes no second overlay.
    view.startFading();
    EXPECT_EQ(view.findChildren<CqvFadeoutWidget*>().size(), 1);
    EXPECT_TRUE(waitUntil([&] { return !view.isFading(); }));
}

TEST_F(CqvJobListViewTest, theListPaintedForAPerson)
{
    // Queued, processing with its bar, finished, and a cancelled entry, while the jobs run.
    CqvScriptedJobList& view = makeView(4, 5 * kRow);
    QImage thumbnail(70, 47, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < 4; ++row) {
        thumbnail.fill(QColor::fromHsv(row * 70, 120, 200));
        frameList().sourceAt(row)->thumbnails[0] = thumbnail;
    }
    frameList().entryAt(0)->slotState(CqvProcessBase::getTranslatedStatus(10));
    frameList().entryAt(1)->slotState(CqvProcessBase::getTranslatedStatus(8));
    frameList().entryAt(1)->setProgress(70);
    frameList().entryAt(2)->slotState(CqvProcessBase::getTranslatedStatus(0));
    frameList().entryAt(3)->slotState(CqvProcessBase::getTranslatedStatus(11));
    view.selectEntry(1);
    view.setRunning(true);
    EXPECT_TRUE(mView->grab().save(screenPath(QStringLiteral("JobMgrGraphicsView.png"))));
    // The view's own grey below the rows; the selected row's light grey.
    const QImage image = shown();
    EXPECT_EQ(image.pixelColor(viewport()->width() - 20, 4 * kRow + 30), QColor(196, 197, 197));
    EXPECT_EQ(image.pixelColor(viewport()->width() - 20, kRow + 30), QColor(238, 238, 238));
}
