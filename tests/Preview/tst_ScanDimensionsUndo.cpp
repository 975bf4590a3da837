#include "Scan/qvUndoCommand_ScanDimensions.h"
#include "qvPreviewWidgetTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>

namespace {
using ScanDimensionsUndo = CqvPreviewWidgetFixture;

SqvScanDimensions dimensionsOf(const CqvScanFrame& frame)
{
    SqvScanDimensions d;
    d.outResDPI = frame.getOutResDPI();
    d.area = frame.getAreaInches();
    d.scale = frame.getScale();
    d.lockScaleXY = frame.geometry().getLockScaleXY();
    d.lockOutSizeX = frame.geometry().getLockOutSizeX();
    d.lockOutSizeY = frame.geometry().getLockOutSizeY();
    return d;
}
} // namespace

// Undo and redo put back every one of the seven values, with locks that would otherwise hold
// the scale or the output size against the change.
TEST_F(ScanDimensionsUndo, undoAndRedoRestoreResolutionAreaScaleAndLocks)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.2, 0.2, 0.5, 0.6, 0.0));
    QUndoStack* stack = frame->getUndoStack();
    QSignalSpy index(frame, &CqvScanFrame::signalSetUndoStackIndex);
    const SqvScanDimensions before = dimensionsOf(*frame);
    frame->beginGeometryChange();
    frame->setOutResDPI(600.0, false);
    frame->setAreaInches(CqvRotatedRectD(0.1, 0.3, 0.4, 0.9, 12.0));
    frame->slotSetLockScaleXY(false);
    frame->setScale(CqvSizeD(0.5, 2.0), false);
    frame->slotSetLockOutSizeX(true);
    frame->endGeometryChange();
    const SqvScanDimensions after = dimensionsOf(*frame);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(index.count(), 1) << "the push's own redo changes nothing but the index";
    EXPECT_EQ(stack->text(0), QStringLiteral("Scan dimensions"));
    stack->undo();
    EXPECT_EQ(dimensionsOf(*frame), before);
    stack->redo();
    // The frame editor follows the front frame and fits the area to its input size again, which
    // may move the last bit of a side.
    SqvScanDimensions redone = dimensionsOf(*frame);
    EXPECT_TRUE(redone.area.isEqual(after.area, 1e-12));
    redone.area = after.area;
    EXPECT_EQ(redone, after);
    EXPECT_EQ(index.count(), 3);
}

TEST_F(ScanDimensionsUndo, onlyAChangedFrontFrameWithAResolutionRecordsAStep)
{
    CqvScanFrame* back = addFrame(CqvRotatedRectD(0.1, 0.1, 0.2, 0.2, 0.0));
    CqvScanFrame* front = addFrame(CqvRotatedRectD(0.5, 0.5, 0.7, 0.7, 0.0));
    // Not the front frame.
    back->beginGeometryChange();
    back->setAreaInches(CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0));
    back->endGeometryChange();
    EXPECT_EQ(back->getUndoStack()->count(), 0);
    // Nothing changed.
    front->beginGeometryChange();
    front->endGeometryChange();
    EXPECT_EQ(front->getUndoStack()->count(), 0);
    // Changed back to where it was.
    front->beginGeometryChange();
    front->setAreaInches(CqvRotatedRectD(0.5, 0.5, 0.8, 0.7, 0.0));
    front->setAreaInches(CqvRotatedRectD(0.5, 0.5, 0.7, 0.7, 0.0));
    front->endGeometryChange();
    EXPECT_EQ(front->getUndoStack()->count(), 0);
    // The frame editor's field edits reach the same two steps.
    front->slotPrepareUndoDimensionsStarted();
    front->setAreaInches(CqvRotatedRectD(0.5, 0.5, 0.9, 0.7, 0.0));
    front->slotPrepareUndoDimensionsEnded();
    EXPECT_EQ(front->getUndoStack()->count(), 1);
}
