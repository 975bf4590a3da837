#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class CqvProcess;
class CqvStatusWidget;
struct SqvProcessParameters;

// The queue of final scans: one process per frame to be scanned, processed and saved, from a
// single scan, a batch, a document-feeder run or a print-layout run. One process at a time has
// the scanner; the next starts as soon as the running one no longer needs it (it saves, failed
// or was cancelled). The manager can pause between processes, replaces a frame's earlier
// process when the frame is scanned again, counts the processes in the status widget and tells
// its users when the jobs are finished, saved or cancelled.
//
// Everything runs on the main thread; the processes reach the manager through automatic or
// queued connections. The queue owns its processes.
class CqvProcessManager : public QObject
{
    Q_OBJECT

public:
    // Neither the status widget nor the progress receiver (auto-scan runs) is owned; both may
    // be null.
    CqvProcessManager(CqvStatusWidget* statusWidget, QObject* progressReceiver);
    ~CqvProcessManager() override;

    void setPaused(bool paused);
    bool isPaused() const { return mPaused; }

    // Creates and queues a final scan of the frame; starts it when nothing else waits or scans.
    // `documentFeederCount`: the counter shows the feeder's running number over the expected
    // number of images. `replace`: a process of the same frame still in the queue gives way.
    // False when the process could not be set up (it is not queued then).
    // `scanFrame` is the frame as its QObject base (callers that know the frame class upcast);
    // receivers of signalNewEntry and signalObsoleteEntry get it back with qobject_cast.
    bool addProcess(const SqvProcessParameters& parameters, QObject* scanFrame, QObject* receiver,
        bool documentFeederCount, bool batch, bool replace);
    // Starts the first queued process other than `sender`, or finishes the jobs.
    void startNextProcess(CqvProcess* sender);

    // The processes in queue order.
    QList<CqvProcess*> getProcesses() const;

    // The document feeder's running number lives for the whole program run; tests start it
    // again at 1 here.
    static void resetDocumentFeederNumber();

signals:
    void signalNewEntry(QObject* const process, QObject* const scanFrame);
    void signalObsoleteEntry(QObject* const process, QObject* const scanFrame);
    void signalPaginorFinished();
    void signalPaginorCancelled();
    void signalJobsFinished();
    void signalSavingNotFinished();
    void signalSavingFinished();
    void signalBatchProcessSavingCanceled();
    void signalScanningFinished(bool saved);
    void signalState(QString state);
    void signalJobsFinishedAndSaved();
    void signalProcessCanceled();
    void signalProcessingPaused();
    void signalBitmapDataWithoutScanningAvailable();

public slots:
    void slotRemoveAllProcesses();
    void slotRemoveAllPaginorProcesses();

private slots:
    void slotSavingFinished(bool ok);
    void slotCheckStartNextProcess(QString state);
    void slotPutInQueue();
    void slotErasedFromQueue();

private:
    // Status widget, print-layout removal and the auto-scan progress follow the process.
    void connectToUserInterface(CqvProcess* process);
    // Another process than `process` still waits for the scanner or scans.
    bool isOtherProcessBusy(const CqvProcess* process) const;
    // `started`: the process just started, whose place in the queue the counter then shows.
    void updateCounter(bool documentFeederCount, const CqvProcess* started);
    static void dispose(CqvProcess* process);

    QList<QObject*> mQueue;
    CqvStatusWidget* mStatusWidget = nullptr;
    QObject* mProgressReceiver = nullptr;
    bool mPaused = false;
};
