// One printer calibration's profile creation as the sequence runs it: the 1,008 patches of the
// printed target (a synthetic printer measured flat) through the builder's worker thread, from
// the start to the result taken over on the GUI thread, beside colprof -qh on the same patches
// written as a .ti3 (one run of each; "ratio" = ours / colprof). A private home keeps the
// working spaces the build needs out of the user's folders.
#include "Base/qvSingleton.h"
#include "Calibration/qvPCCalibration.h"
#include "Calibration/qvReferenceFilePC.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {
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

struct SqvTarget
{
    CqvReferenceMap reference;
    CqvPatchValueMap means, deviations;
};

SqvTarget makeTarget()
{
    SqvTarget t;
    CqvReferenceFilePC list;
    t.reference = list.getReference();
    for (auto it = t.reference.cbegin(); it != t.reference.cend(); ++it) {
        double lab[3];
        printerLab(it.value().rgb(), lab);
        t.means.insert(it.key(), {lab[0], lab[1], lab[2]});
        t.deviations.insert(it.key(), {0.004, 0.004, 0.004});
    }
    return t;
}

// Seconds of one colprof -qh run on the patches; 0 when it is not installed or fails.
double colprofSeconds(const SqvTarget& t, const QString& folder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("colprof")).isEmpty()) return 0.0;
    const QString base = folder + QStringLiteral("/peer");
    QFile file(base + QStringLiteral(".ti3"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 0.0;
    QTextStream out(&file);
    out.setRealNumberPrecision(8);
    out << "CTI3\nDEVICE_CLASS \"OUTPUT\"\nCOLOR_REP \"RGB_LAB\"\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
           "SAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nNUMBER_OF_SETS "
        << t.reference.size() << "\nBEGIN_DATA\n";
    int n = 1;
    for (auto it = t.reference.cbegin(); it != t.reference.cend(); ++it) {
        const std::vector<double>& lab = t.means[it.key()];
        out << n++ << ' ' << 100 * it.value().rgb()[0] << ' ' << 100 * it.value().rgb()[1] << ' '
            << 100 * it.value().rgb()[2] << ' ' << lab[0] << ' ' << lab[1] << ' ' << lab[2] << '\n';
    }
    out << "END_DATA\n";
    file.close();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("colprof"), {QStringLiteral("-qh"), QStringLiteral("-O"), base + QStringLiteral(".icc"), base});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return 0.0;
    return double(timer.nsecsElapsed()) * 1e-9;
}

void BM_PrinterProfileCreation(benchmark::State& state)
{
    if (CqvSingleton<CqvEngineList>::instance().findProfilePath(QStringLiteral("WideGamutRGB.icc")).isEmpty()) {
        state.SkipWithError("the gamut-mapping source is not listed");
        return;
    }
    const SqvTarget t = makeTarget();
    double seconds = 0.0, average = -1.0;
    for (auto _ : state) {
        CqvPCCalibration builder(nullptr);
        QEventLoop loop;
        QObject::connect(&builder, &CqvPCCalibration::signalContinueAfterICC, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        if (!builder.createICC(t.reference, t.means, t.deviations)) {
            state.SkipWithError("the creation did not start");
            return;
        }
        loop.exec();
        seconds = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        average = builder.averageDeltaE();
        if (builder.profile().tagCount() == 0) {
            state.SkipWithError("no profile was made");
            return;
        }
    }
    QTemporaryDir peerFolder;
    const double peer = colprofSeconds(t, peerFolder.path());
    state.counters["seconds"] = seconds;
    state.counters["avgDeltaE"] = average;
    if (peer > 0.0) {
        state.counters["colprof_seconds"] = peer;
        state.counters["ratio"] = seconds / peer;
    }
}
BENCHMARK(BM_PrinterProfileCreation)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
