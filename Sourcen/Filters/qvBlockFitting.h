#pragma once

#include "Image/qvPolygonT.h"

class CqvRotatedRectD;

// Places the search windows of the alignment's block matching inside the usable picture: inside
// the bitmap (the bounds) and inside an area given as a turned rectangle. Windows are laid in
// row bands one block height apart and side by side one block width apart; neighbours overlap
// by their margins. A window at (row, column) holds its block at (row + top, column + left).
//
// The setters run before any parallel work; getRowBlocks only reads and may then be called
// from several threads at once.
class CqvBlockFitting
{
public:
    // The largest int: no usable row.
    static constexpr int noRow = 2147483647;

    // Bounds (0, 0, width, height); a negative size puts 0 at the other end.
    void setBounds(int width, int height);
    void setBlockSize(int rows, int columns);
    // Stored as given, negative values too.
    void setMargins(int top, int bottom, int left, int right);
    // The area becomes the rectangle's four turned corners.
    void setArea(const CqvRotatedRectD& rect);
    // Any outline as the area (the turned rectangle is one).
    void setArea(const CqvPolygonD& area) { mArea = area; }

    // The area's bounding rectangle (truncated toward zero) within the bounds; all 0 when empty.
    void getUsableRect(int& left, int& top, int& right, int& bottom) const;
    // The windows of the band whose top row is `row`: their count, the first at `first` and the
    // span's right end in `last`; 0, outputs untouched, when the band holds none.
    int getRowBlocks(int row, int& first, int& last) const;
    // Windows of the bands from startRow while below endRow; the first empty band ends the count.
    int countBlocks(int startRow, int endRow) const;
    // The first row at which the span is as wide as a window; noRow when none is.
    int findFirstUsableRow() const;
    // The start row (within one window height of the first usable row) that fits the most
    // windows, the smaller row on ties; noRow when none fits one.
    int findBestStartRow() const;

    int getWindowHeight() const { return mWindowHeight; }
    int getWindowWidth() const { return mWindowWidth; }

private:
    // The span of the area at row y within the bounds, ends truncated toward zero.
    bool rowSpan(int y, int& left, int& right) const;
    bool isWideEnough(int y) const;
    void updateWindow();

    int mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
    CqvPolygonD mArea;
    int mBlockRows = 0, mBlockColumns = 0;
    int mMarginTop = 0, mMarginBottom = 0, mMarginLeft = 0, mMarginRight = 0;
    int mWindowHeight = 0, mWindowWidth = 0;
};

// The rectangle shrunk on every side by `percent` of its shorter side and normalised; all zeros
// for a rectangle without width or height.
CqvRotatedRectD shrinkRotatedRect(const CqvRotatedRectD& rect, double percent);
