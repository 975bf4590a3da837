/*
 * Turns a bitmap into rotated frame rectangles. collectCandidates gathers quadrilaterals in
 * pixels, filterBySizeAndOverlap drops the small and the covered ones, and toPhysical converts the
 * rest to the bitmap's physical unit. findFrameCandidates and analyzeFrameDistances share this
 * path and differ in how they choose among the candidates, while findFrameCandidatesStep skips the
 * collecting and analyses the whole bitmap as one region. Size limits are in centimetres, so each
 * search first derives ppcm from the resolution. The abort flag is polled between the steps, and a
 * search that sees it set returns an empty vector.
 */
#include "Scan/qvFrameCandidates.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPolygonT.h"
#include "Scan/qvCandidateRegionAnalysis.h"
#include "Scan/qvRegionOutlines.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace NqvFrameCandidates {
namespace {
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

bool aborted(const std::atomic<bool>* abort)
{
    // Relaxed order is enough because the flag guards no other data; only its own value is read.
    return abort && abort->load(std::memory_order_relaxed);
}

double pixelsPerCentimetre(const CqvSizeD& resolution)
{
    // One mean value serves both axes: 300 x 300 dpi gives 118.11 pixels per centimetre, 300 x 600
    // dpi gives 177.17. With unequal axes the lengths derived from it are therefore
    // approximations.
    return (resolution.width + resolution.height) * 0.5 / 2.54;
}

// The mode table: the analysis mode before the border test, the sub-mode of the region
// analysis, the mask threshold and whether the border test runs.
struct SqvModeRecipe
{
    int analysisMode;
    int subMode;
    int threshold;
    bool borderTest;
};

SqvModeRecipe recipeOf(int mode)
{
    switch (mode) {
    case 0:
    case 4:
        return {0, 0, 25, false};
    case 5:
    case 7:
        return {1, 1, 25, false};
    case 6:
        return {0, 0, 50, false};
    case 8:
        return {8, 8, 50, true};
    // Modes 1, 2, 3 and 99 arrive here and keep their number; 99 has to stay 99 for
    // collectCandidates to take its candidates unchanged.
    default:
        return {mode, mode, 25, true};
    }
}

// The distance between corners a and b in centimetres. The indices are not checked, so callers
// test for four corners first.
float sideOf(const Polygon& q, int a, int b, double ppcm)
{
    return float(NqvQuadGeometry::pointDistance(q[size_t(a)], q[size_t(b)]) / ppcm);
}

QImage displayImage(const CqvBitmapBase* bitmap)
{
    QImage image = bitmap->toQImage(0.0);
    // checkBorderTone reads four bytes per pixel with blue first; another format would be misread.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

// checkBorderTone on the display image of the bitmap. The sample lies in the five top and the
// five bottom rows, so only those are shown (the display of a pixel does not depend on the
// rest); the whole image when the rows overlap or a legal area hides some.
bool borderToneOf(const CqvBitmapBase* bitmap, int mode)
{
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    if (h < 10 || bitmap->hasLegalRect()) {
        const QImage image = displayImage(bitmap);
        return !image.isNull() && checkBorderTone(image.constBits(), image.width(), image.height(), image.bytesPerLine(), mode);
    }
    // From here h is at least 10, so the two five-row blocks share no row.
    const std::unique_ptr<CqvBitmapBase> top(bitmap->getBlock(CqvRectT<int>(0, 0, w, 5), 0));
    const std::unique_ptr<CqvBitmapBase> bottom(bitmap->getBlock(CqvRectT<int>(0, h - 5, w, h), 0));
    if (!top || !bottom) return false;
    const QImage topImage = displayImage(top.get()), bottomImage = displayImage(bottom.get());
    if (topImage.isNull() || bottomImage.isNull()) return false;
    std::vector<std::uint32_t> rows(size_t(w) * 10);
    // The top block fills rows 0 to 4 and the bottom block rows 5 to 9. In a picture of height 10
    // checkBorderTone takes its bottom sample from h - 5 = 5 onwards, which are exactly the last
    // five rows of the bitmap.
    for (int y = 0; y < 5; ++y) {
        std::memcpy(&rows[size_t(y) * size_t(w)], topImage.constScanLine(y), size_t(w) * 4);
        std::memcpy(&rows[size_t(y + 5) * size_t(w)], bottomImage.constScanLine(y), size_t(w) * 4);
    }
    return checkBorderTone(reinterpret_cast<const unsigned char*>(rows.data()), w, 10, 4 * w, mode);
}

// Steps 1 to 4 of the search: the border tone, the region rectangles and their expansion.
// False when aborted.
bool collectCandidates(const CqvBitmapBase* bitmap, double ppcm, int mode, const std::atomic<bool>* abort,
    std::vector<Polygon>& kept)
{
    const SqvModeRecipe recipe = recipeOf(mode);
    // A positive tone test changes only this local value to 3. recipe.subMode keeps 1 or 2 for the
    // later calls of analyzeCandidateRegion.
    int analysisMode = recipe.analysisMode;
    // The tone decides only in modes 1 and 2; for the others checkBorderTone is false at once.
    if (recipe.borderTest && (mode == 1 || mode == 2) && borderToneOf(bitmap, mode)) analysisMode = 3;
    const std::vector<Polygon> candidates = NqvRegionOutlines::findRegionRectangles(
        bitmap, Point(), analysisMode, 1, recipe.threshold, nullptr, abort);
    if (aborted(abort)) return false;

    // Each candidate is copied, since growQuadrilateral changes it in place and it is then moved
    // into the kept list.
    for (Polygon p : candidates) {
        if (analysisMode == 99) {
            kept.push_back(std::move(p));
        } else if (analysisMode == 0) {
            // One millimetre in pixels with a minus sign: at 300 dpi, -0.1 * 118.11 is rounded to
            // about -12.
            NqvQuadGeometry::growQuadrilateral(p, NqvQuadGeometry::roundToInt(-0.1 * ppcm));
            kept.push_back(std::move(p));
        } else if (analysisMode == 8) {
            NqvQuadGeometry::growQuadrilateral(p, 0);
            kept.push_back(std::move(p));
        } else {
            const std::vector<Polygon> inner
                = NqvCandidateRegionAnalysis::analyzeCandidateRegion(p, bitmap, ppcm, recipe.subMode, false);
            // Nothing found inside means the candidate is kept undivided instead of being lost.
            if (inner.empty()) {
                kept.push_back(std::move(p));
                continue;
            }
            for (const Polygon& q : inner) {
                // A narrow strip is analysed once more, one level deep only: the second result is
                // taken without another strip test. If it is empty, the strip itself stays. The
                // corner count is tested first because sideOf reads corners 0 to 2.
                if (q.size() == 4 && NqvQuadGeometry::isNarrowStrip(sideOf(q, 0, 1, ppcm), sideOf(q, 1, 2, ppcm))) {
                    const std::vector<Polygon> strip
                        = NqvCandidateRegionAnalysis::analyzeCandidateRegion(q, bitmap, ppcm, recipe.subMode, false);
                    if (strip.empty())
                        kept.push_back(q);
                    else
                        kept.insert(kept.end(), strip.begin(), strip.end());
                } else {
                    kept.push_back(q);
                }
            }
        }
    }
    // The flag may have been set during the loop; the caller then discards whatever has been
    // collected.
    return !aborted(abort);
}

CqvRotatedRectDVector toPhysical(const std::vector<Polygon>& list, const CqvSizeD& resolution, const CqvPointD& origin)
{
    CqvRotatedRectDVector rects;
    for (const Polygon& q : list) {
        CqvPolygonD corners;
        for (const Point& p : q) corners.append(CqvPointD(p.x, p.y));
        const CqvRotatedRectD rect = corners.toRotatedRectInches(resolution, origin);
        // Rectangles without a positive width and height are left out, so the result can be
        // shorter than the list.
        if (rect.rect().right - rect.rect().left > 0.0 && rect.rect().bottom - rect.rect().top > 0.0) rects.append(rect);
    }
    return rects;
}

bool isLargestOnlyMode(int mode)
{
    return mode == 6 || mode == 7 || mode == 8;
}
} // namespace

std::vector<Polygon> filterBySizeAndOverlap(const std::vector<Polygon>& list, double ppcm, int mode, EqvFilterLog log)
{
    std::vector<Polygon> survivors;
    for (const Polygon& r : list) {
        if (r.size() != 4) continue;
        const float N = sideOf(r, 0, 1, ppcm), M = sideOf(r, 1, 2, ppcm);
        const float A = N * M;
        if (log == EqvFilterLog::Found)
            qvDebug(QString("IFound L1*L2-distance %1 with points %2 %3").arg(double(A)).arg(double(N)).arg(double(M)));
        // Both limits matter: 2.0 x 1.6 cm passes the side test but its 3.2 cm^2 is below 3.6,
        // while 2.4 x 1.6 cm with 3.84 cm^2 stays.
        const bool tooSmall = (mode == 99 && (N < 12.0f || M < 12.0f)) || double(A) < 3.6 || N < 1.5f || M < 1.5f;
        if (tooSmall) {
            if (log == EqvFilterLog::Skipped)
                qvDebug(QString("skipping entry!!!! L1=%1 L2=%2").arg(double(N)).arg(double(M)));
            continue;
        }
        bool covered = false;
        // The comparison runs over the input list, not over the survivors, so an entry that is
        // itself dropped still hides smaller ones. With areas 100, 50 and 20, where 100 overlaps
        // 50 and 50 overlaps 20, only 100 remains. Equal areas never cover each other, so two
        // identical entries both stay.
        for (const Polygon& s : list) {
            if (&s == &r || s.size() != 4) continue;
            if (sideOf(s, 1, 2, ppcm) * sideOf(s, 0, 1, ppcm) > A && NqvQuadGeometry::overlapsPolygon(r, s)) {
                covered = true;
                break;
            }
        }
        // Survivors keep the order of the input; the cut to three in analyzeFrameDistances relies
        // on it.
        if (!covered) survivors.push_back(r);
    }
    return survivors;
}

std::vector<Polygon> orderByArea(const std::vector<Polygon>& list, int maxCount)
{
    // The map holds pointers into the list, which must stay unchanged until the copies are made.
    std::multimap<double, const Polygon*> byArea;
    for (const Polygon& q : list)
        if (q.size() == 4)
            byArea.emplace(NqvQuadGeometry::pointDistance(q[0], q[1]) * NqvQuadGeometry::pointDistance(q[1], q[2]), &q);
    std::vector<Polygon> ordered;
    bool done = false;
    for (auto key = byArea.rbegin(); key != byArea.rend() && !done;) {
        const auto range = byArea.equal_range(key->first);
        qvDebug(QString("Analyzing distance %1 that has %2 rect(s)")
                    .arg(key->first)
                    .arg(int(std::distance(range.first, range.second))));
        // Equal keys keep their order of insertion; the last inserted comes first.
        for (auto it = range.second; it != range.first && !done;) {
            --it;
            ordered.push_back(*it->second);
            done = maxCount == 1;
        }
        // The reverse iterator made from range.first points at the element before it, the next
        // smaller area. For areas 50, 80, 80 the first pass takes both 80s and the second takes
        // 50; then range.first is begin() and the loop ends at rend().
        key = std::make_reverse_iterator(range.first);
    }
    return ordered;
}

void clipToBands(CqvRotatedRectDVector& rects, const CqvSizeD& clipSize)
{
    for (CqvRotatedRectD& rect : rects) {
        const CqvRectD bounds = rect.boundingRect();
        // With a clip size of 8.5 x 11, bounds from 0.02 to 1.0 become a band from 0 to 1.05 over
        // the full width of 8.5. The rows are compared with the clip height directly, so both must
        // be in the same unit and counted from the same zero.
        CqvRotatedRectD band(0.0, std::max(bounds.top - 0.05, 0.0), clipSize.width,
            std::min(bounds.bottom + 0.05, clipSize.height), 0.0);
        band.normalize();
        rect = band;
    }
}

CqvRotatedRectDVector findFrameCandidates(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort)
{
    const double ppcm = pixelsPerCentimetre(resolution);
    // Written as a negated comparison, the test also rejects a resolution that yields NaN.
    if (aborted(abort) || !bitmap || !(ppcm > 0.0)) return {};
    std::vector<Polygon> list;
    if (!collectCandidates(bitmap, ppcm, mode, abort, list)) return {};

    // The largest is chosen before the size filter runs. If it then fails the limits, the result
    // is empty, even when a smaller candidate would have passed.
    if (isLargestOnlyMode(mode)) {
        const Polygon* largest = nullptr;
        float largestArea = 0.0f;
        for (const Polygon& q : list) {
            if (q.size() != 4) continue;
            const float area = sideOf(q, 1, 2, ppcm) * sideOf(q, 0, 1, ppcm);
            if (!largest || area > largestArea) {
                largest = &q;
                largestArea = area;
            }
        }
        // The braces copy the polygon before the assignment replaces the list that largest points
        // into.
        if (largest) list = {Polygon(*largest)};
    }
    if (aborted(abort)) return {};
    list = filterBySizeAndOverlap(list, ppcm, mode, EqvFilterLog::Found);
    if (aborted(abort)) return {};
    return toPhysical(list, resolution, origin);
}

CqvRotatedRectDVector findFrameCandidatesStep(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort)
{
    const double ppcm = pixelsPerCentimetre(resolution);
    if (aborted(abort) || !bitmap || !(ppcm > 0.0)) return {};
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    const Polygon region {Point(0, 0), Point(w, 0), Point(w, h), Point(0, h)};
    // The mode goes in directly, without the mode table, and the last argument is true here,
    // unlike in collectCandidates.
    const std::vector<Polygon> found = NqvCandidateRegionAnalysis::analyzeCandidateRegion(region, bitmap, ppcm, mode, true);
    if (aborted(abort)) return {};
    return toPhysical(filterBySizeAndOverlap(found, ppcm, mode, EqvFilterLog::None), resolution, origin);
}

CqvRotatedRectDVector analyzeFrameDistances(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort, int maxCount, const CqvSizeD& clipSize)
{
    const double ppcm = pixelsPerCentimetre(resolution);
    if (aborted(abort) || !bitmap || !(ppcm > 0.0)) return {};
    std::vector<Polygon> list;
    if (!collectCandidates(bitmap, ppcm, mode, abort, list)) return {};

    // For the modes concerned a maxCount of 1 leaves a single entry before the size filter, while
    // the limit of 3 is applied after it and so counts only plausible frames.
    if (isLargestOnlyMode(mode)) list = orderByArea(list, maxCount);
    list = filterBySizeAndOverlap(list, ppcm, mode, EqvFilterLog::Skipped);
    if (maxCount == 3 && list.size() > 3) list.resize(3);
    if (aborted(abort)) return {};
    CqvRotatedRectDVector rects = toPhysical(list, resolution, origin);
    if (clipSize.width != 0.0 && clipSize.height != 0.0) clipToBands(rects, clipSize);
    return rects;
}

bool checkBorderTone(const unsigned char* pixels, int w, int h, int bytesPerLine, int mode)
{
    if (mode == 0 || mode == 4 || mode == 5 || mode == 6 || mode == 7) return false;
    if (mode != 1 && mode != 2) return false; // the histogram decides only for modes 1 and 2
    if (!pixels || w < 1 || h < 1 || bytesPerLine < 4 * w) return false;
    int histogram[256] = {};
    // Positions outside the image are skipped, which lets the loops below run unchanged on images
    // smaller than the sampled border.
    const auto count = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const unsigned char* p = pixels + size_t(y) * size_t(bytesPerLine) + size_t(x) * 4;
        // The weights add up to 1, so the grey stays within the 256 entries.
        ++histogram[int(0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0])];
    };
    constexpr int n = 5;
    // The 5 x 5 corners at the top left and top right; in an image narrower than 10 pixels they
    // overlap and shared pixels count twice.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) count(x, y);
        for (int x = w - n; x < w; ++x) count(x, y);
    }
    // Columns 6 to w - 7 in the top and bottom rows: 6 to 93 for a width of 100. A width of 13 is
    // the first to leave a column.
    if (w > 12)
        for (int x = 6; x <= w - 7; ++x) {
            for (int y = 0; y < n; ++y) count(x, y);
            for (int y = h - n; y < h; ++y) count(x, y);
        }
    int best = 0, peak = 0;
    // The fullest window of five neighbouring greys wins, the darkest one on a tie, and its middle
    // is the peak. If all samples are 20, the window 16 to 20 is the first to hold them and the
    // peak is 18; if all are 255, only the last window does and the peak is 253.
    for (int k = 0; k <= 251; ++k) {
        const int sum = histogram[k] + histogram[k + 1] + histogram[k + 2] + histogram[k + 3] + histogram[k + 4];
        if (sum > best) {
            best = sum;
            peak = k + 2;
        }
    }
    return mode == 1 ? peak < 25 : peak > 230;
}
} // namespace NqvFrameCandidates
