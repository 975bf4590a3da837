#pragma once

#include "Scan/qvExtendedHolderCoordinates.h"

// The defaults of one maker's flatbeds: 1 mm round marks, the frame insets of its holders and
// a peak threshold of 80 % of a mark's pixel count.
class CqvHolderCoordinatesEP : public CqvExtendedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesEP(int scannerId);

    int referencePointKind() const override { return 1; }
    int referenceIndexOfFrame(int frame, int part) const override;
    int minimumPeakValue() const override;
};
