// Transparency in TIFF files that ImageMagick wrote: what the reader makes of every layout of it.
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTiffFixtures.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace NqvTiffFixtures;

namespace {
// The 8-bit numbers of every channel of a picture as ImageMagick reads it (`map`: "RGB", "I").
QByteArray numbers(const QString& path, const QString& map)
{
    const QString raw = path + ".raw";
    if (NqvTestEnv::runTool("convert", {path, "-depth", "8", map.toLower() + ":" + raw}) != 0) return QByteArray();
    return NqvTestEnv::readFile(raw);
}
} // namespace

// Grey and RGB with associated or unassociated alpha, contiguous and planar, 8 and 16 bits: each
// loads as the picture shows over white, with the alpha channel cleared. A fourth sample that
// the file does not call alpha is read as it stands, colour untouched.
TEST(ImageFileTIFAlpha, DeclaredAlphaIsFlattenedOntoWhite)
{
    for (const char* tool : {"convert", "tiffinfo"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    QTemporaryDir dir;
    // colour across the width, opaque at the top and clear at the bottom
    const QString png = dir.filePath("rgba.png");
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "40x30", "gradient:orange-navy", "-rotate", "90", "-resize",
                                                 "40x30!", "(", "-size", "40x30", "gradient:white-black", ")", "-alpha",
                                                 "off", "-compose", "copy_opacity", "-composite", png}),
        0);
    const QString greyPng = dir.filePath("ga.png");
    ASSERT_EQ(NqvTestEnv::runTool("convert", {png, "-colorspace", "Gray", greyPng}), 0);

    struct
    {
        const char* name;
        const char* source;
        QStringList options;
        const char* extra;
        bool flattened;
    } cases[] = {
        {"rgb-associated", "rgba", {"-define", "tiff:alpha=associated", "-depth", "8"}, "assoc-alpha", true},
        {"rgb-unassociated", "rgba", {"-define", "tiff:alpha=unassociated", "-depth", "8"}, "unassoc-alpha", true},
        {"rgb-planar", "rgba", {"-define", "tiff:alpha=unassociated", "-interlace", "plane", "-depth", "8"},
            "unassoc-alpha", true},
        {"rgb-16", "rgba", {"-define", "tiff:alpha=associated", "-depth", "16", "-compress", "zip"}, "assoc-alpha", true},
        {"grey-unassociated", "ga", {"-define", "tiff:alpha=unassociated", "-depth", "8"}, "unassoc-alpha", true},
        {"rgb-unspecified", "rgba", {"-define", "tiff:alpha=unspecified", "-depth", "8"}, "unspecified", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = dir.filePath(QString::fromLatin1(c.source) + ".png");
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".tif");
        ASSERT_EQ(NqvTestEnv::runTool("convert", QStringList {source} + c.options + QStringList {file}), 0);
        ASSERT_TRUE(NqvTestEnv::toolOutput("tiffinfo", {file}).contains(QStringLiteral("Extra Samples: 1<%1>").arg(c.extra)));
        const bool grey = QString::fromLatin1(c.source) == "ga";
        const QString over = dir.filePath(QString::fromLatin1(c.name) + "-over.tif");
        ASSERT_EQ(NqvTestEnv::runTool("convert", {source, "-background", "white", "-alpha", c.flattened ? "remove" : "off",
                                                     "-alpha", "off", over}),
            0);
        const QByteArray expected = numbers(over, grey ? "GRAY" : "RGB");
        const int channels = grey ? 1 : 3;
        ASSERT_EQ(expected.size(), 40 * 30 * channels);

        CqvLogCapture log;
        CqvImageFileTIF tif;
        std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(fileUrl(file), 0));
        ASSERT_TRUE(bitmap);
        ASSERT_EQ(bitmap->getSize(), CqvSizeT<int>(40, 30));
        EXPECT_EQ(bitmap->getColorMode(), grey ? EqvColorMode_Gray : EqvColorMode_RGB);
        // a sample on the scale of 8 bits
        const auto* eight = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>::castFrom(bitmap.get());
        const auto* wide = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>::castFrom(bitmap.get());
        ASSERT_TRUE(eight || wide);
        const auto sample = [&](int x, int y, int k) {
            return eight ? double(eight->getLineRef(y).get()[x][k]) : wide->getLineRef(y).get()[x][k] / 257.0;
        };
        int largest = 0;
        int alphaLeft = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                for (int k = 0; k < channels; ++k) {
                    const double want = uchar(expected[(y * 40 + x) * channels + k]);
                    largest = qMax(largest, int(std::lround(std::abs(sample(x, y, k) - want))));
                }
                if (sample(x, y, channels) != 0.0) ++alphaLeft;
            }
        }
        // ImageMagick rounds its premultiplied samples and its own flattening once each
        EXPECT_LE(largest, 2);
        if (c.flattened) EXPECT_EQ(alphaLeft, 0);
        else EXPECT_GT(alphaLeft, 0);
        EXPECT_EQ(log.text().contains("was flattened onto white"), c.flattened) << log.text().toStdString();
    }
}
