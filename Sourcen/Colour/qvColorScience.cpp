/*
 * Converts between XYZ and CIELAB and measures the distance between Lab colours. forward and
 * backward change branch at the same point, so xyzToLab and labToXyz undo each other, up to
 * rounding, when both get the same white.
 */
#include "Colour/qvColorScience.h"

#include <cmath>

namespace NqvColorScience {

const double kD50[3] = {0.9642, 1.0, 0.8249};

namespace {
// (6/29)³: below it the cube root gives way to a straight line through 16/116.
constexpr double kEpsilon = 0.008856451679035631;
constexpr double kSlope = 7.787037037037037;
// Slope and offset make the line meet the cube root at kEpsilon: 7.787 · 0.008856 + 0.13793 =
// 0.2069 = 6/29.
constexpr double kOffset = 0.13793103448275862;
constexpr double kInverseSlope = 0.12841854934601665;

double forward(double t)
{
    return t < kEpsilon ? kSlope * t + kOffset : std::cbrt(t);
}

double backward(double f)
{
    const double cube = f * f * f;
    // L = 0 arrives as f = 16/116 and gives 0.
    return cube < kEpsilon ? (f - kOffset) * kInverseSlope : cube;
}
} // namespace

void xyzToLab(const double* xyz, double* lab, const double* white)
{
    if (!xyz || !lab) return;
    const double* w = white ? white : kD50;
    const double fx = forward(xyz[0] / w[0]);
    const double fy = forward(xyz[1] / w[1]);
    const double fz = forward(xyz[2] / w[2]);
    // The f values are complete before lab is written, so xyz and lab may be the same array.
    lab[0] = 116.0 * fy - 16.0;
    lab[1] = 500.0 * (fx - fy);
    lab[2] = 200.0 * (fy - fz);
}

double deltaE76(const double* lab1, const double* lab2)
{
    if (!lab1 || !lab2) return 0.0;
    const double dl = lab1[0] - lab2[0], da = lab1[1] - lab2[1], db = lab1[2] - lab2[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

void labToXyz(const double* lab, double* xyz, const double* white)
{
    if (!lab || !xyz) return;
    const double* w = white ? white : kD50;
    const double fy = (lab[0] + 16.0) / 116.0;
    const double fx = fy + lab[1] / 500.0;
    const double fz = fy - lab[2] / 200.0;
    xyz[0] = backward(fx) * w[0];
    xyz[1] = backward(fy) * w[1];
    xyz[2] = backward(fz) * w[2];
}

} // namespace NqvColorScience
