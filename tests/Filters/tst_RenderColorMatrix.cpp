// The colour-matrix renderer: class weights of the nine- and twelve-column sets and the pass
// over bitmaps with masks and cancelling.
#include "Filters/qvRenderColorMatrix.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
CqvGridT<short> matrixWith(unsigned width, unsigned column, unsigned row, short value)
{
    CqvGridT<short> m;
    m.create(width, 6, 0);
    m(column, row) = value;
    return m;
}

template<class P>
P render(const CqvGridT<short>& matrix, P in)
{
    auto bitmap = makeBitmap<P>(1, 1, EqvColorMode_RGB);
    pixel(*bitmap, 0, 0) = in;
    CqvRenderColorMatrix renderer;
    renderer.setMatrix(matrix);
    EXPECT_TRUE(renderer.renderBitmap({bitmap.get()}, bitmap.get()));
    return pixel(*bitmap, 0, 0);
}
} // namespace

TEST(RenderColorMatrix, NineColumnWeights)
{
    struct Case { const char* what; int c, m, y; int expected[9]; };
    const Case cases[] = {
        {"black", 255, 255, 255, {0, 0, 0, 0, 0, 0, 51, 0, 0}},
        {"white", 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 51}},
        {"middle grey", 128, 128, 128, {0, 0, 0, 0, 0, 0, 0, 51, 0}},
        {"pure red", 0, 255, 255, {255, -255, -255, -255, 0, 0, 17, 25, 0}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(CqvRenderColorMatrix::getColorWeightNine(c.c, c.m, c.y, 255, k), c.expected[k]) << c.what << " class " << k;
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightNine(0, 0, 0, 255, 9), 0);
}

TEST(RenderColorMatrix, TwelveColumnWeightsAreHatsOverTheHue)
{
    // Pure red: its own class has the chroma, the neighbours 0.
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(0, 255, 255, 0), 255);
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(0, 255, 255, 1), 0);
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(0, 255, 255, 11), 0);
    // Grey: nothing anywhere.
    for (int k = 0; k < 12; ++k) EXPECT_LE(CqvRenderColorMatrix::getColorWeightTwelve(90, 90, 90, k), 0) << k;
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(55, 155, 205, 1), 100);
    EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(0, 0, 0, 12), 0);
}

TEST(RenderColorMatrix, PixelCases)
{
    // Six columns: red column, red row 50.
    EXPECT_EQ(render(matrixWith(6, 0, 0, 50), pixelOf<RGBA8>({200, 100, 50, 9})), pixelOf<RGBA8>({200, 50, 0, 9}));
    // Twelve columns: orange column, red row 100; the orange weight 100 less 15.
    EXPECT_EQ(render(matrixWith(12, 1, 0, 100), pixelOf<RGBA8>({200, 100, 50, 9})), pixelOf<RGBA8>({200, 15, 0, 9}));
    // Cyan row of the red column on pure red: six columns black, twelve columns 15 left.
    EXPECT_EQ(render(matrixWith(6, 0, 3, 100), pixelOf<RGBA8>({255, 0, 0, 0})), pixelOf<RGBA8>({0, 0, 0, 0}));
    EXPECT_EQ(render(matrixWith(12, 0, 3, 100), pixelOf<RGBA8>({255, 0, 0, 0})), pixelOf<RGBA8>({15, 0, 0, 0}));
    // Grey is never changed by a six-column matrix.
    CqvGridT<short> full;
    full.create(6, 6, 100);
    EXPECT_EQ(render(full, pixelOf<RGBA8>({77, 77, 77, 1})), pixelOf<RGBA8>({77, 77, 77, 1}));
    // The twelve-class threshold follows the sample depth, not the declared bits: a weight of 15
    // in 8 bits and of 3840 in 16 bits changes nothing.
    EXPECT_EQ(render(matrixWith(12, 0, 3, 100), pixelOf<RGBA8>({100, 85, 85, 0})), pixelOf<RGBA8>({100, 85, 85, 0}));
    EXPECT_EQ(render(matrixWith(12, 0, 3, 100), pixelOf<RGB16>({10000, 6160, 6160})), pixelOf<RGB16>({10000, 6160, 6160}));
    EXPECT_EQ(render(matrixWith(12, 0, 3, 100), pixelOf<RGB16>({10000, 6159, 6159})), pixelOf<RGB16>({9999, 6159, 6159}));
    // Nine columns: the dark-grey column lightens black through the cyan row by -100.
    EXPECT_EQ(render(matrixWith(9, 6, 3, -100), pixelOf<RGBA8>({0, 0, 0, 0})), pixelOf<RGBA8>({51, 0, 0, 0}));
    // A matrix of fewer than six rows reads the missing rows as 0.
    CqvGridT<short> short2;
    short2.create(6, 1, 0);
    short2(0, 0) = 50;
    EXPECT_EQ(render(short2, pixelOf<RGBA8>({200, 100, 50, 9})), pixelOf<RGBA8>({200, 50, 0, 9}));
}

TEST(RenderColorMatrix, ZeroMatrixMaskCancelAndRefusals)
{
    auto in = makeBitmap<RGBA8>(2, 2, EqvColorMode_RGB);
    in->fill(pixelOf<RGBA8>({200, 100, 50, 9}));
    auto out = makeBitmap<RGBA8>(2, 2, EqvColorMode_RGB);
    CqvRenderColorMatrix renderer;
    // All zeros: an exact copy, mask notwithstanding.
    CqvGridT<short> zero;
    zero.create(6, 6, 0);
    renderer.setMatrix(zero);
    auto mask = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    EXPECT_TRUE(renderer.renderBitmap({in.get(), mask.get()}, out.get()));
    EXPECT_EQ(pixel(*out, 1, 1), pixelOf<RGBA8>({200, 100, 50, 9}));
    // Mask 0 leaves the output pixel unwritten.
    out->fill(uniform<RGBA8>(3));
    pixel(*mask, 1, 0)[0] = 1;
    renderer.setMatrix(matrixWith(6, 0, 0, 50));
    EXPECT_TRUE(renderer.renderBitmap({in.get(), mask.get()}, out.get()));
    EXPECT_EQ(pixel(*out, 0, 0), uniform<RGBA8>(3));
    EXPECT_EQ(pixel(*out, 1, 0), pixelOf<RGBA8>({200, 50, 0, 3}));
    // A set cancel flag gives false before any row.
    out->fill(uniform<RGBA8>(3));
    const std::atomic<bool> cancelled {true};
    renderer.setCancelFlag(&cancelled);
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, out.get()));
    EXPECT_EQ(pixel(*out, 1, 0), uniform<RGBA8>(3));
    renderer.setCancelFlag(nullptr);
    // Width 7, another output type, another input type.
    renderer.setMatrix(matrixWith(7, 0, 0, 50));
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, out.get()));
    EXPECT_EQ(pixel(*out, 1, 0), uniform<RGBA8>(3));
    renderer.setMatrix(matrixWith(6, 0, 0, 50));
    auto other = makeBitmap<RGBA16>(2, 2, EqvColorMode_RGB);
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, other.get()));
    auto grey = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({grey.get()}, grey.get()));
    EXPECT_FALSE(renderer.renderBitmap({}, out.get()));
    renderer.reset();
    EXPECT_TRUE(renderer.getMatrix().isEmpty());
    EXPECT_FALSE(renderer.renderBitmap({in.get()}, out.get()));
}

TEST(RenderColorMatrix, RenderColorUsesTheGivenMatrix)
{
    CqvRenderColorMatrix renderer;
    EXPECT_EQ(renderer.renderColor(QColor(200, 100, 50), matrixWith(6, 0, 0, 50)), QColor(200, 50, 0));
    // An empty matrix keeps the one the renderer holds.
    EXPECT_EQ(renderer.renderColor(QColor(200, 100, 50), CqvGridT<short>()), QColor(200, 50, 0));
}
