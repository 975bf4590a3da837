#pragma once

#include "Widgets/qvSortFilterProxyModel.h"

// The filter tool bar's view shows the visible items of its model only; a separator marked
// below a hidden item is not drawn.
class CqvToolbarProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CqvToolbarProxyModel(QObject* parent = nullptr);

    bool hasSeparatorAfter(int proxyRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
