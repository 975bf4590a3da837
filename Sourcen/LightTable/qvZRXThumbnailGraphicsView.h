#pragma once

#include "LightTable/qvZRXBaseGraphicsView.h"

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtGui/QRgb>

class CqvZRXThumbnailTableView;
class QAction;
class QMenu;
class QRubberBand;
class QTimeLine;

// The thumbnail grid of the light table over the controller's proxy model: animated scrolling,
// rubber-band selection, dragging files out, the context menu and renaming in place.
class CqvZRXThumbnailGraphicsView : public CqvZRXBaseGraphicsView
{
    Q_OBJECT
public:
    // 800 ms for a scroll to an entry.
    static constexpr int ScrollAnimationMs = 800;

    explicit CqvZRXThumbnailGraphicsView(QWidget* parent = nullptr);
    ~CqvZRXThumbnailGraphicsView() override;

    CqvZRXThumbnailTableView* tableView() const { return m_tableView; }
    void setTableView(CqvZRXThumbnailTableView* tableView) { m_tableView = tableView; }
    // While set, scrollTo does nothing (the panel switches pages under it).
    void setScrollSuppressed(bool suppressed) { m_scrollSuppressed = suppressed; }
    bool isScrollSuppressed() const { return m_scrollSuppressed; }

    // Up to five selected pictures stacked, the first on top.
    QPixmap dragPixmap();
    // The local-file URLs of the selected rows (a link's target), in the selection's order.
    QList<QUrl> selectedFileUrls() const;
    void updateContextMenu();
    QMenu* contextMenu() const { return m_contextMenu; }
    QAction* renameAction() const { return m_renameAction; }
    QAction* resetRawAction() const { return m_resetRawAction; }
    void setBackgroundColor(const QColor& color);
    QColor cellBackground() const override { return m_backgroundColor; }
    double wheelFactor() const { return m_wheelFactor; }
    QTimeLine* scrollTimeLine() const { return m_timeLine; }
    bool isAnimating() const { return m_animating; }
    // Whether a viewport point lies on the picture of the entry under it.
    bool isOnPicture(const QPoint& point);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void layoutItems() override;
    CqvZRXThumbnailObj* objectAtRow(int row) const override;
    QList<CqvZRXThumbnailObj*> objectsForIndexes(const QModelIndexList& indexes) const override;
    CqvZRXBaseGraphicsObj* graphicsObjForIndex(const QModelIndex& index) override;
    QModelIndex modelIndex(int row, int column) const override;
    CqvZRXBaseGraphicsObj* createGraphicsObj(CqvZRXThumbnailObj* object) override;
    void setObjectsSelected(const QList<CqvZRXThumbnailObj*>& objects, bool selected) override;
    bool isRubberBandActive() const override;
    void selectRectangle(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

    QPair<int, int> scrollValues() const override;
    void setPendingScrollValues(const QPair<int, int>& values) override;

signals:
    void signalOpenFileInfosInJobManager(QList<QUrl> urls);

public slots:
    void slotThumbnailSizeChanged(int size);
    void slotFilterInvalidated();
    void slotScrollSpeedChanged(int scrollSpeed);
    void slotEditorClosed();
    void slotBackgroundColorChanged(QRgb backgroundRGB);
    void slotDoubleClicked(const QModelIndex& viewIndex) override;
    void slotModelAboutToReset();
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();
    void slotOpenThumbnailsInJobManager();
    void slotRenameSelectedFile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateScrollRange();
    void stopAnimation();
    void selectUnderRubberBand(const QPoint& point);
    void startThumbnailDrag(const QPoint& point);
    void restoreOverrideCursor();
    void buildContextMenu();

    CqvZRXThumbnailTableView* m_tableView = nullptr;
    int m_lastViewportWidth = -1;
    QPoint m_dragStart;
    QRubberBand* m_rubberBand = nullptr;
    QPoint m_rubberBandOrigin;
    int m_rubberBandScrollValue = 0;
    bool m_cursorOverridden = false;
    QTimeLine* m_timeLine = nullptr;
    int m_scrollTarget = 0;
    bool m_animating = false;
    bool m_immediateScroll = false;
    double m_wheelFactor = 1.0;
    bool m_scrollSuppressed = false;
    QMenu* m_contextMenu = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_resetRawAction = nullptr;
    QColor m_backgroundColor;
};
