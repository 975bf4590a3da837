// JPEG 2000 decoding of a 6000 x 4000 8-bit RGB file, lossless and lossy, at full size and as
// the preview, on one thread and on all cores: our OpenJPEG layer with the image-file class's
// placement, beside opj_decompress -threads on the same file. Counter "ratio" is our time over
// opj_decompress's (which also writes its raw output to a temporary file).
//
// The files are made once with opj_compress into the temporary folder and kept there for later
// runs.
#include "Files/qvImageFileJPG2000.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvJpeg2000Reader.h"
#include "qvBenchPeers.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString fixture(bool lossless)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("qv_bench_jpeg2000"));
    QDir().mkpath(folder);
    const QString path
        = QDir(folder).filePath(lossless ? QStringLiteral("lossless.jp2") : QStringLiteral("lossy.jp2"));
    if (QFileInfo::exists(path)) return path;
    const QString raw = QDir(folder).filePath(QStringLiteral("source.raw"));
    if (!QFileInfo::exists(raw)) {
        // planar ramps with edges and noise, as a photograph stand-in
        QByteArray bytes(kWidth * kHeight * 3, Qt::Uninitialized);
        quint32 state = 7;
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    state = state * 1103515245u + 12345u;
                    const int edge = ((x / 200 + y / 150) % 2) * 60;
                    bytes[(c * kHeight + y) * kWidth + x]
                        = char(((x * (c + 3) + y * 5) / 40 + edge + int(state >> 29)) & 0xFF);
                }
        QFile file(raw);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    }
    QStringList arguments {QStringLiteral("-i"), raw, QStringLiteral("-o"), path, QStringLiteral("-F"),
        QStringLiteral("%1,%2,3,8,u").arg(kWidth).arg(kHeight)};
    if (!lossless) arguments << QStringLiteral("-r") << QStringLiteral("20") << QStringLiteral("-I");
    if (QProcess::execute(QStringLiteral("opj_compress"), arguments) != 0) return QString();
    return path;
}

// Seconds of one opj_decompress run on the file, kept per case.
double peerSeconds(const QString& path, int threads, int reduce)
{
    const QString output = QDir::temp().filePath(QStringLiteral("qv_bench_jpeg2000/peer.raw"));
    QStringList arguments {QStringLiteral("-i"), path, QStringLiteral("-o"), output,
        QStringLiteral("-threads"), QString::number(threads), QStringLiteral("-quiet")};
    if (reduce > 0) arguments << QStringLiteral("-r") << QString::number(reduce);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("opj_decompress"), arguments);
    process.waitForFinished(-1);
    return double(timer.nsecsElapsed()) * 1e-9;
}

// Our decoder: the layer's regions placed into an 8-bit RGBA bitmap as the loader does.
void ourDecode(const QString& path, int threads, int levels)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    CqvJpeg2000Reader reader(&file);
    reader.setThreads(threads);
    if (!reader.open("bench")) return;
    using Pixel = CqvPixelT<unsigned char, 4, 255>;
    CqvBitmapT<Pixel> bitmap;
    const int width = reader.reducedWidth(levels);
    const int height = reader.reducedHeight(levels);
    bitmap.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    reader.decode(levels, [&](const std::vector<CqvJpeg2000Reader::SqvPlane>& planes) {
        for (size_t c = 0; c < planes.size() && c < 4; ++c) {
            const auto& plane = planes[c];
            for (int r = 0; r < plane.height; ++r) {
                Pixel* row = bitmap.getLineRef(plane.y0 + r).get() + plane.x0;
                const int32_t* source = plane.data + qint64(r) * plane.width;
                for (int x = 0; x < plane.width; ++x) row[x][c] = uchar(source[x]);
            }
        }
        return true;
    });
    benchmark::DoNotOptimize(bitmap.getLineRef(0).get());
}

void run(benchmark::State& state, bool lossless, bool allCores, bool preview)
{
    const QString path = fixture(lossless);
    if (path.isEmpty()) {
        state.SkipWithError("opj_compress could not make the file");
        return;
    }
    const int threads = allCores ? std::max(1, QThread::idealThreadCount()) : 1;
    // the loader's rule for this size: two levels, 1500 x 1000
    const int levels = preview ? 2 : 0;
    NqvBenchPeers::timeInTurn(state, NqvBenchPeers::timedRun([&] { ourDecode(path, threads, levels); }),
        [&] { return peerSeconds(path, threads, levels); });
}

// The whole image-file load on all cores (header, metadata, decode, placement).
void BM_Jpeg2000LoadBitmap(benchmark::State& state)
{
    const QString path = fixture(state.range(0) != 0);
    const QString url = QStringLiteral("file:") + path;
    for (auto _ : state) {
        CqvImageFileJPG2000 file;
        std::unique_ptr<CqvBitmapBase> bitmap(
            state.range(1) ? file.loadPreviewBitmap(url, 0) : file.loadBitmap(url, 0));
        benchmark::DoNotOptimize(bitmap.get());
    }
}
} // namespace

BENCHMARK_CAPTURE(run, lossless_full_1thread, true, false, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(run, lossless_full_allcores, true, true, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(run, lossless_preview_1thread, true, false, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(run, lossless_preview_allcores, true, true, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(run, lossy_full_1thread, false, false, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(run, lossy_full_allcores, false, true, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(run, lossy_preview_1thread, false, false, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(run, lossy_preview_allcores, false, true, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_Jpeg2000LoadBitmap)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
