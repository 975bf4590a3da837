#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QStringList>

class CqvHotFolder;
class CqvRunningHotFolderProcess;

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
    void refreshHotFolderRow(CqvHotFolder* folder, int column);
    void retranslate();

public slots:
    void slotHotFolderProcessAdded(CqvRunningHotFolderProcess* changedProcess);
    void slotHotFolderProcessRemoved(CqvRunningHotFolderProcess* changedProcess);
    void slotRemoveHotFolder(CqvHotFolder* hotFolder);
    void slotUpdateItem(int column);

private:
    void connectFolder(CqvHotFolder* folder);
    void disconnectFolder(CqvHotFolder* folder);

    QList<CqvHotFolder*> mHotFolders;
    QStringList mHeaders;
    QStringList mTooltips;
};
