/*
 * Works through a batch of collect jobs in order and frees them; setJobs() must fill the list
 * before each start.
 */
#include "Preview/Bitmaps/qvCollectBitmapThread.h"

#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"

CqvCollectBitmapThread::CqvCollectBitmapThread(CqvPreviewBitmapsContext* previewArea) : mPreviewArea(previewArea) { }

CqvCollectBitmapThread::~CqvCollectBitmapThread()
{
    // The run reads the jobs, so they may go only after it has ended.
    wait();
    qDeleteAll(mJobs);
}

void CqvCollectBitmapThread::setJobs(const QList<SqvCollectJob*>& jobs)
{
    qDeleteAll(mJobs);
    mJobs = jobs;
}

void CqvCollectBitmapThread::run()
{
    mCollected.store(false);
    // One changed block is enough: later jobs never lower the flag.
    if (mPreviewArea) {
        for (const SqvCollectJob* job : qAsConst(mJobs))
            if (mPreviewArea->collect().collectBlock(job->block, job->keepFrontFrame)) mCollected.store(true);
    }
    qDeleteAll(mJobs);
    mJobs.clear();
    emit signalCollectionFinished();
}
