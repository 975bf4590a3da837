// The gradation filter's image automatics: the histogram statistics, the automatic adjustment
// and a run whose automatics are asked for.
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterGradation.h"
#include "qvGradationAutomaticsFixtures.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// One step of an 8-bit level as a fraction of full scale. The tables below give black and white as
// bin numbers, while the statistics return fractions: bin 20 is compared as 20 / 255, about
// 0.0784.
constexpr double kBin8 = 1.0 / 255.0;

// Fills a histogram from the bins worth naming, and the cases count on the bins left out being
// zero. Keys must lie in 0 to 255, since a negative one would turn into a huge index in the cast.
CqvArray histogram256(const std::map<int, int>& counts)
{
    CqvArray h(256);
    for (const auto& [bin, count] : counts) h[quint64(bin)] = count;
    return h;
}
} // namespace

// The statistics of hand-made 8-bit histograms (N = 255): black and white bins in levels and
// in pixels, the picture kinds' rules, midtone, contrast, the strength pull and the failures.
TEST(FilterGradationAutomatics, StatisticsOfHistograms)
{
    // 100 pixels, 80 of them in bin 100 with 10 on either side, so the median stays in bin 100
    // whichever black and white a case leads to.
    const CqvArray spread = histogram256({{20, 10}, {100, 80}, {230, 10}});
    // 1001 pixels: P = 1000, so a pixel threshold of 0.2 allows floor(1000 x 0.2 / 20) = 10.
    const CqvArray tails = histogram256({{20, 5}, {21, 5}, {22, 5}, {100, 971}, {228, 5}, {229, 5}, {230, 5}});
    // A flat floor from 50 to 149, a rise to the peak at 200, a little above it.
    std::map<int, int> peaked;
    for (int i = 50; i < 150; ++i) peaked[i] = 10;
    // The rise runs from 200 at bin 150 to 984 at bin 199, just below the 1000 at bin 200, so the
    // peak is the one highest bin.
    for (int i = 150; i < 200; ++i) peaked[i] = 200 + 16 * (i - 150);
    peaked[200] = 1000;
    for (int i = 201; i <= 210; ++i) peaked[i] = 50;
    const CqvArray kind13 = histogram256(peaked);

    // The other option sets are copies of this one with a few fields changed. The case table keeps
    // pointers to them, so they must stay alive as long as the table is used.
    SqvAutomaticsOptions pixels;
    SqvAutomaticsOptions pixels20 = pixels;
    pixels20.thresholdBlack = pixels20.thresholdWhite = 0.2f;
    SqvAutomaticsOptions levels = pixels;
    levels.blackInLevels = levels.whiteInLevels = true;
    // 0.02 x 255 is 5.1, which counts as five whole bins: black moves from 20 to 25 and white from
    // 230 to 225.
    levels.thresholdBlack = levels.thresholdWhite = 0.02f;
    SqvAutomaticsOptions contrast = pixels;
    contrast.autoContrast = true;
    SqvAutomaticsOptions halfToLight = pixels;
    halfToLight.midtoneToLight = -1.5f;

    // Black and white are expected as bin numbers and scaled by kBin8 when compared; midtone,
    // contrast and shadow are compared as they stand. The rows are filled by position, so the
    // order of the fields matters.
    struct Case
    {
        const char* name;
        const CqvArray* histogram;
        int motive;
        const SqvAutomaticsOptions* options;
        double black, white, midtone, contrast, shadow;
    };
    const double spreadMid = -24.0 / 105.0; // median bin 100 + 1 against the middle 20 + 105
    // The expected midtone is (median + 1 - black - half) / half, with half the whole part of half
    // the distance from black to white. For kind 8 the distance is 255 - 20 = 235, half is 117 and
    // the midtone is (101 - 20 - 117) / 117, about -0.308. The kind 13 row gets its contrast of
    // -0.5 from options that do not ask for automatic contrast.
    const Case cases[] = {
        {"pixels, threshold 0: first and last counted bins", &spread, 1, &pixels, 20, 230, spreadMid, 0, 0},
        {"pixels, threshold 0.2: the eleventh pixel from each end", &tails, 1, &pixels20, 22, 228, 0.0 /*unused*/, 0, 0},
        {"levels, threshold 0.02: five bins in", &spread, 1, &levels, 25, 225, -24.0 / 100.0, 0, 0},
        {"kind 7 takes black 0", &spread, 7, &pixels, 0, 230, (101 - 0 - 115) / 115.0, 0, 0},
        {"kind 8 takes white N", &spread, 8, &pixels, 20, 255, (101 - 20 - 117) / 117.0, 0, 0},
        {"kind 15 has no white threshold", &spread, 15, &levels, 0, 230, (101 - 0 - 115) / 115.0, 0, 0},
        {"kind 2: fixed contrast", &spread, 2, &contrast, 20, 230, spreadMid, 0.3, 0},
        {"kind 5: shadow, estimated contrast", &spread, 5, &contrast, 20, 230, spreadMid, 0.3537106682, 0.4},
        {"kind 1: estimated contrast", &spread, 1, &contrast, 20, 230, spreadMid, 0.3537106682, 0},
        {"kind 12: no estimated contrast", &spread, 12, &contrast, 20, 230, spreadMid, 0, 0},
        {"factor towards light halves a light midtone", &spread, 1, &halfToLight, 20, 230, spreadMid / 2, 0, 0},
        {"kind 13: fixed thresholds, white at the peak's foot", &kind13, 13, &pixels, 70, 149, 0, -0.5, 0},
    };
    for (const Case& c : cases) {
        SqvGradationStatistics r;
        ASSERT_TRUE(CqvFilterGradation::statisticsOfHistograms(c.histogram, 1, c.motive, *c.options, {}, r)) << c.name;
        EXPECT_EQ(r.channels, 1) << c.name;
        EXPECT_NEAR(r.black[0], c.black * kBin8, 1e-6) << c.name;
        EXPECT_NEAR(r.white[0], c.white * kBin8, 1e-6) << c.name;
        // The midtone of the tails histogram is not compared; the 0.0 in its row only fills the
        // position.
        if (c.histogram != &tails) EXPECT_NEAR(r.midtone[0], c.midtone, 1e-6) << c.name;
        EXPECT_NEAR(r.contrast, c.contrast, 1e-6) << c.name;
        EXPECT_NEAR(r.shadow, c.shadow, 1e-6) << c.name;
    }

    // Three channels with their own black and white: the strength pulls them together, the
    // cast flags take the common values.
    const CqvArray three[3] = {histogram256({{10, 5}, {200, 5}}), histogram256({{20, 5}, {220, 5}}),
        histogram256({{30, 5}, {240, 5}})};
    // The four values of the cast handling stand in the order no removal, common white, common
    // black, strength. Black and white are bin numbers again, one for each channel.
    struct PullCase
    {
        const char* name;
        SqvCastHandling cast;
        int black[3], white[3];
    };
    // The common values are the lowest black, 10, and the highest white, 240. At strength 0.5 the
    // second channel's black is 10 + 0.5 x (20 - 10) = 15 and the first channel's white 240 - 0.5
    // x (240 - 200) = 220. The flag rows use strength 1, which alone would keep the channels
    // apart, so a common value there can come from the flag only.
    const PullCase pulls[] = {
        {"strength 1 keeps each channel's own", {false, false, false, 1.0f}, {10, 20, 30}, {200, 220, 240}},
        {"strength 0.5 goes half way", {false, false, false, 0.5f}, {10, 15, 20}, {220, 230, 240}},
        {"strength 0 gives the common values", {false, false, false, 0.0f}, {10, 10, 10}, {240, 240, 240}},
        {"no removal whatever the strength", {true, false, false, 1.0f}, {10, 10, 10}, {240, 240, 240}},
        {"common white only", {false, true, false, 1.0f}, {10, 20, 30}, {240, 240, 240}},
        {"common black only", {false, false, true, 1.0f}, {10, 10, 10}, {200, 220, 240}},
    };
    for (const PullCase& p : pulls) {
        SqvGradationStatistics r;
        ASSERT_TRUE(CqvFilterGradation::statisticsOfHistograms(three, 3, 1, pixels, p.cast, r)) << p.name;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(r.black[c], p.black[c] * kBin8, 1e-6) << p.name << " channel " << c;
            EXPECT_NEAR(r.white[c], p.white[c] * kBin8, 1e-6) << p.name << " channel " << c;
            // Even where black and white differ between the channels, the midtone must not, as a
            // midtone per channel would bring a cast back in.
            EXPECT_FLOAT_EQ(r.midtone[c], r.midtone[0]) << "one mean for all";
        }
    }

    // Failures leave the result as it was.
    const CqvArray unequal[2] = {histogram256({{10, 5}, {200, 5}}), histogram256({{10, 5}, {200, 6}})};
    const CqvArray oneBin[1] = {CqvArray(1)};
    const CqvArray onePixel[1] = {histogram256({{100, 1}})};
    // Neighbouring bins lie 1 / 255, about 0.0039, apart, which is under the smallest distance of
    // 0.01 between black and white.
    const CqvArray narrow[1] = {histogram256({{100, 30}, {101, 30}})};
    const CqvArray empty[1] = {CqvArray()};
    struct FailCase
    {
        const char* name;
        const CqvArray* histograms;
        int channels;
    };
    const FailCase failures[] = {{"totals differ", unequal, 2}, {"one bin", oneBin, 1}, {"one pixel", onePixel, 1},
        {"white less than 0.01 above black", narrow, 1}, {"no bins", empty, 1}};
    for (const FailCase& f : failures) {
        SqvGradationStatistics r;
        // 99 is a channel count that no case here could produce, so finding it again shows that a
        // refused call wrote nothing to this field.
        r.channels = 99;
        EXPECT_FALSE(CqvFilterGradation::statisticsOfHistograms(f.histograms, f.channels, 1, pixels, {}, r)) << f.name;
        EXPECT_EQ(r.channels, 99) << f.name;
    }
}

// From a bitmap: the channel count follows the request and the bitmap, the inset region is what
// is counted.
TEST(FilterGradationAutomatics, HistogramStatisticsOfABitmap)
{
    // With thresholds of 0 the black is the first bin that holds a pixel, so the border's value of
    // 5 can be expected exactly.
    CqvAutomaticsOptionsScope scope(0.0f, 0.0f);
    CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
    // A dark border of one pixel around a frame of 100 .. 180.
    auto bitmap = makeBitmap<RGBA8>(20, 20, EqvColorMode_RGB);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool border = x == 0 || y == 0 || x == 19 || y == 19;
            // The division is done in whole numbers. Inside the border x + y runs from 2 to 36,
            // which gives tones from 104 to 180, well clear of the border's 5.
            const double v = border ? 5 : 100 + (x + y) * 80 / 36;
            pixel(*bitmap, x, y) = pixelOf<RGBA8>({v, v, v, 255});
        }
    const CqvPolygonD whole(std::vector<CqvPointD> {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    SqvGradationStatistics r;
    ASSERT_TRUE(filter.histogramStatistics(EqvColorMode_RGBIR, bitmap.get(), whole, {}, r));
    EXPECT_EQ(r.channels, 3) << "an RGB bitmap has no fourth channel";
    EXPECT_NEAR(r.black[0], 5 * kBin8, 1e-6);

    // With a frame inset of 0.2 the border lies outside the counted region.
    CqvFilterOptions& o = CqvFilterOptions::instance();
    // The options are one object for the whole process, so the old inset is kept here and put back
    // after the measurement.
    const double inset = o.getAutoFrameInset();
    o.setAutoFrameInsetIsActive(true);
    o.setAutoFrameInset(0.2);
    ASSERT_TRUE(filter.histogramStatistics(EqvColorMode_RGB, bitmap.get(), whole, {}, r));
    // A single counted border pixel would pull the black down to 5 / 255, so a black of at least
    // 100 / 255 shows that the border was left out.
    EXPECT_GT(r.black[0], 100 * kBin8 - 1e-6);
    o.setAutoFrameInset(inset);

    auto grey = makeBitmap<G8>(20, 20, EqvColorMode_Gray);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pixel(*grey, x, y) = pixelOf<G8>({double(x * 10)});
    // Three channels are asked for, but a grey bitmap has one to count, and the answer says so.
    ASSERT_TRUE(filter.histogramStatistics(EqvColorMode_RGB, grey.get(), whole, {}, r));
    EXPECT_EQ(r.channels, 1);
    EXPECT_FALSE(filter.histogramStatistics(EqvColorMode_RGB, nullptr, whole, {}, r));
}

// Auto levels on a 16-bit picture spanning 0.1 to 0.9 with thresholds 0, then the same asked
// of a run: the run's own tables use the values.
TEST(FilterGradationAutomatics, AutoLevelsAndARunsAutomatics)
{
    CqvAutomaticsOptionsScope scope(0.0f, 0.0f);
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    auto bitmap = spanningTenthToNineTenths(300, 200);
    const CqvPolygonD whole(std::vector<CqvPointD> {{0, 0}, {300, 0}, {300, 200}, {0, 200}});

    CqvFilterGradation adjusted(QStringLiteral("qvGradation"), nullptr);
    adjusted.setColorMode(EqvColorMode_RGB);
    // The last argument is the action. It is kept by the filter and read back as the performed one
    // below; the run further down asks for the same number.
    const SqvAutoAdjustOutcome outcome = adjusted.autoAdjust(EqvColorMode_RGB, bitmap.get(), whole, 1);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(adjusted.getPerformedAutoPip(), 1);
    for (int c = 0; c < 3; ++c) {
        const SqvGradationChannel& ch = adjusted.editedSettings().channels[c];
        // The tolerance is one step of a 16-bit sample, the finest the picture can hold. The
        // targets and ranges below are taken over from the options and so must match exactly.
        EXPECT_NEAR(ch.limitBlack, 0.1, 1.0 / 65535) << c;
        EXPECT_NEAR(ch.limitWhite, 0.9, 1.0 / 65535) << c;
        EXPECT_EQ(ch.targetBlack, o.getAutoTargetBlack()) << c;
        EXPECT_EQ(ch.targetWhite, o.getAutoTargetWhite()) << c;
        EXPECT_EQ(ch.rangeBlack, o.getAutoRangeBlack()) << c;
        EXPECT_EQ(ch.rangeWhite, o.getAutoRangeWhite()) << c;
    }
    EXPECT_EQ(adjusted.editedSettings().channels[3].limitBlack, 0.0f) << "three channels only";
    // The second adjustment finds the values it would set already in place, so it must report no
    // change; otherwise pressing on would start needless runs.
    EXPECT_FALSE(adjusted.autoAdjust(EqvColorMode_RGB, bitmap.get(), whole, 1).changed) << "same picture again";

    // A run asked for the automatics (no panel): the values are made and used in that run.
    CqvFilterGradation run(QStringLiteral("qvGradation"), nullptr);
    run.setColorMode(EqvColorMode_RGB);
    CqvParameterSet set;
    // This asks for the automatics within the run itself. The action number that follows matches
    // the autoAdjust call above, so both ways must end with identical limits.
    set.setValue("IsImageAutomaticsUsed", true);
    set.setValue("PerformedAutoPip", 1);
    set.setValue("IsHistActive", true);
    run.setParameter(set);
    auto copy = spanningTenthToNineTenths(300, 200);
    std::vector<CqvBitmapBase*> in {copy.get()};
    // Input and output are the same bitmap, so the run overwrites its picture. That is why it gets
    // a fresh one and the samples are read from it afterwards.
    std::vector<CqvBitmapBase*> out {copy.get()};
    ASSERT_TRUE(run.setupForRun(in) && run.executePre(in, out) && run.executeMain(in, out) && run.executePost(in, out));
    run.afterRun();
    // The request holds for one run and is dropped afterwards; if it stayed, the next run would
    // work out the values once more.
    EXPECT_FALSE(run.isImageAutomaticsUsed());
    EXPECT_FALSE(run.isChanged()) << "the run used the values it made";
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(run.editedSettings().channels[c].limitBlack, adjusted.editedSettings().channels[c].limitBlack);
        EXPECT_EQ(run.editedSettings().channels[c].limitWhite, adjusted.editedSettings().channels[c].limitWhite);
    }
    // The darkest sample became the target black, the lightest the target white.
    unsigned short darkest = 65535, lightest = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            // The first channel stands for the picture here; the loop does not look at the other
            // two.
            darkest = std::min(darkest, pixel(*copy, x, y)[0]);
            lightest = std::max(lightest, pixel(*copy, x, y)[0]);
        }
    EXPECT_NEAR(darkest / 65535.0, o.getAutoTargetBlack(), 2.0 / 65535);
    EXPECT_NEAR(lightest / 65535.0, o.getAutoTargetWhite(), 2.0 / 65535);
}

// The cast handling of the adjustments by picture kind and action.
TEST(FilterGradationAutomatics, CastHandlingFollowsKindAndAction)
{
    struct Case
    {
        int motive, action;
        bool off, commonWhite, commonBlack;
        float strength;
    };
    // Kind 4 is switched off by action 1 but takes the set strength with action 3, and kind 13
    // keeps its common black in both. Kind 1 goes the other way round: off with action 2, full
    // strength with action 1.
    const Case cases[] = {
        {4, 1, true, false, false, 0.0f}, {6, 2, true, false, false, 0.0f}, {10, 2, false, false, true, 1.0f},
        {11, 1, false, true, false, 1.0f}, {13, 1, true, false, true, 0.0f}, {3, 2, false, false, false, 1.0f},
        {14, 2, false, false, false, 1.0f}, {1, 2, true, false, false, 0.0f}, {1, 1, false, false, false, 1.0f},
        {4, 3, false, false, false, 0.25f}, {13, 3, false, false, true, 0.25f},
    };
    for (const Case& c : cases) {
        CqvFilterGradation filter(QStringLiteral("qvGradation"), nullptr);
        CqvParameterSet set;
        set.setValue("Motive", c.motive);
        set.setValue("IsHistActive", true);
        // The same strength is set for every row, yet it comes back only in the rows with action
        // 3; the other actions fix it at 0 or 1.
        set.setValue("ColorCastRemoval", 0.25f);
        filter.setParameter(set);
        const SqvCastHandling cast = filter.castHandlingFor(c.action);
        const std::string name = "kind " + std::to_string(c.motive) + " action " + std::to_string(c.action);
        EXPECT_EQ(cast.noCastRemoval, c.off) << name;
        EXPECT_EQ(cast.commonWhite, c.commonWhite) << name;
        EXPECT_EQ(cast.commonBlack, c.commonBlack) << name;
        EXPECT_FLOAT_EQ(cast.strength, c.strength) << name;
    }
}

TEST(FilterGradationAutomatics, LerpAndFractionalIndexClampAndInvert)
{
    CqvArrayF table(5);
    // The equal values at indices 1 and 2 make the inverse ambiguous on purpose: 10 could belong
    // to either index or to a place between them.
    const float values[5] = {0.0f, 10.0f, 10.0f, 30.0f, 40.0f};
    for (int i = 0; i < 5; ++i) table[quint64(i)] = values[i];
    // Positions outside the table take its end values instead of being carried on beyond them.
    EXPECT_EQ(CqvFilterGradation::lerp(table, -1.0), 0.0);
    EXPECT_EQ(CqvFilterGradation::lerp(table, 9.0), 40.0);
    EXPECT_DOUBLE_EQ(CqvFilterGradation::lerp(table, 2.5), 20.0);
    EXPECT_EQ(CqvFilterGradation::fractionalIndexOf(table, -5.0), 0.0);
    EXPECT_EQ(CqvFilterGradation::fractionalIndexOf(table, 50.0), 4.0);
    // 20 lies half way from 10 at index 2 to 30 at index 3, so the result is 2.5, which undoes the
    // lerp at 2.5 above.
    EXPECT_DOUBLE_EQ(CqvFilterGradation::fractionalIndexOf(table, 20.0), 2.5);
    EXPECT_DOUBLE_EQ(CqvFilterGradation::fractionalIndexOf(table, 10.0), 1.0) << "first index reaching x";
    EXPECT_DOUBLE_EQ(CqvFilterGradation::fractionalIndexOf(table, 35.0), 3.5);
}
