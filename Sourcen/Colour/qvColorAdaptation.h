#pragma once

#include "Colour/qvColourAppearance.h"

struct CqvScatterPoint;

// Chromatic adaptation and the conversions of measured points into the spaces the gamut code
// works in; XYZ with white Y = 1, Lab relative to D50.
namespace NqvColorScience {
// L, chroma, hue angle in degrees 0..360 (0 for a neutral).
void labToLch(const double* lab, double* lch);
// (0.9642 s, s, 0.8249 s).
void scaledD50(double* xyz, double s);
// The Bradford adaptation fromWhite → toWhite as a 3×3 matrix, row by row.
void bradfordMatrix(double* m, const double* fromWhite, const double* toWhite);
// A fixed RGB with a plain power curve of exponent 1/g into XYZ of D50.
void rgbToXyzD50(const double* rgb, double* xyz, double g);
// The first three outputs of every point (Lab when isLab, else XYZ) adapted fromWhite → toWhite.
void adaptPointWhite(CqvScatterPoint* points, int count, bool isLab, const double* fromWhite, const double* toWhite);
// The same, left in XYZ, and then through the model (when given) into (J, a, b).
void adaptPointsToAppearance(CqvScatterPoint* points, int count, bool isLab, const double* fromWhite,
    const double* toWhite, const CqvColourAppearance* model);
// A heap copy for the caller to delete[]; null for no points.
CqvScatterPoint* copyScatterPoints(const CqvScatterPoint* points, int count);
} // namespace NqvColorScience
