// The saturation filter: activity, parameter routes with setting levels, checks and the run.
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterSaturation.h"
#include "qvColourFilterRuns.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <limits>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using namespace NqvColourFilterRuns;

namespace {
// The set carries no setting level. Tests that need one add settingLevelAware afterwards, which
// changes how setParameterHelper and getParameter treat the same values.
CqvParameterSet settings(bool active, float factor, bool adaptive)
{
    CqvParameterSet set;
    set.setValue("IsPicSetActive", active);
    set.setValue("Saturation", factor);
    set.setValue("Saturation_Adaptive", adaptive);
    return set;
}
} // namespace

TEST(FilterSaturation, OffOrFactorOneCopies)
{
    // Either condition alone makes the filter inactive: the switch is off in the first set
    // although the factor is 2, and the factor is 1 in the second although the switch is on.
    for (const CqvParameterSet& s : {settings(false, 2.0f, true), settings(true, 1.0f, true)}) {
        CqvFilterSaturation filter("qvSaturation", nullptr);
        filter.setParameter(s);
        EXPECT_FALSE(filter.isActive());
        auto in = makePicture<RGBA8>(8, 4);
        auto out = makeBitmap<RGBA8>(8, 4, EqvColorMode_RGB);
        std::vector<CqvBitmapBase*> outputs {out.get()};
        ASSERT_TRUE(runPhases(filter, in.get(), outputs));
        EXPECT_EQ(bytesOf(out.get()), bytesOf(in.get()));
    }
    CqvFilterSaturation on("qvSaturation", nullptr);
    on.setParameter(settings(true, 2.0f, false));
    EXPECT_TRUE(on.isActive());
    auto in = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    pixel(*in, 0, 0) = pixelOf<RGBA8>({200, 100, 100, 4});
    std::vector<CqvBitmapBase*> outputs {in.get()};
    ASSERT_TRUE(runPhases(on, in.get(), outputs));
    // The result fits a grey of 0.299 * 200 + 0.701 * 100 = 129.9 with the distances from it
    // doubled: 129.9 + 2 * 70.1 = 270.1 is clipped to 255, and 129.9 - 2 * 29.9 = 70.1 becomes 70.
    // The fourth channel stays 4.
    EXPECT_EQ(pixel(*in, 0, 0), pixelOf<RGBA8>({255, 70, 70, 4}));
}

TEST(FilterSaturation, CheckParametersResetsOutOfRangeAndNaN)
{
    // One value above the range, one below, and NaN, which a pair of plain limit comparisons does
    // not catch.
    for (float bad : {5.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        CqvFilterSaturation filter("qvSaturation", nullptr);
        CqvLogCapture log;
        CqvParameterSet set;
        set.setValue("Saturation", bad);
        filter.setParameter(set);
        EXPECT_EQ(filter.getSaturation(), 1.0f) << bad;
        EXPECT_TRUE(log.text().contains("Warning: CqvFilterSaturation has reset saturation value to default.")) << bad;
    }
}

TEST(FilterSaturation, SettingLevelsAndPanelRoute)
{
    CqvFilterSaturation filter("qvSaturation", nullptr);
    CqvParameterSet level1 = settings(true, 3.0f, false);
    level1.setValue("settingLevelAware", 1);
    // Level 1 is refused on both routes; the second argument selects the panel route.
    EXPECT_FALSE(filter.setParameterHelper(level1, false));
    EXPECT_FALSE(filter.setParameterHelper(level1, true));
    CqvParameterSet asked;
    asked.setValue("settingLevelAware", 1);
    // getParameter looks at the level already stored in the set it is given. For level 1 that
    // entry must stay the only one.
    filter.getParameter(asked);
    EXPECT_EQ(asked.size(), 1) << "level 1 writes nothing";
    // Level 0 reads the factor but not the switch.
    CqvParameterSet level0 = settings(true, 3.0f, false);
    level0.setValue("settingLevelAware", 0);
    EXPECT_TRUE(filter.setParameterHelper(level0, false));
    EXPECT_EQ(filter.getSaturation(), 3.0f);
    EXPECT_FALSE(filter.isPicSetActive());
    // The panel route during a run writes only the panel copy: the run keeps its values and the
    // filter stays changed afterwards.
    filter.setParameter(settings(true, 2.0f, false));
    auto in = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    pixel(*in, 0, 0) = pixelOf<RGBA8>({200, 100, 100, 0});
    std::vector<CqvBitmapBase*> io {in.get()};
    ASSERT_TRUE(filter.setupForRun(io));
    // setupForRun has fixed the factor 2 for this run, so the 1 written here must not reach
    // executeMain. Had it done so, the filter would have copied 200, 100, 100 instead of giving
    // 255, 70, 70.
    EXPECT_TRUE(filter.setParameterHelper(settings(true, 1.0f, false), true));
    ASSERT_TRUE(filter.executeMain(io, io));
    ASSERT_TRUE(filter.executePostFull(io, io));
    filter.afterRun();
    EXPECT_EQ(pixel(*in, 0, 0), pixelOf<RGBA8>({255, 70, 70, 0}));
    EXPECT_TRUE(filter.isChanged());
}

TEST(FilterSaturation, SetFilterActiveSwitchesLevelsZeroAndMinusOne)
{
    CqvFilterSaturation filter("qvSaturation", nullptr);
    filter.setParameter(settings(false, 2.0f, true));
    // Starts as true so that the false expected after the refused level 1 must have been written
    // by the call.
    bool changes = true;
    EXPECT_FALSE(filter.setFilterActive(true, 1, changes));
    EXPECT_FALSE(changes);
    EXPECT_FALSE(filter.isLevelActive(0));
    EXPECT_TRUE(filter.setFilterActive(true, 0, changes));
    EXPECT_TRUE(changes);
    EXPECT_TRUE(filter.isLevelActive(0));
    EXPECT_FALSE(filter.setFilterActive(true, -1, changes));
    // The return value and the changes flag are separate answers: switching off through level -1
    // returns true while changes becomes false.
    EXPECT_TRUE(filter.setFilterActive(false, -1, changes));
    EXPECT_FALSE(changes);
}

TEST(FilterSaturation, MissingInputThrowsAndCloneKeepsParameters)
{
    CqvFilterSaturation filter("qvSaturation", nullptr);
    std::vector<CqvBitmapBase*> outputs;
    // Caught by hand rather than with EXPECT_THROW, because the kind and the message are checked
    // as well. If nothing is thrown, the line after the call records the failure.
    try {
        filter.executeMain({}, outputs);
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 3);
        EXPECT_EQ(e.getMessage(), "CqvFilterSaturation::executeMain : Missing input bitmap.");
    }
    filter.setParameter(settings(true, 0.5f, false));
    // clone returns a plain pointer that the caller owns, so it goes straight into a unique_ptr.
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    CqvParameterSet a, b;
    filter.getParameter(a);
    copy->getParameter(b);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(filter.getTypeId(), quint32(0x73617430));
}

TEST(FilterSaturation, OnePassAndStripsOnAnyThreadsGiveTheSameBytes)
{
    auto input = makePicture<RGBA16>(301, 700);
    // Both modes have to be independent of how the picture is cut: a pixel's result may depend on
    // that pixel and the settings, not on its strip or on the number of threads.
    for (bool adaptive : {true, false}) {
        CqvFilterSaturation serial("qvSaturation", nullptr);
        serial.setParameter(settings(true, 1.7f, adaptive));
        auto expected = makeBitmap<RGBA16>(301, 700, EqvColorMode_RGB);
        std::vector<CqvBitmapBase*> outputs {expected.get()};
        ASSERT_TRUE(runPhases(serial, input.get(), outputs));
        const auto reference = bytesOf(expected.get());
        for (int threads : {1, 16})
            EXPECT_EQ(runInControl("qvSaturation", EqvFilterTypeId_Saturation, settings(true, 1.7f, adaptive), *input, threads),
                reference) << threads << " threads, adaptive " << adaptive;
    }
}
