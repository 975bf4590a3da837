/*
 * Converts a unit's number to points: Centimeter gives 28.3464566929, while 6, which no unit uses,
 * gives 1 like Point.
 */
#include "Paginor/PtUnit.h"

namespace Pt {

double pointsPerUnit(int unit)
{
    switch (unit) {
    case Millimeter: return 2.83464566929;
    case Inch: return 72.0;
    case Pica: return 12.0;
    case Didot: return 1.065826771;
    case Cicero: return 12.789921252;
    case Centimeter: return 28.3464566929;
    case Meter: return 2834.64566929;
    default: return 1.0;
    }
}

} // namespace Pt
