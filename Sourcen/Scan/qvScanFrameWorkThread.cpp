#include "Scan/qvScanFrameWorkThread.h"

#include "Image/qvBitmapBase.h"
#include "Scan/qvScanFrame.h"

CqvScanFrameWorkBitmapThread::CqvScanFrameWorkBitmapThread(CqvScanFrame* frame) : CqvScanFrameWorkThread(frame)
{
    setObjectName(QStringLiteral("CqvScanFrameWorkBitmapThread_") + (frame ? frame->getName() : QString()));
    if (frame)
        connect(this, &CqvScanFrameWorkThread::signalWorkDone, frame, &CqvScanFrame::slotWorkBitmapCreationFinished,
            Qt::QueuedConnection);
}

CqvScanFrameWorkBitmapThread::~CqvScanFrameWorkBitmapThread()
{
    wait();
}

void CqvScanFrameWorkBitmapThread::run()
{
    if (mFrame) {
        mIdle.store(false);
        CqvBitmapBase* main = nullptr;
        CqvBitmapBase* infrared = nullptr;
        mFrame->prepareBlocksForRun(mRect, main, infrared, mBorder);
        mMainBlock.reset(main);
        mIRBlock.reset(infrared);
    }
    emit signalWorkDone();
}
