// The system's own ICC code beside Little CMS, as ratios (ours / Little CMS, below 1 is
// faster): deviceToPcs to Lab on a 33³ lut profile and on a matrix/TRC profile against
// cmsDoTransform (TYPE_RGB_DBL → TYPE_Lab_DBL), one and 1,000 colours per call; reading
// ITULab.icc with fromMemory against cmsOpenProfileFromMem plus cmsReadTag of every tag.
#include "Colour/qvColorScience.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvRandomGenerator.h"

#include "Platform/qvIcm.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <QtCore/QFile>

#include <chrono>
#include <cmath>
#include <vector>

using NqvIcm::signature;

namespace {
// An empty array stands for a file that cannot be opened; the benchmarks need their ICC files
// installed at the fixed paths they pass in.
QByteArray readAll(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the serialised profile instead of the object, so that both libraries parse the same
// bytes and neither starts with tables already built.
QByteArray lutProfile()
{
    CqvICCLut16Entry lut(3, 3, 33, 256, 256);
    // The top of the 16-bit Lab encoding of a lut16 tag: 65535 / 652.8 = 100.390625 for L* and
    // 65535 / 256 - 128 = 127.99609375 for a* and b*, whose zero lies 128 above the bottom.
    const double range[3] = {100.390625, 127.99609375, 127.99609375};
    const double offset[3] = {0, 128, 128};
    // A smooth, nonlinear surface that stays inside that encoding: for inputs from 0 to 1, L* runs
    // from 0 to 100, a* from -60 to 60 and b* from -50 to 50. Equal inputs give a* = b* = 0, and
    // (1, 0, 0) gives about (41.5, 60, 0).
    lut.fillGrid(
        [](void*, const double* in, double* out) {
            out[0] = 100.0 * std::pow((in[0] + in[1] + in[2]) / 3.0, 0.8);
            out[1] = 60.0 * (in[0] - in[1]);
            out[2] = 50.0 * (in[1] - in[2]);
        },
        nullptr, nullptr, range, nullptr, offset);
    CqvICCProfile profile(signature("scnr"), signature("RGB "), signature("Lab "));
    const CqvICCDescriptionEntry description("bench lut");
    profile.addTag(signature("desc"), &description);
    profile.addTag(signature("A2B0"), &lut);
    // The size is asked for only once both tags are in, because toMemory writes into a buffer of
    // this fixed length.
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    return bytes;
}

// arg 0: the lut profile, 1: the matrix/TRC profile; arg 1: colours per call
void BM_DeviceToPcs(benchmark::State& state)
{
    const QByteArray bytes
        = state.range(0) == 0 ? lutProfile() : readAll("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
    const int perCall = int(state.range(1));
    CqvICCProfile ours(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    cmsHPROFILE lcms = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = cmsCreateTransform(lcms, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
    CqvRandomGenerator random;
    // Packed triples, drawn once before the loop, so that both sides convert the same values in
    // each iteration and the generator is not timed.
    std::vector<double> in(size_t(3 * perCall)), out(size_t(3 * perCall));
    for (double& v : in) v = random.randomBetween(0, 1);
    double oursNs = 0, lcmsNs = 0;
    for (auto _ : state) {
        // Three stamps split an iteration into two spans. The benchmark's own time column covers
        // both together, so only the counters tell them apart.
        const auto start = std::chrono::steady_clock::now();
        // deviceToPcs takes one colour at a time: 1,000 colours cost 1,000 calls here against a
        // single cmsDoTransform call below.
        for (int k = 0; k < perCall; ++k)
            ours.deviceToPcs(0, true, &in[size_t(3 * k)], &out[size_t(3 * k)], nullptr, nullptr);
        const auto middle = std::chrono::steady_clock::now();
        cmsDoTransform(transform, in.data(), out.data(), cmsUInt32Number(perCall));
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(out.data());
        oursNs += std::chrono::duration<double, std::nano>(middle - start).count();
        lcmsNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    // 50 iterations of 1,000 colours make 50,000 colours. The ratio needs no such division, as the
    // divisor would cancel.
    const double colours = double(state.iterations()) * perCall;
    state.counters["ours_ns"] = oursNs / colours;
    state.counters["lcms_ns"] = lcmsNs / colours;
    state.counters["ratio"] = oursNs / lcmsNs;
    cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(lcms);
}
BENCHMARK(BM_DeviceToPcs)->Args({0, 1})->Args({0, 1000})->Args({1, 1})->Args({1, 1000});

void BM_FromMemory(benchmark::State& state)
{
    const QByteArray bytes = readAll("/usr/share/color/icc/ITULab.icc");
    double oursNs = 0, lcmsNs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            // The block ends before the middle stamp, so destroying our profile is timed, just as
            // cmsCloseProfile is below.
            CqvICCProfile ours;
            benchmark::DoNotOptimize(
                ours.fromMemory(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
        }
        const auto middle = std::chrono::steady_clock::now();
        cmsHPROFILE lcms = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
        const cmsInt32Number count = cmsGetTagCount(lcms);
        // Opening a profile in Little CMS reads only the header and the tag directory; cmsReadTag
        // does the parsing that the comparison is about.
        for (cmsInt32Number k = 0; k < count; ++k)
            benchmark::DoNotOptimize(cmsReadTag(lcms, cmsGetTagSignature(lcms, cmsUInt32Number(k))));
        cmsCloseProfile(lcms);
        const auto end = std::chrono::steady_clock::now();
        oursNs += std::chrono::duration<double, std::nano>(middle - start).count();
        lcmsNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    state.counters["ours_us"] = oursNs / 1000.0 / double(state.iterations());
    state.counters["lcms_us"] = lcmsNs / 1000.0 / double(state.iterations());
    state.counters["ratio"] = oursNs / lcmsNs;
}
BENCHMARK(BM_FromMemory);
} // namespace
