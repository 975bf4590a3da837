// The focus slider's picture: the bar split at the zero value when the range holds it, one
// colour when it does not, and the markers of the previous and the current value.
#include "Widgets/qvFocusValueSlider.h"
#include "qvWidgetTestSupport.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {
const QRgb kAbove = qRgb(255, 128, 161);
const QRgb kBelow = qRgb(128, 191, 255);
const QRgb kWithout = qRgb(255, 223, 128);
const QRgb kPrevious = qRgb(128, 128, 128);
const QRgb kCurrent = qRgb(63, 128, 255);
constexpr int kWidth = 30;
constexpr int kHeight = 220;
// Inside the bar (which spans about 7 to 20 here), clear of the centre line at 14.
constexpr int kBarColumn = 10;

struct SqvColumn
{
    int firstAbove = -1, lastAbove = -1, firstBelow = -1, lastBelow = -1, without = 0;
};

// Which bar colours the column holds from top to bottom; the black lines count as neither.
SqvColumn readColumn(const QImage& image, int x)
{
    SqvColumn column;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y) | 0xFF000000u;
        if (p == kAbove) {
            if (column.firstAbove < 0) column.firstAbove = y;
            column.lastAbove = y;
        } else if (p == kBelow) {
            if (column.firstBelow < 0) column.firstBelow = y;
            column.lastBelow = y;
        } else if (p == kWithout) {
            ++column.without;
        }
    }
    return column;
}

// The row a relative position is painted at in this slider.
double rowOf(double relative)
{
    return CqvFocusValueSlider::yOfRelative(QRect(0, 0, kWidth, kHeight), relative);
}
} // namespace

TEST(FocusValueSlider, theBarSplitsAtZeroOnlyWhenTheRangeHoldsItAndTheMarkersSitAtTheirValues)
{
    struct Case
    {
        const char* name;
        int minimum, maximum, previous, current;
        // Relative position of 0, or a negative number for a range without it.
        double zero;
    };
    const Case cases[] = {
        {"focus-slider-170-170", -170, 170, -50, 80, 0.5},
        {"focus-slider-30-120", -30, 120, 40, 90, 0.2},
        {"focus-slider-1-10", 1, 10, 3, 8, -1.0},
    };
    for (const Case& c : cases) {
        CqvFocusValueSlider slider;
        slider.setRange(c.minimum, c.maximum);
        slider.setValue(c.current);
        slider.setPreviousValue(c.previous);
        slider.setTickStep(10);
        slider.resize(kWidth, kHeight);
        slider.show();
        const QImage image = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight)) << c.name;
        EXPECT_TRUE(image.save(screenPath(QLatin1String(c.name) + QStringLiteral(".png")))) << c.name;

        const SqvColumn column = readColumn(image, kBarColumn);
        const double top = rowOf(1.0), bottom = rowOf(0.0);
        if (c.zero > 0.0) {
            const double zeroRow = rowOf(c.zero);
            EXPECT_EQ(column.without, 0) << c.name;
            ASSERT_GE(column.firstAbove, 0) << c.name;
            ASSERT_GE(column.firstBelow, 0) << c.name;
            // Above zero up to the maximum, below it down to the minimum, the zero line between.
            EXPECT_NEAR(column.firstAbove, top, 2.0) << c.name;
            EXPECT_NEAR(column.lastAbove, zeroRow, 2.0) << c.name;
            EXPECT_NEAR(column.firstBelow, zeroRow, 2.0) << c.name;
            EXPECT_NEAR(column.lastBelow, bottom, 2.0) << c.name;
            EXPECT_LT(column.lastAbove, column.firstBelow) << c.name;
        } else {
            EXPECT_EQ(column.firstAbove, -1) << c.name;
            EXPECT_EQ(column.firstBelow, -1) << c.name;
            EXPECT_GT(column.without, int(bottom - top) / 2) << c.name;
        }

        const auto rowOfValue = [&](int value) {
            return int(std::lround(rowOf(double(value - c.minimum) / (c.maximum - c.minimum))));
        };
        EXPECT_EQ(image.pixel(2, rowOfValue(c.previous)), kPrevious) << c.name;
        EXPECT_EQ(image.pixel(kWidth - 3, rowOfValue(c.current)), kCurrent) << c.name;
        // Each marker keeps to its own half.
        EXPECT_NE(image.pixel(kWidth - 3, rowOfValue(c.previous)), kPrevious) << c.name;
        EXPECT_NE(image.pixel(2, rowOfValue(c.current)), kCurrent) << c.name;
    }
}

TEST(FocusValueSlider, aFewStepsGetHalfTicksAndManyStepsLongTicksEveryFifth)
{
    // Tick rows are black across the bar (long) or only near the centre line (short).
    const auto tickRows = [](int minimum, int maximum, int x) {
        CqvFocusValueSlider slider;
        slider.setRange(minimum, maximum);
        // The current marker on the right half, the previous one off the range: neither covers
        // the columns read.
        slider.setValue(maximum);
        slider.setPreviousValue(minimum - 1000);
        slider.setTickStep(10);
        slider.resize(kWidth, kHeight);
        slider.show();
        const QImage image = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int rows = 0;
        for (int y = 0; y < kHeight; ++y)
            if ((image.pixel(x, y) & 0xFFFFFFu) == 0) ++rows;
        return rows;
    };
    // 0 to 50: five steps, so six whole ticks reach the bar's edge region and five half ticks
    // stay near the centre.
    EXPECT_EQ(tickRows(0, 50, 8), 6);
    EXPECT_EQ(tickRows(0, 50, 12), 11);
    // 0 to 200: twenty steps; only the ticks at 0, 50, 100, 150 and 200 are long.
    EXPECT_EQ(tickRows(0, 200, 8), 5);
    EXPECT_EQ(tickRows(0, 200, 12), 21);
}
