#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

#include <vector>

template<class P>
class CqvBitmapT;

namespace NqvFlatFilter {
// acc[s] += w[0] * lines[0][s], then w[1] * lines[1][s], ... in tap order for every sample s,
// without multiply-add contraction: the bits of a sum never depend on how samples are grouped,
// so passes that filter the same lines elsewhere give the same results.
void addWeightedLines(float* acc, const float* const* lines, const float* weights, int taps, int count);
} // namespace NqvFlatFilter

// Filters a bitmap with a square matrix of weights of side 2r + 1 and divides by the weights'
// sum, so every output sample is a weighted mean of the input around it. The full-matrix path
// weights the whole window; the linear path filters with the middle row across and the middle
// column down through a single-precision intermediate. The output must be a different bitmap
// of the input's type and size for the full-matrix path; the linear one may write its input.
// Pixel types with the ids 0, 1 and 3 to 9. Integer results are clamped to the sample range and
// rounded half up; float results are kept as computed.
class CqvRenderFlatFilter : public CqvRenderBase
{
public:
    CqvRenderFlatFilter();
    ~CqvRenderFlatFilter() override;

    // No matrix, radius 0, the full-matrix path.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

    // Takes the (2R + 1)^2 top-left weights of `matrix`, repeating its last column and row where
    // it is smaller; a negative R is taken from the matrix's width. An empty matrix gives zeros.
    void setMatrix(CqvGridT<float> matrix, int radius);
    void setLinear(bool linear) { mLinear = linear; }

    int getRadius() const { return mRadius; }
    bool isLinear() const { return mLinear; }
    const CqvGridT<float>& getMatrix() const { return mMatrix; }

    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output);
    template<class P>
    bool renderBitmapLinearT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output);
    template<class P>
    bool renderBitmapQuadT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output);

private:
    int mRadius = 0;
    CqvGridT<float> mMatrix;
    bool mLinear = false;
};
