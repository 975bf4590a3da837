#pragma once

namespace Pt {

// Length units of the print layout; the numbers are what the settings store holds.
enum Unit {
    Millimeter = 0,
    Point = 1,
    Inch = 2,
    Pica = 3,
    Didot = 4,
    Cicero = 5,
    Centimeter = 7,
    Meter = 8,
};

// The length of one unit in points (1/72 inch); any number not listed counts as a point.
double pointsPerUnit(int unit);

} // namespace Pt
