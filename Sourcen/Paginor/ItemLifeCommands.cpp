/*
 * Takes items out of the scene and puts them back as undoable steps. Adding and deleting use the
 * same two helpers in opposite order, and each helper also tells the document whether an item
 * became active or the selection ended. An item that is out of the scene when its command is
 * destroyed is deleted with it.
 */
#include "Paginor/ItemLifeCommands.h"

#include "Paginor/Document.h"

#include <QtCore/QObject>
#include <QtWidgets/QGraphicsObject>
#include <QtWidgets/QGraphicsScene>

namespace paginor {

namespace {

void addItem(QGraphicsObject* item, QGraphicsItem* parent, Document* document)
{
    if (!item) return;
    // Setting the parent is enough to bring the item into the parent's scene.
    item->setParentItem(parent);
    emit document->itemActivated(item);
}

void removeItem(QGraphicsObject* item, Document* document)
{
    if (!item) return;
    if (item->scene()) item->scene()->removeItem(item);
    emit document->itemsDeactivated();
}

// An item that is out of the scene belongs to the command that took it out.
void deleteIfOutOfScene(QGraphicsObject* item)
{
    if (item && !item->scene()) delete item;
}

} // namespace

// The parent is read here because removal from the scene also detaches the item from it. The item
// must therefore hang under its parent before the command is built.
AddCommand::AddCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent)
    : ItemCommand(item, document, 6, QObject::tr("Add"), parent)
    , mParent(item ? item->parentItem() : nullptr)
{
}

AddCommand::~AddCommand()
{
    deleteIfOutOfScene(mItem);
}

void AddCommand::redo()
{
    addItem(mItem, mParent, mDocument);
    updateScene();
}

void AddCommand::undo()
{
    removeItem(mItem, mDocument);
    updateScene();
}

// Must be built while the item is still in place, as undo puts it back under the parent read here.
DeleteCommand::DeleteCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent)
    : ItemCommand(item, document, 7, QObject::tr("Delete"), parent)
    , mParent(item ? item->parentItem() : nullptr)
{
}

DeleteCommand::~DeleteCommand()
{
    deleteIfOutOfScene(mItem);
}

void DeleteCommand::redo()
{
    removeItem(mItem, mDocument);
    updateScene();
}

void DeleteCommand::undo()
{
    addItem(mItem, mParent, mDocument);
    updateScene();
}

} // namespace paginor
