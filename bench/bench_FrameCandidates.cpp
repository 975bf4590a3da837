// The appearance-based frame search: the process's border step on a 6000 x 4000 16-bit RGB
// sheet (one turned photo on white) at one thread, the Lanczos3 reduction to fit 1024 x 768 and
// findFrameCandidates in mode 1, against OpenCV's Lanczos resize to 1024 x 768, threshold,
// morphological gradient, contours and least-area rectangles; and the film-strip segmentation of
// a 24 x 240 mm strip at 1200 dpi, beside the copy of its bytes. "ratio" is ours over the peer's,
// "copies" the time in copies of the case's own source.
#include "Image/qvRotatedRectD.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvFilmStripSegmentation.h"
#include "Scan/qvFrameCandidates.h"

#include "qvBenchPeers.h"

#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <vector>

using namespace NqvBenchPeers;

namespace {
// White paper with one photo of 12 x 7.7 inch at 300 dpi turned 3 degrees, holding
// ramps and grain, in 16-bit RGB.
const CqvBitmapT<Pixel16>& borderSheet()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Pixel16>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        b->setResolution(qMakePair(300.0, 300.0));
        const CqvRotatedRectD photo(1200, 900, 4800, 3200, 3.0);
        const CqvPolygonD corners = photo.cornerPoints();
        quint32 state = 5;
        for (int y = 0; y < kHeight; ++y) {
            Pixel16* row = b->getLineRef(y).get();
            double x0 = 0, x1 = -1;
            corners.getRowSpan(y + 0.5, &x0, &x1);
            for (int x = 0; x < kWidth; ++x) {
                state = state * 1103515245u + 12345u;
                const int grain = int(state >> 22);
                const bool inPhoto = x + 0.5 >= x0 && x + 0.5 <= x1;
                for (int c = 0; c < 3; ++c)
                    row[x][c] = inPhoto ? quint16(std::min(65535, 8000 + (x * (c + 2) + y * 3) % 30000 + grain))
                                        : quint16(64000 + (grain & 1023));
            }
        }
        return b;
    }();
    return *bitmap;
}

void borderStep()
{
    std::unique_ptr<CqvBitmapBase> copy(scaleBitmapWithKernel(&borderSheet(), CqvSizeT<int>(1024, 768), true, true, 4, 1));
    const CqvRotatedRectDVector found = NqvFrameCandidates::findFrameCandidates(
        copy.get(), CqvSizeD(copy->getResolutionX(), copy->getResolutionY()), CqvPointD(), 1, nullptr);
    benchmark::DoNotOptimize(found.data());
}

#ifdef QV_HAVE_OPENCV
void openCvBorder()
{
    static std::vector<quint16> packed = [] {
        std::vector<quint16> p(size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(p.data() + size_t(y) * kWidth * 3, borderSheet().getLineRef(y).get(), size_t(kWidth) * sizeof(Pixel16));
        return p;
    }();
    const cv::Mat sheet(kHeight, kWidth, CV_16UC3, packed.data());
    cv::Mat small, grey, grey8, mask, edges;
    cv::resize(sheet, small, cv::Size(1024, 768), 0, 0, cv::INTER_LANCZOS4);
    cv::cvtColor(small, grey, cv::COLOR_RGB2GRAY);
    grey.convertTo(grey8, CV_8U, 1.0 / 257.0);
    cv::threshold(grey8, mask, 230, 255, cv::THRESH_BINARY_INV);
    cv::morphologyEx(mask, edges, cv::MORPH_GRADIENT, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(9, 9)));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::RotatedRect> rects;
    for (const auto& contour : contours) rects.push_back(cv::minAreaRect(contour));
    benchmark::DoNotOptimize(rects.data());
}
#endif

void BM_BorderStep(benchmark::State& state)
{
    borderSheet();
    SqvPool one(1);
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    cv::setNumThreads(1);
    peer = openCvBorder;
#endif
    runBeside(state, borderStep, peer);
}
BENCHMARK(BM_BorderStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A horizontal 35 mm strip 240 mm long at 1200 dpi: film base with grain, six pictures of
// 36 mm with 2 mm gaps, as the region analysis cuts it out (ARGB32).
struct SqvStrip
{
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

const SqvStrip& filmStrip()
{
    static const SqvStrip strip = [] {
        SqvStrip s;
        const double px = 1200 / 25.4;
        s.width = int(240 * px);
        s.height = int(24 * px);
        s.pixels.resize(size_t(s.width) * size_t(s.height));
        quint32 state = 3;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                state = state * 1664525u + 1013904223u;
                const int n = int(state >> 29);
                const double along = x / px - 3.0; // the first gap ends 3 mm in
                const bool picture = along >= 0 && std::fmod(along, 38.0) < 36.0 && y > 2 * px && y < 22 * px;
                const int r = picture ? 60 + (x / 7 + y / 5) % 150 : 180 + n;
                const int g = picture ? 70 + (x / 11) % 120 : 110 + n;
                const int b = picture ? 90 + (y / 9) % 100 : 60 + n;
                s.pixels[size_t(y) * size_t(s.width) + size_t(x)] = 0xff000000u | std::uint32_t(r << 16 | g << 8 | b);
            }
        return s;
    }();
    return strip;
}

void BM_SegmentFilmStrip(benchmark::State& state)
{
    const SqvStrip& strip = filmStrip();
    const double ppcm = 1200 / 2.54;
    const NqvQuadGeometry::Point nominal(int(3.5999999046325684 * ppcm), int(2.4000000953674316 * ppcm));
    const double floor = referenceSeconds("strip-copy", [&] {
        std::vector<std::uint32_t> copy(strip.pixels);
        benchmark::DoNotOptimize(copy.data());
    });
    runTimed(
        state,
        [&] {
            const auto pictures = NqvFilmStripSegmentation::segmentFilmStrip(
                reinterpret_cast<const unsigned char*>(strip.pixels.data()), strip.width, strip.height, 4 * strip.width,
                NqvQuadGeometry::Point(), nominal, false);
            benchmark::DoNotOptimize(pictures.data());
        },
        0.0, floor);
}
BENCHMARK(BM_SegmentFilmStrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
