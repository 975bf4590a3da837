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

// The spaces a written positive is judged in: Adobe RGB (1998), the space of the negative
// conversion's positive and of the window's files, and sRGB, the colour server's default output.
enum class EqvSpace { AdobeRgb, Srgb };

// Linear light of an 8-bit level.
inline double decodeLevel(double level, EqvSpace space)
{
    const double v = std::min(std::max(level / 255.0, 0.0), 1.0);
    return space == EqvSpace::Srgb ? decodeSrgb(v) : std::pow(v, 563.0 / 256.0);
}

// CIE XYZ (D65, white Y = 1) of linear light in a space's primaries.
inline std::array<double, 3> xyzOfLinear(const std::array<double, 3>& rgb, EqvSpace space)
{
    static const double adobe[3][3] = {{0.5767, 0.1856, 0.1882}, {0.2974, 0.6273, 0.0753}, {0.0270, 0.0707, 0.9911}};
    static const double srgb[3][3] = {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
    const double(&m)[3][3] = space == EqvSpace::Srgb ? srgb : adobe;
    std::array<double, 3> xyz {};
    for (int i = 0; i < 3; ++i) xyz[size_t(i)] = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
    return xyz;
}

// CIE XYZ of 8-bit levels.
inline std::array<double, 3> xyzOf(const std::array<double, 3>& levels, EqvSpace space)
{
    return xyzOfLinear(
        {decodeLevel(levels[0], space), decodeLevel(levels[1], space), decodeLevel(levels[2], space)}, space);
}

// L* of 8-bit levels.
inline double lightness(const std::array<double, 3>& levels, EqvSpace space = EqvSpace::AdobeRgb)
{
    return lightnessOfLuminance(xyzOf(levels, space)[1]);
}

// CIE L*a*b* (D65) of 8-bit levels.
inline std::array<double, 3> labOf(const std::array<double, 3>& levels, EqvSpace space)
{
    const std::array<double, 3> xyz = xyzOf(levels, space);
    const double white[3] = {0.95047, 1.0, 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i) {
        const double t = xyz[size_t(i)] / white[i];
        f[i] = t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

inline double chromaOf(const std::array<double, 3>& lab)
{
    return std::hypot(lab[1], lab[2]);
}

// The CIEDE2000 colour difference.
inline double deltaE2000(const std::array<double, 3>& p, const std::array<double, 3>& q)
{
    const double pi = 3.14159265358979323846;
    const double deg = pi / 180.0;
    const double c1 = chromaOf(p), c2 = chromaOf(q), cMean = (c1 + c2) / 2.0;
    const double c7 = std::pow(cMean, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p[1], a2 = (1.0 + g) * q[1];
    const double cp1 = std::hypot(a1, p[2]), cp2 = std::hypot(a2, q[2]);
    const auto hueOf = [&](double a, double b) {
        if (a == 0.0 && b == 0.0) return 0.0;
        const double h = std::atan2(b, a) / deg;
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hueOf(a1, p[2]), h2 = hueOf(a2, q[2]);
    const double dL = q[0] - p[0], dC = cp2 - cp1;
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(dh / 2.0 * deg);
    const double lMean = (p[0] + q[0]) / 2.0, cpMean = (cp1 + cp2) / 2.0;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos((hMean - 30.0) * deg) + 0.24 * std::cos(2.0 * hMean * deg)
        + 0.32 * std::cos((3.0 * hMean + 6.0) * deg) - 0.20 * std::cos((4.0 * hMean - 63.0) * deg);
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(2.0 * dTheta * deg) * rc;
    const double x = dL / sl, y = dC / sc, z = dH / sh;
    return std::sqrt(x * x + y * y + z * z + rt * y * z);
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

// What is judged of a positive written in `space`: the film base, the grey steps, the share of
// the exposed picture's pixels that have a channel at 0 or 255, and the photographs' colours
// against the scene's (on a grid of every 6th pixel): the mean CIEDE2000 difference and the mean
// chroma of both.
struct SqvJudged
{
    EqvSpace space = EqvSpace::AdobeRgb;
    F::SqvReading reading;
    double clipped = 0.0;
    double colourDifference = 0.0;
    double chroma = 0.0;
    double sceneChroma = 0.0;
};

// The scene's 8-bit sRGB levels at (x, y).
inline std::array<double, 3> sceneLevels(int x, int y)
{
    return {F::sceneValue(x, y, 0) * 255.0, F::sceneValue(x, y, 1) * 255.0, F::sceneValue(x, y, 2) * 255.0};
}

inline SqvJudged judge(const CqvBitmapBase& positive, EqvSpace space = EqvSpace::AdobeRgb)
{
    SqvJudged j;
    j.space = space;
    j.reading = F::readPositive(positive);
    const int width = positive.getWidth(), height = positive.getHeight();
    const auto levelsAt = [&](int x, int y) {
        CqvPixelT<unsigned short, 3, 65535> p;
        positive.getPixel(CqvPointT<int>(x, y), p);
        return std::array<double, 3> {p[0] / 257.0, p[1] / 257.0, p[2] / 257.0};
    };
    qint64 inside = 0, clipped = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!insidePicture(x, y, width, height)) continue;
            ++inside;
            bool atAnEnd = false;
            for (const double level : levelsAt(x, y)) {
                const long rounded = std::lround(level);
                atAnEnd |= rounded == 0 || rounded == 255;
            }
            if (atAnEnd) ++clipped;
        }
    j.clipped = inside ? double(clipped) / double(inside) : 1.0;
    // The photographs, a few pixels away from their edges.
    double difference = 0.0, chroma = 0.0, sceneChroma = 0.0;
    int count = 0;
    for (int sy = F::kBorder + 6; sy < F::kStepsTop - 6; sy += 6)
        for (int sx = F::kBorder + 6; sx < F::kWidth - F::kBorder - 6; sx += 6) {
            const int x = int((sx + 0.5) * width / F::kWidth), y = int((sy + 0.5) * height / F::kHeight);
            const std::array<double, 3> scene = labOf(sceneLevels(sx, sy), EqvSpace::Srgb);
            const std::array<double, 3> shown = labOf(levelsAt(x, y), space);
            difference += deltaE2000(scene, shown);
            chroma += chromaOf(shown);
            sceneChroma += chromaOf(scene);
            ++count;
        }
    j.colourDifference = difference / std::max(count, 1);
    j.chroma = chroma / std::max(count, 1);
    j.sceneChroma = sceneChroma / std::max(count, 1);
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
            lightness(v, j.space));
        text += line;
    }
    std::snprintf(line, sizeof line, "; film base %s; clipped %.1f %%", F::describe(j.reading.filmBase).c_str(),
        100.0 * j.clipped);
    text += line;
    std::snprintf(line, sizeof line, "; photographs: dE00 %.1f, C* %.1f (scene %.1f)", j.colourDifference, j.chroma,
        j.sceneChroma);
    return text + line;
}

// The scene's tones: every grey step within 10 of the scene's L*, neutral (red and green within
// 4 levels of blue), the film base black, and no more clipped pixels than the scene has, plus 2
// points; the photographs' colours near the scene's (a mean CIEDE2000 of 5 at most) and not more
// colourful than a positive a little brighter than the scene makes them (mean chroma at most
// 15 % above the scene's).
inline void expectTheScenesTones(const SqvJudged& j, const std::string& road)
{
    for (int s = 0; s < NqvModelNegative::kSteps; ++s) {
        const auto& v = j.reading.steps[size_t(s)];
        EXPECT_NEAR(lightness(v, j.space), sceneStepLightness(s), 10.0) << road << ", step " << s << ": " << describe(j);
        EXPECT_LE(std::fabs(v[0] - v[2]), 4.0) << road << ", step " << s << ": " << describe(j);
        EXPECT_LE(std::fabs(v[1] - v[2]), 4.0) << road << ", step " << s << ": " << describe(j);
    }
    for (int c = 0; c < 3; ++c) EXPECT_LE(j.reading.filmBase[size_t(c)], 8.0) << road << ": " << describe(j);
    EXPECT_LE(j.clipped, sceneClipped() + 0.02) << road << ": " << describe(j);
    EXPECT_LE(j.colourDifference, 5.0) << road << ": " << describe(j);
    EXPECT_LE(j.chroma, 1.15 * j.sceneChroma) << road << ": " << describe(j);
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
