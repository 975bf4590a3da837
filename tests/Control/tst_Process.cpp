#include "Control/qvProcess.h"

#include "Control/qvHDRFrameFindingThread.h"

#include "Control/qvTcpSocket.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileScan.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvHDRFrameFindingController.h"
#include "qvPixelTestFilters.h"
#include "qvProcessTestSupport.h"
#include "qvTestLog.h"
#include "qvTestPoolThreads.h"
#include "qvTestTiff.h"

#include "qvTestEnv.h"
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <thread>

#include <sys/resource.h>

using namespace NqvProcessTest;

// The members a test sets up directly where driving a scanner to that state would need a
// scanner that stops between its exposures.
class CqvProcessTestAccess
{
public:
    struct SExposures
    {
        CqvBitmapBase* main = nullptr;
        CqvBitmapBase* second = nullptr;
        CqvBitmapBase* infrared = nullptr;
        bool mainArriving = false;
        bool secondArriving = false;
        bool infraredArriving = false;
        bool owned = false;
    };
    static void setExposures(CqvProcess& process, const SExposures& e)
    {
        process.mBmpExpOnePtr = e.main;
        process.mBmpExpTwoPtr = e.second;
        process.mBmpIrPtr = e.infrared;
        process.mOwnsExpOne = e.owned && e.main;
        process.mOwnsExpTwo = e.owned && e.second;
        process.mOwnsIr = e.owned && e.infrared;
        process.mExpOneArriving = e.mainArriving;
        process.mExpTwoArriving = e.secondArriving;
        process.mIrArriving = e.infraredArriving;
    }
    static void setCanScanInfraredWithRgb(CqvProcess& process, bool can) { process.mCanScanIRWithRGB = can; }
    static SqvProcessParameters& parameters(CqvProcess& process) { return *process.mProcessParameters; }
    static CqvRectD scanRect(const CqvProcess& process) { return process.mScanRect; }
    static void frameFound(CqvProcess& process, const CqvRotatedRectD& frame)
    {
        process.slotFrameFindingFinished(frame);
    }
};

namespace {
using Access = CqvProcessTestAccess;

// What a process reports, collected on the main thread.
class CqvProcessRecorder : public QObject
{
public:
    explicit CqvProcessRecorder(CqvProcess& process)
    {
        connect(&process, &CqvProcessBase::signalState, this, [this](QString s) { states << s; });
        connect(&process, &CqvProcess::signalUpdateProgress, this, [this](int p) { progress.push_back(p); });
        connect(&process, &CqvProcess::signalSetBitmap, this,
            [this](CqvBitmapBaseSPtr b) { previews.push_back(b); });
        connect(
            &process, &CqvProcess::signalScanningFinished, this, [this](bool s) { finished.push_back(s); });
    }
    QStringList states;
    std::vector<int> progress;
    std::vector<CqvBitmapBaseSPtr> previews;
    std::vector<bool> finished;
};

// One finished execution of a control as the control's thread saw it, before the process's
// own handler took the result.
struct SqvRun
{
    int inputWidth = 0;
    int outputWidth = 0;
    bool inputComplete = false;
    bool outputComplete = false;
    bool hasDeepstackInput = false;
    // Which gradient the input's first row holds.
    int inputPass = -1;
    QStringList filters;
};

class CqvRunRecorder
{
public:
    explicit CqvRunRecorder(CqvControl* control) : mControl(control)
    {
        QObject::connect(control, &CqvControl::signalFinished, [this](bool ok) {
            if (!ok) return;
            SqvRun run;
            {
                QMutexLocker lock(&mControl->bitmapLock());
                const CqvBitmapBase* in = mControl->getInputBitmap(false);
                const CqvBitmapBase* out = mControl->getOutputBitmap(false);
                const auto complete = [](const CqvBitmapBase* b) {
                    return b && (!b->hasLegalRect() || b->getLegalRectBottom() == b->getHeight());
                };
                run.inputWidth = in ? in->getWidth() : 0;
                run.outputWidth = out ? out->getWidth() : 0;
                run.inputComplete = complete(in);
                run.outputComplete = complete(out);
                run.hasDeepstackInput
                    = mControl->getNamedBitmap(QLatin1String(CqvControl::inputDeepstackName), false)
                    != nullptr;
                for (const auto pass : {CqvScriptedScanner::Main, CqvScriptedScanner::HighExposure})
                    if (in && CqvScriptedScanner::matchesGradient(*in, pass, 0, 1)) run.inputPass = pass;
            }
            run.filters = mControl->getFilterIDs();
            std::lock_guard<std::mutex> lock(mMutex);
            mRuns.push_back(run);
        });
    }
    std::vector<SqvRun> runs() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRuns;
    }

private:
    CqvControl* mControl;
    mutable std::mutex mMutex;
    std::vector<SqvRun> mRuns;
};

CqvScriptedScanner* scannerOf(const CqvProcess& process)
{
    CqvImageFileScan* source = process.getScanSource();
    return source ? qobject_cast<CqvScriptedScanner*>(source->getScanner()) : nullptr;
}

class ProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpProcessTests();
        registerPixelTestFilters();
        ASSERT_TRUE(mDir.isValid());
        CqvFilterOptions& options = CqvFilterOptions::instance();
        options.setLauncherKind(EqvLauncherNone);
        options.setLauncherImageCount(0);
        options.setShowAfterScan(false);
    }
    void TearDown() override
    {
        CqvFilterOptions& options = CqvFilterOptions::instance();
        options.setLauncherKind(EqvLauncherNone);
        options.setLauncherImageCount(0);
    }

    QString path(const QString& name) const { return mDir.filePath(name); }

    // A final scan of the 1 x 0.5 inch frame at 300 dpi, saved at 250 dpi to the file.
    SqvProcessParameters finalParameters(const QString& name, int fileType = 21, int bits = 8) const
    {
        SqvProcessParameters parameters = scanParameters();
        parameters.finalScan = true;
        parameters.bitmapHead.setBitsPerChannel(bits);
        parameters.outputMatch = 0;
        parameters.destinationPath = path(name);
        parameters.fileFormat = fileType;
        parameters.outputResolutionX = 250.0;
        parameters.outputResolutionY = 250.0;
        return parameters;
    }

    // Queues and starts the process and serves events until it has saved (or failed to).
    static bool runToTheEnd(CqvProcess& process, const CqvProcessRecorder& recorder, int timeoutMs = 30000)
    {
        process.enqueue();
        process.slotStartProcess();
        if (process.hasStartFailed()) return false;
        return waitUntil([&] { return !recorder.finished.empty(); }, timeoutMs);
    }

    QTemporaryDir mDir;
};

// An inverting step that works on 16-bit RGB, in place when asked.
void appendInvert(SqvProcessParameters& parameters, bool inPlace = false)
{
    CqvParameterSet settings;
    settings.setValue("TestInPlace", inPlace);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvInvertTest"),
        CqvInvertTestFilter::typeId, settings);
}
} // namespace

// ---- the road from the first row to the saved file ----

TEST_F(ProcessTest, AMainOnlyScanRunsTheChainWhileRowsArriveAndSavesOnce)
{
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = 30;
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        SqvProcessParameters parameters = finalParameters(batch ? "batch.tif" : "single.tif", 21, 16);
        appendInvert(parameters);
        CqvProcess process(parameters, nullptr, nullptr);
        ASSERT_TRUE(process.isInitialised());
        process.setBatchProcess(batch);
        CqvProcessRecorder recorder(process);
        CqvRunRecorder runs(process.getControl());
        CqvLogCapture log;
        process.enqueue();
        process.slotStartProcess();
        ASSERT_FALSE(process.hasStartFailed());
        CqvScriptedScanner* scanner = scannerOf(process);
        ASSERT_NE(scanner, nullptr);
        // Strip by strip: each new strip runs the chain on the rows that are in.
        for (int strip = 1; strip <= 4; ++strip) {
            scanner->releaseStrips(1);
            ASSERT_TRUE(waitUntil([&] { return int(runs.runs().size()) >= strip; })) << strip;
        }
        for (const SqvRun& run : runs.runs()) EXPECT_FALSE(run.outputComplete);
        scanner->releaseStrips(1);
        ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(recorder.finished, std::vector<bool> {true});
        EXPECT_TRUE(process.isSaved());
        EXPECT_TRUE(process.isScanDone());

        // One final result, saved once: nothing after "Finished", no cancel on the way.
        const QStringList tail
            = recorder.states.mid(recorder.states.indexOf(QStringLiteral("Processing...")));
        EXPECT_EQ(tail, (QStringList {"Processing...", "Saving", "Finished"}))
            << recorder.states.join('|').toStdString();
        ASSERT_FALSE(recorder.progress.empty());
        std::string sequence;
        for (int p : recorder.progress) sequence += std::to_string(p) + " ";
        EXPECT_EQ(recorder.progress.back(), 100) << sequence;
        for (const int p : recorder.progress) EXPECT_TRUE(p >= 0 && p <= 100) << p;
        EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));

        // The inverted scan went to the file.
        std::unique_ptr<CqvBitmapBase> saved(
            CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + parameters.destinationPath));
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->getWidth(), 300);
        ASSERT_EQ(saved->getHeight(), 150);
        for (const QPoint p : {QPoint(0, 0), QPoint(299, 149), QPoint(120, 77)}) {
            CqvRgb16 pixel {};
            saved->getPixel(CqvPointT<int>(p.x(), p.y()), pixel);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pixel[c],
                    65535
                        - CqvScriptedScanner::expectedSample(
                            CqvScriptedScanner::Main, p.x(), p.y(), c, 65535))
                    << p.x() << "," << p.y() << " channel " << c;
        }
        EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files).count(), batch ? 2 : 1);
        // Every run the scan asked for had its rows to work on.
        waitUntil([] { return false; }, 300);
        EXPECT_FALSE(log.text().contains(QLatin1String("No input image available"))) << log.text().toStdString();
    }
}

TEST_F(ProcessTest, LateCompletionEventsAfterTheResultChangeNothing)
{
    // An infrared scan ends with the infrared pass's own code and then the scan's end; a
    // batch run must still end "Saving", "Finished" without a cancel and at 100 percent.
    SqvProcessParameters parameters = finalParameters("infrared.tif");
    parameters.infraredScan = true;
    CqvProcess process(parameters, nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    process.setBatchProcess(true);
    CqvProcessRecorder recorder(process);
    ASSERT_TRUE(runToTheEnd(process, recorder));
    // Whatever the scanner still sends after the result was taken.
    for (const int code : {105, 100, 107, 99}) process.slotNewImageData(code, QString());
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(process.isSaved());
    EXPECT_FALSE(recorder.states.contains(QStringLiteral("Cancelled")))
        << recorder.states.join('|').toStdString();
    const QStringList tail = recorder.states.mid(recorder.states.indexOf(QStringLiteral("Processing...")));
    EXPECT_EQ(tail, (QStringList {"Processing...", "Saving", "Finished"}))
        << recorder.states.join('|').toStdString();
    for (const int p : recorder.progress) EXPECT_TRUE(p >= 0 && p <= 100) << p;
    EXPECT_EQ(recorder.finished, std::vector<bool> {true});
}

TEST_F(ProcessTest, SavedFilesCarryResolutionFilmBlockAndMakerNote)
{
    if (!NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("tiffdump") || !NqvTestEnv::hasTool("exiv2")
        || !NqvTestEnv::hasTool("jpeginfo"))
        GTEST_SKIP() << "libtiff-tools, exiv2 or jpeginfo missing";
    struct Case
    {
        const char* name;
        int fileType;
        bool filmTexts;
        int wantedDepth;
        bool saved;
    };
    // The scan is 16 bits deep; a JPEG file takes 8 only, so without that wish it fails.
    const Case cases[] = {{"film.tif", 21, true, 0, true}, {"plain.tif", 21, false, 0, true},
        {"scan.jpg", 20, true, 8, true}, {"deep.jpg", 20, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvProcessParameters parameters = finalParameters(QString::fromLatin1(c.name), c.fileType);
        parameters.bitmapHead.parameterSet().setValue("WantedBitDepth", c.wantedDepth);
        if (c.filmTexts) {
            CqvParameterSet& information = parameters.bitmapHead.parameterSet();
            information.setValue("FilmVendor", QStringLiteral("Kodak"));
            information.setValue("FilmBrand", QStringLiteral("Ektachrome"));
            information.setValue("FilmType", QStringLiteral("E100"));
        }
        CqvProcess process(parameters, nullptr, nullptr);
        CqvProcessRecorder recorder(process);
        CqvLogCapture log;
        ASSERT_TRUE(runToTheEnd(process, recorder));
        EXPECT_EQ(process.isSaved(), c.saved) << log.text().toStdString();
        const QString file = parameters.destinationPath;
        if (!c.saved) {
            // The name reserved for the save goes again.
            EXPECT_EQ(recorder.states.last(), QStringLiteral("Not saved successfully"));
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_EQ(recorder.finished, std::vector<bool> {true});
            continue;
        }
        EXPECT_EQ(process.getDisplayName(), QStringLiteral("file:") + file);

        QString makerNote;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pa"), file}, &makerNote), 0);
        EXPECT_TRUE(makerNote.contains(QLatin1String("Exif.Photo.MakerNote"))) << makerNote.toStdString();

        if (c.fileType == 20) {
            QString report;
            EXPECT_EQ(
                NqvTestEnv::runTool(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), file}, &report), 0);
            EXPECT_TRUE(report.trimmed().endsWith(QLatin1String(" OK"))) << report.toStdString();
            continue;
        }
        QString info;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {file}, &info), 0);
        EXPECT_TRUE(info.contains(QLatin1String("Resolution: 250, 250 pixels/inch"))) << info.toStdString();
        QString dump;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffdump"), {file}, &dump), 0);
        const QRegularExpression film(QStringLiteral("35244 \\(0x89ac\\) BYTE \\(1\\) (\\d+)<"));
        const QRegularExpressionMatch match = film.match(dump);
        EXPECT_EQ(match.hasMatch(), c.filmTexts) << dump.toStdString();
        if (match.hasMatch()) EXPECT_EQ(match.captured(1), QStringLiteral("288"));
    }
}

TEST_F(ProcessTest, ADeepstackScanScalesEachExposureThenRunsTheFullChainWithBoth)
{
    // Wanted at 150 dpi, scanned at 300: the scaling step halves each exposure on its own
    // before the alignment combines them.
    SqvProcessParameters parameters = finalParameters("deepstack.tif");
    parameters.deepstackFactor = 2.0;
    parameters.wantedWidth = 150;
    parameters.wantedHeight = 75;
    CqvProcess process(parameters, nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    CqvProcessRecorder recorder(process);
    CqvRunRecorder runs(process.getControl());
    ASSERT_TRUE(runToTheEnd(process, recorder));
    EXPECT_TRUE(process.isSaved());

    // The main pass may run several times while the scan is still under way (its last rows
    // can be in before the scanner says so); after that come one run per pass.
    std::vector<SqvRun> complete;
    for (const SqvRun& run : runs.runs()) {
        if (!run.inputComplete) continue;
        if (!complete.empty() && complete.back().inputPass == run.inputPass
            && complete.back().filters == run.filters && run.inputPass == CqvScriptedScanner::Main)
            continue;
        complete.push_back(run);
    }
    ASSERT_EQ(complete.size(), 3u);
    const QStringList scalingOnly {QStringLiteral("qvScaling")};
    EXPECT_EQ(complete[0].inputPass, CqvScriptedScanner::Main);
    EXPECT_EQ(complete[0].inputWidth, 300);
    EXPECT_EQ(complete[0].outputWidth, 150);
    EXPECT_EQ(complete[0].filters, scalingOnly);
    EXPECT_FALSE(complete[0].hasDeepstackInput);
    EXPECT_EQ(complete[1].inputPass, CqvScriptedScanner::HighExposure);
    EXPECT_EQ(complete[1].inputWidth, 300);
    EXPECT_EQ(complete[1].outputWidth, 150);
    EXPECT_EQ(complete[1].filters, scalingOnly);
    EXPECT_EQ(complete[2].inputWidth, 150);
    EXPECT_TRUE(complete[2].hasDeepstackInput);
    EXPECT_TRUE(complete[2].filters.contains(QStringLiteral("qvAlignmentDeepstack")));
    EXPECT_FALSE(complete[2].filters.contains(QStringLiteral("qvScaling")));

    std::unique_ptr<CqvBitmapBase> saved(
        CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + parameters.destinationPath));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getWidth(), 150);
    EXPECT_EQ(saved->getHeight(), 75);
}

// ---- progress previews ----

TEST_F(ProcessTest, ProgressPreviewsStartOnMultiplesOfFiveAndBelongToTheJobList)
{
    // Strips of 20 rows: the scanner's own first code is 13, which starts no preview.
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = 20;
    SqvProcessParameters parameters = finalParameters("previews.tif", 21, 16);
    // The preview chain inverts in place: its output is its input.
    appendInvert(parameters, true);
    CqvProcess process(parameters, nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    CqvProcessRecorder recorder(process);
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([&] { return !recorder.progress.empty() && recorder.progress.back() > 0; }));
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(recorder.previews.empty());
    CqvControl* progress = CqvTaskControl::instance().getControlByID(process.getProgressControlName());
    ASSERT_NE(progress, nullptr);

    struct Case
    {
        int code;
        bool preview;
    };
    const Case cases[] = {{44, false}, {45, true}, {46, false}, {50, true}, {55, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const size_t before = recorder.previews.size();
        process.slotNewImageData(c.code, QString());
        if (!c.preview) {
            waitUntil([] { return false; }, 200);
            EXPECT_EQ(recorder.previews.size(), before);
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return recorder.previews.size() == before + 1; }));
        const CqvBitmapBaseSPtr& preview = recorder.previews.back();
        // Square job-list thumbnails: the short side is 70.
        EXPECT_EQ(preview->getWidth(), 140);
        EXPECT_EQ(preview->getHeight(), 70);
        QMutexLocker lock(&progress->bitmapLock());
        EXPECT_NE(progress->getInputBitmap(false), preview.data());
        EXPECT_NE(progress->getOutputBitmap(false), preview.data());
    }
    ASSERT_EQ(recorder.previews.size(), 3u);
    EXPECT_NE(recorder.previews[0].data(), recorder.previews[1].data());
    EXPECT_NE(recorder.previews[1].data(), recorder.previews[2].data());
    process.slotCancelProcess();
}

TEST_F(ProcessTest, APreviewDoesNotWaitForTheRunningChain)
{
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = 20;
    CqvProcess process(finalParameters("busy.tif", 21, 16), nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    CqvProcessRecorder recorder(process);
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([&] { return !recorder.progress.empty() && recorder.progress.back() > 0; }));

    // A chain that runs long holds its control's bitmap lock to its end.
    CqvControl* control = process.getControl();
    std::atomic<bool> held {false};
    std::atomic<bool> release {false};
    std::thread holder([&] {
        QMutexLocker lock(&control->bitmapLock());
        held = true;
        // Held until the test has seen the call return: a preview that waited for the lock
        // would hang here, and CTest's time limit ends the test as failed. A limit of its own
        // would let the lock go early on a machine that left this thread waiting that long.
        while (!release) QThread::msleep(5);
    });
    while (!held) QThread::msleep(1);
    // Returns while the lock is still held.
    process.slotNewImageData(45, QString());
    release = true;
    holder.join();
    EXPECT_TRUE(waitUntil([&] { return !recorder.previews.empty(); }));
    process.slotCancelProcess();
}

// ---- codes and messages ----

namespace {
// The controlling program of an auto-scan run: the link's connection on a loopback server.
class CqvAutoScanPeer
{
public:
    bool connect()
    {
        if (!mServer.listen(QHostAddress::LocalHost, 0)) return false;
        CqvTcpSocket::instance().connectTo(QStringLiteral("127.0.0.1"), mServer.serverPort());
        if (!mServer.waitForNewConnection(NqvTestEnv::kPatienceMs)) return false;
        mPeer.reset(mServer.nextPendingConnection());
        return mPeer != nullptr;
    }
    // The messages that arrived so far, each read by its 32-bit big-endian length.
    QStringList messages()
    {
        QCoreApplication::processEvents();
        mPeer->waitForReadyRead(50);
        mBuffer += mPeer->readAll();
        while (mBuffer.size() >= 4) {
            const quint32 size = qFromBigEndian<quint32>(mBuffer.constData());
            if (quint32(mBuffer.size()) < 4 + size) break;
            mMessages << QString::fromUtf8(mBuffer.mid(4, int(size)));
            mBuffer.remove(0, int(4 + size));
        }
        return mMessages;
    }

private:
    QTcpServer mServer;
    std::unique_ptr<QTcpSocket> mPeer;
    QByteArray mBuffer;
    QStringList mMessages;
};
} // namespace

TEST_F(ProcessTest, AutoScanReportsEveryTenthPercentAnd99AndTheSave)
{
    CqvAutoScanPeer peer;
    ASSERT_TRUE(peer.connect());
    CqvFilterOptions::instance().setLauncherKind(EqvLauncherAutoScan);
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = 20;
    CqvLogCapture log;
    CqvProcess process(finalParameters("auto.tif"), nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    CqvProcessRecorder recorder(process);
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([&] { return !recorder.progress.empty() && recorder.progress.back() > 0; }));
    for (const int code : {90, 98, 99}) process.slotNewImageData(code, QString());
    ASSERT_TRUE(waitUntil([&] { return peer.messages().size() >= 2; }));
    EXPECT_EQ(peer.messages().mid(0, 2), (QStringList {"01002 90", "01002 99"}));

    scanner->releaseStrips(100);
    ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }))
        << recorder.states.join('|').toStdString() << log.text().toStdString();
    EXPECT_TRUE(process.isSaved());
    const QString saved = QStringLiteral("04001 Scan has been saved succesfully");
    EXPECT_TRUE(waitUntil([&] { return peer.messages().contains(saved); }))
        << peer.messages().join('|').toStdString();
    EXPECT_FALSE(peer.messages().contains(QStringLiteral("01002 98")));
}

TEST_F(ProcessTest, ScanEndCodesAndTheirStates)
{
    // "Cancelled" only for a scan that was running; a failed one keeps its failure text.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, const char*>> events;
        QStringList states;
    };
    const std::vector<Case> cases = {
        {"failed, then cancelled", {{102, ""}, {103, ""}}, {"I/O error"}},
        {"failed with a text", {{104, "Lamp broken"}, {103, ""}}, {"Lamp broken"}},
        {"cancelled", {{103, ""}}, {"Cancelled"}},
        {"scanner texts", {{106, "Warming up"}, {106, ""}}, {"Warming up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvProcess process(finalParameters("codes.tif"), nullptr, nullptr);
        ASSERT_TRUE(process.isInitialised());
        CqvProcessRecorder recorder(process);
        for (const auto& event : c.events)
            process.slotNewImageData(event.first, QString::fromUtf8(event.second));
        EXPECT_EQ(recorder.states, c.states);
        EXPECT_EQ(process.isScanDone(), c.events.back().first == 103);
    }
}

TEST_F(ProcessTest, FullPercentCountsTheFinishedExposures)
{
    auto bitmap = [] { return std::unique_ptr<CqvBitmapBase>(makeRgb16Bitmap(4, 4)); };
    const auto main = bitmap(), second = bitmap(), infrared = bitmap();
    struct Case
    {
        const char* name;
        Access::SExposures exposures;
        bool infraredWithRgb;
        int percent;
        int expected;
    };
    const Case cases[] = {
        {"main done, infrared at half", {main.get(), nullptr, infrared.get(), false, false, true}, false, 50,
            75},
        {"infrared in the main pass", {main.get(), nullptr, infrared.get(), false, false, true}, true, 50,
            100},
        {"main arriving", {main.get(), nullptr, nullptr, true}, false, 40, 40},
        {"three, second at half", {main.get(), second.get(), infrared.get(), false, true, true}, false, 50,
            50},
        {"rounded half up", {main.get(), second.get(), nullptr, false, true}, false, 1, 51},
        {"no scan", {}, false, 50, -1},
    };
    CqvProcess process(finalParameters("percent.tif"), nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Access::setExposures(process, c.exposures);
        Access::setCanScanInfraredWithRgb(process, c.infraredWithRgb);
        CqvLogCapture log;
        EXPECT_EQ(process.getFullPercent(c.percent), c.expected);
        EXPECT_EQ(
            log.text().contains(QLatin1String("CqvProcess::getFullPercent : Error: Illegal scan count!")),
            c.expected == -1);
    }
    Access::setExposures(process, {});
}

TEST_F(ProcessTest, ARunOnTooFewRowsOfAGrowingScanDoesNotEndTheScan)
{
    // The scaling step needs more input rows for its first output row than one strip of two
    // brings: that run fails, and the scan goes on.
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = 2;
    SqvProcessParameters parameters = finalParameters("few rows.tif");
    parameters.wantedWidth = 150;
    parameters.wantedHeight = 75;
    CqvProcess process(parameters, nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    CqvProcessRecorder recorder(process);
    std::atomic<int> failedRuns {0};
    QObject::connect(process.getControl(), &CqvControl::signalFinished, [&](bool ok) {
        if (!ok) ++failedRuns;
    });
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([&] { return failedRuns.load() > 0; }));
    waitUntil([] { return false; }, 100);
    EXPECT_FALSE(process.isCancelled());
    scanner->releaseStrips(1000);
    CqvLogCapture log;
    ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }, NqvTestEnv::kPatienceMs))
        << recorder.states.join('|').toStdString() << log.text().toStdString();
    EXPECT_TRUE(process.isSaved());
    EXPECT_FALSE(recorder.states.contains(QStringLiteral("Cancelled")));
}

TEST_F(ProcessTest, UnderALauncherTheSecondSaveQuitsTheApplicationTwoSecondsLater)
{
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setLauncherKind(EqvLauncherPhotoshop);
    // The count runs for the whole program session; two more saves reach the limit.
    const int before = CqvProcess::savedScanCount();
    options.setLauncherImageCount(before + 2);

    for (const char* name : {"first.tif", "second.tif"}) {
        SCOPED_TRACE(name);
        CqvProcess process(finalParameters(QString::fromLatin1(name)), nullptr, nullptr);
        CqvProcessRecorder recorder(process);
        ASSERT_TRUE(runToTheEnd(process, recorder));
        EXPECT_TRUE(process.isSaved());
    }
    EXPECT_EQ(CqvProcess::savedScanCount(), before + 2);
    QElapsedTimer sinceSave;
    sinceSave.start();
    // The application's own loop, which the quit ends (and which leaves the application
    // able to run loops again afterwards); the guard gives up after 10 s.
    // The guard is this test's own: a leftover would end a later test's loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Timers never fire early: a quit at once would come well before this.
    EXPECT_GE(sinceSave.elapsed(), 1500);
}

// A print-layout job tells the print layout that its page is saved, and a launcher waiting for
// its images does not count it: only scans the user asked for end the session.
TEST_F(ProcessTest, APrintoutJobReportsItsSaveAndIsNotCountedByTheLauncher)
{
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setLauncherKind(EqvLauncherPhotoshop);
    const int before = CqvProcess::savedScanCount();
    options.setLauncherImageCount(before + 1);

    for (const bool printout : {true, false}) {
        SCOPED_TRACE(printout);
        // The count is reached by the one job it counts; that session ends in no loop here.
        if (!printout) options.setLauncherKind(EqvLauncherNone);
        SqvProcessParameters parameters = finalParameters(printout ? "page.tif" : "scan.tif");
        parameters.printLayout = printout;
        CqvProcess process(parameters, nullptr, nullptr);
        std::vector<bool> savingFinished;
        QObject::connect(
            &process, &CqvProcess::signalSavingFinished, [&](bool saved) { savingFinished.push_back(saved); });
        CqvProcessRecorder recorder(process);
        ASSERT_TRUE(runToTheEnd(process, recorder));
        EXPECT_TRUE(process.isSaved());
        EXPECT_EQ(savingFinished, printout ? std::vector<bool> {true} : std::vector<bool> {});
        EXPECT_EQ(CqvProcess::savedScanCount(), before);
    }
}

// ---- border detection ----

TEST_F(ProcessTest, AFoundFrameCutsAllThreeExposuresAndTheZeroFrameKeepsTheScan)
{
    struct Case
    {
        const char* name;
        CqvRotatedRectD frame;
        bool passLists;
    };
    const Case cases[] = {
        {"turned frame", CqvRotatedRectD(0.2, 0.1, 0.6, 0.3, 10.0), false},
        {"nothing found", CqvRotatedRectD(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain must not run: the test looks at what the control was given.
        CqvTaskControl::instance().setStartEnabled(false);
        SqvProcessParameters parameters = finalParameters("frame.tif", 21, 16);
        appendInvert(parameters);
        CqvProcess process(parameters, nullptr, nullptr);
        ASSERT_TRUE(process.isInitialised());
        CqvProcessRecorder recorder(process);
        if (c.passLists) {
            CqvProcessList passList;
            CqvFilterSettingsList passFilters;
            appendFilter(passList, passFilters, QStringLiteral("qvTestKeep"), CqvTestFilter::typeId);
            Access::parameters(process).passProcessList = passList;
            Access::parameters(process).passFilterList = passFilters;
        }
        Access::SExposures exposures;
        for (CqvBitmapBase** target : {&exposures.main, &exposures.second, &exposures.infrared}) {
            *target = makeRgb16Bitmap(300, 150);
            (*target)->setResolution(qMakePair(300.0, 300.0));
        }
        exposures.owned = true;
        Access::setExposures(process, exposures);

        Access::frameFound(process, c.frame);

        const bool found = c.frame.rect().right != 0.0;
        const CqvRectD bounds = c.frame.boundingRect();
        const CqvRectT<int> expected = found
            ? CqvRectT<int>(int(bounds.left * 300 + 0.5), int(bounds.top * 300 + 0.5),
                int(bounds.right * 300 + 0.5), int(bounds.bottom * 300 + 0.5))
            : CqvRectT<int>(0, 0, 300, 150);
        CqvControl* control = process.getControl();
        {
            QMutexLocker lock(&control->bitmapLock());
            const CqvBitmapBase* main = control->getInputBitmap(false);
            const CqvBitmapBase* infrared = control->getInputBitmapIR(false);
            const CqvBitmapBase* second
                = control->getNamedBitmap(QLatin1String(CqvControl::inputDeepstackName), false);
            for (const CqvBitmapBase* cut : {main, infrared, second}) {
                ASSERT_NE(cut, nullptr);
                EXPECT_EQ(cut->getWidth(), expected.width());
                EXPECT_EQ(cut->getHeight(), expected.height());
                // The cut's first pixel is the scan's pixel at the rectangle's corner.
                const CqvRgb16 corner = rgb16At(cut, 0, 0);
                EXPECT_EQ(corner[1], 2000 + expected.top);
                EXPECT_EQ(corner[2], 30000 + expected.left);
            }
        }
        const SqvProcessParameters& after = Access::parameters(process);
        if (found) {
            EXPECT_EQ(after.scanArea, c.frame);
            EXPECT_EQ(after.wantedWidth, expected.width());
            EXPECT_EQ(after.wantedHeight, expected.height());
            EXPECT_EQ(Access::scanRect(process), bounds);
        } else {
            // Only the main lists go to the control.
            EXPECT_EQ(control->getFilterIDs(), itemIds(after.processList));
            EXPECT_EQ(after.scanArea, parameters.scanArea);
        }
        EXPECT_EQ(recorder.states, QStringList {"Processing..."});
    }
}

// ---- the result's file written while the scan goes on ----

namespace {
// The temporary files of saves in the folder.
QStringList tempFiles(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files | QDir::Hidden);
}

// A final scan whose scanner waits for each strip of `stripHeight` rows, through the inverting
// step.
SqvProcessParameters gatedScan(SqvProcessParameters parameters, int stripHeight, bool inPlace = false)
{
    CqvScriptedScannerFactory::script().gated = true;
    CqvScriptedScannerFactory::script().stripHeight = stripHeight;
    appendInvert(parameters, inPlace);
    return parameters;
}

// Starts a gated final scan and lets all strips but the last go, one after another with the
// chain's run on each; the last strip waits for the caller.
bool scanAllButTheLastStrip(CqvProcess& process, const CqvRunRecorder& runs, int stripHeight, int height)
{
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    if (process.hasStartFailed() || !scanner) return false;
    const int strips = (height + stripHeight - 1) / stripHeight;
    for (int strip = 1; strip < strips; ++strip) {
        scanner->releaseStrips(1);
        if (!waitUntil([&] { return int(runs.runs().size()) >= strip; })) return false;
    }
    return true;
}
} // namespace

TEST_F(ProcessTest, TheResultWrittenDuringTheScanEqualsTheWholeSaveByteForByte)
{
    struct Case
    {
        int stripHeight;
        int threads;
        bool inPlace;
    } cases[] = {{7, 1, false}, {7, 16, true}, {30, 1, true}, {30, 16, false}, {64, 16, false}, {150, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("strips of %1, %2 threads, in place %3")
                         .arg(c.stripHeight)
                         .arg(c.threads)
                         .arg(c.inPlace)
                         .toStdString());
        SqvPoolThreads pool(c.threads);
        QByteArray files[2];
        for (const bool streamed : {true, false}) {
            CqvProcess::setStreamedSaving(streamed);
            const QString name = streamed ? QStringLiteral("streamed.tif") : QStringLiteral("whole.tif");
            CqvProcess process(gatedScan(finalParameters(name, 21, 16), c.stripHeight, c.inPlace), nullptr, nullptr);
            ASSERT_TRUE(process.isInitialised());
            CqvProcessRecorder recorder(process);
            CqvRunRecorder runs(process.getControl());
            ASSERT_TRUE(scanAllButTheLastStrip(process, runs, c.stripHeight, 150));
            // Before the last strip the finished rows are in the file already, or nothing is.
            if (c.stripHeight < 150) EXPECT_EQ(tempFiles(mDir).size(), streamed ? 1 : 0);
            scannerOf(process)->releaseStrips(1);
            ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }, NqvTestEnv::kPatienceMs));
            EXPECT_TRUE(process.isSaved());
            files[streamed ? 0 : 1] = NqvTestEnv::readFile(path(name));
        }
        CqvProcess::setStreamedSaving(true);
        ASSERT_FALSE(files[0].isEmpty());
        QString why;
        EXPECT_TRUE(NqvTestTiff::sameBytesBesidesDate(files[0], files[1], &why)) << why.toStdString();
        EXPECT_TRUE(tempFiles(mDir).isEmpty()) << tempFiles(mDir).join(' ').toStdString();
    }
}

TEST_F(ProcessTest, AScanCancelledHalfWayLeavesNoFile)
{
    CqvProcess process(gatedScan(finalParameters("cancelled.tif", 21, 16), 30), nullptr, nullptr);
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    scanner->releaseStrips(2);
    ASSERT_TRUE(waitUntil([&] { return !tempFiles(mDir).isEmpty(); }));
    process.slotCancelProcess();
    EXPECT_TRUE(tempFiles(mDir).isEmpty());
    // Whatever the scanner and the chain still do after the cancel writes nothing.
    scanner->releaseStrips(3);
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(process.isSaved());
    EXPECT_TRUE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST_F(ProcessTest, AWriteErrorDuringTheScanFailsTheSave)
{
    CqvProcess process(gatedScan(finalParameters("full.tif", 21, 16), 30), nullptr, nullptr);
    CqvProcessRecorder recorder(process);
    CqvRunRecorder runs(process.getControl());

    // The disk fills up after 40 of the 150 rows of 300 x 6 bytes.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = rlim_t(8 + 40 * 300 * 6);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool scanned = scanAllButTheLastStrip(process, runs, 30, 150);
    // The rows of the failed write are gone at once; the save comes with the last strip.
    const QStringList during = tempFiles(mDir);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(scanned);
    EXPECT_TRUE(during.isEmpty()) << during.join(' ').toStdString();
    scannerOf(process)->releaseStrips(1);
    ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }, NqvTestEnv::kPatienceMs));

    // Reported as a failed save, although the disk has room again by the end.
    EXPECT_FALSE(process.isSaved());
    EXPECT_TRUE(process.isSavingDone());
    EXPECT_TRUE(recorder.states.contains(CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_notSaved)))
        << recorder.states.join('|').toStdString();
    EXPECT_FALSE(recorder.states.contains(CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_finished)));
    EXPECT_TRUE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST_F(ProcessTest, ARunThatFailsOnTheFirstRowsWhileTheScanEndsRunsAgainOnTheWholeScan)
{
    CqvProcess process(gatedScan(finalParameters("late.tif", 21, 16), 30), nullptr, nullptr);
    CqvProcessRecorder recorder(process);
    process.enqueue();
    process.slotStartProcess();
    CqvScriptedScanner* scanner = scannerOf(process);
    ASSERT_NE(scanner, nullptr);
    CqvPixelTestFilter::mainsCancelledWhileHeld() = 0;
    CqvPixelTestFilter::holdNextMain() = true;
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([] { return CqvPixelTestFilter::mainHeld().load(); }));
    // The rest of the rows arrive and the scan ends while the run on the first rows waits;
    // then that run fails, as a filter that needs every row fails on a part.
    scanner->releaseStrips(100);
    ASSERT_TRUE(waitUntil([&] { return scanner->scansEnded() == 1; }));
    waitUntil([] { return false; }, 200);
    process.getControl()->cancel();
    const bool finished = waitUntil([&] { return !recorder.finished.empty(); }, NqvTestEnv::kPatienceMs);
    CqvPixelTestFilter::holdNextMain() = false;
    ASSERT_TRUE(finished || waitUntil([&] { return !recorder.finished.empty(); }));
    EXPECT_EQ(CqvPixelTestFilter::mainsCancelledWhileHeld().load(), 1);
    // Not the chain's failure: it runs once more on the whole scan and the job is saved.
    EXPECT_TRUE(process.isSaved()) << recorder.states.join('|').toStdString();
    EXPECT_FALSE(recorder.states.contains(CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_cancelled)))
        << recorder.states.join('|').toStdString();
}

TEST_F(ProcessTest, TheScanEndStopsARunStillBusyWithTheRowsBeforeIt)
{
    CqvProcess process(gatedScan(finalParameters("held.tif", 21, 16), 30), nullptr, nullptr);
    CqvProcessRecorder recorder(process);
    CqvRunRecorder runs(process.getControl());
    ASSERT_TRUE(scanAllButTheLastStrip(process, runs, 30, 120));
    CqvScriptedScanner* scanner = scannerOf(process);
    // The run on the fourth strip waits in the chain while the last strip ends the scan.
    CqvPixelTestFilter::mainsCancelledWhileHeld() = 0;
    CqvPixelTestFilter::holdNextMain() = true;
    scanner->releaseStrips(1);
    ASSERT_TRUE(waitUntil([] { return CqvPixelTestFilter::mainHeld().load(); }));
    scanner->releaseStrips(1);
    const bool finished = waitUntil([&] { return !recorder.finished.empty(); });
    // A run that nobody stopped must not keep the process from its end.
    CqvPixelTestFilter::holdNextMain() = false;
    ASSERT_TRUE(finished || waitUntil([&] { return !recorder.finished.empty(); }));
    EXPECT_TRUE(finished) << "the held run was not stopped";
    EXPECT_EQ(CqvPixelTestFilter::mainsCancelledWhileHeld().load(), 1);

    // The stopped run is no failure of the scan: the last run makes the whole result.
    EXPECT_TRUE(process.isSaved());
    const QStringList tail = recorder.states.mid(recorder.states.indexOf(QStringLiteral("Processing...")));
    EXPECT_EQ(tail, (QStringList {"Processing...", "Saving", "Finished"})) << recorder.states.join('|').toStdString();
    std::unique_ptr<CqvBitmapBase> saved(
        CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path(QStringLiteral("held.tif"))));
    ASSERT_TRUE(saved);
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 89), QPoint(150, 100), QPoint(299, 149)}) {
        CqvRgb16 pixel {};
        saved->getPixel(CqvPointT<int>(p.x(), p.y()), pixel);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(pixel[c], 65535 - CqvScriptedScanner::expectedSample(CqvScriptedScanner::Main, p.x(), p.y(), c, 65535))
                << p.x() << "," << p.y() << " channel " << c;
    }
}

// ---- image-border detection ----

namespace {
// A grey picture of w x h pixels: `inside` within the rectangle (with a darker block in its
// middle third, so that it is no flat field), `outside` around it.
struct SqvDrawnPhoto
{
    QRect photo;
    int inside = 60;
    int outside = 250;
    int grey(int x, int y) const
    {
        if (!photo.contains(x, y)) return outside;
        const QRect block(photo.left() + photo.width() / 3, photo.top() + photo.height() / 3, photo.width() / 3,
            photo.height() / 3);
        return block.contains(x, y) ? inside / 2 : inside;
    }
};

CqvBitmapBase* rgb16Photo(int width, int height, const SqvDrawnPhoto& drawn, double dpi)
{
    auto* bitmap = new CqvRgb16Bitmap;
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0)) {
        delete bitmap;
        return nullptr;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            CqvRgb16& p = *bitmap->getPixelRef(x, y);
            p[0] = p[1] = p[2] = static_cast<unsigned short>(drawn.grey(x, y) * 257);
        }
    bitmap->setResolution(qMakePair(dpi, dpi));
    return bitmap;
}

// The found frame in pixels at `dpi`, its corners ordered.
QRectF framePixels(const CqvRotatedRectD& frame, double dpi)
{
    const CqvRectD b = frame.boundingRect();
    return QRectF(QPointF(std::min(b.left, b.right) * dpi, std::min(b.top, b.bottom) * dpi),
        QPointF(std::max(b.left, b.right) * dpi, std::max(b.top, b.bottom) * dpi));
}

bool edgesWithin(const QRectF& found, const QRect& drawn, double tolerance)
{
    return std::abs(found.left() - drawn.left()) <= tolerance && std::abs(found.top() - drawn.top()) <= tolerance
        && std::abs(found.right() - (drawn.right() + 1)) <= tolerance
        && std::abs(found.bottom() - (drawn.bottom() + 1)) <= tolerance;
}
} // namespace

TEST_F(ProcessTest, BorderDetectionSavesTheScanCutToTheDrawnPhoto)
{
    // a 3 x 2 inch scan at 300 dpi: a dark photo of 1.6 x 1 inch on white; with a second
    // exposure the border step follows its pass, on the control's thread
    const SqvDrawnPhoto drawn {QRect(150, 120, 480, 300)};
    for (const bool deepstack : {false, true}) {
        SCOPED_TRACE(deepstack ? "deepstack" : "one exposure");
        CqvScriptedScannerFactory::script().mainPicture = [drawn](int x, int y, int, int maxValue) {
            return drawn.grey(x, y) * maxValue / 255;
        };
        SqvProcessParameters parameters = finalParameters(deepstack ? "border2.tif" : "border.tif", 21, 16);
        parameters.scanArea = CqvRotatedRectD(0.0, 0.0, 3.0, 2.0, 0.0);
        parameters.wantedWidth = 900;
        parameters.wantedHeight = 600;
        parameters.outputResolutionX = parameters.outputResolutionY = 300.0;
        parameters.detectBorders = true;
        if (deepstack) parameters.deepstackFactor = 2.0;
        CqvProcess process(parameters, nullptr, nullptr);
        ASSERT_TRUE(process.isInitialised());
        CqvProcessRecorder recorder(process);
        ASSERT_TRUE(runToTheEnd(process, recorder, 60000));
        EXPECT_TRUE(recorder.states.contains(QStringLiteral("Detecting image borders")))
            << recorder.states.join('|').toStdString();
        ASSERT_TRUE(process.isSaved());

        // the outside judge reads the saved size
        QProcess tiffinfo;
        tiffinfo.start(QStringLiteral("tiffinfo"), {parameters.destinationPath});
        ASSERT_TRUE(tiffinfo.waitForFinished(NqvTestEnv::kPatienceMs));
        const QString info = QString::fromLocal8Bit(tiffinfo.readAllStandardOutput());
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("Image Width: (\\d+) Image Length: (\\d+)")).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        EXPECT_NEAR(m.captured(1).toInt(), 480, 4) << info.toStdString();
        EXPECT_NEAR(m.captured(2).toInt(), 300, 4) << info.toStdString();
    }
}

namespace {
// A raw image of the film scanner whose 35 mm slide position is the whole 37.69 x 24.31 mm
// picture, at 1000 dpi: a bright 36 x 23 mm slide in its dark mount, moved by `shift` pixels.
constexpr int kFilmScannerId = 2956370;
constexpr double kRawDpi = 1000.0;
SqvDrawnPhoto rawSlide(int shift)
{
    return SqvDrawnPhoto {QRect(31 + shift, 24 + shift / 2, 1417, 905), 200, 20};
}
} // namespace

TEST_F(ProcessTest, EightProcessesThroughTheRawFileThreadEachGetTheirOwnFrame)
{
    // the chain must not run: the test looks at the frames the processes took
    CqvTaskControl& tasks = CqvTaskControl::instance();
    tasks.setStartEnabled(false);
    tasks.setFrameFindingController(new CqvHDRFrameFindingController);
    ASSERT_NE(tasks.getFrameFindingThread(), nullptr);
    const auto released = qScopeGuard([&] { tasks.releaseFrameFindingController(); });
    const int width = int(37.6936 * kRawDpi / 25.4), height = int(24.3078 * kRawDpi / 25.4);

    std::vector<std::unique_ptr<CqvProcess>> processes;
    std::vector<std::unique_ptr<CqvProcessRecorder>> recorders;
    for (int i = 0; i < 8; ++i) {
        SqvProcessParameters parameters = finalParameters(QStringLiteral("raw%1.tif").arg(i));
        parameters.bitmapHead.parameterSet().setValue("VendorAndScannerID", kFilmScannerId);
        parameters.detectBorders = true;
        processes.push_back(std::make_unique<CqvProcess>(parameters, nullptr, nullptr));
        recorders.push_back(std::make_unique<CqvProcessRecorder>(*processes.back()));
        Access::SExposures exposures;
        exposures.main = rgb16Photo(width, height, rawSlide(i * 2), kRawDpi);
        exposures.owned = true;
        Access::setExposures(*processes.back(), exposures);
    }
    // all eight ask before the first search has ended
    for (auto& process : processes) ASSERT_TRUE(process->detectImageBorders());
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::all_of(recorders.begin(), recorders.end(),
                [](const auto& r) { return r->states.contains(QStringLiteral("Processing...")); });
        },
        60000));
    for (int i = 0; i < 8; ++i) {
        const QRectF found = framePixels(Access::parameters(*processes[size_t(i)]).scanArea, kRawDpi);
        EXPECT_TRUE(edgesWithin(found, rawSlide(i * 2).photo, 3.0))
            << "process " << i << ": " << found.left() << " " << found.top() << " " << found.right() << " "
            << found.bottom();
    }
    EXPECT_EQ(tasks.getFrameFindingThread()->pendingCount(), 0);
}

TEST_F(ProcessTest, AProcessGoneDuringTheSearchGetsNothingAndTheOthersGoOn)
{
    CqvTaskControl& tasks = CqvTaskControl::instance();
    tasks.setStartEnabled(false);
    const auto released = qScopeGuard([&] { tasks.releaseFrameFindingController(); });
    const int width = int(37.6936 * kRawDpi / 25.4), height = int(24.3078 * kRawDpi / 25.4);
    const auto makeProcess = [&](bool rawFile, const QString& name) {
        SqvProcessParameters parameters = finalParameters(name);
        if (rawFile) parameters.bitmapHead.parameterSet().setValue("VendorAndScannerID", kFilmScannerId);
        parameters.detectBorders = true;
        auto process = std::make_unique<CqvProcess>(parameters, nullptr, nullptr);
        Access::SExposures exposures;
        exposures.main = rawFile ? rgb16Photo(width, height, rawSlide(0), kRawDpi)
                                 : rgb16Photo(2400, 1600, SqvDrawnPhoto {QRect(300, 200, 1200, 800)}, 300.0);
        exposures.owned = true;
        Access::setExposures(*process, exposures);
        return process;
    };

    // The border finder on its own thread: the process is cancelled and deleted while the
    // finder still reads; the finder has its own copy and its result reaches no one.
    for (int round = 0; round < 3; ++round) {
        auto process = makeProcess(false, QStringLiteral("gone%1.tif").arg(round));
        ASSERT_TRUE(process->detectImageBorders());
        process->slotCancelProcess();
        process.reset();
    }

    // The raw-file thread: the first process goes while its search waits or runs; the second
    // still gets its own frame.
    tasks.setFrameFindingController(new CqvHDRFrameFindingController);
    auto first = makeProcess(true, QStringLiteral("first.tif"));
    auto second = makeProcess(true, QStringLiteral("second.tif"));
    CqvProcessRecorder recorder(*second);
    ASSERT_TRUE(first->detectImageBorders());
    ASSERT_TRUE(second->detectImageBorders());
    first.reset();
    ASSERT_TRUE(waitUntil([&] { return recorder.states.contains(QStringLiteral("Processing...")); }, 60000));
    EXPECT_TRUE(edgesWithin(framePixels(Access::parameters(*second).scanArea, kRawDpi), rawSlide(0).photo, 3.0));
    EXPECT_TRUE(waitUntil([&] { return tasks.getFrameFindingThread()->pendingCount() == 0; }));
    // the border finders of the first rounds end by themselves
    QThread::msleep(200);
    QCoreApplication::processEvents();
}

TEST(TaskControlFrameFinding, ANewControllerReplacesTheOldOneOnTheOneThread)
{
    CqvTaskControl& tasks = CqvTaskControl::instance();
    QPointer<QObject> first = new CqvHDRFrameFindingController;
    tasks.setFrameFindingController(first);
    CqvHDRFrameFindingThread* thread = tasks.getFrameFindingThread();
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(first->thread(), thread);
    EXPECT_EQ(thread->parent(), &tasks);
    QPointer<QObject> second = new CqvHDRFrameFindingController;
    tasks.setFrameFindingController(second);
    EXPECT_EQ(tasks.getFrameFindingThread(), thread);
    EXPECT_EQ(tasks.getFrameFindingController(), second.data());
    // the old one goes, on the thread when it runs, else at once
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); }));
    tasks.releaseFrameFindingController();
    EXPECT_EQ(tasks.getFrameFindingController(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return second.isNull(); }));
    EXPECT_EQ(tasks.getFrameFindingThread(), thread);
}
