/*
 * Serves asynchronous listings one at a time. A request starts a worker from createListingThread
 * or, while one is still running, waits in m_pending. When a worker reports its list,
 * slotFinishedList ends the current thread, starts the oldest waiting request and emits the list.
 * m_lock guards m_thread and m_pending; the methods ending in Locked expect it to be held.
 */
#include "Files/qvFilePathBase.h"

CqvFilePathBase::CqvFilePathBase()
{
    CqvFilePathThreadBase::registerListType();
}

CqvFilePathBase::~CqvFilePathBase()
{
    // Inside a destructor this call reaches this class's own version, not an override.
    stopListing();
}

void CqvFilePathBase::stopListing()
{
    QMutexLocker locker(&m_lock);
    endThreadLocked();
}

void CqvFilePathBase::endThreadLocked()
{
    if (!m_thread) return;
    m_thread->finish();
    delete m_thread;
    m_thread = nullptr;
}

bool CqvFilePathBase::isOwnPath(const QString& path) const
{
    return path.left(5) == getScheme();
}

void CqvFilePathBase::startDirectoryListing(const QString& path)
{
    startListing(path, false);
}

void CqvFilePathBase::startFileListing(const QString& path)
{
    startListing(path, true);
}

void CqvFilePathBase::startListing(const QString& path, bool isFileList)
{
    if (!acceptsListingRequest(path)) return;
    QMutexLocker locker(&m_lock);
    if (m_thread && m_thread->isFinished()) endThreadLocked();
    if (m_thread) {
        m_pending.emplace_back(path, isFileList);
        return;
    }
    startThreadLocked(path, isFileList);
}

void CqvFilePathBase::startThreadLocked(const QString& path, bool isFileList)
{
    m_thread = createListingThread(path, isFileList);
    // Queued, so that the slot runs on this object's thread and not on the worker, which it waits
    // for and deletes.
    connect(m_thread, &CqvFilePathThreadBase::signalFinishedList, this, &CqvFilePathBase::slotFinishedList,
        Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

void CqvFilePathBase::slotFinishedList(const qvFileInfoList& list, bool isFileList)
{
    QMutexLocker locker(&m_lock);
    if (m_thread) {
        // The current thread may be a later request's, only just started.
        endThreadLocked();
        if (!m_pending.empty()) {
            const auto next = m_pending.front();
            m_pending.pop_front();
            startThreadLocked(next.first, next.second);
        }
    }
    if (isFileList)
        emit signalFileList(list);
    else
        emit signalDirectoryList(list);
    if (!m_thread) emit signalFinished();
}
