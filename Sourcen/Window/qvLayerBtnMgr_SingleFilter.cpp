/*
 * Binds the positions of the layer buttons to the filter instances of a scan frame, so that moving
 * a layer becomes a transfer of parameter sets between control IDs that differ in the layer
 * number. The overrides read, send, reset and switch those instances through the frame. The used
 * flags are kept in the manager and written back to the frame by setLayerUsed. An undo step needs
 * prepareLayerUndo before a change and recordLayerUndo after it, because the second pairs the sets
 * saved by the first with the current ones.
 */
#include "Window/qvLayerBtnMgr_SingleFilter.h"

#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameDocks.h"
#include "Window/qvLayerParameters.h"

CqvLayerBtnMgr_SingleFilter::CqvLayerBtnMgr_SingleFilter(
    int maxLayers, CqvScanFrame* scanFrame, const QString& controlIdBase)
    : CqvLayerBtnMgr_withScanFrame(maxLayers, scanFrame), mControlIdBase(controlIdBase)
{
    if (!mScanFrame) return;
    const std::vector<bool> stored = mScanFrame->filters().getLayerActiveFlags(mControlIdBase);
    // A stored list of another length is ignored, so that mLayerUsed keeps one entry per position.
    if (stored.size() == mLayerUsed.size()) mLayerUsed = stored;
}

QString CqvLayerBtnMgr_SingleFilter::controlId(int layer) const
{
    return NqvControlId::makeControlId(mControlIdBase, layer);
}

CqvParameterSet CqvLayerBtnMgr_SingleFilter::layerParameters(int layer) const
{
    return NqvLayerParameters::get(mScanFrame, mControlIdBase, layer);
}

void CqvLayerBtnMgr_SingleFilter::sendLayerParameters(int layer, const CqvParameterSet& set)
{
    NqvLayerParameters::send(mScanFrame, mControlIdBase, layer, set);
}

void CqvLayerBtnMgr_SingleFilter::applyLayerEnabled(int layer)
{
    if (layer < 1 || layer > maxLayers() || !mScanFrame) return;
    // Both conditions count: a used position stays switched off while the tool is off.
    mScanFrame->setFilterEnabled(isFilterActive() && isLayerUsed(layer), controlId(layer), 0);
}

void CqvLayerBtnMgr_SingleFilter::slotSetFilterActive(bool isActive)
{
    CqvLayerBtnMgr::slotSetFilterActive(isActive);
    // The base call has to come first, since applyLayerEnabled reads the active flag it sets.
    for (int n = 1; n <= maxLayers(); ++n) applyLayerEnabled(n);
}

void CqvLayerBtnMgr_SingleFilter::notifyLayerChanged()
{
    emit signalLayerChanged(currentLayer());
    if (mScanFrame) emit signalLayerWidgetChanged(mScanFrame->docks().getFilterSettingWidget(controlId(currentLayer()), 0));
}

void CqvLayerBtnMgr_SingleFilter::setLayerUsed(bool used, int layer)
{
    CqvLayerBtnMgr::setLayerUsed(used, layer);
    if (!mScanFrame) return;
    mScanFrame->filters().setLayerActiveFlags(mControlIdBase, mLayerUsed);
    applyLayerEnabled(layer);
}

void CqvLayerBtnMgr_SingleFilter::copyLayerParameters(int fromLayer, int toLayer)
{
    CqvParameterSet set = layerParameters(fromLayer);
    // The target is not sent this entry of the source; takeLayerParam, in contrast, keeps it in
    // its record.
    set.remove("Descratch_MaskID");
    sendLayerParameters(toLayer, set);
}

SqvLayerParam* CqvLayerBtnMgr_SingleFilter::takeLayerParam(int layer)
{
    return new SqvLayerParam_SingleFilter(layerParameters(layer));
}

void CqvLayerBtnMgr_SingleFilter::resetLayerParameters(int layer)
{
    if (mScanFrame && !mControlIdBase.isEmpty()) mScanFrame->filters().resetFilterParameters(controlId(layer), -1);
}

void CqvLayerBtnMgr_SingleFilter::restoreLayerParam(int layer, SqvLayerParam* record)
{
    // A null record or one of another manager kind fails the cast, and nothing is sent.
    if (const auto* single = dynamic_cast<const SqvLayerParam_SingleFilter*>(record))
        sendLayerParameters(layer, single->set);
}

void CqvLayerBtnMgr_SingleFilter::prepareLayerUndo()
{
    mUndoSets.clear();
    if (mScanFrame)
        for (int n = 1; n <= maxLayers(); ++n) mUndoSets.push_back(layerParameters(n));
    mLayerAtUndoStart = currentLayer();
}

void CqvLayerBtnMgr_SingleFilter::recordLayerUndo(int layerAction)
{
    if (!mScanFrame) return;
    std::vector<QString> ids;
    std::vector<CqvParameterSet> current;
    for (int n = 1; n <= maxLayers(); ++n) {
        ids.push_back(controlId(n));
        current.push_back(layerParameters(n));
    }
    // The three lists run in parallel: index 0 is position 1 in ids, mUndoSets and current alike.
    mScanFrame->slotPrepareUndoLayer(title(), mLayerAtUndoStart, ids, mUndoSets, current, layerAction);
}
