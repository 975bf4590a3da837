#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Files/qvImageFileTIF.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Image/qvBitmapT.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "qvScanTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

using namespace NqvScanTest;
using NqvTestPixels::RGB16;

namespace {
struct SqvQueueCase
{
    const char* name;
    std::vector<CqvRect> requests;
    QList<CqvRect> queued;
};

std::unique_ptr<CqvScanFrame> backFrame()
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->setNameSilently(QStringLiteral("BackFrame"));
    return frame;
}

CqvBitmapBase* filled(int width, int height, double value)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode(3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({value, value, value});
    return bitmap.release();
}

int sampleAt(const CqvScanFrame& frame, int x, int y)
{
    std::unique_ptr<CqvBitmapBase> out(frame.cloneOutBitmap());
    return out ? NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*out), x, y)[0] : -1;
}
} // namespace

TEST(ScanFrameUpdateQueue, ChangedRectanglesMergeByColumns)
{
    const SqvQueueCase cases[] = {
        {"overlap in the same columns joins", {{0, 0, 100, 50}, {0, 40, 100, 80}}, {{0, 0, 100, 80}}},
        {"a larger rectangle replaces what it contains",
            {{0, 0, 100, 50}, {0, 40, 100, 80}, {0, 0, 200, 200}}, {{0, 0, 200, 200}}},
        {"the same rectangle twice is queued once", {{0, 0, 100, 50}, {0, 0, 100, 50}}, {{0, 0, 100, 50}}},
        {"touching rows join", {{0, 0, 100, 50}, {0, 50, 100, 60}}, {{0, 0, 100, 60}}},
        {"a rectangle above joins upwards", {{0, 40, 100, 80}, {0, 10, 100, 40}}, {{0, 10, 100, 80}}},
        {"other columns are a second entry", {{0, 0, 100, 50}, {50, 0, 150, 50}}, {{0, 0, 100, 50}, {50, 0, 150, 50}}},
        {"a contained request is queued after its container",
            {{0, 0, 200, 200}, {10, 10, 20, 20}}, {{0, 0, 200, 200}, {10, 10, 20, 20}}},
        {"one request swallows several", {{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 40, 40}}, {{0, 0, 40, 40}}},
        {"empty rectangles are ignored", {{0, 0, 0, 10}, {5, 5, 6, 5}}, {}},
    };
    for (const SqvQueueCase& c : cases) {
        auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
        QSignalSpy work(frame.get(), &CqvScanFrame::signalWorkOnNextRectInQueue);
        for (const CqvRect& rect : c.requests) frame->updateQueue().addRectToQueue(rect);
        EXPECT_EQ(frame->getQueuedRects(), c.queued) << c.name;
        // The first rectangle starts the work; later ones only while no run is under way.
        if (!c.queued.isEmpty()) EXPECT_GE(work.count(), 1) << c.name;
    }
}

// A run started before a reallocation, even in the same millisecond, brings a stale result:
// the out bitmap keeps its pixels, yet the queue goes on.
TEST(ScanFrameUpdateQueue, ResultsOlderThanTheOutBitmapAreDropped)
{
    auto frame = backFrame();
    const QDateTime runStart = frame->updateQueue().nextTimeStamp();
    frame->reallocateOutBitmap(false);
    EXPECT_GT(frame->updateQueue().getOutBitmapTimeStamp(), runStart);
    frame->setOutBitmap(filled(20, 10, 65535), QRegion());
    QSignalSpy next(frame.get(), &CqvScanFrame::signalWorkOnNextRectInQueue);
    QSignalSpy changed(frame.get(), &CqvScanFrame::signalOutBitmapChanged);

    emit frame->signalQueuedSendImage(CqvBitmapBaseSPtr(filled(4, 4, 100)), CqvRect(2, 3, 6, 7), runStart);
    QCoreApplication::processEvents();
    EXPECT_EQ(sampleAt(*frame, 2, 3), 65535);
    EXPECT_TRUE(frame->getUpdatedRegion().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(next.count(), 1);

    // A result without bitmap is dropped the same way.
    emit frame->signalQueuedSendImage(CqvBitmapBaseSPtr(), CqvRect(2, 3, 6, 7), frame->updateQueue().nextTimeStamp());
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(next.count(), 2);

    // A run started after it is written at the rectangle and counts as processed.
    emit frame->signalQueuedSendImage(CqvBitmapBaseSPtr(filled(4, 4, 100)), CqvRect(2, 3, 6, 7), frame->updateQueue().nextTimeStamp());
    QCoreApplication::processEvents();
    EXPECT_EQ(sampleAt(*frame, 2, 3), 100);
    EXPECT_EQ(sampleAt(*frame, 5, 6), 100);
    EXPECT_EQ(sampleAt(*frame, 6, 7), 65535);
    EXPECT_EQ(frame->getUpdatedRegion(), QRegion(2, 3, 4, 4));
    EXPECT_EQ(frame->updateQueue().getProcessedRowCount(), 7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<CqvRect>(), CqvRect(2, 3, 6, 7));
    EXPECT_EQ(next.count(), 3);
}

TEST(ScanFrameUpdateQueue, TimeStampsAlwaysAdvanceByAMillisecond)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    QDateTime last = frame->updateQueue().nextTimeStamp();
    for (int i = 0; i < 1000; ++i) {
        const QDateTime stamp = frame->updateQueue().nextTimeStamp();
        ASSERT_GE(last.msecsTo(stamp), 1);
        last = stamp;
    }
}

// The control's update codes: 102 starts over with the whole frame (without a preview area
// there is nothing to request), every other code changes nothing.
TEST(ScanFrameUpdateQueue, OnlyCode102FromTheControlStartsOver)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->setControlID(tasks().newControl());
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    frame->setOutBitmap(filled(20, 10, 65535), QRegion(0, 0, 5, 5));
    frame->updateQueue().addRectToQueue(CqvRect(0, 0, 10, 10));

    emit control->signalUpdate(101, QStringLiteral("in progress"));
    EXPECT_EQ(frame->getQueuedRects().size(), 1);
    EXPECT_FALSE(frame->getUpdatedRegion().isEmpty());

    emit control->signalUpdate(102, QString());
    EXPECT_TRUE(frame->getQueuedRects().isEmpty());
    EXPECT_TRUE(frame->getUpdatedRegion().isEmpty());
    frame->binding().releaseControl();
}

TEST(ScanFrameUpdateQueue, StopWorkAbortsTheRunAndEmptiesTheQueue)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->setControlID(tasks().newControl());
    frame->updateQueue().addRectToQueue(CqvRect(0, 0, 10, 10));
    frame->updateQueue().addRectToQueue(CqvRect(20, 0, 30, 10));
    frame->updateQueue().stopWork();
    EXPECT_TRUE(frame->getQueuedRects().isEmpty());
    EXPECT_EQ(frame->updateQueue().getLastWorkRect(), CqvRect());
    EXPECT_FALSE(frame->isRunFlagSet());
    EXPECT_TRUE(frame->getControl()->isCancelled());
    frame->binding().releaseControl();
}

// Without a preview area the frame gets no out bitmap and the whole-frame request does nothing.
TEST(ScanFrameUpdateQueue, WithoutPreviewAreaNothingIsRequestedOrAllocated)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->setOutBitmap(filled(4, 4, 1), QRegion(0, 0, 4, 4));
    frame->updateQueue().addRectToQueue(CqvRect(0, 0, 4, 4));
    frame->reallocateOutBitmap(true);
    EXPECT_FALSE(frame->updateQueue().hasOutBitmap());
    EXPECT_TRUE(frame->getUpdatedRegion().isEmpty());
    EXPECT_TRUE(frame->getQueuedRects().isEmpty());
    EXPECT_EQ(frame->updateQueue().getProcessedRowCount(), -1);
    frame->slotRequestUpdateOutBitmap();
    EXPECT_TRUE(frame->getQueuedRects().isEmpty());
}

TEST(ScanFrameUpdateQueue, HistogramsAndExtremePointsComeFromTheFramesArea)
{
    using NqvTestPixels::RGBA8;
    auto frame = makeControlledFrame(); // area (1, 1) to (3, 4) inches
    auto* gradation = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(gradation, nullptr);
    EXPECT_TRUE(frame->needsHistogramRefresh()) << "no histogram source yet";

    // 10 dpi from (0.5, 0.5) inches: the area is pixels (5, 5) to (25, 35). The darkest and
    // brightest pixels of the bitmap lie outside it.
    auto bitmap = NqvTestBitmaps::makeBitmap<RGBA8>(40, 50, EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(10.0, 10.0));
    bitmap->setOrigin(qMakePair(0.5, 0.5));
    const auto grey = [](double v) { return NqvTestBitmaps::pixelOf<RGBA8>({v, v, v, v}); };
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) NqvTestBitmaps::pixel(*bitmap, x, y) = grey(100);
    NqvTestBitmaps::pixel(*bitmap, 1, 1) = grey(0);
    NqvTestBitmaps::pixel(*bitmap, 2, 2) = grey(255);
    NqvTestBitmaps::pixel(*bitmap, 15, 20) = grey(20);
    NqvTestBitmaps::pixel(*bitmap, 16, 21) = grey(230);

    frame->updateHistogramsFromBitmap(nullptr, false);
    EXPECT_TRUE(frame->needsHistogramRefresh());
    frame->updateHistogramsFromBitmap(bitmap.get(), false);
    ASSERT_EQ(gradation->getInputHistogram(0).size(), 256u) << frame->getColorMode();
    EXPECT_FALSE(frame->needsHistogramRefresh());
    EXPECT_EQ(gradation->getInputHistogram(0)[100], 598);
    EXPECT_EQ(gradation->getInputHistogram(2)[20], 1);
    EXPECT_EQ(gradation->getInputHistogram(1)[0], 0);
    EXPECT_EQ(gradation->getInputHistogram(1)[255], 0);
    EXPECT_EQ(gradation->getOutputHistogram(0).size(), 0u) << "the input side leaves the output alone";
    EXPECT_EQ(frame->getExtremePointInformation()[0].first, -1.0) << "the input side finds no extreme points";

    frame->updateHistogramsFromBitmap(bitmap.get(), true);
    ASSERT_EQ(gradation->getOutputHistogram(0).size(), 256u);
    EXPECT_EQ(gradation->getOutputHistogram(0)[230], 1);
    const CqvExtremePointInformation points = frame->getExtremePointInformation();
    ASSERT_EQ(points.size(), 2);
    EXPECT_NEAR(points[0].first, 20.0 / 255.0, 1e-9);
    EXPECT_NEAR(points[0].second.x, 2.05, 1e-9);
    EXPECT_NEAR(points[0].second.y, 2.55, 1e-9);
    EXPECT_NEAR(points[1].first, 230.0 / 255.0, 1e-9);
    EXPECT_NEAR(points[1].second.x, 2.15, 1e-9);
    EXPECT_NEAR(points[1].second.y, 2.65, 1e-9);

    // From another thread the points reach the frame only through its own thread's events.
    NqvTestBitmaps::pixel(*bitmap, 17, 22) = grey(10);
    std::thread worker([&] { frame->updateHistogramsFromBitmap(bitmap.get(), true); });
    worker.join();
    EXPECT_EQ(frame->getExtremePointInformation(), points);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->getExtremePointInformation().size(), 2);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].first, 10.0 / 255.0, 1e-9);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].second.x, 2.25, 1e-9);
    const CqvExtremePointInformation later = frame->getExtremePointInformation();

    // A frame far beyond what pixels can address copies nothing.
    frame->setAreaInches(CqvRotatedRectD(1e12, 1, 1e12 + 2, 4, 0));
    frame->updateHistogramsFromBitmap(bitmap.get(), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->getExtremePointInformation(), later);
}

// An open gradation panel draws what a run counted: the input side with the full-size histogram
// taken off its display, the output side in its own view.
TEST(ScanFrameUpdateQueue, AnOpenGradationPanelDrawsTheHistogramsOfARun)
{
    using NqvTestPixels::RGBA8;
    auto frame = makeControlledFrame(); // area (1, 1) to (3, 4) inches
    auto* gradation = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(gradation, nullptr);
    auto* panel = dynamic_cast<CqvFilterInterfaceGradation*>(gradation->getInterface());
    ASSERT_NE(panel, nullptr);
    qRegisterMetaType<CqvArray>("CqvArray");
    QSignalSpy input(panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
    QSignalSpy output(panel, &CqvFilterInterfaceGradation::signalHistoOutpChanged);
    // A full-size histogram on show (the answer of its button).
    panel->slotProcessOriginalHistogram(nullptr);
    ASSERT_TRUE(panel->isOriginalHistogramShown());
    input.clear();

    // 10 dpi from (0, 0): the area is pixels (10, 10) to (30, 40), grey 100 with one pixel of 40.
    auto bitmap = NqvTestBitmaps::makeBitmap<RGBA8>(40, 50, EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(10.0, 10.0));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGBA8>({100, 100, 100, 100});
    NqvTestBitmaps::pixel(*bitmap, 15, 20) = NqvTestBitmaps::pixelOf<RGBA8>({40, 40, 40, 40});

    frame->updateHistogramsFromBitmap(bitmap.get(), false);
    ASSERT_EQ(input.count(), 1);
    EXPECT_EQ(output.count(), 0) << "the input side leaves the output view alone";
    const CqvArray shown = input.at(0).at(0).value<CqvArray>();
    ASSERT_EQ(shown.size(), 256u);
    EXPECT_EQ(shown[40], 1);
    EXPECT_EQ(shown[100], 599);
    EXPECT_FALSE(panel->isOriginalHistogramShown()) << "a new input takes the full-size histogram off";

    frame->updateHistogramsFromBitmap(bitmap.get(), true);
    ASSERT_EQ(output.count(), 1);
    EXPECT_EQ(input.count(), 1);
    EXPECT_EQ(output.at(0).at(0).value<CqvArray>()[40], 1);
}

// Opened image files: the panel's histograms carry the bits per channel of the frame's source,
// given once while the panel has no tag; a scan leaves the tag unset.
TEST(ScanFrameUpdateQueue, InImageFileModeThePanelsHistogramsCarryTheirSourcesBitsPerChannel)
{
    using NqvTestPixels::RGBA8;
    struct Case
    {
        const char* name;
        bool imageFileMode;
        bool listed;
        int tagBefore;
        int tag;
    };
    const Case cases[] = {
        {"a listed frame of an image file", true, true, -1, 16},
        {"a frame no entry holds", true, false, -1, 8},
        {"a tag already given stays", true, true, 12, 12},
        {"a scan", false, true, -1, -1},
    };
    qRegisterMetaType<CqvArray>("CqvArray");
    auto bitmap = NqvTestBitmaps::makeBitmap<RGBA8>(40, 50, EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(10.0, 10.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        list.clear(true);
        NqvSystem::setImageFileMode(c.imageFileMode);
        std::unique_ptr<CqvScanFrame> owned = makeControlledFrame();
        CqvScanFrame* frame = owned.get();
        if (c.listed) {
            list.addScanPositionSource(0, owned.release(), nullptr, 0, false);
            list.sourceInfo(0)->head.setBitsPerChannel(16);
        }
        auto* gradation = dynamic_cast<CqvFilterGradation*>(
            frame->getControl()->getFilter(QStringLiteral("qvGradation")));
        ASSERT_NE(gradation, nullptr);
        auto* panel = dynamic_cast<CqvFilterInterfaceGradation*>(gradation->getInterface());
        ASSERT_NE(panel, nullptr);
        panel->setHistogramTag(c.tagBefore);
        QSignalSpy input(panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
        QSignalSpy output(panel, &CqvFilterInterfaceGradation::signalHistoOutpChanged);
        frame->updateHistogramsFromBitmap(bitmap.get(), false);
        frame->updateHistogramsFromBitmap(bitmap.get(), true);
        ASSERT_EQ(input.count(), 1);
        ASSERT_EQ(output.count(), 1);
        EXPECT_EQ(input.at(0).at(5).toInt(), c.tag) << "the input side";
        EXPECT_EQ(output.at(0).at(5).toInt(), c.tag) << "the output side";
        EXPECT_EQ(panel->histogramTag(), c.tag);
    }
    NqvSystem::setImageFileMode(false);
    CqvSingleton<CqvGlobalFrameList>::instance().clear(true);
}

// A bitmap that is just the frame's bounding box (as the 100 % view's run gives) is counted in
// place: its histograms and extreme points are those of the same pixels inside a larger
// bitmap, for a straight and a turned frame.
TEST(ScanFrameUpdateQueue, ABitmapOfJustTheFramesBoxCountsLikeTheBoxInALargerOne)
{
    using NqvTestPixels::RGBA8;
    // 10 dpi from (0.5, 0.5) inches, every pixel a value of its own in each channel.
    auto large = NqvTestBitmaps::makeBitmap<RGBA8>(40, 50, EqvColorMode_RGB);
    large->setResolution(qMakePair(10.0, 10.0));
    large->setOrigin(qMakePair(0.5, 0.5));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x)
            NqvTestBitmaps::pixel(*large, x, y) = NqvTestBitmaps::pixelOf<RGBA8>(
                {double((x * 7 + y * 3) % 256), double((x * y) % 256), double((x + 5 * y) % 256), 255.0});
    const CqvRotatedRectD areas[] = {CqvRotatedRectD(1, 1, 3, 4, 0), CqvRotatedRectD(1, 1, 3, 4, 20)};
    for (const CqvRotatedRectD& area : areas) {
        SCOPED_TRACE(testing::Message() << "angle " << area.angle());
        struct Counted
        {
            std::vector<CqvArray> input, output;
            CqvExtremePointInformation points;
        };
        const auto count = [&area](const CqvBitmapBase& bitmap) {
            auto frame = makeControlledFrame();
            frame->setAreaInches(area);
            auto* gradation
                = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
            Counted counted;
            if (!gradation) return counted;
            frame->updateHistogramsFromBitmap(&bitmap, false);
            frame->updateHistogramsFromBitmap(&bitmap, true);
            for (int c = 0; c < 3; ++c) {
                counted.input.push_back(gradation->getInputHistogram(c));
                counted.output.push_back(gradation->getOutputHistogram(c));
            }
            counted.points = frame->getExtremePointInformation();
            return counted;
        };
        // The box in the large bitmap's pixels, and a bitmap of just that box.
        const CqvRectD bounds = area.boundingRect();
        const CqvRect box(int(std::trunc(bounds.left * 10)) - 5, int(std::trunc(bounds.top * 10)) - 5,
            int(std::trunc(bounds.right * 10)) - 5, int(std::trunc(bounds.bottom * 10)) - 5);
        ASSERT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 40 && box.bottom <= 50);
        std::unique_ptr<CqvBitmapBase> small(large->getBlock(box, 0));
        ASSERT_NE(small, nullptr);
        EXPECT_NEAR(small->getOrigin().first, 0.5 + box.left / 10.0, 1e-9);
        EXPECT_NEAR(small->getOrigin().second, 0.5 + box.top / 10.0, 1e-9);

        const Counted fromLarge = count(*large);
        const Counted fromSmall = count(*small);
        ASSERT_EQ(fromLarge.input.size(), 3u);
        ASSERT_EQ(fromLarge.input[0].size(), 256u);
        EXPECT_EQ(fromSmall.input, fromLarge.input);
        EXPECT_EQ(fromSmall.output, fromLarge.output);
        ASSERT_EQ(fromLarge.points.size(), 2);
        EXPECT_GE(fromLarge.points[0].first, 0.0);
        EXPECT_EQ(fromSmall.points, fromLarge.points);
    }
}

// A frame as wide as the bitmap (the preview's own frame, whose box often ends a row short of
// the bitmap) is counted in place through a view of its rows: its histograms and extreme points
// are those of a copy of the box, for a straight and a turned frame, a box ending a row short
// and one of inner rows.
TEST(ScanFrameUpdateQueue, ABoxOfWholeRowsCountsLikeACopyOfIt)
{
    using NqvTestPixels::RGB16;
    struct Case
    {
        const char* name;
        CqvRotatedRectD area;
        int rowsBelow; // the bitmap's rows below the box
    };
    const Case cases[] = {
        {"straight, a row short", CqvRotatedRectD(1, 1, 3, 4, 0), 1},
        {"straight, inner rows", CqvRotatedRectD(1, 1.3, 3, 3.5, 0), 6},
        {"turned, a row short", CqvRotatedRectD(1, 1, 3, 4, 20), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bitmap at 10 dpi as wide as the frame's box, with rows above and below it, every
        // pixel a value of its own in each channel; the darkest and brightest pixels lie in
        // the rows outside the box.
        const CqvRectD bounds = c.area.boundingRect();
        const int left = int(std::trunc(bounds.left * 10)), right = int(std::trunc(bounds.right * 10));
        const int top = int(std::trunc(bounds.top * 10)), bottom = int(std::trunc(bounds.bottom * 10));
        const int above = 3;
        const int width = right - left, height = bottom - top + above + c.rowsBelow;
        auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(10.0, 10.0));
        bitmap->setOrigin(qMakePair(left / 10.0, (top - above) / 10.0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>(
                    {double((x * 2311 + y * 977) % 60000 + 1000), double((x * y * 131) % 60000 + 1000),
                        double((x * 37 + 4001 * y) % 60000 + 1000)});
        NqvTestBitmaps::pixel(*bitmap, 2, 0) = NqvTestBitmaps::pixelOf<RGB16>({0.0, 0.0, 0.0});
        NqvTestBitmaps::pixel(*bitmap, 3, height - 1) = NqvTestBitmaps::pixelOf<RGB16>({65535.0, 65535.0, 65535.0});
        const CqvRect box(0, above, width, above + bottom - top);
        std::unique_ptr<CqvBitmapBase> copy(bitmap->getBlock(box, 0));
        ASSERT_NE(copy, nullptr);

        struct Counted
        {
            std::vector<CqvArray> input, output;
            CqvExtremePointInformation points;
        };
        const auto count = [&c](const CqvBitmapBase& counted) {
            auto frame = makeControlledFrame();
            frame->setAreaInches(c.area);
            auto* gradation
                = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
            Counted result;
            if (!gradation) return result;
            frame->updateHistogramsFromBitmap(&counted, false);
            frame->updateHistogramsFromBitmap(&counted, true);
            for (int k = 0; k < 3; ++k) {
                result.input.push_back(gradation->getInputHistogram(k));
                result.output.push_back(gradation->getOutputHistogram(k));
            }
            result.points = frame->getExtremePointInformation();
            return result;
        };
        const Counted inPlace = count(*bitmap);
        const Counted fromCopy = count(*copy);
        ASSERT_EQ(fromCopy.input.size(), 3u);
        ASSERT_EQ(fromCopy.input[0].size(), 65536u);
        EXPECT_EQ(inPlace.input, fromCopy.input);
        EXPECT_EQ(inPlace.output, fromCopy.output);
        ASSERT_EQ(fromCopy.points.size(), 2);
        EXPECT_GT(fromCopy.points[0].first, 0.0) << "the darkest pixel outside the box is not counted";
        EXPECT_LT(fromCopy.points[1].first, 1.0) << "the brightest pixel outside the box is not counted";
        EXPECT_EQ(inPlace.points, fromCopy.points);
        // The counted pixels are the bitmap's own, left as they were.
        std::unique_ptr<CqvBitmapBase> after(bitmap->getBlock(box, 0));
        EXPECT_EQ(after->getMD5Hash(), copy->getMD5Hash());
    }
}

TEST(ScanFrameUpdateQueue, AFrameOverAWholePreviewCountsItsLastRow)
{
    using NqvTestPixels::RGB16;
    // A preview of a 3 x 2 inch picture whose sides are each rounded to whole pixels, 31 x 21,
    // so its rows are a little denser than its columns; the frame is the whole picture. The
    // last row alone holds a value of its own.
    const int width = 31, height = 21;
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(width / 3.0, height / 2.0));
    bitmap->setOrigin(qMakePair(0.0, 0.0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({1000.0, 1000.0, 1000.0});
    for (int x = 0; x < width; ++x)
        NqvTestBitmaps::pixel(*bitmap, x, height - 1) = NqvTestBitmaps::pixelOf<RGB16>({50000.0, 50000.0, 50000.0});

    auto frame = makeControlledFrame();
    frame->setAreaInches(CqvRotatedRectD(0, 0, 3, 2, 0));
    auto* gradation = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(gradation, nullptr);
    frame->updateHistogramsFromBitmap(bitmap.get(), false);
    frame->updateHistogramsFromBitmap(bitmap.get(), true);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(gradation->getInputHistogram(k).size(), 65536u);
        EXPECT_GT(gradation->getInputHistogram(k)[1000], 0) << "the rows above are counted";
        EXPECT_GT(gradation->getInputHistogram(k)[50000], 0) << "the last row is counted in the input";
        EXPECT_GT(gradation->getOutputHistogram(k)[50000], 0) << "the last row is counted in the output";
    }
}

TEST(ScanFrameUpdateQueue, ANewFrameInsetTakesTheExtremePointsOfTheLastResultAgain)
{
    using NqvTestPixels::RGBA8;
    auto frame = makeControlledFrame(); // area (1, 1) to (3, 4) inches
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    // The last result at 10 dpi: the frame is pixels (10, 10) to (30, 40). The darkest pixel
    // lies near the frame's corner, a slightly brighter one at its centre.
    QTemporaryDir folder;
    CqvBitmapT<RGBA8> result;
    ASSERT_TRUE(result.createBitmap(CqvSizeT<int>(40, 50), EqvColorMode_RGB, 0));
    const auto grey = [](double v) { return NqvTestBitmaps::pixelOf<RGBA8>({v, v, v, 255}); };
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) NqvTestBitmaps::pixel(result, x, y) = grey(100);
    NqvTestBitmaps::pixel(result, 12, 14) = grey(0);
    NqvTestBitmaps::pixel(result, 20, 25) = grey(20);
    result.setResolution(qMakePair(10.0, 10.0));
    const QString path = folder.filePath(QStringLiteral("result.tif"));
    ASSERT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, result));
    control->setBitmapSource(QLatin1String(CqvControl::outputName), QStringLiteral("file:") + path);

    CqvFilterOptions& o = options();
    const double inset = o.getAutoFrameInset();
    o.setAutoFrameInset(0.1);
    frame->updateAutoFrameInset();
    ASSERT_EQ(frame->getExtremePointInformation().size(), 2);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].second.x, 1.25, 1e-9);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].second.y, 1.45, 1e-9);
    // Four fifths cut off: only the centre is looked at.
    o.setAutoFrameInset(0.8);
    frame->updateAutoFrameInset();
    ASSERT_EQ(frame->getExtremePointInformation().size(), 2);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].second.x, 2.05, 1e-9);
    EXPECT_NEAR(frame->getExtremePointInformation()[0].second.y, 2.55, 1e-9);
    o.setAutoFrameInset(inset);
}
