#include "Window/qvPreviewManager.h"
#include "Preview/Display/qvPreviewAreaMarks.h"

// The preview manager's side of the printer calibration.

void CqvPreviewManager::prepareCalibrationPreview()
{
    if (!mPreviewArea.getFrontFrame()) mPreviewArea.addDefaultScanFrames();
    mPreviewArea.marks().setPrinterCalibrationMode(true);
    mPreviewArea.slotSetCalibrationPolygonFromFrontFrame();
}
