// A long session in the program itself on a real X display (Xvfb): pictures opened one after
// another through the window's file dialog, as a user opens them, with the process's open file
// descriptors (/proc/self/fd) and threads (/proc/self/task) counted once the window has settled
// after each. After a few opens of warm-up (the caches, pools and watchers a first use starts)
// neither may grow with the pictures: a descriptor or a thread left behind by each opened
// picture runs the count out of its bound. Registered as the CTest "GuiEndToEndLongSession"
// under an X display of its own; on any other platform it is skipped.
//
// GuiEndToEndLongSessionMeasure is the full measurement that scripts/long-session.sh runs (and
// only it: it is skipped unless QV_LONG_SESSION=1): 200 pictures opened, 50 of them processed,
// and the light table on a folder of 2,000 small pictures scrolled end to end, with the
// resident memory, threads and descriptors printed per picture.
#include "../Preview/qvPhotoFiles.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvProcessByTheButton.h"

#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvChunkCache.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include <QtCore/QFile>
#include <QtCore/QThreadPool>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include <dirent.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
using namespace NqvGuiDriver;
using namespace NqvPhotoFiles;

// What the process holds at one moment.
struct SqvUsage
{
    int fds = 0;
    int threads = 0;
    // Of the threads, those of thread pools ("Thread (pooled)"), which a pool starts as its work
    // comes, up to the pool's most, and ends once idle for a while.
    int pooled = 0;
    long rssKb = 0;
    // Where the resident memory is: the heap's blocks in use, the bitmaps' RAM stores and the
    // released pixel blocks kept for the next bitmap.
    long heapKb = 0;
    long bitmapKb = 0;
    long cacheKb = 0;
    // Of the resident memory, the pages of mapped files and of shared memory (X images among
    // them), and the heap's free blocks that it keeps from the system.
    long fileKb = 0;
    long sharedKb = 0;
    long heapFreeKb = 0;
};

// The entries of a folder under /proc/self, "." and ".." left out.
int entriesOf(const char* folder)
{
    DIR* dir = opendir(folder);
    if (!dir) return -1;
    int count = 0;
    while (const dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') ++count;
    closedir(dir);
    return count;
}

SqvUsage usageNow()
{
    SqvUsage usage;
    // The listing's own descriptor is open while /proc/self/fd is read.
    usage.fds = entriesOf("/proc/self/fd") - 1;
    usage.threads = entriesOf("/proc/self/task");
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++usage.pooled;
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) usage.rssKb = line.mid(6).trimmed().split(' ').value(0).toLong();
            else if (line.startsWith("RssFile:")) usage.fileKb = line.mid(8).trimmed().split(' ').value(0).toLong();
            else if (line.startsWith("RssShmem:")) usage.sharedKb = line.mid(9).trimmed().split(' ').value(0).toLong();
    const struct mallinfo2 heap = mallinfo2();
    usage.heapKb = long((heap.uordblks + heap.hblkhd) / 1024);
    usage.heapFreeKb = long(heap.fordblks / 1024);
    usage.bitmapKb = long(NqvBitmapMemory::usedBytes() / 1024);
    usage.cacheKb = long(NqvChunkCache::cachedBytes() / 1024);
    return usage;
}

// Each figure of `peak` raised to `now`'s where that is higher.
void raisePeak(SqvUsage& peak, const SqvUsage& now)
{
    peak.fds = std::max(peak.fds, now.fds);
    peak.threads = std::max(peak.threads, now.threads);
    peak.rssKb = std::max(peak.rssKb, now.rssKb);
    peak.heapKb = std::max(peak.heapKb, now.heapKb);
    peak.bitmapKb = std::max(peak.bitmapKb, now.bitmapKb);
    peak.cacheKb = std::max(peak.cacheKb, now.cacheKb);
}

QString describe(const std::vector<SqvUsage>& series)
{
    QString text;
    for (size_t i = 0; i < series.size(); ++i)
        text += QStringLiteral("\n  open %1: %2 fds, %3 threads (%4 pooled), %5 MB")
                    .arg(i + 1)
                    .arg(series[i].fds)
                    .arg(series[i].threads)
                    .arg(series[i].pooled)
                    .arg(series[i].rssKb / 1024.0, 0, 'f', 1);
    return text;
}

class GuiEndToEndLongSession : public ScanRoadCheckpoint
{
protected:
    // The scanning window's preview manager and Quit, once the window shows.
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

    // `count` small pictures in `folder`, TIFFs and JPEGs by turns, each of its own size so
    // that no two opens are the same.
    static QStringList writePictures(const QString& folder, int count, int width, int height)
    {
        QStringList paths;
        EXPECT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < count; ++i) {
            const int w = width + i % 7;
            const int h = height + i % 5;
            if (i % 2 == 0) {
                SqvPhoto photo;
                photo.width = w;
                photo.height = h;
                photo.bits = i % 4 == 0 ? 16 : 8;
                photo.resolution = 300.0f;
                paths << writePhoto(QDir(folder).filePath(QStringLiteral("picture-%1.tif").arg(i, 4, 10, QLatin1Char('0'))), photo);
            } else {
                QImage picture(w, h, QImage::Format_RGB32);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, (i * 37) % 256));
                const QString path = QDir(folder).filePath(QStringLiteral("picture-%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
                paths << (picture.save(path, "JPEG", 90) ? path : QString());
            }
            EXPECT_FALSE(paths.last().isEmpty()) << "picture " << i;
        }
        return paths;
    }

    // Open by the window's file dialog, and the wait until the window has the file's frame and
    // its preview has settled.
    void openByTheDialog(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mProgram->getSourcePath() == QStringLiteral("file:") + path; }, NqvTestEnv::kPatienceMs))
            << mProgram->getSourcePath().toStdString();
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mProgram->getPrescan() && area.getFrontFrame()
                && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, NqvTestEnv::kPatienceMs))
            << "a dialog stayed open after the open";
    }

    // The Scan button, and the wait until its run has written a new file into the front
    // frame's folder, with no message box on the way.
    void processByTheButton(CqvMainFloater* floater)
    {
        const QString folder = mProgram->getPreviewArea().getFrontFrame()->getDirectory();
        processByTheScanButton(floater, mProgram, folder, NqvTestEnv::kPatienceMs);
    }

    CqvPreviewManager* mProgram = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
};

// Fifty opens, every tenth picture processed (the first in the warm-up): after the warm-up the
// descriptors and the threads outside the pools stay within a few of their count then, and the
// pools' threads within the global pool's most beside theirs (a pool grows with the work at
// once, up to its most). What comes and goes is counted again until it is back within its
// bound; what each picture leaves behind never goes.
TEST_F(GuiEndToEndLongSession, fiftyOpenedPicturesLeaveNoDescriptorOrThreadBehind)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndLongSession runs it under Xvfb";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    constexpr int kOpens = 50;
    constexpr int kWarmUp = 5;
    // Well below one per picture over the 45 opens after the warm-up.
    constexpr int kSlackFds = 6;
    constexpr int kSlackThreads = 4;
    const int slackPooled = QThreadPool::globalInstance()->maxThreadCount();
    std::vector<SqvUsage> series;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QStringList paths = writePictures(QDir(pictures).filePath(QStringLiteral("session")), kOpens, 400, 300);
        // The most after the warm-up: descriptors, threads outside the pools, pooled threads.
        SqvUsage bound;
        for (int i = 0; i < kOpens; ++i) {
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, paths[i])) << "open " << i + 1;
            if (i % 10 == 4) ASSERT_NO_FATAL_FAILURE(processByTheButton(floater)) << "open " << i + 1;
            SqvUsage now = usageNow();
            if (i + 1 > kWarmUp)
                (void)QTest::qWaitFor([&] {
                    now = usageNow();
                    return now.fds <= bound.fds && now.threads - now.pooled <= bound.threads
                        && now.pooled <= bound.pooled;
                }, 10000);
            series.push_back(now);
            if (i + 1 == kWarmUp) {
                bound.fds = now.fds + kSlackFds;
                bound.threads = now.threads - now.pooled + kSlackThreads;
                bound.pooled = now.pooled + slackPooled;
            } else if (i + 1 > kWarmUp) {
                ASSERT_LE(now.fds, bound.fds) << "descriptors grow with the opened pictures:" << describe(series).toStdString();
                ASSERT_LE(now.threads - now.pooled, bound.threads) << "threads grow with the opened pictures:" << describe(series).toStdString();
                ASSERT_LE(now.pooled, bound.pooled) << "pooled threads grow with the opened pictures:" << describe(series).toStdString();
            }
        }
        std::fprintf(stderr, "%s\n", describe(series).toLocal8Bit().constData());
        // Fifty opens are an ordinary session: no error in the log.
        QStringList errors;
        for (const QString& line : mLog.lines())
            if (line.contains(QLatin1String("Error"))) errors << line;
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    };
    const int exitCode = runProgramThrough(use, mQuit);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(series.size(), size_t(kOpens));
}

// The same four pictures opened sixty times, every tenth processed: nothing new is kept (the
// frame list holds the four), so what the heap keeps of freed blocks must stay small. Before,
// the heap kept the large blocks it had freed in its arenas: its free blocks grew to some
// 300 MB over the sixty opens, and the resident memory with them.
TEST_F(GuiEndToEndLongSession, theSameFewPicturesOpenedAgainAndAgainLeaveNoGrowingFreeHeapBehind)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndLongSession runs it under Xvfb";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    constexpr int kOpens = 60;
    // Well above the twenty to eighty megabytes the heap keeps free now, well below what grew.
    constexpr long kMostHeapFreeKb = 160 * 1024;
    std::vector<SqvUsage> series;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QStringList paths = writePictures(QDir(pictures).filePath(QStringLiteral("again")), 4, 400, 300);
        for (int i = 0; i < kOpens; ++i) {
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, paths[i % 4])) << "open " << i + 1;
            if (i % 10 == 4) ASSERT_NO_FATAL_FAILURE(processByTheButton(floater)) << "open " << i + 1;
            series.push_back(usageNow());
        }
        QString figures;
        for (size_t i = 9; i < series.size(); i += 10)
            figures += QStringLiteral("\n  open %1: %2 MB resident, heap %3 MB in use and %4 MB free")
                           .arg(i + 1)
                           .arg(series[i].rssKb / 1024.0, 0, 'f', 1)
                           .arg(series[i].heapKb / 1024.0, 0, 'f', 1)
                           .arg(series[i].heapFreeKb / 1024.0, 0, 'f', 1);
        std::fprintf(stderr, "%s\n", figures.toLocal8Bit().constData());
        EXPECT_LE(series.back().heapFreeKb, kMostHeapFreeKb) << "the heap keeps what it freed:" << figures.toStdString();
    };
    const int exitCode = runProgramThrough(use, mQuit);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(series.size(), size_t(kOpens));
}

class GuiEndToEndLongSessionMeasure : public GuiEndToEndLongSession
{
protected:
    // The light table's entries whose cells show in its grid, and whether each has its thumbnail.
    static bool visibleThumbnailsLoaded(CqvZRXThumbnailGraphicsView* grid, int* shown)
    {
        CqvZRXThumbnailProxyModel* proxy = CqvZRXThumbnailController::instance().thumbnailProxyModel();
        const QRect viewport = grid->viewport()->rect();
        int count = 0;
        bool loaded = true;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            if (!grid->visualRect(index).intersects(viewport)) continue;
            ++count;
            auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
            if (!obj || !obj->isLoadFinished()) loaded = false;
        }
        if (shown) *shown = count;
        return loaded && count > 0;
    }
};

void printUsage(const char* what, const SqvUsage& usage)
{
    std::printf("%-40s %5d fds %4d threads %8.1f MB resident (heap %.1f, bitmaps %.1f, block cache %.1f, "
                "heap free %.1f, files %.1f, shared %.1f)\n",
        what, usage.fds, usage.threads, usage.rssKb / 1024.0, usage.heapKb / 1024.0, usage.bitmapKb / 1024.0,
        usage.cacheKb / 1024.0, usage.heapFreeKb / 1024.0, usage.fileKb / 1024.0, usage.sharedKb / 1024.0);
    std::fflush(stdout);
}

void printGrowth(const char* what, const SqvUsage& from, const SqvUsage& to, int pictures)
{
    std::printf("%s: %+d fds, %+d threads, %+.1f MB over %d pictures; per picture %+.3f fds, %+.3f threads, %+.1f kB\n",
        what, to.fds - from.fds, to.threads - from.threads, (to.rssKb - from.rssKb) / 1024.0, pictures,
        double(to.fds - from.fds) / pictures, double(to.threads - from.threads) / pictures,
        double(to.rssKb - from.rssKb) / pictures);
    std::fflush(stdout);
}

// The full measurement of scripts/long-session.sh; it prints its figures and holds nothing
// against them but that the window went through the session.
TEST_F(GuiEndToEndLongSessionMeasure, twoHundredOpensFiftyProcessedAndTheLightTableOnTwoThousand)
{
    if (qgetenv("QV_LONG_SESSION") != "1") GTEST_SKIP() << "the measurement of scripts/long-session.sh (QV_LONG_SESSION=1)";
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // QV_LONG_SESSION_OPENS and QV_LONG_SESSION_TABLE change the counts, for a shorter look.
    const int kOpens = qEnvironmentVariableIntValue("QV_LONG_SESSION_OPENS") > 10 ? qEnvironmentVariableIntValue("QV_LONG_SESSION_OPENS") : 200;
    constexpr int kWarmUp = 10;
    const int kTablePictures = qEnvironmentVariableIntValue("QV_LONG_SESSION_TABLE") > 0 ? qEnvironmentVariableIntValue("QV_LONG_SESSION_TABLE") : 2000;
    // QV_LONG_SESSION_SAME=N opens the same N pictures by turns: the frame list then stops
    // growing after the first N, and what still grows is held by nothing a user opened.
    const int kSame = qEnvironmentVariableIntValue("QV_LONG_SESSION_SAME") > 1 ? qEnvironmentVariableIntValue("QV_LONG_SESSION_SAME") : 0;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(takeTheWindow(floater));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QStringList paths = writePictures(QDir(pictures).filePath(QStringLiteral("session")), kSame ? kSame : kOpens, 400, 300);
        printUsage("the window at rest", usageNow());
        SqvUsage afterWarmUp;
        SqvUsage peak;
        for (int i = 0; i < kOpens; ++i) {
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, paths[kSame ? i % kSame : i])) << "open " << i + 1;
            // Every fourth picture processed: 50 of the 200.
            if (i % 4 == 3) ASSERT_NO_FATAL_FAILURE(processByTheButton(floater)) << "open " << i + 1;
            const SqvUsage now = usageNow();
            raisePeak(peak, now);
            if (i + 1 == kWarmUp) afterWarmUp = now;
            if ((i + 1) % 10 == 0) printUsage(qPrintable(QStringLiteral("after open %1 (%2 processed)").arg(i + 1).arg((i + 1) / 4)), now);
        }
        const SqvUsage afterOpens = usageNow();
        printGrowth("opens after the warm-up", afterWarmUp, afterOpens, kOpens - kWarmUp);
        printUsage("peak over the opens", peak);

        // The light table on a folder of 2,000 small pictures, opened from one of them.
        const QStringList table = writePictures(QDir(pictures).filePath(QStringLiteral("table")), kTablePictures, 160, 120);
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, table.first()));
        const SqvUsage beforeTable = usageNow();
        printUsage("before the light table", beforeTable);
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        if (QToolButton* button = buttonOf(floater, ui->ui().actionZRX)) QTest::mouseClick(button, Qt::LeftButton);
        else ASSERT_TRUE(clickToolbarItem(floater, ui->ui().actionZRX)) << "no light-table button";
        CqvZRXSplitter* splitter = floater->window()->findChild<CqvZRXSplitter*>();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!splitter) splitter = widget->findChild<CqvZRXSplitter*>();
        ASSERT_NE(splitter, nullptr);
        CqvZRXThumbnailProxyModel* proxy = CqvZRXThumbnailController::instance().thumbnailProxyModel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->isOpen(); }, NqvTestEnv::kPatienceMs)) << "the light table did not open";
        CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
        // The light table shows the pictures folder: a double-click on the folder of 2,000 goes in.
        const QString tableFolder = QFileInfo(table.first()).absolutePath();
        QModelIndex folderEntry;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int row = 0; row < proxy->rowCount() && !folderEntry.isValid(); ++row) {
                auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(proxy->index(row, 0)).internalPointer());
                if (obj && obj->isDirectory() && QFileInfo(obj->filePath()) == QFileInfo(tableFolder)) folderEntry = proxy->index(row, 0);
            }
            return folderEntry.isValid();
        }, NqvTestEnv::kPatienceMs)) << "the light table shows no folder " << tableFolder.toStdString();
        grid->scrollTo(folderEntry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->visualRect(folderEntry).intersects(grid->viewport()->rect()); }, NqvTestEnv::kPatienceMs));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(folderEntry).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(folderEntry).center());
        printUsage("light table on the pictures folder", usageNow());
        for (int waited = 0; proxy->rowCount() < kTablePictures; ++waited) {
            ASSERT_LT(waited, 30) << "the light table shows " << proxy->rowCount() << " entries of " << kTablePictures;
            (void)QTest::qWaitFor([&] { return proxy->rowCount() >= kTablePictures; }, 10000);
            printUsage(qPrintable(QStringLiteral("light table, %1 entries").arg(proxy->rowCount())), usageNow());
        }
        QScrollBar* bar = grid->verticalScrollBar();
        ASSERT_TRUE(bar);
        // End to end, a page at a time as clicks in the scroll bar's trough go, each page
        // waited for until its thumbnails show.
        int pages = 0;
        int shown = 0;
        SqvUsage tablePeak;
        for (;;) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return visibleThumbnailsLoaded(grid, &shown); }, NqvTestEnv::kPatienceMs))
                << "page " << pages << " shows its thumbnails not";
            const SqvUsage now = usageNow();
            raisePeak(tablePeak, now);
            if (pages % 20 == 0) printUsage(qPrintable(QStringLiteral("light table, page %1 (%2 shown)").arg(pages).arg(shown)), now);
            if (bar->value() >= bar->maximum()) break;
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            ++pages;
        }
        const SqvUsage afterTable = usageNow();
        printUsage(qPrintable(QStringLiteral("light table at its end (%1 pages)").arg(pages)), afterTable);
        printUsage("peak in the light table", tablePeak);
        printGrowth("the light table scrolled end to end", beforeTable, afterTable, kTablePictures);
    };
    const int exitCode = runProgramThrough(use, mQuit);
    EXPECT_EQ(exitCode, 0);
}
} // namespace
