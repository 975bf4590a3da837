#pragma once

#include "Base/qvQString.h"

#include <vector>

class CqvParameterSet;

// The user's settings of the infrared defect removal, kept by part 1 and handed to parts 2 to 4
// in the header of the infrared bitmap.
struct SqvIQLRParameters
{
    bool useIQLR = true;
    bool autoIQLR = true;
    // A one-shot request for automatic values; never stored.
    bool computeAutomatic = false;
    bool markErrors = false;
    bool isFullScreen = false;
    int detection = 12;
    int defectSize = 5;
    int extension = 0;
    // Pixels, within the options' largest infrared offset either way.
    int manualRowOffset = 0;
    int manualColOffset = 0;
    bool useManualOffset = false;
    CqvQString maskId;
    bool useMaskId = true;
    int rubberRadius = 10;
    CqvQString markerMaskId;

    // Reads every key present (missing keys keep their fields), then validate.
    void loadFromParameterSet(const CqvParameterSet& set);
    void saveToParameterSet(CqvParameterSet& set) const;
    // Brings the values into their ranges, one log line per value reset.
    void validate();

    bool operator==(const SqvIQLRParameters& other) const;
    bool operator!=(const SqvIQLRParameters& other) const { return !(*this == other); }
};

// Part 1's regression settings and what its run measured.
struct SqvIQLRRegression
{
    bool performRegression = false;
    bool performSharpnessRating = false;
    bool performDecorrelation = false;
    std::vector<double> regressionCoefficients;
    // Below 0: not rated yet.
    double sharpnessRating = -1.0;

    void loadFromParameterSet(const CqvParameterSet& set);
    void saveToParameterSet(CqvParameterSet& set) const;
    bool operator==(const SqvIQLRRegression& other) const;
    bool operator!=(const SqvIQLRRegression& other) const { return !(*this == other); }
};
