#pragma once

#include "Filters/qvUndoCommand_TonqBase.h"
#include "Image/qvPixelT.h"

#include <QtCore/QPointer>

class CqvFilterInterfaceTonaquist;

// One finished curve edit of the negative panel: the base points before and after it. Undo and
// redo write the points into the filter and refresh the panel and its curve editor; a command
// whose panel has gone does nothing.
class CqvUndoCommand_TonqCurveEdit : public CqvUndoCommand_TonqBase
{
public:
    CqvUndoCommand_TonqCurveEdit(
        CqvFilterInterfaceTonaquist* panel, const CqvPixelFPairList& before, const CqvPixelFPairList& after);
    ~CqvUndoCommand_TonqCurveEdit() override;

protected:
    void doRedo() override { applyPoints(mAfter); }
    void doUndo() override { applyPoints(mBefore); }

private:
    void applyPoints(const CqvPixelFPairList& points);

    QPointer<CqvFilterInterfaceTonaquist> mPanel;
    CqvPixelFPairList mBefore;
    CqvPixelFPairList mAfter;
};
