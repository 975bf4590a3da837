// Zooming the preview: the limits of a zoom to an area, leaving the 100 % preview, the zoom
// range, the temporary area of a dragged 100 % preview, late render-scale results, and the
// turn and mirrors in which the widget shows the preview.
#include "Dialog/qvFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Render/qvCursors.h"
#include "Render/qvRenderScaleThread.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <limits>

namespace {
// A pixel by value, read while its row is held: a reference into a row outlives the row's
// memory window.
NqvTestPixels::RGB16 pixelOf(const CqvBitmapBase& bitmap, int x, int y)
{
    const auto row = static_cast<const NqvPreviewTest::Bitmap16&>(bitmap).getLineRef(y);
    return row[x];
}

class PreviewAreaZoom : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        area.prescan().initBitmap(false);
        NqvPreviewTest::emptyBackFrame(area);
        front = addFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
    }
    CqvScanFrame* front = nullptr;
};
} // namespace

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
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        const double before = area.zoom().getZoomScaleOfVisibleArea(false);
        CqvLogCapture log;
        // Nothing stored serves the new area: the zoom asks for a prescan and reports success.
        EXPECT_EQ(area.zoom().zoomToArea(c.target, true, false, c.scale, true), c.zooms);
        EXPECT_EQ(area.zoom().getVisibleAreaInches() == c.target, c.zooms);
        const bool logged = log.text().contains(QLatin1String("CqvPreviewArea::zoomToArea : Scale factor ("));
        EXPECT_EQ(logged, c.logs);
        // The window's zoom button compares with the scale the view had before the zoom.
        if (c.zooms) EXPECT_DOUBLE_EQ(area.zoom().getLastZoomScale(), before);
        if (c.scale == 20.0001)
            EXPECT_TRUE(log.text().contains(QLatin1String("Scale factor (20.000100) too high, exiting.")));
    }
}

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
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        area.zoom().setPreview100AreaInches(inner);
        area.zoom().setPreview100Shown(true);
        area.filterActions().setFilterAction(QStringLiteral("qvQLR_1"), 38);
        ASSERT_TRUE(area.zoom().isPreview100AreaInsideArea());
        EXPECT_TRUE(area.zoom().zoomToArea(CqvRectD(0, 0, 1, 1), true, false, c.scale, true));
        EXPECT_EQ(area.zoom().getPreview100Area() == inner, c.keeps);
        EXPECT_EQ(area.zoom().isPreview100Shown(), c.keeps);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.keeps ? 38 : 0);
        area.filterActions().clearFilterAction();
    }
    // A tool of no 100 % preview stays armed when the preview is left.
    area.zoom().setPreview100AreaInches(inner);
    area.filterActions().setFilterAction(QStringLiteral("qvGradation"), 2);
    EXPECT_TRUE(area.zoom().zoomToArea(CqvRectD(0, 0, 1, 1), true, false, 2.0, true));
    EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
    EXPECT_EQ(area.filterActions().getFilterActionType(), 2);
}

// A change of the front frame's scale or output resolution through the frame editor ends the
// 100 % preview, whose bitmap was scanned for the old dimensions; so do the frame's settled
// dimensions, which also drop the extreme points found in the old area.
TEST_F(PreviewAreaZoom, theFrameEditorsChangesLeaveThe100PreviewAndItsSettledDimensionsReachThePreview)
{
    ASSERT_EQ(area.frameEditor().getFrameInEditor(), front);
    CqvFrameEditor* editor = area.getFrameEditor();
    const CqvRectD inner(0.2, 0.2, 0.5, 0.5);
    struct Case
    {
        const char* what;
        std::function<void()> change;
        const char* signal;
    };
    const Case cases[] = {
        {"scale", [&] { editor->slotSetScale(CqvSizeD(front->getScale().width * 1.5, front->getScale().height * 1.5)); },
            SIGNAL(signalScaleChanged(CqvSizeD))},
        {"output resolution", [&] { editor->slotSetOutResDPI(editor->getResolution().width / front->getScale().width + 50.0); },
            SIGNAL(signalOutResDPIChanged(double))},
        {"settled dimensions", [&] { emit editor->signalDimensionsChanged(); }, SIGNAL(signalDimensionsChanged())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        area.zoom().setPreview100AreaInches(inner);
        area.zoom().setPreview100Shown(true);
        ASSERT_TRUE(area.zoom().isPreview100Shown());
        QSignalSpy told(editor, c.signal);
        c.change();
        ASSERT_EQ(told.count(), 1) << "the editor took the change";
        EXPECT_FALSE(area.zoom().isPreview100Shown());
        EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
    }

    area.marks().resetExtremePoints();
    const QVector<QPair<double, CqvPointD>> none = area.marks().getExtremePointInformation();
    area.slotSetExtremePointInformation({qMakePair(0.1, CqvPointD(0.2, 0.2)), qMakePair(0.9, CqvPointD(0.3, 0.3))}, false);
    ASSERT_NE(area.marks().getExtremePointInformation(), none);
    emit editor->signalDimensionsChanged();
    EXPECT_EQ(area.marks().getExtremePointInformation(), none);
}

// A rejected edit in the frame editor is reprinted, with its beep, as soon as the user presses
// the mouse in the preview, not two seconds after the edit. The editor's bounds are the scan
// area the preview was given.
TEST_F(PreviewAreaZoom, aRejectedFrameEditIsSettledWhenThePreviewIsPressed)
{
    CqvFrameEditor* editor = area.getFrameEditor();
    auto* panel = new CqvFrameEditorUI;
    editor->setUI(panel);
    const CqvRotatedRectD before = front->getAreaInches();
    emit panel->signalInSizeXEdited(1e6); // far beyond the preview, in any unit
    ASSERT_TRUE(front->getAreaInches() == before);
    EXPECT_EQ(panel->beepCount(), 0);
    press(at(0.3, 0.3));
    // The refresh would otherwise come 2 s after the edit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->beepCount() == 1; }, 1000));
    release(at(0.3, 0.3));
    EXPECT_TRUE(front->getAreaInches() == before);
    editor->setUI(nullptr);
}

// The same when another frame comes to the front: the rejected edit belongs to the frame that
// leaves the editor.
TEST_F(PreviewAreaZoom, aRejectedFrameEditIsSettledWhenAnotherFrameComesToTheFront)
{
    CqvScanFrame* other = addFrame(CqvRotatedRectD(0.65, 0.1, 0.9, 0.4, 0.0));
    area.activateScanFrame(front, false);
    CqvFrameEditor* editor = area.getFrameEditor();
    auto* panel = new CqvFrameEditorUI;
    editor->setUI(panel);
    emit panel->signalInSizeXEdited(1e6);
    EXPECT_EQ(panel->beepCount(), 0);
    area.activateScanFrame(other, false);
    // The refresh would otherwise come 2 s after the edit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->beepCount() == 1; }, 1000));
    editor->setUI(nullptr);
}

// The editor lets a frame grow only inside the scan area, and follows a new one.
TEST_F(PreviewAreaZoom, theFrameEditorKeepsTheFrameInsideTheScanArea)
{
    CqvFrameEditor* editor = area.getFrameEditor();
    auto* panel = new CqvFrameEditorUI;
    editor->setUI(panel);
    const auto width = [this] { return front->getAreaInches().boundingRect().width(); };
    emit panel->signalInSizeXEdited(0.7);
    EXPECT_NEAR(width(), 0.7, 1e-9);
    emit panel->signalInSizeXEdited(1.2);
    EXPECT_NEAR(width(), 0.7, 1e-9) << "the frame would reach beyond the inch";
    area.zoom().setAreaInches(CqvRectD(0, 0, 2, 2));
    emit panel->signalInSizeXEdited(1.2);
    EXPECT_NEAR(width(), 1.2, 1e-9);
    editor->setUI(nullptr);
}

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
        area.zoom().setAreaInches(c.scanArea);
        area.zoom().changeVisibleAreaInches(c.scanArea);
        range.clear();
        scale.clear();
        area.zoom().slotUpdateZoomRangeAndScale();
        ASSERT_EQ(range.count(), 1);
        const double whole = area.zoom().getZoomScaleOfArea(false);
        EXPECT_EQ(whole > 1.0, c.wholeAbove100) << whole;
        EXPECT_DOUBLE_EQ(range.at(0).at(0).toDouble(), c.wholeAbove100 ? 1.0 : whole);
        EXPECT_DOUBLE_EQ(range.at(0).at(1).toDouble(), area.zoom().getMaxZoomScale());
        ASSERT_EQ(scale.count(), 1);
        EXPECT_DOUBLE_EQ(scale.at(0).at(0).toDouble(), area.zoom().getZoomScaleOfVisibleArea(false));
    }
}

// The front frame's output resolution or scale changes the highest zoom the editor allows:
// the window is told the new range at once, not at the next area change or front frame.
TEST_F(PreviewAreaZoom, theFrontFramesResolutionOrScaleRenewsTheZoomRange)
{
    area.connectFrontFrameSignals();
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"output resolution", [&] { front->slotSetOutResDPI(front->getOutResDPI() + 150.0); }},
        {"scale", [&] { front->slotSetScale(CqvSizeD(front->getScale().width * 2.0, front->getScale().height * 2.0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy range(&area, &CqvPreviewArea::signalZoomRangeChanged);
        QSignalSpy scale(&area, &CqvPreviewArea::signalZoomScaleChanged);
        c.change();
        ASSERT_GE(range.count(), 1);
        EXPECT_DOUBLE_EQ(range.last().at(1).toDouble(), area.zoom().getMaxZoomScale());
        EXPECT_GE(scale.count(), 1);
    }
}

// An opened image file's frames go before its new frame comes, added silently while the file
// is read: the scale the window shows is the new front frame's, not that of the moment when no
// frame was there (0 %).
TEST_F(PreviewAreaZoom, aFrameAddedSilentlyToTheFrontGivesTheWindowItsScale)
{
    area.deleteAllFrames();
    QSignalSpy scale(&area, &CqvPreviewArea::signalZoomScaleChanged);
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 2, 2));
    ASSERT_FALSE(scale.isEmpty());
    EXPECT_DOUBLE_EQ(scale.last().at(0).toDouble(), 0.0);
    scale.clear();
    CqvScanFrame* silent = area.createScanFrameFromSettingsFile(
        300.0, CqvRotatedRectD(0.1, 0.1, 1.5, 1.5, 0.0), QStringLiteral("Frame"), false);
    area.addScanFrame(silent, true);
    ASSERT_EQ(area.getFrontFrame(), silent);
    ASSERT_FALSE(scale.isEmpty());
    EXPECT_GT(scale.last().at(0).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(scale.last().at(0).toDouble(), area.zoom().getZoomScaleOfVisibleArea(false));
}

// The zoom tells the window through the area's signals of the same names: every change the
// zoom signals reaches the area's signal once, none is lost or doubled on the way.
TEST_F(PreviewAreaZoom, everyChangeTheZoomSignalsReachesTheWindowOnceThroughTheArea)
{
    struct Relay
    {
        const char* name;
        std::unique_ptr<QSignalSpy> zoom;
        std::unique_ptr<QSignalSpy> area;
        bool triggered;
    };
    CqvPreviewAreaZoom& zoom = area.zoom();
    const auto spies = [&](const char* name, auto zoomSignal, auto areaSignal, bool triggered) {
        return Relay {name, std::make_unique<QSignalSpy>(&zoom, zoomSignal),
            std::make_unique<QSignalSpy>(&area, areaSignal), triggered};
    };
    Relay relays[] = {
        spies("cancel prescan", &CqvPreviewAreaZoom::signalCancelPrescan, &CqvPreviewArea::signalCancelPrescan, true),
        spies("dimensions", &CqvPreviewAreaZoom::signalDimensionsChanged, &CqvPreviewArea::signalDimensionsChanged,
            true),
        spies("100 % misses infrared", &CqvPreviewAreaZoom::signalPreview100IsMissingIR,
            &CqvPreviewArea::signalPreview100IsMissingIR, false),
        spies("100 % closed", &CqvPreviewAreaZoom::signalPreview100Closed, &CqvPreviewArea::signalPreview100Closed,
            false),
        spies("navigator expanded", &CqvPreviewAreaZoom::signalSetNavigatorExpanded,
            &CqvPreviewArea::signalSetNavigatorExpanded, false),
        spies("temporary area", &CqvPreviewAreaZoom::signalUpdateTemporaryVisibleAreaInches,
            &CqvPreviewArea::signalUpdateTemporaryVisibleAreaInches, true),
        spies("zoom range", &CqvPreviewAreaZoom::signalZoomRangeChanged, &CqvPreviewArea::signalZoomRangeChanged,
            true),
        spies("zoom scale", &CqvPreviewAreaZoom::signalZoomScaleChanged, &CqvPreviewArea::signalZoomScaleChanged,
            true),
    };
    zoom.zoomToArea(CqvRectD(0.2, 0.2, 0.8, 0.8), false, false, 0.0, false);
    zoom.setTemporaryVisibleAreaInches(CqvRectD(0.1, 0.1, 0.5, 0.5));
    zoom.slotUpdateZoomRangeAndScale();
    zoom.slotZoomToFrontFrame();
    zoom.requestPreview100(true);
    for (const Relay& relay : relays) {
        if (relay.triggered) EXPECT_FALSE(relay.zoom->isEmpty()) << relay.name;
        EXPECT_EQ(relay.area->count(), relay.zoom->count()) << relay.name;
        for (int i = 0; i < std::min(relay.area->count(), relay.zoom->count()); ++i)
            EXPECT_EQ(relay.area->at(i), relay.zoom->at(i)) << relay.name << " " << i;
    }
}

// Opening the 100 % preview changes the scale on screen: the brush and marker cursors follow it
// at once (through the zoom range the new view renews), not only at the next change of a tool's
// size.
TEST_F(PreviewAreaZoom, opening100PercentResizesTheToolCursorsToTheNewScale)
{
    widget.show();
    // At 1200 dpi the whole inch is shown at a quarter of 100 %.
    front->setOutResDPI(1200.0, true);
    // The preview bitmap fills the widget already: opening keeps its size.
    area.fitInBitmapToWidget();
    area.zoom().slotUpdateZoomRangeAndScale();
    const QSize before = getCursor(38, 0).pixmap().size();
    ASSERT_TRUE(area.zoom().openPreview100(false, true));
    ASSERT_TRUE(area.zoom().getPreview100Area().hasArea());
    const QSize after = getCursor(38, 0).pixmap().size();
    area.masks().slotDynamicCursorConditionsChanged();
    EXPECT_EQ(after, getCursor(38, 0).pixmap().size());
    EXPECT_NE(after, before);
    area.zoom().setPreview100AreaInches(CqvRectD());
    area.zoom().setPreview100Shown(false);
}

// Opening the 100 % view, or moving it while it is open, with a prescan allowed asks for the
// infrared scan the frame lacks; without permission, or with the infrared bitmap there, it
// asks for nothing.
TEST_F(PreviewAreaZoom, opening100PercentAsksForTheMissingInfraredWhenAPrescanIsAllowed)
{
    struct Case
    {
        const char* what;
        bool open;
        bool allowPrescan;
        bool withInfrared;
        bool asks;
    };
    const Case cases[] = {
        {"opening, prescan allowed", false, true, false, true},
        {"opening, no prescan", false, false, false, false},
        {"opening, infrared there", false, true, true, false},
        {"already open, prescan allowed", true, true, false, true},
        {"already open, no prescan", true, false, false, false},
        {"already open, infrared there", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        front->bitmaps().setBitmapIR(c.withInfrared ? NqvPreviewTest::strip(60, 0, 60, 5000, 100.0).release() : nullptr, CqvRect(0, 0, 60, 60));
        if (c.open) ASSERT_TRUE(area.zoom().openPreview100(false, true));
        QSignalSpy missing(&area, &CqvPreviewArea::signalPreview100IsMissingIR);
        area.zoom().openPreview100(c.allowPrescan, true);
        ASSERT_TRUE(area.zoom().getPreview100Area().hasArea());
        EXPECT_EQ(!missing.isEmpty(), c.asks);
        for (const QList<QVariant>& arguments : missing) EXPECT_FALSE(arguments.at(0).toBool());
        area.zoom().setPreview100AreaInches(CqvRectD());
        area.zoom().setPreview100Shown(false);
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    }
}

TEST_F(PreviewAreaZoom, theSameTemporaryAreaTwiceRepaintsOnce)
{
    QSignalSpy collected(area.collect().getCollectThread(), &CqvCollectBitmapThread::signalCollectionFinished);
    area.zoom().setPreview100Dragging(true);
    area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0.1, 0.1, 0.5, 0.5));
    area.zoom().slotUpdateTemporaryVisibleAreaInches();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const int first = collected.count();
    EXPECT_GE(first, 1);
    EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, kImage, kImage));
    area.zoom().slotUpdateTemporaryVisibleAreaInches();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_EQ(collected.count(), first);
    area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.zoom().slotUpdateTemporaryVisibleAreaInches();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_GT(collected.count(), first);
    area.zoom().setPreview100Dragging(false);
}

TEST_F(PreviewAreaZoom, zoomStepsToAScaleArmTheToolAboveAndZoomOutBelow)
{
    const double current = area.zoom().getZoomScaleOfVisibleArea(true);
    ASSERT_GT(current, 0.0);
    // Within 1e-6 of the current scale nothing happens.
    EXPECT_FALSE(area.zoom().zoomToScale(current + 5e-7));
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
    EXPECT_TRUE(area.zoom().zoomToScale(current * 2.0));
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
    area.zoom().setPendingZoomRectAround(CqvPointD(0.5, 0.5));
    EXPECT_TRUE(area.zoom().getPendingZoomRect().hasArea());
    // A margin of -1 widens by at most half the frame on each side, inside the scan area.
    // These steps ask for no prescan: with nothing stored for the new area they report false.
    area.zoom().zoomAroundFrontFrame(-1.0);
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0.0, 0.0, 0.85, 0.85));
    area.zoom().zoomAroundFrontFrame(0.3);
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0.1, 0.1, 0.6, 0.6));
    EXPECT_TRUE(area.zoom().resetZoom(0.0));
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0, 0, 1, 1));
}

// A change of the window's layout holds the widget's resize updates; when it has settled, a
// zoomed view shows the same place in the middle at the same scale, fitted to the widget's new
// shape and kept inside the scan area; the whole preview stays whole; the wizard's view comes
// back on the front frame; an end without a beginning changes nothing.
TEST_F(PreviewAreaZoom, aLayoutChangeKeepsTheZoomedViewsCentreAndScale)
{
    struct Case
    {
        const char* what;
        CqvRectD view;
        QSize newSize;
        bool wizard;
        CqvPointD centre;
    };
    const Case cases[] = {
        {"wider", CqvRectD(0.3, 0.3, 0.5, 0.5), QSize(640, 320), false, CqvPointD(0.4, 0.4)},
        {"narrower", CqvRectD(0.3, 0.3, 0.5, 0.5), QSize(160, 320), false, CqvPointD(0.4, 0.4)},
        {"at the right edge", CqvRectD(0.8, 0.4, 1.0, 0.6), QSize(640, 320), false, CqvPointD(0.8, 0.5)},
        {"the whole preview", CqvRectD(0, 0, 1, 1), QSize(640, 320), false, CqvPointD(0.5, 0.5)},
        {"in the wizard", CqvRectD(0.0, 0.0, 0.2, 0.2), QSize(320, 320), true, CqvPointD(0.35, 0.35)},
    };
    widget.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        widget.resize(320, 320);
        QApplication::processEvents();
        area.zoom().changeVisibleAreaInches(c.view);
        area.fitInBitmapToWidget();
        const double scale = area.zoom().getZoomScaleOfVisibleArea(false);
        if (c.wizard)
            area.zoom().beginResizeInWizard();
        else
            area.zoom().beginResize();
        ASSERT_TRUE(area.zoom().isResizeHeld());
        QSignalSpy zoomScale(&area, &CqvPreviewArea::signalZoomScaleChanged);
        widget.resize(c.newSize);
        QApplication::processEvents();
        EXPECT_EQ(zoomScale.count(), 0) << "the widget held its resize update";
        EXPECT_EQ(area.zoom().getVisibleAreaInches(), c.view);

        area.zoom().endResize();
        EXPECT_FALSE(area.zoom().isResizeHeld());
        const CqvRectD v = area.zoom().getVisibleAreaInches();
        EXPECT_NEAR((v.left + v.right) / 2.0, c.centre.x, 1e-9);
        EXPECT_NEAR((v.top + v.bottom) / 2.0, c.centre.y, 1e-9);
        EXPECT_GE(v.left, 0.0);
        EXPECT_LE(v.right, 1.0);
        if (c.view == CqvRectD(0, 0, 1, 1)) {
            EXPECT_EQ(v, c.view);
            EXPECT_GE(zoomScale.count(), 1) << "the widget's update came at the end";
            continue;
        }
        EXPECT_NEAR(area.zoom().getZoomScaleOfVisibleArea(false), scale, scale * 0.01);
        EXPECT_NEAR(v.width() / v.height(), double(c.newSize.width()) / c.newSize.height(), 0.01);
    }

    // An end with nothing held, and a second beginning before the end, keep the first view.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.3, 0.3, 0.5, 0.5));
    QSignalSpy zoomScale(&area, &CqvPreviewArea::signalZoomScaleChanged);
    area.zoom().endResize();
    EXPECT_EQ(zoomScale.count(), 0);
    area.zoom().beginResize();
    area.zoom().changeVisibleAreaInches(CqvRectD(0.0, 0.0, 0.2, 0.2));
    area.zoom().beginResize();
    area.zoom().endResize();
    const CqvRectD v = area.zoom().getVisibleAreaInches();
    EXPECT_NEAR((v.left + v.right) / 2.0, 0.4, 1e-9);
}

// ---- rotation ----

TEST_F(PreviewAreaZoom, storedOrientationsReachTheWidgetAsATurnAndTwoMirrors)
{
    struct Case
    {
        int turns;
        bool flipH;
        bool rotate;
        bool widgetH;
        bool widgetV;
    };
    const Case cases[] = {{3, false, true, true, true}, {2, true, false, false, true}, {-1, false, true, true, true},
        {-3, false, true, false, false}, {1, false, true, false, false}, {0, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " turns, flipH " << c.flipH);
        area.applyPreviewRotation(c.turns, c.flipH, false, true, true);
        const QTransform t = area.zoom().getOrientationTransform();
        EXPECT_EQ(area.getPreviewQuarterTurns() != 0, c.rotate);
        EXPECT_EQ(area.isPreviewFlippedH(), c.widgetH);
        EXPECT_EQ(area.isPreviewFlippedV(), c.widgetV);
        // -1 shows the same picture as 3: one quarter turn the other way.
        if (c.turns == -1) {
            area.applyPreviewRotation(3, false, false, true, true);
            EXPECT_TRUE(NqvPreviewViewTest::sameTransform(t, area.zoom().getOrientationTransform()));
        }
    }
}

TEST_F(PreviewAreaZoom, aTurnedWidgetGetsThePreviewWithItsSidesExchangedAndOnlyATurnMovesTheZoomRange)
{
    widget.resize(800, 600);
    widget.setAspectRatio(0.75);
    widget.setMaximumPixmapSize(QSize());
    area.applyPreviewRotation(1, false, false, true, true);
    const QSize fitted = widget.fittedPixmapSize();
    ASSERT_EQ(fitted, QSize(800, 600));
    area.fitInBitmapToWidget();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(600, 800));

    QSignalSpy range(&area, &CqvPreviewArea::signalZoomRangeChanged);
    area.slotSetFlipHToWidget(true);
    area.slotSetFlipVToWidget(true);
    EXPECT_EQ(range.count(), 0);
    area.slotSetRotateToWidget(false);
    EXPECT_EQ(range.count(), 1);
}

// While the navigator drags the 100 % view, the cached bitmaps of that area fade in: the front
// frame's pixels inside its outline over the back frame's, grey for a grey frame; a 100 %
// prescan that is coming shows them in the display bitmap until it delivers, and a rebuild
// around a remembered centre shows nothing.
TEST_F(PreviewAreaZoom, aDragged100PreviewFadesInTheCachedBlockOverTheView)
{
    struct Case
    {
        const char* name;
        bool prescan;
        bool remembered;
        bool grey;
    };
    // A prescan, once started, runs on through the later cases; so does a remembered centre.
    const Case cases[] = {{"shown only", false, false, false}, {"prescan coming", true, false, false},
        {"grey frame", true, false, true}, {"centre remembered", true, true, false}};
    area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 1));
    front->setAreaInches(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        front->setColorMode(c.grey ? 1 : 3, 16);
        if (c.prescan) area.prescan().prescanStarted(1, QSize());
        ASSERT_EQ(area.prescan().isPreview100PrescanRunning(), c.prescan);
        if (c.remembered) area.zoom().rememberViewCentre();
        // What the frames and the cache's own runs render must not land between the call and
        // the reading.
        CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
        const CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
        ASSERT_TRUE(NqvPreviewTest::waitUntil([&] {
            return NqvPreviewTest::settle(area) && !tasks.isRunning(cache.getFrontFrameControlID())
                && !tasks.isRunning(cache.getBackFrameControlID());
        }, NqvTestEnv::kPatienceMs));
        // One pixel per hundredth of an inch over the 100 % area.
        area.bitmaps().getBitmapCache().setBackFrameBitmap(NqvPreviewTest::strip(100, 0, 100, 1000, 100.0).release());
        area.bitmaps().getBitmapCache().setFrontFrameBitmap(NqvPreviewTest::strip(100, 0, 100, -1, 100.0).release(), false);
        widget.setPixmap(QPixmap());
        const std::unique_ptr<CqvBitmapBase> before(area.bitmaps().cloneOutBitmap());
        ASSERT_TRUE(before);
        ASSERT_GT(before->getWidth(), 100);

        area.storedPreviews().showCachedPreview100(CqvRectD(0, 0, 1, 1));

        const std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
        if (c.remembered) {
            EXPECT_TRUE(widget.overlayPixmap().isNull());
            EXPECT_EQ(pixelOf(*out, 30, 30)[0], pixelOf(*before, 30, 30)[0]);
            continue;
        }
        EXPECT_EQ(widget.overlayPixmap().size(), QSize(100, 100));
        if (!c.prescan) {
            EXPECT_EQ(pixelOf(*out, 30, 30)[0], pixelOf(*before, 30, 30)[0]) << "the display bitmap waits for the frames";
            continue;
        }
        // The front frame's pixels inside its outline over the back frame's, made here with the
        // same block copy: the copy itself is not under test.
        const auto expected = NqvPreviewTest::strip(100, 0, 100, 1000, 100.0);
        const auto frontPixels = NqvPreviewTest::strip(100, 0, 100, -1, 100.0);
        CqvPolygonD outline;
        const CqvPolygonD corners = front->getAreaInches().cornerPoints();
        for (const CqvPointD& corner : corners.points())
            outline.append(CqvPointD(corner.x * 100.0, corner.y * 100.0));
        expected->setBlockInPolygon(CqvPointT<int>(0, 0), frontPixels.get(), outline);
        if (c.grey) expected->changeColorMode(EqvColorMode_Gray);
        for (const QPoint& p : {QPoint(5, 5), QPoint(30, 40), QPoint(70, 30), QPoint(99, 99)})
            // A grey block keeps its value in the first channel; the display bitmap spreads it.
            for (int channel = 0; channel < (c.grey ? 1 : 3); ++channel)
                EXPECT_EQ(pixelOf(*out, p.x(), p.y())[channel], pixelOf(*expected, p.x(), p.y())[channel])
                    << p.x() << "," << p.y() << " channel " << channel;
        const NqvTestPixels::RGB16 inside = pixelOf(*out, 30, 40);
        if (c.grey) EXPECT_TRUE(inside[0] == inside[1] && inside[1] == inside[2]) << "a grey frame's block is grey";
        EXPECT_EQ(pixelOf(*out, 150, 50)[0], pixelOf(*before, 150, 50)[0]) << "beyond the block the view stays";
        // Compared with the display bitmap itself: whether the view was drawn again since the
        // last case, which showed the same block, is not this test's business.
        EXPECT_EQ(area.display().getMonitorImageCopy(), CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(out.get()))
            << "the monitor image shows the block";
    }
    front->setColorMode(3, 16);
}

TEST_F(PreviewAreaZoom, showingOrHidingThe100PreviewStartsTheRunAFilterLeftWaiting)
{
    // In a zoomed preview a filter's request for a whole-frame run waits for its timer; a switch
    // of the 100 % view runs it at once, so the view never shows the settings before it.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.zoom().setPreview100AreaInches(CqvRectD(0.2, 0.2, 0.4, 0.4));
    area.zoom().setPreview100Shown(true);
    ASSERT_EQ(area.getFrontFrame(), front);
    // as the frame's control reports a filter's request
    const auto askForARun = [&] {
        ASSERT_TRUE(QMetaObject::invokeMethod(front, "slotUpdateRequestedFromControl", Qt::DirectConnection,
            Q_ARG(int, 102), Q_ARG(QString, QString())));
    };
    for (const int type : {16, 17}) {
        SCOPED_TRACE(type);
        askForARun();
        ASSERT_TRUE(front->updateQueue().hasPendingPreview());
        area.zoom().togglePreview100(type);
        EXPECT_FALSE(front->updateQueue().hasPendingPreview());
        EXPECT_EQ(area.zoom().isPreview100Shown(), type == 17);
    }
    // the end of the view's wait finishes it too
    askForARun();
    ASSERT_TRUE(front->updateQueue().hasPendingPreview());
    area.zoom().endPreview100Wait();
    EXPECT_FALSE(front->updateQueue().hasPendingPreview());
    area.zoom().setPreview100AreaInches(CqvRectD());
    area.zoom().setPreview100Shown(false);
}
