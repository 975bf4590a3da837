#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "qvPixelTestFilters.h"
#include "qvTestFilter.h"
#include "qvTestLog.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include <sched.h>

using namespace NqvProcessList;

namespace {
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerPixelTestFilters();
        auto& list = CqvSingleton<CqvFilterList>::instance();
        if (!list.hasFactory(CqvTestFilter::typeId))
            list.registerFilter<CqvTestFilter>(CqvTestFilter::typeId);
    }

    // A chain of the filters in order, each (id, type id, settings).
    struct Step
    {
        QString id;
        quint32 typeId;
        CqvParameterSet settings;
    };
    static void install(CqvControl& control, const std::vector<Step>& steps)
    {
        CqvProcessList list;
        CqvFilterSettingsList filters;
        for (const Step& step : steps) {
            insertProcessItem(makeDefaultProcessItem(step.id), QLatin1String(endMarker), list);
            CqvParameterSet settings = step.settings;
            settings.setValue(filterNameKey, step.id);
            filters.emplace_back(int(step.typeId), settings);
        }
        control.setProcessListAndFilters(list, filters);
    }
    static CqvParameterSet offset(int value)
    {
        CqvParameterSet set;
        set.setValue("TestOffset", value);
        return set;
    }
    // Two steps adding 10 ("qvGradation", then "qvUSM"), each working in place or copying, named
    // as the window names an in-place chain.
    static void twoOffsetSteps(CqvProcessList& list, CqvFilterSettingsList& filters, bool firstInPlace, bool secondInPlace)
    {
        for (const auto& [id, inPlace] :
            {std::make_pair("qvGradation", firstInPlace), std::make_pair("qvUSM", secondInPlace)}) {
            insertProcessItem(makeDefaultProcessItem(id), "+++end+++", list);
            CqvParameterSet settings = offset(10);
            settings.setValue("TestInPlace", inPlace);
            settings.setValue(filterNameKey, id);
            filters.emplace_back(int(CqvOffsetTestFilter::typeId), settings);
        }
        CqvControl::prepareForInPlaceFiltering(list, filters, false);
    }
    template<class F>
    static F* filterOf(CqvControl& control, const QString& id)
    {
        return dynamic_cast<F*>(control.getFilter(id));
    }

    struct Signals
    {
        QList<bool> finished;
        QList<bool> processing;
        QList<int> begins;
        QStringList filters;
    };
    static void record(CqvControl& control, Signals& s)
    {
        QObject::connect(&control, &CqvControl::signalFinished, [&s](bool ok) { s.finished << ok; });
        QObject::connect(
            &control, &CqvControl::signalProcessingStateChanged, [&s](bool on) { s.processing << on; });
        QObject::connect(&control, &CqvControl::signalProcessBegin, [&s](int n) { s.begins << n; });
        QObject::connect(
            &control, &CqvControl::signalNextFilterProcessing, [&s](QString name) { s.filters << name; });
    }
};
} // namespace

TEST_F(ControlTest, FilterThreadCountLeavesOneCoreAboveSeven)
{
    const std::pair<int, int> cases[] = {{16, 15}, {8, 7}, {7, 7}, {4, 4}, {1, 1}, {0, 1}, {-1, 1}};
    for (const auto& [ideal, expected] : cases)
        EXPECT_EQ(CqvControl::filterThreadCount(ideal), expected) << ideal;
    CqvControl control("qvControlThread0000");
    EXPECT_EQ(control.getFilterThreadCount(), CqvControl::filterThreadCount(CqvControl::usableCoreCount()));
    EXPECT_LE(CqvControl::usableCoreCount(), QThread::idealThreadCount());
}

// Bound to one core (as under taskset), a control keeps one worker thread, not one per core of
// the machine that would take turns on that core.
TEST_F(ControlTest, FilterThreadsFollowTheCoresTheThreadMayUse)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int usable = CqvControl::usableCoreCount();
    const int threads = CqvControl("qvControlThread0000").getFilterThreadCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(usable, 1);
    EXPECT_EQ(threads, 1);
}

TEST_F(ControlTest, TwoFiltersRunOverRgb16AndUnchangedRunsAreSkipped)
{
    CqvControl control("qvControlThread0000");
    Signals s;
    record(control, s);
    install(control,
        {{"qvGradation", CqvInvertTestFilter::typeId, {}},
            {"qvUSM", CqvOffsetTestFilter::typeId, offset(100)}});
    SqvPixelFilterStats invertStats;
    SqvPixelFilterStats offsetStats;
    filterOf<CqvPixelTestFilter>(control, "qvGradation")->stats = &invertStats;
    filterOf<CqvPixelTestFilter>(control, "qvUSM")->stats = &offsetStats;
    CqvBitmapBase* input = makeRgb16Bitmap(5, 4);
    control.setInputBitmap(input);

    ASSERT_TRUE(control.executeNewRun());
    CqvBitmapBase* output = control.getOutputBitmap(false);
    ASSERT_NE(output, nullptr);
    EXPECT_NE(output, input);
    EXPECT_EQ(output->getSize(), input->getSize());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const CqvRgb16 in = rgb16At(input, x, y);
            const CqvRgb16 out = rgb16At(output, x, y);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[c], std::min(65535, 65535 - in[c] + 100)) << x << "," << y;
        }
    }
    // The input is read, not written.
    EXPECT_EQ(rgb16At(input, 2, 3)[0], 2003);
    EXPECT_EQ(invertStats.mains, 1);
    EXPECT_EQ(offsetStats.mains, 1);
    EXPECT_EQ(s.processing, (QList<bool> {true, false}));
    EXPECT_EQ(s.begins, QList<int> {2});
    EXPECT_EQ(s.filters, (QStringList {"tinv", "toff"}));
    EXPECT_GT(output->getModificationTime(), 0);
    EXPECT_TRUE(control.wasLastRunOnNewInput());

    // Nothing changed: no phase, no processing state, but a finished signal.
    EXPECT_FALSE(control.hasWorkToDo());
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(invertStats.setups, 1);
    EXPECT_EQ(offsetStats.setups, 1);
    EXPECT_EQ(s.processing.size(), 2);
    EXPECT_EQ(s.finished, (QList<bool> {true, true}));
    EXPECT_EQ(control.getOutputBitmap(false), output);

    // A changed second filter runs alone, into the bitmap it wrote before.
    control.setFilterParameter("qvUSM", offset(-5));
    EXPECT_TRUE(control.hasWorkToDo());
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(invertStats.mains, 1);
    EXPECT_EQ(offsetStats.mains, 2);
    EXPECT_EQ(control.getOutputBitmap(false), output);
    EXPECT_EQ(rgb16At(output, 1, 1)[0], 65535 - 1001 - 5);
    EXPECT_FALSE(control.wasLastRunOnNewInput());

    // A changed first filter runs every later one too.
    control.setFilterParameter("qvGradation", [] {
        CqvParameterSet set;
        set.setValue("TestOwnThread", true);
        return set;
    }());
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(invertStats.mains, 2);
    EXPECT_EQ(offsetStats.mains, 3);
    // Asked for its own thread, the main phase ran on the first worker thread.
    EXPECT_TRUE(invertStats.mainOffControlThread);
    EXPECT_FALSE(offsetStats.mainOffControlThread);

    // A new input runs everything again.
    control.setInputBitmap(makeRgb16Bitmap(5, 4));
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(invertStats.mains, 3);
    EXPECT_EQ(offsetStats.mains, 4);
    EXPECT_TRUE(control.wasLastRunOnNewInput());
}

TEST_F(ControlTest, ParallelMainPhaseCoversEveryRowOnce)
{
    CqvControl control("qvControlThread0001");
    CqvParameterSet parallel = offset(7);
    parallel.setValue("TestParallel", true);
    install(control, {{"qvUSM", CqvOffsetTestFilter::typeId, parallel}});
    SqvPixelFilterStats stats;
    filterOf<CqvPixelTestFilter>(control, "qvUSM")->stats = &stats;
    const int height = 64 * 9 + 5;
    CqvBitmapBase* input = makeRgb16Bitmap(3, height);
    control.setInputBitmap(input);
    ASSERT_TRUE(control.executeNewRun());

    const CqvBitmapBase* output = control.getOutputBitmap(false);
    for (int y = 0; y < height; ++y) ASSERT_EQ(rgb16At(output, 2, y)[1], 2000 + y + 7) << y;
    EXPECT_EQ(stats.mainRows, height);
    if (control.getFilterThreadCount() >= 2) {
        EXPECT_GE(stats.mains, 2);
    } else {
        EXPECT_EQ(stats.mains, 1);
    }
}

TEST_F(ControlTest, EmptyListAndMissingInput)
{
    CqvControl control("qvControlThread0000");
    Signals s;
    record(control, s);
    {
        CqvLogCapture log;
        EXPECT_FALSE(control.executeNewRun());
        EXPECT_TRUE(
            log.lines().contains("qvDebug: CqvControl::execute : Warning: No input image available."));
    }
    CqvBitmapBase* input = makeRgb16Bitmap(2, 2);
    control.setInputBitmap(input);
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(control.getOutputBitmap(false), input);
    EXPECT_EQ(control.getInputBitmap(false), input);
    EXPECT_EQ(s.finished, (QList<bool> {false, true}));

    // Emptied after a run, a list gives the input again, not the old result.
    install(control, {{"qvGamma", CqvInvertTestFilter::typeId, {}}});
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_NE(control.getOutputBitmap(false), input);
    control.setProcessListAndFilters({}, {});
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(control.getOutputBitmap(false), input);

    // Handing the output over leaves the input under its own name.
    EXPECT_EQ(control.getOutputBitmap(true), input);
    EXPECT_EQ(control.getInputBitmap(false), nullptr);
    delete input;
}

TEST_F(ControlTest, FailuresEndTheRunAndCancelIsKeptUntilANewRun)
{
    CqvControl control("qvControlThread0000");
    install(control,
        {{"qvGradation", CqvTestFilter::typeId, {}}, {"qvUSM", CqvOffsetTestFilter::typeId, offset(1)}});
    control.setInputBitmap(makeRgb16Bitmap(4, 4));
    auto* test = filterOf<CqvTestFilter>(control, "qvGradation");
    SqvPixelFilterStats stats;
    filterOf<CqvPixelTestFilter>(control, "qvUSM")->stats = &stats;

    struct Case
    {
        const char* phase;
        CqvTestFilter::Failure failure;
        const char* line; // empty: no line of the control
    };
    const Case cases[] = {
        {"executePre", CqvTestFilter::ReturnFalse,
            "CqvControl::execute : Error: 'executePre' of filter \"tst0\" failed!"},
        {"executeMain", CqvTestFilter::ReturnFalse,
            "CqvControl::execute : Error: 'executeMain' of current filter failed (filter ID: \"tst0\")!"},
        {"executePost", CqvTestFilter::ThrowStd, ""},
        {"executePostFull", CqvTestFilter::ReturnFalse,
            "CqvControl::execute : Error: 'executePostFull' of current filter failed (filter ID: \"tst0\")!"},
        {"setupForRun", CqvTestFilter::ReturnFalse,
            "CqvControl::execute : Error: 'setupForRun' of filter with control ID \"qvGradation\" failed!"},
    };
    for (const Case& c : cases) {
        test->failingPhase = c.phase;
        test->failure = c.failure;
        test->phases.clear();
        CqvLogCapture log;
        EXPECT_FALSE(control.executeNewRun()) << c.phase;
        EXPECT_EQ(stats.mains, 0) << c.phase;
        const QStringList lines = log.lines();
        if (*c.line) {
            EXPECT_TRUE(lines.contains(QStringLiteral("qvDebug: ") + c.line))
                << lines.join('\n').toStdString();
        } else {
            // A thrown exception is logged once, by the guarded phase call.
            EXPECT_EQ(lines.filter("CqvControl::execute").size(), 0) << lines.join('\n').toStdString();
            EXPECT_EQ(lines.filter("Exception in filter").size(), 1) << lines.join('\n').toStdString();
        }
    }

    test->failure = CqvTestFilter::None;
    // A cancel that arrives before execute starts ends that run; the owner's next run clears it.
    control.cancel();
    EXPECT_FALSE(control.execute());
    EXPECT_EQ(stats.mains, 0);
    EXPECT_TRUE(control.executeNewRun());
    EXPECT_EQ(stats.mains, 1);

    // A filter that is missing from the registry.
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control.getProcessListAndFilters(list, filters, false, false, false);
    list.push_back(makeDefaultProcessItem("qvGhost"));
    relinkProcessList(list);
    control.setProcessListAndFilters(list, filters);
    CqvLogCapture log;
    EXPECT_FALSE(control.executeNewRun());
    // The item before it finds it missing first.
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvControl::execute : Error: Missing next filter with ID: \"qvGhost\"!"))
        << log.lines().join('\n').toStdString();
}

// An edit that has to wait for a run stops it; the run's owner hears once that the run was only
// interrupted (its result is still wanted, and an edit that changes nothing asks for no run of
// its own), unless a stop was asked for as well.
TEST_F(ControlTest, AnEditThatStopsARunSaysSoOnceUnlessAStopWasAskedFor)
{
    CqvControl control("qvControlThread0000");
    install(control, {{"qvGradation", CqvTestFilter::typeId, {}}});
    auto* test = filterOf<CqvTestFilter>(control, "qvGradation");
    CqvParameterSet strong;
    strong.setValue("TestStrength", 1);
    control.setFilterParameter("qvGradation", strong);

    for (const bool stopFirst : {false, true}) {
        control.setInputBitmap(makeRgb16Bitmap(4, 4));
        std::atomic<bool> inMain {false};
        // The main phase holds the run until it is told to stop.
        test->onMain = [&] {
            inMain.store(true);
            while (!control.isCancelled()) std::this_thread::yield();
        };
        bool result = true;
        std::thread run([&] { result = control.executeNewRun(); });
        while (!inMain.load()) std::this_thread::yield();
        if (stopFirst) control.requestAbort();
        bool edited = false;
        control.editFilter([&] { edited = true; });
        run.join();
        test->onMain = nullptr;
        EXPECT_TRUE(edited);
        EXPECT_FALSE(result);
        EXPECT_EQ(control.takeInterruptionForEdit(), !stopFirst) << "stop first: " << stopFirst;
        EXPECT_FALSE(control.takeInterruptionForEdit()) << "told twice; stop first: " << stopFirst;
    }
    // An edit between runs stops nothing; a new run forgets an interruption nobody asked about.
    control.editFilter([] {});
    EXPECT_FALSE(control.takeInterruptionForEdit());
    EXPECT_TRUE(control.executeNewRun());
    EXPECT_FALSE(control.takeInterruptionForEdit());
}

TEST_F(ControlTest, OwnThreadFailuresForeignCancelFlagsAndUnevenSwitchedOffItems)
{
    CqvControl control("qvControlThread0000");
    install(control,
        {{"qvGradation", CqvTestFilter::typeId, {}}, {"qvUSM", CqvOffsetTestFilter::typeId, offset(1)}});
    control.setInputBitmap(makeRgb16Bitmap(4, 4));
    auto* test = filterOf<CqvTestFilter>(control, "qvGradation");
    auto* usm = filterOf<CqvPixelTestFilter>(control, "qvUSM");
    SqvPixelFilterStats stats;
    usm->stats = &stats;

    // A main phase that fails on its own thread sets the cancel flag there: the run ends after
    // that step (whose later phases still run, with nothing to say), and the control has no line
    // of its own to add.
    test->ownThread = true;
    test->failingPhase = "executeMain";
    test->failure = CqvTestFilter::ReturnFalse;
    {
        CqvLogCapture log;
        EXPECT_FALSE(control.executeNewRun());
        EXPECT_TRUE(test->phases.contains("executeMain"));
        EXPECT_EQ(stats.mains, 0);
        EXPECT_EQ(log.lines().filter("'executeMain'").size(), 0) << log.lines().join('\n').toStdString();
    }
    test->failure = CqvTestFilter::None;
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(stats.mains, 1);

    // A filter that watches another cancel flag is pointed back at the control's, with a warning.
    std::atomic<bool> foreign {false};
    test->setCancelFlagPointer(&foreign);
    control.setFilterParameter("qvGradation", [] {
        CqvParameterSet set;
        set.setValue("TestStrength", 1);
        return set;
    }());
    {
        CqvLogCapture log;
        ASSERT_TRUE(control.executeNewRun());
        EXPECT_TRUE(log.lines().contains("qvDebug: CqvControl::execute : Warning: Filter with ID "
                                         "\"qvGradation\" had wrong break-rendering address!"))
            << log.lines().join('\n').toStdString();
    }
    EXPECT_EQ(test->getCancelFlagPointer(), usm->getCancelFlagPointer());
    EXPECT_NE(test->getCancelFlagPointer(), &foreign);

    // A switched-off step that writes more bitmaps than it reads cannot pass its input through.
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control.getProcessListAndFilters(list, filters, false, false, false);
    list.back().setOutputImages({"OutputBitmap00", "qvUSM_OutputBitmap01"}, false);
    control.setProcessListAndFilters(list, filters);
    bool changed = false;
    ASSERT_TRUE(control.addToBlackList("qvUSM", changed));
    CqvLogCapture log;
    EXPECT_FALSE(control.executeNewRun());
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvControl::execute : Error: Filter with ID \"qvUSM\" is on "
                                     "blacklist, but its in-/out bmp. counts are not equal!"))
        << log.lines().join('\n').toStdString();
}

TEST_F(ControlTest, OutputBitmapsFollowTheFilterAndAreReused)
{
    CqvControl control("qvControlThread0000");
    CqvParameterSet larger = offset(1);
    larger.setValue("TestNewWidth", 7);
    larger.setValue("TestNewHeight", 3);
    install(control, {{"qvScaling", CqvOffsetTestFilter::typeId, larger}});
    Signals s;
    record(control, s);
    CqvBitmapBase* input = makeRgb16Bitmap(4, 5);
    input->setResolution({300.0, 300.0});
    CqvParameterSet header;
    header.setValue("ExifMake", "Test");
    input->setParameterSet(header);
    control.setInputBitmap(input);
    ASSERT_TRUE(control.executeNewRun());
    CqvBitmapBase* output = control.getOutputBitmap(false);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->getSize(), CqvSizeT<int>(7, 3));
    // A list of the scaling step alone runs without processing-state signals.
    EXPECT_TRUE(s.processing.isEmpty());
    EXPECT_TRUE(s.begins.isEmpty());
    EXPECT_EQ(s.filters, QStringList {"toff"});
    EXPECT_EQ(output->getPixelTypeId(), input->getPixelTypeId());

    // Same wishes: the same bitmap; a size entry of 0 x 0 means the input's size.
    control.markInputChanged();
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(control.getOutputBitmap(false), output);
    CqvParameterSet sameSize;
    sameSize.setValue("TestNewWidth", 0);
    sameSize.setValue("TestNewHeight", 0);
    sameSize.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(0, 0)});
    control.setFilterParameter("qvScaling", sameSize);
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(control.getOutputBitmap(false)->getSize(), input->getSize());
    EXPECT_EQ(control.getOutputBitmap(false)->getResolutionX(), 300.0);
    // A one-to-one filter without wishes passes the input's header entries on.
    EXPECT_TRUE(control.getOutputBitmap(false)->getParameterSet().contains("ExifMake"));
}

namespace {
// Reports "FilterNewPixelType" and "FilterNewColorMode" from its "TestWish..." parameters.
class CqvWishFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("twsh");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    QString pixelTypes;
    QString colourModes;
    bool setParameterHelper(const CqvParameterSet& parameters, bool full) override
    {
        const QString before = pixelTypes + '|' + colourModes;
        const bool changed = CqvOffsetTestFilter::setParameterHelper(parameters, full);
        parameters.getString("TestWishTypes", pixelTypes);
        parameters.getString("TestWishModes", colourModes);
        return changed || before != pixelTypes + '|' + colourModes;
    }
    void getParameter(CqvParameterSet& parameters) const override
    {
        CqvOffsetTestFilter::getParameter(parameters);
        parameters.setValue("TestWishTypes", pixelTypes);
        parameters.setValue("TestWishModes", colourModes);
        if (!pixelTypes.isEmpty()) parameters.setValue("FilterNewPixelType", pixelTypes);
        if (!colourModes.isEmpty()) parameters.setValue("FilterNewColorMode", colourModes);
    }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvWishFilter>(); }
    quint32 getTypeId() const override { return typeId; }
};
} // namespace

TEST_F(ControlTest, PixelTypeAndColourModeWishes)
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvWishFilter::typeId)) list.registerFilter<CqvWishFilter>(CqvWishFilter::typeId);
    struct Case
    {
        const char* types;
        const char* modes;
        int pixelType;
        EqvColorMode mode;
        bool keepsHeader;
    };
    // 4 is 16-bit RGB, 5 16-bit grey; 10 and 0 mean "as the input"; short lists are ignored.
    const Case cases[] = {
        {"1 5 ", "1 1 ", 5, EqvColorMode_Gray, false},
        {"1 10 ", "1 0 ", 4, EqvColorMode_RGB, true},
        {"0 ", "0 ", 4, EqvColorMode_RGB, true},
        {"", "1 4 ", 4, EqvColorMode_CMY, true},
    };
    for (const Case& c : cases) {
        CqvControl control("qvControlThread0000");
        CqvParameterSet wish;
        wish.setValue("TestWishTypes", c.types);
        wish.setValue("TestWishModes", c.modes);
        install(control, {{"qvGamma", CqvWishFilter::typeId, wish}});
        CqvBitmapBase* input = makeRgb16Bitmap(3, 3);
        CqvParameterSet header;
        header.setValue("ExifMake", "Test");
        input->setParameterSet(header);
        control.setInputBitmap(input);
        ASSERT_TRUE(control.executeNewRun()) << c.types << "|" << c.modes;
        const CqvBitmapBase* output = control.getOutputBitmap(false);
        EXPECT_EQ(output->getPixelTypeId(), c.pixelType) << c.types << "|" << c.modes;
        EXPECT_EQ(output->getColorMode(), c.mode) << c.types << "|" << c.modes;
        // A new pixel type gets a bare bitmap; outputs like the input carry its header entries.
        EXPECT_EQ(output->getParameterSet().contains("ExifMake"), c.keepsHeader) << c.types << "|" << c.modes;
    }
}

TEST_F(ControlTest, InPlaceRewriteNeedsTwoBitmapsForThreeNames)
{
    CqvParameterSet inPlace;
    inPlace.setValue("TestInPlace", true);
    CqvParameterSet inPlaceOffset = offset(10);
    inPlaceOffset.setValue("TestInPlace", true);
    auto filtersFor = [](const CqvParameterSet& first, const CqvParameterSet& second) {
        CqvFilterSettingsList filters;
        CqvParameterSet a = first;
        a.setValue(filterNameKey, "qvGradation");
        CqvParameterSet b = second;
        b.setValue(filterNameKey, "qvUSM");
        filters.emplace_back(int(CqvInvertTestFilter::typeId), a);
        filters.emplace_back(int(CqvOffsetTestFilter::typeId), b);
        return filters;
    };
    CqvProcessList chain;
    insertProcessItem(makeDefaultProcessItem("qvGradation"), "+++end+++", chain);
    insertProcessItem(makeDefaultProcessItem("qvUSM"), "+++end+++", chain);
    const QString expected = "* * * Process list dump * * * START\n"
                             "Filter: qvGradation\nInput : InputBitmap00\nOutput: OutputBitmap00\n"
                             "Filter: qvUSM\nInput : OutputBitmap00\nOutput: OutputBitmap00\n"
                             "* * * Process list dump * * * END\n";

    // Both in place, and only the second in place, end in the same list.
    for (const auto& [first, second] :
        {std::make_pair(inPlace, inPlaceOffset), std::make_pair(CqvParameterSet(), inPlaceOffset)}) {
        CqvProcessList list = chain;
        const CqvFilterSettingsList filters = filtersFor(first, second);
        CqvControl::prepareForInPlaceFiltering(list, filters, false);
        CqvControl control("qvControlThread0000");
        control.setProcessListAndFilters(list, filters);
        EXPECT_EQ(control.dumpProcessList(), expected);

        CqvBitmapBase* input = makeRgb16Bitmap(3, 2);
        control.setInputBitmap(input);
        ASSERT_TRUE(control.executeNewRun());
        const CqvBitmapBase* output = control.getOutputBitmap(false);
        EXPECT_NE(output, input);
        EXPECT_EQ(rgb16At(output, 2, 1)[0], 65535 - 2001 + 10);
        // Only the input and the output exist.
        QSet<const CqvBitmapBase*> bitmaps {control.getInputBitmap(false), output};
        EXPECT_EQ(bitmaps.size(), 2);
    }

    // Not unique names: refused and logged, the list stays.
    CqvProcessList twice = chain;
    twice.back().setOutputImages({"qvGradation_OutputBitmap00"}, false);
    const CqvProcessList before = twice;
    CqvLogCapture log;
    CqvControl::prepareForInPlaceFiltering(twice, filtersFor(inPlace, inPlace), false);
    EXPECT_EQ(twice, before);
    EXPECT_TRUE(
        log.lines().contains("qvDebug: CqvControl::prepareForInPlaceFiltering : Warning: Cannot change list, "
                             "some in- and/or output bitmap names are not unique."));
}

// Whether other threads may read a run's input while it goes on: not where a step writes into it
// (an in-place step ahead of one that copies), the input was handed over (dropped once read) or
// there is no list (the plain copy may replace it).
TEST_F(ControlTest, ARunMayChangeItsInputOnlyWhereAStepWritesIntoItOrItIsHandedOver)
{
    struct Case
    {
        const char* what;
        bool firstInPlace, secondInPlace, steps, handedOver, changes;
    };
    const Case cases[] = {
        {"an in-place step ahead of a copying one", true, false, true, false, true},
        {"a copying step ahead of an in-place one", false, true, true, false, false},
        {"two in-place steps, the last renamed to the output", true, true, true, false, false},
        {"two copying steps", false, false, true, false, false},
        {"two copying steps over a handed-over input", false, false, true, true, true},
        {"no steps", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CqvProcessList list;
        CqvFilterSettingsList filters;
        if (c.steps) twoOffsetSteps(list, filters, c.firstInPlace, c.secondInPlace);
        CqvControl control("qvControlThread0000");
        control.setProcessListAndFilters(list, filters);
        if (c.handedOver)
            control.handOverInputBitmap(makeRgb16Bitmap(3, 2));
        else
            control.setInputBitmap(makeRgb16Bitmap(3, 2));
        EXPECT_EQ(control.runMayChangeInput(), c.changes) << control.dumpProcessList().toStdString();
        // What the answer says of the run itself: a step that writes into the input changes it.
        if (c.steps && !c.handedOver) {
            const CqvBitmapBase* input = control.getInputBitmap(false);
            ASSERT_TRUE(control.executeNewRun());
            ASSERT_EQ(control.getInputBitmap(false), input);
            EXPECT_EQ(rgb16At(input, 2, 1)[0] != 2001, c.changes);
        }
    }
}

// The output handed over on its own rows (the 100 % view's result) holds the pixels of its run
// while later runs go on: a changed step writes rows of its own, also where it reads what it
// writes, and its result is that of a control that copied instead. No rows are shared where the
// output is the input passed through.
TEST_F(ControlTest, AnOutputHandedOverOnItsOwnRowsKeepsItsRunsPixelsThroughLaterRuns)
{
    struct Case
    {
        const char* what;
        bool steps, secondInPlace;
    };
    const Case cases[] = {
        {"two copying steps", true, false},
        {"a copying step ahead of one that writes the output in place", true, true},
        {"no steps: the input is the output", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CqvProcessList list;
        CqvFilterSettingsList filters;
        if (c.steps) twoOffsetSteps(list, filters, false, c.secondInPlace);
        CqvControl sharing("qvControlThread0000");
        CqvControl copying("qvControlThread0001");
        for (CqvControl* control : {&sharing, &copying}) {
            control->setProcessListAndFilters(list, filters);
            control->setInputBitmap(makeRgb16Bitmap(5, 4));
            ASSERT_TRUE(control->executeNewRun());
        }
        const QString first = sharing.getOutputBitmap(false)->getMD5Hash();
        const quint64 before = NqvBitmapMemory::usedBytes();
        const std::unique_ptr<CqvBitmapBase> handed(sharing.shareOutputBitmap());
        if (!c.steps) {
            EXPECT_EQ(handed, nullptr);
            continue;
        }
        ASSERT_TRUE(handed);
        EXPECT_TRUE(handed->sharesDataWith(sharing.getOutputBitmap(false)));
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), before) << "no pixel is copied";
        EXPECT_EQ(handed->getMD5Hash(), first);
        // Unchanged, the chain still answers with the output it has.
        EXPECT_FALSE(sharing.hasWorkToDo());

        for (CqvControl* control : {&sharing, &copying}) {
            control->setFilterParameter("qvUSM", offset(-7));
            ASSERT_TRUE(control->executeNewRun());
        }
        const CqvBitmapBase* output = sharing.getOutputBitmap(false);
        ASSERT_TRUE(output);
        EXPECT_EQ(output->getMD5Hash(), copying.getOutputBitmap(false)->getMD5Hash());
        EXPECT_NE(output->getMD5Hash(), first);
        EXPECT_FALSE(handed->sharesDataWith(output));
        EXPECT_EQ(handed->getMD5Hash(), first) << "the run did not write into the handed-over rows";
        // The rows are the taker's alone now: the next run writes into the new output again.
        sharing.setFilterParameter("qvUSM", offset(3));
        ASSERT_TRUE(sharing.executeNewRun());
        EXPECT_EQ(sharing.getOutputBitmap(false), output);
        EXPECT_EQ(handed->getMD5Hash(), first);
    }
}

TEST_F(ControlTest, InstallReadBackInsertRemoveAndCompact)
{
    CqvControl control("qvControlThread0000");
    CqvProcessList list;
    insertProcessItem(makeDefaultProcessItem("qvGamma"), "+++end+++", list);
    CqvFilterSettingsList filters;
    filters.emplace_back(int(CqvOffsetTestFilter::typeId), offset(3)); // no "FilterName"
    filters.emplace_back(0x7a7a7a7a, CqvParameterSet()); // no such class
    {
        CqvLogCapture log;
        control.setProcessListAndFilters(list, filters);
        EXPECT_TRUE(log.lines().contains(
            "qvDebug: CqvControl::setProcessListAndFilters : Error: Could not create filter!"));
    }
    EXPECT_EQ(control.getFilterIDs(), QStringList {"Filter00"});

    control.reset();
    CqvParameterSet noOffset;
    control.insertFilter(
        makeDefaultProcessItem("qvUSM"), CqvOffsetTestFilter::typeId, "+++end+++", offset(2));
    control.insertFilter(makeDefaultProcessItem("qvGamma"), CqvInvertTestFilter::typeId, "qvUSM", noOffset);
    control.insertFilter(
        makeDefaultProcessItem("qvSaturation"), CqvOffsetTestFilter::typeId, "qvUSM", noOffset);
    control.insertFilter(
        makeDefaultProcessItem("qvMarkErrorsQLR_1"), CqvOffsetTestFilter::typeId, "+++end+++", offset(1));
    // An existing ID only gets the settings.
    control.insertFilter(
        makeDefaultProcessItem("qvUSM"), CqvOffsetTestFilter::typeId, "---begin---", offset(4));
    EXPECT_EQ(filterOf<CqvOffsetTestFilter>(control, "qvUSM")->offset, 4);
    EXPECT_EQ(control.getProcessList().size(), 4u);

    control.setInputBitmap(makeRgb16Bitmap(2, 2));
    ASSERT_TRUE(control.executeNewRun());

    CqvProcessList back;
    CqvFilterSettingsList backFilters;
    control.getProcessListAndFilters(back, backFilters, true, false, false);
    QStringList ids;
    for (const auto& entry : backFilters) {
        QString id;
        entry.second.getString(filterNameKey, id);
        ids << id;
    }
    // In ID order, error marking left out.
    EXPECT_EQ(ids, (QStringList {"qvGamma", "qvSaturation", "qvUSM"}));
    EXPECT_FALSE(hasProcessItem("qvMarkErrorsQLR_1", back));

    // Compacting drops the inactive saturation and the error marking, and shares names in place.
    control.compactProcessList();
    EXPECT_EQ(control.getFilterIDs(), (QStringList {"qvGamma", "qvUSM"}));
    EXPECT_EQ(control.dumpProcessList(),
        "* * * Process list dump * * * START\n"
        "Filter: qvGamma\nInput : InputBitmap00\nOutput: qvGamma_OutputBitmap00\n"
        "Filter: qvUSM\nInput : qvGamma_OutputBitmap00\nOutput: OutputBitmap00\n"
        "* * * Process list dump * * * END\n");
    control.setInputBitmap(makeRgb16Bitmap(2, 2));
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 1, 0)[2], 65535 - 30001 + 4);

    // Removing the first filter makes the next read the input and run again.
    control.removeFilter("qvGamma");
    EXPECT_EQ(control.dumpProcessList(),
        "* * * Process list dump * * * START\n"
        "Filter: qvUSM\nInput : InputBitmap00\nOutput: OutputBitmap00\n"
        "* * * Process list dump * * * END\n");
    EXPECT_TRUE(control.hasWorkToDo());
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 1, 0)[2], 30001 + 4);

    control.reset();
    EXPECT_EQ(control.dumpProcessList(),
        "* * * Process list dump * * * START\n* * * Process list dump * * * END\n");
}

TEST_F(ControlTest, ShrinkDropsInactiveFiltersAndKeepsTheChain)
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    for (const auto& [id, value] :
        {std::make_pair("qvGamma", 5), std::make_pair("qvGradation", 0), std::make_pair("qvUSM", 2)}) {
        insertProcessItem(makeDefaultProcessItem(id), "+++end+++", list);
        CqvParameterSet settings = offset(value);
        settings.setValue(filterNameKey, id);
        filters.emplace_back(int(CqvOffsetTestFilter::typeId), settings);
    }
    CqvControl::shrinkProcessListAndFilters(list, filters, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back().getInputImages().front(), "qvGamma_OutputBitmap00");
    EXPECT_EQ(filters.size(), 2u);
    EXPECT_TRUE(isSingleChain(list));
}

TEST_F(ControlTest, BlackListedItemPassesItsInputThrough)
{
    CqvControl control("qvControlThread0000");
    install(control,
        {{"qvGradation", CqvInvertTestFilter::typeId, {}},
            {"qvUSM", CqvOffsetTestFilter::typeId, offset(9)}});
    CqvBitmapBase* input = makeRgb16Bitmap(2, 2);
    control.setInputBitmap(input);
    ASSERT_TRUE(control.executeNewRun());
    bool changed = false;
    ASSERT_TRUE(control.addToBlackList("qvGradation", changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(control.hasWorkToDo());
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 1, 1)[0], 1001 + 9);
    // The switched-off item's output name refers to the input bitmap itself.
    control.removeFromBlackList("qvGradation", changed);
    EXPECT_TRUE(changed);
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 1, 1)[0], 65535 - 1001 + 9);
}

namespace {
// Radius 2; each output row needs the input rows two above and two below it (within the
// image). Adds 1 to the red sample of the matching input row and records the output rows of
// every main phase as (first row in the bitmap, row count).
class CqvStripTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tstr");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    int inputHeight = 0;
    bool strips = true;
    QList<QPair<int, int>> passes;

    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override
    {
        inputHeight = inputs.at(0)->getHeight();
        return true;
    }
    void getInputRowRange(
        int outputFirstRow, int outputLastRow, int& inputFirstRow, int& inputLastRow) const override
    {
        inputFirstRow = qMax(0, outputFirstRow - 2);
        inputLastRow = qMin(inputHeight, outputLastRow + 2);
    }
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        auto* in = CqvRgb16Bitmap::castFrom(inputs.at(0));
        auto* out = CqvRgb16Bitmap::castFrom(outputs.at(0));
        const int outOffset = out->getTotalLinkOffset();
        const int inOffset = in->getTotalLinkOffset();
        for (int y = 0; y < out->getHeight(); ++y) {
            const int row = outOffset + y - inOffset;
            if (row < 0 || row >= in->getHeight()) return false;
            for (int x = 0; x < out->getWidth(); ++x) {
                CqvRgb16 p = *in->getPixelRef(x, row);
                p[0] = static_cast<unsigned short>(p[0] + 1);
                *out->getPixelRef(x, y) = p;
            }
        }
        passes << qMakePair(outOffset, out->getHeight());
        return true;
    }
    bool supportsStripProcessing() const override { return strips; }
    int getFilterRadius() const override { return 2; }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvStripTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }
};
} // namespace

TEST_F(ControlTest, GrowingInputIsProcessedWhereThePreviousPassStopped)
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvStripTestFilter::typeId))
        list.registerFilter<CqvStripTestFilter>(CqvStripTestFilter::typeId);
    CqvControl control("qvControlThread0000");
    install(control, {{"qvUSM", CqvStripTestFilter::typeId, {}}});
    auto* filter = filterOf<CqvStripTestFilter>(control, "qvUSM");
    CqvBitmapBase* input = makeRgb16Bitmap(4, 1000);
    input->setLegalRectBottom(500);
    control.setInputBitmap(input);

    // Rows within the radius of the frontier wait; so do the output rows that need them.
    ASSERT_TRUE(control.executeNewRun());
    CqvBitmapBase* output = control.getOutputBitmap(false);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->getLegalRectBottom(), 496);
    EXPECT_EQ(filter->passes, (QList<QPair<int, int>> {{0, 496}}));

    // The last rows arrive: the next pass starts at the first output row not yet written and
    // reaches the end.
    input->setLegalRectBottom(1000);
    control.markInputChanged();
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(filter->passes, (QList<QPair<int, int>> {{0, 496}, {496, 504}}));
    EXPECT_EQ(rgb16At(output, 3, 999)[0], 3000 + 999 + 1);
    EXPECT_EQ(rgb16At(output, 3, 496)[0], 3000 + 496 + 1);
    EXPECT_EQ(rgb16At(output, 3, 497)[0], 3000 + 497 + 1);
    EXPECT_EQ(output->getLegalRectBottom(), 1000);

    // A new input starts at row 0 again.
    CqvBitmapBase* next = makeRgb16Bitmap(4, 1000);
    next->setLegalRectBottom(100);
    control.setInputBitmap(next);
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(filter->passes.last(), qMakePair(0, 96));

    // Low memory forbids partial inputs; a filter without strips cancels without a line.
    control.setLowMemoryMode(true);
    control.markInputChanged();
    {
        CqvLogCapture log;
        EXPECT_FALSE(control.executeNewRun());
        const QStringList lines = log.lines();
        EXPECT_TRUE(lines.contains("qvDebug: CqvControl::execute : Error: Invalid input bitmap, legal rect' "
                                   "mechanism is forbidden!"));
        EXPECT_TRUE(lines.contains("qvDebug: CqvControl::execute : Warning: No input image available."));
    }
    control.setLowMemoryMode(false);
    filter->strips = false;
    {
        CqvLogCapture log;
        EXPECT_FALSE(control.executeNewRun());
        EXPECT_TRUE(log.lines().filter("CqvControl::execute").isEmpty())
            << log.lines().join('\n').toStdString();
    }
}

TEST_F(ControlTest, RunsOnAnyThreadOfItsOwner)
{
    // The colour server runs controls on its own threads, without the task control.
    CqvControl control("hotFolderControl");
    install(control, {{"qvUSM", CqvOffsetTestFilter::typeId, offset(2)}});
    control.setInputBitmap(makeRgb16Bitmap(3, 3));
    bool ok = false;
    QThread* owner = QThread::create([&] { ok = control.executeNewRun(); });
    owner->start();
    ASSERT_TRUE(owner->wait(20000));
    delete owner;
    EXPECT_TRUE(ok);
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 2, 2)[2], 30002 + 2);
}

TEST_F(ControlTest, OptionalLastInputsAndPostProcessingMode)
{
    CqvControl control("qvControlThread0000");
    install(control,
        {{"qvGamma", CqvInvertTestFilter::typeId, {}}, {"qvUSM", CqvOffsetTestFilter::typeId, offset(1)}});
    SqvPixelFilterStats stats;
    filterOf<CqvPixelTestFilter>(control, "qvGamma")->stats = &stats;
    CqvProcessItem item = makeDefaultProcessItem("qvGamma");
    item.setInputImages({"InputBitmap00", CqvControl::inputIRName}, false);
    control.setItemInputs(item);
    control.setInputBitmap(makeRgb16Bitmap(2, 2));

    // The missing infrared input is the item's last one: the filter gets one input fewer.
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(stats.lastInputCount, 1);
    control.setInputBitmapIR(makeRgb16Bitmap(2, 2));
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(stats.lastInputCount, 2);

    // In post-processing mode the intermediate bitmap goes once its reader has run.
    control.setPostProcessingMode(true);
    control.markInputChanged();
    ASSERT_TRUE(control.executeNewRun());
    QMutexLocker lock(&control.bitmapLock());
    EXPECT_EQ(control.getNamedBitmap("qvGamma_OutputBitmap00", false), nullptr);
    EXPECT_NE(control.getNamedBitmap("OutputBitmap00", false), nullptr);
    EXPECT_NE(control.getNamedBitmap(CqvControl::inputIRName, false), nullptr);
}

TEST_F(ControlTest, AHandedOverInputGoesWithItsLastReaderInPostProcessingMode)
{
    // handed over / post-processing mode / partial input (rows still arriving): input still held
    struct Case
    {
        bool handedOver;
        bool postProcessing;
        bool partial;
        bool kept;
    };
    const Case cases[] = {{true, true, false, false}, {false, true, false, true}, {true, false, false, true},
        {true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handedOver << c.postProcessing << c.partial);
        CqvControl control("qvControlThread0000");
        install(control,
            {{"qvGradation", CqvInvertTestFilter::typeId, {}}, {"qvUSM", CqvOffsetTestFilter::typeId, offset(100)}});
        control.setPostProcessingMode(c.postProcessing);
        CqvBitmapBase* input = makeRgb16Bitmap(5, 300);
        if (c.partial) input->setLegalRectBottom(150);
        if (c.handedOver)
            control.handOverInputBitmap(input);
        else
            control.setInputBitmap(input);
        ASSERT_TRUE(control.executeNewRun());
        QMutexLocker lock(&control.bitmapLock());
        EXPECT_EQ(control.getInputBitmap(false) != nullptr, c.kept);
        // The result is whole where the input was: rows that arrived, all of them when complete.
        const CqvBitmapBase* output = control.getOutputBitmap(false);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(rgb16At(output, 4, 149)[0], 65535 - (4000 + 149) + 100);
    }
}

// A step may give back its first input's rows only when that input goes right after it: in
// post-processing mode, handed over (or made by the chain), complete and read by no later step.
TEST_F(ControlTest, AStepMayConsumeOnlyAnInputThatGoesAfterIt)
{
    struct Case
    {
        bool handedOver;
        bool postProcessing;
        bool partial;
        bool readLater; // the second step reads the input too
        int firstOffers, secondOffers;
    };
    const Case cases[] = {{true, true, false, false, 1, 1}, {false, true, false, false, 0, 1},
        {true, false, false, false, 0, 0}, {true, true, true, false, 0, 0}, {true, true, false, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handedOver << c.postProcessing << c.partial << c.readLater);
        CqvControl control("qvControlThread0000");
        install(control,
            {{"qvGradation", CqvInvertTestFilter::typeId, {}},
                {"qvUSM", CqvOffsetTestFilter::typeId, offset(100)}});
        SqvPixelFilterStats first, second;
        filterOf<CqvPixelTestFilter>(control, "qvGradation")->stats = &first;
        filterOf<CqvPixelTestFilter>(control, "qvUSM")->stats = &second;
        if (c.readLater) {
            CqvProcessItem item = control.getProcessList().back();
            std::list<CqvQString> inputs = item.getInputImages();
            inputs.push_back(CqvQString(CqvControl::inputName));
            item.setInputImages(inputs, false);
            control.setItemInputs(item);
        }
        control.setPostProcessingMode(c.postProcessing);
        CqvBitmapBase* input = makeRgb16Bitmap(5, 300);
        if (c.partial) input->setLegalRectBottom(150);
        if (c.handedOver)
            control.handOverInputBitmap(input);
        else
            control.setInputBitmap(input);
        ASSERT_TRUE(control.executeNewRun());
        EXPECT_EQ(first.mains.load(), 1);
        EXPECT_EQ(first.consumeOffers.load(), c.firstOffers);
        EXPECT_EQ(second.consumeOffers.load(), c.secondOffers);
    }
}

// An input that gave back rows is not the picture any more: after a failed step it is gone, and
// the next run says there is no input instead of reading what is left.
TEST_F(ControlTest, AnInputThatGaveBackRowsGoesAlsoWhenItsStepFails)
{
    CqvParameterSet failing;
    failing.setValue("TestReleaseAndFail", true);
    CqvControl control("qvControlThread0000");
    install(control, {{"qvGradation", CqvInvertTestFilter::typeId, failing}});
    control.setPostProcessingMode(true);
    // 2.8 MB stored: storage in chunks that can be given back
    control.handOverInputBitmap(makeRgb16Bitmap(1000, 400));
    EXPECT_FALSE(control.executeNewRun());
    {
        QMutexLocker lock(&control.bitmapLock());
        EXPECT_EQ(control.getInputBitmap(false), nullptr);
    }
    CqvLogCapture log;
    EXPECT_FALSE(control.executeNewRun());
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvControl::execute : Warning: No input image available."))
        << log.lines().join('\n').toStdString();
}

TEST_F(ControlTest, MissingFirstInputEndsTheRun)
{
    CqvControl control("qvControlThread0000");
    install(control, {{"qvGamma", CqvInvertTestFilter::typeId, {}}});
    CqvProcessItem item = makeDefaultProcessItem("qvGamma");
    item.setInputImages({CqvControl::inputIRName, "InputBitmap00"}, false);
    control.setItemInputs(item);
    control.setInputBitmap(makeRgb16Bitmap(2, 2));
    CqvLogCapture log;
    EXPECT_FALSE(control.executeNewRun());
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvControl::execute : Error: No such input image name: InputBitmapIR00OptionalLastIn"))
        << log.lines().join('\n').toStdString();
}

TEST_F(ControlTest, WorkingSpaceBitmapAndLoggedDump)
{
    CqvControl control("qvControlThread0000");
    install(control,
        {{"qvGamma", CqvInvertTestFilter::typeId, {}}, {"qvUSM", CqvOffsetTestFilter::typeId, offset(1)}});
    CqvBitmapBase* input = makeRgb16Bitmap(2, 2);
    control.setInputBitmap(input);
    // Before the run the colour step has no output yet: the input stands in.
    EXPECT_EQ(control.getWorkingSpaceBitmap(), input);
    ASSERT_TRUE(control.executeNewRun());
    const CqvBitmapBase* working = control.getWorkingSpaceBitmap();
    EXPECT_NE(working, input);
    EXPECT_EQ(rgb16At(working, 1, 1)[1], 65535 - 2001);

    CqvLogCapture log;
    control.logProcessList();
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains("qvDebug: * * * Process list dump * * * START"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Filter: qvUSM"));
    EXPECT_TRUE(lines.contains("Input : qvGamma_OutputBitmap00"));
}
