#pragma once

#include "Scan/qvUndoCommand_Base.h"

// A flip or a turn of the output. Flips toggle, so undo and redo of a flip do the same; a turn
// is undone by going back to the rotation before it.
class CqvUndoCommand_Orientations : public CqvUndoCommand_Base
{
public:
    // `orientation` is "flipH", "flipV" or "rotate".
    CqvUndoCommand_Orientations(CqvScanFrame* frame, const QString& orientation, int lastRotation, int rotation);

protected:
    void redoImpl() override;
    void undoImpl() override;

private:
    int mLastRotation = 0;
    int mRotation = 0;
};
