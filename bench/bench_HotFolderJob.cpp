// One hot-folder job on a 6000 x 4000 16-bit RGB TIFF with a scaling and colour-management
// template, timed from the copy into the source folder (the job takes the file once the copy has
// closed it), beside the sum of its parts in the same run: loading the file, the same chain on a
// control, and tiffcp of the result (standing in for the write).
// Goal: the job within 1.15x of the parts; the ratio case reports it as "ratio".
// The job does two things more than those parts: it makes the result's thumbnail (from the
// result in memory) and files the original into the archive folder (a rename on one file
// system). "ratio_all_steps" puts the job beside the parts with those two steps added, each done
// alone the same way; the job's own steps are reported from its state changes ("job_*_ms")
// beside the parts ("part_*_ms").
#include "Control/qvControl.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Window/qvSharedMetaTypes.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <QtCore/QMutex>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct SqvJobFixture
{
    QTemporaryDir dir;
    QString staged = dir.filePath(QStringLiteral("big.tif"));
    QString source = dir.filePath(QStringLiteral("in"));
    QString destination = dir.filePath(QStringLiteral("out"));
    QString archive = dir.filePath(QStringLiteral("arc"));
    std::unique_ptr<CqvHotFolder> folder;

    SqvJobFixture()
    {
        for (const QString& path : {source, destination, archive, dir.filePath(QStringLiteral("err"))})
            QDir().mkpath(path);
        if (!run(QStringLiteral("convert"), {"-size", "6000x4000", "gradient:red-blue", "-depth", "16", "-type",
                "TrueColor", "-compress", "none", staged}))
            std::abort();
        SqvHotFolderGeneralAttributes general;
        general.name = QStringLiteral("Bench");
        general.sourceFolder = source;
        general.destinationFolder = destination;
        general.errorFolder = dir.filePath(QStringLiteral("err"));
        general.archiveFolder = archive;
        SqvHotFolderExportAttributes out;
        out.fileType = 21;
        out.bitDepth = 16;
        out.outputSize = QSize(3000, 3000);
        folder = std::make_unique<CqvHotFolder>();
        folder->applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), out, false);
        QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess, folder.get(),
            [this](CqvRunningHotFolderProcess* job) {
                CqvHotFolderController::instance().acquireSourceLock(job->sourceFilePath());
                folder->addPendingProcess(job);
            });
    }

    void clearOutputs() const
    {
        for (const QString& path : {destination, archive}) {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
        }
    }

    // When the job entered each state, in ns since the job's timer started (written from the
    // worker thread through a direct connection).
    QMutex stampsMutex;
    std::map<int, qint64> stamps;
    QElapsedTimer jobTimer;
    // The job's steps and the parts' steps of the last round, in ms.
    std::map<std::string, double> steps;

    // The whole job; the result lies in the destination folder.
    qint64 job()
    {
        clearOutputs();
        if (!QFile::copy(staged, QDir(source).filePath(QStringLiteral("big.tif")))) std::abort();
        {
            QMutexLocker locker(&stampsMutex);
            stamps.clear();
        }
        const QMetaObject::Connection watch = QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess,
            [this](CqvRunningHotFolderProcess* job) {
                QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, job,
                    [this](EqvHotFolderProcessState state) {
                        QMutexLocker locker(&stampsMutex);
                        stamps.emplace(int(state), jobTimer.nsecsElapsed());
                    },
                    Qt::DirectConnection);
            });
        bool ended = false;
        const QMetaObject::Connection done = QObject::connect(folder.get(), &CqvHotFolder::signalNewFinishedProcess,
            [&ended](CqvRunningHotFolderProcess* finished) {
                if (finished->state() != EqvHotFolderProcessState_OK) std::abort();
                finished->deleteLater();
                ended = true;
            });
        jobTimer.start();
        folder->setActive(true, false);
        while (!ended) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 end = jobTimer.nsecsElapsed();
        const qint64 elapsed = end;
        QObject::disconnect(done);
        QObject::disconnect(watch);
        folder->setActive(false, false);
        QMutexLocker locker(&stampsMutex);
        const auto at = [this, end](EqvHotFolderProcessState state) {
            const auto it = stamps.find(int(state));
            return it == stamps.end() ? end : it->second;
        };
        const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
        const qint64 processing = at(EqvHotFolderProcessState_Processing);
        const qint64 saving = at(EqvHotFolderProcessState_Saving);
        const qint64 thumbnail = at(EqvHotFolderProcessState_CreatingThumbnail);
        // until the chain starts: the copy, the watcher, the wait for the copy's close and the load
        steps["job_until_chain_ms"] = ms(processing);
        steps["job_chain_ms"] = ms(saving - processing);
        steps["job_save_ms"] = ms(thumbnail - saving);
        // the thumbnail, the archive copy, the source removal and the way back to the main thread
        steps["job_thumbnail_archive_ms"] = ms(end - thumbnail);
        return elapsed;
    }

    // Loading, the chain the job builds on a control, and tiffcp of the job's result.
    qint64 parts()
    {
        QElapsedTimer timer;
        timer.start();
        CqvBitmapBase* bitmap = CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + staged);
        if (!bitmap) std::abort();
        const qint64 loaded = timer.nsecsElapsed();
        CqvRunningHotFolderProcess chain(folder.get(), QFileInfo(staged));
        chain.addScalingAndRotation(bitmap, nullptr);
        chain.addInputConversion(*bitmap);
        CqvControl control(staged);
        control.setPostProcessingMode(true);
        control.handOverInputBitmap(bitmap);
        control.setProcessListAndFilters(chain.parameters()->processList, chain.parameters()->filterList);
        control.compactProcessList();
        if (!control.executeNewRun()) std::abort();
        delete control.getOutputBitmap(true);
        const qint64 chained = timer.nsecsElapsed();
        const QString result = QDir(destination).filePath(QStringLiteral("big.tif"));
        if (!run(QStringLiteral("tiffcp"), {result, dir.filePath(QStringLiteral("copy.tif"))})) std::abort();
        const qint64 total = timer.nsecsElapsed();
        steps["part_load_ms"] = double(loaded) / 1e6;
        steps["part_chain_ms"] = double(chained - loaded) / 1e6;
        steps["part_tiffcp_ms"] = double(total - chained) / 1e6;
        return total;
    }

    // The two steps the job does beyond the listed parts, each alone as the job does it: the
    // result's thumbnail (scaled from the result in memory) and the filing of the original (a
    // rename into the archive folder).
    qint64 extraSteps()
    {
        const QString url = QStringLiteral("file:") + QDir(destination).filePath(QStringLiteral("big.tif"));
        std::unique_ptr<CqvBitmapBase> result(CqvImageFileList::instance().loadBitmap(url));
        if (!result) std::abort();
        const QString copy = dir.filePath(QStringLiteral("archived.tif"));
        const QString moved = QDir(archive).filePath(QStringLiteral("moved.tif"));
        QFile::remove(copy);
        QFile::remove(moved);
        if (!QFile::copy(staged, copy)) std::abort();
        QElapsedTimer timer;
        timer.start();
        delete scaleBitmapWithKernel(result.get(), CqvSizeT<int>(256, 256), true, true, 4);
        const qint64 thumbnail = timer.nsecsElapsed();
        if (!QFile::rename(copy, moved)) std::abort();
        const qint64 total = timer.nsecsElapsed();
        steps["part_thumbnail_ms"] = double(thumbnail) / 1e6;
        steps["part_archive_copy_ms"] = double(total - thumbnail) / 1e6;
        return total;
    }
};

SqvJobFixture& fixture()
{
    static SqvJobFixture f;
    return f;
}

void BM_HotFolderJob(benchmark::State& state)
{
    SqvJobFixture& f = fixture();
    for (auto _ : state) state.SetIterationTime(double(f.job()) / 1e9);
}
BENCHMARK(BM_HotFolderJob)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Both in turns, so that the file cache treats them alike; the parts copy the job's result.
void BM_JobToPartsRatio(benchmark::State& state)
{
    SqvJobFixture& f = fixture();
    qint64 job = 0, parts = 0, extra = 0;
    std::map<std::string, double> sums;
    for (auto _ : state) {
        job += f.job();
        parts += f.parts();
        extra += f.extraSteps();
        for (const auto& step : f.steps) sums[step.first] += step.second;
    }
    state.counters["ratio"] = parts > 0 ? double(job) / double(parts) : 0.0;
    state.counters["ratio_all_steps"] = parts + extra > 0 ? double(job) / double(parts + extra) : 0.0;
    for (const auto& step : sums) state.counters[step.first] = step.second / double(state.iterations());
}
BENCHMARK(BM_JobToPartsRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// The application lives in main: a static one would be destroyed after Qt's SQL drivers have
// been cleaned up at exit, and the program crashed after writing its results.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    registerSharedMetaTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
