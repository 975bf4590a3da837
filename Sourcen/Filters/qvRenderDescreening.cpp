/*
 * Mixes an unfiltered image with its low-passed copy, pixel by pixel, steered by two one-channel
 * maps. Where edgeMask is zero the low-passed pixel is taken; elsewhere saturationMap and
 * saturationStrength decide how much of the unfiltered pixel comes back, less of it the higher the
 * saturation. renderBitmap picks the pixel type from the first input and hands the typed bitmaps
 * to renderBitmapT, which does the mixing. Both maps and the strength are read during the call, so
 * they must be set before it.
 */
#include "Filters/qvRenderDescreening.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"

#include <algorithm>
#include <type_traits>
#include <utility>

CqvRenderDescreening::CqvRenderDescreening()
{
    setDefaultsApplied(true);
}

CqvRenderDescreening::~CqvRenderDescreening() = default;

void CqvRenderDescreening::reset()
{
    setDefaultsApplied(true);
}

namespace {
// The 8-bit grey pixels (with or without their second channel) weigh themselves by a factor.
template<class P, class = void>
constexpr bool kWeighsByOperator = false;
// Chosen only if a const pixel times a float compiles. Giving another pixel type such an operator
// would silently move it to the other mixing branch; the assertion below catches that for the
// types it names.
template<class P>
constexpr bool kWeighsByOperator<P, std::void_t<decltype(std::declval<const P&>() * 1.0f)>> = true;
static_assert(kWeighsByOperator<CqvPixelT<unsigned char, 1, 255>> && kWeighsByOperator<CqvPixelT<unsigned char, 2, 255>>
        && !kWeighsByOperator<CqvPixelT<unsigned char, 4, 255>> && !kWeighsByOperator<CqvPixelT<unsigned short, 1, 65535>>
        && !kWeighsByOperator<CqvPixelT<float, 1, 1>>,
    "only the 8-bit grey pixels weigh themselves");
} // namespace

template<class P>
bool CqvRenderDescreening::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    using S = typename P::SampleType;
    using Map = CqvPixelT<S, 1, P::maxValue>;
    constexpr int C = P::channels;
    // Order matters: input 0 is the unfiltered image, input 1 the low-passed one. Further inputs
    // are ignored.
    if (!output || inputs.size() < 2 || !inputs[0] || !inputs[1]) return false;
    const CqvBitmapT<P>& unfiltered = *inputs[0];
    const CqvBitmapT<P>& lowPassed = *inputs[1];
    // The output may be the unfiltered bitmap itself, which is then overwritten in place. Another
    // output is recreated only when its size differs.
    if (output != &unfiltered && output->getSize() != unfiltered.getSize()
        && !output->createBitmap(unfiltered.getSize(), unfiltered.getColorMode(), 0))
        return false;
    // Both maps must have one channel and the image's own sample type, so a 16-bit image needs
    // 16-bit maps.
    const CqvBitmapT<Map>* edges = CqvBitmapT<Map>::castFrom(edgeMask);
    const CqvBitmapT<Map>* saturation = CqvBitmapT<Map>::castFrom(saturationMap);
    if (!edges || !saturation) return false;
    // Every bitmap is read over the low-passed image's size; one of another size would be read
    // beyond its rows.
    const CqvSizeT<int> size = lowPassed.getSize();
    if (unfiltered.getSize() != size || output->getSize() != size || edges->getSize() != size
        || saturation->getSize() != size)
        return false;

    // Strength 25 gives factor 4; from 50 upwards it stays at 8.
    float factor = float(saturationStrength) / 6.25f;
    if (factor > 8.0f) factor = 8.0f;
    // Written as a negated comparison so that NaN also ends as 0.
    if (!(factor > 0.0f)) factor = 0.0f;
    // Integer saturations are fractions of the sample maximum; float ones are used as they are.
    const float divisor = P::isFloat ? 1.0f : float(P::maxValue);

    const int width = size.width;
    for (int y = 0; y < size.height; ++y) {
        const CqvSmartPixelPointer<P> lowRow = lowPassed.getLineRef(y);
        const CqvSmartPixelPointer<P> inRow = unfiltered.getLineRef(y);
        const CqvSmartPixelPointer<P> outRow = output->getLineRef(y);
        const CqvSmartPixelPointer<Map> edgeRow = edges->getLineRef(y);
        const CqvSmartPixelPointer<Map> satRow = saturation->getLineRef(y);
        // Failing here leaves the rows above already written.
        if (lowRow.isNull() || inRow.isNull() || outRow.isNull() || edgeRow.isNull() || satRow.isNull()) return false;
        const P* low = lowRow.get();
        const P* in = inRow.get();
        P* out = outRow.get();
        const Map* edge = edgeRow.get();
        const Map* sat = satRow.get();
        for (int x = 0; x < width; ++x) {
            // Only zero or non-zero counts; the size of the edge value has no influence.
            if (!(edge[x][0] > S(0))) {
                if (out != low) out[x] = low[x];
                continue;
            }
            // The low-passed share. In 8 bits, saturation 32 with factor 4 gives 128/255, about
            // 0.502; with factor 8 it gives 256/255 and is cut to 1, so the low-passed pixel is
            // used alone.
            float k = float(sat[x][0]) * factor / divisor;
            if (k > 1.0f) k = 1.0f;
            const float u = 1.0f - k;
            // Derived from the rounded u, not from k, so that both weights complement each other
            // exactly.
            const double keep = 1.0 - double(u);
            // Each product truncated toward zero on its own; the two weights add up to 1,
            // so the sum never passes the maximum.
            P mixed;
            if constexpr (kWeighsByOperator<P>) {
                const P unfilteredShare = in[x] * u;
                for (int c = 0; c < C; ++c) mixed[c] = S(S(double(low[x][c]) * keep) + unfilteredShare[c]);
            } else {
                // With k about 0.502, low 100 and unfiltered 200 give 50 + 99 = 149 in 8 bits,
                // where the unrounded mix is 149.8.
                for (int c = 0; c < C; ++c) mixed[c] = S(S(double(low[x][c]) * keep) + S(float(in[x][c]) * u));
            }
            // Stored only once all channels are computed, as out may be the same row as in or low.
            out[x] = mixed;
        }
    }
    return true;
}

bool CqvRenderDescreening::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) return false;
    const int id = inputs.front()->getPixelTypeId();
    if (id == qvPixelTypeIdBiLevel || id < 0 || id >= qvPixelTypeIdOther) {
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        return false;
    }
    return NqvBitmapDispatch::byPixelTypeId(id, false, [&](auto pixel) {
        using P = decltype(pixel);
        // Decided at compile time, so renderBitmapT is never instantiated for bi-level pixels.
        if constexpr (P::pixelTypeId == qvPixelTypeIdBiLevel)
            return false;
        else
            return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
    });
}

// The template's body lives in this source file, so other translation units can link only to the
// pixel types instantiated here.
#define QV_RENDER_DESCREENING_INSTANCE(T, N, M)                                                              \
    template bool CqvRenderDescreening::renderBitmapT(                                                       \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
QV_RENDER_DESCREENING_INSTANCE(unsigned char, 1, 255)
QV_RENDER_DESCREENING_INSTANCE(unsigned char, 2, 255)
QV_RENDER_DESCREENING_INSTANCE(unsigned char, 4, 255)
QV_RENDER_DESCREENING_INSTANCE(unsigned short, 1, 65535)
QV_RENDER_DESCREENING_INSTANCE(unsigned short, 2, 65535)
QV_RENDER_DESCREENING_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_DESCREENING_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_DESCREENING_INSTANCE(float, 1, 1)
QV_RENDER_DESCREENING_INSTANCE(float, 4, 1)
#undef QV_RENDER_DESCREENING_INSTANCE
