/*
 * Checks fitRectOntoScreen, keepRectOnScreen, clampTopLeftToScreen and centredRectOnScreen with
 * plain rectangles against a given area, so no real screen affects the results.
 */
#include "Window/qvScreenFitting.h"

#include <gtest/gtest.h>

namespace {
const QRect kArea(0, 0, 1920, 1080);
}

TEST(ScreenFitting, FitRectOntoScreenTable)
{
    struct Case { const char* name; QRect rect; bool centre; QRect expected; };
    // An oversized rectangle shrinks to 95% of the area, 1920 to 1824 and 1080 to 1026. Without
    // centring, 20 px stay visible at the right and bottom: x 1910 becomes 1900.
    const Case cases[] = {
        {"inside stays", QRect(100, 100, 800, 600), false, QRect(100, 100, 800, 600)},
        {"off screen, centred", QRect(5000, 5000, 1000, 800), true, QRect(459, 139, 1000, 800)},
        {"too large, centred", QRect(-3000, 0, 2400, 1200), true, QRect(47, 26, 1824, 1026)},
        {"10 px above the bottom", QRect(300, 1070, 400, 300), false, QRect(300, 1060, 400, 300)},
        {"10 px left of the right", QRect(1910, 300, 400, 300), false, QRect(1900, 300, 400, 300)},
        {"off to the left, clamped", QRect(-500, 300, 400, 300), false, QRect(0, 300, 400, 300)},
        {"below, clamped", QRect(200, 4000, 400, 300), false, QRect(200, 1060, 400, 300)},
    };
    for (const Case& c : cases) {
        QRect rect = c.rect;
        fitRectOntoScreen(rect, c.centre, kArea);
        EXPECT_EQ(rect, c.expected) << c.name;
    }
}

TEST(ScreenFitting, KeepClampAndCentre)
{
    QRect pastRight(1800, 100, 400, 300);
    keepRectOnScreen(pastRight, kArea);
    EXPECT_EQ(pastRight.right(), kArea.right());
    EXPECT_EQ(pastRight.top(), 100);
    QRect pastBottom(100, 900, 400, 300);
    keepRectOnScreen(pastBottom, kArea);
    EXPECT_EQ(pastBottom.bottom(), kArea.bottom());

    // Just the left and top edges limit the point, so x 5000 stays.
    EXPECT_EQ(clampTopLeftToScreen(QPoint(-40, -3), kArea), QPoint(0, 0));
    EXPECT_EQ(clampTopLeftToScreen(QPoint(5000, 70), kArea), QPoint(5000, 70));
    EXPECT_EQ(centredRectOnScreen(1000, 800, kArea), QRect(459, 139, 1000, 800));
    // Halves round down: x is (100 + 2019) / 2 = 1059, less 1001 / 2 = 500, giving 559.
    EXPECT_EQ(centredRectOnScreen(1001, 801, QRect(100, 50, 1920, 1080)), QRect(559, 189, 1001, 801));
}
