#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "Image/qvChunkCache.h"
#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Every test starts with no RAM store held and ends with the budget it found, which also sets
// the cache's limit back.
class ChunkCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(NqvBitmapMemory::usedBytes(), 0u);
        m_savedLimit = options().getMMFRamLimit();
    }
    void TearDown() override
    {
        options().setMMFRamLimit(m_savedLimit);
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
    }

    // What the cache and the RAM stores hold together stays within the budget, and the cache
    // alone within a quarter of it.
    static void expectWithinBudget(const char* when)
    {
        const qint64 budget = NqvBitmapMemory::ramBudgetBytes();
        const quint64 cached = NqvChunkCache::cachedBytes();
        EXPECT_LE(cached, NqvChunkCache::limit()) << when;
        EXPECT_LE(cached, quint64(std::max<qint64>(budget, 0)) / 4) << when;
        EXPECT_LE(NqvBitmapMemory::usedBytes() + cached, quint64(std::max<qint64>(budget, 0))) << when;
    }

    int m_savedLimit = 0;
};

// The stored rows of a bitmap (border included) filled with one byte, or counted where they
// differ from it.
template<class P>
void fillStored(const CqvBitmapT<P>& bitmap, unsigned char value)
{
    for (int y = -qvBitmapBorder; y < bitmap.getHeight() + qvBitmapBorder; ++y)
        std::memset(static_cast<void*>(bitmap.getLineRef(y).get() - qvBitmapBorder), value,
            size_t(bitmap.getWidth() + 2 * qvBitmapBorder) * sizeof(P));
}

template<class P>
long storedBytesOtherThan(const CqvBitmapT<P>& bitmap, unsigned char value, int firstRow, int rowStep)
{
    long count = 0;
    const size_t bytes = size_t(bitmap.getWidth() + 2 * qvBitmapBorder) * sizeof(P);
    for (int y = -qvBitmapBorder + firstRow; y < bitmap.getHeight() + qvBitmapBorder; y += rowStep) {
        const auto* row = reinterpret_cast<const unsigned char*>(bitmap.getLineRef(y).get() - qvBitmapBorder);
        for (size_t i = 0; i < bytes; ++i) count += row[i] != value;
    }
    return count;
}
} // namespace

// Released chunks wait in the cache, but never beyond what the budget leaves beside the RAM
// stores nor beyond a quarter of the budget; a lower budget empties it at once.
TEST_F(ChunkCache, NeverHoldsMoreThanTheBudgetAllows)
{
    options().setMMFRamLimit(96);
    // Stored rows of 20,000 one-byte pixels: chunks of 2.4 MB, cached in 4 MiB blocks.
    const CqvSizeT<int> sizes[] = {{20000 - 46, 300}, {20000 - 46, 128 - 46}, {30000 - 46, 200}};
    std::vector<std::unique_ptr<CqvBitmapT<G8>>> held;
    for (int round = 0; round < 3; ++round) {
        for (const CqvSizeT<int>& size : sizes) {
            held.push_back(makeBitmap<G8>(size.width, size.height, EqvColorMode_Gray));
            fillStored(*held.back(), 0x5a);
            expectWithinBudget("after a bitmap was made");
        }
        // Dropped in another order than made, so that chunks of every size come back.
        while (!held.empty()) {
            held.erase(held.begin() + long(held.size() / 2));
            expectWithinBudget("after a bitmap was dropped");
        }
        // The chunks of the last round are kept: a quarter of 96 MiB holds several.
        EXPECT_GT(NqvChunkCache::cachedBytes(), 0u) << round;
    }
    options().setMMFRamLimit(8);
    EXPECT_LE(NqvChunkCache::cachedBytes(), 2u << 20);
    expectWithinBudget("after the budget was lowered");
    options().setMMFRamLimit(0);
    EXPECT_EQ(NqvChunkCache::cachedBytes(), 0u);
    // Without budget nothing is kept at all.
    {
        CqvBitmapT<G8> display;
        ASSERT_TRUE(display.createBitmap(CqvSizeT<int>(2000, 1000), EqvColorMode_Gray, 0));
        EXPECT_FALSE(display.toQImage().isNull());
    }
    EXPECT_EQ(NqvChunkCache::cachedBytes(), 0u);
}

// A chunk written to its last byte before its release reads as zero, border included, in the
// next bitmap that takes it, also when several threads reach its rows at once.
TEST_F(ChunkCache, ReusedChunksReadAsZeroEverywhere)
{
    options().setMMFRamLimit(256);
    // Rows of 3,046 stored pixels of 6 bytes: full chunks of 229 rows (4.2 MB) and a last,
    // shorter one, all from the cache.
    const int width = 3000, height = 700;
    {
        auto written = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
        fillStored(*written, 0xa5);
    }
    const quint64 cachedBefore = NqvChunkCache::cachedBytes();
    ASSERT_GT(cachedBefore, 0u);
    auto fresh = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    EXPECT_LT(NqvChunkCache::cachedBytes(), cachedBefore) << "the new bitmap took no chunk from the cache";

    std::atomic<long> wrong {0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] { wrong += storedBytesOtherThan(*fresh, 0, t % 2, 1); });
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);

    // What is written after the clear stays: no later reach clears a row again.
    fillStored(*fresh, 0x3c);
    EXPECT_EQ(storedBytesOtherThan(*fresh, 0x3c, 0, 1), 0);
}

// A display image in a block of an earlier one shows only its own bitmap: rows below the legal
// rectangle are transparent black, not the earlier image.
TEST_F(ChunkCache, DisplayImagesInAReusedBlockShowOnlyTheirOwnPixels)
{
    options().setMMFRamLimit(256);
    const int width = 1200, height = 1000; // 4.8 MB of display pixels
    auto white = makeBitmap<RGBA8>(width, height, EqvColorMode_RGB);
    white->fill(pixelOf<RGBA8>({255, 255, 255, 255}));
    white->toQImage();
    const quint64 cachedBefore = NqvChunkCache::cachedBytes();
    ASSERT_GT(cachedBefore, 0u);

    auto dark = makeBitmap<RGBA8>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(*dark, x, y) = pixelOf<RGBA8>({double(x % 200), double(y % 100), 7, 0});
    dark->setLegalRectBottom(600);
    const QImage image = dark->toQImage();
    EXPECT_LT(NqvChunkCache::cachedBytes(), cachedBefore) << "the display image took no block from the cache";
    long wrong = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            wrong += line[x] != (y < 600 ? qRgba(x % 200, y % 100, 7, 255) : QRgb(0));
    }
    EXPECT_EQ(wrong, 0);
}


// Every chunk of a bitmap of 2 MiB and more goes back to the cache and is taken from it again,
// also where 128 rows fall short of 2 MiB (a half-size picture of 2,546 stored pixels of 6
// bytes, a 1,000-pixel one) and the last, shorter chunk: no step of the chain gets a heap block
// that faults at every 4 KiB it first writes. The rounding to whole 2 MiB steps wastes less than
// a row a chunk beside the last chunk's step.
TEST_F(ChunkCache, EveryChunkOfABitmapOfTwoMebibytesComesFromTheCache)
{
    struct Case
    {
        int width, height;
    };
    const Case cases[] = {{2500, 1750}, {1000, 1000}, {3000, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const quint64 rowBytes = quint64(c.width + 2 * qvBitmapBorder) * sizeof(RGB16);
        const int storedHeight = c.height + 2 * qvBitmapBorder;
        const quint64 stored = rowBytes * quint64(storedHeight);
        const int chunkRows = CqvBitmapMM_RowTable::chunkRowsFor(qint64(rowBytes), storedHeight);
        const quint64 chunks = quint64((storedHeight + chunkRows - 1) / chunkRows);
        // an empty cache, so that the first bitmap takes nothing from it
        options().setMMFRamLimit(0);
        options().setMMFRamLimit(512);
        const quint64 before = NqvChunkCache::cachedBytes();
        ASSERT_EQ(before, 0u);
        {
            auto written = makeBitmap<RGB16>(c.width, c.height, EqvColorMode_RGB);
            fillStored(*written, 0x11);
        }
        const quint64 given = NqvChunkCache::cachedBytes() - before;
        EXPECT_GE(given, stored);
        EXPECT_LT(given, stored + (2u << 20) + chunks * rowBytes);
        auto again = makeBitmap<RGB16>(c.width, c.height, EqvColorMode_RGB);
        EXPECT_EQ(NqvChunkCache::cachedBytes(), before);
        EXPECT_EQ(storedBytesOtherThan(*again, 0, 0, 1), 0);
    }
}

// With no cached block of its size a request takes the smallest larger one, whose pages are in
// place already, and the rest of that block stays cached as a block of its own: it serves the
// next smaller request instead of a fresh mapping, and given back, both parts are the whole
// again.
TEST_F(ChunkCache, ALargerBlockServesASmallerRequestAndItsRestStaysCached)
{
    options().setMMFRamLimit(0);
    options().setMMFRamLimit(512);
    ASSERT_EQ(NqvChunkCache::cachedBytes(), 0u);
    // rows of 6,046 stored pixels of 6 bytes: two chunks of 173 rows in 6 MiB blocks
    {
        auto large = makeBitmap<RGB16>(6000, 300, EqvColorMode_RGB);
        fillStored(*large, 0x77);
    }
    const quint64 cached = NqvChunkCache::cachedBytes();
    EXPECT_EQ(cached, 12u << 20);
    {
        // rows of 3,046 pixels: two chunks asked for as 4 MiB each, cut from the two 6 MiB blocks
        auto smaller = makeBitmap<RGB16>(3000, 300, EqvColorMode_RGB);
        EXPECT_EQ(NqvChunkCache::cachedBytes(), 4u << 20);
        // rows of 1,046 pixels: two chunks of 2 MiB, met by the two rests
        auto small = makeBitmap<RGB16>(1000, 300, EqvColorMode_RGB);
        EXPECT_EQ(NqvChunkCache::cachedBytes(), 0u);
        EXPECT_EQ(storedBytesOtherThan(*smaller, 0, 0, 1), 0);
        EXPECT_EQ(storedBytesOtherThan(*small, 0, 0, 1), 0);
        fillStored(*smaller, 0x3c);
        fillStored(*small, 0xc3);
        EXPECT_EQ(storedBytesOtherThan(*smaller, 0x3c, 0, 1), 0);
        EXPECT_EQ(storedBytesOtherThan(*small, 0xc3, 0, 1), 0);
    }
    EXPECT_EQ(NqvChunkCache::cachedBytes(), cached);
}

// With only smaller blocks cached, a request gets a fresh block into which their pages move:
// the cache gives up as many bytes as the request asks for, the part of a block that did not fit
// stays cached, and the bitmap reads as zero and keeps what is written, beside another that took
// blocks too. A picture followed by smaller steps and then by the next picture so never maps
// more than was held at once.
TEST_F(ChunkCache, SmallerBlocksAreGatheredForALargerRequest)
{
    options().setMMFRamLimit(0);
    options().setMMFRamLimit(512);
    ASSERT_EQ(NqvChunkCache::cachedBytes(), 0u);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        {
            // two bitmaps of two 4 MiB chunks each
            auto first = makeBitmap<RGB16>(3000, 300, EqvColorMode_RGB);
            auto second = makeBitmap<RGB16>(3000, 300, EqvColorMode_RGB);
            fillStored(*first, 0x5a);
            fillStored(*second, 0xa5);
        }
        ASSERT_EQ(NqvChunkCache::cachedBytes(), 16u << 20);
        {
            // two chunks of 6 MiB, each gathered from one and a half blocks of 4 MiB
            auto large = makeBitmap<RGB16>(6000, 300, EqvColorMode_RGB);
            EXPECT_EQ(NqvChunkCache::cachedBytes(), 4u << 20);
            // the rest: two chunks of 2 MiB
            auto small = makeBitmap<RGB16>(1000, 300, EqvColorMode_RGB);
            EXPECT_EQ(NqvChunkCache::cachedBytes(), 0u);
            EXPECT_EQ(storedBytesOtherThan(*large, 0, 0, 1), 0);
            EXPECT_EQ(storedBytesOtherThan(*small, 0, 0, 1), 0);
            fillStored(*large, 0x3c);
            fillStored(*small, 0xc3);
            EXPECT_EQ(storedBytesOtherThan(*large, 0x3c, 0, 1), 0);
            EXPECT_EQ(storedBytesOtherThan(*small, 0xc3, 0, 1), 0);
        }
        EXPECT_EQ(NqvChunkCache::cachedBytes(), 16u << 20);
    }
}
