#pragma once

#include "Dialog/qvProcessItemTableView.h"
#include "Widgets/qvSortFilterProxyModel.h"

#include <QtCore/QList>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyledItemDelegate>

#include <vector>

class CqvFinishedHotFolderProcess;
class CqvFinishedHotFolderProcessModel;
class CqvHotFolder;
class QAbstractProxyModel;

// The processed tree's sorting: equal rows always come in ascending name order.
class CqvFinishedHotFolderProcessProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT
public:
    using CqvSortFilterProxyModel::CqvSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// Thumbnail, state icon and reveal icon of a finished job.
class CqvFinishedHotFolderProcessTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CqvFinishedHotFolderProcessTableDelegate(QObject* parent = nullptr);
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractProxyModel* mProxy = nullptr;
    std::vector<QPixmap> mStateIcons;
    std::vector<QPixmap> mRevealIcons;
};

// The Processed page's tree: each hot folder with its finished jobs; a click on the state icon
// opens the result, one on the reveal icon shows its folder.
class CqvFinishedHotFolderProcessTreeView : public CqvProcessItemTableView
{
    Q_OBJECT
public:
    explicit CqvFinishedHotFolderProcessTreeView(QWidget* parent = nullptr);
    ~CqvFinishedHotFolderProcessTreeView() override;

    // Empty bytes: the default widths, sorted by the first column ascending.
    void restoreHeaderState(const QByteArray& state) override;
    void restoreExpandedFolders();
    void expandHotFolder(CqvHotFolder* folder);
    QList<CqvFinishedHotFolderProcess*> selectedJobs() const;

signals:
    void signalSelectionChanged(QList<CqvFinishedHotFolderProcess*> selectedProcesses);

public slots:
    void slotSelectionChanged();
    void slotHotFolderExpandedCollapsed(const QModelIndex& viewIndex);
    void slotDoubleClicked(const QModelIndex& index) override;
    void slotOpenImageViewer() override;
    void slotOpenFileBrowser() override;

protected:
    void updateContextMenu() override;
    void handleClick(const QModelIndex& index) override;

private:
    CqvFinishedHotFolderProcess* jobAt(const QModelIndex& viewIndex) const;

    CqvFinishedHotFolderProcessModel* mModel = nullptr;
};
