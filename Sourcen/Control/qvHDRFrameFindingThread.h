#pragma once

#include "Image/qvBitmapHead.h"
#include "Image/qvRotatedRectD.h"

#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <deque>
#include <map>
#include <memory>

class CqvBitmapBase;

// The one thread of frame finding on raw-file images that all processes share. The task
// control moves its raw-file frame-finding controller onto it. Every process that asks
// (setup, then start) gets a request of its own in a queue: the bitmap is copied at once, the
// requests run one after the other through the controller, and each result goes back, on the
// main thread, only to the process that asked; a process that is gone meanwhile gets nothing.
// With eight control threads several processes ask at the same time, and one controller
// connection per process would hand one process's rectangle to another.
class CqvHDRFrameFindingThread : public QThread
{
    Q_OBJECT

public:
    explicit CqvHDRFrameFindingThread(QObject* parent);
    // Ends the thread's loop and waits for a search under way; bitmaps still queued go.
    ~CqvHDRFrameFindingThread() override;

    // Queues one search of a copy of `bitmap` with `head` for `receiver`, whose
    // slotFrameFindingFinished(CqvRotatedRectD) gets the result. A null bitmap is answered
    // with the all-zero rectangle. Main thread.
    void setup(QObject* receiver, const CqvBitmapBase* bitmap, const CqvBitmapHead& head);
    // Requests queued or under way.
    int pendingCount() const;

signals:
    // To the controller, on this thread, once per request.
    void signalStartFrameFinding(CqvBitmapBase* bitmap, CqvBitmapHead bitmapHead);
    // A finished request, from this thread to the main thread.
    void signalRequestFinished(quint64 requestId, CqvRotatedRectD frame);

public slots:
    // The controller's signalFoundFrame, reached directly on this thread while a request runs.
    void slotFoundFrame(CqvRotatedRectD frame);

private slots:
    void slotDeliver(quint64 requestId, CqvRotatedRectD frame);

private:
    struct SqvRequest
    {
        quint64 id = 0;
        std::unique_ptr<CqvBitmapBase> bitmap;
        CqvBitmapHead head;
    };
    // On this thread: takes the next request, runs it and reports its result.
    void runNextRequest();

    mutable QMutex m_mutex;
    std::deque<SqvRequest> m_queue;
    // Main thread only: who asked for which request.
    std::map<quint64, QPointer<QObject>> m_receivers;
    quint64 m_nextId = 1;
    // The result of the request under way (this thread only).
    CqvRotatedRectD m_currentResult;
    // Lives on this thread and runs the requests from its event loop.
    QObject* m_worker = nullptr;
};
