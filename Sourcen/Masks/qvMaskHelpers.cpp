/*
 * Draws, combines and stores outlines for the mask kinds that share these steps. The functions
 * keep nothing between calls. strokeOutline leaves its brush, pen and composition mode set on the
 * painter, so a caller that goes on painting saves and restores the painter around it, as
 * CqvMaskPath::draw does.
 */
#include "Masks/qvMaskHelpers.h"

#include "Base/qvXmlElement.h"
#include "Widgets/qvPathOperations.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace NqvMaskHelpers {
QColor outlineColour(int availability)
{
    return availability == 1 ? QColor(245, 184, 0) : QColor(0, 0, 255);
}

void strokeOutline(QPainter& painter, const QPainterPath& viewPath, const QColor& colour)
{
    painter.setBrush(Qt::NoBrush);
    // With blue (0, 0, 255) and full pen coverage, white turns to 127 grey and then to (127, 127,
    // 255), while black turns to 128 grey and then to (128, 128, 255).
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(viewPath);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(viewPath);
}

QPainterPath combined(const QPainterPath& p, const QPainterPath& q, EqvMaskCombine operation, bool inverted,
    bool pathOperations)
{
    const auto unite = [&](const QPainterPath& a, const QPainterPath& b) { return pathOperations ? QtAddons::unite(a, b) : a.united(b); };
    const auto subtract = [&](const QPainterPath& a, const QPainterPath& b) { return pathOperations ? QtAddons::subtract(a, b) : a.subtracted(b); };
    switch (operation) {
    case EqvMaskCombine::Unite: return inverted ? subtract(p, q) : unite(p, q);
    case EqvMaskCombine::Subtract: return inverted ? unite(p, q) : subtract(p, q);
    case EqvMaskCombine::Intersect:
        return inverted ? subtract(q, p) : pathOperations ? QtAddons::intersect(p, q) : p.intersected(q);
    }
    // Reached only by a value outside the enumeration, possible because CqvMaskPath::combine casts
    // an int; p then stays as it is.
    return p;
}

void writePoint(CqvXmlElement& element, const QPointF& point)
{
    // Coordinates are rounded here: 1.23456789 is stored as 1.234568, so a reloaded outline can
    // differ in the seventh decimal.
    element.addChildWithText(CqvQString("x"), CqvQString(QString::asprintf("%f", point.x())));
    element.addChildWithText(CqvQString("y"), CqvQString(QString::asprintf("%f", point.y())));
}

bool readPoint(const CqvXmlElement& element, QPointF& point)
{
    double x = 0.0, y = 0.0;
    for (const CqvXmlElement* child : element.getChildren()) {
        const QString name = child->getName().toQString();
        if (!child->hasText()) continue;
        if (name == QLatin1String("x")) x = child->getNumber();
        else if (name == QLatin1String("y")) y = child->getNumber();
    }
    // Checked before the assignment, so the caller's point is untouched on failure.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    point = QPointF(x, y);
    return true;
}
} // namespace NqvMaskHelpers
