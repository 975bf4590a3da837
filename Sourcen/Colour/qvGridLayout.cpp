/*
 * Index arithmetic for a grid whose axis 0 runs fastest, the reverse of SqvGridCursor's order. The
 * steps from setIndexSteps feed both setCornerOffsets and cellWeights, whose corner numbering
 * agrees, so offsets and weights pair up by index.
 */
#include "Colour/qvGridLayout.h"

#include <QtCore/QtGlobal>

#include <cmath>

namespace NqvGridLayout {

long long setIndexSteps(int inputDimension, const int* resolution, int* indexStep)
{
    long long points = 1;
    for (int e = 0; e < inputDimension; ++e) {
        // Resolutions 3, 4, 5 give steps 1, 3, 12 and 60 points.
        indexStep[e] = e == 0 ? 1 : indexStep[e - 1] * resolution[e - 1];
        points *= resolution[e];
    }
    return points;
}

void setCornerOffsets(int inputDimension, const int* indexStep, int* cornerOffsets)
{
    cornerOffsets[0] = 0;
    for (int e = 0; e < inputDimension; ++e)
        for (int i = 0; i < (1 << e); ++i) cornerOffsets[(1 << e) + i] = cornerOffsets[i] + indexStep[e];
}

double meanResolution(int inputDimension, const int* resolution)
{
    double logSum = 0.0;
    for (int e = 0; e < inputDimension; ++e) logSum += std::log(double(resolution[e]));
    return std::exp(logSum / inputDimension);
}

void cellWeights(int inputDimension, const double* t, const int* resolution, const int* indexStep, int* base,
    double* weights)
{
    *base = 0;
    weights[0] = 1.0;
    for (int e = 0; e < inputDimension; ++e) {
        // Only the cell is clamped, not u, so positions outside extrapolate: t = 2.25 on 3 points
        // gives cell 1, u = 1.25. Each resolution must be at least 2.
        const int cell = qBound(0, int(std::floor(t[e])), resolution[e] - 2);
        const double u = t[e] - cell;
        *base += cell * indexStep[e];
        for (int k = 0; k < (1 << e); ++k) {
            // The upper half must be written before weights[k] is scaled down.
            weights[(1 << e) + k] = weights[k] * u;
            weights[k] *= 1.0 - u;
        }
    }
}

} // namespace NqvGridLayout
