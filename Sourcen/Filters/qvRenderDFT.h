#pragma once

#include "Image/qvArrayT.h"
#include "Image/qvComplexT.h"

#include <vector>

class CqvBitmapBase;
template<class P>
class CqvBitmapT;

// The amplitude spectrum of an image as a picture: per channel the two-dimensional discrete
// Fourier transform of the whole image, divided by its pixel count, shown as (ln |X| + 3) * A
// with A = max(width, height) / 4 (integer division), clamped to the sample range; the constant
// term at (0, 0) is set to 0. The spectrum is not centred: output (x, y) holds the horizontal
// frequency index x and the vertical one y, indices above half the size standing for the
// negative frequencies. FFTW computes the transform; the bytes of a result depend neither on the
// thread count nor on the run.
//
// Pixel types with the ids 0, 1 and 3 to 9. The output must be of the input's pixel type; it may
// be the input itself, and it is re-created at the input's size when its size differs.
class CqvRenderDFT
{
public:
    using Line = CqvArrayT<CqvComplexT<double>>;

    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) const;
    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output) const;

    // out[k] = (1 / n) * sum over j of in[j] * e^(-2 pi i j k / n) for the n elements of `in`;
    // nothing for an empty line. `out` is enlarged to n elements when it is shorter.
    static void discreteFourierTransform(const Line& in, Line& out);

    // 0 (the default) for the ideal thread count, 1 to work on the calling thread alone. Small
    // images always stay on the calling thread.
    void setThreadCount(int threads) { mThreadCount = threads < 0 ? 0 : threads; }
    int getThreadCount() const { return mThreadCount; }

private:
    int mThreadCount = 0;
};
