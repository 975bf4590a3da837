// The pixel passes of the first two infrared steps: regression, decorrelation, sharpness rating
// and blur, alone and through a control.
#include "Base/qvParameterSet.h"
#include "Platform/qvSimd.h"
#include "Base/qvSingleton.h"
#include "Colour/qvRegression.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterIQLR2.h"
#include "Filters/qvIqlrSteps.h"

#include "qvIqlrTestImages.h"
#include "qvTestBitmaps.h"

#include <QtCore/QMutex>
#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace NqvIqlrSteps;
using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// Holds the cancel flag and the result code that the passes reach through pointers. context()
// hands out the addresses of these members, so the object must outlive every pass it is used for.
// The code isn't reset between passes, which lets a test run several of them and check once at the
// end that it is still 0.
struct SqvContext
{
    std::atomic<bool> cancel {false};
    int code = 0;
    SqvIqlrRunContext context() { return SqvIqlrRunContext {&cancel, &code}; }
};

// Describes the picture's format to the state. A test that moves on to a bitmap of another size or
// pixel type with the same state has to call it again before the next pass.
template<class P>
void layout(SqvIqlrState& state, const CqvBitmapT<P>& image)
{
    fillDefectImageInfo(state.imageInfo, &image, true);
}

// The rectangle runs top, left, bottom, right, rows before columns, and its bottom and right are
// exclusive. Swapping the pairs would go unnoticed on square bitmaps such as 9 x 9 and fail on 37
// x 41.
SqvIqlrRect whole(const CqvBitmapBase& b)
{
    return SqvIqlrRect {0, 0, b.getHeight(), b.getWidth()};
}
} // namespace

// A kernel has 2n + 1 weights, so n = 0 leaves the single weight 1. The expected values also pin
// the width of the bell: for radius 1.5 the neighbour is 0.106451 / 0.786571 = exp(-2) of the
// centre, a sigma of 0.5, one third of the radius. Radius 0 gives sigma 1 (0.2442 / 0.4026 =
// exp(-1/2)), and radius -1 with n = 1 gives sigma 1/3.
TEST(IqlrSteps, GaussianKernels)
{
    struct Case { int n; double radius; std::vector<double> weights; };
    const Case cases[] = {
        {1, -1.0, {0.01086754, 0.97826492, 0.01086754}},
        {2, 0.0, {0.05448868, 0.24420134, 0.40261995, 0.24420134, 0.05448868}},
        {0, 3.0, {1.0}},
        {2, 1.5, {0.000264, 0.106451, 0.786571, 0.106451, 0.000264}},
    };
    for (const Case& c : cases) {
        const std::vector<double> k = makeGaussianKernel(c.n, c.radius);
        ASSERT_EQ(k.size(), c.weights.size());
        for (size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], c.weights[i], 5e-7) << c.n << " " << i;
    }
}

TEST(IqlrSteps, RegressionSamplesAGridOfStepTenWithStrictThresholds)
{
    // 35 x 100: grid rows 0 .. 90, columns 0 .. 30: room for 40 samples.
    auto image = makeBitmap<G8>(35, 100, EqvColorMode_Gray);
    SqvIqlrState state;
    layout(state, *image);
    state.performRegression = true;
    SqvContext ctx;
    iqlr_01_CreateRegression(state, whole(*image), ctx.context());
    ASSERT_NE(state.regression, nullptr);
    const double x[1] = {1.0};
    // The capacity shows only by filling it up: ten grid rows times four grid columns take 40
    // samples, and the 41st has to be refused. One x value per sample is enough because the
    // picture is grey.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(state.regression->addSample(x, 1.0, 1.0)) << i;
    EXPECT_FALSE(state.regression->addSample(x, 1.0, 1.0));
    iqlr_04_DeleteRegression(state, ctx.context());
    EXPECT_EQ(state.regression, nullptr);

    // One grid point at (10, 10) of an 8-bit picture; the infrared centre must exceed 100 and
    // every neighbourhood range stay below 14.
    struct Case { int centreIr; int neighbourGrey; int samples; };
    // Both limits are tested on either side: infrared 101 passes and 100 does not, a grey range of
    // 63 - 50 = 13 passes and 64 - 50 = 14 does not.
    const Case cases[] = {{101, 50, 1}, {100, 50, 0}, {101, 50 + 13, 1}, {101, 50 + 14, 0}};
    for (const Case& c : cases) {
        auto grey = makeBitmap<G8>(12, 12, EqvColorMode_Gray);
        auto ir = makeBitmap<G8>(12, 12, EqvColorMode_Gray);
        grey->fill(pixelOf<G8>({50}));
        ir->fill(pixelOf<G8>({double(c.centreIr)}));
        // (11, 11) touches the grid point only diagonally, so the case also proves that the
        // corners of the 3 x 3 neighbourhood count. The 12 x 12 bitmap is just large enough to
        // hold that neighbour.
        pixel(*grey, 11, 11)[0] = (unsigned char)c.neighbourGrey;
        SqvIqlrState s;
        layout(s, *grey);
        s.performRegression = true;
        // Set by hand because this test doesn't run iqlr_00_SetPrePassDefaults before sampling.
        s.transferExponent = 1.0 / 3.0;
        SqvContext k;
        // Starting at row and column 10 and ending before 12, the rectangle contains exactly one
        // multiple of ten in each direction, so the sample count can only be 0 or 1.
        iqlr_01_CreateRegression(s, SqvIqlrRect {10, 10, 12, 12}, k.context());
        iqlr_02_SampleRegression(s, *grey, *ir, SqvIqlrRect {10, 10, 12, 12}, k.context());
        EXPECT_EQ(s.regression->sampleCount(), quint64(c.samples)) << c.centreIr << " " << c.neighbourGrey;
        // The state keeps a plain pointer, so the test frees the regression itself. The pointer
        // dangles afterwards, which is harmless only because the state ends with this round of the
        // loop.
        delete s.regression;
    }
}

// An offset of 2 pairs image row y with infrared row y - 2: row 0 would need row -2, and row 10
// reads row 8 with its neighbours 7 and 9. The rectangle is one column wide, which leaves grid
// rows 0 and 10 as the only candidates.
TEST(IqlrSteps, RegressionSkipsRowsWithoutInfraredPartner)
{
    // With the infrared two rows higher, grid row 0 has no partner; row 10 reads infrared 7 to 9.
    auto grey = makeBitmap<G8>(12, 20, EqvColorMode_Gray);
    auto ir = makeBitmap<G8>(12, 20, EqvColorMode_Gray);
    grey->fill(pixelOf<G8>({50}));
    ir->fill(pixelOf<G8>({200}));
    pixel(*ir, 0, 6)[0] = 0; // outside row 10's neighbourhood
    pixel(*ir, 0, 7)[0] = 150; // inside it: range 50 refuses the point
    SqvIqlrState s;
    layout(s, *grey);
    s.performRegression = true;
    s.ir2ImageOffsetY = 2;
    SqvContext k;
    iqlr_01_CreateRegression(s, whole(*grey), k.context());
    iqlr_02_SampleRegression(s, *grey, *ir, SqvIqlrRect {0, 0, 20, 1}, k.context());
    EXPECT_EQ(s.regression->sampleCount(), 0u);
    // Only the sample inside the neighbourhood is repaired, while the 0 in infrared row 6 stays.
    // The count rising to 1 therefore shows both that row 6 isn't read and that row 0 still adds
    // nothing. The regression is the same one as before; its first count was 0, so the 1 belongs
    // to this second pass.
    pixel(*ir, 0, 7)[0] = 200;
    iqlr_02_SampleRegression(s, *grey, *ir, SqvIqlrRect {0, 0, 20, 1}, k.context());
    EXPECT_EQ(s.regression->sampleCount(), 1u);
    delete s.regression;
}

TEST(IqlrSteps, FitKeepsCoefficientsFromCorrelationPointSeven)
{
    // x = -1, 0, 1 and y = -1, t, 1 correlate at 1 / sqrt(1 + t^2 / 3).
    struct Case { double correlation; int count; };
    const Case cases[] = {{0.69, 0}, {0.7005, 2}, {0.95, 2}};
    for (const Case& c : cases) {
        // Solves the correlation formula for t: 0.7005 needs t = 1.765 and 0.69 needs t = 1.817.
        // The middle point sits at x = 0, so it lowers the correlation without tilting the line,
        // and the slope stays 1 for any t. That is why an accepted fit can be checked against
        // exactly 1.0, while a refused one leaves count and coefficient at 0.
        const double t = std::sqrt(3.0 * (1.0 / (c.correlation * c.correlation) - 1.0));
        SqvIqlrState s;
        s.performRegression = true;
        s.regression = new CqvRegression(3, 0, 1, 1);
        for (const double& xy : {-1.0, 0.0, 1.0}) ASSERT_TRUE(s.regression->addSample(&xy, xy == 0.0 ? t : xy, 1.0));
        SqvContext k;
        iqlr_03_FitRegression(s, k.context());
        EXPECT_EQ(s.coefficientCount, c.count) << c.correlation;
        if (c.count) EXPECT_NEAR(s.coefficients[1], 1.0, 1e-12);
        else EXPECT_EQ(s.coefficients[1], 0.0);
        iqlr_04_DeleteRegression(s, k.context());
    }
}

// With a limit of 0.25, a colour coefficient of -0.3 turns decorrelation off for film kind 0 and
// changes the kind to 2, so a negative sign doesn't keep it within the limit. Kinds 1 and 3 stay
// on with the same value, kind 2 is switched off even at 0.0, and exactly 0.25 is still accepted.
// A fit with no coefficients switches off too, but leaves the kind alone.
TEST(IqlrSteps, DecorrelationCheckSwitchesKodachromeAndEmptyFits)
{
    struct Case { quint8 kind; int count; double c2; bool on; quint8 kindAfter; };
    const Case cases[] = {
        {0, 4, -0.3, false, 2}, {1, 4, -0.3, true, 1}, {3, 4, -0.3, true, 3}, {2, 4, 0.0, false, 2},
        {0, 4, 0.25, true, 0}, {0, 0, 0.0, false, 0}, {0, 1, 0.0, true, 0},
    };
    for (const Case& c : cases) {
        SqvIqlrState s;
        s.filmKind = c.kind;
        s.coefficientCount = c.count;
        s.coefficients[0] = 9.0; // the constant never counts
        s.coefficients[2] = c.c2;
        s.coefficientLimit = 0.25;
        s.performDecorrelation = true;
        iqlr_06_CheckDecorrelation(s);
        EXPECT_EQ(s.performDecorrelation, c.on) << int(c.kind) << " " << c.c2;
        EXPECT_EQ(s.filmKind, c.kindAfter) << int(c.kind) << " " << c.c2;
    }
}

// The pass works on cube roots. In the first case 64, 27, 8 and infrared 125 become 4, 3, 2 and 5;
// the colour share 0.1 x 4 + 0.2 x 3 + 0.1 x 2 = 1.2 is taken off, and the remaining 3.8 is scaled
// by 1 + 0.1 + 0.2 + 0.1 = 1.4 to 5.32, whose cube 150.6 rounds to 151. The constant 0.5 takes no
// part. A negative remainder, as in 6.3 - 2 x 4, gives 0, and too large a result stops at 255.
TEST(IqlrSteps, DecorrelationOfSinglePixels)
{
    struct Case { std::vector<double> c; int r, g, b; int ir; bool grey; int expected; };
    const Case cases[] = {
        {{0.5, 0.1, 0.2, 0.1}, 64, 27, 8, 125, false, 151},
        {{0.3, 0.2}, 27, 27, 27, 64, true, 68},
        {{0.0, 0.0, 0.0, 0.0}, 0, 0, 0, 254, false, 254},
        {{0.0, 2.0, 0.0, 0.0}, 64, 0, 0, 250, false, 0},
        {{0.5, 0.1, 0.2}, 64, 27, 8, 125, false, 255}, // three values: only the scaling, 1.3^3 x 125 = 274.6
        {{0.5, 0.1, 0.2}, 64, 27, 8, 100, false, 220},
    };
    SqvIqlrState s;
    SqvContext k;
    iqlr_00_SetPrePassDefaults(s, 8, k.context());
    EXPECT_EQ(s.transferTable, nullptr) << "no table for a run that neither fits nor decorrelates";
    // The second call with decorrelation on is what creates the table. One table then serves all
    // cases below, so it is deleted after the loop and not within it.
    s.performDecorrelation = true;
    iqlr_00_SetPrePassDefaults(s, 8, k.context());
    ASSERT_NE(s.transferTable, nullptr);
    EXPECT_EQ(s.darkIrThreshold, 80);
    EXPECT_EQ(s.toneTableSize, 65536);
    for (const Case& c : cases) {
        s.performDecorrelation = true;
        s.coefficientCount = int(c.c.size());
        // Entries above the count are zeroed, so that a case with two or three coefficients can't
        // pick up values left by the case before it.
        for (int i = 0; i < 4; ++i) s.coefficients[i] = i < int(c.c.size()) ? c.c[size_t(i)] : 0.0;
        auto ir = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
        pixel(*ir, 0, 0)[0] = (unsigned char)c.ir;
        if (c.grey) {
            auto image = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
            pixel(*image, 0, 0)[0] = (unsigned char)c.r;
            layout(s, *image);
            iqlr_08_Decorrelate(s, *image, *ir, whole(*image), k.context());
        } else {
            auto image = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
            pixel(*image, 0, 0) = pixelOf<RGBA8>({double(c.r), double(c.g), double(c.b), 0});
            layout(s, *image);
            iqlr_08_Decorrelate(s, *image, *ir, whole(*image), k.context());
        }
        EXPECT_EQ(pixel(*ir, 0, 0)[0], c.expected) << c.r << " " << c.ir;
    }
    iqlr_11_DeleteTransferTable(s);
}

TEST(IqlrSteps, DecorrelationLeavesColumnsWithoutImagePartner)
{
    auto image = makeBitmap<G8>(20, 3, EqvColorMode_Gray);
    auto ir = makeBitmap<G8>(20, 3, EqvColorMode_Gray);
    image->fill(pixelOf<G8>({27}));
    ir->fill(pixelOf<G8>({64}));
    SqvIqlrState s;
    SqvContext k;
    s.performDecorrelation = true;
    iqlr_00_SetPrePassDefaults(s, 8, k.context());
    layout(s, *image);
    s.coefficientCount = 2;
    s.coefficients[0] = 0.3;
    s.coefficients[1] = 0.2;
    s.ir2ImageOffsetX = 5;
    iqlr_08_Decorrelate(s, *image, *ir, whole(*image), k.context());
    for (int x = 0; x < 20; ++x) EXPECT_EQ(pixel(*ir, x, 1)[0], x < 15 ? 68 : 64) << x;

    // Cancelled before the first row: code 1 and nothing written.
    ir->fill(pixelOf<G8>({64}));
    // The infrared was put back to 64 first; otherwise the 68 of the earlier pass would hide
    // whether this one wrote anything.
    k.cancel.store(true);
    iqlr_08_Decorrelate(s, *image, *ir, whole(*image), k.context());
    EXPECT_EQ(k.code, 1);
    EXPECT_EQ(pixel(*ir, 0, 0)[0], 64);
    iqlr_11_DeleteTransferTable(s);
}

TEST(IqlrSteps, SharpnessRatingAndResidualBins)
{
    SqvIqlrState s;
    s.performSharpnessRating = true;
    SqvContext k;
    iqlr_05_CreateResidualHistogram(s, k.context());
    ASSERT_NE(s.residualHistogram, nullptr);
    // Rating an empty histogram comes first because the bins are filled by hand right after it.
    // The result has to be a plain 0 and not the outcome of a division by an empty total.
    iqlr_09_RateSharpness(s, k.context());
    EXPECT_EQ(s.sharpnessRating, 0.0) << "an empty histogram";
    s.residualHistogram[0] = 8100;
    s.residualHistogram[20] = 100;
    iqlr_09_RateSharpness(s, k.context());
    EXPECT_EQ(s.sharpnessRating, 20.0);

    // A flat row counts its width in bin 0; in a 16-bit image 300 falls into bin 1, 255 into 0.
    auto image = makeBitmap<G16>(40, 5, EqvColorMode_Gray);
    auto ir = makeBitmap<G16>(40, 5, EqvColorMode_Gray);
    ir->fill(pixelOf<G16>({1000}));
    layout(s, *image);
    // Drops the hand-made counts, so that the 120 expected below can only come from the collecting
    // pass.
    std::fill(s.residualHistogram, s.residualHistogram + 256, 0.0);
    QMutex mutex;
    iqlr_07_CollectResidualHistogram(s, *image, *ir, SqvIqlrRect {0, 0, 5, 40}, k.context(), &mutex);
    EXPECT_EQ(s.residualHistogram[0], 3 * 40.0) << "rows 0, 2 and 4";
    std::fill(s.residualHistogram, s.residualHistogram + 256, 0.0);
    // A single spike: its residual is 1000 (1 - w0) rounded, far from the others.
    pixel(*ir, 20, 0)[0] = 1000 + 2000;
    iqlr_07_CollectResidualHistogram(s, *image, *ir, SqvIqlrRect {0, 0, 1, 40}, k.context(), &mutex);
    const std::vector<double> w = makeGaussianKernel(8, -1.0);
    // The spike stands 2000 above its row and w[8] is the centre of the 17 weights, so smoothing
    // leaves 2000 x w[8] of it and the residual is the rest. The shift by 8 maps 16-bit residuals
    // to 256 bins: 255 >> 8 is 0 and 300 >> 8 is 1. A count of exactly 1 requires that no
    // neighbour of the spike reaches the same bin.
    const int spike = 2000 - int(std::lround(2000 * w[8]));
    EXPECT_EQ(s.residualHistogram[spike >> 8], 1.0);
    iqlr_10_DeleteResidualHistogram(s, k.context());
    EXPECT_EQ(s.residualHistogram, nullptr);
}

TEST(IqlrSteps, BlurOfASpikeAFlatAreaAndStrips)
{
    auto target = makeBitmap<G8>(9, 9, EqvColorMode_Gray);
    pixel(*target, 4, 4)[0] = 255;
    // The pass reads one bitmap while it writes the other. Reading from the target itself would
    // feed already blurred samples back into the neighbours.
    std::unique_ptr<CqvBitmapBase> copy(target->clone());
    SqvIqlrState s;
    layout(s, *target);
    s.blurRadius = 1.5;
    SqvContext k;
    iqlr_20_BlurInfrared(s, *target, *CqvBitmapT<G8>::castFrom(copy.get()), whole(*target), k.context());
    // The horizontal pass truncates before the vertical one: 255 x 0.786571 = 200.6 becomes 200,
    // and 200 x 0.786571 = 157.3 becomes 157. Beside the spike 255 x 0.106451 = 27.1 becomes 27,
    // then 27 x 0.786571 gives 21, and diagonally 27 x 0.106451 = 2.87 gives 2. Rounding would
    // make the centre 158 and the diagonals 3.
    EXPECT_EQ(pixel(*target, 4, 4)[0], 157);
    for (const QPoint p : {QPoint(3, 4), QPoint(5, 4), QPoint(4, 3), QPoint(4, 5)}) EXPECT_EQ(pixel(*target, p.x(), p.y())[0], 21);
    for (const QPoint p : {QPoint(3, 3), QPoint(5, 5), QPoint(3, 5), QPoint(5, 3)}) EXPECT_EQ(pixel(*target, p.x(), p.y())[0], 2);

    target->fill(pixelOf<G8>({100}));
    copy.reset(target->clone());
    iqlr_20_BlurInfrared(s, *target, *CqvBitmapT<G8>::castFrom(copy.get()), whole(*target), k.context());
    // A corner keeps its value only if the edge samples are repeated; treating the outside as
    // black would darken it. Column 8 checks the same at the right edge.
    EXPECT_EQ(pixel(*target, 0, 0)[0], 100);
    EXPECT_EQ(pixel(*target, 8, 5)[0], 100);

    // Radius 0 rewrites every sample with itself; strips give the bytes of the whole pass.
    auto picture = makeBitmap<G16>(37, 41, EqvColorMode_Gray);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 37; ++x) pixel(*picture, x, y)[0] = (unsigned short)((x * 7919 + y * 104729) % 65536);
    std::unique_ptr<CqvBitmapBase> source(picture->clone());
    const auto* src = CqvBitmapT<G16>::castFrom(source.get());
    auto once = makeBitmap<G16>(37, 41, EqvColorMode_Gray);
    auto strips = makeBitmap<G16>(37, 41, EqvColorMode_Gray);
    layout(s, *picture);
    s.blurRadius = 0.0;
    iqlr_20_BlurInfrared(s, *once, *src, whole(*once), k.context());
    // 74 bytes are the 37 samples of two bytes each, so anything a line may hold beyond its
    // samples stays out of the comparison.
    for (int y = 0; y < 41; ++y) ASSERT_EQ(std::memcmp(once->getLineRef(y).get(), picture->getLineRef(y).get(), 74), 0);
    s.blurRadius = 5.25;
    iqlr_20_BlurInfrared(s, *once, *src, whole(*once), k.context());
    // Strips of 6 rows, the last one 5, with a radius that reaches 6 rows up and down: an inner
    // strip needs rows of both neighbours. It finds them because the source bitmap is passed whole
    // and only the rectangle is cut.
    for (int top = 0; top < 41; top += 6)
        iqlr_20_BlurInfrared(s, *strips, *src, SqvIqlrRect {top, 0, std::min(41, top + 6), 37}, k.context());
    EXPECT_EQ(k.code, 0);
    for (int y = 0; y < 41; ++y) ASSERT_EQ(std::memcmp(once->getLineRef(y).get(), strips->getLineRef(y).get(), 74), 0) << y;

    // Cancelled: code 1, the strip's rows untouched.
    auto untouched = makeBitmap<G16>(37, 41, EqvColorMode_Gray);
    // A blurred sample couldn't be mistaken for an untouched one here: the source holds 12368 at
    // (10, 10), while the fresh bitmap holds 0.
    k.cancel.store(true);
    iqlr_20_BlurInfrared(s, *untouched, *src, whole(*untouched), k.context());
    EXPECT_EQ(k.code, 1);
    EXPECT_EQ(pixel(*untouched, 10, 10)[0], 0);
}

namespace {
// The blur as plain loops over the whole bitmap: each pass truncates, edges repeat.
template<class P>
std::vector<std::vector<int>> plainBlur(const CqvBitmapT<P>& picture, double radius)
{
    const int width = picture.getWidth(), height = picture.getHeight();
    // The reach is the radius rounded up, with 2m + 1 weights: 5.25 gives 6 and 13 weights, 0.5
    // gives 1 and 3 weights.
    const int m = int(std::ceil(radius));
    const std::vector<double> w = makeGaussianKernel(m, radius);
    double sum = 0.0;
    for (double weight : w) sum += weight;
    std::vector<std::vector<int>> across(size_t(height), std::vector<int>(static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The order of the additions and the factor 1.0 / sum are part of the reference.
            // Dividing by sum, or adding in another order, can change the last bit of the total,
            // and since int() truncates, a total just below a whole number comes out one lower.
            // The comparisons with the blur allow no such difference.
            double total = 0.0;
            for (int k = 0; k <= 2 * m; ++k)
                total += w[size_t(k)] * double(pixel(picture, std::clamp(x - m + k, 0, width - 1), y)[0]);
            across[size_t(y)][size_t(x)] = int(total * (1.0 / sum));
        }
    // Copied only for its size; every element is overwritten below. The second pass has to read
    // the truncated integers in across, so the two must stay separate.
    std::vector<std::vector<int>> result = across;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double total = 0.0;
            for (int k = 0; k <= 2 * m; ++k)
                total += w[size_t(k)] * double(across[size_t(std::clamp(y - m + k, 0, height - 1))][size_t(x)]);
            result[size_t(y)][size_t(x)] = int(total * (1.0 / sum));
        }
    return result;
}

template<class P>
std::vector<std::vector<int>> samplesOf(const CqvBitmapT<P>& bitmap)
{
    // Samples become int, so that 8-bit and 16-bit bitmaps compare directly with plainBlur. Only
    // the first channel is read, which is enough for grey.
    const std::vector<int> row(static_cast<size_t>(bitmap.getWidth()));
    std::vector<std::vector<int>> rows(size_t(bitmap.getHeight()), row);
    for (int y = 0; y < bitmap.getHeight(); ++y)
        for (int x = 0; x < bitmap.getWidth(); ++x) rows[size_t(y)][size_t(x)] = pixel(bitmap, x, y)[0];
    return rows;
}

// Part 2 as a control runs it, its strips (first row, end row) in the given order, each on a
// clone over views of the strip's rows.
bool runBlurPart(CqvBitmapBase* input, CqvBitmapBase* output, const std::vector<std::pair<int, int>>& strips)
{
    CqvFilterIQLR2 part("qvIQLRFilter2_1", nullptr);
    std::vector<CqvBitmapBase*> in {input}, out {output};
    // Both steps work on the full bitmaps and must come before the strips: an output of another
    // size has taken the input's size by the end of them, and the strip rectangles below use its
    // width.
    if (!part.setupForRun(in) || !part.executePre(in, out)) return false;
    for (const auto& strip : strips) {
        // This rectangle type takes left, top, right, bottom, unlike SqvIqlrRect, which begins
        // with the row.
        const CqvRectT<int> rows(0, strip.first, output->getWidth(), strip.second);
        std::unique_ptr<CqvBitmapBase> inView(CqvBitmapT<G16>::castFrom(input)->getLinkedBlock(rows));
        std::unique_ptr<CqvBitmapBase> outView(CqvBitmapT<G16>::castFrom(output)->getLinkedBlock(rows));
        // Cloned after executePre, so each strip starts from the prepared part. Clone and views
        // last for one strip only, hence whatever a strip needs from its neighbours can't come
        // from an earlier clone or view.
        std::unique_ptr<CqvFilterBase> clone(part.clone());
        std::vector<CqvBitmapBase*> inViews {inView.get()}, outViews {outView.get()};
        if (!clone->executeMain(inViews, outViews)) return false;
    }
    // The result is kept first, so that afterRun follows even if one of the closing steps fails.
    const bool done = part.executePost(in, out) && part.executePostFull(in, out);
    part.afterRun();
    return done;
}
} // namespace

// 101 = 3 x 32 + 4 + 1, so one row passes through each block size. The samples are compared for
// equality with plainBlur, which means a wider register may not change even the last step of a
// sample.
TEST(IqlrSteps, BlurMatchesPlainLoopsAtEveryColumnOfItsRegisterBlocks)
{
    // 101 columns: blocks of 32, then of 4, then single columns.
    auto deep = makeBitmap<G16>(101, 23, EqvColorMode_Gray);
    auto shallow = makeBitmap<G8>(101, 23, EqvColorMode_Gray);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 101; ++x) {
            const int v = (x * 7919 + y * 104729 + (x * y) % 613) % 65536;
            // Columns 3, 32, 61 and 90 are at full scale, which puts the largest samples next to
            // arbitrary ones. Column 32 is also the first of the second block of 32.
            pixel(*deep, x, y)[0] = (unsigned short)(x % 29 == 3 ? 65535 : v);
            pixel(*shallow, x, y)[0] = (unsigned char)(x % 29 == 3 ? 255 : v >> 8);
        }
    // Every register width the processor offers: eight columns, four, and the plain form.
    const std::pair<bool, bool> widths[] = {{true, true}, {true, false}, {false, false}};
    for (const auto& [avx2, avx512] : widths) {
        NqvSimd::setAvx2Allowed(avx2);
        NqvSimd::setAvx512Allowed(avx512);
        for (const double radius : {5.25, 2.0, 0.5}) {
            SqvContext k;
            SqvIqlrState s;
            s.blurRadius = radius;
            layout(s, *deep);
            std::unique_ptr<CqvBitmapBase> deepOut(deep->clone()), shallowOut(shallow->clone());
            iqlr_20_BlurInfrared(s, *CqvBitmapT<G16>::castFrom(deepOut.get()), *deep, whole(*deep), k.context());
            iqlr_20_BlurInfrared(
                s, *CqvBitmapT<G8>::castFrom(shallowOut.get()), *shallow, whole(*shallow), k.context());
            EXPECT_EQ(k.code, 0);
            EXPECT_EQ(samplesOf(*CqvBitmapT<G16>::castFrom(deepOut.get())), plainBlur(*deep, radius))
                << radius << " avx2 " << avx2 << " avx512 " << avx512;
            EXPECT_EQ(samplesOf(*CqvBitmapT<G8>::castFrom(shallowOut.get())), plainBlur(*shallow, radius))
                << radius << " avx2 " << avx2 << " avx512 " << avx512;
        }
    }
    // The switches outlast this test, so they are turned on again for those that follow. The loop
    // uses EXPECT and not ASSERT, which would leave the function at the first mismatch and skip
    // this.
    NqvSimd::setAvx2Allowed(true);
    NqvSimd::setAvx512Allowed(true);
}

TEST(IqlrSteps, BlurPartGivesTheSameBytesInPlaceAndIntoAnotherBitmapOverAnyStrips)
{
    // Radius 5.25 (6 rows each side) over strips of 4 and 7 rows: a strip's vertical pass reads
    // rows of one or two neighbours on each side.
    auto picture = makeBitmap<G16>(70, 45, EqvColorMode_Gray);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 70; ++x) pixel(*picture, x, y)[0] = (unsigned short)((x * 7919 + y * 104729) % 65536);
    // runBlurPart sets no parameters on the part, so the blur has to be derived from the header
    // that travels with the picture. 5.25 is the radius expected for these values; a change here
    // calls for a new radius in the reference.
    CqvParameterSet header;
    header.setValue("iQLR_UseIQLR", true);
    header.setValue("General_ScannerID", 0x001A2328);
    header.setValue("Internal_ResolutionDPI", 6000);
    picture->setParameterSet(header);
    picture->setGamma(1.8f);
    const auto expected = plainBlur(*picture, 5.25);

    // The last strip takes what is left: steps of 7 end with rows 42 to 45, steps of 4 with a
    // single row. Reversing matters for the run in place: bottom first, the rows below a strip are
    // already written when it starts; top first, those above it.
    auto cut = [](int rows, bool reversed) {
        std::vector<std::pair<int, int>> strips;
        for (int top = 0; top < 45; top += rows) strips.emplace_back(top, std::min(45, top + rows));
        if (reversed) std::reverse(strips.begin(), strips.end());
        return strips;
    };
    struct Case { const char* name; std::vector<std::pair<int, int>> strips; };
    const Case cuts[] = {{"whole", cut(45, false)}, {"7 rows, top first", cut(7, false)},
        {"7 rows, bottom first", cut(7, true)}, {"4 rows, bottom first", cut(4, true)}};
    for (const Case& c : cuts) {
        // In place: the strips must not read rows their neighbours blurred already.
        std::unique_ptr<CqvBitmapBase> inPlace(picture->clone());
        ASSERT_TRUE(runBlurPart(inPlace.get(), inPlace.get(), c.strips)) << c.name;
        EXPECT_EQ(samplesOf(*CqvBitmapT<G16>::castFrom(inPlace.get())), expected) << "in place, " << c.name;

        // Into another bitmap of the size, holding other samples: every one is written.
        std::unique_ptr<CqvBitmapBase> input(picture->clone());
        auto output = makeBitmap<G16>(70, 45, EqvColorMode_Gray);
        // A fixed filler makes a row that no strip wrote stand out, since it would differ from the
        // blurred picture.
        output->fill(pixelOf<G16>({0xABCD}));
        ASSERT_TRUE(runBlurPart(input.get(), output.get(), c.strips)) << c.name;
        EXPECT_EQ(samplesOf(*output), expected) << "another bitmap, " << c.name;
        EXPECT_EQ(samplesOf(*CqvBitmapT<G16>::castFrom(input.get())), samplesOf(*picture)) << "input untouched";
        EXPECT_EQ(output->getGamma(), 1.8f);
        EXPECT_EQ(output->getColorMode(), EqvColorMode_Gray);
    }

    // An output of another size first takes the input's.
    std::unique_ptr<CqvBitmapBase> input(picture->clone());
    auto small = makeBitmap<G16>(1, 1, EqvColorMode_Gray);
    ASSERT_TRUE(runBlurPart(input.get(), small.get(), cut(7, false)));
    EXPECT_EQ(samplesOf(*small), expected);

    // Off: the output is the input.
    header.setValue("iQLR_UseIQLR", false);
    input->setParameterSet(header);
    auto copy = makeBitmap<G16>(70, 45, EqvColorMode_Gray);
    ASSERT_TRUE(runBlurPart(input.get(), copy.get(), cut(7, false)));
    EXPECT_EQ(samplesOf(*copy), samplesOf(*picture));
}

TEST(IqlrSteps, Part1FindsTheLawAndFlattensTheInfrared)
{
    const double law[4] = {29.0, 0.05, 0.08, 0.04};
    auto image = NqvIqlrTestImages::makePicture(720, 720);
    auto infrared = NqvIqlrTestImages::makeInfrared(*image, law);
    CqvFilterIQLR1 part("qvIQLRFilter1_1", nullptr);
    CqvParameterSet set;
    set.setValue("iQLR_PerformRegression", true);
    set.setValue("iQLR_PerformDecorrelation", true);
    set.setValue("General_ScannerID", 0x10001);
    part.setParameter(set);
    auto copy = makeBitmap<G16>(720, 720, EqvColorMode_Gray);
    auto weights = makeBitmap<G8>(720, 720, EqvColorMode_Gray);
    std::vector<CqvBitmapBase*> inputs {image.get(), infrared.get()};
    std::vector<CqvBitmapBase*> outputs {copy.get(), weights.get()};
    // The order of the calls matters: the fit is complete once executePre returns, which is why
    // the coefficients can be checked before executeMain changes a sample.
    ASSERT_TRUE(part.setupForRun(inputs));
    ASSERT_TRUE(part.executePre(inputs, outputs));
    ASSERT_EQ(part.getState().coefficientCount, 4);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(part.getState().coefficients[k], law[k], 1e-3) << k;
    EXPECT_TRUE(part.getState().performDecorrelation);
    ASSERT_TRUE(part.executeMain(inputs, outputs));
    ASSERT_TRUE(part.executePost(inputs, outputs));
    ASSERT_TRUE(part.executePostFull(inputs, outputs));
    part.afterRun();

    int low = 65535, high = 0;
    for (int y = 2; y < 720; y += 3) {
        for (int x = 1; x < 720; x += 3) {
            // Skips the last 8 columns and rows of each 48-pixel tile, so that only the inner
            // parts enter the flatness check.
            if (x % 48 >= 40 || y % 48 >= 40) continue;
            const int v = pixel(*copy, x, y)[0];
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    EXPECT_LE(high - low, 2) << low << " .. " << high;
    // With the colour terms removed, the cube root of the infrared is the constant 29, and the
    // scaling by 1 + 0.05 + 0.08 + 0.04 makes it 33.93, about 39062 when cubed. At that size an
    // error of 0.01 in the root already moves the sample by about 35, so the tolerance of 30 is a
    // tight one.
    const double expected = std::pow(law[0] * (1 + law[1] + law[2] + law[3]), 3.0);
    EXPECT_NEAR(low, expected, 30.0);

    // The coefficients must also be in the header of the infrared copy, because that bitmap is
    // what the next part receives.
    std::vector<double> handed;
    copy->getParameterSet().getValue("iQLR_RegressionCoefficients", handed);
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_NEAR(handed[2], law[2], 1e-3);
}

namespace {
// Parts 1 and 2 in one control: part 1's infrared copy feeds part 2.
struct SqvChainResult
{
    // Holds copies and not pointers, since the control and its bitmaps are gone when runChain
    // returns.
    std::vector<std::vector<unsigned short>> decorrelated;
    std::vector<std::vector<unsigned short>> blurred;
    std::vector<std::vector<unsigned char>> weights;
    CqvParameterSet header;
};

template<class P>
std::vector<std::vector<typename P::SampleType>> rowsOf(const CqvBitmapBase* bitmap)
{
    std::vector<std::vector<typename P::SampleType>> rows;
    const auto* typed = CqvBitmapT<P>::castFrom(bitmap);
    // A bitmap of another pixel type gives no rows, so the caller's size checks report it before
    // any sample is indexed.
    if (!typed) return rows;
    for (int y = 0; y < typed->getHeight(); ++y) {
        const auto* s = typed->getLineRef(y).get()->data();
        rows.emplace_back(s, s + typed->getWidth() * P::channels);
    }
    return rows;
}

SqvChainResult runChain(int filterThreads, int poolThreads)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The pool is shared by the whole process, so its limit is remembered here and put back before
    // returning.
    const int before = pool.maxThreadCount();
    pool.setMaxThreadCount(poolThreads);

    const double law[4] = {28.0, 0.06, 0.07, 0.05};
    auto image = NqvIqlrTestImages::makePicture(1200, 900);
    auto infrared = NqvIqlrTestImages::makeInfrared(*image, law);
    for (int y = 0; y < 900; y += 17) pixel(*infrared, (y * 13) % 1200, y)[0] = 1000; // dust
    CqvParameterSet header;
    header.setValue("Alignment_OffsetsIQLR", QVector<QPoint> {QPoint(-3, 2)});
    image->setParameterSet(header);
    image->setResolutionUnchecked({4000.0, 4000.0});

    CqvControl control("qvControlThread0000");
    control.setFilterThreadCount(filterThreads);
    CqvProcessItem one;
    one.setControlId(CqvQString("qvIQLRFilter1_1"));
    one.setInputImages({CqvQString(CqvControl::inputName), CqvQString(CqvControl::inputIRName)}, false);
    // The name of the infrared copy links the two items: it is an output here and the only input
    // of the second item. A difference in spelling would break the chain.
    one.setOutputImages({CqvQString("qvIQLRFilter1_1IrBitmap00"), CqvQString("qvIQLRFilter1_1_ErrorWeights00")}, false);
    CqvProcessItem two;
    two.setControlId(CqvQString("qvIQLRFilter2_1"));
    two.setInputImages({CqvQString("qvIQLRFilter1_1IrBitmap00")}, false);
    two.setOutputImages({CqvQString(CqvControl::outputName)}, false);
    CqvParameterSet settings1;
    settings1.setValue("FilterName", "qvIQLRFilter1_1");
    settings1.setValue("iQLR_PerformRegression", true);
    settings1.setValue("iQLR_PerformDecorrelation", true);
    settings1.setValue("General_ScannerID", 0x001A1F40);
    CqvParameterSet settings2;
    settings2.setValue("FilterName", "qvIQLRFilter2_1");
    // Each settings entry names its filter through FilterName, with the same text as the control
    // id of its item.
    control.setProcessListAndFilters(
        {one, two}, {{int(EqvFilterTypeId_IQLR1), settings1}, {int(EqvFilterTypeId_IQLR2), settings2}});
    control.setInputBitmap(image.release());
    control.setInputBitmapIR(infrared.release());
    // EXPECT is required because ASSERT can't be used in a function that returns a value. It also
    // lets the pool limit be restored after a failed run.
    EXPECT_TRUE(control.executeNewRun());

    SqvChainResult result;
    // Held while the bitmaps are read through plain pointers. Declared after the control, it is
    // released before the control that owns the lock is destroyed.
    QMutexLocker lock(&control.bitmapLock());
    const CqvBitmapBase* decorrelated = control.getNamedBitmap("qvIQLRFilter1_1IrBitmap00", false);
    const CqvBitmapBase* weights = control.getNamedBitmap("qvIQLRFilter1_1_ErrorWeights00", false);
    const CqvBitmapBase* blurred = control.getOutputBitmap(false);
    result.decorrelated = rowsOf<G16>(decorrelated);
    result.weights = rowsOf<G8>(weights);
    result.blurred = rowsOf<G16>(blurred);
    if (blurred) result.header = blurred->getParameterSet();
    pool.setMaxThreadCount(before);
    return result;
}
} // namespace

TEST(IqlrSteps, ChainOfPartsOneAndTwoGivesTheSameBytesOnAnyThreads)
{
    // One filter thread and one pool thread give the reference, which is checked on its own first;
    // otherwise the later comparisons could agree on a wrong result.
    const SqvChainResult reference = runChain(1, 1);
    ASSERT_EQ(reference.decorrelated.size(), 900u);
    ASSERT_EQ(reference.blurred.size(), 900u);
    ASSERT_EQ(reference.weights.size(), 900u);
    EXPECT_EQ(reference.weights[450][600], 128);
    EXPECT_NE(reference.decorrelated, reference.blurred) << "part 2 blurs for this scanner";
    // Starts at a value the check refuses, so a missing header entry fails as well. The resolution
    // starting at 0 and the Kodachrome flag starting at true serve the same purpose.
    double rating = -1.0;
    reference.header.getValue("iQLR_SharpnessRating", rating);
    EXPECT_GE(rating, 0.0);
    int resolution = 0;
    reference.header.getValue("Internal_ResolutionDPI", resolution);
    EXPECT_EQ(resolution, 4000);
    std::vector<double> coefficients;
    reference.header.getValue("iQLR_RegressionCoefficients", coefficients);
    ASSERT_EQ(coefficients.size(), 4u);
    EXPECT_NEAR(coefficients[1], 0.06, 1e-3);
    bool kodachrome = true;
    reference.header.getValue("General_KodachromeMode", kodachrome);
    EXPECT_FALSE(kodachrome) << "the coefficients stay below the scanner's limit: decorrelated";
    // Inside a patch the decorrelated infrared is flat, the blur keeps it so.
    EXPECT_NEAR(reference.decorrelated[100][100], reference.decorrelated[110][120], 2);
    // The pairs are filter threads, then pool threads. The mixed ones matter too: with 16 filter
    // threads but one in the pool, the run must still finish and give the same bytes.
    for (const auto& threads : {std::pair<int, int> {16, 16}, std::pair<int, int> {16, 1}, std::pair<int, int> {1, 16}}) {
        const SqvChainResult other = runChain(threads.first, threads.second);
        EXPECT_EQ(other.decorrelated, reference.decorrelated) << threads.first << " / " << threads.second;
        EXPECT_EQ(other.blurred, reference.blurred) << threads.first << " / " << threads.second;
        EXPECT_EQ(other.weights, reference.weights);
        // The header carries the coefficients and the sharpness rating, so this also covers
        // results gathered over the whole picture, which could depend on the order in which strips
        // finish.
        EXPECT_TRUE(other.header == reference.header) << threads.first << " / " << threads.second;
    }
}

// Requests are limited to 1 to 16: 0 becomes 1, so a run always has a thread, and 40 becomes 16.
TEST(IqlrSteps, ControlThreadCountSeamIsBounded)
{
    CqvControl control("qvControlThread0000");
    struct Case { int asked, got; };
    for (const Case c : {Case {1, 1}, Case {16, 16}, Case {0, 1}, Case {40, 16}}) {
        control.setFilterThreadCount(c.asked);
        EXPECT_EQ(control.getFilterThreadCount(), c.got) << c.asked;
    }
}
