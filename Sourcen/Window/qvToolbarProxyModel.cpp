/*
 * Filters rows by asking the source model whether the object behind each one is visible, and
 * translates proxy rows to source rows for the separator marks.
 */
#include "Window/qvToolbarProxyModel.h"

#include "Window/qvToolbarModel.h"

CqvToolbarProxyModel::CqvToolbarProxyModel(QObject* parent) : CqvSortFilterProxyModel(parent) { }

bool CqvToolbarProxyModel::hasSeparatorAfter(int proxyRow) const
{
    if (proxyRow < 0 || proxyRow >= rowCount()) return false;
    // Marks count source rows: in source order with row 0 hidden, proxy row 1 asks about source
    // row 2.
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    const auto* model = qobject_cast<const CqvToolbarModel*>(sourceModel());
    if (!source.isValid() || !model) return false;
    return model->hasSeparatorAfter(source.row());
}

bool CqvToolbarProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* model = qobject_cast<const CqvToolbarModel*>(sourceModel());
    if (!model) return true;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    if (!index.isValid()) return true;
    return model->isObjectVisible(static_cast<QObject*>(index.internalPointer()));
}
