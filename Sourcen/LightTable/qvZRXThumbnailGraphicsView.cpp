/*
 * Shows the filtered thumbnails as a grid of square cells and turns mouse, wheel and key input
 * into scrolling, selecting, dragging, renaming and opening. The view's indexes belong to the
 * proxy model and are mapped to the source model, whose internal pointers are the thumbnail
 * objects; their painters are created on demand. layoutItems derives columns and rows from the
 * cell size and the viewport width, and updateScrollRange follows from them. Scrolling to an entry
 * runs through a time line unless m_immediateScroll is set, and a mouse press, wheel turn or key
 * stops a running animation first.
 */
#include "LightTable/qvZRXThumbnailGraphicsView.h"

#include "Dialog/qvGuiHelpers.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailTableView.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimeLine>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

CqvZRXThumbnailController& controller()
{
    return CqvZRXThumbnailController::instance();
}

QString rgbText(const QColor& colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

CqvZRXThumbnailGraphicsView::CqvZRXThumbnailGraphicsView(QWidget* parent)
    : CqvZRXBaseGraphicsView(parent)
{
    buildContextMenu();
    m_timeLine = new QTimeLine(ScrollAnimationMs, this);
    m_timeLine->setEasingCurve(QEasingCurve(QEasingCurve::InOutQuart));
    connect(m_timeLine, &QTimeLine::frameChanged, this, &CqvZRXThumbnailGraphicsView::slotAnimationTimeLineChanged);
    connect(m_timeLine, &QTimeLine::finished, this, &CqvZRXThumbnailGraphicsView::slotAnimationTimeLineFinished);
    // Ctrl and Shift clicks and the rubber band gather several entries
    setSelectionMode(ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    connect(this, &QAbstractItemView::doubleClicked, this, &CqvZRXThumbnailGraphicsView::slotDoubleClicked);
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical:enabled {min-width: 20px;}"));

    CqvZRXThumbnailController& zrx = controller();
    CqvZRXThumbnailProxyModel* proxy = zrx.thumbnailProxyModel();
    // setModel gives the view its selection model, so the connection to selectionChanged below has
    // to come after it.
    setModel(proxy);
    zrx.thumbnailModel()->setView(this);
    connect(proxy, &QAbstractItemModel::rowsRemoved, this, &CqvZRXThumbnailGraphicsView::slotFilterInvalidated);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, &CqvZRXThumbnailGraphicsView::slotFilterInvalidated);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, &zrx,
            &CqvZRXThumbnailController::slotThumbnailSelectionChanged);
    connect(zrx.thumbnailModel(), &QAbstractItemModel::modelAboutToBeReset, this,
            &CqvZRXThumbnailGraphicsView::slotModelAboutToReset);
    auto* delegate = new CqvZRXThumbnailGraphicsViewDelegate(this);
    delegate->setModel(proxy);
    setItemDelegate(delegate);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &CqvZRXThumbnailGraphicsView::slotEditorClosed);
    setBackgroundColor(QColor(0xff616161));

    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    connect(&options, &CqvFilterOptions::signalZRXScrollSpeedChanged, this,
            &CqvZRXThumbnailGraphicsView::slotScrollSpeedChanged);
    slotScrollSpeedChanged(options.getZRXScrollSpeed());
    m_cellSize = zrx.zoomFactor();
}

CqvZRXThumbnailGraphicsView::~CqvZRXThumbnailGraphicsView()
{
    restoreOverrideCursor();
    // The table view and the model let go of this view only if they still point to it, so a
    // successor that has registered itself stays in place.
    if (m_tableView && m_tableView->graphicsView() == this) m_tableView->setGraphicsView(nullptr);
    CqvZRXThumbnailModel* model = controller().thumbnailModel();
    if (model && model->view() == this) model->setView(nullptr);
}

// Rename and reset stay in members because updateContextMenu adapts them before the menu opens;
// the other two entries stay as built here.
void CqvZRXThumbnailGraphicsView::buildContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->setStyleSheet(QStringLiteral("selection-background-color: #507aff; background-color: #E3E3E3;"));
    QAction* recreate = m_contextMenu->addAction(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")),
                                                 tr("Recreate selected thumbnails"));
    connect(recreate, &QAction::triggered, &controller(), &CqvZRXThumbnailController::slotRecreateSelectedThumbnails);
    m_renameAction = m_contextMenu->addAction(tr("Rename selected file", "Menu enry in zrxs context menu."));
    m_renameAction->setShortcut(QKeySequence(tr("F2", "Key shortcut for renmaming files in zrx")));
    connect(m_renameAction, &QAction::triggered, this, &CqvZRXThumbnailGraphicsView::slotRenameSelectedFile);
    QAction* jobManager = m_contextMenu->addAction(QIcon(QStringLiteral(":/QV8_items/Buttons/jobmanager.svg")),
                                                   tr("Add selected images to JobManager"));
    connect(jobManager, &QAction::triggered, this, &CqvZRXThumbnailGraphicsView::slotOpenThumbnailsInJobManager);
    m_resetRawAction = m_contextMenu->addAction(tr("Reset Quorra RAW data", "menu-entry for the ZRX-thumbnail-menu"));
    connect(m_resetRawAction, &QAction::triggered, &controller(), &CqvZRXThumbnailController::signalResetQuorraRAWTag);
}

void CqvZRXThumbnailGraphicsView::updateContextMenu()
{
    // The first marked object with raw information decides the wording for the whole selection:
    // kind 3 names RIR, any other kind Quorra.
    const auto raw = std::find_if(m_markedObjects.cbegin(), m_markedObjects.cend(),
                                  [](const CqvZRXThumbnailObj* object) { return object->hasRawInformation(); });
    if (raw != m_markedObjects.cend()) {
        m_resetRawAction->setEnabled(true);
        m_resetRawAction->setVisible(true);
        m_resetRawAction->setText((*raw)->hdrKind() == 3
                                      ? tr("Reset RIR RAW data", "menu-entry for the ZRX-thumbnail-menu")
                                      : tr("Reset Quorra RAW data", "menu-entry for the ZRX-thumbnail-menu"));
    } else {
        m_resetRawAction->setVisible(false);
    }
    m_renameAction->setEnabled(m_markedObjects.size() == 1 && !m_markedObjects.first()->isDirectory());
}

void CqvZRXThumbnailGraphicsView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    // over a solid colour the cells and the view paint the background themselves
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    setStyleSheet(QStringLiteral("selection-color: white; background-color: %1; selection-background-color: %2;")
                      .arg(rgbText(color), rgbText(palette().color(QPalette::Highlight))));
}

void CqvZRXThumbnailGraphicsView::slotBackgroundColorChanged(QRgb backgroundRGB)
{
    setBackgroundColor(QColor::fromRgb(backgroundRGB));
}

// The row counts in the proxy's order. The pointer comes back without a reference of its own,
// unlike those from objectsForIndexes.
CqvZRXThumbnailObj* CqvZRXThumbnailGraphicsView::objectAtRow(int row) const
{
    const QAbstractItemModel* proxy = model();
    if (!proxy || row < 0 || row >= proxy->rowCount()) return nullptr;
    // The thumbnail object hangs on the source index, so the proxy's own index must be mapped
    // first.
    return static_cast<CqvZRXThumbnailObj*>(
        controller().thumbnailProxyModel()->mapToSource(proxy->index(row, 0)).internalPointer());
}

QList<CqvZRXThumbnailObj*> CqvZRXThumbnailGraphicsView::objectsForIndexes(const QModelIndexList& indexes) const
{
    QList<CqvZRXThumbnailObj*> objects;
    const CqvZRXThumbnailProxyModel* proxy = controller().thumbnailProxyModel();
    for (const QModelIndex& index : indexes) {
        if (!index.isValid()) continue;
        auto* object = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
        if (!object) continue;
        // Each object in the list carries one reference that passes to the caller, who has to
        // release it. An index listed twice gives two entries and two references.
        object->retain();
        objects.append(object);
    }
    return objects;
}

CqvZRXBaseGraphicsObj* CqvZRXThumbnailGraphicsView::graphicsObjForIndex(const QModelIndex& index)
{
    if (!index.isValid()) return nullptr;
    auto* object = static_cast<CqvZRXThumbnailObj*>(
        controller().thumbnailProxyModel()->mapToSource(index).internalPointer());
    return object ? createGraphicsObj(object) : nullptr;
}

QModelIndex CqvZRXThumbnailGraphicsView::modelIndex(int row, int column) const
{
    return model() ? model()->index(row, column) : QModelIndex();
}

CqvZRXBaseGraphicsObj* CqvZRXThumbnailGraphicsView::createGraphicsObj(CqvZRXThumbnailObj* object)
{
    if (!object) return nullptr;
    // The painter's constructor registers it with the object, so the next call finds it here and
    // no second one is made.
    if (CqvZRXThumbnailGraphicsObj* existing = object->thumbnailGraphicsObj()) return existing;
    return new CqvZRXThumbnailGraphicsObj(object, this);
}

void CqvZRXThumbnailGraphicsView::setObjectsSelected(const QList<CqvZRXThumbnailObj*>& objects, bool selected)
{
    for (CqvZRXThumbnailObj* object : objects) {
        createGraphicsObj(object);
        object->setThumbnailHighlight(selected);
    }
}

bool CqvZRXThumbnailGraphicsView::isRubberBandActive() const
{
    return m_rubberBand && !m_rubberBand->geometry().isNull();
}

bool CqvZRXThumbnailGraphicsView::isOnPicture(const QPoint& point)
{
    const QModelIndex index = indexAt(point);
    auto* cell = qobject_cast<CqvZRXThumbnailGraphicsObj*>(graphicsObjForIndex(index));
    if (!cell) return false;
    // pictureRect is relative to the cell, so it is moved to the cell's place in the viewport. It
    // is empty before the picture is built, and such a cell counts as not hit.
    return cell->pictureRect().translated(visualRect(index).topLeft()).contains(point);
}

// Selects the block of cells between the corners row by row, with the controller held back until
// the last row so that it reacts to the finished selection. If both corners lie beside the
// entries, the selection is cleared, whatever the command says.
void CqvZRXThumbnailGraphicsView::selectRectangle(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    CqvZRXThumbnailController& zrx = controller();
    zrx.setSelectionUpdatesSuppressed(true);
    const QModelIndex first = indexAt(rect.topLeft());
    const QModelIndex last = indexAt(rect.bottomRight());
    if (!first.isValid() && !last.isValid()) {
        // the clearing is the last change and must reach the controller
        zrx.setSelectionUpdatesSuppressed(false);
        selectionModel()->clearSelection();
        return;
    }
    const int value = verticalScrollBar()->value();
    const int left = std::min(rect.left(), rect.right());
    // The right edge stops at the last pixel of the last column; without the clamp the modulo
    // below would wrap a point beyond it to column 0. With 4 columns of 100, 430 becomes 399 and
    // so column 3.
    const int right = std::min(std::max(rect.left(), rect.right()), m_columns * m_cellSize - 1);
    const int top = std::min(rect.top(), rect.bottom());
    const int bottom = std::max(rect.top(), rect.bottom());
    const int firstRow = (value + top) / m_cellSize;
    const int lastRow = (value + bottom) / m_cellSize;
    const int firstColumn = (left / m_cellSize) % m_columns;
    const int lastColumn = (right / m_cellSize) % m_columns;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (row == lastRow) zrx.setSelectionUpdatesSuppressed(false);
        selectRowSpan(row, firstColumn, lastColumn, command);
        // Clear applies to the first row only; kept for later rows, it would drop the rows
        // selected before.
        if (row == firstRow) command &= ~(QItemSelectionModel::Current | QItemSelectionModel::Clear);
    }
    zrx.setSelectionUpdatesSuppressed(false);
}

void CqvZRXThumbnailGraphicsView::layoutItems()
{
    if (!isVisible()) return;
    const int count = model() ? model()->rowCount() : 0;
    if (count == 0) {
        m_columns = m_rows = 1;
    } else {
        // m_cellSize is the divisor and must be above zero. A viewport 430 wide with cells of 100
        // gives 4 columns, and 10 entries then need (10 + 3) / 4 = 3 rows.
        m_columns = std::max(1, (viewport()->width() - 10) / m_cellSize);
        m_rows = std::max(1, (count + m_columns - 1) / m_columns);
    }
    updateScrollRange();
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    if (selected.size() == 1) {
        // A new layout can move a single selected entry, so it is brought back into view at once;
        // scrollTo would ignore the request while an animation runs.
        stopAnimation();
        m_immediateScroll = true;
        scrollTo(selected.first());
        m_immediateScroll = false;
    }
}

void CqvZRXThumbnailGraphicsView::updateScrollRange()
{
    if (!isVisible() || viewport()->height() < 1) return;
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    // Three rows of 100 in a viewport 250 high give a maximum of 60, which includes 10 pixels of
    // space below the last row.
    bar->setRange(0, std::max(0, m_rows * m_cellSize - height + 10));
    bar->setPageStep(height);
    bar->setSingleStep(m_cellSize);
    // setValue clamps to the range, so a remembered value waits until the range is set. It is used
    // once; -1 means that none is waiting.
    if (m_pendingScrollValue >= 0) {
        bar->setValue(m_pendingScrollValue);
        m_pendingScrollValue = -1;
    }
}

void CqvZRXThumbnailGraphicsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The columns depend on the width alone, so a change in height needs just a new scroll range.
    if (viewport()->width() == m_lastViewportWidth) {
        updateScrollRange();
    } else {
        m_lastViewportWidth = viewport()->width();
        layoutItems();
    }
    updateEditorGeometries();
}

// Scrolls as little as needed to show the cell; the hint is ignored. The request is dropped while
// an animation runs, so a caller that needs it met calls stopAnimation first.
void CqvZRXThumbnailGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (m_scrollSuppressed || m_animating || !index.isValid()) return;
    const QRect cell = visualRect(index);
    const QRect area = viewport()->rect();
    if (cell.top() >= 0 && cell.top() + cell.height() <= height()) return;
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    int target = m_scrollTarget;
    // For a cell below the area the smaller distance wins, so one taller than the viewport ends
    // with its top edge at the top.
    if (cell.top() < area.top())
        target = value + cell.top() - area.top();
    else if (cell.bottom() > area.bottom())
        target = value + std::min(cell.bottom() - area.bottom(), cell.top() - area.top());
    if (target == value) return;
    m_scrollTarget = target;
    if (m_immediateScroll) {
        bar->setValue(target);
        return;
    }
    m_timeLine->stop();
    // The frame numbers are scroll values and the range runs upwards, so scrolling up plays the
    // time line backwards from its end. From 300 to 100 the range is 100 to 300 and the time
    // starts at the full duration.
    m_timeLine->setFrameRange(std::min(value, target), std::max(value, target));
    const bool backward = target < value;
    m_timeLine->setDirection(backward ? QTimeLine::Backward : QTimeLine::Forward);
    m_timeLine->setCurrentTime(backward ? m_timeLine->duration() : 0);
    m_animating = true;
    m_timeLine->start();
}

void CqvZRXThumbnailGraphicsView::stopAnimation()
{
    if (!m_animating) return;
    // QTimeLine::stop does not emit finished, so the flag is cleared here; left set, it would
    // block scrollTo.
    m_timeLine->stop();
    m_animating = false;
}

void CqvZRXThumbnailGraphicsView::slotAnimationTimeLineChanged(int value)
{
    verticalScrollBar()->setValue(value);
}

void CqvZRXThumbnailGraphicsView::slotAnimationTimeLineFinished()
{
    if (verticalScrollBar()->value() != m_scrollTarget) verticalScrollBar()->setValue(m_scrollTarget);
    m_animating = false;
}

void CqvZRXThumbnailGraphicsView::wheelEvent(QWheelEvent* event)
{
    stopAnimation();
    const double notches = event->angleDelta().y() / 120.0;
    QScrollBar* bar = verticalScrollBar();
    // One notch is 120 units of angleDelta. With a factor of 1 and cells of 120 it moves 20
    // pixels, and at a factor of 6 a whole cell.
    bar->setValue(bar->value() - static_cast<int>(notches * m_wheelFactor * m_cellSize / 6.0));
    event->accept();
}

void CqvZRXThumbnailGraphicsView::slotScrollSpeedChanged(int scrollSpeed)
{
    // The two lines nearly meet at 50: 49 gives about 0.98, 50 gives 1.0 and 100 gives 6.0, so the
    // upper half rises faster.
    m_wheelFactor = scrollSpeed >= 50 ? scrollSpeed / 10.0 - 4.0 : scrollSpeed / 60.0 + 0.166;
}

void CqvZRXThumbnailGraphicsView::keyPressEvent(QKeyEvent* event)
{
    stopAnimation();
    // Keys scroll without animation, because during one scrollTo would ignore the steps of a held
    // key. The flag must be false again on leaving, so both branches run on to the end.
    m_immediateScroll = true;
    if (event->key() == Qt::Key_F2) {
        // the action's state is brought up to the selection the key sees, not the last menu's
        updateContextMenu();
        if (m_renameAction->isEnabled()) m_renameAction->trigger();
        event->accept();
    } else {
        CqvZRXBaseGraphicsView::keyPressEvent(event);
    }
    m_immediateScroll = false;
}

void CqvZRXThumbnailGraphicsView::mousePressEvent(QMouseEvent* event)
{
    stopAnimation();
    closeNavigationPanel();
    m_rubberBandScrollValue = verticalScrollBar()->value();
    // For other buttons the base class's press handling does not run, so a right press leaves the
    // selection as it is for the menu shown on release.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A press with Ctrl or beside the picture opens a rubber band, a press on the picture arms a
    // drag. A null m_dragStart means that no drag is armed.
    if ((event->modifiers() & Qt::ControlModifier) || !isOnPicture(event->pos())) {
        m_rubberBandOrigin = event->pos();
        delete m_rubberBand;
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
        m_rubberBand->show();
        m_dragStart = QPoint();
    } else {
        m_dragStart = event->pos();
    }
    CqvZRXBaseGraphicsView::mousePressEvent(event);
}

void CqvZRXThumbnailGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rubberBand) {
        // The origin was noted in viewport coordinates and moves with the content: pressed at y 50
        // with a scroll value of 100, it lies at -10 once the value is 160.
        const QPoint origin = m_rubberBandOrigin + QPoint(0, m_rubberBandScrollValue - verticalScrollBar()->value());
        m_rubberBand->setGeometry(QRect(origin, event->pos()).normalized());
        CqvZRXBaseGraphicsView::mouseMoveEvent(event);
        selectUnderRubberBand(event->pos());
        return;
    }
    const bool dragArmed = !m_dragStart.isNull();
    if (dragArmed && (event->pos() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()
        && selectionModel()->hasSelection()) {
        startThumbnailDrag(event->pos());
        return;
    }
    CqvZRXBaseGraphicsView::mouseMoveEvent(event);
}

void CqvZRXThumbnailGraphicsView::selectUnderRubberBand(const QPoint& point)
{
    if (indexAt(point).isValid()) return;
    setSelection(m_rubberBand->geometry(),
                 QItemSelectionModel::Clear | QItemSelectionModel::Select | QItemSelectionModel::Rows);
    updateSelectedObjects();
}

void CqvZRXThumbnailGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class sees the release while the band still exists; the band is removed before the
    // selected objects are updated.
    CqvZRXBaseGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_dragStart = QPoint();
        restoreOverrideCursor();
        if (m_rubberBand) {
            m_rubberBand->hide();
            m_rubberBand->deleteLater();
            m_rubberBand = nullptr;
        }
        updateSelectedObjects();
    } else if (event->button() == Qt::RightButton) {
        updateContextMenu();
        execMenuInScreen(viewport(), m_contextMenu, event->pos());
    }
}

void CqvZRXThumbnailGraphicsView::restoreOverrideCursor()
{
    // Qt stacks override cursors, so the flag makes sure that the one set by the drag is taken off
    // once, though the release, the end of the drag and the destructor all call this.
    if (!m_cursorOverridden) return;
    m_cursorOverridden = false;
    QApplication::restoreOverrideCursor();
}

void CqvZRXThumbnailGraphicsView::startThumbnailDrag(const QPoint& point)
{
    auto* data = new QMimeData;
    data->setUrls(selectedFileUrls());
    emit controller().signalStartThumbnailDragging();
    // Disarmed before exec, so a move that arrives afterwards starts no second drag.
    m_dragStart = QPoint();
    QApplication::setOverrideCursor(getCursor(5, 5));
    m_cursorOverridden = true;
    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPixmap());
    drag->setHotSpot(point - visualRect(indexAt(point)).topLeft());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    restoreOverrideCursor();
}

QPixmap CqvZRXThumbnailGraphicsView::dragPixmap()
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    const int count = std::min(5, static_cast<int>(selected.size()));
    if (count == 0) return QPixmap();
    const int textHeight = CqvZRXBaseGraphicsObj::textHeight();
    // Each further entry is shifted by 10 pixels both ways: three cells of 100 need 20 + 100 = 120
    // in width.
    QImage image(10 * count + m_cellSize - 10, 10 * count + m_cellSize - textHeight - 10,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // the deepest first, so that the first selected entry ends on top at the top-left
    for (int k = count - 1; k >= 0; --k) {
        CqvZRXBaseGraphicsObj* cell = graphicsObjForIndex(selected[k]);
        if (!cell) continue;
        painter.save();
        painter.translate(10 * k, 10 * k);
        // Opacity falls with depth, from 0.8 for the first entry to 0.2 for the fifth.
        cell->paintForDrag(&painter, m_cellSize, 0.8 - 0.15 * k);
        painter.restore();
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QList<QUrl> CqvZRXThumbnailGraphicsView::selectedFileUrls() const
{
    QList<QUrl> urls;
    if (!selectionModel()) return urls;
    const CqvZRXThumbnailProxyModel* proxy = controller().thumbnailProxyModel();
    for (const QModelIndex& index : selectionModel()->selectedRows(0)) {
        const auto* object = static_cast<const CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
        if (object) urls.append(QUrl::fromLocalFile(object->filePath()));
    }
    return urls;
}

void CqvZRXThumbnailGraphicsView::slotOpenThumbnailsInJobManager()
{
    emit signalOpenFileInfosInJobManager(selectedFileUrls());
}

QPair<int, int> CqvZRXThumbnailGraphicsView::scrollValues() const
{
    return {verticalScrollBar()->value(), m_tableView ? m_tableView->verticalScrollBar()->value() : 0};
}

void CqvZRXThumbnailGraphicsView::setPendingScrollValues(const QPair<int, int>& values)
{
    // Kept until the next updateScrollRange, since the rows may not be laid out yet.
    m_pendingScrollValue = values.first;
    if (m_tableView) m_tableView->setPendingScrollValue(values.second);
}

void CqvZRXThumbnailGraphicsView::slotThumbnailSizeChanged(int size)
{
    // Sizes of zero or less are refused because the layout divides by the cell size. An unchanged
    // size returns before the controller is told, so an echo of the same size ends here.
    if (size == m_cellSize || size <= 0) return;
    m_cellSize = size;
    layoutItems();
    viewport()->update();
    controller().setZoomFactor(size);
}

void CqvZRXThumbnailGraphicsView::slotFilterInvalidated()
{
    layoutItems();
    viewport()->update();
}

void CqvZRXThumbnailGraphicsView::slotEditorClosed()
{
    m_editing = false;
}

void CqvZRXThumbnailGraphicsView::slotDoubleClicked(const QModelIndex& viewIndex)
{
    setSelectedObjects(QModelIndexList());
    if (!viewIndex.isValid()) return;
    auto* object = static_cast<CqvZRXThumbnailObj*>(
        controller().thumbnailProxyModel()->mapToSource(viewIndex).internalPointer());
    if (object) controller().openObject(object);
}

void CqvZRXThumbnailGraphicsView::slotModelAboutToReset()
{
    for (CqvZRXBaseGraphicsObj* cell : findChildren<CqvZRXBaseGraphicsObj*>(QString(), Qt::FindDirectChildrenOnly)) {
        // detach first takes the painter out of its object, so createGraphicsObj cannot hand out
        // one that waits for deletion; deleteLater spares a painter still in use further up the
        // call stack.
        cell->detach();
        cell->deleteLater();
    }
}

void CqvZRXThumbnailGraphicsView::slotRenameSelectedFile()
{
    m_editing = true;
    // The list's current index sits in the clicked column; the name is edited in column 0.
    QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    if (current.isValid()) current = current.sibling(current.row(), 0);
    bool opened = false;
    if (m_tableView && m_tableView->isVisible()) {
        emit controller().signalStopHiResDataLoading();
        m_tableView->edit(current);
        // This overload of edit returns nothing, so a valid index stands for an opened editor; the
        // grid's overload below reports it.
        opened = current.isValid();
    } else if (isVisible()) {
        emit controller().signalStopHiResDataLoading();
        opened = edit(current, AllEditTriggers, nullptr);
    }
    // no editor, no closeEditor to clear the flag: Return must still open the entry
    if (!opened) m_editing = false;
}
