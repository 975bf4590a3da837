/*
 * Lets the user reorder rows by dragging them. A press records the start point, and a long enough
 * move takes the row out of the list and runs the drag. The drag events arrive while startDrag()
 * waits in execDrag(): moves set the dropMark that the delegate paints, and the drop only records
 * mDropRow. Once the drag has ended, startDrag() clears the mark and puts the row back, at the
 * drop row or at its old place.
 */
#include "Widgets/qvDraggableCheckBoxListWidget.h"

#include "Widgets/qvRowDrag.h"

#include "Widgets/qvDraggableListWidgetItem.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

CqvDraggableCheckBoxListWidget::CqvDraggableCheckBoxListWidget(QWidget* parent) : CqvCheckBoxListWidget(parent)
{
    setItemDelegate(new CqvDraggableCheckBoxListWidgetDelegate(this));
    setAcceptDrops(true);
}

QListWidgetItem* CqvDraggableCheckBoxListWidget::addItem(const QString& text, const QString& toolTip)
{
    auto* item = new CqvDraggableListWidgetItem(text);
    item->setToolTip(toolTip);
    // A hint that was never set has width -1; it becomes 0 so that the size is valid and the fixed
    // row height takes effect.
    item->setSizeHint(QSize(std::max(0, item->sizeHint().width()), kRowHeight));
    QListWidget::addItem(item);
    return item;
}

void CqvDraggableCheckBoxListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) mDragStart = event->pos();
    CqvCheckBoxListWidget::mousePressEvent(event);
}

void CqvDraggableCheckBoxListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // While the left button is held the base class gets no moves, so its own mouse dragging
    // doesn't run beside this one.
    if (!(event->buttons() & Qt::LeftButton)) {
        CqvCheckBoxListWidget::mouseMoveEvent(event);
        return;
    }
    if ((event->pos() - mDragStart).manhattanLength() < QApplication::startDragDistance()) return;
    mDragStart = QPoint(0, 0);
    startDrag(event->pos());
}

void CqvDraggableCheckBoxListWidget::startDrag(const QPoint& pos)
{
    QListWidgetItem* dragged = itemAt(pos);
    if (!dragged) return;
    mDraggedRow = row(dragged);
    mDropRow = -1;
    // The row as the drag image, a little see-through.
    const QRect rowRect = visualItemRect(dragged);
    QImage image(rowRect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setOpacity(0.6);
        painter.drawPixmap(0, 0, viewport()->grab(rowRect));
    }
    // The image has to be taken first, while the row is still in the list. From here on the list
    // no longer owns the item, and drop rows count without it: with A, B, C, D and B dragged, a
    // drop on D finds D at row 2 of A, C, D, and inserting there gives A, C, B, D.
    mTakenItem = takeItem(mDraggedRow);

    auto* drag = new QDrag(this);
    QMimeData* payload = newRowDragPayload();
    drag->setMimeData(payload);
    drag->setPixmap(QPixmap::fromImage(image));
    drag->setHotSpot(pos - rowRect.topLeft());
    mDragPayload = payload;
    // Blocks until the drag ends, while the handlers change mDropRow and mMarkedItem. mDragPayload
    // is set just for this time, so that they can tell this drag from others.
    const Qt::DropAction action = execDrag(drag);
    mDragPayload = nullptr;

    if (mMarkedItem) mMarkedItem->dropMark = CqvDraggableListWidgetItem::NoMark;
    mMarkedItem = nullptr;
    // Both tests are needed: a drop on another target can answer a move too, but only dropEvent()
    // here sets mDropRow. Either branch must insert the item, or the row would be lost.
    if ((action == Qt::CopyAction || action == Qt::MoveAction) && mDropRow != -1) {
        insertItem(mDropRow, mTakenItem);
        mOrderChanged = true;
    } else {
        insertItem(mDraggedRow, mTakenItem);
    }
    mDraggedRow = -1;
    mTakenItem = nullptr;
    viewport()->update();
}

Qt::DropAction CqvDraggableCheckBoxListWidget::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

void CqvDraggableCheckBoxListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CqvDraggableCheckBoxListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isOwnRowDrag(event, this, mDragPayload)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    updateDropMark(event->pos());
}

void CqvDraggableCheckBoxListWidget::updateDropMark(const QPoint& pos)
{
    auto* target = static_cast<CqvDraggableListWidgetItem*>(itemAt(pos));
    int mark = CqvDraggableListWidgetItem::MarkAbove;
    // Over a row the mark goes above it, where dropEvent() will insert. Empty space counts only
    // for x > 0, as in dropEvent(), and with no rows left there is nothing to mark.
    if (!target && pos.x() > 0 && count() > 0) {
        // Below or between the rows: above the first row at or below the position, else below
        // the last row.
        for (int i = 0; i < count() && !target; ++i) {
            const QRect rowRect = visualItemRect(item(i));
            if (rowRect.contains(pos) || rowRect.top() > pos.y()) target = static_cast<CqvDraggableListWidgetItem*>(item(i));
        }
        if (!target) {
            target = static_cast<CqvDraggableListWidgetItem*>(item(count() - 1));
            mark = CqvDraggableListWidgetItem::MarkBelow;
        }
    }
    if (!target) {
        if (mMarkedItem) mMarkedItem->dropMark = CqvDraggableListWidgetItem::NoMark;
        mMarkedItem = nullptr;
        viewport()->update();
        return;
    }
    // Compared before the mark is overwritten, so that moves within the same row cause no repaint.
    const bool unchanged = mMarkedItem == target && target->dropMark == mark;
    if (mMarkedItem && mMarkedItem != target) mMarkedItem->dropMark = CqvDraggableListWidgetItem::NoMark;
    target->dropMark = mark;
    mMarkedItem = target;
    if (!unchanged) viewport()->update();
}

void CqvDraggableCheckBoxListWidget::dropEvent(QDropEvent* event)
{
    CqvCheckBoxListWidget::dropEvent(event);
    if (event->mimeData()->hasUrls() || !isOwnRowDrag(event, this, mDragPayload)) return;
    const QPoint pos = event->pos();
    QListWidgetItem* target = itemAt(pos);
    // Empty space means the end, which is row 0 when the dragged row was the only one. -1 makes
    // startDrag() restore the old order.
    mDropRow = target ? row(target) : (pos.x() > 0 ? count() : -1);
    if (mDropRow == -1) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

CqvDraggableCheckBoxListWidgetDelegate::CqvDraggableCheckBoxListWidgetDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CqvDraggableCheckBoxListWidgetDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto* list = qobject_cast<const QListWidget*>(parent());
    const QListWidgetItem* row = list ? list->item(index.row()) : nullptr;
    // Only UserType rows are cast: CqvDraggableListWidgetItem passes that type, while plain items
    // have type 0.
    if (!row || row->type() != QListWidgetItem::UserType) return;
    const int mark = static_cast<const CqvDraggableListWidgetItem*>(row)->dropMark;
    if (mark == CqvDraggableListWidgetItem::NoMark) return;
    const QRect r = option.rect;
    QLinearGradient gradient(0, 0, r.width() / 2.0, 0);
    gradient.setColorAt(0, QColor(58, 118, 166));
    gradient.setColorAt(1, QColor(157, 213, 246));
    gradient.setSpread(QGradient::PadSpread);
    // The view paints its other rows with the same painter, so pen and render hint are restored
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(gradient), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int y = mark == CqvDraggableListWidgetItem::MarkAbove ? r.top() : r.bottom();
    painter->drawLine(r.left() + 5, y, r.right() - 5, y);
    painter->restore();
}
