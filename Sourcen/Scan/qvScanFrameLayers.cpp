#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"

namespace {
// The filters that run as numbered layers on one frame.
bool isLayeredBase(const QString& controlIdBase)
{
    using namespace NqvControlId;
    return controlIdBase == QLatin1String(qvIQLRFilter1_) || controlIdBase == QLatin1String(qvQLR_)
        || controlIdBase == QLatin1String(qvScc_);
}
} // namespace

void CqvScanFrame::resetFilterParameters(const QString& controlID, int level)
{
    sendParamsToFilter(CqvQString(controlID), mInfo.getDefaultParameters(controlID, level));
}

std::vector<bool> CqvScanFrame::getLayerActiveFlags(const QString& controlIdBase) const
{
    if (!isLayeredBase(controlIdBase)) return {};
    const auto found = mLayerActiveFlags.find(controlIdBase);
    return found == mLayerActiveFlags.end() ? std::vector<bool>() : found->second;
}

void CqvScanFrame::setLayerActiveFlags(const QString& controlIdBase, const std::vector<bool>& flags)
{
    if (isLayeredBase(controlIdBase)) mLayerActiveFlags[controlIdBase] = flags;
}
