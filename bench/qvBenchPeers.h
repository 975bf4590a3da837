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

// The median time of an outside program run to its end, measured once per name; 0 when the
// program is not installed.
inline double processSeconds(const std::string& name, const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) return 0.0;
    return referenceSeconds(name, [&] {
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

// A ratio is two figures measured in turn: every iteration of the benchmark's loop times ours
// and then the peer (A B A B ...), so that both see the same moments of the run, the machine's
// load and its caches alike. The iteration time is ours (register the case with UseManualTime);
// counters "ratio", ours' median over the peer's, and "peer_ms", the peer's median. Without a
// peer (not installed), or when a run of it failed (0 seconds), only ours is reported. Returns
// ours' median.
inline double timeInTurn(benchmark::State& state, const SqvTimedRun& ours, const SqvTimedRun& peer)
{
    std::vector<double> oursTimes, peerTimes;
    bool peerFailed = !peer;
    for (auto _ : state) {
        oursTimes.push_back(ours());
        state.SetIterationTime(oursTimes.back());
        if (peerFailed) continue;
        peerTimes.push_back(peer());
        peerFailed = peerTimes.back() <= 0.0;
    }
    const double oursSeconds = medianOf(oursTimes), peerSeconds = medianOf(peerTimes);
    if (!peerFailed && peerSeconds > 0.0) {
        state.counters["ratio"] = oursSeconds / peerSeconds;
        state.counters["peer_ms"] = peerSeconds * 1e3;
    }
    return oursSeconds;
}

// The same with "copies" of the source (or of `floor` seconds) beside.
inline void runInTurn(benchmark::State& state, const SqvTimedRun& ours, const SqvTimedRun& peer, double floor = 0.0)
{
    reportRatios(state, timeInTurn(state, ours, peer), 0.0, floor);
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
