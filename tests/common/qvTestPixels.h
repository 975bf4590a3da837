/*
 * Aliases that differ only in the last template argument are still separate types: Bi and G8 both
 * hold one unsigned char per pixel, yet a template instantiated for one does not accept the other.
 */
#pragma once

#include "Image/qvPixelT.h"

// Short names of the pixel types that the bitmap tests use, and a pixel with one value in
// every channel.
namespace NqvTestPixels {
using Bi = CqvPixelT<unsigned char, 1, 1>;
using G8 = CqvPixelT<unsigned char, 1, 255>;
using GI8 = CqvPixelT<unsigned char, 2, 255>;
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
using G16 = CqvPixelT<unsigned short, 1, 65535>;
using GI16 = CqvPixelT<unsigned short, 2, 65535>;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using RGBA16 = CqvPixelT<unsigned short, 4, 65535>;
using I32 = CqvPixelT<int, 1, 1>;
using F1 = CqvPixelT<float, 1, 1>;
using F2 = CqvPixelT<float, 2, 1>;
using F4 = CqvPixelT<float, 4, 1>;
using F1x255 = CqvPixelT<float, 1, 255>;
using F1x65535 = CqvPixelT<float, 1, 65535>;
using F2x255 = CqvPixelT<float, 2, 255>;
using F2x65535 = CqvPixelT<float, 2, 65535>;
using F3x65535 = CqvPixelT<float, 3, 65535>;
using F4x255 = CqvPixelT<float, 4, 255>;
using F4x65535 = CqvPixelT<float, 4, 65535>;
using C1 = CqvPixelT<CqvComplexT<double>, 1, 1>;
using C2 = CqvPixelT<CqvComplexT<double>, 2, 1>;
using C3 = CqvPixelT<CqvComplexT<double>, 3, 1>;
using C4 = CqvPixelT<CqvComplexT<double>, 4, 1>;

// P cannot be deduced from a double, so callers name it, as in uniform<RGB16>(500).
template<class P>
P uniform(double value)
{
    P p {};
    // The cast neither rounds nor clamps: with an integer sample type 127.9 becomes 127, and the
    // value has to fit that type's range.
    for (int c = 0; c < P::channels; ++c) p[c] = typename P::SampleType(value);
    return p;
}
} // namespace NqvTestPixels
