#pragma once

#include "Scan/qvHolderBasedFrameFinderDia6.h"
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"

#include <vector>

// What the analysing finders share: the blur as the analysis settings say, a copy of the clip
// before and after blurring for the analysis view, and pixel rectangles only, so that a run in
// analysis mode creates no frames.
template<class Finder>
class CqvAnalyseFrameFinderT : public Finder
{
public:
    using Finder::Finder;

    void prepareSearch() override;
    void createClippedData(bool transposed) override
    {
        Finder::createClippedData(transposed);
        this->copyClippedData(&m_clipCopy);
    }
    void blurClippedData() override
    {
        Finder::blurClippedData();
        this->copyClippedData(&m_blurredCopy);
    }
    void computeResultFrames() override { this->computePixelRects(); }

    QImage getClipImage() const { return imageOf(m_clipCopy); }
    QImage getBlurredImage() const { return imageOf(m_blurredCopy); }

protected:
    QImage imageOf(const std::vector<uchar>& bytes) const
    {
        return clippedDataToImage(bytes.empty() ? nullptr : bytes.data(), this->getClipWidth(), this->getClipHeight(), false,
            this->isTransposed());
    }

    std::vector<uchar> m_clipCopy;
    std::vector<uchar> m_blurredCopy;
};

class CqvHolderBasedAnalyseFrameFinderSlide : public CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderSlide>
{
    Q_OBJECT

public:
    using CqvAnalyseFrameFinderT::CqvAnalyseFrameFinderT;

    QGraphicsItem* createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings* settings) const override;

    // Keeps every band it searches, whatever list the caller passes.
    void searchEdges(bool vertical, QVector<CqvRect>* areasOut) override;

    QVector<CqvRect> getVerticalSearchAreas() const { return m_verticalSearchAreas; }
    QVector<CqvRect> getHorizontalSearchAreas() const { return m_horizontalSearchAreas; }

private:
    QVector<CqvRect> m_verticalSearchAreas;
    QVector<CqvRect> m_horizontalSearchAreas;
};

class CqvHolderBasedAnalyseFrameFinderFilmStrip : public CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderSingleFilmStrip>
{
    Q_OBJECT

public:
    using CqvAnalyseFrameFinderT::CqvAnalyseFrameFinderT;

    QGraphicsItem* createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings* settings) const override;

    void walkFrames(QVector<CqvRect>* areasOut) override;
    // The bands of one kind as the analysis image lies: side bands are vertical, gap bands
    // horizontal, swapped when the clip is turned.
    QVector<CqvRect> getSearchAreasOfKind(bool vertical) const;
    QVector<CqvRect> getVerticalSearchAreas() const { return getSearchAreasOfKind(true); }
    QVector<CqvRect> getHorizontalSearchAreas() const { return getSearchAreasOfKind(false); }

private:
    QVector<CqvRect> m_searchAreas;
};

class CqvHolderBasedAnalyseFrameFinderDia6 : public CqvAnalyseFrameFinderT<CqvHolderBasedFrameFinderDia6>
{
    Q_OBJECT

public:
    using CqvAnalyseFrameFinderT::CqvAnalyseFrameFinderT;

    QGraphicsItem* createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings* settings) const override;

    void searchRunEdges(QVector<CqvRect>* areasOut) override;
    QVector<CqvRect> getSearchAreasOfKind(bool vertical) const;
    QVector<CqvRect> getVerticalSearchAreas() const { return getSearchAreasOfKind(true); }
    QVector<CqvRect> getHorizontalSearchAreas() const { return getSearchAreasOfKind(false); }

private:
    QVector<CqvRect> m_searchAreas;
};
