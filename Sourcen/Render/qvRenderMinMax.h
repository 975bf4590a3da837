#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

#include <vector>

template<class P>
class CqvBitmapT;

// The local minimum and maximum of a bitmap: for every pixel the lowest and the highest sample
// of its considered channels within the square of 2 * mRadius + 1 pixels around it, as a new
// two-channel bitmap (colour mode 2, no border) with the input's sample type: channel 0 the
// minimum, channel 1 the maximum. Input pixel types with the ids 0, 1, 3, 5, 6 and 7; the input
// needs a valid border of at least mRadius. The home of the whole min/max family.
class CqvRenderMinMax : public CqvRenderBase
{
public:
    CqvRenderMinMax();
    ~CqvRenderMinMax() override;

    // mRadius 2.
    void reset() override;
    // The result of the first input swapped into the output, which is reset (metadata
    // included) first and stays empty on failure or when it is not of the result's type.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    // The result of the first input, owned by the caller; null on failure.
    CqvBitmapBase* createMinMaxBitmap(const std::vector<const CqvBitmapBase*>& inputs);
    template<class P>
    CqvBitmapBase* renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs);

    // A square float grid of 2 * radius + 1 cells filled with the Gaussian exp(-d^2 / D),
    // D = radius^2 * factor / 2. fromLarger cuts it from the kernel of radius + 1 lowered by
    // that kernel's corner weight, so that every weight stays positive; normalise divides by
    // the sum of all weights. A plain kernel of radius 0, and any spread factor that is not
    // above 0, give one weight of 1.
    static void createGaussianKernel(
        unsigned radius, CqvGridT<float>& grid, double factor, bool fromLarger, bool normalise);

    // The half width of the window; callers set it directly. A negative one fails the render.
    int mRadius = 2;
};
