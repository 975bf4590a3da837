/*
 * Presents a list of entry pointers to Qt as a flat table with one column. Rows are read live from
 * the list, and data() stays empty because the view lets the entries paint themselves. Whoever
 * changes the list has to do it between a begin call and its matching end call, or Qt's indexes
 * and the proxy lose step with it. The model also knows its view, so that it can bring back the
 * selection kept in the entries' flags.
 */
#include "Jobs/qvJobMgrModel.h"

#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Jobs/qvJobMgrProxyModel.h"

#include <QtCore/QItemSelectionModel>

CqvJobMgrModel::CqvJobMgrModel(QList<CqvGlobalFrameListEntry*>* entries) : mEntries(entries)
{
}

QModelIndex CqvJobMgrModel::index(int row, int column, const QModelIndex&) const
{
    if (column != 0 || row < 0 || row >= mEntries->size()) return QModelIndex();
    return createIndex(row, 0, mEntries->at(row));
}

QModelIndex CqvJobMgrModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CqvJobMgrModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : mEntries->size();
}

int CqvJobMgrModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CqvJobMgrModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

void CqvJobMgrModel::beginInsertEntry(int row)
{
    beginInsertRows(QModelIndex(), row, row);
}

void CqvJobMgrModel::endInsertEntry()
{
    endInsertRows();
}

void CqvJobMgrModel::beginRemoveEntry(int row)
{
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
}

void CqvJobMgrModel::endRemoveEntry()
{
    endRemoveRows();
}

// Both are positions in the list, to being the one after the move: 1 to 3 passes 4 to Qt, and 3 to
// 1 passes 1.
void CqvJobMgrModel::beginMoveEntry(int from, int to)
{
    // Qt counts the destination before the move: one further down when moving down.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
}

void CqvJobMgrModel::beginResetEntries()
{
    beginResetModel();
}

void CqvJobMgrModel::entryChanged(const CqvGlobalFrameListEntry* entry)
{
    const QModelIndex index = modelIndexOfEntry(entry);
    // The empty role list means that any role may have changed.
    if (index.isValid()) emit dataChanged(index, index, {});
}

void CqvJobMgrModel::scrollToEntry(const CqvGlobalFrameListEntry* entry)
{
    const int row = rowOfEntry(entry);
    if (row >= 0) emit signalScrollToRow(row);
}

QModelIndex CqvJobMgrModel::modelIndexOfEntry(const CqvGlobalFrameListEntry* entry) const
{
    const int row = rowOfEntry(entry);
    return row < 0 ? QModelIndex() : createIndex(row, 0, mEntries->at(row));
}

int CqvJobMgrModel::rowOfEntry(const CqvGlobalFrameListEntry* entry) const
{
    // A linear search; -1 stands for null and for an entry not in the list.
    return entry ? int(mEntries->indexOf(const_cast<CqvGlobalFrameListEntry*>(entry))) : -1;
}

CqvGlobalFrameListEntry* CqvJobMgrModel::entryAt(int row) const
{
    return row >= 0 && row < mEntries->size() ? mEntries->at(row) : nullptr;
}

void CqvJobMgrModel::setView(CqvJobMgrGraphicsView* view)
{
    mView = view;
}

CqvJobMgrGraphicsView* CqvJobMgrModel::getView() const
{
    return mView.data();
}

void CqvJobMgrModel::restoreSelection()
{
    QItemSelectionModel* selection = mView && mProxy ? mView->selectionModel() : nullptr;
    if (!selection) return;
    bool first = true;
    for (int row = 0; row < mEntries->size(); ++row) {
        CqvGlobalFrameListEntry* entry = mEntries->at(row);
        // The entries' flags outlast a view, which is how a new one gets the selection back.
        // Marked entries the proxy hides are skipped below.
        if (!entry || !entry->isSelected()) continue;
        const QModelIndex shown = mProxy->mapFromSource(createIndex(row, 0, entry));
        if (!shown.isValid()) continue;
        const QItemSelectionModel::SelectionFlags flags
            = (first ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) | QItemSelectionModel::Rows;
        selection->select(shown, flags);
        first = false;
    }
}
