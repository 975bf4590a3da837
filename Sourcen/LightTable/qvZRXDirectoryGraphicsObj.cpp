/*
 * Paints one folder cell: beginPaint sizes the picture area and drops a stale icon, preparePixmap
 * fetches the icon when none is kept, and paintPixmap draws it. The object points to its painter
 * from construction until detach, so a view can find the painter through the object.
 */
#include "LightTable/qvZRXDirectoryGraphicsObj.h"

#include "LightTable/qvZRXBaseGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {
constexpr int IconSide = 32;
}

CqvZRXDirectoryGraphicsObj::CqvZRXDirectoryGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView)
    : CqvZRXBaseGraphicsObj(object, parentView)
{
    if (m_object) m_object->setDirectoryGraphicsObj(this);
}

CqvZRXDirectoryGraphicsObj::~CqvZRXDirectoryGraphicsObj()
{
    detach();
}

void CqvZRXDirectoryGraphicsObj::detach()
{
    // Another painter may have registered with the object since; its registration must stay.
    if (m_object && m_object->directoryGraphicsObj() == this) m_object->setDirectoryGraphicsObj(nullptr);
}

QRect CqvZRXDirectoryGraphicsObj::textRect() const
{
    const int height = textHeight();
    return QRect(2, m_cellSize - height - 5, m_cellSize - 4, height);
}

QColor CqvZRXDirectoryGraphicsObj::textBrush() const
{
    return Qt::black;
}

void CqvZRXDirectoryGraphicsObj::beginPaint(QPainter* painter, int size, double opacity)
{
    m_pictureWidth = std::max(0, size - 10);
    const int height = m_pictureWidth - textHeight();
    // A changed text height alters the picture height even at the same cell size, so it also drops
    // the kept icon.
    if (size != m_cellSize || height != m_pictureHeight) {
        m_cellSize = size;
        m_loadStateSeen = m_object ? m_object->loadState() : 0;
        m_picture = QPixmap();
    }
    m_pictureHeight = height;
    CqvZRXBaseGraphicsObj::beginPaint(painter, size, opacity);
}

void CqvZRXDirectoryGraphicsObj::preparePixmap()
{
    if (!m_picture.isNull() || !m_object) return;
    m_picture = m_object->iconPixmap();
    // a strip entry the directory model has not prepared yet still shows its icon
    if (m_picture.isNull()) m_picture = m_object->icon().pixmap(IconSide, IconSide);
}

void CqvZRXDirectoryGraphicsObj::paintPixmap()
{
    if (m_picture.isNull()) return;
    QRect rect(5, 5, IconSide, IconSide);
    // In a 60-pixel cell the picture width is 50, so the 32-pixel icon starts at 5 + 18 / 2 = 14.
    // It is centred vertically only when the width leaves no room to spare.
    if (m_pictureWidth > IconSide)
        rect.moveLeft(5 + (m_pictureWidth - IconSide) / 2);
    else if (m_pictureHeight > IconSide)
        rect.moveTop(5 + (m_pictureHeight - IconSide) / 2);
    if (m_object && !m_object->isAvailable()) {
        const auto* view = qobject_cast<const CqvZRXBaseGraphicsView*>(parent());
        m_painter->setOpacity((view ? view->itemOpacity() : 1.0) * 0.5);
    }
    m_painter->drawPixmap(rect, m_picture);
}
