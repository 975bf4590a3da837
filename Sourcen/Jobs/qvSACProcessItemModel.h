#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QStringList>

#include <vector>

#include "Files/qvProcessedDatabaseT.h"

class CqvSACBaseProcessItem;
class CqvSACFinishedProcessItem;
class CqvSACImageProcessItem;
class CqvSACProcessItem;
class QAbstractItemView;

// The rows of an archive-run table, one item per row; the model owns its items. An index's
// internal pointer is the item of its row, which the delegates draw from.
class CqvSACBaseProcessItemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CqvSACBaseProcessItemModel(QObject* parent = nullptr);
    ~CqvSACBaseProcessItemModel() override;

    // Appends the item as the last row and scrolls the view, when set, to it.
    void addItem(CqvSACBaseProcessItem* item);
    // A plain message row in state 0.
    CqvSACBaseProcessItem* createItem(const QString& information, int step);
    // Deletes every item without telling the views.
    void clearItems();
    // Deletes every item inside a model reset.
    void removeAllItems();
    // The newest row created by `step`; null when there is none.
    CqvSACBaseProcessItem* lastItemOfStep(int step) const;
    const std::vector<int>& columnWidths() const { return mColumnWidths; }
    // Not owned.
    void setView(QAbstractItemView* view) { mView = view; }
    QAbstractItemView* view() const { return mView; }
    int itemCount() const { return int(mItems.size()); }
    CqvSACBaseProcessItem* itemAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Qt's roles-to-values form stays visible beside the cell text hook below.
    using QAbstractTableModel::itemData;

public slots:
    // From an item's signalUpdate: dataChanged for its row, in `column` or (below 0) in all.
    void slotUpdateItem(int column);

protected:
    virtual QVariant itemData(const QModelIndex& index, CqvSACBaseProcessItem* item) const;
    virtual QString columnTitle(int column) const;
    virtual QString columnToolTip(int column) const;
    virtual QVariant itemDecoration(const QModelIndex& index, CqvSACBaseProcessItem* item) const;
    virtual QVariant itemAlignment(const QModelIndex& index, CqvSACBaseProcessItem* item) const;
    virtual QSize rowSizeHint() const;

    // One column: its title, tool tip and default width.
    void addColumn(const QString& title, const QString& toolTip, int width);

    bool mColumnsSetUp = false;
    QAbstractItemView* mView = nullptr;
    std::vector<CqvSACBaseProcessItem*> mItems;
    std::vector<QString> mColumnTitles;
    std::vector<QString> mColumnToolTips;
    std::vector<int> mColumnWidths;
};

// The rows of the current archive run: messages, prescans, frame finding and one row per frame.
class CqvSACProcessItemModel : public CqvSACBaseProcessItemModel
{
    Q_OBJECT

public:
    explicit CqvSACProcessItemModel(QObject* parent = nullptr);

    // Both made in state 1.
    CqvSACImageProcessItem* createImageItem(const QString& information);
    CqvSACProcessItem* createProcessItem(const QString& information, int step);
    // Every row deletes its result file, in row order.
    void deleteAllResults();
    // The rows whose result file can be opened.
    int countOpenableResults() const;

protected:
    QVariant itemData(const QModelIndex& index, CqvSACBaseProcessItem* item) const override;
};

// The saved images of this and earlier runs, with a thumbnail column whose row height the
// dialog's slider sets.
class CqvSACFinishedProcessItemModel : public CqvSACBaseProcessItemModel
{
    Q_OBJECT

public:
    explicit CqvSACFinishedProcessItemModel(QObject* parent = nullptr);

    // `imageItem` is the CqvSACImageProcessItem whose result exists.
    CqvSACFinishedProcessItem* addFromImageItem(QObject* imageItem);
    // Null, and nothing added, for a row older than a valid `cutOff` (the caller deletes it).
    CqvSACFinishedProcessItem* addFromDatabaseRow(const CqvSACPreloadSet& row, const QDateTime& cutOff);
    QList<CqvSACFinishedProcessItem*> itemsNeedingDatabaseUpdate() const;
    QSize rowSize() const { return mRowSize; }

public slots:
    void slotItemHeightChanged(int height);

protected:
    QVariant itemData(const QModelIndex& index, CqvSACBaseProcessItem* item) const override;
    QSize rowSizeHint() const override { return mRowSize; }

private:
    QSize mRowSize {20, 20};
};
