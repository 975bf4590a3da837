// The closing, the edge map, the thinning and the boundary map of the min/max family.
#include "Render/qvRenderMinMax.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvSampleCast.h"
#include "Render/qvRenderMorphology.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {
using Label = CqvPixelT<int, 1, 1>;

template<class P>
using SinglePixel = CqvPixelT<typename P::SampleType, 1, P::maxValue>;

template<class P>
constexpr bool hasEdges()
{
    return P::pixelTypeId != qvPixelTypeIdBiLevel && P::pixelTypeId != qvPixelTypeIdOther;
}

// Row handles of a whole bitmap kept for one operation, with their pixel addresses.
template<class P>
struct SqvRows
{
    explicit SqvRows(const CqvBitmapT<P>& bitmap)
    {
        const int h = bitmap.isLegal() ? bitmap.getHeight() : 0;
        handles.reserve(size_t(h));
        rows.reserve(size_t(h));
        for (int y = 0; y < h; ++y) {
            handles.push_back(bitmap.getLineRef(y));
            rows.push_back(handles.back().get());
        }
    }
    bool complete() const { return std::find(rows.begin(), rows.end(), nullptr) == rows.end(); }
    P* operator[](int y) const { return rows[size_t(y)]; }

    std::vector<CqvSmartPixelPointer<P>> handles;
    std::vector<P*> rows;
};

// Whether the thinning sub-iteration takes the pixel at p, whose row is `w` labels long.
inline bool thinsAway(const int* p, size_t w, bool second)
{
    const int p2 = p[-qptrdiff(w)], p3 = p[1 - qptrdiff(w)], p4 = p[1], p5 = p[w + 1];
    const int p6 = p[w], p7 = p[w - 1], p8 = p[-1], p9 = p[-1 - qptrdiff(w)];
    const int a = (p2 == 0 && p3 == 1) + (p3 == 0 && p4 == 1) + (p4 == 0 && p5 == 1) + (p5 == 0 && p6 == 1)
        + (p6 == 0 && p7 == 1) + (p7 == 0 && p8 == 1) + (p8 == 0 && p9 == 1) + (p9 == 0 && p2 == 1);
    if (a != 1) return false;
    const qint64 b = qint64(p2) + p3 + p4 + p5 + p6 + p7 + p8 + p9;
    if (b < 2 || b > 6) return false;
    // A product is 0 exactly when one of its factors is.
    return second ? !((p2 != 0 && p4 != 0 && p8 != 0) || (p2 != 0 && p6 != 0 && p8 != 0))
                  : !((p2 != 0 && p4 != 0 && p6 != 0) || (p4 != 0 && p6 != 0 && p8 != 0));
}

// One thinning sub-iteration over rows of w labels; `marks` is the caller's buffer, reused from
// pass to pass. Returns the count of pixels it cleared. A marked pixel that is already 0 would
// stay 0, so background pixels are not looked at.
size_t thinRows(const std::vector<Label*>& rows, int w, int h, bool second, std::vector<std::pair<int, int>>& marks)
{
    marks.clear();
    if (w < 3 || h < 3) return 0;
    // Rows of the bitmap are apart in memory; the neighbours are read through a packed copy of
    // three rows.
    std::vector<int> window(size_t(3) * size_t(w));
    for (int y = 1; y < h - 1; ++y) {
        for (int i = 0; i < 3; ++i)
            std::copy(&rows[size_t(y - 1 + i)][0][0], &rows[size_t(y - 1 + i)][0][0] + w, window.data() + size_t(i) * size_t(w));
        const int* mid = window.data() + size_t(w);
        for (int x = 1; x < w - 1; ++x)
            if (mid[x] != 0 && thinsAway(mid + x, size_t(w), second)) marks.emplace_back(x, y);
    }
    for (const auto& mark : marks) rows[size_t(mark.second)][mark.first][0] = 0;
    return marks.size();
}

// Thins a 0/1 map (packed, w x h) until a cycle of both sub-iterations clears nothing, at most
// `limit` cycles; returns the cycles run. The result is that of whole passes over the map: a
// pixel whose neighbourhood has not changed since the last pass of the same kind would be
// decided as then, so each pass only looks again at the neighbours of what was cleared.
qint64 thinUntilStable(std::vector<int>& map, int w, int h, qint64 limit)
{
    if (w < 3 || h < 3) return 1;
    std::vector<int> pending[2];
    std::vector<unsigned char> queued[2];
    for (int pass = 0; pass < 2; ++pass) {
        queued[pass].assign(map.size(), 0);
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                const size_t i = size_t(x) + size_t(w) * size_t(y);
                if (map[i] == 0) continue;
                pending[pass].push_back(int(i));
                queued[pass][i] = 1;
            }
    }
    std::vector<int> marks, current;
    qint64 cycles = 0;
    while (cycles < limit) {
        ++cycles;
        size_t cleared = 0;
        for (int pass = 0; pass < 2; ++pass) {
            current.swap(pending[pass]);
            pending[pass].clear();
            marks.clear();
            for (int i : current) {
                queued[pass][size_t(i)] = 0;
                if (map[size_t(i)] != 0 && thinsAway(map.data() + i, size_t(w), pass != 0)) marks.push_back(i);
            }
            for (int i : marks) map[size_t(i)] = 0;
            for (int i : marks) {
                const int x = i % w, y = i / w;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 1 || ny < 1 || nx > w - 2 || ny > h - 2) continue;
                        const size_t n = size_t(nx) + size_t(w) * size_t(ny);
                        if (map[n] == 0) continue;
                        for (int q = 0; q < 2; ++q)
                            if (!queued[q][n]) {
                                queued[q][n] = 1;
                                pending[q].push_back(int(n));
                            }
                    }
            }
            cleared += marks.size();
        }
        if (cleared == 0) break;
    }
    return cycles;
}

// The direction of a gradient angle in degrees: 0, 45, 90 or 135 inside the open sectors, the
// angle itself on a sector bound or when it is not a number.
float quantisedDirection(float a)
{
    if ((a > -22.5f && a < 22.5f) || a > 157.5f || a < -157.5f) return 0.0f;
    if ((a > 22.5f && a < 67.5f) || (a > -157.5f && a < -112.5f)) return 45.0f;
    if ((a > 67.5f && a < 112.5f) || (a > -112.5f && a < -67.5f)) return 90.0f;
    if ((a > 112.5f && a < 157.5f) || (a > -67.5f && a < -22.5f)) return 135.0f;
    return a;
}

// The luminance of a pixel in single precision on its raw samples: c0 alone for one- and
// two-channel types (the second sample is infrared, which must not make edges).
template<class P>
inline float luminance(const P& p)
{
    if constexpr (P::channels >= 3)
        return float(p[0]) * 0.299f + float(p[1]) * 0.587f + float(p[2]) * 0.114f;
    else
        return float(p[0]) * 0.299f;
}
// The half-weight Sobel sums over three luminance rows at the columns xm, x, xp: gy the top
// row minus the bottom one, gx the left column minus the right one, in double precision.
inline void sobel(const float* t, const float* m, const float* b, int xm, int x, int xp, double& gx, double& gy)
{
    gy = 0.5 * double(t[xm]) + double(t[x]) + 0.5 * double(t[xp]) - 0.5 * double(b[xm]) - double(b[x])
        - 0.5 * double(b[xp]);
    gx = 0.5 * double(t[xm]) + double(m[xm]) + 0.5 * double(b[xm]) - 0.5 * double(t[xp]) - double(m[xp])
        - 0.5 * double(b[xp]);
}
} // namespace

template<class P>
bool CqvRenderMinMax::closeBitmap(CqvBitmapT<P>* bitmap) const
{
    using S = typename P::SampleType;
    if (!bitmap) return false;
    CqvBitmapT<Label> work;
    if (!bitmap->isLegal() || !work.createBitmap(bitmap->getSize(), EqvColorMode_Gray, 0)) {
        qvDebug("F:%s L:%i f:%s !tmpBitmap", __FILE__, __LINE__, Q_FUNC_INFO);
        return false;
    }
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    const S top = S(P::isFloat ? 1 : P::maxValue);
    const int threads = stripThreadCount();
    // Both steps go across the rows and then down, each window clamped to the image.
    std::vector<unsigned char> across(size_t(w) * size_t(h));
    auto acrossRow = [&](int y) { return across.data() + size_t(y) * size_t(w); };
    const SqvRows<P> image(*bitmap);
    const SqvRows<Label> labels(work);
    if (!image.complete() || !labels.complete()) return false;
    forEachRowStrip(0, h, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const P* in = image[y];
            unsigned char* out = acrossRow(y);
            for (int x = 0; x < w; ++x) {
                // All three read first, so that the row needs no branch per pixel.
                const bool left = in[std::max(x - 1, 0)][0] > S(0);
                const bool here = in[x][0] > S(0);
                const bool right = in[std::min(x + 1, w - 1)][0] > S(0);
                out[x] = left || here || right;
            }
        }
    });
    forEachRowStrip(0, h, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const unsigned char* a = acrossRow(std::max(y - 1, 0));
            const unsigned char* b = acrossRow(y);
            const unsigned char* c = acrossRow(std::min(y + 1, h - 1));
            Label* out = labels[y];
            for (int x = 0; x < w; ++x) out[x][0] = a[x] | b[x] | c[x];
        }
    });
    forEachRowStrip(0, h, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const Label* in = labels[y];
            unsigned char* out = acrossRow(y);
            for (int x = 0; x < w; ++x)
                out[x] = in[std::max(x - 1, 0)][0] != 0 && in[x][0] != 0 && in[std::min(x + 1, w - 1)][0] != 0;
        }
    });
    forEachRowStrip(0, h, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const unsigned char* a = acrossRow(std::max(y - 1, 0));
            const unsigned char* b = acrossRow(y);
            const unsigned char* c = acrossRow(std::min(y + 1, h - 1));
            P* out = image[y];
            for (int x = 0; x < w; ++x) out[x][0] = (a[x] & b[x] & c[x]) ? top : S(0);
        }
    });
    return true;
}

template<class P>
CqvBitmapBase* CqvRenderMinMax::edgeMapT(const CqvBitmapT<P>& input, int sensitivity) const
{
    using S = typename P::SampleType;
    using Out = SinglePixel<P>;
    using Work = CqvPixelT<float, 1, 1>;
    const float top = P::isFloat ? 1.0f : float(P::maxValue);
    auto output = std::make_unique<CqvBitmapT<Out>>();
    if (!output->createBitmap(input.getSize(), EqvColorMode_Gray, 0)) {
        qvDebug("F:%s L:%i f:%s !outBitmap", __FILE__, __LINE__, Q_FUNC_INFO);
        return nullptr;
    }
    if (sensitivity == 0) return output.release();
    const int w = input.getWidth(), h = input.getHeight();
    // The clamped magnitude of every pixel. The direction is needed only where the magnitude
    // passes the threshold, and is worked out there from the same sums.
    CqvBitmapT<Work> work;
    if (!input.isLegal() || !work.createBitmap(input.getSize(), EqvColorMode_Gray, 0)) {
        qvDebug("F:%s L:%i f:%s !tmpBitmap", __FILE__, __LINE__, Q_FUNC_INFO);
        // The caller still gets a map of its own: one without edges.
        return output.release();
    }
    const SqvRows<P> in(input);
    const SqvRows<Work> gradients(work);
    const SqvRows<Out> out(*output);
    if (!in.complete() || !gradients.complete() || !out.complete()) return nullptr;
    const int threads = stripThreadCount();

    forEachRowStrip(0, h, threads, [&](int first, int end) {
        // A ring of three luminance rows, each row computed once per strip.
        std::vector<float> lines[3];
        int stored[3] = {-1, -1, -1};
        auto luminanceRow = [&](int y) -> const float* {
            std::vector<float>& line = lines[y % 3];
            if (stored[y % 3] != y) {
                line.resize(size_t(w));
                const P* row = in[y];
                for (int x = 0; x < w; ++x) line[size_t(x)] = luminance(row[x]);
                stored[y % 3] = y;
            }
            return line.data();
        };
        for (int y = first; y < end; ++y) {
            const int ym = std::max(y - 1, 0), yp = std::min(y + 1, h - 1);
            const float* t = luminanceRow(ym);
            const float* m = luminanceRow(y);
            const float* b = luminanceRow(yp);
            Work* g = gradients[y];
            for (int x = 0; x < w; ++x) {
                double gx = 0.0, gy = 0.0;
                sobel(t, m, b, std::max(x - 1, 0), x, std::min(x + 1, w - 1), gx, gy);
                const float magnitude = float(std::sqrt(gx * gx + gy * gy));
                g[x][0] = magnitude < top ? magnitude : top;
            }
        }
    });

    // The mean is summed in row order, so that the threshold never depends on the strips.
    const float area = float(qint64(w) * qint64(h));
    double mean = 0.0;
    for (int y = 0; y < h; ++y) {
        const Work* g = gradients[y];
        for (int x = 0; x < w; ++x) mean += double(g[x][0] / area);
    }
    const float k = float(sensitivity / 2);
    const float factor = float(((25.0 - double(k)) / 25.0) * 9.95 + 0.05);
    const double threshold = double(factor) * mean;

    // The quantised direction of an inner pixel, from the sums of the first pass.
    auto direction = [&](int x, int y) {
        float t[3], m[3], b[3];
        for (int i = 0; i < 3; ++i) {
            t[i] = luminance(in[y - 1][x - 1 + i]);
            m[i] = luminance(in[y][x - 1 + i]);
            b[i] = luminance(in[y + 1][x - 1 + i]);
        }
        double gx = 0.0, gy = 0.0;
        sobel(t, m, b, 0, 1, 2, gx, gy);
        return quantisedDirection(float(double(float(std::atan(gx / gy))) * 57.29564553093965));
    };
    forEachRowStrip(0, h, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const Work* row = gradients[y];
            Out* o = out[y];
            for (int x = 0; x < w; ++x) {
                const float own = row[x][0];
                if (!(double(own) > threshold)) continue;
                const bool columnEdge = x < 1 || x > w - 2, rowEdge = y < 1 || y > h - 2;
                if (columnEdge && rowEdge) {
                    if constexpr (P::isFloat)
                        o[x][0] = S(own);
                    else
                        o[x][0] = NqvSample::truncateSaturated<S>(own, 0.0, double(P::maxValue));
                    continue;
                }
                int x1 = x - 1, y1 = y, x2 = x + 1, y2 = y;
                if (columnEdge) {
                    x1 = x2 = x;
                    y1 = y - 1;
                    y2 = y + 1;
                } else if (!rowEdge) {
                    const float d = direction(x, y);
                    if (d == 0.0f) {
                        x1 = x2 = x;
                        y1 = y - 1;
                        y2 = y + 1;
                    } else if (d == 45.0f) {
                        y1 = y - 1;
                        y2 = y + 1;
                    } else if (d == 135.0f) {
                        x1 = x + 1;
                        x2 = x - 1;
                        y1 = y - 1;
                        y2 = y + 1;
                    }
                }
                const bool weaker = gradients[y1][x1][0] > own || gradients[y2][x2][0] > own;
                o[x][0] = weaker ? S(0) : S(top);
            }
        }
    });
    // Without room for its own work bitmap the closing leaves the suppressed edges as they are:
    // still a map of the edges, only with gaps unclosed.
    closeBitmap(output.get());
    return output.release();
}

CqvBitmapBase* CqvRenderMinMax::edgeMap(const CqvBitmapBase* bitmap, int sensitivity) const
{
    bool supported = false;
    CqvBitmapBase* result
        = NqvBitmapDispatch::withIdTypedBitmap(bitmap, static_cast<CqvBitmapBase*>(nullptr), [&](auto* typed) {
              using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
              if constexpr (hasEdges<P>()) {
                  supported = true;
                  return edgeMapT(*typed, sensitivity);
              } else {
                  return static_cast<CqvBitmapBase*>(nullptr);
              }
          });
    if (!supported) qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
    return result;
}

void CqvRenderMinMax::thinBitmap(CqvBitmapT<Label>* map, int pass) const
{
    if (!map || !map->isLegal()) return;
    const SqvRows<Label> rows(*map);
    if (!rows.complete()) return;
    std::vector<std::pair<int, int>> marks;
    thinRows(rows.rows, map->getWidth(), map->getHeight(), pass != 0, marks);
}

int CqvRenderMinMax::thinToSkeleton(CqvBitmapT<Label>* map) const
{
    if (!map || !map->isLegal()) return 0;
    const int w = map->getWidth(), h = map->getHeight();
    const qint64 pixels = qint64(w) * qint64(h);
    // The pending lists index pixels with ints.
    if (pixels > qint64(INT_MAX)) return 0;
    const SqvRows<Label> rows(*map);
    if (!rows.complete()) return 0;
    // Thinning only clears pixels, so a cycle that cleared none leaves the map as the previous
    // one did; a bound of one cycle per pixel stops anything else.
    std::vector<int> packed(size_t(pixels), 0);
    for (int y = 0; y < h; ++y) std::copy(&rows[y][0][0], &rows[y][0][0] + w, packed.data() + size_t(y) * size_t(w));
    const qint64 cycles = thinUntilStable(packed, w, h, pixels + 1);
    for (int y = 0; y < h; ++y)
        std::copy(packed.data() + size_t(y) * size_t(w), packed.data() + size_t(y + 1) * size_t(w), &rows[y][0][0]);
    return int(std::min<qint64>(cycles, INT_MAX));
}

void CqvRenderMinMax::getDifferenceGrid(
    const CqvBitmapT<Label>* a, const CqvBitmapT<Label>* b, CqvGridT<int>* grid) const
{
    if (!a || !b || !grid || a->getSize() != b->getSize()) return;
    const int w = a->getWidth(), h = a->getHeight();
    grid->clear();
    if (w < 1 || h < 1) return;
    grid->create(unsigned(w), unsigned(h), 0);
    int* cells = grid->cells();
    for (int y = 0; y < h; ++y) {
        const CqvSmartPixelPointer<Label> ra = a->getLineRef(y), rb = b->getLineRef(y);
        if (ra.isNull() || rb.isNull()) continue;
        for (int x = 0; x < w; ++x)
            cells[size_t(x) + size_t(w) * size_t(y)] = int(std::llabs(qint64(ra[x][0]) - qint64(rb[x][0])));
    }
}

template<class P>
CqvBitmapBase* CqvRenderMinMax::boundaryMapT(const CqvBitmapT<P>& input, int radius)
{
    using S = typename P::SampleType;
    using Out = SinglePixel<P>;
    mBoundaryCycles = 0;
    mBoundaryContours = 0;
    const int w = input.getWidth(), h = input.getHeight();
    auto output = std::make_unique<CqvBitmapT<Out>>();
    if (!output->createBitmap(input.getSize(), EqvColorMode_Gray, 0)) {
        qvDebug("F:%s L:%i f:%s !outBitmap", __FILE__, __LINE__, Q_FUNC_INFO);
        return nullptr;
    }
    CqvBitmapT<Label> skeleton;
    if (radius < 0 || !input.isLegal() || !skeleton.createBitmap(input.getSize(), EqvColorMode_Gray, 0)) {
        qvDebug("F:%s L:%i f:%s !tmpBitmap", __FILE__, __LINE__, Q_FUNC_INFO);
        return nullptr;
    }
    const SqvRows<Label> skel(skeleton);
    const SqvRows<Out> out(*output);
    if (!skel.complete() || !out.complete()) return nullptr;
    const S fill = S(P::isFloat ? 1 : P::maxValue);

    // Channel 0 not 0 is foreground (a float NaN too), away from the margin.
    for (qint64 y = qint64(radius) + 1; y < qint64(h) - radius - 1; ++y) {
        const CqvSmartPixelPointer<P> row = input.getLineRef(int(y));
        if (row.isNull()) continue;
        for (qint64 x = qint64(radius) + 1; x < qint64(w) - radius - 1; ++x)
            skel[int(y)][x][0] = !(row[int(x)][0] == S(0)) ? 1 : 0;
    }

    mBoundaryCycles = thinToSkeleton(&skeleton);
    const qint64 pixels = qint64(w) * qint64(h);
    qint64 skeletonPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) skeletonPixels += skel[y][x][0] > 0 ? 1 : 0;

    static const int stepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static const int stepY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    std::vector<unsigned char> inContour(size_t(pixels), 0);
    auto index = [w](int x, int y) { return size_t(x) + size_t(w) * size_t(y); };
    std::vector<CqvPointT<int>> contour;
    CqvRenderMorphology morphology;
    const qint64 stepLimit = 8 * skeletonPixels;

    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (skel[sy][sx][0] == 0) continue;
            ++mBoundaryContours;
            const CqvPointT<int> start(sx, sy);
            contour.assign(1, start);
            inContour[index(sx, sy)] = 1;
            int minX = sx, maxX = sx, minY = sy, maxY = sy;
            CqvPointT<int> second(-1, -1), current = start;
            bool closed = false;
            int d = 5;
            for (qint64 steps = 0;; ++steps) {
                if (steps >= stepLimit) {
                    qvDebug("F:%s L:%i f:%s contour not closed after %lli steps", __FILE__, __LINE__, Q_FUNC_INFO,
                        static_cast<long long>(steps));
                    closed = false;
                    break;
                }
                int k = -1;
                CqvPointT<int> next;
                for (int t = 0; t < 8; ++t) {
                    const int dir = (d + t) % 8;
                    const int nx = current.x + stepX[dir], ny = current.y + stepY[dir];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || skel[ny][nx][0] <= 0) continue;
                    k = dir;
                    next = CqvPointT<int>(nx, ny);
                    break;
                }
                if (k < 0) break;
                if (next == second) {
                    closed = current == start;
                    break;
                }
                if (!inContour[index(next.x, next.y)]) {
                    if (current == start) second = next;
                    contour.push_back(next);
                    inContour[index(next.x, next.y)] = 1;
                    minX = std::min(minX, next.x);
                    maxX = std::max(maxX, next.x);
                    minY = std::min(minY, next.y);
                    maxY = std::max(maxY, next.y);
                }
                current = next;
                d = (k % 2 == 0) ? (k + 7) % 8 : (k + 6) % 8;
            }

            const bool accepted = closed && contour.size() >= 8 && maxX > minX && maxY > minY
                && double(float(maxX - minX)) <= 0.3 * double(float(w))
                && double(float(maxY - minY)) <= 0.3 * double(float(h));
            if (accepted) {
                CqvGridT<int> frame;
                frame.create(unsigned(maxX - minX + 3), unsigned(maxY - minY + 3), 0);
                for (const CqvPointT<int>& p : contour) frame(unsigned(p.x - minX + 1), unsigned(p.y - minY + 1)) = 1;
                CqvGridT<int> filled = morphology.fillHoles(frame, 4);
                for (int y = minY; y <= maxY; ++y)
                    for (int x = minX; x <= maxX; ++x)
                        if (filled(unsigned(x - minX + 1), unsigned(y - minY + 1)) > 0) {
                            out[y][x][0] = fill;
                            skel[y][x][0] = 0;
                        }
            }
            for (const CqvPointT<int>& p : contour) {
                skel[p.y][p.x][0] = 0;
                inContour[index(p.x, p.y)] = 0;
            }
            contour.clear();
        }
    return output.release();
}

CqvBitmapBase* CqvRenderMinMax::boundaryMap(const CqvBitmapBase* bitmap, int radius)
{
    bool supported = false;
    CqvBitmapBase* result = nullptr;
    if (radius >= 0)
        result = NqvBitmapDispatch::withIdTypedBitmap(bitmap, static_cast<CqvBitmapBase*>(nullptr), [&](auto* typed) {
            using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
            if constexpr (hasEdges<P>()) {
                supported = true;
                return boundaryMapT(*typed, radius);
            } else {
                return static_cast<CqvBitmapBase*>(nullptr);
            }
        });
    if (!supported) qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
    return result;
}

#define QV_EDGES_INSTANCE(T, N, M)                                                                           \
    template CqvBitmapBase* CqvRenderMinMax::edgeMapT(const CqvBitmapT<CqvPixelT<T, N, M>>&, int) const;     \
    template CqvBitmapBase* CqvRenderMinMax::boundaryMapT(const CqvBitmapT<CqvPixelT<T, N, M>>&, int);
QV_EDGES_INSTANCE(unsigned char, 4, 255)
QV_EDGES_INSTANCE(unsigned char, 1, 255)
QV_EDGES_INSTANCE(unsigned char, 2, 255)
QV_EDGES_INSTANCE(unsigned short, 4, 65535)
QV_EDGES_INSTANCE(unsigned short, 3, 65535)
QV_EDGES_INSTANCE(unsigned short, 1, 65535)
QV_EDGES_INSTANCE(unsigned short, 2, 65535)
QV_EDGES_INSTANCE(float, 4, 1)
QV_EDGES_INSTANCE(float, 1, 1)
#undef QV_EDGES_INSTANCE
template bool CqvRenderMinMax::closeBitmap(CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>*) const;
template bool CqvRenderMinMax::closeBitmap(CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>*) const;
template bool CqvRenderMinMax::closeBitmap(CqvBitmapT<CqvPixelT<float, 1, 1>>*) const;
