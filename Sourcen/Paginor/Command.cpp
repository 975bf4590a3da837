/*
 * Gives undo commands on scene items their common ground: a fixed id, the document and a guarded
 * item pointer. The helpers answer what a merge has to know, namely whether two commands share a
 * live item, how far apart edits may lie and whether editing has paused.
 */
#include "Paginor/Command.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"

#include <QtWidgets/QGraphicsObject>

namespace paginor {

// Five millimetres in points.
constexpr double kMergeDistancePoints = 14.17322834645;

Command::Command(int id, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , mId(id)
{
}

ItemCommand::ItemCommand(QGraphicsObject* item, Document* document, int id, const QString& text, QUndoCommand* parent)
    : DocumentCommand(document)
    , Command(id, text, parent)
    , mItem(item)
{
}

// Null or a command of another kind fails the cast and gives false. Two commands whose items are
// both gone do not match either.
bool ItemCommand::sameItem(const QUndoCommand* other) const
{
    const auto* command = dynamic_cast<const ItemCommand*>(other);
    if (!command) return false;
    QGraphicsObject* mine = mItem.data();
    return mine && command->mItem.data() == mine;
}

double ItemCommand::mergeDistance() const
{
    // At 300 dpi this is 300 / 72 * 14.173, about 59 units.
    return mDocument->resolution() / 72.0 * kMergeDistancePoints;
}

bool ItemCommand::isPaused() const
{
    return mDocument->isEditPaused();
}

void ItemCommand::updateScene() const
{
    if (mDocument->scene()) mDocument->scene()->update();
}

bool isItemCommand(const QUndoCommand* command)
{
    return command && command->id() >= 2 && command->id() <= 15;
}

} // namespace paginor
