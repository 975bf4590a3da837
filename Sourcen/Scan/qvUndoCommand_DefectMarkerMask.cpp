/*
 * Replays one path of a defect-marker mask and tells the filter which mask to use. Undo and redo
 * differ only in the flag given to replayUndoPaths().
 */
#include "Scan/qvUndoCommand_DefectMarkerMask.h"

#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrame.h"

#include <memory>

CqvUndoCommand_DefectMarkerMask::CqvUndoCommand_DefectMarkerMask(CqvScanFrame* frame, const QIcon& icon,
    const int& filterName, const QString& controlID, const CqvParameterSet& setForUndo,
    const CqvParameterSet& setForRedo, QString maskId, int pathIndex)
    : CqvUndoCommand_FilterParam(frame, icon, filterName, controlID, setForUndo, setForRedo),
      mMaskId(std::move(maskId)), mPathIndex(pathIndex)
{
    // A caller's own filter name keeps the icon and text set by the base constructor.
    if (filterName != kHistoryNone) return;
    if (controlID.startsWith(QLatin1String("qvIQLRFilter1_"))) {
        setFilterName(kHistoryIQLR);
        setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/iqlr.svg")));
    } else if (controlID.startsWith(QLatin1String("qvQLR_"))) {
        setFilterName(kHistoryQLRx);
        setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/qlrX.svg")));
    }
    // The base made its text from kHistoryNone, so it is built again from the name chosen above.
    setText(NqvHistoryFilterNames::commandText(getFilterName()));
}

void CqvUndoCommand_DefectMarkerMask::apply(bool redo)
{
    const std::shared_ptr<CqvMaskBase> stored = CqvMaskList::instance().getMask(mMaskId);
    if (!stored) return;
    std::unique_ptr<CqvMaskBase> copy(stored->clone());
    auto* marker = dynamic_cast<CqvMaskDefectMarker*>(copy.get());
    if (!marker) return;
    marker->replayUndoPaths(mPathIndex, redo);
    // release() gives the copy up, so `marker` must not be used after this line.
    CqvMaskList::instance().updateMask(mMaskId, copy.release());

    const QString controlId = getKey();
    CqvParameterSet set;
    // The match is case-sensitive: "qvIQLRFilter1_" selects the first parameter, "qvQLR_" the
    // second.
    set.setValue(controlId.contains(QLatin1String("IQLR")) ? "iQLR_MarkerMaskID" : "Descratch_MarkerMaskID", mMaskId);
    if (CqvScanFrame* frame = getFrame()) frame->sendParamsToFilter(CqvQString(controlId), set);
}
