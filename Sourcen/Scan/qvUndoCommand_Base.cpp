#include "Scan/qvUndoCommand_Base.h"

#include "Scan/qvScanFrame.h"

CqvUndoCommand_Base::CqvUndoCommand_Base(CqvScanFrame* frame, const QString& key) : mFrame(frame), mKey(key) { }

void CqvUndoCommand_Base::redo()
{
    if (mFrame) mFrame->slotHistThumbNotNeededAnymore();
    if (mSkipFirstRedo)
        mSkipFirstRedo = false;
    else if (!mSuppress)
        redoImpl();
    finishStep();
}

void CqvUndoCommand_Base::undo()
{
    if (mFrame) mFrame->slotHistThumbNotNeededAnymore();
    if (!mSuppress) undoImpl();
    finishStep();
}

void CqvUndoCommand_Base::finishStep()
{
    // The first undo or redo after the push only arms the history's notice; no history model
    // exists yet to be told of the later ones.
    mNotifyHistory = true;
    if (mFrame) emit mFrame->signalSetUndoStackIndex();
}
