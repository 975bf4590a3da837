// The job file of a large job: the frame list's session text and the session reader over
// 1,000 frames with 70 x 70 thumbnails, beside xmllint checking the same file. Frames are
// unbound (no filter lists), so the text is the parameters, IPTC sets and thumbnails.
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Files/qvIptc.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvXmlSession.h"
#include "Scan/qvScanFrame.h"
#include "qvBenchJobList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

namespace {
constexpr int kFrames = 1000;
constexpr int kSources = 10;

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Session";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// The list filled once: ten holder positions with 100 frames each.
CqvGlobalFrameList& filledList()
{
    application();
    return filledBenchJobList(kFrames, kSources);
}

// The job file of the filled list in the jobs folder, written once.
QString jobFile()
{
    static const QString path = [] {
        const QString text = filledList().sessionXml(nullptr);
        QDir().mkpath(stripFilePrefix(NqvSystem::getJobsFolder()));
        const QString file = CqvXmlSession::sessionFilePath(QStringLiteral("BenchJob"));
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(text.toUtf8());
        return file;
    }();
    return path;
}
} // namespace

static void BM_SessionXml(benchmark::State& state)
{
    CqvGlobalFrameList& list = filledList();
    for (auto _ : state) {
        const QString text = list.sessionXml(nullptr);
        benchmark::DoNotOptimize(text.size());
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_SessionXml)->Unit(benchmark::kMillisecond);

static void BM_ReadSession(benchmark::State& state)
{
    jobFile();
    for (auto _ : state) {
        CqvXmlSession session;
        session.loadSession(QStringLiteral("BenchJob"));
        QList<CqvXmlElement*> frames;
        QList<QImage> thumbnails;
        QList<CqvParameterSet*> iptcSets;
        QList<SqvSourceInfo> sources;
        session.readSession(frames, thumbnails, iptcSets, sources);
        if (thumbnails.size() != kFrames) state.SkipWithError("thumbnails lost");
        qDeleteAll(frames);
        qDeleteAll(iptcSets);
    }
    state.counters["bytes"] = double(QFileInfo(jobFile()).size());
}
BENCHMARK(BM_ReadSession)->Unit(benchmark::kMillisecond);

// The outside judge on the same file, start-up included.
static void BM_XmllintSameFile(benchmark::State& state)
{
    const QString path = jobFile();
    for (auto _ : state) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        if (!xmllint.waitForFinished(60000) || xmllint.exitCode() != 0) state.SkipWithError("xmllint refused the file");
    }
}
BENCHMARK(BM_XmllintSameFile)->Unit(benchmark::kMillisecond);
