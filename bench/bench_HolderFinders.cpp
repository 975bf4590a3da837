// The holder-based finders on holders drawn here at 1200 dpi: one position of a 12-position
// slide holder and one six-frame 35 mm strip, each against OpenCV on the same clip (three 3 x 3
// blurs, Sobel, and the row and column profiles by reduce) at one thread; and the 12 slide
// positions on a pool of threads sized as the holder-based controller sizes it, against the sum
// of the single runs. Each reports "ratio", its time over the peer's (the pool: "speedup").
#include "Image/qvBitmapBase.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"
#include "Scan/qvHolderBasedFrameFindingController.h"

#include "qvBenchPeers.h"

#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <memory>
#include <vector>

using namespace NqvBenchPeers;

namespace {
constexpr double kDpi = 1200.0;

// A controller whose analysis image is the drawn sheet as it is.
class CqvSheetController : public CqvBaseFrameFindingController
{
public:
    CqvSheetController(CqvFilmHolder* holder, const QImage& sheet) : CqvBaseFrameFindingController(holder)
    {
        m_pixelsPerMmX = m_pixelsPerMmY = kDpi / 25.4;
        m_analysisImage.width = sheet.width();
        m_analysisImage.height = sheet.height();
        m_analysisImage.resolution = kDpi;
        m_analysisImage.right = sheet.width();
        m_analysisImage.bottom = sheet.height();
        m_analysisImage.pixels.resize(size_t(sheet.width()) * size_t(sheet.height()));
        for (int y = 0; y < sheet.height(); ++y)
            std::memcpy(m_analysisImage.pixels.data() + size_t(y) * size_t(sheet.width()), sheet.constScanLine(y),
                size_t(sheet.width()));
        // the bitmap only places the analysed area and gives its resolution; the finders read
        // the analysis image
        m_analysisBitmap.reset(createBitmapByPixelType(
            qvPixelTypeIdGray8, EqvColorMode_Gray, CqvSizeT<int>(sheet.width(), sheet.height()), 0));
        m_analysisBitmap->setResolution(qMakePair(kDpi, kDpi));
        m_analysisBitmap->setOrigin(qMakePair(0.0, 0.0));
    }
    void runFrameFinding() override { }
    void startFrameFindingWithAnalysis() override { }
    void finishFrameFinding() override { }
    int getFrameOrientation() const override { return 0; }
};

QRect px(double x, double y, double w, double h)
{
    const double s = kDpi / 25.4;
    return QRect(qRound(x * s), qRound(y * s), qRound(w * s), qRound(h * s));
}

void picture(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(170, 170, 170));
    p.fillRect(QRect(r.left() + r.width() / 3, r.top() + r.height() / 3, r.width() / 4, r.height() / 5), QColor(110, 110, 110));
}

struct SlideHolder
{
    SlideHolder() : holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false)
    {
        sheet = QImage(px(0, 0, 3 * 45 + 5, 4 * 45 + 5).size(), QImage::Format_Grayscale8);
        sheet.fill(QColor(20, 20, 20));
        QPainter p(&sheet);
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 4; ++row) {
                const float x = 5.0f + 45 * col, y = 5.0f + 45 * row;
                positions << CqvFrameRectF(x, y, x + 40, y + 40);
                // lying and standing pictures in turn
                if ((col + row) % 2 == 0)
                    picture(p, px(x + 2, y + 8, 36, 24));
                else
                    picture(p, px(x + 8, y + 2, 24, 36));
            }
        p.end();
        holder.setFrames(positions);
        controller = std::make_unique<CqvSheetController>(&holder, sheet);
    }
    CqvFilmHolder holder;
    QImage sheet;
    CqvFrameRectList positions;
    std::unique_ptr<CqvSheetController> controller;
};

struct StripHolder
{
    StripHolder() : holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true)
    {
        sheet = QImage(px(0, 0, 54, 270).size(), QImage::Format_Grayscale8);
        sheet.fill(QColor(255, 255, 255));
        QPainter p(&sheet);
        p.fillRect(px(10, 18, 34, 6 * 37.8), QColor(40, 40, 40));
        for (int i = 0; i < 6; ++i) picture(p, px(15, 18 + 0.9 + i * 37.8, 24, 36));
        p.end();
        position = CqvFrameRectF(10, 10, 44, 260);
        controller = std::make_unique<CqvSheetController>(&holder, sheet);
    }
    CqvFilmHolder holder;
    QImage sheet;
    CqvFrameRectF position;
    std::unique_ptr<CqvSheetController> controller;
};

SlideHolder& slideHolder()
{
    static SlideHolder h;
    return h;
}

StripHolder& stripHolder()
{
    static StripHolder h;
    return h;
}

#ifdef QV_HAVE_OPENCV
// The peer's steps on the clip of a position: three 3 x 3 blurs, Sobel both ways and the
// profiles of rows and columns.
void peerOnClip(const QImage& sheet, const QRect& clip)
{
    cv::setNumThreads(1);
    cv::Mat whole(sheet.height(), sheet.width(), CV_8UC1, const_cast<uchar*>(sheet.constBits()), size_t(sheet.bytesPerLine()));
    cv::Mat c = whole(cv::Rect(clip.x(), clip.y(), clip.width(), clip.height())).clone();
    for (int i = 0; i < 3; ++i) cv::blur(c, c, cv::Size(3, 3));
    cv::Mat gx, gy, rows, cols;
    cv::Sobel(c, gx, CV_32F, 1, 0);
    cv::Sobel(c, gy, CV_32F, 0, 1);
    cv::reduce(gx.mul(gx), cols, 0, cv::REDUCE_SUM);
    cv::reduce(gy.mul(gy), rows, 1, cv::REDUCE_SUM);
    benchmark::DoNotOptimize(rows.data);
    benchmark::DoNotOptimize(cols.data);
}

// only the peer's steps work on a clip
QRect clipOf(const CqvFrameRectF& mm)
{
    return px(mm.left, mm.top, mm.right - mm.left, mm.bottom - mm.top);
}
#endif

template<class Finder>
void runOne(CqvSheetController* c, const CqvFrameRectF& position, int number)
{
    Finder finder(position, c, number, 0);
    finder.slotStartFrameFinding();
    benchmark::DoNotOptimize(finder.getDetectedRects().size());
}

void BM_SlidePosition(benchmark::State& state)
{
    SlideHolder& h = slideHolder();
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] { peerOnClip(h.sheet, clipOf(h.positions[0])); };
#endif
    runBeside(state, [&] { runOne<CqvHolderBasedFrameFinderSlide>(h.controller.get(), h.positions[0], 0); }, peer);
}
BENCHMARK(BM_SlidePosition)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_StripPosition(benchmark::State& state)
{
    StripHolder& h = stripHolder();
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    peer = [&] { peerOnClip(h.sheet, clipOf(h.position)); };
#endif
    runBeside(state, [&] { runOne<CqvHolderBasedFrameFinderFilmStrip>(h.controller.get(), h.position, 0); }, peer);
}
BENCHMARK(BM_StripPosition)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The 12 positions, each finder on a parentless thread of its own, as many at once as the
// controller's pool allows; the next starts when one is done.
void runPool(SlideHolder& h, int poolSize)
{
    int next = 0;
    std::vector<std::unique_ptr<QThread>> running;
    while (next < h.positions.size() || !running.empty()) {
        while (int(running.size()) < poolSize && next < h.positions.size()) {
            const int number = next++;
            running.emplace_back(QThread::create(
                [&h, number] { runOne<CqvHolderBasedFrameFinderSlide>(h.controller.get(), h.positions[number], number); }));
            running.back()->start();
        }
        running.front()->wait();
        running.erase(running.begin());
    }
}

void BM_SlidePool(benchmark::State& state)
{
    SlideHolder& h = slideHolder();
    const int pool = CqvHolderBasedFrameFindingController::finderPoolSize(QThread::idealThreadCount());
    // the 12 one after the other are the peer, in turn with the pool
    timeInTurn(state, timedRun([&] { runPool(h, pool); }), timedRun([&] {
        for (int i = 0; i < h.positions.size(); ++i)
            runOne<CqvHolderBasedFrameFinderSlide>(h.controller.get(), h.positions[i], i);
    }));
    state.counters["speedup"] = 1.0 / state.counters["ratio"];
    state.counters.erase("ratio");
    state.counters["threads"] = pool;
    state.counters["goal"] = 0.6 * std::min(pool, int(h.positions.size()));
}
BENCHMARK(BM_SlidePool)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace
