/*
 * Narrows a double to int without the undefined behaviour of an out-of-range cast.
 */
#include "Widgets/qvSliderCodec.h"

#include <climits>
#include <cmath>

int truncateToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value <= double(INT_MIN)) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(value);
}
