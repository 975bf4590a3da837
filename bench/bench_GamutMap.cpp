// Gamut maps from the sRGB hull into a printer-like hull, both at detail 9:
// - BM_CreateGamutMap: createGamutMap perceptual (0) and saturation (2) at resolution 33, with
//   the time of each part read off the progress phases: setup_s (axis, lightness curve, mapped
//   hulls), search_s (the smoothed surface search), fit_s (the colour-map fit), rewrite_s
//   (saturation enhancement and axis correction of the grid).
// - BM_SurfaceSearch: the surface search alone between the two hulls with the perceptual and
//   the saturation weights (compression, and compression with expansion): seconds, passes and
//   objective evaluations.
// - BM_ApplyGamutMap: applyGamutMap in ns per colour beside Little CMS evaluating a 33³ float
//   table (cmsPipelineEvalFloat), the floor of one 3-D lookup.
#include "Colour/qvColorScience.h"
#include "Colour/qvGamut.h"
#include "Colour/qvGamutMap.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvRandomGenerator.h"
#include "Colour/qvSurfaceMapping.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// Full ink is absent here: the inputs are additive, with 1, 1, 1 as white and 0, 0, 0 as black.
// The context pointer is unused but belongs to the signature that setFromFunction calls.
void printerModel(void*, double* lab, const double* rgb)
{
    // The offsets and factors keep black above zero and white below one. The first channel runs
    // from 0.06 to 0.92 and gives about 0.34 at an input of 0.5.
    const double r = 0.06 + 0.86 * std::pow(rgb[0], 1.6), g = 0.06 + 0.86 * std::pow(rgb[1], 1.6),
                 b = 0.05 + 0.82 * std::pow(rgb[2], 1.6);
    // The middle row gives a Y of about 0.059 for black and 0.917 for white, so this hull has a
    // shorter lightness range than sRGB.
    const double xyz[3] = {0.4361 * r + 0.3851 * g + 0.1431 * b, 0.2225 * r + 0.7169 * g + 0.0606 * b,
        0.0139 * r + 0.0971 * g + 0.7141 * b};
    NqvColorScience::xyzToLab(xyz, lab);
}

// Owns both hulls. The benchmarks pass on plain pointers, which stay valid because hulls() keeps
// the pair in a static.
struct SqvHulls
{
    std::unique_ptr<CqvGamut> source, destination;
};

SqvHulls& hulls()
{
    // Made on the first call and shared by all three benchmarks, each of which fetches the pair
    // before its timed loop.
    static SqvHulls h = [] {
        SqvHulls made;
        const CqvICCProfile srgb(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
        made.source = std::make_unique<CqvGamut>(9.0, false);
        made.source->fillFromProfile(srgb, nullptr, nullptr);
        made.source->setCuspsFromProfile(srgb);
        made.source->setWhiteBlackFromProfile(srgb);
        CqvDataInterpolator printer(3, 3);
        const int resolution[3] = {17, 17, 17};
        // The destination hull comes from a 17³ grid of the model. White and black below are
        // interpolated from that same grid, so they agree with the hull's own data and not just
        // with the formula.
        printer.setFromFunction(0, nullptr, printerModel, nullptr, nullptr, resolution, nullptr, nullptr);
        made.destination = std::make_unique<CqvGamut>(9.0, false);
        made.destination->fillFromFit(printer, nullptr, nullptr);
        made.destination->setCuspsFromFit(printer);
        double white[3], black[3];
        // All channels at 1 give the lightest colour and all at 0 the darkest, the reverse of an
        // ink model.
        const double one[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
        printer.interpolate(one, white);
        printer.interpolate(zero, black);
        made.destination->setWhiteBlack(white, black);
        return made;
    }();
    return h;
}

// Turns progress reports into phase times. The start must be set just before createGamutMap is
// called, and the clock must outlive that call, since tick receives it as a bare context pointer.
struct SqvPhaseClock
{
    Clock::time_point start;
    // Seconds spent up to the ends of 0.1 (setup), 0.3 (search), 0.5 (fit) and 1 (rewrites).
    double marks[4] = {};
    static int tick(void* context, double fraction)
    {
        auto* c = static_cast<SqvPhaseClock*>(context);
        const double seconds = std::chrono::duration<double>(Clock::now() - c->start).count();
        const double ends[4] = {0.1, 0.3, 0.5, 1.0};
        // A report moves the mark of its own phase and of all later ones: a fraction of 0.2
        // updates marks 1, 2 and 3 but not 0. The marks therefore never decrease, and a phase that
        // reports nothing comes out as zero.
        for (int i = 0; i < 4; ++i)
            if (fraction <= ends[i]) c->marks[i] = std::max(c->marks[i], seconds);
        return 0;
    }
};

void BM_CreateGamutMap(benchmark::State& state)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, int(state.range(0)));
    const double low[3] = {0, -150, -150}, high[3] = {100, 150, 150};
    double parts[4] = {};
    for (auto _ : state) {
        SqvGamutMap map;
        // Map, generator and clock are new in each iteration, so no run builds on the state of
        // another.
        CqvRandomGenerator random;
        SqvPhaseClock clock;
        clock.start = Clock::now();
        NqvGamutMap::createGamutMap(map, h.source.get(), nullptr, h.destination.get(), intent, 33, low, high,
            SqvPhaseClock::tick, &clock, nullptr, random);
        // The total time replaces the last mark, so work done after the final report is counted as
        // rewriting.
        clock.marks[3] = std::chrono::duration<double>(Clock::now() - clock.start).count();
        // Marks are cumulative, so each part is the difference from the one before: 0.5, 2.0, 3.5
        // and 4.0 s become 0.5, 1.5, 1.5 and 0.5 s.
        for (int i = 0; i < 4; ++i) parts[i] += clock.marks[i] - (i ? clock.marks[i - 1] : 0.0);
    }
    const double runs = double(state.iterations());
    state.counters["setup_s"] = parts[0] / runs;
    state.counters["search_s"] = parts[1] / runs;
    state.counters["fit_s"] = parts[2] / runs;
    state.counters["rewrite_s"] = parts[3] / runs;
}
BENCHMARK(BM_CreateGamutMap)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SurfaceSearch(benchmark::State& state)
{
    SqvHulls& h = hulls();
    // The argument 2 selects the saturation weights and also sets the flag passed to the search,
    // so the two cannot disagree.
    const bool saturation = state.range(0) == 2;
    SqvGamutMapWeights weights[7];
    NqvGamutMapWeights::expand(saturation ? NqvGamutMapWeights::kSaturation : NqvGamutMapWeights::kPerceptual, weights);
    SqvSurfaceSearchStats stats;
    size_t records = 0;
    for (auto _ : state) {
        CqvRandomGenerator random;
        std::vector<SqvSurfaceRecord> found;
        // Cleared before each search so that the counts do not add up. The counters below describe
        // the last iteration only.
        stats = SqvSurfaceSearchStats();
        NqvSurfaceMapping::smoothSurfaceMapping(found, h.source.get(), nullptr, h.destination.get(), nullptr, weights,
            true, saturation, nullptr, nullptr, random, &stats);
        records = found.size();
    }
    state.counters["passes"] = stats.passes;
    state.counters["evaluations"] = double(stats.evaluations);
    state.counters["records"] = double(records);
}
BENCHMARK(BM_SurfaceSearch)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ApplyGamutMap(benchmark::State& state)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    const double low[3] = {0, -150, -150}, high[3] = {100, 150, 150};
    SqvGamutMap map;
    CqvRandomGenerator random;
    // The map is made once, outside the timed loop, and without a progress callback.
    NqvGamutMap::createGamutMap(
        map, h.source.get(), nullptr, h.destination.get(), intent, 33, low, high, nullptr, nullptr, nullptr, random);

    // The colour map's own grid as the peer's table, inputs scaled to 0..1 over the same box.
    const CqvDataInterpolatorGrid& grid = map.colourMap->grid();
    const int n = grid.resolution[0];
    std::vector<cmsFloat32Number> table(size_t(n) * n * n * 3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                // Both index orders are needed again: the map's grid has its first input fastest,
                // the Little CMS table its last. The values are copied unscaled, which is enough
                // because the peer's output is used only to time the lookup.
                const float* v = grid.values(i + n * j + n * n * k);
                float* t = &table[3 * (size_t(i) * n * n + size_t(j) * n + k)];
                for (int o = 0; o < 3; ++o) t[o] = v[o];
            }
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocCLutFloat(nullptr, cmsUInt32Number(n), 3, 3, table.data()));

    const int kColours = 4096;
    CqvRandomGenerator colours;
    std::vector<double> labs(3 * kColours);
    std::vector<float> scaled(3 * kColours);
    for (int i = 0; i < kColours; ++i) {
        // The a and b values stop at ±120, inside the requested box of ±150. On an axis from -150
        // to 150 they scale to 0.1..0.9, so the peer is not timed on clipped inputs.
        labs[3 * i] = colours.randomBetween(0, 100);
        labs[3 * i + 1] = colours.randomBetween(-120, 120);
        labs[3 * i + 2] = colours.randomBetween(-120, 120);
        for (int e = 0; e < 3; ++e)
            scaled[3 * i + e] = float((labs[3 * i + e] - grid.low[e]) / (grid.high[e] - grid.low[e]));
    }
    double ours = 0, lcms = 0, sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kColours; ++i) {
            double out[3];
            NqvGamutMap::applyGamutMap(map, out, &labs[3 * i]);
            // Adding one channel of each result to sink, which is handed to DoNotOptimize at the
            // end, keeps the compiler from dropping the lookups. Both loops do the same addition.
            sink += out[0];
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kColours; ++i) {
            float out[3];
            // The inputs were scaled before the loop, so this time holds the bare table lookup,
            // while our side takes Lab values as they are.
            cmsPipelineEvalFloat(&scaled[3 * i], out, pipeline);
            sink += out[0];
        }
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        lcms += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double count = double(state.iterations()) * kColours;
    state.counters["ours_ns"] = ours / count;
    state.counters["lcms_ns"] = lcms / count;
    // Ours over the peer's: a value of 3 means that one mapped colour costs as much as three plain
    // lookups.
    state.counters["ratio"] = ours / lcms;
    cmsPipelineFree(pipeline);
}
BENCHMARK(BM_ApplyGamutMap);
} // namespace
