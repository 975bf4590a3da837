// The edge map with its closing on the 5400 x 3600 16-bit RGB photograph, at one thread and at
// sixteen, against OpenCV doing the like (grey conversion, Sobel in x and y, magnitude, a
// threshold at a multiple of the mean, closing with a 3 x 3 square) at the same thread count;
// and the boundary map of that edge map alone, with its thinning cycles and followed contours.
// Every case reports "copies" (its time in copies of the photograph); ours also "ratio", its
// time over OpenCV's.
#include "Render/qvRenderMinMax.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <string>

using namespace NqvBenchPeers;

namespace {
using Rgb16 = CqvPixelT<unsigned short, 3, 65535>;
constexpr int kSensitivity = 30;

#ifdef QV_HAVE_OPENCV
void openCvEdges()
{
    cv::Mat grey, gx, gy, magnitude, edges, closed;
    cv::cvtColor(photoMat<Rgb16>(), grey, cv::COLOR_RGB2GRAY);
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    cv::magnitude(gx, gy, magnitude);
    cv::threshold(magnitude, edges, 2.0 * cv::mean(magnitude)[0], 65535.0, cv::THRESH_BINARY);
    edges.convertTo(edges, CV_16U);
    cv::morphologyEx(edges, closed, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    benchmark::DoNotOptimize(closed.data);
}
#endif

void BM_EdgeMap(benchmark::State& state)
{
    const int threads = int(state.range(0));
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        openCvEdges();
    };
#endif
    CqvRenderMinMax renderer;
    renderer.setThreadCount(threads);
    runBeside(
        state,
        [&] {
            std::unique_ptr<CqvBitmapBase> edges(renderer.edgeMap(&photo<Rgb16>(), kSensitivity));
            benchmark::DoNotOptimize(edges.get());
        },
        peer, photoCopySeconds<Rgb16>());
}
BENCHMARK(BM_EdgeMap)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BoundaryMap(benchmark::State& state)
{
    CqvRenderMinMax renderer;
    static std::unique_ptr<CqvBitmapBase> edges(renderer.edgeMap(&photo<Rgb16>(), kSensitivity));
    runTimed(
        state,
        [&] {
            std::unique_ptr<CqvBitmapBase> boundary(renderer.boundaryMap(edges.get(), 4));
            benchmark::DoNotOptimize(boundary.get());
        },
        0.0, photoCopySeconds<Rgb16>());
    state.counters["cycles"] = renderer.getBoundaryCycles();
    state.counters["contours"] = renderer.getBoundaryContours();
}
BENCHMARK(BM_BoundaryMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
