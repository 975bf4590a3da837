/*
 * Undoable changes to a layout cell: flipping, cropping, switching the crop mode and moving the
 * cropped content. The constructors record the old and new state, and redo() and undo() apply one
 * or the other. QUndoStack calls redo() when a command is pushed, so the change itself belongs
 * there. The item is checked through cellOf() each time, and one that is no cell is not changed.
 * Crops and crop moves can absorb a following command, so that one drag becomes one undo step.
 */
#include "Paginor/CellCommands.h"

#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"

#include <QtCore/QObject>

namespace paginor {

namespace {

LayoutCell* cellOf(QGraphicsObject* item)
{
    return item && item->type() == LayoutCell::Type ? static_cast<LayoutCell*>(item) : nullptr;
}

} // namespace

FlipCommand::FlipCommand(QGraphicsObject* item, Document* document, int orientation, bool newValue, QUndoCommand* parent)
    : ItemCommand(item, document, 8, QObject::tr("Flip"), parent)
    , mOrientation(orientation)
    , mNewValue(newValue)
{
    if (LayoutCell* cell = cellOf(item))
        mOldValue = mOrientation == 0 ? cell->isFlippedHorizontally() : cell->isFlippedVertically();
}

void FlipCommand::redo()
{
    LayoutCell* cell = cellOf(mItem);
    if (!cell) return;
    if (mOrientation == 0) cell->setFlippedHorizontally(mNewValue);
    else cell->setFlippedVertically(mNewValue);
    cell->update();
    emit mDocument->itemActivated(cell);
}

void FlipCommand::undo()
{
    LayoutCell* cell = cellOf(mItem);
    if (!cell) return;
    // The recorded value is restored rather than toggled, so undo is right even if the new value
    // equalled the old one.
    if (mOrientation == 0) cell->setFlippedHorizontally(mOldValue);
    else cell->setFlippedVertically(mOldValue);
    cell->update();
}

CropCommand::CropCommand(QGraphicsObject* item, Document* document, qreal& top, qreal& right, qreal& bottom,
    qreal& left, bool symmetric, QUndoCommand* parent)
    : ItemCommand(item, document, 9, QObject::tr("Crop"), parent)
{
    LayoutCell* cell = cellOf(item);
    if (!cell) return;
    mOldGeometry = mNewGeometry = cell->geometry();
    // The order top, right, bottom, left is that of setCrop()'s arguments; both arrays have to
    // keep it.
    mOldCrop[0] = cell->cropTop();
    mOldCrop[1] = cell->cropRight();
    mOldCrop[2] = cell->cropBottom();
    mOldCrop[3] = cell->cropLeft();
    // The cell itself works out the resulting crop, which is then read back, so redo repeats that
    // result and not the raw request.
    cell->crop(top, right, bottom, left, symmetric);
    mNewCrop[0] = cell->cropTop();
    mNewCrop[1] = cell->cropRight();
    mNewCrop[2] = cell->cropBottom();
    mNewCrop[3] = cell->cropLeft();
    // Construction leaves the cell as it was; redo applies the change.
    cell->setCrop(mOldCrop[0], mOldCrop[1], mOldCrop[2], mOldCrop[3]);
}

void CropCommand::redo()
{
    if (LayoutCell* cell = cellOf(mItem)) {
        cell->setCrop(mNewCrop[0], mNewCrop[1], mNewCrop[2], mNewCrop[3]);
        cell->setGeometry(mNewGeometry);
    }
    updateScene();
}

void CropCommand::undo()
{
    if (LayoutCell* cell = cellOf(mItem)) {
        cell->setCrop(mOldCrop[0], mOldCrop[1], mOldCrop[2], mOldCrop[3]);
        cell->setGeometry(mOldGeometry);
    }
    updateScene();
}

// Keeps the old crop and takes over the newer result: a top crop going 0 to 5 and then 5 to 9
// becomes 0 to 9. A pause starts a new undo step.
bool CropCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other) || isPaused()) return false;
    const auto* crop = static_cast<const CropCommand*>(other);
    for (int i = 0; i < 4; ++i) mNewCrop[i] = crop->mNewCrop[i];
    mNewGeometry = crop->mNewGeometry;
    return true;
}

CropModeCommand::CropModeCommand(QGraphicsObject* item, Document* document, bool newMode, QUndoCommand* parent)
    : ItemCommand(item, document, 10, QObject::tr("Crop Mode"), parent)
    , mNewMode(newMode)
{
    if (LayoutCell* cell = cellOf(item)) {
        mOldMode = cell->cropMode();
        cell->unsetCursor();
    }
}

void CropModeCommand::redo()
{
    LayoutCell* cell = cellOf(mItem);
    if (!cell) return;
    cell->setCropMode(mNewMode);
    // Sent after the mode is set, so a receiver that asks the cell gets the new one.
    emit cell->cropModeChanged();
}

void CropModeCommand::undo()
{
    LayoutCell* cell = cellOf(mItem);
    if (!cell) return;
    cell->setCropMode(mOldMode);
    emit cell->cropModeChanged();
    cell->unsetCursor();
}

CropMoveCommand::CropMoveCommand(QGraphicsObject* item, Document* document, const QPointF& offset, QUndoCommand* parent)
    : ItemCommand(item, document, 11, QObject::tr("Move Crop"), parent)
    , mOffset(offset)
{
}

void CropMoveCommand::redo()
{
    if (LayoutCell* cell = cellOf(mItem)) {
        cell->moveCrop(mOffset);
        cell->update();
    }
}

void CropMoveCommand::undo()
{
    if (LayoutCell* cell = cellOf(mItem)) {
        cell->moveCrop(-mOffset);
        cell->update();
    }
}

// The other command has already moved the crop when QUndoStack offers it, so only the offsets are
// added: (3, 0) and (0, 4) give (3, 4), length 7. After a pause they merge only if that length is
// within mergeDistance().
bool CropMoveCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other)) return false;
    const QPointF sum = mOffset + static_cast<const CropMoveCommand*>(other)->mOffset;
    if (isPaused() && sum.manhattanLength() > mergeDistance()) return false;
    mOffset = sum;
    return true;
}

} // namespace paginor
