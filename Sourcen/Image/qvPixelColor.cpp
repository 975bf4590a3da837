/*
 * Converts one pixel between colour modes by overwriting its own samples, so values needed later
 * are read before they are replaced. Integer samples take the CMYK and grey paths in 64-bit
 * integers; float CMYK and both Lab directions turn samples into fractions with toUnit and return
 * through fromUnit, which clamps. The bodies exist only here and are instantiated at the end for
 * the listed pairs of type and maximum.
 */
#include "Image/qvPixelColor.h"

#include "Image/qvColorMode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {
template<class T, int Max>
inline float toUnit(T sample)
{
    return static_cast<float>(sample) / static_cast<float>(Max);
}

// Clamp to 0..1 (a value not above 0, NaN included, gives 0), scale, truncate for integers.
template<class T, int Max>
inline T fromUnit(float v)
{
    // Negated because NaN fails every comparison: written as v <= 0.0f, this test would pass NaN
    // on to the next one, which would turn it into 1.
    if (!(v > 0.0f))
        v = 0.0f;
    else if (!(v < 1.0f))
        v = 1.0f;
    // 0..Max after the clamp, so the truncation of an integer sample is defined.
    return static_cast<T>(v * static_cast<float>(Max));
}

// The cube is tested, not t, so a negative t takes the straight line; 16/116, the value for L = 0,
// gives 0 there.
inline float labInverse(float t)
{
    const float cube = t * t * t;
    return cube > 0.008856f ? cube : (t - 0.13793103f) / 7.787f;
}

inline float srgbEncode(float c)
{
    // A negative c, from a Lab colour outside sRGB, stays on the linear branch, since pow of a
    // negative base with this exponent is NaN.
    return c > 0.0031308f ? 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f : 12.92f * c;
}

inline float srgbDecode(float c)
{
    return c > 0.04045f ? std::pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f;
}

inline float labForward(float t)
{
    return t > 0.008856f ? std::pow(t, 1.0f / 3.0f) : 7.787f * t + 0.13793103f;
}
} // namespace

template<class T, int Max>
void convertCmykPixel(T* pixel)
{
    // Light through ink i and black: s_i × s3.
    if constexpr (std::is_integral<T>::value) {
        // An 8-bit sample of 200 under black 128 gives 25600 / 255 = 100. The wide type matters
        // because 65535 × 65535 overflows an int.
        const uint64_t black = uint64_t(pixel[3]);
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<T>(uint64_t(pixel[i]) * black / uint64_t(Max));
    } else {
        const float black = toUnit<T, Max>(pixel[3]);
        for (int i = 0; i < 3; ++i) pixel[i] = fromUnit<T, Max>(toUnit<T, Max>(pixel[i]) * black);
    }
    pixel[3] = static_cast<T>(Max);
}

template<class T, int Max>
void convertRgbToGrayPixel(T* pixel, bool singlePrecision)
{
    if constexpr (std::is_integral<T>::value) {
        // The weights are whole thousandths, so the exact sum is an integer over 1000.
        const uint64_t sum
            = 299u * uint64_t(pixel[0]) + 587u * uint64_t(pixel[1]) + 114u * uint64_t(pixel[2]);
        // Equal channels come back unchanged (1000 × v / 1000). With a maximum of 1, red and green
        // together give 886 / 1000 = 0, so only white stays 1.
        pixel[0] = static_cast<T>(sum / 1000u);
    } else if (singlePrecision) {
        // Weighted on the samples' own scale without clamping, so float values outside 0..Max
        // carry through.
        pixel[0] = float(pixel[0]) * float(NqvColorMode::lumaWeights[0])
            + float(pixel[1]) * float(NqvColorMode::lumaWeights[1])
            + float(pixel[2]) * float(NqvColorMode::lumaWeights[2]);
    } else {
        pixel[0] = static_cast<T>(double(pixel[0]) * NqvColorMode::lumaWeights[0]
            + double(pixel[1]) * NqvColorMode::lumaWeights[1]
            + double(pixel[2]) * NqvColorMode::lumaWeights[2]);
    }
    pixel[1] = T(0);
    pixel[2] = T(0);
}

template<class T, int Max>
void convertCmykToGrayPixel(T* pixel)
{
    convertCmykPixel<T, Max>(pixel);
    convertRgbToGrayPixel<T, Max>(pixel);
}

template<class T, int Max>
void convertRgbToCmykPixel(T* pixel)
{
    // Black takes what the brightest channel lacks (k = 1 - top); each colour ink is what its
    // channel lacks beyond that, so the light of channel i is s_i / top.
    if constexpr (std::is_integral<T>::value) {
        // For 200, 100, 50 in 8 bits, top is 200 and the colour samples become 255, 127 and 63. A
        // top of 0 cannot be divided by, so those samples then get the maximum.
        const uint64_t top = std::max(uint64_t(pixel[0]), std::max(uint64_t(pixel[1]), uint64_t(pixel[2])));
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<T>(top == 0 ? uint64_t(Max) : uint64_t(pixel[i]) * uint64_t(Max) / top);
        pixel[3] = static_cast<T>(top);
    } else {
        const float s[3] = {toUnit<T, Max>(pixel[0]), toUnit<T, Max>(pixel[1]), toUnit<T, Max>(pixel[2])};
        const float top = std::max(s[0], std::max(s[1], s[2]));
        // Not above 0 (NaN included): full black, no colour ink.
        const bool black = !(top > 0.0f);
        for (int i = 0; i < 3; ++i) pixel[i] = fromUnit<T, Max>(black ? 1.0f : s[i] / top);
        pixel[3] = fromUnit<T, Max>(black ? 0.0f : top);
    }
}

template<class T, int Max>
void convertLabPixel(T* pixel)
{
    // Sample 0 holds L / 100; the other two hold a and b shifted by half, so 0.5 means 0 and the
    // span is -128 to 128.
    const float fy = (100.0f * toUnit<T, Max>(pixel[0]) + 16.0f) / 116.0f;
    const float fx = fy + 256.0f * (toUnit<T, Max>(pixel[1]) - 0.5f) / 500.0f;
    const float fz = fy - 256.0f * (toUnit<T, Max>(pixel[2]) - 0.5f) / 200.0f;
    const float x = 0.95047f * labInverse(fx);
    const float yy = labInverse(fy);
    const float z = 1.08883f * labInverse(fz);
    const float r = 3.2406f * x - 1.5372f * yy - 0.4986f * z;
    const float g = -0.9689f * x + 1.8758f * yy + 0.0415f * z;
    const float b = 0.0557f * x - 0.2040f * yy + 1.0570f * z;
    pixel[0] = fromUnit<T, Max>(srgbEncode(r));
    pixel[1] = fromUnit<T, Max>(srgbEncode(g));
    pixel[2] = fromUnit<T, Max>(srgbEncode(b));
}

template<class T, int Max>
void convertRgbToLabPixel(T* pixel)
{
    const float r = srgbDecode(toUnit<T, Max>(pixel[0])) * 100.0f;
    const float g = srgbDecode(toUnit<T, Max>(pixel[1])) * 100.0f;
    const float b = srgbDecode(toUnit<T, Max>(pixel[2])) * 100.0f;
    // Dividing by the white point brings white to about 1 in x, y and z, so greys get nearly equal
    // fx, fy and fz, and a and b near half the maximum.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 95.047f;
    const float y = (0.2126f * r + 0.7152f * g + 0.0722f * b) / 100.0f;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 108.883f;
    const float fx = labForward(x);
    const float fy = labForward(y);
    const float fz = labForward(z);
    pixel[0] = fromUnit<T, Max>((116.0f * fy - 16.0f) / 100.0f);
    pixel[1] = fromUnit<T, Max>((fx - fy) * 500.0f / 256.0f + 0.5f);
    pixel[2] = fromUnit<T, Max>((fy - fz) * 200.0f / 256.0f + 0.5f);
}

#define QV_INSTANTIATE_PIXEL_COLOR(T, Max)                                                                   \
    template void convertCmykPixel<T, Max>(T*);                                                              \
    template void convertCmykToGrayPixel<T, Max>(T*);                                                        \
    template void convertRgbToCmykPixel<T, Max>(T*);                                                         \
    template void convertRgbToGrayPixel<T, Max>(T*, bool);                                                   \
    template void convertLabPixel<T, Max>(T*);                                                               \
    template void convertRgbToLabPixel<T, Max>(T*);
QV_PIXEL_COLOR_INSTANCES(QV_INSTANTIATE_PIXEL_COLOR)
