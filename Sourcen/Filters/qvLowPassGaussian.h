#pragma once

#include "Filters/qvLowPassBase.h"

// The Gaussian window exp(-2 x^2) * sqrt(2 / pi): at the ends (x = 1) it has fallen to e^-2.
// The constant factor cancels in the normalised kernels.
class CqvLowPassGaussian : public CqvLowPassBase
{
public:
    float kernelValue(float x) const override;
};
