/*
 * Finds the frames on a film strip by walking down the clip from gap to gap, with a variant for
 * positions that hold one frame. Row profiles give the runs of film; for each run a regular grid
 * of gaps is fitted to estimate gap width and brightness. The walk then collects top, bottom and
 * two side edges per frame in m_edges. Each stage reads what earlier ones left in the members, so
 * the order in findFrames and searchRuns matters.
 */
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

CqvHolderBasedFrameFinderFilmStrip::CqvHolderBasedFrameFinderFilmStrip(const CqvRectT<float>& holderRect,
    CqvBaseFrameFindingController* controller, int holderPositionNumber, int partIndex)
    : CqvHolderBasedFrameFinder(holderRect, controller, holderPositionNumber, partIndex)
{
    initStripSettings();
}

// m_initialised is set only once a controller exists, so a call without one changes nothing and a
// later call can still do the work.
void CqvHolderBasedFrameFinderFilmStrip::initStripSettings()
{
    if (m_initialised || !m_controller) return;
    m_initialised = true;
    if (m_controller->getHolderImageSize().width == 36) m_gapWidth = m_controller->mmToPixelsY(1.8);
    if (m_controller->getPixelsPerMmX() < 5) m_wideNeighbourhood = false;
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    m_imageWidthOption = m_controller->mmToPixelsY(options.getFilmStripImageWidth());
    m_gapWidthOption = m_controller->mmToPixelsY(options.getFilmStripGapWidth());
}

int CqvHolderBasedFrameFinderFilmStrip::scannerModelId() const
{
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    return holder ? holder->scannerId() : 0;
}

bool CqvHolderBasedFrameFinderFilmStrip::referencePointsValid(int part) const
{
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    return holder && holder->referencePointsValid(part);
}

// Length of a frame along the strip. For a width of 56 it comes from the holder's height; 0 marks
// a format without a known length, on which findFrames gives up.
int CqvHolderBasedFrameFinderFilmStrip::getFrameLengthPixels() const
{
    const CqvSizeT<int> s = m_controller->getHolderImageSize();
    switch (s.width) {
    case 36: return m_controller->mmToPixelsY(36);
    case 56: return m_controller->mmToPixelsY(s.height);
    case 27: return m_controller->mmToPixelsY(27);
    default: return 0;
    }
}

int CqvHolderBasedFrameFinderFilmStrip::getFrameAcrossPixels() const
{
    const CqvSizeT<int> s = m_controller->getHolderImageSize();
    switch (s.width) {
    case 36:
    case 27: return m_controller->mmToPixelsY(s.height);
    case 56: return m_controller->mmToPixelsY(56);
    default: return 0;
    }
}

// Same cases as getFrameLengthPixels, but in millimetres so that the grid fit is free of pixel
// rounding. The two have to stay in step.
double CqvHolderBasedFrameFinderFilmStrip::pitchBaseMm() const
{
    const CqvSizeT<int> s = m_controller->getHolderImageSize();
    switch (s.width) {
    case 36: return 36;
    case 56: return s.height;
    case 27: return 27;
    default: return 0;
    }
}

bool CqvHolderBasedFrameFinderFilmStrip::isSearchable() const
{
    // No tolerance: a strip reaching past the analysed area is not searched.
    return isRectInsideRect(m_holderRect, m_controller->getAnalysisRectMm(), 0.0, 0.0);
}

void CqvHolderBasedFrameFinderFilmStrip::createClippedData(bool)
{
    const CqvRect r = m_controller->mmRectToPixelRect(m_holderRect);
    m_orientation = r.height() >= r.width() ? 2 : 1;
    CqvHolderBasedFrameFinder::createClippedData(isTransposed());
}

std::pair<double, double> CqvHolderBasedFrameFinderFilmStrip::getExpectedFrameSize() const
{
    const CqvSizeT<int> s = m_controller->getHolderImageSize();
    return {double(s.height), double(s.width)};
}

void CqvHolderBasedFrameFinderFilmStrip::findFrames()
{
    if (isEmptyPosition(kEmptyBorderFraction)) {
        m_isEmpty = true;
        return;
    }
    // the walk and the gap grid step by the frame length: without one there is nothing to find
    if (getFrameLengthPixels() == 0) {
        qvDebug(QString("Frame finding: film-strip position %1 has no frame length for a picture width of %2 mm")
                    .arg(m_holderPositionNumber)
                    .arg(m_controller->getHolderImageSize().width));
        return;
    }
    blurClippedData();
    computeRowProfiles();
    findFilmRuns();
    searchRuns();
}

void CqvHolderBasedFrameFinderFilmStrip::computeRowProfiles()
{
    const int W = getClipWidth(), H = getClipHeight();
    const uchar* clip = clipPixels();
    m_rowBrightness.assign(size_t(std::max(H, 0)), -1);
    m_rowDarkMean.assign(size_t(std::max(H, 0)), 0.0);
    m_rowDarkCount.assign(size_t(std::max(H, 0)), 0);
    if (!clip || W <= 0) return;
    const int a = m_controller->mmToPixelsX(1.0);
    const int xs[3] = {std::clamp(a, 0, W - 1), W / 2, std::clamp(W - a, 0, W - 1)};
    const bool whole = referencePointsValid(m_partIndex);
    // Without reference points only the middle 60 percent of the width counts, columns 20 to 79 of
    // 100, which keeps the margins out of the mean.
    const int c0 = whole ? 0 : int(std::ceil(0.2 * W)), c1 = whole ? W : int(0.8 * W);
    for (int y = 0; y < H; ++y) {
        const uchar* row = clip + size_t(y) * size_t(W);
        const int v = std::max({row[xs[0]], row[xs[1]], row[xs[2]]});
        m_rowBrightness[size_t(y)] = v < kDarkThreshold ? v : -1;
        qint64 sum = 0, count = 0;
        for (int x = c0; x < c1; ++x)
            if (row[x] < kDarkThreshold) sum += row[x], ++count;
        m_rowDarkCount[size_t(y)] = count;
        // A row without dark pixels also gets 0, so the count is needed to tell it from a black
        // one.
        m_rowDarkMean[size_t(y)] = count ? double(sum) / (double(count) * 255.0) : 0.0;
    }
}

void CqvHolderBasedFrameFinderFilmStrip::findFilmRuns()
{
    if (referencePointsValid(-1))
        findRunBetween(0, getClipHeight());
    else
        findRunByEdges();
}

void CqvHolderBasedFrameFinderFilmStrip::findRunBetween(int start, int end)
{
    const int H = int(m_rowBrightness.size());
    const int n = std::max(5, m_controller->mmToPixelsY(1.5));
    auto film = [&](int from, int step) { return isFilmWindow(m_rowBrightness, from, step, n); };
    int b = 0;
    for (int r = std::max(start, 0); r < end - n - 1; ++r)
        if (film(r, 1)) {
            b = r;
            break;
        }
    int c = b;
    for (int r = std::min(end - 1, H - 1); r > b + 2; --r)
        if (film(r, -1)) {
            c = r;
            break;
        }
    int L = getFrameLengthPixels();
    if (L == 0) L = m_controller->mmToPixelsY(42);
    // A run needs at least 0.8 of a frame length: with L = 360 the limit is 288 rows, so 250 rows
    // are dropped and 300 are kept.
    if (L > 0 && int((c - b) / (0.8 * L)) > 0) m_runs << b << c;
}

void CqvHolderBasedFrameFinderFilmStrip::findRunByEdges()
{
    const auto [first, last] = findStrongRowEdges();
    if (scannerModelId() == kFixedPitchModel)
        m_runs << first + 3 << last;
    else
        findRunBetween(first, last);
}

// The grid fit scores against the grey range, the brightness sample reads m_gaps and m_gapWidth,
// and the walk uses the resulting width and brightness. A gap width settled for one run is also
// the upper limit for the fit in the next.
void CqvHolderBasedFrameFinderFilmStrip::searchRuns()
{
    for (int i = 0; i + 1 < m_runs.size() && isNotCancelled(); i += 2) {
        m_runStart = m_runs[i];
        m_runEnd = m_runs[i + 1];
        computeGreyRange();
        fitGapGrid();
        measureGapBrightness();
        walkFrames(nullptr);
    }
}

void CqvHolderBasedFrameFinderFilmStrip::computeGreyRange()
{
    const int W = getClipWidth();
    // Leaves out a tenth of the run at each end so that its border rows do not set the extremes: a
    // run from 100 to 1100 is read from about row 200 to 1000.
    const int r0 = std::max(0, int(std::ceil(0.9 * m_runStart + 0.1 * m_runEnd)));
    const int r1 = std::min(getClipHeight(), int(0.1 * m_runStart + 0.9 * m_runEnd));
    const int c0 = int(std::ceil(0.2 * W)), c1 = int(0.8 * W);
    int lo = 255, hi = 0;
    bool any = false;
    for (int y = r0; y < r1 && clipPixels(); ++y) {
        const uchar* row = clipPixels() + size_t(y) * size_t(W);
        for (int x = c0; x < c1; ++x) lo = std::min<int>(lo, row[x]), hi = std::max<int>(hi, row[x]), any = true;
    }
    m_minGrey = any ? lo / 255.0 : 1.0;
    m_maxGrey = any ? hi / 255.0 : 0.0;
}

// Tries combinations of offset, pitch and gap width and keeps the one whose inner gaps come
// closest to the darkest or the brightest grey of the run. The result goes to m_gaps as start and
// end rows, N + 1 pairs for N frames. If the run is shorter than one frame length, m_gaps stays
// empty, but the gap width is still settled at the end.
void CqvHolderBasedFrameFinderFilmStrip::fitGapGrid()
{
    m_gaps.clear();
    const int L = getFrameLengthPixels();
    const int H = int(m_rowDarkMean.size());
    if (L > 0 && H > 0) {
        const int N = (m_runEnd - m_runStart) / L;
        if (N > 0) {
            const double s = m_controller->getPixelsPerMmY();
            const double d0 = m_runStart / s, d1 = d0 + 10;
            const double p0 = pitchBaseMm(), p1 = p0 + 7;
            const double gMax = m_controller->pixelsToMmY(m_gapWidth);
            // the counted rows' means and counts summed up to each row: a gap's sum is a difference
            std::vector<double> meanSum(size_t(H) + 1, 0.0);
            std::vector<int> countSum(size_t(H) + 1, 0);
            for (int r = 0; r < H; ++r) {
                const bool counted = m_rowDarkCount[size_t(r)] > 0;
                meanSum[size_t(r) + 1] = meanSum[size_t(r)] + (counted ? m_rowDarkMean[size_t(r)] : 0.0);
                countSum[size_t(r) + 1] = countSum[size_t(r)] + (counted ? 1 : 0);
            }
            struct Fit
            {
                double score;
                double o, p, gw;
            };
            const Fit initial {DBL_MAX, (d0 + d1) / 2, (p0 + p1) / 2, (gMax + 0.5) / 2};
            Fit best[2][20];
            for (int j = 0; j < 20; ++j) {
                best[0][j] = best[1][j] = initial;
                const double gw = j / 19.0 * (gMax - 0.5) + 0.5;
                for (double o = d0; o <= d1; o += 0.1) {
                    for (double p = p0; p <= p1; p += 0.1) {
                        // A single frame has no inner gap to score, so the scores stay at DBL_MAX
                        // and the middle values in initial are used further down.
                        if (N <= 1) continue;
                        double sum = 0.0;
                        int K = 0;
                        for (int l = 1; l < N; ++l) {
                            // Centre of gap l in mm. With o = 20, p = 38 and 10 rows per mm, gap 1
                            // lies at 58 mm, and a width of 2 mm covers rows 570 to 590.
                            const double c = l * p + o;
                            const int r0 = int(std::ceil((c - gw / 2) * s)), r1 = int((c + gw / 2) * s);
                            if (r0 < m_runStart || r1 > m_runEnd) continue;
                            const int a = std::clamp(r0, 0, H), b = std::clamp(r1 + 1, 0, H);
                            if (b <= a) continue;
                            sum += meanSum[size_t(b)] - meanSum[size_t(a)];
                            K += countSum[size_t(b)] - countSum[size_t(a)];
                        }
                        if (K == 0) continue;
                        // Gaps may be darker or brighter than the pictures, so both cases are
                        // scored; lower means closer to that end of the grey range.
                        const double dark = sum / K - m_minGrey, bright = m_maxGrey - sum / K;
                        if (dark < best[0][j].score) best[0][j] = {dark, o, p, gw};
                        if (bright < best[1][j].score) best[1][j] = {bright, o, p, gw};
                    }
                }
            }
            // per polarity the widest gap that still scores at most twice the best
            Fit chosen[2];
            // A narrow window fits inside a real gap at least as easily as a wide one, so the best
            // score alone would favour small widths. With a best score of 0.02 a wider gap scoring
            // 0.04 is still taken, one scoring 0.05 is not.
            for (int k = 0; k < 2; ++k) {
                double B = DBL_MAX;
                for (int j = 0; j < 20; ++j) B = std::min(B, best[k][j].score);
                int jk = 0;
                for (int j = 0; j < 20; ++j)
                    if (best[k][j].score <= 2 * B) jk = j;
                chosen[k] = best[k][jk];
            }
            int kStar = chosen[1].score < chosen[0].score ? 1 : 0;
            Fit f = chosen[kStar];
            if (chosen[0].score == DBL_MAX && chosen[1].score == DBL_MAX) {
                kStar = 1;
                f = initial;
            }
            auto rowScore = [&](double mean) { return kStar == 0 ? mean - m_minGrey : m_maxGrey - mean; };
            const double h = f.gw / 2;
            for (int j = 0; j <= N; ++j) {
                const int r0 = int(std::ceil((j * f.p + f.o - h) * s)), r1 = int((j * f.p + f.o + h) * s);
                // The outermost gaps took no part in the score and are stored just as the grid
                // places them.
                if (j == 0 || j == N) {
                    m_gaps << r0 << r1;
                    continue;
                }
                // an inner gap grows from its middle while the rows next to it are gap-like
                const int mid = (r0 + r1 + 1) / 2;
                int F = mid, E = mid;
                // Each side moves one row per pass and stops for good at its first refusal,
                // because its position test then fails in later passes. With r0 = 570 and r1 = 590
                // the middle is 580, and the gap can reach 560 to 600 at most.
                for (int m = 1; m <= r1 - r0; ++m) {
                    double total = 0.0;
                    for (int r = F; r <= E; ++r)
                        if (r >= 0 && r < H) total += m_rowDarkMean[size_t(r)];
                    const double score = rowScore(total / (E - F + 1));
                    if (F == mid - (m - 1) && F - 1 >= 0 && F - 1 < H && rowScore(m_rowDarkMean[size_t(F - 1)]) < 2 * score) --F;
                    if (E == mid + (m - 1) && E + 1 >= 0 && E + 1 < H && rowScore(m_rowDarkMean[size_t(E + 1)]) < 2 * score) ++E;
                }
                m_gaps << F << E;
            }
        }
    }
    estimateGapWidth();
}

// A width given in the options wins. Otherwise the inner gaps are averaged twice to drop outliers:
// 18, 20, 22 and 60 average 30, 60 is too far from that, and the rest average 20. A result of 0,
// or of 3 mm and more, is replaced by 1.8 mm. Without an inner gap the earlier value stays.
void CqvHolderBasedFrameFinderFilmStrip::estimateGapWidth()
{
    if (m_gapWidthOption != 0) {
        m_gapWidth = m_gapWidthOption;
        return;
    }
    if (m_gaps.size() < 5) return;
    QVector<int> inner;
    for (int i = 2; i + 3 < m_gaps.size(); i += 2) inner << m_gaps[i + 1] - m_gaps[i];
    if (inner.isEmpty()) return;
    int total = 0;
    for (int w : qAsConst(inner)) total += w;
    const int w1 = total / inner.size();
    int near = 0, count = 0;
    for (int w : qAsConst(inner))
        if (std::abs(w - w1) < w1 / 2) near += w, ++count;
    const int w2 = count ? near / count : w1;
    m_gapWidth = w2 > 0 && m_controller->pixelsToMmY(w2) < 3 ? w2 : m_controller->mmToPixelsY(1.8);
}

// Samples 21 pixels in the middle of a gap row as the grey that checkGapBand compares with. Zero
// means not measured yet, so any other value is kept for later runs.
void CqvHolderBasedFrameFinderFilmStrip::measureGapBrightness()
{
    if (m_gapBrightness != 0) return;
    int y;
    // Exactly two edges means that the first frame has its top and bottom, so the sample lies half
    // a gap width below the bottom; before that the second fitted gap is used.
    if (m_edges.size() == 2)
        y = m_edges[1] + m_gapWidth / 2;
    else if (m_gaps.size() >= 3)
        y = m_gaps[2] + m_gapWidth / 2;
    else
        return;
    const int W = getClipWidth(), H = getClipHeight();
    if (y < 0 || y >= H || !clipPixels() || W < 21) return;
    const uchar* row = clipPixels() + size_t(y) * size_t(W);
    int sum = 0;
    for (int x = W / 2 - 10; x <= W / 2 + 10; ++x) sum += row[x];
    m_gapBrightness = uchar(sum / 21);
}

// Goes on while more than 0.9 of a frame length is left, 324 rows for L = 360. A successful step
// has to leave the frame's top and bottom as the last two edges, because addSideEdges reads them
// from there.
void CqvHolderBasedFrameFinderFilmStrip::walkFrames(QVector<CqvRect>* areasOut)
{
    const int L = getFrameLengthPixels();
    m_cursor = m_runStart;
    while (m_runEnd > m_cursor + 0.9 * L && isNotCancelled()) {
        const int before = m_cursor;
        const bool ok = scannerModelId() == kFixedPitchModel ? fixedPitchStep(areasOut) : gapStep(areasOut);
        if (ok) addSideEdges(areasOut);
        // a step that found nothing further down would walk on the spot
        if (m_cursor <= before) break;
    }
}

bool CqvHolderBasedFrameFinderFilmStrip::gapStep(QVector<CqvRect>* areasOut)
{
    const int len = m_imageWidthOption ? m_imageWidthOption : getFrameLengthPixels();
    CqvRect a = firstGapArea();
    findEdgeInArea(a, false, 255);
    if (m_cursor == m_runStart) {
        // When the check fails it has already removed the edge and narrowed a, so the search is
        // repeated in what is left.
        if (!checkGapBand(a, true)) findEdgeInArea(a, false, 255);
        if (areasOut) areasOut->append(a);
        CqvRect b = nextGapArea(m_edges.last() + len);
        findEdgeInArea(b, false, 255);
        measureGapBrightness();
        if (areasOut) areasOut->append(b);
    } else {
        if (areasOut) areasOut->append(a);
        CqvRect b = nextGapArea(m_edges.last() + len);
        findEdgeInArea(b, false, 255);
        // Only the bottom of the last expected frame is checked. If the first run has 1140 rows
        // and len is 360, three frames fit; at the third m_edges holds 10 entries, and 10 / 4 = 2
        // equals 3 - 1.
        if (m_edges.size() / 4 == (m_runEnd - m_runStart) / len - 1 && !checkGapBand(b, false))
            findEdgeInArea(b, false, 255);
        if (areasOut) areasOut->append(b);
    }
    // The last edge is still the frame's bottom here; after addSideEdges it would be a column.
    if (!m_edges.isEmpty()) m_cursor = m_edges.last() + m_controller->mmToPixelsY(1.0);
    return true;
}

CqvRect CqvHolderBasedFrameFinderFilmStrip::firstGapArea() const
{
    const int W = getClipWidth(), H = getClipHeight();
    int top = m_cursor, bottom = m_cursor + m_gapWidth;
    if (m_cursor == m_runStart) {
        bottom += m_gapWidth / 3;
    } else {
        const int limit = std::min(H, m_cursor + m_controller->mmToPixelsY(4)) - 2;
        bool found = false;
        // Looks for the first row above 0.6 of the reference variance, then lowers the demand by a
        // tenth at a time, so a strong row further down wins over a weak one nearby. Without a hit
        // the band stays one gap width long.
        for (double e = 0.6; e > 0 && !found; e -= 0.1) {
            const double t = getReferenceVariance(W) * e;
            for (int i = m_cursor; i < limit; ++i)
                if (computeVariance(clipPixels(), W, H, i, false, 255, false) > t) {
                    bottom = i + m_controller->mmToPixelsY(1.0);
                    found = true;
                    break;
                }
        }
    }
    top = std::min(top, m_runEnd - 1);
    bottom = std::min(bottom, m_runEnd - 1);
    return orderedRect(0, top, W, bottom);
}

CqvRect CqvHolderBasedFrameFinderFilmStrip::nextGapArea(int y) const
{
    const int above = m_controller->mmToPixelsY(m_imageWidthOption ? 1.0 : 2.0);
    const int below = std::max(m_controller->mmToPixelsY(0.3), m_wideNeighbourhood ? 5 : 3);
    return orderedRect(0, std::min(y - above, m_runEnd - 1), getClipWidth(), std::min(y + below, m_runEnd - 1));
}

// Tests whether gap rows lie on the picture side of the edge found last. If so, it drops that
// edge, cuts area back to those rows and returns false, and the caller must search again before
// using m_edges.last().
bool CqvHolderBasedFrameFinderFilmStrip::checkGapBand(CqvRect& area, bool downwards)
{
    if (m_edges.isEmpty()) return true;
    const int e = m_edges.last() - area.top;
    const SqvAnalysisImage s = copySubImage(m_clip, area);
    const int h = s.height;
    if (s.pixels.empty()) return true;
    auto gapLike = [&](int r) {
        const uchar* row = s.pixels.data() + size_t(r) * size_t(s.width);
        int sum = 0, n = 0;
        for (int x = 0; x < s.width; ++x)
            if (row[x] <= kDarkThreshold) sum += row[x], ++n;
        const int m = n ? sum / n : 0;
        return m >= 5 && m - 5 <= m_gapBrightness && m_gapBrightness <= m + 5;
    };
    int counter = 0, r = 0;
    if (downwards) {
        // Two gap-like rows in succession are needed, 4 to 14 rows from the edge. For e = 10 the
        // scan starts at row 14; hits in 16 and 17 end it with r = 18, and the step back below
        // moves the top of the band down by 17.
        for (r = e + 4; r <= std::min(e + 14, h - 1) && counter < 2; ++r) counter = r >= 0 && gapLike(r) ? counter + 1 : 0;
    } else {
        for (r = std::min(e - 4, h - 1); r >= std::max(0, e - 14) && counter < 2; --r) counter = gapLike(r) ? counter + 1 : 0;
    }
    if (counter < 2) return true;
    // the loop stepped once past the row that ended the scan
    r += downwards ? -1 : 1;
    if (downwards)
        area.top += r;
    else
        area.bottom = area.top + r;
    m_edges.removeLast();
    m_edgeStrengths.removeLast();
    return false;
}

void CqvHolderBasedFrameFinderFilmStrip::addSideEdges(QVector<CqvRect>* areasOut)
{
    if (m_edges.size() < 2) return;
    const int top = m_edges[m_edges.size() - 2], bottom = m_edges.last();
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    const bool given = holder && holder->coordinates() && holder->coordinates()->filmStripReferenceFound();
    const QVector<CqvRect> bands = sideSearchAreas(top, bottom);
    for (int i = 0; i < bands.size(); ++i) {
        if (given) {
            // With the reference found, the outer borders of the bands serve as the side edges and
            // no search is made.
            m_edges.append(i == 0 ? bands[i].left : bands[i].right - 1);
            m_edgeStrengths.append(1000.0);
        } else {
            findEdgeInArea(bands[i], true, kDarkThreshold);
        }
        if (areasOut) areasOut->append(bands[i]);
    }
}

QVector<CqvRect> CqvHolderBasedFrameFinderFilmStrip::sideSearchAreas(int top, int bottom) const
{
    const int W = getClipWidth();
    const int c = getFrameAcrossPixels();
    // Half the width left over beside the picture plus 2 mm. At 10 pixels per mm a clip of 300 and
    // a picture of 240 give 30 + 20 = 50, so the bands are 0 to 50 and 250 to 300.
    int e = (W > c ? (W - c) / 2 : 0) + m_controller->mmToPixelsY(2.0);
    if (referencePointsValid(m_partIndex)) {
        const CqvFilmHolder* holder = m_controller->getFilmHolder();
        e = holder->coordinates() && holder->coordinates()->extendedFlag() ? W - c : m_controller->mmToPixelsY(2.0);
    }
    return {orderedRect(0, top, e, bottom), orderedRect(W - e, top, W, bottom)};
}

// Assumes 36 mm pictures with 2 mm gaps and moves the cursor by that pitch wherever the edges were
// found. At 10 rows per mm a cursor of 100 gives bands 90 to 120 and 440 to 470, and the next
// cursor is 480.
bool CqvHolderBasedFrameFinderFilmStrip::fixedPitchStep(QVector<CqvRect>* areasOut)
{
    const int F = m_controller->mmToPixelsY(36), G = m_controller->mmToPixelsY(2);
    const int W = getClipWidth(), H = getClipHeight();
    // Light places are skipped a whole pitch at a time. Rows past the profile count as light, so
    // the skipping goes on until the test against m_runEnd ends it.
    while (isLightRun(m_cursor + m_controller->mmToPixelsY(4))) {
        if (m_cursor >= m_runEnd) {
            m_cursor = m_runEnd;
            return false;
        }
        m_cursor += G + F;
    }
    const int t = std::max(0, m_cursor - m_controller->mmToPixelsY(1));
    const CqvRect a(0, t, W, t + m_controller->mmToPixelsY(3));
    findEdgeInArea(a, false, 255);
    if (areasOut) areasOut->append(a);
    const int t2 = std::min(H, m_cursor + F - m_controller->mmToPixelsY(2));
    const CqvRect b(0, t2, W, t2 + m_controller->mmToPixelsY(3));
    findEdgeInArea(b, false, 255);
    if (areasOut) areasOut->append(b);
    m_cursor += G + F;
    return true;
}

bool CqvHolderBasedFrameFinderFilmStrip::isLightRun(int y) const
{
    const int n = std::max(5, m_controller->mmToPixelsY(1.5));
    const int H = int(m_rowBrightness.size());
    for (int r = y; r < y + n; ++r)
        if (r >= 0 && r < H && m_rowBrightness[size_t(r)] >= 0) return false;
    return true;
}

// ---- one frame per position ----

bool CqvHolderBasedFrameFinderSingleFilmStrip::isSearchable() const
{
    // a raw image file holds only what its crop kept, so the position must lie on it
    return (m_controller->isFilmScanner() && !NqvSystem::isImageFileMode())
        || CqvHolderBasedFrameFinderFilmStrip::isSearchable();
}

// On a film scanner the whole clip is searched for one frame, so the runs found before are ignored
// and no gap grid is fitted.
void CqvHolderBasedFrameFinderSingleFilmStrip::searchRuns()
{
    if (m_controller->isFilmScanner())
        walkFrames(nullptr);
    else
        CqvHolderBasedFrameFinderFilmStrip::searchRuns();
}

void CqvHolderBasedFrameFinderSingleFilmStrip::walkFrames(QVector<CqvRect>* areasOut)
{
    if (!m_controller->isFilmScanner()) {
        CqvHolderBasedFrameFinderFilmStrip::walkFrames(areasOut);
        return;
    }
    // The ends come first because the side bands are built from the two edges this call leaves.
    singleFrameEdges(areasOut, false);
    singleFrameEdges(areasOut, true);
}

void CqvHolderBasedFrameFinderSingleFilmStrip::singleFrameEdges(QVector<CqvRect>* areasOut, bool vertical)
{
    // The bands are computed once, before the loop adds an edge, so the size test in
    // singleFrameSideAreas is not upset by the first side edge.
    for (const CqvRect& band : vertical ? singleFrameSideAreas() : singleFrameEndAreas()) {
        findEdgeInArea(band, vertical, 255);
        if (areasOut) areasOut->append(band);
    }
}

QVector<CqvRect> CqvHolderBasedFrameFinderSingleFilmStrip::singleFrameEndAreas() const
{
    const int W = getClipWidth(), H = getClipHeight();
    const int len = m_imageWidthOption ? m_imageWidthOption : getFrameLengthPixels();
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    int d = 0;
    if (holder && holder->coordinates() && holder->coordinates()->modelPropertyB()) {
        d = m_controller->mmToPixelsY(0.9);
        if (d < 4) d = 3;
    }
    // The play of the frame in the clip: with H = 400 and len = 360 the bottom is searched in rows
    // 360 to 400. A frame as long as the clip or longer leaves no play.
    const int e = len < H ? H - len : 0;
    return {orderedRect(0, d, W, e), orderedRect(0, H - e, W, H)};
}

QVector<CqvRect> CqvHolderBasedFrameFinderSingleFilmStrip::singleFrameSideAreas() const
{
    if (m_edges.size() != 2) return {};
    const int W = getClipWidth();
    const int a = getFrameAcrossPixels();
    // One and a half times the whole play: a clip of 300 and a picture of 240 give 90 columns on
    // each side. With modelPropertyC the right band starts another 2 mm further left.
    const int b = a < W ? int((W - a) * 1.5) : 0;
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    const bool narrower = holder && holder->coordinates() && holder->coordinates()->modelPropertyC();
    return {orderedRect(0, m_edges[0], b, m_edges[1]),
        orderedRect(narrower ? W - b - m_controller->mmToPixelsY(2) : W - b, m_edges[0], W, m_edges[1])};
}
