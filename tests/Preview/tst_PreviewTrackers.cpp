#include "Control/qvControl.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"
#include "Window/qvDockWidget.h"
#include "Control/qvControlId.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Scan/qvScanFrameThumbnails.h"

#include "qvTestEnv.h"
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {
using PreviewTrackers = CqvPreviewWidgetFixture;

double largestX(const CqvRotatedRectD& area)
{
    const CqvPolygonD corners = area.cornerPoints();
    double x = corners.at(0).x;
    for (int i = 1; i < corners.size(); ++i) x = std::max(x, corners.at(i).x);
    return x;
}

// The widget pixel at `degrees` about the centre from the point `from`.
QPoint turnedAbout(const CqvPointD& centre, const CqvPointD& from, double degrees)
{
    const CqvPointD p = rotatePoint(from, degrees, centre);
    return CqvPreviewWidgetFixture::at(p.x, p.y);
}

// The frame's sharpening dock, registered with the frame under its title and owned by `owner`.
CqvDockWidget* registerSharpeningDock(CqvScanFrame* frame, QWidget& owner)
{
    const QString usm = QStringLiteral("qvUSM");
    auto* dock = new CqvDockWidget(usm, usm, new QWidget, 0, true, true, true, 0, true, true, true, frame, &owner);
    frame->registerDockWidget(NqvControlId::getDialogName(usm, 0), dock);
    return dock;
}
} // namespace

TEST_F(PreviewTrackers, aClickInEmptySpaceOpensNoFrame)
{
    drag(at(0.5, 0.5), at(0.5, 0.5));
    EXPECT_EQ(area.getScanFrameCount(), 0u);
    EXPECT_TRUE(area.mouse().isFrontFrameDrawn());
}

// 1 pixel = 1 output pixel at 300 dpi; the options' minimum is 10 pixels. A frame pressed at
// pixel 100 and dragged to pixel 108 covers pixels 100 to 108: 9 wide.
TEST_F(PreviewTrackers, aNewFrameJoinsOncePastTheMinimumAndLeavesWhenShrunkBack)
{
    QSignalSpy added(&area, &CqvPreviewArea::signalScanFramesAdded);
    const QPoint start(kMargin + 100, kMargin + 100);
    press(start);
    moveHeld(start + QPoint(8, 40));
    EXPECT_EQ(area.getScanFrameCount(), 0u) << "9 pixels are refused";
    EXPECT_FALSE(area.mouse().isFrontFrameDrawn());
    moveHeld(start + QPoint(9, 40));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_NEAR(area.getFrontFrame()->getAreaInches().rect().width() * 300.0, 10.0, 1e-9);
    EXPECT_TRUE(area.mouse().isFrontFrameDrawn());
    moveHeld(start + QPoint(30, 40));
    moveHeld(start + QPoint(8, 40));
    EXPECT_EQ(area.getScanFrameCount(), 1u) << "shrunk below the minimum, still there until the release";
    EXPECT_EQ(added.count(), 1) << "added once";
    release(start + QPoint(8, 40));
    EXPECT_EQ(area.getScanFrameCount(), 0u);
    EXPECT_TRUE(area.mouse().isFrontFrameDrawn());

    drag(start, start + QPoint(50, 40));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
}

// Zoomed to the middle half, 300 display pixels show 0.5 inch: the grid is 1/600 inch from
// the visible area's corner. A frame snaps outwards to it and stops at the visible edge.
TEST_F(PreviewTrackers, aNewFrameSnapsOutwardsToDisplayPixelsAndStopsAtTheVisibleEdge)
{
    area.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.25, 0.75, 0.75));
    drag(QPoint(kMargin + 100, kMargin + 50), QPoint(kMargin + kImage - 1, kMargin + 200));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    const CqvRectD r = area.getFrontFrame()->getAreaInches().rect();
    EXPECT_DOUBLE_EQ(r.right, 0.75) << "the last display pixel ends at the visible edge";
    for (double edge : {r.left, r.top, r.right, r.bottom}) {
        const double pixels = (edge - 0.25) * 600.0;
        EXPECT_NEAR(pixels, std::round(pixels), 1e-9) << edge;
    }
    EXPECT_NEAR(r.left, 0.25 + 100.0 / 600.0, 1e-12) << "down to the pressed pixel's left side";
    EXPECT_NEAR(r.bottom, 0.25 + 201.0 / 600.0, 1e-12) << "up to the released pixel's bottom side";
}

TEST_F(PreviewTrackers, aMovedFrameSlidesAlongTheBorderAndALargerOneKeepsRightAndBottomInside)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    drag(at(0.25, 0.25), at(0.25 - 0.2, 0.25 - 0.05));
    const CqvRectD r = frame->getAreaInches().rect();
    EXPECT_DOUBLE_EQ(r.left, 0.0) << "stopped at the left border";
    EXPECT_NEAR(r.top, 0.1 - 0.05, 2.0 / kImage) << "and slid up along it";
    EXPECT_NEAR(r.width(), 0.3, 1e-12);

    const CqvRotatedRectD large(-0.1, -0.2, 1.2, 1.1, 0.0);
    const CqvRectD bounds(0, 0, 1, 1);
    const CqvRotatedRectD moved = CqvPreviewMouseTracker_MoveFrame::movedArea(large, CqvPointD(0.05, -0.05), bounds, bounds);
    EXPECT_DOUBLE_EQ(moved.rect().right, 1.0);
    EXPECT_DOUBLE_EQ(moved.rect().bottom, 1.0);
    EXPECT_NEAR(moved.rect().width(), 1.3, 1e-12);
}

TEST_F(PreviewTrackers, anAltDragMovesANewFrontDuplicateAndLeavesThePressedFrame)
{
    CqvScanFrame* pressed = addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    drag(at(0.25, 0.25), at(0.65, 0.55), Qt::AltModifier);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_EQ(pressed->getAreaInches(), CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    CqvScanFrame* duplicate = area.getFrontFrame();
    ASSERT_NE(duplicate, pressed);
    EXPECT_NEAR(duplicate->getAreaInches().rect().left, 0.5, 2.0 / kImage);
    EXPECT_NEAR(duplicate->getAreaInches().rect().top, 0.4, 2.0 / kImage);

    // While new frames are blocked the same Alt-drag moves the pressed frame itself.
    area.mouse().setSavingPending(true);
    drag(at(0.6, 0.5), at(0.7, 0.5), Qt::AltModifier);
    EXPECT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_NEAR(duplicate->getAreaInches().rect().left, 0.6, 2.0 / kImage);
}

// Rotation from the top middle handle of a 0.4 x 0.2 frame: Shift snaps to 45 degrees (halves
// upwards, negative angles too), a RIR frame snaps to 90 degrees with or without Shift.
TEST_F(PreviewTrackers, rotationSnapsWithShiftAndInRIRMode)
{
    struct Case
    {
        bool rir;
        double turn;
        Qt::KeyboardModifiers modifiers;
        double angle;
    };
    const Case cases[] = {{false, -50.0, Qt::ShiftModifier, -45.0}, {false, -20.0, Qt::ShiftModifier, 0.0},
        {false, 40.0, Qt::ShiftModifier, 45.0}, {true, 40.0, Qt::ShiftModifier, 0.0}, {true, 40.0, Qt::NoModifier, 0.0}};
    const CqvPointD centre(0.5, 0.5), handle(0.5, 0.35);
    // Shift at the press would fix a densitometer point: it is held while dragging.
    const auto turn = [&](double degrees, Qt::KeyboardModifiers modifiers) {
        const QPoint from = at(handle.x, handle.y);
        press(from);
        for (int i = 1; i <= 5; ++i) moveHeld(turnedAbout(centre, handle, degrees * i / 5), modifiers);
        release(turnedAbout(centre, handle, degrees), modifiers);
    };
    for (const Case& c : cases) {
        area.deleteAllFrames();
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, c.rir, QStringLiteral("8.8.0"));
        CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(
            300.0, CqvRotatedRectD(0.25, 0.35, 0.75, 0.65, 0.0), QStringLiteral("Frame"), info, false);
        area.addScanFrame(frame, false);
        ASSERT_EQ(frame->getHdrMode(), c.rir);
        turn(c.turn, c.modifiers);
        EXPECT_NEAR(frame->getAreaInches().angle(), c.angle, 1e-9) << c.turn << (c.rir ? " RIR" : "");
    }
    // Without Shift the angle follows the pointer.
    area.deleteAllFrames();
    CqvScanFrame* free = addFrame(CqvRotatedRectD(0.25, 0.35, 0.75, 0.65, 0.0));
    turn(-20.0, Qt::NoModifier);
    EXPECT_NEAR(free->getAreaInches().angle(), -20.0, 1.5) << "within a pixel at 45 pixels from the centre";

    double angle = 0.0;
    const CqvRotatedRectD rect(0.3, 0.4, 0.7, 0.6, 0.0);
    EXPECT_FALSE(CqvPreviewMouseTracker_RotateFrame::turnedAngle(rect, handle, centre, false, false, angle))
        << "the centre itself gives no direction";
    ASSERT_TRUE(CqvPreviewMouseTracker_RotateFrame::turnedAngle(
        rect, handle, rotatePoint(handle, 60.0, centre), true, false, angle));
    EXPECT_DOUBLE_EQ(angle, 90.0);
}

// Corner 3 dragged past corner 1: the rectangle flips through normalisation and the fixed
// corner stays where it was.
TEST_F(PreviewTrackers, aCornerDraggedPastTheOppositeOneFlipsAboutTheFixedCorner)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    drag(at(0.7, 0.7), at(0.1, 0.15));
    const CqvRotatedRectD result = frame->getAreaInches();
    EXPECT_EQ(result.angle(), 0.0);
    EXPECT_NEAR(result.rect().right, 0.3, 1e-9);
    EXPECT_NEAR(result.rect().bottom, 0.3, 1e-9);
    EXPECT_LT(result.rect().left, 0.15);
    EXPECT_LT(result.rect().top, 0.2);

    // The same on a turned frame, straight through the resize operation.
    const CqvRotatedRectD turned(0.3, 0.3, 0.7, 0.6, 20.0);
    const CqvPointD fixed = turned.cornerPoints().at(0);
    const CqvRotatedRectD flipped = CqvPreviewMouseTracker_ResizeFrame::resizedAtCorner(
        turned, 3, CqvPointD(-0.55, -0.5), CqvRectD(0, 0, 1, 1));
    const CqvPolygonD corners = flipped.cornerPoints();
    double nearest = 1.0;
    for (int i = 0; i < corners.size(); ++i)
        nearest = std::min(nearest, std::hypot(corners.at(i).x - fixed.x, corners.at(i).y - fixed.y));
    EXPECT_LE(nearest, 1e-9);
}

// A frame at 30 degrees near the right side; its right edge dragged far right stops where its
// outer corner meets the scan area's border.
TEST_F(PreviewTrackers, aTurnedFramesEdgeStopsAtTheArea)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.6, 0.4, 0.8, 0.6, 30.0));
    const CqvPointD grip = rotatePoint(CqvPointD(0.8, 0.45), 30.0, CqvPointD(0.7, 0.5));
    std::unique_ptr<CqvPreviewMouseAction> action(area.mouse().hitTest(inches(at(grip.x, grip.y)), Qt::NoModifier));
    ASSERT_TRUE(action);
    ASSERT_EQ(action->getActionType(), CqvPreviewMouseAction::ResizeFrameAtEdge);
    drag(at(grip.x, grip.y), at(0.99, 0.65)); // far enough along the edge's normal
    const double right = largestX(frame->getAreaInches());
    EXPECT_LE(right, 1.0);
    EXPECT_NEAR(right, 1.0, 1e-10);
    EXPECT_NEAR(frame->getAreaInches().angle(), 30.0, 1e-9);
}

// Resizing goes through the frame editor: with the output width, height and the scale pair
// locked, an edge drag that widens the frame grows its height with it (the output aspect
// holds), and a corner drag switches the output-size locks off, as the editor does.
TEST_F(PreviewTrackers, resizeDragsKeepTheEditorsLocks)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.2, 0.5, 0.6, 0.0));
    ASSERT_EQ(area.frameEditor().getFrameInEditor(), frame);
    frame->slotSetLockScaleXY(true);
    frame->slotSetLockOutSizeX(true);
    frame->slotSetLockOutSizeY(true);
    // Well above the rotation handle in the middle of the right edge.
    std::unique_ptr<CqvPreviewMouseAction> action(area.mouse().hitTest(inches(at(0.5, 0.3)), Qt::NoModifier));
    ASSERT_TRUE(action);
    ASSERT_EQ(action->getActionType(), CqvPreviewMouseAction::ResizeFrameAtEdge);
    drag(at(0.5, 0.3), at(0.6, 0.3));
    CqvRectD r = frame->getAreaInches().rect();
    ASSERT_NEAR(r.width(), 0.5, 2.0 / kImage);
    EXPECT_NEAR(r.height(), r.width(), 1e-9) << "the height followed the width";
    EXPECT_NEAR(r.left, 0.1, 1e-9) << "the top-left corner is the anchor";
    EXPECT_NEAR(r.top, 0.2, 1e-9);
    EXPECT_NEAR(frame->getScale().width, frame->getScale().height, 1e-12);
    EXPECT_LT(frame->getScale().width, 1.0) << "the same output size from a larger area";
    EXPECT_TRUE(frame->geometry().getLockOutSizeX());

    const CqvPointD corner = frame->getAreaInches().cornerPoints().at(2);
    drag(at(corner.x, corner.y), at(corner.x + 0.05, corner.y + 0.1));
    EXPECT_FALSE(frame->geometry().getLockOutSizeX());
    EXPECT_FALSE(frame->geometry().getLockOutSizeY());
    r = frame->getAreaInches().rect();
    EXPECT_NEAR(r.width(), 0.55, 3.0 / kImage) << "without the locks the corner goes where it is dragged";
    EXPECT_NEAR(r.height(), 0.6, 3.0 / kImage);
}

// One drag of the front frame is one undo step; undo and redo restore either area exactly.
TEST_F(PreviewTrackers, oneDragIsOneUndoStepAndAClickIsNone)
{
    const CqvRotatedRectD start(0.3, 0.3, 0.6, 0.6, 0.0);
    CqvScanFrame* frame = addFrame(start);
    QUndoStack* stack = frame->getUndoStack();
    ASSERT_EQ(stack->count(), 0);
    drag(at(0.45, 0.45), at(0.55, 0.6));
    ASSERT_EQ(stack->count(), 1);
    const CqvRotatedRectD moved = frame->getAreaInches();
    ASSERT_NE(moved, start);
    stack->undo();
    EXPECT_EQ(frame->getAreaInches(), start);
    stack->redo();
    EXPECT_EQ(frame->getAreaInches(), moved);

    drag(at(0.5, 0.5), at(0.5, 0.5));
    EXPECT_EQ(stack->count(), 1) << "a click without movement";
    // On its corner: the resize's collapse onto the opposite corner must come back exactly.
    drag(at(0.4, 0.45), at(0.4, 0.45));
    EXPECT_EQ(stack->count(), 1) << "a click on a corner";
    EXPECT_EQ(frame->getAreaInches(), moved);
}

// Every removal deletes the tracker first, so a release after a reset reaches no frame.
TEST_F(PreviewTrackers, removingFramesDuringADragDropsTheTracker)
{
    addFrame(CqvRotatedRectD(0.3, 0.3, 0.6, 0.6, 0.0));
    press(at(0.45, 0.45));
    ASSERT_NE(area.mouse().getMouseTracker(), nullptr);
    area.deleteAllFrames();
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    moveHeld(at(0.5, 0.5));
    release(at(0.5, 0.5));
    EXPECT_EQ(area.getScanFrameCount(), 0u);

    addFrame(CqvRotatedRectD(0.3, 0.3, 0.6, 0.6, 0.0));
    press(at(0.45, 0.45));
    area.slotDeleteFrontScanFrame();
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    release(at(0.5, 0.5));
}

// The duplicate of an Alt-drag runs the automatic gradation its original had made again at its
// new place; a plain move does not, and every release renews the densitometer's orientation label.
TEST_F(PreviewTrackers, anAltDuplicateRunsTheRecordedAutomaticGradationAgain)
{
    CqvScanFrame* pressed = addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    ASSERT_TRUE(pressed->getControl() && pressed->hasFilter(QStringLiteral("qvGradation")));
    CqvParameterSet recorded;
    recorded.setValue("PerformedAutoPip", 2);
    recorded.setValue("Motive", 5);
    recorded.setValue("IsImageAutomaticsUsed", false);
    pressed->getControl()->setFilterParameter(QStringLiteral("qvGradation"), recorded);
    const auto automaticsUsed = [](const CqvScanFrame* frame) {
        bool used = false;
        frame->getFilterParameter(QStringLiteral("qvGradation"), -1).getValue("IsImageAutomaticsUsed", used);
        return used;
    };
    QSignalSpy labels(&area, &CqvPreviewArea::signalSetDensiORLabel);

    drag(at(0.25, 0.25), at(0.35, 0.25));
    EXPECT_FALSE(automaticsUsed(pressed)) << "a plain move keeps the gradation";
    EXPECT_EQ(labels.count(), 1);

    drag(at(0.35, 0.25), at(0.65, 0.55), Qt::AltModifier);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    CqvScanFrame* duplicate = area.getFrontFrame();
    ASSERT_NE(duplicate, pressed);
    EXPECT_TRUE(automaticsUsed(duplicate));
    EXPECT_FALSE(automaticsUsed(pressed));
    int motive = 0;
    duplicate->getFilterParameter(QStringLiteral("qvGradation"), -1).getValue("Motive", motive);
    EXPECT_EQ(motive, 5);
    EXPECT_GE(labels.count(), 2);
}

// An Alt-drag records the docks of the pressed frame as they stand before it duplicates the frame,
// so that the pressed frame reopens them where the user left them.
TEST_F(PreviewTrackers, anAltDuplicateKeepsThePressedFramesDocksAsTheyStood)
{
    CqvScanFrame* pressed = addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    const QString title = NqvControlId::getDialogName(QStringLiteral("qvUSM"), 0);
    QWidget owner;
    CqvDockWidget* dock = registerSharpeningDock(pressed, owner);
    dock->setFloating(true);
    const QRect placed(40, 50, 220, 160);
    dock->setGeometry(placed);
    ASSERT_FALSE(pressed->getDockWidgetContainer().getDialogState(title).floating);

    drag(at(0.25, 0.25), at(0.65, 0.55), Qt::AltModifier);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    const SqvDialogItemState state = pressed->getDockWidgetContainer().getDialogState(title);
    EXPECT_EQ(state.name, title);
    EXPECT_TRUE(state.floating);
    EXPECT_EQ(state.geometry, dock->geometry());
    EXPECT_TRUE(state.visible);
}

// A dock the user hid is recorded hidden when its frame's docks are recorded, so that it stays
// hidden when the frame comes to the front again; the window's own hiding of the docks of a
// frame at the back changes nothing.
TEST_F(PreviewTrackers, anAltDuplicateRecordsADockTheUserHidAsHidden)
{
    CqvScanFrame* pressed = addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    const QString title = NqvControlId::getDialogName(QStringLiteral("qvUSM"), 0);
    QWidget owner;
    CqvDockWidget* dock = registerSharpeningDock(pressed, owner);
    owner.show();
    dock->hide();

    drag(at(0.25, 0.25), at(0.65, 0.55), Qt::AltModifier);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_FALSE(pressed->getDockWidgetContainer().getDialogState(title).visible);
    // Now at the back its docks are hidden by the window: recorded again, the dock stays as the
    // user left it, and shown again by the user it is recorded shown.
    dock->setProperty(CqvBaseDockWidget::kHiddenAtTheBack, true);
    pressed->refreshDockStates();
    EXPECT_FALSE(pressed->getDockWidgetContainer().getDialogState(title).visible);
    dock->setProperty(CqvBaseDockWidget::kHiddenAtTheBack, false);
    dock->show();
    pressed->refreshDockStates();
    EXPECT_TRUE(pressed->getDockWidgetContainer().getDialogState(title).visible);
}

// An Alt-drag's copy is no step of its own: its history picture, made where it was copied, is
// made again from its next output at the place it was dragged to.
TEST_F(PreviewTrackers, anAltCopysHistoryPictureFollowsItToItsNewPlace)
{
    addFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    press(at(0.25, 0.25), Qt::AltModifier);
    moveHeld(at(0.3, 0.25), Qt::AltModifier);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    CqvScanFrame* copy = area.getFrontFrame();
    // Its first output arrives where it was copied: the history's first picture is made of it.
    copy->reallocateOutBitmap(true);
    copy->slotRequestUpdateOutBitmap(QRegion());
    ASSERT_FALSE(copy->thumbnails().getInitialHistThumbWanted());
    const qint64 atTheCopy = copy->getThumbnail().cacheKey();
    ASSERT_FALSE(copy->getThumbnail().isNull());
    moveHeld(at(0.65, 0.55), Qt::AltModifier);
    release(at(0.65, 0.55), Qt::AltModifier);
    EXPECT_EQ(copy->getUndoStack()->count(), 0) << "no step of its own";
    copy->slotRequestUpdateOutBitmap(QRegion());
    EXPECT_FALSE(copy->thumbnails().getInitialHistThumbWanted());
    EXPECT_NE(copy->getThumbnail().cacheKey(), atTheCopy) << "the picture is made again at the new place";
}

// The release of a frame drag drops the job manager's kept thumbnail, which shows the frame
// where it was, until the frame's new output renders it again; a move that stays within its
// old place asks for the new thumbnail at once instead, which then replaces the kept one.
TEST_F(PreviewTrackers, aReleasedFrameDragRenewsOrDropsTheThumbnailOfTheOldPlace)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.0, 0.3, 0.3, 0.6, 0.0));
    const auto jobManagerThreadIdle = [&] {
        for (const QThread* thread : frame->findChildren<QThread*>())
            if (thread->objectName().endsWith(QLatin1String("_1")) && thread->isRunning()) return false;
        return true;
    };
    // Whatever was asked for before is rendered and handed over; the kept thumbnail exists.
    const auto keepThumbnail = [&] {
        EXPECT_TRUE(NqvPreviewTest::waitUntil(jobManagerThreadIdle, NqvTestEnv::kPatienceMs));
        QCoreApplication::processEvents();
        frame->thumbnails().makeJobManagerThumbnail(70, CqvRect(), false);
        return !frame->thumbnails().getJobManagerThumbnail().isNull();
    };
    ASSERT_NE(area.getGlobalFrameListIndex(frame), CqvGlobalFrameList::kNoSource) << "a frame of the job list";
    ASSERT_TRUE(keepThumbnail());
    // Pushed against the left edge it stays where it was.
    const CqvRotatedRectD before = frame->getAreaInches();
    drag(at(0.15, 0.45), at(0.05, 0.45));
    ASSERT_EQ(frame->getAreaInches(), before);
    EXPECT_FALSE(frame->thumbnails().getJobManagerThumbnail().isNull()) << "asked for again, not dropped";

    // Out of the job list nothing renders the thumbnail again: each release drops it.
    CqvSingleton<CqvGlobalFrameList>::instance().removeAllEntries();
    ASSERT_EQ(area.getGlobalFrameListIndex(frame), CqvGlobalFrameList::kNoSource);
    const auto turn = [&](double degrees) {
        const CqvRectD r = frame->getAreaInches().rect();
        const CqvPointD centre = r.center(), handle((r.left + r.right) / 2.0, r.top);
        press(at(handle.x, handle.y));
        for (int i = 1; i <= 5; ++i) moveHeld(turnedAbout(centre, handle, degrees * i / 5));
        release(turnedAbout(centre, handle, degrees));
    };
    struct Case
    {
        const char* drag;
        std::function<void()> run;
    };
    const Case cases[] = {{"move", [&] { drag(at(0.15, 0.45), at(0.45, 0.5)); }},
        {"resize", [&] { drag(at(0.3, 0.35), at(0.2, 0.35)); }}, {"rotate", [&] { turn(30.0); }}};
    for (const Case& c : cases) {
        ASSERT_TRUE(keepThumbnail()) << c.drag;
        const CqvRotatedRectD start = frame->getAreaInches();
        c.run();
        ASSERT_NE(frame->getAreaInches(), start) << c.drag;
        EXPECT_TRUE(frame->thumbnails().getJobManagerThumbnail().isNull()) << c.drag;
    }
}
