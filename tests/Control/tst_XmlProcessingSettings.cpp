/*
 * Processing lists are saved as preset files, read back through CqvXmlProcessingSettings and
 * compared with what went in; the listing order and the refusal of bad names are checked as well.
 * Presets are real files in one folder shared by the tests, so each test empties that folder
 * before it starts. Saving goes through static calls, while reading needs a document object that
 * first loads a preset and then fills the parameters from it. Some tests edit the saved text or
 * the file times in between to see what the reader and the listing make of them.
 */
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "qvTestEnv.h"
#include "qvTestProcessLists.h"
#include "qvTestLog.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

using NqvTestProcessLists::addFilter;

namespace {
QString presetFolder()
{
    return stripFilePrefix(NqvSystem::getKelvaraFilterSettingsFolder());
}

// Removes the folder itself and not just its contents, so the code under test has to create it
// again. A folder that is already gone is no error.
void emptyPresetFolder()
{
    QDir(presetFolder()).removeRecursively();
}

// The result of loading is not looked at: a preset that cannot be read shows up as empty lists,
// which is what the callers test for.
SqvProcessParameters readPreset(const QString& name)
{
    SqvProcessParameters p;
    CqvXmlProcessingSettings document;
    document.loadPreset(name);
    document.readInto(p);
    return p;
}

// Ages count from one moment, read once: two presets of the same age get the same time to the
// millisecond, whenever the calls run.
void setAge(const QString& name, int secondsAgo)
{
    static const QDateTime now = QDateTime::currentDateTime();
    QFile file(CqvXmlProcessingSettings::presetFilePath(name));
    // A file must be open for its time to be set. ReadWrite keeps the content, whereas WriteOnly
    // alone would truncate the preset to nothing.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(now.addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}
} // namespace

TEST(XmlProcessingSettings, APresetReadsBackWithoutTheDisplayOnlyConversions)
{
    emptyPresetFolder();
    SqvProcessParameters frame;
    // the XML dialect drops trailing blanks of a text; the value tokens do not need them
    addFilter(frame, NqvControlId::qvCMSInToWork, "RenderingIntent", "1");
    // The blank inside this value and the tab in the next one must survive the round trip, unlike
    // trailing blanks.
    addFilter(frame, NqvControlId::qvUSM, "Amount", "150 2.5");
    addFilter(frame, NqvControlId::qvGradation, "Curve", "0 0\t255 255");
    addFilter(frame, NqvControlId::qvCMSWorkToMoni);
    addFilter(frame, NqvControlId::qvCMSWorkToProof);
    addFilter(frame, NqvControlId::qvCMSProofToWork);
    addFilter(frame, NqvControlId::qvCMSWorkToOut, "OutProfile", "x.icc");
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Export", frame));
    const QString path = CqvXmlProcessingSettings::presetFilePath("Export");
    EXPECT_EQ(path, presetFolder() + "/Export.xml");
    if (NqvTestEnv::hasTool("xmllint")) EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--noout", path}), 0);

    SqvProcessParameters expected = frame;
    for (const char* id : {NqvControlId::qvCMSWorkToMoni, NqvControlId::qvCMSWorkToProof, NqvControlId::qvCMSProofToWork})
        NqvProcessList::removeFilterGroup(id, expected.processList, expected.filterList);
    // Seven filters were added and three groups removed, which leaves four. Without this check the
    // comparisons below could pass on lists that had been emptied by mistake.
    ASSERT_EQ(expected.processList.size(), 4u);
    const SqvProcessParameters back = readPreset("Export");
    EXPECT_EQ(back.processList, expected.processList);
    EXPECT_EQ(back.filterList, expected.filterList);

    // extra children, another order and another version read the same lists
    QByteArray text = NqvTestEnv::readFile(path);
    // The slicing below relies on the filter list standing before the process list in the saved
    // text: filters to processes is one block, processes to end the other.
    const int filters = text.indexOf("\t<FilterList>"), processes = text.indexOf("\t<ProcessList>"),
              end = text.indexOf("</ProcessingSettings>");
    // Put together as head, an unknown element, the process block, the filter block and the
    // closing tag, so both lists are intact but swapped.
    const QByteArray reordered = text.left(filters) + "\t<Extra>\r\n\t\tx\r\n\t</Extra>\r\n" + text.mid(processes, end - processes)
        + text.mid(filters, processes - filters) + text.mid(end);
    // The copy is needed because replace changes the array in place and reordered is const.
    NqvTestEnv::writeFile(path, QByteArray(reordered).replace("<Version>", "<Version>\r\n\t\t0.0 "));
    const SqvProcessParameters again = readPreset("Export");
    EXPECT_EQ(again.processList, expected.processList);
    EXPECT_EQ(again.filterList, expected.filterList);

    // another root reads as an empty preset
    NqvTestEnv::writeFile(path, QByteArray(text).replace("ProcessingSettings", "Session"));
    const SqvProcessParameters foreign = readPreset("Export");
    EXPECT_TRUE(foreign.processList.empty());
    EXPECT_TRUE(foreign.filterList.empty());
    emptyPresetFolder();
}

TEST(XmlProcessingSettings, PresetsAreListedNewestFirst)
{
    emptyPresetFolder();
    EXPECT_TRUE(CqvXmlProcessingSettings::presetNames().isEmpty());
    // Nothing has been saved yet, so it is the listing call that brought the folder back.
    EXPECT_TRUE(QFileInfo(presetFolder()).isDir());
    SqvProcessParameters p;
    addFilter(p, NqvControlId::qvUSM);
    // same-b is saved before same-a, yet same-a is expected first: with equal times the name
    // decides, not the order of saving.
    for (const char* name : {"older", "newer", "same-b", "same-a"}) ASSERT_TRUE(CqvXmlProcessingSettings::savePreset(name, p));
    setAge("older", 300);
    setAge("newer", 10);
    setAge("same-a", 100);
    setAge("same-b", 100);
    // a capitalised ending is listed whole, and reads as an empty preset
    NqvTestEnv::writeFile(presetFolder() + "/Upper.XML", NqvTestEnv::readFile(CqvXmlProcessingSettings::presetFilePath("older")));
    QFile upper(presetFolder() + "/Upper.XML");
    upper.open(QIODevice::ReadWrite);
    // setAge would go to the path that presetFilePath makes of a name, so this file is opened by
    // its own path. At 1000 seconds it is older than the 300 of "older" and comes last.
    upper.setFileTime(QDateTime::currentDateTime().addSecs(-1000), QFileDevice::FileModificationTime);
    upper.close();
    NqvTestEnv::writeFile(presetFolder() + "/notes.txt", "x");
    EXPECT_EQ(CqvXmlProcessingSettings::presetNames(), (QStringList{"newer", "same-a", "same-b", "older", "Upper.XML"}));
    // The content is a copy of "older", which reads as one filter in the next line, so the empty
    // result comes from the name and not from the text.
    EXPECT_TRUE(readPreset("Upper.XML").filterList.empty());
    EXPECT_EQ(readPreset("older").filterList.size(), 1u);
    emptyPresetFolder();
}

TEST(XmlProcessingSettings, NamesThatLeaveTheFolderAreRefusedWithOneLogLine)
{
    emptyPresetFolder();
    SqvProcessParameters p;
    addFilter(p, NqvControlId::qvUSM);
    // Where "../x" would end up if the name were simply joined to the folder.
    const QString outside = QFileInfo(presetFolder() + "/../x.xml").absoluteFilePath();
    // A climb out of the folder, a path into a subfolder, and no name at all.
    for (const char* name : {"../x", "a/b", ""}) {
        CqvLogCapture log;
        EXPECT_FALSE(CqvXmlProcessingSettings::savePreset(name, p)) << name;
        EXPECT_EQ(log.take().size(), 1) << name;
        CqvXmlProcessingSettings document;
        document.loadPreset(name);
        // Again one line and not two: the check counts on the earlier take having emptied the
        // capture.
        EXPECT_EQ(log.take().size(), 1) << name;
        EXPECT_TRUE(document.getRoot().getName().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_TRUE(QDir(presetFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
