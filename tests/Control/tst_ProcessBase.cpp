/*
 * Drives CqvProcessBase through CqvRecordingProcess, from construction out of a parameter set over
 * the start, the scan and the cancel to the rewriting of the process and filter lists. Outcomes
 * are read from the codes the process records, its signals, the captured log lines, the bitmaps it
 * holds and the values its scan source received. Failures in the constructor or the start do not
 * throw: they show as flags plus log lines, so a CqvLogCapture has to exist before the call whose
 * lines it is to hold. Scanning tests wait for code 100 before they look at pixels. Tests of the
 * lists call the list methods directly, mostly without a start.
 */
#include "Colour/qvProfileICM2.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileScan.h"
#include "qvProcessTestSupport.h"
#include "qvScriptedScanner.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QFile>
#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <thread>

#include <gtest/gtest.h>

using namespace NqvProcessTest;

namespace {
// Compares whole lines: the list must hold exactly the prefix plus the text. A fragment of a
// message is not found, so callers spell out the complete line, numbers included.
bool logged(const QStringList& lines, const QString& text)
{
    return lines.contains(QStringLiteral("qvDebug: ") + text);
}

// What the scan source was told for the key, as the scan source hands it on.
CqvQString scanValue(const CqvProcessBase& process, const char* key)
{
    // A process whose construction failed has no scan source. The null check then leaves the set
    // empty, and the lookup below runs on that empty set instead of through a null pointer.
    CqvParameterSet stored;
    if (CqvImageFileScan* source = process.getScanSource()) source->getParameter(stored);
    CqvQString text;
    stored.getValue(key, text);
    return text;
}

// Loads through the derived profile class but returns a base object built from it, by value.
// Whether the file could be read is not reported here; the caller has to ask isValid().
CqvProfileBase systemProfile(const char* name)
{
    CqvProfileICM2 profile;
    profile.setFile(QStringLiteral("file:/usr/share/color/icc/") + QLatin1String(name), true);
    return CqvProfileBase(profile);
}

class ProcessBaseTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture object for each test and calls this before the test body, so the
    // shared preparation is repeated and not carried over.
    void SetUp() override { setUpProcessTests(); }
};
} // namespace

TEST_F(ProcessBaseTest, ScanParametersFollowTheFrameAndTheResolutionList)
{
    // Without descreening the wanted 300 dpi is listed; with it the helper is asked for 600
    // and the next listed resolution is 720.
    for (const bool descreening : {false, true}) {
        // Adds the loop value to the failure messages, as the same checks run for both settings.
        SCOPED_TRACE(descreening);
        SqvProcessParameters parameters = scanParameters();
        parameters.multiImageIndex = 3;
        parameters.skipFirstExposure = true;
        if (descreening)
            appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvDescreening"),
                EqvFilterTypeId_Descreening);
        CqvRecordingProcess process(parameters);
        ASSERT_TRUE(process.isInitialised());
        const int dpi = descreening ? 720 : 300;
        const CqvQString resolution = scanValue(process, "ImageResolution");
        EXPECT_EQ(valueTokenToDouble(resolution, 0), dpi);
        EXPECT_EQ(valueTokenToDouble(resolution, 1), dpi);
        const CqvQString size = scanValue(process, "ImageSize");
        // The pixel size follows the resolution that is scanned, not the wanted one: 300 x 150 at
        // 300 dpi and 720 x 360 at 720 dpi, both for a frame of 1 x 0.5 inch.
        EXPECT_EQ(valueTokenToInt(size, 0), dpi);
        EXPECT_EQ(valueTokenToInt(size, 1), dpi / 2);
        EXPECT_EQ(valueTokenToInt(scanValue(process, "UnitDivisor"), 0), 1440);
        EXPECT_EQ(valueTokenToInt(scanValue(process, "HighestResolutionMaxPixels"), 1), 16848);
        EXPECT_EQ(valueTokenToInt(scanValue(process, "MultiImageIndex"), 0), 3);
        EXPECT_TRUE(valueTokenToBool(scanValue(process, "wantToSkipExpOne"), 0));
        // The higher scan resolution for descreening must not leak into the wanted one: it stays
        // 300 even while the scanner is told 720.
        EXPECT_EQ(process.getWantedResolution(), 300);
    }
}

// A value out of range is replaced by 0, not clamped to the nearest limit: 5.0 becomes 0.0 while
// 4.0 passes unchanged, and -1.0 becomes 0.0 as well. The process stays usable after such a reset.
TEST_F(ProcessBaseTest, OutOfRangeValuesAreResetWithAWarning)
{
    struct Case
    {
        // The first three fields go into the parameters, the last two are what the process must
        // make of the factor.
        double factor;
        int autoFocus;
        int fixedFocus;
        double factorAfter;
        bool warned;
    };
    const Case cases[] = {{5.0, 0, 0, 0.0, true}, {4.0, 0, 0, 4.0, false}, {-1.0, 3, 2, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        SqvProcessParameters parameters = scanParameters();
        parameters.deepstackFactor = c.factor;
        parameters.focus.doAutoFocus = c.autoFocus;
        parameters.focus.doFixedFocus = c.fixedFocus;
        // The resets happen in the constructor, so the capture has to be in place before the
        // process is built.
        CqvLogCapture log;
        CqvRecordingProcess process(parameters);
        ASSERT_TRUE(process.isInitialised());
        const QStringList lines = log.lines();
        EXPECT_EQ(logged(lines, QStringLiteral("GqvParam_Warning: CqvProcess has reset mFactorDeepstack.")), c.warned);
        EXPECT_EQ(process.getParameters()->deepstackFactor, c.factorAfter);
        // The scan source must see the corrected factor too, so the reset has to come before the
        // parameters are passed on.
        EXPECT_EQ(valueTokenToDouble(scanValue(process, "DeepstackFactor"), 0), c.factorAfter);
        // In the table just the third row, with autofocus 3, may give this line; the rows with 0
        // must stay silent.
        EXPECT_EQ(logged(lines, QStringLiteral("GqvParam_Warning: CqvProcess has reset mFocusInfo.autoFocusType.")),
            c.autoFocus == 3);
        // A fixed focus of 2 falls back to 0, and 0 stays 0. No log line is checked for this
        // reset.
        EXPECT_EQ(process.getParameters()->focus.doFixedFocus, c.fixedFocus > 1 ? 0 : c.fixedFocus);
    }
}

namespace {
// A scan source that already holds a scanner, so it refuses the process's one.
class CqvOccupiedScanSourceFactory : public CqvImageFileFactoryBase
{
public:
    CqvImageFileBase* create() override { return new CqvImageFileScan(new CqvScriptedScanner()); }
};
} // namespace

// Construction can fail at several points, and each must leave its own line, the general closing
// line, a cleared initialised flag and no scan source. The numbers in the lines are part of the
// compared text.
TEST_F(ProcessBaseTest, EachConstructionFailureLogsItsLineAndLeavesTheProcessUninitialised)
{
    struct Case
    {
        // Each case starts from fresh, working parameters and lets its function spoil one thing,
        // so the expected line can be traced to that one change. The "refused" case leaves the
        // parameters alone and changes the factory list instead.
        const char* name;
        std::function<void(SqvProcessParameters&)> change;
        QString line;
    };
    const std::vector<Case> cases = {
        {"no scanner", [](SqvProcessParameters& p) { p.sourcePaths = QStringList {"scnr:Nothing"}; },
            QStringLiteral("Error(241): No scanner found")},
        {"refused", [](SqvProcessParameters&) {
             // This registration goes into the shared list and outlives the case, unlike the
             // changes to the local parameters. The loop puts the usual factory back afterwards.
             CqvImageFileList::instance().registerImageFileType(1, new CqvOccupiedScanSourceFactory);
         },
            QStringLiteral("Error(252): Scanner not set")},
        {"unsupported",
            [](SqvProcessParameters& p) { p.bitmapHead = scannerHead(QStringLiteral("SomeOtherScanner")); },
            QStringLiteral("Error(285): Scanner not supported")},
        {"no helper",
            [](SqvProcessParameters& p) { p.bitmapHead.parameterSet().setValue("SupportedResolutions", std::vector<int>()); },
            QStringLiteral("Error(293): Scanner helper not set up")},
        // The empty frame wants no resolution (not an infinite one) and gets no pixels.
        {"empty frame", [](SqvProcessParameters& p) { p.scanArea = CqvRotatedRectD(0.0, 0.0, 0.0, 0.0, 0.0); },
            QStringLiteral("Error(342): No scan rect")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvProcessParameters parameters = scanParameters();
        c.change(parameters);
        CqvLogCapture log;
        {
            // The inner block ends the life of the process before the factory for its source type
            // is replaced below.
            CqvRecordingProcess process(parameters);
            EXPECT_FALSE(process.isInitialised());
            EXPECT_EQ(process.getScanSource(), nullptr);
            const QStringList lines = log.lines();
            // On a mismatch the whole captured log is printed, which shows at which other step the
            // construction gave up.
            EXPECT_TRUE(logged(lines, c.line)) << lines.join('\n').toStdString();
            EXPECT_TRUE(logged(lines,
                QStringLiteral("CqvProcessBase::CqvProcessBase : Error: Could not initialize process base object!")));
        }
        // Restores the usual scan source after "refused"; otherwise the cases that follow would
        // again get a source that is already occupied. The checks above are EXPECTs, which do not
        // return early, so a failed check cannot skip this line.
        CqvImageFileList::instance().registerImageFileType(1, new CqvImageFileFactoryBaseT<CqvImageFileScan>);
    }
}

// The valid indexes run from 0 to 11. Index 12, the first one past the end, must give the fallback
// text and a log line rather than read beyond the texts.
TEST_F(ProcessBaseTest, StatusTextsAndTheUnknownIndex)
{
    // The position in the array is the status index. Indexes 2 and 3 share one text, as do 4 and
    // 5, so a status cannot be told from its text alone.
    const char* const texts[] = {"Queued", "Dequeued", "Reading", "Reading", "I/O error", "I/O error", "Cancelled",
        "Filter error", "Processing...", "Saving", "Finished", "Not saved successfully"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(CqvProcessBase::getTranslatedStatus(i), QLatin1String(texts[i])) << i;
    CqvLogCapture log;
    EXPECT_EQ(CqvProcessBase::getTranslatedStatus(12), QStringLiteral("Status unknown"));
    EXPECT_TRUE(logged(log.lines(),
        QStringLiteral("CqvProcessBase::getTranslatedStatus(): Method called with invalid index 12. This must not "
                       "happen!")));
}

TEST_F(ProcessBaseTest, DeepstackFromAFileFailsTheStart)
{
    const QString path = writeTiffSource(QStringLiteral("deepstack.tif"), 40, 30);
    ASSERT_FALSE(path.isEmpty());
    SqvProcessParameters parameters = fileParameters(path, 40, 30);
    parameters.deepstackFactor = 2.0;
    CqvRecordingProcess process(parameters);
    // The factor 2.0 is within the accepted range and the constructor takes it. That the source is
    // a file and cannot deliver such a scan comes out in the start.
    ASSERT_TRUE(process.isInitialised());
    CqvLogCapture log;
    process.slotStartProcess();
    EXPECT_TRUE(logged(log.lines(),
        QStringLiteral("CqvProcessBase::startScanAndSetInputBitmap : Error: Deepstack and/or infrared scans are at "
                       "most supported by scanners!")));
    // A failed start also counts as cancelled, so code that looks at isCancelled() alone notices
    // it too.
    EXPECT_TRUE(process.hasStartFailed());
    EXPECT_TRUE(process.isCancelled());
    // The start ends as a failed scan does, so the window learns why and is given back.
    EXPECT_EQ(process.codes, std::vector<int> {102});
}

// A file that is missing and one that breaks off early end in the same way: the start gets no
// bitmap, logs one common line and marks the process as failed and cancelled.
TEST_F(ProcessBaseTest, AMissingOrDamagedSourceFileFailsTheStart)
{
    const QString damaged = QDir(NqvTestEnv::privateHome()).absoluteFilePath(QStringLiteral("damaged.tif"));
    const QString good = writeTiffSource(QStringLiteral("whole.tif"), 40, 30);
    QByteArray bytes = NqvTestEnv::readFile(good);
    // Makes certain that cutting to 60 bytes really removes most of the file; with a shorter
    // source the truncation might leave it whole.
    ASSERT_GT(bytes.size(), 200);
    bytes.truncate(60);
    ASSERT_TRUE(NqvTestEnv::writeFile(damaged, bytes));
    for (const QString& path : {damaged, QDir(NqvTestEnv::privateHome()).absoluteFilePath("missing.tif")}) {
        SCOPED_TRACE(path.toStdString());
        CqvRecordingProcess process(fileParameters(path, 40, 30));
        CqvLogCapture log;
        process.slotStartProcess();
        EXPECT_TRUE(process.hasStartFailed());
        EXPECT_TRUE(process.isCancelled());
        EXPECT_TRUE(logged(log.lines(),
            QStringLiteral("CqvProcessBase::startScanAndSetInputBitmap : Error: Could not receive pointer to scan "
                           "bitmap!")));
    }
}

// With a file there is nothing to wait for: the bitmap is complete when the start returns, so the
// checks follow directly without waitUntil.
TEST_F(ProcessBaseTest, AFileSourceHandsItsLoadedBitmapToTheControl)
{
    const QString path = writeTiffSource(QStringLiteral("source.tif"), 40, 30);
    ASSERT_FALSE(path.isEmpty());
    CqvRecordingProcess process(fileParameters(path, 40, 30));
    ASSERT_TRUE(process.isInitialised());
    int withoutScanning = 0;
    // For loaded data, code 100 comes through this signal and not through the recorded codes,
    // which hold just 101 below. In a real scan 100 is the last recorded code.
    QObject::connect(&process, &CqvProcessBase::signalBitmapDataWithoutScanningAvailable,
        [&](int code, QString text) {
            EXPECT_EQ(code, 100);
            EXPECT_TRUE(text.isEmpty());
            ++withoutScanning;
        });
    QStringList states;
    // A connection to a lambda without a receiver object is direct, so the list is filled while
    // the signal is emitted and needs no event loop.
    QObject::connect(&process, &CqvProcessBase::signalState, [&](QString state) { states << state; });
    process.slotStartProcess();
    EXPECT_FALSE(process.hasStartFailed());
    EXPECT_EQ(process.codes, std::vector<int> {101});
    EXPECT_EQ(withoutScanning, 1);
    EXPECT_EQ(states, QStringList {QStringLiteral("Reading")});
    CqvControl* control = process.getControl();
    ASSERT_NE(control, nullptr);
    // The input bitmap is looked at under the control's lock, which is held to the end of the
    // test. Being declared after the process, the lock is released before the process is
    // destroyed.
    QMutexLocker lock(&control->bitmapLock());
    CqvBitmapBase* input = control->getInputBitmap(false);
    ASSERT_NE(input, nullptr);
    // Same address, not equal content: the control works on the bitmap the process holds, and no
    // copy is made.
    EXPECT_EQ(input, process.mainBitmap());
    EXPECT_EQ(input->getWidth(), 40);
    EXPECT_EQ(input->getHeight(), 30);
    EXPECT_FALSE(input->hasLegalRect());
}

TEST_F(ProcessBaseTest, AScanAtTheWantedResolutionKeepsItsOwnSize)
{
    // 400 x 200 pixels read at 72 dpi. A wanted 401 x 200 asks for 72 dpi too (72.18, rounded):
    // the scan's own size is taken instead of a scaling by one pixel. A wanted 500 x 250 asks
    // for 90 dpi and stays.
    const QString path = writeTiffSource(QStringLiteral("size.tif"), 400, 200);
    ASSERT_FALSE(path.isEmpty());
    struct Case
    {
        // The first pair is what is asked for, the second what must be left in the parameters
        // after handleSize().
        int wantedWidth, wantedHeight, width, height;
        bool adopted;
    };
    for (const Case& c : {Case {401, 200, 400, 200, true}, Case {500, 250, 500, 250, false}}) {
        SqvProcessParameters parameters = fileParameters(path, 400, 200);
        parameters.wantedWidth = c.wantedWidth;
        parameters.wantedHeight = c.wantedHeight;
        CqvRecordingProcess process(parameters);
        ASSERT_TRUE(process.isInitialised());
        process.slotStartProcess();
        ASSERT_FALSE(process.hasStartFailed());
        // Starts after the scan, so that the line searched for below can come from handleSize()
        // alone.
        CqvLogCapture log;
        // Has to follow the start: the scan's own size of 400 x 200 is compared with the wanted
        // one, and before the start there is no bitmap to take it from.
        process.handleSize(true);
        EXPECT_EQ(logged(log.lines(),
                      QStringLiteral("CqvProcessBase::handleSize : Info': Changed output size from wanted "
                                     "%1x%2 to scanner size 400x200.")
                          .arg(c.wantedWidth)
                          .arg(c.wantedHeight)),
            c.adopted)
            << log.lines().join('\n').toStdString();
        // The adopted size is written back into the parameters: 401 x 200 becomes 400 x 200, while
        // 500 x 250 is left as it was.
        EXPECT_EQ(process.getParameters()->wantedWidth, c.width) << c.wantedWidth;
        EXPECT_EQ(process.getParameters()->wantedHeight, c.height) << c.wantedWidth;
    }
}

// The control already has its input bitmap while the scan is running; the pixels arrive later. The
// test therefore checks isRunning() right after the start and the content after code 100.
TEST_F(ProcessBaseTest, ASingleScanFeedsTheGrowingBitmapToTheControl)
{
    CqvRecordingProcess process(scanParameters());
    ASSERT_TRUE(process.isInitialised());
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    EXPECT_TRUE(process.isRunning());
    // The test for an empty list comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(waitUntil([&] { return !process.codes.empty() && process.codes.back() == 100; }));
    EXPECT_EQ(process.codes.front(), 101);
    CqvControl* control = process.getControl();
    QMutexLocker lock(&control->bitmapLock());
    CqvBitmapBase* input = control->getInputBitmap(false);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getWidth(), 300);
    EXPECT_EQ(input->getHeight(), 150);
    // Receives the reason for a mismatch, so that a failure names more than just "false". Rows 0
    // to 150 cover the full height of the bitmap.
    QString why;
    EXPECT_TRUE(CqvScriptedScanner::matchesGradient(*input, CqvScriptedScanner::Main, 0, 150, &why))
        << why.toStdString();
}

TEST_F(ProcessBaseTest, CancelDuringAScanStopsItAndFreesTheBitmaps)
{
    // Held strips keep the scan under way: a scan that finished before the start looked
    // would count as data that needs no waiting.
    CqvScriptedScannerFactory::script().gated = true;
    CqvRecordingProcess process(scanParameters());
    ASSERT_TRUE(process.isInitialised());
    // Pairs of in use and aborted, in the order in which they are signalled.
    std::vector<std::pair<bool, bool>> states;
    QObject::connect(&process, &CqvProcessBase::signalNewConnectionState,
        [&](QString, bool inUse, bool aborted) { states.emplace_back(inUse, aborted); });
    process.slotStartProcess();
    process.slotWaitingFinished(true);
    process.slotCancelProcess();
    // Everything below is checked without waiting: when slotCancelProcess() returns, the scan must
    // have stopped and the bitmaps must be gone.
    EXPECT_TRUE(process.isCancelled());
    EXPECT_FALSE(process.isRunning());
    EXPECT_EQ(process.mainBitmap(), nullptr);
    // The start reports the source as taken, the cancel as released and aborted. The waiting slot
    // in between must not add a state of its own.
    const std::vector<std::pair<bool, bool>> expected {{true, false}, {false, true}};
    EXPECT_EQ(states, expected);
    QMutexLocker lock(&process.getControl()->bitmapLock());
    // The control must let go of its input as well, or it would keep a pointer to a bitmap that
    // the cancel has freed.
    EXPECT_EQ(process.getControl()->getInputBitmap(false), nullptr);
}

// The slots are called by hand on a process that was never started. A wait that ends well returns
// to "Reading", one that ends badly gives "I/O error", and the status widget is initialised once
// over all three calls.
TEST_F(ProcessBaseTest, WaitingSlotsReportTheirStates)
{
    CqvRecordingProcess process(scanParameters());
    QStringList states;
    int inits = 0;
    QObject::connect(&process, &CqvProcessBase::signalState, [&](QString state) { states << state; });
    QObject::connect(&process, &CqvProcessBase::signalInitStatusWidget, [&] { ++inits; });
    process.slotWaitingStarted();
    process.slotWaitingFinished(false);
    process.slotWaitingFinished(true);
    EXPECT_EQ(states, (QStringList {"Reading", "I/O error", "Reading"}));
    EXPECT_EQ(inits, 1);
}

// ---- the lists ----

TEST_F(ProcessBaseTest, OutputColourStepOnlyForWantedRgbWithValidProfiles)
{
    const CqvProfileBase srgb = systemProfile("sRGB.icc");
    const CqvProfileBase gray = systemProfile("Gray.icc");
    // Without the installed profiles the expected results cannot come about, so the test is
    // skipped rather than failed.
    if (!srgb.isValid() || !gray.isValid()) GTEST_SKIP() << "icc-profiles-free is not installed";
    // Mode, raw flag, match and profile validity are the inputs; the last two fields say whether
    // the step is added and which colour mode is wanted afterwards.
    struct Case
    {
        const char* name;
        int wantedMode;
        bool raw;
        int match;
        bool validOut;
        bool added;
        int modeAfter;
    };
    // The first four rows each spoil one condition of the fifth, which meets them all. When the
    // step is added, the wanted mode becomes that of the output: 1 for the grey profile, 5 for
    // Lab. When it is not, the mode must not change.
    const Case cases[] = {
        {"grey wanted", 1, false, 1, true, false, 1},
        {"raw output", 3, true, 1, true, false, 3},
        {"invalid profile", 3, false, 1, false, false, 3},
        {"no output step", 3, false, 0, true, false, 3},
        {"output profile", 3, false, 1, true, true, 1},
        {"Lab", 3, false, 2, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvProcessParameters parameters = scanParameters();
        parameters.bitmapHead.parameterSet().setValue("WantedColorMode", c.wantedMode);
        parameters.rawOutput = c.raw;
        parameters.outputMatch = c.match;
        parameters.workingProfile = srgb;
        parameters.outputProfile = c.validOut ? gray : CqvProfileBase();
        parameters.labOutputProfile = gray;
        parameters.renderingIntent = 3;
        // Gives the lists an earlier entry, so that the checks can tell appending from inserting
        // in front.
        appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvGradation"),
            EqvFilterTypeId_Gradation);
        CqvRecordingProcess process(parameters);
        CqvLogCapture log;
        process.addCMSWorkToOut();
        const SqvProcessParametersBase& after = *process.getParameters();
        EXPECT_EQ(itemIds(after.processList).contains(QStringLiteral("qvCMSWorkToOut")), c.added);
        EXPECT_EQ(after.filterList.size(), c.added ? 2u : 1u);
        int mode = 0;
        after.bitmapHead.getParameterSet().getValue("WantedColorMode", mode);
        EXPECT_EQ(mode, c.modeAfter);
        // Just the row with the empty output profile may warn. The other refusals are ordinary
        // settings and stay silent.
        EXPECT_EQ(logged(log.lines(),
                      QStringLiteral("CqvProcessBase::addCMSWorkToOut: Warning, one profile for printing is not "
                                     "valid: in: 1 out: 0")),
            !c.validOut);
        if (c.added) {
            EXPECT_EQ(itemIds(after.processList).last(), QStringLiteral("qvCMSWorkToOut"));
            // The new settings stand last, like the new item in the process list; the two lists
            // are extended together.
            const auto& entry = after.filterList.back();
            EXPECT_EQ(quint32(entry.first), quint32(EqvFilterTypeId_CMS));
            int intent = -1;
            entry.second.getValue("RenderingIntent", intent);
            // With match 1 the intent comes from the parameters, here 3. With match 2 it is 1,
            // whatever the parameters ask for.
            EXPECT_EQ(intent, c.match == 1 ? 3 : 1);
        }
    }
}

// The alignment must run before the other filters, as it takes both exposures as input. Calling
// the method again must neither add a second step nor repeat its warning.
TEST_F(ProcessBaseTest, DeepstackAlignmentGoesInFrontOnce)
{
    // 42 stands for a scanner that is known, 0 counts as no ID found. The step is added in both
    // cases.
    for (const int scannerId : {42, 0}) {
        SCOPED_TRACE(scannerId);
        SqvProcessParameters parameters = scanParameters();
        parameters.bitmapHead.parameterSet().setValue("VendorAndScannerID", scannerId);
        appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvGradation"),
            EqvFilterTypeId_Gradation);
        CqvRecordingProcess process(parameters);
        CqvLogCapture log;
        process.addDeepstack();
        process.addDeepstack();
        const SqvProcessParametersBase& after = *process.getParameters();
        EXPECT_EQ(itemIds(after.processList), (QStringList {"qvAlignmentDeepstack", "qvGradation"}));
        const std::list<CqvQString>& inputs = after.processList.front().getInputImages();
        // Stops the test before back() is relied on: the step needs the normal input as well as
        // the deepstack one.
        ASSERT_EQ(inputs.size(), 2u);
        EXPECT_EQ(inputs.back().toQString(), QLatin1String(CqvControl::inputDeepstackName));
        ASSERT_EQ(after.filterList.size(), 2u);
        EXPECT_EQ(quint32(after.filterList.front().first), quint32(EqvFilterTypeId_Alignment));
        // Starts at -1 because 0 is a valid expectation in the second round; a value that was
        // never written would otherwise pass unnoticed.
        int id = -1;
        int method = 0;
        after.filterList.front().second.getValue("General_ScannerID", id);
        after.filterList.front().second.getValue("Alignment_AlignmentMethod", method);
        EXPECT_EQ(id, scannerId);
        EXPECT_EQ(method, 1);
        // The method ran twice, yet ID 0 is reported once, so the second call must notice the
        // existing step before it complains.
        EXPECT_EQ(log.lines().count(QStringLiteral(
                      "qvDebug: CqvProcessBase::addDeepstack: Warning: No vendor and scanner ID found.")),
            scannerId == 0 ? 1 : 0);
    }
}

// The first call adds the step, later calls rewrite its settings. A second entry would turn the
// image twice.
TEST_F(ProcessBaseTest, RotationIsAddedOnceAndThenUpdated)
{
    SqvProcessParameters parameters = scanParameters();
    parameters.scanArea = CqvRotatedRectD(1.0, 1.0, 2.0, 1.5, 10.0);
    parameters.quarterTurns = 1;
    parameters.flipVertically = true;
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.addRotation();
    // A non-const reference to the parameters inside the process, so the change to the quarter
    // turns further down reaches the next addRotation().
    SqvProcessParametersBase& after = *process.getParameters();
    ASSERT_EQ(itemIds(after.processList), QStringList {"qvRotation"});
    CqvParameterSet settings = NqvProcessList::getFilterSettingsFromList("qvRotation", after.filterList);
    CqvQString text;
    settings.getValue("RotatedRect", text);
    // Token 4 is the fifth value of the rectangle text, the angle that was given last in the
    // constructor.
    EXPECT_EQ(valueTokenToDouble(text, 4), 10.0);
    settings.getValue("ImageResolution", text);
    // The step must carry the wanted pixels per unit, not the resolution of the scan, so both axes
    // are compared with what the process itself answers.
    const QPair<double, double> perUnit = process.getWantedPixelsPerUnit();
    EXPECT_EQ(valueTokenToDouble(text, 0), perUnit.first);
    EXPECT_EQ(valueTokenToDouble(text, 1), perUnit.second);
    int turns = 0;
    settings.getValue("Factor90CCW", turns);
    EXPECT_EQ(turns, 1);
    std::vector<bool> flips;
    settings.getValue("FlipHV", flips);
    // The first flag is the horizontal flip, the second the vertical one. Just the vertical flip
    // was asked for.
    EXPECT_EQ(flips, (std::vector<bool> {false, true}));

    // Changed behind the back of the existing step, which still holds 1 turn until addRotation()
    // is called again.
    after.quarterTurns = 3;
    process.addRotation();
    EXPECT_EQ(itemIds(after.processList), QStringList {"qvRotation"});
    EXPECT_EQ(after.filterList.size(), 1u);
    NqvProcessList::getFilterSettingsFromList("qvRotation", after.filterList).getValue("Factor90CCW", turns);
    EXPECT_EQ(turns, 3);
}

// setScalingTo() works on the lists it is handed, so the test uses local ones and leaves those of
// the process alone. The size is kept in the filter settings; the item in the process list merely
// says that a scaling takes place.
TEST_F(ProcessBaseTest, ScalingIsInsertedInFrontOrOnlyItsParametersChange)
{
    CqvRecordingProcess process(scanParameters());
    CqvProcessList list;
    CqvFilterSettingsList filters;
    appendFilter(list, filters, QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation);
    process.setScalingTo(CqvSizeT<int>(640, 480), list, filters);
    ASSERT_EQ(itemIds(list), (QStringList {"qvScaling", "qvGradation"}));
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(quint32(filters.front().first), quint32(EqvFilterTypeId_Scale));
    // A copy by value, so the comparison after the next call would reveal an item that was added,
    // moved or changed.
    const CqvProcessList before = list;

    process.setScalingTo(CqvSizeT<int>(320, 200), list, filters);
    EXPECT_EQ(list, before);
    ASSERT_EQ(filters.size(), 2u);
    QVector<QPoint> sizes;
    filters.front().second.getPointList("FilterNewSizeFull", sizes);
    // The size is stored as a list with a single point, x for the width and y for the height. The
    // old 640 x 480 has to be replaced, not joined by a second point.
    EXPECT_EQ(sizes, QVector<QPoint> {QPoint(320, 200)});
    int interpolation = 0;
    bool nyquist = false;
    filters.front().second.getValue("ScaleInterpolationID", interpolation);
    filters.front().second.getValue("ScaleNyquistCorrectness", nyquist);
    EXPECT_EQ(interpolation, 4);
    EXPECT_TRUE(nyquist);

    // A scaling item without its filter entry is reported and left alone.
    filters.pop_front();
    CqvLogCapture log;
    process.setScalingTo(CqvSizeT<int>(10, 10), list, filters);
    EXPECT_EQ(list, before);
    // Only the gradation entry is left: the missing scaling entry is reported but not created
    // anew.
    EXPECT_EQ(filters.size(), 1u);
    EXPECT_TRUE(logged(log.lines(), QStringLiteral("CqvProcessBase::setScalingTo : Error: No filter for process item "
                                                   "found!")));
}

// The first handleSize() settles the lists and gives them to the control; a later call in the same
// run must change nothing, even with the other argument.
TEST_F(ProcessBaseTest, SizeIsHandledOncePerRun)
{
    SqvProcessParameters parameters = scanParameters();
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvCMSWorkToMoni"),
        EqvFilterTypeId_CMS);
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.handleSize(false);
    SqvProcessParametersBase& after = *process.getParameters();
    // The monitor colour step was in the list and has been dropped, and the scaling has taken its
    // place. The control must have got this cleaned list, not the one from the parameters.
    EXPECT_EQ(itemIds(after.processList), QStringList {"qvScaling"});
    EXPECT_EQ(process.getControl()->getFilterIDs(), QStringList {"qvScaling"});

    // What a second call would change stays.
    appendFilter(after.processList, after.filterList, QStringLiteral("qvCMSWorkToMoni"), EqvFilterTypeId_CMS);
    // A repeated pass would drop the newly added item and compute another scaling, so the
    // unchanged lists below prove that the call did nothing.
    after.wantedWidth = 20;
    process.handleSize(true);
    EXPECT_EQ(itemIds(after.processList), (QStringList {"qvScaling", "qvCMSWorkToMoni"}));
    EXPECT_EQ(process.getControl()->getFilterIDs(), QStringList {"qvScaling"});
}

TEST_F(ProcessBaseTest, FinalDataCompletesTheListWithRotationAndOutputStep)
{
    SqvProcessParameters parameters = scanParameters();
    // With match 0 addCMSWorkToOut() adds nothing, so no colour step follows the rotation at the
    // end of the list.
    parameters.outputMatch = 0;
    // A turned frame: the real rotation step is active and stays in the list.
    parameters.quarterTurns = 1;
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvMarkErrorsQLR_1"),
        EqvFilterTypeId_CMS);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestKeep"), CqvTestFilter::typeId,
        [] {
            CqvParameterSet s;
            s.setValue("TestStrength", 1);
            return s;
        }());
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.handleSize(true);
    const QStringList ids = itemIds(process.getParameters()->processList);
    // The scaling goes to the front and the rotation to the end, around the filter that was asked
    // for. The marking step is taken out on the way.
    EXPECT_EQ(ids, (QStringList {"qvScaling", "qvTestKeep", "qvRotation"}));
    EXPECT_EQ(process.getControl()->getFilterIDs().size(), 3);
    // After items were removed and inserted, the images must still link up from one step to the
    // next without a gap or a branch.
    EXPECT_TRUE(NqvProcessList::isSingleChain(process.getParameters()->processList));
}

// Raw output drops the film conversion, and its three film texts would be lost with it, so they
// are moved to the bitmap head. If the step stays, it keeps the texts and the head gets none.
TEST_F(ProcessBaseTest, RawOutputMovesTheFilmTextsOutOfTheFilmConversion)
{
    for (const bool raw : {true, false}) {
        SCOPED_TRACE(raw);
        SqvProcessParameters parameters = scanParameters();
        parameters.rawOutput = raw;
        CqvParameterSet film;
        film.setValue("FilmVendor", "Kodak");
        film.setValue("FilmBrand", "Portra");
        film.setValue("FilmType", "400");
        appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTonaquist"),
            NqvFilterTypeId::fromText("ton0"), film);
        CqvRecordingProcess process(parameters);
        ASSERT_TRUE(process.isInitialised());
        process.handleSize(true);
        const SqvProcessParametersBase& after = *process.getParameters();
        EXPECT_EQ(itemIds(after.processList).contains(QStringLiteral("qvTonaquist")), !raw);
        // The strings start out empty, which is the result expected without raw output, where the
        // head has nothing to offer.
        CqvQString vendor;
        CqvQString brand;
        CqvQString type;
        after.bitmapHead.getParameterSet().getValue("FilmVendor", vendor);
        after.bitmapHead.getParameterSet().getValue("FilmBrand", brand);
        after.bitmapHead.getParameterSet().getValue("FilmType", type);
        EXPECT_EQ(vendor.toQString(), raw ? QStringLiteral("Kodak") : QString());
        EXPECT_EQ(brand.toQString(), raw ? QStringLiteral("Portra") : QString());
        EXPECT_EQ(type.toQString(), raw ? QStringLiteral("400") : QString());
    }
}

// ---- the multiple-exposure and infrared road ----

TEST_F(ProcessBaseTest, ADeepstackScanFillsBothExposures)
{
    SqvProcessParameters parameters = scanParameters();
    // A factor other than 0 asks for a second pass with its own bitmap.
    parameters.deepstackFactor = 2.0;
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    // Both bitmaps must exist as soon as the start returns. An ASSERT, because the pointer is
    // dereferenced further down.
    ASSERT_NE(process.secondBitmap(), nullptr);
    // The control is fed with the normal exposure; the second one is kept beside it by the
    // process.
    EXPECT_EQ(process.controlInput(), process.mainBitmap());
    ASSERT_TRUE(waitUntil([&] { return process.lastCodeIs(100); }));
    QString why;
    EXPECT_TRUE(CqvScriptedScanner::matchesGradient(*process.mainBitmap(), CqvScriptedScanner::Main, 0, 150, &why))
        << why.toStdString();
    const CqvBitmapBase& second = *process.secondBitmap();
    EXPECT_EQ(second.getWidth(), 300);
    // The scripted scanner gives each pass its own gradient, so exposures stored in the wrong
    // bitmap would be noticed.
    EXPECT_TRUE(CqvScriptedScanner::matchesGradient(second, CqvScriptedScanner::HighExposure, 0, 150, &why))
        << why.toStdString();
    EXPECT_EQ(second.getOrigin(), qMakePair(0.0, 0.0));
}

TEST_F(ProcessBaseTest, SkippingTheFirstExposureFeedsTheInfraredPassToTheControl)
{
    SqvProcessParameters parameters = scanParameters();
    parameters.infraredScan = true;
    parameters.skipFirstExposure = true;
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    ASSERT_NE(process.infraredBitmap(), nullptr);
    // No deepstack was requested, so the infrared pass must not bring a second exposure with it.
    EXPECT_EQ(process.secondBitmap(), nullptr);
    // With the first exposure skipped, the main bitmap will get no rows of this run, so the
    // control has to work on the infrared one.
    EXPECT_EQ(process.controlInput(), process.infraredBitmap());
    ASSERT_TRUE(waitUntil([&] { return process.lastCodeIs(100); }));
    // Looks for code 105 anywhere in the record; its place among the other codes is not fixed
    // here.
    EXPECT_NE(std::find(process.codes.begin(), process.codes.end(), 105), process.codes.end());
    QString why;
    EXPECT_TRUE(CqvScriptedScanner::matchesGradient(
        *process.infraredBitmap(), CqvScriptedScanner::Infrared, 0, 150, &why))
        << why.toStdString();
    // Cancel frees the main exposure, which the process still owns.
    process.slotCancelProcess();
    // The control had the infrared bitmap as its input, not this one, so a cancel that freed just
    // the control's input would leave the main bitmap behind.
    EXPECT_EQ(process.mainBitmap(), nullptr);
    EXPECT_EQ(process.infraredBitmap(), nullptr);
}

TEST_F(ProcessBaseTest, SuppliedMainAndInfraredBitmapsNeedNoScan)
{
    SqvProcessParameters parameters = scanParameters();
    parameters.infraredScan = true;
    // The plain pointer is kept to compare addresses later. Ownership passes to the parameters
    // with the reset() calls below, so the test does not delete it.
    auto* main = new CqvBitmapT<NqvTestPixels::RGBA8>;
    ASSERT_TRUE(main->createBitmap(CqvSizeT<int>(30, 15), EqvColorMode_RGB, 0));
    auto* infrared = new CqvBitmapT<NqvTestPixels::G8>;
    ASSERT_TRUE(infrared->createBitmap(CqvSizeT<int>(30, 15), EqvColorMode_Gray, 0));
    parameters.suppliedBitmap.reset(main);
    parameters.suppliedInfraredBitmap.reset(infrared);
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    int withoutScanning = 0;
    QObject::connect(&process, &CqvProcessBase::signalBitmapDataWithoutScanningAvailable,
        [&](int, QString) { ++withoutScanning; });
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    // Two bitmaps are supplied, but the data is announced once.
    EXPECT_EQ(withoutScanning, 1);
    EXPECT_EQ(process.codes, std::vector<int> {101});
    // The supplied objects themselves are used, with their 30 x 15 pixels, although a scan of this
    // frame would give 300 x 150.
    EXPECT_EQ(process.controlInput(), main);
    EXPECT_EQ(process.infraredBitmap(), infrared);
    // Nothing is scanned: the device is let go.
    const auto* scanner = qobject_cast<const CqvScriptedScanner*>(process.getScanSource()->getScanner());
    // The cast gives null if the source holds another kind of scanner, hence the check before the
    // call counter is read.
    ASSERT_NE(scanner, nullptr);
    EXPECT_EQ(scanner->disconnectCalls(), 1);
}

TEST_F(ProcessBaseTest, SuppliedBitmapsThatTheScannerCannotKeepAreDeleted)
{
    SqvProcessParameters parameters = scanParameters();
    // A factor of 1.0 is enough to ask for the second exposure, as the check for the second bitmap
    // below confirms.
    parameters.deepstackFactor = 1.0;
    // The counter is static and may already hold deletions from earlier tests, so the difference
    // is compared.
    const int deletedBefore = CqvCountedBitmap::deleted;
    auto* supplied = new CqvCountedBitmap;
    ASSERT_TRUE(supplied->createBitmap(CqvSizeT<int>(30, 15), EqvColorMode_Gray, 0));
    parameters.suppliedBitmap.reset(supplied);
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    // The scripted scanner's hooks answer false: the scan starts afresh.
    EXPECT_EQ(CqvCountedBitmap::deleted, deletedBefore + 1);
    ASSERT_NE(process.mainBitmap(), nullptr);
    ASSERT_NE(process.secondBitmap(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return process.lastCodeIs(100); }));
    // 300 pixels come from the new scan; the supplied bitmap was 30 wide. The pointer named
    // supplied is dangling by now and must not be used.
    EXPECT_EQ(process.mainBitmap()->getWidth(), 300);
}

// Both exposures have to be brought to the same size before they can be aligned. So the scaling
// moves to a list of its own that runs on each pass, and the remaining steps wait in the main
// list.
TEST_F(ProcessBaseTest, WithASecondExposureTheScalingRunsAloneOnEachPass)
{
    SqvProcessParameters parameters = scanParameters();
    parameters.deepstackFactor = 2.0;
    parameters.outputMatch = 0;
    CqvParameterSet keep;
    keep.setValue("TestStrength", 1);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestKeep"), CqvTestFilter::typeId,
        keep);
    CqvRecordingProcess process(parameters);
    ASSERT_TRUE(process.isInitialised());
    process.slotStartProcess();
    ASSERT_NE(process.secondBitmap(), nullptr);
    process.handleSize(true);
    // The pass lists belong to the derived parameters, while getParameters() gives the base.
    // Casting to a reference throws std::bad_cast if the object is of another type, so no null
    // check is needed.
    const auto& full = dynamic_cast<const SqvProcessParameters&>(*process.getParameters());
    ASSERT_EQ(itemIds(full.passProcessList), QStringList {"qvScaling"});
    const CqvProcessItem& pass = full.passProcessList.front();
    // As the sole item of its list, the scaling has to read the control's input and write the
    // control's output directly.
    EXPECT_EQ(pass.getInputImages(), std::list<CqvQString> {CqvQString(CqvControl::inputName)});
    EXPECT_EQ(pass.getOutputImages(), std::list<CqvQString> {CqvQString(CqvControl::outputName)});
    ASSERT_EQ(full.passFilterList.size(), 1u);
    EXPECT_EQ(quint32(full.passFilterList.front().first), quint32(EqvFilterTypeId_Scale));
    // An unturned frame leaves no rotation step: the real rotation filter is inactive there.
    EXPECT_EQ(itemIds(full.processList), (QStringList {"qvAlignmentDeepstack", "qvTestKeep"}));
    // The control is given the pass list, not the main one: alignment and test filter are absent
    // here.
    EXPECT_EQ(process.getControl()->getFilterIDs(), QStringList {"qvScaling"});
}

TEST_F(ProcessBaseTest, TheStatusReceiverGetsTheConnectionStatesQueued)
{
    const QString path = writeTiffSource(QStringLiteral("states.tif"), 40, 30);
    ASSERT_FALSE(path.isEmpty());
    // Declared before the process and therefore destroyed after it, so the receiver is there for
    // as long as the process can send to it.
    CqvConnectionStateReceiver receiver;
    QObject plain;
    CqvRecordingProcess process(fileParameters(path, 40, 30), &receiver);
    // A receiver without the matching slot must not make the construction fail.
    CqvRecordingProcess withoutSlot(fileParameters(path, 40, 30), &plain);
    ASSERT_TRUE(process.isInitialised());
    EXPECT_TRUE(withoutSlot.isInitialised());
    process.slotStartProcess();
    process.slotCancelProcess();
    // Start and cancel are both over, yet nothing has arrived: the delivery is queued and needs
    // the event loop. A direct call would already have filled the list.
    EXPECT_TRUE(receiver.states.empty());
    ASSERT_TRUE(waitUntil([&] { return receiver.states.size() == 2; }));
    // Order and content must survive the queue: first in use, then released and aborted, with the
    // source named by its "file:" path.
    EXPECT_EQ(receiver.states[0].source, QStringLiteral("file:") + path);
    EXPECT_TRUE(receiver.states[0].inUse);
    EXPECT_FALSE(receiver.states[0].aborted);
    EXPECT_FALSE(receiver.states[1].inUse);
    EXPECT_TRUE(receiver.states[1].aborted);
}

// waitForFirstRows() blocks its caller until rows arrive or the process is cancelled, and its
// result tells which. The wait runs in a second thread so that this one can cancel.
TEST_F(ProcessBaseTest, AWaitForTheNextExposureEndsWithTheCancel)
{
    CqvRecordingProcess process(scanParameters());
    // Shared between the two threads, hence atomic. A result of -1 means still waiting, 0 ended
    // without rows, 1 rows arrived.
    std::atomic<bool> arrived {false};
    std::atomic<int> result {-1};
    std::thread waiter([&] { result = process.waitForFirstRows(arrived) ? 1 : 0; });
    // Gives the thread time to enter the wait; if the result is still -1 afterwards, the call did
    // not return by itself.
    QThread::msleep(300);
    EXPECT_EQ(result.load(), -1);
    process.slotCancelProcess();
    // An EXPECT and not an ASSERT: returning here would destroy a thread that has not been joined,
    // and that ends the whole program through std::terminate.
    EXPECT_TRUE(waitUntil([&] { return result.load() != -1; }, NqvTestEnv::kPatienceMs));
    waiter.join();
    EXPECT_EQ(result.load(), 0);
    // Rows that arrived end the wait at once.
    arrived = true;
    // Begins a new run after the cancel. The next wait is made in this thread, since the flag is
    // already set and the call has nothing to wait for.
    process.slotStartProcess();
    EXPECT_TRUE(process.waitForFirstRows(arrived));
}
