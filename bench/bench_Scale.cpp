// Resizing a 6000 x 4000 16-bit RGB bitmap with Lanczos 3 and anti-aliasing through the one
// resize entry, at one thread and at sixteen, to 50 %, 25 % and a 160-pixel thumbnail. In the
// same run, where they are installed, OpenCV's resize (INTER_LANCZOS4, INTER_AREA) and libvips'
// vips_resize (lanczos3) on the same samples. Every case reports "copies" (its time in copies
// of the source); ours also "ratio", its time over OpenCV's INTER_LANCZOS4 at the same thread
// count, the two timed in turn in every iteration. OpenCV's Lanczos takes 8 taps per axis
// without anti-aliasing, ours 13 at 50 %.
#ifdef QV_HAVE_VIPS
// GLib names members "signals", which Qt's keyword macros would turn into "public": first.
#include <vips/vips.h>
#endif

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif
#include <string>

using namespace NqvBenchPeers;

namespace {
// The three targets: 50 %, 25 % and the thumbnail fitted into 160 x 160.
const CqvSizeT<int> kTargets[] = {{3000, 2000}, {1500, 1000}, {160, 106}};
const char* const kTargetNames[] = {"50%", "25%", "thumbnail"};

#ifdef QV_HAVE_OPENCV
// OpenCV's resize of the source to the target at the thread count, timed in turn with ours.
SqvTimedRun openCvResize(int target, int threads, int interpolation)
{
    return timedRun([=] {
        cv::setNumThreads(threads);
        cv::Mat out;
        cv::resize(
            sourceMat(), out, cv::Size(kTargets[target].width, kTargets[target].height), 0, 0, interpolation);
        benchmark::DoNotOptimize(out.data);
    });
}
#endif

void BM_ScaleLanczos3(benchmark::State& state)
{
    const int target = int(state.range(0));
    const int threads = int(state.range(1));
    const CqvBitmapBase& from = source();
    // the thumbnail is asked for as a 160-pixel box and fitted to the aspect ratio
    const CqvSizeT<int> wanted = target == 2 ? CqvSizeT<int>(160, 160) : kTargets[target];
    SqvTimedRun peer;
#ifdef QV_HAVE_OPENCV
    peer = openCvResize(target, threads, cv::INTER_LANCZOS4);
#endif
    runInTurn(state,
        timedRun([&] {
            std::unique_ptr<CqvBitmapBase> scaled(
                scaleBitmapWithKernel(&from, wanted, true, target == 2, 4, threads));
            benchmark::DoNotOptimize(scaled.get());
        }),
        peer);
    state.SetLabel(kTargetNames[target]);
}
BENCHMARK(BM_ScaleLanczos3)
    ->ArgsProduct({{0, 1, 2}, {1, 16}})
    ->ArgNames({"target", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The scaling filter to 50 % in a control, whose parallel strips run clones of it on every worker
// thread; "ratio" is its time over the renderer's own 50 % at sixteen threads, timed in turn.
void BM_ScaleFilterInControl(benchmark::State& state)
{
    const SqvTimedRun renderer = timedRun([] {
        std::unique_ptr<CqvBitmapBase> scaled(scaleBitmapWithKernel(&source(), kTargets[0], true, false, 4, 16));
        benchmark::DoNotOptimize(scaled.get());
    });
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvScaling")),
        QLatin1String(NqvProcessList::endMarker), processList);
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, "qvScaling");
    settings.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(kTargets[0].width, kTargets[0].height)});
    settings.setValue("ScaleInterpolationID", 4);
    settings.setValue("ScaleNyquistCorrectness", true);
    control.setProcessListAndFilters(processList, {{int(EqvFilterTypeId_Scale), settings}});
    control.setInputBitmap(source().clone());
    control.executeNewRun(); // output bitmap made outside the timing
    runInTurn(state,
        timedRun([&] {
            control.markInputChanged();
            if (!control.executeNewRun()) state.SkipWithError("control run failed");
        }),
        renderer);
    state.counters["threads"] = control.getFilterThreadCount();
    state.SetLabel("50%");
}
BENCHMARK(BM_ScaleFilterInControl)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Copy(benchmark::State& state)
{
    runTimed(state, [] {
        std::unique_ptr<CqvBitmapBase> copy(source().clone());
        benchmark::DoNotOptimize(copy.get());
    });
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvResize(benchmark::State& state)
{
    const int target = int(state.range(0));
    const int threads = int(state.range(1));
    const int interpolation = state.range(2) ? cv::INTER_AREA : cv::INTER_LANCZOS4;
    cv::setNumThreads(threads);
    const cv::Mat from = sourceMat();
    runTimed(state, [&] {
        cv::Mat out;
        cv::resize(from, out, cv::Size(kTargets[target].width, kTargets[target].height), 0, 0, interpolation);
        benchmark::DoNotOptimize(out.data);
    });
    state.SetLabel(std::string(kTargetNames[target]) + (state.range(2) ? " INTER_AREA" : " INTER_LANCZOS4"));
}
BENCHMARK(BM_OpenCvResize)
    ->ArgsProduct({{0, 1, 2}, {1, 16}, {0, 1}})
    ->ArgNames({"target", "threads", "area"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

#ifdef QV_HAVE_VIPS
void BM_VipsResize(benchmark::State& state)
{
    static const bool started = VIPS_INIT("bench_Scale") == 0;
    if (!started) {
        state.SkipWithError("libvips could not start");
        return;
    }
    const int target = int(state.range(0));
    const int threads = int(state.range(1));
    vips_concurrency_set(threads);
    // no operation cache: every iteration computes the whole result
    vips_cache_set_max(0);
    const double scale = double(kTargets[target].width) / kWidth;
    std::vector<quint16>& packed = sourcePacked();
    runTimed(state, [&] {
        VipsImage* in = vips_image_new_from_memory(
            packed.data(), packed.size() * sizeof(quint16), kWidth, kHeight, 3, VIPS_FORMAT_USHORT);
        VipsImage* out = nullptr;
        if (in && vips_resize(in, &out, scale, "kernel", VIPS_KERNEL_LANCZOS3, nullptr) == 0) {
            size_t length = 0;
            void* memory = vips_image_write_to_memory(out, &length);
            benchmark::DoNotOptimize(memory);
            g_free(memory);
            g_object_unref(out);
        }
        if (in) g_object_unref(in);
    });
    state.SetLabel(std::string(kTargetNames[target]) + " lanczos3");
}
BENCHMARK(BM_VipsResize)
    ->ArgsProduct({{0, 1, 2}, {1, 16}})
    ->ArgNames({"target", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif
} // namespace
