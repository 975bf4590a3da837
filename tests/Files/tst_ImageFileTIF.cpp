/*
 * Writes small TIFF files into a temporary directory, loads them through CqvImageFileTIF and
 * compares pixels, sizes, colour modes and log lines with what was written. Sound files come from
 * writeTiff, driven by an SqvFixture whose sample function supplies the stored values and is then
 * asked again for the expected ones. Contradictory files are made by patching the bytes of a
 * written file or by laying out header and directory by hand. Log captures are opened ahead of the
 * load they watch, because many tests count the exact lines a refusal leaves. The tests that bound
 * memory run their bodies in a capped process.
 */
#include "Colour/qvMemBufferT.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "qvTestEnv.h"
#include "qvCappedProcess.h"
#include "qvTiffFixtures.h"
#include "qvTiffStream.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace NqvTestPixels;

using namespace NqvTiffFixtures;

namespace {
// GoogleTest builds a new object of this class for each test, so each test starts with an empty
// directory and names can be reused between tests. The directory and its files go when that object
// is destroyed.
class TiffTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Loads with a fresh loader, so no crop rectangle, cancel flag or failure text carries over
    // from one call to the next. The caller owns the bitmap, which outlives the loader that made
    // it; the result is null when the file is refused.
    std::unique_ptr<CqvBitmapBase> load(const QString& plain)
    {
        CqvImageFileTIF tif;
        return std::unique_ptr<CqvBitmapBase>(tif.loadBitmap(fileUrl(plain), 0));
    }
    QTemporaryDir m_dir;
};

// ---- the signature test and the list ----

TEST_F(TiffTest, SignatureTakesClassicTiffOnly)
{
    CqvImageFileTIF tif;
    // The first four bytes hold the byte order, MM or II, and the number 42 ('*') in that order,
    // so the zero byte stands before the star in one case and behind it in the other. A '+' is 43
    // and must fail in both orders. The DNG case has a valid signature and is refused by its
    // extension, given in capitals.
    struct
    {
        const char* name;
        QByteArray bytes;
        bool expected;
    } cases[] = {
        {"a.tif", QByteArray("MM\0*", 4), true},
        {"b.tif", QByteArray("II*\0", 4), true},
        {"c.tif", QByteArray("II+\0", 4), false}, // BigTIFF, 43
        {"d.tif", QByteArray("MM\0+", 4), false},
        {"scan.DNG", QByteArray("II*\0", 4), false},
        {"e.tif", QByteArray("II", 2), false},
    };
    for (const auto& c : cases) {
        const QString plain = path(QString::fromLatin1(c.name));
        // Four-byte signatures are padded to 12 bytes, so those files are longer than the
        // signature alone. The two-byte case is left at two bytes to test a file that ends inside
        // its signature.
        ASSERT_TRUE(NqvTestEnv::writeFile(plain, c.bytes + QByteArray(c.bytes.size() == 4 ? 8 : 0, 0)));
        EXPECT_EQ(tif.isFileOfType(fileUrl(plain), nullptr), c.expected) << c.name;
        // The same answer must come from a header the caller has already read. The pointer carries
        // no length, so the two-byte case is left out here: reading a full signature from it would
        // run past the data.
        if (c.bytes.size() == 4)
            EXPECT_EQ(tif.isFileOfType(fileUrl(plain), reinterpret_cast<const uchar*>(c.bytes.constData())), c.expected)
                << c.name;
    }
    EXPECT_EQ(tif.getExtensions().size(), 2u);
}

TEST_F(TiffTest, ListDetectsAndLoadsTiff)
{
    SqvFixture f;
    ASSERT_TRUE(writeTiff(path("list.tif"), f));
    // The list picks the loader from the file itself, and 21 is the type number it must give for
    // TIFF. The load below goes through the list too, so detection and loading are checked as one
    // path.
    EXPECT_EQ(CqvImageFileList::instance().getImageFileType(fileUrl(path("list.tif")), 0), 21);
    std::unique_ptr<CqvBitmapBase> bitmap(CqvImageFileList::instance().loadBitmap(fileUrl(path("list.tif"))));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getWidth(), 8);
    EXPECT_EQ(at<RGBA8>(bitmap.get(), 3, 2, 0), int(f.sample(3, 2, 0)));
}

// ---- sample layouts ----

TEST_F(TiffTest, OneBitGreyInBothPolarities)
{
    for (const uint16_t photometric : {uint16_t(PHOTOMETRIC_MINISBLACK), uint16_t(PHOTOMETRIC_MINISWHITE)}) {
        SqvFixture f;
        // Eleven pixels take two bytes per row with five bits of padding, so a reader that ran on
        // from row to row without skipping the padding would go wrong from row 1 onwards.
        f.width = 11;
        f.bits = 1;
        f.photometric = photometric;
        f.sample = [](uint32_t x, uint32_t y, uint16_t) { return (x + y) & 1; };
        ASSERT_TRUE(writeTiff(path("bw.tif"), f));
        auto bitmap = load(path("bw.tif"));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode(1));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 11; ++x) {
                const bool set = (x + y) & 1;
                // A set bit is white when black is zero and black when white is zero. For pixel
                // (1,0), whose bit is set, the first file gives 255 and the second 0; for (0,0) it
                // is the other way round.
                const int expected = (set == (photometric == PHOTOMETRIC_MINISBLACK)) ? 255 : 0;
                ASSERT_EQ(at<RGBA8>(bitmap.get(), x, y, 0), expected) << photometric << " " << x << "," << y;
            }
        }
    }
}

TEST_F(TiffTest, FourBitGreyKeepsValuesAndRowStarts)
{
    // Six pixels fill three bytes exactly; seven need three and a half, so the row is padded to
    // four. With the odd width, the next row is right only if reading starts again on a byte
    // boundary.
    for (const uint32_t width : {6u, 7u}) {
        SqvFixture f;
        f.width = width;
        f.height = 5;
        f.bits = 4;
        // The 3 * y term makes neighbouring rows differ, so a row read from the wrong place shows
        // up. The values stay in 0 to 15, and the check below expects them unscaled: a stored 15
        // loads as 15, not 255.
        f.sample = [](uint32_t x, uint32_t y, uint16_t) { return (x + 3 * y) % 16; };
        ASSERT_TRUE(writeTiff(path("g4.tif"), f));
        auto bitmap = load(path("g4.tif"));
        ASSERT_TRUE(bitmap);
        for (uint32_t y = 0; y < 5; ++y)
            for (uint32_t x = 0; x < width; ++x)
                ASSERT_EQ(at<RGBA8>(bitmap.get(), int(x), int(y), 0), int((x + 3 * y) % 16)) << width << " " << x;
    }
}

// Samples below 8 bits are unpacked for grey and palettes only; one such sample per pixel of
// any other interpretation would be read as a byte per sample, past the end of each row.
TEST_F(TiffTest, SubByteSamplesOfOtherInterpretationsAreRefused)
{
    for (const uint16_t photometric :
        {uint16_t(PHOTOMETRIC_RGB), uint16_t(PHOTOMETRIC_SEPARATED), uint16_t(PHOTOMETRIC_CIELAB)}) {
        for (const uint16_t bits : {uint16_t(1), uint16_t(2), uint16_t(4)}) {
            SCOPED_TRACE(QStringLiteral("photometric %1, %2 bits").arg(photometric).arg(bits).toStdString());
            SqvFixture f;
            // A wide row makes the difference between packed and unpacked size large: 1001 one-bit
            // samples take 126 bytes, while a byte per sample would ask for 1001.
            f.width = 1001;
            f.height = 3;
            f.bits = bits;
            f.photometric = photometric;
            const QString name = QStringLiteral("sub%1_%2.tif").arg(photometric).arg(bits);
            ASSERT_TRUE(writeTiff(path(name), f));
            CqvLogCapture log;
            EXPECT_FALSE(load(path(name)));
            // Filtering by the file's URL keeps lines about other things out of the count. One
            // refused file must leave exactly one line, which names the sample layout as the
            // reason.
            const QStringList lines = log.lines().filter(fileUrl(path(name)));
            ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
            EXPECT_TRUE(lines[0].contains(QStringLiteral("%1 bits per sample with 1 samples per pixel are not supported").arg(bits)))
                << lines[0].toStdString();
        }
    }
}

TEST_F(TiffTest, PalettesBelowAndAbove256)
{
    for (const bool wide : {false, true}) {
        SqvFixture f;
        f.photometric = PHOTOMETRIC_PALETTE;
        for (int c = 0; c < 3; ++c) {
            f.colorMap[c].resize(256);
            // Colour maps hold 16-bit entries, but some files store 8-bit values in them. The wide
            // map uses the full range, so entry 0 is 255 * 257 = 65535 and must be scaled down to
            // 255. In the narrow map no entry exceeds 255, and the values must be taken as they
            // stand; scaling them down would leave nearly black colours.
            for (int i = 0; i < 256; ++i) f.colorMap[c][size_t(i)] = uint16_t(wide ? (255 - i) * 257 : (i + 50 * c) % 256);
        }
        ASSERT_TRUE(writeTiff(path("pal.tif"), f));
        auto bitmap = load(path("pal.tif"));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode(3));
        for (int c = 0; c < 3; ++c) {
            // One pixel is enough here: its stored sample is the index, and each channel has its
            // own map. The offset of 50 per channel in the narrow map shows up channels that are
            // swapped.
            const int index = int(f.sample(5, 1, 0));
            const int expected = wide ? 255 - index : (index + 50 * c) % 256;
            EXPECT_EQ(at<RGBA8>(bitmap.get(), 5, 1, c), expected) << wide << " " << c;
        }
    }
}

TEST_F(TiffTest, SixteenBitWhiteIsZeroAndPalette)
{
    SqvFixture f;
    f.bits = 16;
    f.photometric = PHOTOMETRIC_MINISWHITE;
    f.sample = [](uint32_t x, uint32_t y, uint16_t) { return x * 1000 + y * 7; };
    ASSERT_TRUE(writeTiff(path("w16.tif"), f));
    auto bitmap = load(path("w16.tif"));
    ASSERT_TRUE(bitmap);
    // The stored sample is 4 * 1000 + 3 * 7 = 4021, and white-is-zero turns it into 65535 - 4021 =
    // 61514 at full 16-bit depth.
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 4, 3, 0), 65535 - (4000 + 21));

    // The fixture is reused with its 16-bit samples, which now act as indices, so each channel's
    // map needs 65536 entries. Red rises, green falls and blue rises at half the rate, which makes
    // a swapped or truncated channel visible: index 4021 gives 4021, 61514 and 2010.
    f.photometric = PHOTOMETRIC_PALETTE;
    for (int c = 0; c < 3; ++c) {
        f.colorMap[c].resize(65536);
        for (int i = 0; i < 65536; ++i) f.colorMap[c][size_t(i)] = uint16_t(c == 0 ? i : c == 1 ? 65535 - i : i / 2);
    }
    ASSERT_TRUE(writeTiff(path("p16.tif"), f));
    bitmap = load(path("p16.tif"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 4, 3, 0), 4021);
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 4, 3, 1), 65535 - 4021);
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 4, 3, 2), 4021 / 2);
}

TEST_F(TiffTest, PlanarLabEqualsContiguous)
{
    SqvFixture f;
    f.width = 9;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_CIELAB;
    ASSERT_TRUE(writeTiff(path("lab.tif"), f));
    // Only the storage order changes between the two files: first the three samples of a pixel
    // side by side, then one plane per sample. The pixels are the same, so the hashes of the two
    // bitmaps must agree.
    f.planar = PLANARCONFIG_SEPARATE;
    ASSERT_TRUE(writeTiff(path("labp.tif"), f));
    auto contiguous = load(path("lab.tif"));
    auto planar = load(path("labp.tif"));
    ASSERT_TRUE(contiguous && planar);
    EXPECT_EQ(contiguous->getColorMode(), EqvColorMode(5));
    EXPECT_EQ(contiguous->getMD5Hash(), planar->getMD5Hash());
    // a and b are signed: stored 0 is the neutral 128.
    EXPECT_EQ(at<RGBA8>(contiguous.get(), 2, 1, 1), (int(f.sample(2, 1, 1)) + 128) & 0xFF);
    // Lightness is unsigned and is taken over as stored, while the other two channels are shifted
    // by 128 modulo 256: a stored 200, which is -56, becomes 72.
    EXPECT_EQ(at<RGBA8>(contiguous.get(), 2, 1, 0), int(f.sample(2, 1, 0)));
}

TEST_F(TiffTest, TiledRgbWithPartialTiles)
{
    SqvFixture f;
    f.width = 40;
    f.height = 37;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    // Tiles of 16 make a grid of 3 by 3 that covers 48 x 48 pixels. The last column of tiles holds
    // 8 image columns and the last row 5 image rows, so the padding in those tiles must be cut off
    // rather than run into the neighbouring pixels.
    f.tile = 16;
    ASSERT_TRUE(writeTiff(path("tiled.tif"), f));
    auto bitmap = load(path("tiled.tif"));
    ASSERT_TRUE(bitmap);
    for (uint32_t y = 0; y < f.height; ++y)
        for (uint32_t x = 0; x < f.width; ++x)
            for (uint16_t c = 0; c < 3; ++c)
                ASSERT_EQ(at<RGBA8>(bitmap.get(), int(x), int(y), c), int(f.sample(x, y, c))) << x << "," << y;
}

TEST_F(TiffTest, CompressedSixteenBitRgb)
{
    for (const uint16_t compression : {uint16_t(COMPRESSION_LZW), uint16_t(COMPRESSION_ADOBE_DEFLATE)}) {
        SqvFixture f;
        f.width = 33;
        f.height = 20;
        f.bits = 16;
        f.samples = 3;
        f.photometric = PHOTOMETRIC_RGB;
        f.compression = compression;
        // Twenty rows in strips of 8 leave a last strip of 4, so the decoder must ask for the
        // shorter size there.
        f.rowsPerStrip = 8;
        // The mask keeps the sum within 16 bits. At the far corner, x 32, y 19, sample 2, the sum
        // is 63968 + 5833 + 20014 = 89815, stored as 24279.
        f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return (x * 1999 + y * 307 + s * 10007) & 0xFFFF; };
        ASSERT_TRUE(writeTiff(path("c16.tif"), f, "wl"));
        auto bitmap = load(path("c16.tif"));
        ASSERT_TRUE(bitmap);
        for (uint32_t y = 0; y < f.height; ++y)
            for (uint32_t x = 0; x < f.width; ++x)
                for (uint16_t c = 0; c < 3; ++c)
                    ASSERT_EQ(at<RGB16>(bitmap.get(), int(x), int(y), c), int(f.sample(x, y, c))) << compression;
    }
}

// Uncompressed strips are read on several threads at once: every strip, in both byte orders
// and with strips of one and of several rows, must land in its own rows, and a crop must take
// its rows and columns from the right strips.
TEST_F(TiffTest, UncompressedStripsReadSideBySideGiveEveryPixel)
{
    struct
    {
        const char* name;
        uint16_t bits, samples, photometric;
        const char* mode;
    } layouts[] = {
        {"rgb16 own byte order", 16, 3, PHOTOMETRIC_RGB, "wl"},
        {"rgb16 other byte order", 16, 3, PHOTOMETRIC_RGB, "wb"},
        {"rgb8", 8, 3, PHOTOMETRIC_RGB, "wl"},
        {"grey16 other byte order", 16, 1, PHOTOMETRIC_MINISBLACK, "wb"},
        {"grey8", 8, 1, PHOTOMETRIC_MINISBLACK, "wl"},
    };
    // The crop is 35 x 43 pixels, as right and bottom are exclusive. With 7 rows per strip its
    // top, row 9, is the third row of strip 1 and its last row, 51, is the third row of strip 7,
    // so both ends fall inside a strip.
    const CqvRectT<int> crop(5, 9, 40, 52);
    for (const auto& layout : layouts) {
        // Sixty-one rows give 61 strips of one row, or 9 strips of seven rows of which the last
        // holds 5.
        for (const uint32_t rowsPerStrip : {1u, 7u}) {
            SCOPED_TRACE(std::string(layout.name) + ", rows per strip " + std::to_string(rowsPerStrip));
            SqvFixture f;
            f.width = 45;
            f.height = 61;
            f.bits = layout.bits;
            f.samples = layout.samples;
            f.photometric = layout.photometric;
            f.rowsPerStrip = rowsPerStrip;
            // The largest value of the bit depth, used as a mask: 255 for 8 bits and 65535 for 16.
            // The factors in the sample function are large and odd, so that neighbouring pixels,
            // rows and channels get different values and a misplaced strip is noticed.
            const uint32_t top = (1u << layout.bits) - 1;
            f.sample = [top](uint32_t x, uint32_t y, uint16_t s) { return (x * 2039 + y * 977 + s * 10007) & top; };
            ASSERT_TRUE(writeTiff(path("strips.tif"), f, layout.mode));
            // Sixteen-bit RGB loads as three channels; the others as four.
            const auto sampleAt = [&](const CqvBitmapBase* bitmap, int x, int y, uint16_t c) {
                if (layout.bits == 16) return layout.samples == 3 ? at<RGB16>(bitmap, x, y, c) : at<RGBA16>(bitmap, x, y, c);
                return at<RGBA8>(bitmap, x, y, c);
            };
            auto whole = load(path("strips.tif"));
            ASSERT_TRUE(whole);
            ASSERT_EQ(whole->getWidth(), int(f.width));
            ASSERT_EQ(whole->getHeight(), int(f.height));
            // A loader of its own is used because the crop rectangle is state of the loader and a
            // load changes it.
            CqvImageFileTIF tif;
            tif.setCropRect(crop);
            std::unique_ptr<CqvBitmapBase> cropped(tif.loadBitmap(fileUrl(path("strips.tif")), 0));
            ASSERT_TRUE(cropped);
            ASSERT_EQ(cropped->getWidth(), crop.width());
            ASSERT_EQ(cropped->getHeight(), crop.height());
            for (uint16_t c = 0; c < layout.samples; ++c) {
                for (uint32_t y = 0; y < f.height; ++y)
                    for (uint32_t x = 0; x < f.width; ++x)
                        ASSERT_EQ(sampleAt(whole.get(), int(x), int(y), c), int(f.sample(x, y, c)))
                            << x << "," << y << " sample " << c;
                // Coordinates in the cropped bitmap start at zero, so the crop's corner is added
                // to find the file's sample: its pixel (0,0) is (5,9) in the file.
                for (int y = 0; y < crop.height(); ++y)
                    for (int x = 0; x < crop.width(); ++x)
                        ASSERT_EQ(sampleAt(cropped.get(), x, y, c),
                            int(f.sample(uint32_t(x + crop.left), uint32_t(y + crop.top), c)))
                            << "crop " << x << "," << y << " sample " << c;
            }
        }
    }
}

TEST_F(TiffTest, JpegMatchesLibtiffsRgbaReading)
{
    struct
    {
        // The first case stores YCbCr with halved chroma, the second stores RGB without colour
        // conversion, so both ways through the JPEG decoder are taken.
        uint16_t photometric;
        bool subsampled;
    } cases[] = {{PHOTOMETRIC_YCBCR, true}, {PHOTOMETRIC_RGB, false}};
    for (const auto& c : cases) {
        SqvFixture f;
        // Neither 37 nor 29 is a multiple of the 8 or 16 pixel blocks JPEG works in, so the right
        // and bottom edges fall inside a block. The strip height of 16 fits 2 x 2 subsampling,
        // which needs strips in multiples of 16 rows.
        f.width = 37;
        f.height = 29;
        f.samples = 3;
        f.photometric = c.photometric;
        f.compression = COMPRESSION_JPEG;
        f.rowsPerStrip = 16;
        f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return (x * 5 + y * 3 + s * 60) & 0xFF; };
        // The quality and the colour mode are pseudo-tags of the JPEG codec, which libtiff knows
        // only once the compression is set, so this hook has to run after that. The colour mode
        // lets the fixture hand over RGB samples and leaves the conversion to YCbCr to libtiff.
        f.extraTags = [&c](TIFF* tiff) {
            TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 90);
            if (c.subsampled) {
                TIFFSetField(tiff, TIFFTAG_YCBCRSUBSAMPLING, 2, 2);
                TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
            }
        };
        ASSERT_TRUE(writeTiff(path("jpeg.tif"), f));
        auto bitmap = load(path("jpeg.tif"));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode(3));

        // JPEG loses detail, so the sample function cannot serve as the expected value. The file
        // is read a second time by libtiff's own RGBA reader and the two results are compared.
        TIFF* tiff = TIFFOpen(QFile::encodeName(path("jpeg.tif")).constData(), "r");
        ASSERT_TRUE(tiff);
        std::vector<uint32_t> raster(size_t(f.width) * f.height);
        // By default libtiff puts the bottom row first; asking for the top left makes raster row 0
        // the image's row 0, as the index below assumes. The last argument, 0, lets it go on after
        // an error.
        ASSERT_TRUE(TIFFReadRGBAImageOriented(tiff, f.width, f.height, raster.data(), ORIENTATION_TOPLEFT, 0));
        TIFFClose(tiff);
        int worst = 0;
        for (uint32_t y = 0; y < f.height; ++y) {
            for (uint32_t x = 0; x < f.width; ++x) {
                const uint32_t p = raster[size_t(y) * f.width + x];
                const int expected[3] = {int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p))};
                for (int k = 0; k < 3; ++k)
                    worst = qMax(worst, qAbs(at<RGBA8>(bitmap.get(), int(x), int(y), k) - expected[k]));
            }
        }
        // One step of difference is allowed, which leaves room for rounding in the colour
        // conversion; anything larger means a different decoding.
        EXPECT_LE(worst, 1) << c.photometric;
    }
}

TEST_F(TiffTest, DirectoryCountStopsAt100)
{
    // 150 directories lie well beyond the limit of 100, so a count of 100 can only come from the
    // cap. The pages are as small as 2 x 1 because their contents do not matter.
    std::vector<SqvFixture> pages(150);
    for (auto& page : pages) {
        page.width = 2;
        page.height = 1;
    }
    ASSERT_TRUE(writeTiff(path("many.tif"), pages));
    CqvImageFileTIF tif;
    EXPECT_EQ(tif.directoryCount(fileUrl(path("many.tif"))), 100);
    CqvLogCapture log;
    // A file that cannot be opened counts as zero directories and leaves an error line, so a
    // caller can tell it from a readable file by the count alone.
    EXPECT_EQ(tif.directoryCount(fileUrl(path("missing.tif"))), 0);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Error: directoryCount: file:")));
}

TEST_F(TiffTest, CropRectangleDecodesOnlyItsRows)
{
    SqvFixture f;
    f.width = 6;
    f.height = 400;
    f.bits = 16;
    // Row 100 lies in strip 14, which starts at row 98, so two decoded rows have to be dropped
    // before the crop begins.
    f.rowsPerStrip = 7; // bands that do not start at the rectangle's top
    f.sample = [](uint32_t x, uint32_t y, uint16_t) { return y * 10 + x; };
    ASSERT_TRUE(writeTiff(path("crop.tif"), f));
    CqvImageFileTIF tif;
    tif.setCropRect(CqvRectT<int>(0, 100, 6, 300));
    std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(fileUrl(path("crop.tif")), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getHeight(), 200);
    // Row 0 of the result is row 100 of the file, so the sample is 100 * 10 + 2 = 1002. The last
    // row, 199, is file row 299 and gives 2995 in column 5.
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 2, 0, 0), 1002);
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 5, 199, 0), 2995);
    // After the load the rectangle is expressed in the new bitmap's coordinates: 100 to 300 has
    // become 0 to 200. A caller that wants the same crop again must set it anew.
    const CqvRectT<int> moved = tif.getCropRect();
    EXPECT_EQ(moved.top, 0);
    EXPECT_EQ(moved.bottom, 200);

    // Without a crop the loader reads the whole image and sets the rectangle to its full size, so
    // getCropRect can be used after a load in either case.
    CqvImageFileTIF whole;
    bitmap.reset(whole.loadBitmap(fileUrl(path("crop.tif")), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getHeight(), 400);
    EXPECT_EQ(whole.getCropRect().right, 6);
    EXPECT_EQ(whole.getCropRect().bottom, 400);
}

// A crop inside the width is read column for column where whole samples allow it; every
// layout must give the pixels that cutting the whole image gives.
TEST_F(TiffTest, ACropGivesThePixelsOfTheWholeImageInEveryLayout)
{
    struct
    {
        const char* name;
        uint16_t bits, samples, photometric, planar, compression;
        uint32_t tile;
        const char* mode;
    } cases[] = {
        {"rgb8", 8, 3, PHOTOMETRIC_RGB, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wb"},
        {"rgb16 other byte order", 16, 3, PHOTOMETRIC_RGB, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wb"},
        {"rgb16 own byte order", 16, 3, PHOTOMETRIC_RGB, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wl"},
        {"rgb16 planar", 16, 3, PHOTOMETRIC_RGB, PLANARCONFIG_SEPARATE, COMPRESSION_NONE, 0, "wl"},
        {"rgb8 tiled lzw", 8, 3, PHOTOMETRIC_RGB, PLANARCONFIG_CONTIG, COMPRESSION_LZW, 16, "wl"},
        {"cmyk8", 8, 4, PHOTOMETRIC_SEPARATED, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wl"},
        {"grey16", 16, 1, PHOTOMETRIC_MINISBLACK, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wl"},
        {"grey8 inverted", 8, 1, PHOTOMETRIC_MINISWHITE, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wl"},
        {"grey4 packed", 4, 1, PHOTOMETRIC_MINISBLACK, PLANARCONFIG_CONTIG, COMPRESSION_NONE, 0, "wl"},
        {"jpeg ycbcr", 8, 3, PHOTOMETRIC_YCBCR, PLANARCONFIG_CONTIG, COMPRESSION_JPEG, 0, "wl"},
    };
    // The crop is 23 x 22 pixels with an odd left edge. Column 7 starts in the second half of a
    // byte with 4-bit samples, inside the first tile of 16, and in the middle of a 2 x 2 chroma
    // group in the JPEG case, so none of these layouts can simply start reading at the crop's
    // corner.
    const CqvRectT<int> crop(7, 5, 30, 27);
    for (const auto& c : cases) {
        SqvFixture f;
        f.width = 41;
        f.height = 33;
        f.bits = c.bits;
        f.samples = c.samples;
        f.photometric = c.photometric;
        f.planar = c.planar;
        f.compression = c.compression;
        f.tile = c.tile;
        f.rowsPerStrip = 8;
        const uint32_t top = (1u << c.bits) - 1;
        f.sample = [top](uint32_t x, uint32_t y, uint16_t s) { return (x * 2039 + y * 977 + s * 10007) & top; };
        if (c.compression == COMPRESSION_JPEG) {
            // Strips of subsampled JPEG data must be a multiple of 16 rows high, so the 8 used for
            // the other layouts will not do.
            f.rowsPerStrip = 16;
            f.extraTags = [](TIFF* tiff) {
                TIFFSetField(tiff, TIFFTAG_YCBCRSUBSAMPLING, 2, 2);
                TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
            };
        }
        ASSERT_TRUE(writeTiff(path("layout.tif"), f, c.mode)) << c.name;
        auto whole = load(path("layout.tif"));
        ASSERT_TRUE(whole) << c.name;
        // The reference is cut out of the full bitmap and compared by hash. This works for the
        // lossy JPEG case too, since both sides are decoded from the same file.
        std::unique_ptr<CqvBitmapBase> expected(whole->getBlock(crop, 0));
        CqvImageFileTIF tif;
        tif.setCropRect(crop);
        std::unique_ptr<CqvBitmapBase> cropped(tif.loadBitmap(fileUrl(path("layout.tif")), 0));
        ASSERT_TRUE(expected && cropped) << c.name;
        ASSERT_EQ(cropped->getWidth(), crop.width()) << c.name;
        ASSERT_EQ(cropped->getHeight(), crop.height()) << c.name;
        EXPECT_EQ(cropped->getMD5Hash(), expected->getMD5Hash()) << c.name;
    }
}

TEST_F(TiffTest, CancelledLoadGivesNothing)
{
    SqvFixture f;
    ASSERT_TRUE(writeTiff(path("cancel.tif"), f));
    // The loader is given the address of the flag, so the flag must live as long as the loader may
    // look at it. Declaring it first means it is destroyed last.
    std::atomic<bool> cancel {true};
    CqvImageFileTIF tif;
    tif.setCancelFlag(&cancel);
    EXPECT_FALSE(tif.loadBitmap(fileUrl(path("cancel.tif")), 0));
    // Clearing the flag is seen through the pointer set earlier. The second load shows that a
    // cancelled load leaves the loader usable.
    cancel = false;
    std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(fileUrl(path("cancel.tif")), 0));
    EXPECT_TRUE(bitmap);
}

TEST_F(TiffTest, StartOffsetShiftsTheStream)
{
    SqvFixture f;
    ASSERT_TRUE(writeTiff(path("plain.tif"), f));
    // Offsets inside a TIFF count from its own header. With 100 bytes in front, each of them
    // points 100 bytes too early in the outer file unless the stream adds the start offset to
    // every seek.
    QByteArray bytes = QByteArray(100, 'x') + NqvTestEnv::readFile(path("plain.tif"));
    ASSERT_TRUE(NqvTestEnv::writeFile(path("embedded.bin"), bytes));
    CqvImageFileTIF tif;
    std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(fileUrl(path("embedded.bin")), 100));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(at<RGBA8>(bitmap.get(), 7, 3, 0), int(f.sample(7, 3, 0)));
}

// ---- damaged files ----

TEST_F(TiffTest, StripPastTheEndGivesAZeroBand)
{
    SqvFixture f;
    f.sample = [](uint32_t, uint32_t, uint16_t) { return 200; };
    ASSERT_TRUE(writeTiff(path("short.tif"), f));
    QByteArray bytes = NqvTestEnv::readFile(path("short.tif"));
    const SqvEntryPlace offsets = findEntry(bytes, TIFFTAG_STRIPOFFSETS);
    // Four rows in four strips, so that each row of the bitmap stands for one strip and a failed
    // one can be told from its neighbours.
    ASSERT_EQ(offsets.count, 4u);
    // Strip 2 starts 3 bytes before the end of the file.
    bytes.replace(int(offsets.value + 2 * (offsets.type == 3 ? 2 : 4)), 4, be32(uint32_t(bytes.size() - 3)));
    // Field type 3 is a 16-bit SHORT and 4 a 32-bit LONG. The patch writes four bytes, which
    // replaces exactly one entry only if the offsets are LONG, so the type is checked before the
    // file is written back.
    ASSERT_EQ(offsets.type, 4);
    ASSERT_TRUE(NqvTestEnv::writeFile(path("short.tif"), bytes));
    CqvLogCapture log;
    auto bitmap = load(path("short.tif"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(at<RGBA8>(bitmap.get(), 0, 1, 0), 200);
    // Only three of the strip's eight bytes exist. The whole row must be zero, with no partly read
    // pixels, and the rows before and after it must be unharmed.
    EXPECT_EQ(at<RGBA8>(bitmap.get(), 0, 2, 0), 0);
    EXPECT_EQ(at<RGBA8>(bitmap.get(), 0, 3, 0), 200);
    // One failed strip gives one message, and the message names the file.
    EXPECT_EQ(log.text().count(QStringLiteral("Error: An error occured (unhandled)!")), 1);
    EXPECT_TRUE(log.text().contains(path("short.tif")));
}

TEST_F(TiffTest, MalformedFilesAreRefusedWithALine)
{
    // A header that claims 1,000,000 x 1,000,000 pixels over 200 bytes.
    QByteArray huge("MM\0*", 4);
    huge += be32(8);
    // Tag, field type and value in rising order of tag, as TIFF requires: size, bits, compression,
    // photometric, then the strip's place, samples, rows and byte count. Values that do not fit 16
    // bits stand here as 0 and are put in by the loop.
    const uint16_t entries[][3] = {{256, 4, 0}, {257, 4, 0}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1}, {273, 4, 180},
        {277, 3, 1}, {278, 4, 0}, {279, 4, 0}};
    QByteArray directory(2, 0);
    qToBigEndian<quint16>(9, directory.data());
    for (const auto& e : entries) {
        QByteArray entry(12, 0);
        qToBigEndian<quint16>(e[0], entry.data());
        qToBigEndian<quint16>(e[1], entry.data() + 2);
        qToBigEndian<quint32>(1, entry.data() + 4);
        uint32_t value = e[2];
        if (e[0] == 256 || e[0] == 257 || e[0] == 278) value = 1000000;
        if (e[0] == 279) value = 4000000000u;
        // A value of up to four bytes is stored in the entry itself and starts at its left end. In
        // a big-endian file a SHORT therefore fills bytes 8 and 9; written as a LONG, the reader
        // would find its zero upper half there.
        if (e[1] == 3)
            qToBigEndian<quint16>(uint16_t(value), entry.data() + 8);
        else
            qToBigEndian<quint32>(value, entry.data() + 8);
        directory += entry;
    }
    huge += directory + QByteArray(4, 0);
    // Header and directory take 8 + 2 + 9 * 12 + 4 = 122 bytes. Zeros fill the file up to 200, so
    // the strip offset of 180 lies inside the file while its claimed length runs far past the end.
    huge += QByteArray(200 - huge.size(), 0);
    ASSERT_TRUE(NqvTestEnv::writeFile(path("huge.tif"), huge));

    // A well-formed file of a kind the loader does not take, next to the malformed one: both must
    // end in the same log line.
    SqvFixture floats;
    floats.bits = 32;
    floats.sampleFormat = SAMPLEFORMAT_IEEEFP;
    ASSERT_TRUE(writeTiff(path("float.tif"), floats));

    for (const char* name : {"huge.tif", "float.tif"}) {
        CqvLogCapture log;
        EXPECT_FALSE(load(path(QString::fromLatin1(name)))) << name;
        EXPECT_TRUE(log.text().contains(QStringLiteral("CqvImageFileTIF: ") + fileUrl(path(QString::fromLatin1(name)))
                                            + QStringLiteral(" could not be loaded")))
            << name << log.text().toStdString();
    }

    SqvFixture film;
    // The tag takes its byte count as a separate argument, which must be 32 bits wide because it
    // passes through a variable argument list.
    film.extraTags = [](TIFF* tiff) { TIFFSetField(tiff, 35244, uint32_t(5), "abcde"); };
    ASSERT_TRUE(writeTiff(path("film.tif"), film));
    CqvLogCapture log;
    CqvImageFileTIF tif;
    // A film tag of unexpected length must not spoil the rest of the header: the width is still
    // read, the vendor stays empty and the log says that the tag was ignored.
    const CqvBitmapHead head = tif.loadImageInformation(fileUrl(path("film.tif")), 0);
    EXPECT_EQ(head.getWidth(), 8);
    QString vendor;
    head.getParameterSet().getString("FilmVendor", vendor);
    EXPECT_TRUE(vendor.isEmpty());
    EXPECT_TRUE(log.text().contains(QStringLiteral("film tag 35244 of 5 bytes ignored")));
}

// ---- size bombs and byte counts that do not hold ----

// Hand-laid big-endian files: 16 bytes of data at offset 8, the one directory behind them.
constexpr uint32_t kDataAt = 8;
// Used both as the length of the data and as the byte count in the directories, so the stored
// counts hold and the refusal must come from the size.
constexpr int kDataBytes = 16;

// Builds a directory entry of 16-bit values; 3 is TIFF's SHORT and the count follows from the
// list, as with the three bit depths of an RGB pixel.
NqvTiffStream::SqvEntry shortEntry(uint16_t tag, std::initializer_list<uint16_t> values)
{
    return {tag, 3, uint32_t(values.size()), NqvTiffStream::shorts(true, values)};
}

// Builds a directory entry of 32-bit values, 4 being TIFF's LONG. With a count above 1 the same
// value is repeated, which is how 60,000 strips come to share one offset.
NqvTiffStream::SqvEntry longEntry(uint16_t tag, uint32_t value, uint32_t count = 1)
{
    QByteArray bytes;
    for (uint32_t i = 0; i < count; ++i) bytes += NqvTiffStream::u32(true, value);
    return {tag, 4, count, bytes};
}

// Puts the parts together as header, data, directory. The directory's place has to be known first,
// as both the header and the directory need it: 16 bytes of data put it at 24, and empty data puts
// it at 8, where kDataAt points as well.
QByteArray handLaid(const std::vector<NqvTiffStream::SqvEntry>& entries, const QByteArray& data)
{
    const uint32_t directoryAt = kDataAt + uint32_t(data.size());
    return NqvTiffStream::header(true, directoryAt) + data + NqvTiffStream::directory(true, directoryAt, entries, 0);
}

// Headers that promise gigabytes over a few bytes of compressed data: a 20,000-pixel square
// whose one LZW strip has 16 bytes, 60,000 strips that all point at the same 16 bytes, one
// tile of 65,536 pixels square over a small image, and a tile of 65,536 x 1,024 pixels whose
// 100 KB of data would hold it, over an image 16 pixels wide.
TEST_F(TiffTest, SizeBombsAreRefusedBeforeTheirMemoryIsTaken)
{
    // A false result means that the body is not to be run in this process, so the test ends here
    // without checking anything itself.
    if (!inCappedProcess()) return;
    constexpr uint32_t kWideTileData = 100000;
    struct Bomb
    {
        const char* name;
        std::vector<NqvTiffStream::SqvEntry> entries;
        // The size of the data behind the header. Only the last bomb sets its own, because its
        // point is a tile with enough compressed data to be plausible.
        uint32_t dataBytes = kDataBytes;
    };
    // Decoded, the first would take 400 MB and the second 30,000 * 60,000 * 6 bytes, about 10.8
    // GB. The third asks for a tile of about 25.8 GB for an image of 60,000 bytes, the fourth for
    // a tile of 384 MiB for an image of 96 KiB. The image size alone does not give the last two
    // away; the tile has to be checked as well.
    const Bomb bombs[] = {
        {"lzw_square.tif",
            {longEntry(256, 20000), longEntry(257, 20000), shortEntry(258, {8}), shortEntry(259, {COMPRESSION_LZW}),
                shortEntry(262, {PHOTOMETRIC_MINISBLACK}), longEntry(273, kDataAt), shortEntry(277, {1}),
                longEntry(278, 20000), longEntry(279, kDataBytes)}},
        {"shared_strips.tif",
            {longEntry(256, 30000), longEntry(257, 60000), shortEntry(258, {16, 16, 16}),
                shortEntry(259, {COMPRESSION_ADOBE_DEFLATE}), shortEntry(262, {PHOTOMETRIC_RGB}),
                longEntry(273, kDataAt, 60000), shortEntry(277, {3}), longEntry(278, 1),
                longEntry(279, kDataBytes, 60000)}},
        {"huge_tile.tif",
            {longEntry(256, 100), longEntry(257, 100), shortEntry(258, {16, 16, 16}), shortEntry(259, {COMPRESSION_LZW}),
                shortEntry(262, {PHOTOMETRIC_RGB}), shortEntry(277, {3}), longEntry(322, 65536), longEntry(323, 65536),
                longEntry(324, kDataAt), longEntry(325, kDataBytes)}},
        {"wide_tile.tif",
            {longEntry(256, 16), longEntry(257, 1024), shortEntry(258, {16, 16, 16}), shortEntry(259, {COMPRESSION_LZW}),
                shortEntry(262, {PHOTOMETRIC_RGB}), shortEntry(277, {3}), longEntry(322, 65536), longEntry(323, 1024),
                longEntry(324, kDataAt), longEntry(325, kWideTileData)},
            kWideTileData},
    };
    qint64 total = 0;
    for (const Bomb& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        const QString name = QString::fromLatin1(bomb.name);
        ASSERT_TRUE(NqvTestEnv::writeFile(path(name), handLaid(bomb.entries, QByteArray(int(bomb.dataBytes), '\x80'))));
        CqvLogCapture log;
        std::unique_ptr<CqvBitmapBase> bitmap;
        // The bitmap is declared outside the measured call, so a load that wrongly succeeded would
        // still hold its memory when it is looked at.
        const qint64 growth = peakGrowthOf([&] { bitmap = load(path(name)); });
        total += growth;
        EXPECT_FALSE(bitmap);
        // The bound is 100 MiB, far below what any of the four files would need once decoded.
        EXPECT_LT(growth, qint64(100) << 20);
        const QStringList lines = log.lines().filter(fileUrl(path(name)));
        ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("size refused"))) << lines[0].toStdString();
    }
    // Each load could stay below its own bound and still leave something behind, so the sum of the
    // four is held to the same 100 MiB.
    EXPECT_LT(total, qint64(100) << 20);
}

// A tile taller and wider than the image is decoded only as far as the image's rows reach.
TEST_F(TiffTest, TileLargerThanTheImageCostsOnlyTheImagesRows)
{
    if (!inCappedProcess()) return;
    SqvFixture f;
    f.width = 40;
    f.height = 37;
    // One tile of 4096 x 4096 bytes covers the whole image. The 37 rows that matter are 37 * 4096
    // = 151,552 bytes of it.
    f.tile = 4096;
    f.compression = COMPRESSION_ADOBE_DEFLATE;
    ASSERT_TRUE(writeTiff(path("big_tile.tif"), f));
    // Writing the fixture took a whole tile; the load's peak is measured from a fresh mark.
    QFile marks(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing 5 to clear_refs resets the process's peak resident size. Without that, the
    // peak left by writeTiff could hide the growth of the load. QFile buffers the byte, so the
    // file must be closed before the measurement starts.
    ASSERT_TRUE(marks.open(QIODevice::WriteOnly) && marks.write("5") == 1);
    marks.close();
    std::unique_ptr<CqvBitmapBase> bitmap;
    // The whole tile would be 16 MB (18 MB with the sanitizer's shadow); the image's rows of it
    // cost 1.3 MB, and under AddressSanitizer its allocator, which gives no freed memory back
    // to the next allocation, adds some 8 MB of its own.
    const qint64 bound = qint64(NqvCappedProcess::underAddressSanitizer() ? 14 : 8) << 20;
    EXPECT_LT(peakGrowthOf([&] { bitmap = load(path("big_tile.tif")); }), bound);
    ASSERT_TRUE(bitmap);
    // A low peak proves little by itself, so the pixels are checked too: decoding just part of the
    // tile must still give every row of the image.
    for (uint32_t y = 0; y < f.height; ++y)
        for (uint32_t x = 0; x < f.width; ++x)
            ASSERT_EQ(at<RGBA8>(bitmap.get(), int(x), int(y), 0), int(f.sample(x, y, 0))) << x << "," << y;
}

// Compressed strips that cannot be decoded: a band of them is black, all of them are no image.
TEST_F(TiffTest, ImageWhoseStripsAllFailIsRefused)
{
    for (const bool allBroken : {false, true}) {
        SCOPED_TRACE(allBroken);
        SqvFixture f;
        f.width = 64;
        f.height = 16;
        // Sixteen rows in strips of 8 make two strips, the fewest with which one can fail and one
        // remain.
        f.rowsPerStrip = 8;
        f.compression = COMPRESSION_LZW;
        f.sample = [](uint32_t, uint32_t, uint16_t) { return 90; };
        ASSERT_TRUE(writeTiff(path("broken.tif"), f));
        QByteArray bytes = NqvTestEnv::readFile(path("broken.tif"));
        const SqvEntryPlace offsets = findEntry(bytes, TIFFTAG_STRIPOFFSETS);
        const SqvEntryPlace counts = findEntry(bytes, TIFFTAG_STRIPBYTECOUNTS);
        ASSERT_EQ(offsets.count, 2u);
        ASSERT_EQ(offsets.type, 4);
        // Reads entry i of a strip table in the file. Byte counts may be stored as SHORT or LONG,
        // so the step and the width follow the entry's type; place.value is where the table starts
        // in the file.
        const auto value = [&](const SqvEntryPlace& place, int i) {
            const int size = place.type == 3 ? 2 : 4;
            const uchar* at = reinterpret_cast<const uchar*>(bytes.constData()) + place.value + i * size;
            return size == 2 ? uint32_t(qFromBigEndian<quint16>(at)) : qFromBigEndian<quint32>(at);
        };
        // Starts at strip 1 when one band is to survive and at strip 0 when none is. The strip's
        // bytes are replaced by as many others, so the offsets and counts in the directory stay
        // true and only the decoding can fail.
        for (int strip = allBroken ? 0 : 1; strip < 2; ++strip)
            bytes.replace(int(value(offsets, strip)), int(value(counts, strip)), QByteArray(int(value(counts, strip)), '\xFF'));
        ASSERT_TRUE(NqvTestEnv::writeFile(path("broken.tif"), bytes));
        CqvLogCapture log;
        auto bitmap = load(path("broken.tif"));
        const QStringList lines = log.lines().filter(fileUrl(path("broken.tif")));
        // Two failed strips still leave a single line: the refusal of the whole image takes the
        // place of a message per strip.
        ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
        if (allBroken) {
            EXPECT_FALSE(bitmap);
            EXPECT_TRUE(lines[0].contains(QStringLiteral("no strip or tile could be read"))) << lines[0].toStdString();
        } else {
            ASSERT_TRUE(bitmap);
            // Row 7 is the last of the sound strip and row 8 the first of the broken one, so the
            // two checks meet at the border between the bands.
            EXPECT_EQ(at<RGBA8>(bitmap.get(), 3, 7, 0), 90);
            EXPECT_EQ(at<RGBA8>(bitmap.get(), 3, 8, 0), 0);
            EXPECT_TRUE(lines[0].contains(QStringLiteral("Error: An error occured (unhandled)!")));
        }
    }
}

// Uncompressed strips whose stored byte counts are missing or do not hold: libtiff puts in
// what the image length asks for, and would read the directory's own bytes as pixels.
TEST_F(TiffTest, StripsWhoseStoredCountsDoNotCoverTheImageAreRefused)
{
    // 8 x 4 grey pixels over the strip at offset 8, where the directory stands.
    const auto entries = [](std::vector<NqvTiffStream::SqvEntry> counts, uint32_t rowsPerStrip) {
        // Rounds up, so that 4 rows with 4 per strip give (4 + 3) / 4 = 1 strip and with 1 per
        // strip give 4.
        const uint32_t strips = (4 + rowsPerStrip - 1) / rowsPerStrip;
        std::vector<NqvTiffStream::SqvEntry> e = {longEntry(256, 8), longEntry(257, 4), shortEntry(258, {8}),
            shortEntry(259, {COMPRESSION_NONE}), shortEntry(262, {PHOTOMETRIC_MINISBLACK}),
            longEntry(273, kDataAt, strips), shortEntry(277, {1}), longEntry(278, rowsPerStrip)};
        // The byte counts have tag 279, higher than all the tags before it, so adding them at the
        // end keeps the directory in rising order. An empty list leaves the tag out.
        e.insert(e.end(), counts.begin(), counts.end());
        return e;
    };
    struct Case
    {
        const char* name;
        std::vector<NqvTiffStream::SqvEntry> entries;
    };
    // The image needs 32 bytes. The first three files have one strip whose count is absent, zero
    // or far beyond the end of the file. In the last, each row needs 8 bytes and one strip claims
    // 24: enough for its row, yet uneven counts are refused as well.
    const Case cases[] = {
        {"missing", entries({}, 4)},
        {"zero", entries({longEntry(279, 0)}, 4)},
        {"past_end", entries({longEntry(279, 100000)}, 4)},
        {"unequal", entries({{279, 4, 4, NqvTiffStream::longs(true, {8, 24, 8, 8})}}, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".tif");
        // Empty data puts the directory at offset 8, the very place the strips point to.
        ASSERT_TRUE(NqvTestEnv::writeFile(path(name), handLaid(c.entries, QByteArray())));
        CqvLogCapture log;
        EXPECT_FALSE(load(path(name)));
        const QStringList lines = log.lines().filter(fileUrl(path(name)));
        ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("do not cover the image"))) << lines[0].toStdString();
    }

    // A sound directory beside a damaged one: only the damaged one is refused.
    SqvFixture good;
    good.sample = [](uint32_t, uint32_t, uint16_t) { return 77; };
    ASSERT_TRUE(writeTiff(path("pair.tif"), std::vector<SqvFixture> {good, good}));
    QByteArray bytes = NqvTestEnv::readFile(path("pair.tif"));
    const SqvEntryPlace counts = findEntry(bytes, TIFFTAG_STRIPBYTECOUNTS);
    // Four strips of one row, 8 bytes each, so the uneven counts below have one value per strip.
    ASSERT_EQ(counts.count, 4u);
    // The new values must have the width of the stored ones, otherwise they would not fill the
    // table they replace.
    const QByteArray unequal = counts.type == 3 ? NqvTiffStream::shorts(true, {8, 24, 8, 8})
                                                : NqvTiffStream::longs(true, {8, 24, 8, 8});
    ASSERT_TRUE(patchValue(bytes, TIFFTAG_STRIPBYTECOUNTS, unequal));
    ASSERT_TRUE(NqvTestEnv::writeFile(path("pair.tif"), bytes));
    CqvImageFileTIF tif;
    // Directory 0 carries the patched counts and is refused, while directory 1 of the same file is
    // asked for by the third argument below and must load.
    EXPECT_FALSE(load(path("pair.tif")));
    std::unique_ptr<CqvBitmapBase> second(tif.loadBitmapT<unsigned char>(fileUrl(path("pair.tif")), 0, 1, false, 0));
    ASSERT_TRUE(second);
    EXPECT_EQ(at<RGBA8>(second.get(), 7, 3, 0), 77);
}

// The check before a load meets the load's refusals from the header alone, and leaves the
// load that follows it as it would be without the check.
TEST_F(TiffTest, TheCheckBeforeALoadRefusesWhatTheLoadRefusesAndLeavesTheCrop)
{
    const std::vector<NqvTiffStream::SqvEntry> pastTheEnd = {longEntry(256, 8), longEntry(257, 4),
        shortEntry(258, {8}), shortEntry(259, {COMPRESSION_NONE}), shortEntry(262, {PHOTOMETRIC_MINISBLACK}),
        longEntry(273, kDataAt), shortEntry(277, {1}), longEntry(278, 4), longEntry(279, 100000)};
    ASSERT_TRUE(NqvTestEnv::writeFile(path("past_end.tif"), handLaid(pastTheEnd, QByteArray())));
    // The check must refuse the file for a preview as well as for a full load. A new loader each
    // time makes sure that the failure text comes from this very call.
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        CqvImageFileTIF refused;
        EXPECT_FALSE(refused.checkLoad(fileUrl(path("past_end.tif")), 0, preview));
        EXPECT_TRUE(refused.getLoadFailure().contains(QStringLiteral("do not cover the image")))
            << refused.getLoadFailure().toStdString();
    }

    SqvFixture f;
    f.width = 6;
    f.height = 400;
    f.bits = 16;
    f.rowsPerStrip = 7;
    f.sample = [](uint32_t x, uint32_t y, uint16_t) { return y * 10 + x; };
    ASSERT_TRUE(writeTiff(path("sound.tif"), f));
    CqvImageFileTIF tif;
    tif.setCropRect(CqvRectT<int>(0, 100, 6, 300));
    EXPECT_TRUE(tif.checkLoad(fileUrl(path("sound.tif")), 0, false));
    EXPECT_TRUE(tif.getLoadFailure().isEmpty()) << tif.getLoadFailure().toStdString();
    // A load would move the rectangle to 0 to 200. The check must leave it at 100 to 300,
    // otherwise the load after it would cut out the wrong rows.
    EXPECT_EQ(tif.getCropRect().top, 100);
    EXPECT_EQ(tif.getCropRect().bottom, 300);
    std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(fileUrl(path("sound.tif")), 0));
    ASSERT_TRUE(bitmap);
    // The load on the same loader still gives the 200 rows asked for, starting with file row 100:
    // 100 * 10 + 2 = 1002.
    EXPECT_EQ(bitmap->getHeight(), 200);
    EXPECT_EQ(at<RGBA16>(bitmap.get(), 2, 0, 0), 1002);
}

// ---- the message handler ----

void sendMessage(bool logging, const char* module, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CqvImageFileTIF::tiffMessageHandler(module, format, arguments, logging);
    va_end(arguments);
}

TEST_F(TiffTest, MessagesAreLoggedOncePrivateTagsNever)
{
    CqvImageFileTIF tif;
    CqvLogCapture log;
    // The two tags print as 0x89ab and 0x89ac, which is what the checks below search for. Messages
    // about them and about RichTIFFIPTC must be dropped even on their first appearance.
    sendMessage(true, "TIFFReadDirectory", "Unknown field with tag %d (0x%x) encountered", 35243, 35243);
    sendMessage(true, "TIFFReadDirectory", "Unknown field with tag %d (0x%x) encountered", 35244, 35244);
    sendMessage(true, "TIFFFetchNormalTag", "wrong data type %d for \"%s\"; tag ignored", 4, "RichTIFFIPTC");
    // The same finished text is sent twice and may appear once. Module and number are chosen to be
    // unlike other messages, so the count is not disturbed.
    sendMessage(true, "Mod", "a distinct warning %d", 4711);
    sendMessage(true, "Mod", "a distinct warning %d", 4711);
    // Sent with logging off, so it must not reach the log although it is new.
    sendMessage(false, "Mod", "an error %d", 815);
    const QString text = log.text();
    EXPECT_FALSE(text.contains(QStringLiteral("0x89ab")));
    EXPECT_FALSE(text.contains(QStringLiteral("0x89ac")));
    EXPECT_FALSE(text.contains(QStringLiteral("RichTIFFIPTC")));
    EXPECT_EQ(text.count(QStringLiteral("Mod : a distinct warning 4711")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("an error 815")));

    // A real file's warning through the handle's own handler: once for two loads.
    SqvFixture f;
    f.extraTags = [](TIFF* tiff) {
        // A description for a tag libtiff does not know, needed to write it at all. It is static
        // so that it outlives this hook, while the handle goes on using the tag until the file is
        // written. With a variable count the number of bytes is passed as a 32-bit argument ahead
        // of the data.
        static const TIFFFieldInfo odd[] = {{40123, TIFF_VARIABLE2, TIFF_VARIABLE2, TIFF_BYTE, FIELD_CUSTOM, 1, 1,
            const_cast<char*>("OddTag")}};
        TIFFMergeFieldInfo(tiff, odd, 1);
        TIFFSetField(tiff, 40123, uint32_t(3), "abc");
    };
    ASSERT_TRUE(writeTiff(path("odd.tif"), f));
    CqvLogCapture second;
    EXPECT_TRUE(load(path("odd.tif")));
    EXPECT_TRUE(load(path("odd.tif")));
    // Each load call uses its own loader, so a count of one shows that the record of messages
    // already logged outlives a single loader.
    EXPECT_EQ(second.text().count(QStringLiteral("40123")), 1) << second.text().toStdString();
}
} // namespace

// A bitmap loaded into rows that a dropped bitmap left in the chunk cache, full of ones, reads
// as the file's samples with the fourth channel and the whole border at zero: the loader writes
// those rows over instead of clearing them first, and must leave nothing of the last user's.
TEST_F(TiffTest, RowsReusedFromTheChunkCacheAreWrittenOverWhole)
{
    // The options are shared by the whole process, so the limit is saved here and put back at the
    // end for the tests that follow.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int savedLimit = options.getMMFRamLimit();
    options.setMMFRamLimit(256);
    SqvFixture f;
    // rows of 2146 stored pixels of 8 bytes: chunks of 128 rows above 2 MiB, which the cache keeps
    f.width = 2100;
    f.height = 300;
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return (x * 1999 + y * 307 + s * 10007) & 0xFFFF; };
    ASSERT_TRUE(writeTiff(path("reused.tif"), f, "wb"));
    for (int round = 0; round < 2; ++round) {
        {
            // The inner block matters: the bitmap must be destroyed before the load, so that its
            // rows full of ones are in the cache when the loader asks for memory.
            CqvBitmapT<RGB16> previous;
            ASSERT_TRUE(previous.createBitmap(CqvSizeT<int>(2100, 300), EqvColorMode_RGB, 0));
            RGB16 ones;
            for (int c = 0; c < 3; ++c) ones[c] = 0xFFFF;
            previous.fill(ones);
        }
        auto bitmap = load(path("reused.tif"));
        ASSERT_TRUE(bitmap);
        const auto* rgb = CqvBitmapT<RGB16>::castFrom(bitmap.get());
        ASSERT_TRUE(rgb);
        long wrong = 0;
        // Runs over the border on all four sides as well as the image, since stale ones could
        // remain there unnoticed by a test of the image alone.
        for (int y = -qvBitmapBorder; y < 300 + qvBitmapBorder; ++y) {
            const RGB16* row = rgb->getLine(y).get();
            for (int x = -qvBitmapBorder; x < 2100 + qvBitmapBorder; ++x) {
                // The line pointer stands at the left end of the border, so image column 0 is at
                // index qvBitmapBorder and the index never becomes negative.
                const RGB16& p = row[x + qvBitmapBorder];
                const bool inside = x >= 0 && x < 2100 && y >= 0 && y < 300;
                for (uint16_t c = 0; c < 3; ++c)
                    wrong += p[c] != (inside ? f.sample(uint32_t(x), uint32_t(y), c) : 0u);
            }
        }
        EXPECT_EQ(wrong, 0) << round;
    }
    options.setMMFRamLimit(savedLimit);
}
