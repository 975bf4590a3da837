/*
 * Reads and writes Photoshop documents, in the ordinary and the large (version 2) form, as
 * interleaved bitmaps of 8 or 16 bits per sample. Loading goes through openAndReadHead, which
 * walks the sections in file order and gathers header, palette, profile, Exif, resolution and
 * thumbnail position in members; the pixel reader then relies on those members and on the file
 * position left behind. Saving copies the bitmap's head into mHead, writes the same sections in
 * the same order to a temporary file, and puts that in place of the target only at the end. The
 * large-document flag, set by whichever header step runs, fixes the width of later length fields,
 * so the header comes first in both directions.
 */
#include "Files/qvImageFilePSD.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvFile.h"
#include "Files/qvFileByteSource.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileJPG.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Image/qvPsdLayout.h"

#include <QtCore/QFile>
#include <QtCore/QFileDevice>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <type_traits>

namespace {
using Pixel8 = CqvPixelT<unsigned char, 4, 255>;
using Pixel16 = CqvPixelT<unsigned short, 4, 65535>;

// Declared pixel data beyond this many bytes per byte present are refused before a bitmap is
// made: PackBits expands at most 128 bytes from 2, and raw data cut short get the same room.
constexpr qint64 kMaxExpansion = 64;

// Bytes still in the file after its current position.
qint64 bytesLeft(const CqvFile& file)
{
    // A position beyond the end counts as nothing left, so callers can compare a length with the
    // result without meeting a negative number.
    return qMax<qint64>(0, file.size() - file.pos());
}

// Skips `count` bytes when the file holds them.
bool skip(CqvFile& file, qint64 count)
{
    // The range is tested before the seek, so the answer does not depend on how a file treats a
    // seek beyond its end.
    if (count < 0 || count > bytesLeft(file)) return false;
    const qint64 target = file.pos() + count;
    return file.seek(target, 0) == target;
}

// A PackBits stream decoded a row at a time; a run never fills past the rows of its channel.
class CqvPackBitsDecoder
{
public:
    explicit CqvPackBitsDecoder(CqvByteSource& source) : mSource(source) {}

    // Fills `row` with `count` bytes; how many the data gave.
    qint64 decodeRow(unsigned char* row, qint64 count)
    {
        // Works as a small state machine: a header byte sets either mLiteral or mRepeat, and both
        // live in members so that a run may cross from one row into the next. The bytes 254, 7
        // give 257 - 254 = 3 sevens; with rows of two bytes, the third seven opens the next row.
        qint64 done = 0;
        while (done < count) {
            if (mLiteral > 0) {
                const qint64 n = mSource.get(row + done, qMin(mLiteral, count - done));
                mLiteral -= n;
                done += n;
                // The source has ended inside a literal run; the short count tells the caller how
                // much of the row is real.
                if (n == 0) return done;
            } else if (mRepeat > 0) {
                const qint64 n = qMin(mRepeat, count - done);
                std::memset(row + done, mValue, size_t(n));
                mRepeat -= n;
                done += n;
            } else {
                unsigned char h = 0;
                if (!mSource.get(h)) return done;
                // A header of 0 to 127 announces that many plus one literal bytes, 129 to 255 one
                // byte repeated 257 minus the header times. 128 sets neither counter, so the loop
                // simply fetches the next header.
                if (h < 128) {
                    mLiteral = qint64(h) + 1;
                } else if (h > 128) {
                    if (!mSource.get(mValue)) return done;
                    mRepeat = 257 - qint64(h);
                }
            }
        }
        return done;
    }
    // A run that reaches past the end of a channel is cut there; the literal bytes it still
    // claims belong to it and are passed over.
    void endChannel()
    {
        // Only literals need reading here: the single value byte of a repeat was consumed together
        // with its header. The loop also stops when the source runs dry.
        unsigned char dummy = 0;
        while (mLiteral > 0 && mSource.get(dummy)) --mLiteral;
        mLiteral = 0;
        mRepeat = 0;
    }

private:
    CqvByteSource& mSource;
    // At most one of mLiteral and mRepeat is above zero, because a new header is read only when
    // both have run out.
    qint64 mLiteral = 0;
    qint64 mRepeat = 0;
    unsigned char mValue = 0;
};

// The mode number for the file header, with 0xFFFF for a colour mode that has no PSD form. RGB
// with infrared shares 3 with plain RGB; readFileHeader tells them apart again by the channel
// count.
quint16 psdModeOf(EqvColorMode mode, int bitsPerChannel)
{
    switch (mode) {
    case EqvColorMode_Gray:
        return bitsPerChannel == 1 ? 0 : 1;
    case EqvColorMode_RGB:
    case EqvColorMode_RGBIR:
        return 3;
    case EqvColorMode_CMY:
    case EqvColorMode_CMYK:
        return 4;
    case EqvColorMode_Lab:
        return 9;
    default:
        return 0xFFFF;
    }
}

// A short write counts as a failure, which lets the section writers be chained with && and stop at
// the first one that did not get through.
bool writeAll(CqvFile& file, const void* data, qint64 length)
{
    return file.write(static_cast<const char*>(data), length) == length;
}

bool writeBig16(CqvFile& file, quint16 value)
{
    unsigned char bytes[2];
    qToBigEndian(value, bytes);
    return writeAll(file, bytes, 2);
}

bool writeBig32(CqvFile& file, quint32 value)
{
    unsigned char bytes[4];
    qToBigEndian(value, bytes);
    return writeAll(file, bytes, 4);
}

// The append variants build resource blocks in memory, where the total length can be known before
// anything goes to the file.
void appendBig16(QByteArray& to, quint16 value)
{
    unsigned char bytes[2];
    qToBigEndian(value, bytes);
    to.append(reinterpret_cast<const char*>(bytes), 2);
}

void appendBig32(QByteArray& to, quint32 value)
{
    unsigned char bytes[4];
    qToBigEndian(value, bytes);
    to.append(reinterpret_cast<const char*>(bytes), 4);
}

// Resolution in 16.16 fixed point as the resolution resource stores it.
quint32 toFixed(double dpi)
{
    // 300 dpi becomes 300 * 65536 = 19660800, or 0x012C0000. The negated comparison also sends NaN
    // to 0, and the upper bound keeps the conversion to 32 bits defined.
    const double scaled = dpi * 65536.0;
    if (!(scaled > 0)) return 0;
    return scaled >= 4294967295.0 ? 0xFFFFFFFFu : quint32(scaled);
}
} // namespace

CqvImageFilePSD::CqvImageFilePSD()
{
    resetState();
}

CqvImageFilePSD::CqvImageFilePSD(CqvImageFilePSD& other)
{
    // Takes over only what getParameter hands out. The open file, palette and header of `other`
    // stay with it, so a copy starts without a document.
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFilePSD::~CqvImageFilePSD()
{
    init();
    resetState();
}

// Must run before each new document: the palette, the thumbnail position and mHasResolution are
// set only when the file has the matching block, and would otherwise carry over from the previous
// picture.
void CqvImageFilePSD::resetState()
{
    mInitialised = true;
    mFile.reset();
    mPath.clear();
    mIsLargeDocument = false;
    mIsIndexed = false;
    mHead.clear(false);
    mPalette.reset();
    mThumbnailPos = 0;
    mFileChannels = 0;
    mFileDepth = 0;
    mFileMode = 0;
    mHasResolution = false;
}

CqvImageFileBase* CqvImageFilePSD::clone()
{
    return new CqvImageFilePSD(*this);
}

std::vector<CqvQString> CqvImageFilePSD::getExtensions()
{
    return {CqvQString("psd"), CqvQString("psb")};
}

bool CqvImageFilePSD::isFileOfType(const QString& path, const unsigned char* header)
{
    // A given `header` must hold at least four bytes and spares opening the file; with null the
    // four bytes are read from `path`. Both document versions share this signature, so a match
    // does not yet say which one it is.
    unsigned char buffer[4] = {};
    if (!header) {
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (!file || !file->open(QIODevice::ReadOnly)) return false;
        const qint64 read = file->read(reinterpret_cast<char*>(buffer), 4);
        file->close();
        if (read != 4) return false;
        header = buffer;
    }
    return std::memcmp(header, "8BPS", 4) == 0;
}

// Reads the fixed header and fills mHead and the mFile... members from it. The size test at the
// top covers the whole header, so the fields can be read in a row and judged afterwards; any value
// outside the supported range ends the load here.
bool CqvImageFilePSD::readFileHeader(CqvFile& file)
{
    if (!file.isOpen() || bytesLeft(file) < NqvPsdLayout::kHeaderBytes) return false;
    char signature[4];
    if (file.read(signature, 4) != 4) return false;
    const quint16 version = file.readUInt16(CqvFile::kByteOrderBig);
    if (!skip(file, 6)) return false;
    const quint16 channels = file.readUInt16(CqvFile::kByteOrderBig);
    const quint32 height = file.readUInt32(CqvFile::kByteOrderBig);
    const quint32 width = file.readUInt32(CqvFile::kByteOrderBig);
    const quint16 depth = file.readUInt16(CqvFile::kByteOrderBig);
    const quint16 mode = file.readUInt16(CqvFile::kByteOrderBig);
    if (std::memcmp(signature, "8BPS", 4) != 0) return false;
    if (version != 1 && version != 2) return false;
    // Besides the side limit below, this flag decides whether the layer section's length takes 8
    // or 4 bytes and whether a row-length entry takes 4 or 2.
    mIsLargeDocument = version == 2;
    const qint64 maxSide = mIsLargeDocument ? NqvPsdLayout::kMaxPsbSide : NqvPsdLayout::kMaxPsdSide;
    // These limits must hold before the values are narrowed further down: channel count and depth
    // go into 8 bits, the sides into int.
    if (channels < 1 || channels > 56 || width < 1 || height < 1 || width > maxSide || height > maxSide)
        return false;
    if (depth != 1 && depth != 8 && depth != 16) return false;
    EqvColorMode colorMode = EqvColorMode_None;
    switch (mode) {
    case 0:
    case 1:
    case 8:
        colorMode = EqvColorMode_Gray;
        break;
    case 2:
        // An indexed document is reported as RGB because its pixels are expanded through the
        // palette while they are read.
        colorMode = EqvColorMode_RGB;
        break;
    case 3:
        // Exactly four channels in mode 3 are taken as RGB plus infrared; with any other count the
        // picture is plain RGB, and samples beyond the fourth are dropped by the pixel reader.
        colorMode = channels == 4 ? EqvColorMode_RGBIR : EqvColorMode_RGB;
        break;
    case 4:
        colorMode = EqvColorMode_CMYK;
        break;
    case 9:
        colorMode = EqvColorMode_Lab;
        break;
    default:
        return false;
    }
    mIsIndexed = mode == 2;
    mFileChannels = channels;
    mFileDepth = depth;
    mFileMode = mode;
    mHead.setBitsPerChannel(uint8_t(depth));
    mHead.setChannelCount(uint8_t(channels));
    mHead.setSize(int(width), int(height));
    mHead.setColorMode(colorMode);
    return true;
}

bool CqvImageFilePSD::readColorModeData(CqvFile& file)
{
    if (!file.isOpen() || bytesLeft(file) < 4) return false;
    const quint32 length = file.readUInt32(CqvFile::kByteOrderBig);
    if (length > bytesLeft(file)) return false;
    // Only a table of 768 bytes, 256 entries of three, is kept as a palette. Any other length is
    // passed over, so that the next section starts at the right place.
    if (length != 768) return skip(file, length);
    unsigned char table[768];
    if (file.read(reinterpret_cast<char*>(table), 768) != 768) return false;
    mPalette.reset(new std::array<quint32, 256>);
    // Entry bytes R, G, B, 0 in memory order.
    for (int i = 0; i < 256; ++i) {
        // The table holds all reds, then all greens, then all blues: entry 5 is made from bytes 5,
        // 261 and 517.
        const unsigned char entry[4] = {table[i], table[256 + i], table[512 + i], 0};
        std::memcpy(&(*mPalette)[size_t(i)], entry, 4);
    }
    return true;
}

// Picks the thumbnail position, profile, Exif and resolution out of the resource blocks. A
// malformed block only ends the walk, and the file is still placed at the section's end; failure
// is reported when the section does not fit in the file or a seek goes wrong.
bool CqvImageFilePSD::readImageResources(CqvFile& file)
{
    if (!file.isOpen() || bytesLeft(file) < 4) return false;
    const qint64 length = file.readUInt32(CqvFile::kByteOrderBig);
    if (length > bytesLeft(file)) return false;
    const qint64 sectionEnd = file.pos() + length;
    // Each block is walked only while it fits in what the section has left: a block that claims
    // more ends the walk, and the reader goes on after the section.
    while (sectionEnd - file.pos() >= 12) {
        char signature[4];
        if (file.read(signature, 4) != 4 || std::memcmp(signature, "8BIM", 4) != 0) break;
        const quint16 id = file.readUInt16(CqvFile::kByteOrderBig);
        const qint64 nameLength = file.readUInt8();
        // The length byte and the name together take an even number of bytes. A name of 3 needs no
        // padding (1 + 3 = 4), a name of 4 is followed by one pad byte (1 + 4 + 1 = 6), and an
        // empty name still has one.
        const qint64 namePad = (nameLength % 2 == 1) ? nameLength : nameLength + 1;
        if (file.pos() + namePad + 4 > sectionEnd || !skip(file, namePad)) break;
        const qint64 size = file.readUInt32(CqvFile::kByteOrderBig);
        const qint64 padded = size + (size & 1);
        const qint64 start = file.pos();
        // Tested with the unpadded size, so a last block that lacks its pad byte is still
        // accepted; the seek at the loop's end is cut to the section for the same reason.
        if (start + size > sectionEnd) break;
        if ((id == 1033 || id == 1036) && size >= 28) {
            // Only format 1 is usable, since loadThumbnail hands this position to the JPEG reader.
            // It is counted from the start of the file, not of the document, and points past the
            // block's 28 leading bytes; 0 means no thumbnail.
            mThumbnailPos = file.readUInt32(CqvFile::kByteOrderBig) == 1 ? start + 28 : 0;
        } else if (id == 1039 && size > 0) {
            QByteArray bytes(int(size), '\0');
            if (file.read(bytes.data(), size) == size) {
                CqvProfileICM2 profile;
                profile.setFromMemory(bytes.constData(), quint32(size));
                mHead.setProfile(profile);
            }
        } else if ((id == 1058 || id == 1059) && size > 0) {
            CqvExif exif;
            if (exif.readFromFile(file, 0)) mHead.setExif(exif);
            // The block headers that follow are big-endian, so the order is set again after the
            // Exif reader has worked on the same file.
            file.setByteOrder(CqvFile::kByteOrderBig);
        } else if (id == 1005 && size >= 16) {
            // Each value is 16.16 fixed point: 0x012C0000 / 65536 gives 300. The four bytes
            // skipped between them hold unit fields that are not used, and a pair with a zero in
            // it is ignored.
            const double x = file.readUInt32(CqvFile::kByteOrderBig) / 65536.0;
            skip(file, 4);
            const double y = file.readUInt32(CqvFile::kByteOrderBig) / 65536.0;
            if (x > 0 && y > 0) {
                mHead.setResolution(x, y);
                mHead.setFileResolution(x, y);
                mHasResolution = true;
            }
        }
        // The next block is found from this one's start, so it does not matter how many bytes the
        // branches above consumed.
        const qint64 next = qMin(start + padded, sectionEnd);
        if (file.seek(next, 0) != next) return false;
    }
    return file.seek(sectionEnd, 0) == sectionEnd;
}

// Layers are not read, only stepped over, to reach the merged image data behind them. The length
// is compared as unsigned before it is narrowed, so a huge 64-bit value cannot turn negative and
// pass.
bool CqvImageFilePSD::readLayerAndMaskInfo(CqvFile& file)
{
    const int fieldBytes = mIsLargeDocument ? 8 : 4;
    if (!file.isOpen() || bytesLeft(file) < fieldBytes) return false;
    const quint64 length = mIsLargeDocument ? file.readUInt64(CqvFile::kByteOrderBig)
                                            : file.readUInt32(CqvFile::kByteOrderBig);
    if (length > quint64(bytesLeft(file))) return false;
    return skip(file, qint64(length));
}

// Turns the file's planes, stored one whole channel after another, into interleaved pixels of type
// P. Expects the file to stand at the compression field. Null means that no bitmap could be
// started; once one exists, data that ends early yields the bitmap with the rows decoded so far.
template<class P>
CqvBitmapBase* CqvImageFilePSD::readImageDataT(CqvFile& file)
{
    using T = typename P::SampleType;
    if (!file.isOpen() || bytesLeft(file) < 2) return nullptr;
    const quint16 compression = file.readUInt16(CqvFile::kByteOrderBig);
    if (compression > 1) return nullptr;
    // Each pixel byte indexes the 256-entry palette, so an indexed document needs both the table
    // and a depth of 8.
    if (mIsIndexed && (!mPalette || mFileDepth != 8)) return nullptr;
    const qint64 width = mHead.getWidth();
    const qint64 height = mHead.getHeight();
    const int channels = mIsIndexed ? 1 : mFileChannels;
    // Bi-level rows are rounded up to whole bytes: a width of 10 takes 2 bytes at depth 1, 10 at
    // depth 8 and 20 at depth 16.
    const qint64 rowBytes = mFileDepth == 1 ? (width + 7) / 8 : width * (mFileDepth / 8);
    // The table has one entry per row and channel, so 100 rows of 3 channels take 600 bytes, or
    // 1200 in a large document. Its contents are not needed, as the decoder stops each row by the
    // bytes it has produced.
    if (compression == 1 && !skip(file, height * channels * (mIsLargeDocument ? 4 : 2))) {
        qvDebug(QStringLiteral("CqvImageFilePSD: the row-length table of %1 runs past the file's end").arg(mPath));
        return nullptr;
    }
    // The check counts the file's own samples, so that what the bytes present can hold bounds
    // the bitmap.
    const qint64 declared = rowBytes * height * channels;
    // With 1000 bytes left, up to 64000 declared bytes pass.
    if (declared > bytesLeft(file) * kMaxExpansion) {
        qvDebug(QStringLiteral("CqvImageFilePSD: refused %1: %2 bytes of pixel data declared, %3 present")
                    .arg(mPath)
                    .arg(declared)
                    .arg(bytesLeft(file)));
        return nullptr;
    }
    // Measured by the bitmap about to be made rather than by the file: a one-channel document
    // still takes four samples per pixel in memory.
    if (!checkDecodedSize(mPath, width, height, P::channels, int(sizeof(T) * 8))) return nullptr;
    std::unique_ptr<CqvBitmapT<P>> bitmap(new CqvBitmapT<P>);
    if (!bitmap->createBitmap(CqvSizeT<int>(int(width), int(height)), mHead.getColorMode(), 0)) return nullptr;

    CqvByteSource source(file);
    CqvPackBitsDecoder decoder(source);
    std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
    for (int c = 0; c < channels; ++c) {
        for (qint64 y = 0; y < height; ++y) {
            const qint64 got = compression == 1 ? decoder.decodeRow(row.data(), rowBytes)
                                                : source.get(row.data(), rowBytes);
            if (got == 0) return bitmap.release();
            if (c >= 4) continue; // extra channels are read past and dropped
            P* line = bitmap->getLineRef(int(y)).get();
            if (!line) continue;
            if (mFileDepth == 1) {
                // The last byte of a row may carry padding bits: with a width of 10, two bytes
                // give 16 bits, of which 10 are used.
                const qint64 pixels = qMin(width, got * 8);
                for (qint64 x = 0; x < pixels; ++x) {
                    // The leftmost pixel sits in the highest bit, so x = 9 is bit 6 of byte 1. A
                    // set bit means black, hence 0, and the value goes to all four samples.
                    const bool set = (row[size_t(x >> 3)] >> (7 - (x & 7))) & 1;
                    const T value = set ? T(0) : T(255);
                    for (int k = 0; k < 4; ++k) line[x][k] = value;
                }
            } else if (mFileDepth == 8) {
                for (qint64 x = 0; x < got; ++x) {
                    if (mIsIndexed) {
                        const auto* entry = reinterpret_cast<const unsigned char*>(&(*mPalette)[row[size_t(x)]]);
                        for (int k = 0; k < 4; ++k) line[x][k] = T(entry[k]);
                    } else {
                        line[x][c] = T(row[size_t(x)]);
                    }
                }
            } else {
                // Half a sample at the end of a cut row is dropped.
                for (qint64 x = 0; x < got / 2; ++x)
                    line[x][c] = T(qFromBigEndian<quint16>(row.data() + 2 * x));
            }
            if (got < rowBytes) return bitmap.release();
        }
        // Without this, a run that claims too much would spill its remainder into the first row of
        // the next channel.
        if (compression == 1) decoder.endChannel();
    }
    return bitmap.release();
}

CqvBitmapBase* CqvImageFilePSD::readImageData8(CqvFile& file)
{
    // Serves bi-level and indexed documents too; only a depth of 16 takes the other path.
    return readImageDataT<Pixel8>(file);
}

CqvBitmapBase* CqvImageFilePSD::readImageData16(CqvFile& file)
{
    return readImageDataT<Pixel16>(file);
}

// Opens `path` and reads the sections of a document that begins at `offset`. Pass true for
// `withLayers` when pixels are to follow, as only then does the file end up at the image data. If
// opening fails mFile is null; if a later section fails it stays set, which the callers use to
// tell the two cases apart.
bool CqvImageFilePSD::openAndReadHead(const QString& path, qint64 offset, bool withLayers)
{
    resetState();
    mPath = path;
    mFile.reset(CqvFilePathList::instance().createFilePath(path, false));
    if (!mFile || !mFile->open(QIODevice::ReadOnly)) {
        mFile.reset();
        return false;
    }
    mFile->setByteOrder(CqvFile::kByteOrderBig);
    if (offset < 0 || mFile->seek(offset, 0) != offset) return false;
    mThumbnailPos = 0;
    return readFileHeader(*mFile) && readColorModeData(*mFile) && readImageResources(*mFile)
        && (!withLayers || readLayerAndMaskInfo(*mFile));
}

CqvBitmapBase* CqvImageFilePSD::loadBitmap(const QString& path, qint64 offset)
{
    CqvBitmapBase* bitmap = nullptr;
    if (openAndReadHead(path, offset, true))
        bitmap = mFileDepth == 16 ? readImageData16(*mFile) : readImageData8(*mFile);
    if (bitmap) {
        bitmap->setExif(mHead.getExif());
        bitmap->setProfile(mHead.getProfile());
        // Without a resolution block the bitmap keeps the resolution it was created with.
        if (mHasResolution) bitmap->setResolution(qMakePair(mHead.getResolutionX(), mHead.getResolutionY()));
    }
    if (mFile) mFile->close();
    return cropLoadedBitmap(bitmap);
}

CqvBitmapHead CqvImageFilePSD::loadImageInformation(const QString& path, qint64 offset)
{
    // The result is not needed: a file that cannot be opened gives the cleared head, and one that
    // opens gives the head with whatever its sections delivered. The layer section is left out
    // because it adds nothing to the head.
    openAndReadHead(path, offset, false);
    if (!mFile) return mHead;
    markAsImageFileHead(mHead);
    mHead.iptc().readIPTC(path);
    return mHead;
}

CqvBitmapBase* CqvImageFilePSD::loadThumbnail(const QString& path, qint64 offset)
{
    if (!openAndReadHead(path, offset, false)) return nullptr;
    // Without an embedded JPEG the full picture stands in. loadBitmap starts over with its own
    // reset and open, so nothing read here is reused.
    if (mThumbnailPos == 0) return loadBitmap(path, offset);
    const qint64 position = mThumbnailPos;
    const CqvBitmapHead head = mHead;
    mFile->close();
    CqvImageFileJPG jpeg;
    CqvBitmapBase* bitmap = jpeg.loadBitmap(path, position);
    if (!bitmap) return nullptr;
    // The document's own Exif and profile are put on the thumbnail in place of those the JPEG
    // reader set.
    bitmap->setExif(head.getExif());
    bitmap->setProfile(head.getProfile());
    return bitmap;
}

// Needs mHead already copied from the bitmap, and settles mIsLargeDocument for
// writeLayerAndMaskInfo. The large form is chosen only when a side exceeds the ordinary limit; a
// picture beyond the large limit too, or without a matching mode or depth, is refused before a
// byte is written.
bool CqvImageFilePSD::writeFileHeader(CqvFile& file, const CqvBitmapBase& bitmap)
{
    const qint64 width = bitmap.getWidth();
    const qint64 height = bitmap.getHeight();
    mIsLargeDocument = width > NqvPsdLayout::kMaxPsdSide || height > NqvPsdLayout::kMaxPsdSide;
    const int depth = mHead.getBitsPerChannel();
    const quint16 mode = psdModeOf(mHead.getColorMode(), depth);
    const int channels = NqvColorMode::channelCount(mHead.getColorMode());
    if (mode == 0xFFFF || channels < 1 || channels > 56 || (depth != 1 && depth != 8 && depth != 16))
        return false;
    if (width < 1 || height < 1 || width > NqvPsdLayout::kMaxPsbSide || height > NqvPsdLayout::kMaxPsbSide)
        return false;
    unsigned char header[NqvPsdLayout::kHeaderBytes];
    NqvPsdLayout::writeHeader(header, mIsLargeDocument ? 2 : 1, quint16(channels), quint32(height),
        quint32(width), quint16(depth), mode);
    return writeAll(file, header, sizeof(header));
}

bool CqvImageFilePSD::writeColorModeData(CqvFile& file)
{
    // An empty section: no palette is written, as psdModeOf never yields the indexed mode.
    return writeBig32(file, 0);
}

bool CqvImageFilePSD::writeImageResources(CqvFile& file)
{
    // The blocks are collected first because the section opens with their total length.
    QByteArray blocks;
    CqvProfileBase profile = mHead.getProfile();
    CqvMemBufferT<uchar> bytes;
    if (profile.isValid() && profile.loadIntoMemory() && profile.copyBytesTo(bytes) && bytes.length() > 0) {
        const qint64 count = bytes.length();
        blocks.append("8BIM", 4);
        appendBig16(blocks, 1039);
        // An empty name: a zero length byte and its pad byte, the two bytes readImageResources
        // expects in that case.
        appendBig16(blocks, 0);
        appendBig32(blocks, quint32(count + (count & 1)));
        blocks.append(reinterpret_cast<const char*>(bytes.data()), int(count));
        if (count & 1) blocks.append('\0');
    }
    blocks.append("8BIM", 4);
    appendBig16(blocks, 1005);
    appendBig16(blocks, 0);
    // Sixteen bytes: for each axis a 4-byte resolution and two 2-byte unit fields.
    appendBig32(blocks, 16);
    appendBig32(blocks, toFixed(mHead.getResolutionX()));
    appendBig16(blocks, 1);
    appendBig16(blocks, 1);
    appendBig32(blocks, toFixed(mHead.getResolutionY()));
    appendBig16(blocks, 1);
    appendBig16(blocks, 1);
    return writeBig32(file, quint32(blocks.size())) && writeAll(file, blocks.constData(), blocks.size());
}

bool CqvImageFilePSD::writeLayerAndMaskInfo(CqvFile& file)
{
    // A zero length says that there are no layers. The field must be as wide as the version in the
    // header demands, or the image data would be read from the wrong place.
    static const char zeros[8] = {};
    return writeAll(file, zeros, mIsLargeDocument ? 8 : 4);
}

// Writes the samples uncompressed, one whole channel after another, by walking the interleaved
// bitmap once per channel. Compression 0 needs no row-length table, so the rows follow the field
// directly.
bool CqvImageFilePSD::writeImageData(CqvFile& file, const CqvBitmapBase& bitmap)
{
    const int typeId = bitmap.getPixelTypeId();
    if (typeId < 0 || typeId > 5) return false;
    if (!writeBig16(file, 0)) return false;
    const int channels = NqvColorMode::channelCount(mHead.getColorMode());
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const bool bits = mHead.getBitsPerChannel() == 1;
    return NqvBitmapDispatch::withIdTypedBitmap(&bitmap, false, [&](const auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        using T = typename P::SampleType;
        const int sampleBytes = bits ? 0 : int(sizeof(T));
        const qint64 rowBytes = bits ? (qint64(width) + 7) / 8 : qint64(width) * sampleBytes;
        std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
        for (int c = 0; c < channels; ++c) {
            // When the pixel type has fewer samples than the colour mode has channels, its last
            // sample is repeated: three channels from a one-sample pixel all use sample 0.
            const int k = qMin(c, P::channels - 1);
            for (int y = 0; y < height; ++y) {
                const CqvSmartPixelPointer<P> line = typed->getLineRef(y);
                if (line.isNull()) return false;
                const T* samples = &(*line.get())[k];
                if (bits) {
                    // The loop below only sets bits, so the previous row must be cleared first. A
                    // sample of 0 becomes a set bit, the reverse of what the reader does: x = 9
                    // sets 0x40 in byte 1.
                    std::fill(row.begin(), row.end(), 0);
                    for (int x = 0; x < width; ++x)
                        if (samples[qint64(x) * P::channels] == 0) row[size_t(x >> 3)] |= 0x80 >> (x & 7);
                } else if constexpr (std::is_same<T, unsigned char>::value) {
                    NqvPsdLayout::packRow8(row.data(), samples, width, P::channels);
                } else if constexpr (std::is_same<T, unsigned short>::value) {
                    NqvPsdLayout::packRow16(row.data(), samples, width, P::channels);
                } else {
                    // Any other sample type ends the save; no device error is recorded then, so
                    // the caller reports a missing PSD form.
                    return false;
                }
                if (!writeAll(file, row.data(), rowBytes)) return false;
            }
        }
        return true;
    });
}

// Everything is written beside the target and moved over it last, so a failure on the way leaves
// an existing file at `path` as it was.
bool CqvImageFilePSD::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    init();
    QString tempPath;
    if (!makeTempFilePath(tempPath, path)) return false;
    // One line names the target and what went wrong; the temporary file goes.
    const auto fail = [&](const QString& reason) {
        qvDebug(QStringLiteral("CqvImageFilePSD::saveBitmap: %1 could not be written: %2").arg(path, reason));
        // The file object goes first, since some systems refuse to remove a file that is still
        // open.
        mFile.reset();
        QFile::remove(tempPath);
        return false;
    };
    mFile.reset(CqvFilePathList::instance().createFilePath(QStringLiteral("file:") + tempPath, false));
    if (!mFile || !mFile->open(QIODevice::WriteOnly))
        return fail(mFile ? mFile->getDevice()->errorString() : QStringLiteral("no file object"));
    mFile->setByteOrder(CqvFile::kByteOrderBig);
    // The section writers take colour mode, depth, profile and resolution from mHead, so this must
    // precede them.
    mHead = bitmap.getHead();
    // Cleared so that a value left by an earlier, unrelated call is not reported as the reason.
    errno = 0;
    // The order is the file's layout. The flush belongs to the chain because a full disk may show
    // only when buffered bytes go out.
    const bool written = writeFileHeader(*mFile, bitmap) && writeColorModeData(*mFile)
        && writeImageResources(*mFile) && writeLayerAndMaskInfo(*mFile) && writeImageData(*mFile, bitmap)
        && mFile->flush();
    const int writeErrno = errno;
    // A refused write leaves its mark with the device (Qt's text for a full disk or a file-size
    // limit is "Unknown error", so the system's own reason is taken where there is one); a bitmap
    // without a PSD form leaves none.
    const auto* device = qobject_cast<const QFileDevice*>(mFile->getDevice());
    QString error;
    if (device && device->error() != QFileDevice::NoError)
        error = writeErrno != 0 ? QString::fromLocal8Bit(std::strerror(writeErrno)) : device->errorString();
    // Closed before the IPTC step, which opens the file by its path; the error text was taken
    // above while the device still had it.
    mFile->close();
    if (!written)
        return fail(error.isEmpty() ? QStringLiteral("no PSD form for this colour mode, depth or pixel type") : error);
    if (!bitmap.getIptc().applyIptcToFile(tempPath)) {
        // The image is kept without its IPTC record, but not silently: the line names it.
        qvDebug(QStringLiteral(
            "CqvImageFilePSD::saveBitmap() Failed to apply Iptc data. File might be corrupted. (%1)")
                    .arg(path));
        // The metadata library rewrites the whole file: it must still read before it replaces
        // the target.
        CqvImageFilePSD check;
        // Rereads every section up to the image data, with a separate object so that this one's
        // state is untouched; the pixels themselves are not decoded.
        if (!check.openAndReadHead(QStringLiteral("file:") + tempPath, 0, true)) {
            QFile::remove(tempPath);
            return false;
        }
    }
    return commitTempFile(tempPath, path);
}
