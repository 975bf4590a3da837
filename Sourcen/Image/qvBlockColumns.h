#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>

// The columns of a block written with its source column 0 at destination column x: source
// columns sourceStart to sourceStart + width - 1 go to destination columns destinationStart
// on, so that source column c lands at x + c and nothing lands outside the destination. Every
// block road (same-type rows, polygon rows, conversions) clips through clip(), so that all of
// them write the same columns.
struct SqvBlockColumns
{
    int sourceStart = 0;
    int destinationStart = 0;
    int width = 0;

    // False when no column of the block lies inside the destination's columns -border to
    // destinationWidth + border - 1 (border 0: its image). In 64 bits: a position near the int
    // limits must neither wrap into the image nor give a start beyond the int range.
    static bool clip(int x, int sourceWidth, int destinationWidth, SqvBlockColumns* columns, int border = 0)
    {
        const qint64 lowest = -qint64(border);
        const qint64 sourceStart = std::max<qint64>(lowest - x, 0);
        const qint64 destinationStart = std::max<qint64>(x, lowest);
        const qint64 width
            = std::min<qint64>(sourceWidth - sourceStart, qint64(destinationWidth) + border - destinationStart);
        if (width <= 0) return false;
        columns->sourceStart = int(sourceStart);
        columns->destinationStart = int(destinationStart);
        columns->width = int(width);
        return true;
    }
};
