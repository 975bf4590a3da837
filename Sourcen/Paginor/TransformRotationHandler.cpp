/*
 * Turns the frame while a zone outside one of its corners is dragged. A mouse move goes to
 * rotateTo, which measures the angle swept around the frame's centre, sets it on the frame, has
 * writeTransform carry it to the item and reads the result back. A double click takes the same
 * write and read path with a fixed angle.
 */
#include "Paginor/TransformRotationHandler.h"

#include "Paginor/SvgPicture.h"
#include "Paginor/TransformItem.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <cmath>

namespace paginor {

namespace {

// How far a rotation zone sits outside its corner, in device pixels.
constexpr qreal kZoneOffset = 15.0;
constexpr double kPi = 3.14159265358979;

// A scene point in the frame's own device-pixel coordinates.
QPointF toFrame(const TransformItem* frame, QPointF scenePos)
{
    // The frame ignores the view's transformation, so the way into its coordinates leads through
    // device pixels and not straight from the scene.
    const QTransform view = frame->viewTransform();
    return frame->deviceTransform(view).inverted().map(view.map(scenePos));
}

} // namespace

TransformRotationHandler::TransformRotationHandler(TransformItem* frame, int kind)
    : TransformHandler(frame, kind)
{
    setZValue(frame->zValue() + 1);
    // Centred 15 pixels outside the corner, a zone 36 wide reaches from 33 pixels outside to 3
    // pixels inside it on both axes.
    setRect(0, 0, 36, 36);
}

QRectF TransformRotationHandler::boundingRect() const
{
    return QGraphicsRectItem::boundingRect();
}

QPainterPath TransformRotationHandler::shape() const
{
    return QGraphicsRectItem::shape();
}

void TransformRotationHandler::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

void TransformRotationHandler::updatePosition()
{
    const QRectF r = frame()->rect();
    switch (mHandleKind) {
    case 9: centreOn(r.topLeft() + QPointF(-kZoneOffset, -kZoneOffset)); break;
    case 10: centreOn(r.topRight() + QPointF(kZoneOffset, -kZoneOffset)); break;
    case 11: centreOn(r.bottomRight() + QPointF(kZoneOffset, kZoneOffset)); break;
    case 12: centreOn(r.bottomLeft() + QPointF(-kZoneOffset, kZoneOffset)); break;
    default: break;
    }
}

void TransformRotationHandler::updateCursor()
{
    if (!frame()->isSelected()) return;
    const QPixmap image = svgPicture(QStringLiteral(":/Paginor/Controls/rotate.svg"), QSize(32, 32));
    if (image.isNull()) return;
    // The picture is used unturned for the top right corner, kind 10. At a frame rotation of 0,
    // kind 9 gives -90, kind 11 gives 90 and kind 12 gives 180 degrees.
    const qreal angle = frame()->rotation() + (mHandleKind - 10) * 90.0;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(angle);
    turn.scale(0.8f, 0.8f);
    turn.translate(-centre.x(), -centre.y());
    const QPixmap turned = image.transformed(turn, Qt::SmoothTransformation);
    setCursor(QCursor(turned, turned.width() / 2, turned.height() / 2));
}

void TransformRotationHandler::rotateTo(QPointF lastScenePos, QPointF scenePos, bool snap, QPointF pressScenePos)
{
    TransformItem* owner = frame();
    const QPointF c = owner->rect().center();
    const QPointF q = c - toFrame(owner, scenePos);
    const QPointF p = c - toFrame(owner, snap ? pressScenePos : lastScenePos);
    const qreal lengthP = std::hypot(p.x(), p.y());
    const qreal lengthQ = std::hypot(q.x(), q.y());
    // A pointer on the centre has no direction, and the divisions below need a length above zero.
    if (lengthP <= 1e-6 || lengthQ <= 1e-6) return;
    const QPointF up = p / lengthP;
    const QPointF uq = q / lengthQ;
    const qreal cross = up.x() * uq.y() - up.y() * uq.x();
    const qreal dot = up.x() * uq.x() + up.y() * uq.y();
    // atan2 of cross and dot gives a signed sweep. From p = (1, 0) to q = (0, 1) it is 90 degrees,
    // clockwise on the screen, since y points down.
    qreal angle = std::atan2(cross, dot) * 180.0 / kPi + owner->rotation();
    // Takes the frame's rotation out again, which leaves the sweep since the press: 70 degrees
    // becomes 90, 100 also becomes 90.
    if (snap) angle = qRound((angle - owner->rotation()) / 45.0) * 45.0;
    owner->setRotation(angle);
    // Called directly because itemChange writes only while the frame is Writing or Idle. If the
    // trackable already has the angle, no further rotation command is pushed.
    owner->writeTransform();
    owner->readTransform();
    updateCursor();
    QApplication::changeOverrideCursor(cursor());
}

void TransformRotationHandler::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mPressed) {
        TransformHandler::mouseMoveEvent(event);
        return;
    }
    rotateTo(event->lastScenePos(), event->scenePos(), event->modifiers() & Qt::ShiftModifier,
        event->buttonDownScenePos(Qt::LeftButton));
    event->accept();
}

void TransformRotationHandler::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    TransformItem* owner = frame();
    owner->setRotation(event->modifiers() & Qt::ShiftModifier ? 90.0 : 0.0);
    owner->writeTransform();
    owner->readTransform();
}

} // namespace paginor
