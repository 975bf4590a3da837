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
    const QImage onGrey = NqvSvgIcon::renderSvg(QSize(20, 40), renderer, Qt::gray).toImage();
    EXPECT_EQ(onGrey.pixelColor(10, 2).rgb(), QColor(Qt::gray).rgb()) << "above the bar: the background";
    EXPECT_EQ(onGrey.pixelColor(10, 20).rgb(), qRgb(255, 0, 0));

    const QIcon single = NqvSvgIcon::createIcon(QSize(24, 24), file);
    EXPECT_EQ(single.availableSizes(), QList<QSize> {QSize(24, 24)});
    const QIcon multi = NqvSvgIcon::createMultiSizeIcon(file);
    EXPECT_EQ(multi.availableSizes(), (QList<QSize> {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
    EXPECT_EQ(multi.pixmap(20, 20).size(), QSize(20, 20));
}

TEST(SvgIcon, UnreadableFilesGiveTheBackgroundOnly)
{
    const QImage image = NqvSvgIcon::svgPixmap(QSize(16, 16), "/no/such/drawing.svg").toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(image.pixelColor(x, y).alpha(), 0);
}
