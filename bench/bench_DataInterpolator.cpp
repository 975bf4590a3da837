// The fitted function grid: evaluation of a 3-in, 3-out grid beside Little CMS evaluating the
// same grid as a float CLUT stage (counters ours_ns, lcms_ns per colour and their ratio), and
// the time of the scattered-data fit for the printer target (1,008 points) and 10,000 points
// at 17³, 25³ and 33³, split per resolution level (counters level<L>_ms, summed over outputs).
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvRandomGenerator.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {
// Two synthetic benchmarks share one smooth test function that maps three inputs in 0 to 1 to
// three outputs. The first samples it onto a grid, copies the nodes into a Little CMS stage and
// times both evaluators on the same random colours. The second scatters noisy samples of it and
// fits a grid to them, while a progress callback charges the elapsed time to resolution levels
// through a clock passed as its context.
void printerLike(void*, double* out, const double* in)
{
    // The mean stays non-negative for inputs in 0 to 1, as pow with a fractional exponent needs;
    // three inputs of 0.5 give about 40.6.
    out[0] = 100.0 * std::pow((in[0] + in[1] + in[2]) / 3.0, 1.3);
    out[1] = 60.0 * std::sin(1.2 * in[0] - 0.8 * in[1]) + 10.0 * in[2] * in[2];
    out[2] = 40.0 * in[2] * (1.0 - 0.3 * in[0]) - 20.0 * in[1] * in[1];
}

const int kColours = 4096;

std::vector<double> randomColours()
{
    CqvRandomGenerator random;
    std::vector<double> colours(3 * kColours);
    for (double& c : colours) c = random.randomBetween(0, 1);
    return colours;
}

void BM_Interpolate(benchmark::State& state)
{
    const int n = int(state.range(0));
    CqvDataInterpolator f(3, 3);
    const int resolution[3] = {n, n, n};
    f.setFromFunction(0, nullptr, printerLike, nullptr, nullptr, resolution, nullptr, nullptr);

    // The same grid for Little CMS: its CLUT runs with the first input slowest.
    std::vector<cmsFloat32Number> table(size_t(n) * n * n * 3);
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b) {
                // Our grid runs with the first input fastest, so the node must be re-indexed: for
                // n = 25, r = 1, g = b = 0 it is node 1 here but starts at element 1875 of the
                // table.
                const float* v = f.grid().values(r + n * g + n * n * b);
                float* t = &table[3 * (size_t(r) * n * n + size_t(g) * n + b)];
                for (int o = 0; o < 3; ++o) t[o] = v[o];
            }
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsStage* clut = cmsStageAllocCLutFloat(nullptr, cmsUInt32Number(n), 3, 3, table.data());
    // The pipeline owns the stage from here on, so freeing the pipeline at the end also frees the
    // stage.
    cmsPipelineInsertStage(pipeline, cmsAT_END, clut);

    const std::vector<double> colours = randomColours();
    // Converted ahead of the loop so that the narrowing to float is not charged to Little CMS.
    std::vector<float> floats(colours.begin(), colours.end());
    double ours = 0, lcms = 0;
    double sink = 0;
    for (auto _ : state) {
        // The clock is read around a whole batch of 4096 colours, which keeps its own cost
        // negligible per colour.
        auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < kColours; ++k) {
            double out[3];
            f.interpolate(&colours[3 * size_t(k)], out);
            sink += out[0];
        }
        auto middle = std::chrono::steady_clock::now();
        for (int k = 0; k < kColours; ++k) {
            float out[3];
            cmsPipelineEvalFloat(&floats[3 * size_t(k)], out, pipeline);
            sink += out[0];
        }
        auto end = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::nano>(middle - start).count();
        lcms += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    // Using the sum keeps the compiler from dropping the evaluations as dead code.
    benchmark::DoNotOptimize(sink);
    const double colourCount = double(state.iterations()) * kColours;
    state.counters["ours_ns"] = ours / colourCount;
    state.counters["lcms_ns"] = lcms / colourCount;
    state.counters["ratio"] = ours / lcms;
    cmsPipelineFree(pipeline);
}
BENCHMARK(BM_Interpolate)->Arg(25)->Arg(33);

// State carried between progress calls; levels must be set above zero before the first call, since
// it is used as a divisor.
struct SqvLevelClock
{
    int levels = 0;
    std::chrono::steady_clock::time_point last;
    int done = 0;
    std::vector<double> milliseconds;
};

int levelProgress(void* context, double)
{
    SqvLevelClock& clock = *static_cast<SqvLevelClock*>(context);
    const auto now = std::chrono::steady_clock::now();
    // Relies on one call per level, with the levels of one output finishing before the next output
    // starts: with 3 levels, the fifth call (done = 4) adds to level 1.
    clock.milliseconds[size_t(clock.done % clock.levels)]
        += std::chrono::duration<double, std::milli>(now - clock.last).count();
    clock.last = now;
    ++clock.done;
    return 0;
}

void BM_Fit(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int n = int(state.range(1));
    CqvRandomGenerator random;
    std::vector<CqvScatterPoint> points(static_cast<size_t>(count));
    for (CqvScatterPoint& p : points) {
        for (int e = 0; e < 3; ++e) p.input[e] = random.randomBetween(0, 1);
        printerLike(nullptr, p.output, p.input);
        for (int o = 0; o < 3; ++o) p.output[o] += random.randomBetween(-0.1, 0.1);
    }
    const int resolution[3] = {n, n, n};
    // The ranges leave room for the noise: the first output peaks at 100, or 100.1 with noise,
    // below 100.390625.
    const double valueLow[3] = {0, -128, -128}, valueHigh[3] = {100.390625, 128, 128};
    const double deviation[3] = {0.0005, 0.0003, 0.0003};
    SqvLevelClock clock;
    clock.levels = CqvDataInterpolator::levelLadder(3, resolution).rowHi() + 1;
    clock.milliseconds.assign(size_t(clock.levels), 0.0);
    for (auto _ : state) {
        CqvDataInterpolator f(3, 3);
        clock.done = 0;
        // Restarted after the interpolator is constructed, so level 0 does not include that;
        // milliseconds is not cleared and accumulates over the iterations.
        clock.last = std::chrono::steady_clock::now();
        f.fit(0, points.data(), count, nullptr, nullptr, resolution, valueLow, valueHigh, 1.0, deviation,
            levelProgress, &clock, nullptr);
    }
    // the level times include building that level's equations
    for (int level = 0; level < clock.levels; ++level)
        state.counters["level" + std::to_string(level) + "_ms"]
            = clock.milliseconds[size_t(level)] / double(state.iterations());
}
BENCHMARK(BM_Fit)
    ->Args({1008, 17})
    ->Args({1008, 25})
    ->Args({1008, 33})
    ->Args({10000, 17})
    ->Args({10000, 25})
    ->Args({10000, 33})
    ->Unit(benchmark::kMillisecond);
} // namespace
