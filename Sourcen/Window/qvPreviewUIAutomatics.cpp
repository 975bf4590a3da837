// The automatic tone adjustments on the auto tool button, the neutral-point pipette and the
// manual-focus hint, kept in step with the front frame.
#include "Base/qvParameterSet.h"
#include "Control/qvControlId.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIToolBars.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

namespace {
bool wizardActive()
{
    return CqvSingleton<CqvRWSOptions>::instance().isActive();
}

// The parameter as int; a missing key counts as 0.
int intParameter(const CqvParameterSet& set, const char* key)
{
    int value = 0;
    set.getValue(key, value);
    return value;
}

bool boolParameter(const CqvParameterSet& set, const char* key)
{
    bool value = false;
    set.getValue(key, value);
    return value;
}
} // namespace

void CqvPreviewUIFilterButtons::showAutoAction(QAction* action, int preset)
{
    if (!action) return;
    mUI.toolBars().setDefaultActionOfButtons(
        action, CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(preset)), action->text());
}

void CqvPreviewUIFilterButtons::slotUpdateAutoPip()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (wizardActive() || !frame) return;
    const int mode = frame->getColorMode();
    // Raw pictures and line art have no automatics to show.
    if (mode == 0 || frame->getHdrMode() || frame->getBitDepth() <= 1) return;
    const CqvParameterSet set = frame->getFilterParameter(QLatin1String(NqvControlId::qvGradation), -1);
    const bool untouched = !(boolParameter(set, "IsGradActive") || boolParameter(set, "IsHistActive"))
        || intParameter(set, "PerformedAutoPip") == 0;
    if (untouched && mode == 1) {
        showAutoAction(mUI.ui().actionAutoStandard, 1);
        return;
    }
    if (untouched && mode >= 3 && mode <= 7) {
        showAutoAction(mUI.ui().actionAutoCCR, 2);
        return;
    }
    // By motive; 12 has no automatic of its own.
    const std::pair<QAction*, int> byMotive[]
        = {{mUI.ui().actionAutoStandard, 1}, {mUI.ui().actionAutoCCR, 2}, {mUI.ui().actionAutoLandscape, 5},
            {mUI.ui().actionAutoPortrait, 6}, {mUI.ui().actionAutoGold, 7}, {mUI.ui().actionAutoTechnic, 8},
            {mUI.ui().actionAutoEvening, 9}, {mUI.ui().actionAutoSnow, 10}, {mUI.ui().actionAutoNight, 11},
            {mUI.ui().actionAutoLScast, 12}, {mUI.ui().actionAutoLcast, 13}, {mUI.ui().actionAutoScast, 14},
            {nullptr, 0}, {mUI.ui().actionAutoDocument, 16}, {mUI.ui().actionAutoSkin, 15}};
    const int motive = intParameter(set, "Motive");
    if (motive < 0 || motive >= int(std::size(byMotive))) return;
    showAutoAction(byMotive[motive].first, byMotive[motive].second);
}

void CqvPreviewUIFilterButtons::slotAdaptAutoPip(QAction* autoAction)
{
    if (wizardActive() || !mUI.getFrontFrame() || !autoAction) return;
    const int value = autoAction->data().toInt();
    // The 8- and 16-bit colour modes take Auto CCR, the grey ones Auto; raw and line art keep theirs.
    if (value == 1 || value == 2)
        showAutoAction(mUI.ui().actionAutoCCR, 2);
    else if (value == 5 || value == 6)
        showAutoAction(mUI.ui().actionAutoStandard, 1);
}

void CqvPreviewUIFilterButtons::slotAutoAction(QAction* autoAction)
{
    if (!wizardActive() || !autoAction) return;
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const int preset = autoAction->data().toInt();
    const int old = wizard.getAutomaticOverride();
    wizard.setAutomaticOverride(preset);
    // Unsigned on purpose: before the first step the index lies outside the step list, and the
    // progress plane only recounts its steps.
    if (preset != old) emit mUI.signalSyncWorkflowPlane(mUI.workflow().getWorkflowActionIndex() - 1u);
}

void CqvPreviewUI::slotEnableMidPip(bool enable)
{
    mMidPipEnabled = enable;
    const CqvScanFrame* frame = getFrontFrame();
    // The neutral point needs a picture with tones: not a raw one, not line art.
    const bool frameAllows = !frame || (!frame->getHdrMode() && frame->getBitDepth() != 1);
    mUi.actionFilterManPipMid->setEnabled(enable && frameAllows);
}

void CqvPreviewUIFilterButtons::slotShowManualFocusWarning()
{
    showMessageBox(mUI.getDocumentWindow(), CqvPreviewUI::tr("Attention"),
        CqvPreviewUI::tr("Hint for manual focus:") + QString(12, QLatin1Char(' ')),
        CqvPreviewUI::tr("Please make sure to select a focus point with sufficient image details."),
        QLatin1String(kWarningIconPath));
}
