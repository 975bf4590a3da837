/*
 * Sends mouse and key input to the preview area and checks how the armed tool, the cursor and the
 * frames react. A test usually arms a tool by number with setFilterAction(), then clicks, moves or
 * presses a key, and reads the tool back, where 0 means that none is armed. Input goes in through
 * the fixture's press, release, hover and drag helpers, or straight to the area's own handlers
 * when exact coordinates matter. Signal spies record what a tool reports.
 */
#include "../qvMessageBoxCloser.h"
#include "Dialog/Velmora/qvPreviewMouseTracker.h"
#include "qvPreviewWidgetTestSupport.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>

namespace {
using PreviewAreaInput = CqvPreviewWidgetFixture;
} // namespace

// The pipettes act once; the mid-tone pipette stays armed while Alt is held at the click.
TEST_F(PreviewAreaInput, pipetteToolsEndAfterAClickUnlessAltKeepsTheMidTonePipette)
{
    QSignalSpy histogram(&area, &CqvPreviewArea::signalDoHistogramDialog);
    QSignalSpy midPip(&area, &CqvPreviewArea::signalDoMidPipDialog);
    struct Case
    {
        int tool;
        Qt::KeyboardModifiers modifiers;
        int armedAfter;
    };
    // Both conditions are needed to stay armed: tool 9 with Alt ends, tool 7 without Alt ends, and
    // tool 7 with Alt is still 7 afterwards.
    const Case cases[] = {{6, Qt::NoModifier, 0}, {9, Qt::AltModifier, 0}, {7, Qt::NoModifier, 0}, {7, Qt::AltModifier, 7}};
    for (const Case& c : cases) {
        area.setFilterAction(QStringLiteral("qvGradation"), c.tool);
        hover(at(0.5, 0.5));
        EXPECT_EQ(area.getCursorKind(), c.tool == 6 ? 18 : c.tool == 9 ? 17 : 19);
        press(at(0.5, 0.5), c.modifiers);
        release(at(0.5, 0.5), c.modifiers);
        EXPECT_EQ(area.getFilterActionType(), c.armedAfter) << c.tool << " " << int(c.modifiers);
        // A mouse tracker would mean that the press had begun a drag; a pipette click must leave
        // none behind.
        EXPECT_EQ(area.getMouseTracker(), nullptr);
    }
    // Tools 6 and 9 each ask for the histogram once, and the two clicks with tool 7 make the two
    // mid-tone requests.
    EXPECT_EQ(histogram.count(), 2);
    EXPECT_EQ(midPip.count(), 2);
    EXPECT_FALSE(midPip.first().at(0).toBool());
    EXPECT_EQ(area.getScanFrameCount(), 0u) << "no press of a tool opened a frame";
}

// Shift changes both the cursor, from 33 to 34, and the flag sent along with the point. The press
// alone finishes the tool.
TEST_F(PreviewAreaInput, theFilmstripOffsetToolReportsItsPointAndEscapeEndsIt)
{
    QSignalSpy chosen(&area, &CqvPreviewArea::signalFilmstripOffsetPointChosen);
    area.setFilterAction(QStringLiteral("qvFilmstrip"), 37);
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 33);
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::ShiftModifier);
    EXPECT_EQ(area.getCursorKind(), 34);
    press(at(0.25, 0.75), Qt::ShiftModifier);
    ASSERT_EQ(chosen.count(), 1);
    const CqvPointD point = chosen.first().at(0).value<CqvPointD>();
    // A press through the widget lands on a whole pixel, so the reported point may differ from the
    // requested one by up to one image pixel.
    EXPECT_NEAR(point.x, 0.25, 1.0 / kImage);
    EXPECT_NEAR(point.y, 0.75, 1.0 / kImage);
    EXPECT_FALSE(chosen.first().at(1).toBool()) << "Shift held";
    // Checked before the release: the tool is already gone once the press has reported its point.
    EXPECT_EQ(area.getFilterActionType(), 0);
    release(at(0.25, 0.75));

    // Escape ends the tool and resets the cursor even when no point was chosen; the widget's
    // own move at the pointer (here outside it) then shows the arrow.
    QCursor::setPos(widget.mapToGlobal(QPoint(-100, -100)));
    area.setFilterAction(QStringLiteral("qvFilmstrip"), 37);
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    area.keyPressed(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(area.getFilterActionType(), 0);
    EXPECT_EQ(area.getCursorKind(), 1);
    EXPECT_TRUE(widgetShowsCursor(1));
    // Still the one point from the click above, so Escape reported nothing.
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(PreviewAreaInput, theFocusPointToolCancelsOnTheBorder)
{
    QSignalSpy chosen(&area, &CqvPreviewArea::signalManualFocusPointChosen);
    QSignalSpy cancelled(&area, &CqvPreviewArea::signalManualFocusPointCancelled);
    // A coordinate of exactly 0.0 or 1.0 already counts as the border. The positions go straight
    // to the area, because a trip through widget pixels might not hit these values exactly.
    const struct
    {
        CqvPointD position;
        bool inside;
    } cases[] = {{CqvPointD(0.5, 0.5), true}, {CqvPointD(0.0, 0.5), false}, {CqvPointD(0.5, 1.0), false}};
    for (const auto& c : cases) {
        area.setFilterAction(QStringLiteral("qvFocus"), 36);
        area.mousePressed(c.position, Qt::NoModifier);
        area.mouseReleased(c.position, Qt::NoModifier);
        // The tool ends either way; whether the point was chosen or cancelled shows in the signals
        // alone.
        EXPECT_EQ(area.getFilterActionType(), 0);
    }
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(cancelled.count(), 2);
}

// The clone tool needs a source first: a click without one warns, once, and stamps nothing;
// Alt-click chooses the source and tells the filter.
TEST_F(PreviewAreaInput, theCloneToolWarnsWithoutASourceAndAltChoosesIt)
{
    area.setFilterAction(QStringLiteral("qvCloneTool"), 41);
    QSignalSpy params(&area, &CqvPreviewArea::signalParamsToFilter);
    {
        // It has to exist before the press that brings up the warning. Its own scope limits it to
        // this click, and one collected text means that press and release together warned once.
        CqvMessageBoxCloser closer;
        press(at(0.5, 0.5));
        release(at(0.5, 0.5));
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_TRUE(closer.texts.first().contains(QStringLiteral("please determine a source area")));
    }
    EXPECT_EQ(area.getMouseTracker(), nullptr);
    EXPECT_EQ(params.count(), 0);

    // The Alt key itself switches to choosing a source, before any click.
    area.keyPressed(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(area.isCloneSourceSelecting());
    press(at(0.3, 0.3), Qt::AltModifier);
    release(at(0.3, 0.3), Qt::AltModifier);
    ASSERT_EQ(params.count(), 1);
    EXPECT_EQ(params.first().at(0).toString(), QStringLiteral("qvCloneTool"));
    // The source reaches the filter as a named parameter, so the name must match on both sides.
    EXPECT_TRUE(params.first().at(1).value<CqvParameterSet>().contains("CloneTool_SourcePoint"));
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 40);
}

// Erasing depends on the key being held, not on a toggle: pressing Alt starts it with cursor 42,
// releasing it returns to cursor 41.
TEST_F(PreviewAreaInput, markErasingLastsWhileAltIsHeldWithTheEraser)
{
    area.setFilterAction(QStringLiteral("qvIQLRFilter1_1"), 43);
    area.keyPressed(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(area.isMarkErasing());
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::AltModifier);
    EXPECT_EQ(area.getCursorKind(), 42);
    area.keyReleased(Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(area.isMarkErasing());
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 41);
}

// Space pans the 100 % preview: the cursor shows the hand and a press starts no frame action.
TEST_F(PreviewAreaInput, spaceOverThe100PercentPreviewStartsPanning)
{
    addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    // Without a 100 % area there is nothing to pan, so Space must not start the dragging timer.
    area.keyPressed(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(area.getPreview100DraggingTimer()->isActive(), false) << "no 100 % preview";
    area.setPreview100AreaInches(CqvRectD(0.3, 0.3, 0.7, 0.7));
    area.keyPressed(Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(area.getPreview100DraggingTimer()->isActive());
    area.mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 5);
    // Taken as a copy before the drag. The drag starts inside this frame and would move it if
    // Space were not held.
    const CqvRotatedRectD before = area.getFrontFrame()->getAreaInches();
    drag(at(0.5, 0.5), at(0.6, 0.6));
    EXPECT_EQ(area.getFrontFrame()->getAreaInches(), before);
}

// A press on another frame makes it the front frame and the same drag moves it; new frames
// wait while an operation runs or saving has not finished.
TEST_F(PreviewAreaInput, pressingAFrameActivatesAndMovesItAndBlockedAreasOpenNone)
{
    CqvScanFrame* first = addFrame(CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0));
    CqvScanFrame* second = addFrame(CqvRotatedRectD(0.6, 0.6, 0.8, 0.8, 0.0));
    ASSERT_EQ(area.getFrontFrame(), second);
    // The drag starts inside the first frame, behind the front one, and goes 0.1 to the right, so
    // its left edge moves from 0.1 to 0.2. The whole drag makes one undo step.
    drag(at(0.2, 0.2), at(0.3, 0.25));
    EXPECT_EQ(area.getFrontFrame(), first);
    EXPECT_NEAR(first->getAreaInches().rect().left, 0.2, 2.0 / kImage);
    EXPECT_EQ(first->getUndoStack()->count(), 1);

    // Pass 0 blocks by a running operation and pass 1 by pending saving. Each pass also clears the
    // other flag, so each reason is tested alone.
    for (int blocked = 0; blocked < 2; ++blocked) {
        area.setOperationRunning(blocked == 0);
        area.setSavingPending(blocked == 1);
        // The drag starts outside both frames, where it would open a new one, as the last drag of
        // this test does.
        drag(at(0.45, 0.45), at(0.55, 0.55));
        EXPECT_EQ(area.getScanFrameCount(), 2u) << blocked;
    }
    area.setSavingPending(false);
    drag(at(0.45, 0.45), at(0.55, 0.55));
    EXPECT_EQ(area.getScanFrameCount(), 3u);
}
