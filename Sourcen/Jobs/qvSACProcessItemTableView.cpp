/*
 * Connects user input on the archive-run tables to the items behind the rows. Clicks, double
 * clicks, menu actions and keys are resolved to an item through the index's internal pointer, and
 * the item then opens or reveals its own result.
 */
#include "Jobs/qvSACProcessItemTableView.h"

#include "Jobs/qvSACProcessItemModel.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

namespace {
constexpr int kStateColumn = 1;
// Exists only in the finished table; the current run has columns 0 to 3, so its clicks never match
// this.
constexpr int kRevealColumn = 5;

// Valid only for indexes made by CqvSACBaseProcessItemModel, since the cast is unchecked.
CqvSACBaseProcessItem* itemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<CqvSACBaseProcessItem*>(index.internalPointer()) : nullptr;
}
} // namespace

CqvSACProcessItemTableView::CqvSACProcessItemTableView(QWidget* parent) : CqvProcessItemTableView(parent)
{
    // The dialog may take the selection through a queued connection.
    qRegisterMetaType<QList<CqvSACBaseProcessItem*>>("QList<CqvSACBaseProcessItem*>");
}

QList<CqvSACBaseProcessItem*> CqvSACProcessItemTableView::selectedItems() const
{
    QList<CqvSACBaseProcessItem*> items;
    if (!selectionModel()) return items;
    // Yields one index per row, and only for rows whose cells are all selected, so no item appears
    // twice.
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        if (CqvSACBaseProcessItem* item = itemOf(index)) items.append(item);
    return items;
}

CqvSACBaseProcessItem* CqvSACProcessItemTableView::singleSelectedItem() const
{
    const QList<CqvSACBaseProcessItem*> items = selectedItems();
    return items.size() == 1 ? items.first() : nullptr;
}

void CqvSACProcessItemTableView::restoreHeaderState(const QByteArray& state)
{
    if (!state.isEmpty()) {
        CqvProcessItemTableView::restoreHeaderState(state);
        return;
    }
    // The model must be set before this call, or the default widths are not applied.
    const auto* items = qobject_cast<const CqvSACBaseProcessItemModel*>(model());
    if (!items) return;
    // Keeps the default widths from being announced as resizes; the previous blocking state is
    // restored afterwards.
    const bool blocked = header()->blockSignals(true);
    const std::vector<int>& widths = items->columnWidths();
    for (size_t i = 0; i < widths.size(); ++i) header()->resizeSection(int(i), widths[i]);
    header()->blockSignals(blocked);
}

void CqvSACProcessItemTableView::slotSelectionChanged()
{
    emit signalSelectionChanged(selectedItems());
}

void CqvSACProcessItemTableView::slotDoubleClicked(const QModelIndex& index)
{
    if (CqvSACBaseProcessItem* item = itemOf(index)) item->openInImageViewer();
}

void CqvSACProcessItemTableView::slotOpenImageViewer()
{
    if (CqvSACBaseProcessItem* item = singleSelectedItem()) item->openInImageViewer();
}

void CqvSACProcessItemTableView::slotOpenFileBrowser()
{
    if (CqvSACBaseProcessItem* item = singleSelectedItem()) item->revealInFileBrowser();
}

void CqvSACProcessItemTableView::updateContextMenu()
{
    // Null for none or several selected rows, which disables both actions.
    CqvSACBaseProcessItem* item = singleSelectedItem();
    previewAction()->setEnabled(item && item->state() == 4);
    revealAction()->setEnabled(item && item->canRevealInFileBrowser());
}

void CqvSACProcessItemTableView::handleClick(const QModelIndex& index)
{
    CqvSACBaseProcessItem* item = itemOf(index);
    if (!item) return;
    if (index.column() == kStateColumn)
        item->openInImageViewer();
    else if (index.column() == kRevealColumn)
        item->revealInFileBrowser();
}

void CqvSACProcessItemTableView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (mEnterOpensItem && enter && selectionModel()) {
        // Uses the current row, not the selection, and consumes the key so the base class does not
        // handle it too.
        slotDoubleClicked(selectionModel()->currentIndex());
        return;
    }
    CqvProcessItemTableView::keyPressEvent(event);
}

void CqvSACProcessItemTableView::showEvent(QShowEvent* event)
{
    CqvProcessItemTableView::showEvent(event);
    // New rows are appended at the end, so each showing starts at the latest one.
    scrollToBottom();
}
