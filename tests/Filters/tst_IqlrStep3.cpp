// The third infrared step's passes: run values, candidate maps, the frame analysis of the
// infrared and the statistics of each candidate's surroundings.
#include "Base/qvLogFile.h"
#include "Filters/qvIqlrSteps.h"

#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace NqvIqlrSteps;
using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// Owns the cancel flag and the error code. The contexts it hands out only point at them, so a test
// can set `cancel` between calls, and the object must outlive each context.
struct SqvContext
{
    std::atomic<bool> cancel {false};
    int code = 0;
    SqvIqlrRunContext context() { return SqvIqlrRunContext {&cancel, &code}; }
};

// One grey value in every pixel; the channel count of P picks the colour mode.
template<class P>
std::unique_ptr<CqvBitmapT<P>> filled(int width, int height, int value)
{
    auto bitmap = makeBitmap<P>(width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    bitmap->fill(greyPixel<P>(value));
    return bitmap;
}

// The rectangle reads top, left, bottom, right, with the last two exclusive, so equal top and
// bottom mean no rows.
SqvIqlrRect whole(const CqvBitmapBase& b)
{
    return SqvIqlrRect {0, 0, b.getHeight(), b.getWidth()};
}

// First channel only. A negative y or one past the height reaches the stored border rows, which
// some tests read on purpose.
template<class P>
int at(const CqvBitmapT<P>& b, int x, int y)
{
    return int(pixel(b, x, y)[0]);
}

// Maps each 16-bit level to itself, so expected green statistics can be worked out directly from
// the pixel values.
std::vector<quint16> identityTable()
{
    std::vector<quint16> table(65536);
    std::iota(table.begin(), table.end(), 0);
    return table;
}
} // namespace

// Film 1 multiplies the variance limit by four and halves the confidence. Sixteen bits scale the
// variance by 65536, the square of the 256 between the two depths. Film 2 or a dark infrared sets
// the band divisor to 1.
TEST(IqlrStep3, RunValuesByFilmAndDepth)
{
    struct Case
    {
        quint8 film;
        bool dark;
        int bits;
        double variance, confidence, divisor;
    };
    const Case cases[] = {
        {0, false, 8, 10.0, 6.0, 2.5},
        {1, false, 8, 40.0, 3.0, 2.5},
        {1, false, 16, 40.0 * 65536, 3.0, 2.5},
        {0, false, 16, 10.0 * 65536, 6.0, 2.5},
        {2, false, 8, 10.0, 6.0, 1.0},
        {0, true, 8, 10.0, 6.0, 1.0},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, because the call replaces varianceLimit and minConfidence
        // in place.
        SqvIqlrState state;
        state.filmKind = c.film;
        state.darkInfrared = c.dark;
        state.varianceLimit = 10.0;
        state.minConfidence = 6.0;
        state.defectSigma = 2.2;
        state.thresholdBase = 1.0;
        state.defectLevel = 17.0;
        iqlr_21_DeriveRunValues(state, c.bits);
        // Exact comparison is fine here: 10, 40 and their products with 65536 have exact double
        // representations.
        EXPECT_EQ(state.varianceLimit, c.variance) << int(c.film) << " " << c.bits;
        EXPECT_EQ(state.minConfidence, c.confidence) << int(c.film);
        EXPECT_EQ(state.bandDivisor, c.divisor) << int(c.film) << " " << c.dark;
        EXPECT_EQ(state.radius, 4) << "trunc(4.4 + 0.5)";
        EXPECT_EQ(state.defectThreshold, 19);
    }
}

// A weight of 0 rules a pixel out (state 2); a non-zero weight makes it a candidate (state 0).
TEST(IqlrStep3, CandidatesFromWeightsBorderRowsAndMissingWeights)
{
    SqvContext run;
    // 9 is neither of the values the call writes, so a sample it misses stays visible.
    auto state = filled<G8>(6, 4, 9);
    auto weights = filled<G8>(6, 4, 128);
    pixel(*weights, 2, 1)[0] = 0;
    iqlr_00_InitCorrState(*state, weights.get(), run.context());
    EXPECT_EQ(at(*state, 2, 1), 2);
    EXPECT_EQ(at(*state, 3, 1), 0);
    // Rows -23 and 26 are the outermost of the 23 border rows stored above and below the four
    // image rows.
    EXPECT_EQ(at(*state, 0, -23), 0) << "the stored border rows are candidates' neighbours, not exclusions";
    EXPECT_EQ(at(*state, 5, 4 + 22), 0);

    weights->fill(greyPixel<G8>(0));
    iqlr_00_InitCorrState(*state, weights.get(), run.context());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(at(*state, x, y), 2);

    // No map, or one too small to cover the image: every pixel a candidate (one log line).
    iqlr_00_InitCorrState(*state, nullptr, run.context());
    EXPECT_EQ(at(*state, 2, 1), 0);
    auto small = filled<G8>(3, 4, 0);
    state->fill(greyPixel<G8>(9));
    // Created only now, so that the earlier calls cannot add lines to the expected single one.
    CqvLogCapture log;
    iqlr_00_InitCorrState(*state, small.get(), run.context());
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: iqlr_00_InitCorrState() sizes do not match!"});
    EXPECT_EQ(at(*state, 1, 1), 0);
    // A map that does not fit is logged but is not an error of the run.
    EXPECT_EQ(run.code, 0);

    // A cancel only stops the initialisation; the class map's fill reports it.
    state->fill(greyPixel<G8>(9));
    run.cancel = true;
    iqlr_00_InitCorrState(*state, weights.get(), run.context());
    // The old 9 is still there, so a cancelled call leaves the map unwritten.
    EXPECT_EQ(at(*state, 0, 0), 9);
    EXPECT_EQ(run.code, 0);
    auto classes = filled<G8>(6, 4, 1);
    iqlr_23_InitClassMap(*classes, run.context());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(at(*classes, 0, 0), 1);
}

// The infrared sample of image pixel (x, y) sits at (x - dx, y - dy). With dx = -4 on 20 columns,
// pixel 16 would need infrared column 20, which does not exist, while pixel 15 reads column 19,
// the last one.
TEST(IqlrStep3, OffsetBorderExcludesThePixelsWithoutInfrared)
{
    struct Case
    {
        int dx, dy;
        // A pixel excluded and its neighbour kept.
        int outX, outY, inX, inY;
    };
    // The pair (2, -1) appears twice, once for its excluded left columns and once for its excluded
    // bottom row.
    const Case cases[] = {{-4, 0, 16, 5, 15, 5}, {0, 3, 4, 2, 4, 3}, {2, -1, 1, 0, 2, 0}, {2, -1, 9, 9, 9, 8}};
    for (const Case& c : cases) {
        SqvContext run;
        SqvIqlrState s;
        s.ir2ImageOffsetX = c.dx;
        s.ir2ImageOffsetY = c.dy;
        // Starting from state 0 and class 8 makes both results visible: an excluded pixel gets
        // state 2 and class 0, a kept one is untouched.
        auto state = filled<G8>(20, 10, 0);
        auto classes = filled<G8>(20, 10, 8);
        iqlr_22_MarkOffsetBorder(s, *state, *classes, whole(*state), run.context());
        EXPECT_EQ(at(*state, c.outX, c.outY), 2) << c.dx << " " << c.dy;
        EXPECT_EQ(at(*classes, c.outX, c.outY), 0) << c.dx << " " << c.dy;
        EXPECT_EQ(at(*state, c.inX, c.inY), 0) << c.dx << " " << c.dy;
        EXPECT_EQ(at(*classes, c.inX, c.inY), 8) << c.dx << " " << c.dy;
    }
}

namespace {
// Maps and state for the frame analysis, with a flat infrared of 60 by default. Tests change the
// infrared, the resolution or the film kind after construction and then call `run`.
struct SqvFrameRun
{
    std::unique_ptr<CqvBitmapT<G8>> infrared, state, classes;
    SqvIqlrState s;
    int code = 0;

    SqvFrameRun(int width = 20, int height = 20)
    {
        infrared = filled<G8>(width, height, 60);
        state = filled<G8>(width, height, 0);
        classes = filled<G8>(width, height, 8);
        fillDefectImageInfo(s.imageInfo, infrared.get(), true);
        s.darkIrThreshold = 80;
    }
    void run()
    {
        std::atomic<bool> cancel {false};
        iqlr_24_CheckFrameMaps(s, *infrared, state.get(), classes.get(), whole(*infrared),
            SqvIqlrRunContext {&cancel, &code});
    }
    // Counts state 6, the value the frame analysis gives to pixels outside the exposed frame.
    int excluded() const
    {
        int n = 0;
        for (int y = 0; y < state->getHeight(); ++y)
            for (int x = 0; x < state->getWidth(); ++x) n += at(*state, x, y) == 6;
        return n;
    }
};
} // namespace

// The margin is a hundredth of an inch in pixels and is added only on a side where something
// unexposed was found.
TEST(IqlrStep3, FrameAnalysisFindsTheExposedFrameWithItsMargin)
{
    {
        SqvFrameRun bright;
        bright.infrared->fill(greyPixel<G8>(200));
        bright.run();
        EXPECT_EQ(bright.excluded(), 0);
        EXPECT_FALSE(bright.s.darkInfrared);
    }
    {
        // Ten unexposed rows at 4000 dpi: the frame starts 40 rows (a hundredth of an inch) later.
        SqvFrameRun top(30, 100);
        top.infrared->fill(greyPixel<G8>(200));
        top.infrared->setResolutionUnchecked({4000.0, 4000.0});
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 30; ++x) pixel(*top.infrared, x, y)[0] = 20;
        // Rows 0 to 9 are dark and 4000 / 100 = 40 more form the margin, so row 49 is the last
        // excluded and row 50 the first kept.
        top.run();
        EXPECT_EQ(at(*top.state, 7, 49), 6);
        EXPECT_EQ(at(*top.classes, 7, 49), 0);
        EXPECT_EQ(at(*top.state, 7, 50), 0);
        EXPECT_EQ(at(*top.classes, 7, 50), 8);
        EXPECT_EQ(top.excluded(), 50 * 30) << "the bright bottom row and the columns get no margin";
    }
    {
        // Dark columns at the right: the columns after the last bright one minus a margin of 1.
        SqvFrameRun right(30, 10);
        right.infrared->fill(greyPixel<G8>(200));
        right.infrared->setResolutionUnchecked({100.0, 100.0});
        for (int y = 0; y < 10; ++y)
            for (int x = 25; x < 30; ++x) pixel(*right.infrared, x, y)[0] = 0;
        // Column 24 is the last bright one, but the margin of 100 / 100 = 1 takes it as well.
        // Columns 24 to 29 are excluded: six columns of ten rows.
        right.run();
        EXPECT_EQ(at(*right.state, 23, 4), 0);
        EXPECT_EQ(at(*right.state, 24, 4), 6);
        EXPECT_EQ(right.excluded(), 6 * 10);
    }
}

TEST(IqlrStep3, DarkInfraredIsFlattenedAndBlended)
{
    struct Case
    {
        int level;
        quint8 film;
        bool dark;
    };
    // A flat infrared: 70 counts as dark, 71 does not; Kodachrome never.
    for (const Case c : {Case {60, 0, true}, Case {70, 0, true}, Case {71, 0, false}, Case {60, 2, false}}) {
        SqvFrameRun run;
        run.infrared->fill(greyPixel<G8>(c.level));
        run.s.filmKind = c.film;
        run.run();
        EXPECT_EQ(run.s.darkInfrared, c.dark) << c.level << " " << int(c.film);
        // A flat infrared has nothing to flatten, so its level stays even when it counts as dark.
        EXPECT_EQ(at(*run.infrared, 4, 4), c.level);
    }

    // Mean 60 with a 90 beside a 10 and a 20 (the darkest percent): it takes their mean with G.
    SqvFrameRun run;
    pixel(*run.infrared, 5, 5)[0] = 90;
    pixel(*run.infrared, 4, 4)[0] = 10;
    pixel(*run.infrared, 6, 6)[0] = 20;
    // The four odd samples 90, 10, 20 and 120 add up to 240, four times 60, so the mean over the
    // 19 x 19 samples of the histogram stays exactly 60.
    pixel(*run.infrared, 15, 15)[0] = 120;
    // Outside the histogram: the last row and column of the range.
    for (int i = 0; i < 20; ++i) pixel(*run.infrared, 19, i)[0] = pixel(*run.infrared, i, 19)[0] = 250;
    run.run();
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.s.darkInfrared) << "the bright last row and column would lift the mean above 70";
    EXPECT_EQ(at(*run.infrared, 5, 5), 30) << "trunc((60 - 15) / 3 + 15)";
    EXPECT_EQ(at(*run.infrared, 15, 15), 60) << "no darker neighbour: G";
    EXPECT_EQ(at(*run.infrared, 4, 4), 10) << "the darkest samples keep their values";
    // Only the 10 at (4, 4) touches this pixel, as the 20 lies two rows below, so the result is
    // 35, the mean of 60 and 10.
    EXPECT_EQ(at(*run.infrared, 5, 4), int((60 - 10) / 2.0 + 10));
    EXPECT_EQ(at(*run.infrared, 19, 7), 250);
    EXPECT_EQ(at(*run.infrared, 7, 19), 250);
}

namespace {
// The pool held to `threads` threads while it lives.
struct SqvPoolThreads
{
    // Member initialisers run before the constructor's body, so this reads the count before it is
    // changed.
    const int before = QThreadPool::globalInstance()->maxThreadCount();
    explicit SqvPoolThreads(int threads) { QThreadPool::globalInstance()->setMaxThreadCount(threads); }
    ~SqvPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(before); }
};

// The frame's maps, the flattened infrared and the range of a dark, noisy 16-bit infrared with
// unexposed rows and columns, tall enough for many strips, on `threads` pool threads.
struct SqvWholeFrame
{
    std::unique_ptr<CqvBitmapT<G16>> infrared = filled<G16>(37, 300, 0);
    std::unique_ptr<CqvBitmapT<G8>> weights = filled<G8>(37, 300, 1), state = filled<G8>(37, 300, 0),
                                    classes = filled<G8>(37, 300, 8);
    SqvIqlrState s;

    explicit SqvWholeFrame(int threads)
    {
        // The fixed seed gives each instance the same input, so two of them can differ only
        // through their thread count.
        quint32 seed = 5;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 37; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Rows 9 to 289 and columns 3 to 32 are exposed, with values from 9000 to 25380.
                // The rest is 100, far below the threshold, and gives the frame analysis all four
                // sides to find.
                const bool exposed = y >= 9 && y < 290 && x >= 3 && x < 33;
                pixel(*infrared, x, y)[0] = quint16(exposed ? 9000 + (seed >> 20) * 4 : 100);
                // Roughly one weight in 97 is 0, which gives the maps some pixels of state 2
                // beside the frame's state 6.
                if ((seed >> 8) % 97 == 0) pixel(*weights, x, y)[0] = 0;
            }
        infrared->setResolutionUnchecked({200.0, 200.0});
        fillDefectImageInfo(s.imageInfo, infrared.get(), true);
        s.darkIrThreshold = 20480;
        // Lives until the constructor ends, so the next instance starts from the pool's original
        // thread count.
        SqvPoolThreads pool(threads);
        std::atomic<bool> cancel {false};
        int code = 0;
        const SqvIqlrRunContext context {&cancel, &code};
        // The order matters: the first call writes the whole state map and would erase the frame's
        // marks if it came later, and the range has to be taken from the infrared after its
        // flattening.
        iqlr_00_InitCorrState(*state, weights.get(), context);
        iqlr_24_CheckFrameMaps(s, *infrared, state.get(), classes.get(), whole(*infrared), context);
        iqlr_26_FindInfraredRange(s, *infrared, whole(*infrared), context);
        EXPECT_EQ(code, 0);
    }
};

// Every sample, with `border` stored rows above and below.
template<class P>
std::vector<int> samples(const CqvBitmapT<P>& b, int border = 0)
{
    // Row by row from the top border to the bottom one, so equal vectors mean equal maps.
    std::vector<int> out;
    for (int y = -border; y < b.getHeight() + border; ++y)
        for (int x = 0; x < b.getWidth(); ++x) out.push_back(at(b, x, y));
    return out;
}
} // namespace

TEST(IqlrStep3, WholeFramePassesGiveTheBytesOfOneThreadOnMany)
{
    const SqvWholeFrame one(1), many(16);
    ASSERT_TRUE(one.s.darkInfrared) << "the flattening must be part of the comparison";
    const std::vector<int> states = samples(*one.state, 23);
    // These two checks make sure that both kinds of exclusion occur; otherwise the comparison
    // could pass on maps of zeros.
    EXPECT_GT(std::count(states.begin(), states.end(), 2), 0);
    EXPECT_GT(std::count(states.begin(), states.end(), 6), 0);
    EXPECT_EQ(samples(*many.state, 23), states);
    EXPECT_EQ(samples(*many.classes), samples(*one.classes));
    EXPECT_EQ(samples(*many.infrared), samples(*one.infrared));
    EXPECT_EQ(many.s.irMin, one.s.irMin);
    EXPECT_EQ(many.s.irMax, one.s.irMax);
    // The unexposed samples of 100 set the minimum, so the range also covers pixels the frame
    // analysis has excluded.
    EXPECT_EQ(one.s.irMin, 100);
}

TEST(IqlrStep3, ACancelOnThePoolIsReportedAsACancel)
{
    // Thrown on a pool thread, the cancel must reach the caller as itself, not as an unknown
    // failure.
    const SqvPoolThreads pool(16);
    SqvContext run;
    run.cancel = true;
    SqvIqlrState s;
    auto infrared = filled<G16>(16, 400, 3000);
    iqlr_26_FindInfraredRange(s, *infrared, whole(*infrared), run.context());
    EXPECT_EQ(run.code, int(EqvFilterErrorCode_Cancelled));
}

TEST(IqlrStep3, InfraredRangeAndClearedStatistics)
{
    SqvContext run;
    SqvIqlrState s;
    auto infrared = filled<G16>(8, 6, 3000);
    pixel(*infrared, 7, 5)[0] = 9000;
    pixel(*infrared, 0, 3)[0] = 12;
    iqlr_26_FindInfraredRange(s, *infrared, whole(*infrared), run.context());
    EXPECT_EQ(s.irMin, 12);
    EXPECT_EQ(s.irMax, 9000);
    // Top and bottom are both 2, so no sample is visited and the earlier maximum must survive.
    iqlr_26_FindInfraredRange(s, *infrared, SqvIqlrRect {2, 0, 2, 8}, run.context());
    EXPECT_EQ(s.irMax, 9000) << "no rows: the range stays";

    s.defectThreshold = 19;
    auto mark = filled<G8>(8, 6, 7), difference = filled<G8>(8, 6, 0);
    auto a = filled<G16>(8, 6, 5), b = filled<G16>(8, 6, 5), c = filled<G16>(8, 6, 5);
    // The struct holds plain pointers; the bitmaps stay owned by the local variables above.
    SqvIqlrStep3Bitmaps maps;
    maps.markMap = mark.get();
    maps.irDifference = difference.get();
    maps.refInfrared = a.get();
    maps.refGreen = b.get();
    maps.greenDeviation = c.get();
    iqlr_27_SelectStatsDepth(s, maps, run.context());
    // The difference map is preset to defectThreshold + 1, the value that stands for a distance
    // beyond the threshold, and not to 0.
    EXPECT_EQ(at(*difference, 3, 3), 20);
    EXPECT_EQ(at(*a, 3, 3), 0);
    EXPECT_EQ(at(*c, 7, 5), 0);
    EXPECT_EQ(at(*mark, 3, 3), 7) << "not marking: the mark map is left alone";
    s.markErrors = true;
    iqlr_27_SelectStatsDepth(s, maps, run.context());
    EXPECT_EQ(at(*mark, 3, 3), 0);

    // Statistics maps of two depths: nothing is cleared.
    auto mixed = filled<G8>(8, 6, 5);
    // One 8-bit map among 16-bit ones. The call then leaves even the maps of the right depth
    // alone, and the run reports no error.
    maps.refGreen = mixed.get();
    a->fill(greyPixel<G16>(5));
    iqlr_27_SelectStatsDepth(s, maps, run.context());
    EXPECT_EQ(at(*a, 3, 3), 5);
    EXPECT_EQ(run.code, 0);
}

namespace {
// An image and its maps for the statistics kernel, 21 x 21, radius 4, T = 80 and L = 19, the
// linear table the identity, a scanner without the darkness ramp.
template<class PI, class PR, class PS>
struct SqvStatsRun
{
    std::unique_ptr<CqvBitmapT<PI>> image = filled<PI>(21, 21, 50);
    // The same brightness at both depths, since 200 x 256 = 51200; the dark threshold of 80 or
    // 20480 scales alike.
    std::unique_ptr<CqvBitmapT<PR>> infrared = filled<PR>(21, 21, PR::maxValue == 255 ? 200 : 51200);
    std::unique_ptr<CqvBitmapT<G8>> state = filled<G8>(21, 21, 0), classes = filled<G8>(21, 21, 8);
    // Starts at defectThreshold + 1, the preset iqlr_27_SelectStatsDepth leaves behind in a real
    // sequence.
    std::unique_ptr<CqvBitmapT<G8>> difference = filled<G8>(21, 21, 20);
    std::unique_ptr<CqvBitmapT<PS>> refIr = filled<PS>(21, 21, 0), refGreen = filled<PS>(21, 21, 0),
                                    deviation = filled<PS>(21, 21, 0);
    std::vector<quint16> table = identityTable();
    SqvIqlrState s;
    int code = 0;

    SqvStatsRun()
    {
        fillDefectImageInfo(s.imageInfo, image.get(), true);
        s.radius = 4;
        s.defectLevel = 17;
        s.defectThreshold = 19;
        s.bandDivisor = 2.5;
        s.darkIrThreshold = PI::maxValue == 255 ? 80 : 20480;
        s.scannerId = 0x00460FA0;
        // The state only points into `table`, so the vector must not be resized after this.
        s.linearLut[1] = table.data();
    }
    void run()
    {
        std::atomic<bool> cancel {false};
        // Built anew on each call, so bitmaps replaced after construction are picked up. The last
        // pointer, the mark map, is null here.
        SqvIqlrStep3Bitmaps maps {image.get(), infrared.get(), classes.get(), state.get(), refIr.get(),
            refGreen.get(), deviation.get(), difference.get(), nullptr};
        iqlr_40_CalcCorrStatsOfTypes(s, maps, whole(*image), SqvIqlrRunContext {&cancel, &code});
    }
};
} // namespace

TEST(IqlrStep3, StatisticsOfTheBrighterBlocks)
{
    SqvStatsRun<G8, G8, G8> run;
    // With radius 4 the window covers 6 to 14 both ways, which gives 4 x 4 blocks of 2 x 2 pixels.
    // The block holding this pixel averages (100 + 3 x 200) / 4 = 175.
    pixel(*run.infrared, 10, 10)[0] = 100;
    // Green alternates by block column: 40 and 60, mean 50, deviation 10.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) pixel(*run.image, x, y)[0] = (x / 2) % 2 ? 40 : 60;
    pixel(*run.infrared, 3, 3)[0] = 80;
    pixel(*run.infrared, 4, 3)[0] = 81;
    // State 6 stands for a pixel that an earlier pass has excluded.
    pixel(*run.state, 12, 12)[0] = 6;
    run.run();
    EXPECT_EQ(run.code, 0);
    // 16 blocks all out of band and brighter: (15 x 200 + 175) / 16.
    EXPECT_EQ(at(*run.refIr, 10, 10), 198);
    EXPECT_EQ(at(*run.refGreen, 10, 10), 50);
    EXPECT_EQ(at(*run.deviation, 10, 10), 10);
    EXPECT_EQ(at(*run.difference, 10, 10), 20) << "98 beyond L: L + 1";
    EXPECT_EQ(at(*run.state, 10, 10), 0);
    // 80 is too dark to measure, 81 is measured.
    EXPECT_EQ(at(*run.state, 3, 3), 1);
    // Too dark to measure shows up twice, as state 1 and as class 4, while the statistics keep
    // their initial 0.
    EXPECT_EQ(at(*run.classes, 3, 3), 4);
    EXPECT_EQ(at(*run.refIr, 3, 3), 0);
    EXPECT_EQ(at(*run.state, 4, 3), 0);
    EXPECT_EQ(at(*run.classes, 4, 3), 8);
    EXPECT_GT(at(*run.refIr, 4, 3), 81);
    // Another state: skipped, nothing written.
    EXPECT_EQ(at(*run.refIr, 12, 12), 0);
    EXPECT_EQ(at(*run.difference, 12, 12), 20);
}

TEST(IqlrStep3, DarknessRampByScanner)
{
    // T = 80. With the ramp a pixel is too dark when T (1 - (w - min) / (max - min)) / e >= w;
    // e is 1.5 for vendor 0x1A on Kodachrome or a dark infrared.
    struct Case
    {
        quint32 scanner;
        quint8 film;
        bool dark;
        qint64 irMin, irMax;
        int w;
        bool tooDark;
    };
    const Case cases[] = {
        {0x460FA0, 0, false, 0, 200, 60, true},  // no ramp: 80 >= 60
        {0x1A0032, 0, false, 0, 200, 60, true},  // vendor 0x1A, but not a ramp model
        {0x1A0FA0, 0, false, 0, 200, 60, false}, // 80 x 0.7 = 56
        {0x400123, 0, false, 0, 200, 60, false}, // a default scanner ramps too
        {0x1A0FA0, 0, false, 0, 200, 40, true},  // 80 x 0.8 = 64
        {0x1A0FA0, 0, false, 0, 240, 60, true},  // 80 x 0.75 = 60: equal is too dark
        {0x1A0FA0, 0, false, 0, 240, 61, false},
        {0x1A1F40, 0, false, 0, 200, 45, true},  // 80 x 0.775 = 62
        {0x1A1F40, 2, false, 0, 200, 45, false}, // Kodachrome: 62 / 1.5
        {0x1A0FA0, 0, true, 0, 200, 45, false},  // dark infrared: 62 / 1.5
        {0x400123, 2, false, 0, 200, 45, true},  // e = 1 for another vendor
        {0x1A0FA0, 0, false, 60, 60, 60, false}, // min = max: 0 / 0, no pixel too dark
    };
    // Only the centre pixel takes the value w; its surroundings stay at 200, bright enough to give
    // a reference whenever the pixel is measured.
    for (const Case& c : cases) {
        SqvStatsRun<G8, G8, G8> run;
        run.s.scannerId = qint32(c.scanner);
        run.s.filmKind = c.film;
        run.s.darkInfrared = c.dark;
        // Set by hand and not derived from the bitmap, which is why irMax can be 240 although no
        // sample exceeds 200.
        run.s.irMin = c.irMin;
        run.s.irMax = c.irMax;
        pixel(*run.infrared, 10, 10)[0] = quint8(c.w);
        run.run();
        EXPECT_EQ(run.code, 0);
        // A lambda, so the message is put together afresh for each expectation that needs it.
        const auto label = [&] { return testing::Message() << std::hex << c.scanner << std::dec << " film "
                                                          << int(c.film) << " w " << c.w << " max " << c.irMax; };
        EXPECT_EQ(at(*run.state, 10, 10), c.tooDark ? 1 : 0) << label();
        EXPECT_EQ(at(*run.classes, 10, 10), c.tooDark ? 4 : 8) << label();
        // A reference above w shows that the pixel was measured and not merely left at state 0.
        if (!c.tooDark) EXPECT_GT(at(*run.refIr, 10, 10), c.w) << label();
    }
}

TEST(IqlrStep3, FallbackValuesWithoutEnoughBlocks)
{
    // Radius 0: no block at all; the pixel keeps its own values.
    SqvStatsRun<G8, G8, G8> none;
    // The window shrinks to the pixel itself, and a 2 x 2 block no longer fits.
    none.s.radius = 0;
    pixel(*none.infrared, 10, 10)[0] = 100;
    pixel(*none.image, 10, 10)[0] = 77;
    none.run();
    EXPECT_EQ(at(*none.refIr, 10, 10), 100);
    EXPECT_EQ(at(*none.refGreen, 10, 10), 77);
    EXPECT_EQ(at(*none.deviation, 10, 10), 0);
    EXPECT_EQ(at(*none.difference, 10, 10), 0);

    // One bright block among blocks inside the band: 1 + 1 <= 20 cells, the own values again.
    SqvStatsRun<G8, G8, G8> few;
    few.infrared->fill(greyPixel<G8>(100));
    // The block at (6, 6) averages (250 + 3 x 100) / 4 = 137.5, beyond the band of 6 levels. It
    // counts once as outside and once as brighter, and 2 does not exceed the 81 / 4 = 20 cells of
    // the window.
    pixel(*few.infrared, 6, 6)[0] = 250;
    few.run();
    EXPECT_EQ(at(*few.refIr, 10, 10), 100);
    EXPECT_EQ(at(*few.refGreen, 10, 10), 50);
}

TEST(IqlrStep3, SixteenBitDistancesAndEightBitStores)
{
    SqvStatsRun<G16, G16, G8> run;
    // The block holding this pixel averages (3 x 51200 + 25600) / 4 = 44800, the odd term in the
    // sum below.
    pixel(*run.infrared, 10, 10)[0] = 25600;
    run.run();
    EXPECT_EQ(run.code, 0);
    // Reference (15 x 51200 + 44800) / 16 = 50800, stored in eight bits; distance 25200 / 256 = 98.
    EXPECT_EQ(at(*run.refIr, 10, 10), 50800 & 0xff);
    // The distance comes from the full 16-bit reference and not from the stored byte, which is
    // only 112.
    EXPECT_EQ(at(*run.difference, 10, 10), 20);
    EXPECT_EQ(at(*run.refGreen, 10, 10), 50);

    SqvStatsRun<G16, G16, G16> near;
    // 49920. Even the block containing this pixel averages 50880 and stays inside the band.
    pixel(*near.infrared, 10, 10)[0] = 51200 - 5 * 256;
    // Blocks of 51200 lie 1280 above the pixel, inside the band of trunc(17 x 256 / 2.5) = 1740.
    near.run();
    EXPECT_EQ(at(*near.refIr, 10, 10), 51200 - 1280) << "every block inside the band: own value";
    EXPECT_EQ(at(*near.difference, 10, 10), 0);
}

// The kernel handles only certain combinations of pixel types. For the others it returns without
// writing and without an error code.
TEST(IqlrStep3, UnsupportedTypeCombinationsWriteNothing)
{
    enum Variant { MixedStatistics, WideDifference, FloatInfrared };
    for (const Variant v : {MixedStatistics, WideDifference, FloatInfrared}) {
        SqvStatsRun<G8, G8, G8> run;
        pixel(*run.infrared, 10, 10)[0] = 100;
        auto wide = filled<G16>(21, 21, 0);
        auto floats = makeBitmap<F1>(21, 21, EqvColorMode_Gray);
        SqvIqlrStep3Bitmaps maps {run.image.get(), run.infrared.get(), run.classes.get(), run.state.get(),
            run.refIr.get(), run.refGreen.get(), run.deviation.get(), run.difference.get(), nullptr};
        // Exactly one map is swapped per round, so each unsupported type is tested by itself.
        if (v == MixedStatistics) maps.greenDeviation = wide.get();
        if (v == WideDifference) maps.irDifference = wide.get();
        if (v == FloatInfrared) maps.infrared = floats.get();
        std::atomic<bool> cancel {false};
        int code = 0;
        iqlr_40_CalcCorrStatsOfTypes(run.s, maps, whole(*run.image), SqvIqlrRunContext {&cancel, &code});
        EXPECT_EQ(code, 0) << v;
        EXPECT_EQ(at(*run.refIr, 10, 10), 0) << v;
        EXPECT_EQ(at(*run.state, 10, 10), 0) << v;
    }

    // A cancelled strip: code 1, its rows untouched.
    SqvStatsRun<G8, G8, G8> cancelled;
    std::atomic<bool> cancel {true};
    SqvIqlrStep3Bitmaps maps {cancelled.image.get(), cancelled.infrared.get(), cancelled.classes.get(),
        cancelled.state.get(), cancelled.refIr.get(), cancelled.refGreen.get(), cancelled.deviation.get(),
        cancelled.difference.get(), nullptr};
    int code = 0;
    iqlr_40_CalcCorrStatsOfTypes(cancelled.s, maps, whole(*cancelled.image), SqvIqlrRunContext {&cancel, &code});
    EXPECT_EQ(code, 1);
    EXPECT_EQ(at(*cancelled.refIr, 5, 5), 0);
}

namespace {
// The statistics of one pixel as the rules state them, straight over the bitmaps: the slow
// reference for the kernel's block sums, rings and shortcuts.
struct SqvPlainStats
{
    int state, refIr, refGreen, deviation, difference;
};

// Covers just the setup of the test below: RGB16 image, 16-bit infrared and statistics, and a
// scanner without the darkness ramp, hence the plain threshold comparison.
SqvPlainStats plainStats(const SqvIqlrState& s, const CqvBitmapT<RGB16>& image, const CqvBitmapT<G16>& infrared,
    int j, int i, int initialState)
{
    const qint64 H = s.imageInfo.height, W = s.imageInfo.width, x0 = s.ir2ImageOffsetX, y0 = s.ir2ImageOffsetY;
    const qint64 r = s.radius;
    // Takes image coordinates and subtracts the offset, so the caller must keep to pixels that
    // have an infrared sample.
    auto ir = [&](qint64 x, qint64 y) { return int(pixel(infrared, int(x - x0), int(y - y0))[0]); };
    auto level = [&](qint64 x, qint64 y) { return int(s.linearLut[1][pixel(image, int(x), int(y))[1]]); };
    const int w = ir(j, i);
    if (initialState != 0) return {initialState, -1, -1, -1, -1};
    if (s.darkIrThreshold >= w) return {1, -1, -1, -1, -1};
    // The window is clipped to the image and to the area the shifted infrared covers; all four
    // limits are inclusive.
    const qint64 wTop = std::max({i - r, qint64(0), y0}), wEnd = std::min({i + r, H - 1, y0 + H - 1});
    const qint64 wLeft = std::max({j - r, qint64(0), x0}), wRight = std::min({j + r, W - 1, x0 + W - 1});
    // The band's half width in 16-bit levels: trunc(17 x 256 / 2.5) = 1740.
    const int a = int(std::trunc(s.defectLevel * 256 / s.bandDivisor));
    long outside = 0, selected = 0, irSum = 0;
    double sum = 0, squares = 0;
    // Blocks start at the window's own corner and do not overlap. The strict comparison matters:
    // 11 rows give five blocks, but 10 rows give only four, as the last full pair is left out.
    for (qint64 k = wTop; k + 1 < wEnd; k += 2)
        for (qint64 c = wLeft; c + 1 < wRight; c += 2) {
            const int q = ir(c, k) + ir(c + 1, k) + ir(c, k + 1) + ir(c + 1, k + 1);
            // Sums of four are compared with four times the limits, which avoids a rounding
            // division. A block exactly on a limit counts as outside the band.
            if (q > 4 * (w - a) && q < 4 * (w + a)) continue;
            ++outside;
            // Darker blocks count towards `outside` but add nothing to the reference.
            if (q <= 4 * w) continue;
            ++selected;
            irSum += q / 4;
            // An integer division, so the block mean is truncated before it becomes a double;
            // rounding it would shift the expected green and deviation.
            const double t = (level(c, k) + level(c + 1, k) + level(c, k + 1) + level(c + 1, k + 1)) / 4;
            sum += t;
            squares += t * t;
        }
    const long cells = long((wRight - wLeft + 1) * (wEnd - wTop + 1)) / 4;
    long reference = w;
    double green = level(j, i), variance = 0;
    // A bright block counts in both numbers. A full window of radius 5 has 121 / 4 = 30 cells, so
    // 16 bright blocks suffice alone, while 15 need one darker block outside the band as well.
    if (selected >= 1 && outside + selected > cells) {
        reference = irSum / selected;
        green = sum / double(selected);
        variance = squares / double(selected) - green * green;
    }
    // Dividing by 256 brings the distance to the 8-bit scale of the threshold: 25200 becomes 98,
    // which is then stored as 20 for a threshold of 19.
    const long d = std::labs(reference - w) / 256;
    return {0, int(reference), int(green), variance > 0 ? int(std::sqrt(variance)) : 0,
        int(d <= s.defectThreshold ? d : s.defectThreshold + 1)};
}
} // namespace

TEST(IqlrStep3, StatisticsMatchThePlainRulesOnANoisyDustyPicture)
{
    // 1100 columns: the pass works in tiles of columns, and pixels at a tile's edges read blocks
    // of the tile beside.
    for (const int width : {70, 1100}) {
        const int height = 52;
        SqvStatsRun<RGB16, G16, G16> run;
        run.image = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
        run.infrared = filled<G16>(width, height, 0);
        for (auto* map : {&run.state, &run.classes, &run.difference}) *map = filled<G8>(width, height, 0);
        for (auto* map : {&run.refIr, &run.refGreen, &run.deviation}) *map = filled<G16>(width, height, 0);
        quint32 seed = 7;
        auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 3; ++c)
                    pixel(*run.image, x, y)[c] = quint16(20000 + (90 * x) % 40000 + 70 * y + next() % 3000);
                // Patches of dust and bright spots in a noisy infrared; some pixels too dark.
                int v = 44000 + int(next() % 9000);
                // Factors from 0.3 to 0.89 on values of 44000 to 52999 put some pixels below the
                // threshold of 20480, so the too-dark path is taken too.
                if ((x / 5 + y / 7) % 6 == 0) v = int(v * (0.3 + (next() % 60) / 100.0));
                if (next() % 97 == 0) v = 62000;
                pixel(*run.infrared, x, y)[0] = quint16(v);
                pixel(*run.state, x, y)[0] = next() % 23 == 0 ? 2 : 0;
            }
        // Needed again because the constructor described its own 21 x 21 image, which has been
        // replaced since.
        fillDefectImageInfo(run.s.imageInfo, run.image.get(), true);
        run.s.radius = 5;
        // With this offset image columns 0 and 1 and the last row have no infrared, so the
        // comparison below leaves them out.
        run.s.ir2ImageOffsetX = 2;
        run.s.ir2ImageOffsetY = -1;
        // Copied before the kernel runs, because it writes state 1 into the same map and the
        // reference needs the initial states.
        const auto before = [&] {
            std::vector<int> states;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) states.push_back(pixel(*run.state, x, y)[0]);
            return states;
        }();
        // Two strips, as two filter threads would cut them.
        std::atomic<bool> cancel {false};
        SqvIqlrStep3Bitmaps maps {run.image.get(), run.infrared.get(), run.classes.get(), run.state.get(),
            run.refIr.get(), run.refGreen.get(), run.deviation.get(), run.difference.get(), nullptr};
        const SqvIqlrRunContext context {&cancel, &run.code};
        // Windows near row 23 reach across the cut, so each strip has to read rows of the other
        // and still give the statistics of the whole picture.
        iqlr_40_CalcCorrStatsOfTypes(run.s, maps, SqvIqlrRect {0, 0, 23, width}, context);
        iqlr_40_CalcCorrStatsOfTypes(run.s, maps, SqvIqlrRect {23, 0, height, width}, context);
        ASSERT_EQ(run.code, 0);
        int measured = 0, mismatches = 0;
        for (int i = 0; i < height - 1; ++i)
            for (int j = 2; j < width; ++j) {
                const SqvPlainStats e
                    = plainStats(run.s, *run.image, *run.infrared, j, i, before[size_t(i * width + j)]);
                const int state = at(*run.state, j, i);
                // With different states the statistics cannot be compared, so the pixel counts as
                // one mismatch and the rest is skipped.
                if (state != e.state) {
                    ++mismatches;
                    continue;
                }
                if (e.state != 0) continue;
                ++measured;
                mismatches += at(*run.refIr, j, i) != e.refIr || at(*run.refGreen, j, i) != e.refGreen
                    || at(*run.deviation, j, i) != e.deviation || at(*run.difference, j, i) != e.difference;
            }
        // Guards against a run in which nearly all pixels were skipped and zero mismatches would
        // mean nothing.
        EXPECT_GT(measured, 2000) << width;
        EXPECT_EQ(mismatches, 0) << width;
    }
}
