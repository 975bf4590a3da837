#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"

namespace {
// The filters that run as numbered layers on one frame.
bool isLayeredBase(const QString& controlIdBase)
{
    using namespace NqvControlId;
    return controlIdBase == QLatin1String(qvIQLRFilter1_) || controlIdBase == QLatin1String(qvQLR_)
        || controlIdBase == QLatin1String(qvScc_);
}
} // namespace

void CqvScanFrameFilters::resetFilterParameters(const QString& controlID, int level)
{
    mFrame.sendParamsToFilter(CqvQString(controlID), mFrame.getScanFrameInfo().getDefaultParameters(controlID, level));
}

std::vector<bool> CqvScanFrameFilters::getLayerActiveFlags(const QString& controlIdBase) const
{
    if (!isLayeredBase(controlIdBase)) return {};
    const auto found = mLayerActiveFlags.find(controlIdBase);
    return found == mLayerActiveFlags.end() ? std::vector<bool>() : found->second;
}

void CqvScanFrameFilters::setLayerActiveFlags(const QString& controlIdBase, const std::vector<bool>& flags)
{
    if (isLayeredBase(controlIdBase)) mLayerActiveFlags[controlIdBase] = flags;
}

bool CqvScanFrameFilters::layerFamilyIndex(const QString& family, int& index)
{
    using namespace NqvControlId;
    if (family == QLatin1String(qvQLR_)) index = 0;
    else if (family == QLatin1String(qvIQLRFilter1_)) index = 1;
    else if (family == QLatin1String(qvScc_)) index = 2;
    else return false;
    return true;
}

std::vector<bool> CqvScanFrameFilters::getLayerActivity(const QString& family) const
{
    int index = 0;
    return layerFamilyIndex(family, index) ? mLayerActivity[index] : std::vector<bool>();
}

void CqvScanFrameFilters::setLayerActivity(const QString& family, const std::vector<bool>& activity)
{
    int index = 0;
    if (layerFamilyIndex(family, index)) mLayerActivity[index] = activity;
}
