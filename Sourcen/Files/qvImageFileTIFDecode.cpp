// The decoder of one TIFF directory into a bitmap of 8 or 16 bits per sample: four channels, or
// three where the file holds three 16-bit RGB samples a pixel.

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvImportProgress.h"
#include "Files/qvIptc.h"
#include "Files/qvTiffHandle.h"
#include "Files/qvTiffRowConverter.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {
// How the samples of a directory reach the bitmap.
enum class EqvDecodePath
{
    // Strips or tiles decoded by libtiff, samples converted here.
    Samples,
    // libtiff's own RGBA reading: old-style JPEG, subsampled YCbCr, LogL and LogLuv.
    Rgba
};

struct SqvDirectory
{
    uint32_t width = 0;
    uint32_t length = 0;
    uint16_t bits = 1;
    uint16_t samples = 1;
    uint32_t rowsPerStrip = 4294967295u;
    uint16_t compression = COMPRESSION_NONE;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    bool tiled = false;
    uint32_t tileWidth = 0;
    uint32_t tileLength = 0;
    // The channel that holds the transparency of grey or RGB (the first extra sample, when the
    // file calls it alpha), -1 without one; whether the colour is premultiplied by it.
    int alphaChannel = -1;
    bool alphaAssociated = false;
};

void readDirectoryTags(TIFF* handle, SqvDirectory& d)
{
    TIFFGetField(handle, TIFFTAG_IMAGEWIDTH, &d.width);
    TIFFGetField(handle, TIFFTAG_IMAGELENGTH, &d.length);
    TIFFGetField(handle, TIFFTAG_BITSPERSAMPLE, &d.bits);
    TIFFGetField(handle, TIFFTAG_SAMPLESPERPIXEL, &d.samples);
    TIFFGetField(handle, TIFFTAG_ROWSPERSTRIP, &d.rowsPerStrip);
    TIFFGetField(handle, TIFFTAG_COMPRESSION, &d.compression);
    TIFFGetField(handle, TIFFTAG_PHOTOMETRIC, &d.photometric);
    TIFFGetFieldDefaulted(handle, TIFFTAG_PLANARCONFIG, &d.planar);
    TIFFGetFieldDefaulted(handle, TIFFTAG_SAMPLEFORMAT, &d.sampleFormat);
    d.tiled = TIFFIsTiled(handle) != 0;
    if (d.tiled) {
        TIFFGetField(handle, TIFFTAG_TILEWIDTH, &d.tileWidth);
        TIFFGetField(handle, TIFFTAG_TILELENGTH, &d.tileLength);
    }
    // Extra samples beyond the colour that are not declared alpha (this program's own infrared,
    // another program's unspecified channel) stay what they were.
    const int colours = d.photometric == PHOTOMETRIC_RGB ? 3 : d.photometric == PHOTOMETRIC_MINISBLACK ? 1 : 0;
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    if (colours > 0 && d.samples == colours + 1 && TIFFGetField(handle, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes)
        && extraTypes && extraCount >= 1
        && (extraTypes[0] == EXTRASAMPLE_ASSOCALPHA || extraTypes[0] == EXTRASAMPLE_UNASSALPHA)) {
        d.alphaChannel = colours;
        d.alphaAssociated = extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
    }
}

// The file a user knows: the path of an open descriptor (how the colour server holds the file
// it takes) names the file it was opened on.
QString shownName(const QString& path)
{
    const QString plain = plainFilePath(path);
    if (plain.startsWith(QLatin1String("/proc/self/fd/"))) {
        const QString target = QFileInfo(plain).symLinkTarget();
        if (!target.isEmpty()) return target;
    }
    return plain;
}

// The picture as it shows over white: premultiplied colour gains the white that shows through,
// straight colour is mixed with it. The alpha channel is cleared, as channels the file does not
// fill are.
template<class Bitmap>
void flattenOntoWhite(Bitmap& bitmap, int alphaChannel, bool associated)
{
    using Pixel = typename Bitmap::Pixel;
    using SampleT = typename Pixel::SampleType;
    constexpr uint32_t full = sizeof(SampleT) == 1 ? 255u : 65535u;
    const int width = bitmap.getWidth();
    forEachRowStrip(0, bitmap.getHeight(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto line = bitmap.getLineRef(y);
            Pixel* row = line.get();
            if (!row) continue;
            for (int x = 0; x < width; ++x) {
                Pixel& p = row[x];
                const uint32_t alpha = p[alphaChannel];
                const uint32_t clear = full - alpha;
                for (int c = 0; c < alphaChannel; ++c) {
                    const uint32_t v = p[c];
                    p[c] = associated ? SampleT(qMin(full, v + clear))
                                      : SampleT((uint64_t(v) * alpha + uint64_t(full) * clear + full / 2) / full);
                }
                p[alphaChannel] = 0;
            }
        }
    });
}

// Uncompressed strips or tiles must declare at least the bytes the image needs; a file that
// claims a large image over a few bytes is refused before anything is allocated for it.
bool byteCountsCoverImage(TIFF* handle, const SqvDirectory& d)
{
    const bool tiled = d.tiled;
    const uint32_t count = tiled ? TIFFNumberOfTiles(handle) : TIFFNumberOfStrips(handle);
    const uint64_t planes = d.planar == PLANARCONFIG_SEPARATE ? d.samples : 1;
    const uint64_t needed = tiled ? uint64_t(TIFFTileSize64(handle)) * count
                                  : uint64_t(TIFFScanlineSize64(handle)) * d.length * planes;
    uint64_t declared = 0;
    for (uint32_t i = 0; i < count && declared < needed; ++i) declared += TIFFGetStrileByteCount(handle, i);
    return declared >= needed;
}

// Below this a tile buffer is not questioned, however much wider than the image its tiles are.
constexpr uint64_t kTileBufferFloor = uint64_t(64) << 20;

// The most stored bytes that one byte of compressed data can give, from the best each codec's
// format allows, so that no genuine file is refused while a header that promises far more
// than its data can hold (a size bomb of a few hundred bytes) is.
uint64_t maxStoredBytesPerDataByte(const SqvDirectory& d, uint64_t scanline)
{
    switch (d.compression) {
    // 128 repeated bytes from a two-byte run.
    case COMPRESSION_PACKBITS: return 64;
    // Deflate's best is 258 bytes from two bits of code.
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE: return 1032;
    // LZW's longest string has 4,096 bytes and costs one code of 12 bits (about 2,731 : 1).
    case COMPRESSION_LZW: return 4096;
    // As the JPEG reader allows arithmetic-coded files: 16,384 pixels per byte, one byte per
    // sample.
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG: return uint64_t(16384) * qMax<uint16_t>(d.samples, 1);
    // Fax codes spend at least one bit on a row.
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4: return 8 * qMax<uint64_t>(scanline, 1);
    // The other codecs (LZMA, Zstandard, JBIG, PixarLog, ...) stay below this.
    default: return 65536;
    }
}

// The bytes of the file that the strips or tiles of the directory point at, each byte counted
// once: strips that share their data, or reach past the file's end, add nothing to it.
uint64_t distinctDataBytes(TIFF* handle, uint32_t count, uint64_t fileSize)
{
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t start = TIFFGetStrileOffset(handle, i);
        const uint64_t length = TIFFGetStrileByteCount(handle, i);
        if (start >= fileSize || length == 0) continue;
        ranges.emplace_back(start, start + std::min(length, fileSize - start));
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t total = 0;
    uint64_t covered = 0;
    for (const auto& range : ranges) {
        const uint64_t from = std::max(range.first, covered);
        if (range.second <= from) continue;
        total += range.second - from;
        covered = range.second;
    }
    return total;
}

// The largest integer factor k by which both sides, rounded up, still cover the wanted size;
// 1 without a wanted size.
uint32_t boxReductionFactor(uint32_t width, uint32_t height, const CqvSizeT<int>& cover)
{
    if (cover.width <= 0 || cover.height <= 0 || width == 0 || height == 0) return 1;
    const auto covers = [&](uint64_t k) {
        return (width + k - 1) / k >= uint64_t(cover.width) && (height + k - 1) / k >= uint64_t(cover.height);
    };
    uint32_t k = 1;
    while (k < qMax(width, height) && covers(uint64_t(k) + 1)) ++k;
    return k;
}

// Averages every k x k box of the rows handed in into one output pixel, row by row, so that a
// reduced image never needs the whole one. Boxes at the right and bottom edges are smaller.
template<class Pixel>
struct SqvBoxReducer
{
    uint32_t factor = 1;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t outWidth = 0;
    std::vector<uint64_t> sums;

    SqvBoxReducer(uint32_t k, uint32_t inWidth, uint32_t inHeight)
        : factor(k), width(inWidth), height(inHeight), outWidth((inWidth + k - 1) / k),
          sums(size_t(outWidth) * Pixel::channels, 0)
    { }

    // Row y of the image; channels [first, end) are taken (one plane of planar samples, or all).
    // True when the row completed its output row, which `out` then holds.
    bool addRow(const Pixel* row, uint32_t y, int first, int end, Pixel* out)
    {
        uint64_t* sum = sums.data();
        for (uint32_t x0 = 0; x0 < width; x0 += factor, sum += Pixel::channels) {
            const uint32_t x1 = qMin(width, x0 + factor);
            for (uint32_t x = x0; x < x1; ++x)
                for (int c = first; c < end; ++c) sum[c] += row[x][c];
        }
        if ((y + 1) % factor != 0 && y + 1 != height) return false;
        const uint64_t rows = y % factor + 1;
        sum = sums.data();
        for (uint32_t ox = 0; ox < outWidth; ++ox, sum += Pixel::channels) {
            const uint64_t count = rows * (qMin(width, (ox + 1) * factor) - ox * factor);
            for (int c = first; c < end; ++c) {
                out[ox][c] = typename Pixel::SampleType((sum[c] + count / 2) / count);
                sum[c] = 0;
            }
        }
        return true;
    }
};

void readEmbeddedMetadata(TIFF* handle, CqvIptc& iptc, CqvProfileICM2& profile)
{
    QByteArray bytes;
    int element = 0;
    if (NqvTiffHandle::readTagBytes(handle, TIFFTAG_RICHTIFFIPTC, bytes, &element)) {
        // Written as LONG by some programs: libtiff turned the words into host order.
        if (element == 4 && TIFFIsByteSwapped(handle)) {
            for (int i = 0; i + 4 <= bytes.size(); i += 4) {
                quint32 word;
                std::memcpy(&word, bytes.constData() + i, 4);
                word = qbswap(word);
                std::memcpy(bytes.data() + i, &word, 4);
            }
        }
        iptc.setFromIIMBuffer(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    }
    uint32_t iccLength = 0;
    void* icc = nullptr;
    if (TIFFGetField(handle, TIFFTAG_ICCPROFILE, &iccLength, &icc) && icc && iccLength > 0) {
        profile.setFromMemory(icc, iccLength);
        profile.updateValidity();
    }
}

qint64 clientFileSize(TIFF* handle)
{
    TIFFSizeProc size = TIFFGetSizeProc(handle);
    return size ? qint64(size(TIFFClientdata(handle))) : -1;
}

bool moveToSubDirectory(TIFF* handle, uint64_t subDirectoryOffset)
{
    uint64_t offset = subDirectoryOffset;
    if (offset == 0) {
        uint16_t count = 0;
        uint64_t* offsets = nullptr;
        if (!TIFFGetField(handle, TIFFTAG_SUBIFD, &count, &offsets) || count == 0 || !offsets) return true;
        offset = offsets[0];
    }
    return TIFFSetSubDirectory(handle, offset) != 0;
}
} // namespace

template<typename SampleT, int Channels>
CqvBitmapBase* CqvImageFileTIF::loadBitmapT(
    const QString& path, qint64 startOffset, int directory, bool useSubDirectory, uint64_t subDirectoryOffset)
{
    using Converter = SqvTiffRowConverter<SampleT, Channels>;
    using Pixel = typename Converter::Pixel;
    using Bitmap = CqvBitmapT<Pixel>;
    constexpr int sampleBits = int(sizeof(SampleT) * 8);

    mFirstTiffError.clear();
    mLoadFailure.clear();
    mByteCountsEstimated = false;
    std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser> owner(openTiff(path, 1, startOffset));
    TIFF* handle = owner.get();
    if (!handle) {
        logFailedLoad(path, QStringLiteral("no TIFF stream"));
        return nullptr;
    }
    // Opening read directory 0; what libtiff says while reading the directory decoded counts.
    const bool estimatedAtOpen = mByteCountsEstimated;
    mByteCountsEstimated = false;
    bool selected = TIFFSetDirectory(handle, tdir_t(directory)) != 0;
    bool countsEstimated = mByteCountsEstimated || (directory == 0 && estimatedAtOpen);
    if (selected && useSubDirectory) {
        const uint64_t parent = TIFFCurrentDirOffset(handle);
        mByteCountsEstimated = false;
        selected = moveToSubDirectory(handle, subDirectoryOffset);
        if (TIFFCurrentDirOffset(handle) != parent) countsEstimated = mByteCountsEstimated;
    }
    if (!selected) {
        logFailedLoad(path, QStringLiteral("directory %1 not readable").arg(directory));
        return nullptr;
    }
    SqvDirectory d;
    readDirectoryTags(handle, d);
    if (isCancelled()) return nullptr;
    CqvIptc iptc;
    CqvProfileICM2 profile;
    readEmbeddedMetadata(handle, iptc, profile);
    double resolutionX = 0.0;
    double resolutionY = 0.0;
    NqvTiffHandle::readResolution(handle, resolutionX, resolutionY);
    if (d.length < d.rowsPerStrip) d.rowsPerStrip = d.length;

    // Which samples this decoder takes: unsigned integers of 1, 2, 4, 8 or 16 bits. Below 8 bits
    // only one sample per pixel of grey or a palette: only their lookup table unpacks the bits,
    // every other layout reads one byte per sample.
    if (d.sampleFormat == SAMPLEFORMAT_IEEEFP || d.sampleFormat == SAMPLEFORMAT_COMPLEXINT
        || d.sampleFormat == SAMPLEFORMAT_COMPLEXIEEEFP) {
        logFailedLoad(path, QStringLiteral("sample format %1 is not supported").arg(d.sampleFormat));
        return nullptr;
    }
    const bool unpackedByTable = d.samples == 1
        && (d.photometric == PHOTOMETRIC_MINISBLACK || d.photometric == PHOTOMETRIC_MINISWHITE
            || d.photometric == PHOTOMETRIC_PALETTE);
    const bool depthOk = sizeof(SampleT) == 2
        ? d.bits == 16
        : (d.bits == 8 || ((d.bits == 1 || d.bits == 2 || d.bits == 4) && unpackedByTable));
    if (!depthOk || d.samples == 0) {
        logFailedLoad(path, QStringLiteral("%1 bits per sample with %2 samples per pixel are not supported")
                                .arg(d.bits)
                                .arg(d.samples));
        return nullptr;
    }

    EqvDecodePath decodePath = EqvDecodePath::Samples;
    uint16_t photometric = d.photometric;
    if (d.compression == COMPRESSION_JPEG && photometric == PHOTOMETRIC_YCBCR) {
        // The JPEG codec upsamples and converts; the rows arrive as RGB.
        TIFFSetField(handle, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        photometric = PHOTOMETRIC_RGB;
    } else if (d.compression == COMPRESSION_OJPEG || photometric == PHOTOMETRIC_YCBCR
        || photometric == PHOTOMETRIC_LOGL || photometric == PHOTOMETRIC_LOGLUV) {
        decodePath = EqvDecodePath::Rgba;
    }
    EqvColorMode mode = decodePath == EqvDecodePath::Rgba
        ? EqvColorMode(3)
        : photometricToColorMode(d.photometric == PHOTOMETRIC_YCBCR ? PHOTOMETRIC_YCBCR : photometric, d.samples, d.bits);
    if (decodePath == EqvDecodePath::Rgba && sizeof(SampleT) != 1) mode = EqvColorMode(0);
    if (mode == EqvColorMode(0)) {
        logFailedLoad(path, QStringLiteral("photometric interpretation %1 is not supported").arg(d.photometric));
        return nullptr;
    }
    if (isCancelled()) return nullptr;

    // Rows: the crop rectangle's band, or the whole image.
    const bool cropGiven = mCropRect.left != 0 || mCropRect.top != 0 || mCropRect.right != 0 || mCropRect.bottom != 0;
    if (!cropGiven)
        mCropRect = CqvRectT<int>(0, 0, int(qMin<uint32_t>(d.width, INT_MAX)), int(qMin<uint32_t>(d.length, INT_MAX)));
    const qint64 top = qBound<qint64>(0, mCropRect.top, d.length);
    const qint64 bottom = qBound<qint64>(top, mCropRect.bottom, d.length);
    const bool uncompressed = d.compression == COMPRESSION_NONE;
    if (d.tiled && (d.tileWidth == 0 || d.tileLength == 0)) {
        logFailedLoad(path, QStringLiteral("tiles without a size"));
        return nullptr;
    }
    // Uncompressed samples come from the bytes the directory declares for them: where the
    // counts were missing or implausible, libtiff's estimate would read whatever lies there
    // (the directory itself) as pixels.
    if (uncompressed && countsEstimated) {
        logFailedLoad(path, QStringLiteral("the strip byte counts stored in the file do not cover the image"));
        return nullptr;
    }
    if (decodePath == EqvDecodePath::Samples && uncompressed && !byteCountsCoverImage(handle, d)) {
        logFailedLoad(path, QStringLiteral("the strip or tile byte counts do not cover the image"));
        return nullptr;
    }
    if (!uncompressed) {
        // Compressed data: no more decoded bytes than its codec can make of the distinct bytes
        // the file holds for it. Tiles count whole, as they are decoded.
        const uint32_t count = d.tiled ? TIFFNumberOfTiles(handle) : TIFFNumberOfStrips(handle);
        const uint64_t planes = d.planar == PLANARCONFIG_SEPARATE ? d.samples : 1;
        const uint64_t stored = d.tiled ? uint64_t(TIFFTileSize64(handle)) : uint64_t(TIFFVStripSize64(handle, d.length));
        using Wide = unsigned __int128;
        const Wide decoded = Wide(stored) * (d.tiled ? count : planes);
        const uint64_t data = distinctDataBytes(handle, count, uint64_t(qMax<qint64>(0, clientFileSize(handle))));
        const uint64_t ratio = maxStoredBytesPerDataByte(d, uint64_t(qMax<tmsize_t>(0, TIFFScanlineSize(handle))));
        if (stored == 0 || decoded > Wide(data) * ratio) {
            logFailedLoad(path, QStringLiteral("size refused: %1 x %2 pixels to decode from %3 bytes of compressed "
                                               "data, more than compression %4 can give")
                                    .arg(d.width)
                                    .arg(d.length)
                                    .arg(data)
                                    .arg(d.compression));
            return nullptr;
        }
    }
    // Uncompressed samples cannot give more output bytes per file byte than four 16-bit
    // channels from one 1-bit sample. A refusal is logged there, with the file and the reason.
    // Thumbnails of the whole image: every k x k box becomes one pixel as the bands come in.
    const uint32_t reduction = cropGiven ? 1 : boxReductionFactor(d.width, d.length, mReducedCover);
    // the reduced bitmap is the whole image already: nothing is to be cut from it afterwards
    if (reduction > 1) mCropRect = CqvRectT<int>();
    // A crop inside the image's width is read column for column: the columns of the band outside
    // it never reach the bitmap, so no band of the whole width is held beside the crop. Packed
    // samples are cut afterwards as before.
    const bool cutColumns = cropGiven && reduction == 1 && d.bits == 8 * sizeof(SampleT) && mCropRect.left >= 0
        && mCropRect.left < mCropRect.right && qint64(mCropRect.right) <= qint64(d.width)
        && mCropRect.right - mCropRect.left < qint64(d.width);
    const uint32_t firstColumn = cutColumns ? uint32_t(mCropRect.left) : 0;
    const qint64 outWidth = cutColumns ? qint64(mCropRect.right - mCropRect.left)
                                       : (qint64(d.width) + reduction - 1) / reduction;
    const qint64 outHeight = (bottom - top + reduction - 1) / reduction;
    if (!checkDecodedSize(path, outWidth, outHeight, Channels, sampleBits, uncompressed ? clientFileSize(handle) : -1,
            uncompressed ? Channels * sampleBits + 1 : 0))
        return nullptr;

    Converter converter;
    converter.width = uint32_t(reduction == 1 ? outWidth : qint64(d.width));
    converter.first = firstColumn;
    converter.bits = d.bits;
    converter.samples = d.samples;
    converter.photometric = photometric;
    if (decodePath == EqvDecodePath::Samples && !converter.buildTable(handle)) {
        logFailedLoad(path, QStringLiteral("palette without a colour map"));
        return nullptr;
    }

    // Buffers sized by libtiff; each stored row holds `scanline` bytes.
    const tmsize_t scanline = TIFFScanlineSize(handle);
    const bool planarPass = d.planar == PLANARCONFIG_SEPARATE && d.samples > 1;
    const uint64_t rowBits = uint64_t(d.width) * d.bits * (planarPass ? 1 : d.samples);
    if (decodePath == EqvDecodePath::Samples && (scanline <= 0 || uint64_t(scanline) * 8 < rowBits)) {
        logFailedLoad(path, QStringLiteral("row size not computable"));
        return nullptr;
    }
    // A check ends here: from the bands on, the decode needs storage of the image's size.
    if (mChecksOnly) return nullptr;

    // A band is one strip or one row of tiles, of the rows the image has: a tile taller than
    // the image is decoded no further than its last row.
    const uint32_t bandRows = d.tiled ? qMin(d.tileLength, qMax<uint32_t>(1, d.length)) : qMax<uint32_t>(1, d.rowsPerStrip);
    std::vector<uint16_t> band;
    std::vector<uint16_t> tile;
    std::vector<uint32_t> raster;
    tmsize_t tileRowSize = 0;
    if (decodePath == EqvDecodePath::Samples) {
        const tmsize_t bandBytes = d.tiled ? tmsize_t(uint64_t(scanline) * bandRows) : TIFFStripSize(handle);
        if (bandBytes <= 0 || uint64_t(bandBytes) > uint64_t(getDecodedBytesLimit())) {
            logFailedLoad(path, QStringLiteral("strip size refused"));
            return nullptr;
        }
        band.assign(size_t(bandBytes / 2 + 8), 0);
        if (d.tiled) {
            // A tile far wider than the image still decodes whole rows of it; beyond twice the
            // band (and a floor for small images) that is a header's claim, not an image.
            tileRowSize = TIFFTileRowSize(handle);
            const uint64_t tileBytes = uint64_t(qMax<tmsize_t>(tileRowSize, 0)) * bandRows;
            if (tileRowSize <= 0 || tileBytes > qMax(kTileBufferFloor, 2 * uint64_t(bandBytes))
                || tileBytes > uint64_t(getDecodedBytesLimit())) {
                logFailedLoad(path, QStringLiteral("tile size refused: tiles of %1 x %2 pixels for %3 x %4 pixels")
                                        .arg(d.tileWidth)
                                        .arg(d.tileLength)
                                        .arg(d.width)
                                        .arg(d.length));
                return nullptr;
            }
            tile.assign(size_t(tileBytes / 2 + 8), 0);
        }
    }

    TIFFRGBAImage rgba;
    bool rgbaOpen = false;
    if (decodePath == EqvDecodePath::Rgba) {
        char message[1024] = {0};
        if (!TIFFRGBAImageOK(handle, message) || !TIFFRGBAImageBegin(&rgba, handle, 0, message)) {
            logFailedLoad(path, QString::fromLocal8Bit(message));
            return nullptr;
        }
        rgbaOpen = true;
        rgba.req_orientation = ORIENTATION_TOPLEFT;
        raster.assign(size_t(d.width) * bandRows, 0);
    }
    struct SqvRgbaEnd
    {
        TIFFRGBAImage* image;
        bool* open;
        ~SqvRgbaEnd()
        {
            if (*open) TIFFRGBAImageEnd(image);
        }
    } rgbaEnd {&rgba, &rgbaOpen};

    std::unique_ptr<Bitmap> bitmap(new Bitmap);
    const CqvSizeT<int> outSize {int(outWidth), int(outHeight)};
    // The caller's bitmap of this very size and mode takes the rows as they are decoded: the
    // image is not made twice in memory and then copied.
    const Bitmap* target = Bitmap::castFrom(takeDecodeTarget());
    const bool onTarget = target && target->getSize() == outSize && target->getColorMode() == mode
        && bitmap->shareRowsOf(*target);
    if (!onTarget && !bitmap->createBitmap(outSize, mode, 0)) {
        logFailedLoad(path, QStringLiteral("no memory for the bitmap"));
        return nullptr;
    }
    bitmap->setIptc(iptc);
    bitmap->setProfile(profile);
    bitmap->setResolution(qMakePair(resolutionX, resolutionY));

    // Bands that could not be read stay black; the first failure is logged once the load is
    // through, and an image of which nothing could be read is no image.
    int readParts = 0;
    int failedParts = 0;
    tmsize_t firstFailure = 0;
    const auto failedBand = [&](tmsize_t result) {
        if (failedParts++ == 0) firstFailure = result;
    };
    CqvImportProgress* progress = getImportProgress();
    int lastPercent = -1;
    const int planes = decodePath == EqvDecodePath::Samples && planarPass ? std::min<int>(d.samples, Channels) : 1;
    uint8_t* bandBytes = reinterpret_cast<uint8_t*>(band.data());
    std::unique_ptr<SqvBoxReducer<Pixel>> reducer;
    std::vector<Pixel> fullRow;
    // Contiguous samples fill whole rows of the bitmap: reused rows of its store are taken as
    // they are and written over, border included, instead of being cleared first.
    const bool overwriteRows = decodePath == EqvDecodePath::Samples && !planarPass && reduction == 1;
    // Uncompressed strips of 16-bit samples in the other byte order are read as they lie and
    // turned while they move into the pixels: libtiff would turn the whole band first, a pass
    // of its own that costs more than the move.
    converter.swapped = decodePath == EqvDecodePath::Samples && uncompressed && !d.tiled && !planarPass
        && sizeof(SampleT) == 2 && d.bits == 16 && TIFFIsByteSwapped(handle) && converter.fastWords();
    if (reduction > 1) {
        reducer.reset(new SqvBoxReducer<Pixel>(reduction, d.width, d.length));
        fullRow.assign(d.width, Pixel{});
    }
    // Uncompressed strips whose rows fill the bitmap's rows whole are read on all cores, each
    // worker through a handle of its own on the file: one core reading and moving a camera
    // file's 150 MB took some 35 ms, the longest wait of a hot-folder job before its chain.
    // Every other layout goes band by band below. Its progress is told at its start and end,
    // from the loading thread.
    uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(handle, TIFFTAG_FILLORDER, &fillOrder);
    bool stripsSideBySide = overwriteRows && uncompressed && !d.tiled
        && fillOrder == FILLORDER_MSB2LSB && (sizeof(SampleT) == 1 || converter.swapped || !TIFFIsByteSwapped(handle))
        && bottom > top && idealStripThreads() > 1;
    if (stripsSideBySide) {
        const uint32_t firstStrip = uint32_t(top / bandRows);
        const uint32_t endStrip = uint32_t((bottom + bandRows - 1) / bandRows);
        // Asked of libtiff here, on one thread: its handle is no one else's.
        std::vector<uint64_t> offsets(endStrip - firstStrip);
        std::vector<uint64_t> byteCounts(endStrip - firstStrip);
        for (uint32_t strip = firstStrip; strip < endStrip; ++strip) {
            offsets[strip - firstStrip] = TIFFGetStrileOffset(handle, strip);
            byteCounts[strip - firstStrip] = TIFFGetStrileByteCount(handle, strip);
        }
        std::atomic<int> readStrips {0};
        std::atomic<int> failedStrips {0};
        // A file that cannot be opened once more (whatever kind of path it is) is read band by
        // band after all: its rows are all written again.
        std::atomic<bool> unopened {false};
        if (progress) emit progress->signalNewImageData(0);
        forEachRowStrip(int(firstStrip), int(endStrip), [&](int first, int end) {
            std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
            std::vector<uint8_t> bytes;
            if (!file || !file->open(QIODevice::ReadOnly)) {
                unopened = true;
                return;
            }
            for (int strip = first; strip < end && !isCancelled(); ++strip) {
                const qint64 row = qint64(strip) * bandRows;
                const uint32_t rows = uint32_t(qMin<qint64>(bandRows, qint64(d.length) - row));
                const qint64 wanted = qint64(scanline) * rows;
                bytes.resize(size_t(wanted));
                // At most the bytes the directory declares, and never past the buffer.
                const qint64 declared = qint64(qMin<uint64_t>(byteCounts[size_t(strip) - firstStrip], uint64_t(wanted)));
                const uint64_t offset = offsets[size_t(strip) - firstStrip];
                qint64 got = -1;
                if (offset <= uint64_t(std::numeric_limits<qint64>::max() - startOffset)
                    && file->seek(startOffset + qint64(offset), 0) == startOffset + qint64(offset)) {
                    got = 0;
                    while (got < declared) {
                        const qint64 part = file->read(reinterpret_cast<char*>(bytes.data()) + got, declared - got);
                        if (part <= 0) break;
                        got += part;
                    }
                }
                // As libtiff reads them band by band: raw strips in the other byte order may come
                // short (the rest is black), decoded ones must come whole.
                if (got <= 0 || (!converter.swapped && got != wanted)) {
                    // A strip that cannot be read stays black, as in a band-by-band load.
                    failedStrips.fetch_add(1, std::memory_order_relaxed);
                    std::fill(bytes.begin(), bytes.end(), uint8_t(0));
                } else {
                    readStrips.fetch_add(1, std::memory_order_relaxed);
                    std::fill(bytes.begin() + got, bytes.end(), uint8_t(0));
                }
                for (uint32_t r = 0; r < rows; ++r) {
                    const qint64 y = row + r;
                    if (y < top || y >= bottom) continue;
                    const auto line = bitmap->getLineForOverwrite(int(y - top));
                    if (line.isNull()) continue;
                    Pixel* out = line.get() + qvBitmapBorder;
                    std::memset(static_cast<void*>(line.get()), 0, sizeof(Pixel) * qvBitmapBorder);
                    std::memset(static_cast<void*>(out + outWidth), 0, sizeof(Pixel) * qvBitmapBorder);
                    converter.row(bytes.data() + size_t(scanline) * r, out, -1);
                }
            }
        });
        if (unopened.load()) {
            stripsSideBySide = false;
        } else {
            if (progress && !isCancelled()) emit progress->signalNewImageData(100);
            readParts = readStrips.load();
            failedParts = failedStrips.load();
            if (failedParts > 0) firstFailure = -1;
        }
    }
    for (int plane = 0; plane < (stripsSideBySide ? 0 : planes); ++plane) {
        if (isCancelled()) break;
        for (qint64 row = (top / bandRows) * bandRows; row < bottom; row += bandRows) {
            if (isCancelled()) break;
            const int percent = int(double(float(qMax<qint64>(0, row - top))) * 100.0 / double(bottom - top));
            if (percent != lastPercent && progress) {
                lastPercent = percent;
                emit progress->signalNewImageData(percent);
            }
            const uint32_t rows = uint32_t(qMin<qint64>(bandRows, qint64(d.length) - row));
            if (decodePath == EqvDecodePath::Rgba) {
                rgba.row_offset = int(row);
                rgba.col_offset = 0;
                if (!TIFFRGBAImageGet(&rgba, raster.data(), d.width, rows)) {
                    failedBand(-1);
                    std::fill(raster.begin(), raster.end(), 0u);
                } else {
                    ++readParts;
                }
            } else if (d.tiled) {
                std::memset(bandBytes, 0, size_t(scanline) * rows);
                tmsize_t position = 0;
                for (uint32_t x = 0; x < d.width; x += d.tileWidth, position += tileRowSize) {
                    if (isCancelled()) break;
                    if (position >= scanline) break;
                    // Only the tile's rows inside the image are decoded.
                    if (TIFFReadEncodedTile(handle, TIFFComputeTile(handle, x, uint32_t(row), 0, uint16_t(plane)),
                            tile.data(), tileRowSize * tmsize_t(rows))
                        < 0) {
                        failedBand(-1);
                        continue;
                    }
                    ++readParts;
                    const size_t bytes = size_t(qMin(tileRowSize, scanline - position));
                    const uint8_t* tileBytes = reinterpret_cast<const uint8_t*>(tile.data());
                    for (uint32_t r = 0; r < rows; ++r)
                        std::memcpy(bandBytes + size_t(scanline) * r + size_t(position),
                            tileBytes + size_t(tileRowSize) * r, bytes);
                }
            } else {
                const tmsize_t wanted = tmsize_t(uint64_t(scanline) * rows);
                const uint32_t strip = TIFFComputeStrip(handle, uint32_t(row), uint16_t(plane));
                const tmsize_t got = converter.swapped ? TIFFReadRawStrip(handle, strip, bandBytes, wanted)
                                                       : TIFFReadEncodedStrip(handle, strip, bandBytes, wanted);
                if (got <= 0) {
                    // A band that cannot be read stays black instead of repeating the last one.
                    failedBand(got);
                    std::memset(bandBytes, 0, size_t(wanted));
                } else {
                    ++readParts;
                    if (got < wanted) std::memset(bandBytes + got, 0, size_t(wanted - got));
                }
            }
            for (uint32_t r = 0; r < rows; ++r) {
                const qint64 y = row + r;
                if (y < top) continue;
                if (y >= bottom || isCancelled()) break;
                Pixel* out = nullptr;
                if (reducer) {
                    out = fullRow.data();
                } else if (overwriteRows) {
                    const auto line = bitmap->getLineForOverwrite(int(y - top));
                    if (line.isNull()) continue;
                    out = line.get() + qvBitmapBorder;
                    std::memset(static_cast<void*>(line.get()), 0, sizeof(Pixel) * qvBitmapBorder);
                    std::memset(static_cast<void*>(out + outWidth), 0, sizeof(Pixel) * qvBitmapBorder);
                } else {
                    out = bitmap->getLineRef(int(y - top)).get();
                }
                if (!out) continue;
                if (decodePath == EqvDecodePath::Rgba) {
                    const uint32_t* source = raster.data() + size_t(d.width) * r + firstColumn;
                    for (uint32_t x = 0; x < converter.width; ++x) {
                        out[x][0] = SampleT(TIFFGetR(source[x]));
                        out[x][1] = SampleT(TIFFGetG(source[x]));
                        out[x][2] = SampleT(TIFFGetB(source[x]));
                    }
                } else {
                    converter.row(bandBytes + size_t(scanline) * r, out, planarPass ? plane : -1);
                }
                if (reducer) {
                    const int first = decodePath == EqvDecodePath::Samples && planarPass ? plane : 0;
                    const int end = decodePath == EqvDecodePath::Samples && planarPass ? plane + 1 : Channels;
                    Pixel* reduced = bitmap->getLineRef(int(y / reduction)).get();
                    if (reduced) reducer->addRow(out, uint32_t(y), first, end, reduced);
                }
            }
        }
    }
    owner.reset();
    if (isCancelled()) return nullptr;
    if (failedParts > 0 && readParts == 0) {
        logFailedLoad(path, QStringLiteral("no strip or tile could be read"));
        return nullptr;
    }
    if (d.alphaChannel >= 0 && d.alphaChannel < Channels && decodePath == EqvDecodePath::Samples) {
        flattenOntoWhite(*bitmap, d.alphaChannel, d.alphaAssociated);
        // told for the picture itself, not for every thumbnail of it
        if (reduction == 1)
            qvDebug(QStringLiteral("CqvImageFileTIF: the transparency of %1 (%2 alpha) was flattened onto white")
                        .arg(shownName(path), d.alphaAssociated ? QStringLiteral("associated") : QStringLiteral("unassociated")));
    }
    if (failedParts > 0)
        qvDebug((firstFailure == 0 ? QStringLiteral("CqvImageFileTIF::loadBitmapT<> : Error: Zero bytes written to buffer (unhandled)!")
                                   : QStringLiteral("CqvImageFileTIF::loadBitmapT<> : Error: An error occured (unhandled)!"))
            + QStringLiteral(" ") + path);
    return bitmap.release();
}

template CqvBitmapBase* CqvImageFileTIF::loadBitmapT<unsigned char>(const QString&, qint64, int, bool, uint64_t);
template CqvBitmapBase* CqvImageFileTIF::loadBitmapT<unsigned short>(const QString&, qint64, int, bool, uint64_t);
template CqvBitmapBase* CqvImageFileTIF::loadBitmapT<unsigned short, 3>(const QString&, qint64, int, bool, uint64_t);
