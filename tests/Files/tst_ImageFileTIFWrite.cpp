/*
 * Saves patterned bitmaps through CqvImageFileTIF and examines the files with libtiff calls, with
 * the tools tiffinfo, tiffdump, exiv2 and identify, and by loading them again. makeBitmap and
 * SqvScan supply pixels and metadata, dumpValue and storedTags read single tags, and differences
 * counts samples that changed on the way through the file. The fixture TiffWriteTest gives the
 * tests their folder and finds temporary files a save has left in it. The failure tests lower the
 * file size limit of the whole process, so they have to restore it before anything else is
 * written. The last tests write the main image in steps (begin, rows, finish) and compare the file
 * with that of an ordinary save.
 */
#include "Base/qvParameterSet.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapT.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTiffFixtures.h"
#include "qvTestPoolThreads.h"
#include "qvTestTiff.h"
#include "Files/qvTiffHandle.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/resource.h>

using namespace NqvTestPixels;
using namespace NqvTiffFixtures;

namespace {
// Fills every sample from its position and the seed, so a shifted row, swapped channels or a wrong
// picture shows up as differing values. With seed 1, channel 1 of pixel (0, 0) gets 977 + 31 =
// 1008, which stays 1008 with 16 bits and wraps to 240 with 8 bits. With a maxValue of 1 the
// factors are all odd, so the result is a checkerboard.
template<class P>
std::unique_ptr<CqvBitmapT<P>> makeBitmap(int width, int height, int mode, unsigned seed = 1)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    // EXPECT and not ASSERT, because the fatal gtest macros return without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode(mode), 0));
    using S = typename P::SampleType;
    const unsigned full = P::maxValue;
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c)
                row[x][c] = S((unsigned(x) * 131u + unsigned(y) * 71u + unsigned(c) * 977u + seed * 31u) % (full + 1u));
    }
    // The two axes differ on purpose of the checks below: a writer or reader that swaps them gives
    // 600 x 300 and fails.
    bitmap->setResolution(qMakePair(300.0, 600.0));
    return bitmap;
}

// Sample c of pixel (x, y) of a loaded (four-channel) bitmap.
int loadedSample(const CqvBitmapBase* bitmap, int x, int y, int c)
{
    // Tries the pixel types in turn and uses the one the bitmap turns out to have. Real samples
    // are never negative here, so the -1 given for an unknown type counts as a difference from any
    // saved value.
    if (const auto* b8 = CqvBitmapT<RGBA8>::castFrom(bitmap)) return b8->getLineRef(y).get()[x][c];
    if (const auto* b16 = CqvBitmapT<RGBA16>::castFrom(bitmap)) return b16->getLineRef(y).get()[x][c];
    // Three channels only: asking for channel 3 gives -1, so comparing four channels against such
    // a bitmap reports every pixel as different.
    if (const auto* rgb = CqvBitmapT<RGB16>::castFrom(bitmap)) return c < 3 ? rgb->getLineRef(y).get()[x][c] : -1;
    // The infrared reads back as one grey channel.
    if (const auto* g16 = CqvBitmapT<G16>::castFrom(bitmap)) return c == 0 ? g16->getLineRef(y).get()[x][0] : -1;
    if (const auto* g8 = CqvBitmapT<G8>::castFrom(bitmap)) return c == 0 ? g8->getLineRef(y).get()[x][0] : -1;
    return -1;
}

// How many samples of the first `channels` channels differ; bi-level values compare as set or not.
template<class P>
int differences(const CqvBitmapT<P>& saved, const CqvBitmapBase* loaded, int channels)
{
    // Tested before any pixel is touched, so a load that returned null or another size gives -1.
    // Callers expect exactly 0 and therefore fail instead of reading through a null pointer.
    if (!loaded || loaded->getWidth() != saved.getWidth() || loaded->getHeight() != saved.getHeight()) return -1;
    int count = 0;
    for (int y = 0; y < saved.getHeight(); ++y)
        for (int x = 0; x < saved.getWidth(); ++x)
            for (int c = 0; c < channels; ++c) {
                int want = saved.getLineRef(y).get()[x][c];
                // A set bi-level sample is 1 in memory but comes back from the reader as grey 255,
                // so it is brought to 0 or 255 before the comparison.
                if (P::maxValue == 1) want = want ? 255 : 0;
                count += loadedSample(loaded, x, y, c) != want;
            }
    return count;
}

// One IIM data set: five header bytes, of which the last two give the text length 0x000B = 11,
// then the 11 characters of the text, 16 bytes in all. The length byte and the final 16 must
// follow any change of the text. The hex escape ends before the h only because h is no hex digit;
// a text starting with a to f would be drawn into it.
CqvIptc sampleIptc()
{
    CqvIptc iptc;
    iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>("\x1C\x02\x78\x00\x0Bhello world"), 16);
    return iptc;
}

// An Exif block with a tag of the Exif directory and the own maker note of a raw scan, which
// makes the reader look for the infrared image.
CqvExif sampleExif()
{
    CqvExif exif;
    exif.setValueByTag(33434, 0.004); // ExposureTime
    exif.setStringByTag(271, QStringLiteral("Maker"));
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    return exif;
}

// A 16-bit RGB scan with its infrared image, Exif and IPTC.
struct SqvScan
{
    // The infrared image uses seed 9 and the main image seed 1, so their first samples are 9 * 31
    // = 279 and 31. A reader that returns the wrong directory therefore cannot pass the comparison
    // by luck.
    SqvScan(int width, int height)
        : bitmap(makeBitmap<RGB16>(width, height, 3)), ir(makeBitmap<G16>(width, height, 1, 9))
    {
        bitmap->setExif(sampleExif());
        bitmap->setIptc(sampleIptc());
    }
    std::unique_ptr<CqvBitmapT<RGB16>> bitmap;
    std::unique_ptr<CqvBitmapT<G16>> ir;
};

// The first and only value of a tag of directory `directory` as tiffdump prints it.
QString dumpValue(const QString& dump, int directory, int tag)
{
    // What precedes the first directory becomes part 0, so directory n is found in part n + 1.
    const QStringList parts = dump.split(QStringLiteral("Directory "));
    if (directory + 1 >= parts.size()) return QString();
    // tiffdump prints a tag it knows as a name with the number in parentheses and an unknown one
    // as number and hex value; arg puts the tag into both alternatives. The capture is all text
    // between the angle brackets, so a tag with several values yields them as one blank-separated
    // string, which callers split. A tag that is not found yields an empty string, which toUInt
    // turns into 0.
    const QRegularExpression line(QStringLiteral("(?:^|\\n)(?:\\S+ \\(%1\\)|%1 \\(0x[0-9a-f]+\\))[^\\n<]*<([^>]*)>").arg(tag));
    const QRegularExpressionMatch m = line.match(parts[directory + 1]);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The image tags of one directory of a file, read by libtiff.
struct SqvStoredTags
{
    bool read = false;
    uint16_t photometric = 0;
    uint16_t samples = 0;
    uint16_t bits = 0;
    uint32_t width = 0;
    uint32_t subfile = 0;
    bool byteSwapped = false;
    tmsize_t scanline = 0;
    // Row 0 of the directory as stored.
    std::vector<uint8_t> firstRow;
};

// Callers have to check read first: it stays false when the file cannot be opened or has no such
// directory. TIFFGetField leaves its target alone when a tag is absent, so a missing tag shows as
// the 0 the fields start with.
SqvStoredTags storedTags(const QString& plainPath, int directory)
{
    SqvStoredTags t;
    std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser> handle(TIFFOpen(QFile::encodeName(plainPath).constData(), "r"));
    if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(directory))) return t;
    t.read = true;
    TIFFGetField(handle.get(), TIFFTAG_PHOTOMETRIC, &t.photometric);
    TIFFGetField(handle.get(), TIFFTAG_SAMPLESPERPIXEL, &t.samples);
    TIFFGetField(handle.get(), TIFFTAG_BITSPERSAMPLE, &t.bits);
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &t.subfile);
    // True when the byte order of the file is not that of this machine.
    t.byteSwapped = TIFFIsByteSwapped(handle.get()) != 0;
    t.scanline = TIFFScanlineSize(handle.get());
    t.firstRow.resize(size_t(t.scanline));
    // The scanline arrives decoded and with 16-bit samples already in the byte order of this
    // machine. A failed read empties the row, so that callers can tell it from a row of zeros.
    if (TIFFReadScanline(handle.get(), t.firstRow.data(), 0) != 1) t.firstRow.clear();
    return t;
}

// gtest builds a new fixture object for each test, so each has a folder of its own that
// QTemporaryDir deletes at the end. The same file name can be used in several tests without one
// seeing the file of another.
class TiffWriteTest : public ::testing::Test
{
protected:
    QString plain(const QString& name) const { return m_dir.filePath(name); }
    QStringList leftovers() const
    {
        // The name pattern has to agree with the one the writer gives its temporary files. If they
        // drift apart this list is always empty and the checks for leftovers prove nothing; the
        // abandoned stream in StreamedSaveFailuresLeaveNoFileBehind, which expects exactly one
        // match, is what would notice.
        return QDir(m_dir.path()).entryList(QStringList() << QStringLiteral("QV8_tmp*"), QDir::Files);
    }
    std::unique_ptr<CqvBitmapBase> load(const QString& name, bool ir = false)
    {
        // A new object for each load, so the result depends on the file alone and not on anything
        // the saving object still holds. The unique_ptr takes over the raw pointer the loaders
        // return.
        CqvImageFileTIF tif;
        const QString url = fileUrl(plain(name));
        return std::unique_ptr<CqvBitmapBase>(ir ? tif.loadBitmapIR(url, 0) : tif.loadBitmap(url, 0));
    }
    QTemporaryDir m_dir;
};

// A linear-raw type: the thumbnail is directory 0 and the main image its sub-directory.
class LinearRawTif : public CqvImageFileTIF
{
public:
    bool isLinearRaw() override { return true; }
};

TEST_F(TiffWriteTest, SixteenBitRgbWithInfraredExifIptcAndXmp)
{
    if (!NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("tiffdump") || !NqvTestEnv::hasTool("exiv2"))
        GTEST_SKIP() << "libtiff-tools or exiv2 missing";
    auto bitmap = makeBitmap<RGB16>(67, 41, 3);
    auto ir = makeBitmap<G16>(67, 41, 1, 7);
    CqvProfileICM2 profile;
    const QByteArray icc = NqvTestEnv::readFile(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
    profile.setFromMemory(icc.constData(), quint32(icc.size()));
    bitmap->setProfile(profile);
    bitmap->setExif(sampleExif());
    bitmap->setIptc(sampleIptc());
    CqvParameterSet parameters = bitmap->getParameterSet();
    parameters.setValue("QuorraRAWTagData", QStringLiteral("frames-1"));
    bitmap->setParameterSet(parameters);

    CqvImageFileTIF tif;
    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("a.tif")), *bitmap, ir.get()));
    EXPECT_TRUE(leftovers().isEmpty());

    QString info;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {plain("a.tif")}, &info), 0);
    EXPECT_FALSE(info.contains(QLatin1String("Warning"), Qt::CaseInsensitive)) << info.toStdString();
    EXPECT_EQ(info.count(QStringLiteral("=== TIFF directory")), 2) << info.toStdString();

    QString dump;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffdump"), {plain("a.tif")}, &dump), 0);
    // Tag 254 is the subfile type: 0 marks a full image and 4 is the bit for a transparency mask,
    // which is how the infrared image is labelled.
    EXPECT_EQ(dumpValue(dump, 0, 254), QStringLiteral("0"));
    EXPECT_EQ(dumpValue(dump, 1, 254), QStringLiteral("4"));
    // Tag 35243 holds eight bytes. The first four are the file offset of the infrared image's
    // first strip, high byte first, and the last four are zero. Bytes 0x00 0x01 0x02 0x10, for
    // example, stand for offset 66064.
    const QStringList irBytes = dumpValue(dump, 0, 35243).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(irBytes.size(), 8) << dump.toStdString();
    // Tag 273 lists the strip offsets of a directory; the first one is where the pixels of the
    // infrared image begin.
    const quint32 irStrip = dumpValue(dump, 1, 273).split(QLatin1Char(' ')).value(0).toUInt();
    quint32 stored = 0;
    // Base 0 lets toUInt accept the bytes in hex with their 0x as well as in decimal.
    for (int i = 0; i < 4; ++i) stored = (stored << 8) | irBytes[i].toUInt(nullptr, 0);
    EXPECT_EQ(stored, irStrip);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(irBytes[i].toUInt(nullptr, 0), 0u);

    QString exif;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pt"), plain("a.tif")}, &exif);
    EXPECT_TRUE(exif.contains(QLatin1String("Exif.Photo.ExposureTime"))) << exif.toStdString();
    QString iptc;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pi"), plain("a.tif")}, &iptc);
    EXPECT_TRUE(iptc.contains(QLatin1String("hello world"))) << iptc.toStdString();
    QString xmp;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-px"), plain("a.tif")}, &xmp);
    EXPECT_TRUE(xmp.contains(QLatin1String("ScanFrames"))) << xmp.toStdString();

    if (NqvTestEnv::hasTool("identify")) {
        QString verbose;
        NqvTestEnv::runTool(QStringLiteral("identify"), {QStringLiteral("-verbose"), plain("a.tif")}, &verbose);
        EXPECT_TRUE(verbose.contains(QLatin1String("Profile-icc"))) << verbose.toStdString();
        EXPECT_TRUE(verbose.contains(QLatin1String("300x600"))) << verbose.toStdString();
    }

    // Back through the reader, after both rewrites by Exiv2.
    std::unique_ptr<CqvBitmapBase> main = load(QStringLiteral("a.tif"));
    EXPECT_EQ(differences(*bitmap, main.get(), 3), 0);
    std::unique_ptr<CqvBitmapBase> irLoaded = load(QStringLiteral("a.tif"), true);
    ASSERT_TRUE(irLoaded);
    EXPECT_EQ(differences(*ir, irLoaded.get(), 1), 0);
    // Main image and infrared give 2 here; with a reduced copy between them the value is 3, as
    // ReducedCopyPutsInfraredThird checks.
    EXPECT_EQ(tif.getStoredImageLayout(fileUrl(plain("a.tif"))), 2);
}

TEST_F(TiffWriteTest, PlaceholdersAreFilledInWhereTheyStand)
{
    if (!NqvTestEnv::hasTool("tiffdump")) GTEST_SKIP() << "libtiff-tools missing";
    // Without IPTC and XMP Exiv2 leaves the layout as written.
    auto bitmap = makeBitmap<RGB16>(33, 17, 3);
    auto ir = makeBitmap<G16>(33, 17, 1, 3);
    bitmap->setExif(sampleExif());
    CqvImageFileTIF tif;
    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("p.tif")), *bitmap, ir.get()));
    const QByteArray bytes = NqvTestEnv::readFile(plain("p.tif"));
    QString dump;
    NqvTestEnv::runTool(QStringLiteral("tiffdump"), {plain("p.tif")}, &dump);
    // Tag 34665 is the pointer to the Exif directory. It can be known only after everything in
    // front of that directory has been written, hence the placeholder.
    const quint32 exifOffset = dumpValue(dump, 0, 34665).toUInt(nullptr, 0);
    // The first 8 bytes are the TIFF header, so a valid pointer lies behind them. A missing tag
    // reads as 0 and stops the test here.
    ASSERT_GT(exifOffset, 8u) << dump.toStdString();
    // Has to be fatal, since the offset is used below to read straight from the byte array.
    ASSERT_LT(exifOffset, quint32(bytes.size()));
    EXPECT_EQ(exifOffset % 2, 0u);
    // Directory 0 still follows the main image's last strip, where it was first written; the
    // Exif directory lies behind the infrared image's directory and its values.
    const quint32 dir0 = qFromBigEndian<quint32>(bytes.constData() + 4);
    // Header plus uncompressed main image: 17 rows of 33 pixels with 6 bytes each are 3366 bytes,
    // so directory 0 stands at 3374. Any rewrite that moved it to the end of the file would change
    // this number.
    EXPECT_EQ(dir0, quint32(8 + 17 * 33 * 6));
    const QStringList irStrips = dumpValue(dump, 1, 273).split(QLatin1Char(' '));
    // The infrared image has one row to a strip, so entry 16 is the start of its 17th and last
    // row, and 66 is the length of that row: 33 pixels of 2 bytes.
    EXPECT_GT(exifOffset, irStrips.value(16).toUInt() + 66);
    const quint16 entries = qFromBigEndian<quint16>(bytes.constData() + exifOffset);
    EXPECT_GE(entries, 2);
    // A TIFF directory takes 2 bytes for the entry count, 12 for each entry and 4 for the offset
    // of the next one. Two entries need 30 bytes, and all of them must lie within the file.
    EXPECT_LE(qint64(exifOffset) + 2 + 12 * entries + 4, bytes.size());
    CqvImageFileTIF tifRead;
    EXPECT_EQ(tifRead.getStoredImageLayout(fileUrl(plain("p.tif"))), 2);
}

TEST_F(TiffWriteTest, RoundTripsEveryPixelTypeAndMode)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CqvBitmapBase>()> make;
        // Samples per pixel in the file, not in memory: an RGBA8 bitmap in mode 3 has four
        // channels but stores three. The same number limits how many channels are compared after
        // loading.
        int channels;
        uint16_t photometric;
    };
    std::vector<std::unique_ptr<CqvBitmapBase>> keep;
    const Case cases[] = {
        {"rgba8-rgb", [] { return makeBitmap<RGBA8>(31, 9, 3); }, 3, PHOTOMETRIC_RGB},
        {"rgba8-cmyk", [] { return makeBitmap<RGBA8>(31, 9, 6); }, 4, PHOTOMETRIC_SEPARATED},
        {"rgba8-lab", [] { return makeBitmap<RGBA8>(31, 9, 5); }, 3, PHOTOMETRIC_CIELAB},
        {"rgba8-rgbi", [] { return makeBitmap<RGBA8>(31, 9, 7); }, 4, PHOTOMETRIC_RGB},
        {"gray8", [] { return makeBitmap<G8>(31, 9, 1); }, 1, PHOTOMETRIC_MINISBLACK},
        {"bilevel", [] { return makeBitmap<Bi>(1001, 5, 1); }, 1, PHOTOMETRIC_MINISBLACK},
        {"rgba16-cmyk", [] { return makeBitmap<RGBA16>(31, 9, 6); }, 4, PHOTOMETRIC_SEPARATED},
        {"rgba16-cmy", [] { return makeBitmap<RGBA16>(31, 9, 4); }, 3, PHOTOMETRIC_SEPARATED},
        {"rgb16-lab", [] { return makeBitmap<RGB16>(31, 9, 5); }, 3, PHOTOMETRIC_CIELAB},
        {"rgb16", [] { return makeBitmap<RGB16>(31, 9, 3); }, 3, PHOTOMETRIC_RGB},
        {"gray16", [] { return makeBitmap<G16>(31, 9, 1); }, 1, PHOTOMETRIC_MINISBLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CqvBitmapBase> bitmap = c.make();
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".tif");
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.saveBitmap(fileUrl(plain(name)), *bitmap));
        {
            const SqvStoredTags t = storedTags(plain(name), 0);
            ASSERT_TRUE(t.read);
            EXPECT_EQ(t.photometric, c.photometric);
            EXPECT_EQ(t.samples, c.channels);
            EXPECT_EQ(t.width, uint32_t(bitmap->getWidth()));
            // The file is big-endian whatever the machine, so libtiff reports swapping exactly on
            // little-endian hosts.
            EXPECT_EQ(t.byteSwapped, Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
            // 1001 pixels of one bit need (1001 + 7) / 8 = 126 bytes; the width is no multiple of
            // 8 so that the partly used last byte is covered too.
            if (bitmap->getPixelTypeId() == qvPixelTypeIdBiLevel) EXPECT_EQ(t.scanline, 126);
            // Lab: neutral a and b are 0 in the file; CMYK: inverted. Sample 1 of pixel 0.
            if (c.photometric != PHOTOMETRIC_RGB && c.photometric != PHOTOMETRIC_MINISBLACK) {
                ASSERT_FALSE(t.firstRow.empty());
                // Relies on the order of the type ids: among the types that reach this block,
                // those from RGBA16 upwards have 16 bits a sample.
                const bool wide = bitmap->getPixelTypeId() >= qvPixelTypeIdRGBA16;
                int source = 0;
                if (auto* b = CqvBitmapT<RGBA8>::castFrom(bitmap.get())) source = b->getLineRef(0).get()[0][1];
                if (auto* b = CqvBitmapT<RGBA16>::castFrom(bitmap.get())) source = b->getLineRef(0).get()[0][1];
                if (auto* b = CqvBitmapT<RGB16>::castFrom(bitmap.get())) source = b->getLineRef(0).get()[0][1];
                const int full = wide ? 65535 : 255;
                int inFile = 0;
                // Skips sample 0 and copies sample 1 into the low bytes of an int that was zeroed
                // before, which gives its value on a little-endian machine.
                std::memcpy(&inFile, t.firstRow.data() + (wide ? 2 : 1), wide ? 2 : 1);
                // Sample 1 of pixel 0 is 240 with 8 bits and 1008 with 16. Inverted for the ink
                // modes, the file holds 255 - 240 = 15 or 65535 - 1008 = 64527. For Lab the value
                // is moved by half the range and wraps: (240 + 128) % 256 = 112, or 1008 + 32768 =
                // 33776.
                if (c.photometric == PHOTOMETRIC_SEPARATED) EXPECT_EQ(inFile, full - source);
                else EXPECT_EQ(inFile, (source + (full + 1) / 2) % (full + 1));
            }
        }
        std::unique_ptr<CqvBitmapBase> loaded = load(name);
        ASSERT_TRUE(loaded);
        // Mode 7 comes back as mode 3, yet its fourth channel must survive, since four channels
        // are compared for it below.
        EXPECT_EQ(int(loaded->getColorMode()), int(bitmap->getColorMode()) == 7 ? 3 : int(bitmap->getColorMode()));
        // One of the casts below matches the type that was saved and sets the count. The start
        // value -1 makes a type added to the table without a cast here fail instead of pass.
        int diff = -1;
        if (auto* b = CqvBitmapT<RGBA8>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), c.channels);
        if (auto* b = CqvBitmapT<G8>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), 1);
        if (auto* b = CqvBitmapT<Bi>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), 1);
        if (auto* b = CqvBitmapT<RGBA16>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), c.channels);
        if (auto* b = CqvBitmapT<RGB16>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), 3);
        if (auto* b = CqvBitmapT<G16>::castFrom(bitmap.get())) diff = differences(*b, loaded.get(), 1);
        EXPECT_EQ(diff, 0);
        EXPECT_DOUBLE_EQ(loaded->getResolutionX(), 300.0);
        EXPECT_DOUBLE_EQ(loaded->getResolutionY(), 600.0);
    }
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(TiffWriteTest, RefusalsLeaveTheTargetAlone)
{
    CqvLogCapture log;
    const QByteArray old("old contents");
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("t.tif"), old));
    CqvImageFileTIF tif;
    auto grayIr = makeBitmap<GI16>(8, 8, 2);
    EXPECT_FALSE(tif.saveBitmap(fileUrl(plain("t.tif")), *grayIr));
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvImageFileTIF::saveBitmap : Error: Bitmap type not supported!")));
    auto floats = makeBitmap<F4x65535>(8, 8, 3);
    EXPECT_FALSE(tif.saveBitmap(fileUrl(plain("t.tif")), *floats));
    // RGBA16 is a type the writer takes, but not in mode 2. The save gets past the choice of type
    // and fails at the main image, so the log text differs from that of the refused type above.
    auto mode2 = makeBitmap<RGBA16>(8, 8, 2);
    EXPECT_FALSE(tif.saveBitmap(fileUrl(plain("t.tif")), *mode2));
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvImageFileTIF::saveBitmapT : Error: Could not write main image!")));
    auto good = makeBitmap<RGB16>(8, 8, 3);
    // A plain path without the URL form is refused, although the file it names exists and can be
    // written.
    EXPECT_FALSE(tif.saveBitmap(plain("t.tif"), *good));
    EXPECT_TRUE(log.text().contains(QStringLiteral(
        "CqvImageFileTIF::saveBitmapT : Error: Target path not supported (can write to files, only)!")));
    EXPECT_EQ(NqvTestEnv::readFile(plain("t.tif")), old);
    EXPECT_TRUE(leftovers().isEmpty());
    // The counterpart to the refusals: the same object and target work with a valid bitmap, so the
    // old contents survived because of the refusals and not because the target could not be
    // replaced.
    EXPECT_TRUE(tif.saveBitmap(fileUrl(plain("t.tif")), *good));
    EXPECT_NE(NqvTestEnv::readFile(plain("t.tif")), old);
}

TEST_F(TiffWriteTest, FullDiskInEveryPhaseLeavesTargetAndNoTemporaryFile)
{
    const QByteArray old("the previous image");
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("d.tif"), old));
    SqvScan scan(120, 80);
    auto& bitmap = scan.bitmap;
    auto& ir = scan.ir;
    CqvImageFileTIF tif;
    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("full.tif")), *bitmap, ir.get()));
    const qint64 fullSize = QFileInfo(plain("full.tif")).size();

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write call fails with an error instead, much as it does on a full disk, and the
    // writer gets to handle it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Limits inside the main image, inside the infrared image, just before the Exif directory
    // and just before Exiv2's rewrites.
    const qint64 mainBytes = 120 * 80 * 6;
    // The main image has 120 * 80 * 6 = 57600 bytes, so the limits are 4096, 28800, 61696 and
    // 69200: two that cut off the main image and two that let it through and stop what follows.
    for (const qint64 limit : {qint64(4096), mainBytes / 2, mainBytes + 4096, mainBytes + 120 * 80 + 2000}) {
        SCOPED_TRACE(limit);
        struct rlimit small = saved;
        // Only the soft limit is lowered. An ordinary process may raise it again up to the hard
        // limit, but could not undo a lowered hard limit.
        small.rlim_cur = rlim_t(limit);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool ok = tif.saveBitmapIR(fileUrl(plain("d.tif")), *bitmap, ir.get());
        // Restored before the checks, because the limit holds for every file of the process,
        // including any the test run itself writes to. That is also why the result of the save is
        // kept in ok and tested afterwards.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(ok);
        EXPECT_EQ(NqvTestEnv::readFile(plain("d.tif")), old);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }
    std::signal(SIGXFSZ, previous);
    EXPECT_GT(fullSize, mainBytes);
}

TEST_F(TiffWriteTest, ReducedCopyFromTenMillionPixelsOn)
{
    struct Case
    {
        int width;
        bool include;
        // 4000 x 2500 is exactly 10000000 pixels and still gets a single directory; 4001 x 2500 is
        // 10002500 and gets a second one, but only when the include source returns true.
        int directories;
    } cases[] = {{4000, true, 1}, {4001, false, 1}, {4001, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto bitmap = makeBitmap<G16>(c.width, 2500, 1);
        // A static can be used in the lambda without a capture. Its initialiser runs only once, so
        // the value is assigned anew for each case.
        static bool include = true;
        include = c.include;
        CqvImageFileTIF::setIncludeRoDiRUSource([] { return include; });
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.saveBitmap(fileUrl(plain("r.tif")), *bitmap));
        // The source belongs to the class and not to the object, so it would otherwise stay in
        // force for every later save in this process.
        CqvImageFileTIF::setIncludeRoDiRUSource(nullptr);
        EXPECT_EQ(tif.directoryCount(fileUrl(plain("r.tif"))), c.directories);
        if (c.directories == 2) {
            QPair<double, double> resolution;
            CqvSizeT<int> size;
            EXPECT_TRUE(tif.readSecondDirectorySize(fileUrl(plain("r.tif")), resolution, size));
            // The copy keeps the proportions of the main image, 4001 / 2500 being about 1.6, and
            // has roughly 1.5 million pixels. The tolerance of 1 leaves room for rounding.
            EXPECT_NEAR(size.width, 1549, 1);
            EXPECT_NEAR(size.height, 968, 1);
            std::unique_ptr<CqvBitmapBase> preview(tif.loadPreviewBitmap(fileUrl(plain("r.tif")), 0));
            ASSERT_TRUE(preview);
            EXPECT_EQ(preview->getWidth(), size.width);
        }
    }
}

// The reduced copy is worked out on a thread of its own while the main image is written; the
// file holds the same pixels as the scaler gives alone, on one pool thread and on many, and a
// main image that cannot be written still leaves nothing behind.
TEST_F(TiffWriteTest, ReducedCopyBesideTheMainImageHasTheScalersPixels)
{
    auto bitmap = makeBitmap<RGB16>(4001, 2500, 3, 7);
    // Scales the same bitmap directly, as the reference for the copy in the file. Size and scaling
    // arguments have to agree with those the writer uses, or the pixels differ although the file
    // is right.
    std::unique_ptr<CqvBitmapBase> alone(scaleBitmapWithKernel(bitmap.get(), CqvSizeT<int>(1549, 968), true, true, 4));
    ASSERT_TRUE(alone);
    // The reader gives 16-bit RGB previews with three channels.
    CqvBitmapT<RGB16> expected;
    ASSERT_TRUE(expected.createBitmapFrom(alone.get(), false));
    const size_t samples = size_t(expected.getWidth()) * 3;
    for (const int threads : {1, 16}) {
        SCOPED_TRACE(threads);
        SqvPoolThreads pool(threads);
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.saveBitmap(fileUrl(plain("c.tif")), *bitmap));
        std::unique_ptr<CqvBitmapBase> preview(tif.loadPreviewBitmap(fileUrl(plain("c.tif")), 0));
        auto* typed = CqvBitmapT<RGB16>::castFrom(preview.get());
        ASSERT_TRUE(typed);
        ASSERT_EQ(typed->getWidth(), expected.getWidth());
        ASSERT_EQ(typed->getHeight(), expected.getHeight());
        int differing = 0;
        for (int y = 0; y < typed->getHeight(); ++y) {
            // Treats a row as a flat run of 16-bit samples, three to a pixel. Only width * 3 of
            // them are compared, so padding at the end of a row plays no part.
            const auto* a = reinterpret_cast<const unsigned short*>(typed->getLineRef(y).get());
            const auto* b = reinterpret_cast<const unsigned short*>(expected.getLineRef(y).get());
            for (size_t i = 0; i < samples; ++i) differing += a[i] != b[i];
        }
        EXPECT_EQ(differing, 0);
    }

    const QByteArray old("the previous image");
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("c.tif"), old));
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // One row has 4001 * 6 = 24006 bytes, so the main image already fails within its first row.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CqvImageFileTIF tif;
    const bool ok = tif.saveBitmap(fileUrl(plain("c.tif")), *bitmap);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(NqvTestEnv::readFile(plain("c.tif")), old);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

TEST_F(TiffWriteTest, ReducedCopyPutsInfraredThird)
{
    // Just above the ten million pixels at which a reduced copy is added. The order of directories
    // is then main image, reduced copy, infrared, and the infrared loader has to skip the second
    // one.
    SqvScan scan(4001, 2500);
    auto& bitmap = scan.bitmap;
    auto& ir = scan.ir;
    CqvImageFileTIF tif;
    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("big.tif")), *bitmap, ir.get()));
    EXPECT_EQ(tif.directoryCount(fileUrl(plain("big.tif"))), 3);
    EXPECT_EQ(tif.getStoredImageLayout(fileUrl(plain("big.tif"))), 3);
    std::unique_ptr<CqvBitmapBase> main = load(QStringLiteral("big.tif"));
    EXPECT_EQ(differences(*bitmap, main.get(), 3), 0);
    std::unique_ptr<CqvBitmapBase> irLoaded = load(QStringLiteral("big.tif"), true);
    EXPECT_EQ(differences(*ir, irLoaded.get(), 1), 0);
    std::unique_ptr<CqvBitmapBase> thumbnail(tif.loadThumbnail(fileUrl(plain("big.tif")), 0));
    ASSERT_TRUE(thumbnail);
    // The main image is 4001 wide, so this shows that the thumbnail was not taken from it at full
    // size.
    EXPECT_LT(thumbnail->getWidth(), 2000);
}

TEST_F(TiffWriteTest, LinearRawWritesThumbnailWithMainAsSubDirectory)
{
    auto bitmap = makeBitmap<RGB16>(600, 300, 3);
    LinearRawTif raw;
    ASSERT_TRUE(raw.saveBitmap(fileUrl(plain("raw.tif")), *bitmap));
    std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser> handle(TIFFOpen(QFile::encodeName(plain("raw.tif")).constData(), "r"));
    ASSERT_TRUE(handle);
    uint32_t width = 0;
    uint32_t subfile = 0;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfile);
    // TIFFOpen starts at directory 0, which is the 256 pixel wide thumbnail here and not the 600
    // pixel wide image.
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(subfile, uint32_t(FILETYPE_REDUCEDIMAGE));
    uint16_t count = 0;
    uint64_t* offsets = nullptr;
    // The offsets array belongs to libtiff and is good only while this directory is current. Its
    // first entry is read before the switch to the sub-directory, and it must not be used or freed
    // after that.
    ASSERT_TRUE(TIFFGetField(handle.get(), TIFFTAG_SUBIFD, &count, &offsets));
    ASSERT_EQ(count, 1);
    ASSERT_TRUE(TIFFSetSubDirectory(handle.get(), offsets[0]));
    // Both variables still hold the thumbnail's values. A tag missing from the sub-directory would
    // leave them at 256 and reduced image, so the checks below also prove that the tags are there.
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfile);
    EXPECT_EQ(width, 600u);
    EXPECT_EQ(subfile, 0u);
}
} // namespace

namespace {
TEST_F(TiffWriteTest, InfraredOnlyWithSixteenBitImagesAndAlwaysAsSixteenBitGrey)
{
    auto rgb8 = makeBitmap<RGBA8>(20, 10, 3);
    auto ir8 = makeBitmap<G8>(20, 10, 1, 4);
    auto rgb16 = makeBitmap<RGB16>(20, 10, 3);
    CqvImageFileTIF tif;
    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("eight.tif")), *rgb8, ir8.get()));
    // The infrared image is dropped without an error when the main image has 8 bits: the save
    // succeeds with one directory.
    EXPECT_EQ(tif.directoryCount(fileUrl(plain("eight.tif"))), 1);
    // 0x89AB is 35243, the tag that points to the infrared image, as a big-endian file spells it.
    // The whole file is searched, so the pixel pattern must not contain this pair of bytes either;
    // keep that in mind when changing size or seed.
    EXPECT_FALSE(NqvTestEnv::readFile(plain("eight.tif")).contains(QByteArray("\x89\xab", 2)));

    ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain("sixteen.tif")), *rgb16, ir8.get()));
    const SqvStoredTags t = storedTags(plain("sixteen.tif"), 1);
    ASSERT_TRUE(t.read);
    EXPECT_EQ(t.bits, 16);
    EXPECT_EQ(t.photometric, PHOTOMETRIC_MINISBLACK);
    EXPECT_EQ(t.subfile, 4u);
    std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser> handle(
        TIFFOpen(QFile::encodeName(plain("sixteen.tif")).constData(), "r"));
    ASSERT_TRUE(TIFFSetDirectory(handle.get(), 1));
    std::vector<uint16_t> row(20);
    ASSERT_EQ(TIFFReadScanline(handle.get(), row.data(), 3), 1);
    // Multiplying by 257 spreads 8 bits over the full 16-bit range, so 255 becomes 65535. Here x =
    // 5, y = 3 and seed 4 give 655 + 213 + 124 = 992, which wraps to 224, and the file has to hold
    // 57568.
    EXPECT_EQ(row[5], ir8->getLineRef(3).get()[5][0] * 257);
}

TEST_F(TiffWriteTest, FileSizeOfAMissingFileIsZeroAndLogged)
{
    CqvLogCapture log;
    // getFileSize takes a plain path, unlike the save methods, which want a URL.
    EXPECT_EQ(CqvImageFileTIF::getFileSize(plain("missing.tif")), 0);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Error: Could not open ") + plain("missing.tif") + '.'));
}
} // namespace

namespace {
TEST_F(TiffWriteTest, PlaceholderRewriteKeepsDirectoryZeroAndFileLength)
{
    auto bitmap = makeBitmap<RGB16>(21, 13, 3);
    bitmap->setExif(sampleExif());
    CqvImageFileTIF tif;
    const QString path = plain("phases.tif");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, QByteArray()));
    // Runs two phases of a save by hand, on a plain path and without a temporary file, so that the
    // bytes can be compared between them: first the main image with its placeholder, then the
    // filling in of that placeholder.
    ASSERT_TRUE(tif.saveMainBitmapT(path, *bitmap, true, true));
    const QByteArray before = NqvTestEnv::readFile(path);
    ASSERT_TRUE(tif.updateDummyTags(path, false, false, true));
    const QByteArray after = NqvTestEnv::readFile(path);
    // Only the placeholder changes, and an odd length gets its one pad byte.
    EXPECT_EQ(after.size(), before.size() + (before.size() & 1));
    // The header contains the offset of directory 0, so equal first bytes mean that the directory
    // was not moved.
    EXPECT_EQ(after.left(8), before.left(8));
    int changed = 0;
    for (int i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_GE(changed, 1);
    // The pointer is four bytes long. Those that happen to equal the placeholder do not count as
    // changed, hence a range and not exactly four.
    EXPECT_LE(changed, 4);
    QString dump;
    if (NqvTestEnv::runTool(QStringLiteral("tiffdump"), {path}, &dump) == 0)
        EXPECT_EQ(dumpValue(dump, 0, 34665).toUInt(nullptr, 0), quint32(after.size())) << dump.toStdString();
}
} // namespace

namespace {
// Every sample of every channel of two loaded bitmaps; -1 when their sizes differ.
int loadedDifferences(const CqvBitmapBase* a, const CqvBitmapBase* b, int channels)
{
    // A null bitmap gives -1 as well. The channel count has to stay within what both pixel types
    // hold, because loadedSample answers with -1 beyond that.
    if (!a || !b || a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight()) return -1;
    int count = 0;
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x)
            for (int c = 0; c < channels; ++c) count += loadedSample(a, x, y, c) != loadedSample(b, x, y, c);
    return count;
}

// Directory 0's values end where the metadata make them end; the images appended behind it
// (reduced copy, infrared) and the placeholders filled in afterwards must not meet, whatever
// the parity of the XMP packet, the IPTC record or the Exif texts.
TEST_F(TiffWriteTest, AppendedImagesSurviveMetadataOfOddAndEvenLengths)
{
    if (!NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("tiffdump")) GTEST_SKIP() << "libtiff-tools missing";
    struct Case
    {
        int width;
        int height;
        int captionLength; // 0: no IPTC and no XMP
        int makeLength;
    };
    const Case cases[] = {{33, 17, 1, 5}, {33, 17, 2, 5}, {33, 17, 3, 6}, {33, 17, 4, 6}, {33, 17, 0, 5},
        {33, 17, 0, 6}, {4001, 2500, 2, 5}, {4001, 2500, 3, 6}};
    // The length of the XMP packet is up to the library that builds it, so a case cannot promise a
    // parity. The test notes which ones occurred and fails at the end if the cases no longer cover
    // both.
    bool xmpParitySeen[2] = {false, false};
    bool makeParitySeen[2] = {false, false};
    // Made for the first large case and used for both. That works because the pixels depend only
    // on size and seed, which the two cases share.
    std::unique_ptr<CqvBitmapBase> referencePreview;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2, caption %3, make %4")
                         .arg(c.width)
                         .arg(c.height)
                         .arg(c.captionLength)
                         .arg(c.makeLength)
                         .toStdString());
        SqvScan scan(c.width, c.height);
        CqvExif exif = sampleExif();
        // Replaces the text set by sampleExif. TIFF counts the closing zero byte, so 5 letters are
        // stored as an even 6 bytes and 6 letters as an odd 7.
        exif.setStringByTag(271, QString(c.makeLength, QLatin1Char('m')));
        scan.bitmap->setExif(exif);
        CqvIptc iptc;
        if (c.captionLength > 0) {
            // The same layout as in sampleIptc with a variable text: a caption of 3 gives 5 + 3 =
            // 8 bytes. The explicit 4 is needed because the literal contains a zero byte, at which
            // QByteArray would otherwise stop. The length goes into a single char, so captions
            // must stay short.
            const QByteArray iim = QByteArray("\x1C\x02\x78\x00", 4) + char(c.captionLength)
                + QByteArray(c.captionLength, 'c');
            iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>(iim.constData()), iim.size());
        }
        scan.bitmap->setIptc(iptc);
        const bool reduced = c.width * c.height > 10000000;
        if (reduced && !referencePreview) {
            // The reduced copy of a save that fills in no placeholder.
            CqvBitmapT<RGB16> plainCopy;
            // A copy, so that clearing Exif and IPTC leaves the scan's own metadata in place for
            // the save under test.
            ASSERT_TRUE(plainCopy.createBitmapFrom(scan.bitmap.get(), false));
            plainCopy.setExif(CqvExif());
            plainCopy.setIptc(CqvIptc());
            CqvImageFileTIF tif;
            ASSERT_TRUE(tif.saveBitmap(fileUrl(plain(QStringLiteral("reference.tif"))), plainCopy));
            referencePreview.reset(tif.loadPreviewBitmap(fileUrl(plain(QStringLiteral("reference.tif"))), 0));
            ASSERT_TRUE(referencePreview);
        }

        const QString name = QStringLiteral("m.tif");
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.saveBitmapIR(fileUrl(plain(name)), *scan.bitmap, scan.ir.get()));
        const qint64 fileSize = QFileInfo(plain(name)).size();

        QString info;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {plain(name)}, &info), 0);
        EXPECT_FALSE(info.contains(QLatin1String("Warning"), Qt::CaseInsensitive)) << info.toStdString();
        EXPECT_EQ(info.count(QStringLiteral("=== TIFF directory")), reduced ? 3 : 2) << info.toStdString();
        QString dump;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffdump"), {plain(name)}, &dump), 0);
        // The infrared image comes last: behind the reduced copy if there is one, otherwise
        // directly behind the main image.
        const int irDirectory = reduced ? 2 : 1;
        const QStringList irBytes = dumpValue(dump, 0, 35243).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(irBytes.size(), 8) << dump.toStdString();
        quint32 stored = 0;
        for (int i = 0; i < 4; ++i) stored = (stored << 8) | irBytes[i].toUInt(nullptr, 0);
        EXPECT_EQ(stored, dumpValue(dump, irDirectory, 273).split(QLatin1Char(' ')).value(0).toUInt());
        // Every appended image and the Exif directory start on an even offset inside the file.
        for (int directory = 1; directory <= irDirectory; ++directory)
            EXPECT_EQ(dumpValue(dump, directory, 273).split(QLatin1Char(' ')).value(0).toUInt() % 2, 0u) << directory;
        const quint32 exifOffset = dumpValue(dump, 0, 34665).toUInt(nullptr, 0);
        EXPECT_EQ(exifOffset % 2, 0u);
        EXPECT_LT(qint64(exifOffset), fileSize);
        // Tag 700 is the XMP packet. This pattern captures the byte count in front of the angle
        // bracket, while dumpValue would return the bytes themselves.
        const QRegularExpression xmpCount(QStringLiteral("\\n700 \\(0x2bc\\) BYTE \\(1\\) (\\d+)<"));
        const QRegularExpressionMatch xmp = xmpCount.match(dump);
        EXPECT_EQ(xmp.hasMatch(), c.captionLength > 0) << dump.toStdString();
        if (xmp.hasMatch()) xmpParitySeen[xmp.captured(1).toInt() % 2] = true;
        makeParitySeen[(c.makeLength + 1) % 2] = true;

        std::unique_ptr<CqvBitmapBase> main = load(name);
        EXPECT_EQ(differences(*scan.bitmap, main.get(), 3), 0);
        std::unique_ptr<CqvBitmapBase> irLoaded = load(name, true);
        EXPECT_EQ(differences(*scan.ir, irLoaded.get(), 1), 0);
        if (reduced) {
            std::unique_ptr<CqvBitmapBase> preview(tif.loadPreviewBitmap(fileUrl(plain(name)), 0));
            // The preview has to match that of the save without metadata, so neither directory 0
            // growing nor the late filling in of placeholders may touch its pixels.
            EXPECT_EQ(loadedDifferences(preview.get(), referencePreview.get(), 3), 0);
        }
    }
    // Both parities of each block were met, whatever lengths the metadata library gives.
    EXPECT_TRUE(xmpParitySeen[0] && xmpParitySeen[1]);
    EXPECT_TRUE(makeParitySeen[0] && makeParitySeen[1]);
    EXPECT_TRUE(leftovers().isEmpty());
}
} // namespace

// ---- the main image written while its rows become final ----

namespace {
// Exif, IPTC, XMP, a profile and the output resolution, as a final scan gives its result only
// after the chain.
void addResultMetadata(CqvBitmapBase& bitmap)
{
    CqvProfileICM2 profile;
    const QByteArray icc = NqvTestEnv::readFile(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
    // Without the profile file an empty profile is set. The comparison still holds, since both
    // saves get the same bitmap.
    if (!icc.isEmpty()) profile.setFromMemory(icc.constData(), quint32(icc.size()));
    bitmap.setProfile(profile);
    bitmap.setExif(sampleExif());
    bitmap.setIptc(sampleIptc());
    CqvParameterSet parameters = bitmap.getParameterSet();
    parameters.setValue("QuorraRAWTagData", QStringLiteral("frames-1"));
    bitmap.setParameterSet(parameters);
    // makeBitmap set 300 x 600. A stream that kept the resolution it saw at the start would differ
    // from the whole save, which sees 250 x 250.
    bitmap.setResolution(qMakePair(250.0, 250.0));
}

// Streams the bitmap in strips of `strip` rows, all of them or all but the last strip, then
// finishes it with the metadata added.
bool streamedSave(const QString& url, CqvBitmapBase& bitmap, int strip, bool all)
{
    CqvImageFileTIF tif;
    if (!tif.beginStreamedSave(url, bitmap)) return false;
    // With all false the last row is held back, and finishStreamedSave has to write it from the
    // bitmap.
    const int last = all ? bitmap.getHeight() : bitmap.getHeight() - 1;
    // streamRows gets the row up to which the image is final, not a number of new rows. For 131
    // rows and strips of 64 the calls are 64, 128 and 131, the last one cut off by qMin.
    for (int end = strip; end - strip < last; end += strip)
        if (!tif.streamRows(bitmap, qMin(end, last))) return false;
    if (tif.streamedRows() != last) return false;
    // Added only after the rows have gone out, so the metadata in the file must come from the
    // bitmap given to the finish and not from the one seen at the start.
    addResultMetadata(bitmap);
    return tif.finishStreamedSave(url, bitmap);
}
} // namespace

TEST_F(TiffWriteTest, StreamedSaveEqualsTheWholeSaveByteForByte)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CqvBitmapBase>()> make;
    } cases[] = {
        {"rgb16", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<RGB16>(203, 131, 3)); }},
        {"rgba8", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<RGBA8>(97, 90, 3)); }},
        {"cmyk16", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<RGBA16>(50, 70, 4)); }},
        {"gray16", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<G16>(121, 77, 1)); }},
        {"bilevel", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<Bi>(101, 33, 1)); }},
        // past ten million pixels: the reduced copy comes from the finished bitmap
        {"gray16 with reduced copy", [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<G16>(4001, 2500, 1)); }},
    };
    for (const Case& c : cases) {
        for (const int threads : {1, 16}) {
            SqvPoolThreads pool(threads);
            const bool large = QByteArray(c.name).contains("reduced");
            // 1000 is more than the height of every small bitmap, so the whole image arrives in
            // one call; 1 sends single rows. The large bitmap is tried with one strip height only.
            for (const int strip : large ? std::vector<int> {640} : std::vector<int> {1, 16, 64, 100, 1000}) {
                SCOPED_TRACE(std::string(c.name) + " threads " + std::to_string(threads) + " strip "
                    + std::to_string(strip));
                std::unique_ptr<CqvBitmapBase> bitmap = c.make();
                // An odd strip holds back the last row. In these lists that is the case only for
                // 1; the even ones stream every row.
                ASSERT_TRUE(streamedSave(fileUrl(plain("streamed.tif")), *bitmap, strip, strip % 2 == 0));
                CqvImageFileTIF whole;
                // Must come after the streamed save, because that adds the metadata to the bitmap
                // and both files need the same. For the same reason each round makes a new bitmap.
                ASSERT_TRUE(whole.saveBitmap(fileUrl(plain("whole.tif")), *bitmap));
                QString why;
                EXPECT_TRUE(NqvTestTiff::sameBytesBesidesDate(NqvTestEnv::readFile(plain("streamed.tif")),
                    NqvTestEnv::readFile(plain("whole.tif")), &why))
                    << why.toStdString();
                EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
            }
        }
    }
}

TEST_F(TiffWriteTest, StreamedSaveFailuresLeaveNoFileBehind)
{
    auto bitmap = makeBitmap<RGB16>(120, 80, 3);
    const QString url = fileUrl(plain("s.tif"));
    // Looks at the disk only, so it can be called while the writer still exists, which shows that
    // the failing call itself cleaned up and not the destructor.
    const auto untouched = [&] {
        EXPECT_FALSE(QFileInfo::exists(plain("s.tif")));
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    };
    {
        SCOPED_TRACE("abandoned half way");
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.beginStreamedSave(url, *bitmap));
        ASSERT_TRUE(tif.streamRows(*bitmap, 40));
        // While a stream is open its rows are in one temporary file beside the target. The object
        // goes out of scope unfinished at the end of this block, and its destructor has to remove
        // that file before the check that follows.
        EXPECT_EQ(leftovers().size(), 1);
    }
    untouched();
    {
        SCOPED_TRACE("another size at the end");
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.beginStreamedSave(url, *bitmap));
        ASSERT_TRUE(tif.streamRows(*bitmap, 40));
        // One row more than the bitmap the stream was begun with. Each of the three calls must
        // refuse it, and the failed finish also has to remove the 40 rows already written.
        auto other = makeBitmap<RGB16>(120, 81, 3);
        EXPECT_FALSE(tif.fitsStream(*other));
        EXPECT_FALSE(tif.streamRows(*other, 60));
        EXPECT_FALSE(tif.finishStreamedSave(url, *other));
        untouched();
    }
    {
        SCOPED_TRACE("a target in another folder");
        QTemporaryDir elsewhere;
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.beginStreamedSave(url, *bitmap));
        EXPECT_FALSE(tif.finishStreamedSave(fileUrl(elsewhere.filePath(QStringLiteral("s.tif"))), *bitmap));
        // Checked separately because untouched looks only into the folder of the fixture.
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
        untouched();
    }
    {
        SCOPED_TRACE("a pixel type the writer refuses");
        CqvBitmapT<F1> floats;
        ASSERT_TRUE(floats.createBitmap(CqvSizeT<int>(8, 8), EqvColorMode_Gray, 0));
        CqvImageFileTIF tif;
        EXPECT_FALSE(tif.beginStreamedSave(url, floats));
        EXPECT_FALSE(tif.isStreaming());
        untouched();
    }
    {
        SCOPED_TRACE("the disk full half way");
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // A row has 120 * 6 = 720 bytes, so the limit of 36000 falls at about row 50: the first 30
        // rows (21600 bytes) fit and the step to row 60 (43200 bytes) does not.
        small.rlim_cur = rlim_t(120 * 6 * 50);
        CqvImageFileTIF tif;
        ASSERT_TRUE(tif.beginStreamedSave(url, *bitmap));
        // Set only after the begin, so that opening the stream is not affected and the failure
        // falls in the rows.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool first = tif.streamRows(*bitmap, 30);
        const bool second = tif.streamRows(*bitmap, 60);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        EXPECT_TRUE(tif.hasStreamFailed());
        // Nothing after the failure revives the stream.
        EXPECT_FALSE(tif.streamRows(*bitmap, 80));
        EXPECT_FALSE(tif.finishStreamedSave(url, *bitmap));
        untouched();
    }
}
