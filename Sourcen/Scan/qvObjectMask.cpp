#include "Scan/qvObjectMask.h"

#include "Image/qvBitmapDispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace NqvObjectMask {
namespace {
// The pixel types that have a mask: the ids 0, 1 and 3 to 7.
template<class P>
constexpr bool hasMask()
{
    constexpr int id = P::pixelTypeId;
    return id == 0 || id == 1 || (id >= 3 && id <= 7);
}

// Grid cell access as the mask rules read it: indices taken unsigned and clamped to the last
// column and row, so that -1 reaches the last cell.
struct SqvClampedCells
{
    int* cells;
    unsigned width;
    unsigned height;

    int& operator()(int x, int y) const
    {
        unsigned ux = unsigned(x), uy = unsigned(y);
        if (ux >= width) ux = width - 1;
        if (uy >= height) uy = height - 1;
        return cells[size_t(ux) + size_t(width) * size_t(uy)];
    }
};

// The gamma-corrected grey round(255 L^(1/2.2)) of a luminance 0..1. The power is monotonic, so
// a bucket of luminances whose two ends give the same grey gives it throughout: a table of the
// 65536 buckets answers at once, and only the few buckets that hold a step of the grey (about
// one in 250) ask the power itself. Same values as evaluating the power every time.
class CqvGammaGrey
{
public:
    static const CqvGammaGrey& instance()
    {
        static const CqvGammaGrey table;
        return table;
    }
    static int exact(double L) { return int(255.0 * std::pow(L, 0.45454545454545453) + 0.5); }
    int operator()(double L) const
    {
        const int bucket = mGrey[size_t(L * kBuckets)];
        return bucket >= 0 ? bucket : exact(L);
    }

private:
    static constexpr int kBuckets = 65536;
    CqvGammaGrey() : mGrey(kBuckets + 1)
    {
        int low = exact(0.0);
        for (int i = 0; i < kBuckets; ++i) {
            const int high = exact(double(i + 1) / kBuckets);
            mGrey[size_t(i)] = low == high ? low : -1;
            low = high;
        }
        mGrey[kBuckets] = exact(1.0);
    }
    std::vector<int> mGrey;
};

// Five-bin window with the largest count (the first of equals) plus 2; 0 for an empty histogram.
int backgroundPeak(const int (&histogram)[256])
{
    int best = 0, peak = 0;
    int sum = histogram[0] + histogram[1] + histogram[2] + histogram[3] + histogram[4];
    for (int k = 0; k <= 251; ++k) {
        if (k > 0) sum += histogram[k + 4] - histogram[k - 1];
        if (sum > best) {
            best = sum;
            peak = k + 2;
        }
    }
    return peak;
}
} // namespace

template<class P>
CqvGridT<int> buildObjectMaskT(const CqvBitmapT<P>& bitmap, int margin, int step, int clipType, int threshold)
{
    CqvGridT<int> out;
    const int W = bitmap.getWidth(), H = bitmap.getHeight();
    if (step < 1 || margin < 0 || W < step || H < step || !bitmap.isLegal()) return out;
    const unsigned gw = unsigned(W / step), gh = unsigned(H / step);
    CqvGridT<int> grey;
    grey.create(gw, gh, 0);
    out.create(gw, gh, 0);
    const SqvClampedCells g {grey.cells(), gw, gh};

    // Float samples may lie outside 0..1 (and be NaN): the luminance is held to 0..1 so that
    // every grey value indexes the histogram.
    constexpr double divisor = std::is_floating_point<typename P::SampleType>::value ? 1.0 : double(P::maxValue);
    constexpr int c1 = P::channels > 1 ? 1 : 0, c2 = P::channels > 2 ? 2 : 0;
    const CqvGammaGrey& gamma = CqvGammaGrey::instance();
    int maxGrey = 0, minGrey = 255;
    bool sampled = false;
    for (int y = 0; y < H; y += step) {
        const auto row = bitmap.getLineRef(y);
        int* const gridRow = &g(0, y / step);
        for (int x = 0; x < W; x += step) {
            const P& p = row[x];
            double L = (0.299 * double(p[0]) + 0.587 * double(p[c1]) + 0.114 * double(p[c2])) / divisor;
            if (!(L > 0.0)) L = 0.0;
            if (L > 1.0) L = 1.0;
            const int value = gamma(L);
            // A width that is not a multiple of the step puts the last sample on the last cell.
            gridRow[std::min(unsigned(x / step), gw - 1)] = value;
            maxGrey = std::max(maxGrey, value);
            minGrey = std::min(minGrey, value);
            sampled = true;
        }
    }
    if (!sampled || maxGrey < minGrey) {
        minGrey = 0;
        maxGrey = 255;
    }
    const int brightLimit = clipType == 3 ? maxGrey - 10 : 240;
    const int darkLimit = clipType == 3 ? minGrey + 10 : 5;

    const int w = int(gw), h = int(gh), m = margin;
    int histogram[256] = {};
    for (int y = m; y <= m + 4; ++y)
        for (int x = m; x < w; ++x) {
            ++histogram[g(x, y)];
            ++histogram[g(x, h - 1 - y)];
        }
    for (int x = m; x <= m + 4; ++x)
        for (int y = m; y < h; ++y) {
            ++histogram[g(x, y)];
            ++histogram[g(w - 1 - x, y)];
        }
    int bg = backgroundPeak(histogram);
    if (clipType == 8 && bg < 179) bg = 230;

    for (int y = 0; y < h; ++y) {
        int* const gridRow = &g(0, y);
        const bool marginRow = y < m || y >= h - m;
        for (int x = 0; x < w; ++x) {
            int& cell = gridRow[x];
            if (marginRow || x < m || x >= w - m)
                cell = bg;
            else if ((clipType == 1 || clipType == 3) && cell > brightLimit)
                cell = bg;
            else if ((clipType == 2 || clipType == 3) && cell < darkLimit)
                cell = bg;
        }
    }

    // Every sample alike: no range to stretch, the grid keeps its scale.
    const double S = maxGrey == minGrey ? 1.0 : double(255 - minGrey) / double(maxGrey - minGrey);
    const int bgS = int((bg - minGrey) * S);
    const int area = (2 * m + 1) * (2 * m + 1);
    const SqvClampedCells o {out.cells(), gw, gh};
    if (m == 0) {
        // Without a margin every cell is its own stretched value: one answer per grey level.
        int hit[256];
        for (int v = 0; v < 256; ++v) hit[v] = std::abs(int(double(v - minGrey) * S) - bgS) > threshold ? 1 : 0;
        const int* const from = grey.cells();
        int* const to = out.cells();
        for (size_t i = 0, n = size_t(gw) * size_t(gh); i < n; ++i) to[i] = hit[from[i]];
        return out;
    }
    for (int y = 0; y < h; ++y) {
        int* const outRow = &o(0, y);
        const bool marginRow = y < m || y >= h - m;
        for (int x = 0; x < w; ++x) {
            int value = bgS;
            if (!marginRow && x >= m && x < w - m) {
                int running = 0;
                for (int dy = -m; dy <= m; ++dy) {
                    const int* const source = &g(0, y + dy);
                    for (int dx = -m; dx <= m; ++dx)
                        running = int(double(running) + double(source[x + dx] - minGrey) * S);
                }
                value = running / area;
            }
            outRow[x] = std::abs(value - bgS) > threshold ? 1 : 0;
        }
    }
    return out;
}

CqvGridT<int> buildObjectMask(const CqvBitmapBase* bitmap, int margin, int step, int clipType, int threshold)
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, CqvGridT<int>(), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (hasMask<P>())
            return buildObjectMaskT<P>(*typed, margin, step, clipType, threshold);
        else
            return CqvGridT<int>();
    });
}

#define QV_OBJECT_MASK_INSTANCE(Id, T, N, M)                                                                 \
    template CqvGridT<int> buildObjectMaskT<CqvPixelT<T, N, M>>(                                             \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, int, int, int, int);
QV_OBJECT_MASK_INSTANCE(0, unsigned char, 4, 255)
QV_OBJECT_MASK_INSTANCE(1, unsigned char, 1, 255)
QV_OBJECT_MASK_INSTANCE(3, unsigned short, 4, 65535)
QV_OBJECT_MASK_INSTANCE(4, unsigned short, 3, 65535)
QV_OBJECT_MASK_INSTANCE(5, unsigned short, 1, 65535)
QV_OBJECT_MASK_INSTANCE(6, float, 4, 1)
QV_OBJECT_MASK_INSTANCE(7, float, 1, 1)
#undef QV_OBJECT_MASK_INSTANCE
} // namespace NqvObjectMask
