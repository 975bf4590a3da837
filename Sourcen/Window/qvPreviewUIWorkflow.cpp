// The workflow wizard's state: the step list for the chosen source, task and colour mode,
// switching the wizard on and off, and what the choice of source and task sets up.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvBaseDockWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace {
// This scanner's wizard needs the film holder and an overview image chosen first.
constexpr int kOverviewFirstScanner = 4002816;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvRWSOptions& wizard()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// The scanner description's "MaxExposure"; missing or outside 0..4 counts as 0.
double maximumExposure(const CqvParameterSet& description)
{
    if (!description.contains("MaxExposure")) return 0.0;
    double value = 0.0;
    description.getValue("MaxExposure", value);
    // A value over the limit is dropped, not clamped: 4.0 stays 4.0, 4.5 becomes 0. A NaN fails
    // both comparisons and becomes 0 as well, so the caller's test for more than 1.0 fails safely.
    return value >= 0.0 && value <= 4.0 ? value : 0.0;
}
} // namespace

CqvPreviewUIWorkflow::CqvPreviewUIWorkflow(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIWorkflow::~CqvPreviewUIWorkflow() = default;

// Stores the number and updates the record, nothing more: the step list is not rebuilt here and no
// colour-mode action is triggered.
void CqvPreviewUIWorkflow::setWorkflowColorMode(int colorMode)
{
    if (!wizard().isActive()) return;
    mCurrentWorkflowColorMode = colorMode;
    writeWorkflowRecord();
}

// Gives the position in the current step list, or -1. While the wizard is off the list is empty,
// so the answer is -1 for any action.
int CqvPreviewUIWorkflow::workflowActionIndexOf(const QAction* action) const
{
    const auto it = std::find(mWorkflowActions.begin(), mWorkflowActions.end(), action);
    return it == mWorkflowActions.end() ? -1 : int(it - mWorkflowActions.begin());
}

// Null when the window has no group of automatics. buildWorkflowActions drops a null action, so
// the automatic step is then simply left out of the list.
QAction* CqvPreviewUIWorkflow::autoActionForPreset(int preset) const
{
    const QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpauto"));
    return group ? mUI.menus().findActionByData(group->actions(), preset) : nullptr;
}

bool CqvPreviewUIWorkflow::isAutoAction(const QAction* action) const
{
    const QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpauto"));
    // The group itself must be tested: an action without a group reports null, which would
    // otherwise equal a group that was not found.
    return action && group && action->actionGroup() == group;
}

bool CqvPreviewUIWorkflow::isManualPipetteAction(const QAction* action) const
{
    const QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpmanpip"));
    return action && group && action->actionGroup() == group;
}

// Translates the kind of the current task into a layout number for the frame editor.
// finishWorkflowSwitch also relies on these numbers: its layouts 2 and 3 stand for task kinds 1
// and 3. Layout 0 never comes from here; it is what switching off sets directly.
int CqvPreviewUIWorkflow::workflowFrameEditorLayout() const
{
    switch (wizard().getTaskEntry(mCurrentWorkflowDestMode).mode) {
    case 0:
        return options().getOstrelModeUI() ? 7 : 1;
    case 1:
        return 2;
    case 2:
        return 5;
    case 3:
        return 3;
    case 4:
        return 4;
    case 5:
        return 6;
    default:
        return 1;
    }
}

// Copies the wizard's state into the preview area as one record. The on/off flag is read at the
// moment of the call, so the wizard must be switched before this runs, and it has to be called
// again after a change of source, task or colour mode.
void CqvPreviewUIWorkflow::writeWorkflowRecord()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    SqvRoutewiseData record;
    record.activated = wizard().isActive();
    record.source = mCurrentWorkflowSourceMode;
    record.destination = mCurrentWorkflowDestMode;
    record.colorMode = mCurrentWorkflowColorMode;
    area->setRoutewiseData(record);
}

// Sends whatever index is current, so after a rebuild it has to come after buildWorkflowActions,
// which puts the index back to 0.
void CqvPreviewUIWorkflow::emitWorkflowPlaneSync()
{
    emit mUI.signalSyncWorkflowPlane(mCurrentWorkflowActionIndex);
}

// Builds the list in the order the user walks through it: multiple exposure, open or prescan,
// resolution, the corrections, the file name, the scan. Which of the optional steps appear depends
// on the filter flags stored for the pair of source and task, so both must be set before the call.
void CqvPreviewUIWorkflow::buildWorkflowActions()
{
    setAllWorkflowActionsEnabled(true);
    mWorkflowActions.clear();
    const CqvRWSOptions& rws = wizard();
    const int source = mCurrentWorkflowSourceMode;
    const int task = mCurrentWorkflowDestMode;
    const auto flag = [&](int bit) { return rws.isFilterFlagSet(source, task, bit); };
    // Null actions are left out, so code that walks the list meets no empty entries and the
    // indexes stay without gaps.
    const auto append = [this](QAction* action) {
        if (action) mWorkflowActions.push_back(action);
    };

    // Sources 3 to 5 are the film sources, the same range originalActionForSourceMode uses. Only
    // they can get the multiple-exposure step, which comes ahead of the prescan.
    if (source >= 3 && source <= 5) {
        // Either the reported capability or the scanner description is enough. With a
        // "MaxExposure" of 2.0 the step is possible, with exactly 1.0 it is not; the flag for
        // source and task must still allow it.
        bool multipleExposure = mUI.operationState().getCapabilities().multipleExposure;
        if (!multipleExposure)
            if (CqvPreviewManager* manager = mUI.getPreviewManager())
                multipleExposure = maximumExposure(manager->getScannerDescription().getParameterSet()) > 1.0;
        if (multipleExposure && flag(9) && mUI.ui().actionFilterDSKToggle) {
            append(mUI.ui().actionFilterDSKToggle);
            mUI.ui().actionFilterDSKToggle->setVisible(true);
        }
    }
    // With image files there is nothing to prescan, so opening a file takes the place of that
    // step.
    append(NqvSystem::isImageFileMode() ? mUI.ui().actionOpen : mUI.ui().actionPrescanStart);
    append(mUI.ui().actionSelectResolution);
    // The only step whose choice also depends on the colour mode: the same source and task can
    // lead to another automatic in another mode.
    if (flag(1)) append(autoActionForPreset(rws.getAutomaticType(source, task, mCurrentWorkflowColorMode)));
    // The order of the entries is the order of the steps; the second number is only the flag to
    // test. So flag 16 comes first and flag 12 last, and sorting by number would rearrange the
    // wizard.
    const std::pair<QAction*, int> filterSteps[] = {{mUI.ui().actionFilterManPipWhite, 16},
        {mUI.ui().actionFilterHistogram, 2}, {mUI.ui().actionFilterGradation, 3},
        {mUI.ui().actionFilterTORM, 4}, {mUI.ui().actionFilterGlobal_CC, 5},
        {mUI.ui().actionFilterSelective_CC, 6}, {mUI.ui().actionFilterMZWR, 12}};
    for (const auto& [action, bit] : filterSteps)
        if (flag(bit)) append(action);
    // Descreening undoes a printed raster: only a print has one.
    if (source == 1 && flag(15)) append(mUI.ui().actionFilterDescreening);
    // Kept apart from the table above so that descreening comes before these three steps.
    for (const auto& [action, bit] : {std::pair<QAction*, int> {mUI.ui().actionFilterUSM, 8},
             {mUI.ui().actionFilteriQLR, 10}, {mUI.ui().actionFilterQLR, 11}})
        if (flag(bit)) append(action);
    // A host plug-in names and stores the image itself.
    const int launcher = options().getLauncherKind();
    if (launcher == 0 || launcher == 5) append(mUI.ui().actionSelectFile);
    append(mUI.ui().actionScanStart);

    // The old index belonged to the previous list and could point past the end of a shorter one.
    mCurrentWorkflowActionIndex = 0;
    mVisibleWorkflowActionCount = 0;
    // One entry for each step, all still to do. This vector must keep the length of the step list,
    // since both are read with the same index.
    mWorkflowActionDone.assign(mWorkflowActions.size(), false);

    mUI.toolBars().syncToolBars(mWorkflowActions, false, false);
    setAllWorkflowActionsEnabled(false);
    mUI.syncFilterActions();
    mUI.syncColorCorrectionActions();
}

// Treats the whole group alike. While the wizard is on this hides every mode, and
// setupWorkflowColorModes then shows the allowed ones again.
void CqvPreviewUIWorkflow::updateColorModeActionVisibility()
{
    const bool visible = !wizard().isActive();
    if (const QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpcmode")))
        for (QAction* action : group->actions()) action->setVisible(visible);
}

// Settles the colour mode for the current task, makes it the active one and limits the visible
// modes to those the task allows. With the wizard off only the visibility is refreshed.
void CqvPreviewUIWorkflow::setupWorkflowColorModes(bool keepColorMode)
{
    const QVector<int> modes = wizard().getColorModes(wizard().getTaskEntry(mCurrentWorkflowDestMode));
    const bool on = wizard().isActive();
    if (on) {
        if (!keepColorMode) mCurrentWorkflowColorMode = 0;
        // 0 stands for "not chosen yet". If the task allows 2 and 5 and the current mode is 5,
        // keeping leaves 5, while not keeping sets 0 first and then takes 2. A kept mode is not
        // compared with the allowed list, and an empty list leaves 0.
        if (mCurrentWorkflowColorMode == 0 && !modes.isEmpty()) {
            mCurrentWorkflowColorMode = modes.first();
            writeWorkflowRecord();
        }
        if (QAction* action = mUI.menus().findColorModeAction(mCurrentWorkflowColorMode)) {
            if (mUI.menus().getColorModeToolButton())
                mUI.menus().getColorModeToolButton()->setDefaultAction(action);
            // Triggered like a click, so whatever is connected to the action follows the new mode
            // too.
            action->activate(QAction::Trigger);
        }
    }
    // Must come before the loop below: with the wizard on it hides all modes, and run afterwards
    // it would hide the allowed ones again.
    updateColorModeActionVisibility();
    if (on)
        for (int mode : modes)
            if (QAction* action = mUI.menus().findColorModeAction(mode)) action->setVisible(true);
}

// Chooses the original type that fits the source. Sources other than film get the reflective one;
// for film, a format already set in the options is kept, so a user working with 6x7 stays there.
QAction* CqvPreviewUIWorkflow::originalActionForSourceMode() const
{
    const int source = mCurrentWorkflowSourceMode;
    if (source < 3 || source > 5) return mUI.ui().actionOriginalReflective;
    switch (options().getScanMode()) {
    case 3:
        return mUI.ui().actionOriginalWideTransparency;
    case 4:
        return mUI.ui().actionOriginalTransparency6x45;
    case 5:
        return mUI.ui().actionOriginalTransparency6x6;
    case 6:
        return mUI.ui().actionOriginalTransparency6x7;
    case 7:
        return mUI.ui().actionOriginalTransparency6x8;
    case 8:
        return mUI.ui().actionOriginalTransparency6x9;
    case 10:
        return mUI.ui().actionOriginalTransparency35mmSlide;
    case 11:
        return mUI.ui().actionOriginalTransparency35mmFilm;
    case 12:
        return mUI.ui().actionOriginalTransparency6x12;
    default:
        break;
    }
    // Reached when the current scan mode is none of the film formats above, for instance when
    // coming from a print.
    if (options().getOstrelModeUI()) {
        std::vector<int> modes;
        mUI.operationState().getScannerDescription().getParameterSet().getValue("ScannerModes", modes);
        // Looks for scan mode 3, the same number that stands for the wide transparency in the
        // switch above. If the list has no 3, the plain transparency is used.
        if (std::find(modes.begin(), modes.end(), 3) != modes.end())
            return mUI.ui().actionOriginalWideTransparency;
    }
    return mUI.ui().actionOriginalTransparency;
}

// Brings scan mode and film type in line with the source but triggers at most one action per call.
// The result tells the caller who makes the frames: on true the change of scan mode brings them,
// on false the caller may have to.
bool CqvPreviewUIWorkflow::selectOriginalForSourceMode()
{
    QAction* original = originalActionForSourceMode();
    const int source = mCurrentWorkflowSourceMode;
    // Source 3 is a negative and 4 is Kodachrome; the rest, prints included, count as positive.
    QAction* posNeg = source == 3 ? mUI.ui().actionposnegNegative
        : source == 4             ? mUI.ui().actionposnegKodachrome
                                  : mUI.ui().actionposnegPositive;
    const bool otherScanMode = original && original->data().toInt() != options().getScanMode();
    const bool otherPosNeg = posNeg && posNeg->data().toInt() != options().getPosNegMode();
    // The scan mode already fits, so at most the film type changes and no new frames are to be
    // expected.
    if (!otherScanMode) {
        if (otherPosNeg) posNeg->activate(QAction::Trigger);
        return false;
    }
    // Leaving a negative goes through the film type first; the scan mode then follows.
    if (otherPosNeg && options().getPosNegMode() == 3)
        posNeg->activate(QAction::Trigger);
    else
        original->activate(QAction::Trigger);
    return true;
}

void CqvPreviewUIWorkflow::resetFrameFilters()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    // Every dialog of the frame but the picture settings, which are made of the gradation's and
    // the saturation's own parts.
    QStringList titles = NqvControlId::getFilterDialogTitles();
    // These three are added by hand to the titles the control list supplies.
    titles << QStringLiteral("Tonaquist") << QStringLiteral("Saturation") << QStringLiteral("Clone-Tool");
    for (const QString& title : titles) {
        const std::pair<QString, int> id = NqvControlId::getDialogIdByName(title);
        // A title without a dialog id is passed over, so one unknown name does not stop the reset
        // of the others.
        if (!id.first.isEmpty()) frame->resetFilterToDefaults(id.first, id.second);
    }
    // Checked first because the call is meant to switch multiple exposure off; with it off already
    // there is nothing to do.
    if (frame->isDeepstack())
        if (CqvPreviewManager* manager = mUI.getPreviewManager())
            manager->slotSwitchDeepstack(mUI.ui().actionFilterDSKToggle);
}

// Shows or hides the open docks of the front frame and of the preview area. The wizard's on/off
// state changes what happens to each dock, so it must be set before the call, as
// slotActivateWorkflow does.
void CqvPreviewUIWorkflow::setToolDocksVisible(bool visible, bool exceptTonaquist, bool exceptMezwara)
{
    const bool on = wizard().isActive();
    const auto skipped = [&](const QString& name) {
        return (exceptTonaquist && name == QLatin1String("Tonaquist")) || (exceptMezwara && name == QLatin1String("Mezwara"));
    };
    const auto apply = [&](QObject* object, const QString& name) {
        auto* dock = qobject_cast<CqvBaseDockWidget*>(object);
        if (!dock) return;
        // The navigator comes back through its own showing: shown, docked and collapsed.
        if (visible && !on && mUI.getMainFloater() && dock == mUI.getMainFloater()->getNavigatorDock()) {
            mUI.getMainFloater()->showNavigator(false);
            return;
        }
        dock->setVisible(visible);
        // Docks are collapsed whether they are being shown or hidden; only the picture settings
        // keep their state.
        if (name != QLatin1String("Picture settings") && dock->isExpanded()) dock->setExpanded(false);
        // Floating docks go back into the window only when the wizard is off.
        if (!on) dock->setFloating(false);
    };
    if (CqvScanFrame* frame = mUI.getFrontFrame())
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (!skipped(name)) apply(frame->getDockWidget(name), name);
    if (CqvPreviewArea* area = mUI.getPreviewArea()) {
        // The preview's own docks follow the same rule, except the assistant and the scanner
        // status, which are left exactly as they are.
        const CqvDockWidgetContainer& docks = area->getDialogList();
        for (const QString& name : docks.getOpenDialogNames())
            if (!skipped(name) && name != QLatin1String("Routewise Assistant") && name != QLatin1String("Scanner Status"))
                apply(docks.getDockWidget(name), name);
    }
}

void CqvPreviewUIWorkflow::openTonaquistDock()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    // Tonaquist's title opens the window's list of dock titles. The negative's film settings
    // always apply: the dock has no activation button and no close button.
    mUI.docks().doDialog(QStringLiteral("qvTonaquist"), 0, mUI.docks().getDockTitles().value(0), frame, true,
        true, false, true, false, true, true, true, false, QRect());
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvTonaquist"), 0);
}

bool CqvPreviewUIWorkflow::askWorkflowQuestion(QWidget* parent, const QString& title, const QString& text)
{
    // An installed asker replaces the box entirely, so nothing is shown and the parent is not
    // used.
    if (mWorkflowAsker) return mWorkflowAsker(title, text);
    return showQuestionBox(
        parent, title, text, QString(), CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString());
}

// Switches the wizard on or off. In both directions the active flag is set before the helpers run,
// because the dock, colour-mode and record functions read it. The part that needs the final state
// is shared in finishWorkflowSwitch.
void CqvPreviewUIWorkflow::slotActivateWorkflow(bool activate, bool initial)
{
    CqvRWSOptions& rws = wizard();
    CqvPreviewArea* area = mUI.getPreviewArea();
    mUI.docks().slotResetShowiQLRWarning();
    if (activate) {
        // The questions are asked only on a real change from off to on. Activating again while on
        // skips them but still resets the filters and rebuilds the steps.
        if (!rws.isActive()) {
            CqvGlobalFrameList& jobs = CqvSingleton<CqvGlobalFrameList>::instance();
            if (NqvSystem::isImageFileMode() && jobs.sourceCount() > 0
                && askWorkflowQuestion(mUI.getDialogParent(), CqvPreviewUI::tr("Save current Job?"),
                    CqvPreviewUI::tr("Do you want to save current Job before switching to Routewise?"))) {
                jobs.setSessionName(QString());
                mUI.jobs().slotSaveSessionHDR(true);
            }
            if (options().getVendorAndScannerID() == kOverviewFirstScanner
                && !askWorkflowQuestion(mUI.getDialogParent(), CqvPreviewUI::tr("Switch to Routewise?"),
                    CqvPreviewUI::tr(
                        "Did you set the correct film holder and select an image from the overview?"))) {
                // The user said no, so the wizard stays off and the action must look unchecked
                // again. Signals are blocked so that unchecking it does not report a switch of its
                // own.
                const QSignalBlocker blocker(mUI.ui().actionWorkflowActivate);
                mUI.ui().actionWorkflowActivate->setChecked(false);
                return;
            }
        }
        rws.setActive(true);
        if (area) {
            area->drawScanFrames(false, false);
            area->mouse().setWorkflowWizardState(1);
        }
        applyWorkflowPanelState(true);
        // An automatic chosen by hand in an earlier run must not carry over; changing the source
        // or the task clears it in the same way.
        rws.setAutomaticOverride(0);
        if (CqvScanFrame* frame = mUI.getFrontFrame()) {
            // Collected first: a closing dock leaves the list being read.
            QList<QWidget*> open;
            for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
                if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) open.append(dock);
            for (QWidget* dock : open) dock->close();
        }
        resetFrameFilters();
        if (area) area->resetAllMasks();
        // The frame's docks were closed above; this hides what is still open, such as the
        // preview's own tool docks.
        setToolDocksVisible(false, false, false);
        buildWorkflowActions();
        updateDestMenuVisibility();
        showRoutewiseAssistant();
        emitWorkflowPlaneSync();
        mUI.showScannerStatusDock();
    } else {
        rws.setActive(false);
        if (area) {
            area->filterActions().clearFilterAction();
            area->mouse().setWorkflowWizardState(0);
        }
        applyWorkflowPanelState(false);
        // At the initial call the docks stay as they are, since no wizard run has hidden them.
        if (!initial) setToolDocksVisible(true, false, false);
        // The next activation counts as one without a prescan, which makes finishWorkflowSwitch
        // delete the fixed densitometers.
        mWorkflowPrescanDone = false;
        if (options().isNegativeMode()) openTonaquistDock();
        if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(0, false);
        mCurrentWorkflowActionIndex = 0;
        mVisibleWorkflowActionCount = 0;
        mUI.toolBars().syncToolBars(
            std::vector<QAction*>(mUI.getToolBarActions().begin(), mUI.getToolBarActions().end()), true,
            true);
        updateColorModeActionVisibility();
        setAllWorkflowActionsEnabled(true);
        mUI.syncFilterActions();
        mUI.syncColorCorrectionActions();
        mUI.toolBars().updateFocusButton();
        // From here on no action counts as a step; list and done marks are emptied together to
        // keep their lengths equal.
        mWorkflowActions.clear();
        mWorkflowActionDone.clear();
        mPostponedRWSAction = nullptr;
    }
    finishWorkflowSwitch(initial);
}

// Second half of the switch, run after the flag, the panel and the step list are settled. Without
// a preview area only the auto button and, when off, the original's controls are updated.
void CqvPreviewUIWorkflow::finishWorkflowSwitch(bool initial)
{
    const bool on = wizard().isActive();
    if (CqvPreviewArea* area = mUI.getPreviewArea()) {
        const int layout = workflowFrameEditorLayout();
        // The wizard's steps set its frames up: new frames keep what they are given.
        options().setLoadingFromFile(on);
        if (!on) {
            // Raw scans and prints keep the resolution the wizard chose; other tasks had a
            // screen or web resolution that would surprise a normal scan.
            if (CqvScanFrame* frame = mUI.getFrontFrame(); frame && !initial && layout != 2 && layout != 3)
                frame->setOutResDPI(area->getDefaultRes(), false);
            if (mUI.operationState().isPreviewZoomed())
                mUI.ui().actionPrescanZoomOut->activate(QAction::Trigger);
        } else {
            // Old frames go before the original type is chosen, so frames that a change of scan
            // mode brings are not deleted with them.
            area->deleteAllScanFrames(true);
            // In image file mode the right side is not evaluated, so no scan mode is changed.
            // Otherwise default frames are wanted only if the scan mode stayed the same.
            const bool defaultFrames = NqvSystem::isImageFileMode() || !selectOriginalForSourceMode();
            if (CqvFrameEditor* editor = area->getFrameEditor()) editor->setUIMode(layout, true);
            if (mUI.operationState().isPreviewZoomed())
                mUI.ui().actionPrescanZoomOut->activate(QAction::Trigger);
            if (!mWorkflowPrescanDone) area->densitometers().deleteAllFixedDensitometers();
            // Keeps the colour mode taken back from the record; the task's first mode is used only
            // if none was chosen.
            setupWorkflowColorModes(true);
            mUI.applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
            // Both conditions avoid a second set of frames: one may exist already, or the changed
            // scan mode brings its own.
            if (!area->getFrontFrame() && defaultFrames) area->slotResetToDefaultScanFrames();
        }
        writeWorkflowRecord();
    }
    updateAutoToolButton();
    if (!on) mUI.updateOriginalGUIstate();
}

// Applies a new source: its number comes from the menu action's data, then original type, tasks,
// steps, colour mode and frames follow from it. A null action changes nothing.
void CqvPreviewUIWorkflow::slotSetCurrentWorkflowSourceMode(QAction* action)
{
    if (!action) return;
    wizard().setAutomaticOverride(0);
    mCurrentWorkflowSourceMode = action->data().toInt();
    // The task's parameters below are read for the record's source.
    writeWorkflowRecord();
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (area) {
        area->deleteAllScanFrames(true);
        area->drawScanFrames(false, false);
    }
    // Must be read before the next line, which can change the scan mode; afterwards there would be
    // nothing left to compare with.
    const bool wasTransparency = options().isTransparencyScanMode();
    const bool defaultFrames = NqvSystem::isImageFileMode() || !selectOriginalForSourceMode();
    updateDestMenuVisibility();
    buildWorkflowActions();
    emitWorkflowPlaneSync();
    setupWorkflowColorModes(true);
    // Film and prints are lit differently: the old prescan no longer fits.
    if (options().isTransparencyScanMode() != wasTransparency) mWorkflowPrescanDone = false;
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
    if (area && !area->getFrontFrame() && defaultFrames) area->slotResetToDefaultScanFrames();
    // Written a second time because the colour mode may have changed since the first record.
    writeWorkflowRecord();
    if (auto* button = mUI.getMainFloater()
            ? mUI.getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_source_PBN"))
            : nullptr) {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
    }
    setAutoToolButtonAction(mUI.toolBars().currentAutoAction());
}

// Applies a new task. Unlike a change of source, it leaves the original type and the prescan mark
// alone, since the film or print on the scanner is still the same.
void CqvPreviewUIWorkflow::slotSetCurrentWorkflowDestMode(QAction* action)
{
    if (!action) return;
    wizard().setAutomaticOverride(0);
    mCurrentWorkflowDestMode = action->data().toInt();
    writeWorkflowRecord();
    buildWorkflowActions();
    const int layout = workflowFrameEditorLayout();
    CqvPreviewArea* area = mUI.getPreviewArea();
    // The frames are replaced only if the front frame already has a directory; otherwise the
    // existing ones stay.
    if (CqvScanFrame* frame = mUI.getFrontFrame(); area && frame && !frame->getDirectory().isEmpty()) {
        // The task's default frames start where the user's scans went so far.
        const QString directory = frame->getDirectory();
        area->slotResetToDefaultScanFrames();
        // The reset makes new frames, so the directory was copied beforehand and is handed to the
        // new front frame.
        if (CqvScanFrame* fresh = area->getFrontFrame()) fresh->setDirectory(directory);
    }
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(layout, true);
    if (area) area->drawScanFrames(false, false);
    // A new task starts with its own first colour mode, while a new source keeps the current one.
    setupWorkflowColorModes(false);
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
    if (auto* button = mUI.getMainFloater()
            ? mUI.getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_dest_PBN"))
            : nullptr) {
        button->setText(elideSelectorText(action->text()));
        button->setToolTip(action->toolTip());
    }
    setAutoToolButtonAction(mUI.toolBars().currentAutoAction());
    emitWorkflowPlaneSync();
}
