// Loading and saving a 6000 x 4000 16-bit RGB TIFF file in-process through the TIFF reader and
// writer, against `tiffcp -c none` and `vips copy ...[compression=none]` of the same file as
// whole processes. The case reports "ratio_tiffcp" and "ratio_vips", its time over each peer's,
// measured in the same run. A second case saves alone against tiffcp followed by an fsync of
// its output, the two run in turn. A third times the phases of one save with Exif, IPTC and XMP: main image, reduced
// copy, placeholders and Exif directory, the IPTC and XMP encoding, and the final sync and
// rename.
#include "Base/qvParameterSet.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvIptc.h"
#include "qvBenchPeers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace NqvBenchPeers;

namespace {
// The source with Exif, IPTC and scan frames, as a scan is saved.
const CqvBitmapT<Pixel16>& scan()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        std::unique_ptr<CqvBitmapT<Pixel16>> b(static_cast<CqvBitmapT<Pixel16>*>(source().clone()));
        CqvExif exif;
        exif.setValueByTag(33434, 0.004);
        b->setExif(exif);
        CqvIptc iptc;
        iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>("\x1C\x02\x78\x00\x0Bhello world"), 16);
        b->setIptc(iptc);
        CqvParameterSet parameters = b->getParameterSet();
        parameters.setValue("QuorraRAWTagData", QStringLiteral("frames"));
        b->setParameterSet(parameters);
        return b;
    }();
    return *bitmap;
}

QString inputPath()
{
    return sourceTiffFile("bench_tiff_write_in.tif");
}

void BM_TiffLoadSave(benchmark::State& state)
{
    const QString in = inputPath();
    const QString out = tempFile("bench_tiff_write_out.tif");
    const std::vector<double> medians = mediansInTurn(state,
        {timedRun([&] {
             CqvImageFileTIF tif;
             std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(QStringLiteral("file:") + in, 0));
             tif.saveBitmap(QStringLiteral("file:") + out, *bitmap);
         }),
            processRun(QStringLiteral("tiffcp"), {QStringLiteral("-c"), QStringLiteral("none"), in, out}),
            processRun(QStringLiteral("vips"), {QStringLiteral("copy"), in, out + QStringLiteral("[compression=none]")})});
    reportRatios(state, medians[0]);
    if (medians[1] > 0.0) state.counters["ratio_tiffcp"] = medians[0] / medians[1];
    if (medians[2] > 0.0) state.counters["ratio_vips"] = medians[0] / medians[2];
    QFile::remove(out);
}
BENCHMARK(BM_TiffLoadSave)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// `tiffcp -c none` of the input followed by an fsync of its output, as one step: what a save
// that puts its bytes on the disk before it reports success costs a copy tool. False when
// tiffcp is not installed.
bool tiffcpSync(const QString& in, const QString& out)
{
    if (QStandardPaths::findExecutable(QStringLiteral("tiffcp")).isEmpty()) return false;
    QProcess::execute(QStringLiteral("tiffcp"), {QStringLiteral("-c"), QStringLiteral("none"), in, out});
    const int fd = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// Saving the scan from memory (rows converted on the pool, one sync before the rename)
// against tiffcp copying a file of the same image and syncing its output. Each iteration runs
// our save and then tiffcp, so that the disk's and the machine's load reach both alike; "ratio"
// is the median of the iterations' ratios, "tiffcp_fsync_ms" the median of tiffcp's times.
void BM_TiffSave(benchmark::State& state)
{
    const QString in = inputPath();
    const QString out = tempFile("bench_tiff_save_out.tif");
    const QString peerOut = tempFile("bench_tiff_save_tiffcp.tif");
    std::vector<double> ratios, peers;
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CqvImageFileTIF tif;
        tif.saveBitmap(QStringLiteral("file:") + out, source());
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        total += seconds;
        timer.restart();
        if (!tiffcpSync(in, peerOut)) continue;
        const double peer = double(timer.nsecsElapsed()) * 1e-9;
        peers.push_back(peer);
        ratios.push_back(seconds / peer);
    }
    reportRatios(state, total / double(state.iterations()));
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    if (!ratios.empty()) {
        state.counters["ratio"] = median(ratios);
        state.counters["tiffcp_fsync_ms"] = median(peers) * 1e3;
    }
    QFile::remove(out);
    QFile::remove(peerOut);
}
BENCHMARK(BM_TiffSave)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

// The phases of saveBitmapT, run one by one on the writer's own operations (a whole save works
// out the reduced copy while the main image is written, so its time is less than their sum).
void BM_TiffSavePhases(benchmark::State& state)
{
    const CqvBitmapT<Pixel16>& bitmap = scan();
    const QString target = QStringLiteral("file:") + tempFile("bench_tiff_phases.tif");
    double main = 0.0, reduced = 0.0, exif = 0.0, metadata = 0.0, commit = 0.0;
    auto seconds = [](QElapsedTimer& timer) { return double(timer.nsecsElapsed()) * 1e-9; };
    for (auto _ : state) {
        CqvImageFileTIF tif;
        CqvExif block = bitmap.getExif();
        block.setByteOrder(CqvExif::byteOrderMotorola);
        block.setWriteListExifDirectory();
        block.fillFromBitmap(bitmap);
        QElapsedTimer timer;
        timer.start();
        QByteArray iim, xmp;
        bitmap.getIptc().encodeForFile(iim, xmp, CqvImageFileList::scanFramesXmpTags(QStringLiteral("frames"), true));
        metadata += seconds(timer);
        timer.restart();
        QString temp;
        CqvImageFileBase::makeTempFilePath(temp, target);
        tif.saveMainBitmapT(temp, bitmap, true, false);
        main += seconds(timer);
        timer.restart();
        tif.saveRoDiRUBitmapT(temp, bitmap);
        reduced += seconds(timer);
        timer.restart();
        tif.updateDummyTags(temp, false, false, true);
        tif.appendExifDirectory(temp, block);
        exif += seconds(timer);
        timer.restart();
        CqvImageFileBase::commitTempFile(temp, target);
        commit += seconds(timer);
    }
    const double n = double(state.iterations());
    state.counters["main_ms"] = main / n * 1e3;
    state.counters["reduced_copy_ms"] = reduced / n * 1e3;
    state.counters["exif_ms"] = exif / n * 1e3;
    state.counters["iptc_xmp_ms"] = metadata / n * 1e3;
    state.counters["sync_rename_ms"] = commit / n * 1e3;
    QFile::remove(target.mid(5));
}
BENCHMARK(BM_TiffSavePhases)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace
