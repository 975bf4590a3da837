#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QList>
#include <QtCore/QThread>

#include <atomic>

class CqvPreviewBitmapsContext;

// One rectangle of preview pixels whose display is to be assembled from the frames' outputs.
struct SqvCollectJob
{
    CqvRect block;
    // The front frame's current display stays as it is (it is being edited).
    bool keepFrontFrame = false;
};

// Assembles the preview's display bitmap from the frames' outputs while the main thread goes
// on receiving prescan strips. The preview area makes it once and starts it for each batch of
// jobs it hands over; the thread works through them in order and reports on its own end.
class CqvCollectBitmapThread : public QThread
{
    Q_OBJECT

public:
    explicit CqvCollectBitmapThread(CqvPreviewBitmapsContext* previewArea);
    ~CqvCollectBitmapThread() override;

    // The jobs of the next run, taken over; jobs not yet run are deleted. Not while it runs.
    void setJobs(const QList<SqvCollectJob*>& jobs);
    // At least one job of the last run changed the display bitmap.
    bool hasCollected() const { return mCollected.load(); }

signals:
    void signalCollectionFinished();

protected:
    void run() override;

private:
    CqvPreviewBitmapsContext* mPreviewArea = nullptr;
    QList<SqvCollectJob*> mJobs;
    std::atomic<bool> mCollected {false};
};
