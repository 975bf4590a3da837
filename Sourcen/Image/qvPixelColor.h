#pragma once

// Colour conversions of one pixel in place, used on every stored pixel when a bitmap changes
// its colour mode. Each takes the address of the pixel's first sample and the sample maximum
// of its pixel type; the pixel must have the samples its modes need (three, or four for the
// CMYK ones). Arithmetic is single precision on fractions of the maximum; results are clamped
// to 0..1 (NaN gives 0), scaled by the maximum and truncated for integer samples.
//
// The CMYK conversions and the grey weighting of integer samples are exact: the true value
// truncated, computed in integers. Evaluated in floating point, a result that is exactly a
// whole sample value often lands a hair below it and truncates one step lower (a third of the
// 8-bit values lost a step on every CMYK to RGB pass), so grey taken to CMYK and back would
// not come back. Float samples use the algebraic forms (light times light, light over the
// brightest light) for the same reason.

// CMYK to RGB; the fourth sample becomes the maximum.
template<class T, int Max>
void convertCmykPixel(T* pixel);
// CMYK to grey in sample 0; samples 1 and 2 become 0, the fourth the maximum.
template<class T, int Max>
void convertCmykToGrayPixel(T* pixel);
// RGB to CMYK, black in the fourth sample.
template<class T, int Max>
void convertRgbToCmykPixel(T* pixel);
// RGB to grey in sample 0 (weights 0.299, 0.587, 0.114); samples 1 and 2 become 0, the fourth
// is not touched. Float samples sum in double precision, or in single precision when asked
// (the grey of RGB with a fourth channel); integer samples get the exact sum truncated.
template<class T, int Max>
void convertRgbToGrayPixel(T* pixel, bool singlePrecision = false);
// CIE Lab (D65) to sRGB; the fourth sample is not touched.
template<class T, int Max>
void convertLabPixel(T* pixel);
// sRGB to CIE Lab (D65); the fourth sample is not touched.
template<class T, int Max>
void convertRgbToLabPixel(T* pixel);

#define QV_PIXEL_COLOR_INSTANCES(X)                                                                          \
    X(unsigned char, 1)                                                                                      \
    X(unsigned char, 255)                                                                                    \
    X(unsigned short, 65535)                                                                                 \
    X(float, 1)                                                                                              \
    X(float, 255)                                                                                            \
    X(float, 65535)

#define QV_DECLARE_PIXEL_COLOR(T, Max)                                                                       \
    extern template void convertCmykPixel<T, Max>(T*);                                                       \
    extern template void convertCmykToGrayPixel<T, Max>(T*);                                                 \
    extern template void convertRgbToCmykPixel<T, Max>(T*);                                                  \
    extern template void convertRgbToGrayPixel<T, Max>(T*, bool);                                            \
    extern template void convertLabPixel<T, Max>(T*);                                                        \
    extern template void convertRgbToLabPixel<T, Max>(T*);
QV_PIXEL_COLOR_INSTANCES(QV_DECLARE_PIXEL_COLOR)
#undef QV_DECLARE_PIXEL_COLOR

// One 16-bit sRGB pixel (three samples) to 16-bit CIE Lab in place: L over 0..100, a and b
// stored as (value / 256 + 0.5) of the maximum. The densitometer's LAB and LCH readings.
inline void convertRgbPixelToLab(unsigned short* pixel)
{
    convertRgbToLabPixel<unsigned short, 65535>(pixel);
}
