#pragma once

#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Image/qvBitmapBase.h"
#include "qvModelNegative.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <tiffio.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Real film, as film makes a negative: the density of each layer grows with the logarithm of
// the exposure, above the fog and the mask of the film base, and bends into a soft shoulder
// near its densest. The scene is the framed one of qvModelNegative.h (two warm photographs over
// six neutral grey steps, inside a border of unexposed film); its values are sRGB, and the
// exposure H of a layer is the scene's linear light in that channel.
namespace NqvModelFilm {
namespace F = NqvModelNegative::NqvFramed;

struct SqvFilm
{
    const char* name;
    double gamma[3]; // the contrast of the red, green and blue layers
    double base[3]; // what the film base with its fog (and mask) passes per layer
};

// Two colour negatives with an orange mask and a black-and-white one (silver, no mask).
constexpr SqvFilm kFilmA {"A", {0.62, 0.60, 0.58}, {0.92, 0.58, 0.36}};
constexpr SqvFilm kFilmB {"B", {0.70, 0.65, 0.60}, {0.85, 0.62, 0.40}};
constexpr SqvFilm kFilmG {"G", {0.65, 0.65, 0.65}, {0.55, 0.55, 0.55}};

// The exposure that stands for no light at all in the film's log response, the toe.
constexpr double kToe = 0.004;
constexpr double kKnee = 1.8;
constexpr double kShoulder = 0.4; // the density stays below kKnee + kShoulder = 2.2

inline double decodeSrgb(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double lightnessOfLuminance(double y)
{
    return y <= 216.0 / 24389.0 ? y * 24389.0 / 27.0 : 116.0 * std::cbrt(y) - 16.0;
}

// L* of 8-bit levels in Adobe RGB (1998), the space the program's negative conversion gives
// its positive in (its gamma 563/256, its luminance weights).
inline double lightness(const std::array<double, 3>& adobeLevels)
{
    const auto decode = [](double level) { return std::pow(level / 255.0, 563.0 / 256.0); };
    return lightnessOfLuminance(
        0.2974 * decode(adobeLevels[0]) + 0.6273 * decode(adobeLevels[1]) + 0.0753 * decode(adobeLevels[2]));
}

// The density of layer c for exposure h: fog and mask, the log response, the shoulder (slope 1
// at the knee, smoothly below 2.2).
inline double density(const SqvFilm& film, int c, double h)
{
    const double d = -std::log10(film.base[c]) + film.gamma[c] * std::log10((h + kToe) / kToe);
    return d <= kKnee ? d : kKnee + kShoulder * std::tanh((d - kKnee) / kShoulder);
}

// The 16-bit sample of channel c at (x, y) of the film's negative of the framed scene.
inline quint16 sample(const SqvFilm& film, int x, int y, int c)
{
    const double h = decodeSrgb(F::sceneValue(x, y, c));
    return quint16(std::lround(std::pow(10.0, -density(film, c, h)) * 65535.0));
}

// The negative as a film scanner writes it: a 16-bit RGB TIFF without a colour profile, at
// 300 ppi. `at(x, y, c)` gives the samples.
template<class At>
bool writeTiff(const QString& path, int width, int height, At at)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff) return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    std::vector<uint16_t> row(size_t(width) * 3);
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + size_t(c)] = at(x, y, c);
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

inline bool writeFilm(const QString& path, const SqvFilm& film)
{
    return writeTiff(path, F::kWidth, F::kHeight, [&](int x, int y, int c) { return sample(film, x, y, c); });
}

// The earlier model negative (density linear in the scene's value) of the same framed scene.
inline bool writeEarlierModel(const QString& path)
{
    return writeTiff(path, F::kWidth, F::kHeight, [](int x, int y, int c) { return F::sample(x, y, c); });
}

// The exposed picture inside the border, as a fraction of any size of it.
inline bool insidePicture(int x, int y, int width, int height)
{
    const double fx = (x + 0.5) / width * F::kWidth, fy = (y + 0.5) / height * F::kHeight;
    return fx >= F::kBorder && fy >= F::kBorder && fx < F::kWidth - F::kBorder && fy < F::kHeight - F::kBorder;
}

// What is judged of a positive in Adobe RGB, the program's space for it: the film base, the grey
// steps, and the share of the exposed picture's pixels that have a channel at 0 or 255. (In a
// smaller space such as sRGB the picture's saturated reds lie outside it, which is no matter of
// the film's tones.)
struct SqvJudged
{
    F::SqvReading reading;
    double clipped = 0.0;
};

inline SqvJudged judge(const CqvBitmapBase& srgb)
{
    SqvJudged j;
    j.reading = F::readPositive(srgb);
    const int width = srgb.getWidth(), height = srgb.getHeight();
    qint64 inside = 0, clipped = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!insidePicture(x, y, width, height)) continue;
            ++inside;
            CqvPixelT<unsigned short, 3, 65535> p;
            srgb.getPixel(CqvPointT<int>(x, y), p);
            bool atAnEnd = false;
            for (int c = 0; c < 3; ++c) {
                const long level = std::lround(p[c] / 257.0);
                atAnEnd |= level == 0 || level == 255;
            }
            if (atAnEnd) ++clipped;
        }
    j.clipped = inside ? double(clipped) / double(inside) : 1.0;
    return j;
}

// The same share of the scene itself, its values in 8 bits.
inline double sceneClipped()
{
    qint64 inside = 0, clipped = 0;
    for (int y = 0; y < F::kHeight; ++y)
        for (int x = 0; x < F::kWidth; ++x) {
            if (!insidePicture(x, y, F::kWidth, F::kHeight)) continue;
            ++inside;
            bool atAnEnd = false;
            for (int c = 0; c < 3; ++c) {
                const long level = std::lround(F::sceneValue(x, y, c) * 255.0);
                atAnEnd |= level == 0 || level == 255;
            }
            if (atAnEnd) ++clipped;
        }
    return double(clipped) / double(inside);
}

// The scene's grey step in sRGB.
inline double sceneStepLightness(int step)
{
    return lightnessOfLuminance(decodeSrgb(NqvModelNegative::stepValue(step)));
}

inline std::string describe(const SqvJudged& j)
{
    std::string text;
    char line[96];
    for (int s = 0; s < NqvModelNegative::kSteps; ++s) {
        const auto& v = j.reading.steps[size_t(s)];
        std::snprintf(line, sizeof line, "%s%.1f/%.1f/%.1f (L* %.1f)", s ? ", " : "steps ", v[0], v[1], v[2],
            lightness(v));
        text += line;
    }
    std::snprintf(line, sizeof line, "; film base %s; clipped %.1f %%", F::describe(j.reading.filmBase).c_str(),
        100.0 * j.clipped);
    return text + line;
}

// The scene's tones: every grey step within 10 of the scene's L*, neutral (red and green within
// 4 levels of blue), the film base black, and no more clipped pixels than the scene has, plus 2
// points.
inline void expectTheScenesTones(const SqvJudged& j, const std::string& road)
{
    for (int s = 0; s < NqvModelNegative::kSteps; ++s) {
        const auto& v = j.reading.steps[size_t(s)];
        EXPECT_NEAR(lightness(v), sceneStepLightness(s), 10.0) << road << ", step " << s << ": " << describe(j);
        EXPECT_LE(std::fabs(v[0] - v[2]), 4.0) << road << ", step " << s << ": " << describe(j);
        EXPECT_LE(std::fabs(v[1] - v[2]), 4.0) << road << ", step " << s << ": " << describe(j);
    }
    for (int c = 0; c < 3; ++c) EXPECT_LE(j.reading.filmBase[size_t(c)], 8.0) << road << ": " << describe(j);
    EXPECT_LE(j.clipped, sceneClipped() + 0.02) << road << ": " << describe(j);
}
// The colour server's preset for negatives: the negative conversion alone, its analysis asked
// for on every picture.
inline SqvProcessParameters negativeConversionPreset()
{
    SqvProcessParameters p;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(NqvControlId::qvTonaquist),
        QLatin1String(NqvProcessList::endMarker), p.processList);
    CqvParameterSet tonaquist;
    tonaquist.setValue("FilterName", NqvControlId::qvTonaquist);
    tonaquist.setValue("IsAutoMode", true);
    tonaquist.setValue("ForceExpansionDetection", true);
    p.filterList.push_back({EqvFilterTypeId_Tonaquist, tonaquist});
    return p;
}
} // namespace NqvModelFilm
