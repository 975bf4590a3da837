#pragma once

#include "Widgets/qvCheckBoxListWidget.h"

#include <QtWidgets/QStyledItemDelegate>

class CqvDraggableListWidgetItem;
class QDrag;
class QMimeData;

// A check-box list whose rows the user reorders by dragging, with a painted insertion mark.
class CqvDraggableCheckBoxListWidget : public CqvCheckBoxListWidget
{
    Q_OBJECT
public:
    explicit CqvDraggableCheckBoxListWidget(QWidget* parent = nullptr);

    using CqvCheckBoxListWidget::addItem;
    QListWidgetItem* addItem(const QString& text, const QString& toolTip) override;
    bool isDragging() const override { return mDraggedRow >= 0; }
    // Set by the first successful reordering; the widget never clears it.
    bool orderChanged() const { return mOrderChanged; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Runs the drag and answers its action; the seam where tests drop while it runs.
    virtual Qt::DropAction execDrag(QDrag* drag);
    // Qt's own drag start stays visible beside the one of the mouse handlers below.
    using CqvCheckBoxListWidget::startDrag;

private:
    void startDrag(const QPoint& pos);
    void updateDropMark(const QPoint& pos);

    bool mOrderChanged = false;
    QPoint mDragStart;
    int mDraggedRow = -1;
    int mDropRow = -1;
    QListWidgetItem* mTakenItem = nullptr;
    CqvDraggableListWidgetItem* mMarkedItem = nullptr;
    const QMimeData* mDragPayload = nullptr;
};

// Paints the insertion mark of a row: a blue line along its top or bottom edge.
class CqvDraggableCheckBoxListWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CqvDraggableCheckBoxListWidgetDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
