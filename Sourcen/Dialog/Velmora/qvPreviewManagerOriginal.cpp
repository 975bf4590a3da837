#include "Dialog/Velmora/qvPreviewManager.h"

#include "Base/qvLogFile.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/Velmora/qvGlobalFrameList.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvPreviewUI.h"
#include "Options/qvFilterOptions.h"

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
    originalChanged(original);
    if (mPreviewUI) {
        mPreviewUI->setScannerCaps(mScannerDescription, readScannerCaps());
        mPreviewUI->setOriginal(mScannerDescription.getOriginalScanMode());
    }
    if (mScannerId == 4002816) qvDebug("CqvPreviewManager::slotOriginalChanged: no holder check");
}

void CqvPreviewManager::slotPosNegChanged(QAction* posNegAction)
{
    if (!posNegAction) return;
    CqvFilterOptions& o = options();
    const int mode = posNegAction->data().toInt();
    if (mode != o.getPosNegMode()) {
        o.setPosNegMode(EqvActionPosNeg(mode));
        checkInputProfile(mode);
        qvDebug("CqvPreviewManager::slotPosNegChanged: the frames keep their film type until the area can set it");
        if (mPreviewUI)
            mPreviewUI->setPosNeg(mode == EqvActionPosNeg_Negative, mode == EqvActionPosNeg_Kodachrome);
    }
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
