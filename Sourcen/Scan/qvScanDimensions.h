#pragma once

#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

// The dimensions of a scan frame that one undo step of the frame editor or the preview's
// frame tools restores: output resolution, area, scale and the three locks.
struct SqvScanDimensions
{
    double outResDPI = 0.0;
    CqvRotatedRectD area;
    CqvSizeD scale {1.0, 1.0};
    bool lockScaleXY = true;
    bool lockOutSizeX = false;
    bool lockOutSizeY = false;

    // Exact comparison: an undo step records any change, however small.
    friend bool operator==(const SqvScanDimensions& a, const SqvScanDimensions& b)
    {
        const bool sameRes = a.outResDPI == b.outResDPI || (a.outResDPI != a.outResDPI && b.outResDPI != b.outResDPI);
        return sameRes && a.area == b.area && a.scale.width == b.scale.width && a.scale.height == b.scale.height
            && a.lockScaleXY == b.lockScaleXY && a.lockOutSizeX == b.lockOutSizeX && a.lockOutSizeY == b.lockOutSizeY;
    }
    friend bool operator!=(const SqvScanDimensions& a, const SqvScanDimensions& b) { return !(a == b); }
};
