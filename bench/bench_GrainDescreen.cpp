// Grain reduction, descreening and the filters beside them on the 6000 x 4000 16-bit RGB
// photograph stand-in, at one thread and on all cores (the control's strips, or the pool at
// sixteen threads), each beside its peer where one is installed. Every case reports "copies"
// (its time in copies of the source) and, with a peer, "ratio" (its time over the peer's at the
// same thread count).
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterDescreening.h"
#include "Filters/qvFilterFlat.h"
#include "Filters/qvFilterPLIX.h"
#include "Filters/qvFilterTORM.h"
#include "Filters/qvMatrixValue.h"
#include "Filters/qvRenderDFT.h"
#include "Filters/qvRenderDescreening.h"
#include "Filters/qvRenderSaturation.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"

#include "../tests/Filters/qvDirectDFTReference.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <string>

using namespace NqvBenchPeers;

namespace {
// The source with a border of 23, made once.
CqvBitmapBase& bordered()
{
    static std::unique_ptr<CqvBitmapBase> input = [] {
        std::unique_ptr<CqvBitmapBase> b(source().clone());
        b->changeFilterRadius(23);
        return b;
    }();
    return *input;
}

// One filter in a control of its own over the source; the output is made before the timing.
struct SqvControlRun
{
    SqvControlRun(const char* name, quint32 typeId, CqvParameterSet settings)
        : control(QStringLiteral("qvControlThread0000"))
    {
        CqvProcessList processList;
        NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QLatin1String(name)),
            QLatin1String(NqvProcessList::endMarker), processList);
        settings.setValue(NqvProcessList::filterNameKey, name);
        control.setProcessListAndFilters(processList, {{int(typeId), settings}});
        control.setInputBitmap(source().clone());
        control.executeNewRun();
    }
    bool run()
    {
        control.markInputChanged();
        return control.executeNewRun();
    }
    CqvControl control;
};

// The phases of one whole-image run on the calling thread (the pool held to it).
void runPhasesTimed(benchmark::State& state, CqvFilterBase& filter, const std::function<void()>& peer, double floor = 0.0)
{
    SqvPool pool(1);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(source().getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {&bordered()}, outs {&out};
    if (!filter.setupForRun(in)) state.SkipWithError("set-up failed");
    // One run first, so that the output's pages are not first touched inside the timing.
    filter.executeMain(in, outs);
    runBeside(
        state,
        [&] {
            if (!filter.executePre(in, outs) || !filter.executeMain(in, outs))
                state.SkipWithError("run failed");
        },
        peer, floor);
    filter.afterRun();
}

// ---- grain reduction, flat filter and automatic contrast ----

CqvParameterSet plixSettings()
{
    CqvParameterSet set;
    set.setValue("FilterSize", 2.0);
    set.setValue("SharpFilterPower", 0.6);
    set.setValue("Threshold", 0.1);
    return set;
}

// The flat filter's 5 x 5 weights: a binomial, full matrix.
CqvParameterSet flatSettings()
{
    CqvGridT<float> matrix;
    matrix.create(5, 5, 0.0f);
    const float b[5] = {1, 4, 6, 4, 1};
    for (unsigned y = 0; y < 5; ++y)
        for (unsigned x = 0; x < 5; ++x) matrix(x, y) = b[x] * b[y];
    CqvParameterSet set;
    setMatrixValue(set, "FilterMatrix", matrix);
    set.setValue("UseQuad", true);
    return set;
}

CqvParameterSet tormSettings()
{
    CqvParameterSet set;
    set.setValue("MatrixSize", 3);
    set.setValue("ShadowWidth", 40);
    return set;
}

#ifdef QV_HAVE_OPENCV
// The grey plane of the source, as the peer of the grain filter blurs it; made once.
const cv::Mat& greyMat()
{
    static cv::Mat grey = [] {
        CqvRenderSaturation saturation;
        std::unique_ptr<CqvBitmapBase> g(saturation.createGreyBitmap(&source()));
        cv::Mat m(kHeight, kWidth, CV_16UC1);
        auto* typed = CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>::castFrom(g.get());
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(m.ptr(y), typed->getLineRef(y).get(), size_t(kWidth) * sizeof(quint16));
        return m;
    }();
    return grey;
}

void openCvGreyBlur()
{
    // Radius 2 of exp(-d^2 / (0.5 r^2)): sigma 1 over 5 taps.
    cv::Mat out;
    cv::GaussianBlur(greyMat(), out, cv::Size(5, 5), 1.0);
    benchmark::DoNotOptimize(out.data);
}

void openCvFilter2D()
{
    cv::Mat kernel(5, 5, CV_32F);
    const float b[5] = {1, 4, 6, 4, 1};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) kernel.at<float>(y, x) = b[x] * b[y] / 256.0f;
    cv::Mat out;
    cv::filter2D(sourceMat(), out, -1, kernel, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(out.data);
}
#endif

// A peer at a thread count; none where OpenCV is not built in.
std::function<void()> peerRun(int threads, void (*peer)())
{
#ifdef QV_HAVE_OPENCV
    return [threads, peer] {
        cv::setNumThreads(threads);
        peer();
    };
#else
    (void)threads;
    (void)peer;
    return {};
#endif
}

#ifdef QV_HAVE_OPENCV
#define QV_PEER(f) f
#else
#define QV_PEER(f) nullptr
#endif

void BM_PLIXOneThread(benchmark::State& state)
{
    CqvFilterPLIX filter(QStringLiteral("qvPLIX"), nullptr);
    filter.setParameter(plixSettings());
    runPhasesTimed(state, filter, peerRun(1, QV_PEER(openCvGreyBlur)));
    state.SetLabel("FilterSize 2 beside GaussianBlur of the grey plane");
}
BENCHMARK(BM_PLIXOneThread)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PLIXInControl(benchmark::State& state)
{
    SqvPool pool(16);
    SqvControlRun run("qvPLIX", EqvFilterTypeId_PLIX, plixSettings());
    runBeside(
        state,
        [&] {
            if (!run.run()) state.SkipWithError("control run failed");
        },
        peerRun(16, QV_PEER(openCvGreyBlur)));
    state.counters["threads"] = run.control.getFilterThreadCount();
}
BENCHMARK(BM_PLIXInControl)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FlatOneThread(benchmark::State& state)
{
    CqvFilterFlat filter(QString(), nullptr);
    filter.setParameter(flatSettings());
    runPhasesTimed(state, filter, peerRun(1, QV_PEER(openCvFilter2D)));
    state.SetLabel("5 x 5 full beside filter2D");
}
BENCHMARK(BM_FlatOneThread)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FlatInControl(benchmark::State& state)
{
    SqvPool pool(16);
    SqvControlRun run("qvFlat", EqvFilterTypeId_Flat, flatSettings());
    runBeside(
        state,
        [&] {
            if (!run.run()) state.SkipWithError("control run failed");
        },
        peerRun(16, QV_PEER(openCvFilter2D)));
}
BENCHMARK(BM_FlatInControl)->Unit(benchmark::kMillisecond)->UseManualTime();

// The automatic contrast beside the copy floor (memcpy of the samples), at one thread and with
// its renderer's strips on sixteen.
void BM_TORM(benchmark::State& state)
{
    const int threads = int(state.range(0));
    SqvPool pool(threads);
    std::vector<quint16> copy(sourcePacked().size());
    const auto copySamples = [&] {
        std::memcpy(copy.data(), sourcePacked().data(), copy.size() * sizeof(quint16));
        benchmark::ClobberMemory();
    };
    CqvFilterTORM filter(QStringLiteral("qvTORM"), nullptr);
    filter.setParameter(tormSettings());
    CqvBitmapT<Pixel16> out;
    out.createBitmap(source().getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {&bordered()}, outs {&out};
    filter.setupForRun(in);
    filter.executeMain(in, outs);
    runBeside(
        state,
        [&] {
            if (!filter.executeMain(in, outs)) state.SkipWithError("run failed");
        },
        copySamples);
    filter.afterRun();
    state.SetLabel("ratio: over memcpy of the samples");
}
BENCHMARK(BM_TORM)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

// The automatic contrast's main phase (the grey image, its min/max area bitmap at the block
// size 2^MatrixSize and the renderer over the two) beside its first two steps alone, at one
// thread and with the steps' strips on sixteen. Counters: "map_ms", the grey image and the area
// bitmap; "grey_ms", the grey image alone (bench/min-max-passes.md has the figures of the row
// pass the run replaced).
void BM_TORMBesideSteps(benchmark::State& state)
{
    const int threads = int(state.range(0));
    SqvPool pool(threads);
    CqvFilterTORM filter(QStringLiteral("qvTORM"), nullptr);
    filter.setParameter(tormSettings());
    CqvBitmapT<Pixel16> out;
    out.createBitmap(source().getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> in {&bordered()}, outs {&out};
    filter.setupForRun(in);
    const int blockSize = filter.getFilterRadius();
    const SqvTimedRun run = timedRun([&] {
        if (!filter.executeMain(in, outs)) state.SkipWithError("run failed");
    });
    const SqvTimedRun mapOnly = timedRun([&] {
        CqvRenderSaturation saturation;
        const std::unique_ptr<CqvBitmapBase> grey(saturation.createGreyBitmap(&bordered()));
        CqvRenderMinMax minMax;
        if (!grey || !std::unique_ptr<CqvBitmapBase>(minMax.getMinMaxAreaBmp(grey.get(), blockSize)))
            state.SkipWithError("map failed");
    });
    const SqvTimedRun greyOnly = timedRun([&] {
        CqvRenderSaturation saturation;
        if (!std::unique_ptr<CqvBitmapBase>(saturation.createGreyBitmap(&bordered())))
            state.SkipWithError("grey failed");
    });
    const std::vector<double> medians = mediansInTurn(state, {run, mapOnly, greyOnly});
    state.counters["map_ms"] = medians[1] * 1e3;
    state.counters["grey_ms"] = medians[2] * 1e3;
    filter.afterRun();
    state.SetLabel("MatrixSize 3");
}
BENCHMARK(BM_TORMBesideSteps)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvGreyBlur(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    runTimed(state, [] { openCvGreyBlur(); });
}
BENCHMARK(BM_OpenCvGreyBlur)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_OpenCvFilter2D(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    runTimed(state, [] { openCvFilter2D(); });
}
BENCHMARK(BM_OpenCvFilter2D)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif
// ---- end of grain reduction, flat filter and automatic contrast ----

// ---- descreening: the low pass and the amplitude spectrum ----

// The descreening filter's weights at 133 lpi and softness 5: at 600 dpi the 13-tap windowed
// sinc, at 1200 dpi the 27 taps to the sinc's first zero.
CqvGridT<float> descreeningWeights(double resolution)
{
    const auto make = [](double dpi) {
        CqvFilterDescreening filter(QStringLiteral("qvDescreening"), nullptr);
        CqvParameterSet set;
        set.setValue("DescreeningRaster", 0);
        set.setValue("DescreeningFrequency", 133);
        filter.setParameter(set);
        CqvBitmapT<Pixel16> probe;
        probe.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0);
        probe.setResolutionUnchecked({dpi, dpi});
        std::vector<CqvBitmapBase*> inputs {&probe}, outputs {&probe};
        filter.setupForRun(inputs);
        filter.executePre(inputs, outputs);
        filter.afterRun();
        return filter.getWeightMatrix();
    };
    static const CqvGridT<float> at600 = make(600.0), at1200 = make(1200.0);
    return resolution > 900.0 ? at1200 : at600;
}

// The source with the border the descreening filter gets from the control.
const CqvBitmapT<Pixel16>& borderedSource()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        std::unique_ptr<CqvBitmapT<Pixel16>> b(static_cast<CqvBitmapT<Pixel16>*>(source().clone()));
        b->changeFilterRadius(CqvFilterDescreening::kHalfWidth);
        return b;
    }();
    return *bitmap;
}

void BM_DescreeningLowPass(benchmark::State& state)
{
    const int threads = int(state.range(0));
    const CqvGridT<float> weights = descreeningWeights(double(state.range(1)));
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        CqvGridT<float> m = weights;
        const int taps = int(m.getWidth()), middle = taps / 2;
        cv::Mat line(1, taps, CV_32F);
        for (int i = 0; i < taps; ++i) line.at<float>(0, i) = m(unsigned(i), unsigned(middle));
        line /= cv::sum(line)[0];
        cv::Mat out;
        cv::sepFilter2D(sourceMat(), out, CV_16U, line, line);
        benchmark::DoNotOptimize(out.data);
    };
#endif
    CqvRenderFlatFilter lowPass;
    lowPass.setMatrix(weights, -1);
    lowPass.setLinear(true);
    lowPass.setThreadCount(threads);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, CqvFilterDescreening::kHalfWidth);
    const std::vector<const CqvBitmapBase*> inputs {&borderedSource()};
    // One untimed run first, as any earlier step of a session would: the timed runs then take
    // their scratch storage from the chunk cache instead of faulting in fresh pages.
    lowPass.renderBitmap(inputs, &out);
    runBeside(state, [&] { benchmark::DoNotOptimize(lowPass.renderBitmap(inputs, &out)); }, peer);
}
BENCHMARK(BM_DescreeningLowPass)
    ->Args({1, 600})
    ->Args({16, 600})
    ->Args({1, 1200})
    ->Args({16, 1200})
    ->ArgNames({"threads", "dpi"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The descreening filter's last step on an 8-bit grey scan of the source's size: every pixel on
// an edge, so each one blends its low-passed and unfiltered values by its saturation.
void BM_DescreeningEdgeBlendGrey8(benchmark::State& state)
{
    using Grey8 = CqvPixelT<unsigned char, 1, 255>;
    const auto make = [](int seed) {
        auto b = std::make_unique<CqvBitmapT<Grey8>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        for (int y = 0; y < kHeight; ++y) {
            Grey8* row = b->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) row[x][0] = (unsigned char)((x * 7 + y * 13 + seed) & 255);
        }
        return b;
    };
    static const std::unique_ptr<CqvBitmapT<Grey8>> unfiltered = make(0), edges = make(1), saturation = make(2);
    CqvBitmapT<Grey8> lowPassed;
    lowPassed.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
    lowPassed.setBlock(CqvPointT<int>(0, 0), unfiltered.get());
    // every edge value above 0
    for (int y = 0; y < kHeight; ++y) {
        Grey8* row = edges->getLineRef(y).get();
        for (int x = 0; x < kWidth; ++x) row[x][0] = (unsigned char)(row[x][0] | 1);
    }
    CqvRenderDescreening renderer;
    renderer.edgeMask = edges.get();
    renderer.saturationMap = saturation.get();
    renderer.saturationStrength = 25;
    const std::vector<const CqvBitmapBase*> inputs {unfiltered.get(), &lowPassed};
    renderer.renderBitmap(inputs, &lowPassed);
    runBeside(state, [&] { benchmark::DoNotOptimize(renderer.renderBitmap(inputs, &lowPassed)); }, {});
}
BENCHMARK(BM_DescreeningEdgeBlendGrey8)->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef QV_HAVE_OPENCV
// Per channel: the complex transform in double precision, its magnitude, (ln m + 3) * A stored
// in 16 bits, as the spectrum renderer shows it.
void openCvSpectrum(const cv::Mat& image)
{
    const double amplitude = double(std::max(image.cols, image.rows) / 4);
    const double offset = 3.0 - std::log(double(image.cols) * double(image.rows));
    std::vector<cv::Mat> channels, shown(3);
    cv::split(image, channels);
    for (size_t c = 0; c < channels.size(); ++c) {
        cv::Mat real, complex, magnitude;
        channels[c].convertTo(real, CV_64F);
        cv::dft(real, complex, cv::DFT_COMPLEX_OUTPUT);
        cv::Mat planes[2];
        cv::split(complex, planes);
        cv::magnitude(planes[0], planes[1], magnitude);
        cv::log(magnitude, magnitude);
        magnitude.convertTo(shown[c], CV_16U, amplitude, offset * amplitude);
    }
    cv::Mat out;
    cv::merge(shown, out);
    benchmark::DoNotOptimize(out.data);
}
#endif

void BM_SpectrumWholeImage(benchmark::State& state)
{
    const int threads = int(state.range(0));
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(threads);
        openCvSpectrum(sourceMat());
    };
#endif
    CqvRenderDFT dft;
    dft.setThreadCount(threads);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    const std::vector<const CqvBitmapBase*> inputs {&source()};
    dft.renderBitmap(inputs, &out);
    runBeside(state, [&] { benchmark::DoNotOptimize(dft.renderBitmap(inputs, &out)); }, peer);
}
BENCHMARK(BM_SpectrumWholeImage)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();

// A 64 x 64 tile of the screen detection beside the direct sum of the transform's definition;
// "ratio" below 0.01 is the hundredfold.
void BM_SpectrumTile(benchmark::State& state)
{
    std::unique_ptr<CqvBitmapBase> tile(source().getBlock(CqvRectT<int>(2968, 1968, 3032, 2032), 0));
    const auto& typed = *CqvBitmapT<Pixel16>::castFrom(tile.get());
    const auto directSum = [&] { benchmark::DoNotOptimize(NqvDirectDFT::levels(typed).data()); };
    CqvRenderDFT dft;
    dft.setThreadCount(1);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0);
    const std::vector<const CqvBitmapBase*> inputs {tile.get()};
    runBeside(state, [&] { benchmark::DoNotOptimize(dft.renderBitmap(inputs, &out)); }, directSum);
}
BENCHMARK(BM_SpectrumTile)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Auto's detection on the source: the pooled, windowed spectrum of its five tiles and the search
// of the whole band, beside the shown spectra of the same five tiles alone (the transform the
// detection used to make of each); "ratio" is the cost of the search and the window on top.
void BM_ScreenDetection(benchmark::State& state)
{
    CqvFilterDescreening filter(QStringLiteral("qvDescreening"), nullptr);
    CqvRenderDFT dft;
    dft.setThreadCount(1);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0);
    std::vector<std::unique_ptr<CqvBitmapBase>> tiles;
    for (const auto& corner :
        {std::pair<int, int>(2968, 0), {2968, 1968}, {2968, 3936}, {0, 1968}, {5872, 1968}})
        tiles.emplace_back(source().getBlock(
            CqvRectT<int>(corner.first, corner.second, corner.first + 64, corner.second + 64), 0));
    const auto shownSpectra = [&] {
        for (const auto& tile : tiles) benchmark::DoNotOptimize(dft.renderBitmap({tile.get()}, &out));
    };
    runBeside(
        state, [&] { benchmark::DoNotOptimize(filter.detectScreenFrequency(&source())); }, shownSpectra);
}
BENCHMARK(BM_ScreenDetection)->Unit(benchmark::kMicrosecond)->UseManualTime();
// ---- end of descreening ----
} // namespace
