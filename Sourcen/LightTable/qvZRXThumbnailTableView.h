#pragma once

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QBrush>
#include <QtGui/QFontMetrics>
#include <QtGui/QPolygonF>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

#include <memory>

class CqvZRXThumbnailGraphicsView;
class QSortFilterProxyModel;

// Paints the stars and colour label of the list's rating column.
class CqvZRXThumbnailTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RatingColumn = 4;

    CqvZRXThumbnailTableDelegate(QSortFilterProxyModel* model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text the cell shows for the index.
    QString displayTextFor(const QModelIndex& index) const;
    // Width of the stars of a rating: none for −1.
    static int ratingWidth(int rating) { return rating < 0 ? 0 : rating * 16 + 24; }
    void paintRatingAndLabel(QPainter* painter, const QRect& rect, int rating, int label) const;

private:
    QBrush m_starBrush;
    QPolygonF m_star;
    QSortFilterProxyModel* m_model = nullptr;
};

// Places the name editor of the grid over the name of the cell being renamed.
class CqvZRXThumbnailGraphicsViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CqvZRXThumbnailGraphicsViewDelegate(QObject* parent = nullptr);

    void setModel(QSortFilterProxyModel* model) { m_model = model; }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QSortFilterProxyModel* m_model = nullptr;
};

// The filter text field of the light table; Escape clears it. Its style sheet can select on
// the property mIsEmpty.
class CqvZRXFilterLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool mIsEmpty READ isEmpty)
public:
    explicit CqvZRXFilterLineEdit(QWidget* parent = nullptr);

    bool isEmpty() const { return m_isEmpty; }

signals:
    void signalStopFiltering();
    void signalFilterChanged(QString filter);

public slots:
    void slotClearFilter();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textHandled(bool wasEmpty);

    bool m_isEmpty = true;
};

// The light table's list: one row per entry of the controller's proxy model, sharing the grid's
// selection, and leaning on the grid for the context menu, the drag pixmap and renaming.
class CqvZRXThumbnailTableView : public QTreeView
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;
    static const int DefaultWidths[ColumnCount];

    explicit CqvZRXThumbnailTableView(QWidget* parent = nullptr);
    ~CqvZRXThumbnailTableView() override;

    CqvZRXThumbnailGraphicsView* graphicsView() const { return m_graphicsView; }
    void setGraphicsView(CqvZRXThumbnailGraphicsView* view) { m_graphicsView = view; }
    void restoreHeaderState();
    void openSelectedObject();
    // Width of what a cell shows from its left (right for the size column): 0 for none.
    int cellContentWidth(const QModelIndex& index);
    bool isOnCellContent(const QPoint& point);
    // Applied at the next geometry update; −1 for none.
    void setPendingScrollValue(int value) { m_pendingScrollValue = value; }
    const QPoint& dragStart() const { return m_dragStart; }
    CqvZRXThumbnailTableDelegate* tableDelegate() const { return m_delegate; }

public slots:
    void slotDoubleClicked(const QModelIndex& viewIndex);
    void slotFilterInvalidated();
    void slotHeaderChanged();
    void slotEditorClosed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The grid marks what the list selects as it is selected, a drag over rows too.
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void updateGeometries() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startThumbnailDrag(const QPoint& point);
    void restoreOverrideCursor();
    const QFontMetrics& viewFontMetrics();
    QModelIndexList selectedIndexesNow() const;

    CqvZRXThumbnailGraphicsView* m_graphicsView = nullptr;
    CqvZRXThumbnailTableDelegate* m_delegate = nullptr;
    QPoint m_dragStart;
    bool m_cursorOverridden = false;
    bool m_restoringHeader = false;
    std::unique_ptr<QFontMetrics> m_fontMetrics;
    int m_pendingScrollValue = -1;
    // The selection before the press: a click selects on the press already.
    QModelIndexList m_selectionBeforeClick;
};
