/*
 * Puts a whole set of stored dimensions back into the frame. Undo and redo share apply(), which
 * releases the locks, sets the values and then restores the locks, an order that must be kept.
 */
#include "Scan/qvUndoCommand_ScanDimensions.h"

#include "Base/qvSystem.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QObject>

CqvUndoCommand_ScanDimensions::CqvUndoCommand_ScanDimensions(
    CqvScanFrame* frame, const SqvScanDimensions& before, const SqvScanDimensions& after)
    : CqvUndoCommand_Base(frame, QStringLiteral("Image Dimensions")), mBefore(before), mAfter(after)
{
    const bool imageFile = NqvSystem::isImageFileMode();
    // The mode is read once here, so a later mode change leaves this entry's name and text as they
    // are.
    setFilterName(imageFile ? 17 : 18);
    setText(imageFile ? QObject::tr("Image dimensions") : QObject::tr("Scan dimensions"));
    setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/scan_dimension_icon.svg")));
}

void CqvUndoCommand_ScanDimensions::apply(const SqvScanDimensions& values)
{
    CqvScanFrame* frame = getFrame();
    if (!frame) return;
    // Open locks first, so that the resolution, area and scale are taken as stored.
    frame->slotSetLockScaleXY(false);
    frame->slotSetLockOutSizeX(false);
    frame->slotSetLockOutSizeY(false);
    frame->setOutResDPI(values.outResDPI, false);
    frame->slotSetAreaInches(values.area);
    frame->slotSetScale(values.scale);
    // The stored locks return only now, when no value is left to set.
    frame->slotSetLockScaleXY(values.lockScaleXY);
    frame->slotSetLockOutSizeX(values.lockOutSizeX);
    frame->slotSetLockOutSizeY(values.lockOutSizeY);
}
