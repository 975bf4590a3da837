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
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <QtCore/QtEndian>
#include <QtCore/qscopeguard.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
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
constexpr int kTriangle = 1;
// The raw thumbnail is first brought to this many times its size by the tent filter.
constexpr int kThumbnailStep = 4;
// Rows converted together before they are written in order: enough for every pool thread to
// get a share, small enough that the band stays in the cache of a large image's rows.
constexpr int kBandRows = 64;
// A new classic TIFF file's strips start right after its 8-byte header.
constexpr uint64_t kStreamStart = 8;

constexpr uint16_t kTextTags[] = {270, 271, 272, 305, 315, 33432};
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

// The size of a copy scaled down by the factor.
CqvSizeT<int> scaledSize(const CqvBitmapBase& bitmap, double factor)
{
    return CqvSizeT<int>(int(unsigned(double(bitmap.getWidth()) / factor)),
        int(unsigned(double(bitmap.getHeight()) / factor)));
}

// A copy of the same pixel type scaled to the size with the kernel; null when the scaling gives
// nothing.
template<class P>
std::unique_ptr<CqvBitmapT<P>> scaledCopy(
    const CqvBitmapT<P>& bitmap, CqvSizeT<int> size, bool keepAspectRatio = true, int kernel = kLanczos3)
{
    if (size.width < 1 || size.height < 1) return nullptr;
    std::unique_ptr<CqvBitmapBase> scaled(scaleBitmapWithKernel(&bitmap, size, true, keepAspectRatio, kernel));
    std::unique_ptr<CqvBitmapT<P>> typed(CqvBitmapT<P>::castFrom(scaled.get()));
    if (typed) scaled.release();
    if (!typed || !typed->isLegal()) return nullptr;
    return typed;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> scaledCopy(const CqvBitmapT<P>& bitmap, double factor)
{
    return scaledCopy(bitmap, scaledSize(bitmap, factor));
}

// The factor that brings a bitmap to about kRoDiRUPixels.
double roDiRUFactor(const CqvBitmapBase& bitmap)
{
    return std::sqrt(double(bitmap.getWidth()) * double(bitmap.getHeight()) / kRoDiRUPixels);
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
// The bytes of one stored row.
template<class P>
size_t storedRowBytes(int width, int channels)
{
    using Sample = typename P::SampleType;
    if (std::is_same<P, BiLevel>::value) return size_t(width + 7) / 8;
    return size_t(width) * size_t(channels) * sizeof(Sample);
}

// Rows [first, end) in their stored form, converted on the pool a band at a time and handed
// to put(bandFirst, bandEnd, bytes), which returns false to stop. Rows below `skipBelow` are
// handed over unconverted (their bytes are in the file already).
template<class P, class Put>
bool convertRowBands(const CqvBitmapT<P>& bitmap, int first, int end, int channels, uint16_t photometric,
    bool swapped, int skipBelow, const Put& put)
{
    using Sample = typename P::SampleType;
    const int width = bitmap.getWidth();
    const size_t rowBytes = storedRowBytes<P>(width, channels);
    const bool swap = swapped && sizeof(Sample) == 2;
    const int bandRows = qMax(1, qMin(kBandRows, end - first));
    std::vector<unsigned char> band;
    try {
        band.resize(rowBytes * size_t(bandRows));
    } catch (const std::bad_alloc&) {
        qvDebug(QStringLiteral("writeTIFFDir: bufferPtr == NULL"));
        return false;
    }
    for (int bandFirst = first; bandFirst < end; bandFirst += bandRows) {
        const int bandEnd = qMin(end, bandFirst + bandRows);
        forEachRowStrip(qMax(bandFirst, qMin(skipBelow, bandEnd)), bandEnd, [&](int stripFirst, int stripEnd) {
            for (int y = stripFirst; y < stripEnd; ++y) {
                unsigned char* row = band.data() + size_t(y - bandFirst) * rowBytes;
                convertRow<P>(bitmap.getLineRef(y).get(), width, channels, photometric, row);
                if (swap) swapSamples(reinterpret_cast<uint16_t*>(row), rowBytes / 2);
            }
        });
        if (!put(bandFirst, bandEnd, band.data())) return false;
    }
    return true;
}

// The temporary file of a streamed main image as libtiff sees it while directory 0 is written
// at the end: the streamed rows stand where libtiff places its strips (from byte 8 on, one
// after another), so its writes into them are left out, and the file ends where libtiff's own
// writes end.
struct SqvStreamedFile
{
    int fd = -1;
    qint64 position = 0;
    qint64 end = 0;
    qint64 onDiskEnd = 0;
};

tmsize_t streamedRead(thandle_t file, void* buffer, tmsize_t size)
{
    auto* f = static_cast<SqvStreamedFile*>(file);
    const ssize_t got = ::pread(f->fd, buffer, size_t(size), off_t(f->position));
    if (got > 0) f->position += got;
    return tmsize_t(got);
}

tmsize_t streamedWrite(thandle_t file, void* buffer, tmsize_t size)
{
    auto* f = static_cast<SqvStreamedFile*>(file);
    if (size < 0) return -1;
    const bool onDisk = f->position >= qint64(kStreamStart) && f->position + size <= f->onDiskEnd;
    for (tmsize_t done = 0; !onDisk && done < size;) {
        const ssize_t put = ::pwrite(f->fd, static_cast<const char*>(buffer) + done, size_t(size - done),
            off_t(f->position + done));
        if (put <= 0) return -1;
        done += tmsize_t(put);
    }
    f->position += size;
    f->end = qMax(f->end, f->position);
    return size;
}

toff_t streamedSeek(thandle_t file, toff_t offset, int whence)
{
    auto* f = static_cast<SqvStreamedFile*>(file);
    const qint64 base = whence == SEEK_END ? f->end : whence == SEEK_CUR ? f->position : 0;
    f->position = base + qint64(offset);
    return toff_t(f->position);
}

int streamedClose(thandle_t)
{
    return 0;
}

toff_t streamedSize(thandle_t file)
{
    return toff_t(static_cast<SqvStreamedFile*>(file)->end);
}

int streamedMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void streamedUnmap(thandle_t, void*, toff_t) { }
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
    CqvExif exif;
    bool hasExif = false;
    prepareMetadata(path, bitmap, exif, hasExif);

    QString temp;
    if (!makeTempFilePath(temp, path)) return false;
    // The digest reads the bitmap until it is joined, on every way out.
    const auto digestJoined = qScopeGuard([this] { joinRawImageDigest(); });
    auto reduced = startReducedCopyT(bitmap);
    const bool mainWritten = saveMainBitmapT(temp, bitmap, hasExif, bitmapIR != nullptr, true);
    mSaveIptc.clear();
    mSaveXmpPacket.clear();
    if (!mainWritten) {
        // A failed phase leaves the target as it was and no half-written file beside it.
        ::unlink(QFile::encodeName(temp).constData());
        qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: Could not write main image!"));
        return false;
    }
    return completeSaveT(temp, path, bitmap, bitmapIR, exif, hasExif, std::move(reduced));
}

void CqvImageFileTIF::prepareMetadata(const QString& path, const CqvBitmapBase& bitmap, CqvExif& exif, bool& hasExif)
{
    exif = bitmap.getExif();
    exif.setByteOrder(CqvExif::byteOrderMotorola);
    exif.setWriteListExifDirectory();
    exif.fillFromBitmap(bitmap);
    hasExif = exif.countWritableTags() > 0;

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
}

bool CqvImageFileTIF::setMainMetadataTags(TIFF* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR)
{
    if (!writeExifDirectory(handle, bitmap, hasExif, hasIR)) return false;
    if (!mSaveIptc.isEmpty()) setIptcTag(handle, mSaveIptc);
    if (!mSaveXmpPacket.isEmpty())
        TIFFSetField(handle, TIFFTAG_XMLPACKET, uint32_t(mSaveXmpPacket.size()), mSaveXmpPacket.constData());
    return true;
}

template<class P>
std::future<std::unique_ptr<CqvBitmapT<P>>> CqvImageFileTIF::startReducedCopyT(const CqvBitmapT<P>& bitmap)
{
    const auto includeSource = includeRoDiRUSource.load();
    if (double(bitmap.getWidth()) * double(bitmap.getHeight()) < kRoDiRUMinimum || (includeSource && !includeSource()))
        return {};
    auto work = [&bitmap] { return scaledCopy(bitmap, roDiRUFactor(bitmap)); };
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        // Without a thread to spare the copy is worked out when it is asked for.
        return std::async(std::launch::deferred, work);
    }
}

template<class P>
bool CqvImageFileTIF::completeSaveT(const QString& temp, const QString& path, const CqvBitmapT<P>& bitmap,
    const CqvBitmapBase* bitmapIR, const CqvExif& exif, bool hasExif, std::future<std::unique_ptr<CqvBitmapT<P>>> reduced)
{
    auto fail = [&temp](const char* message) {
        ::unlink(QFile::encodeName(temp).constData());
        qvDebug(QString::fromLatin1(message));
        return false;
    };

    bool roDiRUWritten = false;
    if (reduced.valid()) {
        if (!writeRoDiRUBitmapT(temp, bitmap, reduced.get()))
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

    const bool digestPending = mRawDigestFeed.valid();
    if (hasExif || bitmapIR || digestPending) {
        if (!updateDummyTags(temp, roDiRUWritten, bitmapIR != nullptr, hasExif))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not update dummy tags!");
        if (hasExif && !appendExifDirectory(temp, exif))
            return fail("CqvImageFileTIF::saveBitmapT : Error: Could not write Exif IFD!");
    }
    // The digest comes last: the rest of the file is complete by then. A file with the
    // placeholder's zeros would fail every check, so it does not replace the target.
    if (digestPending && !fillRawImageDigest(temp))
        return fail("CqvImageFileTIF::saveBitmapT : Error: the raw image digest could not be made");

    return commitTempFile(temp, path);
}

template<class P>
bool CqvImageFileTIF::saveMainBitmapT(
    const QString& path, const CqvBitmapT<P>& bitmap, bool hasExif, bool hasIR, bool digestGoesOn)
{
    // Big-endian, as the own Exif writer and the placeholders expect.
    TiffPtr handle(openTempTiff(path, "wb"));
    if (!handle) {
        qvDebug(QStringLiteral("CqvImageFileTIF::saveMainBitmapT : Error: Could not open ") + path
            + QStringLiteral(" for writing!"));
        return false;
    }
    const bool written = writeMainDirectoryT(handle.get(), bitmap, hasExif, hasIR, 0);
    if (!digestGoesOn) joinRawImageDigest();
    return written;
}

template<class P>
bool CqvImageFileTIF::writeMainDirectoryT(TIFF* handle, const CqvBitmapT<P>& bitmap, bool hasExif, bool hasIR, int rowsOnDisk)
{
    // The thumbnail comes first in the file but is worked out last to be needed: on a thread of
    // its own from the start, its directory written with zero rows of its final layout, and
    // its rows written over them once the main image is in the file.
    std::future<std::unique_ptr<CqvBitmapBase>> thumbnail;
    if (isLinearRaw()) thumbnail = startRawThumbnailT(bitmap);
    // A directory 0 that fails ends the save: its digest is of no use any more.
    const auto failed = [this] {
        joinRawImageDigest();
        return false;
    };
    if (!setMainMetadataTags(handle, bitmap, hasExif, hasIR)) return false;
    // The digest is made for a format that put its placeholder into directory 0.
    const void* digestPlaceholder = nullptr;
    if (isLinearRaw() && TIFFFindField(handle, kTagRawImageDigest, TIFF_ANY)
        && TIFFGetField(handle, kTagRawImageDigest, &digestPlaceholder) == 1) {
        const EqvColorMode mode = bitmap.getColorMode();
        const int channels = NqvColorMode::channelCount(int(mode));
        const uint16_t photometric = colorModeToPhotometric(mode, 0, compression);
        if (photometric == 65535 || channels < 1 || channels > P::channels || !bitmap.isLegal()) return false;
        startRawImageDigestT(bitmap, channels, photometric);
    }
    // Without its thumbnail directory 0 would keep a SubIFDs pointer and no main image.
    std::vector<uint64_t> thumbnailRows;
    if (isLinearRaw() && !writeRawThumbnailPlaceholderT(handle, bitmap, thumbnailRows)) {
        qvDebug(QStringLiteral("CqvImageFileTIF::saveMainBitmapT : Error: Could not write the thumbnail of ")
            + QString::fromLocal8Bit(TIFFFileName(handle)));
        return failed();
    }
    if (!setImageTags(handle, bitmap, compression, 0)) return failed();
    const bool ok = writeRows(handle, bitmap, 0, bitmap.getHeight(), 0, rowsOnDisk);
    bool thumbnailFilled = true;
    if (thumbnail.valid()) {
        const std::unique_ptr<CqvBitmapBase> made = thumbnail.get();
        thumbnailFilled = ok && fillRawThumbnailT(handle, bitmap, made.get(), thumbnailRows);
        if (!thumbnailFilled)
            qvDebug(QStringLiteral("CqvImageFileTIF::saveMainBitmapT : Error: Could not write the thumbnail of ")
                + QString::fromLocal8Bit(TIFFFileName(handle)));
    }
    const bool written = TIFFWriteDirectory(handle) == 1 && ok && thumbnailFilled;
    return written || failed();
}

template<class P>
void CqvImageFileTIF::startRawImageDigestT(const CqvBitmapT<P>& bitmap, int channels, uint16_t photometric)
{
    joinRawImageDigest();
    auto work = [this, &bitmap, channels, photometric] {
        using Sample = typename P::SampleType;
        const size_t rowBytes = storedRowBytes<P>(bitmap.getWidth(), channels);
        const bool bigEndianHost = QSysInfo::ByteOrder == QSysInfo::BigEndian;
        // Rows whose stored form is their bytes in the bitmap (no sample left out, inverted,
        // shifted, packed or swapped) are hashed where they lie: a converted copy would cost
        // the pool as much as the write's own conversion, and the hash waits for nothing else.
        const bool asStored = !std::is_same<P, BiLevel>::value && channels == P::channels
            && photometric != PHOTOMETRIC_SEPARATED && photometric != PHOTOMETRIC_CIELAB
            && (sizeof(Sample) == 1 || !bigEndianHost);
        if (asStored) {
            for (int y = 0; y < bitmap.getHeight(); ++y)
                addToRawImageDigest(reinterpret_cast<const unsigned char*>(bitmap.getLineRef(y).get()), qint64(rowBytes));
            return true;
        }
        return convertRowBands(bitmap, 0, bitmap.getHeight(), channels, photometric, bigEndianHost, 0,
            [&](int bandFirst, int bandEnd, const unsigned char* band) {
                addToRawImageDigest(band, qint64(bandEnd - bandFirst) * qint64(rowBytes));
                return true;
            });
    };
    try {
        mRawDigestFeed = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        mRawDigestFeed = std::async(std::launch::deferred, work);
    }
}

bool CqvImageFileTIF::joinRawImageDigest()
{
    if (!mRawDigestFeed.valid()) return false;
    return mRawDigestFeed.get();
}

template<class P>
bool CqvImageFileTIF::saveRoDiRUBitmapT(const QString& path, const CqvBitmapT<P>& bitmap)
{
    return writeRoDiRUBitmapT(path, bitmap, scaledCopy(bitmap, roDiRUFactor(bitmap)));
}

template<class P>
bool CqvImageFileTIF::writeRoDiRUBitmapT(const QString& path, const CqvBitmapT<P>& bitmap,
    std::unique_ptr<CqvBitmapT<P>> reduced)
{
    if (!reduced || !padToEvenLength(path)) return false;
    TiffPtr handle(openTempTiff(path, "a"));
    if (!handle) return false;
    writeIccProfile(handle.get(), bitmap);
    if (isLinearRaw()) {
        const auto reduced8 = eightBitCopy(std::move(reduced));
        return reduced8 && writeTIFFDir(handle.get(), *reduced8, compression, FILETYPE_REDUCEDIMAGE);
    }
    return writeTIFFDir(handle.get(), *reduced, compression, FILETYPE_REDUCEDIMAGE);
}

namespace {
// The size of a linear-raw file's thumbnail of `bitmap`, and the size of the step between when
// it is scaled in two (width 0 otherwise).
struct SqvRawThumbnailSizes
{
    CqvSizeT<int> size;
    CqvSizeT<int> between;
};

SqvRawThumbnailSizes rawThumbnailSizes(const CqvBitmapBase& bitmap)
{
    const double factor = double(qMax(bitmap.getWidth(), bitmap.getHeight())) / kRawThumbnailSide;
    SqvRawThumbnailSizes sizes;
    sizes.size = fitSizeToAspect(bitmap.getSize(), scaledSize(bitmap, factor));
    if (factor > 2 * kThumbnailStep) sizes.between = fitSizeToAspect(bitmap.getSize(), scaledSize(bitmap, factor / kThumbnailStep));
    return sizes;
}
} // namespace

template<class P>
std::future<std::unique_ptr<CqvBitmapBase>> CqvImageFileTIF::startRawThumbnailT(const CqvBitmapT<P>& bitmap)
{
    auto work = [&bitmap]() -> std::unique_ptr<CqvBitmapBase> {
        // Lanczos 3 over the whole image costs as much as the reduced copy of a million pixels
        // and more, for 256 of them: the tent filter (a third of the taps) brings it to four
        // times the thumbnail first, and Lanczos 3 takes that to the size the whole image would
        // have given.
        const SqvRawThumbnailSizes sizes = rawThumbnailSizes(bitmap);
        std::unique_ptr<CqvBitmapT<P>> between;
        if (sizes.between.width > 0) between = scaledCopy(bitmap, sizes.between, false, kTriangle);
        return eightBitCopy(scaledCopy(between ? *between : bitmap, sizes.size, false));
    };
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

template<class P>
bool CqvImageFileTIF::writeRawThumbnailPlaceholderT(TIFF* handle, const CqvBitmapT<P>& bitmap, std::vector<uint64_t>& rowOffsets)
{
    // The resolution as the scaling gives it: it follows the size step by step.
    const SqvRawThumbnailSizes sizes = rawThumbnailSizes(bitmap);
    if (sizes.size.width < 1 || sizes.size.height < 1) return false;
    double x = bitmap.getResolutionX(), y = bitmap.getResolutionY();
    CqvSizeT<int> from = bitmap.getSize();
    if (sizes.between.width > 0) {
        x *= double(sizes.between.width) / from.width;
        y *= double(sizes.between.height) / from.height;
        from = sizes.between;
    }
    x *= double(sizes.size.width) / from.width;
    y *= double(sizes.size.height) / from.height;
    CqvBitmapT<EightBitOf<P>> zeros;
    if (!zeros.createBitmap(sizes.size, bitmap.getColorMode(), 0) || !zeros.isLegal()) return false;
    zeros.fill(EightBitOf<P> {});
    zeros.setResolutionUnchecked(qMakePair(x, y));
    if (!setImageTags(handle, zeros, compression, FILETYPE_REDUCEDIMAGE)) return false;
    bool ok = false;
    {
        // A few hundred small rows, while the pool is busy with the thumbnail itself: handed to
        // the pool they would wait for its strips of the whole image.
        const CqvSerialStripsScope serial;
        ok = writeRows(handle, zeros, 0, zeros.getHeight(), FILETYPE_REDUCEDIMAGE);
    }
    rowOffsets.clear();
    for (int row = 0; ok && row < zeros.getHeight(); ++row) rowOffsets.push_back(TIFFGetStrileOffset(handle, uint32_t(row)));
    return TIFFWriteDirectory(handle) == 1 && ok;
}

template<class P>
bool CqvImageFileTIF::fillRawThumbnailT(TIFF* handle, const CqvBitmapT<P>& bitmap, const CqvBitmapBase* thumbnail,
    const std::vector<uint64_t>& rowOffsets)
{
    const auto* made = CqvBitmapT<EightBitOf<P>>::castFrom(thumbnail);
    const SqvRawThumbnailSizes sizes = rawThumbnailSizes(bitmap);
    // The directory was written for the layout worked out beforehand: another would not fit.
    if (!made || !made->isLegal() || made->getSize() != sizes.size || made->getColorMode() != bitmap.getColorMode()
        || size_t(made->getHeight()) != rowOffsets.size())
        return false;
    const EqvColorMode mode = made->getColorMode();
    const int channels = NqvColorMode::channelCount(int(mode));
    const uint16_t photometric = colorModeToPhotometric(mode, FILETYPE_REDUCEDIMAGE, compression);
    const size_t rowBytes = storedRowBytes<EightBitOf<P>>(made->getWidth(), channels);
    const int fd = TIFFFileno(handle);
    return convertRowBands(*made, 0, made->getHeight(), channels, photometric, TIFFIsByteSwapped(handle) != 0, 0,
        [&](int bandFirst, int bandEnd, const unsigned char* band) {
            for (int y = bandFirst; y < bandEnd; ++y) {
                const unsigned char* row = band + size_t(y - bandFirst) * rowBytes;
                if (::pwrite(fd, row, rowBytes, off_t(rowOffsets[size_t(y)])) != ssize_t(rowBytes)) return false;
            }
            return true;
        });
}

template<class P>
bool CqvImageFileTIF::setImageTags(TIFF* handle, const CqvBitmapT<P>& bitmap, int compressionValue, uint32_t newSubfileType)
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

    TIFFSetField(handle, TIFFTAG_SUBFILETYPE, newSubfileType);
    TIFFSetField(handle, TIFFTAG_IMAGEWIDTH, uint32_t(bitmap.getWidth()));
    TIFFSetField(handle, TIFFTAG_IMAGELENGTH, uint32_t(bitmap.getHeight()));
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
    return true;
}

template<class P>
bool CqvImageFileTIF::writeRows(
    TIFF* handle, const CqvBitmapT<P>& bitmap, int first, int end, uint32_t newSubfileType, int rowsOnDisk)
{
    uint16_t photometric = 0;
    uint16_t channels = 0;
    TIFFGetField(handle, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(handle, TIFFTAG_SAMPLESPERPIXEL, &channels);
    const size_t rowBytes = storedRowBytes<P>(bitmap.getWidth(), channels);
    // The rows go to the file as stored: 16-bit samples in the file's byte order.
    const bool swapped = TIFFIsByteSwapped(handle) != 0;
    return convertRowBands(bitmap, first, end, channels, photometric, swapped, rowsOnDisk,
        [&](int bandFirst, int bandEnd, const unsigned char* band) {
            for (int y = bandFirst; y < bandEnd; ++y) {
                const unsigned char* row = band + size_t(y - bandFirst) * rowBytes;
                // Uncompressed rows are their own strips: written as they stand, without
                // libtiff's copy and its byte swap on one thread.
                if (TIFFWriteRawStrip(handle, uint32_t(y), const_cast<unsigned char*>(row), tmsize_t(rowBytes))
                    != tmsize_t(rowBytes)) {
                    qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: Writing failed!"));
                    return false;
                }
                // A streamed row must be where libtiff places it, or the file would hold
                // another row there.
                if (y < rowsOnDisk
                    && TIFFGetStrileOffset(handle, uint32_t(y)) != kStreamStart + uint64_t(y) * rowBytes) {
                    qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: streamed row %1 is not in its place")
                                .arg(y));
                    return false;
                }
            }
            // The disk starts on the rows written so far while the next band is converted, so
            // that the sync before the final rename finds little left to do.
            ::sync_file_range(TIFFFileno(handle), 0, 0, SYNC_FILE_RANGE_WRITE);
            return true;
        });
}

template<class P>
bool CqvImageFileTIF::writeTIFFDir(TIFF* handle, const CqvBitmapT<P>& bitmap, int compressionValue, uint32_t newSubfileType)
{
    if (!setImageTags(handle, bitmap, compressionValue, newSubfileType)) return false;
    const bool ok = writeRows(handle, bitmap, 0, bitmap.getHeight(), newSubfileType);
    return TIFFWriteDirectory(handle) == 1 && ok;
}

// ---- streamed saving ----

bool CqvImageFileTIF::beginStreamedSave(const QString& path, const CqvBitmapBase& layout)
{
    abandonStreamedSave();
    mStreamFailed = false;
    if (compression != 1 || isLinearRaw() || !path.startsWith(QLatin1String("file:"))) return false;
    const EqvColorMode mode = layout.getColorMode();
    const int channels = NqvColorMode::channelCount(int(mode));
    const uint16_t photometric = colorModeToPhotometric(mode, 0, compression);
    const qint64 rowBytes = NqvBitmapDispatch::withIdTypedBitmap(&layout, qint64(0), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (P::pixelTypeId <= qvPixelTypeIdGray16)
            return channels >= 1 && channels <= P::channels && typed->isLegal()
                ? qint64(storedRowBytes<P>(typed->getWidth(), channels))
                : qint64(0);
        else
            return qint64(0);
    });
    if (photometric == 65535 || rowBytes <= 0 || !makeTempFilePath(mStreamTemp, path)) return false;
    mStreamFd = ::open(QFile::encodeName(mStreamTemp).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (mStreamFd < 0) {
        abandonStreamedSave();
        return false;
    }
    mStreamRowBytes = rowBytes;
    mStreamPhotometric = photometric;
    mStreamChannels = channels;
    mStreamSize = layout.getSize();
    mStreamPixelType = layout.getPixelTypeId();
    mStreamColorMode = mode;
    mStreamRows = 0;
    return true;
}

bool CqvImageFileTIF::fitsStream(const CqvBitmapBase& bitmap) const
{
    return mStreamFd >= 0 && !mStreamFailed && bitmap.getSize() == mStreamSize
        && bitmap.getPixelTypeId() == mStreamPixelType && bitmap.getColorMode() == mStreamColorMode;
}

bool CqvImageFileTIF::streamRows(const CqvBitmapBase& bitmap, int end)
{
    if (!fitsStream(bitmap)) return false;
    end = qMin(end, mStreamSize.height);
    if (end <= mStreamRows) return true;
    const size_t rowBytes = size_t(mStreamRowBytes);
    const int written = NqvBitmapDispatch::withIdTypedBitmap(&bitmap, 0, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (P::pixelTypeId <= qvPixelTypeIdGray16) {
            // The file is big-endian (see saveMainBitmapT).
            const bool swapped = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
            return convertRowBands(*typed, mStreamRows, end, mStreamChannels, mStreamPhotometric, swapped, 0,
                       [&](int bandFirst, int bandEnd, const unsigned char* band) {
                           const off_t at = off_t(kStreamStart + uint64_t(bandFirst) * rowBytes);
                           const size_t size = size_t(bandEnd - bandFirst) * rowBytes;
                           for (size_t done = 0; done < size;) {
                               const ssize_t put = ::pwrite(mStreamFd, band + done, size - done, at + off_t(done));
                               if (put <= 0) return false;
                               done += size_t(put);
                           }
                           // The disk takes the rows while the scan goes on, so that the sync
                           // at the end finds little left to do.
                           ::sync_file_range(mStreamFd, at, off_t(size), SYNC_FILE_RANGE_WRITE);
                           return true;
                       })
                ? 1
                : 0;
        } else {
            return 0;
        }
    });
    if (written != 1) {
        // The disk is full or gone: the rows written so far are of no use to anyone.
        qvDebug(QStringLiteral("CqvImageFileTIF::streamRows : Error: could not write rows %1 to %2 of %3")
                    .arg(mStreamRows)
                    .arg(end)
                    .arg(mStreamTemp));
        abandonStreamedSave();
        mStreamFailed = true;
        return false;
    }
    mStreamRows = end;
    return true;
}

bool CqvImageFileTIF::finishStreamedSave(const QString& path, const CqvBitmapBase& bitmap)
{
    // The final rename must stay in the folder of the temporary file.
    const bool sameFolder = path.startsWith(QLatin1String("file:"))
        && QFileInfo(path.mid(5)).absolutePath() == QFileInfo(mStreamTemp).absolutePath();
    int result = 0;
    if (sameFolder && fitsStream(bitmap)) {
        result = NqvBitmapDispatch::withIdTypedBitmap(&bitmap, 0, [&](auto* typed) {
            using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
            if constexpr (P::pixelTypeId <= qvPixelTypeIdGray16)
                return finishStreamedSaveT(path, *typed) ? 1 : 0;
            else
                return 0;
        });
    } else {
        qvDebug(QStringLiteral("CqvImageFileTIF::finishStreamedSave : Error: the stream cannot save %1").arg(path));
    }
    abandonStreamedSave();
    return result == 1;
}

template<class P>
bool CqvImageFileTIF::finishStreamedSaveT(const QString& path, const CqvBitmapT<P>& bitmap)
{
    CqvExif exif;
    bool hasExif = false;
    prepareMetadata(path, bitmap, exif, hasExif);
    const auto digestJoined = qScopeGuard([this] { joinRawImageDigest(); });
    auto reduced = startReducedCopyT(bitmap);
    // libtiff writes the whole main image as a whole save does, with every tag set before the
    // first row; the rows already streamed are only placed.
    SqvStreamedFile file;
    file.fd = mStreamFd;
    file.onDiskEnd = qint64(kStreamStart) + qint64(mStreamRows) * mStreamRowBytes;
    const QByteArray name = QFile::encodeName(mStreamTemp);
    // Big-endian, as the own Exif writer and the placeholders expect.
    TiffPtr handle(TIFFClientOpen(name.constData(), "wb", &file, streamedRead, streamedWrite, streamedSeek,
        streamedClose, streamedSize, streamedMap, streamedUnmap));
    bool written = handle && writeMainDirectoryT(handle.get(), bitmap, hasExif, false, mStreamRows);
    handle.reset();
    mSaveIptc.clear();
    mSaveXmpPacket.clear();
    // The file must end where libtiff's writes end, as a whole save's does.
    written = written && ::ftruncate(mStreamFd, off_t(file.end)) == 0;
    ::close(mStreamFd);
    mStreamFd = -1;
    const QString temp = mStreamTemp;
    mStreamTemp.clear();
    if (!written) {
        ::unlink(name.constData());
        qvDebug(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: Could not write main image!"));
        return false;
    }
    return completeSaveT(temp, path, bitmap, nullptr, exif, hasExif, std::move(reduced));
}

void CqvImageFileTIF::abandonStreamedSave()
{
    if (mStreamFd >= 0) ::close(mStreamFd);
    mStreamFd = -1;
    if (!mStreamTemp.isEmpty()) ::unlink(QFile::encodeName(mStreamTemp).constData());
    mStreamTemp.clear();
    mStreamRows = 0;
}

// Every pixel type that can be saved, for the linear-DNG format and callers of the phases.
#define QV_TIFF_WRITE_INSTANCES(T, N, M)                                                                     \
    template bool CqvImageFileTIF::saveBitmapT(                                                              \
        const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&, const CqvBitmapBase*);                        \
    template bool CqvImageFileTIF::saveMainBitmapT(                                                          \
        const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&, bool, bool, bool);                            \
    template bool CqvImageFileTIF::saveRoDiRUBitmapT(const QString&, const CqvBitmapT<CqvPixelT<T, N, M>>&);     \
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
    for (const QPair<uint16_t, QByteArray>& exact : exactTagValues()) values.push_back({exact.first, exact.second});
    return fillPlaceholders(path, values);
}

bool CqvImageFileTIF::fillRawImageDigest(const QString& path)
{
    if (mRawDigestFeed.valid() && mRawDigestFeed.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        // The rest of the file reaches the disk while the hash catches up, so that the sync of
        // the commit finds little more than the digest's bytes to write: the disk's own flush
        // takes as long as the hash of a large image.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
    }
    const bool everyRow = joinRawImageDigest();
    const QByteArray digest = everyRow ? rawImageDigest() : QByteArray();
    return !digest.isEmpty() && fillPlaceholders(path, {{kTagRawImageDigest, digest}});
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
