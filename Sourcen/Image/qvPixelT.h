#pragma once

#include "Image/qvComplexT.h"
#include "Image/qvSampleCast.h"

#include <QtCore/QMetaType>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// Pixel-type ids: the small integers with which code that holds a CqvBitmapBase of unknown
// type picks the typed worker. Ten pixel types have one of their own; every other type shares
// qvPixelTypeIdOther and is told apart by run-time type tests.
enum : int
{
    qvPixelTypeIdRGBA8 = 0,
    qvPixelTypeIdGray8 = 1,
    qvPixelTypeIdBiLevel = 2,
    qvPixelTypeIdRGBA16 = 3,
    qvPixelTypeIdRGB16 = 4,
    qvPixelTypeIdGray16 = 5,
    qvPixelTypeIdRGBAFloat = 6,
    qvPixelTypeIdGrayFloat = 7,
    qvPixelTypeIdGrayIR8 = 8,
    qvPixelTypeIdGrayIR16 = 9,
    qvPixelTypeIdOther = 10
};

namespace NqvPixelType {
template<class T, int N, int Max>
constexpr int idOf()
{
    if (std::is_same<T, unsigned char>::value) {
        if (N == 4 && Max == 255) return qvPixelTypeIdRGBA8;
        if (N == 1 && Max == 255) return qvPixelTypeIdGray8;
        if (N == 1 && Max == 1) return qvPixelTypeIdBiLevel;
        if (N == 2 && Max == 255) return qvPixelTypeIdGrayIR8;
    } else if (std::is_same<T, unsigned short>::value && Max == 65535) {
        if (N == 4) return qvPixelTypeIdRGBA16;
        if (N == 3) return qvPixelTypeIdRGB16;
        if (N == 1) return qvPixelTypeIdGray16;
        if (N == 2) return qvPixelTypeIdGrayIR16;
    } else if (std::is_same<T, float>::value && Max == 1) {
        if (N == 4) return qvPixelTypeIdRGBAFloat;
        if (N == 1) return qvPixelTypeIdGrayFloat;
    }
    return qvPixelTypeIdOther;
}
} // namespace NqvPixelType

// One pixel: N samples of type T with nothing between or around them, so that a row is a plain
// array of pixels. Max is the sample value of full intensity. Everything that operations need
// to know about a pixel type is here, as compile-time traits, and nowhere else.
template<class T, int N, int Max>
class CqvPixelT
{
public:
    using SampleType = T;
    static constexpr int channels = N;
    static constexpr int maxValue = Max;
    static constexpr int bytesPerPixel = int(N * sizeof(T));
    static constexpr bool isComplex = std::is_same<T, CqvComplexT<double>>::value;
    static constexpr bool isFloat = std::is_floating_point<T>::value;
    static constexpr bool isInteger = std::is_integral<T>::value;
    // The header's bits-per-channel value: the bi-level type says 1 although it keeps a byte.
    static constexpr int bitsPerChannel
        = (std::is_same<T, unsigned char>::value && Max == 1) ? 1 : int(8 * sizeof(T));
    static constexpr int pixelTypeId = NqvPixelType::idOf<T, N, Max>();

    static_assert(N >= 1 && N <= 4, "a pixel has one to four samples");
    static_assert(Max == 1 || Max == 255 || Max == 65535, "the sample maximum is 1, 255 or 65535");

    // Defaulted, so that `CqvPixelT p{}` is all zero and the type stays trivially copyable.
    CqvPixelT() = default;

    T& operator[](int c) { return samples[c]; }
    const T& operator[](int c) const { return samples[c]; }
    T* data() { return samples; }
    const T* data() const { return samples; }

    friend bool operator==(const CqvPixelT& a, const CqvPixelT& b)
    {
        for (int c = 0; c < N; ++c)
            if (!(a.samples[c] == b.samples[c])) return false;
        return true;
    }
    friend bool operator!=(const CqvPixelT& a, const CqvPixelT& b) { return !(a == b); }

    // An 8-bit grey pixel (with or without its second channel) weighted by a factor, as a
    // blend weighs it: each sample times the factor in single precision, truncated toward
    // zero. A product beyond 0..255 saturates (NaN gives 0) like every integer sample.
    template<class U = T,
        std::enable_if_t<std::is_same<U, unsigned char>::value && Max == 255 && (N <= 2), int> = 0>
    CqvPixelT operator*(float factor) const
    {
        // In single precision throughout. A weight of 0 to 1, as a blend gives, keeps every product
        // inside the range, so only other factors (NaN among them) need the saturating test.
        CqvPixelT weighted;
        if (factor >= 0.0f && factor <= 1.0f) {
            for (int c = 0; c < N; ++c) weighted.samples[c] = (unsigned char)(float(samples[c]) * factor);
        } else {
            for (int c = 0; c < N; ++c) {
                const float product = float(samples[c]) * factor;
                weighted.samples[c] = product >= 255.0f ? 255 : product > 0.0f ? (unsigned char)product : 0;
            }
        }
        return weighted;
    }

    T samples[N];
};

// Four float samples of 0..1: colour pairs (measured, target) travel between panels as a list.
using CqvPixelF = CqvPixelT<float, 4, 1>;
using CqvPixelFPairList = std::vector<std::pair<CqvPixelF, CqvPixelF>>;
Q_DECLARE_METATYPE(CqvPixelFPairList)

// The 23 pixel types of the system, as X(sample type, channels, maximum). Explicit
// instantiations and typed tests expand this list instead of repeating it.
#define QV_FOR_EACH_PIXEL_TYPE(X)                                                                            \
    X(unsigned char, 1, 1)                                                                                   \
    X(unsigned char, 1, 255)                                                                                 \
    X(unsigned char, 2, 255)                                                                                 \
    X(unsigned char, 4, 255)                                                                                 \
    X(unsigned short, 1, 65535)                                                                              \
    X(unsigned short, 2, 65535)                                                                              \
    X(unsigned short, 3, 65535)                                                                              \
    X(unsigned short, 4, 65535)                                                                              \
    X(int, 1, 1)                                                                                             \
    X(float, 1, 1)                                                                                           \
    X(float, 1, 255)                                                                                         \
    X(float, 1, 65535)                                                                                       \
    X(float, 2, 1)                                                                                           \
    X(float, 2, 255)                                                                                         \
    X(float, 2, 65535)                                                                                       \
    X(float, 3, 65535)                                                                                       \
    X(float, 4, 1)                                                                                           \
    X(float, 4, 255)                                                                                         \
    X(float, 4, 65535)                                                                                       \
    X(CqvComplexT<double>, 1, 1)                                                                             \
    X(CqvComplexT<double>, 2, 1)                                                                             \
    X(CqvComplexT<double>, 3, 1)                                                                             \
    X(CqvComplexT<double>, 4, 1)

// The ten pixel types with an id of their own, in id order, as X(id, sample type, channels, maximum).
#define QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(X) QV_FOR_EACH_DISPATCHED_PIXEL_TYPE_AFTER(QV_PIXEL_TYPE_APPLY, X)
// The same list with the caller's arguments first, X(..., id, sample type, channels, maximum),
// for the instances over pairs of pixel types.
#define QV_FOR_EACH_DISPATCHED_PIXEL_TYPE_AFTER(X, ...)                                                      \
    X(__VA_ARGS__, 0, unsigned char, 4, 255)                                                                 \
    X(__VA_ARGS__, 1, unsigned char, 1, 255)                                                                 \
    X(__VA_ARGS__, 2, unsigned char, 1, 1)                                                                   \
    X(__VA_ARGS__, 3, unsigned short, 4, 65535)                                                              \
    X(__VA_ARGS__, 4, unsigned short, 3, 65535)                                                              \
    X(__VA_ARGS__, 5, unsigned short, 1, 65535)                                                              \
    X(__VA_ARGS__, 6, float, 4, 1)                                                                           \
    X(__VA_ARGS__, 7, float, 1, 1)                                                                           \
    X(__VA_ARGS__, 8, unsigned char, 2, 255)                                                                 \
    X(__VA_ARGS__, 9, unsigned short, 2, 65535)
#define QV_PIXEL_TYPE_APPLY(X, ...) X(__VA_ARGS__)
