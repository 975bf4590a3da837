// The enabled states that follow what the window does: the prescan button's two actions, the
// frame commands that a running operation or a zoomed preview holds, and the mode buttons.
#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessBase.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Base/qvSystem.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvLightTableLink.h"

#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

// Derives the enabled and visible states of actions, menus and tool buttons from the running
// operation, the wizard and the front frame's settings. The two setters record a flag in the
// operation state and then have updateOriginalGUIstate work out the states from all flags
// together. The frame-dependent part runs through syncFrameActions, where the filter actions come
// first and the colour corrections refine them. Open docks are closed or refreshed to match the
// frame's mode, and the wizard's filter presets and the preview's aspect ratio are applied here
// too.
void CqvPreviewUI::setPrescanRunning(bool running)
{
    // The flag is recorded first because updateOriginalGUIstate takes no argument and reads it
    // back from the operation state.
    mOperationState->recordPrescanRunning(running);
    mWorkflow->runPostponedStepAfterPrescan();
    updateOriginalGUIstate();
}

void CqvPreviewUI::setPreviewZoomed(bool zoomed)
{
    mOperationState->recordPreviewZoomed(zoomed);
    updateOriginalGUIstate();
}

// Reads every condition afresh, so a caller records its change first and then calls this. It can
// also run before the window is initialised, which is why missing menus and buttons are tolerated.
void CqvPreviewUI::updateOriginalGUIstate()
{
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    QAction* start = mUi.actionPrescanStart;
    QAction* cancel = mUi.actionPrescanCancel;
    if (start && cancel) {
        QToolButton* button = mToolBars->toolButtonOfAction(start);
        // After a switch only one of the two actions is left on the button, so a lookup by the
        // start action can come back empty while cancel is shown.
        if (!button) button = mToolBars->toolButtonOfAction(cancel);
        if (button) {
            // One button carries both: the action that fits the prescan's state is its default.
            QAction* wanted = mOperationState->isPrescanRunning() ? cancel : start;
            QAction* other = mOperationState->isPrescanRunning() ? start : cancel;
            if (button->defaultAction() != wanted) {
                // setDefaultAction adds the wanted action but leaves the earlier one on the
                // button, where it would remain as a menu entry unless it is removed.
                button->removeAction(other);
                button->setDefaultAction(wanted);
            }
        }
        start->setEnabled(!mOperationState->isPrescanRunning() && !mOperationState->isScannerBlocked() && !wizard);
        // Cancel depends on the prescan alone: neither the wizard nor a blocked scanner may keep
        // the user from stopping one that runs.
        cancel->setEnabled(mOperationState->isPrescanRunning());
        mUi.actionFocusManual->setEnabled(!mOperationState->isPrescanRunning());
    } else {
        qvDebug("CqvPreviewUI::updateOriginalGUIstate : Error: Cannot get actionPrescanCancel or actionPrescanStart!");
    }
    // The zoom commands wait for a running prescan.
    mToolBars->refreshZoomButton(mOperationState->isPrescanRunning());

    if (isInitialised()) mZoom->setZoomRange();

    const bool idle = !mOperationState->isPrescanRunning() && !mOperationState->isScannerBlocked() && !wizard;
    // A zoomed preview narrows only this second condition. With nothing running and the preview
    // zoomed, the frame commands are off while the menu for finding frames can still be on.
    const bool frameCommands = idle && !mOperationState->isPreviewZoomed();
    for (QAction* action : {mUi.actionFrameDuplicate, mUi.actionFrameDelete, mUi.actionFrameDeleteAll,
             mUi.actionFrameResetAll, mUi.actionMaximiseScanframe, mUi.actionFlipOrientation,
             mUi.actionSelectNextScanframe, mUi.actionSelectPreviousScanframe, mUi.actionSaveAsHotFolderSettings})
        if (action) action->setEnabled(frameCommands);
    if (mMenus->getFrameSetMenu()) mMenus->getFrameSetMenu()->setEnabled(frameCommands);
    // Frame finding reads the whole preview, so the zoom does not hold it; a 100 % preview does.
    if (mMenus->getFindFramesMenu()) {
        const CqvPreviewArea* area = previewArea();
        const CqvRectD preview100 = area ? area->zoom().getPreview100Area() : CqvRectD();
        // The 100 % area counts as absent when either side is 0 or less: 0 by 0 leaves the menu
        // enabled, 200 by 150 disables it.
        mMenus->getFindFramesMenu()->setEnabled(
            idle && (preview100.width() <= 0.0 || preview100.height() <= 0.0));
    }

    if (mMenus->getPosNegToolButton() && mMenus->getOriginalToolButton()) {
        const bool lightTable = CqvLightTableLink::isShown();
        // The light table holds these buttons only in image file mode; with a scanner it makes no
        // difference whether it is shown.
        const bool free = !mOperationState->isPrescanRunning() && !mOperationState->isPreviewZoomed() && !mOperationState->isScannerBlocked() && !wizard
            && !(NqvSystem::isImageFileMode() && lightTable);
        mMenus->getPosNegToolButton()->setEnabled(free);
        mMenus->getOriginalToolButton()->setEnabled(free);
        // Disabling the tool button alone would leave its actions usable through menus and
        // shortcuts, so the groups are switched as well. The names must match those given in
        // CqvPreviewUIActionGroups::makeGroups.
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrpposneg"))) group->setEnabled(free);
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrporiginal"))) group->setEnabled(free);
    } else if (isInitialised()) {
        // Before initialisation the buttons may be absent, and that passes without a message.
        qvDebug("CqvPreviewUI::updateOriginalGUIstate: Error: mPosNegToolButton or mOriginallToolButton is not defined!");
    }
    // Nothing runs any more: the status dock's message and its scanner picture stop.
    if (!mOperationState->isPrescanRunning() && !mOperationState->isScannerBlocked() && mStatusDock && mStatusWidget) mStatusWidget->showMessage(false, QString());
    // Comes last so that the workflow goes on with the states already updated. It is called on
    // every refresh, whether or not an operation has just ended.
    mWorkflow->continueWorkflowAfterOperation();
}

// Three conditions restrict the tools: HDR output, a bit depth of 1 and the active wizard. All
// three set `blocked`, but only the first two close docks, and HDR takes precedence when both
// apply. Actions that need a finer distinction test the conditions themselves further down.
void CqvPreviewUI::syncFilterActions()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    const bool hdr = frame->getHdrMode();
    const bool lineArt = frame->getBitDepth() == 1;
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    bool blocked = wizard;
    QStringList kept;
    if (hdr) {
        kept = QStringList {QStringLiteral("Picture settings"), QStringLiteral("Tonaquist")};
        blocked = true;
    } else if (lineArt) {
        // Line art keeps two more docks than HDR because gradation remains usable at a bit depth
        // of 1, as the action's own condition below shows.
        kept = QStringList {QStringLiteral("Picture settings"), QStringLiteral("Tonaquist"), QStringLiteral("Gradation"),
            QStringLiteral("Mezwara")};
        blocked = true;
    }
    if (hdr || lineArt) {
        // Collected first: closing takes the dock out of the list being read.
        QList<QWidget*> closing;
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (!kept.contains(name))
                if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) closing.append(dock);
        for (QWidget* dock : closing) dock->close();
    }
    if (QMenu* automatics = mToolBars->menuOfAction(mUi.actionAutoStandard)) automatics->setEnabled(!blocked);
    // While the wizard is active the button keeps the state it has; only its menu is disabled
    // above.
    if (!wizard)
        if (QToolButton* automatics = mToolBars->getAutoToolButton())
            automatics->setEnabled(!hdr && !lineArt);
    if (QMenu* pipetteMenu = mToolBars->menuOfAction(mUi.actionFilterManPipWhite))
        pipetteMenu->setEnabled(!blocked);
    // The pipette actions and the reset action follow this button, so without it they keep their
    // states. Reset belongs to the automatics group but is switched together with the pipettes.
    if (QToolButton* pipettes = mToolBars->toolButtonOfAction(mUi.actionFilterManPipWhite)) {
        pipettes->setEnabled(!blocked);
        for (QAction* action : {mUi.actionFilterManPipWhite, mUi.actionFilterManPipMid, mUi.actionFilterManPipBlack,
                 mUi.actionAutoReset})
            action->setEnabled(!blocked);
        // Number 3 is the pipette dialog of qvGradation, the one syncGradationDialogs refreshes
        // through doMidPipDialog. The frame's filter is switched along with the actions.
        frame->setFilterEnabled(!blocked, QStringLiteral("qvGradation"), 3);
    }
    for (QAction* action : {mUi.actionFilterTORM, mUi.actionFilterDescreening, mUi.actionFilterPLIX,
             mUi.actionFilterGlobal_CC, mUi.actionFilterHistogram, mUi.actionFilterSelective_CC, mUi.actionFilterUSM,
             mUi.actionFilteriQLR, mUi.actionFilterQLR})
        action->setEnabled(!blocked);
    // `blocked` would be too strict here: gradation and the clone tool stay available for line art
    // and stop only for HDR or the wizard.
    mUi.actionFilterGradation->setEnabled(!hdr && !wizard);
    mUi.actionFilterCloneTool->setEnabled(!hdr && !wizard);
    // The opposite case: HDR leaves this toggle enabled, while line art and the wizard disable it.
    mUi.actionFilterDSKToggle->setEnabled(!lineArt && !wizard);
    if ((lineArt || wizard) && frame->isDeepstack()) {
        // The flag goes through the stored settings, as the manager's switch does; the output
        // folder stays.
        const QString directory = frame->getDirectory();
        // The complete set is read, one value changed and the set applied again, so the other
        // settings return with the values they had.
        CqvParameterSet settings = frame->getParameter();
        settings.setValue("Deepstack", false);
        frame->setParameter(settings);
        frame->setDirectory(directory);
    }
    // Runs after the flag may have been cleared, so the action reflects the final state.
    slotUpdateDeepstackAction();
    if (blocked) mDocks->forgetIQLRDialogForHold();
    // An IT8 or printer calibration holds its own actions.
    const bool calibration = mServices->isScannerOperationRunning();
    for (QAction* action : {mUi.actionIT8Calibration, mUi.actionIT8AdvancedSingle, mUi.actionIT8AdvancedMulti})
        action->setEnabled(!wizard && !calibration);
    mUi.actionIT8AdvancedMulti->setVisible(mMenus->isTransparencyAvailable());
    mUi.actionPrinterCalibration->setEnabled(
        !wizard && !calibration && !CqvSingleton<CqvFilterOptions>::instance().isTransparencyScanMode());
    mUi.actionScanStartBatch->setEnabled(!wizard);
    if (QAction* jobs = mToolBars->getJobManagerAction()) jobs->setEnabled(!wizard);
    mUi.actionShow_Jobs_MenuBar->setEnabled(!wizard);
}

// Judges the whole preview by the colour mode of a block one pixel in size at the origin. Without
// an area or a bitmap the answer is false, so a missing preview counts as colour. The returned
// block is owned here and freed on return.
bool CqvPreviewUI::isPreviewGrey() const
{
    CqvPreviewArea* area = previewArea();
    if (!area) return false;
    const std::unique_ptr<CqvBitmapBase> pixel(area->bitmaps().getInBitmapBlock(CqvRect(0, 0, 1, 1), 0));
    return pixel && pixel->getColorMode() == EqvColorMode_Gray;
}

// In colour mode 1 Mezwara can be offered and the two colour corrections are hidden; in the other
// modes it is the reverse. With the wizard active the signal carries the workflow index less one,
// so 3 gives 2. Index 0 is sent as 0, since subtracting 1u would wrap to a huge number.
void CqvPreviewUI::syncColorCorrectionActions()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    if (frame->getColorMode() == 1) {
        if (previewArea()) {
            // Mezwara turns colour into grey: nothing to choose when the preview is grey already.
            const bool greyPreview = isPreviewGrey();
            mUi.actionFilterMZWR->setVisible(!greyPreview && !CqvSingleton<CqvFilterOptions>::instance().getOstrelModeUI());
            mUi.actionFilterMZWR->setEnabled(!wizard);
        }
        mDocks->closeDockWidget(
            NqvControlId::makeControlId(QLatin1String(NqvControlId::qvScc_), 1), 0, false);
        // Numbers 2 and 3 are the global colour correction and the pipette dialogs, as the order
        // of the refresh list in syncGradationDialogs shows.
        mDocks->closeDockWidget(QStringLiteral("qvGradation"), 2, false);
        mDocks->closeDockWidget(QStringLiteral("qvGradation"), 3, false);
        mUi.actionFilterGlobal_CC->setVisible(false);
        mUi.actionFilterSelective_CC->setVisible(false);
    } else {
        mDocks->closeDockWidget(QStringLiteral("qvMzwr"), 0, false);
        for (QAction* action : {mUi.actionFilterGlobal_CC, mUi.actionFilterSelective_CC}) {
            action->setVisible(true);
            // Replaces the state syncFilterActions has just set, which is why this method has to
            // run after it.
            action->setEnabled(!frame->getHdrMode() && !wizard);
        }
        mUi.actionFilterMZWR->setVisible(false);
    }
    // The wizard's progress counts the tools the frame offers: the plane is drawn again up to the
    // step on screen.
    if (wizard)
        emit signalSyncWorkflowPlane(
            mWorkflow->getWorkflowActionIndex() > 0 ? mWorkflow->getWorkflowActionIndex() - 1u : 0u);
}

// Brings the four qvGradation docks in line with the front frame. A dialog number serves both as
// the dock's number and as the index into `refresh`, so the order of that list must not change.
// Nothing happens while the wizard is active.
void CqvPreviewUI::syncGradationDialogs()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame || CqvSingleton<CqvRWSOptions>::instance().isActive()) return;
    const QString gradation = QStringLiteral("qvGradation");
    const auto open = [&](int dialog) { return mDocks->getFrameDock(frame, gradation, dialog) != nullptr; };
    const auto close = [&](int dialog) { mDocks->closeDockWidget(gradation, dialog, false); };
    // An open dock is opened again so that it shows the frame's current values.
    const std::function<void()> refresh[] = {[this] { mDocks->doGradationDialog(false, true, true); },
        [this] { mDocks->doHistogramDialog(false, true); }, [this] { mDocks->doGlobalCCDialog(false, true); },
        [this] { mDocks->doMidPipDialog(false); }};
    if (frame->getColorMode() == 1) {
        // At a bit depth of 1 the gradation dialog is called for even when it is not open;
        // otherwise only an open one is refreshed.
        if (frame->getBitDepth() == 1)
            mDocks->doGradationDialog(true, true, true);
        else if (open(0))
            refresh[0]();
        else
            close(0);
        if (open(1))
            refresh[1]();
        else
            close(1);
        close(2);
        close(3);
        return;
    }
    // For an HDR frame the first test fails for all four numbers, so every dialog is closed. The
    // limit of 4 must match the length of `refresh`.
    for (int dialog = 0; dialog < 4; ++dialog) {
        if (!frame->getHdrMode() && open(dialog))
            refresh[dialog]();
        else
            close(dialog);
    }
}

// The order matters: both steps set the enabled state of the global and selective corrections, and
// the second has the last word.
void CqvPreviewUI::syncFrameActions()
{
    syncFilterActions();
    syncColorCorrectionActions();
}

// Works only while the wizard is active. The preset is looked up by the source and destination
// recorded in the preview area together with the control and dialog number; when there is none,
// nothing is sent to the filter.
void CqvPreviewUI::applyRoutewiseFilterParameters(const QString& controlId, int dialogNumber)
{
    CqvScanFrame* frame = getFrontFrame();
    CqvPreviewArea* area = previewArea();
    const CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    if (!frame || !area || !wizard.isActive()) return;
    const SqvRoutewiseData& record = area->getRoutewiseData();
    if (const std::unique_ptr<CqvParameterSet> preset
        = wizard.createFilterPreset(record.source, record.destination, controlId, dialogNumber))
        frame->sendParamsToFilter(CqvQString(controlId), *preset);
}

void CqvPreviewUI::setPreviewAspectRatio(double width, double height, bool quarterTurned)
{
    auto* preview = mDocumentWindow ? mDocumentWindow->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"))
                                    : nullptr;
    // Sizes of 0 or less are rejected before the division, so the ratio is always positive.
    if (!preview || width <= 0.0 || height <= 0.0) return;
    const double ratio = quarterTurned ? width / height : height / width;
    // Rounding differences do not count as a change, so an equal ratio is not set again.
    if (!qFuzzyCompare(preview->aspectRatio(), ratio)) preview->setAspectRatio(ratio);
}
