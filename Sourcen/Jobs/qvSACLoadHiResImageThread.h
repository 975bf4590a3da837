#pragma once

#include "LightTable/qvImageFrame.h"

// Loads the full image of the finished archive-run row that the dialog's preview frame shows;
// the frame's target is that CqvSACFinishedProcessItem.
class CqvSACLoadHiResImageThread : public CqvImageFrameLoadingThread
{
public:
    explicit CqvSACLoadHiResImageThread(QObject* parent = nullptr);

    QString filePath() const override;
};
