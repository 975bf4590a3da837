// A zoomed view of 2560 x 1440 filled from the 6000 x 4000 16-bit RGB high-resolution preview:
// the preview area scales the block under the view (3413 x 1920 hi-res pixels) with Lanczos 3
// straight from the high-resolution bitmap into the preview's rows. In the same run, where OpenCV is
// installed, its resize (INTER_LANCZOS4) of the same block to the same size; "ratio" is ours over OpenCV's,
// both at their default thread counts.
#include "Image/qvBitmapT.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include "qvBenchPeers.h"
#include "qvBenchQtMain.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <memory>

using namespace NqvBenchPeers;

namespace {
constexpr double kDpi = 300.0;
constexpr int kViewWidth = 2560;
constexpr int kViewHeight = 1440;
// The hi-res block under the view: 4 : 3 larger than the view, away from the edges.
const CqvRect kBlock(1000, 1000, 1000 + 3413, 1000 + 1920);

CqvRectD blockInches()
{
    return CqvRectD(kBlock.left / kDpi, kBlock.top / kDpi, kBlock.right / kDpi, kBlock.bottom / kDpi);
}

void BM_FillViewFromHiRes(benchmark::State& state)
{
    CqvPreviewArea area;
    const CqvRectD whole(0, 0, kWidth / kDpi, kHeight / kDpi);
    area.zoom().setAreaInches(whole);
    area.zoom().changeVisibleAreaInches(whole);
    area.setInBitmapSize(CqvSizeT<int>(kViewWidth, kViewHeight));
    area.prescan().initBitmap(false);
    // The high-resolution prescan delivers the whole stand-in as one strip.
    area.prescan().prescanStarted(2, QSize(kWidth, kHeight));
    std::unique_ptr<CqvBitmapBase> strip(source().clone());
    strip->setResolution(qMakePair(kDpi, kDpi));
    strip->setOrigin(qMakePair(0.0, 0.0));
    area.slotSetBitmapBlock(CqvBitmapBaseSPtr(strip.release()), CqvRect(0, 0, kWidth, kHeight));
    if (!area.bitmaps().hasInBitmapHiRes()) {
        state.SkipWithError("no high-resolution preview");
        return;
    }
    area.zoom().changeVisibleAreaInches(blockInches());
    area.resizeInBitmaps(CqvSizeT<int>(kViewWidth, kViewHeight));
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    const auto openCv = [] {
        cv::Mat out;
        const cv::Mat block = sourceMat()(cv::Rect(kBlock.left, kBlock.top, kBlock.width(), kBlock.height()));
        cv::resize(block, out, cv::Size(kViewWidth, kViewHeight), 0, 0, cv::INTER_LANCZOS4);
        benchmark::DoNotOptimize(out.data);
    };
    // OpenCV's first call starts its thread pool: not part of its time.
    openCv();
    peer = openCv;
#endif
    // One untimed fill sets up the memory for blocks of this size.
    area.storedPreviews().fillVisibleAreaFromHiRes(true);
    runBeside(
        state,
        [&] {
            if (!area.storedPreviews().fillVisibleAreaFromHiRes(true))
                state.SkipWithError("the view was not filled");
        },
        peer);
    state.SetLabel("2560x1440 from 3413x1920");
}
BENCHMARK(BM_FillViewFromHiRes)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The scaling step alone, from a copy of the block made outside the timing.
void BM_ScaleBlockOnly(benchmark::State& state)
{
    std::unique_ptr<CqvBitmapBase> block(source().getBlock(kBlock, 0));
    runTimed(state, [&] {
        std::unique_ptr<CqvBitmapBase> scaled(
            scaleBitmapWithKernel(block.get(), CqvSizeT<int>(kViewWidth, kViewHeight), false, false, 4));
        benchmark::DoNotOptimize(scaled.get());
    });
    state.SetLabel("Lanczos 3");
}
BENCHMARK(BM_ScaleBlockOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

#ifdef QV_HAVE_OPENCV
void BM_OpenCvResizeBlock(benchmark::State& state)
{
    const cv::Mat block = sourceMat()(cv::Rect(kBlock.left, kBlock.top, kBlock.width(), kBlock.height()));
    runTimed(state, [&] {
        cv::Mat out;
        cv::resize(block, out, cv::Size(kViewWidth, kViewHeight), 0, 0, cv::INTER_LANCZOS4);
        benchmark::DoNotOptimize(out.data);
    });
    state.SetLabel("INTER_LANCZOS4");
}
BENCHMARK(BM_OpenCvResizeBlock)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
#endif
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
