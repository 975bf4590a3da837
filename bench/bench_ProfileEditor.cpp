// One rebuild of the profile editor's edited profile beside Little CMS doing the same work, as a
// ratio (ours / Little CMS, below 1 is faster): a printer profile of the system's own builder
// (low resolution, three 17³ B2A tables) is parsed, every entry of B2A0..B2A2 is corrected in
// the three tonal ranges and the profile is serialised. Little CMS opens the same bytes, runs
// cmsStageSampleCLut16bit with the same correction over the colour table of each B2A tag and
// writes the profile with cmsSaveProfileToMem.
#include "Calibration/qvNeutralCorrection.h"

#include "Colour/qvColorScience.h"
#include "Colour/qvICCProfile.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {
void printerLab(const double* rgb, double* lab)
{
    double t[3];
    for (int c = 0; c < 3; ++c) t[c] = 0.03 + 0.97 * std::pow(rgb[c], c == 0 ? 1.75 : 1.8);
    const double m[9] = {0.3715, 0.3497, 0.2431, 0.2012, 0.6169, 0.1819, 0.0434, 0.1278, 0.6537};
    double xyz[3];
    for (int r = 0; r < 3; ++r) xyz[r] = 0.88 * (m[3 * r] * t[0] + m[3 * r + 1] * t[1] + m[3 * r + 2] * t[2]);
    NqvColorScience::xyzToLab(xyz, lab);
}

QByteArray printerProfile()
{
    std::vector<double> rgb, lab;
    for (int b = 0; b < 8; ++b)
        for (int g = 0; g < 8; ++g)
            for (int r = 0; r < 8; ++r) {
                const double device[3] = {r / 7.0, g / 7.0, b / 7.0};
                double measured[3];
                printerLab(device, measured);
                rgb.insert(rgb.end(), device, device + 3);
                lab.insert(lab.end(), measured, measured + 3);
            }
    std::unique_ptr<CqvICCProfile> profile(CqvICCProfile::newPrinterProfile("Bench printer", rgb.data(), lab.data(),
        int(rgb.size() / 3), false, QString(), QString(), nullptr, nullptr, nullptr, nullptr, nullptr));
    if (!profile) return {};
    QByteArray bytes(int(profile->getSize()), '\0');
    quint32 written = 0;
    profile->toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    return bytes;
}

const double kNodes[5] = {0, 0.18, 0.47, 0.73, 1};
// every range and channel corrected, so no entry takes the unchanged path
const int kOffsets[3][3] = {{40, -20, 10}, {20, 30, -10}, {-10, 5, 15}};

NqvNeutralCorrection::SqvCorrectionContext correctionContext()
{
    NqvNeutralCorrection::SqvCorrectionContext context;
    for (int k = 0; k < 5; ++k) context.nodes[k] = kNodes[k];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) context.corrections[r][c] = kOffsets[r][c] / 1000.0;
    return context;
}

// The same correction on Little CMS's 16-bit table values.
cmsInt32Number sampleCorrection(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    (void)in;
    double values[3], result[3];
    for (int c = 0; c < 3; ++c) values[c] = out[c] * 255.0 / 65535.0;
    NqvNeutralCorrection::correctNeutralOutput(cargo, values, result);
    for (int c = 0; c < 3; ++c) {
        const double v = result[c] * 65535.0 / 255.0;
        out[c] = cmsUInt16Number(v <= 0 ? 0 : v >= 65535 ? 65535 : v);
    }
    return TRUE;
}

bool lcmsRebuild(const QByteArray& source, NqvNeutralCorrection::SqvCorrectionContext& context, std::vector<char>& out)
{
    cmsHPROFILE profile = cmsOpenProfileFromMem(source.constData(), cmsUInt32Number(source.size()));
    if (!profile) return false;
    bool ok = true;
    for (const cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag}) {
        auto* pipeline = static_cast<cmsPipeline*>(cmsReadTag(profile, tag));
        cmsStage* stage = pipeline ? cmsPipelineGetPtrToFirstStage(pipeline) : nullptr;
        while (stage && cmsStageType(stage) != cmsSigCLutElemType) stage = cmsStageNext(stage);
        ok = ok && stage && cmsStageSampleCLut16bit(stage, sampleCorrection, &context, 0);
    }
    cmsUInt32Number size = 0;
    ok = ok && cmsSaveProfileToMem(profile, nullptr, &size);
    if (ok) {
        out.resize(size);
        ok = cmsSaveProfileToMem(profile, out.data(), &size);
    }
    cmsCloseProfile(profile);
    return ok;
}

void BM_RebuildEditedProfile(benchmark::State& state)
{
    static const QByteArray source = printerProfile();
    if (source.isEmpty()) {
        state.SkipWithError("the printer profile could not be built");
        return;
    }
    NqvNeutralCorrection::SqvCorrectionContext context = correctionContext();
    double oursNs = 0, lcmsNs = 0;
    QByteArray edited;
    std::vector<char> theirs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = NqvNeutralCorrection::rebuildEditedProfile(source, kNodes, kOffsets, edited);
        const auto middle = std::chrono::steady_clock::now();
        const bool lcms = lcmsRebuild(source, context, theirs);
        const auto end = std::chrono::steady_clock::now();
        if (result != NqvNeutralCorrection::EqvRebuildResult::Ok || !lcms) {
            state.SkipWithError("a rebuild failed");
            return;
        }
        benchmark::DoNotOptimize(edited.data());
        benchmark::DoNotOptimize(theirs.data());
        oursNs += std::chrono::duration<double, std::nano>(middle - start).count();
        lcmsNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    state.counters["ours_ms"] = oursNs / 1e6 / double(state.iterations());
    state.counters["lcms_ms"] = lcmsNs / 1e6 / double(state.iterations());
    state.counters["ratio"] = oursNs / lcmsNs;
}
BENCHMARK(BM_RebuildEditedProfile)->Unit(benchmark::kMillisecond);
} // namespace
