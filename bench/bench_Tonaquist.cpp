// The negative-film conversion of a 6,000 x 4,000 16-bit RGB scan: the table pass with cached
// tables through a control's parallel strips and by the filter's phases on the calling thread;
// the whole-image film-base analysis (a histogram and the darkest/brightest search) at one
// thread and at sixteen; and the single-bitmap conversion (analysis, tables, table pass) at one
// and sixteen. Beside them a memcpy of the same buffer in the same run: each rate is to be read
// as a ratio to that floor. Counters are samples per second.
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QThreadPool>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
using RGB16Pixel = CqvPixelT<unsigned short, 3, 65535>;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A negative: raw values between a dense and a clear end per channel, noisy so that no
// histogram bin dominates.
struct Fixture
{
    CqvBitmapT<RGB16Pixel> negative;
    CqvBitmapT<RGB16Pixel> work;
    std::vector<quint16> flat;
    std::vector<quint16> flatOut;

    Fixture()
    {
        negative.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        work.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        flat.resize(size_t(kWidth) * kHeight * 3);
        flatOut.resize(flat.size());
        std::mt19937 random(7);
        const double dense[3] = {0.05, 0.03, 0.02}, clear[3] = {0.80, 0.55, 0.40};
        for (int y = 0; y < kHeight; ++y) {
            RGB16Pixel* row = negative.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                const double p = double((x + y) % 4096) / 4095.0;
                for (int c = 0; c < 3; ++c) {
                    const double raw = dense[c] + (1.0 - p) * (clear[c] - dense[c]) + double(random() % 64) / 65535.0;
                    const quint16 v = quint16(raw * 65535.0);
                    row[x][c] = v;
                    flat[(size_t(y) * kWidth + x) * 3 + c] = v;
                }
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void setRate(benchmark::State& state)
{
    state.counters["samples/s"]
        = benchmark::Counter(double(kWidth) * kHeight * 3, benchmark::Counter::kIsIterationInvariantRate);
}

CqvParameterSet knownEnds()
{
    CqvParameterSet set;
    set.setValue("IsAutoMode", false);
    const float dense[3] = {0.05f, 0.03f, 0.02f}, clear[3] = {0.80f, 0.55f, 0.40f};
    for (int c = 0; c < 3; ++c) {
        set.setValue(CqvFilterTonaquist::keyName(EqvTonaquistKind_OrangeMaskBlack, c).toStdString(), dense[c]);
        set.setValue(CqvFilterTonaquist::keyName(EqvTonaquistKind_OrangeMaskWhite, c).toStdString(), clear[c]);
    }
    return set;
}

void memcpyFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        std::memcpy(f.flatOut.data(), f.flat.data(), f.flat.size() * sizeof(f.flat[0]));
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// The table pass over parallel strips; the tables come from the first run (and the cache).
void tablePassThroughControl(benchmark::State& state)
{
    Fixture& f = fixture();
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvTonaquist")),
        QLatin1String(NqvProcessList::endMarker), processList);
    CqvParameterSet settings = knownEnds();
    settings.setValue(NqvProcessList::filterNameKey, "qvTonaquist");
    control.setProcessListAndFilters(processList, {{int(EqvFilterTypeId_Tonaquist), settings}});
    control.setInputBitmap(f.negative.clone());
    control.executeNewRun();
    for (auto _ : state) {
        control.markInputChanged();
        if (!control.executeNewRun()) state.SkipWithError("control run failed");
    }
    state.counters["threads"] = control.getFilterThreadCount();
    setRate(state);
}

// The table pass of the filter's main phase on the calling thread.
void tablePassOnOneThread(benchmark::State& state)
{
    Fixture& f = fixture();
    CqvFilterTonaquist filter(QStringLiteral("qvTonaquist"), nullptr);
    filter.setParameter(knownEnds());
    std::vector<CqvBitmapBase*> in {&f.negative};
    std::vector<CqvBitmapBase*> out {&f.work};
    if (!filter.setupForRun(in) || !filter.executePre(in, out)) state.SkipWithError("no tables");
    for (auto _ : state) {
        if (!filter.executeMain(in, out)) state.SkipWithError("executeMain failed");
        benchmark::ClobberMemory();
    }
    filter.afterRun();
    setRate(state);
}

// The global pool held to the argument's thread count for the renderers' strips.
struct SqvPoolSize
{
    explicit SqvPoolSize(int threads) : before(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~SqvPoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(before); }
    int before;
};

void wholeImageAnalysis(benchmark::State& state)
{
    Fixture& f = fixture();
    CqvSingleton<CqvFilterOptions>::instance().setAutoFrameInsetIsActive(false);
    SqvPoolSize pool(int(state.range(0)));
    const CqvPolygonD area = CqvPolygonD::fromRect(CqvRectT<double>(0.0, 0.0, kWidth, kHeight));
    for (auto _ : state) {
        CqvFilterTonaquist filter(QStringLiteral("qvTonaquist"), nullptr);
        analyseFilmBase(&filter, nullptr, 3, &f.negative, area, nullptr);
        benchmark::DoNotOptimize(filter.current().channel[EqvTonaquistKind_NeutralizeFactor][0]);
    }
    state.counters["threads"] = double(state.range(0));
    setRate(state);
}

// Analysis, tables (cached after the first round) and the table pass, in place.
void singleBitmapConversion(benchmark::State& state)
{
    Fixture& f = fixture();
    CqvSingleton<CqvFilterOptions>::instance().setAutoFrameInsetIsActive(false);
    SqvPoolSize pool(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        f.work = f.negative;
        state.ResumeTiming();
        applyTonaquistToBitmap(&f.work);
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = double(state.range(0));
    setRate(state);
}
} // namespace

BENCHMARK(memcpyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tablePassThroughControl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tablePassOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wholeImageAnalysis)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(singleBitmapConversion)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
