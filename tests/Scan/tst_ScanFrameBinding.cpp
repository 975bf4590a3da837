/*
 * Checks how a scan frame is tied to a control: which signals pass between the two, what a release
 * undoes, and when process lists are worked out. The tests create controls through the shared task
 * object and bind them by ID. They then emit or call on one side and count arrivals on the other
 * with signal spies. The last test puts a counting filter into the control, so that needless
 * parameter reads show up as a number.
 */
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "qvScanTestSupport.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace NqvScanTest;

namespace {
// Counts how often the control asks it for its parameters: the price of signal 16.
class CqvCountingFilter : public CqvFilterBase
{
public:
    using CqvFilterBase::CqvFilterBase;
    // Static, so that clones made by clone() add to the same total as the instance they came from.
    // The total also outlives a test, so a test has to zero it before measuring.
    static std::atomic<int> parameterReads;
    // Serves both as the registration key and as the number in the control's filter list.
    // getTypeId() returns it too, so the three always agree.
    static constexpr quint32 kTypeId = 0x7E570001;

    void resetToDefaults() override { }
    CqvFilterBase* clone() const override { return new CqvCountingFilter(getControlId(), getCancelFlagPointer()); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    // Leaves the set it is given untouched; the call itself is what gets counted.
    void getParameter(CqvParameterSet&) const override { ++parameterReads; }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override { return kTypeId; }
    bool supportsBlackList() const override { return false; }
};
std::atomic<int> CqvCountingFilter::parameterReads {0};

// Gives the control a process list of one item and a filter list of one entry. The item's control
// ID and the entry's "FilterName" are the same text, and the entry's number is the type ID
// registered just before.
void installCountingFilter(CqvControl& control)
{
    CqvSingleton<CqvFilterList>::instance().registerFilter<CqvCountingFilter>(CqvCountingFilter::kTypeId);
    CqvParameterSet settings;
    settings.setValue("FilterName", QStringLiteral("qvCounting"));
    CqvProcessItem item;
    item.setControlId(CqvQString("qvCounting"));
    control.setProcessListAndFilters({item}, {{int(CqvCountingFilter::kTypeId), settings}});
}
} // namespace

TEST(ScanFrameBinding, BindingTwiceLeavesOneSetOfConnections)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    const std::string first = tasks().newControl();
    const std::string second = tasks().newControl();
    frame->setControlID(first);
    ASSERT_NE(frame->getControl(), nullptr);
    // Binding to a second control also removes the first one from the task object, as the null
    // lookup below shows.
    frame->setControlID(second);
    EXPECT_EQ(tasks().getControlByID(first), nullptr);
    CqvControl* control = tasks().getControlByID(second);
    ASSERT_EQ(frame->getControl(), control);

    // Frame to control: each forward arrives once.
    QSignalSpy params(control, &CqvControl::signalSetFilterParams);
    // The spies sit on the control's own signals, so a forward connected twice would give a count
    // of 2 instead of 1.
    QSignalSpy prescan(control, &CqvControl::signalPrescanStateToFilterInterface);
    QSignalSpy colour(control, &CqvControl::signalColorModeChanged);
    frame->sendParamsToFilter(CqvQString("qvUSM"), CqvParameterSet());
    emit frame->signalPrescanStateChanged(true);
    emit frame->signalColorModeChanged(EqvColorMode(3), 16, false);
    EXPECT_EQ(params.count(), 1);
    EXPECT_EQ(prescan.count(), 1);
    EXPECT_EQ(colour.count(), 1);

    // Control to frame.
    emit control->signalGradManPipChanged(true);
    EXPECT_TRUE(frame->undo().getGradManPipChanged());
    // Puts one command on the stack, so the count of 2 further down is this one plus the one
    // recorded for the clone-protocol click.
    frame->getUndoStack()->push(new QUndoCommand("x"));
    emit control->signalHistThumbNotNeededAnymore();
    EXPECT_FALSE(frame->thumbnails().getHistThumbWanted());
    // The panels' undo records: a clone-protocol click is recorded on any frame.
    CqvParameterSet kept;
    kept.setValue("Gamma", 2);
    emit control->signalSendParamForUndoFilter(kept);
    EXPECT_EQ(frame->undo().getParamForUndoFilter(), kept);
    emit control->signalPrepareUndoCloneProtocol(0, true);
    EXPECT_EQ(frame->getUndoStack()->count(), 2);

    // Released: nothing passes either way, and the control is gone.
    frame->binding().releaseControl();
    EXPECT_TRUE(frame->getControlID().empty());
    EXPECT_EQ(tasks().getControlByID(second), nullptr);
    // Asked of the class, not of the frame, so it holds after the release too. Adding or removing
    // a connection in the binding means changing this number.
    EXPECT_EQ(CqvScanFrameBinding::bindingConnectionCount(), 10);
}

TEST(ScanFrameBinding, ReleasingAnUnboundFrameOnlyClearsTheRunningFlag)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    CqvLogCapture log;
    frame->binding().releaseControl();
    EXPECT_TRUE(frame->getControlID().empty());
    EXPECT_FALSE(frame->isRunFlagSet());
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(ScanFrameBinding, BindingOnAForeignThreadLeavesTheFrameUnboundWithItsID)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    const std::string id = tasks().newControl();
    CqvControl* control = tasks().getControlByID(id);
    ASSERT_NE(control, nullptr);
    QSignalSpy params(control, &CqvControl::signalSetFilterParams);
    CqvLogCapture log;
    // Joined at once, so the captured references stay valid and the frame is never used by two
    // threads at the same time.
    std::thread([&] { frame->setControlID(id); }).join();
    EXPECT_EQ(frame->getControlID(), id);
    EXPECT_TRUE(log.text().contains(
        "CqvTaskControl::getControlByID : Error: Current thread is neither the creator, nor a control thread!"));
    // The ID was kept but the control lookup was refused, so no forward exists and the spy stays
    // at 0.
    frame->sendParamsToFilter(CqvQString("qvUSM"), CqvParameterSet());
    EXPECT_EQ(params.count(), 0);
    // Back on the test's own thread, the kept ID is enough for the release to remove the control.
    frame->binding().releaseControl();
    EXPECT_EQ(tasks().getControlByID(id), nullptr);
}

TEST(ScanFrameBinding, FrameEditorParametersNeverReachTheControl)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    frame->setControlID(tasks().newControl());
    QSignalSpy toFilter(frame.get(), &CqvScanFrame::signalParamsToFilter);
    QSignalSpy toEditor(frame.get(), &CqvScanFrame::signalParamsToFrameEditor);
    QSignalSpy atControl(frame->getControl(), &CqvControl::signalSetFilterParams);
    CqvParameterSet set;
    set.setValue("OutResDPI", 300);
    frame->sendParamsToFilter(CqvQString("qvScanDimensions"), set);
    EXPECT_EQ(toEditor.count(), 1);
    // Counts can't be negative, so a sum of 0 means that neither signal was sent.
    EXPECT_EQ(toFilter.count() + atControl.count(), 0);
    // The same set goes out under another name, so the route depends on the name and not on the
    // contents.
    frame->sendParamsToFilter(CqvQString("qvGradation"), set);
    EXPECT_EQ(toEditor.count(), 1);
    ASSERT_EQ(atControl.count(), 1);
    EXPECT_EQ(atControl.at(0).at(0).toString(), QStringLiteral("qvGradation"));

    // Only the negative conversion's parameters pass from another control to the frame.
    frame->slotSetFilterParameter("qvGradation", set);
    frame->slotSetFilterParameter("qvTonaquist", set);
    // One arrival is left from sendParamsToFilter above and one comes from "qvTonaquist". The slot
    // call with "qvGradation" added none, otherwise there would be 3.
    ASSERT_EQ(atControl.count(), 2);
    EXPECT_EQ(atControl.at(1).at(0).toString(), QStringLiteral("qvTonaquist"));
}

TEST(ScanFrameBinding, ProcessListsAreOnlyComputedForAListener)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    const std::string id = tasks().newControl();
    installCountingFilter(*tasks().getControlByID(id));
    // Zeroed after the filter is installed, so reads made by the installation don't count, but
    // before the binding, so reads made by that do.
    CqvCountingFilter::parameterReads = 0;
    frame->setControlID(id);
    frame->emitProcessListAndFiltersChanged();
    EXPECT_EQ(CqvCountingFilter::parameterReads.load(), 0);

    // The spy is itself a connected receiver, and creating it is the only change between the
    // silent call above and the one below.
    QSignalSpy lists(frame.get(), &CqvScanFrame::signalProcessListAndFiltersChanged);
    frame->emitProcessListAndFiltersChanged();
    ASSERT_EQ(lists.count(), 1);
    // Only asks for more than zero, so the control may read the parameters several times for one
    // list.
    EXPECT_GT(CqvCountingFilter::parameterReads.load(), 0);
    const auto filters = lists.at(0).at(1).value<CqvFilterSettingsList>();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters.front().first, int(CqvCountingFilter::kTypeId));

    // Unbound: nothing to send even with a listener.
    frame->binding().releaseControl();
    frame->emitProcessListAndFiltersChanged();
    EXPECT_EQ(lists.count(), 1);
}
