#pragma once

#include "Filters/qvDefectRemovalRecords.h"

#include <QtCore/QtGlobal>

class CqvBitmapBase;
template<class P>
class CqvBitmapT;
template<class T, int N, int Max>
class CqvPixelT;

// The repair of defect pixels from their intact surroundings, shared by the dust and scratch
// removal and the infrared neighbour fill. A defect (mask value 2) takes the weighted mean of
// the sources in its (2r + 1) x (2r + 1) window; closer sources weigh more. Pixel types with the
// ids 0, 1, 3, 4 and 5; the fourth sample of a four-channel pixel is never touched.

// A fill rectangle: rows top to bottom - 1, columns left to right - 1.
struct SqvFillRect
{
    qint64 top = 0;
    qint64 left = 0;
    qint64 bottom = 0;
    qint64 right = 0;
};

// Label of a pixel whose value may be used for filling.
constexpr quint8 qvFillSourceLabel = 255;

// (r + 1 - max(|dy|, |dx|))^2, 0 at the centre, row-major over (2r + 1)^2 entries; nothing for
// an r outside 1 to 3.
void makeFillWeights(int* table, int r);

// Every pixel of rows firstRow to lastRow and columns firstColumn to lastColumn (inclusive)
// becomes `value`; an empty range changes nothing.
void fillMaskRect(CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>* mask, int firstRow, int lastRow,
    int firstColumn, int lastColumn, quint8 value);

// The weighted fill of one pixel at column x: rows[k] and labels[k] are the image and label rows
// y - r + k (null outside the fill's rows), columns outside [columnFrom, columnTo] are left
// out. Samples channelIndex[0..2] of the pixel become their weighted means over the window's
// sources; with no source in the window the pixel keeps its values. S is the sample type,
// `stride` the samples per pixel. Returns whether a source was found.
template<class S>
inline bool fillDefectPixelT(S* const* rows, const quint8* const* labels, qint64 x, qint64 columnFrom,
    qint64 columnTo, int r, int stride, const int* weights, const qint64* channelIndex)
{
    qint32 sum0 = 0, sum1 = 0, sum2 = 0, weightSum = 0;
    const int side = 2 * r + 1;
    const qint64 c0 = channelIndex[0], c1 = channelIndex[1], c2 = channelIndex[2];
    const qint64 xFrom = x - r < columnFrom ? columnFrom : x - r;
    const qint64 xTo = x + r > columnTo ? columnTo : x + r;
    for (int k = 0; k < side; ++k) {
        const quint8* labelRow = labels[k];
        if (!labelRow) continue;
        const S* row = rows[k];
        const int* weightRow = weights + k * side + r;
        for (qint64 xx = xFrom; xx <= xTo; ++xx) {
            if (labelRow[xx] != qvFillSourceLabel) continue;
            const qint32 w = weightRow[xx - x];
            const S* pixel = row + xx * stride;
            sum0 += w * qint32(pixel[c0]);
            sum1 += w * qint32(pixel[c1]);
            sum2 += w * qint32(pixel[c2]);
            weightSum += w;
        }
    }
    if (weightSum <= 0) return false;
    S* pixel = rows[r] + x * stride;
    pixel[c0] = S(sum0 / weightSum);
    pixel[c1] = S(sum1 / weightSum);
    pixel[c2] = S(sum2 / weightSum);
    return true;
}

// The sequential fill: defects ranked by their intact neighbours, the best surrounded first;
// a filled pixel is a source at once. Never throws; failures land in the status's code. A
// mask that is not 8-bit grey makes it do nothing.
template<class P>
void fillDefectsSequentialT(CqvBitmapT<P>* image, CqvBitmapBase* mask, const SqvDefectImageInfo& info,
    const SqvFillRect& work, const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status);

// The iterative fill: each level is filled from the sources before it and committed together;
// wide defects close from their rims, r pixels per iteration. The mask is left as found.
template<class P>
void fillDefectsIterativeT(CqvBitmapT<P>* image, CqvBitmapBase* mask, const SqvDefectImageInfo& info,
    const SqvFillRect& work, const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status);
