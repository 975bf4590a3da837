#include "Scan/qvUndoCommand_Base.h"

#include "Scan/qvFramePreviewLink.h"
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
    // The first undo or redo after the push only arms the history's notice; the later ones keep
    // the history's selection in step with an undo or redo through the stack itself.
    if (!mNotifyHistory)
        mNotifyHistory = true;
    else if (CqvPreviewArea* area = mFrame ? mFrame->getPreviewArea() : nullptr)
        framePreviewLink().historyCommandApplied(area, this);
    if (mFrame) emit mFrame->signalSetUndoStackIndex();
}
