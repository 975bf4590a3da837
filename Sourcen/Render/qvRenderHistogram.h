#pragma once

#include "Image/qvArrayT.h"
#include "Image/qvPolygonT.h"
#include "Render/qvRenderBase.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <vector>

template<class P>
class CqvBitmapT;

// Counts the per-channel histograms of a bitmap, whole or inside a polygon, in parallel row
// ranges. The sample value is the bin: 256 bins for 8-bit samples, 65536 for 16-bit ones (data
// of lower bit depth stays in the low bins). Counted are the pixel types 0, 1, 3, 4 and 5; any
// other type gives no arrays. A calculation appends to the result, so a renderer counts once
// (or is reset before counting again); it produces no bitmap.
class CqvRenderHistogram : public CqvRenderBase
{
public:
    using Histograms = QVector<CqvArray>;
    // First row and the row after the last.
    using RowRange = QPair<int, int>;

    CqvRenderHistogram();
    ~CqvRenderHistogram() override;

    // Counts the first bitmap of the list (further entries are ignored) inside `polygon`, or
    // all of it for a null or empty polygon. `channels` -1 takes the channel count of the
    // bitmap's colour mode; a count above the pixel type's samples is limited to them. False,
    // nothing changed, for an empty list or a null first entry; true otherwise, also when
    // nothing could be counted.
    bool calculateHistogram(
        const std::vector<const CqvBitmapBase*>& bitmaps, const CqvPolygonD* polygon, int channels);
    // Copies the array of channel 0 to 3 into every argument that is not null and whose channel
    // was counted; the others are left as they are.
    void getHistograms(CqvArray* channel0, CqvArray* channel1, CqvArray* channel2, CqvArray* channel3) const;

    // Empties the result.
    void reset() override;
    // Not a bitmap renderer: logs that and returns false.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

protected:
    // How many row strips count the bitmap: at most the thread count, fewer for small bitmaps.
    int stripCount(const CqvBitmapBase& bitmap) const;
    // The partial histograms of one row range.
    Histograms calculateHistogramOfRows(const RowRange& range,
        const std::vector<const CqvBitmapBase*>& bitmaps, const CqvPolygonD* polygon, int channels) const;
    template<class P>
    Histograms calculateHistogramT(const RowRange& range, const std::vector<const CqvBitmapT<P>*>& bitmaps,
        const CqvPolygonD* polygon, int channels) const;
    // Appends the first partial result and adds every further one into it, bin by bin.
    void sumPartialHistograms(const QList<Histograms>& partials, int channels);

private:
    Histograms mHistograms;
};
