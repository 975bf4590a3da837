/*
 * Adds filter IDs with their undo and redo parameter sets to a panel command. It only stores them
 * and hands out const references; sending them is left to derived classes.
 */
#pragma once

#include "Base/qvParameterSet.h"
#include "Scan/qvUndoCommand_DockWidgetBase.h"

#include <vector>

// A panel command over several filters: one pair of parameter sets per filter ID.
class CqvUndoCommand_FilterParamVector : public CqvUndoCommand_DockWidgetBase
{
public:
    CqvUndoCommand_FilterParamVector(CqvScanFrame* frame, const QString& key, int currentLayerAtStartEdit,
        std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
        std::vector<CqvParameterSet> setsForRedo)
        : CqvUndoCommand_DockWidgetBase(frame, key, currentLayerAtStartEdit), mFilterIDs(std::move(filterIDs)),
          mSetsForUndo(std::move(setsForUndo)), mSetsForRedo(std::move(setsForRedo))
    {
    }

    const std::vector<QString>& getFilterIDs() const { return mFilterIDs; }
    const std::vector<CqvParameterSet>& getSetsForUndo() const { return mSetsForUndo; }
    const std::vector<CqvParameterSet>& getSetsForRedo() const { return mSetsForRedo; }

private:
    // Entry i of the three vectors belongs together. The constructor does not compare their
    // lengths, so a reader must bound its index by each vector it uses.
    std::vector<QString> mFilterIDs;
    std::vector<CqvParameterSet> mSetsForUndo;
    std::vector<CqvParameterSet> mSetsForRedo;
};
