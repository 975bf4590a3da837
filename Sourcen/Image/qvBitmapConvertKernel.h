#pragma once

// The block-conversion kernel and its explicit instances. Included only by the
// qvBitmapConvert*.cpp files that instantiate it, one file per family of destination types.

#include "Base/qvLogFile.h"
#include "Image/qvBitmapT.h"
#include "Image/qvBlockColumns.h"
#include "Image/qvConvertRules.h"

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

// Source rows first to end - 1 into the destination with source pixel (0, 0) at the position.
// Columns are clipped to the destination's image (source column c lands at x + c, nothing
// outside 0 to width - 1 is written); rows that either bitmap does not have are skipped. The
// polygon, when given, limits the grey-spreading path to each source row's span.
template<class P, class Q>
void convertRows(const CqvBitmapT<P>& destination, int first, int end, const CqvPointT<int>& position,
    const CqvBitmapT<Q>& source, EqvConvertPath path, const CqvPolygonD* polygon)
{
    const int sourceWidth = source.getWidth();
    const int mode = destination.getColorMode();
    SqvBlockColumns columns;
    if (!SqvBlockColumns::clip(position.x, sourceWidth, destination.getWidth(), &columns)) return;
    const int columnBegin = columns.sourceStart;
    const int columnEnd = columns.sourceStart + columns.width;
    const qint64 x = position.x;
    for (int r = first; r < end; ++r) {
        const qint64 destinationRow = qint64(r) + position.y;
        if (destinationRow < INT_MIN || destinationRow > INT_MAX) continue;
        const CqvSmartPixelPointer<Q> from = source.getLineRef(r);
        const CqvSmartPixelPointer<P> to = destination.getLineRef(int(destinationRow));
        if (from.isNull() || to.isNull()) continue;
        const Q* in = from.get();
        P* out = to.get();
        int begin = columnBegin, stop = columnEnd;
        if (path == EqvConvertPath::SameMode) {
            for (int c = begin; c < stop; ++c) out[x + c] = convertPixelType<P>(in[c]);
        } else {
            if (polygon) {
                int spanFirst = 0, spanEnd = 0;
                polygon->getRowColumns(r, sourceWidth, &spanFirst, &spanEnd);
                begin = std::max(begin, spanFirst);
                stop = std::min(stop, spanEnd);
            }
            for (int c = begin; c < stop; ++c) expandGreyPixel(in[c], mode, out[x + c]);
        }
    }
}

// The unthreaded conversion of the whole source, with its checks.
template<class P, class Q>
bool convertBlock(const CqvBitmapT<P>& destination, const CqvPointT<int>& position,
    const CqvBitmapT<Q>& source, const CqvPolygonD* polygon)
{
    const int sourceMode = source.getColorMode();
    if (!acceptsColorModes(sourceMode, destination.getColorMode())) return false;
    const EqvConvertPath path
        = sourceMode == destination.getColorMode() ? EqvConvertPath::SameMode : EqvConvertPath::GreySpread;
    convertRows(destination, 0, source.getHeight(), position, source, path, polygon);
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
    NqvBitmapConvert::convertRows(*this, range.first, range.second, position, source, path, nullptr);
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
