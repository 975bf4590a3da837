// One hot-folder job on a 6000 x 4000 16-bit RGB TIFF with a scaling and colour-management
// template, timed after its size wait, beside the sum of its parts in the same run: loading the
// file, the same chain on a control, and tiffcp of the result (standing in for the write).
// Goal: the job within 1.15x of the parts; the ratio case reports it as "ratio".
#include "Control/qvControl.h"
#include "Control/qvProcessParameters.h"
#include "Dialog/qvSharedMetaTypes.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
// The job's size wait: one poll of a second before the file counts as complete.
constexpr qint64 kSizeWaitNs = 1000LL * 1000 * 1000;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_HotFolderJob";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static const bool registered = [] {
        registerSharedMetaTypes();
        return true;
    }();
    (void)registered;
    return app;
}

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
        application();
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
                CqvHotFolderController::instance().lockSourceFile(job->sourceFilePath());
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

    // The whole job, less its size wait; the result lies in the destination folder.
    qint64 job()
    {
        clearOutputs();
        if (!QFile::copy(staged, QDir(source).filePath(QStringLiteral("big.tif")))) std::abort();
        bool ended = false;
        const QMetaObject::Connection done = QObject::connect(folder.get(), &CqvHotFolder::signalNewFinishedProcess,
            [&ended](CqvRunningHotFolderProcess* finished) {
                if (finished->state() != EqvHotFolderProcessState_OK) std::abort();
                finished->deleteLater();
                ended = true;
            });
        QElapsedTimer timer;
        timer.start();
        folder->setActive(true, false);
        while (!ended) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 elapsed = timer.nsecsElapsed() - kSizeWaitNs;
        QObject::disconnect(done);
        folder->setActive(false, false);
        return elapsed;
    }

    // Loading, the chain the job builds on a control, and tiffcp of the job's result.
    qint64 parts()
    {
        QElapsedTimer timer;
        timer.start();
        CqvBitmapBase* bitmap = CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + staged);
        if (!bitmap) std::abort();
        CqvRunningHotFolderProcess chain(folder.get(), QFileInfo(staged));
        chain.addScalingAndRotation(bitmap, nullptr);
        chain.addInputConversion(*bitmap);
        CqvControl control(staged);
        control.setPostProcessingMode(true);
        control.setInputBitmap(bitmap);
        control.setProcessListAndFilters(chain.parameters()->processList, chain.parameters()->filterList);
        control.compactProcessList();
        if (!control.executeNewRun()) std::abort();
        delete control.getOutputBitmap(true);
        const QString result = QDir(destination).filePath(QStringLiteral("big.tif"));
        if (!run(QStringLiteral("tiffcp"), {result, dir.filePath(QStringLiteral("copy.tif"))})) std::abort();
        return timer.nsecsElapsed();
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
    qint64 job = 0, parts = 0;
    for (auto _ : state) {
        job += f.job();
        parts += f.parts();
    }
    state.counters["ratio"] = parts > 0 ? double(job) / double(parts) : 0.0;
}
BENCHMARK(BM_JobToPartsRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
