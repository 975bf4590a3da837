#pragma once

#include "LightTable/qvImageFrame.h"

// Loads the full-resolution result of a finished hot-folder job for the Processed page's image
// frame; the target is a CqvFinishedHotFolderProcess.
class CqvHotFolderLoadHiResImageThread : public CqvImageFrameLoadingThread
{
public:
    explicit CqvHotFolderLoadHiResImageThread(QObject* parent = nullptr);

    // The job's result path; empty without a job.
    QString filePath() const override;
};
