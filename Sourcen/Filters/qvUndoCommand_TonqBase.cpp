/*
 * Swallows the first redo, the one QUndoStack::push makes itself.
 */
#include "Filters/qvUndoCommand_TonqBase.h"

CqvUndoCommand_TonqBase::~CqvUndoCommand_TonqBase() = default;

void CqvUndoCommand_TonqBase::redo()
{
    if (mSkipNextRedo) {
        mSkipNextRedo = false;
        return;
    }
    doRedo();
}
