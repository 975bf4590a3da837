#pragma once

#include <QtCore/QMutex>
#include <QtCore/QObject>

#include <memory>

class CqvPreviewBitmapsContext;
class CqvScanFrame;

// Cancel and busy state of an action, shared with its delivery thread so that the thread can
// still release the lock after the main thread has deleted the action.
struct SqvPreviewActionState
{
    QMutex lock;
    bool busy = false;
    bool cancelled = false;
};

// A piece of background work for a filter panel of the front frame. The preview area's list
// owns the actions; an action that is delivering when it is removed is only marked cancelled
// and deletes itself once its delivery has ended.
class CqvPreviewAction : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAction(CqvPreviewBitmapsContext* previewArea);
    ~CqvPreviewAction() override;

    virtual int getActionType() const { return 0; }
    virtual void start() { finish(); }
    virtual void performAction() { }
    virtual void finish() { mFinished = true; }

    bool isBusy() const;
    bool isCancelled() const;
    void setCancelled();
    // Main thread: marks a busy action cancelled and tells so; a free one is left as it is, for
    // the caller to delete. One decision under the lock the delivery ends under.
    bool cancelIfBusy();
    bool isFinished() const { return mFinished; }
    CqvPreviewBitmapsContext* getPreviewArea() const { return mPreviewArea; }
    CqvScanFrame* getScanFrame() const { return mScanFrame; }

public slots:
    void slotScanFrameDestroyed();

protected:
    // The delivery thread's start and end: at the end a cancelled action schedules its deletion.
    void setBusy();
    void endDelivery();

    CqvPreviewBitmapsContext* mPreviewArea = nullptr;
    CqvScanFrame* mScanFrame = nullptr;
    std::shared_ptr<SqvPreviewActionState> mState;
    bool mFinished = false;
};
