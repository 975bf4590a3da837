#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QStyledItemDelegate>

#include <vector>

class QAbstractItemView;

// Draws the state icons (the wait icon turned by the row's angle) and the reveal icons of the
// archive-run tables; the icons are rendered once per delegate.
class CqvSACProcessItemTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CqvSACProcessItemTableDelegate(QObject* parent, QAbstractItemView* view);

    // Null outside 0 to 6 and for state 0.
    QPixmap stateIcon(int state) const;
    // 0 the folder cannot be revealed, 1 it can.
    QPixmap revealIcon(int canReveal) const;
    void paintStateIcon(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintRevealIcon(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The styled cell, then what the subclass draws into its columns.
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Nothing here: the state and reveal columns are not the same in both tables.
    virtual void paintColumn(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QAbstractItemView* mView = nullptr;

private:
    void buildIcons();

    bool mIconsBuilt = false;
    std::vector<QPixmap> mStateIcons;
    std::vector<QPixmap> mRevealIcons;
};

// The current run: state icon and progress bar.
class CqvSACRunningProcessItemTableDelegate : public CqvSACProcessItemTableDelegate
{
    Q_OBJECT

public:
    CqvSACRunningProcessItemTableDelegate(QObject* parent, QAbstractItemView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintColumn(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintProgress(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// The finished list: state icon, thumbnail and reveal icon.
class CqvSACFinishedProcessItemTableDelegate : public CqvSACProcessItemTableDelegate
{
    Q_OBJECT

public:
    CqvSACFinishedProcessItemTableDelegate(QObject* parent, QAbstractItemView* view);

protected:
    void paintColumn(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintThumbnail(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
