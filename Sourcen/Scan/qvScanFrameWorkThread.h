#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QThread>

#include <atomic>
#include <memory>

class CqvBitmapBase;
class CqvScanFrame;

// A worker of one scan frame: it announces the end of every run, also a run that found
// nothing to do, so that the frame always gets its thread back.
class CqvScanFrameWorkThread : public QThread
{
    Q_OBJECT

public:
    explicit CqvScanFrameWorkThread(CqvScanFrame* frame) : mFrame(frame) { }

signals:
    void signalWorkDone();

protected:
    CqvScanFrame* mFrame = nullptr;
};

// Copies the input blocks of the frame's next run off the main thread. Its fields are written
// by the main thread before start and read back after signalWorkDone.
class CqvScanFrameWorkBitmapThread : public CqvScanFrameWorkThread
{
    Q_OBJECT

public:
    explicit CqvScanFrameWorkBitmapThread(CqvScanFrame* frame);
    ~CqvScanFrameWorkBitmapThread() override;

    void setup(const CqvRect& rect, int border)
    {
        mRect = rect;
        mBorder = border;
    }
    bool isIdle() const { return mIdle.load(); }
    void setIdle(bool idle) { mIdle.store(idle); }
    CqvBitmapBase* takeMainBlock() { return mMainBlock.release(); }
    CqvBitmapBase* takeIRBlock() { return mIRBlock.release(); }
    const CqvRect& getRect() const { return mRect; }

protected:
    void run() override;

private:
    std::unique_ptr<CqvBitmapBase> mMainBlock;
    std::unique_ptr<CqvBitmapBase> mIRBlock;
    CqvRect mRect;
    int mBorder = 0;
    std::atomic<bool> mIdle {true};
};

// One thumbnail request: the part of the frame in preview pixels (all zero: the whole frame)
// and the job-list row or undo-stack index the thumbnail is for.
struct SqvThumbnailRequest
{
    CqvRect rect;
    int index = -1;
};

// Renders one of the frame's two thumbnails off the main thread: the job manager's (the
// renderer stores it in the frame) or the history's. The frame sets the request up before
// start and reads the index back after signalWorkDone.
class CqvCreateThumbnailThread : public CqvScanFrameWorkThread
{
    Q_OBJECT

public:
    CqvCreateThumbnailThread(CqvScanFrame* frame, bool jobManager);
    ~CqvCreateThumbnailThread() override;

    void setup(const SqvThumbnailRequest& request) { mRequest = request; }
    int getIndex() const { return mRequest.index; }
    bool isJobManagerKind() const { return mJobManager; }

protected:
    void run() override;

private:
    SqvThumbnailRequest mRequest;
    const bool mJobManager;
};
