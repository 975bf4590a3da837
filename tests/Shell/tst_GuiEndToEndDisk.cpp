// The user's disk, in the program itself on a real X display (Xvfb) with the real import
// plug-in: the bitmap store's temporary files go to a small file system of the test's own (a
// tmpfs of 1 GiB), whose use is watched on a thread of its own while the window is driven by
// keys and its file dialog, as a user drives it. Pictures written as the most common
// scientific writer writes them by default: 16-bit RGB, XResolution 1 and no resolution unit.
// Registered as the CTest "GuiEndToEndDisk" under an X display of its own (and so in the
// stress script's runs); on any other platform it is skipped.
#include "../Files/qvTiffFixtures.h"
#include "../Preview/qvPhotoFiles.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvSmallTmpfs.h"

#include "Image/qvBitmapMemory.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {
using namespace NqvGuiDriver;
using namespace NqvPhotoFiles;

constexpr qint64 kDiskBytes = qint64(1) << 30;

// The most the store's files take on the small disk at any moment, and the longest the window
// goes without handling its events, sampled on a thread of their own from construction to
// stop(). The window's heartbeat is a timer on its own thread.
class CqvStoreAndWindowWatch
{
public:
    explicit CqvStoreAndWindowWatch(const CqvSmallTmpfs& disk)
        : mDisk(disk), mBase(disk.usedBytes()), mLastBeat(now())
    {
        mBeat.setInterval(20);
        QObject::connect(&mBeat, &QTimer::timeout, [this] { mLastBeat = now(); });
        mBeat.start();
        mThread = std::thread([this] {
            while (!mStop.load()) {
                mPeak = std::max(mPeak.load(), mDisk.usedBytes() - mBase);
                mLongestGap = std::max(mLongestGap.load(), now() - mLastBeat.load());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~CqvStoreAndWindowWatch() { stop(); }
    void stop()
    {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        mBeat.stop();
    }
    qint64 peakBytes() const { return mPeak.load(); }
    qint64 longestGapMs() const { return mLongestGap.load(); }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    const CqvSmallTmpfs& mDisk;
    const qint64 mBase;
    QTimer mBeat;
    std::atomic<qint64> mLastBeat;
    std::atomic<qint64> mPeak {0};
    std::atomic<qint64> mLongestGap {0};
    std::atomic<bool> mStop {false};
    std::thread mThread;
};

// The picture as tifffile writes it when given no resolution.
QString writeUnitlessPicture(const QString& path, int width, int height, bool negative)
{
    SqvPhoto photo;
    photo.width = width;
    photo.height = height;
    photo.bits = 16;
    photo.resolution = 1.0f;
    photo.unit = RESUNIT_NONE;
    photo.negative = negative;
    return writePhoto(path, photo);
}

class GuiEndToEndDisk : public ScanRoadCheckpoint
{
protected:
    // Whether this test may mount its small disk: as root, or as the root of namespaces of its
    // own (inFreshProcess then runs it in them).
    static bool canMount() { return ::geteuid() == 0 || canMountOwnDisks(); }
    static bool ownMounts() { return ::geteuid() != 0 && canMountOwnDisks(); }

    // Whether the walk goes on here: under an X display, with the right to mount its disk, in
    // the fresh process that inFreshProcess starts (the first process only waits for it).
    // Otherwise the test is skipped or handed over, and `walking` is false.
    void enterTheWalk(bool* walking)
    {
        *walking = false;
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndDisk runs it under Xvfb";
        if (!canMount()) GTEST_SKIP() << "no file system of its own can be mounted here";
        if (!inFreshProcess(QString(), ownMounts())) return;
        qputenv(
            "XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        *walking = true;
    }

    void takeTheWindow(CqvMainFloater* floater)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* previewWidget = waitForDocumentPreview();
        ASSERT_NE(previewWidget, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        ASSERT_NE(mProgram->getPreviewUI(), nullptr);
        mQuit = mProgram->getPreviewUI()->ui().actionQuit;
    }

    // The small disk mounted in the test's folder and made the store's folder, as a user sets
    // the folder for temporary files; the RAM the store may take is `ramMiB`, so that the
    // store's files carry what is beyond.
    void putTheStoreOnASmallDisk(int ramMiB, qint64 diskBytes = kDiskBytes)
    {
        mDisk = std::make_unique<CqvSmallTmpfs>(mDir.filePath(QStringLiteral("small-disk")), diskBytes);
        ASSERT_TRUE(mDisk->isMounted()) << mDisk->why().toStdString();
        mRamBefore = options().getMMFRamLimit();
        options().setSelectedTempPath(mDisk->path());
        options().setMMFRamLimit(ramMiB);
        ASSERT_TRUE(NqvBitmapMemory::temporaryFolder().startsWith(mDisk->path()))
            << NqvBitmapMemory::temporaryFolder().toStdString();
    }

    // Open by the window's file dialog, and the wait until the window has the file's frame: its
    // prescan is done and its first run, with the first histogram, begins.
    void openUntilItsFrameShows(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
                    && area.getFrontFrame()
                    && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
            },
            NqvTestEnv::kPatienceMs))
            << "no frame for " << path.toStdString();
    }

    void pressCtrl(CqvMainFloater* floater, Qt::Key key)
    {
        QApplication::setActiveWindow(floater);
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : floater, key, Qt::ControlModifier);
    }

    // The store's refusals in the log since the test began.
    QStringList refusals() const
    {
        QStringList found;
        for (const QString& line : mLog.lines())
            if (line.contains(QLatin1String("Cannot make a temporary file"))
                || line.contains(QLatin1String("Could not allocate enough memory")))
                found << line;
        return found;
    }

    // The message boxes the window shows from start() on whose text holds `containing` (every
    // box when it is empty), each counted once however long it stays; with `closeEach` each is
    // closed with OK a moment after it shows, as a user closes it after reading it.
    struct SqvSeenBoxes
    {
        QString containing;
        bool closeEach = false;
        QTimer look;
        QList<QPointer<QMessageBox>> seen;
        QStringList texts;
        void start()
        {
            look.setInterval(10);
            QObject::connect(&look, &QTimer::timeout, [this] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(widget);
                    if (!box || !box->isVisible() || (!containing.isEmpty() && !box->text().contains(containing)))
                        continue;
                    if (std::any_of(seen.begin(), seen.end(),
                            [box](const QPointer<QMessageBox>& b) { return b == box; }))
                        continue;
                    seen << box;
                    texts << box->text() + QStringLiteral(" / ") + box->informativeText();
                    if (!closeEach) continue;
                    const QPointer<QMessageBox> open(box);
                    QTimer::singleShot(300, [open] {
                        if (open) open->accept();
                    });
                }
            });
            look.start();
        }
        bool anyShown() const
        {
            return std::any_of(seen.begin(), seen.end(), [](const QPointer<QMessageBox>& b) { return b && b->isVisible(); });
        }
    };
    // The boxes that tell of a refused temporary file.
    struct SqvRefusalBoxes : SqvSeenBoxes
    {
        SqvRefusalBoxes() { containing = QStringLiteral("temporary files"); }
    };

    CqvPreviewManager* mProgram = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
    std::unique_ptr<CqvSmallTmpfs> mDisk;
    int mRamBefore = 0;
};

// An 1800 x 1200 colour negative at 1 ppi opened, and Ctrl+3 pressed while the window still
// draws its first histogram, a few event turns later each time, eight pictures in a row. Before,
// the histogram of each run was counted in a block of the frame's area in inches at the
// bitmap's 72 ppi: 129,600 x 86,400 pixels, a temporary file of 67 GB, which a user's disk with
// the room took whole while the window waited for it. Now the picture is taken at 72 ppi and a
// histogram is counted over the pixels the bitmap holds: the store stays within a few times
// the picture's size, nothing is refused, and the window keeps answering.
TEST_F(GuiEndToEndDisk, theNegativeSwitchRacedAgainstTheFirstHistogramKeepsTheStoreToThePicture)
{
    bool walking = false;
    enterTheWalk(&walking);
    if (!walking) return;
    constexpr int kRounds = 8;
    // The picture's 16-bit RGB bitmap is 13 MB; its preview, the chain's copies and blocks
    // take a few of them.
    constexpr qint64 kMostStoreBytes = qint64(384) << 20;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        ASSERT_NO_FATAL_FAILURE(putTheStoreOnASmallDisk(64));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        SqvRefusalBoxes boxes;
        boxes.start();
        CqvStoreAndWindowWatch watch(*mDisk);
        CqvPreviewArea& area = mProgram->getPreviewArea();
        for (int round = 0; round < kRounds; ++round) {
            const QString path = writeUnitlessPicture(
                QDir(pictures).filePath(QStringLiteral("negative-%1.tif").arg(round)), 1800, 1200, true);
            ASSERT_FALSE(path.isEmpty());
            ASSERT_NO_FATAL_FAILURE(openUntilItsFrameShows(floater, path)) << "round " << round;
            for (int turn = 0; turn < round % 4; ++turn) QApplication::processEvents();
            pressCtrl(floater, Qt::Key_3);
            ASSERT_EQ(area.getFrontFrame()->getFilmType(), CqvScanFrameInfo::kFilmNegative)
                << "round " << round;
            ASSERT_TRUE(NqvPreviewTest::settle(area)) << "round " << round << ": the window did not settle";
            // 1800 x 1200 pixels at 72 ppi, not at 1.
            const CqvRectD inches = area.getFrontFrame()->getAreaInches().boundingRect();
            EXPECT_NEAR(inches.right - inches.left, 1800.0 / 72.0, 0.01) << "round " << round;
            EXPECT_NEAR(inches.bottom - inches.top, 1200.0 / 72.0, 0.01) << "round " << round;
        }
        watch.stop();
        std::fprintf(stderr,
            "the store took at most %.1f MB; the window went at most %lld ms without its events\n",
            double(watch.peakBytes()) / 1048576.0, (long long)watch.longestGapMs());
        EXPECT_LE(watch.peakBytes(), kMostStoreBytes) << "the store grew beyond the picture's needs";
        EXPECT_LT(watch.longestGapMs(), NqvTestEnv::kPatienceMs) << "the window stopped answering";
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join('\n').toStdString();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
        options().setMMFRamLimit(mRamBefore);
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
}

// A 3000 x 2000 picture at 1 ppi: its frame is 41.7 x 27.8 inches (72 ppi), not 3000 x 2000,
// and a film setting changed back and forth asks the store for nothing it refuses (before, the
// log had "Cannot make a temporary file of 186723372696 bytes" at every change, and the user
// saw nothing). Then the disk is filled to its margin and the RAM taken away: the picture's
// runs are refused, and the user is told so once, with the picture's name, however many
// settings are changed after.
TEST_F(GuiEndToEndDisk, aPictureAtOnePpiIsTakenAt72PpiAndARefusedStoreIsToldOnce)
{
    bool walking = false;
    enterTheWalk(&walking);
    if (!walking) return;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        ASSERT_NO_FATAL_FAILURE(putTheStoreOnASmallDisk(64));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString path
            = writeUnitlessPicture(QDir(pictures).filePath(QStringLiteral("one-ppi.tif")), 3000, 2000, false);
        ASSERT_FALSE(path.isEmpty());
        SqvRefusalBoxes boxes;
        boxes.start();
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_NO_FATAL_FAILURE(openUntilItsFrameShows(floater, path));
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        const CqvRectD inches = area.getFrontFrame()->getAreaInches().boundingRect();
        EXPECT_NEAR(inches.right - inches.left, 3000.0 / 72.0, 0.01);
        EXPECT_NEAR(inches.bottom - inches.top, 2000.0 / 72.0, 0.01);
        for (Qt::Key key : {Qt::Key_3, Qt::Key_1, Qt::Key_3, Qt::Key_1}) {
            pressCtrl(floater, key);
            ASSERT_TRUE(NqvPreviewTest::settle(area));
        }
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join('\n').toStdString();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();

        // No RAM, and a disk with nothing beyond its margin: every setting's run is refused.
        options().setMMFRamLimit(0);
        QFile ballast(mDisk->path() + QStringLiteral("/ballast"));
        ASSERT_TRUE(ballast.open(QIODevice::WriteOnly));
        const qint64 reservable = NqvBitmapMemory::reservableBytes(NqvBitmapMemory::temporaryFolder());
        ASSERT_EQ(::posix_fallocate(ballast.handle(), 0, off_t(std::max<qint64>(reservable, 1))), 0);
        for (Qt::Key key : {Qt::Key_3, Qt::Key_1, Qt::Key_3, Qt::Key_1}) {
            pressCtrl(floater, key);
            ASSERT_TRUE(NqvPreviewTest::settle(area));
        }
        EXPECT_FALSE(refusals().isEmpty()) << "nothing was refused: the test did not reach its point";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, NqvTestEnv::kPatienceMs))
            << "the user was not told of the refused store";
        // Every event queued by the runs is handled before the boxes are counted.
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
        EXPECT_TRUE(boxes.texts.value(0).contains(QLatin1String("one-ppi.tif")))
            << boxes.texts.value(0).toStdString();
        for (const QPointer<QMessageBox>& box : boxes.seen)
            if (box) box->accept();
        ballast.remove();
        options().setMMFRamLimit(mRamBefore);
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
}

// A picture whose bitmap is larger than what the folder for temporary files has free, opened
// after a picture that fits: before, the store's refusal and then "The picture ... could not be
// opened. no memory for the bitmap" came up, one box over the other. Now one box says that the
// picture is too large for the free space of that folder, with its sizes and the folder, and the
// window goes back to the picture before, as after any file it cannot read.
TEST_F(GuiEndToEndDisk, aPictureTooLargeForTheTemporaryFolderIsToldInOneBoxAndThePictureBeforeStays)
{
    bool walking = false;
    enterTheWalk(&walking);
    if (!walking) return;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        // 96 MiB for the store's files and 64 MiB of RAM, as the other walks of this disk give
        // it: the large picture's 16-bit RGB bitmap of about 122 MB goes to a file, which cannot
        // be had.
        ASSERT_NO_FATAL_FAILURE(putTheStoreOnASmallDisk(64, qint64(96) << 20));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString small
            = writeUnitlessPicture(QDir(pictures).filePath(QStringLiteral("fits.tif")), 600, 400, false);
        ASSERT_FALSE(small.isEmpty());
        // Bands of two greys, deflated: a file of a few hundred kilobytes for 120 MB of pixels.
        NqvTiffFixtures::SqvFixture large;
        large.width = 5000;
        large.height = 4000;
        large.bits = 16;
        large.samples = 3;
        large.photometric = PHOTOMETRIC_RGB;
        large.compression = COMPRESSION_ADOBE_DEFLATE;
        large.rowsPerStrip = 64;
        large.sample = [](uint32_t, uint32_t y, uint16_t s) { return uint32_t((y / 200) % 2 ? 40000 : 12000 + 3000 * s); };
        const QString tooLarge = QDir(pictures).filePath(QStringLiteral("too-large.tif"));
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(tooLarge, large));

        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_NO_FATAL_FAILURE(openUntilItsFrameShows(floater, small));
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        const CqvRotatedRectD before = area.getFrontFrame()->getAreaInches();
        SqvSeenBoxes boxes;
        boxes.closeEach = true;
        boxes.start();
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, tooLarge));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, NqvTestEnv::kPatienceMs))
            << "the user was not told of the picture";
        // The box closed, the window reads the picture before again.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !boxes.anyShown() && mProgram->getSourcePath() == QStringLiteral("file:") + small && !mProgram->getPrescan()
                    && area.getFrontFrame() && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
            },
            NqvTestEnv::kPatienceMs))
            << "the window did not go back to " << small.toStdString() << ": " << mProgram->getSourcePath().toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        // Every event the refusal queued is handled before the boxes are counted.
        QApplication::processEvents();
        EXPECT_FALSE(refusals().isEmpty()) << "the store refused nothing: the test did not reach its point";
        ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
        const QString told = boxes.texts.first();
        EXPECT_TRUE(told.contains(QLatin1String("too-large.tif"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String("too large for the free space"))) << told.toStdString();
        EXPECT_TRUE(told.contains(NqvBitmapMemory::temporaryFolder())) << told.toStdString();
        EXPECT_TRUE(told.contains(QRegularExpression(QStringLiteral("needs a temporary file of \\d+ MB")))) << told.toStdString();
        EXPECT_TRUE(told.contains(QRegularExpression(QStringLiteral("of the \\d+ MB free")))) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("no memory for the bitmap"))) << told.toStdString();
        // The picture before, as it was.
        EXPECT_TRUE(area.getFrontFrame()->getAreaInches().isEqual(before, 1e-6));
        options().setMMFRamLimit(mRamBefore);
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
}
} // namespace
