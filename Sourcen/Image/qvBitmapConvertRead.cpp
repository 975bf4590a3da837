/*
 * Reads single pixels and rectangle means from a bitmap and converts them to the requested pixel
 * type. Both reads reach the storage through getLineRef, readPixel by way of getPixelRef, and both
 * treat a missing row as nothing to read. The macros at the end instantiate them for each pair of
 * pixel types.
 */
#include "Base/qvLogFile.h"
#include "Image/qvBitmapConvert.h"
#include "Image/qvBitmapT.h"
#include "Image/qvConvertRules.h"

#include <algorithm>

template<class P>
CqvSmartPixelPointer<P> CqvBitmapT<P>::getPixelRef(int x, int y) const
{
    const CqvSmartPixelPointer<P> row = getLineRef(y);
    if (row.isNull()) {
        qvDebug("ERROR F:%s L:%i f:%s Pixel at [%i][%i] cannot be found!", "qvBitmapT", __LINE__, Q_FUNC_INFO,
            x, y);
        return row;
    }
    // Only the row has been checked; x is added as it is, so the caller must check the column
    // before dereferencing.
    return row + x;
}

namespace NqvBitmapConvert {

template<class P, class Q>
void readPixel(const CqvBitmapT<P>& bitmap, const CqvPointT<int>& point, Q& pixel)
{
    const CqvSmartPixelPointer<P> source = bitmap.getPixelRef(point);
    // A column beyond the stored row would read another row's pixel or past the storage.
    if (source.isNull() || point.x < -qvBitmapBorder || point.x >= bitmap.getWidth() + qvBitmapBorder) return;
    pixel = NqvConvert::readPixelAs<Q, P>(*source);
}

template<class P, class Q>
void meanPixel(const CqvBitmapT<P>& bitmap, const CqvRectT<int>& rect, Q& pixel)
{
    double total[P::channels] = {};
    // Columns outside the stored row are not read; they still count in the pixel count.
    const int left = std::max(rect.left, -qvBitmapBorder);
    // The right edge is exclusive. With a border of 23 and a width of 100, a rectangle from -30 to
    // 130 is read from -23 to 122: 146 columns read, 160 counted.
    const int right = std::min(rect.right, bitmap.getWidth() + qvBitmapBorder);
    for (int y = rect.top; y < rect.bottom; ++y) {
        const CqvSmartPixelPointer<P> row = bitmap.getLineRef(y);
        if (row.isNull()) continue;
        const P* line = row.get();
        // Each row is summed apart before it joins the total; adding straight into the total would
        // change the rounding order.
        double rowSum[P::channels] = {};
        for (int x = left; x < right; ++x)
            for (int c = 0; c < P::channels; ++c) rowSum[c] += NqvConvert::meanContribution<P>(line[x][c]);
        for (int c = 0; c < P::channels; ++c) total[c] += rowSum[c];
    }
    // An empty rectangle gives 0 / 0 (NaN) or -0: float results carry it, integer ones get 0.
    const double count = double(int64_t(rect.right - rect.left) * int64_t(rect.bottom - rect.top));
    double means[P::channels];
    // Missing rows lower the mean: a 2 by 2 rectangle with one row missing and contributions of
    // 100 gives 200 / 4 = 50.
    for (int c = 0; c < P::channels; ++c) means[c] = total[c] / count;
    pixel = NqvConvert::meanToPixel<Q, P>(means);
}

} // namespace NqvBitmapConvert

// Every pixel type reads into the nine read types.
#define QV_READ_INSTANCE(PT, PN, PM, QT, QN, QM)                                                             \
    template void NqvBitmapConvert::readPixel(                                                               \
        const CqvBitmapT<CqvPixelT<PT, PN, PM>>&, const CqvPointT<int>&, CqvPixelT<QT, QN, QM>&);            \
    template void NqvBitmapConvert::meanPixel(                                                               \
        const CqvBitmapT<CqvPixelT<PT, PN, PM>>&, const CqvRectT<int>&, CqvPixelT<QT, QN, QM>&);

// getPixelRef depends on the source type alone, so it is instantiated here; inside the per-pair
// macro it would be defined nine times.
#define QV_READ_INSTANCES_FOR(PT, PN, PM)                                                                    \
    template CqvSmartPixelPointer<CqvPixelT<PT, PN, PM>> CqvBitmapT<CqvPixelT<PT, PN, PM>>::getPixelRef(     \
        int, int) const;                                                                                     \
    QV_FOR_EACH_READ_PIXEL_TYPE_AFTER(QV_READ_INSTANCE, PT, PN, PM)

QV_FOR_EACH_PIXEL_TYPE(QV_READ_INSTANCES_FOR)
