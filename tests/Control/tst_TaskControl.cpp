/*
 * Runs the CqvTaskControl singleton with real control threads and checks how it starts, queues,
 * refuses, cancels and removes controls. Two test filters bring a control into a known state: one
 * waits in its main phase for a semaphore permit, the other asks for its own control again from
 * inside the run. The tests call the task control from the thread that created it and keep that
 * thread's events turning in waitUntil while the runs go on. The permits and the counter
 * blockEntered are shared by all tests, so SetUp and TearDown reset them.
 */
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterThread.h"
#include "Control/qvTaskControl.h"
#include "qvPixelTestFilters.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace NqvProcessList;

namespace {
// Starts without permits, so a blocking run waits until a test releases one. A permit released
// beforehand is kept and lets the next run straight through, which the tests need before a call of
// execute that returns after the run.
QSemaphore blockGate;
std::atomic<int> blockEntered {0};

// Its main phase waits for a permit of blockGate, whatever the cancel flag says.
class CqvBlockingTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tblk");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    // Counts before it waits, so a test that sees blockEntered rise knows that the run is inside
    // its main phase and can cancel, remove or queue at that point. It returns true even when the
    // control was cancelled meanwhile.
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        ++blockEntered;
        blockGate.acquire();
        return true;
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvBlockingTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }
};

// Its main phase asks the task control to execute its own control again, as a process's
// result handling on the control thread does.
std::atomic<bool> selfExecuted {false};
class CqvSelfExecutingTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tslf");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        // The name of the control is taken from the object name of the thread it runs in. The call
        // comes while this very run is going on, so it can be queued but not started at once.
        selfExecuted = CqvSingleton<CqvTaskControl>::instance().execute(
            QThread::currentThread()->objectName().toStdString());
        return CqvOffsetTestFilter::executeMain(inputs, outputs);
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvSelfExecutingTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }
};

// makeControl notes each control in created, and TearDown removes whatever is listed there, also
// after a test that stopped at a failed assertion. A test that calls newControl or remove itself
// has to keep the list right.
class TaskControlTest : public ::testing::Test
{
protected:
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    std::vector<std::string> created;

    void SetUp() override
    {
        registerPixelTestFilters();
        auto& list = CqvSingleton<CqvFilterList>::instance();
        // The filter list is a singleton that outlives the single test, so the factory may be
        // there already from an earlier one.
        if (!list.hasFactory(CqvBlockingTestFilter::typeId))
            list.registerFilter<CqvBlockingTestFilter>(CqvBlockingTestFilter::typeId);
        if (!list.hasFactory(CqvSelfExecutingTestFilter::typeId))
            list.registerFilter<CqvSelfExecutingTestFilter>(CqvSelfExecutingTestFilter::typeId);
        blockEntered = 0;
        // One test switches starting off. Switching it on here keeps a stop in the middle of that
        // test from holding up the tests after it.
        tasks.setStartEnabled(true);
    }
    void TearDown() override
    {
        // More permits than there can be waiting runs. A test that stopped early may leave runs
        // blocked, and their threads cannot end without a permit, so this comes before the
        // controls are removed.
        blockGate.release(64);
        for (const std::string& name : created) tasks.remove(name);
        // Threads of removed controls end and go away; the running count settles.
        waitUntil([] { return false; }, 300);
        // Takes back what nobody used, or a blocking run of the next test would pass without
        // waiting. It has to follow the wait above, in which runs that still wake up get their
        // permits.
        blockGate.tryAcquire(blockGate.available());
    }

    // Keeps the creator thread's events (deferred deletes included) turning until the test
    // holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = NqvTestEnv::kPatienceMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // processEvents leaves deferred deletes pending when no event loop was entered, so
            // they are sent explicitly. Otherwise objects given to deleteLater would stay for the
            // whole wait.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (done()) return true;
            QThread::msleep(5);
        }
        // Looks once more, as the condition may have come true during the last sleep. With a
        // condition that is always false, the function is a plain pause that keeps events turning.
        return done();
    }

    // Gives a control all that a run needs: one process item, one filter of the given type entered
    // under that item's name, and an 8 by 8 input. It starts nothing, so a test can connect to the
    // control's signals first.
    std::string makeControl(quint32 typeId, int offsetValue = 1)
    {
        const std::string name = tasks.newControl();
        EXPECT_FALSE(name.empty());
        created.push_back(name);
        CqvControl* control = tasks.getControlByID(name);
        CqvProcessList list;
        insertProcessItem(makeDefaultProcessItem("qvUSM"), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue("TestOffset", offsetValue);
        settings.setValue(filterNameKey, "qvUSM");
        control->setProcessListAndFilters(list, {{int(typeId), settings}});
        control->setInputBitmap(makeRgb16Bitmap(8, 8));
        return name;
    }
    bool anyRunning()
    {
        for (const std::string& name : created) {
            if (tasks.isRunning(name)) return true;
        }
        return false;
    }
};
} // namespace

TEST_F(TaskControlTest, NineExecutesRunEightAndQueueTheNinth)
{
    // The lambdas are connected without a receiver, so they run in the thread that emits, hence
    // the atomic counters. The loop makes all nine entries before the first execute, so the
    // threads merely count and do not insert into the map.
    std::map<std::string, std::atomic<int>> finished;
    for (int i = 0; i < 9; ++i) {
        const std::string name = makeControl(CqvBlockingTestFilter::typeId);
        QObject::connect(
            tasks.getControlByID(name), &CqvControl::signalFinished, [&finished, name] { ++finished[name]; });
        finished[name] = 0;
    }
    for (const std::string& name : created) EXPECT_TRUE(tasks.execute(name));
    ASSERT_TRUE(waitUntil([] { return blockEntered == 8; }));
    // The condition above is met as soon as eight runs are in. This pause gives a ninth the time
    // to get in, if it were started by mistake.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(blockEntered, 8);
    // isRunning also holds for a control that waits in the queue, so all nine answer true although
    // eight are in their main phase.
    for (const std::string& name : created) EXPECT_TRUE(tasks.isRunning(name)) << name;

    // A running control executed again is queued once, behind the ninth.
    EXPECT_TRUE(tasks.execute(created[0]));
    EXPECT_TRUE(tasks.execute(created[0]));

    // One run ends: the oldest queued control starts.
    blockGate.release(1);
    ASSERT_TRUE(waitUntil([] { return blockEntered == 9; }));

    // Nine runs have entered and one was let go, so eight are still waiting. The second run of
    // created[0] has nothing to do, does not reach the main phase and needs no permit, which is
    // why blockEntered stays at 9.
    blockGate.release(8);
    ASSERT_TRUE(waitUntil([this] { return !anyRunning(); }));
    // The re-executed control ran once more (with nothing left to do); the others once.
    for (const std::string& name : created) EXPECT_EQ(finished[name], name == created[0] ? 2 : 1) << name;
    EXPECT_EQ(blockEntered, 9);
}

TEST_F(TaskControlTest, RemovedRunningControlKeepsItsNameUntilItsThreadEnds)
{
    const std::string name = makeControl(CqvBlockingTestFilter::typeId);
    ASSERT_TRUE(tasks.execute(name));
    ASSERT_TRUE(waitUntil([] { return blockEntered == 1; }));

    tasks.remove(name);
    // The control is gone for the task control, so TearDown must not remove this name again.
    created.clear();
    EXPECT_EQ(tasks.getControlByID(name), nullptr);
    EXPECT_FALSE(tasks.isRunning(name));
    // The removed control's thread still hangs at the gate. If its name were given out now, two
    // threads could carry the same one.
    const std::string other = tasks.newControl();
    created.push_back(other);
    EXPECT_NE(other, name);

    blockGate.release(1);
    std::string again;
    // A name that is not the wanted one is given back at once, so the next round asks anew. The
    // loop ends when the thread is gone and its name is free again.
    ASSERT_TRUE(waitUntil([&] {
        again = tasks.newControl();
        if (again == name) return true;
        tasks.remove(again);
        return false;
    }));
    created.push_back(again);
}

TEST_F(TaskControlTest, AControlWithoutItsInputStartsNoRunNeitherAtOnceNorFromTheQueue)
{
    const std::string name = makeControl(CqvBlockingTestFilter::typeId);
    CqvControl* control = tasks.getControlByID(name);
    std::atomic<int> finished {0};
    QObject::connect(control, &CqvControl::signalFinished, [&finished] { ++finished; });
    CqvLogCapture log;

    // A run asked for again while one goes on waits in the queue; its owner takes the rows
    // back when the first ends, as a prescan does with its result.
    ASSERT_TRUE(tasks.execute(name));
    ASSERT_TRUE(waitUntil([] { return blockEntered == 1; }));
    // With its input marked as changed, the queued run would have work to do. If it does not
    // start, that is due to the released bitmaps and not to a lack of work.
    control->markInputChanged();
    ASSERT_TRUE(tasks.execute(name));
    auto owner = std::make_unique<QObject>();
    // Queued to the owner, so releaseBitmaps runs in this thread's event loop and not in the
    // thread that emits. The owner is destroyed before the last run, which ends the connection and
    // lets that run keep its bitmaps.
    QObject::connect(control, &CqvControl::signalFinished, owner.get(), [control] { control->releaseBitmaps(); },
        Qt::QueuedConnection);
    blockGate.release(1);
    ASSERT_TRUE(waitUntil([&] { return !tasks.isRunning(name); }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(blockEntered, 1);
    EXPECT_EQ(finished, 1);

    // Asked for with no input at all: not started.
    control->markInputChanged();
    EXPECT_FALSE(tasks.execute(name));
    EXPECT_FALSE(tasks.isRunning(name));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(finished, 1);
    // Neither request may get as far as the message about a missing input: the control is held
    // back before a run begins.
    EXPECT_FALSE(log.text().contains(QLatin1String("No input image available"))) << log.text().toStdString();

    // A new input runs again.
    owner.reset();
    control->setInputBitmap(makeRgb16Bitmap(8, 8));
    // Released first, because execute with true comes back after the run has ended: the counts are
    // checked right behind it without a wait. In the other order the call would wait for a permit
    // that this thread could not give.
    blockGate.release(1);
    EXPECT_TRUE(tasks.execute(name, true));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(blockEntered, 2);
}

TEST_F(TaskControlTest, HoldFlagQueuesAndDeactivateDequeues)
{
    const std::string name = makeControl(CqvBlockingTestFilter::typeId);
    tasks.setStartEnabled(false);
    // With starting switched off the request is accepted all the same. It waits in the queue, and
    // isRunning counts that as running.
    EXPECT_TRUE(tasks.execute(name));
    EXPECT_TRUE(tasks.isRunning(name));
    // Clearing the hold starts nothing by itself.
    tasks.setStartEnabled(true);
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(blockEntered, 0);

    tasks.deactivate(name);
    EXPECT_FALSE(tasks.isRunning(name));

    // The deactivation's cancel does not reach the next run: the owner's start clears it.
    blockGate.release(1);
    // The permit is there already, so this run passes the gate and has ended when execute returns.
    EXPECT_TRUE(tasks.execute(name, true));
    EXPECT_FALSE(tasks.isRunning(name));
    EXPECT_EQ(blockEntered, 1);
    EXPECT_NE(tasks.getControlByID(name)->getOutputBitmap(false), nullptr);

    // Nothing left to do: neither started nor queued.
    EXPECT_TRUE(tasks.execute(name));
    EXPECT_FALSE(tasks.isRunning(name));
}

TEST_F(TaskControlTest, CallsFromOtherThreadsAreRefused)
{
    const std::string name = makeControl(CqvOffsetTestFilter::typeId);
    {
        // An unknown name is refused without a line from the task control. The messages looked for
        // below thus belong to the calls from the wrong thread.
        CqvLogCapture log;
        EXPECT_FALSE(tasks.execute("qvControlThread9999"));
        EXPECT_TRUE(log.lines().filter("CqvTaskControl").isEmpty());
    }
    // fromWorker and executed start with the opposite of what is expected, so a worker that did
    // nothing could not pass the test.
    std::string fromWorker = "unset";
    CqvControl* control = nullptr;
    CqvControl* skipped = nullptr;
    bool executed = true;
    CqvLogCapture log;
    QThread* worker = QThread::create([&] {
        fromWorker = tasks.newControl();
        control = tasks.getControlByID(name);
        // The second argument skips the thread check, so the same lookup that fails one line above
        // finds the control here.
        skipped = tasks.getControlByID(name, true);
        executed = tasks.execute(name);
    });
    worker->start();
    // After the wait the worker has ended, so the variables it wrote can be read here without a
    // lock.
    ASSERT_TRUE(worker->wait(10000));
    delete worker;
    EXPECT_TRUE(fromWorker.empty());
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(skipped, tasks.getControlByID(name));
    EXPECT_FALSE(executed);
    const QStringList lines = log.lines();
    for (const char* line :
        {"qvDebug: CqvTaskControl::newControl : Error: Current thread is not the creator of the task "
         "control!",
            "qvDebug: CqvTaskControl::getControlByID : Error: Current thread is neither the creator, nor a "
            "control "
            "thread!",
            "qvDebug: CqvTaskControl::execute : Error: Current thread is not task control's creator thread!"})
        EXPECT_TRUE(lines.contains(line)) << line;
}

TEST_F(TaskControlTest, TwoHundredShortControlsAllFinish)
{
    // Each control gets an offset of its own, so an output that landed at the wrong control would
    // show.
    for (int i = 0; i < 200; ++i) makeControl(CqvOffsetTestFilter::typeId, i + 1);
    for (const std::string& name : created) ASSERT_TRUE(tasks.execute(name));
    ASSERT_TRUE(waitUntil([this] { return !anyRunning(); }, 120000));
    for (int i = 0; i < 200; ++i) {
        CqvControl* control = tasks.getControlByID(created[size_t(i)]);
        const CqvBitmapBase* output = control->getOutputBitmap(false);
        ASSERT_NE(output, nullptr) << i;
        // The offset comes on top of 2005: control 0 must give 2006 and control 199 must give
        // 2205.
        EXPECT_EQ(rgb16At(output, 3, 5)[1], 2005 + i + 1) << i;
        EXPECT_FALSE(control->hasWorkToDo()) << i;
    }
}

TEST(MainThread, NamingEnablesTheTaskControl)
{
    CqvLogCapture log;
    // An earlier name brings out the warning. The naming goes ahead all the same and replaces it.
    QThread::currentThread()->setObjectName("earlier");
    NqvMainThread::nameMainThread();
    EXPECT_EQ(QThread::currentThread()->objectName(), "qvMainThread");
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: main: Warning: Main thread already had the Qt object name \"earlier\"."));
}

TEST_F(TaskControlTest, DeactivatedRunFailsAndTheNextStartClearsTheCancel)
{
    const std::string name = makeControl(CqvBlockingTestFilter::typeId);
    CqvControl* control = tasks.getControlByID(name);
    QList<bool> results;
    QObject::connect(control, &CqvControl::signalFinished, [&results](bool ok) { results << ok; });
    ASSERT_TRUE(tasks.execute(name));
    ASSERT_TRUE(waitUntil([] { return blockEntered == 1; }));
    // Cancels the run while it is held in the filter, which ignores the flag. It ends with the
    // permit below, and counts as failed although the filter returns true.
    tasks.deactivate(name);
    blockGate.release(1);
    ASSERT_TRUE(waitUntil([&] { return !tasks.isRunning(name); }));
    EXPECT_EQ(results, QList<bool> {false});
    EXPECT_TRUE(control->isCancelled());
    // A failed run leaves its work undone. That is what the second execute finds to do.
    EXPECT_TRUE(control->hasWorkToDo());

    blockGate.release(1);
    ASSERT_TRUE(tasks.execute(name, true));
    EXPECT_EQ(results, (QList<bool> {false, true}));
    EXPECT_EQ(blockEntered, 2);
}

TEST(ThreadWait, BoundReachedIsLoggedAndTheWaitGoesOn)
{
    QSemaphore release;
    QThread* thread = QThread::create([&release] { release.acquire(); });
    thread->setObjectName("qvSlowThread");
    thread->start();
    // Lets the slow thread go after about 150 ms, well past the bound of 20 ms given below. The
    // wait thus reaches its bound, logs it and still goes on to the end of the thread, so false
    // means a late end and not a running thread.
    QThread* releaser = QThread::create([&release] {
        QThread::msleep(150);
        release.release();
    });
    releaser->start();
    CqvLogCapture log;
    EXPECT_FALSE(NqvThreadWait::waitForEnd(*thread, "Test::wait", 20));
    EXPECT_TRUE(thread->isFinished());
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: Test::wait : Warning: Thread \"qvSlowThread\" still runs after 20 ms; waiting on."))
        << log.lines().join('\n').toStdString();
    // This wait stays within its bound and gives true. Both threads must have ended before they
    // are deleted, since Qt aborts the program when a running QThread is destroyed.
    EXPECT_TRUE(NqvThreadWait::waitForEnd(*releaser, "Test::wait", 20000));
    delete thread;
    delete releaser;
}

TEST_F(TaskControlTest, ControlThreadExecutingItselfIsQueuedAndRunsAgain)
{
    const std::string name = makeControl(CqvSelfExecutingTestFilter::typeId);
    std::atomic<int> finished {0};
    QObject::connect(tasks.getControlByID(name), &CqvControl::signalFinished, [&finished] { ++finished; });
    selfExecuted = false;
    ASSERT_TRUE(tasks.execute(name));
    // Waits for both parts: the count may reach 2 in the control's thread before the task control
    // has noted the end of the run.
    ASSERT_TRUE(waitUntil([&] { return finished == 2 && !tasks.isRunning(name); }));
    EXPECT_TRUE(selfExecuted);
    // The second run found nothing to do.
    waitUntil([] { return false; }, 100);
    // The second run has no main phase and so does not ask again. Otherwise the control would
    // queue itself without end.
    EXPECT_EQ(finished, 2);
}
