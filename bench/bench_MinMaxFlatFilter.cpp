// The min/max renderer at radii 1, 5 and 23 on a 5400 x 3600 16-bit grey bitmap, against
// OpenCV's erode plus dilate with the (2r + 1)^2 rectangle, and the linear flat filter with a
// Gaussian of radius 10 on grey and RGB 16-bit bitmaps of that size, against OpenCV's
// sepFilter2D; at one thread and at sixteen. Every case reports "copies" (its time in copies of
// its own source); ours also "ratio", its time over OpenCV's at the same thread count.
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <string>

using namespace NqvBenchPeers;

namespace {
constexpr int kGaussRadius = 10;
using Grey16 = CqvPixelT<unsigned short, 1, 65535>;
using Rgb16 = CqvPixelT<unsigned short, 3, 65535>;

#ifdef QV_HAVE_OPENCV
void openCvMinMax(int radius)
{
    const cv::Mat window = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * radius + 1, 2 * radius + 1));
    cv::Mat lo, hi;
    cv::erode(photoMat<Grey16>(), lo, window);
    cv::dilate(photoMat<Grey16>(), hi, window);
    benchmark::DoNotOptimize(lo.data);
    benchmark::DoNotOptimize(hi.data);
}

template<class P>
void openCvGauss(const CqvGridT<float>& kernel)
{
    CqvGridT<float> m = kernel;
    cv::Mat line(1, 2 * kGaussRadius + 1, CV_32F);
    for (int i = 0; i <= 2 * kGaussRadius; ++i) line.at<float>(0, i) = m(unsigned(i), kGaussRadius);
    line /= cv::sum(line)[0];
    cv::Mat out;
    cv::sepFilter2D(photoMat<P>(), out, CV_16U, line, line);
    benchmark::DoNotOptimize(out.data);
}
#endif

void BM_MinMax(benchmark::State& state)
{
    const int radius = int(state.range(0)), threads = int(state.range(1));
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        openCvMinMax(radius);
    };
#endif
    CqvRenderMinMax renderer;
    renderer.mRadius = radius;
    renderer.setThreadCount(threads);
    const std::vector<const CqvBitmapBase*> inputs {&photo<Grey16>()};
    // A result of this size made and dropped once before the timing, as any earlier step of a
    // session would: the timed results then take their storage from the chunk cache instead of
    // faulting in fresh pages.
    std::unique_ptr<CqvBitmapBase>(renderer.createMinMaxBitmap(inputs)).reset();
    runBeside(
        state,
        [&] {
            std::unique_ptr<CqvBitmapBase> result(renderer.createMinMaxBitmap(inputs));
            benchmark::DoNotOptimize(result.get());
        },
        peer, photoCopySeconds<Grey16>());
}
BENCHMARK(BM_MinMax)
    ->ArgsProduct({{1, 5, 23}, {1, 16}})
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

template<class P>
void BM_FlatFilterLinear(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvGridT<float> kernel;
    CqvRenderMinMax::createGaussianKernel(kGaussRadius, kernel, 1.0, false, true);
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        openCvGauss<P>(kernel);
    };
#endif
    CqvRenderFlatFilter renderer;
    renderer.setMatrix(kernel, -1);
    renderer.setLinear(true);
    renderer.setThreadCount(threads);
    CqvBitmapT<P> out;
    out.createBitmap(CqvSizeT<int>(kPhotoWidth, kPhotoHeight), photo<P>().getColorMode(), kGaussRadius);
    const std::vector<const CqvBitmapBase*> inputs {&photo<P>()};
    runBeside(
        state, [&] { benchmark::DoNotOptimize(renderer.renderBitmap(inputs, &out)); }, peer,
        photoCopySeconds<P>());
}
BENCHMARK_TEMPLATE(BM_FlatFilterLinear, Grey16)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_TEMPLATE(BM_FlatFilterLinear, Rgb16)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace
