// The first two infrared parts on the 6000 x 4000 16-bit RGB photograph stand-in with a 16-bit
// infrared that follows the colour (plus dust): part 1 (regression, residual histogram,
// decorrelation, rating) and part 2 (the infrared blur at radius 5.25) through a control at one
// and at sixteen filter threads, part 2's phases on the calling thread, and part 1's main pass
// alone on parallel strips. Beside them, where it is installed, OpenCV's GaussianBlur of the
// infrared plane with the same 13-tap kernel at one thread and at sixteen, and a memcpy of image
// and infrared (the copy floor). Every case reports "copies" (its time in copies of image and
// infrared); the blur cases also "ratio", their time over OpenCV's at the same thread count.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterIQLR2.h"
#include "Image/qvBitmapRows.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <QtCore/QThreadPool>

#include <cmath>

using namespace NqvBenchPeers;

namespace {
using Grey16 = CqvPixelT<unsigned short, 1, 65535>;
// A scanner of the infrared blur; at 6000 dpi its radius is 5.25.
constexpr int kBlurScanner = 0x001A2328;

const CqvBitmapT<Grey16>& infrared()
{
    static std::unique_ptr<CqvBitmapT<Grey16>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Grey16>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        for (int y = 0; y < kHeight; ++y) {
            const Pixel16* in = source().getLineRef(y).get();
            Grey16* out = b->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                double v = 28.0;
                for (int c = 0; c < 3; ++c) v += 0.05 * std::cbrt(double(in[x][c]));
                const bool dust = ((x * 31 + y * 17) % 9973) < 3;
                out[x][0] = quint16(dust ? 2000.0 : std::min(65535.0, v * v * v));
            }
        }
        return b;
    }();
    return *bitmap;
}

std::vector<quint16>& infraredPacked()
{
    static std::vector<quint16> packed = [] {
        std::vector<quint16> p(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(p.data() + size_t(y) * kWidth, infrared().getLineRef(y).get(), size_t(kWidth) * 2);
        return p;
    }();
    return packed;
}

// Seconds of a plain copy of image and infrared: the floor of any pass that reads both.
double copyFloorSeconds()
{
    return referenceSeconds("copy image and infrared", [] {
        static std::vector<quint16> image(sourcePacked().size()), ir(infraredPacked().size());
        std::memcpy(image.data(), sourcePacked().data(), image.size() * 2);
        std::memcpy(ir.data(), infraredPacked().data(), ir.size() * 2);
        benchmark::ClobberMemory();
    });
}

double openCvBlurSeconds(int threads)
{
#ifdef QV_HAVE_OPENCV
    return referenceSeconds("blur/" + std::to_string(threads), [&] {
        cv::setNumThreads(threads);
        const cv::Mat ir(kHeight, kWidth, CV_16UC1, infraredPacked().data());
        cv::Mat out;
        cv::GaussianBlur(ir, out, cv::Size(13, 13), 5.25 / 3.0, 5.25 / 3.0, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
    });
#else
    (void)threads;
    return 0.0;
#endif
}

CqvParameterSet part1Settings()
{
    CqvParameterSet set;
    set.setValue("FilterName", "qvIQLRFilter1_1");
    set.setValue("iQLR_PerformRegression", true);
    set.setValue("iQLR_PerformDecorrelation", true);
    set.setValue("General_ScannerID", kBlurScanner);
    // This scanner decorrelates no positive film (its limit is 0); as a negative it does.
    set.setValue("General_NegativeMode", true);
    return set;
}

// A control holding part 1, or parts 1 and 2, over the image and its infrared.
std::unique_ptr<CqvControl> makeControl(bool withBlur, int threads)
{
    auto control = std::make_unique<CqvControl>(QStringLiteral("qvControlThread0000"));
    control->setFilterThreadCount(threads);
    CqvProcessItem one;
    one.setControlId(CqvQString("qvIQLRFilter1_1"));
    one.setInputImages({CqvQString(CqvControl::inputName), CqvQString(CqvControl::inputIRName)}, false);
    one.setOutputImages({CqvQString(withBlur ? "qvIQLRFilter1_1IrBitmap00" : CqvControl::outputName),
                            CqvQString("qvIQLRFilter1_1_ErrorWeights00")},
        false);
    CqvProcessList list {one};
    CqvFilterSettingsList filters {{int(EqvFilterTypeId_IQLR1), part1Settings()}};
    if (withBlur) {
        CqvProcessItem two;
        two.setControlId(CqvQString("qvIQLRFilter2_1"));
        two.setInputImages({CqvQString("qvIQLRFilter1_1IrBitmap00")}, false);
        two.setOutputImages({CqvQString(CqvControl::outputName)}, false);
        list.push_back(two);
        CqvParameterSet settings2;
        settings2.setValue("FilterName", "qvIQLRFilter2_1");
        filters.emplace_back(int(EqvFilterTypeId_IQLR2), settings2);
    }
    control->setProcessListAndFilters(list, filters);
    CqvBitmapBase* image = source().clone();
    image->setResolutionUnchecked({6000.0, 6000.0});
    control->setInputBitmap(image);
    control->setInputBitmapIR(infrared().clone());
    return control;
}

// Times whole runs of the control over a new input; its first run, which makes the outputs,
// stays outside the timing. The pool holds `threads` threads meanwhile.
void timeControlRuns(benchmark::State& state, CqvControl& control, int threads, double reference)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    control.executeNewRun();
    runTimed(
        state,
        [&] {
            control.markInputChanged();
            if (!control.executeNewRun()) state.SkipWithError("control run failed");
        },
        reference, copyFloorSeconds());
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

void BM_Part1InControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    timeControlRuns(state, *makeControl(false, threads), threads, 0.0);
    state.SetLabel("regression, histogram, decorrelation, rating");
}
BENCHMARK(BM_Part1InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Parts1And2InControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    timeControlRuns(state, *makeControl(true, threads), threads, 0.0);
}
BENCHMARK(BM_Parts1And2InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// Part 1's main pass (the decorrelation) alone, its strips on every core as the control cuts them.
void BM_Part1MainPassAllCores(benchmark::State& state)
{
    CqvBitmapBase* image = source().clone();
    std::unique_ptr<CqvBitmapBase> imageOwner(image);
    std::unique_ptr<CqvBitmapBase> ir(infrared().clone());
    CqvBitmapT<Grey16> copy;
    copy.createBitmap(source().getSize(), EqvColorMode_Gray, 0);
    CqvBitmapT<CqvPixelT<unsigned char, 1, 255>> weights;
    weights.createBitmap(source().getSize(), EqvColorMode_Gray, 0);
    CqvFilterIQLR1 part(QStringLiteral("qvIQLRFilter1_1"), nullptr);
    part.setParameter(part1Settings());
    std::vector<CqvBitmapBase*> inputs {image, ir.get()}, outputs {&copy, &weights};
    if (!part.setupForRun(inputs) || !part.executePre(inputs, outputs) || !part.getState().performDecorrelation)
        state.SkipWithError("pre-pass failed or decorrelation off");
    auto* typed = CqvBitmapT<Pixel16>::castFrom(image);
    runTimed(
        state,
        [&] {
            forEachRowStrip(0, kHeight, [&](int first, int end) {
                std::unique_ptr<CqvBitmapBase> strip(typed->getLinkedBlock(CqvRectT<int>(0, first, kWidth, end)));
                std::unique_ptr<CqvFilterBase> clone(part.clone());
                std::vector<CqvBitmapBase*> in {strip.get(), ir.get()};
                clone->executeMain(in, outputs);
            });
        },
        0.0, copyFloorSeconds());
    part.afterRun();
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_Part1MainPassAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part 2's phases on the calling thread: the copy of the pre-pass and one blur over the whole.
void BM_Part2OneThread(benchmark::State& state)
{
    std::unique_ptr<CqvBitmapBase> ir(infrared().clone());
    CqvParameterSet header;
    header.setValue("iQLR_UseIQLR", true);
    header.setValue("General_ScannerID", kBlurScanner);
    header.setValue("Internal_ResolutionDPI", 6000);
    ir->setParameterSet(header);
    CqvBitmapT<Grey16> out;
    out.createBitmap(source().getSize(), EqvColorMode_Gray, 0);
    CqvFilterIQLR2 part(QStringLiteral("qvIQLRFilter2_1"), nullptr);
    std::vector<CqvBitmapBase*> in {ir.get()}, outs {&out};
    if (!part.setupForRun(in) || part.getState().blurRadius != 5.25) state.SkipWithError("set-up failed");
    runTimed(
        state,
        [&] {
            if (!part.executePre(in, outs) || !part.executeMain(in, outs) || !part.executePost(in, outs))
                state.SkipWithError("run failed");
        },
        openCvBlurSeconds(1), copyFloorSeconds());
    part.afterRun();
}
BENCHMARK(BM_Part2OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part 2 alone in a control: its strips on the control's filter threads.
void BM_Part2InControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    CqvControl control(QStringLiteral("qvControlThread0000"));
    control.setFilterThreadCount(threads);
    CqvProcessItem two;
    two.setControlId(CqvQString("qvIQLRFilter2_1"));
    two.setInputImages({CqvQString(CqvControl::inputName)}, false);
    two.setOutputImages({CqvQString(CqvControl::outputName)}, false);
    CqvParameterSet settings;
    settings.setValue("FilterName", "qvIQLRFilter2_1");
    control.setProcessListAndFilters({two}, {{int(EqvFilterTypeId_IQLR2), settings}});
    CqvBitmapBase* ir = infrared().clone();
    CqvParameterSet header;
    header.setValue("iQLR_UseIQLR", true);
    header.setValue("General_ScannerID", kBlurScanner);
    header.setValue("Internal_ResolutionDPI", 6000);
    ir->setParameterSet(header);
    control.setInputBitmap(ir);
    timeControlRuns(state, control, threads, openCvBlurSeconds(threads));
}
BENCHMARK(BM_Part2InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvGaussianBlur(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    const cv::Mat ir(kHeight, kWidth, CV_16UC1, infraredPacked().data());
    runTimed(
        state,
        [&] {
            cv::Mat out;
            cv::GaussianBlur(ir, out, cv::Size(13, 13), 5.25 / 3.0, 5.25 / 3.0, cv::BORDER_REPLICATE);
            benchmark::DoNotOptimize(out.data);
        },
        0.0, copyFloorSeconds());
    state.SetLabel("13 taps, sigma 1.75");
}
BENCHMARK(BM_OpenCvGaussianBlur)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

void BM_MemcpyImageAndInfrared(benchmark::State& state)
{
    std::vector<quint16> image(sourcePacked().size()), ir(infraredPacked().size());
    runTimed(
        state,
        [&] {
            std::memcpy(image.data(), sourcePacked().data(), image.size() * 2);
            std::memcpy(ir.data(), infraredPacked().data(), ir.size() * 2);
            benchmark::ClobberMemory();
        },
        0.0, copyFloorSeconds());
}
BENCHMARK(BM_MemcpyImageAndInfrared)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
