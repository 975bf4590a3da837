/*
 * Checks a matrix filter that has two paths: the full matrix, and a linear one that runs the
 * middle row and then the middle column as separate passes. Tests set a matrix, choose the path
 * and compare the output with hand-computed values or with the plain reference loops below.
 * Refusals are checked by return value, by the captured log and by an output bitmap whose fill
 * value must survive. The reference loops read past the image edges, so the input's filter radius
 * has to be set to at least the matrix radius before they run.
 */
#include "Render/qvRenderFlatFilter.h"

#include "Image/qvBitmapT.h"
#include "Render/qvRenderMinMax.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace NqvTestPixels;
using NqvRenderTestImages::patterned;
using NqvRenderTestImages::sameImage;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;

namespace {
// These texts are compared with the captured log as whole lines, so they must match the renderer's
// output character for character.
const QString kSizeMessage
    = QStringLiteral("qvDebug: CqvRenderFlatFilter::renderBitmapT<> : Error: Input and ouput bitmap size are not equal!");
const QString kRowMessage = QStringLiteral("qvDebug: CqvRenderFlatFilter::renderBitmapLinearT: Error: Vertical matrix "
                                           "line element sum is less or equal to zero!");
const QString kColumnMessage = QStringLiteral("qvDebug: CqvRenderFlatFilter::renderBitmapLinearT: Error: Horizontal "
                                              "matrix line element sum is less or equal zero!");
const QString kRadiusWarning = QStringLiteral("qvDebug: CqvRenderFlatFilter::renderBitmapLinearT : Warning: Wanted filter "
                                              "radius is too high, border pixel's might not get filtered correctly.");

// A square matrix from rows of weights: m(x, y) = rows[y][x].
CqvGridT<float> matrixOf(const std::vector<std::vector<float>>& rows)
{
    CqvGridT<float> grid;
    // The first row gives the width, so there must be at least one row, and no later row may be
    // longer than it.
    grid.create(unsigned(rows.front().size()), unsigned(rows.size()), 0.0f);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) grid(unsigned(x), unsigned(y)) = rows[y][x];
    return grid;
}

// Runs one filtering on a fresh renderer, so no matrix or mode carries over between calls. The
// radius of -1 leaves it to be derived from the matrix size. P cannot be deduced from the
// arguments, so callers have to name it.
template<class P>
bool filterWith(const CqvGridT<float>& matrix, bool linear, const CqvBitmapBase* input, CqvBitmapBase* output,
    int threads = 0)
{
    CqvRenderFlatFilter renderer;
    renderer.setMatrix(matrix, -1);
    renderer.setLinear(linear);
    renderer.setThreadCount(threads);
    return renderer.renderBitmap({input}, output);
}

// The stored sample of a mean, as the renderer keeps it.
template<class P>
typename P::SampleType stored(float value)
{
    // Float samples keep the mean as it is, neither rounded nor clamped, so negative results
    // survive here.
    if (P::isFloat) return typename P::SampleType(value);
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends up as 0.
    if (!(value > 0.0f)) return 0;
    // Rounds half up and clamps: with a maximum of 255, 100.5 becomes 101 and 300 becomes 255. The
    // 0.5 is left out at the maximum, because 255.5 would be pointless there and, for wider
    // samples, could push the float past the range of the integer type.
    return typename P::SampleType(std::min(value, float(P::maxValue)) + (value >= float(P::maxValue) ? 0.0f : 0.5f));
}

// Both paths written out plainly, in the renderer's order of single-precision additions, for a
// radius within the input's valid border.
template<class P>
std::unique_ptr<CqvBitmapT<P>> referenceQuad(CqvGridT<float> m, const CqvBitmapT<P>& input)
{
    // An odd side of 7 gives r = 3. The loops read pixels up to r outside the image on all four
    // sides, which the input's border must hold.
    const int r = int(m.getWidth() - 1) / 2, w = input.getWidth(), h = input.getHeight();
    // Float addition is not associative, so both this sum and the weighted one below must keep
    // their row-by-row order to be comparable bit for bit with the renderer.
    float total = 0.0f;
    for (int y = 0; y <= 2 * r; ++y)
        for (int x = 0; x <= 2 * r; ++x) total += m(unsigned(x), unsigned(y));
    auto out = makeBitmap<P>(w, h, input.getColorMode());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < P::channels; ++c) {
                float acc = 0.0f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        acc += float(pixel(input, x + dx, y + dy)[c]) * m(unsigned(dx + r), unsigned(dy + r));
                // One division by the total, where referenceLinear multiplies by a reciprocal. The
                // two can differ in the last bit, so they are not interchangeable in an exact
                // comparison.
                pixel(*out, x, y)[c] = stored<P>(acc / total);
            }
    return out;
}

// Uses nothing of the matrix but its middle row and middle column, so it agrees with referenceQuad
// just for matrices that are a product of the two, such as a box.
template<class P>
std::unique_ptr<CqvBitmapT<P>> referenceLinear(CqvGridT<float> m, const CqvBitmapT<P>& input)
{
    const int r = int(m.getWidth() - 1) / 2, w = input.getWidth(), h = input.getHeight();
    const int n = input.getChannelCount();
    float sh = 0.0f, sv = 0.0f;
    for (int i = 0; i <= 2 * r; ++i) {
        // sh sums the middle row for the horizontal pass and sv the middle column for the vertical
        // one; each pass is normalised by its own sum.
        sh += m(unsigned(i), unsigned(r));
        sv += m(unsigned(r), unsigned(i));
    }
    const float rh = 1.0f / sh, rv = 1.0f / sv;
    // The horizontal pass for one pixel. Its result stays a float, without rounding or clamping,
    // so a value below 0 or above the sample maximum still enters the vertical pass unchanged.
    auto across = [&](int x, int y, int c) {
        float acc = 0.0f;
        for (int i = 0; i <= 2 * r; ++i) acc += m(unsigned(i), unsigned(r)) * float(pixel(input, x - r + i, y)[c]);
        return acc * rh;
    };
    auto out = makeBitmap<P>(w, h, input.getColorMode());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < n; ++c) {
                float acc = 0.0f;
                // y - r + k runs over rows above and below the image too, so together with the x
                // offsets in across the corners of the border are read as well.
                for (int k = 0; k <= 2 * r; ++k) acc += m(unsigned(r), unsigned(k)) * across(x, y - r + k, c);
                pixel(*out, x, y)[c] = stored<P>(acc * rv);
            }
    return out;
}

// Random weights, some of them negative, with a positive sum and positive middle lines.
CqvGridT<float> randomMatrix(int radius, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> weight(-0.3f, 1.0f);
    CqvGridT<float> m;
    m.create(unsigned(2 * radius + 1), unsigned(2 * radius + 1), 0.0f);
    for (int y = 0; y <= 2 * radius; ++y)
        for (int x = 0; x <= 2 * radius; ++x) m(unsigned(x), unsigned(y)) = weight(random);
    // The heavy centre keeps the middle lines positive whatever is drawn: at radius 3 the six
    // other weights of a line add up to -1.8 at worst, which leaves 2.2. The sum of the whole
    // matrix has no such guarantee and depends on the draw, so a new seed or a larger radius needs
    // checking.
    m(unsigned(radius), unsigned(radius)) = 4.0f;
    return m;
}

// Compares both paths with their references, on one thread and on sixteen, and then lets the
// linear path overwrite its input. That run has to stay last, since it destroys the image the
// other runs read.
template<class P>
void expectBothPathsMatchTheReference(EqvColorMode mode, int radius)
{
    auto input = patterned<P>(41, 29, mode, 3);
    ASSERT_TRUE(input->changeFilterRadius(radius));
    const CqvGridT<float> m = randomMatrix(radius, 77);
    // Both references are finished before any filtering, so the in-place run at the end still has
    // a result from the unmodified input to compare with.
    const auto quad = referenceQuad(m, *input);
    const auto linear = referenceLinear(m, *input);
    for (int threads : {1, 16}) {
        auto out = makeBitmap<P>(41, 29, mode);
        ASSERT_TRUE(filterWith<P>(m, false, input.get(), out.get(), threads));
        EXPECT_TRUE(sameImage(*quad, *out)) << "full matrix, " << P::channels << " samples, threads " << threads;
        ASSERT_TRUE(filterWith<P>(m, true, input.get(), out.get(), threads));
        EXPECT_TRUE(sameImage(*linear, *out)) << "linear, " << P::channels << " samples, threads " << threads;
    }
    // The linear path may write its own input.
    ASSERT_TRUE(filterWith<P>(m, true, input.get(), input.get()));
    EXPECT_TRUE(sameImage(*linear, *input)) << "linear in place, " << P::channels << " samples";
}
} // namespace

TEST(RenderFlatFilter, RefusalsWithoutAMessage)
{
    auto input = makeBitmap<G8>(6, 5, EqvColorMode_Gray);
    input->fill(uniform<G8>(50));
    auto output = makeBitmap<G8>(6, 5, EqvColorMode_Gray);
    output->fill(uniform<G8>(9));
    auto biLevel = makeBitmap<Bi>(6, 5, EqvColorMode_Gray);
    auto foreign = makeBitmap<G16>(6, 5, EqvColorMode_Gray);
    CqvBitmapT<F2> other;
    ASSERT_TRUE(other.createBitmap(CqvSizeT<int>(6, 5), EqvColorMode_GrayIR, 0));

    CqvLogCapture log;
    CqvRenderFlatFilter renderer;
    EXPECT_TRUE(renderer.isDefaultsApplied());
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, output.get())) << "no matrix";
    // From here on a valid matrix is set, so the refusals that follow are due to the bitmaps and
    // not to a missing matrix.
    renderer.setMatrix(matrixOf({{1}}), -1);
    EXPECT_FALSE(renderer.renderBitmap({}, output.get()));
    EXPECT_FALSE(renderer.renderBitmap({nullptr}, output.get()));
    EXPECT_FALSE(renderer.renderBitmap({biLevel.get()}, biLevel.get()));
    EXPECT_FALSE(renderer.renderBitmap({&other}, &other));
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, nullptr));
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, foreign.get()));
    renderer.reset();
    EXPECT_EQ(renderer.getRadius(), 0);
    EXPECT_TRUE(renderer.getMatrix().isEmpty());
    EXPECT_FALSE(renderer.isLinear());
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, output.get())) << "no matrix after reset";
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
    // The fill value of 9 is still there, so none of the refused calls wrote to the output.
    EXPECT_EQ(pixel(*output, 2, 2)[0], 9);

    // One row less than the input, 6 x 4 against 6 x 5. Unlike the refusals above, a size mismatch
    // is logged, with the same text on both paths.
    auto smaller = makeBitmap<G8>(6, 4, EqvColorMode_Gray);
    for (bool linear : {false, true}) {
        renderer.setMatrix(matrixOf({{1}}), -1);
        renderer.setLinear(linear);
        EXPECT_FALSE(renderer.renderBitmap({input.get()}, smaller.get()));
        EXPECT_EQ(log.take(), QStringList {kSizeMessage});
    }
}

TEST(RenderFlatFilter, SetMatrix)
{
    std::vector<std::vector<float>> rows5(5, std::vector<float>(5));
    // Each weight encodes its own position: 23 can only come from column 3 of row 2, so a shifted
    // or transposed copy shows up in the value.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) rows5[size_t(y)][size_t(x)] = float(10 * y + x);
    struct Case
    {
        const char* what;
        CqvGridT<float> matrix;
        int radius;
        int expectedRadius;
        // expected m(x, y) = source(min(x, lastX), min(y, lastY)) of the source below
        unsigned lastColumn, lastRow;
    };
    std::vector<std::vector<float>> rows4(4, std::vector<float>(4)), rows3(3, std::vector<float>(3));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) rows4[size_t(y)][size_t(x)] = rows5[size_t(y)][size_t(x)];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) rows3[size_t(y)][size_t(x)] = rows5[size_t(y)][size_t(x)];
    // With -1 the radius is (side - 1) / 2, so a 4 x 4 matrix gives 1 and loses its last row and
    // column. A larger radius repeats the last row and column: at radius 2 the 3 x 3 matrix has
    // m(4, 1) = 10 * 1 + 2 = 12. A smaller one keeps the top left part, not the centre, so the 5 x
    // 5 matrix at radius 1 ends at weight 22.
    const Case cases[] = {{"5 x 5", matrixOf(rows5), -1, 2, 4, 4}, {"4 x 4", matrixOf(rows4), -1, 1, 2, 2},
        {"3 x 3 at radius 2", matrixOf(rows3), 2, 2, 2, 2}, {"5 x 5 at radius 1", matrixOf(rows5), 1, 1, 2, 2}};
    for (const auto& c : cases) {
        CqvRenderFlatFilter renderer;
        renderer.setMatrix(c.matrix, c.radius);
        EXPECT_EQ(renderer.getRadius(), c.expectedRadius) << c.what;
        CqvGridT<float> m = renderer.getMatrix();
        const int side = 2 * c.expectedRadius + 1;
        // Stops the test on a wrong size, as the loops below would otherwise index outside the
        // grid.
        ASSERT_EQ(m.getSize(), qMakePair(side, side)) << c.what;
        for (unsigned y = 0; y < unsigned(side); ++y)
            for (unsigned x = 0; x < unsigned(side); ++x)
                EXPECT_EQ(m(x, y), float(10 * std::min(y, c.lastRow) + std::min(x, c.lastColumn)))
                    << c.what << " " << x << "," << y;
    }

    // An empty matrix: radius 0 and one zero weight, which neither path can divide by.
    auto input = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto output = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    output->fill(uniform<G8>(9));
    CqvLogCapture log;
    CqvRenderFlatFilter renderer;
    renderer.setMatrix(CqvGridT<float>(), -1);
    EXPECT_EQ(renderer.getRadius(), 0);
    CqvGridT<float> m = renderer.getMatrix();
    EXPECT_EQ(m.getSize(), qMakePair(1, 1));
    EXPECT_EQ(m(0, 0), 0.0f);
    renderer.setLinear(true);
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, output.get()));
    // Row and column both sum to 0 here, yet a single message is expected: the row is tested first
    // and its failure ends the call.
    EXPECT_EQ(log.take(), QStringList {kRowMessage});
    renderer.setLinear(false);
    EXPECT_FALSE(renderer.renderBitmap({input.get()}, output.get()));
    EXPECT_EQ(log.take(), QStringList {QStringLiteral(
                              "qvDebug: CqvRenderFlatFilter::renderBitmapQuadT : Error: Matrix element sum is less or equal to zero!")});
    EXPECT_EQ(pixel(*output, 1, 1)[0], 9);
}

TEST(RenderFlatFilter, SmallMatrices)
{
    // One positive weight copies; the float copy is exact too, as x * w / w is for these.
    auto grey = patterned<G8>(9, 7, EqvColorMode_Gray);
    auto floats = patterned<F4>(9, 7, EqvColorMode_RGBIR);
    for (bool linear : {false, true}) {
        auto out = makeBitmap<G8>(9, 7, EqvColorMode_Gray);
        EXPECT_TRUE(filterWith<G8>(matrixOf({{0.5f}}), linear, grey.get(), out.get()));
        EXPECT_TRUE(sameImage(*grey, *out)) << linear;
        auto outF = makeBitmap<F4>(9, 7, EqvColorMode_RGBIR);
        EXPECT_TRUE(filterWith<F4>(matrixOf({{2.0f}}), linear, floats.get(), outF.get()));
        EXPECT_LE(NqvRenderTestImages::largestDifference(*floats, *outF), 1e-6) << linear;
    }

    // The mean of a pixel and its right neighbour, rounded half up: 100 and 101 give 101.
    const CqvGridT<float> pair = matrixOf({{0, 0, 0}, {0, 1, 1}, {0, 0, 0}});
    auto steps = makeBitmap<G8>(4, 3, EqvColorMode_Gray);
    ASSERT_TRUE(steps->changeFilterRadius(1));
    // In C++ -1 % 2 is -1, which counts as true, so the alternation of 100 and 101 continues
    // without a break into the border column at x = -1. Column 4, also border, supplies the right
    // neighbour of x = 3.
    for (int y = -1; y < 4; ++y)
        for (int x = -1; x < 5; ++x) pixel(*steps, x, y)[0] = x % 2 ? 101 : 100;
    for (bool linear : {false, true}) {
        auto out = makeBitmap<G8>(4, 3, EqvColorMode_Gray);
        EXPECT_TRUE(filterWith<G8>(pair, linear, steps.get(), out.get()));
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(*out, x, 1)[0], 101) << linear << " " << x;
    }

    // A middle column that sums to 0: the linear path fails after its first pass.
    auto out = makeBitmap<G8>(9, 7, EqvColorMode_Gray);
    out->fill(uniform<G8>(9));
    ASSERT_TRUE(grey->changeFilterRadius(1));
    CqvLogCapture log;
    // The middle row 1, 0, 1 sums to 2 and passes its check, while the middle column 1, 0, -1 sums
    // to 0. The output must still be untouched afterwards.
    EXPECT_FALSE(filterWith<G8>(matrixOf({{0, 1, 0}, {1, 0, 1}, {0, -1, 0}}), true, grey.get(), out.get()));
    EXPECT_EQ(log.take(), QStringList {kColumnMessage});
    EXPECT_EQ(pixel(*out, 4, 3)[0], 9);
}

TEST(RenderFlatFilter, ResultsAreClampedNotWrapped)
{
    // A sharpening row over an edge of 20 | 230: the dark side falls below 0, the bright above 255.
    auto edge = makeBitmap<G8>(8, 3, EqvColorMode_Gray);
    // Writes the edge 23 pixels beyond the image on every side as well, so windows at the image
    // edges see the same two values.
    for (int y = -23; y < 26; ++y)
        for (int x = -23; x < 31; ++x) pixel(*edge, x, y)[0] = x < 4 ? 20 : 230;
    ASSERT_TRUE(edge->changeFilterRadius(1));
    const CqvGridT<float> sharpen = matrixOf({{0, 0, 0}, {-1, 5, -1}, {0, 0, 0}});
    for (bool linear : {false, true}) {
        auto out = makeBitmap<G8>(8, 3, EqvColorMode_Gray);
        ASSERT_TRUE(filterWith<G8>(sharpen, linear, edge.get(), out.get()));
        // The weights sum to 3. At x = 3 the mean is (-20 + 100 - 230) / 3 = -50, at x = 4 it is
        // (-20 + 1150 - 230) / 3 = 300, and at x = 1, away from the edge, (-20 + 100 - 20) / 3 =
        // 20. The middle column 0, 5, 0 leaves the linear result as it is.
        EXPECT_EQ(pixel(*out, 3, 1)[0], 0) << linear;
        EXPECT_EQ(pixel(*out, 4, 1)[0], 255) << linear;
        EXPECT_EQ(pixel(*out, 1, 1)[0], 20) << linear;
    }
}

TEST(RenderFlatFilter, RadiusBeyondTheValidBorder)
{
    // Radius 5 on a border of 2 keeps its windows centred: a step stays where it is.
    CqvGridT<float> box;
    box.create(11, 11, 1.0f);
    for (bool vertical : {false, true}) {
        // The step always lies across the longer side of 20, between positions 9 and 10, so there
        // are ten dark and ten bright lines.
        const int w = vertical ? 9 : 20, h = vertical ? 20 : 9;
        auto step = makeBitmap<G16>(w, h, EqvColorMode_Gray);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixel(*step, x, y)[0] = (vertical ? y : x) < 10 ? 0 : 2000;
        ASSERT_TRUE(step->changeFilterRadius(2));
        for (bool linear : {false, true}) {
            auto out = makeBitmap<G16>(w, h, EqvColorMode_Gray);
            CqvLogCapture log;
            ASSERT_TRUE(filterWith<G16>(box, linear, step.get(), out.get()));
            // The linear path alone reports the oversized radius; both paths are expected to
            // succeed.
            EXPECT_EQ(log.lines().contains(kRadiusWarning), linear);
            // Reads along the direction of the step, through the middle of the shorter side.
            auto at = [&](int i) { return int(vertical ? pixel(*out, 4, i)[0] : pixel(*out, i, 4)[0]); };
            // The symmetric window around the step: equal shares on either side of it.
            EXPECT_EQ(at(9) + at(10), 2000) << vertical << linear;
            EXPECT_LT(at(9), 1000) << vertical << linear;
            EXPECT_GT(at(10), 1000) << vertical << linear;
            // The same symmetry further out: with full windows, position 5 sees one bright line of
            // eleven (182) and position 14 sees ten (1818).
            EXPECT_EQ(at(5) + at(14), 2000) << vertical << linear;
        }
    }
}

TEST(RenderFlatFilter, BorderAndSampleCoverage)
{
    const CqvGridT<float> box = matrixOf({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    auto input = patterned<RGBA8>(7, 6, EqvColorMode_RGB);
    ASSERT_TRUE(input->changeFilterRadius(1));
    for (bool linear : {false, true}) {
        auto out = makeBitmap<RGBA8>(7, 6, EqvColorMode_RGB);
        // The fill of 77 marks what the renderer leaves alone, in the border as well as in the
        // fourth sample.
        out->fill(uniform<RGBA8>(77));
        ASSERT_TRUE(filterWith<RGBA8>(box, linear, input.get(), out.get()));
        // The linear path zeroes the border columns within its radius, the full matrix writes none.
        const RGBA8 cleared = linear ? pixelOf<RGBA8>({0, 0, 0, 77}) : uniform<RGBA8>(77);
        EXPECT_EQ(pixel(*out, -1, 2), cleared) << linear;
        EXPECT_EQ(pixel(*out, 7, 5), cleared) << linear;
        // Column -2 lies outside the radius of 1, and the rows above the image are not cleared by
        // either path, not even at the corner.
        EXPECT_EQ(pixel(*out, -2, 2), uniform<RGBA8>(77)) << linear;
        EXPECT_EQ(pixel(*out, 3, -1), uniform<RGBA8>(77)) << linear;
        EXPECT_EQ(pixel(*out, -1, -1), uniform<RGBA8>(77)) << linear;
        // The fourth sample, outside colour mode 3: kept by the linear path, filtered by the other.
        EXPECT_EQ(pixel(*out, 3, 3)[3] == 77, linear) << linear;
    }
}

TEST(RenderFlatFilter, BothPathsMatchAPlainComputation)
{
    // The four calls vary sample type, sample count and radius together; the float format also
    // shows differences that rounding to integers would hide.
    expectBothPathsMatchTheReference<RGB16>(EqvColorMode_RGB, 3);
    expectBothPathsMatchTheReference<G16>(EqvColorMode_Gray, 2);
    expectBothPathsMatchTheReference<F1>(EqvColorMode_Gray, 2);
    expectBothPathsMatchTheReference<GI8>(EqvColorMode_GrayIR, 1);

    // The full matrix needs two bitmaps.
    auto input = patterned<G8>(6, 6, EqvColorMode_Gray);
    CqvLogCapture log;
    // Later windows still need the unfiltered neighbours, so the full matrix must refuse to write
    // its own input, and logs one line about it.
    EXPECT_FALSE(filterWith<G8>(matrixOf({{1}}), false, input.get(), input.get()));
    EXPECT_EQ(log.lines().size(), 1);

    // A Gaussian from the min/max family, as the filters hand it over.
    CqvGridT<float> gauss;
    CqvRenderMinMax::createGaussianKernel(4, gauss, 1.0, false, true);
    auto photo = patterned<RGBA16>(30, 20, EqvColorMode_RGB);
    // referenceLinear takes its radius from the kernel and reads that far into the border, so this
    // value has to go along with the 4 given to the kernel.
    ASSERT_TRUE(photo->changeFilterRadius(4));
    auto out = makeBitmap<RGBA16>(30, 20, EqvColorMode_RGB);
    ASSERT_TRUE(filterWith<RGBA16>(gauss, true, photo.get(), out.get()));
    EXPECT_TRUE(sameImage(*referenceLinear(gauss, *photo), *out));
}
