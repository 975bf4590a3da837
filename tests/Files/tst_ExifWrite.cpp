/*
 * Checks what CqvExif writes, as a bare TIFF stream, a single directory and a JPEG payload, and
 * also its own maker note and the tags it takes from a bitmap. The writing tests fill a block,
 * write it to a memory buffer and compare the bytes with a layout worked out by hand, or read the
 * stream back and expect an equal block. One test puts the payload into a real JPEG and lets exiv2
 * list it. The scanner name reaches CqvExif through a function registered for the whole class, so
 * the test that registers it also has to clear it.
 */
#include "Colour/qvMemBufferT.h"
#include "Files/qvExif.h"
#include "Files/qvFileT.h"
#include "qvExifSample.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "qvTestEnv.h"
#include <QtCore/QDateTime>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace NqvExifSample;

namespace {
// The result is a copy of the bytes and does not depend on the buffer afterwards.
QByteArray bytesOf(const CqvMemBufferT<uchar>& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), int(buffer.length()));
}

QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The position is that of the TIFF header: 0 for a bare stream, 6 for a JPEG payload. gtest's
// ASSERT macros cannot be used in a function that returns a value, so a failed read is recorded
// and the block is returned all the same.
CqvExif readBack(const QByteArray& stream, qint64 at = 0)
{
    CqvFileT<QBuffer> file;
    file.setData(stream);
    file.open(QIODevice::ReadOnly);
    file.seek(at, 0);
    CqvExif exif;
    EXPECT_TRUE(exif.readFromFile(file, 0));
    return exif;
}

// testScannerName returns what this holds at the time of the call, so a test can change the name
// without registering the function again.
QString scannerName;
QString testScannerName()
{
    return scannerName;
}
} // namespace

TEST(ExifWrite, TiffStreamBytesInBothByteOrders)
{
    // The header takes 8 bytes, the entry count 2, two entries 24 and the link to the next
    // directory 4, so the first outside value lies at 38, the 0x26 in the second entry. The width
    // 1000 (0x03E8) is stored as a two-byte SHORT, and it fills the front of the four-byte value
    // field in both orders: e8030000 and 03e80000.
    const struct
    {
        uint16_t order;
        const char* hex;
    } cases[] = {
        {CqvExif::byteOrderIntel, "49492a0008000000" "0200" "0001030001000000e8030000" "1a01050001000000" "26000000"
                                  "00000000" "2c01000001000000"},
        {CqvExif::byteOrderMotorola, "4d4d002a00000008" "0002" "010000030000000103e80000" "011a000500000001"
                                     "00000026" "00000000" "0000012c00000001"},
    };
    for (const auto& c : cases) {
        CqvExif exif;
        exif.setValueByTag(256, int32_t(1000));
        exif.setTagEntry(282, rationalEntry(300, 1));
        exif.setByteOrder(c.order);
        CqvMemBufferT<uchar> out;
        ASSERT_TRUE(exif.writeTiff(out));
        // Hex text on both sides keeps the output readable when the bytes differ.
        EXPECT_EQ(bytesOf(out).toHex().toStdString(), fromHex(c.hex).toHex().toStdString());
        EXPECT_EQ(readBack(bytesOf(out)), exif);
    }
}

TEST(ExifWrite, ValueLayoutAndQualifyingEntries)
{
    CqvExif exif;
    // The counts include the closing zero. Three bytes fit into the four-byte value field and stay
    // in the entry; the five of the next text do not and move behind the directory.
    exif.setTagEntry(271, SqvExifEntry(2, 3, "ab"));
    exif.setTagEntry(272, SqvExifEntry(2, 5, "abcd"));
    exif.setTagEntry(282, rationalEntry(72, 1));
    CqvMemBufferT<uchar> out;
    ASSERT_TRUE(exif.writeTiff(out));
    const QByteArray s = bytesOf(out);
    // 3 entries: values start at 8 + 2 + 36 + 4 = 50; the 5 text bytes end at 55, odd.
    EXPECT_EQ(s.mid(10 + 8, 4), QByteArray("ab\0\0", 4));
    // An entry has 12 bytes with its value field at byte 8. The field holds 0x32 = 50 for the text
    // and 0x37 = 55 for the rational, which follows without a fill byte to an even offset; its 8
    // bytes end the stream at 63.
    EXPECT_EQ(s.mid(22 + 8, 4).toHex(), "32000000");
    EXPECT_EQ(s.mid(34 + 8, 4).toHex(), "37000000");
    EXPECT_EQ(s.mid(50, 5), QByteArray("abcd\0", 5));
    EXPECT_EQ(s.size(), 63);

    CqvExif exposure;
    // An entry with a count of zero is left out of the directory. What remains is a count of one
    // and tag 33437, which is 0x829D and so reads 9d 82. countWritableTags still gives 2 for this
    // block.
    exposure.setTagEntry(33434, SqvExifEntry(5, 0, nullptr));
    exposure.setTagEntry(33437, rationalEntry(56, 10));
    exposure.setWriteListExifDirectory();
    CqvMemBufferT<uchar> directory;
    ASSERT_TRUE(exposure.writeDirectory(directory, CqvExif::ExifDirectory, 100));
    EXPECT_EQ(bytesOf(directory).left(4).toHex(), "01009d82") << "only 33437";
    EXPECT_EQ(exposure.countWritableTags(), 2);

    // The capture has to exist before the write that logs the warning.
    CqvLogCapture log;
    CqvExif outside;
    outside.setValueByTag(50706, int32_t(1));
    CqvMemBufferT<uchar> none;
    EXPECT_FALSE(outside.writeTiff(none));
    // The eight header bytes are already in the buffer when the write fails, so only the return
    // value tells failure, not the length.
    EXPECT_EQ(none.length(), 8) << "the header stays";
    EXPECT_TRUE(log.text().contains("qvDebug: Warning: No valid tags found."));
}

TEST(ExifWrite, JpegPayloadPutsEachGroupInItsOwnDirectory)
{
    for (const uint16_t order : {CqvExif::byteOrderIntel, CqvExif::byteOrderMotorola}) {
        CqvExif exif = fullBlock();
        exif.setByteOrder(order);
        CqvMemBufferT<uchar> out;
        ASSERT_TRUE(exif.writeJpegPayload(out));
        const QByteArray payload = bytesOf(out);
        EXPECT_EQ(payload.left(6), QByteArray("Exif\0\0", 6));
        EXPECT_EQ(readBack(payload, 6), exif) << "every tag comes back once, unchanged";
        // IFD0: 256, 257, 271, 282, 283, 296, 305 and the two pointers.
        const QByteArray count = payload.mid(6 + 8, 2);
        // The count lies behind 6 identifier and 8 header bytes. Nine entries read 09 00 in Intel
        // order and 00 09 in Motorola order.
        EXPECT_EQ(order == CqvExif::byteOrderIntel ? count.toHex() : count.toHex(),
            order == CqvExif::byteOrderIntel ? QByteArray("0900") : QByteArray("0009"));
    }
    CqvExif mainOnly;
    mainOnly.setValueByTag(256, int32_t(10));
    CqvMemBufferT<uchar> out;
    ASSERT_TRUE(mainOnly.writeTiff(out));
    // No byte order was set here, so 01 00 also shows that a new block writes in Intel order.
    EXPECT_EQ(bytesOf(out).mid(8, 2).toHex(), "0100") << "no pointer to an empty directory";
}

TEST(ExifWrite, ExivReadsThePayloadInAJpeg)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/payload.jpg";
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "JPEG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray jpeg = file.readAll();
    // An open QFile cannot be opened again, so it is closed before the rewrite below.
    file.close();
    CqvExif exif = fullBlock();
    CqvMemBufferT<uchar> out;
    ASSERT_TRUE(exif.writeJpegPayload(out));
    const QByteArray payload = bytesOf(out);
    // The segment length is big-endian and includes its own two bytes but not the marker, hence
    // size + 2. It has only 16 bits, so the payload must stay below 65534 bytes.
    QByteArray marker("\xFF\xE1", 2);
    marker.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    // Position 2 is directly behind the start-of-image marker, ahead of the segments that Qt
    // wrote.
    jpeg.insert(2, marker + payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    // Closing flushes the data, so that exiv2 sees the whole file.
    file.close();

    QProcess exiv2;
    exiv2.start("exiv2", {"-pt", path});
    ASSERT_TRUE(exiv2.waitForFinished(NqvTestEnv::kPatienceMs));
    const QString listed = QString::fromUtf8(exiv2.readAllStandardOutput());
    EXPECT_EQ(QString::fromUtf8(exiv2.readAllStandardError()), QString()) << "no warning";
    // The lines are regular expressions: " +" stands for one or more blanks, since exiv2 pads its
    // columns.
    for (const char* line : {"Exif.Image.ImageWidth +Short +1 +4000", "Exif.Image.XResolution +Rational +1 +300",
             "Exif.Image.Make +Ascii +6 +Maker", "Exif.Photo.ExposureTime +Rational +1 +1/250 s",
             "Exif.Photo.FNumber +Rational +1 +F5.6", "Exif.Photo.ISOSpeedRatings +Short +1 +200",
             "Exif.Photo.DateTimeOriginal +Ascii +20 +2024:05:03 10:11:12",
             "Exif.Photo.PixelXDimension +Long +1 +4000", "Exif.GPSInfo.GPSLatitudeRef +Ascii +2 +North",
             "Exif.GPSInfo.GPSLatitude +Rational +3 +50deg 3' 0\"", "Exif.Photo.MakerNote +Undefined +26"})
        EXPECT_TRUE(listed.contains(QRegularExpression(line))) << line << "\n" << listed.toStdString();
}

TEST(ExifWrite, OwnMakerNote)
{
    // Lists tag and value of the entries in the order of the note. Byte 5 of the note serves as
    // the number of entries, and what the reader delivers beyond it is dropped. The loop ends at
    // the first failed read, or after 100 entries at the latest.
    const auto entries = [](const CqvExif& exif) {
        std::vector<std::pair<int, int>> list;
        uint16_t tag;
        uint8_t kind, count;
        int32_t value;
        for (int i = 0; exif.readQVMakerNotEntry(i, tag, kind, count, value) && i < 100; ++i)
            if (i < int(exif.getTagEntry(37500).bytes[5])) list.emplace_back(tag, value);
        return list;
    };
    CqvExif exif;
    // With 1 as second argument the value is stored times 10000, so 2.2 becomes 22000 and the
    // integer 3 becomes 30000. With 0 it is stored as an integer. A 2 is refused and adds no
    // entry.
    EXPECT_TRUE(exif.setQVMakerNotValueByTag(49153, 1, 2.2f));
    EXPECT_TRUE(exif.setQVMakerNotValueByTag(49160, 1, 2.2));
    EXPECT_TRUE(exif.setQVMakerNotValueByTag(49154, 0, int32_t(7)));
    EXPECT_TRUE(exif.setQVMakerNotValueByTag(49155, 1, int32_t(3)));
    EXPECT_FALSE(exif.setQVMakerNotValueByTag(49156, 2, int32_t(1)));
    EXPECT_EQ(entries(exif), (std::vector<std::pair<int, int>> {{49153, 22000}, {49160, 22000}, {49154, 7}, {49155, 30000}}));
    // Setting a tag again removes its old entry and appends the new one, so 49153 moves from first
    // to last place. The fraction is cut off, not rounded: -3.9 becomes -3.
    EXPECT_TRUE(exif.setQVMakerNotValueByTag(49153, 0, -3.9));
    EXPECT_EQ(entries(exif), (std::vector<std::pair<int, int>> {{49160, 22000}, {49154, 7}, {49155, 30000}, {49153, -3}}));
    EXPECT_EQ(exif.getQVMakerNotValueByTag(49153), -3.0f);
    // Eight bytes for each of the four entries and ten for the frame around them make 42.
    EXPECT_EQ(exif.getTagEntry(37500).count, 8u * 4 + 10);

    // A note with another signature, one too short to hold a signature and an empty one are all
    // replaced: afterwards only the new entry is in the note.
    for (const QByteArray& foreign : {QByteArray("Nikon\0\2\0\0\0", 10), QByteArray("Q"), QByteArray()}) {
        CqvExif other;
        other.setTagEntry(37500, SqvExifEntry(7, uint32_t(foreign.size()), foreign.isEmpty() ? nullptr : foreign.data()));
        other.setQVMakerNotValueByTag(49157, 0, int32_t(1));
        EXPECT_EQ(entries(other), (std::vector<std::pair<int, int>> {{49157, 1}})) << foreign.toHex().constData();
        EXPECT_TRUE(other.hasOwnMakerNoteFlag());
    }

    CqvExif single;
    single.setQVMakerNotValueByTag(49157, 0, int32_t(1));
    EXPECT_FALSE(single.removeQVMakerNotValueByTag(49153));
    EXPECT_TRUE(single.removeQVMakerNotValueByTag(49157));
    // Removing the last entry leaves the tag in place with the ten frame bytes and a count of
    // zero. Removing a tag that is not in the note returns false.
    const std::vector<uint8_t> empty {'Q', 'M', 'R', '1', 0, 0, 'Z', 'O', 'L', 'K'};
    EXPECT_EQ(single.getTagEntry(37500).bytes, empty);
    EXPECT_FALSE(single.removeQVMakerNotValueByTag(49157));
}

TEST(ExifWrite, FillFromBitmap)
{
    using namespace NqvTestBitmaps;
    using namespace NqvTestPixels;
    // The display name is split at blanks: the first word is the make, and up to two further words
    // are the model, so "extra" is dropped. A single word gives neither, and a double blank does
    // not produce an empty model.
    const struct
    {
        const char* scanner;
        const char* make;
        const char* model;
    } names[] = {{"Vendor Scan A/B extra", "Vendor", "Scan A/B"}, {"RIR", nullptr, nullptr}, {"", nullptr, nullptr},
        {"Vendor  Model", "Vendor", "Model"}};
    CqvExif::setScannerDisplayNameSource(testScannerName);
    for (const auto& name : names) {
        SCOPED_TRACE(name.scanner);
        scannerName = QString::fromLatin1(name.scanner);
        auto bitmap = makeBitmap<G8>(40, 30, EqvColorMode_Gray);
        bitmap->setGamma(1.0f);
        bitmap->setResolution(qMakePair(300.0, 150.0));
        CqvExif exif;
        // These tags are set beforehand to show that the fill removes them.
        for (const uint16_t tag : {318, 513, 514, 319, 532, 40961}) exif.setValueByTag(tag, int32_t(1));
        exif.fillFromBitmap(*bitmap);
        EXPECT_EQ(exif.getUInt16ByTag(256), 40);
        EXPECT_EQ(exif.getInt32ByTag(40963), 30);
        EXPECT_EQ(exif.getDoubleByTag(283), 150.0);
        EXPECT_EQ(exif.getUInt16ByTag(296), 2);
        for (const uint16_t tag : {318, 513, 514, 319, 532, 40961}) EXPECT_FALSE(exif.hasTag(tag)) << tag;
        const SqvExifEntry transfer = exif.getTagEntry(301);
        ASSERT_EQ(transfer.count, 256u);
        // At gamma 1 the table is a straight line from 8 to 16 bits: level 255 gives 255 * 257 =
        // 65535. ASSERT stops at the first wrong level instead of reporting up to 256.
        for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(transfer.toUInt16(i), 257 * i);
        EXPECT_EQ(exif.getValueText(271), name.make ? QString(name.make) : QString("Not available"));
        EXPECT_EQ(exif.hasTag(272), name.model != nullptr);
        if (name.model) EXPECT_EQ(exif.getValueText(272), name.model);
        // The time comes from the clock, so only its form can be checked.
        EXPECT_TRUE(exif.getValueText(306).contains(QRegularExpression("^\\d{4}:\\d\\d:\\d\\d \\d\\d:\\d\\d:\\d\\d$")));
        EXPECT_TRUE(exif.getValueText(305).startsWith("Velmora "));
    }
    // A picture whose source names its camera keeps that name; a blank one is no name.
    scannerName = QStringLiteral("Varnel Import");
    for (const char* sourceMake : {"Optira", " "}) {
        SCOPED_TRACE(sourceMake);
        auto bitmap = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
        CqvExif camera;
        camera.setStringByTag(271, QString::fromLatin1(sourceMake));
        camera.setStringByTag(272, QStringLiteral("K-9"));
        camera.fillFromBitmap(*bitmap);
        // Make and model stay or change together: with a blank make the model from the source is
        // replaced as well, although it was filled in.
        const bool kept = QByteArray(sourceMake).trimmed().size() > 0;
        EXPECT_EQ(camera.getValueText(271), kept ? QStringLiteral("Optira") : QStringLiteral("Varnel"));
        EXPECT_EQ(camera.getValueText(272), kept ? QStringLiteral("K-9") : QStringLiteral("Import"));
    }
    // The source is shared by all blocks in the process; left in place, it would give later fills
    // a make and model.
    CqvExif::setScannerDisplayNameSource(nullptr);
    auto wide = makeBitmap<G16>(4, 4, EqvColorMode_Gray);
    wide->setGamma(2.2f);
    CqvExif exif;
    exif.fillFromBitmap(*wide);
    // A 16-bit bitmap gets one table entry for each of its 65536 levels. The last one is 65535 at
    // gamma 2.2 too, since full scale stays full scale.
    EXPECT_EQ(exif.getTagEntry(301).count, 65536u);
    EXPECT_EQ(exif.getTagEntry(301).toUInt16(65535), 65535);
    EXPECT_FALSE(exif.hasTag(271));
    // A bitmap that was never given a size adds no tags at all.
    CqvBitmapT<G8> empty;
    CqvExif untouched;
    untouched.fillFromBitmap(empty);
    EXPECT_TRUE(untouched.isEmpty());
}
