#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// The one way a real value becomes an integer sample. A plain cast of NaN, of an infinity or
// of a value beyond the target's range is undefined behaviour in C++ and, where it happens
// to work, keeps only the low bits (300 in an 8-bit sample would read back as 44); samples
// saturate instead: NaN gives 0, values beyond the range give its nearest end, and values
// inside it are truncated toward zero.
namespace NqvSample {
template<class T>
T truncateSaturated(double value, double lowest, double highest)
{
    static_assert(std::is_integral<T>::value, "only integer samples need a checked cast");
    if (std::isnan(value)) return T(0);
    if (value <= lowest) return static_cast<T>(lowest);
    if (value >= highest) return static_cast<T>(highest);
    return static_cast<T>(value);
}

// A sample of a pixel type with maximum `maxValue`: 0 to maxValue for the unsigned samples,
// the whole int range for 32-bit label samples (their maximum of 1 is nominal).
template<class T>
T fromReal(double value, int maxValue)
{
    if (std::is_signed<T>::value)
        return truncateSaturated<T>(
            value, double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max()));
    return truncateSaturated<T>(value, 0.0, double(maxValue));
}
} // namespace NqvSample

// A value rounded to the nearest int, halves away from zero (2.5 gives 3, -2.5 gives -3), as
// every pixel position and count of the program is rounded. A float argument widens exactly, so
// the largest float below one half gives 0 (adding the half in single precision would give 1).
// std::round is exact where adding a half in double is not (0.49999999999999994 gives 0). NaN
// gives 0 and values beyond the int range its nearest end.
inline int roundHalfAwayFromZero(double value)
{
    return NqvSample::truncateSaturated<int>(
        std::round(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
}
