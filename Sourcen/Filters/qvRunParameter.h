#pragma once

#include "Base/qvParameterSet.h"

// The parameter rule of the filters that keep every value twice, the current value (the panel's)
// and the run value (the snapshot a run reads): a set from the panel changes the current value
// only; a stored set (the control, clones, presets) is compared with the run value while a run
// is under way and changes both. A missing key changes nothing. Floats compare exactly, so a
// value that is not a number always counts as a change. True when the value was taken.
template<class T>
bool takeRunParameter(
    const CqvParameterSet& set, const char* key, bool fromInterface, bool running, T& current, T& run)
{
    if (!set.contains(key)) return false;
    T value = current;
    set.getValue(key, value);
    const T reference = !fromInterface && running ? run : current;
    if (value == reference) return false;
    current = value;
    if (!fromInterface) run = value;
    return true;
}

// A run value limited to 0 ... upper at run time: the upper bound unless the value is below it,
// then 0 unless it is above 0, so that a value that is not a number becomes the upper bound.
inline float limitRunValue(float value, float upper)
{
    const float v = value < upper ? value : upper;
    return v > 0.0f ? v : 0.0f;
}
