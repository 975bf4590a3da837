#pragma once

#include "Scan/qvUndoCommand_Base.h"

// A click on a stroke of the clone tool's protocol list, which switched the stroke off or on.
class CqvUndoCommand_CloneProcotolClick : public CqvUndoCommand_Base
{
public:
    // `activeState` is the state the stroke had when the user clicked it.
    CqvUndoCommand_CloneProcotolClick(CqvScanFrame* frame, int pathIndex, bool activeState);

    int getPathIndex() const { return mPathIndex; }
    bool getActiveState() const { return mActiveState; }

protected:
    // The stroke is switched through the clone-tool panel's protocol model, which also asks for
    // a new preview: undo gives it back the state it had before the click, redo the clicked one.
    void redoImpl() override { setStrokeActive(!mActiveState); }
    void undoImpl() override { setStrokeActive(mActiveState); }

private:
    void setStrokeActive(bool active);

    int mPathIndex = 0;
    bool mActiveState = false;
};
