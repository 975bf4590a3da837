#include "Scan/qvFrameFindingFunctions.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace qvFrameFindingFunctions;

namespace {
QImage blackImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}
} // namespace

TEST(FrameFindingFunctions, DetermineCenterWalksToTheEdgesOfTheWhiteOpening)
{
    QImage image = blackImage(60, 40);
    for (int y = 5; y <= 25; ++y)
        for (int x = 10; x <= 30; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    const CqvPointD dpi(300, 300);
    // started off-centre inside the opening
    const CqvPointD c = determineCenter(image, CqvPointD(13 / 300.0 + 1e-9, 22 / 300.0 + 1e-9), dpi);
    EXPECT_DOUBLE_EQ(c.x, 20.0);
    EXPECT_DOUBLE_EQ(c.y, 15.0);
    // started on black, or outside the image
    EXPECT_EQ(determineCenter(image, CqvPointD(0.0, 0.0), dpi), CqvPointD());
    EXPECT_EQ(determineCenter(image, CqvPointD(5.0, 5.0), dpi), CqvPointD());

    CqvLogCapture log;
    EXPECT_EQ(determineCenter(QImage(), CqvPointD(0.05, 0.05), dpi), CqvPointD());
    EXPECT_TRUE(log.lines().contains("qvDebug: qvFrameFindingFunctions::determineCenter: imageToAnalyse is NULL"));
}

TEST(FrameFindingFunctions, BlackShareCountsATenthInchSquare)
{
    // 300 dpi: a 30 x 30 square at pixel (30, 30); 45 of its pixels white, the rest black, and
    // grey pixels around it that are neither
    QImage image(100, 100, QImage::Format_RGB888);
    image.fill(qRgb(128, 128, 128));
    for (int y = 30; y < 60; ++y)
        for (int x = 30; x < 60; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    for (int i = 0; i < 45; ++i) image.setPixel(30 + i % 30, 30 + i / 30, qRgb(255, 255, 255));
    const CqvPointD at(0.1, 0.1);
    EXPECT_DOUBLE_EQ(blackShare(image, at, CqvPointD(300, 300)), 855.0 / 900.0);
    EXPECT_DOUBLE_EQ(blackShare(image, at, CqvPointD(0, 300)), -1.0);
    EXPECT_DOUBLE_EQ(blackShare(QImage(), at, CqvPointD(300, 300)), -1.0);
    // cut at the right and bottom edges: of the 30 x 30 square only 10 x 10 black pixels remain,
    // still divided by the whole square
    QImage corner = blackImage(40, 40);
    EXPECT_DOUBLE_EQ(blackShare(corner, at, CqvPointD(300, 300)), 100.0 / 900.0);
    // a resolution too low for one pixel gives an empty square
    EXPECT_DOUBLE_EQ(blackShare(corner, at, CqvPointD(5, 5)), 0.0);
}
