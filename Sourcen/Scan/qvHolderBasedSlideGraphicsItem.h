#pragma once

#include "Scan/qvHolderBasedGraphicsItem.h"

// A slide-holder position: besides the base layers, the orientation probe areas with their sums
// relative to the smallest non-zero one and a double arrow along the orientation found.
class CqvHolderBasedSlideGraphicsItem : public CqvHolderBasedGraphicsItem
{
public:
    CqvHolderBasedSlideGraphicsItem(const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings);

    void paintEmptyPosition(QPainter* painter) override;
    void paintAnalysis(QPainter* painter) override;

    // The texts of the orientation sums, each divided by the smallest non-zero sum below the
    // first (1 when the first is 0), with three decimals.
    QStringList orientationLabels() const;

private:
    void paintOrientationAreas(QPainter* painter);
    void paintOrientationValues(QPainter* painter);
    void paintOrientationArrow(QPainter* painter);
};
