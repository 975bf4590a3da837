#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Filters/qvIqlrSteps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// The third infrared step: the pre-pass marks the candidates (error weights, mask, offset
// border, exposed frame) and clears the statistics maps; the main pass measures, per candidate,
// the brighter 2 x 2 blocks of its window. A strip writes only its own rows and reads windows of
// the image and the infrared, which no strip writes, so any cut gives the bytes of one pass.
namespace NqvIqlrSteps {
namespace {
constexpr qint64 kBorderRows = 23;
// Columns of one tile of the statistics pass: its ring of block rows (about 200 KB at radius 10)
// then fits a core's second-level cache.
constexpr qint64 kStatsTileColumns = 512;

// Writes state and class of columns from .. to - 1 of row y, clipped to the map's width.
void markExcluded(Map8& corrState, Map8& classMap, qint64 y, qint64 from, qint64 to, quint8 state)
{
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, corrState.getWidth());
    if (from >= to) return;
    std::memset(writableSamplesOf(corrState, y) + from, state, size_t(to - from));
    std::memset(writableSamplesOf(classMap, y) + from, 0, size_t(to - from));
}

// Linear level of one image sample, and of the sum of four (their mean), by the image's depth:
// an 8-bit value v reads entry 256 v of the 16-bit table.
template<class S>
struct SqvLinear;
template<>
struct SqvLinear<quint8>
{
    static int one(const quint16* lut, quint8 v) { return lut[v << 8] >> 8; }
    static int four(const quint16* lut, quint8 a, quint8 b, quint8 c, quint8 d)
    {
        return (int(lut[a << 8]) + lut[b << 8] + lut[c << 8] + lut[d << 8]) / 1024;
    }
    static constexpr int bandScale = 1;
    static constexpr int distanceShift = 0;
};
template<>
struct SqvLinear<quint16>
{
    static int one(const quint16* lut, quint16 v) { return lut[v]; }
    static int four(const quint16* lut, quint16 a, quint16 b, quint16 c, quint16 d)
    {
        return (int(lut[a]) + lut[b] + lut[c] + lut[d]) / 4;
    }
    static constexpr int bandScale = 256;
    static constexpr int distanceShift = 8;
};

// How many of n blocks lie outside the band (lo, hi), how many of those lie above own4, and
// the sum of those blocks' means, four blocks at a time: integers only, so any grouping gives
// the same counts.
struct SqvBlockCounts
{
    qint32 outside = 0;
    qint32 selected = 0;
    qint32 irSum = 0;
};

typedef qint32 QvLanes4 __attribute__((vector_size(16)));

inline SqvBlockCounts countBlocks(const qint32* q, qint64 n, qint32 lo, qint32 hi, qint32 own4)
{
    SqvBlockCounts counts;
    qint64 m = 0;
    if (n >= 4) {
        const QvLanes4 low = {lo, lo, lo, lo}, high = {hi, hi, hi, hi}, own = {own4, own4, own4, own4};
        QvLanes4 outside = {0, 0, 0, 0}, selected = {0, 0, 0, 0}, sum = {0, 0, 0, 0};
        for (; m + 4 <= n; m += 4) {
            QvLanes4 v;
            std::memcpy(&v, q + m, sizeof v);
            // Comparisons give -1 for true.
            const QvLanes4 out = (v <= low) | (v >= high);
            const QvLanes4 brighter = out & (v > own);
            outside -= out;
            selected -= brighter;
            sum += brighter & (v >> 2);
        }
        for (int l = 0; l < 4; ++l) {
            counts.outside += outside[l];
            counts.selected += selected[l];
            counts.irSum += sum[l];
        }
    }
    for (; m < n; ++m) {
        const qint32 v = q[m];
        if (v > lo && v < hi) continue;
        ++counts.outside;
        if (v <= own4) continue;
        ++counts.selected;
        counts.irSum += v >> 2;
    }
    return counts;
}

// allMin[e] = min(allMin[e], mins[e]) and allMax[e] = max(allMax[e], maxs[e]) for e < n, four at
// a time.
inline void foldExtremes(qint32* allMin, qint32* allMax, const qint32* mins, const qint32* maxs, size_t n)
{
    size_t e = 0;
    for (; e + 4 <= n; e += 4) {
        QvLanes4 low, high, a, b;
        std::memcpy(&low, allMin + e, sizeof low);
        std::memcpy(&high, allMax + e, sizeof high);
        std::memcpy(&a, mins + e, sizeof a);
        std::memcpy(&b, maxs + e, sizeof b);
        low = a < low ? a : low;
        high = b > high ? b : high;
        std::memcpy(allMin + e, &low, sizeof low);
        std::memcpy(allMax + e, &high, sizeof high);
    }
    for (; e < n; ++e) {
        allMin[e] = std::min(allMin[e], mins[e]);
        allMax[e] = std::max(allMax[e], maxs[e]);
    }
}

// The smallest and the largest of every run of `length` consecutive values: mins[u] and
// maxs[u] over in[u .. u + length - 1], for every u with u + length <= n; in blocks of `length`
// with running extremes from either end, so each value costs the same whatever the length.
void runExtremes(const qint32* in, qint64 n, qint64 length, qint32* mins, qint32* maxs, std::vector<qint32>& scratch)
{
    if (length < 1 || n < length) return;
    scratch.resize(size_t(4 * n));
    qint32 *fromStartMin = scratch.data(), *fromStartMax = fromStartMin + n;
    qint32 *toEndMin = fromStartMax + n, *toEndMax = toEndMin + n;
    for (qint64 start = 0; start < n; start += length) {
        const qint64 end = std::min(n, start + length);
        fromStartMin[start] = fromStartMax[start] = in[start];
        for (qint64 u = start + 1; u < end; ++u) {
            fromStartMin[u] = std::min(fromStartMin[u - 1], in[u]);
            fromStartMax[u] = std::max(fromStartMax[u - 1], in[u]);
        }
        toEndMin[end - 1] = toEndMax[end - 1] = in[end - 1];
        for (qint64 u = end - 2; u >= start; --u) {
            toEndMin[u] = std::min(toEndMin[u + 1], in[u]);
            toEndMax[u] = std::max(toEndMax[u + 1], in[u]);
        }
    }
    for (qint64 u = 0; u + length <= n; ++u) {
        mins[u] = std::min(toEndMin[u], fromStartMin[u + length - 1]);
        maxs[u] = std::max(toEndMax[u], fromStartMax[u + length - 1]);
    }
}
} // namespace

void iqlr_21_DeriveRunValues(SqvIqlrState& state, int bitsPerSample)
{
    state.bandDivisor = state.filmKind == 2 || state.darkInfrared ? 1.0 : 2.5;
    if (state.filmKind == 1) {
        state.varianceLimit *= 4.0;
        state.minConfidence *= 0.5;
    }
    // Variances of 16-bit levels are 256 squared times those of 8-bit ones.
    if (bitsPerSample == 16) state.varianceLimit *= 65536.0;
    state.radius = qint64(2.0 * state.defectSigma + state.radiusBase + 0.5);
    state.defectThreshold = qint64(2.0 * state.thresholdBase + state.defectLevel);
}

void iqlr_00_InitCorrState(Map8& corrState, const Map8* weights, const SqvIqlrRunContext& context)
{
    const qint64 height = corrState.getHeight(), width = corrState.getWidth();
    if (weights && (weights->getWidth() != width || weights->getHeight() != height)) {
        qvDebug("iqlr_00_InitCorrState() sizes do not match!");
        // A smaller map cannot cover every pixel: neutral, like no map at all.
        if (weights->getWidth() < width || weights->getHeight() < height) weights = nullptr;
    }
    if (context.isCancelled()) return;
    guarded(context, [&] {
        forEachStrip(-kBorderRows, height + kBorderRows, [&](qint64 first, qint64 end) {
            for (qint64 y = first; y < end; ++y) {
                if (context.isCancelled()) return;
                quint8* out = writableSamplesOf(corrState, y);
                if (y < 0 || y >= height || !weights) {
                    std::memset(out, 0, size_t(width));
                    continue;
                }
                const quint8* w = samplesOf(*weights, y);
                for (qint64 x = 0; x < width; ++x) out[x] = w[x] == 0 ? 2 : 0;
            }
        });
    });
}

void iqlr_23_InitClassMap(Map8& classMap, const SqvIqlrRunContext& context)
{
    guarded(context, [&] {
        throwIfCancelled(context);
        classMap.fill(greyPixel<ImageGrey8>(8));
    });
}

void iqlr_22_MarkOffsetBorder(const SqvIqlrState& state, Map8& corrState, Map8& classMap, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context)
{
    guarded(context, [&] {
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        const qint64 height = std::min<qint64>(corrState.getHeight(), classMap.getHeight());
        auto rowInMaps = [&](qint64 y) { return y >= 0 && y < height; };
        throwIfCancelled(context);
        for (qint64 y = rect.top; y < rect.top + dy; ++y)
            if (rowInMaps(y)) markExcluded(corrState, classMap, y, rect.left, rect.right, 2);
        for (qint64 y = rect.bottom + dy; y < rect.bottom; ++y)
            if (rowInMaps(y)) markExcluded(corrState, classMap, y, rect.left, rect.right, 2);
        throwIfCancelled(context);
        for (qint64 y = rect.top; y < rect.bottom; ++y) {
            if (!rowInMaps(y)) continue;
            markExcluded(corrState, classMap, y, rect.left, rect.left + dx, 2);
            markExcluded(corrState, classMap, y, rect.right + dx, rect.right, 2);
        }
    });
}

template<class PR>
void iqlr_24_CheckFrameMaps(SqvIqlrState& state, CqvBitmapT<PR>& infrared, CqvBitmapBase* corrState,
    CqvBitmapBase* classMap, const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    Map8* corr = typed<ImageGrey8>(corrState);
    Map8* classes = typed<ImageGrey8>(classMap);
    if (corr && classes) iqlr_25_AnalyseInfraredFrame(state, infrared, *corr, *classes, rect, context);
}

template<class PR>
void iqlr_25_AnalyseInfraredFrame(SqvIqlrState& state, CqvBitmapT<PR>& infrared, Map8& corrState, Map8& classMap,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using S = typename PR::SampleType;
    guarded(context, [&] {
        const qint64 height = state.imageInfo.height, width = state.imageInfo.width;
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        // A quarter of the darkness limit parts exposed film from its unexposed border.
        const int limit = int(state.darkIrThreshold) / 4;
        const qint64 rA = std::max(rect.top, dy), rB = std::min(rect.bottom - 1, height - 1 + dy);
        const qint64 cA = std::max(rect.left, dx), cB = std::min(rect.right - 1, width - 1 + dx);
        throwIfCancelled(context);
        if (rA > rB || cA > cB) return;
        auto irRow = [&](qint64 r) { return samplesOf(infrared, r - dy) - dx; };
        auto rowIsBright = [&](qint64 r) {
            const S* ir = irRow(r);
            for (qint64 c = cA; c <= cB; ++c)
                if (int(ir[c]) > limit) return true;
            return false;
        };

        qint64 first = rA, last = rB;
        for (qint64 r = rA; r <= rB; ++r)
            if (rowIsBright(r)) {
                first = r;
                break;
            }
        for (qint64 r = rB; r >= rA; --r)
            if (rowIsBright(r)) {
                last = r;
                break;
            }
        // One hundredth of an inch of margin inside the frame's edge; the row margin follows the
        // horizontal resolution, the column margin the vertical one.
        const double mx = infrared.getResolutionX() / 100.0, my = infrared.getResolutionY() / 100.0;
        if (first != rA) first = qint64(double(first) + mx);
        if (last != rB) last = qint64(double(last) - mx);
        throwIfCancelled(context);

        // Column maxima strip by strip, then of the strips: a maximum does not depend on the order.
        const size_t columns = size_t(cB - cA + 1);
        const int maxStrips = kStripsPerThread * idealStripThreads();
        std::vector<std::vector<int>> stripMax(size_t(std::max(1, stripCountOf(first, last + 1, maxStrips))));
        forEachStrip(first, last + 1, maxStrips, [&](size_t index, qint64 from, qint64 to) {
            std::vector<int>& own = stripMax[index];
            own.assign(columns, 0);
            for (qint64 r = from; r < to; ++r) {
                const S* ir = irRow(r);
                for (qint64 c = cA; c <= cB; ++c) own[size_t(c - cA)] = std::max(own[size_t(c - cA)], int(ir[c]));
            }
        });
        std::vector<int> columnMax(columns, 0);
        for (const std::vector<int>& own : stripMax)
            for (size_t c = 0; c < own.size(); ++c) columnMax[c] = std::max(columnMax[c], own[c]);
        qint64 left = cA, right = cB;
        for (qint64 c = cA; c <= cB; ++c)
            if (columnMax[size_t(c - cA)] > limit) {
                left = c;
                break;
            }
        for (qint64 c = cB; c >= cA; --c)
            if (columnMax[size_t(c - cA)] > limit) {
                right = c;
                break;
            }
        if (left != cA) left = qint64(double(left) + my);
        if (right != cB) right = qint64(double(right) - my);

        // The frame's exclusion and the histogram of the candidates row by row, each row's
        // counts taken right after its exclusion; the last row and column of the range stay out
        // of the histogram and the flattening. Counts per pool thread, added up after.
        constexpr size_t bins = size_t(PR::maxValue) + 1;
        const bool counting = state.filmKind != 2;
        const int countStrips = idealStripThreads();
        std::vector<std::vector<quint64>> stripHistograms(size_t(std::max(1, stripCountOf(rA, rB + 1, countStrips))));
        forEachStrip(rA, rB + 1, countStrips, [&](size_t index, qint64 from, qint64 to) {
            std::vector<quint64>& own = stripHistograms[index];
            if (counting) own.assign(bins, 0);
            for (qint64 r = from; r < to; ++r) {
                if (r < first || r > last) {
                    markExcluded(corrState, classMap, r, cA, cB + 1, 6);
                } else {
                    markExcluded(corrState, classMap, r, cA, std::min(left, cB + 1), 6);
                    markExcluded(corrState, classMap, r, std::max(right + 1, cA), cB + 1, 6);
                }
                if (!counting || r >= rB) continue;
                const quint8* st = samplesOf(corrState, r);
                const S* ir = irRow(r);
                for (qint64 c = cA; c < cB; ++c)
                    if (st[c] == 0) ++own[ir[c]];
            }
        });
        if (!counting) return;
        // The strips' counts added bin range by bin range on the pool: a million additions of a
        // 16-bit infrared's strips would otherwise be a serial stretch of the pre-pass.
        std::vector<quint64> histogram(bins, 0);
        forEachRowStrip(0, int(bins), [&](int firstBin, int endBin) {
            for (const std::vector<quint64>& own : stripHistograms)
                for (size_t k = size_t(firstBin); k < size_t(endBin) && k < own.size(); ++k) histogram[k] += own[k];
        });
        quint64 n = 0;
        for (quint64 count : histogram) n += count;
        if (n == 0) return;
        quint64 weighted = 0;
        for (size_t k = 0; k < bins; ++k) weighted += quint64(k) * histogram[k];
        const quint64 mean = weighted / n;
        const quint64 mean8 = sizeof(S) == 2 ? mean >> 8 : mean;
        state.darkInfrared = mean8 <= 70;
        if (!state.darkInfrared) return;

        std::unique_ptr<CqvBitmapBase> clone(infrared.clone());
        CqvBitmapT<PR>* flat = clone ? CqvBitmapT<PR>::castFrom(clone.get()) : nullptr;
        if (!flat || !flat->isLegal()) throw EqvFilterErrorCode_OutOfMemory;
        const quint64 wanted = n / 100;
        quint64 sum = 0;
        qint64 darkest = 0;
        for (size_t k = 0; k + 1 < bins; ++k) {
            sum += histogram[k];
            if (sum >= wanted) {
                darkest = qint64(k);
                break;
            }
        }
        const S g = S(mean);
        auto flatRow = [&](qint64 r) { return writableSamplesOf(*flat, r - dy) - dx; };
        forEachStrip(rA, rB, [&](qint64 from, qint64 to) {
            for (qint64 r = from; r < to; ++r) {
                const quint8* st = samplesOf(corrState, r);
                const S* ir = irRow(r);
                S* out = flatRow(r);
                for (qint64 c = cA; c < cB; ++c)
                    if (st[c] == 0 && qint64(ir[c]) > darkest) out[c] = g;
            }
        });
        // Reads only the flattened copy and writes only row r of the infrared: any cut of the
        // rows gives the same bytes.
        forEachStrip(rA, rB, [&](qint64 from, qint64 to) {
            for (qint64 r = from; r < to; ++r) {
                const quint8* st = samplesOf(corrState, r);
                const S* own = flatRow(r);
                S* ir = writableSamplesOf(infrared, r - dy) - dx;
                const qint64 r0 = std::max(rA, r - 1), r1 = std::min(rB, r + 2);
                for (qint64 c = cA; c < cB; ++c) {
                    if (st[c] != 0 || own[c] != g) continue;
                    const qint64 c0 = std::max(cA, c - 1), c1 = std::min(cB, c + 2);
                    int k = 0;
                    qint64 s = 0;
                    for (qint64 rr = r0; rr < r1; ++rr) {
                        const S* near = flatRow(rr);
                        for (qint64 cc = c0; cc < c1; ++cc) {
                            if ((rr == r && cc == c) || near[cc] == g) continue;
                            ++k;
                            s += near[cc];
                        }
                    }
                    if (k == 0) {
                        ir[c] = g;
                    } else {
                        // The mean of G and the k darker neighbours, each with equal weight.
                        const double a = double(s) / k;
                        ir[c] = S(int((double(g) - a) / (k + 1) + a));
                    }
                }
            }
        });
    });
}

template<class PR>
void iqlr_26_FindInfraredRange(SqvIqlrState& state, const CqvBitmapT<PR>& infrared, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context)
{
    guarded(context, [&] {
        const qint64 top = std::max<qint64>(rect.top, 0), bottom = std::min<qint64>(rect.bottom, infrared.getHeight());
        const qint64 left = std::max<qint64>(rect.left, 0), right = std::min<qint64>(rect.right, infrared.getWidth());
        if (top >= bottom || left >= right) return;
        // Extremes strip by strip, then of the strips.
        const int strips = kStripsPerThread * idealStripThreads();
        std::vector<std::pair<qint64, qint64>> extremes(size_t(stripCountOf(top, bottom, strips)));
        forEachStrip(top, bottom, strips, [&](size_t index, qint64 from, qint64 to) {
            qint64 low = samplesOf(infrared, from)[left], high = low;
            for (qint64 y = from; y < to; ++y) {
                throwIfCancelled(context);
                const auto* ir = samplesOf(infrared, y);
                for (qint64 x = left; x < right; ++x) {
                    low = std::min<qint64>(low, ir[x]);
                    high = std::max<qint64>(high, ir[x]);
                }
            }
            extremes[index] = {low, high};
        });
        qint64 low = extremes.front().first, high = extremes.front().second;
        for (const auto& e : extremes) {
            low = std::min(low, e.first);
            high = std::max(high, e.second);
        }
        state.irMin = low;
        state.irMax = high;
    });
}

void iqlr_27_SelectStatsDepth(const SqvIqlrState& state, const SqvIqlrStep3Bitmaps& maps,
    const SqvIqlrRunContext& context)
{
    Map8* mark = typed<ImageGrey8>(maps.markMap);
    Map8* difference = typed<ImageGrey8>(maps.irDifference);
    if (!mark || !difference) return;
    withStatisticsMaps(maps.refInfrared, maps.refGreen, maps.greenDeviation, [&](auto& a, auto& b, auto& c) {
        iqlr_28_ClearStatsMaps(state, *mark, *difference, a, b, c, context);
    });
}

template<class PS>
void iqlr_28_ClearStatsMaps(const SqvIqlrState& state, Map8& markMap, Map8& irDifference, CqvBitmapT<PS>& refInfrared,
    CqvBitmapT<PS>& refGreen, CqvBitmapT<PS>& greenDeviation, const SqvIqlrRunContext& context)
{
    guarded(context, [&] {
        throwIfCancelled(context);
        if (state.markErrors) markMap.fill(greyPixel<ImageGrey8>(0));
        irDifference.fill(greyPixel<ImageGrey8>(int(quint8(state.defectThreshold + 1))));
        refInfrared.fill(greyPixel<PS>(0));
        refGreen.fill(greyPixel<PS>(0));
        greenDeviation.fill(greyPixel<PS>(0));
    });
}

template<class PI, class PR, class PS>
void iqlr_43_CalcCorrStats(const SqvIqlrState& state, const CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    Map8& corrState, Map8& classMap, Map8& irDifference, CqvBitmapT<PS>& refInfrared, CqvBitmapT<PS>& refGreen,
    CqvBitmapT<PS>& greenDeviation, const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using SI = typename PI::SampleType;
    using SR = typename PR::SampleType;
    using SS = typename PS::SampleType;
    using Linear = SqvLinear<SI>;
    guarded(context, [&] {
        const qint64 height = state.imageInfo.height, width = state.imageInfo.width;
        const qint64 x0 = state.ir2ImageOffsetX, y0 = state.ir2ImageOffsetY;
        const qint64 spp = state.imageInfo.samplesPerPixel, green = state.imageInfo.channelIndex[1];
        const qint64 r = state.radius;
        const int limit = int(state.defectThreshold);
        const quint16* lut = state.linearLut[1];
        if (!lut) throw EqvFilterErrorCode_InvalidParameter;
        const quint32 scanner = quint32(state.scannerId);
        const bool ramp = scanner == 0x1A0FA0u || isDefaultIqlrScanner(scanner);
        const double e = scannerVendor(scanner) == 0x001A && (state.filmKind == 2 || state.darkInfrared) ? 1.5 : 1.0;
        const double irMin = double(state.irMin), irSpan = double(state.irMax) - double(state.irMin);
        const double dark = state.darkIrThreshold;
        const int band = int(double(qint64(state.defectLevel) * Linear::bandScale) / state.bandDivisor);

        const qint64 first = std::max(y0, rect.top), last = std::min(rect.bottom - 1, y0 + height - 1);
        const qint64 columnFirst = std::max(x0, rect.left), columnLast = std::min(rect.right - 1, x0 + width - 1);
        // The 2 x 2 blocks whose top row is k, as infrared sums and linear green levels at every
        // column, in a ring of the window's rows: each block is summed once per strip, not once
        // per pixel whose window holds it. A ring row keeps the blocks of even columns before
        // those of odd ones, so that a window's blocks (every second column) lie side by side.
        // The strip is worked through in tiles of columns, each with the blocks of its columns
        // and of the window radius beside them, so that a thread's ring stays in its core's own
        // cache: over the whole width it did not, and sixteen threads waited on the shared one.
        // A pixel reads the same blocks in the same order in any tile.
        const qint64 blockFrom = std::max<qint64>(0, x0);
        const qint64 blockTo = std::min(width - 1, x0 + width - 1) - 2;
        const qint64 radius = std::max<qint64>(r, 0);
        const qint64 half = (kStatsTileColumns + 2 * radius + 2) / 2 + 1;
        const qint64 ringRows = 2 * radius + 2;
        std::vector<qint32> blockIr(size_t(ringRows * 2 * half)), blockLevel(size_t(ringRows * 2 * half));
        // The extremes of the r blocks of a full-width window starting at each block: where
        // they lie inside a pixel's band, the whole row of its window does.
        std::vector<qint32> windowMin(blockIr.size()), windowMax(blockIr.size()), scratch;
        std::vector<qint32> allMin(size_t(2 * half)), allMax(size_t(2 * half));
        std::vector<qint64> windowRows;
        windowRows.reserve(size_t(radius + 2));
        for (qint64 tileFirst = columnFirst; tileFirst <= columnLast; tileFirst += kStatsTileColumns) {
            const qint64 tileLast = std::min(columnLast, tileFirst + kStatsTileColumns - 1);
            const qint64 tileBlockFrom = std::max(blockFrom, tileFirst - radius);
            const qint64 tileBlockTo = std::min(blockTo, tileLast + radius - 2);
            // Even, so that a block's place in its half follows its column's parity.
            const qint64 base = tileBlockFrom & ~qint64(1);
            auto slot = [&](qint64 k, qint64 c) {
                return (k % ringRows) * 2 * half + (c & 1) * half + ((c - base) >> 1);
            };
            qint64 summedTo = std::numeric_limits<qint64>::min();
            auto sumBlocks = [&](qint64 k) {
                const SR* irA = samplesOf(infrared, k - y0) - x0;
                const SR* irB = samplesOf(infrared, k + 1 - y0) - x0;
                const SI* imA = samplesOf(image, k);
                const SI* imB = samplesOf(image, k + 1);
                for (qint64 c = tileBlockFrom; c <= tileBlockTo; ++c) {
                    blockIr[size_t(slot(k, c))] = qint32(irA[c]) + irA[c + 1] + irB[c] + irB[c + 1];
                    const qint64 a = c * spp + green, b = a + spp;
                    blockLevel[size_t(slot(k, c))] = Linear::four(lut, imA[a], imA[b], imB[a], imB[b]);
                }
                for (qint64 parity = 0; parity < 2; ++parity) {
                    const qint64 start = (k % ringRows) * 2 * half + parity * half;
                    runExtremes(blockIr.data() + start, half, r, windowMin.data() + start,
                        windowMax.data() + start, scratch);
                }
            };
            for (qint64 i = first; i <= last; ++i) {
                throwIfCancelled(context);
                const qint64 wTop = std::max({i - r, qint64(0), y0});
                const qint64 wEnd = std::min({i + r, height - 1, y0 + height - 1});
                for (qint64 k = std::max(wTop, summedTo + 1); k + 1 < wEnd; ++k) sumBlocks(k);
                summedTo = std::max(summedTo, wEnd - 2);
                const SI* own = samplesOf(image, i);
                const SR* ir = samplesOf(infrared, i - y0) - x0;
                quint8* st = writableSamplesOf(corrState, i);
                quint8* classes = writableSamplesOf(classMap, i);
                quint8* difference = writableSamplesOf(irDifference, i);
                SS* outIr = writableSamplesOf(refInfrared, i);
                SS* outGreen = writableSamplesOf(refGreen, i);
                SS* outDeviation = writableSamplesOf(greenDeviation, i);
                // The ring rows of the window's block rows, top first, and the extremes over all
                // of them at each block: a full-width window whose every row lies inside the
                // band is skipped with one test instead of one per row, with the same result.
                windowRows.clear();
                for (qint64 k = wTop; k + 1 < wEnd; k += 2) windowRows.push_back((k % ringRows) * 2 * half);
                std::fill(allMin.begin(), allMin.end(), std::numeric_limits<qint32>::max());
                std::fill(allMax.begin(), allMax.end(), std::numeric_limits<qint32>::min());
                for (const qint64 rowStart : windowRows)
                    foldExtremes(allMin.data(), allMax.data(), windowMin.data() + rowStart,
                        windowMax.data() + rowStart, allMin.size());
                for (qint64 j = tileFirst; j <= tileLast; ++j) {
                    if (st[j] != 0) continue;
                    const int w = int(ir[j]);
                    double f = 1.0;
                    if (ramp) f = (1.0 - (double(w) - irMin) / irSpan) / e;
                    if (dark * f >= double(w)) {
                        st[j] = 1;
                        classes[j] = 4;
                        continue;
                    }
                    const qint64 wLeft = std::max({j - r, qint64(0), x0});
                    const qint64 wRight = std::min({j + r, width - 1, x0 + width - 1});
                    const qint32 lo = 4 * (w - band), hi = 4 * (w + band), own4 = 4 * w;
                    qint32 outside = 0, selected = 0, irSum = 0;
                    double levelSum = 0.0, squareSum = 0.0;
                    const qint64 count = std::max<qint64>(0, (wRight - wLeft) / 2);
                    const bool fullWidth = r >= 1 && wLeft == j - r && wRight == j + r;
                    const qint64 column = (wLeft & 1) * half + ((wLeft - base) >> 1);
                    const bool allInBand = fullWidth && allMin[size_t(column)] > lo && allMax[size_t(column)] < hi;
                    for (size_t n = 0; n < windowRows.size() && !allInBand; ++n) {
                        const qint64 start = windowRows[n] + column;
                        if (fullWidth && windowMin[size_t(start)] > lo && windowMax[size_t(start)] < hi) continue;
                        const qint32* q = blockIr.data() + start;
                        // Counts first, in a loop without branches; the levels only where a block
                        // was selected, added in column order.
                        const SqvBlockCounts counts = countBlocks(q, count, lo, hi, own4);
                        outside += counts.outside;
                        irSum += counts.irSum;
                        const qint32 rowSelected = counts.selected;
                        selected += rowSelected;
                        if (rowSelected == 0) continue;
                        const qint32* levels = blockLevel.data() + start;
                        for (qint64 m = 0; m < count; ++m) {
                            const qint32 v = q[m];
                            if ((v > lo && v < hi) || v <= own4) continue;
                            const double t = levels[m];
                            levelSum += t;
                            squareSum += t * t;
                        }
                    }
                    const qint64 cells = ((wRight - wLeft + 1) * (wEnd - wTop + 1)) / 4;
                    qint64 reference = w;
                    double level = Linear::one(lut, own[j * spp + green]);
                    double variance = 0.0;
                    if (selected >= 1 && outside + selected > cells) {
                        reference = irSum / selected;
                        level = levelSum / double(selected);
                        variance = squareSum / double(selected) - level * level;
                    }
                    outIr[j] = SS(reference);
                    outGreen[j] = SS(qint64(level));
                    outDeviation[j] = SS(variance > 0.0 ? qint64(std::sqrt(variance)) : 0);
                    const qint64 d = std::abs(reference - w) >> Linear::distanceShift;
                    difference[j] = quint8(d <= limit ? d : limit + 1);
                }
            }
        }
    });
}

void iqlr_40_CalcCorrStatsOfTypes(const SqvIqlrState& state, const SqvIqlrStep3Bitmaps& maps, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context)
{
    withImageAndInfrared(maps.image, maps.infrared, [&](auto& image, auto& infrared) {
        Map8* corr = typed<ImageGrey8>(maps.corrState);
        Map8* classes = typed<ImageGrey8>(maps.classMap);
        Map8* difference = typed<ImageGrey8>(maps.irDifference);
        if (!corr || !classes || !difference) return;
        withStatisticsMaps(maps.refInfrared, maps.refGreen, maps.greenDeviation, [&](auto& a, auto& b, auto& c) {
            iqlr_43_CalcCorrStats(state, image, infrared, *corr, *classes, *difference, a, b, c, rect, context);
        });
    });
}

#define QV_IQLR3_IR_INSTANCES(PR)                                                                                   \
    template void iqlr_24_CheckFrameMaps(SqvIqlrState&, CqvBitmapT<PR>&, CqvBitmapBase*, CqvBitmapBase*,             \
        const SqvIqlrRect&, const SqvIqlrRunContext&);                                                               \
    template void iqlr_25_AnalyseInfraredFrame(SqvIqlrState&, CqvBitmapT<PR>&, Map8&, Map8&, const SqvIqlrRect&,     \
        const SqvIqlrRunContext&);                                                                                   \
    template void iqlr_26_FindInfraredRange(SqvIqlrState&, const CqvBitmapT<PR>&, const SqvIqlrRect&,                \
        const SqvIqlrRunContext&);
QV_IQLR3_IR_INSTANCES(ImageGrey8)
QV_IQLR3_IR_INSTANCES(ImageGrey16)
#undef QV_IQLR3_IR_INSTANCES
} // namespace NqvIqlrSteps
