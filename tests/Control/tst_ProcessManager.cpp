/*
 * Runs CqvProcessManager with scan processes that save into a temporary folder, and checks when
 * queued processes start, finish, are replaced and are removed. The fixture builds the parameters,
 * adds processes and records events, while plain QObjects take the place of the scan frames a
 * process belongs to. Progress arrives through the event loop, so the tests wait for conditions
 * and turn "started after" into positions in the recorded event list. Saving may outlast the end
 * of the jobs, which is why files are counted after isSaved. The document feeder number and the
 * filter options outlive a manager and have to be reset between uses.
 */
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "qvProcessTestSupport.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace NqvProcessTest;

namespace {
// What happens in the queue, in order: the state texts as the manager passes them on (before
// it acts on them) and "<n>:start" when process n reports its scan start.
struct SqvManagerRecord
{
    // Both kinds of event go into one list, because the tests compare the position of a start with
    // the state texts before it.
    QStringList events;
    // Receiver of the lambda connections. Being declared after events it is destroyed first, which
    // ends the connections before the list they write to is gone.
    QObject context;

    // Call this before the first process is added, or state texts sent during addProcess are
    // missed.
    void watch(CqvProcessManager& manager)
    {
        QObject::connect(
            &manager, &CqvProcessManager::signalState, &context, [this](QString state) { events << state; });
    }
    // The number is the test's own label and is captured by value: process 2 is recorded as
    // "2:start".
    void follow(CqvProcess* process, int number)
    {
        QObject::connect(process, &CqvProcess::signalUpdateProgress, &context, [this, number](int percent) {
            // A progress of 0 percent is taken as the start. Should it be reported more than once,
            // indexOf still finds the first.
            if (percent == 0) events << QStringLiteral("%1:start").arg(number);
        });
    }
    // Returns -1 for an event that did not happen, which the tests use to show that a process was
    // not started.
    int indexOf(const QString& event) const { return int(events.indexOf(event)); }
    // "Saving" texts passed on before the event.
    int savingsBefore(const QString& event) const
    {
        // For "Saving", "2:start" the event is at index 1 and the result is 1. A missing event
        // gives -1, so it cannot be mistaken for one with no save before it.
        const int end = indexOf(event);
        return end < 0 ? -1 : int(events.mid(0, end).count(QStringLiteral("Saving")));
    }
};

// Serves events, deferred deletions included, until the condition holds.
bool waitServingDeletes(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    // Qt holds back deleteLater until control returns to an event loop of the level it was called
    // from, which may not happen while a test body merely processes events. Sending the
    // DeferredDelete events by hand lets the objects go before the condition is asked.
    return waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return condition();
        },
        timeoutMs);
}

// Google Test builds a new fixture for each test, so folder and record start out empty. A manager
// local to the test body is destroyed before these members, and its signals do not meet a dead
// record.
class ProcessManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpProcessTests();
        ASSERT_TRUE(m_output.isValid());
        // The feeder number is kept per program, not per manager; a count left by an earlier test
        // would shift the expected "1/3".
        CqvProcessManager::resetDocumentFeederNumber();
    }

    // A final scan of the standard frame, saved as TIFF into the test's folder, with a short
    // chain of its own.
    SqvProcessParameters finalScan(bool printLayout = false) const
    {
        SqvProcessParameters parameters = scanParameters();
        parameters.finalScan = true;
        parameters.destinationPath = m_output.path();
        parameters.fileFormat = 21;
        parameters.outputResolutionX = 300.0;
        parameters.outputResolutionY = 300.0;
        parameters.printLayout = printLayout;
        // The filter goes into the process list and the filter list in one call, so the two
        // describe the same chain.
        appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestKeep"),
            CqvTestFilter::typeId);
        return parameters;
    }

    // Adds a process and follows it as number `number`.
    CqvProcess* add(CqvProcessManager& manager, QObject& frame, int number, bool replace = false,
        bool printLayout = false, bool feeder = false, bool batch = false)
    {
        // The manager is handed fresh parameters on each call. Null is returned if it refuses the
        // process, so callers assert on the result.
        if (!manager.addProcess(finalScan(printLayout), &frame, nullptr, feeder, batch, replace))
            return nullptr;
        // The manager does not hand out the new process, so it is looked up by its frame. After a
        // replacement the old process may still be listed with the same frame, and the obsolete
        // check keeps it from being returned.
        for (CqvProcess* process : manager.getProcesses())
            if (process->getScanFrame() == &frame && !process->isObsolete()) {
                // The connection is made after addProcess has returned, so a start reported inside
                // that call is not in the record. The tests therefore look at the starts of later
                // processes.
                m_record.follow(process, number);
                return process;
            }
        return nullptr;
    }

    // Counts whatever files are in the folder, temporary ones included, so the saves have to be
    // over before the number means anything.
    int writtenFiles() const { return int(QDir(m_output.path()).entryList(QDir::Files).size()); }
    // Used in failure messages, to show which files were found.
    std::string fileNames() const { return QDir(m_output.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(); }

    // The folder is removed together with its content when the fixture is destroyed.
    QTemporaryDir m_output;
    SqvManagerRecord m_record;
};

// Finds the label by its object name, so the counter checks depend on that name staying as it is
// in the widget.
QString countText(const CqvStatusWidget& widget)
{
    return widget.findChild<QLabel*>(QStringLiteral("status_count_LBL"))->text();
}
} // namespace

TEST_F(ProcessManagerTest, TheFirstProcessStartsAtOnceAndTheSecondWhenTheFirstSaves)
{
    CqvStatusWidget widget;
    CqvProcessManager manager(&widget, nullptr);
    m_record.watch(manager);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject first, second;
    CqvProcess* one = add(manager, first, 1);
    ASSERT_TRUE(one);
    // The first process is already running when addProcess returns; no event has to be served for
    // it.
    EXPECT_TRUE(one->isRunning());
    CqvProcess* two = add(manager, second, 2);
    ASSERT_TRUE(two);
    EXPECT_FALSE(two->isRunning());
    EXPECT_EQ(manager.getProcesses(), (QList<CqvProcess*> {one, two}));

    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs)) << m_record.events.join('|').toStdString();
    // The condition cannot come true, so this simply serves events for 300 ms and gives a second
    // signalJobsFinished the chance to show up.
    waitUntil([] { return false; }, 300);
    // Exactly one "Saving" ahead of the second start: the second process waits for the first to
    // reach its save, and its own save comes later.
    EXPECT_EQ(m_record.savingsBefore(QStringLiteral("2:start")), 1)
        << m_record.events.join(' ').toStdString();
    EXPECT_EQ(finished.count(), 1);
    // The end of the jobs does not mean that both files are written, so the saves are awaited
    // before the files are counted.
    EXPECT_TRUE(waitUntil([&] { return one->isSaved() && two->isSaved(); }));
    EXPECT_EQ(writtenFiles(), 2);
}

TEST_F(ProcessManagerTest, APausedQueueStartsNothingUntilItIsResumed)
{
    CqvProcessManager manager(nullptr, nullptr);
    QSignalSpy paused(&manager, &CqvProcessManager::signalProcessingPaused);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject first, second;
    CqvProcess* one = add(manager, first, 1);
    CqvProcess* two = add(manager, second, 2);
    ASSERT_TRUE(one && two);
    // The first process has started by now. The pause does not stop it; it holds back the one
    // behind it.
    manager.setPaused(true);
    ASSERT_TRUE(waitUntil([&] { return paused.count() > 0; }, NqvTestEnv::kPatienceMs));
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(two->isRunning());
    // The running state is a snapshot, while the record shows that the second process did not
    // start at some moment in between either.
    EXPECT_EQ(m_record.indexOf(QStringLiteral("2:start")), -1);
    EXPECT_TRUE(manager.isPaused());
    // The jobs are not finished as long as a process is waiting, even though nothing runs.
    EXPECT_EQ(finished.count(), 0);

    // Resumed, the second runs; the queue then runs dry.
    manager.setPaused(false);
    // The test starts the waiting process with a call of its own after lifting the pause, and it
    // is running as soon as the call returns.
    manager.startNextProcess(nullptr);
    EXPECT_TRUE(two->isRunning());
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return two->isSaved(); }));
}

TEST_F(ProcessManagerTest, APauseIsClearedWhenTheQueueRunsDry)
{
    CqvProcessManager manager(nullptr, nullptr);
    QSignalSpy paused(&manager, &CqvProcessManager::signalProcessingPaused);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject frame;
    ASSERT_TRUE(add(manager, frame, 1));
    // Set while the only process is running, so there is nothing behind it that the pause could
    // hold back.
    manager.setPaused(true);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(paused.count(), 1);
    // The pause was announced once and then lifted by the manager itself; a process added later
    // would not be stuck behind it.
    EXPECT_FALSE(manager.isPaused());
}

TEST_F(ProcessManagerTest, AReplacedProcessIsObsoleteAndDestroyedWhenTheJobsEnd)
{
    CqvProcessManager manager(nullptr, nullptr);
    std::vector<std::pair<QObject*, QObject*>> obsolete;
    QObject::connect(&manager, &CqvProcessManager::signalObsoleteEntry, &m_record.context,
        [&](QObject* process, QObject* frame) { obsolete.emplace_back(process, frame); });
    QSignalSpy entries(&manager, &CqvProcessManager::signalNewEntry);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject first, second;
    CqvProcess* one = add(manager, first, 1);
    CqvProcess* old = add(manager, second, 2);
    ASSERT_TRUE(one && old);
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion.
    // The raw pointer must not be dereferenced after that.
    QPointer<CqvProcess> watched(old);
    // The second frame's process is still waiting behind the first when it is replaced. It stays
    // in the list for now, marked as obsolete.
    CqvProcess* renewed = add(manager, second, 3, true);
    ASSERT_TRUE(renewed);
    EXPECT_TRUE(old->isObsolete());
    ASSERT_EQ(obsolete.size(), 1u);
    EXPECT_EQ(obsolete[0].first, static_cast<QObject*>(old));
    EXPECT_EQ(obsolete[0].second, &second);
    // The replacement is announced as a new entry like the other two, which makes three.
    EXPECT_EQ(entries.count(), 3);
    // The new process takes the old one's place in the queue, and the obsolete one moves behind
    // it.
    EXPECT_EQ(manager.getProcesses(), (QList<CqvProcess*> {one, renewed, old}));

    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs));
    // The obsolete process lives until the jobs end, and its deletion needs the deferred events
    // served.
    EXPECT_TRUE(waitServingDeletes([&] { return watched.isNull(); }));
    EXPECT_EQ(manager.getProcesses(), (QList<CqvProcess*> {one, renewed}));
    // The obsolete process was passed over and never reported a start; hence two files and not
    // three.
    EXPECT_EQ(m_record.indexOf(QStringLiteral("2:start")), -1);
    // Both saves run on threads of their own; the first may still be writing its temporary file.
    EXPECT_TRUE(waitUntil([&] { return one->isSaved() && renewed->isSaved(); }));
    EXPECT_EQ(writtenFiles(), 2) << fileNames();
}

TEST_F(ProcessManagerTest, AFrameWhoseScanIsOverIsReplacedAtOnce)
{
    CqvProcessManager manager(nullptr, nullptr);
    QSignalSpy obsolete(&manager, &CqvProcessManager::signalObsoleteEntry);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject frame;
    CqvProcess* old = add(manager, frame, 1);
    ASSERT_TRUE(old);
    // With the jobs finished, the frame's process has nothing left to scan. This is what sets this
    // case apart from the replacement of a waiting process.
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs));
    QPointer<CqvProcess> watched(old);
    CqvProcess* renewed = add(manager, frame, 2, true);
    ASSERT_TRUE(renewed);
    // No obsolete entry is announced: the old process leaves the list at once, and the new one
    // runs without waiting.
    EXPECT_EQ(obsolete.count(), 0);
    EXPECT_EQ(manager.getProcesses(), QList<CqvProcess*> {renewed});
    EXPECT_TRUE(renewed->isRunning());
    EXPECT_TRUE(waitServingDeletes([&] { return watched.isNull(); }));
    // The spy has been counting since before the first run, so the second end of jobs is the count
    // of 2.
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 1; }, NqvTestEnv::kPatienceMs));
}

TEST_F(ProcessManagerTest, RemovingThePrintLayoutProcessesKeepsTheOthers)
{
    CqvStatusWidget widget;
    CqvProcessManager manager(&widget, nullptr);
    QSignalSpy cancelled(&manager, &CqvProcessManager::signalPaginorCancelled);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QObject first, second, third;
    CqvProcess* scan = add(manager, first, 1);
    // The last two arguments mean no replacement, but a print layout. QPointers are used because
    // the manager is going to destroy these processes.
    QPointer<CqvProcess> printA(add(manager, second, 2, false, true));
    QPointer<CqvProcess> printB(add(manager, third, 3, false, true));
    ASSERT_TRUE(scan && printA && printB);
    EXPECT_TRUE(printA->isPrintout());

    // Two signals write into one list, so their order can be checked. The context is declared
    // after the list and thus destroyed before it, which ends the connections in time.
    std::vector<QString> order;
    QObject context;
    QObject::connect(&manager, &CqvProcessManager::signalPaginorCancelled, &context,
        [&] { order.push_back(QStringLiteral("cancelled")); });
    QObject::connect(&manager, &CqvProcessManager::signalSavingNotFinished, &context,
        [&] { order.push_back(QStringLiteral("notFinished")); });
    manager.slotRemoveAllPaginorProcesses();
    // Checked directly after the call and without serving events: the waiting print-layout
    // processes are destroyed within it.
    EXPECT_TRUE(printA.isNull());
    EXPECT_TRUE(printB.isNull());
    EXPECT_EQ(manager.getProcesses(), QList<CqvProcess*> {scan});
    ASSERT_FALSE(order.empty());
    // Signals about unfinished saving may come first, but the cancellation has to be the last
    // word.
    EXPECT_EQ(order.back(), QStringLiteral("cancelled"));
    EXPECT_EQ(cancelled.count(), 1);
    // The ordinary scan was running during the removal and has to reach its end and its file
    // undisturbed.
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return scan->isSaved(); }));
}

TEST_F(ProcessManagerTest, ASuccessfulSaveFinishesThePrintLayoutOnlyWhenNoneIsLeft)
{
    // The same steps run without and with a waiting print-layout process; the trace tells which of
    // the two rounds failed.
    for (const bool printLayoutQueued : {false, true}) {
        SCOPED_TRACE(printLayoutQueued);
        CqvProcessManager manager(nullptr, nullptr);
        // The print-layout process stays queued and unsaved.
        manager.setPaused(true);
        QSignalSpy paginor(&manager, &CqvProcessManager::signalPaginorFinished);
        QObject first, second;
        CqvProcess* scan = add(manager, first, 1);
        ASSERT_TRUE(scan);
        if (printLayoutQueued) ASSERT_TRUE(add(manager, second, 2, false, true));
        // The test emits the signal itself, so the manager's reaction is seen without depending on
        // a real save.
        emit scan->signalSavingFinished(true);
        // In the round with a waiting print layout the signal must not come, so the full 500 ms
        // pass before the count of 0 is checked.
        waitUntil([&] { return paginor.count() > 0; }, 500);
        EXPECT_EQ(paginor.count(), printLayoutQueued ? 0 : 1);
    }
}

TEST_F(ProcessManagerTest, TheCounterShowsTheFeederNumberOrTheQueue)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int expectedBefore = options.getRunImageCount();
    // A run of three images, so that the fourth process shows what happens beyond the end.
    options.setRunImageCount(3);
    CqvStatusWidget widget;
    QObject frames[5];
    {
        CqvProcessManager manager(&widget, nullptr);
        manager.setPaused(true);
        QStringList shown;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(add(manager, frames[i], i + 1, false, false, true));
            shown << countText(widget);
        }
        // With the feeder the total is the run's image count, not the queue length. The number
        // goes 1, 2, 3 and wraps to 1 for the fourth process.
        EXPECT_EQ(shown, (QStringList {"1/3", "2/3", "3/3", "1/3"}));
        EXPECT_EQ(widget.currentCount(), 1);
    }
    {
        // The running number lives for the program run, not for one manager.
        CqvProcessManager manager(&widget, nullptr);
        // The first manager left the number at 1, so a new one continues with 2.
        ASSERT_TRUE(add(manager, frames[4], 5, false, false, true));
        EXPECT_EQ(countText(widget), QStringLiteral("2/3"));
    }
    // The reset keeps the feeder runs above from having an effect on the blocks that follow.
    CqvProcessManager::resetDocumentFeederNumber();
    {
        // Without the feeder the total is the queue; the current number stays unless it is beyond.
        CqvProcessManager manager(&widget, nullptr);
        // The widget starts with a number beyond the queue. The first process makes the total 1,
        // so 7 is out of range and becomes 1; the next two raise the total and leave the 1 in
        // place.
        widget.setCount(7, 7);
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(add(manager, frames[i], i + 1));
            shown << countText(widget);
        }
        EXPECT_EQ(shown, (QStringList {"1/1", "1/2", "1/3"}));
    }
    {
        // A batch of files queues each one when the one before is through, and that one starts
        // at once: the counter follows it up to "3/3".
        CqvProcessManager manager(&widget, nullptr);
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            CqvProcess* process = add(manager, frames[i], i + 1);
            ASSERT_TRUE(process);
            shown << countText(widget);
            // The next process is not added before this scan is done, so it finds no running scan
            // ahead of it and the current number moves along with the total.
            ASSERT_TRUE(waitUntil([process] { return process->isScanDone(); }, 30000));
        }
        EXPECT_EQ(shown, (QStringList {"1/1", "2/2", "3/3"}));
    }
    // The options are shared by the whole program, so the previous count is put back for the tests
    // that follow.
    options.setRunImageCount(expectedBefore);
}

TEST_F(ProcessManagerTest, ABatchOfFiveWritesFiveFilesAndFinishesOnce)
{
    CqvStatusWidget widget;
    CqvProcessManager manager(&widget, nullptr);
    // Needed for the start checks near the end: "3:start", for example, must have two "Saving"
    // texts before it.
    m_record.watch(manager);
    QSignalSpy finished(&manager, &CqvProcessManager::signalJobsFinished);
    QSignalSpy saved(&manager, &CqvProcessManager::signalSavingFinished);
    QObject frames[5];
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(add(manager, frames[i], i + 1, false, false, false, true));
    // All five are queued, but just the first has started.
    EXPECT_EQ(countText(widget), QStringLiteral("1/5"));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, 60000));
    // The jobs can be finished while files are still being written, so each process is asked until
    // the last one has saved.
    ASSERT_TRUE(waitUntil([&] {
        for (CqvProcess* process : manager.getProcesses())
            if (!process->isSaved()) return false;
        return true;
    }));
    // Leaves time for surplus signals before the counts are checked for exact numbers.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(finished.count(), 1) << m_record.events.join('|').toStdString();
    EXPECT_EQ(saved.count(), 5);
    EXPECT_EQ(writtenFiles(), 5);
    // Each process started after the one before it had its scan done.
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(m_record.savingsBefore(QStringLiteral("%1:start").arg(n)), n - 1) << n;
    EXPECT_EQ(countText(widget), QStringLiteral("5/5"));

    const QString tiffinfo = QStandardPaths::findExecutable(QStringLiteral("tiffinfo"));
    // The checks above have already run at this point; without the tool just the look into the
    // files is left out, and the test is reported as skipped.
    if (tiffinfo.isEmpty()) GTEST_SKIP() << "tiffinfo is not installed";
    for (const QString& name : QDir(m_output.path()).entryList(QDir::Files)) {
        QProcess tool;
        // The path is passed as an argument of its own and not through a shell, so blanks in it
        // need no quoting.
        tool.start(tiffinfo, {QDir(m_output.path()).filePath(name)});
        ASSERT_TRUE(tool.waitForFinished(NqvTestEnv::kPatienceMs));
        EXPECT_EQ(tool.exitCode(), 0) << name.toStdString();
        EXPECT_TRUE(
            QString::fromLocal8Bit(tool.readAllStandardOutput()).contains(QStringLiteral("Image Width: 300")))
            << name.toStdString();
    }
}

TEST_F(ProcessManagerTest, RemovingAllProcessesEmptiesTheQueue)
{
    CqvProcessManager manager(nullptr, nullptr);
    QObject first, second;
    // Both are held by QPointer because the removal covers the running process as well as the
    // waiting one.
    QPointer<CqvProcess> one(add(manager, first, 1));
    QPointer<CqvProcess> two(add(manager, second, 2));
    ASSERT_TRUE(one && two);
    manager.slotRemoveAllProcesses();
    // The list is empty as soon as the call returns, while the objects may go later through
    // deferred deletion, hence the wait below.
    EXPECT_TRUE(manager.getProcesses().isEmpty());
    EXPECT_TRUE(waitServingDeletes([&] { return one.isNull() && two.isNull(); }));
}
