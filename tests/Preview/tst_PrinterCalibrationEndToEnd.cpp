// The printer calibration over the real preview manager, preview area and window: the target
// printed through the wizard's print dialog, its page laid on the scripted flatbed a little
// askew (once also upside down), found on the prescan, measured, and the printer profile made,
// saved through the save dialog and made the output profile.
#include "qvCalibrationRunTestSupport.h"

#include "../Calibration/qvCalibrationTestData.h"
#include "../Calibration/qvPrintedTarget.h"

#include "Calibration/qvPC1Print.h"
#include "Calibration/qvPC2Scan.h"
#include "Calibration/qvPC3Process.h"
#include "Calibration/qvPCAutoMgr.h"
#include "Calibration/qvPCWizard.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Widgets/qvDetailProgressBar.h"
#include "qvTestProgressWait.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <lcms2.h>

#include <utility>

using NqvCalibrationTestData::CqvDialogAnswers;

namespace {
// The bed: 9 x 12.4 inches at the scanner's one resolution, room for an A4 page turned a little.
constexpr int kBedDpi = 100;
constexpr int kBedWidth = 900;
constexpr int kBedHeight = 1240;
constexpr double kTurnDegrees = 1.5;

// The white bed with the 300 dpi page on it, turned about the bed's middle.
QImage bedWithPage(const QImage& page, double degrees)
{
    QImage bed(kBedWidth, kBedHeight, QImage::Format_RGB32);
    bed.fill(Qt::white);
    QPainter painter(&bed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(kBedWidth / 2.0, kBedHeight / 2.0);
    painter.rotate(degrees);
    painter.scale(kBedDpi / 300.0, kBedDpi / 300.0);
    painter.drawImage(QPointF(-page.width() / 2.0, -page.height() / 2.0), page);
    return bed;
}

// The scanner sees the bed picture with a sensor's noise of up to 3 of 255 levels either way;
// beyond the picture the bed is white.
SqvScannerScript scriptShowing(const QImage& bed)
{
    SqvScannerScript script;
    script.pictureOnBed = true;
    script.mainPicture = [bed](int x, int y, int channel, int maxValue) {
        if (x < 0 || y < 0 || x >= bed.width() || y >= bed.height()) return maxValue;
        const QRgb pixel = bed.pixel(x, y);
        const int value = channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
        const unsigned hash = (unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u) ^ (unsigned(channel) * 83492791u);
        const double noise = double(hash % 7u) - 3.0;
        return int(std::lround(std::clamp(value + noise, 0.0, 255.0) * double(maxValue) / 255.0));
    };
    return script;
}

// What Little CMS reads from a profile file: class, colour space and connection space.
struct SqvProfileKind
{
    bool opened = false;
    cmsProfileClassSignature deviceClass {};
    cmsColorSpaceSignature colourSpace {};
    cmsColorSpaceSignature connection {};
};

SqvProfileKind littleCmsKind(const QString& path)
{
    SqvProfileKind kind;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toUtf8().constData(), "r");
    if (!profile) return kind;
    kind.opened = true;
    kind.deviceClass = cmsGetDeviceClass(profile);
    kind.colourSpace = cmsGetColorSpace(profile);
    kind.connection = cmsGetPCS(profile);
    cmsCloseProfile(profile);
    return kind;
}

class PrinterCalibrationEndToEnd : public ScanRoadCheckpoint
{
protected:
    void SetUp() override
    {
        ScanRoadCheckpoint::SetUp();
        mProfilesBefore << options().getCMSInputProfile().getFilePath() << options().getCMSInternalProfile().getFilePath()
                        << options().getCMSOutputProfile().getFilePath();
    }
    void TearDown() override
    {
        if (mManager) mManager->slotCalibrationHasFinished();
        options().setCMSInputMatch(0);
        // The new output profile's folder goes with the test.
        options().setCMSInputProfile(mProfilesBefore.value(0));
        options().setCMSInternalProfile(mProfilesBefore.value(1));
        options().setCMSOutputProfile(mProfilesBefore.value(2));
        ScanRoadCheckpoint::TearDown();
    }

    // The whole run from the window's command: print, lay the page on the bed, scan, create,
    // save. The run's states and progress are kept.
    void calibrateFromTheWindow(bool upsideDown)
    {
        CqvScriptedHookFactory* factory = nullptr;
        ASSERT_NO_FATAL_FAILURE(openWindowOnFlatbed(oneResolutionFlatbed(kBedDpi, kBedWidth, kBedHeight,
                                                        QStringLiteral("Flatbed")),
            scriptShowing(bedWithPage(QImage(), 0.0)), mManager, mUI, &factory));
        // Settings that suit a printer calibration: no question before the scan.
        const QString adobe = CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998").getFilePath();
        options().setCMSInputMatch(EqvCMSInputMatch_matched);
        options().setCMSInputProfile(adobe);
        options().setCMSInternalProfile(adobe);

        QAction* command = mUI->findAction(QStringLiteral("actionPrinterCalibration"));
        ASSERT_NE(command, nullptr);
        ASSERT_EQ(command->text(), QStringLiteral("Prnt Cal"));
        command->trigger();
        mWizard = mManager->getPCWizard();
        ASSERT_NE(mWizard, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWizard));

        mWizard->next();
        const QString pdf = mDir.filePath(QStringLiteral("target.pdf"));
        ASSERT_TRUE(NqvPrintedTarget::printToPdf(*mWizard->printPage(), pdf, mWizard));
        const QImage page = NqvPrintedTarget::renderAt300Dpi(pdf);
        ASSERT_FALSE(page.isNull());
        factory->setScript(scriptShowing(bedWithPage(page, upsideDown ? 180.0 + kTurnDegrees : kTurnDegrees)));

        mWizard->next();
        ASSERT_EQ(mWizard->currentId(), 2);
        CqvPCAutoMgr* run = mWizard->manager();
        QObject::connect(run, &CqvPCAutoMgr::signalStatus, [this](bool, int state) {
            if (mStates.empty() || mStates.back() != state) mStates.push_back(state);
        });
        QObject::connect(run, &CqvPCAutoMgr::signalProgressToUI, [this](int value, const QString&) {
            mProgress.push_back(value);
        });
        mProfile = mDir.filePath(QStringLiteral("Inkjet on Baryta.icc"));
        // The result message, then the save dialog.
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("OK")), CqvDialogAnswers::chooseFile(mProfile)});
        answers.ignore(mWizard);
        CqvLogCapture log;
        QTest::mouseClick(mWizard->scanPage()->scanButton(), Qt::LeftButton);
        // The run takes what the machine gives it; it fails only when neither its state nor its
        // progress moves for the patience bound.
        const bool ended = NqvTestEnv::waitWhileProgressing(
            [run] { return run->getState() == 13 || run->getState() == 14; },
            [this, run] { return std::make_pair(run->getState(), mProgress.size()); });
        mLog = log.text();
        mSeen = answers.seen;
        ASSERT_TRUE(ended) << mLog.right(4000).toStdString();
    }

    // Each patch was measured where it was printed: the profile's fit of the measurement is
    // close (a measurement off by a cell fits far worse), the pure primaries the worst.
    static void expectMeasuredWherePrinted(CqvPCAutoMgr& run)
    {
        EXPECT_GE(run.calibration().averageDeltaE(), 0.0);
        EXPECT_LT(run.calibration().averageDeltaE(), 1.0);
        EXPECT_LT(run.calibration().maximumDeltaE(), 6.0);
    }

    CqvPCWizard* mWizard = nullptr;
    CqvPreviewUI* mUI = nullptr;
    std::vector<int> mStates;
    std::vector<int> mProgress;
    QString mProfile;
    QString mLog;
    QStringList mSeen;
    QStringList mProfilesBefore;
};
} // namespace

TEST_F(PrinterCalibrationEndToEnd, thePrintedTargetIsScannedMeasuredAndBecomesTheOutputProfile)
{
    ASSERT_NO_FATAL_FAILURE(calibrateFromTheWindow(false));
    CqvPCAutoMgr* run = mWizard->manager();
    ASSERT_EQ(run->getState(), 13) << run->getErrorText().toStdString() << "\n" << mLog.right(4000).toStdString();
    EXPECT_EQ(mStates, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The preview manager's own target search found the target on the overview prescan.
    EXPECT_TRUE(mLog.contains(QStringLiteral("Found auto frames via free frame finding: 1"))) << mLog.toStdString();
    EXPECT_EQ(run->getReference().size(), 1008);
    // The sensor's noise shows in every patch's deviations, well inside the homogeneity limit.
    double deviationSum = 0.0;
    int deviations = 0;
    for (auto it = run->getReference().cbegin(); it != run->getReference().cend(); ++it) {
        const std::vector<double> d = run->getStdDev().value(it.key());
        ASSERT_EQ(d.size(), 3u);
        for (double v : d) deviationSum += v, ++deviations;
        EXPECT_GT(*std::min_element(d.begin(), d.end()), 0.0) << it.key().first << "," << it.key().second;
    }
    EXPECT_LT(deviationSum / deviations, 0.05);
    ASSERT_NO_FATAL_FAILURE(expectMeasuredWherePrinted(*run));

    ASSERT_GE(mProgress.size(), 3u);
    EXPECT_EQ(mProgress.front(), 0);
    EXPECT_EQ(mProgress[mProgress.size() - 2], 99);
    EXPECT_EQ(mProgress.back(), 100);
    EXPECT_TRUE(std::is_sorted(mProgress.begin(), mProgress.end()));
    ASSERT_EQ(mSeen.size(), 2);
    EXPECT_TRUE(mSeen[0].startsWith(QStringLiteral("The Printer Calibration succeeded"))) << mSeen[0].toStdString();

    ASSERT_TRUE(QFileInfo::exists(mProfile));
    EXPECT_EQ(options().getCMSOutputProfile().getFilePath(), QStringLiteral("file:") + mProfile);
    EXPECT_TRUE(options().getCMSOutputProfile().isValid());
    if (NqvTestEnv::hasTool(QStringLiteral("iccdump"))) {
        int status = -1;
        const QString dump = NqvTestEnv::toolOutput(QStringLiteral("iccdump"), {QStringLiteral("-v"), QStringLiteral("3"), mProfile}, &status);
        EXPECT_EQ(status, 0) << dump.left(2000).toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("A2B0"))) << dump.left(2000).toStdString();
    }
    const SqvProfileKind kind = littleCmsKind(mProfile);
    ASSERT_TRUE(kind.opened);
    EXPECT_EQ(kind.deviceClass, cmsSigOutputClass);
    EXPECT_EQ(kind.colourSpace, cmsSigRgbData);
    EXPECT_EQ(kind.connection, cmsSigLabData);

    // The process page tells the result; Finish ends the calibration in the window.
    ASSERT_EQ(mWizard->currentId(), 3);
    EXPECT_TRUE(mWizard->processPage()->isProcessed());
    EXPECT_TRUE(mWizard->processPage()->descriptionLabel()->text().startsWith(
        QStringLiteral("The new ICC printer profile has been created and saved succesfully.")));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(mWizard->grab().save(QStringLiteral(QV_SCREENS_DIR "/pc_end_to_end_done.png")));
    EXPECT_TRUE(mUI->getMainFloater()->grab().save(QStringLiteral(QV_SCREENS_DIR "/pc_end_to_end_window.png")));
    EXPECT_FALSE(mWizard->processPage()->progressBar()->isVisible());
    EXPECT_EQ(mWizard->scanPage()->statusLabel()->text(), QStringLiteral("Succeeded"));
    QPointer<CqvPCWizard> wizard = mWizard;
    mWizard->button(QWizard::FinishButton)->click();
    EXPECT_FALSE(mManager->isCalibrationRunning());
    EXPECT_EQ(mManager->getPCWizard(), nullptr);
    CqvPreviewArea& area = mManager->getPreviewArea();
    EXPECT_TRUE(area.marks().getCalibrationPolygonInches().isEmpty());
    ASSERT_NE(area.getFrontFrame(), nullptr);
    EXPECT_NE(area.getFrontFrame()->getName(), QStringLiteral("PrinterCalibration"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());

    // The command opens a new wizard on a calibration frame again, which its close ends.
    mUI->findAction(QStringLiteral("actionPrinterCalibration"))->trigger();
    QPointer<CqvPCWizard> again = mManager->getPCWizard();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again->manager()->getState(), 0);
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("PrinterCalibration"));
    again->close();
    EXPECT_FALSE(mManager->isCalibrationRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(again.isNull());
}

TEST_F(PrinterCalibrationEndToEnd, aTargetLaidUpsideDownPassesThePreCheckAfterReKeying)
{
    ASSERT_NO_FATAL_FAILURE(calibrateFromTheWindow(true));
    CqvPCAutoMgr* run = mWizard->manager();
    ASSERT_EQ(run->getState(), 13) << run->getErrorText().toStdString() << "\n" << mLog.right(4000).toStdString();
    EXPECT_EQ(mStates, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The first check read the last row from its end: the black cell, then the white paper
    // where the second black patch belongs.
    EXPECT_TRUE(mLog.contains(QRegularExpression(QStringLiteral("CqvPCAutoMgr:: L value of 1 is: (8[5-9]|9\\d|100)"))))
        << mLog.toStdString();
    const std::vector<double> black = run->getMean().value(CqvPatchKey(0, 0));
    ASSERT_EQ(black.size(), 3u);
    EXPECT_LT(black[0], 35.0);
    EXPECT_EQ(mProgress.back(), 100);
    ASSERT_NO_FATAL_FAILURE(expectMeasuredWherePrinted(*run));
    EXPECT_EQ(littleCmsKind(mProfile).deviceClass, cmsSigOutputClass);
}
