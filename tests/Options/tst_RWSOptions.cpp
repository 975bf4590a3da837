/*
 * Exercises the Routewise options: a table of step flags and preset names by source, task and
 * step, with a task list and colour modes beside it. The tests change the table through its
 * setters, then save it to XML and load it into fresh objects, or write parameter sets by hand to
 * see how loading treats wrong values. Four kinds of file are involved: 0 and 2 are the factory
 * and user files of the current format, 1 and 3 their older counterparts. The fixture removes
 * these files before and after its tests, because any that remained would be picked up by the next
 * loadOptions().
 */
#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"
#include "Options/qvRWSOptions.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {
// Each test works on its own configuration and starts without option files.
class RWSOptions : public testing::Test
{
protected:
    // QFile::remove() does not delete folders, so a test that puts a folder in a file's place must
    // remove it itself.
    void SetUp() override
    {
        for (int kind = 0; kind < 4; ++kind) {
            const QString path = options.xmlFilePath(kind);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::remove(path);
        }
    }
    void TearDown() override { SetUp(); }

    void writeFile(int kind, const CqvParameterSet& set)
    {
        QFile file(options.xmlFilePath(kind));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        writeParameterSet(file, set);
    }

    // The step bits of one source and task as a string of 17 "0"/"1".
    static QString flagsOf(const CqvRWSOptions& o, int source, int task)
    {
        QString s;
        for (int p = 0; p < CqvRWSOptions::stepCount; ++p)
            s += o.isFilterFlagSet(source, task, p) ? '1' : '0';
        return s;
    }

    CqvRWSOptions options;
};

const QString none17(17, '0');
// The single "1" is at position 9 here and at position 14 in the next constant.
const QString onlyMultiExposure = "00000000010000000";
const QString onlyScanDimensions = "00000000000000100";
} // namespace

TEST_F(RWSOptions, Defaults)
{
    ASSERT_EQ(options.getTaskCount(), 6);
    const char* const names[] = {"None", "Raw Scan", "Web", "Print", "Presentation", "Edit"};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(options.getTaskEntry(t).name, names[t]);
        EXPECT_EQ(options.getTaskEntry(t).mode, t);
    }
    // An index outside the list, on either side, yields a default entry instead of failing.
    EXPECT_EQ(options.getTaskEntry(6), SqvRWSTask());
    EXPECT_EQ(options.getTaskEntry(-1), SqvRWSTask());
    // Colour modes are looked up by name and mode together, so both must match a task. A task
    // without modes gives an empty list.
    EXPECT_EQ(options.getColorModes({"Raw Scan", 1}), (QVector<int> {3, 4, 7, 8}));
    EXPECT_EQ(options.getColorModes({"Print", 3}), (QVector<int> {1, 5, 9}));
    EXPECT_EQ(options.getColorModes({"Edit", 5}), (QVector<int> {1, 2, 5, 6, 9}));
    EXPECT_TRUE(options.getColorModes({"None", 0}).isEmpty());
    // Multi-exposure is preset only for sources 3 to 5, and there not for None and Raw Scan, which
    // are tasks 0 and 1. Source 3 with task 2 has it, for example, while source 3 with task 1 has
    // no step set.
    for (int s = 0; s < 6; ++s)
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(flagsOf(options, s, t), s >= 3 && t >= 2 ? onlyMultiExposure : none17) << s << " " << t;
    EXPECT_TRUE(options.getFixAspectRatio());
    EXPECT_FALSE(options.isActive());
    EXPECT_FALSE(options.hasUserChanges());
}

TEST_F(RWSOptions, IndexesAndOverrides)
{
    EXPECT_FALSE(options.setSourceWorkflowIndex(0)); // unchanged
    EXPECT_TRUE(options.setSourceWorkflowIndex(5));
    // With six sources the highest index is 5. Index 6 is answered with false, and the selection
    // falls back from 5 to 0 instead of keeping its value.
    EXPECT_FALSE(options.setSourceWorkflowIndex(6));
    EXPECT_EQ(options.getSourceWorkflowIndex(), 0);
    EXPECT_TRUE(options.setDestWorkflowIndex(3));
    EXPECT_FALSE(options.setDestWorkflowIndex(3));
    // A bad destination index behaves differently from a bad source index: it selects task 2, and
    // since that replaces 3 the call returns true.
    EXPECT_TRUE(options.setDestWorkflowIndex(-4));
    EXPECT_EQ(options.getDestWorkflowIndex(), 2);

    options.setAutomaticOverride(5);
    options.setAutomaticOverride(3);
    EXPECT_EQ(options.getPreviousAutomaticOverride(), 5);
    // Setting the value that is already active must not move it into the previous one, or the 5
    // would be lost.
    options.setAutomaticOverride(3);
    EXPECT_EQ(options.getPreviousAutomaticOverride(), 5);

    // With override 0 the type follows from the third argument, 6 giving 1 and 7 giving 2, until
    // step 1 has a preset. A known name such as "Night" then decides (11), and an unknown one
    // leads to 1. An override other than 0 takes precedence, as the last check shows with 11.
    options.setAutomaticOverride(0);
    EXPECT_EQ(options.getAutomaticType(2, 2, 6), 1);
    EXPECT_EQ(options.getAutomaticType(2, 2, 7), 2);
    options.setFilterParameterName(2, 2, 1, "Night");
    EXPECT_EQ(options.getAutomaticType(2, 2, 7), 11);
    options.setFilterParameterName(2, 2, 1, "Unknown automatics");
    EXPECT_EQ(options.getAutomaticType(2, 2, 9), 1);
    options.setAutomaticOverride(11);
    EXPECT_EQ(options.getAutomaticType(2, 2, 6), 11);
}

TEST_F(RWSOptions, StepFlagsAndPresets)
{
    options.setFilterFlag(0, 1, 8, true);
    EXPECT_FALSE(options.isFilterFlagSet(0, 1, 8)); // raw scans have no sharpening step
    options.setFilterFlag(0, 1, 13, true);
    EXPECT_TRUE(options.isFilterFlagSet(0, 1, 13));
    options.setFilterFlag(0, 2, 8, true);
    EXPECT_TRUE(options.isFilterFlagSet(0, 2, 8));
    options.setFilterFlag(0, 2, 8, false);
    EXPECT_FALSE(options.isFilterFlagSet(0, 2, 8));
    // Out-of-range cells are ignored.
    options.setFilterFlag(6, 0, 0, true);
    options.setFilterFlag(0, 6, 0, true);
    options.setFilterFlag(0, 0, 17, true);
    EXPECT_FALSE(options.isFilterFlagSet(6, 0, 0) || options.isFilterFlagSet(0, 6, 0)
        || options.isFilterFlagSet(0, 0, 17));
    // Reading a preset outside the table gives an empty name, just as reading a flag there gives
    // false.
    EXPECT_EQ(options.getFilterParameterName(0, 9, 0), "");

    // The instance number is part of the lookup: instances 0, 1 and 2 of "qvGradation" are steps
    // 3, 2 and 5, while instance 3 belongs to no step and yields 0. An unknown key also yields 0,
    // so 0 cannot be read as a match.
    const struct
    {
        const char* key;
        int instance;
        int position;
    } positions[] = {{"qvGradation", 0, 3}, {"qvGradation", 1, 2}, {"qvGradation", 2, 5},
        {"qvGradation", 3, 0}, {"qvTORM", 4, 4}, {"qvScc_12", 0, 6}, {"qvPLIX", 0, 7}, {"qvUSM", 0, 8},
        {"qvIQLRFilter1_", 3, 10}, {"qvQLR_", 0, 11}, {"qvMzwr", 0, 12}, {"qvTonaquist", 0, 13},
        {"qvTonaquist", 1, 0}, {"qvScanDimensions", 0, 14}, {"qvDescreening", 0, 15}, {"qvGradManPip", 0, 16},
        {"qvSomethingElse", 0, 0}};
    for (const auto& p : positions)
        EXPECT_EQ(CqvRWSOptions::filterPositionOfKey(p.key, p.instance), p.position) << p.key << p.instance;

    // The question goes by key, not by cell: "qvUSM" leads to step 8, where the name was stored
    // for source 4 and task 3. "qvPLIX" leads to step 7, so the same name does not count there.
    options.setFilterParameterName(4, 3, 8, "Strong");
    EXPECT_TRUE(options.isParameterNameUsed("qvUSM", 0, "Strong"));
    EXPECT_FALSE(options.isParameterNameUsed("qvPLIX", 0, "Strong"));
    EXPECT_FALSE(options.isParameterNameUsed("qvUSM", 0, "Weak"));

    // Position 17 is accepted here although the flags end at 16. Values beyond it and negative
    // ones are not.
    for (int p : {0, 9, 12, 13, 14, 17}) EXPECT_TRUE(CqvRWSOptions::isStepAllowedForRawScan(p)) << p;
    for (int p : {1, 8, 16, 18, -1}) EXPECT_FALSE(CqvRWSOptions::isStepAllowedForRawScan(p)) << p;
}

TEST_F(RWSOptions, AddingMovingAndRemovingTasks)
{
    // The selected destination matters below: adding a task with true copies from this one, while
    // false starts it with nothing but the scan-dimensions step.
    options.setDestWorkflowIndex(4);
    options.addTask({"Mine", 2}, false);
    EXPECT_EQ(options.getTaskCount(), 7);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(flagsOf(options, s, 6), onlyScanDimensions);
    EXPECT_EQ(options.getColorModes({"Mine", 2}), (QVector<int> {1, 5, 9}));

    options.setFilterFlag(3, 4, 7, true);
    options.setFilterParameterName(3, 4, 7, "Fine grain");
    // The clone lands at index 7 and takes the steps, preset names and colour modes of the
    // selected task 4.
    options.addTask({"Clone", 4}, true);
    EXPECT_EQ(flagsOf(options, 3, 7), flagsOf(options, 3, 4));
    EXPECT_EQ(options.getFilterParameterName(3, 7, 7), "Fine grain");
    EXPECT_EQ(options.getColorModes({"Clone", 4}), options.getColorModes({"Presentation", 4}));

    // The mode is part of the key for colour modes, so changing it must move the list along:
    // afterwards it is found under mode 2 and no longer under mode 3.
    options.setTaskMode(3, 2);
    EXPECT_EQ(options.getTaskEntry(3), (SqvRWSTask {"Print", 2}));
    EXPECT_EQ(options.getColorModes({"Print", 2}), (QVector<int> {1, 5, 9}));
    EXPECT_TRUE(options.getColorModes({"Print", 3}).isEmpty());
    options.setTaskMode(99, 1); // nothing

    // Removing index 4 moves the later tasks up by one, along with their table columns: Edit goes
    // from 5 to 4, Mine from 6 to 5 and the clone from 7 to 6. The selected index stays 4 and so
    // now means Edit.
    options.removeTask({"Presentation", 4});
    EXPECT_EQ(options.getTaskCount(), 7);
    EXPECT_EQ(options.indexOfTask({"Presentation", 4}), -1);
    EXPECT_EQ(options.getDestWorkflowIndex(), 4);
    EXPECT_EQ(options.getTaskEntry(4), (SqvRWSTask {"Edit", 5}));
    EXPECT_EQ(options.getFilterParameterName(3, 6, 7), "Fine grain"); // the clone moved up one column
    options.removeTask({"Absent", 0});
    EXPECT_EQ(options.getTaskCount(), 7);

    // Names may repeat with another mode. The first Mine is at 5 by now and the new one at 7,
    // which is the index the search from the end returns.
    options.addTask({"Mine", 3}, false);
    EXPECT_EQ(options.lastIndexOfTaskName("Mine"), 7);
    EXPECT_TRUE(options.hasTaskName("Mine"));
    EXPECT_FALSE(options.hasTaskName("Yours"));
}

TEST_F(RWSOptions, Names)
{
    EXPECT_EQ(CqvRWSOptions::getSourceName(3), "Negative");
    EXPECT_EQ(CqvRWSOptions::getSourceName(0), "Unknown source");
    EXPECT_EQ(CqvRWSOptions::translateTaskName("Edit: Edit fast"), "Edit: Edit fast");
    {
        // A custom task comes back as it is, silently; any other unknown name is logged once.
        CqvLogCapture log;
        EXPECT_EQ(CqvRWSOptions::translateTaskName("Custom:Mine"), "Custom:Mine");
        EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
        EXPECT_EQ(CqvRWSOptions::translateTaskName("Something"), "Something");
        EXPECT_EQ(log.lines(), QStringList {"qvDebug: No translation for Routewise task Something"});
    }
    options.addTask({"Web", 3}, false);
    // Seven tasks give six map entries, because the second Web has the same key as the first.
    const QMap<QString, SqvRWSTask> map = options.getTranslatedTaskMap();
    EXPECT_EQ(map.size(), 6);
    EXPECT_EQ(map.value("Web"), (SqvRWSTask {"Web", 2})); // the first of equal names wins
    // The numbers of the automatics have gaps: one of them is 18 although there are only 15, so
    // the map's size is no upper bound for its values.
    EXPECT_EQ(CqvRWSOptions::getAutomaticNames().value("Ostrel"), 18);
    EXPECT_EQ(CqvRWSOptions::getAutomaticNames().size(), 15);
}

TEST_F(RWSOptions, FileNames)
{
    EXPECT_EQ(CqvRWSOptions::xmlFileName(2, 0x80001), "RoutewiseOptionsV1(flat bed scanner).xml");
    EXPECT_EQ(CqvRWSOptions::xmlFileName(0, 0x2D0000), "RoutewiseOptionsV1(film scanner).xml");
    EXPECT_EQ(CqvRWSOptions::xmlFileName(1, 0x580002), "RoutewiseOptions(RIR).xml");
    EXPECT_EQ(CqvRWSOptions::xmlFileName(3, 0x80001), "RoutewiseOptions(flat bed scanner).xml");
    EXPECT_TRUE(options.xmlFilePath(2).endsWith("/Prefs/RoutewiseOptionsV1(flat bed scanner).xml"));
    // The file names of kinds 0 and 2 follow the same V1 pattern, so only separate folders keep
    // the factory file and the user file apart.
    EXPECT_NE(
        QFileInfo(options.xmlFilePath(0)).absolutePath(), QFileInfo(options.xmlFilePath(2)).absolutePath());
}

TEST_F(RWSOptions, SaveAndLoadRoundTrip)
{
    // Without user changes only the general keys are written; the tables stay factory state.
    options.setFixAspectRatio(false);
    options.setSourceWorkflowIndex(3);
    options.setDestWorkflowIndex(4);
    ASSERT_TRUE(options.saveToXML());
    CqvParameterSet stored;
    {
        QFile file(options.xmlFilePath(2));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        readParameterSet(file, stored);
    }
    // The three keys are the aspect ratio setting and the two selected indexes.
    EXPECT_EQ(stored.size(), 3);

    options.addTask({"Custom:Film", 0}, false);
    options.setColorModes({"Custom:Film", 0}, {2, 6});
    options.setFilterFlag(3, 6, 11, true);
    options.setFilterParameterName(3, 6, 11, "Heavy dust");
    // Without this mark the save would again write only the general keys, and the added task would
    // be missing after loading.
    options.markUserChanges();
    ASSERT_TRUE(options.saveToXML());
    // The file is readable by an outside XML reader once its stream terminator is taken off.
    QFile file(options.xmlFilePath(2));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    bytes.chop(1);
    const QString plain = options.xmlFilePath(2) + ".plain";
    QFile out(plain);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    // Closing flushes the bytes to disk before the outside tool reads the file.
    out.close();
    EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--noout", plain}), 0);

    CqvRWSOptions loaded;
    loaded.loadOptions();
    EXPECT_FALSE(loaded.getFixAspectRatio());
    EXPECT_EQ(loaded.getSourceWorkflowIndex(), 3);
    EXPECT_EQ(loaded.getDestWorkflowIndex(), 4);
    EXPECT_TRUE(loaded.hasUserChanges());
    ASSERT_EQ(loaded.getTaskCount(), 7);
    EXPECT_EQ(loaded.getTaskEntry(6), (SqvRWSTask {"Custom:Film", 0}));
    EXPECT_EQ(loaded.getColorModes({"Custom:Film", 0}), (QVector<int> {2, 6}));
    // Position 14 is left out of the comparison: source 0 with task 0 has no step set before
    // saving but has this one after loading, so whole strings would differ.
    for (int s = 0; s < 6; ++s)
        for (int t = 0; t < 7; ++t) {
            // Loading gives every task its scan-dimensions step (position 14).
            EXPECT_EQ(flagsOf(loaded, s, t).left(14), flagsOf(options, s, t).left(14));
            EXPECT_EQ(flagsOf(loaded, s, t).mid(15), flagsOf(options, s, t).mid(15));
        }
    EXPECT_EQ(loaded.getFilterParameterName(3, 6, 11), "Heavy dust");
}

TEST_F(RWSOptions, SaveFailureIsReported)
{
    // A folder where the file should be cannot be replaced by the file.
    ASSERT_TRUE(QDir().mkpath(options.xmlFilePath(2)));
    EXPECT_FALSE(options.saveToXML());
    // The clean-up in the fixture removes files only, so this folder would stay and block the next
    // test's user file.
    QDir(options.xmlFilePath(2)).removeRecursively();
}

TEST_F(RWSOptions, LoadingChecksSizesAndValues)
{
    // The values mix good and bad ones, and a bad value must cost only itself. Ten colour modes
    // leave task 2 without any, and mode 9 becomes 0. Of the combinations, "4 2" is taken, "4" is
    // dropped for want of a second number, and "1 7 9" is read as 1 and 7.
    CqvParameterSet factory;
    factory.setValue("RoutewiseSourceCount", 6);
    factory.setValue("RoutewiseDestCount", 6);
    factory.setValue("RoutewiseFilterActive_2_3_8", true);
    factory.setValue("RoutewiseFilterActive_2_1_3", true); // raw scans cannot sharpen
    factory.setValue("RoutewiseColorModeCount_2", 10);
    factory.setValue("RoutewiseDestinationMode_4", 9);
    factory.setValue("RoutewiseForbiddenCombinationCount", 3);
    factory.setValue("RoutewiseForbiddenCombination_0", QString("4 2"));
    factory.setValue("RoutewiseForbiddenCombination_1", QString("4"));
    factory.setValue("RoutewiseForbiddenCombination_2", QString("1 7 9"));
    writeFile(0, factory);

    CqvParameterSet user;
    user.setValue("RoutewiseFixAspectRatio", false);
    // Source 9 does not exist and becomes 0, while destination 5, the last of the six tasks, is
    // kept.
    user.setValue("RoutewiseSourceIndex", 9);
    user.setValue("RoutewiseDestIndex", 5);
    writeFile(2, user);

    options.loadOptions();
    EXPECT_TRUE(options.isFilterFlagSet(2, 3, 8));
    EXPECT_FALSE(options.isFilterFlagSet(2, 1, 3));
    EXPECT_TRUE(options.isFilterFlagSet(2, 1, 14)); // every task gets its scan dimensions
    EXPECT_TRUE(options.getColorModes({"Web", 2}).isEmpty());
    EXPECT_EQ(options.getTaskEntry(4).mode, 0);
    EXPECT_EQ(options.getForbiddenCombinations(), (QVector<QPair<int, int>> {{4, 2}, {1, 7}}));
    EXPECT_FALSE(options.getFixAspectRatio());
    EXPECT_EQ(options.getSourceWorkflowIndex(), 0);
    EXPECT_EQ(options.getDestWorkflowIndex(), 5);
    EXPECT_EQ(options.getTaskCount(), 6);

    CqvRWSOptions sizes;
    CqvParameterSet bad;
    bad.setValue("RoutewiseSourceCount", 5);
    // The source count must be exactly six. A destination count may exceed the six built-in tasks
    // but not fall below them, and 18 steps are more than the table's 17.
    EXPECT_FALSE(sizes.setWorkflowSourceModeCount(bad));
    bad.setValue("RoutewiseSourceCount", 6);
    bad.setValue("RoutewiseDestCount", 5);
    EXPECT_FALSE(sizes.setWorkflowSourceModeCount(bad));
    bad.setValue("RoutewiseFilterCount", 18);
    CqvRWSOptions::StepFlags flags;
    CqvRWSOptions::StepPresets presets;
    EXPECT_FALSE(sizes.setFilterParameter(bad, flags, presets, 0));

    CqvParameterSet grow;
    grow.setValue("RoutewiseSourceCount", 6);
    grow.setValue("RoutewiseDestCount", 8);
    // The fillers bring the set to ten entries, enough to make a count of 8 believable. The
    // damaged set further down claims 2147483647 tasks with three entries and gets none of them.
    for (int i = 0; i < 8; ++i) grow.setValue("Filler_" + std::to_string(i), i);
    EXPECT_TRUE(sizes.setWorkflowSourceModeCount(grow));
    EXPECT_EQ(sizes.getTaskCount(), 8);
    EXPECT_EQ(sizes.getTaskEntry(7), SqvRWSTask());
    EXPECT_EQ(flagsOf(sizes, 5, 7), none17);
    // Applying the same count again must not append another two tasks.
    EXPECT_TRUE(sizes.setWorkflowSourceModeCount(grow));
    EXPECT_EQ(sizes.getTaskCount(), 8);

    // A damaged count is not taken at its word: the task list does not grow past what the
    // file can describe.
    CqvRWSOptions damaged;
    CqvParameterSet huge;
    huge.setValue("RoutewiseSourceCount", 6);
    huge.setValue("RoutewiseDestCount", 2147483647);
    huge.setValue("RoutewiseForbiddenCombinationCount", 2147483647);
    EXPECT_TRUE(damaged.setWorkflowSourceModeCount(huge));
    EXPECT_LE(damaged.getTaskCount(), 6);
    damaged.readForbiddenCombinations(huge);
    EXPECT_TRUE(damaged.getForbiddenCombinations().isEmpty());
}

TEST_F(RWSOptions, MigrationOfOldFiles)
{
    // The old factory file knows 6 tasks; the old user file has 8, and its task 3 has one step
    // more for slides.
    CqvParameterSet oldFactory;
    oldFactory.setValue("RoutewiseDestCount", 6);
    CqvParameterSet oldUser;
    oldUser.setValue("RoutewiseDestCount", 8);
    const char* const names[]
        = {"None", "Raw Scan", "Web", "Print", "Presentation", "Edit", "Custom:Old", "Mine"};
    for (int t = 0; t < 8; ++t) {
        if (t < 6) {
            oldFactory.setValue("RoutewiseDestinationName_" + std::to_string(t), QString(names[t]));
            oldFactory.setValue("RoutewiseDestinationMode_" + std::to_string(t), t);
        }
        oldUser.setValue("RoutewiseDestinationName_" + std::to_string(t), QString(names[t]));
        // The two extra tasks get mode 2 here but come out of the migration with mode 0, as custom
        // tasks do. The missing "Custom:" prefix is added to Mine and not repeated for Old.
        oldUser.setValue("RoutewiseDestinationMode_" + std::to_string(t), t < 6 ? t : 2);
    }
    oldUser.setValue("RoutewiseColorModeCount_3", 2);
    oldUser.setValue("RoutewiseColorModeName_3_0", 1);
    oldUser.setValue("RoutewiseColorModeName_3_1", 9);
    // This step for source 5 is what sets the user's Print apart from the factory's. The
    // difference is kept as a new task at index 8, with its preset name and colour modes, and
    // source 4 must not gain the step.
    oldUser.setValue("RoutewiseFilterActive_5_3_8", true);
    oldUser.setValue("RoutewiseParameterName_5_3_8", QString("Crisp"));
    writeFile(1, oldFactory);
    writeFile(3, oldUser);

    options.loadOptions();
    ASSERT_EQ(options.getTaskCount(), 9);
    EXPECT_TRUE(options.hasUserChanges());
    // Marked source by source: the two extra tasks already for source 0, task 3 for source 5.
    EXPECT_EQ(options.getTaskEntry(6), (SqvRWSTask {"Custom:Old", 0}));
    EXPECT_EQ(options.getTaskEntry(7), (SqvRWSTask {"Custom:Mine", 0}));
    EXPECT_EQ(options.getTaskEntry(8), (SqvRWSTask {"Custom:Print", 0}));
    EXPECT_TRUE(options.isFilterFlagSet(5, 8, 8));
    EXPECT_FALSE(options.isFilterFlagSet(4, 8, 8));
    EXPECT_EQ(options.getFilterParameterName(5, 8, 8), "Crisp");
    EXPECT_EQ(options.getColorModes({"Custom:Print", 0}), (QVector<int> {1, 9}));

    // Once a user file of the new format exists, the old files are not read again.
    ASSERT_TRUE(options.saveToXML());
    // If the old files were read once more, their custom tasks would come on top of the nine just
    // saved.
    CqvRWSOptions again;
    again.loadOptions();
    EXPECT_EQ(again.getTaskCount(), 9);
}

TEST_F(RWSOptions, AFirstStartWithoutFilesLogsNoErrorAndAnUnreadableFileDoes)
{
    // No file of any kind yet: the defaults, and the log stays quiet.
    {
        CqvLogCapture log;
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(options.loadFromXML(kind).size(), 0) << kind;
        EXPECT_FALSE(log.text().contains(QLatin1String("loadFromXML"))) << log.text().toStdString();
    }
    // A file that is there and cannot be read is still reported.
    const QString path = options.xmlFilePath(2);
    // A folder of that name exists but cannot be opened as a file, which separates the unreadable
    // case from the missing one.
    ASSERT_TRUE(QDir().mkpath(path));
    CqvLogCapture log;
    EXPECT_EQ(options.loadFromXML(2).size(), 0);
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvRWSOptions::loadFromXML error: file not found <") + path))
        << log.text().toStdString();
    QDir(path).removeRecursively();
}
