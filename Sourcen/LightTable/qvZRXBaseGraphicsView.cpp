#include "LightTable/qvZRXBaseGraphicsView.h"

#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXBaseGraphicsView::CqvZRXBaseGraphicsView(QWidget* parent)
    : QAbstractItemView(parent)
{
}

CqvZRXBaseGraphicsView::~CqvZRXBaseGraphicsView() = default;

QModelIndex CqvZRXBaseGraphicsView::indexAt(const QPoint&) const { return {}; }
QRect CqvZRXBaseGraphicsView::visualRect(const QModelIndex&) const { return {}; }
void CqvZRXBaseGraphicsView::scrollTo(const QModelIndex&, ScrollHint) {}
void CqvZRXBaseGraphicsView::selectRectangle(const QRect&, QItemSelectionModel::SelectionFlags) {}
void CqvZRXBaseGraphicsView::applyPendingCurrentIndex() {}
void CqvZRXBaseGraphicsView::updateSelectedObjects() {}
void CqvZRXBaseGraphicsView::setSelectedObjects(const QModelIndexList&) {}
void CqvZRXBaseGraphicsView::releaseSelectedObjects() {}
void CqvZRXBaseGraphicsView::closeNavigationPanel() {}
QPair<int, int> CqvZRXBaseGraphicsView::scrollValues() const { return {0, 0}; }
void CqvZRXBaseGraphicsView::setPendingScrollValues(const QPair<int, int>&) {}
void CqvZRXBaseGraphicsView::slotDeselectAllThumbnails() {}
void CqvZRXBaseGraphicsView::slotDoubleClicked(const QModelIndex&) {}
QModelIndex CqvZRXBaseGraphicsView::moveCursor(CursorAction, Qt::KeyboardModifiers) { return {}; }
int CqvZRXBaseGraphicsView::verticalOffset() const { return 0; }
void CqvZRXBaseGraphicsView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}
QRegion CqvZRXBaseGraphicsView::visualRegionForSelection(const QItemSelection&) const { return {}; }
void CqvZRXBaseGraphicsView::updateGeometries() {}
void CqvZRXBaseGraphicsView::paintEvent(QPaintEvent*) {}
bool CqvZRXBaseGraphicsView::viewportEvent(QEvent* event) { return QAbstractItemView::viewportEvent(event); }
void CqvZRXBaseGraphicsView::keyPressEvent(QKeyEvent* event) { QAbstractItemView::keyPressEvent(event); }
void CqvZRXBaseGraphicsView::mouseReleaseEvent(QMouseEvent* event) { QAbstractItemView::mouseReleaseEvent(event); }
void CqvZRXBaseGraphicsView::dragEnterEvent(QDragEnterEvent*) {}
void CqvZRXBaseGraphicsView::dragMoveEvent(QDragMoveEvent*) {}
void CqvZRXBaseGraphicsView::dropEvent(QDropEvent*) {}
void CqvZRXBaseGraphicsView::selectReadingOrderRange(const QModelIndex&, const QModelIndex&, QItemSelectionModel::SelectionFlags) {}
void CqvZRXBaseGraphicsView::selectRowSpan(int, int, int, QItemSelectionModel::SelectionFlags) {}
QRect CqvZRXBaseGraphicsView::cellRect(int) const { return {}; }
