#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QReadWriteLock>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

class CqvHotFolder;
class CqvRunningHotFolderProcess;
class QAbstractItemView;
class QAbstractProxyModel;

// The waiting and running jobs under their hot folders. A new job passes through here: its
// source file is locked at the controller and the job is queued at its folder.
class CqvRunningHotFolderProcessModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 6;

    explicit CqvRunningHotFolderProcessModel(QObject* parent = nullptr);
    ~CqvRunningHotFolderProcessModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setHotFolders(const QList<CqvHotFolder*>& folders);
    void addHotFolder(CqvHotFolder* folder);
    int rowOfHotFolder(const CqvHotFolder* folder) const;
    CqvHotFolder* hotFolderAt(int row) const { return mHotFolders.value(row, nullptr); }
    void refreshHotFolderRow(CqvHotFolder* folder, int column);
    void retranslate();
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    QAbstractProxyModel* proxy() const { return mProxy; }
    // The view registers itself (null when it goes).
    void setView(QAbstractItemView* view) { mView = view; }
    QAbstractItemView* view() const { return mView; }
    // A launched job turns its busy indicator every 50 ms until it leaves the list.
    void addAnimatedProcess(CqvRunningHotFolderProcess* job);
    bool isAnimating() const { return mAnimationTimer.isActive(); }
    int animatedCount() const;

public slots:
    void slotHotFolderProcessAdded(CqvRunningHotFolderProcess* changedProcess);
    void slotHotFolderProcessRemoved(CqvRunningHotFolderProcess* changedProcess);
    void slotRemoveHotFolder(CqvHotFolder* hotFolder);
    void slotUpdateItem(int column);
    void slotAnimationTimerFinished();

private:
    // Runs the timer while a job is animated; under the read lock.
    void updateAnimationTimer();
    void connectFolder(CqvHotFolder* folder);
    void disconnectFolder(CqvHotFolder* folder);

    QList<CqvHotFolder*> mHotFolders;
    QStringList mHeaders;
    QStringList mTooltips;
    QAbstractProxyModel* mProxy = nullptr;
    QAbstractItemView* mView = nullptr;
    QTimer mAnimationTimer;
    // Guarded: a job that is deleted without leaving the list through the model drops out.
    QList<QPointer<CqvRunningHotFolderProcess>> mAnimated;
    mutable QReadWriteLock mAnimatedLock;
};
