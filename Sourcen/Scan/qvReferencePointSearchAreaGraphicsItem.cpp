/*
 * Draws the search area of one reference point as a scene item, working from a copied record and
 * not from the controller while painting. The constructors place the item and fix its size from
 * the record's area; the search results come in later through refresh. paint then checks the
 * visibility settings and layers mask, marks, message and frame in local coordinates, whose origin
 * is the area's top left corner.
 */
#include "Scan/qvReferencePointSearchAreaGraphicsItem.h"

#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFrameFindingController.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

// Takes the part that is read once; the search results keep their defaults until refreshFrom runs.
// The radii are half the mark's width and height, converted separately because the two axes have
// their own scale.
SqvReferencePointItemData SqvReferencePointItemData::of(const CqvHolderBasedFrameFindingController& c, int index)
{
    SqvReferencePointItemData d;
    d.usesReferencePoints = c.usesReferencePoints();
    d.markerKind = c.getReferencePointKind();
    const CqvSizeT<double> mark = c.getReferenceMarkSize();
    d.markerRadiusX = c.mmToPixelsX(mark.width * 0.5);
    d.markerRadiusY = c.mmToPixelsY(mark.height * 0.5);
    d.area = c.mmRectToPixelRect(c.getReferenceSearchArea(index));
    return d;
}

// Leaves area and marker untouched, so the item's position and bounding rectangle stay valid
// across refreshes.
void SqvReferencePointItemData::refreshFrom(const CqvHolderBasedFrameFindingController& c, int index)
{
    imageOffset = c.getReferenceOffset(index);
    foundPoints = c.getFoundReferencePoints(index);
    searchImage = c.getReferenceSearchImage(index);
    hasSearchData = c.hasReferenceSearchData(index);
    foundAsExpected = c.isReferencePointSearchValid(index);
    message = c.getReferenceMessage();
}

CqvReferencePointSearchAreaGraphicsItem::CqvReferencePointSearchAreaGraphicsItem(
    const CqvHolderBasedFrameFindingController* controller, const CqvHolderBasedFFAlgorithmSettings* settings, int index)
    : m_controller(controller), m_settings(settings), m_index(index)
{
    if (m_controller) m_data = SqvReferencePointItemData::of(*m_controller, m_index);
    init();
}

CqvReferencePointSearchAreaGraphicsItem::CqvReferencePointSearchAreaGraphicsItem(
    const SqvReferencePointItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings)
    : m_settings(settings), m_data(data)
{
    init();
}

// The area's position goes into the item's pos and its size into m_rect, which starts at (0, 0).
// An area from (100, 50) to (140, 74) gives pos (100, 50) and a 40 x 24 rectangle.
void CqvReferencePointSearchAreaGraphicsItem::init()
{
    const CqvRect& a = m_data.area;
    m_rect = QRectF(0, 0, a.right - a.left, a.bottom - a.top);
    setPos(a.left, a.top);
    setTransformOriginPoint(0, 0);
}

// An item built from a ready record has no controller and keeps the data it was given.
void CqvReferencePointSearchAreaGraphicsItem::refresh()
{
    if (m_controller) m_data.refreshFrom(*m_controller, m_index);
}

void CqvReferencePointSearchAreaGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The negated comparison also rejects a NaN opacity. An opacity of 0 hides the marks, label
    // and frame too, although paintSearchImage is the one that applies the value.
    if (!m_data.usesReferencePoints || !m_settings || !m_settings->isRefPointSearchVisible
        || !(m_settings->refPointSearchOpacity > 0.0))
        return;
    // Later calls paint over earlier ones, so the frame and label stay visible above the mask.
    paintSearchImage(painter);
    paintFoundPoints(painter);
    paintLabel(painter);
    paintFrame(painter);
}

void CqvReferencePointSearchAreaGraphicsItem::paintSearchImage(QPainter* painter)
{
    if (m_data.searchImage.isNull()) return;
    painter->save();
    painter->setOpacity(m_settings->refPointSearchOpacity);
    painter->drawImage(m_data.imageOffset, m_data.searchImage);
    painter->restore();
}

void CqvReferencePointSearchAreaGraphicsItem::paintFoundPoints(QPainter* painter)
{
    if (m_data.foundPoints.isEmpty()) return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(QColor(175, 184, 255, 185)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double rx = m_data.markerRadiusX, ry = m_data.markerRadiusY;
    for (const QPoint& p : m_data.foundPoints) {
        // A point with a negative coordinate is not drawn.
        if (p.x() < 0 || p.y() < 0) continue;
        const double x = p.x(), y = p.y();
        // Kinds 1 and 4 are centred on the point: radii 5 and 4 at (20, 30) span x 15 to 25 and y
        // 26 to 34. Kinds 2 and 3 start at the point and run one radius to the right and one down
        // or up. Other kinds draw nothing.
        switch (m_data.markerKind) {
        case 1:
            painter->drawEllipse(QRectF(x - rx, y - ry, 2 * rx, 2 * ry));
            break;
        case 2:
            painter->drawLine(QPointF(x, y), QPointF(x + rx, y));
            painter->drawLine(QPointF(x, y), QPointF(x, y + ry));
            break;
        case 3:
            painter->drawLine(QPointF(x, y), QPointF(x + rx, y));
            painter->drawLine(QPointF(x, y), QPointF(x, y - ry));
            break;
        case 4:
            painter->drawRect(QRectF(x - rx, y - ry, 2 * rx, 2 * ry));
            break;
        default:
            break;
        }
    }
    painter->restore();
}

// Shows the message when a search has left data but did not succeed as expected.
void CqvReferencePointSearchAreaGraphicsItem::paintLabel(QPainter* painter)
{
    if (!m_data.hasSearchData || m_data.foundAsExpected || m_data.message.isEmpty()) return;
    const int m = int(std::min(m_rect.width(), m_rect.height()));
    QFont font(QStringLiteral("Verdana"));
    // Half the shorter side, so a 24-pixel side gives 12 points. The lower bound of 1 matters
    // because QFont does not accept a size of 0.
    font.setPointSize(std::max(1, int(m * 0.5)));
    painter->save();
    painter->setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(Qt::red));
    QPainterPath path;
    // Text turned into a path is filled with the brush and outlined with the pen, which gives red
    // letters with a white rim.
    path.addText(QPointF(2, m + 2), font, m_data.message);
    painter->drawPath(path);
    painter->restore();
}

void CqvReferencePointSearchAreaGraphicsItem::paintFrame(QPainter* painter)
{
    painter->save();
    painter->setPen(QPen(QColor(Qt::red), 1));
    painter->setBrush(Qt::NoBrush);
    // Inset by one pixel so the pen's stroke stays within boundingRect: a 40 x 24 area is framed
    // from (1, 1) to (39, 23).
    painter->drawRect(QRectF(1, 1, m_rect.width() - 2, m_rect.height() - 2));
    painter->restore();
}
