#pragma once

#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

// What the render benchmarks share: the 6000 x 4000 16-bit RGB photograph stand-in, the time of
// copying it (the unit the results are also given in), a cache of reference times so that each
// case can report its ratio to a peer, and the source as an OpenCV matrix.
namespace NqvBenchPeers {
using Pixel16 = CqvPixelT<unsigned short, 3, 65535>;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Smooth ramps, edges and noise, so that neither a cache nor a flat image flatters anyone.
inline const CqvBitmapT<Pixel16>& source()
{
    static std::unique_ptr<CqvBitmapT<Pixel16>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<Pixel16>>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        b->setResolution(qMakePair(300.0, 300.0));
        quint32 state = 7;
        for (int y = 0; y < kHeight; ++y) {
            Pixel16* row = b->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                state = state * 1103515245u + 12345u;
                const int edge = ((x / 200 + y / 150) % 2) * 20000;
                for (int c = 0; c < 3; ++c)
                    row[x][c]
                        = quint16(std::min(65535, (x * (c + 3) + y * 5) % 40000 + edge + int(state >> 26)));
            }
        }
        return b;
    }();
    return *bitmap;
}

// A new bitmap holding the top-left width x height pixels of the stand-in.
inline std::unique_ptr<CqvBitmapT<Pixel16>> sourceCorner(int width, int height)
{
    auto b = std::make_unique<CqvBitmapT<Pixel16>>();
    b->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    b->setBlock(CqvPointT<int>(0, 0), &source());
    return b;
}

// Seconds of one run of `run`.
inline double secondsOf(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) * 1e-9;
}

// A side of a comparison that times itself: its seconds for one run (set-up that is not its to
// measure stays outside its own timer).
using SqvTimedRun = std::function<double()>;
inline SqvTimedRun timedRun(std::function<void()> run)
{
    return [run = std::move(run)] { return secondsOf(run); };
}

inline double medianOf(std::vector<double> times)
{
    if (times.empty()) return 0.0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The median of a few timed runs, in seconds.
inline double medianSeconds(const std::function<void()>& run, int repeats = 3)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) times.push_back(secondsOf(run));
    return medianOf(times);
}

// A reference time measured once per name and kept for the rest of the run.
inline double referenceSeconds(const std::string& name, const std::function<void()>& run)
{
    static std::map<std::string, double> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, medianSeconds(run)).first;
    return it->second;
}

// A file of the benchmarks in the temporary folder.
inline QString tempFile(const char* name)
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(name);
}

// The source saved by our TIFF writer (uncompressed) under the name in the temporary folder,
// written once per name and run.
inline QString sourceTiffFile(const char* name)
{
    static std::map<std::string, QString> written;
    auto it = written.find(name);
    if (it == written.end()) {
        const QString file = tempFile(name);
        CqvImageFileTIF tif;
        tif.saveBitmap(QStringLiteral("file:") + file, source());
        it = written.emplace(name, file).first;
    }
    return it->second;
}

// An outside program run to its end as a side of a comparison; none when it is not installed.
inline SqvTimedRun processRun(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) return {};
    return timedRun([program, arguments] {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(-1);
    });
}

// Seconds of a plain copy of the source's image rows.
inline double copySeconds()
{
    return referenceSeconds("copy", [] {
        std::unique_ptr<CqvBitmapBase> copy(source().clone());
        benchmark::DoNotOptimize(copy.get());
    });
}

// Times the case by hand (the benchmark's own loop runs it) and reports it as multiples of a
// copy of the source (or of `floor` seconds, the copy of a case's own source) and, with a
// reference, as a ratio to that.
inline void reportRatios(benchmark::State& state, double seconds, double reference = 0.0, double floor = 0.0)
{
    state.counters["copies"] = seconds / (floor > 0.0 ? floor : copySeconds());
    if (reference > 0.0) state.counters["ratio"] = seconds / reference;
}

// Several sides timed in turn in every iteration of the benchmark's loop (A B C A B C ...), so
// that all see the same moments of the run, the machine's load and its caches alike; the
// iteration time is the first side's (register the case with UseManualTime). Returns each side's
// median; 0 for a side left out (empty: not installed) or one whose run failed (0 seconds, and
// it is not run again).
inline std::vector<double> mediansInTurn(benchmark::State& state, const std::vector<SqvTimedRun>& sides)
{
    std::vector<std::vector<double>> times(sides.size());
    std::vector<bool> failed(sides.size());
    for (size_t i = 1; i < sides.size(); ++i) failed[i] = !sides[i];
    for (auto _ : state)
        for (size_t i = 0; i < sides.size(); ++i) {
            if (failed[i]) continue;
            times[i].push_back(sides[i]());
            if (i == 0)
                state.SetIterationTime(times[0].back());
            else
                failed[i] = times[i].back() <= 0.0;
        }
    std::vector<double> medians;
    for (size_t i = 0; i < sides.size(); ++i) medians.push_back(failed[i] ? 0.0 : medianOf(times[i]));
    return medians;
}

// A ratio is two figures measured in turn, ours and the peer's (A B A B ...): counters "ratio",
// ours' median over the peer's, and "peer_ms", the peer's median. Without a peer, or when a run
// of it failed, only ours is reported. Returns ours' median.
inline double timeInTurn(benchmark::State& state, const SqvTimedRun& ours, const SqvTimedRun& peer)
{
    const std::vector<double> medians = mediansInTurn(state, {ours, peer});
    if (medians[1] > 0.0) {
        state.counters["ratio"] = medians[0] / medians[1];
        state.counters["peer_ms"] = medians[1] * 1e3;
    }
    return medians[0];
}

// The same with "copies" of the source (or of `floor` seconds) beside.
inline void runInTurn(benchmark::State& state, const SqvTimedRun& ours, const SqvTimedRun& peer, double floor = 0.0)
{
    reportRatios(state, timeInTurn(state, ours, peer), 0.0, floor);
}

// The case and its peer run in turn as runInTurn does, each timed around its own call; an empty
// peer (one not built in) leaves only ours. Register the case with UseManualTime.
inline void runBeside(benchmark::State& state, const std::function<void()>& run, const std::function<void()>& peer,
    double floor = 0.0)
{
    runInTurn(state, timedRun(run), peer ? timedRun(peer) : SqvTimedRun(), floor);
}

// The image samples packed row after row, as the peers take them.
inline std::vector<quint16>& sourcePacked()
{
    static std::vector<quint16> packed = [] {
        std::vector<quint16> p(size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(p.data() + size_t(y) * kWidth * 3, source().getLineRef(y).get(),
                size_t(kWidth) * sizeof(Pixel16));
        return p;
    }();
    return packed;
}

// The 5400 x 3600 16-bit photograph stand-in of the render cases, grey or RGB: ramps, edges and
// noise with a valid border of 23, so that every radius may run.
constexpr int kPhotoWidth = 5400;
constexpr int kPhotoHeight = 3600;
template<class P>
const CqvBitmapT<P>& photo()
{
    static std::unique_ptr<CqvBitmapT<P>> bitmap = [] {
        auto b = std::make_unique<CqvBitmapT<P>>();
        b->createBitmap(CqvSizeT<int>(kPhotoWidth, kPhotoHeight), P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB, 0);
        quint32 state = 11;
        for (int y = 0; y < kPhotoHeight; ++y) {
            P* row = b->getLineRef(y).get();
            for (int x = 0; x < kPhotoWidth; ++x) {
                state = state * 1103515245u + 12345u;
                const int edge = ((x / 180 + y / 140) % 2) * 20000;
                for (int c = 0; c < P::channels; ++c)
                    row[x][c] = quint16(std::min(65535, (x * (c + 3) + y * 5) % 40000 + edge + int(state >> 24)));
            }
        }
        b->changeFilterRadius(23);
        return b;
    }();
    return *bitmap;
}

// Seconds of a plain copy of the photograph.
template<class P>
double photoCopySeconds()
{
    return referenceSeconds("copy/" + std::to_string(P::channels), [] {
        std::unique_ptr<CqvBitmapBase> copy(photo<P>().clone());
        benchmark::DoNotOptimize(copy.get());
    });
}

#ifdef QV_HAVE_OPENCV
// The photograph's image samples as an OpenCV matrix.
template<class P>
cv::Mat photoMat()
{
    static std::vector<quint16> packed = [] {
        std::vector<quint16> p(size_t(kPhotoWidth) * kPhotoHeight * P::channels);
        for (int y = 0; y < kPhotoHeight; ++y)
            std::memcpy(p.data() + size_t(y) * kPhotoWidth * P::channels, photo<P>().getLineRef(y).get(),
                size_t(kPhotoWidth) * sizeof(P));
        return p;
    }();
    return cv::Mat(kPhotoHeight, kPhotoWidth, CV_16UC(P::channels), packed.data());
}

inline cv::Mat sourceMat()
{
    return cv::Mat(kHeight, kWidth, CV_16UC3, sourcePacked().data());
}
#endif

// The global pool held at a thread count for one case.
struct SqvPool
{
    explicit SqvPool(int n) : saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~SqvPool() { QThreadPool::globalInstance()->setMaxThreadCount(saved); }
    int saved;
};

// Runs the case in the benchmark's loop, timed by hand, and reports its ratios.
template<class Fn>
void runTimed(benchmark::State& state, const Fn& run, double reference = 0.0, double floor = 0.0)
{
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        run();
        total += double(timer.nsecsElapsed()) * 1e-9;
    }
    reportRatios(state, total / double(state.iterations()), reference, floor);
}
} // namespace NqvBenchPeers
