#pragma once

#include "Paginor/Command.h"
#include "Paginor/ShadowEffect.h"

namespace paginor {

// Attaches a new shadow to a text (redo) and detaches it (undo); a detached shadow belongs to
// the command.
class AddShadowCommand : public ItemCommand
{
public:
    AddShadowCommand(QGraphicsObject* item, Document* document, const ShadowEffect::Parameters& parameters,
        QUndoCommand* parent = nullptr);
    ~AddShadowCommand() override;
    void undo() override;
    void redo() override;

private:
    ShadowEffect* mShadow;
    bool mHoldsShadow = true;
};

// The reverse of AddShadowCommand, for the text's current shadow.
class DeleteShadowCommand : public ItemCommand
{
public:
    DeleteShadowCommand(QGraphicsObject* item, Document* document, QUndoCommand* parent = nullptr);
    ~DeleteShadowCommand() override;
    void undo() override;
    void redo() override;

private:
    ShadowEffect* mShadow = nullptr;
    bool mHoldsShadow = false;
};

class EditShadowCommand : public ItemCommand
{
public:
    EditShadowCommand(QGraphicsObject* item, Document* document, const ShadowEffect::Parameters& parameters,
        QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(const ShadowEffect::Parameters& parameters);

    ShadowEffect::Parameters mNewShadow;
    ShadowEffect::Parameters mOldShadow;
};

} // namespace paginor
