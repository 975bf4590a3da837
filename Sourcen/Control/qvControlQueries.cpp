// Read-only questions about a control's filters, for the user interface and the processes.
#include "Control/qvControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterInterfaceBase.h"

#include <algorithm>

namespace {
// The filter, or null after the line that says it is missing.
CqvFilterBase* filterOrLog(CqvFilterBase* filter, const char* missing)
{
    if (!filter) qvDebug("%s", missing);
    return filter;
}
} // namespace

// Null means either an unknown filter, which is logged, or a filter without a panel. getInterface
// may create the panel during this call, so the call belongs in the user interface thread.
QWidget* CqvControl::getFilterSettingWidget(const QString& controlId, int index) const
{
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter) {
        qvDebug("CqvControl::getFilterSettingWidget : Error: Filter to get widget from was not found!");
        return nullptr;
    }
    CqvFilterInterfaceBase* panel = filter->getInterface();
    return panel ? panel->getWidget(index) : nullptr;
}

CqvParameterSet CqvControl::getFilterParameter(const QString& controlId, int level) const
{
    CqvParameterSet settings;
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter) {
        qvDebug("CqvControl::getFilterParameter : Error: Filter to get parameters from was not found: "
                "filterID: %s "
                "level: %i",
            controlId.toLatin1().constData(), level);
        return settings;
    }
    // A level of -1 asks for the parameters without a level. Any other level reaches getParameter
    // as a key in the set and is removed afterwards, so that it does not pass for a parameter of
    // the filter.
    if (level != -1) settings.setValue("settingLevelAware", level);
    filter->getParameter(settings);
    if (level != -1) settings.remove("settingLevelAware");
    return settings;
}

bool CqvControl::hasFilterDefaults(const QString& controlId, int level) const
{
    CqvFilterBase* filter = filterOrLog(m_filters.get(controlId),
        "CqvControl::hasFilterDefaults : Error: Filter to get info' from was not found!");
    return filter && filter->hasDefaults(level);
}

bool CqvControl::isFilterChangeImage(const QString& controlId, int level) const
{
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter || isOnBlackList(controlId)) return false;
    // A filter that is not level-aware counts as changing the image even while it is inactive;
    // only a level-aware one is asked about the level.
    return filter->isLevelAware() ? isFilterLevelActive(controlId, level) : true;
}

bool CqvControl::isFilterActiveForLevel(const QString& controlId, int level) const
{
    // The text names another operation, but log readers search for it as it is.
    CqvFilterBase* filter = filterOrLog(m_filters.get(controlId),
        "CqvControl::isFilterChangeImage : Error: Filter to get info' from was not found!");
    return filter && filter->isActiveForLevel(level);
}

bool CqvControl::isFilterLevelActive(const QString& controlId, int level) const
{
    CqvFilterBase* filter = filterOrLog(m_filters.get(controlId),
        "CqvControl::isFilterLevelActive : Error: Filter to get info' from was not found!");
    return filter && filter->isLevelActive(level);
}

// Radii of 3, 10 and 5 give 10, and a control without filters gives 0. A single -1 makes the whole
// answer -1, since the true maximum is then unknown. Black-listed filters are skipped before they
// are asked, so their radius does not matter.
qint32 CqvControl::getActiveMaxFilterRadiusMax() const
{
    qint32 radius = 0;
    for (const CqvQString& name : m_filters.getNames()) {
        CqvFilterBase* filter = m_filters.get(name);
        if (!filter || isOnBlackList(name.toQString())) continue;
        const int filterRadius = filter->getMaxFilterRadius();
        if (filterRadius == -1) {
            qvDebug("CqvControl::getActiveMaxFilterRadiusMax : Warning: Could not get max. radius from all "
                    "filters.");
            return -1;
        }
        radius = std::max(radius, filterRadius);
    }
    return radius;
}

// One refusal decides, so every filter that counts must agree. Black-listed filters and those
// whose ID starts with qvCMS or qvGamma have no say; if there are no others, the answer is true.
bool CqvControl::filtersAllowColorModeAction(EqvActionCMode mode) const
{
    using namespace NqvControlId;
    bool allowed = true;
    for (const CqvQString& name : m_filters.getNames()) {
        if (!allowed) break;
        const QString id = name.toQString();
        if (isOnBlackList(id) || id.startsWith(QLatin1String("qvCMS"))
            || id.startsWith(QLatin1String(qvGamma)))
            continue;
        switch (mode) {
        case EqvActionCMode_Grey8:
        case EqvActionCMode_Grey16:
            // Grey is refused while level 2 of qvGradation is active and whenever a qvScc_ filter
            // counts; other filters do not object.
            if (id == QLatin1String(qvGradation))
                allowed = !isFilterLevelActive(id, 2);
            else if (id.startsWith(QLatin1String(qvScc_)))
                allowed = false;
            break;
        case EqvActionCMode_LineArt:
            // Line art turns the rule round: qvGradation must have its level 0 active, and of the
            // other filters only qvGradMZWR is tolerated.
            if (id == QLatin1String(qvGradation))
                allowed = isFilterLevelActive(id, 0);
            else
                allowed = id == QLatin1String(qvGradMZWR);
            break;
        case EqvActionCMode_RGB16HDR:
        case EqvActionCMode_RGB16HDRIR:
        case EqvActionCMode_Grey16HDR:
        case EqvActionCMode_Grey16HDRIR:
            // Any filter that gets this far rules out the HDR modes, whatever its settings.
            allowed = false;
            break;
        default:
            break;
        }
    }
    return allowed;
}

bool CqvControl::filtersAllowPosNegAction(EqvActionPosNeg posNeg) const
{
    bool negativeConversion = false;
    for (const CqvQString& name : m_filters.getNames()) {
        const QString id = name.toQString();
        if (id.startsWith(QLatin1String("qvCMS")) || isOnBlackList(id)) continue;
        negativeConversion = negativeConversion || id == QLatin1String(NqvControlId::qvTonaquist);
    }
    if (posNeg < 1) return true;
    // With a qvTonaquist filter that is not black-listed, only values from
    // EqvActionPosNeg_Negative upwards pass; without one, everything except that value passes.
    // Values below 1 were already allowed above.
    return negativeConversion ? posNeg >= EqvActionPosNeg_Negative : posNeg != EqvActionPosNeg_Negative;
}
