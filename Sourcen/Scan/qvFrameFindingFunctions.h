#pragma once

#include "Image/qvPointT.h"

#include <QtGui/QImage>

class CqvBitmapBase;

// Measurements on a black-and-white rendering of the prescan, used to check that a flatbed
// film holder lies where its geometry expects it. Positions are inches, resolutions dots per
// inch; a position becomes the pixel (trunc(x * resolution x), trunc(y * resolution y)).
namespace qvFrameFindingFunctions {
// The grey every frame-finding check uses: (11 R + 16 G + 5 B) / 32 in integers.
inline int greyOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
}

// The bitmap as an RGB888 image of pure white (grey above 210) and pure black; an all-white
// image of the bitmap's size when it cannot be rendered.
QImage thresholdImage(const CqvBitmapBase* bitmap);

// The centre, in pixels, of the white opening around a position: the midpoint of the last
// white pixels reached walking up, down, left and right. (0, 0) when the start is not white.
CqvPointD determineCenter(QImage image, const CqvPointD& positionInches, const CqvPointD& resolution);

// Share of black pixels in the 0.1 x 0.1 inch square whose top-left is at the position (cut at
// the image's edges); -1 for a null image or a zero resolution, 0 for an empty square.
double blackShare(QImage image, const CqvPointD& positionInches, const CqvPointD& resolution);
} // namespace qvFrameFindingFunctions
