// Strip-wise passes over a growing input and the strip plan of the parallel main phase.
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Image/qvBitmapT.h"
#include "qvPixelTestFilters.h"
#include "qvTestEnv.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPoint>
#include <QtCore/QThreadPool>
#include <QtCore/QVector>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace NqvProcessList;

namespace {
// A filter whose every output row depends on its neighbours, so that a row computed twice, too
// early or never shows in the result. Same size: output row r sums input rows r-2 … r+2 (edges
// clamped). With "TestNewHeight" twice the input height: output row r reads input rows
// r/2 - 1 … r/2 + 1. Rows are root rows; the views the control hands in start further down.
class CqvNeighbourTestFilter : public CqvPixelTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tnbr");
    using CqvPixelTestFilter::CqvPixelTestFilter;
    int inputHeight = 0;

    unsigned short map(unsigned short value) const override { return value; }
    void resetToDefaults() override { }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    bool supportsStripProcessing() const override { return true; }
    int getFilterRadius() const override { return 2; }
    CqvFilterBase* clone() const override
    {
        auto* copy = cloneWithParameters<CqvNeighbourTestFilter>();
        copy->inputHeight = inputHeight;
        return copy;
    }
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override
    {
        inputHeight = inputs.at(0)->getHeight();
        return true;
    }
    void getInputRowRange(int first, int last, int& inputFirst, int& inputLast) const override
    {
        if (newHeight > 0) {
            inputFirst = qMax(0, first / 2 - 1);
            inputLast = qMin(inputHeight, (last - 1) / 2 + 2);
        } else {
            inputFirst = qMax(0, first - 2);
            inputLast = qMin(inputHeight, last + 2);
        }
    }
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        auto* in = CqvRgb16Bitmap::castFrom(inputs.at(0));
        auto* out = CqvRgb16Bitmap::castFrom(outputs.at(0));
        if (!in || !out) return false;
        const int inOffset = in->getTotalLinkOffset();
        const int outOffset = out->getTotalLinkOffset();
        const int reach = newHeight > 0 ? 1 : 2;
        for (int y = 0; y < out->getHeight(); ++y) {
            const int centre = newHeight > 0 ? (outOffset + y) / 2 : outOffset + y;
            for (int x = 0; x < out->getWidth(); ++x) {
                unsigned sum = 0;
                for (int k = -reach; k <= reach; ++k) {
                    const int row = qBound(0, centre + k, inputHeight - 1) - inOffset;
                    // A view reaches the filter radius beyond its rows, into its root's rows.
                    if (row < -2 || row >= in->getHeight() + 2) return false;
                    sum += unsigned(k + 3) * in->getPixelRef(x, row)->operator[](0);
                }
                CqvRgb16& target = *out->getPixelRef(x, y);
                target[0] = static_cast<unsigned short>(sum);
                target[1] = static_cast<unsigned short>(outOffset + y);
                target[2] = 7;
            }
        }
        return true;
    }
};

// A filter whose strip at the top of the image waits until every other strip of the pass is
// done (at most the tests' patience). Workers that each take the next free strip finish the
// others meanwhile; strips run in batches would keep the rest waiting behind the top one. The
// counts are shared with the clones. "TestProgress" turns the control's full-area progress on.
class CqvStallingTestFilter : public CqvPixelTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tstl");
    using CqvPixelTestFilter::CqvPixelTestFilter;

    struct SqvShared
    {
        std::atomic<int> strips {0};
        std::atomic<int> othersDone {0};
        std::atomic<bool> topWaitedInVain {false};
    };
    std::shared_ptr<SqvShared> shared = std::make_shared<SqvShared>();

    unsigned short map(unsigned short value) const override { return value; }
    void resetToDefaults() override { }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    CqvFilterBase* clone() const override
    {
        auto* copy = cloneWithParameters<CqvStallingTestFilter>();
        copy->shared = shared;
        copy->stats = stats;
        return copy;
    }
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        const int total = shared->strips.load();
        if (outputs.at(0)->getTotalLinkOffset() == 0 && total > 1) {
            QElapsedTimer waited;
            waited.start();
            while (shared->othersDone.load() < total - 1 && waited.elapsed() < NqvTestEnv::kPatienceMs)
                QThread::msleep(1);
            if (shared->othersDone.load() < total - 1) shared->topWaitedInVain = true;
            return CqvPixelTestFilter::executeMain(inputs, outputs);
        }
        const bool ok = CqvPixelTestFilter::executeMain(inputs, outputs);
        ++shared->othersDone;
        return ok;
    }
};

// The first of the rows [0, rows) in which the two bitmaps differ; -1 when none does.
int firstDifferingRow(const CqvRgb16Bitmap& a, const CqvRgb16Bitmap& b, int rows)
{
    if (a.getWidth() != b.getWidth() || rows > a.getHeight() || rows > b.getHeight()) return 0;
    const size_t bytes = size_t(a.getWidth()) * sizeof(CqvRgb16);
    for (int y = 0; y < rows; ++y)
        if (std::memcmp(a.getLineRef(y).get(), b.getLineRef(y).get(), bytes) != 0) return y;
    return -1;
}

// No legal rect, or one that reaches the last row.
bool isComplete(const CqvBitmapBase& bitmap)
{
    return bitmap.getLegalRectBottom() == -1 || bitmap.getLegalRectBottom() == bitmap.getHeight();
}

class ControlStripsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& list = CqvSingleton<CqvFilterList>::instance();
        if (!list.hasFactory(CqvNeighbourTestFilter::typeId))
            list.registerFilter<CqvNeighbourTestFilter>(CqvNeighbourTestFilter::typeId);
    }

    static void install(CqvControl& control, bool parallel, int newHeight)
    {
        CqvProcessList list;
        CqvFilterSettingsList filters;
        insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvUSM")), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, QStringLiteral("qvUSM"));
        settings.setValue("TestParallel", parallel);
        if (newHeight > 0) {
            settings.setValue("TestNewWidth", 8);
            settings.setValue("TestNewHeight", newHeight);
        }
        filters.emplace_back(int(CqvNeighbourTestFilter::typeId), settings);
        control.setProcessListAndFilters(list, filters);
    }

    // Channel 0 and 1 of every output pixel, row by row.
    static std::vector<unsigned> outputSamples(CqvControl& control)
    {
        std::vector<unsigned> samples;
        const CqvBitmapBase* output = control.getOutputBitmap(false);
        if (!output) return samples;
        for (int y = 0; y < output->getHeight(); ++y)
            for (int x = 0; x < output->getWidth(); ++x) {
                const CqvRgb16 p = rgb16At(output, x, y);
                samples.push_back(unsigned(p[0]) << 16 | p[1]);
            }
        return samples;
    }
};
} // namespace

TEST(ControlStripPlan, StripsOfAtLeast64RowsInAtMost20Batches)
{
    struct Case
    {
        int height;
        int threads;
        int clones;
        int strips;
    };
    const Case cases[] = {
        {6400, 1, 0, 0}, // one worker thread never splits
        {127, 8, 1, 1}, // too short for two strips of 64 rows
        {6400, 7, 7, 98}, // 7 x floor(min(100, 140) / 7): 14 batches
        {1000, 7, 7, 14}, // 15 whole strips of 64 rows, cut to a multiple of 7: 2 batches
        {128, 16, 2, 2},
        {100000, 15, 15, 300}, // capped at 20 batches
        {0, 8, 0, 0},
    };
    for (const Case& c : cases) {
        const CqvControl::SqvStripPlan plan = CqvControl::planStrips(c.height, c.threads);
        const bool split = c.clones >= 2;
        EXPECT_EQ(plan.clones >= 2, split) << c.height << " rows, " << c.threads << " threads";
        if (!split) continue;
        EXPECT_EQ(plan.clones, c.clones) << c.height << " rows, " << c.threads << " threads";
        EXPECT_EQ(plan.strips, c.strips) << c.height << " rows, " << c.threads << " threads";
        EXPECT_LE(plan.strips / plan.clones, 20);
    }
}

TEST(ControlStripPlan, StripsCoverTheOutputTallestFirst)
{
    std::unique_ptr<CqvRgb16Bitmap> bitmap(makeRgb16Bitmap(3, 1000));
    CqvNeighbourTestFilter filter(QStringLiteral("qvUSM"), nullptr);
    std::vector<CqvRectT<int>> in;
    std::vector<CqvRectT<int>> out;
    CqvControl::splitIntoStrips(filter, 14, *bitmap, *bitmap, in, out);
    ASSERT_EQ(out.size(), 14u);
    int top = 0;
    for (size_t k = 0; k < out.size(); ++k) {
        EXPECT_EQ(out[k].top, top);
        EXPECT_EQ(out[k].height(), k < 6 ? 72 : 71) << k;
        EXPECT_EQ(out[k].width(), 3);
        EXPECT_EQ(in[k], out[k]); // one size: the same rows
        top = out[k].bottom;
    }
    EXPECT_EQ(top, 1000);

    // A resized output asks the filter for the input rows of each strip.
    std::unique_ptr<CqvRgb16Bitmap> tall(makeRgb16Bitmap(3, 2000));
    filter.newHeight = 2000;
    filter.inputHeight = 1000;
    CqvControl::splitIntoStrips(filter, 4, *bitmap, *tall, in, out);
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0], CqvRectT<int>(0, 0, 3, 251));
    EXPECT_EQ(in[1], CqvRectT<int>(0, 249, 3, 501));
    EXPECT_EQ(in[3], CqvRectT<int>(0, 749, 3, 1000));
}

TEST_F(ControlStripsTest, RadiusTwoFilterContinuesAtTheFirstUnwrittenRow)
{
    CqvControl control("qvControlThread0000");
    install(control, false, 0);
    CqvBitmapBase* input = makeRgb16Bitmap(4, 1000);
    input->setLegalRectBottom(500);
    control.setInputBitmap(input);
    ASSERT_TRUE(control.executeNewRun());
    CqvBitmapBase* output = control.getOutputBitmap(false);
    ASSERT_NE(output, nullptr);
    // Rows 498 and 499 wait (radius); output rows 496 and 497 need them.
    EXPECT_EQ(output->getLegalRectBottom(), 496);

    input->setLegalRectBottom(1000);
    control.markInputChanged();
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_TRUE(isComplete(*output));
    // Rows 496 and 497 were written by the second pass, not skipped between the two.
    for (int y : {495, 496, 497, 498}) EXPECT_EQ(rgb16At(output, 0, y)[1], y) << y;
}

// A growing input gives exactly what one pass over the complete input gives, whatever the
// growth step, with and without the parallel main phase, for same-size and resized outputs.
TEST_F(ControlStripsTest, IncrementalPassesEqualOneWholePass)
{
    constexpr int kHeight = 640;
    for (const int newHeight : {0, 2 * kHeight}) {
        for (const bool parallel : {false, true}) {
            CqvControl whole("qvControlThread0000");
            install(whole, parallel, newHeight);
            whole.setInputBitmap(makeRgb16Bitmap(8, kHeight));
            ASSERT_TRUE(whole.executeNewRun());
            const std::vector<unsigned> expected = outputSamples(whole);
            ASSERT_FALSE(expected.empty());

            for (const int step : {1, 63, 64, 100, 300}) {
                const std::string label = "step " + std::to_string(step) + (parallel ? ", parallel" : "")
                    + (newHeight ? ", 2x" : "");
                CqvControl control("qvControlThread0001");
                install(control, parallel, newHeight);
                CqvBitmapBase* input = makeRgb16Bitmap(8, kHeight);
                int legal = step;
                input->setLegalRectBottom(legal);
                control.setInputBitmap(input);
                control.executeNewRun();
                while (legal < kHeight) {
                    legal = qMin(kHeight, legal + step);
                    input->setLegalRectBottom(legal);
                    control.markInputChanged();
                    control.executeNewRun(); // a pass may have nothing to do yet
                }
                const CqvBitmapBase* output = control.getOutputBitmap(false);
                ASSERT_NE(output, nullptr) << label;
                EXPECT_TRUE(isComplete(*output)) << label;
                EXPECT_EQ(outputSamples(control), expected) << label;
            }
        }
    }
}

// The real scaling step over an input that another thread fills strip by strip, as a scanner
// does (moving the legal-rect bottom, -1 at the end) while the control runs pass after pass:
// after every pass, the rows the output marks valid are those of one pass over the complete
// input. At unchanged size the step copies; strips of 150 rows run in parallel, those of 16 do
// not.
TEST_F(ControlStripsTest, ScalingPassesOverAScannedInputMarkOnlyFinishedRowsValid)
{
    constexpr int kWidth = 96;
    constexpr int kHeight = 400;
    const std::unique_ptr<CqvRgb16Bitmap> source(makeRgb16Bitmap(kWidth, kHeight));
    ASSERT_TRUE(source);
    const size_t rowBytes = size_t(kWidth) * sizeof(CqvRgb16);
    const auto installScaling = [](CqvControl& control, const QPoint& size) {
        CqvProcessList list;
        insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvScaling")), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, QStringLiteral("qvScaling"));
        settings.setValue("FilterNewSizeFull", QVector<QPoint> {size});
        settings.setValue("ScaleInterpolationID", 4);
        settings.setValue("ScaleNyquistCorrectness", true);
        control.setProcessListAndFilters(list, {{int(EqvFilterTypeId_Scale), settings}});
    };

    for (const QPoint size : {QPoint(kWidth, kHeight), QPoint(64, 270), QPoint(120, 560)}) {
        CqvControl whole("qvControlThread0000");
        installScaling(whole, size);
        whole.setInputBitmap(source->clone());
        ASSERT_TRUE(whole.executeNewRun());
        const auto* expected = CqvRgb16Bitmap::castFrom(whole.getOutputBitmap(false));
        ASSERT_NE(expected, nullptr);
        ASSERT_EQ(expected->getSize(), CqvSizeT<int>(size.x(), size.y()));

        for (const int step : {16, 150}) {
            const std::string label = std::to_string(size.x()) + " x " + std::to_string(size.y())
                + ", strips of " + std::to_string(step);
            CqvControl control("qvControlThread0001");
            installScaling(control, size);
            CqvRgb16Bitmap* input = makeRgb16Bitmap(kWidth, kHeight);
            ASSERT_TRUE(input);
            input->fill(CqvRgb16 {});
            input->setLegalRectBottom(0);
            control.setInputBitmap(input);

            std::atomic<int> passes {0};
            std::atomic<bool> scanned {false};
            std::atomic<bool> stop {false};
            std::thread scanner([&] {
                for (int first = 0; first < kHeight && !stop.load(); first += step) {
                    const int end = std::min(kHeight, first + step);
                    for (int y = first; y < end; ++y)
                        std::memcpy(input->getLineRef(y).get(), source->getLineRef(y).get(), rowBytes);
                    input->setLegalRectBottom(end == kHeight ? -1 : end);
                    // A pass that begins after the strip is in; the next strip is written while
                    // the control works on this one.
                    const int seen = passes.load();
                    while (passes.load() < seen + 2 && !stop.load()) std::this_thread::yield();
                }
                scanned = true;
            });
            std::string failure;
            int stripPasses = 0;
            for (bool last = false; !last && failure.empty();) {
                last = scanned.load();
                control.markInputChanged();
                const bool ok = control.executeNewRun();
                ++passes;
                // Without new rows a pass has nothing to do and fails; its output is not used.
                if (!ok) continue;
                const auto* output = CqvRgb16Bitmap::castFrom(control.getOutputBitmap(false));
                if (!output) {
                    failure = "no output";
                    break;
                }
                const int bottom = output->getLegalRectBottom();
                const int valid = bottom < 0 ? size.y() : bottom;
                if (bottom > 0) ++stripPasses;
                const int wrong = firstDifferingRow(*output, *expected, valid);
                if (wrong >= 0)
                    failure = "row " + std::to_string(wrong) + " of the " + std::to_string(valid) + " valid rows";
            }
            stop = true;
            scanner.join();
            ASSERT_EQ(failure, "") << label;
            EXPECT_TRUE(isComplete(*control.getOutputBitmap(false))) << label;
            EXPECT_GE(stripPasses, step == 16 ? 10 : 2) << label;
        }
    }
}

// The strips of a parallel main phase go to whichever worker is free: one strip held up does
// not keep the strips behind it from running, the output is whole, and the full-area progress
// rises to 100.
TEST_F(ControlStripsTest, AHeldUpStripLeavesTheOtherStripsToTheOtherWorkers)
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvStallingTestFilter::typeId))
        list.registerFilter<CqvStallingTestFilter>(CqvStallingTestFilter::typeId);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int poolThreads = pool->maxThreadCount();
    pool->setMaxThreadCount(std::max(poolThreads, 4));

    constexpr int kHeight = 64 * 12;
    const CqvControl::SqvStripPlan plan = CqvControl::planStrips(kHeight, 4);
    ASSERT_EQ(plan.clones, 4);
    ASSERT_EQ(plan.strips, 12); // three strips a worker

    CqvControl control(QStringLiteral("qvControlThread0000"));
    control.setFilterThreadCount(4);
    control.setPreview100FullArea(true);
    CqvProcessList processes;
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvUSM")), QLatin1String(endMarker), processes);
    CqvParameterSet settings;
    settings.setValue(filterNameKey, QStringLiteral("qvUSM"));
    settings.setValue("TestParallel", true);
    control.setProcessListAndFilters(processes, {{int(CqvStallingTestFilter::typeId), settings}});
    auto* filter = dynamic_cast<CqvStallingTestFilter*>(control.getFilter(QStringLiteral("qvUSM")));
    ASSERT_NE(filter, nullptr);
    filter->shared->strips = plan.strips;
    SqvPixelFilterStats stats;
    filter->stats = &stats;
    QList<int> progress;
    QObject::connect(&control, &CqvControl::signalUpdateProgressPercentage,
        [&progress](int percentage) { progress << percentage; });
    CqvRgb16Bitmap* input = makeRgb16Bitmap(8, kHeight);
    control.setInputBitmap(input);

    const bool ok = control.executeNewRun();
    pool->setMaxThreadCount(poolThreads);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(filter->shared->topWaitedInVain.load());
    EXPECT_EQ(filter->shared->othersDone.load(), plan.strips - 1);
    EXPECT_EQ(stats.mains.load(), plan.strips);
    EXPECT_EQ(stats.mainRows.load(), kHeight);
    const auto* output = CqvRgb16Bitmap::castFrom(control.getOutputBitmap(false));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(firstDifferingRow(*output, *input, kHeight), -1);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << progress.size();
}
