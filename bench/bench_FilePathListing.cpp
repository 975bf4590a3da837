// Listing a folder of 10,000 files through the file-system path kind, synchronously and on its
// worker thread, against a plain QDirIterator loop with the same filter and one QFileInfo per
// entry that gathers the same data. Reported as ratios to that loop (goal: within 1.3x), with
// `find -maxdepth 1` as a whole process for context.
#include "Base/qvFileInfo.h"
#include "Files/qvFilePathFS.h"
#include "Files/qvFilePathFSThread.h"

#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>
#include <utility>

namespace {
constexpr int kFiles = 10000;

const QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int i = 0; i < kFiles; ++i) {
            QFile file(dir.filePath(QStringLiteral("image_%1.tif").arg(i, 5, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write("0123456789") != 10) return false;
        }
        return true;
    }();
    return filled ? dir : (std::abort(), dir);
}

// The synchronous listing's data: path and name.
std::list<std::pair<QString, QString>> loopNames(const QString& path)
{
    std::list<std::pair<QString, QString>> list;
    QDirIterator it(path, CqvFilePathFS::kFileFilter);
    QFileInfo info;
    while (it.hasNext()) {
        it.next();
        info = it.fileInfo();
        list.emplace_back(QStringLiteral("file:") + info.absoluteFilePath(), info.fileName());
    }
    return list;
}

// The asynchronous listing's data: path and record (name, size, creation time).
qvFileInfoList loopRecords(const QString& path)
{
    qvFileInfoList list;
    QDirIterator it(path, CqvFilePathFS::kFileFilter);
    QFileInfo info;
    while (it.hasNext()) {
        it.next();
        info = it.fileInfo();
        list.emplace_back(QStringLiteral("file:") + info.absoluteFilePath(), SqvFileInfo(info));
    }
    return list;
}

size_t listOnThread(const QString& path)
{
    size_t count = 0;
    CqvFilePathFSThread thread(path, true);
    QObject::connect(
        &thread, &CqvFilePathThreadBase::signalFinishedList, &thread,
        [&](const qvFileInfoList& list, bool) { count = list.size(); }, Qt::DirectConnection);
    thread.start();
    thread.wait();
    return count;
}

template<class F>
double milliseconds(F work)
{
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(work());
    return timer.nsecsElapsed() / 1e6;
}

void BM_ListTenThousandFiles(benchmark::State& state)
{
    const QString path = folder().path();
    CqvFilePathFS kind;
    double names = 0, records = 0, sync = 0, async = 0, find = 0;
    for (auto _ : state) {
        const double start = names + records + sync + async + find;
        names += milliseconds([&] { return loopNames(path).size(); });
        sync += milliseconds([&] { return kind.getFileList(QStringLiteral("file:") + path).size(); });
        records += milliseconds([&] { return loopRecords(path).size(); });
        async += milliseconds([&] { return listOnThread(QStringLiteral("file:") + path); });
        find += milliseconds([&] {
            return QProcess::execute(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("find '%1' -maxdepth 1 > /dev/null").arg(path)});
        });
        state.SetIterationTime((names + records + sync + async + find - start) / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["loop_ms"] = names / n;
    state.counters["sync_ms"] = sync / n;
    state.counters["sync/loop"] = sync / names;
    state.counters["loop_records_ms"] = records / n;
    state.counters["async_ms"] = async / n;
    state.counters["async/loop"] = async / records;
    state.counters["find_ms"] = find / n;
}
BENCHMARK(BM_ListTenThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
