// Drawing the preview: a 1600 x 1200 display image under 20 frames. "Redraw" is one
// drawScanFrames (the display image copied, every overlay, the pixmap for the widget);
// "BlockUpdate" converts one 64-row block of the display bitmap into the monitor and display
// images, as the collect thread does (no redraw). "ratio" sets each against memcpy of the
// display image's bytes, the two timed in turn; the goal for the redraw is at most 3.
// Outlines along the axes are filled as rectangles; turned ones are blended as rings, their
// coverage kept from redraw to redraw.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QPixmap>

#include <benchmark/benchmark.h>

#include "qvBenchPeers.h"
#include "qvBenchQtMain.h"

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kFrames = 20;

// 16 × 12 inches at 100 pixels per inch, frames in a grid of 5 × 4; with `turned` two of every
// three frames are turned by 5° or 10°.
struct SqvBenchPreview
{
    CqvPreviewArea area;
    // Not shown: it takes each painted copy as its pixmap.
    CqvPreviewWidget widget;

    explicit SqvBenchPreview(bool turned)
    {
        area.zoom().setAreaInches(CqvRectD(0, 0, 16, 12));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 16, 12));
        area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
        area.prescan().initBitmap(false);
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        for (int i = 0; i < kFrames; ++i) {
            const double x = 0.3 + (i % 5) * 3.1, y = 0.3 + (i / 5) * 2.9;
            auto* frame = new CqvScanFrame(
                300.0, CqvRotatedRectD(x, y, x + 2.6, y + 2.4, turned ? (i % 3) * 5.0 : 0.0), info, QStringLiteral("Bench"), QString());
            frame->geometry().setRotationState(i % 4);
            frame->geometry().setFlipH(i % 2 == 1);
            area.addScanFrame(frame, true);
        }
        area.display().updateOutBitmapDisplayAll();
        area.mouse().setPreviewWidget(&widget);
    }
    ~SqvBenchPreview() { area.mouse().setPreviewWidget(nullptr); }
};

// A memcpy of the display image's bytes into memory touched before, the floor each case is
// timed in turn with.
NqvBenchPeers::SqvTimedRun memcpyRun()
{
    const size_t bytes = size_t(kWidth) * kHeight * 4;
    auto source = std::make_shared<std::vector<char>>(bytes, 1), target = std::make_shared<std::vector<char>>(bytes, 0);
    return NqvBenchPeers::timedRun([source, target] {
        std::memcpy(target->data(), source->data(), target->size());
        benchmark::DoNotOptimize(target->data());
        benchmark::ClobberMemory();
    });
}

// One 64-row block of the display bitmap converted into the monitor and display images off the
// main thread, as the collect thread converts it while a scan comes in (nothing is drawn); its
// seconds.
double renewBlock(SqvBenchPreview& preview, int& block)
{
    const int top = (block++ % (kHeight / 64)) * 64;
    double seconds = 0.0;
    std::thread worker([&] {
        seconds = NqvBenchPeers::secondsOf(
            [&] { preview.area.display().updateOutBitmapDisplay(CqvRect(0, top, kWidth, top + 64), false); });
    });
    worker.join();
    return seconds;
}

// Argument 0: frames along the axes; 1: two of three frames turned, over an unchanged display
// image (a frame or a handle dragged: only what the last redraw drew is copied again);
// 2: turned, the display image renewed before each redraw (a scan coming in: a whole copy).
void Redraw(benchmark::State& state)
{
    SqvBenchPreview preview(state.range(0) != 0);
    int block = 0;
    const bool renewed = state.range(0) == 2;
    NqvBenchPeers::timeInTurn(
        state,
        [&] {
            if (renewed) renewBlock(preview, block);
            return NqvBenchPeers::secondsOf([&] { preview.area.drawScanFrames(false, false); });
        },
        memcpyRun());
}
BENCHMARK(Redraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Arg(2);

void BlockUpdate(benchmark::State& state)
{
    SqvBenchPreview preview(true);
    int block = 0;
    NqvBenchPeers::timeInTurn(
        state, [&] { return renewBlock(preview, block); }, memcpyRun());
}
BENCHMARK(BlockUpdate)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
