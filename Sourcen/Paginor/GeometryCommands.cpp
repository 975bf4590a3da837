/*
 * Makes an item's move, resize, rotation and geometry change undoable. Each command reads the old
 * value from the item during construction, so it must be built before the change is applied; redo
 * then sets the new value and undo the old one. When a later command is merged, only its target is
 * taken over and the old value stays, so a run of small changes is undone in one step.
 */
#include "Paginor/GeometryCommands.h"

#include "Paginor/LayoutCell.h"

#include <QtCore/QObject>
#include <QtWidgets/QGraphicsWidget>

#include <cmath>

namespace paginor {

// After a pause, growth beyond this share of the size starts a new step.
constexpr double kResizeMergeShare = 0.1;
// After a pause, turning further than this (degrees) starts a new step.
constexpr double kRotateMergeDegrees = 10.0;

namespace {

// Size and geometry exist only on widgets. A null or plain item gives null here, and resize and
// geometry commands then leave it as it is.
QGraphicsWidget* widgetOf(QGraphicsObject* item)
{
    return item && item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
}

void setScaleCropOf(QGraphicsObject* item, bool on)
{
    if (item && item->type() == LayoutCell::Type) static_cast<LayoutCell*>(item)->setScaleCropOnResize(on);
}

} // namespace

MoveCommand::MoveCommand(QGraphicsObject* item, Document* document, const QPointF& newPos, QUndoCommand* parent)
    : ItemCommand(item, document, 2, QObject::tr("Move"), parent)
    , mOldPos(item ? item->pos() : QPointF())
    , mNewPos(newPos)
{
}

void MoveCommand::redo()
{
    if (mItem) mItem->setPos(mNewPos);
    updateScene();
}

void MoveCommand::undo()
{
    if (mItem) mItem->setPos(mOldPos);
    updateScene();
}

// QUndoStack offers only commands with an equal id(), which the cast relies on. After a pause the
// distance counts from where the whole step began, not from the last position, and as the sum of
// both axes: 3 across and 4 down count as 7.
bool MoveCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other)) return false;
    const auto* move = static_cast<const MoveCommand*>(other);
    if (isPaused() && (move->mNewPos - mOldPos).manhattanLength() > mergeDistance()) return false;
    mNewPos = move->mNewPos;
    return true;
}

ResizeCommand::ResizeCommand(
    QGraphicsObject* item, Document* document, const QSizeF& newSize, bool scaleCrop, QUndoCommand* parent)
    : ItemCommand(item, document, 3, QObject::tr("Resize"), parent)
    , mOldSize(widgetOf(item) ? widgetOf(item)->size() : QSizeF())
    , mNewSize(newSize)
    , mScaleCrop(scaleCrop)
{
}

// The crop flag has to be set before the resize, because LayoutCell::resizeEvent reads and clears
// it while the resize runs. Setting it again for undo scales the crop back: 200 to 400 wide turns
// a left crop of 20 into 40, and the way back makes it 20 again.
void ResizeCommand::apply(const QSizeF& size)
{
    setScaleCropOf(mItem, mScaleCrop);
    if (QGraphicsWidget* widget = widgetOf(mItem)) widget->resize(size);
    updateScene();
}

void ResizeCommand::redo()
{
    apply(mNewSize);
}

void ResizeCommand::undo()
{
    apply(mOldSize);
}

bool ResizeCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other)) return false;
    const auto* resize = static_cast<const ResizeCommand*>(other);
    // Signed: a shrink never starts a new step.
    const QSizeF growth = resize->mNewSize - mOldSize;
    // One side beyond the share is enough. From 200 wide, a resize to 215 after a pause still
    // merges, while 225 exceeds the allowed 20 and becomes a step of its own.
    if (isPaused()
        && (growth.width() > mOldSize.width() * kResizeMergeShare
            || growth.height() > mOldSize.height() * kResizeMergeShare))
        return false;
    mNewSize = resize->mNewSize;
    return true;
}

RotateCommand::RotateCommand(QGraphicsObject* item, Document* document, double newRotation, QUndoCommand* parent)
    : ItemCommand(item, document, 4, QObject::tr("Rotate"), parent)
    , mOldRotation(item ? item->rotation() : 0.0)
    , mNewRotation(newRotation)
{
}

void RotateCommand::redo()
{
    if (mItem) mItem->setRotation(mNewRotation);
    updateScene();
}

void RotateCommand::undo()
{
    if (mItem) mItem->setRotation(mOldRotation);
    updateScene();
}

bool RotateCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other)) return false;
    const auto* rotate = static_cast<const RotateCommand*>(other);
    // From 0 degrees, a turn to 8 after a pause still merges and a turn to 12 does not; without a
    // pause the angle does not matter.
    if (isPaused() && std::fabs(rotate->mNewRotation - mOldRotation) > kRotateMergeDegrees) return false;
    mNewRotation = rotate->mNewRotation;
    return true;
}

GeometryCommand::GeometryCommand(
    QGraphicsObject* item, Document* document, const QRectF& newGeometry, bool scaleCrop, QUndoCommand* parent)
    : ItemCommand(item, document, 5, QObject::tr("Geometry"), parent)
    , mOldGeometry(widgetOf(item) ? widgetOf(item)->geometry() : QRectF())
    , mNewGeometry(newGeometry)
    , mScaleCrop(scaleCrop)
{
}

// Works like ResizeCommand::apply, but sets position and size together, so the crop flag must
// again come first.
void GeometryCommand::apply(const QRectF& geometry)
{
    setScaleCropOf(mItem, mScaleCrop);
    if (QGraphicsWidget* widget = widgetOf(mItem)) widget->setGeometry(geometry);
    updateScene();
}

void GeometryCommand::redo()
{
    apply(mNewGeometry);
}

void GeometryCommand::undo()
{
    apply(mOldGeometry);
}

// Here a pause ends the step however small the change is; there is no threshold as in the other
// commands.
bool GeometryCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other) || isPaused()) return false;
    mNewGeometry = static_cast<const GeometryCommand*>(other)->mNewGeometry;
    return true;
}

} // namespace paginor
