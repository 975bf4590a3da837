/*
 * Checks the grid template on small hand-computed grids: parts copied out, sums and minima, cells
 * created by access, ownership of borrowed memory, and the layout of centred cells over an image.
 * counting() builds the 1 ... 9 grid that two of the tests start from, and cellsOf() flattens a
 * grid row by row so that its contents compare as one vector. Range ends differ between the calls:
 * parts and minima leave out the end column and row, sums include them.
 */
#include "Render/qvGridT.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>

namespace {
// A 3 x 3 grid holding 1 ... 9 row by row.
CqvGridT<int> counting()
{
    CqvGridT<int> grid;
    grid.create(3, 3, 0);
    // x runs fastest, so cell (2, 1) becomes 1 + 2 + 3 * 1 = 6.
    for (unsigned y = 0; y < 3; ++y)
        for (unsigned x = 0; x < 3; ++x) grid(x, y) = int(1 + x + 3 * y);
    return grid;
}

// Access can create cells in an empty grid, but an empty grid has height 0 here, so no cell is
// touched and the result is an empty vector.
std::vector<int> cellsOf(CqvGridT<int>& grid)
{
    std::vector<int> cells;
    for (unsigned y = 0; y < grid.getHeight(); ++y)
        for (unsigned x = 0; x < grid.getWidth(); ++x) cells.push_back(grid(x, y));
    return cells;
}
} // namespace

TEST(GridT, SubGridsSumsAndMinima)
{
    CqvGridT<int> grid = counting();
    struct SubCase
    {
        unsigned x0, y0, x1, y1;
        int width, height;
        std::vector<int> cells;
    };
    const SubCase subs[] = {
        {0, 0, 3, 3, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 2, 2, 5, 0, 0, {}},
        {1, 1, 5, 5, 4, 4, {5, 6, 0, 0, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 0, 3, 1, 2, 1, {2, 3}},
    };
    for (const auto& c : subs) {
        CqvGridT<int> part;
        // The target starts with 7 x 7 cells of 42, so an old size or value left behind would
        // show. From (1, 1) to (5, 5) the source has 2 x 2 cells for a 4 x 4 part, and the other
        // twelve must read 0.
        part.create(7, 7, 42);
        grid.getSubGrid(part, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(part.getSize(), qMakePair(c.width, c.height)) << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1;
        EXPECT_EQ(part.isEmpty(), c.cells.empty());
        if (!c.cells.empty()) EXPECT_EQ(cellsOf(part), c.cells) << c.x0 << "," << c.y0;
        CqvGridT<int> region = grid.copyRegion(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(region.getSize(), qMakePair(c.width, c.height));
        EXPECT_TRUE(region.isOwning());
        EXPECT_EQ(cellsOf(region), c.cells) << c.x0 << "," << c.y0;
    }
    // A grid may take a part of itself.
    grid.getSubGrid(grid, 1, 1, 3, 3);
    EXPECT_EQ(cellsOf(grid), (std::vector<int> {5, 6, 8, 9}));

    // The grid has just shrunk to 2 x 2 by copying from itself, so the sums need a fresh one.
    grid = counting();
    const unsigned last = std::numeric_limits<unsigned>::max();
    struct SumCase
    {
        unsigned x0, y0, x1, y1;
        int sum;
    };
    // Both ends count: (1, 1) to (10, 10) is cut to 5 + 6 + 8 + 9 = 28, and an end before its
    // start gives 0. The largest unsigned value is a trap for an inclusive end, because adding 1
    // to it wraps to 0.
    const SumCase sums[] = {{0, 0, 2, 2, 45}, {0, 2, 2, 1, 0}, {1, 1, 10, 10, 28}, {0, 0, last, last, 45},
        {2, 0, last, 0, 3}, {0, 1, 0, 1, 4}};
    for (const auto& c : sums)
        EXPECT_EQ(grid.sum(c.x0, c.y0, c.x1, c.y1), c.sum) << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1;

    EXPECT_EQ(grid.getMinimum(1, 1, 3, 3), 5);
    EXPECT_EQ(grid.getMinimum(1, 1, 99, 99), 5);
    // Equal x bounds select no column and a first row of 3 lies below the grid. Both leave nothing
    // to compare, so the largest int comes back.
    EXPECT_EQ(grid.getMinimum(2, 0, 2, 3), 2147483647);
    EXPECT_EQ(grid.getMinimum(0, 3, 3, 9), 2147483647);

    // The float sum is single precision, row by row from 0.
    CqvGridT<float> weights;
    weights.create(2, 2, 0.1f);
    float expected = 0.0f;
    // The same additions in the same order round alike, which allows an exact comparison.
    for (int i = 0; i < 4; ++i) expected += 0.1f;
    EXPECT_EQ(weights.sum(0, 0, 1, 1), expected);
}

TEST(GridT, AccessCreatesAndClamps)
{
    CqvGridT<float> grid;
    EXPECT_EQ(grid.sum(0, 0, std::numeric_limits<unsigned>::max(), std::numeric_limits<unsigned>::max()), 0.0f);
    EXPECT_TRUE(grid.isEmpty()) << "a sum creates nothing";

    // Writing to an empty grid creates just enough cells, index + 1 each way, and fills the others
    // with 0. Once cells exist, a larger index is clamped and no longer grows the grid.
    grid(2, 1) = 5.0f;
    EXPECT_EQ(grid.getSize(), qMakePair(3, 2));
    EXPECT_EQ(grid(0, 0), 0.0f);
    EXPECT_EQ(grid(7, 9), 5.0f) << "indices past the end take the last column and row";
    EXPECT_EQ(grid(unsigned(-1), unsigned(-1)), 5.0f);

    grid -= 1.0f;
    EXPECT_EQ(grid(0, 0), -1.0f);
    grid /= 2.0f;
    EXPECT_EQ(grid(2, 1), 2.0f);

    grid.clear();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.getSize(), qMakePair(0, 0));
    // The product of the two sides needs 64 bits: in 32 bits it would wrap to 1 and the creation
    // would seem to succeed. After the exception the grid must still be empty.
    EXPECT_THROW(grid.create(std::numeric_limits<unsigned>::max(), std::numeric_limits<unsigned>::max(), 0.0f),
        std::bad_alloc);
    EXPECT_TRUE(grid.isEmpty());
}

TEST(GridT, AssignmentCopiesDeeplyAndOwns)
{
    int outside[4] = {1, 2, 3, 4};
    CqvGridT<int> borrowed;
    borrowed.borrow(outside, 2, 2);
    EXPECT_FALSE(borrowed.isOwning());
    EXPECT_EQ(borrowed(1, 1), 4);

    CqvGridT<int> source = counting();
    borrowed = source;
    EXPECT_TRUE(borrowed.isOwning());
    EXPECT_EQ(borrowed.getSize(), qMakePair(3, 3));
    EXPECT_EQ(outside[0], 1) << "the borrowed buffer is forgotten, not written";
    source(0, 0) = 100;
    EXPECT_EQ(borrowed(0, 0), 1) << "a deep copy";

    // Creating cells also turns a borrowing grid into an owning one.
    borrowed.borrow(outside, 2, 2);
    borrowed.create(1, 1, 9);
    EXPECT_TRUE(borrowed.isOwning());
    EXPECT_EQ(outside[3], 4);
}

TEST(GridT, CentredCellGridOfAnImage)
{
    struct Case
    {
        int width, height, cell;
        CqvRectT<int> rect;
        int across, down;
    };
    // Cells are counted outwards from the centre, equally on both sides. For 100 x 10 and a cell
    // of 6, the centre is (50, 5): 8 cells fit each side across, giving 2 ... 98, and none fit
    // down, so top and bottom both stay at 5. A cell size of 0 also collapses the rectangle to the
    // centre.
    const Case cases[] = {
        {100, 60, 10, {0, 0, 100, 60}, 10, 6},
        // Centre column 6 of 11: five pixels on its right, so a cell of 5 fits once each side.
        {11, 11, 5, {1, 1, 11, 11}, 2, 2},
        {11, 11, 6, {6, 6, 6, 6}, 0, 0},
        // A cell larger than half the image in one direction leaves no row of cells.
        {100, 10, 6, {2, 5, 98, 5}, 16, 0},
        {100, 10, 5, {0, 0, 100, 10}, 20, 2},
        {0, 10, 1, {0, 0, 0, 10}, 0, 10},
        {10, 10, 0, {5, 5, 5, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        CqvRectT<int> rect;
        QPair<int, int> cells;
        computeCenteredGrid({c.width, c.height}, c.cell, &rect, &cells);
        EXPECT_EQ(rect.left, c.rect.left) << c.width << "x" << c.height << "/" << c.cell;
        EXPECT_EQ(rect.top, c.rect.top) << c.width << "x" << c.height << "/" << c.cell;
        EXPECT_EQ(rect.right, c.rect.right) << c.width << "x" << c.height << "/" << c.cell;
        EXPECT_EQ(rect.bottom, c.rect.bottom) << c.width << "x" << c.height << "/" << c.cell;
        EXPECT_EQ(cells, qMakePair(c.across, c.down)) << c.width << "x" << c.height << "/" << c.cell;
        EXPECT_EQ(hasGridCells({c.width, c.height}, c.cell), c.across >= 1 && c.down >= 1)
            << c.width << "x" << c.height << "/" << c.cell;
    }
}
