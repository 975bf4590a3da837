/*
 * Keeps its own copies of both point lists and hands one to the panel per step.
 */
#include "Filters/qvUndoCommand_TonqCurveEdit.h"

#include "Filters/qvFilterInterfaceTonaquist.h"

CqvUndoCommand_TonqCurveEdit::CqvUndoCommand_TonqCurveEdit(
    CqvFilterInterfaceTonaquist* panel, const CqvPixelFPairList& before, const CqvPixelFPairList& after)
    : mPanel(panel), mBefore(before), mAfter(after)
{ }

CqvUndoCommand_TonqCurveEdit::~CqvUndoCommand_TonqCurveEdit() = default;

void CqvUndoCommand_TonqCurveEdit::applyPoints(const CqvPixelFPairList& points)
{
    // The QPointer turns null once the panel is destroyed.
    if (mPanel) mPanel->slotSetBasePtsForUndoRedo(points);
}
