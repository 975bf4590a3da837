#pragma once

#include "Widgets/qvSortFilterProxyModel.h"

class CqvZRXThumbnailObj;

// Filters the light table's rows by a name fragment and sorts them by the chosen key, files
// always before folders.
class CqvZRXThumbnailProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CqvZRXThumbnailProxyModel(QObject* parent = nullptr);

    const QString& filterString() const { return m_filterString; }
    int sortType() const { return m_sortType; }
    // Sorting ignores the column, so a sort is forced by switching between columns 0 and 1.
    void resort();

public slots:
    void slotSetFilterString(const QString& filterString);
    void slotSetSortType(int sortType);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_filterString;
    // 0 name, 1 type, 2 rating, 3 colour label, 4 RIR kind; 5 until set sorts by name only
    int m_sortType = 5;
};
