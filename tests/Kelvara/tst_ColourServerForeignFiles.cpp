// Files that other programs wrote, through a hot folder with the default colour settings:
// CMYK pictures that carry their own profile, and RGB pictures with transparency. The files
// are made by outside tools (Little CMS's tificc, ImageMagick, Argyll's colprof for the CMYK
// profile), and the results are judged against those tools' own conversions.
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvKelvaraFixtures.h"
#include "qvPrintProfile.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// A hot folder of the default colour settings (embedded profiles preferred, sRGB in, eciRGB v2
// to work in, sRGB out), 8-bit TIFF results, as a user sets one up.
class CqvForeignFilesFolder
{
public:
    explicit CqvForeignFilesFolder(const QString& name) : mName(name)
    {
        EXPECT_TRUE(CqvXmlProcessingSettings::savePreset(name, SqvProcessParameters()));
        SqvHotFolderGeneralAttributes general = dirs.general(name);
        general.presetName = name;
        SqvHotFolderExportAttributes out;
        out.fileType = 21;
        out.bitDepth = 8;
        CqvHotFolder definition;
        definition.applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), out, false);
        EXPECT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
        CqvHotFolderOptions::instance().setActiveHotFolderList({name});
        CqvHotFolderController& controller = CqvHotFolderController::instance();
        controller.reloadPresets();
        controller.loadHotFolders();
        for (CqvHotFolder* f : controller.hotFolders())
            if (f->name() == name) folder = f;
        EXPECT_TRUE(QDir().mkpath(stage) && QDir().mkpath(judge));
    }

    ~CqvForeignFilesFolder()
    {
        if (!folder) return;
        folder->setActive(false, false);
        waitUntil([this] { return folder->state() == CqvHotFolder::EqvState_Stopped; }, NqvTestEnv::kPatienceMs);
        CqvHotFolderController::instance().removeHotFolder(folder);
        delete folder;
        QFile::remove(CqvXMLHotFolder::filePath(mName));
        QFile::remove(CqvXmlProcessingSettings::presetFilePath(mName));
        CqvHotFolderOptions::instance().setActiveHotFolderList({});
    }

    // Moves the staged files into the source folder whole and waits until every one is done.
    bool process(const QStringList& staged)
    {
        const int before = folder->finishedCount();
        for (const QString& path : staged)
            if (!QFile::rename(path, dirs.source + "/" + QFileInfo(path).fileName())) return false;
        return waitUntil(
            [&] { return folder->finishedCount() == before + staged.size() && !folder->isBusy(); }, 180000);
    }

    SqvHotFolderDirs dirs;
    // where the files are made before they are dropped, and where the references are kept
    QString stage = dirs.root.filePath("stage");
    QString judge = dirs.root.filePath("judge");
    CqvHotFolder* folder = nullptr;

private:
    QString mName;
};

// The 8-bit RGB numbers of a picture as ImageMagick reads them, without any colour conversion;
// empty when it cannot.
QByteArray rgbNumbers(const QString& path, QSize* size = nullptr)
{
    QString printed;
    if (NqvTestEnv::runTool("identify", {"-format", "%w %h", path}, &printed) != 0) return QByteArray();
    const QStringList sides = printed.trimmed().split(' ');
    if (sides.size() != 2) return QByteArray();
    if (size) *size = QSize(sides[0].toInt(), sides[1].toInt());
    const QString raw = path + ".rgb";
    if (NqvTestEnv::runTool("convert", {path, "-depth", "8", "rgb:" + raw}) != 0) return QByteArray();
    return NqvTestEnv::readFile(raw);
}

// The mean CIEDE2000 between two pictures of sRGB numbers of one size, and the largest in
// `largest`; a large value when they differ in size.
double meanDeltaE00(const QByteArray& a, const QByteArray& b, double* largest = nullptr)
{
    if (largest) *largest = 1000.0;
    if (a.isEmpty() || a.size() != b.size() || a.size() % 3 != 0) return 1000.0;
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    const int pixels = a.size() / 3;
    std::vector<cmsCIELab> labA(static_cast<size_t>(pixels));
    std::vector<cmsCIELab> labB(static_cast<size_t>(pixels));
    cmsDoTransform(toLab, a.constData(), labA.data(), cmsUInt32Number(pixels));
    cmsDoTransform(toLab, b.constData(), labB.data(), cmsUInt32Number(pixels));
    double sum = 0.0;
    double most = 0.0;
    for (int i = 0; i < pixels; ++i) {
        const double e = cmsCIE2000DeltaE(&labA[size_t(i)], &labB[size_t(i)], 1.0, 1.0, 1.0);
        sum += e;
        most = std::max(most, e);
    }
    if (largest) *largest = most;
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return sum / pixels;
}

// The largest difference of one sample between two pictures of one size; 256 when they differ
// in size.
int largestDifference(const QByteArray& a, const QByteArray& b)
{
    if (a.isEmpty() || a.size() != b.size()) return 256;
    int largest = 0;
    for (int i = 0; i < a.size(); ++i) largest = qMax(largest, std::abs(int(uchar(a[i])) - int(uchar(b[i]))));
    return largest;
}

// Whether a JPEG file holds Adobe's APP14 marker, the one that says its CMYK samples are inverted.
bool hasAdobeMarker(const QString& path)
{
    const QByteArray bytes = NqvTestEnv::readFile(path);
    for (int i = 2; i + 4 <= bytes.size() && uchar(bytes[i]) == 0xff;) {
        const uchar marker = uchar(bytes[i + 1]);
        const int length = (uchar(bytes[i + 2]) << 8) | uchar(bytes[i + 3]);
        if (marker == 0xee && bytes.mid(i + 4, 5) == "Adobe") return true;
        if (marker == 0xda) break;
        i += 2 + length;
    }
    return false;
}

// The picture the files are made from: hues and greys across the gamut of print, 96 x 64.
bool writeTestPicture(const QString& path)
{
    return NqvTestEnv::runTool("convert", {"-size", "96x64", "gradient:red-blue", "(", "-size", "64x96",
                                              "gradient:yellow-black", "-rotate", "90", ")", "-compose", "multiply",
                                              "-composite", "-depth", "8", "-type", "TrueColor", "-compress", "none", path})
        == 0;
}

class ColourServerForeignFiles : public ::testing::Test
{
protected:
    // One CMYK printing profile for all cases.
    static void SetUpTestSuite()
    {
        sProfiles.reset(new QTemporaryDir);
        sCmykProfile = NqvPrintProfile::makeFogra39(sProfiles->path());
    }
    static void TearDownTestSuite() { sProfiles.reset(); }

    void SetUp() override
    {
        for (const char* tool : {"tificc", "convert", "identify"})
            if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    }

    static std::unique_ptr<QTemporaryDir> sProfiles;
    static QString sCmykProfile;
};
std::unique_ptr<QTemporaryDir> ColourServerForeignFiles::sProfiles;
QString ColourServerForeignFiles::sCmykProfile;
} // namespace

// CMYK pictures that carry the profile they were separated with: each comes out converted with
// that profile, as Little CMS converts it, and none is refused. The same picture without its
// profile is still taken.
TEST_F(ColourServerForeignFiles, CmykWithItsOwnProfileIsConvertedThroughIt)
{
    if (sCmykProfile.isEmpty()) GTEST_SKIP() << "colprof and icc-profiles-free's FOGRA39 data are needed";
    CqvForeignFilesFolder run("ForeignCmyk");
    ASSERT_TRUE(run.folder);
    const QString& stage = run.stage;
    const QString& judge = run.judge;
    const QString picture = judge + "/picture.tif";
    ASSERT_TRUE(writeTestPicture(picture));
    const QString srgb = QStringLiteral("/usr/share/color/icc/sRGB.icc");

    struct SqvCase
    {
        const char* name;
        // makes the file in the staging folder and Little CMS's sRGB reference in the judge's
        QStringList make;
        QStringList reference;
    };
    const QString p = "-o" + sCmykProfile;
    const std::vector<SqvCase> cases = {
        {"tificc8", {"tificc", p, "-e", picture, stage + "/tificc8.tif"},
            {"tificc", stage + "/tificc8.tif", judge + "/tificc8.tif"}},
        {"tificc16", {"tificc", "-w16", p, "-e", picture, stage + "/tificc16.tif"},
            {"tificc", "-w8", stage + "/tificc16.tif", judge + "/tificc16.tif"}},
        // ImageMagick writes CMYK JPEG with Adobe's marker and inverted samples; its samples,
        // decoded into a TIFF of their own, are converted by tificc for the reference
        {"magick", {"convert", picture, "-profile", srgb, "-profile", sCmykProfile, "-quality", "95", stage + "/magick.jpg"},
            {"convert", stage + "/magick.jpg", "-compress", "none", judge + "/magick-cmyk.tif"}},
    };
    QStringList staged;
    for (const SqvCase& c : cases) {
        ASSERT_EQ(NqvTestEnv::runTool(c.make.first(), c.make.mid(1)), 0) << c.name;
        ASSERT_EQ(NqvTestEnv::runTool(c.reference.first(), c.reference.mid(1)), 0) << c.name;
        staged << stage + "/" + QFileInfo(c.make.last()).fileName();
    }
    ASSERT_TRUE(hasAdobeMarker(stage + "/magick.jpg"));
    ASSERT_EQ(NqvTestEnv::runTool("tificc", {judge + "/magick-cmyk.tif", judge + "/magick.tif"}), 0);
    // the same separation without the profile
    ASSERT_EQ(NqvTestEnv::runTool("tificc", {p, picture, stage + "/untagged.tif"}), 0);
    staged << stage + "/untagged.tif";
    for (const QString& path : staged)
        if (!path.endsWith(".jpg"))
            ASSERT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%[colorspace]", path}).trimmed(), "CMYK") << path.toStdString();

    CqvLogCapture log;
    ASSERT_TRUE(run.process(staged));
    EXPECT_TRUE(QDir(run.dirs.error).entryList(QDir::Files).isEmpty()) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("not compatible")) << log.text().toStdString();
    for (const SqvCase& c : cases) {
        const QString result = run.dirs.destination + "/" + c.name + ".tif";
        QSize size;
        const QByteArray ours = rgbNumbers(result, &size);
        ASSERT_FALSE(ours.isEmpty()) << c.name << ": no result\n" << log.text().toStdString();
        EXPECT_EQ(size, QSize(96, 64)) << c.name;
        double most = 0.0;
        const double e = meanDeltaE00(ours, rgbNumbers(judge + "/" + c.name + ".tif"), &most);
        std::printf("%s: CIEDE2000 to Little CMS's conversion with the file's profile: mean %.3f, largest %.3f\n", c.name, e, most);
        RecordProperty(std::string(c.name) + "MeanDeltaE00", std::to_string(e));
        RecordProperty(std::string(c.name) + "LargestDeltaE00", std::to_string(most));
        EXPECT_LT(e, 1.0) << c.name << "\n" << log.text().toStdString();
        // no colour far off: the 8-bit files pass through the working space in 8 bits
        EXPECT_LT(most, 2.3) << c.name;
        EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%[icc:description]", result}).trimmed(),
            "sRGB IEC61966-2.1")
            << c.name;
    }
    EXPECT_TRUE(QFileInfo::exists(run.dirs.destination + "/untagged.tif"));
}

// An RGB picture with transparency, written by ImageMagick with associated (premultiplied) and
// with unassociated alpha: both come out as the same picture flattened onto white by ImageMagick
// comes out of the same folder, and the log tells once per file that the transparency was
// flattened.
TEST_F(ColourServerForeignFiles, TransparencyComesOutAsItShowsOverWhite)
{
    CqvForeignFilesFolder run("ForeignAlpha");
    ASSERT_TRUE(run.folder);
    const QString& stage = run.stage;
    const QString& judge = run.judge;
    // colour across the width, transparency from opaque at the top to clear at the bottom, and
    // a fully transparent block whose stored colour is black
    const QString png = judge + "/rgba.png";
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "80x60", "gradient:red-blue", "-rotate", "90", "-resize", "80x60!",
                                                 "-fill", "black", "-draw", "rectangle 0,0 15,15", "(", "-size", "80x60",
                                                 "gradient:white-black", "-fill", "black", "-draw", "rectangle 0,0 15,15",
                                                 ")", "-alpha", "off", "-compose", "copy_opacity", "-composite", png}),
        0);
    ASSERT_EQ(NqvTestEnv::runTool("convert", {png, "-background", "white", "-alpha", "remove", "-alpha", "off",
                                                 "-depth", "8", judge + "/over-white.tif"}),
        0);
    const QStringList staged = {stage + "/associated.tif", stage + "/unassociated.tif", stage + "/unassociated16.tif"};
    ASSERT_EQ(NqvTestEnv::runTool("convert", {png, "-define", "tiff:alpha=associated", "-depth", "8", staged[0]}), 0);
    ASSERT_EQ(NqvTestEnv::runTool("convert", {png, "-define", "tiff:alpha=unassociated", "-depth", "8", staged[1]}), 0);
    ASSERT_EQ(NqvTestEnv::runTool("convert", {png, "-define", "tiff:alpha=unassociated", "-depth", "16", "-compress",
                                                 "lzw", staged[2]}),
        0);
    const QStringList kinds = {"assoc-alpha", "unassoc-alpha", "unassoc-alpha"};
    for (int i = 0; i < staged.size(); ++i)
        ASSERT_TRUE(NqvTestEnv::toolOutput("tiffinfo", {staged[i]}).contains("Extra Samples: 1<" + kinds[i] + ">"))
            << staged[i].toStdString();

    // the picture ImageMagick flattened, through the same folder: what the chain makes of the
    // picture as it shows over white
    ASSERT_TRUE(QFile::copy(judge + "/over-white.tif", stage + "/flattened.tif"));
    CqvLogCapture log;
    ASSERT_TRUE(run.process(staged + QStringList {stage + "/flattened.tif"}));
    EXPECT_TRUE(QDir(run.dirs.error).entryList(QDir::Files).isEmpty()) << log.text().toStdString();
    const QByteArray reference = rgbNumbers(run.dirs.destination + "/flattened.tif");
    ASSERT_EQ(reference.size(), 80 * 60 * 3);
    for (const QString& path : staged) {
        const QString name = QFileInfo(path).fileName();
        const QByteArray ours = rgbNumbers(run.dirs.destination + "/" + name);
        ASSERT_FALSE(ours.isEmpty()) << name.toStdString() << ": no result\n" << log.text().toStdString();
        // ImageMagick rounds its premultiplied samples and its flattening once each; held to
        // the same picture, the kinds of alpha give the same picture
        EXPECT_LE(largestDifference(ours, reference), 2) << name.toStdString();
        // the transparent block shows white, not the black stored under it
        EXPECT_GE(uchar(ours[0]), 252) << name.toStdString();
        EXPECT_EQ(log.text().count(QRegularExpression("transparency of \\S*/" + QRegularExpression::escape(name)
                      + " .* was flattened onto white")),
            1)
            << name.toStdString() << "\n"
            << log.text().toStdString();
    }
}
