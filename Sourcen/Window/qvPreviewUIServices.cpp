// The small services the preview manager, the frame finders and the job list ask of the window.
#include "Base/qvParameterSet.h"
#include "Preview/qvDensitometerUI.h"
#include "Colour/qvProfileBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobManagerUI.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaGlobalList.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvWebExportLink.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvLightTableLink.h"

#include <QtWidgets/QAction>

#include <algorithm>

QWidget* CqvPreviewUI::getDialogParent() const
{
    return mDocumentWindow ? mDocumentWindow->findChild<QWidget*>(QStringLiteral("document_preview_WDG")) : nullptr;
}

bool CqvPreviewUI::isHolderFrameFindingAction(const QAction* action) const
{
    return action
        && (action == mUi.actionFindFramesSlideHolder || action == mUi.actionFindFramesFilmstripHolder
            || action == mUi.actionFindFramesDia4x5iHolder || action == mUi.actionFindFramesSlide6cmHolder);
}

void CqvPreviewUI::disablePaginorAction()
{
    mUi.actionPaginor->setEnabled(false);
}

void CqvPreviewUI::emitWFSimIfWorkflowActive()
{
    if (CqvSingleton<CqvRWSOptions>::instance().isActive()) emit signalWFSim();
}

void CqvPreviewUI::setFullscreenActionsEnabled(bool enabled)
{
    const bool lightTableShown = CqvLightTableLink::isShown();
    mUi.actionFullscreen->setEnabled(enabled && !lightTableShown);
    mUi.actionLightOff->setEnabled(enabled && !lightTableShown);
}

void CqvPreviewUI::setScannerOperationRunning(bool running)
{
    mScannerOperationRunning = running;
    for (QAction* action : {mUi.actionIT8Calibration, mUi.actionIT8AdvancedSingle, mUi.actionIT8AdvancedMulti})
        action->setEnabled(!running);
    mUi.actionPrinterCalibration->setEnabled(
        !running && !CqvSingleton<CqvFilterOptions>::instance().isTransparencyScanMode());
    CqvSingleton<CqvGlobalFrameList>::instance().setScannerBusy(running);
    // A batch keeps the run button it has; otherwise the button waits for the scanner.
    if (mJobManagerUI && !mJobManagerUI->isRunning()) mJobManagerUI->setRunButtonEnabled(!running);
    // The job manager would start a run on the scanner the calibration holds; its dock's
    // close takes it down.
    if (mJobManagerUI) {
        mJobManagerUI->setScannerBusy(running);
        if (running && mJobManagerUI->getDock()) mJobManagerUI->getDock()->close();
    }
    // The calibration's frames and colours have gone: every frame's thumbnail is made again.
    if (!running)
        if (CqvPreviewArea* area = previewArea()) area->globalList().updateAllFrameThumbnails();
}

void CqvPreviewUI::setCalibrationRunning(bool running)
{
    setScannerOperationRunning(running);
    // A final scan would scan the calibration's own frame.
    if (mScanActions) mScanActions->setEnabled(!running);
}

void CqvPreviewUI::selectGlobalFrameListSource(int index)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const CqvGlobalFrameListEntry* entry = list.entryAt(index);
    if (!entry || entry->getJobName() == list.currentJobName()) return;
    // The old list fades out over the new one.
    if (mJobManagerUI) mJobManagerUI->fadeOutList();
    list.setCurrentJobName(entry->getJobName());
    if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
}

void CqvPreviewUI::resetPictureSettingsForHdrFrame()
{
    if (const CqvScanFrame* frame = getFrontFrame())
        if (frame->getHdrMode()) emit signalPictureSettingsReset();
}

void CqvPreviewUI::saveMZWRParameters()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame || !frame->hasFilter(QStringLiteral("qvMzwr"))) return;
    mSavedMZWRParameters = frame->getFilterParameter(QStringLiteral("qvMzwr"), -1);
}

void CqvPreviewUI::setScanModeSupportsIR(bool supported)
{
    mCapabilities.infrared = supported;
    CqvSingleton<CqvFilterOptions>::instance().setScanModeSupportsIR(supported);
}

void CqvPreviewUI::showStatusText(const QString& text)
{
    if (mDocumentWindow) mDocumentWindow->showStatusText(text);
}

void CqvPreviewUI::triggerKodachrome()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    if (options.isTransparencyScanMode() || options.getEffectiveScanMode() == EqvActionOriginal_file)
        mUi.actionposnegKodachrome->trigger();
}

void CqvPreviewUI::updateInputProfileStatus()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame || !mDocumentWindow) return;
    const QString name = frame->getCurrentInputProfile().getDisplayName();
    mDocumentWindow->slotSetStatusLineInputProfile(
        name.isEmpty() ? tr("None", "<None> is the selected input profile.") : name);
}

CqvDensitometerUI* CqvPreviewUI::getDensitometer() const
{
    return mDensitometer.data();
}

QWidget* CqvPreviewUI::getZRXThumbnailWidget() const
{
    return mDocumentWindow ? mDocumentWindow->getZRXThumbnailWidget() : nullptr;
}

bool CqvPreviewUI::isProcessingForWebExport() const
{
    const CqvWebExportLink* link = CqvWebExportLink::link();
    return link && link->currentService() && link->isExportRunning();
}

bool CqvPreviewUI::isIQLRWorkflowStep() const
{
    const std::vector<QAction*>& steps = mWorkflow->getWorkflowActions();
    return CqvSingleton<CqvRWSOptions>::instance().isActive()
        && std::find(steps.begin(), steps.end(), mUi.actionFilteriQLR) != steps.end();
}

bool CqvPreviewUI::isWorkflowTaskFourActive() const
{
    return CqvSingleton<CqvRWSOptions>::instance().isActive() && mWorkflow->getWorkflowDestMode() == 4;
}

void CqvPreviewUI::showAssistantDockIfWorkflowActive()
{
    if (CqvSingleton<CqvRWSOptions>::instance().isActive() && mWorkflow->getAssistantDock()) mWorkflow->getAssistantDock()->show();
}

void CqvPreviewUI::startJobManagerRun()
{
    if (mJobManagerUI) mJobManagerUI->jobStarted();
}

void CqvPreviewUI::endJobManagerRun()
{
    ++mJobManagerIdleCount;
    if (mJobManagerUI) mJobManagerUI->setRunState(false);
}

void CqvPreviewUI::endJobManagerRunEnableZRX()
{
    // The light table was held shut while the job manager's run went on.
    if (mJobManagerUI) mUi.actionZRX->setEnabled(true);
    endJobManagerRun();
}

void CqvPreviewUI::showJobManagerPaused()
{
    if (!mJobManagerUI) return;
    mJobManagerUI->setPausedState();
    mJobManagerUI->setRunState(false);
}

void CqvPreviewUI::cancelJobManagerRun()
{
    if (mJobManagerUI) mJobManagerUI->slotCancel();
}

void CqvPreviewUI::enableJobManagerEntries()
{
    if (mJobManagerUI) mJobManagerUI->setListActive(true);
}

void CqvPreviewUI::setJobManagerControlsDisabled(bool disabled)
{
    // A running batch changes its sources itself and keeps its pause and cancel controls.
    if (!mJobManagerUI || mJobManagerUI->isRunning()) return;
    mJobManagerUI->setEditingLocked(disabled || mScannerOperationRunning);
}
