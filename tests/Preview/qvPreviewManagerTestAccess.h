#pragma once

#include "Image/qvBitmapHead.h"
#include "Window/qvPreviewManager.h"

#include <QtCore/QMutexLocker>

// The tests' reach into the preview manager: its exposure rule, scanner description and id,
// the overview lists and the saving at a final scan's start.
class CqvPreviewManagerTestAccess
{
public:
    static double exposure(const CqvPreviewManager& manager) { return manager.deepstackExposure("slotStartPrescan"); }
    static void setDescription(CqvPreviewManager& manager, const CqvBitmapHead& head)
    {
        manager.mScannerDescription = head;
    }
    static void setScannerId(CqvPreviewManager& manager, int id) { manager.mScannerId = id; }
    // Overview images as an overview scan leaves them, one thumbnail in each at its position.
    static void setOverview(CqvPreviewManager& manager, const QList<QImage>& images, const QList<QRectF>& rects)
    {
        {
            QMutexLocker lock(&manager.mOverviewMutex);
            manager.mOverviewImages = images;
            manager.mThumbPosRects = rects;
        }
        manager.mThumbnailItems.assign(size_t(images.size()), CqvPreviewManager::SqvThumbnailItem());
    }
    // The overview's tick of thumbnail `index`.
    static void setThumbnailSelected(CqvPreviewManager& manager, int index, bool selected)
    {
        manager.mThumbnailItems.at(size_t(index)).selected = selected;
    }
    static void saveSettingsOfRun(CqvPreviewManager& manager) { manager.saveSettingsOfRun(); }
    // The naming step of a batch once the save dialog has chosen `folder`.
    static void nameFramesOfRun(
        CqvPreviewManager& manager, const std::vector<CqvScanFrame*>& range, int mode, const QString& folder)
    {
        manager.mOutputFolder = folder;
        manager.nameFramesOfRun(range, mode);
    }
    // The feeder run as the batch command starts it once the save dialog is through.
    static bool startFeederRun(CqvPreviewManager& manager, CqvScanFrame* first) { return manager.startFeederRun(first); }
};
