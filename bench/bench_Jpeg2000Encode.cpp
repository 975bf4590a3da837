// JPEG 2000 encoding of a 6000 x 4000 16-bit RGB image, lossless and at quality 80, on one
// thread and on all cores: our writer with the image-file class's band feeding, beside
// opj_compress -threads with the same tiles (512 x 512), levels and rate on the same samples.
// Counter "ratio" is our time over opj_compress's (which also reads its raw input), the two
// run in turn in each of the case's iterations.
#include "Files/qvImageFileJPG2000.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvJpeg2000Writer.h"

#include "qvBenchPeers.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
using Pixel = CqvPixelT<unsigned short, 3, 65535>;

quint16 sampleOf(int x, int y, int c, quint32& state)
{
    state = state * 1103515245u + 12345u;
    const int edge = ((x / 200 + y / 150) % 2) * 12000;
    return quint16(((x * (c + 3) + y * 5) * 8 + edge + int(state >> 24)) & 0xFFFF);
}

// The photograph stand-in, as our bitmap and as opj_compress's planar big-endian raw file.
const CqvBitmapT<Pixel>& image()
{
    static std::unique_ptr<CqvBitmapT<Pixel>> bitmap;
    if (bitmap) return *bitmap;
    bitmap.reset(new CqvBitmapT<Pixel>);
    bitmap->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    quint32 state = 7;
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < kHeight; ++y) {
            Pixel* row = bitmap->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) row[x][c] = sampleOf(x, y, c, state);
        }
    return *bitmap;
}

// A file of the benchmark's own folder in the temporary folder, which is made on first use:
// every case writes there, whichever runs first.
QString benchFile(const char* name)
{
    static const QString folder = [] {
        const QString path = QDir::temp().filePath(QStringLiteral("qv_bench_jpeg2000"));
        QDir().mkpath(path);
        return path;
    }();
    return QDir(folder).filePath(QLatin1String(name));
}

QString rawFile()
{
    const QString raw = benchFile("source16.raw");
    if (QFileInfo::exists(raw)) return raw;
    const CqvBitmapT<Pixel>& bitmap = image();
    QFile file(raw);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    QByteArray line(kWidth * 2, Qt::Uninitialized);
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < kHeight; ++y) {
            const Pixel* row = bitmap.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                line[2 * x] = char(row[x][c] >> 8);
                line[2 * x + 1] = char(row[x][c] & 0xFF);
            }
            if (file.write(line) != line.size()) return QString();
        }
    return raw;
}

double peerSeconds(int threads, bool lossless)
{
    const QString raw = rawFile();
    const QString output = benchFile("peer.j2k");
    QStringList arguments {QStringLiteral("-i"), raw, QStringLiteral("-o"), output, QStringLiteral("-F"),
        QStringLiteral("%1,%2,3,16,u").arg(kWidth).arg(kHeight), QStringLiteral("-t"),
        QStringLiteral("512,512"), QStringLiteral("-threads"), QString::number(threads)};
    // quality 80: a target of 0.3 of the uncompressed size
    if (!lossless)
        arguments << QStringLiteral("-r") << QString::number(1.0 / CqvImageFileJPG2000::qualityToRateFactor(80))
                  << QStringLiteral("-I");
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("opj_compress"), arguments);
    process.waitForFinished(-1);
    return process.exitCode() == 0 ? double(timer.nsecsElapsed()) * 1e-9 : 0.0;
}

// Our writer fed band by band from the bitmap rows, as the save feeds it, into a file.
bool ourEncode(int threads, bool lossless)
{
    const CqvBitmapT<Pixel>& bitmap = image();
    const QString output = benchFile("ours.jpf");
    QFile file(output);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) return false;
    CqvJpeg2000Writer::SqvSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.components = 3;
    settings.precision = 16;
    settings.lossless = lossless;
    settings.threads = threads;
    if (!lossless)
        settings.byteTarget
            = qint64(double(kWidth) * kHeight * 3 * 2 * CqvImageFileJPG2000::qualityToRateFactor(80));
    CqvJpeg2000Writer writer(&file);
    return writer.write(
        settings,
        [&](const SqvJpeg2000Band& band) {
            for (int r = 0; r < band.rows; ++r) {
                const Pixel* row = bitmap.getLineRef(band.top + r).get();
                for (const SqvJpeg2000Band::Tile& tile : band.tiles)
                    for (int c = 0; c < 3; ++c) {
                        auto* out
                            = static_cast<quint16*>(tile.planes[size_t(c)]) + size_t(r) * size_t(tile.width);
                        for (int x = 0; x < tile.width; ++x) out[x] = row[tile.left + x][c];
                    }
            }
            return true;
        },
        "bench");
}

// Ours and the peer in turn in every iteration (A B A B); the iteration time is ours.
void run(benchmark::State& state, bool lossless, bool allCores)
{
    const int threads = allCores ? std::max(1, QThread::idealThreadCount()) : 1;
    image();
    if (rawFile().isEmpty()) {
        state.SkipWithError("the peer's raw input could not be written");
        return;
    }
    NqvBenchPeers::timeInTurn(state, NqvBenchPeers::timedRun([&] {
        if (!ourEncode(threads, lossless)) state.SkipWithError("our encoder failed");
    }),
        [&] { return peerSeconds(threads, lossless); });
}
} // namespace

static void BM_Jpeg2000Encode_Lossless_OneThread(benchmark::State& state)
{
    run(state, true, false);
}
static void BM_Jpeg2000Encode_Lossless_AllCores(benchmark::State& state)
{
    run(state, true, true);
}
static void BM_Jpeg2000Encode_Quality80_OneThread(benchmark::State& state)
{
    run(state, false, false);
}
static void BM_Jpeg2000Encode_Quality80_AllCores(benchmark::State& state)
{
    run(state, false, true);
}
BENCHMARK(BM_Jpeg2000Encode_Lossless_OneThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_Jpeg2000Encode_Lossless_AllCores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_Jpeg2000Encode_Quality80_OneThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_Jpeg2000Encode_Quality80_AllCores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
