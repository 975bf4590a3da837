// The fourth infrared step's passes: working copy and weights, the correction kernel, the
// spreading of rejections, mark codes, the class-map extension and the final fill.
#include "Filters/qvDefectFill.h"
#include "Filters/qvIqlrSteps.h"
#include "Render/qvGridT.h"

#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace NqvIqlrSteps;
using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
template<class P>
std::unique_ptr<CqvBitmapT<P>> filled(int width, int height, int value)
{
    auto bitmap = makeBitmap<P>(width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    bitmap->fill(greyPixel<P>(value));
    return bitmap;
}

SqvIqlrRect whole(const CqvBitmapBase& b)
{
    return SqvIqlrRect {0, 0, b.getHeight(), b.getWidth()};
}

template<class P>
int at(const CqvBitmapT<P>& b, int x, int y, int c = 0)
{
    return int(pixel(b, x, y)[c]);
}

struct SqvContext
{
    std::atomic<bool> cancel {false};
    int code = 0;
    SqvIqlrRunContext context() { return SqvIqlrRunContext {&cancel, &code}; }
};
} // namespace

TEST(IqlrStep4, WorkingCopyAndWeights)
{
    SqvContext run;
    SqvIqlrState s;
    s.radius = 3;
    s.defectSigma = 2.0;
    s.defectLevel = 5.0;
    s.defectThreshold = 7;
    auto grey = filled<G8>(5, 4, 0);
    for (int i = 0; i < 20; ++i) pixel(*grey, i % 5, i / 5)[0] = quint8(i * 11);
    fillDefectImageInfo(s.imageInfo, grey.get(), true);
    CqvBitmapBase* copy = nullptr;
    iqlr_79_PrepareWorkCopy(s, *grey, copy, run.context());
    ASSERT_EQ(run.code, 0);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getPixelTypeId(), grey->getPixelTypeId());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(at(*CqvBitmapT<G8>::castFrom(copy), i % 5, i / 5), i * 11);
    const double spatial[] = {1.0, std::exp(-1.0 / 8), std::exp(-4.0 / 8), std::exp(-9.0 / 8)};
    for (int n = 0; n <= 3; ++n) EXPECT_DOUBLE_EQ(s.spatialWeights[n], spatial[n]) << n;
    const double defect[] = {1, 1, 1, 1, 1, 1, 0.60653066, 0.13533528, 0};
    for (int v = 0; v <= 8; ++v) EXPECT_NEAR(s.defectWeights[v], defect[v], 1e-8) << v;
    iqlr_76_ReleaseRunData(s, copy, run.context());
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(s.spatialWeights, nullptr);
    EXPECT_EQ(s.defectWeights, nullptr);
    iqlr_76_ReleaseRunData(s, copy, run.context());
    EXPECT_EQ(run.code, 0) << "a second release finds nothing to free";

    // Four samples: channels 0, 1, 2 in order, the fourth sample of the copy never written.
    auto colour = makeBitmap<RGBA16>(3, 2, EqvColorMode_RGBIR);
    colour->fill(pixelOf<RGBA16>({100, 200, 300, 400}));
    fillDefectImageInfo(s.imageInfo, colour.get(), true);
    iqlr_79_PrepareWorkCopy(s, *colour, copy, run.context());
    const auto* typedCopy = CqvBitmapT<RGBA16>::castFrom(copy);
    ASSERT_NE(typedCopy, nullptr);
    EXPECT_EQ(at(*typedCopy, 2, 1, 0), 100);
    EXPECT_EQ(at(*typedCopy, 2, 1, 2), 300);
    EXPECT_EQ(at(*typedCopy, 2, 1, 3), 0);
    iqlr_76_ReleaseRunData(s, copy, run.context());

    run.cancel = true;
    iqlr_79_PrepareWorkCopy(s, *colour, copy, run.context());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(copy, nullptr);
}

namespace {
// A grey 16-bit image of 3 x 1 pixels with its maps for the correction kernel; the tone tables
// are the identity and every spatial and defect weight 1, so the fill's window is a plain mean
// over the neighbours whose difference value is at most T = 7.
struct SqvCorrectRun
{
    int width;
    std::unique_ptr<CqvBitmapT<G16>> image = filled<G16>(width, 1, 1000), copy = filled<G16>(width, 1, 1000);
    std::unique_ptr<CqvBitmapT<G16>> infrared = filled<G16>(width, 1, 100);
    std::unique_ptr<CqvBitmapT<G8>> state = filled<G8>(width, 1, 0), classes = filled<G8>(width, 1, 8),
                                    marks = filled<G8>(width, 1, 0), difference = filled<G8>(width, 1, 0);
    std::unique_ptr<CqvBitmapT<G16>> refIr = filled<G16>(width, 1, 100),
                                     refGreen = filled<G16>(width, 1, 1000),
                                     deviation = filled<G16>(width, 1, 50);
    std::vector<quint16> table = std::vector<quint16>(65536);
    double ones[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    double defect[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    SqvIqlrState s;
    int code = 0;

    explicit SqvCorrectRun(int width = 3) : width(width)
    {
        std::iota(table.begin(), table.end(), 0);
        fillDefectImageInfo(s.imageInfo, image.get(), true);
        s.radius = 1;
        s.defectThreshold = 7;
        s.varianceLimit = 1000.0;
        s.minConfidence = 6.0;
        s.maxGain = 3.0;
        s.spatialWeights = ones;
        s.defectWeights = defect;
        for (int c = 0; c < 3; ++c) s.linearLut[c] = s.encodeLut[c] = table.data();
        // Only the middle pixel is open.
        pixel(*state, 0, 0)[0] = pixel(*state, 2, 0)[0] = 2;
    }
    void set(std::unique_ptr<CqvBitmapT<G16>>& b, int v) { pixel(*b, 1, 0)[0] = quint16(v); }
    void run() { runWith(SqvIqlrStep4Bitmaps {}); }
    // With the bitmaps of `other` in place of the run's own where they are set.
    bool cancelled = false;
    void runWith(const SqvIqlrStep4Bitmaps& other)
    {
        std::atomic<bool> cancel {cancelled};
        // The weights are the run's own arrays, never the state's to free, also when a stage throws.
        struct SqvRelease
        {
            SqvIqlrState& s;
            ~SqvRelease() { s.spatialWeights = s.defectWeights = nullptr; }
        } release {s};
        const auto pick
            = [](CqvBitmapBase* replacement, CqvBitmapBase* own) { return replacement ? replacement : own; };
        SqvIqlrStep4Bitmaps maps {pick(other.image, image.get()), pick(other.classMap, classes.get()),
            pick(other.corrState, state.get()), pick(other.markMap, marks.get()),
            pick(other.infrared, infrared.get()), pick(other.refInfrared, refIr.get()),
            pick(other.refGreen, refGreen.get()), pick(other.greenDeviation, deviation.get()),
            pick(other.irDifference, difference.get()), pick(other.workCopy, copy.get())};
        iqlr_60_CorrectStripOfTypes(s, maps, whole(*state), SqvIqlrRunContext {&cancel, &code});
    }
    int value() const { return at(*image, 1, 0); }
    int stateOf() const { return at(*state, 1, 0); }
    int classOf() const { return at(*classes, 1, 0); }
};
} // namespace

TEST(IqlrStep4, NeighbourhoodFillNeedsAVarianceBelowTheLimit)
{
    // Neighbours 0 and 20 in the working copy: mean 10, variance 100.
    struct Case
    {
        double limit;
        int state, value;
    };
    for (const Case c : {Case {100.0, 0, 1000}, Case {100.5, 3, 10}}) {
        SqvCorrectRun run;
        pixel(*run.copy, 0, 0)[0] = 0;
        pixel(*run.copy, 2, 0)[0] = 20;
        pixel(*run.difference, 1, 0)[0] = 8;
        run.s.varianceLimit = c.limit;
        run.run();
        EXPECT_EQ(run.stateOf(), c.state) << c.limit;
        EXPECT_EQ(run.value(), c.value) << c.limit;
        EXPECT_EQ(run.classOf(), c.state == 3 ? 0 : 8) << c.limit;
    }

    // Every window pixel beyond T: no weight, no fill; the gain is tried (and agrees: open).
    SqvCorrectRun heavy;
    heavy.difference->fill(greyPixel<G8>(8));
    heavy.s.varianceLimit = 1e300;
    heavy.run();
    EXPECT_EQ(heavy.stateOf(), 0);

    // Fill means clamp at the sample maximum.
    SqvCorrectRun bright;
    bright.copy->fill(greyPixel<G16>(65535));
    pixel(*bright.difference, 1, 0)[0] = 8;
    bright.run();
    EXPECT_EQ(bright.value(), 65535);
}

TEST(IqlrStep4, InfraredRatioGainAndRejection)
{
    // Image 1000 (linear 1000), infrared 100; reference infrared R and green G decide.
    struct Case
    {
        const char* what;
        int refIr, refGreen, deviation;
        double maxGain;
        int state, classValue, value;
    };
    const Case cases[] = {
        {"q = 0.3 keeps g", 225, 1375, 50, 3.0, 4, 0, 2250},
        {"q = 2 keeps g", 225, 3500, 50, 3.0, 4, 0, 2250},
        {"q inside takes h", 225, 1625, 50, 3.0, 4, 0, 1625},
        {"factor equal to the limit", 225, 1000, 50, 2.25, 4, 0, 2250},
        {"factor above the limit", 225, 1000, 50, 2.2, 5, 4, 1000},
        {"deviation equal to the confidence", 225, 1000, 6, 3.0, 4, 0, 2250},
        {"deviation below the confidence", 225, 1000, 5, 3.0, 5, 4, 1000},
        {"reference equal to the infrared", 100, 1000, 50, 3.0, 0, 8, 1000},
        {"gain clamps", 7000, 1000, 50, 100.0, 4, 0, 65535},
    };
    for (const Case& c : cases) {
        SqvCorrectRun run;
        run.set(run.refIr, c.refIr);
        run.set(run.refGreen, c.refGreen);
        run.set(run.deviation, c.deviation);
        run.s.maxGain = c.maxGain;
        run.run();
        EXPECT_EQ(run.code, 0) << c.what;
        EXPECT_EQ(run.stateOf(), c.state) << c.what;
        EXPECT_EQ(run.classOf(), c.classValue) << c.what;
        EXPECT_EQ(run.value(), c.value) << c.what;
    }

    // An infrared of 0 leaves the pixel open; a pixel not open is never touched.
    SqvCorrectRun dark;
    dark.set(dark.infrared, 0);
    dark.set(dark.refIr, 225);
    dark.run();
    EXPECT_EQ(dark.stateOf(), 0);
    SqvCorrectRun closed;
    pixel(*closed.state, 1, 0)[0] = 1;
    pixel(*closed.difference, 1, 0)[0] = 8;
    closed.set(closed.refIr, 225);
    closed.run();
    EXPECT_EQ(closed.stateOf(), 1);
    EXPECT_EQ(closed.value(), 1000);
}

TEST(IqlrStep4, MarksAndMarkCodes)
{
    SqvCorrectRun run;
    run.s.markErrors = true;
    run.set(run.refIr, 150);
    run.run();
    EXPECT_EQ(at(*run.marks, 1, 0), 50) << "a factor of 1.5";
    EXPECT_EQ(run.classOf(), 22) << "coded after the correction: a visible gain";

    SqvCorrectRun quiet;
    quiet.set(quiet.refIr, 150);
    quiet.run();
    EXPECT_EQ(at(*quiet.marks, 1, 0), 0) << "not marking: the mark map stays";
    EXPECT_EQ(quiet.classOf(), 0);

    // The codes by correction state; a gain below 5 % stays unmarked.
    SqvIqlrState s;
    s.markErrors = true;
    auto state = filled<G8>(6, 1, 0), classes = filled<G8>(6, 1, 9), marks = filled<G8>(6, 1, 5);
    const int states[] = {1, 3, 4, 4, 5, 0};
    for (int x = 0; x < 6; ++x) pixel(*state, x, 0)[0] = quint8(states[x]);
    pixel(*marks, 3, 0)[0] = 4;
    fillDefectImageInfo(s.imageInfo, state.get(), true);
    SqvContext context;
    iqlr_77_CodeMarks(s, *state, *classes, *marks, whole(*state), context.context());
    const int expected[] = {20, 21, 22, 9, 23, 9};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(at(*classes, x, 0), expected[x]) << x;
    s.markErrors = false;
    classes->fill(greyPixel<G8>(9));
    iqlr_77_CodeMarks(s, *state, *classes, *marks, whole(*state), context.context());
    EXPECT_EQ(at(*classes, 0, 0), 9);
}

// A stage whose bitmaps are of types it cannot handle is skipped without an error, and the
// stages after it still run. The row: closed, open (the correction repairs it), rejected,
// repaired; marking, so that the last stage codes the states into the class map.
TEST(IqlrStep4, AStageOfUnsuitableTypesIsSkippedTheLaterStagesRun)
{
    auto grey8 = filled<G8>(4, 1, 100);
    auto rgb16 = filled<RGB16>(4, 1, 100);
    auto floatImage = filled<F1>(4, 1, 0);
    auto otherCopy = filled<G8>(4, 1, 0);
    struct Case
    {
        const char* what;
        SqvIqlrStep4Bitmaps replaced;
        std::vector<int> states, classes;
        int value;
    };
    const Case cases[] = {
        {"all types fit: correct, spread both ways, code", {}, {2, 5, 5, 5}, {8, 23, 23, 23}, 2250},
        {"an RGB infrared skips correction and spreading", {nullptr, nullptr, nullptr, nullptr, rgb16.get()},
            {2, 0, 5, 4}, {8, 8, 23, 8}, 1000},
        {"statistics maps of two types skip the correction",
            {nullptr, nullptr, nullptr, nullptr, nullptr, grey8.get()}, {2, 0, 5, 5}, {8, 8, 23, 23}, 1000},
        {"a working copy of another type skips the correction",
            {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                otherCopy.get()},
            {2, 0, 5, 5}, {8, 8, 23, 23}, 1000},
        {"an image type without a correction skips only the correction", {floatImage.get()}, {2, 0, 5, 5},
            {8, 8, 23, 23}, 1000},
    };
    for (const Case& c : cases) {
        SqvCorrectRun run(4);
        run.s.markErrors = true;
        const int states[] = {2, 0, 5, 4};
        for (int x = 0; x < 4; ++x) pixel(*run.state, x, 0)[0] = quint8(states[x]);
        // The open pixel's references: a gain of 2.25 that the ratio test keeps.
        run.set(run.refIr, 225);
        run.set(run.refGreen, 1375);
        run.runWith(c.replaced);
        EXPECT_EQ(run.code, 0) << c.what;
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(at(*run.state, x, 0), c.states[size_t(x)]) << c.what << ", state " << x;
            EXPECT_EQ(at(*run.classes, x, 0), c.classes[size_t(x)]) << c.what << ", class " << x;
        }
        EXPECT_EQ(run.value(), c.value) << c.what;
    }

    // A cancelled correction stops the strip: no spreading, no codes.
    SqvCorrectRun cancelled(4);
    cancelled.s.markErrors = true;
    const int states[] = {2, 0, 5, 4};
    for (int x = 0; x < 4; ++x) pixel(*cancelled.state, x, 0)[0] = quint8(states[x]);
    cancelled.cancelled = true;
    EXPECT_ANY_THROW(cancelled.runWith({}));
    EXPECT_EQ(cancelled.code, 1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(at(*cancelled.state, x, 0), states[x]) << "state " << x;
        EXPECT_EQ(at(*cancelled.classes, x, 0), 8) << "class " << x;
    }
}

TEST(IqlrStep4, RejectionsSpreadAlongRowsWhileTheInfraredDoesNotRise)
{
    struct Case
    {
        std::vector<int> states, infrared;
        int offsetX;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{5, 4, 4, 4}, {50, 40, 40, 45}, 0, {5, 5, 5, 4}},
        {{5, 4, 4, 4}, {50, 60, 40, 40}, 0, {5, 4, 4, 4}},
        {{4, 4, 4, 5}, {30, 40, 45, 50}, 0, {5, 5, 5, 5}},
        // The first columns have no infrared partner and never change.
        {{5, 4, 4, 5, 4, 4}, {50, 50, 50, 50, 40, 40}, 3, {5, 4, 4, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        const int n = int(c.states.size());
        SqvIqlrState s;
        s.ir2ImageOffsetX = c.offsetX;
        auto state = filled<G8>(n, 1, 0), classes = filled<G8>(n, 1, 8);
        auto infrared = filled<G8>(n, 1, 0);
        for (int x = 0; x < n; ++x) {
            pixel(*state, x, 0)[0] = quint8(c.states[size_t(x)]);
            // Image column x reads infrared column x - offset.
            if (x - c.offsetX >= 0) pixel(*infrared, x - c.offsetX, 0)[0] = quint8(c.infrared[size_t(x)]);
        }
        fillDefectImageInfo(s.imageInfo, state.get(), true);
        SqvContext context;
        iqlr_78_SpreadRejections(s, *infrared, *state, *classes, whole(*state), context.context());
        for (int x = 0; x < n; ++x) {
            EXPECT_EQ(at(*state, x, 0), c.expected[size_t(x)]) << x;
            const bool grown = c.expected[size_t(x)] == 5 && c.states[size_t(x)] == 4;
            EXPECT_EQ(at(*classes, x, 0), grown ? 4 : 8) << x;
        }
    }
}

namespace {
// A grey 8-bit picture for the final fill: class 8 (intact) everywhere, state 0.
struct SqvFillRun
{
    std::unique_ptr<CqvBitmapT<G8>> image, state, classes;
    SqvIqlrState s;
    int code = 0;

    SqvFillRun(int width, int height)
    {
        image = filled<G8>(width, height, 0);
        state = filled<G8>(width, height, 0);
        classes = filled<G8>(width, height, 8);
        fillDefectImageInfo(s.imageInfo, image.get(), true);
        s.postFillRadius = 1;
    }
    void defect(int x, int y, int value = 0)
    {
        pixel(*classes, x, y)[0] = 4;
        pixel(*image, x, y)[0] = quint8(value);
    }
    void run(bool cancelled = false)
    {
        std::atomic<bool> cancel {cancelled};
        iqlr_75_FillRejected(s, *image, *state, *classes, whole(*image), whole(*image),
            SqvIqlrRunContext {&cancel, &code});
    }
    int v(int x, int y) const { return at(*image, x, y); }
};
} // namespace

TEST(IqlrStep4, FillOfASingleDefectAndOfTheImageEdge)
{
    SqvFillRun one(3, 3);
    const int values[] = {100, 120, 130, 125, 0, 126, 127, 130, 143};
    for (int i = 0; i < 9; ++i) pixel(*one.image, i % 3, i / 3)[0] = quint8(values[i]);
    one.defect(1, 1);
    one.run();
    EXPECT_EQ(one.v(1, 1), 125) << "1001 / 8";
    EXPECT_EQ(at(*one.classes, 1, 1), 0);

    // In the top row: its five neighbours, each of weight 1.
    SqvFillRun edge(5, 3);
    for (int x = 0; x < 5; ++x) {
        pixel(*edge.image, x, 0)[0] = quint8(10 * x);
        pixel(*edge.image, x, 1)[0] = quint8(100 + x);
    }
    edge.defect(2, 0);
    edge.run();
    EXPECT_EQ(edge.v(2, 0), (10 + 30 + 101 + 102 + 103) / 5);

    // Two defects side by side: one level, so neither serves the other.
    SqvFillRun pair(4, 3);
    pair.image->fill(greyPixel<G8>(90));
    for (int y = 0; y < 3; ++y) pixel(*pair.image, 3, y)[0] = 20;
    pair.defect(1, 1, 200);
    pair.defect(2, 1, 0);
    pair.run();
    EXPECT_EQ(pair.v(1, 1), 90);
    EXPECT_EQ(pair.v(2, 1), (90 * 4 + 20 * 3) / 7);
}

TEST(IqlrStep4, FillOfABlockFromItsRimInwards)
{
    // Intact surroundings valued 10 x column; a 5 x 5 block of zeros at columns and rows 2 .. 6.
    SqvFillRun run(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) pixel(*run.image, x, y)[0] = quint8(10 * x);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x) run.defect(x, y);
    run.run();
    EXPECT_EQ(run.code, 0);
    // The corner first (five intact neighbours: 10, 20, 30, 10, 10) ...
    EXPECT_EQ(run.v(2, 2), 80 / 5);
    // ... then the ring pixels beside it, which take the finished corner too.
    EXPECT_EQ(run.v(3, 2), (20 + 30 + 40 + 16) / 4);
    EXPECT_EQ(run.v(2, 3), (10 + 10 + 10 + 16) / 4);
    // The centre last, from the eight pixels finished in the round before.
    int around = 0;
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            if (x != 4 || y != 4) around += run.v(x, y);
    EXPECT_EQ(run.v(4, 4), around / 8);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x) EXPECT_EQ(at(*run.classes, x, y), 0) << x << " " << y;
}

TEST(IqlrStep4, FillLeavesWhatItCannotReach)
{
    // No intact pixel at all: nothing changes.
    SqvFillRun none(4, 4);
    none.classes->fill(greyPixel<G8>(4));
    none.image->fill(greyPixel<G8>(33));
    none.run();
    EXPECT_EQ(none.v(1, 1), 33);
    EXPECT_EQ(at(*none.classes, 1, 1), 4);

    // Intact by class but excluded by state: no source; the pixel keeps its value, marked done.
    SqvFillRun excluded(3, 3);
    excluded.image->fill(greyPixel<G8>(70));
    excluded.state->fill(greyPixel<G8>(2));
    pixel(*excluded.state, 1, 1)[0] = 0;
    excluded.defect(1, 1, 5);
    excluded.run();
    EXPECT_EQ(excluded.v(1, 1), 5);
    EXPECT_EQ(at(*excluded.classes, 1, 1), 0);

    // A group walled in by sources that do not count as intact (class 9) stays open.
    SqvFillRun walled(7, 7);
    walled.image->fill(greyPixel<G8>(60));
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) pixel(*walled.classes, x, y)[0] = 9;
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x) walled.defect(x, y, 1);
    walled.run();
    EXPECT_EQ(walled.code, 0);
    EXPECT_EQ(walled.v(3, 3), 1);
    EXPECT_EQ(at(*walled.classes, 2, 2), 4);

    // A defect beside the processing rectangle has intact neighbours but is never filled; with a
    // walled defect inside, the rounds must still end.
    SqvFillRun margin(9, 9);
    margin.image->fill(greyPixel<G8>(40));
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x) pixel(*margin.classes, x, y)[0] = 9;
    margin.defect(4, 4, 3);
    margin.defect(1, 4, 2);
    std::atomic<bool> keepOn {false};
    iqlr_75_FillRejected(margin.s, *margin.image, *margin.state, *margin.classes, SqvIqlrRect {2, 2, 7, 7},
        whole(*margin.image), SqvIqlrRunContext {&keepOn, &margin.code});
    EXPECT_EQ(margin.code, 0);
    EXPECT_EQ(margin.v(4, 4), 3);
    EXPECT_EQ(margin.v(1, 4), 2) << "outside the processing rectangle";
    EXPECT_EQ(at(*margin.classes, 1, 4), 4);

    // Mark mode fills nothing; a cancel leaves code 1.
    SqvFillRun marking(3, 3);
    marking.s.markErrors = true;
    marking.image->fill(greyPixel<G8>(50));
    marking.defect(1, 1);
    marking.run();
    EXPECT_EQ(marking.v(1, 1), 0);
    SqvFillRun cancelled(3, 3);
    cancelled.defect(1, 1, 7);
    cancelled.run(true);
    EXPECT_EQ(cancelled.code, 1);
    EXPECT_EQ(cancelled.v(1, 1), 7);
}

namespace {
// The fill as its rules state it: every iteration labels the whole label range, every level
// scans the processing rectangle once. The slow reference for the kernel's level lists. Edge
// pixels count only inside the processing rectangle, where they can be filled.
template<class P>
void plainFill(const SqvIqlrState& s, CqvBitmapT<P>& image, const Map8& state, Map8& classes,
    const SqvIqlrRect& work, const SqvIqlrRect& bounds)
{
    const int r = int(s.postFillRadius), side = 2 * r + 1;
    int weights[49] = {};
    makeFillWeights(weights, r);
    const qint64 R0 = std::max(bounds.top, work.top - r), R1 = std::min(bounds.bottom - 1, work.bottom - 1 + r);
    const qint64 C0 = std::max(bounds.left, work.left - r), C1 = std::min(bounds.right - 1, work.right - 1 + r);
    const qint64* index = s.imageInfo.channelIndex;
    const bool colour = s.imageInfo.channelCount >= 3;
    const qint64 p[3] = {index[0], colour ? index[1] : index[0], colour ? index[2] : index[0]};
    std::vector<int> labels(size_t((R1 - R0 + 1) * (C1 - C0 + 1)));
    auto label = [&](qint64 x, qint64 y) -> int& { return labels[size_t((y - R0) * (C1 - C0 + 1) + (x - C0))]; };
    auto cls = [&](qint64 x, qint64 y) -> quint8& { return pixel(classes, int(x), int(y))[0]; };
    for (int t = 1;; ++t) {
        qint64 edges = 0, isolated = 0, intact = 0;
        for (qint64 y = R0; y <= R1; ++y)
            for (qint64 x = C0; x <= C1; ++x) {
                if (pixel(state, int(x), int(y))[0] == 2) {
                    label(x, y) = 0;
                } else if (cls(x, y) < 2 || cls(x, y) > 7) {
                    label(x, y) = 255;
                    ++intact;
                } else {
                    int n = 0;
                    for (qint64 yy = std::max(R0, y - r); yy <= std::min(R1, y + r); ++yy)
                        for (qint64 xx = std::max(C0, x - r); xx <= std::min(C1, x + r); ++xx)
                            n += cls(xx, yy) == 0 || cls(xx, yy) == 8;
                    label(x, y) = t == 1 ? 200 - n : n > 0 ? 199 : 200;
                    const bool inWork = y >= work.top && y < work.bottom && x >= work.left && x < work.right;
                    if (n == 0)
                        ++isolated;
                    else if (inWork)
                        ++edges;
                }
            }
        if (t > 1 && edges == 0) return;
        for (int k = t == 1 ? side * side - 1 : 1; k >= 1; --k) {
            std::vector<std::pair<qint64, qint64>> level;
            for (qint64 y = std::max(work.top, R0); y < std::min(work.bottom, R1 + 1); ++y)
                for (qint64 x = std::max(work.left, C0); x < std::min(work.right, C1 + 1); ++x) {
                    if (label(x, y) != 200 - k) continue;
                    level.emplace_back(x, y);
                    qint32 W = 0, S[3] = {};
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            const qint64 xx = x + dx, yy = y + dy;
                            if (yy < R0 || yy > R1 || xx < C0 || xx > C1 || label(xx, yy) != 255) continue;
                            const qint32 w = weights[(dy + r) * side + dx + r];
                            W += w;
                            for (int j = 0; j < 3; ++j) S[j] += w * qint32(pixel(image, int(xx), int(yy))[int(p[j])]);
                        }
                    if (W > 0)
                        for (int j = 0; j < 3; ++j)
                            pixel(image, int(x), int(y))[int(p[j])] = typename P::SampleType(S[j] / W);
                }
            for (const auto& q : level) {
                label(q.first, q.second) = 255;
                cls(q.first, q.second) = 0;
            }
        }
        if (isolated == 0 || intact == 0) return;
    }
}
} // namespace

TEST(IqlrStep4, FillEqualsAPlainPerLevelScan)
{
    // Random blocks of defects over a noisy picture, some pixels excluded by state 2 and some of
    // classes that neither count as intact nor get filled; radii 1 to 3, the whole image or an
    // inner processing rectangle.
    const int width = 29, height = 23;
    quint32 seed = 5;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    int repaired = 0, deep = 0;
    for (int trial = 0; trial < 6; ++trial)
        for (int r = 1; r <= 3; ++r) {
            auto image = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
            auto state = filled<G8>(width, height, 0);
            auto classes = filled<G8>(width, height, 8);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    for (int c = 0; c < 3; ++c) pixel(*image, x, y)[c] = quint16(next() % 65536);
                    if (next() % 19 == 0) pixel(*state, x, y)[0] = 2;
                    const quint32 odd = next() % 40;
                    if (odd == 0) pixel(*classes, x, y)[0] = 9;
                    if (odd == 1) pixel(*classes, x, y)[0] = 0;
                }
            for (int blocks = 0; blocks < 8; ++blocks) {
                const int bw = 1 + int(next() % 9), bh = 1 + int(next() % 9);
                const int bx = int(next() % (width - bw + 1)), by = int(next() % (height - bh + 1));
                for (int y = by; y < by + bh; ++y)
                    for (int x = bx; x < bx + bw; ++x) pixel(*classes, x, y)[0] = quint8(2 + next() % 6);
            }
            const SqvIqlrRect bounds = whole(*image);
            const SqvIqlrRect work = trial % 2 ? SqvIqlrRect {3, 4, height - 2, width - 5} : bounds;
            SqvIqlrState s;
            fillDefectImageInfo(s.imageInfo, image.get(), true);
            s.postFillRadius = r;
            std::unique_ptr<CqvBitmapT<RGB16>> expected(static_cast<CqvBitmapT<RGB16>*>(image->clone()));
            std::unique_ptr<CqvBitmapT<G8>> expectedClasses(static_cast<CqvBitmapT<G8>*>(classes->clone()));
            const auto before = allSamplesOf(*classes);
            plainFill(s, *expected, *state, *expectedClasses, work, bounds);
            SqvContext run;
            iqlr_75_FillRejected(s, *image, *state, *classes, work, bounds, run.context());
            ASSERT_EQ(run.code, 0);
            EXPECT_EQ(allSamplesOf(*image), allSamplesOf(*expected)) << "trial " << trial << " radius " << r;
            EXPECT_EQ(allSamplesOf(*classes), allSamplesOf(*expectedClasses)) << "trial " << trial << " radius " << r;
            // Filled defects, and those among them with no intact pixel in reach at the start:
            // they close in a later round.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const auto was = [&](int xx, int yy) { return int(before[size_t(yy * width + xx)]); };
                    if (was(x, y) < 2 || was(x, y) > 7 || at(*classes, x, y) != 0) continue;
                    ++repaired;
                    bool reach = false;
                    for (int yy = std::max(0, y - r); yy <= std::min(height - 1, y + r); ++yy)
                        for (int xx = std::max(0, x - r); xx <= std::min(width - 1, x + r); ++xx)
                            reach = reach || was(xx, yy) == 0 || was(xx, yy) == 8;
                    deep += !reach;
                }
        }
    EXPECT_GT(repaired, 500);
    EXPECT_GT(deep, 20);
}

TEST(IqlrStep4, ExtensionWidensTheClassMap)
{
    auto map = filled<G8>(6, 5, 8);
    pixel(*map, 0, 0)[0] = 20;
    pixel(*map, 3, 2)[0] = 23;
    iqlr_62_ExtendClassMap(*map, 0);
    EXPECT_EQ(at(*map, 1, 1), 8) << "extension 0 changes nothing";
    iqlr_62_ExtendClassMap(*map, 1);
    struct Probe
    {
        int x, y, value;
    };
    for (const Probe p : {Probe {1, 1, 20}, Probe {0, 1, 20}, Probe {2, 1, 23}, Probe {4, 3, 23}, Probe {5, 4, 8},
             Probe {2, 0, 8}, Probe {1, 2, 8}})
        EXPECT_EQ(at(*map, p.x, p.y), p.value) << p.x << " " << p.y;

    auto all = filled<G8>(6, 5, 0);
    pixel(*all, 5, 4)[0] = 21;
    iqlr_62_ExtendClassMap(*all, 5);
    EXPECT_EQ(at(*all, 0, 0), 21) << "the larger side minus 1 reaches every pixel";

    // The array's low eight bits, written over the rectangle; the array is freed.
    CqvGridT<int> grid;
    grid.create(2, 3, 300);
    grid(1, 2) = 7;
    auto target = filled<G8>(5, 4, 1);
    writeArrayToMap(grid, target.get(), 1, 1, 3, 2);
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(at(*target, 1, 1), 300 & 0xff);
    EXPECT_EQ(at(*target, 3, 2), 7) << "element (row 1, column 2)";
    EXPECT_EQ(at(*target, 0, 1), 1);
    EXPECT_EQ(at(*target, 4, 2), 1);
}
