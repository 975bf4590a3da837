/*
 * Turns a left press and a long enough move into one drag of the selected rows, and tells dropped
 * rows from dropped files. The press records the start point, the move handler starts the drag,
 * and mDragPayload marks it as the list's own until it ends.
 */
#include "Widgets/qvListWidget.h"

#include "Widgets/qvRowDrag.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <algorithm>

CqvListWidget::CqvListWidget(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
}

std::list<int> CqvListWidget::selectedRows() const
{
    std::list<int> rows;
    for (QListWidgetItem* selected : selectedItems()) rows.push_back(row(selected));
    // startDrag takes the first and last entry as the edges of the block, and selectedItems
    // promises no order.
    rows.sort();
    return rows;
}

void CqvListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragStart = event->pos();
        mDragStarted = false;
    }
    QListWidget::mousePressEvent(event);
}

void CqvListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // One drag per press; the base's rubber-band selection stays out while the button is held.
    if (mDragStarted || (event->pos() - mDragStart).manhattanLength() < QApplication::startDragDistance()) return;
    mDragStarted = true;
    startDrag(event->pos());
}

void CqvListWidget::startDrag(const QPoint& pos)
{
    const std::list<int> rows = selectedRows();
    if (rows.empty()) return;
    QWidget* first = itemWidget(item(rows.front()));
    QWidget* last = itemWidget(item(rows.back()));
    if (!first || !last) return;
    // The picture spans everything from the first to the last selected row, unselected rows
    // between them included.
    const QRect block(first->geometry().topLeft(), last->geometry().bottomRight());
    auto* drag = new QDrag(this);
    QMimeData* payload = newRowDragPayload();
    drag->setMimeData(payload);
    drag->setPixmap(viewport()->grab(block));
    // Both points are in viewport coordinates: pos (30, 50) with a block at (0, 40) gives the hot
    // spot (30, 10).
    drag->setHotSpot(pos - block.topLeft());
    mDragPayload = payload;
    execDrag(drag);
    // The drag object owns the payload, so this pointer must not outlive the drag.
    mDragPayload = nullptr;
}

Qt::DropAction CqvListWidget::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

void CqvListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) selectAll();
    event->accept();
}

void CqvListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CqvListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    acceptRowDragOrUrls(event, this, mDragPayload);
}

void CqvListWidget::dropEvent(QDropEvent* event)
{
    QListWidget::dropEvent(event);
    if (!event->mimeData()->hasUrls()) {
        emit signalDropped();
        return;
    }
    event->acceptProposedAction();
    emit signalURLsDropped(event->mimeData()->urls());
}
