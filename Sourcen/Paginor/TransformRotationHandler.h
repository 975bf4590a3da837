#pragma once

#include "Paginor/TransformHandler.h"

namespace paginor {

// An invisible zone outside a corner of the transform frame (kinds 9-12) that turns the item.
class TransformRotationHandler : public TransformHandler
{
public:
    TransformRotationHandler(TransformItem* frame, int kind);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void updatePosition() override;
    void updateCursor() override;

    // One rotation step; positions in scene coordinates. With snap the angle swept since the
    // press, rounded to 45 degrees, becomes the rotation.
    void rotateTo(QPointF lastScenePos, QPointF scenePos, bool snap, QPointF pressScenePos);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};

} // namespace paginor
