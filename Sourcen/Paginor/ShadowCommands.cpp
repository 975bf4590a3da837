/*
 * Adds, removes and edits a text's shadow as undoable steps. The add and delete commands pass one
 * ShadowEffect object back and forth through attach and detach, and mHoldsShadow records whether
 * the command currently owns it. The edit command leaves the object in place and swaps its
 * parameters.
 */
#include "Paginor/ShadowCommands.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"

#include <QtCore/QObject>

namespace paginor {

namespace {

// The type check makes the static_cast valid; a null item or one of another type gives null, which
// the callers treat as nothing to do.
TextSubItem* textOf(QGraphicsObject* item)
{
    return item && item->type() == TextItem::Type ? static_cast<TextItem*>(item)->textSubItem() : nullptr;
}

// Both return whether the shadow is now held by the command rather than by the text.
bool attach(QGraphicsObject* item, ShadowEffect* shadow, Document* document)
{
    TextSubItem* text = textOf(item);
    // With no text to take it, an existing shadow stays with the command, which must still delete
    // it.
    if (!text || !shadow) return shadow != nullptr;
    text->setShadow(shadow);
    emit document->itemActivated(item);
    if (item->scene()) item->scene()->update();
    return false;
}

bool detach(QGraphicsObject* item, ShadowEffect* shadow, Document* document)
{
    TextSubItem* text = textOf(item);
    // A text that meanwhile carries another shadow is left alone, and the command does not claim
    // ownership.
    if (!text || !shadow || text->shadow() != shadow) return false;
    text->takeShadow();
    // removeItem hands ownership of the item to the caller, here the command.
    if (shadow->scene()) shadow->scene()->removeItem(shadow);
    // A shadow outside a scene still hangs under its text until it is unparented.
    shadow->setParentItem(nullptr);
    emit document->itemActivated(item);
    if (item->scene()) item->scene()->update();
    return true;
}

} // namespace

AddShadowCommand::AddShadowCommand(
    QGraphicsObject* item, Document* document, const ShadowEffect::Parameters& parameters, QUndoCommand* parent)
    : ItemCommand(item, document, 12, QObject::tr("Add shadow"), parent)
    , mShadow(new ShadowEffect(parameters))
{
}

AddShadowCommand::~AddShadowCommand()
{
    // After redo the shadow belongs to the text, and deleting it here would leave the text with a
    // dangling pointer.
    if (mHoldsShadow) delete mShadow;
}

void AddShadowCommand::redo()
{
    if (mHoldsShadow) mHoldsShadow = attach(mItem, mShadow, mDocument);
}

void AddShadowCommand::undo()
{
    if (!mHoldsShadow) mHoldsShadow = detach(mItem, mShadow, mDocument);
}

DeleteShadowCommand::DeleteShadowCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent)
    : ItemCommand(item, document, 13, QObject::tr("Remove shadow"), parent)
{
    // Without a ShadowEffect mShadow stays null, and both redo and undo then have no effect.
    if (TextSubItem* text = textOf(item)) mShadow = dynamic_cast<ShadowEffect*>(text->shadow());
}

DeleteShadowCommand::~DeleteShadowCommand()
{
    if (mHoldsShadow) delete mShadow;
}

void DeleteShadowCommand::redo()
{
    if (!mHoldsShadow) mHoldsShadow = detach(mItem, mShadow, mDocument);
}

void DeleteShadowCommand::undo()
{
    if (mHoldsShadow) mHoldsShadow = attach(mItem, mShadow, mDocument);
}

EditShadowCommand::EditShadowCommand(
    QGraphicsObject* item, Document* document, const ShadowEffect::Parameters& parameters, QUndoCommand* parent)
    : ItemCommand(item, document, 14, QObject::tr("Edit shadow"), parent)
    , mNewShadow(parameters)
{
    if (TextSubItem* text = textOf(item))
        if (auto* shadow = dynamic_cast<ShadowEffect*>(text->shadow())) mOldShadow = shadow->parameters();
}

void EditShadowCommand::apply(const ShadowEffect::Parameters& parameters)
{
    TextSubItem* text = textOf(mItem);
    if (!text) return;
    if (auto* shadow = dynamic_cast<ShadowEffect*>(text->shadow())) {
        shadow->setParameters(parameters);
        shadow->update();
    }
}

void EditShadowCommand::redo()
{
    apply(mNewShadow);
}

void EditShadowCommand::undo()
{
    apply(mOldShadow);
}

bool EditShadowCommand::mergeWith(const QUndoCommand* other)
{
    if (!sameItem(other) || isPaused()) return false;
    // mOldShadow is kept, so merged edits undo in one step: distances going 2, 5, 9 return from 9
    // to 2.
    mNewShadow = static_cast<const EditShadowCommand*>(other)->mNewShadow;
    return true;
}

} // namespace paginor
