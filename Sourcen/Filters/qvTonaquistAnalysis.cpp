#include "Base/qvActionModes.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterPhase.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "Render/qvRenderHistogram.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {
template<class P>
constexpr bool isSearched()
{
    return P::pixelTypeId == 0 || P::pixelTypeId == 1 || P::pixelTypeId == 3 || P::pixelTypeId == 4
        || P::pixelTypeId == 5 || P::pixelTypeId == 6 || P::pixelTypeId == 7;
}

// The place of the strip that begins at `firstRow` among `strips`, for its own share of results.
int stripIndexOf(const QList<QPair<int, int>>& strips, int firstRow)
{
    int index = 0;
    while (index < strips.size() && strips[index].first != firstRow) ++index;
    return index;
}

// The columns [first, end) of row y inside `area` (an empty area: the whole row); false when
// the row has none.
bool areaColumns(const CqvPolygonD& area, int y, int width, int& first, int& end)
{
    first = 0;
    end = width;
    if (area.isEmpty()) return true;
    area.getRowColumns(y, width, &first, &end);
    return first < end;
}

// The extremes of one strip of rows.
struct SqvExtremes
{
    bool found = false;
    float low = 0.0f;
    float high = 0.0f;
    float darkest[3] = {0.0f, 0.0f, 0.0f};
    float brightest[3] = {0.0f, 0.0f, 0.0f};
};

template<class P>
void findDarkestAndBrightestT(float darkest[3], float brightest[3], const float lower[3], const float upper[3],
    const CqvBitmapT<P>& bitmap, const CqvPolygonD& area)
{
    using Sample = typename P::SampleType;
    // Integer samples scale to 0 .. 1; float samples are stored that way.
    const float toUnit = std::is_integral<Sample>::value ? 1.0f / float(P::maxValue) : 1.0f;
    float invRange[3];
    for (int c = 0; c < 3; ++c) invRange[c] = 1.0f / (upper[c] - lower[c]);
    // Integer samples: each channel's position in its range per sample value, made once, with
    // the same arithmetic as for float samples; -1 marks a value outside the range.
    constexpr bool tabled = std::is_integral<Sample>::value;
    std::vector<float> positions[3];
    if (tabled) {
        for (int c = 0; c < 3; ++c) {
            positions[c].resize(size_t(P::maxValue) + 1);
            for (int v = 0; v <= P::maxValue; ++v) {
                const float p = (float(v) * toUnit - lower[c]) * invRange[c];
                // NaN (an empty range) counts as outside.
                positions[c][size_t(v)] = p >= 0.0f && p <= 1.0f ? p : -1.0f;
            }
        }
    }
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const int threads = QThread::idealThreadCount();
    const QList<QPair<int, int>> strips = rowStrips(0, height, threads);
    std::vector<SqvExtremes> parts(size_t(strips.size()));
    forEachRowStrip(0, height, threads, [&](int firstRow, int endRow) {
        SqvExtremes& part = parts[size_t(stripIndexOf(strips, firstRow))];
        for (int y = firstRow; y < endRow; ++y) {
            int first, end;
            if (!areaColumns(area, y, width, first, end)) continue;
            const Sample* row = bitmap.getLineRef(y).get()->data();
            for (int x = first; x < end; ++x) {
                const Sample* s = row + ptrdiff_t(x) * P::channels;
                float score = 0.0f;
                bool inside = true;
                for (int c = 0; c < 3 && inside; ++c) {
                    const Sample v = s[P::channels >= 3 ? c : 0];
                    float p;
                    if constexpr (tabled) {
                        p = positions[c][size_t(v)];
                        inside = p >= 0.0f;
                    } else {
                        p = (float(v) * toUnit - lower[c]) * invRange[c];
                        inside = p >= 0.0f && p <= 1.0f;
                    }
                    score += p;
                }
                if (!inside) continue;
                score /= 3.0f;
                const bool darker = !part.found || score < part.low;
                const bool brighter = !part.found || score > part.high;
                if (!darker && !brighter) continue;
                float value[3];
                for (int c = 0; c < 3; ++c) value[c] = float(s[P::channels >= 3 ? c : 0]) * toUnit;
                if (darker) {
                    part.low = score;
                    std::copy(value, value + 3, part.darkest);
                }
                if (brighter) {
                    part.high = score;
                    std::copy(value, value + 3, part.brightest);
                }
                part.found = true;
            }
        }
    });
    // Joined in row order with strict comparisons: the first pixel found still wins a tie.
    SqvExtremes total;
    for (const SqvExtremes& part : parts) {
        if (!part.found) continue;
        if (!total.found || part.low < total.low) {
            total.low = part.low;
            std::copy(part.darkest, part.darkest + 3, total.darkest);
        }
        if (!total.found || part.high > total.high) {
            total.high = part.high;
            std::copy(part.brightest, part.brightest + 3, total.brightest);
        }
        total.found = true;
    }
    std::copy(total.darkest, total.darkest + 3, darkest);
    std::copy(total.brightest, total.brightest + 3, brightest);
}

// The film's ends as areas of it hold them: per channel the brightest value that a whole patch
// of 3 x 3 pixels reaches (the largest of the patches' minima) and the darkest value a whole
// patch stays at or below (the smallest of their maxima), over the patches centred inside
// `area`. A line or two of pixels beyond the film, which a resampled picture shows along every
// edge as the ringing of its kernel, or a single hot pixel, is no patch of film: the film base
// of a border or a gap is one. Fractions of full scale; false when no patch lies inside.
struct SqvPatchEnds
{
    float brightest[3] = {0.0f, 0.0f, 0.0f};
    float darkest[3] = {1.0f, 1.0f, 1.0f};
};

template<class P>
bool findPatchEndsT(SqvPatchEnds& ends, const CqvBitmapT<P>& bitmap, const CqvPolygonD& area, int n)
{
    using Sample = typename P::SampleType;
    const float toUnit = std::is_integral<Sample>::value ? 1.0f / float(P::maxValue) : 1.0f;
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    if (width < 3 || height < 3) return false;
    const int threads = QThread::idealThreadCount();
    const QList<QPair<int, int>> strips = rowStrips(1, height - 1, threads);
    struct SqvPart
    {
        bool found = false;
        float brightest[3] = {0.0f, 0.0f, 0.0f};
        float darkest[3] = {0.0f, 0.0f, 0.0f};
    };
    std::vector<SqvPart> parts(size_t(strips.size()));
    forEachRowStrip(1, height - 1, threads, [&](int firstRow, int endRow) {
        SqvPart& part = parts[size_t(stripIndexOf(strips, firstRow))];
        // Per column the minimum and maximum of the three rows around the centre row.
        std::vector<float> low(size_t(width) * 3), high(size_t(width) * 3);
        for (int y = firstRow; y < endRow; ++y) {
            int first = 1, end = width - 1;
            if (!area.isEmpty()) {
                area.getRowColumns(y, width, &first, &end);
                first = std::max(first, 1);
                end = std::min(end, width - 1);
            }
            if (first >= end) continue;
            const Sample* rows[3] = {bitmap.getLineRef(y - 1).get()->data(), bitmap.getLineRef(y).get()->data(),
                bitmap.getLineRef(y + 1).get()->data()};
            for (int x = first - 1; x <= end; ++x)
                for (int c = 0; c < n; ++c) {
                    const size_t at = size_t(x) * P::channels + size_t(P::channels >= 3 ? c : 0);
                    float a = float(rows[0][at]), b = float(rows[1][at]), d = float(rows[2][at]);
                    low[size_t(x) * 3 + size_t(c)] = std::min({a, b, d});
                    high[size_t(x) * 3 + size_t(c)] = std::max({a, b, d});
                }
            for (int x = first; x < end; ++x)
                for (int c = 0; c < n; ++c) {
                    const size_t l = size_t(x - 1) * 3 + size_t(c), m = l + 3, r = m + 3;
                    const float patchLow = std::min({low[l], low[m], low[r]}) * toUnit;
                    const float patchHigh = std::max({high[l], high[m], high[r]}) * toUnit;
                    if (!part.found || patchLow > part.brightest[c]) part.brightest[c] = patchLow;
                    if (!part.found || patchHigh < part.darkest[c]) part.darkest[c] = patchHigh;
                    if (c == n - 1) part.found = true;
                }
        }
    });
    bool found = false;
    for (const SqvPart& part : parts) {
        if (!part.found) continue;
        for (int c = 0; c < n; ++c) {
            ends.brightest[c] = found ? std::max(ends.brightest[c], part.brightest[c]) : part.brightest[c];
            ends.darkest[c] = found ? std::min(ends.darkest[c], part.darkest[c]) : part.darkest[c];
        }
        found = true;
    }
    return found;
}

bool findPatchEnds(SqvPatchEnds& ends, const CqvBitmapBase* bitmap, const CqvPolygonD& area, int n)
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isSearched<P>())
            return findPatchEndsT<P>(ends, *typed, area, n);
        else
            return false;
    });
}

// The dense end of each channel at the samples' own precision: the first sample level (of
// 65536 for float samples) below which more than `tolerated` pixels of `area` lie. On a real
// film the dense end lies at a few hundredths of full scale, where one of the 256 bins of the
// histogram spans a tenth of the transmission: its edge would clip the picture's brightest
// tones. Fractions of full scale; false when the area holds no pixel.
template<class P>
bool findDenseEndsT(float ends[3], const CqvBitmapT<P>& bitmap, const CqvPolygonD& area, int n, qint64 tolerated)
{
    using Sample = typename P::SampleType;
    constexpr bool integral = std::is_integral<Sample>::value;
    constexpr int levels = integral ? int(P::maxValue) + 1 : 65536;
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const int threads = QThread::idealThreadCount();
    const QList<QPair<int, int>> strips = rowStrips(0, height, threads);
    std::vector<std::vector<quint32>> parts(size_t(strips.size()));
    forEachRowStrip(0, height, threads, [&](int firstRow, int endRow) {
        std::vector<quint32>& counts = parts[size_t(stripIndexOf(strips, firstRow))];
        counts.assign(size_t(levels) * size_t(n), 0u);
        for (int y = firstRow; y < endRow; ++y) {
            int first, end;
            if (!areaColumns(area, y, width, first, end)) continue;
            const Sample* row = bitmap.getLineRef(y).get()->data();
            for (int x = first; x < end; ++x) {
                const Sample* s = row + ptrdiff_t(x) * P::channels;
                for (int c = 0; c < n; ++c) {
                    const Sample v = s[P::channels >= 3 ? c : 0];
                    size_t level;
                    if constexpr (integral)
                        level = size_t(v);
                    else
                        level = size_t(std::lround(std::min(std::max(double(v), 0.0), 1.0) * (levels - 1)));
                    ++counts[size_t(c) * size_t(levels) + level];
                }
            }
        }
    });
    bool any = false;
    for (int c = 0; c < n; ++c) {
        qint64 below = 0;
        int k = 0;
        for (; k < levels - 1; ++k) {
            if (below > tolerated) break;
            for (const std::vector<quint32>& counts : parts)
                if (!counts.empty()) below += counts[size_t(c) * size_t(levels) + size_t(k)];
        }
        any |= below > 0;
        ends[c] = float(k) / float(levels - 1);
    }
    return any;
}

bool findDenseEnds(float ends[3], const CqvBitmapBase* bitmap, const CqvPolygonD& area, int n, qint64 tolerated)
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isSearched<P>())
            return findDenseEndsT<P>(ends, *typed, area, n, tolerated);
        else
            return false;
    });
}

// How much denser each layer grows than the green one for the same exposure: its contrast
// relative to green's, the slope of its density above the film base over green's. A neutral
// tone has the same exposure in every layer, so its densities stand in these ratios whatever its
// brightness; coloured tones scatter around. The ratios are where most of the picture's pixels
// agree: a vote of every pixel (every step-th row and column) that lies well above the film base
// in every layer, on a grid of 1/200 between 0.5 and 2, smoothed over its neighbours; then the
// mean of the pixels near the winner. A picture with no such agreement (fewer than one pixel in
// a hundred near the winner) keeps equal contrasts: false.
constexpr int kRatioBins = 300;
constexpr float kRatioLow = 0.5f;
constexpr float kRatioBin = 0.005f;

template<class P>
bool findLayerRatiosT(float ratios[3], const CqvBitmapT<P>& bitmap, const CqvPolygonD& area, const float lower[3],
    const float upper[3])
{
    using Sample = typename P::SampleType;
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const int step = std::max(1, int(std::sqrt(double(width) * double(height) / 250000.0)));
    // A layer's density per sample value, made once: log10(clear end / value), or -1 outside
    // the film's range; a pixel votes only when each layer lies a tenth of its range above the
    // base.
    constexpr bool tabled = std::is_integral<Sample>::value;
    const float toUnit = tabled ? 1.0f / float(P::maxValue) : 1.0f;
    float least[3];
    for (int c = 0; c < 3; ++c) least[c] = 0.1f * std::log10(upper[c] / std::max(lower[c], 1.0f / 65535.0f));
    const auto densityOf = [&](int c, float t) {
        if (!(t < upper[c])) return -1.0f;
        return std::log10(upper[c] / std::max(t, 1.0f / 65535.0f));
    };
    std::vector<float> densities[3];
    if constexpr (tabled)
        for (int c = 0; c < 3; ++c) {
            densities[c].resize(size_t(P::maxValue) + 1);
            for (int v = 0; v <= P::maxValue; ++v) densities[c][size_t(v)] = densityOf(c, float(v) * toUnit);
        }
    // The pixels' ratios, red and blue over green, gathered once for both passes.
    std::vector<std::pair<float, float>> votes;
    votes.reserve(size_t(height / step + 1) * size_t(width / step + 1));
    for (int y = 0; y < height; y += step) {
        int first, end;
        if (!areaColumns(area, y, width, first, end)) continue;
        const Sample* row = bitmap.getLineRef(y).get()->data();
        for (int x = first; x < end; x += step) {
            const Sample* s = row + ptrdiff_t(x) * P::channels;
            float d[3];
            bool above = true;
            for (int c = 0; c < 3 && above; ++c) {
                const Sample v = s[P::channels >= 3 ? c : 0];
                if constexpr (tabled)
                    d[c] = densities[c][size_t(v)];
                else
                    d[c] = densityOf(c, float(v));
                above = d[c] >= least[c];
            }
            if (above) votes.emplace_back(d[0] / d[1], d[2] / d[1]);
        }
    }
    if (votes.size() < 100) return false;
    std::vector<int> grid(size_t(kRatioBins) * kRatioBins, 0);
    const auto binOf = [](float r) { return int(std::floor((r - kRatioLow) / kRatioBin)); };
    for (const auto& v : votes) {
        const int i = binOf(v.first), j = binOf(v.second);
        if (i >= 0 && i < kRatioBins && j >= 0 && j < kRatioBins) ++grid[size_t(i) * kRatioBins + size_t(j)];
    }
    int best = -1, bestI = 0, bestJ = 0;
    for (int i = 0; i < kRatioBins; ++i)
        for (int j = 0; j < kRatioBins; ++j) {
            int sum = 0;
            for (int di = -2; di <= 2; ++di)
                for (int dj = -2; dj <= 2; ++dj) {
                    const int a = i + di, b = j + dj;
                    if (a >= 0 && a < kRatioBins && b >= 0 && b < kRatioBins) sum += grid[size_t(a) * kRatioBins + size_t(b)];
                }
            if (sum > best) {
                best = sum;
                bestI = i;
                bestJ = j;
            }
        }
    const float centreRed = kRatioLow + (float(bestI) + 0.5f) * kRatioBin;
    const float centreBlue = kRatioLow + (float(bestJ) + 0.5f) * kRatioBin;
    double sumRed = 0.0, sumBlue = 0.0;
    quint64 near = 0;
    for (const auto& v : votes)
        if (std::fabs(v.first - centreRed) <= 2.5f * kRatioBin && std::fabs(v.second - centreBlue) <= 2.5f * kRatioBin) {
            sumRed += double(v.first);
            sumBlue += double(v.second);
            ++near;
        }
    if (near * 100 < votes.size()) return false;
    ratios[0] = float(sumRed / double(near));
    ratios[1] = 1.0f;
    ratios[2] = float(sumBlue / double(near));
    return true;
}

bool findLayerRatios(
    float ratios[3], const CqvBitmapBase* bitmap, const CqvPolygonD& area, const float lower[3], const float upper[3])
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isSearched<P>())
            return findLayerRatiosT<P>(ratios, *typed, area, lower, upper);
        else
            return false;
    });
}

// Writes `value` into `field`; true when that changed it.
bool update(float& field, float value)
{
    if (field == value) return false;
    field = value;
    return true;
}

} // namespace

void findDarkestAndBrightest(float darkest[3], float brightest[3], const float lower[3], const float upper[3],
    const CqvBitmapBase* bitmap, const CqvPolygonD& area)
{
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, 0, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isSearched<P>()) findDarkestAndBrightestT<P>(darkest, brightest, lower, upper, *typed, area);
        return 0;
    });
}

bool analyseFilmBase(CqvFilterTonaquist* filter, CqvTonaquistAnalysisReceiver* receiver, int channelHint,
    const CqvBitmapBase* bitmap, const CqvPolygonD& area, CqvBitmapBase* output)
{
    if (!bitmap || !filter) return false;
    const int n = channelHint == 1 || bitmap->getColorMode() == EqvColorMode_Gray ? 1 : 3;
    const double inset = CqvSingleton<CqvFilterOptions>::instance().getAutoFrameInset();
    const CqvPolygonD scaledArea = area.scaled(1.0 - std::min(std::max(inset, 0.0), 0.8));

    CqvRenderHistogram histogram;
    if (!histogram.calculateHistogram({bitmap}, &scaledArea, -1)) return false;
    CqvArray bins[3];
    histogram.getHistograms(&bins[0], n > 1 ? &bins[1] : nullptr, n > 1 ? &bins[2] : nullptr, nullptr);
    const quint64 binCount = bins[0].size();
    if (binCount <= 1) return false;
    double totals[3] = {0.0, 0.0, 0.0};
    for (int c = 0; c < n; ++c) {
        if (bins[c].size() != binCount) return false;
        totals[c] = std::accumulate(bins[c].data(), bins[c].data() + binCount, 0.0);
        if (totals[c] <= 1.0 || totals[c] != totals[0]) return false;
    }
    const int last = int(binCount - 1);
    const double total = totals[0];
    const double tolerance = double(filter->getToleranceValue()) * (total - 1.0);
    const qint64 t = NqvSample::truncateSaturated<qint64>(tolerance, 0.0, 9.0e18);

    float lower[3], upper[3];
    for (int c = 0; c < n; ++c) {
        const CqvArray& h = bins[c];
        int b = 0;
        qint64 s = 0;
        for (int k = 0; k < last; ++k) {
            if (s > t) break;
            b = k + 1;
            s += h[quint64(k)];
        }
        int w = last;
        s = 0;
        for (int k = last; k >= 1; --k) {
            if (s > 0) break;
            w = k - 1;
            s += h[quint64(k)];
        }
        lower[c] = float(b) / float(last);
        upper[c] = float(w) / float(last);
    }
    float fine[3];
    if (findDenseEnds(fine, bitmap, scaledArea, n, t))
        for (int c = 0; c < n; ++c) lower[c] = fine[c];
    // The ends lie where areas of the film reach: a picture scaled down for the preview rings
    // beyond its film base along every edge of the border, and the film base would then come
    // out in the positive's shadows instead of black, unlike in the full picture.
    SqvPatchEnds patches;
    if (findPatchEnds(patches, bitmap, scaledArea, n))
        for (int c = 0; c < n; ++c) {
            upper[c] = std::min(upper[c], float(std::lround(patches.brightest[c] * last)) / float(last));
            lower[c] = std::max(lower[c], float(std::lround(patches.darkest[c] * last)) / float(last));
            if (lower[c] > upper[c]) lower[c] = upper[c];
        }
    for (int c = n; c < 3; ++c) {
        lower[c] = lower[0];
        upper[c] = upper[0];
    }
    // Neutralising a colour negative balances its channels on the film itself: the clear end of
    // each channel is the film base with its orange mask, and a neutral tone's density above
    // that base stands in the same ratio between the layers at every brightness, the ratio of
    // the layers' contrasts (findLayerRatios; equal when the picture shows none). So every
    // channel's dense end lies that ratio of one density above its base: the widest range of
    // the three, so that no channel clips. Ends measured channel by channel would follow the
    // colours of the scene (a warm scene has no dense blue) and stretch a grey towards them; so
    // would factors that make the channels' means equal.
    const bool neutralise = n == 3 && filter->isNeutralizeMode();
    if (neutralise && upper[0] > 0.0f && upper[1] > 0.0f && upper[2] > 0.0f) {
        float ratios[3] = {1.0f, 1.0f, 1.0f};
        if (lower[0] > 0.0f && lower[1] > 0.0f && lower[2] > 0.0f) {
            findLayerRatios(ratios, bitmap, scaledArea, lower, upper);
            float range = 0.0f;
            for (int c = 0; c < 3; ++c) range = std::max(range, std::log10(upper[c] / lower[c]) / ratios[c]);
            for (int c = 0; c < 3; ++c) lower[c] = upper[c] * std::pow(10.0f, -ratios[c] * range);
        } else {
            for (int c = 0; c < 3; ++c) lower[c] = 0.0f;
        }
    }

    float darkest[3] = {0.0f, 0.0f, 0.0f}, brightest[3] = {0.0f, 0.0f, 0.0f};
    findDarkestAndBrightest(darkest, brightest, lower, upper, bitmap, area);

    SqvTonaquistValues& v = filter->current();
    bool changed = false;
    for (int c = 0; c < n; ++c) {
        v.channel[EqvTonaquistKind_OrangeMaskShad][c] = darkest[c];
        v.channel[EqvTonaquistKind_OrangeMaskHigh][c] = brightest[c];
        changed |= update(v.channel[EqvTonaquistKind_OrangeMaskBlack][c], lower[c]);
        changed |= update(v.channel[EqvTonaquistKind_OrangeMaskWhite][c], upper[c]);
    }

    // The balance lies in the ends: the neutralisation factors are 1.
    const float factors[3] = {1.0f, 1.0f, 1.0f};
    if (output) {
        const int length = bitmap->getBitsPerChannel() == 8 ? 256 : 65536;
        std::vector<float> tables[3];
        for (int c = 0; c < 3; ++c) {
            SqvTonaquistChannelValues values = filter->channelValues(v, c);
            values.neutralizeFactor = 1.0f;
            tables[c].assign(size_t(length), 0.0f);
            buildConversionLUT(tables[c], length, length, c, values);
        }
        std::unique_ptr<CqvBitmapBase> positive(bitmap->createEmptyCopy());
        if (positive && positive->createBitmap(bitmap->getSize(), bitmap->getColorMode(), 0)) {
            CqvRenderLookupTable renderer;
            renderer.init(tables[0].data(), tables[1].data(), tables[2].data(), nullptr);
            if (renderer.renderBitmap({bitmap}, positive.get())) {
                convertFilmColoursToPositiveSpace(positive.get(), v.gammaOut);
                output->setBlock(CqvPointT<int>(0, 0), positive.get());
            }
        }
    }
    for (int c = 0; c < 3; ++c) changed |= update(v.channel[EqvTonaquistKind_NeutralizeFactor][c], factors[c]);

    if (changed && receiver) {
        receiver->showOrangeMask();
        receiver->showShadHighColours();
    }
    return changed;
}

void applyTonaquistToBitmap(CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    const CqvBitmapHead head = bitmap->getHead();
    std::atomic<bool> neverCancelled {false};
    CqvFilterTonaquist filter(QStringLiteral("Apply") + QStringLiteral("qvTonaquist"), &neverCancelled);
    CqvParameterSet parameters = head.getParameterSet();
    qint64 scannerId = 0;
    parameters.getValue("VendorAndScannerID", scannerId);
    parameters.setValue("Source", scannerKeyName(quint32(scannerId)));
    parameters.setValue("LowMemoryMode", false);
    parameters.setValue("PostProcessingMode", false);
    parameters.setValue("ForceExpansionDetection", true);
    if (filter.setParameterHelper(parameters, false)) {
        filter.checkParameters();
        filter.setChanged(true);
    }
    std::vector<CqvBitmapBase*> inputs {bitmap};
    std::vector<CqvBitmapBase*> outputs {bitmap};
    // The phase guard keeps a failing phase's exception on this (loader or thumbnail) thread.
    NqvFilterPhase::setupForRun(filter, inputs) && NqvFilterPhase::executePre(filter, inputs, outputs)
        && NqvFilterPhase::executeMain(filter, inputs, outputs) && NqvFilterPhase::executePost(filter, inputs, outputs)
        && NqvFilterPhase::executePostFull(filter, inputs, outputs);
    NqvFilterPhase::afterRun(filter);
}

void toneThumbnailForDisplay(const CqvBitmapBase& source, CqvBitmapBase* thumbnail)
{
    if (!thumbnail) return;
    if (source.getHead().getMakerNoteImageKind() == EqvActionPosNeg_Negative)
        applyTonaquistToBitmap(thumbnail);
    else
        applyGammaToBitmap(thumbnail, CqvSingleton<CqvFilterOptions>::instance().getGamma(), 0.0);
}
