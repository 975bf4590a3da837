#include "Scan/qvFilmStripSegmentation.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <random>

using NqvFilmStripSegmentation::segmentFilmStrip;
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

namespace {
// A horizontal strip: film base (an even orange-brown) with pictures of textured content of
// `frame` pixels along, separated by `gap` pixels of base; `lead` pixels of near-white first.
QImage horizontalStrip(int length, int width, int lead, int frame, int gap, int pictures)
{
    QImage strip(length, width, QImage::Format_ARGB32);
    strip.fill(QColor(250, 250, 250));
    std::mt19937 random(5);
    // The film base is even but not flat: its variation sets how close to the gap colour a
    // pixel counts as base.
    for (int y = 0; y < width; ++y)
        for (int x = lead; x < length; ++x)
            strip.setPixel(x, y, qRgb(178 + int(random() % 5), 108 + int(random() % 5), 58 + int(random() % 5)));
    for (int i = 0; i < pictures; ++i) {
        const int x0 = lead + gap + i * (frame + gap);
        for (int y = 2; y < width - 2; ++y)
            for (int x = x0; x < std::min(x0 + frame, length); ++x)
                strip.setPixel(x, y, qRgb(40 + int(random() % 120), 60 + int(random() % 100), 90 + int(random() % 80)));
    }
    return strip;
}

QImage transposed(const QImage& image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

int alongStart(const Polygon& q, bool vertical)
{
    return vertical ? q[0].y : q[0].x;
}

int alongLength(const Polygon& q, bool vertical)
{
    return vertical ? q[2].y - q[0].y : q[2].x - q[0].x;
}

int fullPictures(const std::vector<Polygon>& pictures, int length)
{
    int n = 0;
    for (const Polygon& q : pictures) n += alongLength(q, false) == length;
    return n;
}
} // namespace

TEST(FilmStripSegmentation, PicturesOfAHorizontalAndAVerticalStrip)
{
    const QImage strip = horizontalStrip(700, 60, 20, 120, 15, 5);
    for (bool vertical : {false, true}) {
        const QImage image = vertical ? transposed(strip) : strip;
        const Point nominal = vertical ? Point(60, 120) : Point(120, 60);
        const std::vector<Polygon> pictures
            = segmentFilmStrip(image.constBits(), image.width(), image.height(), image.bytesPerLine(), Point(), nominal, vertical);
        // First the piece from the start of content (after the white lead) to the first gap,
        // shorter than a picture; then the five pictures.
        ASSERT_EQ(pictures.size(), 6u) << vertical;
        EXPECT_EQ(alongStart(pictures[0], vertical), 20);
        EXPECT_LT(alongLength(pictures[0], vertical), 15);
        for (int i = 0; i < 5; ++i) {
            const int drawn = 20 + 15 + i * 135;
            EXPECT_NEAR(alongStart(pictures[size_t(i + 1)], vertical), drawn, 3) << i << " vertical " << vertical;
            EXPECT_EQ(alongLength(pictures[size_t(i + 1)], vertical), 120);
        }
    }
}

TEST(FilmStripSegmentation, TooShortAfterTheWhiteLeadIsEmpty)
{
    // 300 pixels of which 200 near-white: 100 left, less than a picture of 120.
    const QImage strip = horizontalStrip(300, 40, 200, 120, 10, 1);
    EXPECT_TRUE(segmentFilmStrip(strip.constBits(), 300, 40, strip.bytesPerLine(), Point(), Point(120, 40), false).empty());
    // No length or width to place: nothing.
    EXPECT_TRUE(segmentFilmStrip(strip.constBits(), 300, 40, strip.bytesPerLine(), Point(5, 5), Point(5, 40), false).empty());
    EXPECT_TRUE(segmentFilmStrip(nullptr, 300, 40, 1200, Point(), Point(120, 40), false).empty());
}

TEST(FilmStripSegmentation, BlankWindowsAreSkippedAndTheScanMovesOn)
{
    // Near-black everywhere but at the start of the centre line: every pixel counts, no window
    // scores below the start count, and the scan moves on by a picture each pass.
    QImage black(600, 50, QImage::Format_ARGB32);
    black.fill(QColor(2, 2, 2));
    black.setPixel(0, 25, qRgb(30, 30, 30));
    // (The grey pixel ends the first gap block: a piece of one pixel comes before the gap.)
    EXPECT_EQ(fullPictures(segmentFilmStrip(black.constBits(), 600, 50, black.bytesPerLine(), Point(), Point(100, 50), false), 100), 0);
    // With sparse grey dots the windows score below it, but a kept window that is black on
    // average is not emitted.
    for (int x = 0; x < 600; x += 7) black.setPixel(x, (x * 13) % 50, qRgb(30, 30, 30));
    EXPECT_EQ(fullPictures(segmentFilmStrip(black.constBits(), 600, 50, black.bytesPerLine(), Point(), Point(100, 50), false), 100), 0);
}

TEST(FilmStripSegmentation, TheEndOfTheStripShrinksTheLastPicture)
{
    // The last picture is cut by the strip's end: the search range and the picture length
    // shrink, and no picture reaches beyond the strip.
    const QImage strip = horizontalStrip(560, 60, 0, 120, 15, 5);
    const std::vector<Polygon> pictures
        = segmentFilmStrip(strip.constBits(), 560, 60, strip.bytesPerLine(), Point(), Point(120, 60), false);
    ASSERT_FALSE(pictures.empty());
    for (const Polygon& q : pictures) {
        EXPECT_LE(q[1].x, 560);
        EXPECT_GE(q[0].x, 0);
    }
}

TEST(FilmStripSegmentation, TableCountsEqualTheDirectCounts)
{
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        const int w = 6 + int(random() % 40), h = 6 + int(random() % 40);
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int kind = int(random() % 4);
                const int v = kind == 0 ? 3 : kind == 1 ? 250 : int(random() % 256);
                image.setPixel(x, y, qRgb(v, (v * 7) % 256, int(random() % 256)));
            }
        const int gap[3] = {int(random() % 256), int(random() % 256), int(random() % 256)};
        const float variation = float(random() % 30000);
        const bool vertical = round % 2 == 1;
        const int len = vertical ? h : w, wid = vertical ? w : h;
        const int L = 1 + int(random() % std::max(1, len - 2)), C = 1 + int(random() % wid);
        const int first = int(random() % std::max(1, len - L)), end = std::min(len - L + 1, first + 1 + int(random() % 6));
        EXPECT_EQ(NqvFilmStripSegmentation::tableWindowCounts(image.constBits(), w, h, image.bytesPerLine(), L, C, first,
                      end, vertical, gap, variation),
            NqvFilmStripSegmentation::directWindowCounts(image.constBits(), w, h, image.bytesPerLine(), L, C, first, end,
                vertical, gap, variation))
            << round;
    }
}
