// The gradation filter: parameters, levels, checks, runs with their table cache, and the
// tables applied to bitmaps.
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterGradation.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Inputs = std::vector<CqvBitmapBase*>;

// A bitmap whose header declares fewer bits than its samples hold, as file readers leave it.
template<class P>
class CqvRelabelledBitmap : public CqvBitmapT<P>
{
public:
    void setHeaderBits(int bits) { this->m_head.setBitsPerChannel(uint8_t(bits)); }
};

// Every sample a different value, spread over the full 16-bit range.
std::unique_ptr<CqvBitmapT<RGB16>> rampRgb16(int width, int height)
{
    // The modulo keeps sums within 16 bits: x 63, y 699, channel 2 gives 61551 + 91569 + 40022 =
    // 193142, stored as 62070. The pattern depends on size and position alone, so two calls with
    // equal arguments give equal bitmaps. Tests below rely on that to keep an unprocessed twin.
    auto bitmap = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixel(*bitmap, x, y)[c]
                    = static_cast<unsigned short>((x * 977 + y * 131 + c * 20011) % 65536);
    return bitmap;
}

// A curve that lifts the midtones of every channel.
CqvParameterSet liftedCurve(float midtone)
{
    // Leaves the curve points and the other levels out of the set, so they keep what the filter
    // already has. The sign matters: with 0.3 the middle table entry falls below its index, with
    // -0.4 it rises above it.
    CqvParameterSet set;
    set.setValue("IsGradActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) set.setValue(std::string("Midtone") + c, midtone);
    return set;
}

// The phases a control runs, on one bitmap in place.
bool runPhases(CqvFilterGradation& filter, CqvBitmapBase* bitmap)
{
    Inputs in {bitmap};
    Inputs out {bitmap};
    // The chain stops at the first phase that fails, but afterRun below is still called, so a
    // filter is not left in its running state.
    const bool ok = filter.setupForRun(in) && filter.executePre(in, out) && filter.executeMain(in, out)
        && filter.executePost(in, out) && filter.executePostFull(in, out);
    filter.afterRun();
    return ok;
}
} // namespace

TEST(FilterGradation, FreshFilterChangesNothing)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("grd0"));
    EXPECT_FALSE(filter.isActive());
    EXPECT_TRUE(filter.hasDefaults(-1));
    // Level -1 stands beside the numbered levels 0 to 6 and is queried in the same way.
    for (int level = -1; level <= 6; ++level) EXPECT_FALSE(filter.isLevelActive(level)) << level;
    // A new filter starts out marked as changed even though its settings have no effect, so the
    // mark says nothing about activity.
    EXPECT_TRUE(filter.isChanged());

    // Switching the curves on with the points on the identity still changes nothing.
    CqvParameterSet on;
    on.setValue("IsGradActive", true);
    filter.setParameter(on);
    // isActive asks whether the settings have an effect, isLevelActive whether the level is
    // switched on. An identity curve is on without effect, so the two differ here.
    EXPECT_FALSE(filter.isActive());
    EXPECT_TRUE(filter.isLevelActive(0));

    // The automatics alone make levels 0 and 1 active and forbid strips.
    CqvParameterSet automatics;
    automatics.setValue("IsImageAutomaticsUsed", true);
    // The curve switch from the previous call stays set, because setParameter merges the given
    // keys into the current settings.
    filter.setParameter(automatics);
    EXPECT_TRUE(filter.isActiveForLevel(-1));
    EXPECT_TRUE(filter.isActiveForLevel(0));
    EXPECT_TRUE(filter.isActiveForLevel(1));
    EXPECT_FALSE(filter.isActiveForLevel(2));
    EXPECT_FALSE(filter.supportsStripProcessing());

    // The filter list makes gradations for its type id.
    std::unique_ptr<CqvFilterBase> made(CqvSingleton<CqvFilterList>::instance().createFilter(
        EqvFilterTypeId_Gradation, QStringLiteral("qvGradMZWR"), nullptr));
    ASSERT_NE(dynamic_cast<CqvFilterGradation*>(made.get()), nullptr);
}

TEST(FilterGradation, LevelsCountTheChannelsInUse)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet set;
    set.setValue("IsMidPipActive", true);
    set.setValue("MidPip1SrcAlpha", 0.4f);
    filter.setParameter(set);
    EXPECT_FALSE(filter.isMidPipLevelChanging()); // a source without a target is unset
    set.setValue("MidPip1DstAlpha", 0.5f);
    filter.setParameter(set);
    EXPECT_TRUE(filter.isMidPipLevelChanging());
    filter.setColorMode(3); // channel 3 no longer counts
    EXPECT_FALSE(filter.isMidPipLevelChanging());
    filter.setColorMode(0);
    // The alpha target survived the switch to mode 3. The color mode decides which channels are
    // looked at when the question is asked and does not clear their values.
    EXPECT_TRUE(filter.isMidPipLevelChanging());

    CqvParameterSet green;
    green.setValue("IsHistActive", true);
    green.setValue("LimitBlackGreen", 0.1f);
    filter.setParameter(green);
    // The black limit was set for green, which is channel 1, so looking at channel 0 alone finds
    // no change, while mode 3 includes it.
    filter.setColorMode(1); // grey: channel 0 only
    EXPECT_FALSE(filter.isHistogramLevelChanging());
    filter.setColorMode(3);
    EXPECT_TRUE(filter.isHistogramLevelChanging());

    bool changed = false;
    CqvFilterGradation fresh(QStringLiteral("qvGradation"), nullptr);
    EXPECT_TRUE(fresh.setFilterActive(true, 4, changed));
    EXPECT_TRUE(changed);
    // Repeating the same state is no change: the result is false and the flag is written back to
    // false, so a true left by the first call does not linger. Level 7 is refused.
    EXPECT_FALSE(fresh.setFilterActive(true, 4, changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(fresh.setFilterActive(true, 7, changed));
}

TEST(FilterGradation, CloneCarriesParametersModeAndTables)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet set = liftedCurve(0.3f);
    set.setValue("IsHistActive", true);
    set.setValue("LimitBlackRed", 0.1f);
    set.setValue("IsGradActiveBack", true);
    set.setValue("Motive", 7);
    set.setValue("MidPip2PosInches", QPointF(1.5, 2.0));
    filter.setParameter(set);
    filter.setScanBitDepth(16);
    auto bitmap = rampRgb16(8, 4);
    // The run is needed before cloning, as it builds the tables that the clone is checked for.
    ASSERT_TRUE(runPhases(filter, bitmap.get()));
    filter.setColorMode(3);
    ASSERT_EQ(filter.getLutLength(), 65536u);

    std::unique_ptr<CqvFilterBase> copyBase(filter.clone());
    auto* copy = dynamic_cast<CqvFilterGradation*>(copyBase.get());
    ASSERT_NE(copy, nullptr);
    CqvParameterSet want;
    CqvParameterSet got;
    filter.getParameter(want);
    copy->getParameter(got);
    CqvParameterSet wantDiff;
    CqvParameterSet gotDiff;
    // getDifferences returns true if the sets differ and puts the differing values into the last
    // two arguments, whose size makes a failure easier to read.
    EXPECT_FALSE(want.getDifferences(got, wantDiff, gotDiff)) << wantDiff.size() << " values differ";
    EXPECT_TRUE(got == want);
    EXPECT_EQ(copy->getColorMode(), 3);
    EXPECT_EQ(copy->getScanBitDepth(), 16);
    // The tables travel, but the clone rebuilds its own on its first run.
    EXPECT_EQ(copy->getLutLength(), 0u);
    EXPECT_EQ(copy->getTable(0).size(), filter.getTable(0).size());
    // Compares an entry as well as the size, since a table of the right length could still hold
    // other values.
    EXPECT_EQ(copy->getTable(1)[quint64(30000)], filter.getTable(1)[quint64(30000)]);
}

TEST(FilterGradation, TransferKeysSteerLevelsAndIncrements)
{
    CqvFilterGradation source(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet all;
    all.setValue("IsGlobActive", true);
    all.setValue("GlobalGear", 0.5f);
    all.setValue("GlobalMidBlue", 0.25f);
    all.setValue("BrightnessRed", 0.3f);
    all.setValue("Motive", 4);
    all.setValue("FilterAlwaysUpdateInterface", true);
    source.setParameter(all);

    // Level 2 only, in both directions.
    CqvParameterSet level;
    // The key travels inside the set that is handed to getParameter, so the same object carries
    // the request in and the values out.
    level.setValue("settingLevelAware", 2);
    source.getParameter(level);
    EXPECT_TRUE(level.contains("GlobalGear"));
    EXPECT_TRUE(level.contains("GlobalMidBlue"));
    // Asking for a level returns its values but not its on/off switch: IsGlobActive is absent
    // although GlobalGear and GlobalMidBlue are delivered.
    for (const char* absent : {"BrightnessRed", "IsGlobActive", "Motive", "FilterAlwaysUpdateInterface",
             "MidtoneRed", "LimitBlackRed"})
        EXPECT_FALSE(level.contains(absent)) << absent;
    CqvFilterGradation target(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet incoming = all;
    // The incoming set holds values of other levels too, and the key makes the target skip them.
    // Brightness stays 0, the switch stays off and Motive keeps its default 1 instead of 4.
    incoming.setValue("settingLevelAware", 2);
    target.setParameter(incoming);
    CqvParameterSet read;
    target.getParameter(read);
    CqvQString text;
    // This and the following variables start from values other than the expected ones, so a
    // getValue that finds nothing cannot pass unnoticed.
    float gear = 0.0f;
    read.getValue("GlobalGear", gear);
    EXPECT_EQ(gear, 0.5f);
    float brightness = 1.0f;
    read.getValue("BrightnessRed", brightness);
    EXPECT_EQ(brightness, 0.0f);
    bool globOn = true;
    read.getValue("IsGlobActive", globOn);
    EXPECT_FALSE(globOn);
    int motive = 0;
    read.getValue("Motive", motive);
    EXPECT_EQ(motive, 1);

    // Relative midtone: 0.8 + 0.5 clamps to 1; an absent key keeps the value.
    CqvFilterGradation relative(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet base;
    base.setValue("MidtoneRed", 0.8f);
    relative.setParameter(base);
    CqvParameterSet step;
    step.setValue("useRelative", true);
    step.setValue("MidtoneRed", 0.5f);
    relative.setParameter(step);
    CqvParameterSet after;
    relative.getParameter(after);
    float midtone = 0.0f;
    after.getValue("MidtoneRed", midtone);
    // The sum is 1.3, and the relative path limits it instead of resetting it with a warning, as
    // the absolute path does for values out of range.
    EXPECT_EQ(midtone, 1.0f);
    CqvParameterSet onlyFlag;
    onlyFlag.setValue("useRelative", true);
    relative.setParameter(onlyFlag);
    relative.getParameter(after);
    after.getValue("MidtoneRed", midtone);
    EXPECT_EQ(midtone, 1.0f);

    EXPECT_EQ(CqvFilterGradation::gradationKeyName(0, 0), QStringLiteral("BasePtsXRed"));
    EXPECT_EQ(CqvFilterGradation::gradationKeyName(15, 3), QStringLiteral("GlobalHighAlpha"));
    EXPECT_EQ(CqvFilterGradation::gradationKeyName(23, 2), QStringLiteral("MidPip4DstBlue"));
    EXPECT_EQ(CqvFilterGradation::gradationKeyName(24, 0), QStringLiteral("???"));
    EXPECT_EQ(CqvFilterGradation::gradationKeyName(3, 4), QStringLiteral("???"));
}

TEST(FilterGradation, CheckParametersResetsBadValuesOfActiveLevels)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    CqvLogCapture log;
    CqvParameterSet set;
    set.setValue("IsGradActive", true);
    // Nine points belong to a curve. With the flags all false it would have no ends, so entries 0
    // and 8 are switched on again while the inner ones stay off.
    set.setValue("BasePtsActive", std::vector<bool>(9, false));
    set.setValue("BasePtsXGreen", std::vector<float>(9, 0.5f));
    // One value short of nine. After the reset the list has its full length again, which is what
    // the size check below looks at.
    set.setValue("BasePtsYGreen", std::vector<float>(8, 0.5f));
    set.setValue("ContrastBlue", 1.5f);
    // NaN fails ordinary range comparisons and has to be recognised separately.
    set.setValue("ShadowRed", std::nanf(""));
    set.setValue("Motive", 16);
    set.setValue("PerformedAutoPip", -1);
    set.setValue("LimitBlackRed", 2.0f); // histogram level off: kept
    filter.setParameter(set);
    const QStringList lines = log.take();
    // The messages follow the order of the checks, not that of the calls above: the settings
    // shared by the channels come first, then channel 0, 1 and 2 in turn.
    const QStringList expected {
        "qvDebug: Warning: CqvFilterGradation has reset automatics type.",
        "qvDebug: Warning: CqvFilterGradation has reset automatics subtype.",
        "qvDebug: Warning: CqvFilterGradation has reactivated gradation curve endpoints.",
        "qvDebug: Warning: CqvFilterGradation has reset shadow of channel 0.",
        "qvDebug: Warning: CqvFilterGradation has reset gradation curve 1.",
        "qvDebug: Warning: CqvFilterGradation has reset contrast of channel 2.",
    };
    EXPECT_EQ(lines, expected);
    CqvParameterSet read;
    filter.getParameter(read);
    std::vector<bool> flags;
    read.getValue("BasePtsActive", flags);
    ASSERT_EQ(flags.size(), 9u);
    EXPECT_TRUE(flags[0] && flags[8]);
    EXPECT_FALSE(flags[1]);
    std::vector<float> ys;
    read.getValue("BasePtsYGreen", ys);
    EXPECT_EQ(ys.size(), 9u);
    int motive = 1;
    read.getValue("Motive", motive);
    EXPECT_EQ(motive, 0); // reset to 0, not to the default 1
    float limit = 0.0f;
    read.getValue("LimitBlackRed", limit);
    EXPECT_EQ(limit, 2.0f);

    // The same values with the histogram level on are reset with their messages.
    CqvParameterSet hist;
    hist.setValue("IsHistActive", true);
    hist.setValue("LimitWhiteGreen", -0.5f);
    hist.setValue("IsMidPipActive", true);
    hist.setValue("MidPip2PosInches", QPointF(-1.0, 2.0));
    hist.setValue("MidPip3DstAlpha", 1.5f);
    // This set has no LimitBlackRed. The first message comes from the 2.0 that was kept earlier
    // and is checked now that its level is on. Neutral Points are numbered from 1 in keys and
    // messages, channels from 0.
    filter.setParameter(hist);
    const QStringList second {
        "qvDebug: Warning: CqvFilterGradation has reset black limit of channel 0.",
        "qvDebug: Warning: CqvFilterGradation has reset white limit of channel 1.",
        "qvDebug: Warning: CqvFilterGradation has reset position of Neutral Point 2.",
        "qvDebug: Warning: CqvFilterGradation has reset target value of channel 3 for Neutral Point 3.",
    };
    EXPECT_EQ(log.take(), second);
}

TEST(FilterGradation, RunsBuildTablesOnlyWhenNeeded)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    filter.setParameter(liftedCurve(0.3f));
    auto rgba8 = makeBitmap<RGBA8>(4, 4, EqvColorMode_RGB);
    ASSERT_TRUE(runPhases(filter, rgba8.get()));
    EXPECT_EQ(filter.getLutLength(), 256u);
    EXPECT_FALSE(filter.isChanged());

    // Unchanged parameters: the second run asks the cache for nothing.
    const quint64 calls = gradationLUTCallCount();
    ASSERT_TRUE(runPhases(filter, rgba8.get()));
    EXPECT_EQ(gradationLUTCallCount(), calls);

    // 8 to 16 bits: 65536 entries, built anew.
    auto rgb16 = rampRgb16(4, 4);
    ASSERT_TRUE(runPhases(filter, rgb16.get()));
    EXPECT_EQ(filter.getLutLength(), 65536u);
    // Exactly four more calls, although an RGB16 pixel holds three samples. The parameters are
    // unchanged, so the new table length alone causes the rebuild.
    EXPECT_EQ(gradationLUTCallCount(), calls + 4);

    // A 16-bit bitmap declaring 14 bits gets 16384 entries; samples above map to the last.
    CqvRelabelledBitmap<RGB16> narrow;
    ASSERT_TRUE(narrow.createBitmap(CqvSizeT<int>(2, 1), EqvColorMode_RGB, 0));
    narrow.setHeaderBits(14);
    pixel<RGB16>(narrow, 0, 0) = pixelOf<RGB16>({16383, 20000, 65535});
    ASSERT_TRUE(runPhases(filter, &narrow));
    EXPECT_EQ(filter.getLutLength(), 16384u);
    // The tables hold floats, and a pixel gets the entry plus 0.5, truncated. The expected value
    // is therefore taken from the last entry, index 16383, which serves the samples 16383, 20000
    // and 65535 alike.
    const float last = filter.getTable(0)[16383];
    const RGB16 p = pixel<RGB16>(narrow, 0, 0);
    EXPECT_EQ(p[0], static_cast<unsigned short>(last + 0.5f));
    EXPECT_EQ(p[1], p[0]);
    EXPECT_EQ(p[2], p[0]);

    // Lab: only the lightness is curved.
    auto lab = makeBitmap<RGB16>(2, 2, EqvColorMode_Lab);
    // Marks the filter as changed so that the rebuild does not hinge on the table length alone.
    // Tables kept from the RGB runs would carry the curve in channels 1 and 2 as well.
    filter.setChanged(true);
    ASSERT_TRUE(runPhases(filter, lab.get()));
    EXPECT_NE(filter.getTable(0)[30000], 30000.0f);
    EXPECT_EQ(filter.getTable(1)[30000], 30000.0f);
    EXPECT_EQ(filter.getTable(2)[30000], 30000.0f);

    // Other pixel types have no tables.
    auto floats = makeBitmap<F4>(2, 2, EqvColorMode_RGB);
    Inputs in {floats.get()};
    Inputs out {floats.get()};
    CqvLogCapture log;
    // executePre refuses the float pixel type with a single message, which lets a caller stop
    // before executeMain.
    EXPECT_FALSE(filter.executePre(in, out));
    EXPECT_EQ(log.take().size(), 1);
}

TEST(FilterGradation, EditsDuringARunReachTheNextRun)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    filter.setParameter(liftedCurve(0.3f));
    auto bitmap = rampRgb16(8, 8);
    Inputs in {bitmap.get()};
    Inputs out {bitmap.get()};
    // This is where the filter takes the copy of its settings that the run will use. Edits made
    // after this point can reach the edited copy, the run copy or both, depending on the way they
    // are made.
    ASSERT_TRUE(filter.setupForRun(in));
    {
        // The panel's way: the edited value under the lock, the run copy untouched.
        QWriteLocker lock(&filter.lock());
        // The block around this ends the write lock before the next calls on the filter.
        filter.editedSettings().channels[0].midtone = -0.4f;
    }
    // The panel's direct form too; the control's form writes both copies.
    CqvParameterSet fromPanel;
    fromPanel.setValue("MidtoneGreen", -0.2f);
    // With true, only the edited copy receives the value, so the green midtone of the run stays at
    // 0.3. With false, as used for blue below, the run copy takes it too.
    EXPECT_TRUE(filter.setParameterHelper(fromPanel, true));
    CqvParameterSet fromControl;
    fromControl.setValue("MidtoneBlue", -0.1f);
    EXPECT_TRUE(filter.setParameterHelper(fromControl, false));
    EXPECT_EQ(filter.runSettings().channels[1].midtone, 0.3f);
    EXPECT_EQ(filter.runSettings().channels[2].midtone, -0.1f);
    ASSERT_TRUE(filter.executePre(in, out));
    // The run still uses the red midtone 0.3, which puts entry 32768 more than 100 below its
    // index. The edited -0.4 would put it above, as the next run shows.
    EXPECT_LT(filter.getTable(0)[32768], 32768.0f - 100.0f) << "the run copy lifts";
    // During the run getParameter reports what the run uses, unless asked for the edits.
    CqvParameterSet running;
    filter.getParameter(running);
    float midtone = 0.0f;
    running.getValue("MidtoneRed", midtone);
    EXPECT_EQ(midtone, 0.3f);
    CqvParameterSet edited;
    // The key asks for the edited copy during a run; without it the same call returned 0.3 just
    // before.
    edited.setValue("notAllowProcessing", true);
    filter.getParameter(edited);
    edited.getValue("MidtoneRed", midtone);
    EXPECT_EQ(midtone, -0.4f);
    ASSERT_TRUE(filter.executeMain(in, out));
    ASSERT_TRUE(filter.executePost(in, out));
    ASSERT_TRUE(filter.executePostFull(in, out));
    filter.afterRun();
    // Normally a finished run clears the mark. Here the edits made meanwhile have not been used
    // yet, so it must stay set, or the next run would keep the old tables.
    EXPECT_TRUE(filter.isChanged());
    ASSERT_TRUE(runPhases(filter, bitmap.get()));
    EXPECT_GT(filter.getTable(0)[32768], 32768.0f + 100.0f);
    EXPECT_FALSE(filter.isChanged());

    // A failed run (the control's flag set) leaves the filter dirty.
    std::atomic<bool> cancelled {true};
    CqvFilterGradation failing(QStringLiteral("qvGradation"), &cancelled);
    // The phases still return true with the flag set, so the result alone does not tell that the
    // run was stopped. The mark checked next does.
    ASSERT_TRUE(runPhases(failing, bitmap.get()));
    EXPECT_TRUE(failing.isChanged());
}

TEST(FilterGradation, ExecuteMainCopiesMapsAndReportsMissingInput)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    Inputs none;
    Inputs out;
    try {
        filter.executeMain(none, out);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below does not swallow it.
        FAIL() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("CqvFilterGradation::executeMain : Missing input bitmap."));
    }

    // A fresh filter copies; without an output it makes one as a clone.
    auto bitmap = rampRgb16(16, 8);
    Inputs in {bitmap.get()};
    ASSERT_TRUE(filter.setupForRun(in));
    ASSERT_TRUE(filter.executePre(in, out));
    ASSERT_TRUE(filter.executeMain(in, out));
    ASSERT_EQ(out.size(), 1u);
    // The output was allocated by executeMain and appended to the empty list, so the caller has to
    // take ownership. An absent input throws, while an absent output is filled in.
    std::unique_ptr<CqvBitmapBase> made(out[0]);
    // castFrom gives null for another pixel type, so this also checks that the new bitmap kept
    // RGB16.
    const auto* copy = CqvBitmapT<RGB16>::castFrom(made.get());
    ASSERT_NE(copy, nullptr);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(pixel(*copy, x, y), pixel(*bitmap, x, y));
    filter.afterRun();

    // An active curve over 16-bit RGB equals the table it was built from.
    CqvParameterSet curve = liftedCurve(0.5f);
    // Gives green its own points, so a table applied to the wrong channel would show. The set
    // replaces the Y values; the X values and flags stay as the filter has them.
    curve.setValue(
        "BasePtsYGreen", std::vector<float> {0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    filter.setParameter(curve);
    auto mapped = rampRgb16(16, 8);
    ASSERT_TRUE(runPhases(filter, mapped.get()));
    CqvParameterSet values;
    // Reads the points and flags back from the filter, so the table below is built from the values
    // the run used and not from assumed defaults.
    filter.getParameter(values);
    for (int c = 0; c < 3; ++c) {
        CqvArrayF expected;
        std::vector<float> ys;
        values.getValue(CqvFilterGradation::gradationKeyName(1, c).toStdString(), ys);
        SqvGradationValues v;
        v.midtone = 0.5f;
        std::vector<bool> flags;
        values.getValue("BasePtsActive", flags);
        std::vector<float> xs;
        values.getValue(CqvFilterGradation::gradationKeyName(0, c).toStdString(), xs);
        buildGradationLUT(expected, 65536, 65535.0f, true, flags, xs, ys, v);
        for (const auto& at : {std::make_pair(0, 0), std::make_pair(5, 3), std::make_pair(15, 7)}) {
            // The mapped bitmap was overwritten in place, so the source sample comes from the
            // first ramp, which has the same size and content. For (5, 3) in green it is 4885 +
            // 393 + 20011 = 25289, the index into the expected table.
            const unsigned short source = pixel(*bitmap, at.first, at.second)[c];
            EXPECT_EQ(
                pixel(*mapped, at.first, at.second)[c], static_cast<unsigned short>(expected[source] + 0.5f))
                << c << " at " << at.first << "," << at.second;
        }
    }
}

TEST(FilterGradation, OneThreadEqualsManyAndIdentityKeepsEveryByte)
{
    using namespace NqvProcessList;
    const auto runControl = [](const CqvParameterSet& parameters, const CqvBitmapBase& input) {
        CqvControl control("qvControlThread0000");
        CqvProcessList list;
        CqvFilterSettingsList filters;
        insertProcessItem(
            makeDefaultProcessItem(QStringLiteral("qvGradation")), QLatin1String(endMarker), list);
        // The settings carry the same name as the process item, qvGradation, which ties the two
        // lists together.
        CqvParameterSet settings = parameters;
        settings.setValue(filterNameKey, QStringLiteral("qvGradation"));
        filters.emplace_back(int(EqvFilterTypeId_Gradation), settings);
        control.setProcessListAndFilters(list, filters);
        control.setInputBitmap(input.clone());
        // EXPECT is used because ASSERT contains a plain return and would not compile in a lambda
        // that returns a value.
        EXPECT_TRUE(control.executeNewRun());
        const CqvBitmapBase* output = control.getOutputBitmap(false);
        // The control is destroyed when the lambda ends, so the result is cloned first. No output
        // becomes a null pointer, which the callers assert on.
        return std::unique_ptr<CqvBitmapBase>(output ? output->clone() : nullptr);
    };
    auto input = rampRgb16(64, 700);
    const CqvParameterSet curve = liftedCurve(-0.6f);
    const std::unique_ptr<CqvBitmapBase> many = runControl(curve, *input);
    ASSERT_NE(many, nullptr);

    CqvFilterGradation single(QStringLiteral("qvGradation"), nullptr);
    single.setParameter(curve);
    auto alone = rampRgb16(64, 700);
    // The same phases without a control, in one thread and on an equal ramp, serve as the
    // reference for the run through the control.
    ASSERT_TRUE(runPhases(single, alone.get()));
    const auto* parallel = CqvBitmapT<RGB16>::castFrom(many.get());
    ASSERT_NE(parallel, nullptr);
    int differentFromInput = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(pixel(*parallel, x, y), pixel(*alone, x, y)) << x << "," << y;
            differentFromInput += pixel(*alone, x, y) == pixel(*input, x, y) ? 0 : 1;
        }
    // Equal results would also come from two runs that did nothing. Of the 44800 pixels more than
    // 38400 must therefore differ from the input.
    EXPECT_GT(differentFromInput, 64 * 600);

    // The identity curve keeps every byte.
    CqvParameterSet identity;
    // Both levels are on with their default values, so the tables must map an entry to its own
    // index and the rounding must not shift a single step.
    identity.setValue("IsGradActive", true);
    identity.setValue("IsHistActive", true);
    const std::unique_ptr<CqvBitmapBase> same = runControl(identity, *input);
    ASSERT_NE(same, nullptr);
    const auto* kept = CqvBitmapT<RGB16>::castFrom(same.get());
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(pixel(*kept, x, y), pixel(*input, x, y));
}

TEST(FilterGradation, AlwaysUpdateInterfaceCountsTheInputEveryRun)
{
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    CqvParameterSet set;
    set.setValue("FilterAlwaysUpdateInterface", true);
    filter.setParameter(set);
    auto bitmap = makeBitmap<RGBA8>(5, 4, EqvColorMode_RGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) pixel(*bitmap, x, y) = pixelOf<RGBA8>({10, 20, 30, 0});
    // The filter has no active level, so the pixels stay as they are; the setting alone makes the
    // run count them.
    ASSERT_TRUE(runPhases(filter, bitmap.get()));
    EXPECT_EQ(filter.getColorMode(), int(EqvColorMode_RGB));
    ASSERT_EQ(filter.getInputHistogram(0).size(), 256u);
    // 5 by 4 pixels of one colour put all 20 counts into a single bin per channel.
    EXPECT_EQ(filter.getInputHistogram(0)[10], 20);
    EXPECT_EQ(filter.getInputHistogram(2)[30], 20);
    // A clean second run still counts: the histograms follow a changed input.
    for (int x = 0; x < 5; ++x) pixel(*bitmap, x, 0) = pixelOf<RGBA8>({11, 20, 30, 0});
    // Guards the point of the second run: the filter is clean, so the new counts cannot come from
    // changed settings. One row of five pixels moved from 10 to 11, which leaves 15 and 5.
    ASSERT_FALSE(filter.isChanged());
    ASSERT_TRUE(runPhases(filter, bitmap.get()));
    EXPECT_EQ(filter.getInputHistogram(0)[10], 15);
    EXPECT_EQ(filter.getInputHistogram(0)[11], 5);
}

TEST(FilterGradation, ComputeHistogramsCountsTheModesChannelsInsideThePolygon)
{
    // Left half one colour, right half another; the earlier counts sit at 99 in every channel.
    const auto halves = [](EqvColorMode mode) {
        auto bitmap = makeBitmap<RGBA8>(10, 10, mode);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                pixel(*bitmap, x, y) = x < 5 ? pixelOf<RGBA8>({10, 20, 30, 40}) : pixelOf<RGBA8>({200, 210, 220, 230});
        return bitmap;
    };
    auto earlier = makeBitmap<RGBA8>(10, 10, EqvColorMode_RGBIR);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) pixel(*earlier, x, y) = pixelOf<RGBA8>({99, 99, 99, 99});
    // The right edge lies at x = 5, and the pixel column 5 does not count as inside: the cases
    // with this polygon expect 50 pixels of the left colour and none of the right.
    const CqvPolygonD leftHalf(std::vector<CqvPointD>{{0, 0}, {5, 0}, {5, 10}, {0, 10}});
    const unsigned char left[4] = {10, 20, 30, 40};
    const unsigned char right[4] = {200, 210, 220, 230};

    struct Case
    {
        const char* name;
        // The mode asked for and the mode of the bitmap are given separately, because the smaller
        // number of channels decides. Four asked of an RGB bitmap count 3, RGB asked of a grey one
        // counts 1. The pixels have four samples in each case, so storage does not decide.
        int mode;
        EqvColorMode bitmapMode;
        bool output;
        const CqvPolygonD* polygon;
        int counted;
    };
    const Case cases[] = {
        {"RGB input inside the polygon", EqvColorMode_RGB, EqvColorMode_RGB, false, &leftHalf, 3},
        {"RGB output, whole bitmap", EqvColorMode_RGB, EqvColorMode_RGB, true, nullptr, 3},
        {"four channels asked of an RGB bitmap", EqvColorMode_RGBIR, EqvColorMode_RGB, false, nullptr, 3},
        {"four channels of an infrared bitmap", EqvColorMode_RGBIR, EqvColorMode_RGBIR, true, &leftHalf, 4},
        {"RGB asked of a grey bitmap", EqvColorMode_RGB, EqvColorMode_Gray, false, &leftHalf, 1},
        {"grey asked of an RGB bitmap", EqvColorMode_Gray, EqvColorMode_RGB, true, nullptr, 1},
        // Every kind other than grey and RGB asks for all four channels.
        {"kind 0 of an infrared bitmap", EqvColorMode_None, EqvColorMode_RGBIR, false, nullptr, 4},
        {"kind 2 of an infrared bitmap", EqvColorMode_GrayIR, EqvColorMode_RGBIR, true, &leftHalf, 4},
        {"kind 4 of a CMYK bitmap", EqvColorMode_CMY, EqvColorMode_CMYK, false, &leftHalf, 4},
        {"kind 5 of an infrared bitmap", EqvColorMode_Lab, EqvColorMode_RGBIR, true, nullptr, 4},
    };
    for (const Case& c : cases) {
        CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
        // Fills both sides in four channels with 100 counts at 99, so the checks can tell a
        // channel that was counted anew, one that was left alone and a write to the wrong side. A
        // new filter per case keeps the cases independent.
        ASSERT_TRUE(filter.computeHistograms(EqvColorMode_RGBIR, earlier.get(), nullptr, false));
        ASSERT_TRUE(filter.computeHistograms(EqvColorMode_RGBIR, earlier.get(), nullptr, true));
        auto bitmap = halves(c.bitmapMode);
        ASSERT_TRUE(filter.computeHistograms(c.mode, bitmap.get(), c.polygon, c.output)) << c.name;
        // The filter keeps the mode it was asked for, even where the bitmap has fewer channels.
        EXPECT_EQ(filter.getColorMode(), c.mode) << c.name;
        const int rightCount = c.polygon ? 0 : 50;
        for (int ch = 0; ch < 4; ++ch) {
            const CqvArray& changed = c.output ? filter.getOutputHistogram(ch) : filter.getInputHistogram(ch);
            const CqvArray& other = c.output ? filter.getInputHistogram(ch) : filter.getOutputHistogram(ch);
            EXPECT_EQ(other[99], 100) << c.name << " channel " << ch << " of the other side";
            if (ch < c.counted) {
                // A counted channel starts from zero, so the old 100 counts are gone and not added
                // to.
                EXPECT_EQ(changed[99], 0) << c.name << " channel " << ch;
                EXPECT_EQ(changed[left[ch]], 50) << c.name << " channel " << ch;
                EXPECT_EQ(changed[right[ch]], rightCount) << c.name << " channel " << ch;
            } else {
                // Channels beyond the counted ones are not cleared and still show the previous
                // bitmap.
                EXPECT_EQ(changed[99], 100) << c.name << " channel " << ch << " kept";
            }
        }
    }

    // Without a bitmap nothing changes.
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    ASSERT_TRUE(filter.computeHistograms(EqvColorMode_RGB, earlier.get(), nullptr, false));
    // The call fails before it stores anything: grey was asked for, but the mode stays RGB and the
    // earlier counts remain.
    EXPECT_FALSE(filter.computeHistograms(EqvColorMode_Gray, nullptr, &leftHalf, false));
    EXPECT_EQ(filter.getColorMode(), int(EqvColorMode_RGB));
    EXPECT_EQ(filter.getInputHistogram(0)[99], 100);
}
