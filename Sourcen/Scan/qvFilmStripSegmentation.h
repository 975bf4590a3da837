#pragma once

#include "Scan/qvQuadrilateralGeometry.h"

#include <vector>

// The pictures of an upright film strip. The strip is a 32-bit image in the QImage ARGB32 layout
// (0xAARRGGBB per pixel); `vertical` strips run top to bottom. The nominal picture size is
// |nominal - origin| per axis, limited to the strip. The content starts after the near-black
// or near-white pixels on the centre line; the most uniform three lines within 1.5 pictures of
// it are the film base between two pictures (the gap), whose colour is remembered; then one
// picture-sized window after another is placed where it holds the fewest pixels that look like
// gap or like empty black or white. Quadrilaterals in strip pixels, in the order found.
namespace NqvFilmStripSegmentation {
std::vector<NqvQuadGeometry::Polygon> segmentFilmStrip(const unsigned char* image, int width, int height,
    int bytesPerLine, const NqvQuadGeometry::Point& origin, const NqvQuadGeometry::Point& nominal, bool vertical);

// The window counts of segmentFilmStrip step by step, each window counted pixel by pixel: the
// reference the summed-area form is tested against. Returns, for every window the search
// visits in its order, the count; only for tests.
std::vector<unsigned> directWindowCounts(const unsigned char* image, int width, int height, int bytesPerLine,
    int windowAlong, int windowAcross, int alongFirst, int alongEnd, bool vertical, const int gapColour[3],
    float gapVariation);
std::vector<unsigned> tableWindowCounts(const unsigned char* image, int width, int height, int bytesPerLine,
    int windowAlong, int windowAcross, int alongFirst, int alongEnd, bool vertical, const int gapColour[3],
    float gapVariation);
} // namespace NqvFilmStripSegmentation
