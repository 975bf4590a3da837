#include "Render/qvRenderFlatFilter.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

CqvRenderFlatFilter::CqvRenderFlatFilter()
{
    CqvRenderFlatFilter::reset();
}

CqvRenderFlatFilter::~CqvRenderFlatFilter() = default;

void CqvRenderFlatFilter::reset()
{
    mRadius = 0;
    mMatrix.clear();
    mLinear = false;
    setDefaultsApplied(true);
}

void CqvRenderFlatFilter::setMatrix(CqvGridT<float> matrix, int radius)
{
    if (radius < 0) radius = matrix.getWidth() == 0 ? 0 : int((matrix.getWidth() - 1u) / 2u);
    const uint64_t side = 2 * uint64_t(radius) + 1;
    try {
        if (side > UINT32_MAX) throw std::bad_alloc();
        mMatrix.create(unsigned(side), unsigned(side), 0.0f);
        for (unsigned x = 0; x < side; ++x)
            for (unsigned y = 0; y < side; ++y) mMatrix(x, y) = matrix(x, y);
        mRadius = radius;
    } catch (const std::bad_alloc&) {
        qvDebug("CqvRenderFlatFilter::setMatrix : Error: No memory for a matrix of radius %i!", radius);
        mMatrix.clear();
        mRadius = 0;
    }
    matrix.clear();
}

namespace {
// The sample stored for a weighted mean: integers clamped to 0 ... maximum and rounded half up
// (a negative weight would otherwise wrap a dark halo to white), a mean that is not a number
// gives 0; floats as computed.
template<class P>
inline typename P::SampleType storedSample(float value)
{
    using S = typename P::SampleType;
    if constexpr (P::isFloat) {
        return value;
    } else {
        // Written without branches, so that the store loops run on vectors: a value that is not
        // a number fails the first test and becomes 0.
        constexpr float top = float(P::maxValue);
        const float clamped = value > 0.0f ? value : 0.0f;
        return S(clamped < top ? clamped + 0.5f : top);
    }
}

// Samples of columns first to first + count - 1 of a row as floats, each column clamped to
// low ... high.
template<class P>
inline void rowToFloat(const P* row, int first, int count, int low, int high, float* __restrict out)
{
    constexpr int C = P::channels;
    using S = typename P::SampleType;
    // Columns low ... high are read in one run; the ones beyond repeat the edge.
    const int inside = std::clamp(low - first, 0, count), outside = std::clamp(high + 1 - first, inside, count);
    auto repeat = [&](int from, int to, const P& pixel) {
        for (int j = from; j < to; ++j)
            for (int c = 0; c < C; ++c) out[size_t(j) * C + c] = float(pixel[c]);
    };
    repeat(0, inside, row[low]);
    const S* samples = reinterpret_cast<const S*>(row + first + inside);
    for (int t = 0; t < (outside - inside) * C; ++t) out[size_t(inside) * C + t] = float(samples[t]);
    repeat(outside, count, row[high]);
}

// Writes the first `channels` samples of `pixels` pixels from acc (C floats a pixel) through
// `convert`; all samples in one run when the channels fill the pixel.
template<class Pixel, class Convert>
inline void storeSamples(const float* acc, Pixel* out, int pixels, int channels, const Convert& convert)
{
    constexpr int C = Pixel::channels;
    using S = typename Pixel::SampleType;
    if (channels == C) {
        S* samples = reinterpret_cast<S*>(out);
        for (int t = 0; t < pixels * C; ++t) samples[t] = convert(acc[t]);
        return;
    }
    for (int x = 0; x < pixels; ++x)
        for (int c = 0; c < channels; ++c) out[x][c] = convert(acc[size_t(x) * C + c]);
}

typedef float SqvFloats __attribute__((vector_size(32)));
} // namespace

// acc[s] = (...((acc[s] + w[0] * lines[0][s]) + w[1] * lines[1][s]) ...) + w[taps - 1] *
// lines[taps - 1][s]: every tap of a sample in order, so the bits do not depend on how the
// samples are grouped. Four vectors at a time keep four independent chains of additions busy.
QV_TARGET_CLONES void NqvFlatFilter::addWeightedLines(
    float* acc, const float* const* lines, const float* weights, int taps, int count)
{
    constexpr int lanes = int(sizeof(SqvFloats) / sizeof(float));
    int s = 0;
    for (; s + 4 * lanes <= count; s += 4 * lanes) {
        SqvFloats a[4], x;
        std::memcpy(a, acc + s, sizeof(a));
        for (int i = 0; i < taps; ++i) {
            const float w = weights[i];
            for (int v = 0; v < 4; ++v) {
                std::memcpy(&x, lines[i] + s + v * lanes, sizeof(x));
                a[v] += w * x;
            }
        }
        std::memcpy(acc + s, a, sizeof(a));
    }
    for (; s + lanes <= count; s += lanes) {
        SqvFloats a, x;
        std::memcpy(&a, acc + s, sizeof(a));
        for (int i = 0; i < taps; ++i) {
            std::memcpy(&x, lines[i] + s, sizeof(x));
            a += weights[i] * x;
        }
        std::memcpy(acc + s, &a, sizeof(a));
    }
    for (; s < count; ++s) {
        float a = acc[s];
        for (int i = 0; i < taps; ++i) a += weights[i] * lines[i][s];
        acc[s] = a;
    }
}
using NqvFlatFilter::addWeightedLines;

template<class P>
bool CqvRenderFlatFilter::renderBitmapLinearT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output)
{
    constexpr int C = P::channels;
    using F = CqvPixelT<float, C, P::maxValue>;
    const int width = input.getWidth(), height = input.getHeight();
    const int border = input.getFilterRadius();
    const int r = mRadius, k = 2 * r + 1;
    const int channels = std::min(C, NqvColorMode::channelCount(input.getColorMode()));
    const int e = std::min(r, border);
    if (e != r)
        qvDebug("CqvRenderFlatFilter::renderBitmapLinearT : Warning: Wanted filter radius is too high, border "
                "pixel's might not get filtered correctly.");

    CqvBitmapT<F> work;
    if (!work.createBitmap(input.getSize(), input.getColorMode(), border)) return false;

    // The middle row (across) or column (down) of the matrix and its sum, added in order.
    auto middleLine = [&](bool row, std::vector<float>& line) {
        float sum = 0.0f;
        line.resize(size_t(k));
        for (int i = 0; i < k; ++i) {
            line[size_t(i)] = row ? mMatrix(unsigned(i), unsigned(r)) : mMatrix(unsigned(r), unsigned(i));
            sum += line[size_t(i)];
        }
        return sum;
    };
    std::vector<float> across, down;
    const float acrossSum = middleLine(true, across);
    if (!(acrossSum > 0.0f)) {
        qvDebug("CqvRenderFlatFilter::renderBitmapLinearT: Error: Vertical matrix line element sum is less or "
                "equal to zero!");
        return false;
    }
    const float acrossScale = 1.0f / acrossSum;
    const int threads = stripThreadCount();

    try {
        // Across: rows -e to height + e - 1. Windows stay centred; beyond the valid border a
        // column takes the outermost valid one.
        forEachRowStrip(-e, height + e, threads, [&](int first, int end) {
            std::vector<float> line(static_cast<size_t>(width + 2 * r) * C), acc(static_cast<size_t>(width) * C);
            // Tap i reads the line from column i - r on.
            std::vector<const float*> taps(static_cast<size_t>(k));
            for (int i = 0; i < k; ++i) taps[size_t(i)] = line.data() + size_t(i) * C;
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> inRow = input.getLineRef(y);
                const CqvSmartPixelPointer<F> workRow = work.getLineRef(y);
                if (inRow.isNull() || workRow.isNull()) continue;
                rowToFloat(inRow.get(), -r, width + 2 * r, -border, width - 1 + border, line.data());
                std::fill(acc.begin(), acc.end(), 0.0f);
                addWeightedLines(acc.data(), taps.data(), across.data(), k, width * C);
                storeSamples(acc.data(), workRow.get(), width, channels, [&](float a) { return a * acrossScale; });
            }
        });

        const float downSum = middleLine(false, down);
        if (!(downSum > 0.0f)) {
            qvDebug("CqvRenderFlatFilter::renderBitmapLinearT: Error: Horizontal matrix line element sum is less "
                    "or equal zero!");
            return false;
        }
        const float downScale = 1.0f / downSum;

        // Down: output rows 0 to height - 1, columns -e to width + e - 1 (the intermediate's
        // border columns are 0). Each strip keeps a ring of the 2r + 1 intermediate rows of its
        // current window, rows beyond the valid border taking the outermost valid one.
        forEachRowStrip(0, height, threads, [&](int first, int end) {
            const int span = (width + 2 * e) * C;
            std::vector<CqvSmartPixelPointer<F>> ring(static_cast<size_t>(k));
            std::vector<const float*> taps(static_cast<size_t>(k));
            std::vector<float> acc(static_cast<size_t>(span));
            auto workRowAt = [&](int y) { return work.getLineRef(std::clamp(y, -e, height - 1 + e)); };
            for (int i = 0; i < k - 1; ++i) ring[size_t(i + 1)] = workRowAt(first - r + i);
            int oldest = 0;
            for (int y = first; y < end; ++y) {
                // The oldest handle gives way to row y + r; the window then starts after it.
                ring[size_t(oldest)] = workRowAt(y + r);
                oldest = (oldest + 1) % k;
                const CqvSmartPixelPointer<P> outRow = output.getLineRef(y);
                bool complete = !outRow.isNull();
                for (int i = 0; i < k && complete; ++i) complete = !ring[size_t(i)].isNull();
                if (!complete) continue;
                std::fill(acc.begin(), acc.end(), 0.0f);
                for (int i = 0; i < k; ++i) taps[size_t(i)] = (ring[size_t((oldest + i) % k)].get() - e)->data();
                addWeightedLines(acc.data(), taps.data(), down.data(), k, span);
                storeSamples(acc.data(), outRow.get() - e, width + 2 * e, channels,
                    [&](float a) { return storedSample<P>(a * downScale); });
            }
        });
    } catch (...) {
        // Scratch lines that cannot be had; from a worker this arrives wrapped by Qt Concurrent.
        return false;
    }
    return true;
}

template<class P>
bool CqvRenderFlatFilter::renderBitmapQuadT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output)
{
    constexpr int C = P::channels;
    const float total = mMatrix.sum(0, 0, mMatrix.getWidth() - 1, mMatrix.getHeight() - 1);
    if (!(total > 0.0f)) {
        qvDebug("CqvRenderFlatFilter::renderBitmapQuadT : Error: Matrix element sum is less or equal to zero!");
        return false;
    }
    if (input.sharesDataWith(&output)) {
        qvDebug("CqvRenderFlatFilter::renderBitmapQuadT : Error: Input and output must be different bitmaps!");
        return false;
    }
    const int width = input.getWidth(), height = input.getHeight();
    const int r = mRadius, k = 2 * r + 1;
    std::vector<float> weights(static_cast<size_t>(k) * size_t(k));
    for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) weights[size_t(dy) * size_t(k) + size_t(dx)] = mMatrix(unsigned(dx), unsigned(dy));

    try {
        // A radius beyond the storage border reads its outermost rows and columns instead.
        forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
            std::vector<float> line(static_cast<size_t>(width + 2 * r) * C), acc(static_cast<size_t>(width) * C);
            std::vector<const float*> taps(static_cast<size_t>(k));
            for (int dx = 0; dx < k; ++dx) taps[size_t(dx)] = line.data() + size_t(dx) * C;
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> outRow = output.getLineRef(y);
                if (outRow.isNull()) continue;
                std::fill(acc.begin(), acc.end(), 0.0f);
                bool complete = true;
                for (int dy = 0; dy < k && complete; ++dy) {
                    const CqvSmartPixelPointer<P> inRow
                        = input.getLineRef(std::clamp(y + dy - r, -qvBitmapBorder, height - 1 + qvBitmapBorder));
                    complete = !inRow.isNull();
                    if (!complete) break;
                    rowToFloat(inRow.get(), -r, width + 2 * r, -qvBitmapBorder, width - 1 + qvBitmapBorder,
                        line.data());
                    addWeightedLines(acc.data(), taps.data(), weights.data() + size_t(dy) * size_t(k), k, width * C);
                }
                if (!complete) continue;
                storeSamples(acc.data(), outRow.get(), width, C, [&](float a) { return storedSample<P>(a / total); });
            }
        });
    } catch (...) {
        return false;
    }
    return true;
}

template<class P>
bool CqvRenderFlatFilter::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    if (!output || inputs.empty() || !inputs.front() || mMatrix.isEmpty()) return false;
    const CqvBitmapT<P>& input = *inputs.front();
    if (input.getSize() != output->getSize()) {
        qvDebug("CqvRenderFlatFilter::renderBitmapT<> : Error: Input and ouput bitmap size are not equal!");
        return false;
    }
    if (!input.isLegal() || !output->isLegal()) return false;
    return mLinear ? renderBitmapLinearT(input, *output) : renderBitmapQuadT(input, *output);
}

bool CqvRenderFlatFilter::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) return false;
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (P::pixelTypeId == qvPixelTypeIdBiLevel)
            return false;
        else
            return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
    });
}

#define QV_RENDER_FLAT_FILTER_INSTANCE(T, N, M)                                                              \
    template bool CqvRenderFlatFilter::renderBitmapT(                                                        \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);         \
    template bool CqvRenderFlatFilter::renderBitmapLinearT(                                                  \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&);                             \
    template bool CqvRenderFlatFilter::renderBitmapQuadT(                                                    \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&);
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned char, 1, 255)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned char, 2, 255)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned char, 4, 255)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned short, 1, 65535)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned short, 2, 65535)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_FLAT_FILTER_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_FLAT_FILTER_INSTANCE(float, 1, 1)
QV_RENDER_FLAT_FILTER_INSTANCE(float, 4, 1)
// The smoothing of the float minimum/maximum bitmaps; not reached through the dispatch.
QV_RENDER_FLAT_FILTER_INSTANCE(float, 2, 1)
#undef QV_RENDER_FLAT_FILTER_INSTANCE
