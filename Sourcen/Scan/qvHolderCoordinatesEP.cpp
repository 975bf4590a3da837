/*
 * Supplies default mark sizes and frame insets, the frame-to-mark rule and a peak threshold that
 * follows the mark's size in pixels.
 */
#include "Scan/qvHolderCoordinatesEP.h"

#include <cmath>

CqvHolderCoordinatesEP::CqvHolderCoordinatesEP(int scannerId) : CqvExtendedHolderCoordinates(scannerId)
{
    m_referenceMarkSizeOfType.fill(CqvSizeT<double>(1.0, 1.0));
    m_frameInsetOfType = {{CqvSizeT<float>(3.0f, 3.0f), CqvSizeT<float>(8.0f, 4.7f), CqvSizeT<float>(7.0f, 6.0f),
        CqvSizeT<float>(0.0f, 0.0f)}};
}

int CqvHolderCoordinatesEP::referenceIndexOfFrame(int frame, int) const
{
    switch (m_holderType) {
    case 0:
        // Four frames share a mark: frame 5 gives (5 / 4) * 2 = 2.
        return (frame / 4) * 2;
    case 1:
        return frame < 2 ? 0 : 2;
    case 2:
        return frame == 0 ? 0 : 1;
    default:
        return 0;
    }
}

int CqvHolderCoordinatesEP::minimumPeakValue() const
{
    const double d = mmToPixels(referenceMarkSize().width);
    // A 10 pixel mark needs 25 * pi * 0.8, rounded to 63.
    return int(std::lround((d / 2.0) * (d / 2.0) * M_PI * 0.8));
}
