#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// The per-pixel work of unsharp masking on the luminance: every pixel moves away from its
// blurred luminance by one change that applies to all its channels, within a threshold, with
// separate weights for the bright and the dark side of an edge, a dark limit below which it is
// left alone (or its shadows softened) and an optional bound of the overshoot to the widened
// local luminance range. Pixel types with the ids 0, 1, 3, 4 and 5.
//
// Two ways in: renderBitmap takes the grey, blurred and min/max images that its caller made
// (members below, not owned); renderFused takes at most the grey and min/max images and makes
// the blurred rows itself, one after another, from the input (or the grey image) and a blur
// kernel, with the same bytes and no image-sized blur.
class CqvRenderUSM : public CqvRenderBase
{
public:
    CqvRenderUSM();
    ~CqvRenderUSM() override;

    // The parameters and image pointers back to their defaults; the largest difference stays.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output);

    // The largest power; preset powers are capped at 100 times it.
    static float getMaxPower() { return 5.0f; }

    // The grey image of the input blurred with the separable pass of `kernel` (its middle row and
    // column, each over its own sum) and the step of renderBitmap on the calling thread, bounded
    // by mMinMax (of the input's size) when the oversharp limit is below 1. The grey rows come
    // from mGrey when it is set (the input's grey image, its size and filter radius), else from
    // the input. The threshold uses
    // mLargestDifference as it stands. The output is another bitmap of the input's type and size.
    bool renderFused(const CqvBitmapBase* input, CqvBitmapBase* output, const CqvGridT<float>& kernel);
    // Sets mLargestDifference to the largest |blurred - grey| of the input's pixels, blurred as
    // renderFused blurs; rows in parallel strips. False for a refused input.
    bool measureLargestDifference(const CqvBitmapBase* input, const CqvGridT<float>& kernel);

    float mPower = 1.0f;
    // Only tested for 0; callers set it with the power.
    float mPowerCopy = 1.0f;
    float mThreshold = 0.0f;
    float mOverSharpLimit = 0.2f;
    float mHighlightWeight = 0.5f;
    float mShadowWeight = 0.5f;
    bool mSoftShadows = false;
    // Blurred luminance below this share of the full range is not sharpened.
    float mDarkLevel = 1.0f;
    double mLargestDifference = 0.0;
    const CqvBitmapBase* mBlurred = nullptr;
    const CqvBitmapBase* mGrey = nullptr;
    const CqvBitmapBase* mMinMax = nullptr;
};
