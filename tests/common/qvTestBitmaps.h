#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <memory>
#include <utility>
#include <vector>

// Small helpers of the bitmap tests: a pixel from a list of channel values, a bitmap with
// storage, and the pixel at (x, y) (border included) to read by value or write.
namespace NqvTestBitmaps {
template<class P>
P pixelOf(std::initializer_list<double> values)
{
    // More values than the pixel has channels would write past it.
    EXPECT_LE(int(values.size()), P::channels);
    P p {};
    int c = 0;
    for (double v : values) {
        if (c == P::channels) break;
        p[c++] = typename P::SampleType(v);
    }
    return p;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> makeBitmap(int width, int height, EqvColorMode mode)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0));
    return bitmap;
}

// Pixel x of a row that it holds, and with it the row's memory window, for as long as it lives:
// read as a value (the row may be released right after), or written whole or by sample.
template<class P>
class CqvPixelAt
{
public:
    using Sample = typename P::SampleType;

    CqvPixelAt(CqvSmartPixelPointer<P> row, int x) : m_row(std::move(row)), m_x(x) { }

    P value() const { return m_row[m_x]; }
    operator P() const { return value(); }
    Sample& operator[](int c) const { return m_row[m_x][c]; }
    // The pixel's address, for reading the rest of its row while this holds it.
    P* get() const { return m_row.get() + m_x; }

    // Assignments write the pixel; the held row is never rebound.
    const CqvPixelAt& operator=(const P& p) const
    {
        m_row[m_x] = p;
        return *this;
    }
    const CqvPixelAt& operator=(const CqvPixelAt& other) const { return *this = other.value(); }

    friend bool operator==(const CqvPixelAt& a, const CqvPixelAt& b) { return a.value() == b.value(); }
    friend bool operator==(const CqvPixelAt& a, const P& b) { return a.value() == b; }
    friend bool operator==(const P& a, const CqvPixelAt& b) { return a == b.value(); }
    friend bool operator!=(const CqvPixelAt& a, const CqvPixelAt& b) { return !(a == b); }
    friend bool operator!=(const CqvPixelAt& a, const P& b) { return !(a == b); }
    friend bool operator!=(const P& a, const CqvPixelAt& b) { return !(a == b); }
    friend void PrintTo(const CqvPixelAt& a, std::ostream* out) { ::testing::internal::UniversalPrint(a.value(), out); }

private:
    CqvSmartPixelPointer<P> m_row;
    int m_x;
};

// Pixel (x, y), border included; the row must exist.
template<class P>
CqvPixelAt<P> pixel(const CqvBitmapT<P>& bitmap, int x, int y)
{
    return CqvPixelAt<P>(bitmap.getLineRef(y), x);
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
