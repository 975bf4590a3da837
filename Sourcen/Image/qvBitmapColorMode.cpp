#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Base/qvSharedUtilities.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvPixelColor.h"
#include "Image/qvSampleCast.h"

#include <climits>
#include <type_traits>

namespace {
// The per-pixel steps of a colour-mode change for pixel type P. Integer and float samples run
// the shared per-pixel conversions on their own samples; complex samples run them on their
// moduli (single precision, maximum 1) and store every result v as v + vi, as all operations
// that meet real values do.
template<class P>
struct SqvModeSteps
{
    using T = typename P::SampleType;
    static constexpr int M = P::maxValue;
    static constexpr bool isComplex = P::isComplex;

    // Half the maximum, truncated for integer samples (127, 32767) as the Lab conversions
    // store a fraction of one half.
    static T half()
    {
        if constexpr (isComplex)
            return T(0.5, 0.5);
        else if constexpr (std::is_integral<T>::value)
            return static_cast<T>(M / 2);
        else
            return static_cast<T>(0.5f * float(M));
    }
    static T maximum()
    {
        if constexpr (isComplex)
            return T(1.0, 1.0);
        else
            return static_cast<T>(M);
    }

    static void spreadGrey(P& p)
    {
        p[1] = p[0];
        p[2] = p[0];
    }
    // Lab's neutral a* and b* sit at half the maximum.
    static void neutralChroma(P& p)
    {
        const T middle = half();
        p[1] = middle;
        p[2] = middle;
    }
    static void clearChroma(P& p)
    {
        p[1] = T(0);
        p[2] = T(0);
    }
    static void fourthToMaximum(P& p) { p[3] = maximum(); }

    // Grey weighting of RGB; complex samples weigh real and imaginary parts apart.
    static void grey(P& p)
    {
        if constexpr (isComplex) {
            const double w0 = NqvColorMode::lumaWeights[0], w1 = NqvColorMode::lumaWeights[1],
                         w2 = NqvColorMode::lumaWeights[2];
            p[0] = T(w0 * p[0].real() + w1 * p[1].real() + w2 * p[2].real(),
                w0 * p[0].imag() + w1 * p[1].imag() + w2 * p[2].imag());
            clearChroma(p);
        } else {
            convertRgbToGrayPixel<T, M>(p.data());
        }
    }
    // Grey of RGB with a fourth channel: single precision, the fourth channel stays.
    static void greyOfFourChannels(P& p)
    {
        if constexpr (isComplex) {
            const float g = float(NqvColorMode::lumaWeights[0]) * float(p[0].abs())
                + float(NqvColorMode::lumaWeights[1]) * float(p[1].abs())
                + float(NqvColorMode::lumaWeights[2]) * float(p[2].abs());
            p[0] = T(double(g), double(g));
            clearChroma(p);
        } else {
            convertRgbToGrayPixel<T, M>(p.data(), true);
        }
    }

    // Runs a shared per-pixel conversion; `writesFourth` tells whether it writes channel 3.
    template<void (*Convert)(float*)>
    static void onModuli(P& p, bool writesFourth)
    {
        float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int c = 0; c < P::channels; ++c) s[c] = float(p[c].abs());
        Convert(s);
        const int written = writesFourth ? 4 : 3;
        for (int c = 0; c < written && c < P::channels; ++c) p[c] = T(double(s[c]), double(s[c]));
    }
    static void rgbToLab(P& p)
    {
        if constexpr (isComplex)
            onModuli<convertRgbToLabPixel<float, 1>>(p, false);
        else
            convertRgbToLabPixel<T, M>(p.data());
    }
    static void labToRgb(P& p)
    {
        if constexpr (isComplex)
            onModuli<convertLabPixel<float, 1>>(p, false);
        else
            convertLabPixel<T, M>(p.data());
    }
    static void rgbToCmyk(P& p)
    {
        if constexpr (isComplex)
            onModuli<convertRgbToCmykPixel<float, 1>>(p, true);
        else
            convertRgbToCmykPixel<T, M>(p.data());
    }
    static void cmykToRgb(P& p)
    {
        if constexpr (isComplex)
            onModuli<convertCmykPixel<float, 1>>(p, true);
        else
            convertCmykPixel<T, M>(p.data());
    }
    // CMYK to grey: the inks' RGB weighted into channel 0, the fourth channel at the maximum.
    static void cmykToGrey(P& p)
    {
        if constexpr (isComplex) {
            cmykToRgb(p);
            grey(p);
        } else {
            convertCmykToGrayPixel<T, M>(p.data());
        }
    }
};

// op(pixel) on every stored pixel, border included, in parallel strips of rows.
template<class P, class Op>
void forEveryStoredPixel(const CqvBitmapT<P>& bitmap, const Op& op)
{
    const int storedWidth = bitmap.getWidth() + 2 * qvBitmapBorder;
    forEachRowStrip(-qvBitmapBorder, bitmap.getHeight() + qvBitmapBorder, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> row = bitmap.getLine(y);
            if (row.isNull()) continue;
            P* const pixels = row.get();
            for (int x = 0; x < storedWidth; ++x) op(pixels[x]);
        }
    });
}

// Converts every stored pixel from mode `from` into mode `to`; both fit the pixel type. Pairs
// without a conversion (modes 0 and 2 on either side, 3 and 4 into each other, 7 into 3 or 4)
// leave the samples alone.
template<class P>
void convertStoredPixels(const CqvBitmapT<P>& bitmap, int from, int to)
{
    using S = SqvModeSteps<P>;
    // Pixel types of one or two channels carry no mode that converts.
    if constexpr (P::channels >= 3) {
        const auto run = [&bitmap](auto op) { forEveryStoredPixel(bitmap, op); };
        const bool toRgb = to == EqvColorMode_RGB || to == EqvColorMode_CMY;
        switch (from) {
        case EqvColorMode_Gray:
            if (toRgb) run([](P& p) { S::spreadGrey(p); });
            // Neutral a* and b*, so that the grey comes back unchanged from Lab.
            if (to == EqvColorMode_Lab) run([](P& p) { S::neutralChroma(p); });
            if constexpr (P::channels >= 4) {
                // The RGB-to-CMYK conversion of (g, g, g): no colour ink, black light g.
                if (to == EqvColorMode_CMYK)
                    run([](P& p) {
                        S::spreadGrey(p);
                        S::rgbToCmyk(p);
                    });
                if (to == EqvColorMode_RGBIR)
                    run([](P& p) {
                        S::spreadGrey(p);
                        S::fourthToMaximum(p);
                    });
            }
            break;
        case EqvColorMode_RGB:
        case EqvColorMode_CMY:
            if (to == EqvColorMode_Gray) run([](P& p) { S::grey(p); });
            if (to == EqvColorMode_Lab) run([](P& p) { S::rgbToLab(p); });
            if constexpr (P::channels >= 4) {
                if (to == EqvColorMode_CMYK) run([](P& p) { S::rgbToCmyk(p); });
                if (to == EqvColorMode_RGBIR) run([](P& p) { S::fourthToMaximum(p); });
            }
            break;
        case EqvColorMode_Lab:
            if (to == EqvColorMode_Gray) run([](P& p) { S::clearChroma(p); });
            if (toRgb) run([](P& p) { S::labToRgb(p); });
            if constexpr (P::channels >= 4) {
                if (to == EqvColorMode_CMYK)
                    run([](P& p) {
                        S::labToRgb(p);
                        S::rgbToCmyk(p);
                    });
                if (to == EqvColorMode_RGBIR)
                    run([](P& p) {
                        S::labToRgb(p);
                        S::fourthToMaximum(p);
                    });
            }
            break;
        case EqvColorMode_CMYK:
            if constexpr (P::channels >= 4) {
                // CMYK to RGB leaves the maximum in channel 3, which mode 7 wants as well.
                if (to == EqvColorMode_Gray) run([](P& p) { S::cmykToGrey(p); });
                if (toRgb || to == EqvColorMode_RGBIR) run([](P& p) { S::cmykToRgb(p); });
                if (to == EqvColorMode_Lab)
                    run([](P& p) {
                        S::cmykToRgb(p);
                        S::rgbToLab(p);
                    });
            }
            break;
        case EqvColorMode_RGBIR:
            if constexpr (P::channels >= 4) {
                if (to == EqvColorMode_Gray) run([](P& p) { S::greyOfFourChannels(p); });
                if (to == EqvColorMode_Lab) run([](P& p) { S::rgbToLab(p); });
                // Channels 0 to 2 by the RGB rule; the fourth channel becomes black.
                if (to == EqvColorMode_CMYK) run([](P& p) { S::rgbToCmyk(p); });
            }
            break;
        default:
            break;
        }
    }
}

// The colour level of one channel of a colour-plane pixel (a fraction 0 to 1).
template<class P>
typename P::SampleType planeSample(float v)
{
    using T = typename P::SampleType;
    if constexpr (P::isComplex)
        return T(double(v), double(v));
    else if constexpr (std::is_integral<T>::value)
        return NqvSample::fromReal<T>(double(v * float(P::maxValue)), P::maxValue);
    else
        return static_cast<T>(v * float(P::maxValue));
}
} // namespace

template<class P>
bool CqvBitmapT<P>::changeColorMode(EqvColorMode mode)
{
    if (!isLegal()) return false;
    if (!NqvColorMode::isValid(mode)) {
        qvDebug("CqvBitmapT::changeColorMode : Error: Unknown colour mode %i!", int(mode));
        return false;
    }
    // A view's border rows are its root's image rows: converting them would leave part of the
    // root in a mode the root does not have.
    if (isLinked()) {
        qvDebug("CqvBitmapT::changeColorMode : Error: A linked bitmap cannot change its colour mode!");
        return false;
    }
    const EqvColorMode current = getColorMode();
    if (!NqvColorMode::fits(mode, P::channels) || mode == current) return true;
    // A mode that claims more channels than the pixels have (createBitmap stores any mode) is
    // only relabelled: its samples are not all there.
    if (NqvColorMode::fits(current, P::channels)) convertStoredPixels(*this, current, mode);
    setColorMode(mode);
    return true;
}

template<class P>
bool CqvBitmapT<P>::createColorPlane(float hue, int scale)
{
    if (isLinked()) return false;
    const qint64 side64 = qint64(scale) * 256 - 1;
    // A side beyond int fails in createBitmap like any storage that cannot be had.
    const int side = int(std::max<qint64>(std::min<qint64>(side64, INT_MAX), 0));
    // Pixels of one or two channels cannot hold the RGB plane: they keep its leading
    // components and are labelled grey, never with a mode of more channels than they have.
    const EqvColorMode mode = P::channels >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray;
    if (!createBitmap(CqvSizeT<int>(side, side), mode, 0)) return false;

    constexpr float third = 0.33333334f;
    const float last = float(side - 1);
    forEachRowStrip(0, side, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> row = getLineRef(y);
            if (row.isNull()) continue;
            P* const pixels = row.get();
            const float lightness = 1.0f - float(y) / last;
            for (int x = 0; x < side; ++x) {
                const float saturation = float(x) / last;
                float rgb[3] = {lightness, lightness, lightness};
                if (saturation != 0.0f) {
                    // In double: in single precision L + S - L * S at L = 1 lands a hair below 1
                    // for some S, and the top row, which is white, would show 254.
                    const double l = lightness, s = saturation;
                    const float q = float(l < 0.5 ? l * (1.0 + s) : l + s - l * s);
                    const float p = float(2.0 * l - double(q));
                    rgb[0] = hueToRgb(p, q, hue + third);
                    rgb[1] = hueToRgb(p, q, hue);
                    rgb[2] = hueToRgb(p, q, hue - third);
                }
                // Pixel types of fewer channels take the leading components.
                for (int c = 0; c < std::min(3, P::channels); ++c) pixels[x][c] = planeSample<P>(rgb[c]);
            }
        }
    });
    setGamma(0.0f);
    return true;
}

void CqvBitmapBase::fill(float gray)
{
    if (!isLegal()) return;
    // The level in 8 and 16 bits, rounded; NaN counts as black.
    const auto level = [gray](int maximum) {
        if (!(gray > 0.0f)) return 0;
        if (gray > 1.0f) return maximum;
        return int(gray * float(maximum) + 0.5f);
    };
    NqvBitmapDispatch::withTypedBitmap(this, false, [&](auto* typed) {
        using P = typename std::remove_pointer_t<decltype(typed)>::Pixel;
        using T = typename P::SampleType;
        constexpr int id = P::pixelTypeId;
        P pixel {};
        if constexpr (id == qvPixelTypeIdBiLevel) {
            pixel[0] = gray >= 0.5f ? 1 : 0;
        } else if constexpr (id == qvPixelTypeIdRGBAFloat) {
            // Not clamped: float pixels carry any level.
            for (int c = 0; c < 3; ++c) pixel[c] = gray;
        } else if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
            || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16) {
            const T value = static_cast<T>(level(P::maxValue));
            // The colour channels take the level; a fourth channel stays 0.
            for (int c = 0; c < std::min(3, P::channels); ++c) pixel[c] = value;
        } else {
            // One-channel float and the two-channel types take no grey fill.
            return false;
        }
        typed->fill(pixel);
        return true;
    });
}

#define QV_BITMAP_COLOR_MODE_INSTANTIATE(T, N, M)                                                            \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::changeColorMode(EqvColorMode);                             \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::createColorPlane(float, int);
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_COLOR_MODE_INSTANTIATE)
#undef QV_BITMAP_COLOR_MODE_INSTANTIATE
