#include "Preview/Bitmaps/qvCopyBitmapThread.h"

#include "Image/qvBitmapBase.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

CqvCopyBitmapThread::CqvCopyBitmapThread(CqvPreviewArea* previewArea, bool useProcessedBitmap, QObject* parent)
    : QThread(parent), mPreviewArea(previewArea), mUseProcessedBitmap(useProcessedBitmap)
{ }

CqvCopyBitmapThread::~CqvCopyBitmapThread()
{
    wait();
}

void CqvCopyBitmapThread::run()
{
    if (mPreviewArea) {
        mBitmap.reset(mPreviewArea->bitmaps().copyFrontFrameBitmap(mUseProcessedBitmap, &mResultSerial));
    }
    emit signalCopyFinished();
}
