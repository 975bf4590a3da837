#include "qvPreviewWidgetTestSupport.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Control/qvFilterBase.h"
#include "Filters/qvMaskCloneTool.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "Preview/Mouse/qvPreviewMouseTrackerMasks.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QUndoStack>

namespace {
// Names every mask-name dialog that comes up while it lives.
class CqvNameAnswer
{
public:
    explicit CqvNameAnswer(const QString& name)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, name] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                ++asked;
                dialog->setTextValue(name);
                dialog->accept();
            }
        });
        mTimer.start(5);
    }
    int asked = 0;

private:
    QTimer mTimer;
};

void waitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class TrackersMasks : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvSingleton<CqvMaskList>::instance().clear();
        CqvPreviewWidgetFixture::SetUp();
    }
    void TearDown() override
    {
        area.mouse().deleteMouseTracker();
        area.filterActions().resetAllMasks();
        area.deleteAllFrames();
        CqvSingleton<CqvMaskList>::instance().clear();
    }
    int polygonPoints() const
    {
        const auto* polygon = qobject_cast<const CqvMaskPolygon*>(area.masks().getCurrentMask());
        return polygon && !polygon->polygons().isEmpty() ? polygon->polygons().last().size() : 0;
    }
    const CqvMaskPath* currentPath() const { return qobject_cast<const CqvMaskPath*>(area.masks().getCurrentMask()); }
    void click(const QPoint& p)
    {
        press(p);
        release(p);
    }
};
} // namespace

// Near points (under 0.02 of the visible diagonal, here 8.5 pixels) within 200 ms wait, far
// ones arrive at once; the last near one arrives 500 ms after the mouse rests.
TEST_F(TrackersMasks, polygonPointsArePacedByTimeAndDistance)
{
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 25);
    const QPoint start = at(0.2, 0.2);
    press(start);
    ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_DrawMaskPolygon*>(area.mouse().getMouseTracker()), nullptr);
    EXPECT_EQ(polygonPoints(), 1) << "the press adds its point at once";
    moveHeld(start + QPoint(3, 0));
    EXPECT_EQ(polygonPoints(), 1) << "near and soon: pending";
    moveHeld(start + QPoint(3, 0));
    moveHeld(start + QPoint(40, 0));
    EXPECT_EQ(polygonPoints(), 2) << "far: at once";
    moveHeld(start + QPoint(43, 0));
    EXPECT_EQ(polygonPoints(), 2);
    waitMs(300);
    EXPECT_EQ(polygonPoints(), 2) << "still waiting for the 500 ms";
    waitMs(350);
    EXPECT_EQ(polygonPoints(), 3) << "the pending point arrived";
    moveHeld(start + QPoint(43, 0));
    EXPECT_EQ(polygonPoints(), 3) << "the same point twice adds none";
    waitMs(250);
    moveHeld(start + QPoint(46, 2));
    EXPECT_EQ(polygonPoints(), 4) << "near but after 200 ms: at once";

    CqvNameAnswer answer(QStringLiteral("Poly"));
    release(start + QPoint(46, 2));
    EXPECT_EQ(answer.asked, 1);
    const auto stored = CqvSingleton<CqvMaskList>::instance().getMask(QStringLiteral("Poly"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(static_cast<const CqvMaskPolygon&>(*stored).polygons().last().size(), 4);
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
}

TEST_F(TrackersMasks, aPathClickStaysOpenAndAClickOnItsStartClosesAndFinishesIt)
{
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 26);
    click(at(0.2, 0.2));
    ASSERT_NE(currentPath(), nullptr);
    EXPECT_EQ(currentPath()->anchors().size(), 1u);
    EXPECT_FALSE(currentPath()->isClosed());
    EXPECT_EQ(area.filterActions().getFilterActionType(), 26) << "the tool stays for the next press";
    click(at(0.6, 0.2));
    click(at(0.4, 0.6));
    ASSERT_EQ(currentPath()->anchors().size(), 3u);
    EXPECT_FALSE(currentPath()->isClosed());

    CqvNameAnswer answer(QStringLiteral("Edge"));
    click(at(0.2, 0.2));
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    const auto stored = CqvSingleton<CqvMaskList>::instance().getMask(QStringLiteral("Edge"));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isClosed());
    EXPECT_EQ(static_cast<const CqvMaskPath&>(*stored).anchors().size(), 3u);
}

TEST_F(TrackersMasks, pointsOutsideTheAreaAreNotAdded)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 0.5, 1));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 26);
    click(at(0.8, 0.2));
    ASSERT_NE(currentPath(), nullptr);
    EXPECT_TRUE(currentPath()->isEmpty());
    click(at(0.3, 0.2));
    EXPECT_EQ(currentPath()->anchors().size(), 1u);
}

// In edit mode a path point grabbed and let go where it was leaves the edit open; moved, it
// finishes the edit and the listed mask takes the moved point.
TEST_F(TrackersMasks, aPathPointEditFinishesOnlyWhenThePointMoved)
{
    auto* path = new CqvMaskPath();
    for (const QPointF& p : {QPointF(0.2, 0.2), QPointF(0.6, 0.2), QPointF(0.4, 0.6)}) path->addPoint(p, false);
    path->close();
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    list.insertMask(QStringLiteral("Edge"), path);
    area.filterActions().slotSetMaskID(QStringLiteral("Edge"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 28);
    const QPoint anchor = at(0.6, 0.2);
    press(anchor);
    ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_ChangePathPoint*>(area.mouse().getMouseTracker()), nullptr);
    release(anchor);
    ASSERT_NE(currentPath(), nullptr) << "not moved: the edit goes on";
    EXPECT_EQ(list.getMask(QStringLiteral("Edge")).get(), path);

    drag(anchor, anchor + QPoint(30, 30));
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr) << "moved: the edit is finished";
    const auto stored = list.getMask(QStringLiteral("Edge"));
    ASSERT_NE(stored, nullptr);
    const QPointF moved = static_cast<const CqvMaskPath&>(*stored).anchors()[1].point;
    EXPECT_NEAR(moved.x(), 0.7, 2.0 / kImage);
    EXPECT_NEAR(moved.y(), 0.3, 2.0 / kImage);
}

// Delete takes the chosen point out of an edited path, which is then stored and the edit
// ends; a path of three points keeps them and the edit goes on.
// A mask moved by dragging stays where the last drag step put it: letting go elsewhere (as
// after a drag that left the view, whose steps stopped) ends the edit without moving it again.
TEST_F(TrackersMasks, aMovedMaskStaysWhereTheLastDragStepPutIt)
{
    auto* polygon = new CqvMaskPolygon();
    bool first = true;
    for (const QPointF& p : {QPointF(0.2, 0.2), QPointF(0.4, 0.2), QPointF(0.4, 0.4), QPointF(0.2, 0.4)}) {
        polygon->addPoint(p, first);
        first = false;
    }
    polygon->close();
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    list.insertMask(QStringLiteral("Sky"), polygon);
    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 28);
    const QPoint grab = at(0.3, 0.3);
    press(grab);
    ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_MoveMask*>(area.mouse().getMouseTracker()), nullptr);
    moveHeld(grab + QPoint(30, 0));
    ASSERT_NE(area.masks().getCurrentMask(), nullptr);
    const QRectF dragged = area.masks().getCurrentMask()->boundingRect();
    EXPECT_NEAR(dragged.left(), 0.2 + 30.0 / kImage, 1e-9) << "the drag moved it";

    release(grab + QPoint(90, 0));
    const auto stored = list.getMask(QStringLiteral("Sky"));
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->boundingRect().left(), dragged.left(), 1e-9);
    EXPECT_NEAR(stored->boundingRect().top(), dragged.top(), 1e-9);
}

TEST_F(TrackersMasks, deletingAPointOfAnEditedPathStoresThePathAndEndsTheEdit)
{
    struct Case { const char* name; std::vector<QPointF> points; size_t left; bool ended; };
    const Case cases[] = {
        {"four points", {QPointF(0.2, 0.2), QPointF(0.6, 0.2), QPointF(0.7, 0.6), QPointF(0.3, 0.7)}, 3u, true},
        {"three points", {QPointF(0.2, 0.2), QPointF(0.6, 0.2), QPointF(0.4, 0.6)}, 3u, false},
    };
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* path = new CqvMaskPath();
        for (const QPointF& p : c.points) path->addPoint(p, false);
        path->close();
        list.insertMask(QStringLiteral("Edge"), path);
        area.filterActions().slotSetMaskID(QStringLiteral("Edge"));
        area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 28);
        const QPoint anchor = at(0.6, 0.2);
        press(anchor);
        release(anchor);
        ASSERT_NE(currentPath(), nullptr);
        QTest::keyClick(&widget, Qt::Key_Delete);
        const auto stored = list.getMask(QStringLiteral("Edge"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(static_cast<const CqvMaskPath&>(*stored).anchors().size(), c.left);
        EXPECT_EQ(area.masks().getCurrentMask() == nullptr, c.ended);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.ended ? 0 : 28);
        area.filterActions().resetAllMasks();
        area.filterActions().setFilterAction(QString(), 0);
        list.clear();
    }
}

// Each stroke of the QLR marker goes to the list's marker mask; the mask under construction
// and the tool stay for the next stroke.
TEST_F(TrackersMasks, theQLRMarkerStaysActiveAndReusesItsMask)
{
    addFrame(CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0));
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    const QString control = QStringLiteral("qvQLR_1");
    const auto markerStroke = [&](double y) {
        const CqvPointD from(0.3, y);
        std::unique_ptr<CqvPreviewMouseAction> action(
            new CqvPreviewMouseAction_MarkQLRErrors(&area, from, control, 38));
        area.mouse().createMouseTrackerOnMouseAction(action.get(), from, Qt::NoModifier, false);
        ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_MarkQLRErrors*>(area.mouse().getMouseTracker()), nullptr);
        area.mouse().getMouseTracker()->drag(CqvPointD(0.5, y), Qt::NoModifier);
        std::unique_ptr<CqvPreviewMouseTracker> tracker(area.mouse().getMouseTracker());
        // The area lets go of the tracker during its release, as its mouse handler does.
        area.filterActions().setFilterAction(QString(), 0);
        tracker->release(CqvPointD(0.6, y), Qt::NoModifier);
        tracker.release();
        area.mouse().deleteMouseTracker();
    };
    markerStroke(0.3);
    CqvMaskBase* first = area.masks().getCurrentMask();
    ASSERT_NE(qobject_cast<CqvMaskDefectMarker*>(first), nullptr);
    ASSERT_TRUE(list.contains(CqvPreviewAreaFilterActions::qlrMarkerMaskId()));
    EXPECT_NE(list.getMask(CqvPreviewAreaFilterActions::qlrMarkerMaskId()).get(), first) << "the list holds its own copy";
    markerStroke(0.5);
    EXPECT_EQ(area.masks().getCurrentMask(), first) << "the second stroke reuses the mask";
    area.filterActions().resetAllMasks();
    EXPECT_TRUE(list.contains(CqvPreviewAreaFilterActions::qlrMarkerMaskId())) << "dropping ours leaves the list's";
}

// Turning to another panel between two strokes of the QLR marker closes nothing more: the stroke
// was stored and made an undo step at its release, and stays one stroke and one step.
TEST_F(TrackersMasks, anotherPanelAfterAMarkerStrokeAddsNoSecondUndoStep)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0));
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    const QString control = QStringLiteral("qvQLR_1");
    area.filterActions().setFilterAction(control, 38);
    const CqvPointD from(0.3, 0.3);
    std::unique_ptr<CqvPreviewMouseAction> action(new CqvPreviewMouseAction_MarkQLRErrors(&area, from, control, 38));
    area.mouse().createMouseTrackerOnMouseAction(action.get(), from, Qt::NoModifier, false);
    ASSERT_NE(area.mouse().getMouseTracker(), nullptr);
    area.mouse().getMouseTracker()->drag(CqvPointD(0.5, 0.3), Qt::NoModifier);
    std::unique_ptr<CqvPreviewMouseTracker> tracker(area.mouse().getMouseTracker());
    tracker->release(CqvPointD(0.6, 0.3), Qt::NoModifier);
    tracker.release();
    area.mouse().deleteMouseTracker();
    // the preview shows the stroke before the user turns away
    area.drawScanFrames(false, false);
    const int steps = frame->getUndoStack()->count();
    const auto strokes = [&] {
        const auto marker = std::dynamic_pointer_cast<CqvMaskDefectMarker>(list.getMask(CqvPreviewAreaFilterActions::qlrMarkerMaskId()));
        return marker ? int(marker->undoPaths().size()) : -1;
    };
    ASSERT_EQ(strokes(), 1);
    ASSERT_NE(area.masks().getCurrentMask(), nullptr);

    area.filterActions().finishPendingMask(QStringLiteral("qvUSM"));
    EXPECT_EQ(frame->getUndoStack()->count(), steps);
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr) << "the list's marker mask holds every stroke";
}

// The preview repaints between strokes of the QLR marker. A stroke painted only outside the
// scannable area adds no point, so its release stores no stroke and makes no undo step; the
// next stroke inside adds one of each.
TEST_F(TrackersMasks, aMarkerReleaseWithoutAStrokeAddsNoUndoStep)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0));
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    const QString control = QStringLiteral("qvQLR_1");
    area.filterActions().setFilterAction(control, 38);
    const auto markerStroke = [&](double x, double y) {
        const CqvPointD from(x, y);
        std::unique_ptr<CqvPreviewMouseAction> action(
            new CqvPreviewMouseAction_MarkQLRErrors(&area, from, control, 38));
        area.mouse().createMouseTrackerOnMouseAction(action.get(), from, Qt::NoModifier, false);
        ASSERT_NE(area.mouse().getMouseTracker(), nullptr);
        area.mouse().getMouseTracker()->drag(CqvPointD(x + 0.1, y), Qt::NoModifier);
        std::unique_ptr<CqvPreviewMouseTracker> tracker(area.mouse().getMouseTracker());
        tracker->release(CqvPointD(x + 0.15, y), Qt::NoModifier);
        tracker.release();
        area.mouse().deleteMouseTracker();
        area.drawScanFrames(false, false);
    };
    const auto strokes = [&] {
        const auto marker = std::dynamic_pointer_cast<CqvMaskDefectMarker>(list.getMask(CqvPreviewAreaFilterActions::qlrMarkerMaskId()));
        return marker ? int(marker->undoPaths().size()) : -1;
    };
    const int steps = frame->getUndoStack()->count();
    markerStroke(0.3, 0.3);
    ASSERT_EQ(strokes(), 1);
    ASSERT_EQ(frame->getUndoStack()->count(), steps + 1);

    markerStroke(1.2, 0.3);
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(frame->getUndoStack()->count(), steps + 1);

    markerStroke(0.3, 0.6);
    EXPECT_EQ(strokes(), 2);
    EXPECT_EQ(frame->getUndoStack()->count(), steps + 2);

    // With the masks hidden no repaint takes the stroke in: the stroke is still the one painted
    // (no empty one), one undo step each; outside the area there is none, as when shown.
    area.setShowMasks(false);
    markerStroke(0.3, 0.4);
    markerStroke(1.2, 0.5);
    EXPECT_EQ(strokes(), 3);
    EXPECT_EQ(frame->getUndoStack()->count(), steps + 3);
    const auto marker = std::dynamic_pointer_cast<CqvMaskDefectMarker>(list.getMask(CqvPreviewAreaFilterActions::qlrMarkerMaskId()));
    ASSERT_TRUE(marker);
    const QRectF hidden = marker->undoPaths().back().path.boundingRect();
    EXPECT_NEAR(hidden.left(), 0.3, 1e-9);
    EXPECT_NEAR(hidden.top(), 0.4, 1e-9);
    EXPECT_GT(hidden.width(), 0.05) << "the drag is in the stroke";
    area.setShowMasks(true);
}

// A clone stroke (press, drag, release) is one undo step of the front frame and one stroke of
// the listed clone mask; the next stroke adds the second of each on the same mask. The source
// comes only from the filter's parameters, as a frame's stored source does: the first stamp
// clones from that source itself, and the next stroke keeps the first one's offset.
TEST_F(TrackersMasks, oneCloneStrokeIsOneUndoStep)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, 0.0));
    ASSERT_NE(frame->getUndoStack(), nullptr);
    CqvParameterSet source;
    source.setValue("CloneTool_SourcePoint", QPointF(0.2, 0.2));
    // The filter holds the chosen source too, as a source picked in the preview gives it.
    ASSERT_NE(frame->getFilter(QStringLiteral("qvCloneTool")), nullptr);
    frame->getFilter(QStringLiteral("qvCloneTool"))->setParameter(source);
    area.filterActions().slotFrontFrameFilterParameterChanged(QStringLiteral("qvCloneTool"), source);
    area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
    const int before = frame->getUndoStack()->count();
    const auto cloneStroke = [&](double y) {
        press(at(0.5, y));
        ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_CloneToolStamp*>(area.mouse().getMouseTracker()), nullptr);
        QPoint last;
        for (int i = 1; i <= 5; ++i) moveHeld(last = at(0.5 + 0.04 * i, y));
        release(last);
    };
    cloneStroke(0.5);
    EXPECT_EQ(frame->getUndoStack()->count(), before + 1);
    auto* mask = qobject_cast<CqvMaskCloneTool*>(area.masks().getCurrentMask());
    ASSERT_NE(mask, nullptr);
    const QString id = mask->getMaskId();
    const auto listed = std::dynamic_pointer_cast<CqvMaskCloneTool>(CqvSingleton<CqvMaskList>::instance().getMask(id));
    ASSERT_NE(listed, nullptr);
    EXPECT_NE(listed.get(), mask) << "the stroke was drawn on a copy";
    ASSERT_EQ(listed->getUndoPaths().size(), 1u);
    EXPECT_EQ(listed->getUndoPaths()[0].points.size(), 6u);

    area.masks().setCloneToolSettings(30, 92, 50);
    cloneStroke(0.6);
    EXPECT_EQ(frame->getUndoStack()->count(), before + 2);
    EXPECT_EQ(area.masks().getCurrentMask(), mask);
    const auto again = std::dynamic_pointer_cast<CqvMaskCloneTool>(CqvSingleton<CqvMaskList>::instance().getMask(id));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->getUndoPaths().size(), 2u);
    const CqvCloneUndoPaths strokes = again->getUndoPaths();
    const SqvCloneUndoPath& one = strokes[0];
    const SqvCloneUndoPath& two = strokes[1];
    const CqvPointD pressed = inches(at(0.5, 0.5));
    ASSERT_NEAR(one.points[0].x(), pressed.x, 1e-9);
    ASSERT_NEAR(one.points[0].y(), pressed.y, 1e-9);
    // The first stamp clones from the given source: source - press, not a start left unset.
    const QPointF offset = one.sourcePoint - one.points[0];
    EXPECT_NEAR(offset.x(), 0.2 - pressed.x, 1e-9);
    EXPECT_NEAR(offset.y(), 0.2 - pressed.y, 1e-9);
    // The second stroke on the same mask takes the source and brush of its own press: it clones
    // with the first one's offset, at the radius the panel gives now.
    EXPECT_NEAR((two.sourcePoint - two.points[0]).x(), offset.x(), 1e-9);
    EXPECT_NEAR((two.sourcePoint - two.points[0]).y(), offset.y(), 1e-9);
    EXPECT_FLOAT_EQ(two.radiusInches, one.radiusInches * 1.5f);
}

namespace {
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;

// The front frame's processed 100 % bitmap over the whole inch at 300 dpi: red counts the
// columns, green the rows, so that every cloned pixel differs from the one it replaces.
std::unique_ptr<CqvBitmapT<RGB16>> patterned100()
{
    auto bitmap = std::make_unique<CqvBitmapT<RGB16>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(300, 300), EqvColorMode(3), 0));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            RGB16& p = bitmap->getLineRef(y).get()[x];
            p[0] = (unsigned short)(x * 200);
            p[1] = (unsigned short)(y * 200);
            p[2] = 30000;
        }
    bitmap->setResolutionUnchecked(qMakePair(300.0, 300.0));
    bitmap->setOrigin(qMakePair(0.0, 0.0));
    return bitmap;
}

RGB16 pixelOf(const CqvBitmapBase& bitmap, int x, int y)
{
    RGB16 p;
    bitmap.getPixel(CqvPointT<int>(x, y), p);
    return p;
}

class TrackersClone : public TrackersMasks
{
protected:
    // The 100 % preview of the whole inch, the clone tool armed with a full, hard brush of
    // 10 pixels and its source chosen by Alt-click at (0.3, 0.3).
    CqvScanFrame* setUpClone(bool withBitmap100)
    {
        CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, 0.0));
        if (withBitmap100) EXPECT_TRUE(frame->keepFullAreaResult(*patterned100()));
        area.prescan().initBitmap(false);
        area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 1));
        area.zoom().setPreview100Shown(true);
        CqvParameterSet brush;
        brush.setValue("CloneTool_Radius", 10);
        brush.setValue("CloneTool_Hardness", 100);
        brush.setValue("CloneTool_Opacity", 100);
        area.filterActions().slotFrontFrameFilterParameterChanged(QStringLiteral("qvCloneTool"), brush);
        area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
        area.mouse().keyPressed(Qt::Key_Alt, Qt::AltModifier);
        press(at(0.3, 0.3), Qt::AltModifier);
        release(at(0.3, 0.3), Qt::AltModifier);
        area.mouse().keyReleased(Qt::Key_Alt, Qt::NoModifier);
        return frame;
    }
};
} // namespace

// A stroke from (0.6, 0.6) to (0.65, 0.6) clones the part 0.3 inches up and left into the
// processed 100 % bitmap, inside the brush's reach around the stroke and nowhere else; the
// display bitmap and the monitor image show the stamped pixels.
TEST_F(TrackersClone, aCloneStrokeStampsThe100PercentBitmapOnlyAroundTheStroke)
{
    CqvScanFrame* frame = setUpClone(true);
    const std::unique_ptr<CqvBitmapBase> before(frame->bitmaps().cloneFullAreaResult());
    ASSERT_NE(before, nullptr);
    press(at(0.6, 0.6));
    ASSERT_NE(dynamic_cast<CqvPreviewMouseTracker_CloneToolStamp*>(area.mouse().getMouseTracker()), nullptr);
    for (int i = 1; i <= 5; ++i) moveHeld(at(0.6 + 0.01 * i, 0.6));
    release(at(0.65, 0.6));

    const std::unique_ptr<CqvBitmapBase> after(frame->bitmaps().cloneFullAreaResult());
    ASSERT_NE(after, nullptr);
    // The stroke runs over the pixel rows 180 and the columns 180 to 195; the hard brush
    // reaches 10 pixels, one more for rounding.
    const QRect reach(QPoint(180 - 11, 180 - 11), QPoint(195 + 11, 180 + 11));
    int changed = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool differs = !(pixelOf(*after, x, y) == pixelOf(*before, x, y));
            if (!differs) continue;
            ++changed;
            ASSERT_TRUE(reach.contains(x, y)) << "changed outside the stroke at " << x << ", " << y;
        }
    EXPECT_GT(changed, 300) << "the stroke's core is stamped";
    // On the stroke the source 90 pixels up and left shows, as the hard brush copies it.
    for (const QPoint& p : {QPoint(181, 181), QPoint(190, 180)}) {
        const RGB16 stamped = pixelOf(*after, p.x(), p.y());
        const RGB16 source = pixelOf(*before, p.x() - 90, p.y() - 90);
        EXPECT_NEAR(stamped[0], source[0], 2 * 200) << p.x() << ", " << p.y();
        EXPECT_NEAR(stamped[1], source[1], 2 * 200) << p.x() << ", " << p.y();
    }

    const std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    ASSERT_NE(out, nullptr);
    const QImage monitor = area.display().getMonitorImageCopy();
    ASSERT_EQ(monitor.size(), QSize(300, 300));
    for (const QPoint& p : {QPoint(185, 180), QPoint(250, 250)})
        EXPECT_TRUE(pixelOf(*out, p.x(), p.y()) == pixelOf(*after, p.x(), p.y())) << p.x() << ", " << p.y();
    // The stamped pixel shows what its source shows, no longer what its column shows below
    // the stroke; one conversion serves all three.
    EXPECT_NEAR(qRed(monitor.pixel(185, 180)), qRed(monitor.pixel(95, 90)), 3);
    EXPECT_NEAR(qGreen(monitor.pixel(185, 180)), qGreen(monitor.pixel(95, 90)), 3);
    EXPECT_GT(std::abs(qRed(monitor.pixel(185, 180)) - qRed(monitor.pixel(185, 240))), 40);
}

// Without a 100 % bitmap the frame has no work bitmap: the strokes paint nothing, the answer is
// false and the display bitmap stays as it was.
TEST_F(TrackersClone, withoutA100PercentBitmapAStrokeChangesNothing)
{
    CqvScanFrame* frame = setUpClone(false);
    const std::unique_ptr<CqvBitmapBase> outBefore(area.bitmaps().cloneOutBitmap());
    ASSERT_NE(outBefore, nullptr);
    press(at(0.6, 0.6));
    ASSERT_NE(area.masks().getCurrentMask(), nullptr);
    area.masks().forwardPointToMask(inches(at(0.62, 0.6)));
    ASSERT_TRUE(area.masks().getCurrentMask()->hasActPoints());
    EXPECT_FALSE(area.applyCloneStrokes());
    release(at(0.62, 0.6));
    EXPECT_FALSE(frame->hasFullAreaResult());
    EXPECT_EQ(frame->bitmaps().getCloneWorkBitmap(), nullptr);
    const std::unique_ptr<CqvBitmapBase> outAfter(area.bitmaps().cloneOutBitmap());
    ASSERT_NE(outAfter, nullptr);
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 300; x += 3)
            ASSERT_TRUE(pixelOf(*outAfter, x, y) == pixelOf(*outBefore, x, y)) << x << ", " << y;
}
