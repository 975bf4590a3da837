/*
 * Writes small bitmaps of many pixel types to PSD files in a temporary folder and checks the
 * result byte by byte, and in some tests also through ImageMagick's identify. The tests share one
 * picture of the file: 40 header bytes, then the raw samples plane after plane, so expected sizes
 * and sample offsets start from 40. headerOf decodes that header, while identify gives an outside
 * reader's view of the same file. The bordered dumps add 23 pixels on each side, which the offset
 * arithmetic has to include. The last two tests cover file names, refusals and what stays on disk
 * when a write fails.
 */
#include "Image/qvBitmapT.h"
#include "qvStorageTestSupport.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <csignal>
#include <cstring>
#include <memory>

using namespace NqvTestPixels;

namespace {

struct PsdHeader
{
    QByteArray signature;
    int version, channels, height, width, depth, mode;
    QByteArray zeros; // reserved bytes and the three section lengths and compression
};

// A file shorter than 40 bytes gives an all-zero header with an empty signature, so a missing or
// cut dump fails the comparisons instead of being read past its end.
PsdHeader headerOf(const QByteArray& file)
{
    const auto* b = reinterpret_cast<const uchar*>(file.constData());
    PsdHeader h {};
    if (file.size() < 40) return h;
    h.signature = file.left(4);
    h.version = qFromBigEndian<quint16>(b + 4);
    h.channels = qFromBigEndian<quint16>(b + 12);
    h.height = int(qFromBigEndian<quint32>(b + 14));
    h.width = int(qFromBigEndian<quint32>(b + 18));
    h.depth = qFromBigEndian<quint16>(b + 22);
    h.mode = qFromBigEndian<quint16>(b + 24);
    // 6 bytes from offset 6 and 14 from offset 26 make the 20 that are compared with zero in one
    // go; the fields between them are decoded above.
    h.zeros = file.mid(6, 6) + file.mid(26, 14);
    return h;
}

// What identify makes of a file: "width height depth value", value the fx expression.
QString identify(const QString& path, const QString& fx)
{
    QString output;
    const int code = NqvTestEnv::runTool(QStringLiteral("identify"),
        {QStringLiteral("-format"), QStringLiteral("%w %h %z %[fx:%1]").arg(fx), path}, &output);
    // A failed run returns "exit N", which matches no expected "width height depth value" text and
    // shows the exit code in the test output.
    return code == 0 ? output.trimmed() : QStringLiteral("exit %1").arg(code);
}
} // namespace

TEST(BitmapPsd, ReadByAnOutsideToolForEightSixteenAndThirtyTwoBits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    CqvBitmapT<RGBA8> rgba;
    ASSERT_TRUE(rgba.createBitmap({3, 2}, EqvColorMode_RGBIR, 0));
    // Column 2 of row 1, the last pixel: lines are indexed by y first, then x.
    rgba.getLineRef(1)[2] = RGBA8 {{10, 20, 30, 40}};
    ASSERT_TRUE(rgba.saveAsPsd(dir.filePath("rgba")));
    const QByteArray rgbaFile = NqvTestEnv::readFile(dir.filePath("rgba.psd"));
    EXPECT_EQ(headerOf(rgbaFile).channels, 4);
    EXPECT_EQ(headerOf(rgbaFile).mode, 4);
    // Four planes of 3 x 2 one-byte samples: 40 + 24 = 64 bytes.
    EXPECT_EQ(rgbaFile.size(), 40 + 4 * 6);
    // As RGB with the fourth plane, the file reads as RGB with its samples in their planes.
    rgba.setColorMode(EqvColorMode_RGB);
    ASSERT_TRUE(rgba.saveAsPsd(dir.filePath("rgb8.psd")));
    // The fx expression yields samples scaled to 0..1; times 255 plus 0.5, cut by int(), rounds
    // 30/255 back to 30 despite floating-point error.
    EXPECT_EQ(identify(dir.filePath("rgb8.psd"), "int(p{2,1}.b*255+0.5)"), "3 2 8 30");

    CqvBitmapT<RGB16> rgb16;
    ASSERT_TRUE(rgb16.createBitmap({5, 4}, EqvColorMode_RGB, 0));
    // The samples have unequal bytes, so a wrong byte order shows: 0xABCD is 43981, but swapped it
    // would read as 52651.
    rgb16.getLineRef(3)[4] = RGB16 {{1000, 0xABCD, 65535}};
    ASSERT_TRUE(rgb16.saveAsPsd(dir.filePath("rgb16.psd")));
    EXPECT_EQ(identify(dir.filePath("rgb16.psd"), "int(p{4,3}.g*65535+0.5)"), "5 4 16 43981");
    EXPECT_EQ(identify(dir.filePath("rgb16.psd"), "int(p{4,3}.r*65535+0.5)"), "5 4 16 1000");

    CqvBitmapT<F1> grey;
    ASSERT_TRUE(grey.createBitmap({2, 3}, EqvColorMode_Gray, 0));
    grey.getLineRef(2)[1][0] = 0.25f;
    ASSERT_TRUE(grey.saveAsPsd(dir.filePath("grey32.psd")));
    // p{1,2} is column 1, row 2, the pixel set above; 0.25 * 1000 gives 250.
    EXPECT_EQ(identify(dir.filePath("grey32.psd"), "round(p{1,2}.r*1000)"), "2 3 32 250");
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("grey32.psd")).size(), 40 + 4 * 6);
}

TEST(BitmapPsd, ExactBytesOfSmallDumps)
{
    QTemporaryDir dir;
    CqvBitmapT<G16> grey;
    ASSERT_TRUE(grey.createBitmap({2, 1}, EqvColorMode_Gray, 0));
    grey.getLineRef(0)[0][0] = 0x1234;
    grey.getLineRef(0)[1][0] = 0xABCD;
    ASSERT_TRUE(grey.saveAsPsd(dir.filePath("g16.PSD")));
    const QByteArray file = NqvTestEnv::readFile(dir.filePath("g16.PSD"));
    // Two samples of two bytes after the header. This must hold before the byte comparisons below
    // mean anything, hence ASSERT.
    ASSERT_EQ(file.size(), 44);
    const PsdHeader h = headerOf(file);
    EXPECT_EQ(h.signature, "8BPS");
    EXPECT_EQ(h.version, 1);
    EXPECT_EQ(h.channels, 1);
    EXPECT_EQ(h.height, 1);
    EXPECT_EQ(h.width, 2);
    EXPECT_EQ(h.depth, 16);
    EXPECT_EQ(h.mode, 1);
    EXPECT_EQ(h.zeros, QByteArray(20, '\0'));
    EXPECT_EQ(file.mid(40), QByteArray::fromHex("1234abcd"));

    // Planes in channel order, each sample big-endian.
    CqvBitmapT<RGB16> rgb;
    ASSERT_TRUE(rgb.createBitmap({2, 1}, EqvColorMode_RGB, 0));
    rgb.getLineRef(0)[0] = RGB16 {{1, 2, 3}};
    rgb.getLineRef(0)[1] = RGB16 {{4, 5, 6}};
    ASSERT_TRUE(rgb.saveAsPsd(dir.filePath("rgb")));
    // Red 1, 4, then green 2, 5, then blue 3, 6; interleaved pixels would begin 0001 0002 0003
    // instead.
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("rgb.psd")).mid(40),
        QByteArray::fromHex("000100040002000500030006"));

    // Three channels of a four-float pixel, as stored (not scaled).
    CqvBitmapT<F4x65535> floats;
    ASSERT_TRUE(floats.createBitmap({1, 1}, EqvColorMode_RGB, 0));
    floats.getLineRef(0)[0] = F4x65535 {{65535.0f, -0.5f, 2.0f, 9.0f}};
    ASSERT_TRUE(floats.saveAsPsd(dir.filePath("f")));
    // 65535, -0.5 and 2 as big-endian floats: the negative value is not clamped, and the fourth
    // sample, 9, is left out because the RGB mode has three channels.
    EXPECT_EQ(
        NqvTestEnv::readFile(dir.filePath("f.psd")).mid(40), QByteArray::fromHex("477fff00bf00000040000000"));

    // A complex sample: its imaginary part, then its real part, each big-endian.
    CqvBitmapT<C2> complex;
    ASSERT_TRUE(complex.createBitmap({1, 1}, EqvColorMode_GrayIR, 0));
    complex.getLineRef(0)[0] = C2 {{CqvComplexT<double>(1.0, 2.0), CqvComplexT<double>(-2.0, 0.5)}};
    ASSERT_TRUE(complex.saveAsPsd(dir.filePath("c")));
    const QByteArray complexFile = NqvTestEnv::readFile(dir.filePath("c.psd"));
    // One complex sample is two 64-bit doubles, so the depth field holds 128.
    EXPECT_EQ(headerOf(complexFile).depth, 128);
    EXPECT_EQ(headerOf(complexFile).mode, 1);
    // The first sample, 1 + 2i, comes out as 2.0 then 1.0; the second, -2 + 0.5i, as 0.5 then
    // -2.0. Each channel is a plane of one sample here.
    EXPECT_EQ(complexFile.mid(40),
        QByteArray::fromHex("40000000000000003ff0000000000000"
                            "3fe0000000000000c000000000000000"));

    // No colour mode: the header alone.
    grey.setColorMode(EqvColorMode_None);
    // Saving still succeeds without a colour mode; no plane is written, although the bitmap keeps
    // its pixels.
    ASSERT_TRUE(grey.saveAsPsd(dir.filePath("none")));
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("none.psd")).size(), 40);
    EXPECT_EQ(headerOf(NqvTestEnv::readFile(dir.filePath("none.psd"))).mode, 3);
}

// The label maps and the min/max pairs of the renderers dump their 32-bit samples as they are:
// a plane per channel, the integers and floats big-endian.
TEST(BitmapPsd, LabelMapsAndMinMaxPairsDumpTheirThirtyTwoBitSamples)
{
    QTemporaryDir dir;
    CqvBitmapT<I32> labels;
    ASSERT_TRUE(labels.createBitmap({3, 2}, EqvColorMode_Gray, 0));
    const int values[] = {0, 1, -2, 70000, 1, 0};
    // i / 3 is the row and i % 3 the column, so the values lie in the order in which the plane is
    // written.
    for (int i = 0; i < 6; ++i) labels.getLineRef(i / 3)[i % 3][0] = values[i];
    ASSERT_TRUE(labels.saveAsPsd(dir.filePath("labels")));
    const QByteArray labelFile = NqvTestEnv::readFile(dir.filePath("labels.psd"));
    ASSERT_EQ(labelFile.size(), 40 + 3 * 2 * 4);
    PsdHeader h = headerOf(labelFile);
    EXPECT_EQ(h.channels, 1);
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(h.depth, 32);
    EXPECT_EQ(h.mode, 1);
    // -2 appears in two's complement as fffffffe and 70000 as 00011170, so neither sign nor high
    // bits are lost.
    EXPECT_EQ(labelFile.mid(40), QByteArray::fromHex("0000000000000001fffffffe000111700000000100000000"));

    CqvBitmapT<F2> ranges;
    ASSERT_TRUE(ranges.createBitmap({3, 2}, EqvColorMode_GrayIR, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) ranges.getLineRef(y)[x] = F2 {{0.25f, 1.0f}};
    ranges.getLineRef(1)[2] = F2 {{-2.0f, 0.5f}};
    ASSERT_TRUE(ranges.saveAsPsd(dir.filePath("ranges")));
    const QByteArray rangeFile = NqvTestEnv::readFile(dir.filePath("ranges.psd"));
    ASSERT_EQ(rangeFile.size(), 88);
    h = headerOf(rangeFile);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.depth, 32);
    EXPECT_EQ(h.mode, 1);
    // The minimum plane, then the maximum plane.
    EXPECT_EQ(rangeFile.mid(40, 24), QByteArray::fromHex("3e8000003e8000003e8000003e8000003e800000c0000000"));
    // The first plane takes 6 * 4 = 24 bytes, so the second starts at 64. The one differing pixel,
    // column 2 of row 1, is the last sample of each plane: -2 above, 0.5 here.
    EXPECT_EQ(rangeFile.mid(64), QByteArray::fromHex("3f8000003f8000003f8000003f8000003f8000003f000000"));

    // With the border: the image area as it is, the border at half its value.
    for (int y = -23; y < 2 + 23; ++y)
        for (int x = -23; x < 3 + 23; ++x) labels.getLineRef(y)[x][0] = 9;
    // Image and border both hold 9 beforehand, so any difference in the file comes from the save.
    // Half of the odd 9 is cut to 4 for integer samples.
    ASSERT_TRUE(labels.saveAsPsdWithBorder(dir.filePath("bordered.psd")));
    const QByteArray bordered = NqvTestEnv::readFile(dir.filePath("bordered.psd"));
    ASSERT_EQ(bordered.size(), 40 + (3 + 46) * (2 + 46) * 4);
    // Takes image coordinates, with negative ones in the border, and shifts them by 23: (0, 0) is
    // sample 23 * 49 + 23 = 1150, at byte 40 + 4600.
    const auto sampleAt = [&](int x, int y) {
        return qFromBigEndian<qint32>(bordered.constData() + 40 + (qint64(y + 23) * (3 + 46) + (x + 23)) * 4);
    };
    EXPECT_EQ(sampleAt(0, 0), 9);
    EXPECT_EQ(sampleAt(2, 1), 9);
    EXPECT_EQ(sampleAt(-1, 0), 4);
    // Row 2 is the first one below the two image rows, so this checks the lower edge.
    EXPECT_EQ(sampleAt(0, 2), 4);
    EXPECT_EQ(sampleAt(-23, -23), 4);
}

TEST(BitmapPsd, BorderedDumpHalvesTheBorder)
{
    QTemporaryDir dir;
    CqvBitmapT<G8> one;
    ASSERT_TRUE(one.createBitmap({1, 1}, EqvColorMode_Gray, 0));
    // fill reaches the border as well as the image; the expected 100s around the single pixel
    // depend on that.
    one.fill(G8 {{200}});
    ASSERT_TRUE(one.saveAsPsdWithBorder(dir.filePath("one")));
    const QByteArray file = NqvTestEnv::readFile(dir.filePath("one.psd"));
    ASSERT_EQ(file.size(), 40 + 47 * 47);
    EXPECT_EQ(headerOf(file).width, 47);
    EXPECT_EQ(headerOf(file).height, 47);
    // Mismatches are counted over all 2209 samples and checked once, so a broken dump gives one
    // failure rather than thousands.
    int wrong = 0;
    for (int j = 0; j < 47; ++j)
        for (int k = 0; k < 47; ++k)
            wrong += uchar(file[40 + j * 47 + k]) != (j == 23 && k == 23 ? 200 : 100);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(identify(dir.filePath("one.psd"), "int(p{23,23}.r*255+0.5)"), "47 47 8 200");
    EXPECT_EQ(identify(dir.filePath("one.psd"), "int(p{0,46}.r*255+0.5)"), "47 47 8 100");

    // 2 x 1 sixteen-bit RGB: 48 x 47 with the image at row 23, columns 23 and 24.
    CqvBitmapT<RGB16> rgb;
    ASSERT_TRUE(rgb.createBitmap({2, 1}, EqvColorMode_RGB, 0));
    rgb.fill(RGB16 {{1000, 1000, 1000}});
    rgb.getLineRef(0)[1] = RGB16 {{7, 8, 9}};
    ASSERT_TRUE(rgb.saveAsPsdWithBorder(dir.filePath("rgb")));
    const QByteArray rgbFile = NqvTestEnv::readFile(dir.filePath("rgb.psd"));
    ASSERT_EQ(rgbFile.size(), 40 + 3 * 48 * 47 * 2);
    // Unlike sampleAt in the test above, this takes file coordinates: row 23, column 23 is the
    // image's first pixel.
    const auto sample = [&](int plane, int row, int column) {
        return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(rgbFile.constData()) + 40
            + 2 * (plane * 48 * 47 + row * 48 + column));
    };
    EXPECT_EQ(sample(0, 23, 23), 1000);
    EXPECT_EQ(sample(2, 23, 24), 9);
    EXPECT_EQ(sample(1, 22, 23), 500);
    // Column 25 is the first border column to the right of the two image pixels.
    EXPECT_EQ(sample(0, 23, 25), 500);

    CqvBitmapT<F1> real;
    ASSERT_TRUE(real.createBitmap({1, 1}, EqvColorMode_Gray, 0));
    real.fill(F1 {{-3.0f}});
    ASSERT_TRUE(real.saveAsPsdWithBorder(dir.filePath("real")));
    const QByteArray realFile = NqvTestEnv::readFile(dir.filePath("real.psd"));
    EXPECT_EQ(realFile.mid(40, 4), QByteArray::fromHex("bfc00000")); // -1.5
    // The image pixel is sample 23 * 47 + 23 = 1104 of the plane and keeps its full value.
    EXPECT_EQ(realFile.mid(40 + 4 * (23 * 47 + 23), 4), QByteArray::fromHex("c0400000")); // -3

    // Complex samples keep their phase: the image sample as it is, the border one with both
    // parts halved (each slot the imaginary part, then the real part, big-endian).
    CqvBitmapT<C1> complex;
    ASSERT_TRUE(complex.createBitmap({1, 1}, EqvColorMode_Gray, 0));
    complex.fill(C1 {{CqvComplexT<double>(1.0, -3.0)}});
    ASSERT_TRUE(complex.saveAsPsdWithBorder(dir.filePath("complex")));
    const QByteArray complexFile = NqvTestEnv::readFile(dir.filePath("complex.psd"));
    ASSERT_EQ(complexFile.size(), 40 + 47 * 47 * 16);
    // The border's 1 - 3i becomes 0.5 - 1.5i, stored as -1.5 then 0.5.
    EXPECT_EQ(complexFile.mid(40, 16), QByteArray::fromHex("bff80000000000003fe0000000000000"));
    EXPECT_EQ(complexFile.mid(40 + 16 * (23 * 47 + 23), 16),
        QByteArray::fromHex("c0080000000000003ff0000000000000"));
    EXPECT_EQ(complexFile.right(16), QByteArray::fromHex("bff80000000000003fe0000000000000"));
}

TEST(BitmapPsd, NamesAndFailures)
{
    QTemporaryDir dir;
    CqvBitmapT<G8> bitmap;
    ASSERT_TRUE(bitmap.createBitmap({2, 2}, EqvColorMode_Gray, 0));
    struct Name
    {
        const char* given;
        const char* written;
    };
    // A name that already ends in .psd, in any mix of case, is kept; other names get .psd
    // appended, even after another suffix or after .psdx. The five written names must stay
    // distinct, as the file count below relies on it.
    const Name names[] = {{"plain", "plain.psd"}, {"upper.PSD", "upper.PSD"}, {"mixed.Psd", "mixed.Psd"},
        {"picture.tif", "picture.tif.psd"}, {"longer.psdx", "longer.psdx.psd"}};
    for (const Name& n : names) {
        ASSERT_TRUE(bitmap.saveAsPsd(dir.filePath(n.given))) << n.given;
        EXPECT_TRUE(QFile::exists(dir.filePath(n.written))) << n.given;
    }

    // Only log text added after this point is searched, so a message from an earlier test cannot
    // satisfy the check.
    int logLength = processLogText().size();
    EXPECT_FALSE(bitmap.saveAsPsd(QString()));
    EXPECT_TRUE(processLogText().mid(logLength).contains("Errorcode: Filename not set (16)"));
    // Still the five files from the loop: the refused empty name created nothing in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);

    logLength = processLogText().size();
    EXPECT_FALSE(bitmap.saveAsPsd(dir.filePath("missing/folder/x.psd")));
    EXPECT_TRUE(processLogText().mid(logLength).contains("Errorcode: File couldn't be opened (13)"));

    // An existing, longer file is replaced as a whole.
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.filePath("old.psd"), QByteArray(5000, 'x')));
    ASSERT_TRUE(bitmap.saveAsPsd(dir.filePath("old.psd")));
    // 40 + 4 bytes; writing over the start of the old file without cutting it would leave 5000.
    EXPECT_EQ(QFileInfo(dir.filePath("old.psd")).size(), 40 + 4);
}

TEST(BitmapPsd, AFailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.psd");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "old contents"));

    // A file-size limit below the dump (but above the log) makes its writes fail half-way.
    CqvBitmapT<RGB16> big;
    // 1000 * 1000 pixels of three two-byte samples make about 6 million bytes, well over the 1 MiB
    // that the limit below allows beyond the log's size.
    ASSERT_TRUE(big.createBitmap({1000, 1000}, EqvColorMode_RGB, 0));
    const int logLength = processLogText().size();
    // Exceeding the file-size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write return an error instead, so this has to come before the limit is set.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    bool saved_ok = true, limited = false;
    {
        // The limit holds for every file the process writes, the log included, and counts bytes,
        // hence the UTF-8 size rather than the string's length.
        const NqvStorageTest::CqvSoftLimit limit(RLIMIT_FSIZE, processLogText().toUtf8().size() + (1 << 20));
        limited = limit.isSet();
        if (limited) saved_ok = big.saveAsPsd(path);
    }
    // Restored before the assertion below, because a failing ASSERT leaves the function at once
    // and would keep the signal ignored for later tests.
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(limited);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(processLogText().mid(logLength).contains("CqvBitmapT::saveAsPsd : Error: Could not write"));
    EXPECT_EQ(NqvTestEnv::readFile(path), "old contents");
    // Hidden files are listed too, so a partly written temporary file with a dot name would also
    // be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"kept.psd"});
}
