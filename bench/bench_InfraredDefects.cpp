// The infrared parts on the 6000 x 4000 16-bit RGB photograph stand-in. The first two with a 16-bit
// infrared that follows the colour (plus dust): part 1 (regression, residual histogram,
// decorrelation, rating) and part 2 (the infrared blur at radius 5.25) through a control at one
// and at sixteen filter threads, part 2's phases on the calling thread, and part 1's main pass
// alone on parallel strips. Beside them, where it is installed, OpenCV's GaussianBlur of the
// infrared plane with the same 13-tap kernel at one thread and at sixteen, and a memcpy of image
// and infrared (the copy floor) on one thread and in strips on sixteen. Every case reports "copies" (its time
// in copies of image and infrared); the blur cases also "ratio", their time over OpenCV's at the same thread
// count. Parts 3 and 4 on the stand-in with 2,000 specks of 3 x 3 pixels that halve colour and a flat
// infrared: their main passes on strips at one and at sixteen threads, part 4's post pass (the
// final fill) on one thread, and parts 1, 3 and 4 in a control; beside them OpenCV's inpainting
// (Telea, radius 3) of the three 16-bit planes with the specks as its mask, the "ratio" of the
// post pass and of the chain. Each ratio's two sides are timed in turn in every iteration; the
// controls at sixteen threads also beside the same control on one thread ("speedup").
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterIQLR2.h"
#include "Filters/qvFilterIQLR3.h"
#include "Filters/qvFilterIQLR4.h"
#include "Image/qvBitmapRows.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef QV_HAVE_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

#include <QtCore/QThreadPool>

#include <cmath>
#include <functional>
#include <list>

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

// OpenCV's blur of the infrared plane at the thread count, timed in turn with ours; none
// without OpenCV.
SqvTimedRun openCvBlur(int threads)
{
#ifdef QV_HAVE_OPENCV
    return timedRun([threads] {
        cv::setNumThreads(threads);
        const cv::Mat ir(kHeight, kWidth, CV_16UC1, infraredPacked().data());
        cv::Mat out;
        cv::GaussianBlur(ir, out, cv::Size(13, 13), 5.25 / 3.0, 5.25 / 3.0, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
    });
#else
    (void)threads;
    return {};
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

// A whole run of the control over a new input, the pool holding `threads` threads (set outside
// the timing).
SqvTimedRun controlRun(benchmark::State& state, CqvControl& control, int threads)
{
    return [&state, &control, threads] {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        control.markInputChanged();
        return secondsOf([&] {
            if (!control.executeNewRun()) state.SkipWithError("control run failed");
        });
    };
}

// Times whole runs of the control at `threads` threads; each control's first run, which makes
// the outputs, stays outside the timing. In turn with it (A B C A B C ...): the peer, giving
// "ratio" and "peer_ms", and the same work in a control of one thread, giving "one_thread_ms"
// and "speedup" (its time over ours).
void timeControlRuns(benchmark::State& state, CqvControl& control, int threads, const SqvTimedRun& peer,
    CqvControl* oneThread = nullptr)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    control.executeNewRun();
    if (oneThread) {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        oneThread->executeNewRun();
    }
    const std::vector<double> medians = mediansInTurn(state,
        {controlRun(state, control, threads), peer,
            oneThread ? controlRun(state, *oneThread, 1) : SqvTimedRun()});
    if (medians[1] > 0.0) {
        state.counters["ratio"] = medians[0] / medians[1];
        state.counters["peer_ms"] = medians[1] * 1e3;
    }
    if (medians[2] > 0.0 && medians[0] > 0.0) {
        state.counters["one_thread_ms"] = medians[2] * 1e3;
        state.counters["speedup"] = medians[2] / medians[0];
    }
    reportRatios(state, medians[0], 0.0, copyFloorSeconds());
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

// Beside more than one thread, the same control on one thread in turn.
std::unique_ptr<CqvControl> oneThreadBeside(
    int threads, const std::function<std::unique_ptr<CqvControl>(int)>& make)
{
    return threads > 1 ? make(1) : nullptr;
}

void BM_Part1InControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    const auto make = [](int n) { return makeControl(false, n); };
    timeControlRuns(state, *make(threads), threads, {}, oneThreadBeside(threads, make).get());
    state.SetLabel("regression, histogram, decorrelation, rating");
}
BENCHMARK(BM_Part1InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Parts1And2InControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    const auto make = [](int n) { return makeControl(true, n); };
    timeControlRuns(state, *make(threads), threads, {}, oneThreadBeside(threads, make).get());
}
BENCHMARK(BM_Parts1And2InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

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
    runInTurn(state,
        timedRun([&] {
            if (!part.executePre(in, outs) || !part.executeMain(in, outs) || !part.executePost(in, outs))
                state.SkipWithError("run failed");
        }),
        openCvBlur(1), copyFloorSeconds());
    part.afterRun();
}
BENCHMARK(BM_Part2OneThread)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    timeControlRuns(state, control, threads, openCvBlur(threads));
}
BENCHMARK(BM_Part2InControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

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

// ---- parts 3 and 4 ----
using Bitmaps = std::vector<CqvBitmapBase*>;
using Grey8 = CqvPixelT<unsigned char, 1, 255>;
constexpr int kSpecks = 2000;

// The stand-in with its specks, the flat infrared (noise far inside the detection band) with the
// same specks, and the specks as a byte mask.
struct SqvDustScene
{
    std::unique_ptr<CqvBitmapT<Pixel16>> image;
    std::unique_ptr<CqvBitmapT<Grey16>> infrared;
    std::vector<quint8> mask;
};

const SqvDustScene& dustScene()
{
    static const SqvDustScene scene = [] {
        SqvDustScene d;
        d.image.reset(CqvBitmapT<Pixel16>::castFrom(source().clone()));
        d.image->setResolutionUnchecked({4000.0, 4000.0});
        d.image->setGamma(2.2f);
        d.infrared = std::make_unique<CqvBitmapT<Grey16>>();
        d.infrared->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        d.mask.assign(size_t(kWidth) * kHeight, 0);
        quint32 seed = 99;
        auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        for (int y = 0; y < kHeight; ++y) {
            Grey16* ir = d.infrared->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) ir[x][0] = quint16(50000 + int(next() % 401) - 200);
        }
        for (int k = 0; k < kSpecks; ++k) {
            const int cx = 2 + int(next() % (kWidth - 4)), cy = 2 + int(next() % (kHeight - 4));
            for (int y = cy - 1; y <= cy + 1; ++y) {
                Pixel16* row = d.image->getLineRef(y).get();
                Grey16* ir = d.infrared->getLineRef(y).get();
                for (int x = cx - 1; x <= cx + 1; ++x) {
                    quint8& m = d.mask[size_t(y) * kWidth + x];
                    if (m) continue;
                    m = 255;
                    for (int c = 0; c < 3; ++c) row[x][c] = quint16(row[x][c] / 2);
                    ir[x][0] = quint16(ir[x][0] / 2);
                }
            }
        }
        CqvParameterSet handOver;
        handOver.setValue("iQLR_UseIQLR", true);
        handOver.setValue("iQLR_AutoIQLR", false);
        handOver.setValue("General_ScannerID", 0x00460FA0);
        handOver.setValue("Internal_ResolutionDPI", 4000);
        d.infrared->setParameterSet(handOver);
        return d;
    }();
    return scene;
}

template<class P>
CqvBitmapBase* greyMap()
{
    auto* b = new CqvBitmapT<P>();
    b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
    return b;
}

// Runs `work(first, end)` over the rows as the control cuts a parallel pass for `threads`
// threads (a few strips per thread, each taken by the next free one), the pool holding as many.
template<class Work>
void overStrips(int threads, const Work& work)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    const CqvControl::SqvStripPlan plan = CqvControl::planStrips(kHeight, threads);
    if (plan.strips < 2) {
        work(0, kHeight);
    } else {
        QList<QPair<int, int>> strips;
        for (int k = 0; k < plan.strips; ++k)
            strips.append({kHeight * k / plan.strips, kHeight * (k + 1) / plan.strips});
        QtConcurrent::blockingMap(strips, [&work](QPair<int, int>& strip) { work(strip.first, strip.second); });
    }
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

// The same copy in row strips on sixteen pool threads: the memory floor of a pass on all cores
// that reads image and infrared once and writes as much.
void BM_MemcpyImageAndInfraredAllCores(benchmark::State& state)
{
    std::vector<quint16> image(sourcePacked().size()), ir(infraredPacked().size());
    const size_t imageRow = size_t(kWidth) * 3, irRow = size_t(kWidth);
    runTimed(
        state,
        [&] {
            overStrips(16, [&](int first, int end) {
                const size_t rows = size_t(end - first);
                std::memcpy(image.data() + first * imageRow, sourcePacked().data() + first * imageRow,
                    rows * imageRow * 2);
                std::memcpy(ir.data() + first * irRow, infraredPacked().data() + first * irRow, rows * irRow * 2);
            });
            benchmark::ClobberMemory();
        },
        0.0, copyFloorSeconds());
}
BENCHMARK(BM_MemcpyImageAndInfraredAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part 3 set up and through its pre-pass on the dust scene, and part 4 over part 3's maps.
struct SqvRepairParts
{
    std::unique_ptr<CqvBitmapBase> image {dustScene().image->clone()}, infrared {dustScene().infrared->clone()};
    std::unique_ptr<CqvBitmapBase> weights {greyMap<Grey8>()};
    std::vector<std::unique_ptr<CqvBitmapBase>> maps;
    Bitmaps inputs3, outputs3, inputs4, outputs4;
    CqvFilterIQLR3 three {QStringLiteral("qvIQLRFilter3_1"), nullptr};
    CqvFilterIQLR4 four {QStringLiteral("qvIQLRFilter4_1"), nullptr};
    bool ready = false;

    SqvRepairParts()
    {
        CqvBitmapT<Grey8>::castFrom(weights.get())->fill(Grey8 {{128}});
        for (int i = 0; i < 7; ++i) maps.emplace_back(i >= 2 && i <= 4 ? greyMap<Grey16>() : greyMap<Grey8>());
        inputs3 = {image.get(), infrared.get(), weights.get()};
        for (auto& m : maps) outputs3.push_back(m.get());
        inputs4 = {image.get(), outputs3[0], outputs3[1], outputs3[6], infrared.get(), outputs3[2], outputs3[3],
            outputs3[4], outputs3[5]};
        outputs4 = {image->clone(), greyMap<Grey8>(), greyMap<Grey8>(), greyMap<Grey8>()};
        for (int i = 0; i < 4; ++i) maps.emplace_back(outputs4[size_t(i)]);
        ready = three.setupForRun(inputs3) && three.executePre(inputs3, outputs3);
    }
    ~SqvRepairParts()
    {
        three.afterRun();
        four.afterRun();
    }
    void mainPass3(int threads)
    {
        overStrips(threads, [&](int first, int end) {
            std::unique_ptr<CqvBitmapBase> strip(CqvBitmapT<Pixel16>::castFrom(image.get())->getLinkedBlock(CqvRectT<int>(0, first, kWidth, end)));
            std::unique_ptr<CqvFilterBase> clone(three.clone());
            Bitmaps in {strip.get(), infrared.get(), weights.get()};
            Bitmaps out = outputs3;
            clone->executeMain(in, out);
        });
    }
    bool prepare4() { return four.setupForRun(inputs4) && four.executePre(inputs4, outputs4); }
    void mainPass4(int threads)
    {
        overStrips(threads, [&](int first, int end) {
            std::unique_ptr<CqvBitmapBase> strip(
                CqvBitmapT<Pixel16>::castFrom(outputs4[0])->getLinkedBlock(CqvRectT<int>(0, first, kWidth, end)));
            std::unique_ptr<CqvFilterBase> clone(four.clone());
            Bitmaps out = outputs4;
            out[0] = strip.get();
            clone->executeMain(inputs4, out);
        });
    }
};

#ifdef QV_HAVE_OPENCV_PHOTO
// OpenCV's inpainting of the three planes of the dust scene, one thread.
void openCvInpaint()
{
    cv::setNumThreads(1);
    static cv::Mat planes[3];
    static const cv::Mat mask(kHeight, kWidth, CV_8UC1, const_cast<quint8*>(dustScene().mask.data()));
    if (planes[0].empty()) {
        cv::Mat packed(kHeight, kWidth, CV_16UC3);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(packed.ptr(y), dustScene().image->getLineRef(y).get(), size_t(kWidth) * sizeof(Pixel16));
        cv::split(packed, planes);
    }
    for (const cv::Mat& plane : planes) {
        cv::Mat out;
        cv::inpaint(plane, mask, out, 3.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
}
#endif

// OpenCV's inpainting timed in turn with ours; none without OpenCV's photo module.
SqvTimedRun openCvInpaintRun()
{
#ifdef QV_HAVE_OPENCV_PHOTO
    return timedRun(openCvInpaint);
#else
    return {};
#endif
}

void BM_Part3MainPass(benchmark::State& state)
{
    const int threads = int(state.range(0));
    SqvRepairParts parts;
    if (!parts.ready) state.SkipWithError("part 3 pre-pass failed");
    runTimed(state, [&] { parts.mainPass3(threads); }, 0.0, copyFloorSeconds());
}
BENCHMARK(BM_Part3MainPass)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// Part 4's pre-pass (the working copy) stays outside the timing of its main pass: the iteration
// time is the main pass's alone, which takes the outputs' rows from their inputs strip by strip.
void BM_Part4MainPass(benchmark::State& state)
{
    const int threads = int(state.range(0));
    SqvRepairParts parts;
    parts.mainPass3(16);
    double total = 0.0;
    for (auto _ : state) {
        if (!parts.prepare4()) state.SkipWithError("part 4 pre-pass failed");
        const double seconds = secondsOf([&] { parts.mainPass4(threads); });
        state.SetIterationTime(seconds);
        total += seconds;
        parts.four.afterRun();
    }
    reportRatios(state, total / double(state.iterations()), 0.0, copyFloorSeconds());
}
BENCHMARK(BM_Part4MainPass)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

// Part 4's post pass (release and final fill) on the calling thread, beside OpenCV's inpainting.
void BM_Part4PostPass(benchmark::State& state)
{
    SqvRepairParts parts;
    parts.mainPass3(16);
    const SqvTimedRun postPass = [&] {
        if (!parts.prepare4()) state.SkipWithError("part 4 pre-pass failed");
        parts.mainPass4(16);
        const double seconds = secondsOf([&] {
            if (!parts.four.executePost(parts.inputs4, parts.outputs4)) state.SkipWithError("post pass failed");
        });
        parts.four.afterRun();
        return seconds;
    };
    runInTurn(state, postPass, openCvInpaintRun(), copyFloorSeconds());
}
// A fixed count of rounds: the iterations follow our side's time, and each brings an inpainting of
// seconds beside a post pass of milliseconds.
BENCHMARK(BM_Part4PostPass)->Iterations(12)->Unit(benchmark::kMillisecond)->UseManualTime();

// Parts 1, 3 and 4 in a control, beside OpenCV's inpainting.
// Parts 1, 3 and 4 in one control over the dust scene.
std::unique_ptr<CqvControl> makeRepairChain(int threads)
{
    auto control = std::make_unique<CqvControl>(QStringLiteral("qvControlThread0000"));
    control->setFilterThreadCount(threads);
    const QString p1 = "qvIQLRFilter1_1", p3 = "qvIQLRFilter3_1", p4 = "qvIQLRFilter4_1";
    auto names = [](const QStringList& list) {
        std::list<CqvQString> out;
        for (const QString& n : list) out.emplace_back(n);
        return out;
    };
    const QStringList maps3 {p3 + "_ErrorMask00", p3 + "_CorrState00", p3 + "_m8MeanIr00", p3 + "_m8MeanRGB00",
        p3 + "_m8StdDeviation00", p3 + "_m8IndicesGaussR00", p3 + "_m8FactorBitmap00"};
    CqvProcessItem one, three, four;
    one.setControlId(CqvQString(p1));
    one.setInputImages(names({CqvControl::inputName, CqvControl::inputIRName}), false);
    one.setOutputImages(names({p1 + "IrBitmap00", p1 + "_ErrorWeights00"}), false);
    three.setControlId(CqvQString(p3));
    three.setInputImages(names({CqvControl::inputName, p1 + "IrBitmap00", p1 + "_ErrorWeights00"}), false);
    three.setOutputImages(names(maps3), false);
    four.setControlId(CqvQString(p4));
    four.setInputImages(names({CqvControl::inputName, maps3[0], maps3[1], maps3[6], p1 + "IrBitmap00", maps3[2],
                            maps3[3], maps3[4], maps3[5]}),
        false);
    four.setOutputImages(names({CqvControl::outputName, p4 + "_ErrorMask00", p4 + "_CorrState00",
                             p4 + "_m8FactorBitmap00"}),
        false);
    CqvParameterSet settings1, settings3, settings4;
    settings1.setValue("FilterName", p1);
    settings1.setValue("iQLR_UseIQLR", true);
    settings1.setValue("iQLR_AutoIQLR", false);
    settings1.setValue("General_ScannerID", 0x00460FA0);
    settings3.setValue("FilterName", p3);
    settings4.setValue("FilterName", p4);
    control->setProcessListAndFilters({one, three, four},
        {{int(EqvFilterTypeId_IQLR1), settings1}, {int(EqvFilterTypeId_IQLR3), settings3},
            {int(EqvFilterTypeId_IQLR4), settings4}});
    control->setInputBitmap(dustScene().image->clone());
    control->setInputBitmapIR(dustScene().infrared->clone());
    return control;
}

void BM_RepairChainInControl(benchmark::State& state)
{
    const int threads = int(state.range(0));
    timeControlRuns(state, *makeRepairChain(threads), threads, openCvInpaintRun(),
        oneThreadBeside(threads, makeRepairChain).get());
}
BENCHMARK(BM_RepairChainInControl)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV_PHOTO
void BM_OpenCvInpaint(benchmark::State& state)
{
    runTimed(state, openCvInpaint, 0.0, copyFloorSeconds());
    state.SetLabel("Telea, radius 3, three 16-bit planes, one thread");
}
BENCHMARK(BM_OpenCvInpaint)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace
