#pragma once

#include "Scan/qvUndoCommand_FilterParam.h"

// One stroke of the clone-tool brush: undo makes the stroke inactive, redo active again.
class CqvUndoCommand_MaskCloneTool : public CqvUndoCommand_FilterParam
{
public:
    CqvUndoCommand_MaskCloneTool(CqvScanFrame* frame, const QString& controlID, const CqvParameterSet& setForUndo,
        const CqvParameterSet& setForRedo, QString maskId, int pathIndex);

    const QString& getMaskId() const { return mMaskId; }
    int pathIndex() const override { return mPathIndex; }

protected:
    // The parameter sets are not applied. Strokes are switched on the clone mask itself: until
    // that mask kind exists no stored mask is one, and the command changes nothing.
    void redoImpl() override { }
    void undoImpl() override { }

private:
    QString mMaskId;
    int mPathIndex = 0;
};
