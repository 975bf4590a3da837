#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QPointer>

class CqvGlobalFrameListEntry;
class CqvJobMgrGraphicsView;
class CqvJobMgrProxyModel;

// The flat item model of the job manager over the global frame list's own entry list (held by
// pointer, never copied): one row per entry, the entry as every index's internal pointer, no
// display data. The list announces its row changes through it; entries repaint through it.
class CqvJobMgrModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CqvJobMgrModel(QList<CqvGlobalFrameListEntry*>* entries);

    void setProxyModel(CqvJobMgrProxyModel* proxy) { mProxy = proxy; }
    // The job list that shows the model (none detaches it).
    void setView(CqvJobMgrGraphicsView* view);
    CqvJobMgrGraphicsView* getView() const;
    // Selects in the view the rows of the entries marked selected: the first replaces the view's
    // selection, the others join it; entries the proxy filters out are left out.
    void restoreSelection();
    CqvJobMgrProxyModel* getProxyModel() const { return mProxy; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void beginInsertEntry(int row);
    void endInsertEntry();
    void beginRemoveEntry(int row);
    void endRemoveEntry();
    // One row from `from` to the position `to` it takes after the move.
    void beginMoveEntry(int from, int to);
    void endMoveEntry() { endMoveRows(); }
    void beginResetEntries();
    void finishResetEntries() { endResetModel(); }

    // Repaints the entry's row; nothing for an entry that is not in the list.
    void entryChanged(const CqvGlobalFrameListEntry* entry);
    // Asks the view to bring the entry's row into view.
    void scrollToEntry(const CqvGlobalFrameListEntry* entry);
    QModelIndex modelIndexOfEntry(const CqvGlobalFrameListEntry* entry) const;
    int rowOfEntry(const CqvGlobalFrameListEntry* entry) const;
    CqvGlobalFrameListEntry* entryAt(int row) const;

signals:
    // The row a view is to scroll to, in this model's rows.
    void signalScrollToRow(int row);

private:
    QList<CqvGlobalFrameListEntry*>* mEntries = nullptr;
    CqvJobMgrProxyModel* mProxy = nullptr;
    QPointer<CqvJobMgrGraphicsView> mView;
};
