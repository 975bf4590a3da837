/*
 * Puts filters of a CqvControl on and off its black list and checks which ones move together,
 * which requests are refused, and how the answers on radius, colour mode and film type follow from
 * the filters still on. The fill helper builds a process list with matching test filters and hands
 * both to the control. Within a test the black list carries over from one step to the next, so the
 * order of the steps matters. The last test changes the list while a second thread runs the
 * control.
 */
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "qvFrameSettingsDocument.h"
#include "qvPixelTestFilters.h"
#include "qvTestFilter.h"
#include "qvTestLog.h"

#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <atomic>

using namespace NqvProcessList;

namespace {
constexpr quint32 bareTypeId = NqvFilterTypeId::fromText("tbar");

// A control whose list holds the IDs in order, each an offset filter ("tbar" for the IDs in
// `bare`, which refuse the black list).
void fill(CqvControl& control, const QStringList& ids, const QStringList& bare = {})
{
    auto& filterList = CqvSingleton<CqvFilterList>::instance();
    // The filter list is a singleton that outlives a single test, so the type is registered only
    // when an earlier fill has not done it.
    if (!filterList.hasFactory(bareTypeId)) filterList.registerFilter<CqvBareFilter>(bareTypeId);
    CqvProcessList list;
    CqvFilterSettingsList filters;
    makeOffsetPipeline(ids, list, filters, 1, bare, bareTypeId);
    control.setProcessListAndFilters(list, filters);
}
} // namespace

TEST(ControlBlackList, GroupsJoinAndLeaveTogether)
{
    CqvControl control("qvControlThread0000");
    fill(control,
        {"qvAlignmentIQLR", "qvIQLRFilter1_1", "qvIQLRFilter3_1", "qvIQLRFilter4_1", "qvQLR_1", "qvGradation",
            "qvMarkErrorsIQLR_1", "qvMarkErrorsQLR_1"});
    bool changed = false;

    EXPECT_TRUE(control.addToBlackList("qvQLR_1", changed));
    EXPECT_TRUE(changed);
    // Adding the QLR step pulls in its mark-errors step, which is listed ahead of the ID that was
    // asked for.
    EXPECT_EQ(control.getBlackList(), (QStringList {"qvMarkErrorsQLR_1", "qvQLR_1"}));
    control.removeFromBlackList("qvQLR_1", changed);
    EXPECT_TRUE(changed);
    // Removal is not the mirror of adding: the mark-errors step stays switched off.
    EXPECT_EQ(control.getBlackList(), QStringList {"qvMarkErrorsQLR_1"});

    control.clearBlackList();
    EXPECT_TRUE(control.addToBlackList("qvIQLRFilter1_1", changed));
    // One ID of the iQLR group brings in the alignment, the two other filters and the mark-errors
    // step; the requested ID comes last.
    EXPECT_EQ(control.getBlackList(),
        (QStringList {"qvAlignmentIQLR", "qvIQLRFilter3_1", "qvIQLRFilter4_1", "qvMarkErrorsIQLR_1",
            "qvIQLRFilter1_1"}));
    // Twice: accepted, nothing changed.
    EXPECT_TRUE(control.addToBlackList("qvIQLRFilter1_1", changed));
    EXPECT_FALSE(changed);
    control.removeFromBlackList("qvIQLRFilter1_1", changed);
    // The four iQLR entries leave together, again without their mark-errors step.
    EXPECT_EQ(control.getBlackList(), QStringList {"qvMarkErrorsIQLR_1"});

    // A dependent part on its own is accepted and not added.
    control.clearBlackList();
    EXPECT_TRUE(control.addToBlackList("qvMarkErrorsQLR_1", changed));
    // The flag reports a change here although the list stays empty, so it cannot be read as "an
    // entry was added".
    EXPECT_TRUE(changed);
    EXPECT_TRUE(control.getBlackList().isEmpty());
}

TEST(ControlBlackList, RefusalsAndLists)
{
    CqvControl control("qvControlThread0000");
    fill(control, {"qvGamma", "qvScaling", "qvIQLRFilter1_1", "qvQLR_1", "qvUSM"}, {"qvScaling"});
    // Starts as true so that the first refusal has to reset it.
    bool changed = true;
    struct Case
    {
        const char* id;
        const char* line;
    };
    // The process list lacks both mark-errors steps and most of the iQLR group, so these IDs fail
    // for want of partners, while qvScaling fails as a bare filter. A null line means that no
    // message is checked.
    const Case refusals[] = {
        {"qvScaling",
            "qvDebug: CqvControl::addToBlackList : Error: Filter with ID \"qvScaling\" does not support "
            "black list!"},
        {"qvQLR_1",
            "qvDebug: CqvControl::addToBlackList : Error: Mark filter is not in process list (wanted to add "
            "QLR to black list)!"},
        {"qvIQLRFilter1_1",
            "qvDebug: CqvControl::addToBlackList : Error: One of the other iQLR and/or mark errors filter is "
            "not in process list (wanted to add iQLR to black list)!"},
        {"qvMissing", nullptr},
    };
    for (const Case& c : refusals) {
        CqvLogCapture log;
        EXPECT_FALSE(control.addToBlackList(c.id, changed)) << c.id;
        EXPECT_FALSE(changed) << c.id;
        if (c.line) EXPECT_TRUE(log.lines().contains(c.line)) << log.lines().join('\n').toStdString();
    }
    // The refusal of qvScaling makes the whole call fail: qvGamma before it stays on the list,
    // qvUSM after it is not added.
    EXPECT_FALSE(control.addListToBlackList({"qvGamma", "qvScaling", "qvUSM"}));
    EXPECT_EQ(control.getBlackList(), QStringList {"qvGamma"});
    EXPECT_TRUE(control.addListToBlackList({"qvUSM"}));
    // The list given replaces the earlier entries, so qvGamma is gone.
    EXPECT_EQ(control.getBlackList(), QStringList {"qvUSM"});

    // A filter joins the list: the run restarts at the nearest earlier filter still on.
    auto* qlr = control.getFilter("qvQLR_1");
    // qvQLR_1 stands directly before qvUSM in the process list, which makes it the filter to
    // restart at.
    qlr->setChanged(false);
    control.clearBlackList();
    EXPECT_TRUE(control.addToBlackList("qvUSM", changed));
    EXPECT_TRUE(qlr->isChanged());
}

TEST(ControlBlackList, QuestionsAboutFilters)
{
    CqvControl control("qvControlThread0000");
    EXPECT_EQ(control.getActiveMaxFilterRadiusMax(), 0);
    fill(control, {"qvTonaquist", "qvGradation", "qvScc_1", "qvCMSInToWork", "qvScaling"}, {"qvScaling"});

    // The bare filter cannot tell its radius until it is switched off.
    {
        CqvLogCapture log;
        // -1 means that the radius is unknown, as opposed to the 0 of an empty control.
        EXPECT_EQ(control.getActiveMaxFilterRadiusMax(), -1);
        EXPECT_TRUE(log.lines().contains("qvDebug: CqvControl::getActiveMaxFilterRadiusMax : Warning: Could "
                                         "not get max. radius from all filters."));
    }
    // The filter is taken out altogether because a bare filter refuses the black list.
    control.removeFilter("qvScaling");
    EXPECT_EQ(control.getActiveMaxFilterRadiusMax(), 0);

    CqvParameterSet parameters = control.getFilterParameter("qvGradation", 2);
    EXPECT_EQ(parameters.contains("TestOffset"), true);
    EXPECT_FALSE(parameters.contains("settingLevelAware"));
    EXPECT_TRUE(control.isFilterChangeImage("qvGradation", 0));
    EXPECT_FALSE(control.hasFilterDefaults("qvGradation", -1));
    EXPECT_TRUE(control.isFilterActiveForLevel("qvGradation", 1));
    {
        CqvLogCapture log;
        // An unknown ID gets false or an empty parameter set as its answer.
        EXPECT_FALSE(control.isFilterChangeImage("qvNone", 0));
        EXPECT_FALSE(control.hasFilterDefaults("qvNone", 0));
        EXPECT_TRUE(control.getFilterParameter("qvNone", 3).isEmpty());
        const QStringList lines = log.lines();
        EXPECT_TRUE(lines.contains(
            "qvDebug: CqvControl::hasFilterDefaults : Error: Filter to get info' from was not found!"));
        EXPECT_TRUE(lines.contains(
            "qvDebug: CqvControl::getFilterParameter : Error: Filter to get parameters from was "
            "not found: filterID: qvNone level: 3"));
    }

    // Grey forbids the selective colour step; raw modes forbid any filter; line art needs the
    // gradation's level 0 (active in the test filters).
    const std::pair<EqvActionCMode, bool> colourModes[] = {{EqvActionCMode_Grey8, false},
        {EqvActionCMode_RGB16HDR, false}, {EqvActionCMode_RGB8, true}, {EqvActionCMode_LineArt, false}};
    for (const auto& [mode, allowed] : colourModes)
        EXPECT_EQ(control.filtersAllowColorModeAction(mode), allowed) << mode;
    // The test gradation's level 2 is active too, so grey needs it switched off as well.
    bool changed = false;
    control.addToBlackList("qvScc_1", changed);
    EXPECT_FALSE(control.filtersAllowColorModeAction(EqvActionCMode_Grey16));
    control.addToBlackList("qvGradation", changed);
    control.addToBlackList("qvTonaquist", changed);
    // Only qvCMSInToWork is still on, and colour management does not stand in the way of grey.
    EXPECT_TRUE(control.filtersAllowColorModeAction(EqvActionCMode_Grey16));

    // Without the negative conversion a negative is refused; with it only negatives pass.
    EXPECT_FALSE(control.filtersAllowPosNegAction(EqvActionPosNeg_Negative));
    EXPECT_TRUE(control.filtersAllowPosNegAction(EqvActionPosNeg_Positive));
    control.removeFromBlackList("qvTonaquist", changed);
    EXPECT_TRUE(control.filtersAllowPosNegAction(EqvActionPosNeg_Negative));
    EXPECT_FALSE(control.filtersAllowPosNegAction(EqvActionPosNeg_Kodachrome));
}

// Black-list changes from the main thread meet runs on the control's own thread: both take the
// control's locks in one order, so neither waits for the other forever.
TEST(ControlBlackList, TogglingWhileTheControlRunsNeverHangs)
{
    CqvControl control("qvControlThread0000");
    fill(control, {"qvGradation", "qvUSM", "qvQLR_1", "qvMarkErrorsQLR_1"});
    control.setInputBitmap(makeRgb16Bitmap(64, 64));
    std::atomic<bool> stop {false};
    std::atomic<int> runs {0};
    // The lambda uses the control and both atomics by reference, so the thread has to end before
    // they go out of scope.
    QThread* runner = QThread::create([&] {
        while (!stop.load()) {
            control.markInputChanged();
            control.executeNewRun();
            ++runs;
        }
    });
    // The toggling waits for the first finished run, so that it meets a thread already at work.
    runner->start();
    while (runs.load() == 0) QThread::yieldCurrentThread();
    bool changed = false;
    // Even rounds add qvQLR_1 and remove qvUSM, odd rounds do the reverse. Round 0 then replaces
    // the list with qvGradation alone, and round 25 adds qvUSM and clears everything; both repeat
    // every 50 rounds, ten times each.
    for (int round = 0; round < 500; ++round) {
        control.addToBlackList(round % 2 ? "qvUSM" : "qvQLR_1", changed);
        control.removeFromBlackList(round % 2 ? "qvQLR_1" : "qvUSM", changed);
        if (round % 50 == 0) control.addListToBlackList({"qvGradation"});
        if (round % 50 == 25) control.clearBlackList();
    }
    stop = true;
    // The runner sees the stop flag after its current run. A deadlock shows up as a failed wait
    // after 60 seconds instead of a hanging test, and the assertion returns before the delete,
    // since a QThread must not be destroyed while it runs.
    ASSERT_TRUE(runner->wait(60000));
    delete runner;
    EXPECT_GT(runs.load(), 1);
}
