/*
 * Shows the proxy's rows as strips of fixed height and lets each entry paint itself. Mouse points
 * are folded into proxy rows, and rows that leave by signal are mapped to source rows first. The
 * selection model decides what is selected; syncSelectedEntries copies that into flags on the
 * entries, so code that selects without going through setSelection has to sync as well. The
 * vertical scroll bar counts pixels, and its value links list coordinates to viewport coordinates.
 * The running, locked, copy-paste and focus states gate the input handlers and change the
 * painting.
 */
#include "Jobs/qvJobMgrGraphicsView.h"

#include "Base/qvLogFile.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrModel.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Widgets/qvRowDrag.h"

#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtCore/QTimeLine>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {
constexpr int kRow = CqvJobMgrGraphicsView::kRowHeight;
// The program's named cursor of a running row drag.
constexpr int kDragCursorKind = 5;
// A drag image stacks at most this many rows, each this many pixels below and right of the last.
constexpr int kDragImageRows = 10;
constexpr int kDragImageStep = 10;

static_assert(CqvJobMgrGraphicsView::kRowHeight == CqvGlobalFrameListEntry::kRowHeight,
    "the view folds points into rows of the height the entries paint");
} // namespace

CqvJobMgrGraphicsView::CqvJobMgrGraphicsView(QWidget* parent) : QAbstractItemView(parent)
{
    setMinimumHeight(75);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QAbstractItemView::doubleClicked, this, &CqvJobMgrGraphicsView::slotDoubleClicked);
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical:enabled {min-height: 20px;}"));
    setStyleSheet(QStringLiteral("CqvJobMgrGraphicsView {background-color:rgb(196,197,197);}"));

    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    connect(&options, &CqvFilterOptions::signalJobManagerQuadraticThumbnailsChanged, this,
        &CqvJobMgrGraphicsView::slotQuadraticThumbnailPaintingChanged);

    // The time line's frames are scroll values: it runs for 500 ms from the present value to the
    // target, and each frame is written straight to the scroll bar.
    mScrollTimeLine = new QTimeLine(500, this);
    mScrollTimeLine->setEasingCurve(QEasingCurve::InOutQuart);
    connect(mScrollTimeLine, &QTimeLine::frameChanged, this, &CqvJobMgrGraphicsView::slotScrollTimeLineChanged);
    connect(mScrollTimeLine, &QTimeLine::finished, this, &CqvJobMgrGraphicsView::slotScrollTimeLineFinished);

    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    CqvJobMgrProxyModel* proxyModel = list.jobManagerProxyModel();
    // setModel also creates the selection model, which restoreSelection and syncSelectedEntries
    // below work on, so it has to come first.
    setModel(proxyModel);
    // The job model tells the view about its rows through its own signals; the entries the view
    // holds must leave its list before the model deletes them.
    CqvJobMgrModel* model = list.jobManagerModel();
    connect(model, &CqvJobMgrModel::signalScrollToRow, this, &CqvJobMgrGraphicsView::scrollToEntryAnimated);
    // This signal comes before the removal, while entryAt can still turn the rows into entries; at
    // rowsRemoved it would find others in their place.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, model](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row) removeFromSelectedEntries(model->entryAt(row));
    });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &CqvJobMgrGraphicsView::clearSelectedEntries);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CqvJobMgrGraphicsView::updateScrollBars);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CqvJobMgrGraphicsView::updateScrollBars);
    connect(proxyModel, &QAbstractItemModel::rowsRemoved, viewport(), qOverload<>(&QWidget::update));
    connect(proxyModel, &QAbstractItemModel::rowsInserted, viewport(), qOverload<>(&QWidget::update));
    // A reset (another job shown, every entry gone) changes the row count as well.
    connect(proxyModel, &QAbstractItemModel::modelReset, this, &CqvJobMgrGraphicsView::updateScrollBars);
    // The order matters: restoreSelection reaches the selection model through the view set here,
    // and it selects without setSelection, so the sync afterwards is what fills mSelectedEntries.
    model->setView(this);
    model->restoreSelection();
    syncSelectedEntries();
}

CqvJobMgrGraphicsView::~CqvJobMgrGraphicsView()
{
    // The override cursor belongs to the whole application and would outlive a view destroyed in
    // the middle of a drag.
    restoreDragCursor();
    CqvJobMgrModel* model = jobModel();
    // Another view may have registered with the model since; its registration must stay.
    if (model && model->getView() == this) model->setView(nullptr);
}

CqvJobMgrProxyModel* CqvJobMgrGraphicsView::proxy() const
{
    return qobject_cast<CqvJobMgrProxyModel*>(model());
}

CqvJobMgrModel* CqvJobMgrGraphicsView::jobModel() const
{
    CqvJobMgrProxyModel* proxyModel = proxy();
    return proxyModel ? qobject_cast<CqvJobMgrModel*>(proxyModel->sourceModel()) : nullptr;
}

CqvGlobalFrameListEntry* CqvJobMgrGraphicsView::entryOfIndex(const QModelIndex& index) const
{
    CqvJobMgrProxyModel* proxyModel = proxy();
    if (!proxyModel || !index.isValid()) return nullptr;
    return static_cast<CqvGlobalFrameListEntry*>(proxyModel->itemAtRow(index.row()));
}

QPoint CqvJobMgrGraphicsView::pointInEntry(const QPoint& point) const
{
    // The remainder drops the full rows above the point. With a scroll value of 100, y 60 gives
    // (60 + 100 + 1) % 74 = 13, in row 2, whose painting starts at y 48.
    return QPoint(point.x() + 1, (point.y() + verticalOffset() + 1) % kRow);
}

int CqvJobMgrGraphicsView::selectionMark() const
{
    // syncSelectedEntries takes off and sets the mark of the mode that holds at the time of its
    // call.
    return mCopyPasteMode ? CqvGlobalFrameListEntry::FlagPasteTarget : CqvGlobalFrameListEntry::FlagSelected;
}

// ---- states -------------------------------------------------------------------------------

void CqvJobMgrGraphicsView::setRunning(bool running)
{
    mRunning = running;
    // Dragging returns after a run only if disableDragAndDrop has not been called; nothing sets
    // mDragAndDropAllowed back to true.
    setDragEnabled(mDragAndDropAllowed && !running);
    setAcceptDrops(!running);
    viewport()->update();
}

void CqvJobMgrGraphicsView::setLocked(bool locked)
{
    mLocked = locked;
    viewport()->update();
}

void CqvJobMgrGraphicsView::setCopyPasteMode(bool on)
{
    mCopyPasteMode = on;
    viewport()->update();
}

void CqvJobMgrGraphicsView::setFocusEntry(int sourceRow)
{
    mFocusEntry = sourceRow;
    viewport()->update();
}

void CqvJobMgrGraphicsView::disableDragAndDrop()
{
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    setAcceptDrops(false);
    // The view starts its drags itself in mouseMoveEvent, where Qt's switches above have no say.
    // This flag keeps mousePressEvent from noting a start position, without which no drag begins.
    mDragAndDropAllowed = false;
}

void CqvJobMgrGraphicsView::startFading()
{
    // A fade in progress is not restarted; mFading falls only when the fade-out widget reports its
    // end.
    if (!isVisible() || mFading) return;
    mFading = true;
    auto* fadeout = new CqvFadeoutWidget(this);
    connect(fadeout, &CqvFadeoutWidget::signalFadeoutFinished, this, &CqvJobMgrGraphicsView::slotFadingAnimationFinished);
    fadeout->setDuration(300);
    // grab() renders the view as it stands now, so startFading has to be called before the content
    // changes.
    fadeout->fadeOut(grab(), rect());
}

void CqvJobMgrGraphicsView::slotFadingAnimationFinished()
{
    mFading = false;
}

void CqvJobMgrGraphicsView::slotFilterInvalidated()
{
    viewport()->update();
}

void CqvJobMgrGraphicsView::slotQuadraticThumbnailPaintingChanged(bool)
{
    // The entries read the option when they paint.
    if (isVisible()) viewport()->update();
}

// ---- selection ----------------------------------------------------------------------------

void CqvJobMgrGraphicsView::repaintEntry(const CqvGlobalFrameListEntry* entry)
{
    CqvJobMgrProxyModel* proxyModel = proxy();
    const int row = proxyModel ? proxyModel->proxyRowOfEntry(entry) : -1;
    // An entry that the proxy does not show has no row and needs no repaint.
    if (row >= 0) viewport()->update(visualRect(proxyModel->index(row, 0)));
}

// Unmarks the entries held so far, rebuilds the list from the selection model and marks the new
// ones. The old pointers are dereferenced here, so an entry must leave mSelectedEntries before it
// is deleted.
void CqvJobMgrGraphicsView::syncSelectedEntries()
{
    const int mark = selectionMark();
    for (CqvGlobalFrameListEntry* entry : qAsConst(mSelectedEntries)) {
        entry->clearFlags(mark);
        repaintEntry(entry);
    }
    // Receivers of this first signal still get the old list from selectedEntries(), with its marks
    // already cleared; the second signal comes with the new list and its marks in place.
    emit signalSelectionChanged();
    mSelectedEntries.clear();
    const QModelIndexList rows = selectedRows();
    for (const QModelIndex& index : rows)
        if (CqvGlobalFrameListEntry* entry = entryOfIndex(index)) mSelectedEntries.append(entry);
    for (CqvGlobalFrameListEntry* entry : qAsConst(mSelectedEntries)) {
        entry->setFlags(mark);
        repaintEntry(entry);
    }
    emit signalSelectionChanged();
}

QModelIndexList CqvJobMgrGraphicsView::selectedRows() const
{
    return selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
}

// Callers take selectedRows() before they pass an event to the base class and hand it in here
// afterwards. The comparison includes the order, so the same rows in another order count as a
// change.
void CqvJobMgrGraphicsView::syncIfSelectionChanged(const QModelIndexList& before)
{
    // The cursor keys and a release on a row of a several-row selection select round
    // setSelection; the marks follow all the same.
    if (selectedRows() != before) syncSelectedEntries();
}

// Changes the list and the selection model only; the entries' marks and signalSelectionChanged are
// the work of syncSelectedEntries.
void CqvJobMgrGraphicsView::setSelectedEntries(const QList<CqvGlobalFrameListEntry*>& entries)
{
    if (entries != mSelectedEntries) mSelectedEntries = entries;
    CqvJobMgrProxyModel* proxyModel = proxy();
    if (!proxyModel || !selectionModel()) return;
    bool first = true;
    for (const CqvGlobalFrameListEntry* entry : entries) {
        const int row = proxyModel->proxyRowOfEntry(entry);
        // Entries the proxy does not show are passed over. The first one shown replaces the old
        // selection and the others add to it; if none is shown, the selection model keeps what it
        // had.
        if (row < 0) continue;
        const QItemSelectionModel::SelectionFlags command
            = (first ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) | QItemSelectionModel::Rows;
        selectionModel()->select(proxyModel->index(row, 0), command);
        first = false;
    }
}

void CqvJobMgrGraphicsView::selectEntry(int sourceRow)
{
    CqvJobMgrProxyModel* proxyModel = proxy();
    CqvJobMgrModel* model = jobModel();
    if (!proxyModel || !model || !selectionModel()) return;
    // A row the proxy does not show maps to an invalid index. The select call then just clears the
    // selection, the sync removes the marks, and scrollTo does nothing.
    const QModelIndex index = proxyModel->mapFromSource(model->index(sourceRow, 0));
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncSelectedEntries();
    scrollTo(index);
}

QList<int> CqvJobMgrGraphicsView::selectedSourceRows() const
{
    QList<int> rows;
    CqvJobMgrProxyModel* proxyModel = proxy();
    if (!proxyModel || !selectionModel()) return rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        const QModelIndex source = proxyModel->mapToSource(index);
        // Proxy rows become source rows here, because those are what callers and signals work
        // with.
        if (source.isValid()) rows.append(source.row());
    }
    return rows;
}

int CqvJobMgrGraphicsView::sourceRowOfEntry(const CqvGlobalFrameListEntry* entry) const
{
    CqvJobMgrModel* model = jobModel();
    return model ? model->rowOfEntry(entry) : -1;
}

int CqvJobMgrGraphicsView::entryCount() const
{
    return model() ? model()->rowCount() : 0;
}

// Drops the pointer and leaves the entry's flags alone; true means that the entry was in the list.
bool CqvJobMgrGraphicsView::removeFromSelectedEntries(CqvGlobalFrameListEntry* entry)
{
    return entry && mSelectedEntries.removeAll(entry) > 0;
}

// Forgets the pointers without touching the entries, so that the next syncSelectedEntries does not
// try to unmark entries that a reset has deleted.
void CqvJobMgrGraphicsView::clearSelectedEntries()
{
    mSelectedEntries.clear();
}

void CqvJobMgrGraphicsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QModelIndex first = indexAt(rect.topLeft());
    QModelIndex second = indexAt(rect.bottomRight());
    if (!first.isValid() && !second.isValid()) {
        // Both corners miss the rows. A command with the Clear bit, such as ClearAndSelect,
        // empties the selection; one without it, such as Toggle, leaves it as it is.
        if (command & QItemSelectionModel::Clear) selectionModel()->clear();
        return;
    }
    if (first.isValid() && second.isValid() && first.row() > second.row()) std::swap(first, second);
    // With one corner below the last row the range is invalid and selects nothing.
    QItemSelection selection;
    selection.select(first, second);
    selectionModel()->select(selection, command);
    syncSelectedEntries();
}

QRegion CqvJobMgrGraphicsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row) region += visualRect(model()->index(row, 0));
    return region;
}

// ---- geometry and scrolling ---------------------------------------------------------------

int CqvJobMgrGraphicsView::verticalOffset() const
{
    // A number of pixels, not of items: updateScrollBars builds the bar's range from row heights.
    return verticalScrollBar()->value();
}

QModelIndex CqvJobMgrGraphicsView::indexAt(const QPoint& point) const
{
    if (!model()) return QModelIndex();
    // Truncated towards zero: the top pixel line, above the first row's rectangle, still is row 0.
    const int row = (point.y() + verticalOffset() - 1) / kRow;
    // Points below the last row give an invalid index. With a scroll value of 0, y 74 gives 73 /
    // 74 = row 0 and y 75 gives 74 / 74 = row 1, which is where visualRect lets row 1 begin.
    return row >= 0 && row < model()->rowCount() ? model()->index(row, 0) : QModelIndex();
}

QRect CqvJobMgrGraphicsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid()) return QRect();
    // With a scroll value of 100, row 2 gets 148 - 100 + 1 = 49 as its top. indexAt takes off the
    // same one pixel, so the two must change together.
    return QRect(0, index.row() * kRow - verticalOffset() + 1, viewport()->width() - 1, kRow);
}

void CqvJobMgrGraphicsView::updateScrollBars()
{
    if (!isVisible()) return;
    const int height = viewport()->height() - 1;
    if (height > 0) {
        QScrollBar* bar = verticalScrollBar();
        // The range ends where the last row meets the lower edge: 10 entries in a viewport 301
        // pixels high give 740 - 300 = 440. When all rows fit, the maximum is 0 and nothing
        // scrolls.
        bar->setRange(0, std::max(0, entryCount() * kRow - height));
        // moveCursor derives the length of a page jump from this step.
        bar->setPageStep(height);
        bar->setSingleStep(kRow);
    }
    viewport()->update();
}

// Finds the smallest scroll that shows the whole row. The area is shifted by one pixel to match
// visualRect, so in a viewport 300 pixels high it reaches from 1 to 299.
int CqvJobMgrGraphicsView::scrollValueFor(const QModelIndex& index) const
{
    if (!index.isValid()) return -1;
    const QRect area = viewport()->rect().adjusted(0, 0, -1, -1).translated(1, 1);
    const QRect row = visualRect(index);
    const int value = verticalOffset();
    if (row.top() >= 0 && row.top() + row.height() <= viewport()->height()) return -1;
    // The row starts above the view and is aligned at the top: with a value of 200, row 2 has its
    // top at -51, and 200 - 51 - 1 = 148 is exactly 2 * 74.
    if (row.top() < area.top()) return value + row.top() - area.top();
    if (row.bottom() <= area.bottom()) return value;
    // The row ends below the view and is aligned at the bottom: from 0, row 5 ends at 444, and 444
    // - 299 = 145. The second operand wins when the viewport is lower than a row, so that the
    // row's top stays visible.
    return value + std::min(row.bottom() - area.bottom(), row.top() - area.top());
}

// The hint is ignored: the list moves just far enough to show the row, whatever placement the
// caller asks for.
void CqvJobMgrGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const int value = scrollValueFor(index);
    if (value != -1) verticalScrollBar()->setValue(value);
}

void CqvJobMgrGraphicsView::scrollToEntryAnimated(int sourceRow)
{
    if (!isVisible()) return;
    CqvJobMgrProxyModel* proxyModel = proxy();
    CqvJobMgrModel* model = jobModel();
    if (!proxyModel || !model) return;
    // The model signals source rows, while scrollValueFor needs the place among the rows the proxy
    // shows.
    const QModelIndex index = proxyModel->mapFromSource(model->index(sourceRow, 0));
    syncSelectedEntries();
    mScrollTarget = scrollValueFor(index);
    if (mScrollTarget < 0) return;
    // An animation still running is stopped first, so that the new one starts from where the list
    // stands now.
    mScrollTimeLine->stop();
    mScrollTimeLine->setFrameRange(verticalOffset(), mScrollTarget);
    mScrollTimeLine->setDirection(QTimeLine::Forward);
    mScrollTimeLine->start();
}

void CqvJobMgrGraphicsView::slotScrollTimeLineChanged(int value)
{
    verticalScrollBar()->setValue(value);
}

void CqvJobMgrGraphicsView::slotScrollTimeLineFinished()
{
    if (verticalOffset() != mScrollTarget) verticalScrollBar()->setValue(mScrollTarget);
}

QModelIndex CqvJobMgrGraphicsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    // The check also covers an empty list, which has no current index, so last is never -1 further
    // down.
    if (!current.isValid() || !model()) return QModelIndex();
    int row = current.row();
    const int last = model()->rowCount() - 1;
    // With a page step of 300, 300 / 74 is 4 with 4 pixels left over, so a page key moves by 5
    // rows.
    const int page = verticalScrollBar()->pageStep();
    // A page counts every row it touches, the partly shown one too.
    const int rowsPerPage = page / kRow + (page % kRow != 0 ? 1 : 0);
    switch (cursorAction) {
    case MoveUp:
        if (row > 0) --row;
        break;
    case MoveDown:
        if (row < last) ++row;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = last;
        break;
    case MovePageUp:
        row = std::max(0, row - rowsPerPage);
        break;
    case MovePageDown:
        row = std::min(last, row + rowsPerPage);
        break;
    // The remaining actions, such as MoveLeft and MoveNext, stay on the current row.
    default:
        break;
    }
    return model()->index(row, 0);
}

void CqvJobMgrGraphicsView::wheelEvent(QWheelEvent* event)
{
    // One notch (120 eighths of a degree) scrolls a sixth of a row.
    const double delta = event->angleDelta().y();
    // One notch upwards comes to 74 / 6 = 12.33, cut to 12, and lowers the value by 12 pixels.
    // setValue keeps the result within the bar's range.
    verticalScrollBar()->setValue(verticalOffset() - int(delta / 120.0 * kRow / 6.0));
    event->accept();
}

void CqvJobMgrGraphicsView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // Range and page step both depend on the viewport's height.
    updateScrollBars();
}

// ---- painting -----------------------------------------------------------------------------

void CqvJobMgrGraphicsView::paintEvent(QPaintEvent* event)
{
    CqvJobMgrProxyModel* proxyModel = proxy();
    CqvJobMgrModel* model = jobModel();
    if (!proxyModel || !model) return;
    // mFocusEntry is a source row but the loop below counts proxy rows, hence the mapping. The
    // negative values kNoFocus and kAllDimmed pass through unchanged.
    int focusRow = mFocusEntry;
    if (mFocusEntry >= 0) {
        const QModelIndex focus = proxyModel->mapFromSource(model->index(mFocusEntry, 0));
        if (focus.isValid()) focusRow = focus.row();
    }
    // The entries' fonts are set up once for the whole process, from the font of the view that
    // paints first, and before any entry paints here.
    static bool fontsMade = false;
    if (!fontsMade) {
        CqvGlobalFrameListEntry::initFonts(font());
        fontsMade = true;
    }
    QPainter painter(viewport());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int scroll = verticalOffset();
    const int width = viewport()->width();
    const int rowCount = proxyModel->rowCount();
    const bool flag = mLocked || mCopyPasteMode;
    // The exposed region may consist of several rectangles that cross the same row. Each row is
    // painted whole and only once; a second pass at half opacity would blend over the first.
    QSet<int> painted;
    for (const QRect& exposed : event->region()) {
        // Shifts the exposed rectangle into list coordinates. With a scroll value of 60, a strip
        // from y 0 of height 100 gets top 61 and height 99, so rows 61 / 74 = 0 to 160 / 74 = 2
        // are painted.
        const QRect rows = exposed.translated(1, scroll + 1).adjusted(0, 0, -1, -1);
        const int first = std::max(0, rows.top() / kRow);
        const int last = std::min(rowCount - 1, std::max(0, (rows.top() + rows.height()) / kRow));
        for (int row = first; row <= last; ++row) {
            if (painted.contains(row)) continue;
            const QModelIndex source = proxyModel->mapToSource(proxyModel->index(row, 0));
            // entryAt answers -1 with null, so a row without a source is skipped.
            CqvGlobalFrameListEntry* entry = model->entryAt(source.isValid() ? source.row() : -1);
            if (!entry) continue;
            painted.insert(row);
            painter.save();
            // Moves the origin to the row's corner, so that the entry paints in its own
            // coordinates.
            painter.translate(0, row * kRow - scroll);
            // kAllDimmed equals neither kNoFocus nor any row, and so leaves every row at half
            // strength.
            painter.setOpacity(focusRow == kNoFocus || focusRow == row ? 1.0 : 0.5);
            entry->paint(&painter, width, kRow, mRunning, flag, false);
            painter.restore();
        }
    }
    painter.restore();
}

QImage CqvJobMgrGraphicsView::dragImage() const
{
    const QModelIndexList rows = selectedRows();
    const int count = std::min(kDragImageRows, int(rows.size()));
    const int width = viewport()->width();
    // Just large enough for the shifted stack. Three rows from a viewport 400 pixels wide give 419
    // by 94: the last is drawn at (20, 20), 399 wide and 74 high.
    QImage image(width + count * kDragImageStep - 11, count * kDragImageStep + 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const bool flag = mLocked || mCopyPasteMode;
    // The first row on top; from the seventh on the opacity falls below 0 and the row vanishes.
    for (int i = count - 1; i >= 0; --i) {
        CqvGlobalFrameListEntry* entry = entryOfIndex(rows.at(i));
        if (!entry) continue;
        painter.save();
        painter.translate(i * kDragImageStep, i * kDragImageStep);
        // The opacities run 0.8, 0.65, 0.5 and so on, down to 0.05 for the sixth row.
        painter.setOpacity(0.8 - i * 0.15);
        entry->paint(&painter, width - 1, kRow, mRunning, flag, true);
        painter.restore();
    }
    return image;
}

// ---- mouse and keys -----------------------------------------------------------------------

void CqvJobMgrGraphicsView::mousePressEvent(QMouseEvent* event)
{
    // While one entry has the focus, or for another button than the left, the press is left to the
    // parent widget.
    if (event->button() != Qt::LeftButton || mFocusEntry != kNoFocus) {
        event->ignore();
        return;
    }
    const QPoint position = event->pos();
    const QModelIndex index = indexAt(position);
    if (CqvGlobalFrameListEntry* entry = entryOfIndex(index)) {
        const QPoint point = pointInEntry(position);
        using Entry = CqvGlobalFrameListEntry;
        if (entry->hitsButton(point, Entry::ButtonCancelOpen) && entry->isButtonActive(Entry::ButtonCancelOpen)) {
            entry->handleCancelOpenButtonPressed();
        } else if (entry->hitsButton(point, Entry::ButtonCopy) && entry->isButtonActive(Entry::ButtonCopy)) {
            const int row = sourceRowOfEntry(entry);
            // Selection and copy mark come before the signal, so that its receivers find the entry
            // in its new state.
            selectEntry(row);
            entry->markAsCopySource();
            emit signalCopyPasteOriginSelected(row);
        }
    }
    // While the jobs run only the entries' buttons answer.
    if (mRunning) return;
    // A press with Ctrl changes the selection and must not turn into a drag.
    const bool canDrag = mDragAndDropAllowed && index.isValid() && !(event->modifiers() & Qt::ControlModifier);
    // A null point means that no drag is pending; mouseMoveEvent checks for it.
    mDragStartPosition = canDrag ? position : QPoint();
    QAbstractItemView::mousePressEvent(event);
}

void CqvJobMgrGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (mFocusEntry != kNoFocus) return;
    // Taken before the base class acts, because a release can reduce the selection to the clicked
    // row.
    const QModelIndexList before = selectedRows();
    QAbstractItemView::mouseReleaseEvent(event);
    syncIfSelectionChanged(before);
    if (event->button() == Qt::LeftButton) {
        mDragStartPosition = QPoint();
        restoreDragCursor();
    }
}

void CqvJobMgrGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is not called in this handler, so moving the mouse neither widens the
    // selection nor starts Qt's own drag.
    if (mCopyPasteMode || mDragStartPosition.isNull()) return;
    // Small movements during a click stay below the platform's drag distance and do not count as a
    // drag.
    if ((event->pos() - mDragStartPosition).manhattanLength() < QApplication::startDragDistance()) return;
    if (!selectionModel() || !selectionModel()->hasSelection()) return;
    startEntryDrag(event->pos());
}

void CqvJobMgrGraphicsView::slotDoubleClicked(const QModelIndex& index)
{
    if (mRunning || mLocked || mCopyPasteMode) return;
    CqvJobMgrProxyModel* proxyModel = proxy();
    if (!proxyModel) return;
    const QModelIndex source = proxyModel->mapToSource(index);
    if (source.isValid()) emit signalEntryDoubleClicked(source.row());
}

void CqvJobMgrGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        // The key is consumed even when the list is locked. The view deletes nothing itself; that
        // is up to the receiver of the signal.
        if (!mLocked) emit signalDeletePressed();
        return;
    }
    const QModelIndexList before = selectedRows();
    QAbstractItemView::keyPressEvent(event);
    // Select all goes round setSelection.
    if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier))
        syncSelectedEntries();
    else
        syncIfSelectionChanged(before);
}

bool CqvJobMgrGraphicsView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QAbstractItemView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const CqvGlobalFrameListEntry* entry = entryOfIndex(indexAt(help->pos()));
    const QString text = entry ? entry->toolTipAt(pointInEntry(help->pos())) : QString();
    if (!text.isEmpty()) {
        QToolTip::showText(help->globalPos(), text, viewport());
    } else {
        // Takes away a tip that is still showing from another spot.
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

// ---- drag and drop ------------------------------------------------------------------------

Qt::DropAction CqvJobMgrGraphicsView::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

// Runs the whole drag: execDrag returns only when the drag has ended, and this view's own drag and
// drop handlers are called in the meantime.
void CqvJobMgrGraphicsView::startEntryDrag(const QPoint& position)
{
    auto* drag = new QDrag(this);
    QMimeData* payload = newRowDragPayload();
    drag->setMimeData(payload);
    // The drag swallows the mouse release that would clear this point; if it stayed set, the next
    // mouse move could start another drag.
    mDragStartPosition = QPoint();
    mDragCursorSet = true;
    QApplication::setOverrideCursor(getCursor(kDragCursorKind, 0));
    const QImage image = dragImage();
    qvDebug(QStringLiteral("DragPM ration %1").arg(image.devicePixelRatio()));
    drag->setPixmap(QPixmap::fromImage(image));
    // Keeps the picture under the pointer where the row was gripped: with a scroll value of 0, a
    // pointer at (30, 100) is in row 1, whose top is 75, which gives (30, 25).
    drag->setHotSpot(position - visualRect(indexAt(position)).topLeft());
    // Set before the drag runs, because dragEnterEvent and dropEvent compare with it to recognise
    // the view's own rows. Reset afterwards, because the payload goes away with the drag object.
    mDragPayload = payload;
    execDrag(drag);
    mDragPayload = nullptr;
    restoreDragCursor();
}

void CqvJobMgrGraphicsView::restoreDragCursor()
{
    // Release, end of drag and destructor all come through here; the flag makes sure that the
    // cursor is taken back once for each time it was set.
    if (!mDragCursorSet) return;
    mDragCursorSet = false;
    QApplication::restoreOverrideCursor();
}

void CqvJobMgrGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    if (mFocusEntry != kNoFocus) {
        event->ignore();
        return;
    }
    // mDragPayload is null unless this view is running a drag, and so tells its own rows from
    // anything that comes from outside.
    acceptRowDragOrUrls(event, this, mDragPayload);
}

void CqvJobMgrGraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    // Without the base class, its check of the item under the pointer does not apply;
    // dragEnterEvent has already sorted out what may come in.
    event->acceptProposedAction();
}

void CqvJobMgrGraphicsView::dropEvent(QDropEvent* event)
{
    if (mFocusEntry != kNoFocus) {
        event->ignore();
        return;
    }
    QAbstractItemView::dropEvent(event);
    // The view's own drag is tested first, so moving rows is never taken for a drop of files, even
    // if the payload carries URLs.
    if (isOwnRowDrag(event, this, mDragPayload)) {
        event->acceptProposedAction();
        CqvJobMgrProxyModel* proxyModel = proxy();
        const QModelIndex index = indexAt(event->pos());
        const QModelIndex source = proxyModel && index.isValid() ? proxyModel->mapToSource(index) : QModelIndex();
        // Only the target row is sent; a drop below the last row has none and moves nothing.
        if (source.isValid()) emit signalRowsMovedTo(source.row());
    } else if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        emit signalURLsDropped(event->mimeData()->urls());
    }
}
