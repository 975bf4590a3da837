// The frame's undo stack: pushing commands and the dimension steps around an edit.
#include "Scan/qvScanFrame.h"

#include "Scan/qvUndoCommand_ScanDimensions.h"

namespace {
SqvScanDimensions currentDimensions(const CqvScanFrame& frame)
{
    SqvScanDimensions d;
    d.outResDPI = frame.getOutResDPI();
    d.area = frame.getAreaInches();
    d.scale = frame.getScale();
    d.lockScaleXY = frame.getLockScaleXY();
    d.lockOutSizeX = frame.getLockOutSizeX();
    d.lockOutSizeY = frame.getLockOutSizeY();
    return d;
}
} // namespace

void CqvScanFrame::pushUndoCommand(CqvUndoCommand_Base* command)
{
    if (!command) return;
    const bool inPreview = mPreviewArea != nullptr;
    if (inPreview) {
        if (!mAutoAdjustIcon.isNull()) {
            command->setIcon(mAutoAdjustIcon);
            mAutoAdjustIcon = QIcon();
        }
        if (!mAutoAdjustLabel.isEmpty()) {
            command->setFilterName(3);
            command->setText(tr("Automatic"));
            mAutoAdjustLabel.clear();
        }
    }
    mUndoStack.push(command);
    mUndoIndex = mUndoStack.index();
    // The newest command's thumbnail is made once the frame's output has been recomputed.
    mHistThumbWanted = inPreview;
}

void CqvScanFrame::slotPrepareUndoDimensionsStarted()
{
    mDimensionSnapshot = currentDimensions(*this);
}

void CqvScanFrame::slotPrepareUndoDimensionsEnded()
{
    // NaN counts as a resolution: it differs from 0.
    if (mOutResDPI == 0.0 || !isFrontFrame()) return;
    const SqvScanDimensions now = currentDimensions(*this);
    // A click on the frame without moving it would otherwise fill the history with empty steps.
    if (now == mDimensionSnapshot) return;
    pushUndoCommand(new CqvUndoCommand_ScanDimensions(this, mDimensionSnapshot, now));
}
