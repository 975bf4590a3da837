// The whole road of a scan through the preview manager: a source, its prescan into the preview
// area, the front frame set through the frame editor, and "Start Scan" to the saved file, judged
// by tiffinfo and against a plain run of the frame's lists. Image-file mode runs the real
// plug-in on a TIFF made here; scanner mode runs the scripted scanner. Checkpoint B takes a
// negative through the real negative, sharpening, scaling and rotation filters to TIFF, PDF
// and linear DNG, each judged by the outside tools that read it.
#include "qvScanRoadTestSupport.h"
#include "Files/qvFile.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include <QtGui/QPixmap>

#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Options/qvRWSOptions.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Masks/qvMaskList.h"
#include "qvTestEnv.h"
#include <QtCore/QFile>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

TEST_F(ScanRoadCheckpoint, anImageFileIsPrescannedFramedAndScannedToATiffOfTheFramesPart)
{
    if (!inFreshProcess()) return;
    const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
    ASSERT_NO_FATAL_FAILURE(openImageFile(source));
    CqvPreviewManager& manager = *mManager;
    CqvPreviewArea& area = manager.getPreviewArea();
    EXPECT_EQ(area.zoom().getAreaInches(), CqvRectD(0, 0, 3, 2));
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(kSourceWidth, kSourceHeight));
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(manager.getPrescanResultBitmap()->getSize(), loaded->getSize());

    // 2 x 1.5 inches from (0.5, 0.25) at 300 dpi, 16 bits: 600 x 450 pixels from (150, 75).
    const CqvRotatedRectD part(0.5, 0.25, 2.5, 1.75, 0.0);
    setUpFrontFrame(manager, {part, 300.0, 1.0, 16, QStringLiteral("part16")});
    const SqvProcessParameters record = manager.createParams(area.getFrontFrame());
    EXPECT_EQ(record.wantedWidth, 600);
    EXPECT_EQ(record.wantedHeight, 450);
    ASSERT_TRUE(startScan(manager));
    const QString saved = mDir.filePath(QStringLiteral("part16.tif"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 600 Image Length: 450"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("ICC Profile: <present>"))) << info.toStdString();

    // The file holds what the record's lists make of that part of the source.
    expectSameAsPlainRun(record, loaded->getBlock(CqvRectT<int>(150, 75, 750, 525), 0), saved);

    // Scale 2 at 8 bits: twice the pixels, still 300 pixels per inch.
    setUpFrontFrame(manager, {part, 300.0, 2.0, 8, QStringLiteral("part8")});
    ASSERT_TRUE(startScan(manager));
    const QString info8 = tiffInfo(mDir.filePath(QStringLiteral("part8.tif")));
    EXPECT_TRUE(info8.contains(QLatin1String("Image Width: 1200 Image Length: 900"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Bits/Sample: 8"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info8.toStdString();
}

TEST_F(ScanRoadCheckpoint, afterTheFinalScanOfAnImageFileTheWindowsCommandsAreEnabledAgain)
{
    if (!inFreshProcess()) return;
    CqvPreviewUI* ui = nullptr;
    ASSERT_NO_FATAL_FAILURE(openInAnIdleWindow(ui));

    // "Process" as the tool bar's button gives it.
    const int finishedBefore = ui->jobs().jobsFinishedCount();
    ui->ui().actionScanStart->trigger();
    ASSERT_NE(mManager->getProcessManager(), nullptr);
    ASSERT_TRUE(waitUntil([&] {
        if (ui->jobs().jobsFinishedCount() <= finishedBefore) return false;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(mDir.filePath(QStringLiteral("whole.tif"))));
    EXPECT_EQ(ui->operationState().getProcessingState(), 0);
    EXPECT_EQ(greyCommands(*ui), QStringList());
}

// A run's end that the window learns of after its controls were last worked out: the controls
// follow the run's state, whichever comes last.
TEST_F(ScanRoadCheckpoint, theWindowsCommandsFollowTheEndOfARunThatComesAfterTheirLastRecompute)
{
    if (!inFreshProcess()) return;
    CqvPreviewUI* ui = nullptr;
    ASSERT_NO_FATAL_FAILURE(openInAnIdleWindow(ui));
    for (const int state : {1, 2}) {
        ui->operationState().setProcessingState(state);
        ui->adaptForRunningOperation(true, false);
        ui->adaptForRunningOperation(false, false);
        EXPECT_FALSE(greyCommands(*ui).isEmpty()) << "a run of kind " << state << " holds the commands";
        ui->operationState().setProcessingState(0);
        EXPECT_EQ(greyCommands(*ui), QStringList()) << "after a run of kind " << state;
    }
}

TEST_F(ScanRoadCheckpoint, aFrameOnWholePixelsScansExactlyThosePixelsWhateverItsEdgesRoundTo)
{
    // Frames whose edges are whole pixels of the source, as a frame dragged on the preview has
    // them. The final scan takes the frame's area as a turned rectangle, whose bounds come back
    // from its centre: 0.1 inch comes back as 0.09999999999999998, which times 300 truncates to
    // pixel 29. The file must start at the frame's own pixel, not one row or column before it.
    if (!inFreshProcess()) return;
    const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
    ASSERT_NO_FATAL_FAILURE(openImageFile(source));
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
    ASSERT_TRUE(loaded);
    struct Case
    {
        CqvRotatedRectD area;
        CqvRectT<int> pixels;
    };
    const Case cases[] = {
        {CqvRotatedRectD(0.15, 0.1, 1.95, 1.3, 0.0), CqvRectT<int>(45, 30, 585, 390)},
        {CqvRotatedRectD(0.1, 0.3, 1.3, 1.5, 0.0), CqvRectT<int>(30, 90, 390, 450)},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("whole%1").arg(index++);
        setUpFrontFrame(*mManager, {c.area, 300.0, 1.0, 16, name});
        const SqvProcessParameters record = mManager->createParams(mManager->getPreviewArea().getFrontFrame());
        EXPECT_EQ(record.wantedWidth, c.pixels.width());
        EXPECT_EQ(record.wantedHeight, c.pixels.height());
        ASSERT_TRUE(startScan(*mManager));
        SCOPED_TRACE(name.toStdString());
        expectSameAsPlainRun(record, loaded->getBlock(c.pixels, 0), mDir.filePath(name + QStringLiteral(".tif")));
    }
}

TEST_F(ScanRoadCheckpoint, aScannerIsPrescannedFramedAndScannedToATiffOfTheFramesSize)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    registerStepFilters();
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
    options().setScanMode(1);

    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager.showMainUserInterface(nullptr);
    EXPECT_EQ(manager.getScannerDescription().getOriginalScanMode(), 1);
    CqvPreviewArea& area = manager.getPreviewArea();
    EXPECT_NEAR(area.zoom().getAreaInches().width(), 8.5, 1e-9);
    ASSERT_TRUE(prescan(manager));
    ASSERT_NE(manager.getPrescanResultBitmap(), nullptr);

    const CqvRotatedRectD part(1.0, 1.0, 3.0, 2.5, 0.0);
    setUpFrontFrame(manager, {part, 300.0, 1.0, 16, QStringLiteral("scanned16")});
    ASSERT_TRUE(startScan(manager));
    const QString info = tiffInfo(mDir.filePath(QStringLiteral("scanned16.tif")));
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 600 Image Length: 450"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();

    setUpFrontFrame(manager, {part, 300.0, 2.0, 8, QStringLiteral("scanned8")});
    ASSERT_TRUE(startScan(manager));
    const QString info8 = tiffInfo(mDir.filePath(QStringLiteral("scanned8.tif")));
    EXPECT_TRUE(info8.contains(QLatin1String("Image Width: 1200 Image Length: 900"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Bits/Sample: 8"))) << info8.toStdString();
}

// After the scan the manager stores the preview area's state with copies of its frames in the
// frame settings file of the scanner (its start stored it already; the end stores it again).
TEST_F(ScanRoadCheckpoint, theEndOfAScanStoresThePreviewAreasStateInTheFrameSettingsFile)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    registerStepFilters();
    CqvScannerList::instance().registerFactory(
        CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
    options().setScanMode(1);
    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager.showMainUserInterface(nullptr);
    ASSERT_TRUE(prescan(manager));
    setUpFrontFrame(
        manager, {CqvRotatedRectD(1.0, 1.0, 2.0, 1.5, 0.0), 100.0, 1.0, 8, QStringLiteral("stored")});
    const QString name = manager.getFileNameXML(false, true);
    ASSERT_FALSE(name.isEmpty());
    const QString path = stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;

    CqvPreviewUI* ui = manager.getPreviewUI();
    const int finishedBefore = ui->jobs().jobsFinishedCount();
    manager.slotProcess(ui->getScanAction(CqvPreviewUI::kScanActive));
    ASSERT_TRUE(QFileInfo::exists(path)) << "stored when the scan starts";
    // Gone before the jobs end (they end on the event loop, which has not run since).
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(waitUntil([&] { return ui->jobs().jobsFinishedCount() > finishedBefore; }, 60000));
    ASSERT_TRUE(QFileInfo::exists(path)) << "stored again after the scan";
    const QString text = CqvFile::readTextFile(path);
    EXPECT_TRUE(text.contains(QLatin1String("PreviewArea"))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("stored"))) << "the frame's name";
}

namespace {
// A scanner-mode manager on the scripted scanner with two frames side by side, A in front of
// nothing and B in front, both saved as TIFF.
class ScanRoadBatch : public ScanRoadCheckpoint
{
protected:
    // Called in the test's own process: the frames a manager saves stay for the next one.
    void build()
    {
        CqvScriptedScannerFactory::script() = SqvScannerScript();
        registerStepFilters();
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
        options().setScanMode(1);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        CqvPreviewArea& area = mManager->getPreviewArea();
        CqvScanFrame* first = area.getFrontFrame();
        ASSERT_NE(first, nullptr);
        NqvPreviewTest::installGradation(*first->getControl(), -0.4f);
        first->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.0, 0.0));
        first->setOutResDPI(100.0, false);
        first->setImageFormat(CFH_TIFF);
        first->setName(QStringLiteral("A"));
        CqvScanFrame* second = CqvScanFrame::createCopy(*first, false);
        NqvPreviewTest::installGradation(*second->getControl(), -0.4f);
        second->setAreaInches(CqvRotatedRectD(2.0, 0.5, 3.0, 1.5, 0.0));
        second->setName(QStringLiteral("B"));
        area.addScanFrame(second, true);
        area.connectFrontFrame(false);
        ASSERT_EQ(area.getScanFrameCount(), 2u);
        ASSERT_TRUE(mOut.isValid());
    }
    void TearDown() override
    {
        CqvPreviewManager::setSaveDialogHook(nullptr);
        ScanRoadCheckpoint::TearDown();
    }
    // "Start Scan for all frames" with the save dialog answered by `answer` once it runs.
    void scanAll(const std::function<void(CqvFileDialog&)>& answer)
    {
        CqvPreviewManager::setSaveDialogHook([answer](CqvFileDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog, answer] { answer(dialog); });
        });
        mManager->slotProcess(mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanAll));
    }
    int queuedProcesses() const
    {
        return mManager->getProcessManager() ? mManager->getProcessManager()->getProcesses().size() : 0;
    }

    QTemporaryDir mOut;
};
} // namespace

TEST_F(ScanRoadBatch, anAcceptedFolderGetsOneFilePerFrame)
{
    if (!inFreshProcess()) return;
    build();
    bool offered = true;
    scanAll([this, &offered](CqvFileDialog& dialog) {
        dialog.selectFolder(mOut.path());
        offered = dialog.isOnlySelectedOffered();
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/SaveAsDialog.png"));
        dialog.accept();
    });
    // Not started from the job manager: no choice of only the selected jobs.
    EXPECT_FALSE(offered);
    EXPECT_EQ(mManager->getOutputFolder(), QFileInfo(mOut.path()).absoluteFilePath());
    EXPECT_EQ(mManager->getPreviewUI()->operationState().getProcessingState(), 2);
    const QString a = QDir(mOut.path()).filePath(QStringLiteral("A.tif"));
    const QString b = QDir(mOut.path()).filePath(QStringLiteral("B.tif"));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(a) && QFileInfo::exists(b) && queuedProcesses() == 2; }, 60000));
    ASSERT_TRUE(waitUntil([&] {
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, 60000));
    EXPECT_TRUE(tiffInfo(a).contains(QLatin1String("Image Width: 100 Image Length: 50"))) << tiffInfo(a).toStdString();
    EXPECT_TRUE(tiffInfo(b).contains(QLatin1String("Image Width: 100 Image Length: 100"))) << tiffInfo(b).toStdString();
    EXPECT_EQ(options().getRunImageCount(), 2);
    // The dialog's place is kept for the next run.
    QRect stored;
    EXPECT_TRUE(
        mManager->getPreviewUI()->dialogs().getStoredGeometry(QStringLiteral("SaveAsDialog"), stored));
}

TEST_F(ScanRoadBatch, theNamingTypedIntoTheProcessDialogNamesTheFilesOfTheRun)
{
    if (!inFreshProcess()) return;
    build();
    scanAll([this](CqvFileDialog& dialog) {
        dialog.selectFolder(mOut.path());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("baseName_LED"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("e2e"));
        QCoreApplication::processEvents();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("startIndex_LED")), QStringLiteral("01"));
        QCoreApplication::processEvents();
        dialog.findChild<QCheckBox*>(QStringLiteral("useSpace_CBX"))->click();
        QCoreApplication::processEvents();
        dialog.accept();
    });
    const QString first = QDir(mOut.path()).filePath(QStringLiteral("e2e 01.tif"));
    const QString second = QDir(mOut.path()).filePath(QStringLiteral("e2e 02.tif"));
    ASSERT_TRUE(waitUntil([&] {
        if (!QFileInfo::exists(first) || !QFileInfo::exists(second) || queuedProcesses() != 2) return false;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, 60000)) << QDir(mOut.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(mOut.path()).filePath(QStringLiteral("A.tif"))));
}

TEST_F(ScanRoadBatch, aPauseLetsTheScanInWorkFinishAndAContinueStartsTheNextOne)
{
    if (!inFreshProcess()) return;
    build();
    scanAll([this](CqvFileDialog& dialog) {
        dialog.selectFolder(mOut.path());
        dialog.accept();
    });
    mManager->slotJobMgrProcessingPaused();
    EXPECT_TRUE(mManager->isProcessingPaused());
    const QString a = QDir(mOut.path()).filePath(QStringLiteral("A.tif"));
    const QString b = QDir(mOut.path()).filePath(QStringLiteral("B.tif"));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(a); }, 60000));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(queuedProcesses(), 2);
    const CqvProcess* second = mManager->getProcessManager()->getProcesses().at(1);
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(second->isScanDone());
    EXPECT_FALSE(QFileInfo::exists(b));

    mManager->slotJobMgrProcessingPaused();
    EXPECT_FALSE(mManager->isProcessingPaused());
    ASSERT_TRUE(waitUntil([&] {
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return QFileInfo::exists(b);
    }, 60000));
    EXPECT_TRUE(tiffInfo(b).contains(QLatin1String("Image Width: 100 Image Length: 100"))) << tiffInfo(b).toStdString();
}

TEST_F(ScanRoadBatch, aCancelledDialogOrAMissingFolderQueuesNothing)
{
    if (!inFreshProcess()) return;
    build();
    struct Case
    {
        const char* name;
        std::function<void(CqvFileDialog&, const QString&)> answer;
        const char* box;
    };
    const Case cases[] = {
        {"cancelled", [](CqvFileDialog& dialog, const QString&) { dialog.reject(); }, nullptr},
        {"no folder",
            [](CqvFileDialog& dialog, const QString& out) {
                dialog.selectFolder(QDir(out).filePath(QStringLiteral("gone")));
                dialog.accept();
            },
            "Directory not found.\nPlease check the directory name!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = mOut.path();
        CqvMessageBoxCloser closer;
        const int idleBefore = mManager->getPreviewUI()->jobs().jobManagerIdleCount();
        scanAll([&c, out](CqvFileDialog& dialog) { c.answer(dialog, out); });
        EXPECT_EQ(queuedProcesses(), 0);
        EXPECT_EQ(mManager->getPreviewUI()->operationState().getProcessingState(), 0);
        EXPECT_EQ(mManager->getPreviewUI()->jobs().jobManagerIdleCount(), idleBefore + 1);
        EXPECT_TRUE(mManager->getOutputFolder().isEmpty());
        if (c.box) {
            ASSERT_EQ(closer.texts.size(), 1);
            EXPECT_EQ(closer.texts.first(), QString::fromUtf8(c.box));
        } else {
            EXPECT_TRUE(closer.texts.isEmpty());
        }
        EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(ScanRoadBatch, anAutoScanWithAnInvalidNameTellsItsHostStatusSixAndScansNothing)
{
    if (!inFreshProcess()) return;
    build();
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    CqvSingleton<CqvTcpSocket>::instance().connectTo(QStringLiteral("127.0.0.1"), host.serverPort());
    ASSERT_TRUE(waitUntil([&] { return host.hasPendingConnections(); }));
    QTcpSocket* peer = host.nextPendingConnection();
    options().setLauncherKind(EqvLauncherAutoScan);
    options().setIsValidFileName(false);
    CqvScanFrame* front = mManager->getPreviewArea().getFrontFrame();
    front->setDirectory(QStringLiteral("/nonexistent/folder"));
    front->setName(QStringLiteral("B"));
    mManager->slotProcess(mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanActive));
    QByteArray received;
    ASSERT_TRUE(waitUntil([&] {
        received += peer->readAll();
        return received.contains("invalid.");
    }));
    // Each text goes with its length in four bytes, big-endian, in front.
    const QByteArray text = "03001 Target-folder (/nonexistent/folder) and/or file-name (B) are considered invalid.";
    ASSERT_GE(received.size(), 4 + text.size());
    EXPECT_EQ(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(received.constData())), quint32(text.size()));
    EXPECT_EQ(received.mid(4, text.size()), text);
    EXPECT_EQ(queuedProcesses(), 0);
}

namespace {
// The film's orange mask as the negative filter takes it: the clear film's and the densest
// part's level of each channel (red, green, blue).
constexpr double kMaskBlack[3] = {0.021, 0.009, 0.005};
constexpr double kMaskWhite[3] = {0.3, 0.09, 0.05};
constexpr int kNegativeWidth = 600;
constexpr int kNegativeHeight = 400;

// The grey the positive should show at column x: a ramp rising from left to right.
double positiveAt(int x)
{
    return 0.05 + 0.9 * double(x) / double(kNegativeWidth - 1);
}

// A grey ramp on orange-masked film: each channel falls from its white to its black level as
// the positive rises, evenly in density, so that the negative filter's straight tables (which
// run along the density) give the same grey in all three.
QString writeNegative(const QString& path)
{
    return writeSource(path, kNegativeWidth, kNegativeHeight, [](int x, int) {
        RGB16 p;
        const double positive = positiveAt(x);
        for (int c = 0; c < 3; ++c)
            p[c] = quint16(std::lround(65535.0 * kMaskWhite[c] * std::pow(kMaskBlack[c] / kMaskWhite[c], positive)));
        return p;
    });
}

// The negative filter with the mask above and no film profile, then sharpening: the chain of a
// negative frame as far as the real filters go.
void installNegativeChain(CqvControl& control)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvParameterSet negative;
    negative.setValue(filterNameKey, QStringLiteral("qvTonaquist"));
    negative.setValue("IsAutoMode", false);
    negative.setValue("IsNeutralizeMode", false);
    negative.setValue("GammaOut", 1.0);
    negative.setValue("Source", QStringLiteral("NoScanner"));
    negative.setValue("FilmVendor", QStringLiteral("Other"));
    negative.setValue("FilmBrand", QStringLiteral("Other"));
    negative.setValue("FilmType", QStringLiteral("NoFilm"));
    const char* const channels[3] = {"Red", "Green", "Blue"};
    for (int c = 0; c < 3; ++c) {
        negative.setValue(std::string("OrangeMaskBlack") + channels[c], kMaskBlack[c]);
        negative.setValue(std::string("OrangeMaskWhite") + channels[c], kMaskWhite[c]);
    }
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvTonaquist")), QLatin1String(endMarker), list);
    filters.emplace_back(int(EqvFilterTypeId_Tonaquist), negative);
    CqvParameterSet sharpening;
    sharpening.setValue(filterNameKey, QStringLiteral("qvUSM"));
    sharpening.setValue("SharpFilterPower", 1.0);
    sharpening.setValue("Threshold", 0.0);
    sharpening.setValue("FilterSize", 1.0);
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvUSM")), QLatin1String(endMarker), list);
    filters.emplace_back(int(EqvFilterTypeId_USM), sharpening);
    control.setProcessListAndFilters(list, filters);
}

// The value that `exiv2 -pa` prints for a key, or empty.
QString exivValue(const QString& printed, const QString& key)
{
    const QRegularExpression line(QRegularExpression::escape(key) + QStringLiteral("\\s+\\S+\\s+\\d+\\s+([^\\n]*)"));
    const QRegularExpressionMatch m = line.match(printed);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
} // namespace

TEST_F(ScanRoadCheckpoint, CheckpointBNegativeConvertedSharpenedHalvedAndTurnedToTiffPdfAndDng)
{
    if (!inFreshProcess()) return;
    for (const char* tool : {"tiffinfo", "pdfinfo", "qpdf", "exiv2", "raw-identify"})
        if (!NqvTestEnv::hasTool(QString::fromLatin1(tool))) GTEST_SKIP() << tool << " missing";
    ASSERT_NO_FATAL_FAILURE(openImageFile(writeNegative(mDir.filePath(QStringLiteral("negative.tif")))));
    CqvPreviewManager& manager = *mManager;
    // 5/3 x 1 inches at 300 dpi, halved: 250 x 150 pixels, 150 x 250 once turned; on a PDF page
    // at 300 dpi that is 36 x 60 points.
    const CqvRotatedRectD part(0.2, 0.2, 0.2 + 250.0 / 150.0, 1.2, 0.0);
    SqvFrameSetUp setUp {part, 300.0, 0.5, 16, QStringLiteral("positive16")};
    setUp.negative = true;
    setUp.rotationState = 1;
    setUp.chain = installNegativeChain;

    // TIFF, 16 bits: a grey ramp that rises down the turned image and is neutral throughout.
    ASSERT_NO_FATAL_FAILURE(setUpFrontFrame(manager, setUp));
    const SqvProcessParameters record = manager.createParams(manager.getPreviewArea().getFrontFrame());
    QStringList chain;
    for (const CqvProcessItem& item : record.processList) chain << item.getControlId().toQString();
    EXPECT_EQ(chain, QStringList({"qvTonaquist", "qvUSM"}));
    EXPECT_EQ(record.wantedWidth, 250);
    EXPECT_EQ(record.wantedHeight, 150);
    EXPECT_NE(record.quarterTurns, 0);
    ASSERT_TRUE(startScan(manager));
    const QString tiffPath = mDir.filePath(QStringLiteral("positive16.tif"));
    const QString info = tiffInfo(tiffPath);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 150 Image Length: 250"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    std::unique_ptr<CqvBitmapBase> positive(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + tiffPath));
    ASSERT_TRUE(positive);
    ASSERT_EQ(positive->getSize(), CqvSizeT<int>(150, 250));
    // Away from the borders, where sharpening has nothing beside a pixel to compare it with.
    double previous = -1.0;
    for (int y = 8; y < 242; y += 8) {
        for (int x = 8; x < 142; x += 20) {
            CqvPixelT<unsigned short, 3, 65535> p;
            positive->getPixel(CqvPointT<int>(x, y), p);
            const int high = std::max({p[0], p[1], p[2]});
            const int low = std::min({p[0], p[1], p[2]});
            EXPECT_LE(high - low, int(0.02 * 65535)) << x << "," << y << ": " << p[0] << " " << p[1] << " " << p[2];
            if (x == 68) {
                EXPECT_GT(double(p[1]), previous) << "row " << y;
                previous = double(p[1]);
            }
        }
    }

    // PDF from an 8-bit frame: one page of the turned image's size at 300 dpi.
    setUp.bits = 8;
    setUp.format = CFH_PDF;
    setUp.name = QStringLiteral("positive8");
    ASSERT_NO_FATAL_FAILURE(setUpFrontFrame(manager, setUp));
    EXPECT_EQ(manager.getPreviewArea().getFrontFrame()->getImageFormat(), CFH_PDF);
    ASSERT_TRUE(startScan(manager));
    const QString pdfPath = mDir.filePath(QStringLiteral("positive8.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const QString pdf = NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {pdfPath}).simplified();
    EXPECT_TRUE(pdf.contains(QLatin1String("Pages: 1"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QLatin1String("Page size: 36 x 60 pts"))) << pdf.toStdString();
    int qpdfStatus = -1;
    const QString check = NqvTestEnv::toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdfPath}, &qpdfStatus);
    EXPECT_EQ(qpdfStatus, 0) << check.toStdString();
    EXPECT_TRUE(check.contains(QLatin1String("No syntax or stream encoding errors found"))) << check.toStdString();

    // Linear DNG from a RIR frame: the raw rows in a SubIFD under an 8-bit thumbnail, with a
    // digest that the validator finds matching.
    setUp.bits = 16;
    setUp.rir = true;
    setUp.format = CFH_DNG;
    setUp.name = QStringLiteral("raw16");
    ASSERT_NO_FATAL_FAILURE(setUpFrontFrame(manager, setUp));
    EXPECT_EQ(manager.getPreviewArea().getFrontFrame()->getImageFormat(), CFH_DNG);
    ASSERT_TRUE(startScan(manager));
    const QString dngPath = mDir.filePath(QStringLiteral("raw16.dng"));
    ASSERT_TRUE(QFileInfo::exists(dngPath));
    QString dngInfo;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {dngPath}, &dngInfo), 0) << dngInfo.toStdString();
    const QStringList directories = dngInfo.split(QStringLiteral("=== TIFF directory"), Qt::SkipEmptyParts);
    ASSERT_FALSE(directories.isEmpty());
    EXPECT_TRUE(directories[0].contains(QLatin1String("Bits/Sample: 8"))) << dngInfo.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("(1 = 0x1)"))) << dngInfo.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("Image Length: 256"))) << dngInfo.toStdString();
    const QRegularExpressionMatch subIfd
        = QRegularExpression(QStringLiteral("SubIFD Offsets: (\\d+)")).match(directories[0]);
    ASSERT_TRUE(subIfd.hasMatch()) << dngInfo.toStdString();
    const QString sub = NqvTestEnv::toolOutput(
        QStringLiteral("tiffinfo"), {QStringLiteral("-o"), subIfd.captured(1), dngPath}).simplified();
    EXPECT_TRUE(sub.contains(QLatin1String("Image Width: 150 Image Length: 250"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("Bits/Sample: 16"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("34892"))) << sub.toStdString();
    const QString exiv = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pa"), dngPath});
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.DNGVersion")), QStringLiteral("1 4 0 0")) << exiv.toStdString();
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.RawImageDigest")).split(QLatin1Char(' ')).size(), 16)
        << exiv.toStdString();
    const QString identified = NqvTestEnv::toolOutput(QStringLiteral("raw-identify"), {QStringLiteral("-v"), dngPath});
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Image size:\\s+150 x 250")))) << identified.toStdString();
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Raw colors:\\s+3")))) << identified.toStdString();
    std::unique_ptr<CqvChecksumValidator> validator(
        CqvImageFileList::instance().createChecksumValidator(QStringLiteral("file:") + dngPath));
    ASSERT_TRUE(validator);
    QSignalSpy result(validator.get(), &CqvChecksumValidator::signalResult);
    validator->slotValidate();
    ASSERT_EQ(result.count(), 1);
    EXPECT_TRUE(result.at(0).at(0).toBool()) << result.at(0).at(2).toString().toStdString() << " "
                                              << result.at(0).at(3).toString().toStdString();
}

// ---- image files: processing file by file ----

namespace {
// Three TIFF sources a, b and c of different sizes in the frame list, a with two jobs; the
// manager opened on a. A job scanned from the wrong file comes out at the wrong size.
class ImageFileRun : public ScanRoadCheckpoint
{
protected:
    void build()
    {
        ASSERT_TRUE(mOut.isValid());
        ASSERT_NO_FATAL_FAILURE(openBatchSources(2));
        const QStringList names = {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("c")};
        const int sourceOfEntry[] = {0, 0, 1, 2};
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(frameList().sourcePathOfEntry(i), mPaths.at(sourceOfEntry[i]));
            const SqvBatchSource& s = kBatchSources[sourceOfEntry[i]];
            ASSERT_NO_FATAL_FAILURE(setUpBatchFrame(*batchFrame(i, 2), s.width, s.height, names.at(i)));
        }
        options().setIsValidFileName(true);
        acceptSaveDialogsInto(mOut.path(), &mDialogs);
    }
    void TearDown() override
    {
        CqvPreviewManager::setSaveDialogHook(nullptr);
        ScanRoadCheckpoint::TearDown();
    }
    QString out(const char* name) const { return QDir(mOut.path()).filePath(QString::fromLatin1(name) + ".tif"); }
    bool allSaved() const
    {
        if (!mManager->getProcessManager()) return false;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }
    QAction* runAll() const { return mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanAll); }

    QTemporaryDir mOut;
    int mDialogs = 0;
};
} // namespace

TEST_F(ImageFileRun, aBatchScansFileByFileEachJobFromItsOwnFile)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    CqvLogCapture log;
    manager.slotProcessVarnel(runAll());
    EXPECT_EQ(mDialogs, 1);
    ASSERT_NE(manager.getProcessManager(), nullptr);
    // The first pass holds a's two jobs, made while a is the source.
    EXPECT_EQ(manager.getProcessManager()->getProcesses().size(), 2);
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(0));
    EXPECT_EQ(manager.getPreviewUI()->operationState().getProcessingState(), 2);
    EXPECT_EQ(options().getRunImageCount(), 4);
    const char* names[] = {"a1", "a2", "b", "c"};
    const bool done = waitUntil([&] {
        for (const char* name : names)
            if (!QFileInfo::exists(out(name))) return false;
        return manager.getPreviewUI()->operationState().getProcessingState() == 0 && allSaved();
    }, NqvTestEnv::kPatienceMs);
    if (!done) {
        for (const char* name : names) ADD_FAILURE() << name << QFileInfo::exists(out(name));
        for (int i = 0; i < 4; ++i) ADD_FAILURE() << "state " << frameList().entryAt(i)->getState();
        ADD_FAILURE() << "processing " << manager.getPreviewUI()->operationState().getProcessingState() << " saved " << allSaved()
                      << " processes " << manager.getProcessManager()->getProcesses().size();
        ADD_FAILURE() << log.lines().join('\n').toStdString();
    }
    ASSERT_TRUE(done);
    const char* sizes[] = {"Image Width: 120 Image Length: 90", "Image Width: 120 Image Length: 90",
        "Image Width: 150 Image Length: 60", "Image Width: 90 Image Length: 90"};
    for (int i = 0; i < 4; ++i) {
        const QString info = tiffInfo(out(names[i]));
        EXPECT_TRUE(info.contains(QLatin1String(sizes[i]))) << names[i] << ": " << info.toStdString();
    }
    // Back on the list's current source, ready for the next run.
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(0));
    EXPECT_TRUE(manager.getPreviewUI()->operationState().isRunActionEnabled());
    EXPECT_FALSE(frameList().processOnlySelected());
}

// The batch writes the masks its processes read, defect markers included, and the job list
// shows the source of each range while it is scanned, the last one at the end.
TEST_F(ImageFileRun, aBatchSavesItsMasksAndTheJobListFollowsEachRangesSource)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    const QString masks = CqvMaskList::currentMaskFilePath();
    ASSERT_FALSE(masks.isEmpty());
    QFile::remove(masks);
    // c's job has a name of its own, so that the list's choice shows.
    const QString cJob = QStringLiteral("c's job");
    frameList().entryAt(3)->setJobName(cJob);
    ASSERT_NE(frameList().currentJobName(), cJob);
    manager.slotProcessVarnel(runAll());
    EXPECT_TRUE(QFileInfo::exists(masks));
    ASSERT_TRUE(waitUntil([&] { return manager.getPreviewUI()->operationState().getProcessingState() == 0 && allSaved(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(QFileInfo::exists(out("c")));
    EXPECT_EQ(frameList().currentJobName(), cJob);
}

TEST_F(ImageFileRun, aStopEndsTheBatchAtTheNextRange)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    manager.slotProcessVarnel(runAll(), true);
    manager.slotJobMgrProcessingStopped();
    EXPECT_EQ(manager.getPreviewUI()->operationState().getProcessingState(), 0);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(out("a1")) && QFileInfo::exists(out("a2")) && allSaved(); }, NqvTestEnv::kPatienceMs));
    // Only a's pass ran; its end queued nothing more.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(manager.getProcessManager()->getProcesses().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(out("b")));
    EXPECT_TRUE(frameList().entryAt(2)->isWaiting());
}

TEST_F(ImageFileRun, missingFilesShowTheirErrorAndQueueNothing)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    const QString blanks(41, QLatin1Char(' '));
    // The feeder mode does not exist for image files.
    {
        CqvMessageBoxCloser closer;
        QAction feeder;
        feeder.setData(3);
        manager.slotProcessVarnel(&feeder);
        EXPECT_TRUE(closer.texts.isEmpty());
        EXPECT_EQ(mDialogs, 0);
    }
    ASSERT_TRUE(QFile::remove(mPaths.at(1)));
    {
        CqvMessageBoxCloser closer;
        manager.slotProcessVarnel(runAll());
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Velmora can not find all your files!") + blanks);
    }
    ASSERT_TRUE(QFile::remove(mPaths.at(0)));
    {
        CqvMessageBoxCloser closer;
        manager.slotProcessVarnel(manager.getPreviewUI()->getScanAction(CqvPreviewUI::kScanActive));
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Velmora can not find the file!") + blanks);
    }
    EXPECT_EQ(mDialogs, 0);
    EXPECT_EQ(manager.getProcessManager(), nullptr);
    EXPECT_EQ(manager.getPreviewUI()->operationState().getProcessingState(), 0);
}

TEST_F(ImageFileRun, aPausedBatchResumesWithoutTheDialogAndScansTheRest)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    manager.slotProcessVarnel(runAll(), true);
    manager.slotJobMgrProcessingPaused();
    EXPECT_TRUE(manager.getPreviewUI()->operationState().isRunActionEnabled());
    // The job that had started ends; nothing of b or c is queued while the run is paused.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(out("a1")); }, NqvTestEnv::kPatienceMs));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(manager.getProcessManager()->getProcesses().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(out("b")));
    // The light table can be opened while the run is paused, and not once it goes on.
    QAction* lightTable = manager.getPreviewUI()->ui().actionZRX;
    EXPECT_TRUE(lightTable->isEnabled()) << "paused";

    manager.slotJobMgrProcessingPaused();
    EXPECT_FALSE(manager.getPreviewUI()->operationState().isRunActionEnabled());
    EXPECT_FALSE(lightTable->isEnabled()) << "resumed";
    const char* names[] = {"a1", "a2", "b", "c"};
    ASSERT_TRUE(waitUntil([&] {
        for (const char* name : names)
            if (!QFileInfo::exists(out(name))) return false;
        return manager.getPreviewUI()->operationState().getProcessingState() == 0 && allSaved();
    }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(mDialogs, 1);
    EXPECT_TRUE(tiffInfo(out("c")).contains(QLatin1String("Image Width: 90 Image Length: 90")));
}

// ---- image files: changing the current source ----

namespace {
// Sources a, b and c in the frame list, a opened and prescanned.
class ImageFileSources : public ScanRoadCheckpoint
{
protected:
    void build()
    {
        for (const char* name : {"a", "b", "c"})
            mPaths << writeSource(mDir.filePath(QString::fromLatin1(name) + QStringLiteral(".tif")), 120, 90,
                [](int x, int y) {
                    RGB16 p;
                    for (int c = 0; c < 3; ++c) p[c] = quint16((x * 400 + y * 300 + c * 7000) % 65536);
                    return p;
                });
        ASSERT_NO_FATAL_FAILURE(openImageFile(mPaths.at(0)));
        for (int i = 1; i < 3; ++i) {
            QString error;
            frameList().addImageFileSource(mPaths.at(i), QString(), &error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        }
        ASSERT_EQ(frameList().sourceCount(), 3);
    }
};
} // namespace

TEST_F(ImageFileSources, aChosenSourceIsOpenedPrescannedAndGivesTheAreaItsFrames)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    const int entriesBefore = frameList().entryCount();
    // a widget of the size the window would give it
    CqvPreviewWidget widget;
    widget.resize(300, 300);
    manager.getPreviewArea().mouse().setPreviewWidget(&widget);
    manager.slotCurrentSourceChangedGFL(1);
    // Until its prescan has read it, the file's thumbnail stands in, fitted to the widget.
    EXPECT_FALSE(widget.pixmap().isNull());
    EXPECT_EQ(widget.pixmap().size(), QSize(300, 225));
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(1));
    EXPECT_EQ(options().getInputFilename(), QStringLiteral("b.tif"));
    EXPECT_EQ(options().getInputPath(), QFileInfo(mPaths.at(1)).absolutePath());
    EXPECT_EQ(frameList().currentSourceIndex(), 1);
    EXPECT_TRUE(manager.isTransferRunning());
    EXPECT_TRUE(frameList().isBusy());
    // Opening a file makes no job of the area's default frame.
    EXPECT_EQ(frameList().entryCount(), entriesBefore);
    // The window is not shown the frames that come and go while the file opens.
    EXPECT_TRUE(manager.getPreviewUI()->getFrontFrame() == nullptr
        || manager.getPreviewUI()->getFrontFrame() != manager.getPreviewArea().getFrontFrame());

    ASSERT_TRUE(prescan(manager));
    EXPECT_EQ(manager.getPreviewUI()->getFrontFrame(), manager.getPreviewArea().getFrontFrame());
    EXPECT_FALSE(manager.isTransferRunning());
    EXPECT_FALSE(frameList().isBusy());
    EXPECT_TRUE(manager.windowTitleText().endsWith(QLatin1String(" - b.tif (2/3)")))
        << manager.windowTitleText().toStdString();
    // The area shows b's jobs: its frames are copies of them.
    const QList<CqvScanFrame*>& jobs = frameList().currentSourceFrames();
    ASSERT_EQ(size_t(jobs.size()), manager.getPreviewArea().getScanFrameCount());
    for (int i = 0; i < jobs.size(); ++i) {
        EXPECT_NE(manager.getPreviewArea().getScanFrame(i), jobs.at(i));
        EXPECT_EQ(manager.getPreviewArea().getScanFrame(i)->getName(), jobs.at(i)->getName());
    }
    manager.getPreviewArea().mouse().setPreviewWidget(nullptr);
}

TEST_F(ImageFileSources, theOpenFileAgainOrAChoiceOfSeveralChangesNothing)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    {
        CqvLogCapture log;
        manager.slotCurrentSourceChangedGFL(0);
        EXPECT_TRUE(log.text().contains(QLatin1String("File is already open."))) << log.text().toStdString();
        EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(0));
        EXPECT_FALSE(manager.isTransferRunning());
        EXPECT_FALSE(frameList().isBusy());
        EXPECT_EQ(manager.getPreviewUI()->operationState().getProcessingState(), 0);
    }
    // A choice of several sources waits for the window's confirmation, unless the workflow
    // wizard chose them.
    manager.selectSource(1, 2);
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(0));
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    wizard.setActive(true);
    manager.selectSource(1, 2);
    wizard.setActive(false);
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + mPaths.at(1));
    EXPECT_TRUE(prescan(manager));
}

TEST_F(ImageFileSources, aRenamedFileTakesItsPreferencesAlongAndTheOpenOneItsSourceAndTitle)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    CqvPreviewManager& manager = *mManager;
    const QDir prefs(stripFilePrefix(NqvSystem::getPrefsFolder()));
    const QStringList before = prefs.entryList({QStringLiteral("Prefs*.xml")}, QDir::Files);
    manager.slotSavePreviewAreaPrefs();
    const QStringList saved = prefs.entryList({QStringLiteral("Prefs*.xml")}, QDir::Files);
    ASSERT_EQ(saved.size(), before.size() + 1);
    QString aPrefs;
    for (const QString& name : saved)
        if (!before.contains(name)) aPrefs = name;

    // The open file: the source, the options' input file, the title and the preferences follow.
    const QString renamedA = mDir.filePath(QStringLiteral("z.tif"));
    ASSERT_TRUE(QFile::rename(mPaths.at(0), renamedA));
    ASSERT_NE(manager.getPreviewUI(), nullptr);
    const int rewriters = manager.getPreviewUI()->sessionModifiersStarted();
    manager.slotFileRenamedInZRX(mPaths.at(0), renamedA, false);
    // The stored jobs are rewritten for the new name.
    EXPECT_EQ(manager.getPreviewUI()->sessionModifiersStarted(), rewriters + 1);
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + renamedA);
    EXPECT_EQ(options().getInputFilename(), QStringLiteral("z.tif"));
    EXPECT_TRUE(manager.windowTitleText().endsWith(QLatin1String(" - z.tif (1/3)")))
        << manager.windowTitleText().toStdString();
    EXPECT_EQ(frameList().sourceInfo(0)->path, renamedA);
    EXPECT_FALSE(prefs.exists(aPrefs));
    EXPECT_TRUE(manager.sourceFilesExist(1));

    // Another file: only the list follows.
    const QString renamedB = mDir.filePath(QStringLiteral("y.tif"));
    ASSERT_TRUE(QFile::rename(mPaths.at(1), renamedB));
    manager.slotFileRenamedInZRX(mPaths.at(1), renamedB, false);
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + renamedA);
    EXPECT_EQ(frameList().sourceInfo(1)->path, renamedB);
    EXPECT_TRUE(manager.sourceFilesExist(2));
}
