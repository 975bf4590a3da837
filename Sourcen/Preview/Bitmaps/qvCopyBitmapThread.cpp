/*
 * Fetches the front frame's bitmap and its result serial in run() and keeps both; a copy nobody
 * takes dies with the thread object.
 */
#include "Preview/Bitmaps/qvCopyBitmapThread.h"

#include "Image/qvBitmapBase.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

CqvCopyBitmapThread::CqvCopyBitmapThread(CqvPreviewBitmapsContext* previewArea, bool useProcessedBitmap, QObject* parent)
    : QThread(parent), mPreviewArea(previewArea), mUseProcessedBitmap(useProcessedBitmap)
{ }

CqvCopyBitmapThread::~CqvCopyBitmapThread()
{
    // The run writes into members, which must outlive it.
    wait();
}

void CqvCopyBitmapThread::run()
{
    if (mPreviewArea) {
        mBitmap.reset(mPreviewArea->bitmaps().copyFrontFrameBitmap(mUseProcessedBitmap, &mResultSerial));
    }
    emit signalCopyFinished();
}
