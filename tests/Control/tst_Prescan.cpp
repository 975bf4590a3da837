#include "Control/qvPrescan.h"
#include "Control/qvProgressThumbnail.h"
#include "qvPixelTestFilters.h"
#include "qvProcessTestSupport.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvProcessTest;

// Sets the pass states that getFullPercent reads.
class CqvPrescanTestAccess
{
public:
    static void setPending(CqvPrescan& prescan, bool main, bool second, bool infrared)
    {
        prescan.mExpOneArriving = main;
        prescan.mExpTwoArriving = second;
        prescan.mIrArriving = infrared;
    }
    static void setInfraredWithColour(CqvPrescan& prescan, bool together)
    {
        prescan.mCanScanIRWithRGB = together;
    }
};

namespace {
// The scripted scanner with the script of the running test; with `holdFurtherPasses` the second
// exposure and the infrared pass never arrive: the scan waits after the main pass until it is
// stopped.
class CqvHoldingScanner : public CqvScriptedScanner
{
public:
    CqvHoldingScanner(const SqvScannerScript& script, bool holdFurtherPasses)
        : CqvScriptedScanner(CqvBitmapHead(), script), m_hold(holdFurtherPasses)
    { }
    bool startScan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag, CqvBitmapBase* multiExposure,
        CqvBitmapBase* infrared) override
    {
        if (!m_hold) return CqvScriptedScanner::startScan(target, stopFlag, multiExposure, infrared);
        const bool scanned = CqvScriptedScanner::startScan(target, stopFlag, nullptr, nullptr);
        while (!(stopFlag && stopFlag->load())) QThread::msleep(5);
        return scanned;
    }

private:
    bool m_hold;
};

// Takes the place of the support's factory for "scnr:Varnel"; with the default script it
// makes the same scanner.
class CqvHoldingScannerFactory : public CqvScannerFactoryBase
{
public:
    static SqvScannerScript script;
    static bool hold;
    static QPointer<CqvScriptedScanner> last;

    CqvScannerBase* createDefaultScanner() override { return make(); }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return make(); }

private:
    static CqvScannerBase* make()
    {
        auto* scanner = new CqvHoldingScanner(script, hold);
        last = scanner;
        return scanner;
    }
};
SqvScannerScript CqvHoldingScannerFactory::script;
bool CqvHoldingScannerFactory::hold = false;
QPointer<CqvScriptedScanner> CqvHoldingScannerFactory::last;

// The preview area as the prescan sees it: it records what arrives, in order.
class CqvPrescanRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList events;
    std::vector<CqvRect> strips;
    std::vector<CqvRect> infraredStrips;
    std::vector<CqvBitmapBaseSPtr> stripBitmaps;
    // Taken in the infrared notice, as the preview area does.
    CqvPrescan* prescan = nullptr;
    std::unique_ptr<CqvBitmapBase> infrared;
    bool secondTakeWasNull = false;

    bool finished() const { return events.contains(QStringLiteral("finished")); }

public slots:
    void slotSetBitmapBlock(CqvBitmapBaseSPtr strip, CqvRect rect)
    {
        events << QStringLiteral("strip");
        strips.push_back(rect);
        stripBitmaps.push_back(strip);
    }
    void slotSetBitmapBlockIR(CqvBitmapBaseSPtr, CqvRect rect)
    {
        events << QStringLiteral("stripIR");
        infraredStrips.push_back(rect);
    }
    void slotBitmapComplete() { events << QStringLiteral("complete"); }
    void slotIrBmpAvailable()
    {
        events << QStringLiteral("ir");
        if (!prescan) return;
        infrared.reset(prescan->takeInfraredBitmap(true));
        secondTakeWasNull = prescan->takeInfraredBitmap(true) == nullptr;
    }
    void slotDeepstackedBmpAvailable() { events << QStringLiteral("deepstacked"); }
    void slotPrescanComplete() { events << QStringLiteral("finished"); }
};

SqvPrescanParameters prescanParameters()
{
    return scanParameters<SqvPrescanParameters>();
}

// The strips of a pass go down the image: each starts where the one before ended, except that
// an output the control computed as a whole comes again from the top; the last ends at the
// bottom. So every row arrives, and a row arrives twice only with a whole output.
bool stripsGoDown(const std::vector<CqvRect>& strips, int width, int height, QString* why)
{
    int sent = 0;
    for (const CqvRect& rect : strips) {
        const bool next = rect.top == sent;
        const bool whole = rect.top == 0 && rect.bottom == height;
        if (rect.left != 0 || rect.right != width || rect.bottom <= rect.top || !(next || whole)) {
            *why = QStringLiteral("strip %1..%2 after row %3").arg(rect.top).arg(rect.bottom).arg(sent);
            return false;
        }
        sent = rect.bottom;
    }
    if (sent != height) *why = QStringLiteral("the strips end at row %1").arg(sent);
    return sent == height;
}

// The prescan runs to its end (the recorder taking its infrared), and the queued calls after it
// have been served.
bool runsToTheEnd(CqvPrescan& prescan, CqvPrescanRecorder& recorder)
{
    recorder.prescan = &prescan;
    if (!prescan.isInitialised() || !waitUntil([&] { return recorder.finished(); })) return false;
    waitUntil([] { return false; }, 300);
    return true;
}

// As runsToTheEnd, once the status widget has been given a thumbnail; the thumbnails it is given
// are recorded (declared before the prescan: its teardown still delivers queued ones).
bool runsToTheEndShowing(
    CqvPrescan& prescan, CqvPrescanRecorder& recorder, std::vector<CqvBitmapBaseSPtr>& thumbnails)
{
    QObject::connect(&prescan, &CqvPrescan::signalSetBitmap, &recorder,
        [&thumbnails](CqvBitmapBaseSPtr bitmap) { thumbnails.push_back(bitmap); });
    recorder.prescan = &prescan;
    const bool shown = waitUntil([&] { return recorder.finished() && !thumbnails.empty(); });
    if (!shown)
        ADD_FAILURE() << thumbnails.size() << " thumbnails, events "
                      << recorder.events.join(QLatin1Char(',')).toStdString();
    waitUntil([] { return false; }, 300);
    return shown;
}

class PrescanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpProcessTests();
        CqvHoldingScannerFactory::script = SqvScannerScript();
        CqvHoldingScannerFactory::hold = false;
        CqvScannerList::instance().registerFactory(
            CqvScriptedScannerFactory::kKey, new CqvHoldingScannerFactory);
    }
    void TearDown() override
    {
        CqvHoldingScannerFactory::script = SqvScannerScript();
        CqvHoldingScannerFactory::hold = false;
    }
};
} // namespace

TEST_F(PrescanTest, AMainPassSendsItsRowsAsTheyArriveThenCompletesAndFinishes)
{
    CqvHoldingScannerFactory::script.gated = true;
    SqvPrescanParameters parameters = prescanParameters();
    // The unprocessed copy to compare the strips with.
    parameters.it8MinimumCalibrationZoomResolution = 300.0;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QStringLiteral("(front)"));
    ASSERT_TRUE(prescan.isInitialised());
    EXPECT_EQ(prescan.getProcessTitle(), QStringLiteral("Prescan (front)"));
    QSignalSpy progress(&prescan, &CqvPrescan::signalUpdateProgress);
    QSignalSpy states(&prescan, &CqvProcessBase::signalState);
    QSignalSpy errors(&prescan, &CqvPrescan::signalErrorOccured);
    ASSERT_TRUE(CqvHoldingScannerFactory::last);
    CqvLogCapture log;
    // Strip by strip: the rows of each reach the preview before the next is scanned.
    for (int strip = 1; strip <= 10 && !recorder.finished(); ++strip) {
        const size_t before = recorder.strips.size();
        CqvHoldingScannerFactory::last->releaseStrips(1);
        waitUntil([&] { return recorder.strips.size() > before; }, NqvTestEnv::kPatienceMs);
    }
    ASSERT_TRUE(waitUntil([&] { return recorder.finished(); }));
    waitUntil([] { return false; }, 300);

    QString why;
    EXPECT_TRUE(stripsGoDown(recorder.strips, 300, 150, &why)) << why.toStdString();
    // Strip by strip as the rows arrive, not one block at the end.
    EXPECT_GT(recorder.strips.size(), 1u);
    EXPECT_EQ(recorder.strips.front().top, 0);
    EXPECT_LT(recorder.strips.front().bottom, 150);
    // The chain scales to the scanned size: once all strips are in, the preview holds the
    // scanned rows unchanged (the last strip of each row counts; a whole output replaces what
    // the strip runs sent before).
    std::unique_ptr<CqvBitmapBase> copy(prescan.takeCalibrationCopy());
    ASSERT_TRUE(copy);
    for (size_t i = 0; i < recorder.strips.size(); ++i) {
        CqvRect rect = recorder.strips[i];
        for (size_t later = i + 1; later < recorder.strips.size(); ++later)
            if (recorder.strips[later].top == 0) rect.bottom = rect.top;
        if (rect.isEmpty()) continue;
        std::unique_ptr<CqvBitmapBase> rows(copy->getBlock(rect, 0));
        ASSERT_TRUE(rows);
        EXPECT_EQ(recorder.stripBitmaps[i]->getMD5Hash(), rows->getMD5Hash()) << rect.top;
    }
    const QStringList tail = recorder.events.mid(recorder.events.size() - 2);
    EXPECT_EQ(tail, (QStringList {"complete", "finished"}));
    EXPECT_EQ(recorder.events.count(QStringLiteral("complete")), 1);
    EXPECT_EQ(recorder.events.count(QStringLiteral("finished")), 1);
    EXPECT_TRUE(recorder.infraredStrips.empty());
    EXPECT_EQ(errors.count(), 0);
    ASSERT_GT(progress.count(), 0);
    for (const QList<QVariant>& call : progress) EXPECT_LE(call.at(0).toInt(), 100);
    QStringList texts;
    for (const QList<QVariant>& call : states) texts << call.at(0).toString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Scanning Image (100%)"))) << texts.join('|').toStdString();
    EXPECT_EQ(prescan.takeInfraredBitmap(true), nullptr);
    EXPECT_EQ(prescan.takeDeepstackedBitmap(true), nullptr);
    // The pass's end, after the run that completed it took the rows back, starts no run
    // without them.
    EXPECT_FALSE(log.text().contains(QLatin1String("No input image available"))) << log.text().toStdString();
}

// The result kept for a calibration is the last pass's output itself, not a copy beside it that
// the control would keep too (at 100 % each a whole picture); where the infrared pass still
// follows, it reuses the output and the result is a copy. Either way it holds the scanned rows.
TEST_F(PrescanTest, TheResultIsTheMainPassesOutputWhereNoPassFollowsIt)
{
    for (const bool infrared : {false, true}) {
        SCOPED_TRACE(infrared ? "an infrared pass follows" : "the main pass is the last");
        SqvPrescanParameters parameters = prescanParameters();
        parameters.infraredScan = infrared;
        // the unprocessed rows, to compare the result with
        parameters.it8MinimumCalibrationZoomResolution = 300.0;
        CqvPrescanRecorder recorder;
        CqvPrescan prescan(parameters, &recorder, QString());
        ASSERT_TRUE(runsToTheEnd(prescan, recorder));

        std::unique_ptr<CqvBitmapBase> result(prescan.takeResultBitmap());
        std::unique_ptr<CqvBitmapBase> scanned(prescan.takeCalibrationCopy());
        ASSERT_TRUE(result);
        ASSERT_TRUE(scanned);
        EXPECT_EQ(result->getMD5Hash(), scanned->getMD5Hash());
        CqvControl* control = prescan.getControl();
        ASSERT_TRUE(control);
        QMutexLocker lock(&control->bitmapLock());
        const CqvBitmapBase* output = control->getOutputBitmap(false);
        EXPECT_NE(output, result.get());
        if (!infrared) EXPECT_EQ(output, nullptr) << "the control keeps a copy of the result";
    }
}

TEST_F(PrescanTest, AnInfraredPassIsAnnouncedBeforeTheEndAndHandedOverOnce)
{
    SqvPrescanParameters parameters = prescanParameters();
    parameters.infraredScan = true;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QString());
    ASSERT_TRUE(runsToTheEnd(prescan, recorder));

    const int ir = int(recorder.events.indexOf(QStringLiteral("ir")));
    ASSERT_GE(ir, 0);
    EXPECT_LT(ir, int(recorder.events.indexOf(QStringLiteral("finished"))));
    EXPECT_EQ(recorder.events.last(), QStringLiteral("finished"));
    // The main pass completes on its own: no second exposure follows it.
    EXPECT_LT(int(recorder.events.indexOf(QStringLiteral("complete"))), ir);
    ASSERT_TRUE(recorder.infrared);
    EXPECT_EQ(recorder.infrared->getWidth(), 300);
    EXPECT_EQ(recorder.infrared->getHeight(), 150);
    EXPECT_TRUE(recorder.secondTakeWasNull);
    EXPECT_EQ(prescan.takeInfraredBitmap(false), nullptr);
    QString why;
    EXPECT_TRUE(stripsGoDown(recorder.strips, 300, 150, &why)) << why.toStdString();
    EXPECT_TRUE(stripsGoDown(recorder.infraredStrips, 300, 150, &why)) << why.toStdString();
}

TEST_F(PrescanTest, TheExposuresAreMergedAfterTheLastPass)
{
    for (const bool infrared : {false, true}) {
        SCOPED_TRACE(infrared);
        SqvPrescanParameters parameters = prescanParameters();
        parameters.deepstackFactor = 2.0;
        parameters.infraredScan = infrared;
        CqvPrescanRecorder recorder;
        CqvPrescan prescan(parameters, &recorder, QString());
        ASSERT_TRUE(prescan.isInitialised());
        ASSERT_TRUE(waitUntil([&] { return recorder.finished(); }));
        waitUntil([] { return false; }, 300);

        EXPECT_EQ(recorder.events.mid(recorder.events.size() - 3),
            (QStringList {"complete", "deepstacked", "finished"}))
            << recorder.events.join(' ').toStdString();
        EXPECT_EQ(recorder.events.count(QStringLiteral("complete")), 1);
        EXPECT_EQ(recorder.events.count(QStringLiteral("ir")), infrared ? 1 : 0);
        if (infrared)
            EXPECT_LT(recorder.events.indexOf(QStringLiteral("ir")), recorder.events.indexOf("deepstacked"));
        QString why;
        EXPECT_TRUE(stripsGoDown(recorder.strips, 300, 150, &why)) << why.toStdString();

        std::unique_ptr<CqvBitmapBase> merged(prescan.takeDeepstackedBitmap(true));
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->getWidth(), 300);
        EXPECT_EQ(merged->getHeight(), 150);
        EXPECT_EQ(prescan.takeDeepstackedBitmap(true), nullptr);
        std::unique_ptr<CqvBitmapBase> ir(prescan.takeInfraredBitmap(true));
        EXPECT_EQ(ir != nullptr, infrared);
    }
}

TEST_F(PrescanTest, TheFullPercentFoldsThePassIntoTheWholeScan)
{
    struct Case
    {
        double deepstack;
        bool infrared;
        bool infraredWithColour;
        bool mainPending;
        bool secondPending;
        bool infraredPending;
        int code;
        int expected;
    };
    const Case cases[] = {
        {0.0, false, false, true, false, false, 40, 40},
        {2.0, false, false, true, true, false, 40, 20},
        {2.0, false, false, false, true, false, 40, 70},
        {0.0, true, false, false, false, true, 40, 70},
        // Infrared read with the colours is no pass of its own.
        {0.0, true, true, true, false, true, 40, 40},
        {2.0, true, false, false, true, true, 50, 50},
        {2.0, true, false, true, true, true, 30, 10},
        {2.0, true, false, false, false, false, 99, 100},
    };
    // The scan waits for the test, so nothing changes the pass states meanwhile.
    CqvHoldingScannerFactory::script.gated = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deepstack << ' ' << c.infrared << ' ' << c.code);
        SqvPrescanParameters parameters = prescanParameters();
        parameters.deepstackFactor = c.deepstack;
        parameters.infraredScan = c.infrared;
        CqvPrescan prescan(parameters, nullptr, QString());
        ASSERT_TRUE(prescan.isInitialised());
        CqvPrescanTestAccess::setInfraredWithColour(prescan, c.infraredWithColour);
        CqvPrescanTestAccess::setPending(prescan, c.mainPending, c.secondPending, c.infraredPending);
        EXPECT_EQ(prescan.getFullPercent(c.code), c.expected);
    }
}

TEST_F(PrescanTest, AScannerErrorIsReportedWithItsReasonAndAnEmptyMessageOnlyLogged)
{
    struct Case
    {
        int code;
        const char* text;
        QStringList states;
        int errors;
    };
    const Case cases[] = {
        {104, "", {"I/O error"}, 1},
        {104, "Lamp failure", {"Lamp failure"}, 1},
        // A scan that failed at its start reports so too, not as progress.
        {102, "", {"I/O error"}, 1},
        {106, "", {}, 0},
        {106, "Warming up", {"Warming up"}, 0},
    };
    CqvHoldingScannerFactory::script.gated = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << ' ' << c.text);
        CqvPrescan prescan(prescanParameters(), nullptr, QString());
        ASSERT_TRUE(prescan.isInitialised());
        QSignalSpy states(&prescan, &CqvProcessBase::signalState);
        QSignalSpy errors(&prescan, &CqvPrescan::signalErrorOccured);
        CqvLogCapture log;
        prescan.slotNewImageData(c.code, QString::fromUtf8(c.text));
        // The stopped scan reports back; a failed start keeps "Cancelled" away.
        waitUntil([] { return false; }, 200);
        QStringList texts;
        for (const QList<QVariant>& call : states) texts << call.at(0).toString();
        EXPECT_EQ(texts, c.states);
        ASSERT_EQ(errors.count(), c.errors);
        // The error carries its reason itself: the receiver needs no earlier state for it.
        if (c.errors == 1) EXPECT_EQ(errors.first().first().toString(), c.states.last());
        EXPECT_EQ(prescan.isCancelled(), c.code == 104 || c.code == 102);
        EXPECT_EQ(
            log.lines().contains(QStringLiteral("qvDebug: CqvPrescan::slotNewImageData : Warning: Received "
                                                "'qvURbyMessage' with empty message string.")),
            c.code == 106 && QString::fromUtf8(c.text).isEmpty());
    }
}

TEST_F(PrescanTest, ACancelEndsTheWaitForTheSecondPassAndStartsNothing)
{
    CqvHoldingScannerFactory::hold = true;
    SqvPrescanParameters parameters = prescanParameters();
    parameters.deepstackFactor = 2.0;
    CqvPrescanRecorder recorder;
    auto prescan = std::make_unique<CqvPrescan>(parameters, &recorder, QString());
    ASSERT_TRUE(prescan->isInitialised());
    // The last main strip is sent just before the handler starts to wait for the second pass.
    ASSERT_TRUE(waitUntil([&] { return !recorder.strips.empty() && recorder.strips.back().bottom == 150; }));
    waitUntil([] { return false; }, 400);
    CqvTaskControl& tasks = CqvTaskControl::instance();
    ASSERT_TRUE(tasks.isRunning(prescan->getControlName()));
    const size_t stripsBefore = recorder.strips.size();

    QElapsedTimer timer;
    timer.start();
    prescan->slotCancelProcess();
    // Cancel takes the mutex the waiting handler holds: it returns once the wait has ended.
    // The bound only tells a wait that ended from one that hangs.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(waitUntil([&] { return !tasks.isRunning(prescan->getControlName()); }));
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(recorder.strips.size(), stripsBefore);
    EXPECT_FALSE(recorder.events.contains(QStringLiteral("deepstacked")));
    EXPECT_FALSE(recorder.finished());
    EXPECT_EQ(prescan->takeDeepstackedBitmap(true), nullptr);
    CqvControl* control = prescan->getControl();
    {
        QMutexLocker lock(&control->bitmapLock());
        EXPECT_EQ(control->getInputBitmap(false), nullptr);
    }
    prescan.reset();
}

TEST_F(PrescanTest, LowMemoryModeRunsTheControlOnlyOnTheCompletePass)
{
    SqvPrescanParameters parameters = prescanParameters();
    parameters.lowMemoryMode = true;
    CqvPrescanRecorder recorder;
    CqvLogCapture log;
    CqvPrescan prescan(parameters, &recorder, QString());
    QSignalSpy progress(&prescan, &CqvPrescan::signalUpdateProgress);
    ASSERT_TRUE(waitUntil([&] { return recorder.finished(); }));
    EXPECT_EQ(progress.count(), 0);
    ASSERT_EQ(recorder.strips.size(), 1u);
    EXPECT_EQ(recorder.strips[0], CqvRect(0, 0, 300, 150));
    // A run on a growing input would have been refused by the low-memory control.
    EXPECT_FALSE(log.lines().contains(QStringLiteral(
        "qvDebug: CqvControl::execute : Error: Invalid input bitmap, legal rect' mechanism is forbidden!")));
}

TEST_F(PrescanTest, AnIt8CalibrationPrescanKeepsOneUnprocessedCopy)
{
    SqvPrescanParameters parameters = prescanParameters();
    parameters.it8MinimumCalibrationZoomResolution = 300.0;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QString());
    EXPECT_EQ(prescan.getProcessTitle(), QStringLiteral("Prescan"));
    ASSERT_TRUE(waitUntil([&] { return recorder.finished(); }));
    std::unique_ptr<CqvBitmapBase> copy(prescan.takeCalibrationCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getWidth(), 300);
    EXPECT_EQ(copy->getHeight(), 150);
    QString why;
    EXPECT_TRUE(CqvScriptedScanner::matchesGradient(*copy, CqvScriptedScanner::Main, 0, 150, &why))
        << why.toStdString();
    EXPECT_EQ(prescan.takeCalibrationCopy(), nullptr);
}

TEST_F(PrescanTest, ThumbnailsFitTheStatusWidgetAndAOneBitScanShowsBlackAndWhite)
{
    for (const int depth : {8, 1}) {
        SCOPED_TRACE(depth);
        SqvPrescanParameters parameters = prescanParameters();
        parameters.bitmapHead.parameterSet().setValue("WantedBitDepth", depth);
        CqvPrescanRecorder recorder;
        CqvPrescan prescan(parameters, &recorder, QString());
        std::vector<CqvBitmapBaseSPtr> thumbnails;
        QObject context;
        QObject::connect(&prescan, &CqvPrescan::signalSetBitmap, &context,
            [&](CqvBitmapBaseSPtr bitmap) { thumbnails.push_back(bitmap); });
        ASSERT_TRUE(waitUntil([&] { return recorder.finished() && !thumbnails.empty(); }))
            << thumbnails.size() << " thumbnails, events "
            << recorder.events.join(QLatin1Char(',')).toStdString();
        for (const CqvBitmapBaseSPtr& thumbnail : thumbnails) {
            ASSERT_TRUE(thumbnail);
            EXPECT_LE(thumbnail->getWidth(), 71);
            EXPECT_LE(thumbnail->getHeight(), 71);
            EXPECT_GT(thumbnail->getWidth(), 0);
        }
        const QImage image = thumbnails.back()->toQImage(0.0);
        QSet<int> greys;
        bool grey = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                grey = grey && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
                greys.insert(qRed(pixel));
            }
        if (depth == 1) {
            EXPECT_TRUE(grey);
            EXPECT_LE(greys.size(), 2);
        } else {
            EXPECT_GT(greys.size(), 2);
        }
    }
}

// The pass-end thumbnail is scaled beside the control's run, which leaves its input alone (the
// scaling step comes first): the status widget gets the picture of the whole scan as it arrived,
// through the progress chain, as when the scaling held the run back.
TEST_F(PrescanTest, ThePassEndThumbnailScaledBesideTheRunShowsTheWholeScanAsItArrived)
{
    registerPixelTestFilters();
    SqvPrescanParameters parameters = prescanParameters();
    CqvParameterSet settings;
    settings.setValue("TestOffset", 900);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestOffset"),
        CqvOffsetTestFilter::typeId, settings);
    // the scanned rows, to scale the expected thumbnail from
    parameters.it8MinimumCalibrationZoomResolution = 300.0;
    std::vector<CqvBitmapBaseSPtr> thumbnails;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QString());
    ASSERT_TRUE(runsToTheEndShowing(prescan, recorder, thumbnails));
    ASSERT_TRUE(prescan.getControl());
    EXPECT_FALSE(prescan.getControl()->runMayChangeInput()) << prescan.getControl()->dumpProcessList().toStdString();

    std::unique_ptr<CqvBitmapBase> scanned(prescan.takeCalibrationCopy());
    ASSERT_TRUE(scanned);
    std::unique_ptr<CqvBitmapBase> small = NqvProgressThumbnail::scaleInput(*scanned, CqvSizeT<int>(71, 71), true);
    ASSERT_TRUE(small);
    CqvControl* progress = CqvTaskControl::instance().getControlByID(prescan.getProgressControlName());
    ASSERT_TRUE(progress);
    CqvProcessList list;
    CqvFilterSettingsList filters;
    progress->getProcessListAndFilters(list, filters, true, false, false);
    CqvControl reference("qvControlThread0000");
    reference.setProcessListAndFilters(list, filters);
    reference.setInputBitmap(small.release());
    ASSERT_TRUE(reference.executeNewRun());
    const CqvBitmapBase* expected = reference.getOutputBitmap(false);
    ASSERT_TRUE(expected);
    EXPECT_EQ(thumbnails.back()->getMD5Hash(), expected->getMD5Hash());
}

TEST_F(PrescanTest, TheThumbnailChainLeavesOutTheOutputStepsAndEndsInGammaAndRotation)
{
    SqvPrescanParameters parameters = prescanParameters();
    // The preview is turned a quarter: the thumbnail follows it.
    parameters.previewQuarterTurns = 1;
    CqvParameterSet keep;
    keep.setValue("TestStrength", 1);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestKeep"),
        CqvTestFilter::typeId, keep);
    appendFilter(
        parameters.processList, parameters.filterList, QStringLiteral("qvCMSWorkToOut"), EqvFilterTypeId_CMS);
    appendFilter(
        parameters.processList, parameters.filterList, QStringLiteral("qvQLR_1"), EqvFilterTypeId_CMS);
    std::vector<CqvBitmapBaseSPtr> thumbnails;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QString());
    ASSERT_TRUE(runsToTheEndShowing(prescan, recorder, thumbnails));
    CqvControl* progress = CqvTaskControl::instance().getControlByID(prescan.getProgressControlName());
    ASSERT_TRUE(progress);
    // Gamma and rotation come after the scan's own steps.
    EXPECT_EQ(itemIds(progress->getProcessList()), (QStringList {"qvTestKeep", "qvGamma", "qvRotation"}));
    EXPECT_GT(thumbnails.back()->getHeight(), thumbnails.back()->getWidth());
    // The scan's own chain keeps its steps.
    EXPECT_TRUE(prescan.getControl()->getFilterIDs().contains(QStringLiteral("qvCMSWorkToOut")));
}

TEST_F(PrescanTest, AFailedSetUpLeavesThePrescanIdle)
{
    SqvPrescanParameters parameters = prescanParameters();
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:NoSuchScanner")};
    CqvLogCapture log;
    CqvPrescanRecorder recorder;
    CqvPrescan prescan(parameters, &recorder, QString());
    EXPECT_FALSE(prescan.isInitialised());
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("qvDebug: CqvPrescan::CqvPrescan : Error: Initialization failed!")));
    EXPECT_TRUE(prescan.getProgressControlName().empty());
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(recorder.events.isEmpty());
}

#include "tst_Prescan.moc"

#include "qvTestEnv.h"