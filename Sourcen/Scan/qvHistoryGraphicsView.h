#pragma once

#include <QtCore/QTimeLine>
#include <QtWidgets/QAbstractItemView>

class CqvHistoryItem;
class CqvHistoryModel;
class CqvScanFrame;
class CqvUndoCommand_Base;
class QAbstractButton;
class QUndoStack;

// The history strip: the entries of a history model as a row of 150 x 118 cells, paged left and
// right with an animation. Selecting an entry walks the front frame's undo stack to the state
// after it; an entry's checkbox switches its changes off or on while the later entries stay
// applied (the stack is walked back, the entry's commands suppressed, and walked forward
// again); switching a filter panel off or on does the same for all entries of its filter name.
// The walks keep the frame's 100 % bitmaps until they have finished.
class CqvHistoryGraphicsView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit CqvHistoryGraphicsView(QWidget* parent = nullptr);
    ~CqvHistoryGraphicsView() override;

    // Takes a CqvHistoryModel; the model's first entry becomes current.
    void setModel(QAbstractItemModel* model) override;
    CqvHistoryModel* historyModel() const { return mModel; }
    void setPageButtons(QAbstractButton* forward, QAbstractButton* backward);

    void selectIndex(const QModelIndex& index, bool fromUser);
    void selectLast();
    // Brings the frame to the state of the current row, walking the stack when `fromUser`.
    void applyCurrentRow(bool fromUser);
    void switchOffFilterName(int filterName);
    void switchOnFilterName(int filterName);
    // The Automatic and Pipette entries belong to the Histogram (4) and Gradation (5) panels.
    void switchOffLinkedFilterNames(int panelName);
    void switchOnLinkedFilterNames(int panelName);

    void setModelDriven(bool on) { mModelDriven = on; }
    bool isModelDriven() const { return mModelDriven; }
    void setGeometryFrozen(bool on) { mGeometryFrozen = on; }
    int currentRow() const { return mCurrentRow; }
    int pageIndex() const { return mPageIndex; }
    int itemsPerPage() const { return mItemsPerPage; }
    bool isAnimating() const { return mAnimating; }
    void pageForward(int pages);
    void pageBackward(int pages);

    // The model's side of the link.
    void forgetModel();
    void detachCurrentEntry();
    void attachStartEntry(CqvHistoryItem* entry);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

public slots:
    void updateGeometries() override;

signals:
    void signalHistorySelectionUpdateTriggered(int row, bool redo);

protected:
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotOnePageForward() { pageForward(1); }
    void slotOnePageBackward() { pageBackward(1); }
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();
    void slotHistorySelectionUpdateTriggered(int row, bool redo);

private:
    CqvScanFrame* frame() const;
    QUndoStack* stack() const;
    int rows() const;
    CqvHistoryItem* entry(int row) const;
    // 0 while hidden, the animation's offset while it runs, else the page's.
    int scrollOffset() const;
    void updatePageButtons();
    void startPageAnimation(int newPageIndex, bool forward);
    // The frame's 100 % bitmaps go when they are no longer at the scaled resolution.
    void refresh();
    void undoOne(QUndoStack* undoStack, CqvUndoCommand_Base* command);
    void redoOne(QUndoStack* undoStack, CqvUndoCommand_Base* command);
    void undoRows(int from, int to, int offset, bool suppress, int suppressRow);
    void redoRows(int from, int to, int offset, bool unsuppress, int unsuppressRow, bool partialLast);
    void undoRowsOfFilterName(int from, int to, int filterName);
    int redoRowsOfFilterName(int from, int to, int filterName);
    void switchLinkedFilterNames(int panelName, bool on);
    // Selects the nearest entry left of the row that is switched on (row 0 always is).
    void selectNearestOnLeftOf(int row);
    // Clears the hold flag of the panel of the filter name.
    void releasePanel(int filterName) const;
    void countDown(int row);
    void countUp(int row);

    CqvHistoryModel* mModel = nullptr;
    double mItemOpacity = 1.0;
    QAbstractButton* mForwardButton = nullptr;
    QAbstractButton* mBackwardButton = nullptr;
    QTimeLine mPageTimeLine;
    bool mAnimating = false;
    int mAnimatedOffset = 0;
    int mPageIndex = 0;
    int mItemsPerPage = 8;
    CqvHistoryItem* mCurrentEntry = nullptr;
    int mCurrentRow = 0;
    int mHoverRow = 0;
    bool mSwitchOnTarget = false;
    bool mModelDriven = false;
    bool mToggled = false;
    bool mGeometryFrozen = false;
    bool mCheckboxPress = false;
};
