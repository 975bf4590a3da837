#pragma once

#include "Widgets/qvSortFilterProxyModel.h"

#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include <vector>

class CqvHotFolderModel;
class QAbstractProxyModel;

// The hot-folder table's sorting: equal rows always come in ascending name order.
class CqvHotFolderProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT
public:
    using CqvSortFilterProxyModel::CqvSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// Paints the start/stop button of the first column by the folder's state; the stopping icon
// turns with the folder's busy angle.
class CqvHotFolderTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CqvHotFolderTableDelegate(QObject* parent = nullptr);
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractProxyModel* mProxy = nullptr;
    std::vector<QPixmap> mIcons;
};

// The administration page's table of hot folders. While it is empty (and after the first
// folder was added until it is saved) it shows a picture and a "first steps" guide.
class CqvHotFolderTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CqvHotFolderTableView(QWidget* parent = nullptr);
    ~CqvHotFolderTableView() override;

    void restoreHeaderState(const QByteArray& state);
    void hideGuide();
    void updateGuideVisibility();
    void retranslate();
    bool isGuideShown() const { return mShowGuide; }
    const QString& guideTitle() const { return mGuideTitle; }
    const QStringList& guideLines() const { return mGuideLines; }
    QRect guideRect() const { return mGuideRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void updateGeometries() override;

private:
    void fitActivityColumn();
    void buildGuideTexts();
    void layoutGuide();
    void setScrollBarsForGuide();

    CqvHotFolderModel* mModel = nullptr;
    QFont mTitleFont;
    QFont mLineFont;
    QString mGuideTitle;
    QStringList mGuideLines;
    QPixmap mBackground;
    QRect mBackgroundRect;
    QRect mTitleRect;
    std::vector<QRect> mLineRects;
    QRect mGuideRect;
    bool mShowGuide = false;
    bool mInUpdateGeometries = false;
};
