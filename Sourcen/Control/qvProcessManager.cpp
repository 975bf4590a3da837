/*
 * Passes the scanner from process to process, driven by the processes' own signals. addProcess
 * connects a new process, puts it in mQueue and starts it if no other needs the scanner; the state
 * texts it emits later reach slotCheckStartNextProcess, which lets startNextProcess pick the next
 * one. Processes that have finished scanning stay in mQueue and still count in the status widget,
 * while obsolete ones are left out of the count and cleared away once nothing is left to start.
 * Disposing of a process can serve events that call back into the manager, so a queued process
 * leaves mQueue first.
 */
#include "Control/qvProcessManager.h"

#include "Control/qvProcess.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvProcessStatusLink.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>

namespace {
// The document feeder's running number: one count for the whole program run.
int documentFeederNumber = 1;

// The unchecked cast holds because addProcess alone fills the queue, and with CqvProcess objects
// only. The index must be in range.
CqvProcess* processAt(const QList<QObject*>& queue, int index)
{
    return static_cast<CqvProcess*>(queue.at(index));
}

// The context string has to match the one in the QT_TRANSLATE_NOOP marks further down; otherwise
// the lookup falls back to the untranslated text and the comparison with a state text fails.
QString translated(const char* text)
{
    return QCoreApplication::translate("CqvProcessManager", text);
}
} // namespace

CqvProcessManager::CqvProcessManager(CqvStatusWidget* statusWidget, QObject* progressReceiver)
    : QObject(nullptr), mStatusWidget(statusWidget), mProgressReceiver(progressReceiver)
{ }

CqvProcessManager::~CqvProcessManager()
{
    // A process's teardown serves events: nothing of it may reach the manager any more.
    const QList<QObject*> queue = mQueue;
    // The loop below runs over the copy, so a call that arrives during a delete finds an empty
    // queue instead of pointers to deleted processes.
    mQueue.clear();
    for (QObject* process : queue) {
        disconnect(process, nullptr, this, nullptr);
        delete process;
    }
}

void CqvProcessManager::resetDocumentFeederNumber()
{
    documentFeederNumber = 1;
}

// Sets the flag only. startNextProcess reads it when the scanner is to change hands, so a running
// process goes on, and clearing the flag starts nothing by itself.
void CqvProcessManager::setPaused(bool paused)
{
    mPaused = paused;
}

QList<CqvProcess*> CqvProcessManager::getProcesses() const
{
    QList<CqvProcess*> processes;
    for (QObject* process : mQueue) processes << static_cast<CqvProcess*>(process);
    return processes;
}

// Ends the work at once but leaves the deletion to the event loop, because a caller further up the
// stack may still be inside one of the process's own signals.
void CqvProcessManager::dispose(CqvProcess* process)
{
    process->teardown();
    process->deleteLater();
}

bool CqvProcessManager::addProcess(const SqvProcessParameters& parameters, QObject* scanFrame,
    QObject* receiver, bool documentFeederCount, bool batch, bool replace)
{
    auto* process = new CqvProcess(parameters, scanFrame, receiver);
    if (!process->isInitialised()) {
        dispose(process);
        return false;
    }
    process->setBatchProcess(batch);
    // The one connection whose failure rejects the process: without it the manager would not hear
    // that this process has finished saving.
    if (!connect(process, SIGNAL(signalSavingFinished(bool)), this, SLOT(slotSavingFinished(bool)),
            Qt::QueuedConnection)) {
        dispose(process);
        return false;
    }
    connect(process, &CqvProcess::signalScanningFinished, this, &CqvProcessManager::signalScanningFinished);
    connect(process, &CqvProcessBase::signalState, this, &CqvProcessManager::signalState);
    connect(process, &CqvProcessBase::signalErasedFromQueue, this, &CqvProcessManager::slotErasedFromQueue,
        Qt::QueuedConnection);
    connect(process, SIGNAL(signalBitmapDataWithoutScanningAvailable(int, QString)), this,
        SIGNAL(signalBitmapDataWithoutScanningAvailable()), Qt::QueuedConnection);
    // The process is connected to its own slot through the event loop, so image data that is there
    // without a scan is not handled inside the call that reports it.
    connect(process, SIGNAL(signalBitmapDataWithoutScanningAvailable(int, QString)), process,
        SLOT(slotNewImageData(int, QString)), Qt::QueuedConnection);

    // Index for the new process, -1 for the end. In a queue A, B, C where B has the same frame,
    // the place is 1. If B has scanned, it is removed and the queue becomes A, new, C; if not, it
    // becomes A, new, B, C with B obsolete.
    int place = -1;
    if (replace) {
        for (int i = 0; i < mQueue.size(); ++i) {
            CqvProcess* old = processAt(mQueue, i);
            if (old->getScanFrame() != scanFrame || old->isObsolete()) continue;
            place = i;
            if (old->isScanDone()) {
                mQueue.removeAt(i);
                dispose(old);
            } else {
                // It stays in the queue because isOtherProcessBusy must still see it while it
                // holds the scanner.
                old->setObsolete(true);
                emit signalObsoleteEntry(old, scanFrame);
                // The new process goes in front of the one it replaces.
            }
            break;
        }
    }
    // Disposing of the old process served events, which may have changed the queue.
    if (place < 0 || place > mQueue.size())
        mQueue.append(process);
    else
        mQueue.insert(place, process);

    emit signalNewEntry(process, scanFrame);
    // Connected after the relay to the manager's signalState, and Qt calls direct slots in the
    // order of connection: listeners get a state text before the queue acts on it.
    connect(process, &CqvProcessBase::signalState, this, &CqvProcessManager::slotCheckStartNextProcess);
    connect(process, &CqvProcess::signalPutInQueue, this, &CqvProcessManager::slotPutInQueue);

    process->enqueue();
    // The size alone does not decide: with two processes that have scanned and this new one it is
    // 3, and the new one still starts now.
    const bool startsNow = mQueue.size() == 1 || !isOtherProcessBusy(process);
    if (startsNow) {
        // Must come before the start, so that signals sent while the process starts already find
        // the status widget and the progress receiver.
        connectToUserInterface(process);
        process->slotStartProcess();
    }
    updateCounter(documentFeederCount, startsNow ? process : nullptr);
    return true;
}

bool CqvProcessManager::isOtherProcessBusy(const CqvProcess* process) const
{
    for (QObject* object : mQueue) {
        const auto* other = static_cast<const CqvProcess*>(object);
        // A process that merely waits counts as busy too, which keeps a newcomer from overtaking
        // it.
        if (other == process || other->isScanDone()) continue;
        // A replaced process that still scans keeps the scanner until its scan is over.
        if (!other->isObsolete() || other->isRunning()) return true;
    }
    return false;
}

void CqvProcessManager::updateCounter(bool documentFeederCount, const CqvProcess* started)
{
    if (!mStatusWidget) return;
    if (documentFeederCount) {
        // The pages of the run, which every feeder run sets; the launcher's count is known only
        // to host starts.
        const int expected = CqvSingleton<CqvFilterOptions>::instance().getRunImageCount();
        // With 3 expected images the calls show 1, 2 and 3 of 3 and leave the number at 4; the
        // next call starts again at 1.
        if (documentFeederNumber > expected) documentFeederNumber = 1;
        processStatusLink().setCount(mStatusWidget, documentFeederNumber, expected);
        ++documentFeederNumber;
        return;
    }
    int total = 0;
    int startedPosition = 0;
    for (QObject* object : mQueue) {
        if (static_cast<CqvProcess*>(object)->isObsolete()) continue;
        ++total;
        if (object == started) startedPosition = total;
    }
    // A process that starts at once is the one the widget follows from now on: a batch that
    // queues its files one by one, each after the one before is through, would otherwise
    // count "1/3" to its end.
    int current = startedPosition > 0 ? startedPosition : processStatusLink().currentCount(mStatusWidget);
    // The widget may still show a position from a longer queue: at 3 with only 2 processes left,
    // the counter becomes 1 of 2.
    if (current > total) current = 1;
    processStatusLink().setCount(mStatusWidget, current, total);
}

// Called before each start, so a process that is put back in the queue comes here again; the
// unique connections keep its signals from arriving twice.
void CqvProcessManager::connectToUserInterface(CqvProcess* process)
{
    if (mStatusWidget)
        connect(process, SIGNAL(signalInitStatusWidget()), processStatusLink().object(mStatusWidget),
            SLOT(slotInitAndConnect()), Qt::UniqueConnection);
    // Queued, because the slot deletes the print-layout processes, among them the one that sends
    // the signal.
    if (process->isPrintout())
        connect(process, SIGNAL(signalRemoveAllPaginorProcesses()), this,
            SLOT(slotRemoveAllPaginorProcesses()),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (mProgressReceiver && CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch())
        connect(process, SIGNAL(signalUpdateProgress(int)), mProgressReceiver, SLOT(slotSetProgress(int)),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

// Searches from the front of the queue, not from the sender's place. With A and the sender B
// scanned and C waiting, C is started and the widget shows 3 of 3.
void CqvProcessManager::startNextProcess(CqvProcess* sender)
{
    int position = 0;
    for (QObject* object : mQueue) {
        CqvProcess* process = static_cast<CqvProcess*>(object);
        if (process->isObsolete()) continue;
        ++position;
        if (process == sender || process->isScanDone()) continue;
        // The pause takes effect only when a process is waiting. That process stays in the queue,
        // and the flag stays set.
        if (mPaused) {
            emit signalProcessingPaused();
            return;
        }
        // A process that already has the scanner is not started a second time.
        if (process->isRunning()) return;
        connectToUserInterface(process);
        process->slotStartProcess();
        if (mStatusWidget) {
            int total = 0;
            for (QObject* other : mQueue)
                if (!static_cast<CqvProcess*>(other)->isObsolete()) ++total;
            processStatusLink().setCount(mStatusWidget, position, total);
        }
        return;
    }
    // Nothing was left to hold back, so the pause is reported and cleared; otherwise it would
    // carry over to the next jobs.
    if (mPaused) {
        emit signalProcessingPaused();
        mPaused = false;
    }
    // Out of the queue first: disposing of a process serves events that may reach the manager.
    QList<CqvProcess*> obsolete;
    // Runs backwards, so that removing an entry does not shift those still to be visited.
    for (int i = mQueue.size() - 1; i >= 0; --i) {
        CqvProcess* process = processAt(mQueue, i);
        if (!process->isObsolete()) continue;
        mQueue.removeAt(i);
        obsolete << process;
    }
    for (CqvProcess* process : obsolete) dispose(process);
    // Means that no process waits for the scanner any more. Saving may still go on; its end is
    // reported by slotSavingFinished.
    emit signalJobsFinished();
}

void CqvProcessManager::slotCheckStartNextProcess(QString state)
{
    auto* process = qobject_cast<CqvProcess*>(sender());
    if (!process || !mQueue.contains(process)) return;
    const auto is = [&state](int status) { return state == CqvProcessBase::getTranslatedStatus(status); };
    // Both tests are needed: the scanner must be free, and the text must be one of those that hand
    // it on, since others such as the not-saved text also arrive after the scan. Error texts are
    // matched by their beginning because the rest varies.
    if (process->isScanDone()
        && (is(CqvProcessBase::EqvProcessStatus_scannerWaitFailed)
            || is(CqvProcessBase::EqvProcessStatus_ioError) || is(CqvProcessBase::EqvProcessStatus_cancelled)
            || is(CqvProcessBase::EqvProcessStatus_filterError) || is(CqvProcessBase::EqvProcessStatus_saving)
            || state == translated(QT_TRANSLATE_NOOP("CqvProcessManager", "Unknown error"))
            || state.startsWith(translated(QT_TRANSLATE_NOOP("CqvProcessManager", "Error from")))))
        startNextProcess(process);
    // From here on exactly one signal goes out per state text: saved first, then a cancelled batch
    // process, then not saved, and for every other text that saving is not finished.
    if (process->isSaved()) {
        emit signalSavingFinished();
        return;
    }
    if (process->isBatchProcess() && process->isCancelled()) {
        emit signalBatchProcessSavingCanceled();
        return;
    }
    if (process->isScanDone() && is(CqvProcessBase::EqvProcessStatus_notSaved))
        emit signalBatchProcessSavingCanceled();
    else
        emit signalSavingNotFinished();
}

// The process keeps its place in mQueue and starts at once under the same condition as in
// addProcess; otherwise startNextProcess reaches it later.
void CqvProcessManager::slotPutInQueue()
{
    auto* process = qobject_cast<CqvProcess*>(sender());
    if (!process || !mQueue.contains(process)) return;
    process->enqueue();
    if (mQueue.size() == 1 || !isOtherProcessBusy(process)) {
        connectToUserInterface(process);
        process->slotStartProcess();
    }
}

void CqvProcessManager::slotSavingFinished(bool ok)
{
    if (ok) {
        bool printoutLeft = false;
        for (QObject* object : mQueue) {
            const auto* process = static_cast<CqvProcess*>(object);
            if (process->isPrintout() && !process->isSaved()) printoutLeft = true;
        }
        if (!printoutLeft) emit signalPaginorFinished();
    }
    // A failed save skips the print-layout check above but not this one. One process that is
    // neither cancelled nor through with saving holds the signal back; an empty queue lets it
    // pass.
    for (QObject* object : mQueue) {
        const auto* process = static_cast<CqvProcess*>(object);
        if (!process->isCancelled() && !process->isSavingDone()) return;
    }
    emit signalJobsFinishedAndSaved();
}

void CqvProcessManager::slotErasedFromQueue()
{
    emit signalProcessCanceled();
}

void CqvProcessManager::slotRemoveAllProcesses()
{
    const QList<QObject*> queue = mQueue;
    mQueue.clear();
    for (QObject* object : queue) dispose(static_cast<CqvProcess*>(object));
}

void CqvProcessManager::slotRemoveAllPaginorProcesses()
{
    if (mStatusWidget) processStatusLink().clear(mStatusWidget);
    // The index moves on only past processes that stay: after a removal the next one has slipped
    // into the same index.
    for (int i = 0; i < mQueue.size();) {
        CqvProcess* process = processAt(mQueue, i);
        if (!process->isPrintout()) {
            ++i;
            continue;
        }
        // Erasing a print-layout process asks for this removal again; this one covers it.
        disconnect(
            process, SIGNAL(signalRemoveAllPaginorProcesses()), this, SLOT(slotRemoveAllPaginorProcesses()));
        process->slotEraseFromQueue();
        mQueue.removeAt(i);
        delete process;
    }
    emit signalPaginorCancelled();
}
