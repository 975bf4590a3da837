#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Scan/qvScanFrame.h"
#include "qvScanTestSupport.h"
#include "qvTestFreshProcess.h"
#include "qvTestProcessLists.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvScanTest;
using NqvTestProcessLists::controlIdsOf;

namespace {
const QString kGradation = QStringLiteral("qvGradation");
const QString kSaturation = QStringLiteral("qvSaturation");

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
    CqvFilterBase* clone() const override { return new CqvStandInFilter(getControlId(), getCancelFlagPointer()); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet&) const override { }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override { return TypeId; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return true; }
    bool isLevelActive(int level) const override { return level < 0 || level >= 6 || mActive[level]; }
    bool setFilterActive(bool active, int level, bool& changesImage) override
    {
        changesImage = active;
        if (level < 0 || level >= 6 || mActive[level] == active) return false;
        mActive[level] = active;
        return true;
    }

private:
    bool mActive[6] = {true, true, true, true, true, true};
};

// Only in a fresh process: the registrations stay for the rest of the program.
void registerStandInFilters()
{
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_Saturation>>(EqvFilterTypeId_Saturation);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_QLR>>(EqvFilterTypeId_QLR);
    list.registerFilter<CqvStandInFilter<EqvFilterTypeId_MarkErrors>>(EqvFilterTypeId_MarkErrors);
}

// Restores the options' automatics type whatever a test sets.
struct SqvAutomaticsTypeGuard
{
    int saved = options().getDefaultAutomaticsType();
    ~SqvAutomaticsTypeGuard() { options().setDefaultAutomaticsType(saved); }
};
int intOf(const CqvParameterSet& set, const char* key, int fallback)
{
    int value = fallback;
    set.getValue(key, value);
    return value;
}

bool boolOf(const CqvParameterSet& set, const char* key)
{
    bool value = false;
    set.getValue(key, value);
    return value;
}

// The sets the frame sent to the filters through its control's panels, by control ID.
QList<QPair<QString, CqvParameterSet>> sentSets(const QSignalSpy& spy)
{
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
    frame->setFilterEnabled(false, kGradation, 1);
    ASSERT_FALSE(control->isFilterLevelActive(kGradation, 1));
    frame->removeDockEntry(QStringLiteral("Histogram"));
    frame->removeDockEntry(QStringLiteral("Gradation"));
    ASSERT_EQ(stateCount(*frame, QStringLiteral("Histogram")), 0);

    QSignalSpy sent(control, &CqvControl::signalSetFilterParams);
    frame->applyImageAutomatics(2, 0);
    const auto sets = sentSets(sent);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].first, kGradation);
    const CqvParameterSet& set = sets[0].second;
    EXPECT_EQ(intOf(set, "PerformedAutoPip", -1), 2);
    EXPECT_EQ(intOf(set, "Motive", -1), 0);
    EXPECT_TRUE(boolOf(set, "IsImageAutomaticsUsed"));
    EXPECT_TRUE(control->isFilterLevelActive(kGradation, 0));
    EXPECT_TRUE(control->isFilterLevelActive(kGradation, 1));
    EXPECT_TRUE(frame->isDockLayoutPending());

    frame->applyImageAutomatics(2, 0);
    EXPECT_EQ(stateCount(*frame, QStringLiteral("Histogram")), 1);
    EXPECT_EQ(stateCount(*frame, QStringLiteral("Gradation")), 1);
    const SqvDialogItemState histogram = frame->getDialogState(QStringLiteral("Histogram"));
    EXPECT_TRUE(histogram.canBeActivated);
    EXPECT_FALSE(histogram.expanded);
    EXPECT_TRUE(histogram.closable);
    EXPECT_FALSE(histogram.floating);
}

TEST(ScanFrameFilters, ImageAutomaticsFromOptionsFollowTheStoredTypeAndSkipRirFrames)
{
    SqvAutomaticsTypeGuard guard;
    struct SqvCase
    {
        int type;
        bool hdr;
        bool applied;
        int autoPip;
        int motive;
    };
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
    EXPECT_EQ(announced.count(), 1);

    frame->setFilterEnabled(true, kSaturation, 0);
    EXPECT_FALSE(control->isOnBlackList(kSaturation));
    EXPECT_TRUE(control->isFilterLevelActive(kSaturation, 0));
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
    for (const QString& id : {kSaturation, kGradation, QStringLiteral("qvUSM")}) {
        SCOPED_TRACE(id.toStdString());
        if (!control->hasFilter(id)) continue;
        control->removeFilter(id);
        ASSERT_FALSE(control->hasFilter(id));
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
    frame->setOrInsertFilter(QStringLiteral("qvTonaquist"), CqvParameterSet(), false);
    EXPECT_TRUE(control->hasFilter(QStringLiteral("qvTonaquist")));
    EXPECT_FALSE(control->hasFilter(QStringLiteral("qvGamma")));
    const QStringList ids = control->getFilterIDs();
    const QStringList chain = controlIdsOf(control->getProcessList());
    EXPECT_LT(chain.indexOf("qvTonaquist"), chain.indexOf(kGradation));
    EXPECT_FALSE(chain.contains(QStringLiteral("qvGamma")));
    EXPECT_FALSE(control->isOnBlackList(QStringLiteral("qvTonaquist")));

    // A second set only reaches the filter.
    CqvParameterSet set;
    set.setValue("IsNeutralizeMode", false);
    frame->setOrInsertFilter(QStringLiteral("qvTonaquist"), set, false);
    EXPECT_EQ(control->getFilterIDs(), ids);
}

TEST(ScanFrameFilters, DustAndScratchFiltersComeWithTheirMarkingFilter)
{
    if (!inFreshProcess()) return;
    registerStandInFilters();
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    for (const char* id : {"qvQLR_1", "qvMarkErrorsQLR_1"})
        if (control->hasFilter(QLatin1String(id))) control->removeFilter(QLatin1String(id));
    ASSERT_FALSE(control->hasFilter(QStringLiteral("qvQLR_1")));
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
    EXPECT_FALSE(frame->getFilterParameter(kGradation, -1).isEmpty());
    EXPECT_FALSE(frame->hasFilter(kGradation));
    frame->setOrInsertFilter(kGradation, CqvParameterSet(), true);
    frame->setFilterEnabled(false, kGradation, 0);
    frame->applyImageAutomatics(2, 0);
    EXPECT_EQ(frame->getControl(), nullptr);
}
