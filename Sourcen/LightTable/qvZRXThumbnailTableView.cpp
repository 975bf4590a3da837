#include "LightTable/qvZRXThumbnailTableView.h"

#include "LightTable/qvZRXBaseGraphicsObj.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QKeyEvent>

CqvZRXThumbnailTableDelegate::CqvZRXThumbnailTableDelegate(QSortFilterProxyModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_starBrush(QColor(100, 100, 100)), m_star(starPolygon()), m_model(model)
{
}

void CqvZRXThumbnailTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CqvZRXThumbnailTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QString CqvZRXThumbnailTableDelegate::displayTextFor(const QModelIndex&) const
{
    return QString();
}

void CqvZRXThumbnailTableDelegate::paintRatingAndLabel(QPainter*, const QRect&, int, int) const {}

CqvZRXThumbnailGraphicsViewDelegate::CqvZRXThumbnailGraphicsViewDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void CqvZRXThumbnailGraphicsViewDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                               const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

CqvZRXFilterLineEdit::CqvZRXFilterLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CqvZRXFilterLineEdit::slotClearFilter()
{
    clear();
}

void CqvZRXFilterLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
}

void CqvZRXFilterLineEdit::textHandled(bool) {}

const int CqvZRXThumbnailTableView::DefaultWidths[CqvZRXThumbnailTableView::ColumnCount] = {150, 40, 60, 70,
                                                                                            95,  120, 120, 120};

CqvZRXThumbnailTableView::CqvZRXThumbnailTableView(QWidget* parent) : QTreeView(parent) {}

CqvZRXThumbnailTableView::~CqvZRXThumbnailTableView() = default;

void CqvZRXThumbnailTableView::restoreHeaderState() {}
void CqvZRXThumbnailTableView::openSelectedObject() {}
int CqvZRXThumbnailTableView::cellContentWidth(const QModelIndex&) { return 0; }
bool CqvZRXThumbnailTableView::isOnCellContent(const QPoint&) { return false; }
void CqvZRXThumbnailTableView::slotDoubleClicked(const QModelIndex&) {}
void CqvZRXThumbnailTableView::slotFilterInvalidated() {}
void CqvZRXThumbnailTableView::slotHeaderChanged() {}
void CqvZRXThumbnailTableView::slotEditorClosed() {}
void CqvZRXThumbnailTableView::keyPressEvent(QKeyEvent* event) { QTreeView::keyPressEvent(event); }
void CqvZRXThumbnailTableView::mousePressEvent(QMouseEvent* event) { QTreeView::mousePressEvent(event); }
void CqvZRXThumbnailTableView::mouseMoveEvent(QMouseEvent* event) { QTreeView::mouseMoveEvent(event); }
void CqvZRXThumbnailTableView::mouseReleaseEvent(QMouseEvent* event) { QTreeView::mouseReleaseEvent(event); }
void CqvZRXThumbnailTableView::updateGeometries() { QTreeView::updateGeometries(); }
void CqvZRXThumbnailTableView::dragEnterEvent(QDragEnterEvent* event) { QTreeView::dragEnterEvent(event); }
void CqvZRXThumbnailTableView::dragMoveEvent(QDragMoveEvent* event) { QTreeView::dragMoveEvent(event); }
void CqvZRXThumbnailTableView::dropEvent(QDropEvent* event) { QTreeView::dropEvent(event); }
void CqvZRXThumbnailTableView::startThumbnailDrag(const QPoint&) {}
void CqvZRXThumbnailTableView::restoreOverrideCursor() {}
const QFontMetrics& CqvZRXThumbnailTableView::viewFontMetrics()
{
    if (!m_fontMetrics) m_fontMetrics.reset(new QFontMetrics(font()));
    return *m_fontMetrics;
}
