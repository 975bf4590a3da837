#pragma once

#include "Scan/qvScanDimensions.h"
#include "Scan/qvUndoCommand_Base.h"

// A change of a frame's dimensions: undo and redo put the resolution, area, scale and locks
// back as they were before and after it.
class CqvUndoCommand_ScanDimensions : public CqvUndoCommand_Base
{
public:
    CqvUndoCommand_ScanDimensions(CqvScanFrame* frame, const SqvScanDimensions& before, const SqvScanDimensions& after);

    const SqvScanDimensions& getBefore() const { return mBefore; }
    const SqvScanDimensions& getAfter() const { return mAfter; }

protected:
    void redoImpl() override { apply(mAfter); }
    void undoImpl() override { apply(mBefore); }

private:
    void apply(const SqvScanDimensions& values);

    SqvScanDimensions mBefore;
    SqvScanDimensions mAfter;
};
