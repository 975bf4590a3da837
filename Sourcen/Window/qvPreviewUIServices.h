#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QString>

class CqvPreviewUI;
class QAction;

// The small services the preview manager, the frame finders and the job list ask of the
// scanning window: the calibrations' hold on the scanner, the job list's current source, the
// Mezwara parameters kept for the dock, status texts and the wizard's questions. Built by the
// window controller with it.
class CqvPreviewUIServices
{
public:
    explicit CqvPreviewUIServices(CqvPreviewUI& window);

    bool isHolderFrameFindingAction(const QAction* action) const;
    void disablePaginorAction();
    void emitWFSimIfWorkflowActive();
    // Both enabled only while the light table is hidden; it counts as hidden until it exists.
    void setFullscreenActionsEnabled(bool enabled);
    // An IT8 or printer calibration holds the calibration actions.
    void setScannerOperationRunning(bool running);
    bool isScannerOperationRunning() const { return mScannerOperationRunning; }
    // A calibration wizard runs: the calibration and scan commands are held and the job list
    // shows only the calibration's entries.
    void setCalibrationRunning(bool running);
    // The job list's entry at the index becomes its current source unless it already is.
    void selectGlobalFrameListSource(int index);
    void resetPictureSettingsForHdrFrame();
    // The Mezwara parameters of every level of the current frame, kept for the dock to send back.
    void saveMZWRParameters();
    const CqvParameterSet& getSavedMZWRParameters() const { return mSavedMZWRParameters; }
    // The dock has sent them back.
    void clearSavedMZWRParameters() { mSavedMZWRParameters.clear(); }
    void setScanModeSupportsIR(bool supported);
    void showStatusText(const QString& text);
    // Kodachrome only in a transparency scan mode or with image files.
    void triggerKodachrome();
    // The current frame's input profile by name in the status line, "None" without one.
    void updateInputProfileStatus();
    // The current web service is making its own export run.
    bool isProcessingForWebExport() const;
    // The wizard is on and removes dust and scratches with infrared as one of its steps.
    bool isIQLRWorkflowStep() const;
    bool isWorkflowTaskFourActive() const;
    void showAssistantDockIfWorkflowActive();

private:
    CqvPreviewUI& mWindow;
    bool mScannerOperationRunning = false;
    CqvParameterSet mSavedMZWRParameters;
};
