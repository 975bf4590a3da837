/*
 * Checks how the one options object and its file keep in step: what load() accepts, corrects or
 * makes again, and what reaches the file through save() or through a changed list of running
 * folders. The tests share the singleton and its file path, so they start from resetOptions() and
 * put the defaults back at their end. Files are prepared either as parameter sets or as raw bytes,
 * then read back the same way to see what was stored. Messages are part of the behaviour tested: a
 * corrected value and a file made again must both be logged.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace {
// Stores just the keys of the given set, so a test can leave the others out of the file. The
// folder is made first because QFile creates a file but not its parent folders. ASSERT_TRUE
// returns from the function it stands in, which must be void for that.
void writeOptionsFile(const CqvParameterSet& set)
{
    QDir().mkpath(QFileInfo(CqvHotFolderOptions::filePath()).absolutePath());
    QFile file(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    writeParameterSet(file, set);
}

// The singleton back at its defaults, its file gone.
void resetOptions()
{
    // A value left over from one test would be seen by the next, as the object lives for the whole
    // program. The language is not put back here: the save test relies on that when it still
    // expects German after a reset.
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    o.setBackgroundMode(true);
    o.setAutoStart(false, false);
    o.setMainWindowVisible(true);
    o.setHotFolderActualModeTabIndex(0);
    o.setHotFolderActualAttributeTabIndex(0);
    o.setHotFolderListViewSettings({});
    o.setRunningProcessListViewSettings({});
    o.setFinishedProcessListViewSettings({});
    o.setActiveHotFolderList({});
    o.setProcessDataBaseDuration(30);
    o.setFinishedProcessItemHeight(20);
    o.setAnimationMSecs(1000);
    o.setInitialProcessSorting(0);
    o.setImageViewerApplication({});
    o.setDetailsVisible(true);
    o.setMemoryBudgetMB(0);
    // last: a changed list of running folders is written at once
    QFile::remove(CqvHotFolderOptions::filePath());
}
} // namespace

TEST(HotFolderOptions, OutOfRangeValuesFromTheFileAreClampedAndLogged)
{
    struct Case
    {
        // Also selects the getter that is compared after loading.
        const char* key;
        int stored;
        int loaded;
        // Null for a value within the range, which must then be loaded without a "non-valid"
        // message.
        const char* log;
    };
    // Numbers beyond a limit go to that limit: 5000 ms becomes 1000 and -5 becomes 0, sorting 7
    // becomes 2. The tab indexes differ, as 4 and 3 go back to the first tab, 0, and not to the
    // highest one allowed. The texts are matched as they are logged, so a changed wording in a
    // setter has to be changed here too.
    const Case cases[] = {
        {"HotFolderAnimationMSecs", 5000, 1000,
            "CqvHotFolderOptions::setAnimationMSecs has been called with a non-valid parameter. Setting to 1000"},
        {"HotFolderAnimationMSecs", -5, 0,
            "CqvHotFolderOptions::setAnimationMSecs has been called with a non-valid parameter. Setting to 0"},
        {"FinishedHotFolderProcessItemHeight", 10, 20,
            "CqvHotFolderOptions::setsetFinishedProcessItemHeight has been called with a non-valid parameter. "
            "Setting to 20"},
        {"FinishedHotFolderProcessItemHeight", 100, 80,
            "CqvHotFolderOptions::setsetFinishedProcessItemHeight has been called with a non-valid parameter. "
            "Setting to 80"},
        {"InitialProcessSorting", 7, 2,
            "CqvHotFolderOptions::setInitialProcessSorting has been called with a non-valid parameter. Setting to 2"},
        {"InitialProcessSorting", -1, 0,
            "CqvHotFolderOptions::setInitialProcessSorting has been called with a non-valid parameter. Setting to 0"},
        {"HotFolderActualModeTabIndex", 4, 0,
            "CqvHotFolderOptions::setHotFolderActualModeTabIndex has been called with a non-valid parameter. Setting "
            "to first visible tab."},
        {"HotFolderActualAttributeTabIndex", 3, 0,
            "CqvHotFolderOptions::setHotFolderActualAttributeTabIndex has been called with a non-valid parameter. "
            "Setting to first visible tab."},
        {"HotFolderProcessDataBaseDuration", -2, 0,
            "CqvHotFolderOptions::setProcessDataBaseDuration has been called with a non-valid parameter. Setting to 0."},
        {"HotFolderProcessDataBaseDuration", 3, 3, nullptr},
        {"HotFolderAnimationMSecs", 250, 250, nullptr},
        {"HotFolderMemoryBudgetMB", -1, 0,
            "CqvHotFolderOptions::setMemoryBudgetMB has been called with a non-valid parameter. Setting to 0"},
    };
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    for (const Case& c : cases) {
        // Has to come before the file is written, since it ends by removing that file.
        resetOptions();
        CqvParameterSet set;
        set.setValue(c.key, c.stored);
        writeOptionsFile(set);
        // Started only now, so that the messages looked at are those of load() and not of the
        // preparation.
        CqvLogCapture log;
        o.load();
        const std::string key = c.key;
        // Keys not named in this chain fall through to the database duration, so a new key in the
        // table needs its own branch, or it is compared with the wrong option.
        const int loaded = key == "HotFolderAnimationMSecs"      ? o.animationMSecs()
            : key == "FinishedHotFolderProcessItemHeight"        ? o.finishedProcessItemHeight()
            : key == "InitialProcessSorting"                     ? o.initialProcessSorting()
            : key == "HotFolderActualModeTabIndex"               ? o.actualModeTabIndex()
            : key == "HotFolderActualAttributeTabIndex"          ? o.actualAttributeTabIndex()
            : key == "HotFolderMemoryBudgetMB"                   ? o.memoryBudgetMB()
                                                                 : o.processDataBaseDuration();
        EXPECT_EQ(loaded, c.loaded) << c.key << " " << c.stored;
        if (c.log)
            EXPECT_TRUE(log.text().contains(c.log)) << c.key << " " << c.stored << log.text().toStdString();
        else
            EXPECT_FALSE(log.text().contains("non-valid")) << c.key;
    }
    resetOptions();
}

// Takes the options through a full round: set, save, keep the bytes, reset the object, put the
// bytes back and load. Without the reset in between, the getters would return what was set before,
// whether or not load() read anything.
TEST(HotFolderOptions, SavedOptionsComeBackAndTheLanguageStaysOutOfTheFile)
{
    resetOptions();
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    o.setBackgroundMode(false);
    o.setMainWindowVisible(false);
    o.setHotFolderActualModeTabIndex(3);
    o.setHotFolderActualAttributeTabIndex(2);
    // The length is given because the first byte is zero: taken as a C string the array would end
    // there and be empty. Nine counts the two binary bytes, the blank and the six letters.
    o.setHotFolderListViewSettings(QByteArray("\x00\xff header", 9));
    o.setFinishedProcessListViewSettings("finished");
    // This change already writes the file, but with the options as they are at this point; the
    // values set further down get there through save().
    o.setActiveHotFolderList({"Scans", "With blank", "Ümlaut"});
    o.setProcessDataBaseDuration(3);
    o.setFinishedProcessItemHeight(44);
    o.setAnimationMSecs(300);
    o.setInitialProcessSorting(1);
    o.setImageViewerApplication("/usr/bin/viewer with blank");
    o.setDetailsVisible(false);
    o.setMemoryBudgetMB(300);
    o.setLanguage(int(QLocale::German));
    o.save();

    QFile file(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept in memory because the reset below deletes the file.
    const QByteArray bytes = file.readAll();
    // The zero byte at the end belongs to the stored form, so the bytes are written back with it.
    EXPECT_TRUE(bytes.endsWith('\0'));
    EXPECT_TRUE(bytes.contains("<HotFolderActiveHotFolderList>"));
    EXPECT_FALSE(bytes.contains("PrefsLanguage"));
    file.close();

    resetOptions();
    // resetOptions removed the file: write it again from the saved bytes
    QFile again(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write(bytes);
    again.close();
    o.load();
    // The values set above differ from those of resetOptions(), for example 44 against 20 for the
    // item height, so they can only have come from the file.
    EXPECT_FALSE(o.backgroundMode());
    EXPECT_FALSE(o.mainWindowVisible());
    EXPECT_EQ(o.actualModeTabIndex(), 3);
    EXPECT_EQ(o.actualAttributeTabIndex(), 2);
    EXPECT_EQ(o.hotFolderListViewSettings(), QByteArray("\x00\xff header", 9));
    // Not set above: an empty value has to come back empty and not take over the settings of a
    // neighbouring list.
    EXPECT_TRUE(o.runningProcessListViewSettings().isEmpty());
    EXPECT_EQ(o.finishedProcessListViewSettings(), "finished");
    EXPECT_EQ(o.activeHotFolderList(), QStringList({"Scans", "With blank", "Ümlaut"}));
    EXPECT_EQ(o.processDataBaseDuration(), 3);
    EXPECT_EQ(o.finishedProcessItemHeight(), 44);
    EXPECT_EQ(o.animationMSecs(), 300);
    EXPECT_EQ(o.initialProcessSorting(), 1);
    EXPECT_EQ(o.imageViewerApplication(), "/usr/bin/viewer with blank");
    EXPECT_FALSE(o.detailsVisible());
    EXPECT_EQ(o.memoryBudgetMB(), 300);
    // Megabytes to bytes: 300 << 20 is 314572800. The widening to 64 bits comes before the shift,
    // as 2048 MB would no longer fit into an int.
    EXPECT_EQ(o.memoryBudgetBytes(), qint64(300) << 20);
    // Neither the file nor the reset touched the language, so this is still the value given to
    // setLanguage().
    EXPECT_EQ(o.language(), int(QLocale::German));
    resetOptions();
    // unset: a quarter of the machine's memory, never more than 1 GB
    const qint64 memory = qint64(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGE_SIZE);
    // With 2 GB of memory this gives 512 MB, with 8 GB the quarter would be 2 GB and the limit of
    // 1 GB holds; the two meet at 4 GB.
    EXPECT_EQ(o.memoryBudgetBytes(), std::min<qint64>(qint64(1) << 30, memory / 4));
}

// A file that a newer version of the colour server wrote: its own keys are read, and the keys
// this version does not know are still in the file after this version saved it.
TEST(HotFolderOptions, KeysOfANewerVersionSurviveASave)
{
    resetOptions();
    CqvParameterSet stored;
    stored.setValue("HotFolderAnimationMSecs", 400);
    stored.setValue("HotFolderFutureMode", 3);
    stored.setValue("HotFolderFutureName", QStringLiteral("a name with blanks"));
    writeOptionsFile(stored);
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    o.load();
    EXPECT_EQ(o.animationMSecs(), 400);
    // Changing the known key shows that the file was really written again: an untouched one would
    // also hold the two unknown keys, but with 400 here.
    o.setAnimationMSecs(500);
    ASSERT_TRUE(o.save());

    QFile file(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CqvParameterSet saved;
    readParameterSet(file, saved);
    int mode = 0, msecs = 0;
    QString name;
    saved.getValue("HotFolderFutureMode", mode);
    saved.getString("HotFolderFutureName", name);
    saved.getValue("HotFolderAnimationMSecs", msecs);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(name, QStringLiteral("a name with blanks"));
    EXPECT_EQ(msecs, 500);
    file.close();
    resetOptions();
}

// The first load() meets no file, as the reset has removed it; the second meets one that starts
// well and breaks off. Neither may change the options checked here.
TEST(HotFolderOptions, AMissingOrDamagedFileLeavesTheDefaults)
{
    resetOptions();
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    o.load();
    EXPECT_TRUE(o.backgroundMode());
    EXPECT_EQ(o.processDataBaseDuration(), 30);
    QDir().mkpath(QFileInfo(CqvHotFolderOptions::filePath()).absolutePath());
    QFile file(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The closing tag breaks off in bytes that cannot occur in UTF-8. The animation time, whose
    // element is the damaged one, is left out of the checks below.
    file.write("<ParameterSet><HotFolderAnimationMSecs>12 </Hot\xff\xfe garbage");
    file.close();
    o.load();
    EXPECT_TRUE(o.backgroundMode());
    EXPECT_EQ(o.processDataBaseDuration(), 30);
    EXPECT_EQ(o.finishedProcessItemHeight(), 20);
    EXPECT_TRUE(o.activeHotFolderList().isEmpty());
    resetOptions();
}

TEST(HotFolderOptions, AFileFoundEmptyOrUnreadableIsMadeAgainFromTheDefaults)
{
    // as a full disk at an earlier save leaves it
    const QByteArray broken[] = {QByteArray(), QByteArray(1, '\0'), QByteArray("\xff\xfe no settings")};
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    for (const QByteArray& bytes : broken) {
        // Names the failing round by its bytes in hex, as they cannot be printed as text; the
        // first round has none to show.
        SCOPED_TRACE(bytes.toHex().toStdString());
        resetOptions();
        QDir().mkpath(QFileInfo(CqvHotFolderOptions::filePath()).absolutePath());
        ASSERT_TRUE(NqvTestEnv::writeFile(CqvHotFolderOptions::filePath(), bytes));
        const CqvLogCapture log;
        o.load();
        EXPECT_TRUE(log.text().contains(QStringLiteral("CqvHotFolderOptions::load : <%1> is empty or unreadable; it is made again from its defaults")
                                            .arg(CqvHotFolderOptions::filePath())));
        QFile file(CqvHotFolderOptions::filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CqvParameterSet stored;
        readParameterSet(file, stored);
        // Starts at a value other than the default, so that the 30 below has to come from the file
        // made again.
        int duration = 0;
        stored.getValue("HotFolderProcessDataBaseDuration", duration);
        EXPECT_EQ(duration, 30);
        EXPECT_TRUE(stored.contains("HotFolderBackgroundMode"));
    }
    // a whole file is read, not written
    const QByteArray whole = NqvTestEnv::readFile(CqvHotFolderOptions::filePath());
    // The file of the last round is still there, since the reset runs at the start of a round and
    // not at its end. It was made by load() itself, so loading it once more has to find nothing to
    // repair.
    const CqvLogCapture log;
    o.load();
    EXPECT_FALSE(log.text().contains("is empty or unreadable"));
    EXPECT_EQ(NqvTestEnv::readFile(CqvHotFolderOptions::filePath()), whole);
    resetOptions();
}

// Which folders run reaches the file as soon as it changes, not only at a clean exit: a crash
// or a power cut loses none of it. Other unsaved options go along, whole.
TEST(HotFolderOptions, TheRunningFoldersAreWrittenWhenTheyChange)
{
    resetOptions();
    CqvHotFolderOptions& o = CqvHotFolderOptions::instance();
    // Set before the list and never saved by itself: the 250 found in the file below can only have
    // gone along with the list.
    o.setAnimationMSecs(250);
    o.setActiveHotFolderList({"Scans", "With blank"});
    QFile file(CqvHotFolderOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CqvParameterSet stored;
    readParameterSet(file, stored);
    QString names;
    stored.getString("HotFolderActiveHotFolderList", names);
    // Tabs separate the names, so a blank within a name does not split it; empty parts, as a tab
    // at the end would give, are dropped.
    EXPECT_EQ(names.split('\t', Qt::SkipEmptyParts), QStringList({"Scans", "With blank"}));
    int animation = 0;
    stored.getValue("HotFolderAnimationMSecs", animation);
    EXPECT_EQ(animation, 250);
    file.close();
    // the same list again writes nothing
    ASSERT_TRUE(QFile::remove(CqvHotFolderOptions::filePath()));
    // With the file deleted beforehand, a write would show at once by making it again.
    o.setActiveHotFolderList({"Scans", "With blank"});
    EXPECT_FALSE(QFileInfo::exists(CqvHotFolderOptions::filePath()));
    resetOptions();
}
