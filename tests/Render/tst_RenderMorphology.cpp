/*
 * Tests the morphology renderer: its structuring elements, hole filling, closing, grey dilation
 * and the reading of image areas into integer grids. Small grids are drawn as rows of text, handed
 * to the renderer and turned back into text, so a failed comparison prints a picture. Hole filling
 * is also checked on random masks against a reconstruction by erosion, a second route to the same
 * result. A morphology object keeps state: making a type 4 element turns its grey mode from 0 to
 * 1, and the flat dilations here run on an object that made none.
 */
#include "Render/qvRenderMorphology.h"

#include "Image/qvBitmapT.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace NqvTestPixels;
using NqvRenderTestImages::flat;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::pixelOf;

namespace {
// A grid from rows of characters: '#' is 1, '.' is 0.
CqvGridT<int> gridOf(const std::vector<std::string>& rows)
{
    CqvGridT<int> grid;
    // The first row sets the width: there must be at least one row, and none longer than the
    // first, or the loop would write outside the grid.
    grid.create(unsigned(rows.front().size()), unsigned(rows.size()), 0);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) grid(unsigned(x), unsigned(y)) = rows[y][x] == '#' ? 1 : 0;
    return grid;
}

// Reverses gridOf for 0 and 1. Values from 2 to 9 print as their digit; larger ones give some
// other character.
std::vector<std::string> rowsOf(CqvGridT<int>& grid)
{
    std::vector<std::string> rows(grid.getHeight(), std::string(grid.getWidth(), '.'));
    for (unsigned y = 0; y < grid.getHeight(); ++y)
        for (unsigned x = 0; x < grid.getWidth(); ++x)
            rows[y][x] = grid(x, y) == 1 ? '#' : grid(x, y) == 0 ? '.' : char('0' + grid(x, y));
    return rows;
}

int countOf(CqvGridT<int>& grid, int value)
{
    int n = 0;
    for (unsigned y = 0; y < grid.getHeight(); ++y)
        for (unsigned x = 0; x < grid.getWidth(); ++x) n += grid(x, y) == value;
    return n;
}
} // namespace

TEST(RenderMorphology, StructuringElements)
{
    CqvRenderMorphology morphology;
    struct Case
    {
        int type, radius, width, height, cells;
    };
    // Type 0 counts the offsets with x*x + y*y <= r*r, type 1 those with |x| + |y| <= r. At radius
    // 2 both give 13 cells, so only radius 3 tells them apart: 29 against 25.
    const Case cases[] = {{0, 1, 3, 3, 5}, {0, 3, 7, 7, 29}, {1, 3, 7, 7, 25}, {0, 2, 5, 5, 13}, {1, 2, 5, 5, 13},
        {2, 2, 5, 5, 25}, {3, 2, 1, 5, 5}, {0, 0, 1, 1, 1}};
    for (const Case& c : cases) {
        // The 7 is the value written into the set cells, so countOf can look for it.
        auto elements = morphology.createStructuringElements(c.radius, c.type, 7);
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].getWidth(), unsigned(c.width)) << c.type << "/" << c.radius;
        EXPECT_EQ(elements[0].getHeight(), unsigned(c.height)) << c.type << "/" << c.radius;
        EXPECT_EQ(countOf(elements[0], 7), c.cells) << c.type << "/" << c.radius;
    }
    EXPECT_TRUE(morphology.createStructuringElements(1, 5, 1).empty());
    EXPECT_TRUE(morphology.createStructuringElements(-1, 0, 1).empty());
    // Must stand before the type 4 request below, which changes the mode.
    EXPECT_EQ(morphology.mGreyMode, 0);

    // Type 4 gives two grids and does not use the 99: the cells hold the ring number, 0 in the
    // middle, then 1 and 2.
    auto frame = morphology.createStructuringElements(1, 4, 99);
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(rowsOf(frame[0]), std::vector<std::string>({"###", "#.#", "###"}));
    EXPECT_EQ(rowsOf(frame[1]), std::vector<std::string>({"22222", "2###2", "2#.#2", "2###2", "22222"}));
    EXPECT_EQ(morphology.mGreyMode, 1);
    // The additive dilation adds the weights: a single 10 spreads as 10 + weight of its offset.
    CqvGridT<int> spot;
    spot.create(7, 7, 0);
    spot(3, 3) = 10;
    CqvGridT<int> spread = morphology.dilateGrey(spot, frame[1]);
    EXPECT_EQ(spread(3, 3), 10);
    EXPECT_EQ(spread(2, 3), 11);
    // Offset (2, 2) lies in the outer ring: 10 + 2. The corner at (0, 0) is three cells from the
    // spot, out of reach, so it gets 0 + 2 from its zero neighbours.
    EXPECT_EQ(spread(1, 1), 12);
    EXPECT_EQ(spread(0, 0), 2);
}

TEST(RenderMorphology, HoleFilling)
{
    CqvRenderMorphology morphology;
    const CqvGridT<int> outline = gridOf({".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."});
    CqvGridT<int> filled = morphology.fillHoles(outline, 4);
    EXPECT_EQ(rowsOf(filled),
        std::vector<std::string>({".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."}));
    // The opening at (3, 1) joins the inside to the outside even for 4-connected steps, so nothing
    // may be filled.
    const CqvGridT<int> gap = gridOf({".......", ".##.##.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."});
    CqvGridT<int> notFilled = morphology.fillHoles(gap, 4);
    CqvGridT<int> gapCopy = gap;
    EXPECT_EQ(rowsOf(notFilled), rowsOf(gapCopy));
    // The eight outline cells touch only at their corners. Background that moves in 4 directions
    // cannot get in, so the middle fills; with 8 directions it slips through diagonally and the
    // middle stays 0.
    const CqvGridT<int> diamond = gridOf({".......", "...#...", "..#.#..", ".#...#.", "..#.#..", "...#...", "......."});
    CqvGridT<int> at4 = morphology.fillHoles(diamond, 4);
    CqvGridT<int> at8 = morphology.fillHoles(diamond, 8);
    EXPECT_EQ(at4(3, 3), 1);
    EXPECT_EQ(at4(2, 3), 1);
    EXPECT_EQ(at8(3, 3), 0);
    EXPECT_EQ(countOf(at8, 1), 8);

    CqvLogCapture log;
    EXPECT_TRUE(morphology.fillHoles(outline, 6).isEmpty());
    EXPECT_EQ(log.take().size(), 1);
}

TEST(RenderMorphology, FloodFillAgreesWithTheReconstruction)
{
    CqvRenderMorphology morphology;
    std::mt19937 random(17);
    for (int n = 0; n < 200; ++n) {
        // Sizes run from 3 to 14, so there is at least one cell inside the outer frame for the
        // marker.
        const unsigned w = 3 + random() % 12, h = 3 + random() % 12;
        CqvGridT<int> mask;
        mask.create(w, h, 0);
        const unsigned density = 25 + random() % 50;
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) mask(x, y) = (random() % 100) < density ? 1 : 0;
        for (int connectivity : {4, 8}) {
            // The element must spread the background as the connectivity does: the 5-cell cross
            // for 4, the full 3 x 3 square for 8.
            CqvGridT<int> element = morphology.createStructuringElements(1, connectivity == 4 ? 0 : 2, 1).front();
            CqvGridT<int> marker;
            marker.create(w, h, 0);
            // The marker is 0 on the outer frame and 1 inside. Erosion carries the zeros inward
            // but never below the mask, so what stays 1 is the mask and its enclosed holes.
            for (unsigned y = 1; y + 1 < h; ++y)
                for (unsigned x = 1; x + 1 < w; ++x) marker(x, y) = 1;
            CqvGridT<int> reconstructed = morphology.reconstructByErosion(mask, marker, element);
            CqvGridT<int> flooded = morphology.fillHoles(mask, connectivity);
            ASSERT_EQ(rowsOf(flooded), rowsOf(reconstructed)) << n << " at " << connectivity;
        }
    }
}

TEST(RenderMorphology, ClosingAndGreyDilation)
{
    CqvRenderMorphology morphology;
    const CqvGridT<int> square = morphology.createStructuringElements(1, 2, 1).front();
    const CqvGridT<int> holes
        = gridOf({"..####....", ".####.....", ".#.##.....", ".####.....", "..........", ".........."});
    CqvGridT<int> closed = morphology.close(holes, square, 1);
    // The inner hole fills; open ground stays open.
    EXPECT_EQ(closed(2, 2), 1);
    // Dilation leaves (6, 2) at 0, as no set cell touches it, and the erosion then clears (5, 1)
    // again.
    EXPECT_EQ(closed(5, 1), 0);
    EXPECT_EQ(closed(9, 5), 0);
    // The notch lies on the top row: it closes only if the cells beyond the grid do not count as 0
    // in the erosion.
    const CqvGridT<int> notch = gridOf({"##.##", "#####", "#####"});
    CqvGridT<int> notchClosed = morphology.close(notch, square, 1);
    EXPECT_EQ(notchClosed(2, 0), 1);

    // Flat: a disc of radius 1 is the 3 x 3 maximum, corners included.
    const CqvGridT<int> disc = morphology.createStructuringElements(1, 0, 1).front();
    CqvGridT<int> values;
    values.create(9, 7, 0);
    std::mt19937 random(3);
    // Values run from -300 to 699, so a maximum that started from 0 would show up.
    for (unsigned y = 0; y < 7; ++y)
        for (unsigned x = 0; x < 9; ++x) values(x, y) = int(random() % 1000) - 300;
    CqvGridT<int> dilated = morphology.dilateGrey(values, disc);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            int expected = std::numeric_limits<int>::min();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < 9 && y + dy >= 0 && y + dy < 7)
                        expected = std::max(expected, values(unsigned(x + dx), unsigned(y + dy)));
            EXPECT_EQ(dilated(unsigned(x), unsigned(y)), expected) << x << "," << y;
        }
    // An even-sized element reaches further on one side, as the reflected rectangle does.
    CqvGridT<int> wide;
    // All cells are 0 and the 5 still spreads: a flat dilation takes the element's size, not its
    // cells. Width 4 carries column 2 to columns 1 to 4.
    wide.create(4, 1, 0);
    CqvGridT<int> line;
    line.create(9, 1, 0);
    line(2, 0) = 5;
    CqvGridT<int> spread = morphology.dilateGrey(line, wide);
    EXPECT_EQ(rowsOf(spread), std::vector<std::string>({".5555...."}));
}

TEST(RenderMorphology, AreaGrids)
{
    CqvRenderMorphology morphology;
    auto grey = flat<G8>(30, 20, EqvColorMode_Gray, 0);
    // The sample tells its place: row 10, column 6 holds 106. The largest, 199, still fits a byte.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) pixel(*grey, x, y)[0] = (unsigned char)(y * 10 + x % 10);
    // The area is left, top, right, bottom with both ends included: columns 2 to 6, rows 5 to 10.
    // The grid is transposed, its first index being the row.
    CqvGridT<int> exact = morphology.getAreaGrid(*grey, 2, 5, 6, 10, false, 0);
    ASSERT_EQ(exact.getWidth(), 6u); // rows
    ASSERT_EQ(exact.getHeight(), 5u); // columns
    EXPECT_EQ(exact(0, 0), 52);
    EXPECT_EQ(exact(5, 4), 106);
    // The border adds rows only: two above and two below make 10, and (0, 0) is row 3, still
    // column 2.
    CqvGridT<int> bordered = morphology.getAreaGrid(*grey, 2, 5, 6, 10, false, 2);
    ASSERT_EQ(bordered.getWidth(), 10u);
    EXPECT_EQ(bordered(0, 0), 32);
    EXPECT_EQ(bordered(9, 0), 122);
    // An area that starts on row 0 gets no rows above: 11 + 2. One that ends past the last image
    // row gets none below: 16 + 2.
    EXPECT_EQ(morphology.getAreaGrid(*grey, 2, 0, 6, 10, false, 2).getWidth(), 13u);
    EXPECT_EQ(morphology.getAreaGrid(*grey, 2, 5, 6, 20, false, 2).getWidth(), 18u);
    // An area on the last image row takes two border rows below it, as one above the first
    // takes border rows above.
    grey->getLineRef(21)[2][0] = 77;
    CqvGridT<int> lastRow = morphology.getAreaGrid(*grey, 2, 5, 6, 19, false, 2);
    ASSERT_EQ(lastRow.getWidth(), 19u);
    EXPECT_EQ(lastRow(16, 0), 192);
    // Grid row 18 is image row 5 - 2 + 18 = 21, the second border row below the image.
    EXPECT_EQ(lastRow(18, 0), 77);
    // Border rows below an area deep in the border would lie beyond the storage: refused.
    EXPECT_TRUE(morphology.getAreaGrid(*grey, 0, 10, 3, 19 + 23, false, 2).isEmpty());
    EXPECT_EQ(morphology.getAreaGrid(*grey, 2, 5, 6, 18, false, 2).getWidth(), 18u);
    EXPECT_EQ(morphology.getAreaGrid(*grey, 2, 5, 6, 17, false, 2).getWidth(), 17u);
    // Right and bottom are included, so 30 and 20 reach one column and one row into the border.
    CqvGridT<int> whole = morphology.getAreaGrid(*grey, 0, 0, 30, 20, false, 0);
    EXPECT_EQ(whole.getWidth(), 21u);
    EXPECT_EQ(whole.getHeight(), 31u);

    auto rgb = flat<RGBA8>(4, 4, EqvColorMode_RGB, 255);
    pixel(*rgb, 1, 0) = pixelOf<RGBA8>({100, 0, 0, 255});
    CqvGridT<int> grey8 = morphology.getAreaGrid(*rgb, 0, 0, 3, 3, false, 0);
    EXPECT_EQ(grey8(0, 0), 255);
    EXPECT_EQ(grey8(0, 1), 29);
    // With the flag set, colour pixels give 0, even the white ones.
    CqvGridT<int> flagged = morphology.getAreaGrid(*rgb, 0, 0, 3, 3, true, 0);
    EXPECT_EQ(countOf(flagged, 0), 16);
    // The flag leaves one-channel bitmaps alone: they give their samples either way.
    EXPECT_EQ(morphology.getAreaGrid(*grey, 2, 5, 6, 10, true, 0)(5, 4), 106);
    auto grey16 = flat<G16>(4, 4, EqvColorMode_Gray, 40000);
    CqvGridT<int> flaggedGrey16 = morphology.getAreaGrid(*grey16, 0, 0, 3, 3, true, 0);
    EXPECT_EQ(countOf(flaggedGrey16, 40000), 16);
    auto rgb16 = flat<RGB16>(4, 4, EqvColorMode_RGB, 1000);
    EXPECT_EQ(morphology.getAreaGrid(*rgb16, 0, 0, 1, 1, false, 0)(1, 1), 1000);

    CqvLogCapture log;
    // Three refusals, one log entry for each: a left edge one column outside the 23-pixel border,
    // a bottom above the top, and a bottom one row past the border.
    EXPECT_TRUE(morphology.getAreaGrid(*grey, -24, 0, 3, 3, false, 0).isEmpty());
    EXPECT_TRUE(morphology.getAreaGrid(*grey, 0, 5, 3, 3, false, 0).isEmpty());
    EXPECT_TRUE(morphology.getAreaGrid(*grey, 0, 10, 3, 19 + 24, false, 1).isEmpty());
    EXPECT_EQ(log.take().size(), 3);
    EXPECT_TRUE(morphology.getAreaGrid(*flat<F1>(4, 4, EqvColorMode_Gray, 0), 0, 0, 3, 3, false, 0).isEmpty());
    EXPECT_TRUE(morphology.getAreaGrid(*flat<GI8>(4, 4, EqvColorMode_GrayIR, 0), 0, 0, 3, 3, false, 0).isEmpty());
}
