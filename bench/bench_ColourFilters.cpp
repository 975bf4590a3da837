// The colour filters on the 6000 x 4000 16-bit RGB photograph stand-in, each in a control with
// 1 and 16 filter threads: classic and adaptive saturation 1.6 beside OpenCV's cvtColor to grey
// plus addWeighted (the same blend with the luma); the colour-to-grey filter with luminance
// values, and with none (the weighted sum alone, cvtColor's own work), beside cvtColor to grey;
// the twelve-colour correction with KVL 20 beside a memcpy of
// the samples. "ratio" is the time over the peer's at the same thread count.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvMatrixValue.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <string>

using namespace NqvBenchPeers;

namespace {
// The peers, none where OpenCV is not built in.
std::function<void()> openCvSaturation(int threads)
{
#ifdef QV_HAVE_OPENCV
    return [threads] {
        cv::setNumThreads(threads);
        cv::Mat grey, grey3, out;
        cv::cvtColor(sourceMat(), grey, cv::COLOR_RGB2GRAY);
        cv::cvtColor(grey, grey3, cv::COLOR_GRAY2RGB);
        cv::addWeighted(sourceMat(), 1.6, grey3, -0.6, 0.0, out);
        benchmark::DoNotOptimize(out.data);
    };
#else
    (void)threads;
    return {};
#endif
}

std::function<void()> openCvGrey(int threads)
{
#ifdef QV_HAVE_OPENCV
    return [threads] {
        cv::setNumThreads(threads);
        cv::Mat grey;
        cv::cvtColor(sourceMat(), grey, cv::COLOR_RGB2GRAY);
        benchmark::DoNotOptimize(grey.data);
    };
#else
    (void)threads;
    return {};
#endif
}

void copyPacked()
{
    static std::vector<quint16> out(sourcePacked().size());
    std::memcpy(out.data(), sourcePacked().data(), out.size() * sizeof(quint16));
    benchmark::ClobberMemory();
}

void runInControl(benchmark::State& state, const char* name, EqvFilterTypeId type, CqvParameterSet settings,
    int threads, const std::function<void()>& peer)
{
    CqvControl control(QStringLiteral("qvControlThread0000"));
    control.setFilterThreadCount(threads);
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QLatin1String(name)),
        QLatin1String(NqvProcessList::endMarker), processList);
    settings.setValue(NqvProcessList::filterNameKey, name);
    control.setProcessListAndFilters(processList, {{int(type), settings}});
    control.setInputBitmap(source().clone());
    control.executeNewRun(); // output bitmap made outside the timing
    runBeside(
        state,
        [&] {
            control.markInputChanged();
            if (!control.executeNewRun()) state.SkipWithError("control run failed");
        },
        peer);
    state.counters["threads"] = control.getFilterThreadCount();
}

void BM_Saturation(benchmark::State& state)
{
    const int threads = int(state.range(0));
    const bool adaptive = state.range(1) != 0;
    CqvParameterSet set;
    set.setValue("IsPicSetActive", true);
    set.setValue("Saturation", 1.6f);
    set.setValue("Saturation_Adaptive", adaptive);
    runInControl(state, "qvSaturation", EqvFilterTypeId_Saturation, set, threads, openCvSaturation(threads));
    state.SetLabel(adaptive ? "adaptive" : "classic");
}
BENCHMARK(BM_Saturation)->Args({1, 0})->Args({16, 0})->Args({1, 1})->Args({16, 1})->ArgNames({"threads", "adaptive"})
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_MZWR(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvParameterSet set;
    set.setValue("LuminanceValues", std::vector<int> {30, -20, 10, 0, -40, 25});
    runInControl(state, "qvMzwr", EqvFilterTypeId_MZWR, set, threads, openCvGrey(threads));
}
BENCHMARK(BM_MZWR)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Like with like: the weighted sum alone (every luminance value 0), the work cvtColor does.
void BM_MZWRPlain(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvParameterSet set;
    set.setValue("LuminanceValues", std::vector<int>(6, 0));
    runInControl(state, "qvMzwr", EqvFilterTypeId_MZWR, set, threads, openCvGrey(threads));
}
BENCHMARK(BM_MZWRPlain)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_SCC(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvGridT<short> matrix;
    matrix.create(12, 6, 0);
    for (unsigned c = 0; c < 12; ++c) matrix(c, c % 6) = short(int(c) * 15 - 80);
    CqvParameterSet set;
    setMatrixValue(set, "ColorMatrix12", matrix);
    set.setValue("ActiveColorMatrix", 1);
    set.setValue("KvlValue", 20);
    runInControl(state, "qvScc_1", EqvFilterTypeId_SCC, set, threads, copyPacked);
    state.SetLabel("ratio to memcpy");
}
BENCHMARK(BM_SCC)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
} // namespace
