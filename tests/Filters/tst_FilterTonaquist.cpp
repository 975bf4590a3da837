/*
 * Tests the conversion of scanned film to a positive, from its parameters to the colours it
 * writes. Values enter a filter by setParameter or the panel's setters and land in current();
 * setupForRun takes them into the run copy, from which the phases build one table per channel. The
 * table tests leave the filter out and hand channel values straight to the table functions. The
 * profile list is shared with the filter: it decides which film names are accepted and which
 * curves shape a table, so tests fill it before they set the film. The count of built tables is a
 * running total, so only differences of it are compared.
 */
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvTonaquistCurves.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderLookupTable.h"
#include "Render/qvRenderMinMax.h"
#include "qvFilterTestPhases.h"
#include "qvModelFilm.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using namespace NqvTonaquistTest;

namespace {
// Adds profiles made in memory to the list that the filter under test searches, so no profile
// files are needed for the lookups.
class FilterTonaquist : public CqvTonaquistTest
{
protected:
    // The block is packed on this machine and not read from a file, so the profile is told that
    // its numbers are in the host's byte order.
    static void addProfile(const QString& group, const QString& vendor, const QString& brand, const QString& type,
        const std::vector<Set>& sets)
    {
        const QByteArray block = makeBlock(sets);
        profiles().addProfile(group, vendor, brand, type, 0,
            std::make_unique<CqvTonaquistProfile>(
                nullptr, 0, block.constData(), quint64(block.size()), EqvTonaquistByteOrder::Host));
    }
};

// Values for a film without a profile and with a gamma of 1, so a table shows nothing but the fall
// between the two ends. This holds only while no profile is listed under the fallback keys: once a
// test adds one under "Other", these values find it.
SqvTonaquistChannelValues straight(float ob, float ow)
{
    SqvTonaquistChannelValues v;
    v.gammaOut = 1.0f;
    v.source = "NoScanner";
    v.vendor = v.brand = "Other";
    v.type = "NoFilm";
    v.orangeMaskBlack = ob;
    v.orangeMaskWhite = ow;
    return v;
}

// Uses `n` both for the number of entries and for the output levels, so a table of 256 entries
// holds values from 0 to 255. It calls buildConversionLUT itself, not the cached
// computeTonaquistChannelLUT.
std::vector<float> table(int n, const SqvTonaquistChannelValues& v, int channel = 0)
{
    std::vector<float> t(size_t(n), 0.0f);
    buildConversionLUT(t, n, n, channel, v);
    return t;
}
} // namespace

// ---- parameters ----

TEST_F(FilterTonaquist, KeysDefaultsAndTypeId)
{
    EXPECT_EQ(CqvFilterTonaquist::keyName(0, 0), QString("NeutralizeFactorRed"));
    EXPECT_EQ(CqvFilterTonaquist::keyName(6, 2), QString("TargetWhiteBlue"));
    EXPECT_EQ(CqvFilterTonaquist::keyName(7, 0), QString("???"));
    EXPECT_EQ(CqvFilterTonaquist::keyName(0, 3), QString("???"));
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    EXPECT_EQ(NqvFilterTypeId::toText(filter.getTypeId()), QString("tnq0"));
    CqvParameterSet set;
    filter.getParameter(set);
    float v = 0.0f;
    set.getValue("OrangeMaskBlackRed", v);
    EXPECT_FLOAT_EQ(v, 0.021f);
    set.getValue("OrangeMaskWhiteBlue", v);
    EXPECT_FLOAT_EQ(v, 0.05f);
    QString type;
    set.getString("FilmType", type);
    // The film type and the tolerance start from the user's options, so they are compared with the
    // options and not with fixed values.
    EXPECT_EQ(type, options().getDefaultFilmType());
    EXPECT_FLOAT_EQ(filter.getToleranceValue(), float(options().getAutoToleranceHighlight()));
    // Creating the filter through the list shows that its type id is registered there, which
    // building it directly can't show.
    std::unique_ptr<CqvFilterBase> made(CqvSingleton<CqvFilterList>::instance().createFilter(
        EqvFilterTypeId_Tonaquist, NqvControlId::qvTonaquist, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getControlId(), QString("qvTonaquist"));
}

// The same set goes down both paths. On the panel path the limiting key lets the mode, the film
// type and the curve value through and holds back the gamma, the orange mask and the target. On
// the control path the key has no effect and the run copy is written too.
TEST_F(FilterTonaquist, FilmAndExposureOnlyLimitsThePanelPathOnly)
{
    CqvParameterSet set;
    set.setValue("useFilmAndExposureOnly", true);
    set.setValue("IsAutoMode", false);
    set.setValue("FilmType", "400");
    set.setValue("CurveValue", 0.25f);
    set.setValue("GammaOut", 1.5f);
    set.setValue("OrangeMaskBlackGreen", 0.1f);
    set.setValue("TargetWhiteRed", 0.2f);
    CqvFilterTonaquist panel("qvTonaquist", nullptr);
    EXPECT_TRUE(panel.setParameterHelper(set, true));
    EXPECT_FALSE(panel.isAutoMode());
    EXPECT_EQ(panel.current().type, QString("400"));
    EXPECT_FLOAT_EQ(panel.current().curveValue, 0.25f);
    // The starting gamma isn't fixed here, so the test only asks that the 1.5 from the set did not
    // arrive.
    EXPECT_NE(panel.current().gammaOut, 1.5f);
    // 0.009 is what the green black end of a new filter holds: the 0.1 from the set was held back.
    EXPECT_FLOAT_EQ(panel.current().channel[EqvTonaquistKind_OrangeMaskBlack][1], 0.009f);
    // The panel path leaves the run copy.
    EXPECT_FLOAT_EQ(panel.runCopy().curveValue, 0.5f);

    CqvFilterTonaquist control("qvTonaquist", nullptr);
    EXPECT_TRUE(control.setParameterHelper(set, false));
    EXPECT_FLOAT_EQ(control.current().gammaOut, 1.5f);
    EXPECT_FLOAT_EQ(control.current().channel[EqvTonaquistKind_OrangeMaskBlack][1], 0.1f);
    EXPECT_FLOAT_EQ(control.runCopy().channel[EqvTonaquistKind_TargetWhite][0], 0.2f);
    // The return value tells whether anything changed, so the same set gives false the second
    // time.
    EXPECT_FALSE(control.setParameterHelper(set, false));
    // The key is never stored.
    CqvParameterSet out;
    control.getParameter(out);
    EXPECT_FALSE(out.contains("useFilmAndExposureOnly"));
}

TEST_F(FilterTonaquist, CheckParametersRepairsEachBadValueWithItsLine)
{
    struct Case
    {
        const char* key;
        float value;
        float repaired;
        const char* message;
    };
    // The NAN rows need care when the checks are changed: NaN compares false with everything, so a
    // test of the form "below the minimum or above the maximum" lets it through. The tolerance
    // differs from its setter: 0.002 is replaced by 0.00016 here, while setToleranceValue cuts a
    // value that is too large down to 0.001.
    const Case cases[] = {
        {"OrangeMaskBlackRed", 1.5f, 0.0f, "reset orange mask black value 0 to default."},
        {"OrangeMaskWhiteGreen", -0.1f, 1.0f, "reset orange mask white value 1 to default."},
        {"ToleranceValue", 0.002f, 0.00016f, "reset tolerance value to default."},
        {"CurveValue", NAN, 0.5f, "reset curve value to default."},
        {"NeutralizeFactorBlue", -1.0f, 1.0f, "reset neutralize factor 2 to default."},
        {"OrangeMaskHighBlue", 2.0f, 1.0f, "reset orange mask highlight value 2 to default."},
        {"TargetBlackGreen", NAN, 1.0f, "reset target black value 1 to default."},
        {"GammaOut", 7.0f, float(options().getGamma()), "reset gamma value to default."},
    };
    for (const Case& c : cases) {
        CqvFilterTonaquist filter("qvTonaquist", nullptr);
        CqvParameterSet set;
        set.setValue(c.key, c.value);
        CqvLogCapture log;
        filter.setParameter(set);
        EXPECT_TRUE(filter.isChanged());
        CqvParameterSet out;
        filter.getParameter(out);
        // No row expects -5, so a key that was not read can't look like a repaired one.
        float v = -5.0f;
        out.getValue(c.key, v);
        EXPECT_FLOAT_EQ(v, c.repaired) << c.key;
        // Only lines with this message are counted, because the check of the film names may log
        // lines of its own.
        EXPECT_EQ(log.lines().filter(QString("Warning: CqvFilterTonaquist has ") + c.message).size(), 1)
            << c.key << "\n" << log.text().toStdString();
    }
}

// Walks one filter through three states of the list: a source without profiles, a source with
// profiles but a foreign vendor, and an empty list. The source and film names are treated
// differently in each.
TEST_F(FilterTonaquist, CheckParametersFollowsTheProfileList)
{
    addProfile("Epson", "Kodak", "Gold", "200", {diagonalSet(3, 100)});
    addProfile("Epson", "Kodak", "Portra", "400", {diagonalSet(3, 100)});
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    CqvParameterSet set;
    set.setValue("Source", "EpsonV1"); // a part of EpsonV100, but no profile group
    CqvLogCapture log;
    filter.setParameter(set);
    EXPECT_EQ(filter.current().source, QString("EpsonV1"));
    EXPECT_TRUE(log.lines().filter("reset source").isEmpty());
    EXPECT_EQ(log.lines().filter("Warning: CqvFilterTonaquist has empty vendor-list for source type EpsonV1").size(), 1);

    // Only the vendor is repaired. Fuji isn't listed for this source, so Kodak takes its place;
    // Portra is one of Kodak's brands and stays. The type 40 is just the beginning of the listed
    // 400, yet it is kept without a message.
    set.setValue("Source", "EpsonV100");
    set.setValue("FilmVendor", "Fuji");
    set.setValue("FilmBrand", "Portra");
    set.setValue("FilmType", "40");
    // Empties the capture, so that the counts below cover the next setParameter alone.
    log.take();
    filter.setParameter(set);
    EXPECT_EQ(filter.current().vendor, QString("Kodak"));
    EXPECT_EQ(filter.current().brand, QString("Portra"));
    EXPECT_EQ(filter.current().type, QString("40"));
    EXPECT_EQ(log.lines().filter("reset film vendor to default.").size(), 1);
    EXPECT_EQ(log.lines().size(), 1);

    // With no profile left there is nothing to hold a vendor against, so Agfa is kept. The source
    // is reported instead, once, along with its empty vendor list.
    profiles().deleteAllProfiles();
    set.setValue("FilmVendor", "Agfa");
    log.take();
    filter.setParameter(set);
    EXPECT_EQ(filter.current().vendor, QString("Agfa"));
    EXPECT_EQ(log.lines().filter("reset source scanner to default.").size(), 1);
    // The text stops before the name of the source, so the count doesn't depend on which source
    // the reset has chosen.
    EXPECT_EQ(log.lines().filter("has empty vendor-list for source type ").size(), 1);

    // Every panel refresh checks again: a state already reported is not reported again, until
    // the list of profiles changes.
    log.take();
    // The curve value differs each time, so none of these calls can be passed over as a set that
    // changes nothing.
    for (int i = 1; i <= 5; ++i) {
        CqvParameterSet refresh;
        refresh.setValue("CurveValue", 0.1f * float(i));
        filter.setParameter(refresh);
    }
    EXPECT_TRUE(log.lines().filter("CqvFilterTonaquist").isEmpty()) << log.text().toStdString();
    // Adding a profile changes the list and ends the silence: the next check has to report the
    // film names again.
    addProfile("Epson", "Kodak", "Gold", "200", {diagonalSet(3, 100)});
    CqvParameterSet again;
    again.setValue("CurveValue", 0.75f);
    filter.setParameter(again);
    EXPECT_FALSE(log.lines().filter("Warning: CqvFilterTonaquist has").isEmpty()) << log.text().toStdString();
}

// Follows one filter through three runs: the first with an edit in the middle, the second picking
// up that edit, and the third with nothing changed.
TEST_F(FilterTonaquist, RunsReportTheRunCopyAndRebuildOnlyWhenChanged)
{
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    CqvParameterSet set;
    set.setValue("IsAutoMode", false);
    set.setValue("OrangeMaskWhiteRed", 0.7f);
    // Writes 0.7 to the current values and to the run copy alike, unlike the direct edit of
    // current() below.
    filter.setParameter(set);
    auto input = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    const std::vector<CqvBitmapBase*> inputs {input.get()};
    ASSERT_TRUE(filter.setupForRun(inputs));
    // The panel edits meanwhile; the run reports its copy, without Shad and High keys.
    filter.current().channel[EqvTonaquistKind_OrangeMaskWhite][0] = 0.6f;
    CqvParameterSet during;
    filter.getParameter(during);
    float v = 0.0f;
    during.getValue("OrangeMaskWhiteRed", v);
    EXPECT_FLOAT_EQ(v, 0.7f);
    EXPECT_FALSE(during.contains("OrangeMaskShadRed"));
    EXPECT_FALSE(during.contains("OrangeMaskHighGreen"));
    // The input serves as the output too, so the phases work in place.
    std::vector<CqvBitmapBase*> outputs {input.get()};
    // The phases are called one by one instead of through runPhases, because the edit and the
    // readings above have to fall between setupForRun and the pre phase.
    ASSERT_TRUE(filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
        && filter.executePostFull(inputs, outputs));
    filter.afterRun();
    EXPECT_TRUE(filter.isChanged()); // the edit moved the values away from the run copy

    // These tables still come from the 0.7 of the first run. The next run takes over the 0.6, so
    // its tables must differ and the change mark must go.
    std::vector<float> before = filter.getChannelTable(0);
    ASSERT_TRUE(runPhases(filter, input.get(), outputs));
    EXPECT_FALSE(filter.isChanged());
    EXPECT_NE(filter.getChannelTable(0), before);
    before = filter.getChannelTable(0);
    // Nothing has changed since the last run, so the third run must leave the total where it is
    // and keep the same table.
    const quint64 builds = tonaquistLUTBuildCount();
    ASSERT_TRUE(runPhases(filter, input.get(), outputs));
    EXPECT_EQ(tonaquistLUTBuildCount(), builds);
    EXPECT_EQ(filter.getChannelTable(0), before);
    CqvParameterSet after;
    filter.getParameter(after);
    EXPECT_TRUE(after.contains("OrangeMaskShadRed"));

    // Taken outside a run, a clone carries the complete set, with the Shad and High keys that a
    // set read during a run lacks.
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    CqvParameterSet cloned;
    copy->getParameter(cloned);
    EXPECT_EQ(cloned, after);
}

// ---- tables ----

// Between the ends the table falls along the film's density above its base, the logarithm of
// the transmission: halfway in density is the geometric mean of the ends, not their mean.
TEST_F(FilterTonaquist, TablesWithoutProfileFallAlongTheDensityWithFlatEnds)
{
    // The ends 0.2 and 0.6 fall on the entries 51 and 153 of 255. Up to 51 the table stays at 255,
    // and from 153 on it stays at 0.
    const std::vector<float> t = table(256, straight(0.2f, 0.6f));
    for (int i = 0; i < 256; ++i) {
        // At entry 102, a transmission of 0.4, this gives log(1.5) / log(3), about 0.369, and so a
        // value of about 94. A straight line between the ends would give 127.5. For entry 0 the
        // division yields infinity, but the flat end is chosen there and the result isn't used.
        const double density = std::log(0.6 / (i / 255.0)) / std::log(0.6 / 0.2);
        const double expected = i < 51 ? 255.0 : i > 153 ? 0.0 : 255.0 * density;
        EXPECT_NEAR(t[size_t(i)], expected, 1e-3) << i;
    }
    const std::vector<float> fine = table(65536, straight(0.2f, 0.6f));
    // The geometric mean of 0.2 and 0.6 is about 0.346, entry 22702, and there the table has
    // fallen to half.
    EXPECT_NEAR(fine[size_t(std::lround(65535.0 * std::sqrt(0.2 * 0.6)))], 65535.0f * 0.5f, 2.0f);
    // The position counts from the white end, 0, to the black end, 1. Beyond the ends it is held
    // at those limits, and for ends in the wrong order it is 0.
    EXPECT_NEAR(tonaquistSegmentPosition(0.4f, 0.2f, 0.6f), std::log(1.5) / std::log(3.0), 1e-6);
    EXPECT_EQ(tonaquistSegmentPosition(0.7f, 0.2f, 0.6f), 0.0f);
    EXPECT_EQ(tonaquistSegmentPosition(0.1f, 0.2f, 0.6f), 1.0f);
    EXPECT_EQ(tonaquistSegmentPosition(0.4f, 0.6f, 0.2f), 0.0f);
    struct Case
    {
        float ob, ow;
    };
    // Ends that leave no segment to fall along: equal, in the wrong order, or closer than one
    // entry, as 0.001 * 255 is only 0.255. The table is then the plain inversion, 255 - i.
    for (const Case c : {Case {0.5f, 0.5f}, Case {0.7f, 0.3f}, Case {0.5f, 0.501f}}) {
        const std::vector<float> inv = table(256, straight(c.ob, c.ow));
        for (int i = 0; i < 256; ++i) ASSERT_EQ(inv[size_t(i)], float(255 - i)) << c.ob << " " << c.ow;
    }
    // Nothing is written for fewer than two entries.
    std::vector<float> one(1, 7.0f);
    buildConversionLUT(one, 1, 256, 0, straight(0.1f, 0.9f));
    EXPECT_EQ(one[0], 7.0f);
}

// With 1001 entries the index divided by 1000 is the transmission x. The expected numbers fit a
// weight of 1 - (1 - x)^4, and a factor of 2 multiplies an entry by 1 plus that weight.
TEST_F(FilterTonaquist, NeutralisationActsTowardsTheClearEndOnly)
{
    SqvTonaquistChannelValues v = straight(0.0f, 1.0f);
    const std::vector<float> plain = table(1001, v);
    v.neutralizeFactor = 2.0f;
    const std::vector<float> doubled = table(1001, v);
    // Both ends stay for different reasons: the weight is 0 at the dense end, while at the clear
    // end the value itself is 0 and no factor moves it.
    EXPECT_EQ(doubled[0], plain[0]);
    EXPECT_EQ(doubled[1000], plain[1000]);
    EXPECT_NEAR(doubled[1], plain[1], plain[1] * 0.005f);   // weight ~0.004 at the dense end
    EXPECT_NEAR(doubled[999], 2.0f * plain[999], 1e-3f);    // weight ~1 at the clear end
    // In the middle the weight is 1 - 0.5^4 = 0.9375, so the entry grows by 1.9375.
    EXPECT_NEAR(doubled[500], plain[500] * (1.0f + (1.0f - std::pow(0.5f, 4.0f))), 0.01f);
    v.neutralizeFactor = 100.0f;
    const std::vector<float> clipped = table(1001, v);
    // A factor of 100 would carry this entry far beyond the table's range, so it must stop at the
    // top value, 1000.
    EXPECT_EQ(clipped[700], 1000.0f);
}

// Calls the curve functions on raw blocks, without a filter or the profile list, and so separates
// three steps: picking a set, blending two neighbours, and shaping the result with the gamma.
TEST_F(FilterTonaquist, ProfileCurvesChooseAndBlendTheirSets)
{
    // Set A: the diagonal; set B: y = x^2 (11 points); set C: a two-point set.
    Set a = diagonalSet(11, 1000), b;
    // The coordinates are whole thousandths in 16 bits: i = 5 gives x = 500 and y = 250. The same
    // pair is stored three times, once for each colour.
    for (int i = 0; i <= 10; ++i) {
        const qint16 x = qint16(100 * i), y = qint16(10 * i * i);
        b.push_back({x, y, x, y, x, y});
    }
    // The number of sets decides what a curve value of 0.5 means. With three it lands exactly on
    // the middle one, here `a`, and the result must be that set alone. With two it lies halfway
    // between them, and the result is the mean of both.
    const QByteArray three = makeBlock({b, a, b});
    const QByteArray two = makeBlock({a, b});
    // The pointers lead into the byte arrays, which therefore have to stay alive and unchanged
    // until the last call that reads them.
    const auto* p3 = reinterpret_cast<const quint8*>(three.constData());
    const auto* p2 = reinterpret_cast<const quint8*>(two.constData());
    // The segment from 0 to 300 includes both of its ends, so a buffer needs 301 entries.
    std::vector<float> setA(301), setB(301), blended(301), middle(301);
    applyCurveSet(setA.data(), 1.0f, 0, 300, 1000.0f, 0.0f, getCurveSet(p2, quint64(two.size()), 0), 1);
    applyCurveSet(setB.data(), 1.0f, 0, 300, 1000.0f, 0.0f, getCurveSet(p2, quint64(two.size()), 1), 1);
    applyProfileCurves(blended.data(), 1.0f, 0, 300, 1000.0f, 0.0f, p2, quint64(two.size()), 0.5f, 1);
    applyProfileCurves(middle.data(), 1.0f, 0, 300, 1000.0f, 0.0f, p3, quint64(three.size()), 0.5f, 1);
    for (int i = 0; i <= 300; ++i) {
        EXPECT_FLOAT_EQ(middle[size_t(i)], setA[size_t(i)]) << i;
        EXPECT_NEAR(blended[size_t(i)], 0.5f * (setA[size_t(i)] + setB[size_t(i)]), 1e-3f) << i;
    }
    // Read backwards: the curve's origin at the clear end (the end of the segment).
    EXPECT_FLOAT_EQ(setA[300], 0.0f);
    EXPECT_FLOAT_EQ(setA[0], 1000.0f);
    // Entry 150 is the middle of the segment, where the squared curve gives 0.5 * 0.5, a quarter
    // of the top value.
    EXPECT_NEAR(setB[150], 1000.0f * 0.25f, 1.0f);

    // Two points, or a gamma of 0 or below: the ramp; 1 / gamma shapes it.
    const QByteArray pair = makeBlock({diagonalSet(2, 1000)});
    std::vector<float> ramp(101), gammaRamp(101), zeroGamma(101), negativeGamma(101);
    const quint8* set2 = getCurveSet(reinterpret_cast<const quint8*>(pair.constData()), quint64(pair.size()), 0);
    applyCurveSet(ramp.data(), 1.0f, 0, 100, 1000.0f, 0.0f, set2, 2);
    applyCurveSet(gammaRamp.data(), 2.0f, 0, 100, 1000.0f, 0.0f, set2, 2);
    // No set is passed along with a gamma of 0 or below. The ramp has to come out without a look
    // at the set and without a division by the gamma.
    applyCurveSet(zeroGamma.data(), 0.0f, 0, 100, 1000.0f, 0.0f, nullptr, 3);
    applyCurveSet(negativeGamma.data(), -2.0f, 0, 100, 1000.0f, 0.0f, nullptr, 3);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_NEAR(ramp[size_t(i)], 1000.0f - 10.0f * float(i), 1e-3f) << i;
        EXPECT_EQ(zeroGamma[size_t(i)], ramp[size_t(i)]);
        EXPECT_EQ(negativeGamma[size_t(i)], ramp[size_t(i)]);
        // With a gamma of 2, entry 75 is the square root of 0.25, so 500, where the plain ramp has
        // 250.
        EXPECT_NEAR(gammaRamp[size_t(i)], 1000.0f * std::pow(float(100 - i) / 100.0f, 0.5f), 1e-2f);
    }
    // Negative curve values are clamped before the power instead of turning into NaN.
    Set negative = diagonalSet(5, 1000);
    negative[1][1] = -300;
    const QByteArray bad = makeBlock({negative});
    std::vector<float> safe(101);
    applyCurveSet(safe.data(), 2.2f, 0, 100, 1000.0f, 0.0f,
        getCurveSet(reinterpret_cast<const quint8*>(bad.constData()), quint64(bad.size()), 0), 1);
    for (float f : safe) ASSERT_TRUE(std::isfinite(f));
}

// Adds ever closer matches and checks that each one takes over: first the general entry, then the
// scanner's family, then the film itself. The two curve shapes tell which profile was used.
TEST_F(FilterTonaquist, ProfilesAreFoundUnderTheFallbackKeys)
{
    const std::vector<float> none = table(4096, straight(0.1f, 0.9f));
    Set bent;
    // Only the first colour gets a curve, with y = 0, 62, 250, 562 and 1000; table() reads channel
    // 0 unless told otherwise.
    for (int i = 0; i <= 4; ++i) bent.push_back({qint16(250 * i), qint16(250 * i * i / 4), 0, 0, 0, 0});
    bent.back() = {1000, 1000, 1000, 1000, 1000, 1000};
    // Nothing is listed for NoScanner or NoFilm, so the lookup ends at this general entry and the
    // table no longer equals the one without a profile.
    addProfile("Other", "Other", "Other", "<Standard>", {bent});
    SqvTonaquistChannelValues v = straight(0.1f, 0.9f);
    const std::vector<float> general = table(4096, v);
    EXPECT_NE(general, none);
    // EpsonV550 has no entry of its own and uses the one of EpsonV500. The diagonal curve makes
    // this visible, as the general profile is bent.
    addProfile("EpsonV500", "Other", "Other", "<Standard>", {diagonalSet(3, 1000)});
    v.source = "EpsonV550";
    const std::vector<float> family = table(4096, v);
    EXPECT_NE(family, general);
    // The film's own profile has the bent curve again, so a table equal to `general` shows that
    // the family's diagonal standard profile was passed over.
    addProfile("EpsonV500", "Kodak", "Gold", "200", {bent});
    v.vendor = "Kodak";
    v.brand = "Gold";
    v.type = "200";
    EXPECT_EQ(table(4096, v), general);
}

// Reads the running total around each request: a difference of 1 is a table that was built, none
// is one that came from the cache.
TEST_F(FilterTonaquist, TheCacheSharesOnlyExactlyEqualValues)
{
    SqvTonaquistChannelValues v = straight(0.0214f, 0.8f);
    // No other test here uses this type, so a table cached earlier can't answer the first request.
    v.type = "CacheTest";
    std::vector<float> first(65536), second(65536);
    const quint64 builds = tonaquistLUTBuildCount();
    computeTonaquistChannelLUT(first, 65536, 65536, 1, v);
    computeTonaquistChannelLUT(second, 65536, 65536, 1, v);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds + 1);
    EXPECT_EQ(first, second);
    // A thousandth rounds alike but is another table.
    v.orangeMaskBlack = 0.0206f;
    // 0.0214 and 0.0206 both become 0.021 when rounded to thousandths. A cache key made of rounded
    // values would return the first table here.
    computeTonaquistChannelLUT(second, 65536, 65536, 1, v);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds + 2);
    EXPECT_NE(first, second);
    v.curveValue = 0.5001f;
    computeTonaquistChannelLUT(second, 65536, 65536, 1, v);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds + 3);
    // A profile under edit is computed at every request.
    v.type = "CacheTest editing...";
    // The ending of the type marks a profile that is being edited. Its curves may change while its
    // names stay the same, so a cached table could be outdated; two equal requests therefore cost
    // two builds, from 3 to 5.
    computeTonaquistChannelLUT(second, 65536, 65536, 1, v);
    computeTonaquistChannelLUT(second, 65536, 65536, 1, v);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds + 5);
    // The cache is bounded: it holds at most 64 tables.
    EXPECT_LE(tonaquistLUTCacheCount(), 64);
}

// ---- profile editing ----

TEST_F(FilterTonaquist, ProfileEditsAreSavedUnderANewNameOrAbandoned)
{
    // The profile is filed under EpsonV500 while the filter below uses EpsonV550, so the edit
    // starts from a profile found through the family.
    addProfile("EpsonV500", "Kodak", "Gold", "200", {diagonalSet(3, 100)});
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    CqvParameterSet set;
    set.setValue("Source", "EpsonV550");
    set.setValue("FilmVendor", "Kodak");
    set.setValue("FilmBrand", "Gold");
    set.setValue("FilmType", "200");
    filter.setParameter(set);
    filter.takeProfileCopy();
    ASSERT_NE(filter.getProfileCopy(), nullptr);

    // An edit works on a copy listed as a custom profile under the same film with " editing..."
    // added to the type. The filter switches to that type, so its tables follow the edit.
    ASSERT_TRUE(filter.beginProfileEdit());
    EXPECT_EQ(filter.current().type, QString("200 editing..."));
    EXPECT_TRUE(profiles().isCustomProfile("EpsonV550", "Kodak", "Gold", "200 editing..."));
    // Abandoned: the type comes back, the working copy goes.
    EXPECT_TRUE(filter.endProfileEdit(QString()));
    EXPECT_EQ(filter.current().type, QString("200"));
    EXPECT_EQ(profiles().findProfile("EpsonV550", "Kodak", "Gold", "200 editing..."), nullptr);

    // Saved: a user file under the new film name, listed under its keys.
    ASSERT_TRUE(filter.beginProfileEdit());
    // The object's address makes the name differ between runs, so a file saved by an earlier run
    // is unlikely to be in the way. The name is split into keys: the first word becomes the vendor
    // and the second the brand.
    const QString name = QStringLiteral("Fuji Superia Edit%1").arg(quintptr(this));
    ASSERT_TRUE(filter.endProfileEdit(name));
    EXPECT_EQ(filter.current().vendor, QString("Fuji"));
    EXPECT_EQ(filter.current().brand, QString("Superia"));
    EXPECT_TRUE(profiles().isCustomProfile("EpsonV550", "Fuji", "Superia", filter.current().type));
    // The file is stored under the family's name, EpsonV500, although the filter's source is
    // EpsonV550; the list still finds it for that source.
    EXPECT_NE(readProfileFile(getCustomProfilePath("EpsonV500", "Fuji", "Superia", filter.current().type)), nullptr);

    // Saving once more under the same name fails: the keys of the edit come back.
    set.setValue("FilmVendor", "Kodak");
    set.setValue("FilmBrand", "Gold");
    set.setValue("FilmType", "200");
    filter.setParameter(set);
    ASSERT_TRUE(filter.beginProfileEdit());
    // The name is taken by the file saved above. The failure leaves the edit open with its working
    // copy listed, so it can still be saved under another name or abandoned.
    EXPECT_FALSE(filter.endProfileEdit(name));
    EXPECT_EQ(filter.current().vendor, QString("Kodak"));
    EXPECT_EQ(filter.current().type, QString("200 editing..."));
    EXPECT_NE(profiles().findProfile("EpsonV550", "Kodak", "Gold", "200 editing..."), nullptr);

    EXPECT_TRUE(filter.endProfileEdit(QString()));
    profiles().deleteAllProfiles();
    // With an empty list there is no profile to copy. The edit doesn't start, and the type must
    // not keep the editing mark.
    EXPECT_FALSE(filter.beginProfileEdit());
    EXPECT_EQ(filter.current().type, QString("200"));
}

// ---- the panel's setters ----

TEST_F(FilterTonaquist, ModeSettersCompareFirstAndCarryTheirSideEffects)
{
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    ASSERT_TRUE(filter.isNeutralizeMode());
    EXPECT_FALSE(filter.setNeutralizeMode(true)) << "already on";
    filter.current().channel[EqvTonaquistKind_NeutralizeFactor][1] = 1.3f;
    EXPECT_TRUE(filter.setNeutralizeMode(false));
    EXPECT_EQ(filter.current().channel[EqvTonaquistKind_NeutralizeFactor][1], 1.0f) << "off resets the factors";
    // The automatic mode is switched off first, or the check below could not show that
    // neutralisation switches it on.
    EXPECT_TRUE(filter.setAutoMode(false));
    EXPECT_FALSE(filter.setAutoMode(false));
    EXPECT_TRUE(filter.setNeutralizeMode(true));
    EXPECT_TRUE(filter.isAutoMode()) << "neutralisation forces the automatic analysis on";

    // Values outside 0 to 0.001 are moved to the nearer limit: 0.01 is stored as 0.001, and -1 as
    // 0.
    const struct
    {
        double value;
        float stored;
    } tolerances[] = {{0.0005, 0.0005f}, {0.01, 0.001f}, {-1.0, 0.0f}};
    for (const auto& c : tolerances) {
        filter.setToleranceValue(c.value);
        EXPECT_EQ(filter.getToleranceValue(), c.stored) << c.value;
    }
    // The last row left 0, and -5 is cut to 0 as well. The comparison comes after the cut, so this
    // counts as no change.
    EXPECT_FALSE(filter.setToleranceValue(-5.0));
}

// A change of vendor may leave a brand that the new vendor lacks, and a change of brand a type
// that it lacks. The setters then move the lower levels to listed ones, so that the three names
// still lead to a profile.
TEST_F(FilterTonaquist, FilmSettersMoveTheNextLevelOn)
{
    addProfile("EpsonV500", "Kodak", "Gold", "200", {diagonalSet(3, 100)});
    addProfile("EpsonV500", "Kodak", "Gold", "400", {diagonalSet(3, 100)});
    addProfile("EpsonV500", "Fuji", "Other", "100", {diagonalSet(3, 100)});
    addProfile("EpsonV500", "Fuji", "Acros", "800", {diagonalSet(3, 100)});
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    // A reference to the live values, so the effect of each setter shows in it. Writing through it
    // passes by the checks, which allows a start from a brand that Kodak doesn't list.
    SqvTonaquistValues& v = filter.current();
    v.source = "EpsonV550";
    v.vendor = "Kodak";
    v.brand = "Other";
    v.type = "200";
    EXPECT_FALSE(filter.setFilmVendor("Kodak"));
    // Brand "Other" moves to the first brand that is not "Other", even though the vendor lists "Other".
    EXPECT_TRUE(filter.setFilmVendor("Fuji"));
    // Acros has only the type 800, so the type follows from 200 to 800.
    EXPECT_EQ(v.brand, QString("Acros"));
    EXPECT_EQ(v.type, QString("800"));
    // "Other" is avoided only as an automatic choice. Asked for by name it is taken, and the type
    // moves on to its 100.
    EXPECT_TRUE(filter.setFilmBrand("Other"));
    EXPECT_EQ(v.type, QString("100"));
    // Gold has no type 100, so its first type, 200, is taken.
    EXPECT_TRUE(filter.setFilmVendor("Kodak"));
    EXPECT_EQ(v.brand, QString("Gold"));
    EXPECT_EQ(v.type, QString("200"));
    // A source without profiles leaves the film alone.
    EXPECT_TRUE(filter.setSource("NoScanner"));
    EXPECT_EQ(v.vendor, QString("Kodak"));
    // The type is still 200, so setting it again reports no change.
    EXPECT_FALSE(filter.setFilmType("200"));
}

namespace {
// Each colour (linear light in the layers' sRGB primaries) as a pixel of `P` encoded with
// `gamma`, the fourth slot 1234 % max; converted in place.
template<class P>
std::unique_ptr<CqvBitmapT<P>> convertedColours(
    const std::vector<std::array<double, 3>>& colours, float gamma, EqvColorMode mode = EqvColorMode_RGB)
{
    // One row with a pixel per colour, so the index of a colour is its x position.
    auto bitmap = makeBitmap<P>(int(colours.size()), 1, mode);
    for (size_t i = 0; i < colours.size(); ++i) {
        // Encodes the linear value as the tables would: 0.3 with a gamma of 2.2 becomes about
        // 0.579 of the top value.
        for (int c = 0; c < 3 && c < P::channels; ++c)
            pixel(*bitmap, int(i), 0)[c] = typename P::SampleType(
                std::lround(std::pow(colours[i][size_t(c)], 1.0 / gamma) * P::maxValue));
        // The remainder makes the number fit the type: 1234 stays as it is in 16 bits and becomes
        // 214 in 8 bits.
        if (P::channels == 4) pixel(*bitmap, int(i), 0)[3] = typename P::SampleType(1234 % P::maxValue);
    }
    // The gamma has to be the one used for the encoding above, since the conversion needs linear
    // light to mix the primaries.
    convertFilmColoursToPositiveSpace(bitmap.get(), gamma);
    return bitmap;
}
} // namespace

// The film's layers record the scene in about sRGB's primaries; the positive is read in Adobe
// RGB (1998). Each colour of the positive is the layers' colour, in Adobe RGB: the same CIE XYZ,
// greys and the ends unchanged, no colour of sRGB clipped; in 16 and 8 bits, three or four slots
// (the fourth carried along), with the encoding the tables made. Grey pictures stay as they are.
TEST_F(FilterTonaquist, TheFilmsColoursAreWrittenInThePositivesSpace)
{
    // The order matters: the checks for greys and ends below use the indices 6 to 8 for the grey,
    // black and white. The pure primaries lie on the edge of sRGB and would show any clipping.
    const std::vector<std::array<double, 3>> colours {{0.8, 0.05, 0.02}, {0.1, 0.6, 0.1}, {0.05, 0.1, 0.7},
        {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.3, 0.3, 0.3}, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0},
        {0.002, 0.004, 0.001}};
    // Decodes each pixel with its gamma and compares colours as XYZ, each side read with its own
    // primaries. The wanted side comes from the exact colours, not from the rounded pixels, so the
    // tolerance has to cover the rounding; that is why 8 bits get 0.012 and 16 bits 0.002.
    const auto expectTheSameColours = [&](const auto& out, float gamma, double tolerance, const char* what) {
        using P = typename std::remove_reference_t<decltype(out)>::Pixel;
        for (size_t i = 0; i < colours.size(); ++i) {
            std::array<double, 3> adobe {};
            for (int c = 0; c < 3; ++c)
                adobe[size_t(c)] = std::pow(double(pixel(out, int(i), 0)[c]) / P::maxValue, double(gamma));
            using NqvModelFilm::EqvSpace;
            const std::array<double, 3> want = NqvModelFilm::xyzOfLinear(colours[i], EqvSpace::Srgb),
                                        got = NqvModelFilm::xyzOfLinear(adobe, EqvSpace::AdobeRgb);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[size_t(c)], want[size_t(c)], tolerance) << what << ", colour " << i << ", XYZ " << c;
            if (P::channels == 4) EXPECT_EQ(pixel(out, int(i), 0)[3], 1234 % P::maxValue) << what;
        }
        // A grey stays grey, the ends stay at the ends.
        for (const size_t i : {size_t(6), size_t(7), size_t(8)}) {
            const auto& p = pixel(out, int(i), 0);
            EXPECT_NEAR(double(p[0]), double(p[2]), 1.0) << what;
            EXPECT_NEAR(double(p[1]), double(p[2]), 1.0) << what;
        }
        // The ends have to be met exactly, without the one level of slack that the greys get.
        EXPECT_EQ(pixel(out, 7, 0)[1], 0) << what;
        EXPECT_EQ(pixel(out, 8, 0)[1], P::maxValue) << what;
    };
    for (const float gamma : {2.2f, 1.8f, 1.0f}) {
        expectTheSameColours(*convertedColours<RGB16>(colours, gamma), gamma, 0.002, "16 bits");
        expectTheSameColours(*convertedColours<RGBA16>(colours, gamma, EqvColorMode_RGBIR), gamma, 0.002, "16 bits, 4");
        expectTheSameColours(*convertedColours<RGBA8>(colours, gamma), gamma, 0.012, "8 bits");
    }
    // The deep shadows keep their own levels, as finely as the bright tones.
    const auto dark = convertedColours<RGB16>({{0.0004, 0.0, 0.0}}, 2.2f);
    // Adobe RGB's red takes about 0.715 of sRGB's linear red. For 0.0004 that is an encoded value
    // of about 1606, and 8 levels of 65535 are allowed, so coarse steps near black would fail
    // here.
    EXPECT_NEAR(double(pixel(*dark, 0, 0)[0]), 65535.0 * std::pow(0.715126 * 0.0004, 1.0 / 2.2), 8.0);

    auto grey = makeBitmap<G16>(3, 1, EqvColorMode_Gray);
    // The values 7, 10007 and 20007 must come back exactly: a grey picture has no primaries to
    // convert, and even a rounding step would show.
    for (int x = 0; x < 3; ++x) pixel(*grey, x, 0)[0] = quint16(10000 * x + 7);
    convertFilmColoursToPositiveSpace(grey.get(), 2.2f);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixel(*grey, x, 0)[0], 10000 * x + 7);
}
