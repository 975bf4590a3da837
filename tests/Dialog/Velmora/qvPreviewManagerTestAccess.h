#pragma once

#include "Dialog/Velmora/qvPreviewManager.h"
#include "Image/qvBitmapHead.h"

// The tests' reach into the preview manager: its exposure rule, scanner description and id,
// the saving at a final scan's start.
class CqvPreviewManagerTestAccess
{
public:
    static double exposure(const CqvPreviewManager& manager) { return manager.deepstackExposure("slotStartPrescan"); }
    static void setDescription(CqvPreviewManager& manager, const CqvBitmapHead& head)
    {
        manager.mScannerDescription = head;
    }
    static void setScannerId(CqvPreviewManager& manager, int id) { manager.mScannerId = id; }
    static void saveSettingsOfRun(CqvPreviewManager& manager) { manager.saveSettingsOfRun(); }
};
