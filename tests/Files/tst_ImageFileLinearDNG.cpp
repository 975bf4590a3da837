#include "Base/qvParameterSet.h"
#include "Files/qvChecksumValidator.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileList.h"
#include "Files/qvTiffHandle.h"
#include "Image/qvBitmapT.h"
#include "qvDngFixtures.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTiffFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <memory>

using namespace NqvDngFixtures;
using namespace NqvTestPixels;
using namespace NqvTiffFixtures;

namespace {
using TiffPtr = std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser>;

// What libtiff finds in one directory, addressed as the sub-image map addresses it.
struct SqvDirectoryFacts
{
    bool read = false;
    uint32_t width = 0;
    uint32_t length = 0;
    uint32_t subfile = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t photometric = 0;
};

SqvDirectoryFacts factsOf(const QString& plainPath, const SqvDngSubImage& record)
{
    SqvDirectoryFacts f;
    TiffPtr handle(TIFFOpen(QFile::encodeName(plainPath).constData(), "r"));
    if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(record.directory))) return f;
    if (record.subDirectoryOffset != 0 && !TIFFSetSubDirectory(handle.get(), record.subDirectoryOffset)) return f;
    f.read = true;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &f.width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &f.length);
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &f.subfile);
    TIFFGetField(handle.get(), TIFFTAG_BITSPERSAMPLE, &f.bits);
    TIFFGetField(handle.get(), TIFFTAG_SAMPLESPERPIXEL, &f.samples);
    TIFFGetField(handle.get(), TIFFTAG_PHOTOMETRIC, &f.photometric);
    return f;
}

// How many of the first `channels` samples of a loaded bitmap differ from the saved one.
template<class P>
int differences(const CqvBitmapT<P>& saved, const CqvBitmapBase* loaded, int channels)
{
    if (!loaded || loaded->getWidth() != saved.getWidth() || loaded->getHeight() != saved.getHeight()) return -1;
    const auto* l16 = CqvBitmapT<RGBA16>::castFrom(loaded);
    const auto* l8 = CqvBitmapT<RGBA8>::castFrom(loaded);
    if (!l16 && !l8) return -1;
    int count = 0;
    for (int y = 0; y < saved.getHeight(); ++y)
        for (int x = 0; x < saved.getWidth(); ++x)
            for (int c = 0; c < channels; ++c) {
                const int got = l16 ? l16->getLineRef(y).get()[x][c] : l8->getLineRef(y).get()[x][c];
                count += got != int(saved.getLineRef(y).get()[x][c]);
            }
    return count;
}

// A scan of 16-bit RGB with its infrared image and the own maker note.
struct SqvRawScan
{
    SqvRawScan(int width, int height) : bitmap(rampBitmap<RGB16>(width, height, 3)), ir(rampBitmap<G16>(width, height, 1, 5))
    {
        bitmap->setExif(ownRawScanExif());
    }
    std::unique_ptr<CqvBitmapT<RGB16>> bitmap;
    std::unique_ptr<CqvBitmapT<G16>> ir;
};

bool flagOf(const CqvBitmapHead& head, const char* key)
{
    bool value = false;
    head.getParameterSet().getValue(key, value);
    return value;
}

class LinearDngTest : public ::testing::Test
{
protected:
    QString plain(const QString& name) const { return m_dir.filePath(name); }
    QString url(const QString& name) const { return fileUrl(plain(name)); }
    QStringList leftovers() const
    {
        return QDir(m_dir.path()).entryList(QStringList() << QStringLiteral("QV8_tmp*"), QDir::Files);
    }
    QTemporaryDir m_dir;
};

// The value printed by `exiv2 -pa` for a key, or empty.
QString exivValue(const QString& printed, const QString& key)
{
    const QRegularExpression line(QRegularExpression::escape(key) + QStringLiteral("\\s+\\S+\\s+\\d+\\s+([^\\n]*)"));
    const QRegularExpressionMatch m = line.match(printed);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

TEST_F(LinearDngTest, SixteenBitRgbWithInfraredAsOutsideToolsSeeIt)
{
    if (!NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("exiv2") || !NqvTestEnv::hasTool("raw-identify"))
        GTEST_SKIP() << "libtiff-tools, exiv2 or libraw-bin missing";
    SqvRawScan scan(320, 200);
    CqvImageFileLinearDNG dng;
    CqvLogCapture log;
    ASSERT_TRUE(dng.saveBitmapIR(url("scan.dng"), *scan.bitmap, scan.ir.get())) << log.text().toStdString();
    EXPECT_TRUE(leftovers().isEmpty());

    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("scan.dng"));
    ASSERT_EQ(map.count(EqvDngSubImage_Main), 1u);
    ASSERT_EQ(map.count(EqvDngSubImage_Thumbnail), 1u);
    ASSERT_EQ(map.count(EqvDngSubImage_Infrared), 1u);
    EXPECT_EQ(map.count(EqvDngSubImage_RoDiRU), 0u);
    const SqvDngSubImage& main = map.at(EqvDngSubImage_Main);
    EXPECT_EQ(main.directory, 0);
    ASSERT_NE(main.subDirectoryOffset, 0u);

    // IFD0: the 8-bit thumbnail, 256 pixels on the longer side.
    QString info;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {plain("scan.dng")}, &info), 0);
    const QStringList directories = info.split(QStringLiteral("=== TIFF directory"), Qt::SkipEmptyParts);
    ASSERT_EQ(directories.size(), 2) << info.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("Image Width: 256 Image Length: 160"))) << info.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("Bits/Sample: 8"))) << info.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("(1 = 0x1)"))) << info.toStdString();
    // Directory 1: the infrared image.
    EXPECT_TRUE(directories[1].contains(QLatin1String("(4 = 0x4)"))) << info.toStdString();
    EXPECT_TRUE(directories[1].contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    // The SubIFD: the main image as linear raw.
    QString sub;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"),
                  {QStringLiteral("-o"), QString::number(main.subDirectoryOffset), plain("scan.dng")}, &sub),
        0);
    EXPECT_TRUE(sub.contains(QLatin1String("Image Width: 320 Image Length: 200"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("Bits/Sample: 16"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("34892"))) << sub.toStdString();

    QString exiv;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pa"), plain("scan.dng")}, &exiv);
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.DNGVersion")), QStringLiteral("1 4 0 0")) << exiv.toStdString();
    EXPECT_FALSE(exivValue(exiv, QStringLiteral("Exif.Image.ColorMatrix1")).isEmpty()) << exiv.toStdString();
    QString digestBytes;
    for (const char byte : expectedDigest(*scan.bitmap, 3)) digestBytes += QString::number(uchar(byte)) + QLatin1Char(' ');
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.RawImageDigest")), digestBytes.trimmed()) << exiv.toStdString();

    QString identified;
    NqvTestEnv::runTool(QStringLiteral("raw-identify"), {QStringLiteral("-v"), plain("scan.dng")}, &identified);
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Image size:\\s+320 x 200")))) << identified.toStdString();
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Raw colors:\\s+3")))) << identified.toStdString();

    // Read back: the main image, the infrared image in directory 1.
    EXPECT_TRUE(dng.isFileOfType(url("scan.dng"), nullptr));
    EXPECT_EQ(dng.getStoredImageLayout(url("scan.dng")), 2);
    std::unique_ptr<CqvBitmapBase> loaded(dng.loadBitmap(url("scan.dng"), 0));
    EXPECT_EQ(differences(*scan.bitmap, loaded.get(), 3), 0);
    std::unique_ptr<CqvBitmapBase> ir(CqvImageFileLinearDNG().loadBitmapIR(url("scan.dng"), 0));
    EXPECT_EQ(differences(*scan.ir, ir.get(), 1), 0);
    std::unique_ptr<CqvBitmapBase> thumbnail(CqvImageFileLinearDNG().loadThumbnail(url("scan.dng"), 0));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->getWidth(), 256);
    const CqvBitmapHead head = CqvImageFileLinearDNG().loadImageInformation(url("scan.dng"), 0);
    EXPECT_EQ(head.getWidth(), 320);
    EXPECT_EQ(head.getBitsPerChannel(), 16);
    EXPECT_EQ(int(head.getColorMode()), 3);
    EXPECT_TRUE(flagOf(head, "InfraredScan"));
    EXPECT_TRUE(flagOf(head, "IsHDR"));
    EXPECT_FALSE(flagOf(head, "HasRoDiRU"));
}
} // namespace
