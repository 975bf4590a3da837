// The IT8 calibration over the real preview manager, preview area and window: a scripted
// flatbed whose bed holds a drawn standard target, prescanned for the sequence, measured, and
// the new profile saved and activated.
#include "qvScanRoadTestSupport.h"

#include "../../Calibration/qvCalibrationTestData.h"
#include "../../Calibration/qvIT8ChartDrawing.h"

#include "Calibration/qvDeltaEDialog.h"
#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8Dialog.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/qvMainFloater.h"

#include <QtCore/QFileInfo>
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

// A reflective flatbed of one resolution whose bed is just larger than a standard target.
CqvBitmapHead targetScannerDescription()
{
    CqvBitmapHead head = scannerHead();
    head.setOriginalScanMode(1);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> {kScanResolution});
    p.setValue("HighestResolutionMaxPixels", QPointF(kBedWidth, kBedHeight));
    p.setValue("UnitDivisor", kScanResolution);
    p.setValue("MaxResAllowed", kScanResolution);
    p.setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    p.setValue("InternalScannerNameModel", QStringLiteral("Target"));
    return head;
}

class CqvTargetScannerFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(targetScannerDescription(), CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

// The scanner sees the drawn chart's middle: bed pixel (x, y) is the chart's pixel at the same
// distance from the centres.
SqvScannerScript scriptShowing(const QSharedPointer<CqvBitmapBase>& chart)
{
    SqvScannerScript script;
    const int dx = (chart->getWidth() - kBedWidth) / 2;
    const int dy = (chart->getHeight() - kBedHeight) / 2;
    script.mainPicture = [chart, dx, dy](int x, int y, int channel, int maxValue) {
        CqvPixelT<unsigned short, 3, 65535> pixel;
        chart->getPixel(CqvPointT<int>(x + dx, y + dy), pixel);
        return int(std::lround(pixel[channel] * double(maxValue) / 65535.0));
    };
    return script;
}

class IT8EndToEnd : public ScanRoadCheckpoint
{
protected:
    void TearDown() override
    {
        QFile::remove(referenceFilePath(kBarCode));
        options().setIT8CalibrationMode(0);
        options().setCMSInputMatch(0);
        options().setLogIT8(false);
        ScanRoadCheckpoint::TearDown();
    }
};
} // namespace

TEST_F(IT8EndToEnd, anAutoRunOverTheScannersPrescanSavesAndActivatesTheProfile)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    const SqvDrawnChart chart = drawStandardTarget(0.0, kSymbols, -1, 1, true);
    CqvScriptedScannerFactory::script() = scriptShowing(chart.bitmap);
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvTargetScannerFactory);
    CqvFilterOptions& o = options();
    o.setScanMode(1);
    ASSERT_TRUE(writeStandardTargetReference(kBarCode, EqvDrawnReference::Matching));
    const QString colourFolder = NqvSystem::getColorDirectory().mid(5);
    QDir().mkpath(colourFolder);
    const QString profile = QDir(colourFolder).filePath(kProfileName);
    QFile::remove(profile);

    mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    mManager->showMainUserInterface(nullptr);
    CqvPreviewUI* ui = mManager->getPreviewUI();
    ASSERT_NE(ui, nullptr);
    ui->init(std::vector<int>());
    // A large window gives the prescan of the small bed a fine resolution.
    ui->getMainFloater()->resize(1600, 1200);
    ui->getMainFloater()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->getMainFloater()));
    CqvPreviewArea& area = mManager->getPreviewArea();
    ASSERT_NE(area.getFrontFrame(), nullptr);
    CqvRotatedRectD frontBefore = area.getFrontFrame()->getAreaInches();
    frontBefore.normalize();

    // What the calibration start does before it shows the dialog (the manager has read its
    // settings by now): a standard target that fills the prescan, auto mode.
    o.setPosNegMode(EqvActionPosNeg_Positive);
    o.setCMSInputMatch(2);
    o.setLogIT8(true);
    o.setIT8CalibrationMode(1);
    mManager->setCalibrationRunning(true);
    CqvIT8Dialog dialog(true, true, false, kProfileName, ui->getMainWidget());
    mManager->connectIT8Dialog(&dialog);
    EXPECT_EQ(mManager->getIT8Dialog(), &dialog);
    QString resultText;
    bool resultAboveCalibration = false;
    CqvDialogAnswers answers({[&](QWidget* shown) {
        auto* result = qobject_cast<CqvDeltaEDialog*>(shown);
        if (!result) {
            if (auto* other = qobject_cast<QDialog*>(shown)) other->reject();
            return;
        }
        resultText = result->textBrowser()->toPlainText();
        resultAboveCalibration = !(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        result->okButton()->click();
    }});
    CqvIT8AutoMgr* sequence = dialog.getIT8AutoMgr();
    QSignalSpy finished(&dialog, &CqvIT8Dialog::signalCalibrationFinished);
    std::vector<int> states;
    QObject::connect(sequence, &CqvIT8AutoMgr::signalStatus, [&states](bool, int state) {
        if (states.empty() || states.back() != state) states.push_back(state);
    });
    // What the sequence is handed to measure.
    CqvBitmapBaseSPtr measured;
    CqvRotatedRectD measuredFrame;
    CqvPointD measuredOrigin(-1.0, -1.0);
    CqvSizeD measuredResolution;
    QObject::connect(mManager.get(), &CqvPreviewManager::signalPreviewBitmap,
        [&](const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame, const CqvPolygonD&,
            const CqvSizeD& resolution, bool transparency) {
            measured = bitmap;
            measuredFrame = frame;
            measuredOrigin = origin;
            measuredResolution = resolution;
            EXPECT_FALSE(transparency);
        });
    CqvLogCapture log;
    dialog.show();
    EXPECT_TRUE(waitUntil([&] { return finished.count() == 2 || sequence->getState() == 15; }, 45000));

    ASSERT_EQ(sequence->getState(), 14) << sequence->getErrorText().toStdString() << "\n"
                                        << log.lines().filter("CqvIT8AutoMgr").join('\n').toStdString();
    EXPECT_EQ(states, (std::vector<int> {1, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), QString("Succeeded"));
    EXPECT_EQ(log.lines().filter("CqvPreviewManager::slotPrescanPreviewCalibration start").size(), 1);
    EXPECT_EQ(log.lines().filter("CqvPreviewManager::slotGetBitmap end").size(), 1);

    // The prescan of the whole bed, in its own pixels: the flatbed needs a frame on its
    // prescan, so the front frame is the measuring rectangle.
    ASSERT_TRUE(measured);
    EXPECT_EQ(measuredOrigin, CqvPointD(0.0, 0.0));
    EXPECT_DOUBLE_EQ(measuredResolution.width, measured->getWidth() / (double(kBedWidth) / kScanResolution));
    EXPECT_DOUBLE_EQ(measuredResolution.height, measured->getHeight() / (double(kBedHeight) / kScanResolution));
    EXPECT_TRUE(mManager->needsIT8Prescan());
    const CqvRectD before = frontBefore.rect();
    EXPECT_TRUE(measuredFrame.isEqual(CqvRotatedRectD(before.left * measuredResolution.width,
                                          before.top * measuredResolution.height, before.right * measuredResolution.width,
                                          before.bottom * measuredResolution.height, frontBefore.angle()),
        1e-6));
    // The measured bitmap was kept in the IT8 log folder.
    EXPECT_TRUE(QFileInfo::exists(o.getIT8LogDirectory() + QStringLiteral("/it8CalibrationZoomBitmap0.tif")))
        << o.getIT8LogDirectory().toStdString();

    // The result dialog came over the calibration window, which stays on top again after it.
    EXPECT_TRUE(resultText.contains("Calibration successfully completed!")) << resultText.toStdString();
    EXPECT_TRUE(resultAboveCalibration);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog.isVisible());

    // The target the sequence found lies on the bed where the card was drawn, and the front
    // frame moved onto it.
    const CqvPolygonD& found = area.getCalibrationPolygonInches();
    ASSERT_EQ(found.size(), 4);
    const CqvPointD shift((chart.bitmap->getWidth() - kBedWidth) / 2.0, (chart.bitmap->getHeight() - kBedHeight) / 2.0);
    for (int i = 0; i < 4; ++i) {
        const CqvPointD drawn = chart.corners.points()[size_t(i)];
        EXPECT_NEAR(found.points()[size_t(i)].x, (drawn.x - shift.x) / kScanResolution, 0.01) << "corner " << i;
        EXPECT_NEAR(found.points()[size_t(i)].y, (drawn.y - shift.y) / kScanResolution, 0.01) << "corner " << i;
    }
    const CqvRectD front = area.getFrontFrame()->getAreaInches().boundingRect();
    EXPECT_NEAR(front.left, found.points()[0].x, 0.02);
    EXPECT_NEAR(front.bottom, found.points()[2].y, 0.02);

    ASSERT_TRUE(QFileInfo::exists(profile));
    EXPECT_EQ(o.getCMSInputReflectiveProfile().getFilePath(), "file:" + profile);
    EXPECT_EQ(int(o.getCMSInputMatch()), o.getCMSInternalProfile().isValid() ? 1 : 2);
    if (NqvTestEnv::hasTool("iccdump")) {
        int status = -1;
        const QString dump = NqvTestEnv::toolOutput("iccdump", {"-v", "3", profile}, &status);
        EXPECT_EQ(status, 0) << dump.toStdString();
        EXPECT_TRUE(dump.contains("A2B0")) << dump.left(2000).toStdString();
    }
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(ui->getMainFloater()->grab().save(QStringLiteral(QV_SCREENS_DIR "/it8_end_to_end_window.png")));
    mManager->connectIT8Dialog(nullptr);
    EXPECT_EQ(mManager->getIT8Dialog(), nullptr);
}
