#include "Scan/qvFilmStripSegmentation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace NqvFilmStripSegmentation {
namespace {
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

struct SqvStrip
{
    const unsigned char* image;
    int width;
    int height;
    int bytesPerLine;
    bool vertical;

    std::uint32_t at(int along, int across) const
    {
        const int x = vertical ? across : along, y = vertical ? along : across;
        return reinterpret_cast<const std::uint32_t*>(image + size_t(y) * size_t(bytesPerLine))[x];
    }
};

inline int redOf(std::uint32_t v) { return int((v >> 16) & 255u); }
inline int greenOf(std::uint32_t v) { return int((v >> 8) & 255u); }
inline int blueOf(std::uint32_t v) { return int(v & 255u); }

inline bool isBlackOrWhite(std::uint32_t v)
{
    const int r = redOf(v), g = greenOf(v), b = blueOf(v);
    return (r < 10 && g < 10 && b < 10) || (r >= 246 && g >= 246 && b >= 246);
}

// What a pixel adds to a window's count: one for looking like the gap, one for near-black or
// near-white (a pixel can count twice).
inline unsigned windowWeight(std::uint32_t v, const int gap[3], float variation)
{
    const float dr = float(redOf(v) - gap[0]), dg = float(greenOf(v) - gap[1]), db = float(blueOf(v) - gap[2]);
    return (dr * dr + dg * dg + db * db < variation ? 1u : 0u) + (isBlackOrWhite(v) ? 1u : 0u);
}

// The summed-area table of the window weights in image coordinates: a window's count in four
// reads, equal to counting it pixel by pixel (the counts are integers; uint32 differences stay
// exact while a window holds fewer than 2^31 pixels, which an image always does).
class CqvWeightTable
{
public:
    CqvWeightTable(const SqvStrip& strip, const int gap[3], float variation)
        : mStride(size_t(strip.width) + 1), mTable(mStride * (size_t(strip.height) + 1), 0u)
    {
        for (int y = 0; y < strip.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(strip.image + size_t(y) * size_t(strip.bytesPerLine));
            std::uint32_t* const above = &mTable[size_t(y) * mStride];
            std::uint32_t* const here = above + mStride;
            std::uint32_t rowSum = 0;
            for (int x = 0; x < strip.width; ++x) {
                rowSum += windowWeight(row[x], gap, variation);
                here[x + 1] = above[x + 1] + rowSum;
            }
        }
    }
    // The weights of columns x0 .. x1 - 1 and rows y0 .. y1 - 1.
    std::uint32_t sum(int x0, int y0, int x1, int y1) const
    {
        return mTable[size_t(y1) * mStride + size_t(x1)] - mTable[size_t(y0) * mStride + size_t(x1)]
            - mTable[size_t(y1) * mStride + size_t(x0)] + mTable[size_t(y0) * mStride + size_t(x0)];
    }

private:
    size_t mStride;
    std::vector<std::uint32_t> mTable;
};

// Calls visit(along, across) for every window of the search in its order: for vertical strips
// the across offset outside, for horizontal ones the along position.
template<class Visit>
void forEachWindow(int alongFirst, int alongEnd, int acrossLast, bool vertical, const Visit& visit)
{
    if (vertical) {
        for (int c = 0; c <= acrossLast; ++c)
            for (int p = alongFirst; p < alongEnd; ++p) visit(p, c);
    } else {
        for (int p = alongFirst; p < alongEnd; ++p)
            for (int c = 0; c <= acrossLast; ++c) visit(p, c);
    }
}

unsigned directCount(const SqvStrip& strip, int p, int c, int L, int C, const int gap[3], float variation)
{
    unsigned count = 0;
    for (int a = p; a < p + L; ++a)
        for (int k = c; k < c + C; ++k) count += windowWeight(strip.at(a, k), gap, variation);
    return count;
}

// The sums of red, green and blue over along a0 .. a1 - 1 and across c0 .. c1 - 1, in single
// precision.
void componentSums(const SqvStrip& strip, int a0, int a1, int c0, int c1, float sum[3])
{
    sum[0] = sum[1] = sum[2] = 0.0f;
    for (int a = a0; a < a1; ++a)
        for (int k = c0; k < c1; ++k) {
            const std::uint32_t v = strip.at(a, k);
            sum[0] += float(redOf(v));
            sum[1] += float(greenOf(v));
            sum[2] += float(blueOf(v));
        }
}

Polygon windowQuad(int p, int c, int L, int C, bool vertical)
{
    if (vertical) return Polygon {Point(c, p), Point(c + C, p), Point(c + C, p + L), Point(c, p + L)};
    return Polygon {Point(p, c), Point(p + L, c), Point(p + L, c + C), Point(p, c + C)};
}
} // namespace

std::vector<Polygon> segmentFilmStrip(const unsigned char* image, int W, int H, int bytesPerLine,
    const Point& origin, const Point& nominal, bool vertical)
{
    std::vector<Polygon> pictures;
    if (!image || W < 1 || H < 1 || bytesPerLine < 4 * W) return pictures;
    const SqvStrip strip {image, W, H, bytesPerLine, vertical};
    const int fw = std::min(std::abs(nominal.x - origin.x), W);
    const int fh = std::min(std::abs(nominal.y - origin.y), H);
    const int len = vertical ? H : W, wid = vertical ? W : H;
    int L = vertical ? fh : fw;
    const int C = vertical ? fw : fh;
    // A picture without length or width can be placed nowhere (and would never move the scan).
    if (L < 1 || C < 1) return pictures;

    // 1. Start of content on the centre line.
    const int centre = int(wid * 0.5);
    int s = 0;
    while (s < len - 1 && isBlackOrWhite(strip.at(s, centre))) ++s;
    if (len - s < L) return pictures;

    // 2. Gap search range.
    const bool roomForRange = vertical ? 1.5 * L + 3 + s <= len : len >= s + 3 + 2 * L;
    const int R = roomForRange ? int(1.5 * L) : len - 3;
    const int positionEnd = std::min(s + R, len - 2); // the three lines from p lie inside

    // 3 and 4. The most uniform block of three lines is the gap.
    const int q0 = int(wid * 0.25), qn = int(wid * 0.5);
    const int n = 3 * qn;
    float best = float(n) * 585225.0f;
    int g = 0;
    int gap[3] = {0, 0, 0};
    if (n > 0) {
        for (int p = s; p < positionEnd; ++p) {
            float sum[3];
            componentSums(strip, p, p + 3, q0, q0 + qn, sum);
            const float mean[3] = {sum[0] / float(n), sum[1] / float(n), sum[2] / float(n)};
            float V = 0.0f;
            for (int a = p; a < p + 3; ++a)
                for (int k = q0; k < q0 + qn; ++k) {
                    const std::uint32_t v = strip.at(a, k);
                    const float dr = float(redOf(v)) - mean[0], dg = float(greenOf(v)) - mean[1],
                                db = float(blueOf(v)) - mean[2];
                    V += dr * dr + dg * dg + db * db;
                }
            if (V < best) {
                best = V;
                g = p;
                for (int c = 0; c < 3; ++c) gap[c] = int(mean[c]);
            }
        }
    }

    // 5. The picture before the gap; one of no length (a gap at the start, or none found) is
    // not a picture.
    int pos = s;
    if (g < s + L) {
        if (g > s) pictures.push_back(windowQuad(s, (wid - C) / 2, g - s, C, vertical));
        pos = g;
    }

    // 6. Stepping.
    int step = int(float(L) * 0.3f);
    const unsigned A = unsigned(C) * unsigned(L);
    const CqvWeightTable table(strip, gap, best);
    while (pos + step < len) {
        if (pos + step + L > len) {
            step = len - pos - L;
            if (step < 5) {
                step = 5;
                L = len - pos - 5;
            }
        }
        unsigned bestCount = A;
        int keptP = -1, keptC = 0;
        forEachWindow(pos, pos + step, wid - C, vertical, [&](int p, int c) {
            const unsigned k = vertical ? table.sum(c, p, c + C, p + L) : table.sum(p, c, p + L, c + C);
            if (k < bestCount) {
                bestCount = k;
                keptP = p;
                keptC = c;
            }
        });
        if (keptP < 0) {
            // No window below the start count: the scan moves on by a picture, emitting none.
            pos += L;
            continue;
        }
        float sum[3];
        componentSums(strip, keptP, keptP + L, keptC, keptC + C, sum);
        const float mean[3] = {sum[0] / float(A), sum[1] / float(A), sum[2] / float(A)};
        pos = keptP + L;
        const bool dark = mean[0] < 10.0f && mean[1] < 10.0f && mean[2] < 10.0f;
        const bool bright = mean[0] > 245.0f && mean[1] > 245.0f && mean[2] > 245.0f;
        if (!dark && !bright) pictures.push_back(windowQuad(keptP, keptC, L, C, vertical));
    }
    return pictures;
}

std::vector<unsigned> directWindowCounts(const unsigned char* image, int width, int height, int bytesPerLine,
    int L, int C, int alongFirst, int alongEnd, bool vertical, const int gapColour[3], float gapVariation)
{
    const SqvStrip strip {image, width, height, bytesPerLine, vertical};
    std::vector<unsigned> counts;
    forEachWindow(alongFirst, alongEnd, (vertical ? width : height) - C, vertical,
        [&](int p, int c) { counts.push_back(directCount(strip, p, c, L, C, gapColour, gapVariation)); });
    return counts;
}

std::vector<unsigned> tableWindowCounts(const unsigned char* image, int width, int height, int bytesPerLine,
    int L, int C, int alongFirst, int alongEnd, bool vertical, const int gapColour[3], float gapVariation)
{
    const SqvStrip strip {image, width, height, bytesPerLine, vertical};
    const CqvWeightTable table(strip, gapColour, gapVariation);
    std::vector<unsigned> counts;
    forEachWindow(alongFirst, alongEnd, (vertical ? width : height) - C, vertical, [&](int p, int c) {
        counts.push_back(vertical ? table.sum(c, p, c + C, p + L) : table.sum(p, c, p + L, c + C));
    });
    return counts;
}
} // namespace NqvFilmStripSegmentation
