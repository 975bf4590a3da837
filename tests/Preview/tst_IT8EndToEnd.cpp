// The IT8 calibration over the real preview manager, preview area and window: a scripted
// flatbed whose bed holds a drawn standard target, prescanned for the sequence, measured, and
// the new profile saved and activated.
#include "qvCalibrationRunTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Display/qvPreviewAreaMarks.h"

#include "../Calibration/qvCalibrationTestData.h"
#include "../Calibration/qvIT8ChartDrawing.h"

#include "Calibration/qvDeltaEDialog.h"
#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8Dialog.h"
#include "Colour/qvProfileBase.h"
#include "Window/qvMainFloater.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

using namespace NqvCalibrationTestData;
using namespace NqvIT8ChartDrawing;

namespace {
const char kBarCode[] = "R21108213";
// The symbols that read as kBarCode.
const char kSymbols[] = "R1508213";
const char kProfileName[] = "QV_R (Scripted Target).icc";
// The bed: 2.5 x 2 inches at the scanner's one resolution, around the drawn card.
constexpr int kScanResolution = 600;
constexpr int kBedWidth = 1500;
constexpr int kBedHeight = 1200;

// The scanner sees the drawn chart's middle: bed pixel (x, y) is the chart's pixel at the same
// distance from the centres.
SqvScannerScript scriptShowing(const QSharedPointer<CqvBitmapBase>& chart)
{
    SqvScannerScript script;
    script.pictureOnBed = true;
    const int dx = (chart->getWidth() - kBedWidth) / 2;
    const int dy = (chart->getHeight() - kBedHeight) / 2;
    script.mainPicture = [chart, dx, dy](int x, int y, int channel, int maxValue) {
        const CqvPointT<int> at(x + dx, y + dy);
        // Beyond the drawing the bed is white.
        if (at.x < 0 || at.y < 0 || at.x >= chart->getWidth() || at.y >= chart->getHeight())
            return int(std::lround(0.95 * maxValue));
        CqvPixelT<unsigned short, 3, 65535> pixel;
        chart->getPixel(at, pixel);
        return int(std::lround(pixel[channel] * double(maxValue) / 65535.0));
    };
    return script;
}

// What the sequence was handed to measure.
struct SqvMeasured
{
    CqvBitmapBaseSPtr bitmap;
    CqvRotatedRectD frame;
    CqvPolygonD polygon;
    CqvPointD origin {-1.0, -1.0};
    CqvSizeD resolution;
};

// A scanner-mode manager with its window over the scripted flatbed showing the drawn target,
// the target's reference in the reference folder, and a calibration dialog served by the
// manager as the calibration start leaves it.
class IT8EndToEnd : public ScanRoadCheckpoint
{
protected:
    void TearDown() override
    {
        mDialog.reset();
        QFile::remove(referenceFilePath(kBarCode));
        options().setIT8CalibrationMode(0);
        options().setCMSInputMatch(0);
        options().setLogIT8(false);
        ScanRoadCheckpoint::TearDown();
    }

    void startManager()
    {
        mChart = drawStandardTarget(0.0, kSymbols, -1, 1, true);
        ASSERT_TRUE(writeStandardTargetReference(kBarCode, EqvDrawnReference::Matching));
        const QString colourFolder = NqvSystem::getColorDirectory().mid(5);
        QDir().mkpath(colourFolder);
        mProfile = QDir(colourFolder).filePath(kProfileName);
        QFile::remove(mProfile);
        // The bed is just larger than a standard target.
        ASSERT_NO_FATAL_FAILURE(openWindowOnFlatbed(oneResolutionFlatbed(kScanResolution, kBedWidth, kBedHeight,
                                                        QStringLiteral("Target")),
            scriptShowing(mChart.bitmap), mManager, mUI));
    }

    // What the calibration start does before it shows the dialog (the manager has read its
    // settings by now): a standard target, auto mode or not.
    void startDialog(bool targetFillsPrescan, bool autoMode)
    {
        CqvFilterOptions& o = options();
        o.setPosNegMode(EqvActionPosNeg_Positive);
        o.setCMSInputMatch(2);
        o.setIT8CalibrationMode(1);
        mManager->setCalibrationRunning(true);
        mDialog = std::make_unique<CqvIT8Dialog>(targetFillsPrescan, autoMode, false, kProfileName, mUI->getMainWidget());
        mManager->connectIT8Dialog(mDialog.get());
        CqvIT8AutoMgr* sequence = mDialog->getIT8AutoMgr();
        QObject::connect(sequence, &CqvIT8AutoMgr::signalStatus, [this](bool, int state) {
            if (mStates.empty() || mStates.back() != state) mStates.push_back(state);
        });
        QObject::connect(mManager.get(), &CqvPreviewManager::signalPreviewBitmap,
            [this](const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
                const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency) {
                mMeasured = SqvMeasured {bitmap, frame, polygon, origin, resolution};
                EXPECT_FALSE(transparency);
            });
        mDialog->show();
    }

    // Runs the event loop until the sequence waits for the user or has ended.
    bool waitForPause()
    {
        CqvIT8AutoMgr* sequence = mDialog->getIT8AutoMgr();
        QTest::qWait(30);
        return waitUntil([sequence] { return sequence->canClose(); }, NqvTestEnv::kPatienceMs);
    }

    // The sequence ended with the profile saved, activated and readable.
    void expectProfileActivated()
    {
        CqvIT8AutoMgr* sequence = mDialog->getIT8AutoMgr();
        ASSERT_EQ(sequence->getState(), 14) << sequence->getErrorText().toStdString();
        EXPECT_EQ(mDialog->findChild<QLabel*>("statusLabel")->text(), QString("Succeeded"));
        EXPECT_TRUE(mResultText.contains("Calibration successfully completed!")) << mResultText.toStdString();
        // "here!" is the link to the page on delta E, underlined and blue as links are.
        EXPECT_EQ(mResultLinkText, QStringLiteral("here!"));
        EXPECT_TRUE(mResultLinkHref.startsWith(QStringLiteral("https://"))) << mResultLinkHref.toStdString();
        EXPECT_TRUE(mResultLinkHref.endsWith(QStringLiteral("/show/it8-deltaE/en.html"))) << mResultLinkHref.toStdString();
        EXPECT_TRUE(mResultLinkFormat.fontUnderline());
        EXPECT_EQ(mResultLinkFormat.foreground().color(), QColor(0, 0, 255));
        ASSERT_TRUE(QFileInfo::exists(mProfile));
        const CqvFilterOptions& o = options();
        EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), "file:" + mProfile);
        EXPECT_EQ(int(o.getCMSInputMatch()), o.getCMSInternalProfile().isValid() ? 1 : 2);
        if (NqvTestEnv::hasTool("iccdump")) {
            int status = -1;
            const QString dump = NqvTestEnv::toolOutput("iccdump", {"-v", "3", mProfile}, &status);
            EXPECT_EQ(status, 0) << dump.toStdString();
            EXPECT_TRUE(dump.contains("A2B0")) << dump.left(2000).toStdString();
        }
    }

    // The drawn patch area's corners on the bed, in inches.
    CqvPolygonD drawnCornersInches() const
    {
        const CqvPointD shift((mChart.bitmap->getWidth() - kBedWidth) / 2.0, (mChart.bitmap->getHeight() - kBedHeight) / 2.0);
        CqvPolygonD inches;
        for (const CqvPointD& p : mChart.corners.points())
            inches.append(CqvPointD((p.x - shift.x) / kScanResolution, (p.y - shift.y) / kScanResolution));
        return inches;
    }

    SqvDrawnChart mChart;
    QString mProfile;
    CqvPreviewUI* mUI = nullptr;
    std::unique_ptr<CqvIT8Dialog> mDialog;
    std::vector<int> mStates;
    SqvMeasured mMeasured;
    // The result dialog is read and closed with OK; whether the calibration window had given
    // up staying on top for it.
    QString mResultText;
    QString mResultLinkText, mResultLinkHref;
    QTextCharFormat mResultLinkFormat;
    bool mResultAboveCalibration = false;
    CqvDialogAnswers mAnswers {{[this](QWidget* shown) {
        auto* result = qobject_cast<CqvDeltaEDialog*>(shown);
        if (!result) {
            if (auto* other = qobject_cast<QDialog*>(shown)) other->reject();
            return;
        }
        mResultText = result->textBrowser()->toPlainText();
        for (QTextBlock block = result->textBrowser()->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    mResultLinkText += it.fragment().text();
                    mResultLinkFormat = it.fragment().charFormat();
                    mResultLinkHref = mResultLinkFormat.anchorHref();
                }
        const QString screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
        QDir().mkpath(screens);
        result->grab().save(screens + QStringLiteral("/it8-result-dialog.png"));
        mResultAboveCalibration = mDialog && !(mDialog->windowFlags() & Qt::WindowStaysOnTopHint);
        result->okButton()->click();
    }}};
};
} // namespace

TEST_F(IT8EndToEnd, anAutoRunOverTheScannersPrescanSavesAndActivatesTheProfile)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(startManager());
    CqvPreviewArea& area = mManager->getPreviewArea();
    CqvRotatedRectD frontBefore = area.getFrontFrame()->getAreaInches();
    frontBefore.normalize();
    options().setLogIT8(true);
    CqvLogCapture log;
    startDialog(true, true);
    EXPECT_EQ(mManager->getIT8Dialog(), mDialog.get());
    ASSERT_TRUE(waitForPause());

    ASSERT_NO_FATAL_FAILURE(expectProfileActivated());
    EXPECT_EQ(mStates, (std::vector<int> {1, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
    EXPECT_EQ(log.lines().filter("CqvPreviewManager::slotPrescanPreviewCalibration start").size(), 1);
    EXPECT_EQ(log.lines().filter("CqvPreviewManager::slotGetBitmap end").size(), 1);
    // The result dialog came over the calibration window, which stays on top again after it.
    EXPECT_TRUE(mResultAboveCalibration);
    EXPECT_TRUE(mDialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(mDialog->isVisible());

    // The prescan of the whole bed, in its own pixels: the flatbed needs a frame on its
    // prescan, so the front frame is the measuring rectangle.
    ASSERT_TRUE(mMeasured.bitmap);
    const CqvSizeD resolution = mMeasured.resolution;
    EXPECT_EQ(mMeasured.origin, CqvPointD(0.0, 0.0));
    EXPECT_DOUBLE_EQ(resolution.width, mMeasured.bitmap->getWidth() / (double(kBedWidth) / kScanResolution));
    EXPECT_DOUBLE_EQ(resolution.height, mMeasured.bitmap->getHeight() / (double(kBedHeight) / kScanResolution));
    EXPECT_TRUE(mManager->needsIT8Prescan());
    const CqvRectD before = frontBefore.rect();
    EXPECT_TRUE(mMeasured.frame.isEqual(CqvRotatedRectD(before.left * resolution.width, before.top * resolution.height,
                                            before.right * resolution.width, before.bottom * resolution.height,
                                            frontBefore.angle()),
        1e-6));
    // The measured bitmap was kept in the IT8 log folder.
    const QString logFolder = options().getIT8LogDirectory();
    EXPECT_TRUE(QFileInfo::exists(logFolder + QStringLiteral("/it8CalibrationZoomBitmap0.tif"))) << logFolder.toStdString();

    // The target the sequence found lies on the bed where the card was drawn, and the front
    // frame moved onto it.
    const CqvPolygonD& found = area.marks().getCalibrationPolygonInches();
    const CqvPolygonD drawn = drawnCornersInches();
    ASSERT_EQ(found.size(), 4);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(found.points()[i].x, drawn.points()[i].x, 0.01) << "corner " << i;
        EXPECT_NEAR(found.points()[i].y, drawn.points()[i].y, 0.01) << "corner " << i;
    }
    const CqvRectD front = area.getFrontFrame()->getAreaInches().boundingRect();
    EXPECT_NEAR(front.left, found.points()[0].x, 0.02);
    EXPECT_NEAR(front.bottom, found.points()[2].y, 0.02);

    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(mUI->getMainFloater()->grab().save(QStringLiteral(QV_SCREENS_DIR "/it8_end_to_end_window.png")));
    mManager->connectIT8Dialog(nullptr);
    EXPECT_EQ(mManager->getIT8Dialog(), nullptr);
    // A calibration is a normal session: its prescan logs no error.
    QStringList errors;
    for (const QString& line : log.lines())
        if (line.contains(QLatin1String("error"), Qt::CaseInsensitive)) errors << line;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(IT8EndToEnd, aManualRunZoomsOntoTheFrameTheUserPlacedAndMeasuresItsPolygon)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(startManager());
    CqvPreviewArea& area = mManager->getPreviewArea();
    startDialog(true, false);
    ASSERT_TRUE(waitForPause());
    EXPECT_EQ(mStates, (std::vector<int> {0}));

    // The user puts the frame over the patch area and the bar code, the corners on the patch
    // area's.
    const CqvPolygonD corners = drawnCornersInches();
    area.slotSetFrontScanFrameAreaInches(CqvRotatedRectD(0.35, 0.35, 2.15, 1.65, 0.0));
    area.slotSetCalibrationPolygonInches(corners);
    mDialog->getIT8AutoMgr()->startCalibration();
    ASSERT_TRUE(waitForPause());
    EXPECT_EQ(mStates, (std::vector<int> {0, 3, 4}));
    // The zoom prescan shows the frame with a tenth of its size around it.
    const CqvRectD visible = area.zoom().getVisibleAreaInches();
    EXPECT_NEAR(visible.left, 0.17, 1e-9);
    EXPECT_NEAR(visible.top, 0.22, 1e-9);
    EXPECT_NEAR(visible.right, 2.33, 1e-9);
    EXPECT_NEAR(visible.bottom, 1.78, 1e-9);
    ASSERT_NE(mManager->getPrescanResultBitmap(), nullptr);

    mDialog->getIT8AutoMgr()->startCalibration();
    ASSERT_TRUE(waitForPause());
    ASSERT_NO_FATAL_FAILURE(expectProfileActivated());
    EXPECT_EQ(mStates, (std::vector<int> {0, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
    // The zoomed prescan reached the sequence with its place on the bed; the polygon went in the
    // bitmap's pixels and came back unchanged.
    ASSERT_TRUE(mMeasured.bitmap);
    EXPECT_NEAR(mMeasured.origin.x, 0.17, 1e-9);
    EXPECT_NEAR(mMeasured.origin.y, 0.22, 1e-9);
    EXPECT_DOUBLE_EQ(mMeasured.resolution.width, mMeasured.bitmap->getWidth() / visible.width());
    ASSERT_EQ(mMeasured.polygon.size(), 4);
    for (size_t i = 0; i < 4; ++i) {
        const CqvPointD p = mMeasured.polygon.points()[i];
        EXPECT_NEAR(p.x / mMeasured.resolution.width + mMeasured.origin.x, corners.points()[i].x, 1e-9) << i;
        EXPECT_NEAR(p.y / mMeasured.resolution.height + mMeasured.origin.y, corners.points()[i].y, 1e-9) << i;
        EXPECT_NEAR(area.marks().getCalibrationPolygonInches().points()[i].x, corners.points()[i].x, 1e-9) << i;
    }
}
