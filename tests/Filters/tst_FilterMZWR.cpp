// The colour-to-grey filter: grey values, luminance values through the colour matrix, the
// convert switch, output formats and the parameter routes.
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterMZWR.h"
#include "qvColourFilterRuns.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using namespace NqvColourFilterRuns;

namespace {
// Red comes first and yellow second, as the cases below use them. Fewer than six values are
// allowed; the filter fills the rest with 0.
CqvParameterSet luminance(std::vector<int> values)
{
    CqvParameterSet set;
    set.setValue("LuminanceValues", values);
    return set;
}

// Builds a new filter for each call, so no setting carries over between cases. The run is checked
// with EXPECT_TRUE because the ASSERT macros need a function returning void.
int greyOf(const CqvParameterSet& set, RGBA8 value)
{
    CqvFilterMZWR filter("qvMzwr", nullptr);
    filter.setParameter(set);
    auto in = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    pixel(*in, 0, 0) = value;
    auto out = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    std::vector<CqvBitmapBase*> outputs {out.get()};
    EXPECT_TRUE(runPhases(filter, in.get(), outputs));
    return pixel(*out, 0, 0)[0];
}
} // namespace

TEST(FilterMZWR, GreyValues)
{
    struct Case { const char* what; std::vector<int> lum; RGBA8 in; int grey; };
    // Results are cut off, not rounded: 200, 50, 50 gives 0.299 x 200 + 0.701 x 50 = 94.85, hence
    // 94. Positive values darken their colour and negative ones brighten it, so pure red ends at 0
    // for 100 and at 255 for -100. In the yellow case red falls from 200 to 140 and green from 150
    // to 90, while blue adds nothing to the sum. Equal channels carry no colour, so 77 stays 77
    // whatever the six values are.
    const Case cases[] = {
        {"default pale red", {0, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({200, 100, 100, 0}), 129},
        {"default grey", {0, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({128, 128, 128, 0}), 128},
        {"default white", {0, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({255, 255, 255, 0}), 255},
        {"red 10", {10, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({200, 50, 50, 0}), 49},
        {"without red 10", {0, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({200, 50, 50, 0}), 94},
        {"yellow 20", {0, 20, 0, 0, 0, 0}, pixelOf<RGBA8>({200, 150, 50, 0}), int(0.587f * 90 + 0.299f * 140)},
        {"red -100", {-100, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({255, 0, 0, 0}), 255},
        {"red 100", {100, 0, 0, 0, 0, 0}, pixelOf<RGBA8>({255, 0, 0, 0}), 0},
        {"neutral untouched", {100, -100, 50, 20, 70, 90}, pixelOf<RGBA8>({77, 77, 77, 0}), 77},
    };
    for (const Case& c : cases) EXPECT_EQ(greyOf(luminance(c.lum), c.in), c.grey) << c.what;
}

// Red 100 turns pure red black, so the two pixels are easy to tell apart: the one with mask 0
// keeps its colour and gives int(0.299 x 255) = 76 in RGB, or channel 0 = 255 in Lab, and the
// other gives 0.
TEST(FilterMZWR, MaskKeepsTheOriginalColourOfItsZeroPixels)
{
    CqvFilterMZWR filter("qvMzwr", nullptr);
    filter.setParameter(luminance({100, 0, 0, 0, 0, 0}));
    for (bool lab : {false, true}) {
        auto in = makeBitmap<RGBA8>(2, 1, lab ? EqvColorMode_Lab : EqvColorMode_RGB);
        in->fill(pixelOf<RGBA8>({255, 0, 0, 0}));
        auto mask = makeBitmap<G8>(2, 1, EqvColorMode_Gray);
        // The smallest non-zero mask value already selects the full correction; the expected 0
        // leaves no room for blending by mask strength.
        pixel(*mask, 1, 0)[0] = 1;
        auto out = makeBitmap<G8>(2, 1, EqvColorMode_Gray);
        std::vector<CqvBitmapBase*> inputs {in.get(), mask.get()}, outputs {out.get()};
        // The colour mode differs between the two rounds, so each one goes through setup, main
        // step and afterRun again with the same filter.
        ASSERT_TRUE(filter.setupForRun(inputs));
        ASSERT_TRUE(filter.executeMain(inputs, outputs));
        filter.afterRun();
        // Lab takes channel 0 of the corrected pixel, which the matrix turned black.
        EXPECT_EQ(pixel(*out, 0, 0)[0], lab ? 255 : int(double(0.299f) * 255)) << lab;
        EXPECT_EQ(pixel(*out, 1, 0)[0], 0) << lab;
    }
}

TEST(FilterMZWR, ConvertOffCopiesAndFormats)
{
    CqvFilterMZWR filter("qvMzwr", nullptr);
    CqvParameterSet off;
    off.setValue("Convert", false);
    filter.setParameter(off);
    EXPECT_FALSE(filter.isActive());
    // Switching the conversion off makes the filter inactive but does not count as a departure
    // from the defaults.
    EXPECT_TRUE(filter.hasDefaults(-1));
    auto in = makePicture<RGB16>(5, 3);
    std::vector<CqvBitmapBase*> inputs {in.get()};
    ASSERT_TRUE(filter.setupForRun(inputs));
    // Without conversion the output format follows the input, so the main step can copy byte for
    // byte.
    EXPECT_EQ(filter.getNewPixelType(), qvPixelTypeIdRGB16);
    EXPECT_EQ(filter.getNewColorMode(), int(EqvColorMode_RGB));
    auto out = makeBitmap<RGB16>(5, 3, EqvColorMode_RGB);
    std::vector<CqvBitmapBase*> outputs {out.get()};
    ASSERT_TRUE(filter.executeMain(inputs, outputs));
    filter.afterRun();
    EXPECT_EQ(bytesOf(out.get()), bytesOf(in.get()));
    // Convert on: 16-bit inputs give 16-bit grey; 8-bit grey is refused.
    CqvFilterMZWR on("qvMzwr", nullptr);
    ASSERT_TRUE(on.setupForRun(inputs));
    EXPECT_EQ(on.getNewPixelType(), qvPixelTypeIdGray16);
    EXPECT_EQ(on.getNewColorMode(), int(EqvColorMode_Gray));
    auto grey = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    CqvLogCapture log;
    // A failing setup is reported by false and a log line, not by an exception.
    EXPECT_FALSE(on.setupForRun({grey.get()}));
    EXPECT_TRUE(log.text().contains("CqvFilterMZWR::setupForRun : Error: Input bitmap's pixel type is not supported!"));
    // A colour output is refused.
    ASSERT_TRUE(on.setupForRun(inputs));
    // The list still holds the RGB16 bitmap of the copy run, which no longer fits now that
    // conversion is on.
    EXPECT_FALSE(on.executeMain(inputs, outputs));
    EXPECT_TRUE(log.text().contains("CqvFilterMZWR::executeMain : Error: Output bitmap has wrong color mode!"));
}

TEST(FilterMZWR, ParameterChecksAndRoutes)
{
    CqvFilterMZWR filter("qvMzwr", nullptr);
    CqvLogCapture log;
    // 150 is out of range and becomes 0 instead of being limited to 100; its neighbours 5 and -7
    // are kept and the three absent values are filled with 0.
    filter.setParameter(luminance({5, 150, -7}));
    EXPECT_EQ(filter.getLuminanceValues(), (std::vector<int> {5, 0, -7, 0, 0, 0}));
    EXPECT_TRUE(log.text().contains("Warning: CqvFilterMZWR has reset luminance value 1."));
    EXPECT_EQ(filter.getNewPixelType(), 4) << "10 became 4";
    EXPECT_EQ(filter.getNewColorMode(), 1);
    struct Case { double r, g, b; bool reset; };
    // The first weights add up to 1.5 and are replaced by the defaults; the second add up to 1 and
    // are kept.
    for (const Case c : {Case {0.5, 0.5, 0.5, true}, Case {0.2, 0.7, 0.1, false}}) {
        CqvFilterMZWR weighted("qvMzwr", nullptr);
        CqvParameterSet set;
        set.setValue("WeightRed", c.r);
        set.setValue("WeightGreen", c.g);
        set.setValue("WeightBlue", c.b);
        weighted.setParameter(set);
        float r, g, b;
        weighted.getWeights(r, g, b);
        EXPECT_EQ(r, c.reset ? 0.299f : float(c.r)) << c.r;
        EXPECT_EQ(weighted.hasDefaults(-1), c.reset);
    }
    // Post-processing switches convert back on whatever "Convert" says.
    CqvParameterSet off;
    off.setValue("Convert", false);
    filter.setParameter(off);
    EXPECT_FALSE(filter.isConvert());
    CqvParameterSet post;
    post.setValue("Convert", false);
    post.setValue("PostProcessingMode", true);
    filter.setParameter(post);
    EXPECT_TRUE(filter.isConvert());
    // An edit through the panel during a run leaves the filter changed; no edit clears it. The
    // whole-image step hands the input's gamma on to the grey output, whatever the output had.
    auto in = makePicture<RGBA8>(4, 2);
    in->setGamma(1.8f);
    auto out = makeBitmap<G8>(4, 2, EqvColorMode_Gray);
    std::vector<CqvBitmapBase*> inputs {in.get()}, outputs {out.get()}, none;
    // The order matters: the first round leaves the filter changed, so the second proves that a
    // run without an edit clears that state.
    for (bool edit : {true, false}) {
        ASSERT_TRUE(filter.setupForRun(inputs));
        if (edit) filter.setParameterHelper(luminance({1, 2, 3, 4, 5, 6}), true);
        ASSERT_TRUE(filter.executeMain(inputs, outputs));
        // Puts a different gamma in place before the step; otherwise the 1.8 left by the first
        // round would let the second pass without any transfer.
        out->setGamma(1.0f);
        ASSERT_TRUE(filter.executePostFull(inputs, outputs));
        EXPECT_FLOAT_EQ(out->getGamma(), 1.8f);
        filter.afterRun();
        EXPECT_EQ(filter.isChanged(), edit);
    }
    EXPECT_TRUE(filter.executePostFull(inputs, none)) << "no output: nothing to hand the gamma to";
    // Without an input the step still succeeds, and the output keeps the 1.8 it got in the loop.
    EXPECT_TRUE(filter.executePostFull(none, outputs));
    EXPECT_FLOAT_EQ(out->getGamma(), 1.8f);
}

// One direct pass over the whole picture serves as the reference for runs through the control with
// 1 and with 16 threads, so neither the split into strips nor the thread count may alter a byte.
TEST(FilterMZWR, OnePassAndStripsOnAnyThreadsGiveTheSameBytes)
{
    auto input = makePicture<RGBA16>(300, 700);
    // All six values are non-zero and their signs alternate, so darkening and brightening both
    // take part.
    const CqvParameterSet set = luminance({40, -30, 20, -10, 60, -80});
    CqvFilterMZWR serial("qvMzwr", nullptr);
    serial.setParameter(set);
    std::vector<CqvBitmapBase*> inputs {input.get()};
    ASSERT_TRUE(serial.setupForRun(inputs));
    // The direct call needs an output made by hand, and it has to be 16-bit grey to match the
    // 16-bit input.
    auto expected = makeBitmap<G16>(300, 700, EqvColorMode_Gray);
    std::vector<CqvBitmapBase*> outputs {expected.get()};
    ASSERT_TRUE(serial.executeMain(inputs, outputs));
    serial.afterRun();
    const auto reference = bytesOf(expected.get());
    for (int threads : {1, 16})
        EXPECT_EQ(runInControl("qvMzwr", EqvFilterTypeId_MZWR, set, *input, threads), reference) << threads;
}
