#pragma once

// Helpers of the single-archive tests: the stored option values without the setters' checks,
// and a scanner helper of three resolutions.

#include "Base/qvParameterSet.h"
#include "Image/qvBitmapHead.h"
#include "Options/qvFilterOptions.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QPointF>

#include <vector>

namespace NqvSingleArchiveTest {
class CqvOptionValues : public CqvFilterOptions
{
public:
    static SqvFilterOptionValues& of(CqvFilterOptions& o) { return (o.*(&CqvOptionValues::values))(); }
};

inline SqvFilterOptionValues& values()
{
    return CqvOptionValues::of(CqvSingleton<CqvFilterOptions>::instance());
}

// A scanner of 300, 600 and 1200 ppi whose optical resolution is 600, allowed up to 1200, that
// can expose `maxExposure` times (no such parameter for a negative count).
inline CqvScannerHelper scanner(int maxExposure)
{
    CqvBitmapHead head;
    CqvParameterSet& p = head.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> {300, 600, 1200});
    p.setValue("HighestResolutionMaxPixels", QPointF(10200, 14040));
    p.setValue("UnitDivisor", 1200);
    p.setValue("EffectiveRes", 600);
    p.setValue("MaxResAllowed", 1200);
    if (maxExposure >= 0) p.setValue("MaxExposure", maxExposure);
    return CqvScannerHelper(head);
}
} // namespace NqvSingleArchiveTest
