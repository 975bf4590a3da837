#include "Preview/qvPreviewManager.h"

// The preview manager's side of the printer calibration.

void CqvPreviewManager::prepareCalibrationPreview()
{
    if (!mPreviewArea.getFrontFrame()) mPreviewArea.addDefaultScanFrames();
    mPreviewArea.setPrinterCalibrationMode(true);
    mPreviewArea.slotSetCalibrationPolygonFromFrontFrame();
}
