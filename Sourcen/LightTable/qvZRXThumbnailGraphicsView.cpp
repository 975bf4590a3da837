#include "LightTable/qvZRXThumbnailGraphicsView.h"

#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXThumbnailGraphicsView::CqvZRXThumbnailGraphicsView(QWidget* parent)
    : CqvZRXBaseGraphicsView(parent)
{
}

CqvZRXThumbnailGraphicsView::~CqvZRXThumbnailGraphicsView() = default;

QPixmap CqvZRXThumbnailGraphicsView::dragPixmap() { return {}; }
QList<QUrl> CqvZRXThumbnailGraphicsView::selectedFileUrls() const { return {}; }
void CqvZRXThumbnailGraphicsView::updateContextMenu() {}
void CqvZRXThumbnailGraphicsView::setBackgroundColor(const QColor&) {}
bool CqvZRXThumbnailGraphicsView::isOnPicture(const QPoint&) { return false; }
void CqvZRXThumbnailGraphicsView::scrollTo(const QModelIndex&, ScrollHint) {}
void CqvZRXThumbnailGraphicsView::layoutItems() {}
CqvZRXThumbnailObj* CqvZRXThumbnailGraphicsView::objectAtRow(int) const { return nullptr; }
QList<CqvZRXThumbnailObj*> CqvZRXThumbnailGraphicsView::objectsForIndexes(const QModelIndexList&) const { return {}; }
CqvZRXBaseGraphicsObj* CqvZRXThumbnailGraphicsView::graphicsObjForIndex(const QModelIndex&) { return nullptr; }
QModelIndex CqvZRXThumbnailGraphicsView::modelIndex(int, int) const { return {}; }
CqvZRXBaseGraphicsObj* CqvZRXThumbnailGraphicsView::createGraphicsObj(CqvZRXThumbnailObj*) { return nullptr; }
void CqvZRXThumbnailGraphicsView::setObjectsSelected(const QList<CqvZRXThumbnailObj*>&, bool) {}
bool CqvZRXThumbnailGraphicsView::isRubberBandActive() const { return false; }
void CqvZRXThumbnailGraphicsView::selectRectangle(const QRect&, QItemSelectionModel::SelectionFlags) {}
QPair<int, int> CqvZRXThumbnailGraphicsView::scrollValues() const { return {0, 0}; }
void CqvZRXThumbnailGraphicsView::setPendingScrollValues(const QPair<int, int>&) {}
void CqvZRXThumbnailGraphicsView::slotThumbnailSizeChanged(int) {}
void CqvZRXThumbnailGraphicsView::slotFilterInvalidated() {}
void CqvZRXThumbnailGraphicsView::slotScrollSpeedChanged(int) {}
void CqvZRXThumbnailGraphicsView::slotEditorClosed() {}
void CqvZRXThumbnailGraphicsView::slotBackgroundColorChanged(QRgb) {}
void CqvZRXThumbnailGraphicsView::slotDoubleClicked(const QModelIndex&) {}
void CqvZRXThumbnailGraphicsView::slotModelAboutToReset() {}
void CqvZRXThumbnailGraphicsView::slotAnimationTimeLineChanged(int) {}
void CqvZRXThumbnailGraphicsView::slotAnimationTimeLineFinished() {}
void CqvZRXThumbnailGraphicsView::slotOpenThumbnailsInJobManager() {}
void CqvZRXThumbnailGraphicsView::slotRenameSelectedFile() {}
void CqvZRXThumbnailGraphicsView::resizeEvent(QResizeEvent* event) { CqvZRXBaseGraphicsView::resizeEvent(event); }
void CqvZRXThumbnailGraphicsView::wheelEvent(QWheelEvent* event) { CqvZRXBaseGraphicsView::wheelEvent(event); }
void CqvZRXThumbnailGraphicsView::keyPressEvent(QKeyEvent* event) { CqvZRXBaseGraphicsView::keyPressEvent(event); }
void CqvZRXThumbnailGraphicsView::mousePressEvent(QMouseEvent* event) { CqvZRXBaseGraphicsView::mousePressEvent(event); }
void CqvZRXThumbnailGraphicsView::mouseMoveEvent(QMouseEvent* event) { CqvZRXBaseGraphicsView::mouseMoveEvent(event); }
void CqvZRXThumbnailGraphicsView::mouseReleaseEvent(QMouseEvent* event) { CqvZRXBaseGraphicsView::mouseReleaseEvent(event); }
void CqvZRXThumbnailGraphicsView::updateScrollRange() {}
void CqvZRXThumbnailGraphicsView::stopAnimation() {}
void CqvZRXThumbnailGraphicsView::selectUnderRubberBand(const QPoint&) {}
void CqvZRXThumbnailGraphicsView::startThumbnailDrag(const QPoint&) {}
void CqvZRXThumbnailGraphicsView::restoreOverrideCursor() {}
void CqvZRXThumbnailGraphicsView::buildContextMenu() {}
