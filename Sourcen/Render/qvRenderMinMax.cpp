#include "Render/qvRenderMinMax.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>

CqvRenderMinMax::CqvRenderMinMax() = default;

CqvRenderMinMax::~CqvRenderMinMax()
{
    CqvRenderMinMax::reset();
}

void CqvRenderMinMax::reset()
{
    mRadius = 2;
}

namespace {
// The extremes of a window are taken with the van Herk/Gil-Werman scheme: the line is cut into
// blocks of the window's length k; a running extreme from each block's start (prefix) and one
// from its end (suffix) give the extreme of any window of k as the suffix at its first element
// joined with the prefix at its last one: three comparisons per element whatever the radius.
// Minima and maxima are exact, so the result equals a plain scan of every window.
template<class S>
inline S lower(S a, S b)
{
    return b < a ? b : a;
}
template<class S>
inline S higher(S a, S b)
{
    return a < b ? b : a;
}

// Joins two rows of (minimum, maximum) pairs into `out`.
template<class Q>
inline void joinRows(const Q* __restrict a, const Q* __restrict b, Q* __restrict out, int width)
{
    for (int x = 0; x < width; ++x) {
        out[x][0] = lower(a[x][0], b[x][0]);
        out[x][1] = higher(a[x][1], b[x][1]);
    }
}

template<class P>
using MinMaxPixel = CqvPixelT<typename P::SampleType, 2, P::maxValue>;
} // namespace

template<class P>
CqvBitmapBase* CqvRenderMinMax::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs)
{
    using S = typename P::SampleType;
    using Q = MinMaxPixel<P>;
    constexpr int C = P::channels;
    // The searches start at the type maximum and 0 and take only strictly smaller or greater
    // samples, so a float sample that is not a number never takes part.
    const S top = S(P::isFloat ? 1 : P::maxValue);
    const S bottom = S(0);

    if (inputs.empty() || !inputs.front()) return nullptr;
    const CqvBitmapT<P>& input = *inputs.front();
    const int r = mRadius;
    if (r < 0 || !input.isLegal() || input.getFilterRadius() < r) return nullptr;
    const int width = input.getWidth(), height = input.getHeight();

    auto result = std::make_unique<CqvBitmapT<Q>>();
    auto work = std::make_unique<CqvBitmapT<Q>>();
    if (!result->createBitmap(input.getSize(), EqvColorMode_GrayIR, 0)
        || !work->createBitmap(input.getSize(), EqvColorMode_GrayIR, input.getFilterRadius()))
        return nullptr;

    const int mode = input.getColorMode();
    const int considered = std::min(C, mode == EqvColorMode_Lab ? 1 : NqvColorMode::channelCount(mode));
    const int k = 2 * r + 1;
    const int threads = stripThreadCount();
    // Rows of the work bitmap that could not be had are left out of every window, and output
    // rows whose window needed one stay as created.
    std::vector<char> missing(static_cast<size_t>(height + 2 * r), 0);

    try {
        // Across: rows -r to height + r - 1 of the input into the work bitmap.
        forEachRowStrip(-r, height + r, threads, [&](int first, int end) {
            const int n = width + 2 * r;
            const size_t count = size_t(n);
            std::vector<S> lo(count), hi(count), loSuffix(count), hiSuffix(count);
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> inRow = input.getLineRef(y);
                const CqvSmartPixelPointer<Q> workRow = work->getLineRef(y);
                if (inRow.isNull() || workRow.isNull()) {
                    missing[size_t(y + r)] = 1;
                    continue;
                }
                const S* in = reinterpret_cast<const S*>(inRow.get() - r);
                for (int i = 0; i < n; ++i, in += C) {
                    S l = top, h = bottom;
                    for (int c = 0; c < considered; ++c) {
                        const S s = in[c];
                        if (s < l) l = s;
                        if (s > h) h = s;
                    }
                    lo[size_t(i)] = l;
                    hi[size_t(i)] = h;
                }
                for (int b = 0; b < n; b += k) {
                    const int e = std::min(b + k, n);
                    loSuffix[size_t(e - 1)] = lo[size_t(e - 1)];
                    hiSuffix[size_t(e - 1)] = hi[size_t(e - 1)];
                    for (int i = e - 2; i >= b; --i) {
                        loSuffix[size_t(i)] = lower(lo[size_t(i)], loSuffix[size_t(i + 1)]);
                        hiSuffix[size_t(i)] = higher(hi[size_t(i)], hiSuffix[size_t(i + 1)]);
                    }
                    // The prefixes overwrite the reduced values, which the suffixes no longer need.
                    for (int i = b + 1; i < e; ++i) {
                        lo[size_t(i)] = lower(lo[size_t(i - 1)], lo[size_t(i)]);
                        hi[size_t(i)] = higher(hi[size_t(i - 1)], hi[size_t(i)]);
                    }
                }
                Q* out = workRow.get();
                for (int x = 0; x < width; ++x) {
                    out[x][0] = lower(loSuffix[size_t(x)], lo[size_t(x + 2 * r)]);
                    out[x][1] = higher(hiSuffix[size_t(x)], hi[size_t(x + 2 * r)]);
                }
            }
        });

        // Down: output rows 0 to height - 1 from work rows y - r to y + r.
        forEachRowStrip(0, height, threads, [&](int first, int end) {
            Q neutral;
            neutral[0] = top;
            neutral[1] = bottom;
            const std::vector<Q> neutralRow(static_cast<size_t>(width), neutral);
            // Handles of work rows first - r to end - 1 + r, kept alive for the whole strip.
            const int rowCount = end - first + 2 * r;
            std::vector<CqvSmartPixelPointer<Q>> handles(static_cast<size_t>(rowCount));
            std::vector<const Q*> rows(static_cast<size_t>(rowCount));
            // gaps[i]: missing rows among the first i rows of the strip's range.
            std::vector<int> gaps(static_cast<size_t>(rowCount) + 1, 0);
            for (int i = 0; i < rowCount; ++i) {
                const int y = first - r + i;
                bool gap = missing[size_t(y + r)] != 0;
                if (!gap) {
                    handles[size_t(i)] = work->getLineRef(y);
                    gap = handles[size_t(i)].isNull();
                }
                rows[size_t(i)] = gap ? neutralRow.data() : handles[size_t(i)].get();
                gaps[size_t(i) + 1] = gaps[size_t(i)] + (gap ? 1 : 0);
            }
            std::vector<Q> suffix(static_cast<size_t>(k) * size_t(width));
            std::vector<Q> prefix(static_cast<size_t>(width));
            auto suffixRow = [&](int i) { return suffix.data() + size_t(i) * size_t(width); };
            // Blocks of k rows start at the first window's top row (strip index 0).
            for (int b = 0; b + first < end; b += k) {
                std::copy(rows[size_t(b + k - 1)], rows[size_t(b + k - 1)] + width, suffixRow(k - 1));
                for (int i = k - 2; i >= 0; --i) joinRows(rows[size_t(b + i)], suffixRow(i + 1), suffixRow(i), width);
                for (int i = 0; i < k; ++i) {
                    const int y = first + b + i;
                    if (y >= end) break;
                    if (i == 1)
                        std::copy(rows[size_t(b + k)], rows[size_t(b + k)] + width, prefix.data());
                    else if (i > 1)
                        joinRows(prefix.data(), rows[size_t(b + k + i - 1)], prefix.data(), width);
                    if (gaps[size_t(b + i + k)] != gaps[size_t(b + i)]) continue;
                    const CqvSmartPixelPointer<Q> outRow = result->getLineRef(y);
                    if (outRow.isNull()) continue;
                    if (i == 0)
                        std::copy(suffixRow(0), suffixRow(0) + width, outRow.get());
                    else
                        joinRows(suffixRow(i), prefix.data(), outRow.get(), width);
                }
            }
        });
    } catch (...) {
        // Scratch lines that cannot be had; from a worker this arrives wrapped by Qt Concurrent.
        return nullptr;
    }
    return result.release();
}

CqvBitmapBase* CqvRenderMinMax::createMinMaxBitmap(const std::vector<const CqvBitmapBase*>& inputs)
{
    if (inputs.empty() || !inputs.front()) return nullptr;
    return NqvBitmapDispatch::byPixelTypeId(
        inputs.front()->getPixelTypeId(), static_cast<CqvBitmapBase*>(nullptr), [&](auto pixel) {
            using P = decltype(pixel);
            constexpr int id = P::pixelTypeId;
            if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
                || id == qvPixelTypeIdGray16 || id == qvPixelTypeIdRGBAFloat || id == qvPixelTypeIdGrayFloat)
                return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs));
            else
                return static_cast<CqvBitmapBase*>(nullptr);
        });
}

bool CqvRenderMinMax::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (!output) return false;
    output->reset(false);
    std::unique_ptr<CqvBitmapBase> result(createMinMaxBitmap(inputs));
    if (!result) return false;
    output->swapData(result.get());
    // An output of another pixel type takes nothing; the result then still holds its pixels,
    // and the caller must not take the empty output for a result.
    return !result->isLegal();
}

void CqvRenderMinMax::createGaussianKernel(
    unsigned radius, CqvGridT<float>& grid, double factor, bool fromLarger, bool normalise)
{
    try {
        if (!(factor > 0.0)) {
            qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
            grid.create(1, 1, 1.0f);
            return;
        }
        if (fromLarger) {
            CqvGridT<float> larger;
            createGaussianKernel(radius + 1, larger, factor, false, false);
            larger -= larger(0, 0);
            const unsigned n = 2 * radius + 1;
            larger.getSubGrid(grid, 1, 1, n + 1, n + 1);
        } else if (radius == 0) {
            // exp(-0 / 0): the one weight of a window of one pixel.
            grid.create(1, 1, 1.0f);
        } else {
            const unsigned n = 2 * radius + 1;
            const double divisor = double(radius) * double(radius) * factor * 0.5;
            grid.create(n, n, 0.0f);
            for (unsigned y = 0; y < n; ++y)
                for (unsigned x = 0; x < n; ++x) {
                    const double dx = double(x) - double(radius), dy = double(y) - double(radius);
                    grid(x, y) = float(std::exp(-((dx * dx + dy * dy) / divisor)));
                }
        }
        if (normalise) grid /= grid.sum(0, 0, grid.getWidth() - 1, grid.getHeight() - 1);
    } catch (const std::bad_alloc&) {
        // A radius beyond any memory: an empty grid, which the filters refuse.
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        grid.clear();
    }
}

#define QV_RENDER_MIN_MAX_INSTANCE(T, N, M)                                                                  \
    template CqvBitmapBase* CqvRenderMinMax::renderBitmapT(const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&);
QV_RENDER_MIN_MAX_INSTANCE(unsigned char, 4, 255)
QV_RENDER_MIN_MAX_INSTANCE(unsigned char, 1, 255)
QV_RENDER_MIN_MAX_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_MIN_MAX_INSTANCE(unsigned short, 1, 65535)
QV_RENDER_MIN_MAX_INSTANCE(float, 4, 1)
QV_RENDER_MIN_MAX_INSTANCE(float, 1, 1)
#undef QV_RENDER_MIN_MAX_INSTANCE
