/*
 * Turns a base ID and a layer number into the control ID of one filter instance and passes its
 * parameter set from or to the frame; reading without either gives a default-constructed set.
 */
#include "Window/qvLayerParameters.h"

#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"

CqvParameterSet NqvLayerParameters::get(const CqvScanFrame* frame, const QString& controlIdBase, int layer)
{
    if (!frame || controlIdBase.isEmpty()) return CqvParameterSet();
    return frame->getFilterParameter(NqvControlId::makeControlId(controlIdBase, layer), -1);
}

void NqvLayerParameters::send(CqvScanFrame* frame, const QString& controlIdBase, int layer, const CqvParameterSet& set)
{
    if (frame && !controlIdBase.isEmpty())
        frame->sendParamsToFilter(CqvQString(NqvControlId::makeControlId(controlIdBase, layer)), set);
}
