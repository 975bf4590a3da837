// The unsharp-mask filter: parameters, presets in a processing run, the fused pass against the
// chain of separate renderers, and runs in a control.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterUSM.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderUSM.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// Edges, ramps and noise in every channel.
template<class P>
std::unique_ptr<CqvBitmapT<P>> makeTexture(int width, int height, uint32_t seed = 5)
{
    // Colour types such as RGB16 get RGB mode, one-channel types get grey. The seed fixes the
    // content, so two calls with the same arguments can stand for the same image.
    return NqvRenderTestImages::patterned<P>(
        width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB, seed);
}

using NqvRenderTestImages::sameImage;

// One set of filter settings that serves two consumers: toSet() feeds the filter under test, while
// runChain() reads limit, threshold, soft and shadowLimit directly. A new field has to reach both,
// or the fused pass and the chain run with different values.
struct SqvUSMSettings
{
    float filterSize = 1.0f;
    double scale = 1.0;
    float power = 1.0f;
    float threshold = 0.0f;
    float limit = 0.2f;
    bool soft = false;
    float shadowLimit = 1.0f;

    CqvParameterSet toSet() const
    {
        CqvParameterSet set;
        set.setValue("FilterSize", filterSize);
        set.setValue("ScaleFactor", scale);
        set.setValue("SharpFilterPower", power);
        set.setValue("Threshold", threshold);
        set.setValue("OverSharpLimit", limit);
        set.setValue("UseSoftShadow", soft);
        set.setValue("ShadowLimit", shadowLimit);
        // Level 5 leaves the values above in force. A fresh filter starts at level 2, which
        // replaces size, power and threshold during a processing run, as
        // PresetOverridesTheRunOfAProcessingRun shows.
        set.setValue("Preset", 5);
        return set;
    }
};

// Steps 3 to 8 of the main phase as separate renderers with their image-sized intermediates.
template<class P>
std::unique_ptr<CqvBitmapT<P>> runChain(
    const CqvFilterUSM& filter, const SqvUSMSettings& s, const CqvBitmapT<P>& input)
{
    // The caller must have the filter between setupForRun() and afterRun(), because the border,
    // kernel and effective power are read from it here. The chain thus shares the filter's derived
    // numbers and checks the pixel work, not the derivation of the kernel.
    CqvRenderSaturation saturation;
    std::unique_ptr<CqvBitmapBase> grey(saturation.createGreyBitmap(&input));
    EXPECT_NE(grey, nullptr);
    const int border = filter.getFilterRadius();
    std::unique_ptr<CqvBitmapBase> blurred(grey->createEmptyCopy());
    EXPECT_TRUE(blurred->createBitmap(input.getSize(), EqvColorMode_Gray, border));
    CqvRenderFlatFilter flat;
    flat.setLinear(true);
    // The second argument is the kernel's centre: a kernel 5 wide gives (5 - 1) / 2 = 2.
    flat.setMatrix(filter.getKernel(), int((filter.getKernel().getWidth() - 1) / 2));
    EXPECT_TRUE(flat.renderBitmap({grey.get()}, blurred.get()));
    std::unique_ptr<CqvBitmapBase> range;
    // At a limit of 1.0 no minimum/maximum image is built and mMinMax below stays null. The case
    // grid uses 0.2 and 1.0 so that both paths are compared.
    if (s.limit < 1.0f) {
        CqvRenderMinMax minMax;
        minMax.mRadius = border;
        range.reset(minMax.createMinMaxBitmap({grey.get()}));
        EXPECT_NE(range, nullptr);
    }
    CqvRenderUSM usm;
    usm.mPower = usm.mPowerCopy = std::min(filter.getEffectivePower(), 5.0f);
    usm.mThreshold = s.threshold;
    usm.mOverSharpLimit = s.limit;
    usm.mSoftShadows = s.soft;
    // The parameter and the renderer count in opposite directions: a shadowLimit of 1.0 becomes
    // dark level 0, and 0.5 stays 0.5.
    usm.mDarkLevel = 1.0f - s.shadowLimit;
    // The renderer gets plain pointers; the unique_ptrs of this function own the images and must
    // outlive renderBitmap().
    usm.mGrey = grey.get();
    usm.mBlurred = blurred.get();
    usm.mMinMax = range.get();
    auto output = makeBitmap<P>(input.getWidth(), input.getHeight(), input.getColorMode());
    EXPECT_TRUE(usm.renderBitmap({&input}, output.get()));
    return output;
}

// The phases of one whole-image run, with the border the control would give.
bool runFilter(CqvFilterUSM& filter, CqvBitmapBase* input, CqvBitmapBase* output)
{
    // The order matters: setupForRun() comes first because the filter radius is asked for
    // afterwards, and the input must have that border before the phases read beyond its edges. The
    // border change stays on the caller's bitmap after the run.
    Bitmaps inputs {input}, outputs {output};
    if (!filter.setupForRun(inputs)) return false;
    EXPECT_TRUE(input->changeFilterRadius(filter.getFilterRadius()));
    // The && chain stops at the first phase that fails; afterRun() still follows, so the filter is
    // not left in the middle of a run.
    const bool ok = filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
        && filter.executePost(inputs, outputs);
    filter.afterRun();
    return ok;
}

// Runs the filter and then the chain on the same input for each setting and counts the images that
// differ. The failure is non-fatal and names the settings, so one call reports every bad
// combination instead of stopping at the first. The seed depends on the pixel type, which gives
// the types different content.
template<class P>
int countFusedMismatches(const std::vector<SqvUSMSettings>& cases)
{
    int mismatches = 0;
    for (const SqvUSMSettings& s : cases) {
        auto input = makeTexture<P>(37, 29, uint32_t(P::pixelTypeId + 3));
        CqvFilterUSM filter("qvUSM", nullptr);
        filter.setParameter(s.toSet());
        auto fused = makeBitmap<P>(37, 29, input->getColorMode());
        EXPECT_TRUE(runFilter(filter, input.get(), fused.get()));
        // runFilter() has already ended its run with afterRun(), so a second setup is needed
        // before runChain() can read the kernel, border and power.
        filter.setupForRun({input.get()});
        const auto chained = runChain(filter, s, *input);
        filter.afterRun();
        if (!sameImage(*fused, *chained)) {
            ++mismatches;
            ADD_FAILURE() << "type " << P::pixelTypeId << ", size " << s.filterSize << ", scale " << s.scale
                          << ", limit " << s.limit << ", threshold " << s.threshold << ", soft " << s.soft;
        }
    }
    return mismatches;
}
} // namespace

TEST(FilterUSM, KernelBorderAndPowerFollowRadiusAndScale)
{
    CqvFilterUSM filter("qvUSM", nullptr);
    // An empty input list is enough for setup when just the derived values are wanted. With the
    // default size 1 and scale 1 the kernel has 25 cells: cell 12 (2 * 5 + 2) is the centre and
    // cell 0 a corner. Their ratio is about exp(-4), which fits a Gaussian of sigma 1 at offset
    // (2, 2).
    ASSERT_TRUE(filter.setupForRun({}));
    const CqvGridT<float>& kernel = filter.getKernel();
    ASSERT_EQ(kernel.getWidth(), 5u);
    EXPECT_NEAR(kernel.cells()[12], 0.16210, 5e-6);
    EXPECT_NEAR(kernel.cells()[0], 0.0029690, 5e-8);
    EXPECT_EQ(filter.getFilterRadius(), 5);
    EXPECT_FLOAT_EQ(filter.getEffectivePower(), 1.0f);
    filter.afterRun();

    struct Case
    {
        float size;
        double scale;
        bool post;
        int border;
        float power;
        const char* warning;
    };
    // The radius is size times scale: 4 x 6 = 24 is clamped to 23. Radius 2 gives border 9 and
    // radius 4 gives 17, that is 4 x radius + 1, while the small radii stay at 5 and the clamped
    // one ends at 21. In post-processing mode the scale has no effect, so size 2 at scale 2 gives
    // 9 instead of 17 and power 1. The two rows at scale 0.5 without that mode share one power
    // although their sizes differ: the power follows the scale.
    const Case cases[] = {
        {4.0f, 6.0, false, 21, 1.0f / 0.8166f,
            "qvDebug: CqvFilterUSM::getFilterRadiusF : Warning: Clamped calculated filter radius "
            "\"24.000000\" to "
            "maximum value \"23\"."},
        {0.2f, 0.5, false, 5, 0.69937f, nullptr},
        {1.0f, 0.5, false, 5, 0.69937f, nullptr},
        {1.0f, 0.5, true, 5, 1.0f, nullptr},
        {2.0f, 2.0, false, 17, 1.32820f, nullptr},
        {2.0f, 2.0, true, 9, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        CqvFilterUSM f("qvUSM", nullptr);
        CqvParameterSet set;
        set.setValue("FilterSize", c.size);
        set.setValue("ScaleFactor", c.scale);
        set.setValue("PostProcessingMode", c.post);
        f.setParameter(set);
        // The capture has to exist before setupForRun() and the getters, since the clamp warning
        // comes from the radius calculation.
        CqvLogCapture log;
        ASSERT_TRUE(f.setupForRun({}));
        EXPECT_EQ(f.getFilterRadius(), c.border) << c.size << " x " << c.scale;
        EXPECT_EQ(int(f.getKernel().getWidth()), c.border) << c.size << " x " << c.scale;
        if (c.power != 1.0f && c.size != 4.0f) EXPECT_NEAR(f.getEffectivePower(), c.power, 1e-5) << c.scale;
        if (c.post) EXPECT_FLOAT_EQ(f.getFilterRadiusF(), c.size);
        if (c.warning) EXPECT_TRUE(log.lines().contains(c.warning)) << log.lines().join('\n').toStdString();
        f.afterRun();
    }
}

// The radius is 0.2 x 0.5 = 0.1, yet the border remains 5, so a small border does not reveal that
// the filter has no visible effect. If the radius acts as the Gaussian's sigma, as the kernel
// values at radius 1 suggest, the nearest neighbour weighs about exp(-50) of the centre. Blurred
// and original grey then agree and there is nothing to sharpen.
TEST(FilterUSM, SmallestRadiusKeepsTheImage)
{
    SqvUSMSettings s;
    s.filterSize = 0.2f;
    s.scale = 0.5;
    CqvFilterUSM filter("qvUSM", nullptr);
    filter.setParameter(s.toSet());
    auto input = makeTexture<RGB16>(20, 16);
    auto output = makeBitmap<RGB16>(20, 16, EqvColorMode_RGB);
    ASSERT_TRUE(runFilter(filter, input.get(), output.get()));
    EXPECT_EQ(filter.getFilterRadius(), 5);
    EXPECT_TRUE(sameImage(*input, *output));
}

TEST(FilterUSM, ParameterRepairs)
{
    struct Case
    {
        const char* key;
        double value;
        const char* line;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Besides values outside the range, the rows try NaN and infinity. NaN makes every ordered
    // comparison false, so a check of the form "below minimum or above maximum" would let it
    // through; these rows guard against such a rewrite.
    const Case cases[] = {
        {"FilterSize", 5.0, "Warning: CqvFilterUSM has reset filter radius to value: 1"},
        {"FilterSize", 0.05, "Warning: CqvFilterUSM has reset filter radius to value: 1"},
        {"FilterSize", nan, "Warning: CqvFilterUSM has reset filter radius to value: 1"},
        {"SharpLimitWhite", 1.5, "Warning: CqvFilterUSM has reset highlight sharpening."},
        {"SharpLimitBlack", -0.1, "Warning: CqvFilterUSM has reset shadow sharpening."},
        {"OverSharpLimit", inf, "Warning: CqvFilterUSM has reset oversharpening limit."},
        {"SharpFilterPower", 5.5, "Warning: CqvFilterUSM has reset power value."},
        {"Threshold", nan, "Warning: CqvFilterUSM has reset threshold value."},
        {"ShadowLimit", 2.0, "Warning: CqvFilterUSM has reset dark limit value."},
        {"ScaleFactor", 0.0, "Warning: CqvFilterUSM has reset scale factor."},
        {"ScaleFactor", inf, "Warning: CqvFilterUSM has reset scale factor."},
        {"Preset", -1.0, "Warning: CqvFilterUSM has reset auto sharp preset."},
        {"Preset", 6.0, "Warning: CqvFilterUSM has reset auto sharp preset."},
    };
    for (const Case& c : cases) {
        CqvFilterUSM filter("qvUSM", nullptr);
        // Clearing the flag first makes the isChanged() check below prove that setParameter() set
        // it, even when the given value was rejected.
        filter.setChanged(false);
        CqvParameterSet set;
        // The preset is passed as an integer and the other keys as doubles, while the table holds
        // doubles throughout.
        if (QString(c.key) == "Preset")
            set.setValue(c.key, int(c.value));
        else
            set.setValue(c.key, c.value);
        CqvLogCapture log;
        filter.setParameter(set);
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: ") + c.line)) << c.key << " " << c.value;
        EXPECT_TRUE(filter.isChanged());
        CqvParameterSet back;
        filter.getParameter(back);
        double read = -1.0;
        back.getValue(c.key, read);
        // A rejected NaN or infinity must not be readable from the filter afterwards.
        EXPECT_TRUE(std::isfinite(read)) << c.key;
    }
    CqvFilterUSM filter("qvUSM", nullptr);
    EXPECT_FLOAT_EQ(filter.getFilterSize(), 1.0f);
    EXPECT_EQ(filter.getPreset(), 2);
    // Power 0 alone leaves the filter active: its border is never 1.
    CqvParameterSet off;
    off.setValue("SharpFilterPower", 0.0);
    filter.setParameter(off);
    EXPECT_TRUE(filter.isActive());
}

TEST(FilterUSM, PresetOverridesTheRunOfAProcessingRun)
{
    // The options object is shared by the whole process, so the scan mode and frame count set here
    // act on the filter without being passed to it.
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setScanMode(EqvActionOriginal_reflective);
    auto input = makeTexture<RGB16>(16, 12);
    input->setResolution(qMakePair(600.0, 600.0));
    auto output = makeBitmap<RGB16>(16, 12, EqvColorMode_RGB);

    // Level 2 brings its own size 1.4, power 1.8 and threshold 0; level 5 keeps the filter's
    // values 1.0, 1.0 and 0.1.
    for (const int level : {2, 5}) {
        CqvFilterUSM filter("qvUSM", nullptr);
        CqvParameterSet set;
        // The shift binds tighter than the bitwise or, so two numbers are packed into one: 8 *
        // 65536 + 1680 = 525968.
        set.setValue("General_ScannerID", 8 << 16 | 1680);
        set.setValue("Preset", level);
        set.setValue("Threshold", 0.1);
        filter.setParameter(set);
        // The frame count must be set before setupForRun(), where the filter decides which values
        // the run uses.
        options.setProcessFrameCount(3);
        Bitmaps inputs {input.get()}, outputs {output.get()};
        ASSERT_TRUE(filter.setupForRun(inputs));
        // The phases are called one by one instead of through runFilter(), because the run's
        // values can be read only between setupForRun() and afterRun().
        ASSERT_TRUE(input->changeFilterRadius(filter.getFilterRadius()));
        EXPECT_TRUE(filter.hasPresets());
        CqvParameterSet run;
        filter.getParameter(run);
        // The start values match no expected result, so a key missing from the set fails the
        // checks below.
        float size = 0.0f, power = 0.0f, threshold = -1.0f;
        run.getValue("FilterSize", size);
        run.getValue("SharpFilterPower", power);
        run.getValue("Threshold", threshold);
        EXPECT_FLOAT_EQ(size, level == 2 ? 1.4f : 1.0f) << level;
        EXPECT_FLOAT_EQ(power, level == 2 ? 1.8f : 1.0f) << level;
        EXPECT_FLOAT_EQ(threshold, level == 2 ? 0.0f : 0.1f) << level;
        ASSERT_TRUE(filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs));
        ASSERT_TRUE(filter.executePost(inputs, outputs));
        // The current values stay; they differ from the preset's, so the filter runs again.
        EXPECT_EQ(filter.isChanged(), level == 2) << level;
        filter.afterRun();
        // After the run the filter's own values are back, for level 2 as well: the preset never
        // overwrites them for good.
        EXPECT_FLOAT_EQ(filter.getFilterSize(), 1.0f);
        EXPECT_FLOAT_EQ(filter.getThreshold(), 0.1f);

        // Another scanner drops the table; the next run creates the new one.
        CqvParameterSet other;
        other.setValue("General_ScannerID", 26 << 16 | 40);
        filter.setParameter(other);
        EXPECT_FALSE(filter.hasPresets());
        // A count of 0 ends the processing run in the shared options. The check below also shows
        // that the table is created without one.
        options.setProcessFrameCount(0);
        ASSERT_TRUE(filter.setupForRun(inputs));
        EXPECT_TRUE(filter.hasPresets());
        filter.afterRun();
    }
}

TEST(FilterUSM, FailuresOfTheMainPhase)
{
    CqvFilterUSM filter("qvUSM", nullptr);
    auto f = makeBitmap<F4>(8, 8, EqvColorMode_RGB);
    auto fo = makeBitmap<F4>(8, 8, EqvColorMode_RGB);
    // Float pixels are refused, and the refusal must arrive as a false result.
    EXPECT_FALSE(runFilter(filter, f.get(), fo.get()));

    auto in = makeTexture<G8>(8, 8);
    Bitmaps none, inputs {in.get()}, outputs {nullptr};
    // The capture starts after the float run, so messages from that run cannot enter the exact
    // comparison below.
    CqvLogCapture log;
    // Both calls come without a setupForRun(), so the bitmap checks must precede any use of run
    // data. The output is null here too, but the log has just the input error for this call: the
    // input is checked first and ends the phase.
    EXPECT_FALSE(filter.executeMain(none, outputs));
    EXPECT_FALSE(filter.executeMain(inputs, outputs));
    EXPECT_EQ(log.lines().filter("CqvFilterUSM").join('\n'),
        "qvDebug: CqvFilterUSM::executeMain : Error: Missing input bitmap!\n"
        "qvDebug: CqvFilterUSM::executeMain : Error: Missing output bitmap or output bitmap not created!");
}

// The one pass over rings of rows gives the bytes of the chain of whole-image renderers.
TEST(FilterUSM, FusedPassEqualsTheChain)
{
    // The loops give 3 x 2 x 2 x 2 x 2 = 48 settings, run for five pixel types. They cover the
    // identity-like radius, a wide kernel, the run with and without the minimum/maximum image, and
    // the threshold on and off.
    std::vector<SqvUSMSettings> cases;
    for (const float size : {0.2f, 1.0f, 4.0f})
        for (const double scale : {1.0, 0.5})
            for (const float limit : {0.2f, 1.0f})
                for (const float threshold : {0.0f, 0.3f})
                    for (const bool soft : {false, true}) {
                        SqvUSMSettings s;
                        s.filterSize = size;
                        s.scale = scale;
                        s.limit = limit;
                        s.threshold = threshold;
                        s.soft = soft;
                        // With 0.5 the dark level is 0.5 too; the default 1.0 would make it 0 in
                        // every case.
                        s.shadowLimit = 0.5f;
                        s.power = 2.5f;
                        cases.push_back(s);
                    }
    EXPECT_EQ(countFusedMismatches<RGBA8>(cases), 0);
    EXPECT_EQ(countFusedMismatches<G8>(cases), 0);
    EXPECT_EQ(countFusedMismatches<RGBA16>(cases), 0);
    EXPECT_EQ(countFusedMismatches<RGB16>(cases), 0);
    EXPECT_EQ(countFusedMismatches<G16>(cases), 0);
}

// The control's parallel strips and a growing input give the bytes of one pass over the whole
// image on one thread.
TEST(FilterUSM, ControlStripsAndGrowingInputEqualOnePass)
{
    constexpr int kWidth = 61, kHeight = 400;
    for (const float threshold : {0.0f, 0.3f}) {
        SqvUSMSettings s;
        s.threshold = threshold;
        s.filterSize = 2.0f;
        auto source = makeTexture<RGB16>(kWidth, kHeight, 11);
        CqvFilterUSM serial("qvUSM", nullptr);
        serial.setParameter(s.toSet());
        // runFilter() changes the border of its input, so it gets a clone and the source stays
        // untouched for the controls below.
        std::unique_ptr<CqvBitmapBase> input(source->clone());
        auto expected = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
        ASSERT_TRUE(runFilter(serial, input.get(), expected.get()));

        CqvControl control("qvControlThread0000");
        installSingleFilter(control, "qvUSM", EqvFilterTypeId_USM, s.toSet());
        control.setInputBitmap(source->clone());
        ASSERT_TRUE(control.executeNewRun());
        const auto* whole = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(whole, nullptr);
        EXPECT_TRUE(sameImage(*whole, *expected)) << "threshold " << threshold;

        // The threshold's statistic belongs to a pass; growing inputs keep it off.
        if (threshold > 0.0f) continue;
        for (const int step : {37, 150}) {
            CqvControl growing("qvControlThread0001");
            installSingleFilter(growing, "qvUSM", EqvFilterTypeId_USM, s.toSet());
            // The pointer is kept after the bitmap goes to the control, because the test uncovers
            // further rows in the same bitmap between runs.
            CqvBitmapBase* in = source->clone();
            int legal = step;
            in->setLegalRectBottom(legal);
            growing.setInputBitmap(in);
            growing.executeNewRun();
            while (legal < kHeight) {
                // The cap makes the last step end exactly at the image: step 150 gives 150, 300,
                // 400, and step 37 reaches 370 after ten runs and 400 with the eleventh. Neither
                // step divides the height, so the last piece is shorter than the others.
                legal = std::min(kHeight, legal + step);
                in->setLegalRectBottom(legal);
                // The rows were released on the bitmap itself, so the control is told before the
                // next run that its input has changed.
                growing.markInputChanged();
                growing.executeNewRun();
            }
            const auto* result = CqvBitmapT<RGB16>::castFrom(growing.getOutputBitmap(false));
            ASSERT_NE(result, nullptr);
            EXPECT_TRUE(sameImage(*result, *expected)) << "step " << step;
            // Searches row by row for the position of the first difference, which sameImage() does
            // not give. Setting y to kHeight ends the outer loop and break the inner one, so one
            // pixel is reported instead of thousands.
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (!(pixel(*result, x, y) == pixel(*expected, x, y))) {
                        ADD_FAILURE() << "first difference at " << x << ", " << y;
                        y = kHeight;
                        break;
                    }
        }
    }
}
