/*
 * Checks how hot folder definitions travel between CqvHotFolder objects and XML files on disk.
 * Saving goes through CqvHotFolderController::saveHotFolderFile, while reading takes two steps: a
 * CqvXMLHotFolder first loads the file, then builds a folder from it. Some tests save a folder and
 * inspect the result; others write the XML by hand to reach input that a save would not produce.
 * The tests share the directory CqvXMLHotFolder::folderPath(), so each uses definition names of
 * its own.
 */
#include "Kelvara/qvXMLHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "qvCappedProcess.h"
#include "qvKelvaraFixtures.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
// The name goes into the path unchecked, so callers pass plain file names without the extension.
QString definitionPath(const QString& name)
{
    return CqvXMLHotFolder::folderPath() + "/" + name + ".xml";
}

// The body is inserted as it stands, so the caller must supply well-formed, already escaped
// elements. Another root name yields a file that is sound XML but not a hot folder definition.
void writeDefinition(const QString& name, const QByteArray& body, const char* root = "HotFolder")
{
    // A direct write does not pass through the controller, so the directory has to be made here
    // first.
    QDir().mkpath(CqvXMLHotFolder::folderPath());
    NqvTestEnv::writeFile(definitionPath(name),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<" + QByteArray(root) + ">\r\n" + body + "</"
            + QByteArray(root) + ">\r\n");
}

// Null means either that the file could not be loaded or that its content was refused; a test that
// must tell the two apart uses CqvXMLHotFolder itself. The caller owns the folder, which outlives
// the document it was read from.
std::unique_ptr<CqvHotFolder> loadDefinition(const QString& name)
{
    CqvXMLHotFolder document;
    if (!document.loadFile(name)) return nullptr;
    return std::unique_ptr<CqvHotFolder>(document.load());
}
} // namespace

TEST(XMLHotFolder, AFolderWrittenAndReadBackKeepsEveryAttribute)
{
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Round trip");
    // Angle brackets, an ampersand and quotes come back unchanged only if writing escapes them and
    // reading undoes it.
    general.description = "free <text> & \"quotes\"";
    general.priority = 3;
    SqvHotFolderCmsAttributes cms;
    cms.inputProfile = "/p/in.icc";
    cms.preferEmbedded = false;
    cms.workingSpace = "/p/work.icc";
    cms.outputProfile = "/p/out.icc";
    cms.renderingIntent = 2;
    SqvHotFolderExportAttributes out;
    out.frameFinding = true;
    out.imageAutomatics = 7;
    out.outputSize = QSize(1920, 1080);
    out.fileType = 6;
    // 299.5 has an exact binary form and fits in six decimals, so the comparison after reading
    // needs no tolerance.
    out.resolution = 299.5;
    // The leading zeros of "0042" would be lost if the counter were stored as a number.
    out.renameScheme = CqvRenameScheme(2, "Scan", "0042");
    out.jpegQuality = 85;
    out.bitDepth = 16;
    std::unique_ptr<CqvHotFolder> folder(new CqvHotFolder);
    folder->applyReadDefinition(general, cms, out, true);
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*folder));

    // The outside check of the XML runs only where xmllint is installed; the comparisons below do
    // not depend on it.
    if (NqvTestEnv::hasTool("xmllint"))
        EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--noout", definitionPath("Round trip")}), 0);
    EXPECT_TRUE(CqvXMLHotFolder::hotFolderFileNames().contains("Round trip"));
    std::unique_ptr<CqvHotFolder> back = loadDefinition("Round trip");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->generalAttributes(), general);
    EXPECT_EQ(back->cmsAttributes(), cms);
    EXPECT_EQ(back->exportAttributes(), out);
    EXPECT_TRUE(back->isExpanded());
    QFile::remove(definitionPath("Round trip"));
}

// A definition that a newer version wrote, with keys this version does not know: the folder is
// read, and when this version writes it again those keys are still in the file, as they stood.
TEST(XMLHotFolder, KeysOfANewerVersionSurviveTheNextSave)
{
    SqvHotFolderDirs dirs;
    const SqvHotFolderGeneralAttributes general = dirs.general("Newer");
    // The unknown keys come in both shapes, a single value and a nested group. The group's text is
    // percent-encoded, so "a%20b" must read back as "a b".
    writeDefinition("Newer",
        "<Version>\r\n\t9.4.2 r3\r\n</Version>\r\n<HotFolderName>\r\n\tNewer\r\n</HotFolderName>\r\n"
        "<HotFolderSourceDir>\r\n\t" + general.sourceFolder.toUtf8() + "\r\n</HotFolderSourceDir>\r\n"
        "<HotFolderTargetBitness>\r\n\t16\r\n</HotFolderTargetBitness>\r\n"
        "<HotFolderFutureMode>\r\n\t7\r\n</HotFolderFutureMode>\r\n"
        "<HotFolderFutureGroup>\r\n<Part>\r\n\ta%20b\r\n</Part>\r\n</HotFolderFutureGroup>\r\n");
    std::unique_ptr<CqvHotFolder> folder = loadDefinition("Newer");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->exportAttributes().bitDepth, 16);
    EXPECT_EQ(folder->generalAttributes().sourceFolder, general.sourceFolder);
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*folder));

    // The saved file is examined as a bare element tree, because the unknown keys have no
    // attribute in CqvHotFolder to compare.
    CqvXMLHotFolder saved;
    ASSERT_TRUE(saved.loadFromFile(definitionPath("Newer")));
    const CqvXmlElement* mode = saved.getRoot().childByName("HotFolderFutureMode");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->getTextValue().toQString(), "7");
    const CqvXmlElement* group = saved.getRoot().childByName("HotFolderFutureGroup");
    ASSERT_TRUE(group && group->childByName("Part"));
    EXPECT_EQ(group->childByName("Part")->getTextValue().toQString(), "a b");
    // this version's own keys once each, its version among them
    int versions = 0;
    // Each comparison adds 0 or 1. If the version read from the file were carried along like an
    // unknown key, the saved file would hold two and the sum would be 2.
    for (const CqvXmlElement* child : saved.getRoot().getChildren()) versions += child->getName() == "Version";
    EXPECT_EQ(versions, 1);
    std::unique_ptr<CqvHotFolder> again = loadDefinition("Newer");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->exportAttributes().bitDepth, 16);
    QFile::remove(definitionPath("Newer"));
}

TEST(XMLHotFolder, NumbersAreWrittenWithSixDecimalsAndBoolsAsWords)
{
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Defaults")));
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*folder));
    const QString text = QString::fromUtf8(NqvTestEnv::readFile(definitionPath("Defaults")));
    // Cuts out the text between the first opening and closing tag of a key, both of which must be
    // present. The 2 counts the angle brackets: for "Version" the value starts 7 + 2 = 9
    // characters after the tag's start. Trimming drops the line breaks around the value.
    const auto valueOf = [&text](const QString& key) {
        const int start = text.indexOf("<" + key + ">");
        const int end = text.indexOf("</" + key + ">");
        return text.mid(start + key.size() + 2, end - start - key.size() - 2).trimmed();
    };
    EXPECT_EQ(valueOf("HotFolderPriority"), "1.000000");
    EXPECT_EQ(valueOf("HotFolderTargetFileType"), "21.000000");
    EXPECT_EQ(valueOf("HotFolderTargetWidth"), "-1.000000");
    EXPECT_EQ(valueOf("HotFolderTargetHeight"), "-1.000000");
    EXPECT_EQ(valueOf("HotFolderPreferEmbedded"), "TRUE");
    EXPECT_EQ(valueOf("HotFolderExpanded"), "FALSE");
    EXPECT_FALSE(valueOf("Version").isEmpty());
    QFile::remove(definitionPath("Defaults"));
}

TEST(XMLHotFolder, ReadingTakesDefaultsTheLaterKeyAndTruncatedNumbers)
{
    writeDefinition("OnlyName", "<HotFolderName>\r\nOnlyName\r\n</HotFolderName>\r\n");
    std::unique_ptr<CqvHotFolder> bare = loadDefinition("OnlyName");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->priority(), 1);
    EXPECT_EQ(bare->exportAttributes(), SqvHotFolderExportAttributes());
    EXPECT_EQ(bare->cmsAttributes(), CqvHotFolder::defaultCmsAttributes());
    // The flags are compared as a whole, so one flag too many fails the test just as a missing one
    // does.
    EXPECT_EQ(bare->errorFlags(), 4 | 16 | 128 | 512 | 8192 | 16384 | 32768 | 65536);

    // An empty element differs from an absent one: the empty width becomes 0 while the absent
    // height stays -1, and the empty PreferEmbedded reads as false although a default folder
    // writes TRUE. Of the two names the later wins, 2.9 is cut to 2, and "abc" reads as 0 without
    // refusing the file.
    writeDefinition("Keys",
        "<HotFolderName>\r\nFirst\r\n</HotFolderName>\r\n<HotFolderName>\r\nSecond\r\n</HotFolderName>\r\n"
        "<HotFolderPriority>\r\n2.9\r\n</HotFolderPriority>\r\n<Unknown>\r\nx\r\n</Unknown>\r\n"
        "<HotFolderTargetBitness>\r\n</HotFolderTargetBitness>\r\n<HotFolderPreferEmbedded>\r\n</HotFolderPreferEmbedded>\r\n"
        "<HotFolderTargetWidth>\r\n</HotFolderTargetWidth>\r\n<HotFolderRenderingIntent>\r\nabc\r\n</HotFolderRenderingIntent>\r\n"
        "<HotFolderRenameOptions>\r\n<HotFolderRenameType>\r\n4\r\n</HotFolderRenameType>\r\n</HotFolderRenameOptions>\r\n");
    std::unique_ptr<CqvHotFolder> keys = loadDefinition("Keys");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->name(), "Second");
    EXPECT_EQ(keys->priority(), 2);
    EXPECT_EQ(keys->exportAttributes().bitDepth, 8);
    EXPECT_FALSE(keys->cmsAttributes().preferEmbedded);
    EXPECT_EQ(keys->exportAttributes().outputSize, QSize(0, -1));
    EXPECT_EQ(keys->cmsAttributes().renderingIntent, 0);
    EXPECT_EQ(keys->renameScheme().mode(), 0);
    // An out-of-range rename type does not refuse the folder: 4 falls back to mode 0 and the
    // scheme keeps the reason as its error text.
    EXPECT_EQ(keys->renameScheme().errorText(), "The given renameType value (4) is out of bound (0..3)");

    // The content is valid here, so the refusal comes from the root name alone. "Missing" was
    // never written and gives null as well.
    writeDefinition("Plural", "<HotFolderName>\r\nPlural\r\n</HotFolderName>\r\n", "HotFolders");
    EXPECT_FALSE(loadDefinition("Plural"));
    EXPECT_FALSE(loadDefinition("Missing"));
    for (const char* name : {"OnlyName", "Keys", "Plural"}) QFile::remove(definitionPath(name));
}

TEST(XMLHotFolder, ANameThatLeavesTheFolderWritesNothing)
{
    SqvHotFolderDirs dirs;
    // The first name would climb out of the directory, the second would need a subdirectory, and
    // the empty one would leave just ".xml". The log capture is made anew for each name, so the
    // count of one message belongs to that save.
    for (const char* name : {"../escaped", "a/b", ""}) {
        CqvHotFolder folder;
        folder.setName(name);
        CqvLogCapture log;
        EXPECT_FALSE(CqvHotFolderController::saveHotFolderFile(folder)) << name;
        EXPECT_EQ(log.take().size(), 1) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(CqvXMLHotFolder::folderPath() + "/../escaped.xml").absoluteFilePath()));

    // a name read from a file is refused before a path is formed from it
    writeDefinition("Sneaky", "<HotFolderName>\r\n../../evil\r\n</HotFolderName>\r\n");
    std::unique_ptr<CqvHotFolder> sneaky = loadDefinition("Sneaky");
    ASSERT_TRUE(sneaky);
    // Reading still yields a folder, marked by this flag. Only the one bit is tested, since the
    // definition lacks other entries and may raise further flags.
    EXPECT_TRUE(sneaky->errorFlags() & CqvHotFolder::EqvError_NameUnusable);
    EXPECT_FALSE(CqvHotFolderController::saveHotFolderFile(*sneaky));
    QFile::remove(definitionPath("Sneaky"));
}

TEST(XMLHotFolder, AnInterruptedWriteLeavesTheOldFileWhole)
{
    // The signal setting and the size limit below act on the whole process, so the body runs only
    // when inCappedProcess() returns true.
    if (!inCappedProcess()) return;
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Limited")));
    ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(*folder));
    const QByteArray before = NqvTestEnv::readFile(definitionPath("Limited"));
    // The text adds about 20000 bytes while the limit leaves room for 4096 beyond the old file, so
    // the write breaks off partway.
    folder->setDescription(QString(20000, 'd'));
    // a write beyond the file-size limit fails with EFBIG instead of ending the process
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit low = old;
    low.rlim_cur = rlim_t(before.size() + 4096);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    // The result is kept and the limit restored before anything is checked, so that test output
    // written to a file does not hit the limit too.
    const bool saved = CqvHotFolderController::saveHotFolderFile(*folder);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(NqvTestEnv::readFile(definitionPath("Limited")), before);
}

// A definition holding a value its field cannot take is no folder: a number that is none (NaN,
// an infinity), beyond an int, or outside what the field means (a file type 99999, a bit depth 7).
// What is wrong is named; a value within its field is still taken.
TEST(XMLHotFolder, AValueItsFieldCannotTakeRefusesTheWholeDefinition)
{
    // Several keys appear with both a refused and an accepted value, which shows that the value
    // and not the key causes the refusal. Priority 4 is just past the 3 that the round trip test
    // stores.
    const struct
    {
        const char* key;
        const char* value;
        bool taken;
    } cases[] = {
        {"HotFolderTargetFileType", "99999", false},
        {"HotFolderTargetFileType", "20", true},
        {"HotFolderTargetBitness", "7", false},
        {"HotFolderTargetBitness", "16", true},
        {"HotFolderPriority", "nan", false},
        {"HotFolderPriority", "4", false},
        {"HotFolderRenderingIntent", "inf", false},
        {"HotFolderCompressionQuality", "1e30", false},
        {"HotFolderCompressionQuality", "85", true},
        {"HotFolderTargetResolution", "-300", false},
        {"HotFolderTargetResolution", "NaN", false},
        {"HotFolderTargetWidth", "1e308", false},
        {"HotFolderTargetWidth", "-1", true},
        {"HotFolderImageAutomaticsType", "nan", false},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Value");
        // Besides the name, the file holds just the key under test, so a reported problem must
        // stem from it.
        writeDefinition(name, QByteArray("<HotFolderName>\r\nValue\r\n</HotFolderName>\r\n<") + c.key + ">\r\n" + c.value
                + "\r\n</" + c.key + ">\r\n");
        CqvXMLHotFolder document;
        ASSERT_TRUE(document.loadFile(name));
        QString problem;
        std::unique_ptr<CqvHotFolder> folder(document.load(&problem));
        EXPECT_EQ(bool(folder), c.taken) << c.key << " " << c.value;
        EXPECT_EQ(problem.isEmpty(), c.taken) << problem.toStdString();
        if (!c.taken) {
            // The message must quote the value as spelled in the file, for example
            // "HotFolderCompressionQuality is 1e30", not a number formatted again.
            EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.key) + " is " + c.value)) << problem.toStdString();
        }
    }
    QFile::remove(definitionPath("Value"));
}
