/*
 * Locates the one picture of a slide holder position by settling its top and bottom from a
 * brightness value per clip row and then searching a band at each side. findFrames drives the
 * order of blur, profile, run search and edge search. The run search turns m_rowBrightness into
 * start and end pairs in m_runs, and each pair is handed on to the edge search through m_runStart
 * and m_runEnd.
 */
#include "Scan/qvHolderBasedFrameFinderDia6.h"

#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"

#include <algorithm>

CqvHolderBasedFrameFinderDia6::CqvHolderBasedFrameFinderDia6(const CqvRectT<float>& holderRect,
    CqvBaseFrameFindingController* controller, int holderPositionNumber, int partIndex)
    : CqvHolderBasedFrameFinder(holderRect, controller, holderPositionNumber, partIndex)
{
    m_initialised = false;
    if (controller && controller->getPixelsPerMmX() < 5) m_wideNeighbourhood = false;
}

bool CqvHolderBasedFrameFinderDia6::referencePointsValid() const
{
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    return holder && holder->referencePointsValid(m_partIndex);
}

void CqvHolderBasedFrameFinderDia6::createClippedData(bool)
{
    // the same turn as the film strips: the long axis runs down the clip
    const CqvRect r = m_controller->mmRectToPixelRect(m_holderRect);
    // Must be set before the call below, since isTransposed() reads it; a square position gets 2
    // and counts as not transposed.
    m_orientation = r.height() >= r.width() ? 2 : 1;
    CqvHolderBasedFrameFinder::createClippedData(isTransposed());
}

void CqvHolderBasedFrameFinderDia6::findFrames()
{
    if (isEmptyPosition(kEmptyBorderFraction)) {
        m_isEmpty = true;
        return;
    }
    blurClippedData();
    computeCentreProfile();
    findRuns();
    for (int i = 0; i + 1 < m_runs.size() && isNotCancelled(); i += 2) {
        m_runStart = m_runs[i];
        m_runEnd = m_runs[i + 1];
        searchRunEdges(nullptr);
    }
}

void CqvHolderBasedFrameFinderDia6::computeCentreProfile()
{
    const int W = getClipWidth(), H = getClipHeight();
    m_rowBrightness.assign(size_t(std::max(H, 0)), -1);
    if (!clipPixels() || W <= 0) return;
    const int b = m_controller->mmToPixelsX(7);
    const int x0 = std::max(0, W / 2 - b), x1 = std::min(W - 1, W / 2 + b);
    for (int y = 0; y < H; ++y) {
        const uchar* row = clipPixels() + size_t(y) * size_t(W);
        // The brightest pixel of the band decides, so a single one at or above kDarkThreshold
        // marks the whole row as light (-1). The + 1 keeps column x1 in the range.
        const int v = *std::max_element(row + x0, row + x1 + 1);
        m_rowBrightness[size_t(y)] = v < kDarkThreshold ? v : -1;
    }
}

void CqvHolderBasedFrameFinderDia6::findRuns()
{
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    if (referencePointsValid() || (holder && holder->coordinates() && holder->coordinates()->modelPropertyC()))
        findRunBetween(0, getClipHeight());
    else
        findRunByEdges();
}

void CqvHolderBasedFrameFinderDia6::findRunBetween(int start, int end)
{
    const int H = int(m_rowBrightness.size());
    const int n = std::max(5, m_controller->mmToPixelsY(1.5));
    auto film = [&](int from, int step) { return isFilmWindow(m_rowBrightness, from, step, n); };
    auto notDark = [&](int r) { return r >= 0 && r < H && (m_rowBrightness[size_t(r)] > kDarkEndsGrey || m_rowBrightness[size_t(r)] < 0); };
    const CqvFilmHolder* holder = m_controller->getFilmHolder();
    const bool darkEnds = holder && holder->scannerId() == kDarkEndsModel;
    int c = 0;
    for (int r = std::max(start, 0); r < end - n - 1; ++r)
        if (film(r, 1)) {
            c = r;
            break;
        }
    // On this model c moves on past the dark rows: a row of 60 is skipped, while a row of 80 or a
    // light row (-1) stops the move.
    if (darkEnds)
        for (int r = c; r <= end - 3; ++r)
            if (notDark(r)) {
                c = std::min(r, H);
                break;
            }
    // If the search from below finds no film window, d stays at c and an empty stretch is added to
    // m_runs.
    int d = c;
    for (int r = std::min(end - 1, H - 1); r > c + n; --r)
        if (film(r, -1)) {
            d = r;
            break;
        }
    if (darkEnds) {
        // windows of n rows ending at d, d - 1, ...: the first one holding a row that is no
        // longer dark ends the stretch at its last such row
        for (int last = d; last > c + n; --last) {
            int found = -1;
            for (int r = last; r > last - n; --r)
                if (notDark(r)) {
                    found = r;
                    break;
                }
            if (found >= 0) {
                d = std::max(found, c);
                break;
            }
        }
    }
    m_runs << c << d;
}

void CqvHolderBasedFrameFinderDia6::findRunByEdges()
{
    const auto [first, last] = findStrongRowEdges();
    findRunBetween(first, last);
}

void CqvHolderBasedFrameFinderDia6::searchRunEdges(QVector<CqvRect>* areasOut)
{
    // the stretch's ends are the picture's top and bottom
    m_edges << m_runStart << m_runEnd;
    m_edgeStrengths << 1000.0 << 1000.0;
    for (const CqvRect& band : sideBands()) {
        findEdgeInArea(band, true, kDarkThreshold);
        if (areasOut) areasOut->append(band);
    }
}

QVector<CqvRect> CqvHolderBasedFrameFinderDia6::sideBands() const
{
    const int W = getClipWidth();
    // Without reference points each band takes three quarters of the width left over beside the
    // picture: a 64 mm clip and a 56 mm picture give (64 - 56) * 0.75 = 6 mm.
    const double x = referencePointsValid()
        ? 2.0
        : (m_controller->pixelsToMmX(W) - m_controller->getHolderImageSize().width) * 0.75;
    const int b = m_controller->mmToPixelsX(x);
    return {orderedRect(0, m_runStart, b, m_runEnd), orderedRect(W - b, m_runStart, W, m_runEnd)};
}
