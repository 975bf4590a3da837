// Frame finding on sheets drawn here: the whole object detection on a 6000 x 4000 8-bit sheet
// of slide mounts at one thread, against OpenCV's 5 x 5 Gaussian, Canny(12, 20) and probabilistic
// Hough lines; the reference-mark search on a 40 x 240 mm band at 1200 dpi, against OpenCV's box
// filter and dilation (window sums and local maxima); and three box-blur passes on a 2000 x 2000
// cut-out, against three 3 x 3 blurs. Each of ours reports "ratio", its time over the peer's.
#include "Scan/qvExtendedHolderCoordinates.h"
#include "Scan/qvObjectsDetection.h"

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
// Rows lie one after another with no padding, so pixel (x, y) is bytes[y * width + x]. The OpenCV
// wrappers and the cut-out in BM_BoxBlurThreeTimes rely on that stride being equal to width.
struct SqvGreySheet
{
    std::vector<uchar> bytes;
    int width = 0;
    int height = 0;
};

// Expects one byte per pixel. QImage pads each scan line to a multiple of 4 bytes, so the rows are
// copied one by one: the band of markBand is 1889 pixels wide but takes 1892 bytes per line, and
// one copy of the whole block would shear the picture.
SqvGreySheet sheetOf(const QImage& image)
{
    SqvGreySheet s;
    s.width = image.width();
    s.height = image.height();
    s.bytes.resize(size_t(s.width) * size_t(s.height));
    for (int y = 0; y < s.height; ++y)
        std::memcpy(s.bytes.data() + size_t(y) * size_t(s.width), image.constScanLine(y), size_t(s.width));
    return s;
}

// Twelve slide mounts at 300 dpi, a few turned, with mild grain so that the edge map is not clean.
const SqvGreySheet& mountSheet()
{
    // Built on the first call and then shared by the detection and blur benchmarks. Both fetch it
    // before their measured work, so the drawing is not timed.
    static const SqvGreySheet sheet = [] {
        const double px = 300 / 25.4;
        QImage image(6000, 4000, QImage::Format_Grayscale8);
        image.fill(QColor(245, 245, 245));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 12; ++k) {
            p.save();
            // Centres run from (60, 60) to (420, 260) mm in four columns and three rows. The last
            // one falls near pixel (4961, 3071), and its half width of about 295 pixels still fits
            // on the sheet.
            p.translate((60 + (k % 4) * 120) * px, (60 + (k / 4) * 100) * px);
            // Turns of 0, 1.5 and 3 degrees. The cycle of three against four columns shifts the
            // angles from row to row.
            p.rotate((k % 3) * 1.5);
            p.fillRect(QRectF(-25 * px, -25 * px, 50 * px, 50 * px), QColor(40, 40, 40));
            QLinearGradient picture(QPointF(-17.5 * px, 0), QPointF(17.5 * px, 0));
            picture.setColorAt(0, QColor(90, 90, 90));
            picture.setColorAt(1, QColor(200, 200, 200));
            p.fillRect(QRectF(-17.5 * px, -11.5 * px, 35 * px, 23 * px), picture);
            p.restore();
        }
        p.end();
        SqvGreySheet s = sheetOf(image);
        quint32 state = 11;
        for (uchar& b : s.bytes) {
            // Unsigned overflow wraps, which makes this a plain congruential generator, and the
            // constant start gives the same grain in every run.
            state = state * 1664525u + 1013904223u;
            // The top three bits give 0 to 7, so the grain is -4 to 3. The cast to int comes
            // before the subtraction, since an unsigned 0 - 4 would wrap to a huge value.
            b = uchar(std::clamp(int(b) + int(state >> 29) - 4, 0, 255));
        }
        return s;
    }();
    return sheet;
}

// Holds Qt's global pool at one thread for as long as the object lives and puts the earlier limit
// back when it goes out of scope, so later benchmarks keep their setting.
class SqvSinglePool
{
public:
    SqvSinglePool() : saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~SqvSinglePool() { QThreadPool::globalInstance()->setMaxThreadCount(saved); }

private:
    int saved;
};

void BM_DetectObjects(benchmark::State& state)
{
    const SqvGreySheet& sheet = mountSheet();
    SqvAnalysisImage image;
    image.pixels = sheet.bytes;
    image.width = image.right = sheet.width;
    image.height = image.bottom = sheet.height;
    // Must agree with the 300 dpi at which mountSheet draws, where a 50 mm mount is about 591
    // pixels wide.
    image.resolution = 300;
    SqvObjectDetectionParameters parameters;
    parameters.candidateSizes = {CqvSizeT<int>(50, 50)};
    parameters.borderMm = 3;
    parameters.mountedSlides = true;
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(1);
        // The Mat refers to the sheet's bytes without copying them. The const_cast is needed only
        // for the constructor's pointer type, as the blur reads from grey and writes elsewhere.
        cv::Mat grey(sheet.height, sheet.width, CV_8UC1, const_cast<uchar*>(sheet.bytes.data()));
        cv::Mat blurred, edges;
        std::vector<cv::Vec4i> lines;
        // A sigma of 0 lets OpenCV derive it from the kernel size, which gives 1.1 for 5 x 5.
        cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0);
        cv::Canny(blurred, edges, 12, 20);
        cv::HoughLinesP(edges, lines, 1, CV_PI / 180, 80, 60, 3);
        benchmark::DoNotOptimize(lines.data());
    };
#endif
    SqvSinglePool one;
    // Nothing here sets the flag, so each detection runs to its end.
    std::atomic<bool> cancel {false};
    runBeside(
        state,
        [&] {
            std::vector<SqvDetectedQuad> found;
            TObjectsDetection().detectObjects(image, found, parameters, &cancel);
            benchmark::DoNotOptimize(found.data());
        },
        peer);
}
BENCHMARK(BM_DetectObjects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Marks on the band: one 1 mm spot every 20 mm down both long sides.
class CqvBandMarks : public CqvExtendedHolderCoordinates
{
public:
    CqvBandMarks() : CqvExtendedHolderCoordinates(1)
    {
        // Equals the diameter of the spots drawn by markBand, whose radius is 0.5 mm.
        m_referenceMarkSizeOfType[0] = CqvSizeT<double>(1.0, 1.0);
        const float frames[] = {1, 5, 5, 30, 230};
        setFrameInfo(frames, CqvSizeT<int>(35, 23), true, false, 0);
        const float marks[] = {2, 4, 4, 36, 236};
        const float anchors[] = {1, 1, 1};
        setReferencePointInfo(marks, anchors, 0);
    }
    bool usesReferencePoints() const override { return true; }
    int minimumPeakValue() const override { return 350; }
};

const SqvGreySheet& markBand()
{
    static const SqvGreySheet sheet = [] {
        const double px = 1200 / 25.4;
        QImage image(int(40 * px), int(240 * px), QImage::Format_Grayscale8);
        image.fill(QColor(35, 35, 35));
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Centres lie at 4, 24 and so on to 224 mm, giving 24 spots about 47 pixels across.
        // Without antialiasing the band holds just the two levels 35 and 255.
        for (int k = 0; k < 12; ++k)
            for (double x : {4.0, 36.0}) p.drawEllipse(QPointF(x * px, (4 + 20 * k) * px), 0.5 * px, 0.5 * px);
        p.end();
        return sheetOf(image);
    }();
    return sheet;
}

void BM_MarkSearch(benchmark::State& state)
{
    const SqvGreySheet& band = markBand();
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    // The low bit makes the window odd so that it has a centre pixel: 47.24 rounds to 47 and
    // stays, while 48 would become 49.
    const int window = int(std::lround(1200 / 25.4)) | 1;
    peer = [&] {
        cv::setNumThreads(1);
        cv::Mat grey(band.height, band.width, CV_8UC1, const_cast<uchar*>(band.bytes.data()));
        cv::Mat mask, sums, peaks;
        // Bright pixels become 1, not 255, so that the window sums below are pixel counts.
        cv::threshold(grey, mask, 149, 1, cv::THRESH_BINARY);
        // With normalising off the result is the raw count, up to 47 x 47 = 2209, which would not
        // fit in 8 bits.
        cv::boxFilter(mask, sums, CV_32F, cv::Size(window, window), cv::Point(-1, -1), false);
        cv::dilate(sums, peaks, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(window, window)));
        benchmark::DoNotOptimize(peaks.data);
    };
#endif
    const SqvGreyImageSource source {band.bytes.data(), band.width, band.height};
    CqvBandMarks marks;
    runBeside(
        state,
        [&] {
            // The same object serves every run, so the results of the run before are dropped
            // first.
            marks.clearReferenceResults();
            QString messages;
            marks.checkPlacementType0(nullptr, source, CqvPointD(1200, 1200), &messages, 1000.0);
            benchmark::DoNotOptimize(messages.data());
        },
        peer);
}
BENCHMARK(BM_MarkSearch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_BoxBlurThreeTimes(benchmark::State& state)
{
    const SqvGreySheet& sheet = mountSheet();
    std::vector<uchar> clip(2000 * 2000);
    // The cut-out starts at pixel (500, 500). The source advances by the sheet's width and the
    // target by 2000, hence the copy row by row.
    for (int y = 0; y < 2000; ++y)
        std::memcpy(clip.data() + size_t(y) * 2000, sheet.bytes.data() + size_t(y + 500) * size_t(sheet.width) + 500, 2000);
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] {
        cv::setNumThreads(1);
        cv::Mat image(2000, 2000, CV_8UC1, clip.data());
        cv::Mat a, b;
        // The passes alternate between a and b, so clip itself stays unblurred for the next run.
        cv::blur(image, a, cv::Size(3, 3));
        cv::blur(a, b, cv::Size(3, 3));
        cv::blur(b, a, cv::Size(3, 3));
        benchmark::DoNotOptimize(a.data);
    };
#endif
    runBeside(
        state,
        [&] {
            // boxblurImage works in place, so each run starts from a fresh copy. That copy of 4
            // million bytes is part of our side's work.
            std::vector<uchar> work = clip;
            for (int pass = 0; pass < 3; ++pass) TObjectsDetection::boxblurImage(work.data(), 2000, 2000, 1);
            benchmark::DoNotOptimize(work.data());
        },
        peer);
}
BENCHMARK(BM_BoxBlurThreeTimes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
} // namespace
