#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

// Small helpers of the bitmap tests: a pixel from a list of channel values, a bitmap with
// storage, and the pixel at (x, y) (border included) to read or write.
namespace NqvTestBitmaps {
template<class P>
P pixelOf(std::initializer_list<double> values)
{
    P p {};
    int c = 0;
    for (double v : values) p[c++] = typename P::SampleType(v);
    return p;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> makeBitmap(int width, int height, EqvColorMode mode)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0));
    return bitmap;
}

template<class P>
P& pixel(const CqvBitmapT<P>& bitmap, int x, int y)
{
    return bitmap.getLineRef(y)[x];
}

// Every sample of the image (border left out), row by row, pixel by pixel, channel by channel:
// two results compared byte for byte.
template<class P>
std::vector<typename P::SampleType> allSamplesOf(const CqvBitmapT<P>& bitmap)
{
    std::vector<typename P::SampleType> samples;
    for (int y = 0; y < bitmap.getHeight(); ++y)
        for (int x = 0; x < bitmap.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c) samples.push_back(pixel(bitmap, x, y)[c]);
    return samples;
}
} // namespace NqvTestBitmaps

// Counts its deletions, so that a handed-over bitmap freed twice or never shows in the count
// (and to ASan).
class CqvCountedBitmap : public CqvBitmapT<NqvTestPixels::G8>
{
public:
    ~CqvCountedBitmap() override { ++deleted; }
    static inline int deleted = 0;
};
