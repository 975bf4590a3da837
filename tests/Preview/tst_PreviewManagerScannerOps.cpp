// The scanner operations of the preview manager on the scripted scanner: the holder check and
// its restart, the CCD calibration with its prompt and data file, film transport, the filmstrip
// offset, the analog gain question and the feeder end of "No film found!".
#include "../Control/qvProcessTestSupport.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvProcessManager.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Scanner/qvSpecialScannerThread.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "qvScanningWindowTestSupport.h"
#include "qvScriptedScanner.h"
#include "qvPreviewManagerTestAccess.h"
#include "Scan/qvFilmHolder.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>

using namespace NqvProcessTest;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

constexpr int kPromptingModel = 0x2D1388;
constexpr int kHolderModel = 0x2D1C55;

struct SBox
{
    QString title;
    QString text;
    QString informativeText;
};

// Answers every modal message box that comes up while it lives, with the button of that text
// (else it closes the box), and keeps what the boxes said.
class CqvBoxAnswer
{
public:
    explicit CqvBoxAnswer(const QString& button = QString())
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes.push_back({box->windowTitle(), box->text(), box->informativeText()});
            for (QAbstractButton* push : box->buttons())
                if (!button.isEmpty() && push->text() == button) {
                    push->click();
                    return;
                }
            box->done(0);
        });
        mTimer.start(5);
    }
    QStringList texts() const
    {
        QStringList result;
        for (const SBox& box : boxes) result << box.text;
        return result;
    }
    std::vector<SBox> boxes;

private:
    QTimer mTimer;
};

QString boxTitle(const QString& title)
{
    return QCoreApplication::applicationName() + QStringLiteral(" - ") + title;
}

// A record of a scanner that reports its holder; the plug-in keeps the no-overview default.
SqvScannerCaps holder(int kind, int lastThumbnail = 12, double aspect = 1.5, bool calibrationRequired = false)
{
    SqvScannerCaps caps;
    caps.noOverview = false;
    caps.holderKind = kind;
    caps.lastThumbnail = lastThumbnail;
    caps.thumbnailAspect = aspect;
    caps.calibrationRequired = calibrationRequired;
    return caps;
}

// The scanner's make and model name its preference and preview files.
CqvBitmapHead namedScannerHead()
{
    CqvBitmapHead head = scannerHead();
    head.setOriginalScanMode(1);
    head.parameterSet().setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    head.parameterSet().setValue("InternalScannerNameModel", QStringLiteral("Holder"));
    return head;
}

// The device is gone: the list knows it but makes no scanner object for it.
class CqvGoneScannerFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override { return new CqvScriptedScanner(scannerHead()); }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return nullptr; }
};

class PreviewManagerScannerOps : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpScannerModeTests();
        options().setCurrentImageIndex(1);
    }
    void TearDown() override
    {
        mManager.reset();
        forgetStoredOptions();
        options().setPosNegMode(EqvActionPosNeg_Positive);
        CqvFrameListTest::TearDown();
    }

    // A manager on the scripted scanner of that model; its first reads of the record (while it
    // is built) get `first`.
    CqvPreviewManager& makeManager(int scannerId, const SqvScannerCaps& first = SqvScannerCaps(),
        SqvScannerScript script = SqvScannerScript())
    {
        script.capsSequence = {first};
        mManager.reset();
        mFactory = &useScriptedScanner(scannerId, namedScannerHead(), script);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        return *mManager;
    }
    // The reads from now on get these records in turn, the last one staying.
    void readsGive(const QList<SqvScannerCaps>& records)
    {
        SqvScannerScript script = mFactory->script();
        QList<SqvScannerCaps> sequence;
        for (int read = 0; read < mFactory->calls().getScannerCaps; ++read) sequence << records.first();
        script.capsSequence = sequence + records;
        mFactory->setScript(script);
    }
    void changeScript(const std::function<void(SqvScannerScript&)>& change)
    {
        SqvScannerScript script = mFactory->script();
        change(script);
        mFactory->setScript(script);
    }
    int reads() const { return mFactory->calls().getScannerCaps; }
    // The previous prescan has reached its end.
    void finishPrescan()
    {
        ASSERT_TRUE(waitUntil([&] { return mManager->getPrescan() == nullptr; }, 60000));
    }

    std::unique_ptr<CqvPreviewManager> mManager;
    CqvScriptedHookFactory* mFactory = nullptr;
};

QString calibrationDataPath()
{
    return stripFilePrefix(NqvSystem::getFolderPath(0)) + QStringLiteral("/120WhiteCaliData.raw");
}
} // namespace

// ---- holder check ----

TEST_F(PreviewManagerScannerOps, onlyScannersWithASwappableHolderAreAskedForIt)
{
    const struct
    {
        int scannerId;
        bool checked;
    } cases[] = {{0x1A0001, true}, {0x1AFFFF, true}, {0x2D1C55, true}, {0x2D1388, true}, {0x400B4A, true},
        {0x400B4C, true}, {0x400B4B, false}, {0x2D0FA0, false}, {0x1B0001, false}, {42, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scannerId);
        CqvPreviewManager& manager = makeManager(c.scannerId, holder(2));
        EXPECT_EQ(manager.hasHolderCheckTimer(), c.checked);
    }
    // The listed scanner's timer asks on its own, every two seconds.
    makeManager(kHolderModel, holder(2));
    const int before = reads();
    EXPECT_TRUE(waitUntil([&] { return reads() > before; }, NqvTestEnv::kPatienceMs));
}

// The two scanners whose holder of kind two is a feeder take its batch length as the batch
// amount at the start, unless the user locked the amount; other scanners change nothing.
TEST_F(PreviewManagerScannerOps, aKindTwoHolderOfTheFeederScannersGivesTheBatchAmountUnlessLocked)
{
    const struct
    {
        int scannerId;
        int holderKind;
        bool locked;
        int amount;
        bool kindTwo;
    } cases[] = {{1708936, 2, false, 7, true}, {1707936, 2, false, 7, true}, {1708936, 2, true, 3, true},
        {1708936, 1, false, 3, false}, {42, 2, false, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scannerId);
        // A stored amount is the user's and locks it: the previous manager stored its own.
        mManager.reset();
        forgetStoredOptions();
        options().setHolderKindTwoScanner(false);
        options().setBatchAmountLocked(c.locked);
        options().setBatchAmount(3);
        SqvScannerCaps caps = holder(c.holderKind);
        caps.batchLength = 7;
        makeManager(c.scannerId, caps);
        EXPECT_EQ(options().getNumberBatchScans(), c.amount);
        EXPECT_EQ(options().getHolderKindTwoScanner(), c.kindTwo);
    }
    options().setBatchAmountLocked(false);
    options().setHolderKindTwoScanner(false);
    options().setBatchAmount(1);
}

TEST_F(PreviewManagerScannerOps, thePlugInsRecordWithoutOverviewLeavesEveryStateAlone)
{
    CqvPreviewManager& manager = makeManager(kHolderModel);
    manager.setHolderAbsent(false);
    manager.setImageCount(7);
    // The plug-in answers with the defaults: no overview, whatever holder kind it names.
    SqvScannerCaps plugIn;
    plugIn.holderKind = 3;
    readsGive({plugIn, SqvScannerCaps()});
    CqvBoxAnswer answer;
    for (int pass = 0; pass < 3; ++pass) manager.slotCheckHolderChanged();
    EXPECT_FALSE(manager.isHolderAbsent());
    EXPECT_EQ(manager.getImageCount(), 7);
    EXPECT_FALSE(manager.isRestartWanted());
    EXPECT_TRUE(answer.boxes.empty());
}

TEST_F(PreviewManagerScannerOps, aHolderTakenOutAndPutBackIsNoRestart)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    readsGive({holder(2), holder(0), holder(2)});
    CqvBoxAnswer answer;
    manager.setHolderAbsent(false);
    manager.setImageCount(5);
    // The first look finds the holder the manager started with.
    manager.slotCheckHolderChanged();
    EXPECT_EQ(manager.getImageCount(), 100);
    EXPECT_FALSE(manager.isHolderAbsent());
    manager.setImageCount(5);
    manager.slotCheckHolderChanged();
    EXPECT_TRUE(manager.isHolderAbsent()) << "taken out";
    EXPECT_EQ(manager.getImageCount(), 100);
    manager.setImageCount(5);
    manager.slotCheckHolderChanged();
    EXPECT_EQ(manager.getImageCount(), 100) << "put back";
    // Nothing changed since: the count stays.
    manager.setImageCount(5);
    manager.slotCheckHolderChanged();
    EXPECT_EQ(manager.getImageCount(), 5);
    EXPECT_FALSE(manager.isRestartWanted());
    EXPECT_TRUE(answer.boxes.empty());
}

TEST_F(PreviewManagerScannerOps, anotherHolderClosesOpenBoxesAndTheWindowForARestart)
{
    const struct
    {
        const char* name;
        SqvScannerCaps inserted;
        bool restart;
    } cases[] = {
        {"fewer thumbnails", holder(2, 6), true},
        {"another thumbnail aspect", holder(2, 12, 1.5 * (1.0 + 1e-9)), true},
        {"the aspect within rounding", holder(2, 12, 1.5 * (1.0 + 1e-13)), false},
        {"another holder kind", holder(3), true},
    };
    // Closing the window would end a running loop; here the test goes on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
        CqvPreviewUI* window = manager.getPreviewUI();
        window->init(std::vector<int>());
        QWidget* main = window->getMainWidget();
        ASSERT_NE(main, nullptr);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // A box of the window that still waits for the user.
        auto* pending = new QMessageBox(QMessageBox::Information, QStringLiteral("Pending"),
            QStringLiteral("Still open"), QMessageBox::Ok, main);
        pending->setWindowModality(Qt::NonModal);
        pending->show();
        QSignalSpy accepted(pending, &QDialog::accepted);
        readsGive({holder(2), holder(0), c.inserted});
        CqvBoxAnswer answer;
        manager.slotCheckHolderChanged();
        manager.slotCheckHolderChanged();
        EXPECT_TRUE(answer.boxes.empty()) << "taking the holder out says nothing";
        manager.slotCheckHolderChanged();
        EXPECT_EQ(manager.isRestartWanted(), c.restart);
        EXPECT_EQ(main->isVisible(), !c.restart);
        EXPECT_EQ(pending->isVisible(), !c.restart);
        if (c.restart) {
            ASSERT_EQ(answer.boxes.size(), 1u);
            EXPECT_EQ(answer.boxes[0].title, boxTitle(QStringLiteral("Warning")));
            EXPECT_EQ(answer.boxes[0].text, QStringLiteral("Loading holder.\nVelmora 8 will restart now."));
            EXPECT_TRUE(answer.boxes[0].informativeText.isEmpty());
            EXPECT_EQ(accepted.count(), 1) << "accepted, not cancelled";
            // The window is closing: later looks ask nothing and say nothing.
            const int before = reads();
            manager.slotCheckHolderChanged();
            EXPECT_EQ(reads(), before);
        } else {
            EXPECT_TRUE(answer.boxes.empty());
        }
        EXPECT_EQ(answer.boxes.size(), c.restart ? 1u : 0u);
    }
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

// ---- CCD calibration ----

TEST_F(PreviewManagerScannerOps, theCalibrationPromptComesBackUntilFiveReadsSeeNoHolderWhileTheWindowRuns)
{
    QDir().mkpath(QFileInfo(calibrationDataPath()).path());
    QFile stale(calibrationDataPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old white");
    stale.close();

    SqvScannerScript script;
    script.calibrateAnswer = true;
    const SqvScannerCaps required = holder(1, 12, 1.5, true);
    CqvPreviewManager& manager = makeManager(kPromptingModel, required, script);
    // The first five reads still see the holder, so does the next pair, the third read after
    // the second prompt sees none (and the scanner still says it wants a calibration).
    const SqvScannerCaps stillIn = holder(1);
    readsGive(
        {required, stillIn, stillIn, stillIn, stillIn, stillIn, stillIn, stillIn, holder(0, 12, 1.5, true)});
    const int before = reads();

    // The event loop goes on: a timer of the window keeps ticking through the whole wait.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);

    CqvBoxAnswer answer;
    manager.slotCheckHolderChanged();
    EXPECT_TRUE(manager.isCalibrationInProgress());
    ASSERT_EQ(answer.boxes.size(), 1u);
    EXPECT_EQ(answer.boxes[0].title, boxTitle(QStringLiteral("Warning")));
    EXPECT_EQ(answer.boxes[0].text, QStringLiteral("The attached scanner requires a calibration."));
    EXPECT_EQ(answer.boxes[0].informativeText,
        QStringLiteral("Please remove the film holder and click the OK button to start calibrating "
                       "automatically.\nYou can manually trigger the calibration via \"Tools > Calibrate "
                       "CCD...\"."));
    // The slot has returned before any re-read: the second comes later, from the loop.
    EXPECT_EQ(reads(), before + 1);
    const int ticksAtPrompt = ticks;
    // While the prompt is under way the timer's looks do nothing.
    manager.slotCheckHolderChanged();
    EXPECT_EQ(reads(), before + 1);

    ASSERT_TRUE(waitUntil([&] { return mFactory->calls().calibrate == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(answer.texts(),
        QStringList({QStringLiteral("The attached scanner requires a calibration."),
            QStringLiteral("The attached scanner requires a calibration.")}))
        << "shown again once";
    EXPECT_EQ(reads(), before + 1 + 5 + 3);
    EXPECT_GE(ticks - ticksAtPrompt, 40) << "two seconds of waiting did not hold the loop";
    EXPECT_FALSE(QFileInfo::exists(calibrationDataPath())) << "old calibration data removed first";

    // The flag stays until the thread has told that it is done.
    ASSERT_TRUE(waitUntil([&] { return !manager.isCalibrationInProgress(); }, NqvTestEnv::kPatienceMs));
    // The prompt is not shown again, though the scanner still asks for a calibration.
    manager.slotCheckHolderChanged();
    EXPECT_EQ(answer.boxes.size(), 2u);
    EXPECT_TRUE(manager.isHolderAbsent());
    EXPECT_EQ(mFactory->calls().calibrate, 1);
}

TEST_F(PreviewManagerScannerOps, aFailedCalibrationIsReportedOnlyForThePromptingModel)
{
    const struct
    {
        int scannerId;
        bool reported;
    } cases[] = {{kPromptingModel, true}, {kHolderModel, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scannerId);
        // A folder in the data file's place cannot be removed as a file.
        QDir().mkpath(calibrationDataPath());
        CqvPreviewManager& manager = makeManager(c.scannerId, holder(2));
        CqvBoxAnswer answer;
        manager.slotCalibrate();
        ASSERT_TRUE(waitUntil([&] { return mFactory->calls().calibrate == 1; }, NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(waitUntil([&] {
            const QList<CqvSpecialScannerThread*> threads = manager.findChildren<CqvSpecialScannerThread*>();
            return std::none_of(threads.begin(), threads.end(), [](QThread* t) { return t->isRunning(); });
        }));
        // What the thread signalled reaches the manager through the loop.
        waitUntil([&] { return answer.boxes.size() == (c.reported ? 2u : 0u); }, NqvTestEnv::kPatienceMs);
        QTest::qWait(50);
        if (c.reported) {
            ASSERT_EQ(answer.boxes.size(), 2u);
            EXPECT_EQ(answer.boxes[0].text,
                QStringLiteral("CCD calibration: Removal of existing file 120WhiteCaliData.raw failed."));
            EXPECT_EQ(answer.boxes[0].informativeText,
                QStringLiteral("Please remove the file \"") + QDir::toNativeSeparators(calibrationDataPath())
                    + QStringLiteral("\" manually."));
            EXPECT_EQ(answer.boxes[1].title, boxTitle(QStringLiteral("Warning")));
            EXPECT_EQ(answer.boxes[1].text, QStringLiteral("Scanner calibration was not successful!"));
            EXPECT_EQ(answer.boxes[1].informativeText,
                QStringLiteral("Please remove the film holder and rerun the calibration (\"Tools > Calibrate "
                               "CCD...\")."));
        } else {
            EXPECT_TRUE(answer.boxes.empty());
        }
        EXPECT_TRUE(QFileInfo(calibrationDataPath()).isDir());
        QDir(calibrationDataPath()).removeRecursively();
    }
}

// ---- film transport ----

TEST_F(PreviewManagerScannerOps, nextAndPreviousFilmMoveTheIndexOnlyWhenTheScannerIsReady)
{
    const struct
    {
        bool next;
        bool ready;
        int index;
    } cases[] = {{true, true, 5}, {true, false, 4}, {false, true, 3}, {false, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? "next" : "previous") << " ready " << c.ready);
        SqvScannerScript script;
        script.prepareNextFilmAnswer = script.preparePreviousFilmAnswer = c.ready;
        CqvPreviewManager& manager = makeManager(kHolderModel, holder(2), script);
        options().setCurrentImageIndex(4);
        mFactory->calls().lastFilmValue = -1;
        if (c.next)
            manager.slotLoadFilm();
        else
            manager.slotLoadPreviousFilm();
        EXPECT_EQ(options().getCurrentImageIndex(), c.index);
        EXPECT_EQ(int(c.next ? mFactory->calls().prepareNextFilm : mFactory->calls().preparePreviousFilm), 1);
        EXPECT_EQ(mFactory->calls().lastFilmValue, 0);
        EXPECT_EQ(mFactory->calls().moveToFilmPosition, c.ready ? 1 : 0);
        if (c.ready) EXPECT_EQ(mFactory->calls().lastFilmPosition, c.index);
    }
}

TEST_F(PreviewManagerScannerOps, ejectingAMultiImageHolderForgetsItsImagesAndNumberedPreviews)
{
    for (const bool multiImage : {false, true}) {
        SCOPED_TRACE(multiImage);
        CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
        options().setMultiImageScanner(multiImage);
        for (const int key : {1, 2})
            frameList().addScanPositionSource(
                key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
        const QString previewPath = options().getPreviewFilePath(false);
        ASSERT_FALSE(previewPath.isEmpty());
        const QDir previews = QFileInfo(previewPath).absoluteDir();
        const QString numbered = previews.filePath(QStringLiteral("Scan 2.psd"));
        const QString own = previews.filePath(QStringLiteral("Scan (Scripted).psd"));
        for (const QString& path : {numbered, own}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        }
        manager.setHolderAbsent(false);
        manager.setImageCount(3);
        manager.slotEjectFilm();
        EXPECT_EQ(mFactory->calls().ejectFilm, 1);
        EXPECT_EQ(manager.getImageCount(), 100);
        EXPECT_TRUE(manager.isHolderAbsent());
        EXPECT_EQ(frameList().sourceCount(), multiImage ? 0 : 2);
        EXPECT_EQ(QFileInfo::exists(numbered), !multiImage);
        EXPECT_TRUE(QFileInfo::exists(own));
        if (multiImage) EXPECT_GT(manager.getPreviewArea().getScanFrameCount(), 0u) << "the default frames";
        QFile::remove(numbered);
        QFile::remove(own);
        options().setMultiImageScanner(false);
        frameList().clear(true);
    }
}

// Cancelling a holder image's prescan in the middle of a transfer run: the run goes on with the
// next image, and the half-scanned preview the run stored for the cancelled one does not stay
// as that image's picture in the job list.
TEST_F(PreviewManagerScannerOps, aCancelledPrescanInATransferRunLeavesTheImagesPictureAsItWas)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    options().setMultiImageScanner(true);
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    list.setCurrentSource(0, true);
    ASSERT_EQ(list.sourceAt(0)->info->bitmap.get(), nullptr);
    // The run as a transfer starts it: the first image current and being prescanned.
    list.setBusy(true);
    manager.transferQueue() = {0, 1};
    manager.setTransferRunning(true);
    ASSERT_EQ(manager.getCurrentImageIndex(), 1);
    CqvPreviewArea& area = manager.getPreviewArea();
    area.setInBitmapSize(CqvSizeT<int>(40, 60));
    area.prescan().initBitmap(false);
    area.prescan().prescanStarted(1, QSize(40, 60));
    ASSERT_TRUE(area.isPrescanRunning());

    manager.slotCancelPrescan();
    EXPECT_FALSE(area.isPrescanRunning());
    EXPECT_EQ(list.currentSourceIndex(), 1) << "the run goes on with the next image";
    EXPECT_EQ(list.sourceAt(0)->info->bitmap.get(), nullptr);
    manager.setTransferRunning(false);
    manager.transferQueue().clear();
    list.setBusy(false);
    options().setMultiImageScanner(false);
}

TEST_F(PreviewManagerScannerOps, aMultiImageScannerStartsWithoutTheNumberedPreviewsOfAnEarlierRun)
{
    for (const int multiImageType : {0, 2}) {
        SCOPED_TRACE(multiImageType);
        // A first manager gives the options the scanner's names, which name its preview files.
        makeManager(kHolderModel, holder(2));
        const QDir previews = QFileInfo(options().getPreviewFilePath(false)).absoluteDir();
        const QString numbered = previews.filePath(QStringLiteral("Scan 2.xml"));
        const QString own = previews.filePath(QStringLiteral("Scan (Scripted).xml"));
        for (const QString& path : {numbered, own}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        }
        SqvScannerCaps caps = holder(2);
        caps.multiImageType = multiImageType;
        makeManager(kHolderModel, caps);
        EXPECT_EQ(options().getMultiImageScanner(), multiImageType != 0);
        EXPECT_EQ(QFileInfo::exists(numbered), multiImageType == 0);
        EXPECT_TRUE(QFileInfo::exists(own));
        QFile::remove(numbered);
        QFile::remove(own);
    }
    options().setMultiImageScanner(false);
}

TEST_F(PreviewManagerScannerOps, theFilmstripOffsetToolMovesTheFilmAndPrescansEvenWhenTheMoveFailed)
{
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        SqvScannerScript script;
        script.filmstripAnswer = moved;
        CqvPreviewManager& manager = makeManager(kHolderModel, holder(2), script);
        CqvPreviewArea& area = manager.getPreviewArea();
        manager.slotSetFilmstripOffset();
        EXPECT_EQ(area.filterActions().getFilterActionType(), 37);
        CqvLogCapture log;
        emit area.signalFilmstripOffsetPointChosen(CqvPointD(1.25, 0.5), true);
        EXPECT_EQ(mFactory->calls().moveFilmstrip, 0) << "queued";
        ASSERT_TRUE(waitUntil([&] { return mFactory->calls().moveFilmstrip == 1; }));
        double x = 0.0;
        double y = 0.0;
        bool left = false;
        mFactory->calls().lastFilmstripMove(&x, &y, &left);
        EXPECT_DOUBLE_EQ(x, 1.25);
        EXPECT_DOUBLE_EQ(y, 0.5);
        EXPECT_TRUE(left);
        EXPECT_EQ(log.lines().contains(QStringLiteral(
                      "qvDebug: CqvPreviewManager::slotCorrectFilmstripOffset: could not move filmstrip.")),
            !moved);
        EXPECT_NE(manager.getPrescan(), nullptr) << "a new prescan shows the moved film";
        finishPrescan();
    }
}

TEST_F(PreviewManagerScannerOps, withoutAScannerObjectTheOperationsChangeNothing)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    CqvScannerList::instance().registerFactory(CqvScriptedHookFactory::kKey, new CqvGoneScannerFactory);
    options().setCurrentImageIndex(4);
    manager.setImageCount(3);
    manager.setHolderAbsent(false);
    manager.slotLoadFilm();
    manager.slotLoadPreviousFilm();
    manager.slotEjectFilm();
    manager.slotCheckHolderChanged();
    manager.slotCorrectFilmstripOffset(CqvPointD(1.0, 1.0), false);
    EXPECT_EQ(options().getCurrentImageIndex(), 4);
    EXPECT_EQ(manager.getImageCount(), 3);
    EXPECT_FALSE(manager.isHolderAbsent());
    EXPECT_EQ(manager.getPrescan(), nullptr);
    EXPECT_FALSE(manager.isRestartWanted());
}

// ---- analog gain ----

TEST_F(PreviewManagerScannerOps, aChangedAnalogGainAsksOnceForANewPrescan)
{
    const struct
    {
        int posNeg;
        const char* state;
        const char* button;
        bool prescan;
    } cases[] = {{EqvActionPosNeg_Negative, "deactivated.", "No", false},
        {EqvActionPosNeg_Positive, "activated.", "Yes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        CqvPreviewManager& manager = makeManager(42);
        options().setPosNegMode(c.posNeg);
        CqvBoxAnswer answer(QString::fromLatin1(c.button));
        emit options().signalAnalogGainParamsChanged();
        ASSERT_EQ(answer.boxes.size(), 1u);
        EXPECT_EQ(answer.boxes[0].title, boxTitle(QString()));
        EXPECT_EQ(answer.boxes[0].text,
            QStringLiteral("Analog Gain was ") + QLatin1String(c.state)
                + QStringLiteral(
                    "<br>Your changes will be correctly reflected in the<br>preview after the next "
                    "prescan, only.<br><br>Do you want to start a new prescan now?"));
        EXPECT_TRUE(answer.boxes[0].informativeText.isEmpty());
        EXPECT_EQ(manager.getPrescan() != nullptr, c.prescan);
        finishPrescan();
    }
}

// ---- scanner warnings and the connection check ----

TEST_F(PreviewManagerScannerOps, noFilmFoundEndsAFeederRunAsDoneAndIsAWarningOtherwise)
{
    for (const bool feederRun : {true, false}) {
        SCOPED_TRACE(feederRun);
        CqvPreviewManager& manager = makeManager(42);
        if (feederRun) {
            // A run over three positions whose second page is under way.
            options().setBatchAmountLocked(true);
            options().setBatchAmount(3);
            ASSERT_EQ(manager.getScanPositions().size(), 3u);
            manager.setFeederPageCounter(1);
            manager.slotStartPrescanForADF();
            ASSERT_TRUE(manager.feederRunHasPages());
            ASSERT_TRUE(manager.getPreviewArea().isADFMode());
        }
        CqvBoxAnswer answer;
        manager.slotDisplayScannerWarnings(QStringLiteral("No film found!"));
        ASSERT_EQ(answer.boxes.size(), 1u);
        EXPECT_EQ(answer.boxes[0].title, boxTitle(feederRun ? QString() : QStringLiteral("Warning")));
        EXPECT_EQ(answer.boxes[0].text,
            feederRun ? QStringLiteral("BatchScan successfully completed.")
                      : QStringLiteral("Scan failed.\nFilm was not found."));
        EXPECT_FALSE(manager.feederRunHasPages());
        EXPECT_FALSE(manager.getPreviewArea().isADFMode());
        EXPECT_EQ(manager.getFeederPageCounter(), 0);
        EXPECT_FALSE(manager.getPreviewUI()->operationState().isBusy());
        finishPrescan();
        options().setBatchAmountLocked(false);
    }
}

// A feeder run over the images of the job list queues each page when the scan before it ends,
// without a prescan of its own. Out of film the run is over: a scan that ends afterwards queues
// no further page, and the run gives the current image back.
TEST_F(PreviewManagerScannerOps, noFilmFoundAlsoEndsAFeederRunWhosePagesFollowTheScans)
{
    CqvPreviewManager& manager = makeManager(42, holder(0, 3));
    options().setMultiImageScanner(true);
    // Three images of the holder in the job list, each with its frame.
    CqvScanFrame* front = manager.getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    for (int key = 0; key < 3; ++key)
        frameList().addScanPositionSource(key, CqvScanFrame::createCopy(*front, false), nullptr, 0, false);
    // The run frames its pages by itself; the images of the list were framed already.
    options().setAutoFrameADF(true);
    ASSERT_FALSE(frameList().sourceAt(0)->frameAt(0)->getAutoFrameADF());
    ASSERT_EQ(manager.getScanPositions(), (std::vector<int> {1, 2, 3}));
    options().setCurrentImageIndex(2);
    CqvLogCapture log;
    CqvPreviewManagerTestAccess::startFeederRun(manager, front);
    ASSERT_NE(manager.getProcessManager(), nullptr) << log.text().toStdString();
    ASSERT_EQ(manager.getProcessManager()->getProcesses().size(), 1);
    ASSERT_EQ(manager.getFeederPageCounter(), 1);
    ASSERT_FALSE(manager.getPreviewArea().isADFMode());

    CqvBoxAnswer answer;
    manager.slotDisplayScannerWarnings(QStringLiteral("No film found!"));
    EXPECT_EQ(answer.texts(), QStringList {QStringLiteral("BatchScan successfully completed.")});
    EXPECT_EQ(manager.getFeederPageCounter(), 0);
    EXPECT_EQ(options().getCurrentImageIndex(), 2);
    emit manager.getProcessManager()->signalScanningFinished(true);
    EXPECT_TRUE(manager.getProcessManager()->getProcesses().isEmpty()) << "a page after the end of the run";
    EXPECT_EQ(manager.getFeederPageCounter(), 0);

    manager.getProcessManager()->slotRemoveAllProcesses();
    options().setAutoFrameADF(false);
    options().setMultiImageScanner(false);
    frameList().clear(true);
}

// The positions a feeder run scans: a strip holder counts its images itself, and once an
// overview was taken only the ticked thumbnails go, or over a job list the images it holds.
TEST_F(PreviewManagerScannerOps, feederPositionsFollowTheHoldersCountAndTheOverviewsChoice)
{
    // A strip holder whose record says twelve images while five lie in it.
    SqvScannerScript script;
    script.imageCount = 5;
    CqvPreviewManager& manager = makeManager(0x1A0028, holder(3, 12), script);
    EXPECT_EQ(manager.getScanPositions(), (std::vector<int> {1, 2, 3, 4, 5}));
    EXPECT_EQ(manager.getImageCount(), 5);

    // Six thumbnails, the second and fourth unticked; the holder's count still ends the run.
    CqvPreviewManagerTestAccess::setOverview(manager, QList<QImage>() << QImage() << QImage() << QImage()
        << QImage() << QImage() << QImage(), QList<QRectF>());
    CqvPreviewManagerTestAccess::setThumbnailSelected(manager, 1, false);
    CqvPreviewManagerTestAccess::setThumbnailSelected(manager, 3, false);
    EXPECT_EQ(manager.getScanPositions(), (std::vector<int> {1, 3, 5}));

    // Over a job list the images it holds count, whatever the ticks; with only the selected
    // jobs, an image whose job is not selected stays out.
    CqvScanFrame* front = manager.getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    for (const int key : {1, 2, 4})
        frameList().addScanPositionSource(key, CqvScanFrame::createCopy(*front, false), nullptr, 0, false);
    EXPECT_EQ(manager.getScanPositions(), (std::vector<int> {2, 3, 5}));
    CqvGlobalFrameListEntry* third = frameList().entryOfScanFrame(frameList().sourceAt(frameList().indexOfSourceKey(2))->frameAt(0));
    ASSERT_NE(third, nullptr);
    third->clearFlags(CqvGlobalFrameListEntry::FlagSelected);
    frameList().setProcessOnlySelected(true);
    for (const int key : {1, 4}) {
        CqvGlobalFrameListEntry* entry = frameList().entryOfScanFrame(frameList().sourceAt(frameList().indexOfSourceKey(key))->frameAt(0));
        ASSERT_NE(entry, nullptr);
        entry->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    }
    EXPECT_EQ(manager.getScanPositions(), (std::vector<int> {2, 5}));
    frameList().setProcessOnlySelected(false);
    frameList().clear(true);
}

namespace {
// Whether the bus scanner below is plugged in: the list knows its device only then.
bool gBusPlugged = true;

class CqvBusScanner : public CqvScriptedScanner
{
public:
    explicit CqvBusScanner(const QString& device) : CqvScriptedScanner(scannerHead()), mDevice(device) { }
    std::vector<CqvScannerInfo> filterSupportedScanners(const std::vector<CqvScannerInfo>&) override
    {
        if (!gBusPlugged) return {};
        return {CqvScannerInfo(42, QStringLiteral("Bus,Scanner"), QStringLiteral("Varnel"),
            CqvScannerInfo::kConnectionUsb, mDevice, false)};
    }

private:
    QString mDevice;
};

class CqvBusScannerFactory : public CqvScannerFactoryBase
{
public:
    explicit CqvBusScannerFactory(const QString& device) : mDevice(device) { }
    CqvScannerBase* createDefaultScanner() override { return new CqvBusScanner(mDevice); }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override
    {
        ++made;
        return new CqvBusScanner(mDevice);
    }
    static inline int made = 0;

private:
    QString mDevice;
};
} // namespace

TEST_F(PreviewManagerScannerOps, theFirstBusCountsAsConnectedWithoutAskingTheScannerList)
{
    const struct
    {
        const char* device;
        bool plugged;
        bool connected;
        bool asked;
    } cases[] = {{"bus_0001", true, true, false}, {"bus_0001", false, true, false},
        {"bus_0002", true, true, true}, {"bus_0002", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " plugged " << c.plugged);
        gBusPlugged = true;
        const QString device = QString::fromLatin1(c.device);
        CqvScannerList::instance().registerFactory(
            CqvScriptedScannerFactory::kKey, new CqvBusScannerFactory(device));
        mManager.reset();
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:") + device, false, nullptr);
        mManager->showMainUserInterface(nullptr);
        gBusPlugged = c.plugged;
        const int before = CqvBusScannerFactory::made;
        CqvBoxAnswer answer;
        EXPECT_EQ(mManager->isScannerConnected(), c.connected);
        EXPECT_EQ(CqvBusScannerFactory::made > before, c.asked && c.plugged);
        if (c.connected) {
            EXPECT_TRUE(answer.boxes.empty());
        } else {
            ASSERT_EQ(answer.boxes.size(), 1u);
            EXPECT_EQ(answer.boxes[0].title, boxTitle(QStringLiteral("Error")));
            EXPECT_EQ(answer.boxes[0].text,
                QStringLiteral(
                    "The connection to your scanner has been lost.\nPlease check data cable and power "
                    "supply."));
        }
        gBusPlugged = true;
        mManager.reset();
    }
}

TEST_F(PreviewManagerScannerOps, theHolderCheckWaitsWhileTheScannerIsAtWork)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    CqvPreviewUI* window = manager.getPreviewUI();
    const struct
    {
        const char* name;
        std::function<void(bool)> set;
    } cases[] = {
        {"a prescan", [&](bool on) { window->operationState().setBusy(on); }},
        {"a final scan", [&](bool on) { window->operationState().setProcessingState(on ? 1 : 0); }},
        {"a calibration", [&](bool on) { window->slotAdaptForRunningOperation(on, 0); }},
    };
    // Another holder: a look that asked would restart.
    readsGive({holder(3)});
    CqvBoxAnswer answer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        const int before = reads();
        manager.slotCheckHolderChanged();
        EXPECT_EQ(reads(), before) << "the scanner is not asked";
        c.set(false);
    }
    EXPECT_FALSE(manager.isRestartWanted());
    EXPECT_TRUE(answer.boxes.empty());
    // Free again, the next look asks. The holder timer's pass that comes due while the restart
    // box is open (on a loaded machine the timer is overdue by then) asks no more.
    const int before = reads();
    bool passDuringTheBox = false;
    QTimer::singleShot(0, &manager, [&] {
        passDuringTheBox = true;
        manager.slotCheckHolderChanged();
    });
    manager.slotCheckHolderChanged();
    EXPECT_TRUE(passDuringTheBox) << "the restart box serves events";
    EXPECT_EQ(reads(), before + 1);
    EXPECT_TRUE(manager.isRestartWanted());
    ASSERT_EQ(answer.boxes.size(), 1u) << "one restart box";
}

TEST_F(PreviewManagerScannerOps, theWindowsFilmAndCalibrationCommandsReachTheScanner)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    CqvPreviewUI* window = manager.getPreviewUI();
    window->init(std::vector<int>());
    const Ui_qvPreviewUI_actions& actions = window->ui();
    actions.actionEject->trigger();
    actions.actionLoad->trigger();
    actions.actionPrevious->trigger();
    actions.actionScannerCalibrate->trigger();
    SqvScannerCalls& calls = mFactory->calls();
    EXPECT_EQ(calls.ejectFilm, 1);
    EXPECT_EQ(calls.prepareNextFilm, 1);
    EXPECT_EQ(calls.preparePreviousFilm, 1);
    EXPECT_TRUE(waitUntil([&] { return calls.calibrate == 1; }));
}

// ---- rough scan ----

// With Auto Exposure the two scanners that measure it take a rough scan on the overview thread
// at the first press of the prescan button, and the prescan at the next; any other scanner,
// or the option off, prescans at once.
TEST_F(PreviewManagerScannerOps, thePrescanButtonTakesARoughScanFirstOnlyWhereAutoExposureNeedsOne)
{
    struct Case
    {
        int model;
        bool autoExposure;
        bool rough;
    };
    const Case cases[] = {{kPromptingModel, true, true}, {kHolderModel, true, true}, {0x2D0FA0, true, false},
        {kPromptingModel, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SqvScannerScript script;
        script.overviewSize = QSize(30, 20);
        CqvPreviewManager& manager = makeManager(c.model, SqvScannerCaps(), script);
        // The manager has read the stored options; the user switches Auto Exposure now.
        options().setWantAutomaticColorbalance(c.autoExposure);
        QSignalSpy prescanned(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
        manager.slotStartPrescanSwitch();
        EXPECT_EQ(manager.isRoughScanStarted(), c.rough);
        EXPECT_EQ(manager.getPrescan() == nullptr, c.rough);
        if (c.rough) {
            EXPECT_FALSE(manager.isRoughScanAllowed());
            // The rough scan is an overview pass up to the current image (a magazine scans each
            // slide on its own); its thread goes after it.
            ASSERT_TRUE(waitUntil(
                [&] { return mFactory->calls().scanOverviewImage >= 1 && !manager.getOverviewThread(); }, NqvTestEnv::kPatienceMs));
            EXPECT_EQ(mFactory->calls().scanOverviewImage, c.model == kHolderModel ? 2 : 1);
            manager.slotStartPrescanSwitch();
            EXPECT_NE(manager.getPrescan(), nullptr) << "the second press prescans";
        }
        ASSERT_TRUE(waitUntil([&] { return prescanned.count() == 1; }, 60000));
        finishPrescan();
        if (!c.autoExposure) {
            // Without a rough scan the button shows the scan area empty before the new prescan
            // fills it again.
            QSignalSpy again(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
            manager.slotStartPrescanSwitch();
            EXPECT_TRUE(manager.getPreviewArea().getDisplayImageCopy().isNull()) << "the last preview is still shown";
            ASSERT_TRUE(waitUntil([&] { return again.count() == 1; }, 60000));
            finishPrescan();
        }
    }
    options().setWantAutomaticColorbalance(false);
}

// ---- positive and negative ----

// The scanner that learns the film from its holder refuses a change without one that holds
// film; with one, a change under a non-neutral analog gain offers the new prescan it needs.
TEST_F(PreviewManagerScannerOps, aFilmChangeNeedsTheHoldersMediaAndOffersAPrescanUnderAnalogGain)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(2));
    CqvPreviewUI* window = manager.getPreviewUI();
    ASSERT_NE(window, nullptr);
    options().setPosNegMode(EqvActionPosNeg_Positive);
    QAction negative;
    negative.setData(int(EqvActionPosNeg_Negative));
    window->frameFinding().setFilmHolder(nullptr);
    {
        CqvBoxAnswer answer;
        manager.slotPosNegChanged(&negative);
        ASSERT_EQ(answer.boxes.size(), 1u);
        EXPECT_EQ(answer.boxes.front().title, boxTitle(QStringLiteral("Warning")));
        EXPECT_EQ(answer.boxes.front().text, QStringLiteral("Please insert valid media and retry setting the material again."));
        EXPECT_EQ(options().getPosNegMode(), EqvActionPosNeg_Positive);
    }
    auto* holderWithFilm = new CqvFilmHolder(kHolderModel, false, 2, 0);
    holderWithFilm->setHolderType(1);
    ASSERT_TRUE(holderWithFilm->hasFrames());
    window->frameFinding().setFilmHolder(holderWithFilm);
    options().setAGBrightnessAmp(options().getAGVendorDefault() + 10.0);
    ASSERT_FALSE(options().isAnalogGainDefault());
    {
        CqvBoxAnswer answer(QStringLiteral("No"));
        manager.slotPosNegChanged(&negative);
        EXPECT_EQ(options().getPosNegMode(), EqvActionPosNeg_Negative);
        ASSERT_EQ(answer.boxes.size(), 1u);
        EXPECT_TRUE(answer.boxes.front().text.startsWith(QStringLiteral("Analog Gain was"))) << answer.texts().join('\n').toStdString();
        EXPECT_EQ(manager.getPrescan(), nullptr) << "\"No\" starts none";
    }
    options().setAGBrightnessAmp(options().getAGVendorDefault());
}

// ---- overview thumbnails ----

// An offset button moves its thumbnail's rectangle one pixel inside its overview image ("L"
// to the right, "R" to the left), tells the scanner and shows the moved part; at the image's
// edge, or for any other button name, nothing moves.
TEST_F(PreviewManagerScannerOps, anOffsetButtonMovesItsThumbnailInsideItsOverviewImage)
{
    CqvPreviewManager& manager = makeManager(kHolderModel, holder(3));
    // Each column has its own grey, so that a part shows where it was cut.
    QImage overview(40, 10, QImage::Format_RGB32);
    for (int x = 0; x < overview.width(); ++x)
        for (int y = 0; y < overview.height(); ++y) overview.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    struct Case
    {
        const char* button;
        int startLeft;
        // -1: nothing moves.
        int left;
    };
    const Case cases[] = {{"L1", 10, 11}, {"R1", 10, 9}, {"L1", 30, -1}, {"R1", 0, -1}, {"X1", 10, -1}, {"R0", 10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.startLeft));
        CqvPreviewManagerTestAccess::setOverview(manager, {overview}, {QRectF(c.startLeft, 0, 10, 10)});
        const int sent = mFactory->calls().setThumbnailPositionRects;
        QPushButton button;
        button.setObjectName(QLatin1String(c.button));
        QObject::connect(&button, &QPushButton::clicked, &manager, &CqvPreviewManager::slotMoveCurrentImage);
        button.click();
        if (c.left < 0) {
            EXPECT_EQ(manager.thumbnailPositionRects(), QList<QRectF> {QRectF(c.startLeft, 0, 10, 10)});
            EXPECT_EQ(mFactory->calls().setThumbnailPositionRects, sent);
            continue;
        }
        const QRectF moved(c.left, 0, 10, 10);
        EXPECT_EQ(manager.thumbnailPositionRects(), QList<QRectF> {moved});
        EXPECT_EQ(mFactory->calls().setThumbnailPositionRects, sent + 1);
        EXPECT_EQ(mFactory->calls().lastThumbnailPositionRects(), QList<QRectF> {moved});
        ASSERT_EQ(manager.thumbnailItems().size(), 1u);
        EXPECT_EQ(manager.thumbnailItems().front().image, overview.copy(moved.toRect()));
    }
}
