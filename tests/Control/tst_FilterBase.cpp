#include "Control/qvFilterPhase.h"
#include "Image/qvBitmapBase.h"
#include "qvTestFilter.h"
#include "qvTestLog.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QThread>

#include <gtest/gtest.h>

namespace {
// Records every progress value the filter emits, in order.
QList<int> collectProgress(CqvFilterBase& filter, const std::function<void()>& work)
{
    QList<int> values;
    const auto connection = QObject::connect(&filter, &CqvFilterBase::signalFilterProgressUpdate,
        [&values](int percentage) { values << percentage; });
    work();
    QObject::disconnect(connection);
    return values;
}
} // namespace

TEST(FilterBase, ProgressStartsAndAddsIncrements)
{
    CqvTestFilter filter("qvTest", nullptr);
    const QList<int> values = collectProgress(filter, [&] {
        filter.startProgress(10);
        filter.slotAlgorithmProgress(5);
        filter.slotAlgorithmProgress(7);
        // A new step forgets the increments of the one before.
        filter.startProgress(50);
        filter.slotAlgorithmProgress(3);
        // Nothing is clamped: a renderer that overshoots is passed on.
        filter.slotAlgorithmProgress(60);
        filter.reportProgress(100);
    });
    EXPECT_EQ(values, (QList<int> {10, 15, 22, 50, 53, 113, 100}));
}

TEST(FilterBase, ProgressFromManyRendererThreadsAddsUp)
{
    CqvTestFilter filter("qvTest", nullptr);
    QList<int> values;
    QObject::connect(&filter, &CqvFilterBase::signalFilterProgressUpdate,
        [&values](int percentage) { values << percentage; });
    filter.startProgress(0);
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads << QThread::create([&filter] {
            for (int i = 0; i < 250; ++i) filter.slotAlgorithmProgress(1);
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    // Add and emit are one step: the receiver sees every sum once, in order.
    ASSERT_EQ(values.size(), 1001);
    for (int i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], i);
}

TEST(FilterBase, ChangedFlagFollowsParametersAndRuns)
{
    std::atomic<bool> cancel {false};
    CqvTestFilter filter("qvTest", &cancel);
    EXPECT_TRUE(filter.isDefaultsApplied());
    EXPECT_FALSE(filter.isChanged());

    // Applied in order: keys the filter does not know and values it already has change nothing;
    // a change runs checkParameters, which brings 40 back into range.
    struct Step
    {
        const char* key;
        int value;
        bool changed;
        int strength;
    };
    const Step steps[]
        = {{"SomethingElse", 5, false, 0}, {"TestStrength", 0, false, 0}, {"TestStrength", 40, true, 23}};
    for (const Step& step : steps) {
        CqvParameterSet parameters;
        parameters.setValue(step.key, step.value);
        filter.setParameter(parameters);
        EXPECT_EQ(filter.isChanged(), step.changed) << step.key << " " << step.value;
        EXPECT_EQ(filter.strength, step.strength) << step.key << " " << step.value;
    }

    std::vector<CqvBitmapBase*> in, out;
    cancel = true;
    EXPECT_TRUE(filter.executePostFull(in, out));
    EXPECT_TRUE(filter.isChanged()) << "a cancelled run leaves the filter marked for a new run";
    cancel = false;
    EXPECT_TRUE(filter.executePostFull(in, out));
    EXPECT_FALSE(filter.isChanged());

    // Without a cancel flag a run always completes.
    filter.setChanged(true);
    filter.setCancelFlagPointer(nullptr);
    EXPECT_TRUE(filter.executePostFull(in, out));
    EXPECT_FALSE(filter.isChanged());
}

TEST(FilterBase, CloneCarriesIdCancelFlagAndParameters)
{
    std::atomic<bool> cancel {false};
    CqvTestFilter filter("qvQLR_2", &cancel);
    CqvParameterSet parameters;
    parameters.setValue("TestStrength", 7);
    filter.setParameter(parameters);

    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    auto* typed = dynamic_cast<CqvTestFilter*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getControlId(), QStringLiteral("qvQLR_2"));
    EXPECT_EQ(typed->getCancelFlagPointer(), &cancel);
    EXPECT_EQ(typed->strength, 7);
    EXPECT_EQ(typed->getFilterRadius(), 7);
}

TEST(FilterBase, DefaultsOfTheBase)
{
    CqvBareFilter filter("qvScaling", nullptr);
    EXPECT_EQ(filter.getDisplayName(), QStringLiteral("scl0"));
    EXPECT_EQ(filter.typeIdToText(), QStringLiteral("scl0"));
    EXPECT_EQ(filter.getMaxFilterRadius(), -1);
    EXPECT_EQ(filter.getInterface(), nullptr);
    EXPECT_TRUE(filter.getResultBitmap().isNull());
    EXPECT_FALSE(filter.runsInOwnThread());
    EXPECT_FALSE(filter.worksInPlace(true));
    EXPECT_TRUE(filter.supportsStripProcessing());
    EXPECT_FALSE(filter.supportsIncrementalInPlace());
    EXPECT_FALSE(filter.appliesToThumbnails());
    EXPECT_FALSE(filter.isLevelAware());
    EXPECT_TRUE(filter.isLevelActive(2));
    EXPECT_TRUE(filter.setupForRun({}));

    int first = 3, last = 9;
    filter.getInputRowRange(10, 20, first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 9);

    bool changesImage = true;
    EXPECT_TRUE(filter.setFilterActive(false, -1, changesImage));
    EXPECT_FALSE(changesImage);

    // hasDefaults and isActiveForLevel follow isActive for a filter that only implements it.
    for (bool active : {false, true}) {
        filter.active = active;
        EXPECT_EQ(filter.isActiveForLevel(-1), active);
        EXPECT_EQ(filter.hasDefaults(0), !active);
    }

    // The base's setParameterHelper knows no key, so nothing ever changes; it says so.
    const CqvLogCapture log;
    CqvParameterSet parameters;
    parameters.setValue("TestStrength", 3);
    filter.setParameter(parameters);
    EXPECT_FALSE(filter.isChanged());
    filter.checkParameters();
    const QString warning
        = "qvDebug: CqvFilterBase::setParameterHelper : Warning: Method is not implemented in sub "
          "class for filter with ID \"qvScaling\".";
    EXPECT_EQ(log.lines(), (QStringList {warning, warning}));
}

TEST(FilterPhase, FailuresAndExceptionsEndThePhaseAndCancel)
{
    struct Case
    {
        const char* phase;
        CqvTestFilter::Failure failure;
        bool cancelledAfter;
    };
    const Case cases[] = {
        {"setupForRun", CqvTestFilter::ThrowStd, true},
        {"executePre", CqvTestFilter::ThrowOther, true},
        {"executeMain", CqvTestFilter::ThrowStd, true},
        {"executePost", CqvTestFilter::ThrowStd, true},
        {"executePostFull", CqvTestFilter::ThrowOther, true},
        // A plain false is the caller's to report; the guard does not cancel for it.
        {"executeMain", CqvTestFilter::ReturnFalse, false},
    };
    const std::vector<CqvBitmapBase*> in;
    std::vector<CqvBitmapBase*> out;
    for (const Case& c : cases) {
        std::atomic<bool> cancel {false};
        CqvTestFilter filter("qvTest", &cancel);
        filter.failingPhase = c.phase;
        filter.failure = c.failure;
        const CqvLogCapture log;
        bool ok = true;
        EXPECT_NO_THROW({
            ok = NqvFilterPhase::setupForRun(filter, in) && NqvFilterPhase::executePre(filter, in, out)
                && NqvFilterPhase::executeMain(filter, in, out)
                && NqvFilterPhase::executePost(filter, in, out)
                && NqvFilterPhase::executePostFull(filter, in, out);
        });
        EXPECT_FALSE(ok) << c.phase;
        EXPECT_EQ(cancel.load(), c.cancelledAfter) << c.phase;
        EXPECT_EQ(filter.phases.last(), QString(c.phase));
        // One line for an exception, naming phase, type and control ID; none for a plain false.
        const QStringList lines = log.lines();
        if (c.failure == CqvTestFilter::ReturnFalse) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1) << c.phase;
            EXPECT_TRUE(lines[0].startsWith(
                QString("qvDebug: CqvFilterBase::%1 : Error: Exception in filter \"tst0\" "
                        "with ID \"qvTest\": ")
                    .arg(c.phase)))
                << lines[0].toStdString();
            if (c.failure == CqvTestFilter::ThrowStd) EXPECT_TRUE(lines[0].endsWith("test failure"));
        }
    }

    // The passing road runs every phase in order and completes the run.
    std::atomic<bool> cancel {false};
    CqvTestFilter filter("qvTest", &cancel);
    filter.setChanged(true);
    EXPECT_TRUE(NqvFilterPhase::setupForRun(filter, in) && NqvFilterPhase::executePre(filter, in, out)
        && NqvFilterPhase::executeMain(filter, in, out) && NqvFilterPhase::executePost(filter, in, out)
        && NqvFilterPhase::executePostFull(filter, in, out) && NqvFilterPhase::afterRun(filter));
    EXPECT_EQ(filter.phases,
        (QStringList {"setupForRun", "executePre", "executeMain", "executePost", "executePostFull"}));
    EXPECT_FALSE(filter.isChanged());
    EXPECT_FALSE(cancel.load());
}

TEST(FilterPhase, ExceptionOnWorkerThreadStaysThere)
{
    std::atomic<bool> cancel {false};
    CqvTestFilter filter("qvTest", &cancel);
    filter.failingPhase = "executeMain";
    filter.failure = CqvTestFilter::ThrowStd;
    bool ok = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        const std::vector<CqvBitmapBase*> in;
        std::vector<CqvBitmapBase*> out;
        ok = NqvFilterPhase::executeMain(filter, in, out);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(cancel.load());

    // A clone that cannot be made is no clone, and the run is cancelled.
    std::atomic<bool> cloneCancel {false};
    CqvTestFilter original("qvTest", &cloneCancel);
    std::unique_ptr<CqvFilterBase> copy(NqvFilterPhase::clone(original));
    EXPECT_NE(copy, nullptr);
    EXPECT_FALSE(cloneCancel.load());
    original.failingPhase = "clone";
    EXPECT_EQ(NqvFilterPhase::clone(original), nullptr);
    EXPECT_TRUE(cloneCancel.load());

    // A temporary filter has no flag to set; the failure is still contained.
    CqvTestFilter temporary("qvTest", nullptr);
    temporary.failingPhase = "setupForRun";
    temporary.failure = CqvTestFilter::ThrowOther;
    EXPECT_FALSE(NqvFilterPhase::setupForRun(temporary, {}));
}

namespace {
// A filter that leaves a map beside its output, as the dust-removal filters leave their defects.
class CqvMapFilter : public CqvBareFilter
{
public:
    using CqvBareFilter::CqvBareFilter;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&) override
    {
        m_map = CqvBitmapBaseSPtr(inputs.at(0)->clone());
        return !m_map.isNull();
    }
    CqvBitmapBaseSPtr getResultBitmap() const override { return m_map; }

private:
    CqvBitmapBaseSPtr m_map;
};
} // namespace

TEST(FilterBase, ResultBitmapOutlivesTheFilter)
{
    static_assert(
        std::is_same_v<decltype(std::declval<CqvFilterBase>().getResultBitmap()), CqvBitmapBaseSPtr>);
    std::unique_ptr<CqvBitmapBase> input(
        createBitmapByPixelType(5, EqvColorMode_Gray, CqvSizeT<int>(16, 8), 0));
    ASSERT_NE(input, nullptr);
    std::vector<CqvBitmapBase*> outputs;
    CqvBitmapBaseSPtr map;
    {
        std::atomic<bool> cancel {false};
        CqvMapFilter filter("qvQLR_1", &cancel);
        ASSERT_TRUE(NqvFilterPhase::executeMain(filter, {input.get()}, outputs));
        map = filter.getResultBitmap();
    }
    ASSERT_FALSE(map.isNull());
    EXPECT_EQ(map->getSize(), CqvSizeT<int>(16, 8));
    EXPECT_NE(map.data(), input.get());
}

TEST(FilterPhase, InputsOfTheMainSizeGetTheFilterBorder)
{
    auto make = [](int width, int height) {
        return std::unique_ptr<CqvBitmapBase>(
            createBitmapByPixelType(4, EqvColorMode_RGB, CqvSizeT<int>(width, height), 0));
    };
    // The third input has another size, so the fourth gets no border either.
    std::vector<std::unique_ptr<CqvBitmapBase>> owned;
    for (auto size : {std::make_pair(16, 8), {16, 8}, {8, 8}, {16, 8}})
        owned.push_back(make(size.first, size.second));
    std::vector<std::unique_ptr<CqvBitmapBase>> ownedViews;
    for (int i = 0; i < 2; ++i) ownedViews.push_back(make(16, 8));
    std::vector<CqvBitmapBase*> inputs, views;
    for (auto& bitmap : owned) inputs.push_back(bitmap.get());
    for (auto& bitmap : ownedViews) views.push_back(bitmap.get());
    ASSERT_TRUE(std::all_of(inputs.begin(), inputs.end(), [](CqvBitmapBase* b) { return b != nullptr; }));

    std::atomic<bool> cancel {false};
    CqvTestFilter filter("qvUSM", &cancel);
    filter.strength = 3;
    ASSERT_TRUE(NqvFilterPhase::applyFilterRadius(filter, inputs, views));
    std::vector<int> radii;
    for (CqvBitmapBase* bitmap : inputs) radii.push_back(bitmap->getFilterRadius());
    EXPECT_EQ(radii, (std::vector<int> {3, 3, 0, 0}));
    EXPECT_EQ(views[0]->getFilterRadius(), 3);
    EXPECT_EQ(views[1]->getFilterRadius(), 3);
    EXPECT_FALSE(cancel.load());

    // Radius 0 leaves every border as it is.
    filter.strength = 0;
    auto fresh = make(16, 8);
    ASSERT_TRUE(NqvFilterPhase::applyFilterRadius(filter, {fresh.get()}, {}));
    EXPECT_EQ(fresh->getFilterRadius(), 0);

    // A border wider than bitmaps have cannot be made: the run ends with one line.
    filter.strength = 24;
    const CqvLogCapture log;
    EXPECT_FALSE(NqvFilterPhase::applyFilterRadius(filter, {fresh.get()}, {}));
    EXPECT_TRUE(cancel.load());
    EXPECT_EQ(fresh->getFilterRadius(), 0);
    EXPECT_EQ(log.lines(),
        QStringList {"qvDebug: CqvControl::execute : Error: Setting and filling filter radius failed (3)!"});
}
