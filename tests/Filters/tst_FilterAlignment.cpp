/*
 * Tests the alignment filter in its two methods: method 0 measures how far an infrared image is
 * shifted against the colour image, method 1 measures a second exposure and blends it into the
 * output. Generated pictures with a known shift give the expected offsets. Some tests call one
 * step directly after the set-up, runFilter walks through the phases in order, and
 * measureThroughControl sends the images through a whole control. The measured offset travels as a
 * parameter of the output bitmap. Limits come from the shared options singleton, which the fixture
 * sets before each test.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessItem.h"
#include "Filters/qvFilterAlignment.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvMatchingMulti.h"
#include "Options/qvFilterOptions.h"
#include "qvAlignmentTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestPoolThreads.h"

#include <QtCore/QMutexLocker>

#include <gtest/gtest.h>

#include <memory>

using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestPixels::F1;
using NqvTestPixels::G16;
using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA16;
using NqvTestPixels::RGBA8;
namespace Images = NqvAlignmentTestImages;

namespace {
// The options live in a singleton that outlasts a test. The offset limits of 20 are what the
// expected margins are based on, and the scanner maximum is put back to 0 afterwards because
// several tests change it.
class FilterAlignment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
        options.setMaximumIQlrOffsetGlobal(20);
        options.setMaximumIQlrOffsetCurrentSource(20);
        options.setMaximumDeepstackOffset(20);
        options.setScannerMaxResolution(0);
    }
    void TearDown() override { CqvSingleton<CqvFilterOptions>::instance().setScannerMaxResolution(0); }
};

// Values go in as raw text, which lets a test supply malformed numbers and stray blanks as well as
// the normal stored form.
CqvParameterSet setOf(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    CqvParameterSet set;
    for (const auto& e : entries) set.setValue(e.first, e.second);
    return set;
}

// The filter hands its measurement on inside the output's parameter set, so this is what a later
// filter would find there.
std::vector<QPoint> offsetsIn(const CqvBitmapBase& bitmap)
{
    QVector<QPoint> points;
    bitmap.getParameterSet().getPointList("Alignment_OffsetsIQLR", points);
    return std::vector<QPoint>(points.begin(), points.end());
}

// The control's run of the filter's phases without strips; the output made as the control
// makes it, from the first input.
struct SqvRun
{
    // Stays false unless each phase in runFilter reports success.
    bool ok = false;
    std::unique_ptr<CqvBitmapBase> output;
};

SqvRun runFilter(CqvFilterAlignment& filter, const std::vector<CqvBitmapBase*>& inputs)
{
    SqvRun run;
    run.output.reset(inputs[0]->createEmptyCopy());
    run.output->createBitmap(inputs[0]->getSize(), inputs[0]->getColorMode(), 0);
    std::vector<CqvBitmapBase*> outputs {run.output.get()};
    // The chain stops at the first phase that returns false, so a later phase never runs on a
    // failed earlier one. The clean-up call after it runs in either case, which lets the same
    // filter be used for another run.
    run.ok = filter.setupForRun(inputs) && filter.executePre(inputs, outputs)
        && filter.executeMain(inputs, outputs) && filter.executePost(inputs, outputs)
        && filter.executePostFull(inputs, outputs);
    filter.afterRun();
    return run;
}

// Scanner 42 stands for a scanner without special treatment: it has the general clip threshold and
// marks no neighbours of a clipped sample.
CqvParameterSet methodSet(int method, int scannerId = 42)
{
    CqvParameterSet set;
    set.setValue("Alignment_AlignmentMethod", method);
    set.setValue("General_ScannerID", scannerId);
    return set;
}

// Collects the samples row by row as one flat list, y * width + x pixels in, and copies only width
// * channels per row so that padding never enters a comparison. The cast result is used unchecked:
// P has to be the bitmap's real pixel type.
template<class P>
std::vector<typename P::SampleType> samplesOf(const CqvBitmapBase& bitmap)
{
    const auto& typed = *CqvBitmapT<P>::castFrom(&bitmap);
    std::vector<typename P::SampleType> all;
    for (int y = 0; y < typed.getHeight(); ++y) {
        const auto* s = typed.getLineRef(y).get()->data();
        all.insert(all.end(), s, s + qint64(typed.getWidth()) * P::channels);
    }
    return all;
}
} // namespace

// ---- parameters ---------------------------------------------------------------------------

TEST_F(FilterAlignment, OffsetTextGivesAtMostItsFirstPoint)
{
    struct Case
    {
        const char* text;
        std::vector<QPoint> expected;
    };
    // The text is a count followed by x and y values. "1 5" lacks a complete pair and gives no
    // point, "2 1 2 3 4" gives only (1, 2), and a part that is not a number reads as 0.
    const Case cases[] = {
        {"1 5", {}},
        {"2 1 2 3 4", {QPoint(1, 2)}},
        {"1 3 -2 ", {QPoint(3, -2)}},
        {"1 x 4 ", {QPoint(0, 4)}},
        // Empty parts are kept: a double blank moves the point's place.
        {"1  3 -2", {QPoint(0, 3)}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SqvAlignmentParameters p;
        // The preset point tells a cleared list from an untouched one: a key that is present but
        // holds no usable point must empty the list.
        p.offsets = {QPoint(9, 9)};
        CqvFilterAlignment::readParameters(p, setOf({{"Alignment_OffsetsIQLR", c.text}}));
        EXPECT_EQ(p.offsets, c.expected) << c.text;
    }
    // An absent key leaves the offsets, and every other field, as they were.
    SqvAlignmentParameters kept;
    kept.offsets = {QPoint(9, 9)};
    kept.scannerId = 5;
    CqvFilterAlignment::readParameters(kept, CqvParameterSet());
    EXPECT_EQ(kept.offsets, std::vector<QPoint> {QPoint(9, 9)});
    EXPECT_EQ(kept.scannerId, 5);
}

TEST_F(FilterAlignment, UnknownMethodsBecomeTheInfraredAlignment)
{
    struct Case
    {
        const char* text;
        int expected;
        bool warned;
    };
    const Case cases[] = {{"7 ", 0, true}, {"-1 ", 0, true}, {"1 ", 1, false}, {"0 ", 0, false}};
    for (const Case& c : cases) {
        CqvLogCapture log;
        SqvAlignmentParameters p;
        CqvFilterAlignment::readParameters(p, setOf({{"Alignment_AlignmentMethod", c.text}}));
        EXPECT_EQ(p.alignmentMethod, c.expected) << c.text;
        // Compared with the expected flag rather than merely looked for, so a warning about a
        // valid method fails the case too.
        EXPECT_EQ(log.lines().contains("qvDebug: Warning: CqvFilterAlignment has reset alignment method."),
            c.warned)
            << c.text;
    }
}

TEST_F(FilterAlignment, ChangesSetTheChangedFlagAndTravelThroughGetParameter)
{
    CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
    EXPECT_TRUE(filter.isChanged());
    // A new filter starts out as changed, so the flag is cleared before each step that is to prove
    // something about it.
    filter.setChanged(false);
    // The post-processing flag alone.
    filter.setParameter(setOf({{"PostProcessingMode", "TRUE "}}));
    EXPECT_TRUE(filter.isChanged());
    filter.setChanged(false);
    filter.setParameter(setOf({{"PostProcessingMode", "TRUE "}}));
    EXPECT_FALSE(filter.isChanged());
    // The same record again changes nothing; a new offset does.
    CqvParameterSet set = methodSet(0, 0);
    // Together with method 0 and scanner 0 this has to equal what the filter already holds,
    // otherwise the flag would be set. That is why the helper's default scanner 42 is not used
    // here.
    set.setValue("Alignment_allowSavedOffsets", false);
    set.setValue("Alignment_OffsetsIQLR", QVector<QPoint>());
    filter.setParameter(set);
    EXPECT_FALSE(filter.isChanged());
    set.setValue("Alignment_OffsetsIQLR", QVector<QPoint> {QPoint(3, -2)});
    filter.setParameter(set);
    EXPECT_TRUE(filter.isChanged());

    CqvParameterSet out;
    filter.getParameter(out);
    // Method, scanner, saved-offset permission and offsets are written out. The post-processing
    // flag influences isChanged but is not part of the returned set.
    EXPECT_EQ(out.size(), 4);
    EXPECT_FALSE(out.contains("PostProcessingMode"));
    QString text;
    out.getString("Alignment_OffsetsIQLR", text);
    // The written form is the count, then x and y, with a blank after each number; readParameters
    // takes the same form back.
    EXPECT_EQ(text, "1 3 -2 ");

    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    CqvParameterSet copied;
    copy->getParameter(copied);
    // The clone has to carry the parameters over, including the offset set above, so both sets
    // compare equal.
    EXPECT_EQ(copied, out);
    EXPECT_EQ(copy->getTypeId(), quint32(EqvFilterTypeId_Alignment));
    EXPECT_EQ(copy->getInterface(), nullptr);
}

TEST_F(FilterAlignment, InputChecksPerMethod)
{
    auto rgb16 = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    auto rgba8 = makeBitmap<RGBA8>(8, 8, EqvColorMode_RGB);
    auto grey8 = makeBitmap<G8>(8, 8, EqvColorMode_Gray);
    auto grey16 = makeBitmap<G16>(8, 8, EqvColorMode_Gray);
    auto rgb16b = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    auto floats = makeBitmap<F1>(8, 8, EqvColorMode_Gray);
    // Never given a size, so it is a valid pointer to a bitmap without pixels, a different case
    // from the null entry.
    CqvBitmapT<RGB16> empty;
    struct Case
    {
        const char* what;
        std::vector<CqvBitmapBase*> inputs;
        // The expected answers for method 0 and method 1 on the same list. A single 16-bit colour
        // image suits both, but a pair suits at most one of them, depending on whether the second
        // image is grey or colour.
        bool infrared, deepstack;
    };
    const Case cases[] = {
        {"none", {}, false, false},
        {"one 16-bit colour image", {rgb16.get()}, true, true},
        {"8-bit colour with 8-bit infrared", {rgba8.get(), grey8.get()}, true, false},
        {"16-bit colour with 16-bit infrared", {rgb16.get(), grey16.get()}, true, false},
        {"colour second input", {rgb16.get(), rgb16b.get()}, false, true},
        {"float infrared", {rgb16.get(), floats.get()}, false, false},
        {"null entry", {rgb16.get(), nullptr}, false, false},
        {"bitmap without storage", {rgb16.get(), &empty}, false, false},
        {"8-bit exposures", {rgba8.get(), rgba8.get()}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CqvFilterAlignment::checkInputBitmaps(c.inputs, 0), c.infrared) << c.what;
        EXPECT_EQ(CqvFilterAlignment::checkInputBitmaps(c.inputs, 1), c.deepstack) << c.what;
        // Method 2 does not exist, so even lists that the other methods accept are refused.
        EXPECT_FALSE(CqvFilterAlignment::checkInputBitmaps(c.inputs, 2)) << c.what;
    }
}

// ---- scanner values -----------------------------------------------------------------------

TEST_F(FilterAlignment, ClipThresholdAndMarginsFollowTheScannerAndResolution)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    struct Case
    {
        const char* what;
        int method, scanner;
        double gain, dpi;
        int maxResolution;
        int clip, margin;
    };
    // For method 0 the margin is 2 percent of the resolution, at most 20: 600 dpi gives 12, 2400
    // dpi would give 48 and stops at 20. For method 1 it is 20 scaled by resolution over scanner
    // maximum: 2000 of 4000 gives 10, and 100 of 4000 gives 0.5, raised to 2. With a maximum of 0
    // it is 2 as well.
    const Case cases[] = {
        {"gain 1", 0, 42, 1.0, 2400, 0, 63767, 20},
        {"the IntelliScan 5000", 0, 4004898, 1.0, 2400, 0, 47767, 20},
        {"gain 2", 0, 42, 2.0, 2400, 0, 48267, 20},
        {"gain 0", 0, 42, 0.0, 2400, 0, 0, 20},
        {"20 dpi: 0.4 rounds to no search", 0, 42, 1.0, 20, 0, 63767, 0},
        {"100 dpi: the minimum of 2", 0, 42, 1.0, 100, 0, 63767, 2},
        {"600 dpi", 0, 42, 1.0, 600, 0, 63767, 12},
        {"637.5 dpi: 12.75 rounds to 13", 0, 42, 1.0, 637.5, 0, 63767, 13},
        {"Deepstack without the scanner's maximum", 1, 42, 1.0, 1200, 0, 63767, 2},
        {"Deepstack at half the maximum", 1, 42, 1.0, 2000, 4000, 63767, 10},
        {"Deepstack at the maximum", 1, 42, 1.0, 4000, 4000, 63767, 20},
        {"Deepstack far below the maximum", 1, 42, 1.0, 100, 4000, 63767, 2},
    };
    for (const Case& c : cases) {
        // The maximum is not an argument of the calls below; the filter takes it from the shared
        // options, so it has to be in place first.
        options.setScannerMaxResolution(c.maxResolution);
        CqvFilterAlignment filter("qvAlignment", nullptr);
        filter.setParameter(methodSet(c.method, c.scanner));
        auto image = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
        filter.setupForRun({image.get()});
        const SqvAlignmentScannerParameters p
            = filter.getFilterParameterScanner(c.scanner, c.gain, c.dpi, c.dpi);
        EXPECT_EQ(p.clipThreshold, c.clip) << c.what;
        EXPECT_EQ(p.marginTop, c.margin) << c.what;
        EXPECT_EQ(p.marginBottom, c.margin) << c.what;
        EXPECT_EQ(p.marginLeft, c.margin) << c.what;
        EXPECT_EQ(p.marginRight, c.margin) << c.what;
    }
    CqvLogCapture log;
    CqvFilterAlignment filter("qvAlignment", nullptr);
    // Scanner 0 means that no id was set, which is reported in the log.
    filter.getFilterParameterScanner(0, 1.0, 300, 300);
    EXPECT_TRUE(
        log.lines().contains("qvDebug: CqvFilterAlignment::getFilterParameterScanner(): scannerID not set"));
}

TEST_F(FilterAlignment, DeepstackFactorOutsideZeroToFourIsGainZero)
{
    struct Case
    {
        const char* text;
        double gain;
    };
    // The upper bound 4 is still accepted, 4.5 is not. Negative numbers, text and nan all end as
    // gain 0 instead of reaching the division of the samples.
    const Case cases[] = {{"2.0000000000000000e+00 ", 2.0}, {"4 ", 4.0}, {"4.5 ", 0.0}, {"-1 ", 0.0},
        {"abc ", 0.0}, {"nan ", 0.0}};
    for (const Case& c : cases) {
        auto first = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
        auto second = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
        // The factor belongs to the second exposure and is read from that bitmap's parameters, not
        // from the filter's settings.
        second->setParameterSet(setOf({{"DeepstackFactor", c.text}}));
        CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
        filter.setParameter(methodSet(1));
        CqvLogCapture log;
        // An unusable factor is no reason to fail the set-up: it returns true and leaves only the
        // warning and a gain of 0.
        ASSERT_TRUE(filter.setupForRun({first.get(), second.get()})) << c.text;
        EXPECT_EQ(filter.getScannerParameters().analogGainValue, c.gain) << c.text;
        EXPECT_EQ(log.lines().contains("qvDebug: GqvParam_Warning: CqvFilterAlignment::setupForRun error: "
                                       "analogGainValue input not valid!"),
            c.gain == 0.0)
            << c.text;
    }
}

// ---- pass-through and saved offsets -------------------------------------------------------

TEST_F(FilterAlignment, IncompleteInputsPassThroughUnmeasured)
{
    auto image = Images::makePicture(100, 80, 2400);
    auto narrow = Images::makeInfrared(98, 80, 0, 0);
    auto partial = Images::makePicture(100, 80, 2400);
    // Only the first 40 of 80 rows count as filled, so the image has the right size but is not
    // ready to be measured.
    partial->setLegalRectBottom(40);
    auto infrared = Images::makeInfrared(100, 80, 0, 0);
    struct Case
    {
        const char* what;
        std::vector<CqvBitmapBase*> inputs;
        const char* message;
    };
    // A null message means that no particular log line is demanded for the case.
    const Case cases[] = {
        {"one input", {image.get()}, nullptr},
        {"infrared 2 pixels narrower", {image.get(), narrow.get()},
            "qvDebug: CqvFilterAlignment::setupForRun: bitmap sizes wrong 100/80 vs 98/80"},
        {"image not complete", {partial.get(), infrared.get()},
            "qvDebug: CqvFilterAlignment::setupForRun: legal rectt bottom wrong"},
    };
    for (const Case& c : cases) {
        CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
        filter.setParameter(methodSet(0));
        CqvLogCapture log;
        const SqvRun run = runFilter(filter, c.inputs);
        EXPECT_TRUE(run.ok) << c.what;
        // The flag is cleared although nothing was measured, so passing the image through counts
        // as a finished run.
        EXPECT_FALSE(filter.isChanged()) << c.what;
        // Without a measurement the key must be missing altogether; an offset of (0, 0) would
        // claim that one had been made.
        EXPECT_FALSE(run.output->getParameterSet().contains("Alignment_OffsetsIQLR")) << c.what;
        EXPECT_EQ(samplesOf<RGB16>(*run.output), samplesOf<RGB16>(*c.inputs[0])) << c.what;
        if (c.message)
            EXPECT_TRUE(log.lines().contains(c.message)) << c.what << "\n" << log.text().toStdString();
    }
}

TEST_F(FilterAlignment, SavedOffsetsAreWrittenWithoutMeasuring)
{
    auto image = Images::makePicture(300, 300, 2400);
    // The true shift (1, 1) differs from the saved (5, -3), so the offset in the output shows
    // whether the filter measured or used the stored value.
    auto infrared = Images::makeInfrared(300, 300, 1, 1);
    CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
    CqvParameterSet set = methodSet(0);
    set.setValue("Alignment_OffsetsIQLR", "1 5 -3 ");
    set.setValue("Alignment_allowSavedOffsets", "TRUE ");
    filter.setParameter(set);
    CqvLogCapture log;
    const SqvRun run = runFilter(filter, {image.get(), infrared.get()});
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(offsetsIn(*run.output), std::vector<QPoint> {QPoint(5, -3)});
    EXPECT_FALSE(log.text().contains("found alignments"));
    EXPECT_FALSE(filter.isChanged());

    // Without either flag the stored offset is dropped and the run measures; in post-processing
    // mode the stored offset is used.
    CqvFilterAlignment plain("qvAlignmentIQLR", nullptr);
    // The set still contains the offset (5, -3); only the permission to use it is withdrawn.
    set.setValue("Alignment_allowSavedOffsets", false);
    plain.setParameter(set);
    EXPECT_NE(offsetsIn(*runFilter(plain, {image.get(), infrared.get()}).output),
        std::vector<QPoint> {QPoint(5, -3)});
    // The permission stays false here, so this shows that post-processing mode is sufficient by
    // itself.
    set.setValue("PostProcessingMode", true);
    plain.setParameter(set);
    EXPECT_EQ(offsetsIn(*runFilter(plain, {image.get(), infrared.get()}).output),
        std::vector<QPoint> {QPoint(5, -3)});

    // Deepstack does not take saved offsets: it says so and measures.
    auto first = Images::makePicture(100, 100, 600);
    auto second = Images::makeSecondExposure(100, 100, 600, 0, 0);
    CqvFilterAlignment deepstack("qvAlignmentDeepstack", nullptr);
    CqvParameterSet ds = methodSet(1);
    ds.setValue("Alignment_OffsetsIQLR", "1 5 -3 ");
    ds.setValue("Alignment_allowSavedOffsets", true);
    deepstack.setParameter(ds);
    log.take();
    // The run still succeeds; the stored offset leads to a log line, not to a failure.
    EXPECT_TRUE(runFilter(deepstack, {first.get(), second.get()}).ok);
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvFilterAlignment::executePostFull: reached default case -> "
                                     "report this to Dev (position 1)!"));
}

// ---- the infrared measurement -------------------------------------------------------------

TEST_F(FilterAlignment, BlockSizeAndSearchFollowTheResolution)
{
    struct Case
    {
        double dpi;
        int block;
        bool searched;
    };
    // Blocks grow as soon as the resolution passes 600 dpi: 600 gives 120 and 600.6 gives 150. At
    // 20 dpi the margin rounds to 0, there is nothing to search, and the block size stays 0.
    const Case cases[] = {{600.0, 120, true}, {600.6, 150, true}, {20.0, 0, false}};
    for (const Case& c : cases) {
        auto image = Images::makePicture(400, 400, c.dpi);
        auto infrared = Images::makeInfrared(400, 400, 0, 0);
        CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
        filter.setParameter(methodSet(0));
        ASSERT_TRUE(filter.setupForRun({image.get(), infrared.get()}));
        // Two wrong points are put in to show that the list is replaced and not appended to. The
        // single point (0, 0) is expected even when the search is skipped and the function returns
        // false.
        std::vector<QPoint> result {QPoint(7, 7), QPoint(8, 8)};
        const bool found = filter.findAlignmentIQLR(image.get(), infrared.get(), result);
        EXPECT_EQ(filter.getBlockHeight(), c.block) << c.dpi;
        EXPECT_EQ(filter.getBlockWidth(), c.block) << c.dpi;
        EXPECT_EQ(result, std::vector<QPoint> {QPoint(0, 0)}) << c.dpi;
        EXPECT_EQ(found, c.searched) << c.dpi;
    }
}

TEST_F(FilterAlignment, FewUsableBlocksAreWarnedAbout)
{
    // 100 dpi: margins 2, blocks 120, windows 124: a 260 x 130 image holds one band of two.
    auto image = Images::makePicture(260, 130, 100);
    auto infrared = Images::makeInfrared(260, 130, 0, 0);
    CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
    filter.setParameter(methodSet(0));
    ASSERT_TRUE(filter.setupForRun({image.get(), infrared.get()}));
    CqvLogCapture log;
    std::vector<QPoint> result;
    filter.findAlignmentIQLR(image.get(), infrared.get(), result);
    // Two windows of 124 fit into 260 columns but a third does not, and 130 rows have no room for
    // a second band.
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvFilterAlignment::findAlignmentIQLR(): Warning only 2 usable block for alignment."))
        << log.text().toStdString();
}

TEST_F(FilterAlignment, AShiftOnTheEdgeOfTheRangeIsNotTrusted)
{
    // 2400 dpi: margins 20; the infrared moved by 20 rows lies on the edge.
    auto image = Images::makePicture(600, 500, 2400);
    auto infrared = Images::makeInfrared(600, 500, 0, 20);
    CqvFilterAlignment filter("qvAlignmentIQLR", nullptr);
    CqvParameterSet set = methodSet(0);
    // Saving is allowed on purpose: a trusted result would be kept in the filter's parameters, so
    // the empty list below shows that this one was rejected.
    set.setValue("Alignment_allowSavedOffsets", true);
    filter.setParameter(set);
    const SqvRun run = runFilter(filter, {image.get(), infrared.get()});
    EXPECT_TRUE(run.ok);
    // The run does not fail; it falls back to no shift in the output. A match at the limit could
    // belong to a better one just outside the search range.
    EXPECT_EQ(offsetsIn(*run.output), std::vector<QPoint> {QPoint(0, 0)});
    EXPECT_TRUE(filter.getParameters().offsets.empty());
    EXPECT_FALSE(filter.isChanged());
}

namespace {
struct SqvMeasured
{
    std::vector<QPoint> offsets;
    // 99 lies outside all tested shifts, so if measureThroughControl returns early the comparison
    // fails instead of passing by chance.
    qint64 irOffsetX = 99, irOffsetY = 99;
    bool changed = false;
    // Taken from the filter's own record, whereas offsets comes from the output bitmap. Both are
    // compared because a later run may reuse the record.
    std::vector<QPoint> stored;
};

// The alignment item of a chain and then infrared part 1's set-up on the alignment's output.
SqvMeasured measureThroughControl(int dx, int dy, int poolThreads)
{
    // Declared first, so it is destroyed last, after the control that runs under this thread
    // count.
    SqvPoolThreads pool(poolThreads);
    auto image = Images::makePicture(1000, 800, 2400);
    auto infrared = Images::makeInfrared(1000, 800, dx, dy);
    CqvControl control("qvControlThread0000");
    CqvProcessItem item;
    // The same name has to appear in the item, in the FilterName setting and in the lookup after
    // the run, since it is what ties the three together.
    item.setControlId(CqvQString("qvAlignmentIQLR"));
    item.setInputImages({CqvQString(CqvControl::inputName), CqvQString(CqvControl::inputIRName)}, false);
    item.setOutputImages({CqvQString(CqvControl::outputName)}, false);
    CqvParameterSet settings = methodSet(0);
    settings.setValue("FilterName", "qvAlignmentIQLR");
    settings.setValue("Alignment_allowSavedOffsets", true);
    control.setProcessListAndFilters({item}, {{int(EqvFilterTypeId_Alignment), settings}});
    // The control takes ownership of both pictures, hence release() and no further use of the two
    // pointers.
    control.setInputBitmap(image.release());
    control.setInputBitmapIR(infrared.release());
    SqvMeasured measured;
    EXPECT_TRUE(control.executeNewRun());
    auto* filter = dynamic_cast<CqvFilterAlignment*>(control.getFilter(QStringLiteral("qvAlignmentIQLR")));
    EXPECT_NE(filter, nullptr);
    // The expectation above records a failure but does not stop the function, so the pointer still
    // needs this check.
    if (filter) {
        measured.changed = filter->isChanged();
        measured.stored = filter->getParameters().offsets;
    }
    // Held until the function returns. The output and infrared pointers are borrowed from the
    // control, and the lock has to cover the set-up of the next filter that reads them.
    QMutexLocker lock(&control.bitmapLock());
    CqvBitmapBase* output = control.getOutputBitmap(false);
    CqvBitmapBase* ir = control.getNamedBitmap(CqvControl::inputIRName, false);
    if (!output || !ir) return measured;
    measured.offsets = offsetsIn(*output);
    // The next filter in the chain gets nothing but the two bitmaps, so it can learn the offset
    // only from the output's parameters.
    CqvFilterIQLR1 part1("qvIQLRFilter1_1", nullptr);
    part1.setupForRun({output, ir});
    // Read before afterRun, which ends the run this state belongs to.
    measured.irOffsetX = part1.getState().ir2ImageOffsetX;
    measured.irOffsetY = part1.getState().ir2ImageOffsetY;
    part1.afterRun();
    return measured;
}
} // namespace

TEST_F(FilterAlignment, KnownShiftsAreFoundAndHandedToTheInfraredParts)
{
    struct Case
    {
        int dx, dy;
    };
    const Case cases[] = {{3, -2}, {-7, 5}, {0, 0}};
    // One thread and sixteen have to agree: the order in which blocks are rated must not influence
    // the chosen offset.
    for (const Case& c : cases)
        for (int threads : {1, 16}) {
            const SqvMeasured m = measureThroughControl(c.dx, c.dy, threads);
            EXPECT_EQ(m.offsets, std::vector<QPoint> {QPoint(c.dx, c.dy)})
                << c.dx << "," << c.dy << " " << threads;
            // The sign turns round on the way: an alignment offset of (3, -2) becomes an
            // infrared-to-image offset of (-3, 2).
            EXPECT_EQ(m.irOffsetX, -c.dx) << threads;
            EXPECT_EQ(m.irOffsetY, -c.dy) << threads;
            // Saved offsets: the measurement went into the current record, so the filter
            // stays changed for the run that will reuse it.
            EXPECT_EQ(m.stored, std::vector<QPoint> {QPoint(c.dx, c.dy)});
            EXPECT_TRUE(m.changed);
        }
}

// ---- Deepstack ----------------------------------------------------------------------------

namespace {
// One RGB16 row of `samples` pixels with every channel at `value`.
std::unique_ptr<CqvBitmapT<RGB16>> rowOf(int width, int value)
{
    auto row = makeBitmap<RGB16>(width, 1, EqvColorMode_RGB);
    RGB16 p;
    p[0] = p[1] = p[2] = (unsigned short)value;
    row->fill(p);
    return row;
}
} // namespace

TEST_F(FilterAlignment, ClippedSamplesTakeTheirScannersNeighbours)
{
    const int threshold = 50000;
    struct Case
    {
        const char* what;
        int scanner;
        int x, channel;
        std::vector<std::pair<int, int>> marked; // (x, channel)
    };
    // The expected marks cover the image edges: column 19 of 20 has no right neighbours, and
    // column 1 has just one on its left. The vendor is the part of the id above the low 16 bits,
    // so (61 << 16) | 5 stands for some scanner of vendor 61.
    const Case cases[] = {
        {"any other scanner: itself", 42, 10, 1, {{10, 1}}},
        {"ArtixScan 2500: the next two to the right", 1380506, 10, 1, {{10, 1}, {11, 1}, {12, 1}}},
        {"ArtixScan 2500f at the right end", 1380507, 19, 0, {{19, 0}}},
        {"vendor 61: the two to the left", (61 << 16) | 5, 1, 2, {{1, 2}, {0, 2}}},
        {"IntelliScan 5000", 4004898, 5, 0, {{5, 0}, {4, 0}, {3, 0}}},
        {"5085: the whole pixel", 5085, 7, 2, {{7, 0}, {7, 1}, {7, 2}}},
    };
    for (const Case& c : cases) {
        auto row = rowOf(20, 3000);
        // Exactly at the threshold, which already counts as clipped. The other samples are 3000,
        // so each further mark comes from the scanner's rule.
        pixel(*row, c.x, 0)[c.channel] = (unsigned short)threshold;
        CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
        // In order: scanner id, gain, clip threshold and the four margins. Setting them directly
        // avoids the derivation from resolution and options.
        filter.setScannerParameters({c.scanner, 1.0, threshold, 0, 0, 0, 0});
        filter.prepareSecondExposure(row.get());
        for (int x = 0; x < 20; ++x)
            for (int k = 0; k < 3; ++k) {
                const bool marked
                    = std::find(c.marked.begin(), c.marked.end(), std::make_pair(x, k)) != c.marked.end();
                // Gain 1 keeps the rest; 5085's black offsets lower its samples.
                const int kept = c.scanner == 5085 ? 3000 - (int[]) {600, 225, 1300}[k] : 3000;
                // A marked neighbour becomes 65535 although it held only 3000. For scanner 5085
                // the unmarked samples end at 2400, 2775 and 1700 after their offsets are taken
                // off.
                EXPECT_EQ(pixel(*row, x, 0)[k], marked ? 65535 : kept) << c.what << " x " << x << " k " << k;
            }
    }
}

TEST_F(FilterAlignment, GainDividesTheUnclippedSamples)
{
    CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
    filter.setParameter(methodSet(1));
    auto image = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    filter.setupForRun({image.get()});
    // Gain 2 with a scanner other than the IntelliScan 5000: threshold 48267.
    SqvAlignmentScannerParameters p = filter.getFilterParameterScanner(42, 2.0, 300, 300);
    ASSERT_EQ(p.clipThreshold, 48267);
    filter.setScannerParameters(p);
    auto grey = makeBitmap<G16>(4, 1, EqvColorMode_Gray);
    const int in[] = {48267, 48266, 65535, 1};
    // The threshold itself is clipped, while 48266 just below it is halved to 24133. The division
    // drops the fraction, so 1 becomes 0.
    const int out[] = {65535, 24133, 65535, 0};
    for (int x = 0; x < 4; ++x) pixel(*grey, x, 0)[0] = (unsigned short)in[x];
    filter.prepareSecondExposure(grey.get());
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(*grey, x, 0)[0], out[x]) << in[x];

    // 5085: black offsets first, only channels 0 to 2; a fourth channel keeps its value.
    filter.setScannerParameters({5085, 2.0, 65535, 0, 0, 0, 0});
    auto rgbi = makeBitmap<RGBA16>(1, 1, EqvColorMode_RGBIR);
    const int samples[] = {1000, 100, 3000, 777};
    for (int k = 0; k < 4; ++k) pixel(*rgbi, 0, 0)[k] = (unsigned short)samples[k];
    filter.prepareSecondExposure(rgbi.get());
    // (1000 - 600) / 2 is 200 and (3000 - 1300) / 2 is 850. 100 - 225 would be negative and is
    // held at 0. The infrared sample 777 is neither shifted nor divided.
    const int expected[] = {200, 0, 850, 777};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pixel(*rgbi, 0, 0)[k], expected[k]) << k;

    // Anything but 16 bits is an unsupported format.
    auto eight = makeBitmap<RGBA8>(2, 2, EqvColorMode_RGB);
    EXPECT_THROW(filter.prepareSecondExposure(eight.get()), EqvFilterErrorCode);
}

TEST_F(FilterAlignment, DeepstackGridLeavesATenthOnEverySide)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    auto first = Images::makePicture(1000, 800, 1200);
    auto second = Images::makeSecondExposure(1000, 800, 1200, 0, 0);
    CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
    filter.setParameter(methodSet(1));
    options.setScannerMaxResolution(0);
    ASSERT_TRUE(filter.setupForRun({first.get(), second.get()}));
    // A scanner maximum of 0 leaves the smallest margin, which makes each window 2 + 240 + 2 = 244
    // pixels wide.
    ASSERT_EQ(filter.getScannerParameters().marginTop, 2);
    std::vector<QPoint> result;
    filter.findAlignmentDeepstack({first.get(), second.get()}, result);
    EXPECT_EQ(filter.getBlockHeight(), 240);
    EXPECT_EQ(filter.getBlockWidth(), 240);
    // Windows of 244 from column 100 while below 900 - 244: 100, 340, 580.
    CqvMatchingMulti matcher({first.get(), second.get()});
    matcher.setBlockSize(240, 240);
    matcher.setMargins(2, 2, 2, 2);
    // Row 80 is a tenth of 800, and columns 100 and 900 leave a tenth of 1000 on either side.
    const QList<SqvRatingResultInfo> band
        = filter.rateBlocksDeepstack({80, 81}, &matcher, first.get(), 0.0, 100, 900);
    // The next start would be 820, which is not below 656, so the band ends after three windows.
    ASSERT_EQ(band.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(band[i].block.row, 80);
        // Windows start one block apart, not one window apart, so neighbouring windows overlap by
        // their margins of 4 pixels in total.
        EXPECT_EQ(band[i].block.column, 100 + 240 * i);
    }
    // Flat blocks are not candidates.
    auto flat = rowOf(1000, 5000);
    EXPECT_TRUE(filter.rateBlocksDeepstack({0, 1}, &matcher, flat.get(), 0.0, 100, 900).isEmpty());
}

TEST_F(FilterAlignment, BlendReplacesTheDarkAndKeepsTheBright)
{
    CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
    filter.setScannerParameters({42, 1.0, 63767, 0, 0, 0, 0});
    // Maxima 60000 in every channel: B = 54000, C = 27000.
    auto second = makeBitmap<RGB16>(4, 1, EqvColorMode_RGB);
    auto output = makeBitmap<RGB16>(4, 1, EqvColorMode_RGB);
    // One value for each branch of the blend: above B, halfway between C and B, below C, and
    // clipped. The clipped 65535 must not raise the maximum of 60000 from which B and C derive.
    const int s[] = {60000, 40500, 1000, 65535};
    for (int x = 0; x < 4; ++x)
        for (int k = 0; k < 3; ++k) {
            pixel(*second, x, 0)[k] = (unsigned short)s[x];
            pixel(*output, x, 0)[k] = 41000;
        }
    filter.mergeSecondExposure(output.get(), second.get(), {QPoint(0, 0)});
    // 40500 lies midway between 27000 and 54000, so both sources weigh the same: (40500 + 41000) /
    // 2 is 40750. Values from B upwards keep the first exposure's 41000, and 1000 is taken over as
    // it is.
    const int expected[] = {41000, 40750, 1000, 41000};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(*output, x, 0)[0], expected[x]) << s[x];

    // Clipped everywhere: A falls back to the clip threshold, nothing lies below B.
    auto clipped = rowOf(4, 65535);
    auto image = rowOf(4, 1234);
    // Without an unclipped sample there is no maximum to work from. The threshold 63767 gives B =
    // 57390, and 65535 stays above it, so the image is unchanged.
    filter.mergeSecondExposure(image.get(), clipped.get(), {QPoint(0, 0)});
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(*image, x, 0)[1], 1234);

    // Types must agree.
    auto grey = makeBitmap<G16>(4, 1, EqvColorMode_Gray);
    EXPECT_THROW(filter.mergeSecondExposure(image.get(), grey.get(), {}), EqvFilterErrorCode);
}

namespace {
// The merge as the rules state it, pixel by pixel: the second exposure prepared (gain 2 and
// threshold 48267), its channel maxima, and the blend of the pixels whose moved source lies
// inside it.
std::vector<unsigned short> referenceBlend(
    const CqvBitmapT<RGB16>& first, const CqvBitmapT<RGB16>& second, int dx, int dy)
{
    const int w = first.getWidth(), h = first.getHeight();
    // The whole second exposure is prepared first, because the blend limits depend on its maxima
    // over all rows and not just the current one.
    std::vector<std::vector<int>> prepared(size_t(h), std::vector<int>(size_t(w) * 3));
    int maxima[3] = {0, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                const int v = pixel(second, x, y)[k];
                // The clip test looks at the raw sample, before the division; a halved value would
                // never reach the threshold.
                const int p = v >= 48267 ? 65535 : v / 2;
                prepared[size_t(y)][size_t(x * 3 + k)] = p;
                // Clipped samples are left out, otherwise a single one would push the maximum to
                // 65535 and the limits with it.
                if (p < 65535) maxima[k] = std::max(maxima[k], p);
            }
    // The weakest channel sets the limits for all three, so they blend over the same range.
    const int a = std::min({maxima[0], maxima[1], maxima[2]});
    // Both steps cut off the fraction. The brightest unclipped sample possible here is 48266 / 2 =
    // 24133, which gives b = 21719 and c = 10859.
    const int b = int(a * 0.9), c = int(b * 0.5);
    std::vector<unsigned short> out = samplesOf<RGB16>(first);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A pixel whose shifted source falls outside the second exposure keeps the first
            // exposure's value.
            if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h) continue;
            for (int k = 0; k < 3; ++k) {
                const int s = prepared[size_t(y + dy)][size_t((x + dx) * 3 + k)];
                unsigned short& o = out[size_t((y * w + x) * 3 + k)];
                // The weights run linearly: at c the result is all second exposure, close to b it
                // is almost all first, so there is no visible step at either limit. From b upwards
                // the first exposure stays.
                if (s < c)
                    o = (unsigned short)s;
                else if (s < b)
                    o = (unsigned short)((double(s) * (b - s) + double(o) * (s - c)) / (b - c));
            }
        }
    return out;
}
} // namespace

TEST_F(FilterAlignment, DeepstackFindsTheOffsetAndMergesWithoutTouchingItsInputs)
{
    // Equal to the pictures' 1200 dpi, which raises the margin to 20. With the fixture's 0 the
    // margin would be 2, and a shift of (-4, 3) would lie outside the search.
    CqvSingleton<CqvFilterOptions>::instance().setScannerMaxResolution(1200);
    // Second pixel (y + 3, x - 4) shows the first's (y, x).
    auto first = Images::makePicture(800, 600, 1200);
    auto second = Images::makeSecondExposure(800, 600, 1200, -4, 3);
    // Gain 2 for scanner 42 means threshold 48267, the two values that referenceBlend has built
    // in.
    second->setParameterSet(setOf({{"DeepstackFactor", "2.0000000000000000e+00 "}}));
    const std::vector<unsigned short> firstBefore = samplesOf<RGB16>(*first);
    const std::vector<unsigned short> secondBefore = samplesOf<RGB16>(*second);

    CqvFilterAlignment filter("qvAlignmentDeepstack", nullptr);
    filter.setParameter(methodSet(1));
    ASSERT_TRUE(filter.setupForRun({first.get(), second.get()}));
    // Works on a copy that the caller owns. The measurement needs the second exposure at the
    // brightness of the first, but the input itself has to remain as it was.
    std::unique_ptr<CqvBitmapBase> prepared(filter.preparedCopyOfSecondExposure(second.get()));
    std::vector<QPoint> offsets;
    EXPECT_TRUE(filter.findAlignmentDeepstack({first.get(), prepared.get()}, offsets));
    EXPECT_EQ(offsets, std::vector<QPoint> {QPoint(-4, 3)});
    // Closes the set-up made by hand above before runFilter sets the same filter up again.
    filter.afterRun();

    std::vector<std::vector<unsigned short>> outputs;
    // The same filter runs twice on the same inputs, so state left over from the first run, or an
    // input changed by it, would make the outputs differ.
    for (int run = 0; run < 2; ++run) {
        const SqvRun result = runFilter(filter, {first.get(), second.get()});
        ASSERT_TRUE(result.ok);
        outputs.push_back(samplesOf<RGB16>(*result.output));
        EXPECT_EQ(samplesOf<RGB16>(*first), firstBefore);
        EXPECT_EQ(samplesOf<RGB16>(*second), secondBefore);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    const std::vector<unsigned short> reference = referenceBlend(*first, *second, -4, 3);
    ASSERT_EQ(outputs[0].size(), reference.size());
    size_t changed = 0, worst = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        // The samples are unsigned, so they are widened to int before the subtraction to get a
        // true difference.
        worst = std::max<size_t>(worst, size_t(std::abs(int(outputs[0][i]) - int(reference[i]))));
        changed += outputs[0][i] != firstBefore[i];
    }
    // A difference of one allows for rounding in the weighted mean; a wrong offset or limit would
    // show as far more.
    EXPECT_LE(worst, 1u);
    // Guards the comparison itself: if hardly any sample fell below b, an output equal to the
    // first exposure would match the reference as well.
    EXPECT_GT(changed, reference.size() / 10) << "the second exposure was blended in";
}
