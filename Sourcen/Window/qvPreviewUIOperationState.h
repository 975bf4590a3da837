#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QString>

class CqvPreviewUI;

// What the scanning window knows of the scanner and of what runs: the scanner's description and
// overview-scan record with the capabilities read from it, the original and film type, the busy,
// processing and run-action states the preview manager sets, and the prescan, zoom and scanner
// block that the window's controls are worked out from. Built by the window controller with it;
// the controller's functions that update the controls record here first.
class CqvPreviewUIOperationState
{
public:
    // What the window reads of the scanner's capability parameters; out-of-range values are 0.
    struct SCapabilities
    {
        bool infrared = false;
        bool infraredWithoutRGB = false;
        bool multipleExposure = false;
        int autoFocusKind = 0;
        int focusValueReadable = 0;
        int scannerId = 0;
    };

    explicit CqvPreviewUIOperationState(CqvPreviewUI& window);

    // The preview manager marks the window busy exactly while one of its prescans runs.
    bool isBusy() const { return mBusy; }
    void setBusy(bool busy);
    // 0 off, 1 a single frame, 2 a batch.
    int getProcessingState() const { return mProcessingState; }
    void setProcessingState(int state);
    bool isRunActionEnabled() const { return mRunActionEnabled; }
    void setRunActionEnabled(bool enabled);
    bool isStatusDockShown() const { return mStatusDockShown; }
    QString getStatusDockTitle() const { return mStatusDockTitle; }
    void showStatusDock(const QString& title);

    // What the controls were last worked out for, besides the processing state.
    void recordRunningOperation(bool running, bool batchRunning);
    bool isPrescanRunning() const { return mPrescanRunning; }
    void recordPrescanRunning(bool running) { mPrescanRunning = running; }
    bool isPreviewZoomed() const { return mPreviewZoomed; }
    void recordPreviewZoomed(bool zoomed) { mPreviewZoomed = zoomed; }
    // The preview area's scanner block, and whether the scan that held it was cancelled.
    bool isScannerBlocked() const { return mScannerBlocked; }
    bool isScanCancelled() const { return mScanCancelled; }
    void recordScannerBlocked(bool blocked, bool cancelled);

    // `description` carries the capability parameters, `caps` is the overview-scan record; the
    // multiple-exposure and infrared capabilities also go to the options.
    void readScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps);
    const CqvBitmapHead& getScannerDescription() const { return mDescription; }
    const SqvScannerCaps& getScannerCaps() const { return mCaps; }
    const SCapabilities& getCapabilities() const { return mCapabilities; }
    // The holder option of the scanner's overview-scan record.
    int getHolderOption() const { return mCaps.holderKind; }
    // The current scan mode's infrared, as the preview manager learns it.
    void recordScanModeSupportsIR(bool supported) { mCapabilities.infrared = supported; }
    int getOriginal() const { return mOriginal; }
    void recordOriginal(int originalType) { mOriginal = originalType; }
    bool isNegative() const { return mNegative; }
    bool isKodachrome() const { return mKodachrome; }
    void recordPosNeg(bool negative, bool kodachrome);
    void setImageFileLayout(bool on) { mImageFileLayout = on; }
    bool isImageFileLayout() const { return mImageFileLayout; }

private:
    CqvPreviewUI& mWindow;
    bool mBusy = false;
    int mProcessingState = 0;
    bool mOperationStateKnown = false;
    bool mOperationRunning = false;
    bool mBatchOperationRunning = false;
    bool mRunActionEnabled = true;
    bool mStatusDockShown = false;
    QString mStatusDockTitle;
    bool mPrescanRunning = false;
    bool mPreviewZoomed = false;
    bool mScannerBlocked = false;
    bool mScanCancelled = false;
    CqvBitmapHead mDescription;
    SqvScannerCaps mCaps;
    SCapabilities mCapabilities;
    int mOriginal = 0;
    bool mNegative = false;
    bool mKodachrome = false;
    bool mImageFileLayout = false;
};
