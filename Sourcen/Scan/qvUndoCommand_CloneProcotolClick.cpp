/*
 * Switches one clone tool stroke, named by its index, off or on again. Undo and redo share
 * setStrokeActive(), which looks up filter, panel and protocol model afresh on each call and does
 * nothing when one of them is absent.
 */
#include "Scan/qvUndoCommand_CloneProcotolClick.h"

#include "Base/qvQString.h"
#include "Control/qvFilterBase.h"
#include "Filters/qvCloneProtocolModel.h"
#include "Filters/qvFilterInterfaceCloneTool.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrame.h"

CqvUndoCommand_CloneProcotolClick::CqvUndoCommand_CloneProcotolClick(CqvScanFrame* frame, int pathIndex, bool activeState)
    : CqvUndoCommand_Base(frame, QStringLiteral("qvCloneTool")), mPathIndex(pathIndex), mActiveState(activeState)
{
    setFilterName(kHistoryCloneTool);
    setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/clone_inactiv.svg")));
    setText(NqvHistoryFilterNames::commandText(kHistoryCloneTool));
}

// `active` is the state wanted afterwards. For a stroke clicked while active, redo passes false
// here and the model gets true.
void CqvUndoCommand_CloneProcotolClick::setStrokeActive(bool active)
{
    CqvScanFrame* frame = getFrame();
    CqvFilterBase* filter = frame ? frame->getFilter(CqvQString(QStringLiteral("qvCloneTool"))) : nullptr;
    auto* panel = filter ? dynamic_cast<CqvFilterInterfaceCloneTool*>(filter->getInterface()) : nullptr;
    CqvCloneProtocolModel* model = panel ? panel->getProtocolModel() : nullptr;
    // The model's step switch takes the state a click finds, and sets the opposite.
    if (model) model->setPathActive(mPathIndex, !active);
}
