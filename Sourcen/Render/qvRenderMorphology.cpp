#include "Render/qvRenderMorphology.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <vector>

namespace {
// Read-only view of an int grid's cells with the grid's sizes.
struct SqvCells
{
    explicit SqvCells(const CqvGridT<int>& grid)
        : cells(grid.cells()), width(grid.cells() ? int(grid.getWidth()) : 0),
          height(grid.cells() ? int(grid.getHeight()) : 0)
    { }
    int operator()(int x, int y) const { return cells[size_t(x) + size_t(width) * size_t(y)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    const int* cells;
    int width;
    int height;
};

// A new grid of the sizes of `like`, every cell `value`; an empty grid for an empty one.
CqvGridT<int> gridLike(const SqvCells& like, int value)
{
    CqvGridT<int> grid;
    if (like.width > 0 && like.height > 0) grid.create(unsigned(like.width), unsigned(like.height), value);
    return grid;
}

// out[x] = the largest of line[x - before .. x + after] within 0 .. n - 1, by the van Herk /
// Gil-Werman scheme: running maxima from each block's start and end, blocks of the window's
// length, so three comparisons per cell whatever the window.
void windowMaxima(const int* line, size_t stride, int n, int before, int after, int* out, size_t outStride,
    std::vector<int>& padded, std::vector<int>& prefix, std::vector<int>& suffix)
{
    const int k = before + after + 1;
    const int total = n + before + after;
    const int lowest = std::numeric_limits<int>::min();
    padded.assign(size_t(total), lowest);
    for (int i = 0; i < n; ++i) padded[size_t(i + before)] = line[size_t(i) * stride];
    prefix.resize(size_t(total));
    suffix.resize(size_t(total));
    for (int b = 0; b < total; b += k) {
        const int e = std::min(b + k, total);
        prefix[size_t(b)] = padded[size_t(b)];
        for (int i = b + 1; i < e; ++i) prefix[size_t(i)] = std::max(prefix[size_t(i - 1)], padded[size_t(i)]);
        suffix[size_t(e - 1)] = padded[size_t(e - 1)];
        for (int i = e - 2; i >= b; --i) suffix[size_t(i)] = std::max(suffix[size_t(i + 1)], padded[size_t(i)]);
    }
    for (int x = 0; x < n; ++x) out[size_t(x) * outStride] = std::max(suffix[size_t(x)], prefix[size_t(x + k - 1)]);
}

// Flood fill of the cells of a 0/1 mask that a path of non-mask cells joins to the outer ring
// (the path may end on a ring cell of the mask).
CqvGridT<int> fillHolesByFlooding(const SqvCells& mask, bool eight)
{
    const int w = mask.width, h = mask.height;
    CqvGridT<int> result = gridLike(mask, 1);
    if (!result.cells()) return result;
    int* out = result.cells();
    std::vector<int> stack;
    auto reach = [&](int x, int y) {
        const size_t i = size_t(x) + size_t(w) * size_t(y);
        if (mask.cells[i] != 0 || out[i] == 0) return;
        out[i] = 0;
        stack.push_back(int(i));
    };
    // Every ring cell is where a path ends, a mask cell too (it keeps its 1).
    auto seed = [&](int x, int y) {
        const size_t i = size_t(x) + size_t(w) * size_t(y);
        if (mask.cells[i] != 0)
            stack.push_back(int(i));
        else
            reach(x, y);
    };
    for (int x = 0; x < w; ++x) {
        seed(x, 0);
        if (h > 1) seed(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        seed(0, y);
        if (w > 1) seed(w - 1, y);
    }
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
                if (mask.inside(x + dx, y + dy)) reach(x + dx, y + dy);
            }
    }
    return result;
}
} // namespace

std::vector<CqvGridT<int>> CqvRenderMorphology::createStructuringElements(int radius, int type, int value)
{
    std::vector<CqvGridT<int>> elements;
    if (radius < 0 || type < 0 || type > 4) return elements;
    const int r = radius, c = 2 * r + 1;
    CqvGridT<int> grid;
    switch (type) {
    case 0:
        grid.create(unsigned(c), unsigned(c), 0);
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                if (double(x - r) * double(x - r) + double(y - r) * double(y - r) <= double(r) * double(r))
                    grid(unsigned(x), unsigned(y)) = value;
        break;
    case 1:
        grid.create(unsigned(c), unsigned(c), 0);
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                if (std::abs(x - r) + std::abs(y - r) <= r) grid(unsigned(x), unsigned(y)) = value;
        break;
    case 2:
        grid.create(unsigned(c), unsigned(c), value);
        break;
    case 3:
        grid.create(1, unsigned(c), value);
        break;
    default: {
        grid.create(unsigned(c), unsigned(c), 0);
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                if (x == 0 || y == 0 || x == c - 1 || y == c - 1) grid(unsigned(x), unsigned(y)) = 1;
        elements.push_back(grid);
        const int n = c + 2;
        grid.create(unsigned(n), unsigned(n), 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int ring = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
                grid(unsigned(x), unsigned(y)) = ring == 0 ? 2 : ring == 1 ? 1 : 0;
            }
        mGreyMode = 1;
        break;
    }
    }
    elements.push_back(grid);
    return elements;
}

CqvGridT<int> CqvRenderMorphology::dilate(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const
{
    const SqvCells in(input), s(element);
    CqvGridT<int> result = gridLike(in, 0);
    const int mx = (s.width - 1) / 2, my = (s.height - 1) / 2;
    for (int x = 0; x < in.width; ++x)
        for (int y = 0; y < in.height; ++y) {
            bool hit = false;
            for (int i = 0; i < s.width && !hit; ++i)
                for (int k = 0; k < s.height && !hit; ++k) {
                    const int nx = x + i - mx, ny = y + k - my;
                    hit = s(i, k) == value && in.inside(nx, ny) && in(nx, ny) == value;
                }
            if (hit) result.cells()[size_t(x) + size_t(in.width) * size_t(y)] = value;
        }
    return result;
}

CqvGridT<int> CqvRenderMorphology::erode(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const
{
    const SqvCells in(input), s(element);
    CqvGridT<int> result;
    if (in.cells) result = input;
    const int mx = (s.width - 1) / 2, my = (s.height - 1) / 2;
    for (int x = 0; x < in.width; ++x)
        for (int y = 0; y < in.height; ++y) {
            if (in(x, y) != value) continue;
            bool keep = true;
            for (int i = 0; i < s.width && keep; ++i)
                for (int k = 0; k < s.height && keep; ++k) {
                    if (s(i, k) != value || s(i, k) == 0) continue;
                    const int nx = x + i - mx, ny = y + k - my;
                    keep = !in.inside(nx, ny) || in(nx, ny) == value;
                }
            if (!keep) result.cells()[size_t(x) + size_t(in.width) * size_t(y)] = 0;
        }
    return result;
}

CqvGridT<int> CqvRenderMorphology::close(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const
{
    return erode(dilate(input, element, value), element, value);
}

CqvGridT<int> CqvRenderMorphology::reconstructByErosion(
    const CqvGridT<int>& mask, CqvGridT<int>& marker, const CqvGridT<int>& element) const
{
    const SqvCells m(mask);
    const size_t count = size_t(m.width) * size_t(m.height);
    // Every round that goes on changes the sum; a bound of one round per cell stops a mask
    // that keeps it changing for ever.
    int previous = 0;
    for (size_t round = 0; round <= count; ++round) {
        CqvGridT<int> eroded = erode(marker, element, 1);
        const SqvCells e(eroded);
        if (e.width != m.width || e.height != m.height) break;
        for (size_t i = 0; i < count; ++i) eroded.cells()[i] = e.cells[i] | m.cells[i];
        marker = eroded;
        const int sum = marker.sum(0, 0, marker.getWidth() - 1, marker.getHeight() - 1);
        if (sum == previous) break;
        previous = sum;
    }
    return marker;
}

CqvGridT<int> CqvRenderMorphology::fillHoles(const CqvGridT<int>& mask, int connectivity) const
{
    if (connectivity != 4 && connectivity != 8) {
        qvDebug("CqvRenderMorphology::fillHoles : Error: connectivity %i is neither 4 nor 8!", connectivity);
        return CqvGridT<int>();
    }
    const SqvCells m(mask);
    const size_t count = size_t(m.width) * size_t(m.height);
    // A mask of 0 and 1, the common case, is filled from the outer ring in one sweep; the
    // reconstruction gives the same cells and stays for masks of other values.
    if (std::all_of(m.cells, m.cells + count, [](int v) { return v == 0 || v == 1; }))
        return fillHolesByFlooding(m, connectivity == 8);
    CqvRenderMorphology shapes;
    const CqvGridT<int> element = shapes.createStructuringElements(1, connectivity == 4 ? 0 : 2, 1).front();
    CqvGridT<int> marker = gridLike(m, 0);
    if (m.width >= 3 && m.height >= 3)
        for (int y = 1; y < m.height - 1; ++y)
            for (int x = 1; x < m.width - 1; ++x) marker.cells()[size_t(x) + size_t(m.width) * size_t(y)] = 1;
    return reconstructByErosion(mask, marker, element);
}

CqvGridT<int> CqvRenderMorphology::dilateGrey(const CqvGridT<int>& input, const CqvGridT<int>& element) const
{
    const SqvCells in(input), s(element);
    CqvGridT<int> result = gridLike(in, 0);
    if (!in.cells) return result;
    const int m0 = input.getMinimum(0, 0, input.getWidth(), input.getHeight());
    if (!s.cells) {
        std::fill(result.cells(), result.cells() + size_t(in.width) * size_t(in.height), m0);
        return result;
    }
    const int mx = (s.width - 1) / 2, my = (s.height - 1) / 2;
    int* out = result.cells();
    if (mGreyMode == 0) {
        // Flat: the largest cell of the reflected rectangle, columns x - (sw - 1 - mx) .. x + mx
        // and rows likewise; the cell itself is part of it, so the start value m0 never wins.
        // Across every row, then down every column.
        std::vector<int> across(size_t(in.width) * size_t(in.height));
        std::vector<int> padded, prefix, suffix;
        for (int y = 0; y < in.height; ++y)
            windowMaxima(in.cells + size_t(y) * size_t(in.width), 1, in.width, s.width - 1 - mx, mx,
                across.data() + size_t(y) * size_t(in.width), 1, padded, prefix, suffix);
        for (int x = 0; x < in.width; ++x)
            windowMaxima(across.data() + x, size_t(in.width), in.height, s.height - 1 - my, my, out + x,
                size_t(in.width), padded, prefix, suffix);
        return result;
    }
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            int v = m0;
            for (int i = 0; i < s.width; ++i)
                for (int k = 0; k < s.height; ++k) {
                    const int nx = x - i + mx, ny = y - k + my;
                    if (in.inside(nx, ny)) v = std::max(v, in(nx, ny) + s(i, k));
                }
            out[size_t(x) + size_t(in.width) * size_t(y)] = v;
        }
    return result;
}

template<class P>
CqvGridT<int> CqvRenderMorphology::getAreaGridT(
    const CqvBitmapT<P>& bitmap, int x0, int y0, int x1, int y1, bool flagF, int border) const
{
    CqvGridT<int> grid;
    const int w = bitmap.getWidth(), h = bitmap.getHeight();
    const int above = (border != 0 && y0 != 0) ? border : 0;
    // Rows below are taken unless the area already ends on the row past the image; from the
    // last image row on they come from the storage's border rows, which the check below keeps
    // within the stored 23.
    const int below = (border != 0 && y1 != h) ? border : 0;
    const qint64 first = qint64(y0) - above, last = qint64(y1) + below;
    // The storage holds 23 pixels around the image; nothing beyond it can be read.
    constexpr int stored = 23;
    if (border < 0 || x1 < x0 || y1 < y0 || x0 < -stored || first < -stored || qint64(x1) > qint64(w) - 1 + stored
        || last > qint64(h) - 1 + stored || !bitmap.isLegal()) {
        qvDebug("CqvRenderMorphology::getAreaGridT : Error: area (%i, %i, %i, %i) with border %i is outside the "
                "bitmap's storage!",
            x0, y0, x1, y1, border);
        return grid;
    }
    const int rows = int(last - first + 1), columns = x1 - x0 + 1;
    grid.create(unsigned(rows), unsigned(columns), 0);
    const int n = bitmap.getChannelCount();
    // The flag only decides the value of several channels (0); a single channel is its sample.
    if (flagF && n != 1) return grid;
    int* cells = grid.cells();
    for (int j = 0; j < rows; ++j) {
        const CqvSmartPixelPointer<P> row = bitmap.getLineRef(int(first) + j);
        if (row.isNull()) continue;
        for (int k = 0; k < columns; ++k) {
            const P& p = row[x0 + k];
            int v = 0;
            if (n == 1) {
                v = int(p[0]);
            } else {
                const double s1 = P::channels > 1 ? double(p[P::channels > 1 ? 1 : 0]) : 0.0;
                const double s2 = P::channels > 2 ? double(p[P::channels > 2 ? 2 : 0]) : 0.0;
                v = int(0.299 * double(p[0]) + 0.587 * s1 + 0.114 * s2);
            }
            // Grid (j, k): the row taken is the first index.
            cells[size_t(j) + size_t(rows) * size_t(k)] = v;
        }
    }
    return grid;
}

CqvGridT<int> CqvRenderMorphology::getAreaGrid(
    const CqvBitmapBase& bitmap, int x0, int y0, int x1, int y1, bool flagF, int border) const
{
    return NqvBitmapDispatch::withIdTypedBitmap(&bitmap, CqvGridT<int>(), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        constexpr int id = P::pixelTypeId;
        if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
            || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16)
            return getAreaGridT(*typed, x0, y0, x1, y1, flagF, border);
        else
            return CqvGridT<int>();
    });
}

#define QV_AREA_GRID_INSTANCE(T, N, M)                                                                       \
    template CqvGridT<int> CqvRenderMorphology::getAreaGridT(                                                \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, int, int, int, int, bool, int) const;
QV_AREA_GRID_INSTANCE(unsigned char, 4, 255)
QV_AREA_GRID_INSTANCE(unsigned char, 1, 255)
QV_AREA_GRID_INSTANCE(unsigned short, 4, 65535)
QV_AREA_GRID_INSTANCE(unsigned short, 3, 65535)
QV_AREA_GRID_INSTANCE(unsigned short, 1, 65535)
#undef QV_AREA_GRID_INSTANCE
