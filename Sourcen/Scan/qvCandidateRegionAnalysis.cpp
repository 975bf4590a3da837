/*
 * Decides from a region's size in centimetres how to look for pictures in it, and returns them as
 * quadrilaterals in prescan pixels. The region is turned upright and measured; cells and strips
 * are then copied out of the prescan into zeroed work images, searched there, and the finds are
 * shifted and turned back. Other regions go through the outline search, either on the whole bitmap
 * or on a derotated crop. Extraction and the way back must use the same angle, centre and top left
 * corner, or the results land beside the pictures.
 */
#include "Scan/qvCandidateRegionAnalysis.h"

#include "Base/qvSingleton.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRotateBitmap.h"
#include "Scan/qvFilmStripSegmentation.h"
#include "Scan/qvRegionOutlines.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace NqvCandidateRegionAnalysis {
namespace {
using namespace NqvQuadGeometry;

// Nominal picture sizes in centimetres, single-precision values widened to double as the
// found frames of stored sessions were measured with them.
constexpr double kSlideWidth = 3.5, kSlideHeight = 2.299999952316284;
constexpr double kMountWidth = 6.800000190734863, kMountHeight = 5.050000190734863;
constexpr double kNarrowLong = 3.5999999046325684, kNarrowShort = 2.4000000953674316;
// Narrow pictures lie with the long edge along the film, wide ones with the long edge across it,
// which is why the short narrow edge and the long wide edge equal the film widths below.
constexpr double kWideLong = 5.800000190734863, kWideShort = 4.199999809265137;
constexpr double kNarrowFilm = 2.4000000953674316, kWideFilm = 5.800000190734863;

// Row-major 32-bit work image, zeroed, with its line length in bytes.
struct SqvBuffer
{
    // Both sides must be positive. The zeroed pixels matter because extraction leaves those
    // without a usable source unwritten.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    SqvBuffer(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0u) { }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(pixels.data()); }
    int bytesPerLine() const { return 4 * width; }
};

Point plus(const Point& a, const Point& b)
{
    return Point(a.x + b.x, a.y + b.y);
}

// The quadrilateral moved by `shift` and turned by -theta about `centre`, appended when it
// has four corners.
void appendBack(std::vector<Polygon>& out, const Polygon& q, const Point& shift, double theta, const Point& centre)
{
    // Undoes extractRotatedRegion: adding the top left corner leads from work image to upright
    // region, and the opposite turn about the same centre leads back to the prescan.
    if (q.size() != 4) return;
    Polygon moved;
    for (const Point& p : q) moved.push_back(plus(p, shift));
    out.push_back(rotatePoints(moved, -theta, centre));
}

// The prescan as a 32-bit ARGB image; null when the bitmap cannot be shown.
QImage prescanImage(const CqvBitmapBase* bitmap)
{
    QImage image = bitmap->toQImage(0.0);
    // The work images and the extraction calls count on four bytes per pixel, so other formats are
    // converted.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

std::vector<Polygon> analyzeCells(const Polygon& region, const Polygon& b, double theta, const QImage& image,
    double ppcm, double cellWidthCm, double cellHeightCm, int columns, int rows, double pw, double ph)
{
    std::vector<Polygon> result;
    // Cells have a fixed size counted from the upright top left corner, and the margin m is cut
    // off on all four sides. At 100 pixels per cm a 5 cm cell has 500 pixels and m is 30, so the
    // first column reads 30 to 470 and the second 530 to 970.
    const int cellW = truncToInt(cellWidthCm * ppcm), cellH = truncToInt(cellHeightCm * ppcm);
    const int m = truncToInt(ppcm * 0.3);
    // Truncated, not rounded: at 100 pixels per cm the slide size becomes 350 by 229, as its
    // height comes to 229.999995.
    const Point nominal(truncToInt(pw * ppcm), truncToInt(ph * ppcm));
    const Point c = integerCentroid(b);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const int x1 = i * cellW + m, x2 = (i + 1) * cellW - m;
            const int y1 = m + j * cellH, y2 = m + j * cellH + cellH - 2 * m;
            // All cells have the same size, so at a very low resolution they are skipped together.
            if (x2 <= x1 || y2 <= y1) continue;
            const Point TL = plus(b[0], Point(x1, y1)), BR = plus(b[0], Point(x2, y2));
            SqvBuffer cell(x2 - x1, y2 - y1);
            extractRotatedRegion(image.constBits(), image.width(), image.height(), image.bytesPerLine(), cell.bytes(),
                cell.width, cell.height, cell.bytesPerLine(), 4, TL, BR, c, Point(-TL.x, -TL.y), theta);
            for (const Polygon& q :
                findPictureInCell(cell.bytes(), cell.width, cell.height, cell.bytesPerLine(), Point(), nominal, true))
                appendBack(result, q, TL, theta, c);
        }
    const int cells = columns * rows;
    // Each searched cell yields one picture. If none was searched, a grid of two or more cells
    // returns the region itself, while a single cell leaves the list empty.
    if (int(result.size()) < cells - 1 || int(result.size()) > cells) result.push_back(region);
    return result;
}

std::vector<Polygon> analyzeStrip(Polygon b, double theta, const QImage& image, double ppcm, double pw, double ph,
    double filmWidth, bool vertical)
{
    std::vector<Polygon> result;
    Polygon r;
    double theta2 = 0.0;
    if (unrotateQuadrilateral(b, r, theta2)) {
        // Narrowed about the strip's middle to the film's width.
        const int half = truncToInt(ppcm * filmWidth * 0.5);
        // A vertical strip is narrowed in x, a horizontal one in y. At 100 pixels per cm a 2.4 cm
        // film gives a half width of 120, so a middle at 300 becomes 180 to 420. The low side
        // stops at 0; the high side may pass the image, where extraction writes nothing.
        const int centre = vertical ? (r[0].x + r[1].x) / 2 : (r[1].y + r[2].y) / 2;
        const int low = std::max(centre - half, 0), high = centre + half;
        if (vertical) {
            r[0].x = r[3].x = low;
            r[1].x = r[2].x = high;
        } else {
            r[0].y = r[1].y = low;
            r[2].y = r[3].y = high;
        }
        b = rotatePoints(r, -theta2);
    }
    const Point TL = b[0], BR = b[2];
    const int W = BR.x - TL.x, H = BR.y - TL.y;
    if (W < 1 || H < 1) return result;
    // Taken after the narrowing, as both the extraction and appendBack turn about this point.
    const Point c = integerCentroid(b);
    SqvBuffer strip(W, H);
    extractRotatedRegion(image.constBits(), image.width(), image.height(), image.bytesPerLine(), strip.bytes(), W, H,
        strip.bytesPerLine(), 4, TL, BR, c, Point(-TL.x, -TL.y), theta);
    const Point nominal(truncToInt(pw * ppcm), truncToInt(ph * ppcm));
    for (const Polygon& q : NqvFilmStripSegmentation::segmentFilmStrip(
             strip.bytes(), W, H, strip.bytesPerLine(), Point(), nominal, vertical))
        appendBack(result, q, TL, theta, c);
    return result;
}

std::vector<Polygon> analyzeWhole(const CqvBitmapBase* bitmap, double ppcm, int mode)
{
    Polygon box;
    const std::vector<Polygon> found
        = NqvRegionOutlines::findRegionRectangles(bitmap, Point(), mode + 10, 1, 25, &box, nullptr);
    const Polygon* best = nullptr;
    double bestProduct = 0.0;
    for (const Polygon& q : found) {
        if (q.size() != 4) continue;
        const double F = pointDistance(q[0], q[1]) / ppcm, G = pointDistance(q[1], q[2]) / ppcm;
        // One side needs 2 cm and the other 3 cm, whichever way round: 2.1 by 3.2 passes, 2.5 by
        // 2.5 does not.
        if (!((F >= 2.0 && G >= 3.0) || (F >= 3.0 && G >= 2.0))) continue;
        // The strict comparison keeps the first of equally large finds. The pointer stays valid
        // because found is not changed any more.
        if (!best || F * G > bestProduct) {
            best = &q;
            bestProduct = F * G;
        }
    }
    if (best) return {*best};
    // With no plausible picture, the box reported by the outline search stands in, provided it has
    // four corners.
    if (box.size() == 4) return {box};
    return {};
}

std::vector<Polygon> analyzeCrop(const Polygon& region, const CqvBitmapBase* bitmap, double ppcm, int mode, double d, double e)
{
    CqvPolygonD corners;
    for (const Point& p : region) corners.append(CqvPointD(p.x, p.y));
    CqvRotatedRectD rect;
    if (!corners.toRotatedRect(&rect)) return {};
    // Pulled in by a tenth of a centimetre, so that the region's own edge is less likely to be
    // found again as an outline.
    rect.inflate(-0.1 * ppcm, -0.1 * ppcm);
    const CqvRectT<int> bounds(0, 0, bitmap->getWidth(), bitmap->getHeight());
    // A region whose shrunk bounding box leaves the bitmap is not cropped, and the empty list
    // keeps it as it is.
    if (!isRectInside(rect.boundingRect(), bounds, 0.0, 0.0)) return {};

    CqvRectD placement;
    double angle = 0.0;
    std::vector<Polygon> found;
    Point offset, centre;
    {
        // The crop is owned here and freed at the end of the block, before the finds are sorted
        // out.
        const std::unique_ptr<CqvBitmapBase> crop(createDerotatedBitmap(bitmap, rect, &placement, &angle));
        if (!crop) return {};
        const CqvPointD topLeft = placement.getLeftTop();
        const CqvPointD middle((placement.left + placement.right) * 0.5, (placement.top + placement.bottom) * 0.5);
        offset = Point(truncToInt(topLeft.x), truncToInt(topLeft.y));
        centre = Point(truncToInt(middle.x), truncToInt(middle.y));
        // The offset puts the finds into the coordinates of the placement, so that they can be
        // turned about its middle below.
        found = NqvRegionOutlines::findRegionRectangles(crop.get(), offset, mode + 10, 1, 25, nullptr, nullptr);
    }
    std::vector<Polygon> candidates;
    double sum = 0.0;
    for (const Polygon& q : found) {
        if (q.size() != 4) continue;
        // Area in square centimetres; finds of 3 or less are dropped and do not count towards the
        // sum.
        const double area = pointDistance(q[1], q[2]) * pointDistance(q[0], q[1]) / (ppcm * ppcm);
        if (!(area > 3.0)) continue;
        // The angle comes in degrees and is converted to radians for the turn back to the prescan.
        candidates.push_back(rotatePoints(q, angle * 0.017453292519943278, centre));
        sum += area;
    }
    if (sum > d * e) return candidates;
    const bool filmScanner = CqvSingleton<CqvFilterOptions>::instance().isFilmScanner();
    // On a film scanner in modes 0 to 2 a fifth of the region's area is enough: for 10 by 8 cm the
    // finds must total more than 16 square centimetres.
    if (filmScanner && mode >= 0 && mode <= 2 && sum > 0.2 * d * e) return candidates;
    return {};
}
} // namespace

std::vector<Polygon> analyzeCandidateRegion(
    const Polygon& region, const CqvBitmapBase* bitmap, double ppcm, int mode, bool wholeAnalysis)
{
    Polygon b;
    double theta = 0.0;
    // Written as a negated comparison so that a NaN resolution is refused as well; all sizes below
    // are divided by it.
    if (!bitmap || !(ppcm > 0.0) || !unrotateQuadrilateral(region, b, theta)) return {};
    const double d = pointDistance(b[0], b[1]) / ppcm, e = pointDistance(b[1], b[2]) / ppcm;
    const float df = float(d), ef = float(e);
    if (wholeAnalysis) return analyzeWhole(bitmap, ppcm, mode);

    const int rd = roundHalfAwayFromZero(df), re = roundHalfAwayFromZero(ef);
    // Sides are rounded to whole centimetres first, so 10.3 by 14.8 counts as 10 by 15 and gives 2
    // columns and 3 rows. The lower limit keeps 0 from passing as a multiple of 5.
    const bool grid = rd > 4 && re > 4 && rd % 5 == 0 && re % 5 == 0;
    const bool mount = 7.6000000000000005 < double(df) && double(df) < 9.6 && 6.0 < double(ef) && double(ef) < 7.5;
    const bool narrowH = isNarrowHorizontalStrip(df, ef), narrowV = isNarrowVerticalStrip(df, ef);
    const bool wideH = isWideHorizontalStrip(df, ef), wideV = isWideVerticalStrip(df, ef);
    if (grid || mount || narrowH || narrowV || wideH || wideV) {
        // The prescan image is made only for the cases that read its pixels.
        const QImage image = prescanImage(bitmap);
        if (image.isNull()) return {};
        if (grid)
            return analyzeCells(region, b, theta, image, ppcm, 5.0, 5.0, rd / 5, re / 5, kSlideWidth, kSlideHeight);
        // The whole region is one cell here, so its measured size takes the place of the 5 cm.
        if (mount) return analyzeCells(region, b, theta, image, ppcm, d, e, 1, 1, kMountWidth, kMountHeight);
        if (narrowH) return analyzeStrip(b, theta, image, ppcm, kNarrowLong, kNarrowShort, kNarrowFilm, false);
        if (narrowV) return analyzeStrip(b, theta, image, ppcm, kNarrowShort, kNarrowLong, kNarrowFilm, true);
        if (wideH) return analyzeStrip(b, theta, image, ppcm, kWideShort, kWideLong, kWideFilm, false);
        return analyzeStrip(b, theta, image, ppcm, kWideLong, kWideShort, kWideFilm, true);
    }
    // Regions this small are not cropped and searched again.
    if (d <= 1.5 || e <= 1.5) return {};
    return analyzeCrop(region, bitmap, ppcm, mode, d, e);
}

bool extractRotatedRegion(const unsigned char* src, int srcWidth, int srcHeight, int srcBytesPerLine,
    unsigned char* dst, int dstWidth, int dstHeight, int dstBytesPerLine, int bytesPerPixel, Point topLeft,
    Point bottomRight, const Point& centre, const Point& offset, double angle)
{
    // The corners are copies, so putting them in order does not touch the caller's points.
    if (topLeft.x > bottomRight.x) std::swap(topLeft.x, bottomRight.x);
    if (topLeft.y > bottomRight.y) std::swap(topLeft.y, bottomRight.y);
    // The source position relative to the centre, turned by -angle, in sixteenths of a pixel.
    const float c16 = 16.0f * float(std::cos(angle)), s16 = 16.0f * float(std::sin(angle));
    // Clipping the loops here keeps every write inside dst, so the inner loop needs no check of
    // the destination.
    const int yFirst = std::max(topLeft.y, -offset.y), yEnd = std::min(bottomRight.y, dstHeight - offset.y);
    const int xFirst = std::max(topLeft.x, -offset.x), xEnd = std::min(bottomRight.x, dstWidth - offset.x);
    for (int y = yFirst; y < yEnd; ++y) {
        unsigned char* const row = dst + size_t(y + offset.y) * size_t(dstBytesPerLine);
        const float v = float(y - centre.y);
        for (int x = xFirst; x < xEnd; ++x) {
            const float u = float(x - centre.x);
            const int X = truncToInt(u * c16 + v * s16 + 0.5f);
            const int Y = truncToInt(-u * s16 + v * c16 + 0.5f);
            // The shift rounds down and the mask below gives a fraction from 0 to 15, also for
            // negative values: -5 splits into -1 and 11, that is -1 + 11/16 = -5/16.
            const int sx = centre.x + (X >> 4), sy = centre.y + (Y >> 4);
            // Interpolation also reads the next pixel and the next line; the upper limits keep
            // both inside the source.
            if (sx < 2 || sy < 2 || sx > srcWidth - 2 || sy > srcHeight - 2) continue;
            const int fx = X & 15, fy = Y & 15;
            // The four weights add up to 256, and the 128 added below rounds to nearest. For fx =
            // 4 and fy = 8 they are 96, 32, 96 and 32.
            const int w00 = (16 - fx) * (16 - fy), w10 = fx * (16 - fy), w01 = (16 - fx) * fy, w11 = fx * fy;
            const unsigned char* const s0 = src + size_t(sy) * size_t(srcBytesPerLine) + size_t(sx) * size_t(bytesPerPixel);
            const unsigned char* const s1 = s0 + srcBytesPerLine;
            unsigned char* const out = row + size_t(x + offset.x) * size_t(bytesPerPixel);
            for (int k = 0; k < bytesPerPixel; ++k)
                out[k] = (unsigned char)((w00 * s0[k] + w10 * s0[k + bytesPerPixel] + w01 * s1[k]
                                             + w11 * s1[k + bytesPerPixel] + 128)
                    / 256);
        }
    }
    return true;
}

std::vector<Polygon> findPictureInCell(unsigned char* cell, int w, int h, int bytesPerLine, const Point& origin,
    const Point& nominal, bool tryTurned)
{
    const int B = std::abs(nominal.x - origin.x), D = std::abs(nominal.y - origin.y);
    const auto window = [](int x, int y, int bw, int bh) {
        return std::vector<Polygon> {Polygon {Point(x, y), Point(x + bw, y), Point(x + bw, y + bh), Point(x, y + bh)}};
    };
    // Without pixels the nominal window at the cell's corner is the answer, so callers get one
    // quadrilateral in this case too.
    if (!cell || w < 1 || h < 1) return window(0, 0, B, D);
    // Width of the border sample, 3 percent of width plus height: 26 for a cell of 440 by 440.
    // Below a sum of 34 it is 0, the histograms stay empty and the tables leave tones unchanged.
    const int n = int(double(float(w + h)) * 0.03);
    const auto pixelAt = [&](int x, int y) -> unsigned char* { return cell + size_t(y) * size_t(bytesPerLine) + size_t(x) * 4; };

    // 3 and 4. The border tone: the most frequent value of each component in the border sample.
    int histogram[3][256] = {};
    const auto count = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const unsigned char* p = pixelAt(x, y);
        ++histogram[0][p[2]];
        ++histogram[1][p[1]];
        ++histogram[2][p[0]];
    };
    // The sample consists of the two top corners and, in the next loop, the top and bottom bands
    // between them.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) count(x, y);
        for (int x = std::max(w - n, 0); x < w; ++x) count(x, y);
    }
    for (int x = n + 1; x <= w - n - 2; ++x) {
        for (int y = 0; y < n; ++y) count(x, y);
        for (int y = std::max(h - n, 0); y < h; ++y) count(x, y);
    }
    // 5. Stretched so that the border tone becomes 0 (tones inverted above 127): tables per
    // component, red, green, blue.
    unsigned char table[3][256];
    for (int c = 0; c < 3; ++c) {
        int peak = 0;
        for (int v = 1; v < 256; ++v)
            if (histogram[c][v] > histogram[c][peak]) peak = v;
        // Odd for every peak, so it cannot be 0. With a peak of 10 it is 235 and tone 100 becomes
        // 97; with a peak of 200 it is -145 and tone 100 becomes 175. Either way tones far from
        // the border score high, whether the border is dark or bright.
        const double denominator = 255.0 - 2.0 * peak;
        for (int v = 0; v < 256; ++v) {
            const double stretched = std::trunc(v * 255.0 / denominator + peak * -255.0 / denominator);
            table[c][v] = (unsigned char)std::max(0.0, std::min(255.0, stretched));
        }
    }
    // Scores sum every second row and column of a window, so the pixels fall into four classes
    // by the parity of their column and row; a summed-area table per class gives a window's
    // score in four reads (integer sums, exact).
    const int halfW = (w + 1) / 2, halfH = (h + 1) / 2;
    std::vector<std::uint64_t> tables[2][2];
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px) tables[py][px].assign(size_t(halfW + 1) * size_t(halfH + 1), 0u);
    // One extra row and column of zeros stand for the empty sum, so windows at the edge need no
    // special case.
    const size_t stride = size_t(halfW) + 1;
    for (int y = 0; y < h; ++y) {
        unsigned char* p = pixelAt(0, y);
        for (int x = 0; x < w; ++x, p += 4) {
            p[2] = table[0][p[2]];
            p[1] = table[1][p[1]];
            p[0] = table[2][p[0]];
        }
    }
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px) {
            std::vector<std::uint64_t>& t = tables[py][px];
            for (int j = 0; 2 * j + py < h; ++j) {
                std::uint64_t rowSum = 0;
                const unsigned char* p = pixelAt(px, 2 * j + py);
                // Steps two pixels of four bytes at a time. Alpha is neither stretched nor summed.
                for (int i = 0; 2 * i + px < w; ++i, p += 8) {
                    rowSum += std::uint64_t(p[0]) + p[1] + p[2];
                    t[size_t(j + 1) * stride + size_t(i + 1)] = t[size_t(j) * stride + size_t(i + 1)] + rowSum;
                }
            }
        }
    const auto score = [&](int x, int y, int bw, int bh) {
        // For x = 5 and a width of 7 the columns are 5, 7, 9 and 11: the odd class, entries 2 to
        // 5, read as the difference of sums 6 and 2. Unsigned wrap in between cancels out.
        const std::vector<std::uint64_t>& t = tables[y & 1][x & 1];
        const size_t i0 = size_t(x >> 1), j0 = size_t(y >> 1);
        const size_t i1 = i0 + size_t((bw + 1) / 2), j1 = j0 + size_t((bh + 1) / 2);
        return t[j1 * stride + i1] - t[j0 * stride + i1] - t[j1 * stride + i0] + t[j0 * stride + i0];
    };
    std::uint64_t best = 0;
    int bestX = 0, bestY = 0;
    bool turned = false;
    const auto search = [&](int bw, int bh, bool asTurned) {
        // Searches the middle half of the free room. With w = 440 and a width of 350, x0 is 22 and
        // x runs from 22 to 67. A window larger than the cell gives an empty loop.
        const int x0 = (w - bw) / 4, y0 = (h - bh) / 4;
        for (int x = x0; x < w - x0 - bw; ++x)
            for (int y = y0; y < h - y0 - bh; ++y) {
                if (x < 0 || y < 0) continue;
                const std::uint64_t s = score(x, y, bw, bh);
                // Strictly greater: the first of equal windows stays, and upright wins a tie with
                // turned. If nothing scores above 0, the upright window at the corner is returned.
                if (s > best) {
                    best = s;
                    bestX = x;
                    bestY = y;
                    turned = asTurned;
                }
            }
    };
    search(B, D, false);
    if (tryTurned) search(D, B, true);
    return turned ? window(bestX, bestY, D, B) : window(bestX, bestY, B, D);
}
} // namespace NqvCandidateRegionAnalysis
