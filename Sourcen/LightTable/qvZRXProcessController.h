#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QRandomGenerator>

#include <atomic>
#include <functional>

class CqvZRXLoadThumbnailThread;
class CqvZRXSaveImageAttributeThread;
class CqvZRXThumbnailObj;

// Loads the light table's thumbnails on ten worker threads and writes attributes on one save
// thread. Two load queues: the foreground one (what the user looks at) is served first and in
// order, the background one (the neighbourhood) at low priority in random order. Load
// requests, the finished slots and clearing run on the GUI thread; `queueSave` on any thread.
class CqvZRXProcessController : public QObject, public CqvSingleton<CqvZRXProcessController>
{
    Q_OBJECT
    friend class CqvSingleton<CqvZRXProcessController>;

public:
    static constexpr int kLoadThreadCount = 10;

    // The program uses the one instance; a controller of its own (tests) takes over the
    // thumbnail objects' load requests while it lives.
    CqvZRXProcessController();
    ~CqvZRXProcessController() override;

    void requestLoad(CqvZRXThumbnailObj* object, bool background);
    void queueSave(CqvZRXThumbnailObj* object);
    // Every dropped object gets load state 0 and is released.
    void clearLoadQueues();
    // Drops pending loads, stops running decodes at their next band, waits for the loader
    // threads and writes every pending save before it returns.
    void shutdown();
    bool isShuttingDown() const;

    // Who hears, on the GUI thread, that an object's load finished (the light table's
    // thumbnail model); without one nobody is told.
    using LoadFinishedHandler = std::function<void(CqvZRXThumbnailObj*)>;
    void setLoadFinishedHandler(LoadFinishedHandler handler);

    // Snapshots for progress and tests.
    QList<CqvZRXThumbnailObj*> foregroundQueue() const;
    QList<CqvZRXThumbnailObj*> backgroundQueue() const;
    bool isLoading(const CqvZRXThumbnailObj* object) const;
    bool isSaveQueued(const CqvZRXThumbnailObj* object) const;
    // Foreground objects queued or being loaded.
    int pendingForegroundCount() const;
    // True while anything is queued, loading or saving.
    bool isBusy() const;

    // Called by a loader thread when its object is done: hands it the next queued object and
    // returns true, or false when there is none (the thread then ends). The done object's
    // completion reaches the GUI thread queued.
    bool continueLoading(CqvZRXLoadThumbnailThread* thread);

signals:
    // Not emitted: completion reaches the thumbnail model through the load-finished handler.
    void signalThumbnailLoadFinished(CqvZRXThumbnailObj* thumbnailObj);
    // The number of foreground objects still queued or loading, always delivered queued, for
    // the panel's progress bar.
    void signalPendingForegroundCountChanged(int count);

private slots:
    void slotThumbnailLoadThreadFinished();
    void slotThumbnailSaveThreadFinished();

private:
    void initialize();
    bool enqueue(CqvZRXThumbnailObj* object, bool background, bool append);
    void startNextLoad();
    // under queueMutex
    CqvZRXThumbnailObj* takeNextLocked(bool& background);
    void startSave();
    void dropQueue(QList<CqvZRXThumbnailObj*>& queue);
    bool isLoadingLocked(const CqvZRXThumbnailObj* object) const;
    void reportPendingForeground();
    // Tells the load-finished handler, on the GUI thread, of the objects loader threads went on from.
    void deliverFinished();
    // Gives the heap's free pages back to the system once thumbnails were given up: when
    // nothing is queued, or after every hundred of them while loading goes on.
    void returnFreedMemory();

    bool initialized = false;
    bool shuttingDown = false;
    QList<CqvZRXThumbnailObj*> m_backgroundQueue;
    QList<CqvZRXThumbnailObj*> m_foregroundQueue;
    mutable QMutex queueMutex;
    QList<CqvZRXLoadThumbnailThread*> idleLoadThreads;
    QList<CqvZRXLoadThumbnailThread*> loadThreads;
    mutable QMutex threadMutex;
    QList<CqvZRXThumbnailObj*> saveQueue;
    mutable QMutex saveQueueMutex;
    CqvZRXSaveImageAttributeThread* saveThread = nullptr;
    mutable QMutex saveStartMutex;
    std::atomic<bool> m_cancel{false};
    QRandomGenerator m_random;
    LoadFinishedHandler m_loadFinishedHandler;
    int m_lastReportedPending = -1;
    // thumbnails given up since the heap was last trimmed; GUI thread
    int m_givenUpUntrimmed = 0;
    // objects done by a thread that went on, each with its reference and whether it was in
    // the foreground; under threadMutex
    QList<QPair<CqvZRXThumbnailObj*, bool>> m_finished;
};
