// The workflow wizard's steps: Start, Continue, Finish and Back, what running a step means for
// each kind of step, the zoom that may hold back the first tool, and the questions on the way.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QPixmap>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace {
// One absolute tolerance serves for inches, angles, resolutions and zoom scales. It only absorbs
// rounding, so even a small change made by the user counts as a difference.
constexpr double kTolerance = 1e-6;
// A frame at most this share of the shown preview gets the zoom before its first tool.
constexpr double kSmallFrameShare = 0.05;
// The page that explains why infrared dust removal fails on silver black-and-white film.
constexpr char kIQLRBlackAndWhitePageKey[] = "PreviewUI/iQLRBlackAndWhiteFilmPage";
// This address is used when the settings hold none under the key above. Either one passes through
// iqlrBlackAndWhiteLink before it is shown.
constexpr char kIQLRBlackAndWhitePage[] = "https://quillmoor.example/support-page/iqlr-black-and-white-film.html";

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvRWSOptions& wizard()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// Edges and angle are compared separately, and one of them beyond the tolerance is enough, so
// turning a frame without resizing it counts as a change too.
bool differs(const CqvRotatedRectD& a, const CqvRotatedRectD& b)
{
    const CqvRectD ra = a.rect(), rb = b.rect();
    return std::abs(ra.left - rb.left) > kTolerance || std::abs(ra.top - rb.top) > kTolerance
        || std::abs(ra.right - rb.right) > kTolerance || std::abs(ra.bottom - rb.bottom) > kTolerance
        || std::abs(a.angle() - b.angle()) > kTolerance;
}

// The absolute value keeps the area positive when width or height is negative, so the share of the
// preview can be compared directly.
double areaOf(const CqvRectD& rect)
{
    return std::abs(rect.width() * rect.height());
}
} // namespace

// A step in the list may stand for a whole set of commands. An automatic or a manual pipette step
// takes the rest of its group and the reset command along, so the user can pick another member
// while the step is open. A null action is ignored.
void CqvPreviewUIWorkflow::setWorkflowActionEnabled(QAction* action, bool on)
{
    if (!action) return;
    action->setEnabled(on);
    if (isAutoAction(action)) {
        for (QAction* automatic : mUI.findActionGroup(QStringLiteral("actiongrpauto"))->actions())
            automatic->setEnabled(on);
        mUI.ui().actionAutoReset->setEnabled(on);
        updateAutoToolButton();
    } else if (isManualPipetteAction(action)) {
        for (QAction* pipette : mUI.findActionGroup(QStringLiteral("actiongrpmanpip"))->actions())
            pipette->setEnabled(on);
        mUI.ui().actionAutoReset->setEnabled(on);
        if (QToolButton* button = mUI.toolBars().getPipetteToolButton()) button->setEnabled(on);
    }
}

void CqvPreviewUIWorkflow::setAllWorkflowActionsEnabled(bool on)
{
    // A copy: refreshing a button may rebuild what the list points at.
    const std::vector<QAction*> steps = mWorkflowActions;
    for (QAction* action : steps) setWorkflowActionEnabled(action, on);
}

void CqvPreviewUIWorkflow::removeDeepstackStepIfUnsupported()
{
    const int at = workflowActionIndexOf(mUI.ui().actionFilterDSKToggle);
    if (!mUI.operationState().getCapabilities().multipleExposure && at >= 0) {
        if (QToolBar* bar = mUI.toolBars().findDocumentToolBar("doc_workflow_TBR"))
            bar->removeAction(mUI.ui().actionFilterDSKToggle);
        mWorkflowActions.erase(mWorkflowActions.begin() + at);
        // The done flags are indexed by step number like the list itself, so both must keep the
        // same length.
        mWorkflowActionDone.resize(mWorkflowActions.size());
    }
    emitWorkflowPlaneSync();
}

// The index names the step that the next press runs. With five steps, 0 starts, 1 to 4 continue
// and 5 finishes. The unsupported step has to be removed before index and count are read, or the
// ranges would be judged by the old list.
void CqvPreviewUIWorkflow::slotWFSIM()
{
    removeDeepstackStepIfUnsupported();
    const uint index = mCurrentWorkflowActionIndex;
    const uint count = uint(mWorkflowActions.size());
    if (index == 0)
        startWorkflow();
    else if (index < count)
        continueWorkflow();
    else if (index == count)
        finishWorkflow();
    else
        qvDebug(QStringLiteral("CqvPreviewUI::slotWFSIM: Error: Workflow Action Index out of range %1").arg(index));
}

void CqvPreviewUIWorkflow::showContinueLook()
{
    const bool ostrel = options().getOstrelModeUI();
    mUI.ui().actionWorkflowStart->setText(CqvPreviewUI::tr("Continue"));
    mUI.ui().actionWorkflowStart->setToolTip(ostrel
            ? CqvPreviewUI::tr("Ostrel Navrel - Continue with next step")
            : CqvPreviewUI::tr("Routewise - Continue with next step"));
    if (ostrel)
        mUI.ui().actionWorkflowBackwards->setToolTip(
            CqvPreviewUI::tr("Ostrel Navrel - Back to previous step"));
}

// Runs step 0 and leaves the index at 1, with the selectors and the colour modes held. The helpers
// for performing, storing and activating all work on the current index, so it must still be 0
// while they run; slotWFSIM calls this only then.
void CqvPreviewUIWorkflow::startWorkflow()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr)
        editor->setUIMode(workflowFrameEditorLayout(), true);
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
    bool continueAtOnce = false;
    if (!mWorkflowActions.empty()) {
        QAction* first = mWorkflowActions.front();
        setWorkflowActionEnabled(first, true);
        showWorkflowStepText(first);
        bool run = true;
        if (first == mUI.ui().actionPrescanStart && mWorkflowPrescanDone) {
            // A prescan made earlier can be kept. With "no", step 0 is not run again and the
            // wizard moves on to the second step by itself.
            if (askWorkflowQuestion(
                    nullptr, CqvPreviewUI::tr("Question"), CqvPreviewUI::tr("Make a new prescan?"))) {
                mWorkflowPrescanDone = false;
            } else {
                // The old prescan stays: the histogram step needs its automatic on it again.
                if (CqvScanFrame* frame = mUI.getFrontFrame();
                    frame && workflowActionIndexOf(mUI.ui().actionFilterHistogram) >= 0)
                    frame->applyImageAutomaticsFromOptions();
                run = false;
                continueAtOnce = true;
            }
        }
        if (run) {
            // A step already done only has its tool opened again, so the user's settings are not
            // started afresh. The final scan is the exception and runs each time.
            if (mWorkflowActionDone[0] && first != mUI.ui().actionScanStart) {
                setWorkflowActionToolActive(true);
            } else {
                performWorkflowAction();
                storeWorkflowFrameGeometry();
                activateWorkflowActionFilter();
            }
            mWorkflowPrescanDone = true;
        }
    }
    showContinueLook();
    setWorkflowSelectorsEnabled(false);
    if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpcmode"))) group->setEnabled(false);
    mCurrentWorkflowActionIndex = 1;
    // This trigger comes last because the index, the labels and the held controls must already be
    // those of a started wizard when the next press is handled.
    if (continueAtOnce) mUI.ui().actionWorkflowStart->activate(QAction::Trigger);
}

void CqvPreviewUIWorkflow::checkWorkflowFrameGeometry()
{
    const int i = int(mCurrentWorkflowActionIndex);
    CqvScanFrame* frame = mUI.getFrontFrame();
    // The step being left is i - 1 and the one to come is i. The question is asked only if the
    // resolution step is being left, the next step was done before and the frame no longer matches
    // the stored geometry. It stands last in the condition, so it appears only when all the rest
    // holds.
    if (i >= 1 && mWorkflowActions[size_t(i - 1)] == mUI.ui().actionSelectResolution
        && mWorkflowActionDone[size_t(i)] && frame && differs(frame->getAreaInches(), mWorkflowFrameGeometry)
        && askWorkflowQuestion(nullptr, CqvPreviewUI::tr("Warning"),
            CqvPreviewUI::tr(
                "You have changed the scan frame geometry after using some subsequent filter tools.")
                + CqvPreviewUI::tr("\nDo you want to reset the subsequent filter tools?"))) {
        resetFrameFilters();
        // Clearing the flags from i onwards makes those steps run anew instead of just opening
        // their tools. With i at 3, the steps 0 to 2 keep their flags.
        std::fill(mWorkflowActionDone.begin() + i, mWorkflowActionDone.end(), false);
    }
    mUI.ui().actionOpen->setEnabled(false);
    if (NqvSystem::isImageFileMode()) mUI.ui().actionZRX->setEnabled(false);
    if (i >= 1) setWorkflowActionEnabled(mWorkflowActions[size_t(i - 1)], false);
}

// The search stops at the last step even if that one is hidden, so the index stays inside the
// list. With five steps and the index at 2, hidden steps 2 and 3 lead to 4.
void CqvPreviewUIWorkflow::skipInvisibleWorkflowActions()
{
    const uint count = uint(mWorkflowActions.size());
    while (mCurrentWorkflowActionIndex + 1 < count && !mWorkflowActions[mCurrentWorkflowActionIndex]->isVisible())
        ++mCurrentWorkflowActionIndex;
    setWorkflowActionEnabled(mWorkflowActions[mCurrentWorkflowActionIndex], true);
}

// The order matters here. The geometry check takes the step being left as index minus one, so it
// must run before hidden steps are skipped. The zoom must come before the step is performed,
// because performWorkflowAction leaves out a step that the zoom has postponed.
void CqvPreviewUIWorkflow::continueWorkflow()
{
    checkWorkflowFrameGeometry();
    skipInvisibleWorkflowActions();
    const size_t i = mCurrentWorkflowActionIndex;
    QAction* step = mWorkflowActions[i];
    const bool resolution = step == mUI.ui().actionSelectResolution;
    setToolDocksVisible(false, resolution, resolution);
    if (resolution) {
        if (options().isNegativeMode()) openTonaquistDock();
        applyColorModeAfterOpen();
    }
    zoomBeforeFirstTool();
    showWorkflowStepText(step);
    // The flag is read before performWorkflowAction sets it, since advanceWorkflowActionIndex
    // needs to know whether this is a return to an earlier step.
    const bool wasDone = mWorkflowActionDone[i];
    if (!wasDone || step == mUI.ui().actionScanStart) {
        performWorkflowAction();
        storeWorkflowFrameGeometry();
        activateWorkflowActionFilter();
    } else {
        setWorkflowActionToolActive(true);
    }
    emit mUI.signalSyncWorkflowPlane(uint(i));
    advanceWorkflowActionIndex(wasDone, resolution);
}

// Applies only to a wizard whose first step opens a file. The mode shown on the button is
// triggered again when the resolution step is reached, unless that mode is hidden.
void CqvPreviewUIWorkflow::applyColorModeAfterOpen()
{
    if (mWorkflowActions.empty() || mWorkflowActions.front() != mUI.ui().actionOpen
        || !mUI.menus().getColorModeToolButton())
        return;
    QAction* mode = mUI.menus().getColorModeToolButton()->defaultAction();
    if (mode && mode->isVisible()) mode->activate(QAction::Trigger);
}

void CqvPreviewUIWorkflow::advanceWorkflowActionIndex(bool wasDone, bool isResolutionStep)
{
    const uint i = mCurrentWorkflowActionIndex;
    const uint count = uint(mWorkflowActions.size());
    // With the last step open, the next press finds the index equal to the count and ends up in
    // finishWorkflow, so the label announces that now.
    if (i + 1 == count) {
        mUI.ui().actionWorkflowStart->setText(CqvPreviewUI::tr("Finish"));
        mUI.ui().actionWorkflowStart->setToolTip(CqvPreviewUI::tr("Finish Routewise"));
    }
    mUI.ui().actionWorkflowBackwards->setEnabled(i >= 1 && i < count);
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (area) area->mouse().setWorkflowWizardState(isResolutionStep ? 2 : 1);
    QAction* step = i < count ? mWorkflowActions[i] : nullptr;
    const bool resolutionSensitive = step == mUI.ui().actionFilterDescreening
        || step == mUI.ui().actionFilterUSM || step == mUI.ui().actionFilteriQLR
        || step == mUI.ui().actionFilterQLR;
    CqvScanFrame* frame = mUI.getFrontFrame();
    // Only a return to a finished step whose result depends on resolution gets the message. If the
    // step was stored at 300 dpi and the frame now has 600, the user is told. The list of
    // resolutions may be shorter than the step list, hence the test of its size.
    if (i >= 1 && i < count && wasDone && resolutionSensitive && frame && area && int(i) < mWorkflowStepResolutions.size()
        && std::abs(frame->getScanResolutionDPI() - mWorkflowStepResolutions[int(i)]) > kTolerance) {
        const QString message
            = CqvPreviewUI::tr("As you have changed the scan resolution, you might need to change the filter "
                               "parameters for the current step.");
        // The 1:1 preview is offered only if the view is not at that scale already; otherwise the
        // message alone is shown.
        if (std::abs(area->zoom().getZoomScaleOfVisibleArea(false) - 1.0) > kTolerance) {
            if (askWorkflowQuestion(nullptr, CqvPreviewUI::tr("Question"),
                    message
                        + CqvPreviewUI::tr(
                            "\n\nDo you want to verify the parameters by invoking a 1:1 preview?"))
                && !area->zoom().zoomToScale(1.0)) {
                area->zoom().clearZoomRectangle();
                area->drawScanFrames(false, false);
            }
        } else if (mWorkflowAsker) {
            // When an asker is set, it takes the message in place of the message box.
            mWorkflowAsker(CqvPreviewUI::tr("Information"), message);
        } else {
            showMessageBox(mUI.getDocumentWindow(), CqvPreviewUI::tr("Information"), message, QString(),
                QLatin1String(kWarningIconPath));
        }
        // Storing the new value means that the same change of resolution is reported once per
        // step, not at every later visit.
        mWorkflowStepResolutions[int(i)] = frame->getScanResolutionDPI();
    }
    // A postponed step keeps the index where it is, and runPostponedStepAfterPrescan raises it
    // once the step has run. The test for null matters because without a step both pointers may be
    // null and equal, and the index must still move on.
    if (step != mPostponedRWSAction || !step) mCurrentWorkflowActionIndex = i + 1;
}

void CqvPreviewUIWorkflow::performWorkflowAction()
{
    const uint i = mCurrentWorkflowActionIndex;
    if (i >= mWorkflowActions.size()) return;
    if (CqvPreviewArea* area = mUI.getPreviewArea()) area->filterActions().clearFilterAction();
    QAction* action = mWorkflowActions[i];
    const int override = wizard().getAutomaticOverride();
    // A set override replaces the automatic that stands in the step list, so the action triggered
    // may differ from the one in the list.
    if (isAutoAction(action) && override != 0) action = autoActionForPreset(override);
    // The pipette needs a click in the image, which the user gives.
    if (action && action != mPostponedRWSAction && !isManualPipetteAction(action)) action->activate(QAction::Trigger);
    // The flag is set even when nothing was triggered, as for a pipette step that waits for the
    // user's click or a step postponed until after the zoom.
    mWorkflowActionDone[i] = true;
}

// Opens or closes the tool of the current step without triggering its action, so no work is
// repeated. A text in the action's data names a dock of the front frame. The file and resolution
// steps have no such name and are handled one by one, and only for opening.
void CqvPreviewUIWorkflow::setWorkflowActionToolActive(bool on)
{
    const uint i = mCurrentWorkflowActionIndex;
    if (i >= mWorkflowActions.size()) return;
    QAction* action = mWorkflowActions[i];
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (action->data().type() == QVariant::String) {
        auto* dock = frame ? qobject_cast<CqvDockWidget*>(frame->getDockWidget(action->data().toString())) : nullptr;
        if (!dock) return;
        dock->setVisible(on);
        if (action != mUI.ui().actionFilterMZWR) dock->setActive(on);
        if (on) dock->setExpanded(true);
    } else if (action == mUI.ui().actionSelectFile && on) {
        mUI.zoom().slotFileAction();
    } else if (action == mUI.ui().actionSelectResolution && on) {
        CqvPreviewArea* area = mUI.getPreviewArea();
        if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr)
            if (editor->uiMode() == 9) editor->setUIMode(workflowFrameEditorLayout(), false);
        mUI.zoom().showDimensionsDock();
        if (options().isNegativeMode() && frame)
            if (auto* tonaquist = qobject_cast<CqvDockWidget*>(frame->getDockWidget(QStringLiteral("Tonaquist")))) {
                tonaquist->show();
                tonaquist->setExpanded(true);
            }
    }
}

// Runs after the step's action has been triggered. Only steps that name a dock take part, and an
// empty dialog name from the lookup means that there are no parameters to apply.
void CqvPreviewUIWorkflow::activateWorkflowActionFilter()
{
    const uint i = mCurrentWorkflowActionIndex;
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame || i >= mWorkflowActions.size()) return;
    const QVariant data = mWorkflowActions[i]->data();
    if (data.type() != QVariant::String) return;
    if (auto* dock = qobject_cast<CqvDockWidget*>(frame->getDockWidget(data.toString()))) dock->setActive(true);
    const std::pair<QString, int> id = NqvControlId::getDialogIdByName(data.toString());
    if (!id.first.isEmpty()) mUI.applyRoutewiseFilterParameters(id.first, id.second);
}

void CqvPreviewUIWorkflow::storeWorkflowFrameGeometry()
{
    const uint i = mCurrentWorkflowActionIndex;
    const size_t count = mWorkflowActions.size();
    CqvScanFrame* frame = mUI.getFrontFrame();
    // The values are taken when the step right after the resolution step runs, because until then
    // the user may still change the frame. If resolution is step 1, this happens at index 2.
    if (!frame || i < 1 || i >= count || mWorkflowActions[i - 1] != mUI.ui().actionSelectResolution) return;
    mWorkflowFrameGeometry = frame->getAreaInches();
    mWorkflowStepResolutions = QList<double>();
    // Every step starts from the same resolution, and advanceWorkflowActionIndex later updates the
    // entries one at a time.
    for (size_t k = 0; k < count; ++k) mWorkflowStepResolutions.append(frame->getScanResolutionDPI());
}

// A preview that is already zoomed or comes from a film scanner never counts. For a visible area
// of 8 by 10 inches the limit is 4 square inches, so a frame of 1 by 3 is small and one of 2 by 3
// is not. A turned frame counts with its bounding rectangle.
bool CqvPreviewUIWorkflow::isFrameSmallInPreview() const
{
    const CqvPreviewArea* area = mUI.getPreviewArea();
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (mUI.operationState().isPreviewZoomed() || options().isFilmScanner() || !area || !frame) return false;
    const double shown = areaOf(area->zoom().getVisibleAreaInches());
    return shown > 0.0 && areaOf(frame->getAreaInches().boundingRect()) <= kSmallFrameShare * shown;
}

void CqvPreviewUIWorkflow::zoomBeforeFirstTool()
{
    if (mCurrentWorkflowActionIndex != 2 || !isFrameSmallInPreview()) return;
    QAction* step = mWorkflowActions[2];
    if (step != mUI.ui().actionSelectFile) {
        // The step is noted and the signal connected before the zoom is triggered below, so the
        // result cannot arrive unnoticed. The connection is queued, which lets the sender finish
        // first, and unique, so repeated runs of the wizard do not add more calls.
        mPostponedRWSAction = step;
        if (CqvPreviewArea* area = mUI.getPreviewArea())
            connect(area, SIGNAL(signalZoomBitmapFound()), this, SLOT(slotDoPostponedRWSAction()),
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    mUI.ui().actionPrescanZoom->activate(QAction::Trigger);
}

void CqvPreviewUIWorkflow::slotDoPostponedRWSAction()
{
    runPostponedStepAfterPrescan();
}

// Outside Ostrel mode the wizard is ended by unchecking its action. In Ostrel mode it stays on and
// is put back to the state before Start, so another picture can follow.
void CqvPreviewUIWorkflow::finishWorkflow()
{
    if (!options().getOstrelModeUI()) {
        mUI.ui().actionWorkflowActivate->setChecked(false);
        return;
    }
    if (mUI.operationState().isPreviewZoomed()) mUI.ui().actionPrescanZoomOut->activate(QAction::Trigger);
    if (!mWorkflowActions.empty()) setWorkflowActionEnabled(mWorkflowActions.back(), false);
    mCurrentWorkflowActionIndex = 0;
    // Zero makes slotSyncWorkflowPlane measure the buttons again when the signal at the end takes
    // the plane back to the first step.
    mVisibleWorkflowActionCount = 0;
    std::fill(mWorkflowActionDone.begin(), mWorkflowActionDone.end(), false);
    mUI.ui().actionWorkflowStart->setText(CqvPreviewUI::tr("Start"));
    mUI.ui().actionWorkflowStart->setToolTip(CqvPreviewUI::tr("Start Ostrel Navrel"));
    if (mUI.menus().getColorModeToolButton()) mUI.menus().getColorModeToolButton()->setEnabled(true);
    if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpcmode"))) group->setEnabled(true);
    showRoutewiseAssistant();
    emit mUI.signalSyncWorkflowPlane(0);
}

void CqvPreviewUIWorkflow::slotWFBackwards()
{
    mUI.docks().slotResetShowiQLRWarning();
    const uint i = mCurrentWorkflowActionIndex;
    const uint count = uint(mWorkflowActions.size());
    // Index 2 means that step 1 is open, so going back leads to the very start. The wizard is then
    // switched on anew instead of stepping back.
    if (i == 2) {
        slotActivateWorkflow(true, false);
        return;
    }
    if (i < 2 || i > count) return;
    const uint j = i - 1;
    // The index normally names the step to come, but the helpers act on the step it names. It is
    // therefore set to the step being closed, then to the one being opened, and at the end to the
    // one after that.
    mCurrentWorkflowActionIndex = j;
    setWorkflowActionEnabled(mWorkflowActions[j], false);
    setWorkflowActionToolActive(false);
    if (j + 1 == count) {
        mUI.showScannerStatusDock();
        showContinueLook();
    }
    // The prescan, the resolution and what comes before the first tool stay where they are.
    uint k = j - 1;
    while (!mWorkflowActions[k]->isVisible() && k >= 4) --k;
    // With the index at 6, step 5 is closed and step 4 looked at; if that is hidden, step 3 is
    // taken whether it is visible or not.
    mCurrentWorkflowActionIndex = k;
    QAction* step = mWorkflowActions[k];
    setWorkflowActionEnabled(step, true);
    const bool resolution = step == mUI.ui().actionSelectResolution;
    setToolDocksVisible(false, resolution, resolution);
    showWorkflowStepText(step);
    setWorkflowActionToolActive(true);
    // An automatic carries a preset number and no dock name, so opening its tool has no effect. It
    // has to be performed again.
    if (isAutoAction(step)) {
        performWorkflowAction();
        storeWorkflowFrameGeometry();
        activateWorkflowActionFilter();
    }
    emit mUI.signalSyncWorkflowPlane(k);
    mUI.ui().actionWorkflowBackwards->setEnabled(k > 0 && k + 1 < count);
    if (CqvPreviewArea* area = mUI.getPreviewArea()) area->mouse().setWorkflowWizardState(resolution ? 2 : 1);
    mCurrentWorkflowActionIndex = k + 1;
}

void CqvPreviewUIWorkflow::continueWorkflowAfterOperation()
{
    if (!wizard().isActive()) return;
    // Start and Back are both held while a prescan runs or the scanner is blocked, so the index
    // cannot move under a running operation.
    const bool idle = !mUI.operationState().isPrescanRunning() && !mUI.operationState().isScannerBlocked();
    mUI.ui().actionWorkflowStart->setEnabled(idle);
    mUI.ui().actionWorkflowBackwards->setEnabled(idle);
    if (!idle) return;
    const uint i = mCurrentWorkflowActionIndex;
    const uint count = uint(mWorkflowActions.size());
    // The prescan step's prescan has ended, or the final scan has (not cancelled).
    const bool prescanEnded = i >= 1 && i <= count && mWorkflowActions[i - 1] == mUI.ui().actionPrescanStart;
    // The index already points past the step that has just run. With the prescan as step 0 it is 1
    // here, and the trigger leads on to the second step. At the end of the list the same trigger
    // finishes the wizard, except after a cancelled scan, where the user decides.
    if (prescanEnded || (count > 0 && i == count && !mUI.operationState().isScanCancelled()))
        mUI.ui().actionWorkflowStart->activate(QAction::Trigger);
}

void CqvPreviewUIWorkflow::runPostponedStepAfterPrescan()
{
    // While a prescan is still running, the step stays postponed for a later call.
    if (wizard().isActive() && mPostponedRWSAction && !mUI.operationState().isPrescanRunning()) {
        QAction* action = mPostponedRWSAction;
        // The pointer is cleared before the action runs, so a nested call cannot run the step
        // twice. The index then makes up for the advance that was held back for this step.
        mPostponedRWSAction = nullptr;
        action->activate(QAction::Trigger);
        ++mCurrentWorkflowActionIndex;
    }
}

bool CqvPreviewUIWorkflow::isIQLRBlackAndWhiteCase() const
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    return frame && options().isNegativeMode() && mUI.docks().wasIQLRDialogShown()
        && frame->getColorMode() == 1;
}

// An address in the settings takes precedence over the built-in one, which is why the caller has
// to be ready for text that is no web address.
QString CqvPreviewUIWorkflow::iqlrBlackAndWhitePage()
{
    return QSettings().value(QLatin1String(kIQLRBlackAndWhitePageKey), QLatin1String(kIQLRBlackAndWhitePage)).toString();
}

QString CqvPreviewUIWorkflow::iqlrBlackAndWhiteLink(const QString& address)
{
    // Strict parsing makes an address with forbidden characters invalid instead of repairing it,
    // and such an address is then shown as plain text.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a web address may become a link; anything else could open a local file or program.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        // Escaping keeps quotes and angle brackets in the address from ending the attribute or
        // adding markup. The plain text below is escaped for the same reason, since the box shows
        // rich text.
        const QString escaped = address.toHtmlEscaped();
        return QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
    }
    qvDebug(QStringLiteral("CqvPreviewUI::showIQLRBlackAndWhiteWarning : the page is no web address, shown as text: ")
        + address);
    return address.toHtmlEscaped();
}

void CqvPreviewUIWorkflow::showIQLRBlackAndWhiteWarning(bool force)
{
    if (mUI.getMainFloater() && !mUI.getMainFloater()->isVisible()) return;
    // Force skips the test for the film case but not the user's wish to see no more warnings.
    if (!(force || isIQLRBlackAndWhiteCase()) || options().getNoNagWarningIqlr()) return;
    QMessageBox box(mUI.getDocumentWindow());
    box.setObjectName(QStringLiteral("iQLRBlackAndWhiteWarning"));
    box.setStyleSheet(QStringLiteral("QWidget { font-size: 11px; font-family: \"Geneva\"}"));
    box.setWindowTitle(
        QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), CqvPreviewUI::tr("Warning")));
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setText(QStringLiteral("<html><body>")
        + CqvPreviewUI::tr("Infrared light can't pass B/W films with a large amount of silverhalegonide. "
                           "iQLR is not working in "
                           "that case. Read more:")
        + QStringLiteral("<br /><br />") + iqlrBlackAndWhiteLink(iqlrBlackAndWhitePage())
        + QStringLiteral("</body></html>"));
    box.setIconPixmap(QPixmap(QLatin1String(kWarningIconPath)).scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* dontWarn = box.addButton(CqvPreviewUI::tr("OK (don't warn again)"), QMessageBox::AcceptRole);
    dontWarn->setObjectName(QStringLiteral("dontWarnAgain"));
    for (QPushButton* button : {ok, dontWarn}) {
        button->setFixedHeight(20);
        button->setMinimumWidth(40);
    }
    box.setDefaultButton(ok);
    // With the customize hint, only the listed parts of the title bar are drawn, so the box has a
    // title but no close button.
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    box.setCursor(getCursor(1, 0));
    if (mUI.getDocumentWindow()) placeMessageBoxOverWidget(mUI.getDocumentWindow(), &box);
    box.exec();
    // The box is only reached while the option is off, so a plain OK leaves it off and just the
    // second button switches the warning off for good.
    options().setNoNagWarningIqlr(box.clickedButton() == dontWarn);
}
