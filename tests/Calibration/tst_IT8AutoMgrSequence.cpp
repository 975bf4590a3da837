// The IT8 calibration sequence against a stand-in preview: the typical runs from the prescan to
// the activated profile, on targets drawn by the test, and every failure of the sequence.
#include "Calibration/qvIT8AutoMgr.h"

#include "Calibration/qvDeltaEDialog.h"
#include "Calibration/qvIT8Dialog.h"
#include "Calibration/qvRefFileLocator.h"
#include "Base/qvSystem.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileBase.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvCalibrationTestData.h"
#include "qvIT8ChartDrawing.h"
#include "qvPreviewStandIn.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

QT_BEGIN_NAMESPACE
// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace NqvCalibrationTestData;
using namespace NqvIT8ChartDrawing;

namespace {
const char kBarCode[] = "R21108213";
// The symbols that read as kBarCode.
const char kSymbols[] = "R1508213";

struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

using EqvReference = EqvDrawnReference;

void writeReference(EqvReference kind, bool kodachrome = false, const QString& name = kBarCode)
{
    ASSERT_TRUE(writeStandardTargetReference(name, kind, kodachrome));
}

QString colourFolder()
{
    return NqvSystem::getColorDirectory().mid(5);
}

// Heavy noise over the patches (not the grey strip or the edges), so the patches are
// inhomogeneous but the target is still found.
void addPatchNoise(CqvBitmapBase* base, const CqvPolygonD& corners, double amplitude)
{
    using Pixel = CqvPixelT<unsigned short, 3, 65535>;
    auto* bitmap = static_cast<CqvBitmapT<Pixel>*>(base);
    const CqvPointD topLeft = corners.points()[0];
    std::uint32_t seed = 7u;
    for (int y = int(topLeft.y) + 55; y < int(topLeft.y) + 645; ++y) {
        Pixel* row = bitmap->getLineRef(y).get();
        for (int x = int(topLeft.x) + 55; x < int(topLeft.x) + 1145; ++x)
            for (int k = 0; k < 3; ++k) {
                seed = seed * 1664525u + 1013904223u;
                const double noise = (double(seed >> 8) / double(1u << 24) - 0.5) * 2.0 * amplitude;
                row[x][k] = static_cast<unsigned short>(std::lround(std::min(std::max(row[x][k] / 65535.0 + noise, 0.0), 1.0) * 65535.0));
            }
    }
}

// One calibration run: the sequence, the stand-in preview and the states it announced.
class IT8Sequence : public ::testing::Test
{
public:
    void SetUp() override
    {
        CqvFilterOptions& o = CqvFilterOptions::instance();
        o.setScanMode(1);
        o.setPosNegMode(EqvActionPosNeg_Positive);
        o.setCMSInputMatch(2);
        removeCalibrationProfiles();
    }
    void TearDown() override
    {
        manager.reset();
        QFile::remove(referenceFilePath(kBarCode));
        CqvFilterOptions::instance().setCMSInputMatch(0);
        removeCalibrationProfiles();
    }
    // The profiles the runs make go, before and after each test; the standard working spaces
    // that the program's profile list installed into the same folder at its first use stay, as
    // the tests after this one need them.
    static void removeCalibrationProfiles()
    {
        CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
        QStringList standards;
        for (const char* key : {"sRGB", "Adobe1998", "eciRGBv2", "WideGamutRGB"})
            standards << QFileInfo(engines.getStandardProfile(key).getFilePath().mid(5)).absoluteFilePath();
        QDir folder(colourFolder());
        QDir().mkpath(folder.path());
        bool removed = false;
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (!standards.contains(file.absoluteFilePath())) removed = QFile::remove(file.absoluteFilePath()) || removed;
        if (removed) engines.reloadProfiles();
    }

    void start(bool fillsPrescan, bool autoMode, const QString& iccName = "QV_R (ACME X_1).icc", bool customName = false)
    {
        manager = std::make_unique<CqvIT8AutoMgr>(fillsPrescan, autoMode, customName, iccName, nullptr);
        preview.connectTo(manager.get());
        QObject::connect(manager.get(), &CqvIT8AutoMgr::signalStatus, [this](bool, int state) {
            if (states.empty() || states.back() != state) states.push_back(state);
        });
        QObject::connect(manager.get(), &CqvIT8AutoMgr::signalStatus,
            [this](bool autoFlag, int state) { announcements.push_back({autoFlag, state}); });
        QObject::connect(manager.get(), &CqvIT8AutoMgr::signalBarCodeDetected, [this](QString code) { barCodes << code; });
    }

    // The drawn target as the preview hands it: the zoom scan with the target's frame.
    void answerWithChart(const QString& characters = kSymbols, double noise = 0.0)
    {
        preview.bitmapAnswer = [characters, noise] {
            SqvDrawnChart chart = drawStandardTarget(0.0, characters, -1, 1, true);
            if (noise > 0.0) addPatchNoise(chart.bitmap.data(), chart.corners, noise);
            return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, chart.corners, 600.0};
        };
    }
    // The dialog's own sequence against the stand-in preview: shown and run until it pauses.
    CqvIT8AutoMgr* runInDialog(CqvIT8Dialog& dialog)
    {
        CqvIT8AutoMgr* sequence = dialog.getIT8AutoMgr();
        preview.connectTo(sequence);
        QObject::connect(sequence, &CqvIT8AutoMgr::signalBarCodeDetected, [this](QString code) { barCodes << code; });
        dialog.show();
        waitForPauseOf(sequence);
        return sequence;
    }
    // Runs the event loop until the sequence pauses or ends.
    void waitForPause(int timeoutMs = 60000) { waitForPauseOf(manager.get(), timeoutMs); }
    static void waitForPauseOf(CqvIT8AutoMgr* sequence, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(30);
        while (!sequence->canClose() && timer.elapsed() < timeoutMs) QTest::qWait(10);
        QTest::qWait(40);
        ASSERT_TRUE(sequence->canClose()) << "still in state " << sequence->getState();
    }
    // The dialog as the user sees it, grabbed to build/screens/.
    static void grab(QWidget& dialog, const QString& name)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
        QDir().mkpath(dir);
        dialog.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<CqvIT8AutoMgr> manager;
    CqvPreviewStandIn preview;
    std::vector<int> states;
    std::vector<std::pair<bool, int>> announcements;
    QStringList barCodes;
    // Any dialog the run opens unexpectedly is cancelled and shows up here.
    CqvDialogAnswers dialogs {{CqvDialogAnswers::cancel(), CqvDialogAnswers::cancel(), CqvDialogAnswers::cancel()}};
};
} // namespace

TEST_F(IT8Sequence, autoRunOfTheStandardTargetSavesAndActivatesTheProfile)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    const QString profile = QDir(colourFolder()).filePath("QV_R (ACME X_1).icc");
    bool savedBeforeTheDialog = true;
    preview.onDeltaE = [&](QPair<double, int>) { savedBeforeTheDialog = QFileInfo::exists(profile); };
    CqvLogCapture log;
    start(false, true);
    waitForPause();

    EXPECT_EQ(states, (std::vector<int> {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
    EXPECT_EQ(preview.requests.join(" ").toStdString(), "overview findFrame zoom bitmap deltaE");
    EXPECT_EQ(manager->getErrorText().toStdString(), "") << log.lines().filter("CqvIT8AutoMgr").join("\n").toStdString();
    EXPECT_EQ(barCodes, QStringList({kBarCode}));
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("|").toStdString();
    // The result dialog comes before the save.
    EXPECT_GT(preview.lastDeltaE.first, 0.0);
    EXPECT_LT(preview.lastDeltaE.first, 6.0);
    EXPECT_GE(preview.lastDeltaE.second, 280);
    EXPECT_FALSE(savedBeforeTheDialog);
    ASSERT_TRUE(QFileInfo::exists(profile));
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), "file:" + profile);
    EXPECT_EQ(int(o.getCMSInputMatch()), o.getCMSInternalProfile().isValid() ? 1 : 2);
    // The preview shows the found target.
    EXPECT_EQ(preview.foundPolygonInches.size(), 4);
    EXPECT_NEAR(preview.foundPolygonInches.points()[1].x - preview.foundPolygonInches.points()[0].x, 1200.0 / 600.0, 0.02);
    // Success announced twice.
    EXPECT_EQ(std::count(announcements.begin(), announcements.end(), std::make_pair(true, 14)), 2);
    EXPECT_EQ(log.lines().filter("CqvIT8AutoMgr::slotReadBarCode end.").size(), 1);
    EXPECT_EQ(log.lines().filter("CqvIT8AutoMgr::slotMeasure start").size(), 1);
}

TEST_F(IT8Sequence, manualAndFilledPrescanRunsPauseForStart)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    struct Case
    {
        const char* name;
        bool fills, autoMode;
        std::vector<int> beforeStart, untilFrame, afterFrame;
        const char* requests;
    };
    const std::vector<int> tail {5, 6, 7, 8, 9, 11, 12, 13, 14};
    const Case cases[] = {
        {"manual", false, false, {0}, {0, 1, 2, 3, 4}, tail, "overview findFrame zoom bitmap deltaE"},
        {"fills the prescan, manual", true, false, {0}, {0, 3, 4}, tail, "zoom bitmap deltaE"},
        {"fills the prescan, auto", true, true, {1, 5, 6, 7, 8, 9, 11, 12, 13, 14}, {}, {}, "overview bitmap deltaE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        preview.requests.clear();
        QFile::remove(QDir(colourFolder()).filePath("QV_R (ACME X_1).icc"));
        start(c.fills, c.autoMode);
        waitForPause();
        EXPECT_EQ(states, c.beforeStart);
        if (!c.untilFrame.empty()) {
            manager->startCalibration();
            waitForPause();
            EXPECT_EQ(states, c.untilFrame);
            EXPECT_EQ(manager->getState(), 4);
            // Start continues with the calibration bitmap of the frame the user placed.
            manager->startCalibration();
            waitForPause();
            std::vector<int> all = c.untilFrame;
            all.insert(all.end(), c.afterFrame.begin(), c.afterFrame.end());
            EXPECT_EQ(states, all);
        }
        EXPECT_EQ(manager->getState(), 14);
        EXPECT_EQ(preview.requests.join(" "), QString(c.requests));
        EXPECT_TRUE(QFileInfo::exists(QDir(colourFolder()).filePath("QV_R (ACME X_1).icc")));
    }
}

TEST_F(IT8Sequence, failureTable)
{
    CqvFilterOptions& o = CqvFilterOptions::instance();
    struct Case
    {
        const char* name;
        int type;
        std::function<void(IT8Sequence&)> arrange;
        int state;
        const char* error;
        bool targetNotFound;
        bool autoModeAfter;
    };
    const auto blank = [](IT8Sequence& t) {
        t.preview.bitmapAnswer = [] {
            SqvDrawnChart chart = drawStandardTarget(0.0, kSymbols, -1, 1, true);
            auto* white = chart.bitmap->clone();
            white->fill(0.95);
            return CqvPreviewStandIn::SqvBitmapAnswer {CqvBitmapBaseSPtr(white), chart.frame, chart.corners, 600.0};
        };
    };
    const Case cases[] = {
        {"frame finding fails", 1, [](IT8Sequence& t) { t.preview.findFrameSucceeds = false; }, 15, "Error in FindFrame", false, false},
        {"no bitmap", 1, [](IT8Sequence& t) { t.preview.bitmapAnswer = nullptr; }, 15, "Error in Preview", false, false},
        {"no target in the bitmap", 1, blank, 15, "Error in FindFrameIT8", false, false},
        {"unreadable bar code, advanced target", 2,
            [](IT8Sequence& t) {
                t.preview.bitmapAnswer = [] {
                    SqvDrawnChart chart = drawAdvancedTarget(0.0, "E15");
                    return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, chart.corners, 1200.0};
                };
            },
            4, "No bar code available", true, false},
        {"no reference, no bar code", 1,
            [](IT8Sequence& t) {
                QFile::remove(referenceFilePath(kBarCode));
                t.answerWithChart("R15");
            },
            4, "Error in Reference", false, false},
        {"no reference for the bar code", 1, [](IT8Sequence&) { QFile::remove(referenceFilePath(kBarCode)); }, 4,
            "Error in Reference", false, false},
        {"inhomogeneous patches", 1, [](IT8Sequence& t) { t.answerWithChart(kSymbols, 0.3); }, 4,
            "Error in Patch Homogeneity", false, false},
        {"grey scale not linear", 1, [](IT8Sequence&) { writeReference(EqvReference::ScrambledGreys); }, 4,
            "Error in GrayScale Linearity", false, false},
        {"mean deviation too high", 1, [](IT8Sequence& t) { t.answerWithChart(kSymbols, 0.06); }, 4,
            "Error in mean patch homogeneity", false, false},
        {"colours that no profile fits", 1, [](IT8Sequence&) { writeReference(EqvReference::RandomColours); }, 15,
            "Too large Delta-E", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TargetType type(c.type);
        if (c.type == 2) CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
        states.clear();
        preview.reset();
        writeReference(EqvReference::Matching);
        answerWithChart();
        c.arrange(*this);
        start(false, true);
        waitForPause();
        EXPECT_EQ(manager->getState(), c.state);
        EXPECT_EQ(manager->getErrorText(), QString(c.error));
        EXPECT_EQ(manager->isTargetNotFound(), c.targetNotFound);
        EXPECT_EQ(manager->isAutoMode(), c.autoModeAfter);
        // A fatal error gives back the input matching of before the run; a retry keeps the run's.
        EXPECT_EQ(int(o.getCMSInputMatch()), c.state == 15 ? 2 : 0);
        EXPECT_EQ(o.getIT8MinimumCalibrationZoomScanResolution(), 0.0);
        EXPECT_FALSE(preview.requests.contains("deltaE"));
        // Closing the calibration while it waits gives the input matching back too.
        manager.reset();
        EXPECT_EQ(int(o.getCMSInputMatch()), 2);
        if (c.type == 2) {
            // The zoom prescan and the bitmap were asked for with class 1's 600 pixels per inch.
            EXPECT_EQ(preview.zoomResolutions, QList<double>({600.0, 600.0}));
            CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
        }
        o.setCMSInputMatch(2);
    }
}

TEST_F(IT8Sequence, savingCanFailOrBeRefused)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    // The user cancels the profile name: the run stops, auto mode stays on.
    dialogs.seen.clear();
    start(false, true, "QV_R (ACME X_1).icc", true);
    waitForPause();
    EXPECT_EQ(manager->getState(), 15);
    EXPECT_EQ(manager->getErrorText(), QString("Error in SaveICC"));
    EXPECT_TRUE(manager->isAutoMode());
    EXPECT_EQ(dialogs.seen, QStringList({"file"}));
    EXPECT_EQ(int(CqvFilterOptions::instance().getCMSInputMatch()), 2);
}

// The failures that only a frame the user placed can cause, in the dialog: the first run stops
// for inhomogeneous patches (auto mode goes off), the user moves the frame and presses Start, and
// the calibration bitmap is measured inside that frame.
TEST_F(IT8Sequence, aFrameThatTheUserPlacedBadlyIsRetried)
{
    TargetType type(1);
    struct Case
    {
        const char* name;
        // The user's frame on the drawn target's bitmap; none: the target's own frame on a
        // one-bit bitmap of its size.
        std::function<CqvPolygonD(const SqvDrawnChart&)> frame;
        const char* error;
    };
    const Case cases[] = {
        {"frame past the bitmap's edge",
            [](const SqvDrawnChart& chart) {
                CqvPolygonD moved;
                for (const CqvPointD& p : chart.corners.points())
                    moved.append(CqvPointD(p.x + chart.bitmap->getWidth() / 2.0, p.y));
                return moved;
            },
            "Error in Chart"},
        {"a line-art bitmap, of which no patch is measured", nullptr, "Error in Measurement"},
    };
    const QString adjust = "!\nPlease adjust the scan frame as shown.\nAfterwards, click the \"Start\" button.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.reset();
        writeReference(EqvReference::Matching);
        answerWithChart(kSymbols, 0.3);
        CqvIT8Dialog dialog(false, true, false, "QV_R (ACME X_1).icc");
        CqvIT8AutoMgr* sequence = dialog.getIT8AutoMgr();
        preview.connectTo(sequence);
        std::vector<int> seen;
        QObject::connect(sequence, &CqvIT8AutoMgr::signalStatus, [&seen](bool, int state) {
            if (seen.empty() || seen.back() != state) seen.push_back(state);
        });
        auto* status = dialog.findChild<QLabel*>("statusLabel");
        auto* startButton = dialog.findChild<QAbstractButton*>("startButton");
        dialog.show();
        waitForPauseOf(sequence);
        ASSERT_EQ(status->text(), "Error in Patch Homogeneity" + adjust);
        ASSERT_FALSE(sequence->isAutoMode());
        const CqvFilterOptions& o = CqvFilterOptions::instance();
        const QString inputProfile = o.getCMSInputReflectiveProfile().getFilePath();
        preview.bitmapAnswer = [&c] {
            SqvDrawnChart chart = drawStandardTarget(0.0, kSymbols, -1, 1, true);
            if (c.frame) return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, c.frame(chart), 600.0};
            CqvBitmapBaseSPtr lineArt(createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, chart.bitmap->getSize(), 0));
            lineArt->fill(0.5);
            return CqvPreviewStandIn::SqvBitmapAnswer {lineArt, chart.frame, chart.corners, 600.0};
        };
        seen.clear();
        ASSERT_TRUE(startButton->isEnabled());
        startButton->click();
        waitForPauseOf(sequence);
        EXPECT_EQ(seen, (std::vector<int> {5, 6, 7, 8, 9, 4}));
        EXPECT_EQ(sequence->getErrorText().toStdString(), c.error);
        EXPECT_EQ(status->text(), c.error + adjust);
        EXPECT_TRUE(startButton->isEnabled());
        grab(dialog, QStringLiteral("IT8Sequence_%1").arg(QString(c.error).replace(' ', '_')));
        // A retry: the run waits for the next frame with the run's input matching, and nothing was
        // made of the failed bitmap.
        EXPECT_EQ(int(o.getCMSInputMatch()), 0);
        EXPECT_FALSE(preview.requests.contains("deltaE"));
        EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), inputProfile);
        EXPECT_FALSE(QFileInfo::exists(QDir(colourFolder()).filePath("QV_R (ACME X_1).icc")));
        // A good frame then calibrates.
        answerWithChart();
        startButton->click();
        waitForPauseOf(sequence);
        EXPECT_EQ(sequence->getState(), 14);
        EXPECT_EQ(status->text(), QString("Succeeded"));
        EXPECT_TRUE(QFile::remove(QDir(colourFolder()).filePath("QV_R (ACME X_1).icc")));
        CqvFilterOptions::instance().setCMSInputMatch(2);
    }
}

// The profile cannot be written: a file stands where the profile folder belongs. The run ends
// after the result dialog, the input profile stays what it was and auto mode stays on.
TEST_F(IT8Sequence, anUnwritableProfileFolderEndsTheRunWithoutActivating)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    const QString inputProfile = o.getCMSInputReflectiveProfile().getFilePath();
    // The program's profile list exists from its start, with the standard working spaces it
    // installs into the folder at first use.
    CqvSingleton<CqvEngineList>::instance();
    // Asking for the folder makes it again, so its path is taken once. The folder is put aside
    // and given back afterwards, with the profiles the list installed.
    const QString folder = colourFolder();
    const QString aside = folder + ".aside";
    QDir(aside).removeRecursively();
    ASSERT_TRUE(QDir().rename(folder, aside));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    CqvIT8Dialog dialog(false, true, false, "QV_R (ACME X_1).icc");
    CqvIT8AutoMgr* sequence = runInDialog(dialog);
    EXPECT_EQ(sequence->getState(), 15);
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(),
        QString("Error in ActivateICC -- Click on button 'Start' for a retry."));
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>("startButton")->isEnabled());
    grab(dialog, QStringLiteral("IT8Sequence_Error_in_ActivateICC"));
    EXPECT_TRUE(sequence->isAutoMode());
    EXPECT_TRUE(preview.requests.contains("deltaE"));
    EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), inputProfile);
    EXPECT_EQ(int(o.getCMSInputMatch()), 2);
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_TRUE(QFile::remove(folder));
    EXPECT_TRUE(QDir().rename(aside, folder));
    CqvSingleton<CqvEngineList>::instance().reloadProfiles();
}

// A reference that holds the grey scale alone (the colour rows cut off): every measured patch
// is neutral, so the profile's colour model cannot be fitted. The run stops at the profile, in
// the dialog, and nothing is saved or activated.
TEST_F(IT8Sequence, aReferenceOfOnlyTheGreyScaleCannotMakeAProfile)
{
    TargetType type(1);
    QByteArray text;
    for (const QByteArray& line : standardTargetReference(EqvReference::Matching, false).split('\n')) {
        const bool data = !line.isEmpty() && !line.startsWith("IT8") && !line.startsWith("NUMBER_OF_SETS")
            && !line.startsWith("BEGIN_") && !line.startsWith("END_") && !line.startsWith("SAMPLE_ID");
        if (data && !line.startsWith("GS")) continue;
        text += (line.startsWith("NUMBER_OF_SETS") ? QByteArray("NUMBER_OF_SETS 24") : line) + '\n';
    }
    {
        QFile file(referenceFilePath(kBarCode));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    answerWithChart();
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    const QString inputProfile = o.getCMSInputReflectiveProfile().getFilePath();
    CqvLogCapture log;
    CqvIT8Dialog dialog(false, true, false, "QV_R (ACME X_1).icc");
    CqvIT8AutoMgr* sequence = runInDialog(dialog);
    EXPECT_EQ(sequence->getState(), 15);
    EXPECT_EQ(sequence->getErrorText().toStdString(), "Error in CreateICC")
        << log.lines().filter("CqvIT8AutoMgr").join("\n").toStdString();
    EXPECT_TRUE(dialog.findChild<QLabel*>("statusLabel")->text().startsWith("Error in CreateICC"));
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>("startButton")->isEnabled());
    grab(dialog, QStringLiteral("IT8Sequence_Error_in_CreateICC"));
    EXPECT_FALSE(preview.requests.contains("deltaE"));
    EXPECT_FALSE(QFileInfo::exists(QDir(colourFolder()).filePath("QV_R (ACME X_1).icc")));
    EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), inputProfile);
    EXPECT_EQ(int(o.getCMSInputMatch()), 2);
}

// The three-slide target: the drawn target is found and its bar code read. A bar code whose
// last digit names slide 1 to 3 goes on (here to the reference, which the test did not write);
// any other stops the run with the warning, and the dialog closes.
TEST_F(IT8Sequence, aThreeSlideTargetWhoseBarCodeNamesNoSlideIsTheWrongType)
{
    TargetType type(3);
    struct Case
    {
        const char* name;
        const char* symbols;
        const char* barCode;
        const char* error;
        bool stops;
    };
    const Case cases[] = {
        {"slide 3", "E1508213", "E21108213", "Error in Reference", false},
        {"slide 0", "E1508210", "E21108210", "Wrong target type", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.reset();
        dialogs.seen.clear();
        const QString symbols = QString::fromLatin1(c.symbols);
        preview.bitmapAnswer = [symbols] {
            SqvDrawnChart chart = drawAdvancedTarget(0.0, symbols, true);
            return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, chart.corners, 1200.0};
        };
        barCodes.clear();
        CqvLogCapture log;
        CqvIT8Dialog dialog(false, true, false, "QV_R (ACME X_1).icc");
        CqvIT8AutoMgr* sequence = runInDialog(dialog);
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: Auto IT8: found barcodevalue is \"%1\"").arg(c.barCode)))
            << log.lines().filter("barcodevalue").join("\n").toStdString();
        // The slide's number is not part of the target's bar code.
        if (!c.stops) EXPECT_EQ(barCodes, QStringList {QString::fromLatin1(c.barCode).chopped(1)});
        EXPECT_EQ(sequence->getErrorText().toStdString(), c.error);
        EXPECT_EQ(sequence->getState(), c.stops ? 15 : 4);
        EXPECT_EQ(dialogs.seen.contains("Wrong IT8 target type!"), c.stops) << dialogs.seen.join("|").toStdString();
        EXPECT_EQ(dialog.isVisible(), !c.stops) << "an abort closes the dialog";
        EXPECT_FALSE(preview.requests.contains("deltaE"));
        CqvFilterOptions::instance().setCMSInputMatch(2);
    }
}

// The CxF reference of the drawn three-slide target: the drawn colour of every slide's patch
// read as linear sRGB (D50), the same batch on all three slides.
void writeThreeSlideReference(const QString& name)
{
    static const double m[3][3] = {{0.4360747, 0.3850649, 0.1430804}, {0.2225045, 0.7168786, 0.0606169},
        {0.0139322, 0.0971045, 0.7141733}};
    QByteArray xml = "<?xml version=\"1.0\"?>\n<CxF><Resources><ObjectCollection>\n";
    for (int slide = 0; slide < 3; ++slide)
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 24; ++i) {
                const std::array<double, 3> rgb = patchColour(i + 1, j + 1);
                double xyz[3], lab[3];
                for (int k = 0; k < 3; ++k) xyz[k] = m[k][0] * rgb[0] + m[k][1] * rgb[1] + m[k][2] * rgb[2];
                NqvColorScience::xyzToLab(xyz, lab);
                xml += "<Object Id=\"" + QByteArray(1, char('A' + j)) + QByteArray::number(i + 1 + 24 * slide)
                    + "\"><ColorValues><ColorCIELab><L>" + QByteArray::number(lab[0], 'f', 4) + "</L><A>"
                    + QByteArray::number(lab[1], 'f', 4) + "</A><B>" + QByteArray::number(lab[2], 'f', 4)
                    + "</B></ColorCIELab><ColorCIEXYZ><X>" + QByteArray::number(100 * xyz[0], 'f', 4) + "</X><Y>"
                    + QByteArray::number(100 * xyz[1], 'f', 4) + "</Y><Z>" + QByteArray::number(100 * xyz[2], 'f', 4)
                    + "</Z></ColorCIEXYZ></ColorValues></Object>\n";
            }
    xml += "</ObjectCollection></Resources></CxF>\n";
    QFile file(CqvRefFileLocator::referencePath(NqvSystem::getIT8ReferenceFolder().mid(5), name + ".cxf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(xml), 0);
}

// Three slides lying in the holder are measured one after the other without Start. Each slide
// measured is reported to the dialog; after the third the profile is made. A slide whose bar
// code differs from the first one's before the slide number stops the run with the warning,
// and the dialog closes.
TEST_F(IT8Sequence, threeSlidesInTheHolderAreMeasuredInTurnAndMustShareTheirBarCode)
{
    TargetType type(3);
    writeThreeSlideReference("E2110821");
    struct Case
    {
        const char* name;
        QStringList symbols;
        QList<int> pagesReady;
        const char* error;
        bool different;
    };
    const Case cases[] = {
        {"one target", {"E1508211", "E1508212", "E1508213"}, {0, 1, 2}, "", false},
        {"another target", {"E1508211", "E1508312"}, {0}, "Different target types", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.reset();
        preview.framesFound = 3;
        dialogs.seen.clear();
        barCodes.clear();
        auto next = std::make_shared<int>(0);
        const QStringList symbols = c.symbols;
        preview.bitmapAnswer = [symbols, next] {
            const QString slide = symbols.value(std::min(*next, int(symbols.size()) - 1));
            ++*next;
            SqvDrawnChart chart = drawAdvancedTarget(0.0, slide, true, true);
            return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, chart.corners, 1200.0};
        };
        QList<int> pages;
        std::vector<int> seenStates;
        CqvIT8Dialog dialog(false, true, false, "QV_T (ACME X_1).icc");
        QObject::connect(dialog.getIT8AutoMgr(), &CqvIT8AutoMgr::signalTargetPageReady, [&](int page) { pages << page; });
        QObject::connect(dialog.getIT8AutoMgr(), &CqvIT8AutoMgr::signalStatus, [&](bool, int state) {
            if (seenStates.empty() || seenStates.back() != state) seenStates.push_back(state);
        });
        CqvIT8AutoMgr* sequence = runInDialog(dialog);
        EXPECT_EQ(pages, c.pagesReady);
        EXPECT_EQ(*next, int(c.symbols.size())) << "one calibration bitmap per slide";
        EXPECT_EQ(barCodes.first(), QStringLiteral("E2110821"));
        EXPECT_EQ(preview.requests.count("overview"), int(c.symbols.size()));
        EXPECT_EQ(dialogs.seen.contains("Different IT8 target type!"), c.different) << dialogs.seen.join("|").toStdString();
        if (c.different) {
            EXPECT_EQ(sequence->getErrorText().toStdString(), c.error);
            EXPECT_EQ(sequence->getState(), 15);
            EXPECT_FALSE(dialog.isVisible()) << "an abort closes the dialog";
            EXPECT_EQ(std::count(seenStates.begin(), seenStates.end(), 11), 0);
        } else {
            // After the third slide the profile is made from all three.
            EXPECT_EQ(std::count(seenStates.begin(), seenStates.end(), 10), 0) << "no slide was asked for";
            EXPECT_EQ(std::count(seenStates.begin(), seenStates.end(), 11), 1);
            EXPECT_EQ(sequence->getMeasuredSlideCount(), 3);
        }
        CqvFilterOptions::instance().setCMSInputMatch(2);
    }
    QFile::remove(CqvRefFileLocator::referencePath(NqvSystem::getIT8ReferenceFolder().mid(5), "E2110821.cxf"));
}

// A three-slide target whose bar code was not found waits for the user to place the frame;
// Start then measures the next bitmap inside that frame, without a search, once: the slide
// after it is searched again.
TEST_F(IT8Sequence, aThreeSlideRetryMeasuresTheFrameTheUserPlacedOnce)
{
    TargetType type(3);
    writeThreeSlideReference("E2110821");
    // The frame the user placed: 3 pixels inside the drawn corners.
    const auto placed = [](const CqvPolygonD& corners) {
        const double d[4][2] = {{3, 3}, {-3, 3}, {-3, -3}, {3, -3}};
        CqvPolygonD inner;
        for (int i = 0; i < 4; ++i) inner.append(CqvPointD(corners[i].x + d[i][0], corners[i].y + d[i][1]));
        return inner;
    };
    auto next = std::make_shared<int>(0);
    const QStringList symbols {"E15", "E1508211", "E1508212"};
    preview.bitmapAnswer = [symbols, next, placed] {
        const QString slide = symbols.value(std::min(*next, int(symbols.size()) - 1));
        ++*next;
        SqvDrawnChart chart = drawAdvancedTarget(0.0, slide, true, true);
        return CqvPreviewStandIn::SqvBitmapAnswer {chart.bitmap, chart.frame, placed(chart.corners), 1200.0};
    };
    const CqvPolygonD drawn = drawAdvancedTarget(0.0, "E1508211", true, true).corners;
    const auto inInches = [](const CqvPolygonD& pixels) {
        CqvPolygonD inches;
        for (const CqvPointD& p : pixels.points()) inches.append(CqvPointD(p.x / 1200.0, p.y / 1200.0));
        return inches;
    };
    QList<int> pages;
    CqvIT8Dialog dialog(false, true, false, "QV_T (ACME X_1).icc");
    CqvIT8AutoMgr* sequence = dialog.getIT8AutoMgr();
    QObject::connect(sequence, &CqvIT8AutoMgr::signalTargetPageReady, [&](int page) { pages << page; });
    QSignalSpy pictures(sequence, &CqvIT8AutoMgr::signalUpdateWizardImage);
    runInDialog(dialog);
    ASSERT_EQ(sequence->getState(), 4);
    EXPECT_EQ(sequence->getErrorText(), QString("No bar code available"));
    EXPECT_TRUE(sequence->isTargetNotFound());

    sequence->startCalibration();
    waitForPauseOf(sequence);
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_TRUE(sequence->isAutoMode());
    EXPECT_EQ(pages, QList<int> {0});
    EXPECT_EQ(sequence->getState(), 10) << sequence->getErrorText().toStdString();
    EXPECT_EQ(preview.foundPolygonInches, inInches(placed(drawn))) << "measured inside the placed frame";

    sequence->startCalibration();
    waitForPauseOf(sequence);
    EXPECT_EQ(pages, (QList<int> {0, 1}));
    ASSERT_EQ(preview.foundPolygonInches.size(), 4);
    EXPECT_NE(preview.foundPolygonInches, inInches(placed(drawn))) << "the next slide is searched again";
    EXPECT_EQ(barCodes, (QStringList {"", "E2110821", "E2110821"}));
    QFile::remove(CqvRefFileLocator::referencePath(NqvSystem::getIT8ReferenceFolder().mid(5), "E2110821.cxf"));
    CqvFilterOptions::instance().setCMSInputMatch(2);
}

TEST_F(IT8Sequence, stopDuringAPrescanWaitsForTheNextSlideElseEndsTheRun)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    start(false, true);
    // The overview prescan is running.
    while (!preview.requests.contains("overview")) QTest::qWait(2);
    manager->stopCalibration();
    waitForPause();
    EXPECT_EQ(manager->getState(), 10);
    EXPECT_EQ(manager->getErrorText(), QString("Cancelled by User"));
    EXPECT_EQ(preview.cancels, 1);
    // Start goes on with the next prescan and finishes the run.
    manager->startCalibration();
    waitForPause();
    EXPECT_EQ(manager->getState(), 14);
    EXPECT_EQ(preview.requests.join(" "), QString("overview cancel overview findFrame zoom bitmap deltaE"));

    // Stop between two steps of the sequence itself: the next step finds it.
    start(false, false);
    waitForPause();
    QObject::connect(manager.get(), &CqvIT8AutoMgr::signalStatus, manager.get(), [this](bool, int state) {
        if (state == 7) manager->stopCalibration();
    });
    states.clear();
    manager->startCalibration();
    waitForPause();
    manager->startCalibration();
    waitForPause();
    EXPECT_EQ(manager->getState(), 15);
    EXPECT_EQ(manager->getErrorText(), QString("Cancelled by User"));
    EXPECT_EQ(states, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 15}));
}

TEST_F(IT8Sequence, aPrescanErrorWaitsForStart)
{
    TargetType type(1);
    answerWithChart();
    preview.prescanFails = true;
    start(false, true);
    waitForPause();
    EXPECT_EQ(states, (std::vector<int> {1, 10}));
    EXPECT_EQ(manager->getErrorText(), QString());
}

TEST_F(IT8Sequence, aKodachromeReferenceNamesAndActivatesTheKodachromeProfile)
{
    TargetType type(1);
    CqvFilterOptions& o = CqvFilterOptions::instance();
    o.setScanMode(2);
    writeReference(EqvReference::Matching, true);
    answerWithChart();
    QString slotWhenTriggered = "none";
    start(false, true, "QV_T (ACME X_1).icc");
    QObject::connect(manager.get(), &CqvIT8AutoMgr::signalTriggerKodachrome, [&] {
        slotWhenTriggered = o.getCMSInputKodachromeProfile().getFilePath();
    });
    waitForPause();
    ASSERT_EQ(manager->getState(), 14) << manager->getErrorText().toStdString();
    const QString profile = QDir(colourFolder()).filePath("QV_K (ACME X_1).icc");
    EXPECT_TRUE(QFileInfo::exists(profile));
    EXPECT_FALSE(QFileInfo::exists(QDir(colourFolder()).filePath("QV_T (ACME X_1).icc")));
    // The film type switched before the profile was set, so it landed in the Kodachrome slot.
    EXPECT_NE(slotWhenTriggered, "file:" + profile);
    EXPECT_EQ(o.getCMSInputKodachromeProfile().getFilePath(), "file:" + profile);
    EXPECT_NE(o.getCMSInputTransmissiveProfile().getFilePath(), "file:" + profile);
    o.setPosNegMode(EqvActionPosNeg_Positive);
}

TEST(IT8SequenceRules, deltaESlidesAndMinimumZoomResolution)
{
    const struct
    {
        double deltaE;
        bool accepted;
    } deltas[] = {{6.0, false}, {0.0, false}, {std::nan(""), false}, {5.99, true}, {0.01, true}, {-1.0, false},
        {std::numeric_limits<double>::infinity(), false}};
    for (const auto& d : deltas) EXPECT_EQ(CqvIT8AutoMgr::isAcceptedDeltaE(d.deltaE), d.accepted) << d.deltaE;

    const struct
    {
        const char* barCode;
        int slide;
    } slides[] = {{"R2110821", 0}, {"R2110822", 1}, {"R2110823", 2}, {"R2110824", -1}, {"R2110829", -1},
        {"R2110820", -1}, {"R211082X", -1}, {"", -1}};
    for (const auto& c : slides) EXPECT_EQ(CqvIT8AutoMgr::slideIndexOfBarCode(c.barCode), c.slide) << c.barCode;

    const struct
    {
        int type, sizeClass;
        double resolution;
    } zooms[] = {{1, 1, 0}, {2, 0, 300}, {2, 1, 600}, {2, 2, 1200}, {2, 3, 300}, {3, 3, 1200}, {0, 1, 0}};
    for (const auto& z : zooms)
        EXPECT_EQ(CqvIT8AutoMgr::minimumZoomResolution(z.type, z.sizeClass), z.resolution) << z.type << " " << z.sizeClass;

    const struct
    {
        int type, entries;
        bool complete;
    } references[] = {{1, 287, false}, {1, 288, true}, {2, 863, false}, {2, 864, true}, {3, 864, true}, {0, 900, false}};
    for (const auto& r : references) {
        CqvReferenceMap map;
        for (int i = 0; i < r.entries; ++i) map.insert(CqvPatchKey('A' + i / 100, i % 100), CqvReferencePatch());
        EXPECT_EQ(CqvIT8AutoMgr::isReferenceComplete(map, r.type), r.complete) << r.type << " " << r.entries;
    }

    // The destructor sets the option back.
    {
        CqvIT8AutoMgr manager;
        CqvFilterOptions::instance().setIT8MinimumCalibrationZoomScanResolution(1200.0);
    }
    EXPECT_EQ(CqvFilterOptions::instance().getIT8MinimumCalibrationZoomScanResolution(), 0.0);
}

TEST_F(IT8Sequence, theDialogRunsAnAutoCalibrationToItsEnd)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    CqvIT8Dialog dialog(true, true, false, "QV_R (Scripted Flatbed).icc");
    QSignalSpy finished(&dialog, &CqvIT8Dialog::signalCalibrationFinished);
    preview.connectTo(dialog.getIT8AutoMgr());
    // The result dialog as the preview manager shows it: modal, closed by its OK button.
    QString resultText;
    preview.onDeltaE = [&](QPair<double, int> result) {
        CqvDeltaEDialog resultDialog;
        resultDialog.setWindowModality(Qt::ApplicationModal);
        resultDialog.setDeltaE(result);
        resultText = resultDialog.textBrowser()->toPlainText();
        QTimer::singleShot(50, resultDialog.okButton(), &QPushButton::click);
        resultDialog.exec();
    };
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    while (finished.isEmpty() && timer.elapsed() < 60000) QTest::qWait(10);
    CqvIT8AutoMgr* sequence = dialog.getIT8AutoMgr();
    ASSERT_EQ(sequence->getState(), 14) << sequence->getErrorText().toStdString();
    EXPECT_EQ(finished.count(), 2);  // success is announced twice
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), QString("Succeeded"));
    EXPECT_TRUE(resultText.contains("Calibration successfully completed!")) << resultText.toStdString();
    EXPECT_TRUE(resultText.contains("Color Calibration Target")) << resultText.toStdString();

    const QString profile = QDir(colourFolder()).filePath("QV_R (Scripted Flatbed).icc");
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), "file:" + profile);
    if (o.getCMSInternalProfile().isValid()) EXPECT_EQ(int(o.getCMSInputMatch()), 1);
    if (NqvTestEnv::hasTool("iccdump")) {
        int status = -1;
        const QString dump = NqvTestEnv::toolOutput("iccdump", {"-v", "3", profile}, &status);
        EXPECT_EQ(status, 0) << dump.toStdString();
        EXPECT_TRUE(dump.contains("A2B0")) << dump.left(2000).toStdString();
    }
}

TEST_F(IT8Sequence, autoModeSwitchedOnWhileWaitingForTheFrameContinuesAtOnce)
{
    TargetType type(1);
    writeReference(EqvReference::Matching);
    answerWithChart();
    start(false, false);
    waitForPause();
    manager->startCalibration();
    waitForPause();
    ASSERT_EQ(manager->getState(), 4);
    QSignalSpy echoes(manager.get(), &CqvIT8AutoMgr::signalIsAutoMode);
    manager->setAutoMode(true, true);
    waitForPause();
    EXPECT_EQ(manager->getState(), 14);
    EXPECT_TRUE(manager->isAutoMode());
    ASSERT_EQ(echoes.count(), 1);
    EXPECT_TRUE(echoes.at(0).at(0).toBool());
    EXPECT_EQ(states, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
}
