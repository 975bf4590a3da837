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
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvBaseDockWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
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
    return value >= 0.0 && value <= 4.0 ? value : 0.0;
}
} // namespace

int CqvPreviewUI::workflowActionIndexOf(const QAction* action) const
{
    const auto it = std::find(mWorkflowActions.begin(), mWorkflowActions.end(), action);
    return it == mWorkflowActions.end() ? -1 : int(it - mWorkflowActions.begin());
}

QAction* CqvPreviewUI::autoActionForPreset(int preset) const
{
    return mActionGroups->autoGroup()
        ? mMenus->findActionByData(mActionGroups->autoGroup()->actions(), preset)
        : nullptr;
}

bool CqvPreviewUI::isAutoAction(const QAction* action) const
{
    return action && mActionGroups->autoGroup() && action->actionGroup() == mActionGroups->autoGroup();
}

bool CqvPreviewUI::isManualPipetteAction(const QAction* action) const
{
    return action && mActionGroups->manPipGroup() && action->actionGroup() == mActionGroups->manPipGroup();
}

int CqvPreviewUI::workflowFrameEditorLayout() const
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

void CqvPreviewUI::writeWorkflowRecord()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    SqvRoutewiseData record;
    record.activated = wizard().isActive();
    record.source = mCurrentWorkflowSourceMode;
    record.destination = mCurrentWorkflowDestMode;
    record.colorMode = mCurrentWorkflowColorMode;
    area->setRoutewiseData(record);
}

void CqvPreviewUI::emitWorkflowPlaneSync()
{
    emit signalSyncWorkflowPlane(mCurrentWorkflowActionIndex);
}

void CqvPreviewUI::buildWorkflowActions()
{
    setAllWorkflowActionsEnabled(true);
    mWorkflowActions.clear();
    const CqvRWSOptions& rws = wizard();
    const int source = mCurrentWorkflowSourceMode;
    const int task = mCurrentWorkflowDestMode;
    const auto flag = [&](int bit) { return rws.isFilterFlagSet(source, task, bit); };
    const auto append = [this](QAction* action) {
        if (action) mWorkflowActions.push_back(action);
    };

    if (source >= 3 && source <= 5) {
        bool multipleExposure = mCapabilities.multipleExposure;
        if (!multipleExposure)
            if (CqvPreviewManager* manager = previewManager())
                multipleExposure = maximumExposure(manager->getScannerDescription().getParameterSet()) > 1.0;
        if (multipleExposure && flag(9) && mUi.actionFilterDSKToggle) {
            append(mUi.actionFilterDSKToggle);
            mUi.actionFilterDSKToggle->setVisible(true);
        }
    }
    append(NqvSystem::isImageFileMode() ? mUi.actionOpen : mUi.actionPrescanStart);
    append(mUi.actionSelectResolution);
    if (flag(1)) append(autoActionForPreset(rws.getAutomaticType(source, task, mCurrentWorkflowColorMode)));
    const std::pair<QAction*, int> filterSteps[] = {{mUi.actionFilterManPipWhite, 16},
        {mUi.actionFilterHistogram, 2}, {mUi.actionFilterGradation, 3}, {mUi.actionFilterTORM, 4},
        {mUi.actionFilterGlobal_CC, 5}, {mUi.actionFilterSelective_CC, 6}, {mUi.actionFilterMZWR, 12}};
    for (const auto& [action, bit] : filterSteps)
        if (flag(bit)) append(action);
    // Descreening undoes a printed raster: only a print has one.
    if (source == 1 && flag(15)) append(mUi.actionFilterDescreening);
    for (const auto& [action, bit] : {std::pair<QAction*, int> {mUi.actionFilterUSM, 8},
             {mUi.actionFilteriQLR, 10}, {mUi.actionFilterQLR, 11}})
        if (flag(bit)) append(action);
    // A host plug-in names and stores the image itself.
    const int launcher = options().getLauncherKind();
    if (launcher == 0 || launcher == 5) append(mUi.actionSelectFile);
    append(mUi.actionScanStart);

    mCurrentWorkflowActionIndex = 0;
    mVisibleWorkflowActionCount = 0;
    mWorkflowActionDone.assign(mWorkflowActions.size(), false);

    mToolBars->syncToolBars(mWorkflowActions, false, false);
    setAllWorkflowActionsEnabled(false);
    syncFilterActions();
    syncColorCorrectionActions();
}

void CqvPreviewUI::updateColorModeActionVisibility()
{
    const bool visible = !wizard().isActive();
    if (mActionGroups->colorModeGroup())
        for (QAction* action : mActionGroups->colorModeGroup()->actions()) action->setVisible(visible);
}

void CqvPreviewUI::setupWorkflowColorModes(bool keepColorMode)
{
    const QVector<int> modes = wizard().getColorModes(wizard().getTaskEntry(mCurrentWorkflowDestMode));
    const bool on = wizard().isActive();
    if (on) {
        if (!keepColorMode) mCurrentWorkflowColorMode = 0;
        if (mCurrentWorkflowColorMode == 0 && !modes.isEmpty()) {
            mCurrentWorkflowColorMode = modes.first();
            writeWorkflowRecord();
        }
        if (QAction* action = mMenus->findColorModeAction(mCurrentWorkflowColorMode)) {
            if (mMenus->getColorModeToolButton()) mMenus->getColorModeToolButton()->setDefaultAction(action);
            action->activate(QAction::Trigger);
        }
    }
    updateColorModeActionVisibility();
    if (on)
        for (int mode : modes)
            if (QAction* action = mMenus->findColorModeAction(mode)) action->setVisible(true);
}

QAction* CqvPreviewUI::originalActionForSourceMode() const
{
    const int source = mCurrentWorkflowSourceMode;
    if (source < 3 || source > 5) return mUi.actionOriginalReflective;
    switch (options().getScanMode()) {
    case 3:
        return mUi.actionOriginalWideTransparency;
    case 4:
        return mUi.actionOriginalTransparency6x45;
    case 5:
        return mUi.actionOriginalTransparency6x6;
    case 6:
        return mUi.actionOriginalTransparency6x7;
    case 7:
        return mUi.actionOriginalTransparency6x8;
    case 8:
        return mUi.actionOriginalTransparency6x9;
    case 10:
        return mUi.actionOriginalTransparency35mmSlide;
    case 11:
        return mUi.actionOriginalTransparency35mmFilm;
    case 12:
        return mUi.actionOriginalTransparency6x12;
    default:
        break;
    }
    if (options().getOstrelModeUI()) {
        std::vector<int> modes;
        mDescription.getParameterSet().getValue("ScannerModes", modes);
        if (std::find(modes.begin(), modes.end(), 3) != modes.end()) return mUi.actionOriginalWideTransparency;
    }
    return mUi.actionOriginalTransparency;
}

bool CqvPreviewUI::selectOriginalForSourceMode()
{
    QAction* original = originalActionForSourceMode();
    const int source = mCurrentWorkflowSourceMode;
    QAction* posNeg = source == 3 ? mUi.actionposnegNegative
        : source == 4             ? mUi.actionposnegKodachrome
                                  : mUi.actionposnegPositive;
    const bool otherScanMode = original && original->data().toInt() != options().getScanMode();
    const bool otherPosNeg = posNeg && posNeg->data().toInt() != options().getPosNegMode();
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

void CqvPreviewUI::resetFrameFilters()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    QStringList titles = NqvControlId::getFilterDialogTitles();
    titles << QStringLiteral("Tonaquist");
    for (const QString& title : titles) {
        const std::pair<QString, int> id = NqvControlId::getDialogIdByName(title);
        if (!id.first.isEmpty()) frame->resetFilterToDefaults(id.first, id.second);
    }
    if (frame->isDeepstack())
        if (CqvPreviewManager* manager = previewManager()) manager->slotSwitchDeepstack(mUi.actionFilterDSKToggle);
}

void CqvPreviewUI::setToolDocksVisible(bool visible, bool exceptTonaquist, bool exceptMezwara)
{
    const bool on = wizard().isActive();
    const auto skipped = [&](const QString& name) {
        return (exceptTonaquist && name == QLatin1String("Tonaquist")) || (exceptMezwara && name == QLatin1String("Mezwara"));
    };
    const auto apply = [&](QObject* object, const QString& name) {
        auto* dock = qobject_cast<CqvBaseDockWidget*>(object);
        if (!dock) return;
        // The navigator comes back through its own showing: shown, docked and collapsed.
        if (visible && !on && mMainFloater && dock == mMainFloater->getNavigatorDock()) {
            mMainFloater->showNavigator(false);
            return;
        }
        dock->setVisible(visible);
        if (name != QLatin1String("Picture settings") && dock->isExpanded()) dock->setExpanded(false);
        if (!on) dock->setFloating(false);
    };
    if (CqvScanFrame* frame = getFrontFrame())
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (!skipped(name)) apply(frame->getDockWidget(name), name);
    if (CqvPreviewArea* area = previewArea()) {
        const CqvDockWidgetContainer& docks = area->getDialogList();
        for (const QString& name : docks.getOpenDialogNames())
            if (!skipped(name) && name != QLatin1String("Routewise Assistant") && name != QLatin1String("Scanner Status"))
                apply(docks.getDockWidget(name), name);
    }
}

void CqvPreviewUI::openTonaquistDock()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    mDocks->doDialog(QStringLiteral("qvTonaquist"), 0,
        mDocks->dockTitleForDialogName(QStringLiteral("Tonaquist")), frame, true, true, true, true, true,
        true, false, false, false, QRect());
    applyRoutewiseFilterParameters(QStringLiteral("qvTonaquist"), 0);
}

bool CqvPreviewUI::askWorkflowQuestion(QWidget* parent, const QString& title, const QString& text)
{
    if (mWorkflowAsker) return mWorkflowAsker(title, text);
    return showQuestionBox(parent, title, text, QString(), tr("Yes"), tr("No"), QString());
}

void CqvPreviewUI::slotActivateWorkflow(bool activate, bool initial)
{
    CqvRWSOptions& rws = wizard();
    CqvPreviewArea* area = previewArea();
    mDocks->setIQLRDialogShown(false);
    if (activate) {
        if (!rws.isActive()) {
            CqvGlobalFrameList& jobs = CqvSingleton<CqvGlobalFrameList>::instance();
            if (NqvSystem::isImageFileMode() && jobs.sourceCount() > 0
                && askWorkflowQuestion(getDialogParent(), tr("Save current Job?"),
                    tr("Do you want to save current Job before switching to Routewise?"))) {
                jobs.setSessionName(QString());
                slotSaveSessionHDR(true);
            }
            if (options().getVendorAndScannerID() == kOverviewFirstScanner
                && !askWorkflowQuestion(getDialogParent(), tr("Switch to Routewise?"),
                    tr("Did you set the correct film holder and select an image from the overview?"))) {
                const QSignalBlocker blocker(mUi.actionWorkflowActivate);
                mUi.actionWorkflowActivate->setChecked(false);
                return;
            }
        }
        rws.setActive(true);
        if (area) {
            area->drawScanFrames(false, false);
            area->setWorkflowWizardState(1);
        }
        applyWorkflowPanelState(true);
        rws.setAutomaticOverride(0);
        if (CqvScanFrame* frame = getFrontFrame()) {
            // Collected first: a closing dock leaves the list being read.
            QList<QWidget*> open;
            for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
                if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) open.append(dock);
            for (QWidget* dock : open) dock->close();
        }
        resetFrameFilters();
        if (area) area->resetAllMasks();
        setToolDocksVisible(false, false, false);
        buildWorkflowActions();
        updateDestMenuVisibility();
        showRoutewiseAssistant();
        emitWorkflowPlaneSync();
        showScannerStatusDock();
    } else {
        rws.setActive(false);
        if (area) {
            area->clearFilterAction();
            area->setWorkflowWizardState(0);
        }
        applyWorkflowPanelState(false);
        if (!initial) setToolDocksVisible(true, false, false);
        mWorkflowPrescanDone = false;
        if (options().isNegativeMode()) openTonaquistDock();
        if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(0, false);
        mCurrentWorkflowActionIndex = 0;
        mVisibleWorkflowActionCount = 0;
        mToolBars->syncToolBars(
            std::vector<QAction*>(mToolBarActions.begin(), mToolBarActions.end()), true, true);
        updateColorModeActionVisibility();
        setAllWorkflowActionsEnabled(true);
        syncFilterActions();
        syncColorCorrectionActions();
        mToolBars->updateFocusButton();
        mWorkflowActions.clear();
        mWorkflowActionDone.clear();
        mPostponedRWSAction = nullptr;
    }
    finishWorkflowSwitch(initial);
}

void CqvPreviewUI::finishWorkflowSwitch(bool initial)
{
    const bool on = wizard().isActive();
    if (CqvPreviewArea* area = previewArea()) {
        const int layout = workflowFrameEditorLayout();
        // The wizard's steps set its frames up: new frames keep what they are given.
        options().setLoadingFromFile(on);
        if (!on) {
            // Raw scans and prints keep the resolution the wizard chose; other tasks had a
            // screen or web resolution that would surprise a normal scan.
            if (CqvScanFrame* frame = getFrontFrame(); frame && !initial && layout != 2 && layout != 3)
                frame->setOutResDPI(area->getDefaultRes(), false);
            if (mPreviewZoomed) mUi.actionPrescanZoomOut->activate(QAction::Trigger);
        } else {
            area->deleteAllScanFrames(true);
            const bool defaultFrames = NqvSystem::isImageFileMode() || !selectOriginalForSourceMode();
            if (CqvFrameEditor* editor = area->getFrameEditor()) editor->setUIMode(layout, true);
            if (mPreviewZoomed) mUi.actionPrescanZoomOut->activate(QAction::Trigger);
            if (!mWorkflowPrescanDone) area->deleteAllFixedDensitometers();
            setupWorkflowColorModes(true);
            applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
            if (!area->getFrontFrame() && defaultFrames) area->slotResetToDefaultScanFrames();
        }
        writeWorkflowRecord();
    }
    updateAutoToolButton();
    if (!on) updateOriginalGUIstate();
}

void CqvPreviewUI::slotSetCurrentWorkflowSourceMode(QAction* action)
{
    if (!action) return;
    wizard().setAutomaticOverride(0);
    mCurrentWorkflowSourceMode = action->data().toInt();
    // The task's parameters below are read for the record's source.
    writeWorkflowRecord();
    CqvPreviewArea* area = previewArea();
    if (area) {
        area->deleteAllScanFrames(true);
        area->drawScanFrames(false, false);
    }
    const bool wasTransparency = options().isTransparencyScanMode();
    const bool defaultFrames = NqvSystem::isImageFileMode() || !selectOriginalForSourceMode();
    updateDestMenuVisibility();
    buildWorkflowActions();
    emitWorkflowPlaneSync();
    setupWorkflowColorModes(true);
    // Film and prints are lit differently: the old prescan no longer fits.
    if (options().isTransparencyScanMode() != wasTransparency) mWorkflowPrescanDone = false;
    applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
    if (area && !area->getFrontFrame() && defaultFrames) area->slotResetToDefaultScanFrames();
    writeWorkflowRecord();
    if (auto* button = mMainFloater ? mMainFloater->findChild<QPushButton*>(QStringLiteral("main_source_PBN")) : nullptr) {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
    }
    setAutoToolButtonAction(mToolBars->currentAutoAction());
}

void CqvPreviewUI::slotSetCurrentWorkflowDestMode(QAction* action)
{
    if (!action) return;
    wizard().setAutomaticOverride(0);
    mCurrentWorkflowDestMode = action->data().toInt();
    writeWorkflowRecord();
    buildWorkflowActions();
    const int layout = workflowFrameEditorLayout();
    CqvPreviewArea* area = previewArea();
    if (CqvScanFrame* frame = getFrontFrame(); area && frame && !frame->getDirectory().isEmpty()) {
        // The task's default frames start where the user's scans went so far.
        const QString directory = frame->getDirectory();
        area->slotResetToDefaultScanFrames();
        if (CqvScanFrame* fresh = area->getFrontFrame()) fresh->setDirectory(directory);
    }
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(layout, true);
    if (area) area->drawScanFrames(false, false);
    setupWorkflowColorModes(false);
    applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
    if (auto* button = mMainFloater ? mMainFloater->findChild<QPushButton*>(QStringLiteral("main_dest_PBN")) : nullptr) {
        button->setText(elideSelectorText(action->text()));
        button->setToolTip(action->toolTip());
    }
    setAutoToolButtonAction(mToolBars->currentAutoAction());
    emitWorkflowPlaneSync();
}
