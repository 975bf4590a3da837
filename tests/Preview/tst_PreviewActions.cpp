// Preview actions: the private chain cut from the front frame's chain, the delayed start, the
// delivery to the filter's panel on the GUI thread, and the lifetime of actions removed while
// their threads still work.
#include "../Control/qvPixelTestFilters.h"
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "Control/qvControl.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionBitmapForFilter.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewActionPixelForFilter.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "qvPreviewTestSupport.h"
#include "qvRecordingPanel.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <memory>

using namespace NqvPreviewTest;

namespace {
CqvTaskControl& tasks()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// Turns the event loop, deferred deletes included, until `done` or thirty seconds.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        QThread::msleep(1);
    }
    return false;
}

void spinFor(int milliseconds)
{
    spinUntil([] { return false; }, milliseconds);
}

// An offset filter with a panel: stands in for a filter whose panel asks for previews.
class CqvPanelOffsetFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tpof");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    CqvFilterInterfaceBase* getInterface() override
    {
        if (!panel) panel = std::make_unique<CqvRecordingPanel>(this);
        return panel.get();
    }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvPanelOffsetFilter>(); }
    quint32 getTypeId() const override { return typeId; }
    std::unique_ptr<CqvRecordingPanel> panel;
};

// Always fails its main phase.
class CqvFailingTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tfal");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return false; }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvFailingTestFilter>(); }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
};

// Holds the run it is part of at its start until the test opens the gate: a frame's run that
// goes on while the test looks.
class CqvGateTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tgat");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    static QSemaphore& gate()
    {
        static QSemaphore semaphore;
        return semaphore;
    }
    static std::atomic<bool>& entered()
    {
        static std::atomic<bool> flag {false};
        return flag;
    }
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        entered() = true;
        gate().acquire();
        gate().release();
        return CqvOffsetTestFilter::executePre(inputs, outputs);
    }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvGateTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }
};

// Delivers only once the test lets it go.
class CqvHeldBitmapAction : public CqvPreviewActionBitmapForFilter
{
public:
    using CqvPreviewActionBitmapForFilter::CqvPreviewActionBitmapForFilter;
    static QSemaphore& gate()
    {
        static QSemaphore semaphore;
        return semaphore;
    }
    static std::atomic<bool>& delivering()
    {
        static std::atomic<bool> flag {false};
        return flag;
    }
    void performAction() override
    {
        delivering() = true;
        gate().acquire();
        CqvPreviewActionBitmapForFilter::performAction();
    }
};

void registerFilters()
{
    registerPixelTestFilters();
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvPanelOffsetFilter::typeId))
        list.registerFilter<CqvPanelOffsetFilter>(CqvPanelOffsetFilter::typeId);
    if (!list.hasFactory(CqvFailingTestFilter::typeId))
        list.registerFilter<CqvFailingTestFilter>(CqvFailingTestFilter::typeId);
    if (!list.hasFactory(CqvGateTestFilter::typeId)) list.registerFilter<CqvGateTestFilter>(CqvGateTestFilter::typeId);
}

struct SqvStep
{
    const char* id;
    quint32 type;
    int offset;
    bool inPlace;
};

void appendSteps(CqvProcessList& list, CqvFilterSettingsList& filters, const std::vector<SqvStep>& steps)
{
    for (const SqvStep& s : steps) {
        CqvParameterSet settings;
        settings.setValue("TestOffset", s.offset);
        settings.setValue("TestParallel", true);
        settings.setValue("TestInPlace", s.inPlace);
        NqvProcessTest::appendFilter(list, filters, QString::fromLatin1(s.id), s.type, settings);
    }
}

// The front frame's chain: every step adds its own power of two, so an output names the steps
// that ran. The early steps work in place, so that a late copy of their input would be wrong.
const std::vector<SqvStep> kChain = {
    {"qvTonaquist", CqvOffsetTestFilter::typeId, 1, true},
    {"qvGamma", CqvOffsetTestFilter::typeId, 2, true},
    {"qvMzwr", CqvOffsetTestFilter::typeId, 4, true},
    {"qvTORM", CqvOffsetTestFilter::typeId, 8, false},
    {"qvUSM", CqvOffsetTestFilter::typeId, 16, false},
    {"qvQLR_1", CqvOffsetTestFilter::typeId, 32, false},
    {"qvGradation", CqvPanelOffsetFilter::typeId, 64, false},
    {"qvSaturation", CqvOffsetTestFilter::typeId, 128, false},
    {"qvCMSWorkToMoni", CqvOffsetTestFilter::typeId, 256, false},
};

std::vector<SqvStep> stepsNamed(const QStringList& ids)
{
    std::vector<SqvStep> steps;
    for (const QString& id : ids)
        for (const SqvStep& s : kChain)
            if (id == QLatin1String(s.id)) steps.push_back(s);
    return steps;
}

// A plain control run of the steps on a copy of the input, on one worker thread.
std::unique_ptr<CqvBitmapBase> plainRun(const CqvBitmapBase& input, const std::vector<SqvStep>& steps)
{
    const std::string name = tasks().newControl();
    CqvControl* control = tasks().getControlByID(name);
    if (!control) return nullptr;
    control->setFilterThreadCount(1);
    CqvProcessList list;
    CqvFilterSettingsList filters;
    appendSteps(list, filters, steps);
    control->setProcessListAndFilters(list, filters);
    control->setInputBitmap(input.clone());
    tasks().execute(name, true);
    std::unique_ptr<CqvBitmapBase> output;
    {
        QMutexLocker locker(&control->bitmapLock());
        output.reset(control->getOutputBitmap(true));
    }
    tasks().remove(name);
    return output;
}

::testing::AssertionResult sameBytes(const CqvBitmapBase* a, const CqvBitmapBase* b)
{
    if (!a || !b) return ::testing::AssertionFailure() << "missing bitmap";
    if (a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x)
            if (!(at(*a, x, y) == at(*b, x, y)))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << at(*a, x, y)[0]
                                                     << " against " << at(*b, x, y)[0];
    return ::testing::AssertionSuccess();
}

class PreviewActions : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        registerFilters();
        area = std::make_unique<CqvPreviewArea>();
        setUpScriptedPreview(*area, 300, 150);
        area->slotSetBitmapBlock(shared(strip(300, 0, 150, -1, 300.0)), CqvRect(0, 0, 300, 150));
        front = frameWithChain(kChain, 1);
        area->addScanFrame(front, true);
        CqvPolygonD polygon;
        input.reset(area->bitmaps().getBitmapForAction(polygon, nullptr, false));
    }
    void TearDown() override
    {
        area.reset();
        spinFor(20);
        CqvFrameListTest::TearDown();
    }

    // A frame over preview pixels (30, 30)–(120, 90) in the colour mode, on its own control.
    static CqvScanFrame* frameWithChain(const std::vector<SqvStep>& steps, int colorMode)
    {
        const CqvScanFrameInfo info(0, colorMode, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        const CqvRotatedRectD areaInches(0.1, 0.1, 0.4, 0.3, 0.0);
        auto* frame = new CqvScanFrame(300.0, areaInches, info, QStringLiteral("A"), QString());
        frame->setAreaInches(areaInches);
        frame->setControlID(tasks().newControl());
        CqvProcessList list;
        CqvFilterSettingsList filters;
        appendSteps(list, filters, steps);
        frame->getControl()->setProcessListAndFilters(list, filters);
        return frame;
    }

    CqvRecordingPanel* panel() const
    {
        auto* filter = dynamic_cast<CqvPanelOffsetFilter*>(front->getControl()->getFilter(QStringLiteral("qvGradation")));
        return filter ? static_cast<CqvRecordingPanel*>(filter->getInterface()) : nullptr;
    }

    // The action's private chain once it has run (or failed).
    static QStringList privateChain(const CqvPreviewActionPip& action)
    {
        CqvControl* control = tasks().getControlByID(action.getControlID());
        return control ? NqvProcessTest::itemIds(control->getProcessList()) : QStringList();
    }

    std::unique_ptr<CqvPreviewArea> area;
    CqvScanFrame* front = nullptr;
    std::unique_ptr<CqvBitmapBase> input;
};
} // namespace

TEST_F(PreviewActions, thePrivateChainEndsBeforeTheRequestedFilterAndLeavesOutTheLocalFilters)
{
    struct Case
    {
        const char* filter;
        int type;
        QStringList chain;
    };
    const Case cases[] = {
        {"qvGradation", 10, {"qvTonaquist", "qvGamma", "qvMzwr"}},
        {"qvSaturation", 3, {"qvTonaquist", "qvGamma", "qvMzwr", "qvGradation"}},
        {"qvNotThere", 3, {"qvTonaquist", "qvGamma", "qvMzwr", "qvGradation", "qvSaturation", "qvCMSWorkToMoni"}},
        {"qvTonaquist", 3, {}},
        // The output histogram keeps the automatic contrast and the requested filter and ends
        // before the monitor conversion.
        {"qvGradation", 21, {"qvTonaquist", "qvGamma", "qvMzwr", "qvTORM", "qvGradation", "qvSaturation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + std::to_string(c.type));
        auto* action = new CqvPreviewActionBitmapForFilter(area.get(), QString::fromLatin1(c.filter), c.type);
        QPointer<CqvPreviewActionBitmapForFilter> guard(action);
        area->getPreviewActions().addAction(action);
        ASSERT_TRUE(spinUntil([&] { return guard && guard->isFinished() && !guard->isBusy(); }));
        EXPECT_EQ(privateChain(*action), c.chain);
        area->getPreviewActions().clear();
    }
}

TEST_F(PreviewActions, thePanelGetsTheCutChainsOutputOnceOnTheGuiThreadAtOneAndSixteenThreads)
{
    const std::unique_ptr<CqvBitmapBase> expected
        = plainRun(*input, stepsNamed({"qvTonaquist", "qvGamma", "qvMzwr"}));
    ASSERT_NE(expected, nullptr);
    for (int threads : {1, 16}) {
        SCOPED_TRACE(threads);
        CqvRecordingPanel* recorder = panel();
        ASSERT_NE(recorder, nullptr);
        recorder->requests.clear();
        recorder->threads.clear();
        recorder->ids.clear();
        auto* action = new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3);
        tasks().getControlByID(action->getControlID())->setFilterThreadCount(threads);
        area->getPreviewActions().addAction(action);
        ASSERT_TRUE(spinUntil([&] { return !recorder->requests.empty(); }));
        spinFor(100);
        ASSERT_EQ(recorder->requests.size(), 1u);
        EXPECT_EQ(recorder->threads[0], QCoreApplication::instance()->thread());
        EXPECT_EQ(recorder->ids[0], QStringLiteral("qvGradation"));
        const auto* request = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(recorder->requests[0].get());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->actionType, 3);
        EXPECT_EQ(request->colorMode, 1);
        EXPECT_TRUE(sameBytes(request->bitmap.get(), expected.get()));
        // The outline in the copy's pixels: the frame fills the copy.
        ASSERT_EQ(request->polygon.size(), 4);
        EXPECT_NEAR(request->polygon.points()[2].x, 90.0, 1.0);
        EXPECT_NEAR(request->polygon.points()[2].y, 60.0, 1.0);
        area->getPreviewActions().clear();
    }
}

TEST_F(PreviewActions, theOutputHistogramSendsTheEarlyPictureAsASecondRequestAndTheExtremePoints)
{
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    // The first of qvMzwr, qvCMSInToWork, qvGamma, qvTonaquist present is qvMzwr: its input is
    // what came out of the two steps before it.
    const std::unique_ptr<CqvBitmapBase> early = plainRun(*input, stepsNamed({"qvTonaquist", "qvGamma"}));
    const std::unique_ptr<CqvBitmapBase> full = plainRun(
        *input, stepsNamed({"qvTonaquist", "qvGamma", "qvMzwr", "qvTORM", "qvGradation", "qvSaturation"}));
    auto* action = new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 21);
    QSignalSpy extremes(action, &CqvPreviewActionBitmapForFilter::signalExtremePointInformationChanged);
    area->getPreviewActions().addAction(action);
    ASSERT_TRUE(spinUntil([&] { return recorder->requests.size() >= 2 && extremes.count() == 1; }));
    spinFor(100);
    ASSERT_EQ(recorder->requests.size(), 2u);
    const auto* first = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(recorder->requests[0].get());
    const auto* second = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(recorder->requests[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->actionType, 21);
    EXPECT_EQ(second->actionType, 10);
    EXPECT_TRUE(sameBytes(first->bitmap.get(), full.get()));
    EXPECT_TRUE(sameBytes(second->bitmap.get(), early.get()));
    EXPECT_EQ(recorder->threads[0], QCoreApplication::instance()->thread());
    EXPECT_EQ(recorder->threads[1], QCoreApplication::instance()->thread());
    // The frame holds the extreme points that were announced, taken on the main thread.
    const auto announced = extremes.at(0).at(0).value<QVector<QPair<double, CqvPointD>>>();
    EXPECT_EQ(announced, front->getExtremePointInformation());
    EXPECT_EQ(announced, CqvScanFrame::computeExtremePoints(*first->bitmap, first->polygon));
    EXPECT_TRUE(extremes.at(0).at(1).toBool());
}

TEST_F(PreviewActions, theColourModeSentIsThreeForTypesElevenToThirteenElseTheFrames)
{
    struct Case
    {
        int type;
        int colorMode;
    };
    const Case cases[] = {{11, 3}, {12, 3}, {13, 3}, {14, 1}, {3, 1}};
    for (const Case& c : cases) {
        CqvPreviewActionPixelForFilter pixel(area.get(), QStringLiteral("qvGradation"), c.type, 1, QPointF(0.2, 0.2));
        EXPECT_EQ(pixel.getColorMode(), c.colorMode) << c.type;
    }
}

TEST_F(PreviewActions, aPixelActionSendsThePixelThroughTheCutChainByTheAreasSignal)
{
    qRegisterMetaType<SqvFilterActionRequestCPtr>("SqvFilterActionRequestCPtr");
    QSignalSpy spy(area.get(), &CqvPreviewArea::signalActionToFilter);
    // (0.2, 0.2) inches is preview pixel (60, 60); radius 1 reads that pixel alone.
    CqvPixelT<unsigned short, 4, 65535> source;
    ASSERT_TRUE(area->bitmaps().readPixel(source, QPointF(0.2, 0.2), 1, false));
    EXPECT_EQ(source[0], patternPixel(60, 60)[0]);
    // What the cut chain makes of that pixel alone.
    auto one = NqvTestBitmaps::makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*one, 0, 0)[c] = source[c];
    const std::unique_ptr<CqvBitmapBase> expected = plainRun(*one, stepsNamed({"qvTonaquist", "qvGamma", "qvMzwr"}));
    ASSERT_NE(expected, nullptr);
    auto* action = new CqvPreviewActionPixelForFilter(area.get(), QStringLiteral("qvGradation"), 12, 1, QPointF(0.2, 0.2));
    ASSERT_TRUE(action->isInputPixelValid());
    area->getPreviewActions().addAction(action);
    ASSERT_TRUE(spinUntil([&] { return spy.count() == 1; }));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("qvGradation"));
    const auto request = spy.at(0).at(1).value<SqvFilterActionRequestCPtr>();
    const auto* pixel = dynamic_cast<const SqvFilterActionRequestFromPixel*>(request.get());
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->actionType, 12);
    EXPECT_EQ(pixel->colorMode, 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(pixel->colour[size_t(c)], float(at(*expected, 0, 0)[c] / 65535.0)) << c;
    EXPECT_DOUBLE_EQ(pixel->position.x, 0.2);

    // Outside the received rows nothing is read, run or sent.
    area->prescan().initBitmap(false);
    area->slotSetBitmapBlock(shared(strip(300, 0, 100, -1, 300.0)), CqvRect(0, 0, 300, 100));
    CqvPreviewActionPixelForFilter outside(area.get(), QStringLiteral("qvGradation"), 12, 3, QPointF(0.2, 0.32));
    EXPECT_FALSE(outside.isInputPixelValid());
}

TEST_F(PreviewActions, twoChangesWithinTheDelayGiveOneRun)
{
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    CqvPreviewActionList& list = area->getPreviewActions();
    QPointer<CqvPreviewActionBitmapForFilter> firstAction(
        new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 10));
    list.addAction(firstAction);
    spinFor(200);
    // A new request of the same type replaces the waiting one before its delay is over.
    list.removeActionsOfType(10);
    EXPECT_TRUE(firstAction.isNull());
    list.addAction(new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 10));
    spinFor(300);
    EXPECT_TRUE(recorder->requests.empty()) << "the delay starts again with the new request";
    ASSERT_TRUE(spinUntil([&] { return !recorder->requests.empty(); }));
    spinFor(700);
    EXPECT_EQ(recorder->requests.size(), 1u);
}

TEST_F(PreviewActions, aFailedRunStaysSilentAndUnfinishedUntilRemoved)
{
    std::vector<SqvStep> failing = kChain;
    failing.insert(failing.begin(), {"qvFailing", CqvFailingTestFilter::typeId, 1, false});
    CqvScanFrame* broken = frameWithChain(failing, 1);
    area->addScanFrame(broken, true);
    auto* filter = dynamic_cast<CqvPanelOffsetFilter*>(broken->getControl()->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(filter, nullptr);
    auto* recorder = static_cast<CqvRecordingPanel*>(filter->getInterface());
    CqvPreviewActionList& list = area->getPreviewActions();
    QPointer<CqvPreviewActionBitmapForFilter> action(
        new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3));
    list.addAction(action);
    ASSERT_TRUE(spinUntil([&] { return !tasks().isRunning(action->getControlID()) && !privateChain(*action).isEmpty(); }));
    spinFor(300);
    EXPECT_TRUE(recorder->requests.empty());
    ASSERT_FALSE(action.isNull());
    EXPECT_FALSE(action->isFinished());
    // Another type's request purges finished actions only.
    list.addAction(new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvNotThere"), 4));
    EXPECT_FALSE(action.isNull());
    list.removeActionsOfType(3);
    EXPECT_TRUE(action.isNull());
}

TEST_F(PreviewActions, aBusyActionRemovedLivesUntilItsDeliveryEndsAndDeliversNothing)
{
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    CqvPreviewActionList& list = area->getPreviewActions();
    CqvHeldBitmapAction::delivering() = false;
    QPointer<CqvHeldBitmapAction> held(new CqvHeldBitmapAction(area.get(), QStringLiteral("qvGradation"), 3));
    list.addAction(held);
    ASSERT_TRUE(spinUntil([] { return CqvHeldBitmapAction::delivering().load(); }));
    EXPECT_TRUE(held->isBusy());
    EXPECT_TRUE(held->isFinished()) << "finished as soon as its delivery started";
    // A request of the same type meanwhile: the busy one is only cancelled, the new one runs.
    list.removeActionsOfType(3);
    ASSERT_FALSE(held.isNull());
    EXPECT_TRUE(held->isCancelled());
    EXPECT_EQ(list.size(), 0u);
    list.addAction(new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3));
    ASSERT_TRUE(spinUntil([&] { return !recorder->requests.empty(); }));
    EXPECT_EQ(recorder->requests.size(), 1u);
    CqvHeldBitmapAction::gate().release();
    // Its delivery ends on its own thread, which queues its calls to this one before it asks
    // for the action's deletion. They are run here, in their order, before that deletion (which
    // would drop them) is let through.
    QElapsedTimer waited;
    waited.start();
    while (held->isBusy() && waited.elapsed() < 30000) QThread::msleep(1);
    ASSERT_FALSE(held->isBusy());
    QCoreApplication::sendPostedEvents(held.data(), QEvent::MetaCall);
    EXPECT_EQ(recorder->requests.size(), 1u) << "the cancelled action delivered";
    ASSERT_TRUE(spinUntil([&] { return held.isNull(); }));
}

// Actions removed at any moment of their life, and frames deleted under them: nothing is read
// after it is gone (run under the sanitizers) and every private control is given back.
TEST_F(PreviewActions, actionsRemovedWhileTheirThreadsWorkLeaveNothingBehind)
{
    CqvPreviewActionList& list = area->getPreviewActions();
    std::vector<std::string> controls;
    for (int round = 0; round < 60; ++round) {
        if (round % 10 == 5) {
            // The front frame goes while actions work on its chain.
            area->slotDeleteFrontScanFrame();
            front = frameWithChain(kChain, 1);
            area->addScanFrame(front, true);
        }
        auto* action = new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3 + round % 3);
        controls.push_back(action->getControlID());
        list.addAction(action);
        list.addAction(new CqvPreviewActionPixelForFilter(area.get(), QStringLiteral("qvGradation"), 4, 2, QPointF(0.2, 0.2)));
        spinFor(round % 7);
        if (round % 3 == 0) list.clear();
    }
    list.clear();
    ASSERT_TRUE(spinUntil([&] {
        for (const std::string& name : controls)
            if (tasks().getControlByID(name)) return false;
        return true;
    }));
}

// Removed the moment its creator thread starts cutting a large preview: removal waits for the
// thread, so the preview can go at once (run under the sanitizers) and nothing is delivered.
TEST_F(PreviewActions, removingAnActionWhileItsCreatorCutsThePreviewWaitsForTheThread)
{
    area.reset();
    area = std::make_unique<CqvPreviewArea>();
    setUpScriptedPreview(*area, 4000, 2000);
    area->slotSetBitmapBlock(shared(strip(4000, 0, 2000, -1, 4000.0)), CqvRect(0, 0, 4000, 2000));
    front = frameWithChain(kChain, 1);
    area->addScanFrame(front, true);
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    std::vector<std::string> controls;
    for (int round = 0; round < 5; ++round) {
        QPointer<CqvPreviewActionBitmapForFilter> action(
            new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3));
        controls.push_back(action->getControlID());
        // Type 3 has no delay: adding it starts its creator thread.
        area->getPreviewActions().addAction(action);
        area->getPreviewActions().clear();
        EXPECT_TRUE(action.isNull()) << "an action whose creator still ran was only cancelled";
    }
    // The creators' ends and deferred deletes arrive after their actions are gone. The panel
    // goes with the preview's frames: its count outlives it.
    const std::shared_ptr<int> delivered = recorder->delivered;
    area.reset();
    spinFor(200);
    EXPECT_EQ(*delivered, 0);
    ASSERT_TRUE(spinUntil([&] {
        for (const std::string& name : controls)
            if (tasks().getControlByID(name)) return false;
        return true;
    }));
}

// The private chain copies the frame's lists, which the frame's run holds while it goes on: the
// action waits for the run's end on the event loop (the window's thread is not held up), then
// runs the cut chain and delivers its bytes.
TEST_F(PreviewActions, anActionWaitsForTheFramesRunWithoutHoldingTheWindowAndDeliversAfterIt)
{
    const std::unique_ptr<CqvBitmapBase> expected
        = plainRun(*input, stepsNamed({"qvTonaquist", "qvGamma", "qvMzwr"}));
    ASSERT_NE(expected, nullptr);
    area->getPreviewActions().clear();
    // The frame's chain with a last step that holds its run.
    CqvControl* control = front->getControl();
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control->getProcessListAndFilters(list, filters, true, false, false);
    CqvParameterSet held;
    held.setValue("TestOffset", 512);
    NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvTestGate"), CqvGateTestFilter::typeId, held);
    control->setProcessListAndFilters(list, filters);
    control->setInputBitmap(input->clone());
    // The new lists' panel.
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    CqvGateTestFilter::entered() = false;
    // Opens the gate should the window's thread be held (the test would wait forever), and
    // says so.
    QSemaphore finished;
    std::atomic<bool> forced {false};
    std::thread breaker([&] {
        if (finished.tryAcquire(1, 60000)) return;
        forced = true;
        CqvGateTestFilter::gate().release();
    });
    const auto open = [&] {
        if (CqvGateTestFilter::gate().available() == 0) CqvGateTestFilter::gate().release();
    };
    ASSERT_TRUE(tasks().execute(front->getControlID(), false));
    const bool running = spinUntil([] { return CqvGateTestFilter::entered().load(); });

    QPointer<CqvPreviewActionBitmapForFilter> action(
        new CqvPreviewActionBitmapForFilter(area.get(), QStringLiteral("qvGradation"), 3));
    area->getPreviewActions().addAction(action);
    // The cut chain's picture for the panel, once it is there.
    const auto picture = [recorder]() -> const SqvFilterActionRequestFromBitmap* {
        for (const SqvFilterActionRequestCPtr& request : recorder->requests)
            if (const auto* bitmap = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(request.get());
                bitmap && bitmap->actionType == 3)
                return bitmap;
        return nullptr;
    };
    const bool waiting = running && spinUntil([&] { return !action || action->isWaitingForTheFramesRun(); });
    const bool deliveredEarly = picture() != nullptr;
    open();
    finished.release();
    breaker.join();
    ASSERT_TRUE(running);
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(forced) << "the window's thread was held by the frame's run";
    EXPECT_FALSE(deliveredEarly);
    ASSERT_TRUE(spinUntil([&] { return picture() != nullptr; }));
    EXPECT_TRUE(sameBytes(picture()->bitmap.get(), expected.get()));
    ASSERT_TRUE(action);
    EXPECT_EQ(privateChain(*action), QStringList({"qvTonaquist", "qvGamma", "qvMzwr"}));
    EXPECT_FALSE(action->isWaitingForTheFramesRun());
    ASSERT_TRUE(spinUntil([&] { return !tasks().isRunning(front->getControlID()); }));
    area->getPreviewActions().clear();
}

// A result computed elsewhere goes to the panel at once, on the calling thread, without a
// private run; without a filter or once cancelled nothing goes.
TEST_F(PreviewActions, deliveryDataGoesStraightToTheFiltersPanel)
{
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    CqvFilterBase* filter = front->getControl()->getFilter(QStringLiteral("qvGradation"));
    const CqvBitmapBaseSPtr bitmap(input->clone());
    CqvPolygonD polygon;
    polygon.append(CqvPointD(0, 0));
    polygon.append(CqvPointD(90, 0));
    polygon.append(CqvPointD(90, 60));
    polygon.append(CqvPointD(0, 60));

    CqvPreviewActionBitmapForFilter direct(area.get(), QStringLiteral("qvGradation"), 21);
    QSignalSpy extremes(&direct, &CqvPreviewActionBitmapForFilter::signalExtremePointInformationChanged);
    direct.setDeliveryData(bitmap, polygon, filter);
    direct.performAction();
    ASSERT_EQ(recorder->requests.size(), 1u) << "delivered before performAction returned";
    const auto* request = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(recorder->requests[0].get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->actionType, 21);
    EXPECT_EQ(request->colorMode, 1);
    EXPECT_EQ(request->bitmap.get(), bitmap.get()) << "the given bitmap itself, not a copy";
    EXPECT_EQ(request->polygon.size(), 4);
    EXPECT_EQ(recorder->ids[0], QStringLiteral("qvGradation"));
    EXPECT_EQ(recorder->threads[0], QCoreApplication::instance()->thread());
    EXPECT_TRUE(privateChain(direct).isEmpty()) << "no private run";
    // The output histogram's extreme points go to the frame as well.
    ASSERT_EQ(extremes.count(), 1);
    EXPECT_EQ(front->getExtremePointInformation(), CqvScanFrame::computeExtremePoints(*bitmap, polygon));

    CqvPreviewActionBitmapForFilter noFilter(area.get(), QStringLiteral("qvGradation"), 3);
    noFilter.setDeliveryData(bitmap, polygon, nullptr);
    noFilter.performAction();
    CqvPreviewActionBitmapForFilter cancelled(area.get(), QStringLiteral("qvGradation"), 3);
    cancelled.setDeliveryData(bitmap, polygon, filter);
    cancelled.setCancelled();
    cancelled.performAction();
    spinFor(50);
    EXPECT_EQ(recorder->requests.size(), 1u);
}

// The front frame's output reaches the gradation panel as its output histogram at once, and the
// frame takes its extreme points; another frame's output is ignored.
TEST_F(PreviewActions, theFrontFramesOutputHistogramReachesThePanelAtOnce)
{
    area->connectFrontFrame(false);
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    // The gradation preview the connection asked for is not waited for.
    area->getPreviewActions().clear();
    CqvBitmapBaseSPtr output(input->clone());
    const CqvPolygonD polygon = CqvRotatedRectD(0.1, 0.1, 0.4, 0.3, 0.0).cornerPoints();
    const size_t before = recorder->requests.size();
    emit front->signalUpdateOutputHistogram(output, polygon);
    ASSERT_EQ(recorder->requests.size(), before + 1);
    const auto* request = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(recorder->requests.back().get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->actionType, 21);
    EXPECT_EQ(request->bitmap.get(), output.get());
    EXPECT_EQ(front->getExtremePointInformation(), CqvScanFrame::computeExtremePoints(*output, polygon));

    CqvScanFrame* other = frameWithChain(kChain, 1);
    area->addScanFrame(other, true);
    area->activateScanFrame(front, false);
    const size_t afterFront = recorder->requests.size();
    emit other->signalUpdateOutputHistogram(output, polygon);
    EXPECT_EQ(recorder->requests.size(), afterFront);
}

// The extreme points the front frame reports from its worker reach the area's own copy.
TEST_F(PreviewActions, theFrontFramesExtremePointsReachTheArea)
{
    area->connectFrontFrame(false);
    area->getPreviewActions().clear();
    const CqvExtremePointInformation reported {qMakePair(0.125, CqvPointD(0.2, 0.15)), qMakePair(0.875, CqvPointD(0.3, 0.25))};
    std::thread worker([&] { emit front->signalExtremePointInformationChanged(reported, false); });
    worker.join();
    ASSERT_TRUE(spinUntil([&] { return area->marks().getExtremePointInformation() == reported; }, 5000));
}

// A chain change of a front frame whose film type the options do not show makes the options
// follow and asks for the negative preview; one whose film type they show asks for the
// gradation's histogram again.
TEST_F(PreviewActions, aFrontFrameOfAnotherFilmTypeTakesTheOptionsAlong)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    area->connectFrontFrame(false);
    auto requestedTypes = [&] {
        QList<int> types;
        for (const CqvPreviewAction* action : area->getPreviewActions().getActions()) types << action->getActionType();
        return types;
    };
    ASSERT_TRUE(front->setFilmType(CqvScanFrameInfo::kFilmNegative) || front->getFilmType() == CqvScanFrameInfo::kFilmNegative);
    o.setPosNegMode(EqvActionPosNeg_Positive);
    area->getPreviewActions().clear();
    front->emitProcessListAndFiltersChanged();
    EXPECT_EQ(int(o.getPosNegMode()), CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(requestedTypes().contains(13));

    area->getPreviewActions().clear();
    front->emitProcessListAndFiltersChanged();
    EXPECT_EQ(int(o.getPosNegMode()), CqvScanFrameInfo::kFilmNegative);
    EXPECT_FALSE(requestedTypes().contains(13));
    EXPECT_TRUE(requestedTypes().contains(21));
    o.setPosNegMode(EqvActionPosNeg_Positive);
}

// One change reaches the area through several of the frame's updates: the gradation panel
// gets its histograms from one run, once, whatever the number of updates.
TEST_F(PreviewActions, chainChangesInARowGiveOneHistogramDelivery)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setPosNegMode(EqvActionPosNeg(front->getFilmType()));
    area->connectFrontFrame(false);
    CqvRecordingPanel* recorder = panel();
    ASSERT_NE(recorder, nullptr);
    area->getPreviewActions().clear();
    recorder->requests.clear();
    for (int update = 0; update < 3; ++update) front->emitProcessListAndFiltersChanged();
    int waiting = 0;
    for (const CqvPreviewAction* action : area->getPreviewActions().getActions())
        waiting += action->getActionType() == CqvPreviewActionPip::kTypeOutputHistogram;
    EXPECT_EQ(waiting, 1);
    ASSERT_TRUE(spinUntil([&] { return recorder->requests.size() >= 2; }));
    spinFor(700);
    // the output histogram and the early picture's, of one run
    ASSERT_EQ(recorder->requests.size(), 2u);
    EXPECT_EQ(recorder->requests[0]->actionType, CqvPreviewActionPip::kTypeOutputHistogram);
    EXPECT_EQ(recorder->requests[1]->actionType, CqvPreviewActionPip::kTypeHistogram);
}
