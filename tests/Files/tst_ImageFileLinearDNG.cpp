/*
 * Writes linear DNG files and reads them back, comparing the result with what libtiff, exiv2 and
 * LibRaw's tools find in the same file. The program's own scans hold a main image, a thumbnail
 * and, if present, an infrared image and a reduced copy; readSubImages maps each role to a
 * directory number and a SubIFD offset, and factsOf opens a directory by that address. DNGs of
 * other makers are developed on loading instead, so they are judged by colour and orientation.
 * Files with tags only test how roles and resolutions are chosen, and the last test checks that a
 * failed save keeps the old file.
 */
#include "Base/qvParameterSet.h"
#include "Files/qvChecksumValidator.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImportProgress.h"
#include "Files/qvTiffHandle.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapT.h"
#include "qvCameraDng.h"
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

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

using namespace NqvDngFixtures;
using namespace NqvTestPixels;
using namespace NqvTiffFixtures;

namespace {
using TiffPtr = std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser>;

// What libtiff finds in one directory, addressed as the sub-image map addresses it.
struct SqvDirectoryFacts
{
    // Stays false if the file, the directory or the sub-directory could not be opened; the other
    // fields are then zero and say nothing about the file.
    bool read = false;
    // The zeros matter, because TIFFGetField leaves its target untouched when a tag is absent.
    uint32_t width = 0;
    uint32_t length = 0;
    uint32_t subfile = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t photometric = 0;
};

// An address has two parts: `directory` counts along the main chain, and a non-zero
// `subDirectoryOffset` then leads on to a SubIFD. An offset of 0 means the directory of the chain
// itself.
SqvDirectoryFacts factsOf(const QString& plainPath, const SqvDngSubImage& record)
{
    SqvDirectoryFacts f;
    TiffPtr handle(TIFFOpen(QFile::encodeName(plainPath).constData(), "r"));
    if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(record.directory))) return f;
    if (record.subDirectoryOffset != 0 && !TIFFSetSubDirectory(handle.get(), record.subDirectoryOffset)) return f;
    f.read = true;
    // TIFFGetField takes untyped arguments, so each field must have the width libtiff writes: 32
    // bits for the size and the subfile type, 16 bits for the other three.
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
    // -1 stands for "not comparable" and differs from any count, so a test that expects 0 also
    // fails for a missing bitmap or a wrong size.
    if (!loaded || loaded->getWidth() != saved.getWidth() || loaded->getHeight() != saved.getHeight()) return -1;
    // Colour is expected back with four samples per pixel even if three were saved, which is why
    // only the first `channels` samples are compared.
    const auto* l16 = CqvBitmapT<RGBA16>::castFrom(loaded);
    const auto* l8 = CqvBitmapT<RGBA8>::castFrom(loaded);
    // The infrared reads back as one grey channel.
    const auto* g16 = CqvBitmapT<G16>::castFrom(loaded);
    // A grey result is accepted only for a comparison of one channel; otherwise the loop would
    // compare its single sample with the green and blue of the saved picture.
    if (!l16 && !l8 && !(g16 && channels == 1)) return -1;
    int count = 0;
    for (int y = 0; y < saved.getHeight(); ++y)
        for (int x = 0; x < saved.getWidth(); ++x)
            for (int c = 0; c < channels; ++c) {
                const int got = g16 ? g16->getLineRef(y).get()[x][0]
                    : l16            ? l16->getLineRef(y).get()[x][c]
                                     : l8->getLineRef(y).get()[x][c];
                count += got != int(saved.getLineRef(y).get()[x][c]);
            }
    return count;
}

// A scan of 16-bit RGB with its infrared image and the own maker note.
struct SqvRawScan
{
    // Both bitmaps have the same size. The Exif with the maker note is set on the colour bitmap
    // alone, since that is the one handed over as the main picture.
    SqvRawScan(int width, int height) : bitmap(rampBitmap<RGB16>(width, height, 3)), ir(rampBitmap<G16>(width, height, 1, 5))
    {
        bitmap->setExif(ownRawScanExif());
    }
    std::unique_ptr<CqvBitmapT<RGB16>> bitmap;
    std::unique_ptr<CqvBitmapT<G16>> ir;
};

// Returns false unless getValue fills in something else, so a key that is absent and one stored as
// false look the same to the caller.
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
    // Lists the working files that a save creates under this prefix beside its target. It must be
    // empty after a save, whether that succeeded or failed.
    QStringList leftovers() const
    {
        return QDir(m_dir.path()).entryList(QStringList() << QStringLiteral("QV8_tmp*"), QDir::Files);
    }
    QTemporaryDir m_dir;
};

using NqvCameraDng::exivValue;

TEST_F(LinearDngTest, SixteenBitRgbWithInfraredAsOutsideToolsSeeIt)
{
    // The test compares with the output of all three tools, so it is skipped as a whole if one of
    // them is not installed.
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
    // Directory 0 together with an offset means that the main image is a SubIFD of the first
    // directory. The offset must not be 0, as tiffinfo is pointed at it further down.
    EXPECT_EQ(main.directory, 0);
    ASSERT_NE(main.subDirectoryOffset, 0u);

    // IFD0: the 8-bit thumbnail, 256 pixels on the longer side.
    QString info;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {plain("scan.dng")}, &info), 0);
    const QStringList directories = info.split(QStringLiteral("=== TIFF directory"), Qt::SkipEmptyParts);
    // tiffinfo follows the main chain only. The file holds three images, but the main one hangs
    // below the first directory and is not counted here.
    ASSERT_EQ(directories.size(), 2) << info.toStdString();
    // 320 x 200 scaled so that the longer side is 256, a factor of 0.8, gives 256 x 160.
    EXPECT_TRUE(directories[0].contains(QLatin1String("Image Width: 256 Image Length: 160"))) << info.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("Bits/Sample: 8"))) << info.toStdString();
    EXPECT_TRUE(directories[0].contains(QLatin1String("(1 = 0x1)"))) << info.toStdString();
    // Directory 1: the infrared image.
    EXPECT_TRUE(directories[1].contains(QLatin1String("(4 = 0x4)"))) << info.toStdString();
    EXPECT_TRUE(directories[1].contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    // The SubIFD: the main image as linear raw.
    QString sub;
    // The option -o makes tiffinfo start at a byte offset, the way to reach a directory that is
    // not part of the chain.
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"),
                  {QStringLiteral("-o"), QString::number(main.subDirectoryOffset), plain("scan.dng")}, &sub),
        0);
    EXPECT_TRUE(sub.contains(QLatin1String("Image Width: 320 Image Length: 200"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("Bits/Sample: 16"))) << sub.toStdString();
    EXPECT_TRUE(sub.contains(QLatin1String("34892"))) << sub.toStdString();

    QString exiv;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pa"), plain("scan.dng")}, &exiv);
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.DNGVersion")), QStringLiteral("1 4 0 0")) << exiv.toStdString();
    // The matrix is the one from XYZ to linear sRGB under D65, in ten-millionths:
    // 32404542/10000000 is 3.2404542. The white point expected after it, 0.3127 and 0.3290, is D65
    // too.
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.ColorMatrix1")),
        QStringLiteral("32404542/10000000 -15371385/10000000 -4985314/10000000 -9692660/10000000 18760108/10000000 "
                       "415560/10000000 556434/10000000 -2040259/10000000 10572252/10000000"))
        << exiv.toStdString();
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.AsShotWhiteXY")), QStringLiteral("3127/10000 3290/10000"));
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.UniqueCameraModel")), QStringLiteral("Velmora"));
    QString digestBytes;
    // exiv2 prints a byte field as decimal numbers with spaces between them. The cast to uchar
    // keeps bytes above 127 from turning negative, so 0xFF becomes 255 and not -1.
    for (const char byte : expectedDigest(*scan.bitmap, 3)) digestBytes += QString::number(uchar(byte)) + QLatin1Char(' ');
    EXPECT_EQ(exivValue(exiv, QStringLiteral("Exif.Image.RawImageDigest")), digestBytes.trimmed()) << exiv.toStdString();

    QString identified;
    NqvTestEnv::runTool(QStringLiteral("raw-identify"), {QStringLiteral("-v"), plain("scan.dng")}, &identified);
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Image size:\\s+320 x 200")))) << identified.toStdString();
    EXPECT_TRUE(identified.contains(QRegularExpression(QStringLiteral("Raw colors:\\s+3")))) << identified.toStdString();

    // Read back: the main image, the infrared image in directory 1.
    EXPECT_TRUE(dng.isFileOfType(url("scan.dng"), nullptr));
    // Layout 2 goes with the infrared image in directory 1. With a reduced copy in between, the
    // infrared moves to directory 2 and the layout is 3, as the ten-million-pixel test shows.
    EXPECT_EQ(dng.getStoredImageLayout(url("scan.dng")), 2);
    std::unique_ptr<CqvBitmapBase> loaded(dng.loadBitmap(url("scan.dng"), 0));
    EXPECT_EQ(differences(*scan.bitmap, loaded.get(), 3), 0);
    // A new reader opens the infrared, so the result cannot rest on anything the saving object
    // still holds.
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

// The thumbnail directory comes first in the file but its rows are written last: they must be the
// scaled picture (not the zero rows that stand in for it meanwhile), with the resolution the
// scaling gives, on the one-step path of small scans and the two-step path of large ones.
TEST_F(LinearDngTest, ThumbnailHoldsTheScaledPictureAndItsResolution)
{
    // `thumbnailWidth` is written out per case, while the height is only checked through the rule
    // that the longer side is 256.
    struct SqvCase
    {
        const char* name;
        int width;
        int height;
        bool grey;
        int thumbnailWidth;
    };
    // The longer side always becomes 256: 2600 x 400 gives a width of 256, and 400 x 2600 gives
    // 400 x 256 / 2600, about 39. Both orientations occur, so a scale taken from the wrong side
    // would show.
    const SqvCase cases[] = {{"small colour", 300, 200, false, 256}, {"large colour", 2600, 400, false, 256},
        {"large grey", 400, 2600, true, 39}};
    for (const SqvCase& c : cases) {
        std::unique_ptr<CqvBitmapBase> bitmap;
        if (c.grey) {
            auto grey = std::make_unique<CqvBitmapT<G16>>();
            ASSERT_TRUE(grey->createBitmap(CqvSizeT<int>(c.width, c.height), EqvColorMode(1), 0));
            // 32896 is 128 x 257, which is exactly 128 in 8 bits. A uniform picture keeps its
            // value whatever the scaling filter does, so a row of zeros left in the file stands
            // out.
            grey->fill(G16 {{32896}});
            bitmap = std::move(grey);
        } else {
            auto colour = std::make_unique<CqvBitmapT<RGB16>>();
            ASSERT_TRUE(colour->createBitmap(CqvSizeT<int>(c.width, c.height), EqvColorMode(3), 0));
            colour->fill(RGB16 {{65535, 32896, 0}});
            bitmap = std::move(colour);
        }
        // Two different resolutions show whether each axis is scaled by itself. For 2600 x 400 the
        // thumbnail should have about 394 dpi across, 4000 x 256 / 2600.
        bitmap->setResolutionUnchecked(qMakePair(4000.0, 2000.0));
        bitmap->setExif(ownRawScanExif());
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) + ".dng";
        CqvLogCapture log;
        ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmap(url(name), *bitmap)) << c.name << log.text().toStdString();
        std::unique_ptr<CqvBitmapBase> thumbnail(CqvImageFileLinearDNG().loadThumbnail(url(name), 0));
        ASSERT_TRUE(thumbnail) << c.name;
        EXPECT_EQ(thumbnail->getWidth(), c.thumbnailWidth) << c.name;
        EXPECT_EQ(qMax(thumbnail->getWidth(), thumbnail->getHeight()), 256) << c.name;
        const double scale = double(thumbnail->getWidth()) / c.width;
        EXPECT_NEAR(thumbnail->getResolutionX(), 4000.0 * scale, 4000.0 * scale * 1e-3) << c.name;
        // Uses the real ratio of the heights, since rounding to whole pixels makes it differ from
        // that of the widths: 39/400 against 256/2600. The tolerance of 1 dpi allows for the same
        // rounding.
        EXPECT_NEAR(thumbnail->getResolutionY(), 2000.0 * thumbnail->getHeight() / c.height, 1.0) << c.name;
        // Read back as 8-bit grey or 8-bit colour (a grey picture then in its first channel).
        const auto* rgb = CqvBitmapT<RGBA8>::castFrom(thumbnail.get());
        const auto* grey = CqvBitmapT<G8>::castFrom(thumbnail.get());
        ASSERT_TRUE(rgb || grey) << c.name;
        // The three filled values in 8 bits: 65535 becomes 255, 32896 becomes 128 and 0 stays 0.
        // For the grey case all three entries are 128, though only the first is compared.
        const int expected[3] = {c.grey ? 128 : 255, 128, c.grey ? 128 : 0};
        int wrong = 0;
        for (int y = 0; y < thumbnail->getHeight(); ++y)
            for (int x = 0; x < thumbnail->getWidth(); ++x)
                for (int k = 0; k < (c.grey ? 1 : 3); ++k) {
                    const int got = grey ? grey->getLineRef(y).get()[x][0] : rgb->getLineRef(y).get()[x][k];
                    // One step of difference is allowed for rounding from 16 to 8 bits.
                    wrong += std::abs(got - expected[k]) > 1;
                }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST_F(LinearDngTest, TenMillionPixelsWithRoDiRUPutInfraredInDirectoryTwo)
{
    // 4001 x 2500 is 10,002,500 pixels, just above the ten million that a main image must exceed
    // before a reduced copy gets its own role.
    SqvRawScan scan(4001, 2500);
    CqvImageFileLinearDNG dng;
    ASSERT_TRUE(dng.saveBitmapIR(url("big.dng"), *scan.bitmap, scan.ir.get()));
    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("big.dng"));
    for (const int key : {0, 1, 2, 3}) EXPECT_EQ(map.count(key), 1u) << key;
    ASSERT_EQ(map.count(EqvDngSubImage_RoDiRU), 1u);
    const SqvDirectoryFacts reduced = factsOf(plain("big.dng"), map.at(EqvDngSubImage_RoDiRU));
    EXPECT_EQ(reduced.bits, 8);
    // The copy aims at 1.5 million pixels. Whole-pixel sides cannot hit that exactly, so one
    // percent, 15,000 pixels, is allowed either way.
    EXPECT_NEAR(double(reduced.width) * double(reduced.length), 1500000.0, 15000.0);
    // The reduced copy takes directory 1, so the infrared image follows one place later than in a
    // small scan.
    EXPECT_EQ(map.at(EqvDngSubImage_Infrared).directory, 2);
    EXPECT_EQ(dng.getStoredImageLayout(url("big.dng")), 3);
    EXPECT_TRUE(flagOf(CqvImageFileLinearDNG().loadImageInformation(url("big.dng"), 0), "HasRoDiRU"));
    std::unique_ptr<CqvBitmapBase> ir(CqvImageFileLinearDNG().loadBitmapIR(url("big.dng"), 0));
    EXPECT_EQ(differences(*scan.ir, ir.get(), 1), 0);
}

// A grey picture has no colours to convert, so the colour matrix and the white point must be
// absent. The version tag must still be there, as the file would not count as a DNG without it.
TEST_F(LinearDngTest, GreyScanHasNoColourTagsAndReadsBackGrey)
{
    if (!NqvTestEnv::hasTool("exiv2")) GTEST_SKIP() << "exiv2 missing";
    auto grey = rampBitmap<G16>(90, 60, 1);
    grey->setExif(ownRawScanExif());
    CqvImageFileLinearDNG dng;
    ASSERT_TRUE(dng.saveBitmap(url("grey.dng"), *grey));
    QString exiv;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pa"), plain("grey.dng")}, &exiv);
    EXPECT_FALSE(exiv.contains(QLatin1String("ColorMatrix1"))) << exiv.toStdString();
    EXPECT_FALSE(exiv.contains(QLatin1String("AsShotWhiteXY"))) << exiv.toStdString();
    EXPECT_TRUE(exiv.contains(QLatin1String("DNGVersion"))) << exiv.toStdString();
    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("grey.dng"));
    ASSERT_EQ(map.count(EqvDngSubImage_Main), 1u);
    const SqvDirectoryFacts main = factsOf(plain("grey.dng"), map.at(EqvDngSubImage_Main));
    // 34892 is the photometric value for linear raw. It applies to the grey main image as well,
    // with one sample per pixel instead of three.
    EXPECT_EQ(main.photometric, 34892);
    EXPECT_EQ(main.samples, 1);

    const CqvBitmapHead head = CqvImageFileLinearDNG().loadImageInformation(url("grey.dng"), 0);
    EXPECT_EQ(int(head.getColorMode()), 1);
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileLinearDNG().loadBitmap(url("grey.dng"), 0));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(int(loaded->getColorMode()), 1);
    EXPECT_EQ(differences(*grey, loaded.get(), 1), 0);
}

// A linear DNG as another program writes it: the main image in IFD0, no own maker note.
SqvFixture foreignLinearDng(bool withDngVersion, uint16_t photometric = 34892)
{
    SqvFixture f;
    f.width = 48;
    f.height = 32;
    f.bits = 16;
    // Linear raw has three samples per pixel. A colour-filter image, 32803, has one, since each of
    // its pixels records a single colour.
    f.samples = photometric == 34892 ? 3 : 1;
    f.photometric = photometric;
    f.rowsPerStrip = 8;
    // A ramp that differs in x, y and channel. Its largest value, at x 47, y 31 and channel 2, is
    // 2000 + 14100 + 6200 + 10000 = 32300, so it stays within 16 bits.
    f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return 2000u + x * 300u + y * 200u + s * 5000u; };
    // Both values are captured by copy, because the fixture runs this function only after
    // foreignLinearDng has returned.
    f.extraTags = [withDngVersion, photometric](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_MAKE, "Other");
        TIFFSetField(tiff, TIFFTAG_MODEL, "Maker");
        TIFFSetField(tiff, TIFFTAG_UNIQUECAMERAMODEL, "Other Maker");
        if (withDngVersion) {
            const uint8_t version[4] = {1, 4, 0, 0};
            TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
        }
        if (photometric == 32803) {
            const uint16_t repeat[2] = {2, 2};
            const uint8_t pattern[4] = {0, 1, 1, 2};
            TIFFSetField(tiff, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
            TIFFSetField(tiff, TIFFTAG_CFAPATTERN, 4, pattern);
        }
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 200.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 200.0f);
    };
    return f;
}

TEST_F(LinearDngTest, ForeignLinearDngDevelopsThroughLibRaw)
{
    ASSERT_TRUE(writeTiff(plain("other.dng"), foreignLinearDng(true)));
    CqvImageFileLinearDNG dng;
    EXPECT_TRUE(dng.isFileOfType(url("other.dng"), nullptr));
    // The connection is made before the load, so the first signal is caught as well; it has to
    // report 0 percent.
    std::vector<int> progress;
    QObject::connect(dng.getImportProgress(), &CqvImportProgress::signalNewImageData,
        [&progress](int percent) { progress.push_back(percent); });
    std::unique_ptr<CqvBitmapBase> loaded(dng.loadBitmap(url("other.dng"), 0));
    ASSERT_TRUE(loaded);
    // The developed picture comes back with three samples per pixel, unlike the program's own
    // colour scans, which load with four.
    const auto* rgb = CqvBitmapT<RGB16>::castFrom(loaded.get());
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->getWidth(), 48);
    EXPECT_EQ(rgb->getHeight(), 32);
    EXPECT_EQ(int(rgb->getColorMode()), 3);
    EXPECT_TRUE(rgb->getProfile().getDescription().contains(QLatin1String("Adobe"), Qt::CaseInsensitive))
        << rgb->getProfile().getDescription().toStdString();
    EXPECT_DOUBLE_EQ(rgb->getResolutionX(), 200.0);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_FALSE(flagOf(CqvImageFileLinearDNG().loadImageInformation(url("other.dng"), 0), "IsHDR"));
    // Layout 0: the file has none of the arrangements that the program writes itself, so no
    // infrared or reduced copy is expected in it.
    EXPECT_EQ(dng.getStoredImageLayout(url("other.dng")), 0);

    // Without DNGVersion no DNG reader takes it, and a colour-filter main image is no linear DNG.
    ASSERT_TRUE(writeTiff(plain("noversion.dng"), foreignLinearDng(false)));
    EXPECT_FALSE(CqvImageFileLinearDNG().isFileOfType(url("noversion.dng"), nullptr));
    ASSERT_TRUE(writeTiff(plain("cfa.tif"), foreignLinearDng(true, 32803)));
    EXPECT_FALSE(CqvImageFileLinearDNG().isFileOfType(url("cfa.tif"), nullptr));
    EXPECT_EQ(CqvSingleton<CqvImageFileList>::instance().getImageFileType(url("cfa.tif"), 0), 21);
}

// The linear Adobe RGB numbers (0 .. 65535) of a developed pixel as an 8-bit sRGB colour.
std::array<double, 3> srgbOfLinearAdobe(const CqvPixelT<unsigned short, 3, 65535>& pixel)
{
    // Each row adds up to 1, so neutral colours stay neutral: equal red, green and blue come out
    // equal. The input must be linear, because the matrix is applied before the tone curve.
    static const double adobeToSrgb[3][3] = {
        {1.39835, -0.39835, 0.0}, {0.0, 1.0, 0.0}, {0.0, -0.04294, 1.04294}};
    std::array<double, 3> srgb {};
    for (int i = 0; i < 3; ++i) {
        double v = 0.0;
        for (int j = 0; j < 3; ++j) v += adobeToSrgb[i][j] * pixel[j] / 65535.0;
        // Colours outside sRGB are cut off before the curve. A pure green, for instance, gives
        // -0.39835 in red, and a power of a negative number would not be a usable value.
        v = std::clamp(v, 0.0, 1.0);
        // The sRGB curve: a straight line near black and a power function above it. A linear 0.5
        // becomes about 0.735, or 187.5 on the scale to 255.
        srgb[size_t(i)] = 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055);
    }
    return srgb;
}

// A camera's linear DNG (camera-native values, ColorMatrix1 under D65, AsShotNeutral), held as
// the camera held it: the head describes the developed picture (Adobe RGB, upright, the capture
// tags with the orientation done), and the developed picture is the chart the camera saw,
// upright, with the capture tags.
TEST_F(LinearDngTest, ACameraLinearDngDevelopsUprightInAdobeRgbWithItsCaptureData)
{
    using namespace NqvCameraDng;
    // Where the upright picture's patch 0 (upper left of the chart) lies after each orientation.
    const struct
    {
        uint16_t orientation;
        // Set for the quarter turns, 6 and 8, which swap the sides: the stored 600 x 400 then
        // gives a picture of 400 x 600.
        bool upright;
    } cases[] = {{1, false}, {6, true}, {8, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString name = QStringLiteral("camera-%1.dng").arg(c.orientation);
        SqvCameraDng camera;
        camera.width = 600;
        camera.height = 400;
        camera.orientation = c.orientation;
        ASSERT_TRUE(writeCameraDng(plain(name), camera));
        ASSERT_EQ(CqvSingleton<CqvImageFileList>::instance().getImageFileType(url(name), 0), CqvImageFileLinearDNG::kTypeId);
        const int width = c.upright ? 400 : 600;
        const int height = c.upright ? 600 : 400;

        const CqvBitmapHead head = CqvSingleton<CqvImageFileList>::instance().loadImageInformation(url(name));
        EXPECT_EQ(head.getWidth(), width);
        EXPECT_EQ(head.getHeight(), height);
        EXPECT_EQ(head.getBitsPerChannel(), 16);
        EXPECT_TRUE(head.getProfile().getDescription().contains(QLatin1String("Adobe"), Qt::CaseInsensitive))
            << head.getProfile().getDescription().toStdString();
        // The turn has already been applied, so the tag must say 1; with 6 left in place, a later
        // viewer would turn the picture a second time.
        EXPECT_EQ(CqvImageFileList::getOrientation(head.getExif()), 1);
        EXPECT_EQ(head.getExif().getValueText(271), QLatin1String(kMake));

        // As the plug-in loads it: the reader's own load, no turn by the list.
        CqvImageFileLinearDNG dng;
        std::unique_ptr<CqvBitmapBase> loaded(dng.loadBitmap(url(name), 0));
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->getWidth(), width);
        ASSERT_EQ(loaded->getHeight(), height);
        const CqvExif& exif = loaded->getExif();
        EXPECT_EQ(CqvImageFileList::getOrientation(exif), 1);
        EXPECT_EQ(exif.getValueText(272), QLatin1String(kModel));
        EXPECT_EQ(exif.getValueText(315), QLatin1String(kArtist));
        EXPECT_EQ(exif.getValueText(36867), QLatin1String(kDateTimeOriginal));
        EXPECT_NEAR(exif.getDoubleByTag(33437), 5.6, 1e-6);

        // The chart seen upright: for orientation 6 the stored upper left lies upper right, for 8
        // lower left, for 3 lower right.
        double worst = 0.0;
        double sum = 0.0;
        QString report;
        for (int p = 0; p < 24; ++p) {
            // The centre is given in the stored, unturned picture; the switch below carries it
            // over to the upright one.
            const std::array<int, 2> at = patchCentre(p, 600, 400);
            int x = at[0];
            int y = at[1];
            // For the stored point (100, 50), orientation 6 gives (349, 100), 8 gives (50, 499)
            // and 3 gives (499, 349). make_tuple copies both new values before x and y are
            // assigned, so neither is overwritten too early.
            switch (c.orientation) {
            case 6: std::tie(x, y) = std::make_tuple(399 - y, x); break;
            case 8: std::tie(x, y) = std::make_tuple(y, 599 - x); break;
            case 3: std::tie(x, y) = std::make_tuple(599 - x, 399 - y); break;
            default: break;
            }
            CqvPixelT<unsigned short, 3, 65535> pixel;
            loaded->getPixel(CqvPointT<int>(x, y), pixel);
            const std::array<double, 3> srgb = srgbOfLinearAdobe(pixel);
            const double e = deltaE00(srgb, chartSrgb()[size_t(p)]);
            worst = std::max(worst, e);
            sum += e;
            report += QStringLiteral(" %1:(%2,%3,%4)").arg(p).arg(srgb[0], 0, 'f', 0).arg(srgb[1], 0, 'f', 0).arg(srgb[2], 0, 'f', 0);
        }
        // The worst of the 24 patches decides, not the mean, so a single patch that is off or a
        // swapped pair cannot hide behind the others.
        EXPECT_LT(worst, 1.0) << "mean " << sum / 24 << report.toStdString();

        // Every file that carries Exif carries the capture data.
        if (c.orientation != 6 || !NqvTestEnv::hasTool(QStringLiteral("exiv2"))) continue;
        // The JPEG writer takes 8-bit pictures, as the chain hands it one.
        CqvBitmapT<RGBA8> eightBit;
        // No samples are written into this bitmap; only the metadata copied next is of interest.
        ASSERT_TRUE(eightBit.createBitmap(loaded->getSize(), EqvColorMode(3), 0));
        eightBit.setExif(loaded->getExif());
        eightBit.setResolution(qMakePair(300.0, 300.0));
        ASSERT_TRUE(CqvImageFileJPG().saveBitmap(url("developed.jpg"), eightBit));
        ASSERT_TRUE(CqvImageFileTIF().saveBitmap(url("developed.tif"), *loaded));
        const QString source = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pa"), plain(name)});
        for (const char* file : {"developed.jpg", "developed.tif"}) {
            const QString written = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pa"), plain(file)});
            for (const char* key : {"Exif.Image.Make", "Exif.Image.Model", "Exif.Image.Artist", "Exif.Image.Copyright",
                     "Exif.Image.ImageDescription", "Exif.Photo.DateTimeOriginal", "Exif.Photo.ExposureTime",
                     "Exif.Photo.FNumber", "Exif.Photo.ISOSpeedRatings", "Exif.Photo.FocalLength"}) {
                const QString wanted = exivValue(source, QLatin1String(key));
                // Without this check, a key missing from both the source and the written file
                // would compare as equal.
                EXPECT_FALSE(wanted.isEmpty()) << key;
                EXPECT_EQ(exivValue(written, QLatin1String(key)), wanted) << file << " " << key << "\n" << written.toStdString();
            }
            EXPECT_EQ(exivValue(written, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("top, left")) << file;
        }
    }
}

// A camera's linear DNG without a thumbnail of its own: the light table's thumbnail is the
// picture as it is developed, upright and in its colours, not the camera's own values; the
// reader's preview and thumbnail are the developed picture too.
TEST_F(LinearDngTest, ACameraLinearDngWithoutAThumbnailHasTheDevelopedPictureAsItsThumbnail)
{
    using namespace NqvCameraDng;
    // Orientation 6 makes the picture 400 x 600 when upright, so undeveloped or unturned data
    // would already fail on its size.
    SqvCameraDng camera;
    camera.width = 600;
    camera.height = 400;
    camera.orientation = 6;
    camera.thumbnail = false;
    const QString name = QStringLiteral("camera-without-thumbnail.dng");
    ASSERT_TRUE(writeCameraDng(plain(name), camera));
    ASSERT_EQ(CqvSingleton<CqvImageFileList>::instance().getImageFileType(url(name), 0), CqvImageFileLinearDNG::kTypeId);

    CqvImageFileLinearDNG dng;
    std::unique_ptr<CqvBitmapBase> developed(dng.loadBitmap(url(name), 0));
    ASSERT_TRUE(developed);
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "thumbnail");
        // Each round has its own reader, separate from the one that made the reference picture, so
        // nothing loaded before can stand in for the result.
        CqvImageFileLinearDNG reader;
        std::unique_ptr<CqvBitmapBase> stand(
            preview ? reader.loadPreviewBitmap(url(name), 0) : reader.loadThumbnail(url(name), 0));
        ASSERT_TRUE(stand);
        // Both come in full size here, which allows the samples to be compared point by point
        // without scaling.
        ASSERT_EQ(stand->getSize(), developed->getSize());
        CqvPixelT<unsigned short, 3, 65535> a;
        CqvPixelT<unsigned short, 3, 65535> b;
        for (int p = 0; p < 24; ++p) {
            // The points only need to be spread over the upright picture. Both bitmaps are read at
            // the same place, so they need not meet the chart's patches.
            const std::array<int, 2> at = patchCentre(p, 400, 600);
            developed->getPixel(CqvPointT<int>(at[0], at[1]), a);
            stand->getPixel(CqvPointT<int>(at[0], at[1]), b);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(b[c], a[c]) << "patch " << p << ", channel " << c;
        }
    }

    std::unique_ptr<CqvZRXThumbnailResult> result(CqvSingleton<CqvImageFileList>::instance().loadZRXThumbnail(url(name)));
    ASSERT_TRUE(result && result->thumbnail);
    const CqvBitmapBase& thumbnail = *result->thumbnail;
    // The result reports the size of the full picture, already upright, and not that of the
    // thumbnail.
    EXPECT_EQ(result->width, 400);
    EXPECT_EQ(result->height, 600);
    ASSERT_NEAR(double(thumbnail.getWidth()) / thumbnail.getHeight(), 400.0 / 600.0, 0.01);
    EXPECT_TRUE(thumbnail.getProfile().getDescription().contains(QLatin1String("Adobe"), Qt::CaseInsensitive))
        << thumbnail.getProfile().getDescription().toStdString();
    // The upright chart: stored row 0 is the upright picture's right column.
    double worst = 0.0;
    QString report;
    for (int p = 0; p < 24; ++p) {
        const std::array<int, 2> at = patchCentre(p, 600, 400);
        // First turned as for orientation 6, then scaled to the thumbnail. The stored point (300,
        // 100) is (299, 300) upright, and in a thumbnail of 200 x 300 that is (149, 150).
        const int x = (399 - at[1]) * thumbnail.getWidth() / 400;
        const int y = at[0] * thumbnail.getHeight() / 600;
        CqvPixelT<unsigned short, 3, 65535> pixel;
        thumbnail.getPixel(CqvPointT<int>(x, y), pixel);
        const std::array<double, 3> srgb = srgbOfLinearAdobe(pixel);
        worst = std::max(worst, deltaE00(srgb, chartSrgb()[size_t(p)]));
        report += QStringLiteral(" %1:(%2,%3,%4)").arg(p).arg(srgb[0], 0, 'f', 0).arg(srgb[1], 0, 'f', 0).arg(srgb[2], 0, 'f', 0);
    }
    // The limit is wider than the 1.0 used for the full picture, since these samples come from a
    // scaled copy.
    EXPECT_LT(worst, 1.5) << report.toStdString();
}

// Directories with tags only (libtiff writes one empty strip for each); `subIfds` of them follow
// as sub-directories of the one before.
struct SqvTagOnlyDirectory
{
    // The order of the fields is that of the brace lists in the tests: {256, 160, 1, 300.0f, 1} is
    // a reduced image of 256 x 160 at 300 dpi, and the one directory after it becomes its SubIFD.
    uint32_t width;
    uint32_t height;
    uint32_t subfile;
    float resolution = 300.0f;
    uint16_t subIfds = 0;
    uint16_t photometric = 34892;
    uint16_t unit = 0; // no resolution unit tag
};

bool writeTagOnlyTiff(const QString& plainPath, const std::vector<SqvTagOnlyDirectory>& directories)
{
    TiffPtr tiff(TIFFOpen(QFile::encodeName(plainPath).constData(), "w"));
    if (!tiff) return false;
    for (const SqvTagOnlyDirectory& d : directories) {
        TIFFSetField(tiff.get(), TIFFTAG_SUBFILETYPE, d.subfile);
        TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, d.width);
        TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, d.height);
        TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        // One sample for photometric 1 and three for everything else. The casts are needed because
        // TIFFSetField takes untyped arguments and must be given the type it expects.
        TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, uint16_t(d.photometric == 1 ? 1 : 3));
        TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, d.photometric);
        TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, d.height);
        TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, d.resolution);
        TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, d.resolution);
        if (d.unit) TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, d.unit);
        if (d.subIfds) {
            // The zeros only reserve the entries. libtiff replaces them with the real offsets as
            // the next `subIfds` directories are written, which is why those must follow directly
            // in the list.
            std::vector<uint64_t> offsets(d.subIfds, 0);
            TIFFSetField(tiff.get(), TIFFTAG_SUBIFD, d.subIfds, offsets.data());
        }
        // Writes the current directory and starts an empty one, so every tag has to be set anew on
        // each pass.
        if (!TIFFWriteDirectory(tiff.get())) return false;
    }
    return true;
}

// Makes a role comparable as one text: "4001x2500" from the tags 256 and 257, the image's width
// and length, or "-" if the role was not assigned.
QString sizeOf(const SqvDngSubImageMap& map, int key)
{
    const auto found = map.find(key);
    if (found == map.end()) return QStringLiteral("-");
    return QStringLiteral("%1x%2").arg(found->second.tags.getInt64ByTag(256)).arg(found->second.tags.getInt64ByTag(257));
}

TEST_F(LinearDngTest, ReducedImagesTakeTheirRolesBySize)
{
    struct Case
    {
        const char* name;
        std::vector<SqvTagOnlyDirectory> directories;
        const char* main;
        const char* roDiRU;
        const char* thumbnail;
    };
    // The reduced copy may be up to one percent away from 1.5 million pixels: 1515 x 1000 is
    // 1,515,000 and just passes, while 31 x 48871 is 1,515,001 and one pixel too many. A reduced
    // image that does not qualify becomes the thumbnail.
    const Case cases[] = {
        // exactly 10,000,000 main pixels: the 1.5-million copy is no RoDiRU
        {"main10M", {{4000, 2500, 0}, {1500, 1000, 1}}, "4000x2500", "-", "1500x1000"},
        {"within", {{4001, 2500, 0}, {1515, 1000, 1}}, "4001x2500", "1515x1000", "-"},
        {"beyond", {{4001, 2500, 0}, {31, 48871, 1}}, "4001x2500", "-", "31x48871"},
        {"both", {{256, 160, 1, 300.0f, 1}, {4001, 2500, 0}, {1500, 1000, 1}}, "4001x2500", "1500x1000", "256x160"},
        // NewSubFileType 65537 counts as reduced; other types and photometric values are left out
        {"others", {{4001, 2500, 0}, {200, 100, 65537}, {300, 200, 2}, {400, 300, 1, 300.0f, 0, 5}}, "4001x2500", "-", "200x100"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".dng");
        ASSERT_TRUE(writeTagOnlyTiff(plain(name), c.directories)) << c.name;
        const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url(name));
        EXPECT_EQ(sizeOf(map, EqvDngSubImage_Main), QString::fromLatin1(c.main)) << c.name;
        EXPECT_EQ(sizeOf(map, EqvDngSubImage_RoDiRU), QString::fromLatin1(c.roDiRU)) << c.name;
        EXPECT_EQ(sizeOf(map, EqvDngSubImage_Thumbnail), QString::fromLatin1(c.thumbnail)) << c.name;
    }
}

TEST_F(LinearDngTest, AddressesAndResolutionsOfTheWalk)
{
    // IFD0 thumbnail with the main image as its SubIFD, then the infrared image: directory 1.
    ASSERT_TRUE(writeTagOnlyTiff(plain("walk.dng"),
        {{256, 160, 1, 300.0f, 1}, {4001, 2500, 0, 0.0f}, {1515, 1000, 1, 0.0f}, {4001, 2500, 4, 300.0f, 0, 1}}));
    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("walk.dng"));
    ASSERT_EQ(map.count(EqvDngSubImage_Main), 1u);
    // The SubIFD shares the number of its parent and does not move the count on, so the copy after
    // it is directory 1 and the infrared image 2.
    EXPECT_EQ(map.at(EqvDngSubImage_Main).directory, 0);
    EXPECT_NE(map.at(EqvDngSubImage_Main).subDirectoryOffset, 0u);
    EXPECT_EQ(map.at(EqvDngSubImage_RoDiRU).directory, 1);
    EXPECT_EQ(map.at(EqvDngSubImage_Infrared).directory, 2);
    EXPECT_EQ(sizeOf(map, EqvDngSubImage_Main), QStringLiteral("4001x2500"));
    EXPECT_EQ(CqvImageFileLinearDNG().getStoredImageLayout(url("walk.dng")), 3);

    // Resolutions of 0: the main image reads at 72 dpi times the integer size ratio, its copy at 72.
    QPair<double, double> resolution;
    CqvSizeT<int> size;
    // The integer ratio is 2 on both axes, from 4001 / 1515 and 2500 / 1000. This gives the main
    // image 2 x 72 = 144 dpi below, while the copy has 72.
    ASSERT_TRUE(CqvImageFileLinearDNG().readSecondDirectorySize(url("walk.dng"), resolution, size));
    EXPECT_EQ(size.width, 1515);
    EXPECT_DOUBLE_EQ(resolution.first, 72.0);
    const CqvBitmapHead head = CqvImageFileLinearDNG().loadImageInformation(url("walk.dng"), 0);
    EXPECT_DOUBLE_EQ(head.getResolutionX(), 144.0);
    EXPECT_DOUBLE_EQ(head.getResolutionY(), 144.0);

    // XResolution 1, or any value without a unit, as tools write a DNG that knows none: 72 dpi,
    // not a picture of 3000 inches.
    ASSERT_TRUE(writeTagOnlyTiff(plain("one.dng"), {{3000, 2000, 0, 1.0f}}));
    EXPECT_DOUBLE_EQ(CqvImageFileLinearDNG().loadImageInformation(url("one.dng"), 0).getResolutionX(), 72.0);
    ASSERT_TRUE(writeTagOnlyTiff(plain("unitless.dng"), {{3000, 2000, 0, 300.0f, 0, 34892, RESUNIT_NONE}}));
    EXPECT_DOUBLE_EQ(CqvImageFileLinearDNG().loadImageInformation(url("unitless.dng"), 0).getResolutionX(), 72.0);

    // A copy taller than the main image has a height ratio of 0, which counts as 1.
    ASSERT_TRUE(writeTagOnlyTiff(plain("wide.dng"), {{100000, 101, 0}, {1515, 1000, 1, 0.0f}}));
    // The copy has no resolution of its own, so it is derived from the main image's 300 dpi.
    // Across, 100000 / 1515 is 66 and gives 300 / 66; down, 101 / 1000 is 0 as an integer, so 300
    // is left as it is.
    ASSERT_TRUE(CqvImageFileLinearDNG().readSecondDirectorySize(url("wide.dng"), resolution, size));
    EXPECT_DOUBLE_EQ(resolution.first, 300.0 / 66.0);
    EXPECT_DOUBLE_EQ(resolution.second, 300.0);
}

// A digest the hash library could not make, as when it refuses MD5.
class DigestlessDng : public CqvImageFileLinearDNG
{
public:
    // The base version is still called, so anything else it does takes place as usual; only its
    // result is dropped. The empty array is how the save learns that there is no digest.
    QByteArray rawImageDigest() override
    {
        CqvImageFileLinearDNG::rawImageDigest();
        return QByteArray();
    }
};

TEST_F(LinearDngTest, FailedSaveLeavesTheTargetAsItWas)
{
    // Short text that is no DNG at all, so any byte the failed save put into the target would
    // show.
    const QByteArray before("the old file");
    struct Case
    {
        const char* name;
        std::unique_ptr<CqvBitmapT<RGB16>> bitmap;
        std::unique_ptr<CqvBitmapBase> ir;
        bool digestless;
    };
    // The cases are added one by one because they own their bitmaps and can only be moved; an
    // initializer list would have to copy them. A null infrared stands for a scan without one.
    std::vector<Case> cases;
    // A strip of one pixel's width has no thumbnail of 256 pixels on its longer side.
    cases.push_back({"thumbnail", rampBitmap<RGB16>(1, 1000, 3), nullptr, false});
    // Colour infrared cannot become the 16-bit grey directory.
    cases.push_back({"infrared", rampBitmap<RGB16>(64, 40, 3), rampBitmap<RGB16>(64, 40, 3), false});
    // A file without its digest would fail every check of it.
    cases.push_back({"digest", rampBitmap<RGB16>(64, 40, 3), nullptr, true});
    for (Case& c : cases) {
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".dng");
        ASSERT_TRUE(NqvTestEnv::writeFile(plain(name), before));
        // Held as the base type in both cases, so the save reaches the overridden digest only
        // through the virtual call.
        std::unique_ptr<CqvImageFileLinearDNG> dng(c.digestless ? new DigestlessDng : new CqvImageFileLinearDNG);
        // The three cases fail for different reasons: the thumbnail, the infrared image and the
        // digest. The same result is required of each: the old bytes in the target and no working
        // file beside it.
        EXPECT_FALSE(dng->saveBitmapIR(url(name), *c.bitmap, c.ir.get())) << c.name;
        EXPECT_EQ(NqvTestEnv::readFile(plain(name)), before) << c.name;
        EXPECT_TRUE(leftovers().isEmpty()) << c.name;
    }
}
} // namespace
