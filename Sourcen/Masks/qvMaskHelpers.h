#pragma once

#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class CqvXmlElement;
class QPainter;
class QPointF;

// What the outline kinds share: their colours, the two-pass outline stroke and the XML form of
// a point.
namespace NqvMaskHelpers {
// Blue, or orange for a mask of the dust-and-scratch filter without infrared (availability 1).
QColor outlineColour(int availability);
// Strokes a view path twice without fill, grey in difference mode and then in the colour in
// plus mode, so the outline shows on light and dark images alike.
void strokeOutline(QPainter& painter, const QPainterPath& viewPath, const QColor& colour);
enum class EqvMaskCombine { Unite, Intersect, Subtract };
// This outline p combined with the other's q. On an inverted mask the user means the visible
// area, the complement of the outline: uniting subtracts, subtracting unites and intersecting
// keeps q minus p. With `pathOperations` the shared path operations of the mask tools do the
// work, else the painter path's own.
QPainterPath combined(const QPainterPath& p, const QPainterPath& q, EqvMaskCombine operation, bool inverted,
    bool pathOperations);
// Children "x" and "y" with six decimals.
void writePoint(CqvXmlElement& element, const QPointF& point);
// The values of the children "x" and "y" (0 for a missing or valueless one); false when one is
// not finite.
bool readPoint(const CqvXmlElement& element, QPointF& point);
} // namespace NqvMaskHelpers
