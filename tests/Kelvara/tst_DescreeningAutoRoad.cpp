#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvFilterDescreening.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvKelvaraFixtures.h"
#include "qvModelHalftone.h"
#include "qvTestFreshProcess.h"
#include "qvTestProcessLists.h"

#include <QtCore/QDirIterator>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace NqvModelHalftone;

#ifdef QV_KELVARA_PROGRAM
namespace {
// The descreening alone, as the scanning program exports it: Auto, or the screen type Custom at
// a ruling.
SqvProcessParameters descreeningPreset(int ruling)
{
    SqvProcessParameters p;
    NqvTestProcessLists::addFilter(p, NqvControlId::qvDescreening);
    CqvParameterSet& set = p.filterList.back().second;
    set.setValue("DescreeningRaster", ruling > 0 ? 0 : 1);
    set.setValue("DescreeningPresets", ruling > 0 ? 0 : 1);
    set.setValue("DescreeningFrequency", ruling > 0 ? ruling : 133);
    set.setValue("DescreeningMulti", 5);
    set.setValue("DescreeningThreshold", 0);
    set.setValue("DescreeningSaturation", 0);
    return p;
}

QString folderName(int ruling)
{
    return ruling > 0 ? QStringLiteral("Custom %1").arg(ruling) : QStringLiteral("Auto");
}

QString fileName(const SqvScreen& s)
{
    return QStringLiteral("screen-%1-%2-%3.tif").arg(int(s.ruling)).arg(int(s.angle)).arg(int(s.resolution));
}

std::unique_ptr<CqvBitmapT<RGB16>> loadRgb16(const QString& path)
{
    std::unique_ptr<CqvBitmapBase> b(CqvImageFileList::instance().loadBitmap("file:" + path));
    if (!b || !CqvBitmapT<RGB16>::castFrom(b.get())) return nullptr;
    return std::unique_ptr<CqvBitmapT<RGB16>>(static_cast<CqvBitmapT<RGB16>*>(b.release()));
}

// The process log the colour server wrote below `dataHome`.
QString colourServerLog(const QString& dataHome)
{
    QString text;
    QDirIterator it(dataHome, {QStringLiteral("LogFile.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) text += QString::fromUtf8(NqvTestEnv::readFile(it.next()));
    return text;
}
} // namespace

// Printed pictures under 45 and 0 degree round-dot screens of 85 to 175 lpi, scanned at 600 and
// 1200 ppi, and of 85 to 133 lpi at 300 ppi, written as 16-bit TIFF files and dropped into the
// colour server's folders: one descreening with Auto, and one with the screen's own ruling set
// by hand. Auto finds each screen's ruling within 5 %, takes the screen at least 25 dB down and
// keeps the detail below the screen as the ruling set by hand keeps it. A picture without a
// screen comes back as it went in, and the log says once that there was no screen.
TEST(DescreeningAutoRoad, TheColourServerFindsEachScreenAndTakesItOut)
{
    if (!inFreshProcess()) return;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* sub : {"stage", "data", "share"}) ASSERT_TRUE(QDir(root.path()).mkpath(sub));
    ASSERT_TRUE(QDir(root.path()).mkdir("run")
        && QFile::setPermissions(
            root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    NqvSystem::setColourServerProgram(true);

    std::vector<SqvScreen> screens;
    for (double resolution : {300.0, 600.0, 1200.0})
        for (double ruling : {85.0, 133.0, 150.0, 175.0})
            for (double angle : {45.0, 0.0})
                if (resolution > 300.0 || ruling <= 133.0) screens.push_back({ruling, angle, resolution});
    const int rulings[] = {0, 85, 133, 150, 175};

    // The folders: the picture's colours as they come (no colour management), 16-bit TIFF out.
    SqvHotFolderCmsAttributes cms;
    cms.inputProfile.clear();
    cms.workingSpace.clear();
    cms.outputProfile.clear();
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    QStringList names;
    for (int ruling : rulings) {
        const QString name = folderName(ruling), sub = QStringLiteral("/%1").arg(ruling);
        for (const char* kind : {"in", "out", "err", "arc"})
            ASSERT_TRUE(QDir().mkpath(root.filePath(kind + sub)));
        ASSERT_TRUE(CqvXmlProcessingSettings::savePreset(name, descreeningPreset(ruling)));
        SqvHotFolderGeneralAttributes general;
        general.name = name;
        general.sourceFolder = root.filePath("in" + sub);
        general.destinationFolder = root.filePath("out" + sub);
        general.errorFolder = root.filePath("err" + sub);
        general.archiveFolder = root.filePath("arc" + sub);
        general.presetName = name;
        CqvHotFolder definition;
        definition.applyReadDefinition(general, cms, out, false);
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
        names.append(name);
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList(names);

    // The scans, written before the colour server starts; the one without a screen goes to Auto.
    const SqvScreen plain {133.0, 45.0, 600.0};
    const QString plainName = QStringLiteral("no-screen.tif");
    ASSERT_TRUE(CqvImageFileList::instance().saveBitmap(
        "file:" + root.filePath("stage/" + plainName), *scan(plain, false), 21));
    for (const SqvScreen& s : screens)
        ASSERT_TRUE(CqvImageFileList::instance().saveBitmap(
            "file:" + root.filePath("stage/" + fileName(s)), *scan(s), 21));

    QProcess kelvara;
    ASSERT_NO_FATAL_FAILURE(startColourServer(kelvara, root));
    ASSERT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));

    // Each file into Auto and into the folder of its own ruling; a copy lands under another
    // name first, so that no folder sees a file half written.
    QStringList expected {"arc/0/" + plainName};
    for (const SqvScreen& s : screens) {
        const QString staged = root.filePath("stage/" + fileName(s));
        const QString custom = QStringLiteral("/%1/").arg(int(s.ruling));
        ASSERT_TRUE(QFile::copy(staged, root.filePath("stage/copy.tmp")));
        ASSERT_TRUE(
            QFile::rename(root.filePath("stage/copy.tmp"), root.filePath("in" + custom + fileName(s))));
        ASSERT_TRUE(QFile::copy(staged, root.filePath("stage/copy.tmp")));
        ASSERT_TRUE(QFile::rename(root.filePath("stage/copy.tmp"), root.filePath("in/0/" + fileName(s))));
        expected << "arc" + custom + fileName(s) << "arc/0/" + fileName(s);
    }
    ASSERT_TRUE(QFile::copy(root.filePath("stage/" + plainName), root.filePath("stage/copy.tmp")));
    ASSERT_TRUE(QFile::rename(root.filePath("stage/copy.tmp"), root.filePath("in/0/" + plainName)));
    const bool filed = waitUntil(
        [&] {
            for (const QString& path : expected)
                if (!QFileInfo::exists(root.filePath(path))) return false;
            return true;
        },
        300000);
    QString said;
    shutDownColourServer(kelvara, root, &said);
    ASSERT_TRUE(filed) << said.toStdString();

    // The picture without a screen: unchanged, and said so once.
    {
        const auto sent = loadRgb16(root.filePath("stage/" + plainName));
        const auto back = loadRgb16(root.filePath("out/0/" + plainName));
        ASSERT_TRUE(sent && back) << said.toStdString();
        int worst = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                worst = std::max(worst,
                    std::abs(int(back->getLineRef(y).get()[x][1]) - int(sent->getLineRef(y).get()[x][1])));
        EXPECT_LE(worst, 1);
        const QString log = colourServerLog(root.filePath("data"));
        // (The folder's trial run of its chain on a tiny picture says so of that one.)
        EXPECT_EQ(log.count(QStringLiteral("No screen found in the picture of 512 x 512 pixels")), 1)
            << log.toStdString();
    }

    std::printf("%-28s %9s %9s %9s %8s %8s\n", "screen", "ruling", "Auto dB", "hand dB", "Auto", "by hand");
    CqvFilterDescreening detector("qvDescreening", nullptr);
    for (const SqvScreen& s : screens) {
        const auto sent = loadRgb16(root.filePath("stage/" + fileName(s)));
        const auto automatic = loadRgb16(root.filePath("out/0/" + fileName(s)));
        const auto byHand
            = loadRgb16(root.filePath(QStringLiteral("out/%1/").arg(int(s.ruling)) + fileName(s)));
        ASSERT_TRUE(sent && automatic && byHand) << s.name();
        const auto truth = scan(s, false);
        // What the server's Auto took the ruling to be: the detection on the file it read.
        const double ruling = detector.detectScreenFrequency(sent.get()) * s.resolution;
        const double autoDb = screenLeftDb(*sent, *automatic, s), handDb = screenLeftDb(*sent, *byHand, s);
        const double autoDetail = detailKept(*automatic, *truth, s),
                     handDetail = detailKept(*byHand, *truth, s);
        std::printf("%-28s %9.1f %9.1f %9.1f %8.2f %8.2f\n", s.name().c_str(), ruling, autoDb, handDb,
            autoDetail, handDetail);
        EXPECT_NEAR(ruling, s.ruling, 0.05 * s.ruling) << s.name();
        EXPECT_LE(autoDb, -25.0) << s.name();
        EXPECT_NEAR(autoDetail, handDetail, 0.05) << s.name();
    }
}
#endif
