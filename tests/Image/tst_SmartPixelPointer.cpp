#include "Image/qvMemoryManager.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

using namespace NqvTestPixels;

TEST(SmartPixelPointer, StepsKeepRowLengthAndWindowAndMoveByWholePixels)
{
    CqvBitmapMM_MMF<RGB16> memory(CqvSizeT<int>(146, 96));
    const CqvSmartPixelPointer<RGB16> row = memory.getLine(3);
    const auto* start = reinterpret_cast<const unsigned char*>(row.get());

    // Column 0 of the image is 23 pixels in: 6 x 23 bytes for this pixel type.
    const CqvSmartPixelPointer<RGB16> column0 = row + 23;
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(column0.get()) - start, 6 * 23);
    EXPECT_EQ(column0.getIndex(), 23);
    EXPECT_EQ(column0.getLength(), 146);
    EXPECT_EQ(column0.getRow(), row.getRow());
    EXPECT_EQ(column0.getWindow().data(), row.getWindow().data());
    EXPECT_EQ((column0 - 23).get(), row.get());

    // Postfix step: the copy stays, the pointer moves one pixel.
    CqvSmartPixelPointer<RGB16> walker = column0;
    const CqvSmartPixelPointer<RGB16> before = walker++;
    EXPECT_EQ(before.get(), column0.get());
    EXPECT_EQ(before.getIndex(), 23);
    EXPECT_EQ(walker.get(), column0.get() + 1);
    EXPECT_EQ(walker.getIndex(), 24);

    // Writing through an advanced copy writes the row.
    (row + 145)[0][2] = 4242;
    EXPECT_EQ(memory.getLine(3)[145][2], 4242);
}

TEST(SmartPixelPointer, NullPointerStaysNullWhenStepped)
{
    CqvSmartPixelPointer<RGB16> null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.getLength(), 0);
    EXPECT_TRUE(null.getWindow().isNull());
    const CqvSmartPixelPointer<RGB16> moved = null + 23;
    EXPECT_TRUE(moved.isNull());
    EXPECT_EQ(moved.get(), nullptr);
    EXPECT_EQ(moved.getIndex(), 23);
    null++;
    EXPECT_EQ(null.get(), nullptr);
}
