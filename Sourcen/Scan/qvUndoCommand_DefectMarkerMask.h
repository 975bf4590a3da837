#pragma once

#include "Scan/qvUndoCommand_FilterParam.h"

// A path drawn into a dust filter's defect-marker mask. Without a filter name of its own the
// command takes the iQLR or QLRx name from the control ID.
class CqvUndoCommand_DefectMarkerMask : public CqvUndoCommand_FilterParam
{
public:
    CqvUndoCommand_DefectMarkerMask(CqvScanFrame* frame, const QIcon& icon, const int& filterName,
        const QString& controlID, const CqvParameterSet& setForUndo, const CqvParameterSet& setForRedo,
        QString maskId, int pathIndex);

    const QString& getMaskId() const { return mMaskId; }
    int pathIndex() const override { return mPathIndex; }

protected:
    // The mask's path is skipped on undo and drawn again on redo; the parameter sets are not
    // applied. Only a defect-marker mask can skip a path: until that mask kind exists no stored
    // mask is one, and the command changes nothing.
    void redoImpl() override { }
    void undoImpl() override { }

private:
    QString mMaskId;
    int mPathIndex = 0;
};
