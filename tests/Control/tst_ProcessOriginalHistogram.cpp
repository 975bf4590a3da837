/*
 * Runs CqvProcessOriginalHistogramData from start to end on scanner sources and small TIFF files:
 * a good run must hand out exactly one histogram, a cancelled or failed one none. A test fills a
 * parameter record, builds the process from it, connects an SqvHistogramReceiver and then waits,
 * because results sent by the control's thread reach the main thread only as queued signals.
 * Histograms are judged mostly by their pixel totals, which depend on the image size and not on
 * the picture. The receiver is declared after the process, so its connections are gone before the
 * process is destroyed.
 */
#include "Control/qvProcessOriginalHistogramData.h"
#include "Render/qvRenderHistogram.h"
#include "qvProcessTestSupport.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvProcessTest;

namespace {
// Collects the histograms of one run (and owns them, as a receiver does).
struct SqvHistogramReceiver
{
    std::vector<std::unique_ptr<CqvRenderHistogram>> histograms;
    QStringList states;
    // Lives on the main thread: what the control's thread emits arrives queued, as it does
    // at every real receiver.
    QObject context;

    // Both connections use context as their receiver object, so they end with it. As the last
    // member, context is destroyed first, and no lambda can then reach the two lists once they are
    // gone.
    void connectTo(CqvProcessOriginalHistogramData& process)
    {
        // The signal carries a raw pointer; wrapping it on arrival is what frees it at the end of
        // the test.
        QObject::connect(&process, &CqvProcessOriginalHistogramData::signalOriginalHistogramReady, &context,
            [this](CqvRenderHistogram* histogram) { histograms.emplace_back(histogram); });
        QObject::connect(&process, &CqvProcessBase::signalState, &context,
            [this](QString state) { states << state; });
    }
    // Waits for the first histogram, then a little longer for a second that must not come.
    bool waitForOne()
    {
        // Gives up with false when the time limit passes without a histogram, so callers can stop
        // before they index an empty list.
        if (!waitUntil([this] { return !histograms.empty(); })) return false;
        // The condition never holds, so this wait uses up its whole limit of 300 while queued
        // signals are delivered. Its result says nothing and is dropped.
        waitUntil([] { return false; }, 300);
        return true;
    }
};

// Copies the bins of one channel, 0 to 3, into a plain vector. All four arrays are fetched because
// getHistograms fills them in one call; channel is not checked and must stay inside arrays.
std::vector<quint64> counts(const CqvRenderHistogram& histogram, int channel)
{
    CqvArray arrays[4];
    histogram.getHistograms(&arrays[0], &arrays[1], &arrays[2], &arrays[3]);
    std::vector<quint64> result;
    for (quint64 i = 0; i < arrays[channel].size(); ++i) result.push_back(quint64(arrays[channel][i]));
    return result;
}

// The sum over the bins is the number of pixels counted: an image of 300 x 150 gives 45000 in a
// channel, whatever its colours are.
quint64 total(const CqvRenderHistogram& histogram, int channel)
{
    quint64 sum = 0;
    for (quint64 n : counts(histogram, channel)) sum += n;
    return sum;
}

// A step whose main phase fails.
class CqvFailingTestFilter : public CqvStepTestFilter<NqvFilterTypeId::fromText("tfal")>
{
public:
    using CqvStepTestFilter::CqvStepTestFilter;
    // The same value as the template argument of the base. The failing chain test both registers
    // the class and appends it to the process list under this id.
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tfal");
    // The copy gets the same cancel flag pointer, so it watches the same flag as the filter it was
    // made from.
    CqvFilterBase* clone() const override { return new CqvFailingTestFilter(getControlId(), getCancelFlagPointer()); }
    // Touches no bitmap and sets no flag; the return value alone reports the failure.
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return false; }
};

class ProcessOriginalHistogramTest : public ::testing::Test
{
protected:
    void SetUp() override { setUpProcessTests(); }
};
} // namespace

TEST_F(ProcessOriginalHistogramTest, AMainExposureScanGivesOneHistogramOfTheWholeImage)
{
    SqvProcessParameters parameters = scanParameters();
    CqvProcessOriginalHistogramData process(parameters, nullptr);
    EXPECT_EQ(process.objectName(), QStringLiteral("CqvProcessOriginalHistogramData"));
    EXPECT_TRUE(process.getProcessTitle().isEmpty());
    ASSERT_TRUE(process.isInitialised());
    SqvHistogramReceiver receiver;
    receiver.connectTo(process);
    ASSERT_TRUE(receiver.waitForOne());
    ASSERT_EQ(receiver.histograms.size(), 1u);
    // Each colour channel must have counted all 45000 pixels. A histogram of a part of the image,
    // or one filled twice, would miss this number.
    for (int channel = 0; channel < 3; ++channel) EXPECT_EQ(total(*receiver.histograms[0], channel), 300u * 150u);
    EXPECT_TRUE(receiver.states.contains(QStringLiteral("Processing...")));
    EXPECT_FALSE(process.hasStartFailed());
}

// Five steps go in and only qvTestKeep may come out. The two entries of type EqvFilterTypeId_CMS
// have different item names, so both the colour step and the error marking step are covered.
TEST_F(ProcessOriginalHistogramTest, TheCorrectionStepsAreTakenOutAndACopyKeepsItsValues)
{
    SqvProcessParameters parameters = scanParameters();
    CqvParameterSet keep;
    keep.setValue("TestStrength", 1);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvGradation"),
        EqvFilterTypeId_Gradation);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestKeep"), CqvTestFilter::typeId,
        keep);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvScc_1"), EqvFilterTypeId_CMS);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvUSM"), EqvFilterTypeId_USM);
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvMarkErrorsQLR_1"),
        EqvFilterTypeId_CMS);
    CqvProcessOriginalHistogramData process(parameters, nullptr);
    ASSERT_TRUE(process.isInitialised());
    // The frame changes after the process took its copy.
    parameters.wantedWidth = 17;
    parameters.processList.clear();
    // The record now says 17 and has an empty process list; the process must still see the 300 it
    // was built with.
    EXPECT_EQ(process.getParameters()->wantedWidth, 300);

    SqvHistogramReceiver receiver;
    receiver.connectTo(process);
    ASSERT_TRUE(receiver.waitForOne());
    // The list is checked twice: in the parameters the process holds and in the filters its
    // control really runs. A step removed from only one of them would show here.
    EXPECT_EQ(itemIds(process.getParameters()->processList), QStringList {"qvTestKeep"});
    EXPECT_EQ(process.getControl()->getFilterIDs(), QStringList {"qvTestKeep"});
    EXPECT_EQ(total(*receiver.histograms[0], 1), 300u * 150u);
}

TEST_F(ProcessOriginalHistogramTest, AFileSourceRunsEndToEnd)
{
    const QString path = writeTiffSource(QStringLiteral("histogram.tif"), 40, 30);
    ASSERT_FALSE(path.isEmpty());
    CqvProcessOriginalHistogramData process(fileParameters(path, 40, 30), nullptr);
    ASSERT_TRUE(process.isInitialised());
    SqvHistogramReceiver receiver;
    receiver.connectTo(process);
    ASSERT_TRUE(receiver.waitForOne());
    ASSERT_EQ(receiver.histograms.size(), 1u);
    // Red is the column number: every column of 30 rows once.
    const std::vector<quint64> red = counts(*receiver.histograms[0], 0);
    // Without this check a histogram with too few bins would pass, because the loop below runs
    // only over the bins that exist.
    ASSERT_GE(red.size(), 40u);
    // Column x has the red value x in its 30 rows, so bins 0 to 39 hold 30 each, 1200 pixels in
    // all, and the bins above stay at 0.
    for (size_t x = 0; x < red.size(); ++x) EXPECT_EQ(red[x], x < 40 ? 30u : 0u) << x;
}

// The sizes tell the two sources apart: the supplied bitmap has 20 x 10 pixels, the file 40 x 30.
// Copies of a record share one slot for the bitmap, and the first run to take it empties it for
// the others.
TEST_F(ProcessOriginalHistogramTest, ASuppliedBitmapGoesToOneCopyOfTheRecordOnly)
{
    const QString path = writeTiffSource(QStringLiteral("shared.tif"), 40, 30);
    ASSERT_FALSE(path.isEmpty());
    SqvProcessParameters record = fileParameters(path, 40, 30);
    auto* supplied = new CqvBitmapT<NqvTestPixels::RGBA8>;
    ASSERT_TRUE(supplied->createBitmap(CqvSizeT<int>(20, 10), EqvColorMode_RGB, 0));
    supplied->fill(0.5f);
    // The slot takes ownership of the bitmap. It has to be filled before the copies are made, as a
    // later reset on the record would not reach them.
    record.suppliedBitmap.reset(supplied);
    const SqvProcessParameters first = record;
    const SqvProcessParameters second = record;

    std::vector<quint64> totals;
    // The runs follow one another, so it is certain which copy takes the bitmap: the first gives
    // 200, and the second finds the slot empty and reads the file, giving 1200.
    for (const SqvProcessParameters* copy : {&first, &second}) {
        CqvProcessOriginalHistogramData process(*copy, nullptr);
        ASSERT_TRUE(process.isInitialised());
        SqvHistogramReceiver receiver;
        receiver.connectTo(process);
        ASSERT_TRUE(receiver.waitForOne());
        totals.push_back(total(*receiver.histograms[0], 0));
    }
    EXPECT_EQ(totals, (std::vector<quint64> {20u * 10u, 40u * 30u}));
    // The record was never run itself, yet its slot is empty too, as it is the one the copies
    // share.
    EXPECT_FALSE(record.suppliedBitmap.isSet());
}

TEST_F(ProcessOriginalHistogramTest, ErasingFromTheQueueCancelsTheRun)
{
    CqvProcessOriginalHistogramData process(scanParameters(), nullptr);
    ASSERT_TRUE(process.isInitialised());
    SqvHistogramReceiver receiver;
    receiver.connectTo(process);
    std::vector<bool> finished;
    QObject::connect(&process, &CqvProcessOriginalHistogramData::signalScanningFinished, &receiver.context,
        [&](bool ok) { finished.push_back(ok); });
    process.slotEraseFromQueue();
    EXPECT_TRUE(process.isCancelled());
    // Checked without waiting in between, so the signal has to be sent while slotEraseFromQueue
    // runs, with false as its result, and only once.
    EXPECT_EQ(finished, std::vector<bool> {false});
    // No wait has come before this, so a state queued by the control's thread cannot have been
    // delivered ahead of this one.
    EXPECT_EQ(receiver.states.first(), QStringLiteral("Dequeued"));
    // Leaves time for a histogram that was already on its way; it must not arrive after the
    // cancel.
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(receiver.histograms.empty());
}

// Covers four cases: a further input from deepstackFactor or from the infrared scan, each with and
// without low-memory mode. The further input must not be counted, so the total stays at 45000.
TEST_F(ProcessOriginalHistogramTest, FurtherExposuresJoinTheFinalRunAsInputs)
{
    // In low-memory mode the control takes each bitmap only when it is complete.
    for (const auto& [infrared, lowMemory] : {std::pair(false, false), std::pair(true, false),
             std::pair(false, true), std::pair(true, true)}) {
        // The two traces name the case in a failure message, as all four share the same checks.
        SCOPED_TRACE(infrared);
        SCOPED_TRACE(lowMemory);
        SqvProcessParameters parameters = scanParameters();
        parameters.deepstackFactor = infrared ? 0.0 : 2.0;
        parameters.infraredScan = infrared;
        parameters.lowMemoryMode = lowMemory;
        CqvProcessOriginalHistogramData process(parameters, nullptr);
        ASSERT_TRUE(process.isInitialised());
        SqvHistogramReceiver receiver;
        receiver.connectTo(process);
        ASSERT_TRUE(receiver.waitForOne());
        ASSERT_EQ(receiver.histograms.size(), 1u);
        EXPECT_EQ(total(*receiver.histograms[0], 2), 300u * 150u);
    }
}

TEST_F(ProcessOriginalHistogramTest, AFailingChainCancelsTheRunFromTheControlThread)
{
    // Comes before the process is built, because the chain refers to the filter by its type id.
    CqvSingleton<CqvFilterList>::instance().registerFilter<CqvFailingTestFilter>(CqvFailingTestFilter::typeId);
    SqvProcessParameters parameters = scanParameters();
    appendFilter(parameters.processList, parameters.filterList, QStringLiteral("qvTestFail"),
        CqvFailingTestFilter::typeId);
    // Held by pointer so that the test can destroy the process itself at the end, while the
    // receiver is still connected.
    auto process = std::make_unique<CqvProcessOriginalHistogramData>(parameters, nullptr);
    ASSERT_TRUE(process->isInitialised());
    SqvHistogramReceiver receiver;
    receiver.connectTo(*process);
    // The failure is noticed on the control's thread, so the flag has to be polled. Seeing it set
    // does not yet mean that the bitmaps are gone, hence the second wait below.
    ASSERT_TRUE(waitUntil([&] { return process->isCancelled(); }));
    // The bitmaps are freed on the main thread once the handler let the cancel mutex go.
    EXPECT_TRUE(waitUntil([&] {
        CqvControl* control = process->getControl();
        // The input bitmap is shared with the control's thread, so it is looked at only under its
        // lock. The lock is released after each try, or the freeing could never go ahead.
        QMutexLocker lock(&control->bitmapLock());
        return control->getInputBitmap(false) == nullptr;
    }));
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(receiver.histograms.empty());
    process.reset();
}

// With deepstackFactor at 2.0 and the first exposure skipped, the control is given an input that
// is not the main RGB scan. The run must report this and stop, not make a histogram of the wrong
// image.
TEST_F(ProcessOriginalHistogramTest, AControlInputOtherThanTheMainExposureFailsTheRun)
{
    SqvProcessParameters parameters = scanParameters();
    parameters.deepstackFactor = 2.0;
    parameters.skipFirstExposure = true;
    // Has to exist before the process, since the first message is logged while the process is
    // being set up.
    CqvLogCapture log;
    CqvProcessOriginalHistogramData process(parameters, nullptr);
    ASSERT_TRUE(process.isInitialised());
    SqvHistogramReceiver receiver;
    receiver.connectTo(process);
    // Read before any waiting: the start step has to have logged this by now. The second message
    // comes from the end of the control's run and is looked for only after the error state has
    // arrived.
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvProcessOriginalHistogramData::slotStartProcess : "
                                                    "Error: Control's input bitmap is not the first RGB scan image!")));
    ASSERT_TRUE(waitUntil([&] { return receiver.states.contains(QStringLiteral("Filter error")); }));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvProcessOriginalHistogramData::slotControlFinished "
                                                    ": Error: Could not receive control's in. bmp.!")));
    EXPECT_TRUE(waitUntil([&] { return process.isCancelled(); }));
    EXPECT_TRUE(receiver.histograms.empty());
}

TEST_F(ProcessOriginalHistogramTest, WithPassListsEachExposureRunsOnItsOwnBeforeTheFinalRun)
{
    for (const bool infrared : {false, true}) {
        SCOPED_TRACE(infrared);
        SqvProcessParameters parameters = scanParameters();
        parameters.deepstackFactor = 2.0;
        parameters.infraredScan = infrared;
        // Any pass chain makes the run take the exposures one by one.
        appendFilter(parameters.passProcessList, parameters.passFilterList, QStringLiteral("qvTestKeep"),
            CqvTestFilter::typeId);
        CqvProcessOriginalHistogramData process(parameters, nullptr);
        ASSERT_TRUE(process.isInitialised());
        SqvHistogramReceiver receiver;
        receiver.connectTo(process);
        ASSERT_TRUE(receiver.waitForOne());
        // The control runs several times here, but the runs for single exposures must not send a
        // histogram of their own.
        ASSERT_EQ(receiver.histograms.size(), 1u);
        EXPECT_EQ(total(*receiver.histograms[0], 0), 300u * 150u);
        // The end of an earlier pass must not be taken for a failure of the whole run.
        EXPECT_FALSE(process.isCancelled());
    }
}
