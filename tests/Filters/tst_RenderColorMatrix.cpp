// The colour-matrix renderer: class weights of the nine- and twelve-column sets and the pass
// over bitmaps with masks and cancelling.
#include "Filters/qvRenderColorMatrix.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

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
    CqvLogCapture log;
    for (int k : {12, -1}) {
        EXPECT_EQ(CqvRenderColorMatrix::getColorWeightTwelve(0, 255, 255, k), 0) << k;
        EXPECT_EQ(log.take(),
            QStringList {"qvDebug: CqvRenderColorMatrix::renderBitmapTwelveT : Error: Unsupported color!"})
            << k;
    }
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

namespace {
// Random samples over the whole range, with greys and two-equal-channel pixels (ties between
// the amounts) every few rows.
template<class P>
std::vector<P> colourRow(int width, quint32 seed)
{
    std::vector<P> row(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < P::channels; ++c) {
            seed = seed * 1103515245u + 12345u;
            row[size_t(x)][c] = typename P::SampleType((seed >> 8) % (unsigned(P::maxValue) + 1));
        }
        if (x % 5 == 0) row[size_t(x)][1] = row[size_t(x)][x % 2 == 0 ? 0 : 2];
        if (x % 11 == 0) row[size_t(x)][2] = row[size_t(x)][1] = row[size_t(x)][0];
    }
    return row;
}

// The fused correct-and-grey row against the general pass (the run's uniform shortcut turned
// off) followed by the grey formula; the uniform pass alone against the general pass too.
template<class P, class G>
void expectFusedRowMatchesTwoPasses(const std::vector<int>& luminance, bool masked)
{
    CqvGridT<short> matrix;
    matrix.create(6, 6, 0);
    for (unsigned j = 0; j < 6; ++j)
        for (unsigned k = 0; k < 6; ++k) matrix(j, k) = short(luminance[j]);
    const CqvRenderColorMatrix::SqvRun run = CqvRenderColorMatrix::prepare(matrix);
    ASSERT_TRUE(run.uniform);
    CqvRenderColorMatrix::SqvRun general = run;
    general.uniform = false;
    const double weights[3] = {double(0.299f), double(0.587f), double(0.114f)};
    const int width = 1000;
    std::vector<unsigned char> mask(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) mask[size_t(x)] = (x % 7 == 3) ? 0 : 1;
    for (quint32 seed : {1u, 77u, 9001u}) {
        const std::vector<P> in = colourRow<P>(width, seed);
        std::vector<P> corrected = in, uniformCorrected = in;
        CqvRenderColorMatrix::renderRowT(general, in.data(), corrected.data(), masked ? mask.data() : nullptr, width);
        CqvRenderColorMatrix::renderRowT(run, in.data(), uniformCorrected.data(), masked ? mask.data() : nullptr, width);
        std::vector<G> grey(static_cast<size_t>(width));
        CqvRenderColorMatrix::renderGreyRowT(run, in.data(), grey.data(), masked ? mask.data() : nullptr, width, weights);
        int wrong = 0;
        for (int x = 0; x < width; ++x) {
            const auto& c = corrected[size_t(x)];
            if (!(uniformCorrected[size_t(x)] == c) && ++wrong <= 3) ADD_FAILURE() << "uniform pass differs at " << x;
            const double v = weights[1] * c[1] + weights[0] * c[0] + weights[2] * c[2];
            const double outMax = G::maxValue;
            double expected = v >= 0.0 ? v * outMax / double(P::maxValue) : 0.0;
            expected = expected >= outMax ? outMax : expected;
            if (int(grey[size_t(x)][0]) != int(expected) && ++wrong <= 3)
                ADD_FAILURE() << P::pixelTypeId << " -> " << G::pixelTypeId << " at " << x << ": "
                              << int(grey[size_t(x)][0]) << " instead of " << int(expected);
        }
    }
}
} // namespace

TEST(RenderColorMatrix, FusedGreyRowMatchesTheTwoPasses)
{
    const std::vector<int> settings[] = {
        {30, -20, 10, 0, -40, 25}, {40, -30, 20, -10, 60, -80}, {100, -100, 100, -100, 100, -100}, {-57, 70, 35, -69, 29, 94}};
    for (const auto& luminance : settings)
        for (bool masked : {false, true}) {
            expectFusedRowMatchesTwoPasses<RGBA8, G8>(luminance, masked);
            expectFusedRowMatchesTwoPasses<RGBA16, G16>(luminance, masked);
            expectFusedRowMatchesTwoPasses<RGB16, G16>(luminance, masked);
            expectFusedRowMatchesTwoPasses<RGBA16, G8>(luminance, masked);
            expectFusedRowMatchesTwoPasses<RGB16, G8>(luminance, masked);
        }
}
