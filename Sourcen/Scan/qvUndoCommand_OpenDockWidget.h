#pragma once

#include "Scan/qvUndoCommand_DockWidgetBase.h"

// A filter panel was opened or switched on: an entry of the history only, whose undo and redo
// change nothing. Switching the panel's filter name off in the history passes it.
class CqvUndoCommand_OpenDockWidget : public CqvUndoCommand_DockWidgetBase
{
public:
    // `value` is kept as the layer at the start and not read.
    CqvUndoCommand_OpenDockWidget(
        CqvScanFrame* frame, const QIcon& icon, const int& filterName, const QString& title, int value);

protected:
    void redoImpl() override { }
    void undoImpl() override { }
};
