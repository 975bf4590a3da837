// The small services the preview manager, the frame finders and the job list ask of the window.
#include "Base/qvParameterSet.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Colour/qvProfileBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvWebExportLink.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvLightTableLink.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

#include <algorithm>


// The window is kept by reference, so it must outlive this object. Its actions, job manager and
// frames are looked up afresh at each call, which is why the methods test them for null.
CqvPreviewUIServices::CqvPreviewUIServices(CqvPreviewUI& window) : mWindow(window) { }

// Compares by address with the four holder actions, so a null or unrelated action gives false.
bool CqvPreviewUIServices::isHolderFrameFindingAction(const QAction* action) const
{
    return action
        && (action == mWindow.ui().actionFindFramesSlideHolder || action == mWindow.ui().actionFindFramesFilmstripHolder
            || action == mWindow.ui().actionFindFramesDia4x5iHolder || action == mWindow.ui().actionFindFramesSlide6cmHolder);
}

// CqvPreviewUIPrint::slotPaginor enables the same action again once it has shown the layout
// window, so the disabling holds no longer than that.
void CqvPreviewUIServices::disablePaginorAction()
{
    mWindow.ui().actionPaginor->setEnabled(false);
}

void CqvPreviewUIServices::emitWFSimIfWorkflowActive()
{
    if (CqvSingleton<CqvRWSOptions>::instance().isActive()) emit mWindow.signalWFSim();
}

// The light table overrules the caller: with it shown, even true leaves both actions disabled. Its
// state is read only at this call, so a later change needs another call.
void CqvPreviewUIServices::setFullscreenActionsEnabled(bool enabled)
{
    const bool lightTableShown = CqvLightTableLink::isShown();
    mWindow.ui().actionFullscreen->setEnabled(enabled && !lightTableShown);
    mWindow.ui().actionLightOff->setEnabled(enabled && !lightTableShown);
}

// Call it in pairs, true at the start and false at the end: the false call gives the actions back
// and refreshes the thumbnails.
void CqvPreviewUIServices::setScannerOperationRunning(bool running)
{
    mScannerOperationRunning = running;
    for (QAction* action : {mWindow.ui().actionIT8Calibration, mWindow.ui().actionIT8AdvancedSingle, mWindow.ui().actionIT8AdvancedMulti})
        action->setEnabled(!running);
    // Printer calibration has a second condition: in transparency scan mode it stays disabled even
    // after the operation has ended.
    mWindow.ui().actionPrinterCalibration->setEnabled(
        !running && !CqvSingleton<CqvFilterOptions>::instance().isTransparencyScanMode());
    // The frame list learns the state whether or not a job manager is open.
    CqvSingleton<CqvGlobalFrameList>::instance().setScannerBusy(running);
    // A batch keeps the run button it has; otherwise the button waits for the scanner.
    if (mWindow.getJobManagerUI() && !mWindow.getJobManagerUI()->isRunning()) mWindow.getJobManagerUI()->setRunButtonEnabled(!running);
    // The job manager would start a run on the scanner the calibration holds; its dock's
    // close takes it down.
    if (mWindow.getJobManagerUI()) {
        mWindow.getJobManagerUI()->setScannerBusy(running);
        // Closing comes last because it takes the job manager down; code added after this must ask
        // the window for it again.
        if (running && mWindow.getJobManagerUI()->getDock()) mWindow.getJobManagerUI()->getDock()->close();
    }
    // The calibration's frames and colours have gone: every frame's thumbnail is made again.
    if (!running)
        if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->globalList().updateAllFrameThumbnails();
}

// Goes further than setScannerOperationRunning, which leaves the scan actions alone. Start and end
// a calibration through the same method, or the scan group stays disabled.
void CqvPreviewUIServices::setCalibrationRunning(bool running)
{
    setScannerOperationRunning(running);
    // A final scan would scan the calibration's own frame.
    if (QActionGroup* scan = mWindow.getScanActionGroup()) scan->setEnabled(!running);
}

// An index without an entry, or one whose job is already current, changes nothing and starts no
// fade.
void CqvPreviewUIServices::selectGlobalFrameListSource(int index)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const CqvGlobalFrameListEntry* entry = list.entryAt(index);
    if (!entry || entry->getJobName() == list.currentJobName()) return;
    // The old list fades out over the new one.
    if (mWindow.getJobManagerUI()) mWindow.getJobManagerUI()->fadeOutList();
    // The name must change after the fade has begun and before the job manager updates its display
    // of it.
    list.setCurrentJobName(entry->getJobName());
    if (mWindow.getJobManagerUI()) mWindow.getJobManagerUI()->updateJobNameDisplay();
}

void CqvPreviewUIServices::resetPictureSettingsForHdrFrame()
{
    if (const CqvScanFrame* frame = mWindow.getFrontFrame())
        if (frame->getHdrMode()) emit mWindow.signalPictureSettingsReset();
}

// Without a front frame or without the filter, the parameters saved earlier stay as they are; they
// are not cleared.
void CqvPreviewUIServices::saveMZWRParameters()
{
    const CqvScanFrame* frame = mWindow.getFrontFrame();
    if (!frame || !frame->hasFilter(QStringLiteral("qvMzwr"))) return;
    mSavedMZWRParameters = frame->getFilterParameter(QStringLiteral("qvMzwr"), -1);
}

// Both the operation state and the filter options get the new value before the buttons are
// updated, so the update cannot meet the old one.
void CqvPreviewUIServices::setScanModeSupportsIR(bool supported)
{
    mWindow.operationState().recordScanModeSupportsIR(supported);
    CqvSingleton<CqvFilterOptions>::instance().setScanModeSupportsIR(supported);
    // The infrared colour depths and the dust removal follow at once.
    mWindow.filterButtons().updateQuorraColorActions();
}

// Without a document window the text is dropped, not kept for later.
void CqvPreviewUIServices::showStatusText(const QString& text)
{
    if (mWindow.getDocumentWindow()) mWindow.getDocumentWindow()->showStatusText(text);
}

// Works in transparency scan mode or with an image file as the original; in other modes the call
// does nothing.
void CqvPreviewUIServices::triggerKodachrome()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    if (options.isTransparencyScanMode() || options.getEffectiveScanMode() == EqvActionOriginal_file)
        mWindow.ui().actionposnegKodachrome->trigger();
}

// The name is chosen in three steps: the frame's own input profile, then the file's profile under
// the conditions below, then the translated "None".
void CqvPreviewUIServices::updateInputProfileStatus()
{
    const CqvScanFrame* frame = mWindow.getFrontFrame();
    if (!frame || !mWindow.getDocumentWindow()) return;
    QString name = frame->getCurrentInputProfile().getDisplayName();
    // Without input matching a positive image file keeps the colours of the profile it came with
    // (a developed camera file its Adobe RGB): that is the profile its picture is taken in.
    const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // All conditions must hold. A positive file with matching off and a valid RGB profile shows
    // that profile's name; the same file in negative mode shows "None".
    if (name.isEmpty() && frame->getColorMode() == 3 && frame->getFilmType() == CqvScanFrameInfo::kFilmPositive
        && o.isFileScanMode() && !o.isNegativeMode() && o.getCMSInputMatch() == EqvCMSInputMatch_none
        && o.getCMSInputProfile().isValid() && o.getCMSInputProfile().getColorSpace() == EqvColorMode_RGB)
        name = o.getCMSInputProfile().getDisplayName();
    // The second string is a note for translators and is never displayed.
    mWindow.getDocumentWindow()->slotSetStatusLineInputProfile(
        name.isEmpty() ? CqvPreviewUI::tr("None", "<None> is the selected input profile.") : name);
}



bool CqvPreviewUIServices::isProcessingForWebExport() const
{
    const CqvWebExportLink* link = CqvWebExportLink::link();
    return link && link->currentService() && link->isExportRunning();
}

// The step list alone is not enough: with the workflow inactive the answer is false even if the
// list holds the action.
bool CqvPreviewUIServices::isIQLRWorkflowStep() const
{
    const std::vector<QAction*>& steps = mWindow.workflow().getWorkflowActions();
    return CqvSingleton<CqvRWSOptions>::instance().isActive()
        && std::find(steps.begin(), steps.end(), mWindow.ui().actionFilteriQLR) != steps.end();
}

// A destination mode of 4 counts only while the workflow is active.
bool CqvPreviewUIServices::isWorkflowTaskFourActive() const
{
    return CqvSingleton<CqvRWSOptions>::instance().isActive()
        && mWindow.workflow().getWorkflowDestMode() == 4;
}

// Only shows the dock; nothing here hides it when the workflow ends.
void CqvPreviewUIServices::showAssistantDockIfWorkflowActive()
{
    if (CqvSingleton<CqvRWSOptions>::instance().isActive() && mWindow.workflow().getAssistantDock())
        mWindow.workflow().getAssistantDock()->show();
}

// ---- what the window answers itself ----

QWidget* CqvPreviewUI::getDialogParent() const
{
    // Found by object name, so renaming that widget in the form makes this return null without a
    // compile error.
    return mDocumentWindow ? mDocumentWindow->findChild<QWidget*>(QStringLiteral("document_preview_WDG")) : nullptr;
}

CqvDensitometerUI* CqvPreviewUI::getDensitometer() const
{
    return mDensitometer.data();
}

QWidget* CqvPreviewUI::getZRXThumbnailWidget() const
{
    return mDocumentWindow ? mDocumentWindow->getZRXThumbnailWidget() : nullptr;
}
