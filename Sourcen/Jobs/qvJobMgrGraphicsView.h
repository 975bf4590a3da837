#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>

class CqvGlobalFrameListEntry;
class CqvJobMgrModel;
class CqvJobMgrProxyModel;
class QDrag;
class QMimeData;
class QTimeLine;

// The job list of the job manager: every entry of the global frame list that the job manager's
// proxy passes, one 74-pixel row each, painted by the entry itself. The view keeps the
// entries' selection marks in step with its selection, scrolls (also smoothly to the entry in
// work), reorders entries by an internal drag, takes files dropped from outside, forwards
// presses on an entry's own buttons, dims all rows but one while the window works on it and
// cross-fades when the whole list changes. Every row it signals or takes is a source row (the
// entry's index in the global frame list), never a proxy row. Main thread only.
class CqvJobMgrGraphicsView : public QAbstractItemView
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 74;
    // Focus values besides a source row.
    static constexpr int kNoFocus = -2;
    static constexpr int kAllDimmed = -1;

    explicit CqvJobMgrGraphicsView(QWidget* parent = nullptr);
    ~CqvJobMgrGraphicsView() override;

    // The window's states; each repaints the viewport.
    void setRunning(bool running);
    void setLocked(bool locked);
    void setCopyPasteMode(bool on);
    // A source row shown at full strength with every other row dimmed, kAllDimmed or kNoFocus.
    void setFocusEntry(int sourceRow);
    bool isRunning() const { return mRunning; }
    bool isLocked() const { return mLocked; }
    bool isCopyPasteMode() const { return mCopyPasteMode; }
    int focusEntry() const { return mFocusEntry; }
    bool isDragAndDropAllowed() const { return mDragAndDropAllowed; }
    bool isFading() const { return mFading; }

    // For scanners that deliver several images per source: no reordering, no drops.
    void disableDragAndDrop();
    // Lays a fading picture of the present content over the view.
    void startFading();

    void selectEntry(int sourceRow);
    void setSelectedEntries(const QList<CqvGlobalFrameListEntry*>& entries);
    QList<CqvGlobalFrameListEntry*> selectedEntries() const { return mSelectedEntries; }
    // In selection order; rows that map to no source row are left out.
    QList<int> selectedSourceRows() const;
    int sourceRowOfEntry(const CqvGlobalFrameListEntry* entry) const;
    int entryCount() const;

    // The job model's side: its rows come, go and are reset under the view.
    void scrollToEntryAnimated(int sourceRow);
    bool removeFromSelectedEntries(CqvGlobalFrameListEntry* entry);
    void clearSelectedEntries();
    void updateScrollBars();

    // The picture a drag of the selected rows carries: at most 10 rows stacked 10 pixels apart,
    // each fainter than the one above.
    QImage dragImage() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void signalEntryDoubleClicked(int sourceRow);
    void signalRowsMovedTo(int sourceRow);
    void signalURLsDropped(QList<QUrl> urls);
    void signalDeletePressed();
    void signalCopyPasteOriginSelected(int sourceRow);
    void signalSelectionChanged();

public slots:
    void slotDoubleClicked(const QModelIndex& index);
    void slotFilterInvalidated();
    void slotScrollTimeLineChanged(int value);
    void slotScrollTimeLineFinished();
    void slotFadingAnimationFinished();
    void slotQuadraticThumbnailPaintingChanged(bool quadratic);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    // Runs the drag of the selected rows; the window system's drag loop.
    virtual Qt::DropAction execDrag(QDrag* drag);

private:
    CqvJobMgrProxyModel* proxy() const;
    CqvJobMgrModel* jobModel() const;
    // The entry behind a view index or a view point; null for none.
    CqvGlobalFrameListEntry* entryOfIndex(const QModelIndex& index) const;
    // A viewport point in the coordinates of the row it lies in.
    QPoint pointInEntry(const QPoint& point) const;
    // The scroll value that brings the row into view; -1 when it is in view already.
    int scrollValueFor(const QModelIndex& index) const;
    int selectionMark() const;
    void syncSelectedEntries();
    QModelIndexList selectedRows() const;
    void syncIfSelectionChanged(const QModelIndexList& before);
    void repaintEntry(const CqvGlobalFrameListEntry* entry);
    void startEntryDrag(const QPoint& position);
    void restoreDragCursor();

    bool mCopyPasteMode = false;
    QList<CqvGlobalFrameListEntry*> mSelectedEntries;
    QPoint mDragStartPosition;
    bool mDragCursorSet = false;
    // The payload of the drag this view runs, while it runs.
    const QMimeData* mDragPayload = nullptr;
    bool mRunning = false;
    int mFocusEntry = kNoFocus;
    bool mLocked = false;
    QTimeLine* mScrollTimeLine = nullptr;
    int mScrollTarget = 0;
    bool mFading = false;
    bool mDragAndDropAllowed = true;
};
