// The road of a prescan through the preview: strips of a real prescan on the scripted scanner
// reach the preview area, the frames render them on their controls and the collect thread
// assembles the display bitmap; and the update requests and collect jobs on their own.
#include "../Control/qvProcessTestSupport.h"
#include "Control/qvPrescan.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Bitmaps/qvCopyBitmapThread.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QMutexLocker>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;

// The preview of the scripted scanner's 1 × 0.5 inches at 300 × 150 pixels.
void setUpPreview(CqvPreviewArea& area)
{
    setUpScriptedPreview(area, kWidth, kHeight);
}

// Pixels equal in the rectangle; the first difference is reported.
::testing::AssertionResult sameIn(const CqvBitmapBase& a, const CqvBitmapBase& b, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (!(at(a, x, y) == at(b, x, y)))
                return ::testing::AssertionFailure() << "differs at " << x << "," << y << ": " << at(a, x, y)[0]
                                                     << " against " << at(b, x, y)[0];
    return ::testing::AssertionSuccess();
}

// The strips of a prescan assembled as the prescan delivered them (the last strip of each row
// counts), for re-sending as one whole output.
struct SqvStripRecorder
{
    std::unique_ptr<CqvBitmapBase> whole;
    void add(const CqvBitmapBaseSPtr& strip, const CqvRect& rect)
    {
        if (!whole)
            whole.reset(createBitmapByPixelType(
                strip->getPixelTypeId(), strip->getColorMode(), CqvSizeT<int>(kWidth, kHeight), 0));
        whole->setBlock(CqvPointT<int>(rect.left, rect.top), strip.data());
        whole->setResolution(qMakePair(strip->getResolutionX(), strip->getResolutionY()));
    }
};

class PreviewRoad : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
    }
};
} // namespace

TEST_F(PreviewRoad, aPrescanReachesTheDisplayBitmapByteForByteInOneValidBand)
{
    struct Case
    {
        const char* name;
        int stripHeight;
        bool resendWhole;
    };
    const Case cases[] = {{"16-row strips", 16, false}, {"64-row strips", 64, false},
        {"one strip of the whole height", kHeight, false}, {"a whole output sent again", 64, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NqvProcessTest::CqvScriptedScannerFactory::script().stripHeight = c.stripHeight;
        CqvPreviewArea area;
        setUpPreview(area);
        // Two frames over parts of the preview, their chains empty like the back frame's.
        area.addScanFrame(chainFrame(CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A")), true);
        area.addScanFrame(chainFrame(CqvRotatedRectD(0.4, 0.05, 0.9, 0.45, 0.0), QStringLiteral("B")), true);
        QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
        QSignalSpy collected(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);

        SqvPrescanParameters parameters = NqvProcessTest::scanParameters<SqvPrescanParameters>();
        // The prescan keeps the scanned rows, the reference for the display.
        parameters.it8MinimumCalibrationZoomResolution = 300.0;
        area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
        CqvPrescan prescan(parameters, &area, QString());
        ASSERT_TRUE(prescan.isInitialised());
        SqvStripRecorder recorder;
        QObject::connect(&prescan, &CqvPrescan::signalQueuedSendImageStrip, &area,
            [&](CqvBitmapBaseSPtr strip, CqvRect rect) { recorder.add(strip, rect); }, Qt::QueuedConnection);
        if (c.resendWhole)
            QObject::connect(&prescan, &CqvPrescan::signalQueuedImageComplete, &area, [&] {
                area.slotSetBitmapBlock(CqvBitmapBaseSPtr(recorder.whole->clone()), CqvRect(0, 0, kWidth, kHeight));
            }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }));
        ASSERT_TRUE(settle(area));

        std::unique_ptr<CqvBitmapBase> scanned(prescan.takeCalibrationCopy());
        ASSERT_TRUE(scanned);
        QString why;
        ASSERT_TRUE(CqvScriptedScanner::matchesGradient(*scanned, CqvScriptedScanner::Main, 0, kHeight, &why))
            << why.toStdString();
        // The gradient in the display's pixel type, converted as every strip was.
        std::unique_ptr<CqvBitmapBase> expected(
            createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), CqvSizeT<int>(kWidth, kHeight), 0));
        expected->setBlock(CqvPointT<int>(0, 0), scanned.get());
        std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(sameIn(*shown, *expected, QRect(0, 0, kWidth, kHeight)));
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion().rectCount(), 1);
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, kWidth, kHeight));
        EXPECT_GT(collected.count(), 0);
        EXPECT_EQ(area.collect().pendingUpdateRequestCount(), 0);
    }
}

TEST_F(PreviewRoad, ofTwoOverlappingFramesTheFirstLiesOnTopAndAKeptFrontFrameStaysAsItWas)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* first = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.4, 0.0), QStringLiteral("first"), -0.6f);
    CqvScanFrame* second = chainFrame(CqvRotatedRectD(0.3, 0.05, 0.8, 0.45, 0.0), QStringLiteral("second"), 0.6f);
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.85, 0.1, 0.98, 0.3, 0.0), QStringLiteral("front"), -0.3f);
    area.addScanFrame(first, true);
    area.addScanFrame(second, true);
    area.addScanFrame(front, true);
    ASSERT_EQ(area.getFrontFrame(), front);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    for (int top = 0; top < kHeight; top += 40)
        area.slotSetBitmapBlock(shared(strip(kWidth, top, std::min(top + 40, kHeight))),
            CqvRect(0, top, kWidth, std::min(top + 40, kHeight)));
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    ASSERT_TRUE(settle(area));

    std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
    std::unique_ptr<CqvBitmapBase> firstOut(first->cloneOutBitmap());
    std::unique_ptr<CqvBitmapBase> secondOut(second->cloneOutBitmap());
    std::unique_ptr<CqvBitmapBase> preview(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, kWidth, kHeight), 0));
    ASSERT_TRUE(shown && firstOut && secondOut && preview);
    // Their chains do change the pixels, so that the assertions below can tell them apart.
    ASSERT_FALSE(at(*firstOut, 150, 75) == at(*secondOut, 150, 75));
    // The overlap (0.3 .. 0.6 × 0.1 .. 0.4 inches) shows the first frame, the rest of the
    // second frame the second, outside every frame the back frame's empty chain.
    EXPECT_TRUE(sameIn(*shown, *firstOut, QRect(QPoint(92, 32), QPoint(178, 118))));
    EXPECT_TRUE(sameIn(*shown, *secondOut, QRect(QPoint(182, 17), QPoint(238, 133))));
    EXPECT_TRUE(sameIn(*shown, *preview, QRect(QPoint(0, 0), QPoint(25, 149))));

    // The front frame's output changes, but a collection that keeps it leaves its pixels.
    const QRect frontPixels(QPoint(257, 32), QPoint(292, 88));
    std::unique_ptr<CqvBitmapBase> black(area.createFrameOutBitmap());
    black->fill(0.0f);
    front->setOutBitmap(black.release(), QRegion(0, 0, kWidth, kHeight));
    QSignalSpy collected(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);
    area.slotUpdateNonFrontScanFrames();
    ASSERT_TRUE(waitUntil([&] { return collected.count() > 0; }));
    ASSERT_TRUE(settle(area));
    std::unique_ptr<CqvBitmapBase> kept(area.bitmaps().cloneOutBitmap());
    EXPECT_TRUE(sameIn(*kept, *shown, frontPixels));
    // A collection that does not keep it shows the new output.
    ASSERT_TRUE(area.collect().collectBlock(CqvRect(0, 0, kWidth, kHeight), false));
    std::unique_ptr<CqvBitmapBase> renewed(area.bitmaps().cloneOutBitmap());
    EXPECT_EQ(at(*renewed, 270, 60)[0], 0);
}

// The collection reads a frame's processed pixels in place (through a view of whole rows, or a
// copy of a narrower block): the reader gets what the frame's copy of the same block holds, and
// the display takes the frames' pixels byte for byte, for a whole-width back frame and a turned
// front frame as wide as the preview.
TEST_F(PreviewRoad, framesProcessedPixelsAreReadInPlaceAsTheirCopiesHoldThem)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 1000)), CqvRect(0, 0, kWidth, kHeight));
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(-0.05, 0.1, 1.05, 0.4, 8.0), QStringLiteral("front"));
    area.addScanFrame(front, true);
    ASSERT_TRUE(settle(area));
    ASSERT_EQ(area.getFrontFrame(), front);
    CqvScanFrame* back = area.getBackFrame();
    ASSERT_NE(back, nullptr);
    // Outputs of their own: the back frame the pattern, the front frame the pattern moved.
    const auto output = [&](int shift) {
        std::unique_ptr<CqvBitmapBase> out(area.createFrameOutBitmap());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                NqvTestBitmaps::pixel(static_cast<Bitmap16&>(*out), x, y) = patternPixel(x + shift, y + 2 * shift);
        return out;
    };

    struct Case
    {
        const char* name;
        QRegion updated;
        CqvRect rect;
    };
    const Case cases[] = {
        {"whole rows", QRegion(0, 0, kWidth, kHeight), CqvRect(0, 20, kWidth, 90)},
        {"whole rows of two bands", QRegion(0, 0, kWidth, 40) | QRegion(0, 60, kWidth, 50), CqvRect(0, 0, kWidth, kHeight)},
        {"a narrower block", QRegion(0, 0, kWidth, kHeight), CqvRect(30, 10, 200, 120)},
        {"an L of two rectangles", QRegion(0, 0, kWidth, 50) | QRegion(0, 50, 120, 60), CqvRect(0, 0, kWidth, kHeight)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CqvScanFrame* frame : {back, front}) {
            SCOPED_TRACE(frame == back ? "back frame" : "front frame");
            frame->setOutBitmap(output(frame == back ? 0 : 7).release(), c.updated);
            QRegion copiedRegion;
            std::unique_ptr<CqvBitmapBase> copy(frame->updateQueue().copyProcessedOutBitmapBlock(c.rect, &copiedRegion));
            ASSERT_NE(copy, nullptr);
            bool called = false;
            EXPECT_TRUE(frame->updateQueue().readProcessedOutBitmapBlock(c.rect, [&](const CqvBitmapBase& block, const QRegion& region) {
                called = true;
                EXPECT_EQ(region, copiedRegion);
                EXPECT_EQ(block.getSize(), copy->getSize());
                EXPECT_EQ(block.getPixelTypeId(), copy->getPixelTypeId());
                EXPECT_EQ(block.getColorMode(), copy->getColorMode());
                EXPECT_EQ(block.getMD5Hash(), copy->getMD5Hash());
            }));
            EXPECT_TRUE(called);
        }
    }
    // Nothing processed there: no call.
    back->setOutBitmap(output(0).release(), QRegion(0, 0, kWidth, 40));
    EXPECT_FALSE(back->updateQueue().readProcessedOutBitmapBlock(CqvRect(0, 50, kWidth, 100), [](const CqvBitmapBase&, const QRegion&) {
        ADD_FAILURE() << "called without processed pixels";
    }));

    // The display: inside the turned front frame its pixels, outside it the back frame's.
    std::unique_ptr<CqvBitmapBase> backOut(output(0));
    std::unique_ptr<CqvBitmapBase> frontOut(output(7));
    back->setOutBitmap(output(0).release(), QRegion(0, 0, kWidth, kHeight));
    front->setOutBitmap(output(7).release(), QRegion(0, 0, kWidth, kHeight));
    ASSERT_TRUE(area.collect().collectBlock(CqvRect(0, 0, kWidth, kHeight), false));
    std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(sameIn(*shown, *backOut, QRect(0, 0, kWidth, 3)));
    EXPECT_TRUE(sameIn(*shown, *backOut, QRect(0, kHeight - 3, kWidth, 3)));
    EXPECT_TRUE(sameIn(*shown, *frontOut, QRect(0, 60, kWidth, 30)));
}

// A changed setting reruns a frame's chain over the input its control still holds (no new
// copy of the preview is taken for it): the frame's pixels are the bytes of a frame that ran
// that setting from the start, and a rerun after the control lost that input copies it again.
TEST_F(PreviewRoad, aChangedSettingRerunsOverTheHeldInputWithTheBytesOfAFreshRun)
{
    CqvPreviewArea area;
    setUpPreview(area);
    // Two frames over the same area: one to change, one with the changed setting from the start.
    const CqvRotatedRectD where(0.1, 0.1, 0.6, 0.4, 0.0);
    CqvScanFrame* changed = chainFrame(where, QStringLiteral("changed"), -0.6f);
    CqvScanFrame* fresh = chainFrame(where, QStringLiteral("fresh"), 0.6f);
    area.addScanFrame(changed, true);
    area.addScanFrame(fresh, true);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    ASSERT_TRUE(settle(area));
    CqvControl* control = changed->getControl();
    const auto input = [control] {
        QMutexLocker locker(&control->bitmapLock());
        return static_cast<const void*>(control->getInputBitmap(false));
    };
    const void* held = input();
    ASSERT_NE(held, nullptr);

    // The new setting, and the control's call for a new run of the frame, as a panel's edit makes it.
    const auto rerun = [control] {
        QMetaObject::invokeMethod(control, "signalUpdate", Qt::DirectConnection, Q_ARG(int, 102), Q_ARG(QString, QString()));
    };
    // The rerun starts at its turn in the queue, with no copy thread and no events in between:
    // with runs held back it is handed to the task control at once.
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    installGradation(*control, 0.6f);
    tasks.setStartEnabled(false);
    rerun();
    changed->updateQueue().workOnNextRectInQueue();
    const bool handedOver = changed->isRunFlagSet() && tasks.isRunning(changed->getControlID());
    const bool copying = changed->updateQueue().isWorkThreadBusy();
    tasks.setStartEnabled(true);
    EXPECT_TRUE(handedOver);
    EXPECT_FALSE(copying);
    tasks.execute(changed->getControlID(), false);
    ASSERT_TRUE(settle(area));
    EXPECT_EQ(input(), held) << "the rerun keeps the input it had";
    const CqvRect pixels = changed->getPixelRect(true);
    ASSERT_FALSE(pixels.isEmpty());
    std::unique_ptr<CqvBitmapBase> rerunOut(changed->updateQueue().copyOutBitmapBlock(pixels));
    std::unique_ptr<CqvBitmapBase> fromStart(fresh->updateQueue().copyOutBitmapBlock(pixels));
    std::unique_ptr<CqvBitmapBase> before(area.bitmaps().getInBitmapBlock(pixels, 0));
    ASSERT_TRUE(rerunOut && fromStart && before);
    EXPECT_NE(rerunOut->getMD5Hash(), before->getMD5Hash()) << "the chain changes the pixels";
    EXPECT_EQ(rerunOut->getMD5Hash(), fromStart->getMD5Hash());

    // The work stopped: the next run takes a new copy of the preview, with the same result.
    changed->updateQueue().stopWork();
    rerun();
    ASSERT_TRUE(settle(area));
    EXPECT_NE(input(), nullptr);
    std::unique_ptr<CqvBitmapBase> again(changed->updateQueue().copyOutBitmapBlock(pixels));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getMD5Hash(), fromStart->getMD5Hash());
}

// The 100 % view: a new result of the front frame is collected into the display first, and
// the bitmap cache copies it (with its monitor image) only then, byte for byte; a second result
// while the collection runs starts no copy of its own before it either.
TEST_F(PreviewRoad, theCacheCopiesTheFrontFramesResultAfterTheCollectionThatShowsIt)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 1000)), CqvRect(0, 0, kWidth, kHeight));
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0, 0, 1, 0.5, 0), QStringLiteral("front"));
    area.addScanFrame(front, true);
    ASSERT_TRUE(settle(area));
    area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5));
    area.zoom().setPreview100Shown(true);
    ASSERT_TRUE(area.zoom().isPreview100Shown());
    const std::unique_ptr<Bitmap16> result = strip(kWidth, 0, kHeight, -1, kWidth);
    ASSERT_TRUE(front->keepFullAreaResult(*result));
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    const auto copies = [&] { return cache.findChildren<CqvCopyBitmapThread*>().size(); };
    ASSERT_EQ(copies(), 0);

    const CqvRect whole(0, 0, kWidth, kHeight);
    QSignalSpy shown(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);
    area.slotRepaintPreview(whole, front);
    // The collection reports on this thread, so nothing has been copied before it ends.
    EXPECT_TRUE(area.collect().getCollectThread()->isRunning() || area.collect().pendingCollectJobCount() > 0);
    area.slotRepaintPreview(whole, front);
    EXPECT_EQ(copies(), 0);
    const QImage expected = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(result.get());
    ASSERT_FALSE(expected.isNull());
    ASSERT_TRUE(waitUntil([&] { return cache.getFrontFrameImage() == expected; }));
    EXPECT_GE(shown.count(), 1);
    ASSERT_TRUE(settle(area));
    ASSERT_TRUE(waitUntil([&] { return copies() == 0; }));
    const std::unique_ptr<CqvBitmapBase> copied(cache.getFrontFrameBlock(whole));
    ASSERT_TRUE(copied);
    EXPECT_TRUE(sameIn(*copied, *result, QRect(0, 0, kWidth, kHeight)));
    // The display holds the result where the frame lies.
    {
        QMutexLocker locker(&area.bitmaps().outBitmapMutex());
        const CqvBitmapBase* out = area.bitmaps().outBitmapLocked();
        ASSERT_TRUE(out);
        EXPECT_TRUE(sameIn(*out, *result, QRect(1, 1, kWidth - 2, kHeight - 2)));
    }
}

namespace {
// Counts the copies the bitmap cache starts: each is a child made of the cache (the cache has
// no other children).
class CqvCopyCounter : public QObject
{
public:
    explicit CqvCopyCounter(QObject* cache) { cache->installEventFilter(this); }
    int started = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) ++started;
        return false;
    }
};
} // namespace

// While the 100 % view shows, the front frame repaints every block it delivers. Before its
// first whole-frame result no repaint starts a copy, and a copy that finds no result (the
// view's opening asks for one) leaves the cache the bitmap it holds; a result, once there, is
// copied once however many repaints follow, and a newer one (a new run, strokes written into
// it) once more.
TEST_F(PreviewRoad, eachWholeFrameResultIsCopiedOnceAndNoCopyEmptiesTheCache)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 1000)), CqvRect(0, 0, kWidth, kHeight));
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0, 0, 1, 0.5, 0), QStringLiteral("front"));
    area.addScanFrame(front, true);
    ASSERT_TRUE(settle(area));
    area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5));
    area.zoom().setPreview100Shown(true);
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    // What the cache holds meanwhile: the render-scale picture of the frame, say.
    const std::unique_ptr<Bitmap16> held = strip(kWidth, 0, kHeight, 2000, kWidth);
    cache.setFrontFrameBitmap(held->clone(), false);
    CqvCopyCounter counter(&cache);
    const CqvRect whole(0, 0, kWidth, kHeight);
    // Each repaint after the last one's collection and copies are through, as the blocks of a
    // run come.
    const auto repaints = [&](int count) {
        for (int i = 0; i < count; ++i) {
            area.slotRepaintPreview(whole, front);
            if (!settle(area) || !waitUntil([&] { return cache.findChildren<CqvCopyBitmapThread*>().isEmpty(); }))
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    };
    const auto holds = [&](const CqvBitmapBase& bitmap) {
        const std::unique_ptr<CqvBitmapBase> copied(cache.getFrontFrameBlock(whole));
        return copied && sameIn(*copied, bitmap, QRect(0, 0, kWidth, kHeight));
    };

    ASSERT_TRUE(repaints(3));
    EXPECT_EQ(counter.started, 0) << "copies before the frame's first result";
    EXPECT_TRUE(holds(*held));
    cache.startFrontFrameCopy(true);
    ASSERT_TRUE(waitUntil([&] { return cache.findChildren<CqvCopyBitmapThread*>().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(holds(*held)) << "an empty copy emptied the cache";
    counter.started = 0;

    const struct
    {
        const char* name;
        std::unique_ptr<Bitmap16> result;
        bool strokes;
    } results[] = {{"the first run's result", strip(kWidth, 0, kHeight, -1, kWidth), false},
        {"a later run's result", strip(kWidth, 0, kHeight, 3000, kWidth), false},
        {"strokes written into it", strip(kWidth, 0, kHeight, 4000, kWidth), true}};
    int expectedCopies = 1;
    for (const auto& r : results) {
        SCOPED_TRACE(r.name);
        if (r.strokes) {
            CqvLockedBitmapWrite inPlace = front->bitmaps().getBitmap100();
            inPlace->setBlock(CqvPointT<int>(0, 0), r.result.get());
        } else {
            ASSERT_TRUE(front->keepFullAreaResult(*r.result));
        }
        if (r.strokes) front->bitmaps().updateAfterClone();
        ASSERT_TRUE(repaints(4));
        ASSERT_TRUE(waitUntil([&] { return holds(*r.result); }));
        EXPECT_EQ(counter.started, expectedCopies);
        ++expectedCopies;
    }
}

TEST_F(PreviewRoad, collectJobsAreQueuedOncePerRectangleAndFlagWhileTheThreadRuns)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    // The strip's own collection runs first and is over: a run that had not yet begun when the
    // watcher below is connected would announce its start with the first job still queued.
    ASSERT_TRUE(settle(area));
    ASSERT_TRUE(area.collect().getCollectThread()->wait(10000));
    const QRegion region(0, 0, 100, 50);
    int pendingWhileRunning = -1;
    QObject context;
    // The thread waits at its start until the main thread has queued more jobs: those are not
    // handed over, so the queue can be seen.
    QObject::connect(area.collect().getCollectThread(), &QThread::started, &context, [&] {
        area.collect().collectRegion(region, false);
        area.collect().collectRegion(region, false);
        area.collect().collectRegion(region, true);
        pendingWhileRunning = area.collect().pendingCollectJobCount();
    }, Qt::BlockingQueuedConnection);
    area.collect().collectRegion(QRegion(0, 0, 10, 10), false);
    ASSERT_TRUE(waitUntil([&] { return pendingWhileRunning >= 0; }));
    QObject::disconnect(area.collect().getCollectThread(), &QThread::started, &context, nullptr);
    EXPECT_EQ(pendingWhileRunning, 2);
    // The jobs queued meanwhile run after the first batch.
    ASSERT_TRUE(settle(area));
    EXPECT_EQ(area.collect().pendingCollectJobCount(), 0);
    // The thread may still be on its way out after its last job; a loaded machine shows it.
    ASSERT_TRUE(area.collect().getCollectThread()->wait(10000));

    // A region outside the valid rows queues nothing and starts no thread.
    area.prescan().initBitmap(false);
    QSignalSpy collected(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);
    area.collect().collectRegion(QRegion(0, 0, kWidth, kHeight), false);
    EXPECT_EQ(area.collect().pendingCollectJobCount(), 0);
    EXPECT_FALSE(area.collect().getCollectThread()->isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(collected.count(), 0);
}

TEST_F(PreviewRoad, updateRequestsAreTickedOffByTheirFramesAndAnnounceTheLastOnce)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* frame = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A"));
    CqvScanFrame* away = chainFrame(CqvRotatedRectD(2, 2, 3, 3, 0.0), QStringLiteral("away"));
    area.addScanFrame(away, true);
    area.addScanFrame(frame, true);
    QSignalSpy updated(&area, &CqvPreviewArea::signalScanFramesUpdated);
    const CqvRect block(0, 0, kWidth, 40);
    area.collect().queueUpdateRequest(block);
    area.collect().queueUpdateRequest(CqvRect(0, 40, kWidth, 80));
    const QList<SqvUpdateRequest> requests = area.collect().getUpdateRequests();
    ASSERT_EQ(requests.size(), 2);
    // The back frame and the frame under the block; the frame outside the visible area owes nothing.
    EXPECT_EQ(requests.at(0).pendingFrames, (QList<const CqvScanFrame*> {area.getBackFrame(), frame}));
    EXPECT_EQ(requests.at(0).state, 1);

    struct Step
    {
        const CqvScanFrame* frame;
        CqvRect reported;
        bool collectNeeded;
        bool outside;
        int left;
        int updatedSignals;
    };
    const Step steps[] = {
        // A block that holds no request's block matches nothing.
        {frame, CqvRect(0, 0, kWidth, 20), false, true, 2, 0},
        {frame, CqvRect(0, 0, kWidth, 80), false, false, 2, 0},
        {area.getBackFrame(), CqvRect(0, 0, kWidth, 40), true, false, 1, 0},
        {area.getBackFrame(), CqvRect(0, 0, kWidth, 80), true, false, 0, 1},
        // Nothing left: no second announcement.
        {area.getBackFrame(), CqvRect(0, 0, kWidth, 80), false, true, 0, 1},
        // No frame named: a collection is needed.
        {nullptr, CqvRect(0, 0, kWidth, 80), true, false, 0, 1},
    };
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.collect().queueUpdateRequest(block);
    area.collect().queueUpdateRequest(CqvRect(0, 40, kWidth, 80));
    for (const Step& s : steps) {
        CqvRect reported = s.reported;
        bool collectNeeded = false, outside = false;
        area.collect().completeUpdateRequests(s.frame, reported, collectNeeded, outside);
        EXPECT_EQ(collectNeeded, s.collectNeeded) << s.reported.bottom;
        EXPECT_EQ(outside, s.outside) << s.reported.bottom;
        EXPECT_EQ(area.collect().pendingUpdateRequestCount(), s.left) << s.reported.bottom;
        EXPECT_EQ(updated.count(), s.updatedSignals) << s.reported.bottom;
    }

    // A region replaces every request by one per rectangle, owed by the front frame; an empty
    // region leaves none.
    area.collect().queueUpdateRequest(block);
    QRegion two(0, 0, 10, 10);
    two |= QRegion(50, 50, 10, 10);
    area.collect().queueUpdateRequestsForRegion(two);
    const QList<SqvUpdateRequest> replaced = area.collect().getUpdateRequests();
    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced.at(0).getBlock(), CqvRect(0, 0, 10, 10));
    EXPECT_EQ(replaced.at(1).getBlock(), CqvRect(50, 50, 60, 60));
    EXPECT_EQ(replaced.at(1).pendingFrames, (QList<const CqvScanFrame*> {frame}));
    area.collect().queueUpdateRequestsForRegion(QRegion());
    EXPECT_EQ(area.collect().pendingUpdateRequestCount(), 0);
}

TEST_F(PreviewRoad, theCollectThreadTellsWhetherAnyJobChangedTheDisplay)
{
    CqvPreviewArea area;
    area.setInBitmapSize(CqvSizeT<int>(kWidth, kHeight));
    CqvCollectBitmapThread thread(&area);
    // Without a display bitmap no job assembles anything.
    thread.setJobs({new SqvCollectJob {CqvRect(0, 0, 10, 10), false}, new SqvCollectJob {CqvRect(0, 0, 5, 5), true}});
    QSignalSpy finished(&thread, &CqvCollectBitmapThread::signalCollectionFinished);
    thread.start();
    ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(thread.hasCollected());
    EXPECT_EQ(finished.count(), 1);

    setUpPreview(area);
    CqvScanFrame* frame = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A"));
    area.addScanFrame(frame, true);
    std::unique_ptr<CqvBitmapBase> output(area.createFrameOutBitmap());
    frame->setOutBitmap(output.release(), QRegion(0, 0, kWidth, kHeight));
    thread.setJobs({new SqvCollectJob {CqvRect(200, 0, 210, 10), false},
        new SqvCollectJob {CqvRect(40, 40, 60, 60), false}});
    thread.start();
    ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(thread.hasCollected());
    // An empty list still reports.
    thread.start();
    ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(thread.hasCollected());
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(PreviewRoad, withOnlyTheBackFrameTheDisplayFollowsItAlsoAfterThePrescan)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    ASSERT_TRUE(settle(area));
    std::unique_ptr<CqvBitmapBase> preview(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, kWidth, kHeight), 0));
    std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(preview && shown);
    EXPECT_TRUE(sameIn(*shown, *preview, QRect(0, 0, kWidth, kHeight)));
    // No prescan runs and no frame exists: the back frame's pixels are still news for the display.
    QSignalSpy collected(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);
    EXPECT_TRUE(area.collect().collectBlock(CqvRect(0, 0, 50, 50), false));
    EXPECT_EQ(collected.count(), 1);
}

// While the prescan is still on its first rows, a block further down has nothing of the back
// frame yet: that is the scan's course, not an error to log.
TEST_F(PreviewRoad, aBlockBelowTheRowsScannedSoFarIsNoErrorDuringThePrescan)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, 40)), CqvRect(0, 0, kWidth, 40));
    ASSERT_TRUE(settle(area));
    CqvLogCapture log;
    area.collect().collectBlock(CqvRect(0, 100, 50, 150), false);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("collectBackFrameOutBitmap")).isEmpty()) << log.text().toStdString();
}

// A block the back frame has output for but nothing valid in is reported as that, not as a
// missing output.
TEST_F(PreviewRoad, aBlockWithoutValidBackFramePixelsIsLoggedAsSuch)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    CqvLogCapture log;
    EXPECT_FALSE(area.collect().collectBlock(CqvRect(kWidth + 10, 0, kWidth + 20, 10), false));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvPreviewArea::collectBackFrameOutBitmap error: no valid "
                                                    "region from backframe for block 310/0 320/10")))
        << log.text().toStdString();
}

// A frame whose output holds nothing valid in its own part of a block is reported; a block
// beside every frame reports nothing for the frames.
TEST_F(PreviewRoad, aFramesPartWithoutValidPixelsIsLoggedAndABlockBesideItIsNot)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* frame = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.4, 0.0), QStringLiteral("half"), -0.6f);
    area.addScanFrame(frame, true);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    ASSERT_TRUE(settle(area));
    // Only the frame's left part (30 .. 90 of its 30 .. 180 pixels) holds its output.
    std::unique_ptr<CqvBitmapBase> output(area.createFrameOutBitmap());
    ASSERT_TRUE(output);
    output->fill(0.0f);
    frame->setOutBitmap(output.release(), QRegion(30, 30, 60, 90));

    const QString message = QStringLiteral("qvDebug: CqvPreviewArea::collectScanFrameOutBitmap no valid region");
    {
        CqvLogCapture log;
        area.collect().collectBlock(CqvRect(120, 40, 160, 80), false);
        EXPECT_TRUE(log.lines().contains(message)) << log.text().toStdString();
    }
    {
        CqvLogCapture log;
        area.collect().collectBlock(CqvRect(40, 40, 80, 80), false);
        area.collect().collectBlock(CqvRect(220, 40, 260, 80), false);
        EXPECT_FALSE(log.lines().contains(message)) << log.text().toStdString();
    }
}

// Activating the front frame again with a repaint asked for assembles the display anew.
TEST_F(PreviewRoad, activatingWithARepaintAssemblesTheDisplayAgain)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A"));
    area.addScanFrame(front, true);
    ASSERT_TRUE(settle(area));
    ASSERT_TRUE(area.collect().getCollectThread()->wait(10000));
    QSignalSpy collected(&area, &CqvPreviewArea::signalOutBitmapBlockChanged);
    area.activateScanFrame(front, true);
    ASSERT_TRUE(waitUntil([&] { return collected.count() > 0; }));
    EXPECT_EQ(area.getFrontFrame(), front);
    ASSERT_TRUE(settle(area));
}

// An automatic gradation made before a Deepstack prescan is made again once the merged bitmap
// has come; it is carried out once.
TEST_F(PreviewRoad, aPendingGradationRunsWhenTheDeepstackBitmapArrives)
{
    NqvProcessTest::CqvScriptedScannerFactory::script().stripHeight = 64;
    CqvPreviewArea area;
    setUpPreview(area);
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    CqvScanFrame* front = CqvScanFrame::createFromSettingsFile(
        300.0, CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A"), info, false);
    ASSERT_TRUE(front && front->getControl() && front->hasFilter(QLatin1String(NqvControlId::qvGradation)));
    area.addScanFrame(front, true);
    CqvParameterSet set;
    set.setValue("PerformedAutoPip", 1);
    front->getControl()->setFilterParameter(QLatin1String(NqvControlId::qvGradation), set);
    area.previewRequests().updatePerformedAutoPip();
    ASSERT_EQ(area.previewRequests().getPerformedAutoPip(), 1);
    QSignalSpy gradationDialog(&area, &CqvPreviewArea::signalDoGradationDialog);
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);

    SqvPrescanParameters parameters = NqvProcessTest::scanParameters<SqvPrescanParameters>();
    parameters.deepstackFactor = 2.0;
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    CqvPrescan prescan(parameters, &area, QString());
    ASSERT_TRUE(prescan.isInitialised());
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && area.bitmaps().hasInBitmapDeepstack(); }));
    EXPECT_EQ(area.previewRequests().getPerformedAutoPip(), 0);
    // Types 1 and 2 start the image automatics, which open the gradation panel first.
    EXPECT_EQ(gradationDialog.count(), 1);
    ASSERT_TRUE(settle(area));
}
