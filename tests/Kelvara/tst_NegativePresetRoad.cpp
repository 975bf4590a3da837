#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrameInfo.h"
#include "Window/qvInstanceMessage.h"
#include "qvChainRun.h"
#include "qvKelvaraFixtures.h"
#include "qvLeakSuppressionList.h"
#include "qvModelFilm.h"
#include "qvModelNegative.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace NqvModelNegative;
using NqvTestPixels::RGB16;

namespace {
using NqvChainRun::convertedTo;
using NqvChainRun::runLists;

// The program's final scan of a colour negative with its default processing and the automatic
// analysis, shown in the output space (the colour server's); `exported` is the processing after
// that run, as the program exports it. Null when the run failed.
std::unique_ptr<CqvBitmapBase> finalScanOfANegative(const CqvBitmapBase& negative, const CqvProfileBase& working,
    const CqvProfileBase& output, SqvProcessParameters& exported)
{
    const CqvProcessAndFilterListFactory factory(
        CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmNegative, false, QString()), nullptr);
    CqvProcessList list = factory.createDefaultProcessList();
    CqvFilterSettingsList filters = factory.createDefaultFilterList();
    EXPECT_TRUE(NqvProcessList::hasProcessItem(NqvControlId::qvTonaquist, list));
    EXPECT_TRUE(NqvProcessList::hasProcessItem(NqvControlId::qvCMSInToWork, list));
    CqvParameterSet tonaquist = NqvProcessList::getFilterSettingsFromList(NqvControlId::qvTonaquist, filters);
    tonaquist.setValue("ForceExpansionDetection", true);
    NqvProcessList::setFilterSettingsInList(NqvControlId::qvTonaquist, filters, tonaquist);
    const std::unique_ptr<CqvBitmapBase> program = runLists(list, filters, negative, &exported);
    return program ? convertedTo(*program, working, output) : nullptr;
}

// The model negative as the program saves a negative unconverted: HDR scan, negative, not
// Kodachrome in its maker note.
void markAsUnconvertedNegative(CqvBitmapBase& negative)
{
    CqvExif exif;
    ASSERT_TRUE(exif.createQVMakerNot());
    exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49167, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49168, 0, int32_t(0));
    negative.setExif(exif);
    ASSERT_EQ(negative.getHead().getMakerNoteImageKind(), 3);
}

// Grey steps within a level, every pixel within 1.5 levels.
void expectTheSamePicture(const CqvBitmapBase& server, const CqvBitmapBase& program)
{
    const auto* p = CqvBitmapT<RGB16>::castFrom(&program);
    const auto* s = CqvBitmapT<RGB16>::castFrom(&server);
    ASSERT_TRUE(p && s);
    ASSERT_EQ(s->getSize(), p->getSize());
    for (int step = 0; step < kSteps; ++step)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(stepLevel(*s, step, c), stepLevel(*p, step, c), 1.0) << "step " << step << " channel " << c;
    double worst = 0.0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst,
                    std::abs(double(NqvTestBitmaps::pixel(*s, x, y)[c]) - double(NqvTestBitmaps::pixel(*p, x, y)[c])));
    EXPECT_LE(worst / 257.0, 1.5);
}
} // namespace

// A negative scanned in the program and saved unconverted, sent through the colour server with
// the preset the program exported for it: the server's result is the program's final scan in
// the server's output space. In a process of its own: the program's options and standard
// profiles are made once, with the folders of the first test that asks for them.
TEST(NegativePresetRoad, TheColourServerGivesTheProgramsPictureOfANegative)
{
    if (!inFreshProcess()) return;
    const CqvEngineList& engines = CqvEngineList::instance();
    const CqvProfileBase adobe = engines.getStandardProfile("Adobe1998");
    const CqvProfileBase srgb = engines.getStandardProfile("sRGB");
    if (!adobe.isValid() || !srgb.isValid()) GTEST_SKIP() << "no standard profiles installed";
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setCMSInternalProfile(adobe.getFilePath());
    options.setCMSInputMatch(1);
    ASSERT_EQ(options.getCMSInputMatch(), 1);
    ASSERT_TRUE(options.getCMSInternalProfile().isValid());

    auto negative = makeNegative();
    ASSERT_NO_FATAL_FAILURE(markAsUnconvertedNegative(*negative));

    // The program's final scan of a colour negative with its default processing and the
    // automatic analysis; what it exports is the processing after that run.
    SqvProcessParameters exported;
    const std::unique_ptr<CqvBitmapBase> program = finalScanOfANegative(*negative, adobe, srgb, exported);
    ASSERT_NE(program, nullptr);

    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Negative", exported));
    CqvHotFolderController::instance().reloadPresets();
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Negatives");
    general.presetName = "Negative";
    SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    cms.workingSpace = adobe.getFilePath();
    cms.outputProfile = srgb.getFilePath();
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    ASSERT_TRUE(folder->applyDefinition(general, cms, out));
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/negative.tif"));
    job.addInputConversion(*negative);
    // The negative's input is read in the standard space, as the program reads it.
    QString inProfile;
    NqvProcessList::getFilterSettingsFromList(NqvControlId::qvCMSInToWork, job.parameters()->filterList)
        .getString("InProfile", inProfile);
    EXPECT_TRUE(inProfile.endsWith(QFileInfo(adobe.getFilePath()).fileName())) << inProfile.toStdString();
    std::unique_ptr<CqvBitmapBase> server
        = runLists(job.parameters()->processList, job.parameters()->filterList, *negative);
    ASSERT_NE(server, nullptr);
    expectTheSamePicture(*server, *program);
}

#ifdef QV_KELVARA_PROGRAM
// The road on a new user's machine: the film profiles are only the installed ones (the
// user's own profile folder is empty). The program converts a negative with the installed
// standard film and exports the hot-folder preset; the colour server itself, started as the
// program starts it, takes the same negative dropped into its folder (working space Adobe RGB,
// output sRGB) and writes the program's picture in sRGB, film curve and all.
TEST(NegativePresetRoad, TheColourServerConvertsWithTheInstalledFilmProfiles)
{
    if (!inFreshProcess()) return;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* sub : {"in", "out", "err", "arc", "data", "share"}) ASSERT_TRUE(QDir(root.path()).mkpath(sub));
    ASSERT_TRUE(QDir(root.path()).mkdir("run")
        && QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The colour server's own folders, here as in the program started below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    NqvSystem::setColourServerProgram(true);
    const CqvEngineList& engines = CqvEngineList::instance();
    const CqvProfileBase adobe = engines.getStandardProfile("Adobe1998");
    const CqvProfileBase srgb = engines.getStandardProfile("sRGB");
    if (!adobe.isValid() || !srgb.isValid()) GTEST_SKIP() << "no standard profiles installed";
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setCMSInternalProfile(adobe.getFilePath());
    options.setCMSInputMatch(1);

    // The installed standard film: a curve that clearly brightens the mid tones, three sets.
    const QString installed = root.filePath("share/Quillmoor Labs/Velmora 8/Tonaquist/Films");
    ASSERT_TRUE(QDir().mkpath(installed));
    {
        std::vector<qint16> block {0, 0, 3};
        for (int set = 0; set < 3; ++set) {
            block.push_back(12);
            for (int i = 0; i < 12; ++i) {
                const double x = i / 11.0;
                const qint16 u = qint16(std::lround(1000.0 * x)), v = qint16(std::lround(1000.0 * std::pow(x, 0.5)));
                for (int c = 0; c < 3; ++c) {
                    block.push_back(u);
                    block.push_back(v);
                }
            }
        }
        ASSERT_EQ(block.size() * 2, 444u);
        CqvTonaquistProfile film(nullptr, 0, block.data(), block.size() * 2, EqvTonaquistByteOrder::Host);
        film.setKeys(QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("<Standard>"));
        ASSERT_TRUE(film.save());
        // ... moved out of the user's folder into the installed one
        const QString saved = getCustomProfilePath(film.getGroup(), film.getVendor(), film.getBrand(), film.getType());
        ASSERT_TRUE(QFile::rename(saved, installed + "/Standard.bin")) << saved.toStdString();
        ASSERT_TRUE(QDir(NqvSystem::getTonaquistFolder().mid(5)).removeRecursively());
    }
    // The program's start reads them as a new user's.
    CqvTonaquistProfileList& films = CqvSingleton<CqvTonaquistProfileList>::instance();
    films.loadProfilesFrom(root.filePath("share/Quillmoor Labs/Velmora 8/Tonaquist"));
    ASSERT_TRUE(films.findProfile("Other", "Other", "Other", "<Standard>"));

    auto negative = makeNegative();
    ASSERT_NO_FATAL_FAILURE(markAsUnconvertedNegative(*negative));
    const QString staged = root.filePath("negative.tif");
    ASSERT_TRUE(CqvImageFileList::instance().saveBitmap("file:" + staged, *negative, 21));
    std::unique_ptr<CqvBitmapBase> file(CqvImageFileList::instance().loadBitmap("file:" + staged));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->getHead().getMakerNoteImageKind(), 3);

    // The program's final scan with the automatic analysis, and the preset exported after it.
    SqvProcessParameters exported;
    const std::unique_ptr<CqvBitmapBase> program = finalScanOfANegative(*file, adobe, srgb, exported);
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Negative", exported));

    SqvHotFolderGeneralAttributes general;
    general.name = "Negatives";
    general.sourceFolder = root.filePath("in");
    general.destinationFolder = root.filePath("out");
    general.errorFolder = root.filePath("err");
    general.archiveFolder = root.filePath("arc");
    general.presetName = "Negative";
    SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    cms.workingSpace = adobe.getFilePath();
    cms.outputProfile = srgb.getFilePath();
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    {
        CqvHotFolder definition;
        definition.applyReadDefinition(general, cms, out, false);
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList({"Negatives"});

    QProcess kelvara;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    environment.insert("XDG_DATA_DIRS", root.filePath("share"));
    environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    ASSERT_TRUE(NqvTestEnv::writeFile(root.filePath("leaks.supp"), kLeakSuppressionList));
    environment.insert("LSAN_OPTIONS", "suppressions=" + root.filePath("leaks.supp") + ":print_suppressions=0");
    kelvara.setProcessEnvironment(environment);
    kelvara.setProcessChannelMode(QProcess::MergedChannels);
    kelvara.start(QStringLiteral(QV_KELVARA_PROGRAM), QStringList());
    ASSERT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(QFile::rename(staged, root.filePath("in/negative.tif")));
    const QString result = root.filePath("out/negative.tif");
    const bool written = waitUntil(
        [&] { return QFileInfo::exists(root.filePath("arc/negative.tif")) && !QFileInfo::exists(root.filePath("in/negative.tif")); },
        120000);
    QString output;
    shutDownColourServer(kelvara, root, &output);
    ASSERT_TRUE(written) << output.toStdString();
    ASSERT_TRUE(QFileInfo::exists(result)) << "filed, but no result: " << output.toStdString();

    std::unique_ptr<CqvBitmapBase> server(CqvImageFileList::instance().loadBitmap("file:" + result));
    ASSERT_TRUE(server);
    expectTheSamePicture(*server, *program);
}
#endif

namespace {
// The colour server's result of `negative` in a folder with the preset `presetName`, the
// folder's colour settings `cms` and 16-bit TIFF output, as its job runs the chain.
std::unique_ptr<CqvBitmapBase> serverResult(const QString& presetName, const CqvBitmapBase& negative,
    const SqvHotFolderCmsAttributes& cms = CqvHotFolder::defaultCmsAttributes())
{
    CqvHotFolderController::instance().reloadPresets();
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Negatives");
    general.presetName = presetName;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    EXPECT_TRUE(folder->applyDefinition(general, cms, out));
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/negative.tif"));
    job.addInputConversion(negative);
    return runLists(job.parameters()->processList, job.parameters()->filterList, negative);
}
} // namespace

// The framed negative (a border of unexposed film around two photographs and six grey steps),
// a film scan whose file does not say it is a negative. The program measures the film on its
// preview, the picture scaled down with Lanczos, and exports the preset after that; the colour
// server with that preset and with its own analysis of the whole picture (the same preset with
// the measurement asked for again) gives the film base black, the steps neutral, and one picture.
TEST(NegativePresetRoad, ThePresetMeasuredOnThePreviewGivesTheServersOwnPictureOfAFramedNegative)
{
    if (!inFreshProcess()) return;
    namespace F = NqvModelNegative::NqvFramed;
    const CqvEngineList& engines = CqvEngineList::instance();
    const CqvProfileBase adobe = engines.getStandardProfile("Adobe1998");
    const CqvProfileBase srgb = engines.getStandardProfile("sRGB");
    if (!adobe.isValid() || !srgb.isValid()) GTEST_SKIP() << "no standard profiles installed";
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setCMSInternalProfile(adobe.getFilePath());
    options.setCMSInputMatch(1);

    const auto negative = F::makeNegative();
    std::unique_ptr<CqvBitmapBase> preview(
        scaleBitmapWithKernel(negative.get(), CqvSizeT<int>(900, 600), true, true, EqvInterpolation_Lanczos3));
    ASSERT_TRUE(preview);
    SqvProcessParameters exported;
    ASSERT_NE(finalScanOfANegative(*preview, adobe, srgb, exported), nullptr);
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Measured on the preview", exported));
    CqvParameterSet tonaquist = NqvProcessList::getFilterSettingsFromList(NqvControlId::qvTonaquist, exported.filterList);
    bool autoMode = false;
    tonaquist.getValue("IsAutoMode", autoMode);
    EXPECT_TRUE(autoMode);
    tonaquist.setValue("ForceExpansionDetection", true);
    NqvProcessList::setFilterSettingsInList(NqvControlId::qvTonaquist, exported.filterList, tonaquist);
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Measured by the server", exported));

    const std::unique_ptr<CqvBitmapBase> withPreset = serverResult("Measured on the preview", *negative);
    const std::unique_ptr<CqvBitmapBase> ownAnalysis = serverResult("Measured by the server", *negative);
    ASSERT_TRUE(withPreset && ownAnalysis);
    const F::SqvReading preset = F::readPositive(*withPreset), own = F::readPositive(*ownAnalysis);
    std::cout << "the preset measured on the preview: " << F::describe(preset)
              << "\nthe server's own analysis: " << F::describe(own) << "\n";
    F::expectFilmBaseBlackAndStepsNeutral(preset, "the preset measured on the preview");
    F::expectFilmBaseBlackAndStepsNeutral(own, "the server's own analysis");
    F::expectTheSameReading(preset, own, 3.0, "the preset measured on the preview and the server's own analysis");
}

namespace {
template<class At>
std::unique_ptr<CqvBitmapBase> framedNegativeOf(At at)
{
    namespace F = NqvModelNegative::NqvFramed;
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(F::kWidth, F::kHeight, EqvColorMode_RGB);
    for (int y = 0; y < F::kHeight; ++y)
        for (int x = 0; x < F::kWidth; ++x)
            for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = at(x, y, c);
    return bitmap;
}

// The colour server's own analysis of `negative`: a preset that holds only the negative
// conversion, the installed standard film, the folder's colour defaults (output in sRGB).
std::unique_ptr<CqvBitmapBase> ownAnalysisWithTheInstalledFilm(const CqvBitmapBase& negative)
{
    CqvTonaquistProfileList& films = CqvSingleton<CqvTonaquistProfileList>::instance();
    films.loadProfilesFrom(QCoreApplication::applicationDirPath() + "/share/Quillmoor Labs/Velmora 8/Tonaquist");
    EXPECT_TRUE(films.findProfile("Other", "Other", "Other", "<Standard>"));
    EXPECT_TRUE(CqvXmlProcessingSettings::savePreset("Negative conversion", NqvModelFilm::negativeConversionPreset()));
    return serverResult("Negative conversion", negative);
}
} // namespace

// Real film (qvModelFilm.h), films A, B and G, through the colour server's own analysis, judged
// in sRGB, the space the folder writes: the grey steps' lightness, neutral steps, a black film
// base, no more clipping than the scene, and the photographs' colours as colourful as the
// scene's, not more.
TEST(NegativePresetRoad, TheColourServersOwnAnalysisGivesEachRealFilmItsScenesTones)
{
    if (!inFreshProcess()) return;
    if (!CqvEngineList::instance().getStandardProfile("Adobe1998").isValid()) GTEST_SKIP() << "no standard profiles installed";
    for (const NqvModelFilm::SqvFilm& film : {NqvModelFilm::kFilmA, NqvModelFilm::kFilmB, NqvModelFilm::kFilmG}) {
        const std::string road = std::string("film ") + film.name + ", the colour server";
        const auto negative = framedNegativeOf([&](int x, int y, int c) { return NqvModelFilm::sample(film, x, y, c); });
        const std::unique_ptr<CqvBitmapBase> positive = ownAnalysisWithTheInstalledFilm(*negative);
        ASSERT_NE(positive, nullptr) << road;
        const NqvModelFilm::SqvJudged judged = NqvModelFilm::judge(*positive, NqvModelFilm::EqvSpace::Srgb);
        std::cout << road << ": " << NqvModelFilm::describe(judged) << "\n";
        NqvModelFilm::expectTheScenesTones(judged, road);
    }
}

// The earlier model negative, whose density is linear in the scene's value, keeps a black film
// base and neutral rising steps with the installed standard film's curve.
TEST(NegativePresetRoad, TheEarlierModelNegativeKeepsABlackBaseAndNeutralStepsWithTheStandardFilm)
{
    if (!inFreshProcess()) return;
    namespace F = NqvModelNegative::NqvFramed;
    if (!CqvEngineList::instance().getStandardProfile("Adobe1998").isValid()) GTEST_SKIP() << "no standard profiles installed";
    const std::unique_ptr<CqvBitmapBase> positive
        = ownAnalysisWithTheInstalledFilm(*framedNegativeOf([](int x, int y, int c) { return F::sample(x, y, c); }));
    ASSERT_NE(positive, nullptr);
    const F::SqvReading reading = F::readPositive(*positive);
    std::cout << "the earlier model, the colour server: " << F::describe(reading) << "\n";
    F::expectFilmBaseBlackAndStepsNeutral(reading, "the earlier model through the colour server");
}
