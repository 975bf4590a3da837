/*
 * Exercises CqvMemBufferT with uchar elements: growth in blocks of 1024, replacing, copying and
 * swapping content, and inserting or removing ranges. Each test builds its own buffers, so no
 * state passes from one test to another. The changing calls answer with a bool, and refused input
 * is expected to give false.
 */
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
    // A total of 1 or 1000 + 24 = 1024 fits one block, while 1025 and 1024 + 1 need a second: a
    // full block is kept until one more element is asked for.
    const Case cases[] = {{1, 0, 1024}, {1025, 0, 2048}, {1024, 1, 2048}, {1000, 24, 1024}};
    for (const auto& c : cases) {
        CqvMemBufferT<uchar> buffer;
        ASSERT_TRUE(buffer.grow(c.first));
        // grow(0) returns false, so a case without a second step has to skip the call.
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
    // 3 + 2000 elements pass the first block of 1024, so the old bytes have to survive the
    // enlargement. Index 3 is the first added element.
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
    // A refused setData does not keep the earlier content: the four bytes are gone.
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

TEST(MemBufferT, InsertAndRemoveRanges)
{
    auto text = [](const CqvMemBufferT<uchar>& b) {
        // length() leaves out the zero-filled rest of the block, which would spoil the comparison.
        return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.length()));
    };
    auto bytes = [](const char* s) { return reinterpret_cast<const uchar*>(s); };
    CqvMemBufferT<uchar> buffer;
    EXPECT_FALSE(buffer.insert(bytes("x"), 0, 0));
    EXPECT_FALSE(buffer.insert(nullptr, 1, 0));
    ASSERT_TRUE(buffer.insert(bytes("ace"), 3, 7)); // an empty buffer just takes the bytes
    ASSERT_TRUE(buffer.insert(bytes("b"), 1, 1));
    ASSERT_TRUE(buffer.insert(bytes("d"), 1, 3));
    ASSERT_TRUE(buffer.insert(bytes("fg"), 2, 99)); // beyond the end: appended
    EXPECT_EQ(text(buffer), QByteArray("abcdefg"));

    // inserting across the block boundary keeps everything in order
    const QByteArray big(1500, 'z');
    ASSERT_TRUE(buffer.insert(bytes(big.constData()), quint32(big.size()), 2));
    EXPECT_EQ(buffer.capacity(), 2048);
    EXPECT_EQ(text(buffer), QByteArray("ab") + big + "cdefg");
    // Both indices are inclusive: 2 to 1501 covers exactly the 1500 inserted bytes.
    ASSERT_TRUE(buffer.removeRange(2, 1501));
    EXPECT_EQ(text(buffer), QByteArray("abcdefg"));

    EXPECT_FALSE(buffer.removeRange(3, 2));
    // With seven elements the last valid index is 6, so a range starting at 7 is refused, not
    // limited.
    EXPECT_FALSE(buffer.removeRange(7, 9));
    ASSERT_TRUE(buffer.removeRange(5, 100)); // the last index is limited to the end
    EXPECT_EQ(text(buffer), QByteArray("abcde"));
    ASSERT_TRUE(buffer.removeRange(0, 0));
    EXPECT_EQ(text(buffer), QByteArray("bcde"));
    EXPECT_FALSE(CqvMemBufferT<uchar>().removeRange(0, 0));
}
