#include "Dialog/Velmora/qvPreviewManager.h"

#include "Base/qvLogFile.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/Velmora/qvGlobalFrameList.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvPreviewUI.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"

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
    slotCancelPrescan();
    mPreviewArea.resetForOriginalChange();
    originalChanged(original);
    if (mPreviewUI) {
        mPreviewUI->setScannerCaps(mScannerDescription, readScannerCaps());
        mPreviewUI->setOriginal(mScannerDescription.getOriginalScanMode());
    }
    if (mScannerId == 4002816) qvDebug("CqvPreviewManager::slotOriginalChanged: no holder check");
    if (options().getMultiImageScanner() && CqvSingleton<CqvGlobalFrameList>::instance().sourceCount() > 0)
        qvDebug("CqvPreviewManager::slotOriginalChanged: no multi-image reset of the frame list's sources");
    logWizardStep("slotOriginalChanged");
}

void CqvPreviewManager::logWizardStep(const char* slotName)
{
    if (mPreviewUI && CqvSingleton<CqvRWSOptions>::instance().isActive())
        qvDebug(QStringLiteral("CqvPreviewManager::%1: the window cannot move the workflow wizard on yet")
                    .arg(QLatin1String(slotName)));
}

void CqvPreviewManager::slotPosNegChanged(QAction* posNegAction)
{
    if (mScannerId == 2956373 && mPreviewUI)
        qvDebug("CqvPreviewManager::slotPosNegChanged: the window has no film-holder state to report valid media");
    if (!posNegAction) return;
    CqvFilterOptions& o = options();
    const int mode = posNegAction->data().toInt();
    if (mode != o.getPosNegMode()) {
        o.setPosNegMode(EqvActionPosNeg(mode));
        checkInputProfile(mode);
        mPreviewArea.setFilmTypeOfFrontAndBackFrame(mode);
        mPreviewArea.slotDrawScanFrames();
        if (!o.isAnalogGainDefault())
            qvDebug("CqvPreviewManager::slotPosNegChanged: no analog-gain prescan to offer");
        if (mPreviewUI)
            mPreviewUI->setPosNeg(mode == EqvActionPosNeg_Negative, mode == EqvActionPosNeg_Kodachrome);
        logWizardStep("slotPosNegChanged");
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
    if (mPreviewUI) mPreviewUI->setPosNeg(false, true);
}

void CqvPreviewManager::slotSwitchDeepstack(QAction* deepstackAction)
{
    if (!deepstackAction) return;
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    const bool on = !front->isDeepstack();
    // The frame takes the flag through its stored settings, as when it is loaded. Loading
    // replaces an output folder that cannot be entered now (a drive not mounted): the switch
    // must not change where the user's scans go, so the folder is put back.
    const QString directory = front->getDirectory();
    CqvParameterSet settings = front->getParameter();
    settings.setValue("Deepstack", on);
    front->setParameter(settings);
    front->setDirectory(directory);
    deepstackAction->setIcon(QIcon(on ? QStringLiteral(":/QV8_items/Buttons/deepstack_active.svg")
                                      : QStringLiteral(":/QV8_items/Buttons/deepstack.svg")));
    qvDebug("CqvPreviewManager::slotSwitchDeepstack: no multi-image flag for the list's entry and no Deepstack state "
            "in the area to update");
    if (!on || slotStartDeepstackPrescanIfWanted()) return;
    qvDebug("CqvPreviewManager::slotSwitchDeepstack: no Deepstack preview to recompute");
}

void CqvPreviewManager::slotScanTypeChanged(QAction* scanTypeAction)
{
    if (!scanTypeAction) return;
    // The wizard keeps the colour mode the user picks while it runs, frame or not.
    if (mPreviewUI) mPreviewUI->setWorkflowColorMode(scanTypeAction->data().toInt());
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    const int colourMode = scanTypeAction->data().toInt();
    // The RIR mode first: the colour mode's filter switches depend on it.
    front->setHdrModeFromColorMode(colourMode);
    front->setWithIRFromColorMode(colourMode);
    front->setScanTypeFromColorMode(colourMode);
    if (mPreviewUI) {
        // The window's filter commands and gradation docks follow the new scan type.
        mPreviewUI->syncFrameActions();
        mPreviewUI->syncGradationDialogs();
    }
    // A step back in the history would bring back filters of the former scan type.
    front->clearHistory();
}
