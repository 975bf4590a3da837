// The selective colour correction filter: activity, the KVL step, the matrices, the mask and
// the parameter checks.
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterSCC.h"
#include "Filters/qvMatrixValue.h"
#include "Masks/qvMaskList.h"
#include "qvColourFilterRuns.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestMasks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using namespace NqvColourFilterRuns;

namespace {
// The first index is the column, the colour being corrected, and the second is the row. One cell
// differs from zero, so an effect on the picture can be traced to that cell. The active matrix is
// not set, so this relies on the filter starting with index 0, the six-colour one.
CqvParameterSet sixColour(int column, int row, short value)
{
    CqvGridT<short> m;
    m.create(6, 6, 0);
    m(unsigned(column), unsigned(row)) = value;
    CqvParameterSet set;
    setMatrixValue(set, "ColorMatrix6", m);
    return set;
}

// The mode goes to input and output alike. The phases are checked with EXPECT because ASSERT needs
// a function that returns nothing; after a failure the pixel returned is whatever the output
// holds.
RGBA8 runOne(CqvFilterSCC& filter, RGBA8 value, EqvColorMode mode = EqvColorMode_RGB)
{
    auto in = makeBitmap<RGBA8>(1, 1, mode);
    pixel(*in, 0, 0) = value;
    auto out = makeBitmap<RGBA8>(1, 1, mode);
    std::vector<CqvBitmapBase*> outputs {out.get()};
    EXPECT_TRUE(runPhases(filter, in.get(), outputs));
    return pixel(*out, 0, 0);
}
} // namespace

TEST(FilterSCC, FreshFilterIsInactiveAndCopies)
{
    CqvFilterSCC filter("qvScc_1", nullptr);
    EXPECT_FALSE(filter.isActive());
    // Being inactive does not mean that a run writes nothing: the output must still receive the
    // input pixel, its fourth channel included.
    EXPECT_EQ(runOne(filter, pixelOf<RGBA8>({200, 100, 50, 9})), pixelOf<RGBA8>({200, 100, 50, 9}));
    EXPECT_EQ(filter.getTypeId(), quint32(0x73636330));
    // Index 1 is the twelve-colour matrix and index 0 the six-colour one, and there is one lock
    // per column. In a fresh filter the first lock is already set.
    EXPECT_EQ(filter.getLocks(1).size(), 12u);
    EXPECT_TRUE(filter.getLocks(1)[0]);
}

TEST(FilterSCC, MatricesKvlAndGrey)
{
    struct Case { const char* what; CqvParameterSet set; RGBA8 in; EqvColorMode mode; RGBA8 expected; };
    CqvParameterSet twelve;
    {
        CqvGridT<short> m;
        m.create(12, 6, 0);
        m(0, 3) = 100;
        setMatrixValue(twelve, "ColorMatrix12", m);
        // The twelve-colour matrix takes part only when index 1 is made active; filling it is not
        // enough.
        twelve.setValue("ActiveColorMatrix", 1);
    }
    // -50 and 50 are accepted as the ends of the range, since 51 is reset in
    // CheckParametersRepairs.
    CqvParameterSet kvlGrey, kvlUp;
    kvlGrey.setValue("KvlValue", -50);
    kvlUp.setValue("KvlValue", 50);
    // The six-colour cell takes the whole red weight of 255 away; with twelve colours 15 of it
    // stays untouched, so 255 - 240 = 15 remains. The grey 129 fits 0.299 * 200 + 0.701 * 100 =
    // 129.9 with the fraction cut. The result 235, 85, 85 fits a spread about that grey of 1.5
    // times the old one, while a fully saturated red is left as it is.
    const Case cases[] = {
        {"six colours", sixColour(0, 3, 100), pixelOf<RGBA8>({255, 0, 0, 5}), EqvColorMode_RGB, pixelOf<RGBA8>({0, 0, 0, 5})},
        {"twelve colours", twelve, pixelOf<RGBA8>({255, 0, 0, 5}), EqvColorMode_RGB, pixelOf<RGBA8>({15, 0, 0, 5})},
        {"grey image copied", sixColour(0, 3, 100), pixelOf<RGBA8>({255, 0, 0, 5}), EqvColorMode_Gray, pixelOf<RGBA8>({255, 0, 0, 5})},
        {"KVL -50 grey", kvlGrey, pixelOf<RGBA8>({200, 100, 100, 5}), EqvColorMode_RGB, pixelOf<RGBA8>({129, 129, 129, 5})},
        {"KVL 50 adaptive", kvlUp, pixelOf<RGBA8>({200, 100, 100, 5}), EqvColorMode_RGB, pixelOf<RGBA8>({235, 85, 85, 5})},
        {"KVL 50 keeps saturated", kvlUp, pixelOf<RGBA8>({255, 0, 0, 5}), EqvColorMode_RGB, pixelOf<RGBA8>({255, 0, 0, 5})},
    };
    for (const Case& c : cases) {
        CqvFilterSCC filter("qvScc_1", nullptr);
        filter.setParameter(c.set);
        EXPECT_EQ(runOne(filter, c.in, c.mode), c.expected) << c.what;
    }
}

TEST(FilterSCC, SixteenBitTwelveColoursUseTheDepthThreshold)
{
    CqvParameterSet set;
    CqvGridT<short> m;
    m.create(12, 6, 0);
    m(0, 3) = 100;
    setMatrixValue(set, "ColorMatrix12", m);
    set.setValue("ActiveColorMatrix", 1);
    CqvFilterSCC filter("qvScc_1", nullptr);
    filter.setParameter(set);
    auto in = makeBitmap<RGB16>(2, 1, EqvColorMode_RGB);
    // The weight of red is its lead over the other channels, 10000 - 6160 = 3840. That is exactly
    // the threshold, so nothing is left to correct and the pixel stays. The second pixel has the
    // weight 65535 and loses 65535 - 3840, which leaves 3840, the 16-bit counterpart of 15 * 256.
    pixel(*in, 0, 0) = pixelOf<RGB16>({10000, 6160, 6160}); // red weight exactly 3840
    pixel(*in, 1, 0) = pixelOf<RGB16>({65535, 0, 0});
    // Input and output are the same bitmap, so the results are read from the input below.
    std::vector<CqvBitmapBase*> outputs {in.get()};
    ASSERT_TRUE(runPhases(filter, in.get(), outputs));
    EXPECT_EQ(pixel(*in, 0, 0), pixelOf<RGB16>({10000, 6160, 6160}));
    EXPECT_EQ(pixel(*in, 1, 0), pixelOf<RGB16>({3840, 0, 0}));
}

TEST(FilterSCC, MaskLimitsTheMatrixAndUnknownMaskTakesAll)
{
    // The mask list is one object shared by the whole program, so the entry outlives this filter
    // and has to be removed at the end of the test.
    CqvSingleton<CqvMaskList>::instance().insertMask("left", new CqvLeftTestMask(0.04, 2.0));
    CqvParameterSet set = sixColour(0, 3, 100);
    set.setValue("SCC_MaskID", "left");
    CqvFilterSCC filter("qvScc_1", nullptr);
    filter.setParameter(set);
    auto in = makeBitmap<RGBA8>(8, 2, EqvColorMode_RGB);
    in->fill(pixelOf<RGBA8>({255, 0, 0, 0}));
    // The mask is laid out in inches: 0.04 inches at 100 dpi are 4 pixels. Columns 0 to 3 lie
    // inside and column 4 is the first outside. Another resolution would move that edge away from
    // the pixels checked below.
    in->setResolutionUnchecked({100.0, 100.0});
    auto out = makeBitmap<RGBA8>(8, 2, EqvColorMode_RGB);
    std::vector<CqvBitmapBase*> outputs {out.get()};
    ASSERT_TRUE(runPhases(filter, in.get(), outputs));
    EXPECT_EQ(pixel(*out, 3, 1), pixelOf<RGBA8>({0, 0, 0, 0})) << "inside";
    EXPECT_EQ(pixel(*out, 4, 1), pixelOf<RGBA8>({255, 0, 0, 0})) << "outside";
    // Only a mask: active, image unchanged.
    CqvFilterSCC maskOnly("qvScc_1", nullptr);
    CqvParameterSet onlyMask;
    onlyMask.setValue("SCC_MaskID", "left");
    maskOnly.setParameter(onlyMask);
    // A mask alone counts as active although there is no correction to limit, so activity must not
    // be read as "the picture will change".
    EXPECT_TRUE(maskOnly.isActive());
    EXPECT_EQ(runOne(maskOnly, pixelOf<RGBA8>({255, 0, 0, 1})), pixelOf<RGBA8>({255, 0, 0, 1}));
    // An unknown mask corrects the whole image.
    set.setValue("SCC_MaskID", "nowhere");
    CqvFilterSCC unknown("qvScc_1", nullptr);
    unknown.setParameter(set);
    // The input is still plain red because the earlier run wrote to a bitmap of its own. Column 7
    // lay outside the left mask, so a black pixel there shows that the whole width was corrected.
    ASSERT_TRUE(runPhases(unknown, in.get(), outputs));
    EXPECT_EQ(pixel(*out, 7, 1), pixelOf<RGBA8>({0, 0, 0, 0}));
    CqvSingleton<CqvMaskList>::instance().removeMask("left");
}

TEST(FilterSCC, CheckParametersRepairs)
{
    CqvFilterSCC filter("qvScc_1", nullptr);
    // Several values lie just past their limits: matrix index 2 with 0 and 1 in use, KVL 51 after
    // 50, column 12 after 11. The lock list has two entries where six are needed. A bad cell or
    // value is reset to 0 and reported, and the rest of the set is still taken.
    CqvParameterSet set = sixColour(2, 1, 250);
    set.setValue("ActiveColorMatrix", 2);
    set.setValue("KvlValue", 51);
    set.setValue("SccXaddress12", 12);
    set.setValue("SccXlocks6", std::vector<bool> {true, false});
    CqvGridT<int> hsl;
    hsl.create(6, 9, 0);
    hsl(0, 1) = 67;
    setMatrixValue(set, "HslMatrix6", hsl);
    CqvLogCapture log;
    filter.setParameter(set);
    EXPECT_EQ(filter.getActiveMatrixIndex(), 0);
    // The getter returns a const grid; the cast serves to call the cell operator for reading, and
    // nothing is written through it.
    EXPECT_EQ(const_cast<CqvGridT<short>&>(filter.getColorMatrix(0))(2, 1), 0);
    EXPECT_EQ(filter.getKvlValue(), 0);
    EXPECT_EQ(filter.getCurrentColumn(1), 0);
    EXPECT_EQ(filter.getLocks(0).size(), 6u);
    EXPECT_EQ(const_cast<CqvGridT<int>&>(filter.getHslMatrix(0))(0, 1), 0);
    for (const char* line : {"Warning: CqvFilterSCC has reset colour matrix type.",
             "Warning: CqvFilterSCC has reset invalid 6-colour matrix value.", "Warning: CqvFilterSCC has reset KVL value.",
             "Warning: CqvFilterSCC has reset invalid HSL-S 6-colour matrix value.",
             "Warning: CqvFilterSCC has reset current colour index in 12-colour mode.",
             "Warning: CqvFilterSCC corrupt colour locks in 6-colour mode."})
        EXPECT_TRUE(log.text().contains(line)) << line;
    // The same values again change nothing.
    CqvParameterSet now;
    filter.getParameter(now);
    // The flag is cleared by hand because the repairs above have set values. Feeding the filter's
    // own, already repaired parameters back must then leave it clear.
    filter.setChanged(false);
    filter.setParameter(now);
    EXPECT_FALSE(filter.isChanged());
}

TEST(FilterSCC, OnePassAndStripsWithAMaskGiveTheSameBytes)
{
    CqvSingleton<CqvMaskList>::instance().insertMask("strips", new CqvLeftTestMask(1.37, 2.0));
    CqvParameterSet set;
    CqvGridT<short> m;
    m.create(12, 6, 0);
    // Each of the twelve columns gets one cell, in row c % 6, with values from -90 in column 0 to
    // 11 * 17 - 90 = 97 in column 11. Corrections of both signs and all six rows take part.
    for (unsigned c = 0; c < 12; ++c) m(c, c % 6) = short(int(c) * 17 - 90);
    setMatrixValue(set, "ColorMatrix12", m);
    set.setValue("ActiveColorMatrix", 1);
    set.setValue("KvlValue", 20);
    set.setValue("SCC_MaskID", "strips");
    auto input = makePicture<RGBA16>(300, 700);
    input->setOrigin({0.25, 0.5});
    CqvFilterSCC serial("qvScc_1", nullptr);
    serial.setParameter(set);
    auto expected = makeBitmap<RGBA16>(300, 700, EqvColorMode_RGB);
    std::vector<CqvBitmapBase*> outputs {expected.get()};
    ASSERT_TRUE(runPhases(serial, input.get(), outputs));
    const auto reference = bytesOf(expected.get());
    // Without this check a filter that merely copies would pass the comparisons below, since all
    // its runs would agree with the input.
    EXPECT_NE(reference, bytesOf(input.get()));
    for (int threads : {1, 16})
        EXPECT_EQ(runInControl("qvScc_1", EqvFilterTypeId_SCC, set, *input, threads), reference) << threads;
    CqvSingleton<CqvMaskList>::instance().removeMask("strips");
}

// The panel edits the filter while a run goes on: the run keeps the values it started with, and
// the filter stays changed afterwards so that the image is corrected again; a run without edits
// leaves it clean.
TEST(FilterSCC, AnEditDuringARunAsksForAnotherRun)
{
    CqvFilterSCC filter("qvScc_1", nullptr);
    filter.setParameter(sixColour(0, 3, 100));
    auto in = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    pixel(*in, 0, 0) = pixelOf<RGBA8>({255, 0, 0, 0});
    auto out = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    const std::vector<CqvBitmapBase*> inputs {in.get()};
    std::vector<CqvBitmapBase*> outputs {out.get()};

    ASSERT_TRUE(runPhases(filter, in.get(), outputs));
    EXPECT_FALSE(filter.isChanged());

    struct Edit
    {
        const char* what;
        std::function<void(CqvFilterSCC&)> edit;
    };
    // Two of these edits would leave nothing to correct if the run used them: the first clears the
    // one filled cell, and the third selects the empty twelve-colour matrix. The black pixel
    // expected below can therefore come only from the values held by the run.
    const Edit edits[] = {
        {"a cell", [](CqvFilterSCC& f) { f.setColorCell(0, 0, 3, 0); }},
        {"the KVL value", [](CqvFilterSCC& f) { f.setKvlValue(10); }},
        {"the matrix", [](CqvFilterSCC& f) { f.setActiveMatrixIndex(1); }},
        {"the mask", [](CqvFilterSCC& f) { f.setMaskId("somewhere"); }},
    };
    for (const Edit& e : edits) {
        CqvFilterSCC running("qvScc_1", nullptr);
        running.setParameter(sixColour(0, 3, 100));
        // The edit must come after setupForRun, where the run takes its values, and before
        // executeMain, where they are used. Made earlier, it would simply be part of the run.
        ASSERT_TRUE(running.setupForRun(inputs) && running.executePre(inputs, outputs)) << e.what;
        e.edit(running);
        // During a run isActive answers for the values of the run, not for the edited ones.
        EXPECT_TRUE(running.isActive()) << e.what;
        ASSERT_TRUE(running.executeMain(inputs, outputs)) << e.what;
        EXPECT_EQ(pixel(*out, 0, 0), pixelOf<RGBA8>({0, 0, 0, 0})) << e.what << ": the run's own values";
        ASSERT_TRUE(running.executePost(inputs, outputs) && running.executePostFull(inputs, outputs));
        running.afterRun();
        EXPECT_TRUE(running.isChanged()) << e.what;
    }
}
