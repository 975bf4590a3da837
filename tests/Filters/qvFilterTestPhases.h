#pragma once

#include "Control/qvFilterBase.h"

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
