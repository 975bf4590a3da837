#pragma once

#include "Scan/qvHolderBasedGraphicsItem.h"

// A 6 cm slide-holder position: the picture's run borders over the base layers.
class CqvHolderBasedDia6GraphicsItem : public CqvHolderBasedGraphicsItem
{
public:
    CqvHolderBasedDia6GraphicsItem(const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings);

    void paintEmptyPosition(QPainter* painter) override;
    void paintAnalysis(QPainter* painter) override;
};
