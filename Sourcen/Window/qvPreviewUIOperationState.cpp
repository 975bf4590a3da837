/*
 * Holds the state the window's controls are worked out from and tells the window when parts of it
 * change. The setters for the busy, processing and run-action states drop a repeated value, store
 * a new one and only then call or signal the window, so a receiver that reads the state back finds
 * the new value. The record functions and showStatusDock() just store. readScannerCaps() replaces
 * the description, the capabilities and the overview-scan record in one go and passes two of the
 * capabilities on to the shared filter options.
 */
#include "Window/qvPreviewUIOperationState.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvPreviewUI.h"

namespace {
// A stored value of a capability, or 0 when it lies outside [0, maximum].
int boundedCapability(const CqvParameterSet& set, const char* key, int maximum, const char* warning)
{
    // Starting at 0 makes a key that getValue() leaves unwritten read the same as a value out of
    // range.
    int value = 0;
    set.getValue(key, value);
    // Both ends count as valid: with a maximum of 2, the values 0, 1 and 2 pass, while -1 and 3
    // give 0.
    if (value < 0 || value > maximum) {
        qvDebug("%s", warning);
        return 0;
    }
    return value;
}
} // namespace

CqvPreviewUIOperationState::CqvPreviewUIOperationState(CqvPreviewUI& window) : mWindow(window) { }

void CqvPreviewUIOperationState::setBusy(bool busy)
{
    if (mBusy == busy) return;
    mBusy = busy;
    mWindow.setPrescanRunning(busy);
    emit mWindow.signalBusyChanged(busy);
}

void CqvPreviewUIOperationState::setProcessingState(int state)
{
    if (mProcessingState == state) return;
    mProcessingState = state;
    // A run often ends after the controls were last worked out for it (the end of its jobs
    // and the end of its state come by different roads): they follow the state itself.
    if (mOperationStateKnown) mWindow.adaptForRunningOperation(mOperationRunning, mBatchOperationRunning);
    emit mWindow.signalProcessingStateChanged(state);
}

void CqvPreviewUIOperationState::setRunActionEnabled(bool enabled)
{
    if (mRunActionEnabled == enabled) return;
    mRunActionEnabled = enabled;
    emit mWindow.signalRunActionEnabledChanged(enabled);
}

void CqvPreviewUIOperationState::showStatusDock(const QString& title)
{
    mStatusDockShown = true;
    mStatusDockTitle = title;
}

void CqvPreviewUIOperationState::recordRunningOperation(bool running, bool batchRunning)
{
    // Until this is set, setProcessingState() leaves the controls alone, as there is no recorded
    // run to work them out for.
    mOperationStateKnown = true;
    mOperationRunning = running;
    mBatchOperationRunning = batchRunning;
}

void CqvPreviewUIOperationState::recordScannerBlocked(bool blocked, bool cancelled)
{
    mScannerBlocked = blocked;
    mScanCancelled = cancelled;
}

void CqvPreviewUIOperationState::recordPosNeg(bool negative, bool kodachrome)
{
    mNegative = negative;
    mKodachrome = kodachrome;
}

void CqvPreviewUIOperationState::readScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    mDescription = description;
    const CqvParameterSet& set = description.getParameterSet();
    // Filled from defaults and assigned whole at the end, so nothing of a previous scanner
    // remains, nor an infrared value from recordScanModeSupportsIR().
    SCapabilities read;
    double maxExposure = 0.0;
    set.getValue("MaxExposure", maxExposure);
    if (maxExposure < 0.0 || maxExposure > 4.0) {
        qvDebug("GqvParam_Warning: qvPreviewUI::setScannerCaps error: dskFactor input not valid!");
        maxExposure = 0.0;
    }
    // Exactly 1.0 means no multiple exposure; 2.0 means it is there; 4.5 was reset to 0.0 above
    // and so means none.
    read.multipleExposure = maxExposure > 1.0;
    options.setScannerSupportsDeepstack(read.multipleExposure);
    set.getValue("ScanModeSupportsIR", read.infrared);
    options.setScanModeSupportsIR(read.infrared);
    set.getValue("canScanIRWithoutRGB", read.infraredWithoutRGB);
    read.autoFocusKind = boundedCapability(
        set, "HasAutoFocus", 2, "GqvParam_Warning: CqvPreviewUI::setScannerCaps error: hasAF input not valid!");
    read.focusValueReadable = boundedCapability(
        set, "HasGetSetFocusVal", 1, "GqvParam_Warning: CqvPreviewUI::setScannerCaps error: hasGSF input not valid!");
    set.getValue("VendorAndScannerID", read.scannerId);
    mCapabilities = read;
    mCaps = caps;
}
