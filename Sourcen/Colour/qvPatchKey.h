#pragma once

#include <QtCore/QMap>

#include <vector>

// The kinds of colour chart that are measured; types 1 to 3 are also the values of the IT8
// target type option.
enum EqvChartType
{
    EqvChartType_Invalid = 0,
    EqvChartType_StandardIT8 = 1,
    EqvChartType_AdvancedSinglePage = 2,
    EqvChartType_AdvancedThreeSlide = 3,
    EqvChartType_PrinterTarget = 4,
};

// One patch of a chart. IT8 targets: (row letter code, column number; 'Z' with the step for the
// grey scale); the printer target: (column, row). Ordered by first, then second.
class CqvPatchKey
{
public:
    constexpr CqvPatchKey() = default;
    constexpr CqvPatchKey(int first, int second) : first(first), second(second) {}

    bool operator<(const CqvPatchKey& other) const
    {
        return first != other.first ? first < other.first : second < other.second;
    }
    bool operator==(const CqvPatchKey& other) const { return first == other.first && second == other.second; }
    bool operator!=(const CqvPatchKey& other) const { return !(*this == other); }

    int first = 0;
    int second = 0;
};

// One value per channel of the measured bitmap (fractions of full scale; L*a*b* for the printer
// target's means); empty for a patch whose measuring area held no pixel.
using CqvPatchValueMap = QMap<CqvPatchKey, std::vector<double>>;
