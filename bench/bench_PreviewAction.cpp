// The preview actions' creator thread cuts its input from the preview: a 3000 x 2000 16-bit RGB
// preview under a front frame over the whole area, copied on one thread as the creator does
// (geometry taken first, then the block under the preview's lock). "ratio" sets the copy
// against memcpy of the same number of bytes, measured in the same run, with the worker pool
// held to one thread.
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapT.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThreadPool>

#include <benchmark/benchmark.h>

#include "qvBenchQtMain.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;

void CreatorCopyAgainstMemcpy(benchmark::State& state)
{
    // One thread: the strips of a block copy would otherwise spread over the worker pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    CqvPreviewArea area;
    area.zoom().setAreaInches(CqvRectD(0, 0, 30, 20));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 30, 20));
    area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
    area.prescan().initBitmap(false);
    auto* preview = new CqvBitmapT<RGB16>;
    const CqvBitmapBaseSPtr shared(preview);
    if (!preview->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0)) {
        state.SkipWithError("no memory for the preview");
        return;
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            RGB16& p = preview->getLineRef(y)[x];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(x * 7 + y * 13 + c);
        }
    preview->setResolution(qMakePair(100.0, 100.0));
    area.slotSetBitmapBlock(shared, CqvRect(0, 0, kWidth, kHeight));
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    const CqvRotatedRectD whole(0, 0, 30, 20, 0.0);
    auto* frame = new CqvScanFrame(100.0, whole, info, QStringLiteral("Bench"), QString());
    frame->setAreaInches(whole);
    area.addScanFrame(frame, true);
    const SqvActionSnapshot snapshot = area.bitmaps().captureActionSnapshot(nullptr, false);
    // The frame's first rendering of the new preview runs out, and one untimed copy sets up the
    // memory for blocks of this size (the first takes a hundred times as long), before the
    // copies are timed.
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    {
        CqvPolygonD polygon;
        std::unique_ptr<CqvBitmapBase> warmUp(area.bitmaps().getBitmapForAction(polygon, snapshot));
    }

    const size_t bytes = size_t(kWidth) * kHeight * sizeof(RGB16);
    std::vector<char> source(bytes, 1), target(bytes, 0);
    double copySeconds = 0.0, memcpySeconds = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        memcpySeconds += double(timer.nsecsElapsed()) * 1e-9;
        CqvPolygonD polygon;
        timer.restart();
        std::unique_ptr<CqvBitmapBase> copy(area.bitmaps().getBitmapForAction(polygon, snapshot));
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        copySeconds += seconds;
        if (!copy || copy->getWidth() != kWidth || copy->getHeight() != kHeight) {
            state.SkipWithError("the creator copied no whole preview");
            return;
        }
        state.SetIterationTime(seconds);
    }
    // Sums over the iterations: every copy allocates its block anew, as the creator does.
    state.counters["memcpy_s"] = memcpySeconds;
    state.counters["copy_s"] = copySeconds;
    state.counters["ratio"] = memcpySeconds > 0.0 ? copySeconds / memcpySeconds : 0.0;
}
BENCHMARK(CreatorCopyAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
