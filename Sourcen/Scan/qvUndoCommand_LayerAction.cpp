/*
 * Repeats and reverses layer actions by invoking the slots of a panel's layer buttons by name.
 * Redo calls the slot of the action itself; undo calls the opposite one and then selects the layer
 * that was current when the edit started. The button object is looked up on each run, since the
 * panel may have been closed or opened in between.
 */
#include "Scan/qvUndoCommand_LayerAction.h"

#include "Base/qvLogFile.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace {
// The layer buttons of the open panel with this title (the property that the panels' docks
// carry), or null. The frame keeps its panels under their untranslated dialog names; a
// translated title is found among the open panels by its window title.
QObject* layerButtons(const CqvScanFrame* frame, const QString& title)
{
    if (!frame) return nullptr;
    QObject* dock = frame->getDockWidget(title);
    // Reached only when the title is not a dialog name. The loop does not stop at a match, so the
    // last panel with that window title wins.
    if (!dock)
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames()) {
            QObject* candidate = frame->getDockWidget(name);
            if (candidate && candidate->property("windowTitle").toString() == title) dock = candidate;
        }
    return dock ? dock->property("layerButtonManager").value<QObject*>() : nullptr;
}

void call(QObject* buttons, const char* slot)
{
    // The direct connection runs the slot before this returns, so later steps of an undo find the
    // layers already changed. The slot is found by its name and bool parameter at run time, so
    // renaming it still compiles.
    QMetaObject::invokeMethod(buttons, slot, Qt::DirectConnection, Q_ARG(bool, false));
}

// The order must follow kLayerSelect1 to kLayerSelect4, which index it by difference:
// kLayerSelect3 is 7, 7 - 5 = 2, giving "slotSelectLayer3".
const char* const kSelectSlots[] = {"slotSelectLayer1", "slotSelectLayer2", "slotSelectLayer3", "slotSelectLayer4"};
} // namespace

CqvUndoCommand_LayerAction::CqvUndoCommand_LayerAction(CqvScanFrame* frame, const QString& dockWidgetTitle,
    int currentLayerAtStartEdit, std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int layerAction)
    : CqvUndoCommand_FilterParamVector(frame, dockWidgetTitle, currentLayerAtStartEdit, std::move(filterIDs),
          std::move(setsForUndo), std::move(setsForRedo)),
      mLayerAction(layerAction)
{
    setText(QObject::tr("Layer %1").arg(dockWidgetTitle));
}

void CqvUndoCommand_LayerAction::redoImpl()
{
    QObject* buttons = layerButtons(getFrame(), getKey());
    if (!buttons) return;
    switch (mLayerAction) {
    case kLayerNew: call(buttons, "slotNewLayer"); break;
    case kLayerDelete: call(buttons, "slotDeleteLayer"); break;
    case kLayerMoveBackward: call(buttons, "slotMoveLayerBackwd"); break;
    case kLayerMoveForward: call(buttons, "slotMoveLayerForwd"); break;
    case kLayerSelect1:
    case kLayerSelect2:
    case kLayerSelect3:
    case kLayerSelect4: call(buttons, kSelectSlots[mLayerAction - kLayerSelect1]); break;
    default: qvDebug("CqvUndoCommand_LayerAction::redoImpl : Error: Unknown layer action %i !", mLayerAction);
    }
}

void CqvUndoCommand_LayerAction::undoImpl()
{
    QObject* buttons = layerButtons(getFrame(), getKey());
    if (!buttons) return;
    switch (mLayerAction) {
    case kLayerNew: call(buttons, "slotDeleteLayer"); break;
    case kLayerDelete: {
        call(buttons, "slotNewLayer");
        // The new layer has its defaults; the deleted one's settings come back.
        const auto& ids = getFilterIDs();
        const auto& sets = getSetsForUndo();
        // Stops at the shorter vector, so an ID without a stored set is left alone.
        for (size_t i = 0; i < ids.size() && i < sets.size(); ++i)
            getFrame()->sendParamsToFilter(CqvQString(ids[i]), sets[i]);
        break;
    }
    case kLayerMoveBackward: call(buttons, "slotMoveLayerForwd"); break;
    case kLayerMoveForward: call(buttons, "slotMoveLayerBackwd"); break;
    case kLayerSelect1:
    case kLayerSelect2:
    case kLayerSelect3:
    case kLayerSelect4: break;
    default: qvDebug("CqvUndoCommand_LayerAction::undoImpl : Error: Unknown layer action %i !", mLayerAction);
    }
    // Layers count from 1, so a start of 2 takes index 1, "slotSelectLayer2". This follows the
    // switch because making, deleting or moving a layer comes first; for the select actions it is
    // the whole undo. Zero or less selects nothing.
    const int start = getCurrentLayerAtStartEdit();
    if (start >= 1 && start <= 4)
        call(buttons, kSelectSlots[start - 1]);
    else if (start > 4)
        qvDebug("CqvUndoCommand_LayerAction::undoImpl : Error: Unknown current layer %i !", start);
}
