#pragma once

#include "Scan/qvQuadrilateralGeometry.h"

#include <vector>

class CqvBitmapBase;

// What a candidate region of the prescan holds, decided from its size in centimetres: a grid
// of mounted slides (5 cm cells, one picture found in each), a large mount with one
// medium-format picture, a film strip (cut into its pictures), or something in which smaller
// objects stand out (cut out upright and searched again). Quadrilaterals in prescan pixels; an
// empty list means the region holds no further pictures and stays as it is.
namespace NqvCandidateRegionAnalysis {
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

// `mode` the caller's analysis mode; `wholeAnalysis` looks for the largest plausible picture of
// the whole region instead (at most one).
std::vector<Polygon> analyzeCandidateRegion(
    const Polygon& region, const CqvBitmapBase* bitmap, double ppcm, int mode, bool wholeAnalysis);

// The region topLeft .. bottomRight (source pixels) turned upright about `centre` by `angle`
// into dst at source point + offset, bilinear in sixteenths of a pixel over every byte of the
// pixels. Destination pixels outside dst, and those whose source lies within 2 pixels of the
// source's edge, are not written: the caller starts dst zeroed. Always true.
bool extractRotatedRegion(const unsigned char* src, int srcWidth, int srcHeight, int srcBytesPerLine,
    unsigned char* dst, int dstWidth, int dstHeight, int dstBytesPerLine, int bytesPerPixel, Point topLeft,
    Point bottomRight, const Point& centre, const Point& offset, double angle);

// The window of the nominal size |nominal - origin| (or turned, when that scores higher and
// `tryTurned`) that stands out most from the border tone of a 32-bit ARGB cell. The cell's
// pixels are stretched in place so that the border tone becomes 0. One quadrilateral.
std::vector<Polygon> findPictureInCell(unsigned char* cell, int width, int height, int bytesPerLine,
    const Point& origin, const Point& nominal, bool tryTurned);
} // namespace NqvCandidateRegionAnalysis
