/*
 * Finds the four edges of one mounted slide in the clip of its holder position. findFrames drives
 * the search: the empty test first, then the orientation, then one edge search for each direction.
 * The orientation decides where computeEdgeSearchAreas lays its bands, so it has to be settled
 * before the edges. Edges and strengths are appended in parallel as left, right, top, bottom.
 */
#include "Scan/qvHolderBasedFrameFinderSlide.h"

#include "Base/qvLogFile.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvObjectsDetection.h"

#include <algorithm>
#include <cmath>

CqvHolderBasedFrameFinderSlide::CqvHolderBasedFrameFinderSlide(const CqvRectT<float>& holderRect,
    CqvBaseFrameFindingController* controller, int holderPositionNumber, int partIndex)
    : CqvHolderBasedFrameFinder(holderRect, controller, holderPositionNumber, partIndex)
{
}

void CqvHolderBasedFrameFinderSlide::findFrames()
{
    if (isEmptyPosition(kEmptyBorderFraction)) {
        qvDebug(QString("Frame finding: holder on area %1 at position/%2 is empty").arg(m_partIndex).arg(m_holderPositionNumber));
        m_isEmpty = true;
        return;
    }
    qvDebug(QString("Frame finding: start search for holder on area %1 at position %2 on bitmap size %3/%4")
                .arg(m_partIndex)
                .arg(m_holderPositionNumber)
                .arg(getClipWidth())
                .arg(getClipHeight()));
    // The searches append edges, strengths and probe sums, so a repeated run must start with empty
    // lists.
    m_orientation = 0;
    m_orientationProbeAreas.clear();
    m_orientationProbeSums.clear();
    m_edges.clear();
    m_edgeStrengths.clear();
    blurClippedData();
    findOrientation();
    searchEdges(true, nullptr);
    searchEdges(false, nullptr);
    QString edges;
    for (int e : qAsConst(m_edges)) edges += QString::number(e) + ' ';
    qvDebug(QString("Frame finding: end search for holder on area %1 at position/%2 with edges in pixel: %3")
                .arg(m_partIndex)
                .arg(m_holderPositionNumber)
                .arg(edges));
}

// An orientation given by the controller wins and leaves the probe lists empty. Otherwise 1
// (lying) or 2 (standing) follows from the brightness around a centred square. With W = H = 1000,
// f = 600 and g = 20 the left strip is 0/180 to 180/820, the top strip 180/0 to 820/180.
void CqvHolderBasedFrameFinderSlide::findOrientation()
{
    m_orientation = m_controller->getFrameOrientation();
    if (m_orientation != 0) return;
    const int W = getClipWidth(), H = getClipHeight();
    const int f = m_controller->mmToPixelsY(m_controller->getHolderImageSize().height);
    const int g = m_controller->mmToPixelsX(0.75);
    const int cx0 = W > f ? (W - f) / 2 : 0, cy0 = H > f ? (H - f) / 2 : 0;
    const int cx1 = cx0 + f, cy1 = cy0 + f;
    m_orientationProbeAreas = {orderedRect(0, cy0 - g, cx0 - g, cy1 + g), orderedRect(cx1 + g, cy0 - g, W, cy1 + g),
        orderedRect(cx0 - g, 0, cx1 + g, cy0 - g), orderedRect(cx0 - g, cy1 + g, cx1 + g, H)};
    int best = 0;
    qint64 bestSum = 0;
    for (int i = 0; i < m_orientationProbeAreas.size(); ++i) {
        // A large square pushes strips past the border, so each is clipped; an empty one still
        // adds a sum of 0, which keeps sums and areas aligned.
        const SqvAnalysisImage s = copySubImage(m_clip, CqvRect(0, 0, W, H).clip(m_orientationProbeAreas[i]));
        qint64 sum = 0;
        if (!s.pixels.empty()) {
            int histogram[256] = {};
            TObjectsDetection::generateHistogram(s.pixels.data(), qint64(s.pixels.size()), histogram);
            for (int v = 0; v < 256; ++v) sum += qint64(v) * histogram[v];
        }
        m_orientationProbeSums.append(sum);
        if (sum > bestSum) bestSum = sum, best = i;
    }
    // Strips 0 and 1 lie left and right. A tie goes to the earlier strip, and four sums of 0 give
    // orientation 1.
    m_orientation = best < 2 ? 1 : 2;
}

std::pair<double, double> CqvHolderBasedFrameFinderSlide::getExpectedFrameSize() const
{
    const CqvSizeT<int> s = m_controller->getHolderImageSize();
    return m_orientation == 2 ? std::pair<double, double>(s.height, s.width) : std::pair<double, double>(s.width, s.height);
}

void CqvHolderBasedFrameFinderSlide::searchEdges(bool vertical, QVector<CqvRect>* areasOut)
{
    // alongX follows the picture's own width: for a standing picture the vertical edges bound its
    // height, so the flag flips.
    const bool alongX = vertical ? m_orientation == 1 : m_orientation != 1;
    const QVector<CqvRect> bands = computeEdgeSearchAreas(alongX);
    const CqvRect whole(0, 0, getClipWidth(), getClipHeight());
    for (int i = 0; i < bands.size(); ++i) {
        const CqvRect band = whole.clip(bands[i]);
        const SqvAnalysisImage s = copySubImage(m_clip, band);
        // An empty band counts as offset 0 with strength 0, so that each call still adds two
        // edges.
        const auto found = s.pixels.empty() ? std::pair<int, double>(0, 0.0)
                                            : findMaxVariance(s.pixels.data(), s.width, s.height, vertical, 255, true);
        int e = vertical ? found.first + band.left : found.first + band.top + clipOffset();
        if (areasOut) areasOut->append(bands[i]);
        if (i == 0 && m_controller->isFilmScanner()) ++e;
        m_edges.append(e);
        m_edgeStrengths.append(found.second);
    }
}

QVector<CqvRect> CqvHolderBasedFrameFinderSlide::computeEdgeSearchAreas(bool alongX) const
{
    const int W = getClipWidth(), H = getClipHeight();
    const CqvSizeT<int> frame = m_controller->getHolderImageSize();
    const int fwp = m_controller->mmToPixelsX(frame.width), fhp = m_controller->mmToPixelsY(frame.height);
    const int w0 = m_controller->isFilmScanner() ? ((W + H) / 2) / 200 : 0;
    const int o = m_controller->getFrameOrientation();
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    const bool referencesValid = holder && holder->referencePointsValid(m_partIndex);
    if (o != 0) {
        int u = m_controller->mmToPixelsY(2.0);
        const bool widen = holder && holder->coordinates() && holder->coordinates()->modelPropertyA() && !referencesValid;
        // the bands run along the clip's borders; a position larger than the frame widens them by
        // half the excess
        const bool leftRight = (o == 1) == alongX;
        // For a standing frame the width runs down the clip. With W = 1000, fwp = 900 and u = 20
        // the bands of a lying frame grow to 20 + 50 = 70 pixels.
        const int excess = o == 2 ? (alongX ? H - fwp : W - fhp) : (alongX ? W - fwp : H - fhp);
        if (widen && excess > 0) u += excess / 2;
        if (leftRight) return {orderedRect(0, 0, u, H - 1), orderedRect(W - u - 1, 0, W - 1, H - 1)};
        return {orderedRect(0, 0, W - 1, u), orderedRect(0, H - u - 1, W - 1, H - 1)};
    }
    // The bands are laid out for a lying frame. A standing one is searched in the clip turned a
    // quarter, and its bands are turned back below: for a square opening that is the clip itself,
    // a narrow opening (taller than wide) holds its standing frame across its width.
    const int LW = m_orientation == 2 ? H : W, LH = m_orientation == 2 ? W : H;
    const int yOff = std::max(0, (LH - fhp) / 2), xOff = std::max(0, (LW - fwp) / 2);
    QVector<CqvRect> bands;
    if (alongX) {
        // The picture may have slid to either side, so each band spans twice the margin. LW =
        // 1000, fwp = 700, m = 20 and w0 = 0 give 0 to 320 and 680 to 1000.
        const int m = m_controller->mmToPixelsY(1.0);
        const int yEnd = yOff + fhp + m;
        bands = {orderedRect(w0, std::max(0, yOff - m + w0), 2 * xOff + m, std::min(LH, yEnd)),
            orderedRect(LW - 2 * xOff - m, std::max(0, yOff - m), LW - w0, std::min(LH, yEnd))};
    } else {
        // Each band is centred on the expected edge, about 3 mm to either side, or 1.5 mm with
        // valid reference points.
        const double a = m_controller->mmToPixelsY(0.75) * (referencesValid ? 2.0 : 4.0);
        bands = {orderedRect(0, std::max(0, int(yOff - a)), LW, std::min(LH, int(yOff + a))),
            orderedRect(0, std::max(0, int(LH - yOff - a)), LW, std::min(LH, int(LH - yOff + a)))};
    }
    // Turning back swaps x and y: 0/170/1000/230 becomes 170/0/230/1000.
    if (m_orientation == 2)
        for (CqvRect& b : bands)
            b = CqvRect(b.top > W ? W - 1 : b.top, b.left, std::min(b.bottom, W), b.right > H ? H - 1 : b.right);
    return bands;
}
