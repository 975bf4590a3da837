/*
 * Multiplies each channel of a bitmap by the sum of one matrix column. setMatrix stores the
 * matrix, renderBitmap picks the pixel type and refuses unusable arguments, and renderBitmapT does
 * the arithmetic row by row. Integer samples are brought to 0 ... 1 first and scaled back
 * afterwards, while float samples are used as they are.
 */
#include "Render/qvRenderMatrix.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"

#include <type_traits>

CqvRenderMatrix::CqvRenderMatrix()
{
    setDefaultsApplied(true);
}

CqvRenderMatrix::~CqvRenderMatrix() = default;

void CqvRenderMatrix::reset()
{
    setDefaultsApplied(true);
    mMatrix.clear();
}

void CqvRenderMatrix::setMatrix(const CqvGridT<float>& matrix)
{
    mMatrix = matrix;
}

template<class P>
bool CqvRenderMatrix::renderBitmapT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output) const
{
    using S = typename P::SampleType;
    constexpr bool integer = !std::is_floating_point<S>::value;
    constexpr float top = integer ? float(P::maxValue) : 1.0f;
    // Column k of the top-left 4 x 4 block; lane k is p times its entries, the four products
    // added in row order.
    float e[4][4] = {};
    const unsigned width = mMatrix.getWidth(), height = mMatrix.getHeight();
    // Cells lie row by row, so in a matrix of width 2 entry (1, 1) is cell 3. Entries not read
    // stay 0 in e.
    for (unsigned y = 0; y < 4 && y < height; ++y)
        for (unsigned k = 0; k < 4 && k < width; ++k) e[k][y] = mMatrix.cells()[k + size_t(width) * y];
    // Rendering in place must not re-create the bitmap, as its pixels are still to be read. An
    // output that already has the right size keeps its own colour mode.
    if (&output != &input && output.getSize() != input.getSize()
        && !output.createBitmap(input.getSize(), input.getColorMode(), 0))
        return false;
    const int columns = input.getWidth();
    for (int y = 0; y < input.getHeight(); ++y) {
        const P* in = input.getLineRef(y).get();
        P* out = output.getLineRef(y).get();
        // Rows written before a missing one stay changed although the result is false.
        if (!in || !out) return false;
        for (int x = 0; x < columns; ++x) {
            for (int k = 0; k < P::channels; ++k) {
                const float p = integer ? float(in[x][k]) / top : float(in[x][k]);
                // Adding the column first could round differently, and the truncation below can
                // turn that into a difference of one step.
                const float v = p * e[k][0] + p * e[k][1] + p * e[k][2] + p * e[k][3];
                if constexpr (integer) {
                    // The negated test also sends NaN to 0. An 8-bit 200 with a column sum of 2
                    // gives about 400 and is limited to 255.
                    const float scaled = v * top;
                    // A plain cast would wrap results outside the sample range.
                    out[x][k] = !(scaled > 0.0f) ? S(0) : (scaled >= top ? S(P::maxValue) : S(scaled));
                } else {
                    out[x][k] = v;
                }
            }
        }
    }
    return true;
}

bool CqvRenderMatrix::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs[0] || !output) return false;
    return NqvBitmapDispatch::byPixelTypeId(inputs[0]->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        constexpr int id = P::pixelTypeId;
        if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
            || id == qvPixelTypeIdRGBAFloat) {
            const auto typed = NqvBitmapDispatch::collectBitmapsOfType<P>(inputs);
            CqvBitmapT<P>* out = CqvBitmapT<P>::castFrom(output);
            if (typed.empty() || !out) return false;
            if (mMatrix.isEmpty() || mMatrix.getWidth() * mMatrix.getHeight() == 0) return false;
            return renderBitmapT(*typed[0], *out);
        } else {
            return false;
        }
    });
}
