#pragma once

#include "Render/qvRenderBase.h"

// Paints every pixel whose lightness, the plain sum of its colour samples measured in a
// reference bitmap, lies within a range with one value; other pixels are copied from the first
// input or, when marking in place, left. Measuring in an unmarked copy lets several passes mark
// one bitmap in place. Works on the 8-bit four- and one-sample and the 16-bit four-, three- and
// one-sample pixel types, on the calling thread.
class CqvRenderMarkLightness : public CqvRenderBase
{
public:
    CqvRenderMarkLightness();

    // Fractions of full scale, each clamped to 0..1.
    void setLimits(double lower, double upper);
    // A fraction of full scale, clamped to 0..1.
    void setMarkValue(double value);
    double lowerLimit() const { return mLower; }
    double upperLimit() const { return mUpper; }
    double markValue() const { return mMarkValue; }

    // The defaults, only when they were never applied.
    void reset() override;
    // inputs[0] is the bitmap A, inputs[1] (else A) the reference R; the output may be A. False
    // for no input or output, another pixel type, or a size or colour mode that differs.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

private:
    double mLower = -1.0;
    double mUpper = -1.0;
    double mMarkValue = 0.5;
};
