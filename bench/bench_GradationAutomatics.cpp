// The gradation's histogram statistics (the work behind auto levels) on a 3,000 x 2,000 16-bit
// RGB picture, whole, against counting its histograms with the histogram renderer alone, on 1
// thread and on all cores. "ratio" is the statistics' time over the renderer's with as many
// threads: what finding black, white, midtone and contrast adds to the counting (goal <= 1.2).
#include "Filters/qvFilterGradation.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderHistogram.h"
#include "qvBenchPeers.h"

#include <QtCore/QThread>

#include <string>

namespace {
using NqvBenchPeers::Pixel16;
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

// The top-left 3,000 x 2,000 pixels of the render benchmarks' photograph stand-in.
const CqvBitmapT<Pixel16>& picture()
{
    static const std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = NqvBenchPeers::sourceCorner(kWidth, kHeight);
    return *bitmap;
}

const CqvPolygonD& whole()
{
    static const CqvPolygonD polygon = CqvPolygonD::fromRect(CqvRectT<double>(0, 0, kWidth, kHeight));
    return polygon;
}

void countAlone(int threads)
{
    CqvRenderHistogram renderer;
    renderer.setThreadCount(threads);
    renderer.calculateHistogram({&picture()}, &whole(), -1);
    CqvArray blue;
    renderer.getHistograms(nullptr, nullptr, &blue, nullptr);
    benchmark::DoNotOptimize(blue.data());
}

bool statistics(const CqvFilterGradation& filter, int threads)
{
    SqvGradationStatistics result;
    const bool ok = filter.histogramStatistics(EqvColorMode_RGB, &picture(), whole(), {}, result, threads);
    benchmark::DoNotOptimize(result.black[0]);
    return ok;
}

void histogramStatistics(benchmark::State& state)
{
    // The same region for both: no frame inset; the contrast estimate on, the most work.
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setAutoFrameInsetIsActive(false);
    options.setAutoUseAutoContrast(true);
    const int threads = int(state.range(0)) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    if (!statistics(filter, threads)) {
        state.SkipWithError("the statistics failed on the picture");
        return;
    }
    NqvBenchPeers::timeInTurn(state, NqvBenchPeers::timedRun([&] { statistics(filter, threads); }),
        NqvBenchPeers::timedRun([&] { countAlone(threads); }));
    state.counters["threads"] = threads;
}

void histogramRendererAlone(benchmark::State& state)
{
    const int threads = int(state.range(0)) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    picture();
    for (auto _ : state) countAlone(threads);
    state.counters["threads"] = threads;
}
} // namespace

// 0: all cores.
BENCHMARK(histogramStatistics)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(histogramRendererAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
