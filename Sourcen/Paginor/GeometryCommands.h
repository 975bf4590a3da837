/*
 * Declares four undo commands that each hold an old and a new value for one scene item. The caller
 * supplies the new value, and merging may replace it later; the old one stays as the constructor
 * read it.
 */
#pragma once

#include "Paginor/Command.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace paginor {

class MoveCommand : public ItemCommand
{
public:
    MoveCommand(QGraphicsObject* item, Document* document, const QPointF& newPos, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    // Stays untouched by merges, so undo returns to where the first merged move began.
    QPointF mOldPos;
    QPointF mNewPos;
};

class ResizeCommand : public ItemCommand
{
public:
    ResizeCommand(QGraphicsObject* item, Document* document, const QSizeF& newSize, bool scaleCrop,
        QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    // Shared by undo and redo, so both treat the crop alike.
    void apply(const QSizeF& size);

    QSizeF mOldSize;
    QSizeF mNewSize;
    // Fixed at construction; a merge keeps the flag of the earlier command.
    bool mScaleCrop;
};

class RotateCommand : public ItemCommand
{
public:
    RotateCommand(QGraphicsObject* item, Document* document, double newRotation, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    double mOldRotation;
    double mNewRotation;
};

class GeometryCommand : public ItemCommand
{
public:
    GeometryCommand(QGraphicsObject* item, Document* document, const QRectF& newGeometry, bool scaleCrop,
        QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;
    // After merges this is the latest target, not the one given to the constructor.
    QRectF newGeometry() const { return mNewGeometry; }

private:
    void apply(const QRectF& geometry);

    QRectF mOldGeometry;
    QRectF mNewGeometry;
    bool mScaleCrop;
};

} // namespace paginor
