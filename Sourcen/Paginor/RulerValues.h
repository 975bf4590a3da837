#pragma once

#include "Paginor/PtUnit.h"

#include <QtGui/QColor>

class QSettings;

namespace paginor {

// The ruler unit and the grid, one set for the whole program: the rulers, every paper sheet
// and the ruler settings dialog read and write this one record.
struct RulerValues
{
    int mUnits = Pt::Point;
    int mDeviceDpi = 72;
    bool mShowGrid = false;
    QColor mGridColor = Qt::gray;
    double mLineEvery = 1.0;
    int mSpacingUnit = Pt::Inch;
    int mSubdivisions = 3;

    static RulerValues& shared();
    // The stored settings, bounded to what the dialog can set.
    static RulerValues fromStore();
};

// The settings store of the print layout and its ruler group's keys.
namespace rulerstore {
QString application();
QString group();
// Spacing and subdivision ranges of the dialog; stored values are kept inside them.
constexpr double kMinLineEvery = 1.0;
constexpr double kMaxLineEvery = 500.0;
constexpr int kMinSubdivisions = 0;
constexpr int kMaxSubdivisions = 10;
} // namespace rulerstore

} // namespace paginor
