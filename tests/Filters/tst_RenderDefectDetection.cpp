/*
 * Tests the steps of defect detection one at a time, then the fills that replace the marked
 * pixels. The median step writes value, median and difference into a three-channel detection
 * bitmap, the contrast step turns the difference into a strength, marking turns strengths into
 * mask codes, and the size filter clears small groups again. In the mask 2 is a defect and 9 an
 * excluded pixel, which has to survive each step. The fills read that mask and rebuild the defects
 * from the pixels around them. Several tests carry a plain second implementation and demand equal
 * samples from the fast one, on different thread counts and with AVX2 on and off.
 */
#include "Filters/qvDefectFill.h"
#include "Filters/qvRenderDefectDetection.h"
#include "Image/qvBitmapRows.h"
#include "Platform/qvSimd.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace NqvTestBitmaps;
using NqvTestPixels::G16;
using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA16;
using NqvTestPixels::RGBA8;
using NqvTestPixels::Bi;
using NqvTestPixels::F1;

namespace {
using Detection = CqvRenderDefectDetection::Detection;
using Mask = CqvRenderDefectDetection::Mask;
using Weights = CqvRenderDefectDetection::Weights;

// The value is cast to the sample type and goes into all channels, the fourth included, so the
// same helper serves for integer pictures and for float weights.
template<class P>
std::unique_ptr<CqvBitmapT<P>> flat(int w, int h, double value, EqvColorMode mode)
{
    auto b = makeBitmap<P>(w, h, mode);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < P::channels; ++c) pixel(*b, x, y)[c] = typename P::SampleType(value);
    return b;
}

// Sample 0 holds the pixel's value, sample 1 the median and sample 2 the difference, later the
// strength. The marking and size filter tests use the same layout for their output bitmap, with
// the mask code in sample 0.
std::unique_ptr<Detection> detectionFor(int w, int h)
{
    return makeBitmap<RGB16>(w, h, EqvColorMode_RGB);
}

// Median difference of a grey 16-bit picture at (x, y) for a type, sparse radius r.
int differenceAt(const CqvBitmapBase& source, int x, int y, int r, bool sparse, int type, int channel = 2)
{
    CqvRenderDefectDetection renderer(nullptr);
    // The row ranges are set to the picture's height before a step is run, here and in the tests
    // below that call the renderer directly.
    renderer.setRowRanges(source.getHeight());
    auto det = detectionFor(source.getWidth(), source.getHeight());
    EXPECT_TRUE(renderer.medianDifference(&source, det.get(), 0, source.getWidth() - 1, r, sparse, type));
    return pixel(*det, x, y)[channel];
}
} // namespace

TEST(RenderDefectDetection, MedianDifferenceFollowsTheDefectType)
{
    // A dark and a bright speck on a grey field of 30000.
    auto image = flat<G16>(9, 9, 30000, EqvColorMode_Gray);
    // With radius 1 the grid around one speck does not reach the other, four columns away. Eight
    // of the nine samples are 30000, so the median is 30000 and both differences are 20000.
    pixel(*image, 2, 4)[0] = 10000;
    pixel(*image, 6, 4)[0] = 50000;
    struct Case { int type; int darkDifference; int brightDifference; int flatDifference; };
    // Type 0 accepts both directions, type 1 only pixels darker than the median and type 2 only
    // brighter ones; the refused direction gives 0 and not a negative number.
    const Case cases[] = {{0, 20000, 20000, 0}, {1, 20000, 0, 0}, {2, 0, 20000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(differenceAt(*image, 2, 4, 1, true, c.type), c.darkDifference) << c.type;
        EXPECT_EQ(differenceAt(*image, 6, 4, 1, true, c.type), c.brightDifference) << c.type;
        EXPECT_EQ(differenceAt(*image, 4, 0, 1, true, c.type), c.flatDifference) << c.type;
    }
    EXPECT_EQ(differenceAt(*image, 2, 4, 1, true, 0, 0), 10000);
    EXPECT_EQ(differenceAt(*image, 2, 4, 1, true, 0, 1), 30000);
}

TEST(RenderDefectDetection, MedianEdgesAndRadiusZero)
{
    // Radius 0 without the sparse grid: the pixel is its own median.
    auto image = flat<G16>(8, 5, 100, EqvColorMode_Gray);
    pixel(*image, 3, 2)[0] = 900;
    EXPECT_EQ(differenceAt(*image, 3, 2, 0, false, 0), 0);
    EXPECT_EQ(differenceAt(*image, 3, 2, 0, false, 0, 1), 900);

    // At the right border the sparse grid has six samples: columns x - r and x of three rows.
    // Column x - 2 holds 1000, column x 4000: the median is the mean of the middle two.
    auto ramp = flat<G16>(8, 5, 0, EqvColorMode_Gray);
    for (int y = 0; y < 5; ++y) {
        pixel(*ramp, 5, y)[0] = 1000;
        pixel(*ramp, 7, y)[0] = 4000;
    }
    EXPECT_EQ(differenceAt(*ramp, 7, 2, 2, true, 0, 1), 2500);
    // In the first columns column 0 stands in for the missing ones: still nine samples.
    auto left = flat<G16>(8, 5, 0, EqvColorMode_Gray);
    // For x = 1 and radius 2 the columns are -1, 1 and 3, and -1 is read as 0. That makes six
    // samples of 7000 and three of 0, so the median is 7000. Were column -1 dropped, three of each
    // would give 3500.
    for (int y = 0; y < 5; ++y) pixel(*left, 0, y)[0] = pixel(*left, 1, y)[0] = 7000;
    EXPECT_EQ(differenceAt(*left, 1, 2, 2, true, 0, 1), 7000);
}

TEST(RenderDefectDetection, RefusedSourceTypes)
{
    auto bi = makeBitmap<Bi>(4, 4, EqvColorMode_Gray);
    auto det = detectionFor(4, 4);
    CqvRenderDefectDetection renderer(nullptr);
    renderer.setRowRanges(4);
    // The capture covers both calls, and together they must leave a single line in the log.
    CqvLogCapture log;
    EXPECT_FALSE(renderer.medianDifference(bi.get(), det.get(), 0, 3, 1, true, 0));
    EXPECT_FALSE(renderer.contrastDifference(bi.get(), det.get(), 0, 3, nullptr, 1, 0.5f));
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("Error")) << lines[0].toStdString();
}

namespace {
// Runs the median and contrast steps on a picture with one speck; channel 2 at the speck.
template<class P>
int strengthOfSpeck(double field, double speck, float weight, float threshold)
{
    auto image = flat<P>(21, 21, field, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    for (int c = 0; c < P::channels; ++c) pixel(*image, 10, 10)[c] = typename P::SampleType(speck);
    auto det = detectionFor(21, 21);
    auto weights = flat<F1>(21, 21, weight, EqvColorMode_Gray);
    CqvRenderDefectDetection renderer(nullptr);
    renderer.setRowRanges(21);
    // The range runs one radius past the 21 columns on both sides, from 0 - 3 to 20 + 3, while the
    // contrast step covers 0 to 20. The median has to come first, because the contrast step works
    // on the differences it leaves in the detection bitmap.
    EXPECT_TRUE(renderer.medianDifference(image.get(), det.get(), -3, 23, 3, true, 0));
    EXPECT_TRUE(renderer.contrastDifference(image.get(), det.get(), 0, 20, weights.get(), 3, threshold));
    return pixel(*det, 10, 10)[2];
}
} // namespace

TEST(RenderDefectDetection, ContrastWeightsAndDepths)
{
    // Weight 0 never lets a pixel through, weight 1 always, the neutral weight by the threshold.
    EXPECT_EQ((strengthOfSpeck<G16>(20000, 40000, 0.0f, 1.0f)), 0);
    // A difference of 1100 is just above the limit of 1028, so this passes on the weight alone
    // although the threshold is 0.
    EXPECT_GT((strengthOfSpeck<G16>(20000, 20000 + 1100, 1.0f, 0.0f)), 0);
    EXPECT_GT((strengthOfSpeck<G16>(20000, 40000, 128.0f / 255.0f, 0.5f)), 0);
    // The same speck and weight as the line before, but a threshold of 0 lets nothing through at
    // the neutral weight.
    EXPECT_EQ((strengthOfSpeck<G16>(20000, 40000, 128.0f / 255.0f, 0.0f)), 0);
    // Below the limit (1028 of 65535) nothing; an 8-bit speck of 4 levels (the same share) counts.
    EXPECT_EQ((strengthOfSpeck<G16>(20000, 20000 + 1000, 1.0f, 1.0f)), 0);
    // One 8-bit level is 257 of the 16-bit scale, so 3 levels are 771 and stay under 1028, whereas
    // 4 levels would be exactly 1028.
    EXPECT_EQ((strengthOfSpeck<G8>(100, 103, 1.0f, 1.0f)), 0);
    EXPECT_GT((strengthOfSpeck<G8>(100, 160, 128.0f / 255.0f, 0.5f)), 0);
    EXPECT_GT((strengthOfSpeck<RGBA8>(100, 160, 128.0f / 255.0f, 0.5f)), 0);
}

TEST(RenderDefectDetection, MarkDefectsKeepsExcludedAndHonoursRestrict)
{
    auto det = detectionFor(4, 1);
    auto mask = makeBitmap<G8>(4, 1, EqvColorMode_Gray);
    auto out = detectionFor(4, 1);
    // Strengths 0, 500, 500, 500; mask 9 at column 2; restrict blocks column 3.
    for (int x = 1; x < 4; ++x) pixel(*det, x, 0)[2] = 500;
    // A defect code left from earlier: column 0 has strength 0, so marking must clear it to 0 and
    // not only add new codes.
    pixel(*mask, 0, 0)[0] = 2;
    pixel(*mask, 2, 0)[0] = 9;
    // With restrict on, the first sample of the output acts as a permit that is read before it is
    // overwritten. Columns 1 and 2 hold 7 and may be marked; column 3 still holds 0, so its
    // strength of 500 is ignored.
    pixel(*out, 1, 0)[0] = 7;
    pixel(*out, 2, 0)[0] = 7;
    pixel(*out, 1, 0)[1] = 5;
    CqvRenderDefectDetection renderer(nullptr);
    renderer.setRowRanges(1);
    renderer.markDefects(det.get(), mask.get(), out.get(), CqvRectT<int>(0, 0, 3, 0), 0, 3, true);
    const int expectedMask[] = {0, 2, 9, 0};
    const int expectedOut[] = {0, 2, 0, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(pixel(*mask, x, 0)[0], expectedMask[x]) << x;
        EXPECT_EQ(pixel(*out, x, 0)[0], expectedOut[x]) << x;
        EXPECT_EQ(pixel(*out, x, 0)[1], 0);
    }
    // Without restrict every pixel with a strength is a defect except the excluded one, and the
    // output's earlier samples are all overwritten.
    for (int x = 0; x < 4; ++x) pixel(*out, x, 0) = pixelOf<RGB16>({7, 5, 3});
    // Cleared so that the 2 expected in column 1 must come from this pass and cannot be left over
    // from the first one.
    pixel(*mask, 1, 0)[0] = 0;
    renderer.markDefects(det.get(), mask.get(), out.get(), CqvRectT<int>(0, 0, 3, 0), 0, 3, false);
    const int freeMask[] = {0, 2, 9, 2};
    const int freeOut[] = {0, 2, 0, 2};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(pixel(*mask, x, 0)[0], freeMask[x]) << x;
        EXPECT_EQ(pixel(*out, x, 0), pixelOf<RGB16>({double(freeOut[x]), 0, 0})) << x;
    }
    // Detection rows that map below the mask leave the mask's border rows alone.
    renderer.markDefects(det.get(), mask.get(), out.get(), CqvRectT<int>(0, 1, 3, 1), 0, 3, false);
    // The mask has a single row, so row 1 is already border and reading it depends on the bitmap
    // having one.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(*mask, x, 1)[0], 0) << x;
}

namespace {
// The mask after the size filter of a picture given as text rows ('#' a defect, '9' excluded).
std::vector<std::string> sizeFiltered(const std::vector<std::string>& rows, int n, int threads = 0)
{
    // The width is taken from the first row, so the picture needs at least one row, and all rows
    // must be equally long.
    const int h = int(rows.size()), w = int(rows[0].size());
    auto mask = makeBitmap<G8>(w, h, EqvColorMode_Gray);
    auto out = detectionFor(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            pixel(*mask, x, y)[0] = c == '#' ? 2 : (c == '9' ? 9 : 0);
            // Only defects get a 2 in the output; excluded pixels stay 0 there, just as marking
            // leaves them.
            if (c == '#') pixel(*out, x, y)[0] = 2;
        }
    CqvRenderDefectDetection renderer(nullptr);
    renderer.setThreadCount(threads);
    renderer.setRowRanges(h);
    renderer.removeSmallDefects(mask.get(), out.get(), n);
    std::vector<std::string> result(size_t(h), std::string(size_t(w), '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int m = pixel(*mask, x, y)[0];
            result[size_t(y)][size_t(x)] = m == 2 ? '#' : (m == 9 ? '9' : '.');
            EXPECT_EQ(pixel(*out, x, y)[1], 0);
            EXPECT_EQ(pixel(*out, x, y)[2], 0);
        }
    return result;
}
} // namespace

TEST(RenderDefectDetection, SizeFilterJudgesEightConnectedGroups)
{
    struct Case { const char* name; std::vector<std::string> in; int n; std::vector<std::string> out; };
    // n is the largest group that is still removed: two pixels go at n = 2 and three stay. The
    // arms of the large U meet only in its last row, so a filter going down the rows must join two
    // groups it first saw apart; 2 + 2 + 5 = 9 pixels is more than 8, while either arm alone would
    // be cleared.
    const Case cases[] = {
        {"n 0 keeps all", {"#....", "....."}, 0, {"#....", "....."}},
        {"one pixel", {".....", "..#..", "....."}, 1, {".....", ".....", "....."}},
        {"n pixels cleared", {"##...", ".....", "...##"}, 2, {".....", ".....", "....."}},
        {"n + 1 kept", {"###..", ".....", "...##"}, 2, {"###..", ".....", "....."}},
        {"diagonal is one group", {"#....", ".#...", "..#.."}, 2, {"#....", ".#...", "..#.."}},
        {"U shape", {"#...#", "#...#", "#####"}, 8, {"#...#", "#...#", "#####"}},
        {"U shape small", {"#.#", "###"}, 5, {"...", "..."}},
        {"excluded stays", {"9#9", "..."}, 3, {"9.9", "..."}},
        {"last row judged", {".....", "....#"}, 1, {".....", "....."}},
    };
    for (const Case& c : cases) EXPECT_EQ(sizeFiltered(c.in, c.n), c.out) << c.name;
}

TEST(RenderDefectDetection, SizeFilterDoesNotFollowTheStripCut)
{
    // A 4-pixel group cut 2 + 2 by the first strip border stays, whatever the thread count.
    const int h = 64;
    const QList<QPair<int, int>> strips = rowStrips(0, h, 16);
    // With one strip there would be no border, and the index below would be out of range.
    ASSERT_GT(strips.size(), 1);
    const int border = strips[1].first;
    std::vector<std::string> rows(size_t(h), std::string(8, '.'));
    // Two pixels lie on each side of the border. Counted per strip each half would have 2, not
    // more than n = 3, and be cleared; counted as one group the 4 pixels stay. The separate pair
    // in column 6 shows that the filter does remove something.
    rows[size_t(border - 2)][3] = rows[size_t(border - 1)][3] = '#';
    rows[size_t(border)][3] = rows[size_t(border + 1)][3] = '#';
    rows[10][6] = rows[11][6] = '#';
    const auto one = sizeFiltered(rows, 3, 1);
    const auto many = sizeFiltered(rows, 3, 16);
    EXPECT_EQ(one, many);
    EXPECT_EQ(many[size_t(border)][3], '#');
    EXPECT_EQ(many[size_t(border - 2)][3], '#');
    EXPECT_EQ(many[10][6], '.');
}

TEST(DefectFill, WeightTables)
{
    struct Case { int r; int centre; int sum; int corner; };
    // The sums fit square rings weighted 1, 4, 9 from the rim inwards. For radius 3 that is 24 * 1
    // + 16 * 4 + 8 * 9 = 160, and for radius 2 it is 16 * 1 + 8 * 4 = 48.
    const Case cases[] = {{1, 0, 8, 1}, {2, 0, 48, 1}, {3, 0, 160, 1}};
    for (const Case& c : cases) {
        // Starting at -1 makes an entry that is never written show up as a sum that is too small.
        std::vector<int> t(size_t((2 * c.r + 1) * (2 * c.r + 1)), -1);
        makeFillWeights(t.data(), c.r);
        int sum = 0;
        for (int v : t) sum += v;
        EXPECT_EQ(t[t.size() / 2], c.centre);
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(t[0], c.corner);
    }
    int untouched[4] = {-1, -1, -1, -1};
    // Radius 4 has no table and must leave the buffer alone. A full one would need 81 entries, and
    // only 4 are provided here.
    makeFillWeights(untouched, 4);
    EXPECT_EQ(untouched[0], -1);
}

namespace {
// Runs one of the two fills over the whole image with radius 3, passing the same rectangle for
// both areas. It returns void because ASSERT_TRUE can only be used in such a function, so the
// result comes back through code, which the status points to. Without a cancel flag from the
// caller a local one that stays false is used.
template<class P>
void runFill(CqvBitmapT<P>& image, Mask& mask, bool iterative, int& code, std::atomic<bool>* cancel = nullptr)
{
    SqvDefectImageInfo info;
    ASSERT_TRUE(fillDefectImageInfo(info, &image, false));
    SqvFillRect rect {0, 0, image.getHeight(), image.getWidth()};
    std::atomic<bool> none {false};
    SqvIQLRRunStatus status;
    status.cancelFlag = cancel ? cancel : &none;
    status.errorCode = &code;
    if (iterative)
        fillDefectsIterativeT(&image, &mask, info, rect, rect, 3, status);
    else
        fillDefectsSequentialT(&image, &mask, info, rect, rect, 3, status);
}
} // namespace

TEST(DefectFill, SinglePixelIsTheWeightedMeanAndSourcesStay)
{
    // A gradient with one defect and an excluded neighbour: the defect becomes the weighted
    // mean of its 7 x 7 window, the excluded pixel is a source and is never changed.
    for (bool iterative : {false, true}) {
        auto image = makeBitmap<RGBA16>(9, 9, EqvColorMode_RGB);
        auto mask = makeBitmap<G8>(9, 9, EqvColorMode_Gray);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) pixel(*image, x, y) = pixelOf<RGBA16>({100.0 * x, 50.0 * y, 7, 1234});
        // The defect gets values far from its surroundings, so a fill that counted the defect
        // itself as a source would miss the expected mean.
        pixel(*image, 4, 4) = pixelOf<RGBA16>({9, 9, 9, 4321});
        pixel(*mask, 4, 4)[0] = 2;
        pixel(*mask, 5, 4)[0] = 9;
        int w[49];
        makeFillWeights(w, 3);
        // The window covers rows and columns 1 to 7 of the 9 x 9 image, so nothing is cut off and
        // all 48 neighbours count, the excluded one at (5, 4) among them. The division below
        // truncates, as the fill does.
        long long s0 = 0, s1 = 0, ws = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                if (!dy && !dx) continue;
                const int wt = w[(dy + 3) * 7 + dx + 3];
                s0 += wt * 100 * (4 + dx);
                s1 += wt * 50 * (4 + dy);
                ws += wt;
            }
        int code = 0;
        runFill(*image, *mask, iterative, code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(pixel(*image, 4, 4)[0], s0 / ws);
        EXPECT_EQ(pixel(*image, 4, 4)[1], s1 / ws);
        EXPECT_EQ(pixel(*image, 4, 4)[2], 7);
        EXPECT_EQ(pixel(*image, 4, 4)[3], 4321) << "the fourth sample is never touched";
        EXPECT_EQ(pixel(*image, 5, 4)[0], 500);
        EXPECT_EQ(pixel(*mask, 4, 4)[0], 2) << "the mask is left as found";
    }
}

TEST(DefectFill, MasksWithoutSourcesOrDefects)
{
    for (bool iterative : {false, true}) {
        // No defect: nothing changes.
        auto image = makeBitmap<G8>(6, 5, EqvColorMode_Gray);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) pixel(*image, x, y)[0] = quint8(10 * x + y);
        auto mask = makeBitmap<G8>(6, 5, EqvColorMode_Gray);
        const QString before = image->getMD5Hash();
        int code = 0;
        runFill(*image, *mask, iterative, code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(image->getMD5Hash(), before);
        // All defects: the iterative fill has no source and leaves the image; the sequential one
        // spreads the top-left pixel.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) pixel(*mask, x, y)[0] = 2;
        // The first run changed nothing, so the hash taken before it still describes the image
        // here. In the sequential fill the top-left pixel finds no source and keeps its 0, then
        // counts as a source itself, and the 0 is passed on from pixel to pixel.
        runFill(*image, *mask, iterative, code);
        EXPECT_EQ(code, 0);
        if (iterative) {
            EXPECT_EQ(image->getMD5Hash(), before);
        } else {
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x) EXPECT_EQ(pixel(*image, x, y)[0], 0) << x << "," << y;
        }
    }
}

TEST(DefectFill, FullScaleCornersAndBands)
{
    // 65535 all around a corner defect stays 65535 (sums fit in 32 bits).
    auto image = flat<G16>(10, 10, 65535, EqvColorMode_Gray);
    auto mask = makeBitmap<G8>(10, 10, EqvColorMode_Gray);
    pixel(*image, 0, 0)[0] = 0;
    pixel(*mask, 0, 0)[0] = 2;
    int code = 0;
    runFill(*image, *mask, true, code);
    // The window is cut to 4 x 4 at the corner, which leaves 15 sources. Even a full window stays
    // small: 160 * 65535 is about 10.5 million.
    EXPECT_EQ(pixel(*image, 0, 0)[0], 65535);

    // A band 20 columns wide between 1000 (left) and 3000 (right): the iterative fill closes it
    // from both rims; every band pixel ends between the two and the band's middle is reached.
    auto band = makeBitmap<G16>(40, 8, EqvColorMode_Gray);
    auto bandMask = makeBitmap<G8>(40, 8, EqvColorMode_Gray);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x) {
            // The band starts at 60000, so a defect used as a source before it was filled would
            // push the mean above 3000 and fail the upper bound.
            pixel(*band, x, y)[0] = x < 10 ? 1000 : (x >= 30 ? 3000 : 60000);
            if (x >= 10 && x < 30) pixel(*bandMask, x, y)[0] = 2;
        }
    runFill(*band, *bandMask, true, code);
    EXPECT_EQ(code, 0);
    for (int x = 10; x < 30; ++x) {
        EXPECT_GE(pixel(*band, x, 4)[0], 1000) << x;
        EXPECT_LE(pixel(*band, x, 4)[0], 3000) << x;
    }
    EXPECT_LT(pixel(*band, 10, 4)[0], pixel(*band, 29, 4)[0]);
}

TEST(DefectFill, CancelStopsWithCodeOne)
{
    auto image = flat<G16>(10, 10, 100, EqvColorMode_Gray);
    auto mask = makeBitmap<G8>(10, 10, EqvColorMode_Gray);
    pixel(*mask, 5, 5)[0] = 2;
    std::atomic<bool> cancel {true};
    for (bool iterative : {false, true}) {
        int code = 0;
        runFill(*image, *mask, iterative, code, &cancel);
        // code was 0 before the call, so the 1 was written by the fill. The mask must be as found
        // after an early stop too.
        EXPECT_EQ(code, 1);
        EXPECT_EQ(pixel(*mask, 5, 5)[0], 2);
    }
}

namespace {
// The fills written the plain way: every level is a scan over the whole image for its label.
// The passes under test visit only each level's pixels; the bytes must be the same.
struct SqvPlainFill
{
    // The caller sets the width, the height and the row-major image and mask before running a
    // pass; labels and weights are built by the pass itself.
    int w, h, r = 3;
    std::vector<int> image;
    std::vector<int> mask;
    // 255 marks a pixel that may be used as a source. A waiting defect has 200 - k, where k counts
    // the intact pixels in its window; k is at most 48, so these labels run from 152 to 200 and
    // cannot collide with 255.
    std::vector<int> label;
    // The 49 entries, and the factor 7 in the index in fill, hold for radius 3 only and must
    // change together with r.
    int weights[49];

    // Codes 0, 8 and 9 raise a defect's rank. Any other code, such as 20, does not, yet it is
    // still a source, because only pixels with code 2 lose the label 255.
    bool intact(int m) const { return m == 0 || m == 8 || m == 9; }
    int intactAround(int x, int y) const
    {
        int k = 0;
        for (int yy = std::max(0, y - r); yy <= std::min(h - 1, y + r); ++yy)
            for (int xx = std::max(0, x - r); xx <= std::min(w - 1, x + r); ++xx) k += intact(mask[size_t(yy * w + xx)]);
        return k;
    }
    // Takes the weighted mean of the sources in the window and truncates it. Without a single
    // source the pixel keeps its value, which also avoids a division by zero.
    void fill(int x, int y)
    {
        int sum = 0, ws = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx < 0 || yy < 0 || xx >= w || yy >= h || label[size_t(yy * w + xx)] != 255) continue;
                const int wt = weights[(dy + r) * 7 + dx + r];
                sum += wt * image[size_t(yy * w + xx)];
                ws += wt;
            }
        if (ws > 0) image[size_t(y * w + x)] = sum / ws;
    }
    void sequential()
    {
        makeFillWeights(weights, r);
        label.assign(size_t(w * h), 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (mask[size_t(y * w + x)] == 2) label[size_t(y * w + x)] = 200 - intactAround(x, y);
        // Defects with the most intact neighbours go first. A pixel becomes a source as soon as it
        // is filled, so later ones of the same level already use it, and the scan order is part of
        // the result. The ranks are not counted anew as the hole closes.
        for (int k = 48; k >= 0; --k)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (label[size_t(y * w + x)] == 200 - k) {
                        fill(x, y);
                        label[size_t(y * w + x)] = 255;
                    }
    }
    int iterative()
    {
        makeFillWeights(weights, r);
        label.assign(size_t(w * h), 255);
        // Filled pixels are set to 0 in the mask so that the next iteration counts them as intact;
        // the copy puts the codes back once the loop is left.
        const std::vector<int> saved = mask;
        int iterations = 0;
        for (int i = 1;; ++i) {
            iterations = i;
            int rim = 0, inner = 0, clean = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int& l = label[size_t(y * w + x)];
                    l = 255;
                    if (mask[size_t(y * w + x)] != 2) {
                        ++clean;
                        continue;
                    }
                    const int k = intactAround(x, y);
                    // The first iteration ranks the defects by their count. Later ones know two
                    // cases only: 199 for a defect that touches intact pixels and 200 for one that
                    // has to wait.
                    l = i == 1 ? 200 - k : (k > 0 ? 199 : 200);
                    (k > 0 ? rim : inner) += 1;
                }
            // Defects remain but none has an intact pixel in reach, for example when only code 20
            // surrounds them. Another round would change nothing, so the pass gives up here.
            if (i > 1 && rim == 0) return -1;
            for (int n = i == 1 ? 48 : 1; n >= 1; --n) {
                // The whole level is filled before any of it becomes a source in the second scan.
                // Unlike in the sequential pass, pixels of one level do not see each other's new
                // values.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (label[size_t(y * w + x)] == 200 - n) fill(x, y);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (label[size_t(y * w + x)] == 200 - n) {
                            label[size_t(y * w + x)] = 255;
                            mask[size_t(y * w + x)] = 0;
                        }
            }
            // Without inner pixels this round has filled the last defects. Without a clean pixel
            // there was nothing to start from, and the image stays as it was.
            if (inner == 0 || clean == 0) break;
        }
        mask = saved;
        return iterations;
    }
};
} // namespace

TEST(DefectFill, LevelListsGiveTheBytesOfPlainScans)
{
    std::mt19937 random(86);
    for (int round = 0; round < 12; ++round) {
        SqvPlainFill plain;
        plain.w = 23 + round;
        plain.h = 17 + round % 5;
        auto image = makeBitmap<G16>(plain.w, plain.h, EqvColorMode_Gray);
        auto mask = makeBitmap<G8>(plain.w, plain.h, EqvColorMode_Gray);
        // The share of defects goes through 5, 12, 19, 26, 33 and 40 percent. As odd rounds are
        // iterative, that fill gets 12, 26 and 40 and the sequential one the others.
        const int share = 5 + 7 * (round % 6);
        for (int y = 0; y < plain.h; ++y)
            for (int x = 0; x < plain.w; ++x) {
                const int v = int(random() % 60000);
                const int draw = int(random() % 100);
                // Besides defects, 3 percent of the pixels are excluded and 2 percent have code
                // 20, which is neither a defect nor intact but still feeds the fill.
                const int m = draw < share ? 2 : (draw < share + 3 ? 9 : (draw < share + 5 ? 20 : 0));
                pixel(*image, x, y)[0] = quint16(v);
                pixel(*mask, x, y)[0] = quint8(m);
                plain.image.push_back(v);
                plain.mask.push_back(m);
            }
        const bool iterative = round % 2 == 1;
        int code = 0;
        runFill(*image, *mask, iterative, code);
        int expectedCode = 0;
        if (iterative)
            expectedCode = plain.iterative() < 0 ? 3 : 0;
        else
            plain.sequential();
        EXPECT_EQ(code, expectedCode) << round;
        for (int y = 0; y < plain.h; ++y)
            for (int x = 0; x < plain.w; ++x) {
                ASSERT_EQ(pixel(*image, x, y)[0], plain.image[size_t(y * plain.w + x)]) << round << ": " << x << "," << y;
                ASSERT_EQ(pixel(*mask, x, y)[0], plain.mask[size_t(y * plain.w + x)]) << round;
            }
    }
}

TEST(DefectFill, WideBandTakesOneIterationPerThreePixels)
{
    // A band 20 wide closes from both rims, 3 pixels an iteration after the first (which
    // closes 3 from each rim too): 10 columns from each side take 4 iterations.
    SqvPlainFill plain;
    plain.w = 28;
    plain.h = 3;
    for (int y = 0; y < plain.h; ++y)
        for (int x = 0; x < plain.w; ++x) {
            const bool defect = x >= 4 && x < 24;
            plain.image.push_back(defect ? 0 : 1000 + 37 * x + 11 * y);
            plain.mask.push_back(defect ? 2 : 0);
        }
    auto image = makeBitmap<G16>(plain.w, plain.h, EqvColorMode_Gray);
    auto mask = makeBitmap<G8>(plain.w, plain.h, EqvColorMode_Gray);
    for (int y = 0; y < plain.h; ++y)
        for (int x = 0; x < plain.w; ++x) {
            pixel(*image, x, y)[0] = quint16(plain.image[size_t(y * plain.w + x)]);
            pixel(*mask, x, y)[0] = quint8(plain.mask[size_t(y * plain.w + x)]);
        }
    // Each iteration takes the 3 outer columns on both sides: 4 to 6 and 21 to 23, then 7 to 9 and
    // 18 to 20, then 10 to 12 and 15 to 17, which leaves 13 and 14 for the fourth. This call fills
    // plain.image in place, so the bitmaps had to be copied from it before.
    EXPECT_EQ(plain.iterative(), 4);
    int code = 0;
    runFill(*image, *mask, true, code);
    EXPECT_EQ(code, 0);
    for (int x = 0; x < plain.w; ++x) EXPECT_EQ(pixel(*image, x, 1)[0], plain.image[size_t(plain.w + x)]) << x;
}

TEST(RenderDefectDetection, SparseMedianMatchesASortedReference)
{
    // Every pixel of a random RGB picture against the neighbourhood sorted the plain way.
    std::mt19937 random(120);
    const int w = 37, h = 23;
    auto image = makeBitmap<RGB16>(w, h, EqvColorMode_RGB);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) pixel(*image, x, y)[c] = quint16(random() % 65536);
    // The grey value is summed in thirds, channel by channel. The comparisons below are exact, so
    // a different order of rounding could move a result across a whole number.
    auto value = [&](int x, int y) {
        double v = 0.0;
        for (int c = 0; c < 3; ++c) v += double(pixel(*image, x, y)[c]) / 3;
        return v;
    };
    for (int r : {1, 2, 5}) {
        for (int type : {0, 1, 2}) {
            CqvRenderDefectDetection renderer(nullptr);
            renderer.setThreadCount(3);
            renderer.setRowRanges(h);
            auto det = detectionFor(w, h);
            ASSERT_TRUE(renderer.medianDifference(image.get(), det.get(), 0, w - 1, r, true, type));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::vector<double> s;
                    // Grid columns past the right edge are dropped, while those left of 0 and rows
                    // outside the picture are moved to the edge. A pixel therefore has nine
                    // samples, or six when x + r is beyond the last column.
                    for (int yy = y - r; yy <= y + r; yy += r)
                        for (int xx = x - r; xx <= std::min(x + r, w - 1); xx += r)
                            s.push_back(value(std::max(xx, 0), std::clamp(yy, 0, h - 1)));
                    std::sort(s.begin(), s.end());
                    const size_t n = s.size();
                    // The median is cut to a whole number in both cases. With six samples the
                    // middle two are averaged as floats first.
                    const int median = n % 2 ? int(s[n / 2]) : int(0.5f * (float(s[n / 2 - 1]) + float(s[n / 2])));
                    const double v = value(x, y);
                    // The difference is taken from the uncut value. For a value of 100.67 and a
                    // median of 103 it is 2.33 and stored as 2, where the stored value 100 would
                    // have given 3.
                    double d = std::fabs(median - v);
                    if ((type == 1 && !(median > v)) || (type == 2 && !(v > median))) d = 0.0;
                    ASSERT_EQ(pixel(*det, x, y)[0], quint16(v)) << x << "," << y;
                    ASSERT_EQ(pixel(*det, x, y)[1], median) << r << " " << x << "," << y;
                    ASSERT_EQ(pixel(*det, x, y)[2], quint16(d)) << r << " " << type << " " << x << "," << y;
                }
        }
    }
}

namespace {
// The detection's samples (all three channels, every pixel) of the median step over a random
// picture of P, with or without the AVX2 path.
template<class P>
std::vector<quint16> medianSamples(int w, int h, int r, int type, int threads, bool avx2)
{
    // The seed depends on the size and radius only, so the runs with and without AVX2, and on any
    // thread count, see the same picture.
    std::mt19937 random(quint32(w * 131 + h * 7 + r));
    auto image = makeBitmap<P>(w, h, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < P::channels; ++c) {
                // Runs of equal values among the noise, so that ties meet in the sorting.
                const double v = random() % 4 == 0 ? 0.5 * P::maxValue : double(random() % 65536) / 65535.0 * P::maxValue;
                pixel(*image, x, y)[c] = typename P::SampleType(v);
            }
    NqvSimd::setAvx2Allowed(avx2);
    CqvRenderDefectDetection renderer(nullptr);
    renderer.setThreadCount(threads);
    renderer.setRowRanges(h);
    auto det = detectionFor(w, h);
    EXPECT_TRUE(renderer.medianDifference(image.get(), det.get(), -r, w - 1 + r, r, true, type));
    // The switch outlives this function, so it is turned on again for whatever runs next.
    NqvSimd::setAvx2Allowed(true);
    std::vector<quint16> samples;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) samples.push_back(pixel(*det, x, y)[c]);
    return samples;
}

template<class P>
void expectVectorPathGivesPlainBytes(const char* name)
{
    // Widths that end the four-pixel steps at every remainder, and narrower than the grid.
    for (int w : {1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 14, 31, 70})
        for (int r : {1, 2, 3, 5})
            for (int type : {0, 1, 2})
                for (int threads : {1, 16}) {
                    // All three samples of each pixel must be equal, with no tolerance. The 13
                    // widths, 4 radii, 3 types and 2 thread counts make 312 pairs per pixel type.
                    const auto plain = medianSamples<P>(w, 19, r, type, threads, false);
                    const auto vector = medianSamples<P>(w, 19, r, type, threads, true);
                    ASSERT_EQ(plain, vector) << name << " width " << w << " radius " << r << " type " << type
                                             << " threads " << threads;
                }
}
} // namespace

TEST(RenderDefectDetection, VectorMedianGivesThePlainBytes)
{
    // Without AVX2 there is no vector run to compare with the plain one, so the test is skipped
    // and does not count as passed.
    if (!NqvSimd::useAvx2()) GTEST_SKIP() << "the processor has no AVX2";
    expectVectorPathGivesPlainBytes<RGB16>("RGB16");
    expectVectorPathGivesPlainBytes<RGBA8>("RGBA8");
    expectVectorPathGivesPlainBytes<G16>("G16");
    expectVectorPathGivesPlainBytes<F1>("GreyFloat");
}
