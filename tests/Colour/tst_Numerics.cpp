/*
 * Checks numeric helpers against values worked out by hand or by multiplying factors back
 * together: range-indexed arrays, LU and singular value decomposition, 3x3 matrices, mappings
 * between directions, vector and plane functions and the random generator. A decomposition
 * overwrites its input with factors that the matching back substitution then reads, so the two
 * calls have a fixed order. Mind the sense of the results: luDecompose, solveSvd and planeThrough
 * return 0 for success, while invertMatrix and pointTowards return true.
 */
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NqvNumerics;

namespace {
// Rows of a small row-major array, as the linear algebra takes them.
template<int R, int C>
struct SqvRows
{
    double cells[R][C] = {};
    // These pointers refer to cells of this very object. Use it where it was built, since a copy
    // would carry pointers into the original.
    double* rows[R];
    SqvRows()
    {
        for (int r = 0; r < R; ++r) rows[r] = cells[r];
    }
    // The callee may change the cells but not the row pointers.
    double* const* get() { return rows; }
};

void expectMatrix(const double* actual, const double* expected, double tolerance, const char* what)
{
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " element " << i;
}
} // namespace

TEST(Numerics, RangeArraysIndexFromTheirLowEnd)
{
    // Both ends belong to the range: 4 - (-3) + 1 = 8 elements. data() counts from 0, so index -3
    // is data()[0] and index 4 is data()[7].
    CqvRangeVectorT<double> v = zeroVector(-3, 4);
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(v.size(), 8);
    for (int i = -3; i <= 4; ++i) EXPECT_EQ(v[i], 0.0);
    v[-3] = 1.5;
    v[4] = 2.5;
    EXPECT_EQ(v.data()[0], 1.5);
    EXPECT_EQ(v.data()[7], 2.5);

    // a range below its low end is raised to one row and one column
    CqvRangeMatrixT<double> m = zeroMatrix(2, 1, 5, 3);
    ASSERT_FALSE(m.isNull());
    EXPECT_EQ(m.rowHi(), 2);
    EXPECT_EQ(m.columnHi(), 5);
    EXPECT_EQ(m(2, 5), 0.0);

    CqvRangeMatrixT<qint32> ints = intMatrix(1, 3, -1, 1);
    ASSERT_FALSE(ints.isNull());
    // Rows run from 1 to 3 and columns from -1 to 1. row() takes the range index, but its elements
    // count from 0, so column 1 is element 2; rowPointers() counts from 0 for the rows as well.
    ints(3, 1) = 7;
    EXPECT_EQ(ints.row(3)[2], 7);
    EXPECT_EQ(ints.rowPointers()[2][2], 7);

    // more cells than 32-bit indices reach: null, nothing allocated
    EXPECT_TRUE(zeroMatrix(0, 99999, 0, 99999).isNull());
}

TEST(Numerics, LuSolvesAndReportsSingularRowsAndPivots)
{
    SqvRows<3, 3> a;
    // The leading 0 cannot serve as a pivot, so this matrix is solvable only with a row exchange.
    const double cells[3][3] = {{0, 2, 1}, {1, 1, 1}, {4, -1, 3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) a.cells[r][c] = cells[r][c];
    int pivots[3];
    double parity = 0;
    // From here on a holds the factors, which luBackSubstitute needs together with pivots; the
    // original cells are gone.
    ASSERT_EQ(luDecompose(a.get(), 3, pivots, &parity), 0);
    EXPECT_TRUE(parity == 1.0 || parity == -1.0);
    // x = (1, 2, 3)
    double b[3] = {7, 6, 11};
    // The right-hand side is overwritten with the solution.
    luBackSubstitute(a.get(), 3, pivots, b);
    EXPECT_NEAR(b[0], 1, 1e-12);
    EXPECT_NEAR(b[1], 2, 1e-12);
    EXPECT_NEAR(b[2], 3, 1e-12);

    struct Case
    {
        const char* what;
        double cells[2][2];
    };
    // In the second case elimination leaves 2 - 4 · 1/2 = 0 as the last pivot although no row is
    // zero. 1e-309 is not zero but lies below the smallest normal double, about 2.2e-308, so a
    // comparison with 0 alone would let it through.
    const Case cases[] = {{"zero row", {{1, 2}, {0, 0}}}, {"zero pivot", {{1, 2}, {2, 4}}},
        {"below the smallest normal", {{1e-309, 0}, {0, 1}}}, {"NaN row", {{std::nan(""), 1}, {0, 1}}}};
    for (const Case& c : cases) {
        SqvRows<2, 2> s;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) s.cells[r][k] = c.cells[r][k];
        EXPECT_EQ(luDecompose(s.get(), 2, pivots, &parity), 1) << c.what;
    }
}

TEST(Numerics, SvdDecomposesAndGivesMinimumNormLeastSquares)
{
    // reconstruction of a tall system
    SqvRows<5, 3> u;
    SqvRows<3, 3> v;
    // solveSvd overwrites u, so the input is kept here for the comparison.
    double original[5][3];
    CqvRandomGenerator random;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) u.cells[r][c] = original[r][c] = random.randomBetween(-1, 1);
    double w[3];
    ASSERT_EQ(solveSvd(u.get(), w, v.get(), 5, 3), 0);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            double s = 0;
            // This is element (r, c) of U·W·Vᵀ. The index order [c][k] is right because v receives
            // V itself, not its transpose.
            for (int k = 0; k < 3; ++k) s += u.cells[r][k] * w[k] * v.cells[c][k];
            EXPECT_NEAR(s, original[r][c], 1e-12);
        }

    // rank 1: x + y = 2 and x + y = 4 have the least-squares line x + y = 3, nearest the
    // origin at (1.5, 1.5); the third row is empty
    SqvRows<3, 2> a;
    SqvRows<2, 2> va;
    a.cells[0][0] = a.cells[0][1] = a.cells[1][0] = a.cells[1][1] = 1;
    double wa[2];
    ASSERT_EQ(solveSvd(a.get(), wa, va.get(), 3, 2), 0);
    // The singular values are 2 and 0, but rounding may leave a tiny value instead of 0. Their
    // order is not assumed, hence the minimum.
    EXPECT_EQ(std::min(wa[0], wa[1]) < 1e-12, true);
    // This has to come before the back substitution: dividing by a tiny leftover would add a huge
    // part along (1, -1) and miss the nearest solution.
    svdThreshold(wa, 2);
    EXPECT_EQ(std::min(wa[0], wa[1]), 0.0);
    // The 5 belongs to the empty row. No x can change that row's error, so it must not shift the
    // result.
    const double b[3] = {2, 4, 5};
    double x[2];
    svdBackSubstitute(a.get(), wa, va.get(), b, x, 3, 2);
    EXPECT_NEAR(x[0], 1.5, 1e-12);
    EXPECT_NEAR(x[1], 1.5, 1e-12);

    // wide: one equation x + 2y + 2z = 9, whose nearest solution is (1, 2, 2)
    SqvRows<1, 3> wide;
    SqvRows<3, 3> vw;
    wide.cells[0][0] = 1;
    wide.cells[0][1] = wide.cells[0][2] = 2;
    double ww[3];
    ASSERT_EQ(solveSvd(wide.get(), ww, vw.get(), 1, 3), 0);
    svdThreshold(ww, 3);
    // The single equation uses just the 9, but the array needs three places because it also
    // receives the three unknowns. The result is 9 · (1, 2, 2) / (1 + 4 + 4) = (1, 2, 2).
    double bx[3] = {9, 0, 0};
    // x may be b
    svdBackSubstitute(wide.get(), ww, vw.get(), bx, bx, 1, 3);
    EXPECT_NEAR(bx[0], 1, 1e-12);
    EXPECT_NEAR(bx[1], 2, 1e-12);
    EXPECT_NEAR(bx[2], 2, 1e-12);

    // The other cells are left over from the first decomposition; one infinite cell is enough for
    // the result 1.
    u.cells[2][1] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(solveSvd(u.get(), w, v.get(), 5, 3), 1);
}

TEST(Numerics, SvdThresholdOnZerosChangesNothing)
{
    double zeros[4] = {};
    EXPECT_EQ(svdThreshold(zeros, 4), 0.0);
    for (double z : zeros) EXPECT_EQ(z, 0.0);
    // The threshold is relative to the largest value: 2 · 1e-12 = 2e-12. So 1e-13 is cleared and
    // 3e-12 stays.
    double w[3] = {2, 1e-13, 3e-12};
    EXPECT_DOUBLE_EQ(svdThreshold(w, 3), 2e-12);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(w[2], 3e-12);
}

TEST(Numerics, InvertMatrixLeavesTheResultAloneWhenSingular)
{
    // The second row is twice the first, which makes the matrix singular. Filling r with 42 makes
    // a partly written result visible.
    const double singular[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    double r[9];
    for (double& x : r) x = 42;
    EXPECT_FALSE(invertMatrix(r, singular));
    for (double x : r) EXPECT_EQ(x, 42);

    const double m[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
    ASSERT_TRUE(invertMatrix(r, m));
    double product[9], identity[9];
    multiplyMatrix(product, m, r);
    setIdentity(identity);
    expectMatrix(product, identity, 1e-14, "m·m⁻¹");
    // the product may overwrite an operand
    multiplyMatrix(r, m, r);
    expectMatrix(r, identity, 1e-14, "aliased product");
}

TEST(Numerics, RotationScaleBetweenDirections)
{
    struct Case
    {
        const char* what;
        double from[3];
        double to[3];
        // Expected scale |to| / |from|, for example 3 / 2 = 1.5 for the opposite pair, where the
        // sign stays positive. It is 1 where a vector is too short to give a direction.
        double diagonal;
    };
    // parallel and opposite directions have no axis: a uniform scale; too short: identity
    const Case uniform[] = {{"parallel", {1, 0, 0}, {2, 0, 0}, 2}, {"opposite", {0, 2, 0}, {0, -3, 0}, 1.5},
        {"from too short", {1e-13, 0, 0}, {1, 1, 1}, 1}, {"to too short", {1, 1, 1}, {0, 0, 1e-13}, 1}};
    for (const Case& c : uniform) {
        double r[9], expected[9];
        rotationScaleBetween(r, c.from, c.to);
        setDiagonal(expected, c.diagonal, c.diagonal, c.diagonal);
        expectMatrix(r, expected, 1e-15, c.what);
    }

    const double from[3] = {1, 2, -1};
    const double to[3] = {-3, 0.5, 2};
    double r[9], image[3];
    rotationScaleBetween(r, from, to);
    matrixTimesVector(image, r, from);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(image[k], to[k], 1e-12);
    // a rotation times a scale: det = scale³
    EXPECT_NEAR(determinant(r), std::pow(norm(to) / norm(from), 3), 1e-12);

    // mapSegment puts a0 on b0 and a1 on b1
    const double a0[3] = {0.1, 0.2, 0.3}, a1[3] = {1, 1, 0.5}, b0[3] = {5, 0, 0}, b1[3] = {4, 2, 1};
    double m[9], t[3], p[3];
    // The end point comes before the start point in both pairs; keep that order the same for a and
    // b. m and t form one mapping, so affineApply needs both.
    mapSegment(m, t, a1, a0, b1, b0);
    affineApply(p, m, a0, t);
    EXPECT_NEAR(distance(p, b0), 0, 1e-12);
    affineApply(p, m, a1, t);
    EXPECT_NEAR(distance(p, b1), 0, 1e-12);
}

TEST(Numerics, VectorAndPlaneHelpers)
{
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, c[3] = {0, 0, 1};
    double plane[4];
    ASSERT_EQ(planeThrough(plane, a, b, c), 0);
    EXPECT_NEAR(planeDistance(plane, a), 0, 1e-15);
    EXPECT_NEAR(planeDistance(plane, c), 0, 1e-15);
    EXPECT_NEAR(norm(plane), 1, 1e-15);
    const double origin[3] = {};
    // The plane is x + y + z = 1, which lies 1/√3 from the origin. The sign depends on which way
    // the normal points, so it is left open.
    EXPECT_NEAR(std::fabs(planeDistance(plane, origin)), 1 / std::sqrt(3.0), 1e-15);
    // This point lies on the line through a and b, and three points on one line define no plane.
    const double onLine[3] = {2, -1, 0};
    EXPECT_EQ(planeThrough(plane, a, b, onLine), 1);

    double r[3];
    // Equal points give no direction to go in, and neither does the zero vector passed to
    // offsetAlong below.
    EXPECT_FALSE(pointTowards(r, a, a, 1));
    ASSERT_TRUE(pointTowards(r, origin, a, 3));
    EXPECT_EQ(r[0], 3);
    EXPECT_FALSE(offsetAlong(r, a, origin, 1));
    EXPECT_TRUE(isZeroVector(nullptr));
    EXPECT_EQ(dot(nullptr, a), 0);
    blendVector(r, 2, a, -1, b);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], -1);
    EXPECT_EQ(distanceSquared(a, b), 2);
}

TEST(RandomGenerator, FreshGeneratorsDrawTheSameSequenceWithinTheRange)
{
    CqvRandomGenerator first;
    CqvRandomGenerator second;
    double sum = 0;
    // With this many even draws over a width of 100 the mean has a standard deviation of about
    // 28.9 / 141 = 0.2, so the tolerance of 2 below is about ten times that.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const double x = first.randomBetween(-50, 50);
        // The two generators are drawn in turn, so a state shared between them would make the
        // pairs differ.
        EXPECT_EQ(x, second.randomBetween(-50, 50));
        ASSERT_GE(x, -50);
        ASSERT_LT(x, 50);
        sum += x;
    }
    // roughly even over the range
    EXPECT_NEAR(sum / draws, 0, 2);
    // a generator used before does not change what a new one draws
    CqvRandomGenerator third;
    CqvRandomGenerator fourth;
    EXPECT_EQ(third.next(), fourth.next());
}
