// The alignment on the 6000 x 4000 16-bit RGB photograph stand-in at 4000 dpi. Infrared: a
// 16-bit infrared drawn as the picture's grey moved by (3, -2) with noise and dust, measured by
// findAlignmentIQLR (margins of 20) at one and at sixteen pool threads, beside OpenCV's
// phaseCorrelate of the two grey planes (as 32-bit float, made before the timing) at one
// thread, where it is installed ("ratio": our time over phaseCorrelate's). Deepstack: a second
// exposure drawn as the picture x 2, clipped, moved by (-4, 3): the preparation (marking and
// gain into a copy), the matching at maximum offsets 20 and 50, and the merge, on all cores,
// each as "copies" of the memcpy of the image (the copy floor, also a case of its own).
#include "Filters/qvFilterAlignment.h"
#include "Filters/qvMatchingBase.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <QtCore/QThread>
#include <QtCore/QThreadPool>

using namespace NqvBenchPeers;

namespace {
using Grey16 = CqvPixelT<unsigned short, 1, 65535>;

unsigned noise(int x, int y)
{
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// The picture at 4000 dpi (the stand-in's own resolution is not read by the other cases here).
const CqvBitmapT<Pixel16>& picture()
{
    static const bool set = [] {
        const_cast<CqvBitmapT<Pixel16>&>(source()).setResolutionUnchecked({4000.0, 4000.0});
        return true;
    }();
    (void)set;
    return source();
}

int greyAt(int x, int y)
{
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    const Pixel16& p = picture().getLineRef(y)[x];
    return (int(p[0]) + int(p[1]) + int(p[2])) / 3;
}

// Infrared pixel (y - 2, x + 3) shows the picture's (y, x).
const CqvBitmapT<Grey16>& infrared()
{
    static std::unique_ptr<CqvBitmapT<Grey16>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Grey16>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        for (int y = 0; y < kHeight; ++y) {
            Grey16* out = b->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                const unsigned n = noise(x, y);
                const int v = greyAt(x - 3, y + 2) + int(n % 801u) - 400;
                out[x][0] = quint16(n % 4999u == 0 ? 900 : std::clamp(v, 0, 65535));
            }
        }
        return b;
    }();
    return *bitmap;
}

// Second exposure pixel (y + 3, x - 4) shows the picture's (y, x), twice as bright.
const CqvBitmapT<Pixel16>& secondExposure()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Pixel16>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        b->setResolutionUnchecked({4000.0, 4000.0});
        for (int y = 0; y < kHeight; ++y) {
            Pixel16* out = b->getLineRef(y).get();
            const int sy = std::clamp(y - 3, 0, kHeight - 1);
            const Pixel16* in = picture().getLineRef(sy).get();
            for (int x = 0; x < kWidth; ++x) {
                const int sx = std::clamp(x + 4, 0, kWidth - 1);
                for (int c = 0; c < 3; ++c) out[x][c] = quint16(std::min(65535, 2 * int(in[sx][c])));
            }
        }
        return b;
    }();
    return *bitmap;
}

// The copy floor: a memcpy of the packed image into memory touched before.
double memcpySeconds()
{
    static std::vector<quint16> target(sourcePacked().size(), 1);
    return referenceSeconds("memcpy", [] {
        std::memcpy(target.data(), sourcePacked().data(), target.size() * sizeof(quint16));
        benchmark::DoNotOptimize(target.data());
    });
}

SqvAlignmentScannerParameters scannerParameters(int margin, double gain)
{
    SqvAlignmentScannerParameters p;
    p.scannerId = 42;
    p.analogGainValue = gain;
    p.clipThreshold = gain > 0.0 ? int(65535.0 - (65535.0 - 62000.0 / gain) * 0.5) : 0;
    p.marginTop = p.marginBottom = p.marginLeft = p.marginRight = margin;
    return p;
}

#ifdef QV_HAVE_OPENCV
cv::Mat greyPlane(const std::function<int(int, int)>& value)
{
    cv::Mat plane(kHeight, kWidth, CV_32F);
    for (int y = 0; y < kHeight; ++y) {
        float* row = plane.ptr<float>(y);
        for (int x = 0; x < kWidth; ++x) row[x] = float(value(x, y));
    }
    return plane;
}

const cv::Mat& pictureGrey()
{
    static const cv::Mat plane = greyPlane([](int x, int y) { return greyAt(x, y); });
    return plane;
}

const cv::Mat& infraredGrey()
{
    static const cv::Mat plane = greyPlane([](int x, int y) { return int(infrared().getLineRef(y)[x][0]); });
    return plane;
}

void phaseCorrelate()
{
    cv::setNumThreads(1);
    benchmark::DoNotOptimize(cv::phaseCorrelate(pictureGrey(), infraredGrey()));
}
#endif

void BM_FindAlignmentIQLR(benchmark::State& state)
{
    const int threads = int(state.range(0));
    SqvPool pool(threads);
    infrared();
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentIQLR"), nullptr);
    filter.setScannerParameters(scannerParameters(20, 1.0));
    std::vector<QPoint> result;
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = phaseCorrelate;
#endif
    runBeside(state, [&] { filter.findAlignmentIQLR(&picture(), &infrared(), result); }, peer, memcpySeconds());
    if (result != std::vector<QPoint> {QPoint(3, -2)}) state.SkipWithError("the shift was not found");
}
BENCHMARK(BM_FindAlignmentIQLR)
    ->Arg(1)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

#ifdef QV_HAVE_OPENCV
void BM_PhaseCorrelate(benchmark::State& state)
{
    pictureGrey();
    infraredGrey();
    cv::setNumThreads(1);
    cv::Point2d shift;
    for (auto _ : state) shift = cv::phaseCorrelate(pictureGrey(), infraredGrey());
    state.counters["dx"] = shift.x;
    state.counters["dy"] = shift.y;
}
BENCHMARK(BM_PhaseCorrelate)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

void BM_DeepstackPrepare(benchmark::State& state)
{
    secondExposure();
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
    filter.setScannerParameters(scannerParameters(20, 2.0));
    // One result before the timing, so that the timed ones take their storage from the chunk
    // cache as in a session.
    delete filter.preparedCopyOfSecondExposure(&secondExposure());
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = medianSeconds(
            [&] {
                std::array<unsigned, 4> maxima;
                std::unique_ptr<CqvBitmapBase> prepared(
                    filter.preparedCopyOfSecondExposure(&secondExposure(), &maxima));
                benchmark::DoNotOptimize(prepared.get());
            },
            1);
        state.SetIterationTime(seconds);
    }
    reportRatios(state, seconds, 0.0, memcpySeconds());
}
BENCHMARK(BM_DeepstackPrepare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

std::array<unsigned, 4> preparedMaxima {0, 0, 0, 0};

// Prepared as the filter prepares it, the channel maxima coming along for the merge.
// The marking and gain alone, in place on a copy made before the timing: the preparation less
// the making of its bitmap.
void BM_DeepstackPrepareInPlace(benchmark::State& state)
{
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
    filter.setScannerParameters(scannerParameters(20, 2.0));
    double seconds = 0.0;
    for (auto _ : state) {
        std::unique_ptr<CqvBitmapBase> copy(secondExposure().clone());
        seconds = medianSeconds([&] { filter.prepareSecondExposure(copy.get()); }, 1);
        state.SetIterationTime(seconds);
    }
    reportRatios(state, seconds, 0.0, memcpySeconds());
}
BENCHMARK(BM_DeepstackPrepareInPlace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

const CqvBitmapBase& preparedSecond()
{
    static std::unique_ptr<CqvBitmapBase> prepared = [] {
        CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
        filter.setScannerParameters(scannerParameters(20, 2.0));
        return std::unique_ptr<CqvBitmapBase>(
            filter.preparedCopyOfSecondExposure(&secondExposure(), &preparedMaxima));
    }();
    return *prepared;
}

void BM_DeepstackMatch(benchmark::State& state)
{
    const int margin = int(state.range(0));
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
    filter.setScannerParameters(scannerParameters(margin, 2.0));
    std::vector<QPoint> result;
    double seconds = 0.0;
    preparedSecond();
    for (auto _ : state) {
        seconds = medianSeconds(
            [&] {
                filter.findAlignmentDeepstack({&picture(), &preparedSecond()}, result);
            },
            1);
        state.SetIterationTime(seconds);
    }
    if (result != std::vector<QPoint> {QPoint(-4, 3)}) state.SkipWithError("the offset was not found");
    reportRatios(state, seconds, 0.0, memcpySeconds());
}
BENCHMARK(BM_DeepstackMatch)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeepstackMerge(benchmark::State& state)
{
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
    filter.setScannerParameters(scannerParameters(20, 2.0));
    std::unique_ptr<CqvBitmapBase> output(picture().clone());
    preparedSecond();
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = medianSeconds(
            [&] {
                filter.mergeSecondExposure(output.get(), &preparedSecond(), {QPoint(-4, 3)}, preparedMaxima);
            },
            1);
        state.SetIterationTime(seconds);
    }
    reportRatios(state, seconds, 0.0, memcpySeconds());
}
BENCHMARK(BM_DeepstackMerge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyFloor(benchmark::State& state)
{
    std::vector<quint16> target(sourcePacked().size());
    for (auto _ : state) {
        std::memcpy(target.data(), sourcePacked().data(), target.size() * sizeof(quint16));
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["copies"] = 1.0;
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
