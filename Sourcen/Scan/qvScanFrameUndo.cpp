// The frame's undo stack: recording the user's edits as commands, pushing them past the
// preview's history, and the mapping between panels, filter names and control IDs.
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvScanFrameThumbnails.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvUndoCommand_CloneProcotolClick.h"
#include "Scan/qvUndoCommand_DefectMarkerMask.h"
#include "Scan/qvUndoCommand_LayerAction.h"
#include "Scan/qvUndoCommand_MaskCloneTool.h"
#include "Scan/qvUndoCommand_OpenDockWidget.h"
#include "Scan/qvUndoCommand_Orientations.h"
#include "Scan/qvUndoCommand_ScanDimensions.h"

namespace {
// Gathers the six values that make up one dimension step, so that two moments can be compared as a
// whole and an undo command can carry both. The result is a copy that later changes of the frame
// do not touch.
SqvScanDimensions currentDimensions(const CqvScanFrame& frame)
{
    SqvScanDimensions d;
    d.outResDPI = frame.getOutResDPI();
    d.area = frame.getAreaInches();
    d.scale = frame.getScale();
    d.lockScaleXY = frame.geometry().getLockScaleXY();
    d.lockOutSizeX = frame.geometry().getLockOutSizeX();
    d.lockOutSizeY = frame.geometry().getLockOutSizeY();
    return d;
}

// The panel's dialog name: its control ID (object name) with its dialog number.
QString dialogNameOf(const CqvBaseDockWidget* dockWidget)
{
    // The name comes from the object name plus the number, so two panels with the same object name
    // are told apart by their index. Null gives an empty string.
    return dockWidget ? NqvControlId::getDialogName(
               framePreviewLink().objectName(dockWidget), framePreviewLink().getIndex(dockWidget))
                      : QString();
}
} // namespace

// Takes over the command: mUndoStack owns it after push(), so callers pass a fresh one from new
// and do not use it afterwards. The stages depend on their order: the picture, icon and name are
// set first, the preview's history gets the finished command next, and the stack comes last. Null
// does nothing.
void CqvScanFrameUndo::pushUndoCommand(CqvUndoCommand_Base* command)
{
    if (!command) return;
    // The history trims against the stack as it stands now, also right after an undo whose
    // queued index notice has not arrived yet.
    mUndoIndex = mUndoStack.index();
    // Read once, so that the history entry and the flag set at the end go by the same answer.
    const bool inPreview = mFrame.getPreviewArea() != nullptr;
    if (inPreview) {
        // A run of dimension steps shares one history entry, whose picture comes afterwards.
        const int name = command->getFilterName();
        // The rendered image is not taken from the return value; the call refreshes the kept
        // thumbnail, which is fetched next. For the second and later steps of a dimension run the
        // rendering is left out and the command gets the thumbnail already kept.
        if (!(NqvHistoryFilterNames::isDimensions(name)
                && framePreviewLink().historyLastItemHasFilterName(mFrame.getPreviewArea(), name)))
            mFrame.thumbnails().makeHistoryThumbnailNow(CqvRect(), -1);
        command->setThumbnail(mFrame.thumbnails().getHistoryThumbnail());
        // The icon serves one command only: it is cleared here, otherwise the next ordinary edit
        // would be shown with it too.
        if (!mFrame.getAutoAdjustIcon().isNull()) {
            command->setIcon(mFrame.getAutoAdjustIcon());
            mFrame.setAutoAdjustIcon(QIcon());
        }
        // A label that is not empty marks this command as an automatic one. Its filter name is
        // replaced only now, after the dimension test above has used the original one. The label
        // is cleared so that the next command keeps its own name.
        if (!mFrame.getAutoAdjustLabel().isEmpty()) {
            command->setFilterName(kHistoryAutomatic);
            command->setText(CqvScanFrame::tr("Automatic"));
            mFrame.setAutoAdjustLabel(QString());
        }
        // Comes before push() because QUndoStack may merge a pushed command into the previous one
        // and delete it; the pointer is not used after that.
        framePreviewLink().historyAddCommand(mFrame.getPreviewArea(), command);
    }
    // Qt deletes the undone commands above the current index and calls the new command's redo() at
    // once. With 5 commands and index 3, the last two go and the new one becomes the fourth.
    mUndoStack.push(command);
    // Read again because push() moved the index: in the example above from 3 to 4, or still 3 if
    // the command was merged into the third.
    mUndoIndex = mUndoStack.index();
    // The newest command's thumbnail is made once the frame's output has been recomputed.
    mFrame.thumbnails().setHistThumbWanted(inPreview);
}

// Asks for a picture later instead of rendering one here. With commands on the stack it is meant
// for the newest entry, otherwise for the frame's first picture. count() includes undone commands,
// so a stack that was undone completely still takes the first branch.
void CqvScanFrameUndo::addChangeToHistory()
{
    if (!mFrame.getPreviewArea()) return;
    if (mUndoStack.count() > 0)
        mFrame.thumbnails().setHistThumbWanted(true);
    else
        mFrame.thumbnails().setInitialHistThumbWanted(true);
}

// The preview's history was handed pointers to the commands, so its entries for this frame go
// before mUndoStack.clear() deletes the commands. The first picture is wanted again because the
// history starts anew.
void CqvScanFrameUndo::clearHistory()
{
    if (mFrame.getPreviewArea()) framePreviewLink().historyClearFrame(mFrame.getPreviewArea(), &mFrame);
    mFrame.thumbnails().setInitialHistThumbWanted(true);
    mUndoStack.clear();
}

// Only the front frame loses its undo stack here; another frame keeps its commands and is just
// forgotten by the preview's history.
void CqvScanFrameUndo::leaveHistory()
{
    if (mFrame.isFrontFrame()) clearHistory();
    if (mFrame.getPreviewArea()) framePreviewLink().historyForgetFrame(mFrame.getPreviewArea(), &mFrame);
}

// The index counts commands from 0, while mUndoStack.index() counts those done: after the fourth
// push the newest command is number 3. Its picture is the history thumbnail kept at this moment,
// so that must have been rendered before the call.
void CqvScanFrameUndo::giveHistoryThumbnailToCommand(int index)
{
    // command() returns null for an index out of range, and the cast passes null on, so a command
    // that has gone meanwhile ends the call quietly. The const_cast is needed because Qt hands out
    // its commands as const, while the thumbnail has to be written into it.
    auto* command = dynamic_cast<CqvUndoCommand_Base*>(const_cast<QUndoCommand*>(mUndoStack.command(index)));
    if (!command) return;
    command->setThumbnail(mFrame.thumbnails().getHistoryThumbnail());
    if (mFrame.getPreviewArea()) framePreviewLink().historyUpdateLastItemThumbnail(mFrame.getPreviewArea(), command);
}

void CqvScanFrameUndo::giveOriginalThumbnailToHistory()
{
    if (mFrame.isFrontFrame()) mFrame.previewArea().passImageToPreviewArea(mFrame.getThumbnail());
}

// First half of a pair: the state kept here is what prepareUndoDimensionsEnded() compares with and
// what undo returns to. It has to run before the change, and a second call replaces the first
// snapshot.
void CqvScanFrameUndo::prepareUndoDimensionsStarted()
{
    mDimensionSnapshot = currentDimensions(mFrame);
}

void CqvScanFrameUndo::prepareUndoDimensionsEnded()
{
    // NaN counts as a resolution: it differs from 0.
    if (mFrame.getOutResDPI() == 0.0 || !mFrame.isFrontFrame()) return;
    const SqvScanDimensions now = currentDimensions(mFrame);
    // A click on the frame without moving it would otherwise fill the history with empty steps.
    if (now == mDimensionSnapshot) return;
    // Both complete states go into the command, so undo and redo each set absolute values and do
    // not depend on how many mouse moves lay between them.
    pushUndoCommand(new CqvUndoCommand_ScanDimensions(&mFrame, mDimensionSnapshot, now));
}

// Returns the first marked panel in the order of the open dialog names, or null. Names without a
// panel are skipped by the inner null test.
CqvBaseDockWidget* CqvScanFrameUndo::markedDockWidget() const
{
    for (const QString& name : mFrame.docks().getOpenDialogNames())
        if (auto* dock = framePreviewLink().asPanel(mFrame.docks().getDockWidget(name)))
            if (framePreviewLink().isMarked(dock)) return dock;
    return nullptr;
}

// Records a parameter edit as its differences only: getDifferences() fills `undo` and `redo` from
// the two full sets, and an edit that leaves either of them empty makes no entry.
void CqvScanFrameUndo::prepareUndoFilter(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo)
{
    if (mFrame.getOutResDPI() == 0.0 || !mFrame.isFrontFrame()) return;
    CqvParameterSet undo, redo;
    setForUndo.getDifferences(setForRedo, undo, redo);
    if (undo.isEmpty() || redo.isEmpty()) return;
    int filterName = kHistoryNone;
    QIcon icon;
    // The pipette works in the gradation panel but has an entry of its own.
    if (mGradManPipChanged) {
        // The flag is tested before the marked panel, since that panel would otherwise give the
        // entry its own name and icon.
        filterName = kHistoryPipette;
        icon = QIcon(QStringLiteral(":/QV8_items/Buttons/pipette.svg"));
    } else if (const CqvBaseDockWidget* panel = markedDockWidget()) {
        filterName = getFilterNameFromDockWidget(panel);
        icon = framePreviewLink().getIcon(panel);
    }
    // Without the pipette and without a marked panel the command is still pushed, with
    // kHistoryNone and a null icon.
    pushUndoCommand(new CqvUndoCommand_FilterParam(&mFrame, icon, filterName, filterID, undo, redo));
}

// Unlike prepareUndoFilter(), this hands over both full parameter sets and does not compare them,
// so each call on the front frame makes a step, even when only the mask path differs.
void CqvScanFrameUndo::prepareUndoDefectMarker(
    QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    if (!mFrame.isFrontFrame()) return;
    int filterName = kHistoryNone;
    QIcon icon;
    if (const CqvBaseDockWidget* panel = markedDockWidget()) {
        filterName = getFilterNameFromDockWidget(panel);
        icon = framePreviewLink().getIcon(panel);
    }
    pushUndoCommand(new CqvUndoCommand_DefectMarkerMask(
        &mFrame, icon, filterName, filterID, setForUndo, setForRedo, maskId, pathIndex));
}

// The sets are passed on uncompared: each call makes one step, under a fixed filter ID instead of
// one from the caller.
void CqvScanFrameUndo::prepareUndoCloneTool(
    CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    pushUndoCommand(new CqvUndoCommand_MaskCloneTool(
        &mFrame, QStringLiteral("qvCloneTool"), setForUndo, setForRedo, maskId, pathIndex));
}

void CqvScanFrameUndo::prepareUndoCloneProtocol(int pathIndex, bool activeState)
{
    pushUndoCommand(new CqvUndoCommand_CloneProcotolClick(&mFrame, pathIndex, activeState));
}

// The three vectors run in parallel: entry i of each belongs to filter i. One call makes a single
// step for all filters together.
void CqvScanFrameUndo::prepareUndoLayer(QString dockWidgetTitle, int currentLayerAtStartEdit,
    std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int layerAction)
{
    if (mFrame.getOutResDPI() == 0.0 || !mFrame.isFrontFrame()) return;
    // Sized by the filter IDs, so the command's three vectors have equal length. With 3 IDs but
    // only 2 sets, the third entry stays an empty set.
    std::vector<CqvParameterSet> undo(filterIDs.size()), redo(filterIDs.size());
    bool changed = false;
    // The |= is deliberate in effect: it calls getDifferences() for every filter, where a
    // short-circuiting || would stop after the first change and leave the later entries of `undo`
    // and `redo` empty.
    for (size_t i = 0; i < filterIDs.size(); ++i)
        if (i < setsForUndo.size() && i < setsForRedo.size())
            changed |= setsForUndo[i].getDifferences(setsForRedo[i], undo[i], redo[i]);
    // A layer action is a step of its own, even if no parameter changed; without one, at least one
    // filter must differ.
    if (layerAction == kLayerNone && !changed) return;
    pushUndoCommand(new CqvUndoCommand_LayerAction(&mFrame, dockWidgetTitle, currentLayerAtStartEdit,
        std::move(filterIDs), std::move(undo), std::move(redo), layerAction));
}

void CqvScanFrameUndo::prepareUndoMaskLayer(QString, int, std::vector<QString> filterIDs,
    std::vector<CqvParameterSet> setsForUndo, std::vector<CqvParameterSet> setsForRedo, int, int)
{
    if (mFrame.getOutResDPI() == 0.0 || !mFrame.isFrontFrame()) return;
    // Undoing a layer that the panel added or deleted would have to bring its mask back as
    // well, which nothing here can do: the differences are taken and no command is pushed,
    // so the history strip shows no step that could not be undone.
    for (size_t i = 0; i < filterIDs.size() && i < setsForUndo.size() && i < setsForRedo.size(); ++i) {
        CqvParameterSet undo, redo;
        setsForUndo[i].getDifferences(setsForRedo[i], undo, redo);
    }
}

// The two rotations are not compared, so a call with equal values makes a step as well.
void CqvScanFrameUndo::prepareUndoOrientation(QString orientation, int lastRotation, int rotation)
{
    if (!mFrame.isFrontFrame()) return;
    pushUndoCommand(new CqvUndoCommand_Orientations(&mFrame, orientation, lastRotation, rotation));
}

void CqvScanFrameUndo::recordOpenDockWidget(CqvBaseDockWidget* dockWidget, const QString& title, int value)
{
    if (mFrame.getOutResDPI() == 0.0 || !mFrame.isFrontFrame() || !dockWidget) return;
    // The test below relies on the numeric order of the history names: whatever lies from
    // kHistoryPictureSettings to kHistoryMZWR gets no entry here, so a name added between them is
    // left out too. kHistoryAutomatic is exempt wherever its value lies.
    const int filterName = getFilterNameFromDockWidget(dockWidget);
    // Panels whose own edits make their entries need no entry for being opened.
    if (filterName != kHistoryAutomatic && filterName >= kHistoryPictureSettings && filterName <= kHistoryMZWR) return;
    pushUndoCommand(new CqvUndoCommand_OpenDockWidget(
        &mFrame, framePreviewLink().getIcon(dockWidget), filterName, title, value));
}

int CqvScanFrameUndo::getFilterNameFromDockWidget(const CqvBaseDockWidget* dockWidget) const
{
    return dockWidget ? NqvHistoryFilterNames::fromPanelTitle(dialogNameOf(dockWidget)) : kHistoryNone;
}

// The way back from getFilterNameFromDockWidget(): name to panel title, title to the frame's
// panel. Null for a name without a title, so callers have to test the result.
CqvDockWidget* CqvScanFrameUndo::getDockWidgetFromFilterName(int filterName) const
{
    const QString title = NqvHistoryFilterNames::panelTitle(filterName);
    return title.isEmpty() ? nullptr : framePreviewLink().asFilterPanel(mFrame.docks().getDockWidget(title));
}

QString CqvScanFrameUndo::getFilterIDFromDockWidget(const CqvBaseDockWidget* dockWidget) const
{
    return dockWidget ? NqvHistoryFilterNames::controlIdOfPanel(dialogNameOf(dockWidget)) : QString();
}

// Null while the frame has no control.
CqvFilterBase* CqvScanFrame::getFilter(const CqvQString& controlID) const
{
    CqvControl* control = getControl();
    return control ? control->getFilter(controlID.toQString()) : nullptr;
}

// Clears only the index and the two flags; the commands stay on the stack until clearHistory()
// removes them.
void CqvScanFrameUndo::reset()
{
    mUndoIndex = 0;
    mGradManPipChanged = false;
    mHistorySelection = false;
}

// The frame's undo slots, connected by name from the control and the panels.
QUndoStack* CqvScanFrame::getUndoStack() { return mUndo->getUndoStack(); }
// The slots below only forward to mUndo. As they are connected by name, a changed name or
// parameter type breaks the connection at run time, not when compiling.
void CqvScanFrame::slotPrepareUndoDimensionsStarted() { mUndo->prepareUndoDimensionsStarted(); }
void CqvScanFrame::slotPrepareUndoDimensionsEnded() { mUndo->prepareUndoDimensionsEnded(); }
void CqvScanFrame::slotSendParamForUndoFilter(CqvParameterSet setForUndo) { mUndo->setParamForUndoFilter(setForUndo); }
void CqvScanFrame::slotSetUndoStackIndex() { mUndo->storeUndoIndex(); }
// While this is on, prepareUndoFilter() files edits under the pipette, whichever panel is marked.
void CqvScanFrame::slotGradManPipChanged(bool changed) { mUndo->setGradManPipChanged(changed); }

// The arguments arrive by value and are moved on, which spares a second copy of the parameter
// sets; they must not be read after the call.
void CqvScanFrame::slotPrepareUndoFilter(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo)
{
    mUndo->prepareUndoFilter(std::move(filterID), std::move(setForUndo), std::move(setForRedo));
}

void CqvScanFrame::slotPrepareUndoDefectMarker(
    QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    mUndo->prepareUndoDefectMarker(
        std::move(filterID), std::move(setForUndo), std::move(setForRedo), std::move(maskId), pathIndex);
}

void CqvScanFrame::slotPrepareUndoCloneTool(
    CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    mUndo->prepareUndoCloneTool(std::move(setForUndo), std::move(setForRedo), std::move(maskId), pathIndex);
}

void CqvScanFrame::slotPrepareUndoCloneProtocol(int pathIndex, bool activeState)
{
    mUndo->prepareUndoCloneProtocol(pathIndex, activeState);
}

void CqvScanFrame::slotPrepareUndoLayer(QString dockWidgetTitle, int currentLayerAtStartEdit,
    std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int layerAction)
{
    mUndo->prepareUndoLayer(std::move(dockWidgetTitle), currentLayerAtStartEdit, std::move(filterIDs),
        std::move(setsForUndo), std::move(setsForRedo), layerAction);
}

void CqvScanFrame::slotPrepareUndoMaskLayer(QString dockWidgetTitle, int currentLayerAtStartEdit,
    std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int maskLayerAction, int layer)
{
    mUndo->prepareUndoMaskLayer(std::move(dockWidgetTitle), currentLayerAtStartEdit, std::move(filterIDs),
        std::move(setsForUndo), std::move(setsForRedo), maskLayerAction, layer);
}

void CqvScanFrame::slotPrepareUndoOrientation(QString orientation, int lastRotation, int rotation)
{
    mUndo->prepareUndoOrientation(std::move(orientation), lastRotation, rotation);
}
