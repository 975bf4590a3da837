#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// The per-pixel work of grain and noise reduction on the luminance: a pixel whose grey value
// lies within a threshold of its blurred grey value, and whose blurred grey value is not above
// a shadow limit, moves every channel by the same step towards the blurred luminance. Pixel
// types with the ids 0, 1, 3, 4 and 5.
//
// Two ways in: renderBitmap takes the grey and blurred images that its caller made (members
// below, not owned); renderFused makes them itself, row by row, from the input and a blur
// kernel, and gives the same bytes without any image-sized intermediate.
class CqvRenderPLIX : public CqvRenderBase
{
public:
    CqvRenderPLIX();
    ~CqvRenderPLIX() override;

    // The settings and image pointers back to their defaults.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output);

    // The grey image of the input blurred with the separable pass of `kernel` (its middle row and
    // column, each over its own sum) and the step of renderBitmap, on the calling thread. The
    // output is another bitmap of the input's type and size.
    bool renderFused(const CqvBitmapBase* input, CqvBitmapBase* output, const CqvGridT<float>& kernel);

    // 16 x strength: multiplies the grey difference (the step is a third of the product).
    float mStepFactor = 6.4f;
    // 0 copies the input.
    float mStrength = 0.4f;
    // The largest |blurred - grey| that changes a pixel, as a share of the full range.
    float mThreshold = 0.04f;
    // The largest blurred grey value that changes a pixel, as a share of the full range.
    float mShadowLimit = 1.0f;
    const CqvBitmapBase* mBlurred = nullptr;
    const CqvBitmapBase* mGrey = nullptr;
};
