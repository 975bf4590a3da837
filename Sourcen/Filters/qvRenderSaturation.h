#pragma once

#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// Saturation changes and grey conversions of colour bitmaps with the luma weights of red, green
// and blue (ITU-R BT.601 by default). A short-lived value on its caller's stack; every
// operation but createGreyBitmap runs on the calling thread, row by row (filters get their
// cores from the control's strips); createGreyBitmap, which whole-image callers run, cuts its
// rows into strips.
class CqvRenderSaturation : public CqvRenderBase
{
public:
    CqvRenderSaturation();
    ~CqvRenderSaturation() override;

    // Factor 1, adaptive, the BT.601 weights.
    void reset() override;
    // The saturation factor applied to the first input, written into the output (which may be
    // the input). Lab bitmaps scale a and b about their neutral value; other colour bitmaps blend
    // each of red, green and blue with the luma, classic or (factor above 1) adaptive, which
    // spares pixels that are already saturated. Factor 1 and one-channel bitmaps are copied.
    // Pixel-type ids 0, 1, 3, 4, 5 and 6; false for others, an empty list or a missing output.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const CqvBitmapT<P>* input, CqvBitmapT<P>* output) const;

    // The mean saturation (largest minus smallest over the sum of the channels) of ids 0, 3 and
    // 4; adaptive weighs pixels by how near their luma is to mid-grey. 0.5 for a refused bitmap
    // (logged unless it is grey); 0 when no pixel carries weight.
    static double getSaturation(const CqvBitmapBase* bitmap, bool adaptive);

    // The weighted grey of the input written into an output of at least its size, truncated
    // toward zero and scaled to the output's depth; every channel of the output gets it (channel
    // 0 only, the rest 0, for a Lab or one-channel-header input). Eight pairs of pixel types;
    // false, nothing written, for any other pair.
    bool renderBitmapGrey(const CqvBitmapBase* input, CqvBitmapBase* output) const;
    // One grey sample as renderBitmapGrey forms it: the weighted sum in double precision scaled
    // by outMax / inMax and truncated; below 0 (or NaN) 0, above outMax outMax. Where the two
    // depths are equal the scaling is left out: for every double v >= 0, v * M / M rounded twice
    // truncates to the same integer as v (M 255 or 65535; the tests walk every integer's
    // neighbours), and the division was the one step that kept the row loops scalar. The sample
    // goes through int so that the conversion vectorises; the grey is within 0 ... outMax.
    template<class SOut, int OutMax, int InMax>
    static inline SOut weightedGrey(double r, double g, double b, double w0, double w1, double w2)
    {
        const double outMax = double(OutMax);
        const double v = w1 * g + w0 * r + w2 * b;
        const double scaled = OutMax == InMax ? v : v * outMax / double(InMax);
        double grey = v >= 0.0 ? scaled : 0.0;
        grey = grey >= outMax ? outMax : grey;
        return SOut(int(grey));
    }
    // The weights in fixed point for the equal-depth grey of integer samples: each weight times
    // 2^27, split into its bits from 14 up and its lowest 14 bits, so that both sums of products
    // fit 32-bit lanes. Exact only for weights of at least 0 that are whole multiples of 2^-27
    // and sum to about 1 (every float weight of 1/16 or more, the defaults among them): the
    // double sum of such weights holds no rounding, so its truncation is the fixed-point sum
    // shifted down. Other weights keep the double sum.
    struct SqvFixedWeights
    {
        bool exact = false;
        unsigned high[3] = {};
        unsigned low[3] = {};
    };
    static SqvFixedWeights fixedWeights(const double* weights);
    // weightedGrey for equal depths through exact fixed weights: the same sample.
    template<int OutMax>
    static inline unsigned fixedGrey(unsigned r, unsigned g, unsigned b, const SqvFixedWeights& w)
    {
        const unsigned high = w.high[0] * r + w.high[1] * g + w.high[2] * b;
        const unsigned low = w.low[0] * r + w.low[1] * g + w.low[2] * b;
        const unsigned grey = (high + (low >> 14)) >> 13;
        return grey > unsigned(OutMax) ? unsigned(OutMax) : grey;
    }
    // One row of renderBitmapGrey: `count` pixels from `in` into `out`.
    template<class PIn, class POut>
    static void greyRowT(const PIn* in, POut* out, int count, bool channelZero, const double* weights);

    // A new grey bitmap (owned by the caller) of each pixel's chroma, the largest minus the
    // smallest of red, green and blue; zeros for bitmaps of fewer than three channels. Null, with
    // a log line, for an unsupported pixel type.
    CqvBitmapBase* renderBitmapSaturation(const CqvBitmapBase* input) const;

    // A new one-channel bitmap (owned by the caller) of the input's sample depth, size and
    // filter radius r holding, for rows and columns -r to size + r - 1, the luma
    // w1 G + w0 R + w2 B rounded to nearest and limited to the sample range (channel 0 for a
    // one-channel header or a Lab bitmap; a one-channel input is copied row by row, its whole
    // stored border included). Pixel-type ids 0, 1, 3, 4 and 5; null for any other, a null input
    // or a failed creation. The rows run in parallel strips (getThreadCount).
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

    float getSaturationFactor() const { return mSaturation; }
    // Limited to 0 ... 4; NaN stores 0.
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
