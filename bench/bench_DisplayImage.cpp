// The display image of a 6,000 x 4,000 16-bit RGB bitmap (every sample reduced to its high
// byte into an ARGB32 QImage, in parallel strips of rows), and beside it a quarter turn of the
// same bitmap, which walks the source across its rows. Counters are pixels per second.
#include "Image/qvBitmapT.h"

#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <random>

namespace {
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
const int width = 6000;
const int height = 4000;
const double pixels = double(width) * height;

CqvBitmapT<RGB16>& source()
{
    static CqvBitmapT<RGB16>* bitmap = [] {
        auto* b = new CqvBitmapT<RGB16>();
        b->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
        std::mt19937 random(1);
        for (int y = 0; y < height; ++y) {
            RGB16* row = b->getLineRef(y).get();
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) row[x][c] = (unsigned short)(random() & 0xffff);
        }
        return b;
    }();
    return *bitmap;
}

void displayImage(benchmark::State& state)
{
    const CqvBitmapT<RGB16>& b = source();
    for (auto _ : state) {
        QImage image = b.toQImage(0.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}

void quarterTurn(benchmark::State& state)
{
    CqvBitmapT<RGB16>& b = source();
    for (auto _ : state) {
        b.createFlippedRotated(false, false, true);
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(displayImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(quarterTurn)->Unit(benchmark::kMillisecond)->UseRealTime();
