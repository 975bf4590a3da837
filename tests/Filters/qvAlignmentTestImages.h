#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <algorithm>
#include <memory>

// Pictures for the alignment tests: a textured 16-bit picture, its infrared moved by a known
// offset with noise and dust, and a second exposure moved and brightened.
namespace NqvAlignmentTestImages {
using NqvTestPixels::G16;
using NqvTestPixels::RGB16;

inline unsigned hashOf(int x, int y, int salt)
{
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ unsigned(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Channel c of the picture at (x, y), defined everywhere so that moved copies need no edge rule:
// 4 x 4 cells of random level, so that the texture is coarse enough for the infrared's grey.
inline int pictureSample(int x, int y, int c)
{
    return 2000 + int(hashOf(x >> 2, y >> 2, c) % 40000u);
}

inline std::unique_ptr<CqvBitmapT<RGB16>> makePicture(int width, int height, double dpi)
{
    auto image = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y) {
        RGB16* row = image->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[x][c] = (unsigned short)pictureSample(x, y, c);
    }
    image->setResolutionUnchecked({dpi, dpi});
    return image;
}

// The picture's grey moved by (dx, dy): infrared pixel (y + dy, x + dx) shows the picture's
// (y, x); with noise of up to +-400 and dark dust every 97th pixel.
inline std::unique_ptr<CqvBitmapT<G16>> makeInfrared(int width, int height, int dx, int dy)
{
    auto infrared = NqvTestBitmaps::makeBitmap<G16>(width, height, EqvColorMode_Gray);
    for (int y = 0; y < height; ++y) {
        G16* row = infrared->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            const int sx = x - dx, sy = y - dy;
            int v = (pictureSample(sx, sy, 0) + pictureSample(sx, sy, 1) + pictureSample(sx, sy, 2)) / 3;
            v += int(hashOf(x, y, 7) % 801u) - 400;
            if (hashOf(x, y, 9) % 97u == 0) v = 900;
            row[x][0] = (unsigned short)std::clamp(v, 0, 65535);
        }
    }
    return infrared;
}

// The second exposure: the picture x 2 plus noise of up to +-300, clipped at 65535, moved by
// (dx, dy) as the infrared above.
inline int secondExposureSample(int x, int y, int c, int dx, int dy)
{
    const int v = 2 * pictureSample(x - dx, y - dy, c) + int(hashOf(x, y, 11 + c) % 601u) - 300;
    return std::clamp(v, 0, 65535);
}

inline std::unique_ptr<CqvBitmapT<RGB16>> makeSecondExposure(
    int width, int height, double dpi, int dx, int dy)
{
    auto second = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y) {
        RGB16* row = second->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[x][c] = (unsigned short)secondExposureSample(x, y, c, dx, dy);
    }
    second->setResolutionUnchecked({dpi, dpi});
    return second;
}
} // namespace NqvAlignmentTestImages
