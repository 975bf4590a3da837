#include "Render/qvRenderFlatFilter.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <cstdint>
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
        constexpr float top = float(P::maxValue);
        if (!(value > 0.0f)) return S(0);
        if (value >= top) return S(P::maxValue);
        return S(value + 0.5f);
    }
}

// Samples of columns first to first + count - 1 of a row as floats, each column clamped to
// low ... high.
template<class P>
inline void rowToFloat(const P* row, int first, int count, int low, int high, float* __restrict out)
{
    constexpr int C = P::channels;
    for (int j = 0; j < count; ++j, out += C) {
        const P& pixel = row[std::clamp(first + j, low, high)];
        for (int c = 0; c < C; ++c) out[c] = float(pixel[c]);
    }
}

// acc[s] += weight * source[s]: one tap over a line of samples.
inline void addWeighted(float* __restrict acc, const float* __restrict source, float weight, int count)
{
    for (int s = 0; s < count; ++s) acc[s] += weight * source[s];
}
} // namespace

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
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> inRow = input.getLineRef(y);
                const CqvSmartPixelPointer<F> workRow = work.getLineRef(y);
                if (inRow.isNull() || workRow.isNull()) continue;
                rowToFloat(inRow.get(), -r, width + 2 * r, -border, width - 1 + border, line.data());
                std::fill(acc.begin(), acc.end(), 0.0f);
                for (int i = 0; i < k; ++i)
                    addWeighted(acc.data(), line.data() + size_t(i) * C, across[size_t(i)], width * C);
                F* out = workRow.get();
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < channels; ++c) out[x][c] = acc[size_t(x) * C + c] * acrossScale;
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
                for (int i = 0; i < k; ++i) {
                    const F* row = ring[size_t((oldest + i) % k)].get() - e;
                    addWeighted(acc.data(), row->data(), down[size_t(i)], span);
                }
                P* out = outRow.get() - e;
                for (int x = 0; x < width + 2 * e; ++x)
                    for (int c = 0; c < channels; ++c)
                        out[x][c] = storedSample<P>(acc[size_t(x) * C + c] * downScale);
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
                    for (int dx = 0; dx < k; ++dx)
                        addWeighted(acc.data(), line.data() + size_t(dx) * C,
                            weights[size_t(dy) * size_t(k) + size_t(dx)], width * C);
                }
                if (!complete) continue;
                P* out = outRow.get();
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < C; ++c) out[x][c] = storedSample<P>(acc[size_t(x) * C + c] / total);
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
#undef QV_RENDER_FLAT_FILTER_INSTANCE
