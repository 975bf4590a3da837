#pragma once

#include "Scan/qvHolderCoordinatesEP.h"

// A flatbed series whose slide holder has three parts with one mark each (frames 0 and 1,
// frame 2, frame 3) and whose strip holder has three marks on one line.
class CqvHolderCoordinatesEPV : public CqvHolderCoordinatesEP
{
public:
    explicit CqvHolderCoordinatesEPV(int scannerId);

    int partCount() const override { return m_holderType == 0 ? 3 : 1; }
    bool usesReferencePoints() const override { return true; }
    int referenceIndexOfFrame(int frame, int part) const override;
    int frameOrientation(int, int, int) const override { return 2; }
    void setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type) override;

protected:
    QList<int> frameIndexesOfPart(int part) const override;
};
