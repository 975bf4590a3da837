/*
 * Shows the light table as a list and keeps it in step with the grid view, which supplies the
 * menu, the drag data and the rename state. View indexes belong to the controller's proxy model
 * and are mapped back to its source to reach the entry object. A left press remembers the
 * selection and may arm a drag, a move starts that drag, and the release compares selections and
 * tells the grid of a change. The delegates here paint ratings and place the grid's name editor,
 * and the filter field reports its text by signal. The grid pointer may be null, so each use of it
 * is guarded.
 */
#include "LightTable/qvZRXThumbnailTableView.h"

#include "Dialog/qvGuiHelpers.h"
#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "Render/qvCursors.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

namespace {

CqvZRXThumbnailController& controller()
{
    return CqvZRXThumbnailController::instance();
}

// The grid's folder-drop handlers, called directly: an event sent on to the grid's viewport
// while the list page hides the grid comes back to the list without end.
struct SqvGridDropAccess : CqvZRXThumbnailGraphicsView
{
    using CqvZRXThumbnailGraphicsView::dragEnterEvent;
    using CqvZRXThumbnailGraphicsView::dropEvent;
};

// The index must belong to the given proxy. The result is borrowed, without a retain, and is null
// for a missing proxy or an invalid index.
CqvZRXThumbnailObj* objectOf(const QSortFilterProxyModel* proxy, const QModelIndex& index)
{
    if (!proxy || !index.isValid()) return nullptr;
    return static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
}

} // namespace

// ---- table delegate ----

CqvZRXThumbnailTableDelegate::CqvZRXThumbnailTableDelegate(QSortFilterProxyModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_starBrush(QColor(100, 100, 100)), m_star(starPolygon()), m_model(model)
{
}

void CqvZRXThumbnailTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!index.isValid()) return;
    // The highlight goes down before the base class paints, and the label and stars come last, so
    // they stay visible on a selected row.
    if (index.column() == RatingColumn && (option.state & QStyle::State_Selected)) {
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != RatingColumn) return;
    if (const CqvZRXThumbnailObj* object = objectOf(m_model, index))
        paintRatingAndLabel(painter, option.rect, object->voting(), object->color());
}

QSize CqvZRXThumbnailTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == RatingColumn) return QSize(20, 20);
    return QStyledItemDelegate::sizeHint(option, index);
}

// Lets initStyleOption build the text as it does for painting, so that the width measured in
// cellContentWidth fits what is on screen.
QString CqvZRXThumbnailTableDelegate::displayTextFor(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.text;
}

void CqvZRXThumbnailTableDelegate::paintRatingAndLabel(QPainter* painter, const QRect& rect, int rating,
                                                       int label) const
{
    painter->save();
    // Stars that do not fit a narrow column are cut off here instead of running into the next
    // cell.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (label != 0) {
        const QRect frame = rect.adjusted(1, 1, -1, -1);
        const QColor color = CqvZRXBaseGraphicsObj::labelColor(label);
        QLinearGradient gradient(frame.topLeft(), QPointF(frame.left(), frame.bottom() - 2));
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, color.lighter(150));
        painter->setBrush(gradient);
        painter->drawRoundedRect(frame, 10, 10);
    }
    // Ratings count from 0, and −1 draws nothing. Rating 4 draws five stars of 16 pixels starting
    // 8 pixels in, which ends at 88, the same as ratingWidth(4) = 4 * 16 + 24.
    if (rating >= 0) {
        painter->translate(rect.x() + 8, rect.y() + (rect.height() - 16) / 2);
        painter->scale(16, 16);
        painter->setBrush(m_starBrush);
        for (int star = 0; star <= rating; ++star) {
            painter->drawPolygon(m_star, Qt::WindingFill);
            // After the scaling one unit is 16 pixels, so this moves on by one star.
            painter->translate(1, 0);
        }
    }
    painter->restore();
}

// ---- grid delegate ----

CqvZRXThumbnailGraphicsViewDelegate::CqvZRXThumbnailGraphicsViewDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

// Works only when the delegate's parent is a grid view; otherwise the editor is left where it is.
// The cell's text rectangle is relative to the cell, so it is moved by the cell's place in the
// view. An index without an object gives the editor an empty rectangle.
void CqvZRXThumbnailGraphicsViewDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&,
                                                               const QModelIndex& index) const
{
    auto* view = qobject_cast<CqvZRXBaseGraphicsView*>(parent());
    if (!view || !editor) return;
    QRect rect;
    if (CqvZRXThumbnailObj* object = objectOf(m_model, index)) {
        if (CqvZRXBaseGraphicsObj* cell = view->createGraphicsObj(object))
            rect = cell->textRect().translated(view->visualRect(index).topLeft());
    }
    editor->setGeometry(rect);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setAlignment(Qt::AlignCenter);
        line->setStyleSheet(QStringLiteral("color: white;"));
    }
}

// ---- filter field ----

CqvZRXFilterLineEdit::CqvZRXFilterLineEdit(QWidget* parent) : QLineEdit(parent) {}

// The old state is read before the base class edits the text, and Escape clears afterwards. The
// signal goes out for each key handled here, even one that leaves the text alone; the proxy
// model's filter slot ignores a repeated text.
void CqvZRXFilterLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool wasEmpty = text().isEmpty();
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) clear();
    textHandled(wasEmpty);
}

void CqvZRXFilterLineEdit::slotClearFilter()
{
    const bool wasEmpty = text().isEmpty();
    clear();
    textHandled(wasEmpty);
}

void CqvZRXFilterLineEdit::textHandled(bool wasEmpty)
{
    // Updated before the style is touched, since the property the style sheet selects on reads
    // this member.
    m_isEmpty = text().isEmpty();
    // the style sheet selects on the property: it must be applied anew when that changed
    if (m_isEmpty != wasEmpty) style()->unpolish(this);
    emit signalFilterChanged(text());
}

// ---- table ----

const int CqvZRXThumbnailTableView::DefaultWidths[CqvZRXThumbnailTableView::ColumnCount] = {150, 40, 60, 70,
                                                                                            95,  120, 120, 120};

CqvZRXThumbnailTableView::CqvZRXThumbnailTableView(QWidget* parent) : QTreeView(parent)
{
    connect(this, &QTreeView::doubleClicked, this, &CqvZRXThumbnailTableView::slotDoubleClicked);
    connect(header(), &QHeaderView::sectionMoved, this, &CqvZRXThumbnailTableView::slotHeaderChanged);
    connect(header(), &QHeaderView::sectionResized, this, &CqvZRXThumbnailTableView::slotHeaderChanged);
    setMouseTracking(true);
    CqvZRXThumbnailProxyModel* proxy = controller().thumbnailProxyModel();
    // The delegate below must get this same proxy, because it maps the view's indexes through it.
    setModel(proxy);
    connect(proxy, &QAbstractItemModel::rowsRemoved, this, &CqvZRXThumbnailTableView::slotFilterInvalidated);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, &CqvZRXThumbnailTableView::slotFilterInvalidated);
    m_delegate = new CqvZRXThumbnailTableDelegate(proxy, this);
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, &CqvZRXThumbnailTableView::slotEditorClosed);
}

CqvZRXThumbnailTableView::~CqvZRXThumbnailTableView()
{
    // An override cursor belongs to the whole application and would outlive the view.
    restoreOverrideCursor();
    // The grid may already point to another list, whose registration must stay.
    if (m_graphicsView && m_graphicsView->tableView() == this) m_graphicsView->setTableView(nullptr);
}

// Applies the header layout kept by the controller. An empty state, or one the header rejects,
// gives the default widths instead. Moving and resizing sections emits the signals that
// slotHeaderChanged listens to, so the flag must stay set until the end, or the restoring would
// itself be stored as a change.
void CqvZRXThumbnailTableView::restoreHeaderState()
{
    m_restoringHeader = true;
    const QByteArray& state = controller().listViewSettings();
    if (state.isEmpty() || !header()->restoreState(state)) {
        for (int column = 0; column < ColumnCount; ++column) header()->resizeSection(column, DefaultWidths[column]);
    }
    m_restoringHeader = false;
}

void CqvZRXThumbnailTableView::slotHeaderChanged()
{
    if (m_restoringHeader) return;
    controller().setListViewSettings(header()->saveState());
}

void CqvZRXThumbnailTableView::slotFilterInvalidated()
{
    viewport()->update();
}

void CqvZRXThumbnailTableView::slotDoubleClicked(const QModelIndex& viewIndex)
{
    if (CqvZRXThumbnailObj* object = objectOf(controller().thumbnailProxyModel(), viewIndex))
        controller().openObject(object);
}

void CqvZRXThumbnailTableView::slotEditorClosed()
{
    if (m_graphicsView) m_graphicsView->setEditing(false);
}

// Opens an entry only when exactly one row is selected; none or several do nothing. While the grid
// is editing a name, Return must not open the entry.
void CqvZRXThumbnailTableView::openSelectedObject()
{
    if (!m_graphicsView || m_graphicsView->isEditing() || !selectionModel()) return;
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    if (rows.size() != 1) return;
    if (CqvZRXThumbnailObj* object = objectOf(controller().thumbnailProxyModel(), rows.first()))
        controller().openObject(object);
}

void CqvZRXThumbnailTableView::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and F2 end here and do not reach the tree view, which could otherwise react to
    // them with its own activation or editing.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openSelectedObject();
        return;
    case Qt::Key_F2:
        if (!m_graphicsView || !m_graphicsView->renameAction()) return;
        // the action's state follows the selection the key sees, not the last menu's
        m_graphicsView->updateContextMenu();
        if (m_graphicsView->renameAction()->isEnabled()) m_graphicsView->renameAction()->trigger();
        return;
    default:
        QTreeView::keyPressEvent(event);
        // the grid shows the marks of a selection the keys moved when it comes back
        if (m_graphicsView) m_graphicsView->updateSelectedObjects();
    }
}

QModelIndexList CqvZRXThumbnailTableView::selectedIndexesNow() const
{
    return selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
}

// Other buttons than the left stop before the base class, so a right press leaves the selection
// alone. A drag is armed only on a cell's visible content and without Ctrl; a null start point
// means not armed.
void CqvZRXThumbnailTableView::mousePressEvent(QMouseEvent* event)
{
    if (m_graphicsView) m_graphicsView->closeNavigationPanel();
    if (event->button() != Qt::LeftButton) return;
    const bool arm = !(event->modifiers() & Qt::ControlModifier) && isOnCellContent(event->pos());
    m_dragStart = arm ? event->pos() : QPoint();
    // Must be taken before the base class runs, which may change the selection on this press.
    m_selectionBeforeClick = selectedIndexesNow();
    QTreeView::mousePressEvent(event);
}

void CqvZRXThumbnailTableView::mouseMoveEvent(QMouseEvent* event)
{
    const bool armed = !m_dragStart.isNull();
    // The distance is the sum of both directions: with a start distance of 10, 6 pixels across and
    // 4 down are enough. Without a selection there is nothing to drag.
    if (armed && (event->pos() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()
        && selectionModel() && selectionModel()->hasSelection()) {
        startThumbnailDrag(event->pos());
        // Skipping the base class keeps this move from stretching the selection.
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void CqvZRXThumbnailTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // a left click selects on the press, a click on a selected row on the release
    const QModelIndexList before =
        event->button() == Qt::LeftButton ? m_selectionBeforeClick : selectedIndexesNow();
    m_selectionBeforeClick.clear();
    QTreeView::mouseReleaseEvent(event);
    m_dragStart = QPoint();
    restoreOverrideCursor();
    if (!m_graphicsView) return;
    // The grid is updated before its menu opens, so the menu's state is worked out from the
    // current selection.
    if (selectedIndexesNow() != before) m_graphicsView->updateSelectedObjects();
    if (event->button() == Qt::RightButton && m_graphicsView->contextMenu()) {
        m_graphicsView->updateContextMenu();
        execMenuInScreen(viewport(), m_graphicsView->contextMenu(), event->pos());
    }
}

void CqvZRXThumbnailTableView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // The base class must select first, since the grid is then told to take over the result.
    QTreeView::setSelection(rect, command);
    if (!m_graphicsView) return;
    m_graphicsView->updateSelectedObjects();
    m_graphicsView->closeNavigationPanel();
}

void CqvZRXThumbnailTableView::updateGeometries()
{
    // The base class sets the scroll bar's range here. Applied earlier, the value would be clamped
    // to the old range, for instance to 0 while the list is still empty. It is used once and then
    // reset.
    QTreeView::updateGeometries();
    if (m_pendingScrollValue >= 0) {
        verticalScrollBar()->setValue(m_pendingScrollValue);
        m_pendingScrollValue = -1;
    }
}

void CqvZRXThumbnailTableView::dragEnterEvent(QDragEnterEvent* event)
{
    // Naming the handler through SqvGridDropAccess gives access to a protected member without
    // casting the grid. The call is still virtual and runs the grid's own override.
    if (m_graphicsView)
        (m_graphicsView->*(&SqvGridDropAccess::dragEnterEvent))(event);
    else
        event->ignore();
}

void CqvZRXThumbnailTableView::dragMoveEvent(QDragMoveEvent* event)
{
    // Accepts at any position, in place of the tree view's check of the row under the pointer.
    event->acceptProposedAction();
}

void CqvZRXThumbnailTableView::dropEvent(QDropEvent* event)
{
    if (m_graphicsView)
        (m_graphicsView->*(&SqvGridDropAccess::dropEvent))(event);
    else
        event->ignore();
}

// Runs a whole drag: exec returns only when the drag has ended, and the cursor is put back after
// it. The drag object takes ownership of the data. Copying is the only action offered.
void CqvZRXThumbnailTableView::startThumbnailDrag(const QPoint& point)
{
    auto* data = new QMimeData;
    if (m_graphicsView) data->setUrls(m_graphicsView->selectedFileUrls());
    // Disarmed before exec, so that a later move cannot start a second drag from the same press.
    m_dragStart = QPoint();
    QApplication::setOverrideCursor(getCursor(5, 5));
    m_cursorOverridden = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(m_graphicsView ? m_graphicsView->dragPixmap() : QPixmap());
    // The hot spot is the pointer's offset within the cell it is over.
    drag->setHotSpot(point - visualRect(indexAt(point)).topLeft());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    restoreOverrideCursor();
}

void CqvZRXThumbnailTableView::restoreOverrideCursor()
{
    // The release, the end of a drag and the destructor all come here. Qt keeps override cursors
    // on a stack, so an unmatched restore would remove one set elsewhere; the flag allows one
    // restore per override.
    if (!m_cursorOverridden) return;
    m_cursorOverridden = false;
    QApplication::restoreOverrideCursor();
}

const QFontMetrics& CqvZRXThumbnailTableView::viewFontMetrics()
{
    if (!m_fontMetrics) m_fontMetrics.reset(new QFontMetrics(font()));
    return *m_fontMetrics;
}

// Text cells give the width of their text. In the rating column a colour label fills the cell, so
// the full column width counts; without a label it is the stars, for example 56 for rating 2.
// Cells with neither give 0.
int CqvZRXThumbnailTableView::cellContentWidth(const QModelIndex& index)
{
    if (!index.isValid()) return 0;
    if (index.data(Qt::DisplayRole).isValid())
        return viewFontMetrics().horizontalAdvance(m_delegate->displayTextFor(index));
    if (index.column() != CqvZRXThumbnailTableDelegate::RatingColumn) return 0;
    const CqvZRXThumbnailObj* object = objectOf(controller().thumbnailProxyModel(), index);
    if (!object) return 0;
    if (object->color() != 0) return header()->sectionSize(CqvZRXThumbnailTableDelegate::RatingColumn);
    return CqvZRXThumbnailTableDelegate::ratingWidth(object->voting());
}

bool CqvZRXThumbnailTableView::isOnCellContent(const QPoint& point)
{
    const QModelIndex index = indexAt(point);
    const int content = cellContentWidth(index);
    // Also catches a point below the last row: its index is invalid, its width is 0, and the
    // header is not asked about column −1.
    if (content <= 0) return false;
    const int column = index.column();
    const int x0 = header()->sectionViewportPosition(column);
    const int width = header()->sectionSize(column);
    // column 0 shows the file's icon before its name
    const int icon = column == 0 ? 22 : 0;
    const int offset = point.x() - x0 - 2 - icon;
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // Without the left flag, content is measured from the right edge: in a column 60 wide with 30
    // of text, the hit starts 30 pixels in, where the offset is 28 and the limit 60 − 30 − 2.
    if (!(alignment & Qt::AlignLeft)) return offset >= width - content - 2 - icon;
    // There is no lower limit, so the icon counts as content: a name 50 wide in column 0 is hit up
    // to 50 + 2 + 22 = 74 pixels in.
    return offset <= content;
}
