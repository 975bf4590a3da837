/*
 * Runs work for a scan frame on threads of its own: one class copies the input blocks of the next
 * run, the other renders a thumbnail. The request is set before start, run carries it out through
 * the frame and then emits signalWorkDone. Queued connections deliver that signal on the frame's
 * thread.
 */
#include "Scan/qvScanFrameWorkThread.h"

#include "Image/qvBitmapBase.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

CqvScanFrameWorkBitmapThread::CqvScanFrameWorkBitmapThread(CqvScanFrame* frame) : CqvScanFrameWorkThread(frame)
{
    setObjectName(QStringLiteral("CqvScanFrameWorkBitmapThread_") + (frame ? frame->getName() : QString()));
    if (frame)
        connect(this, &CqvScanFrameWorkThread::signalWorkDone, frame, &CqvScanFrame::slotWorkBitmapCreationFinished,
            Qt::QueuedConnection);
}

CqvScanFrameWorkBitmapThread::~CqvScanFrameWorkBitmapThread()
{
    // run writes to members of this class, so it must have returned before they are destroyed;
    // waiting in the base destructor would be too late.
    wait();
}

void CqvScanFrameWorkBitmapThread::run()
{
    if (mFrame) {
        // run never sets this back: the thread counts as busy even after its end, until
        // setIdle(true) is called.
        mIdle.store(false);
        CqvBitmapBase* main = nullptr;
        CqvBitmapBase* infrared = nullptr;
        mFrame->bitmaps().prepareBlocksForRun(mRect, main, infrared, mBorder);
        // Takes ownership, and deletes a block of an earlier run that was not taken.
        mMainBlock.reset(main);
        mIRBlock.reset(infrared);
    }
    emit signalWorkDone();
}

CqvCreateThumbnailThread::CqvCreateThumbnailThread(CqvScanFrame* frame, bool jobManager)
    : CqvScanFrameWorkThread(frame), mJobManager(jobManager)
{
    setObjectName(QStringLiteral("CqvCreateThumbnailThread_") + (frame ? frame->getName() : QString())
        + QLatin1Char('_') + QString::number(jobManager ? 1 : 0));
    // Without a frame nothing is connected, and run only emits the signal.
    if (!frame) return;
    // The frame is the context: its thread takes the hand-over, and disconnecting the thread
    // from the frame ends it.
    if (jobManager)
        connect(this, &CqvScanFrameWorkThread::signalWorkDone, frame,
            [frame] { frame->thumbnails().slotJMThumbnailCreationFinished(); }, Qt::QueuedConnection);
    else
        connect(this, &CqvScanFrameWorkThread::signalWorkDone, frame,
            [frame] { frame->thumbnails().slotHistoryThumbnailCreationFinished(); }, Qt::QueuedConnection);
}

CqvCreateThumbnailThread::~CqvCreateThumbnailThread()
{
    wait();
}

void CqvCreateThumbnailThread::run()
{
    // The renderers keep their result in the frame; the copy they return is not needed here.
    if (mFrame) {
        if (mJobManager)
            mFrame->thumbnails().makeJobManagerThumbnail(70, mRequest.rect, true);
        else
            mFrame->thumbnails().makeHistoryThumbnail(mRequest.rect);
    }
    emit signalWorkDone();
}
