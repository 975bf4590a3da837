/*
 * Finds defects in a scan in four passes over one 16-bit detection picture. medianDifference fills
 * it with pixel value, local median and their difference; contrastDifference turns the difference
 * into a strength or 0; markDefects writes the surviving pixels into the mask and the output;
 * removeSmallDefects then erases small connected groups from the mask. Each pass reads what the
 * one before left, so the order matters. They share the row strips made by setRowRanges and may
 * run them in parallel, so a strip writes rows of its own; without strips a pass touches no pixel.
 */
#include "Filters/qvRenderDefectDetection.h"

#include "Base/qvLogFile.h"
#include "Control/qvFilterBase.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvSimd.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {
using Detection = CqvRenderDefectDetection::Detection;
using Weights = CqvRenderDefectDetection::Weights;
using Mask = CqvRenderDefectDetection::Mask;

// The contrast window reaches at most this far.
constexpr int kMaxContrastRadius = 20;
// The neutral weight where nobody painted: 128 of 255.
constexpr float kNeutralWeight = 128.0f / 255.0f;
// Written by markDefects and looked for by removeSmallDefects, so both must agree on it.
constexpr quint8 kMaskDefect = 2;
// Comes in with the mask and is never overwritten by markDefects.
constexpr quint8 kMaskExcluded = 9;
using DetectionPixel = CqvPixelT<unsigned short, 3, 65535>;

// Clamps to 0 ... 65535 and drops the fraction: 254.9 gives 254, -3 gives 0, 70000 gives 65535.
inline quint16 toSample16(double v)
{
    // The negated comparison also catches NaN, whose conversion to an integer would be undefined.
    if (!(v > 0.0)) return 0;
    if (v >= 65535.0) return 65535;
    return quint16(v);
}

// Afterwards a <= b. The minimum waits in a local because the maximum still needs the old a.
inline void sortPair(double& a, double& b)
{
    const double lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

// The middle of nine values by a fixed exchange network (19 exchanges).
inline double medianOfNine(double* p)
{
    // The first three lines sort each triple. The next ones gather the largest low in p[6], the
    // middle of the middles in p[4] and the smallest high in p[2]; the last three exchanges put
    // the middle of those into p[4]. The array as a whole does not end up sorted.
    sortPair(p[1], p[2]); sortPair(p[4], p[5]); sortPair(p[7], p[8]);
    sortPair(p[0], p[1]); sortPair(p[3], p[4]); sortPair(p[6], p[7]);
    sortPair(p[1], p[2]); sortPair(p[4], p[5]); sortPair(p[7], p[8]);
    sortPair(p[0], p[3]); sortPair(p[5], p[8]); sortPair(p[4], p[7]);
    sortPair(p[3], p[6]); sortPair(p[1], p[4]); sortPair(p[2], p[5]);
    sortPair(p[4], p[7]); sortPair(p[4], p[2]); sortPair(p[6], p[4]);
    sortPair(p[4], p[2]);
    return p[4];
}

// The median as the detection stores it: the middle sample truncated, or for an even count the
// truncated half of the two middle ones added in single precision.
inline int medianOf(double* samples, int count)
{
    // Reorders the caller's samples, as the sort below does; count must be at least 1.
    if (count == 9) return int(medianOfNine(samples));
    std::sort(samples, samples + count);
    if (count % 2 == 1) return int(samples[count / 2]);
    // Middle samples 10 and 13 add to 23, and half of that, 11.5, is returned as 11.
    const float sum = float(samples[count / 2 - 1]) + float(samples[count / 2]);
    return int(0.5f * sum);
}

// Median 100 and value 90 give 10 for the dark type and 0 for the bright one; a type that is
// neither counts both directions.
inline double differenceFor(int type, int median, double value)
{
    const double d = std::fabs(double(median) - value);
    if (type == EqvQlrDefectType_Dark) return double(median) > value ? d : 0.0;
    if (type == EqvQlrDefectType_Bright) return value > double(median) ? d : 0.0;
    return d;
}

// double(sample) / k for every value of an integer sample type, made once.
template<class S, int k>
const double* quotientTable()
{
    // A function-local static is initialised once even when several strips arrive together; the
    // others wait, then read it without a lock. There is one table per pair of sample type and
    // divisor, with 256 entries for 8-bit samples and 65536 for 16-bit ones.
    static const std::vector<double> table = [] {
        std::vector<double> t(size_t(std::numeric_limits<S>::max()) + 1);
        for (size_t i = 0; i < t.size(); ++i) t[i] = double(S(i)) / k;
        return t;
    }();
    return table.data();
}

// The pixel values (mean of the first up to three samples) of the rows a strip's neighbourhoods
// reach, each row computed once: a ring of 2 radius + 1 rows keyed by row index.
template<class P>
class CqvValueRows
{
public:
    // Any 2 radius + 1 consecutive rows have different remainders, so the rows of one
    // neighbourhood never evict each other. A pointer from row() stays good until a row with the
    // same remainder is loaded. The object is changed by reading, so each strip needs its own.
    CqvValueRows(const CqvBitmapT<P>& source, int radius)
        : mSource(source), mSlots(2 * radius + 1), mWidth(source.getWidth())
    {
        mRows.assign(size_t(mSlots), std::vector<double>(size_t(mWidth)));
        // -1 matches no row index, so a fresh slot is filled at its first use.
        mTags.assign(size_t(mSlots), -1);
    }

    // Null when the row's data cannot be had.
    const double* row(int y)
    {
        // y must not be negative; the callers clamp it. With radius 2 there are five slots, and
        // row 7 replaces row 2 in slot 2.
        const int slot = y % mSlots;
        if (mTags[size_t(slot)] == y) return mRows[size_t(slot)].data();
        const auto line = mSource.getLineRef(y);
        // Leaves before slot and tag are touched, so the row held there stays usable.
        if (line.isNull()) return nullptr;
        double* out = mRows[size_t(slot)].data();
        const P* pixels = line.get();
        // A fourth channel is ignored; pixels with one or two channels are averaged over just
        // those.
        constexpr int k = P::channels < 3 ? P::channels : 3;
        using S = typename P::SampleType;
        if constexpr (std::is_integral<S>::value) {
            // Each quotient looked up: the same double as the division, without one per sample.
            const double* quotient = quotientTable<S, k>();
            for (int x = 0; x < mWidth; ++x) {
                double v = 0.0;
                // Sums the quotients rather than dividing a sum, as the other branch does. Samples
                // 10, 20 and 40 give 3.33 + 6.67 + 13.33 = 23.33; the fraction is kept until the
                // median is truncated.
                for (int c = 0; c < k; ++c) v += quotient[pixels[x].samples[c]];
                out[x] = v;
            }
        } else {
            for (int x = 0; x < mWidth; ++x) {
                double v = 0.0;
                for (int c = 0; c < k; ++c) v += double(pixels[x].samples[c]) / k;
                out[x] = v;
            }
        }
        // Set last, when the slot really holds the row.
        mTags[size_t(slot)] = y;
        return out;
    }

private:
    // Held by reference: the bitmap must outlive this object.
    const CqvBitmapT<P>& mSource;
    int mSlots;
    int mWidth;
    std::vector<std::vector<double>> mRows;
    // The row index each slot holds at the moment.
    std::vector<int> mTags;
};

#if defined(__x86_64__)
// The exchanges of the plain path as minimum and maximum pairs: with no NaN among the values
// (means of samples) both give the same doubles.
__attribute__((target("avx2"), always_inline)) inline __m256d middleOfThree(__m256d a, __m256d b, __m256d c)
{
    // For 5, 1, 3 this is max(1, min(5, 3)) = 3.
    return _mm256_max_pd(_mm256_min_pd(a, b), _mm256_min_pd(_mm256_max_pd(a, b), c));
}

// toSample16: NaN and values up to 0 give 0 (maxpd returns its second operand for NaN).
__attribute__((target("avx2"), always_inline)) inline __m128i sampleLanes(__m256d v)
{
    // The clamp has to come before the conversion, which turns a double beyond the int range into
    // the most negative int. The lanes then fit 16 unsigned bits, so packing them later does not
    // alter them.
    return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(65535.0)));
}

// Sorts each column's three samples (rows a, b, c) into lows, mids and highs, columns from to
// to inclusive; returns the first column left for the plain path.
__attribute__((target("avx2"))) int sortColumnsAvx2(const double* a, const double* b, const double* c, double* lows,
    double* mids, double* highs, int from, int to)
{
    int col = from;
    // A step needs four whole columns: from 0 to 9 it handles 0 to 7 and returns 8.
    for (; col + 3 <= to; col += 4) {
        const __m256d t0 = _mm256_loadu_pd(a + col), t1 = _mm256_loadu_pd(b + col), t2 = _mm256_loadu_pd(c + col);
        const __m256d lo = _mm256_min_pd(t0, t1), hi = _mm256_max_pd(t0, t1);
        // The lower two of each column are already ordered, so the third sample is placed first
        // against the higher one and what remains against the lower one.
        const __m256d mid = _mm256_min_pd(hi, t2);
        _mm256_storeu_pd(highs + col, _mm256_max_pd(hi, t2));
        _mm256_storeu_pd(lows + col, _mm256_min_pd(lo, mid));
        _mm256_storeu_pd(mids + col, _mm256_max_pd(lo, mid));
    }
    return col;
}

// Channels 0 to 2 of the detection for columns from to to inclusive, all with x - r >= 0 and
// x + r inside the row: four pixels a step, written as 24 bytes of interleaved samples. Returns
// the first column left for the plain path.
__attribute__((target("avx2"))) int medianSpanAvx2(const double* lows, const double* mids, const double* highs,
    const double* own, int r, int from, int to, int type, quint16* samples)
{
    // Lanes of (channel 0 | channel 1) and channel 2 as 16-bit words into pixel order.
    const __m128i firstFromPair = _mm_setr_epi8(0, 1, 8, 9, -1, -1, 2, 3, 10, 11, -1, -1, 4, 5, 12, 13);
    // An index of -1 yields a zero byte. Each mask therefore leaves gaps exactly where its partner
    // puts samples, and an OR merges the two. The first 16 bytes end with the median of the third
    // pixel; its difference opens the remaining 8.
    const __m128i firstFromThird = _mm_setr_epi8(-1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1);
    const __m128i lastFromPair = _mm_setr_epi8(-1, -1, 6, 7, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i lastFromThird = _mm_setr_epi8(4, 5, -1, -1, -1, -1, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    // Clearing the sign bit is the absolute value.
    const __m256d signBit = _mm256_set1_pd(-0.0);
    int x = from;
    for (; x + 3 <= to; x += 4) {
        // The median of nine needs just three candidates from sorted columns: the largest low, the
        // middle middle and the smallest high. Their middle is the result.
        const __m256d lo = _mm256_max_pd(
            _mm256_max_pd(_mm256_loadu_pd(lows + x - r), _mm256_loadu_pd(lows + x)), _mm256_loadu_pd(lows + x + r));
        const __m256d mid
            = middleOfThree(_mm256_loadu_pd(mids + x - r), _mm256_loadu_pd(mids + x), _mm256_loadu_pd(mids + x + r));
        const __m256d hi = _mm256_min_pd(
            _mm256_min_pd(_mm256_loadu_pd(highs + x - r), _mm256_loadu_pd(highs + x)), _mm256_loadu_pd(highs + x + r));
        // Truncated to an integer before the difference is taken, as the plain path does: a median
        // of 100.67 against a value of 98.5 must give 1.5, not 2.17.
        const __m128i medianInt = _mm256_cvttpd_epi32(middleOfThree(lo, mid, hi));
        const __m256d median = _mm256_cvtepi32_pd(medianInt);
        const __m256d v = _mm256_loadu_pd(own + x);
        __m256d difference = _mm256_andnot_pd(signBit, _mm256_sub_pd(median, v));
        // The comparison gives lanes of all ones or all zeros, so the AND keeps the difference or
        // makes it 0.
        if (type == EqvQlrDefectType_Dark)
            difference = _mm256_and_pd(difference, _mm256_cmp_pd(median, v, _CMP_GT_OQ));
        else if (type == EqvQlrDefectType_Bright)
            difference = _mm256_and_pd(difference, _mm256_cmp_pd(v, median, _CMP_GT_OQ));
        // Words 0 to 3 become the values of the four pixels, words 4 to 7 their medians.
        const __m128i pair = _mm_packus_epi32(sampleLanes(v), sampleLanes(median));
        const __m128i third = _mm_packus_epi32(sampleLanes(difference), sampleLanes(difference));
        quint16* at = samples + qint64(x) * 3;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
            _mm_or_si128(_mm_shuffle_epi8(pair, firstFromPair), _mm_shuffle_epi8(third, firstFromThird)));
        // Stores 8 bytes, not 16: with the 16 above that is exactly four pixels, so the pixel
        // after them, which may lie past the row's end, is not overwritten.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at + 8),
            _mm_or_si128(_mm_shuffle_epi8(pair, lastFromPair), _mm_shuffle_epi8(third, lastFromThird)));
    }
    return x;
}
#endif

// Works on one strip: rows first to end - 1 and columns xFrom to xTo, both columns included. The
// neighbourhoods read source rows beyond the strip, but writes stay inside it; a pixel outside the
// columns keeps its old samples. Values are stored in the source's own scale, so an 8-bit source
// yields at most 255.
template<class P>
void medianDifferenceT(CqvRenderDefectDetection& renderer, const CqvBitmapT<P>& source, Detection& detection,
    int first, int end, int xFrom, int xTo, int radius, bool sparse, int type)
{
    if (detection.getChannelCount() < 3) return;
    const int width = source.getWidth();
    const int height = source.getHeight();
    const int r = std::max(radius, 0);
    // With the sparse grid the step equals the radius; a radius of 0 samples the pixel alone.
    const int step = sparse ? std::max(r, 1) : 1;
    const int x0 = std::max(xFrom, 0);
    const int x1 = std::min(xTo, width - 1);
    const double progressStep = renderer.getProgressStep(double(std::max(end - first, 1)));
    double accumulated = 0.0;
    int reported = 0;
    CqvValueRows<P> values(source, r);
    std::vector<double> samples;
    // Room for the densest window, so that gathering samples does not allocate per pixel.
    samples.reserve(size_t((2 * r + 1) * (2 * r + 1)));
    std::vector<const double*> rows;
    std::vector<double> lows(size_t(std::max(width, 1))), mids(size_t(std::max(width, 1))),
        highs(size_t(std::max(width, 1)));
    // Decided at run time, since the functions compiled for AVX2 must not run on a processor
    // without it.
    const bool avx2 = NqvSimd::useAvx2();
    static_assert(sizeof(DetectionPixel) == 3 * sizeof(quint16), "samples side by side");
    for (int y = first; y < end; ++y) {
        const auto out = detection.getLineRef(y);
        const double* own = values.row(y);
        if (!out.isNull() && own && x0 <= x1) {
            rows.clear();
            for (int yy = y - r; yy <= y + r; yy += step) {
                // Rows beyond the top or bottom repeat the border row: at y = 0 with radius 1 the
                // rows are 0, 0 and 1.
                const double* row = values.row(std::clamp(yy, 0, height - 1));
                if (row) rows.push_back(row);
            }
            auto* pixel = out.get();
            // Sparse rows are y - r, y and y + r. If one could not be read there are fewer, and
            // the general path below takes over.
            if (sparse && r > 0 && rows.size() == 3) {
                // The 3 x 3 grid: each column's three samples are sorted once for the row, and
                // the median of nine is the middle of the largest low, the middle middle and
                // the smallest high. Six samples once x + r passes the right border.
                const double* a = rows[0];
                const double* b = rows[1];
                const double* c = rows[2];
                // The grids of columns x0 to x1 reach r further on both sides, so the sorted
                // columns must cover that too.
                const int cFrom = std::max(x0 - r, 0);
                const int cTo = std::min(x1 + r, width - 1);
                int colStart = cFrom;
#if defined(__x86_64__)
                if (avx2) colStart = sortColumnsAvx2(a, b, c, lows.data(), mids.data(), highs.data(), cFrom, cTo);
#endif
                for (int col = colStart; col <= cTo; ++col) {
                    double t0 = a[col], t1 = b[col], t2 = c[col];
                    // Three exchanges sort three values; they must match the vector version, which
                    // hands over at colStart.
                    sortPair(t0, t1);
                    sortPair(t1, t2);
                    sortPair(t0, t1);
                    lows[size_t(col)] = t0;
                    mids[size_t(col)] = t1;
                    highs[size_t(col)] = t2;
                }
                // The columns whose grid lies wholly inside the row go four at a time.
                int vectorFrom = x1 + 1, vectorEnd = x1 + 1;
#if defined(__x86_64__)
                if (avx2) {
                    // Width 100 and radius 5 allow columns 5 to 94. The vector path covers 5 to 92
                    // and returns 93, and the loop below does the rest.
                    vectorFrom = std::max(x0, r);
                    const int last = std::min(x1, width - 1 - r);
                    vectorEnd = vectorFrom <= last
                        ? medianSpanAvx2(lows.data(), mids.data(), highs.data(), own, r, vectorFrom, last, type,
                            &pixel[0].samples[0])
                        : vectorFrom;
                }
#endif
                for (int x = x0; x <= x1; ++x) {
                    if (x == vectorFrom && vectorEnd > vectorFrom) {
                        // One less than the target because the loop's own increment follows. An
                        // empty span never gets here, so x cannot move backwards.
                        x = vectorEnd - 1;
                        continue;
                    }
                    // On the left, column 0 stands in for columns before the row and is counted
                    // again; on the right, samples past the border are dropped.
                    const int left = std::max(x - r, 0);
                    int median;
                    if (x + r <= width - 1) {
                        const int right = x + r;
                        double lo = std::max(std::max(lows[size_t(left)], lows[size_t(x)]), lows[size_t(right)]);
                        double mid = mids[size_t(left)], m1 = mids[size_t(x)], m2 = mids[size_t(right)];
                        sortPair(mid, m1);
                        sortPair(m1, m2);
                        sortPair(mid, m1);
                        double hi = std::min(std::min(highs[size_t(left)], highs[size_t(x)]), highs[size_t(right)]);
                        double three[3] = {lo, m1, hi};
                        sortPair(three[0], three[1]);
                        sortPair(three[1], three[2]);
                        sortPair(three[0], three[1]);
                        median = int(three[1]);
                    } else {
                        // An even count, so medianOf averages the two middle samples.
                        double six[6] = {a[left], a[x], b[left], b[x], c[left], c[x]};
                        median = medianOf(six, 6);
                    }
                    const double v = own[x];
                    pixel[x].samples[0] = toSample16(v);
                    pixel[x].samples[1] = toSample16(double(median));
                    pixel[x].samples[2] = toSample16(differenceFor(type, median, v));
                }
                renderer.addProgress(accumulated, reported, progressStep);
                continue;
            }
            // The general path gathers every sample of the window anew for each pixel, so its cost
            // grows with the square of the radius when the grid is not sparse.
            for (int x = x0; x <= x1; ++x) {
                samples.clear();
                const int xEnd = std::min(x + r, width - 1);
                for (const double* row : rows)
                    for (int xx = x - r; xx <= xEnd; xx += step) samples.push_back(row[std::max(xx, 0)]);
                const double v = own[x];
                const int median = medianOf(samples.data(), int(samples.size()));
                pixel[x].samples[0] = toSample16(v);
                pixel[x].samples[1] = toSample16(double(median));
                pixel[x].samples[2] = toSample16(differenceFor(type, median, v));
            }
        }
        renderer.addProgress(accumulated, reported, progressStep);
    }
}

// The window statistics and the weighted limit of one candidate pixel; m is the source's full
// scale.

inline quint16 defectStrength(const DetectionPixel* const* rows, int x, int y, int e, int width, int height, double m,
    quint16 difference, float weight, float threshold)
{
    // The window is cut at the picture's borders, so border pixels rest on fewer samples.
    const int y0 = std::max(y - e, 0), y1 = std::min(y + e, height - 1);
    const int x0 = std::max(x - e, 0), x1 = std::min(x + e, width - 1);
    double count = 0.0, meanA = 0.0, m2A = 0.0, meanB = 0.0, m2B = 0.0;
    for (int yy = y0; yy <= y1; ++yy) {
        const DetectionPixel* p = rows[yy];
        if (!p) continue;
        for (int xx = x0; xx <= x1; ++xx) {
            const double a = 0.5 * p[xx].samples[0];
            const double b = 0.5 * p[xx].samples[1];
            count += 1.0;
            // Running mean and sum of squared deviations: the deviation from the old mean times
            // the one from the new mean. For 2 and then 4 the mean becomes 3 and the sum 2 * 1 =
            // 2, a variance of 1. Updating the mean must stay between the two factors.
            const double da = a - meanA;
            meanA += da / count;
            m2A += da * (a - meanA);
            const double db = b - meanB;
            meanB += db / count;
            m2B += db * (b - meanB);
        }
    }
    // Every row of the window was missing; the divisions below need at least one sample.
    if (count == 0.0) return 0;
    const double varA = m2A / count;
    const double varB = m2B / count;
    const double spread = std::sqrt(varA) - std::sqrt(varB);
    // Near 0 when values and medians vary equally, and always below 1. The added 1 keeps the
    // divisor positive in a flat window.
    const double a = spread * spread / (varA + varB + 1.0);
    // Three quarters contrast, one quarter relative difference. With a = 0.4, m = 255 and a
    // difference of 102 this is 0.3 + 0.1 = 0.4.
    const double u = (a * m * 0.75 + double(difference) * 0.25) / m;
    // Moves the weight from 0 ... 1 to -1 ... 1, so that one half leaves the threshold unchanged.
    const float w2 = 2.0f * weight - 1.0f;
    float v;
    // v runs from 0 at weight 0 through the threshold at one half to 1 at weight 1. With threshold
    // 0.6, weight 0.25 gives v = 0.3 and a limit of 0.7; weight 0.75 gives 0.8 and a limit of 0.2.
    // More weight means more defects.
    if (w2 < 0.0f)
        v = threshold + threshold * w2;
    else
        v = float(double(threshold) + (1.0 - double(threshold)) * double(w2));
    const float limit = 1.0f - v;
    // The strength is in the source's scale: u = 0.4 with m = 255 gives 102. If u * m is below 1
    // the result is 0, which markDefects takes as intact.
    return u > double(limit) ? toSample16(std::trunc(u * m)) : quint16(0);
}

// Replaces the difference in channel 2 by the strength, in place. Running it again would take
// strengths for differences, so medianDifference has to refill the picture first.
void contrastDifferenceRows(CqvRenderDefectDetection& renderer, const DetectionPixel* const* rows,
    const Weights* weights, int first, int end, int xFrom, int xTo, int radius, float threshold, double m, int limit,
    int width, int height)
{
    const int e = std::clamp(radius, 0, kMaxContrastRadius);
    const int x0 = std::max(xFrom, 0);
    const int x1 = std::min(xTo, width - 1);
    const double progressStep = renderer.getProgressStep(double(std::max(end - first, 1)));
    double accumulated = 0.0;
    int reported = 0;
    for (int y = first; y < end; ++y) {
        const auto weightRow = weights ? weights->getLineRef(y) : CqvSmartPixelPointer<CqvPixelT<float, 1, 1>>();
        if (rows[y]) {
            // Channel 2 of this strip's own rows only; the windows read channels 0 and 1.
            auto* d = const_cast<DetectionPixel*>(rows[y]);
            for (int x = x0; x <= x1; ++x) {
                const quint16 difference = d[x].samples[2];
                // The cheap test comes first: it spares most work where little differs, as a
                // window can hold 41 x 41 = 1681 pixels.
                if (difference < limit) {
                    d[x].samples[2] = 0;
                    continue;
                }
                const float w = weightRow.isNull() ? kNeutralWeight : weightRow.get()[x].samples[0];
                d[x].samples[2] = defectStrength(rows, x, y, e, width, height, m, difference, w, threshold);
            }
        }
        renderer.addProgress(accumulated, reported, progressStep);
    }
}

// Union-find over pixel indices: a root holds minus its group's size.
inline qint32 findRoot(qint32* parent, qint32 i)
{
    while (parent[i] >= 0) {
        const qint32 up = parent[i];
        // Shortens the path by pointing i at its grandparent. If up is the root, its entry is a
        // negative size; copying that would turn i into a root of its own.
        if (parent[up] >= 0) parent[i] = parent[up];
        i = parent[i];
    }
    return i;
}

// Leaves the links alone, so that several strips can search the same array at once.
inline qint32 findRootReadOnly(const qint32* parent, qint32 i)
{
    while (parent[i] >= 0) i = parent[i];
    return i;
}

// Joins two groups; nothing happens when they are one already.
inline void unite(qint32* parent, qint32 a, qint32 b)
{
    qint32 ra = findRoot(parent, a), rb = findRoot(parent, b);
    if (ra == rb) return;
    // Sizes are negative, so the greater entry is the smaller group: -2 > -5. Hanging the smaller
    // group below the larger keeps the paths short.
    if (parent[ra] > parent[rb]) std::swap(ra, rb);
    // The sizes must be added before the next line overwrites rb's with a link: -5 and -2 become
    // -7.
    parent[ra] += parent[rb];
    parent[rb] = ra;
}
} // namespace

CqvRenderDefectDetection::CqvRenderDefectDetection(CqvFilterBase* filter)
{
    // A direct connection runs the slot at once on the emitting thread, whichever that is. A null
    // filter gets no progress.
    if (filter)
        connect(this, &CqvRenderBase::signalAlgorithmProgress, filter, &CqvFilterBase::slotAlgorithmProgress,
            Qt::DirectConnection);
}

CqvRenderDefectDetection::~CqvRenderDefectDetection() = default;

void CqvRenderDefectDetection::reset()
{
    // Until setRowRanges is called again, the passes have no rows to work on.
    mRowStrips.clear();
}

// Reads neither argument and reports success; the passes are methods of their own.
bool CqvRenderDefectDetection::renderBitmap(const std::vector<const CqvBitmapBase*>&, CqvBitmapBase*)
{
    return true;
}

// Must precede the passes. medianDifference and markDefects take the strip ends as given, whereas
// contrastDifference and removeSmallDefects cut them at the common height.
void CqvRenderDefectDetection::setRowRanges(int height)
{
    mRowStrips = rowStrips(0, height, stripThreadCount());
}

// Returns once every strip is done, so workers may capture the caller's locals by reference. One
// worker object serves all strips, possibly at the same time, so whatever it writes must belong to
// its own rows.
template<class Worker>
void CqvRenderDefectDetection::runStrips(const Worker& worker)
{
    if (mRowStrips.size() <= 1 || runsStripsOnCaller()) {
        for (const QPair<int, int>& strip : mRowStrips) worker(strip.first, strip.second);
        return;
    }
    // blockingMap works on a sequence it may modify; the copy keeps the member as it is for the
    // next pass.
    RowStrips strips = mRowStrips;
    QtConcurrent::blockingMap(strips, [&worker](QPair<int, int>& strip) { worker(strip.first, strip.second); });
}

int CqvRenderDefectDetection::contrastLimitFor(int sourcePixelTypeId)
{
    // 1028 of 65535 is 4 of 255: an 8-bit source would otherwise never reach the limit.
    switch (sourcePixelTypeId) {
    case qvPixelTypeIdRGBA8:
    case qvPixelTypeIdGray8:
    case qvPixelTypeIdGrayIR8:
        return 4;
    // The same fraction of full scale in both cases: 1028 = 4 * 257 and 65535 = 255 * 257.
    default:
        return 1028;
    }
}

// False means the source is missing or its pixel type is not handled. True does not promise a
// result: a detection that is missing, illegal or smaller than the source is left as it was.
bool CqvRenderDefectDetection::medianDifference(const CqvBitmapBase* source, CqvBitmapBase* detection, int xFrom,
    int xTo, int radius, bool sparse, int type)
{
    Detection* typedDetection = Detection::castFrom(detection);
    if (!source || source->getPixelTypeId() == qvPixelTypeIdBiLevel) return false;
    return NqvBitmapDispatch::withIdTypedBitmap(source, false, [&](auto* typed) {
        if (typedDetection && typed->isLegal() && typedDetection->isLegal()
            && typedDetection->getWidth() >= typed->getWidth() && typedDetection->getHeight() >= typed->getHeight())
            runStrips([&](int first, int end) {
                medianDifferenceT(*this, *typed, *typedDetection, first, end, xFrom, xTo, radius, sparse, type);
            });
        return true;
    });
}

// The source supplies its pixel type and size here, not its samples; those come from the
// detection. The type sets the full scale and the candidate limit, so it must be the source
// medianDifference was given.
bool CqvRenderDefectDetection::contrastDifference(const CqvBitmapBase* source, Detection* detection, int xFrom,
    int xTo, const Weights* weights, int radius, float threshold)
{
    const int id = source ? source->getPixelTypeId() : qvPixelTypeIdOther;
    if (id == qvPixelTypeIdBiLevel || id == qvPixelTypeIdOther) {
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        return false;
    }
    if (!detection || !detection->isLegal()) return true;
    const int width = std::min(source->getWidth(), detection->getWidth());
    const int height = std::min(source->getHeight(), detection->getHeight());
    // Weights that do not cover the common area are dropped as a whole, and each pixel then gets
    // the neutral weight.
    if (weights && (weights->getWidth() < width || weights->getHeight() < height || !weights->isLegal()))
        weights = nullptr;
    const double m = NqvBitmapDispatch::byPixelTypeId(id, 1.0, [](auto pixel) {
        return double(decltype(pixel)::maxValue);
    });
    const int limit = contrastLimitFor(id);
    // Row handles taken once: the windows reach into neighbouring rows at every candidate.
    std::vector<CqvSmartPixelPointer<DetectionPixel>> handles;
    // Plain pointers into the rows held by handles, null for a missing row; handles must live
    // until the strips are done.
    std::vector<const DetectionPixel*> rows;
    handles.reserve(size_t(height));
    rows.reserve(size_t(height));
    for (int y = 0; y < height; ++y) {
        handles.push_back(detection->getLineRef(y));
        rows.push_back(handles.back().isNull() ? nullptr : handles.back().get());
    }
    runStrips([&](int first, int end) {
        contrastDifferenceRows(*this, rows.data(), weights, first, std::min(end, height), xFrom, xTo, radius,
            threshold, m, limit, width, height);
    });
    return true;
}

// Picture row y belongs to mask row y + rect.top, while columns are not shifted. With restrict
// set, channel 0 of the output must already hold the permitted pixels: where it is 0 no defect can
// arise. The output must not be the detection itself, because it is cleared before the strengths
// are read.
bool CqvRenderDefectDetection::markDefects(const Detection* detection, Mask* mask, Detection* output,
    const CqvRectT<int>& rect, int xFrom, int xTo, bool restrict)
{
    if (!detection || !mask || !output) return true;
    const int x0 = std::max(xFrom, 0);
    const int x1 = std::min({xTo, mask->getWidth() - 1, detection->getWidth() - 1, output->getWidth() - 1});
    runStrips([&](int first, int end) {
        const double progressStep = getProgressStep(double(std::max(end - first, 1)));
        double accumulated = 0.0;
        int reported = 0;
        for (int y = first; y < end; ++y) {
            const auto d = detection->getLineRef(y);
            // Mask rows outside the mask (its border rows included) are never written.
            const int maskRow = y + rect.top;
            const auto m = maskRow >= 0 && maskRow < mask->getHeight() ? mask->getLineRef(maskRow)
                                                                       : CqvSmartPixelPointer<CqvPixelT<unsigned char, 1, 255>>();
            const auto o = output->getLineRef(y);
            if (!d.isNull() && !m.isNull() && !o.isNull()) {
                auto* dp = d.get();
                auto* mp = m.get();
                auto* op = o.get();
                // Excluded pixels keep their 9 and are no defect; a pixel without strength, or
                // one that `restrict` holds back, is intact.
                if (!restrict && x0 <= x1) {
                    // Nothing of the output is read: the row is cleared at once and only its
                    // defects written.
                    std::memset(static_cast<void*>(op + x0), 0, size_t(x1 - x0 + 1) * sizeof(DetectionPixel));
                    for (int x = x0; x <= x1; ++x) {
                        quint8& maskValue = mp[x].samples[0];
                        const bool excluded = maskValue == kMaskExcluded;
                        const bool defect = !excluded && dp[x].samples[2] != 0;
                        // Marks of an earlier run do not survive: a 2 without strength becomes 0.
                        // Strength 300 turns a 0 into 2 but leaves a 9 alone.
                        maskValue = excluded ? kMaskExcluded : (defect ? kMaskDefect : 0);
                        if (defect) op[x].samples[0] = kMaskDefect;
                    }
                    addProgress(accumulated, reported, progressStep);
                    continue;
                }
                for (int x = x0; x <= x1; ++x) {
                    quint8& maskValue = mp[x].samples[0];
                    const bool excluded = maskValue == kMaskExcluded;
                    // The permission in channel 0 has to be read before the next line overwrites
                    // it.
                    const bool defect
                        = !excluded && dp[x].samples[2] != 0 && (!restrict || op[x].samples[0] != 0);
                    op[x].samples[0] = defect ? kMaskDefect : 0;
                    op[x].samples[1] = 0;
                    op[x].samples[2] = 0;
                    maskValue = excluded ? kMaskExcluded : (defect ? kMaskDefect : 0);
                }
            }
            addProgress(accumulated, reported, progressStep);
        }
    });
    return true;
}

// Groups the mask's defects, diagonal neighbours included, and clears groups of at most n pixels.
// The output only limits the area and keeps its marks; the mask alone changes. With n of 0 or less
// nothing is removed.
void CqvRenderDefectDetection::removeSmallDefects(Mask* mask, Detection* output, int n, int top)
{
    if (!mask || !output || n <= 0) return;
    const int width = std::min(mask->getWidth(), output->getWidth());
    // Picture row y is mask row y + top, the shift markDefects uses, so top must equal its
    // rect.top.
    const int height = std::min(output->getHeight(), mask->getHeight() - top);
    if (width <= 0 || height <= 0 || mRowStrips.isEmpty()) return;
    // Only the defect pixels take part: per row their columns in ascending order, so that the
    // work and the memory follow the defects, not the image.
    std::vector<quint8*> maskRows(size_t(height), nullptr);
    std::vector<CqvSmartPixelPointer<CqvPixelT<unsigned char, 1, 255>>> handles(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        handles[size_t(y)] = mask->getLineRef(y + top);
        if (!handles[size_t(y)].isNull()) maskRows[size_t(y)] = &handles[size_t(y)].get()->samples[0];
    }
    // First the count of row y goes to entry y + 1, then a running sum turns the counts into
    // ranges: row y owns entries rowStart[y] up to rowStart[y + 1]. Rows with 2, 0 and 3 defects
    // give 0, 2, 2, 5.
    std::vector<qint64> rowStart(size_t(height) + 1, 0);
    runStrips([&](int first, int end) {
        for (int y = first; y < std::min(end, height); ++y) {
            const quint8* row = maskRows[size_t(y)];
            qint64 count = 0;
            if (row)
                for (int x = 0; x < width; ++x) count += row[x] == kMaskDefect;
            rowStart[size_t(y) + 1] = count;
        }
    });
    for (int y = 0; y < height; ++y) rowStart[size_t(y) + 1] += rowStart[size_t(y)];
    const qint64 total = rowStart[size_t(height)];
    if (total == 0) return;
    std::vector<qint32> columns(static_cast<size_t>(total));
    // -1 makes each defect a group of size one. Links are indices into this list, not pixel
    // positions.
    std::vector<qint32> parent(size_t(total), -1);
    qint32* p = parent.data();
    // Joins the defects of row y with their neighbours in row y - 1 (columns x - 1 to x + 1).
    auto joinWithRowAbove = [&](int y) {
        // Needs y >= 1 and the finished columns of both rows. As columns ascend, j never goes
        // back: with 3, 4 and 9 above and x = 5, it skips 3, joins 4 and stops before 9.
        qint64 j = rowStart[size_t(y) - 1];
        const qint64 jEnd = rowStart[size_t(y)];
        for (qint64 i = rowStart[size_t(y)]; i < rowStart[size_t(y) + 1]; ++i) {
            const qint32 x = columns[size_t(i)];
            while (j < jEnd && columns[size_t(j)] < x - 1) ++j;
            // Runs on its own index because a defect above can also touch the next x.
            for (qint64 k = j; k < jEnd && columns[size_t(k)] <= x + 1; ++k) unite(p, qint32(i), qint32(k));
        }
    };
    // Each strip labels its own rows; groups that cross a strip border are joined afterwards.
    runStrips([&](int first, int end) {
        // Twice the rows, because labelling and erasing each report once per row.
        const double progressStep = getProgressStep(2.0 * std::max(end - first, 1));
        double accumulated = 0.0;
        int reported = 0;
        for (int y = first; y < std::min(end, height); ++y) {
            const quint8* row = maskRows[size_t(y)];
            qint64 i = rowStart[size_t(y)];
            if (row)
                for (int x = 0; x < width; ++x)
                    if (row[x] == kMaskDefect) {
                        columns[size_t(i)] = x;
                        // The first test keeps the comparison inside the row; otherwise a defect
                        // at the end of the row above could pass for a left neighbour.
                        if (i > rowStart[size_t(y)] && columns[size_t(i) - 1] == x - 1) unite(p, qint32(i), qint32(i - 1));
                        ++i;
                    }
            // The strip's first row is left out: the row above belongs to another strip, which may
            // still be filling its columns and links. Inside a strip, links stay within its own
            // range of entries.
            if (y > first) joinWithRowAbove(y);
            addProgress(accumulated, reported, progressStep);
        }
    });
    // Runs on the calling thread once every strip has its columns, so groups spanning several
    // strips grow together before sizes are read.
    for (int s = 1; s < mRowStrips.size(); ++s) {
        const int y = mRowStrips[s].first;
        if (y > 0 && y < height) joinWithRowAbove(y);
    }
    runStrips([&](int first, int end) {
        const double progressStep = getProgressStep(2.0 * std::max(end - first, 1));
        double accumulated = 0.0;
        int reported = 0;
        for (int y = first; y < std::min(end, height); ++y) {
            quint8* row = maskRows[size_t(y)];
            for (qint64 i = rowStart[size_t(y)]; i < rowStart[size_t(y) + 1]; ++i)
                if (-p[findRootReadOnly(p, qint32(i))] <= n) row[columns[size_t(i)]] = 0;
            addProgress(accumulated, reported, progressStep);
        }
    });
}
