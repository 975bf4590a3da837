// The IT8 calibration's two heavy steps. The measurement of an advanced single-page chart
// (36 x 24 patches of 156 pixels, 3.3 mm at 1200 dpi, turned by 3 degrees) on one pool thread:
// means and deviations of every patch beside OpenCV's meanStdDev with masks over the same patch
// rectangles. And the scanner profile from 288 patches (two polynomial models and the 33^3
// grid) beside colprof on the same patches written as a .ti3 (one run of each in turn, "ratio").
#include "Calibration/qvIT8Calibration.h"
#include "Colour/qvChartMeasure.h"
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Image/qvBitmapT.h"

#include "qvBenchPeers.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace NqvBenchPeers;

namespace {
using Rgb16 = CqvPixelT<unsigned short, 3, 65535>;
// Edge of one chart cell in pixels. The drawn chart is 38 x 26 cells, two more each way than the
// 36 x 24 patches.
constexpr double kCell = 156.0;
constexpr double kAngle = 3.0 * M_PI / 180.0;

// The drawn chart and the outline that both measurements start from. The corners run top left, top
// right, bottom right, bottom left, in image coordinates with fractions.
struct SqvChart
{
    std::unique_ptr<CqvBitmapT<Rgb16>> bitmap;
    CqvPolygonD corners;
};

// Built on the first call and shared afterwards; the benchmark calls it before its timed part, so
// the drawing is not measured.
const SqvChart& chart()
{
    static const SqvChart made = [] {
        SqvChart c;
        const double w = 38 * kCell, h = 26 * kCell, ca = std::cos(kAngle), sa = std::sin(kAngle);
        // The turn moves the bottom left corner to the left by h * sa = 4056 * sin 3° = 212.3
        // pixels. Starting that far in, plus 4, puts this corner at x = 4 instead of outside the
        // bitmap.
        const CqvPointD origin(h * sa + 4, 4);
        // Maps a point of the upright chart to the image: turned by kAngle, then shifted by
        // origin.
        auto at = [&](double u, double v) { return CqvPointD(origin.x + u * ca - v * sa, origin.y + u * sa + v * ca); };
        for (const CqvPointD& p : {at(0, 0), at(w, 0), at(w, h), at(0, h)}) c.corners.append(p);
        // The bounding box of the turned chart with a margin of about 4 pixels on each side:
        // 5919.9 + 212.3 gives 6132, plus 8 makes a width of 6140; the height comes to 4368.
        const int width = int(w * ca + h * sa) + 8, height = int(w * sa + h * ca) + 8;
        c.bitmap = std::make_unique<CqvBitmapT<Rgb16>>();
        c.bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
        for (int y = 0; y < height; ++y) {
            const auto line = c.bitmap->getLineRef(y);
            Rgb16* row = line.get();
            for (int x = 0; x < width; ++x) {
                // The inverse of at(), taken at the pixel's centre (hence 0.5), finds the cell the
                // pixel lies in.
                const double dx = x + 0.5 - origin.x, dy = y + 0.5 - origin.y;
                const int u = int((dx * ca + dy * sa) / kCell), v = int((-dx * sa + dy * ca) / kCell);
                // The cell sets the base colour and the low bits of x ^ y add a texture of 0 to 7,
                // so that the samples within a patch differ and the deviations are not zero. Cell
                // (2, 1) with texture 0 gives n = 159, and channel 0 becomes 159 * 3 * 211 % 60000
                // + 2000 = 42647.
                const int n = u * 31 + v * 97 + ((x ^ y) & 7);
                for (int k = 0; k < 3; ++k) row[x][k] = (unsigned short)((n * (k + 3) * 211) % 60000 + 2000);
            }
        }
        return c;
    }();
    return made;
}

void BM_MeasureAdvancedChart(benchmark::State& state)
{
    SqvPool pool(1);
    const SqvChart& c = chart();
    const CqvChartMeasure measure(2, 36, 24, 0, 0);
    // Stays empty in a build without QV_HAVE_OPENCV; runBeside is then given no peer to run.
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    // Matches the single pool thread above, so that neither side gains from more cores.
    cv::setNumThreads(1);
    // The same samples packed for OpenCV (our rows need not be contiguous).
    static std::vector<quint16> packed;
    const int width = c.bitmap->getWidth(), height = c.bitmap->getHeight();
    // Packed on the first call only. The cv::Mat below points into this vector without copying it,
    // so it must not be resized while the image is in use.
    if (packed.empty()) {
        packed.resize(size_t(width) * size_t(height) * 3);
        for (int y = 0; y < height; ++y)
            std::memcpy(packed.data() + size_t(y) * size_t(width) * 3, c.bitmap->getLineRef(y).get(), size_t(width) * sizeof(Rgb16));
    }
    const cv::Mat image(height, width, CV_16UC3, packed.data());
    peer = [&] {
        for (int row = 0; row < 24; ++row)
            for (int column = 0; column < 36; ++column) {
                // Taken from the same measure object with its own inset, so that the peer covers
                // the same patch area.
                const CqvPolygonD patch = measure.getPatchPolygon(c.corners, column, row, measure.getInsetFactor());
                std::vector<cv::Point> points;
                // Image coordinates put the centre of pixel 10 at 10.5, while OpenCV's points name
                // pixels, so 10.5 has to become 10.
                for (const CqvPointD& p : patch.points()) points.emplace_back(int(std::lround(p.x - 0.5)), int(std::lround(p.y - 0.5)));
                const cv::Rect box = cv::boundingRect(points) & cv::Rect(0, 0, image.cols, image.rows);
                cv::Mat mask = cv::Mat::zeros(box.size(), CV_8U);
                // The mask covers only the patch's box, so the corners have to be relative to the
                // box before they are filled in.
                for (cv::Point& p : points) p -= box.tl();
                cv::fillConvexPoly(mask, points, cv::Scalar(255));
                cv::Scalar mean, deviation;
                cv::meanStdDev(image(box), mean, deviation, mask);
                benchmark::DoNotOptimize(mean);
            }
    };
#endif
    runBeside(state, [&] {
        CqvPatchValueMap means, deviations;
        measure.getMeanAndStdDev(c.bitmap.get(), c.corners, 0, &means, &deviations);
        benchmark::DoNotOptimize(means);
        benchmark::DoNotOptimize(deviations);
    }, peer);
}
BENCHMARK(BM_MeasureAdvancedChart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// 288 patches of a smooth synthetic scanner: device values on a grid, XYZ from a matrix with a
// gentle curve.
void syntheticTarget(CqvReferenceMap& reference, CqvPatchValueMap& means, CqvPatchValueMap& deviations)
{
    for (int i = 0; i < 288; ++i) {
        // 8 x 6 x 6 levels give 288 different device colours from 0 to 1. Patch 100 is (4/7, 0,
        // 2/5).
        const double rgb[3] = {(i % 8) / 7.0, (i / 8 % 6) / 5.0, (i / 48) / 5.0};
        double xyz[3];
        NqvColorScience::rgbToXyzD50(rgb, xyz, 1.1);
        double lab[3];
        NqvColorScience::xyzToLab(xyz, lab, nullptr);
        CqvReferencePatch patch;
        patch.setXyz(100 * xyz[0], 100 * xyz[1], 100 * xyz[2]);
        patch.setLab(lab[0], lab[1], lab[2]);
        // Keys must be unique, as they join the three maps. The first 264 patches fill rows A to L
        // with columns 1 to 22, the last 24 take Z0 to Z23; patch 100 is E13.
        const CqvPatchKey key(i < 264 ? 'A' + i / 22 : 'Z', i < 264 ? i % 22 + 1 : i - 264);
        reference.insert(key, patch);
        means.insert(key, {rgb[0], rgb[1], rgb[2]});
        deviations.insert(key, {0.004, 0.004, 0.004});
    }
}

// The peer's run, or none where colprof is not installed or its input cannot be written.
SqvTimedRun colprofRun(const CqvReferenceMap& reference, const CqvPatchValueMap& means)
{
    if (QStandardPaths::findExecutable(QStringLiteral("colprof")).isEmpty()) return {};
    const QString base = tempFile("bench_it8profile");
    QFile file(base + QStringLiteral(".ti3"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return {};
    QTextStream out(&file);
    out << "CTI3\nDEVICE_CLASS \"INPUT\"\nCOLOR_REP \"XYZ_RGB\"\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
           "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z\nEND_DATA_FORMAT\nNUMBER_OF_SETS "
        << reference.size() << "\nBEGIN_DATA\n";
    int n = 1;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        // Needs a mean for each reference key, which syntheticTarget provides. Device values are
        // scaled from 0..1 to percent here; XYZ was already multiplied by 100 there.
        const std::vector<double>& m = means[it.key()];
        out << n++ << ' ' << 100 * m[0] << ' ' << 100 * m[1] << ' ' << 100 * m[2] << ' ' << it.value().xyz()[0] << ' '
            << it.value().xyz()[1] << ' ' << it.value().xyz()[2] << '\n';
    }
    out << "END_DATA\n";
    // Closing also flushes the text stream, so the .ti3 is complete before colprof reads it.
    file.close();
    // base is captured by value, so the callable does not depend on this function's local. colprof
    // gets the name without its extension and adds .ti3 itself.
    return timedRun([base] {
        QProcess process;
        process.start(QStringLiteral("colprof"),
            {QStringLiteral("-qm"), QStringLiteral("-ax"), QStringLiteral("-ua"), QStringLiteral("-O"),
                base + QStringLiteral(".icc"), base});
        // No time limit: the default of 30 seconds would return early, and the QProcess destructor
        // would then kill colprof in the middle of its run.
        process.waitForFinished(-1);
    });
}

void BM_CreateScannerProfile(benchmark::State& state)
{
    CqvReferenceMap reference;
    CqvPatchValueMap means, deviations;
    // Both sides fit the same 288 patches; colprof does not get the deviations.
    syntheticTarget(reference, means, deviations);
    CqvIT8Calibration calibration(nullptr);
    runInTurn(state,
        timedRun([&] { benchmark::DoNotOptimize(calibration.createICC(reference, means, deviations, 1.0, 1.0)); }),
        colprofRun(reference, means));
}
// One iteration: colprof takes about a minute at medium quality.
BENCHMARK(BM_CreateScannerProfile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
} // namespace
