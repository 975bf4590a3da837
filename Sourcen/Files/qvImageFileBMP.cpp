/*
 * Reads and writes BMP images. A load first runs readHeader, which leaves the palette, masks, bit
 * count, size and data offset in members; the pixel decoding and lookUp depend on them, so one
 * object handles one load at a time. Pixels then come either from run-length codes or row by row,
 * and data that ends early keeps what was decoded. Thumbnails take the same full decode. Saving
 * writes an uncompressed file under a temporary path and commits it at the end.
 */
#include "Files/qvImageFileBMP.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Files/qvFile.h"
#include "Files/qvFileByteSource.h"
#include "Files/qvFilePathList.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstring>

namespace {
using Pixel8 = CqvPixelT<unsigned char, 4, 255>;
using Bitmap8 = CqvBitmapT<Pixel8>;

// Declared pixels beyond this many bytes per byte present are refused before a bitmap is made:
// a run-length pair of 2 bytes stands for at most 255 pixels; uncompressed data cut short get
// the room of the other formats' run-length data.
constexpr qint64 kMaxRunLengthExpansion = 128;
constexpr qint64 kMaxRawExpansion = 64;
constexpr int kErrorBitmapNotCreated = 5;
constexpr int kInfoHeaderBytes = 108;

// The value under `mask` scaled to 8 bits by the mask's width.
unsigned char masked(quint32 value, quint32 mask)
{
    // A zero mask has no set bit for the loop below to stop at.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    int width = 0;
    while (shift + width < 32 && ((mask >> (shift + width)) & 1)) ++width;
    // Mask 0x7C00 gives shift 10 and width 5, so a field of 16 becomes 16 * 255 / 31 = 131 and 31
    // becomes 255. Wider fields keep their top 8 bits.
    const quint64 v = (value & mask) >> shift;
    const quint64 maximum = (quint64(1) << width) - 1;
    return static_cast<unsigned char>(width >= 8 ? v >> (width - 8) : v * 255 / maximum);
}

// Rows end on a 4-byte boundary: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
// 16 bytes with 1 of padding.
qint64 paddedRowBytes(qint64 width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

void put16(unsigned char*& to, quint16 value)
{
    qToLittleEndian(value, to);
    to += 2;
}

void put32(unsigned char*& to, quint32 value)
{
    qToLittleEndian(value, to);
    to += 4;
}
} // namespace

CqvImageFileBMP::CqvImageFileBMP()
{
    resetState();
}

CqvImageFileBMP::CqvImageFileBMP(CqvImageFileBMP& other)
{
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileBMP::~CqvImageFileBMP()
{
    init();
    resetState();
}

void CqvImageFileBMP::resetState()
{
    mInitialised = true;
    mFile.reset();
    mDataOffset = 0;
    mPalette.clear();
}

CqvImageFileBase* CqvImageFileBMP::clone()
{
    return new CqvImageFileBMP(*this);
}

std::vector<CqvQString> CqvImageFileBMP::getExtensions()
{
    return {CqvQString("bmp")};
}

bool CqvImageFileBMP::supportsColorMode(EqvColorMode mode)
{
    return mode == EqvColorMode_Gray || mode == EqvColorMode_RGB || mode == EqvColorMode_RGBIR;
}

// A given header must hold at least 2 bytes and spares opening the file.
bool CqvImageFileBMP::isFileOfType(const QString& path, const unsigned char* header)
{
    unsigned char buffer[2] = {};
    if (!header) {
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (!file || !file->open(QIODevice::ReadOnly)) return false;
        const qint64 read = file->read(reinterpret_cast<char*>(buffer), 2);
        file->close();
        if (read != 2) return false;
        header = buffer;
    }
    return header[0] == 'B' && header[1] == 'M';
}

// Parses the headers of a BMP that starts at `offset` within the file. `head` is written only at
// the end, so a false return leaves it as it was, though members may already have changed.
bool CqvImageFileBMP::readHeader(CqvFile& file, qint64 offset, CqvBitmapHead& head)
{
    mPalette.clear();
    mCompression = 0;
    mBitCount = 0;
    const qint64 size = file.size();
    if (offset < 0 || offset + 14 + 12 > size || file.seek(offset, 0) != offset) return false;
    file.setByteOrder(CqvFile::kByteOrderLittle);
    char type[2];
    if (file.read(type, 2) != 2 || type[0] != 'B' || type[1] != 'M') return false;
    file.readUInt32();
    file.readUInt32();
    // Counts from the start of the BMP, not of the file, hence the added `offset` wherever it is
    // used.
    mDataOffset = file.readUInt32();
    const qint64 headerSize = file.readUInt32();
    if (headerSize < 12 || offset + 14 + headerSize > size || offset + mDataOffset > size) return false;
    // The 12-byte core header has 16-bit sizes and 3-byte palette entries; longer ones have 32-bit
    // sizes and 4-byte entries.
    const bool core = headerSize < 16;
    qint64 width, height;
    if (core) {
        width = qint16(file.readUInt16());
        height = qint16(file.readUInt16());
    } else {
        width = qint32(file.readUInt32());
        height = qint32(file.readUInt32());
    }
    file.readUInt16();
    mBitCount = file.readUInt16();
    const qint64 fieldsEnd = offset + 14 + headerSize;
    // Tells whether the info header still has room for a further group of fields. With 16 bytes
    // read, a 40-byte header just meets has(24); a 12-byte header fails each test and keeps the
    // defaults.
    const auto has = [&](qint64 bytes) { return file.pos() + bytes <= fieldsEnd; };
    int channels = 3;
    double dpiX = 0, dpiY = 0;
    quint32 colorsUsed = 0;
    mMasks[0] = 0x7C00;
    mMasks[1] = 0x3E0;
    mMasks[2] = 0x1F;
    mMasks[3] = 0;
    if (has(24)) {
        mCompression = int(file.readUInt32());
        file.readUInt32();
        // Pixels per metre to whole dots per inch: 11811 * 254 / 10000 = 299.9994, and adding 0.5
        // before the cut gives 300. saveBitmap applies the inverse.
        dpiX = int(file.readUInt32() * 254.0 / 10000 + 0.5);
        dpiY = int(file.readUInt32() * 254.0 / 10000 + 0.5);
        colorsUsed = file.readUInt32();
        file.readUInt32();
    }
    if (has(12)) {
        for (int i = 0; i < 3; ++i) mMasks[i] = file.readUInt32();
    } else if (mCompression == 3 && !core && offset + 14 + headerSize + 12 <= offset + mDataOffset) {
        // The masks of a 40-byte header follow it.
        for (int i = 0; i < 3; ++i) mMasks[i] = file.readUInt32();
    }
    if (has(8)) {
        mMasks[3] = file.readUInt32();
        // Colour space type 2 marks CMYK data, the value saveBitmap writes for that mode.
        if (file.readUInt32() == 2) channels = 4;
    }
    if (mBitCount == 1 || mBitCount == 2 || mBitCount == 4 || mBitCount == 8) {
        const qint64 full = qint64(1) << mBitCount;
        qint64 entries = colorsUsed >= 1 && colorsUsed <= full ? qint64(colorsUsed) : full;
        const int entryBytes = core ? 3 : 4;
        const qint64 start = offset + 14 + headerSize;
        // Never into the pixel data.
        entries = qMin(entries, qMax<qint64>(0, (offset + mDataOffset - start) / entryBytes));
        if (file.seek(start, 0) != start) return false;
        QByteArray bytes(int(entries * entryBytes), '\0');
        if (file.read(bytes.data(), bytes.size()) != bytes.size()) return false;
        mPalette.resize(size_t(entries) * 4);
        bool grey = entries > 0;
        for (qint64 i = 0; i < entries; ++i) {
            const auto* e = reinterpret_cast<const unsigned char*>(bytes.constData()) + i * entryBytes;
            unsigned char* p = &mPalette[size_t(i) * 4];
            p[0] = e[2];
            p[1] = e[1];
            p[2] = e[0];
            p[3] = entryBytes == 4 ? e[3] : 0;
            grey = grey && e[0] == e[1] && e[1] == e[2];
        }
        if (grey) channels = 1;
    }
    mWidth = int(qBound<qint64>(INT_MIN, width, INT_MAX));
    // A negative height marks rows stored top to bottom. The absolute value is taken in 64 bits:
    // -2147483648 becomes 2147483648, which is then limited to INT_MAX.
    mTopDown = height < 0;
    mHeight = int(qMin<qint64>(qAbs(height), INT_MAX));
    head.setSize(mWidth, mHeight);
    head.setColorMode(channels == 1 ? EqvColorMode_Gray : channels == 4 ? EqvColorMode_CMYK : EqvColorMode_RGB);
    head.setBitsPerChannel(uint8_t(mBitCount / channels));
    head.setChannelCount(uint8_t(channels));
    head.setResolution(dpiX, dpiY);
    markAsImageFileHead(head);
    return true;
}

CqvBitmapHead CqvImageFileBMP::loadImageInformation(const QString& path, qint64 offset)
{
    CqvBitmapHead head;
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
    if (!file || !file->open(QIODevice::ReadOnly)) return head;
    CqvBitmapHead read;
    if (readHeader(*file, offset, read)) head = read;
    file->close();
    return head;
}

CqvBitmapBase* CqvImageFileBMP::loadThumbnail(const QString& path, qint64 offset)
{
    return loadBitmap(path, offset);
}

// An index past the palette, possible when the file holds fewer entries than its bit count allows,
// gives four zero bytes instead of a read beyond the vector.
void CqvImageFileBMP::lookUp(unsigned index, unsigned char* pixel) const
{
    if (size_t(index) * 4 + 4 <= mPalette.size()) std::memcpy(pixel, &mPalette[size_t(index) * 4], 4);
    else std::memset(pixel, 0, 4);
}

// Gives null when the file cannot be opened or its header or size is refused. Once the bitmap
// exists, damaged or missing pixel data no longer fails the load.
CqvBitmapBase* CqvImageFileBMP::loadBitmap(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
    if (!file || !file->open(QIODevice::ReadOnly)) return nullptr;
    CqvBitmapHead head;
    if (!readHeader(*file, offset, head) || mWidth == 0 || mHeight == 0) return nullptr;
    if (mWidth < 0) {
        CqvSingleton<CqvLogFile>::instance().logIfError(kErrorBitmapNotCreated);
        return nullptr;
    }
    const qint64 start = offset + mDataOffset;
    if (file->seek(start, 0) != start) return nullptr;
    const qint64 present = file->size() - start;
    const bool runLength = (mCompression == 1 || mCompression == 2) && (mBitCount == 4 || mBitCount == 8);
    // In 128 bits: a bit count of up to 65535 times a large width and height exceeds 64.
    const __int128 declared = runLength ? __int128(mWidth) * mHeight
                                        : __int128(paddedRowBytes(mWidth, mBitCount)) * mHeight;
    // 1,000 x 1,000 pixels of 24 bits declare 3,000,000 bytes, so at least 3,000,000 / 64 = 46,875
    // must be present. As many run-length pixels need 7,813 bytes.
    if (declared > __int128(present) * (runLength ? kMaxRunLengthExpansion : kMaxRawExpansion)) {
        qvDebug(QStringLiteral("CqvImageFileBMP: refused %1: %2 x %3 pixels declared over %4 bytes of data")
                    .arg(path)
                    .arg(mWidth)
                    .arg(mHeight)
                    .arg(present));
        return nullptr;
    }
    if (!checkDecodedSize(path, mWidth, mHeight, 4, 8)) return nullptr;
    std::unique_ptr<Bitmap8> bitmap(new Bitmap8);
    if (!bitmap->createBitmap(CqvSizeT<int>(mWidth, mHeight), head.getColorMode(), 0)) {
        CqvSingleton<CqvLogFile>::instance().logIfError(kErrorBitmapNotCreated);
        return nullptr;
    }
    bitmap->setResolution(qMakePair(head.getResolutionX(), head.getResolutionY()));
    const auto rowOf = [&](qint64 stored) { return int(mTopDown ? stored : mHeight - 1 - stored); };
    CqvByteSource source(*file);

    if (runLength) {
        // Column and stored row of the next pixel. A run that reaches past the end of its row
        // drops the rest (some writers run over the row's padding); the next run starts on the
        // next row, as a row filled exactly does. Writers that fill a row exactly and then run
        // over its padding before the end of line would so start the next row with padding: the
        // pixels of a run that starts past a full row are held back until they outnumber the
        // padding (they are the next row's) or an end of line or of the image shows them to be
        // the padding.
        qint64 x = 0, y = 0;
        // The pixels that fit in a row's padding: at width 5 and 8 bits, 8 bytes leave 3; at 4
        // bits, 4 bytes hold 8 pixels and again leave 3.
        const qint64 padding = paddedRowBytes(mWidth, mBitCount) * 8 / mBitCount - mWidth;
        bool held = false;
        std::vector<unsigned> heldIndices;
        // x counts up even for a dropped pixel, so that startRun can tell that the row is full.
        const auto put = [&](unsigned index) {
            if (x < mWidth && y < mHeight) lookUp(index, bitmap->getLineRef(rowOf(y)).get()[x].data());
            ++x;
        };
        // True when the held pixels turned out to be the next row's and cannot be placed.
        const auto release = [&]() {
            held = false;
            if (y >= mHeight) return !heldIndices.empty();
            for (unsigned index : heldIndices) put(index);
            heldIndices.clear();
            return false;
        };
        // Moves off a full row when the next run begins. With width 5 and padding 3, a run of 5
        // fills row 0; a following run of 3 is held on row 1, and an end of line discards it. If
        // that second run has 5 pixels instead, the 4th releases all held ones and the 5th is put
        // directly.
        const auto startRun = [&]() {
            if (x >= mWidth) {
                x = 0;
                ++y;
                held = true;
                heldIndices.clear();
            }
        };
        // A damaged stream keeps what it decoded; one line names the file.
        const char* damage = nullptr;
        const auto place = [&](unsigned index) {
            if (!held) {
                put(index);
                return;
            }
            heldIndices.push_back(index);
            if (qint64(heldIndices.size()) > padding && release()) damage = "move past the image";
        };
        bool ended = false;
        unsigned char c = 0, v = 0;
        // `held` keeps the loop going past the last row, so that padding after it can still be
        // told from surplus pixels.
        while ((y < mHeight || held) && !damage) {
            if (!source.get(c) || !source.get(v)) break;
            if (held && c == 0 && (v == 0 || v == 1)) {
                // the held pixels were the padding of the row before: this row starts afresh
                held = false;
                heldIndices.clear();
                x = 0;
                if (v == 1) {
                    ended = true;
                    break;
                }
                // Going on below would report damage when the discarded padding was the last
                // row's: y is then mHeight with nothing held.
                continue;
            }
            // A move counts from the current position, so held pixels have to be placed first.
            if (held && c == 0 && v == 2 && release()) damage = "move past the image";
            if (c > 0 || v >= 3) startRun();
            if (damage || (y >= mHeight && !held)) {
                damage = "move past the image";
            } else if (c > 0) {
                // At 4 bits the two halves of the byte alternate, high one first: 3 times 0x12
                // gives 1, 2, 1.
                for (int i = 0; i < c && !damage; ++i) place(mBitCount == 8 ? v : (i % 2 == 0 ? v >> 4 : v & 0xF));
            } else if (v == 0) {
                if (x != 0) {
                    x = 0;
                    ++y;
                }
            } else if (v == 1) {
                ended = true;
                break;
            } else if (v == 2) {
                unsigned char dx = 0, dy = 0;
                if (!source.get(dx) || !source.get(dy)) break;
                x += dx;
                y += dy;
                // Landing just after the last pixel is where a whole image ends anyway.
                if ((dx > 0 && x > mWidth) || y > mHeight || (y == mHeight && x > 0)) damage = "move past the image";
            } else {
                // Here v literal pixels follow. At 4 bits v = 5 takes (5 + 1) / 2 = 3 bytes, and
                // the last low half is skipped because 2 * 2 + 1 is not below 5.
                const int bytes = mBitCount == 8 ? v : (v + 1) / 2;
                unsigned char b = 0;
                bool ok = true;
                for (int i = 0; i < bytes && ok && !damage; ++i) {
                    ok = source.get(b);
                    if (!ok) break;
                    if (mBitCount == 8) {
                        place(b);
                    } else {
                        place(b >> 4);
                        if (2 * i + 1 < v) place(b & 0xF);
                    }
                }
                // Literal data is filled up to an even byte count. The extra byte has to be
                // consumed, or it would be taken for the next count.
                if (!ok || ((bytes & 1) && !source.get(b))) break;
            }
        }
        // Held pixels at the end of the data are the next row's, or past the last row its padding.
        if (held && y < mHeight && !damage) release();
        // Decoding also ends, without an end code, once every row is filled.
        const bool filled = y >= mHeight || (y == mHeight - 1 && x >= mWidth);
        if (!damage && !ended && !filled) damage = "end before their end code";
        if (damage)
            qvDebug(QStringLiteral("CqvImageFileBMP: %1: the run-length data %2; the image is kept as far as it was decoded")
                        .arg(path, QLatin1String(damage)));
        return cropLoadedBitmap(bitmap.release());
    }

    // Masks apply to 16 and 32 bits only. With other compressed data no row is decoded here, and
    // the bitmap goes on as it was created.
    const bool bitFields = mCompression == 3 && (mBitCount == 16 || mBitCount == 32);
    if (mCompression != 0 && !bitFields) return cropLoadedBitmap(bitmap.release());
    const qint64 rowBytes = paddedRowBytes(mWidth, mBitCount);
    std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
    for (qint64 stored = 0; stored < mHeight; ++stored) {
        const qint64 got = source.get(row.data(), rowBytes);
        Pixel8* line = bitmap->getLineRef(rowOf(stored)).get();
        // Whole pixels among the bytes read: 10 bytes of a 24-bit row give 80 / 24 = 3. qMax keeps
        // a bit count of 0 from dividing by zero.
        const qint64 pixels = qMin<qint64>(mWidth, got * 8 / qMax(mBitCount, 1));
        for (qint64 x = 0; x < pixels && line; ++x) {
            unsigned char* p = line[x].data();
            const unsigned char* b = row.data() + x * mBitCount / 8;
            switch (mBitCount) {
            case 1:
            case 2:
            case 4: {
                // The leftmost pixel sits in the high bits: at 4 bits pixel 0 shifts by 4 and
                // pixel 1 by 0; at 1 bit pixel 10 is in byte 1 with shift 8 - 1 - 2 = 5.
                const int shift = 8 - mBitCount - int((x * mBitCount) % 8);
                lookUp((*b >> shift) & ((1 << mBitCount) - 1), p);
                break;
            }
            case 8:
                lookUp(*b, p);
                break;
            case 16: {
                const quint16 v = qFromLittleEndian<quint16>(b);
                if (bitFields) {
                    for (int k = 0; k < 4; ++k) p[k] = masked(v, mMasks[k]);
                } else {
                    // Plain 5-bit values are multiplied by 8, so 31 becomes 248, where masked()
                    // would give 255.
                    p[0] = static_cast<unsigned char>(((v >> 10) & 0x1F) * 8);
                    p[1] = static_cast<unsigned char>(((v >> 5) & 0x1F) * 8);
                    p[2] = static_cast<unsigned char>((v & 0x1F) * 8);
                }
                break;
            }
            case 24:
                p[0] = b[2];
                p[1] = b[1];
                p[2] = b[0];
                break;
            case 32:
                if (bitFields) {
                    const quint32 v = qFromLittleEndian<quint32>(b);
                    for (int k = 0; k < 4; ++k) p[k] = masked(v, mMasks[k]);
                } else {
                    p[0] = b[2];
                    p[1] = b[1];
                    p[2] = b[0];
                    p[3] = b[3];
                }
                break;
            default:
                break;
            }
        }
        if (got < rowBytes) break;
    }
    return cropLoadedBitmap(bitmap.release());
}

// Accepts 8-bit bitmaps with four-channel pixels, or with one-channel pixels when the mode has one
// channel. The pixels go to a temporary file first, so a failed write never gets as far as the
// commit to `path`.
bool CqvImageFileBMP::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    const EqvColorMode mode = bitmap.getColorMode();
    // Channels copied per pixel. Times 8 this has to equal bitCount, since the row buffer is sized
    // by bitCount but filled by e.
    const int e = NqvColorMode::channelCount(mode);
    const int typeId = bitmap.getPixelTypeId();
    int bitCount = 0;
    switch (mode) {
    case EqvColorMode_Gray:
        bitCount = 8;
        break;
    case EqvColorMode_RGB:
        bitCount = 24;
        break;
    case EqvColorMode_RGBIR:
    case EqvColorMode_CMYK:
        bitCount = 32;
        break;
    default:
        return false;
    }
    const Bitmap8* typed = Bitmap8::castFrom(&bitmap);
    const auto* grey = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>::castFrom(&bitmap);
    if ((typeId != 0 || !typed) && (typeId != 1 || !grey || e != 1)) return false;
    const qint64 width = bitmap.getWidth(), height = bitmap.getHeight();
    if (width < 1 || height < 1) return false;
    const qint64 rowBytes = paddedRowBytes(width, bitCount);
    const qint64 paletteBytes = mode == EqvColorMode_Gray ? 1024 : 0;
    // For 100 x 50 gray pixels the data start at 14 + 108 + 1024 = 1146, and the file has 1146 +
    // 100 * 50 = 6146 bytes.
    const qint64 dataOffset = 14 + kInfoHeaderBytes + paletteBytes;
    const qint64 fileSize = dataOffset + rowBytes * height;
    if (fileSize > qint64(UINT_MAX) || width > INT_MAX || height > INT_MAX) return false;

    unsigned char headers[14 + kInfoHeaderBytes] = {};
    unsigned char* h = headers;
    *h++ = 'B';
    *h++ = 'M';
    put32(h, quint32(fileSize));
    put32(h, 0);
    put32(h, quint32(dataOffset));
    put32(h, kInfoHeaderBytes);
    put32(h, quint32(width));
    // A positive height announces bottom-up rows, which is why the write loop below runs y
    // downwards.
    put32(h, quint32(height));
    put16(h, 1);
    put16(h, quint16(bitCount));
    put32(h, 0);
    put32(h, 0);
    put32(h, quint32(bitmap.getResolutionX() * 10000 / 254 + 0.5));
    put32(h, quint32(bitmap.getResolutionY() * 10000 / 254 + 0.5));
    put32(h, 0);
    put32(h, 0);
    h += 16; // masks
    // The fields up to here take 60 of the 108 header bytes; the other 48 stay 0 from the array's
    // initialisation.
    put32(h, mode == EqvColorMode_CMYK ? 2 : 1);

    QString tempPath;
    if (!makeTempFilePath(tempPath, path)) return false;
    mFile.reset(CqvFilePathList::instance().createFilePath(QStringLiteral("file:") + tempPath, false));
    bool ok = mFile && mFile->open(QIODevice::WriteOnly);
    ok = ok && mFile->write(reinterpret_cast<const char*>(headers), sizeof(headers)) == qint64(sizeof(headers));
    if (ok && paletteBytes > 0) {
        QByteArray palette(int(paletteBytes), '\0');
        // This ramp of equal components is what lets readHeader recognise the file as gray again.
        for (int i = 0; i < 256; ++i) palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = char(i);
        ok = mFile->write(palette) == paletteBytes;
    }
    // The loop overwrites only the pixel bytes, so the padding at the end of each row stays 0.
    std::vector<unsigned char> row(static_cast<size_t>(rowBytes), 0);
    // Blue, green, red, then the fourth channel, as loadBitmap expects at 32 bits. With fewer
    // channels e - 1 - k gives the order: 2, 1, 0 for three and 0 for one.
    static const int order4[4] = {2, 1, 0, 3};
    for (qint64 y = height - 1; ok && y >= 0; --y) {
        if (typed) {
            const Pixel8* line = typed->getLineRef(int(y)).get();
            if (!line) {
                ok = false;
                break;
            }
            for (qint64 x = 0; x < width; ++x)
                for (int k = 0; k < e; ++k) row[size_t(x * e + k)] = line[x][e == 4 ? order4[k] : e - 1 - k];
        } else {
            const auto* line = grey->getLineRef(int(y)).get();
            if (!line) {
                ok = false;
                break;
            }
            for (qint64 x = 0; x < width; ++x) row[size_t(x)] = line[x][0];
        }
        ok = mFile->write(reinterpret_cast<const char*>(row.data()), rowBytes) == rowBytes;
    }
    ok = ok && mFile->flush();
    // Closed before the path is removed or committed, since Windows can refuse to delete or rename
    // an open file.
    if (mFile) mFile->close();
    if (!ok) {
        qvDebug(QStringLiteral("CqvImageFileBMP::saveBitmap(): could not write %1").arg(path));
        QFile::remove(tempPath);
        return false;
    }
    return commitTempFile(tempPath, path);
}
