#include "Filters/qvBlockFitting.h"
#include "Image/qvRotatedRectD.h"

#include <gtest/gtest.h>

namespace {
struct SqvRect
{
    int left, top, right, bottom;
    bool operator==(const SqvRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

SqvRect usable(const CqvBlockFitting& fitting)
{
    SqvRect r {};
    fitting.getUsableRect(r.left, r.top, r.right, r.bottom);
    return r;
}

// Blocks of 150 x 150 with margins of 10: windows of 170 x 170.
CqvBlockFitting fittingOf(int width, int height)
{
    CqvBlockFitting fitting;
    fitting.setBounds(width, height);
    fitting.setBlockSize(150, 150);
    fitting.setMargins(10, 10, 10, 10);
    return fitting;
}

CqvPolygonD polygon(std::initializer_list<CqvPointD> points)
{
    return CqvPolygonD(std::vector<CqvPointD>(points));
}
} // namespace

TEST(BlockFitting, BoundsComeFromTheBitmapSizeWithNegativeSizesReversed)
{
    // An area far larger than any bitmap shows the bounds as the usable rectangle.
    struct Case
    {
        int width, height;
        SqvRect expected;
    };
    const Case cases[] = {{1000, 800, {0, 0, 1000, 800}}, {-5, 10, {-5, 0, 0, 10}}, {0, 10, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        CqvBlockFitting fitting;
        fitting.setBounds(c.width, c.height);
        fitting.setArea(CqvRotatedRectD(-5000.0, -5000.0, 5000.0, 5000.0, 0.0));
        EXPECT_TRUE(usable(fitting) == c.expected) << c.width << " x " << c.height;
    }
}

TEST(BlockFitting, WindowIsTheBlockWithItsMargins)
{
    CqvBlockFitting fitting = fittingOf(1000, 800);
    EXPECT_EQ(fitting.getWindowHeight(), 170);
    EXPECT_EQ(fitting.getWindowWidth(), 170);
    fitting.setMargins(-3, 4, 0, 2);
    EXPECT_EQ(fitting.getWindowHeight(), 151);
    EXPECT_EQ(fitting.getWindowWidth(), 152);
}

TEST(BlockFitting, RowBandTakesTheNarrowerOfItsTopAndTheRowBelow)
{
    // Spans [100, 900] at row 0 and [120, 880] at row 170: L 120, R 880, usable 740, four windows.
    CqvBlockFitting fitting = fittingOf(1000, 800);
    fitting.setArea(polygon({{100, 0}, {900, 0}, {880, 170}, {120, 170}}));
    int first = -1, last = -1;
    EXPECT_EQ(fitting.getRowBlocks(0, first, last), 4);
    EXPECT_EQ(first, 120);
    EXPECT_EQ(last, 880);
    // The windows of the band lie one block width apart from the first.
    const int columns[] = {120, 270, 420, 570};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first + i * 150, columns[i]);
}

TEST(BlockFitting, NarrowBandsAndTheBottomEdgeHoldNoWindow)
{
    struct Case
    {
        const char* what;
        double areaWidth;
        int row;
        int expected;
    };
    const Case cases[] = {
        {"usable 149", 169.0, 0, 0},
        {"usable 150", 170.0, 0, 1},
        {"usable 299", 319.0, 0, 1},
        {"usable 300", 320.0, 0, 2},
        // The row below the window is the bounds' bottom, which has no span.
        {"window ending on the bottom", 1000.0, 800 - 170, 0},
        {"window ending one row above", 1000.0, 800 - 171, 6},
        {"row above the bounds", 1000.0, -1, 0},
    };
    for (const Case& c : cases) {
        CqvBlockFitting fitting = fittingOf(1000, 800);
        fitting.setArea(CqvRotatedRectD(0.0, 0.0, c.areaWidth, 2000.0, 0.0));
        int first = -7, last = -7;
        EXPECT_EQ(fitting.getRowBlocks(c.row, first, last), c.expected) << c.what;
        if (c.expected == 0) EXPECT_EQ(first, -7) << c.what;
    }
}

TEST(BlockFitting, CountStopsAtTheFirstEmptyBand)
{
    CqvBlockFitting fitting = fittingOf(1000, 800);
    // A narrow waist between rows 300 and 400 holds no window although the bands below would.
    fitting.setArea(polygon({{0, 0}, {1000, 0}, {1000, 300}, {560, 300}, {560, 400}, {1000, 400}, {1000, 800},
        {0, 800}, {0, 400}, {440, 400}, {440, 300}, {0, 300}}));
    // The band at 150 reaches the waist with the row below it, so only the band at 0 counts.
    EXPECT_EQ(fitting.countBlocks(0, 800), 6);
    EXPECT_EQ(fitting.countBlocks(450, 800), 12);
    CqvBlockFitting narrow = fittingOf(1000, 800);
    narrow.setArea(CqvRotatedRectD(0.0, 0.0, 169.0, 800.0, 0.0));
    EXPECT_EQ(narrow.countBlocks(0, 800), 0);
    EXPECT_EQ(narrow.findFirstUsableRow(), CqvBlockFitting::noRow);
    EXPECT_EQ(narrow.findBestStartRow(), CqvBlockFitting::noRow);
}

TEST(BlockFitting, FirstUsableAndBestStartRows)
{
    // A square of side 400 turned by 45 degrees about (500, 400): its top corner lies at
    // 400 - 200 sqrt 2; the span (ends truncated) first reaches the window's 170 at row 203.
    CqvBlockFitting diamond = fittingOf(1000, 800);
    diamond.setArea(CqvRotatedRectD(300.0, 200.0, 700.0, 600.0, 45.0));
    EXPECT_EQ(diamond.findFirstUsableRow(), 203);

    // An area from row 35.5: row 35 has no span, 36 is the first; every start row within a
    // window height fits four bands of six, so the tie keeps the first.
    CqvBlockFitting shifted = fittingOf(1000, 800);
    shifted.setArea(CqvRotatedRectD(0.0, 35.5, 1000.0, 800.0, 0.0));
    EXPECT_EQ(shifted.findFirstUsableRow(), 36);
    EXPECT_EQ(shifted.findBestStartRow(), 36);
    EXPECT_EQ(shifted.countBlocks(36, usable(shifted).bottom), 24);

    // Rows 0 to 29 fit five bands, row 30 only four: the best start is 0 (the smaller on ties).
    CqvBlockFitting whole = fittingOf(1000, 800);
    whole.setArea(CqvRotatedRectD(0.0, 0.0, 1000.0, 800.0, 0.0));
    EXPECT_EQ(whole.countBlocks(29, 800), 30);
    EXPECT_EQ(whole.countBlocks(30, 800), 24);
    EXPECT_EQ(whole.findBestStartRow(), 0);
}

TEST(BlockFitting, ShrinkingTakesAPercentOfTheShorterSide)
{
    struct Case
    {
        CqvRotatedRectD rect;
        double percent;
        CqvRotatedRectD expected;
    };
    const Case cases[] = {
        {CqvRotatedRectD(0, 0, 1000, 600, 0), 10.0, CqvRotatedRectD(60, 60, 940, 540, 0)},
        {CqvRotatedRectD(0, 0, 1000, 600, 0), 5.0, CqvRotatedRectD(30, 30, 970, 570, 0)},
        {CqvRotatedRectD(10, 10, 10, 600, 30), 10.0, CqvRotatedRectD(0, 0, 0, 0, 0)},
        {CqvRotatedRectD(0, 0, 1000, -1, 0), 10.0, CqvRotatedRectD(0, 0, 0, 0, 0)},
        // Normalised: the angle goes into [-45, 45] by a quarter turn about the centre.
        {CqvRotatedRectD(0, 0, 100, 100, 90), 10.0, CqvRotatedRectD(10, 10, 90, 90, 0)},
    };
    for (const Case& c : cases) {
        const CqvRotatedRectD shrunk = shrinkRotatedRect(c.rect, c.percent);
        EXPECT_TRUE(shrunk.isEqual(c.expected, 1e-9))
            << shrunk.rect().left << " " << shrunk.rect().top << " " << shrunk.rect().right << " "
            << shrunk.rect().bottom << " " << shrunk.angle();
    }
}
