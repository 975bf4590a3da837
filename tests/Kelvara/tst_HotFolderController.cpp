#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvKelvaraFixtures.h"

#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <memory>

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
    EXPECT_EQ(c.unlockSourceFile("/never/locked.tif"), 0);
    c.lockSourceFile("/a.tif");
    c.lockSourceFile("/a.tif");
    EXPECT_EQ(c.sourceFileLockCount("/a.tif"), 2);
    EXPECT_EQ(c.unlockSourceFile("/a.tif"), 1);
    EXPECT_EQ(c.unlockSourceFile("/a.tif"), 0);
    EXPECT_EQ(c.sourceFileLockCount("/a.tif"), 0);
    EXPECT_EQ(c.unlockSourceFile("/a.tif"), 0);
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
    ASSERT_TRUE(saveHotFolderFile(*folder));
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
