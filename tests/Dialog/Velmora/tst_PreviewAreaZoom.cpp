// Zooming the preview: the limits of a zoom to an area, leaving the 100 % preview, the zoom
// range, the temporary area of a dragged 100 % preview, late render-scale results, and the
// turn and mirrors in which the widget shows the preview.
#include "Dialog/Velmora/qvCollectBitmapThread.h"
#include "Dialog/Velmora/qvPreviewBitmapCache.h"
#include "Render/qvRenderScaleThread.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>

#include <limits>

namespace {
class PreviewAreaZoom : public CqvPreviewWidgetFixture
{
protected:
    // Starts each test with a prepared bitmap, an empty back frame and a front frame from 0.1 to
    // 0.6 on both axes. Expected areas further down are derived from these bounds.
    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        area.initBitmap(false);
        NqvPreviewTest::emptyBackFrame(area);
        front = addFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
    }
    CqvScanFrame* front = nullptr;
};
} // namespace

// Covers both sides of each limit. Refusing a scale writes a log line, while refusing an area is
// silent, so each case states the two results separately.
TEST_F(PreviewAreaZoom, aZoomTakesScalesUpToTwentyAndAreasDownToTheSmallestShare)
{
    struct Case
    {
        const char* what;
        CqvRectD target;
        double scale;
        bool zooms;
        bool logs;
    };
    // Comparisons with NaN are false, so a plain "greater than 20" test would let it through. The
    // cases make sure that it is refused both as a scale and as a coordinate.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"scale 20", CqvRectD(0.2, 0.2, 0.4, 0.4), 20.0, true, false},
        {"scale 20.0001", CqvRectD(0.2, 0.2, 0.4, 0.4), 20.0001, false, true},
        {"a scale that is no number", CqvRectD(0.2, 0.2, 0.4, 0.4), nan, false, true},
        {"exactly the smallest width", CqvRectD(0.0, 0.2, 1e-4, 0.4), 2.0, true, false},
        {"below the smallest width", CqvRectD(0.0, 0.2, 0.99e-4, 0.4), 2.0, false, false},
        {"below the smallest height", CqvRectD(0.2, 0.0, 0.4, 0.99e-4), 2.0, false, false},
        {"an area that is no number", CqvRectD(0.2, nan, 0.4, 0.4), 2.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns to the whole area before each case, so that a view left by the previous zoom
        // cannot pass for the result of this one.
        area.changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        const double before = area.getZoomScaleOfVisibleArea(false);
        // Created after the view was reset, so that it records just what the zoom itself writes.
        CqvLogCapture log;
        // Nothing stored serves the new area: the zoom asks for a prescan and reports success.
        EXPECT_EQ(area.zoomToArea(c.target, true, false, c.scale, true), c.zooms);
        EXPECT_EQ(area.getVisibleAreaInches() == c.target, c.zooms);
        const bool logged = log.text().contains(QLatin1String("CqvPreviewArea::zoomToArea : Scale factor ("));
        EXPECT_EQ(logged, c.logs);
        // The window's zoom button compares with the scale the view had before the zoom.
        if (c.zooms) EXPECT_DOUBLE_EQ(area.getLastZoomScale(), before);
        if (c.scale == 20.0001)
            EXPECT_TRUE(log.text().contains(QLatin1String("Scale factor (20.000100) too high, exiting.")));
    }
}

// Zooming to the whole area leaves the 100 % preview at scale 2.0 but keeps it at 1.0 and 0.0.
// Tool 38 belongs to that preview and must go with it.
TEST_F(PreviewAreaZoom, aScaledZoomToTheWholeAreaLeavesThe100PreviewAndItsMarkerTool)
{
    const CqvRectD inner(0.2, 0.2, 0.6, 0.6);
    struct Case
    {
        double scale;
        bool keeps;
    };
    for (const Case& c : {Case {1.0, true}, Case {0.0, true}, Case {2.0, false}}) {
        SCOPED_TRACE(c.scale);
        area.changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        area.setPreview100AreaInches(inner);
        area.setPreview100Shown(true);
        area.setFilterAction(QStringLiteral("qvQLR_1"), 38);
        // Guards the starting point: the inner area must count as a 100 % preview, or the checks
        // after the zoom would say nothing about leaving it.
        ASSERT_TRUE(area.isPreview100AreaInsideArea());
        EXPECT_TRUE(area.zoomToArea(CqvRectD(0, 0, 1, 1), true, false, c.scale, true));
        EXPECT_EQ(area.getPreview100Area() == inner, c.keeps);
        EXPECT_EQ(area.isPreview100Shown(), c.keeps);
        EXPECT_EQ(area.getFilterActionType(), c.keeps ? 38 : 0);
        area.clearFilterAction();
    }
    // A tool of no 100 % preview stays armed when the preview is left.
    area.setPreview100AreaInches(inner);
    area.setFilterAction(QStringLiteral("qvGradation"), 2);
    EXPECT_TRUE(area.zoomToArea(CqvRectD(0, 0, 1, 1), true, false, 2.0, true));
    EXPECT_FALSE(area.getPreview100Area().hasArea());
    EXPECT_EQ(area.getFilterActionType(), 2);
}

// The lower end of the range is the smaller of 1.0 and the scale of the whole area. At 320 / 300 =
// 1.07 it is 1.0; at 320 / 600 = 0.53 it is 0.53 itself.
TEST_F(PreviewAreaZoom, theZoomRangeNeverStartsAbove100PercentAndEndsAtTheEditorsHighestResolution)
{
    QSignalSpy range(&area, &CqvPreviewArea::signalZoomRangeChanged);
    QSignalSpy scale(&area, &CqvPreviewArea::signalZoomScaleChanged);
    struct Case
    {
        CqvRectD scanArea;
        bool wholeAbove100;
    };
    // 320 widget pixels over an inch of a 300 dpi frame are 1.07; over two inches 0.53.
    for (const Case& c : {Case {CqvRectD(0, 0, 1, 1), true}, Case {CqvRectD(0, 0, 2, 2), false}}) {
        area.setAreaInches(c.scanArea);
        area.changeVisibleAreaInches(c.scanArea);
        // Setting the areas may already have emitted signals, so the spies are emptied to count
        // the one update asked for next.
        range.clear();
        scale.clear();
        area.slotUpdateZoomRangeAndScale();
        ASSERT_EQ(range.count(), 1);
        const double whole = area.getZoomScaleOfArea(false);
        EXPECT_EQ(whole > 1.0, c.wholeAbove100) << whole;
        EXPECT_DOUBLE_EQ(range.at(0).at(0).toDouble(), c.wholeAbove100 ? 1.0 : whole);
        EXPECT_DOUBLE_EQ(range.at(0).at(1).toDouble(), area.getMaxZoomScale());
        ASSERT_EQ(scale.count(), 1);
        EXPECT_DOUBLE_EQ(scale.at(0).at(0).toDouble(), area.getZoomScaleOfVisibleArea(false));
    }
}

// While the 100 % preview is dragged, updates can repeat with an unchanged area. The number of
// finished collections shows whether a repeat caused new work.
TEST_F(PreviewAreaZoom, theSameTemporaryAreaTwiceRepaintsOnce)
{
    QSignalSpy collected(area.getCollectThread(), &CqvCollectBitmapThread::signalCollectionFinished);
    area.setPreview100Dragging(true);
    area.setTemporaryVisibleAreaInches(CqvRectD(0.1, 0.1, 0.5, 0.5));
    area.slotUpdateTemporaryVisibleAreaInches();
    // The collection runs on a thread, so the area must settle before the count is read; otherwise
    // a late result could be counted in the next step.
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const int first = collected.count();
    EXPECT_GE(first, 1);
    EXPECT_EQ(area.getInBitmapValidRegion(), QRegion(0, 0, kImage, kImage));
    area.slotUpdateTemporaryVisibleAreaInches();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    // Updating with the same area adds no collection, while the shifted area below must raise the
    // count.
    EXPECT_EQ(collected.count(), first);
    area.setTemporaryVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.slotUpdateTemporaryVisibleAreaInches();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_GT(collected.count(), first);
    area.setPreview100Dragging(false);
}

TEST_F(PreviewAreaZoom, aRenderScaleResultAfterThe100PreviewClosedIsDeletedNotCached)
{
    // Runs one render-scale thread to its end and waits until it has been deleted. The slot
    // connected to finished() receives the result, for the back or the front frame.
    const auto runScale = [this](bool backFrame) {
        auto* thread = new CqvRenderScaleThread(&area);
        // release() hands the bitmap over as a raw pointer, so the test no longer owns it after
        // this call.
        thread->setJob(NqvPreviewTest::strip(40, 0, 40).release(), CqvSizeT<int>(20, 20), 0, 0, 0.4, 0.4);
        // The area's own private slots, as its render-scale step connects them.
        QObject::connect(thread, SIGNAL(finished()), &area,
            backFrame ? SLOT(slotBackFrameRenderScaleHasFinished()) : SLOT(slotFrontFrameRenderScaleHasFinished()));
        // Becomes null when the thread object is destroyed, which lets the wait below notice the
        // deletion without touching a dangling pointer.
        QPointer<CqvRenderScaleThread> guard(thread);
        thread->start();
        EXPECT_TRUE(NqvPreviewTest::waitUntil([&] {
            // An object given to deleteLater() is destroyed when its DeferredDelete event is
            // delivered. Sending these events explicitly makes that happen inside the wait loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return guard.isNull();
        }, 10000));
    };
    // With the 100 % area the cache takes the results.
    area.setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.6, 0.6));
    runScale(true);
    // Shows that the cache does take a result while the area is set. Without this, the checks for
    // an empty cache below could pass for the wrong reason.
    EXPECT_TRUE(area.getBitmapCache().hasBackFrameBitmap());
    // Closed meanwhile: the result goes, and so does what the cache held.
    area.setPreview100AreaInches(CqvRectD());
    runScale(true);
    EXPECT_FALSE(area.getBitmapCache().hasBackFrameBitmap());
    runScale(false);
    EXPECT_FALSE(area.getBitmapCache().hasFrontFrameBitmap());
}

// The direction decides what a step does: a larger scale leaves the view alone and waits for a
// place to zoom to, while zooming out changes the view directly.
TEST_F(PreviewAreaZoom, zoomStepsToAScaleArmTheToolAboveAndZoomOutBelow)
{
    const double current = area.getZoomScaleOfVisibleArea(true);
    ASSERT_GT(current, 0.0);
    // Within 1e-6 of the current scale nothing happens.
    EXPECT_FALSE(area.zoomToScale(current + 5e-7));
    EXPECT_EQ(area.getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
    // Doubling the scale reports success although the visible area stays the same, since the place
    // is given afterwards by setPendingZoomRectAround().
    EXPECT_TRUE(area.zoomToScale(current * 2.0));
    EXPECT_EQ(area.getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
    area.setPendingZoomRectAround(CqvPointD(0.5, 0.5));
    EXPECT_TRUE(area.getPendingZoomRect().hasArea());
    // A margin of -1 widens by at most half the frame on each side, inside the scan area.
    // These steps ask for no prescan: with nothing stored for the new area they report false.
    area.zoomAroundFrontFrame(-1.0);
    // The frame is 0.5 wide and half of that is 0.25. The left side would be 0.1 - 0.25 = -0.15
    // and is held at 0; the right side is 0.6 + 0.25 = 0.85.
    EXPECT_EQ(area.getVisibleAreaInches(), CqvRectD(0.0, 0.0, 0.85, 0.85));
    area.zoomAroundFrontFrame(0.3);
    // With a margin of 0.3 the view matches the frame's own bounds, 0.1 to 0.6.
    EXPECT_EQ(area.getVisibleAreaInches(), CqvRectD(0.1, 0.1, 0.6, 0.6));
    EXPECT_TRUE(area.resetZoom(0.0));
    EXPECT_EQ(area.getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
}

// ---- rotation ----

TEST_F(PreviewAreaZoom, storedOrientationsReachTheWidgetAsATurnAndTwoMirrors)
{
    // The first two fields are the stored orientation, the other three what the widget must be
    // told: whether to turn, and which mirrors to apply.
    struct Case
    {
        int turns;
        bool flipH;
        bool rotate;
        bool widgetH;
        bool widgetV;
    };
    // A half turn equals both mirrors, so 2 turns with flipH lose the horizontal one and keep the
    // vertical. 3 turns are one quarter turn plus a half turn, hence a turn with both mirrors. -3
    // matches 1, a turn alone.
    const Case cases[] = {{3, false, true, true, true}, {2, true, false, false, true}, {-1, false, true, true, true},
        {-3, false, true, false, false}, {1, false, true, false, false}, {0, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " turns, flipH " << c.flipH);
        area.applyPreviewRotation(c.turns, c.flipH, false, true, true);
        // Kept as a copy, because the case of -1 turns applies another rotation below and compares
        // the two transforms.
        const QTransform t = area.getOrientationTransform();
        EXPECT_EQ(area.getPreviewQuarterTurns() != 0, c.rotate);
        EXPECT_EQ(area.isPreviewFlippedH(), c.widgetH);
        EXPECT_EQ(area.isPreviewFlippedV(), c.widgetV);
        // -1 shows the same picture as 3: one quarter turn the other way.
        if (c.turns == -1) {
            area.applyPreviewRotation(3, false, false, true, true);
            EXPECT_TRUE(NqvPreviewViewTest::sameTransform(t, area.getOrientationTransform()));
        }
    }
}

// A quarter turn exchanges width and height, so the fit and the zoom range depend on it. Mirrors
// leave the sides as they are.
TEST_F(PreviewAreaZoom, aTurnedWidgetGetsThePreviewWithItsSidesExchangedAndOnlyATurnMovesTheZoomRange)
{
    widget.resize(800, 600);
    widget.setAspectRatio(0.75);
    widget.setMaximumPixmapSize(QSize());
    area.applyPreviewRotation(1, false, false, true, true);
    const QSize fitted = widget.fittedPixmapSize();
    ASSERT_EQ(fitted, QSize(800, 600));
    area.fitInBitmapToWidget();
    // The widget shows 800 x 600, and the preview is turned by a quarter on its way there, so the
    // bitmap itself has to be 600 x 800.
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(600, 800));

    // Attached after the rotation above, so that just the three slot calls below are counted.
    QSignalSpy range(&area, &CqvPreviewArea::signalZoomRangeChanged);
    area.slotSetFlipHToWidget(true);
    area.slotSetFlipVToWidget(true);
    EXPECT_EQ(range.count(), 0);
    // Takes back the quarter turn, which is a real change and therefore announces the range once;
    // the two mirrors before it announced nothing.
    area.slotSetRotateToWidget(false);
    EXPECT_EQ(range.count(), 1);
}
