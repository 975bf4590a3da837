// Saving TIFF files: the main image, a reduced copy for previews, the infrared image and an
// Exif directory, assembled in a temporary file beside the target and put in its place at the
// end. Directory 0 is written with placeholders of the final sizes, so that filling them in
// later changes only their own bytes.

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileBase.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvIptc.h"
#include "Files/qvTiffHandle.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvColorMode.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using TiffPtr = std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser>;

using Gray16 = CqvPixelT<unsigned short, 1, 65535>;
using BiLevel = CqvPixelT<unsigned char, 1, 1>;

// Images of at least this many pixels get a reduced copy of about kRoDiRUPixels.
constexpr double kRoDiRUMinimum = 10000001.0;
constexpr double kRoDiRUPixels = 1500000.0;
constexpr int kRawThumbnailSide = 256;
constexpr int kLanczos3 = 4;
// Rows converted together before they are written in order: enough for every pool thread to
// get a share, small enough that the band stays in the cache of a large image's rows.
constexpr int kBandRows = 64;

constexpr uint16_t kTextTags[] = {271, 272, 305, 315, 33432};
constexpr uint16_t kTagOrientation = 274;

std::atomic<bool (*)()> includeRoDiRUSource {nullptr};

// A handle on the temporary file: opened by us without following a link (the file was made
// exclusively and must stay the one that is written), then given to libtiff, which closes it.
TIFF* openTempTiff(const QString& path, const char* mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    TIFF* handle = TIFFFdOpen(fd, name.constData(), mode);
    if (!handle) ::close(fd);
    return handle;
}

// Tag 33723 is bytes in newer libtiff and 32-bit words in older ones; either way the file
// holds the stream's bytes.
void setIptcTag(TIFF* handle, QByteArray iim)
{
    const TIFFField* field = TIFFFieldWithTag(handle, TIFFTAG_RICHTIFFIPTC);
    if (!field || TIFFFieldDataType(field) != TIFF_LONG) {
        TIFFSetField(handle, TIFFTAG_RICHTIFFIPTC, uint32_t(iim.size()), iim.constData());
        return;
    }
    iim.append(QByteArray((4 - iim.size() % 4) % 4, '\0'));
    std::vector<uint32_t> words;
    for (int i = 0; i < iim.size(); i += 4) words.push_back(qFromBigEndian<quint32>(iim.constData() + i));
    if (!TIFFIsBigEndian(handle))
        for (uint32_t& word : words) word = qbswap(word);
    TIFFSetField(handle, TIFFTAG_RICHTIFFIPTC, uint32_t(words.size()), words.data());
}

QString textOf(const SqvExifEntry& entry)
{
    const char* bytes = reinterpret_cast<const char*>(entry.bytes.data());
    return QString::fromLatin1(bytes, int(qstrnlen(bytes, uint(entry.bytes.size()))));
}

// A scaled copy of the same pixel type; null when the scaling gives nothing.
template<class P>
std::unique_ptr<CqvBitmapT<P>> scaledCopy(const CqvBitmapT<P>& bitmap, double factor)
{
    const CqvSizeT<int> size(int(unsigned(double(bitmap.getWidth()) / factor)),
        int(unsigned(double(bitmap.getHeight()) / factor)));
    if (size.width < 1 || size.height < 1) return nullptr;
    std::unique_ptr<CqvBitmapBase> scaled(scaleBitmapWithKernel(&bitmap, size, true, true, kLanczos3));
    std::unique_ptr<CqvBitmapT<P>> typed(CqvBitmapT<P>::castFrom(scaled.get()));
    if (typed) scaled.release();
    if (!typed || !typed->isLegal()) return nullptr;
    return typed;
}

// The thumbnail and RoDiRU of a linear-raw file are 8-bit pictures whatever the main depth:
// readers take them for display and need no more.
template<class P>
using EightBitOf = std::conditional_t<P::channels == 1, CqvPixelT<unsigned char, 1, P::maxValue == 1 ? 1 : 255>,
    CqvPixelT<unsigned char, 4, 255>>;

template<class P>
std::unique_ptr<CqvBitmapT<EightBitOf<P>>> eightBitCopy(std::unique_ptr<CqvBitmapT<P>> bitmap)
{
    if (!bitmap) return nullptr;
    if constexpr (std::is_same<P, EightBitOf<P>>::value) {
        return bitmap;
    } else {
        auto converted = std::make_unique<CqvBitmapT<EightBitOf<P>>>();
        if (!converted->createBitmapFrom(bitmap.get(), false) || !converted->isLegal()) return nullptr;
        converted->setResolutionUnchecked(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
        return converted;
    }
}

void swapSamples(uint16_t* samples, size_t count)
{
    for (size_t i = 0; i < count; ++i) samples[i] = uint16_t((samples[i] >> 8) | (samples[i] << 8));
}

// TIFF offsets are even, and libtiff appends strips at the file's end as it finds it: after a
// directory whose last value has an odd length, the next image would start on an odd byte.
bool padToEvenLength(const QString& path)
{
    const qint64 length = CqvImageFileTIF::getFileSize(path);
    if (length <= 0) return false;
    if ((length & 1) == 0) return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write("\0", 1) == 1 && file.flush();
}

// The final value of a placeholder of directory 0, in the file's byte order.
struct SqvPlaceholderValue
{
    uint16_t tag;
    QByteArray value;
};

// Writes the values over their placeholders where they stand, without touching another byte:
// a rewrite of directory 0 through libtiff lays its values out afresh and can move one of
// them onto the first bytes of the image appended behind it.
bool fillPlaceholders(const QString& path, const std::vector<SqvPlaceholderValue>& values)
{
    if (values.empty()) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 size = file.size();
    const QByteArray header = file.read(8);
    if (header.size() != 8 || (!header.startsWith("MM") && !header.startsWith("II"))) return false;
    const bool big = header.startsWith("MM");
    const auto u16 = [big](const char* p) { return big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p); };
    const auto u32 = [big](const char* p) { return big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p); };
    const qint64 directory = u32(header.constData() + 4);
    if (directory < 8 || directory + 2 > size || !file.seek(directory)) return false;
    const QByteArray countBytes = file.read(2);
    if (countBytes.size() != 2) return false;
    const qint64 entries = u16(countBytes.constData());
    if (directory + 2 + 12 * entries > size) return false;
    const QByteArray table = file.read(12 * entries);
    if (table.size() != 12 * entries) return false;
    for (const SqvPlaceholderValue& placeholder : values) {
        qint64 where = -1;
        for (qint64 i = 0; i < entries && where < 0; ++i) {
            const char* entry = table.constData() + 12 * i;
            if (u16(entry) != placeholder.tag) continue;
            const uint16_t type = u16(entry + 2);
            const int typeBytes = (type == TIFF_RATIONAL || type == TIFF_SRATIONAL) ? 8
                : (type == TIFF_LONG || type == TIFF_IFD)                               ? 4
                : type == TIFF_SHORT                                                    ? 2
                : (type == TIFF_BYTE || type == TIFF_UNDEFINED)                         ? 1
                                                                                        : 0;
            // A placeholder of another size than its value would not be one of ours.
            if (typeBytes == 0 || qint64(u32(entry + 4)) * typeBytes != placeholder.value.size()) return false;
            where = placeholder.value.size() <= 4 ? directory + 2 + 12 * i + 8 : qint64(u32(entry + 8));
        }
        if (where < 8 || where + placeholder.value.size() > size || !file.seek(where)
            || file.write(placeholder.value) != placeholder.value.size())
            return false;
    }
    return file.flush();
}

// One bitmap row into the stored form of its directory.
template<class P>
void convertRow(const P* pixels, int width, int channels, uint16_t photometric, unsigned char* out)
{
    using Sample = typename P::SampleType;
    if (std::is_same<P, BiLevel>::value) {
        // Every row starts on a byte; the last byte's unused bits stay clear.
        std::memset(out, 0, size_t((width + 7) / 8));
        for (int x = 0; x < width; ++x)
            if (pixels[x][0] != 0) out[x >> 3] |= (unsigned char)(0x80u >> (x & 7));
        return;
    }
    constexpr Sample full = Sample(sizeof(Sample) == 1 ? 255 : 65535);
    // TIFF's a and b are signed; the bitmap holds them with the neutral value at the middle.
    constexpr Sample labOffset = Sample(sizeof(Sample) == 1 ? 128 : 32768);
    Sample* s = reinterpret_cast<Sample*>(out);
    if (photometric == PHOTOMETRIC_SEPARATED) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) *s++ = Sample(full - pixels[x][c]);
    } else if (photometric == PHOTOMETRIC_CIELAB) {
        for (int x = 0; x < width; ++x) {
            *s++ = pixels[x][0];
            for (int c = 1; c < channels; ++c) *s++ = Sample(pixels[x][c] + labOffset);
        }
    } else if (channels == P::channels) {
        std::memcpy(s, pixels, size_t(width) * size_t(channels) * sizeof(Sample));
    } else {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) *s++ = pixels[x][c];
    }
}
} // namespace

QByteArray CqvImageFileTIF::rawImageDigest()
{
    return QByteArray();
}

QList<QPair<uint16_t, QByteArray>> CqvImageFileTIF::exactTagValues()
{
    return {};
}

void CqvImageFileTIF::setIncludeRoDiRUSource(bool (*source)())
{
    includeRoDiRUSource.store(source);
}

bool CqvImageFileTIF::saveBitmapIR(const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR)
{
    // The 8-bit types have no infrared directory.
    const CqvBitmapBase* ir = bitmap.getPixelTypeId() >= qvPixelTypeIdRGBA16 ? bitmapIR : nullptr;
    const int result = NqvBitmapDispatch::withIdTypedBitmap(&bitmap, -1, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (P::pixelTypeId <= qvPixelTypeIdGray16)
            return saveBitmapT(path, *typed, ir) ? 1 : 0;
        else
            return -1;
    });
    if (result < 0) qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmap : Error: Bitmap type not supported!"));
    return result == 1;
}

bool CqvImageFileTIF::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    return saveBitmapIR(path, bitmap, nullptr);
}

template<class P>
bool CqvImageFileTIF::saveBitmapT(const QString& path, const CqvBitmapT<P>& bitmap, const CqvBitmapBase* bitmapIR)
{
    if (compression != 1) {
        qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: compression for saving not supported!"));
        return false;
    }
    if (!path.startsWith(QLatin1String("file:"))) {
        qvDebug(QStringLiteral(
            "CqvImageFileTIF::saveBitmapT : Error: Target path not supported (can write to files, only)!"));
        return false;
    }
    CqvExif exif = bitmap.getExif();
    exif.setByteOrder(CqvExif::byteOrderMotorola);
    exif.setWriteListExifDirectory();
    exif.fillFromBitmap(bitmap);
    const bool hasExif = exif.countWritableTags() > 0;

    // IPTC and XMP go into directory 0 as it is written: a rewrite of the finished file by
    // Exiv2 would move the images and leave the infrared offset behind.
    QString scanFrames;
    bitmap.getParameterSet().getString("QuorraRAWTagData", scanFrames);
    mSaveIptc.clear();
    const std::map<std::string, std::string> xmpTags = scanFrames.isEmpty()
        ? std::map<std::string, std::string>()
        : CqvImageFileList::scanFramesXmpTags(scanFrames, true);
    if (!bitmap.getIptc().encodeForFile(mSaveIptc, mSaveXmpPacket, xmpTags))
        qvDebug(QStringLiteral(
            "CqvImageFileTIF::saveBitmap() Failed to apply Iptc data. File might be corrupted. (%1)")
                    .arg(path));

    QString temp;
    if (!makeTempFilePath(temp, path)) return false;
    // A failed phase leaves the target as it was and no half-written file beside it.
    auto fail = [&temp](const char* message) {
        ::unlink(QFile::encodeName(temp).constData());
        qvDebug(QString::fromLatin1(message));
        return false;
    };

    const bool mainWritten = saveMainBitmapT(temp, bitmap, hasExif, bitmapIR != nullptr);
    mSaveIptc.clear();
    mSaveXmpPacket.clear();
    if (!mainWritten)
        return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write main image!");

    bool roDiRUWritten = false;
    const auto includeSource = includeRoDiRUSource.load();
    if (double(bitmap.getWidth()) * double(bitmap.getHeight()) >= kRoDiRUMinimum
        && (!includeSource || includeSource())) {
        if (!saveRoDiRUBitmapT(temp, bitmap))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write RoDiRU image!");
        roDiRUWritten = true;
    }

    if (bitmapIR) {
        // Infrared of another pixel type is stored as 16-bit grey like every other.
        const CqvBitmapT<Gray16>* ir = CqvBitmapT<Gray16>::castFrom(bitmapIR);
        CqvBitmapT<Gray16> converted;
        if (!ir) {
            if (!converted.createBitmapFrom(const_cast<CqvBitmapBase*>(bitmapIR), false) || !converted.isLegal())
                return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write IR image!");
            ir = &converted;
        }
        if (!padToEvenLength(temp))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write IR image!");
        TiffPtr handle(openTempTiff(temp, "a"));
        if (!handle || !writeTIFFDir(handle.get(), *ir, compression, FILETYPE_MASK))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write IR image!");
    }

    if (hasExif || bitmapIR || !rawImageDigest().isEmpty()) {
        if (!updateDummyTags(temp, roDiRUWritten, bitmapIR != nullptr, hasExif))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not update dummy tags!");
        if (hasExif && !appendExifDirectory(temp, exif))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write Exif IFD!");
    }

    return commitTempFile(temp, path);
}

template<class P>
bool CqvImageFileTIF::saveMainBitmapT(const QString& path, const CqvBitmapT<P>& bitmap, bool hasExif, bool hasIR)
{
    // Big-endian, as the own Exif writer and the placeholders expect.
    TiffPtr handle(openTempTiff(path, "wb"));
    if (!handle) {
        qvDebug(QStringLiteral("CqvImageFileTIF::saveMainBitmapT : Error: Could not open ") + path
            + QStringLiteral(" for writing!"));
        return false;
    }
    if (!writeExifDirectory(handle.get(), bitmap, hasExif, hasIR)) return false;
    if (!mSaveIptc.isEmpty()) setIptcTag(handle.get(), mSaveIptc);
    if (!mSaveXmpPacket.isEmpty())
        TIFFSetField(handle.get(), TIFFTAG_XMLPACKET, uint32_t(mSaveXmpPacket.size()), mSaveXmpPacket.constData());
    // Without its thumbnail directory 0 would keep a SubIFDs pointer and no main image.
    if (isLinearRaw() && !saveRawThumbnailT(handle.get(), bitmap)) {
        qvDebug(QStringLiteral("CqvImageFileTIF::saveMainBitmapT : Error: Could not write the thumbnail of ") + path);
        return false;
    }
    return writeTIFFDir(handle.get(), bitmap, compression, 0);
}

template<class P>
bool CqvImageFileTIF::saveRoDiRUBitmapT(const QString& path, const CqvBitmapT<P>& bitmap)
{
    if (!padToEvenLength(path)) return false;
    TiffPtr handle(openTempTiff(path, "a"));
    if (!handle) return false;
    const double factor = std::sqrt(double(bitmap.getWidth()) * double(bitmap.getHeight()) / kRoDiRUPixels);
    std::unique_ptr<CqvBitmapT<P>> reduced = scaledCopy(bitmap, factor);
    if (!reduced) return false;
    writeIccProfile(handle.get(), bitmap);
    if (isLinearRaw()) {
        const auto reduced8 = eightBitCopy(std::move(reduced));
        return reduced8 && writeTIFFDir(handle.get(), *reduced8, compression, FILETYPE_REDUCEDIMAGE);
    }
    return writeTIFFDir(handle.get(), *reduced, compression, FILETYPE_REDUCEDIMAGE);
}

template<class P>
bool CqvImageFileTIF::saveRawThumbnailT(TIFF* handle, const CqvBitmapT<P>& bitmap)
{
    const double factor = double(qMax(bitmap.getWidth(), bitmap.getHeight())) / kRawThumbnailSide;
    const auto thumbnail = eightBitCopy(scaledCopy(bitmap, factor));
    return thumbnail && writeTIFFDir(handle, *thumbnail, compression, FILETYPE_REDUCEDIMAGE);
}

template<class P>
bool CqvImageFileTIF::writeTIFFDir(TIFF* handle, const CqvBitmapT<P>& bitmap, int compressionValue, uint32_t newSubfileType)
{
    using Sample = typename P::SampleType;
    const EqvColorMode mode = bitmap.getColorMode();
    const int channels = NqvColorMode::channelCount(int(mode));
    const uint16_t photometric = colorModeToPhotometric(mode, newSubfileType, compressionValue);
    // Rows are written as raw strips, which holds for uncompressed files only.
    if (photometric == 65535 || channels < 1 || channels > P::channels || !bitmap.isLegal()
        || compressionValue != COMPRESSION_NONE)
        return false;
    const bool biLevel = std::is_same<P, BiLevel>::value;
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();

    TIFFSetField(handle, TIFFTAG_SUBFILETYPE, newSubfileType);
    TIFFSetField(handle, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(handle, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(handle, TIFFTAG_BITSPERSAMPLE, uint16_t(biLevel ? 1 : sizeof(Sample) * 8));
    TIFFSetField(handle, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels));
    TIFFSetField(handle, TIFFTAG_ROWSPERSTRIP, uint32_t(1));
    TIFFSetField(handle, TIFFTAG_COMPRESSION, uint16_t(compressionValue));
    TIFFSetField(handle, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(handle, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(handle, TIFFTAG_XRESOLUTION, float(bitmap.getResolutionX()));
    TIFFSetField(handle, TIFFTAG_YRESOLUTION, float(bitmap.getResolutionY()));
    TIFFSetField(handle, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    if (photometric == PHOTOMETRIC_RGB && channels == 4) {
        // The fourth sample (infrared) is of no kind TIFF names.
        const uint16_t extra = EXTRASAMPLE_UNSPECIFIED;
        TIFFSetField(handle, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }

    // The rows go to the file as stored: 16-bit samples in the file's byte order.
    const bool swapped = sizeof(Sample) == 2 && TIFFIsByteSwapped(handle);
    const size_t rowBytes = biLevel ? size_t(width + 7) / 8 : size_t(width) * size_t(channels) * sizeof(Sample);
    const int bandRows = qMin(kBandRows, height);
    std::vector<unsigned char> band;
    try {
        band.resize(rowBytes * size_t(qMax(bandRows, 1)));
    } catch (const std::bad_alloc&) {
        qvDebug(QStringLiteral("writeTIFFDir: bufferPtr == NULL"));
        TIFFWriteDirectory(handle);
        return false;
    }

    bool ok = true;
    for (int first = 0; ok && first < height; first += bandRows) {
        const int end = qMin(height, first + bandRows);
        forEachRowStrip(first, end, [&](int stripFirst, int stripEnd) {
            for (int y = stripFirst; y < stripEnd; ++y) {
                unsigned char* row = band.data() + size_t(y - first) * rowBytes;
                convertRow<P>(bitmap.getLineRef(y).get(), width, channels, photometric, row);
                if (swapped) swapSamples(reinterpret_cast<uint16_t*>(row), rowBytes / 2);
            }
        });
        for (int y = first; y < end; ++y) {
            unsigned char* row = band.data() + size_t(y - first) * rowBytes;
            if (newSubfileType == 0) addToRawImageDigest(row, qint64(rowBytes));
            // Uncompressed rows are their own strips: written as they stand, without libtiff's
            // copy and its byte swap on one thread.
            if (TIFFWriteRawStrip(handle, uint32_t(y), row, tmsize_t(rowBytes)) != tmsize_t(rowBytes)) {
                qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: Writing failed!"));
                ok = false;
                break;
            }
        }
        // The disk starts on the rows written so far while the next band is converted, so
        // that the sync before the final rename finds little left to do.
        if (ok) ::sync_file_range(TIFFFileno(handle), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    return TIFFWriteDirectory(handle) == 1 && ok;
}

// Every pixel type that can be saved, for the linear-DNG format and callers of the phases.
#define QV_TIFF_WRITE_INSTANCES(T, N, M)                                                                     \
    template bool CqvImageFileTIF::saveBitmapT(                                                              \
        const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&, const CqvBitmapBase*);                        \
    template bool CqvImageFileTIF::saveMainBitmapT(const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&, bool, bool); \
    template bool CqvImageFileTIF::saveRoDiRUBitmapT(const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&);     \
    template bool CqvImageFileTIF::saveRawThumbnailT(TIFF*, const CqvBitmapT<CqvPixelT<T, N, M>>&);              \
    template bool CqvImageFileTIF::writeTIFFDir(TIFF*, const CqvBitmapT<CqvPixelT<T, N, M>>&, int, uint32_t);
QV_TIFF_WRITE_INSTANCES(unsigned char, 4, 255)
QV_TIFF_WRITE_INSTANCES(unsigned char, 1, 255)
QV_TIFF_WRITE_INSTANCES(unsigned char, 1, 1)
QV_TIFF_WRITE_INSTANCES(unsigned short, 4, 65535)
QV_TIFF_WRITE_INSTANCES(unsigned short, 3, 65535)
QV_TIFF_WRITE_INSTANCES(unsigned short, 1, 65535)
#undef QV_TIFF_WRITE_INSTANCES

bool CqvImageFileTIF::writeExifDirectory(TIFF* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR)
{
    CqvExif exif = bitmap.getExif();
    exif.setByteOrder(CqvExif::byteOrderMotorola);
    exif.setWriteListMainDirectory();
    exif.fillFromBitmap(bitmap);
    if (hasExif) TIFFSetField(handle, TIFFTAG_EXIFIFD, uint64_t(1));
    for (const uint16_t tag : kTextTags) {
        if (!exif.hasTag(tag)) continue;
        const QByteArray text = textOf(exif.getTagEntry(tag)).toLatin1();
        TIFFSetField(handle, tag, text.constData());
    }
    if (exif.hasTag(uint16_t(kTagFilm))) {
        const SqvExifEntry film = exif.getTagEntry(uint16_t(kTagFilm));
        if (!film.bytes.empty())
            TIFFSetField(handle, kTagFilm, uint32_t(film.bytes.size()), film.bytes.data());
    }
    TIFFSetField(handle, kTagOrientation, uint16_t(ORIENTATION_TOPLEFT));
    if (hasIR) {
        // Written now with its final size, so that filling it in keeps directory 0 in place.
        const unsigned char placeholder[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        TIFFSetField(handle, kTagIrDataOffset, uint32_t(8), placeholder);
    }
    writeIccProfile(handle, bitmap);
    if (isLinearRaw()) {
        uint64_t subDirectory = 0;
        TIFFSetField(handle, TIFFTAG_SUBIFD, uint16_t(1), &subDirectory);
    }
    return true;
}

bool CqvImageFileTIF::writeIccProfile(TIFF* handle, const CqvBitmapBase& bitmap)
{
    if (int(bitmap.getColorMode()) == 5) return false;
    CqvProfileBase profile = bitmap.getProfile();
    if (!profile.isValid() || !profile.loadIntoMemory()) return false;
    CqvMemBufferT<unsigned char> bytes;
    if (!profile.copyBytesTo(bytes) || bytes.length() <= 0 || bytes.length() > qint64(UINT32_MAX)) return false;
    return TIFFSetField(handle, TIFFTAG_ICCPROFILE, uint32_t(bytes.length()), bytes.data()) == 1;
}

bool CqvImageFileTIF::updateDummyTags(const QString& path, bool roDiRUWritten, bool hasIR, bool hasExif)
{
    // The Exif directory appended next begins at the length recorded here.
    if (!padToEvenLength(path)) return false;
    const qint64 length = getFileSize(path);
    if (length <= 0 || length > qint64(UINT32_MAX)) return false;
    std::vector<SqvPlaceholderValue> values;
    if (hasIR) {
        TiffPtr handle(openTempTiff(path, "r"));
        if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(roDiRUWritten ? 2 : 1))) return false;
        QByteArray irOffset(8, '\0');
        qToBigEndian(quint32(TIFFGetStrileOffset(handle.get(), 0) & 0xFFFFFFFFu), irOffset.data());
        values.push_back({uint16_t(kTagIrDataOffset), irOffset});
    }
    if (hasExif) {
        // The file is big-endian (see saveMainBitmapT).
        QByteArray exifOffset(4, '\0');
        qToBigEndian(quint32(length), exifOffset.data());
        values.push_back({uint16_t(TIFFTAG_EXIFIFD), exifOffset});
    }
    // Known only now that the main image's rows have passed.
    const QByteArray digest = rawImageDigest();
    if (!digest.isEmpty()) values.push_back({kTagRawImageDigest, digest});
    for (const QPair<uint16_t, QByteArray>& exact : exactTagValues()) values.push_back({exact.first, exact.second});
    return fillPlaceholders(path, values);
}

bool CqvImageFileTIF::appendExifDirectory(const QString& path, const CqvExif& exif)
{
    if (exif.isEmpty()) return true;
    const qint64 offset = getFileSize(path);
    if (offset <= 0 || offset > qint64(UINT32_MAX)) return false;
    CqvMemBufferT<unsigned char> bytes;
    if (!exif.writeDirectory(bytes, CqvExif::ExifDirectory, uint32_t(offset))) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qvDebug(QStringLiteral("Error: Could not append EXIF IFD."));
        return false;
    }
    // A short write (a full disk) is a failed save, not a truncated Exif directory.
    return file.write(reinterpret_cast<const char*>(bytes.data()), bytes.length()) == bytes.length() && file.flush();
}

qint64 CqvImageFileTIF::getFileSize(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        qvDebug(QStringLiteral("Error: Could not open %1.").arg(path));
        return 0;
    }
    return qint64(info.st_size);
}
