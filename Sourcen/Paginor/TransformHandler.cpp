/*
 * Gives a transform frame its eight drag handles: kinds 1 to 4 are the corners clockwise from the
 * top left, 5 to 8 the top, right, bottom and left edges. A left press starts a drag, and each
 * move turns the modifier keys and the kind of item into resize rules. resizeTo() computes the new
 * frame rectangle from the mouse, and correctPosition() then shifts the frame so that the intended
 * point stays in place even when it is rotated. The application's override cursor is set on press
 * and restored on release.
 */
#include "Paginor/TransformHandler.h"

#include "Paginor/LayoutCell.h"
#include "Paginor/SvgPicture.h"
#include "Paginor/TextItem.h"
#include "Paginor/TransformItem.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>

namespace paginor {

namespace {

// The smallest frame a resize leaves, in device pixels.
constexpr qreal kMinimumSide = 25.0;

// Indexed by handle kind minus one, so the order must match the kinds. Opposite handles share an
// image.
const char* const kCursorImages[8] = {":/QV8_items/Cursors/diagonal2.svg", ":/QV8_items/Cursors/diagonal1.svg",
    ":/QV8_items/Cursors/diagonal2.svg", ":/QV8_items/Cursors/diagonal1.svg", ":/QV8_items/Cursors/vertical.svg",
    ":/QV8_items/Cursors/horizontal.svg", ":/QV8_items/Cursors/vertical.svg", ":/QV8_items/Cursors/horizontal.svg"};

} // namespace

// The frame must not be null: its z value is read here, and frame() relies on it being the parent.
TransformHandler::TransformHandler(TransformItem* frame, int kind)
    : QGraphicsRectItem(frame)
    , mHandleKind(kind)
{
    setFlags(ItemIsMovable);
    setZValue(frame->zValue() + 2);
    setAcceptHoverEvents(true);
    setRect(0, 0, 6, 6);
    setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// The unchecked cast holds because the constructor accepts only a TransformItem as parent; a
// handle must not be moved to another kind of item.
TransformItem* TransformHandler::frame() const
{
    return static_cast<TransformItem*>(parentItem());
}

QRectF TransformHandler::boundingRect() const
{
    return QGraphicsRectItem::boundingRect().adjusted(-3, -3, 6, 6);
}

// The area that takes the mouse is larger than the drawn square: 6 x 6 becomes 15 x 15.
// boundingRect() grows by the same amounts, so it covers this area.
QPainterPath TransformHandler::shape() const
{
    QPainterPath path;
    path.addRect(rect().adjusted(-3, -3, 6, 6));
    return path;
}

void TransformHandler::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    TransformItem* owner = frame();
    painter->save();
    // Edges at multiples of 90 degrees stay crisp without antialiasing; at 30 degrees, for
    // example, it is switched on.
    painter->setRenderHint(QPainter::Antialiasing, std::fmod(owner->rotation(), 90.0) != 0.0);
    // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
    painter->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QColor fill = Qt::white;
    if (mPressed) {
        const bool cell = owner->trackable() && owner->trackable()->type() == LayoutCell::Type;
        fill = cell && owner->cropLimit() ? QColor(Qt::red) : QColor("#a9a9a9");
    }
    painter->setBrush(fill);
    painter->drawRect(rect());
    painter->restore();
}

// Moves the rectangle and not the item's position. With the position left at the origin, handle
// coordinates equal frame coordinates, which updatePosition() relies on.
void TransformHandler::centreOn(QPointF point)
{
    QRectF r = rect();
    r.moveCenter(point);
    setRect(r);
}

void TransformHandler::updatePosition()
{
    const QRectF r = frame()->rect();
    switch (mHandleKind) {
    case 1: centreOn(r.topLeft()); break;
    case 2: centreOn(r.topRight()); break;
    case 3: centreOn(r.bottomRight()); break;
    case 4: centreOn(r.bottomLeft()); break;
    case 5: centreOn(QPointF(r.center().x(), r.top())); break;
    case 6: centreOn(QPointF(r.right(), r.center().y())); break;
    case 7: centreOn(QPointF(r.center().x(), r.bottom())); break;
    case 8: centreOn(QPointF(r.left(), r.center().y())); break;
    default: break;
    }
}

// Turns the cursor image with the frame, so that its arrows keep pointing along the direction of
// the drag. An unselected frame or a missing image leaves the cursor as it was.
void TransformHandler::updateCursor()
{
    if (!frame()->isSelected() || mHandleKind < 1 || mHandleKind > 8) return;
    const QPixmap image = svgPicture(QString::fromLatin1(kCursorImages[mHandleKind - 1]), QSize(32, 32));
    if (image.isNull()) return;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(frame()->rotation());
    turn.scale(1, 1);
    turn.translate(-centre.x(), -centre.y());
    const QPixmap turned = image.transformed(turn, Qt::SmoothTransformation);
    // Turning enlarges the pixmap, about 45 pixels a side for 32 at 45 degrees, so the hot spot is
    // taken from the turned size.
    setCursor(QCursor(turned, turned.width() / 2, turned.height() / 2));
}

void TransformHandler::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    updateCursor();
    // Replaces the override cursor set by the press instead of stacking another one, so a single
    // restore on release is enough.
    if (mPressed) QApplication::changeOverrideCursor(cursor());
    QGraphicsRectItem::hoverMoveEvent(event);
}

void TransformHandler::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        updateCursor();
        QApplication::setOverrideCursor(cursor());
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void TransformHandler::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Testing mPressed pairs each restore with the override cursor that a left press has set.
    if (event->button() == Qt::LeftButton && mPressed) {
        mPressed = false;
        updateCursor();
        QApplication::restoreOverrideCursor();
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void TransformHandler::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mPressed) {
        QGraphicsRectItem::mouseMoveEvent(event);
        return;
    }
    QGraphicsWidget* trackable = frame()->trackable();
    if (!trackable) return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    auto* cell = qgraphicsitem_cast<LayoutCell*>(trackable);
    // Alt asks for cropping on any item, while a cell can also be in crop mode by itself.
    const bool cropMode = (mods & Qt::AltModifier) || (cell && cell->cropMode());
    // A cell keeps its aspect ratio unless it is being cropped, and Shift brings the ratio back
    // while cropping. Other items resize freely.
    const bool keepAspect = cell && (!cropMode || (mods & Qt::ShiftModifier));
    const bool edge = mHandleKind >= 5 && mHandleKind <= 8;
    // Shift keeps the centre for any handle, and the edge handles of items other than texts do so
    // without it; cropping never does. Dragging a cell's right edge without modifiers thus keeps
    // both aspect and centre.
    const bool keepCentre = !cropMode && ((mods & Qt::ShiftModifier) || (trackable->type() != TextItem::Type && edge));
    resizeTo(event->pos(), event->buttonDownPos(Qt::LeftButton), cropMode, keepAspect, keepCentre);
    updateCursor();
    QApplication::changeOverrideCursor(cursor());
    event->accept();
}

// Works in frame coordinates: moves the dragged corner or edge, restores the aspect if asked,
// enforces the minimum size and then applies the result to the frame.
void TransformHandler::resizeTo(QPointF pos, QPointF pressPos, bool cropMode, bool keepAspect, bool keepCentre)
{
    TransformItem* owner = frame();
    QPointF p = mapToParent(pos);
    const QPointF d = mapToParent(pressPos);
    const QRectF r0 = owner->rect();
    QRectF r = r0;
    // Both ratios come from the rectangle before this step, whose sides must not be zero.
    const qreal hw = r0.height() / r0.width();
    const qreal wh = r0.width() / r0.height();
    const qreal dx = p.x() - d.x();
    const qreal dy = p.y() - d.y();

    QRectF m(0, 0, kMinimumSide, kMinimumSide);
    // The shorter side gets the minimum and the longer one follows the ratio: a frame of 200 x 100
    // has a minimum of 50 x 25.
    if (keepAspect) {
        if (hw <= wh)
            m.setWidth(m.height() * wh);
        else
            m.setHeight(m.width() * hw);
    }
    // The minimum keeps the aspect of the rectangle as it is after the step.
    auto aspectMinimum = [&] {
        if (!keepAspect) return;
        if (r.width() <= r.height())
            m.setSize(QSizeF(m.width(), m.width() * hw));
        else
            m.setSize(QSizeF(m.height() * wh, m.height()));
    };
    QPointF v;
    switch (mHandleKind) {
    case 1:
        // Stopping at the opposite edges keeps the corner from being pulled past them and turning
        // the rectangle inside out.
        p.setY(std::min(p.y(), r0.bottom()));
        p.setX(std::min(p.x(), r0.right()));
        v = p - r.topLeft();
        if (keepAspect) {
            if (dy * wh <= dx * hw)
                v.setX(v.y() * wh);
            else
                v.setY(v.x() * hw);
        }
        r.setTopLeft(r.topLeft() + v);
        aspectMinimum();
        // The minimum is anchored at the corner opposite the handle, so enforcing it cannot push
        // that fixed corner away.
        m.moveBottomRight(r.bottomRight());
        break;
    case 2:
        p.setY(std::min(p.y(), r0.bottom()));
        p.setX(std::max(p.x(), r0.left()));
        v = p - r.topRight();
        if (keepAspect) {
            if (dx * hw <= -(dy * wh))
                v.setX(-(v.y() * wh));
            else
                v.setY(-(v.x() * hw));
        }
        r.setTopRight(r.topRight() + v);
        aspectMinimum();
        m.moveBottomLeft(r.bottomLeft());
        break;
    case 3:
        p.setY(std::max(p.y(), r0.top()));
        p.setX(std::max(p.x(), r0.left()));
        v = p - r.bottomRight();
        if (keepAspect) {
            // Picks the axis that gives the larger frame. For 100 x 50 pulled at the corner by dx
            // = 10 and dy = 20, 5 <= 40 holds, so x follows y and the corner moves by (40, 20) to
            // 140 x 70.
            if (dx * hw <= dy * wh)
                v.setX(v.y() * wh);
            else
                v.setY(v.x() * hw);
        }
        r.setBottomRight(r.bottomRight() + v);
        aspectMinimum();
        m.moveTopLeft(r.topLeft());
        break;
    case 4:
        p.setY(std::max(p.y(), r0.top()));
        p.setX(std::min(p.x(), r0.right()));
        v = p - r.bottomLeft();
        if (keepAspect) {
            if (-(dx * hw) <= dy * wh)
                v.setX(-(v.y() * wh));
            else
                v.setY(-(v.x() * hw));
        }
        r.setBottomLeft(r.bottomLeft() + v);
        aspectMinimum();
        m.moveTopRight(r.topRight());
        break;
    case 5:
        r.setTop(std::min(p.y(), r0.bottom()));
        if (keepAspect && !cropMode) {
            // The width follows the height evenly on both sides: 100 x 50 pulled up by 10 gives g
            // = 20, hence 120 x 60.
            const qreal g = (r.height() - r0.height()) * wh;
            r.setLeft(r.left() - g / 2);
            r.setRight(r.right() + g / 2);
        }
        // Centres the minimum along the edge and then pins it to the edge that stays put.
        m.moveCenter(r.center());
        m.moveBottom(r.bottom());
        break;
    case 6:
        r.setRight(std::max(p.x(), r0.left()));
        if (keepAspect && !cropMode) {
            const qreal g = (r.right() - r0.right()) * hw;
            r.setTop(r.top() - g / 2);
            r.setBottom(r.bottom() + g / 2);
        }
        m.moveCenter(r.center());
        m.moveLeft(r.left());
        break;
    case 7:
        r.setBottom(std::max(p.y(), r0.top()));
        if (keepAspect && !cropMode) {
            const qreal g = (r.bottom() - r0.bottom()) * wh;
            r.setLeft(r.left() - g / 2);
            r.setRight(r.right() + g / 2);
        }
        m.moveCenter(r.center());
        m.moveTop(r.top());
        break;
    case 8:
        r.setLeft(std::min(p.x(), r0.right()));
        if (keepAspect && !cropMode) {
            // Growth to the left makes g negative, which is why the signs are the reverse of those
            // for the right edge. With a ratio of 0.5, moving the left edge by -20 gives g = -10
            // and adds 5 above and 5 below.
            const qreal g = (r.left() - r0.left()) * hw;
            r.setTop(r.top() + g / 2);
            r.setBottom(r.bottom() - g / 2);
        }
        m.moveCenter(r.center());
        m.moveRight(r.right());
        break;
    default: return;
    }
    // The union enforces the minimum: a result smaller than the anchored rectangle is enlarged to
    // it.
    r = r.united(m);
    const bool same = qFuzzyCompare(r.x(), r0.x()) && qFuzzyCompare(r.y(), r0.y())
        && qFuzzyCompare(r.width(), r0.width()) && qFuzzyCompare(r.height(), r0.height());
    // Without a change the frame is left alone and no dirty signal goes out.
    if (same || !r.isValid()) return;
    // Cropping comes before the frame is moved or given its new rectangle, and receives both the
    // old and the new one.
    if (cropMode) owner->applyCrop(r0, r, false);
    owner->setState(TransformItem::Resizing);
    correctPosition(r0, r, keepCentre);
    owner->setState(TransformItem::Idle);
    owner->setRect(r.normalized());
    // The new rectangle is already set when the transform is written and read back, and dirty is
    // emitted after both.
    owner->writeTransform();
    owner->readTransform();
    emit owner->dirty();
    if (owner->scene()) owner->scene()->update();
}

// Moves the frame to make up for the shift of its centre. At no rotation and a view scale of 1,
// growing 100 x 50 to 140 x 70 at the bottom right shifts the centre by (20, 10): with keepCentre
// the frame moves by (-20, -10), otherwise it stays and the top left corner remains fixed.
void TransformHandler::correctPosition(QRectF oldRect, QRectF newRect, bool keepCentre)
{
    TransformItem* owner = frame();
    qreal dx = newRect.center().x() - oldRect.center().x();
    qreal dy = newRect.center().y() - oldRect.center().y();
    const qreal e = keepCentre ? 1.0 : 2.0;
    QPointF pivot;
    QPointF point;
    switch (mHandleKind) {
    case 1: pivot = {dx, dy}; point = {e * dx, e * dy}; break;
    case 2: pivot = {-dx, dy}; point = {(e - 2) * dx, e * dy}; break;
    case 3: pivot = {-dx, -dy}; point = {(e - 2) * dx, (e - 2) * dy}; break;
    case 4: pivot = {dx, -dy}; point = {e * dx, (e - 2) * dy}; break;
    case 5:
        // Half the growth in width must go to the left. From 100 to 120 with an unshifted centre,
        // dx becomes -5 and is doubled below to -10; the bottom handle reaches the same -10 with
        // factor -0.5 and no doubling.
        if (keepCentre) dx += (newRect.width() - oldRect.width()) * -0.25;
        pivot = {dx, dy};
        point = {2 * dx, e * dy};
        break;
    case 6:
        if (keepCentre) dy += (newRect.height() - oldRect.height()) * -0.5;
        pivot = {-dx, dy};
        point = {(e - 2) * dx, dy};
        break;
    case 7:
        if (keepCentre) dx += (newRect.width() - oldRect.width()) * -0.5;
        pivot = {dx, -dy};
        point = {dx, (e - 2) * dy};
        break;
    case 8:
        if (keepCentre) dy += (newRect.height() - oldRect.height()) * -0.25;
        pivot = {dx, dy};
        point = {e * dx, 2 * dy};
        break;
    default: return;
    }
    // Rotating about the pivot corrects for the rotation centre having moved. In the example above
    // without keepCentre, 90 degrees maps the point (0, 0) to (-30, 10), which keeps the top left
    // corner where it was; at 0 degrees the pivot has no effect.
    QTransform turn;
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(owner->rotation());
    turn.translate(-pivot.x(), -pivot.y());
    QPointF shift = turn.map(point);
    const QTransform view = owner->viewTransform();
    // The shift is divided by the view's scale before the move: at scale 2, a shift of 30 becomes
    // 15.
    shift.setX(shift.x() / view.m11());
    shift.setY(shift.y() / view.m22());
    owner->moveBy(shift.x(), shift.y());
}

} // namespace paginor
