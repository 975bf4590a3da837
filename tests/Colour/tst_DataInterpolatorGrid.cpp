/*
 * Checks the regular grid that holds the interpolator's values, and the iterator that walks over
 * such a grid. Both number points with the first axis running fastest. The iterator test rebuilds
 * that index from the coordinates and counts visits, without fixing the order in which points
 * come. The grid tests compare a small 5 by 3 layout with values worked out by hand, then check
 * that bad layouts are refused with one log line.
 */
#include "Colour/qvDataInterpolatorGrid.h"
#include "Colour/qvDataInterpolatorGridIterator.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DataInterpolatorGridIterator, VisitsEveryPointOnceFromTheOrigin)
{
    struct Case
    {
        int dimension;
        int resolution[4];
    };
    const Case cases[] = {{2, {3, 5}}, {3, {25, 25, 25}}, {1, {256}}, {4, {3, 2, 5, 4}}, {3, {17, 5, 2}}};
    for (const Case& c : cases) {
        CqvDataInterpolatorGridIterator iterator(c.dimension, c.resolution);
        int count = 1;
        std::vector<int> seen;
        int stride[4] = {1, 1, 1, 1};
        // Resolutions 3, 2, 5, 4 give strides 1, 3, 6, 30 and 120 points.
        for (int e = 1; e < c.dimension; ++e) stride[e] = stride[e - 1] * c.resolution[e - 1];
        const int points = stride[c.dimension - 1] * c.resolution[c.dimension - 1];
        ASSERT_EQ(iterator.pointCount(), points);
        seen.assign(size_t(points), 0);
        for (int e = 0; e < c.dimension; ++e) EXPECT_EQ(iterator.coordinates()[e], 0);
        // The iterator already stands on the origin when built, so that point is counted before
        // the first next(). A loop that called next() first would miss it.
        seen[0] = 1;
        while (!iterator.next()) {
            int index = 0;
            for (int e = 0; e < c.dimension; ++e) {
                const int g = iterator.coordinates()[e];
                ASSERT_TRUE(g >= 0 && g < c.resolution[e]);
                index += g * stride[e];
            }
            ++seen[size_t(index)];
            // Stops the test if the iterator never reports its end, which would otherwise loop for
            // ever.
            ASSERT_LE(++count, points);
        }
        EXPECT_EQ(count, points) << c.dimension << "D " << c.resolution[0];
        for (int s : seen) ASSERT_EQ(s, 1);
        // after completion it stands at the origin again
        for (int e = 0; e < c.dimension; ++e) EXPECT_EQ(iterator.coordinates()[e], 0);
    }
}

TEST(DataInterpolatorGrid, LayoutEdgeFlagsAndSlots)
{
    CqvDataInterpolatorGrid grid;
    const int resolution[2] = {5, 3};
    const double low[2] = {0, -1}, high[2] = {2, 1};
    ASSERT_TRUE(grid.allocate(2, 3, resolution, low, high));
    EXPECT_EQ(grid.pointCount, 15);
    // Six floats per point for three outputs, so one step along the second axis is 5 * 6 = 30
    // floats.
    EXPECT_EQ(grid.pointStride, 6);
    EXPECT_EQ(grid.indexStep[1], 5);
    EXPECT_EQ(grid.floatStep[1], 30);
    EXPECT_EQ(grid.cellWidth[0], 0.5);
    EXPECT_EQ(grid.cellWidth[1], 1.0);
    EXPECT_EQ(grid.biggestResolution, 5);
    // The mean is geometric: the square root of 5 * 3, about 3.87, not 4.
    EXPECT_NEAR(grid.meanResolution, std::sqrt(15.0), 1e-12);
    // Bit e of the corner number means one step along axis e, so corner 3 is 1 + 5 = 6.
    const int corners[4] = {0, 1, 5, 6};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.cornerOffsets[c], corners[c]);
        EXPECT_EQ(grid.cornerFloatOffsets[c], corners[c] * 6);
    }
    // per axis: distance to the nearer edge (at most 2), + 4 when the lower one is nearer or
    // both are equally near
    const int axis0[5] = {4, 5, 6, 1, 0};
    const int axis1[3] = {4, 5, 0};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const int i = x + 5 * y;
            // Each axis takes three bits. Point 7 is x = 2, y = 1, so its flags are 6 | (5 << 3) =
            // 46.
            EXPECT_EQ(grid.edgeFlags(i), axis0[x] | (axis1[y] << 3)) << x << "," << y;
            EXPECT_EQ(grid.stamp(i), 0);
            // values() points past the start of the point's floats, so index -1 is still inside
            // the point.
            EXPECT_EQ(grid.values(i)[-1], -1e38f);
        }
    grid.setStamp(7, 123456789);
    EXPECT_EQ(grid.stamp(7), 123456789);
    // Writing a stamp must leave the edge flags of the same point as they were.
    EXPECT_EQ(grid.edgeFlags(7), axis0[2] | (axis1[1] << 3));
}

TEST(DataInterpolatorGrid, RefusesLayoutsItCannotHold)
{
    struct Case
    {
        const char* what;
        int inputs;
        int outputs;
        int resolution[4];
        double high;
    };
    // An upper bound of 0 equals the lower one, which makes the box empty.
    const Case cases[] = {{"resolution 1", 2, 1, {1, 5}, 1}, {"no inputs", 0, 1, {5}, 1},
        {"five inputs", 5, 1, {2, 2, 2, 2}, 1}, {"nine outputs", 1, 9, {5}, 1}, {"empty box", 1, 1, {5}, 0},
        {"point count over 32 bits", 3, 3, {2000, 2000, 2000}, 1}};
    for (const Case& c : cases) {
        CqvLogCapture log;
        CqvDataInterpolatorGrid grid;
        const double low[4] = {}, high[4] = {c.high, c.high, c.high, c.high};
        EXPECT_FALSE(grid.allocate(c.inputs, c.outputs, c.resolution, low, high)) << c.what;
        EXPECT_FALSE(grid.isAllocated());
        const QStringList lines = log.lines();
        ASSERT_EQ(lines.size(), 1) << c.what;
        EXPECT_TRUE(lines[0].startsWith("qvDebug: CqvDataInterpolatorGrid::allocate : Error:"))
            << qPrintable(lines[0]);
    }
}
