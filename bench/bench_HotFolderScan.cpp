// A hot folder's rescan of a source folder of 10,000 image files (what every change
// notification costs once the files are known) beside a plain QDir listing of the same files
// with the same filter and order. Goal: the rescan within 1.3x of the listing; the ratio case
// reports it as "ratio".
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvRunningHotFolderProcess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kFiles = 10000;
const QStringList kFilters = {QStringLiteral("*.dng"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
    QStringLiteral("*.tif"), QStringLiteral("*.tiff")};

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_HotFolderScan";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The source folder and a hot folder over it that has seen every file once.
struct SqvScanFixture
{
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("in"));
    std::unique_ptr<CqvHotFolder> folder;

    SqvScanFixture()
    {
        application();
        QDir().mkpath(source);
        for (int i = 0; i < kFiles; ++i) {
            QFile file(QDir(source).filePath(QStringLiteral("image_%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(i % 5 ? "tif" : "jpg")));
            if (!file.open(QIODevice::WriteOnly) || file.write("0123456789") != 10) std::abort();
        }
        folder = std::make_unique<CqvHotFolder>();
        folder->setSourceFolder(source);
        QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess,
            [](CqvRunningHotFolderProcess* job) { delete job; });
        folder->scanSourceFolder(false);
    }
};

SqvScanFixture& fixture()
{
    static SqvScanFixture f;
    return f;
}

void plainListing()
{
    const QStringList names
        = QDir(fixture().source).entryList(kFilters, QDir::Files | QDir::NoSymLinks, QDir::Time);
    if (names.size() != kFiles) std::abort();
    benchmark::DoNotOptimize(names);
}

void BM_QDirListing(benchmark::State& state)
{
    fixture();
    for (auto _ : state) plainListing();
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_QDirListing)->Unit(benchmark::kMillisecond);

void BM_HotFolderRescan(benchmark::State& state)
{
    CqvHotFolder& folder = *fixture().folder;
    for (auto _ : state) folder.scanSourceFolder(false);
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_HotFolderRescan)->Unit(benchmark::kMillisecond);

// Both in turns, so that the file-system cache treats them alike.
void BM_RescanToListingRatio(benchmark::State& state)
{
    CqvHotFolder& folder = *fixture().folder;
    qint64 listing = 0, rescan = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        plainListing();
        listing += timer.nsecsElapsed();
        timer.restart();
        folder.scanSourceFolder(false);
        rescan += timer.nsecsElapsed();
    }
    state.counters["ratio"] = listing > 0 ? double(rescan) / double(listing) : 0.0;
}
BENCHMARK(BM_RescanToListingRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
