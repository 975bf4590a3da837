#include "Scan/qvUndoCommand_DefectMarkerMask.h"

#include "Scan/qvHistoryFilterNames.h"

CqvUndoCommand_DefectMarkerMask::CqvUndoCommand_DefectMarkerMask(CqvScanFrame* frame, const QIcon& icon,
    const int& filterName, const QString& controlID, const CqvParameterSet& setForUndo,
    const CqvParameterSet& setForRedo, QString maskId, int pathIndex)
    : CqvUndoCommand_FilterParam(frame, icon, filterName, controlID, setForUndo, setForRedo),
      mMaskId(std::move(maskId)), mPathIndex(pathIndex)
{
    if (filterName != kHistoryNone) return;
    if (controlID.startsWith(QLatin1String("qvIQLRFilter1_"))) {
        setFilterName(kHistoryIQLR);
        setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/iqlr.svg")));
    } else if (controlID.startsWith(QLatin1String("qvQLR_"))) {
        setFilterName(kHistoryQLRx);
        setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/qlrX.svg")));
    }
    setText(NqvHistoryFilterNames::commandText(getFilterName()));
}
