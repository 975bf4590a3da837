/*
 * Moves measured points to another white and into the space the gamut code needs. Both point loops
 * build one Bradford matrix up front and pass each point through adaptToXyz, which replaces the
 * point's output with adapted XYZ. One loop then goes back to Lab if the input was Lab, the other
 * goes on into the appearance model if it gets one. The points are changed in place, so a caller
 * that still needs the old values takes copyScatterPoints first.
 */
#include "Colour/qvColorAdaptation.h"

#include "Colour/qvColorScience.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvScatterPoint.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace NqvColorScience {

namespace {
const double kBradford[9] = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};
// The rows sum to the D50 white (0.60974 + 0.20528 + 0.14919 = 0.96421), so RGB (1, 1, 1) lands on
// D50 whatever the exponent.
const double kRgbToXyz[9] = {0.60974, 0.20528, 0.14919, 0.31111, 0.62567, 0.06322, 0.01947, 0.06087, 0.74457};

// Made once; the compiler guards the first use of a local static against concurrent callers.
const double* bradfordInverse()
{
    static const struct Inverse
    {
        double m[9];
        Inverse() { NqvNumerics::invertMatrix(m, kBradford); }
    } inverse;
    return inverse.m;
}

// Leaves XYZ in point.output even for Lab input. The source values go through the local xyz so
// that the product does not read a component it has already overwritten.
void adaptToXyz(CqvScatterPoint& point, bool isLab, const double* matrix)
{
    double xyz[3];
    if (isLab)
        labToXyz(point.output, xyz, nullptr);
    else
        NqvNumerics::copyVector(xyz, point.output);
    NqvNumerics::matrixTimesVector(point.output, matrix, xyz);
}
} // namespace

void labToLch(const double* lab, double* lch)
{
    if (!lab || !lch) return;
    const double a = lab[1];
    const double b = lab[2];
    double h = std::atan2(b, a) * 180.0 / 3.14159265358979323846;
    // atan2 gives -180 to 180: a = 0, b = -10 yields -90, which becomes 270.
    if (h < 0.0) h += 360.0;
    lch[0] = lab[0];
    lch[1] = std::sqrt(a * a + b * b);
    lch[2] = h;
}

void scaledD50(double* xyz, double s)
{
    NqvNumerics::setVector(xyz, kD50[0] * s, kD50[1] * s, kD50[2] * s);
}

void bradfordMatrix(double* m, const double* fromWhite, const double* toWhite)
{
    if (!m || !fromWhite || !toWhite) return;
    double from[3], to[3], scale[9], temp[9];
    NqvNumerics::matrixTimesVector(from, kBradford, fromWhite);
    NqvNumerics::matrixTimesVector(to, kBradford, toWhite);
    // One factor per cone response carries fromWhite onto toWhite; equal whites give factors of 1.
    // No response of fromWhite may be 0.
    NqvNumerics::setDiagonal(scale, to[0] / from[0], to[1] / from[1], to[2] / from[2]);
    NqvNumerics::multiplyMatrix(temp, scale, kBradford);
    NqvNumerics::multiplyMatrix(m, bradfordInverse(), temp);
}

void rgbToXyzD50(const double* rgb, double* xyz, double g)
{
    if (!rgb || !xyz) return;
    double linear[3];
    // g = 2 gives the exponent 0.5, so 0.25 becomes 0.5.
    for (int i = 0; i < 3; ++i) linear[i] = std::pow(rgb[i], 1.0 / g);
    NqvNumerics::matrixTimesVector(xyz, kRgbToXyz, linear);
}

void adaptPointWhite(CqvScatterPoint* points, int count, bool isLab, const double* fromWhite, const double* toWhite)
{
    if (!points) return;
    double matrix[9];
    bradfordMatrix(matrix, fromWhite, toWhite);
    for (int i = 0; i < count; ++i) {
        adaptToXyz(points[i], isLab, matrix);
        if (isLab) {
            double xyz[3];
            NqvNumerics::copyVector(xyz, points[i].output);
            xyzToLab(xyz, points[i].output, nullptr);
        }
    }
}

void adaptPointsToAppearance(CqvScatterPoint* points, int count, bool isLab, const double* fromWhite,
    const double* toWhite, const CqvColourAppearance* model)
{
    if (!points) return;
    double matrix[9];
    bradfordMatrix(matrix, fromWhite, toWhite);
    for (int i = 0; i < count; ++i) {
        adaptToXyz(points[i], isLab, matrix);
        if (model) {
            double xyz[3];
            NqvNumerics::copyVector(xyz, points[i].output);
            model->fromXyz(xyz, points[i].output);
        }
    }
}

CqvScatterPoint* copyScatterPoints(const CqvScatterPoint* points, int count)
{
    if (!points || count < 1) return nullptr;
    CqvScatterPoint* copy = new (std::nothrow) CqvScatterPoint[size_t(count)];
    // A failed allocation gives null as well, so null does not prove that there were no points.
    if (copy) std::copy(points, points + count, copy);
    return copy;
}

} // namespace NqvColorScience
