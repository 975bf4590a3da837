#include "Render/qvRenderScale.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// The most samples of source rows resampled along the width that a render keeps for all its
// strips at once (16 MB): a thumbnail's are a few megabytes, a preview's would be a hundred.
constexpr int64_t kSharedRowsSampleLimit = int64_t(4) << 20;

// Four single-precision lanes. Every lane does what the scalar code does (a product, then a
// sum, never fused), so vector and scalar paths give the same bits.
using V4 = float __attribute__((vector_size(16)));

// Pixels of three and four samples are resampled as one vector of four lanes (the fourth lane of
// a three-sample pixel is carried along and never stored); one and two samples go lane by lane.
template<int C>
constexpr int lanesOf()
{
    return C >= 3 ? 4 : C;
}

inline V4 load4(const float* p)
{
    V4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template<class T>
inline V4 load4(const T* p)
{
    return V4 {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
}

// A result s stored into a sample of maximum M: below 0 (or not a number) 0, above M M, else
// integers round half up and floats stay as they are.
template<class P>
inline typename P::SampleType storeSample(float s)
{
    using T = typename P::SampleType;
    if (!(s >= 0.0f)) return T(0);
    if (s > float(P::maxValue)) return T(P::maxValue);
    if constexpr (P::isFloat)
        return T(s);
    else
        return T(s + 0.5f);
}

#ifdef __SSE2__
// The four low 16-bit words as floats.
inline V4 wordsToFloats(__m128i words)
{
    const __m128 values = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, _mm_setzero_si128()));
    V4 v;
    std::memcpy(&v, &values, sizeof v);
    return v;
}
#endif

// Four integer samples from p on as floats.
inline V4 fourSamples(const unsigned short* p)
{
#ifdef __SSE2__
    return wordsToFloats(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
#else
    return load4(p);
#endif
}

inline V4 fourSamples(const unsigned char* p)
{
#ifdef __SSE2__
    int packed;
    std::memcpy(&packed, p, sizeof packed);
    return wordsToFloats(_mm_unpacklo_epi8(_mm_cvtsi32_si128(packed), _mm_setzero_si128()));
#else
    return load4(p);
#endif
}

// Eight sums of four lanes stored by the storing rule, as storeSample does it one by one: the
// clamp to 0 ... M takes a value that is not a number to 0 (MAXPS answers its second operand
// then), and integers add 0.5 and truncate.
template<class P>
inline void storeSums(const V4* sums, typename P::SampleType* out)
{
#ifdef __SSE2__
    const __m128 zero = _mm_setzero_ps();
    const __m128 top = _mm_set1_ps(float(P::maxValue));
    __m128 clamped[8];
    for (int i = 0; i < 8; ++i) {
        __m128 v;
        std::memcpy(&v, &sums[i], sizeof v);
        clamped[i] = _mm_min_ps(_mm_max_ps(v, zero), top);
    }
    if constexpr (P::isFloat) {
        for (int i = 0; i < 8; ++i) _mm_storeu_ps(out + 4 * i, clamped[i]);
    } else {
        const __m128 half = _mm_set1_ps(0.5f);
        __m128i whole[8];
        for (int i = 0; i < 8; ++i) whole[i] = _mm_cvttps_epi32(_mm_add_ps(clamped[i], half));
        if constexpr (sizeof(typename P::SampleType) == 2) {
            // no unsigned 32-to-16 pack before SSE4.1: shift into the signed range and back
            const __m128i bias32 = _mm_set1_epi32(32768);
            const __m128i bias16 = _mm_set1_epi16(short(0x8000));
            for (int i = 0; i < 8; i += 2) {
                const __m128i packed
                    = _mm_packs_epi32(_mm_sub_epi32(whole[i], bias32), _mm_sub_epi32(whole[i + 1], bias32));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_xor_si128(packed, bias16));
            }
        } else {
            for (int i = 0; i < 8; i += 4) {
                const __m128i low = _mm_packs_epi32(whole[i], whole[i + 1]);
                const __m128i high = _mm_packs_epi32(whole[i + 2], whole[i + 3]);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_packus_epi16(low, high));
            }
        }
    }
#else
    float values[32];
    std::memcpy(values, sums, sizeof values);
    for (int i = 0; i < 32; ++i) out[i] = storeSample<P>(values[i]);
#endif
}

// A whole stored row (columns -23 to width + 22) as floats, lanesOf<C>() to a pixel.
template<class P>
void rowToFloats(const P* row, int count, float* out)
{
    constexpr int C = P::channels;
    constexpr int L = lanesOf<C>();
    if constexpr (L == 4 && P::isInteger) {
        // Four samples at once from the pixel's address: for three samples the fourth lane
        // takes the next pixel's first sample, a finite value that no sum ever stores. The
        // last pixel of the row has no next pixel and goes sample by sample.
        const int wide = C == 4 ? count : count - 1;
        for (int i = 0; i < wide; ++i, out += 4) {
            const V4 values = fourSamples(row[i].data());
            std::memcpy(out, &values, sizeof values);
        }
        for (int i = wide; i < count; ++i, out += 4) {
            for (int c = 0; c < 4; ++c) out[c] = c < C ? float(row[i][c]) : 0.0f;
        }
    } else {
        for (int i = 0; i < count; ++i, out += L) {
            for (int c = 0; c < C; ++c) out[c] = float(row[i][c]);
            for (int c = C; c < L; ++c) out[c] = 0.0f;
        }
    }
}

// The sum of one target pixel over its list, in list order, in four lanes.
inline V4 pixelSum(const float* column0, const CqvContributionList& list)
{
    const SqvContribution* contribution = list.data();
    V4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
    for (uint32_t k = 0; k < list.getCount(); ++k)
        sum = sum + load4(column0 + ptrdiff_t(contribution[k].index) * 4) * contribution[k].weight;
    return sum;
}

// One row resampled along its width: out holds width x C floats, each the sum over the
// column's list, in list order, of source sample times weight. `source` is the float row from
// column -23 on.
template<int C>
void horizontalRow(const float* source, const CqvWeightTable& table, float* out)
{
    constexpr int L = lanesOf<C>();
    const float* column0 = source + qvBitmapBorder * L;
    const size_t width = table.size();
    size_t x = 0;
    if constexpr (L == 4) {
        // Four neighbouring targets with lists of one length at once: four independent sums in
        // flight instead of one chain of dependent additions.
        for (; x + 4 <= width; x += 4, out += 4 * C) {
            const CqvContributionList* lists = table.data() + x;
            const uint32_t count = lists[0].getCount();
            if (lists[1].getCount() != count || lists[2].getCount() != count
                || lists[3].getCount() != count) {
                for (int i = 0; i < 4; ++i) {
                    const V4 sum = pixelSum(column0, lists[i]);
                    std::memcpy(out + i * C, &sum, C * sizeof(float));
                }
                continue;
            }
            const SqvContribution* c0 = lists[0].data();
            const SqvContribution* c1 = lists[1].data();
            const SqvContribution* c2 = lists[2].data();
            const SqvContribution* c3 = lists[3].data();
            V4 s0 = {0.0f, 0.0f, 0.0f, 0.0f}, s1 = s0, s2 = s0, s3 = s0;
            for (uint32_t k = 0; k < count; ++k) {
                s0 = s0 + load4(column0 + ptrdiff_t(c0[k].index) * 4) * c0[k].weight;
                s1 = s1 + load4(column0 + ptrdiff_t(c1[k].index) * 4) * c1[k].weight;
                s2 = s2 + load4(column0 + ptrdiff_t(c2[k].index) * 4) * c2[k].weight;
                s3 = s3 + load4(column0 + ptrdiff_t(c3[k].index) * 4) * c3[k].weight;
            }
            std::memcpy(out, &s0, C * sizeof(float));
            std::memcpy(out + C, &s1, C * sizeof(float));
            std::memcpy(out + 2 * C, &s2, C * sizeof(float));
            std::memcpy(out + 3 * C, &s3, C * sizeof(float));
        }
        for (; x < width; ++x, out += C) {
            const V4 sum = pixelSum(column0, table[x]);
            std::memcpy(out, &sum, C * sizeof(float));
        }
    } else {
        for (; x < width; ++x, out += C) {
            const SqvContribution* contribution = table[x].data();
            const uint32_t count = table[x].getCount();
            float sum[C] = {};
            for (uint32_t k = 0; k < count; ++k) {
                const float* sample = column0 + ptrdiff_t(contribution[k].index) * C;
                for (int c = 0; c < C; ++c) sum[c] += sample[c] * contribution[k].weight;
            }
            for (int c = 0; c < C; ++c) out[c] = sum[c];
        }
    }
}

// Four rows resampled along their width at once (pixels of four lanes): each contribution's
// index and weight are read once for all four, and the four sums are independent.
template<int C>
void horizontalRows4(const float* const* sources, const CqvWeightTable& table, float* const* outs)
{
    static_assert(lanesOf<C>() == 4, "four-lane pixels");
    const float* r0 = sources[0] + qvBitmapBorder * 4;
    const float* r1 = sources[1] + qvBitmapBorder * 4;
    const float* r2 = sources[2] + qvBitmapBorder * 4;
    const float* r3 = sources[3] + qvBitmapBorder * 4;
    const size_t width = table.size();
    for (size_t x = 0; x < width; ++x) {
        const SqvContribution* contribution = table[x].data();
        const uint32_t count = table[x].getCount();
        V4 s0 = {0.0f, 0.0f, 0.0f, 0.0f}, s1 = s0, s2 = s0, s3 = s0;
        for (uint32_t k = 0; k < count; ++k) {
            const ptrdiff_t at = ptrdiff_t(contribution[k].index) * 4;
            const float w = contribution[k].weight;
            s0 = s0 + load4(r0 + at) * w;
            s1 = s1 + load4(r1 + at) * w;
            s2 = s2 + load4(r2 + at) * w;
            s3 = s3 + load4(r3 + at) * w;
        }
        std::memcpy(outs[0] + x * C, &s0, C * sizeof(float));
        std::memcpy(outs[1] + x * C, &s1, C * sizeof(float));
        std::memcpy(outs[2] + x * C, &s2, C * sizeof(float));
        std::memcpy(outs[3] + x * C, &s3, C * sizeof(float));
    }
}

// One output row resampled along the height, 32 samples at a time across the row: sample j is
// the sum over the contributing rows, in list order, of rows[k][j] times weights[k].
template<class P, class In>
void verticalRow(
    const In* const* rows, const float* weights, uint32_t count, int64_t samples, typename P::SampleType* out)
{
    int64_t j = 0;
    for (; j + 32 <= samples; j += 32) {
        V4 a0 = {0.0f, 0.0f, 0.0f, 0.0f}, a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0, a7 = a0;
        for (uint32_t k = 0; k < count; ++k) {
            const In* row = rows[k] + j;
            const float w = weights[k];
            a0 = a0 + load4(row) * w;
            a1 = a1 + load4(row + 4) * w;
            a2 = a2 + load4(row + 8) * w;
            a3 = a3 + load4(row + 12) * w;
            a4 = a4 + load4(row + 16) * w;
            a5 = a5 + load4(row + 20) * w;
            a6 = a6 + load4(row + 24) * w;
            a7 = a7 + load4(row + 28) * w;
        }
        const V4 sums[8] = {a0, a1, a2, a3, a4, a5, a6, a7};
        storeSums<P>(sums, out + j);
    }
    for (; j < samples; ++j) {
        float sum = 0.0f;
        for (uint32_t k = 0; k < count; ++k) sum += float(rows[k][j]) * weights[k];
        out[j] = storeSample<P>(sum);
    }
}

// Output row y from its vertical list: rowOf(source row) gives the samples of each contributing
// row, already resampled along the width. False when the output row cannot be reached.
template<class P, class In, class RowOf>
bool verticalOutputRow(const CqvBitmapT<P>& output, int y, const CqvContributionList& list,
    int64_t sourceOffset, const RowOf& rowOf, const In** rows, float* weights, int64_t rowSamples)
{
    for (uint32_t k = 0; k < list.getCount(); ++k) {
        rows[k] = rowOf(list[k].index - sourceOffset);
        weights[k] = list[k].weight;
    }
    const CqvSmartPixelPointer<P> out = output.getLineRef(y);
    if (out.isNull()) return false;
    verticalRow<P>(
        rows, weights, list.getCount(), rowSamples, reinterpret_cast<typename P::SampleType*>(out.get()));
    return true;
}

// The rows and columns of the source that a render reads: the whole image with its stored
// border, or a block inside the image and nothing around it (mirrored tables never reach past
// a block's edges).
struct SqvSourceRows
{
    int top = 0, left = 0, width = 0;
    // Stored columns read left and right of the row.
    int border = qvBitmapBorder;
};

// Row y of the source's rows (its stored columns from -23 on, or the block's columns placed
// from column 0 on) as floats; false when the row cannot be reached (a file-mapped window that
// fails).
template<class P>
bool sourceRowToFloats(const CqvBitmapT<P>& source, const SqvSourceRows& rows, int y, float* out)
{
    const CqvSmartPixelPointer<P> row = source.getLineRef(rows.top + y);
    if (row.isNull()) return false;
    rowToFloats(row.get() + rows.left - rows.border, rows.width + 2 * rows.border,
        out + (qvBitmapBorder - rows.border) * lanesOf<P::channels>());
    return true;
}

// The most contributions of the vertical lists first to first + rows - 1, and the most rows that
// one of them spans (largest index - smallest index + 1).
void verticalExtent(const CqvWeightTable& table, int first, int rows, uint32_t& longest, int64_t& widest)
{
    longest = 0;
    widest = 0;
    for (int y = first; y < first + rows; ++y) {
        const CqvContributionList& list = table[size_t(y)];
        longest = std::max(longest, list.getCount());
        if (list.isEmpty()) continue;
        int64_t low = list[0].index, high = low;
        for (uint32_t k = 1; k < list.getCount(); ++k) {
            low = std::min<int64_t>(low, list[k].index);
            high = std::max<int64_t>(high, list[k].index);
        }
        widest = std::max(widest, high - low + 1);
    }
}

// count zero-initialised elements; null when they cannot be had.
template<class T>
std::unique_ptr<T[]> allocate(int64_t count)
{
    if (count <= 0 || uint64_t(count) > SIZE_MAX / sizeof(T)) return nullptr;
    return std::unique_ptr<T[]>(new (std::nothrow) T[size_t(count)]());
}

} // namespace

CqvRenderScale::CqvRenderScale()
{
    setDefaultsApplied(true);
}

CqvRenderScale::~CqvRenderScale()
{
    CqvRenderScale::reset();
}

void CqvRenderScale::reset()
{
    setDefaultsApplied(true);
    mHorizontalWeights = nullptr;
    mVerticalWeights = nullptr;
    mStopFlag = nullptr;
    mConsumableSource = nullptr;
    mHasSourceBlock = false;
}

CqvRectT<int> CqvRenderScale::sourceExtent(const CqvBitmapBase& source) const
{
    return mHasSourceBlock ? mSourceBlock : CqvRectT<int>(0, 0, source.getWidth(), source.getHeight());
}

bool CqvRenderScale::checkTables(
    const CqvBitmapBase& source, const CqvBitmapBase& output, const char* caller) const
{
    if (!source.isLegal() || !output.isLegal()) {
        qvDebug("%s : Error: bitmap without storage!", caller);
        return false;
    }
    const CqvRectT<int> extent = sourceExtent(source);
    if (mHasSourceBlock
        && (extent.left < 0 || extent.top < 0 || extent.right > source.getWidth()
            || extent.bottom > source.getHeight() || !extent.hasArea())) {
        qvDebug("%s : Error: the source block does not lie inside the source!", caller);
        return false;
    }
    const int64_t sourceWidth = extent.width(), sourceHeight = extent.height();
    const int outputHeight = output.getHeight();
    const int64_t sourceOffset = mHasSourceBlock ? 0 : source.getTotalLinkOffset();
    const int outputOffset = output.getTotalLinkOffset();
    if (mHorizontalWeights->size() != size_t(output.getWidth())) {
        qvDebug("%s : Error: horizontal weights do not fit the output width!", caller);
        return false;
    }
    for (const CqvContributionList& list : *mHorizontalWeights)
        for (uint32_t k = 0; k < list.getCount(); ++k)
            if (list[k].index < -qvBitmapBorder || list[k].index >= sourceWidth + qvBitmapBorder) {
                qvDebug("%s : Error: horizontal weights reach beyond the stored columns!", caller);
                return false;
            }
    if (outputOffset < 0 || mVerticalWeights->size() < size_t(outputOffset) + size_t(outputHeight)) {
        qvDebug("%s : Error: vertical weights do not cover the output rows!", caller);
        return false;
    }
    for (int y = 0; y < outputHeight; ++y) {
        const CqvContributionList& list = (*mVerticalWeights)[size_t(outputOffset + y)];
        for (uint32_t k = 0; k < list.getCount(); ++k) {
            const int64_t row = list[k].index - sourceOffset;
            if (row < -qvBitmapBorder || row >= sourceHeight + qvBitmapBorder) {
                qvDebug(
                    "%s : Error: vertical weights reach beyond the stored rows of output row %i!", caller, y);
                return false;
            }
        }
    }
    return true;
}

template<class P>
bool CqvRenderScale::renderBitmapT(const CqvBitmapT<P>& source, CqvBitmapT<P>& output)
{
    constexpr int C = P::channels;
    constexpr int L = lanesOf<C>();
    const CqvRectT<int> extent = sourceExtent(source);
    const int sourceWidth = extent.width(), sourceHeight = extent.height();
    const int outputWidth = output.getWidth(), outputHeight = output.getHeight();
    if (sourceWidth == outputWidth && sourceHeight == outputHeight) {
        if (!mHasSourceBlock) return output.setBlock(CqvPointT<int>(0, 0), &source);
        const std::unique_ptr<CqvBitmapBase> block(source.getBlock(extent, 0));
        return block && output.setBlock(CqvPointT<int>(0, 0), block.get());
    }
    if (!checkTables(source, output, "CqvRenderScale::renderBitmapT")) return false;
    SqvSourceRows sourceRows;
    sourceRows.top = extent.top;
    sourceRows.left = extent.left;
    sourceRows.width = sourceWidth;
    sourceRows.border = mHasSourceBlock ? 0 : qvBitmapBorder;

    // Each strip of output rows keeps the source rows it needs, resampled along the width, in a
    // ring of its own: a row lands in slot row mod size and stays while later output rows of
    // the strip still read it. The ring holds the most rows one output row spans and the three
    // that a batch of four reads ahead, so a row fetched for an output row is never overwritten
    // before that row is summed. A few rows at each strip's top are resampled twice; in return
    // no intermediate of the whole picture (a hundred megabytes for a photo) is ever held.
    // Rows further out in the border than the bitmap's filter radius read as 0.
    const int radius = mHasSourceBlock ? 0 : source.getFilterRadius();
    const int64_t rowSamples = int64_t(outputWidth) * C;
    const CqvWeightTable& horizontal = *mHorizontalWeights;
    const CqvWeightTable& vertical = *mVerticalWeights;
    const int outputOffset = output.getTotalLinkOffset();
    const int64_t sourceOffset = mHasSourceBlock ? 0 : source.getTotalLinkOffset();
    uint32_t longest = 0;
    int64_t widest = 0;
    verticalExtent(vertical, outputOffset, outputHeight, longest, widest);
    constexpr int64_t kBatch = L == 4 ? 4 : 1;
    const int64_t ringRows = std::max<int64_t>(widest, 1) + kBatch - 1;
    const int storedWidth = sourceWidth + 2 * qvBitmapBorder;
    const int64_t floatsPerRow = int64_t(storedWidth) * L;
    std::unique_ptr<float[]> zeroRow = allocate<float>(rowSamples);
    if (!zeroRow) {
        qvDebug("CqvRenderScale::renderBitmapT : Error temporary bitmap could not be created!");
        return false;
    }
    // A source that goes after this render gives back its rows as the output passes them; only
    // while the strips run in order on one thread is "no later output row needs it" known.
    const int threads = stripThreadCount();
    CqvBitmapT<P>* consumable = CqvBitmapT<P>::castFrom(mConsumableSource);
    if (consumable != &source || mHasSourceBlock || source.isLinked()
        || !runsStripsInOrder(rowStrips(0, outputHeight, threads)))
        consumable = nullptr;
    // The first source row that output row y or any after it reads (the end of the source
    // beyond the last).
    std::vector<int> firstNeededFrom;
    if (consumable) {
        firstNeededFrom.assign(size_t(outputHeight) + 1, sourceHeight + qvBitmapBorder);
        for (int y = outputHeight - 1; y >= 0; --y) {
            const CqvContributionList& list = vertical[size_t(outputOffset + y)];
            int64_t low = firstNeededFrom[size_t(y) + 1];
            for (uint32_t k = 0; k < list.getCount(); ++k) low = std::min(low, list[k].index - sourceOffset);
            firstNeededFrom[size_t(y)] = int(low);
        }
    }
    std::atomic<bool> failed {false};
    std::atomic<bool> unreachable {false};
    // A large reduction (a thumbnail of a photo): an output row spans so many source rows that
    // the strips' rings would resample most source rows several times over (a 71-pixel
    // thumbnail of a 4000-row picture on 16 threads: three times). When the source's rows,
    // resampled along the width, take a few megabytes, each is resampled once into rows all
    // strips share, and the output rows are summed from them: the same sums, a third of the work.
    const int64_t sharedRows = int64_t(sourceHeight) + 2 * int64_t(radius);
    // (One strip resamples each row once in its ring; each further strip adds the span again.)
    if (!consumable && int64_t(threads - 1) * widest > sourceHeight / 2
        && sharedRows * rowSamples <= kSharedRowsSampleLimit) {
        std::unique_ptr<float[]> shared = allocate<float>(sharedRows * rowSamples);
        if (!shared) {
            qvDebug("CqvRenderScale::renderBitmapT : Error temporary bitmap could not be created!");
            return false;
        }
        const int firstRow = -radius, endRow = sourceHeight + radius;
        forEachRowStrip(firstRow, endRow, threads, [&](int first, int end) {
            std::unique_ptr<float[]> floats = allocate<float>(kBatch * floatsPerRow);
            if (!floats) {
                failed = true;
                return;
            }
            for (int y = first; y < end && !isStopped(); ++y) {
                float* out = shared.get() + (int64_t(y) - firstRow) * rowSamples;
                if constexpr (kBatch == 4) {
                    if (y + 4 <= end) {
                        const float* sources[4];
                        float* outs[4];
                        for (int i = 0; i < 4; ++i) {
                            float* floatRow = floats.get() + i * floatsPerRow;
                            if (!sourceRowToFloats(source, sourceRows, y + i, floatRow)) {
                                unreachable = true;
                                return;
                            }
                            sources[i] = floatRow;
                            outs[i] = out + i * rowSamples;
                        }
                        horizontalRows4<C>(sources, horizontal, outs);
                        y += 3;
                        continue;
                    }
                }
                if (!sourceRowToFloats(source, sourceRows, y, floats.get())) {
                    unreachable = true;
                    return;
                }
                horizontalRow<C>(floats.get(), horizontal, out);
            }
        });
        if (!failed && !unreachable && !isStopped()) {
            const auto sharedRow = [&](int64_t y) -> const float* {
                if (y < firstRow || y >= endRow) return zeroRow.get();
                return shared.get() + (y - firstRow) * rowSamples;
            };
            forEachRowStrip(0, outputHeight, threads, [&](int first, int end) {
                std::unique_ptr<const float*[]> rows = allocate<const float*>(std::max<uint32_t>(longest, 1));
                std::unique_ptr<float[]> weights = allocate<float>(std::max<uint32_t>(longest, 1));
                if (!rows || !weights) {
                    failed = true;
                    return;
                }
                for (int y = first; y < end && !isStopped(); ++y)
                    if (!verticalOutputRow(output, y, vertical[size_t(outputOffset + y)], sourceOffset, sharedRow,
                            rows.get(), weights.get(), rowSamples)) {
                        unreachable = true;
                        return;
                    }
            });
        }
        if (failed) qvDebug("CqvRenderScale::renderBitmapT : Error temporary bitmap could not be created!");
        if (unreachable) qvDebug("CqvRenderScale::renderBitmapT : Error: a row could not be reached!");
        return !failed && !unreachable && !isStopped();
    }
    forEachRowStrip(0, outputHeight, threads, [&](int first, int end) {
        std::unique_ptr<float[]> ring = allocate<float>(ringRows * rowSamples);
        std::unique_ptr<int64_t[]> ringTags = allocate<int64_t>(ringRows);
        std::unique_ptr<float[]> floats = allocate<float>(kBatch * floatsPerRow);
        std::unique_ptr<const float*[]> rows = allocate<const float*>(std::max<uint32_t>(longest, 1));
        std::unique_ptr<float[]> weights = allocate<float>(std::max<uint32_t>(longest, 1));
        if (!ring || !ringTags || !floats || !rows || !weights) {
            failed = true;
            return;
        }
        std::fill(ringTags.get(), ringTags.get() + ringRows, INT64_MIN);
        bool missing = false;
        auto slotOf = [&](int64_t y) { return ((y % ringRows) + ringRows) % ringRows; };
        auto intermediateRow = [&](int64_t y) -> const float* {
            if (y < -radius || y >= sourceHeight + radius) return zeroRow.get();
            const int64_t slot = slotOf(y);
            float* kept = ring.get() + slot * rowSamples;
            if (ringTags[slot] == y) return kept;
            if constexpr (kBatch == 4) {
                if (y + 4 <= sourceHeight + radius) {
                    const float* sources[4];
                    float* outs[4];
                    for (int i = 0; i < 4; ++i) {
                        float* floatRow = floats.get() + i * floatsPerRow;
                        if (!sourceRowToFloats(source, sourceRows, int(y) + i, floatRow)) {
                            missing = true;
                            return zeroRow.get();
                        }
                        sources[i] = floatRow;
                        outs[i] = ring.get() + slotOf(y + i) * rowSamples;
                    }
                    horizontalRows4<C>(sources, horizontal, outs);
                    for (int i = 0; i < 4; ++i) ringTags[slotOf(y + i)] = y + i;
                    return kept;
                }
            }
            if (!sourceRowToFloats(source, sourceRows, int(y), floats.get())) {
                missing = true;
                return zeroRow.get();
            }
            horizontalRow<C>(floats.get(), horizontal, kept);
            ringTags[slot] = y;
            return kept;
        };
        for (int y = first; y < end && !isStopped(); ++y) {
            if (!verticalOutputRow(output, y, vertical[size_t(outputOffset + y)], sourceOffset, intermediateRow,
                    rows.get(), weights.get(), rowSamples)
                || missing) {
                unreachable = true;
                return;
            }
            if (consumable) consumable->releaseRowsAbove(firstNeededFrom[size_t(y) + 1]);
        }
    });
    if (failed) qvDebug("CqvRenderScale::renderBitmapT : Error temporary bitmap could not be created!");
    if (unreachable) qvDebug("CqvRenderScale::renderBitmapT : Error: a row could not be reached!");
    return !failed && !unreachable && !isStopped();
}

template<class P>
bool CqvRenderScale::renderBitmapInPlaceT(const CqvBitmapT<P>& source, CqvBitmapT<P>& destination)
{
    constexpr int C = P::channels;
    constexpr int L = lanesOf<C>();
    using Sample = typename P::SampleType;
    if (mHasSourceBlock) {
        qvDebug(
            "CqvRenderScale::renderBitmapInPlaceT : Error: the low-memory form reads whole sources only!");
        return false;
    }
    const int sourceWidth = source.getWidth(), sourceHeight = source.getHeight();
    const int outputWidth = destination.getWidth(), outputHeight = destination.getHeight();
    if (sourceWidth == outputWidth && sourceHeight == outputHeight)
        return destination.setBlock(CqvPointT<int>(0, 0), &source);
    if (sourceWidth < outputWidth) return false;
    if (!checkTables(source, destination, "CqvRenderScale::renderBitmapInPlaceT")) return false;

    // Rows resampled along the width are rounded into the pixel type and kept in a ring that
    // holds every row one output row needs at once; each source row lands in slot row mod size.
    const int radius = source.getFilterRadius();
    const CqvWeightTable& vertical = *mVerticalWeights;
    const int outputOffset = destination.getTotalLinkOffset();
    const int64_t sourceOffset = source.getTotalLinkOffset();
    uint32_t longest = 0;
    int64_t ringRows = 0;
    verticalExtent(vertical, outputOffset, outputHeight, longest, ringRows);
    ringRows = std::max<int64_t>(ringRows, 1);
    const int64_t rowSamples = int64_t(outputWidth) * C;
    std::unique_ptr<Sample[]> ring = allocate<Sample>(ringRows * rowSamples);
    std::unique_ptr<Sample[]> zeroRow = allocate<Sample>(rowSamples);
    std::unique_ptr<int64_t[]> ringTags = allocate<int64_t>(ringRows);
    std::unique_ptr<float[]> floats = allocate<float>(int64_t(sourceWidth + 2 * qvBitmapBorder) * L);
    std::unique_ptr<float[]> resampled = allocate<float>(rowSamples);
    std::unique_ptr<const Sample*[]> rows = allocate<const Sample*>(std::max<uint32_t>(longest, 1));
    std::unique_ptr<float[]> weights = allocate<float>(std::max<uint32_t>(longest, 1));
    if (!ring || !zeroRow || !ringTags || !floats || !resampled || !rows || !weights) {
        qvDebug("CqvRenderScale::renderBitmapInPlaceT : Error: row buffers could not be created!");
        return false;
    }
    std::fill(ringTags.get(), ringTags.get() + ringRows, INT64_MIN);
    const CqvWeightTable& horizontal = *mHorizontalWeights;
    SqvSourceRows wholeRows;
    wholeRows.width = sourceWidth;
    bool unreachable = false;
    auto sourceRow = [&](int64_t y) -> const Sample* {
        if (y < -radius || y >= sourceHeight + radius) return zeroRow.get();
        const int64_t slot = ((y % ringRows) + ringRows) % ringRows;
        Sample* kept = ring.get() + slot * rowSamples;
        if (ringTags[slot] != y) {
            if (!sourceRowToFloats(source, wholeRows, int(y), floats.get())) {
                unreachable = true;
                return zeroRow.get();
            }
            horizontalRow<C>(floats.get(), horizontal, resampled.get());
            for (int64_t j = 0; j < rowSamples; ++j) kept[j] = storeSample<P>(resampled[j]);
            ringTags[slot] = y;
        }
        return kept;
    };
    // The walk follows the source rows the outputs need, so that every row is resampled once
    // and, when the destination shares the source's rows, no row is read after it was written.
    const bool bottomUp = outputHeight > sourceHeight;
    for (int step = 0; step < outputHeight; ++step) {
        if (isStopped()) return false;
        const int y = bottomUp ? outputHeight - 1 - step : step;
        if (!verticalOutputRow(destination, y, vertical[size_t(outputOffset + y)], sourceOffset, sourceRow,
                rows.get(), weights.get(), rowSamples)
            || unreachable) {
            qvDebug("CqvRenderScale::renderBitmapInPlaceT : Error: a row could not be reached!");
            return false;
        }
    }
    return !isStopped();
}

bool CqvRenderScale::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (!mHorizontalWeights || !mVerticalWeights || inputs.empty() || !inputs.front()) return false;
    const CqvBitmapBase* source = inputs.front();
    if (!output || output->getPixelTypeId() != source->getPixelTypeId()) {
        qvDebug("CqvRenderScale::renderBitmap : Error: no output bitmap of the input's pixel type!");
        return false;
    }
    return NqvBitmapDispatch::withIdTypedPair(
        source, output, false, [&](auto* typed, auto* out) { return renderBitmapT(*typed, *out); });
}

bool CqvRenderScale::renderBitmapInPlace(const CqvBitmapBase* source, CqvBitmapBase* destination)
{
    if (!mHorizontalWeights || !mVerticalWeights || !source || !destination) return false;
    if (destination->getPixelTypeId() != source->getPixelTypeId()) {
        qvDebug("CqvRenderScale::renderBitmapInPlace : Error: destination of another pixel type!");
        return false;
    }
    return NqvBitmapDispatch::withIdTypedPair(source, destination, false,
        [&](auto* typed, auto* out) { return renderBitmapInPlaceT(*typed, *out); });
}

#define QV_RENDER_SCALE_INSTANCES(Id, T, N, M)                                                               \
    template bool CqvRenderScale::renderBitmapT(                                                             \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&);                             \
    template bool CqvRenderScale::renderBitmapInPlaceT(                                                      \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&);
QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(QV_RENDER_SCALE_INSTANCES)
#undef QV_RENDER_SCALE_INSTANCES
