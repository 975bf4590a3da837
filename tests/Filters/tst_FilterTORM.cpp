// The automatic contrast filter: parameters and their repairs, when it copies, the run against
// its renderers, and runs in a control.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceTORM.h"
#include "Filters/qvFilterTORM.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderTORM.h"
#include "Render/qvRenderMinMax.h"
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

// Fills only the four numeric keys. FilterCopyOnly and PostProcessingMode stay out, so a filter
// given this set keeps its own values for them unless a test adds the keys.
CqvParameterSet settings(int matrixSize, int strength, int width, int saturation)
{
    CqvParameterSet set;
    set.setValue("MatrixSize", matrixSize);
    set.setValue("Strength", strength);
    set.setValue("ShadowWidth", width);
    set.setValue("Saturation", saturation);
    return set;
}

// A dark picture, so that the shadows have something to lift.
template<class P>
std::unique_ptr<CqvBitmapT<P>> darkTexture(int width, int height)
{
    // The colour mode must fit the pixel type: one channel means grey, and everything else,
    // four-slot pixels included, is made as RGB.
    return NqvRenderTestImages::patterned<P>(
        width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB, 9, 0.0, 0.5);
}

// Runs the phases on a clone, so the caller can still compare the result with an untouched source.
// Without `ok` a failed run fails the test. With it the failure is only handed back, which a test
// needs when it expects one. The output bitmap is returned either way.
template<class P>
std::unique_ptr<CqvBitmapT<P>> runOn(CqvFilterTORM& filter, const CqvBitmapT<P>& source, bool* ok = nullptr)
{
    std::unique_ptr<CqvBitmapBase> input(source.clone());
    auto output = makeBitmap<P>(source.getWidth(), source.getHeight(), source.getColorMode());
    std::vector<CqvBitmapBase*> outputs {output.get()};
    const bool done = runPhases(filter, input.get(), outputs);
    if (ok)
        *ok = done;
    else
        EXPECT_TRUE(done);
    return output;
}
} // namespace

// Reads back a filter that was never given a set, so these are the constructor's values. The
// trailing space belongs to the expected text of a value.
TEST(FilterTORM, DefaultsAndTheirText)
{
    CqvFilterTORM filter("qvTORM", nullptr);
    CqvParameterSet set;
    filter.getParameter(set);
    EXPECT_EQ(set["MatrixSize"].toQString(), "3 ");
    EXPECT_EQ(set["Strength"].toQString(), "50 ");
    EXPECT_EQ(set["ShadowWidth"].toQString(), "25 ");
    EXPECT_EQ(set["Saturation"].toQString(), "25 ");
    EXPECT_EQ(set["FilterCopyOnly"].toQString(), "FALSE ");
    EXPECT_EQ(set["PostProcessingMode"].toQString(), "FALSE ");
    // The count fails the test when a key is added or dropped without being listed above.
    EXPECT_EQ(set.size(), 6);
    // The radius is 1 << MatrixSize: the default 3 gives 8, and 16 is what a matrix size of 4
    // gives.
    EXPECT_EQ(filter.getFilterRadius(), 8);
    EXPECT_EQ(filter.getMaxFilterRadius(), 16);
    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("tor0"));
    EXPECT_TRUE(filter.isActive());
    EXPECT_FALSE(filter.supportsParallelMain());
    EXPECT_FALSE(filter.supportsStripProcessing());
    // qobject_cast gives null for an object of another class, so this checks the concrete type of
    // the interface and not just that there is one.
    EXPECT_NE(qobject_cast<CqvFilterInterfaceTORM*>(filter.getInterface()), nullptr);
}

// Each row sets one key on a new filter, so the other values stay at their defaults and can't add
// warnings. A bad value goes back to the default, not to the nearest limit: Strength 101 becomes
// 50, not 100.
TEST(FilterTORM, StoredValuesAreRepaired)
{
    struct Case
    {
        const char* key;
        int value;
        int kept;
        // nullptr means that nothing at all may be logged.
        const char* warning;
    };
    const Case cases[] = {
        {"MatrixSize", 7, 3, "qvDebug: Warning: CqvFilterTORM has reset matrix size."},
        {"MatrixSize", 0, 3, "qvDebug: Warning: CqvFilterTORM has reset matrix size."},
        {"MatrixSize", 4, 4, nullptr},
        {"Strength", 101, 50, "qvDebug: Warning: CqvFilterTORM has reset strength value."},
        {"Strength", 100, 100, nullptr},
        {"ShadowWidth", 200, 25, "qvDebug: Warning: CqvFilterTORM has reset shadow width value."},
        // A byte: 257 is kept as 1.
        {"Saturation", 257, 1, nullptr},
        {"Saturation", 101, 25, "qvDebug: Warning: CqvFilterTORM has reset saturation value."},
    };
    for (const Case& c : cases) {
        CqvFilterTORM filter("qvTORM", nullptr);
        CqvParameterSet set;
        set.setValue(c.key, c.value);
        CqvLogCapture log;
        filter.setParameter(set);
        CqvParameterSet back;
        filter.getParameter(back);
        // No row expects -1, so a key that was not read back can't pass for a repaired value.
        int value = -1;
        back.getValue(c.key, value);
        EXPECT_EQ(value, c.kept) << c.key << " " << c.value;
        EXPECT_EQ(log.lines().join('\n'), c.warning ? QString(c.warning) : QString())
            << c.key << " " << c.value;
    }
}

// Three answers have to agree in each row: an inactive filter reports that it has its defaults and
// writes a picture equal to its source, while an active one does neither.
TEST(FilterTORM, WhenItCopies)
{
    auto source = darkTexture<RGB16>(40, 40);
    struct Case
    {
        const char* name;
        CqvParameterSet set;
        bool active;
    };
    // These numbers would change the picture, so only the flag can be the reason for the copy.
    CqvParameterSet copyOnly = settings(3, 50, 25, 25);
    copyOnly.setValue("FilterCopyOnly", true);
    // FilterCopyOnly is still set in this copy. The row shows that PostProcessingMode overrides
    // it.
    CqvParameterSet postProcessing = copyOnly;
    postProcessing.setValue("PostProcessingMode", true);
    const Case cases[] = {
        {"width 0", settings(3, 50, 0, 25), false},
        {"copy only", copyOnly, false},
        {"copy only in post-processing", postProcessing, true},
        // Strength 0 and saturation 100 still work.
        {"strength 0", settings(3, 0, 25, 100), true},
    };
    for (const Case& c : cases) {
        CqvFilterTORM filter("qvTORM", nullptr);
        filter.setParameter(c.set);
        EXPECT_EQ(filter.isActive(), c.active) << c.name;
        EXPECT_EQ(filter.hasDefaults(-1), !c.active) << c.name;
        EXPECT_EQ(sameImage(*runOn(filter, *source), *source), !c.active) << c.name;
    }
}

// The min/max map lays its blocks around the centre: at radius 16 an even side needs 32 pixels
// and an odd one 35.
TEST(FilterTORM, ImagesTooSmallForTheRadiusAreCopied)
{
    struct Case
    {
        int width;
        bool processed;
    };
    // The order isn't monotonic: 32 is enough because it is even, 33 is wider and still copied
    // because it is odd, and 34 works again. The height of 100 is large enough in each row, so the
    // width decides.
    const Case cases[] = {{30, false}, {31, false}, {33, false}, {32, true}, {34, true}, {35, true}};
    for (const Case& c : cases) {
        auto source = darkTexture<G8>(c.width, 100);
        CqvFilterTORM filter("qvTORM", nullptr);
        filter.setParameter(settings(4, 50, 25, 25));
        CqvLogCapture quiet;
        EXPECT_EQ(!sameImage(*runOn(filter, *source), *source), c.processed) << c.width;
    }
}

// The filter's run is the grey image, its min/max map at 2^MatrixSize and the renderer, whatever
// the pool's thread count; the sizes leave pixels outside the block grid on every side.
template<class P>
void expectRunEqualsItsRenderers(int width, int height, int matrixSize)
{
    // Several pixel types share the checks below, so a failure message needs the type and sizes to
    // be told apart.
    SCOPED_TRACE(testing::Message() << P::channels << " x " << sizeof(typename P::SampleType) << " bytes, "
                                    << width << " x " << height << ", matrix size " << matrixSize);
    auto source = darkTexture<P>(width, height);
    CqvRenderSaturation saturation;
    // The bitmaps made here belong to the caller, hence the unique_ptr.
    std::unique_ptr<CqvBitmapBase> grey(saturation.createGreyBitmap(source.get()));
    CqvRenderMinMax minMax;
    std::unique_ptr<CqvBitmapBase> range(minMax.getMinMaxAreaBmp(grey.get(), 1 << matrixSize));
    ASSERT_NE(range, nullptr);
    CqvRenderTORM torm;
    // The renderer gets plain pointers to the grey image and its map, so both owners above have to
    // outlive renderBitmap.
    torm.mGrey = grey.get();
    torm.mMinMax = range.get();
    // The same 80, 40 and 10 go into settings() below. Change them together, or the two pictures
    // differ for no fault of the filter.
    torm.mStrength = 80;
    torm.mShadowWidth = 40;
    torm.mSaturation = 10;
    // The reference is made with a single thread, so that splitting the work can't influence it.
    torm.setThreadCount(1);
    auto expected = makeBitmap<P>(width, height, source->getColorMode());
    ASSERT_TRUE(torm.renderBitmap({source.get()}, expected.get()));
    // If the reference equalled the source, a filter that merely copied would pass the comparisons
    // below.
    ASSERT_FALSE(sameImage(*expected, *source));
    for (const int threads : {1, 16}) {
        SqvPoolThreads pool(threads);
        CqvFilterTORM filter("qvTORM", nullptr);
        filter.setParameter(settings(matrixSize, 80, 40, 10));
        EXPECT_TRUE(sameImage(*runOn(filter, *source), *expected)) << threads;

        // The second way to the same picture: the control installs the filter, sets it up and runs
        // it, and its output must match the reference as well.
        CqvControl control("qvControlThread0000");
        installSingleFilter(control, "qvTORM", EqvFilterTypeId_TORM, settings(matrixSize, 80, 40, 10));
        control.setInputBitmap(source->clone());
        ASSERT_TRUE(control.executeNewRun());
        // A null result here means that the control has no output or made it in another pixel type
        // than the input's.
        const auto* whole = CqvBitmapT<P>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(whole, nullptr);
        EXPECT_TRUE(sameImage(*whole, *expected)) << threads << " threads in a control";
    }
}

// The three calls cover radii 4, 8 and 2 on four, three and one channels, in 8 and 16 bits.
TEST(FilterTORM, RunEqualsItsRenderersOnAnyThreadCount)
{
    expectRunEqualsItsRenderers<RGBA8>(90, 131, 2);
    expectRunEqualsItsRenderers<RGB16>(101, 67, 3);
    expectRunEqualsItsRenderers<G16>(45, 38, 1);
}

// The filter keeps the panel's values apart from those of the run. Between setupForRun and
// afterRun getParameter reports the run's 50, and the panel's 90 shows only after afterRun.
TEST(FilterTORM, PanelValueDuringARun)
{
    CqvFilterTORM filter("qvTORM", nullptr);
    ASSERT_TRUE(filter.setupForRun({}));
    EXPECT_TRUE(filter.setParameterHelper(settings(3, 90, 25, 25), true));
    CqvParameterSet during;
    filter.getParameter(during);
    EXPECT_EQ(during["Strength"].toQString(), "50 ");
    Bitmaps none;
    filter.executePost(none, none);
    // The run worked with 50 while the panel already holds 90, so finishing the post phase must
    // not clear the mark that another run is due.
    EXPECT_TRUE(filter.isChanged());
    filter.afterRun();
    CqvParameterSet after;
    filter.getParameter(after);
    EXPECT_EQ(after["Strength"].toQString(), "90 ");

    // A clone during a run takes the run values as both of its copies.
    ASSERT_TRUE(filter.setupForRun({}));
    // This second run has taken over the 90, so that is the value both copies of the clone start
    // with.
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    filter.afterRun();
    // The clone was taken in the middle of a run and needs its own afterRun; ending the original's
    // run doesn't end the clone's.
    copy->afterRun();
    CqvParameterSet cloned;
    copy->getParameter(cloned);
    EXPECT_EQ(cloned["Strength"].toQString(), "90 ");
}

TEST(FilterTORM, FailuresOfTheMainPhase)
{
    CqvFilterTORM filter("qvTORM", nullptr);
    auto f = makeBitmap<F4>(40, 40, EqvColorMode_RGB);
    auto fo = makeBitmap<F4>(40, 40, EqvColorMode_RGB);
    // A marker in the output: the main phase refuses this floating-point type, and the value must
    // still be there afterwards.
    fo->getLineRef(3)[3][0] = 0.25f;
    bool ok = true;
    std::vector<CqvBitmapBase*> outputs {fo.get()};
    EXPECT_FALSE(runPhases(filter, f.get(), outputs));
    EXPECT_EQ(fo->getLineRef(3)[3][0], 0.25f);

    auto in = darkTexture<G8>(40, 40);
    // The two empty lists take turns below, one as the inputs and one as the outputs, so each call
    // lacks exactly one side and logs its own message.
    Bitmaps none, inputs {in.get()}, noOutput;
    CqvLogCapture log;
    EXPECT_FALSE(filter.executeMain(none, outputs));
    EXPECT_FALSE(filter.executeMain(inputs, noOutput));
    EXPECT_EQ(log.lines().join('\n'),
        "qvDebug: CqvFilterTORM::executeMain : Error: Missing input bitmap!\n"
        "qvDebug: CqvFilterTORM::executeMain : Error: Missing output bitmap!");

    // A cancelled run stops before its work.
    std::atomic<bool> cancel {true};
    // The filter keeps a pointer to the flag, so the flag is declared first and outlives it. It is
    // already true before the run begins.
    CqvFilterTORM cancelled("qvTORM", &cancel);
    // Passing `ok` keeps the expected failure from failing the test inside runOn.
    runOn(cancelled, *in, &ok);
    EXPECT_FALSE(ok);
}
