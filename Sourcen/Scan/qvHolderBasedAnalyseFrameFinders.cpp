/*
 * Runs the holder frame finders so that their intermediate results can be drawn. The overridden
 * search steps collect the searched bands in members instead of the caller's list, and
 * getSearchAreasOfKind() later sorts and turns them to match the analysis image.
 * createGraphicsItem() packs bands, images and positions into one record for the matching item, so
 * it has something to show only after the search has run.
 */
#include "Scan/qvHolderBasedAnalyseFrameFinders.h"

#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvHolderBasedDia6GraphicsItem.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFilmStripGraphicsItem.h"
#include "Scan/qvHolderBasedSlideGraphicsItem.h"

#include <algorithm>

template<class Finder>
void CqvAnalyseFrameFinderT<Finder>::prepareSearch()
{
    // Without settings the blur values already in the finder stay in force.
    if (const CqvHolderBasedFFAlgorithmSettings* settings = this->m_controller->getAlgorithmSettings()) {
        this->m_blurActive = settings->isBlurringActive;
        this->m_blurPasses = settings->blurringNoOfBoxFilters;
    }
}

// The template's member is defined in this source file, so each finder type used with it needs an
// instantiation here, or linking fails.
template class CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderSlide>;
template class CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderSingleFilmStrip>;
template class CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderDia6>;

void CqvHolderBasedAnalyseFrameFinderSlide::searchEdges(bool vertical, QVector<CqvRect>*)
{
    CqvHolderBasedFrameFinderSlide::searchEdges(vertical, vertical ? &m_verticalSearchAreas : &m_horizontalSearchAreas);
}

void CqvHolderBasedAnalyseFrameFinderFilmStrip::walkFrames(QVector<CqvRect>*)
{
    CqvHolderBasedFrameFinderSingleFilmStrip::walkFrames(&m_searchAreas);
}

QVector<CqvRect> CqvHolderBasedAnalyseFrameFinderFilmStrip::getSearchAreasOfKind(bool vertical) const
{
    // In a turned clip the side bands lie horizontally, so a request for vertical bands then
    // selects the gap bands.
    const bool sides = isTransposed() ? !vertical : vertical;
    const int W = getClipWidth();
    QVector<CqvRect> out;
    for (int i = 0; i < m_searchAreas.size(); ++i) {
        // Relies on the order of the bands, in groups of four: of bands 0 to 7, the side bands are
        // 2, 3, 6 and 7 and the others gap bands.
        if ((i % 4 >= 2) != sides) continue;
        const CqvRect& b = m_searchAreas[i];
        // For a turned clip the vertical kind only swaps the axes, while the horizontal kind is
        // also mirrored across the clip width. With W 100, a band with left 10, top 5, right 30
        // and bottom 8 becomes (5, 70, 8, 90).
        if (!isTransposed())
            out << b;
        else if (vertical)
            out << CqvRect(b.top, b.left, b.bottom, b.right);
        else
            out << CqvRect(std::min(b.top, b.bottom), W - b.right, std::max(b.top, b.bottom), W - b.left);
    }
    return out;
}

void CqvHolderBasedAnalyseFrameFinderDia6::searchRunEdges(QVector<CqvRect>*)
{
    CqvHolderBasedFrameFinderDia6::searchRunEdges(&m_searchAreas);
}

// An unturned clip has bands only for the vertical request and a turned one only for the
// horizontal request; the other request gets an empty list.
QVector<CqvRect> CqvHolderBasedAnalyseFrameFinderDia6::getSearchAreasOfKind(bool vertical) const
{
    // every band is a side band, searched for a vertical edge of the clip
    if ((isTransposed() ? !vertical : vertical) == false) return {};
    QVector<CqvRect> out;
    for (const CqvRect& b : m_searchAreas) out << (isTransposed() ? CqvRect(b.top, b.left, b.bottom, b.right) : b);
    return out;
}

namespace {
// The base record with the two images and the search areas of an analysing finder.
template<class Finder>
SqvHolderItemData analysedData(const Finder& finder)
{
    SqvHolderItemData d = SqvHolderItemData::of(finder);
    d.gammaImage = finder.getClipImage();
    d.blurredImage = finder.getBlurredImage();
    d.verticalEdgeAreas = finder.getVerticalSearchAreas();
    d.horizontalEdgeAreas = finder.getHorizontalSearchAreas();
    return d;
}
} // namespace

QGraphicsItem* CqvHolderBasedAnalyseFrameFinderSlide::createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings* settings) const
{
    SqvHolderItemData d = analysedData(*this);
    d.orientationAreas = getOrientationProbeAreas();
    // The values are stored unsigned, so a negative sum becomes 0 instead of wrapping to a huge
    // number.
    for (qint64 sum : getOrientationProbeSums()) d.orientationValues.append(quint64(std::max<qint64>(sum, 0)));
    return new CqvHolderBasedSlideGraphicsItem(d, settings);
}

QGraphicsItem* CqvHolderBasedAnalyseFrameFinderFilmStrip::createGraphicsItem(
    const CqvHolderBasedFFAlgorithmSettings* settings) const
{
    SqvHolderItemData d = analysedData(*this);
    d.borderPositions = getRuns();
    d.gapPositions = getGaps();
    return new CqvHolderBasedFilmStripGraphicsItem(d, settings);
}

QGraphicsItem* CqvHolderBasedAnalyseFrameFinderDia6::createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings* settings) const
{
    SqvHolderItemData d = analysedData(*this);
    d.borderPositions = getRuns();
    return new CqvHolderBasedDia6GraphicsItem(d, settings);
}
