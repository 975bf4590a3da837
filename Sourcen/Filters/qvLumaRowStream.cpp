/*
 * Holds the vector loops behind the luma row stream: scaling a summed row, storing it as samples
 * and subtracting a change per pixel. Each loop takes eight values or pixels at a time and
 * finishes the row one by one with the same arithmetic, so a result does not depend on its place
 * in the row. The always-inline templates are reached through the QV_TARGET_CLONES overloads,
 * which compiles their bodies anew for each clone.
 */
#include "Filters/qvLumaRowStream.h"

#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace NqvLumaRows {
// out[x] = in[x] * scale, in vectors.
QV_TARGET_CLONES void scaleLine(const float* in, float scale, float* out, int count)
{
    typedef float SqvF8 __attribute__((vector_size(32)));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        SqvF8 v;
        // memcpy because a row need not be aligned to 32 bytes, which access through a vector
        // pointer would demand.
        std::memcpy(&v, in + x, sizeof(v));
        v *= scale;
        std::memcpy(out + x, &v, sizeof(v));
    }
    for (; x < count; ++x) out[x] = in[x] * scale;
}

// out[x] = the sample of acc[x] * scale as the flat filter stores it: clamped to 0 ... top and
// rounded half up.
template<class S>
__attribute__((always_inline)) inline void storeScaled(const float* acc, float scale, S* out, int count)
{
    typedef float SqvF8 __attribute__((vector_size(32)));
    typedef int SqvI8 __attribute__((vector_size(32)));
    constexpr float top = float(std::numeric_limits<S>::max());
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        SqvF8 a;
        std::memcpy(&a, acc + x, sizeof(a));
        a *= scale;
        // A NaN fails the comparison and becomes 0, before the conversion to int, which is
        // undefined for it.
        const SqvF8 clamped = a > 0.0f ? a : SqvF8 {};
        // For bytes 12.5 becomes 13 and 254.6 becomes 255; from 255 on, top itself is taken, so
        // the added half cannot push a value beyond the sample's range.
        const SqvI8 v = __builtin_convertvector(clamped < top ? clamped + 0.5f : SqvF8 {} + top, SqvI8);
        for (int i = 0; i < 8; ++i) out[x + i] = S(v[i]);
    }
    for (; x < count; ++x) {
        const float a = acc[x] * scale;
        const float clamped = a > 0.0f ? a : 0.0f;
        out[x] = S(clamped < top ? clamped + 0.5f : top);
    }
}
QV_TARGET_CLONES void storeScaledOf(const float* acc, float scale, unsigned char* out, int count)
{
    storeScaled(acc, scale, out, count);
}
QV_TARGET_CLONES void storeScaledOf(const float* acc, float scale, unsigned short* out, int count)
{
    storeScaled(acc, scale, out, count);
}

// out = clamp(in - change of the pixel, 0, top) for every sample of `width` pixels of C samples,
// eight pixels at a time: the change is spread over the pixel's samples by shuffles.
template<int C, class S>
__attribute__((always_inline)) inline void applyChanges(const S* in, S* out, const int* change, int width)
{
    typedef int SqvI8 __attribute__((vector_size(32)));
    typedef S SqvS8 __attribute__((vector_size(8 * sizeof(S))));
    constexpr int top = std::numeric_limits<S>::max();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        SqvI8 a;
        std::memcpy(&a, change + x, sizeof(a));
        SqvI8 spread[C];
        if constexpr (C == 1) {
            spread[0] = a;
        } else if constexpr (C == 3) {
            // Eight pixels of three samples fill three vectors, and a pixel may straddle two:
            // pixel 2 takes the last two places of the first vector and the first place of the
            // second.
            spread[0] = __builtin_shufflevector(a, a, 0, 0, 0, 1, 1, 1, 2, 2);
            spread[1] = __builtin_shufflevector(a, a, 2, 3, 3, 3, 4, 4, 4, 5);
            spread[2] = __builtin_shufflevector(a, a, 5, 5, 6, 6, 6, 7, 7, 7);
        } else {
            spread[0] = __builtin_shufflevector(a, a, 0, 0, 0, 0, 1, 1, 1, 1);
            spread[1] = __builtin_shufflevector(a, a, 2, 2, 2, 2, 3, 3, 3, 3);
            spread[2] = __builtin_shufflevector(a, a, 4, 4, 4, 4, 5, 5, 5, 5);
            spread[3] = __builtin_shufflevector(a, a, 6, 6, 6, 6, 7, 7, 7, 7);
        }
        for (int part = 0; part < C; ++part) {
            const size_t at = size_t(x) * C + size_t(part) * 8;
            SqvS8 samples;
            std::memcpy(&samples, in + at, sizeof(samples));
            // Worked in int, because the difference may leave the sample's range either way: 10 -
            // 30 is clamped to 0, and 250 - (-20) to 255 for bytes.
            SqvI8 v = __builtin_convertvector(samples, SqvI8) - spread[part];
            v = v < 0 ? SqvI8 {} : v;
            v = v > top ? SqvI8 {} + top : v;
            samples = __builtin_convertvector(v, SqvS8);
            std::memcpy(out + at, &samples, sizeof(samples));
        }
    }
    for (; x < width; ++x)
        for (int c = 0; c < C; ++c) {
            const int v = int(in[size_t(x) * C + c]) - change[x];
            out[size_t(x) * C + c] = S(v < 0 ? 0 : (v > top ? top : v));
        }
}
QV_TARGET_CLONES void applyChangesOf(
    const unsigned char* in, unsigned char* out, int channels, const int* change, int width)
{
    // Whatever is not 1 is taken as 4 without a check, so four samples per pixel are then read and
    // written.
    if (channels == 1)
        applyChanges<1>(in, out, change, width);
    else
        applyChanges<4>(in, out, change, width);
}
QV_TARGET_CLONES void applyChangesOf(
    const unsigned short* in, unsigned short* out, int channels, const int* change, int width)
{
    if (channels == 1)
        applyChanges<1>(in, out, change, width);
    else if (channels == 3)
        applyChanges<3>(in, out, change, width);
    else
        applyChanges<4>(in, out, change, width);
}
} // namespace NqvLumaRows
