// Counting the histograms of a 5,400 x 3,600 16-bit RGB image (65536 bins per channel), whole,
// by the histogram renderer on 1 thread and on 16. In the same run, where they are found,
// OpenCV's calcHist (one call per channel, 65536 bins over 0 ... 65535) and libvips'
// vips_hist_find (all bands at once) with the same thread counts. Every case reports
// "reads", its time in multiples of one read of the pixels with as many threads (the floor
// of any histogram), and "ratio_cv" and "ratio_vips", its time over the peer's.
// glib names a member "signals", which Qt defines as a keyword: vips comes before any Qt header.
#ifdef QV_HAVE_VIPS
#include <vips/vips.h>
#endif

#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderHistogram.h"
#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <atomic>
#include <string>

namespace {
using NqvBenchPeers::Pixel16;
constexpr int kWidth = 5400;
constexpr int kHeight = 3600;

// The top-left 5,400 x 3,600 pixels of the render benchmarks' photograph stand-in.
const CqvBitmapT<Pixel16>& source()
{
    static const std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = NqvBenchPeers::sourceCorner(kWidth, kHeight);
    return *bitmap;
}

// One read of every sample of the bitmap's rows, cut into strips for `threads` threads.
void readPixels(int threads)
{
    std::atomic<quint64> total {0};
    forEachRowStrip(0, kHeight, threads, [&](int first, int end) {
        quint64 sum = 0;
        for (int y = first; y < end; ++y) {
            const quint16* row = source().getLineRef(y).get()->data();
            for (int i = 0; i < kWidth * 3; ++i) sum += row[i];
        }
        total += sum;
    });
    benchmark::DoNotOptimize(total.load());
}

CqvArray countOurs(int threads)
{
    CqvRenderHistogram renderer;
    renderer.setThreadCount(threads);
    renderer.calculateHistogram({&source()}, nullptr, -1);
    CqvArray blue;
    renderer.getHistograms(nullptr, nullptr, &blue, nullptr);
    benchmark::DoNotOptimize(blue.data());
    return blue;
}

#ifdef QV_HAVE_OPENCV
// The last channel's histogram, as floats.
cv::Mat countOpenCv(int threads)
{
    cv::setNumThreads(threads);
    const cv::Mat image = NqvBenchPeers::sourceMat()(cv::Rect(0, 0, kWidth, kHeight));
    const int bins = 65536;
    const float range[] = {0.0f, 65536.0f};
    const float* ranges[] = {range};
    cv::Mat hist;
    for (int c = 0; c < 3; ++c) {
        cv::calcHist(&image, 1, &c, cv::Mat(), hist, 1, &bins, ranges);
        benchmark::DoNotOptimize(hist.data);
    }
    return hist;
}
#endif

#ifdef QV_HAVE_VIPS
bool countVips(int threads)
{
    static const bool started = VIPS_INIT("bench_Histogram") == 0;
    if (!started) return false;
    vips_concurrency_set(threads);
    std::vector<quint16>& whole = NqvBenchPeers::sourcePacked();
    VipsImage* in = vips_image_new_from_memory(whole.data(), whole.size() * sizeof(quint16),
        NqvBenchPeers::kWidth, NqvBenchPeers::kHeight, 3, VIPS_FORMAT_USHORT);
    VipsImage* part = nullptr;
    VipsImage* hist = nullptr;
    size_t bytes = 0;
    void* result = nullptr;
    if (vips_crop(in, &part, 0, 0, kWidth, kHeight, nullptr) == 0
        && vips_hist_find(part, &hist, nullptr) == 0)
        result = vips_image_write_to_memory(hist, &bytes);
    g_free(result);
    if (hist) g_object_unref(hist);
    if (part) g_object_unref(part);
    g_object_unref(in);
    return result != nullptr;
}
#endif

std::string named(const char* name, int threads)
{
    return std::string(name) + "/" + std::to_string(threads);
}

// Times one case and reports it against the read floor and the peers of the same thread count.
template<class Fn>
void report(benchmark::State& state, const Fn& run)
{
    const int threads = int(state.range(0));
    source();
    NqvBenchPeers::sourcePacked();
    const double read = NqvBenchPeers::referenceSeconds(named("read", threads), [&] { readPixels(threads); });
    // ours and the peers in turn
    std::vector<NqvBenchPeers::SqvTimedRun> sides {NqvBenchPeers::timedRun([&] { run(threads); }), {}, {}};
#ifdef QV_HAVE_OPENCV
    sides[1] = NqvBenchPeers::timedRun([&] { countOpenCv(threads); });
#endif
#ifdef QV_HAVE_VIPS
    sides[2] = NqvBenchPeers::timedRun([&] { countVips(threads); });
#endif
    const std::vector<double> medians = NqvBenchPeers::mediansInTurn(state, sides);
    state.counters["reads"] = medians[0] / read;
    if (medians[1] > 0.0) state.counters["ratio_cv"] = medians[0] / medians[1];
    if (medians[2] > 0.0) state.counters["ratio_vips"] = medians[0] / medians[2];
}

void histogramRenderer(benchmark::State& state)
{
#ifdef QV_HAVE_OPENCV
    // Both count the same bins, or the comparison means nothing.
    const CqvArray ours = countOurs(int(state.range(0)));
    const cv::Mat theirs = countOpenCv(1);
    for (int b = 0; b < 65536; ++b)
        if (double(ours.data()[b]) != double(theirs.at<float>(b))) {
            state.SkipWithError("the renderer's bins differ from OpenCV's");
            return;
        }
#endif
    report(state, countOurs);
}

// A preview's bitmap (1321 x 881, the scanning window's on a full-HD screen): here the bins
// that each strip clears and adds in weigh as much as the pixels it counts.
void previewHistogram(benchmark::State& state)
{
    static const std::unique_ptr<CqvBitmapT<Pixel16>> preview = NqvBenchPeers::sourceCorner(1321, 881);
    for (auto _ : state) {
        CqvRenderHistogram renderer;
        renderer.setThreadCount(int(state.range(0)));
        renderer.calculateHistogram({preview.get()}, nullptr, -1);
        CqvArray blue;
        renderer.getHistograms(nullptr, nullptr, &blue, nullptr);
        benchmark::DoNotOptimize(blue.data());
    }
}

void readFloor(benchmark::State& state)
{
    report(state, readPixels);
}

#ifdef QV_HAVE_OPENCV
void openCvCalcHist(benchmark::State& state)
{
    report(state, countOpenCv);
}
#endif

#ifdef QV_HAVE_VIPS
void vipsHistFind(benchmark::State& state)
{
    report(state, [&](int threads) {
        if (!countVips(threads)) state.SkipWithError("vips_hist_find failed");
    });
}
#endif
} // namespace

BENCHMARK(histogramRenderer)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(previewHistogram)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(readFloor)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
#ifdef QV_HAVE_OPENCV
BENCHMARK(openCvCalcHist)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
#endif
#ifdef QV_HAVE_VIPS
BENCHMARK(vipsHistFind)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
#endif
