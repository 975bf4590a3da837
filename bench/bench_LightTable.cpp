// Opening a folder of 2,000 photographs in the light table: the first open (every thumbnail
// decoded, fitted and saved to the folder's thumbnail database) and the cached open (read back
// from it), beside the same files read by Qt's image reader with a scaled size, on one thread
// and on the light table's ten threads, and by vipsthumbnail -s 512 when it is installed.
// QV_BENCH_LIGHTTABLE_FILES sets the number of files (three in four JPEG, the rest TIFF, half of
// those at 16 bits); the generated folder is kept in the temporary folder for the next run.
// The grid rows scroll the thumbnail grid through the folder while it opens for the first time
// and again over the cached folder, timing the longest gap of the GUI event loop, and repaint a
// viewport of cached cells beside drawing the same pictures with QPainter::drawPixmap.
#include "qvBenchQtMain.h"

#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1500;
constexpr int kHeight = 1000;
constexpr int kFit = 512;

// Runs work(i) for i in 0..count-1 on the given number of threads of our own (the bitmap's
// conversions use Qt's pool themselves, so the pool must not be the one waiting here).
template<class Fn>
void forEachOnThreads(int count, int threads, const Fn& work)
{
    std::atomic<int> next {0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) workers.emplace_back(run);
    run();
    for (std::thread& worker : workers) worker.join();
}

int fileCount()
{
    const int count = qEnvironmentVariableIntValue("QV_BENCH_LIGHTTABLE_FILES");
    return count > 0 ? count : 2000;
}

// Gradients that differ from file to file with noise on top, so that neither JPEG nor a cache
// gets an easy picture.
template<class P>
void paintPhoto(CqvBitmapT<P>& bitmap, int seed)
{
    bitmap.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    const int max = P::maxValue;
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < kHeight; ++y) {
        P* row = bitmap.getLineRef(y).get();
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1103515245u + 12345u;
            const int noise = int(state >> 27);
            const int edge = (((x + seed * 37) / 120 + y / 90) % 2) * max / 6;
            for (int c = 0; c < 3; ++c)
                row[x][c] = std::min(max, (x * (c + 1) + y * (3 - c) + seed * 101) % (max * 2 / 3) + edge + noise * max / 255);
            if constexpr (P::channels == 4) row[x][3] = max;
        }
    }
}

QString fileName(int i, int count)
{
    const int jpegs = count * 3 / 4;
    if (i < jpegs) return QStringLiteral("photo%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
    const bool sixteen = (i - jpegs) % 2 == 1;
    return QStringLiteral("scan%1_%2.tif").arg(i, 5, 10, QLatin1Char('0')).arg(sixteen ? 16 : 8);
}

bool writePhoto(const QString& path, int seed)
{
    CqvImageFileTIF tif;
    if (path.endsWith(QLatin1String("_16.tif"))) {
        CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>> bitmap;
        paintPhoto(bitmap, seed);
        return tif.saveBitmap(QStringLiteral("file:") + path, bitmap);
    }
    // 8-bit colour pixels carry a fourth, unused sample
    CqvBitmapT<CqvPixelT<unsigned char, 4, 255>> bitmap;
    paintPhoto(bitmap, seed);
    // Qt's writer adds no Exif block, so no file brings a thumbnail of its own
    if (path.endsWith(QLatin1String(".jpg"))) return bitmap.toQImage().save(path, "JPG", 90);
    return tif.saveBitmap(QStringLiteral("file:") + path, bitmap);
}

// The generated folder, written once and kept: a marker file says it is complete.
const QString& photoFolder()
{
    static const QString folder = [] {
        const int count = fileCount();
        const QString path = QDir::tempPath() + QStringLiteral("/qv_bench_lighttable_%1").arg(count);
        const QString marker = path + QStringLiteral("/.complete");
        if (QFile::exists(marker)) return path;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        std::atomic<int> failed {0};
        forEachOnThreads(count, QThread::idealThreadCount(), [&](int i) {
            if (!writePhoto(path + QLatin1Char('/') + fileName(i, count), i)) ++failed;
        });
        if (failed == 0) {
            QFile file(marker);
            file.open(QIODevice::WriteOnly);
        }
        return path;
    }();
    return folder;
}

QFileInfoList photoFiles()
{
    return QDir(photoFolder()).entryInfoList(
        CqvZRXThumbnailFactory::nameFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Qt's reader decoding straight to the 512 x 512 fit, as a viewer without a cache would.
QImage readScaled(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()) reader.setScaledSize(size.scaled(kFit, kFit, Qt::KeepAspectRatio));
    return reader.read();
}

double readerLoopSeconds(int threads)
{
    const QFileInfoList files = photoFiles();
    QStringList paths;
    for (const QFileInfo& file : files) paths << file.absoluteFilePath();
    QElapsedTimer timer;
    timer.start();
    forEachOnThreads(paths.size(), threads, [&](int i) { benchmark::DoNotOptimize(readScaled(paths[i]).constBits()); });
    return double(timer.nsecsElapsed()) * 1e-9;
}

// One vipsthumbnail run over all files (it works through them in turn, on its own threads);
// 0 when it is not installed.
double vipsSeconds()
{
    if (QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")).isEmpty()) return 0.0;
    QTemporaryDir out;
    QStringList arguments {QStringLiteral("-s"), QString::number(kFit), QStringLiteral("-o"),
        out.path() + QStringLiteral("/%s.jpg")};
    for (const QFileInfo& file : photoFiles()) arguments << file.absoluteFilePath();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("vipsthumbnail"), arguments);
    process.waitForFinished(-1);
    return double(timer.nsecsElapsed()) * 1e-9;
}

std::map<std::string, double>& peerTimes()
{
    static std::map<std::string, double> times;
    return times;
}

// The peers' own cases: a peer's best round beside the light table's work (notePeerSeconds), or
// one run of it where no such case ran before.
double peerSeconds(const std::string& name)
{
    std::map<std::string, double>& times = peerTimes();
    auto it = times.find(name);
    if (it != times.end()) return it->second;
    double seconds = 0.0;
    if (name == "loop1")
        seconds = readerLoopSeconds(1);
    else if (name == "loopThreads")
        seconds = readerLoopSeconds(CqvZRXProcessController::kLoadThreadCount);
    else if (name == "vips")
        seconds = vipsSeconds();
    return times.emplace(name, seconds).first->second;
}

// A peer's time from one more round: the best round counts.
void notePeerSeconds(const std::string& name, double seconds)
{
    auto it = peerTimes().find(name);
    if (it == peerTimes().end())
        peerTimes().emplace(name, seconds);
    else
        it->second = std::min(it->second, seconds);
}

void forgetCaches()
{
    CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(photoFolder()));
    CqvZRXThumbnailDatabaseController::instance().releaseDirectory(QDir(photoFolder()));
}

// Empties the model as leaving the folder does. The grid deletes its cell painters through the
// event loop, which the benchmarks do not run: without this each run would leave the painters
// of the last folder behind as children of the view, and every later repaint would walk them.
void closeFolder(CqvZRXThumbnailModel& model)
{
    model.setDirectoryEntries({}, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The folder opened in the light table's model with the light table shown, until every thumbnail
// is loaded and every pending save written.
double openSeconds(bool cached)
{
    forgetCaches();
    if (!cached) QFile::remove(photoFolder() + QStringLiteral("/.QVX_Thumbs.db"));
    const QFileInfoList files = photoFiles();
    CqvZRXThumbnailModel& model = *CqvZRXThumbnailController::instance().thumbnailModel();
    CqvZRXProcessController& process = CqvZRXProcessController::instance();
    // the wait sleeps between events, so that it takes no core from the loaders; the tick makes
    // sure that it looks again even when the last save ends without an event
    QTimer tick;
    tick.start(5);
    QElapsedTimer timer;
    timer.start();
    model.setDirectoryEntries(files, {});
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bool finished = !process.isBusy();
        for (int row = 0; finished && row < model.rowCount(); ++row) finished = model.objectAt(row)->isLoadFinished();
        if (finished) break;
    }
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    closeFolder(model);
    return seconds;
}

// The peers timed right after one of ours, each keeping its best round as ours does: the
// ratios then compare figures of the same moments of the run.
struct SqvPeerRounds
{
    std::map<std::string, double> best;

    void note(const std::string& name, double seconds)
    {
        if (seconds <= 0.0) return;
        auto it = best.find(name);
        if (it == best.end())
            best.emplace(name, seconds);
        else
            it->second = std::min(it->second, seconds);
    }
    void runAll()
    {
        note("loop1", readerLoopSeconds(1));
        note("loopThreads", readerLoopSeconds(CqvZRXProcessController::kLoadThreadCount));
        note("vips", vipsSeconds());
    }
};

void reportPeers(benchmark::State& state, double seconds, const SqvPeerRounds& peers)
{
    state.counters["seconds"] = seconds;
    state.counters["files"] = fileCount();
    for (const auto& [name, best] : peers.best) {
        notePeerSeconds(name, best);
        state.counters["x_" + name] = seconds / best;
    }
}

// Makes the light table count as shown, so that the model asks for foreground loads.
void showLightTable()
{
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    if (!controller.isVisible()) controller.toggleZRX();
}

// The first open and the peers alternate and each keeps its best round: another process on the
// machine then slows neither more than the other, where one round of each compared times taken
// seconds apart.
void BM_FirstOpen(benchmark::State& state)
{
    constexpr int kRounds = 3;
    photoFolder();
    showLightTable();
    double best = 0.0;
    SqvPeerRounds peers;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const double seconds = openSeconds(false);
            best = round == 0 ? seconds : std::min(best, seconds);
            peers.runAll();
        }
    }
    reportPeers(state, best, peers);
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CachedOpen(benchmark::State& state)
{
    photoFolder();
    showLightTable();
    openSeconds(false);
    double total = 0.0;
    SqvPeerRounds peers;
    for (auto _ : state) {
        total += openSeconds(true);
        peers.runAll();
    }
    reportPeers(state, total / double(state.iterations()), peers);
}
BENCHMARK(BM_CachedOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ReaderLoopOneThread(benchmark::State& state)
{
    photoFolder();
    for (auto _ : state) state.counters["seconds"] = peerSeconds("loop1");
}
BENCHMARK(BM_ReaderLoopOneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ReaderLoopThreads(benchmark::State& state)
{
    photoFolder();
    for (auto _ : state) state.counters["seconds"] = peerSeconds("loopThreads");
}
BENCHMARK(BM_ReaderLoopThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_VipsThumbnail(benchmark::State& state)
{
    photoFolder();
    if (peerSeconds("vips") <= 0.0) {
        state.SkipWithError("vipsthumbnail is not installed");
        return;
    }
    for (auto _ : state) state.counters["seconds"] = peerSeconds("vips");
}
BENCHMARK(BM_VipsThumbnail)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The lateness of a 10 ms timer, the longest seen while it ran: how long the GUI thread was
// busy with something else at a stretch.
class CqvEventLoopGapMeter
{
public:
    CqvEventLoopGapMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worst = std::max(m_worst, now - m_last - kPeriodMs * 1000000);
            m_last = now;
        });
        m_clock.start();
        m_timer.start(kPeriodMs);
    }
    double worstMilliseconds() const { return double(m_worst) * 1e-6; }

private:
    static constexpr int kPeriodMs = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// The grid as the light table shows it: four columns of 200-pixel cells.
CqvZRXThumbnailGraphicsView& gridView()
{
    static CqvZRXThumbnailGraphicsView* view = [] {
        auto* grid = new CqvZRXThumbnailGraphicsView;
        grid->setFrameShape(QFrame::NoFrame);
        grid->show();
        grid->resize(830, 700);
        QCoreApplication::processEvents();
        return grid;
    }();
    return *view;
}

// Scrolls the grid from top to bottom, a quarter of a viewport per 10 ms; returns the longest
// event-loop gap meanwhile in milliseconds.
double scrollThroughGrid()
{
    CqvZRXThumbnailGraphicsView& grid = gridView();
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    QEventLoop loop;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (bar->value() >= bar->maximum()) {
            loop.quit();
            return;
        }
        bar->setValue(bar->value() + grid.viewport()->height() / 4);
    });
    CqvEventLoopGapMeter meter;
    step.start(10);
    loop.exec();
    return meter.worstMilliseconds();
}

// Waits until every thumbnail of the model is loaded and every save written.
void waitForLoads()
{
    CqvZRXThumbnailModel& model = *CqvZRXThumbnailController::instance().thumbnailModel();
    CqvZRXProcessController& process = CqvZRXProcessController::instance();
    QTimer tick;
    tick.start(5);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bool finished = !process.isBusy();
        for (int row = 0; finished && row < model.rowCount(); ++row) finished = model.objectAt(row)->isLoadFinished();
        if (finished) return;
    }
}

// The folder opened in the grid, first without and then with its thumbnail database.
double gridScrollGap(bool cached)
{
    forgetCaches();
    if (!cached) QFile::remove(photoFolder() + QStringLiteral("/.QVX_Thumbs.db"));
    CqvZRXThumbnailModel& model = *CqvZRXThumbnailController::instance().thumbnailModel();
    gridView();
    model.setDirectoryEntries(photoFiles(), {});
    const double gap = scrollThroughGrid();
    waitForLoads();
    closeFolder(model);
    return gap;
}

void BM_GridScrollFirstOpen(benchmark::State& state)
{
    photoFolder();
    showLightTable();
    double first = 0.0;
    double cached = 0.0;
    for (auto _ : state) {
        first = gridScrollGap(false);
        cached = gridScrollGap(true);
    }
    state.counters["gap_ms"] = first;
    state.counters["cached_gap_ms"] = cached;
    if (cached > 0.0) state.counters["x_cached"] = first / cached;
}
BENCHMARK(BM_GridScrollFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A full viewport of loaded cells repainted, beside the same pictures drawn where the cells
// draw them into an image of the viewport's size.
void BM_GridRepaintCached(benchmark::State& state)
{
    photoFolder();
    showLightTable();
    CqvZRXThumbnailModel& model = *CqvZRXThumbnailController::instance().thumbnailModel();
    CqvZRXThumbnailGraphicsView& grid = gridView();
    model.setDirectoryEntries(photoFiles(), {});
    grid.verticalScrollBar()->setValue(0);
    waitForLoads();
    grid.viewport()->repaint();
    QVector<QPair<QRect, QPixmap>> pictures;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        if (!cell.intersects(grid.viewport()->rect())) continue;
        auto* painter = qobject_cast<CqvZRXThumbnailGraphicsObj*>(grid.graphicsObjForIndex(grid.model()->index(row, 0)));
        if (painter && !painter->picture().isNull())
            pictures.append({painter->pictureRect().translated(cell.topLeft()), painter->picture()});
    }
    // the two alternate in batches and each keeps its best batch, so that another process on
    // the machine slows neither more than the other
    constexpr int kBatches = 20;
    constexpr int kRepaints = 25;
    QElapsedTimer timer;
    double grid_ns = 0.0;
    double plain_ns = 0.0;
    // both into an image of the viewport's size: the platform's flush of a window is no part
    // of either
    QImage plain(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage repainted(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int batch = 0; batch < kBatches; ++batch) {
            timer.start();
            for (int i = 0; i < kRepaints; ++i) grid.viewport()->render(&repainted);
            const double gridBatch = double(timer.nsecsElapsed()) / kRepaints;
            timer.start();
            for (int i = 0; i < kRepaints; ++i) {
                plain.fill(QColor(0x61, 0x61, 0x61));
                QPainter painter(&plain);
                for (const auto& picture : pictures) painter.drawPixmap(picture.first, picture.second);
            }
            const double plainBatch = double(timer.nsecsElapsed()) / kRepaints;
            grid_ns = batch == 0 ? gridBatch : std::min(grid_ns, gridBatch);
            plain_ns = batch == 0 ? plainBatch : std::min(plain_ns, plainBatch);
        }
    }
    closeFolder(model);
    state.counters["cells"] = pictures.size();
    state.counters["repaint_us"] = grid_ns * 1e-3;
    state.counters["drawPixmap_us"] = plain_ns * 1e-3;
    if (plain_ns > 0.0) state.counters["x_drawPixmap"] = grid_ns / plain_ns;
}
BENCHMARK(BM_GridRepaintCached)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
