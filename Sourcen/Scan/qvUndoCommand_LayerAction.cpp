#include "Scan/qvUndoCommand_LayerAction.h"

#include <QtCore/QObject>

CqvUndoCommand_LayerAction::CqvUndoCommand_LayerAction(CqvScanFrame* frame, const QString& dockWidgetTitle,
    int currentLayerAtStartEdit, std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int layerAction)
    : CqvUndoCommand_FilterParamVector(frame, dockWidgetTitle, currentLayerAtStartEdit, std::move(filterIDs),
          std::move(setsForUndo), std::move(setsForRedo)),
      mLayerAction(layerAction)
{
    setText(QObject::tr("Layer %1").arg(dockWidgetTitle));
}
