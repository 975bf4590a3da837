#pragma once

// Colour-science helpers on XYZ (white Y = 1) and CIELAB (L 0..100) triples.
namespace NqvColorScience {
// The D50 white of the connection space.
extern const double kD50[3];
// CIE 1976 L*a*b* relative to white (null: D50).
void xyzToLab(const double* xyz, double* lab, const double* white = nullptr);
void labToXyz(const double* lab, double* xyz, const double* white = nullptr);
// The CIE 1976 colour difference: the Euclidean distance of two L*a*b* triples.
double deltaE76(const double* lab1, const double* lab2);
} // namespace NqvColorScience
