/*
 * Cuts a holder position out of the analysis image, measures contrast line by line, and turns the
 * edge lines found into frame rectangles. slotStartFrameFinding sets the order: prepare, check
 * that the position can be searched, fill m_clip, let the subclass find the edges, then compute
 * the results. The steps share m_clip and the parallel lists m_edges and m_edgeStrengths, which
 * hold four entries per frame. Positions stay in clip pixels until computeResultFrames adds the
 * position's place and divides by the resolution.
 */
#include "Scan/qvHolderBasedFrameFinder.h"

#include "Base/qvLogFile.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvObjectsDetection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SqvAnalysisImage copySubImage(const SqvAnalysisImage& source, const CqvRect& area)
{
    SqvAnalysisImage s = source;
    s.pixels.clear();
    const int sw = source.right - source.left, sh = source.bottom - source.top;
    const CqvRect r = CqvRect(0, 0, std::max(sw, 0), std::max(sh, 0)).clip(area);
    s.left = r.left;
    s.top = r.top;
    s.right = r.right;
    s.bottom = r.bottom;
    s.width = std::max(r.width(), 0);
    s.height = std::max(r.height(), 0);
    // When the source holds fewer bytes than its rectangle promises, the copy gets size 0 and no
    // pixels, although its rectangle stays set. Callers therefore have to test the pixels.
    if (s.width == 0 || s.height == 0 || source.pixels.size() < size_t(sw) * size_t(sh)) {
        s.width = s.height = 0;
        return s;
    }
    s.pixels.resize(size_t(s.width) * size_t(s.height));
    // Rows follow each other without padding. With sw = 100, left 10 and top 2, the first copied
    // row starts at byte 210.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&s.pixels[size_t(y) * size_t(s.width)], &source.pixels[size_t(r.top + y) * size_t(sw) + size_t(r.left)],
            size_t(s.width));
    return s;
}

QImage clippedDataToImage(const uchar* bytes, int w, int h, bool maskMode, bool turnBack)
{
    if (!bytes || w <= 0 || h <= 0) return QImage();
    QImage image(turnBack ? h : w, turnBack ? w : h, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int i = 0; i < h; ++i) {
        const uchar* row = bytes + size_t(i) * size_t(w);
        for (int j = 0; j < w; ++j) {
            int c = row[j];
            if (maskMode && c == 1) c = 255;
            // Reverses the turn made in createClippedData, which puts source row i into column w -
            // 1 - i and source column j into row j. With w = 4, byte 0 of the first row lands at
            // (0, 3) and byte 3 at (0, 0).
            const int x = turnBack ? i : j, y = turnBack ? w - 1 - j : i;
            // QImage pads its rows to 4 bytes, so the row address has to come from scanLine and
            // not from y * 3 * width.
            uchar* p = image.scanLine(y) + 3 * x;
            p[0] = p[1] = p[2] = uchar(c);
        }
    }
    return image;
}

CqvHolderBasedFrameFinder::CqvHolderBasedFrameFinder(const CqvRectT<float>& holderRect,
    CqvBaseFrameFindingController* controller, int holderPositionNumber, int partIndex)
    : CqvBaseFrameFinder(controller), m_holderRect(holderRect), m_holderPositionNumber(holderPositionNumber),
      m_partIndex(partIndex)
{
}

CqvHolderBasedFrameFinder::~CqvHolderBasedFrameFinder() = default;

void CqvHolderBasedFrameFinder::slotStartFrameFinding()
{
    if (isNotCancelled()) {
        prepareSearch();
        if (isSearchable()) {
            createClippedData(false);
            // a position outside the image, or an image of another depth, leaves a clip without
            // pixels: there is nothing to search
            if (clipPixels()) {
                findFrames();
                computeResultFrames();
            }
        }
    }
    // Both signals go out on every path, also after a cancel or with nothing to search, so a
    // receiver waiting for the end gets it.
    emit signalFrameFindingSuccess(m_holderPositionNumber, m_detectedRects);
    emit signalFrameFindingFinished();
}

int CqvHolderBasedFrameFinder::clipOffset() const
{
    const CqvFilmHolder* holder = m_controller ? m_controller->getFilmHolder() : nullptr;
    return holder ? holder->clipOffset() : 0;
}

namespace {
// Each side of `a` clamped into `b`; all zero when they do not overlap.
CqvRectD intersection(const CqvRectD& a, const CqvRectD& b)
{
    const CqvRectD r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom));
    if (r.right <= r.left || r.bottom <= r.top) return CqvRectD();
    return r;
}
} // namespace

bool CqvHolderBasedFrameFinder::isSearchable() const
{
    if (!m_controller) return false;
    const CqvRectD area = m_controller->getAnalysisRectMm();
    const CqvRectD holder(m_holderRect.left, m_holderRect.top, m_holderRect.right, m_holderRect.bottom);
    const CqvFilmHolder* filmHolder = m_controller->getFilmHolder();
    const CqvSizeT<int> frame = filmHolder ? filmHolder->getFrameSize() : CqvSizeT<int>();
    const int o = m_controller->getFrameOrientation();
    // With an orientation and a frame size known, a position that is only partly covered will do
    // as long as one frame fits into the overlap. Orientation 2 swaps the sides: a frame 24 wide
    // and 36 high then needs 36 by 24. Without these values the whole position must lie inside the
    // area.
    if (o != 0 && frame.width != 0 && frame.height != 0) {
        const double needW = o == 2 ? frame.height : frame.width;
        const double needH = o == 2 ? frame.width : frame.height;
        const CqvRectD i = intersection(area, holder);
        if (needW <= i.width() && needH <= i.height()) return true;
    } else if (isRectInsideRect(m_holderRect, area, 0.0, 0.0)) {
        return true;
    }
    // Also reached when the tests above failed: on a film scanner one candidate size that fits the
    // overlap, upright or turned, is enough.
    if (m_controller->isFilmScanner()) {
        const CqvRectD j = intersection(holder, area);
        if (j.width() > 0 && j.height() > 0)
            for (const CqvSizeT<int>& s : m_controller->getDetectionParameters()->candidateSizes)
                if ((s.width <= j.width() && s.height <= j.height()) || (s.height <= j.width() && s.width <= j.height()))
                    return true;
    }
    return false;
}

void CqvHolderBasedFrameFinder::createClippedData(bool transposed)
{
    const SqvAnalysisImage* image = m_controller ? m_controller->getAnalysisImage() : nullptr;
    if (!image || image->bitsPerPixel != 8) {
        qvDebug("CqvHolderBasedFrameFinder::createClippedData: unsupported color depth!");
        return;
    }
    const CqvRect p = m_controller->mmRectToPixelRect(m_holderRect);
    const int l = p.left, t = p.top, r = p.right, b = p.bottom;
    m_clip = SqvAnalysisImage();
    m_clip.width = image->width;
    m_clip.height = image->height;
    m_clip.channels = image->channels;
    m_clip.resolution = image->resolution;
    m_clip.bitsPerPixel = image->bitsPerPixel;
    m_clip.transparency = image->transparency;
    // Measured on the full position, before it is cut to the image. One side below the minimum
    // switches the blur off, and nothing here switches it on again.
    if (r - l < kMinBlurSize || b - t < kMinBlurSize) m_blurActive = false;

    // A position that starts before the image is shifted to 0 and then shortened to the pixels
    // that exist. With l = -50, r = 250 and an image 1000 wide, the right side first becomes 300,
    // availW is 250, and the clip ends as 0 to 250.
    const int dx = l < 0 ? -l : 0, dy = t < 0 ? -t : 0;
    const int x0 = l + dx, y0 = t + dy;
    const int iw = image->width, ih = image->height;
    const int availW = std::max(0, std::min(iw, r)) - std::max(0, std::min(iw, l));
    const int availH = std::max(0, std::min(ih, b)) - std::max(0, std::min(ih, t));
    if (!transposed)
        m_clip.left = x0, m_clip.top = y0, m_clip.right = r + dx, m_clip.bottom = b + dy;
    else
        m_clip.left = y0, m_clip.top = x0, m_clip.right = b + dy, m_clip.bottom = r + dx;
    const int acrossW = transposed ? availH : availW, acrossH = transposed ? availW : availH;
    if (acrossW < m_clip.right - m_clip.left) m_clip.right = m_clip.left + acrossW;
    if (acrossH < m_clip.bottom - m_clip.top) m_clip.bottom = m_clip.top + acrossH;
    const int W = getClipWidth(), H = getClipHeight();
    m_clip.width = std::max(W, 0);
    m_clip.height = std::max(H, 0);
    // The rectangle is already set at this point but the pixels are still empty, so clipPixels()
    // returns null and slotStartFrameFinding stops the search.
    if (W <= 0 || H <= 0 || image->pixels.size() < size_t(iw) * size_t(ih)) return;

    const int rows = availH, cols = availW;
    // a clip offset beyond the position's rows takes the rows there are
    const int n = m_controller->getFilmHolder() && m_controller->getFilmHolder()->usesClipOffset()
        ? std::clamp(clipOffset(), 0, rows)
        : 0;
    std::vector<uchar> out(size_t(W) * size_t(H));
    // Writes source row i as row i of the clip or, when transposed, downwards into column W - 1 -
    // i. That is a clockwise turn: with W = 300, row 0 becomes column 299.
    auto put = [&](int i, const uchar* src) {
        if (!transposed) {
            std::memcpy(&out[size_t(i) * size_t(W)], src, size_t(cols));
        } else {
            uchar* d = &out[size_t(W - 1 - i)];
            for (int j = 0; j < cols; ++j) d[size_t(j) * size_t(W)] = src[j];
        }
    };
    const uchar* base = image->pixels.data() + size_t(x0);
    // The first n rows are left out, the rest moves up, and the n rows freed at the end get the
    // mean grey of those left out, so the clip keeps its size. With 300 rows and n = 20, clip rows
    // 0 to 279 come from rows 20 to 299, and 280 to 299 are filled.
    for (int i = 0; i < rows - n; ++i) put(i, base + size_t(y0 + n + i) * size_t(iw));
    if (n > 0 && cols > 0) {
        quint64 sum = 0;
        for (int i = 0; i < n; ++i) {
            const uchar* src = base + size_t(y0 + i) * size_t(iw);
            for (int j = 0; j < cols; ++j) sum += src[j];
        }
        const std::vector<uchar> mean(size_t(cols), uchar(sum / (quint64(n) * quint64(cols))));
        for (int i = rows - n; i < rows; ++i) put(i, mean.data());
    }
    m_clip.pixels = std::move(out);
}

void CqvHolderBasedFrameFinder::copyClippedData(std::vector<uchar>* out) const
{
    if (!out) return;
    out->clear();
    if (!clipPixels()) return;
    *out = m_clip.pixels;
}

bool CqvHolderBasedFrameFinder::isEmptyPosition(double f) const
{
    if (f <= 0 || f >= 50) qvDebug("TObjectsDetection::isEmptyPosition: bordersize not valid!");
    const int W = getClipWidth(), H = getClipHeight();
    // The border is rounded per side: with H = 400, W = 200 and f = 0.25 the middle is rows 100 to
    // 299 and columns 50 to 149, which is 20000 pixels.
    const int by = int(std::lround(H * f)), bx = int(std::lround(W * f));
    const qint64 count = qint64(H - 2 * by) * qint64(W - 2 * bx);
    // no middle pixels (a position outside the image) yields nothing rather than a division by 0
    if (H - 2 * by <= 0 || W - 2 * bx <= 0 || count <= 0 || !clipPixels()) return true;
    quint64 sum = 0;
    for (int y = by; y < H - by; ++y) {
        const uchar* row = clipPixels() + size_t(y) * size_t(W);
        for (int x = bx; x < W - bx; ++x) sum += row[x];
    }
    return double(sum) / double(count) > kEmptyThreshold;
}

// Works in place on m_clip: each later search reads the blurred bytes, and a second call blurs
// them further.
void CqvHolderBasedFrameFinder::blurClippedData()
{
    if (!m_blurActive || !clipPixels()) return;
    for (int i = 0; i < m_blurPasses; ++i)
        TObjectsDetection::boxblurImage(m_clip.pixels.data(), getClipWidth(), getClipHeight(), 1);
}

// Squares the differences between the pixels on both sides of the line, sums them along the line
// and takes the root. Lines without a neighbour on each side give 0. A clean step with differences
// of 30 next to the line and 40 two lines away, over 100 pixels, gives sqrt(100 * 2500) = 500.
double CqvHolderBasedFrameFinder::computeVariance(const uchar* bytes, int w, int h, int pos, bool vertical,
    int threshold, bool normalise) const
{
    if (!bytes) {
        qvDebug("TObjectsDetection::computeVariance: data == NULL");
        return 0.0;
    }
    const int length = vertical ? w : h;
    if (pos < 1 || pos > length - 2) return 0.0;
    // the pixels two lines away are only read with the wide neighbourhood, which the searches use
    // from line 2 on
    const bool wide = m_wideNeighbourhood && pos >= 2 && pos <= length - 3;
    const int n = vertical ? h : w;
    qint64 q = 0, m = 0;
    auto add = [&](int c, int a1, int b1, int a2, int b2) {
        // Threshold 255 counts every pixel. Any lower one drops a pixel as soon as it or a
        // neighbour in use reaches the threshold, so bright areas add no contrast.
        const bool counts = threshold == 255
            || (c < threshold && a1 < threshold && b1 < threshold && (!wide || (a2 < threshold && b2 < threshold)));
        if (counts) {
            q += qint64(a1 - b1) * (a1 - b1);
            if (wide) q += qint64(a2 - b2) * (a2 - b2);
        }
        if (normalise) {
            m += a1 + b1;
            if (wide) m += a2 + b2;
        }
    };
    if (vertical) {
        for (int y = 0; y < h; ++y) {
            const uchar* p = bytes + size_t(y) * size_t(w) + pos;
            add(p[0], p[-1], p[1], wide ? p[-2] : 0, wide ? p[2] : 0);
        }
    } else {
        const uchar* c = bytes + size_t(pos) * size_t(w);
        const uchar* a1 = c - w;
        const uchar* b1 = c + w;
        const uchar* a2 = wide ? c - 2 * w : c;
        const uchar* b2 = wide ? c + 2 * w : c;
        for (int x = 0; x < w; ++x) add(c[x], a1[x], b1[x], a2[x], b2[x]);
    }
    double mean = double(m) / (double(n) * 4.0);
    // Without normalise m stays 0, so the divisor becomes 1 and the result is the plain root of
    // the sum. An all-black neighbourhood also ends here instead of dividing by 0.
    if (mean == 0.0) mean = 1.0;
    return std::sqrt(double(q) / mean);
}

double CqvHolderBasedFrameFinder::getReferenceVariance(int n) const
{
    // With n = 104 the result is sqrt(100 * 2500) = 500 in the wide neighbourhood and sqrt(100 *
    // 900) = 300 in the narrow one. Limits derived from it thus follow the setting computeVariance
    // uses.
    if (n < 5) return 0.0;
    return std::sqrt(double(n - 4) * (m_wideNeighbourhood ? 30.0 * 30.0 + 40.0 * 40.0 : 30.0 * 30.0));
}

std::pair<int, double> CqvHolderBasedFrameFinder::findMaxVariance(const uchar* bytes, int w, int h, bool vertical,
    int threshold, bool normalise) const
{
    std::pair<int, double> best(0, 0.0);
    const int length = vertical ? w : h;
    // The range leaves two lines free on both sides for the wide neighbourhood, so fewer than 5
    // lines give (0, 0). Because the comparison is strict, the first of several equal lines wins.
    for (int i = 2; i <= length - 3; ++i) {
        const double v = computeVariance(bytes, w, h, i, vertical, threshold, normalise);
        if (v > best.second) best = {i, v};
    }
    return best;
}

void CqvHolderBasedFrameFinder::findEdgeInArea(const CqvRect& area, bool vertical, int threshold)
{
    const SqvAnalysisImage s = copySubImage(m_clip, area);
    const auto found = s.pixels.empty() ? std::pair<int, double>(0, 0.0)
                                        : findMaxVariance(s.pixels.data(), s.width, s.height, vertical, threshold, false);
    // An area without pixels still appends an entry, with strength 0, so the groups of four stay
    // aligned. s.left and s.top lead back to clip pixels. In a turned clip, source row i + n sits
    // in column W - 1 - i; taking n off the column makes the later turn back, W - 1 - column,
    // yield i + n again.
    m_edges.append(vertical ? found.first + s.left - clipOffset() : found.first + s.top);
    m_edgeStrengths.append(found.second);
}

// Adds to m_pixelRects without clearing it, so a second call on the same edges would list each
// frame twice. The edge indices are virtual because a subclass may store its four edges in another
// order.
void CqvHolderBasedFrameFinder::computePixelRects()
{
    if (m_edges.isEmpty() || m_edges.size() % 4 != 0 || m_edges.size() != m_edgeStrengths.size()) return;
    const int W = getClipWidth(), H = getClipHeight();
    // a pair that sticks out of the clip is moved in, keeping its distance
    auto moveInside = [](int& lo, int& hi, int size) {
        if (lo < 0) {
            hi -= lo;
            lo = 0;
        } else if (hi > size) {
            lo += size - hi;
            hi = size;
        }
    };
    for (int g = 0; g < m_edges.size() / 4; ++g) {
        int a = m_edges[4 * g + leftEdgeIndex()], b = m_edges[4 * g + rightEdgeIndex()];
        int c = m_edges[4 * g + topEdgeIndex()], d = m_edges[4 * g + bottomEdgeIndex()];
        moveInside(a, b, W);
        moveInside(c, d, H);
        // In a turned clip the columns run against the source rows, so the right edge becomes the
        // top. With W = 1000, a = 100 and b = 700 the frame reaches from 300 to 900 vertically.
        CqvRotatedRectD rect = isTransposed() ? CqvRotatedRectD(c, W - b, d, W - a, 0.0) : CqvRotatedRectD(a, c, b, d, 0.0);
        rect.normalize();
        m_pixelRects.append(rect);
    }
}

void CqvHolderBasedFrameFinder::computeResultFrames()
{
    if (m_edges.isEmpty() || m_edges.size() % 4 != 0 || m_edges.size() != m_edgeStrengths.size() || !isNotCancelled())
        return;
    const double rx = m_controller->getResolutionX(), ry = m_controller->getResolutionY();
    const bool hasArea = m_holderRect.right - m_holderRect.left > 0 && m_holderRect.bottom - m_holderRect.top > 0;
    // The start is held at 0 just as createClippedData cuts a position that begins before the
    // image; otherwise the results would be shifted against the clip.
    const int ex = std::max(m_controller->mmToPixelsX(hasArea ? m_holderRect.left : 0.0), 0);
    const int ey = std::max(m_controller->mmToPixelsY(hasArea ? m_holderRect.top : 0.0), 0);
    const QPoint origin = m_controller->getOriginInPixels();
    computePixelRects();
    for (const CqvRotatedRectD& r : m_pixelRects) {
        const CqvRectD bb = r.boundingRect();
        if (bb.width() <= 0 || bb.height() <= 0) continue;
        // Clip pixels plus the position's start, minus the origin, divided by the resolution: with
        // ex = 200, left 50, origin 10 and rx = 300 the result is 240 / 300 = 0.8.
        CqvRotatedRectD out((ex + bb.left - origin.x()) / rx, (ey + bb.top - origin.y()) / ry,
            (ex + bb.right - origin.x()) / rx, (ey + bb.bottom - origin.y()) / ry, 0.0);
        out.normalize();
        m_detectedRects.append(out);
    }
}

CqvRect CqvHolderBasedFrameFinder::getClipRectInBitmap() const
{
    CqvRect r = m_controller->mmRectToPixelRect(m_holderRect);
    const QPoint origin = m_controller->getOriginInPixels();
    r.translate(origin.x(), origin.y());
    // The corners are ordered first, so the cuts to the clip's size below work on widths and
    // heights that are not negative.
    r = orderedRect(r.left, r.top, r.right, r.bottom);
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    if (r.right - r.left > getClipWidth()) r.right = r.left + getClipWidth();
    if (r.bottom - r.top > getClipHeight()) r.bottom = r.top + getClipHeight();
    return r;
}

QVector<int> CqvHolderBasedFrameFinder::getEdgesInSourceOrder() const
{
    if (!isTransposed()) return m_edges;
    const int W = getClipWidth();
    QVector<int> out;
    // The last two values of a group are clip columns and become source rows, so they move to the
    // front. With W = 1000, the group 40, 640, 99, 899 turns into 900, 100, 40, 640. An incomplete
    // last group is dropped.
    for (int g = 0; g + 3 < m_edges.size(); g += 4)
        out << W - 1 - m_edges[g + 2] << W - 1 - m_edges[g + 3] << m_edges[g] << m_edges[g + 1];
    return out;
}

QVector<double> CqvHolderBasedFrameFinder::getEdgeStrengthsInSourceOrder() const
{
    if (!isTransposed()) return m_edgeStrengths;
    QVector<double> out;
    // Same exchange as in getEdgesInSourceOrder, so that each strength keeps its edge; the values
    // themselves do not change.
    for (int g = 0; g + 3 < m_edgeStrengths.size(); g += 4)
        out << m_edgeStrengths[g + 2] << m_edgeStrengths[g + 3] << m_edgeStrengths[g] << m_edgeStrengths[g + 1];
    return out;
}

std::pair<int, int> CqvHolderBasedFrameFinder::findStrongRowEdges() const
{
    const int W = getClipWidth(), H = getClipHeight();
    // Threshold 255 and no normalising below match the terms of the reference. A clip 104 wide in
    // the wide neighbourhood has the reference 500, so a row must exceed 300.
    const double t = 0.6 * getReferenceVariance(W);
    int first = 0, last = H;
    for (int i = 2; i < H - 2; ++i)
        if (computeVariance(clipPixels(), W, H, i, false, 255, false) > t) {
            first = i;
            break;
        }
    // Stops above first + 2, so the lower edge cannot land on the upper one or on the two rows
    // after it.
    for (int j = H - 3; j > first + 2; --j)
        if (computeVariance(clipPixels(), W, H, j, false, 255, false) > t) {
            last = j;
            break;
        }
    return {first, last};
}

bool CqvHolderBasedFrameFinder::isFilmWindow(const std::vector<int>& rowBrightness, int from, int step, int n)
{
    const int H = int(rowBrightness.size());
    for (int i = 0; i < n; ++i) {
        const int r = from + step * i;
        // A negative entry marks a row that lets light through. A window reaching past either end
        // fails as well: from 3 with step -1 and n = 5 it would need row -1.
        if (r < 0 || r >= H || rowBrightness[size_t(r)] < 0) return false;
    }
    return true;
}

bool CqvHolderBasedFrameFinder::isRectInsideRect(const CqvRectT<float>& inner, const CqvRectD& outer,
    double toleranceX, double toleranceY)
{
    // The outer edge is rounded to float before comparing, because 0.1 as a float is slightly
    // larger than 0.1 as a double and equal right edges would otherwise fail. With tolerance 0, as
    // isSearchable passes, the second test can never hold and only real containment counts.
    return (inner.left >= float(outer.left) || std::abs(outer.left - inner.left) < toleranceX)
        && (inner.right <= float(outer.right) || std::abs(outer.right - inner.right) < toleranceX)
        && (inner.top >= float(outer.top) || std::abs(outer.top - inner.top) < toleranceY)
        && (inner.bottom <= float(outer.bottom) || std::abs(outer.bottom - inner.bottom) < toleranceY);
}
