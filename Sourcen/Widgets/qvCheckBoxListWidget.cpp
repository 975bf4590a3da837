/*
 * Builds rows of fixed height and turns mouse releases into check changes and two signals. A press
 * remembers the row and its check state. The release then either toggles the row itself or, with
 * toggling on item click off, lets the base class handle the check box and compares the state with
 * the remembered one. In both cases the state signal comes before the click signal.
 */
#include "Widgets/qvCheckBoxListWidget.h"

#include <QtGui/QMouseEvent>

#include <algorithm>

CqvCheckBoxListWidget::CqvCheckBoxListWidget(QWidget* parent) : QListWidget(parent) {}

QListWidgetItem* CqvCheckBoxListWidget::addItem(const QString& text, const QString& toolTip)
{
    auto* item = new QListWidgetItem(text);
    item->setToolTip(toolTip);
    // The item has no width of its own (an invalid width would drop the whole hint); the view
    // gives the row its width.
    item->setSizeHint(QSize(std::max(0, item->sizeHint().width()), kRowHeight));
    // New items are user-checkable by default.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    QListWidget::addItem(item);
    return item;
}

QListWidgetItem* CqvCheckBoxListWidget::addCheckableItem(const QString& text, const QString& toolTip, bool checked)
{
    QListWidgetItem* item = addItem(text, toolTip);
    // Setting a state is what makes the view draw a check box; the flag below lets the user change
    // it.
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    return item;
}

QListWidgetItem* CqvCheckBoxListWidget::findItem(const QString& text, Qt::MatchFlags flags) const
{
    const QList<QListWidgetItem*> found = findItems(text, flags);
    return found.isEmpty() ? nullptr : found.first();
}

bool CqvCheckBoxListWidget::isItemChecked(const QString& text) const
{
    // The first match decides, even if a later row fits better: with "Color profile" unchecked
    // above "Color" checked, asking for "color" gives false.
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem* candidate = item(i);
        if (candidate->text().startsWith(text, Qt::CaseInsensitive)) return candidate->checkState() == Qt::Checked;
    }
    return false;
}

void CqvCheckBoxListWidget::fitHeightToRows(int maxRows)
{
    // Counts the rows at the time of the call, so later additions need another call. Five rows
    // with a maximum of 3 give 63 px, with 0 they give 105 px.
    int rows = count() > 0 ? count() : 1;
    if (maxRows > 0 && maxRows < rows) rows = maxRows;
    setMaximumHeight(kRowHeight * rows);
}

void CqvCheckBoxListWidget::mousePressEvent(QMouseEvent* event)
{
    mPressedItem = itemAt(event->pos());
    if (mPressedItem) mPressedState = mPressedItem->checkState();
    QListWidget::mousePressEvent(event);
}

void CqvCheckBoxListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || isDragging()) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    if (!mToggleOnItemClick) {
        QListWidgetItem* pressed = mPressedItem;
        const Qt::CheckState before = mPressedState;
        mPressedItem = nullptr;
        QListWidget::mouseReleaseEvent(event);
        // Looked up after the base class has handled the release, so the state compared below is
        // the new one.
        QListWidgetItem* released = itemAt(event->pos());
        if (!released) return;
        if (released == pressed && released->checkState() != before) emit signalItemCheckStateChanged(released);
        emit signalItemClicked(released);
        return;
    }
    // The whole row is the check box.
    QListWidgetItem* clicked = itemAt(event->pos());
    // The base class is not called on this path: its delegate would flip the box a second time
    // when the click lies on the box itself.
    if (!clicked) return;
    if (clicked->flags() & Qt::ItemIsUserCheckable) {
        clicked->setCheckState(clicked->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit signalItemCheckStateChanged(clicked);
    }
    emit signalItemClicked(clicked);
}
