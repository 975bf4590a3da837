// Photo-sized TIFF sources of the image-file road, written with libtiff as other programs write
// them: no profile (sRGB by rule), a resolution in a chosen unit, a smooth picture whose channel
// means are known, or an orange-masked colour negative of it.
#pragma once

#include "../Files/qvTiffFixtures.h"

#include <cmath>

namespace NqvPhotoFiles {
struct SqvPhoto
{
    int width = 3000;
    int height = 2000;
    int bits = 16;
    float resolution = 240.0f;
    uint16_t unit = RESUNIT_INCH;
    // The negative of the picture on an orange mask (red high, blue low), as a film scan holds it.
    bool negative = false;
};

// The photo's sample of channel c at (x, y), scaled to 0 .. 1: ramps that rise to the right
// (red) and downwards (green).
inline double photoSample(const SqvPhoto& photo, int x, int y, int c)
{
    const double fx = double(x) / photo.width;
    const double fy = double(y) / photo.height;
    const double base[3] = {0.15 + 0.6 * fx, 0.1 + 0.55 * fy, 0.2 + 0.4 * (fx * fy)};
    if (!photo.negative) return base[c];
    const double mask[3] = {0.95, 0.7, 0.45};
    return mask[c] * (1.0 - 0.85 * base[c]) + 0.02;
}

inline QString writePhoto(const QString& path, const SqvPhoto& photo)
{
    NqvTiffFixtures::SqvFixture f;
    f.width = uint32_t(photo.width);
    f.height = uint32_t(photo.height);
    f.bits = uint16_t(photo.bits);
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 16;
    const double top = photo.bits == 16 ? 65535.0 : 255.0;
    f.sample = [photo, top](uint32_t x, uint32_t y, uint16_t s) {
        return uint32_t(std::lround(photoSample(photo, int(x), int(y), s) * top));
    };
    f.extraTags = [photo](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, photo.resolution);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, photo.resolution);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, photo.unit);
    };
    return NqvTiffFixtures::writeTiff(path, f) ? path : QString();
}
} // namespace NqvPhotoFiles
