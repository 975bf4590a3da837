#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaSettings.h"

#include "Base/qvActionModes.h"
#include "Base/qvLogFile.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameUndo.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvPreviewUIMenus.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAction>

// The original type and the film: a change of either sets the scanner description, the frames
// and the input profile up anew.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvPreviewManager::ProfileAsker& profileAsker()
{
    static CqvPreviewManager::ProfileAsker asker;
    return asker;
}
} // namespace

void CqvPreviewManager::setProfileAsker(ProfileAsker asker)
{
    profileAsker() = std::move(asker);
}

void CqvPreviewManager::slotOriginalChanged(QAction* originalAction)
{
    QAction* action = originalAction ? originalAction : qobject_cast<QAction*>(sender());
    if (!action) return;
    if (!isScannerConnected()) return;
    const int original = action->data().toInt();
    // The active original needs no new set-up.
    if (original == mScannerDescription.getOriginalScanMode()) return;
    mPreviewArea.discardPreviewBitmaps();
    slotCancelPrescan();
    mPreviewArea.resetForOriginalChange();
    originalChanged(original);
    if (mPreviewUI) {
        mPreviewUI->setScannerCaps(mScannerDescription, readScannerCaps());
        mPreviewUI->setOriginal(mScannerDescription.getOriginalScanMode());
    }
    // This scanner's holder tells the original: it is asked at once.
    if (mScannerId == 4002816) slotCheckHolderChanged();
    resetMultiImageSources();
    moveWizardOn();
}

void CqvPreviewManager::moveWizardOn()
{
    if (mPreviewUI) mPreviewUI->services().emitWFSimIfWorkflowActive();
}

void CqvPreviewManager::slotPosNegChanged(QAction* posNegAction)
{
    if (!posNegAction) return;
    CqvFilterOptions& o = options();
    const int mode = posNegAction->data().toInt();
    // This scanner learns the material from the holder: without one that holds film a new
    // choice would not reach it. The window repeats the current choice when it sets up; that
    // asks nothing.
    if (mode != o.getPosNegMode() && mScannerId == 2956373 && mPreviewUI
        && (!mPreviewUI->frameFinding().getFilmHolder() || !mPreviewUI->frameFinding().getFilmHolder()->hasFrames())) {
        showMessageBox(messageParent(), tr("Warning"),
            tr("Please insert valid media and retry setting the material again."), QString(),
            QLatin1String(kWarningIconPath));
        return;
    }
    if (mode != o.getPosNegMode()) {
        o.setPosNegMode(EqvActionPosNeg(mode));
        checkInputProfile(mode);
        mPreviewArea.settings().setFilmTypeOfFrontAndBackFrame(mode);
        mPreviewArea.slotDrawScanFrames();
        if (!o.isAnalogGainDefault()) slotAskForAnalogGainPrescan();
        if (mPreviewUI) {
            mPreviewUI->setPosNeg(mode == EqvActionPosNeg_Negative, mode == EqvActionPosNeg_Kodachrome);
            // The film type chooses the frame's input profile: the status line names the new one.
            mPreviewUI->services().updateInputProfileStatus();
        }
        moveWizardOn();
    }
    // Also an unchanged choice marks the front frame's undo history: its stored index is the
    // stack's own again.
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) front->slotSetUndoStackIndex();
}

void CqvPreviewManager::checkInputProfile(int mode)
{
    if (mode == EqvActionPosNeg_Negative) return;
    CqvFilterOptions& o = options();
    const bool kodachrome = mode == EqvActionPosNeg_Kodachrome;
    const CqvProfileBase& profile =
        kodachrome ? o.getCMSInputKodachromeProfile() : o.getCMSInputProfileForScanMode();
    if (profile.isValid()) return;
    if (!profileAsker()) {
        qvDebug("CqvPreviewManager::checkInputProfile: no profile selection to ask");
        return;
    }
    const QString chosen = profileAsker()(kodachrome);
    if (chosen.isEmpty()) return;
    CqvSingleton<CqvGlobalFrameList>::instance().setInputProfilePath(mode, chosen, CqvGlobalFrameList::kCurrentIndex);
    if (kodachrome)
        o.setCMSInputKodachromeProfile(chosen);
    else
        o.setCMSInputProfile(chosen);
}

void CqvPreviewManager::slotTriggerKodachrome()
{
    if (mPreviewUI) mPreviewUI->services().triggerKodachrome();
}

void CqvPreviewManager::slotSwitchDeepstack(QAction* deepstackAction)
{
    if (!deepstackAction) return;
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    const bool on = !front->isDeepstack();
    // The frame renders its preview anew and tells the area, which updates its Deepstack state
    // and the window's action.
    front->scanType().setDeepstack(on);
    deepstackAction->setIcon(QIcon(on ? QStringLiteral(":/QV8_items/Buttons/deepstack_active.svg")
                                      : QStringLiteral(":/QV8_items/Buttons/deepstack.svg")));
    // A holder's image keeps its own frame in the list; it scans as the front frame was set.
    if (options().getMultiImageScanner()) {
        const QList<CqvScanFrame*>& frames = CqvSingleton<CqvGlobalFrameList>::instance().currentSourceFrames();
        if (!frames.isEmpty() && frames.first() != front) frames.first()->scanType().setDeepstack(on);
    }
    if (on) slotStartDeepstackPrescanIfWanted();
}

void CqvPreviewManager::slotScanTypeChanged(QAction* scanTypeAction)
{
    if (!scanTypeAction) return;
    // The wizard keeps the colour mode the user picks while it runs, frame or not.
    if (mPreviewUI) mPreviewUI->workflow().setWorkflowColorMode(scanTypeAction->data().toInt());
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    const int colourMode = scanTypeAction->data().toInt();
    // A grey frame's tone settings are kept before a colour scan type takes them away, so
    // that the grey dock gets them back.
    if (mPreviewUI && channelCountOfColorMode(EqvActionCMode(colourMode)) == 3)
        mPreviewUI->services().saveMZWRParameters();
    // The RIR mode first: the colour mode's filter switches depend on it.
    front->scanType().setHdrModeFromColorMode(colourMode);
    front->scanType().setWithIRFromColorMode(colourMode);
    front->scanType().setScanTypeFromColorMode(colourMode);
    if (mPreviewUI) {
        // A frame now in RIR mode starts its picture settings afresh; the window's filter
        // commands, gradation docks and picture-settings histogram follow the new scan type.
        mPreviewUI->services().resetPictureSettingsForHdrFrame();
        // A mode chosen from the colour-mode button's menu leaves the button's own face as it
        // was: it shows the frame's new scan type, as it does when the frame comes to the front.
        mPreviewUI->menus().showScanTypeOf(front);
        mPreviewUI->syncFrameActions();
        mPreviewUI->syncGradationDialogs();
        mPreviewUI->docks().syncPictureSettingsHistogram();
        // A negative turned grey after the infrared tool was opened: infrared may not pass a
        // black-and-white film, and the window says so.
        if ((colourMode == 5 || colourMode == 6 || colourMode == 8) && options().isNegativeMode())
            mPreviewUI->workflow().showIQLRBlackAndWhiteWarning(false);
    }
    // A step back in the history would bring back filters of the former scan type.
    front->undo().clearHistory();
}
