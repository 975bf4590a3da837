#pragma once

#include <QtGui/QColor>

class CqvXmlElement;
class QPainter;
class QPainterPath;
class QPointF;

// What the outline kinds share: their colours, the two-pass outline stroke and the XML form of
// a point.
namespace NqvMaskHelpers {
// Blue, or orange for a mask of the dust-and-scratch filter without infrared (availability 1).
QColor outlineColour(int availability);
// Strokes a view path twice without fill, grey in difference mode and then in the colour in
// plus mode, so the outline shows on light and dark images alike.
void strokeOutline(QPainter& painter, const QPainterPath& viewPath, const QColor& colour);
// Children "x" and "y" with six decimals.
void writePoint(CqvXmlElement& element, const QPointF& point);
// The values of the children "x" and "y" (0 for a missing or valueless one); false when one is
// not finite.
bool readPoint(const CqvXmlElement& element, QPointF& point);
} // namespace NqvMaskHelpers
