// Mapping a 6,000 x 4,000 image through one table per channel: 16-bit RGB and 8-bit RGBA, by
// the lookup-table renderer on one thread and through a control's parallel strips on all cores;
// the gradation filter (a midtone curve) and the gamma filter (1.0 to 2.2) over 16-bit RGB the
// same two ways.
// Beside them a memcpy of the same bytes (the floor) and, when libvips is found, vips_maplut on
// the same samples on one thread and on all cores (vips writes into a buffer it allocates, so
// its rate includes that buffer's first touch). Counters are samples per second; compare the
// rates of one run (the machine's load changes between runs).
// glib names a member "signals", which Qt defines as a keyword: vips comes before any Qt header.
#ifdef QV_HAVE_VIPS
#include <vips/vips.h>
#endif

#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterLUT.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QReadWriteLock>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
using RGB16Pixel = CqvPixelT<unsigned short, 3, 65535>;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A curve that is not the identity, so no path can skip the work.
template<int Max>
std::vector<float> curve(int channel)
{
    std::vector<float> table(static_cast<size_t>(Max + 1));
    for (int v = 0; v <= Max; ++v) table[size_t(v)] = float(Max) - float(v) * (0.9f + 0.03f * channel);
    return table;
}

// The same curve as a filter, for the control's strips.
class CqvBenchLUTFilter : public CqvFilterLUT
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("blut");
    using CqvFilterLUT::CqvFilterLUT;
    void resetToDefaults() override { CqvFilterLUT::resetToDefaults(); }
    void checkParameters() override { }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override { CqvFilterLUT::getParameter(parameters); }
    CqvFilterBase* clone() const override
    {
        auto* copy = new CqvBenchLUTFilter(getControlId(), getCancelFlagPointer());
        copy->copyFrom(*this);
        return copy;
    }
    void computeChannelTable(std::vector<float>& table, size_t levels, size_t, int channel) override
    {
        const float max = float(levels - 1);
        for (size_t v = 0; v < levels; ++v) table[v] = max - float(v) * (0.9f + 0.03f * channel);
    }
    void takeParameterSnapshot(const std::vector<CqvBitmapBase*>&) override { }
    bool isLookupTableActive() const override { return true; }
    bool hasParameterSnapshotChanged() const override { return false; }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    bool supportsBlackList() const override { return true; }
};

template<class P>
struct Fixture
{
    static constexpr int channels = P::channels;
    CqvBitmapT<P> source;
    CqvBitmapT<P> destination;
    std::vector<typename P::SampleType> flat;
    std::vector<typename P::SampleType> flatOut;
    std::vector<float> tables[3];

    Fixture()
    {
        const EqvColorMode mode = channels == 4 ? EqvColorMode_RGBIR : EqvColorMode_RGB;
        source.createBitmap(CqvSizeT<int>(kWidth, kHeight), mode, 0);
        destination.createBitmap(CqvSizeT<int>(kWidth, kHeight), mode, 0);
        flat.resize(size_t(kWidth) * kHeight * channels);
        flatOut.resize(flat.size());
        std::mt19937 random(1);
        for (int y = 0; y < kHeight; ++y) {
            P* row = source.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < channels; ++c) {
                    const auto v = typename P::SampleType(random() % (P::maxValue + 1));
                    row[x][c] = v;
                    flat[(size_t(y) * kWidth + x) * channels + c] = v;
                }
        }
        for (int c = 0; c < 3; ++c) tables[c] = curve<P::maxValue>(c);
    }
};

template<class P>
Fixture<P>& fixture()
{
    static Fixture<P> f;
    return f;
}

template<class P>
void setRate(benchmark::State& state)
{
    state.counters["samples/s"] = benchmark::Counter(
        double(kWidth) * kHeight * P::channels, benchmark::Counter::kIsIterationInvariantRate);
}

template<class P>
void rendererOnOneThread(benchmark::State& state)
{
    Fixture<P>& f = fixture<P>();
    CqvRenderLookupTable renderer;
    renderer.init(f.tables[0].data(), f.tables[1].data(), f.tables[2].data(), nullptr);
    for (auto _ : state) {
        if (!renderer.renderBitmap({&f.source}, &f.destination)) state.SkipWithError("renderBitmap failed");
        benchmark::ClobberMemory();
    }
    setRate<P>(state);
}

template<class P>
void controlOnAllCores(benchmark::State& state)
{
    Fixture<P>& f = fixture<P>();
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvBenchLUTFilter::typeId))
        list.registerFilter<CqvBenchLUTFilter>(CqvBenchLUTFilter::typeId);
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvGradation")),
        QLatin1String(NqvProcessList::endMarker), processList);
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, "qvGradation");
    control.setProcessListAndFilters(processList, {{int(CqvBenchLUTFilter::typeId), settings}});
    control.setInputBitmap(f.source.clone());
    control.executeNewRun(); // output bitmap and tables made outside the timing
    for (auto _ : state) {
        control.markInputChanged();
        if (!control.executeNewRun()) state.SkipWithError("control run failed");
    }
    state.counters["threads"] = control.getFilterThreadCount();
    setRate<P>(state);
}

// The parameters of the two tone filters: a lifted midtone curve, and 1.0 to 2.2.
CqvParameterSet toneFilterParameters(quint32 typeId)
{
    CqvParameterSet set;
    if (typeId == EqvFilterTypeId_Gradation) {
        set.setValue("IsGradActive", true);
        for (const char* c : {"Red", "Green", "Blue"}) set.setValue(std::string("Midtone") + c, -0.4f);
    } else {
        set.setValue("GammaIn", 1.0);
        set.setValue("GammaOut", 2.2);
        set.setValue("UseBmpGamma", false);
    }
    return set;
}

// The filter's main phase over the whole bitmap on the calling thread; the tables are made
// once before the timing, as a run makes them once.
template<class F, quint32 TypeId>
void toneFilterOnOneThread(benchmark::State& state)
{
    Fixture<RGB16Pixel>& f = fixture<RGB16Pixel>();
    F filter(QStringLiteral("qvBench"), nullptr);
    filter.setParameter(toneFilterParameters(TypeId));
    std::vector<CqvBitmapBase*> in {&f.source};
    std::vector<CqvBitmapBase*> out {&f.destination};
    if (!filter.setupForRun(in) || !filter.executePre(in, out)) state.SkipWithError("no tables");
    for (auto _ : state) {
        if (!filter.executeMain(in, out)) state.SkipWithError("executeMain failed");
        benchmark::ClobberMemory();
    }
    filter.afterRun();
    setRate<RGB16Pixel>(state);
}

template<quint32 TypeId>
void toneFilterOnAllCores(benchmark::State& state)
{
    Fixture<RGB16Pixel>& f = fixture<RGB16Pixel>();
    const QString id
        = TypeId == EqvFilterTypeId_Gradation ? QStringLiteral("qvGradation") : QStringLiteral("qvGamma");
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList processList;
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(id), QLatin1String(NqvProcessList::endMarker), processList);
    CqvParameterSet settings = toneFilterParameters(TypeId);
    settings.setValue(NqvProcessList::filterNameKey, id);
    control.setProcessListAndFilters(processList, {{int(TypeId), settings}});
    control.setInputBitmap(f.source.clone());
    control.executeNewRun(); // output bitmap and tables made outside the timing
    for (auto _ : state) {
        control.markInputChanged();
        if (!control.executeNewRun()) state.SkipWithError("control run failed");
    }
    state.counters["threads"] = control.getFilterThreadCount();
    setRate<RGB16Pixel>(state);
}

template<class P>
void memcpyFloor(benchmark::State& state)
{
    Fixture<P>& f = fixture<P>();
    for (auto _ : state) {
        std::memcpy(f.flatOut.data(), f.flat.data(), f.flat.size() * sizeof(f.flat[0]));
        benchmark::ClobberMemory();
    }
    setRate<P>(state);
}

#ifdef QV_HAVE_VIPS
template<class P>
void vipsMaplut(benchmark::State& state)
{
    static const bool started = VIPS_INIT("bench_LookupTable") == 0;
    if (!started) {
        state.SkipWithError("libvips did not start");
        return;
    }
    vips_concurrency_set(int(state.range(0)));
    Fixture<P>& f = fixture<P>();
    constexpr bool sixteen = P::maxValue == 65535;
    const VipsBandFormat format = sixteen ? VIPS_FORMAT_USHORT : VIPS_FORMAT_UCHAR;
    // vips maps every band, so its table has the fourth band too (the identity, as ours keeps it).
    std::vector<typename P::SampleType> lut(size_t(P::maxValue + 1) * P::channels);
    for (int v = 0; v <= P::maxValue; ++v)
        for (int c = 0; c < P::channels; ++c)
            lut[size_t(v) * P::channels + c] = c < 3 ? typename P::SampleType(std::min(double(P::maxValue),
                                                   std::max(0.0, f.tables[c][size_t(v)] + 0.5)))
                                                     : typename P::SampleType(v);
    VipsImage* table = vips_image_new_from_memory(
        lut.data(), lut.size() * sizeof(lut[0]), P::maxValue + 1, 1, P::channels, format);
    for (auto _ : state) {
        VipsImage* in = vips_image_new_from_memory(
            f.flat.data(), f.flat.size() * sizeof(f.flat[0]), kWidth, kHeight, P::channels, format);
        VipsImage* out = nullptr;
        size_t bytes = 0;
        // vips writes into a buffer of its own: its rate includes that buffer's first touch.
        void* result
            = vips_maplut(in, &out, table, nullptr) == 0 ? vips_image_write_to_memory(out, &bytes) : nullptr;
        if (!result) state.SkipWithError("vips_maplut failed");
        g_free(result);
        if (out) g_object_unref(out);
        g_object_unref(in);
    }
    g_object_unref(table);
    setRate<P>(state);
}
#endif

using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
} // namespace

BENCHMARK_TEMPLATE(rendererOnOneThread, RGB16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(controlOnAllCores, RGB16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(memcpyFloor, RGB16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(toneFilterOnOneThread, CqvFilterGradation, EqvFilterTypeId_Gradation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(toneFilterOnAllCores, EqvFilterTypeId_Gradation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(toneFilterOnOneThread, CqvFilterGamma, EqvFilterTypeId_Gamma)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(toneFilterOnAllCores, EqvFilterTypeId_Gamma)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(rendererOnOneThread, RGBA8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(controlOnAllCores, RGBA8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(memcpyFloor, RGBA8)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QV_HAVE_VIPS
BENCHMARK_TEMPLATE(vipsMaplut, RGB16)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(vipsMaplut, RGBA8)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
