// The grain, contrast and descreening filters' pixel paths on the 6000 x 4000 16-bit RGB source,
// at one thread and at sixteen, each beside its peer. Every case reports "copies" (its time in
// copies of the source) and, with a peer, "ratio", its time over the peer's at the same thread
// count.
#include "Filters/qvFilterDescreening.h"
#include "Filters/qvRenderDFT.h"
#include "Render/qvRenderFlatFilter.h"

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
// ---- descreening: the low pass and the amplitude spectrum ----

// The descreening filter's weights at 133 lpi and 600 dpi, softness 5: the 13-tap windowed sinc.
CqvGridT<float> descreeningWeights()
{
    static const CqvGridT<float> weights = [] {
        CqvFilterDescreening filter(QStringLiteral("qvDescreening"), nullptr);
        CqvParameterSet set;
        set.setValue("DescreeningRaster", 0);
        set.setValue("DescreeningFrequency", 133);
        filter.setParameter(set);
        CqvBitmapT<Pixel16> probe;
        probe.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0);
        probe.setResolutionUnchecked({600.0, 600.0});
        std::vector<CqvBitmapBase*> inputs {&probe}, outputs {&probe};
        filter.setupForRun(inputs);
        filter.executePre(inputs, outputs);
        filter.afterRun();
        return filter.getWeightMatrix();
    }();
    return weights;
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
    const CqvGridT<float> weights = descreeningWeights();
    double reference = 0.0;
#ifdef QV_HAVE_OPENCV
    reference = referenceSeconds("sepFilter2D13/" + std::to_string(threads), [&] {
        cv::setNumThreads(threads);
        CqvGridT<float> m = weights;
        const int taps = int(m.getWidth()), middle = taps / 2;
        cv::Mat line(1, taps, CV_32F);
        for (int i = 0; i < taps; ++i) line.at<float>(0, i) = m(unsigned(i), unsigned(middle));
        line /= cv::sum(line)[0];
        cv::Mat out;
        cv::sepFilter2D(sourceMat(), out, CV_16U, line, line);
        benchmark::DoNotOptimize(out.data);
    });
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
    runTimed(state, [&] { benchmark::DoNotOptimize(lowPass.renderBitmap(inputs, &out)); }, reference);
}
BENCHMARK(BM_DescreeningLowPass)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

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
    double reference = 0.0;
#ifdef QV_HAVE_OPENCV
    reference = referenceSeconds("dft/" + std::to_string(threads), [&] {
        cv::setNumThreads(threads);
        openCvSpectrum(sourceMat());
    });
#endif
    CqvRenderDFT dft;
    dft.setThreadCount(threads);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    const std::vector<const CqvBitmapBase*> inputs {&source()};
    dft.renderBitmap(inputs, &out);
    runTimed(state, [&] { benchmark::DoNotOptimize(dft.renderBitmap(inputs, &out)); }, reference);
}
BENCHMARK(BM_SpectrumWholeImage)->Arg(1)->Arg(16)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// A 64 x 64 tile of the screen detection beside the direct sum of the transform's definition;
// "ratio" below 0.01 is the hundredfold.
void BM_SpectrumTile(benchmark::State& state)
{
    std::unique_ptr<CqvBitmapBase> tile(source().getBlock(CqvRectT<int>(2968, 1968, 3032, 2032), 0));
    const auto& typed = *CqvBitmapT<Pixel16>::castFrom(tile.get());
    const double reference = referenceSeconds("direct sum 64", [&] {
        benchmark::DoNotOptimize(NqvDirectDFT::levels(typed).data());
    });
    CqvRenderDFT dft;
    dft.setThreadCount(1);
    CqvBitmapT<Pixel16> out;
    out.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0);
    const std::vector<const CqvBitmapBase*> inputs {tile.get()};
    runTimed(state, [&] { benchmark::DoNotOptimize(dft.renderBitmap(inputs, &out)); }, reference);
}
BENCHMARK(BM_SpectrumTile)->Unit(benchmark::kMicrosecond)->UseRealTime();
// ---- end of descreening ----
} // namespace
