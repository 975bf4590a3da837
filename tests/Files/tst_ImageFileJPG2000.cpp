/*
 * Drives the JPEG 2000 reader end to end: a test compresses small synthetic planes, optionally
 * wraps, patches or truncates the resulting bytes, writes them to a temporary folder and compares
 * what the reader returns with values computed from the same planes. The fixture's helpers form
 * that path, with make giving bytes, write giving a "file:" path and load giving a bitmap or null.
 * Other tests use a reader object directly, because preview size, options and header data are read
 * back from it after a call. The band size is a static setting shared by readers, so whoever
 * shrinks it must put it back. Metadata cases edit and inspect files with external tools, and the
 * last group feeds tiny files that claim huge images.
 */
#include "Colour/qvEngineList.h"
#include "Colour/qvMemBufferT.h"
#include "Files/qvImageFileJPG2000.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvJpeg2000Reader.h"
#include "qvCappedProcess.h"
#include "qvJpeg2000Fixtures.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace NqvJpeg2000Fixture;

namespace {
using Bitmap8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using Bitmap16 = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>;

// Asks the compressor for two resolutions, which is one wavelet level. It is the default for make,
// as the planes are mostly only a few pixels wide and high.
const QStringList fewLevels {QStringLiteral("-n"), QStringLiteral("2")};

// The prefix is five characters long, which is why tests strip it with mid(5) when an external
// tool, a QFile or saveMetadataToFile needs the plain path.
QString url(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// Samples are stored row by row with x running fastest, so sample (x, y) is found at y * width +
// x. The expected values in the tests index the planes that way. The generator is a plain function
// pointer, so only lambdas without captures fit.
SqvComponent plane(int width, int height, int32_t (*value)(int x, int y))
{
    SqvComponent component;
    component.width = width;
    component.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) component.samples.push_back(value(x, y));
    return component;
}

// Sample c of pixel (x, y), whatever the storage.
int sampleAt(CqvBitmapBase* bitmap, int x, int y, int c)
{
    // castFrom gives null when the bitmap has the other storage, so the two attempts also act as
    // the type test. Both storages are unsigned, so the -1 at the end cannot be mistaken for a
    // real sample and makes a comparison fail.
    if (auto* b8 = Bitmap8::castFrom(bitmap)) return b8->getLineRef(y)[x][c];
    if (auto* b16 = Bitmap16::castFrom(bitmap)) return b16->getLineRef(y)[x][c];
    return -1;
}

// Reads one token of a parameter whose value is a list kept as text. For "SupportedResolutions"
// the tests expect 1 at token 0 and the resolution itself at token 1.
int listValue(const CqvBitmapHead& head, const char* key, int token)
{
    CqvQString text;
    head.getParameterSet().getValue(key, text);
    return int(valueTokenToInt(text, token));
}

class ImageFileJPG2000 : public ::testing::Test
{
protected:
    // A second write under the same name in one test targets the same file, so cases need distinct
    // names. A failed write is reported but does not stop the test, and the path is returned
    // regardless.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString plain = m_folder.filePath(name);
        EXPECT_TRUE(NqvTestEnv::writeFile(plain, bytes));
        return url(plain);
    }
    // The extension in the name matters: .j2k gives a bare codestream without colour information,
    // .jp2 gives a boxed file. Tests that need special boxes make a .j2k first and put wrap around
    // it.
    QByteArray make(const QString& name, const std::vector<SqvComponent>& components, int bits,
        bool isSigned = false, const QString& subsampling = QString(), const QStringList& extra = fewLevels)
    {
        const QByteArray bytes
            = compress(m_folder.path(), name, components, bits, isSigned, subsampling, extra);
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        return bytes;
    }
    // Each load uses a new reader, so no options or header state carry over from an earlier call.
    // The reader hands over ownership of the bitmap, and a refused or damaged file shows up as a
    // null pointer.
    std::unique_ptr<CqvBitmapBase> load(const QString& path, bool preview = false)
    {
        CqvImageFileJPG2000 file;
        return std::unique_ptr<CqvBitmapBase>(
            preview ? file.loadPreviewBitmap(path, 0) : file.loadBitmap(path, 0));
    }

    // GoogleTest builds a new fixture for each test, so each test has its own folder, and the
    // files vanish with it.
    QTemporaryDir m_folder;
};
} // namespace

// Samples are stored in 8 or 16 bits with their significant bits moved to the top. Signed input
// first gets half its range added: for 12 bits, 1 becomes 1 + 2048 = 2049, then 2049 * 16 = 32784.
// The 1-bit value 1 becomes 128, not 255, because it is shifted and not scaled.
TEST_F(ImageFileJPG2000, SampleDepthsSignsAndShifts)
{
    struct Case
    {
        const char* name;
        int bits;
        bool isSigned;
        std::vector<int32_t> values;
        std::vector<int> expected;
        // True where more than 8 bits per sample call for the 16-bit bitmap type.
        bool sixteen;
    };
    const Case cases[] = {
        {"u12.j2k", 12, false, {0, 1, 2048, 4095}, {0, 16, 32768, 65520}, true},
        {"u8.j2k", 8, false, {0, 1, 128, 255}, {0, 1, 128, 255}, false},
        {"s8.j2k", 8, true, {-128, -1, 0, 127}, {0, 127, 128, 255}, false},
        {"u1.j2k", 1, false, {0, 1, 1, 0}, {0, 128, 128, 0}, false},
        {"u16.j2k", 16, false, {0, 1, 40000, 65535}, {0, 1, 40000, 65535}, true},
        {"s12.j2k", 12, true, {-2048, 0, 1, 2047}, {0, 32768, 32784, 65520}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvComponent component;
        component.width = 8;
        component.height = 4;
        // The four values repeat along the eight columns. Row 1 starts at index 8, a multiple of
        // four, so its columns 0 to 3 hold the values in order, which is what the final loop
        // reads.
        for (int i = 0; i < 32; ++i) component.samples.push_back(c.values[size_t(i % 4)]);
        // The added .bin hides the real extension, so the reader has to recognise the format from
        // the content.
        const QString path = write(QString::fromLatin1(c.name) + QStringLiteral(".bin"),
            make(QString::fromLatin1(c.name), {component}, c.bits, c.isSigned));
        const auto bitmap = load(path);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(Bitmap16::castFrom(bitmap.get()) != nullptr, c.sixteen);
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_Gray);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sampleAt(bitmap.get(), i, 1, 0), c.expected[size_t(i)]) << i;
    }
}

// The colour mode follows from the component count when there is no colour box, and from the
// declared colour space when there is one. A combination the reader does not support gives
// EqvColorMode_None, is not accepted as a file of this type and loads as null, yet its head still
// reports the channel count.
TEST_F(ImageFileJPG2000, ColourModesFromComponentsAndColourSpaces)
{
    const auto ramp = [](int x, int y) { return int32_t((x * 16 + y * 3) % 256); };
    std::vector<SqvComponent> four(4, plane(8, 8, ramp));
    // Each plane is offset by a further 40, so swapped or repeated channels cannot pass. The ramp
    // peaks at 7 * 16 + 7 * 3 = 133, and 133 + 120 = 253, so nothing wraps around.
    for (int c = 0; c < 4; ++c)
        for (auto& v : four[size_t(c)].samples) v = (v + 40 * c) % 256;
    const std::vector<SqvComponent> three(four.begin(), four.begin() + 3);
    const std::vector<SqvComponent> two(four.begin(), four.begin() + 2);
    const QByteArray stream4 = make(QStringLiteral("c4.j2k"), four, 8);
    const QByteArray stream3 = make(QStringLiteral("c3.j2k"), three, 8);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        EqvColorMode mode;
        // Whether a valid profile is expected, both in the head and in the loaded bitmap. Only the
        // two .jp2 files written by the compressor have one here; the other RGB cases come
        // without.
        bool sRGB;
        // For the ink modes the bitmap holds 255 minus the decoded sample. A decoded 40 is
        // therefore expected as 215.
        bool inverted;
        int channels;
    };
    // The last argument of wrap is the number of the declared colour space, and the case name says
    // which one it is. Four bare components count as CMYK, while the same four declared as sRGB
    // become RGB with a fourth infrared channel.
    const Case cases[] = {
        {"bare4", stream4, EqvColorMode_CMYK, false, true, 4},
        {"bare3", stream3, EqvColorMode_RGB, false, false, 3},
        {"bare2", make(QStringLiteral("c2.j2k"), two, 8), EqvColorMode_None, false, false, 2},
        {"srgb4", make(QStringLiteral("c4.jp2"), four, 8), EqvColorMode_RGBIR, true, false, 4},
        {"srgb3", make(QStringLiteral("c3.jp2"), three, 8), EqvColorMode_RGB, true, false, 3},
        {"cmy", wrap(stream3, 8, 8, 3, 8, 11), EqvColorMode_CMY, false, true, 3},
        {"cmyk", wrap(stream4, 8, 8, 4, 8, 12), EqvColorMode_CMYK, false, true, 4},
        {"cieJab", wrap(stream3, 8, 8, 3, 8, 19), EqvColorMode_None, false, false, 3},
        {"ycck", wrap(stream4, 8, 8, 4, 8, 13), EqvColorMode_None, false, false, 4},
        {"lab", wrap(stream3, 8, 8, 3, 8, 14), EqvColorMode_Lab, false, false, 3},
        {"romm", wrap(stream4, 8, 8, 4, 8, 21), EqvColorMode_RGBIR, false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        CqvImageFileJPG2000 file;
        EXPECT_EQ(file.isFileOfType(path, nullptr), c.mode != EqvColorMode_None);
        const CqvBitmapHead head = file.loadImageInformation(path, 0);
        EXPECT_EQ(head.getColorMode(), c.mode);
        EXPECT_EQ(head.getChannelCount(), c.channels);
        EXPECT_EQ(head.getProfile().isValid(), c.sRGB);
        const auto bitmap = load(path);
        // This must be an ASSERT: the pixel loop below dereferences the bitmap. For an unsupported
        // mode null is the correct result, and the next line moves on to the next case.
        ASSERT_EQ(bool(bitmap), c.mode != EqvColorMode_None);
        if (!bitmap) continue;
        EXPECT_EQ(bitmap->getProfile().isValid(), c.sRGB);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (int ch = 0; ch < c.channels; ++ch) {
                    const int decoded = four[size_t(ch)].samples[size_t(y * 8 + x)];
                    ASSERT_EQ(sampleAt(bitmap.get(), x, y, ch), c.inverted ? 255 - decoded : decoded)
                        << x << " " << y;
                }
        // inversion turns every sample of the pixel, the unused fourth one too
        if (c.inverted && c.channels == 3) EXPECT_EQ(sampleAt(bitmap.get(), 0, 0, 3), 255);
    }
}

// The single stored component holds indices, and the head must already describe the expanded
// image, with three channels in RGB.
TEST_F(ImageFileJPG2000, PaletteIndicesBecomeColours)
{
    // four entries of three 8-bit columns; indices past the palette take its last entry
    QByteArray palette;
    // The palette box starts with the entry count in two bytes and the column count in one. Then
    // comes one depth byte per column, stored as bits minus one, so 7 stands for 8 bits unsigned.
    putBig(palette, 4, 2);
    putBig(palette, 3, 1);
    palette.append(QByteArray(3, char(7)));
    // Entries follow one after another, so column c of entry e holds (e * 3 + c) * 20. The largest
    // value is 11 * 20 = 220.
    for (int i = 0; i < 12; ++i) putBig(palette, quint64(i * 20), 1);
    QByteArray mapping;
    // One four-byte record per output channel: component 0 in two bytes, mapping type 1 for
    // "through the palette", then the palette column.
    for (int column = 0; column < 3; ++column) {
        putBig(mapping, 0, 2);
        putBig(mapping, 1, 1);
        putBig(mapping, quint64(column), 1);
    }
    // The indices run from 0 to 5 while the palette ends at entry 3. Indices 4 and 5 must
    // therefore give the colour of entry 3, which is 180, 200, 220.
    const auto indices = plane(8, 4, [](int x, int y) { return int32_t((x + y) % 6); });
    const QByteArray stream = make(QStringLiteral("index.j2k"), {indices}, 8);
    const QString path = write(QStringLiteral("palette.jp2"),
        wrap(stream, 8, 4, 1, 8, 16, 0, QByteArray(), box("pclr", palette) + box("cmap", mapping)));
    CqvImageFileJPG2000 file;
    const CqvBitmapHead head = file.loadImageInformation(path, 0);
    EXPECT_EQ(head.getChannelCount(), 3);
    EXPECT_EQ(head.getColorMode(), EqvColorMode_RGB);
    const auto bitmap = load(path);
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(sampleAt(bitmap.get(), x, y, c), (std::min((x + y) % 6, 3) * 3 + c) * 20)
                    << x << " " << y;

    // a mapping that names a palette column the palette lacks is refused
    QByteArray badMapping = mapping;
    // Records are four bytes long, so byte 7 is the column of the second record. The palette has
    // columns 0 to 2 only.
    badMapping[7] = char(9);
    const QString bad = write(QStringLiteral("bad_palette.jp2"),
        wrap(stream, 8, 4, 1, 8, 16, 0, QByteArray(), box("pclr", palette) + box("cmap", badMapping)));
    EXPECT_FALSE(CqvImageFileJPG2000().isFileOfType(bad, nullptr));
    EXPECT_FALSE(load(bad));
}

// The colour box carries an ICC profile here instead of a colour space number. The reader must
// take RGB from it, attach it to the bitmap and leave the samples alone.
TEST_F(ImageFileJPG2000, EmbeddedProfilesChooseTheColourMode)
{
    CqvMemBufferT<uchar> icc;
    CqvProfileBase standard = CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB");
    // The standard profile's bytes have to be in memory before copyBytesTo can supply them for the
    // box.
    ASSERT_TRUE(standard.loadIntoMemory());
    ASSERT_TRUE(standard.copyBytesTo(icc));
    const auto ramp = plane(8, 8, [](int x, int y) { return int32_t(x * 30 + y); });
    const QByteArray stream = make(QStringLiteral("icc.j2k"), {ramp, ramp, ramp}, 8);
    // Methods 2 and 3 are the two ways a colour box can announce an ICC profile, restricted and
    // unrestricted. Both must lead to the same result.
    for (const int method : {2, 3}) {
        SCOPED_TRACE(method);
        QByteArray colour;
        putBig(colour, quint64(method), 1);
        // Two zero bytes fill the precedence and approximation fields between the method and the
        // profile.
        putBig(colour, 0, 2);
        colour.append(reinterpret_cast<const char*>(icc.data()), int(icc.length()));
        const QString path = write(QStringLiteral("icc%1.jp2").arg(method),
            wrap(stream, 8, 8, 3, 8, -1, 0, QByteArray(), box("colr", colour)));
        const auto bitmap = load(path);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
        EXPECT_TRUE(bitmap->getProfile().isValid());
        // The ramp gives 7 * 30 + 2 = 212, so the sample arrives unchanged: the profile is
        // attached, not applied.
        EXPECT_EQ(sampleAt(bitmap.get(), 7, 2, 1), 212);
    }
}

// The decoded planes are luma and two colour differences, and the bitmap must hold RGB with a
// valid profile. The three planes vary in different directions, so a mixed-up component shows.
TEST_F(ImageFileJPG2000, YCbCrIsConvertedToSRGB)
{
    const auto y = plane(8, 8, [](int x, int) { return int32_t(16 + x * 28); });
    const auto cb = plane(8, 8, [](int, int row) { return int32_t(40 + row * 25); });
    const auto cr = plane(8, 8, [](int x, int row) { return int32_t(200 - x * 10 - row * 5); });
    const QByteArray stream = make(QStringLiteral("ycc.j2k"), {y, cb, cr}, 8);
    const QString path = write(QStringLiteral("ycc.jp2"), wrap(stream, 8, 8, 3, 8, 3));
    const auto bitmap = load(path);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
    EXPECT_TRUE(bitmap->getProfile().isValid());
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; ++x) {
            const double Y = y.samples[size_t(row * 8 + x)];
            // The colour differences are stored with an offset of 128, which has to go before the
            // matrix is applied.
            const double Cb = cb.samples[size_t(row * 8 + x)] - 128.0;
            const double Cr = cr.samples[size_t(row * 8 + x)] - 128.0;
            // Results can leave the 8-bit range, hence the clamp below. At (0, 0) Y is 16 and Cb
            // is 40 - 128 = -88, so blue would be 16 - 155.9, about -140, and must become 0. The
            // tolerance of 1 leaves room for rounding.
            const double reference[3] = {Y + 1.402 * Cr, Y - 0.344136 * Cb - 0.714136 * Cr, Y + 1.772 * Cb};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(sampleAt(bitmap.get(), x, row, c), std::clamp(reference[c], 0.0, 255.0), 1.0)
                    << x << " " << row << " " << c;
        }
}

// Components stored at half size are brought to full size by repeating each sample over a 2 x 2
// block, without interpolation. Pixel (5, 3) takes sample (2, 1) of the small plane: 100 + 40 + 3
// = 143.
TEST_F(ImageFileJPG2000, SubSampledComponentsAreReplicated)
{
    const auto full = plane(8, 8, [](int x, int y) { return int32_t(x * 10 + y); });
    const auto half = plane(4, 4, [](int x, int y) { return int32_t(100 + x * 20 + y * 3); });
    const QString path = write(QStringLiteral("sub.j2k"),
        make(QStringLiteral("sub.j2k"), {full, half, half}, 8, false, QStringLiteral("1x1:2x2:2x2")));
    const auto bitmap = load(path);
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(sampleAt(bitmap.get(), x, y, 0), x * 10 + y);
            EXPECT_EQ(sampleAt(bitmap.get(), x, y, 1), 100 + (x / 2) * 20 + (y / 2) * 3) << x << " " << y;
            EXPECT_EQ(sampleAt(bitmap.get(), x, y, 2), 100 + (x / 2) * 20 + (y / 2) * 3);
        }
}

TEST_F(ImageFileJPG2000, TiledAndBandedDecodingMatchTheWholeImage)
{
    // A size of 61 x 37 is no multiple of the 16 x 16 tiles. The grid is 4 x 3 with a last column
    // 13 pixels wide and a last row 5 high, so tiles cut off at the edge are covered too.
    const auto a = plane(61, 37, [](int x, int y) { return int32_t((x * 7 + y * 13) % 4096); });
    const auto b = plane(61, 37, [](int x, int y) { return int32_t((x * 3 + y * 31) % 4096); });
    const auto c = plane(61, 37, [](int x, int y) { return int32_t((x * y) % 4096); });
    const QString whole
        = write(QStringLiteral("whole.jp2"), make(QStringLiteral("whole.jp2"), {a, b, c}, 12));
    const QString tiled = write(QStringLiteral("tiled.jp2"),
        make(QStringLiteral("tiled.jp2"), {a, b, c}, 12, false, QString(),
            {QStringLiteral("-t"), QStringLiteral("16,16"), QStringLiteral("-n"), QStringLiteral("2")}));
    for (const QString& path : {whole, tiled}) {
        const auto bitmap = load(path);
        ASSERT_TRUE(bitmap);
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 61; ++x) {
                // 12-bit samples sit in the upper bits of the 16-bit storage, hence the shift by
                // 4.
                ASSERT_EQ(sampleAt(bitmap.get(), x, y, 0), a.samples[size_t(y * 61 + x)] << 4);
                ASSERT_EQ(sampleAt(bitmap.get(), x, y, 2), c.samples[size_t(y * 61 + x)] << 4);
            }
        // the preview of an image this small is the image
        const auto preview = load(path, true);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->getWidth(), 61);
    }
}

// Decoding in small bands must give exactly what decoding in one go gives, for sub-sampled,
// four-channel and tiled files, at full size, as a preview and with one level discarded.
TEST_F(ImageFileJPG2000, BandedDecodingMatchesTheWholeImage)
{
    const auto a = plane(61, 37, [](int x, int y) { return int32_t((x * 7 + y * 13) % 256); });
    // Half of 61 x 37 rounded up, the size a 2x2 sub-sampled component needs to cover the odd last
    // column and row.
    const auto b = plane(31, 19, [](int x, int y) { return int32_t((x * 3 + y * 31) % 256); });
    const auto c = plane(61, 37, [](int x, int y) { return int32_t((x * y) % 256); });
    const QString sub = write(QStringLiteral("band_sub.j2k"),
        make(QStringLiteral("band_sub.j2k"), {a, b, b}, 8, false, QStringLiteral("1x1:2x2:2x2")));
    const QString four
        = write(QStringLiteral("band_four.jp2"), make(QStringLiteral("band_four.jp2"), {a, c, a, c}, 8));
    const QString tiled = write(QStringLiteral("band_tiled.jp2"),
        make(QStringLiteral("band_tiled.jp2"), {a, b, b}, 8, false, QStringLiteral("1x1:2x2:2x2"),
            {QStringLiteral("-t"), QStringLiteral("16,8"), QStringLiteral("-n"), QStringLiteral("2")}));
    for (const QString& path : {sub, four, tiled}) {
        for (const bool preview : {false, true}) {
            const auto whole = load(path, preview);
            // rows of a few hundred bytes: every band holds a few rows only
            CqvJpeg2000Reader::setBandBytes(900);
            const auto banded = load(path, preview);
            // The band size is static and outlives this reader. It goes back to 48 MiB before the
            // first ASSERT, because a failing ASSERT leaves the test at once and later tests would
            // then run with tiny bands.
            CqvJpeg2000Reader::setBandBytes(qint64(48) << 20);
            ASSERT_TRUE(whole && banded);
            // Equal sizes are a precondition of the loops, which take their bounds from one bitmap
            // and read both. Comparing four channels includes the one a three-component file does
            // not fill.
            ASSERT_EQ(whole->getSize(), banded->getSize());
            for (int y = 0; y < whole->getHeight(); ++y)
                for (int x = 0; x < whole->getWidth(); ++x)
                    for (int ch = 0; ch < 4; ++ch)
                        ASSERT_EQ(sampleAt(banded.get(), x, y, ch), sampleAt(whole.get(), x, y, ch))
                            << path.toStdString() << " " << x << " " << y << " " << ch;
        }
        // one discarded level: bands meet on whole rows of the reduced, sub-sampled channels
        const auto reduced = [&](qint64 bandBytes) {
            // Runs the low-level reader with the given band size and one level discarded, and
            // gathers the bands into one full plane per channel. Two calls with different band
            // sizes can then be compared as a whole.
            CqvJpeg2000Reader::setBandBytes(bandBytes);
            QFile file(path.mid(5));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            CqvJpeg2000Reader reader(&file);
            std::vector<std::vector<int32_t>> channels;
            EXPECT_TRUE(reader.open("test"));
            // Each channel has its own reduced size, as sub-sampled ones are smaller. Each pixel
            // starts at -1, which no unsigned 8-bit sample can be, so pixels that no band
            // delivered stay recognisable.
            for (size_t c = 0; c < reader.channels().size(); ++c)
                channels.emplace_back(
                    size_t(reader.reducedChannelWidth(int(c), 1) * reader.reducedChannelHeight(int(c), 1)),
                    -1);
            // decode hands over the image piece by piece. The planes of one call carry their
            // position in x0 and y0, counted in the reduced pixels of their own channel, not in
            // those of the image.
            EXPECT_TRUE(reader.decode(1, [&](const std::vector<CqvJpeg2000Reader::SqvPlane>& planes) {
                for (size_t c = 0; c < planes.size(); ++c) {
                    const int width = reader.reducedChannelWidth(int(c), 1);
                    const int height = reader.reducedChannelHeight(int(c), 1);
                    EXPECT_TRUE(planes[c].x0 >= 0 && planes[c].y0 >= 0
                        && planes[c].x0 + planes[c].width <= width
                        && planes[c].y0 + planes[c].height <= height)
                        << c << ": " << planes[c].x0 << " " << planes[c].y0 << " " << planes[c].width << " "
                        << planes[c].height << " of " << width << " x " << height;
                    // The EXPECT above only records the failure and carries on. Returning here
                    // keeps the copy below from writing outside the channel's vector.
                    if (planes[c].x0 < 0 || planes[c].y0 < 0 || planes[c].x0 + planes[c].width > width
                        || planes[c].y0 + planes[c].height > height)
                        return false;
                    for (int y = 0; y < planes[c].height; ++y)
                        for (int x = 0; x < planes[c].width; ++x)
                            channels[c][size_t((planes[c].y0 + y) * width + planes[c].x0 + x)]
                                = planes[c].data[y * planes[c].width + x];
                }
                return true;
            }));
            CqvJpeg2000Reader::setBandBytes(qint64(48) << 20);
            return channels;
        };
        const auto whole = reduced(qint64(48) << 20);
        EXPECT_EQ(reduced(300), whole);
        // Equality alone would also hold if both runs left out the same pixels. Counting the -1
        // marks shows that the bands cover each channel completely.
        for (const auto& channel : whole) EXPECT_EQ(std::count(channel.begin(), channel.end(), -1), 0);
    }
}

// A preview is halved until it is small enough. 1500 x 1250 stays as it is and one more column
// already costs a level. 4000 x 3000 needs two, since 2000 x 1500 is still larger than that first
// size.
TEST_F(ImageFileJPG2000, ReductionRuleAndReducedResolutionLoads)
{
    struct Case
    {
        int width;
        int height;
        int levels;
        int previewWidth;
        int previewHeight;
    };
    // Odd sizes are rounded down: 1501 columns give 750, not 751.
    const Case cases[] = {
        {1500, 1250, 0, 1500, 1250},
        {1501, 1250, 1, 750, 625},
        {4000, 3000, 2, 1000, 750},
    };
    // All-zero planes keep these large images quick to compress and small on disk, and only sizes
    // and resolutions are checked here.
    const auto zero = [](int, int) { return int32_t(0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QString name = QStringLiteral("r%1.j2k").arg(c.width);
        const QString path
            = write(name, make(name, {plane(c.width, c.height, zero)}, 8, false, QString(), {}));
        // The discard count and preview size belong to the reader object and are asked for after
        // loadImageInformation has read the header, so the order of these calls matters.
        CqvImageFileJPG2000 file;
        const CqvBitmapHead head = file.loadImageInformation(path, 0);
        EXPECT_EQ(file.previewDiscardLevels(), c.levels);
        EXPECT_EQ(file.previewSize(), qMakePair(c.previewWidth, c.previewHeight));
        // The head states a preview resolution only if a level is dropped, and 0 otherwise. The
        // preview bitmap itself always carries one, scaled so that the printed size stays the
        // same: 72 * 1000 / 4000 = 18.
        EXPECT_DOUBLE_EQ(head.getPreviewResolutionX(), c.levels ? 72.0 * c.previewWidth / c.width : 0.0);
        const std::unique_ptr<CqvBitmapBase> preview(file.loadPreviewBitmap(path, 0));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->getSize(), CqvSizeT<int>(c.previewWidth, c.previewHeight));
        EXPECT_DOUBLE_EQ(preview->getResolutionX(), 72.0 * c.previewWidth / c.width);
    }
    // a codestream with one wavelet level gives its smallest image instead of failing
    const QString shallow = write(QStringLiteral("shallow.j2k"),
        make(QStringLiteral("shallow.j2k"), {plane(4000, 3000, zero)}, 8, false, QString(),
            {QStringLiteral("-n"), QStringLiteral("2")}));
    const auto preview = load(shallow, true);
    ASSERT_TRUE(preview);
    // The size asks for two discarded levels but the stream has just one, so the preview stops at
    // half size and the resolution at 72 / 2 = 36.
    EXPECT_EQ(preview->getSize(), CqvSizeT<int>(2000, 1500));
    EXPECT_DOUBLE_EQ(preview->getResolutionX(), 36.0);
}

TEST_F(ImageFileJPG2000, HeaderKeysResolutionAndOptions)
{
    const QByteArray stream
        = make(QStringLiteral("h.j2k"), {plane(16, 8, [](int x, int) { return int32_t(x); })}, 8);
    // Only the header is read: a patched size shows the reduced-resolution threshold.
    const auto sized = [&](quint32 width, quint32 height) {
        QByteArray patched = stream;
        // Offset 8 holds the image size and offset 24 the tile size in the codestream's size
        // segment. Both are patched so that the image stays a single tile, and eight bytes replace
        // eight, so nothing after them moves.
        for (const int at : {8, 24}) {
            QByteArray value;
            putBig(value, width, 4);
            putBig(value, height, 4);
            patched.replace(at, 8, value);
        }
        return patched;
    };
    // The capture box's two exponents, for a resolution of 10000 x 10^exponent pixels per metre.
    const auto capturedAtPower = [&](qint8 exponent) {
        QByteArray file = wrap(stream, 16, 8, 1, 8, 17, 10000);
        // After the four characters of the box type come two numerator and denominator pairs, 8
        // bytes in all, and then one signed exponent byte for each direction.
        const int exponents = file.indexOf("resc") + 4 + 8;
        file[exponents] = char(exponent);
        file[exponents + 1] = char(exponent);
        return file;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int width;
        int height;
        bool reduced;
        int resolution;
    };
    // The reduced flag turns at ten million pixels: 4000 * 2500 is exactly that and stays false,
    // 909091 * 11 = 10000001 is one more. A capture resolution of 10000 pixels per metre is 10000
    // * 0.0254 = 254 per inch. An absurd exponent falls back to 72.
    const Case cases[] = {
        {"plain", stream, 16, 8, false, 72},
        {"ten_million", sized(4000, 2500), 4000, 2500, false, 72},
        {"ten_million_and_one", sized(909091, 11), 909091, 11, true, 72},
        {"captured", wrap(stream, 16, 8, 1, 8, 17, 10000), 16, 8, false, 254},
        {"captured_far_beyond_any_scanner", capturedAtPower(127), 16, 8, false, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        CqvImageFileJPG2000 file;
        const CqvBitmapHead head = file.loadImageInformation(path, 0);
        EXPECT_EQ(head.getWidth(), c.width);
        EXPECT_EQ(head.getHeight(), c.height);
        EXPECT_EQ(head.getBitsPerChannel(), 8);
        EXPECT_EQ(head.getOriginalScanMode(), 9);
        // Starts as the opposite of the expected value, so a missing key that leaves the variable
        // untouched fails the check.
        bool reduced = !c.reduced;
        head.getParameterSet().getValue("HasRoDiRU", reduced);
        EXPECT_EQ(reduced, c.reduced);
        EXPECT_DOUBLE_EQ(head.getResolutionX(), c.resolution);
        EXPECT_DOUBLE_EQ(head.getFileResolutionY(), c.resolution);
        EXPECT_EQ(listValue(head, "SupportedResolutions", 0), 1);
        EXPECT_EQ(listValue(head, "SupportedResolutions", 1), c.resolution);
        EXPECT_EQ(listValue(head, "ScannerModes", 1), 9);
        // The size pair is written in the same double form as every other reader's, so that
        // one stored head reads alike whatever file it came from.
        CqvQString size;
        head.getParameterSet().getValue("HighestResolutionMaxPixels", size);
        EXPECT_EQ(size.toQString(), doublePairToValueString(c.width, c.height).toQString());
        QPointF maxPixels;
        head.getParameterSet().getValue("HighestResolutionMaxPixels", maxPixels);
        EXPECT_EQ(maxPixels, QPointF(c.width, c.height));
    }

    // Options set on a reader must travel with clone(), but loading a file replaces them with what
    // applies to that file. The quality of 30 set here is 80 after the load and lossless is true
    // again.
    CqvImageFileJPG2000 file;
    CqvParameterSet options;
    options.setValue("JPEG2000IsLossless", false);
    options.setValue("JPEG2000LossyQuality", 30);
    file.setParameter(options);
    std::unique_ptr<CqvImageFileBase> copy(file.clone());
    CqvParameterSet copied;
    copy->getParameter(copied);
    EXPECT_EQ(
        copied.contains("JPEG2000LossyQuality") ? valueTokenToInt(copied["JPEG2000LossyQuality"], 0) : 0, 30);
    // The pixels are not needed, only the effect of the load on the reader's options. The caller
    // owns the bitmap, so it is deleted on the spot.
    delete file.loadBitmap(write(QStringLiteral("o.j2k"), stream), 0);
    CqvParameterSet after;
    file.getParameter(after);
    bool lossless = false;
    after.getValue("JPEG2000IsLossless", lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(valueTokenToInt(after["JPEG2000LossyQuality"], 0), 80);
}

// Being accepted and being loadable are separate results. The type check needs an intact header
// only, so a codestream with its last 40 bytes cut off is accepted but then fails to load.
TEST_F(ImageFileJPG2000, SignatureAndDamagedFiles)
{
    const QByteArray stream
        = make(QStringLiteral("s.j2k"), {plane(16, 8, [](int x, int y) { return int32_t(x * y); })}, 8);
    const QByteArray jp2 = wrap(stream, 16, 8, 1, 8, 17);
    QByteArray freeBody(4, 'x');
    QByteArray pastParent = jp2;
    pastParent.replace(32 + 3, 1, QByteArray(1, char(0x7f))); // the header box claims more than the file
    QByteArray hugeLong = jp2;
    {
        // a long length far beyond the file
        QByteArray header;
        // A box length of 1 means that the real length follows the type as an 8-byte number.
        putBig(header, 1, 4);
        header.append("jp2h", 4);
        // The largest signed 64-bit value. Adding the box's own offset to it would overflow, so a
        // bounds check has to compare without that sum.
        putBig(header, 0x7fffffffffffffffull, 8);
        // The first 32 bytes are the signature and file type boxes. Skipping to byte 40 drops the
        // header box's old 8-byte start, which the new 16-byte one replaces.
        hugeLong = jp2.left(32) + header + jp2.mid(40);
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"codestream", stream, true},
        {"jp2", jp2, true},
        {"box_before_file_type", wrap(stream, 16, 8, 1, 8, 17, 0, box("free", freeBody)), false},
        {"truncated_codestream", stream.left(stream.size() - 40), true},
        {"codestream_header_only", stream.left(60), false},
        {"box_past_parent", pastParent, false},
        {"long_length_past_file", hugeLong, false},
        {"empty", QByteArray(), false},
        {"text", QByteArray("not an image at all, just words"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        CqvImageFileJPG2000 file;
        // Captures the messages of both the type check and the load, so the checks below find a
        // line from either call.
        CqvLogCapture log;
        EXPECT_EQ(file.isFileOfType(path, nullptr), c.accepted);
        const auto bitmap = load(path);
        // refusals name their cause and end with the reader's own line
        if (!c.accepted)
            EXPECT_TRUE(log.lines().contains(
                QStringLiteral("qvDebug: CqvImageFileJPG2000::readHeader(): failed to read header")));
        else if (!bitmap)
            EXPECT_TRUE(log.lines().contains(
                QStringLiteral("qvDebug: CqvImageFileJPG2000::loadBitmapT(): failed to load bitmap")));
        // The truncated stream is the single accepted case that must give no bitmap.
        EXPECT_EQ(bool(bitmap), c.accepted && QByteArray(c.name) != "truncated_codestream");
    }
    // A path without a file is answered with false, like a file of another kind.
    EXPECT_FALSE(
        CqvImageFileJPG2000().isFileOfType(url(m_folder.filePath(QStringLiteral("missing"))), nullptr));
    EXPECT_EQ(CqvImageFileList::instance().getImageFileType(write(QStringLiteral("listed.jp2"), jp2), 0), 6);
    const std::vector<CqvQString> extensions = CqvImageFileJPG2000().getExtensions();
    ASSERT_EQ(extensions.size(), 4u);
    EXPECT_EQ(extensions.front().toQString(), QStringLiteral("jp2"));
    EXPECT_TRUE(
        CqvImageFileJPG2000().getLibraryVersions().front().startsWith(QStringLiteral("OpenJPEG version 2.")));
}

namespace {
// exiv2 edits the file; its commands one -M each.
bool exiv2(const QString& path, const QStringList& commands)
{
    // The file is changed in place and needs a plain path without the "file:" prefix. The commands
    // keep their order, which matters to the tests, and a zero exit code means success.
    QStringList arguments;
    for (const QString& command : commands) arguments << QStringLiteral("-M") + command;
    arguments << path;
    return NqvTestEnv::runTool(QStringLiteral("exiv2"), arguments) == 0;
}
} // namespace

// The order and content of the XMP entries decide what the head reports. Metadata from another
// program raises warnings, but the XMP values are still used.
TEST_F(ImageFileJPG2000, ReadsTheProgramsXmpAndExif)
{
    const QByteArray jp2
        = make(QStringLiteral("m.jp2"), {plane(16, 8, [](int x, int) { return int32_t(x); })}, 8);
    // Registers the namespace prefix and has to come before the "set" commands that use it. Each
    // run of the tool starts without it, so it leads each list.
    const QString reg = QStringLiteral("reg Velmora QMR/");
    struct Case
    {
        const char* name;
        QStringList commands;
        bool hdr;
        // The vendor goes into the bits above the lower 16 and the scanner below: 1234 * 65536 + 5
        // = 80871429. Without both entries the value is 0.
        qint64 vendorAndScanner;
        // The Gamma entry counts only if HDRScan Yes came before it, so the second case ends at 0
        // although it sets 1.8. GammaMakernotes is taken without the HDR flag.
        float gamma;
        // The Software text must begin with the program's name. "Other Velmora" contains it
        // further on and is still treated as foreign.
        bool warned;
    };
    const Case cases[] = {
        {"hdr",
            {reg, "set Exif.Image.Software Velmora 1.2.3", "set Xmp.Velmora.HDRScan Yes",
                "set Xmp.Velmora.ScannerVendorID 1234", "set Xmp.Velmora.ScannerID 5",
                "set Xmp.Velmora.Gamma 1.8"},
            true, 80871429, 1.8f, false},
        {"gamma_before_hdr",
            {reg, "set Exif.Image.Software Velmora 2", "set Xmp.Velmora.Gamma 1.8",
                "set Xmp.Velmora.HDRScan Yes"},
            true, 0, 0.0f, false},
        {"other_program",
            {reg, "set Exif.Image.Software Other Velmora", "set Xmp.Velmora.GammaMakernotes 2.2",
                "set Xmp.Velmora.HDRScan No", "set Xmp.Velmora.Negative No"},
            false, 0, 2.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name) + QStringLiteral(".jp2"), jp2);
        ASSERT_TRUE(exiv2(path.mid(5), c.commands));
        CqvLogCapture log;
        CqvImageFileJPG2000 file;
        const CqvBitmapHead head = file.loadImageInformation(path, 0);
        bool hdr = false;
        head.getParameterSet().getValue("IsHDR", hdr);
        EXPECT_EQ(hdr, c.hdr);
        EXPECT_EQ(head.getExif().getQVMakerNotValueByTag(CqvExif::HdrScanFlagTag), c.hdr ? 1.0f : 0.0f);
        // Starts at -1 so that an expected 0 has to come from the parameter set and not from an
        // untouched variable.
        qint64 id = -1;
        head.getParameterSet().getValue("VendorAndScannerID", id);
        EXPECT_EQ(id, c.vendorAndScanner);
        EXPECT_FLOAT_EQ(head.getGamma(), c.gamma);
        const QString text = log.text();
        EXPECT_EQ(text.contains(QStringLiteral("EXIF NOT generated by Velmora")), c.warned);
        EXPECT_EQ(
            text.contains(QStringLiteral("Warning: Unrecognized source of the image, EXIF data not read")),
            c.warned);
        // In spite of the warning, the foreign file's Software text, tag 305, is present in the
        // head.
        if (QByteArray(c.name) == "other_program") {
            EXPECT_EQ(head.getExif().getQVMakerNotValueByTag(49159), 1.0f);
            EXPECT_EQ(head.getExif().getValueText(305).startsWith(QStringLiteral("Other")), true);
        }
    }

    // another program's file without Exif: both warnings, no XMP, the information's own line
    const QString foreign = write(QStringLiteral("foreign.jp2"), jp2);
    CqvLogCapture log;
    CqvImageFileJPG2000 file;
    const CqvBitmapHead head = file.loadImageInformation(foreign, 0);
    EXPECT_EQ(head.getWidth(), 16);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Warning: EXIF data not read from the file \"")));
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("CqvImageFileJPG2000::loadImageInformation: metadata not read from jpeg2000 format")));

    // a resolution that another program stored as a rational counts as n / d
    const QString rational = write(QStringLiteral("rational.jp2"), jp2);
    // 600/2 must be read as 300. The zero denominator in 1/0 must not be divided by and gives 0
    // instead.
    ASSERT_TRUE(exiv2(rational.mid(5),
        {QStringLiteral("set Exif.Image.XResolution Rational 600/2"),
            QStringLiteral("set Exif.Image.YResolution Rational 1/0")}));
    const CqvBitmapHead resolved = CqvImageFileJPG2000().loadImageInformation(rational, 0);
    EXPECT_DOUBLE_EQ(resolved.getResolutionX(), 72.0); // the Y value of 0 makes both 72
    // The fallback to 72 affects the resolution of the head only; the XResolution tag, 282, still
    // reads as 300.
    EXPECT_EQ(resolved.getExif().getUInt16ByTag(282), 300);
}

// Writes a bitmap's metadata into an existing file, then checks it three ways: with exiv2 for the
// entries, with opj_dump for an undamaged codestream, and with a new reader for the round trip.
TEST_F(ImageFileJPG2000, SavedMetadataReadsBack)
{
    const QByteArray jp2
        = make(QStringLiteral("w.jp2"), {plane(16, 8, [](int x, int) { return int32_t(x); })}, 8);
    struct Case
    {
        const char* name;
        bool software;
        bool makerNote;
        // The text expected in the Software tag after saving. It is the RIR mark only when the
        // maker note flags an HDR scan and no Software text was set beforehand. "Someone" does not
        // survive in the file.
        const char* mark;
    };
    const Case cases[] = {
        {"raw", false, true, "Velmora RIR save"},
        {"software", true, true, "Velmora non-RIR save"},
        {"neither", false, false, "Velmora non-RIR save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name) + QStringLiteral(".jp2"), jp2);
        // Serves only as a carrier of metadata. Its pixels are never filled, because
        // saveMetadataToFile leaves the image data in the file as it is.
        Bitmap8 bitmap;
        ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(16, 8), EqvColorMode_Gray, 0));
        bitmap.setResolution(qMakePair(300.0, 300.0));
        bitmap.setGamma(2.2f);
        CqvExif& exif = bitmap.exifRef();
        exif.setStringByTag(306, QStringLiteral("2026:12:18 01:02:03"));
        if (c.software) exif.setStringByTag(305, QStringLiteral("Someone"));
        if (c.makerNote) {
            // This flag comes back as "IsHDR" when the file is read again, which is why that check
            // below compares with c.makerNote.
            exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
            exif.setQVMakerNotValueByTag(49153, 1, 2.2f);
            exif.setQVMakerNotValueByTag(49154, 0, int32_t(1234));
        }
        CqvImageFileJPG2000 file;
        ASSERT_TRUE(file.saveMetadataToFile(path.mid(5), bitmap));
        QString printed;
        ASSERT_EQ(
            NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pa"), path.mid(5)}, &printed), 0);
        EXPECT_TRUE(printed.contains(QRegularExpression(
            QStringLiteral("Exif.Image.Software +Ascii +\\d+ +") + QString::fromLatin1(c.mark))))
            << printed.toStdString();
        EXPECT_EQ(printed.contains(QStringLiteral("Xmp.Velmora.GammaMakernotes")), true);
        EXPECT_EQ(printed.contains(QStringLiteral("Xmp.Velmora.ScannerID")), false);
        QString dump;
        // An independent decoder tool must still find the 16 x 8 image, which shows that rewriting
        // the boxes left the codestream readable.
        EXPECT_EQ(
            NqvTestEnv::runTool(QStringLiteral("opj_dump"), {QStringLiteral("-i"), path.mid(5)}, &dump), 0);
        EXPECT_TRUE(dump.contains(QStringLiteral("x1=16, y1=8"))) << dump.toStdString();

        const CqvBitmapHead head = CqvImageFileJPG2000().loadImageInformation(path, 0);
        EXPECT_EQ(head.getExif().getValueText(306), QStringLiteral("2026:12:18 01:02:03"));
        EXPECT_DOUBLE_EQ(head.getResolutionX(), 300.0);
        bool hdr = false;
        head.getParameterSet().getValue("IsHDR", hdr);
        EXPECT_EQ(hdr, c.makerNote);
        if (c.makerNote) {
            // The newline right after 2.2 makes sure the number is written in its short form,
            // without the trailing digits a float printed in full would show.
            EXPECT_TRUE(printed.contains(
                QRegularExpression(QStringLiteral("Xmp.Velmora.GammaMakernotes +XmpText +\\d+ +2.2\\n"))));
            EXPECT_FLOAT_EQ(head.getGamma(), 2.2f);
        }
    }
}

// Size bombs: a few hundred bytes that claim an image or a tile grid far beyond what they can
// hold. Each is refused before the library spends memory on it, with one line naming the file.
namespace {
struct SqvBomb
{
    // Also the file name on disk, and so the text by which the log line is found. It has to be
    // distinctive for each case.
    const char* name;
    QByteArray bytes;
    // A word that the refusal must contain, which tells a refusal for the intended cause from some
    // other failure.
    const char* reason;
};

// Loads the file through the full or the thumbnail path and expects null, little memory use and
// exactly one log line with both the file name and the reason.
void expectBombRefused(const SqvBomb& bomb, bool thumbnail)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QLatin1String(bomb.name));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain, bomb.bytes));
    CqvLogCapture log;
    // The reader and bitmap live inside the measured call, so whatever they allocate counts
    // towards the growth.
    const qint64 growth = peakGrowthOf([&] {
        CqvImageFileJPG2000 file;
        std::unique_ptr<CqvBitmapBase> bitmap(
            thumbnail ? file.loadThumbnail(url(plain), 0) : file.loadBitmap(url(plain), 0));
        EXPECT_FALSE(bitmap);
    });
    // 100 MiB is ample for reading a header, but far below the 3.6 billion samples that one
    // component of 60000 x 60000 pixels would need.
    EXPECT_LT(growth, qint64(100) << 20);
    const QStringList lines = log.lines().filter(QLatin1String(bomb.name)).filter(QLatin1String(bomb.reason));
    EXPECT_EQ(lines.size(), 1) << log.text().toStdString();
}
} // namespace

TEST(ImageFileJPG2000Bombs, OneHugeTileIsRefusedBeforeDecoding)
{
    // The body runs only where inCappedProcess() returns true; otherwise the test ends here
    // without checking anything itself.
    if (!inCappedProcess()) return;
    const QByteArray codestream = emptyCodestream(60000, 60000, 60000, 60000, 1, 5, true);
    // Guards the premise of the test: the file must stay tiny in comparison with the image it
    // claims.
    ASSERT_LT(codestream.size(), 300);
    expectBombRefused({"jp2_huge_tile.j2k", codestream, "times"}, false);
}

TEST(ImageFileJPG2000Bombs, TheThumbnailOfOneHugeTileIsRefused)
{
    if (!inCappedProcess()) return;
    // Thumbnails go through their own entry point, so the refusal has to hold there as well. This
    // case uses three components and a boxed file, where the previous one is a bare codestream
    // with one.
    expectBombRefused({"jp2_huge_tile_thumbnail.jp2",
                          wrap(emptyCodestream(60000, 60000, 60000, 60000, 3, 5, true), 60000, 60000, 3, 8, 16),
                          "times"},
        true);
}

TEST(ImageFileJPG2000Bombs, TileGridsBeyondTheDataAreRefused)
{
    if (!inCappedProcess()) return;
    // An image of 65535 x 1 pixels cut into 1 x 1 tiles claims 65535 tiles. Here the tile count is
    // the problem, not the pixel count, which is small.
    expectBombRefused({"jp2_tile_grid.j2k", emptyCodestream(65535, 1, 1, 1, 3, 0, false), "tiles"}, false);
}

TEST(ImageFileJPG2000Bombs, TileGridsBeyondTheLimitAreRefused)
{
    if (!inCappedProcess()) return;
    // The same grid as in the previous test with only the last argument changed. It must be
    // refused with a message about tiles as well.
    expectBombRefused({"jp2_tile_limit.j2k", emptyCodestream(65535, 1, 1, 1, 3, 0, true), "tiles"}, false);
}
