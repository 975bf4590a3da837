// The whole road of an edit: a 6000 x 4000 16-bit RGB TIFF file read cropped to 5000 x 3500,
// scaled to 50 % (Lanczos 3), sharpened (unsharp mask), converted from sRGB into the
// Adobe-compatible profile and saved as an uncompressed TIFF file. Ours goes through the
// image-file list and one control with the scaling, unsharp-mask and colour-conversion steps;
// beside it, where libvips is found, libvips's C++ API does the same operations on the same
// file. Each side runs in a child process of this program, so that its peak resident memory
// is its own ("peak_mb"), on one core (the child bound to it) and on all cores. The cases give
// the child's time from the first byte read to the saved file; ours also "ratio", its time over
// libvips's at the same core count, measured in the same run, and the times of its stages.
// Before Qt, whose `signals` keyword would break glib's headers.
#ifdef QV_HAVE_VIPS_CPP
#include <vips/vips8>
#endif

#include "Base/qvParameterSet.h"
#include "Colour/qvProfileBase.h"
#include "Colour/qvProfileICM2.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "qvBenchPeers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <sched.h>

using namespace NqvBenchPeers;

namespace {
constexpr int kCropWidth = 5000;
constexpr int kCropHeight = 3500;
constexpr int kTiff = 21;
constexpr int kLanczos3 = 4;
const char* const kSrgb = "/usr/share/color/icc/sRGB.icc";
const char* const kAdobe = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";

QString inputFile()
{
    return sourceTiffFile("bench_pipeline_in.tif");
}

CqvProfileBase fileProfile(const char* path)
{
    CqvProfileICM2 profile;
    profile.setFile(QStringLiteral("file:") + QLatin1String(path), false);
    return CqvProfileBase(profile);
}

void appendStep(CqvProcessList& list, CqvFilterSettingsList& filters, const QString& id, EqvFilterTypeId type,
    CqvParameterSet settings)
{
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(id), QLatin1String(NqvProcessList::endMarker), list);
    settings.setValue(NqvProcessList::filterNameKey, id);
    filters.emplace_back(int(type), settings);
}

// The seconds of a stage of the child's run, printed for the parent.
void reportStage(const char* name, QElapsedTimer& timer)
{
    std::printf("stage_%s %.6f\n", name, double(timer.nsecsElapsed()) * 1e-9);
    timer.restart();
}

// Ours: the image-file list loads and saves, one control runs the three steps.
bool runOurs(const QString& in, const QString& out)
{
    QElapsedTimer stage;
    stage.start();
    // As the plug-in reads a frame: the file's reader is given the frame and reads what it covers.
    CqvImageFileList& files = CqvImageFileList::instance();
    const QString path = QStringLiteral("file:") + in;
    std::unique_ptr<CqvImageFileBase> file(files.createImageFile(files.getImageFileType(path, 0)));
    if (!file) return false;
    file->setCropRect(CqvRectT<int>(0, 0, kCropWidth, kCropHeight));
    std::unique_ptr<CqvBitmapBase> cropped(file->loadBitmap(path, 0));
    if (!cropped || cropped->getWidth() != kCropWidth || cropped->getHeight() != kCropHeight) return false;
    reportStage("load", stage);

    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvParameterSet scale;
    scale.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(kCropWidth / 2, kCropHeight / 2)});
    scale.setValue("ScaleInterpolationID", kLanczos3);
    scale.setValue("ScaleNyquistCorrectness", true);
    appendStep(list, filters, QStringLiteral("qvScaling"), EqvFilterTypeId_Scale, scale);
    CqvParameterSet usm;
    usm.setValue("FilterSize", 2.0);
    usm.setValue("SharpFilterPower", 1.0);
    usm.setValue("OverSharpLimit", 1.0);
    usm.setValue("Preset", 5);
    appendStep(list, filters, QStringLiteral("qvUSM"), EqvFilterTypeId_USM, usm);
    CqvParameterSet cms;
    cms.setValue("InProfile", fileProfile(kSrgb));
    cms.setValue("OutProfile", fileProfile(kAdobe));
    cms.setValue("RenderingIntent", 1);
    appendStep(list, filters, QStringLiteral("qvCMSWorkToOut"), EqvFilterTypeId_CMS, cms);
    CqvControl::prepareForInPlaceFiltering(list, filters, true);

    CqvControl control(QStringLiteral("qvControlThread0000"));
    // One pass, as a final scan or a hot-folder job runs: no step is run again, so no
    // intermediate is kept for it.
    control.setPostProcessingMode(true);
    control.setProcessListAndFilters(list, filters);
    control.handOverInputBitmap(cropped.release());
    if (!control.executeNewRun()) return false;
    reportStage("chain", stage);
    QMutexLocker lock(&control.bitmapLock());
    const CqvBitmapBase* result = control.getOutputBitmap(false);
    const bool saved = result && CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + out, *result, kTiff);
    reportStage("save", stage);
    return saved;
}

#ifdef QV_HAVE_VIPS_CPP
bool runVips(const QString& in, const QString& out, int threads)
{
    if (threads > 0) vips_concurrency_set(threads);
    try {
        using vips::VImage;
        const VImage image = VImage::new_from_file(
            QFile::encodeName(in).constData(), VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
        const VImage result = image.extract_area(0, 0, kCropWidth, kCropHeight)
                                  .resize(0.5, VImage::option()->set("kernel", VIPS_KERNEL_LANCZOS3))
                                  .sharpen(VImage::option()->set("sigma", 2.0))
                                  .icc_transform(kAdobe,
                                      VImage::option()
                                          ->set("input_profile", kSrgb)
                                          ->set("intent", VIPS_INTENT_RELATIVE)
                                          ->set("depth", 16));
        result.tiffsave(QFile::encodeName(out).constData(),
            VImage::option()->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_NONE));
    } catch (const vips::VError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
    return true;
}
#endif

// ---- the child: one side, one run, its time and peak memory on stdout ----

int runChild(const std::string& side, int threads, const QString& in, const QString& out, const char* argv0)
{
    if (threads == 1) {
        // One core for everything the side starts, pools and workers alike.
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu() >= 0 ? sched_getcpu() : 0, &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    int argc = 1;
    char* args[] = {const_cast<char*>(argv0), nullptr};
    QCoreApplication application(argc, args);
    if (threads > 0) QThreadPool::globalInstance()->setMaxThreadCount(threads);
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    if (side == "ours") {
        ok = runOurs(in, out);
    } else {
#ifdef QV_HAVE_VIPS_CPP
        if (VIPS_INIT(argv0) == 0) ok = runVips(in, out, threads);
#endif
    }
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    if (!qEnvironmentVariableIsSet("QV_BENCH_KEEP_OUTPUT")) QFile::remove(out);
    if (!ok) return 1;
    std::printf("seconds %.6f\n", seconds);
    // The kernel's peak resident set of this process.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) std::printf("peak_kb %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
    return 0;
}

// ---- the parent: a child per run ----

struct SqvChildRun
{
    double seconds = 0.0;
    double peakMb = 0.0;
    // Our stages (load and crop, the control's run, the save), in seconds.
    std::map<std::string, double> stages;
};

SqvChildRun runInChild(const std::string& side, int threads)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--pipeline-child=") + QString::fromStdString(side),
            QStringLiteral("--threads=") + QString::number(threads), inputFile(),
            tempFile(("bench_pipeline_out_" + side + ".tif").c_str())});
    child.waitForFinished(-1);
    SqvChildRun run;
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return run;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) continue;
        if (fields[0] == "seconds") run.seconds = fields[1].toDouble();
        if (fields[0] == "peak_kb") run.peakMb = fields[1].toDouble() / 1024.0;
        if (fields[0].startsWith("stage_")) run.stages[fields[0].mid(6).toStdString()] = fields[1].toDouble();
    }
    return run;
}

// The median run of a side at a core count, measured once per run of the parent: the first
// request for a core count runs both sides in turn (ours, libvips, ours, libvips ...), so that
// the two figures of a ratio see the same moments of a shared machine.
SqvChildRun medianRun(const std::string& side, int threads)
{
    static std::map<std::string, SqvChildRun> cache;
    const auto keyOf = [threads](const std::string& name) { return name + "/" + std::to_string(threads); };
    auto it = cache.find(keyOf(side));
    if (it != cache.end()) return it->second;
    std::vector<std::string> sides {"ours"};
#ifdef QV_HAVE_VIPS_CPP
    sides.push_back("vips");
#endif
    std::map<std::string, std::vector<SqvChildRun>> runs;
    for (int i = 0; i < 3; ++i)
        for (const std::string& name : sides) runs[name].push_back(runInChild(name, threads));
    for (auto& [name, list] : runs) {
        std::sort(list.begin(), list.end(), [](const SqvChildRun& a, const SqvChildRun& b) { return a.seconds < b.seconds; });
        cache[keyOf(name)] = list[1];
    }
    it = cache.find(keyOf(side));
    return it != cache.end() ? it->second : SqvChildRun();
}

// state.range(0): 1 core, or 0 for all of them.
void runSide(benchmark::State& state, const std::string& side)
{
    const int threads = int(state.range(0));
    SqvChildRun run;
    for (auto _ : state) {
        run = medianRun(side, threads);
        if (run.seconds <= 0.0) {
            state.SkipWithError((side + " did not run").c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_mb"] = run.peakMb;
    for (const auto& stage : run.stages) state.counters[stage.first + "_ms"] = stage.second * 1e3;
    if (side == "ours") {
        const SqvChildRun vips = medianRun("vips", threads);
        if (vips.seconds > 0.0) state.counters["ratio"] = run.seconds / vips.seconds;
    }
}

void BM_PipelineOurs(benchmark::State& state)
{
    runSide(state, "ours");
}
BENCHMARK(BM_PipelineOurs)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef QV_HAVE_VIPS_CPP
void BM_PipelineVips(benchmark::State& state)
{
    runSide(state, "vips");
}
BENCHMARK(BM_PipelineVips)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
#endif
} // namespace

int main(int argc, char** argv)
{
    // A child runs one side and leaves: --pipeline-child=SIDE --threads=N INPUT OUTPUT.
    if (argc == 5 && std::strncmp(argv[1], "--pipeline-child=", 17) == 0)
        return runChild(argv[1] + 17, std::atoi(argv[2] + 10), QString::fromLocal8Bit(argv[3]),
            QString::fromLocal8Bit(argv[4]), argv[0]);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!qEnvironmentVariableIsSet("QV_BENCH_KEEP_OUTPUT")) QFile::remove(inputFile());
    return 0;
}
