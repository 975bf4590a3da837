// Opening a folder of 2,000 photographs in the light table: the first open (every thumbnail
// decoded, fitted and saved to the folder's thumbnail database) and the cached open (read back
// from it), beside the same files read by Qt's image reader with a scaled size, on one thread
// and on the light table's ten threads, and by vipsthumbnail -s 512 when it is installed.
// QV_BENCH_LIGHTTABLE_FILES sets the number of files (three in four JPEG, the rest TIFF, half of
// those at 16 bits); the generated folder is kept in the temporary folder for the next run.
#include "qvBenchQtMain.h"

#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "LightTable/qvZRXProcessController.h"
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
#include <QtGui/QImage>
#include <QtGui/QImageReader>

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

// Each peer is timed once per run, in the same run as the light table.
double peerSeconds(const std::string& name)
{
    static std::map<std::string, double> times;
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

void forgetCaches()
{
    CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(photoFolder()));
    CqvZRXThumbnailDatabaseController::instance().releaseDirectory(QDir(photoFolder()));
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
    model.setDirectoryEntries({}, {});
    return seconds;
}

void reportPeers(benchmark::State& state, double seconds)
{
    state.counters["seconds"] = seconds;
    state.counters["files"] = fileCount();
    const double loop1 = peerSeconds("loop1");
    const double loopThreads = peerSeconds("loopThreads");
    const double vips = peerSeconds("vips");
    if (loop1 > 0.0) state.counters["x_loop1"] = seconds / loop1;
    if (loopThreads > 0.0) state.counters["x_loopThreads"] = seconds / loopThreads;
    if (vips > 0.0) state.counters["x_vips"] = seconds / vips;
}

// Makes the light table count as shown, so that the model asks for foreground loads.
void showLightTable()
{
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    if (!controller.isVisible()) controller.toggleZRX();
}

void BM_FirstOpen(benchmark::State& state)
{
    photoFolder();
    showLightTable();
    double total = 0.0;
    for (auto _ : state) total += openSeconds(false);
    reportPeers(state, total / double(state.iterations()));
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CachedOpen(benchmark::State& state)
{
    photoFolder();
    showLightTable();
    openSeconds(false);
    double total = 0.0;
    for (auto _ : state) total += openSeconds(true);
    reportPeers(state, total / double(state.iterations()));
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

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
