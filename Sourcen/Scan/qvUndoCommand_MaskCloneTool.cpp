/*
 * Switches one brush stroke in the listed clone mask, then sends the filter the mask's ID. The
 * flag is the new state itself: true on redo, false on undo.
 */
#include "Scan/qvUndoCommand_MaskCloneTool.h"

#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrame.h"

#include <memory>

CqvUndoCommand_MaskCloneTool::CqvUndoCommand_MaskCloneTool(CqvScanFrame* frame, const QString& controlID,
    const CqvParameterSet& setForUndo, const CqvParameterSet& setForRedo, QString maskId, int pathIndex)
    : CqvUndoCommand_FilterParam(frame, QIcon(QStringLiteral(":/QV8_items/Buttons/clone_inactiv.svg")),
          kHistoryCloneTool, controlID, setForUndo, setForRedo),
      mMaskId(std::move(maskId)), mPathIndex(pathIndex)
{
}

void CqvUndoCommand_MaskCloneTool::apply(bool redo)
{
    CqvMaskList& masks = CqvMaskList::instance();
    // The cast gives null for a missing mask or one of another type. Otherwise it shares the
    // listed mask, so the change is made in place.
    const auto mask = std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(mMaskId));
    if (!mask) return;
    mask->setPathActive(mPathIndex, redo);
    masks.emitCloneProtocolToggled();
    CqvParameterSet set;
    set.setValue("CloneTool_MaskID", mMaskId);
    if (CqvScanFrame* frame = getFrame()) frame->sendParamsToFilter(CqvQString(getKey()), set);
}
