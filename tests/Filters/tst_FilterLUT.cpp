/*
 * Checks the lookup-table filter through a small subclass whose tables are straight lines, so that
 * expected pixels can be worked out by hand. The plain tests drive the filter directly on small
 * bitmaps and look at output pixels, table lengths and a counter of table computations. The
 * fixture tests register the subclass with the filter list and run it inside a CqvControl, to
 * compare strips with a single pass and to see how a thrown exception ends the run. Both routes
 * pass the gain and the throw switch in as a CqvParameterSet.
 */
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterLUT.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QPoint>
#include <QtCore/QReadWriteLock>
#include <QtCore/QVector>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// Table c maps v to v x "TestGain" + c; active unless the gain is 1. "TestThrow" makes the
// activity question throw, as a subclass fault would.
class CqvGainLUTFilter : public CqvFilterLUT
{
public:
    // The fixture registers and installs the class under this one constant, so the two cannot
    // drift apart.
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tlut");

    CqvGainLUTFilter(const QString& controlId, std::atomic<bool>* cancelFlag)
        : CqvFilterLUT(controlId, cancelFlag)
    {
        // Virtual calls do not reach an override while the base constructor runs, so the reset of
        // this class's own fields has to be started here.
        CqvGainLUTFilter::resetToDefaults();
    }

    double gain = 1.0;
    bool throws = false;
    // Gain at the last snapshot. It starts equal to the default gain, so a fresh filter reports no
    // change.
    double snapshotGain = 1.0;
    // Shared with clones, so tables computed by a copy count here too; atomic because copies may
    // compute on different threads.
    std::shared_ptr<std::atomic<int>> tableComputations = std::make_shared<std::atomic<int>>(0);

    // Leaves snapshotGain alone: after a run at gain 0.5, a reset to 1.0 still shows up as a
    // change against the snapshot.
    void resetToDefaults() override
    {
        CqvFilterLUT::resetToDefaults();
        gain = 1.0;
        throws = false;
    }
    // Reports a change only if a value really differs, so setting the same gain twice returns
    // false the second time.
    bool setParameterHelper(const CqvParameterSet& parameters, bool) override
    {
        const double before = gain;
        const bool throwsBefore = throws;
        parameters.getValue("TestGain", gain);
        parameters.getValue("TestThrow", throws);
        return gain != before || throws != throwsBefore;
    }
    void checkParameters() override { }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override
    {
        CqvFilterLUT::getParameter(parameters);
        parameters.setValue("TestGain", gain);
        parameters.setValue("TestThrow", throws);
    }
    // The caller owns the returned copy. The counter is not among the values getParameter writes,
    // so it is handed over separately; the cancel flag is the same one for both filters.
    CqvFilterBase* clone() const override
    {
        auto* copy = new CqvGainLUTFilter(getControlId(), getCancelFlagPointer());
        copy->copyFrom(*this);
        copy->tableComputations = tableComputations;
        return copy;
    }
    // Fills entries 0 to inputLevels - 1 and does not resize, so the table must already be that
    // long. Values are neither rounded nor clamped: gain 2 gives 510 for entry 255 of channel 0.
    // The counter rises once per channel, hence by three for a full rebuild.
    void computeChannelTable(std::vector<float>& table, size_t inputLevels, size_t, int channel) override
    {
        ++*tableComputations;
        for (size_t v = 0; v < inputLevels; ++v) table[v] = float(double(v) * gain + channel);
    }
    // Stores the value that hasParameterSnapshotChanged compares with, keeping other users of
    // mTableLock out while it is written.
    void takeParameterSnapshot(const std::vector<CqvBitmapBase*>&) override
    {
        QWriteLocker lock(&mTableLock);
        snapshotGain = gain;
    }
    // The throw comes before the gain test, so it happens at gain 1 as well. It is a standard
    // exception, not one of the program's own, which lets the strip test see how a foreign
    // exception is turned into a logged one.
    bool isLookupTableActive() const override
    {
        if (throws) throw std::runtime_error("broken curve");
        return gain != 1.0;
    }
    // An exact comparison is enough, since snapshotGain is a plain copy of gain.
    bool hasParameterSnapshotChanged() const override { return gain != snapshotGain; }
    // Stays true at gain 1, where only the tables are inactive.
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    bool supportsBlackList() const override { return true; }
};

// Writes both keys each time, so a set made without the second argument also switches throwing
// off.
CqvParameterSet gainSettings(double gain, bool throws = false)
{
    CqvParameterSet set;
    set.setValue("TestGain", gain);
    set.setValue("TestThrow", throws);
    return set;
}

// Channel 0 stays below 6000, so a gain of 3.7 reaches at most about 22196 and nothing runs into
// the 16-bit limit. The fourth channel holds the column number, which can be checked without a
// reference picture.
std::unique_ptr<CqvBitmapT<RGBA16>> makeRgba16(int width, int height)
{
    auto bitmap = makeBitmap<RGBA16>(width, height, EqvColorMode_RGBIR);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(*bitmap, x, y)
                = pixelOf<RGBA16>({double((x * 37 + y * 11) % 6000), double(y * 3), 600, double(x)});
    return bitmap;
}
} // namespace

// The counter tells kept tables from rebuilt ones: 3 after the first run, still 3 after the
// repeat, 6 after the change of bit depth and 9 after the change of gain.
TEST(FilterLUT, TablesFollowTheInputBitDepthAndTheParameters)
{
    CqvGainLUTFilter filter("qvGradation", nullptr);
    filter.setParameter(gainSettings(0.5));
    auto g8 = makeBitmap<G8>(4, 2, EqvColorMode_Gray);
    pixel(*g8, 3, 1)[0] = 200;
    std::vector<CqvBitmapBase*> outputs;
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    ASSERT_EQ(outputs.size(), 1u); // a clone of the input was added
    // The list was passed in empty, so the added bitmap belongs to the test and must be freed
    // here.
    std::unique_ptr<CqvBitmapBase> out8(outputs[0]);
    EXPECT_EQ(filter.getTableLength(), 256u);
    EXPECT_EQ(*filter.tableComputations, 3); // three tables, also for grey
    EXPECT_EQ(pixel(*CqvBitmapT<G8>::castFrom(out8.get()), 3, 1)[0], 100);

    // The same parameters and bit depth: the tables are kept.
    outputs = {out8.get()};
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_EQ(*filter.tableComputations, 3);

    // A 16-bit input needs 65536 entries: computed again without a parameter change.
    auto g16 = makeBitmap<G16>(4, 2, EqvColorMode_Gray);
    // 40000 lies far beyond a 256-entry table; it becomes 20000 at gain 0.5 and later 10000 at
    // gain 0.25.
    pixel(*g16, 1, 1)[0] = 40000;
    auto out16 = makeBitmap<G16>(4, 2, EqvColorMode_Gray);
    outputs = {out16.get()};
    ASSERT_TRUE(runPhases(filter, g16.get(), outputs));
    EXPECT_EQ(filter.getTableLength(), 65536u);
    EXPECT_EQ(filter.getChannelTable(2).size(), 65536u);
    EXPECT_EQ(*filter.tableComputations, 6);
    EXPECT_EQ(pixel(*out16, 1, 1)[0], 20000);

    // A parameter change makes the tables stale.
    filter.setParameter(gainSettings(0.25));
    ASSERT_TRUE(runPhases(filter, g16.get(), outputs));
    EXPECT_EQ(*filter.tableComputations, 9);
    EXPECT_EQ(pixel(*out16, 1, 1)[0], 10000);
}

TEST(FilterLUT, OutputFormatNamesTheImageAndTheTableBitmap)
{
    struct Case
    {
        int kind; // 0: 8-bit grey, 1: 16-bit grey, 2: 16-bit four channels
        // One pixel per table entry: 256 x 1 holds the 256 entries of an 8-bit input, 256 x 256
        // the 65536 of a 16-bit one.
        QPoint tableSize;
        const char* modes;
        const char* types;
    };
    const Case cases[] = {
        {0, QPoint(256, 1), "2 1 1", "2 1 7"},
        {1, QPoint(256, 256), "2 1 1", "2 5 7"},
        {2, QPoint(256, 256), "2 7 7", "2 3 6"},
    };
    for (const Case& c : cases) {
        CqvGainLUTFilter filter("qvGradation", nullptr);
        std::unique_ptr<CqvBitmapBase> input;
        if (c.kind == 0)
            input = makeBitmap<G8>(30, 20, EqvColorMode_Gray);
        else if (c.kind == 1)
            input = makeBitmap<G16>(30, 20, EqvColorMode_Gray);
        else
            input = makeBitmap<RGBA16>(30, 20, EqvColorMode_RGBIR);
        // The formats are known after the setup alone, and also at the default gain, where the
        // tables are inactive.
        ASSERT_TRUE(filter.setupForRun({input.get()}));
        CqvParameterSet set;
        filter.getParameter(set);
        QVector<QPoint> sizes;
        set.getPointList("FilterNewSizeFull", sizes);
        EXPECT_EQ(sizes, (QVector<QPoint> {QPoint(30, 20), c.tableSize})) << c.kind;
        CqvQString modes;
        CqvQString types;
        set.getValue("FilterNewColorMode", modes);
        set.getValue("FilterNewPixelType", types);
        EXPECT_EQ(modes.toQString(), c.modes) << c.kind;
        EXPECT_EQ(types.toQString(), c.types) << c.kind;
    }
}

// The gain is left at 1 throughout, so no table is applied in either run.
TEST(FilterLUT, InactiveTablesCopyTheInputOrWriteNothing)
{
    CqvGainLUTFilter filter("qvGradation", nullptr);
    auto g8 = makeBitmap<G8>(3, 3, EqvColorMode_Gray);
    pixel(*g8, 1, 1)[0] = 77;
    // Output is the input: nothing written, success.
    std::vector<CqvBitmapBase*> outputs {g8.get()};
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_EQ(pixel(*g8, 1, 1)[0], 77);
    // Another output of the same type gets a copy.
    auto other = makeBitmap<G8>(3, 3, EqvColorMode_Gray);
    outputs = {other.get()};
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_EQ(pixel(*other, 1, 1)[0], 77);
}

TEST(FilterLUT, GreyRunWritesTableZeroIntoAFloatGreyTableBitmap)
{
    CqvGainLUTFilter filter("qvGradation", nullptr);
    filter.setParameter(gainSettings(2.0));
    auto g8 = makeBitmap<G8>(3, 3, EqvColorMode_Gray);
    auto out = makeBitmap<G8>(3, 3, EqvColorMode_Gray);
    // A second output is optional and receives the unclamped table, here one float for each of the
    // 256 entries.
    auto greyTable = makeBitmap<F1>(256, 1, EqvColorMode_Gray);
    std::vector<CqvBitmapBase*> outputs {out.get(), greyTable.get()};
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_FLOAT_EQ(pixel(*greyTable, 0, 0)[0], 0.0f);
    EXPECT_FLOAT_EQ(pixel(*greyTable, 100, 0)[0], 200.0f);
    EXPECT_FLOAT_EQ(pixel(*greyTable, 255, 0)[0], 510.0f);

    // Four float channels are the colour form: a grey run writes nothing into them.
    auto colourTable = makeBitmap<F4>(256, 1, EqvColorMode_RGBIR);
    outputs = {out.get(), colourTable.get()};
    // The new gain forces new tables, so a write would be visible: entry 100 would read 300
    // instead of the initial 0.
    filter.setParameter(gainSettings(3.0));
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_FLOAT_EQ(pixel(*colourTable, 100, 0)[0], 0.0f);
    // Too small for the table: untouched.
    auto small = makeBitmap<F1>(255, 1, EqvColorMode_Gray);
    // One entry short. Entry 100 would fit, so its 0 shows that the table is not written in part
    // either.
    outputs = {out.get(), small.get()};
    ASSERT_TRUE(runPhases(filter, g8.get(), outputs));
    EXPECT_FLOAT_EQ(pixel(*small, 100, 0)[0], 0.0f);
}

TEST(FilterLUT, MissingInputThrowsWithItsCallTrace)
{
    CqvGainLUTFilter filter("qvGradation", nullptr);
    std::vector<CqvBitmapBase*> outputs;
    // The first phase reports a missing input by returning false; the main phase throws.
    EXPECT_FALSE(filter.executePre({}, outputs));
    try {
        filter.executeMain({}, outputs);
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 3);
        EXPECT_EQ(e.getMessage(), "CqvFilterLUT::executeMain : Missing input bitmap.");
        EXPECT_EQ(e.getCallTrace(), QStringList {"CqvFilterLUT::executeMain"});
    }
}

namespace {
class FilterLUTControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& list = CqvSingleton<CqvFilterList>::instance();
        // SetUp runs before each test but the list is a singleton that outlives them, so the
        // factory is registered only once.
        if (!list.hasFactory(CqvGainLUTFilter::typeId))
            list.registerFilter<CqvGainLUTFilter>(CqvGainLUTFilter::typeId);
    }
    static void install(CqvControl& control, const CqvParameterSet& settings)
    {
        installSingleFilter(control, "qvGradation", int(CqvGainLUTFilter::typeId), settings);
    }
};
} // namespace

TEST_F(FilterLUTControl, ParallelStripsEqualOneSerialPassAndKeepTheFourthChannel)
{
    auto input = makeRgba16(97, 1000);
    CqvGainLUTFilter serial("qvGradation", nullptr);
    // The fractional gain makes most products need rounding, so strips that rounded differently
    // from the single pass would show up.
    serial.setParameter(gainSettings(3.7));
    auto expected = makeBitmap<RGBA16>(97, 1000, EqvColorMode_RGBIR);
    std::vector<CqvBitmapBase*> outputs {expected.get()};
    ASSERT_TRUE(runPhases(serial, input.get(), outputs));

    CqvControl control("qvControlThread0000");
    install(control, gainSettings(3.7));
    // Hands over a copy, because input still owns its bitmap.
    control.setInputBitmap(input->clone());
    ASSERT_TRUE(control.executeNewRun());
    const auto* output = CqvBitmapT<RGBA16>::castFrom(control.getOutputBitmap(false));
    ASSERT_NE(output, nullptr);
    int wrong = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 97; ++x) {
            const RGBA16 a = pixel(*output, x, y);
            const RGBA16 b = pixel(*expected, x, y);
            for (int c = 0; c < 4; ++c) wrong += a[c] != b[c];
            // Compares with the column itself, not with the serial result, so an error common to
            // both passes is found too: column 50 must stay 50 and not become 185.
            wrong += a[3] != x;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FilterLUTControl, ExceptionOnAStripThreadEndsTheRunWithALogLine)
{
    CqvControl control("qvControlThread0000");
    install(control, gainSettings(2.0, true));
    control.setInputBitmap(makeRgba16(16, 1000).release());
    // Capturing starts after the setup, so the lines come from the run itself.
    CqvLogCapture log;
    EXPECT_FALSE(control.executeNewRun());
    // The phase guard of the strip thread logs the exception the filter turned into its own.
    const QStringList lines = log.lines().filter("Exception in filter");
    // Must stop the test when nothing was logged, because first() needs a non-empty list.
    ASSERT_FALSE(lines.isEmpty()) << log.text().toStdString();
    EXPECT_TRUE(lines.first().contains("A systemexception occured.")) << lines.first().toStdString();
}
