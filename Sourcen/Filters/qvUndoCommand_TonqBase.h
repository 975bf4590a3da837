#pragma once

#include <QtWidgets/QUndoCommand>

// The base of the negative panel's curve commands: the push performs no redo (the change is in
// effect when the command is pushed); every later redo and undo applies its points.
class CqvUndoCommand_TonqBase : public QUndoCommand
{
public:
    CqvUndoCommand_TonqBase() = default;
    ~CqvUndoCommand_TonqBase() override;

    void undo() override { doUndo(); }
    void redo() override;

protected:
    virtual void doRedo() = 0;
    virtual void doUndo() = 0;

private:
    bool mSkipNextRedo = true;
};
