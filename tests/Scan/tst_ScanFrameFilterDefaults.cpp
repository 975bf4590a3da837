/*
 * Exercises a frame's filter defaults through the control that holds its process list and its
 * filters: what leaves when the two lists disagree, what comes back when a default is missing, and
 * what a film-type reset, the colour options or a dock's button change. The first test calls the
 * static synchronisation on bare lists; the others make frames and compare the control's chain and
 * black list, the dock states and the signals. Spies are attached after the setup and before the
 * call under test, so the setup is not counted. Expected log texts are compared word for word or
 * by their full line.
 */
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessItem.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Window/qvDockWidget.h"
#include "qvScanTestSupport.h"
#include "qvTestLog.h"
#include "qvTestProcessLists.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvScanTest;
using NqvTestProcessLists::controlIdsOf;

namespace {
// Each entry holds nothing but its FilterName, and the number beside it is 0 throughout, so a test
// with this list can rely on names and count alone.
CqvFilterSettingsList filtersNamed(const QStringList& names)
{
    CqvFilterSettingsList filters;
    for (const QString& name : names) {
        CqvParameterSet set;
        set.setValue("FilterName", name);
        filters.emplace_back(0, set);
    }
    return filters;
}

// The items carry only a control ID and keep the order of `ids`, which lets the result be compared
// as a plain list of names.
CqvProcessList itemsNamed(const QStringList& ids)
{
    CqvProcessList list;
    for (const QString& id : ids) {
        CqvProcessItem item;
        item.setControlId(CqvQString(id));
        list.push_back(item);
    }
    return list;
}

// The sets the frame sent to one filter, in order.
QList<CqvParameterSet> setsSentTo(const QSignalSpy& spy, const QString& controlID)
{
    // The signal carries the control ID first and the set second. Sets for other filters are
    // skipped, so an index into the result counts this filter's sets only.
    QList<CqvParameterSet> sets;
    for (const QList<QVariant>& arguments : spy)
        if (arguments.at(0).toString() == controlID) sets << arguments.at(1).value<CqvParameterSet>();
    return sets;
}
} // namespace

// In the second row three items face two filters: qvScc_1 starts with qvScc_ and stays, qvGamma
// matches itself, and qvLost matches neither, so it leaves with one log line.
TEST(ScanFrameFilterDefaults, SynchronisationDropsOnlyItemsThatNoFilterStandsFor)
{
    struct Case
    {
        QStringList items;
        QStringList filters;
        QStringList kept;
        // One line per removed item: the third row loses two items and expects 2.
        int logLines;
    };
    const Case cases[] = {
        // As many items as filters: left alone even when the names differ.
        {{"qvGamma", "qvOther"}, {"qvGamma", "qvUSM"}, {"qvGamma", "qvOther"}, 0},
        // An item is kept when its name starts with a filter's name (a family's base).
        {{"qvScc_1", "qvGamma", "qvLost"}, {"qvScc_", "qvGamma"}, {"qvScc_1", "qvGamma"}, 1},
        {{"qvLost", "qvGamma", "qvAlsoLost"}, {"qvGamma"}, {"qvGamma"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.join(QLatin1Char(',')).toStdString());
        CqvProcessList list = itemsNamed(c.items);
        CqvLogCapture log;
        CqvScanFrameFilters::synchronizeProcessAndFilterList(list, filtersNamed(c.filters));
        EXPECT_EQ(controlIdsOf(list), c.kept);
        const QStringList lines = log.take();
        EXPECT_EQ(lines.size(), c.logLines);
        // The first row has no qvLost, so indexOf would give -1 there and at() would be out of
        // range. In the other two rows qvLost is the first item to go, hence its name in the first
        // line.
        if (c.logLines > 0)
            EXPECT_EQ(lines.first(), QStringLiteral("qvDebug: CqvScanFrame::synchronizeProcessAndFilterList() "
                                                    "remove process-item: ")
                    + c.items.at(c.items.indexOf(QStringLiteral("qvLost"))));
    }
}

// Takes a default filter out directly at the control, then lets the frame complete its chain. The
// whole ID list is compared with the one read before the removal, so the filter has to return to
// its old place, not just to the chain.
TEST(ScanFrameFilterDefaults, MissingDefaultFiltersComeBackSwitchedOffAndTheModeIsAnnounced)
{
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    const QStringList original = controlIdsOf(control->getProcessList());
    const QString saturation = QStringLiteral("qvSaturation");
    ASSERT_TRUE(control->hasFilter(saturation));
    control->removeFilter(saturation);
    QSignalSpy colourMode(frame.get(), &CqvScanFrame::signalColorModeChanged);
    frame->filters().completeDefaultFilters();
    EXPECT_EQ(controlIdsOf(control->getProcessList()), original);
    EXPECT_TRUE(control->isOnBlackList(saturation));
    // The spy was attached after the removal, so this single announcement comes from completing
    // the chain.
    EXPECT_EQ(colourMode.count(), 1);
    // A second run finds nothing missing.
    frame->filters().completeDefaultFilters();
    // A filter inserted a second time would make this list longer than the original.
    EXPECT_EQ(controlIdsOf(control->getProcessList()), original);
}

TEST(ScanFrameFilterDefaults, ActiveFilterKindsFollowTheChainAndTheFrame)
{
    auto positive = makeControlledFrame();
    const QList<int> keys = positive->getUsedFilterKeys();
    // Key 14 follows the negative conversion and key 15 the deepstack flag, as the steps below
    // show by turning each on; a fresh positive has neither.
    EXPECT_FALSE(keys.contains(14));
    EXPECT_FALSE(keys.contains(15));
    // A default chain uses none of the copy list's filters; sharpening alone holds the scan's
    // resolution and counts as set.
    for (int key = 0; key < 14; ++key)
        if (key != 3) EXPECT_FALSE(keys.contains(key)) << key;
    CqvParameterSet deepstack;
    deepstack.setValue("Deepstack", true);
    positive->setParameter(deepstack);
    // Asking for the last entry checks the order as well: 15 stands behind the keys of the
    // filters.
    EXPECT_EQ(positive->getUsedFilterKeys().last(), 15);

    auto negative = makeControlledFrame(colourInfo(CqvScanFrameInfo::kFilmNegative));
    ASSERT_TRUE(negative->hasFilter(QStringLiteral("qvTonaquist")));
    EXPECT_TRUE(negative->getUsedFilterKeys().contains(14));

    // Without a control nothing is used and nothing is modified.
    auto unbound = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    EXPECT_EQ(unbound->getUsedFilterKeys(), QList<int>());
    EXPECT_FALSE(unbound->filters().isFilterModified(QStringLiteral("qvGradation"), 0));
    EXPECT_EQ(unbound->filters().getAutoAdjustAction(), 0);
    // The defect result is an object that reports itself null, while the clone tool's bitmap is a
    // null pointer, so callers have to test the two differently.
    EXPECT_TRUE(unbound->filters().getDefectResultBitmap(true, 1).isNull());
    EXPECT_EQ(unbound->getCloneToolBitmap(), nullptr);
}

TEST(ScanFrameFilterDefaults, TheGradationsMidPipettesAndAutomatics)
{
    auto frame = makeControlledFrame();
    const QString gradation = QStringLiteral("qvGradation");
    ASSERT_TRUE(frame->hasFilter(gradation));
    CqvParameterSet pipettes;
    pipettes.setValue("settingLevelAware", 3);
    pipettes.setValue("MidPip2PosInches", QPointF(1.5, 2.25));
    frame->getControl()->setFilterParameter(gradation, pipettes);
    const QList<CqvPointD> points = frame->filters().getMidPipPositions();
    // Four positions come back although the set names only one. The keys count from 1 and the list
    // from 0, so MidPip2 is found at index 1.
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points.at(1).x, 1.5);
    EXPECT_EQ(points.at(1).y, 2.25);

    // An automatic adjustment that changed the curve tells its type.
    frame->applyImageAutomatics(2, 5);
    // Whether the adjustment alters the curve is left open. With a change at level 0 or 1 the
    // action is the type belonging to the pair 2 and 5, without one it stays 0.
    if (frame->filters().isFilterModified(gradation, 0) || frame->filters().isFilterModified(gradation, 1))
        EXPECT_EQ(frame->filters().getAutoAdjustAction(), imageAutomaticsTypeFromMotive(2, 5));
    else
        EXPECT_EQ(frame->filters().getAutoAdjustAction(), 0);
}

TEST(ScanFrameFilterDefaults, AResetForAFilmTypeStartsTheFrameAfresh)
{
    auto frame = makeControlledFrame(colourInfo(CqvScanFrameInfo::kFilmPositive));
    CqvParameterSet set;
    // Each value differs from the one expected after the reset (deepstack off, scale 1 x 1, 8
    // bits), so the checks below cannot pass on a reset that did nothing.
    set.setValue("Deepstack", true);
    set.setValue("Scale", doublePairToValueString(2.0, 2.0));
    set.setValue("General_Bitdepth", 16);
    frame->setParameter(set);
    // The dock is registered by name with a null widget; the states compared after the reset do
    // not list it.
    frame->registerDockWidget(QStringLiteral("Gradation"), nullptr);
    QSignalSpy deepstack(frame.get(), &CqvScanFrame::signalDeepstackChanged);
    QSignalSpy scale(frame.get(), &CqvScanFrame::signalScaleChanged);
    QSignalSpy reopen(frame.get(), &CqvScanFrame::signalTriggerAction);

    frame->resetForFilmType(600.0, CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(frame->isFilmTypeReset());
    EXPECT_EQ(frame->getColorMode(), 3);
    EXPECT_EQ(frame->getBitDepth(), 8);
    EXPECT_FALSE(frame->getHdrMode());
    EXPECT_EQ(frame->getOutResDPI(), 600.0);
    EXPECT_EQ(frame->getScale(), CqvSizeD(1.0, 1.0));
    EXPECT_EQ(scale.count(), 1);
    EXPECT_FALSE(frame->isDeepstack());
    // Asserted, since the next line reads the first entry and needs it to exist.
    ASSERT_EQ(deepstack.count(), 1);
    EXPECT_FALSE(deepstack.at(0).at(0).toBool());
    EXPECT_EQ(frame->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(frame->hasFilter(QStringLiteral("qvTonaquist")));
    // The negative's panel is shown at once; the picture settings come back last.
    EXPECT_EQ(stateNames(*frame), (QStringList {"Tonaquist", "Picture settings"}));
    EXPECT_GE(reopen.count(), 1);
    EXPECT_FALSE(frame->isDockLayoutPending());

    // Back to a positive: the negative conversion leaves with its panel.
    frame->resetForFilmType(300.0, CqvScanFrameInfo::kFilmPositive);
    EXPECT_FALSE(frame->hasFilter(QStringLiteral("qvTonaquist")));
    EXPECT_EQ(stateNames(*frame), QStringList {"Picture settings"});
    // Still the one signal of the first reset: the flag was already off, so the second reset has
    // nothing to announce.
    EXPECT_EQ(deepstack.count(), 1);
}

TEST(ScanFrameFilterDefaults, ColourOptionsReachTheGammaAndTheNegativeConversion)
{
    auto frame = makeControlledFrame(colourInfo(CqvScanFrameInfo::kFilmNegative));
    QSignalSpy sent(frame.get(), &CqvScanFrame::signalParamsToFilter);
    frame->applyColourOptions(options().getEffectiveScanMode());
    const QList<CqvParameterSet> gamma = setsSentTo(sent, QStringLiteral("qvGamma"));
    // The order counts: the first set brings GammaIn, the second GammaOut. They are caught at the
    // frame's own signal, whatever the chain holds.
    ASSERT_EQ(gamma.size(), 2);
    double in = 0.0;
    double out = 0.0;
    gamma.at(0).getValue("GammaIn", in);
    gamma.at(1).getValue("GammaOut", out);
    EXPECT_EQ(in, options().getDefaultGammaIn());
    EXPECT_EQ(out, options().getGamma());
    EXPECT_EQ(setsSentTo(sent, QStringLiteral("qvTonaquist")).size(), 1);
    // The negative conversion learns the scanner it reads the film base of, image files aside.
    const QString scanner = options().getCurrentScannerKeyName();
    // Read back from the filter in the control instead of from the spy, which shows that the value
    // arrived. Without a current scanner there is no name to compare with.
    QString source;
    frame->getControl()->getFilterParameter(QStringLiteral("qvTonaquist"), -1).getString("Source", source);
    if (!scanner.isEmpty()) EXPECT_EQ(source, scanner);
}

// The activation button of a dock reaches the frame through the dock's name.
TEST(ScanFrameFilterDefaults, ADocksActivationButtonSwitchesWhatItsNameStandsFor)
{
    const QString gradation = QStringLiteral("qvGradation");
    const QString saturation = QStringLiteral("qvSaturation");
    const QString usm = QStringLiteral("qvUSM");
    struct Case
    {
        const char* dock;
        bool curvesOn;
        bool saturationOn;
        bool usmOn;
    };
    // Each dock starts switched on; one press switches it off.
    const Case cases[] = {{"qvUSM", true, true, false}, {"qvPictureSettings", false, false, true},
        {"qvTonaquist", true, true, true}, {"qvScc_2", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dock);
        auto frame = makeControlledFrame();
        CqvControl* control = frame->getControl();
        // The gradation is switched on at level 4 and checked at level 4 below, so a dock that
        // switched only another level of it would not show up here.
        for (const QString& id : {gradation, saturation, usm}) frame->setFilterEnabled(true, id, id == gradation ? 4 : 0);
        ASSERT_FALSE(control->isOnBlackList(usm));
        auto* dock = new CqvDockWidget(QLatin1String(c.dock), QLatin1String(c.dock), new QWidget, 0, true, true, true,
            0, true, true, true, frame.get());
        // The signal's arguments do not name the dock, so the frame has to find it as the sender
        // of this connection. The direct call at the end has no sender and ends in a log line.
        QObject::connect(dock, &CqvDockWidget::signalActiveSetTo, frame.get(), &CqvScanFrame::slotActiveSetTo);
        // The slot is called by its name, and the result is asserted because a name that is not
        // found would leave the filters unchanged, just what the last two rows expect.
        ASSERT_TRUE(QMetaObject::invokeMethod(dock, "slotToggleActive"));
        EXPECT_EQ(control->isFilterLevelActive(gradation, 4), c.curvesOn);
        EXPECT_EQ(!control->isOnBlackList(saturation), c.saturationOn);
        EXPECT_EQ(!control->isOnBlackList(usm), c.usmOn);
        // The dock was given the frame's pointer, so it goes before the frame does at the end of
        // the round.
        delete dock;
    }
    // Called without a dock the frame cannot tell what to switch.
    auto frame = makeControlledFrame();
    CqvLogCapture log;
    frame->slotActiveSetTo(false, 0);
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvScanFram::slotActiveSet : Error: Could not determine sender!"});
}
