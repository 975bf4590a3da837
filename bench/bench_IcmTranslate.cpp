// Throughput of the colour-management layer on rows of 4,096 pixels from sRGB to Adobe RGB:
// 8-bit quads, 16-bit RGB and 16-bit Lab (which goes through floats per row), and the cost of
// making a transform. The engine transform of a layout pair is made once and reused, so the
// row figures show the per-row cost alone.
#include "Colour/qvProfileICM2.h"
#include "Platform/qvIcm.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using namespace NqvIcm;

const quint32 kWidth = 4096;

struct SqvChain
{
    SqvChain(HqvIcmProfile last)
    {
        profiles[0] = openProfileFile(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
        profiles[1] = last;
        const quint32 intents[2] = {0, 0};
        transform = createMultiProfileTransform(profiles, 2, intents, 2, EqvIcmQuality::Normal);
    }
    ~SqvChain()
    {
        deleteTransform(transform);
        closeProfile(profiles[0]);
    }
    HqvIcmProfile profiles[2] = {};
    HqvIcmTransform transform = nullptr;
};

HqvIcmProfile adobe()
{
    static HqvIcmProfile profile
        = openProfileFile(QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc"));
    return profile;
}

template<class T>
void translateRows(
    benchmark::State& state, HqvIcmProfile last, EqvIcmBitmapFormat in, EqvIcmBitmapFormat out, int samples)
{
    SqvChain chain(last);
    if (!chain.transform) {
        state.SkipWithError("no transform");
        return;
    }
    std::vector<T> source(size_t(kWidth) * samples);
    for (size_t i = 0; i < source.size(); ++i) source[i] = T(i * 2654435761u >> 7);
    std::vector<T> destination(source.size());
    const quint32 stride = quint32(samples * sizeof(T)) * kWidth;
    for (auto _ : state) {
        translateBitmapBits(
            chain.transform, source.data(), in, kWidth, 1, stride, destination.data(), out, stride);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth);
}

void BM_Quads8(benchmark::State& state)
{
    translateRows<uchar>(state, adobe(), EqvIcmBitmapFormat::RgbQuads8, EqvIcmBitmapFormat::RgbQuads8, 4);
}
BENCHMARK(BM_Quads8);

void BM_Rgb16(benchmark::State& state)
{
    translateRows<quint16>(state, adobe(), EqvIcmBitmapFormat::Rgb16, EqvIcmBitmapFormat::Rgb16, 3);
}
BENCHMARK(BM_Rgb16);

void BM_Rgb16ToLab16(benchmark::State& state)
{
    static CqvProfileICM2 lab;
    if (!lab.getHandle()) lab.createLabSpaceProfile();
    translateRows<quint16>(state, lab.getHandle(), EqvIcmBitmapFormat::Rgb16, EqvIcmBitmapFormat::Lab16, 3);
}
BENCHMARK(BM_Rgb16ToLab16);

void BM_MakeTransform(benchmark::State& state)
{
    for (auto _ : state) {
        SqvChain chain(adobe());
        benchmark::DoNotOptimize(chain.transform);
    }
}
BENCHMARK(BM_MakeTransform);
} // namespace
