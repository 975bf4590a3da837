/*
 * Checks the reverse lookup, which finds the inputs that produce a wanted output. The tests fill a
 * grid from a known function, put the target into the output of the first result and let the
 * lookup overwrite the array with its answers. The return value holds the number of answers in its
 * low 15 bits and kClipped when the target was out of reach and the nearest reachable output was
 * used. Clipped answers are compared with an exhaustive search, and a lookup object that is reused
 * is compared with new ones.
 */
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvDataInterpolatorReverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr qint32 kClipped = 0x8000;

// Monotone in every channel, bent enough that no cell is an affine map.
void printerLike(void*, double* out, const double* in)
{
    out[0] = in[0] + 0.2 * in[1] * in[1] + 0.05 * in[2];
    out[1] = in[1] + 0.1 * in[0] * in[2];
    out[2] = in[2] + 0.3 * in[0] * in[0] * in[0];
}

std::unique_ptr<CqvDataInterpolator> model3(int resolution)
{
    auto model = std::make_unique<CqvDataInterpolator>(3, 3);
    const int res[3] = {resolution, resolution, resolution};
    // With null bounds the grid covers 0..1 on each input, so at resolution 9 grid point 3 lies at
    // 3 / 8.
    EXPECT_TRUE(model->setFromFunction(0, nullptr, printerLike, nullptr, nullptr, res, nullptr, nullptr));
    return model;
}

CqvScatterPoint target(std::initializer_list<double> output)
{
    // Everything not given is zero, including the input that the lookup will fill in.
    CqvScatterPoint p = {};
    int i = 0;
    for (double v : output) p.output[i++] = v;
    return p;
}

// Closest point of triangle abc to p (by regions of the triangle's Voronoi diagram).
void closestOnTriangle(const double* p, const double* a, const double* b, const double* c, double* r)
{
    auto sub = [](const double* x, const double* y, double* z) {
        for (int i = 0; i < 3; ++i) z[i] = x[i] - y[i];
    };
    auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    // Sets r to base + s * d1 + t * d2. A corner uses s = t = 0 and an edge only one of the two.
    auto set = [r](const double* base, double s, const double* d1, double t, const double* d2) {
        for (int i = 0; i < 3; ++i) r[i] = base[i] + s * d1[i] + t * d2[i];
    };
    double ab[3], ac[3], ap[3], bp[3], cp[3], bc[3];
    sub(b, a, ab);
    sub(c, a, ac);
    sub(p, a, ap);
    const double d1 = dot(ab, ap), d2 = dot(ac, ap);
    // The regions are tested in turn: corners first, each edge once its end corners are ruled out,
    // then the inside. Later tests rely on the earlier ones having failed, so the order matters.
    if (d1 <= 0 && d2 <= 0) return set(a, 0, ab, 0, ac);
    sub(p, b, bp);
    const double d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return set(b, 0, ab, 0, ac);
    const double vc = d1 * d4 - d3 * d2;
    // The share of the way from a to b. With a at x = 0, b at x = 4 and p above x = 1, d1 is 4 and
    // d3 is -12, so the share is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return set(a, d1 / (d1 - d3), ab, 0, ac);
    sub(p, c, cp);
    const double d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return set(c, 0, ab, 0, ac);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return set(a, 0, ab, d2 / (d2 - d6), ac);
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        sub(c, b, bc);
        return set(b, (d4 - d3) / ((d4 - d3) + (d5 - d6)), bc, 0, ac);
    }
    // Here va, vb and vc are the unscaled weights of the three corners, and dividing by their sum
    // makes them add up to 1.
    const double denom = 1.0 / (va + vb + vc);
    set(a, vb * denom, ab, vc * denom, ac);
}

// The nearest reachable output by every face of every simplex of every cell.
double bruteNearest(const CqvDataInterpolator& model, const double* t)
{
    // Measures only to triangles, so the result is right for targets outside the reachable body.
    // For a target inside it would give the distance to the nearest face, not 0.
    const CqvDataInterpolatorGrid& g = model.grid();
    double best = 1e300;
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int z = 0; z + 1 < g.resolution[2]; ++z)
        for (int y = 0; y + 1 < g.resolution[1]; ++y)
            for (int x = 0; x + 1 < g.resolution[0]; ++x) {
                const int base = x + y * g.indexStep[1] + z * g.indexStep[2];
                for (const auto& perm : perms) {
                    double v[4][3];
                    int corner = 0;
                    for (int j = 0; j < 4; ++j) {
                        // Each simplex walks from corner 0 to corner 7 and adds one axis at a
                        // time. The order 1, 0, 2 visits corners 0, 2, 3 and 7. The six orders
                        // together fill the cell.
                        if (j > 0) corner |= 1 << perm[j - 1];
                        for (int o = 0; o < 3; ++o) v[j][o] = g.values(base + g.cornerOffsets[corner])[o];
                    }
                    const int faces[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
                    for (const auto& f : faces) {
                        double r[3];
                        closestOnTriangle(t, v[f[0]], v[f[1]], v[f[2]], r);
                        best = std::min(best, std::hypot(r[0] - t[0], r[1] - t[1], r[2] - t[2]));
                    }
                }
            }
    return best;
}
} // namespace

TEST(DataInterpolatorReverse, InterpolateThenReverse)
{
    auto model = model3(9);
    quint32 state = 11;
    for (int i = 0; i < 200; ++i) {
        double in[3], out[3];
        for (double& v : in) {
            // A fixed start gives the same inputs on every run. The product wraps modulo 2^32, and
            // the upper 24 bits divided by 2^24 give a value from 0 up to but not including 1.
            state = state * 1103515245u + 12345u;
            v = (state >> 8) / double(1 << 24);
        }
        model->interpolate(in, out);
        CqvScatterPoint results[4] = {target({out[0], out[1], out[2]}), {}, {}, {}};
        // Exactly 1 means one answer and no clip flag. The grid stores floats, but both directions
        // use the same stored values, so the input returns to within 1e-9.
        ASSERT_EQ(model->reverseInterpolate(8, 4, results), 1) << i;
        for (int e = 0; e < 3; ++e) EXPECT_NEAR(results[0].input[e], in[e], 1e-9);
    }
}

TEST(DataInterpolatorReverse, GridPointOnce)
{
    auto model = model3(9);
    // An inner grid point belongs to eight cells and to several simplices in each. The same answer
    // can turn up in all of them and must be reported once.
    const int coordinates[3] = {3, 4, 5};
    const float* v = model->grid().values(model->grid().pointIndex(coordinates));
    CqvScatterPoint results[4] = {target({v[0], v[1], v[2]}), {}, {}, {}};
    ASSERT_EQ(model->reverseInterpolate(8, 4, results), 1);
    for (int e = 0; e < 3; ++e) EXPECT_NEAR(results[0].input[e], coordinates[e] / 8.0, 1e-9);
}

TEST(DataInterpolatorReverse, ClipsToNearestReachable)
{
    // A coarse grid keeps the exhaustive search short: 27 cells of 6 simplices with 4 faces are
    // 648 triangles per target.
    auto model = model3(4);
    const double targets[][3] = {{1.6, 0.5, 0.5}, {-0.2, 0.4, 0.6}, {0.5, 1.3, 0.2}, {0.3, 0.5, -0.4},
        {1.5, 1.5, 1.5}, {-0.3, -0.2, -0.1}, {0.7, 0.2, 1.6}};
    for (const auto& t : targets) {
        CqvScatterPoint results[4] = {target({t[0], t[1], t[2]}), {}, {}, {}};
        ASSERT_EQ(model->reverseInterpolate(8, 4, results), kClipped | 1) << t[0] << " " << t[1] << " " << t[2];
        const double found = std::hypot(results[0].output[0] - t[0], results[0].output[1] - t[1],
            results[0].output[2] - t[2]);
        // The distance is compared, not the position, because it is what defines the nearest
        // point. The next check makes sure that the returned input really leads to the returned
        // output.
        EXPECT_NEAR(found, bruteNearest(*model, t), 1e-9) << t[0] << " " << t[1] << " " << t[2];
        double out[3];
        model->interpolate(results[0].input, out);
        for (int o = 0; o < 3; ++o) EXPECT_NEAR(out[o], results[0].output[o], 1e-6);
    }
    // Without flag 8 an outside target has no answer.
    CqvScatterPoint results[1] = {target({1.6, 0.5, 0.5})};
    EXPECT_EQ(model->reverseInterpolate(0, 1, results), 0);
}

TEST(DataInterpolatorReverse, ExpectedClipJustInsideStaysExact)
{
    auto model = model3(9);
    const double in[3] = {0.25, 0.5, 0.75};
    double out[3];
    model->interpolate(in, out);
    CqvScatterPoint results[1] = {target({out[0], out[1], out[2]})};
    // 9 is flag 8 together with flag 1. For a reachable target the extra flag must not turn an
    // exact answer into a clipped one.
    ASSERT_EQ(model->reverseInterpolate(9, 1, results), 1);
    for (int e = 0; e < 3; ++e) EXPECT_NEAR(results[0].input[e], in[e], 1e-9);
    // Far outside the clip stays.
    CqvScatterPoint outside[1] = {target({2.0, 0.5, 0.5})};
    EXPECT_EQ(model->reverseInterpolate(9, 1, outside), kClipped | 1);
}

TEST(DataInterpolatorReverse, FoldingCurve)
{
    CqvDataInterpolator curve(1, 1);
    const int res[1] = {256};
    ASSERT_TRUE(curve.setFromFunction(
        0, nullptr, [](void*, double* out, const double* in) { out[0] = 4.0 * (in[0] - 0.5) * (in[0] - 0.5); },
        nullptr, nullptr, res, nullptr, nullptr));
    // 4 * (x - 0.5)² = 0.5 has two solutions, about 0.146 and 0.854. Their order is not fixed,
    // hence the min and max.
    CqvScatterPoint results[2] = {target({0.5}), {}};
    ASSERT_EQ(curve.reverseInterpolate(8, 2, results), 2);
    const double low = std::min(results[0].input[0], results[1].input[0]);
    const double high = std::max(results[0].input[0], results[1].input[0]);
    // The chords between grid points leave the curve by up to about 1.5e-5 in the output, so the
    // tolerance is wider than in the round trips above.
    EXPECT_NEAR(low, 0.5 - std::sqrt(0.125), 1e-4);
    EXPECT_NEAR(high, 0.5 + std::sqrt(0.125), 1e-4);
    const double first = results[0].input[0];
    CqvScatterPoint one[1] = {target({0.5})};
    ASSERT_EQ(curve.reverseInterpolate(8, 1, one), 1);
    // With room for one answer the lookup must keep the one it would list first with room for two.
    EXPECT_EQ(one[0].input[0], first);
    // Below the curve's minimum the fold's bottom is the nearest.
    CqvScatterPoint below[2] = {target({-0.5}), {}};
    ASSERT_EQ(curve.reverseInterpolate(8, 2, below), kClipped | 1);
    // With 255 cells 0.5 falls in the middle of a cell whose two ends are almost equally low, so
    // an answer anywhere in that cell is accepted.
    EXPECT_NEAR(below[0].input[0], 0.5, 1.0 / 255.0);
}

TEST(DataInterpolatorReverse, RefusedTargets)
{
    auto model = model3(5);
    CqvScatterPoint results[1] = {target({NAN, 0.5, 0.5})};
    EXPECT_EQ(model->reverseInterpolate(8, 1, results), 0);
    results[0] = target({0.5, 0.5, 0.5});
    EXPECT_EQ(model->reverseInterpolate(8, 0, results), 0);
    // Counts share the result with the flag 0x8000, so a limit of 0x8000 would not fit into the 15
    // bits left for them.
    EXPECT_EQ(model->reverseInterpolate(8, 0x8000, results), 0);
    CqvDataInterpolator uneven(2, 3);
    const int res[2] = {4, 4};
    ASSERT_TRUE(uneven.setFromFunction(
        0, nullptr, [](void*, double* out, const double* in) { out[0] = in[0], out[1] = in[1], out[2] = 0.0; },
        nullptr, nullptr, res, nullptr, nullptr));
    // Two inputs against three outputs: the lookup needs as many inputs as outputs.
    EXPECT_EQ(uneven.reverseInterpolate(8, 1, results), 0);
}

TEST(DataInterpolatorReverse, ConstantOutputUsesOneBin)
{
    CqvDataInterpolator flat(2, 2);
    const int res[2] = {5, 5};
    const double valueLow[2] = {0.5, 0.5};
    ASSERT_TRUE(flat.setFromFunction(
        0, nullptr, [](void*, double* out, const double*) { out[0] = 0.5, out[1] = 0.5; }, nullptr, nullptr, res,
        valueLow, valueLow));
    CqvScatterPoint results[1] = {target({0.7, 0.5})};
    EXPECT_EQ(flat.reverseInterpolate(8, 1, results), kClipped | 1);
    // Every input gives this output, so only the output is checked and the choice of input is left
    // open.
    EXPECT_NEAR(results[0].output[0], 0.5, 1e-12);
}

TEST(DataInterpolatorReverse, MoreCellsThanTheCacheHolds)
{
    // Most of the 109² cells crowd into the bin at the origin, more than the cache holds.
    CqvDataInterpolator steep(2, 2);
    const int res[2] = {110, 110};
    auto steepFunction = [](void*, double* out, const double* in) {
        out[0] = std::pow(in[0], 20.0) + 0.001 * in[1];
        out[1] = std::pow(in[1], 20.0) + 0.001 * in[0];
    };
    ASSERT_TRUE(steep.setFromFunction(0, nullptr, steepFunction, nullptr, nullptr, res, nullptr, nullptr));
    // Two of the targets come back later in the list, so a cell may be needed again after it has
    // been dropped from the cache.
    const double targets[][2] = {{-0.05, -0.05}, {0.0004, 0.0003}, {-0.02, 0.0005}, {0.0008, 0.0002},
        {-0.05, -0.05}, {0.002, -0.01}, {0.0004, 0.0003}};
    CqvDataInterpolatorReverse shared(steep);
    for (const auto& t : targets) {
        CqvScatterPoint kept[4] = {target({t[0], t[1]}), {}, {}, {}};
        const qint32 count = shared.run(8, 4, kept);
        // A new object starts with an empty cache. The answers must agree exactly and in the same
        // order, so earlier lookups must not influence later ones.
        CqvDataInterpolatorReverse fresh(steep);
        CqvScatterPoint once[4] = {target({t[0], t[1]}), {}, {}, {}};
        ASSERT_EQ(fresh.run(8, 4, once), count) << t[0] << " " << t[1];
        // The mask removes the clip flag and leaves the number of answers.
        ASSERT_GT(count & 0x7fff, 0);
        for (int i = 0; i < (count & 0x7fff); ++i)
            for (int e = 0; e < 2; ++e) {
                EXPECT_EQ(kept[i].input[e], once[i].input[e]);
                EXPECT_EQ(kept[i].output[e], once[i].output[e]);
            }
    }
    // Proves that the cache did overflow; without a restart the comparisons above would not have
    // tested that case.
    EXPECT_GT(shared.cacheRestarts(), 0);
}
