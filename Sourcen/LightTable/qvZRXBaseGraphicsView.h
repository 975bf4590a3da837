#pragma once

#include "LightTable/qvZRXModelView.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractItemView>

class CqvZRXBaseGraphicsObj;
class CqvZRXThumbnailObj;

// An item view that lays its entries out in a grid of square cells with a 5-pixel margin and
// paints every cell through the cell painter of its object instead of an item delegate. Only
// the cells in the update region are painted. GUI thread only.
class CqvZRXBaseGraphicsView : public QAbstractItemView, public CqvZRXModelView
{
    Q_OBJECT
public:
    static constexpr int Margin = 5;

    explicit CqvZRXBaseGraphicsView(QWidget* parent = nullptr);
    ~CqvZRXBaseGraphicsView() override;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int cellSize() const { return m_cellSize; }
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing) { m_editing = editing; }
    const QList<CqvZRXThumbnailObj*>& markedObjects() const { return m_markedObjects; }

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Opacity of the painted cells.
    virtual double itemOpacity() const { return 1.0; }
    // Recomputes columns and rows.
    virtual void layoutItems() = 0;
    virtual CqvZRXThumbnailObj* objectAtRow(int row) const = 0;
    // One new reference on each returned object.
    virtual QList<CqvZRXThumbnailObj*> objectsForIndexes(const QModelIndexList& indexes) const = 0;
    virtual CqvZRXBaseGraphicsObj* graphicsObjForIndex(const QModelIndex& index) = 0;
    virtual QModelIndex modelIndex(int row, int column) const = 0;
    virtual CqvZRXBaseGraphicsObj* createGraphicsObj(CqvZRXThumbnailObj* object) = 0;
    virtual void setObjectsSelected(const QList<CqvZRXThumbnailObj*>& objects, bool selected) = 0;
    virtual int contentOffset() const { return 0; }
    // The solid colour behind the cells, or an invalid colour when the view shows through.
    virtual QColor cellBackground() const { return QColor(); }
    // True when the view paints its viewport's background itself: Qt leaves it unpainted, the
    // cells fill around what they cover opaquely and the view fills what no cell covers, so
    // that a repaint writes each pixel once instead of filling it first and then drawing.
    bool fillsBackground() const;
    virtual bool isRubberBandActive() const { return false; }
    virtual void selectRectangle(const QRect& rect, QItemSelectionModel::SelectionFlags command);

    void applyPendingCurrentIndex() override;
    void updateSelectedObjects();
    void setSelectedObjects(const QModelIndexList& indexes);
    void releaseSelectedObjects();
    // Closes the folder-navigation popup of the panel that holds this view, if any.
    void closeNavigationPanel();

    // What the models ask of their view.
    QItemSelectionModel* viewSelectionModel() const override { return selectionModel(); }
    void deselectAll() override { slotDeselectAllThumbnails(); }
    void setPendingCurrentIndex(const QModelIndex& viewIndex) override { m_pendingCurrentIndex = viewIndex; }
    QPair<int, int> scrollValues() const override;
    void setPendingScrollValues(const QPair<int, int>& values) override;

public slots:
    void slotDeselectAllThumbnails();
    virtual void slotDoubleClicked(const QModelIndex& viewIndex);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return contentOffset(); }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void selectReadingOrderRange(const QModelIndex& first, const QModelIndex& last,
                                 QItemSelectionModel::SelectionFlags command);
    void selectRowSpan(int row, int firstColumn, int lastColumn, QItemSelectionModel::SelectionFlags command);
    // The cell square of a view row in viewport coordinates.
    QRect cellRect(int row) const;

    int m_columns = 1;
    int m_rows = 1;
    int m_cellSize = 200;
    // Applied at the next scroll-range update; −1 when there is none.
    int m_pendingScrollValue = -1;
    QModelIndex m_pendingCurrentIndex;
    QList<CqvZRXThumbnailObj*> m_markedObjects;
    bool m_editing = false;
};
