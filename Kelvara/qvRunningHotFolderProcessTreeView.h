#pragma once

#include "Widgets/qvSortFilterProxyModel.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

#include <vector>

class CqvHotFolder;
class CqvRunningHotFolderProcessModel;
class QAbstractProxyModel;

// The processing tree's sorting: equal rows always come in ascending name order.
class CqvRunningHotFolderProcessProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT
public:
    using CqvSortFilterProxyModel::CqvSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The state column of a job: the file icon while it waits, the turning wait icon afterwards.
class CqvRunningHotFolderProcessTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CqvRunningHotFolderProcessTableDelegate(QObject* parent = nullptr);
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractProxyModel* mProxy = nullptr;
    std::vector<QPixmap> mIcons;
};

// The Processing page's tree: each hot folder with its waiting and running jobs.
class CqvRunningHotFolderProcessTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit CqvRunningHotFolderProcessTreeView(QWidget* parent = nullptr);
    ~CqvRunningHotFolderProcessTreeView() override;

    // Empty bytes: the default widths, sorted by the first column ascending.
    void restoreHeaderState(const QByteArray& state);
    void expandHotFolder(CqvHotFolder* folder);

private:
    CqvRunningHotFolderProcessModel* mModel = nullptr;
};
