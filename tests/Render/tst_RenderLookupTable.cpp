/*
 * Exercises the table-driven renderer by filling small bitmaps, handing it raw table pointers
 * through init or initSamples, and comparing the rendered samples with values worked out by hand.
 * A channel's sample value is the index into that channel's table, so a table must reach the
 * highest value a sample can have: 256 entries for 8 bits, 65536 for 16. The renderer keeps its
 * tables between calls until they are set again or reset. The last test covers the free functions
 * that turn a monotonic table round.
 */
#include "Render/qvRenderLookupTable.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

TEST(RenderLookupTable, TableValuesRoundAndSaturate)
{
    // Sample value v is the index; +0.5, truncated, clamped to the sample range.
    std::vector<float> table(256, 0.0f);
    // Traced through the rounding: 127.5 + 0.5 = 128, 127.49 + 0.5 = 127.99 gives 127, and 254.6 +
    // 0.5 = 255.1 gives 255. NaN has no nearest sample and is expected as 0.
    const float values[] = {300.2f, -3.0f, 127.5f, 127.49f, std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 254.6f};
    const int expected[] = {255, 0, 128, 127, 0, 255, 0, 255};
    std::copy(std::begin(values), std::end(values), table.begin());
    auto in = makeBitmap<G8>(8, 2, EqvColorMode_Gray);
    auto out = makeBitmap<G8>(8, 2, EqvColorMode_Gray);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) pixel(*in, x, y)[0] = static_cast<unsigned char>(x);
    CqvRenderLookupTable renderer;
    // A one-channel bitmap needs just the first table; the other three may be null.
    renderer.init(table.data(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(pixel(*out, x, 0)[0], expected[x]) << "table value " << values[x];
        EXPECT_EQ(pixel(*out, x, 1)[0], expected[x]);
    }
}

TEST(RenderLookupTable, FourChannelsKeepTheFourthWithoutATable)
{
    std::vector<float> tables[3];
    for (int c = 0; c < 3; ++c) {
        tables[c].resize(65536);
        // Falling ramps with a different divisor per channel, so a mix-up of the tables would show
        // in the result.
        for (int v = 0; v < 65536; ++v) tables[c][size_t(v)] = float(65535 - v) / float(c + 1);
    }
    auto in = makeBitmap<RGBA16>(5, 3, EqvColorMode_RGBIR);
    auto out = makeBitmap<RGBA16>(5, 3, EqvColorMode_RGBIR);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) pixel(*in, x, y) = pixelOf<RGBA16>({1000. * x, 7. * y, 65535, 123. + x});
    CqvRenderLookupTable renderer;
    // The null fourth table is legal here: that channel is passed through, so 123 + x must come
    // back unchanged.
    renderer.init(tables[0].data(), tables[1].data(), tables[2].data(), nullptr);
    ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get()));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const RGBA16 p = pixel(*out, x, y);
            EXPECT_EQ(p[0], 65535 - 1000 * x);
            // Halves go up: for y = 0 the table holds 32767.5 and the sample becomes 32768; for y
            // = 1 it holds 32764 and stays.
            EXPECT_EQ(p[1], int((65535 - 7 * y) / 2.0f + 0.5f));
            EXPECT_EQ(p[2], 0);
            EXPECT_EQ(p[3], 123 + x);
        }
    }
}

TEST(RenderLookupTable, RoundedTablesAreLookedUpAsTheyAre)
{
    // 16-bit samples read the caller's tables directly; 8-bit ones take their low range.
    std::vector<quint16> wide(65536);
    for (size_t v = 0; v < wide.size(); ++v) wide[v] = quint16(65535 - v);
    auto rgb = makeBitmap<RGB16>(2, 1, EqvColorMode_RGB);
    pixel(*rgb, 1, 0) = pixelOf<RGB16>({0, 1000, 65535});
    CqvRenderLookupTable renderer;
    renderer.initSamples(wide.data(), wide.data(), wide.data(), nullptr);
    // Input and output are the same bitmap, so rendering in place has to work.
    ASSERT_TRUE(renderer.renderBitmap({rgb.get()}, rgb.get()));
    EXPECT_EQ(pixel(*rgb, 1, 0), pixelOf<RGB16>({65535, 64535, 0}));

    std::vector<quint16> narrow(256);
    // Integer division: 200 becomes 100 and 50 becomes 25. The fourth sample, 77, has no table and
    // stays.
    for (size_t v = 0; v < narrow.size(); ++v) narrow[v] = quint16(v / 2);
    auto rgba = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGBIR);
    pixel(*rgba, 0, 0) = pixelOf<RGBA8>({200, 100, 50, 77});
    renderer.initSamples(narrow.data(), narrow.data(), narrow.data(), nullptr);
    ASSERT_TRUE(renderer.renderBitmap({rgba.get()}, rgba.get()));
    EXPECT_EQ(pixel(*rgba, 0, 0), pixelOf<RGBA8>({100, 50, 25, 77}));
    // A colour channel without a table is refused.
    renderer.initSamples(narrow.data(), nullptr, narrow.data(), nullptr);
    EXPECT_FALSE(renderer.renderBitmap({rgba.get()}, rgba.get()));
}

TEST(RenderLookupTable, RefusesWhatItCannotMap)
{
    std::vector<float> table(65536, 1.0f);
    CqvRenderLookupTable renderer;
    // Four full-length tables are set, so each refusal up to the reset comes from the bitmaps and
    // not from a missing table.
    renderer.init(table.data(), table.data(), table.data(), table.data());
    auto bi = makeBitmap<Bi>(4, 4, EqvColorMode_Gray);
    auto grey = makeBitmap<F1>(4, 4, EqvColorMode_Gray);
    auto rgbF = makeBitmap<F4>(4, 4, EqvColorMode_RGBIR);
    auto g8 = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    auto g16 = makeBitmap<G16>(4, 4, EqvColorMode_Gray);
    auto g8Small = makeBitmap<G8>(4, 3, EqvColorMode_Gray);
    struct Case
    {
        const char* label;
        CqvBitmapBase* in;
        CqvBitmapBase* out;
    };
    const Case cases[] = {
        {"bi-level input", bi.get(), bi.get()},
        {"float grey", grey.get(), grey.get()},
        {"float four channels", rgbF.get(), rgbF.get()},
        {"other pixel type out", g8.get(), g16.get()},
        {"other size out", g8.get(), g8Small.get()},
        {"no output", g8.get(), nullptr},
    };
    for (const Case& c : cases) EXPECT_FALSE(renderer.renderBitmap({c.in}, c.out)) << c.label;
    // An empty input list and a list holding a null pointer both have to return false.
    EXPECT_FALSE(renderer.renderBitmap({}, g8.get()));
    EXPECT_FALSE(renderer.renderBitmap({nullptr}, g8.get()));
    // The same 8-bit bitmap serves as input and output, a pairing that fits, which leaves the
    // dropped tables as the reason for the refusal.
    renderer.reset();
    EXPECT_FALSE(renderer.renderBitmap({g8.get()}, g8.get())) << "no tables";
}

TEST(RenderLookupTable, InverseOfMonotonicTables)
{
    struct Case
    {
        std::vector<float> table;
        float x;
        float expected;
    };
    // The result is a fractional index. In {30, 20, 10, 0} the value 5 lies halfway between
    // entries 2 and 3, hence 2.5. Values outside the table give the index of the nearer end, and
    // on a flat stretch the lowest matching index wins, as with 10 in {0, 10, 10, 20}.
    const Case cases[] = {
        {{0, 10, 20}, 15, 1.5f},
        {{20, 10, 0}, 15, 0.5f},
        {{20, 10, 0}, 25, 0.0f},
        {{0, 10, 20}, 25, 2.0f},
        {{0, 10, 20}, -1, 0.0f},
        {{20, 10, 0}, -1, 2.0f},
        {{5, 5, 5, 5}, 5, 0.0f},
        {{0, 10, 10, 20}, 10, 1.0f},
        {{30, 20, 10, 0}, 5, 2.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(inverseTableValue(c.table, c.x), c.expected) << c.x;

    std::vector<float> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0.0f);
    for (float& v : ramp) v *= 2.0f;
    const std::vector<float> inverse = invertTable(ramp);
    ASSERT_EQ(inverse.size(), ramp.size());
    // Entry v of the ramp is 2v, so the inverse at 101 falls between entries 50 and 51.
    EXPECT_FLOAT_EQ(inverse[100], 50.0f);
    EXPECT_FLOAT_EQ(inverse[101], 50.5f);
    EXPECT_FLOAT_EQ(inverse[255], 127.5f);

    // The unary plus turns both lambdas into plain function pointers; without it they would have
    // two different types and could not share one initializer list.
    for (auto call : {+[] { inverseTableValue({}, 1.0f); }, +[] { invertTable({}); }}) {
        try {
            call();
            // Reached when the call returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const char* text) {
            EXPECT_EQ(
                std::string(text), "CqvArrayT::operator[] const : not allowed to access an empty array");
        }
    }
}
