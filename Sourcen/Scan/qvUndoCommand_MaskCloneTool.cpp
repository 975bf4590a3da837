#include "Scan/qvUndoCommand_MaskCloneTool.h"

#include "Scan/qvHistoryFilterNames.h"

CqvUndoCommand_MaskCloneTool::CqvUndoCommand_MaskCloneTool(CqvScanFrame* frame, const QString& controlID,
    const CqvParameterSet& setForUndo, const CqvParameterSet& setForRedo, QString maskId, int pathIndex)
    : CqvUndoCommand_FilterParam(frame, QIcon(QStringLiteral(":/QV8_items/Buttons/clone_inactiv.svg")),
          kHistoryCloneTool, controlID, setForUndo, setForRedo),
      mMaskId(std::move(maskId)), mPathIndex(pathIndex)
{
}
