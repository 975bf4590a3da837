// The clone tool on the 6000 x 4000 16-bit RGB photograph stand-in at 1000 dpi: 50 strokes of 40
// points at a brush radius of 40 pixels replayed by a run of the filter on one thread (its main
// pass, timed in turn with the peer: "ratio" is ours' median over the peer's; the alpha images
// alone as their own case), beside OpenCV blending the same alpha images
// over the same regions (cv::blendLinear on the image widened to float beforehand, weights
// capped by the opacity) and OpenCV's inpainting
// (Telea, radius 3) of the stroked area of the 8-bit image. And one live segment on a 2000 x 1500
// 8-bit preview beside QPainter compositing the same patch through the same alpha image, also
// timed in turn. The
// peers get their alpha images made beforehand; "copies" is a case's time in copies of the image.
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterCloneToolPainter.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"

#include "qvBenchPeers.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef QV_HAVE_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

using namespace NqvBenchPeers;

namespace {
constexpr double kDpi = 1000.0;
constexpr int kStrokes = 50;
constexpr int kPoints = 40;
constexpr int kRadius = 40;
const QString kMaskId = QStringLiteral("BenchClone");

// Strokes wandering over the image, each cloning from 300 pixels to its left and 200 above.
const CqvCloneUndoPaths& strokes()
{
    static const CqvCloneUndoPaths paths = [] {
        CqvCloneUndoPaths list;
        quint32 state = 7;
        const auto next = [&] {
            state = state * 1103515245u + 12345u;
            return double(state >> 8) / double(1 << 24);
        };
        for (int s = 0; s < kStrokes; ++s) {
            SqvCloneUndoPath path;
            double x = 500 + next() * (kWidth - 1000), y = 500 + next() * (kHeight - 1000);
            for (int p = 0; p < kPoints; ++p) {
                path.points.push_back(QPointF(x / kDpi, y / kDpi));
                x += (next() - 0.5) * 30.0 + 10.0;
                y += (next() - 0.5) * 30.0;
            }
            path.sourcePoint = path.points.front() - QPointF(300 / kDpi, 200 / kDpi);
            path.radiusInches = float(kRadius / kDpi);
            path.hardness = 0.5f;
            path.opacity = 0.9f;
            list.push_back(path);
        }
        return list;
    }();
    return paths;
}

std::unique_ptr<CqvBitmapBase> scanAtDpi()
{
    std::unique_ptr<CqvBitmapBase> b(source().clone());
    b->setResolution(qMakePair(kDpi, kDpi));
    b->setOrigin(qMakePair(0.0, 0.0));
    return b;
}

// One point's alpha image and regions, made as the painter makes them.
struct SqvPointBlend
{
    QImage alpha;
    QRect destination;
    QRect source;
};

SqvPointBlend blendOf(const SqvCloneUndoPath& path, int j, const QTransform& toPixels)
{
    const double r = path.radiusInches, h = path.hardness;
    const float outer = float(r + (1.0 - h) * 0.25 * r);
    const float k = float(r * h / outer);
    const QPointF current = path.points[size_t(j)];
    QPainterPath outline;
    if (j == 0) {
        outline.addEllipse(current, outer, outer);
    } else {
        outline.moveTo(path.points[size_t(j) - 1]);
        outline.addEllipse(path.points[size_t(j) - 1], outer, outer);
        outline.lineTo(current);
        outline.addEllipse(current, outer, outer);
    }
    const QRectF box = toPixels.map(outline).boundingRect();
    SqvPointBlend b;
    b.destination = QRect(int(std::lround(box.left())), int(std::lround(box.top())), int(std::lround(box.width())),
        int(std::lround(box.height())));
    const QPointF offset = toPixels.map(path.sourcePoint) - toPixels.map(path.points.front());
    b.source = b.destination.translated(int(std::lround(offset.x())), int(std::lround(offset.y())));
    if (j == 0) {
        b.alpha = createStampAlphaImage(b.destination.size(), k, path.opacity, false);
    } else {
        const QPoint p0 = toPixels.map(path.points[size_t(j) - 1]).toPoint() - b.destination.topLeft();
        const QPoint p1 = toPixels.map(current).toPoint() - b.destination.topLeft();
        b.alpha = createSegmentAlphaImage(
            b.destination, p0, p1, int(std::lround(outer * kDpi)), k, path.opacity, true, false);
    }
    return b;
}

#ifdef QV_HAVE_OPENCV
// The peers' alpha images, made beforehand.
const std::vector<SqvPointBlend>& allBlends()
{
    static const std::vector<SqvPointBlend> blends = [] {
        std::vector<SqvPointBlend> list;
        const QTransform toPixels = QTransform::fromScale(kDpi, kDpi);
        for (const SqvCloneUndoPath& path : strokes())
            for (int j = 0; j < kPoints; ++j) list.push_back(blendOf(path, j, toPixels));
        return list;
    }();
    return blends;
}
#endif

struct SqvListed
{
    SqvListed()
    {
        auto* mask = new CqvMaskCloneTool;
        mask->setUndoPaths(strokes());
        CqvMaskList::instance().insertMask(kMaskId, mask);
    }
    ~SqvListed() { CqvMaskList::instance().removeMask(kMaskId); }
};

#ifdef QV_HAVE_OPENCV
// OpenCV's blend of the same alpha images over the same regions, one thread. blendLinear takes
// 8-bit or float images only: the 16-bit image is widened beforehand, and the weights are float,
// the opacity capping the alpha.
class CqvOpenCvBlend
{
public:
    CqvOpenCvBlend()
    {
        sourceMat().convertTo(mImage, CV_32FC3);
        mOut = mImage.clone();
        const cv::Rect whole(0, 0, kWidth, kHeight);
        for (const SqvPointBlend& b : allBlends()) {
            const cv::Rect d(b.destination.x(), b.destination.y(), b.destination.width(), b.destination.height());
            const cv::Rect s(b.source.x(), b.source.y(), b.source.width(), b.source.height());
            if ((d & whole) != d || (s & whole) != s) continue;
            cv::Mat w1(d.height, d.width, CV_32F);
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width; ++x)
                    w1.at<float>(y, x) = std::min(qRed(b.alpha.pixel(x, y)), 230) / 255.0f;
            mWeights.push_back({d, s, w1, 1.0f - w1});
        }
    }
    void run()
    {
        cv::setNumThreads(1);
        for (const SqvWeights& w : mWeights) {
            cv::Mat dst = mOut(w.d);
            cv::blendLinear(mImage(w.s), mImage(w.d), w.w1, w.w2, dst);
        }
        benchmark::DoNotOptimize(mOut.data);
        cv::setNumThreads(-1);
    }
    size_t points() const { return mWeights.size(); }

private:
    struct SqvWeights
    {
        cv::Rect d, s;
        cv::Mat w1, w2;
    };
    cv::Mat mImage;
    cv::Mat mOut;
    std::vector<SqvWeights> mWeights;
};
#endif

// "ratio": ours over OpenCV's blend of the same alpha images, the two timed in turn.
void BM_CloneReplayOneThread(benchmark::State& state)
{
    SqvPool pool(1);
    SqvListed listed;
    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    CqvParameterSet set;
    set.setValue("CloneTool_MaskID", kMaskId);
    set.setRectD("CloneTool_ScanFrameEnclInches", CqvRectD(0, 0, kWidth / kDpi, kHeight / kDpi));
    filter.setParameter(set);
    std::unique_ptr<CqvBitmapBase> in = scanAtDpi();
    std::unique_ptr<CqvBitmapBase> out(in->createEmptyCopy());
    std::vector<CqvBitmapBase*> inputs {in.get()}, outputs {out.get()};
    SqvTimedRun peerRun;
#ifdef QV_HAVE_OPENCV
    CqvOpenCvBlend peer;
    peer.run();
    peerRun = timedRun([&] { peer.run(); });
#endif
    const SqvTimedRun replay = [&] {
        filter.executePre(inputs, outputs);
        const double seconds = secondsOf([&] { filter.executeMain(inputs, outputs); });
        benchmark::DoNotOptimize(out.get());
        return seconds;
    };
    runInTurn(state, replay, peerRun);
    state.counters["points"] = kStrokes * kPoints;
}
BENCHMARK(BM_CloneReplayOneThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The alpha images of all points alone, made as the painter makes them.
void BM_CloneAlphaImagesOnly(benchmark::State& state)
{
    const QTransform toPixels = QTransform::fromScale(kDpi, kDpi);
    for (auto _ : state)
        for (const SqvCloneUndoPath& path : strokes())
            for (int j = 0; j < kPoints; ++j) benchmark::DoNotOptimize(blendOf(path, j, toPixels).alpha.constBits());
}
BENCHMARK(BM_CloneAlphaImagesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

#ifdef QV_HAVE_OPENCV
void BM_OpenCvBlendLinearOneThread(benchmark::State& state)
{
    CqvOpenCvBlend peer;
    for (auto _ : state) peer.run();
    state.counters["points"] = double(peer.points());
}
BENCHMARK(BM_OpenCvBlendLinearOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

#ifdef QV_HAVE_OPENCV_PHOTO
void BM_OpenCvInpaintStrokedArea(benchmark::State& state)
{
    cv::Mat image8;
    sourceMat().convertTo(image8, CV_8UC3, 1.0 / 257.0);
    cv::Mat mask = cv::Mat::zeros(kHeight, kWidth, CV_8U);
    for (const SqvPointBlend& b : allBlends())
        for (int y = 0; y < b.alpha.height(); ++y)
            for (int x = 0; x < b.alpha.width(); ++x) {
                const int px = b.destination.x() + x, py = b.destination.y() + y;
                if (px >= 0 && py >= 0 && px < kWidth && py < kHeight && qRed(b.alpha.pixel(x, y)) > 0)
                    mask.at<uchar>(py, px) = 255;
            }
    for (auto _ : state) {
        cv::Mat out;
        cv::inpaint(image8, mask, out, 3, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["maskPixels"] = cv::countNonZero(mask);
}
BENCHMARK(BM_OpenCvInpaintStrokedArea)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

// ---- one live segment on the preview ----
constexpr int kPreviewWidth = 2000;
constexpr int kPreviewHeight = 1500;
constexpr double kPreviewDpi = 300.0;
using Pixel8 = CqvPixelT<unsigned char, 4, 255>;

const CqvBitmapT<Pixel8>& preview()
{
    static std::unique_ptr<CqvBitmapT<Pixel8>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Pixel8>>();
        b->createBitmap(CqvSizeT<int>(kPreviewWidth, kPreviewHeight), EqvColorMode_RGB, 0);
        b->setResolution(qMakePair(kPreviewDpi, kPreviewDpi));
        for (int y = 0; y < kPreviewHeight; ++y) {
            Pixel8* row = b->getLineRef(y).get();
            for (int x = 0; x < kPreviewWidth; ++x)
                for (int c = 0; c < 4; ++c) row[x][c] = quint8((x * (c + 1) + y * 3) & 255);
        }
        return b;
    }();
    return *bitmap;
}

SqvCloneUndoPath liveSegment()
{
    SqvCloneUndoPath path;
    path.points = {QPointF(1000 / kPreviewDpi, 700 / kPreviewDpi), QPointF(1030 / kPreviewDpi, 715 / kPreviewDpi)};
    path.sourcePoint = path.points.front() - QPointF(300 / kPreviewDpi, 200 / kPreviewDpi);
    path.radiusInches = float(kRadius / kPreviewDpi);
    path.hardness = 0.5f;
    path.opacity = 0.9f;
    return path;
}

// QPainter compositing the same patch through the same alpha image as the painter's (made
// beforehand): the source patch takes the alpha as its own and is drawn over the preview.
class CqvQPainterSegment
{
public:
    CqvQPainterSegment()
    {
        mShown = preview().toQImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QTransform toPixels = QTransform::fromScale(kPreviewDpi, kPreviewDpi);
        const SqvCloneUndoPath path = liveSegment();
        mBlend = blendOf(path, 1, toPixels);
        // blendOf rounds the radius at the scan's resolution; the preview's is its own.
        const double r = path.radiusInches, h = path.hardness;
        const float outer = float(r + (1.0 - h) * 0.25 * r);
        const QPoint p0 = toPixels.map(path.points[0]).toPoint() - mBlend.destination.topLeft();
        const QPoint p1 = toPixels.map(path.points[1]).toPoint() - mBlend.destination.topLeft();
        mBlend.alpha = createSegmentAlphaImage(mBlend.destination, p0, p1, int(std::lround(outer * kPreviewDpi)),
            float(r * h / outer), path.opacity, true, false);
        mSource = mShown.copy(mBlend.source).convertToFormat(QImage::Format_ARGB32);
    }
    void run()
    {
        QImage patch = mSource;
        for (int y = 0; y < patch.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(patch.scanLine(y));
            const QRgb* alpha = reinterpret_cast<const QRgb*>(mBlend.alpha.constScanLine(y));
            for (int x = 0; x < patch.width(); ++x) row[x] = (row[x] & 0x00FFFFFFu) | (quint32(qRed(alpha[x])) << 24);
        }
        QPainter painter(&mShown);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(mBlend.destination.topLeft(), patch);
        painter.end();
        benchmark::DoNotOptimize(mShown.constBits());
    }

private:
    QImage mShown;
    QImage mSource;
    SqvPointBlend mBlend;
};

// "ratio": ours over QPainter's compositing of the same patch, the two timed in turn; each
// timing is of 20 segments, since one takes some microseconds.
void BM_CloneLiveSegment(benchmark::State& state)
{
    constexpr int kRepeats = 20;
    std::unique_ptr<CqvBitmapBase> shown(preview().clone());
    CqvCloneStrokePainter painter;
    painter.setGeometry(*shown, CqvRectD(0, 0, kPreviewWidth / kPreviewDpi, kPreviewHeight / kPreviewDpi));
    painter.updateAuxiliary(shown.get());
    const SqvCloneUndoPath path = liveSegment();
    CqvQPainterSegment peer;
    peer.run();
    const SqvTimedRun segments = [&] {
        return secondsOf([&] {
            for (int i = 0; i < kRepeats; ++i) {
                // Each segment of a real stroke meets pixels its predecessors have not raised yet.
                painter.clearCoverage(kPreviewWidth, kPreviewHeight);
                int left = kPreviewWidth, right = 0, top = kPreviewHeight, bottom = 0;
                painter.paintPoint(path, 1, left, right, top, bottom, shown.get());
                benchmark::DoNotOptimize(left);
            }
        }) / kRepeats;
    };
    const SqvTimedRun peerSegments = [&] {
        return secondsOf([&] {
            for (int i = 0; i < kRepeats; ++i) peer.run();
        }) / kRepeats;
    };
    runInTurn(state, segments, peerSegments);
}
BENCHMARK(BM_CloneLiveSegment)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);

void BM_QPainterCompositeSegment(benchmark::State& state)
{
    CqvQPainterSegment peer;
    for (auto _ : state) peer.run();
}
BENCHMARK(BM_QPainterCompositeSegment)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
} // namespace
