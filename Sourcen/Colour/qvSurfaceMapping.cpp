/*
 * Maps the surface of a source gamut onto a destination gamut so that neighbouring points move in
 * similar ways. Each source surface vertex becomes a record with a source point, a target point
 * and a movable destination point, after an optional rotation that brings the cusps of both gamuts
 * together. Repeated passes then move each destination with a Powell search built on a line
 * minimiser, weighing closeness to source and target against the shifts of the neighbouring
 * records. The records are shared by all searches of a pass, so a point already moved influences
 * the ones after it. A last step undoes the role exchange and the alignment used during the
 * search.
 */
#include "Colour/qvSurfaceMapping.h"

#include "Colour/qvGamut.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"

#include "Base/qvLogFile.h"

#include <algorithm>
#include <cmath>

using namespace NqvNumerics;
using W = SqvGamutMapWeights;

namespace {
const double kCentre[3] = {50.0, 0.0, 0.0};
// Cost of a trial point whose ray meets no surface: far above any usable cost, so the line search
// turns away from it.
constexpr double kNever = 1e100;
constexpr double kGolden = 0.618033984452737;
constexpr double kGrowth = 1.618034;
constexpr int kMaxPasses = 100;
// So many passes in a row must each move no point by kQuietMove or more; one larger move starts
// the count again.
constexpr int kQuietPasses = 5;
constexpr double kQuietMove = 3.0;

// The rotations about the centre that carry the source's cusps, white and black onto the
// destination's.
struct SqvCuspAlignment
{
    // Stays false when either gamut lacks cusps or a white and black; alignPoint then leaves out
    // the rotation.
    bool valid = false;
    // Entries 0 to 5 are the cusps, 6 is white and 7 is black, here and in the arrays below. The
    // source's points are held on the sphere of radius 50 about the centre, so only their
    // directions count.
    double sigma[8][3] = {};
    double rotation[8][9] = {};
    double offset[8][3] = {};
    // Distance between the source's and the destination's point on that sphere, used as the least
    // radius of influence of the rotation.
    double gap[8] = {};
};

void towardsSphere(double* r, const double* x)
{
    pointTowards(r, kCentre, x, 50.0);
}

bool makeAlignment(SqvCuspAlignment& align, CqvGamut* source, CqvGamut* destination, const double* destinationBlack)
{
    double from[8][3], to[8][3];
    if (source->getCusps(from) != 0 || destination->getCusps(to) != 0) return false;
    if (source->getWhiteBlack(nullptr, nullptr, from[6], from[7]) != 0
        || destination->getWhiteBlack(nullptr, nullptr, to[6], to[7]) != 0)
        return false;
    if (destinationBlack) copyVector(from[7], destinationBlack);
    for (int i = 0; i < 8; ++i) {
        double delta[3];
        towardsSphere(align.sigma[i], from[i]);
        towardsSphere(delta, to[i]);
        mapSegment(align.rotation[i], align.offset[i], align.sigma[i], kCentre, delta, kCentre);
        align.gap[i] = distance(align.sigma[i], delta);
    }
    align.valid = true;
    return true;
}

// Settings common to all records of one run. The weights are borrowed, not copied, and must
// outlive the search.
struct SqvSearch
{
    const SqvGamutMapWeights* weights;
    bool appearance;
    SqvCuspAlignment align;

    void weightsAt(const double* x, SqvGamutMapWeights& out) const
    {
        NqvGamutMapWeights::weightsForHue(x, appearance, weights, out);
    }

    // Turns x about the centre by a mean of the cusp rotations near it, each counting more the
    // closer x lies to its cusp. The distance from the centre is kept, unless expand then adds the
    // expansion weight to it.
    void alignPoint(double* x, bool useAlignment, bool expand) const
    {
        SqvGamutMapWeights w;
        weightsAt(x, w);
        const double radius = distance(x, kCentre);
        const double strength = w.w[W::CuspAlignment];
        if (useAlignment && align.valid && strength > 0.0 && radius > 1e-6) {
            double d[3];
            towardsSphere(d, x);
            double sum[3] = {};
            double total = 0.0;
            for (int i = 0; i < 8; ++i) {
                // A point 10 away from a cusp with reach 40 gets the share 0.75. White and black
                // have a fixed least reach of 10 instead of the weight.
                const double reach = std::max(align.gap[i], i < 6 ? w.w[W::CuspReach] : 10.0);
                const double away = distance(d, align.sigma[i]);
                // Also skips a reach of 0, which the next line would divide by.
                if (!(away < reach)) continue;
                const double share = 1.0 - away / reach;
                double rotated[3];
                affineApply(rotated, align.rotation[i], x, align.offset[i]);
                addScaled(sum, sum, rotated, share);
                total += share;
            }
            if (total > 0.0) {
                // Below a total share of 1 the point is only partly rotated: a total of 0.75 at
                // strength 1 mixes a quarter of x with three quarters of the mean. This lets the
                // rotation fade out instead of ending at an edge.
                const double g = std::min(total, 1.0) * strength;
                if (total > 1e-9) scaleVector(sum, 1.0 / total, sum);
                blendVector(x, 1.0 - g, x, g, sum);
                // A mean of differently rotated points lies closer to the centre than they do, so
                // the radius is restored.
                pointTowards(x, kCentre, x, radius);
            }
        }
        if (expand && w.w[W::TargetExpansion] > 0.0) pointTowards(x, kCentre, x, distance(x, kCentre) + w.w[W::TargetExpansion]);
    }
};

// A point on a hull along the direction of x from the centre; false when no surface lies there.
bool along(CqvGamut* hull, const double* x, double* point, double* radius)
{
    // The return value serves as the distance from the centre. The negated test turns away NaN as
    // well as zero and negative values.
    const double t = hull->surfacePoint(point, x);
    if (!(t > 0.0)) return false;
    if (radius) *radius = t;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Line minimisation: bracketing by golden growth, then golden-section steps with parabolic ones
// where the parabola behaves.

double lineMinimise(const std::function<double(const double*)>& f, double* p, double* xi, int n)
{
    auto at = [&](double t) {
        double x[3];
        for (int i = 0; i < n; ++i) x[i] = p[i] + t * xi[i];
        return f(x);
    };
    double a = 0.0, b = 1.0;
    double fa = at(a), fb = at(b);
    // Makes a to b the downhill direction, so the bracket can also grow towards negative t.
    if (fb > fa) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    // With a = 0 and b = 1 the third point is 2.618 and, if the value still falls, the next one is
    // 5.236.
    double c = b + kGrowth * (b - a);
    double fc = at(c);
    // A flat or unbounded objective is cut off by the number of growth steps.
    for (int grow = 0; fb > fc && grow < 40; ++grow) {
        a = b;
        fa = fb;
        b = c;
        fb = fc;
        c = b + kGrowth * (b - a);
        fc = at(c);
    }
    double lo = std::min(a, c), hi = std::max(a, c);
    // x is the best point so far, w the second best and v the one before w; the parabola goes
    // through these three.
    double x = b, w = b, v = b;
    double fx = fb, fw = fb, fv = fb;
    double d = 0.0, e = 0.0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double middle = 0.5 * (lo + hi);
        const double tol1 = 2e-4 * std::fabs(x) + 1e-10;
        const double tol2 = 2.0 * tol1;
        // Holds when both ends of the bracket lie within tol2 of x.
        if (std::fabs(x - middle) <= tol2 - 0.5 * (hi - lo)) break;
        bool golden = true;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double s = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) s = -s;
            q = std::fabs(q);
            // The parabola's step s / q is taken only when it is shorter than half the step before
            // last and lands inside the bracket; otherwise a golden-section step into the larger
            // part follows.
            if (std::fabs(s) < std::fabs(0.5 * q * e) && s > q * (lo - x) && s < q * (hi - x)) {
                e = d;
                d = s / q;
                const double u = x + d;
                if (u - lo < tol2 || hi - u < tol2) d = middle > x ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = x >= middle ? lo - x : hi - x;
            d = (1.0 - kGolden) * e;
        }
        // A step shorter than tol1 would compare values that differ by little more than rounding,
        // so it is lengthened to tol1.
        const double u = std::fabs(d) >= tol1 ? x + d : x + (d > 0.0 ? tol1 : -tol1);
        const double fu = at(u);
        if (fu <= fx) {
            (u >= x ? lo : hi) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? lo : hi) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        xi[i] *= x;
        p[i] += xi[i];
    }
    return fx;
}
} // namespace

namespace NqvSurfaceMapping {

// Powell's method without derivatives: minimises along each direction in turn, then may replace
// one direction by the overall move. p is changed in place and the value at it returned; n may be
// at most 3, the size of the local arrays.
double minimisePowell(
    const std::function<double(const double*)>& f, double* p, int n, double tolerance, int maxIterations)
{
    double directions[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double value = f(p);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        double start[3], before = value;
        std::copy(p, p + n, start);
        int biggest = 0;
        double biggestDrop = 0.0;
        for (int i = 0; i < n; ++i) {
            double xi[3];
            std::copy(directions[i], directions[i] + n, xi);
            const double previous = value;
            value = lineMinimise(f, p, xi, n);
            if (previous - value > biggestDrop) {
                biggestDrop = previous - value;
                biggest = i;
            }
        }
        // The test is relative: at tolerance 0.2 a round from 10 to 8.2 ends the search (3.6
        // against 3.64), while one from 10 to 8 goes on (4 against 3.6).
        if (2.0 * std::fabs(before - value) <= tolerance * (std::fabs(before) + std::fabs(value)) + 1e-20) break;
        double extrapolated[3], moved[3];
        for (int i = 0; i < n; ++i) {
            extrapolated[i] = 2.0 * p[i] - start[i];
            moved[i] = p[i] - start[i];
        }
        // Tries the same move once more beyond p. Only if that is still below the round's start,
        // and the drop did not come mainly from one direction, is the overall move worth keeping
        // as a direction.
        const double fe = f(extrapolated);
        if (fe < before) {
            const double t = 2.0 * (before - 2.0 * value + fe) * (before - value - biggestDrop) * (before - value - biggestDrop)
                - biggestDrop * (before - fe) * (before - fe);
            if (t < 0.0) {
                value = lineMinimise(f, p, moved, n);
                // The direction with the biggest drop gives way, because it is the one most like
                // the overall move; keeping both would make the set nearly dependent.
                std::copy(directions[n - 1], directions[n - 1] + n, directions[biggest]);
                std::copy(moved, moved + n, directions[n - 1]);
            }
        }
    }
    return value;
}

// Fills records anew, dropping vertices whose rays miss a surface. Returns false with empty
// records when source, destination or weights are null or when progress returns non-zero; a null
// image means the source itself.
bool smoothSurfaceMapping(std::vector<SqvSurfaceRecord>& records, CqvGamut* source, CqvGamut* image,
    CqvGamut* destination, const double* destinationBlack, const SqvGamutMapWeights* weights, bool compress,
    bool expand, ProgressFunction progress, void* context, CqvRandomGenerator& random, SqvSurfaceSearchStats* stats)
{
    records.clear();
    if (!source || !destination || !weights) return false;
    if (!image) image = source;
    const int kept = source->countSurfaceVertices();
    records.reserve(size_t(kept));
    int dropped = 0;
    double vertex[3];
    for (int at = source->nextSurfaceVertex(vertex, 0); at >= 0; at = source->nextSurfaceVertex(vertex, at)) {
        SqvSurfaceRecord r;
        double imagePoint[3], imageRadius;
        // The vertex is first put on the source's surface, then the same direction is followed to
        // the image's surface.
        if (!along(source, vertex, r.surface, &r.surfaceRadius) || !along(image, r.surface, imagePoint, &imageRadius)) {
            ++dropped;
            continue;
        }
        copyVector(r.source, imagePoint);
        copyVector(r.destination, imagePoint);
        copyVector(r.target, imagePoint);
        r.sourceRadius = r.destinationRadius = r.targetRadius = imageRadius;
        copyVector(r.origin, imagePoint);
        r.originRadius = imageRadius;
        r.moving = destination;
        records.push_back(r);
    }
    auto cancelled = [&](double fraction) {
        if (progress && progress(context, fraction) != 0) {
            records.clear();
            return true;
        }
        return false;
    };
    if (cancelled(0.3)) return false;
    // With neither direction of mapping wanted, the records keep the image surface mapped onto
    // itself.
    if (!compress && !expand) {
        if (dropped) qvDebug("smoothSurfaceMapping : Warning: %d surface points without a surface ray were dropped!", dropped);
        return true;
    }

    SqvSearch search;
    search.weights = weights;
    search.appearance = destination->isAppearanceSpace();
    // The result may be ignored: on failure the alignment stays invalid and the points are used
    // unrotated.
    makeAlignment(search.align, source, destination, destinationBlack);

    std::vector<SqvSurfaceRecord> placed;
    placed.reserve(records.size());
    for (SqvSurfaceRecord r : records) {
        double inner[3], innerRadius;
        double imagePoint[3], imageRadius;
        // The inner point is whichever of the source and image surfaces lies nearer the centre on
        // this ray. Compression starts from it, expansion from the source's own surface.
        const bool ownImage = image != source && along(image, r.surface, imagePoint, &imageRadius);
        if (ownImage && !(r.surfaceRadius < imageRadius)) {
            copyVector(inner, imagePoint);
            innerRadius = imageRadius;
        } else {
            copyVector(inner, r.surface);
            innerRadius = r.surfaceRadius;
        }
        double h[3], p[3];
        copyVector(h, r.surface);
        search.alignPoint(h, true, false);
        const double o = distance(h, kCentre);
        copyVector(p, inner);
        search.alignPoint(p, true, false);
        const double t = distance(p, kCentre);
        double q[3], u;
        if (!along(destination, h, q, &u)) {
            ++dropped;
            continue;
        }
        // Default for a point that needs no move: everything sits on the destination surface. The
        // cases below override it, so with t = 60 and u = 50 compression starts at 60 and aims at
        // 50.
        copyVector(r.source, q);
        copyVector(r.origin, q);
        copyVector(r.target, q);
        copyVector(r.destination, q);
        r.sourceRadius = r.originRadius = r.targetRadius = r.destinationRadius = u;
        r.moving = destination;
        if (t > u && compress) {
            copyVector(r.source, p);
            r.sourceRadius = t;
            copyVector(r.origin, inner);
            r.originRadius = innerRadius;
        } else if (o < u && expand) {
            copyVector(r.source, h);
            r.sourceRadius = o;
            copyVector(r.origin, r.surface);
            r.originRadius = r.surfaceRadius;
        }
        SqvGamutMapWeights w;
        search.weightsAt(r.source, w);
        if (w.w[W::TargetExpansion] > 0.0)
            pointTowards(r.source, kCentre, r.source, r.sourceRadius + w.w[W::TargetExpansion]);
        r.sourceRadius = distance(r.source, kCentre);
        // For expansion the roles are exchanged: the point on the destination stays fixed and the
        // search looks for its partner on the source's surface. The last loop exchanges them back.
        if (expand && r.sourceRadius < r.targetRadius) {
            r.swapped = true;
            for (int i = 0; i < 3; ++i) std::swap(r.source[i], r.target[i]);
            std::swap(r.sourceRadius, r.targetRadius);
            r.moving = source;
        }
        // Directions lie at distance 1 from the centre, so the neighbour search compares angles
        // and not radii.
        pointTowards(r.direction, kCentre, r.source, 1.0);
        if (!along(r.moving, r.source, r.destination, &r.destinationRadius)) {
            ++dropped;
            continue;
        }
        placed.push_back(r);
    }
    records.swap(placed);
    if (dropped) qvDebug("smoothSurfaceMapping : Warning: %d surface points without a surface ray were dropped!", dropped);

    // Neighbours: the nearest record in each of the six axis directions, the four nearest kept.
    const int n = int(records.size());
    for (int k = 0; k < n; ++k) {
        int bucket[6];
        double bucketDistance[6];
        std::fill(bucket, bucket + 6, -1);
        std::fill(bucketDistance, bucketDistance + 6, 1e100);
        for (int l = 0; l < n; ++l) {
            if (l == k) continue;
            double d[3];
            subVector(d, records[size_t(l)].direction, records[size_t(k)].direction);
            int axis = 0;
            for (int a = 1; a < 3; ++a)
                if (std::fabs(d[a]) > std::fabs(d[axis])) axis = a;
            // A difference of (-0.1, 0.3, 0.05) is largest in the second axis and positive, which
            // gives bucket 2; the same with -0.3 gives bucket 3.
            const int b = 2 * axis + (d[axis] < 0.0 ? 1 : 0);
            const double d2 = normSquared(d);
            if (d2 < bucketDistance[b]) {
                bucketDistance[b] = d2;
                bucket[b] = l;
            }
        }
        int filled = 0;
        for (int b = 0; b < 6; ++b) filled += bucket[b] >= 0;
        while (filled > 4) {
            int farthest = -1;
            for (int b = 0; b < 6; ++b)
                if (bucket[b] >= 0 && (farthest < 0 || bucketDistance[b] > bucketDistance[farthest])) farthest = b;
            bucket[farthest] = -1;
            --filled;
        }
        SqvSurfaceRecord& r = records[size_t(k)];
        r.neighbourCount = 0;
        // Neighbours are indices into records, so the vector must not be reordered or shortened
        // while the passes run.
        for (int b = 0; b < 6; ++b)
            if (bucket[b] >= 0) r.neighbours[r.neighbourCount++] = bucket[b];
    }

    int quiet = 0;
    for (int pass = 0; pass < kMaxPasses && quiet < kQuietPasses; ++pass) {
        double largestMove = 0.0;
        for (SqvSurfaceRecord& r : records) {
            double start[3];
            copyVector(start, r.destination);
            // Later passes start up to 50 away in each coordinate, so the search can leave a local
            // minimum; a worse result is discarded below.
            if (pass > 0)
                for (double& x : start) x += random.randomBetween(-50.0, 50.0);
            SqvGamutMapWeights w;
            search.weightsAt(r.origin, w);
            const double* wk = w.w;
            auto objective = [&](const double* x) {
                if (stats) ++stats->evaluations;
                double surface[3];
                if (!along(r.moving, x, surface, nullptr)) return kNever;
                // The projection ignores how far x lies from the centre, so without this term the
                // search would have a direction in which nothing changes.
                const double e = distanceSquared(x, surface);
                // The source's surface has to be aligned and expanded as the target was before the
                // two can be compared.
                if (r.swapped) search.alignPoint(surface, true, true);
                double m[3];
                copyVector(m, surface);
                if (r.neighbourCount > 0) {
                    double shift[3] = {};
                    for (int i = 0; i < r.neighbourCount; ++i) {
                        const SqvSurfaceRecord& other = records[size_t(r.neighbours[i])];
                        double d[3];
                        subVector(d, other.destination, other.source);
                        addVector(shift, shift, d);
                    }
                    // The place this point would take if it followed the mean shift of its
                    // neighbours.
                    addScaled(m, r.source, shift, 1.0 / r.neighbourCount);
                    const double reach = distance(surface, r.source);
                    // Only the direction of that shift is to count, so it gets the length of the
                    // point's own shift: a mean shift of 3 becomes 5 when the surface point is 5
                    // from its source. A shift near zero has no direction and is left as it is.
                    if (distance(m, r.source) > 1e-4) pointTowards(m, r.source, m, reach);
                }
                using NqvGamutMapWeights::weightedDifference;
                // Agreement with the neighbours, closeness to the source and closeness to the
                // target, in this order, each with an overall weight times three component
                // weights. The power 0.7 damps large differences: a tenfold one costs about five
                // times as much.
                return std::pow(weightedDifference(surface, m, wk[4] * wk[5], wk[4] * wk[6], wk[4] * wk[7]), 0.7)
                    + std::pow(weightedDifference(surface, r.source, wk[0] * wk[1], wk[0] * wk[2], wk[0] * wk[3]), 0.7)
                    + std::pow(weightedDifference(surface, r.target, wk[8] * wk[9], wk[8] * wk[10], wk[8] * wk[11]), 0.7)
                    + e;
            };
            const double value = minimisePowell(objective, start, 3, 0.2, 100);
            if (!(value < r.best)) continue;
            double onSurface[3], radius;
            // The search ends at a free point near the surface, so it is projected once more
            // before being stored.
            if (!along(r.moving, start, onSurface, &radius)) continue;
            largestMove = std::max(largestMove, distanceSquared(onSurface, r.destination));
            if (r.swapped) search.alignPoint(onSurface, true, true);
            copyVector(r.destination, onSurface);
            r.destinationRadius = distance(onSurface, kCentre);
            r.best = value;
        }
        // largestMove holds a squared distance, hence the root.
        quiet = std::sqrt(largestMove) < kQuietMove ? quiet + 1 : 0;
        if (stats) stats->passes = pass + 1;
        // The passes cover the progress from 0.3 upwards; pass 50 reports 0.65.
        if (cancelled(0.3 + 0.7 * pass / kMaxPasses)) return false;
    }

    for (SqvSurfaceRecord& r : records) {
        if (r.swapped) {
            double optimised[3];
            copyVector(optimised, r.destination);
            copyVector(r.destination, r.source);
            r.destinationRadius = r.sourceRadius;
            copyVector(r.source, optimised);
            r.sourceRadius = distance(optimised, kCentre);
        } else {
            // The search worked with the aligned source; the record goes back to the point before
            // alignment.
            copyVector(r.source, r.origin);
            r.sourceRadius = r.originRadius;
        }
    }
    return true;
}

} // namespace NqvSurfaceMapping
