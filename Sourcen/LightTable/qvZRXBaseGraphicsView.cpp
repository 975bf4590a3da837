/*
 * Turns paint, mouse, key and drop events into work on a grid of square cells, where an entry's
 * number is its column plus the column count times its grid row. Subclasses supply the grid size,
 * the objects and the cell painters; the code here converts between viewport points, cells and
 * model indexes, with the scroll bar's value as the vertical offset. Selections made by mouse or
 * keys are passed to updateSelectedObjects, which swaps the marked objects together with the
 * references held on them. Painting visits the cells the update region touches and, if the view
 * owns its background, finally fills what no cell covered.
 */
#include "LightTable/qvZRXBaseGraphicsView.h"

#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <vector>

namespace {

// The local folders among the URLs of a drag.
QList<QDir> droppedFolders(const QMimeData* data)
{
    QList<QDir> folders;
    // Null data or a drag without URLs gives an empty list, which dragEnterEvent takes as a
    // refusal.
    if (!data || !data->hasUrls()) return folders;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QFileInfo info(url.toLocalFile());
        // QFileInfo::isDir follows symbolic links, so a link to a folder counts as a folder; plain
        // files and paths that do not exist are dropped.
        if (info.isDir()) folders.append(QDir(info.absoluteFilePath()));
    }
    return folders;
}

} // namespace

CqvZRXBaseGraphicsView::CqvZRXBaseGraphicsView(QWidget* parent)
    : QAbstractItemView(parent)
{
    // selectedRows(0), on which the marks are based, reports a row only when all its columns are
    // selected, hence selection by whole rows.
    setSelectionBehavior(SelectRows);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    setEditTriggers(NoEditTriggers);
    setAcceptDrops(true);
}

CqvZRXBaseGraphicsView::~CqvZRXBaseGraphicsView()
{
    // Gives back the references but leaves the marks: setObjectsSelected is pure virtual in this
    // class, and the subclass part is already destroyed here.
    releaseSelectedObjects();
}

// Inverse of cellRect. With 200-pixel cells, 4 columns, no content offset and a scroll value of
// 200, the point (410, 30) becomes (410, 230) in the content: column 405 / 200 = 2, row 225 / 200
// = 1, entry 2 + 4 * 1 = 6.
QModelIndex CqvZRXBaseGraphicsView::indexAt(const QPoint& point) const
{
    if (m_columns <= 0 || m_rows <= 0 || m_cellSize <= 0) return QModelIndex();
    const int x = point.x() + contentOffset();
    const int y = point.y() + verticalScrollBar()->value();
    // Must come before the divisions: integer division rounds towards zero, so a point slightly
    // left of or above the grid would otherwise land in column or row 0.
    if (x <= Margin || y <= Margin) return QModelIndex();
    const int column = (x - Margin) / m_cellSize;
    const int row = (y - Margin) / m_cellSize;
    // Without the column test, a point right of the grid would hit an entry of the next grid row.
    if (column >= m_columns || row >= m_rows) return QModelIndex();
    return modelIndex(column + m_columns * row, 0);
}

// For entry 6 with 4 columns, 200-pixel cells, no content offset and a scroll value of 200, the
// left edge is 5 + 2 * 200 = 405 and the top 5 + 200 - 200 = 5. The square may lie outside the
// viewport.
QRect CqvZRXBaseGraphicsView::cellRect(int row) const
{
    // A layout may leave zero columns; the lower bound of 1 keeps the division and remainder below
    // defined.
    const int columns = std::max(1, m_columns);
    return QRect(Margin + (row % columns) * m_cellSize - contentOffset(),
                 Margin + (row / columns) * m_cellSize - verticalScrollBar()->value(), m_cellSize, m_cellSize);
}

QRect CqvZRXBaseGraphicsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid()) return QRect();
    return cellRect(index.row());
}

// Does nothing at this level, so applyPendingCurrentIndex scrolls only in views that override it.
void CqvZRXBaseGraphicsView::scrollTo(const QModelIndex&, ScrollHint)
{
}

QRegion CqvZRXBaseGraphicsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) region += cellRect(row);
    }
    return region;
}

int CqvZRXBaseGraphicsView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

// Moves in grid rows and columns, not model rows, and keeps the current index's model column. The
// modifiers have no influence on the target.
QModelIndex CqvZRXBaseGraphicsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    // Also guards the divisions by the column count here and by the cell size in the page steps.
    if (!current.isValid() || m_columns <= 0 || m_cellSize <= 0) return QModelIndex();
    int r = current.row() / m_columns;
    int c = current.row() % m_columns;
    const int pageStep = verticalScrollBar()->pageStep();
    switch (cursorAction) {
    case MoveUp:
        if (r > 0) --r;
        break;
    case MoveDown:
        if (r + 1 < m_rows) ++r;
        break;
    // Left and Right follow reading order across row ends; Left on the first entry stays there.
    case MoveLeft:
        if (c > 0) {
            --c;
        } else if (r > 0) {
            --r;
            c = m_columns - 1;
        }
        break;
    case MoveRight:
        if (c + 1 < m_columns) {
            ++c;
        } else if (r + 1 < m_rows) {
            ++r;
            c = 0;
        }
        break;
    case MoveHome:
        r = c = 0;
        break;
    case MoveEnd: {
        const int count = model() ? model()->rowCount(rootIndex()) : 0;
        r = m_rows - 1;
        // Column of the last entry in the bottom row. 10 entries in 4 columns leave 10 % 4 = 2, so
        // column 1 of row 2, entry 9; 8 entries leave 0, meaning a full row, so column 3 of row 1,
        // entry 7.
        c = count % m_columns == 0 ? m_columns - 1 : count % m_columns - 1;
        break;
    }
    case MovePageUp:
        // The page is rounded up to whole cells: a page step of 700 with 200-pixel cells moves 3 +
        // 1 = 4 rows, stopping at the first row.
        r = std::max(0, r - (pageStep / m_cellSize + (pageStep % m_cellSize != 0 ? 1 : 0)));
        break;
    case MovePageDown:
        r = std::min(m_rows - 1, r + (pageStep / m_cellSize + (pageStep % m_cellSize > 0 ? 1 : 0)));
        break;
    default:
        break;
    }
    return modelIndex(c + r * m_columns, current.column());
}

void CqvZRXBaseGraphicsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel()) return;
    QModelIndex first = indexAt(rect.topLeft());
    QModelIndex last = indexAt(rect.bottomRight());
    // Puts the two corners in entry order, since selectReadingOrderRange walks its grid rows
    // upwards from first to last.
    if (first.isValid() && last.isValid() && last.row() < first.row()) std::swap(first, last);
    if (!first.isValid() && !last.isValid()) {
        // The marks are left alone here; mouseReleaseEvent removes them once it finds the
        // selection empty.
        if (command & QItemSelectionModel::Clear) selectionModel()->clearSelection();
        return;
    }
    if (isRubberBandActive()) {
        // A band that stays within one cell selects that entry directly; a larger one is left to
        // the subclass's selectRectangle.
        if (first.isValid() && first == last)
            selectionModel()->select(QItemSelection(modelIndex(first.row(), 0), modelIndex(first.row(), 7)), command);
        else
            selectRectangle(rect, command);
    } else {
        // a drag that ends beside the grid selects up to the entry it started on
        if (!first.isValid()) first = last;
        if (!last.isValid()) last = first;
        selectReadingOrderRange(first, last, command);
    }
    updateSelectedObjects();
}

void CqvZRXBaseGraphicsView::selectReadingOrderRange(const QModelIndex& first, const QModelIndex& last,
                                                     QItemSelectionModel::SelectionFlags command)
{
    // A Shift range replaces the earlier selection instead of adding to it. The key state is asked
    // of the application because setSelection receives no event.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) selectionModel()->clearSelection();
    const int columns = std::max(1, m_columns);
    const int firstRow = first.row() / columns;
    const int lastRow = last.row() / columns;
    // One selection of all rows' spans: selecting them one by one with a Clear command would
    // keep only the last.
    QItemSelection selection;
    // From entry 2 to entry 9 with 4 columns: row 0 gives columns 2 to 3, row 1 columns 0 to 3,
    // row 2 columns 0 to 1, so entries 2 to 9 without a gap.
    for (int gridRow = firstRow; gridRow <= lastRow; ++gridRow) {
        const int from = gridRow == firstRow ? first.row() % columns : 0;
        const int to = gridRow == lastRow ? last.row() % columns : columns - 1;
        const QModelIndex start = modelIndex(from + gridRow * columns, 0);
        const QModelIndex end = modelIndex(to + gridRow * columns, 7);
        if (start.isValid() && end.isValid()) selection.select(start, end);
    }
    selectionModel()->select(selection, command);
}

void CqvZRXBaseGraphicsView::selectRectangle(const QRect&, QItemSelectionModel::SelectionFlags)
{
}

// Selects part of one grid row for a bottom row that may not be full. The range spans model
// columns 0 and 1; the Rows flag in the command is what widens it to whole rows.
void CqvZRXBaseGraphicsView::selectRowSpan(int row, int firstColumn, int lastColumn,
                                           QItemSelectionModel::SelectionFlags command)
{
    const QModelIndex start = modelIndex(firstColumn + row * m_columns, 0);
    if (!start.isValid()) return;
    QModelIndex end = modelIndex(lastColumn + row * m_columns, 1);
    // Shortens the span from the right until its end exists: with 10 entries in 4 columns, columns
    // 0 to 3 of row 2 try entries 11 and 10, then settle on 9.
    while (!end.isValid() && lastColumn >= firstColumn) {
        --lastColumn;
        end = modelIndex(lastColumn + row * m_columns, 1);
    }
    if (end.isValid()) selectionModel()->select(QItemSelection(start, end), command);
}

void CqvZRXBaseGraphicsView::updateGeometries()
{
    QAbstractItemView::updateGeometries();
    // The layout comes before the pending index, because the scrollTo that follows depends on the
    // new columns and rows.
    layoutItems();
    applyPendingCurrentIndex();
}

void CqvZRXBaseGraphicsView::applyPendingCurrentIndex()
{
    // Without a selection model the index stays pending for a later call.
    if (!m_pendingCurrentIndex.isValid() || !selectionModel()) return;
    const QModelIndex index = m_pendingCurrentIndex;
    // Cleared before it is used, so that a nested call triggered by the selection change does not
    // apply it again.
    m_pendingCurrentIndex = QModelIndex();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Clear | QItemSelectionModel::Select
                                                 | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    updateSelectedObjects();
    scrollTo(index);
}

void CqvZRXBaseGraphicsView::updateSelectedObjects()
{
    setSelectedObjects(selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList());
}

void CqvZRXBaseGraphicsView::setSelectedObjects(const QModelIndexList& indexes)
{
    // The old objects are unmarked while their references are still held; after the release they
    // may be gone. objectsForIndexes returns new references, which m_markedObjects then owns. An
    // object in both selections is unmarked and marked again.
    setObjectsSelected(m_markedObjects, false);
    releaseSelectedObjects();
    m_markedObjects = objectsForIndexes(indexes);
    setObjectsSelected(m_markedObjects, true);
    viewport()->update();
}

void CqvZRXBaseGraphicsView::releaseSelectedObjects()
{
    const QList<CqvZRXThumbnailObj*> marked = m_markedObjects;
    // The member is emptied before the first release, so that code reached from release() finds no
    // object there that is being given up. Marks are not removed here; callers do that first.
    m_markedObjects.clear();
    for (CqvZRXThumbnailObj* object : marked) object->release();
}

void CqvZRXBaseGraphicsView::slotDeselectAllThumbnails()
{
    if (selectionModel()) selectionModel()->clearSelection();
    setObjectsSelected(m_markedObjects, false);
    releaseSelectedObjects();
    viewport()->update();
}

void CqvZRXBaseGraphicsView::slotDoubleClicked(const QModelIndex&)
{
}

QPair<int, int> CqvZRXBaseGraphicsView::scrollValues() const
{
    // Only the vertical position exists at this level; setPendingScrollValues likewise ignores the
    // second number.
    return {verticalScrollBar()->value(), 0};
}

void CqvZRXBaseGraphicsView::setPendingScrollValues(const QPair<int, int>& values)
{
    m_pendingScrollValue = values.first;
}

void CqvZRXBaseGraphicsView::closeNavigationPanel()
{
    // The panel sits above this layer's views; it is found by its class name.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->inherits("CqvZRXThumbnailWidget")) {
            // Called by name at run time, so renaming the slot is not noticed by the compiler.
            QMetaObject::invokeMethod(widget, "slotCloseNavigationWidget");
            return;
        }
    }
}

bool CqvZRXBaseGraphicsView::fillsBackground() const
{
    const QColor background = cellBackground();
    // A translucent colour does not qualify: it would blend with whatever the unpainted viewport
    // held before.
    return viewport()->testAttribute(Qt::WA_OpaquePaintEvent) && background.isValid() && background.alpha() == 255;
}

void CqvZRXBaseGraphicsView::paintEvent(QPaintEvent* event)
{
    const bool fill = fillsBackground();
    QRegion uncovered = fill ? event->region() : QRegion();
    QPainter painter(viewport());
    const auto fillUncovered = [&] {
        // The last cell leaves its own origin and clip on the painter; the rectangles are in
        // viewport coordinates, so both are reset.
        painter.setTransform(QTransform());
        painter.setClipping(false);
        for (const QRect& rect : uncovered) painter.fillRect(rect, cellBackground());
    };
    if (m_columns <= 0 || m_rows <= 0 || m_cellSize <= 0) {
        // Even without a grid the region must be filled, as Qt has not erased it.
        fillUncovered();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double opacity = itemOpacity();
    const int offsetX = contentOffset();
    const int offsetY = verticalScrollBar()->value();
    std::vector<bool> painted;
    for (const QRect& area : event->region()) {
        const QRect content = area.translated(offsetX, offsetY);
        // Columns and rows the area touches, clamped to the grid: content x from 410 to 610 with
        // 200-pixel cells gives columns 2 to 3.
        const int firstColumn = std::max(0, (content.left() - Margin) / m_cellSize);
        const int lastColumn = std::min(m_columns - 1, (content.right() - Margin) / m_cellSize);
        const int firstRow = std::max(0, (content.top() - Margin) / m_cellSize);
        const int lastRow = std::min(m_rows - 1, (content.bottom() - Margin) / m_cellSize);
        for (int row = firstRow; row <= lastRow; ++row) {
            // the squares of a row join into one rectangle: one region operation per row
            QRect rowCovered;
            const auto coverRow = [&] {
                if (fill && !rowCovered.isEmpty()) uncovered -= rowCovered;
                rowCovered = QRect();
            };
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int entry = column + m_columns * row;
                // Several rectangles of the region can touch one cell. It was drawn whole the
                // first time, and drawing it again would blend translucent parts twice.
                if (entry < static_cast<int>(painted.size()) && painted[entry]) continue;
                CqvZRXThumbnailObj* object = objectAtRow(entry);
                if (!object) {
                    // The joined rectangle must end before a gap; uniting it with a later square
                    // would count the gap as covered and leave it unpainted.
                    coverRow();
                    continue;
                }
                if (entry >= static_cast<int>(painted.size())) painted.resize(entry + 1, false);
                painted[entry] = true;
                CqvZRXBaseGraphicsObj* cell = createGraphicsObj(object);
                if (!cell) {
                    coverRow();
                    continue;
                }
                // the cell painter saves and restores the rest of the state itself; clip and
                // origin are set anew for every cell, the clip only where the cell's picture
                // could reach beyond it (a clip costs about as much as the cell's caption)
                const QRect square = cellRect(entry);
                // setClipRect takes logical coordinates, so the origin goes back to the viewport's
                // before the clip is set and moves to the cell afterwards.
                painter.setTransform(QTransform());
                if (cell->staysInCell(m_cellSize))
                    painter.setClipping(false);
                else
                    painter.setClipRect(square);
                painter.setTransform(QTransform::fromTranslate(square.left(), square.top()));
                cell->paintCell(&painter, m_cellSize, opacity);
                rowCovered |= square;
            }
            coverRow();
        }
    }
    fillUncovered();
}

bool CqvZRXBaseGraphicsView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QAbstractItemView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    CqvZRXBaseGraphicsObj* cell = index.isValid() ? graphicsObjForIndex(index) : nullptr;
    // A tooltip appears only for a name that was cut short. Both outcomes return true, so the base
    // class does not handle tooltips itself.
    if (cell && cell->isNameElided()) {
        QToolTip::showText(help->globalPos(), cell->displayName(), viewport());
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void CqvZRXBaseGraphicsView::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    // the marks follow a selection the keys moved as well as one made with Ctrl+A
    updateSelectedObjects();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter acts like a double click when exactly one row is selected, but not while a name is
    // being edited, where the key belongs to the editor.
    if (enter && !m_editing && selectionModel() && selectionModel()->selectedRows(0).size() == 1)
        slotDoubleClicked(selectionModel()->selectedRows(0).first());
}

void CqvZRXBaseGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    // Runs after the base class has settled the selection. A Ctrl release leaves the marks as they
    // are.
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ControlModifier)) return;
    if (selectionModel() && !selectionModel()->hasSelection()) {
        setObjectsSelected(m_markedObjects, false);
        releaseSelectedObjects();
        viewport()->update();
    }
}

void CqvZRXBaseGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFolders(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Offered as a copy, so that the source does not remove the folder after the drop.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CqvZRXBaseGraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CqvZRXBaseGraphicsView::dropEvent(QDropEvent* event)
{
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    const QList<QDir> folders = droppedFolders(event->mimeData());
    for (const QDir& folder : folders) {
        // The signal goes out once per folder that addUserDirectory reports as added; the drop is
        // accepted even when none was.
        if (controller.addUserDirectory(folder)) emit controller.signalDirectoryAddedByUser();
    }
    if (!folders.isEmpty()) event->acceptProposedAction();
}
