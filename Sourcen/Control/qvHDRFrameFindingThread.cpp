/*
 * Runs frame searches one at a time for several askers. On the main thread setup queues a copy of
 * the bitmap, notes the receiver under the request's id and posts a call to the worker object;
 * runNextRequest then emits the start signal on this thread, and slotDeliver takes the result back
 * to the main thread. The mutex guards the queue and the id counter, while m_receivers and
 * m_currentResult each stay with one thread and need no lock.
 */
#include "Control/qvHDRFrameFindingThread.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QMetaObject>

CqvHDRFrameFindingThread::CqvHDRFrameFindingThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<CqvRotatedRectD>("CqvRotatedRectD");
    qRegisterMetaType<CqvBitmapBase*>("CqvBitmapBase*");
    qRegisterMetaType<CqvBitmapHead>("CqvBitmapHead");
    setObjectName(QStringLiteral("qvHDRFrameFindingThread"));
    // No parent is given, because moveToThread refuses an object that has one.
    m_worker = new QObject;
    m_worker->moveToThread(this);
    connect(this, &CqvHDRFrameFindingThread::signalRequestFinished, this, &CqvHDRFrameFindingThread::slotDeliver,
        Qt::QueuedConnection);
}

CqvHDRFrameFindingThread::~CqvHDRFrameFindingThread()
{
    {
        // nothing new starts; the search under way ends first
        QMutexLocker lock(&m_mutex);
        // Calls already posted to the worker then find an empty queue and return.
        m_queue.clear();
    }
    quit();
    wait();
    delete m_worker;
}

void CqvHDRFrameFindingThread::setup(QObject* receiver, const CqvBitmapBase* bitmap, const CqvBitmapHead& head)
{
    SqvRequest request;
    // The process may free or cut its bitmap as soon as this returns.
    if (bitmap) request.bitmap.reset(bitmap->clone());
    request.head = head;
    quint64 id = 0;
    {
        QMutexLocker lock(&m_mutex);
        id = m_nextId++;
        request.id = id;
        m_queue.push_back(std::move(request));
    }
    m_receivers[id] = receiver;
    // One call per request: the worker's event loop runs them in the order they were asked.
    QMetaObject::invokeMethod(m_worker, [this] { runNextRequest(); }, Qt::QueuedConnection);
}

int CqvHDRFrameFindingThread::pendingCount() const
{
    return int(m_receivers.size());
}

void CqvHDRFrameFindingThread::runNextRequest()
{
    SqvRequest request;
    {
        QMutexLocker lock(&m_mutex);
        if (m_queue.empty()) return;
        request = std::move(m_queue.front());
        m_queue.pop_front();
    }
    // Without this reset a search that reports no frame would pass on the previous request's
    // rectangle.
    m_currentResult = CqvRotatedRectD();
    if (request.bitmap) {
        // The controller lives on this thread: its slot runs inside this emit.
        emit signalStartFrameFinding(request.bitmap.get(), request.head);
    } else {
        qvDebug("CqvHDRFrameFindingThread: no bitmap to search; no frame");
    }
    request.bitmap.reset();
    emit signalRequestFinished(request.id, m_currentResult);
}

void CqvHDRFrameFindingThread::slotFoundFrame(CqvRotatedRectD frame)
{
    m_currentResult = frame;
}

void CqvHDRFrameFindingThread::slotDeliver(quint64 requestId, CqvRotatedRectD frame)
{
    const auto it = m_receivers.find(requestId);
    if (it == m_receivers.end()) return;
    const QPointer<QObject> receiver = it->second;
    // Erased before the receiver is called, so pendingCount no longer includes this request while
    // the slot runs.
    m_receivers.erase(it);
    if (!receiver) {
        qvDebug("CqvHDRFrameFindingThread: the process that asked is gone; its frame is dropped");
        return;
    }
    QMetaObject::invokeMethod(receiver, "slotFrameFindingFinished", Qt::DirectConnection, Q_ARG(CqvRotatedRectD, frame));
}
