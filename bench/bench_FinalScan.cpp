// A final scan of a 6000 x 4000 16-bit RGB test scan, from the scanner's first strip to the
// saved uncompressed TIFF file, through a chain of one lookup-table step (gamma 1.0 to 2.2):
// the scan process runs the chain while the strips arrive and saves on a thread of its own.
// Its wall time is set against the sum of what it is made of when each part runs alone: the
// scanner filling the bitmap, the chain over the whole bitmap, and `tiffcp -c none` copying a
// file of the same data (the write that a save needs). The case reports the three parts, their
// sum and "ratio", the final scan's time over that sum, each timed in turn with it: below 1
// means the scan and the chain overlap, above 1 is what the process costs on top.
//
// A second case lets the scanner deliver its strips at a steady rate over 2 s and measures the
// time from the last row to the saved file ("latency_s"), with the result written while the
// scan goes on and, for comparison in the same run, saved whole after the chain
// ("latency_whole_s"). "ratio" is the latency over the time of writing the same file alone
// ("save_alone_s", the saved result loaded and saved again).
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Files/qvImageFileScan.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "Scanner/qvScannerList.h"
#include "Window/qvSharedMetaTypes.h"
#include "qvBenchPeers.h"
#include "qvScriptedScanner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointF>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

using namespace NqvBenchPeers;

namespace {
constexpr int kDpi = 300;
constexpr int kStripRows = 64;

// The scripted scanner for the raw-file import entry ("scnr:Varnel").
class CqvBenchScannerFactory : public CqvScannerFactoryBase
{
public:
    // Scanners wait for each strip to be let go (the steady-rate case).
    static bool& gated()
    {
        static bool on = false;
        return on;
    }
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(CqvBitmapHead(), script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override
    {
        return new CqvScriptedScanner(CqvBitmapHead(), script());
    }
    static SqvScannerScript script()
    {
        SqvScannerScript s;
        s.stripHeight = kStripRows;
        s.gated = gated();
        return s;
    }
};

// The scanner's description. The benchmark runs without the scanner plug-in beside it, so the
// frame carries the id that every source is allowed, not the plug-in's device id.
CqvBitmapHead scannerHead()
{
    CqvBitmapHead head;
    head.setColorMode(EqvColorMode_RGB);
    head.setBitsPerChannel(16);
    head.setChannelCount(3);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("InternalScannerID", QStringLiteral("scannerIDforNonScannerSources"));
    p.setValue("SupportedResolutions", std::vector<int> {kDpi});
    p.setValue("HighestResolutionMaxPixels", QPointF(kWidth, kHeight));
    p.setValue("UnitDivisor", kDpi);
    p.setValue("WantedColorMode", 3);
    p.setValue("VendorAndScannerID", 42);
    return head;
}

// The lookup-table step of the chain.
void appendGamma(CqvProcessList& list, CqvFilterSettingsList& filters)
{
    const QString id = QStringLiteral("qvGamma");
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(id), QLatin1String(NqvProcessList::endMarker), list);
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    settings.setValue("GammaIn", 1.0);
    settings.setValue("GammaOut", 2.2);
    settings.setValue("UseBmpGamma", false);
    filters.emplace_back(int(EqvFilterTypeId_Gamma), settings);
}

SqvProcessParameters finalScanParameters(const QString& destination)
{
    SqvProcessParameters parameters;
    parameters.finalScan = true;
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:Varnel")};
    parameters.bitmapHead = scannerHead();
    parameters.scanArea = CqvRotatedRectD(0.0, 0.0, double(kWidth) / kDpi, double(kHeight) / kDpi, 0.0);
    parameters.wantedWidth = kWidth;
    parameters.wantedHeight = kHeight;
    parameters.outputMatch = 0;
    parameters.fileFormat = 21;
    parameters.destinationPath = destination;
    parameters.outputResolutionX = kDpi;
    parameters.outputResolutionY = kDpi;
    appendGamma(parameters.processList, parameters.filterList);
    return parameters;
}

// A bitmap as the scan source makes it for the scanner: wanted size and colour mode only.
std::unique_ptr<CqvBitmapBase> scanTarget()
{
    auto target = std::make_unique<CqvBitmapT<Pixel16>>();
    target->setColorMode(EqvColorMode_RGB);
    target->setWantedSize(qMakePair(kWidth, kHeight));
    return target;
}

// The scanner alone filling the bitmap strip by strip.
void fill()
{
    CqvScriptedScanner scanner(scannerHead(), CqvBenchScannerFactory::script());
    std::unique_ptr<CqvBitmapBase> target = scanTarget();
    scanner.startScan(target.get(), nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(target.get());
}

// The chain alone over the whole scan, on all cores as a control runs it.
void chain()
{
    static std::unique_ptr<CqvBitmapBase> filled = [] {
        CqvScriptedScanner scanner(scannerHead(), CqvBenchScannerFactory::script());
        std::unique_ptr<CqvBitmapBase> target = scanTarget();
        scanner.startScan(target.get(), nullptr, nullptr, nullptr);
        return target;
    }();
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList list;
    CqvFilterSettingsList filters;
    appendGamma(list, filters);
    control.setProcessListAndFilters(list, filters);
    control.setInputBitmap(filled->clone());
    control.executeNewRun();
}

// tiffcp copying an uncompressed file of the scan's size, as a whole process.
SqvTimedRun tiffcpRun()
{
    return processRun(QStringLiteral("tiffcp"),
        {QStringLiteral("-c"), QStringLiteral("none"), sourceTiffFile("bench_final_scan_in.tif"),
            tempFile("bench_final_scan_tiffcp.tif")});
}

// One final scan from its start to the saved file; the reason when it did not save.
double finalScanSeconds(const QString& destination, const char*& failure)
{
    QFile::remove(destination);
    CqvProcess process(finalScanParameters(destination), nullptr, nullptr);
    failure = "the scan process could not be set up";
    if (!process.isInitialised()) return 0.0;
    bool finished = false;
    QObject::connect(&process, &CqvProcess::signalScanningFinished, [&](bool) { finished = true; });
    QElapsedTimer timer;
    timer.start();
    process.enqueue();
    process.slotStartProcess();
    while (!finished && !process.isCancelled() && timer.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    failure = !finished ? "the final scan did not finish" : "the final scan did not save its file";
    return finished && process.isSaved() ? seconds : 0.0;
}

void FinalScanAgainstItsParts(benchmark::State& state)
{
    const QString destination = tempFile("bench_final_scan_out.tif");
    // the final scan and its parts alone, in turn
    const char* failure = nullptr;
    const std::vector<double> medians = mediansInTurn(state,
        {[&] {
             const double seconds = finalScanSeconds(destination, failure);
             if (seconds <= 0.0) state.SkipWithError(failure);
             return seconds;
         },
            timedRun(fill), timedRun(chain), tiffcpRun()});
    if (medians[0] <= 0.0) return;
    const double sum = medians[1] + medians[2] + medians[3];
    state.counters["fill_s"] = medians[1];
    state.counters["chain_s"] = medians[2];
    state.counters["tiffcp_s"] = medians[3];
    state.counters["parts_s"] = sum;
    state.counters["final_scan_s"] = medians[0];
    if (medians[3] > 0.0) state.counters["ratio"] = medians[0] / sum;
    QFile::remove(destination);
}
BENCHMARK(FinalScanAgainstItsParts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// One final scan whose strips the scanner delivers at a steady rate over `scanMs`; the seconds
// from the last row to the saved file, 0 with `failure` set when it did not save.
double latencySeconds(const QString& destination, int scanMs, const char*& failure)
{
    QFile::remove(destination);
    CqvBenchScannerFactory::gated() = true;
    CqvProcess process(finalScanParameters(destination), nullptr, nullptr);
    CqvBenchScannerFactory::gated() = false;
    failure = "the scan process could not be set up";
    if (!process.isInitialised()) return 0.0;
    bool finished = false;
    QObject::connect(&process, &CqvProcess::signalScanningFinished, [&](bool) { finished = true; });
    process.enqueue();
    process.slotStartProcess();
    CqvImageFileScan* source = process.getScanSource();
    auto* scanner = source ? qobject_cast<CqvScriptedScanner*>(source->getScanner()) : nullptr;
    if (!scanner || process.hasStartFailed()) return 0.0;
    const int strips = (kHeight + kStripRows - 1) / kStripRows;
    QElapsedTimer timer;
    timer.start();
    int released = 0;
    // Taken on the scanner's thread as its last strip reports 99 %, before the main thread
    // handles anything of the scan's end.
    std::atomic<qint64> lastRowNs {-1};
    QObject::connect(scanner, &CqvScannerBase::signalNewImageData, scanner,
        [&](int code, QString) {
            if (code == 99) lastRowNs = timer.nsecsElapsed();
        },
        Qt::DirectConnection);
    while (!finished && !process.isCancelled() && timer.elapsed() < 600000) {
        // Strip n goes at n / strips of the scan's time.
        while (released < strips && timer.elapsed() >= qint64(released + 1) * scanMs / strips) {
            scanner->releaseStrips(1);
            ++released;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    failure = !finished ? "the final scan did not finish" : "the final scan did not save its file";
    if (!finished || !process.isSaved() || lastRowNs < 0) return 0.0;
    return double(timer.nsecsElapsed() - lastRowNs) * 1e-9;
}

void FinalScanLatencyAtScannerSpeed(benchmark::State& state)
{
    constexpr int kScanMs = 2000;
    const QString destination = tempFile("bench_final_scan_latency.tif");
    const QString again = tempFile("bench_final_scan_save_alone.tif");
    // both latencies and then the same file written alone (the saved result back in memory,
    // saved again), in turn
    std::vector<double> streamed, whole, alone;
    for (auto _ : state) {
        const char* failure = nullptr;
        CqvProcess::setStreamedSaving(false);
        const double wholeSeconds = latencySeconds(destination, kScanMs, failure);
        CqvProcess::setStreamedSaving(true);
        const double seconds = wholeSeconds > 0.0 ? latencySeconds(destination, kScanMs, failure) : 0.0;
        if (seconds <= 0.0) {
            state.SkipWithError(failure);
            break;
        }
        state.SetIterationTime(seconds);
        streamed.push_back(seconds);
        whole.push_back(wholeSeconds);
        std::unique_ptr<CqvBitmapBase> result(CqvImageFileTIF().loadBitmap(QStringLiteral("file:") + destination, 0));
        if (result)
            alone.push_back(secondsOf([&] { CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + again, *result); }));
    }
    if (streamed.empty()) return;
    state.counters["latency_s"] = medianOf(streamed);
    state.counters["latency_whole_s"] = medianOf(whole);
    state.counters["save_alone_s"] = medianOf(alone);
    if (!alone.empty()) state.counters["ratio"] = medianOf(streamed) / medianOf(alone);
    QFile::remove(destination);
    QFile::remove(again);
}
BENCHMARK(FinalScanLatencyAtScannerSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// The scan process needs the application's event loop (queued slots, the saving thread's
// answer) and the task control made on this thread.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    registerSharedMetaTypes();
    CqvTaskControl::instance().setStartEnabled(true);
    CqvScannerList::instance().registerFactory(1, new CqvBenchScannerFactory);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
