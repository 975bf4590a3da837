#pragma once

#include "Base/qvParameterSet.h"
#include "Scan/qvUndoCommand_Base.h"

// An edit of a filter's parameters: undo sends the values before the edit to the filter of the
// control ID (the key), redo the values after it; the negative conversion's edits reach the
// preview's back frame as well.
class CqvUndoCommand_FilterParam : public CqvUndoCommand_Base
{
public:
    CqvUndoCommand_FilterParam(CqvScanFrame* frame, const QIcon& icon, const int& filterName,
        const QString& controlID, const CqvParameterSet& setForUndo, const CqvParameterSet& setForRedo);

    const CqvParameterSet& getSetForUndo() const { return mSetForUndo; }
    const CqvParameterSet& getSetForRedo() const { return mSetForRedo; }

protected:
    void redoImpl() override { apply(mSetForRedo); }
    void undoImpl() override { apply(mSetForUndo); }
    // Only for "qvTonaquist", and only while the frame's preview has its back frame.
    virtual void sendToBackFrame(const CqvParameterSet& set);

private:
    void apply(const CqvParameterSet& set);

    CqvParameterSet mSetForUndo;
    CqvParameterSet mSetForRedo;
};
