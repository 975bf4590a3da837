// Every writer saves a picture with a profile, Exif, IPTC and XMP of odd and even sizes; the
// reader and outside tools must find again what the format keeps, and a save whose metadata step
// broke the file must not report success.
#include "Base/qvParameterSet.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

#include <sys/resource.h>

using namespace NqvTestPixels;

namespace {
constexpr int kTypeBMP = 3;
constexpr int kTypePSD = 4;
constexpr int kTypeJPEG2000 = 6;
constexpr int kTypeJPEG = 20;
constexpr int kTypeTIFF = 21;
constexpr uint16_t kCaptionCode = 2 * 256 + 120;
constexpr uint16_t kMakeTag = 271;

QString url(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

// A smooth picture, so that a lossy writer keeps every sample close; `seed` sets it apart.
template<class P>
std::unique_ptr<CqvBitmapBase> picture(int width, int height, EqvColorMode mode, int seed = 0)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0)) return nullptr;
    const int full = int(P::maxValue);
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c) {
                const int v = (x * 3 + y * 2 + c * 60 + seed * 17) % 510;
                row[x][c] = typename P::SampleType((v > 255 ? 510 - v : v) * full / 255);
            }
    }
    return bitmap;
}

// Sample c of pixel (x, y) of any integer bitmap, scaled to 8 bits; -1 where it has none.
int sample8(const CqvBitmapBase& bitmap, int x, int y, int c)
{
    if (auto* b = CqvBitmapT<RGBA8>::castFrom(&bitmap)) return b->getLineRef(y)[x][c];
    if (auto* b = CqvBitmapT<G8>::castFrom(&bitmap)) return c == 0 ? b->getLineRef(y)[x][0] : -1;
    if (auto* b = CqvBitmapT<RGBA16>::castFrom(&bitmap)) return b->getLineRef(y)[x][c] / 257;
    if (auto* b = CqvBitmapT<RGB16>::castFrom(&bitmap)) return c < 3 ? b->getLineRef(y)[x][c] / 257 : -1;
    if (auto* b = CqvBitmapT<G16>::castFrom(&bitmap)) return c == 0 ? b->getLineRef(y)[x][0] / 257 : -1;
    return -1;
}

// The largest difference over the first `channels` channels; -1 when the sizes differ.
int largestDifference(const CqvBitmapBase& saved, const CqvBitmapBase* loaded, int channels)
{
    if (!loaded || loaded->getWidth() != saved.getWidth() || loaded->getHeight() != saved.getHeight())
        return -1;
    int largest = 0;
    for (int y = 0; y < saved.getHeight(); ++y)
        for (int x = 0; x < saved.getWidth(); ++x)
            for (int c = 0; c < channels; ++c) {
                const int a = sample8(saved, x, y, c);
                const int b = sample8(*loaded, x, y, c);
                if (a < 0 || b < 0) return -1;
                largest = qMax(largest, qAbs(a - b));
            }
    return largest;
}

QByteArray profileBytesOf(const CqvProfileBase& profile)
{
    CqvProfileBase copy = profile;
    CqvMemBufferT<uchar> bytes;
    if (!copy.isValid() || !copy.loadIntoMemory() || !copy.copyBytesTo(bytes)) return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.length()));
}

QString tool(const QString& program, const QStringList& arguments)
{
    QString output;
    NqvTestEnv::runTool(program, arguments, &output);
    return output;
}

// What a format keeps of a save, by its nature or by the system's own rules.
enum class EqvResolutionKept
{
    Both, // each axis as saved
    Larger, // one capture resolution: the larger value on both axes
    PerMetre, // whole pixels per metre: within 0.013 dpi
};

struct SqvKeeps
{
    bool profile; // the profile's bytes, byte for byte
    bool exif; // the Exif block's texts (the maker here)
    bool iptc; // the IPTC record
    bool xmpIptc; // the XMP mirror of the IPTC record
    bool xmpScanFrames; // the program's own XMP (the scan frames)
    bool infrared; // the infrared image beside the main one
    EqvResolutionKept resolution;
};

struct SqvFormatCase
{
    const char* name;
    int type;
    const char* extension;
    std::function<std::unique_ptr<CqvBitmapBase>(int seed)> make;
    bool withInfrared;
    int channels; // compared channels
    int tolerance; // largest sample difference (8-bit scale) a lossy writer may leave
    SqvKeeps keeps;
};

// The four variants lengthen every item by one byte a step, so that each stored item is met
// with an odd and an even size.
struct SqvItems
{
    int profileSize;
    int makeLength;
    int captionLength;
    int framesLength;
};

CqvIptc iptcWithCaption(int length)
{
    CqvParameterSet fields;
    QString caption;
    for (int i = 0; i < length; ++i) caption += QChar(QLatin1Char(char('a' + i % 26)));
    fields.setValue("IPTCCaption", caption);
    fields.setValue("IPTCCity", QStringLiteral("Lindau"));
    fields.setValue("IPTCKeywordCount", 2);
    fields.setValue(
        "IPTCKeywords", CqvIptc::makeKeywordBuffer({QStringLiteral("slide"), QStringLiteral("1972")}));
    CqvIptc iptc;
    iptc.setFromParameterSet(fields);
    return iptc;
}

// Applies the items to a bitmap: a profile of the size, a maker text, a caption and the scan
// frames of the lengths.
void giveItems(CqvBitmapBase& bitmap, const SqvItems& items, bool withInfrared)
{
    const QByteArray icc = paddedProfileBytes(items.profileSize);
    CqvProfileICM2 profile;
    profile.setFromMemory(icc.constData(), quint32(icc.size()));
    bitmap.setProfile(profile);
    CqvExif exif;
    exif.setStringByTag(kMakeTag, QString(items.makeLength, QLatin1Char('m')));
    // The reader looks for an infrared image only in a raw scan, as its maker note says.
    if (withInfrared) exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    bitmap.setExif(exif);
    bitmap.setIptc(iptcWithCaption(items.captionLength));
    CqvParameterSet parameters = bitmap.getParameterSet();
    parameters.setValue("QuorraRAWTagData", QString(items.framesLength, QLatin1Char('f')));
    bitmap.setParameterSet(parameters);
    bitmap.setResolution(qMakePair(300.0, 600.0));
}

const SqvFormatCase formatCases[] = {
    {"TIFF with infrared", kTypeTIFF, "tif",
        [](int seed) { return picture<RGB16>(41, 23, EqvColorMode_RGB, seed); }, true, 3, 0,
        {true, true, true, true, true, true, EqvResolutionKept::Both}},
    // An 8-bit TIFF has no infrared directory.
    {"TIFF", kTypeTIFF, "tif", [](int seed) { return picture<RGBA8>(41, 23, EqvColorMode_RGB, seed); }, false,
        3, 0, {true, true, true, true, true, false, EqvResolutionKept::Both}},
    {"JPEG", kTypeJPEG, "jpg", [](int seed) { return picture<RGBA8>(41, 23, EqvColorMode_RGB, seed); }, false,
        3, 12, {true, true, true, true, false, false, EqvResolutionKept::Both}},
    // Only the capture resolution box and the Exif pair hold a resolution, one value for both;
    // the Exif block holds the maker, model, sizes and resolution that the writer picks.
    {"JPEG 2000", kTypeJPEG2000, "jpf",
        [](int seed) { return picture<RGB16>(41, 23, EqvColorMode_RGB, seed); }, false, 3, 0,
        {true, true, true, true, true, false, EqvResolutionKept::Larger}},
    // The PSD writer stores no Exif resource.
    {"PSD", kTypePSD, "psd", [](int seed) { return picture<RGBA8>(41, 23, EqvColorMode_RGB, seed); }, false,
        3, 0, {true, false, true, true, false, false, EqvResolutionKept::Both}},
    // A BMP holds pixels and a resolution in pixels per metre, nothing else.
    {"BMP", kTypeBMP, "bmp", [](int seed) { return picture<RGBA8>(41, 23, EqvColorMode_RGB, seed); }, false,
        3, 0, {false, false, false, false, false, false, EqvResolutionKept::PerMetre}},
};

const SqvItems itemVariants[] = {
    {3001, 5, 11, 20},
    {3002, 6, 12, 21},
    {3003, 7, 13, 22},
    {3004, 8, 14, 23},
};

class ImageFileRoundTrip : public ::testing::Test
{
protected:
    QString plain(const QString& name) const { return m_folder.filePath(name); }
    QStringList leftovers() const
    {
        return QDir(m_folder.path()).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir m_folder;
};

// The stored size of each item as an outside tool reports it, to see both parities met.
struct SqvParities
{
    bool profile[2] = {false, false};
    bool iptc[2] = {false, false};
    bool xmp[2] = {false, false};
    bool make[2] = {false, false};
};

// The size of an image resource ("8BIM", id, an empty name) as stored in a PSD file or a
// JPEG's Photoshop segment; -1 when there is none.
int photoshopResourceSize(const QByteArray& bytes, quint16 id)
{
    const QByteArray signature = QByteArray("8BIM") + char(id >> 8) + char(id & 0xFF) + QByteArray(2, '\0');
    const int at = bytes.indexOf(signature);
    if (at < 0 || at + 12 > bytes.size()) return -1;
    return int(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 8));
}

// Sizes that `exiv2 -pS` gives for segments and boxes, or `tiffdump` for tags: the first match's
// length column, -1 when there is none.
int structureLength(const QString& structure, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(structure);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
} // namespace

TEST_F(ImageFileRoundTrip, EveryWriterKeepsWhatItsFormatHolds)
{
    const bool tools = NqvTestEnv::hasTool(QStringLiteral("exiv2"))
        && NqvTestEnv::hasTool(QStringLiteral("identify")) && NqvTestEnv::hasTool(QStringLiteral("tiffinfo"));
    if (!tools) GTEST_SKIP() << "exiv2, imagemagick or libtiff-tools missing";
    CqvImageFileList& list = CqvImageFileList::instance();
    for (const SqvFormatCase& format : formatCases) {
        SqvParities parities;
        for (int v = 0; v < int(std::size(itemVariants)); ++v) {
            const SqvItems& items = itemVariants[v];
            const QString label = QStringLiteral("%1, profile %2, make %3, caption %4, frames %5")
                                      .arg(QLatin1String(format.name))
                                      .arg(items.profileSize)
                                      .arg(items.makeLength)
                                      .arg(items.captionLength)
                                      .arg(items.framesLength);
            SCOPED_TRACE(label.toStdString());
            std::unique_ptr<CqvBitmapBase> bitmap = format.make(v);
            ASSERT_TRUE(bitmap);
            giveItems(*bitmap, items, format.withInfrared);
            std::unique_ptr<CqvBitmapBase> infrared
                = format.withInfrared ? picture<G16>(41, 23, EqvColorMode_Gray, v + 5) : nullptr;
            const QString file = plain(QStringLiteral("%1_%2.%3")
                                           .arg(int(&format - formatCases))
                                           .arg(v)
                                           .arg(QLatin1String(format.extension)));

            std::unique_ptr<CqvImageFileBase> writer(list.createImageFile(format.type));
            ASSERT_TRUE(writer);
            CqvLogCapture log;
            ASSERT_TRUE(infrared ? writer->saveBitmapIR(url(file), *bitmap, infrared.get())
                                 : list.saveBitmap(url(file), *bitmap, format.type));
            // A save that succeeds logs no failed metadata step.
            EXPECT_FALSE(log.text().contains(QLatin1String("Failed"))) << log.text().toStdString();
            EXPECT_FALSE(log.text().contains(QLatin1String("Error"))) << log.text().toStdString();
            EXPECT_TRUE(leftovers().isEmpty());
            EXPECT_EQ(list.getImageFileType(url(file), 0), format.type);

            // Pixels, through the list as the program loads them.
            std::unique_ptr<CqvBitmapBase> loaded(list.loadBitmap(url(file)));
            ASSERT_TRUE(loaded);
            const int difference = largestDifference(*bitmap, loaded.get(), format.channels);
            EXPECT_GE(difference, 0);
            EXPECT_LE(difference, format.tolerance);
            if (format.keeps.infrared) {
                std::unique_ptr<CqvImageFileBase> reader(list.createImageFile(format.type));
                std::unique_ptr<CqvBitmapBase> irLoaded(reader->loadBitmapIR(url(file), 0));
                ASSERT_TRUE(irLoaded);
                EXPECT_EQ(largestDifference(*infrared, irLoaded.get(), 1), 0)
                    << irLoaded->getPixelTypeId() << " " << irLoaded->getWidth();
            }

            // Profile bytes, by our reader and by ImageMagick's.
            // The bytes that were saved: a profile made again would carry another creation time.
            const QByteArray icc = profileBytesOf(bitmap->getProfile());
            ASSERT_EQ(icc.size(), items.profileSize);
            const QByteArray loadedIcc = profileBytesOf(loaded->getProfile());
            if (format.keeps.profile) {
                EXPECT_EQ(loadedIcc.size(), icc.size());
                EXPECT_TRUE(loadedIcc == icc);
                const QString extracted = file + QStringLiteral(".icc");
                QFile::remove(extracted);
                NqvTestEnv::runTool(QStringLiteral("convert"), {file + QStringLiteral("[0]"), extracted});
                // A PSD resource counts its pad byte in its size, so an outside reader takes an
                // odd profile with one zero byte behind it (the profile's own header tells its
                // length).
                const QByteArray outside = NqvTestEnv::readFile(extracted);
                const QByteArray expected = format.type == kTypePSD && icc.size() % 2 ? icc + '\0' : icc;
                EXPECT_TRUE(outside == expected) << "ImageMagick's copy: " << outside.size() << " bytes";
                parities.profile[icc.size() % 2] = true;
            } else {
                EXPECT_TRUE(loadedIcc.isEmpty());
            }

            // IPTC, by our reader (the head, as the file information shows it) and by Exiv2.
            const CqvBitmapHead head = list.loadImageInformation(url(file));
            const QString iptcText = tool(QStringLiteral("exiv2"), {QStringLiteral("-pi"), file});
            const QString caption = bitmap->getIptc().getText(kCaptionCode);
            if (format.keeps.iptc) {
                EXPECT_TRUE(head.getIptc() == bitmap->getIptc())
                    << head.getIptc().getText(kCaptionCode).toStdString() << " / keywords "
                    << head.getIptc().getKeywordCount();
                EXPECT_TRUE(iptcText.contains(caption)) << iptcText.toStdString();
                EXPECT_EQ(iptcText.count(QLatin1String("Iptc.Application2.Keywords")), 2)
                    << iptcText.toStdString();
            } else {
                EXPECT_TRUE(head.getIptc().isEmpty());
                EXPECT_FALSE(iptcText.contains(caption));
            }

            // Exif, by our reader and by Exiv2.
            const QString make = bitmap->getExif().getValueText(kMakeTag);
            const QString exifText = tool(QStringLiteral("exiv2"), {QStringLiteral("-pt"), file});
            if (format.keeps.exif) {
                EXPECT_EQ(loaded->getExif().getValueText(kMakeTag), make);
                EXPECT_TRUE(exifText.contains(QRegularExpression(
                    QStringLiteral("Exif.Image.Make +Ascii +%1 +%2\\n").arg(make.size() + 1).arg(make))))
                    << exifText.toStdString();
                parities.make[(make.size() + 1) % 2] = true;
            } else {
                EXPECT_FALSE(loaded->getExif().getValueText(kMakeTag) == make);
                EXPECT_FALSE(exifText.contains(make + QLatin1Char('\n')));
            }

            // XMP: the IPTC mirror and the scan frames, by Exiv2 (and the list's own reader).
            const QString xmpText = tool(QStringLiteral("exiv2"), {QStringLiteral("-px"), file});
            EXPECT_EQ(xmpText.contains(caption), format.keeps.xmpIptc) << xmpText.toStdString();
            QString frames;
            bitmap->getParameterSet().getString("QuorraRAWTagData", frames);
            EXPECT_EQ(xmpText.contains(
                          QRegularExpression(QStringLiteral("Xmp.Velmora.ScanFrames +XmpText +%1 +%2\\n")
                                                 .arg(frames.size())
                                                 .arg(frames))),
                format.keeps.xmpScanFrames)
                << xmpText.toStdString();
            QString framesRead;
            list.loadSingleXMPTag(url(file), std::string("Xmp.Velmora.ScanFrames"), framesRead);
            EXPECT_EQ(framesRead == frames, format.keeps.xmpScanFrames);

            // Resolution, by our reader and by ImageMagick's.
            const QString density = tool(
                QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%x %y %U"), file});
            switch (format.keeps.resolution) {
            case EqvResolutionKept::Both:
                EXPECT_DOUBLE_EQ(loaded->getResolutionX(), 300.0);
                EXPECT_DOUBLE_EQ(loaded->getResolutionY(), 600.0);
                EXPECT_DOUBLE_EQ(head.getResolutionX(), 300.0);
                EXPECT_DOUBLE_EQ(head.getResolutionY(), 600.0);
                EXPECT_TRUE(density.startsWith(QLatin1String("300 600 PixelsPerInch")))
                    << density.toStdString();
                break;
            case EqvResolutionKept::Larger:
                EXPECT_DOUBLE_EQ(loaded->getResolutionX(), 600.0);
                EXPECT_DOUBLE_EQ(loaded->getResolutionY(), 600.0);
                EXPECT_DOUBLE_EQ(head.getResolutionX(), 600.0);
                break;
            case EqvResolutionKept::PerMetre:
                EXPECT_NEAR(loaded->getResolutionX(), 300.0, 0.013);
                EXPECT_NEAR(loaded->getResolutionY(), 600.0, 0.013);
                EXPECT_NEAR(head.getResolutionY(), 600.0, 0.013);
                break;
            }

            // The stored sizes of the IPTC record and the XMP packet, as outside tools see them.
            const QByteArray bytes = NqvTestEnv::readFile(file);
            const QString structure = tool(QStringLiteral("exiv2"), {QStringLiteral("-pS"), file});
            int iimSize = -1;
            int xmpSize = -1;
            if (format.type == kTypeJPEG || format.type == kTypePSD) {
                iimSize = photoshopResourceSize(bytes, 1028);
                xmpSize = format.type == kTypePSD
                    ? photoshopResourceSize(bytes, 1060)
                    : structureLength(
                        structure, QStringLiteral("APP1 +\\| +(\\d+) \\| http://ns.adobe.com/xap"));
            } else if (format.type == kTypeJPEG2000) {
                iimSize = structureLength(structure, QStringLiteral("(\\d+) \\| uuid +\\| IPTC"));
                xmpSize = structureLength(structure, QStringLiteral("(\\d+) \\| uuid +\\| XMP"));
            } else if (format.type == kTypeTIFF) {
                QString dump;
                NqvTestEnv::runTool(QStringLiteral("tiffdump"), {file}, &dump);
                iimSize
                    = structureLength(dump, QStringLiteral("\\n33723 \\(0x83bb\\) \\S+ \\(\\d+\\) (\\d+)<"));
                xmpSize = structureLength(dump, QStringLiteral("\\n700 \\(0x2bc\\) \\S+ \\(\\d+\\) (\\d+)<"));
                QString info;
                NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {file}, &info);
                EXPECT_FALSE(info.contains(QLatin1String("Warning"), Qt::CaseInsensitive))
                    << info.toStdString();
            }
            if (format.keeps.iptc) {
                EXPECT_GT(iimSize, 0) << structure.toStdString();
                if (iimSize > 0) parities.iptc[iimSize % 2] = true;
            }
            if (format.keeps.xmpIptc) {
                EXPECT_GT(xmpSize, 0) << structure.toStdString();
                if (xmpSize > 0) parities.xmp[xmpSize % 2] = true;
            }
        }
        SCOPED_TRACE(format.name);
        if (format.keeps.profile) EXPECT_TRUE(parities.profile[0] && parities.profile[1]);
        if (format.keeps.iptc) EXPECT_TRUE(parities.iptc[0] && parities.iptc[1]);
        if (format.keeps.xmpIptc) EXPECT_TRUE(parities.xmp[0] && parities.xmp[1]);
        if (format.keeps.exif) EXPECT_TRUE(parities.make[0] && parities.make[1]);
    }
    EXPECT_TRUE(leftovers().isEmpty());
}

// The metadata steps of the JPEG and PSD writers let Exiv2 rewrite the finished file; a disk that
// fills up during that rewrite (the file-size limit stands in for it, just above the file as first
// written) breaks the step. The save must then fail and leave the target, or keep an image that
// still reads whole: never report success for a file that lost its pixels or its IPTC record.
TEST_F(ImageFileRoundTrip, AFullDiskDuringTheMetadataStepIsNoSuccess)
{
    if (!inFreshProcess()) return;
    CqvImageFileList& list = CqvImageFileList::instance();
    struct Case
    {
        const char* name;
        int type;
        const char* extension;
    };
    const Case cases[] = {{"JPEG", kTypeJPEG, "jpg"}, {"PSD", kTypePSD, "psd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CqvBitmapBase> bitmap = picture<RGBA8>(200, 150, EqvColorMode_RGB);
        giveItems(*bitmap, itemVariants[0], false);
        const CqvIptc iptc = bitmap->getIptc();
        // The size of the file as written before its metadata step.
        bitmap->setIptc(CqvIptc());
        const QString first = plain(QStringLiteral("first.%1").arg(QLatin1String(c.extension)));
        ASSERT_TRUE(list.saveBitmap(url(first), *bitmap, c.type));
        const qint64 written = QFileInfo(first).size();
        bitmap->setIptc(iptc);

        const QString target = plain(QStringLiteral("target.%1").arg(QLatin1String(c.extension)));
        ASSERT_TRUE(NqvTestEnv::writeFile(target, QByteArray("the previous image")));
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(written + 64);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        CqvLogCapture log;
        const bool ok = list.saveBitmap(url(target), *bitmap, c.type);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
        if (!ok) {
            EXPECT_EQ(NqvTestEnv::readFile(target), QByteArray("the previous image"));
            continue;
        }
        // A success holds every pixel, and the IPTC record or one line naming the file that lost it.
        std::unique_ptr<CqvBitmapBase> loaded(list.loadBitmap(url(target)));
        ASSERT_TRUE(loaded);
        EXPECT_LE(largestDifference(*bitmap, loaded.get(), 3), 12) << log.text().toStdString();
        if (NqvTestEnv::hasTool(QStringLiteral("identify")))
            EXPECT_EQ(
                NqvTestEnv::runTool(QStringLiteral("identify"), {QStringLiteral("-regard-warnings"), target}),
                0);
        if (list.loadImageInformation(url(target)).getIptc() != iptc) {
            const QStringList named = log.lines().filter(target);
            EXPECT_EQ(named.size(), 1) << log.text().toStdString();
            EXPECT_EQ(named.filter(QLatin1String("Failed to apply Iptc data")).size(), 1)
                << log.text().toStdString();
        }
    }
}
