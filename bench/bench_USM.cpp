// Unsharp masking of the 6000 x 4000 16-bit RGB photograph stand-in with "FilterSize" 2 and the
// oversharp limit at 1 (off) and 0.2: the filter's phases on the calling thread, and the filter
// in a control, whose parallel strips run clones of it on every worker thread. Beside it, where
// it is installed, OpenCV's GaussianBlur with sigma 2 and addWeighted (1.5, -0.5) at one thread
// and at sixteen, and a memcpy of the samples. Every case reports "copies" (its time in copies
// of the source); ours also "ratio", its time over OpenCV's at the same thread count (the
// control counts as sixteen), OpenCV writing into outputs it keeps, as ours does. Then the
// limited main phase beside the same run made of image-sized steps (bench/min-max-passes.md).
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterUSM.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderUSM.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <memory>
#include <string>
#include <utility>

using namespace NqvBenchPeers;

namespace {
CqvParameterSet usmSettings(double limit)
{
    CqvParameterSet set;
    set.setValue("FilterSize", 2.0);
    set.setValue("SharpFilterPower", 1.0);
    set.setValue("OverSharpLimit", limit);
    set.setValue("Preset", 5);
    set.setValue(NqvProcessList::filterNameKey, "qvUSM");
    return set;
}

// The peer, none where OpenCV is not built in.
std::function<void()> openCvUnsharp(int threads)
{
#ifdef QV_HAVE_OPENCV
    // Its outputs are kept from call to call, as ours is: neither side pays the first touch
    // of fresh pages inside the timing.
    auto kept = std::make_shared<std::pair<cv::Mat, cv::Mat>>();
    return [threads, kept] {
        cv::setNumThreads(threads);
        cv::Mat& blurred = kept->first;
        cv::Mat& out = kept->second;
        cv::GaussianBlur(sourceMat(), blurred, cv::Size(0, 0), 2.0);
        cv::addWeighted(sourceMat(), 1.5, blurred, -0.5, 0.0, out);
        benchmark::DoNotOptimize(out.data);
    };
#else
    (void)threads;
    return {};
#endif
}

// The input with the border of the run, made once.
CqvBitmapBase& bordered()
{
    static std::unique_ptr<CqvBitmapBase> input = [] {
        std::unique_ptr<CqvBitmapBase> b(source().clone());
        b->changeFilterRadius(9);
        return b;
    }();
    return *input;
}

void BM_USMOneThread(benchmark::State& state)
{
    const double limit = state.range(0) / 10.0;
    CqvFilterUSM filter(QStringLiteral("qvUSM"), nullptr);
    filter.setParameter(usmSettings(limit));
    CqvBitmapT<Pixel16> out;
    out.createBitmap(source().getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {&bordered()}, outs {&out};
    if (!filter.setupForRun(in) || filter.getFilterRadius() != 9) state.SkipWithError("set-up failed");
    runBeside(
        state,
        [&] {
            if (!filter.executePre(in, outs) || !filter.executeMain(in, outs)) state.SkipWithError("run failed");
        },
        openCvUnsharp(1));
    filter.afterRun();
    state.SetLabel(limit < 1.0 ? "limit 0.2" : "limit off");
}
BENCHMARK(BM_USMOneThread)->Arg(10)->Arg(2)->ArgName("limit10")->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_USMInControl(benchmark::State& state)
{
    const double limit = state.range(0) / 10.0;
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvUSM")),
        QLatin1String(NqvProcessList::endMarker), processList);
    control.setProcessListAndFilters(processList, {{int(EqvFilterTypeId_USM), usmSettings(limit)}});
    control.setInputBitmap(source().clone());
    control.executeNewRun(); // output bitmap made outside the timing
    runBeside(
        state,
        [&] {
            control.markInputChanged();
            if (!control.executeNewRun()) state.SkipWithError("control run failed");
        },
        openCvUnsharp(16));
    state.counters["threads"] = control.getFilterThreadCount();
    state.SetLabel(limit < 1.0 ? "limit 0.2" : "limit off");
}
BENCHMARK(BM_USMInControl)->Arg(10)->Arg(2)->ArgName("limit10")->Unit(benchmark::kMillisecond)->UseManualTime();

// The main phase of the oversharp-limited run beside the same run made of image-sized steps
// (the grey image, its blur by the flat filter, its min/max bitmap and the renderer over the
// three), all on the calling thread and timed in turn. Counters: "steps_ratio", the steps over
// the fused pass; "range_ms", the grey image and its min/max bitmap alone, what a fused pass
// reading its range from the bitmap would add at the least; "off_ms", the fused pass without
// the limit.
void BM_USMFusedBesideSteps(benchmark::State& state)
{
    CqvFilterUSM filter(QStringLiteral("qvUSM"), nullptr), unlimited(QStringLiteral("qvUSM"), nullptr);
    filter.setParameter(usmSettings(0.2));
    unlimited.setParameter(usmSettings(1.0));
    CqvBitmapT<Pixel16> out;
    out.createBitmap(source().getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {&bordered()}, outs {&out};
    if (!filter.setupForRun(in) || !unlimited.setupForRun(in) || filter.getFilterRadius() != 9)
        state.SkipWithError("set-up failed");
    const int border = filter.getFilterRadius();
    auto greyAndRange = [&](std::unique_ptr<CqvBitmapBase>& grey, std::unique_ptr<CqvBitmapBase>& range) {
        CqvRenderSaturation saturation;
        saturation.setThreadCount(1);
        grey.reset(saturation.createGreyBitmap(&bordered()));
        CqvRenderMinMax minMax;
        minMax.setThreadCount(1);
        minMax.mRadius = border;
        if (grey) range.reset(minMax.createMinMaxBitmap({grey.get()}));
        return grey && range;
    };
    const SqvTimedRun fused = timedRun([&] {
        if (!filter.executeMain(in, outs)) state.SkipWithError("fused run failed");
    });
    const SqvTimedRun steps = timedRun([&] {
        std::unique_ptr<CqvBitmapBase> grey, range;
        bool ok = greyAndRange(grey, range);
        std::unique_ptr<CqvBitmapBase> blurred(ok ? grey->createEmptyCopy() : nullptr);
        ok = blurred && blurred->createBitmap(source().getSize(), EqvColorMode_Gray, border);
        CqvRenderFlatFilter flat;
        flat.setThreadCount(1);
        flat.setLinear(true);
        flat.setMatrix(filter.getKernel(), int((filter.getKernel().getWidth() - 1) / 2));
        ok = ok && flat.renderBitmap({grey.get()}, blurred.get());
        CqvRenderUSM usm;
        usm.setThreadCount(1);
        usm.mPower = usm.mPowerCopy = std::min(filter.getEffectivePower(), 5.0f);
        usm.mThreshold = 0.0f;
        usm.mOverSharpLimit = 0.2f;
        usm.mGrey = grey.get();
        usm.mBlurred = blurred.get();
        usm.mMinMax = range.get();
        if (!ok || !usm.renderBitmap({&bordered()}, &out)) state.SkipWithError("steps failed");
    });
    const SqvTimedRun rangeOnly = timedRun([&] {
        std::unique_ptr<CqvBitmapBase> grey, range;
        if (!greyAndRange(grey, range)) state.SkipWithError("min/max bitmap failed");
    });
    const SqvTimedRun off = timedRun([&] {
        if (!unlimited.executeMain(in, outs)) state.SkipWithError("unlimited run failed");
    });
    const std::vector<double> medians = mediansInTurn(state, {fused, steps, rangeOnly, off});
    state.counters["steps_ms"] = medians[1] * 1e3;
    state.counters["steps_ratio"] = medians[1] / medians[0];
    state.counters["range_ms"] = medians[2] * 1e3;
    state.counters["off_ms"] = medians[3] * 1e3;
    filter.afterRun();
    unlimited.afterRun();
    state.SetLabel("limit 0.2, one thread");
}
BENCHMARK(BM_USMFusedBesideSteps)->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvUnsharp(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    runTimed(state, [] {
        cv::Mat blurred, out;
        cv::GaussianBlur(sourceMat(), blurred, cv::Size(0, 0), 2.0);
        cv::addWeighted(sourceMat(), 1.5, blurred, -0.5, 0.0, out);
        benchmark::DoNotOptimize(out.data);
    });
    state.SetLabel("GaussianBlur sigma 2 + addWeighted");
}
BENCHMARK(BM_OpenCvUnsharp)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

void BM_Memcpy(benchmark::State& state)
{
    std::vector<quint16> out(sourcePacked().size());
    runTimed(state, [&] {
        std::memcpy(out.data(), sourcePacked().data(), out.size() * sizeof(quint16));
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
