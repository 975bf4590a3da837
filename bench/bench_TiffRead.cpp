// Loading a 6000 x 4000 16-bit RGB TIFF file as the program writes them (big-endian,
// uncompressed, one row per strip) through the TIFF reader, against a plain libtiff strip loop
// into one buffer and against `vips rawsave` of the same file on one thread. The case reports
// "ratio_loop" and "ratio_vips", its time over each peer's, measured in the same run.
#include "Files/qvImageFileTIF.h"
#include "qvBenchPeers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <tiffio.h>

using namespace NqvBenchPeers;

namespace {
const QString& tiffPath()
{
    static const QString path = [] {
        const QString file = QDir::tempPath() + QStringLiteral("/bench_tiff_read.tif");
        TIFF* tiff = TIFFOpen(QFile::encodeName(file).constData(), "wb");
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 16);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
        const std::vector<quint16>& packed = sourcePacked();
        for (int y = 0; y < kHeight; ++y)
            TIFFWriteScanline(tiff, const_cast<quint16*>(packed.data() + size_t(y) * kWidth * 3), uint32_t(y), 0);
        TIFFClose(tiff);
        return file;
    }();
    return path;
}

void stripLoop()
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(tiffPath()).constData(), "r");
    std::vector<quint16> buffer(size_t(kWidth) * kHeight * 3);
    const tmsize_t strip = TIFFStripSize(tiff);
    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.data());
    for (uint32_t s = 0; s < TIFFNumberOfStrips(tiff); ++s) out += TIFFReadEncodedStrip(tiff, s, out, strip);
    TIFFClose(tiff);
    benchmark::DoNotOptimize(buffer.data());
}

// vips on one thread; none where it is not installed.
SqvTimedRun vipsRun()
{
    if (QStandardPaths::findExecutable(QStringLiteral("vips")).isEmpty()) return {};
    return timedRun([] {
        QProcess vips;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
        vips.setProcessEnvironment(environment);
        vips.start(QStringLiteral("vips"), {QStringLiteral("rawsave"), tiffPath(), QStringLiteral("/dev/null")});
        vips.waitForFinished(-1);
    });
}

void BM_TiffLoad(benchmark::State& state)
{
    const QString path = QStringLiteral("file:") + tiffPath();
    // ours, the plain strip loop and vips in turn
    const std::vector<double> medians = mediansInTurn(state, {timedRun([&path] {
        CqvImageFileTIF tif;
        std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(path, 0));
        benchmark::DoNotOptimize(bitmap.get());
    }),
        timedRun(stripLoop), vipsRun()});
    reportRatios(state, medians[0], medians[1]);
    state.counters["ratio_loop"] = state.counters["ratio"];
    if (medians[2] > 0.0) state.counters["ratio_vips"] = medians[0] / medians[2];
}
BENCHMARK(BM_TiffLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
} // namespace
