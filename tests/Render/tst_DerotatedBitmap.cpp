/*
 * Cuts turned rectangles out of a synthetic grey sheet with createDerotatedBitmap and checks the
 * size, angle, content and placement of the result. sheetWith paints the frame bright on dark, and
 * brightShare then measures how much of the cut is bright, so a wrong angle or offset shows up as
 * dark pixels. Each returned bitmap is owned by the caller and goes straight into a unique_ptr.
 */
#include "Render/qvRotateBitmap.h"

#include "Image/qvBitmapT.h"
#include "Image/qvRotatedRectD.h"

#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NqvTestPixels;

namespace {
// A grey sheet with a bright turned rectangle on it, drawn pixel by pixel.
std::unique_ptr<CqvBitmapT<G8>> sheetWith(const CqvRotatedRectD& frame, int w, int h)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<G8>(w, h, EqvColorMode_Gray);
    const CqvPolygonD corners = frame.cornerPoints();
    for (int y = 0; y < h; ++y) {
        double x0 = 0, x1 = 0;
        // Rows and columns are sampled at pixel centres, hence the 0.5. When the row misses the
        // polygon, `row` is false and the span ends are not read.
        const bool row = corners.getRowSpan(y + 0.5, &x0, &x1);
        for (int x = 0; x < w; ++x)
            NqvTestBitmaps::pixel(*bitmap, x, y)[0] = row && x + 0.5 >= x0 && x + 0.5 <= x1 ? 230 : 20;
    }
    return bitmap;
}

// Share of bright pixels in the rectangle of the bitmap.
double brightShare(const CqvBitmapBase& bitmap, int x0, int y0, int x1, int y1)
{
    const auto* typed = CqvBitmapT<G8>::castFrom(&bitmap);
    int bright = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) bright += NqvTestBitmaps::pixel(*typed, x, y)[0] > 128;
    // An empty rectangle gives 0, so a cut too small for its margins fails the brightness check
    // instead of dividing by zero.
    return all ? double(bright) / all : 0.0;
}
} // namespace

TEST(DerotatedBitmap, TurnedFrameComesOutUprightAndLandscape)
{
    for (const CqvRotatedRectD frame : {CqvRotatedRectD(60, 50, 260, 150, 8.0), CqvRotatedRectD(100, 40, 180, 240, -6.0)}) {
        const auto sheet = sheetWith(frame, 320, 280);
        CqvRectD placement;
        double angle = 0.0;
        std::unique_ptr<CqvBitmapBase> cut(createDerotatedBitmap(sheet.get(), frame, &placement, &angle));
        ASSERT_TRUE(cut);
        const double w = frame.rect().width(), h = frame.rect().height();
        // The second frame is 80 x 200 at -6 degrees: it comes out 200 x 80, with 90 added to give
        // an angle of 84.
        const bool tall = h > w;
        EXPECT_EQ(cut->getWidth(), int(std::ceil(std::max(w, h))));
        EXPECT_EQ(cut->getHeight(), int(std::ceil(std::min(w, h))));
        EXPECT_NEAR(angle, frame.angle() + (tall ? 90.0 : 0.0), 1e-12);
        EXPECT_EQ(cut->getPixelTypeId(), sheet->getPixelTypeId());
        // Its inside is the frame's content, all bright.
        EXPECT_GT(brightShare(*cut, 4, 4, cut->getWidth() - 4, cut->getHeight() - 4), 0.98);
        // Placed about the centre of the frame's enclosing block.
        EXPECT_NEAR((placement.left + placement.right) / 2, frame.center().x, 1.0);
        EXPECT_NEAR((placement.top + placement.bottom) / 2, frame.center().y, 1.0);
        // The placement has the width of the cut, not that of the turned frame's enclosing block;
        // only its centre comes from the frame.
        EXPECT_NEAR(placement.width(), cut->getWidth(), 1e-9);
    }
}

TEST(DerotatedBitmap, NearQuarterTurnsCopyTheBlock)
{
    const CqvRotatedRectD frame(40, 30, 140, 90, 0.3);
    const auto sheet = sheetWith(CqvRotatedRectD(40, 30, 140, 90, 0.0), 200, 150);
    // Starts at a value other than the expected one, so the exact 0 below proves that the function
    // wrote it and dropped the 0.3 degrees.
    double angle = 1.0;
    std::unique_ptr<CqvBitmapBase> cut(createDerotatedBitmap(sheet.get(), frame, nullptr, &angle));
    ASSERT_TRUE(cut);
    EXPECT_EQ(angle, 0.0);
    const CqvRectT<int> block = frame.cornerPoints().getEnclosingRect();
    EXPECT_EQ(cut->getWidth(), block.width());
    EXPECT_EQ(cut->getHeight(), block.height());
    // A tall frame turns a quarter: the block's sides are swapped.
    const CqvRotatedRectD tallFrame(40, 30, 100, 130, 0.0);
    std::unique_ptr<CqvBitmapBase> turned(createDerotatedBitmap(sheet.get(), tallFrame, nullptr, &angle));
    ASSERT_TRUE(turned);
    EXPECT_EQ(angle, 90.0);
    EXPECT_EQ(turned->getWidth(), 100);
    EXPECT_EQ(turned->getHeight(), 60);
}

TEST(DerotatedBitmap, NullInputGivesNull)
{
    EXPECT_EQ(createDerotatedBitmap(nullptr, CqvRotatedRectD(0, 0, 10, 10, 3.0), nullptr, nullptr), nullptr);
}
