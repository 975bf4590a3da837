// The calibration runs from the preview manager's side on the scripted scanner: the ICC profile
// name, the IT8 and printer calibration starts from the window's commands with their wiring,
// the end of a run, the target rectangles from the holder search and the automatic exposure
// warning.
#include "../Control/qvProcessTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8Dialog.h"
#include "Calibration/qvPCWizard.h"
#include "Files/qvFile.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace NqvProcessTest;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A flatbed of no listed model.
constexpr int kFlatbed = 0x1B0042;

// Closes every modal message box that comes up while it lives and keeps its title and text.
class CqvBoxCloser
{
public:
    CqvBoxCloser()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            titles << box->windowTitle();
            texts << box->text();
            informativeTexts << box->informativeText();
            box->done(0);
        });
        mTimer.start(5);
    }
    QStringList titles, texts, informativeTexts;

private:
    QTimer mTimer;
};

QStringList frameNames(const CqvPreviewArea& area)
{
    QStringList names;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
    return names;
}

class PreviewManagerIT8 : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpScannerModeTests();
        options().setIT8UseFindFrame(false);
        options().setIT8CalibrationMode(0);
    }
    void TearDown() override
    {
        if (mManager) mManager->slotCalibrationHasFinished();
        mManager.reset();
        options().setIT8CalibrationMode(0);
        options().setIT8UseFindFrame(true);
        options().setCMSInputMatch(0);
        CqvFrameListTest::TearDown();
    }

    CqvPreviewManager& makeManager(int scannerId = kFlatbed, const SqvScannerScript& script = SqvScannerScript())
    {
        CqvBitmapHead head = scannerHead();
        head.setOriginalScanMode(1);
        head.parameterSet().setValue("MaxResAllowed", 1440);
        head.parameterSet().setValue("InternalScannerNameMake", QStringLiteral("ACME"));
        head.parameterSet().setValue("InternalScannerNameModel", QStringLiteral("X/1"));
        useScriptedScanner(scannerId, head, script);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // The window's commands and groups.
        if (CqvPreviewUI* ui = mManager->getPreviewUI()) {
            ui->init(std::vector<int>());
            // Shown, the area takes the scanner's bed and its front frame.
            ui->getMainFloater()->resize(1200, 900);
            ui->getMainFloater()->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(ui->getMainFloater()));
        }
        // The reflective original, as the window's choice makes it: the bed and a front frame.
        mManager->originalChanged(1);
        if (!mManager->getPreviewArea().getFrontFrame()) mManager->getPreviewArea().addDefaultScanFrames();
        // The manager has read its settings by now.
        options().setScanMode(1);
        options().setIT8UseFindFrame(false);
        return *mManager;
    }

    // The window's calibration command of that mode (1 standard, 2 advanced, 3 three slides).
    void triggerIT8Command(int mode)
    {
        QActionGroup* group = mManager->getPreviewUI()->findActionGroup(QStringLiteral("actiongrpit8"));
        ASSERT_NE(group, nullptr);
        for (QAction* action : group->actions())
            if (action->data().toInt() == mode) {
                // The three-slide command shows for film originals only; it works all the same.
                action->setEnabled(true);
                action->trigger();
                return;
            }
        FAIL() << "no command of mode " << mode;
    }

    // A rectangle of w x h inches at (x, y) of the scan area.
    CqvRotatedRectD inArea(double x, double y, double w, double h) const
    {
        const CqvRectD area = mManager->getPreviewArea().zoom().getAreaInches();
        return CqvRotatedRectD(area.left + x, area.top + y, area.left + x + w, area.top + y + h, 0.0);
    }

    std::unique_ptr<CqvPreviewManager> mManager;
};
} // namespace

// ---- the ICC profile name ----

TEST(IT8ICCName, isOnePlainFileNameFromTheScannerOrTheImageFile)
{
    const QString longModel(300, QLatin1Char('m'));
    const struct
    {
        int scanMode;
        const char* source;
        const char* make;
        QString model;
        const char* expected;
    } cases[] = {
        {1, "scnr:Varnel", "ACME", QStringLiteral("X/1"), "QV_R (ACME X_1).icc"},
        {2, "file:/scans/a.b.tif", "ACME", QStringLiteral("X/1"), "QV_T (a_b_tif).icc"},
        {12, "file:/scans/slide.tif", "", QString(), "QV_T (slide_tif).icc"},
        {9, "file:/scans/raw.dng", "", QString(), "QV_F (raw_dng).icc"},
        // Whatever the file-name check refuses, and control characters, become "_".
        {3, "scnr:Varnel", "A:B", QStringLiteral("C\\D\nE"), "QV_T (A_B C_D_E).icc"},
        {1, "file:/scans/x:y.tif", "", QString(), "QV_R (x_y_tif).icc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(CqvPreviewManager::it8ICCName(c.scanMode, c.source, c.make, c.model), QString(c.expected));
    }
    CqvLogCapture log;
    EXPECT_EQ(CqvPreviewManager::it8ICCName(0, "scnr:Varnel", "M", "N"), QStringLiteral("QV_ (M N).icc"));
    EXPECT_TRUE(log.text().contains("CqvPreviewManager::generateIT8ICCName : Error: Unknown scan mode!"));
    // A model too long for a file name is cut so the name still is one.
    const QString cut = CqvPreviewManager::it8ICCName(1, "scnr:Varnel", "ACME", longModel);
    EXPECT_EQ(cut.size(), 200);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("mmm).icc")));
    EXPECT_TRUE(CqvFile::isValidFilename(cut));
}

TEST_F(PreviewManagerIT8, theProfileNameTakesTheScannersMakeAndModel)
{
    CqvPreviewManager& manager = makeManager();
    EXPECT_EQ(manager.generateIT8ICCName(), QStringLiteral("QV_R (ACME X_1).icc"));
    options().setScanMode(2);
    EXPECT_EQ(manager.generateIT8ICCName(), QStringLiteral("QV_T (ACME X_1).icc"));
}

// ---- start and end of an IT8 calibration ----

TEST_F(PreviewManagerIT8, theThreeSlideCommandRunsOnACalibrationFrameAndItsEndRestoresEverything)
{
    CqvPreviewManager& manager = makeManager();
    CqvPreviewArea& area = manager.getPreviewArea();
    CqvPreviewUI* ui = manager.getPreviewUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join('\n').toStdString();
    const QStringList framesBefore = frameNames(area);

    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(3));
    EXPECT_TRUE(manager.isCalibrationRunning());
    EXPECT_FALSE(manager.isPrinterCalibrationRunning());
    EXPECT_EQ(options().getIT8CalibrationMode(), 3);
    // Forced on for the run.
    EXPECT_TRUE(options().getIT8UseFindFrame());
    ASSERT_NE(area.getFrontFrame(), nullptr);
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("IT8"));
    EXPECT_TRUE(area.marks().isIT8CalibrationMode());
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().size(), 4);
    // The window holds its calibration and scan commands.
    EXPECT_FALSE(ui->findActionGroup(QStringLiteral("actiongrpit8"))->actions().first()->isEnabled());
    EXPECT_FALSE(ui->getScanActionGroup()->isEnabled());
    QPointer<CqvIT8Dialog> dialog = manager.getIT8Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());

    // The dialog's own close ends the run.
    dialog->close();
    EXPECT_FALSE(manager.isCalibrationRunning());
    EXPECT_EQ(options().getIT8CalibrationMode(), 0);
    EXPECT_FALSE(options().getIT8UseFindFrame());
    EXPECT_FALSE(frameNames(area).contains(QStringLiteral("IT8")));
    EXPECT_EQ(frameNames(area), framesBefore);
    EXPECT_FALSE(area.marks().isIT8CalibrationMode());
    EXPECT_TRUE(area.marks().getCalibrationPolygonInches().isEmpty());
    EXPECT_TRUE(ui->findActionGroup(QStringLiteral("actiongrpit8"))->actions().first()->isEnabled());
    EXPECT_TRUE(ui->getScanActionGroup()->isEnabled());
    EXPECT_EQ(manager.getIT8Dialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(PreviewManagerIT8, actionDataOutsideTheModesStartsTheStandardCalibration)
{
    CqvPreviewManager& manager = makeManager();
    for (const QVariant& data : {QVariant(7), QVariant(0), QVariant()}) {
        SCOPED_TRACE(data.toString().toStdString());
        QAction action;
        action.setData(data);
        manager.slotIT8Calibration(&action);
        EXPECT_EQ(options().getIT8CalibrationMode(), 1);
        // Only the three-slide run forces the frame search on.
        EXPECT_FALSE(options().getIT8UseFindFrame());
        EXPECT_TRUE(manager.isCalibrationRunning());
        manager.slotCalibrationHasFinished();
    }
    manager.slotIT8Calibration();
    EXPECT_EQ(options().getIT8CalibrationMode(), 1);
}

TEST_F(PreviewManagerIT8, everyRowOfTheCalibrationWiringIsConnected)
{
    CqvPreviewManager& manager = makeManager();
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(1));
    CqvIT8Dialog* dialog = manager.getIT8Dialog();
    ASSERT_NE(dialog, nullptr);
    CqvIT8AutoMgr* m = dialog->getIT8AutoMgr();
    CqvPreviewManager* p = &manager;
    CqvPreviewArea* a = &manager.getPreviewArea();
    using P = CqvPreviewManager;
    using M = CqvIT8AutoMgr;
    // A disconnect succeeds only where the connection was made; the sequence's own slots are
    // private and reached by signature.
    const std::vector<std::pair<const char*, std::function<bool()>>> rows {
        {"signalShowDeltaEDialog", [&] { return QObject::disconnect(m, &M::signalShowDeltaEDialog, p, &P::slotShowDeltaEDialog); }},
        {"signalStartPrescanOverview",
            [&] { return QObject::disconnect(m, &M::signalStartPrescanOverview, p, &P::slotPrescanPreviewCalibration); }},
        {"signalStartPrescanZoom",
            [&] { return QObject::disconnect(m, &M::signalStartPrescanZoom, p, &P::slotPrescanZoomCalibration); }},
        {"signalUserCancelRequested",
            [&] { return QObject::disconnect(m, &M::signalUserCancelRequested, p, &P::slotCancelPrescan); }},
        {"signalPrescanComplete",
            [&] { return QObject::disconnect(a, SIGNAL(signalPrescanComplete()), m, SLOT(slotPrescanCompleted())); }},
        {"signalPrescanError",
            [&] { return QObject::disconnect(a, SIGNAL(signalPrescanError()), m, SLOT(slotPrescanError())); }},
        {"signalFindFrame", [&] { return QObject::disconnect(m, &M::signalFindFrame, p, &P::slotFindFrame); }},
        {"signalFindFrameComplete", [&] {
             return QObject::disconnect(p, SIGNAL(signalFindFrameComplete(bool, int)), m, SLOT(slotFindFrameCompleted(bool, int)));
         }},
        {"signalCalibrationPrescanOmitted", [&] {
             return QObject::disconnect(
                 p, SIGNAL(signalCalibrationPrescanOmitted()), m, SLOT(slotCalibrationPrescanOmitted()));
         }},
        {"signalGetBitmap", [&] { return QObject::disconnect(m, &M::signalGetBitmap, p, &P::slotGetBitmap); }},
        {"signalPreviewBitmap", [&] {
             return QObject::disconnect(p,
                 SIGNAL(signalPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)), m,
                 SLOT(slotPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)));
         }},
        {"signalFoundFrameCalibrationInches", [&] {
             return QObject::disconnect(
                 m, &M::signalFoundFrameCalibrationInches, a, &CqvPreviewArea::slotSetFrontScanFrameAreaInches);
         }},
        {"signalFoundCalibrationPolygonInches", [&] {
             return QObject::disconnect(
                 m, &M::signalFoundCalibrationPolygonInches, a, &CqvPreviewArea::slotSetCalibrationPolygonInches);
         }},
        {"signalTriggerKodachrome",
            [&] { return QObject::disconnect(m, &M::signalTriggerKodachrome, p, &P::slotTriggerKodachrome); }},
        {"signalCalibrationFinished", [&] {
             return QObject::disconnect(dialog, &CqvIT8Dialog::signalCalibrationFinished, p, &P::slotCalibrationHasFinished);
         }},
    };
    for (const auto& row : rows) EXPECT_TRUE(row.second()) << row.first;
}

// ---- the target rectangles ----

TEST_F(PreviewManagerIT8, aHolderResultOffersItsFirstThreeRectanglesOneAfterAnother)
{
    CqvPreviewManager& manager = makeManager();
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(1));
    CqvPreviewArea& area = manager.getPreviewArea();
    QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
    const QVector<CqvRotatedRectD> rects {inArea(0.5, 0.5, 2.0, 1.5), inArea(3.0, 0.5, 2.0, 1.5),
        inArea(0.5, 3.0, 2.0, 1.5), inArea(3.0, 3.0, 2.0, 1.5), inArea(0.5, 5.0, 2.0, 1.5)};
    CqvLogCapture log;
    manager.slotIT8FrameFindingFinished(rects);
    EXPECT_TRUE(log.text().contains("CqvPreviewManager::slotIT8FrameFindingFinished with 5 rect(s)"));
    ASSERT_EQ(complete.size(), 1);
    // One taken of the three kept.
    EXPECT_EQ(complete.takeFirst(), (QList<QVariant> {true, 3}));
    EXPECT_TRUE(area.getFrontFrame()->getAreaInches().isEqual(rects[0], 1e-9));
    ASSERT_EQ(manager.getFoundFrames().size(), 2);

    // The next request takes the next rectangle: two were left, one stays.
    manager.slotFindFrame();
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(complete.takeFirst(), (QList<QVariant> {true, 2}));
    EXPECT_TRUE(area.getFrontFrame()->getAreaInches().isEqual(rects[1], 1e-9));
    manager.slotFindFrame();
    EXPECT_EQ(complete.takeFirst(), (QList<QVariant> {true, 1}));
    EXPECT_TRUE(area.getFrontFrame()->getAreaInches().isEqual(rects[2], 1e-9));
    EXPECT_TRUE(manager.getFoundFrames().isEmpty());
    // The calibration polygon follows the frame.
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().size(), 4);

    // Nothing left and no preview to search on: failure with no frames.
    log.take();
    manager.slotFindFrame();
    EXPECT_EQ(complete.takeFirst(), (QList<QVariant> {false, 0}));
    EXPECT_TRUE(log.text().contains("CqvPreviewManager::slotFindFrame: ERROR: found no frames!"));
}

TEST_F(PreviewManagerIT8, aRectangleOutsideTheScanAreaIsPassedOver)
{
    CqvPreviewManager& manager = makeManager();
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(1));
    QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
    const CqvRectD scanArea = manager.getPreviewArea().zoom().getAreaInches();
    const CqvRotatedRectD outside(scanArea.right - 1.0, 0.5, scanArea.right + 1.0, 1.5, 0.0);
    const CqvRotatedRectD inside = inArea(1.0, 1.0, 2.0, 1.0);
    manager.slotIT8FrameFindingFinished({outside, inside});
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(complete.takeFirst(), (QList<QVariant> {true, 1}));
    EXPECT_TRUE(manager.getPreviewArea().getFrontFrame()->getAreaInches().isEqual(inside, 1e-9));
}

TEST_F(PreviewManagerIT8, theThreeSlideRunTakesAHolderResultOnlyWithASlideSizedRectangle)
{
    const struct
    {
        double width, height;
        bool slide;
    } cases[] = {{1.25, 0.9, true}, {0.9, 1.25, true}, {1.2, 0.9, false}, {1.25, 1.0, false},
        {1.241, 0.815, true}, {1.515, 0.996, true}, {1.52, 0.9, false}, {1.25, 0.81, false}};
    CqvPreviewManager& manager = makeManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ASSERT_NO_FATAL_FAILURE(triggerIT8Command(3));
        QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
        CqvLogCapture log;
        // A large rectangle first: the slide may come anywhere in the result.
        manager.slotIT8FrameFindingFinished({inArea(2.0, 2.0, 3.0, 3.0), inArea(0.5, 0.5, c.width, c.height)});
        ASSERT_EQ(complete.size(), 1);
        const bool fellBack = log.text().contains(
            "Holder based search did not deliver results, searching target slides via free frame finding.");
        EXPECT_EQ(fellBack, !c.slide);
        // Without a preview the free search finds nothing.
        EXPECT_EQ(complete.first().at(0).toBool(), c.slide);
        EXPECT_EQ(complete.first().at(1).toInt(), c.slide ? 2 : 0);
        manager.slotCalibrationHasFinished();
    }
}

TEST_F(PreviewManagerIT8, aHolderResultAfterTheRunIsIgnored)
{
    CqvPreviewManager& manager = makeManager();
    QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
    manager.slotIT8FrameFindingFinished({inArea(0.5, 0.5, 2.0, 1.0)});
    EXPECT_TRUE(complete.isEmpty());
    EXPECT_TRUE(manager.getFoundFrames().isEmpty());
}

// A three-slide run over three holder images (one slide on each): a slide on the current image
// is prescanned at once; one on another image is made current after a pause, through the
// queued source change, which prescans it. Targets of the last frame finding still waiting
// need no prescan at all.
TEST_F(PreviewManagerIT8, theThreeSlideRunOverJobListImagesMakesEachSlidesImageCurrent)
{
    CqvPreviewManager& manager = makeManager(0x1A1F40);
    addPositions(3);
    CqvGlobalFrameList& list = frameList();
    ASSERT_EQ(list.entryCount(), 3);
    list.setCurrentSource(1, true);
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(3));
    QSignalSpy switched(&manager, &CqvPreviewManager::signalCurrentChangedIT8GFL);
    QSignalSpy omitted(&manager, &CqvPreviewManager::signalCalibrationPrescanOmitted);
    QSignalSpy prescanned(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);

    // Two slides found on the holder: the first is taken, the second waits.
    manager.slotIT8FrameFindingFinished({inArea(0.5, 0.5, 1.25, 0.9), inArea(2.5, 0.5, 1.25, 0.9)});
    ASSERT_EQ(manager.getFoundFrames().size(), 1);
    manager.slotPrescanPreviewCalibration();
    EXPECT_EQ(omitted.count(), 1);
    EXPECT_EQ(manager.getPrescan(), nullptr);
    manager.slotFindFrame();
    ASSERT_TRUE(manager.getFoundFrames().isEmpty());

    // The first slide's image is the current one.
    manager.slotPrescanPreviewCalibration();
    EXPECT_NE(manager.getPrescan(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return prescanned.count() == 1; }));
    EXPECT_TRUE(switched.isEmpty());
    EXPECT_EQ(omitted.count(), 1);

    // Another image current: the first slide's image comes back first, and not at once.
    list.setCurrentSource(0, true);
    manager.slotPrescanPreviewCalibration();
    EXPECT_EQ(manager.getPrescan(), nullptr);
    EXPECT_TRUE(switched.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return switched.count() == 1; }));
    EXPECT_EQ(switched.first().first().toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return list.currentSourceIndex() == 1; }));
    EXPECT_EQ(manager.getCurrentImageIndex(), list.sourceInfo(1)->key + 1);
    ASSERT_TRUE(waitUntil([&] { return !manager.getPreviewArea().isPrescanRunning(); }));

    // The run's end stops a pending change.
    list.setCurrentSource(0, true);
    manager.slotPrescanPreviewCalibration();
    manager.slotCalibrationHasFinished();
    QSignalSpy finished(&manager, &CqvPreviewManager::signalCurrentChangedIT8GFL);
    QTimer later;
    later.setSingleShot(true);
    later.start(3500);
    ASSERT_TRUE(waitUntil([&] { return !later.isActive(); }));
    EXPECT_TRUE(finished.isEmpty());
}

// ---- the printer calibration ----

TEST_F(PreviewManagerIT8, thePrinterCommandOpensOneWizardThatEndsTheRunWhenItCloses)
{
    CqvPreviewManager& manager = makeManager();
    CqvPreviewArea& area = manager.getPreviewArea();
    CqvPreviewUI* ui = manager.getPreviewUI();
    QAction* command = ui->findAction(QStringLiteral("actionPrinterCalibration"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    const QStringList framesBefore = frameNames(area);
    command->trigger();
    QPointer<CqvPCWizard> wizard = manager.getPCWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_TRUE(manager.isCalibrationRunning());
    EXPECT_TRUE(manager.isPrinterCalibrationRunning());
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("PrinterCalibration"));
    EXPECT_FALSE(command->isEnabled());
    // A second start raises the same wizard.
    manager.slotStartPrinterCalibration();
    EXPECT_EQ(manager.getPCWizard(), wizard.data());

    wizard->close();
    EXPECT_FALSE(manager.isCalibrationRunning());
    EXPECT_EQ(manager.getPCWizard(), nullptr);
    EXPECT_EQ(frameNames(area), framesBefore);
    EXPECT_TRUE(command->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());
}

// ---- the automatic exposure warning ----

TEST_F(PreviewManagerIT8, theAutomaticExposureWarningSwitchesInputMatchingOff)
{
    CqvPreviewManager& manager = makeManager();
    options().setCMSInputMatch(2);
    CqvBoxCloser boxes;
    manager.slotAutomaticCBWanted();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.titles.first().endsWith(QStringLiteral("Warning")));
    EXPECT_TRUE(boxes.texts.first().startsWith(
        QStringLiteral("Activated automatic Auto Exposure will render the used IT8-profiling invalid.<br>")));
    EXPECT_TRUE(boxes.informativeTexts.first().isEmpty());
    EXPECT_EQ(int(options().getCMSInputMatch()), 0);
}

TEST_F(PreviewManagerIT8, withoutAHolderTheTargetIsFoundOnThePrescan)
{
    // A dark card of 3 x 2 inches at (1, 1) on the white bed, whose picture the scanner draws
    // at its lowest resolution, 300 dpi.
    SqvScannerScript script;
    script.pictureOnBed = true;
    script.mainPicture = [](int x, int y, int, int maxValue) {
        const bool card = x >= 300 && x < 1200 && y >= 300 && y < 900;
        return card ? maxValue / 8 : maxValue * 19 / 20;
    };
    CqvPreviewManager& manager = makeManager(kFlatbed, script);
    QSignalSpy prescanned(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    manager.slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return prescanned.count() == 1; }, 60000));
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(1));
    QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
    CqvLogCapture log;
    manager.slotFindFrame();
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(complete.first(), (QList<QVariant> {true, 1}));
    EXPECT_TRUE(log.text().contains("Found auto frames via free frame finding: 1")) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains("Frame 0: ")) << log.text().toStdString();
    const CqvRectD found = manager.getPreviewArea().getFrontFrame()->getAreaInches().boundingRect();
    EXPECT_NEAR(found.left, 1.0, 0.1);
    EXPECT_NEAR(found.top, 1.0, 0.1);
    EXPECT_NEAR(found.right, 4.0, 0.1);
    EXPECT_NEAR(found.bottom, 3.0, 0.1);
    EXPECT_EQ(manager.getPreviewArea().getFrontFrame()->getName(), QStringLiteral("IT8"));

    // The window in its calibration state: the calibration and scan commands held.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(manager.getPreviewUI()->getMainFloater()->grab().save(
        QStringLiteral(QV_SCREENS_DIR "/it8_calibration_window_state.png")));
}

TEST_F(PreviewManagerIT8, theFilmScannersHolderSearchAnswersTheCalibrationLater)
{
    // The film scanner with its 6 cm holder on an empty bed: the holder search runs on its own
    // and finds nothing, so the free search follows, which finds nothing on the bright bed.
    SqvScannerScript script;
    script.pictureOnBed = true;
    script.mainPicture = [](int, int, int, int maxValue) { return maxValue * 19 / 20; };
    SqvScannerCaps sixCmHolder;
    sixCmHolder.noOverview = false;
    sixCmHolder.holderKind = 11;
    script.capsSequence = {sixCmHolder};
    CqvPreviewManager& manager = makeManager(0x2D1388, script);
    options().setScanMode(2);
    QSignalSpy prescanned(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    manager.slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return prescanned.count() == 1; }, 60000));
    ASSERT_NO_FATAL_FAILURE(triggerIT8Command(1));
    QSignalSpy complete(&manager, &CqvPreviewManager::signalFindFrameComplete);
    CqvLogCapture log;
    manager.slotFindFrame();
    ASSERT_TRUE(manager.isIT8FrameFinding()) << log.text().toStdString();
    EXPECT_TRUE(complete.isEmpty());
    // The calibration's search shows no progress dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000)) << log.text().toStdString();
    EXPECT_FALSE(manager.isIT8FrameFinding());
    EXPECT_TRUE(log.text().contains("CqvPreviewManager::slotIT8FrameFindingFinished with 0 rect(s)"));
    EXPECT_TRUE(log.text().contains(
        "Holder based search did not deliver results, searching target slides via free frame finding."));
    EXPECT_EQ(complete.first(), (QList<QVariant> {false, 0}));
}
