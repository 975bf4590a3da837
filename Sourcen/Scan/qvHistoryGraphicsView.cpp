/*
 * Shows the undo history as a line of fixed-width cells, split into pages, and moves the frame's
 * undo stack to the chosen cell. Clicks, keys and selections made by the program meet in
 * applyCurrentRow, which for a user's choice walks the stack through the commands of the entries
 * in between. Switching an entry off keeps its commands on the stack: the walk goes back to it,
 * marks them suppressed and redoes them without effect. mCurrentRow and mCurrentEntry must name
 * the same entry, and an offset tells how far the stack stands behind that row.
 */
#include "Scan/qvHistoryGraphicsView.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Filters/qvFilterInterfaceQLR.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvUndoCommand_OpenDockWidget.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <set>

namespace {
constexpr int kCell = CqvHistoryItem::kCellWidth;

// The dust-and-scratch panel's marker mask is the preview's mask tool again once one of its
// entries is chosen: the walk may have gone through another panel's tool.
void registerDustMaskAgain(CqvScanFrame& frame)
{
    const QString controlId = NqvControlId::makeControlId(NqvControlId::qvQLR_, 1);
    if (!frame.getDockWidget(NqvControlId::getDialogName(controlId, 0))) return;
    CqvFilterBase* filter = frame.getFilter(controlId);
    // A missing filter or an interface of another class gives a null panel and so an empty mask
    // ID, and nothing is registered.
    const auto* panel = filter ? qobject_cast<CqvFilterInterfaceQLR*>(filter->getInterface()) : nullptr;
    const QString maskId = panel ? panel->getPanelParameters().maskId.toQString() : QString();
    if (!maskId.isEmpty()) frame.previewArea().registerFilterActionInPreviewArea(maskId, CqvFilterInterfaceDefect::actionSelectMask);
}
constexpr int kHeight = CqvHistoryItem::kCellHeight;
const QSize kButtonIcon(31, 118);
const QSize kButtonIconDisabled(15, 59);

bool isOpenDock(const CqvUndoCommand_Base* command, int filterName)
{
    // A null command gives false, as the cast of a null pointer is null. The walks need this test
    // because opening a panel is a command on the stack too, but is suppressed and released at
    // other moments than the filter's own changes.
    return dynamic_cast<const CqvUndoCommand_OpenDockWidget*>(command) && command->getFilterName() == filterName;
}
} // namespace

CqvHistoryGraphicsView::CqvHistoryGraphicsView(QWidget* parent) : QAbstractItemView(parent), mPageTimeLine(700, this)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("background-color: transparent"));
    // Without tracking, move events would come only while a button is held, and the hover mark
    // would not follow the mouse.
    setMouseTracking(true);
    mPageTimeLine.setEasingCurve(QEasingCurve::InOutQuart);
    connect(&mPageTimeLine, &QTimeLine::frameChanged, this, &CqvHistoryGraphicsView::slotAnimationTimeLineChanged);
    connect(&mPageTimeLine, &QTimeLine::finished, this, &CqvHistoryGraphicsView::slotAnimationTimeLineFinished);
    // Queued: a reached entry is switched on once the undo or redo that reached it has ended.
    connect(this, &CqvHistoryGraphicsView::signalHistorySelectionUpdateTriggered, this,
        &CqvHistoryGraphicsView::slotHistorySelectionUpdateTriggered, Qt::QueuedConnection);
}

CqvHistoryGraphicsView::~CqvHistoryGraphicsView()
{
    // The link is cut only if it still leads here, as another view may have taken over the model.
    if (mModel && mModel->view() == this) mModel->setView(nullptr);
}

void CqvHistoryGraphicsView::forgetModel()
{
    // The model is not called here. The entry pointer was obtained from the model, so it is
    // dropped together with it.
    mModel = nullptr;
    mCurrentEntry = nullptr;
}

void CqvHistoryGraphicsView::setModel(QAbstractItemModel* model)
{
    if (mModel && mModel->view() == this) mModel->setView(nullptr);
    // A model of another class becomes null, and the view is then left without a model.
    mModel = dynamic_cast<CqvHistoryModel*>(model);
    if (mModel) mModel->setView(this);
    QAbstractItemView::setModel(mModel);
    if (!mModel) return;
    connect(mModel, &QAbstractItemModel::rowsInserted, viewport(), qOverload<>(&QWidget::update));
    mCurrentRow = mHoverRow = 0;
    mCurrentEntry = nullptr;
    // With an empty model mCurrentEntry stays null, and applyCurrentRow does nothing until
    // attachStartEntry has been called.
    if (CqvHistoryItem* first = entry(0)) attachStartEntry(first);
}

void CqvHistoryGraphicsView::detachCurrentEntry()
{
    // With the pointer null, a selection change does not start a walk, since applyCurrentRow
    // returns early; mCurrentRow keeps its value.
    mCurrentEntry = nullptr;
    if (selectionModel()) selectionModel()->clear();
}

void CqvHistoryGraphicsView::attachStartEntry(CqvHistoryItem* first)
{
    // Row 0 stands for the state before the walks' first step: they begin at row 1, so it is
    // marked applied and switched on from the start.
    mCurrentEntry = first;
    mCurrentRow = mHoverRow = 0;
    first->setCurrent(true);
    first->setApplied(true);
    first->setSwitchedOff(false);
    first->setHover(false);
}

void CqvHistoryGraphicsView::setPageButtons(QAbstractButton* forward, QAbstractButton* backward)
{
    mForwardButton = forward;
    mBackwardButton = backward;
    for (QAbstractButton* button : {forward, backward}) {
        if (!button) continue;
        button->setIconSize(kButtonIcon);
    }
    if (forward) {
        forward->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/historyForward.svg")));
        connect(forward, &QAbstractButton::clicked, this, &CqvHistoryGraphicsView::slotOnePageForward);
    }
    if (backward) {
        backward->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/historyBackward.svg")));
        connect(backward, &QAbstractButton::clicked, this, &CqvHistoryGraphicsView::slotOnePageBackward);
    }
    updatePageButtons();
}

CqvScanFrame* CqvHistoryGraphicsView::frame() const
{
    return mModel ? mModel->frame() : nullptr;
}

QUndoStack* CqvHistoryGraphicsView::stack() const
{
    CqvScanFrame* f = frame();
    return f ? f->getUndoStack() : nullptr;
}

int CqvHistoryGraphicsView::rows() const
{
    return mModel ? mModel->rowCount() : 0;
}

CqvHistoryItem* CqvHistoryGraphicsView::entry(int row) const
{
    return mModel ? mModel->item(row) : nullptr;
}

// ---- geometry and paging ----

int CqvHistoryGraphicsView::scrollOffset() const
{
    // A hidden view counts as unscrolled. During an animation the offset follows the timeline;
    // otherwise it is a whole number of pages: with 8 cells a page, page 2 starts 16 cells in.
    if (!isVisible()) return 0;
    if (mAnimating) return mAnimatedOffset;
    return mItemsPerPage * mPageIndex * kCell;
}

QModelIndex CqvHistoryGraphicsView::indexAt(const QPoint& point) const
{
    // Turns the position in the viewport into one along the whole line: scrolled by 3 cells, a
    // point in the second visible cell lies in row 4. The height is not looked at.
    const int x = point.x() + scrollOffset();
    if (!mModel || x < 0 || rows() * kCell < x) return QModelIndex();
    return mModel->index(x / kCell, 0);
}

QRect CqvHistoryGraphicsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid()) return QRect();
    return QRect(index.row() * kCell - scrollOffset(), 0, kCell, kHeight);
}

QRegion CqvHistoryGraphicsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QModelIndex& index : selection.indexes()) region += visualRect(index);
    return region;
}

void CqvHistoryGraphicsView::updateGeometries()
{
    QAbstractItemView::updateGeometries();
    // While frozen or hidden, the page size and page index keep their last values.
    if (mGeometryFrozen || !isVisible()) return;
    // Counts whole cells. A viewport narrower than one cell gives 0, which is why the division
    // below is guarded.
    mItemsPerPage = viewport()->width() / kCell;
    if (mItemsPerPage > 0) {
        // Rounds up: 17 rows at 8 a page make 3 pages, so the highest page index is 2. When rows
        // go away or the view gets wider, the index steps back until its page exists, at the
        // lowest to 0.
        const auto pages = [this] { return rows() / mItemsPerPage + (rows() % mItemsPerPage ? 1 : 0); };
        while (mPageIndex > 0 && pages() < mPageIndex + 1) --mPageIndex;
    }
    updatePageButtons();
}

void CqvHistoryGraphicsView::updatePageButtons()
{
    const auto set = [](QAbstractButton* button, bool enabled) {
        // A button may not have been set yet, or may have been passed as null.
        if (!button) return;
        button->setEnabled(enabled);
        button->setIconSize(enabled ? kButtonIcon : kButtonIconDisabled);
    };
    set(mForwardButton, !mAnimating && (mPageIndex + 1) * mItemsPerPage < rows());
    set(mBackwardButton, !mAnimating && mPageIndex >= 1);
}

void CqvHistoryGraphicsView::pageForward(int pages)
{
    // A count of 0 is normal: the wheel passes it on the last page. The target is not limited
    // here, so the caller has to name a page that exists.
    if (pages > 0) startPageAnimation(mPageIndex + pages, true);
}

void CqvHistoryGraphicsView::pageBackward(int pages)
{
    if (pages > 0) startPageAnimation(std::max(0, mPageIndex - pages), false);
}

void CqvHistoryGraphicsView::startPageAnimation(int newPageIndex, bool forward)
{
    const bool wasAnimating = mAnimating;
    mPageTimeLine.stop();
    // Must be read before mPageIndex changes, because a view at rest derives its offset from it.
    // If an animation was stopped just now, this is the position it had reached.
    const int start = scrollOffset();
    mPageIndex = newPageIndex;
    // A click during an animation lands on its page when that animation has ended.
    const int end = !isVisible() ? 0 : (wasAnimating ? start : mItemsPerPage * mPageIndex * kCell);
    mAnimatedOffset = start;
    if (forward) {
        mPageTimeLine.setFrameRange(start, end);
        mPageTimeLine.setDirection(QTimeLine::Forward);
    } else {
        // The timeline wants the smaller value first, so going back is the same range played in
        // reverse: from page 2 to page 1 at 8 cells a page, it covers 8 to 16 cells and runs from
        // 16 down to 8.
        mPageTimeLine.setFrameRange(end, start);
        mPageTimeLine.setDirection(QTimeLine::Backward);
    }
    mAnimating = true;
    updatePageButtons();
    mPageTimeLine.start();
}

void CqvHistoryGraphicsView::slotAnimationTimeLineChanged(int value)
{
    mAnimatedOffset = value;
    viewport()->update();
}

void CqvHistoryGraphicsView::slotAnimationTimeLineFinished()
{
    mPageTimeLine.stop();
    // From here on scrollOffset answers from mPageIndex again, which is what makes the view land
    // on the page of a click made during the animation.
    mAnimating = false;
    updatePageButtons();
    viewport()->update();
}

void CqvHistoryGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (mItemsPerPage < 1 || !index.isValid()) return;
    const QRect cell = visualRect(index);
    // Row 19 at 8 cells a page lies on page 2, so from page 0 the view goes two pages forward. A
    // cell that is fully visible causes no paging.
    const int page = index.row() / mItemsPerPage;
    if (cell.left() < 0)
        pageBackward(mPageIndex - page);
    else if (cell.right() > viewport()->width())
        pageForward(page - mPageIndex);
}

void CqvHistoryGraphicsView::wheelEvent(QWheelEvent* event)
{
    // One page per notch; up or left goes back.
    const QPoint delta = event->angleDelta();
    // The vertical part wins when the wheel reports both directions.
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    if (d == 0 || mItemsPerPage < 1) return;
    // A notch counts 120, so -360 means three pages forward; smaller steps of fine wheels still
    // move one page.
    const int notches = std::max(1, std::abs(d) / 120);
    if (d > 0) {
        pageBackward(std::min(notches, mPageIndex));
    } else {
        // 17 rows at 8 a page give 16 / 8 = 2 as the last page; an empty history gives 0.
        const int lastPage = std::max(0, (rows() - 1) / mItemsPerPage);
        pageForward(std::min(notches, lastPage - mPageIndex));
    }
    event->accept();
}

QModelIndex CqvHistoryGraphicsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !mModel) return QModelIndex();
    // Marks the coming change as chosen in the history. applyCurrentRow reads the mark to decide
    // whether to show the entry's panel, and then clears it.
    if (CqvScanFrame* f = frame()) f->undo().setHistorySelection(true);
    const int last = rows() - 1;
    const int pageStep = horizontalScrollBar()->pageStep();
    // Rounds up, so that a page key moves by at least one cell whenever the page step is above 0.
    const int step = pageStep / kCell + (pageStep % kCell ? 1 : 0);
    int row = current.row();
    switch (cursorAction) {
    case MoveLeft: row = std::max(0, row - 1); break;
    case MoveRight: row = std::min(last, row + 1); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = last; break;
    case MovePageUp: row = std::max(0, row - step); break;
    case MovePageDown: row = std::min(last, row + step); break;
    default: break;
    }
    return mModel->index(row, 0);
}

void CqvHistoryGraphicsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    // The top-left corner alone decides, as one cell is selected at a time.
    const QModelIndex index = indexAt(rect.topLeft());
    if (index.isValid()) {
        selectionModel()->select(index, flags);
        // On a mouse press the base class has already moved the current index before it calls
        // this, so the clicked row is the one applied.
        applyCurrentRow(true);
    } else if (flags & QItemSelectionModel::Clear) {
        selectionModel()->clear();
    }
}

void CqvHistoryGraphicsView::selectIndex(const QModelIndex& index, bool fromUser)
{
    if (!selectionModel()) return;
    // The index has to be set first, because applyCurrentRow takes its row from it.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    applyCurrentRow(fromUser);
}

void CqvHistoryGraphicsView::selectLast()
{
    if (!mModel) return;
    const QModelIndex last = mModel->index(rows() - 1, 0);
    // Passing false moves the marks without walking the stack.
    if (last.isValid()) selectIndex(last, false);
}

// ---- painting ----

void CqvHistoryGraphicsView::paintEvent(QPaintEvent* event)
{
    if (!mModel) return;
    CqvHistoryItem::ensureLabelFont(font());
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int offset = scrollOffset();
    // The rectangles of a region can touch the same cell. Each cell is painted once, since with an
    // opacity below 1 a second pass would look denser.
    std::set<int> painted;
    for (const QRect& rect : event->region()) {
        const int x = rect.x() + offset;
        const int first = std::max(x / kCell, 0);
        // An empty history gives -1 here, and the loop does not run.
        const int last = std::min(std::max((x + rect.width()) / kCell, 0), rows() - 1);
        for (int row = first; row <= last; ++row) {
            if (!painted.insert(row).second) continue;
            CqvHistoryItem* item = entry(row);
            if (!item) continue;
            painter.save();
            // The item paints from its own origin; saving and restoring keep this shift and the
            // opacity from reaching the next cell.
            painter.translate(row * kCell - offset, 0);
            painter.setOpacity(mItemOpacity);
            item->paint(&painter, kCell, kHeight, row);
            painter.restore();
        }
    }
}

// ---- mouse and keys ----

void CqvHistoryGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->pos().y() > kHeight) return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) return;
    // The old mark goes before the new one is set, so moving within one cell leaves it marked.
    if (CqvHistoryItem* old = entry(mHoverRow)) old->setHover(false);
    if (CqvHistoryItem* hit = entry(index.row())) hit->setHover(true);
    mHoverRow = index.row();
    viewport()->update();
}

void CqvHistoryGraphicsView::leaveEvent(QEvent* event)
{
    QAbstractItemView::leaveEvent(event);
    if (CqvHistoryItem* old = entry(mHoverRow)) old->setHover(false);
    viewport()->update();
}

void CqvHistoryGraphicsView::mouseReleaseEvent(QMouseEvent*)
{
    // redoRows reads this flag when it works out a partly undone row, so it must not stay set
    // after the click.
    mCheckboxPress = false;
}

void CqvHistoryGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // A cursor key moves the current index without a selection rectangle; the frame follows.
    const QModelIndex before = currentIndex();
    QAbstractItemView::keyPressEvent(event);
    // A key that leaves the index where it was starts no further walk.
    if (currentIndex() != before && currentIndex().isValid()) applyCurrentRow(true);
}

void CqvHistoryGraphicsView::releasePanel(int filterName) const
{
    CqvScanFrame* f = frame();
    if (!f) return;
    // Lifts the suppression that switchLinkedFilterNames puts on a panel.
    if (CqvDockWidget* panel = f->undo().getDockWidgetFromFilterName(filterName))
        framePreviewLink().setAutoActivateSuppressed(panel, false);
}

void CqvHistoryGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) return;
    const int row = index.row();
    CqvHistoryItem* item = entry(row);
    CqvScanFrame* f = frame();
    if (!item || !f) return;
    mCheckboxPress = false;
    // Positive when commands of the current row were undone through the stack itself: with 7
    // commands up to that row and an undo index of 5, it is 2. It has to be measured before a walk
    // moves the stack.
    const int offset = mModel->commandsUpTo(mCurrentRow) - f->undo().getUndoIndex();
    f->undo().setHistorySelection(true);
    releasePanel(item->filterName());
    // The remainder gives the position inside the cell, whichever page is shown.
    const QPoint inCell((scrollOffset() + event->pos().x()) % kCell, event->pos().y());
    // Row 0 has no switch, so there is always an entry that selectNearestOnLeftOf can fall back
    // to.
    if (row > 0 && item->hitsCheckbox(inCell)) {
        mCheckboxPress = true;
        if (item->isApplied()) {
            if (item->isSwitchedOff()) {
                item->setSwitchedOff(false);
                // The entry is undone while still suppressed, the state it was last redone in;
                // redoRows releases its commands just before redoing them.
                undoRows(row, mCurrentRow, offset, false, 0);
                redoRows(row, mCurrentRow, offset, true, row, true);
                f->undo().increaseHistoryCommandCount(item->filterName());
                mToggled = false;
            } else {
                item->setSwitchedOff(true);
                // The rows to the right are undone and redone too, because the stack can reach the
                // clicked entry only through them.
                undoRows(row, mCurrentRow, offset, true, row);
                redoRows(row, mCurrentRow, offset, false, 0, true);
                f->undo().decreaseHistoryCommandCount(item->filterName());
                // The count has been lowered here, so if the current entry moves left next,
                // applyCurrentRow must leave the counts alone.
                mToggled = true;
            }
            // The current entry switched off: the nearest switched-on entry to its left becomes
            // current (row 0 always is one).
            if (item == mCurrentEntry) selectNearestOnLeftOf(row);
            viewport()->update();
            // The base class doesn't see this press, so switching an applied entry does not select
            // it.
            return;
        }
        // An entry that isn't applied yet is reached by selecting it; the flag has its commands
        // released on the way.
        mSwitchOnTarget = true;
    } else if (item->isSwitchedOff()) {
        mSwitchOnTarget = true;
    }
    mToggled = false;
    // Leads through setSelection to applyCurrentRow, which uses the flags set above.
    QAbstractItemView::mousePressEvent(event);
}

// ---- applying a row ----

void CqvHistoryGraphicsView::countDown(int row)
{
    CqvHistoryItem* item = entry(row);
    if (!item) {
        qvDebug("CqvScanFrame::decreaseHistoryCommandCount(): decrease History command was not possible.");
        return;
    }
    // A switched-off entry was already taken out of the count when it was switched off.
    if (!item->isSwitchedOff()) frame()->undo().decreaseHistoryCommandCount(item->filterName());
}

void CqvHistoryGraphicsView::countUp(int row)
{
    CqvHistoryItem* item = entry(row);
    if (!item) {
        qvDebug("CqvScanFrame::increaseHistoryCommandCount(): increase History command was not possible.");
        return;
    }
    frame()->undo().increaseHistoryCommandCount(item->filterName());
}

// Moves the marks to the current index and, for a user's choice, takes the stack along. When the
// program calls it, the stack is left where it is, and a switched-off entry reached that way is
// dealt with by the queued slot. The old row and the off state are read before the marks change,
// because the walk and the counting need both.
void CqvHistoryGraphicsView::applyCurrentRow(bool fromUser)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !mCurrentEntry) return;
    const int newRow = current.row();
    const int oldRow = mCurrentRow;
    CqvHistoryItem* newEntry = entry(newRow);
    if (!newEntry) return;
    mCurrentEntry->setCurrent(false);
    mCurrentEntry = newEntry;
    mCurrentRow = newRow;
    newEntry->setCurrent(true);
    // Must come before the entry is marked as switched on below, since the condition would then be
    // false.
    if (!fromUser && newEntry->isSwitchedOff()) emit signalHistorySelectionUpdateTriggered(newRow, oldRow < newRow);
    const bool wasOff = newEntry->isSwitchedOff();
    newEntry->setSwitchedOff(false);
    newEntry->setHover(false);
    CqvScanFrame* f = frame();
    if (f && newEntry->filterName() == kHistoryQLRx && f->getPreviewArea()) registerDustMaskAgain(*f);
    // With row 3 chosen out of 6 rows, rows 1 to 3 become applied and rows 4 and 5 do not.
    for (int row = 1; row < rows(); ++row) entry(row)->setApplied(row <= newRow);
    const int sum = mModel->commandsUpTo(oldRow);
    viewport()->update();
    if (!f) return;
    // The sum belongs to the row being left, as the stack has not moved yet.
    const int offset = sum - f->undo().getUndoIndex();
    const int name = newEntry->filterName();
    // Neither name has a panel of its own in the table; the panels to release are the histogram
    // and gradation ones.
    if (name == kHistoryAutomatic || name == kHistoryPipette) {
        releasePanel(kHistoryHistogram);
        releasePanel(kHistoryGradation);
    } else {
        releasePanel(name);
    }
    if (fromUser) {
        if (newRow < oldRow) {
            // The target's commands stand on the stack suppressed. Going from row 5 to such a row
            // 3 undoes rows 5, 4 and 3 and then redoes row 3 released; for a target that was on,
            // undoing rows 5 and 4 is enough.
            if (mSwitchOnTarget) {
                undoRows(newRow, oldRow, offset, false, 0);
                redoRows(newRow, newRow, 0, true, newRow, false);
            } else {
                undoRows(newRow + 1, oldRow, offset, false, 0);
            }
            if (!mToggled) {
                // Each entry left behind lowers its filter's count, and a target that had been off
                // raises its own again.
                for (int row = oldRow; row > newRow; --row) countDown(row);
                if (wasOff) countUp(newRow);
            }
            mToggled = false;
        } else {
            // With a positive offset the old row is itself incomplete, so the walk starts there:
            // of 4 commands with an offset of 1, just the last is redone before the next rows
            // follow. Otherwise the walk starts one row further on.
            redoRows(offset <= 0 ? oldRow + 1 : oldRow, newRow, offset, mSwitchOnTarget, newRow, offset <= 0);
            for (int row = oldRow + 1; row <= newRow; ++row) {
                CqvHistoryItem* item = entry(row);
                // switchOnFilterName set this mark on entries that are not to be counted here; it
                // is used up by this pass.
                if (item && item->isCountPending())
                    item->setCountPending(false);
                else if (!item || !item->isSwitchedOff())
                    countUp(row);
            }
        }
        mSwitchOnTarget = false;
    }
    // The panel is shown for a choice made in the history, which the flag tells; so the flag is
    // cleared last.
    if (mCurrentRow > 0 && f->undo().isHistorySelection()) f->undo().showPanelOfFilterName(mCurrentEntry->filterName());
    f->undo().setHistorySelection(false);
}

void CqvHistoryGraphicsView::selectNearestOnLeftOf(int row)
{
    // Stops at row 0 at the latest, and passes over neighbouring entries that are off as well.
    int left = std::max(row - 1, 0);
    while (left > 0 && entry(left) && entry(left)->isSwitchedOff()) --left;
    selectIndex(mModel->index(left, 0), true);
}

// ---- walks ----

void CqvHistoryGraphicsView::undoOne(QUndoStack* undoStack, CqvUndoCommand_Base* command)
{
    // The stack moves by one step whatever command is passed, so the caller must pass the one
    // whose turn it is. The flag is cleared before the step so that it already holds while the
    // command runs.
    command->setNotifyHistory(false);
    undoStack->undo();
}

void CqvHistoryGraphicsView::redoOne(QUndoStack* undoStack, CqvUndoCommand_Base* command)
{
    command->setNotifyHistory(false);
    undoStack->redo();
}

void CqvHistoryGraphicsView::refresh()
{
    CqvScanFrame* f = frame();
    // The walks keep the frame's bitmaps while they run; after a redo walk the scan bitmaps are
    // dropped here, unless the 100 % bitmap is at scaled resolution.
    if (f && !f->isBitmap100AtScaledResolution()) f->bitmaps().dropScanBitmaps();
}

// Goes from the last row to the first and through each row's commands backwards, which is the
// order the stack undoes them in. The row range has to end at the stack's present position, or
// flags would be set on other commands than those undone.
void CqvHistoryGraphicsView::undoRows(int from, int to, int offset, bool suppress, int suppressRow)
{
    CqvScanFrame* f = frame();
    QUndoStack* s = stack();
    if (!f || !s) return;
    f->slotHistThumbNotNeededAnymore();
    f->setKeepBitmaps(true);
    for (int row = to; row >= from; --row) {
        CqvHistoryItem* item = entry(row);
        if (!item) continue;
        const QList<CqvUndoCommand_Base*> commands = item->commands();
        int start = commands.size() - 1;
        // The offset concerns the last row alone, whose newest commands are undone already: with 4
        // commands and an offset of 1 the walk starts at index 2.
        if (row == to && offset > 0) start = commands.size() - offset - 1;
        for (int i = start; i >= 0; --i) {
            undoOne(s, commands[i]);
            // Set after the undo, so that the command is still undone with effect and is passed
            // over from its next redo on.
            if (suppress && row == suppressRow) commands[i]->setSuppress(true);
        }
    }
    f->setKeepBitmaps(false);
}

// The counterpart of undoRows, in stack order. The offset is read in two ways: with partialLast it
// shortens the last row, so that what was undone through the stack stays undone; without it, it
// skips the part of the first row that is still applied.
void CqvHistoryGraphicsView::redoRows(int from, int to, int offset, bool unsuppress, int unsuppressRow, bool partialLast)
{
    CqvScanFrame* f = frame();
    QUndoStack* s = stack();
    if (!f || !s) return;
    f->setKeepBitmaps(true);
    for (int row = from; row <= to; ++row) {
        CqvHistoryItem* item = entry(row);
        if (!item) continue;
        const QList<CqvUndoCommand_Base*> commands = item->commands();
        const int count = commands.size();
        int first = 0, last = count - 1;
        if (partialLast) {
            // The commands of the last row that were undone through the stack stay undone.
            const int partial = count - offset - 1;
            // With 4 commands and an offset of 1, partial is 2: indexes 0 to 2 are redone and 3
            // stays undone. A partial of 0, meaning the first command alone, counts during a
            // checkbox press; otherwise the whole row is redone.
            if (row == to && offset > 0 && (partial > 0 || (partial >= 0 && mCheckboxPress))) last = partial;
        } else if (row == from && offset > 0 && count - offset >= 0) {
            // The first row's commands still applied are not redone again.
            first = count - offset;
        }
        for (int i = first; i <= last; ++i) {
            // Released before the redo, or the command would be passed over once more.
            if (unsuppress && row == unsuppressRow) commands[i]->setSuppress(false);
            redoOne(s, commands[i]);
        }
    }
    f->setKeepBitmaps(false);
    refresh();
}

void CqvHistoryGraphicsView::undoRowsOfFilterName(int from, int to, int filterName)
{
    CqvScanFrame* f = frame();
    QUndoStack* s = stack();
    if (!f || !s) return;
    f->slotHistThumbNotNeededAnymore();
    f->setKeepBitmaps(true);
    // Runs over the rows it is given, those right of the current one included, so that a later
    // redo of them finds the filter switched off.
    for (int row = to; row >= from; --row) {
        CqvHistoryItem* item = entry(row);
        if (!item) continue;
        const QList<CqvUndoCommand_Base*> commands = item->commands();
        for (int i = commands.size() - 1; i >= 0; --i) {
            CqvUndoCommand_Base* command = commands[i];
            // The frame's dimensions do not change when a filter is switched.
            if (isOpenDock(command, filterName) || NqvHistoryFilterNames::isDimensions(command->getFilterName()))
                command->setSuppress(true);
            // Rows right of the current one are not on the applied side of the stack; their flags
            // change, but the stack must not move for them.
            if (row <= mCurrentRow) undoOne(s, command);
            // The filter's own changes are suppressed after their undo, which therefore still
            // takes effect, unlike that of the dimension and open-panel commands above.
            if (command->getFilterName() == filterName) command->setSuppress(true);
        }
        if (item->filterName() == filterName) item->setSwitchedOff(true);
    }
    f->setKeepBitmaps(false);
    // Set to 0 at once instead of counted down, as the walk has switched off the filter's entries.
    f->undo().setHistoryCommandCount(filterName, 0);
}

// Expects the stack to have been undone to the start. Returns the last row beyond the current one
// that holds a command of the filter, or 0, so that the caller can extend the walk to it.
int CqvHistoryGraphicsView::redoRowsOfFilterName(int from, int to, int filterName)
{
    CqvScanFrame* f = frame();
    QUndoStack* s = stack();
    if (!f || !s) return 0;
    int last = 0;
    f->setKeepBitmaps(true);
    for (int row = from; row <= to; ++row) {
        CqvHistoryItem* item = entry(row);
        if (!item) continue;
        // An entry of the filter itself counts as on even while still marked off, because this
        // walk switches it on.
        const bool entryOn = item->filterName() == filterName || !item->isSwitchedOff();
        for (CqvUndoCommand_Base* command : item->commands()) {
            const bool ofName = command->getFilterName() == filterName;
            // The filter's changes are released before the redo so that they take effect;
            // dimension and open-panel commands are released after it, so that the walk passes
            // them without effect.
            if (ofName && !isOpenDock(command, filterName)) command->setSuppress(false);
            if (row <= mCurrentRow)
                redoOne(s, command);
            else if (ofName)
                last = row;
            // An entry the user switched off keeps its commands suppressed.
            if (entryOn && (isOpenDock(command, filterName) || NqvHistoryFilterNames::isDimensions(command->getFilterName())))
                command->setSuppress(false);
        }
        // Entries right of the current row are switched on and counted here too, before they are
        // applied.
        if (item->filterName() == filterName) {
            item->setSwitchedOff(false);
            f->undo().increaseHistoryCommandCount(filterName);
        }
    }
    f->setKeepBitmaps(false);
    refresh();
    return last;
}

void CqvHistoryGraphicsView::switchOffFilterName(int filterName)
{
    if (!frame() || !mModel) return;
    // Undoes back to the start and then redoes up to the current row with the filter's commands
    // suppressed. An offset of 0 is passed because the undo has covered whole rows.
    undoRowsOfFilterName(1, rows() - 1, filterName);
    if (mCurrentRow > 0) redoRows(1, mCurrentRow, 0, false, 0, false);
    // The walk passed the dimension and open-panel commands suppressed; they are released
    // again, or a later undo of a dimension change through the stack would do nothing.
    for (int row = 1; row < rows(); ++row) {
        CqvHistoryItem* item = entry(row);
        // Entries of other filters that the user switched off must keep their commands suppressed.
        if (item->isSwitchedOff() && item->filterName() != filterName) continue;
        for (CqvUndoCommand_Base* command : item->commands())
            if (isOpenDock(command, filterName) || NqvHistoryFilterNames::isDimensions(command->getFilterName()))
                command->setSuppress(false);
    }
    // The current entry may belong to the filter just switched off; the current mark has to stand
    // on an entry that is on.
    if (mCurrentEntry && mCurrentEntry->isSwitchedOff()) selectNearestOnLeftOf(mCurrentRow);
    viewport()->update();
}

void CqvHistoryGraphicsView::switchOnFilterName(int filterName)
{
    if (!frame() || !mModel) return;
    // The rows up to the current one are undone first, so that the redo walk below can start at
    // row 1.
    if (mCurrentRow > 0) undoRows(1, mCurrentRow, 0, false, 0);
    const int last = redoRowsOfFilterName(1, rows() - 1, filterName);
    // The filter has entries further right. With row 2 current and such an entry in row 5, the
    // selection moves to row 5 and rows 3 to 5 are redone on the way.
    if (mCurrentRow < last) {
        for (int row = mCurrentRow; row <= last; ++row) {
            CqvHistoryItem* item = entry(row);
            if (item && !item->isApplied() && !item->isSwitchedOff()) item->setCountPending(true);
        }
        // Passed as a user's choice, since otherwise the marks would move without the stack.
        selectIndex(mModel->index(last, 0), true);
    }
    viewport()->update();
}

void CqvHistoryGraphicsView::switchOffLinkedFilterNames(int panelName)
{
    switchLinkedFilterNames(panelName, false);
}

void CqvHistoryGraphicsView::switchOnLinkedFilterNames(int panelName)
{
    switchLinkedFilterNames(panelName, true);
}

void CqvHistoryGraphicsView::switchLinkedFilterNames(int panelName, bool on)
{
    CqvScanFrame* f = frame();
    if (!f || !mModel) return;
    const auto switchName = [this, on](int filterName) {
        if (on)
            switchOnFilterName(filterName);
        else
            switchOffFilterName(filterName);
    };
    CqvDockWidget* panel = nullptr;
    CqvDockWidget* other = nullptr;
    if (panelName == kHistoryHistogram) {
        panel = f->undo().getDockWidgetFromFilterName(kHistoryHistogram);
        // Without the panel nothing is switched, even if the history holds linked entries.
        if (!panel) return;
        // The pipette's entries belong to the histogram panel alone.
        if (mModel->containsFilterName(kHistoryPipette)) {
            // Set before the switch, because the walk redoes commands of this panel and would
            // otherwise run without the suppression; releasePanel lifts it later.
            framePreviewLink().setAutoActivateSuppressed(panel, true);
            switchName(kHistoryPipette);
        }
        other = f->undo().getDockWidgetFromFilterName(kHistoryGradation);
    } else if (panelName == kHistoryGradation) {
        panel = f->undo().getDockWidgetFromFilterName(kHistoryGradation);
        if (!panel) return;
        other = f->undo().getDockWidgetFromFilterName(kHistoryHistogram);
    } else {
        return;
    }
    // The automatic's entries belong to both panels.
    if (!mModel->containsFilterName(kHistoryAutomatic)) return;
    framePreviewLink().setAutoActivateSuppressed(panel, true);
    if (other) framePreviewLink().setAutoActivateSuppressed(other, true);
    switchName(kHistoryAutomatic);
}

void CqvHistoryGraphicsView::slotHistorySelectionUpdateTriggered(int row, bool redo)
{
    CqvScanFrame* f = frame();
    QUndoStack* s = stack();
    CqvHistoryItem* item = entry(row);
    // The call is queued, so the model, the frame or the row may have gone since the signal was
    // sent.
    if (!f || !s || !item) return;
    const QList<CqvUndoCommand_Base*> commands = item->commands();
    if (redo) {
        // Reached going forward: only the first command has been redone (suppressed).
        f->setKeepBitmaps(true);
        for (int i = commands.size() - 1; i >= 0; --i) {
            commands[i]->setNotifyHistory(false);
            // The stack moves for the first command alone: it is undone while still suppressed,
            // released and redone with effect. The later ones have not been redone, so releasing
            // them is enough.
            if (i == 0) {
                s->undo();
                commands[i]->setSuppress(false);
                mModelDriven = true;
                s->redo();
            } else {
                commands[i]->setSuppress(false);
            }
        }
    } else {
        // Reached going back: all of the entry's commands stand, suppressed.
        f->slotHistThumbNotNeededAnymore();
        f->setKeepBitmaps(true);
        for (int i = commands.size() - 1; i >= 0; --i) undoOne(s, commands[i]);
        for (CqvUndoCommand_Base* command : commands) {
            // Each command is released just before its redo, after the whole entry has been undone
            // in its suppressed state.
            command->setSuppress(false);
            redoOne(s, command);
        }
    }
    f->setKeepBitmaps(false);
    refresh();
}
