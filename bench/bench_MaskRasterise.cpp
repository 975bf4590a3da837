// Rasterising masks into a 6000 x 4000 8-bit map at 300 dpi: polygons of 8 and 1,000 vertices
// and a closed path of 200 anchors, plain and inverted, on one thread (the strip form over the
// whole map) and on all cores (the whole-bitmap form), beside QPainter's aliased fillPath of the
// same outline into an 8-bit QImage and, for the polygons, OpenCV's fillPoly, in the same run.
// A plain mask writes the outside value outside its outline, an inverted one inside it, so
// QPainter fills the outline itself and its complement in the map (QPainterFillPath/shape/1);
// "ratio" is ours over QPainter's one-thread fill of the same pixels, the two timed in turn.
#include "Base/qvXmlElement.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvXmlMaskList.h"

#include "qvBenchPeers.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace NqvBenchPeers;

namespace {
using Grey = CqvPixelT<unsigned char, 1, 255>;
constexpr double kDpi = 300.0;

CqvBitmapT<Grey>& map()
{
    static std::unique_ptr<CqvBitmapT<Grey>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Grey>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        b->setResolution(qMakePair(kDpi, kDpi));
        return b;
    }();
    return *bitmap;
}

// A star around the map's centre with `count` vertices whose radius swings, in inches.
std::vector<QPointF> starPoints(int count)
{
    std::vector<QPointF> points;
    const QPointF centre(kWidth / kDpi / 2, kHeight / kDpi / 2);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        const double r = (i % 2 ? 4.0 : 6.0) + 0.8 * std::sin(7 * a);
        points.emplace_back(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return points;
}

const CqvMaskBase& polygon(int count, bool inverted)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<CqvMaskPolygon>> masks;
    auto& mask = masks[{count, inverted}];
    if (!mask) {
        mask = std::make_unique<CqvMaskPolygon>();
        const std::vector<QPointF> points = starPoints(count);
        for (size_t i = 0; i < points.size(); ++i) mask->addPoint(points[i], i == 0);
        if (inverted) mask->toggleInverted();
    }
    return *mask;
}

// A closed path of 200 anchors on a wavy ring, each with controls along the ring.
const CqvMaskPath& path(bool inverted)
{
    static std::unique_ptr<CqvMaskPath> masks[2];
    auto& mask = masks[inverted];
    if (!mask) {
        QPainterPath outline;
        const std::vector<QPointF> points = starPoints(200);
        outline.moveTo(points[0]);
        for (size_t i = 1; i <= points.size(); ++i) {
            const QPointF& from = points[i - 1];
            const QPointF& to = points[i % points.size()];
            const QPointF along = (to - from) / 3;
            outline.cubicTo(from + along + QPointF(along.y(), -along.x()), to - along, to);
        }
        outline.closeSubpath();
        // Stored and read back, as a path mask comes from the mask file.
        CqvXmlElement element;
        element.setName(CqvQString("MaskPath"));
        const auto addPoint = [](CqvXmlElement& parent, const char* name, const QPointF& p) {
            CqvXmlElement* point = parent.addChild(CqvQString(name));
            point->addChildWithText(CqvQString("x"), CqvQString(QString::number(p.x(), 'g', 17)));
            point->addChildWithText(CqvQString("y"), CqvQString(QString::number(p.y(), 'g', 17)));
        };
        for (const SqvMaskPathAnchor& anchor : CqvMaskPath::anchorsFromPainterPath(outline)) {
            CqvXmlElement* a = element.addChild(CqvQString("Anchor"));
            addPoint(*a, "Point", anchor.point);
            addPoint(*a, "ForwardControl", anchor.forwardControl);
            addPoint(*a, "BackwardControl", anchor.backwardControl);
            a->addChild(CqvQString("StartNewSubpath"))->setTextBool(anchor.startNewSubpath);
        }
        SqvMaskReadLimits limits;
        mask.reset(static_cast<CqvMaskPath*>(CqvMaskPath::readXml(element, limits)));
        if (inverted) mask->toggleInverted();
    }
    return *mask;
}

const CqvMaskBase& shape(int which, bool inverted)
{
    return which == 2 ? static_cast<const CqvMaskBase&>(path(inverted)) : polygon(which == 0 ? 8 : 1000, inverted);
}

// The outline in pixels, shifted half a pixel so that QPainter's pixel-centre rule samples our
// pixel corners; as complement, the map's rectangle around it, odd-even.
QPainterPath pixelOutline(int which, bool complement)
{
    QPainterPath outline;
    if (which == 2) outline = path(false).painterPath();
    else
        outline = static_cast<const CqvMaskPolygon&>(polygon(which == 0 ? 8 : 1000, false)).toPainterPath();
    outline = QTransform::fromTranslate(0.5, 0.5).map(QTransform::fromScale(kDpi, kDpi).map(outline));
    outline.setFillRule(Qt::OddEvenFill);
    if (complement) {
        QPainterPath framed;
        framed.setFillRule(Qt::OddEvenFill);
        framed.addRect(0, 0, kWidth, kHeight);
        framed.addPath(outline);
        return framed;
    }
    return outline;
}

void qpainterFill(int which, bool complement)
{
    static QImage image(kWidth, kHeight, QImage::Format_Grayscale8);
    static std::map<std::pair<int, bool>, QPainterPath> outlines;
    auto it = outlines.find({which, complement});
    if (it == outlines.end())
        it = outlines.emplace(std::make_pair(which, complement), pixelOutline(which, complement)).first;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(it->second, QColor(0, 0, 0));
}

// Measured after a first fill, so that no case pays for the image's first touch; the median of
// 15 fills, since a fill of the 8-vertex polygon takes a fraction of a millisecond and a few
// runs on a loaded machine give no stable reference.
double qpainterSeconds(int which, bool complement)
{
    static std::map<std::pair<int, bool>, double> seconds;
    auto it = seconds.find({which, complement});
    if (it == seconds.end()) {
        qpainterFill(which, complement);
        it = seconds.emplace(std::make_pair(which, complement), medianSeconds([&] { qpainterFill(which, complement); }, 15)).first;
    }
    return it->second;
}

void ours(int which, bool inverted, bool allCores)
{
    CqvBitmapT<Grey>& bitmap = map();
    const CqvMaskBase& mask = shape(which, inverted);
    if (allCores) {
        mask.rasterizeInto(&bitmap, QPointF(0, 0), 0);
    } else {
        CqvRectT<int> rect(0, 0, kWidth - 1, kHeight - 1);
        mask.rasterizeInto(&bitmap, QPointF(0, 0), QPointF(kDpi, kDpi), 0, rect);
    }
}

// state.range(0): 0 the 8-vertex polygon, 1 the 1,000-vertex one, 2 the path; range(1):
// inverted; range(2): on all cores. Each iteration times ours and then QPainter's fill of the
// same pixels, so that a change in the machine's load reaches both alike; the time is ours and
// "ratio" the median of the iterations' ratios.
void BM_Ours(benchmark::State& state)
{
    const int which = int(state.range(0));
    const bool inverted = state.range(1) != 0;
    const bool allCores = state.range(2) != 0;
    map();
    shape(which, inverted);
    ours(which, inverted, allCores);
    qpainterFill(which, !inverted);
    std::vector<double> ratios;
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ours(which, inverted, allCores);
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        timer.restart();
        qpainterFill(which, !inverted);
        const double peer = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        total += seconds;
        if (peer > 0.0) ratios.push_back(seconds / peer);
    }
    reportRatios(state, total / double(state.iterations()));
    if (!ratios.empty()) {
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        state.counters["ratio"] = ratios[ratios.size() / 2];
    }
}

// range(1): the complement of the outline.
void BM_QPainterFillPath(benchmark::State& state)
{
    const int which = int(state.range(0));
    const bool complement = state.range(1) != 0;
    qpainterSeconds(which, complement);
    runTimed(state, [&] { qpainterFill(which, complement); });
}

void shapes(benchmark::internal::Benchmark* b)
{
    for (int which : {0, 1, 2})
        for (int inverted : {0, 1}) b->Args({which, inverted});
}

void shapesAndThreads(benchmark::internal::Benchmark* b)
{
    for (int allCores : {0, 1})
        for (int which : {0, 1, 2})
            for (int inverted : {0, 1}) b->Args({which, inverted, allCores});
}

// A short minimum: each iteration also runs the peer, up to 85 ms for the 1,000-vertex polygon.
BENCHMARK(BM_Ours)->Apply(shapesAndThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.1);
BENCHMARK(BM_QPainterFillPath)->Apply(shapes)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QV_HAVE_OPENCV
void BM_OpenCvFillPoly(benchmark::State& state)
{
    const int count = state.range(0) == 0 ? 8 : 1000;
    cv::setNumThreads(1);
    static cv::Mat image(kHeight, kWidth, CV_8UC1);
    std::vector<cv::Point> points;
    for (const QPointF& p : starPoints(count))
        points.emplace_back(int(std::lround(p.x() * kDpi)), int(std::lround(p.y() * kDpi)));
    const std::vector<std::vector<cv::Point>> polygons {points};
    cv::fillPoly(image, polygons, cv::Scalar(0), cv::LINE_8);
    // Beside QPainter's fill of the same outline.
    runTimed(state, [&] { cv::fillPoly(image, polygons, cv::Scalar(0), cv::LINE_8); },
        qpainterSeconds(int(state.range(0)), false));
}
BENCHMARK(BM_OpenCvFillPoly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace
