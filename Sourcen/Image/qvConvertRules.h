#pragma once

#include "Image/qvColorMode.h"
#include "Image/qvPixelT.h"
#include "Image/qvSampleCast.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <utility>

// The value rules by which a pixel of one pixel type becomes a pixel of another. Every road
// between pixel types goes through this one table over (destination P, source Q):
//
// - the block rule (convertPixelType, expandGreyPixel): double precision; an integer result is
//   rounded half up (0.5 added before it is truncated), from a source of any channel count: a
//   picture cut from 16 to 8 bits keeps its levels, where truncating would darken it by half a
//   level on average. Only a bi-level result (maximum 1) of a source of two to four channels
//   takes full intensity alone. Used by block conversions, converted copies and same-type block
//   copies that spread grey.
// - the read rule (scaleSample): single precision and always truncated. Used by getPixel.
// - the mean mapping (meanToPixel): per-channel means as fractions of the maximum, rounded for
//   one-channel sources, truncated for the others. Used by getMeanPixel.
//
// Destination channel c always takes source channel min(c, N_Q - 1): nothing is weighted, a
// short source repeats its last channel. Integer results saturate to 0..maximum (NaN gives 0)
// instead of keeping the low bits of an out-of-range value; 32-bit label samples take the whole
// int range. A complex sample enters every rule as its magnitude in single precision (maximum
// 1), and a value enters a complex channel as x + x·i with x the fraction of its maximum.
//
// Only the .cpp files that hold pixel loops include this header; the rules are inline
// so that each (P, Q) instance compiles into a branch-free pixel loop, and hidden, so that no
// call to them leaves the library or can be redirected.
#pragma GCC visibility push(hidden)
namespace NqvConvert {

template<class T>
constexpr bool isComplexSample = std::is_same<T, CqvComplexT<double>>::value;

// The magnitude of a complex sample as the rules see it: single precision.
inline float magnitude(const CqvComplexT<double>& z)
{
    return static_cast<float>(z.abs());
}

// An integer sample from a non-negative integer result: label samples keep up to INT_MAX,
// the unsigned samples saturate at the pixel type's maximum.
template<class T, int Max>
inline T saturatedFromUnsigned(uint64_t value)
{
    if (std::is_signed<T>::value) return static_cast<T>(std::min<uint64_t>(value, uint64_t(INT_MAX)));
    return static_cast<T>(std::min<uint64_t>(value, uint64_t(Max)));
}

// ---- block rule ----

// Integer to integer: the exact product, then an integer division that equals the
// double-precision quotient truncated (and, with + 0.5, rounded half up) for every product
// below 2^33, which 65535 × 65535 is. The reference for the forms below.
inline uint64_t exactQuotient(uint64_t product, int maximum, bool rounds)
{
    if (maximum == 1) return product;
    return rounds ? (2 * product + uint64_t(maximum)) / (2 * uint64_t(maximum)) : product / uint64_t(maximum);
}

// exactQuotient(v · MP, MQ, Rounds) for an unsigned sample v of 0..MQ (any byte when MQ is 1),
// in forms of 32 bits without division, so that the pixel loops vectorise. A test holds each
// one against exactQuotient over its whole input range.
template<int MP, int MQ, bool Rounds>
inline uint32_t scaleUnsigned(uint32_t v)
{
    if constexpr (MP == MQ) {
        return v;
    } else if constexpr (MQ == 1) {
        return v * uint32_t(MP);
    } else if constexpr (MP == 65535 && MQ == 255) {
        return v * 257u;
    } else if constexpr (MP == 255 && MQ == 65535) {
        // v / 257 (65535 = 255 · 257); rounded, (v + 128) / 257. 0xFF01 / 2^24 lies so close
        // above 1 / 257 that the quotient is exact for every v below 2^16 + 128.
        return ((Rounds ? v + 128u : v) * 0xFF01u) >> 24;
    } else if constexpr (MP == 1) {
        // 0 or 1: full intensity only (truncated), or from half of it up (rounded).
        static_assert(MQ == 255 || MQ == 65535, "a maximum of 1, 255 or 65535");
        constexpr int bits = MQ == 255 ? 8 : 16;
        return Rounds ? v >> (bits - 1) : (v + 1u) >> bits;
    } else {
        static_assert(MP == 1, "no such pair of maxima");
        return 0;
    }
}

// One sample of a Q pixel as a sample of a P pixel.
template<class P, class Q>
inline typename P::SampleType convertSample(typename Q::SampleType v)
{
    using TP = typename P::SampleType;
    using TQ = typename Q::SampleType;
    constexpr int MP = P::maxValue;
    constexpr int MQ = Q::maxValue;
    // A bi-level result of a colour source is set by full intensity only; every other integer
    // result is rounded.
    constexpr bool rounds = Q::channels == 1 || MP != 1;

    if constexpr (isComplexSample<TQ>) {
        // A complex source is its magnitude as a float sample of maximum 1.
        using AsFloat = CqvPixelT<float, Q::channels, 1>;
        return convertSample<P, AsFloat>(magnitude(v));
    } else if constexpr (isComplexSample<TP>) {
        // The fraction of the maximum goes into both parts.
        const double x = MQ == 1 ? double(v) : double(v) / MQ;
        return TP(x, x);
    } else if constexpr (std::is_integral<TQ>::value) {
        if constexpr (std::is_integral<TP>::value) {
            if constexpr (std::is_unsigned<TQ>::value) {
                // An unsigned source never passes its maximum unless that is 1 (a bi-level byte
                // may hold any value), so only then can the result need saturating.
                const uint32_t q = scaleUnsigned<MP, MQ, rounds>(uint32_t(v));
                if constexpr (MQ == 1) return saturatedFromUnsigned<TP, MP>(q);
                return TP(q);
            } else {
                if (v < 0) return TP(0);
                return saturatedFromUnsigned<TP, MP>(exactQuotient(uint64_t(v) * uint64_t(MP), MQ, rounds));
            }
        } else {
            // Integer to float: the exact product in double, divided in double, nearest float.
            const double p = double(v) * double(MP);
            return static_cast<TP>(MQ == 1 ? p : p / MQ);
        }
    } else {
        // Float source: the product with the destination maximum in single precision, the
        // division and the rounding term in double.
        const float p = MP == 1 ? float(v) : float(v) * float(MP);
        double q = MQ == 1 ? double(p) : double(p) / MQ;
        if constexpr (std::is_integral<TP>::value) {
            if (rounds) q += 0.5;
            return NqvSample::fromReal<TP>(q, MP);
        } else {
            // + 0.0 turns a negative zero positive, as the one-channel sources always did.
            if (rounds) q += 0.0;
            return static_cast<TP>(q);
        }
    }
}

// Channel by channel, written out so that a loop over pixels vectorises: channel C takes
// source channel min(C, N_Q - 1).
template<class P, class Q, size_t... C>
inline P convertChannels(const Q& source, std::index_sequence<C...>)
{
    P result;
    ((result.samples[C] = convertSample<P, Q>(source.samples[std::min<size_t>(C, Q::channels - 1)])), ...);
    return result;
}

// The whole pixel: equal pixel types copy every bit, other pairs map channel by channel.
template<class P, class Q>
inline P convertPixelType(const Q& source)
{
    if constexpr (std::is_same<P, Q>::value)
        return source;
    else
        return convertChannels<P, Q>(source, std::make_index_sequence<size_t(P::channels)>());
}

// Grey (mode 1) spread into colour mode `destinationMode` (3, 4, 6 or 7): the converted grey
// value in channels 0 to 2; modes 6 and 7 set channel 3 to 0, modes 3 and 4 keep it. A
// destination of fewer channels gets the grey value in the channels it has.
template<class P, class Q>
inline void expandGreyPixel(const Q& source, int destinationMode, P& destination)
{
    const P converted = convertPixelType<P, Q>(source);
    for (int c = 0; c < std::min(3, P::channels); ++c) destination[c] = converted[0];
    if constexpr (P::channels >= 4) {
        if (destinationMode == EqvColorMode_CMYK || destinationMode == EqvColorMode_RGBIR)
            destination[3] = typename P::SampleType(0);
    }
}

// Equal modes, or grey into RGB, CMY, CMYK or RGB with a fourth channel.
constexpr bool areColorModesCompatible(int sourceMode, int destinationMode)
{
    return sourceMode == destinationMode
        || (sourceMode == EqvColorMode_Gray
            && (destinationMode == EqvColorMode_RGB || destinationMode == EqvColorMode_CMY
                || destinationMode == EqvColorMode_CMYK || destinationMode == EqvColorMode_RGBIR));
}

// ---- read rule ----

// One sample of a Q pixel read as a sample of a P pixel, in single precision, truncated.
template<class P, class Q>
inline typename P::SampleType scaleSample(typename Q::SampleType v)
{
    using TP = typename P::SampleType;
    using TQ = typename Q::SampleType;
    constexpr int MP = P::maxValue;
    constexpr int MQ = Q::maxValue;

    if constexpr (isComplexSample<TQ>) {
        using AsFloat = CqvPixelT<float, Q::channels, 1>;
        return scaleSample<P, AsFloat>(magnitude(v));
    } else if constexpr (MP == MQ) {
        if constexpr (std::is_same<TP, TQ>::value)
            return v;
        else if constexpr (std::is_integral<TP>::value)
            return NqvSample::fromReal<TP>(double(v), MP);
        else
            return static_cast<TP>(v);
    } else {
        float s = static_cast<float>(v);
        if (MP != 1) s = s * float(MP);
        if (MQ != 1) s = s / float(MQ);
        if constexpr (std::is_integral<TP>::value)
            return NqvSample::fromReal<TP>(double(s), MP);
        else
            return static_cast<TP>(s);
    }
}

template<class P, class Q>
inline P readPixelAs(const Q& source)
{
    P result;
    for (int c = 0; c < P::channels; ++c) result[c] = scaleSample<P, Q>(source[std::min(c, Q::channels - 1)]);
    return result;
}

// ---- mean mapping ----

// What one sample adds to the mean: its fraction of the maximum in double precision. Label
// samples enter as their 32 bits read unsigned, complex samples as their float magnitude.
template<class Q>
inline double meanContribution(const typename Q::SampleType& v)
{
    using TQ = typename Q::SampleType;
    if constexpr (isComplexSample<TQ>)
        return double(magnitude(v));
    else if constexpr (std::is_same<TQ, int>::value)
        return double(uint32_t(v));
    else if constexpr (Q::maxValue == 1)
        return double(v);
    else
        return double(v) / Q::maxValue;
}

// The P pixel of per-channel means (one per channel of Q, fractions of the maximum).
template<class P, class Q>
inline P meanToPixel(const double* means)
{
    using TP = typename P::SampleType;
    constexpr int MP = P::maxValue;
    P result;
    for (int c = 0; c < P::channels; ++c) {
        const double m = means[std::min(c, Q::channels - 1)];
        if constexpr (std::is_integral<TP>::value) {
            const double scaled = MP == 1 ? m : m * MP;
            result[c] = NqvSample::fromReal<TP>(Q::channels == 1 ? scaled + 0.5 : scaled, MP);
        } else {
            result[c] = static_cast<TP>(MP == 1 ? m : m * MP);
        }
    }
    return result;
}

} // namespace NqvConvert
#pragma GCC visibility pop

// The names under which the rest of the system reaches the per-pixel rules.
using NqvConvert::areColorModesCompatible;
using NqvConvert::convertPixelType;
using NqvConvert::expandGreyPixel;
using NqvConvert::scaleSample;
