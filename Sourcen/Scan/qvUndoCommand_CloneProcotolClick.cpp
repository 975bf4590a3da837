#include "Scan/qvUndoCommand_CloneProcotolClick.h"

#include "Scan/qvHistoryFilterNames.h"

CqvUndoCommand_CloneProcotolClick::CqvUndoCommand_CloneProcotolClick(CqvScanFrame* frame, int pathIndex, bool activeState)
    : CqvUndoCommand_Base(frame, QStringLiteral("qvCloneTool")), mPathIndex(pathIndex), mActiveState(activeState)
{
    setFilterName(kHistoryCloneTool);
    setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/clone_inactiv.svg")));
    setText(NqvHistoryFilterNames::commandText(kHistoryCloneTool));
}
