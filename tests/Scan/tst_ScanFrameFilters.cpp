#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvScanTestSupport.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestProcessLists.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace NqvScanTest;
using NqvTestProcessLists::controlIdsOf;

namespace {
const QString kGradation = QStringLiteral("qvGradation");
const QString kSaturation = QStringLiteral("qvSaturation");

// Counts the entries instead of asking whether there is one, so a dock opened twice shows up as 2.
int stateCount(const CqvScanFrame& frame, const QString& name)
{
    return stateNames(frame).count(name);
}

// Stands in for a filter type that has no implementation yet: it copies its input and keeps
// one on/off state per setting level, all on at first.
template<quint32 TypeId>
class CqvStandInFilter : public CqvFilterBase
{
public:
    using CqvFilterBase::CqvFilterBase;
    void resetToDefaults() override { }
    // A clone takes over the ID and the cancel flag only. Its settings start empty and its six
    // levels start switched on, whatever the original holds.
    CqvFilterBase* clone() const override { return new CqvStandInFilter(getControlId(), getCancelFlagPointer()); }
    // The three stages report success and leave their arguments alone; the tests here look at the
    // chain and its settings, not at pixels.
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    // New sets are merged into the stored ones and handed out again by getParameter, so settings
    // put in through the control can be read back and copied to another frame.
    void setParameter(const CqvParameterSet& parameters) override { mSettings.merge(parameters); }
    void getParameter(CqvParameterSet& parameters) const override { parameters.merge(mSettings); }
    bool supportsParallelMain() const override { return false; }
    // One level left on is enough. A test that needs the filter inactive has to switch off all
    // six.
    bool isActive() const override { return std::find(std::begin(mActive), std::end(mActive), true) != std::end(mActive); }
    int getFilterRadius() const override { return 0; }
    int getMaxFilterRadius() const override { return maxRadius; }
    quint32 getTypeId() const override { return TypeId; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return true; }
    // A level outside 0 to 5 counts as on, -1 included, whatever the array holds. The bounds test
    // comes first, so the array is not read out of range; isActive answers for the filter as a
    // whole.
    bool isLevelActive(int level) const override { return level < 0 || level >= 6 || mActive[level]; }
    // The return value tells whether the level's state changed, while changesImage just repeats
    // the wanted state and is set even when nothing changes. Switching level 0 off twice returns
    // true, then false, with changesImage false both times.
    bool setFilterActive(bool active, int level, bool& changesImage) override
    {
        changesImage = active;
        if (level < 0 || level >= 6 || mActive[level] == active) return false;
        mActive[level] = active;
        return true;
    }

    static inline int maxRadius = 0;

private:
    CqvParameterSet mSettings;
    bool mActive[6] = {true, true, true, true, true, true};
};

// Only in a fresh process: the registrations stay for the rest of the program.
void registerStandInFilters()
{
    // The list is a singleton. The callers register before they make a controlled frame, so that a
    // chain built afterwards finds these types.
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_Saturation>>(EqvFilterTypeId_Saturation);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_QLR>>(EqvFilterTypeId_QLR);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_MarkErrors>>(EqvFilterTypeId_MarkErrors);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_IQLR1>>(EqvFilterTypeId_IQLR1);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_IQLR3>>(EqvFilterTypeId_IQLR3);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_IQLR4>>(EqvFilterTypeId_IQLR4);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_Alignment>>(EqvFilterTypeId_Alignment);
}

// Installs a chain of the IDs in the frame's control, each item as the frame makes it except
// that the first one writes `firstOutputs` outputs when that is not -1.
void installChain(CqvScanFrame& frame, const QStringList& ids, int firstOutputs)
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    for (const QString& id : ids) {
        CqvProcessItem item = frame.getScanFrameInfo().getProcessItem(id);
        // The list is empty only in the first round, because each round ends by adding its item. A
        // count of 0 is a real request for no outputs; only a negative one keeps the item as the
        // frame made it.
        if (list.empty() && firstOutputs >= 0) {
            std::list<CqvQString> outputs;
            // The index is appended to the ID: three outputs of qvQLR_1 are named qvQLR_10,
            // qvQLR_11 and qvQLR_12.
            for (int i = 0; i < firstOutputs; ++i) outputs.push_back(CqvQString(id + QString::number(i)));
            item.setOutputImages(outputs, false);
        }
        list.push_back(item);
        CqvParameterSet settings;
        settings.setValue("FilterName", id);
        // Each ID adds one item and one settings entry in the same round, so the two lists have
        // equal length and order. The number beside the settings is derived from the ID.
        filters.emplace_back(int(NqvControlId::getFilterClass(id)), settings);
    }
    // Both lists go over in one call, so the control is given a chain and filters that match.
    frame.getControl()->setProcessListAndFilters(list, filters);
}

// Restores the options' automatics type whatever a test sets.
struct SqvAutomaticsTypeGuard
{
    // Read when the guard is made, so the guard has to stand before the first change of the
    // option. The destructor also runs when a failed ASSERT leaves the test early.
    int saved = options().getDefaultAutomaticsType();
    ~SqvAutomaticsTypeGuard() { options().setDefaultAutomaticsType(saved); }
};
// The fallback shows a missing key only if it differs from the expected values. The callers pass
// -1, since 0 is a value they expect.
int intOf(const CqvParameterSet& set, const char* key, int fallback)
{
    int value = fallback;
    set.getValue(key, value);
    return value;
}

// Starts at false, so a check for true also shows that the key was in the set.
bool boolOf(const CqvParameterSet& set, const char* key)
{
    bool value = false;
    set.getValue(key, value);
    return value;
}

// The sets the frame sent to the filters through its control's panels, by control ID.
QList<QPair<QString, CqvParameterSet>> sentSets(const QSignalSpy& spy)
{
    // The order of sending is kept, which the tests use to see which filter was addressed first.
    QList<QPair<QString, CqvParameterSet>> sets;
    for (const QList<QVariant>& arguments : spy)
        sets.append({arguments.at(0).toString(), arguments.at(1).value<CqvParameterSet>()});
    return sets;
}
} // namespace

TEST(ScanFrameFilters, ImageAutomaticsSetTheGradationEnableBothLevelsAndOpenTheDocksOnce)
{
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->hasFilter(kGradation));
    // Level 1 is switched off and both docks are taken away, so the automatics have something to
    // switch on and to open. Without this the checks below could pass on the frame's initial
    // state.
    frame->setFilterEnabled(false, kGradation, 1);
    ASSERT_FALSE(control->isFilterLevelActive(kGradation, 1));
    frame->docks().removeDockEntry(QStringLiteral("Histogram"));
    frame->docks().removeDockEntry(QStringLiteral("Gradation"));
    ASSERT_EQ(stateCount(*frame, QStringLiteral("Histogram")), 0);

    QSignalSpy sent(control, &CqvControl::signalSetFilterParams);
    frame->applyImageAutomatics(2, 0);
    const auto sets = sentSets(sent);
    // A positive frame sends one set, to the gradation. A negative one sends another before it, as
    // a later test shows.
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].first, kGradation);
    const CqvParameterSet& set = sets[0].second;
    EXPECT_EQ(intOf(set, "PerformedAutoPip", -1), 2);
    EXPECT_EQ(intOf(set, "Motive", -1), 0);
    EXPECT_TRUE(boolOf(set, "IsImageAutomaticsUsed"));
    EXPECT_TRUE(control->isFilterLevelActive(kGradation, 0));
    EXPECT_TRUE(control->isFilterLevelActive(kGradation, 1));
    EXPECT_TRUE(frame->isDockLayoutPending());

    // The second run finds the docks already listed. The counts of 1 below show that it adds no
    // second entry.
    frame->applyImageAutomatics(2, 0);
    EXPECT_EQ(stateCount(*frame, QStringLiteral("Histogram")), 1);
    EXPECT_EQ(stateCount(*frame, QStringLiteral("Gradation")), 1);
    const SqvDialogItemState histogram = frame->getDialogState(QStringLiteral("Histogram"));
    // The histogram opens collapsed and docked, and the user can close it.
    EXPECT_TRUE(histogram.canBeActivated);
    EXPECT_FALSE(histogram.expanded);
    EXPECT_TRUE(histogram.closable);
    EXPECT_FALSE(histogram.floating);
}

TEST(ScanFrameFilters, ImageAutomaticsFromOptionsFollowTheStoredTypeAndSkipRirFrames)
{
    // Made before the loop changes the stored type, so the options get their old value back for
    // the tests that follow.
    SqvAutomaticsTypeGuard guard;
    struct SqvCase
    {
        int type;
        bool hdr;
        bool applied;
        int autoPip;
        int motive;
    };
    // Type 0 means no automatics. Type 1 becomes pipette value 2 with motive 0, and type 2 becomes
    // 1 with motive 1. The last row repeats type 1 with the hdr flag set, where nothing may be
    // sent.
    const SqvCase cases[] = {
        {0, false, false, 0, 0},
        {1, false, true, 2, 0},
        {2, false, true, 1, 1},
        {1, true, false, 0, 0},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " hdr " << c.hdr);
        options().setDefaultAutomaticsType(c.type);
        auto frame = makeControlledFrame(CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmPositive, c.hdr, "8.8.0"));
        ASSERT_NE(frame->getControl(), nullptr);
        QSignalSpy sent(frame->getControl(), &CqvControl::signalSetFilterParams);
        frame->applyImageAutomaticsFromOptions();
        const auto sets = sentSets(sent);
        // Asserted, because the rows that apply read the first set. The rows that do not apply
        // must send nothing at all, not a set with neutral values.
        ASSERT_EQ(sets.size(), c.applied ? 1 : 0);
        if (c.applied) {
            const CqvParameterSet& set = sets[0].second;
            EXPECT_EQ(sets[0].first, kGradation);
            EXPECT_TRUE(boolOf(set, "IsImageAutomaticsUsed"));
            EXPECT_EQ(intOf(set, "PerformedAutoPip", -1), c.autoPip);
            EXPECT_EQ(intOf(set, "Motive", -1), c.motive);
        }
    }
}

TEST(ScanFrameFilters, ImageAutomaticsOnANegativeFirstAskTheConversionToDetectItsExpansion)
{
    auto frame = makeControlledFrame(colourInfo(CqvScanFrameInfo::kFilmNegative));
    CqvControl* control = frame->getControl();
    ASSERT_TRUE(control->hasFilter(QStringLiteral("qvTonaquist")));
    QSignalSpy sent(control, &CqvControl::signalSetFilterParams);
    frame->applyImageAutomatics(1, 1);
    const auto sets = sentSets(sent);
    // The order matters: the conversion is asked to detect its expansion before the gradation gets
    // its automatics.
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0].first, QStringLiteral("qvTonaquist"));
    EXPECT_TRUE(boolOf(sets[0].second, "ForceExpansionDetection"));
    EXPECT_EQ(sets[1].first, kGradation);
}

TEST(ScanFrameFilters, SaturationSwitchedOffIsBlackListedEvenWhenItsStateDoesNotChange)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    ASSERT_TRUE(control->hasFilter(kSaturation));
    QSignalSpy announced(frame.get(), &CqvScanFrame::signalProcessListAndFiltersChanged);

    // Already off at its level, yet not on the black list.
    bool changed = false;
    control->removeFromBlackList(kSaturation, changed);
    control->setFilterActive(false, kSaturation, 0, changed);
    ASSERT_FALSE(control->isOnBlackList(kSaturation));
    frame->setFilterEnabled(false, kSaturation, 0);
    EXPECT_TRUE(control->isOnBlackList(kSaturation));
    EXPECT_EQ(announced.count(), 1);

    // Nothing left to change: no announcement.
    frame->setFilterEnabled(false, kSaturation, 0);
    // Level and black list both match the request now, so the count stays at 1.
    EXPECT_EQ(announced.count(), 1);

    frame->setFilterEnabled(true, kSaturation, 0);
    EXPECT_FALSE(control->isOnBlackList(kSaturation));
    EXPECT_TRUE(control->isFilterLevelActive(kSaturation, 0));
    // Switching on undoes both parts, the black list entry and the level, yet is announced once,
    // which takes the count from 1 to 2.
    EXPECT_EQ(announced.count(), 2);

    // A filter the control lacks is left alone.
    frame->setFilterEnabled(false, QStringLiteral("qvNoSuchFilter"), 0);
    EXPECT_FALSE(control->isOnBlackList(QStringLiteral("qvNoSuchFilter")));
}

TEST(ScanFrameFilters, RemovedDefaultFiltersGoBackToTheirPlaceBlackListed)
{
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    const QStringList original = controlIdsOf(control->getProcessList());
    // Each round puts its filter back before the next one starts, so the list read at the
    // beginning serves for all three.
    for (const QString& id : {kSaturation, kGradation, QStringLiteral("qvUSM")}) {
        SCOPED_TRACE(id.toStdString());
        // A filter that is not part of the default chain is passed over, not reported as a
        // failure.
        if (!control->hasFilter(id)) continue;
        control->removeFilter(id);
        ASSERT_FALSE(control->hasFilter(id));
        // The second argument asks for the filter to come back switched off, which the black list
        // check below confirms.
        frame->insertDefaultFilter(id, true);
        EXPECT_EQ(controlIdsOf(control->getProcessList()), original);
        EXPECT_TRUE(control->isOnBlackList(id));
    }
}

TEST(ScanFrameFilters, NegativeConversionReplacesTheGammaStep)
{
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    ASSERT_TRUE(control->hasFilter(QStringLiteral("qvGamma")));
    ASSERT_FALSE(control->hasFilter(QStringLiteral("qvTonaquist")));
    // Inserting the conversion takes qvGamma out as well. With false as last argument it comes in
    // switched on, hence the black list check further down.
    frame->setOrInsertFilter(QStringLiteral("qvTonaquist"), CqvParameterSet(), false);
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvTonaquist")));
    EXPECT_FALSE(control->hasFilter(QStringLiteral("qvGamma")));
    const QStringList ids = control->getFilterIDs();
    const QStringList chain = controlIdsOf(control->getProcessList());
    // The conversion has to run ahead of the gradation. A missing ID has index -1 and would pass
    // as the smaller one, which the hasFilter check above rules out.
    EXPECT_LT(chain.indexOf("qvTonaquist"), chain.indexOf(kGradation));
    EXPECT_FALSE(chain.contains(QStringLiteral("qvGamma")));
    EXPECT_FALSE(control->isOnBlackList(QStringLiteral("qvTonaquist")));

    // A second set only reaches the filter.
    CqvParameterSet set;
    set.setValue("IsNeutralizeMode", false);
    frame->setOrInsertFilter(QStringLiteral("qvTonaquist"), set, false);
    // The filter is already there, so the second call may neither add one nor reorder them. The
    // IDs were read after the first insertion.
    EXPECT_EQ(control->getFilterIDs(), ids);
}

TEST(ScanFrameFilters, DustAndScratchFiltersComeWithTheirMarkingFilter)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    // Both partners are removed if the default chain has them, so finding them later proves that
    // the insertion brought them.
    for (const char* id : {"qvQLR_1", "qvMarkErrorsQLR_1"})
        if (control->hasFilter(QLatin1String(id))) control->removeFilter(QLatin1String(id));
    ASSERT_FALSE(control->hasFilter(QStringLiteral("qvQLR_1")));
    // Only the dust filter is named, with the settings the frame gives for it while the control
    // lacks it. The marking filter has to follow by itself and share the switched-off state.
    frame->setOrInsertFilter(QStringLiteral("qvQLR_1"), frame->getFilterParameter(QStringLiteral("qvQLR_1"), -1), true);
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvQLR_1")));
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvMarkErrorsQLR_1")));
    EXPECT_TRUE(control->isOnBlackList(QStringLiteral("qvQLR_1")));
    EXPECT_TRUE(control->isOnBlackList(QStringLiteral("qvMarkErrorsQLR_1")));
}

TEST(ScanFrameFilters, WithoutControlQueriesGiveDefaultsAndEditsDoNothing)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    ASSERT_EQ(frame->getControl(), nullptr);
    // The settings are not empty although the frame has no such filter, so a filled set is no
    // proof that a filter exists; hasFilter is the question for that.
    EXPECT_FALSE(frame->getFilterParameter(kGradation, -1).isEmpty());
    EXPECT_FALSE(frame->hasFilter(kGradation));
    // The three edits must return without effect and without creating a control on the way.
    frame->setOrInsertFilter(kGradation, CqvParameterSet(), true);
    frame->setFilterEnabled(false, kGradation, 0);
    frame->applyImageAutomatics(2, 0);
    EXPECT_EQ(frame->getControl(), nullptr);
}

TEST(ScanFrameFilters, DefectFiltersOfAnOlderLayoutAndForeignFiltersLeaveWithTheirPartners)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    const QStringList infrared {"qvIQLRFilter1_1", "qvAlignmentIQLR", "qvIQLRFilter3_1", "qvIQLRFilter4_1",
        "qvGradation", "qvMarkErrorsIQLR_1"};
    const QStringList dust {"qvQLR_1", "qvGradation", "qvMarkErrorsQLR_1"};
    struct SqvCase
    {
        const char* name;
        QStringList chain;
        // Number of outputs given to the first item of the chain; -1 keeps the item's own.
        int firstOutputs;
        QStringList kept;
    };
    // The output count of the first item decides, and the two families differ: infrared leaves
    // with three outputs and stays with two, dust leaves with three and stays with four. The last
    // row leaves the outputs alone and is dropped as a second instance. The gradation between the
    // partners must survive in each row.
    const SqvCase cases[] = {
        {"infrared of three outputs", infrared, 3, {"qvGradation"}},
        {"infrared of two outputs", infrared, 2, infrared},
        {"dust of three outputs", dust, 3, {"qvGradation"}},
        {"dust of four outputs", dust, 4, dust},
        {"second dust instance", {"qvQLR_2", "qvGradation", "qvMarkErrorsQLR_2"}, -1, {"qvGradation"}},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = makeControlledFrame();
        installChain(*frame, c.chain, c.firstOutputs);
        // Confirms that the chain went in as written, so any difference below comes from the
        // removal.
        ASSERT_EQ(controlIdsOf(frame->getControl()->getProcessList()), c.chain);
        frame->filters().removeFiltersIncompatible();
        EXPECT_EQ(controlIdsOf(frame->getControl()->getProcessList()), c.kept);
        QStringList filtersLeft = frame->getControl()->getFilterIDs();
        // The order was checked with the process list. Here only the set of filters counts, so
        // both lists are sorted before the comparison.
        filtersLeft.sort();
        QStringList keptSorted = c.kept;
        keptSorted.sort();
        EXPECT_EQ(filtersLeft, keptSorted);
    }
}

TEST(ScanFrameFilters, TheBorderOfABlockIsTheChainsRadiusAtMostTheBitmaps)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    // A frame without a control has no chain and so needs no border.
    EXPECT_EQ(makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0))->getCurrentMaxFilterRadius(), 0);
    struct SqvCase
    {
        int filterRadius;
        int border;
        const char* warning;
    };
    // The radii 0 and 23 are taken as they are. Both -1 and 24 end at 23 with a warning, so the
    // upper limit also serves as the answer when the radius cannot be determined.
    const SqvCase cases[] = {
        {0, 0, nullptr},
        {23, 23, nullptr},
        {-1, 23, "Could not receive max. possible radius"},
        {24, 23, "Received max. possible radius is to high"},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.filterRadius);
        auto frame = makeControlledFrame();
        installChain(*frame, {"qvSaturation"}, -1);
        bool changed = false;
        // The chain's only filter is taken off the black list, so the radius asked for is that of
        // a filter in use.
        frame->getControl()->removeFromBlackList(kSaturation, changed);
        CqvStandInFilter<EqvFilterTypeId_Saturation>::maxRadius = c.filterRadius;
        CqvLogCapture log;
        EXPECT_EQ(frame->getCurrentMaxFilterRadius(), c.border);
        // Lines logged by other code are filtered out, so one warning means one from this method.
        const QStringList lines = log.take().filter(QStringLiteral("CqvScanFrame::getCurrentMaxFilterRadius"));
        if (c.warning) {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].contains(QLatin1String(c.warning)));
        } else {
            EXPECT_TRUE(lines.isEmpty());
        }
    }
}

TEST(ScanFrameFilters, ADockNeedsItsOwnFilterItsFamilyOrThePictureSettingsFilters)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    // The frame's initial docks are removed, so the first row really asks a frame without docks.
    for (const QString& name : stateNames(*frame)) frame->docks().removeDockEntry(name);
    struct SqvQuery
    {
        const char* id;
        // The level is part of the question: after the qvMzwr docks are added, that filter is
        // needed at levels -1 and 0 but not at 1.
        int level;
        bool needed;
    };
    struct SqvCase
    {
        const char* filterOfTheDocks;
        std::vector<SqvQuery> queries;
    };
    // Each row adds the docks of one filter; the queries see every dock added so far.
    const SqvCase cases[] = {
        {nullptr, {{"qvGradation", -1, false}, {"qvSaturation", -1, false}}},
        {"qvPictureSettings", {{"qvGradation", 2, true}, {"qvSaturation", -1, true}, {"qvUSM", -1, false}}},
        {"qvQLR_1", {{"qvQLR_2", 0, true}, {"qvScc_1", -1, false}}},
        {"qvMzwr", {{"qvMzwr", -1, true}, {"qvMzwr", 0, true}, {"qvMzwr", 1, false}, {"qvGradMZWR", -1, false}}},
    };
    // The docks pile up from row to row, so the order of the rows matters. The null row comes
    // first to query the frame before any dock is added. The dock of qvQLR_1 then also answers for
    // qvQLR_2, a member of the same family.
    for (const SqvCase& c : cases) {
        if (c.filterOfTheDocks) frame->docks().addFilterDialogStates(QLatin1String(c.filterOfTheDocks));
        for (const SqvQuery& q : c.queries) {
            SCOPED_TRACE(testing::Message() << q.id << " level " << q.level);
            EXPECT_EQ(frame->filters().isFilterNeededByAnyDockWidget(QLatin1String(q.id), q.level), q.needed);
        }
    }

    // A title no dialog has is logged and passed over.
    frame->docks().addFilterDialogStates(QStringLiteral("qvNoSuchFilter"));
    // The capture starts after the entry was added, so the single line below comes from the query.
    CqvLogCapture log;
    EXPECT_FALSE(frame->filters().isFilterNeededByAnyDockWidget(QStringLiteral("qvUSM"), -1));
    EXPECT_EQ(log.take().filter(QStringLiteral("Cannot find dockWidgetKey")).size(), 1);
}

TEST(ScanFrameFilters, InactiveFiltersLeaveUnlessAnOpenDockNeedsThem)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    auto frame = makeControlledFrame();
    for (const QString& name : stateNames(*frame)) frame->docks().removeDockEntry(name);
    installChain(*frame, {"qvAlignmentIQLR", "qvGradation", "qvSaturation", "qvQLR_1", "qvMarkErrorsQLR_1"}, -1);
    CqvControl* control = frame->getControl();
    // Saturation and dust removal switched off at every level; only dust removal has a dock,
    // and the alignment stays on.
    for (const QString& id : {kSaturation, QStringLiteral("qvQLR_1")}) {
        bool changed = false;
        for (int level = 0; level < 6; ++level) control->setFilterActive(false, id, level, changed);
        ASSERT_FALSE(control->isFilterActiveForLevel(id, -1));
    }
    frame->docks().addFilterDialogStates(QStringLiteral("qvQLR_1"));
    frame->filters().removeFiltersInactive();
    EXPECT_FALSE(control->hasFilter(kSaturation));
    // This filter is as inactive as the saturation; only its open dock keeps it in the chain.
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvQLR_1")));
    // The alignment has no dock and stays because it is still active.
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvAlignmentIQLR")));
    // The item has to leave the process list along with the filter, or the two lists would no
    // longer match.
    EXPECT_FALSE(controlIdsOf(control->getProcessList()).contains(kSaturation));
}

TEST(ScanFrameFilters, SettingsCopyByKeysSendsTheKeysFiltersInItsOwnOrderWithTheirDocks)
{
    auto source = makeControlledFrame();
    // The source gets one extra dock, belonging to key 3, so the rows with and without that key
    // can be told apart by the docks that arrive.
    source->docks().addFilterDialogStates(QStringLiteral("qvUSM"));
    struct SqvCase
    {
        QList<int> keys;
        QStringList sent;
        int level; // "settingLevelAware" of the gradation's set, -1 when not sent
    };
    // Keys 10, 12 and 13 all address the gradation and differ in the level sent along: 0, 2 and 3.
    // The last row passes 12, 3, 0 and expects the sets for 0, 3, 12, so the order of the caller's
    // list does not count.
    const SqvCase cases[] = {
        {{0}, {"qvTORM"}, -1},
        {{1}, {"qvDescreening"}, -1},
        {{16}, {"qvCloneTool"}, -1},
        {{2}, {"qvPLIX"}, -1},
        {{3}, {"qvUSM"}, -1},
        {{4}, {"qvMzwr"}, -1},
        {{9}, {"qvSaturation"}, -1},
        {{10}, {"qvGradation"}, 0},
        {{13}, {"qvGradation"}, 3},
        {{8}, {"qvGradMZWR"}, -1},
        // Families the source does not use, and a conversion the positive target lacks.
        {{5, 6, 7, 14}, {}, -1},
        {{17}, {}, -1},
        {{12, 3, 0}, {"qvTORM", "qvUSM", "qvGradation"}, 2},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " first " << c.keys.first());
        // Each row starts with a new target without docks, so neither settings nor docks of an
        // earlier row can be mistaken for copied ones.
        auto target = makeControlledFrame();
        for (const QString& name : stateNames(*target)) target->docks().removeDockEntry(name);
        QSignalSpy sent(target->getControl(), &CqvControl::signalSetFilterParams);
        QSignalSpy deepstack(target.get(), &CqvScanFrame::signalDeepstackChanged);
        target->filters().copyFilterSettingsByKeys(*source, c.keys);
        const auto sets = sentSets(sent);
        QStringList ids;
        for (const auto& set : sets) ids << set.first;
        EXPECT_EQ(ids, c.sent);
        // In the rows that expect a level the gradation is the last filter sent, so its set is the
        // last one.
        if (c.level >= 0) EXPECT_EQ(intOf(sets.last().second, "settingLevelAware", -1), c.level);
        // Only the source's dock entries of the copied keys arrive.
        EXPECT_EQ(stateNames(*target), c.keys.contains(3) ? QStringList {"Unsharp Masking"} : QStringList());
        // No row contains key 15, so the deepstack flag must not be touched.
        EXPECT_EQ(deepstack.count(), 0);
    }

    // The multiple-exposure key takes the source's flag and announces it.
    source->scanType().setDeepstack(true);
    auto target = makeControlledFrame();
    QSignalSpy deepstack(target.get(), &CqvScanFrame::signalDeepstackChanged);
    // Key 15 stands for a flag of the frame rather than for a filter, so it is checked on the
    // frame and by its signal.
    target->filters().copyFilterSettingsByKeys(*source, {15});
    EXPECT_TRUE(target->isDeepstack());
    ASSERT_EQ(deepstack.count(), 1);
    EXPECT_TRUE(deepstack.at(0).at(0).toBool());
}

TEST(ScanFrameFilters, CopiedDustRemovalKeepsTheTargetsMask)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    const QString dust = QStringLiteral("qvQLR_1");
    // The same text goes in as mask ID and as strength, so each copied value tells which frame it
    // came from.
    auto makeDustFrame = [&](const char* mask) {
        auto frame = makeControlledFrame();
        installChain(*frame, {dust, "qvMarkErrorsQLR_1"}, -1);
        bool changed = false;
        // The dust filter has to be in use in the source, because a copy by key sends nothing for
        // a family the source does not use.
        frame->getControl()->removeFromBlackList(dust, changed);
        CqvParameterSet set;
        set.setValue("Descratch_MaskID", mask);
        set.setValue("Descratch_Strength", mask);
        frame->getControl()->setFilterParameter(dust, set);
        return frame;
    };
    auto source = makeDustFrame("source-mask");
    auto target = makeDustFrame("target-mask");
    QSignalSpy sent(target->getControl(), &CqvControl::signalSetFilterParams);
    target->filters().copyFilterSettingsByKeys(*source, {6});
    const auto sets = sentSets(sent);
    // Key 6 addresses the dust filter alone; no set of its own is sent to the marking filter.
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].first, dust);
    QString mask;
    QString strength;
    sets[0].second.getString("Descratch_MaskID", mask);
    sets[0].second.getString("Descratch_Strength", strength);
    // The mask belongs to the target's own picture, so the set that is sent carries the target's
    // ID in place of the source's, while the strength does come from the source.
    EXPECT_EQ(mask, QStringLiteral("target-mask"));
    EXPECT_EQ(strength, QStringLiteral("source-mask"));
}

TEST(ScanFrameFilters, FilterKeysAndTheirNames)
{
    // Going from key to name and back has to return the same key for 0 to 16, which also means
    // that no two of them share a name.
    for (int key = 0; key <= 16; ++key) EXPECT_EQ(CqvScanFrameFilters::keyFromFilterName(CqvScanFrameFilters::filterNameFromKey(key)), key);
    EXPECT_EQ(CqvScanFrameFilters::filterNameFromKey(17), QStringLiteral("Unknown filter"));
    EXPECT_EQ(CqvScanFrameFilters::filterNameFromKey(-1), QStringLiteral("Unknown filter"));
    CqvLogCapture log;
    // An unknown name gives 17, the first number behind the known keys, and is logged. Turned back
    // into a name, 17 is again unknown.
    EXPECT_EQ(CqvScanFrameFilters::keyFromFilterName(QStringLiteral("Sharpening")), 17);
    EXPECT_EQ(log.take().filter(QStringLiteral("found no key for input \"Sharpening\"")).size(), 1);
}

// A reset of a defect family takes the masks its filters drew into with it, and the family's
// layers return to a fresh frame's.
TEST(ScanFrameFilters, FamilyResetsRemoveTheirMasksAndResetTheirLayers)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    const QString qlr = QStringLiteral("qvQLR_1");
    CqvParameterSet withMask;
    // This mask's name carries no family prefix, so the reset can find it only through the
    // filter's settings. The marker mask below is named in no setting here and has to be
    // recognised by its own name.
    withMask.setValue("Descratch_MaskID", QStringLiteral("qlrStrokes"));
    frame->setOrInsertFilter(qlr, withMask, false);
    ASSERT_TRUE(control->hasFilter(qlr));
    // The mask list is shared by the whole process and not part of the frame, so a reset has to
    // remove the family's masks from it explicitly.
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    for (const char* id : {"qlrStrokes", "_qvQLR_ErrorMarker_9513574682", "_qvIQLR_ErrorRubber_9513574682", "kept"})
        masks.insertMask(QLatin1String(id), new CqvMaskPolygon());
    // Both families get a layer pattern other than the one expected after the reset, so the later
    // comparisons show a real change.
    frame->filters().setLayerActivity(QStringLiteral("qvQLR_"), {true, true, false});
    frame->filters().setLayerActivity(QStringLiteral("qvScc_"), {false, true, true, true});

    frame->resetFilterToDefaults(QStringLiteral("qvQLR_"), 0);
    EXPECT_FALSE(masks.contains(QStringLiteral("qlrStrokes")));
    EXPECT_FALSE(masks.contains(QStringLiteral("_qvQLR_ErrorMarker_9513574682")));
    // The infrared mask has to survive the dust reset although the two family names are alike but
    // for one letter. It leaves with the reset of its own family below.
    EXPECT_TRUE(masks.contains(QStringLiteral("_qvIQLR_ErrorRubber_9513574682")));
    // The number of layers is reset too: three entries shrink to a single one that is on.
    EXPECT_EQ(frame->filters().getLayerActivity(QStringLiteral("qvQLR_")), std::vector<bool> {true});

    frame->resetFilterToDefaults(QStringLiteral("qvIQLRFilter1_"), 0);
    EXPECT_FALSE(masks.contains(QStringLiteral("_qvIQLR_ErrorRubber_9513574682")));
    frame->resetFilterToDefaults(QStringLiteral("qvScc_"), 0);
    // This family keeps its four layers, with only the first one on.
    EXPECT_EQ(frame->filters().getLayerActivity(QStringLiteral("qvScc_")), (std::vector<bool> {true, false, false, false}));
    // A mask that belongs to neither family is still there after all three resets.
    EXPECT_TRUE(masks.contains(QStringLiteral("kept")));
}
