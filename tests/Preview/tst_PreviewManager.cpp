// The preview manager's rules one by one: the clean-up of stale temporary files, the IT8
// prescan question, the prescan guard and title, exposures, infrared, the record's turns and
// flips, and the host's size question.
#include "../Control/qvProcessTestSupport.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvWidgetPanelFilter.h"

#include "Control/qvPrescan.h"
#include "Control/qvControl.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvXmlMovieDataHandler.h"
#include "Window/qvOnlineDialogs.h"
#include "Options/qvRWSOptions.h"
#include "qvTestEnv.h"
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QProgressBar>
#include "Base/qvPreferences.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Tools/qvPrintLayoutAdapter.h"
#include "Jobs/qvSourceInfo.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scan/qvScanFrameScanType.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Control/qvProcessList.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Dialog/qvFileDialog.h"
#include "Colour/qvEngineList.h"
#include "Files/qvExif.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Scanner/qvScannerHelper.h"
#include "Scan/qvScanFrameGeometry.h"
#include "Files/qvImageFileTIF.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvAudioPlayer.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvMemoryManagerFile.h"
#include "qvTestFreshProcess.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "qvPreviewWidgetTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoCommand>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "qvPreviewManagerTestAccess.h"

using namespace NqvProcessTest;


namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// "HasAutoFocus" of the next descriptions; below 0 none.
int gAutoFocusKey = -1;
// Set while the scanner is to describe nothing, as for a source it cannot read.
bool gNoDescription = false;
// Values added to the next descriptions.
CqvParameterSet gDescriptionExtra;
// The original type the next descriptions report.
int gOriginal = 1;

// A flatbed of 8.5 x 11.7 inches that also scans infrared.
CqvBitmapHead flatbed()
{
    if (gNoDescription) return CqvBitmapHead();
    CqvBitmapHead head = scannerHead();
    if (gAutoFocusKey >= 0) head.parameterSet().setValue("HasAutoFocus", gAutoFocusKey);
    head.setOriginalScanMode(gOriginal);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    p.setValue("InternalScannerNameModel", QStringLiteral("Flatbed"));
    p.setValue("ScanModeSupportsIR", true);
    for (const auto& entry : gDescriptionExtra) p[entry.first.toStdString()] = entry.second;
    return head;
}

class CqvFlatbedFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(flatbed(), CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

class PreviewManager : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvFlatbedFactory);
        options().setScanMode(1);
        options().setHiResPrescanFactor(1);
        options().setLauncherKind(EqvLauncherNone);
    }
    void TearDown() override
    {
        options().setLauncherKind(EqvLauncherNone);
        CqvFrameListTest::TearDown();
    }
    std::unique_ptr<CqvPreviewManager> makeManager()
    {
        auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        manager->showMainUserInterface(nullptr);
        return manager;
    }
    // The area's front frame as 0.5 x 0.25 inches at 300 dpi with the 100 % view's region on
    // it: the next prescan is the 100 % one of 150 x 75 pixels. Null without a front frame.
    static CqvScanFrame* frameTheOneHundredPercentRegion(CqvPreviewArea& area)
    {
        CqvScanFrame* front = area.getFrontFrame();
        if (!front) return nullptr;
        front->setAreaInches(CqvRotatedRectD(1.0, 1.0, 1.5, 1.25, 0.0));
        front->setOutResDPI(300.0, false);
        area.zoom().setPreview100AreaInches(CqvRectD(1.0, 1.0, 1.5, 1.25));
        return front;
    }

    // One prescan, run to its end; false when the end did not come.
    static bool prescanToItsEnd(CqvPreviewManager& manager)
    {
        QSignalSpy complete(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
        manager.slotStartPrescan();
        return waitUntil([&] { return complete.count() == 1; }, 60000);
    }
};

// A file of the name in the folder; false when it could not be made.
bool touch(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write("stale") == 5;
}
} // namespace

namespace {
// An update checker as the welcome window hands it on: it answers once, with or without an
// update.
class CqvAnsweringChecker : public QObject
{
    Q_OBJECT
public:
    explicit CqvAnsweringChecker(bool available) : mAvailable(available) { }
    Q_INVOKABLE bool isUpdateAvailable() const { return mAvailable; }
signals:
    void signalGotHTTPAnswer();

private:
    bool mAvailable = false;
};

// Takes the links the program opens instead of the desktop.
class CqvUrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};
} // namespace

// ---- stale temporary files ----

TEST_F(PreviewManager, setupTempRemovesOnlyUnlockedFilesOfItsModeInTheStoresOwnFolder)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    const QString folder = NqvBitmapMemory::temporaryFolder();
    ASSERT_FALSE(folder.isEmpty());
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());

    struct Case
    {
        bool imageFiles;
        const char* removed;
        const char* kept;
    };
    const Case cases[] = {{false, "qv8_AbCdEf.tmp", "qvt8_AbCdEf.tmp"}, {true, "qvt8_AbCdEf.tmp", "qv8_AbCdEf.tmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageFiles ? "image files" : "scanner");
        NqvSystem::setImageFileMode(c.imageFiles);
        const QString pattern = QString::fromLatin1(c.removed).left(c.imageFiles ? 5 : 4);
        ASSERT_TRUE(touch(folder, QString::fromLatin1(c.removed)));
        ASSERT_TRUE(touch(folder, QString::fromLatin1(c.kept)));
        // A file of the pattern outside the store's folder, and a link in it pointing there.
        ASSERT_TRUE(touch(outside.path(), QString::fromLatin1(c.removed)));
        const QString link = QDir(folder).filePath(pattern + QStringLiteral("Link01.tmp"));
        ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath(QString::fromLatin1(c.removed)), link));
        // A file that another instance still maps: it holds the lock.
        const QString locked = QDir(folder).filePath(pattern + QStringLiteral("Held01.tmp"));
        ASSERT_TRUE(touch(folder, QFileInfo(locked).fileName()));
        const int fd = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

        CqvLogCapture log;
        EXPECT_TRUE(manager->setupTemp());
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(c.removed))));
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(c.kept))));
        EXPECT_TRUE(QFileInfo::exists(locked));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(QFileInfo::exists(QDir(outside.path()).filePath(QString::fromLatin1(c.removed))));
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: setupTemp: Trying to cleanup file %1 (possibly from "
                                                        "previous run) to free up memory")
                                             .arg(QDir(folder).filePath(QString::fromLatin1(c.removed)))))
            << log.lines().join('\n').toStdString();

        ::close(fd);
        QFile::remove(locked);
        QFile::remove(link);
        QFile::remove(QDir(folder).filePath(QString::fromLatin1(c.kept)));
    }
}

TEST(BitmapStore, aMappedFileIsLockedWhileItLives)
{
    std::string name;
    {
        CqvBitmapMM_MappedFile store(64, 64, 8);
        name = QFile::encodeName(store.getFileName()).toStdString();
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(name)));
}

// ---- the IT8 prescan question ----

TEST_F(PreviewManager, anImageFileOfSmallFilmSizeNeedsNoIt8PrescanInFilmMode)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(true);
    QTemporaryDir dir;
    // 36 x 24 mm lies within 2.4 mm of the 35 x 24 film frame; 40 x 24 mm does not.
    struct Case
    {
        int widthPixels;
        int heightPixels;
        bool expected;
    };
    const Case cases[] = {{360, 240, false}, {400, 240, true}, {240, 360, false}};
    std::unique_ptr<CqvPreviewManager> manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPixels);
        frameList().clear(true);
        const QString name = QStringLiteral("film%1.tif").arg(c.widthPixels * 1000 + c.heightPixels);
        // 254 pixels per inch: ten pixels a millimetre.
        CqvBitmapT<NqvTestPixels::RGB16> image;
        ASSERT_TRUE(image.createBitmap(CqvSizeT<int>(c.widthPixels, c.heightPixels), EqvColorMode_RGB, 0));
        image.fill(0.5f);
        image.setResolution(qMakePair(254.0, 254.0));
        std::unique_ptr<CqvImageFileBase> tiff(CqvImageFileList::instance().createImageFile(21));
        ASSERT_TRUE(tiff && tiff->saveBitmap(QStringLiteral("file:") + dir.filePath(name), image));
        QString error;
        frameList().addImageFileSource(dir.filePath(name), QString(), &error);
        ASSERT_EQ(frameList().sourceCount(), 1) << error.toStdString();
        frameList().setCurrentSource(0, true);
        if (!manager) manager = makeManager();
        options().setVendorAndScannerID_Import(0);
        options().setOriginalScanMode(3);
        EXPECT_EQ(manager->needsIT8Prescan(), c.expected);
        // Outside the film and reflective modes the size never asks for a prescan.
        options().setOriginalScanMode(5);
        EXPECT_FALSE(manager->needsIT8Prescan());
    }
}

// ---- prescans ----

TEST_F(PreviewManager, switchingThe100PercentPreviewOffWhileAPrescanRunsStopsItAndLeavesTheViewAtItsEnd)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    QSignalSpy cancel(&area, &CqvPreviewArea::signalCancelPrescan);
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    const CqvRectD whole = area.zoom().getAreaInches();
    ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(whole.left + whole.width() / 4,
        whole.top + whole.height() / 4, whole.left + whole.width() / 2, whole.top + whole.height() / 2)));
    area.zoom().slotSwitchOffPreview100();
    EXPECT_EQ(cancel.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return manager->getPrescan() == nullptr; }, 60000));
    EXPECT_FALSE(area.zoom().getPreview100Area().hasArea()) << "the end of the stopped prescan left the view";
    EXPECT_FALSE(area.zoom().isPreview100Shown());

    // Without a prescan the view is left at once.
    ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(whole.left + whole.width() / 4,
        whole.top + whole.height() / 4, whole.left + whole.width() / 2, whole.top + whole.height() / 2)));
    area.zoom().slotSwitchOffPreview100();
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
}

// "Remove scanner preferences" at the start takes the scanner's stored previews with it: they
// are named after the scanner's own name, not after its device.
// While the front frame's control renders the whole frame for the exact preview, the window's
// tool docks wait with the preview.
TEST_F(PreviewManager, theToolDocksWaitWhileAWholeFrameExactPreviewRuns)
{
    const auto manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewUI* window = manager->getPreviewUI();
    ASSERT_TRUE(window && window->getMainFloater());
    window->showScannerStatusDock();
    QWidget* dimensions = window->getMainFloater()->getDimensionsDock();
    QWidget* status = window->getStatusWidget();
    ASSERT_TRUE(dimensions && status);
    ASSERT_TRUE(dimensions->isEnabled());
    // A dock that is off for another reason stays off after the run.
    QWidget* navigator = window->getMainFloater()->getNavigatorDock();
    ASSERT_TRUE(navigator);
    navigator->setEnabled(false);

    area.zoom().setWaitState(true);
    EXPECT_FALSE(dimensions->isEnabled());
    EXPECT_TRUE(status->isEnabled()) << "the status dock keeps its cancel";
    area.zoom().setWaitState(true);
    area.zoom().setWaitState(false);
    EXPECT_TRUE(dimensions->isEnabled());
    EXPECT_TRUE(status->isEnabled());
    EXPECT_FALSE(navigator->isEnabled());
    navigator->setEnabled(true);
}

TEST_F(PreviewManager, removingTheScannersPreferencesAtTheStartRemovesItsStoredPreviews)
{
    if (!inFreshProcess()) return;
    makeManager().reset();
    const QString preview = options().getPreviewFilePath(false);
    ASSERT_FALSE(preview.isEmpty());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(preview).absolutePath()));
    for (const char* suffix : {".xml", ".psd"}) {
        QFile file(preview + QLatin1String(suffix));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), true, nullptr);
    EXPECT_FALSE(QFile::exists(preview + QStringLiteral(".xml")));
    EXPECT_FALSE(QFile::exists(preview + QStringLiteral(".psd")));
}

// A final scan aligns the dust mask with the offsets its prescan found: a new prescan forgets
// those of the one before it on every frame.
TEST_F(PreviewManager, aNewPrescanForgetsTheInfraredOffsetsOfTheLastOne)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    // A stand-in under the alignment's control ID that keeps what it is given.
    auto& filterList = CqvSingleton<CqvFilterList>::instance();
    if (!filterList.hasFactory(CqvWidgetPanelFilter::typeId))
        filterList.registerFilter<CqvWidgetPanelFilter>(CqvWidgetPanelFilter::typeId);
    const QString alignment = QStringLiteral("qvAlignmentIQLR");
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    front->getControl()->getProcessListAndFilters(processes, filters, false, false, true);
    appendFilter(processes, filters, alignment, CqvWidgetPanelFilter::typeId);
    front->getControl()->setProcessListAndFilters(processes, filters);
    CqvParameterSet found;
    found.setValue("Alignment_OffsetsIQLR", QVector<QPoint>({QPoint(3, -2)}));
    front->getControl()->setFilterParameter(alignment, found);
    const auto offsets = [&] {
        QVector<QPoint> points;
        front->getFilterParameter(alignment, -1).getPointList("Alignment_OffsetsIQLR", points);
        return points;
    };
    ASSERT_EQ(offsets(), QVector<QPoint>({QPoint(3, -2)}));
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    EXPECT_TRUE(offsets().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
}

TEST_F(PreviewManager, aSecondPrescanRequestWhileOneRunsChangesNothing)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QSignalSpy complete(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    CqvPrescan* first = manager->getPrescan();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(manager->getPreviewUI()->operationState().isBusy());
    {
        CqvLogCapture log;
        manager->slotStartPrescan();
        EXPECT_EQ(manager->getPrescan(), first);
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvPreviewManager::slotStartPrescan, warning: method "
                                                        "was called although mPrescan already exists, exiting...")));
    }
    // The first one still finishes and hands over its result.
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    EXPECT_EQ(manager->getPrescan(), nullptr);
    EXPECT_NE(manager->getPrescanResultBitmap(), nullptr);
    EXPECT_FALSE(manager->getPreviewUI()->operationState().isBusy());
}

// Alt held while the prescan of a transfer run is cancelled drops the run's further sources but
// the last one; without Alt the run goes on with all of them.
TEST_F(PreviewManager, aCancelWithAltHeldDropsTheTransferRunsSourcesButTheLast)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QWidget* window = manager->getPreviewUI()->getMainWidget();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        QList<int> left;
    };
    const Case cases[] = {{Qt::NoModifier, {4, 5, 6, 7}}, {Qt::AltModifier, {7}}, {Qt::ShiftModifier, {4, 5, 6, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.modifiers));
        manager->transferQueue() = QList<int> {4, 5, 6, 7};
        // The program reads the keys held from the last key event it saw.
        QTest::keyPress(window, c.modifiers == Qt::AltModifier ? Qt::Key_Alt : Qt::Key_Shift, c.modifiers);
        manager->slotCancelPrescan();
        QTest::keyRelease(window, c.modifiers == Qt::AltModifier ? Qt::Key_Alt : Qt::Key_Shift, Qt::NoModifier);
        EXPECT_EQ(manager->transferQueue(), c.left);
    }
    manager->transferQueue().clear();
}

// A final scan's start, and a prescan of the scanner without a job list, store what a crash
// during the scan would lose: the window's own settings and the workflow wizard's options too.
TEST_F(PreviewManager, aScanStartStoresTheWindowsSettingsAndTheWizardsOptions)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    const QString wizardFile = CqvSingleton<CqvRWSOptions>::instance().xmlFilePath(2);
    const struct
    {
        const char* name;
        std::function<void()> start;
    } cases[] = {{"final scan", [&] { CqvPreviewManagerTestAccess::saveSettingsOfRun(*manager); }},
        {"prescan", [&] {
             manager->slotStartPrescan();
             ASSERT_TRUE(waitUntil([&] { return manager->getPrescan() == nullptr; }, 60000));
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(frameList().sourceCount(), 0);
        // The job manager is closed: a stored state that says otherwise is an old one.
        CqvParameterSet window = preferences.readGroup("PreviewUI");
        window.setValue("WasJobManagerOpen", true);
        preferences.writeGroup("PreviewUI", window, false);
        QFile::remove(wizardFile);
        c.start();
        bool wasOpen = true;
        preferences.readGroup("PreviewUI").getValue("WasJobManagerOpen", wasOpen);
        EXPECT_FALSE(wasOpen);
        EXPECT_TRUE(QFileInfo::exists(wizardFile));
    }
}

TEST_F(PreviewManager, thePrescanTitleCountsTheTransferRun)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    struct Case
    {
        int total;
        int current;
        const char* title;
    };
    const Case cases[] = {{6, 3, "3 of 6"}, {2, 3, ""}, {0, 0, ""}, {1, 1, "1 of 1"}};
    for (const Case& c : cases) {
        manager->setPrescanCounter(c.total, c.current);
        EXPECT_EQ(manager->prescanTitle(), QString::fromLatin1(c.title)) << c.total << " " << c.current;
    }
}

TEST_F(PreviewManager, deepstackExposureTakesTheMaximumOnlyWhenItIsValidAboveOneAndDiffers)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double minimum;
        double maximum;
        double expected;
        const char* logged;
    };
    const Case cases[] = {{0.0, 5.0, 0.0, "expMax"}, {0.5, 3.0, 3.0, nullptr}, {2.5, 2.5, 0.0, nullptr},
        {0.0, 2.5, 2.5, nullptr}, {-1.0, 3.0, 3.0, "expMin"}, {0.0, nan, 0.0, "expMax"}, {0.0, 1.0, 0.0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        CqvBitmapHead head = manager->getScannerDescription();
        head.parameterSet().setValue("MinExposure", c.minimum);
        head.parameterSet().setValue("MaxExposure", c.maximum);
        CqvPreviewManagerTestAccess::setDescription(*manager, head);
        CqvLogCapture log;
        EXPECT_EQ(CqvPreviewManagerTestAccess::exposure(*manager), c.expected);
        const QStringList warnings = log.lines().filter(QStringLiteral("input not valid"));
        if (c.logged) {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_EQ(warnings.first(), QStringLiteral("qvDebug: GqvParam_Warning: CqvPreviewManager::slotStartPrescan "
                                                       "error: %1 input not valid!")
                                            .arg(QLatin1String(c.logged)));
        } else {
            EXPECT_TRUE(warnings.isEmpty());
        }
    }
}

TEST_F(PreviewManager, theNormalPrescanScansInfraredOnlyAtAZoomOfOne)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    // The workflow wizard with its infrared dust removal step is a reason for infrared in a preview.
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->workflow().setWorkflowAsker([](const QString&, const QString&) { return true; });
    wizard.setFilterFlag(3, 3, 10, true);
    const auto wizardWithIqlr = [ui](bool on) {
        ui->ui().actionWorkflowActivate->setChecked(on);
        if (!on) return;
        QAction source;
        source.setData(3);
        ui->workflow().slotSetCurrentWorkflowSourceMode(&source);
        QAction task;
        task.setData(3);
        ui->workflow().slotSetCurrentWorkflowDestMode(&task);
    };
    wizardWithIqlr(true);
    ASSERT_TRUE(ui->services().isIQLRWorkflowStep());
    // Switching the wizard on clears the preview's frames: the test frame comes after.
    if (!area.getFrontFrame()) area.addDefaultScanFrames();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    // The scale goes with the inverse of the output resolution: one to one is where it is 1.
    const double probe = front->getOutResDPI();
    const double oneToOne = probe * area.zoom().getZoomScaleOfVisibleArea(false);
    struct Case
    {
        double zoom;
        bool fullResolution;
        bool expected;
    };
    const Case cases[] = {{1.0, false, true}, {1.009, false, true}, {1.02, false, false}, {0.98, false, false},
        {1.02, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        front->setOutResDPI(oneToOne / c.zoom, false);
        ASSERT_NEAR(area.zoom().getZoomScaleOfVisibleArea(false), c.zoom, 1e-9);
        EXPECT_EQ(manager->isInfraredWanted(front, true, c.fullResolution), c.expected);
    }
    // Without a reason, or without infrared in the scanner, nothing is scanned in infrared.
    front->setOutResDPI(oneToOne, false);
    wizardWithIqlr(false);
    EXPECT_FALSE(manager->isInfraredWanted(front, true, false));
    wizardWithIqlr(true);
    CqvBitmapHead head = manager->getScannerDescription();
    head.parameterSet().setValue("ScanModeSupportsIR", false);
    CqvPreviewManagerTestAccess::setDescription(*manager, head);
    EXPECT_FALSE(manager->isInfraredWanted(front, true, false));
    wizardWithIqlr(false);
    wizard.setFilterFlag(3, 3, 10, false);
    wizard.setActive(false);
}

// ---- the record of a frame ----

TEST_F(PreviewManager, theRecordTurnsBackTheSourceAndTheFrameAndFlipsByBoth)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    struct Case
    {
        int sourceTurns;
        bool sourceMirrored;
        int frameTurns;
        bool frameFlipH;
        bool frameFlipV;
        int turns;
        bool flipH;
        bool flipV;
    };
    const Case cases[] = {{1, false, 1, false, false, 2, false, false}, {1, false, 0, false, false, 3, false, false},
        {0, false, 0, false, false, 0, false, false}, {3, true, 2, false, true, 3, true, true},
        {2, true, 0, true, false, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceTurns * 10 + c.frameTurns);
        frameList().clear(true);
        frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, c.sourceTurns, c.sourceMirrored);
        frameList().setCurrentSource(0, true);
        // The preview shows the source as it is turned: a half turn there is both mirrors.
        manager->applyOrientation(c.sourceTurns, c.sourceMirrored, false, true);
        front->geometry().setRotationState(c.frameTurns);
        front->geometry().setFlipH(c.frameFlipH);
        front->geometry().setFlipV(c.frameFlipV);
        const SqvProcessParameters record = manager->createParams(front);
        EXPECT_EQ(int(record.quarterTurns), c.turns);
        EXPECT_EQ(record.flipHorizontally, c.flipH);
        EXPECT_EQ(record.flipVertically, c.flipV);
    }
}

// Over a job list of holder images, the record turns by the source of the image being queued
// (the options' current image), not by the source the job list shows.
TEST_F(PreviewManager, theRecordTurnsByTheSourceOfTheQueuedImage)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    frameList().clear(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 1, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 2, false);
    frameList().setCurrentSource(0, true);
    front->geometry().setRotationState(0);
    const int savedIndex = options().getCurrentImageIndex();
    options().setCurrentImageIndex(2);
    EXPECT_EQ(int(manager->createParams(front).quarterTurns), 2);
    options().setCurrentImageIndex(1);
    EXPECT_EQ(int(manager->createParams(front).quarterTurns), 3);
    options().setCurrentImageIndex(savedIndex);
    frameList().clear(true);
}

// A raw scan, where raw output is allowed, carries its frame for the raw file: at the picture's
// origin, unturned and unmirrored; other scans carry none.
TEST_F(PreviewManager, aRawScansRecordCarriesItsFrameAtTheOriginUnturned)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setAreaInches(CqvRotatedRectD(0.2, 0.3, 0.7, 0.6, 0.0));
    const bool savedAllowed = options().getQuorraRAWAllowed();
    struct Case
    {
        bool rir;
        bool allowed;
        bool tagged;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rir) * 10 + int(c.allowed));
        front->scanType().setHdrMode(c.rir, true);
        front->geometry().setRotationState(1);
        front->geometry().setFlipH(true);
        options().setQuorraRAWAllowed(c.allowed);
        const SqvProcessParameters record = manager->createParams(front);
        QString tag;
        record.bitmapHead.getParameterSet().getString("QuorraRAWTagData", tag);
        ASSERT_EQ(!tag.isEmpty(), c.tagged) << tag.left(200).toStdString();
        if (!c.tagged) continue;
        // The frame the tag holds, read back as the raw file's frames are.
        CqvXmlPreviewArea document;
        ASSERT_TRUE(document.parseText(tag, QStringLiteral("raw tag")));
        const std::vector<CqvScanFrame*> frames = CqvXmlPreviewArea::readFrameList(
            document.frameListElement(QStringLiteral("raw tag")), CqvScannerHelper(manager->getScannerDescription()));
        ASSERT_EQ(frames.size(), 1u);
        const CqvScanFrame* raw = frames.front();
        const CqvRectD bounds = raw->getAreaInches().boundingRect();
        EXPECT_NEAR(bounds.left, 0.0, 1e-9);
        EXPECT_NEAR(bounds.top, 0.0, 1e-9);
        EXPECT_NEAR(bounds.width(), 0.5, 1e-9);
        EXPECT_EQ(raw->geometry().getRotationState(), 0);
        EXPECT_FALSE(raw->geometry().getFlipH());
        EXPECT_FALSE(raw->getHdrMode());
        EXPECT_EQ(raw->getBitDepth(), 8);
        for (CqvScanFrame* frame : frames) delete frame;
    }
    front->scanType().setHdrMode(false, true);
    front->geometry().setRotationState(0);
    front->geometry().setFlipH(false);
    options().setQuorraRAWAllowed(savedAllowed);
}

// A print-layout frame is scanned to a TIFF with the layout's colour matching, whatever format
// the frame names; only a Deepstack frame asks for the scanner's longest exposure.
TEST_F(PreviewManager, aRecordTakesThePrintLayoutsFormatAndTheExposureOfADeepstackFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setImageFormat(CFH_JPEG);
    CqvBitmapHead head = manager->getScannerDescription();
    head.parameterSet().setValue("MinExposure", 0.0);
    head.parameterSet().setValue("MaxExposure", 2.5);
    CqvPreviewManagerTestAccess::setDescription(*manager, head);
    const int plainMatch = manager->createParams(front).outputMatch;
    struct Case
    {
        bool printLayout;
        bool deepstack;
        int fileFormat;
        bool layoutMatch;
        double exposure;
    };
    const Case cases[] = {{false, false, CFH_JPEG, false, 0.0}, {true, false, CFH_TIFF, true, 0.0},
        {false, true, CFH_JPEG, false, 2.5}, {true, true, CFH_TIFF, true, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.printLayout) * 10 + int(c.deepstack));
        front->setPrintLayoutFrame(c.printLayout);
        front->scanType().setDeepstack(c.deepstack);
        const SqvProcessParameters record = manager->createParams(front);
        EXPECT_EQ(int(record.fileFormat), c.fileFormat);
        EXPECT_EQ(record.outputMatch, c.layoutMatch ? 1 : plainMatch);
        EXPECT_EQ(record.printLayout, c.printLayout);
        EXPECT_EQ(record.deepstackFactor, c.exposure);
    }
    front->setPrintLayoutFrame(false);
    front->scanType().setDeepstack(false);
}

TEST_F(PreviewManager, aRecordNamesItsFileWithTheFormatsExtensionOnce)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    front->setDirectory(QStringLiteral("/data/out"));
    front->setImageFormat(CFH_TIFF);
    struct Case
    {
        const char* name;
        const char* path;
    };
    const Case cases[] = {{"scan", "/data/out/scan.tif"}, {"scan.tif", "/data/out/scan.tif"},
        {"scan.TIFF", "/data/out/scan.TIFF"}, {"scan.jpg", "/data/out/scan.jpg.tif"}, {"", ""}};
    for (const Case& c : cases) {
        front->setNameSilently(QString::fromUtf8(c.name));
        EXPECT_EQ(manager->createParams(front).destinationPath, QString::fromUtf8(c.path)) << c.name;
    }
    // A frame without control gives the empty record, with its line.
    CqvScanFrame unbound;
    CqvLogCapture log;
    const SqvProcessParameters empty = manager->createParams(&unbound);
    EXPECT_TRUE(empty.processList.empty());
    EXPECT_TRUE(log.lines().contains(QStringLiteral(
        "qvDebug: CqvPreviewManager::createParams: Error: Receiving process list and filter list from frame failed!")));
}

// A RIR scan is raw data: its record runs no display gamma, while the frame's own chain and an
// ordinary frame's record keep it.
TEST_F(PreviewManager, aRirFramesRecordLeavesTheGammaGroupOut)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(NqvProcessList::hasProcessItem(QStringLiteral("qvGamma"), manager->createParams(front).processList));
    front->scanType().setHdrMode(true, true);
    ASSERT_TRUE(front->getHdrMode());
    const SqvProcessParameters record = manager->createParams(front);
    EXPECT_FALSE(NqvProcessList::hasProcessItem(QStringLiteral("qvGamma"), record.processList));
    EXPECT_TRUE(NqvProcessList::getFilterSettingsFromList(QStringLiteral("qvGamma"), record.filterList).isEmpty());
    CqvProcessList own;
    CqvFilterSettingsList ownFilters;
    front->getControl()->getProcessListAndFilters(own, ownFilters, false, false, true);
    EXPECT_TRUE(NqvProcessList::hasProcessItem(QStringLiteral("qvGamma"), own));
    front->scanType().setHdrMode(false, true);
}

// ---- the host's size question ----

TEST_F(PreviewManager, aHostLaunchAsksBeforeAFrameAtOrAboveItsLimit)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setImageFormat(CFH_TIFF);
    // 8 x 11 inches at 1440 dpi, 16 bits: about 1.1 GiB, between the 1 GiB and 2 GiB limits.
    front->setAreaInches(CqvRotatedRectD(0.0, 0.0, 8.0, 11.0, 0.0));
    front->setOutResDPI(1440.0, false);
    CqvParameterSet bits;
    bits.setValue("General_Bitdepth", 16);
    front->setParameter(bits);
    const qint64 size = front->estimateFileSize(false, true);
    ASSERT_GE(size, qint64(0x40000000));
    ASSERT_LT(size, qint64(0x80000000));
    struct Case
    {
        int kind;
        bool asks;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        options().setLauncherKind(c.kind);
        CqvMessageBoxCloser closer;
        // The closer answers "No" by closing the box.
        EXPECT_EQ(manager->confirmPhotoshopScan(1), !c.asks);
        EXPECT_EQ(closer.texts.size(), c.asks ? 1 : 0);
        if (c.asks) EXPECT_EQ(closer.texts.first(), QStringLiteral("Do you want to continue scanning?"));
    }
    // Any other mode is not checked, with its line.
    options().setLauncherKind(1);
    CqvLogCapture log;
    EXPECT_TRUE(manager->confirmPhotoshopScan(7));
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("qvDebug: CqvPreviewManager::confirmPhotoshopScan(): Warning: unsupported scanmode!")));
}

// ---- frames in preview-area files ----

TEST_F(PreviewManager, anImageFilesStoredPreviewAreaGivesItsFramesBack)
{
    const QString image = writeTiffSource(QStringLiteral("framed.tif"), 300, 200);
    ASSERT_FALSE(image.isEmpty());
    const CqvBitmapHead head = CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + image);
    const QString xml = QDir(NqvTestEnv::privateHome()).filePath(QStringLiteral("framed.xml"));
    {
        CqvPreviewArea area;
        area.frameEditor().setScannerGeometry(head);
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        const CqvRotatedRectD areas[] = {CqvRotatedRectD(0.5, 0.5, 2.0, 1.5, 0.0), CqvRotatedRectD(2.2, 0.2, 4.0, 2.5, 0.0)};
        const char* names[] = {"left", "right"};
        for (int i = 0; i < 2; ++i) {
            CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(72.0, areas[i], QString::fromLatin1(names[i]), info, false);
            frame->setOutResDPI(150.0 + i, false);
            area.addScanFrame(frame, true);
        }
        ASSERT_TRUE(area.saveFramesToFile(xml));
    }
    QString error;
    frameList().addImageFileSource(image, xml, &error);
    ASSERT_EQ(frameList().sourceCount(), 1);
    ASSERT_EQ(frameList().entryCount(), 2) << error.toStdString();
    const char* names[] = {"left", "right"};
    for (int i = 0; i < 2; ++i) {
        const CqvScanFrame* frame = frameList().scanFrameOfEntry(i);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(frame->getOutResDPI(), 150.0 + i);
        // Bound: the element's lists reached a control of its own.
        EXPECT_NE(frame->getControl(), nullptr);
    }
    // A file with no frame leaves the source its default frame.
    frameList().clear(true);
    {
        CqvPreviewArea empty;
        ASSERT_TRUE(empty.saveFramesToFile(xml));
    }
    frameList().addImageFileSource(image, xml, &error);
    EXPECT_EQ(frameList().entryCount(), 1);
}

TEST_F(PreviewManager, aRestartGivesTheScannersStoredFramesAndOrientationBack)
{
    if (!inFreshProcess()) return;
    const CqvRotatedRectD areas[] = {CqvRotatedRectD(0.5, 0.5, 2.0, 1.5, 0.0), CqvRotatedRectD(2.5, 3.0, 6.0, 7.5, 0.0)};
    const char* names[] = {"left", "right"};
    {
        std::unique_ptr<CqvPreviewManager> manager = makeManager();
        CqvPreviewArea& area = manager->getPreviewArea();
        area.deleteAllScanFrames(true);
        for (int i = 0; i < 2; ++i)
            area.addScanFrame(area.createScanFrameFromSettingsFile(150.0, areas[i], QString::fromLatin1(names[i]), false),
                true);
        area.applyPreviewRotation(1, true, false, false, false);
        ASSERT_TRUE(QDir().mkpath(stripFilePrefix(NqvSystem::getPrefsFolder())));
        manager->slotSavePreviewAreaPrefs();
    }
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    const CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    for (int i = 0; i < 2; ++i) {
        const CqvScanFrame* frame = area.getScanFrame(i);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getName(), QString::fromLatin1(names[i]));
        const CqvRectD got = frame->getAreaInches().rect();
        const CqvRectD want = areas[i].rect();
        EXPECT_NEAR(got.left, want.left, 1e-9);
        EXPECT_NEAR(got.top, want.top, 1e-9);
        EXPECT_NEAR(got.right, want.right, 1e-9);
        EXPECT_NEAR(got.bottom, want.bottom, 1e-9);
    }
    // The orientation comes back with the frames.
    EXPECT_EQ(area.getPreviewRotation().quarterTurns, 1);
    EXPECT_TRUE(area.getPreviewRotation().flipH);
    EXPECT_TRUE(area.zoom().isRotatedToWidget());
}

// ---- construction and the transfer walk ----

TEST_F(PreviewManager, theAutofocusTypeOfTheDescriptionIsCheckedAtConstruction)
{
    struct Case
    {
        int key;
        int stored;
        bool warned;
    };
    const Case cases[] = {{-1, 0, false}, {0, 0, false}, {2, 2, false}, {3, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gAutoFocusKey = c.key;
        options().setAutoFocusType(1);
        CqvLogCapture log;
        CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
        EXPECT_EQ(options().getAutoFocusType(), c.stored);
        EXPECT_EQ(log.lines().contains(QStringLiteral("qvDebug: GqvParam_Warning: CqvPreviewManager::CqvPreviewManager "
                                                      "error: autoFocusType input not valid!")),
            c.warned);
    }
    gAutoFocusKey = -1;
}

// An input profile that is no longer valid (a profile deleted since the last run) is replaced at
// the start by the connected scanner's installed standard profile, so the first scan is colour
// matched again.
TEST_F(PreviewManager, aStartReplacesAnInvalidInputProfileByTheScannersStandardProfile)
{
    if (!inFreshProcess()) return;
    const QString source = QStringLiteral("/usr/share/color/icc/LStar-RGB.icc");
    if (!QFileInfo::exists(source)) GTEST_SKIP() << "no installed RGB profile to stand in for a scanner profile";
    QString name;
    {
        CqvPreviewManager first(QStringLiteral("scnr:Varnel"), false, nullptr);
        name = options().getStandardInputProfileName(false, false);
    }
    ASSERT_FALSE(name.isEmpty());
    // The stored options name a reflective profile that is gone.
    options().setCMSInputReflectiveProfile(QStringLiteral("/nowhere/Deleted.icc"));
    ASSERT_FALSE(options().getCMSInputReflectiveProfile().isValid());
    ASSERT_TRUE(options().saveOptions());
    const QString installed = NqvSystem::getFolderPath(NqvSystem::kFolderProfiles).mid(5) + QLatin1Char('/') + name;
    ASSERT_TRUE(QFile::copy(source, installed));
    CqvSingleton<CqvEngineList>::instance().reloadProfiles();

    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    EXPECT_TRUE(options().getCMSInputReflectiveProfile().isValid());
    EXPECT_TRUE(options().getCMSInputReflectiveProfile().getFilePath().endsWith(QLatin1Char('/') + name))
        << options().getCMSInputReflectiveProfile().getFilePath().toStdString();
    QFile::remove(installed);
}

// A device path without the scanner scheme names no scanner: the scanner's names are not
// taken, and its capabilities are the record's defaults.
TEST_F(PreviewManager, aDevicePathWithoutTheScannerSchemeTakesNoNamesAndTheDefaultCapabilities)
{
    CqvLogCapture log;
    CqvPreviewManager manager(QStringLiteral("file:/nowhere/Varnel"), false, nullptr);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Default Tonaquist Source is")).isEmpty()) << log.text().toStdString();
    EXPECT_TRUE(log.lines().filter(QStringLiteral("empty internalScannerName")).isEmpty());
    const SqvScannerCaps defaults;
    EXPECT_EQ(manager.getScannerCaps().noOverview, defaults.noOverview);
    EXPECT_EQ(manager.getScannerCaps().holderKind, defaults.holderKind);
    EXPECT_EQ(manager.getScannerCaps().currentPosition, defaults.currentPosition);
}

// A second start of the program brings the scanning window back, also from the task bar.
TEST_F(PreviewManager, aSecondStartShowsTheHiddenOrMinimisedWindowAgain)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QWidget* window = manager->getPreviewUI()->getMainWidget();
    ASSERT_NE(window, nullptr);
    window->hide();
    manager->slotShowAndRaiseApplication();
    EXPECT_TRUE(window->isVisible());
    window->showMinimized();
    manager->slotShowAndRaiseApplication();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// Each pass of the restart loop logs the preferences it starts with, once, after the settings
// files were read.
TEST_F(PreviewManager, aNewManagerWritesThePreferencesBlockIntoTheLogOnce)
{
    CqvLogCapture log;
    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    EXPECT_EQ(log.lines().count(QStringLiteral("qvDebug: *** Preferences ***")), 1) << log.text().toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("Default Tonaquist Source is")).size(), 1) << "a scanner's names";
}

TEST_F(PreviewManager, theLastQueuedSourceEndsTheTransferWalk)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QSignalSpy buttons(manager.get(), &CqvPreviewManager::signalEnableOverviewButtons);
    // An empty queue: nothing at all.
    manager->setPrescanCounter(3, 1);
    manager->prescanNextQueuedSource(false);
    EXPECT_EQ(manager->prescanCounterCurrent(), 1);
    EXPECT_EQ(buttons.count(), 0);
    // The last entry: the counter goes back to 0 and the overview buttons come back.
    manager->getPreviewUI()->operationState().setBusy(true);
    manager->getPreviewUI()->operationState().setProcessingState(2);
    manager->transferQueue() = QList<int> {4};
    manager->prescanNextQueuedSource(false);
    EXPECT_TRUE(manager->transferQueue().isEmpty());
    EXPECT_EQ(manager->prescanCounterTotal(), 0);
    EXPECT_EQ(manager->prescanCounterCurrent(), 0);
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_TRUE(buttons.first().first().toBool());
    EXPECT_FALSE(manager->getPreviewUI()->operationState().isBusy());
    EXPECT_EQ(manager->getPreviewUI()->operationState().getProcessingState(), 0);

    // The end of the run sounds the end-of-process sound of the options.
    QTemporaryDir sounds;
    const QString sound = sounds.filePath(QStringLiteral("End.wav"));
    ASSERT_TRUE(NqvTestEnv::writeFile(sound, "RIFF"));
    const QString storedSound = options().getPhononFinalSound();
    options().setPhononFinalSound(sound);
    manager->transferQueue() = QList<int> {4, 5};
    manager->prescanNextQueuedSource(false);
    EXPECT_NE(CqvAudioPlayer::instance().mediaPlayer()->media().request().url(), QUrl::fromLocalFile(sound))
        << "not while a source is still queued";
    manager->prescanNextQueuedSource(false);
    EXPECT_EQ(CqvAudioPlayer::instance().mediaPlayer()->media().request().url(), QUrl::fromLocalFile(sound));
    options().setPhononFinalSound(storedSound);
}

namespace {
QStringList entryNamesOfSource(int sourceIndex)
{
    QStringList names;
    for (int entry : frameList().entryIndicesOfSourceAt(sourceIndex))
        if (const CqvGlobalFrameListEntry* e = frameList().entryAt(entry))
            names << (e->getScanFrame() ? e->getScanFrame()->getName() : QString());
    return names;
}

// The names of the controls registered with the task control now.
std::set<std::string> registeredControls()
{
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    std::set<std::string> live;
    for (int n = 0; n < CqvTaskControl::maxControls; ++n) {
        const std::string name = QString::asprintf("qvControlThread%04d", n).toStdString();
        if (tasks.getControlByID(name)) live.insert(name);
    }
    return live;
}

// What a source's prescan leaves in the preview during a multi-image transfer run, and the run's
// state as the source change left it: one busy cursor.
void showSourcePrescanOfRunningTransfer(CqvPreviewManager& manager)
{
    CqvPreviewArea& area = manager.getPreviewArea();
    area.bitmaps().releaseInBitmaps(true);
    area.setInBitmapSize(CqvSizeT<int>(120, 80));
    std::unique_ptr<CqvBitmapBase> prescan = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(120, 80, EqvColorMode_RGB);
    area.bitmaps().setBitmapBlock(prescan.get(), CqvRect(0, 0, 120, 80), qMakePair(100.0, 100.0));
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    manager.setTransferRunning(true);
}
} // namespace

// The last source of a multi-image transfer run: its preview is kept as its thumbnail, the area
// takes the source's frames from the list, and the run, the list's busy state and the cursor end.
TEST_F(PreviewManager, theLastTransferredSourceKeepsItsPreviewAndEndsTheRun)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    frameList().clear(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    showSourcePrescanOfRunningTransfer(*manager);
    frameList().setBusy(true);
    manager->transferQueue() = QList<int> {0};
    ASSERT_FALSE(frameList().sourceInfo(0)->bitmap);
    // a frame of the area that the list does not hold
    frameList().setSourceSwitchInProgress(true);
    area.addScanFrame(namedFrame(QStringLiteral("Stray")), true);
    frameList().setSourceSwitchInProgress(false);
    QStringList listed;
    for (const CqvScanFrame* frame : frameList().currentSourceFrames()) listed << frame->getName();
    ASSERT_FALSE(listed.isEmpty());
    ASSERT_FALSE(listed.contains(QStringLiteral("Stray")));

    manager->transferNextSource();
    EXPECT_TRUE(manager->transferQueue().isEmpty());
    EXPECT_FALSE(manager->isTransferRunning());
    EXPECT_FALSE(frameList().isBusy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(frameList().sourceInfo(0)->bitmap) << "the preview became the source's thumbnail";
    QStringList shown;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) shown << area.getScanFrame(int(i))->getName();
    EXPECT_EQ(shown, listed);
}

// While a multi-image transfer run prescans an overview entry queued for the job list, no
// strip asks the frames for anything: each renews the source's picture in the list, the
// preview fitted into 96 x 96 with its aspect, and the rows still turn valid. A cancel gives the
// source back the picture from before its prescan, not a strip's. The source the run returns to
// last is prescanned as any other.
TEST_F(PreviewManager, anOverviewEntrysPrescanOnlyRenewsTheSourcesPictureInTheJobList)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    options().setMultiImageScanner(true);
    frameList().clear(true);
    CqvBitmapBase* before = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(30, 20, EqvColorMode_RGB).release();
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), before, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    area.bitmaps().releaseInBitmaps(true);
    area.setInBitmapSize(CqvSizeT<int>(120, 80));
    manager->setTransferRunning(true);
    frameList().setBusy(true);
    manager->transferQueue() = QList<int> {0, 1, 0};
    ASSERT_TRUE(manager->isOverviewQueueActive());
    QSignalSpy blocks(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
    std::unique_ptr<CqvBitmapBase> strip = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(120, 40, EqvColorMode_RGB);

    area.bitmaps().setBitmapBlock(strip.get(), CqvRect(0, 0, 120, 40), qMakePair(100.0, 100.0));
    const CqvBitmapBase* first = frameList().sourceInfo(0)->bitmap.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, before) << "the first strip renews the picture";
    EXPECT_EQ(first->getWidth(), 96);
    EXPECT_EQ(first->getHeight(), 64);
    area.bitmaps().setBitmapBlock(strip.get(), CqvRect(0, 40, 120, 80), qMakePair(100.0, 100.0));
    const CqvBitmapBase* second = frameList().sourceInfo(0)->bitmap.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getWidth(), 96);
    EXPECT_EQ(second->getHeight(), 64);
    EXPECT_EQ(blocks.count(), 0) << "the frames render nothing of an overview entry";
    EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, 120, 80));

    frameList().cancelPrescan(1);
    EXPECT_EQ(frameList().sourceInfo(0)->bitmap.get(), before) << "the picture from before the prescan";

    // The source the run returns to: its strips are rendered, its picture stays.
    manager->transferQueue() = QList<int> {0};
    EXPECT_FALSE(manager->isOverviewQueueActive());
    area.bitmaps().setBitmapBlock(strip.get(), CqvRect(0, 0, 120, 40), qMakePair(100.0, 100.0));
    EXPECT_EQ(blocks.count(), 1);
    EXPECT_EQ(frameList().sourceInfo(0)->bitmap.get(), before);

    manager->transferQueue().clear();
    manager->setTransferRunning(false);
    frameList().setBusy(false);
    options().setMultiImageScanner(false);
}

// A multi-image transfer run in scanner mode: the end of a source's prescan keeps that source's
// preview as its thumbnail and prescans the next queued source, with one busy cursor at a time.
// The manager ending in the middle of the run leaves no control registered once the frame list,
// which outlives it, has let go of its frames.
TEST_F(PreviewManager, theEndOfAPrescanInATransferRunMovesOnToTheNextSource)
{
    const std::set<std::string> before = registeredControls();
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    options().setMultiImageScanner(true);
    frameList().clear(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    showSourcePrescanOfRunningTransfer(*manager);
    manager->transferQueue() = QList<int> {0, 1};
    // The prescan of the first source held the list off the area's frames; the next queued
    // source's keeps it so.
    frameList().setSourceSwitchInProgress(true);

    manager->continueSourceQueue();
    EXPECT_TRUE(frameList().sourceSwitchInProgress()) << "the run's next source was freed to take the area's frames";
    frameList().setSourceSwitchInProgress(false);
    EXPECT_TRUE(frameList().sourceInfo(0)->bitmap) << "the finished source keeps its preview";
    EXPECT_EQ(manager->transferQueue(), QList<int> {1});
    EXPECT_EQ(frameList().currentSourceIndex(), 1);
    EXPECT_TRUE(manager->isTransferRunning());
    // The first source's busy cursor is gone; the next source's change may have set its own.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    options().setMultiImageScanner(false);

    manager.reset();
    frameList().clear(true);
    frameList().clearPlaceholderFrames();
    EXPECT_EQ(registeredControls(), before);
}

// A whole transfer run of two overview entries, as the transfer queues it: each entry's
// prescan, then the source that was current before. The end of that last prescan ends the run as
// the end of any transfer run does: nothing stays queued, the prescan counter is back to 0, the
// overview's buttons, held off while the run went on, come back, the source keeps its new
// preview as its picture in the job list and the job manager takes commands again. A scanner
// without the multi-image option runs the same walk (it stalled at its first source).
TEST_F(PreviewManager, theLastPrescanOfATransferRunEndsTheRun)
{
    for (const bool multiImage : {true, false}) {
        SCOPED_TRACE(multiImage ? "multi-image option on" : "multi-image option off");
        std::unique_ptr<CqvPreviewManager> manager = makeManager();
        CqvPreviewArea& area = manager->getPreviewArea();
        CqvPreviewUI* window = manager->getPreviewUI();
        window->slotShowJobs(true);
        CqvJobManagerUI* jobs = window->getJobManagerUI();
        ASSERT_NE(jobs, nullptr);
        options().setMultiImageScanner(multiImage);
        frameList().clear(true);
        frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
        frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
        frameList().setCurrentSource(0, true);
        frameList().setBusy(true);
        window->operationState().setBusy(true);
        // The transfer's first step: two entries counted, the first one being prescanned.
        manager->setPrescanCounter(2, 1);
        manager->transferQueue() = QList<int> {0, 1, 0};
        QSignalSpy buttons(manager.get(), &CqvPreviewManager::signalEnableOverviewButtons);

        const int nextSources[] = {1, 0};
        for (int next : nextSources) {
            SCOPED_TRACE(next);
            showSourcePrescanOfRunningTransfer(*manager);
            area.slotPrescanComplete();
            EXPECT_EQ(frameList().currentSourceIndex(), next);
            EXPECT_EQ(buttons.count(), 0) << "the run goes on";
        }
        ASSERT_EQ(manager->transferQueue(), QList<int> {0});
        EXPECT_FALSE(jobs->widgets().runPause_PBN->isEnabled()) << "the job manager rests while the run goes on";
        // What the run's first prescan left as the source's picture goes: the last one renews it.
        frameList().setSourceBitmap(frameList().currentSourceKey(), nullptr);
        ASSERT_FALSE(frameList().sourceInfo(0)->bitmap);
        showSourcePrescanOfRunningTransfer(*manager);
        area.slotPrescanComplete();
        EXPECT_TRUE(manager->transferQueue().isEmpty());
        EXPECT_EQ(manager->prescanCounterTotal(), 0);
        EXPECT_EQ(manager->prescanCounterCurrent(), 0);
        ASSERT_GE(buttons.count(), 1);
        EXPECT_TRUE(buttons.last().first().toBool());
        EXPECT_FALSE(manager->isTransferRunning());
        EXPECT_FALSE(frameList().isBusy());
        EXPECT_FALSE(window->operationState().isBusy());
        EXPECT_EQ(window->operationState().getProcessingState(), 0);
        EXPECT_EQ(frameList().currentSourceIndex(), 0);
        EXPECT_TRUE(frameList().sourceInfo(0)->bitmap) << "the returned source's preview became its picture";
        EXPECT_TRUE(jobs->widgets().runPause_PBN->isEnabled());
        EXPECT_FALSE(jobs->widgets().graphics_view->isLocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        options().setMultiImageScanner(false);
        manager.reset();
        frameList().clear(true);
        frameList().clearPlaceholderFrames();
    }
}

// An image file opened again comes with the frames that were stored for it; the manager's own
// source stays what it was.
TEST_F(PreviewManager, anOpenedFileComesBackWithTheFramesStoredForIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept.tif"));
    CqvBitmapT<NqvTestPixels::RGB16> image;
    ASSERT_TRUE(image.createBitmap(CqvSizeT<int>(300, 200), EqvColorMode_RGB, 0));
    image.fill(0.5f);
    image.setResolution(qMakePair(100.0, 100.0));
    std::unique_ptr<CqvImageFileBase> tiff(CqvImageFileList::instance().createImageFile(21));
    ASSERT_TRUE(tiff && tiff->saveBitmap(QStringLiteral("file:") + path, image));

    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    frameList().clear(true);
    const QString source = manager->getSourcePath();
    QString error;
    EXPECT_TRUE(manager->loadFrameSettingsForFile(error, dir.filePath(QStringLiteral("gone.tif"))).isEmpty());
    EXPECT_EQ(frameList().sourceCount(), 0);

    // Nothing stored yet: the file gets its default frame.
    const QString name = manager->loadFrameSettingsForFile(error, path);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(manager->getSourcePath(), source);
    ASSERT_EQ(frameList().sourceCount(), 1);
    EXPECT_EQ(entryNamesOfSource(0).size(), 1);

    // Two frames stored under the file's name come back with it.
    CqvPreviewArea& area = manager->getPreviewArea();
    area.addScanFrame(namedFrame(QStringLiteral("Left")), true);
    area.addScanFrame(namedFrame(QStringLiteral("Right")), true);
    const QString prefs = stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;
    ASSERT_TRUE(area.saveFramesToFile(prefs));
    frameList().clear(true);
    EXPECT_EQ(manager->loadFrameSettingsForFile(error, path), name);
    ASSERT_EQ(frameList().sourceCount(), 1);
    const QStringList names = entryNamesOfSource(0);
    EXPECT_TRUE(names.contains(QStringLiteral("Left")) && names.contains(QStringLiteral("Right")))
        << names.join(", ").toStdString();
    EXPECT_EQ(manager->getSourcePath(), source);
    QFile::remove(prefs);
}

// ---- document-feeder prescans ----

TEST_F(PreviewManager, aFeederPrescanPastTheLastPositionEndsTheRunInsteadOfScanning)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    // The scripted scanner reports one position (first and last thumbnail 1, one image a batch).
    const int positions = int(manager->getScanPositions().size());
    ASSERT_EQ(positions, 1);
    options().setCurrentImageIndex(7);
    manager->setFeederPageCounter(positions);
    manager->slotStartPrescanForADF();
    EXPECT_EQ(manager->getPrescan(), nullptr);
    EXPECT_EQ(manager->getFeederPageCounter(), 0);
    EXPECT_TRUE(manager->feederRunHasPages());
    EXPECT_FALSE(manager->getPreviewArea().isADFMode());
    // The options' image index is the one saved when the run started.
    EXPECT_EQ(options().getCurrentImageIndex(), 0);

    // Inside the list a page is prescanned in feeder mode, and a second request waits.
    QSignalSpy complete(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescanForADF();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_TRUE(manager->getPreviewArea().isADFMode());
    CqvLogCapture log;
    manager->slotStartPrescanForADF();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvPreviewManager::slotStartPrescanForADF: warning: "
                                                    "method was called although mPrescan already exists, exiting...")));
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    manager->slotCancelPrescan();
    EXPECT_FALSE(manager->getPreviewArea().isADFMode());
}

// ---- scanner warnings ----

TEST_F(PreviewManager, scannerWarningsShowTheirTextAndAFailedIt8PrescanEndsAsAnError)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    struct Case
    {
        const char* incoming;
        const char* shown;
    };
    const Case cases[] = {
        {"Connection to scanner failed!", "Connection to scanner failed.\nPlease check USB cable."},
        {"No holder inserted!", "Please insert holder and start again by pressing prescan."},
        {"Error: Failed to check status.", "Error: Failed to check status."},
        {"No film found!", "Scan failed.\nFilm was not found."},
        {"Please remove film carrier for scanner calibration.", "Please remove film carrier for scanner calibration."},
        {"Something else entirely", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incoming);
        CqvMessageBoxCloser closer;
        manager->getPreviewUI()->operationState().setBusy(true);
        manager->slotDisplayScannerWarnings(QString::fromUtf8(c.incoming));
        if (c.shown) {
            ASSERT_EQ(closer.texts.size(), 1);
            EXPECT_EQ(closer.texts.first(), QString::fromUtf8(c.shown));
        } else {
            EXPECT_TRUE(closer.texts.isEmpty());
        }
        EXPECT_FALSE(manager->isPrescanFailed());
    }

    // During an advanced three-slide calibration the failed scan makes the prescan's end an error.
    options().setIT8CalibrationMode(3);
    QSignalSpy complete(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    QSignalSpy failed(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanError);
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    {
        CqvMessageBoxCloser closer;
        manager->slotDisplayScannerWarnings(QStringLiteral("Scan failed. Please check film holder and media, then retry."));
        EXPECT_EQ(closer.texts, QStringList {QStringLiteral("Scan failed. Please check film holder and media, then retry.")});
    }
    EXPECT_TRUE(manager->isPrescanFailed());
    ASSERT_TRUE(waitUntil([&] { return failed.count() + complete.count() >= 1; }, 60000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(complete.count(), 0);
    options().setIT8CalibrationMode(0);
    // The next prescan starts clean.
    manager->slotStartPrescan();
    EXPECT_FALSE(manager->isPrescanFailed());
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
}

// While a prescan runs with sources in the job list, a frame that comes to the area on the way
// is no job of the source; once the prescan has ended, been cancelled or failed, frames reach
// the list again.
TEST_F(PreviewManager, aPrescanHoldsTheJobListOffTheAreasFramesUntilItEndsIsCancelledOrFails)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    frameList().clear(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    const auto reachesTheList = [&](const QString& name) {
        // The area makes the name unique among the frames it holds: the list's copy has that one.
        CqvScanFrame* added = namedFrame(name);
        area.addScanFrame(added, true);
        for (const CqvScanFrame* frame : frameList().currentSourceFrames())
            if (frame && frame->getName() == added->getName()) return true;
        return false;
    };
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    QSignalSpy failed(&area, &CqvPreviewArea::signalPrescanError);

    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_FALSE(reachesTheList(QStringLiteral("DuringPrescan")));
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && !manager->getPrescan(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(reachesTheList(QStringLiteral("AfterPrescan")));

    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_FALSE(reachesTheList(QStringLiteral("DuringCancelled")));
    manager->slotCancelPrescan();
    EXPECT_TRUE(reachesTheList(QStringLiteral("AfterCancel")));
    ASSERT_TRUE(waitUntil([&] { return !manager->getPrescan(); }, NqvTestEnv::kPatienceMs));

    // A calibration prescan that the scanner reports as failed.
    options().setIT8CalibrationMode(3);
    const int completed = complete.count();
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_FALSE(reachesTheList(QStringLiteral("DuringFailed")));
    {
        CqvMessageBoxCloser closer;
        manager->slotDisplayScannerWarnings(QStringLiteral("Scan failed. Please check film holder and media, then retry."));
    }
    ASSERT_TRUE(manager->isPrescanFailed());
    ASSERT_TRUE(waitUntil([&] { return failed.count() + complete.count() > completed; }, NqvTestEnv::kPatienceMs));
    options().setIT8CalibrationMode(0);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(reachesTheList(QStringLiteral("AfterFailure")));
    frameList().clear(true);
}

// In a multi-image run with a further source queued, a cancelled prescan still gives the area's
// frames back to the job list; the next source's own prescan holds them off again.
TEST_F(PreviewManager, aCancelledPrescanInAListRunFreesTheJobListAsItMovesOn)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    options().setMultiImageScanner(true);
    frameList().clear(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    manager->setTransferRunning(true);
    manager->transferQueue() = QList<int> {0, 1};
    ASSERT_TRUE(frameList().sourceSwitchInProgress());

    manager->slotCancelPrescan();
    const int current = frameList().currentSourceIndex();
    // The frames stored by an earlier window come back into the area, and the area makes the
    // new frame's name unique among them: the list's copy carries the name it got.
    CqvScanFrame* added = namedFrame(QStringLiteral("AfterCancel"));
    area.addScanFrame(added, true);
    QStringList listed;
    for (const CqvScanFrame* frame : frameList().currentSourceFrames()) listed << frame->getName();
    EXPECT_TRUE(listed.contains(added->getName())) << "source " << current << ": " << listed.join(' ').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !manager->getPrescan(); }, NqvTestEnv::kPatienceMs));
    manager->setTransferRunning(false);
    manager->transferQueue().clear();
    options().setMultiImageScanner(false);
    frameList().clear(true);
}

TEST_F(PreviewManager, aPendingFullResolutionRegionTurnsThePrescanIntoOneOfTheFrontFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* front = frameTheOneHundredPercentRegion(area);
    ASSERT_NE(front, nullptr);
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    CqvLogCapture log;
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_TRUE(area.prescan().isPreview100PrescanRunning());
    // The normal prescan hands over and never reaches its own end.
    EXPECT_FALSE(log.lines().contains(QStringLiteral("qvDebug: CqvPreviewManager::slotStartPrescan end")));
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    // 0.5 x 0.25 inches at 300 dpi.
    EXPECT_TRUE(front->hasBitmap100());
    EXPECT_EQ(front->getBitmap100ValidRect(), CqvRect(0, 0, 150, 75));

    // Without a front frame the request only logs.
    area.deleteAllFrames();
    CqvLogCapture none;
    manager->slotStartPrescan100(false);
    EXPECT_EQ(manager->getPrescan(), nullptr);
    EXPECT_TRUE(none.lines().contains(
        QStringLiteral("qvDebug: CqvPreviewManager::slotStartPrescan100, warning: no front scan frame, exiting...")));
}

// Leaving the 100 % view lets its prescan's full-resolution result go (at a film scan's size a
// whole picture held for nothing); while a calibration runs, whose bitmap request reads it, it stays.
TEST_F(PreviewManager, theOneHundredPercentPrescansResultGoesAtItsEndUnlessACalibrationRuns)
{
    // The frame's 100 % bitmap holds the same pixels: while the view is open only the frame's
    // copy stays, and a calibration's result stays until the view ends after the calibration.
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    for (const bool calibrating : {false, true}) {
        SCOPED_TRACE(calibrating ? "a calibration runs" : "no calibration");
        CqvScanFrame* front = frameTheOneHundredPercentRegion(area);
        ASSERT_NE(front, nullptr);
        manager->setCalibrationRunning(calibrating);
        const int before = complete.count();
        manager->slotStartPrescan();
        ASSERT_TRUE(waitUntil([&] { return complete.count() == before + 1 && !manager->getPrescan(); }, 60000));
        EXPECT_EQ(front->getBitmap100ValidRect(), CqvRect(0, 0, 150, 75));
        EXPECT_EQ(manager->getPrescanResultBitmap() != nullptr, calibrating);
        if (calibrating) EXPECT_EQ(manager->getPrescanResultBitmap()->getSize(), CqvSizeT<int>(150, 75));
        // Still running at the view's end, the calibration keeps it; over, it lets it go.
        area.zoom().slotSwitchOffPreview100();
        EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
        EXPECT_EQ(manager->getPrescanResultBitmap() != nullptr, calibrating);
        manager->setCalibrationRunning(false);
        emit area.signalPreview100Closed();
        EXPECT_EQ(manager->getPrescanResultBitmap(), nullptr);
    }
}

TEST_F(PreviewManager, theFullResolutionScanCoversTheWholeOneHundredPercentAreaAndHandsTheFrameItsOwnPart)
{
    // The 100 % area is the frame and a 3 % margin inside the scan area; the view, the navigator
    // and the back frame copy that area from the frame's bitmap, the final scan the frame's part.
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    const CqvRectD whole = area.zoom().getAreaInches();
    struct Case
    {
        const char* name;
        CqvRectD frame;
        CqvSizeT<int> part;
    };
    // At the corner the margin is cut off on the right and at the bottom. Across, the frame's
    // 150.6 pixels and its margin of 4.518 both end above a half pixel: rounded on their own
    // (5 + 151) they pass the bitmap's 155; its edges rounded give columns 5 to 155. Down, 2.268
    // and 75.6 give rows 2 to 78.
    const Case cases[] = {
        {"inside", CqvRectD(1.0, 1.0, 1.5, 1.25), CqvSizeT<int>(150, 75)},
        {"at the bottom-right corner", CqvRectD(whole.right - 0.502, whole.bottom - 0.252, whole.right, whole.bottom),
            CqvSizeT<int>(150, 76)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvScanFrame* front = area.getFrontFrame();
        ASSERT_NE(front, nullptr);
        front->setAreaInches(CqvRotatedRectD(c.frame, 0.0));
        front->setOutResDPI(300.0, false);
        const CqvRectD widened = area.zoom().getFrontFrameAreaInches(false);
        ASSERT_LT(widened.left, c.frame.left);
        ASSERT_LT(widened.top, c.frame.top);
        area.zoom().setPreview100AreaInches(widened);
        QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
        CqvLogCapture log;
        manager->slotStartPrescan100(false);
        ASSERT_NE(manager->getPrescan(), nullptr);
        ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, NqvTestEnv::kPatienceMs));

        EXPECT_EQ(area.zoom().getPreview100Area(), widened);
        const CqvRectD held = front->bitmaps().getBitmap100AreaInches();
        EXPECT_LE(held.left, widened.left + 1e-9);
        EXPECT_LE(held.top, widened.top + 1e-9);
        EXPECT_GE(held.right, widened.right - 1e-9);
        EXPECT_GE(held.bottom, widened.bottom - 1e-9);
        // The back frame's copy of the whole area, rounded as the preview area rounds it.
        const CqvSizeT<int> size(int(std::lround(widened.width() * 300.0)), int(std::lround(widened.height() * 300.0)));
        std::unique_ptr<CqvBitmapBase> block(front->copyBitmap100Block(CqvPointD(widened.left, widened.top), size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getSize(), size);

        SqvProcessParameters record = manager->createParams(front);
        ASSERT_TRUE(record.suppliedBitmap.isSet());
        std::unique_ptr<CqvBitmapBase> supplied(record.suppliedBitmap.take());
        EXPECT_EQ(supplied->getSize(), c.part);
        EXPECT_FALSE(log.text().contains(QStringLiteral("Rect is out of bounds"))) << log.text().toStdString();
        area.zoom().setPreview100AreaInches(CqvRectD());
    }
}

// ---- the scanner's size limit and parameter requests ----

TEST_F(PreviewManager, theScanLimitOfTheScannerStopsAFrameBeyondIt)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    // 8 x 11 inches at 1440 dpi: 182 million pixels, 1.02 GiB at six bytes.
    front->setAreaInches(CqvRotatedRectD(0.0, 0.0, 8.0, 11.0, 0.0));
    front->setOutResDPI(1440.0, false);
    struct Case
    {
        int scannerId;
        double scale;
        bool within;
    };
    const Case cases[] = {{42, 2.0, true}, {524388, 1.0, true}, {524388, 1.5, false}, {524988, 1.5, true},
        {524988, 2.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scannerId * 10 + c.scale);
        CqvPreviewManagerTestAccess::setScannerId(*manager, c.scannerId);
        front->setScale(CqvSizeD(c.scale, c.scale), false);
        EXPECT_EQ(manager->isFrameWithinScanLimit(front), c.within);
    }
    // A single frame beyond the limit asks the exceed dialog and queues nothing.
    CqvPreviewManagerTestAccess::setScannerId(*manager, 524388);
    front->setScale(CqvSizeD(2.0, 2.0), false);
    options().setIsValidFileName(true);
    bool asked = false;
    manager->getPreviewUI()->dialogs().setExceedAsker([&asked](bool several) {
        asked = !several;
        return true;
    });
    manager->slotProcess(manager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanActive));
    EXPECT_TRUE(asked);
    EXPECT_EQ(manager->getProcessManager(), nullptr);
    // In image-file mode there is no limit.
    NqvSystem::setImageFileMode(true);
    EXPECT_TRUE(manager->isFrameWithinScanLimit(front));
    NqvSystem::setImageFileMode(false);
}

// A batch that an image-editor host started hands every frame back in the host's own format,
// also the frames that the scanner's limit keeps out of the run (here all of them, so that
// nothing is scanned).
// A batch over the job list's sources: every entry, of the current source or not, takes the
// chosen folder, and the area's frames take the folder and names of their entries. With only
// the selected entries processed, the others keep theirs.
TEST_F(PreviewManager, aBatchWithJobListSourcesNamesTheEntriesAndTheAreaFollowsThem)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    const QString folder = QDir::cleanPath(QDir::temp().filePath(QStringLiteral("batchRun")));
    for (const bool onlySelected : {false, true}) {
        SCOPED_TRACE(onlySelected);
        frameList().clear(true);
        frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
        frameList().addScanPositionSource(1, namedFrame(QStringLiteral("Q0")), nullptr, 0, false);
        frameList().setCurrentSource(0, true);
        ASSERT_EQ(frameList().entryCount(), 2);
        for (int i = 0; i < 2; ++i) frameList().entryAt(i)->getScanFrame()->setDirectory(QStringLiteral("/old"));
        frameList().setProcessOnlySelected(onlySelected);
        CqvGlobalFrameListEntry* other = frameList().entryAt(frameList().entryIndicesOfSourceAt(1).first());
        if (onlySelected)
            frameList().entryAt(frameList().entryIndicesOfSourceAt(0).first())->setFlags(CqvGlobalFrameListEntry::FlagSelected);
        // a frame of the area apart from the list's, as the scanner's preview area holds it
        frameList().setSourceSwitchInProgress(true);
        area.deleteAllScanFrames(false);
        area.addScanFrame(namedFrame(QStringLiteral("Shown")), true);
        frameList().setSourceSwitchInProgress(false);
        std::vector<CqvScanFrame*> range {area.getScanFrame(0)};

        CqvPreviewManagerTestAccess::nameFramesOfRun(*manager, range, 2, folder);

        const CqvScanFrame* current = frameList().entryAt(frameList().entryIndicesOfSourceAt(0).first())->getScanFrame();
        EXPECT_EQ(current->getDirectory(), folder);
        EXPECT_EQ(other->getScanFrame()->getDirectory(), onlySelected ? QStringLiteral("/old") : folder);
        EXPECT_EQ(range.front()->getDirectory(), folder);
        EXPECT_EQ(range.front()->getName(), QStringLiteral("P0"));
    }
}

TEST_F(PreviewManager, aHostsBatchRunSwitchesEveryFrameToTheHostsFormat)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    // 8 x 11 inches at 1440 dpi scaled twice: 4.4 GiB, beyond the 2 GiB of scanner 524388.
    front->setAreaInches(CqvRotatedRectD(0.0, 0.0, 8.0, 11.0, 0.0));
    front->setOutResDPI(1440.0, false);
    front->setScale(CqvSizeD(2.0, 2.0), false);
    area.duplicateFrontScanFrame();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    for (size_t i = 0; i < 2; ++i) area.getScanFrame(int(i))->setImageFormat(CFH_TIFF);
    CqvPreviewManagerTestAccess::setScannerId(*manager, 524388);
    options().setLauncherKind(1);
    options().setIsValidFileName(true);
    manager->getPreviewUI()->dialogs().setExceedAsker([](bool) { return true; });
    manager->startProcessing(2);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(area.getScanFrame(int(i))->getImageFormat(), CFH_HostExport) << i;
    EXPECT_EQ(manager->getProcessManager(), nullptr) << "nothing was queued";
}

TEST_F(PreviewManager, aParameterRequestThroughTheOptionsIsAnsweredWithTheFrontFramesRecord)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 1.5, 0.0));
    front->setOutResDPI(200.0, false);
    front->setScale(CqvSizeD(1.0, 1.0), false);
    SqvProcessParameters* received = nullptr;
    size_t cookie = 0;
    QObject::connect(&options(), &CqvFilterOptions::signalProcessParamsReady, manager.get(),
        [&](SqvProcessParameters* parameters, size_t address) {
            received = parameters;
            cookie = address;
        });
    emit options().signalRequestProcessParams(size_t(0x1234));
    ASSERT_NE(received, nullptr);
    std::unique_ptr<SqvProcessParameters> owned(received);
    EXPECT_EQ(cookie, size_t(0x1234));
    EXPECT_EQ(owned->wantedWidth, 200);
    EXPECT_EQ(owned->wantedHeight, 100);
    EXPECT_EQ(owned->outputResolutionX, 200.0);
}

TEST_F(PreviewManager, buildingARecordLeavesNoControlBehind)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    // The registered controls before and after: only the records' own would make a difference.
    const std::set<std::string> before = registeredControls();
    for (int i = 0; i < 3; ++i) manager->createParams(front);
    EXPECT_EQ(registeredControls(), before);
}

// ---- feeder positions, colour balance, preference files and jobs ----

TEST_F(PreviewManager, anOpenEndedMagazineListsItsFirstPositionThenOpenEnds)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    // The scripted scanner's first and last thumbnail are both 1: the run is open-ended.
    options().setBatchAmountLocked(true);
    options().setBatchAmount(3);
    EXPECT_EQ(manager->getScanPositions(), (std::vector<int> {1, 9999, 9999}));
    options().setBatchAmountLocked(false);
}

TEST(PreviewManagerColourBalance, theRightAreaBorderIsWhereTheRunningSumReachesTheThreshold)
{
    struct Case
    {
        std::vector<int> counts;
        double threshold;
        int expected;
    };
    const Case cases[] = {{{1, 1, 2}, 0.5, 1}, {{1, 2, 3, 4}, 0.9375, 3}, {{1, 2, 3, 4}, 0.3, 1}, {{}, 0.5, 0},
        {{0, 5, 0}, 1.0, 1}};
    for (const Case& c : cases) {
        CqvArray array(c.counts.size());
        for (size_t i = 0; i < c.counts.size(); ++i) array[i] = c.counts[i];
        EXPECT_EQ(CqvPreviewManager::findRightAreaborder(array, c.threshold), c.expected) << c.threshold;
    }
}

TEST_F(PreviewManager, theColourBalanceIsLimitedByTheVendorsBoundOnBothSides)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    // Grey 1000 inside, 60000 in the outer tenth that the value leaves out: B is 1000, 240 / B x 100 = 24.
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(50, 50, EqvColorMode_RGB);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool outer = x < 5 || x >= 45 || y < 5 || y >= 45;
            for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = outer ? 60000 : 1000;
        }
    const int saved = options().getVendorAndScannerID();
    struct Case
    {
        int vendor;
        double expected;
    };
    // 0x2D allows up to 100; the others' bounds are below 24.
    const Case cases[] = {{0x2D, 24.0}, {0x1A, 24.0}, {0x40, 24.0}, {0x11, 20.0}};
    for (const Case& c : cases) {
        options().setVendorAndScannerID(c.vendor << 16 | 1);
        CqvLogCapture log;
        EXPECT_NEAR(manager->computeColorBalance(bitmap.get()), c.expected, 1e-9) << c.vendor;
        EXPECT_TRUE(log.text().contains(QLatin1String("CqvPreviewManager::computeCB_Median: attention, non-8 "
                                                      "bit-bitmap used!")));
    }
    options().setVendorAndScannerID(saved);
}

TEST_F(PreviewManager, pruningKeepsTheTwentyNewestPreferenceFilesAndLeavesLinksAlone)
{
    if (!inFreshProcess()) return;
    const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder());
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("kept.xml"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Older than every preference file: a link taken for its target would be pruned.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    }
    // Newer than anything the program wrote itself.
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    for (int i = 0; i < 25; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("PrefsT(%1).xml").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<x/>");
        file.flush();
        // File i is i minutes newer than the start.
        ASSERT_TRUE(file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    const QString link = QDir(folder).filePath(QStringLiteral("PrefsLink.xml"));
    ASSERT_TRUE(QFile::link(target, link));
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->pruneOldPreferenceFiles();
    QStringList left = QDir(folder).entryList({QStringLiteral("PrefsT(*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), 20);
    EXPECT_EQ(left.first(), QStringLiteral("PrefsT(05).xml"));
    EXPECT_EQ(left.last(), QStringLiteral("PrefsT(24).xml"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
}

namespace {
// An empty job of that name in the jobs folder of the image-file edition, which it switches to
// (a job without anything in it; an empty file would be one cut short).
bool makeEmptyJobFile(const QString& name)
{
    NqvSystem::setImageFileMode(true);
    const QString folder = stripFilePrefix(NqvSystem::getJobsFolder());
    QFile job(QDir(folder).filePath(name));
    return QDir().mkpath(folder) && job.open(QIODevice::WriteOnly) && job.write("<Session/>") == 10;
}
} // namespace

TEST_F(PreviewManager, theLastSavedJobIsOfferedByItsNameShownAsText)
{
    if (!inFreshProcess()) return;
    ASSERT_TRUE(makeEmptyJobFile(QStringLiteral("<b>x&y.xml")));
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    options().setAutoLoadLastJob(true);
    CqvMessageBoxCloser closer;
    manager->offerLastSavedJob();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts.first(), QStringLiteral("Do you want to load last saved Job? (<b>&lt;b&gt;x&amp;y</b>)"));
    options().setAutoLoadLastJob(false);
}

TEST_F(PreviewManager, aYesToTheLastSavedJobOpensTheJobManagerAndLoadsThatJob)
{
    if (!inFreshProcess()) return;
    ASSERT_TRUE(makeEmptyJobFile(QStringLiteral("Winter.xml")));
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    options().setAutoLoadLastJob(true);
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Yes")) button->click();
    });
    yes.start(5);
    ASSERT_EQ(manager->getPreviewUI()->getJobManagerUI(), nullptr);
    CqvLogCapture log;
    manager->offerLastSavedJob();
    yes.stop();
    EXPECT_NE(manager->getPreviewUI()->getJobManagerUI(), nullptr) << log.text().toStdString();
    // The window has taken the job to load.
    EXPECT_TRUE(frameList().jobNames().contains(QStringLiteral("Winter"))
        || manager->getPreviewUI()->jobs().getPendingSessionNames() == QStringList {QStringLiteral("Winter")})
        << log.text().toStdString();
    options().setAutoLoadLastJob(false);
}

namespace {
// A print layout with the frames it is given; it counts the calls to print and to give up.
class CqvListedPrintLayout : public CqvPrintLayoutAdapter
{
public:
    Frames frames;
    int ready = 0;
    int cancelled = 0;
    Frames framesToPrint() override { return frames; }
    void framesReady() override { ++ready; }
    void scanCancelled() override { ++cancelled; }
    void updateLayout() override { }
    void showWindow() override { }
    void closeWindow() override { }
};
} // namespace

TEST_F(PreviewManager, thePrintLayoutPrintsAtOnceWithoutFramesAndElseQueuesEachFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvListedPrintLayout layout;
    manager->setPrintLayoutAdapter(&layout);
    manager->slotPaginor();
    EXPECT_EQ(layout.ready, 1);
    EXPECT_EQ(manager->getProcessManager(), nullptr);

    const CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    layout.frames[3].reset(CqvScanFrame::createCopy(*front, false));
    layout.frames[1].reset(CqvScanFrame::createCopy(*front, false));
    manager->getProcessManager();
    manager->slotPaginor();
    EXPECT_EQ(layout.ready, 1);
    ASSERT_NE(manager->getProcessManager(), nullptr);
    EXPECT_EQ(manager->getProcessManager()->getProcesses().size(), 2);
    EXPECT_EQ(options().getRunImageCount(), 2);
    manager->getProcessManager()->slotRemoveAllProcesses();
    EXPECT_EQ(layout.cancelled, 0);
    manager->setPrintLayoutAdapter(nullptr);
}

TEST_F(PreviewManager, cancelledPrintScansGiveThePrintUpOnceAndPrintNothing)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvListedPrintLayout layout;
    manager->setPrintLayoutAdapter(&layout);
    const CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    for (int place : {0, 2}) {
        layout.frames[place].reset(CqvScanFrame::createCopy(*front, false));
        layout.frames[place]->setPrintLayoutFrame(true);
    }
    manager->slotPaginor();
    CqvProcessManager* processes = manager->getProcessManager();
    ASSERT_NE(processes, nullptr);
    ASSERT_EQ(processes->getProcesses().size(), 2);
    for (CqvProcess* process : processes->getProcesses()) EXPECT_TRUE(process->isPrintout());

    // What an erased print scan asks of the process manager: every print scan goes.
    processes->slotRemoveAllPaginorProcesses();
    EXPECT_TRUE(processes->getProcesses().isEmpty());
    EXPECT_EQ(layout.cancelled, 1);
    EXPECT_EQ(layout.ready, 0);

    // A second print request connects nothing twice; a cancel without a layout reaches no one.
    manager->slotPaginor();
    ASSERT_EQ(processes->getProcesses().size(), 2);
    processes->slotRemoveAllPaginorProcesses();
    EXPECT_EQ(layout.cancelled, 2);
    manager->setPrintLayoutAdapter(nullptr);
    processes->slotRemoveAllPaginorProcesses();
    EXPECT_EQ(layout.cancelled, 2);
    EXPECT_EQ(layout.ready, 0);
}

TEST_F(PreviewManager, aThumbnailIsConvertedForDisplayByTheNegativeConversionOrTheDisplayGamma)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    const auto make = [] {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(16, 16, EqvColorMode_RGB);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < 3; ++c)
                    NqvTestBitmaps::pixel(*bitmap, x, y)[c] = quint16(4000 + x * 2000 + y * 300 + c * 5000);
        // A linear thumbnail: the display gamma changes it.
        bitmap->setGamma(1.0f);
        return bitmap;
    };
    const auto same = [](const CqvBitmapBase& a, const CqvBitmapBase& b) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < 3; ++c)
                    if (NqvTestBitmaps::pixel(static_cast<const CqvBitmapT<NqvTestPixels::RGB16>&>(a), x, y)[c]
                        != NqvTestBitmaps::pixel(static_cast<const CqvBitmapT<NqvTestPixels::RGB16>&>(b), x, y)[c])
                        return false;
        return true;
    };
    const EqvActionPosNeg saved = EqvActionPosNeg(options().getPosNegMode());
    struct Case
    {
        EqvActionPosNeg mode;
        std::function<void(CqvBitmapBase*)> direct;
    };
    const Case cases[] = {
        {EqvActionPosNeg_Negative,
            [](CqvBitmapBase* b) {
                CqvParameterSet settings = b->getParameterSet();
                settings.setValue("IsNeutralizeMode", true);
                b->setParameterSet(settings);
                applyTonaquistToBitmap(b);
            }},
        {EqvActionPosNeg_Positive, [](CqvBitmapBase* b) { applyGammaToBitmap(b, options().getGamma(), 1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        options().setPosNegMode(c.mode);
        auto converted = make();
        auto expected = make();
        manager->convertBitmapPosNeg(converted.get());
        c.direct(expected.get());
        EXPECT_TRUE(same(*converted, *expected));
        EXPECT_FALSE(same(*converted, *make()));
    }
    options().setPosNegMode(saved);
}

TEST_F(PreviewManager, anOverviewPixmapIsConvertedLikeABitmapAndANullPixmapStaysAsItIs)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QImage image(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(20 + x * 15, 30 + y * 20, 200 - x * 10));
    const QPixmap original = QPixmap::fromImage(image);
    const EqvActionPosNeg saved = EqvActionPosNeg(options().getPosNegMode());
    for (const EqvActionPosNeg mode : {EqvActionPosNeg_Negative, EqvActionPosNeg_Positive}) {
        SCOPED_TRACE(int(mode));
        options().setPosNegMode(mode);
        QPixmap converted = original;
        manager->convertPixmapPosNeg(&converted);
        std::unique_ptr<CqvBitmapBase> direct(createBitmapFromQPixmap(original));
        ASSERT_NE(direct, nullptr);
        manager->convertBitmapPosNeg(direct.get());
        ASSERT_EQ(converted.size(), original.size());
        EXPECT_EQ(converted.toImage().convertToFormat(QImage::Format_RGB32),
            direct->toQPixmap().toImage().convertToFormat(QImage::Format_RGB32));
        if (mode == EqvActionPosNeg_Negative)
            EXPECT_NE(converted.toImage().convertToFormat(QImage::Format_RGB32), image);
    }
    options().setPosNegMode(saved);

    QPixmap empty;
    manager->convertPixmapPosNeg(&empty);
    EXPECT_TRUE(empty.isNull());
    manager->convertPixmapPosNeg(nullptr);
}

// ---- original and film ----

TEST_F(PreviewManager, deepstackTogglesTheFrontFrameAndOffersAPrescanOnlyWhenSwitchedOn)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    ASSERT_FALSE(front->isDeepstack());
    const QString name = front->getName();
    const CqvRotatedRectD area = front->getAreaInches();
    // An output folder that cannot be entered now (an unmounted drive) stays the frame's.
    const QString unreachable = QStringLiteral("/nonexistent-volume/scans");
    front->setDirectory(unreachable);
    QAction action;

    // No action: nothing changes and nothing is asked.
    {
        CqvMessageBoxCloser closer;
        manager->slotSwitchDeepstack(nullptr);
        EXPECT_FALSE(front->isDeepstack());
        EXPECT_TRUE(closer.texts.isEmpty());
    }
    // On: the frame takes the flag and keeps its other settings; without a Deepstack preview
    // a new prescan is offered, and "No" starts none.
    {
        CqvMessageBoxCloser closer;
        manager->slotSwitchDeepstack(&action);
        EXPECT_TRUE(front->isDeepstack());
        EXPECT_EQ(front->getName(), name);
        EXPECT_EQ(front->getAreaInches(), area);
        EXPECT_EQ(front->getDirectory(), unreachable);
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_TRUE(closer.texts.first().startsWith(QStringLiteral("Deepstack preview is requested")));
        EXPECT_EQ(manager->getPrescan(), nullptr);
    }
    // Off again: nothing is asked.
    {
        CqvMessageBoxCloser closer;
        manager->slotSwitchDeepstack(&action);
        EXPECT_FALSE(front->isDeepstack());
        EXPECT_TRUE(closer.texts.isEmpty());
    }
}

// Switched on or off, the front frame announces its multiple exposure, the window's action
// hears of it, and a positive's preview is rendered anew while a negative's is not.
TEST_F(PreviewManager, deepstackRendersAPositiveAnewAndReachesTheWindowsAction)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_TRUE(prescanToItsEnd(*manager));
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    const auto idle = [&] { return !front->isBusy() && front->getQueuedRects().isEmpty(); };
    ASSERT_TRUE(waitUntil(idle, NqvTestEnv::kPatienceMs));
    CqvMessageBoxCloser closer;
    QAction action;
    struct Case
    {
        int filmType;
        bool rendered;
    };
    const Case cases[] = {{CqvScanFrameInfo::kFilmPositive, true}, {CqvScanFrameInfo::kFilmNegative, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filmType);
        front->setFilmType(c.filmType);
        ASSERT_TRUE(waitUntil(idle, NqvTestEnv::kPatienceMs));
        const bool before = front->isDeepstack();
        QSignalSpy changed(front, &CqvScanFrame::signalDeepstackChanged);
        QSignalSpy windowAction(manager.get(), &CqvPreviewManager::signalUpdateDeepstackAction);
        QSignalSpy rendered(front, &CqvScanFrame::signalOutBitmapChanged);
        manager->slotSwitchDeepstack(&action);
        EXPECT_EQ(front->isDeepstack(), !before);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.first().first().toBool(), !before);
        EXPECT_EQ(windowAction.count(), 1);
        if (c.rendered) {
            EXPECT_TRUE(waitUntil([&] { return rendered.count() > 0; }, NqvTestEnv::kPatienceMs));
        } else {
            EXPECT_TRUE(front->getQueuedRects().isEmpty());
            EXPECT_FALSE(front->isRunFlagSet());
        }
        ASSERT_TRUE(waitUntil(idle, NqvTestEnv::kPatienceMs));
    }
}

TEST_F(PreviewManager, theActiveOriginalTypeChangesNothing)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    QAction same;
    same.setData(manager->getScannerDescription().getOriginalScanMode());
    const CqvPrescan* running = manager->getPrescan();
    manager->getPreviewUI()->setOriginal(-1);
    manager->slotOriginalChanged(&same);
    // The running prescan goes on and the window is told nothing.
    EXPECT_EQ(manager->getPrescan(), running);
    EXPECT_EQ(manager->getPreviewUI()->operationState().getOriginal(), -1);
    manager->slotCancelPrescan();
}

// Another original drops what belongs to the old one: the widget's picture and the back frame.
TEST_F(PreviewManager, anotherOriginalClearsTheWidgetAndDropsTheBackFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    if (!area.getBackFrame()) area.createBackFrame();
    const QPointer<CqvScanFrame> oldBackFrame = area.getBackFrame();
    ASSERT_NE(oldBackFrame, nullptr);
    CqvPreviewWidget* widget = area.getPreviewWidget();
    ASSERT_NE(widget, nullptr);
    QPixmap picture(40, 30);
    picture.fill(Qt::red);
    widget->setPixmap(picture);
    ASSERT_FALSE(widget->pixmap().isNull());

    QAction other;
    other.setData(manager->getScannerDescription().getOriginalScanMode() == 1 ? 2 : 1);
    manager->slotOriginalChanged(&other);
    EXPECT_TRUE(widget->pixmap().isNull());
    // The frames made anew for the new original get a back frame of their own.
    EXPECT_TRUE(oldBackFrame.isNull());
}

// Each original shows its own stored preview again when it comes back.
TEST_F(PreviewManager, anOriginalThatComesBackShowsItsStoredPreview)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_TRUE(prescanToItsEnd(*manager));
    // The prescan's end writes the preview of this original beside the preferences.
    ASSERT_TRUE(waitUntil([&] { return area.storedPreviews().hasStoredPreview(); }, NqvTestEnv::kPatienceMs));
    const int first = manager->getScannerDescription().getOriginalScanMode();

    QAction other;
    other.setData(first == 1 ? 2 : 1);
    manager->slotOriginalChanged(&other);
    EXPECT_FALSE(area.storedPreviews().isInBitmapFromStore()) << "the other original has no preview yet";

    QAction back;
    back.setData(first);
    manager->slotOriginalChanged(&back);
    EXPECT_TRUE(area.storedPreviews().isInBitmapFromStore());
    EXPECT_FALSE(area.bitmaps().getInBitmapValidRegion().isEmpty());
}

// The area answers the manager's pause and passes a rotation on to it.
TEST_F(PreviewManager, theAreaAnswersThePauseAndPassesRotationsToTheManager)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    EXPECT_FALSE(area.frameEditor().isJobProcessingPaused());
    manager->slotJobMgrProcessingPaused();
    EXPECT_EQ(area.frameEditor().isJobProcessingPaused(), manager->isProcessingPaused());
    EXPECT_TRUE(area.frameEditor().isJobProcessingPaused());

    QSignalSpy oriented(&area, &CqvPreviewArea::signalOrientationChanged);
    area.frameEditor().requestPreviewRotation(1, true, false);
    EXPECT_EQ(area.getPreviewQuarterTurns(), 1);
    EXPECT_TRUE(area.isPreviewFlippedH());
    EXPECT_FALSE(area.isPreviewFlippedV());
    EXPECT_GE(oriented.count(), 1);
}

TEST_F(PreviewManager, aFilmWithoutAValidInputProfileAsksForOneFromItsList)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QList<bool> asked;
    CqvPreviewManager::setProfileAsker([&asked](bool kodachromeList) {
        asked << kodachromeList;
        return QString();
    });
    struct Case
    {
        EqvActionPosNeg from;
        EqvActionPosNeg to;
        QList<bool> expected;
    };
    // No input profile is set: Kodachrome asks with its list, positive with the other, negative
    // checks none; the mode that is already set asks nothing.
    const Case cases[] = {{EqvActionPosNeg_Positive, EqvActionPosNeg_Kodachrome, {true}},
        {EqvActionPosNeg_Kodachrome, EqvActionPosNeg_Positive, {false}},
        {EqvActionPosNeg_Positive, EqvActionPosNeg_Negative, {}},
        {EqvActionPosNeg_Kodachrome, EqvActionPosNeg_Kodachrome, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.to));
        options().setPosNegMode(c.from);
        asked.clear();
        QAction action;
        action.setData(int(c.to));
        const CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
        ASSERT_TRUE(front);
        const int filmBefore = front->getFilmType();
        manager->slotPosNegChanged(&action);
        EXPECT_EQ(asked, c.expected);
        EXPECT_EQ(options().getPosNegMode(), int(c.to));
        // The front frame takes a new film type; the mode already set changes nothing.
        EXPECT_EQ(front->getFilmType(), c.from == c.to ? filmBefore : int(c.to));
    }
    CqvPreviewManager::setProfileAsker(nullptr);
    options().setPosNegMode(EqvActionPosNeg_Positive);
}

TEST_F(PreviewManager, aNewFilmTypeNamesTheFrontFramesInputProfileInTheStatusLine)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewManager::setProfileAsker([](bool) { return QString(); });
    ASSERT_TRUE(manager->getPreviewUI() && manager->getPreviewUI()->getDocumentWindow());
    auto* label = manager->getPreviewUI()->getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_inputprofile_LBL"));
    ASSERT_TRUE(label);
    options().setPosNegMode(EqvActionPosNeg_Positive);
    // The frame has no input profile of its own: the line names none once the film type changes,
    // and an unchanged choice leaves it as it stands.
    for (const auto& [mode, expected] : {std::pair<EqvActionPosNeg, const char*> {EqvActionPosNeg_Positive, "stale"},
             {EqvActionPosNeg_Kodachrome, "Input Profile: None"}, {EqvActionPosNeg_Negative, "Input Profile: None"}}) {
        label->setText(QStringLiteral("stale"));
        QAction action;
        action.setData(int(mode));
        manager->slotPosNegChanged(&action);
        EXPECT_EQ(label->text(), QLatin1String(expected)) << int(mode);
    }
    CqvPreviewManager::setProfileAsker(nullptr);
    options().setPosNegMode(EqvActionPosNeg_Positive);
}

// ---- the feeder run ----

namespace {
// The feeder run of `manager` over an open-ended magazine of three pages into `folder`.
void startFeederRun(CqvPreviewManager& manager, const QString& folder)
{
    options().setBatchAmountLocked(true);
    options().setBatchAmount(3);
    CqvPreviewManager::setSaveDialogHook([folder](CqvFileDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog, folder] {
            dialog.selectFolder(folder);
            dialog.accept();
        });
    });
    // The batch action carries the feeder run once the window knows of a feeder.
    manager.getPreviewUI()->updateScanActions(true, 1);
    manager.slotProcess(manager.getPreviewUI()->getScanAction(CqvPreviewUI::kScanFeeder));
    CqvPreviewManager::setSaveDialogHook(nullptr);
}

QString countText(CqvPreviewManager& manager)
{
    return manager.getPreviewUI()->getStatusWidget()->findChild<QLabel*>(QStringLiteral("status_count_LBL"))->text();
}
} // namespace

TEST_F(PreviewManager, aFeederRunWithoutSourcesQueuesEachPageAsANewProcessOfTheFrontFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QTemporaryDir out;
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setName(QStringLiteral("page"));
    options().setCurrentImageIndex(1);
    startFeederRun(*manager, out.path());
    ASSERT_NE(manager->getProcessManager(), nullptr);
    // Three pages of an open-ended magazine: three processes, the open ones at index 9998.
    QList<int> indices;
    for (CqvProcess* process : manager->getProcessManager()->getProcesses())
        indices << static_cast<SqvProcessParameters*>(process->getParameters())->multiImageIndex;
    EXPECT_EQ(indices, (QList<int> {1, 9998, 9998}));
    EXPECT_EQ(options().getRunImageCount(), 3);
    EXPECT_EQ(options().getCurrentImageIndex(), 1);
    EXPECT_TRUE(manager->feederRunHasPages());
    EXPECT_EQ(manager->getPreviewUI()->operationState().getProcessingState(), 2);
    manager->getProcessManager()->slotRemoveAllProcesses();
    options().setBatchAmountLocked(false);
}

TEST_F(PreviewManager, thePrescannedPreviewBecomesTheSourcesThumbnailInItsOrientation)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QSignalSpy complete(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    const CqvSizeT<int> preview = manager->getPreviewArea().getInBitmapSize();
    // The flatbed's preview stands upright.
    ASSERT_LT(preview.width, preview.height);
    options().setPosNegMode(EqvActionPosNeg_Positive);
    struct Case
    {
        const char* name;
        int width;
        int height;
        CqvSizeT<int> expected;
    };
    // Without a thumbnail 225 x 225; a lying one of 300 x 200 is stood up.
    const Case cases[] = {{"none", 0, 0, {225, 225}}, {"lying", 300, 200, {200, 300}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frameList().clear(true);
        CqvBitmapBase* old = nullptr;
        if (c.width > 0)
            old = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(c.width, c.height, EqvColorMode_RGB).release();
        frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), old, 0, false);
        frameList().setCurrentSource(0, true);
        manager->storeSourcePreview();
        const SqvSourceInfo* info = frameList().sourceInfo(0);
        ASSERT_TRUE(info && info->bitmap);
        EXPECT_EQ(info->bitmap->getSize(), c.expected);
    }
}

// ---- scan type and automatics ----

TEST_F(PreviewManager, theScanTypeActionGivesTheFrontFrameItsTypeAndClearsItsHistory)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->getUndoStack()->push(new QUndoCommand(QStringLiteral("an earlier step")));
    ASSERT_EQ(front->getUndoStack()->count(), 1);
    const int colourMode = front->getColorMode();
    manager->slotScanTypeChanged(nullptr);
    EXPECT_EQ(front->getColorMode(), colourMode);
    EXPECT_EQ(front->getUndoStack()->count(), 1);

    // Grey raw scan with infrared.
    QAction action;
    action.setData(8);
    manager->slotScanTypeChanged(&action);
    EXPECT_EQ(front->getColorMode(), 1);
    EXPECT_EQ(front->getBitDepth(), 16);
    EXPECT_TRUE(front->getHdrMode());
    EXPECT_TRUE(front->isWithIR());
    EXPECT_EQ(front->getUndoStack()->count(), 0);
    // Back to 8-bit colour: the raw mode and the infrared go with the grey.
    action.setData(1);
    manager->slotScanTypeChanged(&action);
    EXPECT_EQ(front->getColorMode(), 3);
    EXPECT_EQ(front->getBitDepth(), 8);
    EXPECT_FALSE(front->getHdrMode());
    EXPECT_FALSE(front->isWithIR());
}

namespace {
// The gradation values that the automatics compute and their reset clears, of the red channel.
struct SqvGradationAutomatics
{
    int performed = -1;
    // Black and white limits and targets, mid-tone, contrast and shadow; the reset's values
    // are 0, 1, 0, 1, 0, 0, 0.
    std::vector<float> values;
    static std::vector<float> neutral() { return {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}; }
};

SqvGradationAutomatics gradationAutomatics(const CqvScanFrame& frame)
{
    const CqvParameterSet set = frame.getFilterParameter(QStringLiteral("qvGradation"), -1);
    SqvGradationAutomatics result;
    set.getValue("PerformedAutoPip", result.performed);
    for (const char* key :
        {"LimitBlackRed", "LimitWhiteRed", "TargetBlackRed", "TargetWhiteRed", "MidtoneRed", "ContrastRed", "ShadowRed"}) {
        float value = -1.0f;
        set.getValue(key, value);
        result.values.push_back(value);
    }
    return result;
}
} // namespace

TEST_F(PreviewManager, automaticsApplyTheActionsMotiveAndTypeThreeResetsInstead)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    CqvPreviewArea& area = manager->getPreviewArea();
    // The automatics read the frame's part of a real prescan.
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->hasFilter(QStringLiteral("qvGradation")));
    // Automatics are refused while the frame renders.
    const auto idle = [&] { return !front->isBusy() && front->getQueuedRects().isEmpty(); };
    options().setNoNagWarningImageAutomatics(true);
    QAction* portraitAction = manager->getPreviewUI()->findAction(QStringLiteral("actionAutoPortrait"));
    ASSERT_NE(portraitAction, nullptr);
    QToolButton* autoButton = manager->getPreviewUI()->toolBars().getAutoToolButton();
    ASSERT_NE(autoButton, nullptr);
    struct Case
    {
        int type;
        const char* text;
        // The label the frame shows afterwards and the gradation's motive (-1: unchanged).
        const char* label;
        int motive;
        // The performed pipette the gradation ends with (-1: unchanged).
        int performed;
    };
    // None and the separator change nothing; portrait computes its automatics with its
    // motive; reset keeps the motive, shows the reset and clears the computed values.
    const std::pair<int, int> portrait = CqvFilterOptions::automaticsForType(6);
    const Case cases[] = {{0, "None", "before", -1, -1}, {19, "Separator", "before", -1, -1},
        {6, "Portrait", "Portrait", portrait.second, portrait.first}, {3, "Reset", "Reset", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(area.getFrontFrame(), front);
        front->setAutoAdjustLabel(QStringLiteral("before"));
        front->setAutoAdjustIcon(QIcon());
        const SqvGradationAutomatics before = gradationAutomatics(*front);
        QSignalSpy sent(front, &CqvScanFrame::signalParamsToFilter);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        QAction own(QIcon(picture), QString::fromLatin1(c.text));
        QAction& action = c.type == 6 ? *portraitAction : own;
        action.setIcon(QIcon(picture));
        action.setText(QString::fromLatin1(c.text));
        action.setData(c.type);
        ASSERT_TRUE(waitUntil(idle, NqvTestEnv::kPatienceMs));
        manager->slotAutoPip(&action);
        const QString label = front->getAutoAdjustLabel();
        const bool iconShown = !front->getAutoAdjustIcon().isNull();
        QList<int> motives;
        for (const QList<QVariant>& arguments : sent) {
            const CqvParameterSet set = arguments.at(1).value<CqvParameterSet>();
            int value = -1;
            set.getValue("Motive", value);
            if (arguments.at(0).toString() == QLatin1String("qvGradation") && set.contains("Motive")) motives << value;
        }
        EXPECT_EQ(motives, c.motive < 0 ? QList<int>() : QList<int> {c.motive});
        // The label and icon of the cases that apply or refuse automatics; a reset is judged by
        // its gradation values below.
        if (c.type != 3) {
            EXPECT_EQ(label, QString::fromLatin1(c.label));
            EXPECT_EQ(!iconShown, QByteArray(c.label) == "before");
        }
        if (c.performed < 0) {
            QCoreApplication::processEvents();
            EXPECT_EQ(gradationAutomatics(*front).performed, before.performed);
            continue;
        }
        // The computation ends on its own thread; its result reaches the gradation on this one.
        ASSERT_TRUE(waitUntil([&] { return gradationAutomatics(*front).performed == c.performed; }, NqvTestEnv::kPatienceMs))
            << gradationAutomatics(*front).performed;
        const SqvGradationAutomatics after = gradationAutomatics(*front);
        if (c.performed == 0) {
            EXPECT_EQ(after.values, SqvGradationAutomatics::neutral());
        } else {
            // Computed from the prescan: not the neutral values.
            EXPECT_NE(after.values, SqvGradationAutomatics::neutral());
            // The tool bar's automatics button now offers the automatic chosen.
            EXPECT_EQ(autoButton->defaultAction(), portraitAction);
        }
    }
}

// Automatics on a preview too small for them warn once per choice, and the box's tick
// switches the warning off for good; a zoomed-in preview is not warned about.
TEST_F(PreviewManager, automaticsOnATooSmallPreviewWarnUntilTheUserTicksTheBoxOff)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_TRUE(prescanToItsEnd(*manager));
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    options().setNoNagWarningImageAutomatics(false);
    QAction action(QStringLiteral("Landscape"));
    action.setData(5);
    // The whole bed is large enough; a frame a few preview pixels wide is not.
    front->slotSetAreaInches(CqvRotatedRectD(area.zoom().getAreaInches(), 0.0));
    ASSERT_FALSE(area.previewRequests().isPreviewTooSmallForAutomatics());
    const CqvPointD ppi = area.zoom().getPixelsPerInch();
    ASSERT_GT(ppi.x, 0.0);
    front->slotSetAreaInches(CqvRotatedRectD(CqvRectD(1.0, 1.0, 1.0 + 20.0 / ppi.x, 1.0 + 20.0 / ppi.y), 0.0));
    ASSERT_TRUE(area.previewRequests().isPreviewTooSmallForAutomatics());

    struct Case
    {
        bool tick;
        int boxes;
        bool warningOff;
    };
    // Closed without the tick the box comes again; ticked it stays away from then on.
    const Case cases[] = {{false, 1, false}, {true, 1, true}, {false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        QStringList texts;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts << box->text() + QLatin1Char('|') + box->detailedText();
            if (QCheckBox* tick = box->checkBox()) tick->setChecked(c.tick);
            for (QCheckBox* tick : box->findChildren<QCheckBox*>()) tick->setChecked(c.tick);
            box->accept();
        });
        closer.start(5);
        ASSERT_TRUE(waitUntil([&] { return !front->isBusy() && front->getQueuedRects().isEmpty(); }, NqvTestEnv::kPatienceMs));
        manager->slotAutoPip(&action);
        closer.stop();
        ASSERT_EQ(texts.size(), c.boxes);
        if (c.boxes)
            EXPECT_EQ(texts.first(), QStringLiteral("Current preview is too small to achieve optimal results!|"
                                                    "Please consider zooming in and re-applying the image "
                                                    "automatics."));
        EXPECT_EQ(options().getNoNagWarningImageAutomatics(), c.warningOff);
        EXPECT_EQ(front->getAutoAdjustLabel(), QStringLiteral("Landscape")) << "the automatics apply all the same";
    }
}

TEST_F(PreviewManager, aManualPipetteArmsTheGradationsToolOnlyForItsThreeValues)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    // Black, mid-tone and white pipette; other values leave no tool armed.
    const struct
    {
        int value;
        int tool;
    } cases[] = {{1, 6}, {2, 7}, {3, 9}, {0, 0}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        area.filterActions().clearFilterAction();
        QAction action;
        action.setData(c.value);
        manager->slotManPip(&action);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.tool);
        EXPECT_EQ(area.filterActions().getFilterActionName(), c.tool ? QStringLiteral("qvGradation") : QString());
    }
    // The armed tool ends on the window's cancel.
    QAction white;
    white.setData(3);
    manager->slotManPip(&white);
    ASSERT_EQ(area.filterActions().getFilterActionType(), 9);
    manager->slotCancelActiveTool();
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_TRUE(area.filterActions().getFilterActionName().isEmpty());
}

// ---- the feeder run, continued ----

TEST_F(PreviewManager, aFeederPageScannedFromTheFramesPreviewKeepsItsBitmapsOnlyForTheFirstPage)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QTemporaryDir out;
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setName(QStringLiteral("page"));
    front->setAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 2.0, 0.0));
    front->setOutResDPI(100.0, false);
    const double dpi = front->getScaledResolution().width;
    const int side = int(std::lround(dpi));
    // A first run makes the process manager whose new entries are watched below.
    options().setCurrentImageIndex(1);
    startFeederRun(*manager, out.path());
    ASSERT_NE(manager->getProcessManager(), nullptr);
    struct Case
    {
        const char* name;
        int currentImageIndex;
        QList<bool> supplied;
    };
    // The frame's bitmaps came from the page at the current image index: only when the run
    // starts there does the first page use them; later pages are always scanned.
    const Case cases[] = {{"from the first page", 1, {true, false, false}}, {"from another page", 5, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(side, side, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(dpi, dpi));
        bitmap->setOrigin(qMakePair(1.0, 1.0));
        front->setBitmap100(bitmap.release(), CqvRect(0, 0, side, side));
        ASSERT_TRUE(front->hasBitmap100());
        options().setCurrentImageIndex(c.currentImageIndex);
        QList<bool> supplied;
        const QMetaObject::Connection watch = QObject::connect(manager->getProcessManager(),
            &CqvProcessManager::signalNewEntry, [&supplied](QObject* const process, QObject* const) {
                auto* parameters = static_cast<SqvProcessParameters*>(static_cast<CqvProcess*>(process)->getParameters());
                CqvBitmapBase* taken = parameters->suppliedBitmap.take();
                supplied << (taken != nullptr);
                delete taken;
            });
        startFeederRun(*manager, out.path());
        QObject::disconnect(watch);
        EXPECT_EQ(supplied, c.supplied);
        EXPECT_FALSE(front->hasBitmap100());
        EXPECT_EQ(options().getCurrentImageIndex(), c.currentImageIndex);
    }
    manager->getProcessManager()->slotRemoveAllProcesses();
    options().setBatchAmountLocked(false);
}

TEST_F(PreviewManager, aFeederRunWithAutomaticFramingPrescansAndQueuesOnePageAfterTheOther)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QTemporaryDir out;
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setName(QStringLiteral("page"));
    front->setAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 2.0, 0.0));
    front->setOutResDPI(100.0, false);
    // A chain that the filters built so far can run, so that each page is saved.
    front->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    // The running number is the program run's: this run counts from 1.
    CqvProcessManager::resetDocumentFeederNumber();
    options().setAutoFrameADF(true);
    options().setLauncherImageCount(0);
    options().setCurrentImageIndex(1);
    startFeederRun(*manager, out.path());
    // Nothing is queued before the first page is prescanned; the run is on.
    EXPECT_TRUE(manager->getProcessManager() == nullptr || manager->getProcessManager()->getProcesses().isEmpty());
    EXPECT_NE(manager->getPrescan(), nullptr);
    EXPECT_TRUE(manager->getPreviewArea().isADFMode());
    EXPECT_EQ(manager->getPreviewUI()->operationState().getProcessingState(), 2);

    // Each page is prescanned, queued and counted against the run's three pages; its scan's
    // end brings the next page, and the end of the last one ends the run.
    QStringList counts;
    QList<int> indices;
    CqvLogCapture log;
    const auto indexOf = [](QObject* process) {
        return static_cast<SqvProcessParameters*>(static_cast<CqvProcess*>(process)->getParameters())->multiImageIndex;
    };
    QMetaObject::Connection watch;
    // Finished pages leave the queue: the first page is taken from it as soon as the process
    // manager exists (the next page needs a prescan first), later ones as they are queued.
    const bool ended = waitUntil([&] {
        CqvProcessManager* processes = manager->getProcessManager();
        if (processes && !watch) {
            const QList<CqvProcess*> queue = processes->getProcesses();
            if (queue.size() != 1) return false;
            indices << indexOf(queue.first());
            watch = QObject::connect(processes, &CqvProcessManager::signalNewEntry,
                [&](QObject* const process, QObject* const) { indices << indexOf(process); });
        }
        // The counter is set right after the new entry is announced.
        while (counts.size() < indices.size()) counts << countText(*manager);
        return indices.size() == 3 && !manager->getPreviewArea().isADFMode();
    }, 60000);
    QObject::disconnect(watch);
    ASSERT_TRUE(ended) << indices.size() << " adf " << manager->getPreviewArea().isADFMode() << " page "
                       << manager->getFeederPageCounter() << " prescan " << (manager->getPrescan() != nullptr) << "\n"
                       << log.lines().join('\n').toStdString();
    EXPECT_EQ(indices, (QList<int> {1, 9998, 9998}));
    EXPECT_EQ(counts, (QStringList {"1/3", "2/3", "3/3"}));
    EXPECT_EQ(manager->getFeederPageCounter(), 0);
    EXPECT_EQ(options().getCurrentImageIndex(), 1);
    EXPECT_EQ(manager->getPreviewUI()->operationState().getProcessingState(), 0);
    // The area's own frame was not used for the pages: a copy was.
    EXPECT_EQ(manager->getPreviewArea().getFrontFrame(), front);
    // A later cancel of all processing is no end of this feeder run.
    options().setCurrentImageIndex(7);
    emit manager->getPreviewUI()->getStatusWidget()->signalCancelAll();
    EXPECT_EQ(options().getCurrentImageIndex(), 7);
    manager->getProcessManager()->slotRemoveAllProcesses();
    options().setAutoFrameADF(false);
    options().setBatchAmountLocked(false);
}

// ---- image files ----

namespace {
// Two small TIFF files, a.tif and b.tif, in the folder and in the job list; their paths, or
// none when one of them could not be written or listed.
QStringList addTwoImageFileSources(const QTemporaryDir& folder)
{
    QStringList paths;
    for (const char* name : {"a.tif", "b.tif"}) {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(40, 30, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap)) return {};
        QString error;
        CqvSingleton<CqvGlobalFrameList>::instance().addImageFileSource(path, QString(), &error);
        if (!error.isEmpty()) return {};
        paths << path;
    }
    return paths;
}
} // namespace

TEST_F(PreviewManager, aFileThatCannotBeDescribedLeavesTheOpenFileAndFreesTheList)
{
    NqvSystem::setImageFileMode(true);
    QTemporaryDir folder;
    const QStringList paths = addTwoImageFileSources(folder);
    ASSERT_EQ(paths.size(), 2);
    frameList().setCurrentSource(0, true);
    frameList().sourceInfo(1)->rotation = 1;
    frameList().sourceInfo(1)->mirrored = true;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->switchToSource(paths.at(0));
    ASSERT_TRUE(manager->originalChanged(9));

    gNoDescription = true;
    manager->slotCurrentSourceChangedGFL(1);
    gNoDescription = false;
    EXPECT_EQ(manager->getSourcePath(), QStringLiteral("file:") + paths.at(0));
    EXPECT_EQ(options().getInputFilename(), QStringLiteral("a.tif"));
    // No prescan follows to end the change: the list is free again and shows the open file.
    EXPECT_FALSE(manager->isTransferRunning());
    EXPECT_FALSE(frameList().isBusy());
    EXPECT_EQ(frameList().currentSourceIndex(), 0);
    EXPECT_EQ(manager->getPreviewUI()->operationState().getProcessingState(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The open file is shown unturned again, not as the file that failed.
    EXPECT_EQ(manager->getPreviewArea().getPreviewQuarterTurns(), 0);
    EXPECT_FALSE(manager->getPreviewArea().isPreviewFlippedH());
}

// The mask chosen on one file's preview names a mask of that file: another file opened forgets
// it, or the mask tools would work on a mask the new file does not have.
TEST_F(PreviewManager, anotherFileOpenedForgetsTheChosenMask)
{
    NqvSystem::setImageFileMode(true);
    QTemporaryDir folder;
    const QStringList paths = addTwoImageFileSources(folder);
    ASSERT_EQ(paths.size(), 2);
    frameList().setCurrentSource(0, true);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->switchToSource(paths.at(0));
    ASSERT_TRUE(manager->originalChanged(9));
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    auto* mask = new CqvMaskPolygon;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.5, 0.1), false);
    mask->addPoint(QPointF(0.3, 0.4), false);
    mask->close();
    masks.insertMask(QStringLiteral("Mask_1"), mask);
    area.filterActions().slotSetMaskID(QStringLiteral("Mask_1"));
    ASSERT_EQ(area.filterActions().getCurrentMaskName(), QStringLiteral("Mask_1"));

    manager->slotCurrentSourceChangedGFL(1);
    EXPECT_EQ(manager->getSourcePath(), QStringLiteral("file:") + paths.at(1));
    EXPECT_TRUE(area.filterActions().getCurrentMaskName().isEmpty());
    manager->slotCancelPrescan();
    masks.clear();
}

// The title counts the files of the job list, and follows a file added to the list or taken
// out of it, not only the opening of another file.
TEST_F(PreviewManager, theWindowTitleFollowsFilesAddedToAndRemovedFromTheJobList)
{
    NqvSystem::setImageFileMode(true);
    QTemporaryDir folder;
    const auto addFile = [&folder](const char* name) {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(40, 30, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        const QString path = folder.filePath(QString::fromLatin1(name));
        QString error;
        if (CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap))
            frameList().addImageFileSource(path, QString(), &error);
        return error.isEmpty() && QFileInfo::exists(path);
    };
    ASSERT_TRUE(addFile("a.tif"));
    ASSERT_TRUE(addFile("b.tif"));
    frameList().setCurrentSource(0, true);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QWidget* window = manager->getPreviewUI()->getMainWidget();
    ASSERT_NE(window, nullptr);
    manager->slotAdjustWindowTitleGFL();
    ASSERT_TRUE(window->windowTitle().endsWith(QLatin1String(" (1/2)"))) << window->windowTitle().toStdString();

    ASSERT_TRUE(addFile("c.tif"));
    EXPECT_TRUE(waitUntil([&] { return window->windowTitle().endsWith(QLatin1String(" (1/3)")); }))
        << window->windowTitle().toStdString();
    frameList().removeSource(2);
    frameList().removeSource(1);
    EXPECT_TRUE(waitUntil([&] { return window->windowTitle().endsWith(QLatin1String(" (1/1)")); }))
        << window->windowTitle().toStdString();
    manager.reset();
    NqvSystem::setImageFileMode(false);
}

// A new original tells the filters the scanner's highest resolution, which the alignment of
// infrared and colour scales its search to; a scanner that names none leaves 0.
TEST_F(PreviewManager, aNewOriginalTellsTheFiltersTheScannersHighestResolution)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    gDescriptionExtra.setValue("SupportedResolutions", QStringLiteral("300 4800 1200"));
    ASSERT_TRUE(manager->originalChanged(1));
    EXPECT_EQ(options().getScannerMaxResolution(), 4800);
    gDescriptionExtra = CqvParameterSet();
    gDescriptionExtra.setValue("SupportedResolutions", QString());
    ASSERT_TRUE(manager->originalChanged(1));
    EXPECT_EQ(options().getScannerMaxResolution(), 0);
    gDescriptionExtra = CqvParameterSet();
}

TEST_F(PreviewManager, anOpenedFileGivesTheOptionsItsFilmItsEmbeddedProfileAndItsOffset)
{
    NqvSystem::setImageFileMode(true);
    CqvFilterOptions& o = options();
    QTemporaryDir folder;
    struct Source
    {
        const char* name;
        // The program's maker-note flag of the film (0: none), the embedded profile and the
        // file's own infrared offset (-1: none).
        uint16_t filmTag;
        const char* profile;
        int offset;
        int posNeg;
    };
    const Source sources[] = {{"negative.tif", 49167, "Adobe1998", 45, 3}, {"kodachrome.tif", 49168, "eciRGBv2", -1, 2},
        {"plain.tif", 0, "sRGB", -1, 1}};
    QStringList paths;
    for (const Source& source : sources) {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(40, 30, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        bitmap->setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile(source.profile));
        if (source.filmTag) {
            CqvExif exif;
            exif.setStringByTag(305, QStringLiteral("Velmora 8.8.0"));
            // The program's own maker note is known by its raw-scan flag.
            exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
            exif.setQVMakerNotValueByTag(source.filmTag, 0, int32_t(1));
            bitmap->setExif(exif);
        }
        const QString path = folder.filePath(QString::fromLatin1(source.name));
        ASSERT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap));
        QString error;
        frameList().addImageFileSource(path, QString(), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        frameList().sourceInfo(paths.size())->maximumIQLROffset = source.offset;
        paths << path;
    }
    frameList().setCurrentSource(0, true);
    o.setMaximumIQlrOffsetGlobal(20);
    // Only the first file's description names its film.
    gDescriptionExtra.setValue("FilmVendor", QStringLiteral("Kodak"));
    gDescriptionExtra.setValue("FilmBrand", QStringLiteral("Portra"));
    gDescriptionExtra.setValue("FilmType", QStringLiteral("160NC"));
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->switchToSource(paths.at(0));
    ASSERT_TRUE(manager->originalChanged(9));
    gDescriptionExtra = CqvParameterSet();
    EXPECT_EQ(o.getDefaultFilmVendor(), QStringLiteral("Kodak"));
    EXPECT_EQ(o.getDefaultFilmBrand(), QStringLiteral("Portra"));
    EXPECT_EQ(o.getDefaultFilmType(), QStringLiteral("160NC"));

    for (int i = 0; i < 3; ++i) {
        const Source& source = sources[i];
        SCOPED_TRACE(source.name);
        if (i > 0) manager->slotCurrentSourceChangedGFL(i);
        ASSERT_EQ(manager->getSourcePath(), QStringLiteral("file:") + paths.at(i));
        const SqvSourceInfo* info = frameList().sourceInfo(i);
        EXPECT_EQ(int(o.getPosNegMode()), source.posNeg);
        // The file's embedded profile, kept by the list, is the input profile of its kind.
        const QString kept = source.posNeg == 2 ? info->kodachromeProfilePath : info->inputProfilePath;
        ASSERT_FALSE(kept.isEmpty());
        const CqvProfileBase& input = source.posNeg == 2 ? o.getCMSInputKodachromeProfile() : o.getCMSInputFileProfile();
        EXPECT_EQ(input.getFilePath(), kept);
        // and the options' embedded profile, which the CMS page names.
        EXPECT_EQ(o.getCMSEmbeddedProfileName(), info->head.getProfile().getDescription());
        // A file without its own offset leaves the global one.
        EXPECT_EQ(o.getMaximumIQlrOffset(), source.offset > 0 ? source.offset : 20);
        // A description without film data leaves the film as it was.
        EXPECT_EQ(o.getDefaultFilmVendor(), QStringLiteral("Kodak"));
    }
    o.setPosNegMode(EqvActionPosNeg_Positive);
    o.setDefaultFilmVendor(QStringLiteral("Other"));
    o.setDefaultFilmBrand(QStringLiteral("Other"));
    o.setDefaultFilmType(QStringLiteral("<Standard>"));
}

// ---- the description's resolution limits ----

TEST(PreviewManagerDescription, resolutionLimitsHaveTheirDefaultsAndReplaceNegativeValues)
{
    struct Case
    {
        const char* name;
        const char* key;
        int value; // below -100: missing
        int expected;
        bool logged;
    };
    const int none = -1000;
    const Case cases[] = {{"no limit", "MaxResAllowed", none, INT_MAX, false},
        {"a limit", "MaxResAllowed", 2400, 2400, false}, {"negative limit", "MaxResAllowed", -5, 72, true},
        {"effective missing", "EffectiveRes", none, 2400, false}, {"effective", "EffectiveRes", 1600, 1600, false},
        {"effective negative", "EffectiveRes", -5, 72, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvParameterSet description;
        if (c.value > -100) description.setValue(c.key, c.value);
        CqvLogCapture log;
        // The maximum resolution 4801 has no half: the effective one is rounded down.
        const int result = QByteArray(c.key) == "MaxResAllowed"
            ? CqvPreviewManager::maxResAllowed(description)
            : CqvPreviewManager::effectiveResolution(description, 4801);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(log.text().contains(QLatin1String("input not valid!")), c.logged) << log.text().toStdString();
    }
}

TEST_F(PreviewManager, theDescriptionsResolutionLimitsReachTheAreaAndTheResolutionMarks)
{
    gDescriptionExtra.setValue("MaxResAllowed", -5);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    gDescriptionExtra.clear();
    EXPECT_EQ(manager->getPreviewArea().frameEditor().getMaxResAllowed(), 72);
    const int maximum = manager->getPreviewArea().getScannerHelper().getHighestResolution();
    ASSERT_GT(maximum, 0);
    EXPECT_EQ(manager->getResolutionMarks(), QPoint(maximum / 2, maximum));
}

TEST_F(PreviewManager, automaticsWithoutAnActionTakeTheToolBarButtonsOrNeedTheWindowsGroup)
{
    // Without a window there is no automatics group to ask.
    {
        CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
        CqvLogCapture log;
        manager.slotAutoPip();
        EXPECT_TRUE(log.text().contains(QLatin1String("CqvPreviewManager::slotAutoPip : Error: Cannot find child "
                                                      "actiongrpauto!")))
            << log.text().toStdString();
    }
    // With one, a change of the options' automatics repeats what the tool bar's button shows.
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    QActionGroup* group = manager->getPreviewUI()->findActionGroup(QStringLiteral("actiongrpauto"));
    ASSERT_NE(group, nullptr);
    QAction* portrait = nullptr;
    for (QAction* action : group->actions())
        if (action->data().toInt() == 6) portrait = action;
    ASSERT_NE(portrait, nullptr);
    // The window's own auto button on its tool bar shows the portrait automatics.
    QToolButton* button = manager->getPreviewUI()->toolBars().getAutoToolButton();
    ASSERT_NE(button, nullptr);
    button->setDefaultAction(portrait);
    front->setAutoAdjustLabel(QString());
    emit options().signalAutoMidtoneFactorChanged();
    EXPECT_EQ(front->getAutoAdjustLabel(), portrait->text());
}

// ---- the view ----

namespace {
using namespace NqvPreviewViewTest;

// Presses the named button of every modal dialog that comes up while it lives and keeps the
// dialogs' object names, titles and label texts.
class CqvModalDialogAnswer
{
public:
    explicit CqvModalDialogAnswer(const QString& button)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            names << dialog->objectName();
            titles << dialog->windowTitle();
            if (!screenName.isEmpty()) {
                QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
                dialog->grab().save(QStringLiteral(QV_SCREENS_DIR "/") + screenName);
                screenName.clear();
            }
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            for (QPushButton* push : dialog->findChildren<QPushButton*>())
                if (push->text() == button) {
                    push->click();
                    return;
                }
            dialog->done(-1);
        });
        mTimer.start(5);
    }
    QStringList names;
    QStringList titles;
    QStringList texts;
    // The first dialog is saved under this name among the screens.
    QString screenName;

private:
    QTimer mTimer;
};
} // namespace

TEST_F(PreviewManager, turningAndMirroringThePreviewStoresTheTurnWithTheCurrentSource)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    struct Case
    {
        const char* name;
        int turns;
        bool mirror;
        int value;
        // What the source keeps afterwards.
        int storedTurns;
        bool storedMirror;
    };
    // A turn of a mirrored preview goes two quarter turns further: right is 1 + 2.
    const Case cases[] = {{"mirror", 0, false, 1, 0, true}, {"upside down", 0, false, 2, 2, true},
        {"left", 0, false, 3, 3, false}, {"right", 0, false, 4, 1, false}, {"left, mirrored", 0, true, 3, 1, true},
        {"right, mirrored", 0, true, 4, 3, true}, {"right of a right turn", 1, false, 4, 2, false},
        {"left of a right turn", 1, false, 3, 0, false},
        // The area shows a half turn as both mirrors; it is a turn all the same, not a mirror.
        {"right of a half turn", 2, false, 4, 3, false}, {"mirror of a half turn", 2, false, 1, 2, true},
        {"upside down of a half turn", 2, false, 2, 0, true}, {"left of three mirrored turns", 3, true, 3, 0, true},
        {"right of three turns", 3, false, 4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->applyOrientation(c.turns, c.mirror, false, true);
        QAction action;
        action.setData(c.value);
        manager->slotOrientationPreview(&action);
        const SqvSourceInfo* info = frameList().sourceInfo(0);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->rotation, c.storedTurns);
        EXPECT_EQ(info->mirrored, c.storedMirror);
        // The area shows that picture, whatever form it keeps it in.
        EXPECT_TRUE(sameTransform(
            area.zoom().getOrientationTransform(), turnedAndMirrored(c.storedTurns, c.storedMirror)));
    }
    // Other values, and no action, change nothing.
    for (int value : {0, 5, -1}) {
        SCOPED_TRACE(value);
        QAction action;
        action.setData(value);
        manager->slotOrientationPreview(&action);
        EXPECT_EQ(frameList().sourceInfo(0)->rotation, 0);
        EXPECT_FALSE(frameList().sourceInfo(0)->mirrored);
    }
    manager->slotOrientationPreview(nullptr);
    EXPECT_EQ(area.getPreviewQuarterTurns(), 0);
}

TEST_F(PreviewManager, aSourceSwitchShowsTheNewSourceAsItWasTurned)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 1, true);
    frameList().setCurrentSource(0, true);
    manager->slotCurrentSourceChangedGFL(1);
    EXPECT_EQ(area.getPreviewQuarterTurns(), 1);
    EXPECT_TRUE(area.isPreviewFlippedH());
    manager->slotCurrentSourceChangedGFL(0);
    EXPECT_EQ(area.getPreviewQuarterTurns(), 0);
    EXPECT_FALSE(area.isPreviewFlippedH());
}

TEST_F(PreviewManager, theJobManagerRestsWhileTheSourceChangesAndTakesDropsAgainOnceTheImageIsShown)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewUI* window = manager->getPreviewUI();
    ASSERT_NE(window, nullptr);
    window->slotShowJobs(true);
    CqvJobManagerUI* jobs = window->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    QPushButton* run = jobs->widgets().runPause_PBN;
    CqvJobMgrGraphicsView* list = jobs->widgets().graphics_view;
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    ASSERT_TRUE(run->isEnabled());

    manager->slotCurrentSourceChangedGFL(1);
    // Until the new source's prescan has ended the job manager's controls stay disabled.
    ASSERT_TRUE(frameList().isBusy());
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(list->isLocked());
    manager->continueSourceQueue();
    ASSERT_FALSE(frameList().isBusy());
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(list->isLocked());

    // An opened image that became the preview makes the dimmed list active again.
    jobs->setListActive(false);
    ASSERT_EQ(list->focusEntry(), CqvJobMgrGraphicsView::kAllDimmed);
    manager->previewImageReadyHDR();
    EXPECT_EQ(list->focusEntry(), CqvJobMgrGraphicsView::kNoFocus);
}

TEST_F(PreviewManager, anImageShownAsThePreviewPutsTheLightTableCommandInTheImageMenu)
{
    NqvSystem::setImageFileMode(true);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewUI* window = manager->getPreviewUI();
    ASSERT_NE(window, nullptr);
    QMenu* image = window->getMainFloater()->findChild<QMenu*>(QStringLiteral("main_menuImage_MNU"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->actions().contains(window->ui().actionOpen));
    manager->previewImageReadyHDR();
    EXPECT_FALSE(image->actions().contains(window->ui().actionOpen));
    EXPECT_TRUE(image->actions().contains(window->ui().actionZRX));
    NqvSystem::setImageFileMode(false);
}

TEST_F(PreviewManager, theWindowsNewSizeFitsThePreviewUnlessItIsZoomedIn)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewWidget widget;
    widget.resize(640, 480);
    widget.setAspectRatio(0.75);
    area.mouse().setPreviewWidget(&widget);
    ASSERT_FALSE(area.zoom().isZoomed(0.0));
    manager->slotPreviewDimensionsChanged();
    const QSize fitted = widget.fittedPixmapSize();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(fitted.width(), fitted.height()));

    // Zoomed in, the preview keeps the size it was scanned for.
    const CqvRectD whole = area.zoom().getAreaInches();
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left, whole.top, whole.left + whole.width() / 2, whole.top + whole.height() / 2));
    ASSERT_TRUE(area.zoom().isZoomed(0.0));
    widget.resize(320, 240);
    manager->slotPreviewDimensionsChanged();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(fitted.width(), fitted.height()));
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewManager, theWindowKeepsItsFrameCommandsOnlyWhileThePreviewIsNotZoomedIn)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    QAction* deleteFrame = manager->getPreviewUI()->ui().actionFrameDelete;
    ASSERT_NE(deleteFrame, nullptr);
    manager->slotPreviewDimensionsChanged();
    EXPECT_TRUE(deleteFrame->isEnabled());
    const CqvRectD whole = area.zoom().getAreaInches();
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left, whole.top, whole.left + whole.width() / 2, whole.bottom));
    manager->slotPreviewDimensionsChanged();
    EXPECT_FALSE(deleteFrame->isEnabled());
    // A zoom out for a calibration leaves them off while the area still shows the zoomed part.
    manager->zoomOutForCalibration();
    EXPECT_FALSE(deleteFrame->isEnabled());
    area.zoom().changeVisibleAreaInches(whole);
    manager->zoomOutForCalibration();
    EXPECT_TRUE(deleteFrame->isEnabled());
}

// ---- zoom ----

TEST(PreviewManagerZoom, theButtonsStepBetweenTheWholeAreaTheFrontFrameAndItsFullResolutionView)
{
    using Step = CqvPreviewManager::EqvZoomStep;
    struct Case
    {
        const char* name;
        // Current, front-frame and whole-area scale.
        double s, f, w;
        bool bitmap100, region100Empty, zoomIn, loading;
        Step expected;
    };
    const Case cases[] = {
        {"in from the whole area", 0.2, 0.5, 0.2, false, true, true, false, Step::ToFrontFrame},
        {"in between whole and frame", 0.3, 0.5, 0.2, false, true, true, false, Step::ToFrontFrame},
        {"in, frame fills the area below 100 %", 0.4, 0.4, 0.4, false, true, true, false, Step::ToFrontFrame},
        {"in, frame fills the area at 150 %", 1.5, 1.5, 1.5, true, true, true, false, Step::None},
        // Its full resolution at hand (an image file's frame), the frame that fills the area is
        // shown already: the next step is the 100 % view, not the same view again.
        {"in, frame fills the area below 100 % at full resolution", 0.4, 0.4, 0.4, true, true, true, false,
            Step::ShowPreview100},
        {"loading, frame fills the area at full resolution", 0.4, 0.4, 0.4, true, true, false, true,
            Step::ToFrontFrame},
        {"in at the frame with its 100 % bitmap", 0.5, 0.5, 0.2, true, true, true, false, Step::ShowPreview100},
        {"in at the frame without a 100 % bitmap", 0.5, 0.5, 0.2, false, true, true, false, Step::None},
        {"in at the frame, 100 % already shown", 0.5, 0.5, 0.2, true, false, true, false, Step::None},
        {"in at a frame of 99.95 %", 0.9995, 0.9995, 0.2, true, true, true, false, Step::None},
        {"in without a front frame", 0.2, 0.0, 0.2, true, true, true, false, Step::None},
        {"loading from the whole area", 0.2, 0.5, 0.2, true, true, false, true, Step::ToFrontFrame},
        {"loading at the frame", 0.5, 0.5, 0.2, true, true, false, true, Step::None},
        {"out of the 100 % view", 1.0, 0.5, 0.2, true, false, false, false, Step::ToFrontFrame},
        {"out of a scale beyond the frame", 0.8, 0.5, 0.2, false, true, false, false, Step::ToFrontFrame},
        {"out at the frame", 0.5, 0.5, 0.2, false, true, false, false, Step::ToWholeArea},
        {"out between whole and frame", 0.3, 0.5, 0.2, false, true, false, false, Step::ToWholeArea},
        {"out at the whole area", 0.2, 0.5, 0.2, false, true, false, false, Step::None},
        {"out within 0.001 of the whole area", 0.2008, 0.5, 0.2, false, true, false, false, Step::None},
    };
    for (const Case& c : cases) {
        CqvPreviewManager::SqvZoomScales z;
        z.current = c.s;
        z.frontFrame = c.f;
        z.wholeArea = c.w;
        z.front100Bitmap = c.bitmap100;
        z.preview100Empty = c.region100Empty;
        EXPECT_EQ(CqvPreviewManager::chooseZoomStep(z, c.zoomIn, c.loading), c.expected) << c.name;
    }
}

namespace {
// The area in a 640 x 480 widget with a front frame of two inches square; false without one.
bool showTwoInchFrontFrame(CqvPreviewArea& area, CqvPreviewWidget& widget)
{
    widget.resize(640, 480);
    area.mouse().setPreviewWidget(&widget);
    CqvScanFrame* front = area.getFrontFrame();
    if (!front) return false;
    front->geometry().setAreaInchesFromRect(CqvRectD(1.0, 1.0, 3.0, 3.0));
    return true;
}
} // namespace

TEST_F(PreviewManager, theZoomActionsValueIsAScaleAZoomInOrOutOrNothing)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewWidget widget;
    ASSERT_TRUE(showTwoInchFrontFrame(area, widget));
    const CqvRectD whole = area.zoom().getAreaInches();
    const CqvRectD half(whole.left, whole.top, whole.left + whole.width() / 2, whole.top + whole.height() / 2);
    enum class Lands
    {
        Unchanged,
        FrontFrame,
        WholeArea
    };
    struct Case
    {
        const char* name;
        QVariant value;
        bool zoomed;
        Lands lands;
    };
    const Case cases[] = {{"-3", -3, false, Lands::Unchanged}, {"-3 zoomed", -3, true, Lands::Unchanged},
        {"0", 0, true, Lands::Unchanged}, {"-4", -4.0, true, Lands::Unchanged},
        {"not a number", QStringLiteral("in"), false, Lands::Unchanged}, {"-1", -1, false, Lands::FrontFrame},
        {"-1.5 counts as -1", -1.5, false, Lands::FrontFrame}, {"-2 zoomed", -2, true, Lands::WholeArea},
        {"-2 at the whole area", -2, false, Lands::Unchanged},
        // Above the current scale the zoom tool waits for the place to zoom into.
        {"1.5", 1.5, false, Lands::Unchanged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.zoom().changeVisibleAreaInches(c.zoomed ? half : whole);
        const CqvRectD before = area.zoom().getVisibleArea();
        ASSERT_LT(area.zoom().getZoomScaleOfVisibleArea(false), area.zoom().getZoomScaleOfFrontFrame(false));
        QAction action;
        action.setData(c.value);
        CqvLogCapture log;
        manager->slotZoom(&action);
        EXPECT_FALSE(log.text().contains(QLatin1String("yet"))) << log.text().toStdString();
        switch (c.lands) {
        case Lands::Unchanged:
            EXPECT_EQ(area.zoom().getVisibleArea(), before);
            break;
        case Lands::FrontFrame:
            EXPECT_TRUE(area.zoom().isZoomed(0.0));
            EXPECT_NEAR(area.zoom().getZoomScaleOfVisibleArea(false),
                area.zoom().getZoomScaleOfFrontFrame(false), 1e-3);
            break;
        case Lands::WholeArea:
            EXPECT_EQ(area.zoom().getVisibleArea(), whole);
            break;
        }
    }
    // A scale above the view's arms the zoom tool and needs a new prescan; one below it zooms
    // out around the view's centre at once.
    area.zoom().changeVisibleAreaInches(half);
    const double scale = area.zoom().getZoomScaleOfVisibleArea(true);
    EXPECT_FALSE(manager->slotSetZoomScale(scale * 1.5));
    EXPECT_EQ(area.zoom().getVisibleArea(), half);
    EXPECT_TRUE(manager->slotSetZoomScale(scale * 0.75));
    // The new view fills the widget; the image fitted into it has whole pixels, a fraction of
    // a pixel away from the exact scale.
    EXPECT_NEAR(area.zoom().getZoomScaleOfVisibleArea(true), scale * 0.75, scale * 1e-3);
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewManager, theWindowsZoomInAndOutActionsStepBetweenTheWholeAreaAndTheFrontFrame)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    CqvPreviewWidget widget;
    ASSERT_TRUE(showTwoInchFrontFrame(area, widget));
    const CqvRectD whole = area.zoom().getAreaInches();
    area.zoom().changeVisibleAreaInches(whole);
    QAction* zoomIn = ui->ui().actionPrescanZoom;
    QAction* zoomOut = ui->ui().actionPrescanZoomOut;
    zoomIn->trigger();
    const CqvRectD atFrame = area.zoom().getVisibleArea();
    EXPECT_TRUE(area.zoom().isZoomed(0.0));
    EXPECT_NEAR(
        area.zoom().getZoomScaleOfVisibleArea(false), area.zoom().getZoomScaleOfFrontFrame(false), 1e-3);
    // Without a 100 % bitmap the front frame is the last step in.
    zoomIn->trigger();
    EXPECT_EQ(area.zoom().getVisibleArea(), atFrame);
    EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
    zoomOut->trigger();
    EXPECT_EQ(area.zoom().getVisibleArea(), whole);
    zoomOut->trigger();
    EXPECT_EQ(area.zoom().getVisibleArea(), whole);
    // While a prescan runs the group is off as a whole.
    emit ui->signalSetZoomGroupDisabled(true);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_FALSE(zoomOut->isEnabled());
    emit ui->signalSetZoomGroupDisabled(false);
    zoomIn->trigger();
    EXPECT_EQ(area.zoom().getVisibleArea(), atFrame);
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewManager, theAreasZoomScaleAndRangeReachTheWindowAfterTheZoom)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    auto* label = ui->getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL"));
    ASSERT_NE(label, nullptr);
    label->setText(QString());
    const CqvRectD whole = area.zoom().getAreaInches();
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left, whole.top, whole.left + whole.width() / 3, whole.top + whole.height() / 3));
    const double scale = area.zoom().getZoomScaleOfVisibleArea(false);
    ASSERT_GT(scale, area.zoom().getZoomScaleOfArea(false));
    // Queued: the window hears of the scale once the area's zoom is done.
    EXPECT_TRUE(label->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(label->text(), CqvPreviewUIZoom::zoomScaleText(scale));

    // The window fills its zoom menu anew for a new range.
    QMenu* menu = ui->menus().getZoomMenu();
    ASSERT_NE(menu, nullptr);
    // The window's own start may have filled it already; only the queued refill drops the stale entry.
    const int filled = menu->actions().size();
    menu->addAction(QStringLiteral("stale"));
    emit area.signalZoomRangeChanged(0.1, 4.0);
    EXPECT_EQ(menu->actions().size(), filled + 1);
    QCoreApplication::processEvents();
    for (const QAction* action : menu->actions()) EXPECT_NE(action->text(), QStringLiteral("stale"));
}

// ---- overview thumbnails ----

TEST(PreviewManagerThumbnails, anOffsetButtonNamesItsThumbnailAndTheThumbnailMovesInsideItsImage)
{
    struct Name
    {
        const char* name;
        bool valid;
        int index;
        bool right;
    };
    const Name names[] = {{"L1", true, 0, false}, {"R2", true, 1, true}, {"R10", true, 9, true}, {"X1", false, 0, false},
        {"L0", false, 0, false}, {"L", false, 0, false}, {"", false, 0, false}, {"L-1", false, 0, false},
        {"L+1", false, 0, false}, {"l1", false, 0, false}, {"L1a", false, 0, false}};
    for (const Name& n : names) {
        int index = -7;
        bool right = false;
        EXPECT_EQ(CqvPreviewManager::parseThumbnailOffsetButton(QLatin1String(n.name), index, right), n.valid) << n.name;
        if (!n.valid) continue;
        EXPECT_EQ(index, n.index) << n.name;
        EXPECT_EQ(right, n.right) << n.name;
    }

    // Two overview images of 30 and 15 pixels; thumbnails are counted over both in order.
    std::vector<std::vector<CqvRect>> rects = {{CqvRect(0, 0, 10, 10), CqvRect(20, 0, 30, 10)}, {CqvRect(5, 0, 15, 10)}};
    const std::vector<int> widths = {30, 15};
    struct Move
    {
        int index;
        bool toTheRight;
        bool moved;
        int left;
    };
    const Move moves[] = {{0, false, false, 0}, {0, true, true, 1}, {1, true, false, 20}, {1, false, true, 19},
        {2, true, false, 5}, {2, false, true, 4}, {3, true, false, 0}, {-1, true, false, 0}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.index);
        EXPECT_EQ(CqvPreviewManager::moveThumbnailRect(rects, widths, m.index, m.toTheRight), m.moved);
        if (m.index < 0 || m.index > 2) continue;
        const CqvRect& r = m.index < 2 ? rects[0][size_t(m.index)] : rects[1][0];
        EXPECT_EQ(r.left, m.left);
        EXPECT_EQ(r.width(), 10);
    }
    // An image without its width moves nothing.
    EXPECT_FALSE(CqvPreviewManager::moveThumbnailRect(rects, {30}, 2, false));
}

TEST_F(PreviewManager, theSoftProofNeedsItsColourSettingsAndIsTriedAgainWhenThePreferencesClose)
{
    // A scanner's input profile is the one the settings must name.
    NqvSystem::setImageFileMode(false);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvFilterOptions& o = options();
    const int matches[] = {int(o.getCMSInputMatch()), int(o.getCMSMonitorMatch()), int(o.getCMSOutputMatch())};
    o.setCMSOutputMatch(0);
    QAction* toggle = manager->getPreviewUI()->findAction(QStringLiteral("actionSoftProofToggle"));
    ASSERT_NE(toggle, nullptr);
    toggle->setCheckable(true);
    int opened = 0;
    CqvPreviewManager::setColourPreferencesOpener([&] {
        ++opened;
        allowSoftProof(o);
    });
    {
        // Cancel: the action does not stay checked and nothing opens.
        CqvModalDialogAnswer answer(QStringLiteral("Cancel"));
        answer.screenName = QStringLiteral("soft_proof_dialog.png");
        toggle->trigger();
        EXPECT_EQ(answer.names, QStringList {QStringLiteral("SoftProofDlg")});
        EXPECT_EQ(answer.titles, QStringList {QStringLiteral("SoftProof")});
        EXPECT_TRUE(answer.texts.join(QString()).contains(QStringLiteral("* Working Space \u2192 Output")));
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_FALSE(area.isSoftProofShown());
        EXPECT_EQ(opened, 0);
    }
    {
        // The preferences open; their closing switches the proof on once, through the
        // window's action.
        CqvModalDialogAnswer answer(QStringLiteral("Open preferences"));
        toggle->trigger();
        EXPECT_EQ(answer.names.size(), 1);
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(area.isSoftProofShown());
        emit o.signalPrefsOnSoftProofToggleClosed();
        EXPECT_TRUE(area.isSoftProofShown());
        EXPECT_TRUE(toggle->isChecked());
        emit o.signalPrefsOnSoftProofToggleClosed();
        EXPECT_TRUE(area.isSoftProofShown());
        EXPECT_EQ(answer.names.size(), 1);
    }
    {
        // Switching off asks nothing.
        CqvModalDialogAnswer answer(QStringLiteral("Cancel"));
        toggle->trigger();
        EXPECT_TRUE(answer.names.isEmpty());
        EXPECT_FALSE(area.isSoftProofShown());
        EXPECT_FALSE(toggle->isChecked());
    }
    o.setCMSOutputMatch(0);
    {
        // Without a preferences dialog the answer ends with a log line.
        CqvPreviewManager::setColourPreferencesOpener(nullptr);
        CqvModalDialogAnswer answer(QStringLiteral("Open preferences"));
        CqvLogCapture log;
        toggle->trigger();
        EXPECT_EQ(answer.names.size(), 1);
        EXPECT_TRUE(log.text().contains(QLatin1String("no preferences dialog"))) << log.text().toStdString();
        EXPECT_FALSE(area.isSoftProofShown());
    }
    o.setCMSInputMatch(matches[0]);
    o.setCMSMonitorMatch(matches[1]);
    o.setCMSOutputMatch(matches[2]);
}

TEST_F(PreviewManager, theMasksActionShowsOrHidesTheMasks)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    QObject::connect(&action, &QAction::triggered, manager.get(), &CqvPreviewManager::slotToggleShowMasks);
    action.trigger();
    EXPECT_FALSE(manager->getPreviewArea().isShowMasks());
    EXPECT_FALSE(action.isChecked());
    action.trigger();
    EXPECT_TRUE(manager->getPreviewArea().isShowMasks());
    EXPECT_TRUE(action.isChecked());
}

// ---- source changes ----

// Another source of the list drops the old source's preview and zooms the new one to its
// whole area, which asks for the new source's prescan; the list is free again once it is
// through.
TEST_F(PreviewManager, anotherSourceDropsThePreviewAndPrescansTheNewOneWhole)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    CqvPreviewArea& area = manager->getPreviewArea();
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    ASSERT_TRUE(area.bitmaps().hasInBitmap());
    // The images of a multi-image holder: each keeps a stored preview of its own.
    options().setMultiImageScanner(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    QSignalSpy prescanAsked(&area, &CqvPreviewArea::signalStartImmediatePrescan);
    ASSERT_FALSE(area.bitmaps().getInBitmapValidRegion().isEmpty());
    manager->slotCurrentSourceChangedGFL(1);
    EXPECT_TRUE(area.bitmaps().getInBitmapValidRegion().isEmpty()) << "nothing of the old source is shown";
    EXPECT_EQ(area.zoom().getVisibleArea(), area.zoom().getAreaInches());
    ASSERT_EQ(prescanAsked.count(), 1);
    EXPECT_EQ(frameList().currentSourceIndex(), 1);
    // The prescan asked for (queued) runs, and its end frees the list and the cursor.
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 2; }, 60000));
    EXPECT_FALSE(manager->isTransferRunning());
    EXPECT_FALSE(frameList().isBusy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    options().setMultiImageScanner(false);
}

// An image of the holder that comes back shows the preview stored for it without a prescan;
// its change ends all the same: the list, the cursor and the window are free again.
TEST_F(PreviewManager, aSourceShownFromItsStoredPreviewEndsItsChangeWithoutAPrescan)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->getPreviewUI()->init(std::vector<int>());
    CqvPreviewArea& area = manager->getPreviewArea();
    options().setMultiImageScanner(true);
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().addScanPositionSource(1, namedFrame(QStringLiteral("P1")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    QSignalSpy prescanAsked(&area, &CqvPreviewArea::signalStartImmediatePrescan);
    const auto changeEnded = [&] {
        return !manager->isTransferRunning() && !frameList().isBusy() && !QGuiApplication::overrideCursor()
            && manager->getPreviewUI()->operationState().getProcessingState() == 0;
    };
    // Each image is prescanned once, which stores its preview.
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        const int before = complete.count();
        manager->slotCurrentSourceChangedGFL(index);
        ASSERT_TRUE(waitUntil([&] { return complete.count() == before + 1 && changeEnded(); }, 60000));
        ASSERT_TRUE(waitUntil([&] { return area.storedPreviews().hasStoredPreview(); }, NqvTestEnv::kPatienceMs));
    }

    const int asked = prescanAsked.count();
    manager->slotCurrentSourceChangedGFL(1);
    EXPECT_TRUE(area.storedPreviews().isInBitmapFromStore());
    EXPECT_TRUE(waitUntil(changeEnded, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(prescanAsked.count(), asked);
    EXPECT_EQ(frameList().currentSourceIndex(), 1);
    options().setMultiImageScanner(false);
}

// One chosen source is shown at once; several go to the job manager, where the user picks.
TEST_F(PreviewManager, choosingSeveralSourcesOpensTheJobManagerInsteadOfSwitching)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewUI* window = manager->getPreviewUI();
    window->init(std::vector<int>());
    for (int key = 0; key < 3; ++key)
        frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    ASSERT_EQ(window->getJobManagerUI(), nullptr);
    manager->selectSource(1, 3);
    EXPECT_NE(window->getJobManagerUI(), nullptr);
    EXPECT_EQ(frameList().currentSourceIndex(), 0);
    manager->selectSource(2, 1);
    EXPECT_EQ(frameList().currentSourceIndex(), 2);
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// Another original drops the preview of the old one; with the wizard on, the wizard goes on
// to its next step.
TEST_F(PreviewManager, anotherOriginalDropsThePreviewAndMovesTheWizardOn)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvPreviewUI* window = manager->getPreviewUI();
    window->init(std::vector<int>());
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 60000));
    ASSERT_TRUE(area.bitmaps().hasInBitmap());
    // The scanner describes the original it is set to.
    QAction other;
    gOriginal = 2;
    other.setData(gOriginal);
    ASSERT_FALSE(area.bitmaps().getInBitmapValidRegion().isEmpty());
    manager->slotOriginalChanged(&other);
    EXPECT_EQ(manager->getScannerDescription().getOriginalScanMode(), 2);
    EXPECT_TRUE(area.bitmaps().getInBitmapValidRegion().isEmpty());

    window->workflow().setWorkflowAsker([](const QString&, const QString&) { return false; });
    CqvMessageBoxCloser closer;
    window->workflow().slotActivateWorkflow(true);
    ASSERT_TRUE(CqvSingleton<CqvRWSOptions>::instance().isActive());
    QSignalSpy movedOn(window, &CqvPreviewUI::signalWFSim);
    gOriginal = 3;
    other.setData(gOriginal);
    manager->slotOriginalChanged(&other);
    gOriginal = 1;
    EXPECT_EQ(movedOn.count(), 1);
    window->workflow().slotActivateWorkflow(false);
    manager->slotCancelPrescan();
}

// ---- the update check and the help movies ----

namespace {
struct SqvUpdateRun
{
    int count = 0;
    QObject* checker = nullptr;
} gUpdateRun;

void recordUpdateRun(QObject* checker, const QLocale&, int, QWidget*)
{
    ++gUpdateRun.count;
    gUpdateRun.checker = checker;
}
} // namespace

// The welcome window's check answers after the scanning window is up: an update found opens
// the update dialog with the checker, and the checker goes either way.
TEST_F(PreviewManager, theUpdateChecksLateAnswerOpensTheUpdateDialogWithItsChecker)
{
    NqvOnlineDialogs::registerMakers(nullptr, &recordUpdateRun);
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        gUpdateRun = SqvUpdateRun();
        auto* checker = new CqvAnsweringChecker(available);
        QPointer<QObject> alive(checker);
        auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, checker);
        manager->showMainUserInterface(nullptr);
        EXPECT_EQ(checker->parent(), manager.get());
        emit checker->signalGotHTTPAnswer();
        EXPECT_EQ(gUpdateRun.count, available ? 1 : 0);
        if (available) EXPECT_EQ(gUpdateRun.checker, checker);
        // The checker goes later, as the answer's sender.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
    NqvOnlineDialogs::registerMakers(nullptr, nullptr);
}

// A help button of the options dialog plays its page's movie.
TEST_F(PreviewManager, theOptionsMovieButtonsPlayTheirPagesMovie)
{
    if (!inFreshProcess()) return;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Movies.xml"));
    ASSERT_TRUE(NqvTestEnv::writeFile(file, QByteArrayLiteral("<?xml version=\"1.0\"?><Index><en><MovieOptionCMS><Link>"
                                                              "http://127.0.0.1:9/OptionCMS</Link></MovieOptionCMS>"
                                                              "</en></Index>")));
    CqvMovieHandler::movieIndex().readIfEmpty(file, QStringLiteral("test"));
    CqvUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    options().slotOptCMSMovieButtonClicked();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(recorder.urls, QList<QUrl> {QUrl(QStringLiteral("http://127.0.0.1:9/OptionCMS"))});
}

// ---- the status widget ----

// The front frame's progress, its 100 % filter text and its clearing reach the window's status
// widget; a frame that is no longer in front reports there no more.
TEST_F(PreviewManager, theFrontFramesProgressReachesTheStatusWidgetUntilAnotherFrameIsInFront)
{
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewUI* window = manager->getPreviewUI();
    window->init(std::vector<int>());
    CqvStatusWidget* status = window->getStatusWidget();
    ASSERT_NE(status, nullptr);
    auto* bar = status->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    CqvControl* control = front->getControl();
    ASSERT_NE(control, nullptr);
    emit control->signalUpdateProgressPercentage(42);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 42);
    emit control->signalPreview100FullAreaProcessingFilterChanged(QStringLiteral("Sharpening"));
    QCoreApplication::processEvents();
    QStringList texts;
    for (const QLabel* label : status->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Sharpening"))) << texts.join('|').toStdString();
    emit control->signalClearStatusWidget(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);

    // A second frame in front: the first one's runs are not shown.
    area.addScanFrame(CqvScanFrame::createCopy(*front, false), false);
    ASSERT_NE(area.getFrontFrame(), front);
    emit control->signalUpdateProgressPercentage(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    CqvControl* second = area.getFrontFrame()->getControl();
    ASSERT_NE(second, nullptr);
    emit second->signalUpdateProgressPercentage(9);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 9);
}

#include "tst_PreviewManager.moc"
