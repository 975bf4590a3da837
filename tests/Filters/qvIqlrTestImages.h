#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"

#include <cmath>
#include <memory>
#include <vector>

// Pictures for the infrared parts' tests: a 16-bit RGB picture of flat patches among gradients,
// and its infrared drawn as (c0 + sum ck Sk^(1/3))^3, so that a perfect decorrelation leaves the
// infrared flat at c0^3 (times the scale) wherever the law holds.
namespace NqvIqlrTestImages {
using NqvTestPixels::G16;
using NqvTestPixels::RGB16;

// The colour of pixel (x, y): patches of 40 x 40 with 8-pixel gradient seams between them.
inline void colourAt(int x, int y, int& r, int& g, int& b)
{
    const int px = x / 48, py = y / 48;
    const int ix = x % 48, iy = y % 48;
    r = 9000 + ((px * 7 + py * 3) % 11) * 4700;
    g = 8000 + ((px * 5 + py * 9) % 13) * 4100;
    b = 7000 + ((px * 3 + py * 5) % 7) * 8200;
    if (ix >= 40 || iy >= 40) {
        // The seams ramp steeply, so no grid point there is flat.
        const int t = (ix >= 40 ? ix - 40 : 0) + (iy >= 40 ? iy - 40 : 0);
        r = (r + t * 4500) % 60000 + 2000;
        g = (g + t * 6100) % 60000 + 2000;
        b = (b + t * 3700) % 60000 + 2000;
    }
}

inline std::unique_ptr<CqvBitmapT<RGB16>> makePicture(int width, int height)
{
    auto image = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y) {
        RGB16* row = image->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            int r, g, b;
            colourAt(x, y, r, g, b);
            row[x][0] = (unsigned short)r;
            row[x][1] = (unsigned short)g;
            row[x][2] = (unsigned short)b;
        }
    }
    return image;
}

// The infrared of the law with coefficients c (constant first, then red, green, blue).
inline std::unique_ptr<CqvBitmapT<G16>> makeInfrared(const CqvBitmapT<RGB16>& image, const double c[4])
{
    auto infrared = NqvTestBitmaps::makeBitmap<G16>(image.getWidth(), image.getHeight(), EqvColorMode_Gray);
    for (int y = 0; y < image.getHeight(); ++y) {
        const RGB16* in = image.getLineRef(y).get();
        G16* out = infrared->getLineRef(y).get();
        for (int x = 0; x < image.getWidth(); ++x) {
            double v = c[0];
            for (int k = 0; k < 3; ++k) v += c[k + 1] * std::cbrt(double(in[x][k]));
            out[x][0] = (unsigned short)std::lround(std::min(65535.0, v * v * v));
        }
    }
    return infrared;
}
} // namespace NqvIqlrTestImages
