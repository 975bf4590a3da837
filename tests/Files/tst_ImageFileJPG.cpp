/*
 * Tests how CqvImageFileJPG reads and writes JPEG files, with libjpeg itself and outside tools
 * such as exiv2 and jpeginfo as the measure. The helpers build streams, bitmaps and markers from
 * one computable pattern, so a test can work out the sample it expects at a given place instead of
 * storing it. Data mostly runs in a circle: a bitmap is saved into the fixture's temporary folder,
 * its bytes or markers are inspected, and the file is loaded again and compared. Further tests
 * feed in cut, malformed, oversized or cancelled input and check what is returned, what is logged
 * and that the target file is untouched. Tests that lean on a missing tool skip themselves or
 * leave out that check.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileList.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapT.h"
#include "qvCappedProcess.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <lcms2.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include <jpeglib.h>
#include <sys/resource.h>

using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;

namespace {
using Px8 = CqvPixelT<unsigned char, 4, 255>;
using Gray = CqvPixelT<unsigned char, 1, 255>;
using Px16 = CqvPixelT<unsigned short, 4, 65535>;
using Rgba8 = CqvBitmapT<Px8>;
using Gray8 = CqvBitmapT<Gray>;

// Turns a plain path into the "file:" form in which these tests hand paths to the image classes.
// Log lines are matched against the same form.
QString url(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// Hidden and system files are listed too, so a leftover temporary file cannot escape the check by
// its attributes. Tests expect an empty list after a save, whether it worked or not.
QStringList tempFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// One marker segment: the byte after 0xFF as its code, and the payload without the two length
// bytes. A segment therefore takes 4 + data.size() bytes in the file, a sum that later code uses
// to find the scan.
struct SqvMarker
{
    int code;
    QByteArray data;
};

// The marker segments before the first scan, in file order.
QList<SqvMarker> markersOf(const QByteArray& jpeg)
{
    QList<SqvMarker> markers;
    // Skips the two bytes of the start-of-image marker, which has no length field.
    int at = 2;
    // Four bytes, marker and length, must be there before they are read. The walk ends at 0xDA,
    // the start of scan, because entropy-coded data follows it and can no longer be stepped over
    // by length.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0xDA) {
        // The length is big-endian and counts its own two bytes but not the marker. For FF DD 00
        // 04 00 1A it is 4, so the payload is 4 - 2 = 2 bytes and the next marker lies 2 + 4 = 6
        // bytes on.
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        markers.append({uchar(jpeg[at + 1]), jpeg.mid(at + 4, length - 2)});
        at += 2 + length;
    }
    return markers;
}

// Counts by code and payload start together, since one code can serve several uses: APP2, for
// instance, counts as a profile only when it begins with ICC_PROFILE.
int countMarkers(const QByteArray& jpeg, int code, const char* prefix)
{
    int count = 0;
    for (const SqvMarker& m : markersOf(jpeg))
        if (m.code == code && m.data.startsWith(prefix)) ++count;
    return count;
}

// A smooth picture (a ramp that turns back at the ends), so that a high quality keeps every
// sample close.
unsigned char sampleAt(int x, int y, int c)
{
    // The sum runs from 0 to 509 and is folded at 255, so neighbours never jump by a full range.
    // With y = 0 and c = 0, x = 85 gives 255, x = 86 gives 510 - 258 = 252 and x = 100 gives 210.
    const int v = (x * 3 + y * 2 + c * 60) % 510;
    return (unsigned char)(v > 255 ? 510 - v : v);
}

// Writes a JPEG with libjpeg itself: `setup` after the defaults, `markers` after the start,
// the samples from `samples` (the test pattern when none is given).
QByteArray rawJpeg(int width, int height, J_COLOR_SPACE space, int components,
    const std::function<void(j_compress_ptr)>& setup = {},
    const std::function<void(j_compress_ptr)>& markers = {},
    const std::function<unsigned char(int, int, int)>& samples = {})
{
    const std::function<unsigned char(int, int, int)> sample = samples ? samples : sampleAt;
    jpeg_compress_struct cinfo;
    // With the standard error manager a fatal libjpeg error prints its message and ends the
    // process, so these helpers have no failure path and are meant for valid input.
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // A null buffer makes jpeg_mem_dest allocate and grow its own memory with malloc. The pointer
    // and size are final only after jpeg_finish_compress, and the memory then belongs to this
    // function.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.in_color_space = space;
    cinfo.input_components = components;
    jpeg_set_defaults(&cinfo);
    // The quality is fixed at 90. Tests that compare a saved file with this stream byte for byte
    // must save at 90 as well, or the quantisation tables differ.
    jpeg_set_quality(&cinfo, 90, TRUE);
    // The hook has to run after jpeg_set_defaults, which would overwrite its changes, and before
    // jpeg_start_compress, which fixes the parameters. Colour space, density and restart interval
    // are set through it.
    if (setup) setup(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Extra markers are only allowed between the start of compression and the first scanline. They
    // thus land behind the header libjpeg writes on starting and before the tables and the scan.
    if (markers) markers(&cinfo);
    std::vector<unsigned char> row(size_t(width * components));
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) row[size_t(x * components + c)] = sample(x, y, c);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copies the bytes before the malloc buffer is freed, so the result owns its data.
    QByteArray bytes(reinterpret_cast<const char*>(out), int(outSize));
    std::free(out);
    return bytes;
}

// libjpeg's own decode in the given colour space, rows joined.
QByteArray rawDecode(const QByteArray& jpeg, J_COLOR_SPACE space, int& components)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    // The output colour space can only be chosen after the header is read, which sets a default,
    // and before decompression starts.
    cinfo.out_color_space = space;
    jpeg_start_decompress(&cinfo);
    // The component count is known once decompression has started. It is handed back so the caller
    // can index the joined rows as (y * width + x) * components + k.
    components = cinfo.output_components;
    QByteArray pixels(int(cinfo.output_width * cinfo.output_height) * components, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(pixels.data())
            + size_t(cinfo.output_scanline) * cinfo.output_width * size_t(components)};
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}

// The profile that readIccProfile finds in a file, through the markers libjpeg saved.
bool profileOf(const QByteArray& jpeg, QByteArray& profile)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    // Must come before jpeg_read_header: libjpeg skips APP2 markers it was not told to keep, and
    // no profile would ever be found. The limit 0xFFFF keeps each marker at its full length.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    CqvMemBufferT<unsigned char> buffer;
    // Only the header has been read at this point; no decompression is started, since the saved
    // markers already hold the whole profile.
    const bool found = CqvImageFileJPG::readIccProfile(&cinfo, buffer);
    // The caller's array is left as it was when no profile is found, so the return value has to be
    // checked first.
    if (found) profile = QByteArray(reinterpret_cast<const char*>(buffer.data()), int(buffer.length()));
    jpeg_destroy_decompress(&cinfo);
    return found;
}

void writeIccMarker(j_compress_ptr cinfo, int sequence, int count, const QByteArray& chunk)
{
    // The explicit 12 takes in the terminating zero, which is part of the signature. The sequence
    // and count bytes are written as given, also when they contradict each other, so that broken
    // orders can be built.
    QByteArray data = QByteArray("ICC_PROFILE", 12) + char(sequence) + char(count) + chunk;
    jpeg_write_marker(cinfo, JPEG_APP0 + 2, reinterpret_cast<const JOCTET*>(data.constData()), unsigned(data.size()));
}

// Fills all four channels whatever the mode is, so the fourth holds pattern values even in an RGB
// bitmap. Tests compare just the channels that the mode stores.
std::unique_ptr<Rgba8> pictureBitmap(int width, int height, EqvColorMode mode)
{
    auto bitmap = makeBitmap<Px8>(width, height, mode);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) pixel(*bitmap, x, y)[c] = sampleAt(x, y, c);
    return bitmap;
}

// Gives each test its own temporary folder and short ways to save, load and write files in it by
// plain name.
class ImageFileJPG : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Saves with a fresh CqvImageFileJPG, so no option carries over from an earlier save. A failed
    // save is only noted as a test failure and the path is returned all the same, so callers that
    // go on must check what they read.
    QString save(const CqvBitmapBase& bitmap, const QString& name, int format = 0, int quality = 95)
    {
        CqvImageFileJPG jpg;
        CqvParameterSet parameters;
        parameters.setValue("JPEGFormat", format);
        parameters.setValue("JPEGQuality", quality);
        jpg.setParameter(parameters);
        EXPECT_TRUE(jpg.saveBitmap(url(path(name)), bitmap)) << name.toStdString();
        return path(name);
    }

    // Loads with a fresh reader, so callers see nothing of its state after the load. Tests that
    // need the incomplete reason or the Exif base offset create their own object. The caller owns
    // the bitmap, which is null on failure.
    std::unique_ptr<CqvBitmapBase> load(const QString& plain, qint64 offset = 0)
    {
        CqvImageFileJPG jpg;
        return std::unique_ptr<CqvBitmapBase>(jpg.loadBitmap(url(plain), offset));
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(NqvTestEnv::writeFile(path(name), bytes));
        return path(name);
    }

    // The folder and what is in it go away with the fixture, after each test, so equal file names
    // in different tests do not meet.
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(ImageFileJPG, OptionsAreClampedKeptAndCloned)
{
    struct
    {
        // Given values first, then the expected ones: quality is held to 10 to 100 and format to 0
        // to 2. So 5 and 7 become 10 and 2, 150 and -1 become 100 and 0, and 55 and 1 stay as they
        // are.
        int quality, format, wantedQuality, wantedFormat;
    } const cases[] = {{5, 7, 10, 2}, {150, -1, 100, 0}, {55, 1, 55, 1}};
    for (const auto& c : cases) {
        CqvImageFileJPG jpg;
        CqvParameterSet set;
        set.setValue("JPEGQuality", c.quality);
        set.setValue("JPEGFormat", c.format);
        jpg.setParameter(set);
        EXPECT_EQ(jpg.getQuality(), c.wantedQuality);
        EXPECT_EQ(jpg.getJpegFormat(), c.wantedFormat);
        // A parameter set without these keys must leave the options alone and not reset them to
        // the defaults.
        jpg.setParameter(CqvParameterSet());
        EXPECT_EQ(jpg.getQuality(), c.wantedQuality);
        std::unique_ptr<CqvImageFileBase> copy(jpg.clone());
        CqvParameterSet copied;
        copy->getParameter(copied);
        // Both start values lie outside what the cases expect, so a key that the clone does not
        // deliver shows up as a mismatch.
        int quality = 0, format = -1;
        copied.getValue("JPEGQuality", quality);
        copied.getValue("JPEGFormat", format);
        EXPECT_EQ(quality, c.wantedQuality);
        EXPECT_EQ(format, c.wantedFormat);
        // Goes back to the defaults, quality 80 and format 0, whatever was set before.
        jpg.init();
        EXPECT_EQ(jpg.getQuality(), 80);
        EXPECT_EQ(jpg.getJpegFormat(), 0);
    }
}

TEST_F(ImageFileJPG, FormatDescription)
{
    // Type number 20 must lead to the JPEG class in the list, since callers create readers by
    // number.
    std::unique_ptr<CqvImageFileBase> made(CqvImageFileList::instance().createImageFile(20));
    ASSERT_NE(dynamic_cast<CqvImageFileJPG*>(made.get()), nullptr);
    CqvImageFileJPG jpg;
    const std::vector<CqvQString> extensions = jpg.getExtensions();
    ASSERT_EQ(extensions.size(), 2u);
    EXPECT_EQ(extensions[0].toQString(), QStringLiteral("jpg"));
    EXPECT_EQ(extensions[1].toQString(), QStringLiteral("jpeg"));
    // Indexed by the numeric value of the colour mode: 1, 3, 6 and 7 are supported. Renumbering
    // the enumeration breaks this table.
    const bool supported[] = {false, true, false, true, false, false, true, true};
    for (int mode = 0; mode < 8; ++mode) EXPECT_EQ(jpg.supportsColorMode(EqvColorMode(mode)), supported[mode]) << mode;
    const QStringList versions = jpg.getLibraryVersions();
    ASSERT_EQ(versions.size(), 1);
    EXPECT_TRUE(versions[0].startsWith(QLatin1String("JPEGlib version "))) << versions[0].toStdString();
    EXPECT_FALSE(versions[0].contains(QLatin1String("9a"))) << versions[0].toStdString();

    // With header bytes given, the decision comes from them alone, as the empty name shows. The
    // swapped pair makes sure that their order counts.
    const unsigned char soi[] = {0xFF, 0xD8, 0x00}, swapped[] = {0xD8, 0xFF, 0x00};
    EXPECT_TRUE(jpg.isFileOfType(QString(), soi));
    EXPECT_FALSE(jpg.isFileOfType(QString(), swapped));
    // A null header makes the function look into the file itself. The two marker bytes are enough
    // whatever the extension; a file of one byte or a missing file gives false, not an error.
    EXPECT_TRUE(jpg.isFileOfType(url(write("a.bin", QByteArray("\xFF\xD8garbage", 9))), nullptr));
    EXPECT_FALSE(jpg.isFileOfType(url(write("b.bin", QByteArray("\xFF", 1))), nullptr));
    EXPECT_FALSE(jpg.isFileOfType(url(path("missing.jpg")), nullptr));
}

TEST_F(ImageFileJPG, EveryFormatAndModeIsWrittenValidAndReadBack)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("jpeginfo"))) GTEST_SKIP() << "jpeginfo missing";
    struct
    {
        EqvColorMode mode;
        // Marks a bitmap with one byte a pixel instead of four. Grey comes in both layouts, and
        // both must load as the same four-channel bitmap type.
        bool oneByte;
        EqvColorMode loaded;
        int channels;
    } const cases[] = {{EqvColorMode_RGB, false, EqvColorMode_RGB, 3}, {EqvColorMode_RGBIR, false, EqvColorMode_RGB, 3},
        {EqvColorMode_Gray, false, EqvColorMode_Gray, 1}, {EqvColorMode_Gray, true, EqvColorMode_Gray, 1},
        {EqvColorMode_CMYK, false, EqvColorMode_CMYK, 4}};
    // Neither side is a multiple of 8, so the blocks at the right and lower edges are only partly
    // filled and the padding there is exercised.
    const int width = 61, height = 37;
    for (int format = 0; format < 3; ++format) {
        for (const auto& c : cases) {
            std::unique_ptr<CqvBitmapBase> source;
            if (c.oneByte) {
                auto gray = makeBitmap<Gray>(width, height, c.mode);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) pixel(*gray, x, y)[0] = sampleAt(x, y, 0);
                source = std::move(gray);
            } else {
                source = pictureBitmap(width, height, c.mode);
            }
            // The name carries the layout flag as well; without it the two grey cases would write
            // to the same file.
            const QString name = QStringLiteral("f%1_m%2_%3.jpg").arg(format).arg(int(c.mode)).arg(c.oneByte);
            const QString file = save(*source, name, format);
            QString report;
            NqvTestEnv::runTool(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), file}, &report);
            // jpeginfo prints P for a progressive file and N for a normal one. Format 2 is the
            // progressive one; 0 and 1 are not.
            EXPECT_TRUE(report.contains(format == 2 ? QLatin1String(" P ") : QLatin1String(" N "))) << report.toStdString();
            // jpeginfo decodes to RGB, which libjpeg does not make from CMYK
            if (c.mode != EqvColorMode_CMYK) EXPECT_TRUE(report.contains(QLatin1String(" OK"))) << report.toStdString();

            auto loaded = load(file);
            ASSERT_TRUE(loaded) << name.toStdString();
            auto* rgba = Rgba8::castFrom(loaded.get());
            ASSERT_NE(rgba, nullptr);
            EXPECT_EQ(loaded->getColorMode(), c.loaded);
            EXPECT_EQ(loaded->getWidth(), width);
            EXPECT_EQ(loaded->getHeight(), height);
            // JPEG is lossy, so the largest difference over all compared samples is bounded rather
            // than demanded to be zero. The smooth pattern and quality 95 keep it small; a swapped
            // channel would be off by far more, as channels differ by 60 in phase.
            int worst = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int k = 0; k < c.channels; ++k)
                        worst = qMax(worst, qAbs(int(pixel(*rgba, x, y)[k]) - int(sampleAt(x, y, k))));
            EXPECT_LE(worst, 24) << name.toStdString();
        }
    }
    EXPECT_TRUE(tempFilesIn(m_folder.path()).isEmpty());
}

TEST_F(ImageFileJPG, SamplesAreLibjpegsOwnInEveryColourSpace)
{
    struct
    {
        // The colour space of the samples handed in, the one stored in the file and the one asked
        // of libjpeg on decoding. The two RGB and two CMYK rows differ only in the stored space,
        // which the reader has to undo.
        J_COLOR_SPACE in;
        int components;
        J_COLOR_SPACE stored;
        J_COLOR_SPACE out;
        EqvColorMode mode;
    } const cases[] = {{JCS_RGB, 3, JCS_YCbCr, JCS_RGB, EqvColorMode_RGB},
        {JCS_RGB, 3, JCS_RGB, JCS_RGB, EqvColorMode_RGB},
        {JCS_GRAYSCALE, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, EqvColorMode_Gray},
        {JCS_CMYK, 4, JCS_CMYK, JCS_CMYK, EqvColorMode_CMYK}, {JCS_CMYK, 4, JCS_YCCK, JCS_CMYK, EqvColorMode_CMYK}};
    const int width = 37, height = 23;
    for (const auto& c : cases) {
        const QByteArray jpeg = rawJpeg(width, height, c.in, c.components,
            [&](j_compress_ptr cinfo) { jpeg_set_colorspace(cinfo, c.stored); });
        int components = 0;
        // Both sides decode the same stream, so the loss of the compression drops out and the
        // samples can be compared for equality.
        const QByteArray expected = rawDecode(jpeg, c.out, components);
        // the stream sits behind other bytes, as in a container file
        const QString file = write(QStringLiteral("s%1.jpg").arg(int(c.stored)), QByteArray(100, 'x') + jpeg);
        auto loaded = load(file, 100);
        ASSERT_TRUE(loaded) << int(c.stored);
        EXPECT_EQ(loaded->getColorMode(), c.mode);
        auto* rgba = Rgba8::castFrom(loaded.get());
        bool same = true;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 4; ++k) {
                    // Channels that the file does not have must be zero in the four-channel
                    // bitmap: k = 3 for RGB and k = 1 to 3 for grey.
                    const int want = k < components ? uchar(expected[(y * width + x) * components + k]) : 0;
                    same = same && pixel(*rgba, x, y)[k] == want;
                }
        EXPECT_TRUE(same) << "colour space " << int(c.stored);

        CqvImageFileJPG jpg;
        // Reads the head alone from the same offset of 100. It must name the same mode and size as
        // the full load, with the channel count of the file, not the four of the bitmap.
        const CqvBitmapHead head = jpg.loadImageInformation(url(file), 100);
        EXPECT_EQ(head.getColorMode(), c.mode);
        EXPECT_EQ(head.getChannelCount(), c.components);
        EXPECT_EQ(head.getWidth(), width);
        EXPECT_EQ(head.getOriginalScanMode(), 9);
    }
}

TEST_F(ImageFileJPG, IccProfileMarkers)
{
    struct
    {
        // A marker holds at most 65535 bytes by its length field. Less 2 for that field and 14 for
        // signature, sequence and count, 65519 are left for the profile. One byte more needs a
        // second marker, and 3 * 65519 + 5 needs a fourth.
        int bytes, markers;
    } const sizes[] = {{65519, 1}, {65520, 2}, {3 * 65519 + 5, 4}};
    for (const auto& s : sizes) {
        QByteArray profile(s.bytes, 0);
        // The term i / 251 shifts the pattern along the profile, so that it does not simply repeat
        // every 256 bytes. Chunks joined in the wrong order or at the wrong place then give
        // different data.
        for (int i = 0; i < s.bytes; ++i) profile[i] = char(i * 7 + i / 251);
        const QByteArray jpeg = rawJpeg(8, 8, JCS_GRAYSCALE, 1, {}, [&](j_compress_ptr cinfo) {
            CqvMemBufferT<unsigned char> buffer;
            buffer.setData(reinterpret_cast<const unsigned char*>(profile.constData()), quint32(profile.size()));
            CqvImageFileJPG::writeIccProfile(cinfo, buffer);
        });
        EXPECT_EQ(countMarkers(jpeg, 0xE2, "ICC_PROFILE"), s.markers) << s.bytes;
        QByteArray read;
        EXPECT_TRUE(profileOf(jpeg, read));
        EXPECT_EQ(read, profile) << s.bytes;
    }

    // Two chunks of different length and content, so the joined result also proves their order.
    const QByteArray first(100, 'a'), second(50, 'b');
    struct
    {
        const char* name;
        // Only a complete set is accepted: each sequence number from 1 to the count exactly once,
        // with the same count in all markers. File order does not matter, so 2 before 1 is still
        // joined as first + second.
        std::vector<std::pair<int, int>> markers; // sequence, count
        bool found;
    } const orders[] = {{"2 then 1", {{2, 2}, {1, 2}}, true}, {"1 and 3 of 3", {{1, 3}, {3, 3}}, false},
        {"counts differ", {{1, 2}, {2, 3}}, false}, {"sequence 0", {{0, 1}}, false},
        {"sequence twice", {{1, 2}, {1, 2}, {2, 2}}, false}, {"beyond the count", {{1, 1}, {2, 1}}, false}};
    for (const auto& o : orders) {
        const QByteArray jpeg = rawJpeg(8, 8, JCS_GRAYSCALE, 1, {}, [&](j_compress_ptr cinfo) {
            for (const auto& m : o.markers) writeIccMarker(cinfo, m.first, m.second, m.first == 1 ? first : second);
        });
        QByteArray read;
        EXPECT_EQ(profileOf(jpeg, read), o.found) << o.name;
        if (o.found) EXPECT_EQ(read, first + second) << o.name;
    }
}

TEST_F(ImageFileJPG, MetadataIsWrittenForOutsideToolsAndReadBack)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    auto bitmap = pictureBitmap(120, 80, EqvColorMode_RGB);
    // The profile must be valid before the save, or the later checks for an embedded one would
    // fail for a reason that has nothing to do with writing.
    bitmap->setProfile(sRgbProfile());
    ASSERT_TRUE(bitmap->getProfile().isValid());
    bitmap->setResolution(qMakePair(300.0, 300.0));
    CqvIptc iptc;
    CqvParameterSet fields;
    fields.setValue("IPTCCaption", QStringLiteral("A caption"));
    iptc.setFromParameterSet(fields);
    bitmap->setIptc(iptc);
    const QString file = save(*bitmap, QStringLiteral("meta.jpg"), 2);

    QString structure;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pS"), file}, &structure);
    // Exactly one of each: a second Exif or profile block would mean that the metadata step added
    // its own beside the one already written.
    EXPECT_EQ(structure.count(QLatin1String("ICC_PROFILE")), 1) << structure.toStdString();
    EXPECT_EQ(structure.count(QRegularExpression(QStringLiteral("APP1 .*Exif"))), 1) << structure.toStdString();
    QString tags;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pt"), file}, &tags);
    EXPECT_TRUE(tags.contains(QRegularExpression(QStringLiteral("Exif.Image.Software +Ascii +\\d+ +Velmora"))))
        << tags.toStdString();
    EXPECT_TRUE(tags.contains(QLatin1String("Exif.Photo.PixelXDimension"))) << tags.toStdString();
    if (NqvTestEnv::hasTool(QStringLiteral("jpgicc"))) {
        // jpgicc comes from Little CMS. Its exit status 0 shows that another program can work with
        // the file and its embedded profile.
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("jpgicc"), {QStringLiteral("-e"), file, path(QStringLiteral("icc.jpg"))}), 0);
    }

    auto loaded = load(file);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->getProfile().isValid());
    // IPTC fields are addressed as record * 256 + dataset, so the caption, 2:120, is 2 * 256 + 120
    // = 632.
    EXPECT_EQ(loaded->getIptc().getText(2 * 256 + 120), QStringLiteral("A caption"));
    EXPECT_DOUBLE_EQ(loaded->getResolutionX(), 300.0);
    // 305 is the Exif tag number of Software.
    EXPECT_TRUE(loaded->getExif().getValueText(305).startsWith(QLatin1String("Velmora")));

    CqvImageFileJPG jpg;
    // The head alone must carry the profile, the caption and the resolution too, without decoding
    // the picture.
    CqvBitmapHead head = jpg.loadImageInformation(url(file), 0);
    EXPECT_TRUE(head.getProfile().isValid());
    EXPECT_EQ(head.getIptc().getText(2 * 256 + 120), QStringLiteral("A caption"));
    EXPECT_EQ(valueTokenToInt(head.parameterSet()["SupportedResolutions"], 0), 300);
}

// Profiles whose plain cut leaves 1 to 3 bytes for the last marker, and one that Exiv2's own cut
// of 65,496 bytes a marker would leave with 1, come back byte for byte, with and without the
// IPTC rewrite, in markers that both Exiv2 and our reader take whole.
TEST_F(ImageFileJPG, ProfilesOfEverySizeSurviveTheSave)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    const QRegularExpression iccMarker(QStringLiteral("0xffe2 APP2 *\\| *(\\d+) *\\| ICC_PROFILE"));
    // With 65519 bytes to a marker, 65520 to 65522 leave 1 to 3 bytes over, while 65519 and 131038
    // fill one and two markers exactly. 65497 is 65496 + 1, the size at which Exiv2's own cut
    // leaves a single byte.
    const int sizes[] = {65497, 65519, 65520, 65521, 65522, 131038};
    // The caption makes the save go through the IPTC rewrite, in which the profile markers can be
    // cut anew, so each size is run both ways.
    for (const bool withIptc : {false, true}) {
        for (const int size : sizes) {
            const QByteArray bytes = paddedProfileBytes(size);
            // The whole test hangs on the exact byte count, so a helper that misses it stops the
            // test here.
            ASSERT_EQ(bytes.size(), size);
            CqvProfileICM2 profile;
            profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
            ASSERT_TRUE(profile.isValid()) << size;
            auto bitmap = pictureBitmap(16, 16, EqvColorMode_RGB);
            bitmap->setProfile(profile);
            if (withIptc) {
                CqvIptc iptc;
                CqvParameterSet fields;
                fields.setValue("IPTCCaption", QStringLiteral("A caption"));
                iptc.setFromParameterSet(fields);
                bitmap->setIptc(iptc);
            }
            const std::string label = std::to_string(size) + (withIptc ? " with IPTC" : " without IPTC");
            const QString file = save(*bitmap, QStringLiteral("profile%1_%2.jpg").arg(size).arg(withIptc));

            QString structure;
            ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pS"), file}, &structure), 0);
            int total = 0;
            int markers = 0;
            for (auto it = iccMarker.globalMatch(structure); it.hasNext();) {
                // exiv2 prints the marker's length field, which counts itself with 2 bytes and the
                // profile header with 14, hence the 16 taken off.
                const int chunk = it.next().captured(1).toInt() - 16; // length field, header
                // No marker may carry fewer than 4 profile bytes, also not the last one, so a
                // plain cut that leaves 1 to 3 bytes has to be spread differently.
                EXPECT_GE(chunk, 4) << label << "\n" << structure.toStdString();
                total += chunk;
                ++markers;
            }
            // The chunks must add up to the profile: fewer bytes mean a lost end, more mean a
            // marker written twice.
            EXPECT_EQ(total, size) << label << "\n" << structure.toStdString();
            EXPECT_GE(markers, 1) << label;
            QByteArray read;
            EXPECT_TRUE(profileOf(NqvTestEnv::readFile(file), read)) << label;
            // Compared inside EXPECT_TRUE, so that a failure prints the size and not tens of
            // thousands of bytes.
            EXPECT_TRUE(read == bytes) << label << ": " << read.size() << " bytes read";

            auto loaded = load(file);
            ASSERT_TRUE(loaded) << label;
            CqvMemBufferT<unsigned char> kept;
            ASSERT_TRUE(loaded->getProfile().isValid()) << label;
            // Checks the same bytes along the other path, the bitmap's profile object after a
            // load, which the marker reader alone does not cover.
            ASSERT_TRUE(loaded->getProfile().copyBytesTo(kept)) << label;
            EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(kept.data()), int(kept.length())) == bytes) << label;
            if (withIptc) EXPECT_EQ(loaded->getIptc().getText(2 * 256 + 120), QStringLiteral("A caption")) << label;
            if (withIptc) {
                // Exiv2 itself reads the whole profile back when it next rewrites the file.
                ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"),
                              {QStringLiteral("-Mset Iptc.Application2.Caption Another"), file}),
                    0)
                    << label;
                EXPECT_TRUE(profileOf(NqvTestEnv::readFile(file), read)) << label;
                EXPECT_TRUE(read == bytes) << label << " after exiv2: " << read.size() << " bytes read";
            }
        }
    }
}

// A density in dots per cm is multiplied by 2.54: 300 gives 762, and 100/1 in Exif gives 254. Unit
// 0 states only an aspect ratio, and 0/0 is no number, so both end at 72.
TEST_F(ImageFileJPG, ResolutionFromExifOrJfif)
{
    struct
    {
        const char* name;
        // The JFIF fields: unit 0 is an aspect ratio, 1 dots per inch and 2 dots per cm.
        int unit, density;
        const char* exiv2Command; // applied to the file, or null
        double wanted;
    } const cases[] = {{"aspect 1:1", 0, 1, nullptr, 72}, {"300 per cm", 2, 300, nullptr, 762},
        {"200 per inch", 1, 200, nullptr, 200},
        {"Exif 0/0", 0, 1, "set Exif.Image.XResolution Rational 0/0", 72},
        {"Exif per cm", 0, 1, "set Exif.Image.XResolution Rational 100/1", 254}};
    for (const auto& c : cases) {
        // Only the Exif cases need the tool; the JFIF ones still run without it.
        if (c.exiv2Command && !NqvTestEnv::hasTool(QStringLiteral("exiv2"))) continue;
        // The case names hold blanks, colons and slashes, so everything but small letters and
        // digits becomes an underscore: "200 per inch" is written as 200_per_inch.jpg.
        const QString file = write(QStringLiteral("%1.jpg").arg(QString::fromLatin1(c.name).replace(QRegularExpression(QStringLiteral("[^a-z0-9]")), QStringLiteral("_"))),
            rawJpeg(16, 16, JCS_GRAYSCALE, 1, [&](j_compress_ptr cinfo) {
                cinfo->density_unit = UINT8(c.unit);
                cinfo->X_density = cinfo->Y_density = UINT16(c.density);
            }));
        if (c.exiv2Command) {
            // The command for Y is made from the one for X by exchanging the tag name. Unit 3 is
            // centimetres in Exif, and it applies to both Exif cases.
            const QStringList commands = {QString::fromLatin1(c.exiv2Command),
                QString::fromLatin1(c.exiv2Command).replace(QLatin1String("XRes"), QLatin1String("YRes")),
                QStringLiteral("set Exif.Image.ResolutionUnit Short 3")};
            QStringList arguments;
            // The option and its command form one argument; no shell takes part, so the blanks
            // inside need no quotes.
            for (const QString& command : commands) arguments << QStringLiteral("-M") + command;
            ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), arguments << file), 0);
        }
        auto loaded = load(file);
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_NEAR(loaded->getResolutionX(), c.wanted, 1e-9) << c.name;
        EXPECT_NEAR(loaded->getResolutionY(), c.wanted, 1e-9) << c.name;
        CqvImageFileJPG jpg;
        EXPECT_NEAR(jpg.loadImageInformation(url(file), 0).getResolutionX(), c.wanted, 1e-9) << c.name;
    }
}

TEST_F(ImageFileJPG, TruncatedFileLoadsAtFullSizeWithOneWarningAndIsToldIncomplete)
{
    auto bitmap = pictureBitmap(200, 150, EqvColorMode_RGB);
    const QByteArray whole = NqvTestEnv::readFile(save(*bitmap, QStringLiteral("whole.jpg")));
    // Keeps the first 60 percent: the header and tables are whole and the break falls in the scan
    // data.
    const QString file = write(QStringLiteral("cut.jpg"), whole.left(whole.size() * 6 / 10));
    CqvLogCapture log;
    auto loaded = load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getWidth(), 200);
    EXPECT_EQ(loaded->getHeight(), 150);
    // Only lines that name this file count. A broken scan can upset the decoder many times over,
    // yet the user is to see a single line.
    const QStringList lines = log.lines().filter(url(file));
    ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(url(file) + QStringLiteral(" : "))) << lines[0].toStdString();
    // the rows before the break are the picture
    EXPECT_NEAR(pixel(*Rgba8::castFrom(loaded.get()), 10, 10)[0], sampleAt(10, 10, 0), 8);
    // and the reader tells that the rest is not: shown as far as it goes, never taken as whole
    CqvImageFileJPG jpg;
    std::unique_ptr<CqvBitmapBase> again(jpg.loadBitmap(url(file), 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(jpg.getIncompleteReason(), QStringLiteral("the file ends before its last row"));
    // A start text that neither outcome produces shows that the list really writes to the
    // variable.
    QString reason = QStringLiteral("not cleared");
    std::unique_ptr<CqvBitmapBase> listed(CqvImageFileList::instance().loadBitmap(url(file), 0, nullptr, &reason));
    ASSERT_TRUE(listed);
    EXPECT_EQ(reason, QStringLiteral("the file ends before its last row"));
    const QString wholeFile = url(save(*bitmap, QStringLiteral("whole2.jpg")));
    // Uses the same object as the cut file before it, so the reason of the last load must be
    // cleared when a new one starts.
    std::unique_ptr<CqvBitmapBase> whole2(jpg.loadBitmap(wholeFile, 0));
    ASSERT_TRUE(whole2);
    EXPECT_TRUE(jpg.getIncompleteReason().isEmpty());
    // The variable still holds the message of the cut file. It must come back empty, not merely
    // untouched.
    std::unique_ptr<CqvBitmapBase> listedWhole(CqvImageFileList::instance().loadBitmap(wholeFile, 0, nullptr, &reason));
    ASSERT_TRUE(listedWhole);
    EXPECT_TRUE(reason.isEmpty());
}

TEST_F(ImageFileJPG, ExifThumbnailComesWithItsOwnDirectory)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    const QString file = save(*pictureBitmap(160, 120, EqvColorMode_RGB), QStringLiteral("big.jpg"));
    CqvImageFileJPG jpg;
    // Without an embedded thumbnail the whole picture is returned, at its full width of 160.
    std::unique_ptr<CqvBitmapBase> whole(jpg.loadThumbnail(url(file), 0));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->getWidth(), 160);

    // exiv2 -it takes the thumbnail from a file beside the picture, named after it with -thumb.jpg
    // at the end. This name is therefore not free to change.
    save(*pictureBitmap(32, 24, EqvColorMode_RGB), QStringLiteral("big-thumb.jpg"));
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-it"), file}), 0);
    std::unique_ptr<CqvBitmapBase> thumbnail(jpg.loadThumbnail(url(file), 0));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->getWidth(), 32);
    EXPECT_EQ(thumbnail->getHeight(), 24);
    // 513 and 514 are the Exif tags for the offset and the length of the embedded JPEG. They sit
    // in the thumbnail's own directory, so their presence shows that this directory came along.
    EXPECT_TRUE(thumbnail->getExif().hasTag(513));
    EXPECT_GT(thumbnail->getExif().getInt32ByTag(514), 0);
    EXPECT_GT(jpg.getExifBaseOffset(), 0);

    // a thumbnail offset beyond the file gives the whole image
    QByteArray bytes = NqvTestEnv::readFile(file);
    const bool motorola = bytes.contains("MM\x00\x2a");
    // The head of the directory entry for tag 0x0201 (513) in either byte order: tag, type 4 and
    // count 1, eight bytes in all. Its value, the offset, takes the four bytes after that.
    const QByteArray entry = motorola ? QByteArray("\x02\x01\x00\x04\x00\x00\x00\x01", 8)
                                      : QByteArray("\x01\x02\x04\x00\x01\x00\x00\x00", 8);
    const int at = bytes.indexOf(entry);
    ASSERT_GT(at, 0);
    // These four bytes read the same from both ends, so they mean 0x00FFFF00, about 16.8 million,
    // in either byte order. That is far behind the end of this small file, and the length of the
    // file stays unchanged.
    bytes.replace(at + 8, 4, QByteArray("\x00\xff\xff\x00", 4));
    std::unique_ptr<CqvBitmapBase> fallback(jpg.loadThumbnail(url(write(QStringLiteral("lost.jpg"), bytes)), 0));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->getWidth(), 160);
}

TEST_F(ImageFileJPG, GammaOfTheOldVersionIsIgnored)
{
    auto bitmap = pictureBitmap(16, 16, EqvColorMode_RGB);
    // Differs on purpose from the 1.8 in the maker note, so the value after loading tells which of
    // the two was used.
    bitmap->setGamma(1.0f);
    CqvExif exif;
    ASSERT_TRUE(exif.createQVMakerNot());
    ASSERT_TRUE(exif.setQVMakerNotValueByTag(49153, 1, 1.8f));
    bitmap->setExif(exif);
    const QString file = save(*bitmap, QStringLiteral("gamma.jpg"));
    auto loaded = load(file);
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(loaded->getGamma(), 1.8f, 1e-4);

    // the same file as the old version wrote it
    QByteArray bytes = NqvTestEnv::readFile(file);
    const int software = bytes.indexOf("Velmora ");
    ASSERT_GE(software, 0);
    // Nine bytes are replaced by nine, the name with its blank and the first character of the
    // version. The Exif offsets and the marker length therefore stay right.
    bytes.replace(software, 9, "Velmora 6");
    auto old = load(write(QStringLiteral("old.jpg"), bytes));
    ASSERT_TRUE(old);
    EXPECT_NE(old->getGamma(), 1.8f);
    // The note's value is gone from the loaded Exif data as well, so that saving the bitmap again
    // cannot bring it back.
    EXPECT_FALSE(old->getExif().getQVMakerNotValueByTag(49153) != 0);
}

TEST_F(ImageFileJPG, RefusedSavesLeaveTheTargetAlone)
{
    // The target exists beforehand with known content, so a save that opened or emptied it before
    // refusing would be noticed.
    const QString target = write(QStringLiteral("target.jpg"), QByteArray("old content"));
    auto cmy = pictureBitmap(8, 8, EqvColorMode_CMY);
    auto lab = pictureBitmap(8, 8, EqvColorMode_Lab);
    auto wide = makeBitmap<Px16>(8, 8, EqvColorMode_RGB);
    const std::pair<const char*, const CqvBitmapBase*> cases[] = {
        {"CMY", cmy.get()}, {"Lab", lab.get()}, {"16 bits", wide.get()}};
    for (const auto& c : cases) {
        // A new capture for each case, closed at the end of the loop body, before the one below is
        // opened.
        CqvLogCapture log;
        CqvImageFileJPG jpg;
        EXPECT_FALSE(jpg.saveBitmap(url(target), *c.second)) << c.first;
        EXPECT_EQ(NqvTestEnv::readFile(target), QByteArray("old content")) << c.first;
        EXPECT_TRUE(tempFilesIn(m_folder.path()).isEmpty()) << c.first;
    }
    // the 16-bit bitmap reaches libjpeg, which names the temporary file
    CqvLogCapture log;
    CqvImageFileJPG jpg;
    jpg.saveBitmap(url(target), *wide);
    EXPECT_TRUE(log.text().contains(QLatin1String("QV8_tmp"))) << log.text().toStdString();
}

TEST_F(ImageFileJPG, FullDiskLeavesTheTargetAlone)
{
    // The ignored signal and the file size limit below hold for the whole process and would reach
    // other tests running in it.
    if (!inFreshProcess()) return;
    const QString target = write(QStringLiteral("target.jpg"), QByteArray("old content"));
    // a picture of noise, far larger than the limit below
    auto bitmap = makeBitmap<Px8>(300, 300, EqvColorMode_RGB);
    // A linear congruential generator with a fixed seed gives the same noise on each run. The top
    // byte is taken because the low bits of such a generator have short periods. Noise hardly
    // compresses, so 270,000 samples stay well above the 20,000 bytes allowed.
    quint32 seed = 1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            for (int c = 0; c < 3; ++c) pixel(*bitmap, x, y)[c] = uchar((seed = seed * 1103515245u + 12345u) >> 24);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, as on a full disk, and the saver has to deal with that.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so an ordinary user may raise the soft
    // limit again afterwards.
    small.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CqvImageFileJPG jpg;
    const bool saved = jpg.saveBitmap(url(target), *bitmap);
    // Put back before the checks, so that nothing the test writes from here on meets the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(NqvTestEnv::readFile(target), QByteArray("old content"));
    EXPECT_TRUE(tempFilesIn(m_folder.path()).isEmpty());
}

TEST_F(ImageFileJPG, MalformedFilesFailWithALogLine)
{
    struct
    {
        const char* name;
        // Whether a bitmap is still returned: a file with endless scans is shown as far as it was
        // decoded, while the other two give nothing.
        bool bitmap;
        const char* logged;
    } const cases[] = {{"jpeg_huge_frame.jpg", false, "65500 x 65500"},
        {"jpeg_endless_scans.jpg", true, "more than 500 scans"},
        {"jpeg_bad_huffman_table.jpg", false, "Bogus Huffman table"}};
    for (const auto& c : cases) {
        CqvLogCapture log;
        auto loaded = load(NqvTestEnv::dataFile(QString::fromLatin1(c.name)));
        EXPECT_EQ(bool(loaded), c.bitmap) << c.name;
        EXPECT_TRUE(log.text().contains(QLatin1String(c.logged))) << c.name << ": " << log.text().toStdString();
        CqvImageFileJPG jpg;
        // The results of the head and thumbnail calls are not compared. It is enough that both
        // return on a malformed file.
        jpg.loadImageInformation(url(NqvTestEnv::dataFile(QString::fromLatin1(c.name))), 0);
        std::unique_ptr<CqvBitmapBase> thumbnail(jpg.loadThumbnail(url(NqvTestEnv::dataFile(QString::fromLatin1(c.name))), 0));
    }
}

// A few hundred bytes that claim 65,500 x 65,500 pixels (17 GB as a bitmap) are refused before
// anything is allocated, and so is the same header padded to 4.3 MB, which the bytes-per-file-byte
// rule lets through, once the decode limit is below it.
TEST_F(ImageFileJPG, SizeBombsAreRefusedBeforeTheBitmapIsMade)
{
    // The test measures the peak memory of its process, so it runs in one of its own.
    if (!inCappedProcess()) return;
    QByteArray bomb = rawJpeg(8, 8, JCS_GRAYSCALE, 1);
    // The baseline frame marker. Behind its two bytes come the length (2) and the sample precision
    // (1), so the height starts at +5 and the width at +7.
    const int frame = bomb.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (const int at : {frame + 5, frame + 7}) { // height, width
        // 65500 is 0xFFDC, stored with the high byte first. The scan still belongs to an 8 x 8
        // picture, so a refusal has to come from the header alone.
        bomb[at] = char(65500 >> 8);
        bomb[at + 1] = char(65500 & 0xFF);
    }
    ASSERT_LT(bomb.size(), 1000);
    // comment markers of 65,533 bytes right after the start of image
    QByteArray padded = bomb.left(2);
    while (padded.size() < 4300000) padded += QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'c');
    padded += bomb.mid(2);
    struct
    {
        const char* name;
        // A reference, so the padded megabytes are not copied; both arrays live to the end of the
        // test.
        const QByteArray& bytes;
        qint64 limit; // 0: the default
        const char* reason;
    } const cases[] = {{"jpeg_size_bomb.jpg", bomb, 0, "times the file size"},
        {"jpeg_size_bomb_padded.jpg", padded, qint64(1) << 30, "more than the limit"}};
    for (const auto& c : cases) {
        const QString file = write(QString::fromLatin1(c.name), c.bytes);
        // The limit is static and so shared by all image readers. It is set to 0, the default,
        // again right after the measured block, since a later test would otherwise inherit it.
        CqvImageFileBase::setDecodedBytesLimit(c.limit);
        CqvLogCapture log;
        const qint64 growth = peakGrowthOf([&] {
            EXPECT_FALSE(load(file)) << c.name;
            CqvImageFileJPG jpg;
            std::unique_ptr<CqvBitmapBase> thumbnail(jpg.loadThumbnail(url(file), 0));
            EXPECT_FALSE(thumbnail) << c.name;
        });
        CqvImageFileBase::setDecodedBytesLimit(0);
        // The claimed bitmap would need 65500 * 65500 * 4 bytes, about 17 GB. Staying below 100 MB
        // shows that no such buffer was touched on the way to the refusal.
        EXPECT_LT(growth, qint64(100) << 20) << c.name;
        const QStringList refused = log.lines().filter(QStringLiteral("refused"));
        // One line for each of the two calls. The thumbnail path must not report the same refusal
        // a second time when it falls back to the whole picture.
        ASSERT_EQ(refused.size(), 2) << c.name << ": " << log.text().toStdString(); // load and thumbnail
        EXPECT_TRUE(refused[0].contains(file) && refused[0].contains(QLatin1String(c.reason)))
            << refused[0].toStdString();
    }
}

TEST_F(ImageFileJPG, CancelledLoadGivesNothing)
{
    const QString file = save(*pictureBitmap(40, 30, EqvColorMode_RGB), QStringLiteral("cancel.jpg"));
    // The reader is given the address, so the flag is declared first and outlives it.
    std::atomic<bool> cancel {true};
    CqvImageFileJPG jpg;
    jpg.setCancelFlag(&cancel);
    std::unique_ptr<CqvBitmapBase> loaded(jpg.loadBitmap(url(file), 0));
    EXPECT_FALSE(loaded);
    // The flag is looked at anew on the next load; the same reader works again without being told,
    // and nothing of the cancelled load stays behind.
    cancel = false;
    loaded.reset(jpg.loadBitmap(url(file), 0));
    EXPECT_TRUE(loaded);
}

TEST_F(ImageFileJPG, ExifAndGpsTagsOfALoadedFileAreSavedInTheirDirectories)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    const QString source = save(*pictureBitmap(24, 16, EqvColorMode_RGB), QStringLiteral("gps.jpg"));
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"),
                  {QStringLiteral("-Mset Exif.GPSInfo.GPSLatitudeRef N"),
                      QStringLiteral("-Mset Exif.GPSInfo.GPSLatitude 50/1 3/1 0/1"),
                      QStringLiteral("-Mset Exif.Photo.ExposureTime 1/250"), source}),
        0);
    auto loaded = load(source);
    ASSERT_TRUE(loaded);
    // Saves the loaded bitmap, not the file, so tags can only reach the copy through the Exif data
    // held in memory.
    const QString copy = save(*loaded, QStringLiteral("copy.jpg"), 1);
    QString tags;
    NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-pt"), copy}, &tags);
    EXPECT_TRUE(tags.contains(QLatin1String("Exif.GPSInfo.GPSLatitudeRef"))) << tags.toStdString();
    // The blank at the end matters: without it the text would already be found in GPSLatitudeRef.
    EXPECT_TRUE(tags.contains(QLatin1String("Exif.GPSInfo.GPSLatitude "))) << tags.toStdString();
    EXPECT_TRUE(tags.contains(QLatin1String("Exif.Photo.ExposureTime"))) << tags.toStdString();
    EXPECT_TRUE(tags.contains(QLatin1String("Exif.Image.Software"))) << tags.toStdString();
}

// Baseline files are written in restart intervals encoded side by side: the file must decode to
// the pixels a file written in one piece gives, and its scan must be the one libjpeg writes
// itself with the same restart interval, byte for byte (a segment joined at the wrong place, a
// wrong DC start or a misnumbered restart marker shows there first).
TEST_F(ImageFileJPG, BaselineInRestartIntervalsIsLibjpegsOwnStream)
{
    const bool haveJpeginfo = NqvTestEnv::hasTool(QStringLiteral("jpeginfo"));
    // detail in every block, so that the scan holds stuffed bytes and large DC steps
    const auto detailAt = [](int x, int y, int c) {
        const quint32 h = (quint32(x) * 73856093u) ^ (quint32(y) * 19349663u) ^ (quint32(c) * 83492791u);
        // Adds -30 to +30 to the smooth pattern and clamps to a byte. The hash depends only on the
        // position and the channel, so the bitmap and the reference stream get equal samples.
        return (unsigned char)qBound(0, int(sampleAt(x, y, c)) + int(h % 61u) - 30, 255);
    };
    // For the very wide grey case an MCU is one 8 x 8 block, so a row has 40000 / 8 = 5000 of
    // them. At most 13 whole rows, 65,000 MCUs, fit under the cap of 65,535, and the picture has
    // 19 rows.
    struct
    {
        const char* name;
        EqvColorMode mode;
        bool oneByte;
        int width;
        int height;
        J_COLOR_SPACE space;
        int components;
        // large enough to be shared out in restart intervals
        bool inIntervals;
    } const cases[] = {
        {"colour, last interval short, width off the MCU", EqvColorMode_RGB, false, 203, 517, JCS_RGB, 3, true},
        {"colour, height a whole number of intervals", EqvColorMode_RGBIR, false, 64, 1024, JCS_RGB, 3, true},
        {"colour, a single interval", EqvColorMode_RGB, false, 40, 100, JCS_RGB, 3, false},
        {"grey in one byte", EqvColorMode_Gray, true, 77, 300, JCS_GRAYSCALE, 1, true},
        {"grey in four bytes", EqvColorMode_Gray, false, 50, 2100, JCS_GRAYSCALE, 1, true},
        {"CMYK", EqvColorMode_CMYK, false, 31, 400, JCS_CMYK, 4, true},
        // so wide that a restart interval of whole rows meets libjpeg's cap of 65,535 MCUs
        {"very wide grey", EqvColorMode_Gray, true, 40000, 150, JCS_GRAYSCALE, 1, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CqvBitmapBase> source;
        if (c.oneByte) {
            auto gray = makeBitmap<Gray>(c.width, c.height, c.mode);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) pixel(*gray, x, y)[0] = detailAt(x, y, 0);
            source = std::move(gray);
        } else {
            auto colour = makeBitmap<Px8>(c.width, c.height, c.mode);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    for (int k = 0; k < 4; ++k) pixel(*colour, x, y)[k] = detailAt(x, y, k);
            source = std::move(colour);
        }
        // Format 0 and quality 90 match what rawJpeg uses. Any other value would change the tables
        // and make the byte comparison below meaningless.
        const QString file = save(*source, QStringLiteral("%1.jpg").arg(QLatin1String(c.name)), 0, 90);
        const QByteArray ours = NqvTestEnv::readFile(file);

        // libjpeg itself over the same pixels, in one piece and with our file's restart interval
        const auto reference = [&](unsigned restartInterval) {
            return rawJpeg(c.width, c.height, c.space, c.components,
                [restartInterval](j_compress_ptr cinfo) { cinfo->restart_interval = restartInterval; }, {}, detailAt);
        };
        // Taken from the 0xDD marker, two bytes with the high one first. It stays 0 when the file
        // has no such marker, and 0 also tells libjpeg to write no restarts.
        unsigned interval = 0;
        for (const SqvMarker& m : markersOf(ours))
            if (m.code == 0xDD && m.data.size() == 2) interval = (uchar(m.data[0]) << 8) | uchar(m.data[1]);
        EXPECT_EQ(interval > 0, c.inIntervals) << c.name << ": restart interval " << interval;
        const QByteArray withRestarts = reference(interval);
        const auto fromScan = [](const QByteArray& jpeg) {
            const QList<SqvMarker> head = markersOf(jpeg);
            int at = 2;
            // Start of image (2) plus 4 + payload for each segment gives the offset of the
            // start-of-scan marker. The headers are left out because our file carries metadata
            // that the reference lacks.
            for (const SqvMarker& m : head) at += 4 + m.data.size();
            return jpeg.mid(at);
        };
        const auto frameOf = [](const QByteArray& jpeg) {
            // 0xC0 is the baseline frame. An empty result on both sides would compare equal, but
            // the scan comparison below still stands on its own.
            for (const SqvMarker& m : markersOf(jpeg))
                if (m.code == 0xC0) return m.data;
            return QByteArray();
        };
        EXPECT_EQ(frameOf(ours), frameOf(withRestarts)) << c.name;
        EXPECT_TRUE(fromScan(ours) == fromScan(withRestarts)) << c.name << ": restart interval " << interval;

        int components = 0, referenceComponents = 0;
        // Restart markers change the bytes but not the coefficients, so our file must decode to
        // the same pixels as a reference written without them.
        EXPECT_TRUE(rawDecode(ours, c.space, components) == rawDecode(reference(0), c.space, referenceComponents))
            << c.name;
        EXPECT_EQ(components, c.components) << c.name;

        if (haveJpeginfo && c.mode != EqvColorMode_CMYK) {
            QString report;
            NqvTestEnv::runTool(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), file}, &report);
            EXPECT_TRUE(report.contains(QLatin1String(" OK"))) << report.toStdString();
            EXPECT_FALSE(report.contains(QLatin1String("WARNING"))) << report.toStdString();
        }
    }
    EXPECT_TRUE(tempFilesIn(m_folder.path()).isEmpty());
}

// A 16-bit result saved at 8 bits is converted row by row inside the encoder, in place of a
// converted copy made first: the file must be the one that copy gives, scan for scan, in
// restart intervals and in one piece, with an Exif block of the 8-bit file's size (its
// transfer function has 256 entries, where a 16-bit one would not fit in the marker).
TEST_F(ImageFileJPG, SixteenBitsAtEightAreTheFileOfTheConvertedCopy)
{
    using Rgb16Pixel = CqvPixelT<unsigned short, 3, 65535>;
    using Gray16Pixel = CqvPixelT<unsigned short, 1, 65535>;
    // values off the multiples of 257, so that the rounding to 8 bits shows
    const auto valueAt = [](int x, int y, int c) {
        const quint32 h = (quint32(x) * 73856093u) ^ (quint32(y) * 19349663u) ^ (quint32(c) * 83492791u);
        // 257 maps 255 to 65535. The offset of up to 4098 reaches about 16 steps of 8 bits, so
        // values land between the steps. A sum above 65535 wraps round by the mask, which does no
        // harm as both roads start from the same bitmap.
        return (unsigned short)((quint32(sampleAt(x, y, c)) * 257u + h % 4099u) & 0xFFFFu);
    };
    struct
    {
        const char* name;
        bool colour;
        int width;
        int height;
        int format;
    } const cases[] = {
        {"colour in restart intervals", true, 203, 517, 0},
        {"colour in a single interval", true, 40, 100, 0},
        {"colour, optimised in one piece", true, 203, 517, 1},
        {"grey in restart intervals", false, 77, 300, 0},
        {"grey, progressive", false, 77, 300, 2},
    };
    const auto scanOf = [](const QByteArray& jpeg) {
        // Same sum as in the test before: 2 for the start of image and 4 + payload for each
        // segment lead to the scan.
        int at = 2;
        for (const SqvMarker& m : markersOf(jpeg)) at += 4 + m.data.size();
        return jpeg.mid(at);
    };
    for (const auto& c : cases) {
        // Adds the case name to each failure in the loop, so the checks need not repeat it.
        SCOPED_TRACE(c.name);
        // The 16-bit source and the 8-bit bitmap converted from it. The first goes straight to the
        // encoder, the second through a plain save, and the two files are then compared.
        std::unique_ptr<CqvBitmapBase> deep, copy;
        if (c.colour) {
            auto rgb = makeBitmap<Rgb16Pixel>(c.width, c.height, EqvColorMode_RGB);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    for (int k = 0; k < 3; ++k) pixel(*rgb, x, y)[k] = valueAt(x, y, k);
            deep = std::move(rgb);
            copy = std::make_unique<Rgba8>();
        } else {
            auto grey = makeBitmap<Gray16Pixel>(c.width, c.height, EqvColorMode_Gray);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) pixel(*grey, x, y)[0] = valueAt(x, y, 0);
            deep = std::move(grey);
            copy = std::make_unique<Gray8>();
        }
        // the transfer function of the Exif block follows it
        deep->setGamma(2.2f);
        ASSERT_TRUE(copy->createBitmapFrom(deep.get(), false));

        CqvImageFileJPG jpg;
        CqvParameterSet parameters;
        parameters.setValue("JPEGFormat", c.format);
        parameters.setValue("JPEGQuality", 90);
        jpg.setParameter(parameters);
        // The converted copy must be saved with the same format and quality as the direct road, or
        // the scans differ for that reason alone.
        const QString converted = save(*copy, QStringLiteral("copy.jpg"), c.format, 90);
        ASSERT_TRUE(jpg.canSaveAtEightBits(*deep));
        ASSERT_TRUE(jpg.saveBitmapAtEightBits(url(path(QStringLiteral("deep.jpg"))), *deep));
        const QByteArray ours = NqvTestEnv::readFile(path(QStringLiteral("deep.jpg")));
        const QByteArray theirs = NqvTestEnv::readFile(converted);
        EXPECT_TRUE(scanOf(ours) == scanOf(theirs));
        const QList<SqvMarker> ourMarkers = markersOf(ours), theirMarkers = markersOf(theirs);
        // Stops on a different count, as the loop below uses one index for both lists.
        ASSERT_EQ(ourMarkers.size(), theirMarkers.size());
        for (int i = 0; i < ourMarkers.size(); ++i) {
            EXPECT_EQ(ourMarkers[i].code, theirMarkers[i].code) << i;
            // the Exif block holds the time of the save; its size does not change with it
            if (ourMarkers[i].code == JPEG_APP0 + 1)
                EXPECT_EQ(ourMarkers[i].data.size(), theirMarkers[i].data.size()) << i;
            else
                EXPECT_TRUE(ourMarkers[i].data == theirMarkers[i].data) << i;
        }
        auto loaded = load(path(QStringLiteral("deep.jpg")));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getWidth(), c.width);
        EXPECT_EQ(loaded->getColorMode(), c.colour ? EqvColorMode_RGB : EqvColorMode_Gray);
    }
    // A plain save still refuses 16 bits, and the road at 8 bits takes no other pixels.
    CqvImageFileJPG jpg;
    // Four channels of 16 bits are refused here, while three for colour and one for grey were
    // accepted above. An 8-bit bitmap is refused as well, and the attempt must not leave a file
    // behind.
    auto wide = makeBitmap<Px16>(8, 8, EqvColorMode_RGB);
    auto narrow = pictureBitmap(8, 8, EqvColorMode_RGB);
    EXPECT_FALSE(jpg.canSaveAtEightBits(*wide));
    EXPECT_FALSE(jpg.canSaveAtEightBits(*narrow));
    EXPECT_FALSE(jpg.saveBitmapAtEightBits(url(path(QStringLiteral("narrow.jpg"))), *narrow));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("narrow.jpg"))));
    EXPECT_TRUE(tempFilesIn(m_folder.path()).isEmpty());
}
