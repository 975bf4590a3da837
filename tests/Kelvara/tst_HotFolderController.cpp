#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Image/qvChunkCache.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "qvKelvaraFixtures.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Folders added to the controller for one test and taken out again at its end.
struct SqvControllerFolders
{
    QList<CqvHotFolder*> folders;
    CqvHotFolder* add(CqvHotFolder* folder)
    {
        CqvHotFolderController::instance().addHotFolder(folder);
        folders.append(folder);
        return folder;
    }
    ~SqvControllerFolders()
    {
        CqvHotFolderController& controller = CqvHotFolderController::instance();
        for (CqvHotFolder* folder : controller.hotFolders()) {
            if (!folders.contains(folder)) folders.append(folder);
        }
        for (CqvHotFolder* folder : folders) {
            folder->setActive(false, false);
            controller.removeHotFolder(folder);
            delete folder;
        }
        controller.hotFolderModel()->setSelectedHotFolders({});
    }
};
} // namespace

TEST(HotFolderController, CopiesTakeTheFirstFreeCopyName)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    const int before = controller.hotFolders().size();
    CqvHotFolder* scans = added.add(makeHotFolder(dirs.general("Scans")));
    const struct
    {
        const char* existing;
        const char* expected;
    } cases[] = {{nullptr, "Scans copy"}, {"Scans copy", "Scans copy(1)"}, {"Scans copy(1)", "Scans copy(2)"}};
    for (const auto& c : cases) {
        if (c.existing) added.add(makeHotFolder(dirs.general(c.existing)));
        EXPECT_EQ(controller.copyName(*scans), c.expected);
    }
    // the copy command writes the copy's definition, neither started nor validated
    controller.hotFolderModel()->selectHotFolder(scans);
    controller.slotCopyHotFolder();
    ASSERT_EQ(controller.hotFolders().size(), before + 4);
    CqvHotFolder* copy = controller.hotFolders().last();
    EXPECT_EQ(copy->name(), "Scans copy(2)");
    EXPECT_EQ(copy->state(), CqvHotFolder::EqvState_Stopped);
    EXPECT_EQ(copy->sourceFolder(), scans->sourceFolder());
    EXPECT_TRUE(QFileInfo::exists(CqvXMLHotFolder::filePath("Scans copy(2)")));
    QFile::remove(CqvXMLHotFolder::filePath("Scans copy(2)"));

    // a folder with errors is not copied
    SqvHotFolderGeneralAttributes broken = dirs.general("Broken");
    // a file where the source folder should be
    broken.sourceFolder = dirs.root.filePath("a file");
    QFile(broken.sourceFolder).open(QIODevice::WriteOnly);
    CqvHotFolder* invalid = added.add(makeHotFolder(broken));
    invalid->validate();
    ASSERT_TRUE(invalid->hasErrors());
    controller.hotFolderModel()->selectHotFolder(invalid);
    CqvBoxAnswerer answerer;
    controller.slotCopyHotFolder();
    EXPECT_EQ(controller.hotFolders().size(), before + 5);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts.first().startsWith("A HotFolder can only be copied if it has no current errors|Error "
                                                  "description:\n- "));
}

TEST(HotFolderController, SourceLocksCountHolders)
{
    CqvHotFolderController& c = CqvHotFolderController::instance();
    EXPECT_EQ(c.releaseSourceLock("/never/locked.tif"), 0);
    c.acquireSourceLock("/a.tif");
    c.acquireSourceLock("/a.tif");
    EXPECT_EQ(c.sourceFileLockCount("/a.tif"), 2);
    EXPECT_EQ(c.releaseSourceLock("/a.tif"), 1);
    EXPECT_EQ(c.releaseSourceLock("/a.tif"), 0);
    EXPECT_EQ(c.sourceFileLockCount("/a.tif"), 0);
    EXPECT_EQ(c.releaseSourceLock("/a.tif"), 0);
}

TEST(HotFolderController, PresetsInUseAreGuardedAgainstDeletion)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    for (const char* name : {"Running", "Free", "Idle"})
        ASSERT_TRUE(CqvXmlProcessingSettings::savePreset(name, SqvProcessParameters()));
    controller.reloadPresets();
    SqvHotFolderGeneralAttributes running = dirs.general("UsesRunning");
    running.presetName = "Running";
    CqvHotFolder* active = added.add(makeHotFolder(running));
    active->setActive(true, true);
    ASSERT_TRUE(active->isActive());
    SqvHotFolderGeneralAttributes idle = dirs.general("UsesIdle");
    idle.presetName = "Idle";
    CqvHotFolder* stopped = added.add(makeHotFolder(idle));

    {
        // one used by a running folder, one by none: refused, neither goes
        CqvBoxAnswerer answerer;
        EXPECT_FALSE(controller.deletePresets({"Running", "Free"}));
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.first().startsWith("This frame settings can not be deleted!"));
        EXPECT_TRUE(answerer.texts.first().contains("used in currently running HotFolders: Running"));
        EXPECT_TRUE(QFileInfo::exists(CqvXmlProcessingSettings::presetFilePath("Running")));
        EXPECT_TRUE(QFileInfo::exists(CqvXmlProcessingSettings::presetFilePath("Free")));
    }
    {
        // used only by a stopped folder: asked; No keeps everything
        CqvBoxAnswerer answerer(1);
        EXPECT_FALSE(controller.deletePresets({"Idle"}));
        EXPECT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(stopped->presetName(), "Idle");
        EXPECT_TRUE(QFileInfo::exists(CqvXmlProcessingSettings::presetFilePath("Idle")));
    }
    {
        CqvBoxAnswerer answerer(0);
        EXPECT_TRUE(controller.deletePresets({"Idle"}));
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.first().startsWith(
            "The listed frame settings are assigned to HotFolders: Idle!\nDo you really want to delete them?"));
        EXPECT_TRUE(stopped->presetName().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(CqvXMLHotFolder::filePath("UsesIdle")));
        EXPECT_FALSE(QFileInfo::exists(CqvXmlProcessingSettings::presetFilePath("Idle")));
        EXPECT_FALSE(controller.presetList().contains("Idle"));
    }
    // nobody uses it: removed without a question
    EXPECT_TRUE(controller.deletePresets({"Free"}));
    EXPECT_FALSE(controller.presetList().contains("Free"));
    {
        // used by the running folder and by a stopped one too: the running folder keeps it, so it
        // is refused like any preset of a running folder, whatever the answer would have been
        SqvHotFolderGeneralAttributes alsoRunning = dirs.general("AlsoUsesRunning");
        alsoRunning.presetName = "Running";
        CqvHotFolder* sharing = added.add(makeHotFolder(alsoRunning));
        CqvBoxAnswerer answerer(0);
        EXPECT_FALSE(controller.deletePresets({"Running"}));
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.first().startsWith("This frame settings can not be deleted!"));
        EXPECT_TRUE(QFileInfo::exists(CqvXmlProcessingSettings::presetFilePath("Running")));
        EXPECT_EQ(sharing->presetName(), "Running");
        EXPECT_TRUE(controller.presetList().contains("Running"));
        QFile::remove(CqvXMLHotFolder::filePath("AlsoUsesRunning"));
    }
    QFile::remove(CqvXMLHotFolder::filePath("UsesIdle"));
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("Running"));
    controller.reloadPresets();
}

TEST(HotFolderController, ExitIsAllowedAtOnceWithoutJobs)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    added.add(makeHotFolder(dirs.general("Idle")))->setActive(true, true);
    EXPECT_TRUE(CqvHotFolderController::instance().requestExit(false));
}

TEST(HotFolderController, RemovingAskedFoldersStopsThemAndDropsTheirDefinitions)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolder* folder = added.add(makeHotFolder(dirs.general("ToRemove")));
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*folder));
    folder->setActive(true, true);
    controller.hotFolderModel()->selectHotFolder(folder);
    {
        // No: nothing changes
        CqvBoxAnswerer answerer(1);
        controller.slotRemoveHotFolder();
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.first().startsWith("Do your really want delete the selected HotFolders?"));
        EXPECT_TRUE(controller.hotFolders().contains(folder));
        EXPECT_TRUE(folder->isActive());
    }
    CqvBoxAnswerer answerer(0);
    controller.slotRemoveHotFolder();
    EXPECT_FALSE(controller.hotFolders().contains(folder));
    EXPECT_FALSE(folder->isActive());
    EXPECT_FALSE(QFileInfo::exists(CqvXMLHotFolder::filePath("ToRemove")));
    // the running-job list follows the deletion; the finished-job list keeps the folder's row
    EXPECT_EQ(controller.runningJobModel()->rowOfHotFolder(folder), -1);
    EXPECT_GE(controller.finishedJobModel()->rowOfHotFolder(folder), 0);
    controller.finishedJobModel()->slotRemoveHotFolder(folder);
}

// A folder taken out of the controller by code (a session's teardown, a test) may be deleted
// at once: the window's shown folder must not keep pointing at it, or the next selection change
// asks the dead folder whether it is still being deleted.
TEST(HotFolderController, TakingOutTheShownFolderLetsGoOfIt)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolder* kept = added.add(makeHotFolder(dirs.general("Kept")));
    CqvHotFolder* shown = makeHotFolder(dirs.general("Shown"));
    controller.addHotFolder(shown);
    controller.hotFolderModel()->selectHotFolder(shown);
    controller.slotHotFolderSelectionChanged();
    ASSERT_EQ(controller.shownHotFolder(), shown);
    controller.removeHotFolder(shown);
    delete shown;
    EXPECT_EQ(controller.shownHotFolder(), nullptr);
    // another folder's removal leaves the shown one alone
    controller.hotFolderModel()->selectHotFolder(kept);
    controller.slotHotFolderSelectionChanged();
    EXPECT_EQ(controller.shownHotFolder(), kept);
}

// One invalid definition at start: the valid folders named in the active list run at once, and
// the report waits beside them in a box that blocks nothing (a colour server started at log-in
// may have nobody at the screen).
TEST(HotFolderController, AnInvalidDefinitionAtStartHoldsUpNoOtherFolder)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    SqvHotFolderGeneralAttributes broken = dirs.general("Broken");
    // a file where the source folder should be
    broken.sourceFolder = dirs.root.filePath("a file");
    QFile(broken.sourceFolder).open(QIODevice::WriteOnly);
    for (const SqvHotFolderGeneralAttributes& general : {dirs.general("Good"), broken}) {
        std::unique_ptr<CqvHotFolder> definition(makeHotFolder(general));
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*definition));
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList({"Good", "Broken"});

    // a box that waits for an answer runs an event loop of its own: this finds it there
    bool startWaitedForTheBox = false;
    QTimer::singleShot(0, [&startWaitedForTheBox] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            startWaitedForTheBox = true;
            box->reject();
        }
    });
    controller.loadHotFolders();
    EXPECT_FALSE(startWaitedForTheBox);
    CqvHotFolder *good = nullptr, *bad = nullptr;
    for (CqvHotFolder* folder : controller.hotFolders()) {
        if (folder->name() == "Good") good = folder;
        if (folder->name() == "Broken") bad = folder;
    }
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(good->state(), CqvHotFolder::EqvState_Active);
    EXPECT_TRUE(bad->hasErrors());

    QMessageBox* report = nullptr;
    EXPECT_TRUE(waitUntil(
        [&report] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) report = box;
            return report != nullptr;
        }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->text().startsWith("Some HotFolders are not valid!"));
    EXPECT_TRUE(report->informativeText().contains("Broken")) << report->informativeText().toStdString();
    EXPECT_FALSE(report->informativeText().contains("Good")) << report->informativeText().toStdString();
    EXPECT_EQ(report->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QDir().mkpath(QV_TEST_DATA_DIR "/../../build/screens");
    report->grab().save(QV_TEST_DATA_DIR "/../../build/screens/kelvara_invalid_definitions_report.png");
    report->close();
    for (const char* name : {"Good", "Broken"}) QFile::remove(CqvXMLHotFolder::filePath(name));
    CqvHotFolderOptions::instance().setActiveHotFolderList({});
}

// Pipes, devices and folders named like presets in the preset folder: only regular files are
// presets. Opening a pipe would wait for a writer for ever, on the main thread at start.
TEST(HotFolderController, OnlyRegularFilesOfThePresetFolderArePresets)
{
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Plain", SqvProcessParameters()));
    const QString folder = QFileInfo(CqvXmlProcessingSettings::presetFilePath("Plain")).absolutePath();
    const QString fifo = folder + "/Pipe.xml";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, folder + "/LinkToPipe.xml"));
    ASSERT_TRUE(QFile::link(CqvXmlProcessingSettings::presetFilePath("Plain"), folder + "/LinkToPlain.xml"));
    ASSERT_TRUE(QDir(folder).mkdir("Folder.xml"));

    const QStringList names = CqvXmlProcessingSettings::presetNames();
    EXPECT_TRUE(names.contains("Plain"));
    EXPECT_TRUE(names.contains("LinkToPlain"));
    for (const char* other : {"Pipe", "LinkToPipe", "Folder"}) EXPECT_FALSE(names.contains(other)) << other;
    // asserted, not expected: a listed pipe would hang what follows
    ASSERT_FALSE(names.contains("Pipe"));
    ASSERT_FALSE(names.contains("LinkToPipe"));
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    controller.reloadPresets();
    EXPECT_TRUE(controller.presetParameters("Plain"));
    EXPECT_FALSE(controller.presetParameters("Pipe"));
    // a pipe named directly is not opened either
    CqvXmlProcessingSettings document;
    document.loadPreset("Pipe");

    for (const char* name : {"Pipe", "LinkToPipe", "LinkToPlain", "Plain"}) QFile::remove(folder + "/" + name + ".xml");
    QDir(folder).rmdir("Folder.xml");
    controller.reloadPresets();
}

// Jobs that finish while the disk of the finished-job database is full keep their rows in memory
// and get them, in order, once the disk has room again, without a restart. Root fills a small disk
// of the database's own; any other user lowers the process's file-size limit to what the database
// holds, so that no file of the process can grow (writes fail with EFBIG, SIGXFSZ ignored).
TEST(HotFolderController, RowsOfJobsFinishedOnAFullDiskAreWrittenOnceThereIsRoom)
{
    const bool ownDisk = ::geteuid() == 0;
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        // the database's folder on a small disk of its own, mounted before the controller opens it
        if (ownDisk) qputenv("QV_JOB_DATABASE_DISK", "2m");
        inFreshProcess();
        qunsetenv("QV_JOB_DATABASE_DISK");
        return;
    }
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolderDataBase* database = controller.database();
    ASSERT_TRUE(database && database->isOpen());
    const QString folder = QFileInfo(database->path()).absolutePath();
    if (ownDisk) {
        QString mounts;
        NqvTestEnv::runTool("findmnt", {"-n", "-o", "FSTYPE", "--target", folder}, &mounts);
        ASSERT_EQ(mounts.trimmed(), "tmpfs") << folder.toStdString();
    }
    // A thumbnail of noise that no encoder shrinks: each row needs new blocks of the disk, not
    // just room the database file already has.
    QImage noise(256, 256, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate());
    QByteArray thumbnail;
    QBuffer buffer(&thumbnail);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
    const auto finish = [&](int id) {
        CqvParameterSet row;
        row.setValue("HotFolderProcessIdentification", QString::number(1000 * id));
        row.setValue("HotFolderName", QStringLiteral("Full"));
        row.setValue("ProcessedPath", folder);
        row.setValue("ProcessedFileName", QStringLiteral("job%1.tif").arg(id));
        row.setValue("HotFolderProcessState", QStringLiteral("7"));
        controller.addFinishedJobToDatabase(CqvFinishedHotFolderProcess(row, thumbnail));
    };
    const auto storedNames = [&] {
        QStringList names;
        for (CqvProcessedPreloadSet* set : database->loadAllHotFolderInfos()) {
            QString name;
            set->attributes.getString("ProcessedFileName", name);
            names.append(name);
            delete set;
        }
        names.sort();
        return names;
    };
    finish(1);
    ASSERT_EQ(storedNames(), QStringList {"job1.tif"});
    const QString filler = folder + "/filler";
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (ownDisk) {
        NqvTestEnv::runTool("dd", {"if=/dev/zero", "of=" + filler, "bs=64k"});
    } else {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved;
        full.rlim_cur = rlim_t(QFileInfo(database->path()).size());
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    }
    finish(2);
    finish(3);
    EXPECT_EQ(database->keptRowCount(), 2);
    EXPECT_EQ(storedNames(), QStringList {"job1.tif"});

    if (ownDisk)
        ASSERT_TRUE(QFile::remove(filler));
    else
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return database->keptRowCount() == 0; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(storedNames(), (QStringList {"job1.tif", "job2.tif", "job3.tif"}));
}

namespace {
// The preset as the scanning program writes one: one sharpening filter, its step in the chain.
QByteArray presetText(const QByteArray& id = "1970168432.000000", const QByteArray& amount = "120")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<!DOCTYPE ProcessingSettings>\r\n"
           "<ProcessingSettings>\r\n<FilterList>\r\n<Filter>\r\n<CoreFilterID>\r\n" + id
        + "\r\n</CoreFilterID>\r\n<FilterSettings>\r\n<FilterName>\r\nqvUsm\r\n</FilterName>\r\n<Amount>\r\n" + amount
        + "\r\n</Amount>\r\n</FilterSettings>\r\n</Filter>\r\n</FilterList>\r\n<ProcessList>\r\n<ProcessItem>\r\n"
          "<FilterName>\r\nqvUsm\r\n</FilterName>\r\n</ProcessItem>\r\n</ProcessList>\r\n</ProcessingSettings>\r\n";
}

QByteArray nested(const QByteArray& root, int depth)
{
    QByteArray text = "<" + root + ">";
    for (int i = 0; i < depth; ++i) text += "<a>";
    return text;
}

QByteArray laughs(const QByteArray& root)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i < 10; ++i) {
        text += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j) text += "&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";";
        text += "\">\n";
    }
    return text + "]>\n<" + root + ">&lol9;</" + root + ">\n";
}
} // namespace

// Presets handed over from elsewhere that cannot be read whole (cut short, nested 200,000 deep, a
// billion laughs) or hold a value no filter takes (an id of 1e308, a NaN amount) are refused at
// the reload, each named with its file and what is wrong; a folder on such a preset has it as
// its error and does not start, so no picture is processed with a part of it. A whole preset
// beside them is read.
TEST(HotFolderController, APresetThatCannotBeReadWholeIsRefusedAndItsFolderDoesNotStart)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    const QByteArray whole = presetText();
    const struct
    {
        const char* name;
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"Cut", whole.left(whole.size() / 2), "it ends before its element"},
        {"Deep", "<ProcessingSettings>" + nested("FilterList", 200000), "nested deeper than 256 levels"},
        {"Laughs", laughs("ProcessingSettings"), "it declares XML entities"},
        {"HugeId", presetText("1e308"), "filter 1 has the id 1e308"},
        {"NanAmount", presetText("1970168432.000000", "nan"), "filter 1 holds nan as Amount"},
    };
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlProcessingSettings::presetFilePath("Whole"), whole));
    for (const auto& c : cases) ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlProcessingSettings::presetFilePath(c.name), c.text));
    controller.reloadPresets();
    ASSERT_TRUE(controller.presetParameters("Whole"));
    EXPECT_EQ(controller.presetParameters("Whole")->processList.size(), 1u);
    EXPECT_TRUE(controller.presetDamage("Whole").isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(controller.presetParameters(c.name));
        const QString damage = controller.presetDamage(c.name);
        EXPECT_TRUE(damage.startsWith(CqvXmlProcessingSettings::presetFilePath(c.name) + ": ")) << damage.toStdString();
        EXPECT_TRUE(damage.contains(c.reason)) << damage.toStdString();
        // still listed, so that the user sees it and can delete it
        EXPECT_TRUE(controller.presetList().contains(c.name));
    }
    SqvHotFolderGeneralAttributes general = dirs.general("OnCut");
    general.presetName = "Cut";
    CqvHotFolder* folder = added.add(makeHotFolder(general));
    folder->setActive(true, true);
    EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Invalid);
    EXPECT_TRUE(folder->hasErrorIn(3));
    ASSERT_EQ(folder->errorTexts().size(), 1);
    EXPECT_TRUE(folder->errorTexts().first().startsWith("The frame setting Cut cannot be used: "
        + CqvXmlProcessingSettings::presetFilePath("Cut")))
        << folder->errorTexts().first().toStdString();
    // it neither watches nor takes a job: what prepares a job asks for a folder without errors
    EXPECT_FALSE(folder->isActive() && !folder->hasErrors());
    for (const char* name : {"Whole", "Cut", "Deep", "Laughs", "HugeId", "NanAmount"})
        QFile::remove(CqvXmlProcessingSettings::presetFilePath(name));
    controller.reloadPresets();
}

// Definitions that cannot be used stay in the table under their files' names, stopped, each with
// its file and what is wrong, and are listed in the start's report: cut short, nested too deep, a
// billion laughs (another root), impossible values. They are never started and never written
// back over their files. Relative folders are refused by name and never made: they would be
// resolved against whatever folder the server was started in.
TEST(HotFolderController, ADefinitionThatCannotBeUsedIsListedAsDamagedAndRelativeFoldersAreRefused)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    std::unique_ptr<CqvHotFolder> good(makeHotFolder(dirs.general("Good")));
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*good));
    const QByteArray goodText = NqvTestEnv::readFile(CqvXMLHotFolder::filePath("Good"));
    const struct
    {
        const char* name;
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"CutShort", goodText.left(goodText.size() / 2), "it ends before its element"},
        {"Deep", nested("HotFolder", 200000), "nested deeper than 256 levels"},
        {"Laughs", laughs("lolz"), "its root element is lolz"},
        {"Impossible", "<HotFolder><HotFolderName>Impossible</HotFolderName><HotFolderTargetBitness>7</HotFolderTargetBitness></HotFolder>",
            "HotFolderTargetBitness is 7"},
    };
    QStringList names {"Good", "Relative"};
    for (const auto& c : cases) {
        ASSERT_TRUE(NqvTestEnv::writeFile(CqvXMLHotFolder::filePath(c.name), c.text));
        names << c.name;
    }
    // the server started three levels down in a folder of the test's own
    const QString started = dirs.root.filePath("a/b/c");
    ASSERT_TRUE(QDir().mkpath(started));
    const QString wasCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started));
    SqvHotFolderGeneralAttributes relative = dirs.general("Relative");
    relative.sourceFolder = "../../in";
    relative.errorFolder = "../err";
    relative.archiveFolder = "..";
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXMLHotFolder::filePath("Relative"),
        "<HotFolder><HotFolderName>Relative</HotFolderName><HotFolderSourceDir>../../in</HotFolderSourceDir>"
        "<HotFolderDestDir>" + dirs.destination.toUtf8() + "</HotFolderDestDir><HotFolderErrorDir>../err</HotFolderErrorDir>"
        "<HotFolderArchiveDir>..</HotFolderArchiveDir></HotFolder>"));
    CqvHotFolderOptions::instance().setActiveHotFolderList(names);
    controller.loadHotFolders();
    QDir::setCurrent(wasCurrent);
    QMap<QString, CqvHotFolder*> shown;
    for (CqvHotFolder* folder : controller.hotFolders()) shown.insert(folder->name(), folder);
    for (const QString& name : names) ASSERT_TRUE(shown.contains(name)) << name.toStdString();
    EXPECT_EQ(shown["Good"]->state(), CqvHotFolder::EqvState_Active);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CqvHotFolder* folder = shown[c.name];
        EXPECT_TRUE(folder->isDamaged());
        EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Stopped);
        EXPECT_EQ(folder->stateText(), "Pausing");
        ASSERT_EQ(folder->errorTexts().size(), 1);
        const QString text = folder->errorTexts().first();
        EXPECT_TRUE(text.startsWith("The definition " + CqvXMLHotFolder::filePath(c.name) + " cannot be used: "))
            << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        folder->setActive(true, true);
        EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Stopped);
        EXPECT_FALSE(CqvHotFolderController::saveHotFolderFile(*folder));
        EXPECT_EQ(NqvTestEnv::readFile(CqvXMLHotFolder::filePath(c.name)), c.text);
    }
    CqvHotFolder* wrong = shown["Relative"];
    EXPECT_EQ(wrong->state(), CqvHotFolder::EqvState_Invalid);
    for (const char* folder : {"Source folder ../../in", "Error folder ../err", "Archive folder .."}) {
        const QString text = QStringLiteral("The %1 is no absolute path").arg(folder);
        EXPECT_TRUE(std::any_of(wrong->errorTexts().begin(), wrong->errorTexts().end(),
            [&text](const QString& line) { return line.startsWith(text); }))
            << wrong->errorTexts().join('\n').toStdString();
    }
    for (const char* made : {"a/in", "a/b/err"}) EXPECT_FALSE(QFileInfo::exists(dirs.root.filePath(made))) << made;
    QMessageBox* report = nullptr;
    EXPECT_TRUE(waitUntil(
        [&report] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) report = box;
            return report != nullptr;
        },
        NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(report);
    for (const auto& c : cases)
        EXPECT_TRUE(report->informativeText().contains(CqvXMLHotFolder::filePath(c.name))) << c.name;
    EXPECT_TRUE(report->informativeText().contains("../../in is no absolute path"));
    report->close();
    for (const QString& name : names) QFile::remove(CqvXMLHotFolder::filePath(name));
    CqvHotFolderOptions::instance().setActiveHotFolderList({});
}

// An options file that cannot be read whole (cut in the middle, left empty by a full disk, no
// settings at all) loses which folders ran: the folders come back paused, and the start says why,
// naming the file and the folders, also when the file was made again from the defaults at the
// start's first read.
TEST(HotFolderController, AFolderTheDamagedOptionsCannotRestoreIsToldWhyItIsPaused)
{
    SqvHotFolderDirs dirs;
    SqvControllerFolders added;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    std::unique_ptr<CqvHotFolder> definition(makeHotFolder(dirs.general("Paused")));
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*definition));
    options.setActiveHotFolderList({"Paused"});
    ASSERT_TRUE(options.save());
    const QByteArray stored = NqvTestEnv::readFile(CqvHotFolderOptions::filePath());
    const int cut = stored.indexOf("HotFolderActiveHotFolderList") + 10;
    ASSERT_GT(cut, 10);
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut", stored.left(cut), "it ends before its element"},
        {"empty", QByteArray(), "it is empty"},
        {"no settings", QByteArray("\xff\xfe no settings"), "it holds no element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(NqvTestEnv::writeFile(CqvHotFolderOptions::filePath(), c.bytes));
        // read twice, as the start does
        options.load();
        options.load();
        EXPECT_TRUE(options.loadProblem().startsWith(CqvHotFolderOptions::filePath() + ": " + c.reason))
            << options.loadProblem().toStdString();
        for (CqvHotFolder* folder : controller.hotFolders()) {
            controller.removeHotFolder(folder);
            added.folders.removeAll(folder);
            delete folder;
        }
        controller.loadHotFolders();
        CqvHotFolder* paused = nullptr;
        for (CqvHotFolder* folder : controller.hotFolders())
            if (folder->name() == "Paused") paused = folder;
        ASSERT_TRUE(paused);
        EXPECT_EQ(paused->state(), CqvHotFolder::EqvState_Stopped);
        QMessageBox* report = nullptr;
        EXPECT_TRUE(waitUntil(
            [&report] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()
                        && box->text().startsWith("HotFolders are paused"))
                        report = box;
                return report != nullptr;
            },
            NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->informativeText().contains(CqvHotFolderOptions::filePath() + ": " + c.reason))
            << report->informativeText().toStdString();
        EXPECT_TRUE(report->informativeText().endsWith(": Paused")) << report->informativeText().toStdString();
        report->close();
    }
    // a whole file again: nothing to say
    ASSERT_TRUE(options.save());
    options.load();
    EXPECT_TRUE(options.loadProblem().isEmpty()) << options.loadProblem().toStdString();
    QFile::remove(CqvXMLHotFolder::filePath("Paused"));
    options.setActiveHotFolderList({});
}

// A run of pictures leaves its large pixel blocks in the cache for the next picture; once every
// folder has been without work for a while after the last job ended, the server gives them back,
// so that its idle memory is a fresh start's again, not the run's peak.
TEST(HotFolderController, AnIdleServerGivesItsWorkingMemoryBack)
{
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    const quint64 limit = NqvChunkCache::limit();
    if (limit < (64u << 20)) NqvChunkCache::setLimit(64u << 20);
    constexpr std::size_t kBlock = 16u << 20;
    bool zeroed = false;
    unsigned char* block = NqvChunkCache::take(kBlock, &zeroed);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    NqvChunkCache::give(block, kBlock);
    ASSERT_GE(NqvChunkCache::cachedBytes(), quint64(kBlock));
    CqvParameterSet row;
    row.setValue("HotFolderProcessIdentification", QString::number(QDateTime::currentMSecsSinceEpoch()));
    row.setValue("HotFolderName", QStringLiteral("Idle"));
    row.setValue("ProcessedFileName", QStringLiteral("last.tif"));
    row.setValue("HotFolderProcessState", QStringLiteral("7"));
    const qint64 limitBefore = qint64(NqvChunkCache::limit());
    controller.addFinishedJobToDatabase(CqvFinishedHotFolderProcess(row, QByteArray()));
    EXPECT_TRUE(waitUntil([] { return NqvChunkCache::cachedBytes() == 0; }, NqvTestEnv::kPatienceMs));
    // the cache serves the next run as before
    EXPECT_EQ(qint64(NqvChunkCache::limit()), limitBefore);
    NqvChunkCache::setLimit(limit);
}
