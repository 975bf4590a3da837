// Region measurements over a 5400 x 3600 16-bit RGB bitmap: the per-channel means and the
// extremes with their positions, at one thread and at sixteen, against OpenCV's cv::mean at the
// same thread count; and the smoothed block minima and maxima with blocks of 64 on the grey
// bitmap of that size. Every case reports "reads" (its time over one plain read of its source's
// pixels); the cases with a peer also "ratio", their time over the peer's.
#include "Render/qvRenderMinMax.h"

#include "qvBenchPeers.h"

#include <cstdint>
#include <string>

using namespace NqvBenchPeers;

namespace {
constexpr int kW = kPhotoWidth;
constexpr int kH = kPhotoHeight;
using Grey16 = CqvPixelT<unsigned short, 1, 65535>;
using Rgb16 = CqvPixelT<unsigned short, 3, 65535>;

// One pass over the image rows that touches every byte, on the calling thread.
template<class P>
double readSeconds()
{
    return referenceSeconds("read/" + std::to_string(P::channels), [] {
        std::uint64_t fold = 0;
        for (int y = 0; y < kH; ++y) {
            const CqvSmartPixelPointer<P> row = photo<P>().getLineRef(y);
            const auto* bytes = reinterpret_cast<const unsigned char*>(row.get());
            const size_t n = size_t(kW) * sizeof(P) / sizeof(std::uint64_t);
            for (size_t i = 0; i < n; ++i) {
                std::uint64_t word;
                std::memcpy(&word, bytes + i * sizeof(word), sizeof(word));
                fold ^= word;
            }
        }
        benchmark::DoNotOptimize(fold);
    });
}

// The peer, none where OpenCV is not built in.
std::function<void()> peerMean(int threads)
{
#ifdef QV_HAVE_OPENCV
    return [threads] {
        cv::setNumThreads(threads);
        benchmark::DoNotOptimize(cv::mean(photoMat<Rgb16>()));
    };
#else
    Q_UNUSED(threads);
    return {};
#endif
}

void BM_Mean(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvRenderMinMax renderer;
    renderer.setThreadCount(threads);
    runBeside(
        state, [&] { benchmark::DoNotOptimize(renderer.getMean(&photo<Rgb16>(), CqvRectT<int>(), nullptr)); },
        peerMean(threads), readSeconds<Rgb16>());
    state.counters["reads"] = state.counters["copies"];
    state.counters.erase("copies");
}
BENCHMARK(BM_Mean)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_MinMaxWithPositions(benchmark::State& state)
{
    const int threads = int(state.range(0));
    runBeside(
        state,
        [&] {
            CqvPointT<int> low, high;
            benchmark::DoNotOptimize(
                CqvRenderMinMax::getMinMax(&photo<Rgb16>(), &low, &high, CqvRectT<int>(), nullptr, threads));
        },
        peerMean(threads), readSeconds<Rgb16>());
    state.counters["reads"] = state.counters["copies"];
    state.counters.erase("copies");
}
BENCHMARK(BM_MinMaxWithPositions)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
void BM_PeerMean(benchmark::State& state)
{
    const int threads = int(state.range(0));
    cv::setNumThreads(threads);
    runTimed(state, [&] { benchmark::DoNotOptimize(cv::mean(photoMat<Rgb16>())); }, 0.0, readSeconds<Rgb16>());
    state.counters["reads"] = state.counters["copies"];
    state.counters.erase("copies");
}
BENCHMARK(BM_PeerMean)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

void BM_MinMaxAreaBmp(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvRenderMinMax renderer;
    renderer.setThreadCount(threads);
    runTimed(
        state,
        [&] {
            std::unique_ptr<CqvBitmapBase> result(renderer.getMinMaxAreaBmp(&photo<Grey16>(), 64));
            benchmark::DoNotOptimize(result.get());
        },
        0.0, readSeconds<Grey16>());
    state.counters["reads"] = state.counters["copies"];
    state.counters.erase("copies");
}
BENCHMARK(BM_MinMaxAreaBmp)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
