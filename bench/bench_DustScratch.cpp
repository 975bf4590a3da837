// The dust and scratch removal on the 6000 x 4000 16-bit RGB photograph stand-in with 5,000
// specks of 1 to 9 pixels: the four detection operations at one and at sixteen pool threads,
// the iterative fill on one thread, and the defect marking. Beside them, where it is installed,
// OpenCV's 3 x 3 medianBlur plus absdiff of the grey plane (the detection's peer, at the same
// thread count), OpenCV's inpaint (Telea, radius 3) of the three planes with the same mask (the
// fill's peer, one thread) and a memcpy of the image (the marking's floor). Every case reports
// "copies" and, with a peer, "ratio": its time over the peer's.
#include "Base/qvParameterSet.h"
#include "Filters/qvDefectFill.h"
#include "Filters/qvFilterMarkErrors.h"
#include "Filters/qvFilterQLR.h"
#include "Filters/qvRenderDefectDetection.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#ifdef QV_HAVE_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif
#endif

#include <QtCore/QThreadPool>

using namespace NqvBenchPeers;

namespace {
using Mask8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;
using Weights = CqvBitmapT<CqvPixelT<float, 1, 1>>;
constexpr int kSpecks = 5000;

const CqvBitmapT<Pixel16>& dusty()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        std::unique_ptr<CqvBitmapT<Pixel16>> b(static_cast<CqvBitmapT<Pixel16>*>(source().clone()));
        quint32 state = 86;
        for (int i = 0; i < kSpecks; ++i) {
            state = state * 1103515245u + 12345u;
            const int x = int((state >> 8) % (kWidth - 4));
            state = state * 1103515245u + 12345u;
            const int y = int((state >> 8) % (kHeight - 4));
            const int size = 1 + i % 9;
            const int change = i % 2 ? 14000 : -14000;
            for (int k = 0; k < size; ++k) {
                Pixel16& p = b->getLineRef(y + k / 3)[x + k % 3];
                for (int c = 0; c < 3; ++c) p[c] = quint16(std::clamp(int(p[c]) + change, 0, 65535));
            }
        }
        return b;
    }();
    return *bitmap;
}

std::vector<quint16>& dustyPacked()
{
    static std::vector<quint16> packed = [] {
        std::vector<quint16> p(size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(p.data() + size_t(y) * kWidth * 3, dusty().getLineRef(y).get(), size_t(kWidth) * sizeof(Pixel16));
        return p;
    }();
    return packed;
}

// The bitmaps of one detection run: detection, mask, output and neutral weights.
struct SqvDetectionSet
{
    CqvRenderDefectDetection::Detection detection;
    Mask8 mask;
    CqvRenderDefectDetection::Detection output;
    Weights weights;
    SqvDetectionSet()
    {
        const CqvSizeT<int> size(kWidth, kHeight);
        detection.createBitmap(size, EqvColorMode_RGB, 0);
        mask.createBitmap(size, EqvColorMode_Gray, 0);
        output.createBitmap(size, EqvColorMode_RGB, 0);
        weights.createBitmap(size, EqvColorMode_Gray, 0);
        weights.fill(CqvPixelT<float, 1, 1> {{128.0f / 255.0f}});
    }

    // Defect size 3, detection 10, both kinds: the filter's four operations.
    void detect(int threads)
    {
        CqvRenderDefectDetection renderer(nullptr);
        renderer.setThreadCount(threads);
        renderer.setRowRanges(kHeight);
        renderer.medianDifference(&dusty(), &detection, -3, kWidth - 1 + 3, 3, true, 0);
        renderer.contrastDifference(&dusty(), &detection, 0, kWidth - 1, &weights, 3, 0.5f);
        renderer.markDefects(&detection, &mask, &output, CqvRectT<int>(0, 0, kWidth - 1, kHeight - 1), 0, kWidth - 1,
            false);
        renderer.removeSmallDefects(&mask, &output, CqvFilterQLR::smallDefectLimit(3));
    }
};

SqvDetectionSet& detected()
{
    static SqvDetectionSet* set = [] {
        auto* s = new SqvDetectionSet;
        s->detect(0);
        return s;
    }();
    return *set;
}

#ifdef QV_HAVE_OPENCV
const cv::Mat& greyPlane()
{
    static cv::Mat grey = [] {
        cv::Mat g(kHeight, kWidth, CV_16UC1);
        for (int y = 0; y < kHeight; ++y) {
            const Pixel16* in = dusty().getLineRef(y).get();
            quint16* out = g.ptr<quint16>(y);
            for (int x = 0; x < kWidth; ++x) out[x] = quint16((int(in[x][0]) + in[x][1] + in[x][2]) / 3);
        }
        return g;
    }();
    return grey;
}
#endif

// The peers, none where OpenCV (or its photo module) is not built in.
std::function<void()> openCvMedian(int threads)
{
#ifdef QV_HAVE_OPENCV
    return [threads] {
        cv::setNumThreads(threads);
        cv::Mat median, difference;
        cv::medianBlur(greyPlane(), median, 3);
        cv::absdiff(greyPlane(), median, difference);
        benchmark::DoNotOptimize(difference.data);
    };
#else
    (void)threads;
    return {};
#endif
}

SqvTimedRun openCvInpaint()
{
#if defined(QV_HAVE_OPENCV) && defined(QV_HAVE_OPENCV_PHOTO)
    return timedRun([] {
        cv::setNumThreads(1);
        cv::Mat mask(kHeight, kWidth, CV_8UC1);
        for (int y = 0; y < kHeight; ++y) {
            const auto* m = detected().mask.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) mask.at<quint8>(y, x) = m[x][0] == 2 ? 255 : 0;
        }
        const cv::Mat image(kHeight, kWidth, CV_16UC3, dustyPacked().data());
        std::vector<cv::Mat> planes;
        cv::split(image, planes);
        for (cv::Mat& plane : planes) {
            cv::Mat out;
            cv::inpaint(plane, mask, out, 3.0, cv::INPAINT_TELEA);
            benchmark::DoNotOptimize(out.data);
        }
    });
#else
    return {};
#endif
}

void copyImage()
{
    static std::vector<quint16> copy(dustyPacked().size());
    std::memcpy(copy.data(), dustyPacked().data(), copy.size() * 2);
    benchmark::ClobberMemory();
}

double copyImageSeconds()
{
    return referenceSeconds("copy dusty", copyImage);
}

void BM_Detection(benchmark::State& state)
{
    const int threads = int(state.range(0));
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    SqvDetectionSet set;
    // The picture and the references are made before the timing.
    const double floor = copyImageSeconds();
    // One run first, so that the fresh bitmaps' first-touch page faults stay out of the timing.
    set.detect(threads);
    runBeside(state, [&] { set.detect(threads); }, openCvMedian(threads), floor);
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    long defects = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* m = set.mask.getLineRef(y).get();
        for (int x = 0; x < kWidth; ++x) defects += m[x][0] == 2;
    }
    state.counters["defectPixels"] = double(defects);
}
BENCHMARK(BM_Detection)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_IterativeFill(benchmark::State& state)
{
    std::unique_ptr<CqvBitmapT<Pixel16>> image(static_cast<CqvBitmapT<Pixel16>*>(dusty().clone()));
    SqvDefectImageInfo info;
    fillDefectImageInfo(info, image.get(), false);
    const SqvFillRect rect {0, 0, kHeight, kWidth};
    std::atomic<bool> cancel {false};
    int code = 0;
    SqvIQLRRunStatus status;
    status.cancelFlag = &cancel;
    status.errorCode = &code;
    const double seconds = timeInTurn(state, [&] {
        *image = dusty();
        return secondsOf([&] { fillDefectsIterativeT(image.get(), &detected().mask, info, rect, rect, 3, status); });
    }, openCvInpaint());
    if (code != 0) state.SkipWithError("fill failed");
    reportRatios(state, seconds, 0.0, copyImageSeconds());
}
BENCHMARK(BM_IterativeFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_MarkErrors(benchmark::State& state)
{
    Mask8 map;
    map = detected().mask;
    CqvParameterSet header;
    header.setValue("MarkErrors_IsFullScreen", true);
    header.setValue("MarkErrors_MarkQLR", true);
    map.setParameterSet(header);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    CqvFilterMarkErrors filter(QStringLiteral("qvMarkErrorsQLR_2"), nullptr);
    CqvBitmapBase* image = const_cast<CqvBitmapT<Pixel16>*>(&dusty());
    const std::vector<CqvBitmapBase*> inputs {image, &map};
    std::vector<CqvBitmapBase*> outputs {&out};
    if (!filter.setupForRun(inputs) || !filter.executePre(inputs, outputs) || !filter.isMarkingQLR())
        state.SkipWithError("set-up failed");
    // One run first, so that the fresh output's first-touch page faults stay out of the timing
    // (the copy floor's target is touched before its timing too).
    filter.executeMain(inputs, outputs);
    runBeside(state, [&] { filter.executeMain(inputs, outputs); }, copyImage, copyImageSeconds());
}
BENCHMARK(BM_MarkErrors)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

#ifdef QV_HAVE_OPENCV
void BM_OpenCvMedianAbsdiff(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    runTimed(
        state,
        [&] {
            cv::Mat median, difference;
            cv::medianBlur(greyPlane(), median, 3);
            cv::absdiff(greyPlane(), median, difference);
            benchmark::DoNotOptimize(difference.data);
        },
        0.0, copyImageSeconds());
}
BENCHMARK(BM_OpenCvMedianAbsdiff)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace
