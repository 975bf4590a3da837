/*
 * Checks how SVG drawings become pixmaps and icons. A drawing is scaled to fit the asked size,
 * centred, with the background around it, and a file that cannot be read leaves the background
 * alone. Icons made through the resource call are shared between callers, which the tests prove by
 * comparing cache keys instead of pixels.
 */
#include "Files/qvSvgIcon.h"
#include "qvTestEnv.h"

#include <QtCore/QTemporaryDir>
#include <QtSvg/QSvgRenderer>
#include <gtest/gtest.h>

namespace {
// A red bar twice as wide as high.
const QByteArray kWideBar = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                            "<rect width='40' height='20' fill='#ff0000'/></svg>";
} // namespace

TEST(SvgIcon, DrawingsKeepTheirAspectRatioCentred)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bar.svg");
    ASSERT_TRUE(NqvTestEnv::writeFile(file, kWideBar));
    // The 40 x 20 bar is scaled by 32 / 40 = 0.8 to 32 x 16, which leaves (32 - 16) / 2 = 8 empty
    // rows above and below. The bar fills the rows 8 to 23.
    const QImage image = NqvSvgIcon::svgPixmap(QSize(32, 32), file).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool insideBar = y >= 8 && y < 24;
            ASSERT_EQ(pixel.alpha(), insideBar ? 255 : 0) << x << "," << y;
            if (insideBar) ASSERT_EQ(pixel.rgb(), qRgb(255, 0, 0)) << x << "," << y;
        }

    QSvgRenderer renderer {kWideBar};
    // Here the width limits the scale: 20 / 40 = 0.5 gives a bar of 20 x 10 in the rows 15 to 24,
    // so row 2 shows the background and row 20 the bar.
    const QImage onGrey = NqvSvgIcon::renderSvg(QSize(20, 40), renderer, Qt::gray).toImage();
    EXPECT_EQ(onGrey.pixelColor(10, 2).rgb(), QColor(Qt::gray).rgb()) << "above the bar: the background";
    EXPECT_EQ(onGrey.pixelColor(10, 20).rgb(), qRgb(255, 0, 0));

    const QIcon single = NqvSvgIcon::createIcon(QSize(24, 24), file);
    EXPECT_EQ(single.availableSizes(), QList<QSize> {QSize(24, 24)});
    const QIcon multi = NqvSvgIcon::createMultiSizeIcon(file);
    EXPECT_EQ(multi.availableSizes(), (QList<QSize> {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
    // 20 is not among the stored sizes, yet the pixmap comes out at exactly the size asked for.
    EXPECT_EQ(multi.pixmap(20, 20).size(), QSize(20, 20));
}

TEST(SvgIcon, UnreadableFilesGiveTheBackgroundOnly)
{
    const QImage image = NqvSvgIcon::svgPixmap(QSize(16, 16), "/no/such/drawing.svg").toImage();
    // The pixmap still has the full size asked for, so a caller can lay it out without testing for
    // failure.
    ASSERT_EQ(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(image.pixelColor(x, y).alpha(), 0);
}

// The docks and panels that every open builds anew take their icons from here: a drawing is read
// once, and what one caller rendered of it the next one gets as it is.
TEST(SvgIcon, AResourceIconIsReadOnceAndSharedWithWhatItRendered)
{
    QTemporaryDir dir;
    const QString bar = dir.filePath("bar.svg");
    const QString square = dir.filePath("square.svg");
    ASSERT_TRUE(NqvTestEnv::writeFile(bar, kWideBar));
    ASSERT_TRUE(NqvTestEnv::writeFile(square,
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><rect width='20' height='20' fill='#0000ff'/></svg>"));

    const QIcon first = NqvSvgIcon::resourceIcon(bar);
    const QIcon again = NqvSvgIcon::resourceIcon(bar);
    // Copies of a QIcon share one cache key, and icons built separately get different ones, so
    // equal keys mean the same icon and not just the same look.
    EXPECT_EQ(first.cacheKey(), again.cacheKey()) << "one icon for one file";
    EXPECT_EQ(first.pixmap(24, 24).toImage(), QIcon(bar).pixmap(24, 24).toImage()) << "drawn as an icon of its own";
    EXPECT_EQ(first.pixmap(24, 24).cacheKey(), again.pixmap(24, 24).cacheKey()) << "rendered once";

    struct Case { QString file, disabled; };
    // An icon is known by both files and their order: the bar alone, the bar with the square as
    // disabled drawing and the reverse are three different icons.
    const Case others[] = {{square, QString()}, {bar, square}, {square, bar}};
    for (const Case& c : others) {
        const QIcon icon = NqvSvgIcon::resourceIcon(c.file, c.disabled);
        EXPECT_NE(icon.cacheKey(), first.cacheKey()) << qPrintable(c.file + QLatin1Char(' ') + c.disabled);
        EXPECT_EQ(icon.cacheKey(), NqvSvgIcon::resourceIcon(c.file, c.disabled).cacheKey());
    }
    // The disabled drawing is the second file's.
    const QIcon pair = NqvSvgIcon::resourceIcon(bar, square);
    const QImage disabled = pair.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    const QImage normal = pair.pixmap(QSize(32, 32)).toImage();
    // The middle is taken from the size the image really has, which need not be 32 x 32. Both
    // drawings cover the middle, while the wide bar may leave empty rows at the top.
    EXPECT_EQ(disabled.pixelColor(disabled.width() / 2, disabled.height() / 2).rgb(), qRgb(0, 0, 255));
    EXPECT_EQ(normal.pixelColor(normal.width() / 2, normal.height() / 2).rgb(), qRgb(255, 0, 0));
}
