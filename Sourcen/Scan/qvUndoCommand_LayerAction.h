#pragma once

#include "Scan/qvUndoCommand_FilterParamVector.h"

// What a panel's layer buttons did.
enum EqvLayerAction : int
{
    kLayerNone = 0,
    kLayerNew = 1,
    kLayerDelete = 2,
    kLayerMoveBackward = 3,
    kLayerMoveForward = 4,
    kLayerSelect1 = 5,
    kLayerSelect2 = 6,
    kLayerSelect3 = 7,
    kLayerSelect4 = 8,
};

// A layer of a panel was made, deleted, moved or selected; the key is the panel's title.
class CqvUndoCommand_LayerAction : public CqvUndoCommand_FilterParamVector
{
public:
    CqvUndoCommand_LayerAction(CqvScanFrame* frame, const QString& dockWidgetTitle, int currentLayerAtStartEdit,
        std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
        std::vector<CqvParameterSet> setsForRedo, int layerAction);

    int getLayerAction() const { return mLayerAction; }

protected:
    // The action is repeated and reversed through the layer buttons of the panel that has the
    // key as its title; nothing when that panel is closed. The buttons' slots are called so
    // that they record no new step.
    void redoImpl() override;
    void undoImpl() override;

private:
    int mLayerAction = kLayerNone;
};
