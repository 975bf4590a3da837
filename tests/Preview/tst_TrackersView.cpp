#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Mouse/qvPreviewMouseTrackerView.h"
#include "qvPreviewWidgetTestSupport.h"

#include <cmath>

namespace {
using TrackersView = CqvPreviewWidgetFixture;
} // namespace

// Ctrl spans the rubber band from the pressed pixel; the release zooms to it. Ctrl let go
// before the release collapses it, and the release then zooms nowhere.
TEST_F(TrackersView, theCtrlRubberBandZoomsAndCollapsesWithoutCtrl)
{
    press(at(0.2, 0.2), Qt::ControlModifier);
    moveHeld(at(0.6, 0.5), Qt::ControlModifier);
    const CqvRectD band = area.zoom().getPendingZoomRect();
    ASSERT_TRUE(band.hasArea());
    EXPECT_NEAR(band.left, 0.2, 1.0 / kImage);
    EXPECT_NEAR(band.right, 0.6, 2.0 / kImage);
    moveHeld(at(0.6, 0.5), Qt::NoModifier);
    EXPECT_FALSE(area.zoom().getPendingZoomRect().hasArea()) << "Ctrl released: the band collapses";
    release(at(0.6, 0.5));
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), CqvRectD(0, 0, 1, 1)) << "nothing zoomed";

    drag(at(0.2, 0.2), at(0.6, 0.5), Qt::ControlModifier);
    EXPECT_FALSE(area.zoom().getPendingZoomRect().hasArea()) << "the release hides the band";
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    const CqvRectD v = area.zoom().getVisibleAreaInches();
    EXPECT_LT(v.width(), 0.9) << "zoomed in";
    EXPECT_LE(v.left, 0.2 + 1e-9);
    EXPECT_GE(v.right, 0.6 - 1e-9);
}

// The zoom tool at twice the scale: the press zooms to the rectangle round the pressed point,
// which becomes the 100 % preview, and starts no tracker.
TEST_F(TrackersView, thePressOfTheZoomToolZoomsToItsRectangle)
{
    addFrame(CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0));
    const double scale = area.zoom().getZoomScaleOfVisibleArea(true);
    ASSERT_TRUE(area.zoom().zoomToScale(2.0 * scale)) << scale;
    hover(at(0.5, 0.5));
    const CqvRectD pending = area.zoom().getPendingZoomRect();
    ASSERT_TRUE(pending.hasArea());
    press(at(0.5, 0.5));
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    EXPECT_FALSE(area.zoom().getPendingZoomRect().hasArea());
    EXPECT_EQ(area.zoom().getPreview100Area(), pending);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().width(), pending.width(), 2.0 / kImage);
    release(at(0.5, 0.5));
}

// A view of 0.2 inch over a 0.4-inch frame from 0.3 to 0.7: the pan stops 3 % of the frame's
// width (0.012 inch) beyond its left side, however far the pointer goes.
TEST_F(TrackersView, thePanOfThe100PercentPreviewStops3PercentBeyondTheFrame)
{
    addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    const CqvRectD start(0.4, 0.4, 0.6, 0.6);
    const CqvRectD bounds = area.zoom().getFrontFrameAreaInches(false);
    EXPECT_NEAR(bounds.left, 0.288, 1e-12);

    const CqvRectD panned = CqvPreviewMouseTracker_MovePreview100::pannedView(start, CqvPointD(0.5, -0.05), bounds);
    EXPECT_NEAR(panned.left, 0.288, 1e-12) << "stopped at the left bound";
    EXPECT_NEAR(panned.top, 0.45, 1e-12) << "moved freely downwards, against the pointer";
    EXPECT_NEAR(panned.width(), 0.2, 1e-12);

    area.zoom().changeVisibleAreaInches(start);
    area.zoom().setPreview100Dragging(true);
    press(QPoint(kMargin + 1, kMargin + 150));
    ASSERT_NE(area.mouse().getMouseTracker(), nullptr);
    moveHeld(QPoint(kMargin + kImage - 2, kMargin + 150));
    EXPECT_NEAR(area.zoom().getVisibleArea().left, 0.288, 1e-9) << "the temporary view while dragging";
    EXPECT_NEAR(area.zoom().getVisibleArea().top, 0.4, 1e-9);
    release(QPoint(kMargin + kImage - 2, kMargin + 150));
    EXPECT_EQ(area.zoom().getVisibleArea(), area.zoom().getVisibleAreaInches())
        << "the temporary view is cleared on release";
    area.zoom().setPreview100Dragging(false);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().left, 0.288, 1.0 / kImage)
        << "the view lands where the drag left it";
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().width(), 0.2, 2.0 / kImage);
    // A release with no temporary view left changes nothing.
    const CqvRectD landed = area.zoom().getVisibleAreaInches();
    area.zoom().applyTemporaryVisibleArea();
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), landed);
}

// Points at 0.2 and 0.5 inch on a 300 dpi frame: the first comes no nearer than 12 output
// pixels to the second; a click on the second deletes it; a Shift click that made a point keeps it.
TEST_F(TrackersView, aDensitometerPointKeeps12OutputPixelsAndAClickDeletesIt)
{
    addFrame(CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, 0.0));
    ASSERT_TRUE(area.densitometers().fixDensitometerPointAt(CqvPointD(0.2, 0.2)));
    ASSERT_TRUE(area.densitometers().fixDensitometerPointAt(CqvPointD(0.5, 0.2)));
    CqvDensitometer* first = area.densitometers().getFixedDensitometers().at(0);

    const QPoint p0 = at(0.2, 0.2);
    press(p0, Qt::ShiftModifier);
    moveHeld(p0 + QPoint(77, 0), Qt::ShiftModifier);
    EXPECT_NEAR(first->getPosition().x, 0.2 + 77.0 / kImage, 1e-9) << "13 pixels apart: moved";
    moveHeld(p0 + QPoint(79, 0), Qt::ShiftModifier);
    EXPECT_NEAR(first->getPosition().x, 0.2 + 77.0 / kImage, 1e-9) << "11 pixels apart: refused";
    release(p0 + QPoint(79, 0), Qt::ShiftModifier);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().size(), 2);

    drag(at(0.5, 0.2), at(0.5, 0.2), Qt::ShiftModifier);
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), 1) << "a click deletes";
    EXPECT_EQ(area.densitometers().getFixedDensitometers().at(0), first);

    drag(at(0.8, 0.8), at(0.8, 0.8), Qt::ShiftModifier);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().size(), 2) << "a click that made the point keeps it";
}

// The polygon 0.2 to 0.6 inch: a drag moves it whole and the release puts the front frame over
// it; a drag that would take a corner out keeps it where the last step left it. A corner
// dragged out of the preview is pinned at the border.
TEST_F(TrackersView, theIT8PolygonHoldsInsideAndItsCornerPinsAtTheBorder)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0));
    area.marks().setIT8CalibrationMode(true);
    const CqvPolygonD polygon(std::vector<CqvPointD> {{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}});
    area.slotSetCalibrationPolygonInches(polygon);

    const QPoint start = at(0.4, 0.4);
    press(start);
    moveHeld(start + QPoint(30, 0));
    moveHeld(start + QPoint(200, 0));
    EXPECT_NEAR(area.marks().getCalibrationPolygonInches().at(1).x, 0.7, 1e-9) << "the step out of the preview is refused";
    release(start + QPoint(200, 0));
    EXPECT_NEAR(area.marks().getCalibrationPolygonInches().at(0).x, 0.3, 1e-9);
    EXPECT_NEAR(area.marks().getCalibrationPolygonInches().at(0).y, 0.2, 1e-9);
    EXPECT_NEAR(frame->getAreaInches().rect().left, 0.3, 1e-9) << "the frame follows the polygon";
    EXPECT_NEAR(frame->getAreaInches().rect().right, 0.7, 1e-9);

    const QPoint corner = at(0.7, 0.6);
    drag(corner, QPoint(kMargin + kImage + 40, kMargin + kImage + 40));
    EXPECT_GT(area.marks().getCalibrationPolygonInches().at(2).x, 0.99) << "dragged to the last pixel";
    EXPECT_NEAR(area.marks().getCalibrationPolygonInches().at(0).x, 0.3, 1e-9) << "the other corners stay";

    // Beyond the last pixel the widget gives no position; the tracker pins what it gets.
    const CqvPolygonD now = area.marks().getCalibrationPolygonInches();
    CqvPreviewMouseTracker_ResizeIT8 resize(&area, CqvPointD(0.5, 0.5), now, 2);
    resize.release(CqvPointD(1.5, -2.0), Qt::NoModifier);
    EXPECT_DOUBLE_EQ(area.marks().getCalibrationPolygonInches().at(2).x, 1.0) << "pinned at the right border";
    EXPECT_DOUBLE_EQ(area.marks().getCalibrationPolygonInches().at(2).y, 0.0) << "and at the top";
    EXPECT_NEAR(frame->getAreaInches().rect().top, 0.0, 1e-12);
    CqvPreviewMouseTracker_ResizeIT8 outside(&area, CqvPointD(0.5, 0.5), now, 4);
    outside.release(CqvPointD(0.6, 0.6), Qt::NoModifier);
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().at(2).y, 0.0) << "a corner outside the polygon does nothing";
    area.marks().setIT8CalibrationMode(false);
}
