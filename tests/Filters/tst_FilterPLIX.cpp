// The grain-and-noise filter: parameters, kernel and scale rules, the fused pass against the
// chain of separate renderers, and the same bytes in one pass, in strips and on any thread count.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfacePLIX.h"
#include "Filters/qvFilterPLIX.h"
#include "Filters/qvRenderPLIX.h"
#include "Filters/qvRenderSaturation.h"
#include "Render/qvRenderFlatFilter.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestPoolThreads.h"

#include "../Render/qvRenderTestImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using NqvRenderTestImages::sameImage;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// Patterned test image that depends only on size and seed, so two calls with the same arguments
// can stand for the same source.
template<class P>
std::unique_ptr<CqvBitmapT<P>> makeTexture(int width, int height, uint32_t seed = 5)
{
    return NqvRenderTestImages::patterned<P>(
        width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB, seed);
}

// One set of filter settings. The defaults equal the filter's own, so a test changes only the
// field it is about, and the reference chain can read the same numbers the filter was given.
struct SqvPLIXSettings
{
    float filterSize = 1.0f;
    double scale = 1.0;
    float power = 0.4f;
    float threshold = 0.04f;
    float shadowLimit = 1.0f;
    bool post = false;

    // Writes all six keys, defaults included, so a filter that receives the set keeps none of its
    // earlier values for them.
    CqvParameterSet toSet() const
    {
        CqvParameterSet set;
        set.setValue("FilterSize", filterSize);
        set.setValue("ScaleFactor", scale);
        set.setValue("SharpFilterPower", power);
        set.setValue("Threshold", threshold);
        set.setValue("ShadowLimit", shadowLimit);
        set.setValue("PostProcessingMode", post);
        return set;
    }
};

// The phases of one whole-image run, with the border the control would give.
bool runFilter(CqvFilterPLIX& filter, CqvBitmapBase* input, CqvBitmapBase* output)
{
    Bitmaps inputs {input}, outputs {output};
    // Setup comes first because the radius used below is worked out there. If it fails, no run has
    // begun and afterRun is left out.
    if (!filter.setupForRun(inputs)) return false;
    // The blur reads up to one radius beyond the image edge, so the input needs that border before
    // the main phase. This changes the caller's bitmap.
    EXPECT_TRUE(input->changeFilterRadius(filter.getFilterRadius()));
    const bool ok = filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
        && filter.executePost(inputs, outputs);
    // Called also when a phase failed, so that the filter can be set up again.
    filter.afterRun();
    return ok;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> runSettings(const SqvPLIXSettings& s, const CqvBitmapT<P>& source)
{
    CqvFilterPLIX filter("qvPLIX", nullptr);
    filter.setParameter(s.toSet());
    // runFilter changes the border of its input, and the source is const and shared between runs,
    // so each run works on a clone.
    std::unique_ptr<CqvBitmapBase> input(source.clone());
    auto output = makeBitmap<P>(source.getWidth(), source.getHeight(), source.getColorMode());
    EXPECT_TRUE(runFilter(filter, input.get(), output.get()));
    return output;
}

// The main phase as the chain of whole-image renderers: grey image, separable blur into a copy
// with the kernel's border, then the pixel step.
template<class P>
std::unique_ptr<CqvBitmapT<P>> runChain(
    const CqvFilterPLIX& filter, const SqvPLIXSettings& s, const CqvBitmapT<P>& input)
{
    // The filter must be between setupForRun and afterRun, because its radius and kernel are read
    // here, and the input must already have its border. Strength and threshold are worked out
    // again from the settings, so the filter's own limits are checked too. The scale rule is not
    // repeated, so the settings must keep scale 1.
    CqvRenderSaturation saturation;
    std::unique_ptr<CqvBitmapBase> grey(saturation.createGreyBitmap(&input));
    EXPECT_NE(grey, nullptr);
    const int r = filter.getFilterRadius();
    std::unique_ptr<CqvBitmapBase> blurred(grey->createEmptyCopy());
    EXPECT_TRUE(blurred->createBitmap(input.getSize(), EqvColorMode_Gray, r));
    CqvRenderFlatFilter flat;
    flat.setLinear(true);
    flat.setMatrix(filter.getKernel(), -1);
    EXPECT_TRUE(flat.renderBitmap({grey.get()}, blurred.get()));
    CqvRenderPLIX plix;
    // Power is capped at 1 and the step factor follows it: 0.8 gives 12.8.
    plix.mStrength = std::min(s.power, 1.0f);
    plix.mStepFactor = plix.mStrength * 16.0f;
    // A tenth of the setting, capped at 0.01: 0.04 becomes 0.004, while 0.1 and anything above it
    // end at 0.01.
    plix.mThreshold = std::min(s.threshold / 10.0f, 0.01f);
    plix.mShadowLimit = s.shadowLimit;
    // The renderer gets plain pointers; grey and blurred stay owned by this function and must
    // outlive renderBitmap.
    plix.mGrey = grey.get();
    plix.mBlurred = blurred.get();
    auto output = makeBitmap<P>(input.getWidth(), input.getHeight(), input.getColorMode());
    EXPECT_TRUE(plix.renderBitmap({&input}, output.get()));
    return output;
}

template<class P>
void expectFusedEqualsChain(const std::vector<SqvPLIXSettings>& cases)
{
    for (const SqvPLIXSettings& s : cases) {
        // 37 x 29 is smaller in both directions than the largest kernel, which is 2 * 23 + 1 = 47
        // cells wide. The seed depends on the pixel type, so each type gets its own pattern.
        auto input = makeTexture<P>(37, 29, uint32_t(P::pixelTypeId + 3));
        CqvFilterPLIX filter("qvPLIX", nullptr);
        filter.setParameter(s.toSet());
        auto fused = makeBitmap<P>(37, 29, input->getColorMode());
        ASSERT_TRUE(runFilter(filter, input.get(), fused.get()));
        // runFilter has already ended its run, so the filter is set up once more to give runChain
        // the kernel and radius. The input still has the border from the first run.
        filter.setupForRun({input.get()});
        const auto chained = runChain(filter, s, *input);
        filter.afterRun();
        EXPECT_TRUE(sameImage(*fused, *chained))
            << "type " << P::pixelTypeId << ", size " << s.filterSize << ", threshold " << s.threshold
            << ", limit " << s.shadowLimit;
        // The pass must have done something, or the comparison proves nothing.
        EXPECT_FALSE(sameImage(*fused, *input)) << "type " << P::pixelTypeId << ", size " << s.filterSize;
    }
}
} // namespace

TEST(FilterPLIX, DefaultsKernelAndRadius)
{
    CqvFilterPLIX filter("qvPLIX", nullptr);
    CqvParameterSet set;
    filter.getParameter(set);
    struct Key
    {
        const char* key;
        double value;
    };
    for (const Key& k : {Key {"FilterSize", 1.0}, Key {"Threshold", 0.04}, Key {"SharpFilterPower", 0.4},
             Key {"OverSharpLimit", 0.2}, Key {"SharpLimitWhite", 0.5}, Key {"SharpLimitBlack", 0.5},
             Key {"ShadowLimit", 1.0}, Key {"ScaleFactor", 1.0}}) {
        // Starts at a value that no key expects, so a key that is not delivered cannot pass by
        // chance.
        double value = -1.0;
        set.getValue(k.key, value);
        // The tolerance leaves room for values kept as float: 0.4f read as a double is about
        // 0.400000006.
        EXPECT_NEAR(value, k.value, 1e-7) << k.key;
    }
    EXPECT_EQ(set["PLIXPreset"].toQString(), "0 ");
    EXPECT_EQ(set["UseSoftShadow"].toQString(), "FALSE ");
    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("pli0"));
    EXPECT_EQ(filter.getMaxFilterRadius(), 23);
    EXPECT_NE(qobject_cast<CqvFilterInterfacePLIX*>(filter.getInterface()), nullptr);

    // No bitmaps are needed: strength, radius and kernel follow from the parameters alone.
    ASSERT_TRUE(filter.setupForRun({}));
    EXPECT_FLOAT_EQ(filter.getEffectiveStrength(), 0.4f);
    EXPECT_EQ(filter.getFilterRadius(), 1);
    const CqvGridT<float>& k = filter.getKernel();
    ASSERT_EQ(k.getWidth(), 3u);
    ASSERT_EQ(k.getHeight(), 3u);
    // Cells run row by row, so index 4 is the centre, the odd indices are its direct neighbours
    // and the other even ones the corners. Each step away from the centre multiplies the weight by
    // about 0.1353, from 0.61935 to 0.08382 to 0.01134. Together the nine weights give 0.61935 + 4
    // * 0.08382 + 4 * 0.01134, which is 1 within rounding, so the blur keeps the mean brightness.
    EXPECT_NEAR(k.cells()[4], 0.61935, 5e-6);
    for (const int edge : {1, 3, 5, 7}) EXPECT_NEAR(k.cells()[edge], 0.08382, 5e-6);
    for (const int corner : {0, 2, 6, 8}) EXPECT_NEAR(k.cells()[corner], 0.01134, 5e-6);
    filter.afterRun();
}

TEST(FilterPLIX, RadiusAndScaleCases)
{
    struct Case
    {
        float size;
        double scale;
        bool post;
        int radius;
        float strength;
        bool warning;
    };
    // Size 30 is cut to radius 23 with a warning, while 0.2 is raised to radius 1 without one. The
    // last row shows that the scale does not shrink the radius: size 4 at scale 0.5 still gives 4.
    const Case cases[] = {
        {30.0f, 1.0, false, 23, 0.4f, true},
        {0.2f, 1.0, false, 1, 0.4f, false},
        {2.6f, 1.0, false, 3, 0.4f, false},
        // Reduced previews copy; 1 % off scale 1 still counts as 1; post-processing always works.
        {1.0f, 0.5, false, 1, 0.0f, false},
        {1.0f, 1.005, false, 1, 0.4f, false},
        {4.0f, 0.5, true, 4, 0.4f, false},
    };
    for (const Case& c : cases) {
        CqvFilterPLIX filter("qvPLIX", nullptr);
        SqvPLIXSettings s;
        s.filterSize = c.size;
        s.scale = c.scale;
        s.post = c.post;
        filter.setParameter(s.toSet());
        // Has to exist before setupForRun, since the clamp warning is logged while the radius is
        // worked out.
        CqvLogCapture log;
        ASSERT_TRUE(filter.setupForRun({}));
        EXPECT_EQ(filter.getFilterRadius(), c.radius) << c.size;
        EXPECT_FLOAT_EQ(filter.getEffectiveStrength(), c.strength) << c.size << " at " << c.scale;
        // With strength 0 no kernel is built and its width is 0, although the radius is still
        // reported as 1. Otherwise the width is 2 * radius + 1, for example 47 for radius 23.
        EXPECT_EQ(filter.getKernel().getWidth(), c.strength == 0.0f ? 0u : unsigned(2 * c.radius + 1))
            << c.size;
        const QString warning
            = QStringLiteral("qvDebug: CqvFilterPLIX::getFilterRadiusF : Warning: Clamped calculated "
                             "filter radius \"30.000000\" to maximum value \"23\".");
        // Checked in both directions: the warning must appear for the clamped size and must be
        // absent for the others.
        EXPECT_EQ(log.lines().contains(warning), c.warning) << c.size;
        filter.afterRun();
    }
}

TEST(FilterPLIX, StrengthThresholdAndCarriedValues)
{
    auto source = makeTexture<RGB16>(40, 30, 7);
    SqvPLIXSettings base;
    // 0.1 is the setting at which the threshold reaches its cap, so the run with 0.5 further down
    // must give exactly this image.
    base.threshold = 0.1f;
    const auto reference = runSettings(base, *source);
    // Shows that these settings change the image; without it, the copies expected below would
    // prove nothing.
    EXPECT_FALSE(sameImage(*reference, *source));

    // Power 0, and a reduced preview, copy; power 3 acts as 1; threshold 0.5 as 0.1.
    SqvPLIXSettings s = base;
    s.power = 0.0f;
    EXPECT_TRUE(sameImage(*runSettings(s, *source), *source));
    s = base;
    s.scale = 0.5;
    EXPECT_TRUE(sameImage(*runSettings(s, *source), *source));
    s = base;
    s.power = 3.0f;
    SqvPLIXSettings one = base;
    one.power = 1.0f;
    EXPECT_TRUE(sameImage(*runSettings(s, *source), *runSettings(one, *source)));
    s = base;
    s.threshold = 0.5f;
    EXPECT_TRUE(sameImage(*runSettings(s, *source), *reference));

    // The carried values are stored and written back but change nothing.
    CqvFilterPLIX filter("qvPLIX", nullptr);
    CqvParameterSet set = base.toSet();
    // Far from the default 0.2, so any influence on the pixels would show against the reference,
    // which was made without this key.
    set.setValue("OverSharpLimit", 0.9);
    filter.setParameter(set);
    CqvParameterSet back;
    filter.getParameter(back);
    double limit = 0.0;
    back.getValue("OverSharpLimit", limit);
    EXPECT_FLOAT_EQ(float(limit), 0.9f);
    std::unique_ptr<CqvBitmapBase> input(source->clone());
    auto output = makeBitmap<RGB16>(40, 30, EqvColorMode_RGB);
    ASSERT_TRUE(runFilter(filter, input.get(), output.get()));
    EXPECT_TRUE(sameImage(*output, *reference));
}

TEST(FilterPLIX, SetParameterChangesOnlyWhatItHolds)
{
    CqvFilterPLIX filter("qvPLIX", nullptr);
    Bitmaps none;
    // Brings the filter to the unchanged state, so that the change reported further down can only
    // come from setParameter.
    filter.executePost(none, none);
    ASSERT_FALSE(filter.isChanged());
    CqvParameterSet set;
    // The set holds one key only; the others must keep their values, which the size of 1.0
    // confirms below.
    set.setValue("Threshold", 0.07f);
    filter.setParameter(set);
    EXPECT_TRUE(filter.isChanged());
    CqvParameterSet back;
    filter.getParameter(back);
    double threshold = 0.0, size = 0.0;
    back.getValue("Threshold", threshold);
    back.getValue("FilterSize", size);
    EXPECT_FLOAT_EQ(float(threshold), 0.07f);
    EXPECT_DOUBLE_EQ(size, 1.0);
    // Both copies: the run that follows agrees, so executePost reports no change.
    ASSERT_TRUE(filter.setupForRun({}));
    filter.executePost(none, none);
    filter.afterRun();
    EXPECT_FALSE(filter.isChanged());
    // Setting the value that is already there must not ask for a new run.
    filter.setParameter(set);
    EXPECT_FALSE(filter.isChanged());

    // The panel's value during a run: the run keeps its own, executePost asks for another.
    ASSERT_TRUE(filter.setupForRun({}));
    CqvParameterSet panel;
    panel.setValue("SharpFilterPower", 0.9f);
    // Changes the panel's copy while a run is open. getParameter still answers with the run's 0.4,
    // not 0.9.
    EXPECT_TRUE(filter.setParameterHelper(panel, true));
    CqvParameterSet during;
    filter.getParameter(during);
    double power = 0.0;
    during.getValue("SharpFilterPower", power);
    EXPECT_FLOAT_EQ(float(power), 0.4f);
    // The run's values and the panel's now differ, so executePost must leave the filter changed;
    // otherwise the 0.9 would not be rendered.
    filter.executePost(none, none);
    EXPECT_TRUE(filter.isChanged());
    filter.afterRun();
}

TEST(FilterPLIX, FailuresOfTheMainPhase)
{
    CqvFilterPLIX filter("qvPLIX", nullptr);
    auto f = makeBitmap<F4>(8, 8, EqvColorMode_RGB);
    auto fo = makeBitmap<F4>(8, 8, EqvColorMode_RGB);
    // Float pixels are a layout this filter does not process, so the run has to fail instead of
    // copying.
    EXPECT_FALSE(runFilter(filter, f.get(), fo.get()));

    auto in = makeTexture<G8>(8, 8);
    // The object exists but has no image memory, which must be treated like a missing output.
    CqvBitmapT<G8> uncreated;
    Bitmaps none, inputs {in.get()}, outputs {nullptr}, empty {&uncreated};
    // Started after the float run, so that run's messages do not mix with the three lines compared
    // below.
    CqvLogCapture log;
    // The main phase is called without a setup: it has to reject missing bitmaps before it uses
    // anything a setup prepares. The input is checked first, so the empty list reports the input
    // although the output is null as well.
    EXPECT_FALSE(filter.executeMain(none, outputs));
    EXPECT_FALSE(filter.executeMain(inputs, outputs));
    EXPECT_FALSE(filter.executeMain(inputs, empty));
    // Only lines naming the filter are compared, in the order of the three calls; messages from
    // other classes may come between them.
    EXPECT_EQ(log.lines().filter("CqvFilterPLIX").join('\n'),
        "qvDebug: CqvFilterPLIX::executeMain : Error: Missing input bitmap!\n"
        "qvDebug: CqvFilterPLIX::executeMain : Error: Missing output bitmap or output bitmap not created!\n"
        "qvDebug: CqvFilterPLIX::executeMain : Error: Missing output bitmap or output bitmap not created!");
}

// The one pass over rings of rows gives the bytes of the chain of whole-image renderers, also
// with a radius beyond the image's border and its height.
TEST(FilterPLIX, FusedPassEqualsTheChain)
{
    // Four sizes with two thresholds make eight cases, run for five pixel types. The sizes give
    // radius 1 twice, then 3 and 23.
    std::vector<SqvPLIXSettings> cases;
    for (const float size : {0.2f, 1.0f, 2.6f, 30.0f})
        for (const float threshold : {0.04f, 0.1f}) {
            SqvPLIXSettings s;
            s.filterSize = size;
            s.threshold = threshold;
            s.power = 0.8f;
            // Ties the shadow limit to the threshold, so both limits are covered without doubling
            // the cases: 0.04 goes with 1.0 and 0.1 with 0.6.
            s.shadowLimit = threshold > 0.05f ? 0.6f : 1.0f;
            cases.push_back(s);
        }
    // Size 30 logs its clamp warning at each setup; the capture collects these lines.
    CqvLogCapture quiet;
    expectFusedEqualsChain<RGBA8>(cases);
    expectFusedEqualsChain<G8>(cases);
    expectFusedEqualsChain<RGBA16>(cases);
    expectFusedEqualsChain<RGB16>(cases);
    expectFusedEqualsChain<G16>(cases);
}

// One pass on one thread, the control's parallel strips on 1 and 16 pool threads, and a growing
// input give the same bytes.
TEST(FilterPLIX, OnePassStripsAndThreadCountsAgree)
{
    // The height is what matters: 400 rows are enough to be cut into strips, which the two
    // planStrips checks below confirm.
    constexpr int kWidth = 61, kHeight = 400;
    SqvPLIXSettings s;
    s.filterSize = 3.0f;
    s.threshold = 0.1f;
    s.power = 1.0f;
    auto source = makeTexture<RGB16>(kWidth, kHeight, 11);
    // The reference comes from the filter alone, without a control, so a fault in strip handling
    // cannot be in both images.
    const auto expected = runSettings(s, *source);
    ASSERT_FALSE(sameImage(*expected, *source));
    // One filter thread is one pass; sixteen cut the 400 rows into strips on any machine.
    ASSERT_LT(CqvControl::planStrips(kHeight, 1).clones, 2);
    ASSERT_GE(CqvControl::planStrips(kHeight, 16).clones, 2);
    for (const int poolThreads : {1, 16}) {
        for (const int filterThreads : {1, 16}) {
            // Declared before the control, so it is destroyed after it and the thread count holds
            // for the control's whole life.
            SqvPoolThreads pool(poolThreads);
            CqvControl control("qvControlThread0000");
            control.setFilterThreadCount(filterThreads);
            installSingleFilter(control, "qvPLIX", EqvFilterTypeId_PLIX, s.toSet());
            // The clone is handed over to the control; the test does not delete it.
            control.setInputBitmap(source->clone());
            ASSERT_TRUE(control.executeNewRun());
            const auto* whole = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
            ASSERT_NE(whole, nullptr);
            EXPECT_TRUE(sameImage(*whole, *expected))
                << poolThreads << " pool threads, " << filterThreads << " filter threads";
        }
    }
    // Step 37 reaches the full height in 11 runs, the last one adding only 30 rows; step 150 does
    // it in three, with 150, 300 and 400 legal rows.
    for (const int step : {37, 150}) {
        CqvControl growing("qvControlThread0001");
        growing.setFilterThreadCount(16);
        installSingleFilter(growing, "qvPLIX", EqvFilterTypeId_PLIX, s.toSet());
        // The plain pointer is kept to raise the legal height later, so it may be used only while
        // the control holds this bitmap.
        CqvBitmapBase* in = source->clone();
        int legal = step;
        in->setLegalRectBottom(legal);
        growing.setInputBitmap(in);
        growing.executeNewRun();
        while (legal < kHeight) {
            // The blur of a row also needs rows below it. Rows close to the old legal bottom can
            // be right only once the next rows have arrived, and this is where a growing run could
            // differ from a whole one.
            legal = std::min(kHeight, legal + step);
            in->setLegalRectBottom(legal);
            // The bitmap grows in place and its pointer stays the same, so the control has to be
            // told that there is more to do.
            growing.markInputChanged();
            growing.executeNewRun();
        }
        const auto* result = CqvBitmapT<RGB16>::castFrom(growing.getOutputBitmap(false));
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(sameImage(*result, *expected)) << "step " << step;
    }
}

TEST(FilterPLIX, CloneCarriesParametersKernelAndStrength)
{
    CqvFilterPLIX filter("qvPLIX", nullptr);
    SqvPLIXSettings s;
    s.filterSize = 2.0f;
    s.power = 0.7f;
    filter.setParameter(s.toSet());
    ASSERT_TRUE(filter.setupForRun({}));
    // Cloned while the run is open, because strength, radius and kernel of that run have to come
    // along. The copy is read without a setup of its own.
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    auto* plix = dynamic_cast<CqvFilterPLIX*>(copy.get());
    ASSERT_NE(plix, nullptr);
    EXPECT_FLOAT_EQ(plix->getEffectiveStrength(), 0.7f);
    // Size 2 gives radius 2 and so 2 * 2 + 1 = 5 cells.
    EXPECT_EQ(plix->getKernel().getWidth(), 5u);
    EXPECT_EQ(plix->getFilterRadius(), 2);
    CqvParameterSet a, b;
    filter.getParameter(a);
    plix->getParameter(b);
    EXPECT_EQ(a, b);
    // The clone took over the open run, so both filters have to end it.
    filter.afterRun();
    plix->afterRun();
}
