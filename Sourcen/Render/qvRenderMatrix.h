#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// Scales the four channels of a bitmap by the column sums of a float matrix of up to 4 x 4
// entries (the top-left block is read; missing entries of a smaller or non-square matrix count
// 0). Channels are not mixed. A short-lived value on its caller's stack.
class CqvRenderMatrix : public CqvRenderBase
{
public:
    CqvRenderMatrix();
    ~CqvRenderMatrix() override;

    // A deep copy of `matrix` (column x of row y is entry (x, y)).
    void setMatrix(const CqvGridT<float>& matrix);
    const CqvGridT<float>& getMatrix() const { return mMatrix; }

    // Empty matrix.
    void reset() override;
    // The first input (ids 0, 1, 3 and 6) into the output, re-created at the input's size when
    // it is another bitmap of another size. Integer results outside 0 ... maximum are limited to
    // that range before truncation. False for an empty matrix, a missing bitmap or another type.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

private:
    template<class P>
    bool renderBitmapT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output) const;

    CqvGridT<float> mMatrix;
};
