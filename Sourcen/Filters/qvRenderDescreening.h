#pragma once

#include "Render/qvRenderBase.h"

#include <vector>

template<class P>
class CqvBitmapT;

// The last step of descreening: at the pixels an edge mask marks, the unfiltered image comes
// back into the low-passed one. The share that stays low-passed is k = min(s * f / D, 1), s the
// pixel's colour saturation over the sample maximum D and f = strength / 6.25 limited to 0 ... 8,
// so grey edges (text, line art) get their unfiltered value back completely and strongly
// coloured ones keep the smoothing. Unmarked pixels keep the low-passed value.
//
// Inputs: the unfiltered image first, the low-passed one second (of the same pixel type); the
// output may be the low-passed image. Both maps are one-channel bitmaps of the image's sample
// type and size, owned by the caller. Pixel types with the ids 0, 1 and 3 to 9.
class CqvRenderDescreening : public CqvRenderBase
{
public:
    CqvRenderDescreening();
    ~CqvRenderDescreening() override;

    // The settings stay.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output);

    // A sample above 0 marks a pixel where the unfiltered image is mixed back.
    const CqvBitmapBase* edgeMask = nullptr;
    // Each pixel's colour saturation, 0 where there is no colour.
    const CqvBitmapBase* saturationMap = nullptr;
    // How strongly saturation keeps the low-passed value; from 50 on, a saturation of an eighth
    // of the maximum keeps it completely.
    int saturationStrength = 0;
};
