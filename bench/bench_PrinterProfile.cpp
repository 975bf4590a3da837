// A whole printer-profile build at the high resolution from 1,008 patches of a printer-like RGB
// device (a 10³ device grid and eight greys), with a wide-gamut RGB space as source of the
// perceptual and saturation mappings:
// - BM_NewPrinterProfile: seconds for the build, and the seconds of each phase read off the
//   progress callback (fit, adapt, white, hull_source, hull_printer, map_perceptual,
//   map_saturation, a2b, b2a0, b2a1, b2a2; the check falls into b2a2's count).
// No outside program builds printer profiles from patches; the tests let Little CMS judge the
// result instead.
#include "Colour/qvColorScience.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCXYZEntry.h"

#include "Platform/qvIcm.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using NqvIcm::signature;

namespace {
using Clock = std::chrono::steady_clock;

// Inks that take away light from a paper of L about 95.
void printerLab(const double* rgb, double* lab)
{
    double t[3];
    for (int c = 0; c < 3; ++c) t[c] = 0.03 + 0.97 * std::pow(rgb[c], 1.8);
    const double m[9] = {0.3715, 0.3497, 0.2431, 0.2012, 0.6169, 0.1819, 0.0434, 0.1278, 0.6537};
    double xyz[3];
    for (int r = 0; r < 3; ++r) xyz[r] = 0.88 * (m[3 * r] * t[0] + m[3 * r + 1] * t[1] + m[3 * r + 2] * t[2]);
    NqvColorScience::xyzToLab(xyz, lab);
}

bool writeWideRgb(const QString& path)
{
    CqvICCProfile own(signature("mntr"), signature("RGB "), signature("XYZ "));
    const CqvICCCurveEntry gamma(2.2);
    const double red[3] = {0.6097, 0.3111, 0.0195}, green[3] = {0.2053, 0.6257, 0.0609},
                 blue[3] = {0.1492, 0.0632, 0.7446};
    const CqvICCXYZEntry r(red, 1), g(green, 1), b(blue, 1), w(NqvColorScience::kD50, 1);
    const CqvICCDescriptionEntry description("WideGamutRGB");
    own.addTag(signature("desc"), &description);
    own.addTag(signature("wtpt"), &w);
    for (const quint32 trc : {signature("rTRC"), signature("gTRC"), signature("bTRC")}) own.addTag(trc, &gamma);
    own.addTag(signature("rXYZ"), &r);
    own.addTag(signature("gXYZ"), &g);
    own.addTag(signature("bXYZ"), &b);
    return own.toDisk(path);
}

struct SqvPhaseClock
{
    Clock::time_point start;
    Clock::time_point phaseStart;
    QString phase;
    std::vector<std::pair<QString, double>> seconds;
    static bool tick(void* context, double, const QString& text)
    {
        auto* c = static_cast<SqvPhaseClock*>(context);
        if (text != c->phase) {
            const Clock::time_point now = Clock::now();
            if (!c->phase.isEmpty())
                c->seconds.emplace_back(c->phase, std::chrono::duration<double>(now - c->phaseStart).count());
            c->phase = text;
            c->phaseStart = now;
        }
        return false;
    }
};

void BM_NewPrinterProfile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    if (!writeWideRgb(folder + QStringLiteral("WideGamutRGB.icc"))) {
        state.SkipWithError("the source profile could not be written");
        return;
    }
    std::vector<double> rgb, lab;
    auto add = [&](double r, double g, double b) {
        const double device[3] = {r, g, b};
        double measured[3];
        printerLab(device, measured);
        rgb.insert(rgb.end(), device, device + 3);
        lab.insert(lab.end(), measured, measured + 3);
    };
    for (int b = 0; b < 10; ++b)
        for (int g = 0; g < 10; ++g)
            for (int r = 0; r < 10; ++r) add(r / 9.0, g / 9.0, b / 9.0);
    for (int k = 0; k < 8; ++k) add((k + 0.5) / 8, (k + 0.5) / 8, (k + 0.5) / 8);

    const char* const names[] = {"fit", "adapt", "white", "hull_source", "hull_printer", "map_perceptual",
        "map_saturation", "a2b", "b2a0", "b2a1", "b2a2"};
    std::vector<double> totals(11, 0.0);
    double average = 0.0;
    int runs = 0;
    for (auto _ : state) {
        SqvPhaseClock clock;
        clock.start = Clock::now();
        double maximum = 0.0;
        std::unique_ptr<CqvICCProfile> profile(CqvICCProfile::newPrinterProfile("bench", rgb.data(), lab.data(),
            int(rgb.size() / 3), true, folder, QStringLiteral("WideGamutRGB.icc"), &average, &maximum,
            SqvPhaseClock::tick, &clock, nullptr));
        clock.seconds.emplace_back(clock.phase, std::chrono::duration<double>(Clock::now() - clock.phaseStart).count());
        if (!profile) {
            state.SkipWithError("the build failed");
            return;
        }
        for (size_t k = 0; k < clock.seconds.size() && k < totals.size(); ++k) totals[k] += clock.seconds[k].second;
        ++runs;
    }
    for (size_t k = 0; k < totals.size(); ++k) state.counters[names[k]] = totals[k] / qMax(runs, 1);
    state.counters["avgDeltaE"] = average;
}
BENCHMARK(BM_NewPrinterProfile)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
