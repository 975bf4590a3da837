#include "Render/qvRenderHistogram.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvSampleCast.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace {
// The pixel types that are counted: one, three or four 8- or 16-bit samples.
template<class P>
constexpr bool isCounted()
{
    return std::is_integral<typename P::SampleType>::value && (P::maxValue == 255 || P::maxValue == 65535)
        && P::channels != 2;
}

// A column or row edge from a real coordinate: NaN gives 0 and values beyond int its ends, so
// corners from frames and masks (which may be NaN or huge) never reach a plain cast.
int checkedFloor(double value)
{
    return NqvSample::truncateSaturated<int>(
        std::floor(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
}

// The columns [first, end) of one row that the selection keeps.
struct CqvRowSelection
{
    enum class Mode
    {
        Rows,
        Rectangle,
        Span
    };
    Mode mode = Mode::Rows;
    CqvRect rect;
    const CqvPolygonD* polygon = nullptr;
    int width = 0;

    CqvRowSelection(const CqvPolygonD* selection, int w, int h) : width(w)
    {
        if (!selection || selection->isEmpty()) return;
        if (selection->isAxisAligned()) {
            mode = Mode::Rectangle;
            rect = CqvRect(0, 0, w, h).clip(selection->getEnclosingRect());
        } else {
            mode = Mode::Span;
            polygon = selection;
        }
    }

    void columns(int y, int& first, int& end) const
    {
        first = end = 0;
        switch (mode) {
        case Mode::Rows:
            end = width;
            return;
        case Mode::Rectangle:
            if (y >= rect.top && y < rect.bottom) {
                first = rect.left;
                end = rect.right;
            }
            return;
        case Mode::Span: {
            double xmin = 0.0, xmax = 0.0;
            if (!polygon->getRowSpan(y + 0.5, &xmin, &xmax)) return;
            // A crossing through a NaN corner is no crossing at all.
            if (std::isnan(xmin) || std::isnan(xmax)) return;
            first = std::max(0, checkedFloor(xmin + 0.5));
            end = std::min(width, checkedFloor(xmax + 0.5));
            return;
        }
        }
    }
};

// Counts the samples of channel c of pixels [first, end) into `copies` bin sets used in turn,
// so that runs of equal samples (flat areas) do not wait on the previous increment of the same
// bin. The copies are added together afterwards; the result does not depend on their number.
template<class Sample, int Copies>
void countChannel(const Sample* row, int stride, int first, int end, int* const* bins)
{
    int x = first;
    const Sample* s = row + ptrdiff_t(first) * stride;
    for (; x + Copies <= end; x += Copies, s += Copies * stride)
        for (int k = 0; k < Copies; ++k) ++bins[k][s[k * stride]];
    for (int k = 0; x < end; ++x, ++k, s += stride) ++bins[k][*s];
}
} // namespace

CqvRenderHistogram::CqvRenderHistogram() = default;

CqvRenderHistogram::~CqvRenderHistogram() = default;

bool CqvRenderHistogram::calculateHistogram(
    const std::vector<const CqvBitmapBase*>& bitmaps, const CqvPolygonD* polygon, int channels)
{
    if (bitmaps.empty() || !bitmaps.front()) return false;
    const CqvBitmapBase* bitmap = bitmaps.front();
    if (channels == -1) channels = bitmap->getHead().getChannelCount();
    const QList<RowRange> ranges = rowStrips(0, bitmap->getHeight(), stripCount(*bitmap));
    if (ranges.isEmpty()) return true;
    const std::function<Histograms(const RowRange&)> countRange
        = [&](const RowRange& range) { return calculateHistogramOfRows(range, bitmaps, polygon, channels); };
    const QList<Histograms> partials = QtConcurrent::blockingMappedReduced<QList<Histograms>>(
        ranges, countRange, [](QList<Histograms>& all, const Histograms& one) { all.append(one); },
        QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce);
    sumPartialHistograms(partials, channels);
    return true;
}

int CqvRenderHistogram::stripCount(const CqvBitmapBase& bitmap) const
{
    // Every strip clears its own bin sets and adds them into the result: for 16-bit samples
    // that is some 65536 x 4 words per channel, whatever the strip counts. So a strip gets at
    // least four pixels a bin; a preview's bitmap (about a megapixel) then counts on four
    // threads in a quarter of the time that sixteen strips took, and a full-size picture on all.
    constexpr qint64 kPixelsPerBin = 4;
    const qint64 bins = bitmap.getBitsPerChannel() <= 8 ? 256 : 65536;
    const qint64 pixels = qint64(std::max(bitmap.getWidth(), 0)) * std::max(bitmap.getHeight(), 0);
    return int(std::clamp<qint64>(pixels / (bins * kPixelsPerBin), 1, std::max(stripThreadCount(), 1)));
}

CqvRenderHistogram::Histograms CqvRenderHistogram::calculateHistogramOfRows(const RowRange& range,
    const std::vector<const CqvBitmapBase*>& bitmaps, const CqvPolygonD* polygon, int channels) const
{
    if (bitmaps.empty()) return {};
    return NqvBitmapDispatch::withIdTypedBitmap(bitmaps.front(), Histograms(), [&](const auto* typed) {
        using Bitmap = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        using P = typename Bitmap::Pixel;
        if constexpr (!isCounted<P>()) {
            return Histograms();
        } else {
            // Only the first entry is ever counted, so the typed list is that entry alone.
            const std::vector<const Bitmap*> typedList {typed};
            return calculateHistogramT<P>(range, typedList, polygon, channels);
        }
    });
}

template<class P>
CqvRenderHistogram::Histograms CqvRenderHistogram::calculateHistogramT(const RowRange& range,
    const std::vector<const CqvBitmapT<P>*>& bitmaps, const CqvPolygonD* polygon, int channels) const
{
    using Sample = typename P::SampleType;
    constexpr int bins = P::maxValue + 1;
    // 16-bit bin sets are 256 KiB each: two per channel stay within the second-level cache,
    // the small 8-bit sets can take four.
    constexpr int copies = bins > 256 ? 2 : 4;
    Histograms result;
    if (bitmaps.empty() || !bitmaps.front()) return result;
    const CqvBitmapT<P>& bitmap = *bitmaps.front();
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    // Sample c of pixel x must stay inside pixel x.
    channels = std::min(channels, P::channels);
    if (channels <= 0) return result;
    for (int c = 0; c < channels; ++c) result.append(CqvArray(bins));

    // Copy 0 of every channel is its result array; the others are counted apart and added in.
    std::vector<int> extra(size_t(channels) * (copies - 1) * bins, 0);
    std::vector<int*> sets(size_t(channels) * copies);
    for (int c = 0; c < channels; ++c) {
        sets[size_t(c) * copies] = result[c].data();
        for (int k = 1; k < copies; ++k)
            sets[size_t(c) * copies + k] = extra.data() + (size_t(c) * (copies - 1) + (k - 1)) * bins;
    }

    const CqvRowSelection selection(polygon, width, height);
    const int end = std::min(range.second, height);
    for (int y = std::max(range.first, 0); y < end; ++y) {
        int first = 0, last = 0;
        selection.columns(y, first, last);
        if (first >= last) continue;
        const auto line = bitmap.getLineRef(y);
        if (!line.get()) continue;
        const Sample* row = line.get()->data();
        for (int c = 0; c < channels; ++c)
            countChannel<Sample, copies>(row + c, P::channels, first, last, sets.data() + size_t(c) * copies);
    }

    for (int c = 0; c < channels; ++c) {
        int* target = result[c].data();
        for (int k = 1; k < copies; ++k) {
            const int* add = sets[size_t(c) * copies + k];
            for (int b = 0; b < bins; ++b) target[b] += add[b];
        }
    }
    return result;
}

void CqvRenderHistogram::sumPartialHistograms(const QList<Histograms>& partials, int channels)
{
    bool first = true;
    for (const Histograms& partial : partials) {
        if (first) {
            mHistograms += partial;
            first = false;
            continue;
        }
        const int count = std::min({channels, int(partial.size()), int(mHistograms.size())});
        for (int c = 0; c < count; ++c) {
            int* target = mHistograms[c].data();
            const int* add = partial[c].data();
            const int bins = int(std::min(partial[c].size(), mHistograms[c].size()));
            for (int b = 0; b < bins; ++b) target[b] += add[b];
        }
    }
}

void CqvRenderHistogram::getHistograms(
    CqvArray* channel0, CqvArray* channel1, CqvArray* channel2, CqvArray* channel3) const
{
    CqvArray* const targets[4] = {channel0, channel1, channel2, channel3};
    for (int c = 0; c < 4 && c < mHistograms.size(); ++c)
        if (targets[c]) *targets[c] = mHistograms[c];
}

void CqvRenderHistogram::reset()
{
    mHistograms.clear();
}

bool CqvRenderHistogram::renderBitmap(const std::vector<const CqvBitmapBase*>&, CqvBitmapBase*)
{
    qvDebug("CqvRenderHistogram::renderBitmap : Error: Not implemented!");
    return false;
}
