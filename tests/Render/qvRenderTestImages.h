#pragma once

#include "Image/qvBitmapT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

// Test images of the render tests: deterministic content with edges, ramps and noise, and
// comparisons of the image samples.
namespace NqvRenderTestImages {
// A bitmap whose samples mix a ramp, a hard edge and a hash, over the share low ... high of the
// value range of P.
template<class P>
std::unique_ptr<CqvBitmapT<P>> patterned(
    int width, int height, EqvColorMode mode, uint32_t seed = 1, double low = 0.0, double high = 1.0)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0));
    const double top = P::isFloat ? 1.0 : double(P::maxValue);
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c) {
                uint32_t h = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u)
                    ^ (uint32_t(c + seed) * 83492791u);
                h ^= h >> 13;
                h *= 0x5bd1e995u;
                h ^= h >> 15;
                double v = ((x + 2 * y + 7 * c) % 97) / 96.0; // ramp
                if ((x / 9 + y / 7) % 2) v = 1.0 - v; // edges
                v = 0.8 * v + 0.2 * double(h % 1000) / 999.0; // noise
                v = low + (high - low) * v;
                row[x][c] = typename P::SampleType(P::isFloat ? v : std::floor(v * top + 0.5));
            }
    }
    return bitmap;
}

// A bitmap of one value everywhere, border included, with a valid border of `border`.
template<class P>
std::unique_ptr<CqvBitmapT<P>> flat(int width, int height, EqvColorMode mode, double value, int border = 0)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, border));
    P p {};
    for (int c = 0; c < P::channels; ++c) p[c] = typename P::SampleType(value);
    bitmap->fill(p);
    return bitmap;
}

// The image samples of two bitmaps of the same type and size are byte-identical.
template<class P>
bool sameImage(const CqvBitmapT<P>& a, const CqvBitmapT<P>& b)
{
    if (a.getSize() != b.getSize()) return false;
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp(a.getLineRef(y).get(), b.getLineRef(y).get(), size_t(a.getWidth()) * sizeof(P)) != 0)
            return false;
    return true;
}

// The largest difference between two samples of the same place.
template<class P>
double largestDifference(const CqvBitmapT<P>& a, const CqvBitmapT<P>& b)
{
    double largest = 0.0;
    for (int y = 0; y < a.getHeight(); ++y) {
        const P* ra = a.getLineRef(y).get();
        const P* rb = b.getLineRef(y).get();
        for (int x = 0; x < a.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c)
                largest = std::max(largest, std::fabs(double(ra[x][c]) - double(rb[x][c])));
    }
    return largest;
}
} // namespace NqvRenderTestImages
