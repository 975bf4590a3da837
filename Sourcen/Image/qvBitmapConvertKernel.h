#pragma once

// The block-conversion kernel and its explicit instances. Included only by the
// qvBitmapConvert*.cpp files that instantiate it, one file per family of destination types.

#include "Base/qvLogFile.h"
#include "Image/qvBitmapT.h"
#include "Image/qvBlockColumns.h"
#include "Image/qvConvertRules.h"
#include "Platform/qvSimd.h"

#include <algorithm>
#include <climits>

namespace NqvBitmapConvert {

enum class EqvConvertPath
{
    SameMode,
    GreySpread
};

// The path for a pair of colour modes; false for a pair that is not converted.
inline bool choosePath(int sourceMode, int destinationMode, EqvConvertPath* path)
{
    if (!areColorModesCompatible(sourceMode, destinationMode)) return false;
    *path = sourceMode == destinationMode ? EqvConvertPath::SameMode : EqvConvertPath::GreySpread;
    return true;
}

// One span of pixels by the block rule: `grey` spreads a grey source into `mode`. Spans that
// share memory take this loop, pixel after pixel in order.
template<class P, class Q>
inline void convertSpan(const Q* in, P* out, int count, bool grey, int mode)
{
    if (grey)
        for (int c = 0; c < count; ++c) expandGreyPixel(in[c], mode, out[c]);
    else
        for (int c = 0; c < count; ++c) out[c] = convertPixelType<P>(in[c]);
}

// The same for spans apart, which the compiler may then vectorise.
template<class P, class Q>
inline void convertSeparateSpan(const Q* __restrict in, P* __restrict out, int count, bool grey, int mode)
{
    if (grey)
        for (int c = 0; c < count; ++c) expandGreyPixel(in[c], mode, out[c]);
    else
        for (int c = 0; c < count; ++c) out[c] = convertPixelType<P>(in[c]);
}

// The loop for spans apart compiled for AVX2 (no FMA, and contraction is off, so every value
// is the same as on the default path). flatten pulls the rules in under the AVX2 target.
template<class P, class Q>
__attribute__((target("avx2"), flatten)) void convertSeparateSpanAvx2(
    const Q* __restrict in, P* __restrict out, int count, bool grey, int mode)
{
    convertSeparateSpan(in, out, count, grey, mode);
}

// Complex samples go through hypot and gain nothing from a second copy.
template<class P, class Q>
constexpr bool hasAvx2Span = !P::isComplex && !Q::isComplex;

template<class P, class Q>
inline void convertAnySpan(const Q* in, P* out, int count, bool grey, int mode, bool avx2)
{
    const auto* inBytes = reinterpret_cast<const unsigned char*>(in);
    const auto* outBytes = reinterpret_cast<const unsigned char*>(out);
    // A bitmap converted into itself may bring overlapping spans.
    if (outBytes < inBytes + sizeof(Q) * size_t(count) && inBytes < outBytes + sizeof(P) * size_t(count)) {
        convertSpan(in, out, count, grey, mode);
        return;
    }
    if constexpr (hasAvx2Span<P, Q>) {
        if (avx2) {
            convertSeparateSpanAvx2(in, out, count, grey, mode);
            return;
        }
    }
    convertSeparateSpan(in, out, count, grey, mode);
}

// Source rows first to end - 1 into the destination with source pixel (0, 0) at the position.
// Columns are clipped to the destination's columns -border to width + border - 1 (source column
// c lands at x + c, nothing outside is written); rows that either bitmap does not have are
// skipped. The polygon, when given, limits the grey-spreading path to each source row's span.
template<class P, class Q>
void convertRows(const CqvBitmapT<P>& destination, int first, int end, const CqvPointT<int>& position,
    const CqvBitmapT<Q>& source, EqvConvertPath path, const CqvPolygonD* polygon, int border)
{
    const int sourceWidth = source.getWidth();
    const int mode = destination.getColorMode();
    SqvBlockColumns columns;
    if (!SqvBlockColumns::clip(position.x, sourceWidth, destination.getWidth(), &columns, border)) return;
    const int columnBegin = columns.sourceStart;
    const int columnEnd = columns.sourceStart + columns.width;
    const qint64 x = position.x;
    const bool avx2 = NqvSimd::useAvx2();
    for (int r = first; r < end; ++r) {
        const qint64 destinationRow = qint64(r) + position.y;
        if (destinationRow < INT_MIN || destinationRow > INT_MAX) continue;
        const CqvSmartPixelPointer<Q> from = source.getLineRef(r);
        const CqvSmartPixelPointer<P> to = destination.getLineRef(int(destinationRow));
        if (from.isNull() || to.isNull()) continue;
        const Q* in = from.get();
        P* out = to.get();
        int begin = columnBegin, stop = columnEnd;
        const bool grey = path == EqvConvertPath::GreySpread;
        if (grey && polygon) {
            int spanFirst = 0, spanEnd = 0;
            polygon->getRowColumns(r, sourceWidth, &spanFirst, &spanEnd);
            begin = std::max(begin, spanFirst);
            stop = std::min(stop, spanEnd);
        }
        if (stop <= begin) continue;
        convertAnySpan(in + begin, out + x + begin, stop - begin, grey, mode, avx2);
    }
}

// The unthreaded conversion of the whole source, with its checks. It writes the block where it
// lies: into a complex destination also the columns that fall into the stored border (-23 to
// width + 22), the way every destination takes its border rows; other destinations only in the
// image's columns.
template<class P, class Q>
bool convertBlock(const CqvBitmapT<P>& destination, const CqvPointT<int>& position,
    const CqvBitmapT<Q>& source, const CqvPolygonD* polygon)
{
    const int sourceMode = source.getColorMode();
    if (!acceptsColorModes(sourceMode, destination.getColorMode())) return false;
    const EqvConvertPath path
        = sourceMode == destination.getColorMode() ? EqvConvertPath::SameMode : EqvConvertPath::GreySpread;
    constexpr int border = P::isComplex ? qvBitmapBorder : 0;
    convertRows(destination, 0, source.getHeight(), position, source, path, polygon, border);
    return true;
}

} // namespace NqvBitmapConvert

template<class P>
template<class Q>
bool CqvBitmapT<P>::setThreadedBlockFromOtherTypeBmpT(
    const QPair<int, int>& range, const CqvPointT<int>& position, const CqvBitmapT<Q>& source)
{
    NqvBitmapConvert::EqvConvertPath path;
    if (!NqvBitmapConvert::choosePath(source.getColorMode(), getColorMode(), &path)) {
        qvDebug("CqvBitmapT::setThreadedBlockFromOtherTypeBmpT : Error: Incompatible color modes!");
        return false;
    }
    // The strips of a block pasted with setBlock: the image's columns only, as on its other road.
    NqvBitmapConvert::convertRows(*this, range.first, range.second, position, source, path, nullptr, 0);
    return true;
}

template<class P>
template<class Q>
bool CqvBitmapT<P>::setBlockFromOtherTypeBmp(const CqvPointT<int>& position, const CqvBitmapT<Q>& source)
{
    return NqvBitmapConvert::convertBlock(*this, position, source, nullptr);
}

template<class P>
template<class Q, class PointT>
bool CqvBitmapT<P>::setBlockFromOtherTypeBmp(
    const CqvPointT<int>& position, const CqvBitmapT<Q>& source, const CqvPolygonT<PointT>& polygon)
{
    if constexpr (std::is_same<PointT, CqvPointD>::value) {
        return NqvBitmapConvert::convertBlock(*this, position, source, &polygon);
    } else {
        const CqvPolygonD points = toDoublePolygon(polygon);
        return NqvBitmapConvert::convertBlock(*this, position, source, &points);
    }
}

#define QV_CONVERSION_PAIR_INSTANCE(PT, PN, PM, QT, QN, QM)                                                  \
    template bool CqvBitmapT<CqvPixelT<PT, PN, PM>>::setThreadedBlockFromOtherTypeBmpT(                      \
        const QPair<int, int>&, const CqvPointT<int>&, const CqvBitmapT<CqvPixelT<QT, QN, QM>>&);            \
    template bool CqvBitmapT<CqvPixelT<PT, PN, PM>>::setBlockFromOtherTypeBmp(                               \
        const CqvPointT<int>&, const CqvBitmapT<CqvPixelT<QT, QN, QM>>&);                                    \
    template bool CqvBitmapT<CqvPixelT<PT, PN, PM>>::setBlockFromOtherTypeBmp(const CqvPointT<int>&,         \
        const CqvBitmapT<CqvPixelT<QT, QN, QM>>&, const CqvPolygonT<CqvPointT<int>>&);                       \
    template bool CqvBitmapT<CqvPixelT<PT, PN, PM>>::setBlockFromOtherTypeBmp(const CqvPointT<int>&,         \
        const CqvBitmapT<CqvPixelT<QT, QN, QM>>&, const CqvPolygonT<CqvPointT<float>>&);                     \
    template bool CqvBitmapT<CqvPixelT<PT, PN, PM>>::setBlockFromOtherTypeBmp(                               \
        const CqvPointT<int>&, const CqvBitmapT<CqvPixelT<QT, QN, QM>>&, const CqvPolygonD&);

// Every conversion into one destination type from the ten source types, the pixel types with
// an id of their own.
#define QV_CONVERSION_INSTANCE_FROM_ID(PT, PN, PM, Id, QT, QN, QM)                                           \
    QV_CONVERSION_PAIR_INSTANCE(PT, PN, PM, QT, QN, QM)
#define QV_CONVERSION_INSTANCES_INTO(T, N, M)                                                                \
    QV_FOR_EACH_DISPATCHED_PIXEL_TYPE_AFTER(QV_CONVERSION_INSTANCE_FROM_ID, T, N, M)
