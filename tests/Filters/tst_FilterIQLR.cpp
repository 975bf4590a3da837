// The four infrared parts as filters: identity, parameters, the steps around their passes, the
// hand-over in the infrared's header and the kept defect map.
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterIQLR2.h"
#include "Filters/qvFilterIQLR3.h"
#include "Filters/qvFilterIQLR4.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvIqlrParts.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"

#include "qvIqlrTestImages.h"
#include "qvTestMasks.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// The answers of the five steps of one run. They start as false, so a step that was not reached
// counts as failed in all().
struct SqvPhases
{
    bool setup = false, pre = false, main = false, post = false, postFull = false;
    bool all() const { return setup && pre && main && post && postFull; }
};

// setupForRun, executePre, executeMain, executePost, executePostFull, afterRun, each run even
// when an earlier one failed, as the tests want to see every step's answer.
SqvPhases runAll(CqvFilterBase& filter, const Bitmaps& inputs, Bitmaps& outputs, bool keepRun = false)
{
    SqvPhases r;
    r.setup = filter.setupForRun(inputs);
    r.pre = filter.executePre(inputs, outputs);
    r.main = filter.executeMain(inputs, outputs);
    r.post = filter.executePost(inputs, outputs);
    r.postFull = filter.executePostFull(inputs, outputs);
    // afterRun drops what a run holds. A test that wants to read the state of the run passes
    // keepRun and must then call afterRun itself.
    if (!keepRun) filter.afterRun();
    return r;
}

// Takes whole numbers only; the tests add switches, fractions and texts afterwards with setValue,
// so that those are stored with their own type.
CqvParameterSet headerWith(std::initializer_list<std::pair<const char*, int>> values)
{
    CqvParameterSet set;
    for (const auto& v : values) set.setValue(v.first, v.second);
    return set;
}

// Tests using this picture make their other bitmaps 96 x 64 as well, except where a difference in
// size is the point.
std::unique_ptr<CqvBitmapT<RGB16>> smallPicture()
{
    return NqvIqlrTestImages::makePicture(96, 64);
}

// The outputs part 1 announces, made as the control makes them.
struct SqvPart1Outputs
{
    std::unique_ptr<CqvBitmapBase> infrared;
    std::unique_ptr<CqvBitmapBase> weights;
    // Plain pointers to the two bitmaps above. Whoever replaces one of the owners must renew its
    // entry here too, as the old bitmap is gone with the assignment. Moving the whole struct is
    // harmless, since the bitmaps themselves stay where they are.
    Bitmaps list;
};

// Part 4's nine inputs (a 16-bit grey image, part 3's maps, a 16-bit infrared) and its four
// outputs made as the control makes them; wideStatistics gives 16-bit statistics maps.
struct SqvPart4Bitmaps
{
    std::unique_ptr<CqvBitmapT<G16>> image;
    // Owns inputs 1 to 8 first and the four outputs after them; input 0 is owned by image. The two
    // lists below hold plain pointers, so they are good for as long as this object lives.
    std::vector<std::unique_ptr<CqvBitmapBase>> owned;
    Bitmaps inputs;
    Bitmaps outputs;

    SqvPart4Bitmaps(int width, int height, bool wideStatistics)
    {
        image = makeBitmap<G16>(width, height, EqvColorMode_Gray);
        inputs.push_back(image.get());
        for (int i = 1; i < 9; ++i) {
            // Input 4 is the infrared and has 16 bits in either form. Inputs 5 to 7 are the
            // statistics maps that follow wideStatistics; 1, 2, 3 and 8 stay at 8 bits.
            const bool wide = i == 4 || (wideStatistics && i >= 5 && i <= 7);
            owned.push_back(wide ? std::unique_ptr<CqvBitmapBase>(makeBitmap<G16>(width, height, EqvColorMode_Gray))
                                 : std::unique_ptr<CqvBitmapBase>(makeBitmap<G8>(width, height, EqvColorMode_Gray)));
            inputs.push_back(owned.back().get());
        }
        for (int i = 0; i < 4; ++i) {
            // Output i takes type, size and colour mode from input i: the image first, then the
            // three 8-bit maps. A switched-off part can therefore copy them one to one.
            owned.emplace_back(inputs[size_t(i)]->createEmptyCopy());
            owned.back()->createBitmap(CqvSizeT<int>(width, height), inputs[size_t(i)]->getColorMode(), 0);
            outputs.push_back(owned.back().get());
        }
    }
    // The constructor makes input 1 an 8-bit grey map in either form, so the result of the cast is
    // used without a check.
    CqvBitmapT<G8>& classMap() { return *CqvBitmapT<G8>::castFrom(inputs[1]); }
};

SqvPart1Outputs part1Outputs(int width, int height)
{
    SqvPart1Outputs o;
    o.infrared = makeBitmap<G16>(width, height, EqvColorMode_Gray);
    o.weights = makeBitmap<G8>(width, height, EqvColorMode_Gray);
    o.list = {o.infrared.get(), o.weights.get()};
    return o;
}
} // namespace

class FilterIQLR : public ::testing::Test
{
protected:
    // The options are shared by the whole process. Setting the limit before each test keeps the
    // offsets independent of what an earlier test left there.
    void SetUp() override { CqvSingleton<CqvFilterOptions>::instance().setMaximumIQlrOffsetGlobal(70); }
};

TEST_F(FilterIQLR, TheFilterListMakesTheFourPartsWithTheirIdentity)
{
    struct Case { quint32 typeId; const char* name; bool parallel, inPlace; };
    // Parts 2 and 4 can write into their own input, parts 1 and 3 need separate outputs. Part 1 is
    // also the only one expected to have a panel and to support the black list.
    const Case cases[] = {{EqvFilterTypeId_IQLR1, "iQLR Part 1", true, false},
        {EqvFilterTypeId_IQLR2, "iQLR Part 2", true, true}, {EqvFilterTypeId_IQLR3, "iQLR Part 3", true, false},
        {EqvFilterTypeId_IQLR4, "iQLR Part 4", true, true}};
    for (const Case& c : cases) {
        std::unique_ptr<CqvFilterBase> filter(
            CqvSingleton<CqvFilterList>::instance().createFilter(c.typeId, "qvIQLRFilter1_1", nullptr));
        ASSERT_NE(filter, nullptr) << c.name;
        EXPECT_EQ(filter->getTypeId(), c.typeId);
        EXPECT_EQ(filter->getDisplayName(), QString::fromLatin1(c.name));
        EXPECT_EQ(filter->supportsParallelMain(), c.parallel) << c.name;
        EXPECT_EQ(filter->worksInPlace(false), c.inPlace) << c.name;
        EXPECT_FALSE(filter->supportsStripProcessing()) << c.name;
        EXPECT_FALSE(filter->runsInOwnThread()) << c.name;
        EXPECT_EQ(filter->supportsBlackList(), c.typeId == EqvFilterTypeId_IQLR1) << c.name;
        EXPECT_EQ(filter->getFilterRadius(), 0);
        // Only part 1, which the user edits, has a panel.
        EXPECT_EQ(filter->getInterface() != nullptr, c.typeId == EqvFilterTypeId_IQLR1) << c.name;
        EXPECT_TRUE(filter->isChanged()) << "a new part must run";
        // The clone belongs to the caller. It must answer with the same type and the same control
        // id as its source, or it could not stand in for it.
        std::unique_ptr<CqvFilterBase> copy(filter->clone());
        EXPECT_EQ(copy->getTypeId(), c.typeId);
        EXPECT_EQ(copy->getControlId(), filter->getControlId());
    }
}

TEST_F(FilterIQLR, Part1DetectsChangesAndRefusesABadScaleFactor)
{
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvParameterSet set = headerWith({{"iQLR_Detection", 7}, {"General_ScannerID", 0x001A0FA0}});
    set.setValue("ScaleFactor", 0.5);
    EXPECT_TRUE(part.setParameterChangeDetect(set));
    // No run takes place here that would clear the flag, so the test clears it. Only then does the
    // next check show that an equal set leaves it alone.
    part.setChanged(false);
    EXPECT_FALSE(part.setParameterChangeDetect(set)) << "the same set twice changes nothing";
    EXPECT_FALSE(part.isChanged());
    EXPECT_EQ(part.getParameters().detection, 7);

    CqvLogCapture log;
    CqvParameterSet zero;
    // A scale factor of 0 is refused: the call reports no change, the 0.5 set before stays, and
    // one line is logged.
    zero.setValue("ScaleFactor", 0.0);
    EXPECT_FALSE(part.setParameterChangeDetect(zero));
    EXPECT_EQ(part.getScaleFactor(), 0.5);
    CqvParameterSet notANumber;
    // A text that yields no usable number meets the same refusal. Together with the zero above
    // this makes two log lines.
    notANumber.setValue("ScaleFactor", "nan ");
    EXPECT_FALSE(part.setParameterChangeDetect(notANumber));
    EXPECT_EQ(part.getScaleFactor(), 0.5);
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines().front(), "qvDebug: CqvFilterIQLR1::setParameterChangeDetect() newScaleFactor is out of "
                                   "range. mScaleFactor will not be set to a new value.");

    // The panel's record and the preset round trip.
    SqvIQLRParameters p = part.getParameters();
    EXPECT_FALSE(part.setParameters(p));
    p.markErrors = true;
    EXPECT_TRUE(part.setParameters(p));
    EXPECT_TRUE(part.isChanged());
    // What getParameter writes must be enough for a new filter to reach an equal record through
    // setParameter; a field missing on either side would show as a difference here.
    CqvParameterSet stored;
    part.getParameter(stored);
    CqvFilterIQLR1 other("qvIQLRFilter1_1", nullptr);
    other.setParameter(stored);
    EXPECT_EQ(other.getParameters(), part.getParameters());
    int scanner = 0;
    stored.getValue("General_ScannerID", scanner);
    EXPECT_EQ(scanner, 0x001A0FA0);
    EXPECT_FALSE(stored.contains("FilterNewSizeFull")) << "no run, no outputs announced";
}

TEST_F(FilterIQLR, Part1WithoutInfraredAnnouncesTinyOutputsAndDoesNothing)
{
    auto image = smallPicture();
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    // The image alone is passed. Setup still succeeds, announces two outputs of 1 x 1 and switches
    // the part off instead of failing the chain.
    ASSERT_TRUE(part.setupForRun({image.get()}));
    CqvParameterSet announced;
    part.getParameter(announced);
    QVector<QPoint> sizes;
    announced.getPointList("FilterNewSizeFull", sizes);
    EXPECT_EQ(sizes, (QVector<QPoint> {QPoint(1, 1), QPoint(1, 1)}));
    EXPECT_FALSE(part.getRunParameters().useIQLR);

    auto out = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    auto weights = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    // A mark in the otherwise untouched output; the value must survive the run.
    pixel(*out, 0, 0)[0] = 33;
    Bitmaps outputs {out.get(), weights.get()};
    const SqvPhases r = runAll(part, {image.get()}, outputs);
    EXPECT_TRUE(r.all());
    EXPECT_EQ(pixel(*out, 0, 0)[0], 33) << "no pixel work";
    // Starts as true, so the false below must have been read from the header and cannot be a
    // missing entry.
    bool use = true;
    out->getParameterSet().getValue("iQLR_UseIQLR", use);
    EXPECT_FALSE(use) << "the hand-over switches the later parts off";
}

TEST_F(FilterIQLR, Part1RunsOnlyOnExactPreviewsOrInPostProcessing)
{
    auto image = smallPicture();
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    struct Case { double scale; bool postProcessing; bool runs; };
    // 1.005 still counts as an exact preview and 1.02 no longer does. In post-processing the scale
    // has no say, as the row with 0.5 shows.
    const Case cases[] = {{0.5, false, false}, {1.005, false, true}, {1.02, false, false}, {0.5, true, true}};
    for (const Case& c : cases) {
        CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
        CqvParameterSet set;
        set.setValue("ScaleFactor", c.scale);
        set.setValue("PostProcessingMode", c.postProcessing);
        set.setValue("iQLR_MarkErrors", true);
        part.setParameter(set);
        ASSERT_TRUE(part.setupForRun({image.get(), infrared.get()}));
        EXPECT_EQ(part.getRunParameters().useIQLR, c.runs) << c.scale;
        // Marking is asked for in every row, and it depends on post-processing alone: it stays on
        // even at scale 0.5, where the part itself is off.
        EXPECT_EQ(part.getRunParameters().markErrors, !c.postProcessing) << "post-processing never marks";
        part.afterRun();
    }
}

TEST_F(FilterIQLR, OffsetsComeFromTheAlignmentOrTheManualSetting)
{
    struct Case { QPoint alignment; bool manual; qint64 x, y; const char* line; };
    // The alignment is taken with its signs turned, so (-12, 7) gives (12, -7), while the manual
    // offsets -3 and 5 are used as they are. An offset too large for the 96 x 64 picture is reset
    // for its own axis only: -5000 gives 0 in x but leaves -3 in y. Reaching the dimension is
    // already too much, as -64 at a height of 64 shows.
    const Case cases[] = {
        {QPoint(-12, 7), false, 12, -7, nullptr},
        {QPoint(-5000, 3), false, 0, -3,
            "qvDebug: CqvFilterIQLR1::setupForRun(): ir2ImageOffsetX exceeds the horizontal dimension of the input "
            "bitmaps and will be reset to 0."},
        {QPoint(4, -64), false, -4, 0,
            "qvDebug: CqvFilterIQLR1::setupForRun(): ir2ImageOffsetY exceeds the vertical dimension of the input "
            "bitmaps and will be reset to 0."},
        {QPoint(-12, 7), true, -3, 5, nullptr},
    };
    auto image = smallPicture();
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    for (const Case& c : cases) {
        CqvParameterSet header;
        // The first point of the list counts. The second differs from it, so that picking the
        // wrong one would change the expected offsets.
        header.setValue("Alignment_OffsetsIQLR", QVector<QPoint> {c.alignment, QPoint(1, 1)});
        image->setParameterSet(header);
        CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
        CqvParameterSet set = headerWith({{"iQLR_ManualColOffset", -3}, {"iQLR_ManualRowOffset", 5}});
        set.setValue("iQLR_UseManualOffset", c.manual);
        // Without a scanner id the setup would log a line of its own, and the comparison with
        // exactly one line or none would fail.
        set.setValue("General_ScannerID", 0x10001);
        part.setParameter(set);
        CqvLogCapture log;
        ASSERT_TRUE(part.setupForRun({image.get(), infrared.get()}));
        EXPECT_EQ(part.getState().ir2ImageOffsetX, c.x);
        EXPECT_EQ(part.getState().ir2ImageOffsetY, c.y);
        if (c.line)
            EXPECT_EQ(log.lines(), QStringList {QString::fromLatin1(c.line)});
        else
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        part.afterRun();
    }
}

TEST_F(FilterIQLR, Part1FillsNeutralWeightsAndLogsAMissingScanner)
{
    auto image = smallPicture();
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvParameterSet set;
    // An id that no mask in the list carries: the part has to fall back to the neutral weight of
    // 128 for the whole map.
    set.setValue("iQLR_MarkerMaskID", "no such marker");
    part.setParameter(set);
    auto o = part1Outputs(96, 64);
    CqvLogCapture log;
    const SqvPhases r = runAll(part, {image.get(), infrared.get()}, o.list);
    EXPECT_TRUE(r.all());
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvFilterIQLR1::setupForRun(): scannerID not set"));
    const auto* weights = CqvBitmapT<G8>::castFrom(o.weights.get());
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 96; x += 5) ASSERT_EQ(pixel(*weights, x, y)[0], 128) << x << ", " << y;

    // Without a weights output the run goes on and says so.
    Bitmaps one {o.infrared.get()};
    CqvLogCapture second;
    EXPECT_TRUE(runAll(part, {image.get(), infrared.get()}, one).all());
    EXPECT_TRUE(second.lines().contains("qvDebug: CqvFilterIQLR1::executePre() no error weights-bitmap available!"));
}

// The error weights come from the defect marker: raised under its stroke, neutral elsewhere and
// for weights of another size than the image.
TEST_F(FilterIQLR, Part1WeighsByTheDefectMarker)
{
    auto image = smallPicture();
    // At 100 pixels per inch the picture measures 0.96 x 0.64 inches and the dot at (0.3, 0.3)
    // inch lies on pixel (30, 30).
    image->setResolution(qMakePair(100.0, 100.0));
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    // 24 x 0.64 inches, a dot of 0.21 inch at (0.3, 0.3).
    auto* marker = new CqvMaskDefectMarker(QStringLiteral("qvIQLRFilter1_1"),
        QStringLiteral("_qvIQLR_ErrorRubber_9513574682"), QSizeF(24.0, 0.64), 1.0f, 100.0f, 10, 10, false);
    marker->addPoint(QPointF(0.3, 0.3), true);
    QImage screen(8, 8, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        marker->draw(painter, screen.size(), QTransform(), 3.0, false);
    }
    marker->close();
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    // The part finds the marker through this shared list by the id in its parameters. The entry is
    // removed at the end so that later tests do not meet it.
    masks.insertMask(QStringLiteral("_qvIQLR_ErrorRubber_9513574682"), marker);
    CqvParameterSet set;
    set.setValue("iQLR_MarkerMaskID", "_qvIQLR_ErrorRubber_9513574682");
    set.setValue("General_ScannerID", 0x10001);
    {
        CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
        part.setParameter(set);
        auto o = part1Outputs(96, 64);
        EXPECT_TRUE(runAll(part, {image.get(), infrared.get()}, o.list).all());
        const auto* weights = CqvBitmapT<G8>::castFrom(o.weights.get());
        // The centre of the dot is raised by 100 above the neutral 128. With a width of 0.21 inch
        // the dot reaches about 10 pixels from its centre, so pixel (30, 50), 20 rows further
        // down, stays neutral.
        EXPECT_EQ(pixel(*weights, 30, 30)[0], 228);
        EXPECT_EQ(pixel(*weights, 80, 50)[0], 128);
        EXPECT_EQ(pixel(*weights, 30, 50)[0], 128);
    }
    {
        CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
        part.setParameter(set);
        auto o = part1Outputs(48, 32);
        // The infrared goes back to full size, so the weights are the one bitmap that does not
        // fit. The list entry has to be set again because the assignment destroyed the bitmap it
        // pointed to.
        o.infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
        o.list[0] = o.infrared.get();
        CqvLogCapture log;
        EXPECT_TRUE(runAll(part, {image.get(), infrared.get()}, o.list).all());
        EXPECT_TRUE(log.lines().contains(
            "qvDebug: CqvFilterIQLR1::executePre() error-weights with incompatible sizes to input-bitmap."));
        const auto* weights = CqvBitmapT<G8>::castFrom(o.weights.get());
        for (int y = 0; y < 32; y += 3)
            for (int x = 0; x < 48; x += 3) ASSERT_EQ(pixel(*weights, x, y)[0], 128) << x << ", " << y;
    }
    masks.removeMask(QStringLiteral("_qvIQLR_ErrorRubber_9513574682"));
}

TEST_F(FilterIQLR, RefusedLayoutsFailSilentlyAndEmptyStatesReportTheFormat)
{
    auto floatImage = makeBitmap<F4>(16, 16, EqvColorMode_RGB);
    auto infrared = makeBitmap<G16>(16, 16, EqvColorMode_Gray);
    auto o = part1Outputs(16, 16);
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvLogCapture log;
    // Setup does not refuse the float picture; the pre step does, and it does so without writing a
    // line.
    ASSERT_TRUE(part.setupForRun({floatImage.get(), infrared.get()}));
    EXPECT_FALSE(part.executePre({floatImage.get(), infrared.get()}, o.list));
    EXPECT_TRUE(log.lines().filter("executePre").isEmpty());

    // A main step that finds no layout (no pre step ran) cannot address pixels.
    EXPECT_FALSE(part.executeMain({floatImage.get(), infrared.get()}, o.list));
    EXPECT_EQ(log.lines().filter("CqvFilterIQLR1::executeMain()").join(""),
        "qvDebug: CqvFilterIQLR1::executeMain(): unsupported image format!");
    part.afterRun();

    // Samples the steps can read in a colour mode they cannot address: the switched-on pre step
    // reports the format (and does not take it for a difference of depths).
    auto labImage = makeBitmap<RGB16>(16, 16, EqvColorMode_Lab);
    auto lab = part1Outputs(16, 16);
    CqvFilterIQLR1 labPart("qvIQLRFilter1_1", nullptr);
    CqvLogCapture labLog;
    ASSERT_TRUE(labPart.setupForRun({labImage.get(), infrared.get()}));
    EXPECT_FALSE(labPart.executePre({labImage.get(), infrared.get()}, lab.list));
    EXPECT_EQ(labLog.lines().filter("executePre").join(""),
        "qvDebug: CqvFilterIQLR1::executePre(): unsupported image format!");
    labPart.afterRun();
}

TEST_F(FilterIQLR, DifferentDepthsSwitchThePartOffForTheRun)
{
    // An 8-bit picture next to a 16-bit infrared. The two cannot be worked on together, yet this
    // counts as a reason to switch off and not as a failed run.
    auto image = makeBitmap<RGBA8>(32, 32, EqvColorMode_RGB);
    auto infrared = makeBitmap<G16>(32, 32, EqvColorMode_Gray);
    // The largest value is 31 x 1000 + 31 = 31031, which fits into 16 bits, and every pixel has a
    // value of its own, so a shifted copy would be noticed.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixel(*infrared, x, y)[0] = (unsigned short)(x * 1000 + y);
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvParameterSet set;
    // Decorrelation is asked for with ready coefficients, so a part that was still switched on
    // would change the infrared and the last check would fail.
    set.setValue("iQLR_PerformDecorrelation", true);
    set.setValue("iQLR_RegressionCoefficients", std::vector<double> {1.0, 0.1});
    part.setParameter(set);
    auto o = part1Outputs(32, 32);
    CqvLogCapture log;
    EXPECT_TRUE(runAll(part, {image.get(), infrared.get()}, o.list).all());
    // The difference is reported once for the run and not again by each step.
    EXPECT_EQ(log.lines().filter("differ in sample depth").size(), 1);
    const auto* copy = CqvBitmapT<G16>::castFrom(o.infrared.get());
    EXPECT_EQ(pixel(*copy, 31, 17)[0], 31017) << "the infrared passes through unchanged";
}

TEST_F(FilterIQLR, LaterPartsReadTheirRecordsFromTheInfraredHeader)
{
    auto image = smallPicture();
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    auto weights = makeBitmap<G8>(96, 64, EqvColorMode_Gray);

    // No iQLR key: every later part is off.
    CqvFilterIQLR2 two("qvIQLRFilter2_1", nullptr);
    CqvFilterIQLR3 three("qvIQLRFilter3_1", nullptr);
    ASSERT_TRUE(two.setupForRun({infrared.get()}));
    ASSERT_TRUE(three.setupForRun({image.get(), infrared.get(), weights.get()}));
    EXPECT_FALSE(two.getRunParameters().useIQLR);
    EXPECT_FALSE(three.getRunParameters().useIQLR);
    EXPECT_FALSE(three.isActive());
    EXPECT_EQ(three.getRunParameters().detection, 12) << "other fields keep their values";

    // Part 1's hand-over switches them on, with its values.
    CqvParameterSet handOver = headerWith({{"iQLR_Detection", 3}, {"General_ScannerID", 0x001A2328},
        {"Internal_ResolutionDPI", 4000}});
    handOver.setValue("iQLR_UseIQLR", true);
    handOver.setValue("iQLR_MarkErrors", false);
    infrared->setParameterSet(handOver);
    // Setup may be called again without an afterRun in between; the values of the new header
    // replace those of the first setup.
    ASSERT_TRUE(two.setupForRun({infrared.get()}));
    EXPECT_TRUE(two.getRunParameters().useIQLR);
    EXPECT_EQ(two.getState().blurRadius, 3.5);
    ASSERT_TRUE(three.setupForRun({image.get(), infrared.get(), weights.get()}));
    EXPECT_TRUE(three.isActive());
    EXPECT_EQ(three.getState().defectLevel, 35.0);

    // Part 3 announces seven grey outputs of the image's size; the mark map is 1 x 1 unless marking.
    CqvParameterSet announced;
    three.getParameter(announced);
    QVector<QPoint> sizes;
    announced.getPointList("FilterNewSizeFull", sizes);
    ASSERT_EQ(sizes.size(), 7);
    EXPECT_EQ(sizes[0], QPoint(96, 64));
    // Marking is off in the hand-over, so the last map shrinks to a single pixel while the other
    // six keep the picture's size.
    EXPECT_EQ(sizes[6], QPoint(1, 1));
    std::vector<int> types;
    announced.getValue("FilterNewPixelType", types);
    // The 5 stands at positions 2 to 4, the statistics maps, which SqvPart3Outputs makes with 16
    // bits for a 16-bit picture. The 1 marks the 8-bit maps.
    EXPECT_EQ(types, (std::vector<int> {1, 1, 5, 5, 5, 1, 1}));
    three.afterRun();
    two.afterRun();
}

TEST_F(FilterIQLR, Part4OnNegativeFilmWithoutTableUsesGammaTables)
{
    auto image = smallPicture();
    image->setGamma(2.2f);
    std::vector<std::unique_ptr<CqvBitmapBase>> owned;
    Bitmaps inputs {image.get()};
    // The same layout as in SqvPart4Bitmaps, but behind a colour picture, as the tone tables are
    // checked for three channels.
    for (int i = 1; i < 9; ++i) {
        owned.push_back(i == 4 ? std::unique_ptr<CqvBitmapBase>(makeBitmap<G16>(96, 64, EqvColorMode_Gray))
                               : std::unique_ptr<CqvBitmapBase>(makeBitmap<G8>(96, 64, EqvColorMode_Gray)));
        inputs.push_back(owned.back().get());
    }
    CqvParameterSet handOver;
    handOver.setValue("iQLR_UseIQLR", true);
    // Negative film normally brings a table along. None is given here, so the part warns and falls
    // back on the picture's gamma of 2.2.
    handOver.setValue("General_NegativeMode", true);
    inputs[4]->setParameterSet(handOver);
    CqvFilterIQLR4 four("qvIQLRFilter4_1", nullptr);
    CqvLogCapture log;
    ASSERT_TRUE(four.setupForRun(inputs));
    // The log is the process's: the threads that tests before this one left to wind down may
    // write to it meanwhile, so only the part's own lines are counted.
    EXPECT_EQ(log.lines().filter(QStringLiteral("CqvFilterIQLR4")),
        QStringList {"qvDebug: CqvFilterIQLR4::setupForRun warning: no negativ lut provided! "
                     "Correction results will not be accurate!"});
    std::vector<quint16> expected(65536);
    // The fill function gets an existing array here and writes into it. The test on several gammas
    // below passes a null pointer instead and receives a new array.
    quint16* table = expected.data();
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2, false, table, 0);
    for (int c = 0; c < 3; ++c) {
        ASSERT_NE(four.getState().encodeLut[c], nullptr);
        EXPECT_EQ(four.getState().encodeLut[c][1000], expected[1000]) << c;
        EXPECT_EQ(four.getState().encodeLut[c][65535], 65535);
    }
    // The pointer is set to the start of the vector again before the second fill, which reuses the
    // same memory for the inverse curve with 1 / 2.2.
    table = expected.data();
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 1.0 / 2.2, false, table, 0);
    EXPECT_EQ(four.getState().linearLut[1][30000], expected[30000]);
    four.afterRun();
    // The tables belong to the run: afterRun gives them up, so pointers taken from the state must
    // not be used beyond it.
    EXPECT_EQ(four.getState().encodeLut[0], nullptr);
}

// A correcting part 4 takes its outputs' rows strip by strip in the main pass; one that finds
// an infrared of another depth switches off before that pass, and its outputs are still whole
// copies of their inputs.
TEST_F(FilterIQLR, Part4SwitchedOffByTheDepthsStillCopiesEveryOutput)
{
    SqvPart4Bitmaps b(24, 16, false);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            pixel(*CqvBitmapT<G16>::castFrom(b.inputs[0]), x, y)[0] = (unsigned short)(1000 * x + y);
            // Each map gets its own offset i, so a map copied into the wrong output would not pass
            // as equal. The values stay at 41 or below.
            for (int i = 1; i <= 3; ++i) pixel(*CqvBitmapT<G8>::castFrom(b.inputs[size_t(i)]), x, y)[0] = quint8(i + x + y);
        }
    auto narrowInfrared = makeBitmap<G8>(24, 16, EqvColorMode_Gray);
    CqvParameterSet handOver;
    handOver.setValue("iQLR_UseIQLR", true);
    narrowInfrared->setParameterSet(handOver);
    // Only the list entry changes; the 16-bit infrared stays owned by b. An 8-bit infrared beside
    // a 16-bit image is what makes the part switch itself off.
    b.inputs[4] = narrowInfrared.get();
    CqvFilterIQLR4 four("qvIQLRFilter4_1", nullptr);
    CqvLogCapture log;
    EXPECT_TRUE(runAll(four, b.inputs, b.outputs).all());
    EXPECT_EQ(log.lines().filter("differ in sample depth").size(), 1);
    EXPECT_EQ(allSamplesOf(*CqvBitmapT<G16>::castFrom(b.outputs[0])), allSamplesOf(*b.image));
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(allSamplesOf(*CqvBitmapT<G8>::castFrom(b.outputs[i])), allSamplesOf(*CqvBitmapT<G8>::castFrom(b.inputs[i])))
            << i;
}

TEST_F(FilterIQLR, Part4KeepsItsDefectMapAndACancelledRunKeepsTheLastOne)
{
    // Declared before the filter, which keeps a pointer to it, so the flag is destroyed after the
    // filter.
    std::atomic<bool> cancel {false};
    CqvFilterIQLR4 four("qvIQLRFilter4_1", &cancel);
    // Each call makes new bitmaps that are gone when it returns. The map read from the filter
    // afterwards can therefore not be one of them but must be kept by the filter itself.
    auto run = [&](bool mark, int maskValue) {
        SqvPart4Bitmaps b(24, 16, false);
        b.classMap().fill(pixelOf<G8>({double(maskValue)}));
        CqvParameterSet handOver;
        handOver.setValue("iQLR_UseIQLR", true);
        handOver.setValue("iQLR_MarkErrors", mark);
        // The full-screen flag is set in every run, but it appears in the output's header only if
        // the run marks; this is why full is compared with mark below.
        handOver.setValue("iQLR_IsFullScreen", true);
        b.inputs[4]->setParameterSet(handOver);
        Bitmaps& inputs = b.inputs;
        Bitmaps& outputs = b.outputs;
        const SqvPhases r = runAll(four, inputs, outputs);
        bool marked = false, full = false;
        outputs[1]->getParameterSet().getValue("MarkErrors_MarkIQLR", marked);
        outputs[1]->getParameterSet().getValue("MarkErrors_IsFullScreen", full);
        // These checks hold for the cancelled run too: its header still tells whether marking was
        // asked for, even though its map is not taken over.
        EXPECT_EQ(marked, mark);
        EXPECT_EQ(full, mark);
        return r.all();
    };
    ASSERT_TRUE(run(true, 7));
    QSharedPointer<CqvBitmapBase> kept = four.getResultBitmap();
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(pixel(*CqvBitmapT<G8>::castFrom(kept.data()), 3, 3)[0], 7);
    EXPECT_FALSE(four.isChanged());

    cancel.store(true);
    // The answer is left out of account, as a cancelled run may fail. What counts is that the map
    // with 7 stays and the one with 9 does not replace it.
    run(true, 9);
    EXPECT_EQ(four.getResultBitmap(), kept) << "the cancelled run leaves the map on show";
    // The cancelled run has not delivered its result, so the part must still ask for another one.
    // After the finished run above the flag was clear.
    EXPECT_TRUE(four.isChanged());

    cancel.store(false);
    ASSERT_TRUE(run(false, 9));
    EXPECT_TRUE(four.getResultBitmap().isNull()) << "a correcting run shows no map";
}

// Without a table bitmap the tones follow the image's gamma and its inverse. Images of several
// gammas taking turns, more of them than are kept at once, each get the curves of their own gamma.
TEST_F(FilterIQLR, ToneTablesOfImagesOfSeveralGammasTakingTurns)
{
    // 2.2 comes back once after a single other gamma and once after five others. A table found
    // under the wrong gamma, or one overwritten while still listed, would differ from the freshly
    // computed curve.
    const float gammas[] = {2.2f, 1.8f, 2.2f, 1.0f, 2.4f, 1.6f, 3.0f, 1.8f, 2.2f};
    for (float gamma : gammas) {
        auto image = makeBitmap<RGB16>(4, 4, EqvColorMode_RGB);
        image->setGamma(gamma);
        std::vector<quint16> forward, inverse;
        NqvIqlrParts::getIqlrLuts(2, *image, nullptr, forward, inverse);
        // Null pointers together with the true argument make the fill function allocate the
        // arrays. The unique_ptr objects below take them over and free them.
        quint16* expectedForward = nullptr;
        quint16* expectedInverse = nullptr;
        CqvFilterGamma::fillGammaLutT<quint16>(65536, double(gamma), true, expectedForward, 0);
        CqvFilterGamma::fillGammaLutT<quint16>(65536, 1.0 / double(gamma), true, expectedInverse, 0);
        const std::unique_ptr<quint16[]> ownForward(expectedForward), ownInverse(expectedInverse);
        ASSERT_EQ(forward.size(), 65536u);
        ASSERT_EQ(inverse.size(), 65536u);
        EXPECT_TRUE(std::equal(forward.begin(), forward.end(), expectedForward)) << gamma;
        EXPECT_TRUE(std::equal(inverse.begin(), inverse.end(), expectedInverse)) << gamma;
    }
}

TEST_F(FilterIQLR, ToneTablesFromTheNegativeConversionsTableBitmap)
{
    // A 256 x 256 four-channel table: channel c maps i to i / (c + 1).
    auto lut = makeBitmap<F4>(256, 256, EqvColorMode_RGB);
    // The 65536 entries are laid out row by row: entry i stands in column i % 256 of row i / 256,
    // so entry 1001 is at column 233 of row 3.
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c) pixel(*lut, i % 256, i / 256)[c] = float(i) / float(c + 1);
    auto image = makeBitmap<RGB16>(4, 4, EqvColorMode_RGB);
    std::vector<quint16> forward, inverse;
    // Channel 1 is asked for, whose entries are i / 2. Its highest value is 32767.5, so 500 is
    // reached at position 1000 and 40000 is not reached at all.
    NqvIqlrParts::getIqlrLuts(1, *image, lut.get(), forward, inverse);
    ASSERT_EQ(forward.size(), 65536u);
    ASSERT_EQ(inverse.size(), 65536u);
    EXPECT_EQ(forward[1001], 501) << "1001 / 2 + 0.5, truncated";
    EXPECT_EQ(inverse[500], 1000);
    EXPECT_EQ(inverse[40000], 65535) << "beyond the table's reach: its last position";

    // A falling table (a negative's tones turned round) is inverted the other way round.
    auto falling = makeBitmap<F1>(256, 256, EqvColorMode_Gray);
    // Entry i holds 65535 - i, so the value 1000 stands at position 65535 - 1000 = 64535. Channel
    // 2 is asked for although the bitmap has one, and its single channel serves.
    for (int i = 0; i < 65536; ++i) pixel(*falling, i % 256, i / 256)[0] = float(65535 - i);
    NqvIqlrParts::getIqlrLuts(2, *image, falling.get(), forward, inverse);
    ASSERT_EQ(inverse.size(), 65536u);
    EXPECT_EQ(inverse[1000], 64535);
    EXPECT_EQ(inverse[65535], 0);
    EXPECT_EQ(inverse[0], 65535);

    // Another pixel type gives no tables; an illegal one logs that none came.
    auto ints = makeBitmap<G16>(256, 256, EqvColorMode_Gray);
    // Both vectors still hold the tables of the call before, so finding them empty shows that they
    // are cleared when no table can be made.
    NqvIqlrParts::getIqlrLuts(0, *image, ints.get(), forward, inverse);
    EXPECT_TRUE(forward.empty() && inverse.empty());
    CqvBitmapT<F1> empty;
    CqvLogCapture log;
    NqvIqlrParts::getIqlrLuts(0, *image, &empty, forward, inverse);
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: Warning: void getIqlrLuts() No LUT received"});

    // Other lengths are resampled onto 65536 entries and scaled by 65536 / n.
    std::vector<float> ramp(256);
    // Source entry k lands at position k x 256 with the value k x 256. Position 32768 takes entry
    // 128, giving 32768, and the end is held at entry 255, giving 65280 instead of 65535.
    for (int i = 0; i < 256; ++i) ramp[size_t(i)] = float(i);
    const std::vector<quint16> wide = NqvIqlrParts::lutFromTable(ramp);
    ASSERT_EQ(wide.size(), 65536u);
    EXPECT_EQ(wide[0], 0);
    EXPECT_EQ(wide[256], 256);
    EXPECT_EQ(wide[32768], 32768);
    EXPECT_EQ(wide[65535], 65280) << "the last source entry, scaled";
    // Three entries share the 65536 positions. Position 20000 corresponds to source place 20000 x
    // 3 / 65536, about 0.92, where the huge second entry already decides and is cut to 65535; the
    // negative first entry is cut to 0.
    std::vector<float> wild {-5.0f, 1e9f, std::nanf("")};
    const std::vector<quint16> clamped = NqvIqlrParts::lutFromTable(wild);
    EXPECT_EQ(clamped[0], 0);
    EXPECT_EQ(clamped[20000], 65535);
    EXPECT_EQ(clamped[65535], 0) << "NaN gives 0, never an undefined conversion";
}

TEST_F(FilterIQLR, Part1HandsOnTheAutomaticLevelsAndTheKodachromeFinding)
{
    // Coefficients beyond this scanner's limit (0.07) on positive film: Kodachrome.
    const double law[4] = {28.0, 0.06, 0.12, 0.05};
    auto image = NqvIqlrTestImages::makePicture(240, 240);
    // The resolution handed on below is 4000, so it comes from the 3999.6, rounded, and not from
    // the 1200 of the other axis.
    image->setResolutionUnchecked({3999.6, 1200.0});
    auto infrared = NqvIqlrTestImages::makeInfrared(*image, law);
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvParameterSet set;
    set.setValue("iQLR_PerformRegression", true);
    set.setValue("iQLR_PerformDecorrelation", true);
    set.setValue("iQLR_AutoIQLR", true);
    set.setValue("General_ScannerID", 0x00460FA0);
    part.setParameter(set);
    // The level before the run, for comparison: the automatic mode replaces it with a higher one
    // below.
    ASSERT_EQ(part.getParameters().detection, 12);
    auto o = part1Outputs(240, 240);
    // The state is read after the last step, so the run is kept open here and closed by hand
    // further down.
    const SqvPhases r = runAll(part, {image.get(), infrared.get()}, o.list, true);
    EXPECT_TRUE(r.all());
    EXPECT_TRUE(part.getState().performSharpnessRating) << "automatic mode without a rating rates";
    EXPECT_EQ(part.getState().filmKind, 2);
    // Decorrelation was asked for in the parameters, but the Kodachrome finding takes it back for
    // this run.
    EXPECT_FALSE(part.getState().performDecorrelation);
    part.afterRun();

    const CqvParameterSet header = o.infrared->getParameterSet();
    bool kodachrome = false;
    header.getValue("General_KodachromeMode", kodachrome);
    EXPECT_TRUE(kodachrome);
    int resolution = 0;
    header.getValue("Internal_ResolutionDPI", resolution);
    EXPECT_EQ(resolution, 4000);
    // Starts below the valid range, so a rating missing from the header would fail the check.
    double rating = -1.0;
    header.getValue("iQLR_SharpnessRating", rating);
    EXPECT_GE(rating, 0.0);
    int detection = 0;
    header.getValue("iQLR_Detection", detection);
    // 4000 dpi gives 14, the rating of this smooth picture adds its step, Kodachrome caps at 16.
    const int step = rating > 80 ? 0 : rating > 60 ? 1 : rating > 40 ? 2 : rating > 20 ? 3 : 4;
    EXPECT_EQ(detection, std::min(16, 14 + step));
    EXPECT_EQ(part.getParameters().detection, detection) << "the current record takes the automatic level";
    EXPECT_FALSE(part.isChanged()) << "the automatic values went on with this run's hand-over: no second run";
}

namespace {
// Part 3's seven outputs as the control makes them: statistics maps of the image's depth.
struct SqvPart3Outputs
{
    std::vector<std::unique_ptr<CqvBitmapBase>> owned;
    Bitmaps list;
    explicit SqvPart3Outputs(int width, int height)
    {
        for (int i = 0; i < 7; ++i) {
            if (i >= 2 && i <= 4)
                owned.emplace_back(makeBitmap<G16>(width, height, EqvColorMode_Gray).release());
            else
                owned.emplace_back(makeBitmap<G8>(width, height, EqvColorMode_Gray).release());
            list.push_back(owned.back().get());
        }
    }
    // Reads the first sample of a map whether it has 8 or 16 bits. The constructor makes no other
    // types, so the second cast is used without a check.
    int at(int map, int x, int y) const
    {
        const CqvBitmapBase* b = list[size_t(map)];
        if (const auto* g8 = CqvBitmapT<G8>::castFrom(b)) return pixel(*g8, x, y)[0];
        return pixel(*CqvBitmapT<G16>::castFrom(b), x, y)[0];
    }
};
} // namespace

TEST_F(FilterIQLR, Part3PrePassExcludesWhatLiesOutsideTheMaskAndTheInfraredsReach)
{
    auto image = smallPicture();
    image->setResolutionUnchecked({100.0, 100.0});
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    infrared->fill(pixelOf<G16>({50000}));
    auto weights = makeBitmap<G8>(96, 64, EqvColorMode_Gray);
    weights->fill(pixelOf<G8>({128}));
    // A weight of 0 takes this one pixel out, inside the mask and well below the rows lost to the
    // offset, so no other rule can explain its state.
    pixel(*weights, 10, 10)[0] = 0;
    // The mask covers the left 0.5 inch. At the 100 pixels per inch set above that is x below 50,
    // so (20, 30) lies inside it and (60, 30) outside.
    CqvSingleton<CqvMaskList>::instance().insertMask("half", new CqvLeftTestMask(0.5));
    CqvParameterSet handOver;
    handOver.setValue("iQLR_UseIQLR", true);
    handOver.setValue("iQLR_MarkErrors", true);
    handOver.setValue("iQLR_MaskID", "half");
    handOver.setValue("iQLR_UseManualOffset", true);
    // A manual row offset of 3 leaves rows 0 to 2 without a matching infrared row, which is what
    // the checks at (20, 1) rely on.
    handOver.setValue("iQLR_ManualRowOffset", 3);
    infrared->setParameterSet(handOver);
    CqvFilterIQLR3 three("qvIQLRFilter3_1", nullptr);
    SqvPart3Outputs o(96, 64);
    // Run state such as irMin and the radii is compared below, so afterRun waits until the end of
    // the test.
    const SqvPhases r = runAll(three, {image.get(), infrared.get(), weights.get()}, o.list, true);
    EXPECT_TRUE(r.all());
    const SqvIqlrState& s = three.getState();
    EXPECT_EQ(s.irMin, 50000);
    EXPECT_EQ(s.postFillRadius, 1);
    // The radius is twice the sigma, rounded to the nearest whole number by adding 0.5 before the
    // cut.
    EXPECT_EQ(s.radius, int(2 * s.defectSigma + 0.5));
    // Correction state: weight 0, outside the mask (x >= 50), the first three rows (offset).
    EXPECT_EQ(o.at(1, 10, 10), 2);
    EXPECT_EQ(o.at(1, 60, 30), 2);
    EXPECT_EQ(o.at(1, 20, 1), 2);
    EXPECT_EQ(o.at(0, 20, 1), 0) << "no infrared partner: class 0";
    EXPECT_EQ(o.at(0, 60, 30), 8) << "the mask leaves the class alone";
    // A candidate was measured: a flat infrared has every block in the band.
    EXPECT_EQ(o.at(1, 20, 30), 0);
    // In an even infrared the measured mean is the fill value itself, and map 5 shows no deviation
    // from it.
    EXPECT_EQ(o.at(2, 20, 30), 50000);
    EXPECT_EQ(o.at(5, 20, 30), 0);
    // Map 5 is first filled with a value just above the threshold. Pixels that are never measured
    // keep it and so differ from measured ones, which hold 0 here.
    EXPECT_EQ(o.at(5, 60, 30), int(s.defectThreshold + 1)) << "excluded pixels keep the cleared value";
    EXPECT_EQ(o.at(6, 60, 30), 0);
    three.afterRun();
    CqvSingleton<CqvMaskList>::instance().removeMask("half");
}

TEST_F(FilterIQLR, Part3CountsErrorWeightsOfAnotherTypeAsNeutral)
{
    // Weights of 0 everywhere exclude every pixel, but only from an 8-bit grey map; a map of
    // another type is not read: every pixel is a candidate, with one line.
    enum Kind { Grey8, Grey16, Colour8 };
    for (const Kind kind : {Grey8, Grey16, Colour8}) {
        auto image = smallPicture();
        auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
        infrared->fill(pixelOf<G16>({50000}));
        std::unique_ptr<CqvBitmapBase> weights;
        if (kind == Grey8) {
            auto w = makeBitmap<G8>(96, 64, EqvColorMode_Gray);
            w->fill(pixelOf<G8>({0}));
            weights = std::move(w);
        } else if (kind == Grey16) {
            auto w = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
            w->fill(pixelOf<G16>({0}));
            weights = std::move(w);
        } else {
            auto w = makeBitmap<RGBA8>(96, 64, EqvColorMode_RGB);
            w->fill(pixelOf<RGBA8>({0, 0, 0, 0}));
            weights = std::move(w);
        }
        CqvParameterSet handOver;
        handOver.setValue("iQLR_UseIQLR", true);
        infrared->setParameterSet(handOver);
        CqvFilterIQLR3 three("qvIQLRFilter3_1", nullptr);
        SqvPart3Outputs o(96, 64);
        CqvLogCapture log;
        const SqvPhases r = runAll(three, {image.get(), infrared.get(), weights.get()}, o.list);
        EXPECT_TRUE(r.all()) << kind;
        // State 2 means excluded and 0 a measured candidate. The 8-bit grey zeros exclude both
        // checked pixels; the other two maps are passed over and the pixels are measured.
        const bool neutral = kind != Grey8;
        EXPECT_EQ(log.lines().contains("qvDebug: CqvFilterIQLR3::executePre() no error weights-bitmap available."),
            neutral)
            << kind << ": " << log.lines().join('\n').toStdString();
        EXPECT_EQ(o.at(1, 20, 30), neutral ? 0 : 2) << kind;
        EXPECT_EQ(o.at(1, 70, 40), neutral ? 0 : 2) << kind;
        if (neutral) EXPECT_EQ(o.at(2, 20, 30), 50000) << kind << ": measured";
    }
}

TEST_F(FilterIQLR, Part4ReleasesItsWorkingCopyAfterThePostPassAndOnAFailedRun)
{
    std::atomic<bool> cancel {false};
    // This test lets the part really correct, so it takes the statistics maps with 16 bits to
    // match the depth of the image.
    SqvPart4Bitmaps b(24, 16, true);
    // A rejected pixel for the final fill.
    b.classMap().fill(pixelOf<G8>({8}));
    // One pixel of class 4 in a field of 8, with the value 7 among 1000s. After the fill it must
    // read 1000, as nothing but 1000 surrounds it.
    pixel(b.classMap(), 5, 5)[0] = 4;
    b.image->fill(pixelOf<G16>({1000}));
    pixel(*b.image, 5, 5)[0] = 7;
    CqvParameterSet handOver;
    handOver.setValue("iQLR_UseIQLR", true);
    b.inputs[4]->setParameterSet(handOver);
    Bitmaps& inputs = b.inputs;
    Bitmaps& outputs = b.outputs;
    CqvFilterIQLR4 four("qvIQLRFilter4_1", &cancel);
    // The steps are called one by one so that the working copy and the weights can be looked at
    // between them.
    ASSERT_TRUE(four.setupForRun(inputs));
    ASSERT_TRUE(four.executePre(inputs, outputs));
    ASSERT_NE(four.getWorkCopy(), nullptr);
    ASSERT_NE(four.getState().spatialWeights, nullptr);
    ASSERT_TRUE(four.executeMain(inputs, outputs));
    ASSERT_TRUE(four.executePost(inputs, outputs));
    // The memory goes at the end of the post pass and not only in afterRun, which has not been
    // called yet at this point.
    EXPECT_EQ(four.getWorkCopy(), nullptr);
    EXPECT_EQ(four.getState().spatialWeights, nullptr);
    EXPECT_EQ(pixel(*CqvBitmapT<G16>::castFrom(outputs[0]), 5, 5)[0], 1000) << "filled from its neighbours";
    four.afterRun();

    // A cancel during the post pass: the fill fails with code 1, the copy is gone all the same.
    ASSERT_TRUE(four.setupForRun(inputs));
    ASSERT_TRUE(four.executePre(inputs, outputs));
    // The cancel comes after the pre pass, so the working copy already exists and the failing post
    // pass has to release it.
    cancel.store(true);
    CqvLogCapture log;
    EXPECT_FALSE(four.executeMain(inputs, outputs));
    EXPECT_FALSE(four.executePost(inputs, outputs));
    EXPECT_TRUE(log.lines().isEmpty()) << "a cancel is not logged";
    EXPECT_EQ(four.getWorkCopy(), nullptr);
    // The flag is cleared again because the third run needs its pre pass to succeed; otherwise
    // there might be no copy to release.
    cancel.store(false);

    // A run that ends before its post pass releases at its end.
    ASSERT_TRUE(four.setupForRun(inputs));
    ASSERT_TRUE(four.executePre(inputs, outputs));
    four.afterRun();
    EXPECT_EQ(four.getWorkCopy(), nullptr);
}

TEST_F(FilterIQLR, MapsSmallerThanTheImageAreRefusedBeforeAnyPass)
{
    auto image = smallPicture();
    auto infrared = makeBitmap<G16>(96, 64, EqvColorMode_Gray);
    auto weights = makeBitmap<G8>(96, 64, EqvColorMode_Gray);
    CqvParameterSet handOver;
    handOver.setValue("iQLR_UseIQLR", true);
    infrared->setParameterSet(handOver);
    CqvFilterIQLR3 three("qvIQLRFilter3_1", nullptr);
    SqvPart3Outputs o(96, 64);
    // The right width and type but 40 rows instead of 64: a pass writing the lower rows would run
    // past the end of this map, so the pre step has to refuse it.
    auto shortMap = makeBitmap<G16>(96, 40, EqvColorMode_Gray);
    o.list[3] = shortMap.get();
    CqvLogCapture log;
    const SqvPhases r = runAll(three, {image.get(), infrared.get(), weights.get()}, o.list);
    EXPECT_FALSE(r.pre);
    EXPECT_EQ(log.lines().filter("CqvFilterIQLR3::executePre(): invalid parameter!").size(), 1);

    SqvPart4Bitmaps b(24, 16, true);
    b.inputs[4]->setParameterSet(handOver);
    // Here an input is short, and by columns: 20 instead of 24. The same log capture serves both
    // parts, and the class name in the filter text keeps their lines apart.
    auto narrow = makeBitmap<G8>(20, 16, EqvColorMode_Gray);
    b.inputs[8] = narrow.get();
    CqvFilterIQLR4 four("qvIQLRFilter4_1", nullptr);
    EXPECT_FALSE(runAll(four, b.inputs, b.outputs).pre);
    EXPECT_EQ(log.lines().filter("CqvFilterIQLR4::executePre(): invalid parameter!").size(), 1);
}
