#pragma once

#include <QtCore/QSortFilterProxyModel>

// The base of the program's sort and filter proxies (job list, light table, tool bar): sorting
// and filtering follow the source's changes.
class CqvSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CqvSortFilterProxyModel(QObject* parent = nullptr);

    // The item behind a view row: the internal pointer of the mapped source index; null for a
    // row outside the proxy or a source index that does not map.
    void* itemAtRow(int row) const;
};
