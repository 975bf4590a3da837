/*
 * Saves bitmaps as JPEG 2000 files and judges the result by the boxes read back from the file, the
 * dumps of outside tools and the samples of a reloaded bitmap. The save tests build a bitmap,
 * mostly of seeded noise, write it through the fixture into a temporary folder and read the file
 * again. The fixture keeps only the log of its last save, so a test has to look at it before
 * saving again. Further tests cover option ranges, refused input, a write that breaks off, and the
 * writer's static helpers.
 */
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvImageFileJPG2000.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvJpeg2000Boxes.h"
#include "Platform/qvJpeg2000Reader.h"
#include "Platform/qvJpeg2000Writer.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <sys/resource.h>

namespace {
using Pixel8x4 = CqvPixelT<unsigned char, 4, 255>;
using Pixel8x1 = CqvPixelT<unsigned char, 1, 255>;
using Pixel16x4 = CqvPixelT<unsigned short, 4, 65535>;
using Pixel16x3 = CqvPixelT<unsigned short, 3, 65535>;
using Pixel16x1 = CqvPixelT<unsigned short, 1, 65535>;

// Puts in front the scheme that saveBitmap insists on; the refusal cases further down show that a
// bare path or "File:" is turned down.
QString url(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// A bitmap of samples from `value` (the same seed gives the same image).
template<class P>
std::unique_ptr<CqvBitmapBase> makeBitmap(int width, int height, EqvColorMode mode, unsigned seed = 1)
{
    // Held under its concrete type while the rows are filled as P, and released as a base pointer
    // only when finished. If createBitmap fails the caller gets null.
    std::unique_ptr<CqvBitmapT<P>> bitmap(new CqvBitmapT<P>);
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0)) return nullptr;
    // One number is drawn per sample, in the order row, pixel, channel, so size, pixel type and
    // seed together fix the picture. The modulus is the largest sample value plus one, for example
    // 256 for 8 bits, so the largest value can occur too.
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c)
                row[x][c] = typename P::SampleType(random() % (unsigned(P::maxValue) + 1));
    }
    bitmap->setResolution(qMakePair(300.0, 300.0));
    return std::unique_ptr<CqvBitmapBase>(bitmap.release());
}

// Tries the pixel types one by one, because the reader may return another layout than the one that
// was saved and both sides are compared through this function. Values are not scaled between
// depths. The -1 for an unlisted type lies outside 0 to 255 and 0 to 65535.
int sampleAt(const CqvBitmapBase& bitmap, int x, int y, int c)
{
    if (auto* b = CqvBitmapT<Pixel8x4>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    if (auto* b = CqvBitmapT<Pixel8x1>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    if (auto* b = CqvBitmapT<Pixel16x4>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    if (auto* b = CqvBitmapT<Pixel16x3>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    if (auto* b = CqvBitmapT<Pixel16x1>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    return -1;
}

// The checks are EXPECT and not ASSERT because gtest's ASSERT macros return without a value, which
// a function with a result cannot do. After a failure the caller still gets the boxes, filled as
// far as the reader came.
SqvJpeg2000Boxes boxesOf(const QString& plain)
{
    SqvJpeg2000Boxes boxes;
    QFile file(plain);
    QString error;
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(NqvJpeg2000::readBoxes(file, boxes, error)) << error.toStdString();
    return boxes;
}

using NqvTestEnv::toolOutput;

// A CMYK output profile made by Little CMS (its ink-limiting table, declared a printer profile).
QByteArray cmykProfile()
{
    // Starts as a link from CMYK to CMYK. The two setters below only rewrite header fields, so the
    // tables stay those of the ink limit: the profile serves to be embedded and compared, not to
    // convert colours.
    cmsHPROFILE profile = cmsCreateInkLimitingDeviceLink(cmsSigCmykData, 300.0);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetPCS(profile, cmsSigLabData);
    cmsUInt32Number size = 0;
    // Called with a null buffer, Little CMS only reports the size needed; the second call fills a
    // buffer of just that size. The handle must stay open until then.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

class ImageFileJPG2000Save : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Each call uses a new file object and a new parameter set, so no option carries over from an
    // earlier save. Without `options` the set stays empty and the defaults of the format apply.
    // The log is copied to m_log whether the save succeeds or not.
    bool save(const CqvBitmapBase& bitmap, const QString& plain,
        const std::function<void(CqvParameterSet&)>& options = {})
    {
        CqvImageFileJPG2000 file;
        CqvParameterSet set;
        if (options) options(set);
        file.setParameter(set);
        CqvLogCapture log;
        const bool saved = file.saveBitmap(url(plain), bitmap);
        m_log = log.text();
        return saved;
    }
    // A save whose writes fail half-way: the file-size limit stands in for a full disk.
    bool saveOnAFullDisk(const CqvBitmapBase& bitmap, const QString& plain)
    {
        struct rlimit saved
        { };
        // A limit that cannot be read or set returns true, "written". The callers expect false, so
        // their test fails instead of passing without having tried anything.
        if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return true;
        // Exceeding the file-size limit raises SIGXFSZ, whose default action ends the process.
        // With the signal ignored the write call returns an error instead, which is what the save
        // has to cope with.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit keeps its value, so an ordinary process
        // may raise the soft one again afterwards.
        struct rlimit lowered = saved;
        lowered.rlim_cur = 100000;
        if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return true;
        const bool written = save(bitmap, plain);
        // The limit counts for every file the process writes, so it is lifted before anything else
        // runs, and the signal's former handling returns only after that.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        return written;
    }
    // Only the named files, no temporary ones left over.
    QStringList entries() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // gtest builds a new fixture for each test, so every test starts with an empty folder;
    // QTemporaryDir deletes it with its contents at the end. The tests that compare entries() with
    // an exact list depend on this.
    QTemporaryDir m_folder;
    // The log lines of the last save
    QString m_log;
};
} // namespace

// Each case is checked twice: outside tools confirm how the codestream is built, then the
// program's own reader must return every sample unchanged. A matching error in writer and reader
// would pass the second check, but not the first.
TEST_F(ImageFileJPG2000Save, LosslessSavesReadBackUnchanged)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CqvBitmapBase>(int, int)> make;
        int width;
        int height;
        EqvColorMode mode;
        int components;
        int precision;
        const char* tiles; // opj_dump's tile grid
    };
    // The sizes lie on both sides of the 512-pixel tile: 1000 x 600 needs 2 x 2 tiles, and 513 x 3
    // needs a second tile that is one pixel wide. The "in_four" cases hold four samples per pixel
    // but save only the one or three that the colour mode uses.
    const Case cases[] = {
        {"grey8", [](int w, int h) { return makeBitmap<Pixel8x1>(w, h, EqvColorMode_Gray); }, 300, 200,
            EqvColorMode_Gray, 1, 8, "tw=1, th=1"},
        {"rgb8_in_four", [](int w, int h) { return makeBitmap<Pixel8x4>(w, h, EqvColorMode_RGB); }, 1000, 600,
            EqvColorMode_RGB, 3, 8, "tw=2, th=2"},
        {"rgb16", [](int w, int h) { return makeBitmap<Pixel16x3>(w, h, EqvColorMode_RGB); }, 530, 70,
            EqvColorMode_RGB, 3, 16, "tw=2, th=1"},
        {"rgbir16", [](int w, int h) { return makeBitmap<Pixel16x4>(w, h, EqvColorMode_RGBIR); }, 64, 520,
            EqvColorMode_RGBIR, 4, 16, "tw=1, th=2"},
        {"cmyk8", [](int w, int h) { return makeBitmap<Pixel8x4>(w, h, EqvColorMode_CMYK); }, 100, 90,
            EqvColorMode_CMYK, 4, 8, "tw=1, th=1"},
        {"cmyk16", [](int w, int h) { return makeBitmap<Pixel16x4>(w, h, EqvColorMode_CMYK); }, 33, 17,
            EqvColorMode_CMYK, 4, 16, "tw=1, th=1"},
        {"grey_in_four", [](int w, int h) { return makeBitmap<Pixel8x4>(w, h, EqvColorMode_Gray); }, 40, 30,
            EqvColorMode_Gray, 1, 8, "tw=1, th=1"},
        {"grey16", [](int w, int h) { return makeBitmap<Pixel16x1>(w, h, EqvColorMode_Gray); }, 513, 3,
            EqvColorMode_Gray, 1, 16, "tw=2, th=1"},
        {"one_pixel", [](int w, int h) { return makeBitmap<Pixel16x3>(w, h, EqvColorMode_RGB); }, 1, 1,
            EqvColorMode_RGB, 3, 16, "tw=1, th=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CqvBitmapBase> bitmap = c.make(c.width, c.height);
        ASSERT_TRUE(bitmap);
        // The count follows the colour mode and not the pixel type: a four-sample pixel in RGB
        // mode counts 3. The comparison at the end reads this many samples per pixel.
        ASSERT_EQ(bitmap->getChannelCount(), c.components);
        const QString plain = path(QString::fromLatin1(c.name) + QStringLiteral(".jpf"));
        ASSERT_TRUE(save(*bitmap, plain)) << m_log.toStdString();

        int status = -1;
        const QString dump = toolOutput(QStringLiteral("opj_dump"), {QStringLiteral("-i"), plain}, &status);
        ASSERT_EQ(status, 0) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("tdx=512, tdy=512"))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QString::fromLatin1(c.tiles))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("numcomps=%1").arg(c.components))) << dump.toStdString();
        // The line end in the search text closes the number, and the count shows that each
        // component, not just one of them, has this precision.
        EXPECT_EQ(dump.count(QStringLiteral("prec=%1\n").arg(c.precision)), c.components)
            << dump.toStdString();
        EXPECT_EQ(dump.count(QStringLiteral("sgnd=0")), c.components);
        // In OpenJPEG's dump 1 stands for the reversible wavelet, without which a save could not
        // be lossless; the lossy test expects 0 here.
        EXPECT_TRUE(dump.contains(QStringLiteral("qmfbid=1"))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("mct=%1").arg(c.components >= 3 ? 1 : 0)))
            << dump.toStdString();
        EXPECT_EQ(toolOutput(QStringLiteral("identify"), {plain}, &status).isEmpty(), false);
        EXPECT_EQ(status, 0);

        const SqvJpeg2000Boxes boxes = boxesOf(plain);
        EXPECT_EQ(boxes.brand, 0x6a703220u); // "jp2 ", "jpx " among the compatible brands
        QFile head(plain);
        ASSERT_TRUE(head.open(QIODevice::ReadOnly));
        // The 12 bytes of the signature box are stepped over. The length is passed because the
        // text contains zero bytes, and the literal is split after \x18 because the "f" that
        // follows would otherwise be read as another hex digit.
        EXPECT_EQ(head.read(40).mid(12, 28),
            QByteArray("\0\0\0\x18"
                       "ftypjp2 \0\0\0\0jp2 jpx \0\0\0\x12rreq",
                28));
        // These are the enumerated colour spaces of the format: 17 grey, 12 CMYK and 16 sRGB. RGB
        // with infrared falls into the last branch, as its colour channels are RGB.
        EXPECT_EQ(boxes.colourSpace,
            c.mode == EqvColorMode_Gray       ? 17
                : c.mode == EqvColorMode_CMYK ? 12
                                              : 16);

        CqvImageFileJPG2000 reader;
        const std::unique_ptr<CqvBitmapBase> loaded(reader.loadBitmap(url(plain), 0));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getColorMode(), c.mode);
        EXPECT_EQ(loaded->getBitsPerChannel(), c.precision);
        // Fatal, unlike the checks above, because the loops below index the loaded bitmap with the
        // size of the case.
        ASSERT_EQ(loaded->getWidth(), c.width);
        ASSERT_EQ(loaded->getHeight(), c.height);
        // Differences are counted and reported once; a check per sample would be 1.8 million
        // checks for the 1000 x 600 case.
        int differences = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int k = 0; k < c.components; ++k)
                    differences += sampleAt(*loaded, x, y, k) != sampleAt(*bitmap, x, y, k);
        EXPECT_EQ(differences, 0);
    }
}

TEST_F(ImageFileJPG2000Save, LossySavesMeetTheByteTarget)
{
    struct Case
    {
        const char* name;
        bool wide;
        int option;
        const char* key;
        int value;
        qint64 cap;
    };
    // The caps follow from the raw size. Quality 80 has the factor 0.3, and 0.3 x 3,000,000 bytes
    // is 900,000. Ratio 10 of the 6,000,000 bytes in 16 bits is 600,000. Size 3000 counts units of
    // 1024 bytes, 3,072,000, which is more than the raw image and so does not bind.
    const Case cases[] = {
        {"quality80", false, 0, "JPEG2000LossyQuality", 80, 900000},
        {"ratio10", true, 1, "JPEG2000LossyRatio", 10, 600000},
        {"size_above_the_image", false, 2, "JPEG2000LossySize", 3000, 3072000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CqvBitmapBase> bitmap = c.wide
            ? makeBitmap<Pixel16x3>(1000, 1000, EqvColorMode_RGB, 7)
            : makeBitmap<Pixel8x4>(1000, 1000, EqvColorMode_RGB, 7);
        const QString plain = path(QString::fromLatin1(c.name) + QStringLiteral(".jpf"));
        ASSERT_TRUE(save(*bitmap, plain, [&](CqvParameterSet& set) {
            // The option number selects which of the three values counts: 0 quality, 1 ratio, 2
            // size. It must agree with the key set after it.
            set.setValue("JPEG2000IsLossless", false);
            set.setValue("JPEG2000LossyOption", c.option);
            set.setValue(c.key, c.value);
        }));
        const SqvJpeg2000Boxes boxes = boxesOf(plain);
        EXPECT_GT(boxes.codestreamLength, 0);
        EXPECT_LE(boxes.codestreamLength, c.cap);
        // noise does not compress: a cap that binds leaves the codestream close to it
        if (c.cap < 3000000) EXPECT_GT(boxes.codestreamLength, c.cap * 9 / 10);
        const QString dump = toolOutput(QStringLiteral("opj_dump"), {QStringLiteral("-i"), plain});
        EXPECT_TRUE(dump.contains(QStringLiteral("qmfbid=0"))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("numlayers=1"))) << dump.toStdString();
        int status = -1;
        // Decoding with the OpenJPEG tool shows that the shortened codestream is still complete
        // enough for a decoder other than the program's own.
        toolOutput(QStringLiteral("opj_decompress"),
            {QStringLiteral("-i"), plain, QStringLiteral("-o"), path(QString::fromLatin1(c.name) + ".tif")},
            &status);
        EXPECT_EQ(status, 0);
        const std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileJPG2000().loadBitmap(url(plain), 0));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getWidth(), 1000);
    }
}

TEST_F(ImageFileJPG2000Save, QualityTableAndOptionRanges)
{
    // The pairs sit on both sides of the table's steps: 10 still gives 0.0125 while 11 gives
    // 0.03125. Values outside 1 to 100, here 0 and 101, get the smallest factor, and 65536 + 80
    // gives the same as 80, so only the low 16 bits count.
    const std::pair<int, double> qualities[]
        = {{5, 0.00625}, {6, 0.0125}, {10, 0.0125}, {11, 0.03125}, {50, 0.125}, {51, 0.14375}, {80, 0.3},
            {81, 0.375}, {100, 0.625}, {101, 0.00625}, {0, 0.00625}, {65536 + 80, 0.3}};
    for (const auto& q : qualities)
        EXPECT_DOUBLE_EQ(CqvImageFileJPG2000::qualityToRateFactor(q.first), q.second) << q.first;

    struct Case
    {
        const char* key;
        int value;
        int expected;
    };
    // A value out of range leaves the default in place and is not clamped: quality 101 and 4 both
    // read back as 80, not as 100 or 5. The values at the limits, such as quality 5 and ratio
    // 1000, are accepted.
    const Case cases[] = {{"JPEG2000LossyQuality", 101, 80}, {"JPEG2000LossyQuality", 4, 80},
        {"JPEG2000LossyQuality", 5, 5}, {"JPEG2000LossyOption", 3, 0}, {"JPEG2000LossyOption", 2, 2},
        {"JPEG2000LossySize", 49, 3000}, {"JPEG2000LossySize", 100000, 100000}, {"JPEG2000LossyRatio", 0, 10},
        {"JPEG2000LossyRatio", 1000, 1000}};
    for (const Case& c : cases) {
        CqvImageFileJPG2000 file;
        CqvParameterSet set;
        set.setValue(c.key, c.value);
        file.setParameter(set);
        CqvParameterSet copied;
        // Reading the value from a clone checks two things at once, that setParameter stored it
        // and that cloning carries it along.
        std::unique_ptr<CqvImageFileBase> clone(file.clone());
        clone->getParameter(copied);
        // No case expects -1, so a key that getValue leaves unfilled fails the comparison.
        int value = -1;
        copied.getValue(c.key, value);
        EXPECT_EQ(value, c.expected) << c.key << " " << c.value;
    }
}

TEST_F(ImageFileJPG2000Save, ResolutionProfilesAndMetadata)
{
    // 300 x 600 dpi: one capture resolution, the larger one
    std::unique_ptr<CqvBitmapBase> grey = makeBitmap<Pixel8x1>(50, 40, EqvColorMode_Gray);
    // The 600 dpi of the vertical direction must come back for both axes; the box holds pixels per
    // metre, hence the division by 0.0254 below.
    grey->setResolution(qMakePair(300.0, 600.0));
    CqvParameterSet caption;
    caption.setValue("IPTCCaption", QStringLiteral("A caption"));
    grey->iptcRef().setFromParameterSet(caption);
    CqvParameterSet frames;
    frames.setValue("QuorraRAWTagData", QStringLiteral("frame-1;frame-2"));
    grey->setParameterSet(frames);
    const QString greyPath = path(QStringLiteral("grey.jpf"));
    ASSERT_TRUE(save(*grey, greyPath)) << m_log.toStdString();
    SqvJpeg2000Boxes boxes = boxesOf(greyPath);
    EXPECT_NEAR(boxes.captureResolutionX, 600.0 / 0.0254, 1e-6);
    EXPECT_NEAR(boxes.captureResolutionY, 600.0 / 0.0254, 1e-6);
    EXPECT_EQ(boxes.colourSpace, 17); // no profile: the enumerated space survives the metadata steps
    const CqvBitmapHead head = CqvImageFileJPG2000().loadImageInformation(url(greyPath), 0);
    EXPECT_NEAR(head.getResolutionX(), 600.0, 1e-6);
    EXPECT_NEAR(head.getResolutionY(), 600.0, 1e-6);
    // 632 is 2 x 256 + 120, the IPTC record 2, dataset 120, which holds the caption.
    EXPECT_EQ(head.getIptc().getText(632), QStringLiteral("A caption"));
    // The three exiv2 calls read one metadata block each: -pt the Exif tags, -pi the IPTC records
    // and -px the XMP properties.
    EXPECT_TRUE(toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pt"), greyPath})
                    .contains(QStringLiteral("Velmora non-RIR save")));
    EXPECT_TRUE(toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pi"), greyPath})
                    .contains(QStringLiteral("A caption")));
    EXPECT_TRUE(toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-px"), greyPath})
                    .contains(QStringLiteral("frame-1;frame-2")));

    // sRGB is a matrix profile: restricted ICC, which JP2 readers take
    std::unique_ptr<CqvBitmapBase> rgb = makeBitmap<Pixel8x4>(20, 20, EqvColorMode_RGB);
    rgb->setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    const QString rgbPath = path(QStringLiteral("rgb.jpf"));
    ASSERT_TRUE(save(*rgb, rgbPath));
    boxes = boxesOf(rgbPath);
    EXPECT_EQ(boxes.colourSpace, 101);

    // with infrared beside the profiled colour channels: restricted ICC too, and the mode stays
    std::unique_ptr<CqvBitmapBase> infrared = makeBitmap<Pixel16x4>(20, 20, EqvColorMode_RGBIR);
    infrared->setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    const QString infraredPath = path(QStringLiteral("infrared.jpf"));
    ASSERT_TRUE(save(*infrared, infraredPath));
    EXPECT_EQ(boxesOf(infraredPath).colourSpace, 101);
    const std::unique_ptr<CqvBitmapBase> infraredBack(CqvImageFileJPG2000().loadBitmap(url(infraredPath), 0));
    ASSERT_TRUE(infraredBack);
    EXPECT_EQ(infraredBack->getColorMode(), EqvColorMode_RGBIR);
    // Looks at the infrared sample of the last pixel, the fourth channel, which the profile does
    // not describe and which must pass through unchanged.
    EXPECT_EQ(sampleAt(*infraredBack, 19, 19, 3), sampleAt(*infrared, 19, 19, 3));

    // a CMYK profile: any ICC, the same bytes back
    const QByteArray icc = cmykProfile();
    CqvProfileICM2 profile;
    profile.setFromMemory(icc.constData(), quint32(icc.size()));
    ASSERT_TRUE(profile.isValid()) << icc.size();
    std::unique_ptr<CqvBitmapBase> cmyk = makeBitmap<Pixel16x4>(20, 10, EqvColorMode_CMYK);
    cmyk->setProfile(profile);
    const QString cmykPath = path(QStringLiteral("cmyk.jpf"));
    ASSERT_TRUE(save(*cmyk, cmykPath));
    boxes = boxesOf(cmykPath);
    EXPECT_EQ(boxes.colourSpace, 102);
    EXPECT_EQ(boxes.icc, icc);
    const std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileJPG2000().loadBitmap(url(cmykPath), 0));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getColorMode(), EqvColorMode_CMYK);
    EXPECT_EQ(loaded->getProfile().getColorSpace(), int(EqvColorMode_CMYK));
    // a profile-described CMYK file carries ink amounts as an enumerated one does
    int differences = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int k = 0; k < 4; ++k) differences += sampleAt(*loaded, x, y, k) != sampleAt(*cmyk, x, y, k);
    EXPECT_EQ(differences, 0);
}

TEST_F(ImageFileJPG2000Save, RefusalsReplacementAndWriteFailure)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CqvBitmapBase>()> make;
        const char* url;
        const char* message;
    };
    // The first four cases are refused for the bitmap, by pixel type or by colour mode, and the
    // last two for the address alone, whose bitmap would be accepted. The scheme is compared with
    // regard to case.
    const Case cases[] = {
        {"bilevel", [] { return makeBitmap<CqvPixelT<unsigned char, 1, 1>>(8, 8, EqvColorMode_Gray); },
            "file:", "Error: unsupported bitmap type!"},
        {"float", [] { return makeBitmap<CqvPixelT<float, 4, 1>>(8, 8, EqvColorMode_RGB); },
            "file:", "Error: unsupported bitmap type!"},
        {"cmy", [] { return makeBitmap<Pixel8x4>(8, 8, EqvColorMode_CMY); },
            "file:", "Error: unsupported color mode!"},
        {"lab", [] { return makeBitmap<Pixel16x3>(8, 8, EqvColorMode_Lab); },
            "file:", "Error: unsupported color mode!"},
        {"no_scheme", [] { return makeBitmap<Pixel8x4>(8, 8, EqvColorMode_RGB); }, "",
            "saving to other types than \"file:\" is not supported!"},
        {"upper_case_scheme", [] { return makeBitmap<Pixel8x4>(8, 8, EqvColorMode_RGB); },
            "File:", "saving to other types than \"file:\" is not supported!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CqvBitmapBase> bitmap = c.make();
        ASSERT_TRUE(bitmap);
        CqvLogCapture log;
        CqvImageFileJPG2000 file;
        EXPECT_FALSE(
            file.saveBitmap(QString::fromLatin1(c.url) + path(QStringLiteral("refused.jpf")), *bitmap));
        EXPECT_TRUE(log.text().contains(QString::fromLatin1(c.message))) << log.text().toStdString();
        // A refusal must come before any file is created. The checks after this loop also need the
        // folder to be empty here.
        EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
    }

    // a save over an existing file replaces it
    const QString target = path(QStringLiteral("target.jpf"));
    ASSERT_TRUE(NqvTestEnv::writeFile(target, QByteArray("old contents")));
    const std::unique_ptr<CqvBitmapBase> small = makeBitmap<Pixel8x4>(30, 20, EqvColorMode_RGB);
    ASSERT_TRUE(save(*small, target));
    const std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileJPG2000().loadBitmap(url(target), 0));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getWidth(), 30);
    EXPECT_EQ(entries(), QStringList {QStringLiteral("target.jpf")});

    // a write that fails half-way (the file-size limit stands in for a full disk)
    const QByteArray before = NqvTestEnv::readFile(target);
    // 600 x 600 pixels of three 16-bit samples are 2,160,000 bytes of noise, far more than the
    // 100,000 bytes the limit allows, so the write surely breaks off.
    const std::unique_ptr<CqvBitmapBase> large = makeBitmap<Pixel16x3>(600, 600, EqvColorMode_RGB);
    CqvLogCapture log;
    EXPECT_FALSE(saveOnAFullDisk(*large, target));
    EXPECT_TRUE(log.text().contains(QStringLiteral("failed to save bitmap"))) << log.text().toStdString();
    // The target must still hold the complete earlier save, so a new file may take its place only
    // once it has been written in full.
    EXPECT_EQ(NqvTestEnv::readFile(target), before);
    EXPECT_EQ(entries(), QStringList {QStringLiteral("target.jpf")});
}

TEST(Jpeg2000Writer, ResolutionFractionsAndRestrictedProfiles)
{
    for (const double dpi : {72.0, 300.0, 600.0, 1200.0, 4000.0, 0.5, 12345.6}) {
        quint16 n = 0;
        quint16 d = 0;
        qint8 e = 0;
        const double ppm = dpi / 0.0254;
        CqvJpeg2000Writer::resolutionFraction(ppm, n, d, e);
        // Checked first, as the next line divides by it. The format stores a 16-bit fraction and a
        // power of ten: 300 dpi, for example, is 1500000/127 pixels per metre and fits as
        // 15000/127 x 10^2.
        ASSERT_GT(d, 0);
        EXPECT_NEAR(double(n) / d * std::pow(10.0, e), ppm, ppm * 1e-8) << dpi;
    }
    // Bytes that are no profile, empty or junk, must give false without an error, and so must a
    // real profile that is built on CMYK tables.
    EXPECT_FALSE(CqvJpeg2000Writer::isRestrictedIcc(QByteArray(), 3));
    EXPECT_FALSE(CqvJpeg2000Writer::isRestrictedIcc(QByteArray(200, 'x'), 3));
    EXPECT_FALSE(CqvJpeg2000Writer::isRestrictedIcc(cmykProfile(), 4));
}

CqvProfileBase profileFile(const QString& path)
{
    // Parses the file from memory, just as the generated CMYK profile is parsed, so both kinds
    // reach the bitmap in the same way.
    const QByteArray bytes = NqvTestEnv::readFile(path);
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return profile;
}

// Files saved with a profile carry their IPTC as those without one do, as exiv2 reads it, and
// keep the profile; a save that cannot apply it says so with the file's name.
TEST_F(ImageFileJPG2000Save, IptcSurvivesSavesWithProfiles)
{
    const QByteArray icc = cmykProfile();
    CqvProfileICM2 cmykIcc;
    cmykIcc.setFromMemory(icc.constData(), quint32(icc.size()));
    ASSERT_TRUE(cmykIcc.isValid());
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CqvBitmapBase>()> make;
        CqvProfileBase profile;
        int colourSpace;
    };
    // RGB profiles must end as restricted ICC, 101, and the CMYK one as any ICC, 102. The set
    // mixes both sample depths, a built-in profile and profiles read from the system's colour
    // folder.
    const Case cases[] = {
        {"rgb.jpf", [] { return makeBitmap<Pixel8x4>(24, 16, EqvColorMode_RGB); },
            CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"), 101},
        {"rgb16.jpf", [] { return makeBitmap<Pixel16x3>(24, 16, EqvColorMode_RGB); },
            CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"), 101},
        {"cmyk.jpf", [] { return makeBitmap<Pixel16x4>(24, 16, EqvColorMode_CMYK); }, cmykIcc, 102},
        {"srgb_file.jpf", [] { return makeBitmap<Pixel8x4>(24, 16, EqvColorMode_RGB); },
            profileFile(QStringLiteral("/usr/share/color/icc/sRGB.icc")), 101},
        {"adobe_file.jpf", [] { return makeBitmap<Pixel8x4>(24, 16, EqvColorMode_RGB); },
            profileFile(QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc")), 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CqvBitmapBase> bitmap = c.make();
        bitmap->setProfile(c.profile);
        CqvParameterSet caption;
        // The caption contains the name of its file, so a caption left from another case cannot
        // pass for this one.
        caption.setValue("IPTCCaption", QStringLiteral("Caption of %1").arg(QLatin1String(c.name)));
        bitmap->iptcRef().setFromParameterSet(caption);
        const QString target = path(QLatin1String(c.name));
        ASSERT_TRUE(save(*bitmap, target));
        EXPECT_FALSE(m_log.contains(QLatin1String("Iptc"))) << m_log.toStdString();
        EXPECT_TRUE(toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pi"), target})
                        .contains(QStringLiteral("Caption of %1").arg(QLatin1String(c.name))));
        const SqvJpeg2000Boxes boxes = boxesOf(target);
        EXPECT_EQ(boxes.colourSpace, c.colourSpace);
        const CqvBitmapHead head = CqvImageFileJPG2000().loadImageInformation(url(target), 0);
        EXPECT_EQ(head.getIptc().getText(632), QStringLiteral("Caption of %1").arg(QLatin1String(c.name)));
        EXPECT_TRUE(head.getProfile().isValid());
    }
    // The profile must still match byte for byte in a file that also had IPTC written to it.
    EXPECT_EQ(boxesOf(path(QStringLiteral("cmyk.jpf"))).icc, icc);
}

// A save that fails on the way names the file and the error in one line.
TEST_F(ImageFileJPG2000Save, AFailedSaveNamesTheFileAndTheError)
{
    const QString target = path(QStringLiteral("full_disk.jpf"));
    const std::unique_ptr<CqvBitmapBase> large = makeBitmap<Pixel16x3>(600, 600, EqvColorMode_RGB);
    CqvLogCapture log;
    EXPECT_FALSE(saveOnAFullDisk(*large, target));
    const QStringList lines = log.lines();
    // A null QString compares equal to an empty one, so this finds any blank line in the log.
    EXPECT_FALSE(lines.contains(QString())) << "no empty line";
    const QStringList named = lines.filter(QStringLiteral("full_disk.jpf"));
    ASSERT_EQ(named.size(), 1) << log.text().toStdString();
    EXPECT_TRUE(named[0].contains(QLatin1String("failed to save bitmap"))) << named[0].toStdString();
    EXPECT_TRUE(named[0].contains(QLatin1String("write failed"))) << named[0].toStdString();
    // There was no file before this save, so neither a partial target nor a temporary file may
    // remain.
    EXPECT_TRUE(entries().isEmpty());
}
