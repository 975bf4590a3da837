/*
 * Keeps a selection frame and its trackable in step in both directions. readTransform copies
 * position, rotation and size from the trackable into the frame; writeTransform turns a difference
 * between the two into undo commands on the Document found through the scene. mState keeps the
 * directions apart: itemChange does not write while it is Reading or Resizing, and readTransform
 * returns at once while it is Writing. The trackable's signals arrive queued, so code that needs a
 * fresh frame right after a write calls readTransform itself. A crop is prepared by applyCrop and
 * pushed by the next writeTransform.
 */
#include "Paginor/TransformItem.h"

#include "Paginor/CellCommands.h"
#include "Paginor/Document.h"
#include "Paginor/GeometryCommands.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/ItemLifeCommands.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TransformHandler.h"
#include "Paginor/TransformRotationHandler.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <cmath>

namespace paginor {

namespace {

// Position changes below this are rounding, not a move.
constexpr double kMoveEpsilon = 1e-12;

// The size compared here has been through the device transform and back, so the test is relative.
// 0 equals 0, but 0 and a tiny non-zero size count as different.
bool sizeDiffers(qreal a, qreal b)
{
    return !qFuzzyCompare(a, b);
}

} // namespace

// The frame becomes a child of the trackable's parent, not of the trackable, so that pos() of both
// is in the same coordinates and can be copied and compared directly.
TransformItem::TransformItem(QGraphicsWidget* trackable)
    : QObject(nullptr)
    , QGraphicsRectItem(trackable ? trackable->parentItem() : nullptr)
    , mTrackable(trackable)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemIgnoresTransformations);
    if (trackable && (trackable->type() == TextItem::Type || trackable->type() == LayoutCell::Type))
        setZValue(trackable->zValue());
    readTransform();
    if (trackable) {
        // Queued, so that the read runs after the command that changed the trackable has returned.
        // A direct call during writeTransform would be dropped by the Writing check.
        connect(trackable, &QGraphicsWidget::geometryChanged, this, &TransformItem::readTransform, Qt::QueuedConnection);
        connect(trackable, &QGraphicsObject::rotationChanged, this, &TransformItem::readTransform, Qt::QueuedConnection);
        connect(trackable, &QObject::destroyed, this, &QObject::deleteLater);
        if (auto* cell = qgraphicsitem_cast<LayoutCell*>(trackable))
            connect(cell, &LayoutCell::cropModeChanged, this, &TransformItem::changed);
    }
    for (int kind = 1; kind <= 8; ++kind) mHandlers.append(new TransformHandler(this, kind));
    for (int kind = 9; kind <= 12; ++kind) mHandlers.append(new TransformRotationHandler(this, kind));
    for (TransformHandler* handle : mHandlers) handle->updatePosition();
    // Switched on last: setFlags above left it off, so the first placing of the frame sends no
    // position or rotation change through itemChange.
    setFlag(ItemSendsGeometryChanges);
    setSelected(true);
}

// If the trackable died first, the QPointer is null and nothing remains to be done. Otherwise text
// editing ends with the frame, and code that deletes a frame must not count on an empty text box
// still existing afterwards.
TransformItem::~TransformItem()
{
    QGraphicsWidget* trackable = mTrackable.data();
    if (!trackable) return;
    disconnect(trackable, nullptr, this, nullptr);
    auto* text = qgraphicsitem_cast<TextItem*>(trackable);
    if (!text) return;
    text->textSubItem()->setEditable(false);
    // A text box that the user left empty has no reason to stay on the page.
    if (text->scene() && text->textSubItem()->document()->isEmpty()) {
        if (text->scene()) text->scene()->removeItem(text);
        delete text;
    }
}

Document* TransformItem::document() const
{
    auto* graphicsScene = qobject_cast<GraphicsScene*>(scene());
    return graphicsScene ? graphicsScene->document() : nullptr;
}

// Takes the m11 and m22 of the view and leaves out its scroll offset. At a view scale of 2 and an
// own scale of 1, a trackable 100 wide gives a frame 200 wide.
QTransform TransformItem::viewScale() const
{
    const qreal own = mTrackable ? mTrackable->scale() : 1.0;
    return QTransform::fromScale(own, own) * QTransform::fromScale(mViewTransform.m11(), mViewTransform.m22());
}

TransformHandler* TransformItem::handler(int kind) const
{
    for (TransformHandler* handle : mHandlers)
        if (handle->kind() == kind) return handle;
    return nullptr;
}

bool TransformItem::trackableIsTextBeingEdited() const
{
    auto* text = qgraphicsitem_cast<TextItem*>(mTrackable.data());
    return text && text->textSubItem()->isEditable();
}

bool TransformItem::trackableInCell() const
{
    return mTrackable && mTrackable->parentItem() && mTrackable->parentItem()->type() == LayoutCell::Type;
}

void TransformItem::setViewTransform(QTransform tr)
{
    mViewTransform = tr;
    readTransform();
}

// Once past the two checks it leaves mState at Idle, also when it was Resizing before.
void TransformItem::readTransform()
{
    if (mState == Writing) return;
    QGraphicsWidget* trackable = mTrackable.data();
    if (!trackable) return;
    mState = Reading;
    prepareGeometryChange();
    // Position and rotation come first because the frame's deviceTransform below depends on them.
    // The Reading state keeps itemChange from writing them straight back.
    setPos(trackable->pos());
    setRotation(trackable->rotation());
    QRectF frameRect = viewScale().mapRect(QRectF(QPointF(0, 0), trackable->size()));
    // The centre of the rectangle goes to the point where the trackable's transform origin falls
    // on the device, mapped back into the frame's coordinates.
    const QPointF origin = trackable->deviceTransform(mViewTransform).map(trackable->transformOriginPoint());
    frameRect.moveCenter(deviceTransform(mViewTransform).inverted().map(origin));
    setRect(frameRect);
    for (TransformHandler* handle : mHandlers) handle->updatePosition();
    mState = Idle;
}

void TransformItem::writeTransform()
{
    QGraphicsWidget* trackable = mTrackable.data();
    Document* doc = document();
    if (!trackable || !doc) return;
    mState = Writing;
    QTransform parentDevice = mViewTransform;
    if (QGraphicsItem* parent = trackable->parentItem()) parentDevice = parent->deviceTransform(mViewTransform);
    // From device pixels back to the parent's units: at a parent scale of 2 a frame of 200 by 100
    // gives a size of 100 by 50.
    const QSizeF newSize = parentDevice.inverted().mapRect(rect()).size();
    const QPointF newPos = pos();
    const QPointF oldPos = trackable->pos();
    const QSizeF oldSize = trackable->size();
    const qreal oldRotation = trackable->rotation();
    const qreal newRotation = rotation();

    // A waiting crop takes position and size along in its own command and returns before the
    // rotation is compared. release() also empties mPendingCrop, so the next call is an ordinary
    // write.
    if (mPendingCrop) {
        mPendingCrop->setNewGeometry(QRectF(newPos, newSize));
        doc->push(mPendingCrop.release());
        mState = Idle;
        return;
    }
    // At most one of the three geometry commands is pushed, so a drag that moves and resizes at
    // once makes one undo step, not two.
    const bool moved = std::abs(newPos.x() - oldPos.x()) > kMoveEpsilon || std::abs(newPos.y() - oldPos.y()) > kMoveEpsilon;
    const bool resized = sizeDiffers(newSize.width(), oldSize.width()) || sizeDiffers(newSize.height(), oldSize.height());
    if (moved && resized)
        doc->push(new GeometryCommand(trackable, doc, QRectF(newPos, newSize), true));
    else if (resized)
        doc->push(new ResizeCommand(trackable, doc, newSize, true));
    else if (moved)
        doc->push(new MoveCommand(trackable, doc, newPos));
    if (newRotation != oldRotation || std::isnan(newRotation) || std::isnan(oldRotation))
        doc->push(new RotateCommand(trackable, doc, newRotation));
    mState = Idle;
}

// Builds the command without pushing it: the caller must run writeTransform afterwards, and
// another applyCrop before that discards the first. Both rectangles are in frame pixels and are
// worked on in the cell's units.
void TransformItem::applyCrop(QRectF oldRect, QRectF& newRect, bool symmetric)
{
    auto* cell = qgraphicsitem_cast<LayoutCell*>(mTrackable.data());
    Document* doc = document();
    if (!cell || !doc) return;
    const QTransform toCell = viewScale().inverted();
    const QRectF a = toCell.mapRect(oldRect);
    const QRectF b = toCell.mapRect(newRect);
    // Positive values cut into the old rectangle: if a spans 0 to 100 across and b spans 10 to
    // 100, left is 10 and right is 0.
    qreal top = b.top() - a.top();
    qreal right = a.right() - b.right();
    qreal bottom = a.bottom() - b.bottom();
    qreal left = b.left() - a.left();
    const float limit = 1e-5f;
    const bool asked[4] = {std::abs(top) > limit, std::abs(right) > limit, std::abs(bottom) > limit, std::abs(left) > limit};
    // The cell crops its image, which it may show mirrored.
    if (cell->isFlippedVertically()) std::swap(top, bottom);
    if (cell->isFlippedHorizontally()) std::swap(right, left);
    mPendingCrop.reset(new CropCommand(cell, doc, top, right, bottom, left, symmetric));
    // Back to the sides as seen in the frame, which is the order that newRect and asked use.
    if (cell->isFlippedVertically()) std::swap(top, bottom);
    if (cell->isFlippedHorizontally()) std::swap(right, left);
    QRectF cropped = a;
    cropped.setLeft(a.left() + left);
    cropped.setTop(a.top() + top);
    cropped.setRight(a.right() - right);
    cropped.setBottom(a.bottom() - bottom);
    newRect = viewScale().mapRect(cropped);
    mCropLimit = 0;
    const qreal given[4] = {top, right, bottom, left};
    // A side that was asked for but stands at exactly 0 once the command is built marks the limit.
    // The flag lasts until the next paint clears it.
    for (int side = 0; side < 4; ++side)
        if (asked[side] && given[side] == 0.0) mCropLimit = 1;
    cell->update();
}

void TransformItem::deleteTrackable()
{
    Document* doc = document();
    if (!mTrackable || !doc) return;
    doc->push(new DeleteCommand(mTrackable.data(), doc));
}

// This is how a drag reaches the trackable: the base class calls setPos, and the notice that
// follows calls writeTransform. While Reading, the values come from the trackable itself; while
// Resizing, the write is left to whoever set that state.
QVariant TransformItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged || change == ItemRotationHasChanged
            || change == ItemScaleHasChanged)
        && (mState == Writing || mState == Idle))
        writeTransform();
    if (change == ItemPositionChange || change == ItemTransformChange || change == ItemPositionHasChanged
        || change == ItemTransformHasChanged || change == ItemZValueHasChanged || change == ItemRotationHasChanged)
        emit dirty();
    return QGraphicsRectItem::itemChange(change, value);
}

QPainterPath TransformItem::shape() const
{
    QPainterPath path;
    if (trackableIsTextBeingEdited()) {
        // Only the outline catches clicks, so that the text inside can be edited.
        path.addRect(rect());
        QPainterPath inner;
        inner.addRect(rect().adjusted(1, 1, -1, -1));
        return path.subtracted(inner);
    }
    path.addRect(rect());
    return path;
}

void TransformItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, std::fmod(rotation(), 90.0) != 0.0);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect());
    pen.setColor(Qt::red);
    painter->setPen(pen);
    painter->drawPath(shape());
    // For a turned frame the upright box around it is larger than the frame and is drawn dotted.
    // Without a turn the two agree and the box is left out.
    const QPolygonF turned = mapFromScene(sceneBoundingRect());
    if (turned.boundingRect() != boundingRect()) {
        QPen dotted = pen;
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawPolygon(turned, Qt::OddEvenFill);
    }
    if (auto* text = qgraphicsitem_cast<TextItem*>(mTrackable.data())) {
        const QRectF used = viewScale().mapRect(QRectF(QPointF(0, 0), text->textSubItem()->document()->size()));
        if (used.height() > rect().height()) {
            // The text runs out of its box.
            painter->setPen(pen);
            painter->drawLine(rect().bottomLeft(), rect().bottomRight());
        }
    }
    mCropLimit = 0;
    painter->restore();
}

// The step is in the parent's units, not in pixels. The frame is not moved here; it follows when
// the trackable reports its new geometry. Other keys go to the base class.
void TransformItem::keyPressEvent(QKeyEvent* event)
{
    Document* doc = document();
    const qreal step = event->modifiers() & Qt::ShiftModifier ? 10.0 : 1.0;
    QPointF offset;
    switch (event->key()) {
    case Qt::Key_Left: offset = QPointF(-step, 0); break;
    case Qt::Key_Up: offset = QPointF(0, -step); break;
    case Qt::Key_Right: offset = QPointF(step, 0); break;
    case Qt::Key_Down: offset = QPointF(0, step); break;
    default: QGraphicsRectItem::keyPressEvent(event); return;
    }
    if (mTrackable && doc) doc->push(new MoveCommand(mTrackable.data(), doc, pos() + offset));
    event->accept();
}

void TransformItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (trackableInCell()) return;
    auto* cell = qgraphicsitem_cast<LayoutCell*>(mTrackable.data());
    if (cell && ((event->modifiers() & Qt::ControlModifier) || cell->cropMode())) {
        mCropMoving = true;
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void TransformItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget* trackable = mTrackable.data();
    if (!trackable) return;
    if (trackable->type() == TextItem::Type) {
        QGraphicsRectItem::mouseMoveEvent(event);
        return;
    }
    auto* cell = qgraphicsitem_cast<LayoutCell*>(trackable);
    if (!cell) return;
    if (mCropMoving) {
        setCursor(Qt::ClosedHandCursor);
        // Both points are mapped into the cell before subtracting, so that its rotation and scale
        // drop out. A mirrored axis runs the other way: 5 to the right becomes -5 in a
        // horizontally flipped cell.
        QPointF offset = cell->mapFromScene(event->scenePos()) - cell->mapFromScene(event->lastScenePos());
        if (cell->isFlippedHorizontally()) offset.setX(-offset.x());
        if (cell->isFlippedVertically()) offset.setY(-offset.y());
        if (Document* doc = document()) doc->push(new CropMoveCommand(cell, doc, offset));
        event->accept();
        return;
    }
    if (cell->cropMode())
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
    QGraphicsRectItem::mouseMoveEvent(event);
}

void TransformItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (trackableInCell()) return;
    if (mCropMoving) {
        mCropMoving = false;
        auto* cell = qgraphicsitem_cast<LayoutCell*>(mTrackable.data());
        if (cell && cell->cropMode())
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
    }
    if (trackableIsTextBeingEdited()) return;
    QGraphicsRectItem::mouseReleaseEvent(event);
}

// The base class treats a double click as a press, so mousePressEvent above runs first. On a cell
// it ends in a request for new text, on a text box in editing.
void TransformItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mouseDoubleClickEvent(event);
    QGraphicsWidget* trackable = mTrackable.data();
    if (!trackable) return;
    if (trackable->type() == LayoutCell::Type) {
        emit addNewText(trackable->mapRectToParent(trackable->boundingRect()));
        return;
    }
    if (auto* text = qgraphicsitem_cast<TextItem*>(trackable)) {
        setSelected(false);
        text->textSubItem()->setEditable(true);
        setFocusProxy(text->textSubItem());
        if (scene()) {
            // The text item gets a double click of its own because the position must be in its
            // coordinates. Editing is switched on before, so that the text can react to it.
            QGraphicsSceneMouseEvent forwarded(QEvent::GraphicsSceneMouseDoubleClick);
            forwarded.setScenePos(event->scenePos());
            forwarded.setPos(text->textSubItem()->mapFromScene(event->scenePos()));
            forwarded.setButton(event->button());
            forwarded.setButtons(event->buttons());
            forwarded.setModifiers(event->modifiers());
            scene()->sendEvent(text->textSubItem(), &forwarded);
        }
    }
}

} // namespace paginor
