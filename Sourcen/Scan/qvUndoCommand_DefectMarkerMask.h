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
    // applied.
    void redoImpl() override { apply(true); }
    void undoImpl() override { apply(false); }

private:
    // Works on a copy that replaces the listed marker, so that a filter run holding the old one
    // keeps a consistent mask; the panel then reloads the marker by its ID.
    void apply(bool redo);

    QString mMaskId;
    int mPathIndex = 0;
};
