// Reverse lookup, appearance model and gamut hull, each beside a peer in the same run.
// - BM_ReverseLookup: the 25³ targets of a B2A grid (L 0..100, a and b -128..127) inverted
//   against a 25³ fit of a printer-like CMY → Lab model, exact first (flags 8) or expecting to
//   clip (flags 9), beside Little CMS's cmsPipelineEvalReverseFloat on a pipeline holding the
//   same grid as a float CLUT. Counters: exact (targets solved exactly), exact_us and
//   exact_lcms_us per such target with their ratio, the same for the clipped targets, and the
//   mean Lab residual of both over the exact targets.
// - BM_Appearance: fromXyz and toXyz in ns per colour beside cmsCIECAM02Forward/Reverse.
// - BM_HullBuild: a detail-9 hull of sRGB.icc, fill plus first query, in ms.
// - BM_RadialRatio: radialRatio in ns beside a scan of every triangle (intersectLine).
#include "Colour/qvColorScience.h"
#include "Colour/qvColourAppearance.h"
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvGamut.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvRandomGenerator.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

const char* const kSrgb = "/usr/share/color/icc/sRGB.icc";

// Three inks over paper: each ink takes away most of one primary and a little of the others.
void printerModel(void*, double* lab, const double* ink)
{
    // The factor 0.95 keeps the base of the power at 0.05 or more, so full ink leaves about 0.027
    // of its primary instead of zero. Full ink[1] also takes a tenth off r.
    const double r = std::pow(1.0 - 0.95 * ink[0], 1.2) * (1.0 - 0.1 * ink[1]);
    const double g = std::pow(1.0 - 0.95 * ink[1], 1.2) * (1.0 - 0.1 * ink[2]) * (1.0 - 0.1 * ink[0]);
    const double b = std::pow(1.0 - 0.95 * ink[2], 1.2) * (1.0 - 0.1 * ink[1]);
    // The rows add up to 0.9643, 1.0 and 0.8251, so bare paper with no ink has Y = 1 and the D50
    // white.
    const double xyz[3] = {0.4361 * r + 0.3851 * g + 0.1431 * b, 0.2225 * r + 0.7169 * g + 0.0606 * b,
        0.0139 * r + 0.0971 * g + 0.7141 * b};
    NqvColorScience::xyzToLab(xyz, lab);
}

// The fit is made once, on first use, and kept for both flag settings, so they invert the same
// model and its cost stays out of the timings.
CqvDataInterpolator& fittedModel()
{
    static std::unique_ptr<CqvDataInterpolator> model = [] {
        auto f = std::make_unique<CqvDataInterpolator>(3, 3);
        CqvRandomGenerator random;
        std::vector<CqvScatterPoint> points(3000);
        // Inputs are scattered over the unit cube instead of lying on grid nodes. Each output is
        // the model's exact Lab value, with no noise added.
        for (CqvScatterPoint& p : points) {
            for (int e = 0; e < 3; ++e) p.input[e] = random.randomBetween(0, 1);
            printerModel(nullptr, p.output, p.input);
        }
        // This also fixes the size of the peer's table, because BM_ReverseLookup copies the fitted
        // grid node by node.
        const int resolution[3] = {25, 25, 25};
        const double valueLow[3] = {0, -128, -128}, valueHigh[3] = {100.390625, 128, 128};
        const double deviation[3] = {0.0005, 0.0003, 0.0003};
        f->fit(0, points.data(), int(points.size()), nullptr, nullptr, resolution, valueLow, valueHigh, 1.0,
            deviation, nullptr, nullptr, nullptr);
        return f;
    }();
    return *model;
}

// Maps L 0..100 and a, b -128..127 to 0..1, so a neutral a = 0 becomes 128/255, about 0.502. Table
// and targets must both go through it, or the peer would search on another scale. Nothing is
// clamped.
void normalise(const double* lab, float* out)
{
    out[0] = float(lab[0] / 100.0);
    out[1] = float((lab[1] + 128.0) / 255.0);
    out[2] = float((lab[2] + 128.0) / 255.0);
}

void BM_ReverseLookup(benchmark::State& state)
{
    const int flags = int(state.range(0));
    CqvDataInterpolator& model = fittedModel();
    const CqvDataInterpolatorGrid& grid = model.grid();
    // The resolution of the first axis stands for all three, which holds because fittedModel uses
    // 25 on each.
    const int n = grid.resolution[0];
    std::vector<cmsFloat32Number> table(size_t(n) * n * n * 3);
    for (int c = 0; c < n; ++c)
        for (int m = 0; m < n; ++m)
            for (int y = 0; y < n; ++y) {
                // The fitted grid counts its first input fastest, while the Little CMS table
                // counts its last input fastest. With n = 25, node (1, 2, 3) is number 1 + 50 +
                // 1875 = 1926 here and 625 + 50 + 3 = 678 there.
                const float* v = grid.values(c + n * m + n * n * y);
                const double lab[3] = {v[0], v[1], v[2]};
                normalise(lab, &table[3 * (size_t(c) * n * n + size_t(m) * n + y)]);
            }
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    // The pipeline takes over the stage, so freeing the pipeline at the end releases both.
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocCLutFloat(nullptr, cmsUInt32Number(n), 3, 3, table.data()));

    std::vector<double> targets;
    for (int i = 0; i < 25; ++i)
        for (int j = 0; j < 25; ++j)
            for (int k = 0; k < 25; ++k) {
                // Steps are about 4.17 in L and 10.625 in a and b, which makes 15625 targets. The
                // corners of this box lie far outside what the inks can reach, so both kinds of
                // target occur.
                targets.push_back(100.0 * i / 24.0);
                targets.push_back(-128.0 + 255.0 * j / 24.0);
                targets.push_back(-128.0 + 255.0 * k / 24.0);
            }
    const size_t count = targets.size() / 3;
    std::vector<double> ours(targets.size());
    std::vector<float> theirs(targets.size());
    std::vector<char> exact(count);
    // Per target, so that the targets solved exactly and the clipped ones are timed apart.
    std::vector<double> oursTime(count), lcmsTime(count);
    for (auto _ : state) {
        for (size_t t = 0; t < count; ++t) {
            const auto start = Clock::now();
            // Cleared for each target, so no earlier solution remains in the slots. The target
            // goes in through output of the first slot, and the solution is read back from its
            // input.
            CqvScatterPoint results[4] = {};
            for (int o = 0; o < 3; ++o) results[0].output[o] = targets[3 * t + o];
            // The conditional tests flags & 1: flags 8 allows four solutions, which is the size of
            // the array, and flags 9 allows one.
            const qint32 found = model.reverseInterpolate(flags, flags & 1 ? 1 : 4, results);
            const auto middle = Clock::now();
            float target[3];
            // Scaling the target counts towards the peer's time, just as filling the result slot
            // counts towards ours.
            normalise(&targets[3 * t], target);
            // Without a hint each search starts from the library's fixed starting point, not from
            // the neighbour's answer.
            cmsPipelineEvalReverseFloat(target, &theirs[3 * t], nullptr, pipeline);
            const auto end = Clock::now();
            // Bit 0x8000 marks a result that is not exact: 1 counts as exact, while 0x8001 and 0
            // do not. Targets without a solution are therefore counted with the clipped ones.
            exact[t] = found > 0 && !(found & 0x8000);
            // Only the first solution is kept for the residual, even where several were found.
            for (int e = 0; e < 3; ++e) ours[3 * t + e] = results[0].input[e];
            oursTime[t] += std::chrono::duration<double, std::micro>(middle - start).count();
            lcmsTime[t] += std::chrono::duration<double, std::micro>(end - middle).count();
        }
    }
    double oursResidual = 0, lcmsResidual = 0;
    // The first index is 1 for exact targets and 0 for the others, the second is 0 for our time
    // and 1 for the peer's.
    double times[2][2] = {};
    int exactCount = 0;
    for (size_t t = 0; t < count; ++t) {
        times[int(exact[t])][0] += oursTime[t];
        times[int(exact[t])][1] += lcmsTime[t];
        if (!exact[t]) continue;
        ++exactCount;
        double out[3], in[3];
        // Both answers are sent forward through the same fitted model, so the two residuals are
        // Lab distances measured in the same way. The set of targets is chosen by our solver's
        // success alone.
        model.interpolate(&ours[3 * t], out);
        oursResidual += std::hypot(out[0] - targets[3 * t], out[1] - targets[3 * t + 1], out[2] - targets[3 * t + 2]);
        for (int e = 0; e < 3; ++e) in[e] = theirs[3 * t + e];
        model.interpolate(in, out);
        lcmsResidual += std::hypot(out[0] - targets[3 * t], out[1] - targets[3 * t + 1], out[2] - targets[3 * t + 2]);
    }
    const double runs = double(state.iterations());
    const double clippedCount = double(count) - exactCount;
    state.counters["exact"] = exactCount;
    // The sums cover all iterations, so they are divided by runs and by targets: 60000 µs over 2
    // runs and 3000 targets is 10 µs. The guard avoids a division by zero when no target was
    // exact.
    state.counters["exact_us"] = exactCount ? times[1][0] / runs / exactCount : 0.0;
    state.counters["exact_lcms_us"] = exactCount ? times[1][1] / runs / exactCount : 0.0;
    // A ratio of totals equals the ratio of the means here, since both sides cover the same
    // targets.
    state.counters["exact_ratio"] = times[1][1] > 0 ? times[1][0] / times[1][1] : 0.0;
    state.counters["clipped_us"] = clippedCount ? times[0][0] / runs / clippedCount : 0.0;
    state.counters["clipped_lcms_us"] = clippedCount ? times[0][1] / runs / clippedCount : 0.0;
    state.counters["clipped_ratio"] = times[0][1] > 0 ? times[0][0] / times[0][1] : 0.0;
    state.counters["ours_residual"] = exactCount ? oursResidual / exactCount : 0.0;
    state.counters["lcms_residual"] = exactCount ? lcmsResidual / exactCount : 0.0;
    cmsPipelineFree(pipeline);
}
BENCHMARK(BM_ReverseLookup)->Arg(8)->Arg(9)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_Appearance(benchmark::State& state)
{
    const int kColours = 4096;
    CqvRandomGenerator random;
    std::vector<double> xyz(3 * kColours);
    // The lower limit keeps zero out of the model. The three values are drawn independently, so a
    // triple need not be a real surface colour.
    for (double& v : xyz) v = random.randomBetween(0.01, 0.95);
    CqvColourAppearance model;
    cmsViewingConditions conditions;
    // Little CMS takes XYZ with white at Y = 100, whereas our samples have it at 1. That is why
    // the copies below are multiplied by 100.
    conditions.whitePoint = {96.42, 100.0, 82.49};
    conditions.Yb = 20.0;
    conditions.La = 50.0;
    conditions.surround = AVG_SURROUND;
    // Lets Little CMS work out the degree of adaptation from the luminance and surround set above.
    conditions.D_value = D_CALCULATE;
    cmsHANDLE cam = cmsCIECAM02Init(nullptr, &conditions);
    std::vector<cmsCIEXYZ> lcmsXyz(kColours);
    for (int i = 0; i < kColours; ++i) lcmsXyz[size_t(i)] = {100 * xyz[3 * i], 100 * xyz[3 * i + 1], 100 * xyz[3 * i + 2]};
    std::vector<double> jab(3 * kColours), back(3 * kColours);
    std::vector<cmsJCh> jch(kColours);
    std::vector<cmsCIEXYZ> lcmsBack(kColours);
    double forward = 0, inverse = 0, lcmsForward = 0, lcmsInverse = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Each loop covers 4096 colours between two clock readings, so the cost of reading the
        // clock hardly counts per colour. The order matters, as each inverse loop reads what its
        // own forward loop has just written.
        for (int i = 0; i < kColours; ++i) model.fromXyz(&xyz[3 * i], &jab[3 * i]);
        const auto t1 = Clock::now();
        for (int i = 0; i < kColours; ++i) model.toXyz(&jab[3 * i], &back[3 * i]);
        const auto t2 = Clock::now();
        for (int i = 0; i < kColours; ++i) cmsCIECAM02Forward(cam, &lcmsXyz[size_t(i)], &jch[size_t(i)]);
        const auto t3 = Clock::now();
        for (int i = 0; i < kColours; ++i) cmsCIECAM02Reverse(cam, &jch[size_t(i)], &lcmsBack[size_t(i)]);
        const auto t4 = Clock::now();
        forward += std::chrono::duration<double, std::nano>(t1 - t0).count();
        inverse += std::chrono::duration<double, std::nano>(t2 - t1).count();
        lcmsForward += std::chrono::duration<double, std::nano>(t3 - t2).count();
        lcmsInverse += std::chrono::duration<double, std::nano>(t4 - t3).count();
    }
    benchmark::DoNotOptimize(back.data());
    const double colours = double(state.iterations()) * kColours;
    state.counters["from_ns"] = forward / colours;
    state.counters["to_ns"] = inverse / colours;
    state.counters["lcms_from_ns"] = lcmsForward / colours;
    state.counters["lcms_to_ns"] = lcmsInverse / colours;
    state.counters["ratio_from"] = forward / lcmsForward;
    state.counters["ratio_to"] = inverse / lcmsInverse;
    cmsCIECAM02Done(cam);
}
// The time column covers all four loops together; the counters hold the separate figures.
BENCHMARK(BM_Appearance);

void BM_HullBuild(benchmark::State& state)
{
    const CqvICCProfile profile{QString::fromLatin1(kSrgb)};
    const double probe[3] = {60.0, 20.0, 30.0};
    for (auto _ : state) {
        // A new hull in each iteration, because a filled one would leave nothing to build. The
        // profile is opened once outside the loop and stays out of the time.
        CqvGamut hull(9.0, false);
        hull.fillFromProfile(profile, nullptr, nullptr);
        benchmark::DoNotOptimize(hull.radialRatio(nullptr, probe));
    }
}
BENCHMARK(BM_HullBuild)->Unit(benchmark::kMillisecond);

void BM_RadialRatio(benchmark::State& state)
{
    const CqvICCProfile profile{QString::fromLatin1(kSrgb)};
    CqvGamut hull(9.0, false);
    hull.fillFromProfile(profile, nullptr, nullptr);
    const int kColours = 2048;
    CqvRandomGenerator random;
    std::vector<double> labs(3 * kColours);
    for (int i = 0; i < kColours; ++i) {
        labs[3 * i] = random.randomBetween(5, 95);
        labs[3 * i + 1] = random.randomBetween(-100, 100);
        labs[3 * i + 2] = random.randomBetween(-100, 100);
    }
    const double centre[3] = {50.0, 0.0, 0.0};
    // An untimed first query, so that building the surface is not charged to the first timed loop.
    hull.radialRatio(nullptr, centre);
    double ours = 0, scan = 0, sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kColours; ++i) sink += hull.radialRatio(nullptr, &labs[3 * i]);
        const auto t1 = Clock::now();
        for (int i = 0; i < kColours; ++i) {
            // Reset for each colour, so that a line without a crossing cannot add the value of the
            // one before.
            double farT = 0;
            hull.intersectLine(centre, &labs[3 * i], nullptr, nullptr, nullptr, &farT);
            sink += farT;
        }
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        scan += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double colours = double(state.iterations()) * kColours;
    state.counters["ours_ns"] = ours / colours;
    state.counters["scan_ns"] = scan / colours;
    // Scan over ours, the opposite way round to the ratios above: here a larger number is better
    // for us.
    state.counters["speedup"] = scan / ours;
    state.counters["triangles"] = hull.triangleCount();
}
BENCHMARK(BM_RadialRatio);
} // namespace
