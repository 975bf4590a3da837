/*
 * Builds and applies a map from source colours into a destination gamut. A colour passes through
 * an affine transform of the neutral axis, then a lightness curve, then a fitted three-dimensional
 * colour map. The build fills those stages in the same order, because the source hull is sent
 * through the finished transform and curve before surface points are paired and the colour map is
 * fitted. Two last passes rewrite the fitted map's outputs: an optional saturation boost and a
 * correction of the white end. All steps share one build record, which carries progress and the
 * name of a failed step.
 */
#include "Colour/qvGamutMap.h"

#include "Colour/qvGamut.h"
#include "Colour/qvGamutMapWeights.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvSurfaceMapping.h"

#include "Base/qvLogFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace NqvNumerics;
using I = SqvGamutMapIntent;

namespace {
// The perceptual and saturation columns.
const double kPresets[2][I::kCount] = {
    {1, 1, 1, 1, 1, 1, 1.0, 0, 0.5, 1, 0, 0},
    {1, 1, 1, 1, 1, 1, 0.9, 1.3, 1.0, 0, 1, 0.8},
};
// Start and end of each sub-phase within the caller's progress range.
const double kPhases[5][2] = {{0.0, 0.1}, {0.1, 0.3}, {0.3, 0.5}, {0.5, 0.7}, {0.7, 1.0}};

// One build: its progress function and the last (sub-phase, fraction) pair it forwarded.
struct SqvBuild
{
    NqvGamutMap::ProgressFunction progress = nullptr;
    void* context = nullptr;
    // The −1 values match no real sub-phase or fraction, so the first report is forwarded.
    int lastPhase = -1;
    double lastFraction = -1.0;
    // Stays null when the build stops without naming a step, for example when the progress
    // function asks it to; nothing is logged then.
    const char* failedStep = nullptr;

    // Returns 0 to go on; another value stops the build. Sub-phase 1 at fraction 0.5 becomes 0.1 +
    // 0.2 × 0.5 = 0.2 of the whole. The pair is remembered even without a progress function, since
    // the build reads lastPhase later.
    int report(int phase, double fraction)
    {
        if (phase == lastPhase && fraction == lastFraction) return 0;
        lastPhase = phase;
        lastFraction = fraction;
        if (!progress) return 0;
        const double start = phase >= 0 && phase < 5 ? kPhases[phase][0] : 0.0;
        const double end = phase >= 0 && phase < 5 ? kPhases[phase][1] : 1.0;
        return progress(context, start + (end - start) * fraction);
    }
};

// Binds a sub-phase number to the plain callback and context pair that the long-running calls
// take. The object lives on the caller's stack and has to outlast the call it is passed to.
struct SqvPhase
{
    SqvBuild* build;
    int phase;
    static int forward(void* context, double fraction)
    {
        auto* p = static_cast<SqvPhase*>(context);
        return p->build->report(p->phase, fraction);
    }
};

bool finite3(const double* x)
{
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

// The point of the line from p to q at lightness y; false when the line holds one lightness.
bool lineAt(const double* p, const double* q, double y, double* out)
{
    // The parameter is not clamped, so the line is extended past both ends: lightness 110 on a
    // line from 0 to 100 gives 1.1. A tiny span can still overflow, which the final check catches
    // after out has been written.
    const double span = q[0] - p[0];
    if (span == 0.0 || !std::isfinite(span)) return false;
    lerpPoints(out, p, q, (y - p[0]) / span);
    return finite3(out);
}

double curveAt(const CqvDataInterpolator& curve, double x)
{
    double y;
    curve.interpolate(&x, &y);
    return y;
}

// The axis transform and the lightness curve, without the colour map.
void axisAndCurve(const SqvGamutMap& map, const double* in, double* out)
{
    // The curve is indexed by the transformed lightness, not the incoming one, and changes
    // component 0 alone.
    affineApply(out, map.forward, in, map.forwardOffset);
    if (map.lightness) out[0] = curveAt(*map.lightness, out[0]);
}

// Samples the inverse of a curve by searching it for the input that yields a given output. A value
// the curve does not reach repeats the last answer found, so the result depends on the order in
// which samples are requested; if the very first has no answer, it maps to itself.
struct SqvInverseCurve
{
    CqvDataInterpolator* curve;
    double previous;
    bool first;
    static void value(void* context, double* out, const double* in)
    {
        auto* c = static_cast<SqvInverseCurve*>(context);
        CqvScatterPoint results[2] = {};
        results[0].output[0] = in[0];
        const qint32 found = c->curve->reverseInterpolate(8, 2, results);
        // Only the low 15 bits decide whether a solution was found, and the first solution is
        // taken.
        if ((found & 0x7fff) > 0) c->previous = results[0].input[0];
        else if (c->first) c->previous = in[0];
        c->first = false;
        out[0] = c->previous;
    }
};

// Moves a colour-map output away from the neutral axis towards the destination surface at the same
// lightness. eb and ew span that axis and must be set before apply runs; strength 0 leaves colours
// where they are.
struct SqvEnhance
{
    CqvGamut* destination;
    double ew[3], eb[3];
    double strength;
    static void apply(void* context, double* x, const double*)
    {
        auto* e = static_cast<SqvEnhance*>(context);
        double p[3];
        if (!lineAt(e->eb, e->ew, x[0], p)) return;
        double nearPoint[3], farPoint[3], nearT, farT;
        if (!e->destination->intersectLine(p, x, nearPoint, farPoint, &nearT, &farT)) return;
        // The axis point is at t = 0 and the colour at t = 1. So the axis point must lie between
        // the two crossings and the colour short of the far one; colours on or beyond the surface
        // stay as they are.
        if (!(farT > 1.0) || !(nearT < 0.0)) return;
        // h is the colour's share of the way from axis to surface, between 0 and 1. It is warped,
        // passed through an S-shaped curve and unwarped again to give the blend weight n; without
        // the curve n would equal h. With h = 0.5, g is 1/3 and n becomes 1/7, then 1/14, then
        // 0.278. Strength 0.8 then gives 0.722 × 0.5 + 0.278 × 0.643 = 0.54, so the colour moves
        // from 50 to 54 percent. For strengths from 0 up the result stays below 1, short of the
        // surface.
        const double h = 1.0 / farT;
        const double l = e->strength;
        const double g = 2.0 * h / (5.0 - 4.0 * h);
        double n = std::floor(g);
        const double r = std::fmod(n, 2.0) == 0.0 ? 2.0 : -2.0;
        const double j = (g - n) * r;
        n = r >= 0.0 ? n + (g - n) / (r - j + 1.0) : n + (g - n - j) / (1.0 - j);
        n = n / 2.0;
        n = 5.0 * n / (4.0 * n + 1.0);
        n = (1.0 - n) * h + n * (h * l + h) / (h * l + 1.0);
        lerpPoints(x, p, farPoint, n);
    }
};

struct SqvAffine
{
    double m[9];
    double t[3];
    static void apply(void* context, double* x, const double*)
    {
        auto* a = static_cast<SqvAffine*>(context);
        // Holds the result apart so that all three components are read before any is overwritten.
        double y[3];
        affineApply(y, a->m, x, a->t);
        copyVector(x, y);
    }
};

// Makes a new hull by adding each kept point again after the transform and the curve. The map must
// already hold both. The cusps and the white and black are carried over only when the original has
// them.
std::unique_ptr<CqvGamut> mappedHull(const SqvGamutMap& map, CqvGamut* from, bool withCuspsAndWhite)
{
    auto hull = std::make_unique<CqvGamut>(from->getDetail(), from->isAppearanceSpace());
    double p[3], mapped[3];
    for (int at = from->nextVertex(p, 0); at >= 0; at = from->nextVertex(p, at)) {
        axisAndCurve(map, p, mapped);
        hull->addPoint(mapped);
    }
    if (!withCuspsAndWhite) return hull;
    double cusps[6][3];
    if (from->getCusps(cusps) == 0) {
        hull->beginCusps();
        for (const auto& cusp : cusps) {
            axisAndCurve(map, cusp, mapped);
            hull->addCuspCandidate(mapped);
        }
        hull->endCusps();
    }
    double white[3], black[3];
    if (from->getWhiteBlack(white, black, nullptr, nullptr) == 0) {
        double w[3], b[3];
        axisAndCurve(map, white, w);
        axisAndCurve(map, black, b);
        hull->setWhiteBlack(w, b);
    }
    return hull;
}

bool build(SqvGamutMap& map, CqvGamut* source, CqvGamut* image, CqvGamut* destination, const SqvGamutMapIntent& intent,
    int gridResolution, const double* boxLow, const double* boxHigh, SqvBuild& b, CqvRandomGenerator& random)
{
    const double* p = intent.p;
    auto fail = [&b](const char* step) {
        b.failedStep = step;
        return false;
    };
    // 1. Neutral axis targets.
    double ws[3], ks[3], wd[3], kd[3];
    if (source->getWhiteBlack(nullptr, nullptr, ws, ks) != 0 || destination->getWhiteBlack(nullptr, nullptr, wd, kd) != 0)
        return fail("white and black of the hulls");
    // Weight 1 aims at the destination's own white and black, weight 0 at the source axis extended
    // to the same two lightnesses.
    const double k = p[I::NeutralAxisWeight];
    double a0[3], b0[3], c[3], dk[3], f[3], j[3];
    if (!lineAt(ks, ws, wd[0], a0) || !lineAt(ws, ks, kd[0], b0)) return fail("source neutral axis");
    blendVector(c, k, wd, 1.0 - k, a0);
    blendVector(dk, k, kd, 1.0 - k, b0);
    // At nearly full weight the black end is the destination black itself; otherwise it is where
    // the line from the black target to the white target first meets the surface.
    if (k > 0.99) {
        copyVector(f, kd);
    } else if (!destination->intersectLine(dk, c, f, nullptr, nullptr, nullptr)) {
        return fail("black end of the destination axis");
    }
    double rotation[9], ib[3], g[3];
    rotationScaleBetween(rotation, a0, c);
    matrixTimesVector(ib, rotation, ks);
    // The near crossing is where the rotated source black is clipped; with the full neutral
    // weight the white is the destination's own, and a line that misses the hull keeps the
    // rotated black.
    double nearPoint[3], farPoint[3];
    const bool crossed = destination->intersectLine(ib, c, nearPoint, farPoint, nullptr, nullptr) != 0;
    if (k > 0.99) {
        copyVector(g, wd);
        if (crossed) copyVector(ib, nearPoint);
    } else {
        if (!crossed) return fail("rotated source axis");
        copyVector(g, farPoint);
        copyVector(ib, nearPoint);
    }
    copyVector(c, g);
    copyVector(dk, ib);
    if (dk[0] > f[0]) {
        // Equal lightnesses would make the divisor below zero.
        if (dk[0] == c[0]) return fail("clipped black");
        double d[3];
        subVector(d, dk, wd);
        addScaled(dk, c, d, (f[0] - c[0]) / (dk[0] - c[0]));
    }
    copyVector(j, f);
    if (!finite3(c) || !finite3(dk) || !finite3(j)) return fail("neutral axis targets");

    // 2. Axis transform.
    double a[3], bb[3];
    if (!lineAt(ks, ws, c[0], a)) return fail("axis transform");
    const double reach = distance(ks, a);
    if (!(reach > 0.0)) return fail("axis transform");
    double towards[3];
    subVector(towards, ks, a);
    // bb is placed so that a to bb is exactly as long as c to dk, and the transform need not
    // stretch the axis; the curve handles the change of range. With a reach of 90 and a target
    // length of 80, bb lies 8/9 of the way from a to ks.
    addScaled(bb, a, towards, distance(c, dk) / reach);
    mapSegment(map.forward, map.forwardOffset, a, bb, c, dk);
    mapSegment(map.inverse, map.inverseOffset, c, dk, a, bb);
    double wm[3], km[3], wi[3], ki[3];
    affineApply(wm, map.forward, ws, map.forwardOffset);
    affineApply(km, map.forward, ks, map.forwardOffset);
    double wImage[3], kImage[3];
    // An image hull without white and black borrows those of the source.
    if (image->getWhiteBlack(nullptr, nullptr, wImage, kImage) != 0) {
        copyVector(wImage, ws);
        copyVector(kImage, ks);
    }
    affineApply(wi, map.forward, wImage, map.forwardOffset);
    affineApply(ki, map.forward, kImage, map.forwardOffset);

    // 3. Lightness anchors.
    double v, m, u, o;
    // v is the curve's input at the white end and m its output. If the target is at least as light
    // as the source white, m is raised: 90 towards 95 with expansion 0.5 gives 92.5. If it is
    // darker and the image goes above it, v moves from the target towards the image white. An
    // image that stays within the target keeps its white unchanged.
    if (c[0] >= wm[0]) {
        v = wm[0];
        m = (1.0 - p[I::WhiteExpansion]) * wm[0] + p[I::WhiteExpansion] * c[0];
    } else if (wi[0] > c[0]) {
        v = (1.0 - p[I::WhiteCompression]) * c[0] + p[I::WhiteCompression] * wi[0];
        m = c[0];
    } else {
        v = m = wi[0];
    }
    // The black end mirrors the white one, with u as input and o as output.
    if (km[0] >= dk[0]) {
        u = km[0];
        o = (1.0 - p[I::BlackExpansion]) * km[0] + p[I::BlackExpansion] * dk[0];
    } else if (dk[0] > ki[0]) {
        u = (1.0 - p[I::BlackCompression]) * dk[0] + p[I::BlackCompression] * ki[0];
        o = dk[0];
    } else {
        u = o = ki[0];
    }
    // Equal anchors leave the curve no span and would divide by zero in the knee formulas.
    if (v == u || !std::isfinite(v) || !std::isfinite(u)) return fail("lightness anchors");

    // 4. Lightness curve points.
    CqvScatterPointWeighted points[4] = {};
    auto setPoint = [&points](int i, double in, double out, double weight) {
        points[i].input[0] = in;
        points[i].output[0] = out;
        points[i].weight = weight;
    };
    setPoint(0, v, m, 10.0);
    setPoint(1, u, o, 10.0);
    const double knee = p[I::KneeFactor];
    // Without a knee the two inner points lie on the straight line between the anchors.
    if (knee < 0.05) {
        setPoint(2, 0.3 * u + 0.7 * v, 0.3 * o + 0.7 * m, 1.0);
        setPoint(3, 0.7 * u + 0.3 * v, 0.7 * o + 0.3 * m, 1.0);
    } else {
        // With a knee the inner points bend the ends while the middle stays near identity. For v =
        // 100, m = 95, u = 0, o = 10 they are (85, 89.2) and (15, 12.9), where a straight line
        // would give 82.25 and 22.75. The min and max keep them from passing the end outputs.
        const double mid = (v + u) / 2.0;
        const double x1 = v + 0.3 * (mid - v);
        const double y1 = std::min(m, mid + (v - mid + 0.6 * (o - u)) * (x1 - mid) / (v - mid));
        const double x2 = u + 0.3 * (mid - u);
        const double y2 = std::max(o, mid + (u - mid - 0.6 * (v - m)) * (x2 - mid) / (u - mid));
        setPoint(2, x1, y1, knee * knee);
        setPoint(3, x2, y2, knee * knee);
    }
    // When the output range is the wider one, the fit is made on swapped points, so the curve that
    // is fitted and searched is the compressing one. The two curves are exchanged back afterwards.
    const bool widening = m - o > v - u;
    if (widening)
        for (auto& point : points) std::swap(point.input[0], point.output[0]);

    // 5. The curve and its inverse.
    const double curveLow = -1.0, curveHigh = 101.0, valueLow = 0.0, valueHigh = 100.0, deviation = 0.005;
    const int curveResolution = 256;
    auto fitted = std::make_unique<CqvDataInterpolator>(1, 1);
    if (!fitted->fitWeighted(0, points, 4, &curveLow, &curveHigh, &curveResolution, &valueLow, &valueHigh, 5.0,
            &deviation, nullptr, nullptr, nullptr))
        return fail("lightness curve");
    auto inverted = std::make_unique<CqvDataInterpolator>(1, 1);
    SqvInverseCurve inverseContext {fitted.get(), 0.0, true};
    if (!inverted->setFromFunction(0, &inverseContext, SqvInverseCurve::value, &curveLow, &curveHigh,
            &curveResolution, &valueLow, &valueHigh))
        return fail("inverse lightness curve");
    // The inverse has to be sampled before this exchange, because its context points at the fitted
    // curve.
    if (widening) std::swap(fitted, inverted);
    map.lightness = std::move(fitted);
    map.inverseLightness = std::move(inverted);

    // 6. Further axis points.
    double lw[3], lb[3], pw[3], pb[3], tw[3], onAxis[3];
    if (!lineAt(km, wm, curveAt(*map.lightness, wm[0]), lw) || !lineAt(wm, km, curveAt(*map.lightness, km[0]), lb))
        return fail("mapped neutral axis");
    if (!lineAt(km, wm, v, onAxis)) return fail("white anchor");
    // pw and pb are the white and black anchors taken back to the space of incoming colours, so
    // that the complete map can be run on them later.
    affineApply(pw, map.inverse, onAxis, map.inverseOffset);
    if (!lineAt(wm, km, u, onAxis)) return fail("black anchor");
    affineApply(pb, map.inverse, onAxis, map.inverseOffset);
    if (!lineAt(dk, c, m, tw)) return fail("destination white anchor");

    // 7. Mapped hulls.
    std::unique_ptr<CqvGamut> mapped = mappedHull(map, source, true);
    // With no separate image hull, the mapped source hull serves for both. Cusps and white go only
    // into the source copy.
    std::unique_ptr<CqvGamut> mappedImage;
    if (image != source) mappedImage = mappedHull(map, image, false);
    CqvGamut* imageHull = mappedImage ? mappedImage.get() : mapped.get();

    // 8.
    if (b.report(0, 1.0) != 0) return fail(nullptr);

    // 9. Neutral-axis points.
    std::vector<CqvScatterPointWeighted> records;
    records.reserve(512 + 4096);
    const double a5 = distance(dk, j);
    // Samples the axis evenly from lightness 0 to 100. Inputs lie on the mapped source axis,
    // outputs on the target axis.
    for (int i = 0; i < 512; ++i) {
        CqvScatterPointWeighted r = {};
        if (!lineAt(lb, lw, 100.0 * i / 511.0, r.input)) return fail("neutral-axis points");
        const double y = r.input[0];
        double p1[3], p2[3];
        if (!lineAt(c, dk, y, p1)) return fail("neutral-axis points");
        if (!lineAt(c, j, y, p2)) copyVector(p2, p1);
        double t = 0.0;
        if (a5 > 0.001) {
            // Near black the output bends from the line towards dk over to the line towards j. w
            // is 0 at a5 above dk and 1 at dk and below. With dk at 10 and a5 = 4, lightness 12
            // gives w = 0.5 and t = 0.5. Coinciding blacks skip this and keep t at 0.
            const double w = qBound(0.0, (a5 + dk[0] - y) / a5, 1.0);
            const double s1 = (3.0 - 2.0 * w) * w * w;
            t = (1.0 - s1) * (3.0 - 2.0 * s1) * s1 * s1 + s1 * s1;
        }
        blendVector(r.output, t, p2, 1.0 - t, p1);
        // Five times the weight of a surface pair, so the fit holds the axis more tightly.
        r.weight = 5.0;
        records.push_back(r);
    }

    // 10. Weights of the surface search and smoothness of the colour map.
    SqvGamutMapWeights perceptual[7], saturation[7], combined[7];
    NqvGamutMapWeights::expand(NqvGamutMapWeights::kPerceptual, perceptual);
    NqvGamutMapWeights::expand(NqvGamutMapWeights::kSaturation, saturation);
    // The shares are not normalised: two shares of 1 add the two tables in full.
    const double shareP = p[I::PerceptualShare], shareS = p[I::SaturationShare];
    for (int i = 0; i < 7; ++i) {
        combined[i].type = perceptual[i].type;
        for (int w = 0; w < SqvGamutMapWeights::kCount; ++w)
            combined[i].w[w] = shareP * perceptual[i].w[w] + shareS * saturation[i].w[w];
    }
    // Shares of 1 and 0 give 1, 0 and 1 give 3, a half of each gives 2. When both are near zero
    // the fixed value 5 applies.
    const double smoothness = shareP + shareS > 0.1 ? 1.0 * shareP + 3.0 * shareS : 5.0;

    // 11. Surface pairs.
    std::vector<SqvSurfaceRecord> surface;
    SqvPhase searchPhase {&b, 1};
    if (!NqvSurfaceMapping::smoothSurfaceMapping(surface, mapped.get(), imageHull, destination, j, combined,
            p[I::SurfaceCompression] > 1e-6, p[I::SurfaceExpansion] > 1e-6, SqvPhase::forward, &searchPhase, random))
        return fail(nullptr);
    const double underWeight = p[I::UnderSurfaceWeight] * p[I::UnderSurfaceWeight];
    for (const SqvSurfaceRecord& s : surface) {
        CqvScatterPointWeighted pair = {}, under = {};
        // A source point at least as far out as its target is compressed, otherwise expanded.
        // Share 1 moves it all the way to the destination point, share 0 leaves it in place.
        const bool compressing = s.sourceRadius >= s.targetRadius;
        const double share = compressing ? p[I::SurfaceCompression] : p[I::SurfaceExpansion];
        double z[3];
        blendVector(z, share, s.destination, 1.0 - share, s.source);
        copyVector(pair.input, s.source);
        copyVector(pair.output, z);
        pair.weight = 1.0;
        // The inner end of the move is the base for a second point, 20 percent closer to the axis
        // at the same lightness. It holds colours beneath the surface nearly still. A component of
        // 50 with axis values 0 and 5 gives 40 in and 41 out.
        const double* around = compressing ? z : s.source;
        double ls[3], lt[3];
        if (!lineAt(lb, lw, around[0], ls) || !lineAt(dk, c, around[0], lt)) return fail("under-surface points");
        under.input[0] = under.output[0] = around[0];
        for (int i = 1; i < 3; ++i) {
            under.input[i] = 0.8 * around[i] + 0.2 * ls[i];
            under.output[i] = 0.8 * around[i] + 0.2 * lt[i];
        }
        under.weight = underWeight;
        records.push_back(pair);
        records.push_back(under);
    }
    // The records hold all that is needed from here on; imageHull points at one of these hulls and
    // must not be used afterwards.
    mapped.reset();
    mappedImage.reset();

    // 12. Box.
    double inLow[3], inHigh[3], outLow[3], outHigh[3];
    for (int i = 0; i < 3; ++i) {
        inLow[i] = outLow[i] = 1e60;
        inHigh[i] = outHigh[i] = -1e60;
    }
    for (const auto& r : records) {
        // Must come before the comparisons: std::min and std::max would pass over a NaN here and
        // leave it in the records.
        if (!finite3(r.input) || !finite3(r.output)) return fail("colour-map points");
        for (int i = 0; i < 3; ++i) {
            inLow[i] = std::min(inLow[i], r.input[i]);
            inHigh[i] = std::max(inHigh[i], r.input[i]);
            outLow[i] = std::min(outLow[i], r.output[i]);
            outHigh[i] = std::max(outHigh[i], r.output[i]);
        }
    }
    // The caller's box can only widen the input range, so no record falls outside the grid.
    if (boxLow && boxHigh)
        for (int i = 0; i < 3; ++i) {
            inLow[i] = std::min(inLow[i], boxLow[i]);
            inHigh[i] = std::max(inHigh[i], boxHigh[i]);
        }

    // 13. The colour map.
    map.colourMap = std::make_unique<CqvDataInterpolator>(3, 3);
    const int resolution[3] = {gridResolution, gridResolution, gridResolution};
    const double deviations[3] = {0.005, 0.005, 0.005};
    SqvPhase fitPhase {&b, 2};
    uchar completed = 0;
    // If sub-phase 2 has reported and completed is still 0, the failure counts as a stop and stays
    // unnamed; otherwise the fit is named as the failed step.
    if (!map.colourMap->fitWeighted(0, records.data(), int(records.size()), inLow, inHigh, resolution, outLow, outHigh,
            smoothness, deviations, SqvPhase::forward, &fitPhase, &completed))
        return fail(b.lastPhase == 2 && completed == 0 ? nullptr : "colour-map fit");

    // 14. Saturation enhancement.
    double ew[3], eb[3];
    if (p[I::SaturationEnhancement] > 0.0) {
        SqvEnhance enhance {destination, {}, {}, p[I::SaturationEnhancement]};
        // The axis ends are read through the map before applyFunction starts to change its
        // outputs.
        NqvGamutMap::applyGamutMap(map, enhance.ew, pw);
        NqvGamutMap::applyGamutMap(map, enhance.eb, pb);
        SqvPhase phase {&b, 3};
        if (!map.colourMap->applyFunction(0, &enhance, SqvEnhance::apply, SqvPhase::forward, &phase, nullptr))
            return fail(nullptr);
    }

    // 15. Axis correction.
    NqvGamutMap::applyGamutMap(map, ew, pw);
    // Evaluated afresh, since the enhancement may have moved both ends.
    NqvGamutMap::applyGamutMap(map, eb, pb);
    SqvAffine correction;
    // Takes the map's present white to the white target and keeps its black where it is.
    mapSegment(correction.m, correction.t, ew, eb, tw, eb);
    SqvPhase phase {&b, 4};
    if (!map.colourMap->applyFunction(0, &correction, SqvAffine::apply, SqvPhase::forward, &phase, nullptr))
        return fail(nullptr);
    return true;
}
} // namespace

namespace NqvGamutMap {

void setGamutMapIntent(SqvGamutMapIntent& intent, int preset)
{
    // Preset 0 takes the first row and preset 2 the second; any other number sets every parameter
    // to 0.
    for (int i = 0; i < I::kCount; ++i) intent.p[i] = preset == 0 ? kPresets[0][i] : preset == 2 ? kPresets[1][i] : 0.0;
}

// Replaces whatever curves the map held. Source and destination are required, while a null image
// means the source. ok is written only on failure, so a caller that reads it must set it
// beforehand.
bool createGamutMap(SqvGamutMap& map, CqvGamut* source, CqvGamut* image, CqvGamut* destination,
    const SqvGamutMapIntent& intent, int gridResolution, const double* boxLow, const double* boxHigh,
    ProgressFunction progress, void* context, bool* ok, CqvRandomGenerator& random)
{
    destroyGamutMap(map);
    bool built = false;
    SqvBuild b;
    b.progress = progress;
    b.context = context;
    if (!source || !destination) {
        qvDebug("createGamutMap : Error: No source or no destination hull!");
    } else {
        built = build(map, source, image ? image : source, destination, intent, gridResolution, boxLow, boxHigh, b, random);
        if (!built && b.failedStep)
            qvDebug("createGamutMap : Error: The gamut map cannot be built: %s is degenerate!", b.failedStep);
    }
    if (!built) {
        // The build stores stages as it goes, so a late failure can leave a transform and curves
        // behind; the curves are dropped here.
        destroyGamutMap(map);
        if (ok) *ok = false;
    }
    return built;
}

// in and out may be the same array, because the first two stages write to a local point. Without a
// colour map the result of those two stages is returned.
void applyGamutMap(const SqvGamutMap& map, double* out, const double* in)
{
    if (!out || !in) return;
    double x[3];
    axisAndCurve(map, in, x);
    if (map.colourMap) map.colourMap->interpolate(x, out);
    else copyVector(out, x);
}

// Releases the interpolators but leaves the axis matrices and offsets as they are. Repeated calls
// do no harm.
void destroyGamutMap(SqvGamutMap& map)
{
    map.lightness.reset();
    map.inverseLightness.reset();
    map.colourMap.reset();
}

} // namespace NqvGamutMap
