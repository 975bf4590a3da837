// The matrix renderer: per-channel gains from the column sums.
#include "Image/qvBitmapT.h"
#include "Render/qvRenderMatrix.h"
#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// An n x n grid starts as zeros and gets ones on its diagonal, so each column sums to 1 and each
// gain is 1.
CqvGridT<float> identity(unsigned n)
{
    CqvGridT<float> m;
    m.create(n, n, 0.0f);
    for (unsigned i = 0; i < n; ++i) m(i, i) = 1.0f;
    return m;
}
} // namespace

TEST(RenderMatrix, IdentityIsExactForEverySample)
{
    CqvRenderMatrix renderer;
    renderer.setMatrix(identity(4));
    auto b8 = makeBitmap<RGBA8>(256, 1, EqvColorMode_RGB);
    for (int x = 0; x < 256; ++x) pixel(*b8, x, 0) = uniform<RGBA8>(x);
    auto o8 = makeBitmap<RGBA8>(256, 1, EqvColorMode_RGB);
    ASSERT_TRUE(renderer.renderBitmap({b8.get()}, o8.get()));
    for (int x = 0; x < 256; ++x) ASSERT_EQ(pixel(*o8, x, 0), uniform<RGBA8>(x)) << x;
    auto b16 = makeBitmap<RGBA16>(256, 256, EqvColorMode_RGB);
    // The 65536 sample values are spread over 256 x 256 pixels, value 1000 landing at x = 232, y =
    // 3, so no 16-bit value is left out.
    for (int v = 0; v < 65536; ++v) pixel(*b16, v % 256, v / 256) = uniform<RGBA16>(v);
    ASSERT_TRUE(renderer.renderBitmap({b16.get()}, b16.get()));
    for (int v = 0; v < 65536; ++v) ASSERT_EQ(pixel(*b16, v % 256, v / 256), uniform<RGBA16>(v)) << v;
    auto f = makeBitmap<F4>(1, 1, EqvColorMode_RGB);
    // Float samples are not clamped: 1.5 and -0.25 lie outside 0 to 1 and must survive.
    pixel(*f, 0, 0) = pixelOf<F4>({0.1, 0.7, 1.5, -0.25});
    ASSERT_TRUE(renderer.renderBitmap({f.get()}, f.get()));
    EXPECT_EQ(pixel(*f, 0, 0), pixelOf<F4>({0.1, 0.7, 1.5, -0.25}));
}

TEST(RenderMatrix, GainsClampingAndRefusals)
{
    CqvRenderMatrix renderer;
    auto in = makeBitmap<RGBA8>(2, 1, EqvColorMode_RGB);
    in->fill(pixelOf<RGBA8>({100, 200, 50, 255}));
    // Deliberately smaller than the input, so that the width tells whether the renderer touched
    // the output.
    auto out = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    // Empty matrix: false, output untouched.
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, out.get()));
    EXPECT_EQ(out->getWidth(), 1);
    // 3 x 3 identity: the fourth channel becomes 0; the output is re-created at the input's size.
    renderer.setMatrix(identity(3));
    ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    EXPECT_EQ(out->getWidth(), 2);
    EXPECT_EQ(pixel(*out, 1, 0), pixelOf<RGBA8>({100, 200, 50, 0}));
    // Column sums: 2 clamps to 255 instead of wrapping, a negative sum gives 0.
    CqvGridT<float> m = identity(4);
    // The first index is the column: m(0, 0) + m(0, 1) = 1 + 1 = 2, and below m(1, 0) + m(1, 1) =
    // -2 + 1 = -1.
    m(0, 1) = 1.0f; // column 0 sums to 2
    m(1, 0) = -2.0f; // column 1 sums to -1
    renderer.setMatrix(m);
    ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    // 100 x 2 = 200 still fits, 200 x -1 is cut to 0, and columns 2 and 3 keep their gain of 1.
    EXPECT_EQ(pixel(*out, 0, 0), pixelOf<RGBA8>({200, 0, 50, 255}));
    in->fill(pixelOf<RGBA8>({200, 200, 50, 255}));
    ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    // 200 x 2 = 400, which would be 144 if it wrapped at 256.
    EXPECT_EQ(pixel(*out, 0, 0)[0], 255);
    // One-channel bitmaps use lane 0.
    auto g = makeBitmap<G8>(1, 1, EqvColorMode_Gray);
    pixel(*g, 0, 0)[0] = 100;
    ASSERT_TRUE(renderer.renderBitmap({g.get()}, g.get()));
    // The gain is the 2 of column 0; the other columns play no part.
    EXPECT_EQ(pixel(*g, 0, 0)[0], 200);
    auto rgb16 = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    // Three-channel 16-bit pixels are refused even in place, and so is an output whose pixel type
    // differs from the input's.
    EXPECT_FALSE(renderer.renderBitmap({rgb16.get()}, rgb16.get()));
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, g.get()));
    renderer.reset();
    EXPECT_TRUE(renderer.getMatrix().isEmpty());
}
