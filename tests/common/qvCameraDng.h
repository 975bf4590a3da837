#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

// Linear DNG files as a camera (or a raw converter) writes them: an 8-bit sRGB thumbnail in
// IFD0 with the capture tags, the colour tags and the Exif directory, and the demosaiced picture
// of camera-native linear values (LinearRaw) in a sub-directory. The picture is a 24-patch colour
// chart of 6 x 4 fields with a neutral row; what the camera saw is known as sRGB numbers, so a
// developed picture is judged against them by CIEDE2000.
namespace NqvCameraDng {
// The chart's patches as sRGB numbers, row by row; the fourth row is the neutral row.
inline const std::array<std::array<int, 3>, 24>& chartSrgb()
{
    static const std::array<std::array<int, 3>, 24> chart {{{115, 82, 68}, {194, 150, 130}, {98, 122, 157},
        {87, 108, 67}, {133, 128, 177}, {103, 189, 170}, {214, 126, 44}, {80, 91, 166}, {193, 90, 99}, {94, 60, 108},
        {157, 188, 64}, {224, 163, 46}, {56, 61, 150}, {70, 148, 73}, {175, 54, 60}, {231, 199, 31}, {187, 86, 149},
        {8, 133, 161}, {243, 243, 242}, {200, 200, 200}, {160, 160, 160}, {122, 122, 121}, {85, 85, 85},
        {52, 52, 52}}};
    return chart;
}
constexpr int kChartColumns = 6;
constexpr int kChartRows = 4;

// The patch under the stored (unturned) pixel (x, y) of a picture of width x height.
inline int patchAt(int x, int y, int width, int height)
{
    return std::min(kChartRows - 1, y * kChartRows / height) * kChartColumns
        + std::min(kChartColumns - 1, x * kChartColumns / width);
}

// The centre of patch p in an upright picture of width x height.
inline std::array<int, 2> patchCentre(int p, int width, int height)
{
    return {(2 * (p % kChartColumns) + 1) * width / (2 * kChartColumns),
        (2 * (p / kChartColumns) + 1) * height / (2 * kChartRows)};
}

// The camera's XYZ (D65) to camera-native matrix, as ColorMatrix1 under CalibrationIlluminant1 D65.
constexpr double kColorMatrix[3][3] = {{0.6444, -0.0904, -0.0893}, {-0.4563, 1.2308, 0.2535}, {-0.0903, 0.2016, 0.6728}};

inline double linearOfSrgb(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The camera-native value of a linear sRGB colour, 1 being the camera's value of D65 white in
// its most sensitive channel.
inline std::array<double, 3> cameraOfLinearSrgb(const std::array<double, 3>& rgb)
{
    static const double srgbToXyz[3][3] = {
        {0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}};
    double xyz[3];
    for (int i = 0; i < 3; ++i) xyz[i] = srgbToXyz[i][0] * rgb[0] + srgbToXyz[i][1] * rgb[1] + srgbToXyz[i][2] * rgb[2];
    std::array<double, 3> camera {};
    for (int i = 0; i < 3; ++i)
        camera[size_t(i)] = kColorMatrix[i][0] * xyz[0] + kColorMatrix[i][1] * xyz[1] + kColorMatrix[i][2] * xyz[2];
    return camera;
}

// AsShotNeutral: the camera's values of D65 white, the largest 1.
inline std::array<double, 3> asShotNeutral()
{
    std::array<double, 3> white = cameraOfLinearSrgb({1.0, 1.0, 1.0});
    const double top = *std::max_element(white.begin(), white.end());
    for (double& v : white) v /= top;
    return white;
}

struct SqvCameraDng
{
    int width = 3000;
    int height = 2000;
    uint16_t orientation = 1;
    bool captureExif = true;
    // Without it the picture itself is IFD0, as cameras write a DNG without a preview of its own.
    bool thumbnail = true;
};

// The capture data written into the files; each must reach every output that carries Exif.
constexpr const char kMake[] = "Optira";
constexpr const char kModel[] = "K-9 Mark II";
constexpr const char kArtist[] = "Ada Lindqvist";
constexpr const char kCopyright[] = "(c) 2026 Ada Lindqvist";
constexpr const char kDescription[] = "Colour chart under daylight";
constexpr const char kDateTimeOriginal[] = "2026:06:14 10:21:33";

inline bool writeCameraDng(const QString& path, const SqvCameraDng& dng = SqvCameraDng())
{
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(QFile::encodeName(path).constData(), "w"), TIFFClose);
    if (!tiff) return false;
    TIFF* t = tiff.get();
    uint64_t exifOffset = 0;
    if (dng.captureExif) {
        // The Exif directory goes first, so that IFD0 can point to it as it is written.
        if (TIFFCreateEXIFDirectory(t) != 0) return false;
        TIFFSetField(t, EXIFTAG_EXPOSURETIME, 1.0 / 125.0);
        TIFFSetField(t, EXIFTAG_FNUMBER, 5.6);
        const uint16_t iso[1] = {400};
        TIFFSetField(t, EXIFTAG_ISOSPEEDRATINGS, 1, iso);
        TIFFSetField(t, EXIFTAG_DATETIMEORIGINAL, kDateTimeOriginal);
        TIFFSetField(t, EXIFTAG_FOCALLENGTH, 35.0);
        if (!TIFFWriteCustomDirectory(t, &exifOffset)) return false;
        TIFFCreateDirectory(t);
    }
    const auto& chart = chartSrgb();
    const std::array<double, 3> neutral = asShotNeutral();
    const std::array<double, 3> white = cameraOfLinearSrgb({1.0, 1.0, 1.0});
    const double top = *std::max_element(white.begin(), white.end());
    std::array<std::array<uint16_t, 3>, 24> raw {};
    for (size_t p = 0; p < chart.size(); ++p) {
        const std::array<double, 3> camera = cameraOfLinearSrgb(
            {linearOfSrgb(chart[p][0]), linearOfSrgb(chart[p][1]), linearOfSrgb(chart[p][2])});
        for (size_t c = 0; c < 3; ++c)
            raw[p][c] = uint16_t(std::lround(std::clamp(camera[c] / top, 0.0, 1.0) * 65535.0));
    }

    // IFD0: the thumbnail (or the picture), the camera's description and the DNG colour tags.
    const uint32_t thumbWidth = 256;
    const uint32_t thumbHeight = uint32_t(std::max(1, 256 * dng.height / dng.width));
    if (dng.thumbnail) {
        TIFFSetField(t, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_REDUCEDIMAGE));
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, thumbWidth);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, thumbHeight);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, thumbHeight);
    }
    TIFFSetField(t, TIFFTAG_ORIENTATION, dng.orientation);
    TIFFSetField(t, TIFFTAG_MAKE, kMake);
    TIFFSetField(t, TIFFTAG_MODEL, kModel);
    TIFFSetField(t, TIFFTAG_SOFTWARE, "Optira firmware 1.02");
    TIFFSetField(t, TIFFTAG_DATETIME, "2026:06:14 10:21:33");
    if (dng.captureExif) {
        TIFFSetField(t, TIFFTAG_ARTIST, kArtist);
        TIFFSetField(t, TIFFTAG_COPYRIGHT, kCopyright);
        TIFFSetField(t, TIFFTAG_IMAGEDESCRIPTION, kDescription);
        TIFFSetField(t, TIFFTAG_EXIFIFD, exifOffset);
    }
    const uint8_t version[4] = {1, 4, 0, 0};
    const uint8_t backward[4] = {1, 1, 0, 0};
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, backward);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, "Optira K-9 Mark II");
    float matrix[9];
    for (int i = 0; i < 9; ++i) matrix[i] = float(kColorMatrix[i / 3][i % 3]);
    TIFFSetField(t, TIFFTAG_COLORMATRIX1, 9, matrix);
    TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, uint16_t(21));
    const float shot[3] = {float(neutral[0]), float(neutral[1]), float(neutral[2])};
    TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, shot);
    if (dng.thumbnail) {
        uint64_t subIfd = 0;
        TIFFSetField(t, TIFFTAG_SUBIFD, uint16_t(1), &subIfd);
        std::vector<uint8_t> thumbRow(size_t(thumbWidth) * 3);
        for (uint32_t y = 0; y < thumbHeight; ++y) {
            for (uint32_t x = 0; x < thumbWidth; ++x) {
                const auto& patch = chart[size_t(patchAt(int(x), int(y), int(thumbWidth), int(thumbHeight)))];
                for (size_t c = 0; c < 3; ++c) thumbRow[x * 3 + c] = uint8_t(patch[c]);
            }
            if (TIFFWriteScanline(t, thumbRow.data(), y, 0) != 1) return false;
        }
        if (!TIFFWriteDirectory(t)) return false;
    }

    // The sub-directory (IFD0 without a thumbnail): the picture of camera-native linear values.
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, uint32_t(0));
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(dng.width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(dng.height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(16));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(34892));
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    TIFFSetField(t, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(t, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    const uint32_t whiteLevel[1] = {65535};
    TIFFSetField(t, TIFFTAG_WHITELEVEL, 1, whiteLevel);
    std::vector<uint16_t> row(size_t(dng.width) * 3);
    for (int y = 0; y < dng.height; ++y) {
        for (int x = 0; x < dng.width; ++x) {
            const auto& value = raw[size_t(patchAt(x, y, dng.width, dng.height))];
            for (size_t c = 0; c < 3; ++c) row[size_t(x) * 3 + c] = value[c];
        }
        if (TIFFWriteScanline(t, row.data(), uint32_t(y), 0) != 1) return false;
    }
    return TIFFWriteDirectory(t) == 1;
}

// CIEDE2000 between 8-bit numbers in the ICC profile `icc` (sRGB when empty) and the sRGB
// numbers of a reference.
inline double deltaE00(const std::array<double, 3>& numbers, const std::array<int, 3>& reference, const QByteArray& icc = QByteArray())
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE own = icc.isEmpty() ? cmsCreate_sRGBProfile() : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
    double e = 1000.0;
    if (own) {
        cmsHTRANSFORM fromOwn = cmsCreateTransform(own, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsHTRANSFORM fromSrgb = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        const double a[3] = {numbers[0] / 255.0, numbers[1] / 255.0, numbers[2] / 255.0};
        const double b[3] = {reference[0] / 255.0, reference[1] / 255.0, reference[2] / 255.0};
        cmsCIELab labA;
        cmsCIELab labB;
        if (fromOwn && fromSrgb) {
            cmsDoTransform(fromOwn, a, &labA, 1);
            cmsDoTransform(fromSrgb, b, &labB, 1);
            e = cmsCIE2000DeltaE(&labA, &labB, 1.0, 1.0, 1.0);
        }
        if (fromOwn) cmsDeleteTransform(fromOwn);
        if (fromSrgb) cmsDeleteTransform(fromSrgb);
        cmsCloseProfile(own);
    }
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    return e;
}

// The value `exiv2 -pa` prints for a key, or empty.
inline QString exivValue(const QString& printed, const QString& key)
{
    const QRegularExpression line(QRegularExpression::escape(key) + QStringLiteral("\\s+\\S+\\s+\\d+\\s+([^\\n]*)"));
    const QRegularExpressionMatch m = line.match(printed);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
} // namespace NqvCameraDng
