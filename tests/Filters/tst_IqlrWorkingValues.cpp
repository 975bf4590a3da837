// The infrared parts' parameter records and the working values derived from them.
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Filters/qvIQLRParameters.h"
#include "Filters/qvIqlrState.h"
#include "Filters/qvIqlrWorkingValues.h"
#include "Filters/qvParameterGeneric.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"

#include "qvTestLog.h"
#include "qvTestMasks.h"

#include <gtest/gtest.h>

using namespace NqvIqlrWorkingValues;

// Expected limits follow a line that starts at 2.01 for level 1 and would reach 10 at level 18, so
// level 12 gives 7.99 / 17 * 11 + 2.01, about 7.18. Levels 19 and 20 leave that line and climb
// faster, to 12.5 and 17.5.
TEST(IqlrWorkingValues, DetectionLevelsGiveTheirWorkingValues)
{
    struct Case { int detection; bool kodachrome; double defectLevel, limit, spread; };
    // The last column falls by 0.2 over the eight levels from 12 to 20, so level 19 gives 1.25 -
    // 0.175 = 1.075. With the kodachrome flag it is still 1.5 at level 16 and loses 0.025 a level
    // from there, which makes 1.425 at 19.
    const Case cases[] = {
        {1, false, 38, 2.01, 1.75},
        {12, false, 19, (10 - 2.01) / 17 * 11 + 2.01, 1.25},
        {19, false, 7, 12.5, 1.25 - 0.2 / 8 * 7},
        {20, false, 5, 17.5, 1.05},
        {19, true, 7, 10.0, 1.5 - 0.1 / 4 * 3},
        {16, true, 12, (10 - 2.01) / 17 * 15 + 2.01, 1.5},
    };
    for (const Case& c : cases) {
        SqvIQLRParameters p;
        p.detection = c.detection;
        CqvParameterGeneric g;
        g.kodachromeMode = c.kodachrome;
        g.resolutionDpi = 4000;
        SqvIqlrState state;
        deriveCorrState(p, g, state);
        EXPECT_EQ(state.defectLevel, c.defectLevel) << c.detection;
        // The state holds the square of the limit: level 1 is compared with 2.01 * 2.01 = 4.0401.
        // The tolerance absorbs rounding in the interpolation.
        EXPECT_NEAR(state.varianceLimit, c.limit * c.limit, 1e-9) << c.detection;
        EXPECT_NEAR(state.maxGain, c.spread, 1e-12) << c.detection;
        EXPECT_EQ(state.filmKind, c.kodachrome ? 2 : 0);
        EXPECT_EQ(state.defectSigma, 5.0 * (c.kodachrome ? 0.875 : 1.0)) << "default size at 4000 dpi";
        EXPECT_EQ(state.thresholdBase, 1.0);
        EXPECT_EQ(state.minConfidence, 6.0);
    }
}

TEST(IqlrWorkingValues, FilmKindCreatorVersionAndScanner)
{
    struct Case { bool hdr, negative, kodachrome; int kind; };
    // Several film flags may be set at once, and the kind then follows a fixed precedence: hdr
    // over negative over kodachrome. The second row gives 1 although kodachrome is set as well.
    const Case kinds[] = {{true, true, true, 3}, {false, true, true, 1}, {false, false, true, 2}, {false, false, false, 0}};
    for (const Case& c : kinds) {
        CqvParameterGeneric g;
        g.hdrMode = c.hdr;
        g.negativeMode = c.negative;
        g.kodachromeMode = c.kodachrome;
        g.scannerId = 0x001A0FA0;
        g.creatorVersion = CqvQString("8.8.0r9");
        SqvIQLRParameters p;
        p.markErrors = true;
        p.autoIQLR = false;
        SqvIqlrState state;
        deriveCorrState(p, g, state);
        EXPECT_EQ(state.filmKind, c.kind);
        EXPECT_TRUE(state.markErrors);
        EXPECT_FALSE(state.autoIQLR);
        EXPECT_EQ(state.scannerId, 0x001A0FA0);
        // The letter in the version text is not kept; 8.8.0r9 is read as the four numbers 8, 8, 0
        // and 9.
        EXPECT_EQ(state.creatorVersion, (SqvVersionNumber {8, 8, 0, 9}));
    }
}

TEST(IqlrWorkingValues, DefectSizesInPixels)
{
    struct Case { int level; bool kodachrome; int dpi; double pixels; };
    // Level 5 with the kodachrome flag comes to 5.0 * 0.875 = 4.375 pixels at 4000 dpi but 10.0 at
    // 4001, so 4000 still belongs to the lower band. Level 11 is one the parameter record resets
    // on loading, yet the function answers for it.
    const Case cases[] = {
        {10, false, 12000, 26.25}, {1, true, 3000, 2.1875}, {5, false, 4000, 5.0}, {5, true, 4001, 10.0},
        {0, false, 500, 0.5}, {11, false, 1000, 3.5}, {3, false, 2000, 3.4 * 0.85},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(defectSizeInPixels(c.level, c.kodachrome, c.dpi), c.pixels, 1e-12) << c.level << " " << c.dpi;
}

TEST(IqlrWorkingValues, ScannerFactorsAndBlurRadius)
{
    struct Factor { qint32 id; double value; };
    // Both halves of the id matter. Under 0x001A the lower half chooses between 0.20, 0.22 and
    // 0.25, while 0x001A0001 gives 0.0. The ids 0 and 0x00990001 get 0.12 instead, so an unmatched
    // group is not treated like an unmatched model.
    const Factor factors[] = {{0, 0.12}, {0x00050001, 0.0}, {0x0015003D, 0.18}, {0x00150001, 0.0},
        {0x001A001E, 0.20}, {0x001A0FA0, 0.22}, {0x001A1F40, 0.25}, {0x001A0001, 0.0}, {0x003D2008, 0.18},
        {0x00460FA4, 0.08}, {0x00460FAB, 0.07}, {0x00460001, 0.0}, {0x00990001, 0.12}};
    for (const Factor& f : factors) EXPECT_EQ(scannerInfraredFactor(f.id), f.value) << std::hex << f.id;

    struct Boost { qint32 id; int dpi; double value; };
    // 6000 dpi still gives 5.25 and 6001 gives 6.0. For 0x001A1F40 the boost is a tenth lower,
    // 5.25 - 0.525 = 4.725 at 6000 dpi.
    const Boost boosts[] = {{0x001A2328, 1000, 1.5}, {0x001A2328, 4000, 3.5}, {0x001A2328, 6000, 5.25},
        {0x001A2328, 6001, 6.0}, {0x001A1F40, 6000, 5.25 - 0.525}, {0x001A1F40, 2000, 1.75 - 0.175},
        {0x001A0FA0, 4000, 0.0}, {0, 4000, 0.0}};
    // std::hex stays in force on the stream, so std::dec is needed for the resolution to print in
    // decimal.
    for (const Boost& b : boosts)
        EXPECT_NEAR(scannerResolutionBoost(b.id, b.dpi), b.value, 1e-12) << std::hex << b.id << std::dec << " " << b.dpi;
}

TEST(IqlrWorkingValues, AutomaticDetectionLevels)
{
    struct Case { const char* name; qint32 scanner; int dpi; bool kodachrome; bool raw; const char* version; double sharpness; int level; };
    // Raw kodachrome files are split at build 9 of 8.8.0: r8 gives level 8 and r9 gives 11. The
    // number decides and not the letter, so z17 counts as new, and a live scan is not split at
    // all. A sharper rating lowers the level: without a scanner id at 300 dpi, 81 gives 6 and NaN
    // gives 10.
    const Case cases[] = {
        {"no Kodachrome", 0x001A0FA0, 4000, false, false, "", 70, 11},
        {"old raw Kodachrome", 0x001A0FA0, 4000, true, true, "8.8.0r5", 70, 8},
        {"new raw Kodachrome", 0x001A0FA0, 4000, true, true, "8.8.0z17", 70, 11},
        {"live Kodachrome", 0x001A0FA0, 4000, true, false, "8.8.0r5", 70, 11},
        {"raw, missing version", 0x001A0FA0, 4000, true, true, "", 70, 8},
        {"last old build", 0x001A0FA0, 4000, true, true, "8.8.0r8", 70, 8},
        {"first new build", 0x001A0FA0, 4000, true, true, "8.8.0r9", 70, 11},
        {"other model, old raw Kodachrome", 0x001A0032, 4000, true, true, "8.8.0r5", 70, 8},
        {"other model, new raw Kodachrome", 0x001A0032, 4000, true, true, "8.8.0z17", 70, 15},
        {"low resolution Kodachrome", 0x0015003D, 1000, true, false, "", 10, 12},
        {"limited", 0x0015003D, 12000, false, false, "", 10, 19},
        {"boosted", 0x001A1F40, 800, false, false, "", 90, 8 + 4 + 1},
        {"sharp", 0, 300, false, false, "", 81, 6},
        {"NaN rating is the least sharp", 0, 300, false, false, "", std::nan(""), 10},
    };
    for (const Case& c : cases) {
        CqvParameterGeneric g;
        g.scannerId = c.scanner;
        g.resolutionDpi = c.dpi;
        g.kodachromeMode = c.kodachrome;
        g.creatorVersion = CqvQString(c.version);
        // The outputs start at values that no row expects, so one left unwritten would fail.
        int detection = 0, size = 0, extension = 9;
        computeAutomaticSettings(detection, size, extension, g, c.sharpness, c.raw);
        EXPECT_EQ(detection, c.level) << c.name;
        EXPECT_EQ(size, 5) << c.name;
        EXPECT_EQ(extension, 0) << c.name;
    }
}

TEST(IqlrParameters, OutOfRangeValuesAreResetWithOneLineEach)
{
    // The offset rows depend on this limit: -70 is accepted as the boundary, while -71 and 80 are
    // replaced by 0. It sits in the shared options object and must be in place before a record is
    // loaded.
    CqvSingleton<CqvFilterOptions>::instance().setMaximumIQlrOffsetGlobal(70);
    struct Case { const char* key; int value; int expected; const char* line; };
    const Case cases[] = {
        {"iQLR_Detection", 25, 12, "qvDebug: Warning: CqvFilterIQLR has reset the detection value of 25 to default."},
        {"iQLR_Detection", 0, 12, "qvDebug: Warning: CqvFilterIQLR has reset the detection value of 0 to default."},
        {"iQLR_DefectSize", 11, 5, "qvDebug: Warning: CqvFilterIQLR has reset the defect size of 11 to default."},
        {"iQLR_Extension", -1, 0, "qvDebug: Warning: CqvFilterIQLR has reset the extension value of -1 to default."},
        {"iQLR_ManualColOffset", 80, 0, "qvDebug: Warning: CqvFilterIQLR has reset the manual column offset from 80 to 0"},
        {"iQLR_ManualRowOffset", -71, 0, "qvDebug: Warning: CqvFilterIQLR has reset the manual row offset from -71 to 0"},
        {"iQLR_ManualRowOffset", -70, -70, nullptr},
        {"iQLR_Detection", 20, 20, nullptr},
    };
    for (const Case& c : cases) {
        CqvParameterSet set;
        set.setValue(c.key, c.value);
        SqvIQLRParameters p;
        // The capture spans loading and saving, so it also shows that writing the corrected record
        // back logs nothing.
        CqvLogCapture log;
        p.loadFromParameterSet(set);
        CqvParameterSet back;
        p.saveToParameterSet(back);
        // No row expects -999, so a key missing from the saved set fails the comparison.
        int stored = -999;
        back.getValue(c.key, stored);
        EXPECT_EQ(stored, c.expected) << c.key << " " << c.value;
        const QStringList lines = log.lines();
        if (c.line) {
            // front() needs a line to be there; the assertion leaves the test before an empty list
            // is read.
            ASSERT_EQ(lines.size(), 1) << c.key << " " << c.value;
            EXPECT_EQ(lines.front(), QString::fromLatin1(c.line));
        } else {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        }
    }
}

TEST(IqlrParameters, ANamedMaskIsMadeAvailableToTheCorrectionOnce)
{
    // A mask stored by older settings with another availability is taken over for the correction,
    // with one line; a mask that has it already, or an id the list does not hold, changes nothing.
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    auto* mask = new CqvLeftTestMask(0.5);
    mask->setMaskAvailability(0);
    masks.insertMask("iqlr-old", mask);
    CqvParameterSet set;
    set.setValue("iQLR_MaskID", "iqlr-old");
    SqvIQLRParameters p;
    CqvLogCapture log;
    p.loadFromParameterSet(set);
    EXPECT_EQ(masks.getMask("iqlr-old")->getMaskAvailability(), 2);
    // take() also empties the capture, so the later check covers just the two loads that follow.
    EXPECT_EQ(log.take(), QStringList {"qvDebug: Warning: CqvFilterIQLR has reset the mask-availability for mask "
                                       "iqlr-old, which has possibly been loaded from deprecated prefs."});
    p.loadFromParameterSet(set);
    set.setValue("iQLR_MaskID", "iqlr-unknown");
    p.loadFromParameterSet(set);
    EXPECT_TRUE(log.take().isEmpty());
    // The list is shared by the whole process, so the mask is removed to keep its id away from
    // later tests.
    masks.removeMask("iqlr-old");
}

TEST(IqlrParameters, RecordsRoundTripAndCompareEveryField)
{
    SqvIQLRParameters p;
    p.useIQLR = false;
    p.markErrors = true;
    p.detection = 7;
    p.maskId = CqvQString("Mask 1");
    p.markerMaskId = CqvQString("Marker");
    p.rubberRadius = 23;
    CqvParameterSet set;
    p.saveToParameterSet(set);
    SqvIQLRParameters back;
    back.loadFromParameterSet(set);
    EXPECT_EQ(back, p);
    back.computeAutomatic = true;
    EXPECT_NE(back, p) << "the one-shot request counts as a difference";
    // The request takes part in the comparison but is not saved, so a loaded record does not carry
    // it over.
    EXPECT_FALSE(set.contains("iQLR_ComputeAutomatic"));

    SqvIQLRRegression r;
    r.performRegression = true;
    r.regressionCoefficients = {0.5, 0.1, -0.25};
    r.sharpnessRating = 31.5;
    set.clear();
    r.saveToParameterSet(set);
    SqvIQLRRegression rb;
    rb.loadFromParameterSet(set);
    EXPECT_EQ(rb, r);
    rb.regressionCoefficients.pop_back();
    EXPECT_NE(rb, r);

    // A list that claims more values than it holds gives only those present.
    set.setValue("iQLR_RegressionCoefficients", "4 1.0 2.0 ");
    // The text begins with the count: 4 is announced, two numbers follow, and the vector ends with
    // two elements instead of being padded.
    rb.loadFromParameterSet(set);
    EXPECT_EQ(rb.regressionCoefficients, (std::vector<double> {1.0, 2.0}));

    CqvParameterGeneric g;
    g.negativeMode = true;
    g.kodachromeMode = true;
    g.resolutionDpi = 0;
    set.clear();
    g.saveToParameterSet(set);
    CqvParameterGeneric plain;
    // Plain loading takes stored values as they are, so 0 dpi survives. The checked load below
    // raises it to 1 without a line of its own, and reports the contradictory film flags but
    // leaves both set.
    plain.loadPlainFromParameterSet(set);
    EXPECT_EQ(plain.resolutionDpi, 0);
    CqvLogCapture log;
    CqvParameterGeneric checked;
    checked.loadFromParameterSet(set);
    EXPECT_EQ(checked.resolutionDpi, 1);
    EXPECT_TRUE(checked.negativeMode && checked.kodachromeMode);
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: CqvParameterGeneric::loadFromParameterSet() Both negative- and "
                                        "kodachrome-flags are set to true."});
}
