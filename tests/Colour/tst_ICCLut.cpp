/*
 * Checks how 16-bit lookup tables are filled, rewritten and interpolated, with expected codes
 * worked out by hand or by separate formulas. A new table starts as the identity, and the tests
 * rely on this to see which points a refused or stopped fill left alone. Fill callbacks work in
 * real units, which ranges and offsets map to codes 0 to 65535; without them the units are 0 to 1.
 * Grid fills truncate to a code while curve fills round, so the same 0.5 appears as 32767 in one
 * and 32768 in the other.
 */
#include "Colour/qvICCLut.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvRandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvICCLut;

namespace {
// The o values of grid point (a, b, c).
const quint16* pointOf(const CqvICCLut16Entry& lut, int a, int b, int c)
{
    // The first input varies slowest and the third fastest. On 5 points with 3 outputs, (2, 4, 0)
    // is point (2 × 5 + 4) × 5 + 0 = 70, so its values start at index 210.
    const int g = lut.gridPoints();
    return lut.grid() + ((a * g + b) * g + c) * lut.outputChannels();
}
} // namespace

TEST(ICCLut, IdentityTableAndFills)
{
    const CqvICCLut16Entry lut(3, 3, 2, 2, 2);
    const quint16* p = pointOf(lut, 1, 0, 1);
    EXPECT_EQ(p[0], 65535);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 65535);

    CqvICCLut16Entry table(3, 4, 3, 5, 5);
    // outputs beyond the inputs are 0 in the identity
    EXPECT_EQ(pointOf(table, 2, 1, 0)[0], 65535);
    // Index 1 of 0..2 stands for 0.5, and 0.5 × 65535 = 32767.5 is cut to 32767.
    EXPECT_EQ(pointOf(table, 2, 1, 0)[1], 32767);
    EXPECT_EQ(pointOf(table, 2, 1, 0)[3], 0);
    // a matrix mixes the inputs into each output: out0 = in2, out1 = (in0 + in1) / 2,
    // out2 = in0 - in1 (clamped at 0)
    double matrix[8][8] = {};
    // Rows are outputs and columns are inputs.
    matrix[0][2] = 1.0;
    matrix[1][0] = matrix[1][1] = 0.5;
    matrix[2][0] = 1.0;
    matrix[2][1] = -1.0;
    CqvICCLut16Entry mixed(3, 3, 3, 2, 2);
    ASSERT_TRUE(
        fillGridFromMatrix(mixed.grid(), 3, 3, 3, matrix, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    const struct
    {
        int a, b, c;
        quint16 out[3];
    } mixes[] = {{2, 0, 1, {32767, 32767, 65535}}, {0, 2, 2, {65535, 32767, 0}}, {1, 1, 0, {0, 32767, 0}}};
    // On 3 points the indices 0, 1, 2 stand for 0, 0.5, 1. Point (2, 0, 1) is (1, 0, 0.5), so out0
    // = 0.5, out1 = (1 + 0) / 2 and out2 = 1 - 0. Point (0, 2, 2) gives out2 = -1, which is stored
    // as 0.
    for (const auto& m : mixes)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(pointOf(mixed, m.a, m.b, m.c)[k], m.out[k]) << m.a << m.b << m.c;
    // an output range scales the codes: out1 = 0.5 of a range of 2 is a quarter of the codes
    const double range[3] = {2.0, 2.0, 2.0};
    ASSERT_TRUE(
        fillGridFromMatrix(mixed.grid(), 3, 3, 3, matrix, nullptr, range, nullptr, nullptr, nullptr, nullptr));
    // 0.5 / 2 × 65535 = 16383.75, cut to 16383.
    EXPECT_EQ(pointOf(mixed, 2, 0, 1)[1], 16383);
    // more than 8 outputs do not fit the matrix
    CqvICCLut16Entry wide(3, 9, 2, 2, 2);
    EXPECT_FALSE(
        fillGridFromMatrix(wide.grid(), 3, 9, 2, matrix, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(pointOf(wide, 1, 1, 1)[2], 65535) << "the identity of a wide table takes its inputs straight";
    EXPECT_EQ(pointOf(wide, 1, 1, 1)[8], 0);

    auto outOfRange = [](void*, const double*, double* out) {
        out[0] = -0.1;
        out[1] = 1.2;
        out[2] = std::nan("");
        out[3] = 0.5;
    };
    ASSERT_TRUE(table.fillGrid(outOfRange, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Negative values and NaN become 0 and values above 1 become 65535, so a callback need not
    // clamp its results. This one ignores its inputs, so any grid point would do for the check.
    const quint16 expected[4] = {0, 65535, 0, 32767};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pointOf(table, 1, 2, 0)[k], expected[k]);

    quint16 curve[3];
    ASSERT_TRUE(fillCurveFromCallback(
        curve, 3, [](void*, double) { return 0.5; }, nullptr));
    // Curves round: 0.5 × 65535 + 0.5 = 32768.
    EXPECT_EQ(curve[1], 32768);
    ASSERT_TRUE(fillCurveFromCallback(
        curve, 3, [](void*, double x) { return 1.2 * x - 0.1; }, nullptr));
    // The ends are sampled at x = 0 and x = 1, where the callback yields -0.1 and 1.1; both are
    // clamped.
    EXPECT_EQ(curve[0], 0);
    EXPECT_EQ(curve[2], 65535);
    // The curve applies the exponent 1 / gamma, which is why a gamma of 0 is refused below.
    ASSERT_TRUE(fillGammaCurve(curve, 3, 2.0));
    EXPECT_EQ(curve[0], 0);
    // sqrt(0.5) × 65535 + 0.5 = 46340.74
    EXPECT_EQ(curve[1], 46340);
    EXPECT_EQ(curve[2], 65535);
    EXPECT_FALSE(fillGammaCurve(curve, 3, 0.0));

    // tables of other than three inputs are refused
    CqvICCLut16Entry fourInputs(4, 3, 2, 2, 2);
    EXPECT_FALSE(fourInputs.fillGrid(outOfRange, nullptr, nullptr, nullptr, nullptr, nullptr));
    // The grid of table holds 3³ × 4 = 108 values, while four inputs with three outputs would need
    // 3⁴ × 3 = 243. The refusal therefore has to come before anything is written.
    EXPECT_FALSE(
        fillGridIdentity(table.grid(), 4, 3, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(ICCLut, RangesOffsetsAndTransform)
{
    CqvICCLut16Entry lut(3, 3, 5, 2, 2);
    // inputs 0..255 each; Lab-like outputs 0..100, -128..128
    const double inputRange[3] = {255, 255, 255};
    // A range is the upper end of a channel, not its width, and the offset is added to both value
    // and range: code = (v + offset) × 65535 / (range + offset). With 128 and 128, the values
    // -128..128 span all codes.
    const double outputRange[3] = {100, 128, 128};
    const double outputOffset[3] = {0, 128, 128};
    auto function = [](void*, const double* in, double* out) {
        out[0] = in[0] / 2.55;
        out[1] = in[1] - 128;
        out[2] = 127 - in[2];
    };
    ASSERT_TRUE(lut.fillGrid(function, nullptr, inputRange, outputRange, nullptr, outputOffset));
    // point (2, 4, 0) stands for (127.5, 255, 0)
    const quint16* p = pointOf(lut, 2, 4, 0);
    EXPECT_EQ(p[0], quint16(50 * 65535 / 100.0));
    // The callback gives 255 - 128 = 127, and 255 × 65535 / 256 is cut to 65279.
    EXPECT_EQ(p[1], quint16((127 + 128) * 65535 / 256.0));
    EXPECT_EQ(p[2], quint16((127 + 128) * 65535 / 256.0));
    // the transform decodes, rewrites and encodes with the same range
    auto halve = [](void*, const double* in, double* out) {
        for (int c = 0; c < 3; ++c) out[c] = in[c] / 2;
    };
    ASSERT_TRUE(lut.transformGrid(halve, nullptr, outputRange, outputOffset));
    // The transform starts from codes that were already truncated and truncates again, so the
    // result may be off by one code.
    EXPECT_NEAR(pointOf(lut, 2, 4, 0)[0], 25 * 65535 / 100.0, 1.0);
    EXPECT_NEAR(pointOf(lut, 2, 4, 0)[1], (63.5 + 128) * 65535 / 256.0, 1.0);
}

TEST(ICCLut, StoppedFillKeepsItsFirstPoint)
{
    CqvICCLut16Entry lut(3, 3, 3, 2, 2);
    int calls = 0;
    lut.setProgress(
        [](void* context, double fraction) {
            // The callback has no captures, so that it converts to a plain function pointer; the
            // counter reaches it through the context.
            ++*static_cast<int*>(context);
            EXPECT_EQ(fraction, 0.0);
            // A return of 1 stops the fill.
            return 1;
        },
        &calls);
    auto constant = [](void*, const double*, double* out) { out[0] = out[1] = out[2] = 0.25; };
    // A stopped fill returns false just as a refused one does, but the grid may already be partly
    // changed.
    EXPECT_FALSE(lut.fillGrid(constant, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(calls, 1);
    // The first point holds its new value, 0.25 × 65535 cut to 16383, so it was stored before the
    // stop took effect.
    EXPECT_EQ(pointOf(lut, 0, 0, 0)[0], 16383);
    // point 1 keeps the identity
    EXPECT_EQ(pointOf(lut, 0, 0, 1)[2], 32767);
}

TEST(ICCLut, EvaluationEdgesAndTetrahedra)
{
    CqvICCLut16Entry lut(3, 3, 33, 2, 2);
    double out[3];
    const double inside[3] = {1, 1, 1};
    ASSERT_TRUE(lut.evaluate(inside, out, nullptr, nullptr, nullptr, nullptr));
    // An input of exactly 1 still belongs to the table: it is the far end of the last cell, not
    // the start of another.
    for (double v : out) EXPECT_NEAR(v, 1.0, 1e-12);
    // 1.5 on 33 points with scale 1 lies in cell 48: outside
    const double beyond[3] = {0.5, 1.5, 0.5};
    EXPECT_FALSE(interpolateGrid(lut.grid(), 3, 3, 33, beyond, out, nullptr, nullptr));
    const double notFinite[3] = {0.5, std::nan(""), 0.5};
    EXPECT_FALSE(lut.evaluate(notFinite, out, nullptr, nullptr, nullptr, nullptr));
    const double zeroScale[3] = {1, 0, 1};
    // Inputs are divided by their scale, so a scale of 0 is refused rather than turned into an
    // infinite position.
    EXPECT_FALSE(lut.evaluate(inside, out, zeroScale, nullptr, nullptr, nullptr));

    // a random grid: each tetrahedron by its formula, the diagonal x = y = z = 1/3 in the first
    CqvICCLut16Entry random(3, 1, 2, 2, 2);
    CqvRandomGenerator generator;
    // Two points per axis and one output make 8 values, a single cell. The expected results are
    // computed from the same values, so the test holds for whatever numbers are drawn.
    for (int k = 0; k < 8; ++k) random.grid()[k] = quint16(generator.randomBetween(0, 65535));
    auto v = [&](int a, int b, int c) { return double(pointOf(random, a, b, c)[0]); };
    struct Case
    {
        double x, y, z;
    };
    // The first five cases reach the five branches below in order; (0.5, 0.5, 0.4), for instance,
    // fails all four corner tests and lands in the middle tetrahedron. (1, 1, 1) takes the second
    // branch, where the weights leave just v(1, 1, 1).
    const Case cases[] = {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {0.1, 0.7, 0.6}, {0.7, 0.1, 0.6}, {0.7, 0.6, 0.1},
        {0.5, 0.5, 0.4}, {1, 1, 1}};
    for (const Case& c : cases) {
        const double in[3] = {c.x, c.y, c.z};
        double r;
        ASSERT_TRUE(interpolateGrid(random.grid(), 3, 1, 2, in, &r, nullptr, nullptr));
        const double x = c.x, y = c.y, z = c.z;
        // Four tetrahedra sit at the corners 000, 011, 101 and 110, and the fifth fills the middle
        // between 111, 100, 010 and 001. For (0.5, 0.5, 0.4) the middle weights are 0.3, 0.3 and
        // 0.2, leaving 0.2 for 111. Neighbours agree on their shared faces, so the branch order
        // does not affect the value there.
        double expected;
        if (x + y + z <= 1)
            expected = v(0, 0, 0) + x * (v(1, 0, 0) - v(0, 0, 0)) + y * (v(0, 1, 0) - v(0, 0, 0))
                + z * (v(0, 0, 1) - v(0, 0, 0));
        else if (-x + y + z >= 1)
            expected = v(0, 1, 1) + x * (v(1, 1, 1) - v(0, 1, 1)) + (1 - y) * (v(0, 0, 1) - v(0, 1, 1))
                + (1 - z) * (v(0, 1, 0) - v(0, 1, 1));
        else if (x - y + z >= 1)
            expected = v(1, 0, 1) + (1 - x) * (v(0, 0, 1) - v(1, 0, 1)) + y * (v(1, 1, 1) - v(1, 0, 1))
                + (1 - z) * (v(1, 0, 0) - v(1, 0, 1));
        else if (x + y - z >= 1)
            expected = v(1, 1, 0) + (1 - x) * (v(0, 1, 0) - v(1, 1, 0)) + (1 - y) * (v(1, 0, 0) - v(1, 1, 0))
                + z * (v(1, 1, 1) - v(1, 1, 0));
        else
            expected = v(1, 1, 1) + (1 + x - y - z) / 2 * (v(1, 0, 0) - v(1, 1, 1))
                + (1 - x + y - z) / 2 * (v(0, 1, 0) - v(1, 1, 1))
                + (1 - x - y + z) / 2 * (v(0, 0, 1) - v(1, 1, 1));
        // The formulas work in codes and the interpolation returns 0 to 1, hence the division.
        EXPECT_NEAR(r, expected / 65535, 1e-12) << x << " " << y << " " << z;
    }
    // the diagonal through the first tetrahedron is the linear blend of the two ends
    const double diagonal[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    double r;
    interpolateGrid(random.grid(), 3, 1, 2, diagonal, &r, nullptr, nullptr);
    // At 1/3 each the weight of v(0, 0, 0) is 1 - 3 × 1/3 = 0, so the expected value is the mean
    // of its three neighbours.
    EXPECT_NEAR(r * 65535, v(0, 0, 0) + (v(1, 0, 0) + v(0, 1, 0) + v(0, 0, 1) - 3 * v(0, 0, 0)) / 3, 1e-9);
    // the upper edge is the last grid value
    const double top[3] = {1, 1, 1};
    interpolateGrid(random.grid(), 3, 1, 2, top, &r, nullptr, nullptr);
    // With two points per axis there is only cell 0, so an input of 1 has to be taken as its far
    // end; a cell 1 would read beyond the grid.
    EXPECT_DOUBLE_EQ(r * 65535, v(1, 1, 1));
}
