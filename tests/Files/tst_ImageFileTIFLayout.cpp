/*
 * Builds small TIFF files in a temporary directory and checks which directory the reader takes as
 * main image, infrared image, thumbnail and preview, and what it reports about them. Fixture
 * functions describe directories by size, bit depth, subfile type and a sample formula, so a width
 * or a pixel value tells which directory was loaded. The class writes those directories first and
 * then appends raw samples or an Exif directory, patching offsets into tags that are already in
 * the file. Tests call the loaders on the result and compare pixels, head parameters, log text
 * and, for a damaged maker note, the bytes on disk.
 */
#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTiffFixtures.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvTestPixels;
using namespace NqvTiffFixtures;

namespace {
// 3163 x 3163 pixels: above the size from which images carry a reduced copy.
SqvFixture largeMain()
{
    // 3163 x 3163 is 10,004,569 pixels, and 3162 x 3162 would be 9,998,244, so this is the
    // smallest square above ten million. The constant sample lets deflate keep the file small.
    SqvFixture f;
    f.width = 3163;
    f.height = 3163;
    f.compression = COMPRESSION_ADOBE_DEFLATE;
    f.rowsPerStrip = 256;
    f.sample = [](uint32_t, uint32_t, uint16_t) { return 10; };
    return f;
}

// Differs from the main image in both width (300 against 3163) and value (20 against 10), so a
// test can tell which of the two came back. The subfile type marks it as a reduced copy.
SqvFixture reducedCopy()
{
    SqvFixture f;
    f.width = 300;
    f.height = 300;
    f.subfileType = FILETYPE_REDUCEDIMAGE;
    f.sample = [](uint32_t, uint32_t, uint16_t) { return 20; };
    return f;
}

// A 16-bit image at the fixture's default size, 8 columns wide. Subfile type 4 is the TIFF mask
// type, and the layout tests depend on it: the same image marked as a page is not taken for
// infrared.
SqvFixture infrared()
{
    SqvFixture f;
    f.bits = 16;
    f.subfileType = 4;
    // The value grows with x and lies far above the 8-bit range, so column 3 must read back as
    // 40003 and a loss of depth or a shifted column would show.
    f.sample = [](uint32_t x, uint32_t, uint16_t) { return 40000 + x; };
    return f;
}

// Builds a note with gamma 1.8 under 49153 and the raw-scan flag under 49157. The flag is written
// in both cases, so false means a stored 0 and not a missing entry.
CqvExif makerNote(bool ownFlag)
{
    CqvExif exif;
    exif.setQVMakerNotValueByTag(49153, 1, 1.8f);
    exif.setQVMakerNotValueByTag(49157, 0, int32_t(ownFlag ? 1 : 0));
    return exif;
}

// Gives each test its own temporary directory, which is removed with the fixture, so file names
// may repeat between tests.
class TiffLayoutTest : public ::testing::Test
{
protected:
    // The loaders take the URL form, while writing, patching and comparing bytes use the plain
    // path of the same file.
    QString url(const QString& name) const { return fileUrl(m_dir.filePath(name)); }
    QString plain(const QString& name) const { return m_dir.filePath(name); }

    // Writes the directories, then the raw infrared samples (when given) and the Exif directory.
    bool make(const QString& name, std::vector<SqvFixture> directories, bool irTag, bool exif, bool ownFlag,
        const QByteArray& rawInfrared = QByteArray(), const char* software = "Velmora 8.1.2 r5 (x64)")
    {
        // Has to come before writeTiff, because the later steps patch values of tags that must
        // already be in the file. It replaces any extra tags set on the first directory, but only
        // in this by-value copy, so a caller can pass the same fixture again.
        directories[0].extraTags = withExifPointer(irTag, software);
        if (!writeTiff(plain(name), directories)) return false;
        QByteArray bytes = NqvTestEnv::readFile(plain(name));
        // The samples go to the end of the file, so offsets already stored stay valid. Their
        // position is known only after appending, which is why the tag is patched afterwards, with
        // an 8-byte big-endian value.
        if (!rawInfrared.isEmpty()) {
            const uint32_t at = appendEven(bytes, rawInfrared);
            QByteArray offset(8, 0);
            qToBigEndian<quint64>(at, offset.data());
            if (!patchValue(bytes, CqvImageFileTIF::kTagIrDataOffset, offset)) return false;
        }
        // Works on the same byte array after the raw samples, so with both given the Exif
        // directory lies behind them and the file does not end in infrared data.
        if (exif && !appendExifDirectory(bytes, makerNote(ownFlag))) return false;
        return NqvTestEnv::writeFile(plain(name), bytes);
    }

    QTemporaryDir m_dir;
};

// Writes one file per stored layout and runs the same set of loads over all of them. The files
// differ in the infrared tag, the maker note flag, the subfile type and the infrared size, the
// properties that decide the layout.
TEST_F(TiffLayoutTest, StoredLayoutsAndWhatLoads)
{
    SqvFixture main;
    QByteArray raw;
    // Each sample is its own index, high byte first. With 8 columns, the pixel at x 5, y 2 has
    // index 2 * 8 + 5 = 21, the value checked further down.
    for (uint32_t i = 0; i < main.width * main.height; ++i) raw += char(i >> 8), raw += char(i & 0xFF);
    ASSERT_TRUE(make("two.tif", {main, infrared()}, true, true, true));
    ASSERT_TRUE(make("three.tif", {largeMain(), reducedCopy(), infrared()}, false, true, true));
    ASSERT_TRUE(make("threeForeign.tif", {largeMain(), reducedCopy(), infrared()}, false, true, false));
    ASSERT_TRUE(make("old.tif", {main}, true, true, true, raw));
    ASSERT_TRUE(make("single.tif", {main}, false, true, true));
    ASSERT_TRUE(make("twoNoTag.tif", {main, infrared()}, false, false, false));
    // The whole layout of another program, its infrared the main image's size; and a second
    // page of 16 bits that is no mask.
    SqvFixture fullInfrared = infrared();
    // At the main image's size the infrared counts as present but unread, while the 8-column
    // infrared of threeForeign.tif beside a 3163-column main image does not.
    fullInfrared.width = fullInfrared.height = 3163;
    fullInfrared.compression = COMPRESSION_ADOBE_DEFLATE;
    fullInfrared.rowsPerStrip = 256;
    ASSERT_TRUE(make("threeForeignFull.tif", {largeMain(), reducedCopy(), fullInfrared}, false, true, false));
    // Same pixels and depth as the infrared image, with only the subfile type changed, so this
    // case shows that 16 bits alone do not make a second directory infrared.
    SqvFixture page = infrared();
    page.subfileType = FILETYPE_PAGE;
    ASSERT_TRUE(make("twoPages.tif", {main, page}, false, false, false));

    // Layout 2 and 3 are the forms with the infrared in a directory of its own, -1 is the older
    // form with raw samples, and 0 means no infrared is loaded. A thumbnail width of 300 comes
    // from the reduced copy, and 8 is the main image's own width.
    struct
    {
        const char* name;
        int layout;
        int irWidth; // 0: no infrared image
        int thumbnailWidth;
        bool unread; // an infrared image of the program's layout that is left unread
    } cases[] = {
        {"two.tif", 2, 8, 8, false},
        {"three.tif", 3, 8, 300, false},
        {"threeForeign.tif", 0, 0, 300, false},
        {"threeForeignFull.tif", 0, 0, 300, true},
        {"old.tif", -1, 8, 8, false},
        {"single.tif", 0, 0, 8, false},
        {"twoNoTag.tif", 0, 0, 8, true},
        {"twoPages.tif", 0, 0, 8, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // A load leaves its rectangle in the object: one object per load, as the list does.
        CqvImageFileTIF tif;
        EXPECT_EQ(tif.getStoredImageLayout(url(name)), c.layout) << c.name;
        // A null result stands for no infrared image and is turned into width 0, so one column of
        // the table covers both outcomes.
        std::unique_ptr<CqvBitmapBase> ir(CqvImageFileTIF().loadBitmapIR(url(name), 0));
        EXPECT_EQ(ir ? ir->getWidth() : 0, c.irWidth) << c.name;
        std::unique_ptr<CqvBitmapBase> thumbnail(CqvImageFileTIF().loadThumbnail(url(name), 0));
        ASSERT_TRUE(thumbnail) << c.name;
        EXPECT_EQ(thumbnail->getWidth(), c.thumbnailWidth) << c.name;
        const CqvBitmapHead head = tif.loadImageInformation(url(name), 0);
        bool supportsIr = false;
        head.getParameterSet().getValue("ScanModeSupportsIR", supportsIr);
        // The older layout's -1 counts as infrared support too, hence the comparison with 0 and
        // not a test for a positive number.
        EXPECT_EQ(supportsIr, c.layout != 0) << c.name;
        EXPECT_EQ(head.getParameterSet().contains("UnreadInfraredImage"), c.unread) << c.name;
        EXPECT_EQ(head.getOriginalScanMode(), 9);
    }

    // Directory 2 of the full layout is the 16-bit infrared image, one grey channel as the
    // infrared cleaning reads it.
    std::unique_ptr<CqvBitmapBase> ir(CqvImageFileTIF().loadBitmapIR(url("three.tif"), 0));
    ASSERT_TRUE(ir);
    EXPECT_EQ(ir->getPixelTypeId(), 5);
    EXPECT_EQ(at<G16>(ir.get(), 3, 1, 0), 40003);
    std::unique_ptr<CqvBitmapBase> preview(CqvImageFileTIF().loadPreviewBitmap(url("three.tif"), 0));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->getWidth(), 300);
    bool hasPreview = false;
    CqvImageFileTIF().loadImageInformation(url("three.tif"), 0).getParameterSet().getValue("HasRoDiRU", hasPreview);
    EXPECT_TRUE(hasPreview);

    // The older layout: raw big-endian samples at the tag's offset, one channel of 16 bits.
    ir.reset(CqvImageFileTIF().loadBitmapIR(url("old.tif"), 0));
    ASSERT_TRUE(ir);
    EXPECT_EQ(ir->getPixelTypeId(), 5);
    EXPECT_EQ(at<G16>(ir.get(), 5, 2, 0), 2 * 8 + 5);

    // Two directories, no infrared tag, the second no reduced copy: directory 1 gives directory 0.
    std::unique_ptr<CqvBitmapBase> second(CqvImageFileTIF().loadDirectory(url("twoNoTag.tif"), 0, 1, false, 0));
    ASSERT_TRUE(second);
    // The second directory has 16 bits per channel, so 8 bits here, together with the sample value
    // below, show that the pixels came from directory 0.
    EXPECT_EQ(second->getBitsPerChannel(), 8);
    EXPECT_EQ(at<RGBA8>(second.get(), 3, 2, 0), int(main.sample(3, 2, 0)));
}

// The maker note's scan resolution, scanner numbers and raw-scan flag as a head takes them: the
// main image at the scan resolution, the reduced copy at its share of it, and a flag that is
// neither 0 nor 1 logged and taken as no raw scan.
TEST_F(TiffLayoutTest, MakerNoteResolutionScannerAndUnknownFlag)
{
    CqvExif note;
    note.setQVMakerNotValueByTag(49153, 1, 2.2f);
    // The value 2 is deliberately neither of the two known flags. The load must still succeed, log
    // a warning and report IsHDR as FALSE.
    note.setQVMakerNotValueByTag(49157, 0, int32_t(2));
    note.setQVMakerNotValueByTag(49160, 0, int32_t(1200));
    note.setQVMakerNotValueByTag(49154, 0, int32_t(1234));
    note.setQVMakerNotValueByTag(49161, 0, int32_t(5));
    std::vector<SqvFixture> directories {largeMain(), reducedCopy()};
    directories[0].extraTags = withExifPointer(false, "Velmora 8.1.2 r5 (x64)");
    ASSERT_TRUE(writeTiff(plain("note.tif"), directories));
    QByteArray bytes = NqvTestEnv::readFile(plain("note.tif"));
    ASSERT_TRUE(appendExifDirectory(bytes, note));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("note.tif"), bytes));

    // The capture has to exist before the load, since the warning is written while the maker note
    // is read.
    CqvLogCapture log;
    const CqvBitmapHead head = CqvImageFileTIF().loadImageInformation(url("note.tif"), 0);
    EXPECT_DOUBLE_EQ(head.getResolutionX(), 1200.0);
    EXPECT_DOUBLE_EQ(head.getResolutionY(), 1200.0);
    EXPECT_FLOAT_EQ(head.getGamma(), 2.2f);
    QString text;
    head.getParameterSet().getString("SupportedResolutions", text);
    EXPECT_EQ(text, QStringLiteral("1 1200 "));
    head.getParameterSet().getString("VendorAndScannerID", text);
    // The two scanner numbers are packed into one: 1234 * 65536 + 5 = 80871429, with the value of
    // 49154 in the upper half and that of 49161 in the lower 16 bits.
    EXPECT_EQ(text.trimmed(), QStringLiteral("80871429"));
    head.getParameterSet().getString("IsHDR", text);
    EXPECT_EQ(text, QStringLiteral("FALSE "));
    EXPECT_GE(log.text().count(QStringLiteral(
                  "CqvImageFileTIF::readMakernotes(): WARNING - unrecognized makernote-value.")),
        1);

    // The reduced copy, 300 of 3163 columns, at that share of the scan resolution.
    std::unique_ptr<CqvBitmapBase> preview(CqvImageFileTIF().loadPreviewBitmap(url("note.tif"), 0));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->getWidth(), 300);
    // 1200 * 300 / 3163 is about 113.8. Both images are square, so the vertical share is the same.
    EXPECT_NEAR(preview->getResolutionX(), 1200.0 * 300.0 / 3163.0, 1e-6);
    EXPECT_NEAR(preview->getResolutionY(), 1200.0 * 300.0 / 3163.0, 1e-6);
}

// The older infrared layout read from a file that ends inside its raw samples gives the rows that
// are there and says so; an offset past the end of the file gives nothing.
TEST_F(TiffLayoutTest, OlderInfraredLayoutCutShortOrOutOfTheFile)
{
    SqvFixture main;
    main.height = 6;
    QByteArray raw;
    // With 8 columns this makes 3 * 8 + 4 = 28 samples, three and a half of the six rows. The high
    // byte is 0x01 throughout, so a sample that was read can't be mistaken for a zero.
    for (uint32_t i = 0; i < main.width * 3 + main.width / 2; ++i) raw += char(0x01), raw += char(i & 0xFF);
    // the raw samples last in the file, after the Exif directory
    ASSERT_TRUE(make("short.tif", {main}, true, true, true));
    // The raw samples are appended here and not through make, which would put the Exif directory
    // behind them. Then reading past them would find more bytes and not the end of the file.
    QByteArray file = NqvTestEnv::readFile(plain("short.tif"));
    QByteArray offset(8, 0);
    qToBigEndian<quint64>(appendEven(file, raw), offset.data());
    ASSERT_TRUE(patchValue(file, CqvImageFileTIF::kTagIrDataOffset, offset));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("short.tif"), file));
    CqvLogCapture log;
    std::unique_ptr<CqvBitmapBase> ir(CqvImageFileTIF().loadBitmapIR(url("short.tif"), 0));
    ASSERT_TRUE(ir);
    EXPECT_EQ(ir->getHeight(), int(main.height));
    // Row 2 is the last but one with data. Its third sample has index 2 * 8 + 2 = 18, so the
    // expected value is 256 + 18 = 274.
    EXPECT_EQ(at<G16>(ir.get(), 2, 2, 0), 0x0100 + 2 * int(main.width) + 2);
    EXPECT_EQ(log.text().count(QStringLiteral("Error: loadBitmapIR_QV6: No more data available")), 1);

    // Reuses the short file and changes only the offset, to 1000 bytes past its end. The seek
    // fails before any row is read, so the result is null and not a partly filled image.
    QByteArray bytes = NqvTestEnv::readFile(plain("short.tif"));
    QByteArray beyond(8, 0);
    qToBigEndian<quint64>(quint64(bytes.size()) + 1000, beyond.data());
    ASSERT_TRUE(patchValue(bytes, CqvImageFileTIF::kTagIrDataOffset, beyond));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("beyond.tif"), bytes));
    EXPECT_EQ(CqvImageFileTIF().loadBitmapIR(url("beyond.tif"), 0), nullptr);
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("CqvImageFileTIF: Error: Could not seek to %1").arg(bytes.size() + 1000)));
}

// The limit is exclusive: 4000 x 2500 is exactly 10,000,000 pixels and gives no preview, while
// 10,004,569 pixels do. Both files hold the same reduced copy, so only the main image's size
// decides.
TEST_F(TiffLayoutTest, PreviewOnlyAboveTenMillionPixels)
{
    SqvFixture exact = largeMain();
    exact.width = 4000;
    exact.height = 2500;
    ASSERT_TRUE(make("exact.tif", {exact, reducedCopy()}, false, false, false));
    ASSERT_TRUE(make("above.tif", {largeMain(), reducedCopy()}, false, false, false));
    CqvImageFileTIF tif;
    QPair<double, double> resolution;
    CqvSizeT<int> size;
    EXPECT_FALSE(tif.readSecondDirectorySize(url("exact.tif"), resolution, size));
    EXPECT_TRUE(tif.readSecondDirectorySize(url("above.tif"), resolution, size));
    EXPECT_EQ(size.width, 300);
}

// Both files carry the same maker note with the flag set to 1, and differ only in the software
// text. The foreign one must lose the flag but keep its gamma of 1.8.
TEST_F(TiffLayoutTest, HdrFlagNeedsOwnSoftware)
{
    SqvFixture main;
    ASSERT_TRUE(make("other.tif", {main}, false, true, true, QByteArray(), "Otherscan 2.0"));
    ASSERT_TRUE(make("own.tif", {main}, false, true, true, QByteArray(), "Velmora 8.1.2 r5 (x64)"));
    CqvImageFileTIF tif;
    std::unique_ptr<CqvBitmapBase> other(tif.loadBitmap(url("other.tif"), 0));
    ASSERT_TRUE(other);
    QString hdr;
    other->getParameterSet().getString("IsHDR", hdr);
    EXPECT_EQ(hdr, QStringLiteral("FALSE "));
    // Starts as true so that the false checked below can only come from the lookup.
    bool found = true;
    other->getExif().getQVMakerNotValueByTag(49157, &found);
    EXPECT_FALSE(found);
    EXPECT_FLOAT_EQ(other->getGamma(), 1.8f);

    std::unique_ptr<CqvBitmapBase> own(tif.loadBitmap(url("own.tif"), 0));
    ASSERT_TRUE(own);
    own->getParameterSet().getString("IsHDR", hdr);
    EXPECT_EQ(hdr, QStringLiteral("TRUE "));
    QString version;
    own->getParameterSet().getString("General_CreatorVersion", version);
    // The version is taken from the software text "Velmora 8.1.2 r5 (x64)": the name and the
    // platform are dropped and the space before r5 is closed up.
    EXPECT_EQ(version, QStringLiteral("8.1.2r5"));
}

// Covers three rules: asking for the layout leaves the file untouched, loading rewrites the broken
// entry on disk, and a second load finds nothing more to mend.
TEST_F(TiffLayoutTest, DamagedMakerNoteIsMendedOnLoadOnly)
{
    SqvFixture main;
    main.extraTags = withExifPointer();
    ASSERT_TRUE(writeTiff(plain("damaged.tif"), main));
    QByteArray bytes = NqvTestEnv::readFile(plain("damaged.tif"));
    // Keeps the appended directory at an even offset, as TIFF requires of directories.
    if (bytes.size() % 2) bytes.append('\0');
    // An Exif directory whose only entry, the maker note, points at four zero bytes; the note
    // itself follows the directory.
    CqvExif note;
    note.setQVMakerNotValueByTag(49153, 1, 2.5f);
    const SqvExifEntry entry = note.getTagEntry(CqvExif::MakerNoteTag);
    const QByteArray noteBytes(reinterpret_cast<const char*>(entry.bytes.data()), int(entry.bytes.size()));
    const uint32_t directoryAt = uint32_t(bytes.size());
    QByteArray directory;
    // One entry, then tag 0x927C (the maker note) of type 7 with a count of 4, and a zero for no
    // further directory. The explicit lengths are needed because the literals contain zero bytes.
    // The directory takes 2 + 12 + 4 = 18 bytes, so the note starts 18 bytes after it.
    directory += QByteArray("\0\1", 2);
    directory += QByteArray("\x92\x7c\0\7", 4) + be32(4) + be32(4);
    directory += be32(0);
    const uint32_t noteAt = directoryAt + uint32_t(directory.size());
    bytes += directory + noteBytes + QByteArray(4, 0);
    ASSERT_TRUE(patchValue(bytes, 34665, be32(directoryAt)));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("damaged.tif"), bytes));

    CqvImageFileTIF tif;
    EXPECT_EQ(tif.getStoredImageLayout(url("damaged.tif")), 0);
    EXPECT_EQ(NqvTestEnv::readFile(plain("damaged.tif")), bytes);

    CqvLogCapture log;
    std::unique_ptr<CqvBitmapBase> bitmap(tif.loadBitmap(url("damaged.tif"), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_NEAR(bitmap->getGamma(), 2.5f, 1e-4);
    const QByteArray mended = NqvTestEnv::readFile(plain("damaged.tif"));
    // Skips the 2-byte entry count and the entry's tag and type, 2 bytes each, to reach its count
    // field. The offset field follows 4 bytes later. Mending must put the note's real size and
    // position there.
    const uchar* count = reinterpret_cast<const uchar*>(mended.constData()) + directoryAt + 2 + 4;
    EXPECT_EQ(qFromBigEndian<quint32>(count), uint32_t(noteBytes.size()));
    EXPECT_EQ(qFromBigEndian<quint32>(count + 4), noteAt);
    EXPECT_EQ(log.text().count(QStringLiteral("was mended")), 1);

    bitmap.reset(tif.loadBitmap(url("damaged.tif"), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_NEAR(bitmap->getGamma(), 2.5f, 1e-4);
    EXPECT_EQ(NqvTestEnv::readFile(plain("damaged.tif")), mended);
    // Still one message after two loads, because the capture spans both and the second load had
    // nothing to repair.
    EXPECT_EQ(log.text().count(QStringLiteral("was mended")), 1);
}

// Reads size, colour mode, resolution, film and scan mode through the head alone, and checks that
// a missing file gives an empty head and not a failure.
TEST_F(TiffLayoutTest, ImageInformationWithoutPixels)
{
    SqvFixture main;
    main.width = 12;
    main.height = 7;
    main.samples = 3;
    main.photometric = PHOTOMETRIC_RGB;
    // Three fields of 96 bytes padded with zeros, 288 bytes in all. The brand is the second field,
    // bytes 96 to 191, and must come back without its padding.
    const QByteArray film = QByteArray("Vendor").leftJustified(96, '\0') + QByteArray("Brand").leftJustified(96, '\0')
        + QByteArray("Type").leftJustified(96, '\0');
    // The film data is captured by reference and has to stay alive until writeTiff has run the
    // function.
    main.extraTags = [&film](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
        TIFFSetField(tiff, CqvImageFileTIF::kTagFilm, uint32_t(film.size()), film.constData());
    };
    ASSERT_TRUE(writeTiff(plain("info.tif"), main));
    CqvImageFileTIF tif;
    const CqvBitmapHead head = tif.loadImageInformation(url("info.tif"), 0);
    EXPECT_EQ(head.getWidth(), 12);
    EXPECT_EQ(head.getHeight(), 7);
    EXPECT_EQ(head.getColorMode(), EqvColorMode(3));
    EXPECT_EQ(head.getResolutionX(), 300.0);
    QString text;
    head.getParameterSet().getString("FilmBrand", text);
    EXPECT_EQ(text, QStringLiteral("Brand"));
    head.getParameterSet().getString("SupportedResolutions", text);
    EXPECT_EQ(text, QStringLiteral("1 300 "));
    head.getParameterSet().getString("ScannerModes", text);
    EXPECT_EQ(text, QStringLiteral("1 9 "));

    // Even without a file the head has scan mode 9, so callers can't use the mode to detect a
    // failed read; the width of 0 shows it.
    const CqvBitmapHead missing = tif.loadImageInformation(url("missing.tif"), 0);
    EXPECT_EQ(missing.getWidth(), 0);
    EXPECT_EQ(missing.getOriginalScanMode(), 9);
}
// Samples beyond the colour that are no alpha are counted in the head as unused (a channel of
// another program's layout, its infrared say); alpha and plain RGB count none; the picture is
// read as its colour all the same.
TEST_F(TiffLayoutTest, ExtraSamplesOfNoKindAreCountedAsUnused)
{
    const struct
    {
        const char* name;
        uint16_t samples;
        uint16_t extraKind; // 0xFFFF: no extra sample
        int unused;
    } cases[] = {{"rgbi.tif", 4, EXTRASAMPLE_UNSPECIFIED, 1}, {"rgba.tif", 4, EXTRASAMPLE_ASSOCALPHA, 0},
        {"rgb.tif", 3, 0xFFFF, 0}};
    for (const auto& c : cases) {
        SqvFixture f;
        f.width = 8;
        f.height = 4;
        f.bits = 16;
        f.samples = c.samples;
        f.photometric = PHOTOMETRIC_RGB;
        // Colour samples start at 10000 and are 1000 apart per channel, so green at x 5 is 11005,
        // while the fourth sample is a constant 500, well away from them.
        f.sample = [](uint32_t x, uint32_t, uint16_t s) { return s == 3 ? 500u : 10000u + 1000u * s + x; };
        const uint16_t kind = c.extraKind;
        f.extraTags = [kind](TIFF* tiff) {
            // Returning early leaves the tag out altogether, as a plain three-sample RGB file has
            // it.
            if (kind == 0xFFFF) return;
            const uint16_t extra[1] = {kind};
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
        };
        ASSERT_TRUE(writeTiff(plain(c.name), f)) << c.name;
        CqvImageFileTIF tif;
        const CqvBitmapHead head = tif.loadImageInformation(url(c.name), 0);
        int unused = 0;
        // The entry may be absent when nothing is unused, so a missing one counts as 0.
        if (head.getParameterSet().contains("UnusedExtraSamples"))
            head.getParameterSet().getValue("UnusedExtraSamples", unused);
        EXPECT_EQ(unused, c.unused) << c.name;
        EXPECT_EQ(head.getColorMode(), EqvColorMode(3)) << c.name;
        const std::unique_ptr<CqvBitmapBase> bitmap(CqvImageFileTIF().loadBitmap(url(c.name), 0));
        ASSERT_TRUE(bitmap) << c.name;
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode(3)) << c.name;
    }
}
} // namespace
