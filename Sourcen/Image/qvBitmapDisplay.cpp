#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvConvertRules.h"
#include "Image/qvPixelColor.h"
#include "Image/qvSampleCast.h"
#include "Image/qvChunkCache.h"
#include "Platform/qvSimd.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

namespace {
using CqvDisplay8 = CqvPixelT<unsigned char, 4, 255>;
using CqvDisplay16 = CqvPixelT<unsigned short, 3, 65535>;

// The display values of one sample, by the read rule: d8 into 8 bits, d16 into 16 bits.
// Samples outside their range saturate.
template<class P>
unsigned d8(const typename P::SampleType& s)
{
    return scaleSample<CqvDisplay8, P>(s);
}
template<class P>
unsigned d16(const typename P::SampleType& s)
{
    return scaleSample<CqvDisplay16, P>(s);
}

// A sample of a bitmap whose header says 8 bits per channel, taken as an 8-bit value: 8-bit
// samples as they are, 16-bit samples (which then hold 257 times an 8-bit value) reduced, and
// every other sample truncated to 0..255.
template<class P>
unsigned raw8(const typename P::SampleType& s)
{
    using T = typename P::SampleType;
    if constexpr (std::is_same<T, unsigned char>::value)
        return s;
    else if constexpr (std::is_same<T, unsigned short>::value)
        return d8<P>(s);
    else if constexpr (P::isComplex)
        return NqvSample::fromReal<unsigned char>(double(NqvConvert::magnitude(s)), 255);
    else
        return NqvSample::fromReal<unsigned char>(double(s), 255);
}

// Channel c of a pixel; a pixel of fewer channels repeats its last one.
template<class P, int C>
const typename P::SampleType& channel(const P& pixel)
{
    return pixel[std::min(C, P::channels - 1)];
}

// The working pixel of modes 5 and 6: four 8-bit samples converted to RGB.
template<class P>
QRgb convertedRgb(const P& pixel, void (*convert)(unsigned char*))
{
    unsigned char w[4] = {static_cast<unsigned char>(d8<P>(channel<P, 0>(pixel))),
        static_cast<unsigned char>(d8<P>(channel<P, 1>(pixel))),
        static_cast<unsigned char>(d8<P>(channel<P, 2>(pixel))),
        static_cast<unsigned char>(d8<P>(channel<P, 3>(pixel)))};
    convert(w);
    return qRgba(w[0], w[1], w[2], 255);
}

// One row of display pixels; the image's pixels and the bitmap's never overlap.
template<class P, class ToArgb>
inline void renderSpan(const P* __restrict pixels, QRgb* __restrict line, int count, const ToArgb& toArgb)
{
    for (int x = 0; x < count; ++x) line[x] = toArgb(pixels[x]);
}

// The same loop compiled for AVX2; the values are those of the default path.
template<class P, class ToArgb>
__attribute__((target("avx2"), flatten)) void renderSpanAvx2(
    const P* __restrict pixels, QRgb* __restrict line, int count, const ToArgb& toArgb)
{
    renderSpan(pixels, line, count, toArgb);
}

// Writes toArgb(pixel) for rows 0 to rows - 1 of the bitmap into the image, in parallel strips;
// the image's other rows, and rows that cannot be read, become transparent black.
template<class P, class ToArgb>
void renderRows(const CqvBitmapT<P>& bitmap, QImage& image, int rows, const ToArgb& toArgb)
{
    // bits() once: it may detach, which the workers must not race on.
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const int width = bitmap.getWidth();
    const bool avx2 = NqvSimd::useAvx2();
    forEachRowStrip(0, image.height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            QRgb* const line = reinterpret_cast<QRgb*>(bits + bytesPerLine * y);
            const CqvSmartPixelPointer<P> row = y < rows ? bitmap.getLineRef(y) : CqvSmartPixelPointer<P>();
            if (row.isNull()) {
                std::fill(line, line + width, QRgb(0));
                continue;
            }
            if (avx2)
                renderSpanAvx2(row.get(), line, width, toArgb);
            else
                renderSpan(row.get(), line, width, toArgb);
        }
    });
}

// The pixels of a display image, freed with the image's last copy.
struct SqvDisplayBlock
{
    unsigned char* pixels;
    std::size_t bytes;
};

void releaseDisplayBlock(void* info)
{
    const auto* block = static_cast<SqvDisplayBlock*>(info);
    NqvChunkCache::give(block->pixels, block->bytes);
    delete block;
}

// A display image whose pixels live in a block of the chunk cache: the last display image's
// block, pages in place, when one of its size was given back, else a fresh mapping that the
// strips fault in themselves, 2 MiB at a time where Qt's own buffer would be faulted 4 KiB at
// a time. Its pixels are left as they come: the caller writes every one. A null image when the
// size is too large or the system has no memory.
QImage newDisplayImage(int width, int height)
{
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / int(sizeof(QRgb)))
        return QImage();
    const int bytesPerLine = width * int(sizeof(QRgb));
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    unsigned char* const pixels = NqvChunkCache::take(bytes, nullptr);
    if (!pixels) return QImage();
    auto* const block = new SqvDisplayBlock {pixels, bytes};
    QImage image(pixels, width, height, bytesPerLine, QImage::Format_ARGB32, &releaseDisplayBlock, block);
    // Qt takes the block only with a valid image.
    if (image.isNull()) releaseDisplayBlock(block);
    return image;
}

// False, nothing written, for a colour mode that cannot be shown.
template<class P>
bool renderImage(const CqvBitmapT<P>& b, QImage& image, int rows)
{
    const bool eightBit = b.getBitsPerChannel() == 8;
    switch (b.getColorMode()) {
    case EqvColorMode_Gray:
        renderRows(b, image, rows, [](const P& p) {
            const unsigned g = d8<P>(channel<P, 0>(p));
            return qRgba(g, g, g, 255);
        });
        return true;
    case EqvColorMode_RGB:
    case EqvColorMode_CMY:
        // CMY is stored as light, so it shows like RGB.
        if (eightBit)
            renderRows(b, image, rows, [](const P& p) {
                return qRgba(
                    raw8<P>(channel<P, 0>(p)), raw8<P>(channel<P, 1>(p)), raw8<P>(channel<P, 2>(p)), 255);
            });
        else
            renderRows(b, image, rows, [](const P& p) {
                return qRgba(d16<P>(channel<P, 0>(p)) >> 8, d16<P>(channel<P, 1>(p)) >> 8,
                    d16<P>(channel<P, 2>(p)) >> 8, 255);
            });
        return true;
    case EqvColorMode_Lab:
        renderRows(
            b, image, rows, [](const P& p) { return convertedRgb(p, &convertLabPixel<unsigned char, 255>); });
        return true;
    case EqvColorMode_CMYK:
        renderRows(b, image, rows,
            [](const P& p) { return convertedRgb(p, &convertCmykPixel<unsigned char, 255>); });
        return true;
    case EqvColorMode_RGBIR:
        // The fourth channel is the alpha.
        if (eightBit)
            renderRows(b, image, rows, [](const P& p) {
                return qRgba(raw8<P>(channel<P, 0>(p)), raw8<P>(channel<P, 1>(p)), raw8<P>(channel<P, 2>(p)),
                    raw8<P>(channel<P, 3>(p)));
            });
        else
            renderRows(b, image, rows, [](const P& p) {
                return qRgba(d8<P>(channel<P, 0>(p)), d8<P>(channel<P, 1>(p)), d8<P>(channel<P, 2>(p)),
                    d8<P>(channel<P, 3>(p)));
            });
        return true;
    default:
        return false;
    }
}
} // namespace

template<class P>
QImage CqvBitmapT<P>::toQImage(double angle) const
{
    if (!isLegal()) return QImage();
    const int height = getHeight();
    const int rows = hasLegalRect() ? std::min(getLegalRectBottom(), height) : height;
    QImage image = newDisplayImage(getWidth(), height);
    if (image.isNull()) return image;
    if (!renderImage(*this, image, rows)) {
        image.fill(0);
        if (getBitsPerChannel() == 8)
            qvDebug("CqvBitmapT::toQImage : Error: Unsupported bitmap format (8 bits per channel)!");
        else
            qvDebug("CqvBitmapT::toQImage : Error: Unsupported bitmap format (16 bits per channel)!");
    }
    // A NaN angle fails both tests and leaves the image unturned.
    if (angle > -360.0 && angle < 360.0 && angle != 0.0)
        image = image.transformed(QTransform().rotate(angle, Qt::ZAxis), Qt::SmoothTransformation);
    return image;
}

namespace {
// Pixels move whole, as one fixed-size block of bytes: a move or two, no loop over samples.
template<class P>
inline void copyPixel(P* to, const P* from)
{
    std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), sizeof(P));
}

// The side of a quarter turn's tile in pixels: a tile's pieces of source and destination rows
// (each a side of pixels long) stay in a core's own cache together.
template<class P>
constexpr int quarterTurnTile()
{
    return sizeof(P) <= 8 ? 64 : 32;
}

// One tile of a quarter turn: destination row d (of `rows`) takes, at its pixels column to
// column + count - 1, pixel sx + d * dx of the source rows `sources`[0 .. count - 1]. Four
// destination rows go together, so that each source row is looked up once for four
// neighbouring pixels.
template<class P>
void turnTile(
    P* const* destinations, int rows, int column, const P* const* sources, int count, int sx, int dx)
{
    int d = 0;
    for (; d + 4 <= rows; d += 4) {
        P* const out0 = destinations[d] + column;
        P* const out1 = destinations[d + 1] + column;
        P* const out2 = destinations[d + 2] + column;
        P* const out3 = destinations[d + 3] + column;
        const int x = sx + d * dx;
        for (int k = 0; k < count; ++k) {
            const P* const in = sources[k] + x;
            copyPixel(out0 + k, in);
            copyPixel(out1 + k, in + dx);
            copyPixel(out2 + k, in + 2 * dx);
            copyPixel(out3 + k, in + 3 * dx);
        }
    }
    for (; d < rows; ++d) {
        P* const out = destinations[d] + column;
        const int x = sx + d * dx;
        for (int k = 0; k < count; ++k) copyPixel(out + k, sources[k] + x);
    }
}

// Asks the cache for the lines of bytes `first` to `first` + `bytes` - 1 ahead of their use.
inline void prefetchBytes(const void* first, size_t bytes, bool forWriting)
{
    const char* const begin = static_cast<const char*>(first);
    const char* const last = begin + bytes - 1;
    for (const char* p = begin; p <= last; p += 64) {
        if (forWriting)
            __builtin_prefetch(p, 1);
        else
            __builtin_prefetch(p, 0);
    }
    if (forWriting)
        __builtin_prefetch(last, 1);
    else
        __builtin_prefetch(last, 0);
}
} // namespace

template<class P>
void CqvBitmapT<P>::turnQuarter(CqvBitmapT& turned, bool mirrorHorizontally, bool mirrorVertically) const
{
    // Destination (x', y') takes source (y', height - 1 - x') before the mirrors: destination
    // column x' is source row height - 1 - x' (x' with the vertical mirror), destination row y'
    // is source column y' (width - 1 - y' with the horizontal mirror). Each strip owns
    // destination rows, so it first touches them itself, and walks them a tile of rows at a
    // time: the tile's destination rows are looked up once and filled left to right, a tile of
    // source rows at a time. Every access of a tile misses a different row, which no hardware
    // prefetcher foresees: the next tile's source and destination lines are asked for while
    // this one is copied, and the next tile's source rows are looked up now for that. Rows that
    // cannot be reached are left as they are.
    const int width = getWidth(), height = getHeight();
    constexpr int tile = quarterTurnTile<P>();
    forEachRowStrip(0, width, [&](int first, int end) {
        CqvSmartPixelPointer<P> destinationHandles[tile];
        P* destinations[tile];
        CqvSmartPixelPointer<P> sourceHandles[2][tile];
        const P* sources[2][tile];
        bool complete[2] = {false, false};
        for (int tileFirst = first; tileFirst < end; tileFirst += tile) {
            const int rows = std::min(tile, end - tileFirst);
            bool reachable = true;
            for (int d = 0; d < rows; ++d) {
                destinationHandles[d] = turned.getLineRef(tileFirst + d);
                destinations[d] = destinationHandles[d].get();
                reachable = reachable && destinations[d];
            }
            // source column of the tile's first destination row, its step from row to row, and
            // the lowest source column of the tile
            const int sx = mirrorHorizontally ? width - 1 - tileFirst : tileFirst;
            const int dx = mirrorHorizontally ? -1 : 1;
            const int lowest = mirrorHorizontally ? sx - (rows - 1) : sx;
            // into `slot`: the source rows of destination columns `column` to `column` + tile - 1
            auto fetchSources = [&](int column, int slot) {
                const int count = std::min(tile, height - column);
                complete[slot] = reachable;
                for (int k = 0; k < count; ++k) {
                    const int row = mirrorVertically ? column + k : height - 1 - column - k;
                    sourceHandles[slot][k] = getLineRef(row);
                    sources[slot][k] = sourceHandles[slot][k].get();
                    complete[slot] = complete[slot] && sources[slot][k];
                }
            };
            fetchSources(0, 0);
            for (int column = 0, slot = 0; column < height; column += tile, slot ^= 1) {
                const int count = std::min(tile, height - column);
                const int next = column + tile;
                if (next < height) {
                    fetchSources(next, slot ^ 1);
                    if (complete[slot ^ 1]) {
                        const int nextCount = std::min(tile, height - next);
                        for (int k = 0; k < nextCount; ++k)
                            prefetchBytes(sources[slot ^ 1][k] + lowest, size_t(rows) * sizeof(P), false);
                        for (int d = 0; d < rows; ++d)
                            prefetchBytes(destinations[d] + next, size_t(nextCount) * sizeof(P), true);
                    }
                }
                const P* const* from = sources[slot];
                if (complete[slot]) {
                    turnTile(destinations, rows, column, from, count, sx, dx);
                    continue;
                }
                // a row that could not be reached: pixel by pixel around it
                for (int d = 0; d < rows; ++d) {
                    if (!destinations[d]) continue;
                    for (int k = 0; k < count; ++k)
                        if (from[k]) copyPixel(destinations[d] + column + k, from[k] + sx + d * dx);
                }
            }
        }
    });
}

template<class P>
QPixmap CqvBitmapT<P>::toQPixmap() const
{
    return QPixmap::fromImage(toQImage(0.0));
}

template<class P>
bool CqvBitmapT<P>::createFlippedRotated(bool mirrorHorizontally, bool mirrorVertically, bool quarterTurn)
{
    if (!isLegal()) return false;
    if (!mirrorHorizontally && !mirrorVertically && !quarterTurn) return true;
    // A view cannot take other storage: its rows are its root's.
    if (isLinked()) {
        qvDebug("CqvBitmapT::createFlippedRotated : Error: A linked bitmap cannot be flipped or rotated!");
        return false;
    }
    const int width = getWidth(), height = getHeight();
    std::unique_ptr<CqvBitmapT> copy(static_cast<CqvBitmapT*>(createEmptyCopy()));
    const CqvSizeT<int> size = quarterTurn ? CqvSizeT<int>(height, width) : CqvSizeT<int>(width, height);
    if (!copy->createBitmap(size, getColorMode(), 0)) return false;

    if (!quarterTurn) {
        // Destination row y takes source row y (or its mirror), each pixel in order or reversed.
        forEachRowStrip(0, height, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> from = getLineRef(mirrorVertically ? height - 1 - y : y);
                const CqvSmartPixelPointer<P> to = copy->getLineRef(y);
                if (from.isNull() || to.isNull()) continue;
                if (mirrorHorizontally)
                    std::reverse_copy(from.get(), from.get() + width, to.get());
                else
                    std::memcpy(to.get(), from.get(), size_t(width) * sizeof(P));
            }
        });
    } else {
        turnQuarter(*copy, mirrorHorizontally, mirrorVertically);
    }
    swapData(copy.get());
    return true;
}

template<class P>
void CqvBitmapT<P>::flipHorizontal()
{
    if (!isLegal()) return;
    const int width = getWidth(), radius = getFilterRadius();
    forEachRowStrip(-radius, getHeight() + radius, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> row = getLineRef(y);
            if (row.isNull()) continue;
            P* const pixels = row.get();
            for (int x = -radius; x < width / 2; ++x) std::swap(pixels[x], pixels[width - 1 - x]);
        }
    });
}

template<class P>
void CqvBitmapT<P>::flipVertical()
{
    if (!isLegal()) return;
    const int height = getHeight(), radius = getFilterRadius();
    const int span = getWidth() + 2 * radius;
    forEachRowStrip(-radius, height / 2, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const CqvSmartPixelPointer<P> upper = getLineRef(i);
            const CqvSmartPixelPointer<P> lower = getLineRef(height - 1 - i);
            if (upper.isNull() || lower.isNull()) continue;
            std::swap_ranges(upper.get() - radius, upper.get() - radius + span, lower.get() - radius);
        }
    });
}

CqvBitmapBase* createBitmapFromQImage(const QImage& image)
{
    if (image.width() <= 0 || image.height() <= 0) return nullptr;
    using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
    auto bitmap = std::make_unique<Rgba8>();
    if (!bitmap->createBitmap(CqvSizeT<int>(image.width(), image.height()), EqvColorMode_RGB, 0))
        return nullptr;

    const QImage::Format format = image.format();
    const bool indexed = format == QImage::Format_Indexed8;
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
    const QImage source = indexed || direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) return nullptr;
    const QVector<QRgb> palette = indexed ? source.colorTable() : QVector<QRgb>();
    const int width = source.width();

    forEachRowStrip(0, source.height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<Rgba8::Pixel> row = bitmap->getLineRef(y);
            if (row.isNull()) continue;
            Rgba8::Pixel* const to = row.get();
            const uchar* const line = source.constScanLine(y);
            if (indexed) {
                // An index beyond the colour table reads as the grey of its value; channel 3
                // keeps the zero of the new storage.
                for (int x = 0; x < width; ++x) {
                    const int index = line[x];
                    const QRgb colour = index < palette.size() ? palette[index] : qRgb(index, index, index);
                    to[x][0] = uchar(qRed(colour));
                    to[x][1] = uchar(qGreen(colour));
                    to[x][2] = uchar(qBlue(colour));
                }
            } else {
                const QRgb* const pixels = reinterpret_cast<const QRgb*>(line);
                for (int x = 0; x < width; ++x) {
                    to[x][0] = uchar(qRed(pixels[x]));
                    to[x][1] = uchar(qGreen(pixels[x]));
                    to[x][2] = uchar(qBlue(pixels[x]));
                    to[x][3] = uchar(qAlpha(pixels[x]));
                }
            }
        }
    });
    return bitmap.release();
}

CqvBitmapBase* createBitmapFromQPixmap(const QPixmap& pixmap)
{
    return createBitmapFromQImage(pixmap.toImage());
}

#define QV_BITMAP_DISPLAY_INSTANTIATE(T, N, M)                                                               \
    template QImage CqvBitmapT<CqvPixelT<T, N, M>>::toQImage(double) const;                                  \
    template QPixmap CqvBitmapT<CqvPixelT<T, N, M>>::toQPixmap() const;                                      \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::createFlippedRotated(bool, bool, bool);                    \
    template void CqvBitmapT<CqvPixelT<T, N, M>>::turnQuarter(CqvBitmapT&, bool, bool) const;                \
    template void CqvBitmapT<CqvPixelT<T, N, M>>::flipHorizontal();                                          \
    template void CqvBitmapT<CqvPixelT<T, N, M>>::flipVertical();
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_DISPLAY_INSTANTIATE)
#undef QV_BITMAP_DISPLAY_INSTANTIATE
