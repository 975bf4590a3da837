/*
 * Writes synthetic pictures into a temporary folder, decodes them, and compares sizes and pixels
 * with values worked out by hand or with a fit of the full decode. The first two tests call
 * loadReducedBitmap on a reader directly; the other three go through the CqvImageFileList
 * singleton and its loadZRXThumbnail. photoSample feeds the photographic JPEG, TIFF and JPEG 2000
 * files alike, so one set of expectations serves them all. The decode limit is static state, so
 * the test that lowers it first writes its files and then holds the limit through an object that
 * resets it.
 */
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileJPG2000.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "qvJpeg2000Fixtures.h"
#include "qvTestEnv.h"
#include "qvTiffFixtures.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

// The light table's thumbnails decode JPEG, TIFF and JPEG 2000 files reduced: the decoded size
// must still cover the 512 x 512 fit, the result must look like a fit of the whole image, and
// files far larger than the decode limit must still give thumbnails.
namespace {

// Both sides are upper bounds and the aspect ratio is kept: 1500 x 1000 fits as 512 x 341, since
// 1000 * 512 / 1500 is 341.3.
const CqvSizeT<int> kBox(512, 512);

// Smooth colour waves with some finer detail, as in a photograph.
int photoSample(int x, int y, int c, int width, int height)
{
    // The first two waves scale with the picture (3 periods across, 2.5 down), while the third
    // repeats every 97 pixels along x whatever the size. The channel number c shifts the phases,
    // so swapped channels would show up as differences.
    const double pi = 3.14159265358979;
    const double v = 128 + 55 * std::sin(2 * pi * x / (width / 3.0) + c) + 35 * std::cos(2 * pi * y / (height / 2.5) - c)
        + 18 * std::sin(2 * pi * (x + 2 * y) / 97.0 + c);
    // The amplitudes add up to 55 + 35 + 18 = 108, so values stay within 20 to 236 and the bound
    // does not clip; larger amplitudes would flatten the peaks.
    return qBound(0, int(std::lround(v)), 255);
}

QImage photoImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // QImage pads rows to a multiple of four bytes, so each row is fetched anew: at a width of
        // 1501, for example, 4503 bytes of samples take 4504.
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[3 * x + c] = uchar(photoSample(x, y, c, width, height));
    }
    return image;
}

// The same waves as a 1500 x 1000 RGB TIFF in Deflate strips.
NqvTiffFixtures::SqvFixture photoTiff(uint16_t bits)
{
    NqvTiffFixtures::SqvFixture tiff;
    tiff.width = 1500;
    tiff.height = 1000;
    tiff.bits = bits;
    tiff.samples = 3;
    tiff.photometric = PHOTOMETRIC_RGB;
    tiff.compression = COMPRESSION_ADOBE_DEFLATE;
    tiff.rowsPerStrip = 32;
    // 257 maps the 8-bit range exactly onto the 16-bit one: 255 * 257 = 65535.
    const uint32_t scale = bits == 16 ? 257 : 1;
    // The size given to photoSample must match the width and height set above; only then does the
    // file hold the same samples as photoImage(1500, 1000).
    tiff.sample = [scale](uint32_t x, uint32_t y, uint16_t s) {
        return uint32_t(photoSample(int(x), int(y), s, 1500, 1000)) * scale;
    };
    return tiff;
}

bool writeJpeg(const QString& path, const QImage& image, int quality)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    return writer.write(image);
}

// Peak signal-to-noise ratio in dB over all three channels, after both images are brought to 8-bit
// RGB, so 16-bit sources are judged at 8-bit precision.
double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    // A missing image or a size mismatch counts as 0 dB, which fails any positive threshold
    // instead of reading past a row.
    if (x.size() != y.size() || x.isNull()) return 0.0;
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < 3 * x.width(); ++i) sum += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical images have no error to divide by, so they get a fixed 99 dB.
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

QString url(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// The decode limit of a test, given back at its end.
struct SqvDecodeLimit
{
    explicit SqvDecodeLimit(qint64 bytes) { CqvImageFileBase::setDecodedBytesLimit(bytes); }
    // Runs also when a failed ASSERT leaves the test early, so the limit does not leak into later
    // tests. It sets 0 rather than the value found before, so these objects must not be nested:
    // the inner one would end the outer one's limit.
    ~SqvDecodeLimit() { CqvImageFileBase::setDecodedBytesLimit(0); }
};

// GoogleTest builds a new fixture object for each test, so each test has its own folder, deleted
// with its files at the end. file() gives a plain path for writers and tools; the readers take it
// through url().
class ImageFileReducedDecode : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QString file(const QString& name) const { return folder.filePath(name); }
};

} // namespace

TEST_F(ImageFileReducedDecode, EachFormatPicksTheSmallestReductionThatStillCovers)
{
    ASSERT_TRUE(writeJpeg(file("a.jpg"), photoImage(1500, 1000), 90));
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(file("a.tif"), photoTiff(8)));

    struct Case
    {
        // The size that the decoded image must reach on both axes.
        CqvSizeT<int> cover;
        CqvSizeT<int> jpeg; // n / 8 DCT scaling
        CqvSizeT<int> tiff; // integer boxes
    };
    // For 512 x 341 the JPEG needs 3 / 8: 1500 * 3 / 8 rounds up to 563, while 2 / 8 gives only
    // 375. The TIFF takes boxes of 2 (750 x 500), as boxes of 3 give a width of 500. For 100 x 100
    // the height decides: boxes of 10 leave exactly 100 rows, while the JPEG stops at 1 / 8.
    const Case cases[] = {
        {{512, 341}, {563, 375}, {750, 500}},
        {{188, 125}, {188, 125}, {188, 125}}, // 1 / 8 and boxes of 8 cover just
        {{100, 100}, {188, 125}, {150, 100}},
        {{1500, 1000}, {1500, 1000}, {1500, 1000}},
        {{2000, 10}, {1500, 1000}, {1500, 1000}}, // not even the whole image covers: the whole one
        {{0, 0}, {1500, 1000}, {1500, 1000}},
    };
    for (const Case& c : cases) {
        const QString tag = QStringLiteral("%1 x %2").arg(c.cover.width).arg(c.cover.height);
        CqvImageFileJPG jpeg;
        std::unique_ptr<CqvFile> handle(CqvFilePathList::instance().createFilePath(url(file("a.jpg"))));
        std::unique_ptr<CqvBitmapBase> reduced(jpeg.loadReducedBitmap(handle.get(), 0, c.cover));
        // Fatal, because the size check below dereferences the bitmap; a wrong size alone lets the
        // remaining cases run.
        ASSERT_TRUE(reduced) << tag.toStdString();
        EXPECT_EQ(reduced->getSize(), c.jpeg) << "JPEG " << tag.toStdString();
        CqvImageFileTIF tif;
        reduced.reset(tif.loadReducedBitmap(url(file("a.tif")), 0, c.cover));
        ASSERT_TRUE(reduced) << tag.toStdString();
        EXPECT_EQ(reduced->getSize(), c.tiff) << "TIFF " << tag.toStdString();
    }
}

TEST_F(ImageFileReducedDecode, ReducedBoxesAverageTheirPixels)
{
    // 16-bit planar samples and tiles, the two layouts whose rows arrive in pieces
    struct Case
    {
        uint16_t bits;
        uint16_t planar;
        uint32_t tile;
    };
    const Case cases[] = {{16, PLANARCONFIG_CONTIG, 0}, {8, PLANARCONFIG_SEPARATE, 0}, {8, PLANARCONFIG_CONTIG, 16}};
    for (const Case& c : cases) {
        NqvTiffFixtures::SqvFixture f;
        f.width = 10;
        f.height = 7;
        f.bits = c.bits;
        f.samples = 3;
        f.photometric = PHOTOMETRIC_RGB;
        f.planar = c.planar;
        f.tile = c.tile;
        // Strips of two rows do not line up with boxes of three, so a box must gather its rows
        // across strips: rows 0 to 2 come from strips 0 and 1.
        f.rowsPerStrip = 2;
        const uint32_t scale = c.bits == 16 ? 257 : 1;
        // The samples are linear in x and y, so the mean of a box equals the sample at its centre,
        // a whole number for the boxes checked below. The largest value checked, 188, fits 8 bits,
        // and 188 * 257 = 48316 fits 16.
        f.sample = [scale](uint32_t x, uint32_t y, uint16_t s) { return (x * 10 + y * 3 + s * 40) * scale; };
        const QString path = file(QStringLiteral("box%1_%2_%3.tif").arg(c.bits).arg(c.planar).arg(c.tile));
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(path, f));
        CqvImageFileTIF tif;
        // 10 x 7 covering 4 x 3: boxes of 3, the last column and row of boxes narrower
        std::unique_ptr<CqvBitmapBase> reduced(tif.loadReducedBitmap(url(path), 0, CqvSizeT<int>(4, 3)));
        ASSERT_TRUE(reduced);
        ASSERT_EQ(reduced->getSize(), CqvSizeT<int>(4, 3));
        // The pixel type must match the decoded bitmap: three 16-bit channels for 16-bit files,
        // but four 8-bit channels for 8-bit ones, although the file stores three samples.
        const auto value = [&](int x, int y, int ch) {
            return c.bits == 16 ? NqvTiffFixtures::at<CqvPixelT<unsigned short, 3, 65535>>(reduced.get(), x, y, ch)
                                : NqvTiffFixtures::at<CqvPixelT<unsigned char, 4, 255>>(reduced.get(), x, y, ch);
        };
        // box (0, 0): x 0..2, y 0..2, mean x 1, mean y 1; box (3, 2): x 9, y 6
        EXPECT_EQ(value(0, 0, 0), int((10 + 3) * scale));
        // This corner box holds a single pixel, so its sum must be divided by 1 and not by 9,
        // which would give 12 instead of 108 at 8 bits.
        EXPECT_EQ(value(3, 2, 0), int((90 + 18) * scale));
        EXPECT_EQ(value(3, 2, 2), int((90 + 18 + 80) * scale));
        // box (1, 2): x 3..5, y 6
        EXPECT_EQ(value(1, 2, 1), int((40 + 18 + 40) * scale));
    }
}

TEST_F(ImageFileReducedDecode, ThumbnailsOfReducedDecodesMatchAFitOfTheWholeImage)
{
    const QImage photo = photoImage(1500, 1000);
    ASSERT_TRUE(writeJpeg(file("p.jpg"), photo, 95));
    for (const uint16_t bits : {uint16_t(8), uint16_t(16)})
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(file(QStringLiteral("p%1.tif").arg(bits)), photoTiff(bits)));
    QStringList names {QStringLiteral("p.jpg"), QStringLiteral("p8.tif"), QStringLiteral("p16.tif")};
    if (NqvTestEnv::hasTool(QStringLiteral("opj_compress"))) {
        // One plane per channel, filled row after row, with the same samples as the other files.
        std::vector<NqvJpeg2000Fixture::SqvComponent> components(3);
        for (int c = 0; c < 3; ++c) {
            components[size_t(c)].width = 1500;
            components[size_t(c)].height = 1000;
            for (int y = 0; y < 1000; ++y)
                for (int x = 0; x < 1500; ++x) components[size_t(c)].samples.push_back(photoSample(x, y, c, 1500, 1000));
        }
        ASSERT_FALSE(NqvJpeg2000Fixture::compress(folder.path(), QStringLiteral("p.jp2"), components, 8, false,
            QString(), QStringList()).isEmpty());
        names << QStringLiteral("p.jp2");
    } else {
        // A missing tool fails the test but does not end it: the JPEG and TIFF files are still
        // compared.
        ADD_FAILURE() << "opj_compress is missing: the JPEG 2000 case is not judged";
    }

    CqvImageFileList& files = CqvImageFileList::instance();
    for (const QString& name : names) {
        const QString path = url(file(name));
        std::unique_ptr<CqvZRXThumbnailResult> result(files.loadZRXThumbnail(path));
        ASSERT_TRUE(result && result->thumbnail) << name.toStdString();
        // The result reports the size of the file's image, not that of the reduced decode or the
        // thumbnail.
        EXPECT_EQ(result->width, 1500);
        EXPECT_EQ(result->height, 1000);
        std::unique_ptr<CqvBitmapBase> whole(files.loadBitmap(path));
        ASSERT_TRUE(whole) << name.toStdString();
        // The reference takes the long way: a full decode, then a single scaling into the same
        // box.
        std::unique_ptr<CqvBitmapBase> reference(scaleBitmapWithKernel(whole.get(), kBox, true, true, 4, 1));
        ASSERT_TRUE(reference);
        // Sizes are checked before the pixels, since psnr would report a mismatch merely as 0 dB.
        ASSERT_EQ(result->thumbnail->getSize(), CqvSizeT<int>(512, 341)) << name.toStdString();
        ASSERT_EQ(reference->getSize(), result->thumbnail->getSize());
        const double quality = psnr(result->thumbnail->toQImage(), reference->toQImage());
        // 40 dB means a mean squared error of about 6.5, or a typical deviation of 2.5 levels out
        // of 255.
        EXPECT_GE(quality, 40.0) << name.toStdString() << " " << quality << " dB";
    }
}

TEST_F(ImageFileReducedDecode, FilesFarBeyondTheDecodeLimitStillGetThumbnails)
{
    // 30,000 x 20,000 grey samples, Deflate strips of 80 rows: one strip is compressed once and
    // stored for every strip (each at its own place in the file, as a writer would).
    const uint32_t width = 30000;
    const uint32_t height = 20000;
    const uint32_t rows = 80;
    QByteArray strip(int(width * rows), '\0');
    // The slow ramp alone would deflate extremely well; adding 9 at scattered positions, where x *
    // 7 + y * 3 is divisible by 13, keeps the ratio down for the check below.
    for (uint32_t y = 0; y < rows; ++y)
        for (uint32_t x = 0; x < width; ++x)
            strip[int(y * width + x)] = char((x / 120 + y + ((x * 7 + y * 3) % 13 == 0 ? 9 : 0)) & 0xFF);
    const QByteArray deflated = qCompress(strip, 1).mid(4); // without Qt's length prefix: a zlib stream
    // A strip is 30,000 * 80 = 2,400,000 bytes, so it must deflate to more than 2,400 bytes.
    ASSERT_LT(qint64(strip.size()) / deflated.size(), 1000) << "the strip must not look like a decompression bomb";
    const QString tiffPath = file("huge.tif");
    {
        CqvImageFileTIF registration;
        TIFF* tiff = TIFFOpen(QFile::encodeName(tiffPath).constData(), "w");
        ASSERT_TRUE(tiff);
        // libtiff works out the strip layout from these tags, so they are set before the first
        // strip is written.
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rows);
        // The outcome is kept in a flag and asserted only after TIFFClose, because a failing
        // ASSERT inside the loop would return with the file still open.
        bool written = true;
        // 20,000 / 80 gives 250 strips. The raw call stores the bytes as they are, so they must
        // already be in the compression that the tag names.
        for (uint32_t s = 0; s < height / rows && written; ++s)
            written = TIFFWriteRawStrip(tiff, s, const_cast<char*>(deflated.constData()), deflated.size()) > 0;
        TIFFClose(tiff);
        ASSERT_TRUE(written);
    }
    const QString jpegPath = file("huge.jpg");
    {
        QImage grey(12000, 9000, QImage::Format_Grayscale8);
        for (int y = 0; y < grey.height(); ++y) {
            uchar* line = grey.scanLine(y);
            for (int x = 0; x < grey.width(); ++x) line[x] = uchar((x / 40 + y / 30) & 0xFF);
        }
        ASSERT_TRUE(writeJpeg(jpegPath, grey, 75));
    }

    // 64 << 20 is 67,108,864 bytes. Even at one byte per pixel the TIFF needs 600,000,000 and the
    // JPEG 108,000,000, so both are far above it. The limit stays in force to the end of the test.
    const SqvDecodeLimit limit(64 << 20);
    CqvImageFileList& files = CqvImageFileList::instance();
    struct Case
    {
        QString path;
        CqvSizeT<int> thumbnail;
    };
    // 20,000 * 512 / 30,000 gives 341 rows, and 9,000 * 512 / 12,000 gives 384.
    const Case cases[] = {{tiffPath, {512, 341}}, {jpegPath, {512, 384}}};
    for (const Case& c : cases) {
        // the whole image is refused under the limit, so the thumbnail cannot have come from it
        std::unique_ptr<CqvBitmapBase> whole(files.loadBitmap(url(c.path)));
        EXPECT_FALSE(whole) << c.path.toStdString();
        std::unique_ptr<CqvZRXThumbnailResult> result(files.loadZRXThumbnail(url(c.path)));
        ASSERT_TRUE(result && result->thumbnail) << c.path.toStdString();
        EXPECT_EQ(result->thumbnail->getSize(), c.thumbnail) << c.path.toStdString();
    }

    // a set cancel flag gives no thumbnail
    std::atomic<bool> cancel {true};
    std::unique_ptr<CqvZRXThumbnailResult> cancelled(files.loadZRXThumbnail(url(tiffPath), &cancel));
    // Either no result or a result without a thumbnail is accepted. The same file gave a thumbnail
    // in the loop above, so the flag is what makes the difference.
    EXPECT_FALSE(cancelled && cancelled->thumbnail);
}

TEST_F(ImageFileReducedDecode, APlainImageWithTheRawScanTagIsNoRawScan)
{
    NqvTiffFixtures::SqvFixture f;
    f.width = 64;
    f.height = 48;
    const QString path = file("tagged.tif");
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(path, f));
    CqvImageFileList& files = CqvImageFileList::instance();
    ASSERT_TRUE(files.saveScanFramesXmpTag(url(path), QStringLiteral("1 2 3 4"), true));
    // Confirms that the tag really is in the file; without it, a kind of 0 below would prove
    // nothing.
    ASSERT_TRUE(files.hasQuorraRAWTag(url(path)));
    std::unique_ptr<CqvZRXThumbnailResult> result(files.loadZRXThumbnail(url(path)));
    ASSERT_TRUE(result && result->thumbnail);
    // kind 2 would call it a high-dynamic-range scan with infrared
    EXPECT_EQ(result->kind, 0);
    // Small images are enlarged to fill the box: 64 x 48 times 8 is 512 x 384.
    EXPECT_EQ(result->thumbnail->getSize(), CqvSizeT<int>(512, 384));
}
