#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractItemView>

class CqvCloneProtocolModel;
class QToolButton;

// The strip of the clone protocol: one numbered arrow tag per stroke, 40 pixels a cell, laid
// out from right to left (row 0 at the right end, the newest stroke at the left), without
// scroll bars. A click on a tag switches its stroke and asks for an undo step; the two
// navigation buttons that the panel hands over scroll the strip a step at a time and repeat
// every 200 ms while held. GUI thread only.
class CqvCloneProtocolGraphicsView : public QAbstractItemView
{
    Q_OBJECT

public:
    static constexpr int kCellWidth = 40;
    static constexpr int kTagWidth = 45;
    static constexpr int kTagHeight = 20;
    static constexpr int kRepeatInterval = 200;

    explicit CqvCloneProtocolGraphicsView(QWidget* parent = nullptr);
    ~CqvCloneProtocolGraphicsView() override;

    void setModel(QAbstractItemModel* model) override;
    // The buttons stay the panel's; either may be null. The left one moves to later strokes,
    // the right one to earlier strokes.
    void setNavigationButtons(QToolButton* left, QToolButton* right);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

    int firstVisibleRow() const { return mFirstVisibleRow; }
    int lastVisibleRow() const { return mLastVisibleRow; }
    int capacity() const { return mCapacity; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slotMoveForward();
    void slotMoveBackward();
    void slotUpdateNavigationButtonsWidgetState();
    void slotModelReset();
    void slotShowLastEntry();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    int rowCount() const;
    // The left edge of row r's cell in viewport coordinates.
    int rowLeft(int row) const;
    void moveBackwardBy(int steps);
    void moveForwardBy(int steps);
    // After a move: the last visible row, the buttons and a repaint.
    void afterMove();
    void paintTag(QPainter& painter, int row, bool active) const;

    CqvCloneProtocolModel* mModel = nullptr;
    int mFirstVisibleRow = 0;
    int mLastVisibleRow = 0;
    int mCapacity = 4;
    // Guarded: the panel's widget may destroy a button before the view.
    QPointer<QToolButton> mLeftButton;
    QPointer<QToolButton> mRightButton;
    QTimer* mRepeatTimer = nullptr;
    QMetaObject::Connection mRepeatConnection;
};
