#pragma once

#include <QtCore/QtGlobal>

class CqvDataInterpolator;

// Filling and evaluating the 16-bit tables of an ICC lookup table. A grid is given by its first
// value and i, o, g; the layout holds three-input grids (g³ points) only, so every grid
// operation refuses i ≠ 3. Ranges and offsets are arrays of doubles per channel or null.
namespace NqvICCLut {
typedef double (*CurveFunction)(void* context, double x);
typedef void (*GridFunction)(void* context, const double* in, double* out);
typedef int (*ProgressFunction)(void* context, double fraction);

// entry k = callback(k/(n-1)) × 65535 + 0.5, truncated and saturated to 0..65535.
bool fillCurveFromCallback(quint16* table, int n, CurveFunction callback, void* context);
// entry k = (k/(n-1))^(1/gamma) × 65535 + 0.5 truncated; nothing unless gamma > 0.
bool fillGammaCurve(quint16* table, int n, double gamma);
bool fillGridFromCallback(quint16* grid, int i, int o, int g, GridFunction callback, void* context,
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext);
// output r = Σ matrix[r][c] × input c; i and o at most 8.
bool fillGridFromMatrix(quint16* grid, int i, int o, int g, const double (*matrix)[8],
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext);
bool fillGridIdentity(quint16* grid, int i, int o, int g, const double* inputRange, const double* outputRange,
    const double* inputOffset, const double* outputOffset, ProgressFunction progress, void* progressContext);
// The fit evaluated at every point; false unless it has i inputs and o outputs.
bool fillGridFromFit(quint16* grid, int i, int o, int g, const CqvDataInterpolator& fit,
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext);
// Every point's decoded outputs through callback(context, values, result), stored again.
bool transformGridValues(quint16* grid, int i, int o, int g, GridFunction callback, void* context,
    const double* outputRange, const double* outputOffset);

// Linear interpolation in a table of n ≥ 2 entries over 0..inputScale, giving 0..outputScale.
bool interpolateCurve(
    const quint16* table, int n, double value, double* result, double inputScale, double outputScale);
// Five-tetrahedra interpolation in a three-input grid; false for an input outside the grid.
bool interpolateGrid(const quint16* grid, int i, int o, int g, const double* in, double* out,
    const double* inputScale, const double* outputScale);
} // namespace NqvICCLut
