/*
 * Checks which font sizes setFontPixelSize accepts and how scaledPixels rounds.
 */
#include "Widgets/qvWidgetHelpers.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

TEST(WidgetHelpers, FontPixelSizeOnlyWithinSevenToTwenty)
{
    struct Case
    {
        int pixels;
        bool applied;
    };
    // Both limits and their neighbours: 7 and 20 are applied, while 6 and 21 leave the 15 set
    // beforehand.
    const Case cases[] = {{6, false}, {7, true}, {11, true}, {20, true}, {21, false}, {0, false}, {-3, false}};
    for (const Case& c : cases) {
        QLabel label;
        QFont font = label.font();
        font.setPixelSize(15);
        label.setFont(font);
        setFontPixelSize(&label, c.pixels);
        EXPECT_EQ(label.font().pixelSize(), c.applied ? c.pixels : 15) << c.pixels;
    }
    // A null widget must be accepted quietly.
    setFontPixelSize(nullptr, 11);
}

TEST(WidgetHelpers, ScaledPixelsKeepWholeSizes)
{
    for (int pixels : {0, 1, 11, 22, 391}) EXPECT_EQ(scaledPixels(pixels), pixels);
    // Half a pixel is added and the result truncated toward zero.
    EXPECT_EQ(scaledPixels(-3), -2);
}
