/*
 * Compares the MD5 digest stored in a DNG file with one computed from its decoded image data.
 * slotValidate drives the work: exiv2 reads the stored digest, then libtiff decodes the chosen
 * directory strip by strip into a hash. Both helpers return an empty array for every failure, and
 * in that case no result is emitted, only the finished signal. A result therefore means that both
 * digests were really obtained.
 */
#include "Files/qvDngChecksumValidator.h"

#include "Base/qvLogFile.h"
#include "Files/qvExiv2.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvTiffHandle.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QtEndian>

#include <exiv2/exiv2.hpp>

#include <cstring>
#include <memory>
#include <vector>

namespace {
using TiffPtr = std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser>;

// Length of an MD5 digest, and the only size accepted for the stored tag.
constexpr int kDigestBytes = 16;

// Drops the five characters of a leading "file:", so "file:/a/b.dng" becomes "/a/b.dng"; other
// paths stay as they are.
QString plainPath(const QString& path)
{
    return path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
}
} // namespace

CqvDngChecksumValidator::CqvDngChecksumValidator(const QString& path, int directory, bool isSubDirectory,
    uint64_t subDirectoryOffset, const CqvExif& mainTags, const CqvExif& firstDirectoryTags, QObject* parent)
    : CqvChecksumValidator(parent),
      mPath(plainPath(path)),
      mDirectory(directory),
      mIsSubDirectory(isSubDirectory),
      mSubDirectoryOffset(subDirectoryOffset),
      mMainTags(mainTags),
      mFirstDirectoryTags(firstDirectoryTags)
{
}

QByteArray CqvDngChecksumValidator::readDngChecksumTag()
{
    QByteArray digest(kDigestBytes, '\0');
    // Stays 0 when the tag is missing, has another size or exiv2 throws, so the one test at the
    // end covers all these cases.
    long copied = 0;
    NqvExiv2::initialise();
    {
        // Held while exiv2 opens and reads the file, and released before the lengthy decoding
        // begins.
        std::lock_guard<std::mutex> lock(metadataFileMutex);
        try {
            const std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(NqvExiv2::filePath(mPath)).release());
            image->readMetadata();
            const Exiv2::ExifData& exif = image->exifData();
            const auto found = exif.findKey(Exiv2::ExifKey("Exif.Image.RawImageDigest"));
            // The size is checked before the copy because copy() writes the whole value, and a
            // longer one would run past the 16 bytes of the buffer.
            if (found != exif.end() && found->value().size() == kDigestBytes)
                copied = found->value().copy(reinterpret_cast<Exiv2::byte*>(digest.data()), Exiv2::bigEndian);
        } catch (const Exiv2::AnyError& error) {
            qvDebug(QStringLiteral("CqvDngChecksumValidator::readDngChecksumTag: exiv2 exception ")
                + QString::fromUtf8(error.what()));
        } catch (const std::exception& error) {
            qvDebug(QStringLiteral("CqvDngChecksumValidator::readDngChecksumTag: exiv2 exception ")
                + QString::fromUtf8(error.what()));
        }
    }
    return copied == kDigestBytes ? digest : QByteArray();
}

QByteArray CqvDngChecksumValidator::computeDigest()
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return QByteArray();
    // A strip's buffer is bounded like any decoded bitmap.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(CqvImageFileBase::getDecodedBytesLimit()));
    TiffPtr handle(TIFFOpenExt(mPath.toUtf8().constData(), "rb", options));
    TIFFOpenOptionsFree(options);
    if (!handle) return QByteArray();
    TIFF* tif = handle.get();
    // This and the next step select the directory that every later libtiff call refers to. The
    // sub-directory has to come second, as setting the main directory would replace it.
    if (!TIFFSetDirectory(tif, tdir_t(uint16_t(mDirectory)))) return QByteArray();
    if (mIsSubDirectory && !TIFFSetSubDirectory(tif, mSubDirectoryOffset)) return QByteArray();
    // Without the flag in the first directory, or with tiles instead of strips, no digest is
    // computed and the run ends without a result.
    if (!mFirstDirectoryTags.hasOwnMakerNoteFlag() || TIFFIsTiled(tif)) return QByteArray();

    // The file's own description of its strips: the tags of the walk may disagree with what
    // libtiff decodes, and a missing RowsPerStrip means one strip for the whole image.
    uint32_t height = 0;
    uint32_t rowsPerStrip = 0;
    uint16_t bits = 0;
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    // Without rows there is nothing to hash, and the range 1 to height below would be reversed.
    if (height == 0) return QByteArray();
    // The lower bound keeps the loop advancing when the file says 0. The upper one cuts oversized
    // values: 4294967295 with a height of 3000 becomes 3000, one single strip.
    rowsPerStrip = qBound<uint32_t>(1, rowsPerStrip, height);
    const tmsize_t stripBytes = TIFFVStripSize(tif, rowsPerStrip);
    if (stripBytes <= 0 || qint64(stripBytes) > CqvImageFileBase::getDecodedBytesLimit()) {
        qvDebug(QStringLiteral("CqvDngChecksumValidator: strip size of %1 refused").arg(mPath));
        return QByteArray();
    }
    // One buffer of full strip size serves all strips, since no later one has more rows than
    // rowsPerStrip.
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(size_t(stripBytes));
    } catch (const std::bad_alloc&) {
        qvDebug(QStringLiteral("CqvDngChecksumValidator: no memory for a strip of %1").arg(mPath));
        return QByteArray();
    }
    // libtiff hands samples over in the machine's order; the digest takes them little-endian.
    const bool swap = bits == 16 && QSysInfo::ByteOrder == QSysInfo::BigEndian;
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (uint32_t row = 0; row < height; row += rowsPerStrip) {
        // The last strip may be shorter: height 1000 with 300 rows per strip gives 300, 300, 300
        // and 100.
        const uint32_t rows = qMin(rowsPerStrip, height - row);
        const tmsize_t bytes = TIFFVStripSize(tif, rows);
        const tmsize_t decoded = TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, row, 0), buffer.data(), bytes);
        // A strip decoded only in part ends the computation, because a digest over incomplete data
        // would be reported as a mismatch.
        if (bytes <= 0 || decoded != bytes) {
            qvDebug(QStringLiteral("CqvDngChecksumValidator: strip of row %1 of %2 could not be decoded").arg(row).arg(mPath));
            return QByteArray();
        }
        // Exchanges the two bytes of each 16-bit sample in place, before they enter the hash.
        if (swap)
            for (tmsize_t i = 0; i + 1 < bytes; i += 2) std::swap(buffer[size_t(i)], buffer[size_t(i + 1)]);
        hash.addData(reinterpret_cast<const char*>(buffer.data()), int(bytes));
    }
    return hash.result();
}

void CqvDngChecksumValidator::slotValidate()
{
    const QByteArray stored = readDngChecksumTag();
    // A file without a usable digest is not decoded at all, which saves the expensive part.
    if (!stored.isEmpty()) {
        const QByteArray computed = computeDigest();
        if (!computed.isEmpty()) {
            const QString storedText = QString::fromLatin1(stored.toHex());
            const QString computedText = QString::fromLatin1(computed.toHex());
            emit signalResult(storedText == computedText, mPath, storedText, computedText);
        }
    }
    // Reached on the failing paths too, and after signalResult, so a receiver can take it as the
    // end of the run.
    emit signalFinished();
}
