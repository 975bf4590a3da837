#pragma once

#include "Base/qvQString.h"

class CqvParameterSet;

// The general scan values that every infrared part carries from part to part.
class CqvParameterGeneric
{
public:
    // Vendor in the upper 16 bits, model in the lower; 0 = not set.
    int scannerId = 0;
    bool hdrMode = false;
    bool negativeMode = false;
    bool kodachromeMode = false;
    int resolutionDpi = 0;
    // Version of the program that made the image ("8.8.0z17").
    CqvQString creatorVersion;

    // Part 1's load: warns when both film flags are set and keeps the resolution at least 1.
    void loadFromParameterSet(const CqvParameterSet& set);
    // The later parts' load from the infrared header: the keys as they stand.
    void loadPlainFromParameterSet(const CqvParameterSet& set);
    void saveToParameterSet(CqvParameterSet& set) const;

    bool operator==(const CqvParameterGeneric& other) const;
    bool operator!=(const CqvParameterGeneric& other) const { return !(*this == other); }
};
