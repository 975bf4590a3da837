#pragma once

#include "Scan/qvHolderBasedFrameFinder.h"

// Searches one opening of a mounted-slide holder: the picture lies or stands inside a square
// opening. The holder may say how it lies; otherwise the brightest of four strips around the
// middle square tells (light passes beside a lying picture). Left and right, then top and
// bottom edges are the strongest line contrasts in two bands each.
class CqvHolderBasedFrameFinderSlide : public CqvHolderBasedFrameFinder
{
    Q_OBJECT

public:
    CqvHolderBasedFrameFinderSlide(const CqvRectT<float>& holderRect, CqvBaseFrameFindingController* controller,
        int holderPositionNumber, int partIndex);

    void findFrames() override;
    std::pair<double, double> getExpectedFrameSize() const override;
    virtual void findOrientation();
    virtual void searchEdges(bool vertical, QVector<CqvRect>* areasOut);
    // Two bands in clip pixels along the borders (orientation from the holder) or around the
    // expected edges of a centred picture (orientation measured).
    QVector<CqvRect> computeEdgeSearchAreas(bool alongX) const;

    QVector<CqvRect> getOrientationProbeAreas() const { return m_orientationProbeAreas; }
    QVector<qint64> getOrientationProbeSums() const { return m_orientationProbeSums; }

protected:
    QVector<CqvRect> m_orientationProbeAreas;
    QVector<qint64> m_orientationProbeSums;
};
