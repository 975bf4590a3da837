/*
 * Gives the base loading thread its file to load: the result path of the finished job that is its
 * target.
 */
#include "Kelvara/qvHotFolderLoadHiResImageThread.h"

#include "Kelvara/qvFinishedHotFolderProcess.h"

CqvHotFolderLoadHiResImageThread::CqvHotFolderLoadHiResImageThread(QObject* parent)
    : CqvImageFrameLoadingThread(parent)
{
}

QString CqvHotFolderLoadHiResImageThread::filePath() const
{
    const auto* job = static_cast<const CqvFinishedHotFolderProcess*>(target());
    return job ? job->resultPath() : QString();
}
