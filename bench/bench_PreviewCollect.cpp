// A prescan reaches the display: a 2000 x 1500 16-bit RGB preview arrives in 64-row strips
// under three frames and the back frame, all with an empty (identity) chain. The time runs
// from the first strip to the last signalOutBitmapBlockChanged, when every frame has rendered
// and the collect thread has assembled the display bitmap. "ratio" sets it against memcpy of
// the preview's bytes four times (into the preview, into a frame's input, out of its result,
// into the display), measured in the same run.
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapT.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvSharedMetaTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include "qvBenchQtMain.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr int kStripRows = 64;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;

CqvScanFrame* identityFrame(const CqvRotatedRectD& area)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(100.0, area, info, QStringLiteral("Bench"), QString());
    frame->setControlID(CqvTaskControl::instance().newControl());
    frame->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    return frame;
}

// Every frame's queue is empty and the collect thread has nothing left.
bool settled(CqvPreviewArea& area)
{
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = area.getScanFrame(int(i));
        if (!frame->getQueuedRects().isEmpty() || frame->isRunFlagSet()) return false;
    }
    const CqvScanFrame* back = area.getBackFrame();
    if (back && (!back->getQueuedRects().isEmpty() || back->isRunFlagSet())) return false;
    return area.collect().pendingCollectJobCount() == 0 && !area.collect().getCollectThread()->isRunning()
        && area.collect().pendingUpdateRequestCount() == 0;
}

// One prescan from the first strip to the last display change, in seconds; 0 when it stalls.
double prescanSeconds()
{
    CqvPreviewArea area;
    area.zoom().setAreaInches(CqvRectD(0, 0, 20, 15));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 20, 15));
    area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
    area.prescan().initBitmap(false);
    area.createBackFrame();
    if (CqvScanFrame* back = area.getBackFrame())
        back->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    area.addScanFrame(identityFrame(CqvRotatedRectD(0.5, 0.5, 8, 14, 0)), true);
    area.addScanFrame(identityFrame(CqvRotatedRectD(7, 1, 14, 12, 0)), true);
    area.addScanFrame(identityFrame(CqvRotatedRectD(13, 2, 19.5, 14.5, 0)), true);

    std::vector<CqvBitmapBaseSPtr> strips;
    for (int top = 0; top < kHeight; top += kStripRows) {
        const int rows = std::min(kStripRows, kHeight - top);
        auto* strip = new CqvBitmapT<RGB16>;
        strip->createBitmap(CqvSizeT<int>(kWidth, rows), EqvColorMode(3), 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    strip->getLineRef(y)[x][c] = static_cast<unsigned short>(x * 7 + (y + top) * 13 + c);
        strip->setResolution(qMakePair(100.0, 100.0));
        strips.emplace_back(strip);
    }

    QElapsedTimer timer;
    std::atomic<qint64> lastChange {0};
    QObject::connect(&area, &CqvPreviewArea::signalOutBitmapBlockChanged,
        [&](CqvRectD) { lastChange.store(timer.nsecsElapsed()); });
    timer.start();
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    for (size_t i = 0; i < strips.size(); ++i) {
        const int top = int(i) * kStripRows;
        area.slotSetBitmapBlock(strips[i], CqvRect(0, top, kWidth, top + strips[i]->getHeight()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    while (timer.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (settled(area) && lastChange.load() > 0) {
            // A result may still be on its way between two looks.
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (settled(area)) break;
        }
    }
    return settled(area) ? double(lastChange.load()) * 1e-9 : 0.0;
}

double memcpySeconds()
{
    const size_t bytes = size_t(kWidth) * kHeight * sizeof(RGB16);
    std::vector<char> source(bytes, 1), target(bytes, 0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 4; ++i) {
        std::memcpy(i % 2 ? source.data() : target.data(), i % 2 ? target.data() : source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
    }
    return double(timer.nsecsElapsed()) * 1e-9;
}

void PreviewCollectAgainstMemcpy(benchmark::State& state)
{
    // the prescan and the copy in turn
    double seconds = 0.0, copy = 0.0;
    for (auto _ : state) {
        seconds = prescanSeconds();
        if (seconds <= 0.0) {
            state.SkipWithError("the display was not assembled");
            break;
        }
        state.SetIterationTime(seconds);
        copy = memcpySeconds();
    }
    if (seconds <= 0.0 || copy <= 0.0) return;
    state.counters["memcpy_s"] = copy;
    state.counters["prescan_s"] = seconds;
    state.counters["ratio"] = seconds / copy;
}
BENCHMARK(PreviewCollectAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
