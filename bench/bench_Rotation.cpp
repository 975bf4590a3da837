// Turning a 6000 x 4000 16-bit RGB bitmap by 3 degrees onto its bounding box of 6202 x 4309
// pixels, at one thread and at sixteen, and, where it is installed, OpenCV's warpAffine with
// INTER_LINEAR onto the same size. Every case reports "copies" (its time in copies of the
// source); ours also "ratio", its time over OpenCV's at the same thread count. Both sides write
// into a destination made and touched before the timing, so that neither pays a first touch.
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterRotation.h"
#include "Render/qvRenderRotation.h"

#include "qvBenchPeers.h"

#include <QtCore/QPointF>

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <string>

using namespace NqvBenchPeers;

namespace {
constexpr double kAngle = 3.0;
const CqvSizeT<int> kTarget(6202, 4309);

#ifdef QV_HAVE_OPENCV
// The same turn about the centres as ours: counter-clockwise on the screen.
void openCvRotate(cv::Mat& out)
{
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kWidth / 2.0f, kHeight / 2.0f), kAngle, 1.0);
    turn.at<double>(0, 2) += (kTarget.width - kWidth) / 2.0;
    turn.at<double>(1, 2) += (kTarget.height - kHeight) / 2.0;
    cv::warpAffine(sourceMat(), out, turn, cv::Size(kTarget.width, kTarget.height), cv::INTER_LINEAR,
        cv::BORDER_REPLICATE);
}
#endif

#ifdef QV_HAVE_OPENCV
// OpenCV's destination, made once and touched.
cv::Mat& openCvTurned()
{
    static cv::Mat turned(kTarget.height, kTarget.width, CV_16UC3, cv::Scalar::all(0));
    return turned;
}
#endif

void BM_Rotation(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvBitmapT<Pixel16> out;
    out.createBitmap(kTarget, EqvColorMode_RGB, 0);
    out.fill(Pixel16 {});
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        openCvRotate(openCvTurned());
        benchmark::DoNotOptimize(openCvTurned().data);
    };
#endif
    CqvRenderRotation renderer;
    renderer.setAngle(kAngle);
    renderer.setThreadCount(threads);
    const std::vector<const CqvBitmapBase*> inputs {&source()};
    runBeside(
        state, [&] { benchmark::DoNotOptimize(renderer.renderBitmap(inputs, &out)); }, peer);
}
BENCHMARK(BM_Rotation)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvWarpAffine(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    runTimed(state, [] {
        openCvRotate(openCvTurned());
        benchmark::DoNotOptimize(openCvTurned().data);
    });
    state.SetLabel("INTER_LINEAR");
}
BENCHMARK(BM_OpenCvWarpAffine)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// The rotation filter's quarter turn counter-clockwise (orientation 1) by pixel copy, on all
// cores, beside OpenCV's rotate (ROTATE_90_COUNTERCLOCKWISE, one pass on one thread); "ratio" is
// ours over OpenCV's.
std::function<void()> openCvQuarterTurn()
{
#ifdef QV_HAVE_OPENCV
    return [] {
        cv::Mat turned;
        cv::rotate(sourceMat(), turned, cv::ROTATE_90_COUNTERCLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
    };
#else
    return {};
#endif
}

void BM_QuarterTurnFilter(benchmark::State& state)
{
    CqvFilterRotation filter(QStringLiteral("qvRotation"), nullptr);
    CqvParameterSet set;
    set.setValue("RotatedRect", CqvRotatedRectD(0.0, 0.0, kWidth / 300.0, kHeight / 300.0, 0.0));
    set.setValue("ImageResolution", QPointF(300.0, 300.0));
    set.setValue("Factor90CCW", 1);
    filter.setParameter(set);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(filter.getTargetSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {const_cast<CqvBitmapT<Pixel16>*>(&source())}, outs {&out};
    runBeside(
        state,
        [&] {
            if (!filter.executeMain(in, outs)) state.SkipWithError("quarter turn failed");
        },
        openCvQuarterTurn());
}
BENCHMARK(BM_QuarterTurnFilter)->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvRotate90(benchmark::State& state)
{
    runTimed(state, [] {
        cv::Mat turned;
        cv::rotate(sourceMat(), turned, cv::ROTATE_90_COUNTERCLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
    });
}
BENCHMARK(BM_OpenCvRotate90)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace
