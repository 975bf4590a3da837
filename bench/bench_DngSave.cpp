// Saving the 6000 x 4000 16-bit RGB scan as a linear DNG beside saving it as our TIFF (the goal:
// within 1.15 times) and beside `tiffcp -c none` of that TIFF as a whole process; and validating
// the DNG's raw-image digest beside `md5sum` of the file. Each case reports its ratios to the
// references, timed in turn with it in the same iterations.
#include "Files/qvChecksumValidator.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileTIF.h"
#include "qvBenchPeers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <unistd.h>

using namespace NqvBenchPeers;

namespace {
// Every side starts on a clean disk: the pages tiffcp leaves dirty (it does not sync) would
// otherwise be written back during the save after it and charged to that save.
SqvTimedRun afterSync(SqvTimedRun run)
{
    if (!run) return run;
    return [run = std::move(run)] {
        ::sync();
        return run();
    };
}

// The source with the own maker note of a raw scan.
const CqvBitmapT<Pixel16>& rawScan()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        std::unique_ptr<CqvBitmapT<Pixel16>> b(static_cast<CqvBitmapT<Pixel16>*>(source().clone()));
        CqvExif exif;
        exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
        b->setExif(exif);
        return b;
    }();
    return *bitmap;
}

void BM_DngSave(benchmark::State& state)
{
    const QString tif = tempFile("bench_dng_save.tif");
    const QString dng = tempFile("bench_dng_save.dng");
    const QString copied = tempFile("bench_dng_tiffcp.tif");
    // our DNG save, our TIFF save and tiffcp of the TIFF just saved, in turn
    const std::vector<double> medians = mediansInTurn(state,
        {afterSync(timedRun([&] { CqvImageFileLinearDNG().saveBitmap(QStringLiteral("file:") + dng, rawScan()); })),
            afterSync(timedRun([&] { CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + tif, rawScan()); })),
            afterSync(processRun(QStringLiteral("tiffcp"), {QStringLiteral("-c"), QStringLiteral("none"), tif, copied}))});
    reportRatios(state, medians[0], medians[1]);
    state.counters["ratio_tiff"] = state.counters["ratio"];
    state.counters["tiff_ms"] = medians[1] * 1e3;
    if (medians[2] > 0.0) state.counters["ratio_tiffcp"] = medians[0] / medians[2];
    QFile::remove(tif);
    QFile::remove(copied);
}
BENCHMARK(BM_DngSave)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_DngValidate(benchmark::State& state)
{
    const QString dng = tempFile("bench_dng_validate.dng");
    CqvImageFileLinearDNG().saveBitmap(QStringLiteral("file:") + dng, rawScan());
    bool matched = true;
    const double seconds = timeInTurn(state, timedRun([&] {
        std::unique_ptr<CqvChecksumValidator> validator(
            CqvImageFileLinearDNG().createChecksumValidator(QStringLiteral("file:") + dng));
        QObject::connect(validator.get(), &CqvChecksumValidator::signalResult,
            [&matched](bool match, const QString&, const QString&, const QString&) { matched = matched && match; });
        validator->slotValidate();
    }), processRun(QStringLiteral("md5sum"), {dng}));
    reportRatios(state, seconds);
    if (state.counters.count("ratio")) state.counters["ratio_md5sum"] = state.counters["ratio"];
    state.counters["matched"] = matched ? 1.0 : 0.0;
    QFile::remove(dng);
}
BENCHMARK(BM_DngValidate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
} // namespace
