#pragma once

#include "Colour/qvGamutMapWeights.h"

#include <functional>
#include <vector>

class CqvGamut;
class CqvRandomGenerator;

// One kept surface point of a source hull and the destination-surface point it maps to.
struct SqvSurfaceRecord
{
    double source[3] = {};
    double sourceRadius = 0.0;
    double origin[3] = {};
    double originRadius = 0.0;
    double destination[3] = {};
    double destinationRadius = 0.0;
    // The hue-aligned point the destination is pulled towards along its ray.
    double target[3] = {};
    double targetRadius = 0.0;
    double direction[3] = {};
    // The source hull's own surface point along the kept point's direction.
    double surface[3] = {};
    double surfaceRadius = 0.0;
    // The hull the destination moves on: the destination's, or the source's for a swapped record.
    CqvGamut* moving = nullptr;
    double best = 1e100;
    bool swapped = false;
    int neighbours[4] = {};
    int neighbourCount = 0;
};

// What a search did, for measuring it.
struct SqvSurfaceSearchStats
{
    int passes = 0;
    long long evaluations = 0;
};

namespace NqvSurfaceMapping {
// progress(context, fraction); non-zero cancels.
typedef int (*ProgressFunction)(void* context, double fraction);

// Finds for every kept surface point of source a point on the destination's surface, all
// together: each balances closeness to its source point, to a hue-aligned radial target and to
// its neighbours' displacement, in passes until nothing moves. image (null: source) is the
// source as it will be seen after the axis mapping; destinationBlack (may be null) stands in for
// the source's gamut black in the cusp alignment; weights are seven expanded entries; random
// supplies the restart offsets. False when cancelled (records then empty). Records whose rays
// find no surface are dropped with one log line.
bool smoothSurfaceMapping(std::vector<SqvSurfaceRecord>& records, CqvGamut* source, CqvGamut* image,
    CqvGamut* destination, const double* destinationBlack, const SqvGamutMapWeights* weights, bool compress,
    bool expand, ProgressFunction progress, void* context, CqvRandomGenerator& random,
    SqvSurfaceSearchStats* stats = nullptr);

// Powell's direction-set minimisation over n ≤ 3 variables from p (replaced by the minimiser):
// axis directions with step 1, fractional tolerance, at most maxIterations rounds. Returns the
// minimum.
double minimisePowell(const std::function<double(const double*)>& f, double* p, int n, double tolerance,
    int maxIterations);
} // namespace NqvSurfaceMapping
