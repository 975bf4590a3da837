#pragma once

#include <QtWidgets/QGraphicsRectItem>

namespace paginor {

class TransformItem;

// One of the eight resize handles of the transform frame: kinds 1-4 the corners from the top
// left clockwise, 5-8 the edge middles from the top clockwise. Rectangles in device pixels.
class TransformHandler : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 12 };

    TransformHandler(TransformItem* frame, int kind);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int kind() const { return mHandleKind; }
    bool isPressed() const { return mPressed; }
    virtual void updatePosition();
    virtual void updateCursor();

    // One resize step; positions in this handle's coordinates.
    void resizeTo(QPointF pos, QPointF pressPos, bool cropMode, bool keepAspect, bool keepCentre);
    // Moves the frame after a resize so that the side that stays stays on the page.
    void correctPosition(QRectF oldRect, QRectF newRect, bool keepCentre);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    TransformItem* frame() const;
    // The handle's rectangle centred on a point of the frame.
    void centreOn(QPointF point);

    int mHandleKind;
    bool mPressed = false;
};

} // namespace paginor
