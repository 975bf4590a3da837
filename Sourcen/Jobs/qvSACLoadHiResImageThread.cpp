/*
 * Takes the path to load from the target, cast unchecked to a finished row; no target gives an
 * empty path.
 */
#include "Jobs/qvSACLoadHiResImageThread.h"

#include "Jobs/qvSACProcessItem.h"

CqvSACLoadHiResImageThread::CqvSACLoadHiResImageThread(QObject* parent) : CqvImageFrameLoadingThread(parent)
{ }

QString CqvSACLoadHiResImageThread::filePath() const
{
    const auto* item = static_cast<const CqvSACFinishedProcessItem*>(target());
    return item ? item->filePath() : QString();
}
