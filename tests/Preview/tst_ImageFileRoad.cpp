// The road every user of image files takes: files opened as the window's Open opens them,
// through the real plug-in, and what the window then offers and writes. Sources are photo-sized
// TIFF files without a profile (sRGB by rule), written here with libtiff at a chosen resolution
// and unit.
#include "qvPhotoFiles.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvScanRoadTestSupport.h"

#include "Filters/qvFilterTonaquist.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUIOpen.h"

#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include <QtTest/QTest>
#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <array>
#include <atomic>

namespace {
using namespace NqvPhotoFiles;

class ImageFileRoad : public ScanRoadCheckpoint
{
protected:
    // The window's Open with `paths`: the program's own window, the real plug-in, no prescan
    // asked for by the test.
    void openAsTheWindowDoes(const QStringList& paths)
    {
        if (!mManager) {
            NqvSystem::setImageFileMode(true);
            ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
            mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
            mManager->showMainUserInterface(nullptr);
            ASSERT_NE(mManager->getPreviewUI(), nullptr);
            // The program's own window: its actions, docks and the preview the area draws on.
            mManager->getPreviewUI()->init(std::vector<int>());
            mManager->getPreviewUI()->getMainFloater()->resize(1600, 1000);
            mManager->getPreviewUI()->getMainFloater()->show();
        }
        mManager->getPreviewUI()->open().slotOpenFileListHDR(paths);
        ASSERT_TRUE(waitUntil([&] { return mManager->getSourcePath() == QStringLiteral("file:") + paths.first(); }, NqvTestEnv::kPatienceMs))
            << mManager->getSourcePath().toStdString();
    }
    // Opens `paths` and waits until the window has the front file's frame to work on.
    void openAndWaitForTheFrame(const QStringList& paths)
    {
        CqvLogCapture log;
        ASSERT_NO_FATAL_FAILURE(openAsTheWindowDoes(paths)) << log.text().toStdString();
        CqvPreviewArea& area = mManager->getPreviewArea();
        ASSERT_TRUE(waitUntil([&] {
            return !mManager->getPrescan() && area.getFrontFrame()
                && mManager->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs)) << "no frame came to the window: " << log.text().toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    }
    // A 900 x 600 photo as a negative, opened until its frame is there.
    void openTheNegative()
    {
        SqvPhoto photo;
        photo.width = 900;
        photo.height = 600;
        photo.negative = true;
        ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({writePhoto(mDir.filePath(QStringLiteral("negative.tif")), photo)}));
    }
    CqvScanFrame* front() const { return mManager->getPreviewArea().getFrontFrame(); }
    // "Start Scan" of the front frame into the test's folder; the file it wrote.
    QString scanFront()
    {
        const QStringList before = QDir(mDir.path()).entryList(QDir::Files);
        front()->setDirectory(mDir.path());
        if (!startScan(*mManager)) return QString();
        for (const QString& name : QDir(mDir.path()).entryList(QDir::Files))
            if (!before.contains(name)) return mDir.filePath(name);
        return QString();
    }

    // Channel means of a bitmap in 8-bit levels, on a grid.
    static std::array<double, 3> means(const CqvBitmapBase& bitmap)
    {
        std::array<double, 3> sum {0.0, 0.0, 0.0};
        int count = 0;
        // About a hundred samples a side whatever the size: a coarse grid on a small preview
        // would leave out its far edges.
        const int step = std::max(1, std::min(bitmap.getWidth(), bitmap.getHeight()) / 100);
        for (int y = step / 2; y < bitmap.getHeight(); y += step)
            for (int x = step / 2; x < bitmap.getWidth(); x += step) {
                CqvPixelT<unsigned short, 3, 65535> p;
                bitmap.getPixel(CqvPointT<int>(x, y), p);
                for (int c = 0; c < 3; ++c) sum[size_t(c)] += p[c] / 257.0;
                ++count;
            }
        for (double& v : sum) v /= std::max(count, 1);
        return sum;
    }
    static std::array<double, 3> fileMeans(const QString& path)
    {
        std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
        EXPECT_TRUE(loaded) << path.toStdString();
        return loaded ? means(*loaded) : std::array<double, 3> {};
    }
    static void expectSameMeans(const std::array<double, 3>& a, const std::array<double, 3>& b, const char* what)
    {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a[size_t(c)], b[size_t(c)], 2.0) << what << ", channel " << c;
    }
};
} // namespace

TEST_F(ImageFileRoad, anOpenedFileIsFramedWholeAtItsOwnResolutionAndItsPanelsOpen)
{
    // A file with no frames of its own is one job: the whole picture at the file's resolution.
    // Its prescan starts as it opens, and the window then has its frame for the filter panels.
    if (!inFreshProcess()) return;
    const QString source = writePhoto(mDir.filePath(QStringLiteral("photo.tif")), SqvPhoto());
    ASSERT_FALSE(source.isEmpty());
    CqvLogCapture log;
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({source}));
    EXPECT_EQ(mManager->getPreviewArea().getScanFrameCount(), 1u);
    EXPECT_TRUE(front()->getAreaInches().isEqual(CqvRotatedRectD(0.0, 0.0, 3000 / 240.0, 2000 / 240.0, 0.0), 1e-9))
        << front()->getAreaInches().boundingRect().right << " x " << front()->getAreaInches().boundingRect().bottom;
    EXPECT_DOUBLE_EQ(front()->getOutResDPI(), 240.0);
    EXPECT_EQ(front()->getName(), QStringLiteral("photo"));

    mManager->getPreviewUI()->ui().actionFilterGradation->trigger();
    EXPECT_NE(front()->getDockWidget(QStringLiteral("Gradation")), nullptr);
    EXPECT_FALSE(log.text().contains(QLatin1String("Given pointer is set to zero"))) << log.text().toStdString();

    const QString saved = scanFront();
    ASSERT_FALSE(saved.isEmpty());
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 3000 Image Length: 2000"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 240, 240 pixels/inch"))) << info.toStdString();
}

TEST_F(ImageFileRoad, aFileKeepsItsResolutionInTheUnitItWasWrittenIn)
{
    if (!inFreshProcess()) return;
    struct Case { const char* name; float resolution; uint16_t unit; double ppi; };
    // 37.8 pixels per centimetre is the 96 ppi of a screen picture (96.012 exactly).
    const Case cases[] = {{"inch", 300.0f, RESUNIT_INCH, 300.0}, {"centimetre", 37.8f, RESUNIT_CENTIMETER, 96.012}};
    for (const Case& c : cases) {
        SqvPhoto photo;
        photo.width = 960;
        photo.height = 640;
        photo.resolution = c.resolution;
        photo.unit = c.unit;
        const QString source = writePhoto(mDir.filePath(QLatin1String(c.name) + QStringLiteral(".tif")), photo);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({source}));
        const QString saved = scanFront();
        ASSERT_FALSE(saved.isEmpty()) << c.name;
        const QString info = tiffInfo(saved);
        EXPECT_TRUE(info.contains(QLatin1String("Image Width: 960 Image Length: 640"))) << c.name << ": " << info.toStdString();
        const QRegularExpressionMatch resolution
            = QRegularExpression(QStringLiteral("Resolution: ([0-9.]+), ([0-9.]+) pixels/inch")).match(info);
        ASSERT_TRUE(resolution.hasMatch()) << c.name << ": " << info.toStdString();
        EXPECT_NEAR(resolution.captured(1).toDouble(), c.ppi, 0.01) << c.name;
        EXPECT_NEAR(resolution.captured(2).toDouble(), c.ppi, 0.01) << c.name;
        mManager.reset();
        frameList().clear(true);
    }
}

TEST_F(ImageFileRoad, anUneditedFileIsShownAndScannedAsItIsAndAnEditStaysWithItsFrame)
{
    // A file without a profile is sRGB: its preview and its final scan are the file itself,
    // for 16 and for 8 bits a channel; a curve on one file changes that file alone.
    if (!inFreshProcess()) return;
    SqvPhoto eight;
    eight.bits = 8;
    eight.width = 600;
    eight.height = 400;
    SqvPhoto sixteen = eight;
    sixteen.bits = 16;
    const QString a = writePhoto(mDir.filePath(QStringLiteral("a16.tif")), sixteen);
    const QString b = writePhoto(mDir.filePath(QStringLiteral("b8.tif")), eight);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({a}));
    const std::unique_ptr<CqvBitmapBase> shown(mManager->getPreviewArea().bitmaps().cloneOutBitmap());
    ASSERT_TRUE(shown);
    expectSameMeans(means(*shown), fileMeans(a), "the preview of the 16-bit file");
    // The curve of a's frame, raised in the middle.
    CqvParameterSet curve;
    curve.setValue("IsGradActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) curve.setValue(std::string("Midtone") + c, -0.4f);
    front()->setFilterEnabled(true, QStringLiteral("qvGradation"), 0);
    front()->sendParamsToFilter(CqvQString("qvGradation"), curve);

    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({b}));
    const std::unique_ptr<CqvBitmapBase> shownB(mManager->getPreviewArea().bitmaps().cloneOutBitmap());
    ASSERT_TRUE(shownB);
    expectSameMeans(means(*shownB), fileMeans(b), "the preview of the 8-bit file");

    // Both through one run, as the job manager runs them.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    acceptSaveDialogsInto(out.path(), nullptr);
    options().setIsValidFileName(true);
    mManager->slotProcessVarnel(mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanAll), true);
    const QString savedA = QDir(out.path()).filePath(QStringLiteral("a16.tif"));
    const QString savedB = QDir(out.path()).filePath(QStringLiteral("b8.tif"));
    const bool done = waitUntil([&] {
        if (!QFileInfo::exists(savedA) || !QFileInfo::exists(savedB) || !mManager->getProcessManager()) return false;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return mManager->getPreviewUI()->operationState().getProcessingState() == 0;
    }, 60000);
    CqvPreviewManager::setSaveDialogHook(nullptr);
    ASSERT_TRUE(done) << QDir(out.path()).entryList(QDir::Files).join(' ').toStdString();
    expectSameMeans(fileMeans(savedB), fileMeans(b), "the unedited file's scan");
    const std::array<double, 3> edited = fileMeans(savedA);
    const std::array<double, 3> original = fileMeans(a);
    for (int c = 0; c < 3; ++c) EXPECT_GT(edited[size_t(c)], original[size_t(c)] + 5.0) << "the curve is in a's scan, channel " << c;
}

// A single final scan reads its file itself: while it runs the preview area takes no bitmap
// from the widget for a prescan, and once it is through the widget may serve again.
TEST_F(ImageFileRoad, aSingleFinalScanKeepsTheWidgetsBitmapOutOfPrescansUntilItEnds)
{
    if (!inFreshProcess()) return;
    const QString source = writePhoto(mDir.filePath(QStringLiteral("single.tif")), SqvPhoto());
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({source}));
    CqvPreviewArea& area = mManager->getPreviewArea();
    ASSERT_FALSE(area.settings().isWidgetImageFileBypass());
    front()->setDirectory(mDir.path());
    CqvPreviewUI* ui = mManager->getPreviewUI();
    const int finishedBefore = ui->jobs().jobsFinishedCount();
    // Process, as the window's button runs it for image files.
    options().setIsValidFileName(true);
    mManager->slotProcessVarnel(ui->getScanAction(CqvPreviewUI::kScanActive));
    ASSERT_NE(mManager->getProcessManager(), nullptr);
    EXPECT_TRUE(area.settings().isWidgetImageFileBypass())
        << "the running scan leaves the widget serving prescans";
    ASSERT_TRUE(waitUntil([&] {
        if (ui->jobs().jobsFinishedCount() <= finishedBefore) return false;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(area.settings().isWidgetImageFileBypass()) << "the finished scan still keeps the widget out";
}

TEST_F(ImageFileRoad, theDefaultOutputFolderIsThePicturesFolderThatProcessTakes)
{
    // A user's first frame goes to the pictures folder, as the Path field shows it and the
    // final scan's folder check takes it.
    if (!inFreshProcess()) return;
    const QString pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString source = writePhoto(mDir.filePath(QStringLiteral("photo.tif")), SqvPhoto());
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({source}));
    // The area's default frame, as Reset gives it.
    mManager->getPreviewArea().slotResetToDefaultScanFrames();
    ASSERT_NE(front(), nullptr);
    EXPECT_EQ(front()->getDirectory(), pictures);
    bool directoryInvalid = false;
    EXPECT_EQ(mManager->findInvalidOutputFrame(&directoryInvalid), nullptr) << front()->getDirectory().toStdString();
}

TEST_F(ImageFileRoad, negativeModeConvertsTheOpenedNegativeAndOpensItsPanel)
{
    // Negative mode chosen after the file's prescan: the conversion measures the film of the
    // preview it already has.
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(openTheNegative());
    CqvPreviewArea& area = mManager->getPreviewArea();
    // Red along the middle row: the negative is dark where the picture is light.
    const auto redRise = [&] {
        const std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
        CqvPixelT<unsigned short, 3, 65535> left, right;
        shown->getPixel(CqvPointT<int>(shown->getWidth() / 10, shown->getHeight() / 2), left);
        shown->getPixel(CqvPointT<int>(shown->getWidth() * 9 / 10, shown->getHeight() / 2), right);
        return int(right[0]) - int(left[0]);
    };
    EXPECT_LT(redRise(), -5000);
    mManager->getPreviewUI()->ui().actionposnegNegative->trigger();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_EQ(front()->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    EXPECT_NE(front()->getDockWidget(QStringLiteral("Tonaquist")), nullptr);
    EXPECT_GT(redRise(), 5000) << "the preview is the positive";
    // The settings report (Ctrl+I) shows the frame's settings: negative mode.
    bool negative = false;
    front()->getParameter().getValue("General_NegativeMode", negative);
    EXPECT_TRUE(negative);
}

// The switch to negative mode hands the frame's rerun to its thread before the window builds the
// negative panel's dock, which is built while the chain runs: once, and there when the switch
// has settled.
TEST_F(ImageFileRoad, theSwitchToNegativeStartsTheFramesRerunBeforeItBuildsTheNegativeDock)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(openTheNegative());
    CqvPreviewArea& area = mManager->getPreviewArea();
    CqvScanFrame* frame = front();
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    std::atomic<int> runsEnded {0};
    QObject::connect(control, &CqvControl::signalFinished, control, [&runsEnded](bool) { ++runsEnded; },
        Qt::DirectConnection);
    int docksRestored = 0;
    bool rerunBeforeTheDock = false;
    QObject::connect(frame, &CqvScanFrame::signalTriggerAction, frame, [&](const QByteArray& id, int) {
        if (!id.isEmpty()) return;
        if (++docksRestored == 1) rerunBeforeTheDock = frame->isRunFlagSet() || runsEnded > 0;
    });
    mManager->getPreviewUI()->ui().actionposnegNegative->trigger();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_EQ(docksRestored, 1);
    EXPECT_TRUE(rerunBeforeTheDock);
    auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(QStringLiteral("Tonaquist")));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_GT(runsEnded, 0);
}

// While an opened file's frame works out its preview on its own thread, the window answers a
// click: the frame's chain is held as its run begins (with the control's locks taken) until the
// test lets it go, and meanwhile a click on the menu bar opens its menu. A window whose thread
// waited on the chain, or on a lock the run holds, would open the menu only once the hold gave up.
TEST_F(ImageFileRoad, aClickWhileTheOpenedFilesChainRunsIsAnsweredBeforeTheChainEnds)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(openTheNegative());
    CqvPreviewArea& area = mManager->getPreviewArea();
    QSemaphore go;
    std::atomic<bool> held {false};
    std::atomic<bool> letGo {false};
    std::atomic<bool> gaveUp {false};
    QPointer<CqvScanFrame> added;
    int results = 0;
    QMetaObject::Connection onResult;
    QMetaObject::Connection onRunBegin;
    QMetaObject::Connection onAdded;
    // The hooks read this test's locals, and a held chain waits for its go: however the test
    // ends, the hooks go and the chain goes on.
    const auto unhook = qScopeGuard([&] {
        QObject::disconnect(onAdded);
        QObject::disconnect(onResult);
        QObject::disconnect(onRunBegin);
        go.release();
        // A held chain writes its marks as it goes on; they must still be there.
        while (held.load() && !letGo.load()) QThread::yieldCurrentThread();
    });
    onAdded
        = QObject::connect(&area, &CqvPreviewArea::signalNewScanFrameAdded, &area, [&](CqvScanFrame* frame) {
              if (added || !frame->getControl()) return;
              added = frame;
              onResult = QObject::connect(frame, &CqvScanFrame::signalOutBitmapChanged, &area, [&results] { ++results; });
              onRunBegin = QObject::connect(frame->getControl(), &CqvControl::signalProcessBegin, frame->getControl(),
                  [&](int) {
                      if (held.exchange(true)) return;
                      gaveUp = !go.tryAcquire(1, NqvTestEnv::kPatienceMs);
                      letGo = true;
                  },
                  Qt::DirectConnection);
          });
    SqvPhoto photo;
    photo.width = 900;
    photo.height = 600;
    const QString path = writePhoto(mDir.filePath(QStringLiteral("positive.tif")), photo);
    ASSERT_NO_FATAL_FAILURE(openAsTheWindowDoes({path}));
    // The file's frames come in at the end of its prescan, then run their chains.
    const bool chainHeld = waitUntil([&] { return held.load(); }, NqvTestEnv::kPatienceMs);
    QObject::disconnect(onAdded);
    ASSERT_TRUE(chainHeld) << "the opened file's frame ran no chain";
    ASSERT_FALSE(added.isNull());
    EXPECT_EQ(added.data(), front());

    QMenuBar* bar = mManager->getPreviewUI()->getMainFloater()->findChild<QMenuBar*>();
    QAction* first = nullptr;
    if (bar)
        for (QAction* action : bar->actions())
            if (action->menu() && action->isVisible() && action->isEnabled()) {
                first = action;
                break;
            }
    ASSERT_NE(first, nullptr) << "no menu in the window's menu bar";
    // The click joins the window's queue of events as a user's does: behind whatever the open
    // has left there, which must not wait for the chain either.
    const QPoint where = bar->actionGeometry(first).center();
    QMetaObject::invokeMethod(
        bar, [bar, where] { QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, where); }, Qt::QueuedConnection);
    const bool opened = waitUntil([&] { return first->menu()->isVisible() || letGo.load(); }, NqvTestEnv::kPatienceMs)
        && first->menu()->isVisible();
    const bool answeredWhileHeld = opened && !letGo.load();
    go.release();
    first->menu()->hide();
    EXPECT_TRUE(answeredWhileHeld) << "the menu opened only after the chain went on";
    EXPECT_FALSE(gaveUp.load());
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    // The held chain still gave the preview its picture, and the frame its panels.
    EXPECT_GT(results, 0);
    EXPECT_FALSE(front()->isDockLayoutPending());
}

// The Auto box of the negative-film panel in the window's own dock measures the film on the
// preview: a film base put out of place is measured back from the preview's negative.
TEST_F(ImageFileRoad, theNegativeDocksAutoMeasuresTheFilmOnThePreview)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(openTheNegative());
    CqvPreviewArea& area = mManager->getPreviewArea();
    mManager->getPreviewUI()->ui().actionposnegNegative->trigger();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    auto* dock = qobject_cast<QWidget*>(front()->getDockWidget(QStringLiteral("Tonaquist")));
    ASSERT_NE(dock, nullptr);
    auto* autoBox = dock->findChild<QCheckBox*>(QStringLiteral("tonq_expert_auto_CBX"));
    ASSERT_NE(autoBox, nullptr);
    auto* filter = dynamic_cast<CqvFilterTonaquist*>(front()->getFilter(CqvQString("qvTonaquist")));
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->isAutoMode());
    float (&white)[3] = filter->current().channel[EqvTonaquistKind_OrangeMaskWhite];
    const float measured[3] = {white[0], white[1], white[2]};

    autoBox->click();
    ASSERT_FALSE(filter->isAutoMode());
    for (float& channel : white) channel = 0.5f;
    autoBox->click();
    EXPECT_TRUE(filter->isAutoMode());
    ASSERT_TRUE(waitUntil([&] {
        return std::fabs(white[0] - measured[0]) < 1e-3f && std::fabs(white[1] - measured[1]) < 1e-3f
            && std::fabs(white[2] - measured[2]) < 1e-3f;
    }, NqvTestEnv::kPatienceMs)) << white[0] << " " << white[1] << " " << white[2] << " against " << measured[0] << " " << measured[1]
               << " " << measured[2];
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}

// Over a negative the densitometer's first reading is the pixel run through the frame's chain,
// whose negative conversion takes the film the frame's run measured on the preview: the positive
// the preview shows. A pixel cannot measure a film itself, and the panel's default film base
// turns every red of this negative into 0.
TEST_F(ImageFileRoad, overANegativeTheDensitometerReadsThePositiveOfTheFilmTheFrameMeasured)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(openTheNegative());
    CqvPreviewArea& area = mManager->getPreviewArea();
    mManager->getPreviewUI()->ui().actionposnegNegative->trigger();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    CqvDensitometer* densitometer = area.densitometers().getDensitometer();
    const CqvRectD whole = area.zoom().getAreaInches();
    const double middle = (whole.top + whole.bottom) / 2.0;
    const double across[2] = {0.1, 0.9};
    SqvDensiReading before[2], after[2];
    // Within three 8-bit levels: the reading and the preview differ by the rounding of the
    // display bitmap only.
    constexpr int kTolerance = 3 * 257;
    const bool readsThePositive = waitUntil([&] {
        for (int i = 0; i < 2; ++i) {
            densitometer->slotSetPosition(CqvPointD(whole.left + whole.width() * across[i], middle), 240.0);
            before[i] = densitometer->getCorr1Reading();
            after[i] = densitometer->getCorr2Reading();
            if (!before[i].valid || !after[i].valid) return false;
            const int b[3] = {before[i].red, before[i].green, before[i].blue};
            const int a[3] = {after[i].red, after[i].green, after[i].blue};
            for (int c = 0; c < 3; ++c)
                if (std::abs(b[c] - a[c]) > kTolerance) return false;
        }
        return true;
    }, NqvTestEnv::kPatienceMs);
    const auto described = [&](int i) {
        return QStringLiteral("at %1 of the width: before %2 %3 %4, after %5 %6 %7")
            .arg(across[i])
            .arg(before[i].red)
            .arg(before[i].green)
            .arg(before[i].blue)
            .arg(after[i].red)
            .arg(after[i].green)
            .arg(after[i].blue)
            .toStdString();
    };
    EXPECT_TRUE(readsThePositive) << described(0) << "; " << described(1);
    // The picture's red rises to the right; its negative's falls.
    EXPECT_GT(int(before[1].red) - int(before[0].red), 10000);
}

namespace {
// Which way a channel rises across a bitmap: (1, 0) to the right, (0, 1) downwards, and so on.
QPoint risingDirection(const CqvBitmapBase& bitmap, int channel)
{
    const int w = bitmap.getWidth();
    const int h = bitmap.getHeight();
    auto level = [&](int x0, int y0, int x1, int y1) {
        double sum = 0.0;
        int count = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4) {
                CqvPixelT<unsigned short, 3, 65535> p;
                bitmap.getPixel(CqvPointT<int>(x, y), p);
                sum += p[channel];
                ++count;
            }
        return sum / std::max(count, 1);
    };
    const double across = level(3 * w / 4, 0, w, h) - level(0, 0, w / 4, h);
    const double down = level(0, 3 * h / 4, w, h) - level(0, 0, w, h / 4);
    if (std::abs(across) > std::abs(down)) return QPoint(across > 0 ? 1 : -1, 0);
    return QPoint(0, down > 0 ? 1 : -1);
}

// The final scan written to `saved`: of that size, and turned as the preview showed the photo
// (its red rises to the right and its green downwards).
void expectScannedAsShown(const QString& saved, const QTransform& shown, const CqvSizeT<int>& size)
{
    ASSERT_FALSE(saved.isEmpty());
    std::unique_ptr<CqvBitmapBase> scanned(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->getSize(), size);
    EXPECT_EQ(risingDirection(*scanned, 0), shown.map(QPoint(1, 0)));
    EXPECT_EQ(risingDirection(*scanned, 1), shown.map(QPoint(0, 1)));
}
} // namespace

TEST_F(ImageFileRoad, aFileTurnedThreeTimesIsShownStoredAndScannedSoAfterASwitchAndBack)
{
    // Three turns to the right pass through the half turn, which the preview shows as both
    // mirrors; the file keeps its turn when the user looks at another file and comes back, and
    // its scan is the picture the preview showed.
    if (!inFreshProcess()) return;
    SqvPhoto photo;
    photo.width = 600;
    photo.height = 400;
    const QString a = writePhoto(mDir.filePath(QStringLiteral("a.tif")), photo);
    const QString b = writePhoto(mDir.filePath(QStringLiteral("b.tif")), photo);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({a}));
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({b}));
    CqvGlobalFrameList& list = frameList();
    CqvPreviewArea& area = mManager->getPreviewArea();
    auto showSource = [&](const QString& path) {
        mManager->slotCurrentSourceChangedGFL(list.indexOfSource(path));
        ASSERT_TRUE(waitUntil([&] {
            return mManager->getSourcePath() == QStringLiteral("file:") + path && !mManager->getPrescan()
                && area.getFrontFrame() && mManager->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs)) << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    };
    ASSERT_NO_FATAL_FAILURE(showSource(a));
    QAction* right = mManager->getPreviewUI()->findAction(QStringLiteral("actionPrescanRotateCW"));
    ASSERT_NE(right, nullptr);
    for (int turns = 1; turns <= 3; ++turns) {
        SCOPED_TRACE(turns);
        right->trigger();
        EXPECT_TRUE(NqvPreviewViewTest::sameTransform(
            area.zoom().getOrientationTransform(), NqvPreviewViewTest::turnedAndMirrored(turns, false)));
        const SqvSourceInfo* info = list.sourceInfo(list.indexOfSource(a));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->rotation, turns);
        EXPECT_FALSE(info->mirrored);
    }
    ASSERT_NO_FATAL_FAILURE(showSource(b));
    EXPECT_TRUE(NqvPreviewViewTest::sameTransform(area.zoom().getOrientationTransform(), QTransform()));
    ASSERT_NO_FATAL_FAILURE(showSource(a));
    const QTransform shown = area.zoom().getOrientationTransform();
    EXPECT_TRUE(NqvPreviewViewTest::sameTransform(shown, NqvPreviewViewTest::turnedAndMirrored(3, false)));

    expectScannedAsShown(scanFront(), shown, CqvSizeT<int>(400, 600));
}

TEST_F(ImageFileRoad, anEightBitFileTurnedAQuarterIsScannedTurned)
{
    // An 8-bit file's final scan arrives in 8 bits; its quarter turn must still write the file.
    if (!inFreshProcess()) return;
    SqvPhoto photo;
    photo.width = 600;
    photo.height = 400;
    photo.bits = 8;
    const QString a = writePhoto(mDir.filePath(QStringLiteral("a8.tif")), photo);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openAndWaitForTheFrame({a}));
    CqvPreviewArea& area = mManager->getPreviewArea();
    QAction* right = mManager->getPreviewUI()->findAction(QStringLiteral("actionPrescanRotateCW"));
    ASSERT_NE(right, nullptr);
    right->trigger();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const QTransform shown = area.zoom().getOrientationTransform();

    expectScannedAsShown(scanFront(), shown, CqvSizeT<int>(400, 600));
}
