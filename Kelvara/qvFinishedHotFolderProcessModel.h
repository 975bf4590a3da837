#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QStringList>

class CqvFinishedHotFolderProcess;
class CqvHotFolder;
class CqvParameterSet;
class CqvRunningHotFolderProcess;
class QAbstractItemView;
class QAbstractProxyModel;

// The finished jobs under their hot folders. An ended job passes through here: it becomes a
// finished job, is stored with its folder (which writes its database row) and is deleted.
class CqvFinishedHotFolderProcessModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 7;

    explicit CqvFinishedHotFolderProcessModel(QObject* parent = nullptr);
    ~CqvFinishedHotFolderProcessModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setHotFolders(const QList<CqvHotFolder*>& folders);
    void addHotFolder(CqvHotFolder* folder, bool followDeletion);
    void stopFollowingDeletion(CqvHotFolder* folder);
    CqvHotFolder* hotFolderAt(int row) const;
    int rowOfHotFolder(const CqvHotFolder* folder) const;
    // Null for an empty name; the folder of that name, else a new placeholder the model keeps.
    CqvHotFolder* findOrCreateHotFolder(const QString& name);
    // Null when a valid cut-off finds the row too old.
    static CqvFinishedHotFolderProcess* finishedJobFromRow(
        const CqvParameterSet& row, const QByteArray& thumbnail, const QDateTime& cutOff);
    // Adds a finished job read from the database to its folder, without writing it again.
    void addFinishedJob(CqvFinishedHotFolderProcess* job);
    // The most finished jobs one folder's list keeps; the oldest beyond it leave, as those past
    // the keep time do. A server that runs for weeks holds no more than that.
    static constexpr int kMaxFinishedJobsPerFolder = 2000;
    // Now minus the keep time in days; null (keep for ever) for 0 days or less.
    static QDateTime keepCutOff(int keepDays);
    // Removes the folder's oldest finished jobs while it has more than the count, or while they
    // ended before a valid cut-off; the identifications of the removed ones (for their database
    // rows), jobs without a time left out.
    QStringList trimFinishedJobs(CqvHotFolder* folder, const QDateTime& cutOff);
    QList<CqvHotFolder*> expandedHotFolders() const;
    // The views lay their rows out anew.
    void setItemHeight(int height);
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    QAbstractProxyModel* proxy() const { return mProxy; }
    void setView(QAbstractItemView* view) { mView = view; }
    QAbstractItemView* view() const { return mView; }
    QSize itemSize() const { return mItemSize; }
    void retranslate();

signals:
    // Finished jobs left the list when a job ended: their database rows go as well.
    void signalFinishedJobsDropped(const QStringList& identifications);

public slots:
    void slotHotFolderProcessFinished(CqvRunningHotFolderProcess* runningProcess);
    void slotRemoveHotFolder(CqvHotFolder* hotFolder);

private:
    QList<CqvHotFolder*> mHotFolders;
    QStringList mHeaders;
    QStringList mTooltips;
    QSize mItemSize {20, 20};
    QAbstractProxyModel* mProxy = nullptr;
    QAbstractItemView* mView = nullptr;
};
