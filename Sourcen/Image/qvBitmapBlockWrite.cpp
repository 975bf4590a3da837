#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBlockColumns.h"
#include "Image/qvConvertRules.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace {
// The destination row of source row i, or false when it lies beyond the int rows.
bool destinationRow(int i, int y, int* row)
{
    const qint64 r = qint64(i) + y;
    if (r < INT_MIN || r > INT_MAX) return false;
    *row = int(r);
    return true;
}

// Source rows first to end - 1 of the same pixel type into the destination at row offset y.
template<class P>
void copyBlockRows(const CqvBitmapT<P>& destination, const CqvBitmapT<P>& source, int first, int end, int y,
    const SqvBlockColumns& columns, bool spread)
{
    const EqvColorMode mode = destination.getColorMode();
    // An exception ends this strip only: its rows written so far stay, the other strips go on.
    try {
        for (int i = first; i < end; ++i) {
            int row = 0;
            const CqvSmartPixelPointer<P> to
                = destinationRow(i, y, &row) ? destination.getLineRef(row) : CqvSmartPixelPointer<P>();
            const CqvSmartPixelPointer<P> from = source.getLineRef(i);
            if (to.isNull() || from.isNull()) {
                qvDebug("CqvBitmapT::setBlock() Target-data not available");
                continue;
            }
            P* const out = to.get() + columns.destinationStart;
            const P* const in = from.get() + columns.sourceStart;
            if (spread)
                for (int j = 0; j < columns.width; ++j) expandGreyPixel(in[j], mode, out[j]);
            else
                std::memmove(out, in, size_t(columns.width) * sizeof(P));
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvBitmapT::setBlock() Exception for leftTop.x, startX, lineSize: %1, %2, %3")
                    .arg(columns.destinationStart)
                    .arg(columns.sourceStart)
                    .arg(qint64(columns.width) * qint64(sizeof(P))));
    }
}

// The columns of source row i that a polygon selects, as [first, end) in source columns.
class CqvRowSelector
{
public:
    CqvRowSelector(const CqvPolygonD& polygon, int sourceWidth)
        : m_polygon(polygon), m_sourceWidth(sourceWidth)
    {
        // Rectilinear outlines select their enclosing rectangle: one rectangle instead of
        // crossings on every row.
        m_rectilinear = !polygon.isEmpty() && polygon.isAxisAligned();
        if (m_rectilinear) m_rect = polygon.getEnclosingRect();
    }

    void columns(int i, int* first, int* end) const
    {
        if (m_polygon.isEmpty()) {
            *first = 0;
            *end = m_sourceWidth;
        } else if (m_rectilinear) {
            const bool inside = i >= m_rect.top && i <= m_rect.bottom;
            *first = inside ? m_rect.left : 0;
            *end = inside ? m_rect.right : 0;
        } else {
            m_polygon.getRowColumns(i, m_sourceWidth, first, end);
        }
    }

private:
    const CqvPolygonD& m_polygon;
    const int m_sourceWidth;
    bool m_rectilinear = false;
    CqvRectT<int> m_rect;
};

// The source as a bitmap of the destination's own pixel type; null, logged, when a source of
// the same pixel-type id has another pixel type (several types share the id 10): their pixels
// have different layouts and are never copied byte for byte.
template<class P>
const CqvBitmapT<P>* sameTypeSource(const CqvBitmapBase* source)
{
    const CqvBitmapT<P>* typed = CqvBitmapT<P>::castFrom(source);
    if (!typed)
        qvDebug("CqvBitmapT::setBlock : Error: Source and target share a pixel-type id but not the pixel "
                "type!");
    return typed;
}

// A source that shares rows with the destination is read from a copy, so that no row is read
// after another strip has written it.
template<class P>
const CqvBitmapT<P>* unsharedSource(
    const CqvBitmapT<P>& destination, const CqvBitmapT<P>* source, std::unique_ptr<CqvBitmapT<P>>* holder)
{
    if (!destination.sharesDataWith(source)) return source;
    holder->reset(new CqvBitmapT<P>(*source));
    return holder->get()->isLegal() ? holder->get() : nullptr;
}

// The one body of the three polygon forms; the double form runs its rows in parallel strips,
// the others on the calling thread.
template<class P>
bool writeBlockInPolygon(CqvBitmapT<P>& destination, CqvPointT<int> position, const CqvBitmapBase* source,
    const CqvPolygonD& polygon, bool threaded)
{
    if (!source || !destination.isLegal() || !source->isLegal()) return false;
    SqvBlockColumns columns;
    if (!SqvBlockColumns::clip(position.x, source->getWidth(), destination.getWidth(), &columns))
        return false;

    if (source->getPixelTypeId() != destination.getPixelTypeId()) {
        // The conversion clips the block itself; only grey sources are limited to the polygon.
        return NqvBitmapDispatch::withIdTypedBitmap(source, false, [&](const auto* typed) {
            using Q = typename std::remove_pointer_t<decltype(typed)>::Pixel;
            if constexpr (Q::channels == 1 && Q::isInteger)
                return destination.setBlockFromOtherTypeBmp(position, *typed, polygon);
            else
                return destination.setBlockFromOtherTypeBmp(position, *typed);
        });
    }

    const CqvBitmapT<P>* typed = sameTypeSource<P>(source);
    if (!typed) return false;
    std::unique_ptr<CqvBitmapT<P>> copy;
    typed = unsharedSource(destination, typed, &copy);
    if (!typed) return false;
    const CqvPointT<int> clipped(columns.destinationStart, position.y);
    if (threaded)
        forEachRowStrip(0, typed->getHeight(), [&](int first, int end) {
            destination.setThreadedBlockInPolygon(
                qMakePair(first, end), clipped, columns.width, columns.sourceStart, polygon, typed);
        });
    else
        destination.setThreadedBlockInPolygonT(
            qMakePair(0, typed->getHeight()), clipped, columns.width, columns.sourceStart, polygon, typed);
    return true;
}
} // namespace

bool CqvBitmapBase::setThreadedBlockInPolygon(const QPair<int, int>& range, const CqvPointT<int>& position,
    int width, int sourceStart, const CqvPolygonD& polygon, const CqvBitmapBase* source)
{
    return NqvBitmapDispatch::withTypedBitmap(this, false, [&](auto* typed) {
        return typed->setThreadedBlockInPolygonT(range, position, width, sourceStart, polygon, source);
    });
}

template<class P>
bool CqvBitmapT<P>::setThreadedBlockInPolygonT(const QPair<int, int>& range, const CqvPointT<int>& position,
    int width, int sourceStart, const CqvPolygonD& polygon, const CqvBitmapBase* source)
{
    const CqvBitmapT* typed = castFrom(source);
    if (!typed) return false;
    // The rectangle test and the enclosing rectangle once per range, the spans once per row.
    const CqvRowSelector selector(polygon, typed->getWidth());
    for (int i = range.first; i < range.second; ++i) {
        int spanFirst = 0, spanEnd = 0;
        selector.columns(i, &spanFirst, &spanEnd);
        const int a = std::max(spanFirst, sourceStart);
        const int b = std::min<qint64>(spanEnd, qint64(sourceStart) + width);
        if (b <= a) continue;
        int row = 0;
        if (!destinationRow(i, position.y, &row)) continue;
        const CqvSmartPixelPointer<P> to = getLineRef(row);
        const CqvSmartPixelPointer<P> from = typed->getLineRef(i);
        if (to.isNull() || from.isNull()) continue;
        std::memmove(to.get() + position.x + (a - sourceStart), from.get() + a, size_t(b - a) * sizeof(P));
    }
    return true;
}

template<class P>
bool CqvBitmapT<P>::setBlock(CqvPointT<int> position, const CqvBitmapBase* source)
{
    if (!source) return false;
    int sourceWidth = source->getWidth(), sourceHeight = source->getHeight();
    const int width = getWidth(), height = getHeight();
    if (width < sourceWidth) {
        qvDebug("CqvBitmapT::setBlock: hint for x %i < %i", width, sourceWidth);
        sourceWidth = width;
    }
    if (height < sourceHeight) {
        qvDebug("CqvBitmapT::setBlock: hint for y %i < %i", height, sourceHeight);
        sourceHeight = height;
    }
    if (!isLegal() || !source->isLegal()) return false;
    // Clipped from the whole source width, as the conversion road does: a wide source at a
    // negative x still fills the destination up to its right edge.
    SqvBlockColumns columns;
    if (!SqvBlockColumns::clip(position.x, source->getWidth(), width, &columns)) return false;

    if (source->getPixelTypeId() != getPixelTypeId()) return setBlockFromOtherTypeThreaded(position, source);

    const CqvBitmapT* typed = sameTypeSource<P>(source);
    if (!typed) return false;
    const EqvColorMode in = typed->getColorMode(), out = getColorMode();
    if (in == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlock : Error: Input color mode unknown!");
        return false;
    }
    if (out == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlock : Error: Output color mode unknown!");
        return false;
    }
    if (!NqvConvert::areColorModesCompatible(in, out)) {
        qvDebug("CqvBitmapT::setBlock : Error: Incompatible color modes!");
        return false;
    }
    std::unique_ptr<CqvBitmapT> copy;
    typed = unsharedSource(*this, typed, &copy);
    if (!typed) return false;
    forEachRowStrip(0, sourceHeight, [&](int first, int end) {
        copyBlockRows(*this, *typed, first, end, position.y, columns, in != out);
    });
    return true;
}

template<class P>
bool CqvBitmapT<P>::setBlockInPolygon(
    CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointD>& polygon)
{
    return writeBlockInPolygon(*this, position, source, polygon, true);
}

template<class P>
template<class Point>
bool CqvBitmapT<P>::setBlockInPolygonT(
    CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<Point>& polygon)
{
    return writeBlockInPolygon(*this, position, source, toDoublePolygon(polygon), false);
}

template<class P>
bool CqvBitmapT<P>::setBlockInPolygon(
    CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointT<float>>& polygon)
{
    return setBlockInPolygonT(position, source, polygon);
}

template<class P>
bool CqvBitmapT<P>::setBlockInPolygon(
    CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointT<int>>& polygon)
{
    return setBlockInPolygonT(position, source, polygon);
}

#define QV_BITMAP_BLOCK_WRITE_INSTANTIATE(T, N, M)                                                           \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlock(CqvPointT<int>, const CqvBitmapBase*);            \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setThreadedBlockInPolygonT(const QPair<int, int>&,         \
        const CqvPointT<int>&, int, int, const CqvPolygonT<CqvPointD>&, const CqvBitmapBase*);               \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlockInPolygon(                                         \
        CqvPointT<int>, const CqvBitmapBase*, const CqvPolygonT<CqvPointD>&);                                \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlockInPolygon(                                         \
        CqvPointT<int>, const CqvBitmapBase*, const CqvPolygonT<CqvPointT<float>>&);                         \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlockInPolygon(                                         \
        CqvPointT<int>, const CqvBitmapBase*, const CqvPolygonT<CqvPointT<int>>&);                           \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlockInPolygonT(                                        \
        CqvPointT<int>, const CqvBitmapBase*, const CqvPolygonT<CqvPointT<float>>&);                         \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::setBlockInPolygonT(                                        \
        CqvPointT<int>, const CqvBitmapBase*, const CqvPolygonT<CqvPointT<int>>&);
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_BLOCK_WRITE_INSTANTIATE)
#undef QV_BITMAP_BLOCK_WRITE_INSTANTIATE
