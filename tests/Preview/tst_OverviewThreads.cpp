// The overview and special-operation threads on the scripted scanner and on the plug-in, and the
// overview settings dialog on its record.
#include "../Control/qvProcessTestSupport.h"

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Tools/qvOverviewSettings.h"
#include "Preview/Tools/qvOverviewSettingsDialog.h"
#include "Preview/Tools/qvOverviewThread.h"
#include "Preview/Scanner/qvSpecialScannerThread.h"
#include "Scanner/qvScannerList.h"
#include "qvScriptedScanner.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSemaphore>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace NqvProcessTest;

namespace {
// The same object serves every test in the program. The fixture below therefore saves the scanner
// id kept here and puts it back at the end.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The slides stand 1.5 apart and no two rectangles are equal, so comparing rectangles also checks
// which slides were scanned and in what order: slide 2 starts at 3.0.
QList<QRectF> slidePositions(int count)
{
    QList<QRectF> positions;
    for (int i = 0; i < count; ++i) positions << QRectF(i * 1.5, 0.0, 1.4, 0.9);
    return positions;
}

// What an overview thread said, in the order it arrived on the main thread: the context object
// lives there, so the thread's signals come queued, as they do to the user interface.
struct SqvOverviewRecord
{
    // The connections are tied to this object and end with it. The tests declare the record after
    // the thread, so it goes first and the thread can no longer call into it.
    QObject context;
    // Holds the order of the signals. Several updates in a row become one entry, so the expected
    // list does not depend on the number of slides; `updates` counts them all.
    QStringList events;
    int updates = 0;
    QStringList finished;

    // To be called before the thread starts, or "adapt on" is missed.
    void watch(CqvOverviewThread& thread)
    {
        QObject::connect(&thread, &CqvOverviewThread::signalAdaptForThumbnailScan, &context,
            [this](bool running) { events << (running ? QStringLiteral("adapt on") : QStringLiteral("adapt off")); });
        QObject::connect(&thread, &CqvOverviewThread::signalUpdateOverview, &context, [this] {
            ++updates;
            // Six slides in a row leave a single "update" here while `updates` goes up to 6.
            if (events.isEmpty() || events.last() != QLatin1String("update")) events << QStringLiteral("update");
        });
        QObject::connect(&thread, &CqvOverviewThread::signalOverviewThreadFinished, &context,
            [this](const QString& text) {
                finished << text;
                events << QStringLiteral("finished");
            });
    }
};

// Waits for the started thread's end, then lets its queued signals arrive ("adapt off" is its
// last). QThread::wait holds however early the thread ended; a spy on `finished` waits for an
// emission still to come and misses one sent before its wait began.
bool waitForEnd(CqvOverviewThread& thread, SqvOverviewRecord& record)
{
    // generous: on a loaded machine a run of several scripted slides takes well over 20 s
    if (!thread.wait(60000)) return false;
    // The signals are queued for the main thread, which was blocked in wait(). qWaitFor runs the
    // event loop and so lets them arrive.
    return QTest::qWaitFor([&] { return record.events.contains(QLatin1String("adapt off")); }, NqvTestEnv::kPatienceMs);
}

// The record must already be watching the thread. The result is false when the thread or its last
// signal does not come in time, and the tests assert on it before they look at the lists.
bool runToEnd(CqvOverviewThread& thread, SqvOverviewRecord& record)
{
    thread.start();
    return waitForEnd(thread, record);
}

// The fixture owns the lists, the cancel flag and the mutex, and the thread works on them through
// pointers. A test keeps its thread in a local variable, so the thread is gone before these
// members are.
class OverviewThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSavedId = options().getVendorAndScannerID();
        // the scripted scanner each test puts in goes again at its end
        NqvProcessTest::CqvScriptedScannerRemoval::armForThisTest();
    }
    void TearDown() override
    {
        // Other tests of this program expect the process tests' own factory under the key.
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvScriptedScannerFactory);
        // Puts back the id saved in SetUp, after the process tests' factory is registered again.
        options().setVendorAndScannerID(mSavedId);
    }

    // The thread gets the addresses of the members, not copies, so a test that wants other
    // positions sets mPositions before it calls this. The 2 is the overview mode, which a test
    // finds again in the scanner's last call.
    std::unique_ptr<CqvOverviewThread> makeThread(int modelId, const QString& source = QStringLiteral("scnr:Varnel"))
    {
        return std::make_unique<CqvOverviewThread>(
            nullptr, source, &mPositions, modelId, 2, &mImages, &mRects, &mCancel, &mListsMutex);
    }

    int mSavedId = 0;
    // Six slides: a magazine is called six times, once per position, while other scanners get one
    // call.
    QList<QRectF> mPositions = slidePositions(6);
    QList<QImage> mImages;
    QList<QRectF> mRects;
    // Set by the test or by cancelAndWait and read on the thread. The thread clears it at its end,
    // so the next scan does not start out cancelled.
    std::atomic<bool> mCancel {false};
    // Guards the image and rectangle lists, which the thread fills while the main thread may read
    // them.
    QMutex mListsMutex;
};
} // namespace

TEST_F(OverviewThreads, thePlugInAnswersOneOverviewCallThenTheThreadReportsTheEnd)
{
    if (!inFreshProcess()) return;
    ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
    std::unique_ptr<CqvOverviewThread> thread = makeThread(0);
    SqvOverviewRecord record;
    record.watch(*thread);
    ASSERT_TRUE(runToEnd(*thread, record));
    // One call brings one update even though no image came of it. The finished text comes before
    // "adapt off", which is the last signal of a run.
    EXPECT_EQ(record.events,
        QStringList({"adapt on", "update", "finished", "adapt off"}));
    EXPECT_EQ(record.updates, 1);
    EXPECT_EQ(record.finished, QStringList {QStringLiteral("Overview scan finished")});
    // The plug-in has no overview: its answer leaves the lists as they were.
    EXPECT_TRUE(mImages.isEmpty());
}

// Compares the calls at the scanner with the signals of the thread. A magazine is asked for the
// indexes 0 to 5 and redrawn after each; other scanners are asked once, with index 0. For two
// models the thread sends no update of its own.
TEST_F(OverviewThreads, magazinesTakeOneCallPerSlideTheOthersOneCallAndTwoModelsDrawThemselves)
{
    struct Case
    {
        const char* name;
        int modelId;
        int calls;
        int updates;
        QList<int> indexes;
    };
    const Case cases[] = {
        {"magazine A", CqvOverviewThread::kMagazineModelA, 6, 6, {0, 1, 2, 3, 4, 5}},
        {"magazine B", CqvOverviewThread::kMagazineModelB, 6, 6, {0, 1, 2, 3, 4, 5}},
        {"film holder", 0x2D1388, 1, 1, {0}},
        {"draws itself 0x400B4A", 0x400B4A, 1, 0, {0}},
        {"draws itself 0x400B4C", 0x400B4C, 1, 0, {0}},
    };
    for (const Case& c : cases) {
        // The lists belong to the fixture and keep what the case before has added, so they are
        // emptied for the sizes to fit the new case.
        mImages.clear();
        mRects.clear();
        SqvScannerScript script;
        // Only the thread's own updates are counted here.
        script.updatesOverview = false;
        script.overviewSize = QSize(144, 96);
        QList<int> indexes;
        QMutex indexesMutex;
        // Runs on the overview thread, hence the mutex. The list is read below without it because
        // the thread has ended by then.
        script.whileIn = [&](const char* hook, int value) {
            QMutexLocker lock(&indexesMutex);
            if (QLatin1String(hook) == QLatin1String("scanOverviewImage")) indexes << value;
        };
        CqvScriptedHookFactory& factory = useScriptedScanner(c.modelId, scannerHead(), script);
        std::unique_ptr<CqvOverviewThread> thread = makeThread(c.modelId);
        SqvOverviewRecord record;
        record.watch(*thread);
        ASSERT_TRUE(runToEnd(*thread, record)) << c.name;
        EXPECT_EQ(factory.calls().scanOverviewImage.load(), c.calls) << c.name;
        EXPECT_EQ(factory.calls().lastOverviewMode.load(), 2) << c.name;
        EXPECT_EQ(indexes, c.indexes) << c.name;
        EXPECT_EQ(record.updates, c.updates) << c.name;
        EXPECT_EQ(record.finished, QStringList {QStringLiteral("Overview scan finished")}) << c.name;
        EXPECT_EQ(mImages.size(), c.calls) << c.name;
        // One rectangle goes with each call, in order: all six for a magazine, just the first for
        // the others.
        EXPECT_EQ(mRects, mPositions.mid(0, c.calls)) << c.name;
        // Every scanner the thread made is gone again.
        EXPECT_EQ(factory.calls().made.load(), factory.calls().deleted.load()) << c.name;
    }
}

TEST_F(OverviewThreads, aCancelDuringAMagazineScanStopsAfterTheSlideUnderWayAndIsClearedAtTheEnd)
{
    // Two semaphores hold the thread at a known place: the hook reports that the slide has begun,
    // then waits until the test lets it go on. The cancel so falls within a slide and does not
    // depend on timing.
    QSemaphore inSlideTwo;
    QSemaphore goOn;
    SqvScannerScript script;
    script.overviewSize = QSize(144, 96);
    script.whileIn = [&](const char* hook, int index) {
        // Indexes start at 0, so this is the third slide; the slides 0 and 1 are finished and in
        // the lists.
        if (QLatin1String(hook) != QLatin1String("scanOverviewImage") || index != 2) return;
        inSlideTwo.release();
        goOn.acquire();
    };
    CqvScriptedHookFactory& factory = useScriptedScanner(CqvOverviewThread::kMagazineModelA, scannerHead(), script);
    std::unique_ptr<CqvOverviewThread> thread = makeThread(CqvOverviewThread::kMagazineModelA);
    SqvOverviewRecord record;
    record.watch(*thread);
    thread->start();
    ASSERT_TRUE(inSlideTwo.tryAcquire(1, 10000));
    // The user interface reads the lists while the scanner is busy: two slides are there.
    {
        // The scanner is held inside its slide at this moment. Getting the lock shows that the
        // thread does not keep it during a scan, otherwise this line would wait for ever. The
        // block ends the lock before the scan goes on, since the thread needs it to add the next
        // image.
        QMutexLocker lock(&mListsMutex);
        EXPECT_EQ(mImages.size(), 2);
    }
    // Set before the thread is let go; the other way round it could begin another slide before
    // seeing the flag.
    mCancel = true;
    goOn.release();
    ASSERT_TRUE(waitForEnd(*thread, record));
    // Slide 2 was under way and is finished, so there are three calls and three images out of six.
    // The end is still reported, as after a complete scan.
    EXPECT_EQ(factory.calls().scanOverviewImage.load(), 3);
    EXPECT_EQ(mImages.size(), 3);
    EXPECT_EQ(mRects, mPositions.mid(0, 3));
    EXPECT_FALSE(mCancel.load());
    EXPECT_EQ(record.finished.size(), 1);
}

TEST_F(OverviewThreads, withoutAScannerOnlyTheRunningStateComesAndGoesAndTheCancelIsCleared)
{
    std::unique_ptr<CqvOverviewThread> thread = makeThread(0, QStringLiteral("scnr:no such device"));
    SqvOverviewRecord record;
    record.watch(*thread);
    // Set before the start to show that the flag is cleared on this path too, where no scanner is
    // found and neither an update nor the finished text is sent.
    mCancel = true;
    ASSERT_TRUE(runToEnd(*thread, record));
    EXPECT_EQ(record.events, QStringList({"adapt on", "adapt off"}));
    EXPECT_FALSE(mCancel.load());
}

TEST_F(OverviewThreads, aHolderFillingAllThumbnailsInOneCallIsDrawnAfterEachWithTheImagesSoFar)
{
    SqvScannerScript script;
    script.overviewAllAtOnce = true;
    // The widths differ, so the second list entry can be told from the first.
    script.overviewImages = {QImage(40, 30, QImage::Format_RGB32), QImage(50, 30, QImage::Format_RGB32)};
    // Two positions for the two images. They are set before makeThread, which hands on the address
    // of this list.
    mPositions = slidePositions(2);
    useScriptedScanner(0x2D1388, scannerHead(), script);
    std::unique_ptr<CqvOverviewThread> thread = makeThread(0x2D1388);
    SqvOverviewRecord record;
    record.watch(*thread);
    // Each redraw finds the scanner's image already in the caller's list.
    QList<int> seen;
    // Connected without a context object, the function runs on the emitting thread at the moment
    // of the signal and sees the list as it is then; a queued call could find later images in it.
    // It takes the lock itself, so the signal must be sent without the lock held.
    QObject::connect(thread.get(), &CqvOverviewThread::signalUpdateOverview, [&] {
        QMutexLocker lock(&mListsMutex);
        seen << int(mImages.size());
    });
    ASSERT_TRUE(runToEnd(*thread, record));
    // The scanner asked for a redraw after each image of its one call; the thread adds one.
    EXPECT_EQ(seen, QList<int>({1, 2, 2}));
    ASSERT_EQ(mImages.size(), 2);
    EXPECT_EQ(mImages.at(1).size(), QSize(50, 30));
    EXPECT_EQ(mRects, mPositions);
}

TEST_F(OverviewThreads, anEndingProgramCancelsAndWaitsForTheRunningScan)
{
    SqvScannerScript script;
    // The scanner keeps scanning its first slide until it is told to stop.
    script.whileIn = [this](const char* hook, int) {
        if (QLatin1String(hook) != QLatin1String("scanOverviewImage")) return;
        while (!mCancel.load()) QThread::msleep(5);
    };
    CqvScriptedHookFactory& factory = useScriptedScanner(CqvOverviewThread::kMagazineModelB, scannerHead(), script);
    std::unique_ptr<CqvOverviewThread> thread = makeThread(CqvOverviewThread::kMagazineModelB);
    thread->start();
    // Waits until the scanner is inside its first slide, so that the cancel meets a running scan
    // and not a thread that is just starting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory.calls().scanOverviewImage.load() == 1; }, NqvTestEnv::kPatienceMs));
    // The hook leaves its loop only when mCancel is set, and the test does not set it. That the
    // call returns shows that it set the flag itself.
    thread->cancelAndWait();
    EXPECT_TRUE(thread->isFinished());
    // Six positions were waiting, but none was begun after the cancel.
    EXPECT_EQ(factory.calls().scanOverviewImage.load(), 1);
}

TEST_F(OverviewThreads, aScanThatOutlastsThePatienceIsLoggedOnceAndStillWaitedFor)
{
    SqvScannerScript script;
    // This scanner finishes its slide long after the cancel.
    script.whileIn = [](const char* hook, int) {
        if (QLatin1String(hook) == QLatin1String("scanOverviewImage")) QThread::msleep(400);
    };
    CqvScriptedHookFactory& factory = useScriptedScanner(0x2D1388, scannerHead(), script);
    std::unique_ptr<CqvOverviewThread> thread = makeThread(0x2D1388);
    thread->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory.calls().scanOverviewImage.load() == 1; }, NqvTestEnv::kPatienceMs));
    CqvLogCapture log;
    // The patience of 50 ms runs out well before the slide's 400 ms. The call then logs and goes
    // on waiting, so the thread has ended when it returns.
    thread->cancelAndWait(50);
    EXPECT_TRUE(thread->isFinished());
    // Counted, not just searched for: the slide lasts for several times the patience and the line
    // may still appear only once.
    EXPECT_EQ(log.text().count(QLatin1String("CqvOverviewThread: the overview scan has not ended after 50 ms")), 1)
        << log.text().toStdString();
}

TEST_F(OverviewThreads, theSpecialThreadCalibratesAndReportsAFailureOnlyForTheReportingModel)
{
    // Operation 0 is the calibration. `failures` is 1 only where the model reports and the
    // calibration fails. Operation 1 is unknown: the scanner is not calibrated, no failure is
    // sent, and the log says that it is not supported.
    struct Case
    {
        const char* name;
        int scannerId;
        int operation;
        bool answer;
        int calibrations;
        int failures;
        bool unsupportedLine;
    };
    const Case cases[] = {
        {"reporting model fails", CqvSpecialScannerThread::kCalibrationReportingModel, 0, false, 1, 1, false},
        {"reporting model succeeds", CqvSpecialScannerThread::kCalibrationReportingModel, 0, true, 1, 0, false},
        {"another model fails silently", 0x2D1C55, 0, false, 1, 0, false},
        {"unknown operation", CqvSpecialScannerThread::kCalibrationReportingModel, 1, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SqvScannerScript script;
        script.calibrateAnswer = c.answer;
        CqvScriptedHookFactory& factory = useScriptedScanner(c.scannerId, scannerHead(), script);
        CqvSpecialScannerThread thread(nullptr, QStringLiteral("scnr:Varnel"), c.operation);
        QStringList events;
        // Without a context object these functions run on the thread that emits. The list is
        // compared after wait(), when nothing is added to it any more from there.
        QObject::connect(&thread, &CqvSpecialScannerThread::signalAdaptForRunningOperation,
            [&](bool running, int operation) { events << QStringLiteral("adapt %1 %2").arg(running).arg(operation); });
        QObject::connect(&thread, &CqvSpecialScannerThread::signalCalibrationFailed,
            [&] { events << QStringLiteral("failed"); });
        QObject::connect(&thread, &CqvSpecialScannerThread::signalPreventHolderCheck,
            [&] { events << QStringLiteral("prevent"); });
        CqvLogCapture log;
        thread.start();
        ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs)) << c.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QLatin1String("prevent")); }, NqvTestEnv::kPatienceMs)) << c.name;
        // The order is fixed: running on, a failure if there is one, running off, then "prevent".
        // For the failing reporting model that is "adapt 1 0", "failed", "adapt 0 0", "prevent".
        // The operation number goes with both adapt signals, also when it is unknown.
        QStringList expected {QStringLiteral("adapt 1 %1").arg(c.operation)};
        if (c.failures) expected << QStringLiteral("failed");
        expected << QStringLiteral("adapt 0 %1").arg(c.operation) << QStringLiteral("prevent");
        EXPECT_EQ(events, expected) << c.name;
        EXPECT_EQ(factory.calls().calibrate.load(), c.calibrations) << c.name;
        EXPECT_EQ(log.text().contains(QLatin1String("CqvSpecialScannerThread: Warning: Operation not supported!")),
            c.unsupportedLine)
            << c.name;
        EXPECT_EQ(factory.calls().made.load(), factory.calls().deleted.load()) << c.name;
    }
}

TEST_F(OverviewThreads, theSpecialThreadWithoutAScannerOnlySendsItsClosingSignals)
{
    CqvSpecialScannerThread thread(nullptr, QStringLiteral("scnr:no such device"), 0);
    QSignalSpy adapt(&thread, &CqvSpecialScannerThread::signalAdaptForRunningOperation);
    QSignalSpy failed(&thread, &CqvSpecialScannerThread::signalCalibrationFailed);
    QSignalSpy prevent(&thread, &CqvSpecialScannerThread::signalPreventHolderCheck);
    thread.start();
    ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return prevent.count() == 1; }, NqvTestEnv::kPatienceMs));
    // One signal for the start and one for the end, so the user interface is released again. A
    // missing scanner does not count as a failed calibration.
    EXPECT_EQ(adapt.count(), 2);
    EXPECT_EQ(failed.count(), 0);
}

namespace {
// The four numbers 4, 50, 7 and 9 are all different, so a dialog that mixes up two fields is
// noticed.
SqvOverviewSettings sampleSettings()
{
    SqvOverviewSettings settings;
    settings.currentPosition = 4;
    settings.maximumNumberOfSlides = 50;
    settings.rotaryMagazine = true;
    settings.numberOfSlidesToScan = 7;
    settings.scanFromPosition = 9;
    settings.selection = QStringLiteral("1,3");
    settings.scanMode = 3;
    return settings;
}

// Compares field by field. A field added to the record has to be added here as well, or the test
// for Cancel does not see it change.
bool sameSettings(const SqvOverviewSettings& a, const SqvOverviewSettings& b)
{
    return a.currentPosition == b.currentPosition && a.maximumNumberOfSlides == b.maximumNumberOfSlides
        && a.rotaryMagazine == b.rotaryMagazine && a.numberOfSlidesToScan == b.numberOfSlidesToScan
        && a.scanFromPosition == b.scanFromPosition && a.selection == b.selection && a.scanMode == b.scanMode;
}
} // namespace

TEST(OverviewSettingsDialog, showsTheRecordAndTheSelectionTakesOnlyNumbersAndRanges)
{
    SqvOverviewSettings settings = sampleSettings();
    // The dialog keeps the pointer and writes through it on OK, so the record is declared first
    // and outlives it.
    CqvOverviewSettingsDialog dialog(&settings);
    const CqvOverviewSettingsDialog::SqvWidgets& ui = dialog.widgets();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvOverviewSettingsDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(ui.magazinSettingsGB->title(), QStringLiteral("Magazine settings"));
    EXPECT_EQ(ui.slidesGB->title(), QStringLiteral("Slides to scan"));
    EXPECT_EQ(ui.currentPositionEdit->value(), 4);
    EXPECT_EQ(ui.numberOfSlidesEdit->value(), 50);
    EXPECT_TRUE(ui.rotaryMagazineCheckBox->isChecked());
    EXPECT_EQ(ui.scanSlidesEdit->value(), 7);
    EXPECT_EQ(ui.scanFromPositionEdit->value(), 9);
    EXPECT_EQ(ui.scanSelectionEdit->text(), QStringLiteral("1,3"));
    EXPECT_TRUE(ui.radioButton3->isChecked());
    // All four fields share the range 1 to 100, which means that slides are counted from 1 here.
    for (QSpinBox* box : {ui.currentPositionEdit, ui.numberOfSlidesEdit, ui.scanSlidesEdit, ui.scanFromPositionEdit}) {
        EXPECT_EQ(box->minimum(), 1) << box->objectName().toStdString();
        EXPECT_EQ(box->maximum(), 100) << box->objectName().toStdString();
    }

    struct Case
    {
        const char* text;
        QValidator::State state;
    };
    // The validator looks at the form only: "9-2" passes although it runs backwards. A doubled
    // comma is Invalid and not merely Intermediate, so the edit refuses it while it is being
    // typed.
    const Case cases[] = {{"1,3,5-12", QValidator::Acceptable}, {"12", QValidator::Acceptable},
        {"9-2", QValidator::Acceptable}, {"1,,3", QValidator::Invalid}, {"1,a", QValidator::Invalid},
        {"abc", QValidator::Invalid}, {"1 3", QValidator::Invalid}};
    const QValidator* validator = ui.scanSelectionEdit->validator();
    ASSERT_NE(validator, nullptr);
    for (const Case& c : cases) {
        // validate() takes both arguments by reference and may change them, so it needs variables
        // and cannot be given the table's text directly.
        QString text = QString::fromLatin1(c.text);
        int position = 0;
        EXPECT_EQ(validator->validate(text, position), c.state) << c.text;
    }
    // Typed by hand, the second comma and the letter never arrive.
    ui.scanSelectionEdit->clear();
    QTest::keyClicks(ui.scanSelectionEdit, QStringLiteral("1,,3x"));
    EXPECT_EQ(ui.scanSelectionEdit->text(), QStringLiteral("1,3"));

    dialog.show();
    // The picture is taken after the window has come up on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/overview-settings.png")));
}

TEST(OverviewSettingsDialog, touchingAFieldChoosesItsScanModeAndOnlyOkStoresTheRecord)
{
    {
        SqvOverviewSettings settings = sampleSettings();
        settings.scanMode = 1;
        CqvOverviewSettingsDialog dialog(&settings);
        const CqvOverviewSettingsDialog::SqvWidgets& ui = dialog.widgets();
        EXPECT_TRUE(ui.radioButton1->isChecked());
        // The arrow key raises the position from 9 to 10, and this change alone moves the choice
        // from mode 1 to mode 2. The further keys go to 3, back to 1 and to 2 again: the field
        // touched last decides.
        ui.scanFromPositionEdit->setFocus();
        QTest::keyClick(ui.scanFromPositionEdit, Qt::Key_Up);
        EXPECT_TRUE(ui.radioButton2->isChecked());
        QTest::keyClick(ui.scanSelectionEdit, Qt::Key_5);
        EXPECT_TRUE(ui.radioButton3->isChecked());
        QTest::keyClick(ui.scanSlidesEdit, Qt::Key_Up);
        EXPECT_TRUE(ui.radioButton1->isChecked());
        // The second step, from 10 to 11. The check box clicked next belongs to no scan mode, so
        // mode 2 stays.
        QTest::keyClick(ui.scanFromPositionEdit, Qt::Key_Up);
        ui.rotaryMagazineCheckBox->click();
        ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(settings.scanMode, 2);
        EXPECT_EQ(settings.scanFromPosition, 11);
        // Edits made under another mode are stored too: the 7 raised to 8, and the 5 typed behind
        // "1,3", which makes "1,35". The position was not touched and stays 4.
        EXPECT_EQ(settings.numberOfSlidesToScan, 8);
        EXPECT_EQ(settings.selection, QStringLiteral("1,35"));
        EXPECT_FALSE(settings.rotaryMagazine);
        EXPECT_EQ(settings.currentPosition, 4);
    }
    {
        SqvOverviewSettings settings = sampleSettings();
        // A copy taken before the dialog exists. Until OK the edits live in the widgets, so after
        // Cancel the record must equal it in every field.
        const SqvOverviewSettings before = settings;
        CqvOverviewSettingsDialog dialog(&settings);
        const CqvOverviewSettingsDialog::SqvWidgets& ui = dialog.widgets();
        QTest::keyClick(ui.scanFromPositionEdit, Qt::Key_Up);
        ui.currentPositionEdit->setValue(20);
        ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(sameSettings(settings, before));
    }
    {
        // A record from nowhere: an unknown scan mode opens as mode 1, and OK writes 1 back.
        SqvOverviewSettings settings = sampleSettings();
        // Neither 1, 2 nor 3, so no radio button belongs to it. Opening the dialog must still
        // leave one checked.
        settings.scanMode = 7;
        CqvOverviewSettingsDialog dialog(&settings);
        EXPECT_TRUE(dialog.widgets().radioButton1->isChecked());
        dialog.widgets().buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(settings.scanMode, 1);
    }
}
