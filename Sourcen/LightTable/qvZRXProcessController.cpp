#include "LightTable/qvZRXProcessController.h"

#include "LightTable/qvZRXLoadThumbnailThread.h"
#include "LightTable/qvZRXSaveImageAttributeThread.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QMutexLocker>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// A quarter of what the entries keep: while loading goes on, the heap is trimmed after so many.
constexpr int kTrimAfterGivenUp = CqvZRXThumbnailObj::kKeptThumbnails / 4;

// The objects' load requests go to the controller made last among those alive.
QMutex liveControllersMutex;
QList<CqvZRXProcessController*> liveControllers;

void forwardLoadRequest(CqvZRXThumbnailObj* object, bool background)
{
    CqvZRXProcessController* controller = nullptr;
    {
        QMutexLocker locker(&liveControllersMutex);
        if (!liveControllers.isEmpty()) controller = liveControllers.last();
    }
    if (controller) controller->requestLoad(object, background);
}
} // namespace

CqvZRXProcessController::CqvZRXProcessController()
{
    initialize();
    {
        QMutexLocker locker(&liveControllersMutex);
        liveControllers.append(this);
    }
    CqvZRXThumbnailObj::setLoadRequester(forwardLoadRequest);
}

CqvZRXProcessController::~CqvZRXProcessController()
{
    // at exit the threads, our Qt children, must not be destroyed while they run
    shutdown();
    QMutexLocker locker(&liveControllersMutex);
    liveControllers.removeOne(this);
    if (liveControllers.isEmpty()) CqvZRXThumbnailObj::setLoadRequester(nullptr);
}

void CqvZRXProcessController::initialize()
{
    if (initialized) return;
    initialized = true;
    m_random.seed(QRandomGenerator::global()->generate());
    for (int i = 0; i < kLoadThreadCount; ++i) {
        auto* thread = new CqvZRXLoadThumbnailThread(this, &m_cancel);
        connect(thread, &QThread::finished, this, &CqvZRXProcessController::slotThumbnailLoadThreadFinished);
        loadThreads.append(thread);
        idleLoadThreads.append(thread);
    }
    saveThread = new CqvZRXSaveImageAttributeThread(this);
    connect(saveThread, &QThread::finished, this, &CqvZRXProcessController::slotThumbnailSaveThreadFinished);
}

void CqvZRXProcessController::setLoadFinishedHandler(LoadFinishedHandler handler)
{
    m_loadFinishedHandler = std::move(handler);
}

bool CqvZRXProcessController::isLoadingLocked(const CqvZRXThumbnailObj* object) const
{
    for (const CqvZRXLoadThumbnailThread* thread : loadThreads) {
        if (thread->thumbnailObj() == object && !idleLoadThreads.contains(const_cast<CqvZRXLoadThumbnailThread*>(thread)))
            return true;
    }
    // done on a thread that went on, but not yet handed to the GUI thread: loading it again
    // would apply its stored attributes over what was set since
    for (const QPair<CqvZRXThumbnailObj*, bool>& entry : m_finished) {
        if (entry.first == object) return true;
    }
    return false;
}

bool CqvZRXProcessController::isLoading(const CqvZRXThumbnailObj* object) const
{
    QMutexLocker locker(&threadMutex);
    return isLoadingLocked(object);
}

bool CqvZRXProcessController::enqueue(CqvZRXThumbnailObj* object, bool background, bool append)
{
    QMutexLocker locker(&queueMutex);
    if (m_foregroundQueue.contains(object) || m_backgroundQueue.contains(object)) return false;
    {
        QMutexLocker threads(&threadMutex);
        if (isLoadingLocked(object)) return false;
    }
    if (background)
        m_backgroundQueue.append(object);
    else if (append)
        m_foregroundQueue.append(object);
    else
        m_foregroundQueue.prepend(object);
    return true;
}

void CqvZRXProcessController::requestLoad(CqvZRXThumbnailObj* object, bool background)
{
    if (!object || isShuttingDown()) return;
    if (!enqueue(object, background, true)) return;
    object->retain();
    startNextLoad();
    if (!background) reportPendingForeground();
}

CqvZRXThumbnailObj* CqvZRXProcessController::takeNextLocked(bool& background)
{
    background = false;
    while (!m_foregroundQueue.isEmpty() || !m_backgroundQueue.isEmpty()) {
        CqvZRXThumbnailObj* object = nullptr;
        if (!m_foregroundQueue.isEmpty()) {
            object = m_foregroundQueue.takeFirst();
        } else {
            background = true;
            object = m_backgroundQueue.takeAt(int(m_random.bounded(quint32(m_backgroundQueue.size()))));
        }
        // The queue entry was the last holder: the object goes and its turn yields nothing.
        // After a dropped foreground entry the background is tried; after a dropped background
        // entry loading rests until the next request or finished thread.
        if (object->useCount() == 0) {
            object->release();
            if (background) return nullptr;
            continue;
        }
        // the entry's reference stays with the caller until a thread holds the object
        return object;
    }
    return nullptr;
}

void CqvZRXProcessController::startNextLoad()
{
    CqvZRXThumbnailObj* object = nullptr;
    CqvZRXLoadThumbnailThread* thread = nullptr;
    bool background = false;
    {
        // The queue lock is held until a thread holds the object: in between a request for it
        // would find it nowhere and queue it a second time.
        QMutexLocker queue(&queueMutex);
        object = takeNextLocked(background);
        if (!object) return;
        QMutexLocker locker(&threadMutex);
        for (int i = 0; i < idleLoadThreads.size(); ++i) {
            if (!idleLoadThreads.at(i)->isRunning()) {
                thread = idleLoadThreads.takeAt(i);
                break;
            }
        }
        if (!thread) {
            // no thread free: the object goes back and keeps the entry's reference
            if (background)
                m_backgroundQueue.append(object);
            else
                m_foregroundQueue.prepend(object);
            return;
        }
        thread->setThumbnailObj(object);
        thread->setBackground(background);
    }
    object->release();
    thread->start(background ? QThread::LowPriority : QThread::InheritPriority);
}

bool CqvZRXProcessController::continueLoading(CqvZRXLoadThumbnailThread* thread)
{
    if (m_cancel.load()) return false;
    bool background = false;
    bool wasBackground = false;
    bool deliver = false;
    bool dropped = false;
    CqvZRXThumbnailObj* next = nullptr;
    {
        // as in startNextLoad: the taken object and the done one are always queued, on this
        // thread or among the finished ones, so that a request never queues them again
        QMutexLocker queue(&queueMutex);
        next = takeNextLocked(background);
        if (!next) return false;
        QMutexLocker locker(&threadMutex);
        if (shuttingDown) {
            dropped = true;
        } else {
            // the done object's reference goes with it to the GUI thread
            deliver = m_finished.isEmpty();
            m_finished.append(qMakePair(thread->thumbnailObj(), !thread->isBackground()));
            wasBackground = thread->isBackground();
            thread->setThumbnailObj(next);
            thread->setBackground(background);
        }
    }
    if (dropped) next->setLoadState(0);
    next->release();
    if (dropped) return false;
    if (background != wasBackground) thread->setPriority(background ? QThread::LowPriority : QThread::NormalPriority);
    if (deliver) QMetaObject::invokeMethod(this, [this] { deliverFinished(); }, Qt::QueuedConnection);
    return true;
}

void CqvZRXProcessController::deliverFinished()
{
    QList<QPair<CqvZRXThumbnailObj*, bool>> finished;
    {
        QMutexLocker locker(&threadMutex);
        finished.swap(m_finished);
    }
    bool foreground = false;
    for (const QPair<CqvZRXThumbnailObj*, bool>& entry : qAsConst(finished)) {
        if (entry.first) {
            if (m_loadFinishedHandler) m_loadFinishedHandler(entry.first);
            entry.first->release();
        }
        foreground = foreground || entry.second;
    }
    if (foreground) reportPendingForeground();
    returnFreedMemory();
}

void CqvZRXProcessController::slotThumbnailLoadThreadFinished()
{
    auto* thread = dynamic_cast<CqvZRXLoadThumbnailThread*>(sender());
    if (!thread) return;
    deliverFinished();
    const bool wasForeground = !thread->isBackground();
    if (CqvZRXThumbnailObj* object = thread->thumbnailObj()) {
        if (m_loadFinishedHandler) m_loadFinishedHandler(object);
    }
    if (!isShuttingDown()) {
        QMutexLocker locker(&threadMutex);
        thread->releaseThumbnailObj();
        idleLoadThreads.append(thread);
    }
    startNextLoad();
    if (wasForeground) reportPendingForeground();
}

void CqvZRXProcessController::dropQueue(QList<CqvZRXThumbnailObj*>& queue)
{
    const QList<CqvZRXThumbnailObj*> dropped = queue;
    queue.clear();
    for (CqvZRXThumbnailObj* object : dropped) {
        object->setLoadState(0);
        object->release();
    }
}

void CqvZRXProcessController::clearLoadQueues()
{
    {
        QMutexLocker locker(&queueMutex);
        dropQueue(m_foregroundQueue);
        dropQueue(m_backgroundQueue);
    }
    reportPendingForeground();
}

void CqvZRXProcessController::queueSave(CqvZRXThumbnailObj* object)
{
    if (!object) return;
    {
        QMutexLocker locker(&saveQueueMutex);
        // one reference per entry: a second request for a queued object adds nothing to hold
        if (saveQueue.contains(object)) return;
        saveQueue.append(object);
        object->retain();
    }
    startSave();
}

void CqvZRXProcessController::startSave()
{
    QMutexLocker start(&saveStartMutex);
    if (saveThread->isRunning()) return;
    QList<CqvZRXThumbnailObj*> batch;
    {
        QMutexLocker locker(&saveQueueMutex);
        batch.swap(saveQueue);
    }
    if (batch.isEmpty()) return;
    // A thread that ran to its end may still be finishing; wait() returns at once otherwise.
    saveThread->wait();
    saveThread->setBatch(batch);
    saveThread->start(QThread::InheritPriority);
}

void CqvZRXProcessController::slotThumbnailSaveThreadFinished()
{
    // What was just saved may give up its decoded thumbnail now.
    CqvZRXThumbnailObj::keepThumbnailsBounded(nullptr);
    startSave();
    returnFreedMemory();
}

void CqvZRXProcessController::returnFreedMemory()
{
    m_givenUpUntrimmed += CqvZRXThumbnailObj::takeGivenUpCount();
    if (m_givenUpUntrimmed == 0) return;
    if (m_givenUpUntrimmed < kTrimAfterGivenUp) {
        QMutexLocker queue(&queueMutex);
        if (!m_foregroundQueue.isEmpty() || !m_backgroundQueue.isEmpty()) return;
    }
    m_givenUpUntrimmed = 0;
#ifdef __GLIBC__
    // The thumbnails, their decoders' buffers and the store's pages are blocks below the
    // mapping limit, freed among blocks still alive: the heap keeps the holes. Scrolling a
    // folder of 2,000 pictures, its part in use stayed level while its free blocks grew by
    // some 300 MB, all of them resident, and as much with the arenas capped at four.
    // A trim gives the holes' pages back; it walks the heap (under a millisecond to some
    // twenty milliseconds), so it is done at a rest or after a hundred thumbnails, not for each.
    malloc_trim(0);
#endif
}

bool CqvZRXProcessController::isShuttingDown() const
{
    QMutexLocker locker(&threadMutex);
    return shuttingDown;
}

void CqvZRXProcessController::shutdown()
{
    {
        QMutexLocker locker(&threadMutex);
        if (shuttingDown) return;
        shuttingDown = true;
    }
    m_cancel.store(true);
    {
        QMutexLocker locker(&queueMutex);
        dropQueue(m_foregroundQueue);
        dropQueue(m_backgroundQueue);
    }
    for (CqvZRXLoadThumbnailThread* thread : qAsConst(loadThreads)) thread->wait();
    deliverFinished();
    // The batch the save thread writes goes first: two writers on one folder's database would
    // only wait for each other. What is still queued is then written here.
    QMutexLocker start(&saveStartMutex);
    saveThread->wait();
    QList<CqvZRXThumbnailObj*> pending;
    {
        QMutexLocker locker(&saveQueueMutex);
        pending.swap(saveQueue);
    }
    CqvZRXThumbnailObj::saveAttributesBatch(pending);
    for (CqvZRXThumbnailObj* object : qAsConst(pending)) object->release();
    start.unlock();
    reportPendingForeground();
}

QList<CqvZRXThumbnailObj*> CqvZRXProcessController::foregroundQueue() const
{
    QMutexLocker locker(&queueMutex);
    return m_foregroundQueue;
}

QList<CqvZRXThumbnailObj*> CqvZRXProcessController::backgroundQueue() const
{
    QMutexLocker locker(&queueMutex);
    return m_backgroundQueue;
}

bool CqvZRXProcessController::isSaveQueued(const CqvZRXThumbnailObj* object) const
{
    QMutexLocker locker(&saveQueueMutex);
    return saveQueue.contains(const_cast<CqvZRXThumbnailObj*>(object));
}

int CqvZRXProcessController::pendingForegroundCount() const
{
    QMutexLocker locker(&queueMutex);
    int count = m_foregroundQueue.size();
    QMutexLocker threads(&threadMutex);
    for (const CqvZRXLoadThumbnailThread* thread : loadThreads) {
        if (!thread->isBackground() && thread->thumbnailObj()
            && !idleLoadThreads.contains(const_cast<CqvZRXLoadThumbnailThread*>(thread)))
            ++count;
    }
    for (const QPair<CqvZRXThumbnailObj*, bool>& entry : m_finished) count += entry.second ? 1 : 0;
    return count;
}

bool CqvZRXProcessController::isBusy() const
{
    {
        QMutexLocker locker(&queueMutex);
        if (!m_foregroundQueue.isEmpty() || !m_backgroundQueue.isEmpty()) return true;
    }
    {
        QMutexLocker locker(&threadMutex);
        if (!m_finished.isEmpty()) return true;
        // after shutdown finished threads are not made idle again
        for (const CqvZRXLoadThumbnailThread* thread : loadThreads) {
            if (thread->isRunning()) return true;
            if (!shuttingDown && !idleLoadThreads.contains(const_cast<CqvZRXLoadThumbnailThread*>(thread))) return true;
        }
    }
    // the start lock closes the gap between taking a batch and starting its thread
    QMutexLocker start(&saveStartMutex);
    {
        QMutexLocker locker(&saveQueueMutex);
        if (!saveQueue.isEmpty()) return true;
    }
    return saveThread->isRunning();
}

void CqvZRXProcessController::reportPendingForeground()
{
    const int count = pendingForegroundCount();
    if (count == m_lastReportedPending) return;
    m_lastReportedPending = count;
    QMetaObject::invokeMethod(
        this, [this, count] { emit signalPendingForegroundCountChanged(count); }, Qt::QueuedConnection);
}
