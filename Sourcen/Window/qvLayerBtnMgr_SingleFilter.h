#pragma once

#include "Base/qvParameterSet.h"
#include "Window/qvLayerBtnMgr_withScanFrame.h"

#include <QtCore/QString>

#include <vector>

// The complete parameter set of one position's filter instance.
struct SqvLayerParam_SingleFilter : SqvLayerParam
{
    explicit SqvLayerParam_SingleFilter(const CqvParameterSet& parameters) : set(parameters) { }
    CqvParameterSet set;
};

// Layers as the instances of one filter on a frame: position n is the control ID base + n.
// Moving, inserting and deleting layers move the parameter sets between the instances; an
// instance runs while the tool is on and its position holds a layer; each action is one undo
// step of the frame, and a change of the current position names the panel of its instance.
class CqvLayerBtnMgr_SingleFilter : public CqvLayerBtnMgr_withScanFrame
{
    Q_OBJECT

public:
    // The flags stored in the frame for the base replace the used flags when there is one per
    // position.
    CqvLayerBtnMgr_SingleFilter(int maxLayers, CqvScanFrame* scanFrame, const QString& controlIdBase);

    const QString& controlIdBase() const { return mControlIdBase; }
    QString controlId(int layer) const;

public slots:
    void slotSetFilterActive(bool isActive) override;

protected:
    void notifyLayerChanged() override;
    void setLayerUsed(bool used, int layer) override;
    void copyLayerParameters(int fromLayer, int toLayer) override;
    SqvLayerParam* takeLayerParam(int layer) override;
    void resetLayerParameters(int layer) override;
    void restoreLayerParam(int layer, SqvLayerParam* record) override;
    void prepareLayerUndo() override;
    void recordLayerUndo(int layerAction) override;

private:
    CqvParameterSet layerParameters(int layer) const;
    void sendLayerParameters(int layer, const CqvParameterSet& set);
    void applyLayerEnabled(int layer);

    QString mControlIdBase;
    std::vector<CqvParameterSet> mUndoSets;
    int mLayerAtUndoStart = 0;
};
