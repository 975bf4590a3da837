// A frame of the preview processes itself again: a 3000 x 2000 16-bit RGB preview, one frame
// over all of it, an empty (identity) chain. The time runs from the whole-frame request to the
// last signalOutBitmapChanged, with 1 and with 16 pool threads. "ratio" sets it against a
// memcpy of the bytes the update moves (the input block copied in, the result copied out and
// written back), measured in the same run.
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapT.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvSharedMetaTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThreadPool>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include "qvBenchQtMain.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kStripRows = 64;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;

// The preview area with the whole preview received in strips, and one frame bound to a
// control with an empty chain.
struct SqvBenchPreview
{
    CqvPreviewArea area;
    CqvScanFrame* frame = nullptr;

    SqvBenchPreview()
    {
        area.zoom().setAreaInches(CqvRectD(0, 0, 30, 20));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 30, 20));
        area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
        CqvBitmapT<RGB16> strip;
        strip.createBitmap(CqvSizeT<int>(kWidth, kStripRows), EqvColorMode(3), 0);
        for (int y = 0; y < kStripRows; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) strip.getLineRef(y)[x][c] = static_cast<unsigned short>(x * 7 + y * 13 + c);
        for (int top = 0; top < kHeight; top += kStripRows) {
            const int bottom = std::min(top + kStripRows, kHeight);
            area.bitmaps().setBitmapBlock(&strip, CqvRect(0, top, kWidth, bottom), qMakePair(100.0, 100.0));
        }
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        frame = new CqvScanFrame(100.0, CqvRotatedRectD(0, 0, 30, 20, 0), info, QStringLiteral("Bench"), QString());
        frame->setControlID(CqvTaskControl::instance().newControl());
        area.addScanFrame(frame, true);
        frame->reallocateOutBitmap(true);
    }
};

// One whole-frame update from the request to the last change of the out bitmap.
double updateSeconds(CqvScanFrame& frame)
{
    bool changed = false;
    const QMetaObject::Connection connection = QObject::connect(
        &frame, &CqvScanFrame::signalOutBitmapChanged, [&](CqvRect, const CqvScanFrame*) { changed = true; });
    frame.reallocateOutBitmap(true);
    QElapsedTimer timer;
    timer.start();
    frame.slotRequestUpdateOutBitmap();
    while (timer.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (changed && frame.getQueuedRects().isEmpty() && !frame.isRunFlagSet()) break;
    }
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    QObject::disconnect(connection);
    return changed ? seconds : 0.0;
}

// The same bytes moved by memcpy: the bordered input block in, the result out and back.
double memcpySeconds()
{
    const size_t border = size_t(qvMaxFilterRadius);
    const size_t in = (kWidth + 2 * border) * (kHeight + 2 * border) * sizeof(RGB16);
    const size_t out = size_t(kWidth) * kHeight * sizeof(RGB16);
    std::vector<char> source(in, 1), target(in, 0);
    QElapsedTimer timer;
    timer.start();
    std::memcpy(target.data(), source.data(), in);
    std::memcpy(source.data(), target.data(), out);
    std::memcpy(target.data(), source.data(), out);
    benchmark::DoNotOptimize(target.data());
    return double(timer.nsecsElapsed()) * 1e-9;
}

void FrameUpdateAgainstMemcpy(benchmark::State& state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(int(state.range(0)));
    SqvBenchPreview preview;
    // the update and the copy in turn
    double total = 0.0, copies = 0.0;
    int64_t runs = 0;
    for (auto _ : state) {
        const double seconds = updateSeconds(*preview.frame);
        if (seconds <= 0.0) {
            state.SkipWithError("the frame did not update its out bitmap");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        copies += memcpySeconds();
        ++runs;
    }
    if (runs == 0 || copies <= 0.0) return;
    state.counters["memcpy_s"] = copies / double(runs);
    state.counters["update_s"] = total / double(runs);
    state.counters["ratio"] = total / copies;
}
BENCHMARK(FrameUpdateAgainstMemcpy)->Arg(1)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
