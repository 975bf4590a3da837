// The frame's undo stack: recording the user's edits as commands, pushing them past the
// preview's history, and the mapping between panels, filter names and control IDs.
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvUndoCommand_CloneProcotolClick.h"
#include "Scan/qvUndoCommand_DefectMarkerMask.h"
#include "Scan/qvUndoCommand_LayerAction.h"
#include "Scan/qvUndoCommand_MaskCloneTool.h"
#include "Scan/qvUndoCommand_OpenDockWidget.h"
#include "Scan/qvUndoCommand_Orientations.h"
#include "Scan/qvUndoCommand_ScanDimensions.h"

namespace {
SqvScanDimensions currentDimensions(const CqvScanFrame& frame)
{
    SqvScanDimensions d;
    d.outResDPI = frame.getOutResDPI();
    d.area = frame.getAreaInches();
    d.scale = frame.getScale();
    d.lockScaleXY = frame.getLockScaleXY();
    d.lockOutSizeX = frame.getLockOutSizeX();
    d.lockOutSizeY = frame.getLockOutSizeY();
    return d;
}

// The panel's dialog name: its control ID (object name) with its dialog number.
QString dialogNameOf(const CqvBaseDockWidget* dockWidget)
{
    return dockWidget ? NqvControlId::getDialogName(
               framePreviewLink().objectName(dockWidget), framePreviewLink().getIndex(dockWidget))
                      : QString();
}
} // namespace

void CqvScanFrame::pushUndoCommand(CqvUndoCommand_Base* command)
{
    if (!command) return;
    // The history trims against the stack as it stands now, also right after an undo whose
    // queued index notice has not arrived yet.
    mUndoIndex = mUndoStack.index();
    const bool inPreview = mPreviewArea != nullptr;
    if (inPreview) {
        // A run of dimension steps shares one history entry, whose picture comes afterwards.
        const int name = command->getFilterName();
        if (!(NqvHistoryFilterNames::isDimensions(name)
                && framePreviewLink().historyLastItemHasFilterName(mPreviewArea, name)))
            mThumbnails->makeHistoryThumbnailNow(CqvRect(), -1);
        command->setThumbnail(mThumbnails->getHistoryThumbnail());
        if (!mAutoAdjustIcon.isNull()) {
            command->setIcon(mAutoAdjustIcon);
            mAutoAdjustIcon = QIcon();
        }
        if (!mAutoAdjustLabel.isEmpty()) {
            command->setFilterName(kHistoryAutomatic);
            command->setText(tr("Automatic"));
            mAutoAdjustLabel.clear();
        }
        framePreviewLink().historyAddCommand(mPreviewArea, command);
    }
    mUndoStack.push(command);
    mUndoIndex = mUndoStack.index();
    // The newest command's thumbnail is made once the frame's output has been recomputed.
    mThumbnails->setHistThumbWanted(inPreview);
}

void CqvScanFrame::addChangeToHistory()
{
    if (!mPreviewArea) return;
    if (mUndoStack.count() > 0)
        mThumbnails->setHistThumbWanted(true);
    else
        mThumbnails->setInitialHistThumbWanted(true);
}

void CqvScanFrame::clearHistory()
{
    if (mPreviewArea) framePreviewLink().historyClearFrame(mPreviewArea, this);
    mThumbnails->setInitialHistThumbWanted(true);
    mUndoStack.clear();
}

void CqvScanFrame::leaveHistory()
{
    if (isFrontFrame()) clearHistory();
    if (mPreviewArea) framePreviewLink().historyForgetFrame(mPreviewArea, this);
}

void CqvScanFrame::giveHistoryThumbnailToCommand(int index)
{
    auto* command = dynamic_cast<CqvUndoCommand_Base*>(const_cast<QUndoCommand*>(mUndoStack.command(index)));
    if (!command) return;
    command->setThumbnail(mThumbnails->getHistoryThumbnail());
    if (mPreviewArea) framePreviewLink().historyUpdateLastItemThumbnail(mPreviewArea, command);
}

void CqvScanFrame::giveOriginalThumbnailToHistory()
{
    if (isFrontFrame()) passImageToPreviewArea(mThumbnail);
}

void CqvScanFrame::slotPrepareUndoDimensionsStarted()
{
    mDimensionSnapshot = currentDimensions(*this);
}

void CqvScanFrame::slotPrepareUndoDimensionsEnded()
{
    // NaN counts as a resolution: it differs from 0.
    if (mOutResDPI == 0.0 || !isFrontFrame()) return;
    const SqvScanDimensions now = currentDimensions(*this);
    // A click on the frame without moving it would otherwise fill the history with empty steps.
    if (now == mDimensionSnapshot) return;
    pushUndoCommand(new CqvUndoCommand_ScanDimensions(this, mDimensionSnapshot, now));
}

CqvBaseDockWidget* CqvScanFrame::markedDockWidget() const
{
    for (const QString& name : mDockList.getOpenDialogNames())
        if (auto* dock = framePreviewLink().asPanel(mDockList.getDockWidget(name)))
            if (framePreviewLink().isMarked(dock)) return dock;
    return nullptr;
}

void CqvScanFrame::slotPrepareUndoFilter(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo)
{
    if (mOutResDPI == 0.0 || !isFrontFrame()) return;
    CqvParameterSet undo, redo;
    setForUndo.getDifferences(setForRedo, undo, redo);
    if (undo.isEmpty() || redo.isEmpty()) return;
    int filterName = kHistoryNone;
    QIcon icon;
    // The pipette works in the gradation panel but has an entry of its own.
    if (mGradManPipChanged) {
        filterName = kHistoryPipette;
        icon = QIcon(QStringLiteral(":/QV8_items/Buttons/pipette.svg"));
    } else if (const CqvBaseDockWidget* panel = markedDockWidget()) {
        filterName = getFilterNameFromDockWidget(panel);
        icon = framePreviewLink().getIcon(panel);
    }
    pushUndoCommand(new CqvUndoCommand_FilterParam(this, icon, filterName, filterID, undo, redo));
}

void CqvScanFrame::slotPrepareUndoDefectMarker(
    QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    if (!isFrontFrame()) return;
    int filterName = kHistoryNone;
    QIcon icon;
    if (const CqvBaseDockWidget* panel = markedDockWidget()) {
        filterName = getFilterNameFromDockWidget(panel);
        icon = framePreviewLink().getIcon(panel);
    }
    pushUndoCommand(new CqvUndoCommand_DefectMarkerMask(
        this, icon, filterName, filterID, setForUndo, setForRedo, maskId, pathIndex));
}

void CqvScanFrame::slotPrepareUndoCloneTool(
    CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex)
{
    pushUndoCommand(new CqvUndoCommand_MaskCloneTool(
        this, QStringLiteral("qvCloneTool"), setForUndo, setForRedo, maskId, pathIndex));
}

void CqvScanFrame::slotPrepareUndoCloneProtocol(int pathIndex, bool activeState)
{
    pushUndoCommand(new CqvUndoCommand_CloneProcotolClick(this, pathIndex, activeState));
}

void CqvScanFrame::slotPrepareUndoLayer(QString dockWidgetTitle, int currentLayerAtStartEdit,
    std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
    std::vector<CqvParameterSet> setsForRedo, int layerAction)
{
    if (mOutResDPI == 0.0 || !isFrontFrame()) return;
    std::vector<CqvParameterSet> undo(filterIDs.size()), redo(filterIDs.size());
    bool changed = false;
    for (size_t i = 0; i < filterIDs.size(); ++i)
        if (i < setsForUndo.size() && i < setsForRedo.size())
            changed |= setsForUndo[i].getDifferences(setsForRedo[i], undo[i], redo[i]);
    if (layerAction == kLayerNone && !changed) return;
    pushUndoCommand(new CqvUndoCommand_LayerAction(this, dockWidgetTitle, currentLayerAtStartEdit,
        std::move(filterIDs), std::move(undo), std::move(redo), layerAction));
}

void CqvScanFrame::slotPrepareUndoMaskLayer(QString, int, std::vector<QString> filterIDs,
    std::vector<CqvParameterSet> setsForUndo, std::vector<CqvParameterSet> setsForRedo, int, int)
{
    if (mOutResDPI == 0.0 || !isFrontFrame()) return;
    // Undoing a layer that the panel added or deleted would have to bring its mask back as
    // well, which nothing here can do: the differences are taken and no command is pushed,
    // so the history strip shows no step that could not be undone.
    for (size_t i = 0; i < filterIDs.size() && i < setsForUndo.size() && i < setsForRedo.size(); ++i) {
        CqvParameterSet undo, redo;
        setsForUndo[i].getDifferences(setsForRedo[i], undo, redo);
    }
}

void CqvScanFrame::slotPrepareUndoOrientation(QString orientation, int lastRotation, int rotation)
{
    if (!isFrontFrame()) return;
    pushUndoCommand(new CqvUndoCommand_Orientations(this, orientation, lastRotation, rotation));
}

void CqvScanFrame::recordOpenDockWidget(CqvBaseDockWidget* dockWidget, const QString& title, int value)
{
    if (mOutResDPI == 0.0 || !isFrontFrame() || !dockWidget) return;
    const int filterName = getFilterNameFromDockWidget(dockWidget);
    // Panels whose own edits make their entries need no entry for being opened.
    if (filterName != kHistoryAutomatic && filterName >= kHistoryPictureSettings && filterName <= kHistoryMZWR) return;
    pushUndoCommand(new CqvUndoCommand_OpenDockWidget(
        this, framePreviewLink().getIcon(dockWidget), filterName, title, value));
}

int CqvScanFrame::getFilterNameFromDockWidget(const CqvBaseDockWidget* dockWidget) const
{
    return dockWidget ? NqvHistoryFilterNames::fromPanelTitle(dialogNameOf(dockWidget)) : kHistoryNone;
}

CqvDockWidget* CqvScanFrame::getDockWidgetFromFilterName(int filterName) const
{
    const QString title = NqvHistoryFilterNames::panelTitle(filterName);
    return title.isEmpty() ? nullptr : framePreviewLink().asFilterPanel(mDockList.getDockWidget(title));
}

QString CqvScanFrame::getFilterIDFromDockWidget(const CqvBaseDockWidget* dockWidget) const
{
    return dockWidget ? NqvHistoryFilterNames::controlIdOfPanel(dialogNameOf(dockWidget)) : QString();
}

CqvFilterBase* CqvScanFrame::getFilter(const CqvQString& controlID) const
{
    CqvControl* control = getControl();
    return control ? control->getFilter(controlID.toQString()) : nullptr;
}
