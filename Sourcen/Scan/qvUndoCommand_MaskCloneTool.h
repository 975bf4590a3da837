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
    // The history moves the index down when it removes an earlier stroke of the same mask.
    void setPathIndex(int index) { mPathIndex = index; }

protected:
    // The parameter sets are not applied: the stroke is switched on the listed clone mask
    // itself, and the filter is told to read its mask again.
    void redoImpl() override { apply(true); }
    void undoImpl() override { apply(false); }

private:
    void apply(bool redo);

    QString mMaskId;
    int mPathIndex = 0;
};
