#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvProcessList.h"

#include <vector>

// One whole run of a filter's phases on one input, as the control makes it without strips.
inline bool runPhases(CqvFilterBase& filter, CqvBitmapBase* input, std::vector<CqvBitmapBase*>& outputs)
{
    const std::vector<CqvBitmapBase*> inputs {input};
    const bool ok = filter.setupForRun(inputs) && filter.executePre(inputs, outputs)
        && filter.executeMain(inputs, outputs) && filter.executePost(inputs, outputs)
        && filter.executePostFull(inputs, outputs);
    filter.afterRun();
    return ok;
}

// A control whose process list is the one filter `name` of type `typeId` with `settings`.
inline void installSingleFilter(
    CqvControl& control, const char* name, int typeId, const CqvParameterSet& settings)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    insertProcessItem(makeDefaultProcessItem(QLatin1String(name)), QLatin1String(endMarker), list);
    CqvParameterSet named = settings;
    named.setValue(filterNameKey, name);
    control.setProcessListAndFilters(list, {{typeId, named}});
}
