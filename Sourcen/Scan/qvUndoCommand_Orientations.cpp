/*
 * Replays a flip or turn through the frame's geometry. The key doubles as the orientation, so redo
 * and undo send the same word and differ only in the rotation passed with it; without a frame
 * nothing happens.
 */
#include "Scan/qvUndoCommand_Orientations.h"

#include "Scan/qvScanFrame.h"

#include <QtCore/QObject>

CqvUndoCommand_Orientations::CqvUndoCommand_Orientations(
    CqvScanFrame* frame, const QString& orientation, int lastRotation, int rotation)
    : CqvUndoCommand_Base(frame, orientation), mLastRotation(lastRotation), mRotation(rotation)
{
    setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/densitometer_icon.svg")));
    setText(QObject::tr("Orientation"));
}

void CqvUndoCommand_Orientations::redoImpl()
{
    if (getFrame()) getFrame()->geometry().triggerOrientation(getKey(), mRotation);
}

void CqvUndoCommand_Orientations::undoImpl()
{
    if (getFrame()) getFrame()->geometry().triggerOrientation(getKey(), mLastRotation);
}
