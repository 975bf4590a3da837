#include "Platform/qvLargeBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

// Scratch blocks below and above the size of a mapping of their own read as zero, also where a
// block of the same size was written and dropped just before, and a moved block is freed once.
TEST(LargeBlocks, ScratchBlocksArriveZeroedAndAreFreedOnce)
{
    for (const std::size_t bytes : {std::size_t(4096), NqvLargeBlocks::kMappedBytes * 3 + 12345}) {
        SCOPED_TRACE(bytes);
        for (int round = 0; round < 2; ++round) {
            CqvLargeBlock block(bytes);
            ASSERT_TRUE(block);
            const unsigned char* bytesOf = block.as<unsigned char>();
            EXPECT_TRUE(std::all_of(bytesOf, bytesOf + bytes, [](unsigned char b) { return b == 0; }));
            CqvLargeBlock moved(std::move(block));
            EXPECT_FALSE(block);
            EXPECT_EQ(moved.as<unsigned char>(), bytesOf);
            std::memset(moved.as<unsigned char>(), 0xa5, bytes);
            block = std::move(moved);
            EXPECT_EQ(block.as<unsigned char>(), bytesOf);
        }
    }
    // a size the system cannot give is null, not a crash
    EXPECT_FALSE(CqvLargeBlock(std::size_t(1) << 62));
}
