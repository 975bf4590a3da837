/*
 * Checks reading and writing of BMP files against byte sequences assembled by hand, so that each
 * expected sample can be traced to a byte of the file. A small builder turns header fields,
 * palette and pixel data into a complete file; the fixture writes it to a temporary folder, loads
 * it through the BMP class and compares samples by column, row from the top and channel. Saved
 * bitmaps are compared byte by byte and, where ImageMagick is installed, opened by its tools as
 * well. Damaged and oversized files are expected to give either no bitmap or the part decoded so
 * far, with a log line where one is due.
 */
#include "Files/qvImageFileBMP.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {
using Bitmap8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;

// Low byte first, as BMP stores its numbers: 108 becomes 6c 00.
void le16(QByteArray& to, quint16 v)
{
    to.append(char(v & 0xFF)).append(char(v >> 8));
}

void le32(QByteArray& to, quint32 v)
{
    le16(to, quint16(v & 0xFFFF));
    le16(to, quint16(v >> 16));
}

quint32 at32(const QByteArray& from, int at)
{
    // The read works at any alignment, which matters because BMP header fields start at offsets
    // such as 10 and 14. The caller must keep at + 4 within the array.
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(from.constData()) + at);
}

// A bitmap file built field by field: a core header (12), an information header (40) or a
// 108-byte one with masks and colour-space type.
struct SqvBmp {
    int headerSize = 40;
    qint32 width = 3;
    // Negative for rows stored top-down; it is written as its 32-bit two's complement, so this
    // works with the 40 and 108-byte headers but not with the 16-bit field of the core header.
    qint32 height = 2;
    quint16 bitCount = 24;
    quint32 compression = 0;
    // Pixels per metre: 2835 x 0.0254 is 72.009, which the reader is expected to give as 72 dpi.
    quint32 ppm = 2835;
    // Zero stands for the full palette of the bit depth, 256 entries at 8 bits.
    quint32 colorsUsed = 0;
    // Red, green, blue and alpha, in the order of the file; they are written only with the
    // 108-byte header.
    quint32 masks[4] = {};
    quint32 colorSpace = 1;
    QByteArray palette;
    QByteArray data;

    // Puts the information header together first, because the file header in front of it needs its
    // length. The sizes have to add up to headerSize: 4 + 2 + 2 + 2 + 2 = 12 for the core header,
    // 40 with 32-bit dimensions and the six fields after the bit count, and 40 + 16 + 4 + 48 = 108
    // for the longest one.
    QByteArray bytes() const
    {
        QByteArray info;
        le32(info, quint32(headerSize));
        if (headerSize == 12) {
            le16(info, quint16(width));
            le16(info, quint16(height));
        } else {
            le32(info, quint32(width));
            le32(info, quint32(height));
        }
        le16(info, 1);
        le16(info, bitCount);
        if (headerSize >= 40) {
            le32(info, compression);
            le32(info, 0);
            le32(info, ppm);
            le32(info, ppm);
            le32(info, colorsUsed);
            le32(info, 0);
        }
        if (headerSize >= 108) {
            for (quint32 m : masks) le32(info, m);
            le32(info, colorSpace);
            info.append(48, '\0');
        }
        QByteArray out("BM");
        // The file header takes 14 bytes: "BM" and three 32-bit numbers. Without a palette and
        // with a 40-byte header the pixels therefore start at 54.
        const int offset = 14 + info.size() + palette.size();
        le32(out, quint32(offset + data.size()));
        le32(out, 0);
        le32(out, quint32(offset));
        return out + info + palette + data;
    }
};

// Entries are given as red, green, blue but stored as blue, green, red. A fourth zero byte follows
// each one except under the core header, whose entries have 3 bytes.
QByteArray palette(const std::vector<std::array<int, 3>>& rgb, int entryBytes = 4)
{
    QByteArray out;
    for (const auto& c : rgb) {
        out.append(char(c[2])).append(char(c[1])).append(char(c[0]));
        if (entryBytes == 4) out.append('\0');
    }
    return out;
}

// Row 0 is the top of the picture, whatever the row order in the file. A bitmap that is not of the
// 8-bit, four-sample type gives -1, which no real sample equals, so a wrong type shows up as a
// failed comparison. The coordinates are not checked here.
int sampleAt(CqvBitmapBase* bitmap, int x, int y, int c)
{
    auto* b8 = Bitmap8::castFrom(bitmap);
    return b8 ? b8->getLineRef(y)[x][c] : -1;
}

class ImageFileBMP : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString plain = m_folder.filePath(name);
        EXPECT_TRUE(NqvTestEnv::writeFile(plain, bytes));
        return QStringLiteral("file:") + plain;
    }
    // A new reader for each call keeps state of one load from reaching the next. The caller owns
    // the bitmap; null means that the file was refused.
    std::unique_ptr<CqvBitmapBase> load(const QString& path)
    {
        CqvImageFileBMP bmp;
        return std::unique_ptr<CqvBitmapBase>(bmp.loadBitmap(path, 0));
    }
    // Returns the path with its "file:" prefix, as load() wants it, so callers that read the raw
    // bytes cut five characters. The outside check by identify applies only where that tool is
    // installed.
    QString save(const CqvBitmapBase& bitmap, const QString& name)
    {
        const QString path = QStringLiteral("file:") + m_folder.filePath(name);
        CqvImageFileBMP bmp;
        EXPECT_TRUE(bmp.saveBitmap(path, bitmap));
        if (NqvTestEnv::hasTool(QStringLiteral("identify")))
            EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("identify"), {path.mid(5)}), 0) << name.toStdString();
        return path;
    }
    QTemporaryDir m_folder;
};

TEST_F(ImageFileBMP, TwentyFourBitRowsArePaddedBothWays)
{
    SqvBmp doc;
    // Bottom row first: blue, green, red per pixel, 9 bytes and 3 pad bytes.
    doc.data = QByteArray::fromHex("0000ff 00ff00 ff0000 000000" "010203 040506 070809 000000");
    auto bitmap = load(write(QStringLiteral("w3.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(bitmap->getBitsPerChannel(), 8);
    // The first file row is the bottom one, so 0000ff lands at y = 1 as pure red; the second file
    // row, starting 010203, is the top and gives red 3.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 1, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 2, 1, 2), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 3);
    EXPECT_DOUBLE_EQ(bitmap->getResolutionX(), 72.0);

    bitmap->setResolution(qMakePair(300.0, 300.0));
    const QByteArray saved = NqvTestEnv::readFile(save(*bitmap, QStringLiteral("w3s.bmp")).mid(5));
    // The saved file has a 108-byte header and no palette: 14 + 108 = 122.
    EXPECT_EQ(at32(saved, 10), 122u);
    EXPECT_EQ(at32(saved, 14), 108u);
    // Offset 38 is the horizontal resolution, 24 bytes into the information header: 300 / 0.0254 =
    // 11811.02 pixels per metre.
    EXPECT_EQ(at32(saved, 38), 11811u);
    // Equal bytes show the row order, the channel order and the zero padding all at once.
    EXPECT_EQ(saved.mid(122), doc.data);
}

TEST_F(ImageFileBMP, PalettesDecideGreyOrColour)
{
    std::vector<std::array<int, 3>> greys, colours;
    for (int i = 0; i < 256; ++i) {
        greys.push_back({i, i, i});
        colours.push_back({i, i, i});
    }
    // One entry with unequal channels is enough to turn the whole image from grey to RGB.
    colours[7] = {10, 20, 30};
    SqvBmp doc;
    doc.bitCount = 8;
    doc.width = 4;
    doc.height = 1;
    doc.data = QByteArray::fromHex("07800000");
    doc.palette = palette(greys);
    auto bitmap = load(write(QStringLiteral("g.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 0, 0), 0x80);

    doc.palette = palette(colours);
    bitmap = load(write(QStringLiteral("c.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
    CqvImageFileBMP info;
    // The head reports 2 bits per channel for this palette file, although the loaded bitmap has
    // 8-bit samples.
    EXPECT_EQ(info.loadImageInformation(write(QStringLiteral("c.bmp"), doc.bytes()), 0).getBitsPerChannel(), 2);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 10);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 2), 30);

    // A short palette: "colours used" entries, and an index past them is black.
    doc.palette = palette({{10, 20, 30}, {200, 100, 50}});
    // With zero here the header would announce 256 entries, while the file holds two.
    doc.colorsUsed = 2;
    doc.data = QByteArray::fromHex("01090000");
    bitmap = load(write(QStringLiteral("short.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 200);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 0, 0), 0);
}

TEST_F(ImageFileBMP, OneBitWidthNineAndCoreHeader)
{
    SqvBmp doc;
    doc.bitCount = 1;
    doc.width = 9;
    doc.height = 2;
    doc.palette = palette({{0, 0, 0}, {255, 255, 255}});
    // Nine pixels need two bytes, padded to four. The bottom row 80 80 sets columns 0 and 8, the
    // top row 7f 00 sets columns 1 to 7; column 8 comes from the second byte and so tests the step
    // across the byte border.
    doc.data = QByteArray::fromHex("80800000" "7f000000");
    auto info = load(write(QStringLiteral("b40.bmp"), doc.bytes()));
    doc.headerSize = 12;
    doc.palette = palette({{0, 0, 0}, {255, 255, 255}}, 3);
    auto core = load(write(QStringLiteral("b12.bmp"), doc.bytes()));
    ASSERT_TRUE(info && core);
    EXPECT_EQ(info->getColorMode(), EqvColorMode_Gray);
    // Both headers describe the same picture, so the loads have to agree in each pixel although
    // dimensions and palette entries are stored in different widths.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(sampleAt(info.get(), x, y, 0), sampleAt(core.get(), x, y, 0));
    EXPECT_EQ(sampleAt(info.get(), 0, 1, 0), 255);
    EXPECT_EQ(sampleAt(info.get(), 8, 1, 0), 255);
    EXPECT_EQ(sampleAt(info.get(), 7, 1, 0), 0);
    EXPECT_EQ(sampleAt(info.get(), 0, 0, 0), 0);
    EXPECT_EQ(sampleAt(info.get(), 1, 0, 0), 255);
}

TEST_F(ImageFileBMP, SixteenAndThirtyTwoBitPixels)
{
    SqvBmp doc;
    doc.bitCount = 16;
    doc.width = 1;
    doc.height = 1;
    doc.data = QByteArray::fromHex("e1070000"); // 0x07E1: red 1, green 31, blue 1 in 5-5-5
    auto bitmap = load(write(QStringLiteral("555.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    // Without masks the five bits are moved up by three: 1 becomes 8 and 31 becomes 248, not 255
    // as with the bit fields below.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 8);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 1), 248);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 2), 8);

    // 5-6-5 bit fields: each value scaled by its mask's width.
    doc.headerSize = 108;
    // Compression 3 puts the masks in force; they are in the file only because the header has 108
    // bytes.
    doc.compression = 3;
    doc.masks[0] = 0xF800;
    doc.masks[1] = 0x07E0;
    doc.masks[2] = 0x001F;
    doc.data = QByteArray::fromHex("1ff80000"); // red 31, green 0, blue 31
    bitmap = load(write(QStringLiteral("565.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    // The pixel is 0xF81F. Its red value 31 is the largest its five-bit mask can hold and is
    // stretched to 255.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 1), 0);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 2), 255);

    // CMYK: 32 bits, colour-space type 2, channels 2, 1, 0, 3.
    SqvBmp cmyk;
    cmyk.headerSize = 108;
    cmyk.bitCount = 32;
    cmyk.width = 1;
    cmyk.height = 1;
    cmyk.colorSpace = 2;
    cmyk.data = QByteArray::fromHex("01020304");
    bitmap = load(write(QStringLiteral("cmyk.bmp"), cmyk.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_CMYK);
    // The bytes 01 02 03 04 swap their first and third place on loading, giving samples 3, 2, 1,
    // 4.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 3);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 2), 1);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 3), 4);
    // Written back the same way, and read again as CMYK.
    const QByteArray saved = NqvTestEnv::readFile(save(*bitmap, QStringLiteral("cmyk_s.bmp")).mid(5));
    EXPECT_EQ(saved.mid(122), cmyk.data);
    // The pixel bytes alone do not tell CMYK from other four-channel data, so the mode read back
    // shows that the saved header carries it.
    bitmap = load(QStringLiteral("file:") + m_folder.filePath(QStringLiteral("cmyk_s.bmp")));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_CMYK);
}

TEST_F(ImageFileBMP, RunLengthAndTopDown)
{
    std::vector<std::array<int, 3>> colours;
    // Red equals the palette index, so channel 0 of a pixel shows directly which index was
    // decoded, and 0 stands for an untouched pixel.
    for (int i = 0; i < 256; ++i) colours.push_back({i, 255 - i, 7});
    SqvBmp doc;
    doc.bitCount = 8;
    doc.compression = 1;
    doc.width = 8;
    doc.height = 4;
    doc.palette = palette(colours);
    // Bottom row: 3 x 9, end of line; next: delta (5, 1) from column 0, then 2 x 5 at row 2 col 5;
    // an absolute run of 3 (with its pad byte), and no end-of-bitmap code.
    doc.data = QByteArray::fromHex("0309 0000" "0002 0501 0205 0000" "0003 0a0b0c 00");
    auto bitmap = load(write(QStringLiteral("rle8.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    // Run-length rows count from the bottom, so row r is found at y = 3 - r: the first run is at y
    // = 3, the run after the delta at y = 1 and the absolute run at y = 0.
    EXPECT_EQ(sampleAt(bitmap.get(), 2, 3, 0), 9);
    EXPECT_EQ(sampleAt(bitmap.get(), 3, 3, 0), 0); // untouched
    EXPECT_EQ(sampleAt(bitmap.get(), 5, 1, 0), 5);
    EXPECT_EQ(sampleAt(bitmap.get(), 6, 1, 0), 5);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 1, 0), 0); // skipped by the delta
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 10);
    EXPECT_EQ(sampleAt(bitmap.get(), 2, 0, 0), 12);

    // Run-length 4: high half first; an absolute run of 3 indices in 2 bytes.
    doc.compression = 2;
    doc.bitCount = 4;
    // Four-bit indices reach 16 entries, and a colours-used field of zero promises just that many.
    doc.palette = palette(std::vector<std::array<int, 3>>(colours.begin(), colours.begin() + 16));
    doc.data = QByteArray::fromHex("0412 0000" "0003 3450 0001");
    bitmap = load(write(QStringLiteral("rle4.bmp"), doc.bytes()));
    ASSERT_TRUE(bitmap);
    // The pair 04 12 alternates its two halves over four pixels: 1, 2, 1, 2. In the absolute run
    // 34 50 the last half-byte is filler, and two bytes need no further padding.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 3, 0), 1);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 3, 0), 2);
    EXPECT_EQ(sampleAt(bitmap.get(), 3, 3, 0), 2);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 2, 0), 3);
    EXPECT_EQ(sampleAt(bitmap.get(), 2, 2, 0), 5);

    // A negative height stores the rows top-down.
    SqvBmp top;
    top.width = 1;
    top.height = -2;
    top.data = QByteArray::fromHex("0000ff00" "00ff0000");
    bitmap = load(write(QStringLiteral("top.bmp"), top.bytes()));
    ASSERT_TRUE(bitmap);
    // Pure red is stored first and appears at y = 0; with a positive height it would be at the
    // bottom. Each one-pixel row has one pad byte.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 1, 1), 255);
    // The sign has a meaning for the height alone; a negative width gives no bitmap.
    top.width = -1;
    top.height = 2;
    EXPECT_FALSE(load(write(QStringLiteral("negw.bmp"), top.bytes())));
}

TEST_F(ImageFileBMP, ConvertFilesLoad)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("convert"))) GTEST_SKIP() << "convert missing";
    const QString rle = m_folder.filePath(QStringLiteral("rle.bmp"));
    const QString few = m_folder.filePath(QStringLiteral("few.bmp"));
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("37x11"),
                  QStringLiteral("xc:red"), QStringLiteral("-fill"), QStringLiteral("blue"), QStringLiteral("-draw"),
                  QStringLiteral("rectangle 0,0 9,4"), QStringLiteral("-type"), QStringLiteral("Palette"),
                  QStringLiteral("-compress"), QStringLiteral("RLE"), QStringLiteral("BMP3:") + rle}),
        0);
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("5x3"),
                  QStringLiteral("xc:green"), QStringLiteral("-type"), QStringLiteral("Palette"), QStringLiteral("BMP3:") + few}),
        0);
    auto bitmap = load(QStringLiteral("file:") + rle);
    ASSERT_TRUE(bitmap);
    // The blue rectangle covers the top left corner and the red ground the bottom right one, so
    // swapped rows or channels would show. At 37 pixels a row also has three padding bytes.
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 2), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 36, 10, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 36, 10, 2), 0);
    bitmap = load(QStringLiteral("file:") + few);
    ASSERT_TRUE(bitmap);
    // ImageMagick's "green" is the colour 0, 128, 0, hence 128 and not 255.
    EXPECT_EQ(sampleAt(bitmap.get(), 4, 2, 1), 128);
}

// Run-length rows that their writer ends with a run over the row's padding, after a row already
// filled to its last pixel, and then an end of line: each picture is its uncompressed twin, and
// nothing is logged. The padding run starts a new row only where no end of line follows it.
TEST_F(ImageFileBMP, RunsOverTheRowPaddingAreNoPixels)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("convert"))) GTEST_SKIP() << "convert missing";
    // the last column white or red: one of the two is no palette index 0, the padding's value
    for (const char* last : {"white", "red"}) {
        const QStringList picture {QStringLiteral("-size"), QStringLiteral("37x5"), QStringLiteral("xc:white"),
            QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-draw"), QStringLiteral("rectangle 0,0 17,4"),
            QStringLiteral("-fill"), QString::fromLatin1(last), QStringLiteral("-draw"),
            QStringLiteral("rectangle 36,0 36,4"), QStringLiteral("-fill"), QStringLiteral("blue"),
            QStringLiteral("-draw"), QStringLiteral("point 20,2"), QStringLiteral("-type"), QStringLiteral("Palette")};
        const QString rle = m_folder.filePath(QStringLiteral("rle_%1.bmp").arg(QLatin1String(last)));
        const QString raw = m_folder.filePath(QStringLiteral("raw_%1.bmp").arg(QLatin1String(last)));
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"),
                      picture + QStringList {QStringLiteral("-compress"), QStringLiteral("RLE"), QStringLiteral("BMP3:") + rle}),
            0);
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"),
                      picture + QStringList {QStringLiteral("-compress"), QStringLiteral("None"), QStringLiteral("BMP3:") + raw}),
            0);
        CqvLogCapture log;
        auto runs = load(QStringLiteral("file:") + rle);
        auto plain = load(QStringLiteral("file:") + raw);
        ASSERT_TRUE(runs && plain) << last;
        // Differences are counted, so that a shifted row gives one failure and not hundreds.
        int differing = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 37; ++x)
                for (int c = 0; c < 3; ++c)
                    differing += sampleAt(runs.get(), x, y, c) != sampleAt(plain.get(), x, y, c);
        EXPECT_EQ(differing, 0) << last;
        // Two bitmaps of a wrong type would give -1 everywhere and count as equal; the single blue
        // point proves that real pixels were compared.
        EXPECT_EQ(sampleAt(runs.get(), 20, 2, 2), 255) << last;
        EXPECT_TRUE(log.take().isEmpty()) << last;
    }
}

TEST_F(ImageFileBMP, SavesOfEachModeAndRefusals)
{
    Bitmap8 grey;
    ASSERT_TRUE(grey.createBitmap(CqvSizeT<int>(5, 2), EqvColorMode_Gray, 0));
    grey.getLineRef(0)[4][0] = 77;
    QByteArray saved = NqvTestEnv::readFile(save(grey, QStringLiteral("grey.bmp")).mid(5));
    // Grey images are saved with a palette of 256 four-byte entries: 14 + 108 + 1024 = 1146. The
    // five pixels of a row are padded to eight bytes.
    EXPECT_EQ(at32(saved, 10), 1146u);
    EXPECT_EQ(saved.size(), 1146 + 2 * 8);
    auto back = load(QStringLiteral("file:") + m_folder.filePath(QStringLiteral("grey.bmp")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(sampleAt(back.get(), 4, 0, 0), 77);

    Bitmap8 four;
    ASSERT_TRUE(four.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode_RGBIR, 0));
    for (int k = 0; k < 4; ++k) four.getLineRef(0)[0][k] = static_cast<unsigned char>(10 + k);
    saved = NqvTestEnv::readFile(save(four, QStringLiteral("four.bmp")).mid(5));
    // Samples 10, 11, 12, 13 are stored with the first and third exchanged, and the fourth channel
    // stays in the fourth byte.
    EXPECT_EQ(saved.mid(122), QByteArray::fromHex("0c0b0a0d"));

    // The file exists before the refused saves, so its old contents show that a refusal neither
    // truncates nor replaces the target.
    const QString keep = m_folder.filePath(QStringLiteral("keep.bmp"));
    ASSERT_TRUE(NqvTestEnv::writeFile(keep, QByteArray("old")));
    Bitmap8 lab;
    ASSERT_TRUE(lab.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode_Lab, 0));
    CqvImageFileBMP bmp;
    EXPECT_FALSE(bmp.saveBitmap(QStringLiteral("file:") + keep, lab));
    CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>> deep;
    ASSERT_TRUE(deep.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode_RGB, 0));
    EXPECT_FALSE(bmp.saveBitmap(QStringLiteral("file:") + keep, deep));
    EXPECT_EQ(NqvTestEnv::readFile(keep), QByteArray("old"));
    // This answer is false although a CMYK bitmap can be saved, as SixteenAndThirtyTwoBitPixels
    // does; it must not be taken for the condition under which saveBitmap() refuses.
    EXPECT_FALSE(bmp.supportsColorMode(EqvColorMode_CMYK));
}

TEST_F(ImageFileBMP, DamagedFilesGiveNullOrAPartialImage)
{
    // Run-length data that leave the image: DamagedRunLengthDataKeepThePartialImageWithOneLine.
    SqvBmp huge;
    // The header promises 60000 x 60000 x 3 bytes, about 10.8 GB, while eight bytes of pixels
    // follow. The load has to end with a single "refused" line.
    huge.width = 60000;
    huge.height = 60000;
    huge.data = QByteArray(8, '\0');
    CqvLogCapture log;
    EXPECT_FALSE(load(write(QStringLiteral("bmp_huge_size_tiny_file.bmp"), huge.bytes())));
    EXPECT_EQ(log.text().count(QStringLiteral("refused")), 1) << log.text().toStdString();

    // Data offset and header size beyond the file; every prefix of a file reads without fault.
    QByteArray bytes = SqvBmp().bytes();
    // Byte 10 is the low byte of the pixel offset: 54 becomes 240, far behind the end of this
    // 54-byte file.
    bytes[10] = char(0xF0);
    EXPECT_FALSE(load(write(QStringLiteral("offset.bmp"), bytes)));
    SqvBmp whole;
    whole.bitCount = 8;
    whole.compression = 1;
    whole.palette = palette({{1, 1, 1}});
    whole.data = QByteArray::fromHex("0300 0003 000000 00 0001");
    const QByteArray all = whole.bytes();
    // The result is left unchecked, since a cut may give null or a partial bitmap; the loop only
    // requires each load to return. It runs from the empty file to the one that lacks its last
    // byte.
    for (int n = 0; n < all.size(); ++n) load(write(QStringLiteral("prefix.bmp"), all.left(n)));
}

// Run-length data that leave the image or stop before their end code keep what they decoded,
// with one line that names the file; whole data, with or without the end code, log nothing.
TEST_F(ImageFileBMP, DamagedRunLengthDataKeepThePartialImageWithOneLine)
{
    // The pairs are read as count and index, or as an escape after a zero count. In delta_past_row
    // the delta of 5 starts at column 2 of 4. In delta_to_the_end the final 0001 is the operand of
    // the delta, 0 right and 1 up, and not an end code: it moves exactly to the end of the image,
    // which is allowed and logs nothing.
    struct
    {
        const char* name;
        const char* data; // 8-bit run-length pairs for a 4 x 2 image
        const char* logged; // null: no line
    } const cases[] = {{"bmp_rle_delta_past_end.bmp", "0201 0002 ffff 0201", "move past the image"},
        {"bmp_rle_delta_past_row.bmp", "0201 0002 0500 0201", "move past the image"},
        {"bmp_rle_run_past_end.bmp", "0401 0401 0201", "move past the image"},
        {"bmp_rle_no_end_code.bmp", "0201", "end before their end code"},
        {"bmp_rle_cut_absolute_run.bmp", "0201 0000 0004 0101", "end before their end code"},
        {"bmp_rle_whole.bmp", "0201 0000 0201 0001", nullptr},
        {"bmp_rle_filled_without_end_code.bmp", "0401 0401", nullptr},
        {"bmp_rle_delta_to_the_end.bmp", "0401 0000 0002 0001", nullptr}};
    for (const auto& c : cases) {
        SqvBmp bmp;
        bmp.bitCount = 8;
        bmp.compression = 1;
        bmp.width = 4;
        bmp.height = 2;
        // The runs use index 1, whose value 2 differs both from zero and from the value 1 of entry
        // 0, so a decoded pixel cannot be mistaken for a blank one.
        bmp.palette = palette({{1, 1, 1}, {2, 2, 2}});
        bmp.data = QByteArray::fromHex(c.data);
        const QString file = write(QString::fromLatin1(c.name), bmp.bytes());
        // A new capture for each case, started after the file is written, holds just the lines of
        // this load.
        CqvLogCapture log;
        auto bitmap = load(file);
        ASSERT_TRUE(bitmap) << c.name;
        // the first run always lands: bottom row, column 0
        EXPECT_EQ(sampleAt(bitmap.get(), 0, 1, 0), 2) << c.name;
        const QStringList lines = log.take();
        if (!c.logged) {
            EXPECT_TRUE(lines.isEmpty()) << c.name << ": " << lines.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << c.name << ": " << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].contains(file)) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QLatin1String(c.logged))) << lines[0].toStdString();
    }
}

TEST_F(ImageFileBMP, RegisteredUnderItsId)
{
    std::unique_ptr<CqvImageFileBase> file(CqvImageFileList::instance().createImageFile(3));
    ASSERT_TRUE(file);
    // The name is empty, so the decision rests on the leading bytes alone. The literal is five
    // bytes long with its terminator, and the check must not read beyond that.
    EXPECT_TRUE(file->isFileOfType(QString(), reinterpret_cast<const unsigned char*>("BMxx")));
    EXPECT_FALSE(file->isFileOfType(QString(), reinterpret_cast<const unsigned char*>("MBxx")));
}
} // namespace
