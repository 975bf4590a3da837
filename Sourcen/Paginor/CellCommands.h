/*
 * Declares four undo commands that change one scene item, all built on ItemCommand, whose QPointer
 * turns null once the item is deleted. Two of them override mergeWith, which QUndoStack calls only
 * when the pushed command and the one before it return the same id.
 */
#pragma once

#include "Paginor/Command.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

namespace paginor {

class FlipCommand : public ItemCommand
{
public:
    // orientation 0 flips horizontally, any other value vertically.
    FlipCommand(QGraphicsObject* item, Document* document, int orientation, bool newValue, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    int mOrientation;
    bool mOldValue = false;
    bool mNewValue;
};

// The four changes are non-const references, so the caller must pass variables of its own and read
// the allowed amounts back after construction.
class CropCommand : public ItemCommand
{
public:
    // The requested changes (top, right, bottom, left) are replaced by what the cell allows.
    CropCommand(QGraphicsObject* item, Document* document, qreal& top, qreal& right, qreal& bottom, qreal& left,
        bool symmetric, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;
    // Only stores the rectangle; the cell itself is not touched here.
    void setNewGeometry(const QRectF& geometry) { mNewGeometry = geometry; }

private:
    qreal mNewCrop[4] = {0, 0, 0, 0};
    qreal mOldCrop[4] = {0, 0, 0, 0};
    QRectF mOldGeometry;
    QRectF mNewGeometry;
};

class CropModeCommand : public ItemCommand
{
public:
    CropModeCommand(QGraphicsObject* item, Document* document, bool newMode, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    bool mNewMode;
    bool mOldMode = false;
};

// Holds no earlier crop, only the relative offset.
class CropMoveCommand : public ItemCommand
{
public:
    CropMoveCommand(QGraphicsObject* item, Document* document, const QPointF& offset, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    QPointF mOffset;
};

} // namespace paginor
