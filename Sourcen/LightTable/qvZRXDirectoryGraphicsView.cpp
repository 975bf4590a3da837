#include "LightTable/qvZRXDirectoryGraphicsView.h"

#include "LightTable/qvZRXDirectoryGraphicsObj.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QTimeLine>
#include <QtWidgets/QAbstractButton>

CqvZRXDirectoryGraphicsView::CqvZRXDirectoryGraphicsView(QWidget* parent) : CqvZRXBaseGraphicsView(parent)
{
    m_pageTimeLine = new QTimeLine(PageAnimationMs, this);
}

CqvZRXDirectoryGraphicsView::~CqvZRXDirectoryGraphicsView() = default;

int CqvZRXDirectoryGraphicsView::contentOffset() const { return 0; }
void CqvZRXDirectoryGraphicsView::layoutItems() {}
CqvZRXThumbnailObj* CqvZRXDirectoryGraphicsView::objectAtRow(int) const { return nullptr; }
QList<CqvZRXThumbnailObj*> CqvZRXDirectoryGraphicsView::objectsForIndexes(const QModelIndexList&) const { return {}; }
CqvZRXBaseGraphicsObj* CqvZRXDirectoryGraphicsView::graphicsObjForIndex(const QModelIndex&) { return nullptr; }
QModelIndex CqvZRXDirectoryGraphicsView::modelIndex(int row, int column) const
{
    return model() ? model()->index(row, column) : QModelIndex();
}
CqvZRXBaseGraphicsObj* CqvZRXDirectoryGraphicsView::createGraphicsObj(CqvZRXThumbnailObj*) { return nullptr; }
void CqvZRXDirectoryGraphicsView::setObjectsSelected(const QList<CqvZRXThumbnailObj*>&, bool) {}
void CqvZRXDirectoryGraphicsView::scrollTo(const QModelIndex&, ScrollHint) {}
void CqvZRXDirectoryGraphicsView::setPageButtons(QAbstractButton* forward, QAbstractButton* backward)
{
    m_forwardButton = forward;
    m_backwardButton = backward;
}
int CqvZRXDirectoryGraphicsView::pageCount() const { return 1; }
void CqvZRXDirectoryGraphicsView::showLastPage() {}
void CqvZRXDirectoryGraphicsView::pageForward(int) {}
void CqvZRXDirectoryGraphicsView::pageBackward(int) {}
void CqvZRXDirectoryGraphicsView::slotDoubleClicked(const QModelIndex&) {}
void CqvZRXDirectoryGraphicsView::slotOnePageForward() {}
void CqvZRXDirectoryGraphicsView::slotOnePageBackward() {}
void CqvZRXDirectoryGraphicsView::slotAnimationTimeLineChanged(int) {}
void CqvZRXDirectoryGraphicsView::slotAnimationTimeLineFinished() {}
QModelIndex CqvZRXDirectoryGraphicsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    return CqvZRXBaseGraphicsView::moveCursor(action, modifiers);
}
void CqvZRXDirectoryGraphicsView::keyPressEvent(QKeyEvent* event) { CqvZRXBaseGraphicsView::keyPressEvent(event); }
void CqvZRXDirectoryGraphicsView::showEvent(QShowEvent* event) { CqvZRXBaseGraphicsView::showEvent(event); }
void CqvZRXDirectoryGraphicsView::updatePageButtons() {}
void CqvZRXDirectoryGraphicsView::updateEntriesPerPage() {}
void CqvZRXDirectoryGraphicsView::animatePage(int, bool) {}
int CqvZRXDirectoryGraphicsView::pageWidth() const { return 0; }
