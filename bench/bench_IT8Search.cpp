// The IT8 target finder's hot steps beside their outside peers, one run each:
// - the 8-connected labelling with exact areas of a light bitmap (2400 x 2400 bytes of scattered
//   blobs and marks) against OpenCV's connectedComponentsWithStats on the same bytes
//   ("ratio": our time over OpenCV's; the goal is 1.5 at most);
// - the corner-mark score of a 600 x 600 window (summed-area table, every placement of the two
//   bars) against matchTemplate's cross-correlation of the same mask and template ("ratio");
// - the whole advanced search (cut-out, tonal correction, corner windows, orientation) on a
//   1200-dpi zoom scan of the advanced target, as "copies" of one memcpy of the scan's bytes.
#include "Calibration/qvAutoFrameIT8.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvBenchPeers.h"
#include "qvIT8ChartDrawing.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <cstring>

namespace {
double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SqvIT8Mask lightBitmap(int side)
{
    SqvIT8Mask mask;
    mask.create(side, side, 1200, 1200);
    std::uint32_t seed = 99u;
    for (int i = 0; i < side * side / 400; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int cx = int((seed >> 8) % unsigned(side)), cy = int((seed >> 4) % unsigned(side));
        const int r = 1 + int(seed % 7);
        for (int y = std::max(cy - r, 0); y < std::min(cy + r, side); ++y)
            for (int x = std::max(cx - r, 0); x < std::min(cx + r, side); ++x) mask.at(x, y) = 1;
    }
    return mask;
}

struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};
} // namespace

static void BM_Labelling(benchmark::State& state)
{
    const SqvIT8Mask mask = lightBitmap(2400);
    NqvBenchPeers::SqvTimedRun peer;
#ifdef QV_HAVE_OPENCV
    const cv::Mat image(mask.height, mask.width, CV_8UC1, const_cast<std::uint8_t*>(mask.bits.data()));
    cv::Mat labels, stats, centroids;
    peer = [&] { return secondsOf([&] { cv::connectedComponentsWithStats(image, labels, stats, centroids, 8, CV_32S); }); };
#endif
    NqvBenchPeers::timeInTurn(state, [&] {
        CqvIT8AreaMap areas;
        const double ours = secondsOf([&] { areas = CqvAutoFrameIT8::componentAreas(mask); });
        benchmark::DoNotOptimize(areas.data());
        return ours;
    }, peer);
}
BENCHMARK(BM_Labelling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_FiducialScore(benchmark::State& state)
{
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4)); // 70-pixel marks, 8-pixel bars
    const SqvIT8Mask mask = lightBitmap(600);
    const CqvRectT<int> rect(0, 0, 600, 600);
    NqvBenchPeers::SqvTimedRun peer;
#ifdef QV_HAVE_OPENCV
    const SqvIT8Mask t = CqvAutoFrameIT8::createFiducialTemplate(70, 6, 0);
    cv::Mat image(mask.height, mask.width, CV_8UC1, const_cast<std::uint8_t*>(mask.bits.data()));
    cv::Mat templ(t.height, t.width, CV_8UC1, const_cast<std::uint8_t*>(t.bits.data()));
    cv::Mat result;
    peer = [&] { return secondsOf([&] { cv::matchTemplate(image, templ, result, cv::TM_CCORR); }); };
#endif
    NqvBenchPeers::timeInTurn(state, [&] {
        int score = 0;
        const double ours = secondsOf([&] { score = CqvAutoFrameIT8::fiducialScore(mask, rect, 0); });
        benchmark::DoNotOptimize(score);
        return ours;
    }, peer);
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}
BENCHMARK(BM_FiducialScore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_AdvancedSearch(benchmark::State& state)
{
    TargetType type(2);
    CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(4, 4));
    const NqvIT8ChartDrawing::SqvDrawnChart chart = NqvIT8ChartDrawing::drawAdvancedTarget(0.0, QStringLiteral("E1508213"));
    const size_t bytes = size_t(chart.bitmap->getWidth()) * size_t(chart.bitmap->getHeight()) * 6;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        CqvAutoFrameIT8 finder;
        finder.setInput(CqvPointD(), chart.bitmap, chart.frame, CqvPolygonD(), CqvSizeD(1200, 1200), true, true);
        CqvPolygonD corners;
        const double ours = secondsOf([&] { corners = finder.searchTarget(0.0); });
        const double copy = secondsOf([&] { std::memcpy(to.data(), from.data(), bytes); });
        benchmark::DoNotOptimize(to.data());
        state.SetIterationTime(ours);
        state.counters["copies"] = ours / copy;
        state.counters["corners"] = corners.size();
    }
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
}
BENCHMARK(BM_AdvancedSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
