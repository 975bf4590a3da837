/*
 * Checks the text CqvExif::getValueText gives for a tag, first on blocks filled in memory and then
 * on a JPEG whose tags another program wrote. The first test runs a table: a callable fills a new
 * block, then the text of one tag is compared. The second runs two command line tools, searches
 * the resulting file for its Exif marker and has the reader start at the TIFF header inside it.
 */
#include "Files/qvExif.h"
#include "Files/qvFileT.h"

#include "qvTestEnv.h"
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Type 5 is TIFF's RATIONAL: one value takes eight bytes, the numerator before the denominator.
void setRational(CqvExif& exif, uint16_t tag, uint32_t numerator, uint32_t denominator)
{
    // The entry takes raw bytes, so the halves are put into little-endian order first and come out
    // the same on any host.
    const uint32_t halves[2] = {qToLittleEndian(numerator), qToLittleEndian(denominator)};
    exif.setTagEntry(tag, SqvExifEntry(5, 1, halves));
}

// The TIFF stream of the Exif marker of a JPEG file: its position, or -1.
qint64 exifStreamIn(const QByteArray& jpeg)
{
    // Bytes 0 and 1 are the start-of-image marker, which has no length field, so the walk begins
    // behind it.
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        // The length is big-endian and counts its own two bytes but not the two marker bytes,
        // hence the step of 2 + length. A 16-byte segment at 2 leads to the next one at 20.
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        // Other data can also use marker E1, so the six identifier bytes decide. The stream
        // follows 2 marker, 2 length and 6 identifier bytes: a marker at 20 gives 30.
        if (uchar(jpeg[at + 1]) == 0xE1 && jpeg.mid(at + 4, 6) == QByteArray("Exif\0\0", 6)) return at + 10;
        at += 2 + length;
    }
    return -1;
}

// True only if the program ended in time with exit code 0; a program that cannot be started gives
// false too.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(NqvTestEnv::kPatienceMs) && process.exitCode() == 0;
}
} // namespace

TEST(ExifValueText, TextsAndUnits)
{
    struct Case
    {
        const char* name;
        std::function<void(CqvExif&)> fill;
        uint16_t tag;
        const char* text;
    };
    // A missing second resolution reads as 0, and 600/2 is divided out to 300. A fraction 0/0
    // gives 0 for resolution and f-number, while exposure time keeps it as written. Codes without
    // a word of their own give "Undefined", whereas an absent tag, and also a present orientation,
    // gives "Not available". In the "text" case the single byte E4 is not valid UTF-8 and turns
    // into U+FFFD, whose UTF-8 form is EF BF BD.
    const Case cases[] = {
        {"size", [](CqvExif& e) { e.setValueByTag(256, int32_t(4000)), e.setValueByTag(257, int32_t(3000)); }, 256,
            "4000 x 3000 pixel"},
        {"resolution in inch",
            [](CqvExif& e) { setRational(e, 282, 300, 1), setRational(e, 283, 300, 1), e.setValueByTag(296, int32_t(2)); },
            282, "300 x 300 inch"},
        {"resolution unit 1", [](CqvExif& e) { setRational(e, 282, 600, 2), e.setValueByTag(296, int32_t(1)); }, 282,
            "300 x 0"},
        {"resolution without unit", [](CqvExif& e) { setRational(e, 282, 1, 3), setRational(e, 283, 72, 1); }, 282,
            "0.333333 x 72"},
        {"resolution 0/0", [](CqvExif& e) { setRational(e, 282, 0, 0), setRational(e, 283, 0, 0); }, 282, "0 x 0"},
        {"date", [](CqvExif& e) { e.setTagEntry(307, SqvExifEntry(2, 20, "2024:05:03 10:11:12")); }, 307, "2024.05.03"},
        {"short date", [](CqvExif& e) { e.setTagEntry(307, SqvExifEntry(2, 5, "24:5")); }, 307, "24.5"},
        {"exposure time", [](CqvExif& e) { setRational(e, 33434, 1, 250); }, 33434, "1/250 seconds"},
        {"exposure time 0/0", [](CqvExif& e) { setRational(e, 33434, 0, 0); }, 33434, "0/0 seconds"},
        {"f-number 0/0", [](CqvExif& e) { setRational(e, 33437, 0, 0); }, 33437, "0"},
        {"ISO", [](CqvExif& e) { e.setValueByTag(34855, int32_t(200)); }, 34855, "ISO 200"},
        {"orientation has no label", [](CqvExif& e) { e.setValueByTag(274, int32_t(1)); }, 274, "Not available"},
        {"absent", [](CqvExif&) {}, 33432, "Not available"},
        {"user comment", [](CqvExif& e) { e.setTagEntry(37510, SqvExifEntry(7, 4, "abcd")); }, 37510, ""},
        {"exposure program 1", [](CqvExif& e) { e.setValueByTag(34850, int32_t(1)); }, 34850, "Manual"},
        {"exposure program 9", [](CqvExif& e) { e.setValueByTag(34850, int32_t(9)); }, 34850, "Undefined"},
        {"exposure program 0", [](CqvExif& e) { e.setValueByTag(34850, int32_t(0)); }, 34850, "Undefined"},
        {"flash 2", [](CqvExif& e) { e.setValueByTag(37385, int32_t(2)); }, 37385, "Undefined"},
        {"flash 25", [](CqvExif& e) { e.setValueByTag(37385, int32_t(25)); }, 37385, "Flash fired, auto mode"},
        {"light source", [](CqvExif& e) { e.setValueByTag(37384, int32_t(21)); }, 37384, "D65"},
        {"metering", [](CqvExif& e) { e.setValueByTag(37383, int32_t(255)); }, 37383, "Other"},
        {"focal plane in cm",
            [](CqvExif& e) { setRational(e, 37390, 10, 1), setRational(e, 37391, 20, 1), e.setValueByTag(37392, int32_t(3)); },
            37390, "10 x 20 cm"},
        {"Exif focal plane unit 1 has no word",
            [](CqvExif& e) { setRational(e, 41486, 10, 1), setRational(e, 41487, 20, 1), e.setValueByTag(41488, int32_t(1)); },
            41486, "10 x 20"},
        {"focal length", [](CqvExif& e) { setRational(e, 37386, 50, 1); }, 37386, "50 mm"},
        {"distance range", [](CqvExif& e) { e.setValueByTag(41996, int32_t(2)); }, 41996, "Close view"},
        {"scene type 7", [](CqvExif& e) { e.setValueByTag(41990, int32_t(7)); }, 41990, "Undefined"},
        {"text", [](CqvExif& e) { e.setStringByTag(271, QString::fromUtf8("Mäker")); }, 271, "M\xEF\xBF\xBDker"}, // Latin-1 bytes read as UTF-8
        {"colour temperature", [](CqvExif& e) { e.setValueByTag(65302, int32_t(5000)); }, 65302, "5000 K"},
    };
    for (const Case& c : cases) {
        // Each case needs a new block, since tags such as 282 and 296 left by an earlier case
        // would change the text.
        CqvExif exif;
        c.fill(exif);
        EXPECT_EQ(exif.getValueText(c.tag), QString::fromUtf8(c.text)) << c.name;
    }
}

// Exiv2 writes the value into a JPEG that ImageMagick made; our reader finds it in the marker.
TEST(ExifValueText, ReadsWhatExivWroteIntoAnImageMagickJpeg)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/magick.jpg";
    // Both tools must be on the search path; without them the test fails, it is not skipped.
    ASSERT_TRUE(run("convert", {"-size", "16x16", "xc:red", path}));
    ASSERT_TRUE(run("exiv2", {"-M", "set Exif.Photo.ExposureTime 1/250", "-M", "set Exif.Image.Make Maker", path}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    const qint64 stream = exifStreamIn(jpeg);
    ASSERT_GT(stream, 0);
    CqvFileT<QBuffer> buffer;
    // QBuffer accepts new data only while it is closed, so the data is set before open.
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    // Offsets inside a TIFF stream count from its header, so the reader must start on the header
    // and not on the marker.
    buffer.seek(stream, 0);
    CqvExif exif;
    ASSERT_TRUE(exif.readFromFile(buffer, 0));
    EXPECT_EQ(exif.getFractionByTag(33434), std::make_pair(1, 250));
    EXPECT_EQ(exif.getValueText(33434), "1/250 seconds");
    EXPECT_EQ(exif.getValueText(271), "Maker");
}
