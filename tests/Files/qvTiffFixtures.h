#pragma once

#include "Colour/qvMemBufferT.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <tiffio.h>

#include <cstring>
#include <functional>
#include <vector>

// TIFF files for the reader's tests, written by libtiff from a description of their
// directories, and small patches of directory 0 for damaged variants.
namespace NqvTiffFixtures {
inline QString fileUrl(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// The tags of one directory that a fixture writes; the pixels come from `sample`.
struct SqvFixture
{
    uint32_t width = 8;
    uint32_t height = 4;
    uint16_t bits = 8;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t compression = COMPRESSION_NONE;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    uint32_t rowsPerStrip = 1;
    uint32_t tile = 0; // tile width and length; 0: strips
    uint32_t subfileType = 0;
    std::vector<uint16_t> colorMap[3];
    // Sample `s` of pixel (x, y), or of plane `s` when planar.
    std::function<uint32_t(uint32_t x, uint32_t y, uint16_t s)> sample = [](uint32_t x, uint32_t y, uint16_t s) {
        return (x * 7 + y * 13 + s * 29) & 0xFF;
    };
    std::function<void(TIFF*)> extraTags;
};

// Packs one row (or one plane's row) of samples as libtiff expects them.
inline std::vector<uint8_t> packRow(const SqvFixture& f, uint32_t y, int plane, uint32_t x0, uint32_t count)
{
    const int perPixel = plane >= 0 ? 1 : f.samples;
    std::vector<uint8_t> row((size_t(count) * perPixel * f.bits + 7) / 8 + 8, 0);
    size_t bit = 0;
    for (uint32_t x = x0; x < x0 + count; ++x) {
        for (int s = 0; s < perPixel; ++s) {
            const uint32_t v = x < f.width ? f.sample(x, y, uint16_t(plane >= 0 ? plane : s)) : 0;
            if (f.bits == 16) {
                const uint16_t w = uint16_t(v);
                std::memcpy(row.data() + bit / 8, &w, 2);
            } else if (f.bits == 32) {
                const float value = float(v);
                std::memcpy(row.data() + bit / 8, &value, 4);
            } else if (f.bits == 8) {
                row[bit / 8] = uint8_t(v);
            } else {
                row[bit / 8] |= uint8_t((v & ((1u << f.bits) - 1)) << (8 - f.bits - bit % 8));
            }
            bit += f.bits;
        }
    }
    return row;
}

inline void setTags(TIFF* tiff, const SqvFixture& f)
{
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, f.subfileType);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, f.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, f.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, f.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, f.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, f.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, f.planar);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, f.compression);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, f.sampleFormat);
    if (f.photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tiff, TIFFTAG_COLORMAP, f.colorMap[0].data(), f.colorMap[1].data(), f.colorMap[2].data());
    if (f.tile) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, f.tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, f.tile);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, f.rowsPerStrip);
    }
    if (f.extraTags) f.extraTags(tiff);
}

inline bool writeDirectory(TIFF* tiff, const SqvFixture& f)
{
    setTags(tiff, f);
    const int planes = f.planar == PLANARCONFIG_SEPARATE ? f.samples : 1;
    bool ok = true;
    for (int p = 0; p < planes && ok; ++p) {
        const int plane = f.planar == PLANARCONFIG_SEPARATE ? p : -1;
        if (f.tile) {
            for (uint32_t ty = 0; ty < f.height && ok; ty += f.tile) {
                for (uint32_t tx = 0; tx < f.width && ok; tx += f.tile) {
                    std::vector<uint8_t> tile;
                    for (uint32_t r = 0; r < f.tile; ++r) {
                        std::vector<uint8_t> row = packRow(f, qMin(ty + r, f.height - 1), plane, tx, f.tile);
                        row.resize(size_t(TIFFTileRowSize(tiff)));
                        tile.insert(tile.end(), row.begin(), row.end());
                    }
                    ok = TIFFWriteTile(tiff, tile.data(), tx, ty, 0, uint16_t(p)) >= 0;
                }
            }
        } else {
            for (uint32_t y = 0; y < f.height && ok; ++y) {
                std::vector<uint8_t> row = packRow(f, y, plane, 0, f.width);
                ok = TIFFWriteScanline(tiff, row.data(), y, uint16_t(p)) == 1;
            }
        }
    }
    return ok && TIFFWriteDirectory(tiff);
}

inline bool writeTiff(const QString& plain, const std::vector<SqvFixture>& directories, const char* mode = "wb")
{
    // The private tags are known to libtiff once the format exists.
    CqvImageFileTIF registration;
    TIFF* tiff = TIFFOpen(QFile::encodeName(plain).constData(), mode);
    if (!tiff) return false;
    bool ok = true;
    for (const SqvFixture& f : directories) ok = ok && writeDirectory(tiff, f);
    TIFFClose(tiff);
    return ok;
}

inline bool writeTiff(const QString& plain, const SqvFixture& f, const char* mode = "wb")
{
    return writeTiff(plain, std::vector<SqvFixture> {f}, mode);
}

// ---- patching directory 0 of a big-endian file written above ----
struct SqvEntryPlace
{
    qint64 entry = -1; // where the 12-byte entry starts
    uint16_t type = 0;
    uint32_t count = 0;
    qint64 value = -1; // where the value lies (inline or pointed to)
};

inline SqvEntryPlace findEntry(const QByteArray& file, uint16_t tag)
{
    SqvEntryPlace place;
    const uchar* b = reinterpret_cast<const uchar*>(file.constData());
    const uint32_t ifd = qFromBigEndian<quint32>(b + 4);
    const uint16_t n = qFromBigEndian<quint16>(b + ifd);
    for (uint16_t i = 0; i < n; ++i) {
        const qint64 e = ifd + 2 + 12 * i;
        if (qFromBigEndian<quint16>(b + e) != tag) continue;
        place.entry = e;
        place.type = qFromBigEndian<quint16>(b + e + 2);
        place.count = qFromBigEndian<quint32>(b + e + 4);
        const int size = place.type == 3 ? 2 : (place.type == 4 || place.type == 13) ? 4 : 1;
        place.value = qint64(place.count) * size > 4 ? qint64(qFromBigEndian<quint32>(b + e + 8)) : e + 8;
    }
    return place;
}

inline QByteArray be32(uint32_t v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

// A bitmap's sample.
template<class P>
int at(const CqvBitmapBase* bitmap, int x, int y, int c)
{
    auto* typed = CqvBitmapT<P>::castFrom(const_cast<CqvBitmapBase*>(bitmap));
    return typed ? int(typed->getLineRef(y)[x][c]) : -1;
}


// Replaces the value of a tag of directory 0 (inline or where it points) by `value`.
inline bool patchValue(QByteArray& file, uint16_t tag, const QByteArray& value)
{
    const SqvEntryPlace place = findEntry(file, tag);
    if (place.value < 0 || place.value + value.size() > file.size()) return false;
    file.replace(int(place.value), value.size(), value);
    return true;
}

// Appends `bytes` at an even offset of the file and returns that offset.
inline uint32_t appendEven(QByteArray& file, const QByteArray& bytes)
{
    if (file.size() % 2) file.append('\0');
    const uint32_t at = uint32_t(file.size());
    file += bytes;
    return at;
}

// Appends the Exif directory of `exif` to a big-endian file whose directory 0 has an Exif
// pointer (see withExifPointer) and points that at it.
inline bool appendExifDirectory(QByteArray& file, CqvExif exif)
{
    if (file.size() % 2) file.append('\0');
    const uint32_t at = uint32_t(file.size());
    exif.setByteOrder(CqvExif::byteOrderMotorola);
    exif.setWriteListExifDirectory();
    CqvMemBufferT<unsigned char> out;
    if (!exif.writeDirectory(out, CqvExif::ExifDirectory, at)) return false;
    file += QByteArray(reinterpret_cast<const char*>(out.data()), int(out.length()));
    return patchValue(file, 34665, be32(at));
}

// Directory 0 gets an Exif pointer to be patched, and optionally the 8 bytes of the
// infrared-offset tag and a Software text.
inline std::function<void(TIFF*)> withExifPointer(bool irTag = false, const char* software = nullptr)
{
    return [irTag, software](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_EXIFIFD, uint64_t(8));
        if (irTag) TIFFSetField(tiff, CqvImageFileTIF::kTagIrDataOffset, uint32_t(8), "\0\0\0\0\0\0\0\1");
        if (software) TIFFSetField(tiff, TIFFTAG_SOFTWARE, software);
    };
}
} // namespace NqvTiffFixtures
