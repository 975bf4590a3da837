/*
 * Replays a filter edit by sending a stored parameter set to the filter that the key names. Both
 * directions share apply(), which does nothing without a frame and then offers the same set to the
 * back frame.
 */
#include "Scan/qvUndoCommand_FilterParam.h"

#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrame.h"

CqvUndoCommand_FilterParam::CqvUndoCommand_FilterParam(CqvScanFrame* frame, const QIcon& icon, const int& filterName,
    const QString& controlID, const CqvParameterSet& setForUndo, const CqvParameterSet& setForRedo)
    : CqvUndoCommand_Base(frame, controlID), mSetForUndo(setForUndo), mSetForRedo(setForRedo)
{
    setFilterName(filterName);
    setIcon(icon);
    setText(NqvHistoryFilterNames::commandText(filterName));
}

void CqvUndoCommand_FilterParam::apply(const CqvParameterSet& set)
{
    CqvScanFrame* frame = getFrame();
    if (!frame) return;
    frame->sendParamsToFilter(CqvQString(getKey()), set);
    sendToBackFrame(set);
}

void CqvUndoCommand_FilterParam::sendToBackFrame(const CqvParameterSet& set)
{
    // The key must match in full; for other filters the set stays with the command's own frame.
    if (getKey() != QLatin1String("qvTonaquist")) return;
    CqvPreviewArea* area = getFrame() ? getFrame()->getPreviewArea() : nullptr;
    if (CqvScanFrame* back = area ? framePreviewLink().getBackFrame(area) : nullptr)
        back->sendParamsToFilter(CqvQString(getKey()), set);
}
