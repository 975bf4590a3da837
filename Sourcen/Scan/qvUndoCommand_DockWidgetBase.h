#pragma once

#include "Scan/qvUndoCommand_Base.h"

// A command that belongs to a filter panel, with the panel's layer when its edit started.
class CqvUndoCommand_DockWidgetBase : public CqvUndoCommand_Base
{
public:
    CqvUndoCommand_DockWidgetBase(CqvScanFrame* frame, const QString& key, int currentLayerAtStartEdit)
        : CqvUndoCommand_Base(frame, key), mCurrentLayerAtStartEdit(currentLayerAtStartEdit)
    {
    }

    int getCurrentLayerAtStartEdit() const { return mCurrentLayerAtStartEdit; }

private:
    int mCurrentLayerAtStartEdit = 0;
};
