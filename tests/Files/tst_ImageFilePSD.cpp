/*
 * Feeds the PSD reader documents assembled byte by byte, and checks what the writer produces by
 * parsing its bytes at known offsets, loading them back or asking outside tools. SqvPsd::bytes()
 * lays out a document, the fixture's write() stores it and returns a file: path, and load() reads
 * that path with a new reader. planar() and the expectations share sampleValue(), so the right
 * value of any sample can be recomputed from its place. Damaged, oversized and unsupported input
 * must end in null or a partial image, and a failed save must leave the old target and no other
 * file.
 */
#include "Colour/qvProfileICM2.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFilePSD.h"
#include "Image/qvBitmapT.h"
#include "qvCappedProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <lcms2.h>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {
using Bitmap8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using Bitmap16 = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>;

// PSD stores its numbers big-endian, so the high byte goes first: 0x1234 becomes 12 34.
void put16(QByteArray& to, quint16 v)
{
    to.append(char(v >> 8)).append(char(v & 0xFF));
}

void put32(QByteArray& to, quint32 v)
{
    put16(to, quint16(v >> 16));
    put16(to, quint16(v & 0xFFFF));
}

// The offset need not be aligned, but nothing here checks that four bytes follow it; callers must
// know that the array is long enough.
quint32 get32(const QByteArray& from, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(from.constData()) + at);
}

// A document built field by field: header, colour-mode data, resources, layer section, data.
struct SqvPsd {
    // The defaults describe an RGB document of 3 × 2 pixels with three 8-bit channels. The image
    // data starts empty, so a test that wants a loadable image has to supply it.
    quint16 version = 1;
    quint16 channels = 3;
    quint32 height = 2;
    quint32 width = 3;
    quint16 depth = 8;
    quint16 mode = 3;
    QByteArray colorData;
    QByteArray resources;
    quint16 compression = 0;
    QByteArray data; // the row-length table included for PackBits

    // The fields up to the mode take 26 bytes. Without colour data the resource length therefore
    // stands at offset 30 and the resources begin at 34, the offsets the tests on saved files use
    // too. Lengths are computed from the arrays, so a test that needs a false length has to patch
    // the bytes itself.
    QByteArray bytes() const
    {
        QByteArray out("8BPS");
        put16(out, version);
        out.append(6, '\0');
        put16(out, channels);
        put32(out, height);
        put32(out, width);
        put16(out, depth);
        put16(out, mode);
        put32(out, quint32(colorData.size()));
        out.append(colorData);
        put32(out, quint32(resources.size()));
        out.append(resources);
        // Version 2 has an 8-byte layer section length. This is its upper half, and the next line
        // completes it or forms the whole 4-byte length of version 1. Both say that there are no
        // layers.
        if (version == 2) put32(out, 0);
        put32(out, 0);
        put16(out, compression);
        out.append(data);
        return out;
    }
};

// Builds one image resource block. The length field holds the payload's true size, and an odd
// payload gets a zero byte after it that is not counted, since blocks start at even offsets.
QByteArray resource(quint16 id, const QByteArray& payload)
{
    QByteArray out("8BIM");
    put16(out, id);
    // An empty name: a length byte of 0 and the byte that pads it to an even size.
    put16(out, 0);
    put32(out, quint32(payload.size()));
    out.append(payload);
    if (payload.size() & 1) out.append('\0');
    return out;
}

// Planar raw data whose sample (c, y, x) is a known function of its place.
int sampleValue(int c, int y, int x, int depth)
{
    // Multiplying by 257 repeats the byte in both halves, so 10 becomes 0x0A0A. That fits 16 bits
    // only while v is at most 255; the largest 16-bit case here, c = 2, y = 4, x = 39, has v = 235
    // and gives 60395. The 8-bit form wraps instead, which the 300 pixel wide document needs.
    const int v = 10 + 40 * c + 7 * y + 3 * x;
    return depth == 16 ? v * 257 : v & 0xFF;
}

// Writes all rows of one channel before the next channel begins, the order of the PSD data
// section, and not pixel by pixel.
QByteArray planar(int channels, int height, int width, int depth)
{
    QByteArray out;
    for (int c = 0; c < channels; ++c)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (depth == 16) put16(out, quint16(sampleValue(c, y, x, 16)));
                else out.append(char(sampleValue(c, y, x, 8)));
            }
    return out;
}

// The same rows PackBits-encoded (a literal run per row, repeats where two bytes agree), with
// their row-length table of 2 or 4 bytes.
QByteArray packBits(const QByteArray& raw, int rows, int rowBytes, bool large)
{
    // Lengths and packed rows are gathered apart because the table for all rows of all channels
    // stands before the first packed byte.
    QByteArray table, body;
    for (int r = 0; r < rows; ++r) {
        const QByteArray row = raw.mid(r * rowBytes, rowBytes);
        QByteArray packed;
        int i = 0;
        while (i < row.size()) {
            // A run is cut at 128 bytes, the most one header byte can express; the rest of a
            // longer run starts a new one.
            int run = 1;
            while (i + run < row.size() && run < 128 && row[i + run] == row[i]) ++run;
            if (run >= 2) {
                // A repeat of n bytes has the header 257 - n, so 2 gives 255 and 128 gives 129.
                // The row 5 5 5 9 7 is packed as 254 5, then 1 9 7.
                packed.append(char(257 - run)).append(row[i]);
                i += run;
            } else {
                // The literal run stops in front of two equal bytes so that the next round can
                // pack them as a repeat. It takes at least one byte, which guarantees that the
                // outer loop advances. Its header n - 1 lies between 0 and 127.
                int n = 1;
                while (i + n < row.size() && n < 128 && !(i + n + 1 < row.size() && row[i + n] == row[i + n + 1])) ++n;
                packed.append(char(n - 1)).append(row.mid(i, n));
                i += n;
            }
        }
        // The length entries have 4 bytes in version 2 and 2 bytes in version 1; a reader taking
        // the wrong size would misplace every row.
        if (large) put32(table, quint32(packed.size()));
        else put16(table, quint16(packed.size()));
        body.append(packed);
    }
    return table + body;
}

// Reads a sample from either integer pixel type, so tests need not know which one the loader
// chose. The result -1 for another type can't equal a stored sample.
int sampleAt(CqvBitmapBase* bitmap, int x, int y, int c)
{
    if (auto* b8 = Bitmap8::castFrom(bitmap)) return b8->getLineRef(y)[x][c];
    if (auto* b16 = Bitmap16::castFrom(bitmap)) return b16->getLineRef(y)[x][c];
    return -1;
}

class ImageFilePSD : public ::testing::Test
{
protected:
    // A failed write is reported but does not end the test; the path comes back in either case.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString plain = m_folder.filePath(name);
        EXPECT_TRUE(NqvTestEnv::writeFile(plain, bytes));
        return QStringLiteral("file:") + plain;
    }
    // Takes ownership of the raw pointer that loadBitmap returns. A reader made for each call
    // keeps nothing from an earlier file.
    std::unique_ptr<CqvBitmapBase> load(const QString& path)
    {
        CqvImageFilePSD psd;
        return std::unique_ptr<CqvBitmapBase>(psd.loadBitmap(path, 0));
    }
    QTemporaryDir m_folder;
};

TEST_F(ImageFilePSD, HeaderSizesFollowTheVersion)
{
    // The sides lie on and just past the limits, 30000 for version 1 and 300000 for version 2.
    // Version 3 is refused even at a harmless size.
    struct Case {
        quint16 version;
        quint32 side;
        bool accepted;
    } cases[] = {{1, 30000, true}, {1, 30001, false}, {2, 300000, true}, {2, 300001, false}, {3, 10, false}};
    for (const Case& c : cases) {
        SqvPsd doc;
        doc.version = c.version;
        doc.width = doc.height = c.side;
        CqvImageFilePSD psd;
        // The documents hold no image data at all, so reading the information must get by with the
        // header.
        const CqvBitmapHead head = psd.loadImageInformation(write(QStringLiteral("h.psd"), doc.bytes()), 0);
        EXPECT_EQ(head.getWidth() == int(c.side), c.accepted) << c.version << " " << c.side;
        // The flag follows the version field alone: it is expected to be true for the refused side
        // of 300001 as well.
        EXPECT_EQ(psd.isLargeDocument(), c.version == 2);
    }
}

TEST_F(ImageFilePSD, ColourModesAndChannelsLoad)
{
    // With mode 3 the channel count decides: a fourth channel makes the image RGBIR, but five
    // channels stay RGB. Mode 8 is read as grey. Modes 5 and 7, a depth of 32 and 57 channels, one
    // more than the format allows, are refused.
    struct Case {
        quint16 mode, channels, depth;
        EqvColorMode expected; // None: refused
    } cases[] = {{3, 3, 8, EqvColorMode_RGB}, {3, 4, 8, EqvColorMode_RGBIR}, {3, 5, 8, EqvColorMode_RGB},
        {4, 4, 8, EqvColorMode_CMYK}, {9, 3, 16, EqvColorMode_Lab}, {1, 1, 16, EqvColorMode_Gray},
        {8, 1, 8, EqvColorMode_Gray}, {7, 3, 8, EqvColorMode_None}, {3, 3, 32, EqvColorMode_None},
        {5, 3, 8, EqvColorMode_None}, {3, 57, 8, EqvColorMode_None}};
    for (const Case& c : cases) {
        SqvPsd doc;
        doc.mode = c.mode;
        doc.channels = c.channels;
        doc.depth = c.depth;
        doc.data = planar(c.channels, 2, 3, c.depth);
        auto bitmap = load(write(QStringLiteral("m.psd"), doc.bytes()));
        if (c.expected == EqvColorMode_None) {
            EXPECT_FALSE(bitmap) << c.mode << " " << c.channels << " " << c.depth;
            continue;
        }
        ASSERT_TRUE(bitmap) << c.mode << " " << c.channels;
        EXPECT_EQ(bitmap->getColorMode(), c.expected);
        // At most four samples are compared, the size of a pixel. The five-channel document is
        // thus also expected to keep its channel 3 in the fourth slot, and CMYK values are
        // expected just as stored, without inversion.
        for (int ch = 0; ch < qMin<int>(c.channels, 4); ++ch)
            EXPECT_EQ(sampleAt(bitmap.get(), 2, 1, ch), sampleValue(ch, 1, 2, c.depth)) << c.mode << " " << ch;
    }
}

TEST_F(ImageFilePSD, IndexedAndBitmapModes)
{
    SqvPsd indexed;
    indexed.mode = 2;
    indexed.channels = 1;
    // The palette is planar: 256 reds, then 256 greens, then 256 blues, so the parts of entry 5
    // lie at offsets 5, 261 and 517.
    indexed.colorData = QByteArray(768, '\0');
    indexed.colorData[5] = char(200);        // red of entry 5
    indexed.colorData[256 + 5] = char(100);  // green
    indexed.colorData[512 + 5] = char(50);   // blue
    // All six pixels point to entry 5, so any of them must show its colour.
    indexed.data = QByteArray(6, char(5));
    auto bitmap = load(write(QStringLiteral("i.psd"), indexed.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 1, 0), 200);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 1, 1), 100);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 1, 2), 50);
    indexed.colorData.clear();
    EXPECT_FALSE(load(write(QStringLiteral("i2.psd"), indexed.bytes()))) << "no palette";

    // Width 10: two bytes a row, the pad bits of the second skipped.
    SqvPsd bits;
    bits.mode = 0;
    bits.channels = 1;
    bits.depth = 1;
    bits.width = 10;
    // A set bit is black, and the highest bit is the leftmost pixel. Row 0 is 10000000 11: pixels
    // 0, 8 and 9 are 0, pixel 1 is 255. Row 1 is 00000001 11: pixel 7 is 0 and pixel 6 is 255. A
    // reader that did not skip the six pad bits would begin row 1 inside the second byte.
    bits.data = QByteArray::fromHex("80c0" "01ff");
    bitmap = load(write(QStringLiteral("b.psd"), bits.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 0), 0);
    EXPECT_EQ(sampleAt(bitmap.get(), 1, 0, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 8, 0, 0), 0);
    EXPECT_EQ(sampleAt(bitmap.get(), 9, 0, 0), 0);
    EXPECT_EQ(sampleAt(bitmap.get(), 7, 1, 0), 0);
    EXPECT_EQ(sampleAt(bitmap.get(), 6, 1, 0), 255);
    EXPECT_EQ(sampleAt(bitmap.get(), 9, 1, 0), 0);
}

TEST_F(ImageFilePSD, PackBitsEqualsRaw)
{
    for (const bool large : {false, true})
        for (const int depth : {8, 16}) {
            SqvPsd raw;
            raw.version = large ? 2 : 1;
            raw.depth = quint16(depth);
            raw.width = 40;
            raw.height = 5;
            raw.data = planar(3, 5, 40, depth);
            SqvPsd packed = raw;
            packed.compression = 1;
            // The 15 rows are 5 for each of the 3 channels, and a row has 40 bytes at depth 8 or
            // 80 at depth 16. PackBits works on bytes, so a 16-bit sample may be split between two
            // runs.
            packed.data = packBits(raw.data, 15, 40 * depth / 8, large);
            auto a = load(write(QStringLiteral("raw.psd"), raw.bytes()));
            auto b = load(write(QStringLiteral("rle.psd"), packed.bytes()));
            ASSERT_TRUE(a && b);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 40; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(sampleAt(a.get(), x, y, c), sampleAt(b.get(), x, y, c)) << large << depth;
        }
}

TEST_F(ImageFilePSD, ConvertPackBitsFilesEqualTheirRawForms)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("convert"))) GTEST_SKIP() << "convert missing";
    const QString ppm = m_folder.filePath(QStringLiteral("in.ppm"));
    // A maximum of 65535 makes PPM samples two bytes wide with the high byte first, which is what
    // put16 writes. The largest value, 29 * 2000 = 58000, still fits.
    QByteArray image("P6\n30 20\n65535\n");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            put16(image, quint16(x * 2000));
            put16(image, quint16(y * 3000));
            put16(image, quint16((x / 5) * 9000));
        }
    ASSERT_TRUE(NqvTestEnv::writeFile(ppm, image));
    for (const QString& kind : {QStringLiteral("psd"), QStringLiteral("psb")}) {
        const QString rawPath = m_folder.filePath(QStringLiteral("raw.") + kind);
        const QString rlePath = m_folder.filePath(QStringLiteral("rle.") + kind);
        // The suffix of the output name tells convert whether to write PSD or PSB.
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"), {ppm, QStringLiteral("-compress"), QStringLiteral("None"), rawPath}), 0);
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"), {ppm, QStringLiteral("-compress"), QStringLiteral("RLE"), rlePath}), 0);
        auto a = load(QStringLiteral("file:") + rawPath);
        auto b = load(QStringLiteral("file:") + rlePath);
        ASSERT_TRUE(a && b) << kind.toStdString();
        EXPECT_EQ(a->getBitsPerChannel(), 16);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(sampleAt(a.get(), x, y, c), sampleAt(b.get(), x, y, c));
        // Known values from the source, 7 * 2000 and 3 * 3000, are needed as well: two loads that
        // were wrong in the same way would still equal each other.
        EXPECT_EQ(sampleAt(a.get(), 7, 3, 0), 14000);
        EXPECT_EQ(sampleAt(a.get(), 7, 3, 1), 9000);
    }
}

TEST_F(ImageFilePSD, ThumbnailResourceGivesItsJpeg)
{
    Bitmap8 small;
    ASSERT_TRUE(small.createBitmap(CqvSizeT<int>(16, 8), EqvColorMode_RGB, 0));
    QBuffer jpegBytes;
    jpegBytes.open(QIODevice::WriteOnly);
    CqvImageFileJPG jpg;
    ASSERT_TRUE(jpg.writeJpeg(&jpegBytes, small, QStringLiteral("thumbnail")));
    QByteArray thumb;
    // The thumbnail's header has 28 bytes, the format number 1 for JPEG and 24 bytes left at zero
    // here; the JPEG stream follows directly.
    put32(thumb, 1);
    thumb.append(24, '\0');
    thumb.append(jpegBytes.data());
    SqvPsd doc;
    // The document is 300 pixels wide and the thumbnail 16, so the width of the result tells which
    // of the two was loaded.
    doc.width = 300;
    doc.height = 2;
    doc.data = planar(3, 2, 300, 8);
    doc.resources = resource(1036, thumb);
    CqvImageFilePSD psd;
    std::unique_ptr<CqvBitmapBase> bitmap(psd.loadThumbnail(write(QStringLiteral("t.psd"), doc.bytes()), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getWidth(), 16);

    // Format 0 (raw thumbnail): the whole image instead.
    thumb[3] = 0;
    // The byte just cleared is the low one of the big-endian format field, turning 1 into 0. The
    // block must be built anew because doc.resources holds its own copy of the earlier payload.
    doc.resources = resource(1036, thumb);
    bitmap.reset(psd.loadThumbnail(write(QStringLiteral("t0.psd"), doc.bytes()), 0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getWidth(), 300);
}

TEST_F(ImageFilePSD, LayerSectionLengthFollowsTheWidth)
{
    // The widest image version 1 allows and the first that needs version 2.
    for (const int width : {30000, 30001}) {
        Bitmap8 bitmap;
        ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(width, 1), EqvColorMode_Gray, 0));
        bitmap.setResolution(qMakePair(72.0, 72.0));
        const QString path = QStringLiteral("file:") + m_folder.filePath(QStringLiteral("w.psd"));
        CqvImageFilePSD psd;
        ASSERT_TRUE(psd.saveBitmap(path, bitmap));
        // mid(5) takes off the "file:" prefix.
        const QByteArray bytes = NqvTestEnv::readFile(path.mid(5));
        const int version = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + 4);
        // Offset 30 holds the resource length as long as the colour-mode data is empty, which it
        // is for a grey image.
        const int resources = int(get32(bytes, 30));
        const int layerAt = 34 + resources;
        EXPECT_EQ(version, width > 30000 ? 2 : 1);
        const int layerBytes = width > 30000 ? 8 : 4;
        // After the resources come the empty layer section's length field, 2 bytes of compression
        // and one uncompressed byte per pixel of the single row. Any other layout changes the file
        // size.
        EXPECT_EQ(bytes.size(), layerAt + layerBytes + 2 + width);
        auto back = load(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getWidth(), width);
    }
}

TEST_F(ImageFilePSD, ResourcesAreWrittenPaddedAndInFixedPoint)
{
    Bitmap8 bitmap;
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(4, 3), EqvColorMode_RGB, 0));
    bitmap.setResolution(qMakePair(72.5, 300.0));
    QByteArray odd(129, '\0');
    {
        const CqvProfileICM2 srgb = sRgbProfile();
        odd = QByteArray(reinterpret_cast<const char*>(srgb.getData()), srgb.getDataSize());
        // An odd size forces the writer to pad the resource, so an even profile gets one more
        // byte. The ICC header states the profile's size in its first four bytes and has to be
        // brought in line with it.
        if (odd.size() % 2 == 0) odd.append('\0');
        qToBigEndian<quint32>(quint32(odd.size()), reinterpret_cast<uchar*>(odd.data()));
        CqvProfileICM2 profile;
        profile.setFromMemory(odd.constData(), quint32(odd.size()));
        bitmap.setProfile(profile);
    }
    const QString path = QStringLiteral("file:") + m_folder.filePath(QStringLiteral("r.psd"));
    CqvImageFilePSD psd;
    ASSERT_TRUE(psd.saveBitmap(path, bitmap));
    const QByteArray bytes = NqvTestEnv::readFile(path.mid(5));
    int at = 34;
    ASSERT_EQ(bytes.mid(at, 4), QByteArray("8BIM"));
    // If the bitmap holds no valid profile, the resolution is expected as the first resource and
    // "at" stays at 34.
    if (bitmap.getProfile().isValid()) {
        EXPECT_EQ(qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 4), 1039);
        // The expected length counts the pad byte, so the next resource begins 12 + odd.size() + 1
        // bytes further on.
        EXPECT_EQ(int(get32(bytes, at + 8)), odd.size() + 1);
        EXPECT_EQ(bytes[at + 12 + odd.size()], '\0');
        at += 12 + odd.size() + 1;
    }
    EXPECT_EQ(qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 4), 1005);
    // Resolutions are 16.16 fixed point: 72.5 is stored as 4751360. The payload starts 12 bytes
    // into the block, and the vertical value 8 bytes later, after the horizontal one and two
    // 2-byte units.
    EXPECT_EQ(get32(bytes, at + 12), quint32(72.5 * 65536));
    EXPECT_EQ(get32(bytes, at + 20), quint32(300 * 65536));

    auto back = load(path);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->getResolutionY(), 300.0);
}

TEST_F(ImageFilePSD, SixteenBitSaveReadsInOutsideTools)
{
    Bitmap16 bitmap;
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(20, 10), EqvColorMode_RGB, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c) bitmap.getLineRef(y)[x][c] = quint16(sampleValue(c, y, x, 16));
    bitmap.setResolution(qMakePair(300.0, 300.0));
    bitmap.setProfile(sRgbProfile());
    CqvIptc iptc;
    CqvParameterSet fields;
    fields.setValue("IPTCCaption", QStringLiteral("A caption"));
    iptc.setFromParameterSet(fields);
    bitmap.setIptc(iptc);
    const QString plain = m_folder.filePath(QStringLiteral("s16.psd"));
    CqvImageFilePSD psd;
    ASSERT_TRUE(psd.saveBitmap(QStringLiteral("file:") + plain, bitmap));
    auto back = load(QStringLiteral("file:") + plain);
    ASSERT_TRUE(back);
    // The last pixel's third channel has v = 10 + 80 + 63 + 57 = 210 and so 53970; a slip in row
    // or channel order would show here.
    EXPECT_EQ(sampleAt(back.get(), 19, 9, 2), sampleValue(2, 9, 19, 16));
    EXPECT_TRUE(back->getProfile().isValid());
    CqvImageFilePSD info;
    // The key joins the IPTC record and data set numbers, 2 and 120, the caption.
    EXPECT_EQ(info.loadImageInformation(QStringLiteral("file:") + plain, 0).getIptc().getText(2 * 256 + 120),
        QStringLiteral("A caption"));
    if (NqvTestEnv::hasTool(QStringLiteral("identify"))) {
        QString out;
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("identify"), {QStringLiteral("-verbose"), plain}, &out), 0);
        // The image has 20 × 10 pixels, so 300x300 can't be its size and must be the resolution.
        EXPECT_TRUE(out.contains(QStringLiteral("300x300"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("icc"), Qt::CaseInsensitive));
        EXPECT_TRUE(out.contains(QStringLiteral("Depth: 16"))) << out.toStdString();
    }
    if (NqvTestEnv::hasTool(QStringLiteral("exiv2"))) {
        QString out;
        NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pi"), plain}, &out);
        EXPECT_TRUE(out.contains(QStringLiteral("A caption"))) << out.toStdString();
    }
}

TEST_F(ImageFilePSD, RefusedSavesLeaveTheTarget)
{
    const QString plain = m_folder.filePath(QStringLiteral("keep.psd"));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain, QByteArray("old")));
    // Both bitmaps are of kinds the writer can't store, one for its colour mode and one for its
    // float samples. Neither attempt may touch the old content or leave a second file.
    Bitmap8 grayIR;
    ASSERT_TRUE(grayIR.createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_GrayIR, 0));
    CqvImageFilePSD psd;
    EXPECT_FALSE(psd.saveBitmap(QStringLiteral("file:") + plain, grayIR));
    CqvBitmapT<CqvPixelT<float, 4, 1>> real;
    ASSERT_TRUE(real.createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_RGB, 0));
    EXPECT_FALSE(psd.saveBitmap(QStringLiteral("file:") + plain, real));
    EXPECT_EQ(NqvTestEnv::readFile(plain), QByteArray("old"));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 1);
}

// A disk that fills up during the save: the target stays, the temporary file goes, and one line
// names the file and the system's reason.
TEST_F(ImageFilePSD, FullDiskLogsTheFileAndTheError)
{
    // The file size limit set below applies to the whole process, so the rest runs only where
    // inCappedProcess() returns true.
    if (!inCappedProcess()) return;
    const QString plain = m_folder.filePath(QStringLiteral("full.psd"));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain, QByteArray("old")));
    Bitmap8 bitmap;
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(300, 300), EqvColorMode_RGB, 0));
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead, whose text is "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowering the soft limit alone leaves the hard one in place, so the old value can be restored
    // afterwards.
    small.rlim_cur = 100000; // a third of the image data
    CqvLogCapture log;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CqvImageFilePSD psd;
    const bool saved = psd.saveBitmap(QStringLiteral("file:") + plain, bitmap);
    // The limit is lifted before the first check, so that reports and later file access are not
    // cut off as well.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    const QStringList lines = log.take();
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(plain)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("File too large"))) << lines[0].toStdString();
    EXPECT_EQ(NqvTestEnv::readFile(plain), QByteArray("old"));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ImageFilePSD, DamagedFilesGiveNullOrAPartialImage)
{
    // A resource that claims more than its section holds: the walk stops, the image loads.
    SqvPsd resourcePastEnd;
    resourcePastEnd.data = planar(3, 2, 3, 8);
    QByteArray block = resource(1039, QByteArray(8, 'x'));
    // The length field lies 8 bytes into the block, after signature, id and name. The length of
    // the whole section stays true, so the reader can still find the image behind it.
    qToBigEndian<quint32>(0x7FFFFFF0u, reinterpret_cast<uchar*>(block.data()) + 8);
    resourcePastEnd.resources = block;
    EXPECT_TRUE(load(write(QStringLiteral("psd_resource_size_past_end.psd"), resourcePastEnd.bytes())));

    // A repeat run of 128 bytes in a 3-byte-wide channel of two rows: cut at the channel's end.
    SqvPsd runPastRow;
    runPastRow.channels = 1;
    runPastRow.mode = 1;
    runPastRow.compression = 1;
    // The table gives row 0 two bytes and row 1 none. Header 0x81 repeats 0x77 for 257 - 129 = 128
    // bytes, but the channel has room for 6. The run is expected to flow on into row 1, which is
    // why its last pixel is checked.
    runPastRow.data = QByteArray::fromHex("0002" "0000") + QByteArray::fromHex("8177");
    auto bitmap = load(write(QStringLiteral("psd_packbits_run_past_row.psd"), runPastRow.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(sampleAt(bitmap.get(), 2, 1, 0), 0x77);

    // Raw data cut short: the rows present load.
    SqvPsd cut;
    // Four bytes are the whole first row of channel 0 and one sample of the second; that sample,
    // 10 + 7 = 17, must survive.
    cut.data = planar(3, 2, 3, 8).left(4);
    bitmap = load(write(QStringLiteral("psd_data_cut_short.psd"), cut.bytes()));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(sampleAt(bitmap.get(), 0, 1, 0), sampleValue(0, 1, 0, 8));

    // A huge declared image over a few bytes: refused before any bitmap, with one log line.
    SqvPsd huge;
    // The header promises 2.7 billion bytes of samples and the file has 16. The single "refused"
    // line shows that the load was declined and did not fail some other way.
    huge.width = huge.height = 30000;
    huge.data = QByteArray(16, '\0');
    CqvLogCapture log;
    EXPECT_FALSE(load(write(QStringLiteral("psd_huge_size_tiny_file.psd"), huge.bytes())));
    EXPECT_EQ(log.text().count(QStringLiteral("refused")), 1) << log.text().toStdString();

    // The row-length table past the end of the file.
    SqvPsd table;
    table.compression = 1;
    // The table alone would need 3 * 1000 * 2 = 6000 bytes, yet the file ends right after the
    // compression field.
    table.height = 1000;
    EXPECT_FALSE(load(write(QStringLiteral("psd_row_table_past_end.psd"), table.bytes())));

    // Every prefix of a valid file reads without fault.
    SqvPsd whole;
    whole.resources = resource(1005, QByteArray(16, '\1'));
    whole.data = planar(3, 2, 3, 8);
    const QByteArray bytes = whole.bytes();
    // Runs through all lengths from 0 to 85 of the 86 bytes, so a cut falls within each field
    // once. The results are dropped, as some prefixes may load in part; the test is that no read
    // crashes.
    for (int n = 0; n < bytes.size(); ++n) load(write(QStringLiteral("prefix.psd"), bytes.left(n)));
}

TEST_F(ImageFilePSD, RegisteredUnderItsId)
{
    // The list hands over ownership of the object it creates for id 4.
    std::unique_ptr<CqvImageFileBase> file(CqvImageFileList::instance().createImageFile(4));
    ASSERT_TRUE(file);
    // With an empty path the decision rests on the bytes alone. The literal has five of them with
    // its terminator, so the check may not read past the signature.
    EXPECT_TRUE(file->isFileOfType(QString(), reinterpret_cast<const unsigned char*>("8BPS")));
    EXPECT_FALSE(file->isFileOfType(QString(), reinterpret_cast<const unsigned char*>("8BPX")));
}
} // namespace
