// Block conversion of a 6,000 x 4,000 16-bit RGB bitmap into 8-bit four-channel pixels (both in
// RGB mode, so every pixel takes the channel-by-channel path: floor(v / 257), channel 3 from
// channel 2), on one thread and in the parallel strips of the driver on all cores. Beside them
// a memcpy of the same 144 MB of source pixels: the conversion can at best reach its speed.
// Counters are pixels per second.
#include "Image/qvBitmapT.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
const int width = 6000;
const int height = 4000;
const double pixels = double(width) * height;

struct Fixture
{
    CqvBitmapT<RGB16> source;
    CqvBitmapT<RGBA8> destination;

    Fixture()
    {
        source.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
        destination.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
        std::mt19937 random(1);
        for (int y = 0; y < height; ++y) {
            RGB16* row = source.getLineRef(y).get();
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) row[x][c] = (unsigned short)(random() & 0xffff);
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void convertOnOneThread(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.destination.setThreadedBlockFromOtherTypeBmpT(qMakePair(0, height), CqvPointT<int>(0, 0), f.source);
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}

void convertOnAllCores(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.destination.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &f.source);
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}

void memcpySourceBytes(benchmark::State& state)
{
    const size_t bytes = size_t(width) * height * sizeof(RGB16);
    std::vector<unsigned char> from(bytes, 0x5a), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(convertOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(convertOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(memcpySourceBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
