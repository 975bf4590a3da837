#pragma once

#include <QtCore/QPersistentModelIndex>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPen>
#include <QtWidgets/QAbstractItemView>

class QMenu;
class QTimeLine;
class QTimer;
class QToolButton;

// Paints the items of the filter tool bar in one column, each icon centred over an optional
// label; shows as many whole items as fit and scrolls page by page with an animation. Three
// item sizes and the labels can be switched from the context menu. Tool buttons pop up their
// menus, and files dropped on the job-manager button among the items reach it.
class CqvToolbarGraphicsView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit CqvToolbarGraphicsView(QWidget* parent = nullptr);

    void setScrollButtons(QWidget* up, QWidget* down);
    void setSizeModeAndTextVisibility(int mode, bool textVisible);
    int sizeMode() const { return mSizeMode; }
    bool isTextVisible() const { return mTextVisible; }
    QSize contentSize() const;
    int contentWidth() const;
    // An item's width in the current size: the designed one, or that of the widest text.
    int itemWidth() const;
    int contentHeight() const;
    void updateButtonWidths();
    void setMenuPlacement(bool floating, bool dockedAtLeft);
    void layoutRows();
    void updateObject(QObject* object);
    void scrollPagesDown(int pages);
    void scrollPagesUp(int pages);

    int pageRows() const { return mPageRows; }
    int firstShownRow() const { return mFirstRow; }
    int lastShownRow() const { return mLastRow; }
    int rowHeight(int row) const;
    int rowTop(int row) const;
    int currentButtonHeight() const { return mButtonHeight; }
    QMenu* contextMenu() const { return mContextMenu; }
    bool isScrolling() const { return mScrolling; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void signalGeometryChanged(bool widthChange);
    void signalWidthWillChange();
    void signalWidthHasChanged();

public slots:
    void slotObjectVisibilityChanged();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override { }
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void slotOnePageDownward();
    void slotOnePageUpward();
    void slotScrollTimeLineChanged(int value);
    void slotScrollTimeLineFinished();
    void slotVisibleTimeLineChanged(int value);
    void slotVisibleTimeLineFinished();
    void slotSizeModeChanged();
    void slotTextVisibilityChanged();
    void slotWidthTimeLineChanged(int value);
    void slotWidthTimeLineFinished();
    void slotHeightTimeLineChanged(int value);
    void slotHeightTimeLineFinished();
    void slotMenuTimerFinished();

private:
    QObject* objectAt(int row) const;
    QObject* objectAt(const QModelIndex& index) const { return index.isValid() ? objectAt(index.row()) : nullptr; }
    bool isTwoLineRow(int row) const;
    int rowAt(int y) const;
    bool isRowFullyVisible(int row) const;
    void updateLineHeights();
    void updateBaseRowHeight();
    void updateMenuChecks();
    void updateScrollButtons();
    // Animates the offset from where it is to the top of the new first row.
    void scrollToFirstRow(int first);
    void updateButtonsVisibility();
    void setButtonHeight(int height);
    void setHoverIndex(const QModelIndex& index);
    void showButtonMenu(QToolButton* button, const QPoint& at);
    QPoint menuPosition(const QPoint& at, const QSize& menuSize) const;
    QPoint menuAnchor(const QModelIndex& index) const;
    QToolButton* enabledMenuButton(const QModelIndex& index) const;

    int mItemWidth[3] = {56, 50, 42};
    int mIconSize[3] = {32, 28, 24};
    int mLineHeight[3] = {12, 11, 10};
    QFont mFonts[3];
    int mSizeMode = 2;
    bool mTextVisible = true;
    int mBaseRowHeight = 0;
    int mPageRows = 0;
    int mFirstRow = 0;
    int mLastRow = 0;
    int mScrollOffset = 0;
    bool mScrolling = false;
    QWidget* mUpButton = nullptr;
    QWidget* mDownButton = nullptr;
    int mNaturalButtonHeight = 0;
    int mButtonHeight = 0;
    bool mButtonsShown = false;
    QTimeLine* mScrollTimeLine = nullptr;
    QTimeLine* mButtonsTimeLine = nullptr;
    QTimeLine* mWidthTimeLine = nullptr;
    QTimeLine* mHeightTimeLine = nullptr;
    int mAnimatedWidth = 0;
    bool mWidthAnimating = false;
    bool mHeightAnimating = false;
    QMenu* mContextMenu = nullptr;
    QList<QAction*> mSizeActions;
    QList<QAction*> mTextActions;
    QTimer* mMenuTimer = nullptr;
    QPersistentModelIndex mPressedIndex;
    QPersistentModelIndex mHoverIndex;
    bool mFloating = false;
    bool mDockedAtLeft = true;
    QPen mSeparatorDark;
    QPen mSeparatorLight;
    // The item width last handed to the bar by updateObject, -1 before.
    int mReportedItemWidth = -1;
};
