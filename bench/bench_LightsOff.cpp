// The lights-off image of a 2560 x 1440 view: the preview area blacks out everything outside a
// turned front frame in a copy of the monitor image and turns it by a quarter for the display.
// In the same run, where OpenCV is installed, the same on the same bytes with fillPoly (the
// frame's mask), bitwise_and and warpAffine; "ratio" is ours over OpenCV's.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Image/qvBitmapT.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"

#include "qvBenchPeers.h"
#include "qvBenchQtMain.h"

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <memory>

using namespace NqvBenchPeers;

namespace {
constexpr int kViewWidth = 2560;
constexpr int kViewHeight = 1440;
constexpr double kDpi = 300.0;
// A frame over most of the view, turned by 12°.
const CqvRotatedRectD kFrame(1.0, 0.6, 7.5, 4.2, 12.0);

void BM_LightsOffImage(benchmark::State& state)
{
    CqvPreviewArea area;
    const CqvRectD whole(0, 0, kViewWidth / kDpi, kViewHeight / kDpi);
    area.zoom().setAreaInches(whole);
    area.zoom().changeVisibleAreaInches(whole);
    area.setInBitmapSize(CqvSizeT<int>(kViewWidth, kViewHeight));
    area.prescan().initBitmap(false);
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(kDpi, kFrame, info, QStringLiteral("A"), QString());
    frame->setAreaInches(kFrame);
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    frame->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    area.addScanFrame(frame, true);
    area.slotSetRotateToWidget(true);
    area.display().updateOutBitmapDisplayAll();
    const QImage monitor = area.display().getMonitorImageCopy().convertToFormat(QImage::Format_RGB32);
    if (monitor.size() != QSize(kViewWidth, kViewHeight)) {
        state.SkipWithError("no monitor image");
        return;
    }
    std::function<void()> peer;
#ifdef QV_HAVE_OPENCV
    CqvPolygonD polygon;
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    CqvPreviewAreaMarks::getLightsOffPolygon(out.get(), area.getFrontFrame(), whole, polygon);
    std::vector<cv::Point> corners;
    for (int i = 0; i < polygon.size(); ++i)
        corners.emplace_back(int(std::lround(polygon[i].x)), int(std::lround(polygon[i].y)));
    const cv::Mat source(kViewHeight, kViewWidth, CV_8UC4, const_cast<uchar*>(monitor.constBits()),
        size_t(monitor.bytesPerLine()));
    // A quarter turn clockwise: (x, y) -> (H - 1 - y, x).
    const cv::Mat turn = (cv::Mat_<double>(2, 3) << 0, -1, kViewHeight - 1, 1, 0, 0);
    const auto openCv = [&] {
        cv::Mat mask = cv::Mat::zeros(kViewHeight, kViewWidth, CV_8UC1);
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>> {corners}, cv::Scalar(255));
        cv::Mat masked = cv::Mat::zeros(kViewHeight, kViewWidth, CV_8UC4);
        cv::bitwise_and(source, source, masked, mask);
        cv::Mat turned;
        cv::warpAffine(masked, turned, turn, cv::Size(kViewHeight, kViewWidth), cv::INTER_LINEAR);
        benchmark::DoNotOptimize(turned.data);
    };
    openCv();
    peer = openCv;
#endif
    runBeside(
        state,
        [&] {
            const QImage image = area.marks().getLighsOffImage();
            if (image.size() != QSize(kViewHeight, kViewWidth)) state.SkipWithError("no lights-off image");
            benchmark::DoNotOptimize(image.constBits());
        },
        peer);
    state.SetLabel("2560x1440, frame at 12 degrees, quarter turn");
}
BENCHMARK(BM_LightsOffImage)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
