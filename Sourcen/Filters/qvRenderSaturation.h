#pragma once

#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// Saturation changes and grey conversions of colour bitmaps with the luma weights of red, green
// and blue (ITU-R BT.601 by default). A short-lived value on its caller's stack. So far it holds
// its settings and the luma image that the sharpening filters work on; renderBitmap refuses
// every bitmap until the saturation change itself is built.
class CqvRenderSaturation : public CqvRenderBase
{
public:
    CqvRenderSaturation();
    ~CqvRenderSaturation() override;

    // Factor 1, adaptive, the BT.601 weights.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

    // A new one-channel bitmap (owned by the caller) of the input's sample depth, size and
    // filter radius r holding, for rows and columns -r to size + r - 1, the luma
    // w1 G + w0 R + w2 B rounded to nearest and limited to the sample range (channel 0 for a
    // one-channel header or a Lab bitmap; a one-channel input is copied row by row, its whole
    // stored border included). Pixel-type ids 0, 1, 3, 4 and 5; null for any other, a null input
    // or a failed creation.
    CqvBitmapBase* createGreyBitmap(const CqvBitmapBase* bitmap) const;
    template<class P>
    CqvBitmapBase* createGreyBitmapT(const CqvBitmapT<P>& bitmap) const;

    // Columns first to first + count - 1 of one input row as luma samples, the rule of
    // createGreyBitmap for a multi-channel bitmap; `channelZero` takes channel 0 instead.
    template<class P>
    static void greyRow(const P* row, int first, int count, bool channelZero, const double* weights,
        typename P::SampleType* out);
    // Whether createGreyBitmap takes channel 0 of this bitmap instead of the luma.
    static bool takesChannelZero(const CqvBitmapBase& bitmap);

    float getSaturation() const { return mSaturation; }
    void setSaturation(float factor);
    bool isAdaptive() const { return mAdaptive; }
    void setAdaptive(bool adaptive) { mAdaptive = adaptive; }
    void setWeights(double red, double green, double blue);
    const double* getWeights() const { return mWeights; }

private:
    float mSaturation = 1.0f;
    bool mAdaptive = true;
    double mWeights[3] = {0.299, 0.587, 0.114};
};
