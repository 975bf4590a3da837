/*
 * Ties preview work to the frame that is in front when the action is made, and settles who deletes
 * the action. setBusy() and endDelivery() bracket a delivery on another thread. cancelIfBusy() and
 * endDelivery() decide under the same lock: either the caller finds the action free and deletes
 * it, or the end of the delivery finds it cancelled and schedules the deletion.
 */
#include "Preview/Bitmaps/qvPreviewAction.h"

#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>

CqvPreviewAction::CqvPreviewAction(CqvPreviewBitmapsContext* previewArea)
    : mPreviewArea(previewArea), mState(std::make_shared<SqvPreviewActionState>())
{
    mScanFrame = previewArea ? previewArea->getFrontFrame() : nullptr;
    if (mScanFrame)
        connect(mScanFrame, &QObject::destroyed, this, &CqvPreviewAction::slotScanFrameDestroyed, Qt::UniqueConnection);
}

CqvPreviewAction::~CqvPreviewAction() = default;

bool CqvPreviewAction::isBusy() const
{
    QMutexLocker locker(&mState->lock);
    return mState->busy;
}

bool CqvPreviewAction::isCancelled() const
{
    QMutexLocker locker(&mState->lock);
    return mState->cancelled;
}

void CqvPreviewAction::setCancelled()
{
    QMutexLocker locker(&mState->lock);
    mState->cancelled = true;
}

bool CqvPreviewAction::cancelIfBusy()
{
    QMutexLocker locker(&mState->lock);
    if (mState->busy) mState->cancelled = true;
    return mState->busy;
}

void CqvPreviewAction::setBusy()
{
    QMutexLocker locker(&mState->lock);
    mState->busy = true;
}

void CqvPreviewAction::endDelivery()
{
    // The state outlives the action: the main thread may delete the action as soon as busy is
    // cleared, while this thread still unlocks.
    const std::shared_ptr<SqvPreviewActionState> state = mState;
    // Declared after the local state, so it unlocks before that reference is dropped.
    QMutexLocker locker(&state->lock);
    state->busy = false;
    if (state->cancelled) deleteLater();
}

void CqvPreviewAction::slotScanFrameDestroyed()
{
    if (mScanFrame && sender() == static_cast<QObject*>(mScanFrame)) mScanFrame = nullptr;
}
