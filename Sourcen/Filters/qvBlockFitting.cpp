/*
 * Works out how many search windows, each a block plus its margins, fit into the part of the area
 * within the bounds, and at which row to start. rowSpan turns one pixel row into a clipped integer
 * span, getRowBlocks combines two such spans into a band of windows, and countBlocks adds up the
 * bands. findBestStartRow compares these totals from the first wide row onward, so bounds, sizes
 * and area must be set beforehand.
 */
#include "Filters/qvBlockFitting.h"

#include "Image/qvRotatedRectD.h"

#include <algorithm>
#include <cmath>

void CqvBlockFitting::setBounds(int width, int height)
{
    mLeft = std::min(width, 0);
    mRight = std::max(width, 0);
    mTop = std::min(height, 0);
    mBottom = std::max(height, 0);
}

void CqvBlockFitting::setBlockSize(int rows, int columns)
{
    mBlockRows = rows;
    mBlockColumns = columns;
    updateWindow();
}

void CqvBlockFitting::setMargins(int top, int bottom, int left, int right)
{
    mMarginTop = top;
    mMarginBottom = bottom;
    mMarginLeft = left;
    mMarginRight = right;
    updateWindow();
}

void CqvBlockFitting::updateWindow()
{
    mWindowHeight = mMarginTop + mBlockRows + mMarginBottom;
    mWindowWidth = mMarginLeft + mBlockColumns + mMarginRight;
}

void CqvBlockFitting::setArea(const CqvRotatedRectD& rect)
{
    mArea = rect.cornerPoints();
}

namespace {
// Truncated toward zero, held within int (corners may be far out or NaN).
int truncatedCoordinate(double v)
{
    // NaN does not equal itself and becomes 0. Clamping before the cast keeps the conversion to
    // int defined: 5e12 becomes 2147483647.
    if (!(v == v)) return 0;
    return int(std::trunc(std::clamp(v, -2147483648.0, 2147483647.0)));
}
} // namespace

bool CqvBlockFitting::rowSpan(int y, int& left, int& right) const
{
    if (y < mTop || y >= mBottom) return false;
    double low = 0.0, high = 0.0;
    if (!mArea.getRowSpan(double(y), &low, &high)) return false;
    left = std::max(mLeft, truncatedCoordinate(low));
    right = std::min(mRight, truncatedCoordinate(high));
    return left <= right;
}

void CqvBlockFitting::getUsableRect(int& left, int& top, int& right, int& bottom) const
{
    const CqvRectD bounds = mArea.getBoundingRect();
    left = std::max(mLeft, truncatedCoordinate(bounds.left));
    top = std::max(mTop, truncatedCoordinate(bounds.top));
    right = std::min(mRight, truncatedCoordinate(bounds.right));
    bottom = std::min(mBottom, truncatedCoordinate(bounds.bottom));
    if (left >= right || top >= bottom) left = top = right = bottom = 0;
}

int CqvBlockFitting::getRowBlocks(int row, int& first, int& last) const
{
    int topLeft = 0, topRight = 0, belowLeft = 0, belowRight = 0;
    // The row below the window must be inside too: the window's bottom edge lies on it.
    const qint64 below = qint64(row) + mWindowHeight;
    if (below > 2147483647 || below < -2147483647 - 1) return 0;
    if (!rowSpan(row, topLeft, topRight) || !rowSpan(int(below), belowLeft, belowRight)) return 0;
    // Only the two edge rows are measured; in a convex outline such as the turned rectangle, the
    // rows between reach at least as far as this common span.
    const qint64 l = std::max(topLeft, belowLeft);
    const qint64 r = std::min(topRight, belowRight);
    // The outer margins count once, because neighbours overlap by theirs. A span of 10 to 110 with
    // side margins of 5 and blocks of 20 columns leaves 90 columns, so 4 windows start at 10, 30,
    // 50 and 70, and the last ends at 100.
    const qint64 usable = r - l - mMarginRight - mMarginLeft;
    if (mBlockColumns <= 0 || usable < mBlockColumns) return 0;
    first = int(l);
    last = int(r);
    return int(usable / mBlockColumns);
}

int CqvBlockFitting::countBlocks(int startRow, int endRow) const
{
    int total = 0;
    int first = 0, last = 0;
    // A band that holds no window ends the count; a block height of 0 would never move on.
    for (qint64 row = startRow; row < endRow; row += mBlockRows) {
        const int n = getRowBlocks(int(row), first, last);
        if (n == 0) break;
        total += n;
        if (mBlockRows <= 0) break;
    }
    return total;
}

bool CqvBlockFitting::isWideEnough(int y) const
{
    int left = 0, right = 0;
    return rowSpan(y, left, right) && qint64(right) - left >= mWindowWidth;
}

int CqvBlockFitting::findFirstUsableRow() const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getUsableRect(left, top, right, bottom);
    // Coarse steps of a window height find a wide row, the halving then the first one.
    const qint64 step = std::max(mWindowHeight, 1);
    qint64 found = -1;
    for (qint64 y = top; y < bottom; y += step)
        if (isWideEnough(int(y))) {
            found = y;
            break;
        }
    if (found < 0) return noRow;
    // The probe before `found`, if there was one, was not wide, so the first wide row is at most a
    // window height back. With top 0 and height 32, a hit at 64 leaves rows 33 to 64. The halving
    // relies on rows staying wide from the first wide one up to `found`.
    qint64 lo = std::max<qint64>(top, found - mWindowHeight + 1);
    qint64 hi = std::min<qint64>(found, bottom);
    while (lo != hi) {
        const qint64 mid = (lo + hi) / 2;
        if (isWideEnough(int(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return int(hi);
}

int CqvBlockFitting::findBestStartRow() const
{
    const int first = findFirstUsableRow();
    if (first == noRow) return noRow;
    int left = 0, top = 0, right = 0, bottom = 0;
    getUsableRect(left, top, right, bottom);
    int best = noRow, bestCount = 0;
    for (qint64 row = first; row < qint64(first) + mWindowHeight; ++row) {
        const int n = countBlocks(int(row), bottom);
        // Strictly more: counts of 12, 14 and 14 keep the second row.
        if (n > bestCount) {
            best = int(row);
            bestCount = n;
        }
        if (n == 0) break;
    }
    return best;
}

CqvRotatedRectD shrinkRotatedRect(const CqvRotatedRectD& rect, double percent)
{
    const CqvRectD r = rect.rect();
    const double width = r.right - r.left, height = r.bottom - r.top;
    // Written as negations so that a NaN size also ends here.
    if (!(width > 0.0) || !(height > 0.0)) return CqvRotatedRectD(0.0, 0.0, 0.0, 0.0, 0.0);
    // For 200 by 100 and 10 percent, m is 10 and the result 180 by 80 at the same angle.
    const double m = std::min(width, height) * percent / 100.0;
    CqvRotatedRectD shrunk(r.left + m, r.top + m, r.right - m, r.bottom - m, rect.angle());
    shrunk.normalize();
    return shrunk;
}
