// Roads of the colour server that files from elsewhere take: presets as an XML library writes
// them, a preset exported again while its folder runs, pictures that fail and files of kinds the
// folder does not take, and the program's own settings store found damaged. Each runs the
// server's real controller, folders and jobs in real folders, on files that outside tools wrote
// (Python, ImageMagick).
#include "Base/qvPreferences.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "qvKelvaraWindowFixture.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {
// Writes a preset with Python's ElementTree: the lists as given (an empty one as ElementTree
// writes it, "<FilterList />", or with `spelledOut` as an opening and a closing tag), none of
// them with `lists` false; with `grey` one colour-to-grey step.
bool writePresetWithPython(const QString& name, bool lists, bool grey = false, bool spelledOut = false)
{
    const QString script = QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
path, lists, grey, spelled = sys.argv[1], sys.argv[2] == "1", sys.argv[3] == "1", sys.argv[4] == "1"
root = ET.Element("ProcessingSettings")
ET.SubElement(root, "Version").text = "from elsewhere"
if lists:
    filters = ET.SubElement(root, "FilterList")
    steps = ET.SubElement(root, "ProcessList")
    if spelled:
        filters.text = steps.text = "\n"
    if grey:
        f = ET.SubElement(filters, "Filter")
        ET.SubElement(f, "CoreFilterID").text = "%f" % int.from_bytes(b"mzw0", "big")
        ET.SubElement(ET.SubElement(f, "FilterSettings"), "FilterName").text = "qvMzwr"
        s = ET.SubElement(steps, "ProcessItem")
        ET.SubElement(ET.SubElement(s, "InputImages"), "ListItem").text = "InputBitmap00"
        ET.SubElement(ET.SubElement(s, "OutputImages"), "ListItem").text = "OutputBitmap00"
        ET.SubElement(s, "FilterName").text = "qvMzwr"
ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)
)");
    return NqvTestEnv::runTool("python3", {"-c", script, CqvXmlProcessingSettings::presetFilePath(name),
                                              lists ? "1" : "0", grey ? "1" : "0", spelledOut ? "1" : "0"})
        == 0;
}

bool convert(const QStringList& arguments)
{
    return NqvTestEnv::runTool("convert", arguments) == 0;
}

// A colour picture as a TIFF of ImageMagick's, put into the folder by a rename as a copy
// program finishes.
bool dropColourTiff(const SqvHotFolderDirs& dirs, const QString& name)
{
    const QString staged = dirs.root.filePath(name);
    return convert({"-size", "300x200", "gradient:orange-navy", "-depth", "8", "-type", "TrueColor", staged})
        && QFile::rename(staged, dirs.source + "/" + name);
}

SqvHotFolderExportAttributes jpegOutput()
{
    SqvHotFolderExportAttributes out;
    out.fileType = 20;
    out.jpegQuality = 90;
    return out;
}

// A folder of the controller, as the window adds one, on the colour defaults, running.
CqvHotFolder* startFolder(SqvKelvaraWindow& w, const SqvHotFolderDirs& dirs, const QString& name,
    const QString& preset, const SqvHotFolderCmsAttributes& cms = CqvHotFolder::defaultCmsAttributes())
{
    SqvHotFolderGeneralAttributes general = dirs.general(name);
    general.presetName = preset;
    CqvHotFolder* folder = w.add(general);
    EXPECT_TRUE(folder->applyDefinition(general, cms, jpegOutput())) << folder->errorTexts().join('|').toStdString();
    folder->setActive(true, true);
    return folder;
}

// The largest difference between the channels of a pixel of the picture: 0 for grey.
int colourfulness(const QString& path)
{
    const QImage image(path);
    int most = -1;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) {
            const QRgb p = image.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p)),
                std::abs(qRed(p) - qBlue(p))});
        }
    return most;
}
} // namespace

// A preset whose lists are empty elements, as XML libraries and editors write an empty element
// ("<FilterList/>", Python's "<FilterList />"), or that has no lists at all, is an empty preset:
// its folder starts and turns a TIFF into a JPEG of the folder's type and size, applying no filter.
TEST(ColourServerRoads, APresetWithEmptyOrMissingListsTurnsATiffIntoAJpeg)
{
    for (const char* tool : {"python3", "convert", "identify"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    SqvKelvaraWindow w;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    ASSERT_TRUE(writePresetWithPython("ElementTree", true));
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlProcessingSettings::presetFilePath("EmptyTags"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProcessingSettings>\n\t<Version>8</Version>\n\t<FilterList/>\n"
        "\t<ProcessList/>\n</ProcessingSettings>\n"));
    ASSERT_TRUE(writePresetWithPython("NoLists", false));
    // The document element alone, as an editor writes an empty preset.
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlProcessingSettings::presetFilePath("EmptyRoot"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProcessingSettings/>\n"));
    ASSERT_TRUE(NqvTestEnv::readFile(CqvXmlProcessingSettings::presetFilePath("ElementTree")).contains("<FilterList />"));
    controller.reloadPresets();
    for (const char* preset : {"ElementTree", "EmptyTags", "NoLists", "EmptyRoot"}) {
        SCOPED_TRACE(preset);
        EXPECT_TRUE(controller.presetDamage(preset).isEmpty()) << controller.presetDamage(preset).toStdString();
        ASSERT_TRUE(controller.presetParameters(preset));
        EXPECT_TRUE(controller.presetParameters(preset)->filterList.empty());
        SqvHotFolderDirs dirs;
        CqvHotFolder* folder = startFolder(w, dirs, QStringLiteral("On%1").arg(preset), preset);
        ASSERT_EQ(folder->state(), CqvHotFolder::EqvState_Active) << folder->errorTexts().join('|').toStdString();
        ASSERT_TRUE(dropColourTiff(dirs, "picture.tif"));
        ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 1 && !folder->isBusy(); }, 60000));
        const QString result = dirs.destination + "/picture.jpg";
        EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%m %wx%h", result}), "JPEG 300x200");
        // no filter: the colours stay
        EXPECT_GT(colourfulness(result), 100);
        EXPECT_TRUE(QDir(dirs.error).isEmpty());
        folder->setActive(false, false);
        ASSERT_TRUE(waitUntil([folder] { return !folder->isBusy(); }, NqvTestEnv::kPatienceMs));
    }
}

// The scanning program exports a preset again under its name while a folder runs on it and tells
// the server to reload: the next pictures of that folder are made with the new preset; the
// picture made before keeps what the old one made of it. A picture waiting for its turn while
// its folder cannot file for a moment takes the preset it finds when its turn comes, and the
// reload does not turn that moment into a fault of the folder: it goes on once it can file.
TEST(ColourServerRoads, APresetChangedAndReloadedWhileItsFolderRunsIsUsedForTheNextPictures)
{
    for (const char* tool : {"python3", "convert"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    SqvKelvaraWindow w;
    ASSERT_TRUE(writePresetWithPython("Changing", true, false, true));
    CqvHotFolderController::instance().reloadPresets();
    SqvHotFolderDirs dirs;
    CqvHotFolder* folder = startFolder(w, dirs, "Changing", "Changing");
    ASSERT_EQ(folder->state(), CqvHotFolder::EqvState_Active) << folder->errorTexts().join('|').toStdString();
    ASSERT_TRUE(dropColourTiff(dirs, "before.tif"));
    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 1 && !folder->isBusy(); }, 60000));
    EXPECT_GT(colourfulness(dirs.destination + "/before.jpg"), 100);

    // the export: the file written anew, then the message the scanning program sends
    ASSERT_TRUE(writePresetWithPython("Changing", true, true));
    w.interface->slotShowAndReload();
    ASSERT_TRUE(dropColourTiff(dirs, "after.tif"));
    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 2 && !folder->isBusy(); }, 60000));
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    EXPECT_LE(colourfulness(dirs.destination + "/after.jpg"), 3);
    EXPECT_GT(colourfulness(dirs.destination + "/before.jpg"), 100);

    // a picture that waits (its archive folder cannot be written for a while) when the preset is
    // exported again is made with the preset it finds when its turn comes
    {
        CqvLockedFolder locked(dirs.archive);
        ASSERT_TRUE(locked.isLocked());
        ASSERT_TRUE(dropColourTiff(dirs, "waiting.tif"));
        ASSERT_TRUE(waitUntil([folder] { return folder->isBlocked() && folder->pendingCount() == 1; },
            NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(writePresetWithPython("Changing", true, false, true));
        w.interface->slotShowAndReload();
    }
    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 3 && !folder->isBusy(); }, 60000));
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    EXPECT_GT(colourfulness(dirs.destination + "/waiting.jpg"), 100);
}

// A picture that fails goes to the error folder with a text beside it that says, in words a user
// understands, what went wrong and why, with the reason the log has: a TIFF of 32-bit floats, a
// PNG under a TIFF's name, a TIFF whose data is noise, a step of the chain that fails (a folder's
// output profile that is no profile, after a picture of another folder was made).
TEST(ColourServerRoads, EachFailureSaysWhyInTheErrorFolder)
{
    for (const char* tool : {"python3", "convert", "tiffinfo"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    SqvKelvaraWindow w;
    struct Case
    {
        const char* name;
        QStringList convertArguments; // empty: bytes of its own
        const char* said;
        const char* logged;
        bool brokenProfile;
    };
    // A picture made first through the folder's colour steps: the damaged profile later must
    // not be taken for a profile the process has converted through before.
    {
        SqvHotFolderDirs dirs;
        CqvHotFolder* folder = startFolder(w, dirs, QStringLiteral("Works"), QString());
        ASSERT_EQ(folder->state(), CqvHotFolder::EqvState_Active) << folder->errorTexts().join('|').toStdString();
        ASSERT_TRUE(dropColourTiff(dirs, "good.tif"));
        ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 1 && !folder->isBusy(); }, 60000));
        ASSERT_TRUE(QDir(dirs.error).isEmpty());
        ASSERT_TRUE(QFileInfo::exists(dirs.destination + "/good.jpg"));
        folder->setActive(false, false);
        ASSERT_TRUE(waitUntil([folder] { return !folder->isBusy(); }, NqvTestEnv::kPatienceMs));
        CqvHotFolderController::instance().removeHotFolder(folder);
        delete folder;
    }
    const Case cases[] = {
        {"float.tif", {"-size", "64x48", "gradient:red-blue", "-depth", "32", "-define", "quantum:format=floating-point"},
            "The picture could not be read: sample format 3 is not supported (the picture's samples are "
            "floating-point numbers).",
            "sample format 3 is not supported", 
            false},
        {"png.tif", {"-size", "64x48", "gradient:red-blue"},
            "The picture could not be read: its content is no picture format that can be opened.", "preparing failed.",
            false},
        {"noise.tif", {}, "The picture could not be read: ", "preparing failed.", false},
        {"profile.tif", {"-size", "64x48", "gradient:red-blue", "-depth", "8", "-type", "TrueColor"},
            "The processing of the picture failed: the step CMS failed: ", "filter control finished with error.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvHotFolderDirs dirs;
        const QString staged = dirs.root.filePath(c.name);
        if (QString(c.name) == "noise.tif")
            ASSERT_TRUE(NqvTestEnv::writeFile(staged, QByteArray("MM\0*", 4) + QByteArray(4096, '\x11')));
        else if (QString(c.name) == "float.tif")
            // ImageMagick 6 complains of a predictor tag of its own making and writes the file
            NqvTestEnv::runTool("convert", QStringList(c.convertArguments) << staged);
        else
            ASSERT_TRUE(convert(QStringList(c.convertArguments)
                << (QString(c.name) == "png.tif" ? QStringLiteral("png:") + staged : staged)));
        if (QString(c.name) == "float.tif")
            ASSERT_TRUE(NqvTestEnv::toolOutput("tiffinfo", {staged}).contains("Sample Format: IEEE floating point"));
        SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
        if (c.brokenProfile) {
            // a profile's name on bytes that are none
            cms.outputProfile = dirs.root.filePath("damaged.icc");
            ASSERT_TRUE(NqvTestEnv::writeFile(cms.outputProfile, QByteArray(2000, '\x5a')));
        }
        CqvLogCapture log;
        CqvHotFolder* folder = startFolder(w, dirs, QStringLiteral("Fails"), QString(), cms);
        ASSERT_EQ(folder->state(), CqvHotFolder::EqvState_Active) << folder->errorTexts().join('|').toStdString();
        ASSERT_TRUE(QFile::rename(staged, dirs.source + "/" + c.name));
        ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 1 && !folder->isBusy(); }, 60000));
        ASSERT_TRUE(QFileInfo::exists(dirs.error + "/" + c.name));
        const QString text = QString::fromUtf8(NqvTestEnv::readFile(dirs.error + "/" + c.name + ".txt"));
        const QString said = text.section(QLatin1Char('\n'), 0, 0);
        // a whole sentence as it stands; else what went wrong, then a reason
        if (QString(c.said).endsWith('.'))
            EXPECT_EQ(said, c.said) << text.toStdString();
        else
            EXPECT_TRUE(said.startsWith(c.said) && said.size() > int(strlen(c.said)) + 2) << text.toStdString();
        EXPECT_FALSE(said.contains("Cqv")) << text.toStdString();
        // and the log's line is there for a support request
        EXPECT_TRUE(text.contains(c.logged)) << text.toStdString();
        EXPECT_TRUE(log.text().contains(c.logged)) << log.text().toStdString();
        folder->setActive(false, false);
        ASSERT_TRUE(waitUntil([folder] { return !folder->isBusy(); }, NqvTestEnv::kPatienceMs));
        CqvHotFolderController::instance().removeHotFolder(folder);
        delete folder;
    }
}

// A PNG, a BMP, a PSD and a JPEG 2000 dropped into a source folder stay there, as the folder takes
// only DNG, JPEG and TIFF names; each is named once in the log with the kinds the folder takes,
// however often the folder looks again, and the TIFF beside them is made as always.
TEST(ColourServerRoads, AFileTheFolderDoesNotTakeIsNamedOnceInTheLog)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "convert is needed";
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    const QStringList others = {"a.png", "b.bmp", "c.psd", "d.jp2"};
    for (const QString& name : others)
        ASSERT_TRUE(convert({"-size", "40x30", "gradient:red-blue", dirs.root.filePath(name)})) << name.toStdString();
    CqvLogCapture log;
    CqvHotFolder* folder = startFolder(w, dirs, "Kinds", QString());
    ASSERT_EQ(folder->state(), CqvHotFolder::EqvState_Active);
    for (const QString& name : others) ASSERT_TRUE(QFile::rename(dirs.root.filePath(name), dirs.source + "/" + name));
    ASSERT_TRUE(dropColourTiff(dirs, "first.tif"));
    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 1 && !folder->isBusy(); }, 60000));
    // another picture makes the folder look again
    ASSERT_TRUE(dropColourTiff(dirs, "second.tif"));
    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 2 && !folder->isBusy(); }, 60000));
    for (const QString& name : others) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFileInfo::exists(dirs.source + "/" + name));
        const QString line = QStringLiteral("HotFolder Kinds does not take %1: it takes DNG, JPEG and TIFF files "
                                            "(*.dng, *.jpg, *.jpeg, *.tif, *.tiff)")
                                 .arg(QDir(dirs.source).filePath(name));
        EXPECT_EQ(log.text().count(line), 1) << log.text().toStdString();
    }
    EXPECT_FALSE(log.text().contains("does not take " + dirs.source + "/first.tif")) << log.text().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dirs.destination + "/first.jpg"));
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
}

// The colour server's own settings store found damaged at the start (its file noise) is moved
// aside and a fresh one used; the user is told once, with the file that was kept, in the words
// the scanning program uses, and a later start tells nothing. In a process of its own, whose
// store opens on the damaged file.
TEST(ColourServerRoads, ADamagedSettingsStoreIsMovedAsideAndToldOnce)
{
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        qputenv("QV_DAMAGED_PREFERENCES", "1");
        inFreshProcess();
        qunsetenv("QV_DAMAGED_PREFERENCES");
        return;
    }
    // where the store opened as the process started, before the test's own folders
    const QString folder = QFileInfo(CqvSingleton<CqvPreferences>::instance().getDatabaseFile()).absolutePath();
    const QStringList kept = QDir(folder).entryList({QStringLiteral("Prefs.db.corrupt-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << folder.toStdString();
    const QString keptFile = QDir(folder).filePath(kept.first());
    {
        CqvBoxAnswerer answerer;
        SqvKelvaraWindow w;
        ASSERT_TRUE(waitUntil([&] { return !answerer.texts.isEmpty(); }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(answerer.texts,
            QStringList {QStringLiteral("Your settings could not be read and were reset. The damaged settings file was "
                                        "kept as %1.|")
                             .arg(keptFile)});
    }
    EXPECT_TRUE(NqvTestEnv::readFile(keptFile).startsWith("not a database"));
    // the fresh store works
    CqvPreferences::EqvResult read = CqvPreferences::EqvResult::kFailed;
    CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation", &read);
    EXPECT_EQ(read, CqvPreferences::EqvResult::kOk);
    CqvBoxAnswerer answerer;
    SqvKelvaraWindow again;
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join('|').toStdString();
}
