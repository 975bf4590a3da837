#include "Preview/Bitmaps/qvPreviewActionBitmapCreator.h"

#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

CqvPreviewActionBitmapCreator::CqvPreviewActionBitmapCreator(
    CqvPreviewActionBitmapForFilter* action, const CqvPreviewBitmapsContext* previewArea, const SqvActionSnapshot& snapshot)
    : mAction(action), mPreviewArea(previewArea), mSnapshot(snapshot)
{
}

CqvPreviewActionBitmapCreator::~CqvPreviewActionBitmapCreator()
{
    delete mBitmap;
}

CqvBitmapBase* CqvPreviewActionBitmapCreator::takeBitmap()
{
    CqvBitmapBase* bitmap = mBitmap;
    mBitmap = nullptr;
    return bitmap;
}

void CqvPreviewActionBitmapCreator::detachAction()
{
    {
        QWriteLocker locker(&mLock);
        mAction = nullptr;
    }
    // The run has let go of the preview; the thread only returns from here on. Once the dying
    // action is gone, nothing of it runs any more.
    wait();
    deleteLater();
}

void CqvPreviewActionBitmapCreator::run()
{
    QReadLocker locker(&mLock);
    if (mAction && mPreviewArea) mBitmap = mPreviewArea->bitmaps().getBitmapForAction(mPolygon, mSnapshot);
}
