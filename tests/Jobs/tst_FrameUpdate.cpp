// A frame of the preview works off its update queue: strips of a prescan arrive, the frame's
// chain runs on its control thread and the results land in the frame's out bitmap.
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Filters/qvFilterGradation.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Render/qvCursors.h"
#include "Render/qvRenderHistogram.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "qvFrameListTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace NqvTestBitmaps;
using NqvTestPixels::RGB16;

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 300;
constexpr int kStrip = 64;

std::unique_ptr<CqvBitmapT<RGB16>> preview16()
{
    auto bitmap = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                pixel(*bitmap, x, y)[c] = static_cast<unsigned short>((x * 977 + y * 131 + c * 20011) % 65536);
    return bitmap;
}

CqvParameterSet liftedCurve()
{
    CqvParameterSet set;
    set.setValue("IsGradActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) set.setValue(std::string("Midtone") + c, -0.6f);
    return set;
}

// The curve applied to the whole preview by the filter alone: what the frame must show.
std::unique_ptr<CqvBitmapBase> curveApplied(const CqvBitmapBase& preview)
{
    std::unique_ptr<CqvBitmapBase> bitmap(preview.clone());
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    filter.setParameter(liftedCurve());
    std::vector<CqvBitmapBase*> in {bitmap.get()}, out {bitmap.get()};
    EXPECT_TRUE(filter.setupForRun(in) && filter.executePre(in, out) && filter.executeMain(in, out)
        && filter.executePost(in, out) && filter.executePostFull(in, out));
    filter.afterRun();
    return bitmap;
}

// A frame over the whole preview whose chain is the gradation curve alone; line art with
// `bitDepth` 1.
CqvScanFrame* curveFrame(CqvPreviewArea& area, int bitDepth = 16)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 2, 3));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 2, 3));
    area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
    const CqvScanFrameInfo info(0, bitDepth == 1 ? 1 : 3, bitDepth, CqvScanFrameInfo::kFilmPositive, false,
        QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(300.0, CqvRotatedRectD(0, 0, 2, 3, 0), info, QStringLiteral("Curve"), QString());
    frame->setAreaInches(CqvRotatedRectD(0, 0, 2, 3, 0));
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    using namespace NqvProcessList;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvGradation")), QLatin1String(endMarker), list);
    CqvParameterSet settings = liftedCurve();
    settings.setValue(filterNameKey, QStringLiteral("qvGradation"));
    filters.emplace_back(int(EqvFilterTypeId_Gradation), settings);
    frame->getControl()->setProcessListAndFilters(list, filters);
    area.addScanFrame(frame, true);
    frame->reallocateOutBitmap(true);
    return frame;
}

void sendStrips(CqvPreviewArea& area, const CqvBitmapBase& preview, int fromRow = 0, int toRow = kHeight)
{
    for (int top = fromRow; top < toRow; top += kStrip) {
        const int bottom = std::min(top + kStrip, kHeight);
        std::unique_ptr<CqvBitmapBase> strip(preview.getBlock(CqvRect(0, top, kWidth, bottom), 0));
        area.bitmaps().setBitmapBlock(strip.get(), CqvRect(0, top, kWidth, bottom), qMakePair(100.0, 100.0));
        QCoreApplication::processEvents();
    }
}

// Until every row is processed and the queue is empty.
bool drain(CqvScanFrame& frame, CqvLogCapture& log)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (frame.getQueuedRects().isEmpty() && !frame.isRunFlagSet()
            && frame.getUpdatedRegion() == QRegion(0, 0, kWidth, kHeight))
            return true;
        QThread::msleep(1);
    }
    QString queued;
    for (const CqvRect& r : frame.getQueuedRects()) queued += QStringLiteral(" (%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    ADD_FAILURE() << "task running " << CqvSingleton<CqvTaskControl>::instance().isRunning(frame.getControlID())
                  << " control running " << frame.getControl()->isRunning();
    ADD_FAILURE() << "queue:" << queued.toStdString() << " running " << frame.isRunFlagSet() << " processed rows "
                  << frame.updateQueue().getProcessedRowCount() << " rects " << frame.getUpdatedRegion().rectCount();
    return false;
}

void expectSameBytes(const CqvScanFrame& frame, const CqvBitmapBase& expected)
{
    std::unique_ptr<CqvBitmapBase> out(frame.cloneOutBitmap());
    ASSERT_NE(out, nullptr);
    const auto& o = static_cast<const CqvBitmapT<RGB16>&>(*out);
    const auto& e = static_cast<const CqvBitmapT<RGB16>&>(expected);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(pixel(o, x, y), pixel(e, x, y)) << x << "," << y;
}
} // namespace

// The program lets the task control start runs once its main thread is named.
class FrameUpdate : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
        // The screen's pixel ratio is logged once, by whichever cursor or picture asks first; ask
        // here, so that the line falls before the runs whatever the order of the tests.
        for (int screen = 0; screen < QGuiApplication::screens().size(); ++screen) getDevicePixelRatio(screen);
        // What the set-up logged (the first picture header met the colour profiles and so the
        // preferences) is not the runs'.
        log.take();
    }
    // The curve frame on its preview, with the preview and what the curve makes of it.
    void startCurveFrame(int bitDepth = 16)
    {
        preview = preview16();
        expected = curveApplied(*preview);
        area = std::make_unique<CqvPreviewArea>();
        frame = curveFrame(*area, bitDepth);
    }

    // Until the frame's control has a run under way.
    bool waitForRun() const
    {
        QElapsedTimer timer;
        timer.start();
        while (!frame->isRunFlagSet() && timer.elapsed() < 10000) QCoreApplication::processEvents();
        return frame->isRunFlagSet();
    }

    std::unique_ptr<CqvBitmapT<RGB16>> preview;
    std::unique_ptr<CqvBitmapBase> expected;
    CqvLogCapture log;
    std::unique_ptr<CqvPreviewArea> area;
    CqvScanFrame* frame = nullptr;
};

// The same bytes with one pool thread for the strips of a run and with sixteen.
TEST_F(FrameUpdate, StripsOfAPrescanEndAsTheCurveAppliedToThePreview)
{
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    for (const int count : {1, 16}) {
        QThreadPool::globalInstance()->setMaxThreadCount(count);
        startCurveFrame();
        QSignalSpy changed(frame, &CqvScanFrame::signalOutBitmapChanged);
        sendStrips(*area, *preview);
        ASSERT_TRUE(drain(*frame, log)) << count;
        expectSameBytes(*frame, *expected);
        // Strips arrive one by one: the frame shows results before the prescan ends.
        EXPECT_GE(changed.count(), 2) << count;
    }
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

// A reallocation while a run is under way drops its result; the whole frame asked for again
// still ends as the curve applied to the preview.
TEST_F(FrameUpdate, AReallocationDuringARunDropsItsResultAndTheQueueGoesOn)
{
    startCurveFrame();
    sendStrips(*area, *preview);
    ASSERT_TRUE(waitForRun());
    frame->reallocateOutBitmap(true);
    EXPECT_TRUE(frame->getUpdatedRegion().isEmpty());
    frame->slotRequestUpdateOutBitmap();
    ASSERT_TRUE(drain(*frame, log));
    expectSameBytes(*frame, *expected);
}

// Code 102 from the control starts over with the whole frame.
TEST_F(FrameUpdate, Code102StartsOverWithTheWholeFrame)
{
    startCurveFrame();
    sendStrips(*area, *preview);
    ASSERT_TRUE(drain(*frame, log));
    // A new curve, then the filter's wish for a new run.
    CqvParameterSet identity;
    identity.setValue("IsGradActive", true);
    identity.setValue("IsHistActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) identity.setValue(std::string("Midtone") + c, 0.0f);
    frame->getControl()->setFilterParameter(QStringLiteral("qvGradation"), identity);
    emit frame->getControl()->signalUpdate(102, QString());
    EXPECT_TRUE(frame->getUpdatedRegion().isEmpty());
    ASSERT_TRUE(drain(*frame, log));
    expectSameBytes(*frame, *preview);
}

TEST_F(FrameUpdate, PreviewStripsBecomeValidBelowTheirFilterBorder)
{
    CqvPreviewArea area;
    area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
    QSignalSpy blocks(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
    const auto source = preview16();
    sendStrips(area, *source, 0, kStrip);
    EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, kWidth, kStrip - 23));
    sendStrips(area, *source, kStrip, kHeight);
    EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, kWidth, kHeight));
    ASSERT_EQ(blocks.count(), 5);
    EXPECT_EQ(blocks.at(1).at(0).value<CqvRect>(), CqvRect(0, kStrip - 23, kWidth, 2 * kStrip - 23));
    EXPECT_EQ(blocks.at(4).at(0).value<CqvRect>(), CqvRect(0, 4 * kStrip - 23, kWidth, kHeight));
    std::unique_ptr<CqvBitmapBase> block(area.bitmaps().getInBitmapBlock(CqvRect(10, 10, 20, 20), 3));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(pixel(static_cast<CqvBitmapT<RGB16>&>(*block), 0, 0), pixel(*source, 10, 10));
    EXPECT_EQ(area.bitmaps().getIRBitmapBlock(CqvRect(0, 0, 4, 4), 0), nullptr);
    EXPECT_FALSE(area.bitmaps().hasInBitmapIR());

    CqvLogCapture warnings;
    area.bitmaps().setBitmapBlock(nullptr, CqvRect(0, 0, 1, 1), qMakePair(0.0, 0.0));
    area.bitmaps().setBitmapBlock(source.get(), CqvRect(0, 0, 0, 1), qMakePair(0.0, 0.0));
    EXPECT_EQ(warnings.lines(), (QStringList {"qvDebug: CqvPreviewArea::setBitmapBlock : Warning: Given bitmap pointer is set to zero.",
                               "qvDebug: CqvPreviewArea::setBitmapBlock : Warning: Given rectangle is empty."}));
}

// A frame that goes while its chain runs waits for the run; nothing of the run reaches it
// afterwards (ASan watches the rest).
TEST_F(FrameUpdate, AFrameDestroyedDuringARunIsNotTouchedAfterwards)
{
    startCurveFrame();
    sendStrips(*area, *preview);
    ASSERT_TRUE(waitForRun());
    const std::string controlID = frame->getControlID();
    area.reset();
    EXPECT_EQ(CqvSingleton<CqvTaskControl>::instance().getControlByID(controlID), nullptr);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

TEST_F(FrameUpdate, ALineArtFrameShowsOnlyBlackAndWhite)
{
    startCurveFrame(1);
    ASSERT_EQ(frame->getBitDepth(), 1);
    sendStrips(*area, *preview);
    ASSERT_TRUE(drain(*frame, log));
    for (const QString& l : log.lines()) ADD_FAILURE() << l.toStdString();
    std::unique_ptr<CqvBitmapBase> out(frame->cloneOutBitmap());
    ASSERT_NE(out, nullptr);
    const auto& o = static_cast<const CqvBitmapT<RGB16>&>(*out);
    int black = 0, white = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned short v = pixel(o, x, y)[c];
                ASSERT_TRUE(v == 0 || v == 65535) << x << "," << y << ": " << v;
                (v == 0 ? black : white) += 1;
            }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
}

// Finished runs count the gradation's output histograms and find the frame's extreme points
// from the curve's result; under IT8 calibration they count nothing.
TEST_F(FrameUpdate, FinishedRunsCountTheOutputHistogramsUnlessCalibrating)
{
    CqvRenderHistogram whole;
    for (const int it8 : {0, 1}) {
        CqvSingleton<CqvFilterOptions>::instance().setIT8CalibrationMode(it8);
        startCurveFrame();
        sendStrips(*area, *preview);
        ASSERT_TRUE(drain(*frame, log)) << it8;
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        auto* gradation = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
        ASSERT_NE(gradation, nullptr);
        const CqvArray& counted = gradation->getOutputHistogram(0);
        const CqvExtremePointInformation points = frame->getExtremePointInformation();
        ASSERT_EQ(points.size(), 2);
        if (it8 != 0) {
            EXPECT_EQ(counted.size(), 0u);
            EXPECT_EQ(points[0].first, -1.0);
            continue;
        }
        // Every value counted is one the curve made of the preview.
        ASSERT_TRUE(whole.calculateHistogram({expected.get()}, nullptr, -1));
        CqvArray all;
        whole.getHistograms(&all, nullptr, nullptr, nullptr);
        ASSERT_EQ(counted.size(), all.size());
        qint64 total = 0;
        for (size_t bin = 0; bin < counted.size(); ++bin) {
            total += counted[bin];
            if (counted[bin] > 0) EXPECT_GT(all[bin], 0) << bin;
        }
        EXPECT_GT(total, 0);
        EXPECT_GE(points[0].first, 0.0);
        EXPECT_LE(points[0].first, points[1].first);
        for (const auto& point : points) {
            EXPECT_GT(point.second.x, 0.0);
            EXPECT_LT(point.second.x, 2.0);
            EXPECT_GT(point.second.y, 0.0);
            EXPECT_LT(point.second.y, 3.0);
        }
    }
    CqvSingleton<CqvFilterOptions>::instance().setIT8CalibrationMode(0);
}

// A finished run counts the output's histograms on the control's thread; a new chain handed to
// the control meanwhile deletes the gradation filter and must wait until the count is done.
TEST_F(FrameUpdate, ANewChainWaitsForTheFinishedRunsHistogramCount)
{
    startCurveFrame();
    sendStrips(*area, *preview);
    ASSERT_TRUE(drain(*frame, log));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    CqvControl* control = frame->getControl();
    auto* gradation = dynamic_cast<CqvFilterGradation*>(control->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(gradation, nullptr);
    // A second run over the same input: the input side is counted already, so the finish
    // handler goes straight to the output's copy.
    gradation->setChanged(true);
    ASSERT_TRUE(control->executeNewRun());
    ASSERT_FALSE(frame->needsHistogramRefresh());
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control->getProcessListAndFilters(list, filters, false, false, false);

    // The next run's filters are done when it reports its end of processing, still on the
    // control's thread; only then the test takes the gradation's lock, so the run itself never
    // waits for it but the finish handler stops inside the output's count.
    QSemaphore runDone;
    QSemaphore lockTaken;
    std::atomic<bool> armed {true};
    const QMetaObject::Connection hook = QObject::connect(control, &CqvControl::signalProcessingStateChanged, control,
        [&](bool start) {
            if (start || !armed.exchange(false)) return;
            runDone.release();
            lockTaken.acquire();
        },
        Qt::DirectConnection);
    gradation->setChanged(true);
    ASSERT_TRUE(CqvSingleton<CqvTaskControl>::instance().execute(frame->getControlID()));
    if (!runDone.tryAcquire(1, 10000)) {
        QObject::disconnect(hook);
        FAIL() << "the run did not end";
    }
    gradation->lock().lockForRead();
    lockTaken.release();
    QElapsedTimer timer;
    timer.start();
    while (control->isRunning() && timer.elapsed() < 10000) QThread::msleep(1);
    QThread::msleep(20);
    std::atomic<bool> replaced {false};
    std::thread chain([&] {
        control->setProcessListAndFilters(list, filters);
        replaced = true;
    });
    QThread::msleep(50);
    const bool replacedDuringCount = replaced.load();
    EXPECT_FALSE(replacedDuringCount) << "the gradation filter was deleted while its histograms were counted";
    if (!replacedDuringCount) gradation->lock().unlock();
    chain.join();
    EXPECT_TRUE(replaced.load());
    QObject::disconnect(hook);
    ASSERT_TRUE(drain(*frame, log));
}

// The densitometer of the exact preview reads the mean of a square of the frame's 100 %
// bitmap, counted from the preview area's 100 % area; a square leaving the bitmap reads nothing.
TEST_F(FrameUpdate, TheDensitometerReadsTheMeanOfASquareOfThe100PercentBitmap)
{
    using Pixel = CqvPixelT<unsigned short, 4, 65535>;
    area = std::make_unique<CqvPreviewArea>();
    area->zoom().setAreaInches(CqvRectD(0, 0, 4, 4));
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    auto* loose = new CqvScanFrame(300.0, CqvRotatedRectD(1, 2, 3, 3, 0), info, QStringLiteral("Dens"), QString());
    Pixel scanned;
    EXPECT_FALSE(loose->bitmaps().getMeanPixels100(1, false, CqvPointD(1.1, 2.1), scanned, nullptr)) << "no preview area";
    area->addScanFrame(loose, true);
    EXPECT_FALSE(loose->bitmaps().getMeanPixels100(1, false, CqvPointD(1.1, 2.1), scanned, nullptr)) << "no 100 % bitmap";
    area->zoom().setPreview100AreaInches(CqvRectD(1, 2, 3, 3));
    loose->reallocateBitmap100(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(1.0, 2.0));
    auto strip = NqvTestBitmaps::makeBitmap<RGB16>(200, 100, EqvColorMode_RGB);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) pixel(*strip, x, y) = NqvTestBitmaps::pixelOf<RGB16>({double(x * 100), double(y * 100), 7});
    loose->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(strip.release()), CqvRect(0, 0, 200, 100));

    struct Case
    {
        const char* name;
        int radius;
        CqvPointD position;
        bool read;
        int x;
        int y;
    };
    const Case cases[] = {
        {"one pixel", 1, {1.105, 2.205}, true, 1000, 2000},
        {"a 3 x 3 square about its centre", 2, {1.105, 2.205}, true, 1000, 2000},
        {"a 5 x 5 square", 3, {1.505, 2.505}, true, 5000, 5000},
        {"the last pixel", 1, {2.995, 2.995}, true, 19900, 9900},
        {"a square over the left edge", 2, {1.005, 2.505}, false, 0, 0},
        {"a square over the bottom edge", 2, {1.505, 2.995}, false, 0, 0},
        {"left of the 100 % area", 1, {0.5, 2.5}, false, 0, 0},
        {"far away", 1, {1e300, 2.5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Pixel value;
        Pixel untouched;
        untouched[0] = 4242;
        ASSERT_EQ(loose->bitmaps().getMeanPixels100(c.radius, false, c.position, value, &untouched), c.read) << c.name;
        EXPECT_EQ(untouched[0], 4242) << c.name << ": no full-area result";
        if (!c.read) continue;
        // The mean-pixel read truncates its float sum.
        EXPECT_NEAR(value[0], c.x, 1) << c.name;
        EXPECT_NEAR(value[1], c.y, 1) << c.name;
        EXPECT_EQ(value[2], 7) << c.name;
    }
    EXPECT_FALSE(loose->bitmaps().getMeanPixels100(1, true, CqvPointD(1.105, 2.205), scanned, nullptr)) << "no Deepstack bitmap";
}
