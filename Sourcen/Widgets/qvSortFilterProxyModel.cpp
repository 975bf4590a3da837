/*
 * Maps a row of the sorted and filtered view back to the source model and returns that index's
 * internal pointer.
 */
#include "Widgets/qvSortFilterProxyModel.h"

CqvSortFilterProxyModel::CqvSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void* CqvSortFilterProxyModel::itemAtRow(int row) const
{
    if (row >= rowCount(QModelIndex())) return nullptr;
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.internalPointer() : nullptr;
}
