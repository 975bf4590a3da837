#include "Colour/qvMemBufferT.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MemBufferT, GrowsInWholeBlocksWithZeroedSpareByte)
{
    struct Case
    {
        qint64 first;
        qint64 second;
        qint64 capacity;
    };
    const Case cases[] = {{1, 0, 1024}, {1025, 0, 2048}, {1024, 1, 2048}, {1000, 24, 1024}};
    for (const auto& c : cases) {
        CqvMemBufferT<uchar> buffer;
        ASSERT_TRUE(buffer.grow(c.first));
        if (c.second) {
            ASSERT_TRUE(buffer.grow(c.second));
        }
        EXPECT_EQ(buffer.length(), c.first + c.second);
        EXPECT_EQ(buffer.capacity(), c.capacity) << c.first << "+" << c.second;
        // the block is one byte longer than the capacity and zero-filled
        EXPECT_TRUE(
            std::all_of(buffer.data(), buffer.data() + c.capacity + 1, [](uchar b) { return b == 0; }));
    }
}

TEST(MemBufferT, GrowKeepsOldBytesAndRefusesNothing)
{
    CqvMemBufferT<uchar> buffer;
    EXPECT_FALSE(buffer.grow(0));
    EXPECT_FALSE(buffer.grow(-5));
    EXPECT_EQ(buffer.size(), 0);
    const uchar bytes[] = {1, 2, 3};
    ASSERT_TRUE(buffer.setData(bytes, 3));
    ASSERT_TRUE(buffer.grow(2000));
    EXPECT_EQ(buffer.size(), 2003);
    EXPECT_EQ(buffer.data()[0], 1);
    EXPECT_EQ(buffer.data()[2], 3);
    EXPECT_EQ(buffer.data()[3], 0);
}

TEST(MemBufferT, SetDataReplacesAndEmptyInputEmpties)
{
    CqvMemBufferT<uchar> buffer;
    const uchar bytes[] = {9, 8, 7, 6};
    ASSERT_TRUE(buffer.setData(bytes, 4));
    EXPECT_EQ(buffer.size(), 4);
    EXPECT_FALSE(buffer.setData(nullptr, 4));
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(buffer.data(), nullptr);
    ASSERT_TRUE(buffer.setData(bytes, 2));
    EXPECT_FALSE(buffer.setData(bytes, 0));
    EXPECT_EQ(buffer.size(), 0);
}

TEST(MemBufferT, CopiesAndSwapsAreIndependent)
{
    const uchar a[] = {1, 2};
    const uchar b[] = {3, 4, 5};
    CqvMemBufferT<uchar> first;
    CqvMemBufferT<uchar> second;
    first.setData(a, 2);
    second.setData(b, 3);
    first.swap(second);
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(first.data()[2], 5);
    EXPECT_EQ(second.data()[1], 2);

    CqvMemBufferT<uchar> copy(first);
    copy.data()[0] = 42;
    EXPECT_EQ(first.data()[0], 3);
    CqvMemBufferT<uchar> empty;
    copy = empty;
    EXPECT_EQ(copy.size(), 0);
}
