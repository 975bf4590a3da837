#pragma once

#include "Paginor/Command.h"

class QGraphicsItem;

namespace paginor {

// Puts an item back into the scene under its parent (redo) or takes it out (undo); while the
// item is out, the command owns it.
class AddCommand : public ItemCommand
{
public:
    AddCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent = nullptr);
    ~AddCommand() override;
    void undo() override;
    void redo() override;

private:
    QGraphicsItem* mParent;
};

// The reverse of AddCommand.
class DeleteCommand : public ItemCommand
{
public:
    DeleteCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent = nullptr);
    ~DeleteCommand() override;
    void undo() override;
    void redo() override;

private:
    QGraphicsItem* mParent;
};

} // namespace paginor
