#pragma once

// Layout helpers shared by the fitted grid and the levels of its fit.
namespace NqvGridLayout {

// Index steps 1, r0, r0·r1, ... and their product (the point count) in 64 bits.
long long setIndexSteps(int inputDimension, const int* resolution, int* indexStep);
// The offset from a cell's base point to each of its 2^inputDimension corners; corner c has
// bit e set when it lies one step up along axis e.
void setCornerOffsets(int inputDimension, const int* indexStep, int* cornerOffsets);
// Geometric mean of the resolutions.
double meanResolution(int inputDimension, const int* resolution);
// The cell holding grid position t (in cells, per axis; clamped to the grid's cells), its base
// index and the multilinear weights of its corners.
void cellWeights(int inputDimension, const double* t, const int* resolution, const int* indexStep, int* base,
    double* weights);
// Moves integer coordinates to the next grid point, axis 0 fastest.
inline void advance(int inputDimension, const int* resolution, int* coordinates)
{
    for (int e = 0; e < inputDimension && ++coordinates[e] == resolution[e]; ++e) coordinates[e] = 0;
}

} // namespace NqvGridLayout
