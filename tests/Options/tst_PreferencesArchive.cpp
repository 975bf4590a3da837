/*
 * Exports the preferences of one scanner to a zip archive and imports them again, checking the
 * archive's listing, the messages, the log and the files left on disk. A fixture gives its tests
 * an empty preferences folder and the scanner name "Vendor Model", which decides which files
 * belong to an export. Archives come either from the saver or from a zip writer whose bytes are
 * sometimes altered afterwards, and then go through a loader that answers the overwrite question
 * itself and keeps the messages. The scanner names live in the shared options instance, so they
 * must be set before a saver or loader runs and cleared afterwards. A refused import is expected
 * to leave the folder exactly as it was.
 */
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvPreferencesLoader.h"
#include "Options/qvPreferencesSaver.h"
#include "Options/qvPrefsArchive.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/private/qzipwriter_p.h>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Reaches the stored scanner names of the one options instance, as the other tests do.
class CqvOptionValues : public CqvFilterOptions
{
public:
    static SqvFilterOptionValues& of(CqvFilterOptions& options)
    {
        // Naming the member through the derived class is what lets a protected member be reached.
        // The resulting pointer still has the base class's type, so it can be applied to the
        // shared instance, which is not a CqvOptionValues.
        return (options.*(&CqvOptionValues::values))();
    }
};

void setScanner(const QString& vendor, const QString& model)
{
    SqvFilterOptionValues& values = CqvOptionValues::of(CqvSingleton<CqvFilterOptions>::instance());
    values.ScannerVendorName = vendor;
    values.ScannerModelName = model;
}

QString prefsFolder()
{
    // The first five characters, the length of "file:", are dropped, because QDir and QFile need a
    // plain path.
    return NqvSystem::getFolderPath(NqvSystem::kFolderPrefs).mid(5);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper. The calling test carries on, with the failure
    // already recorded against it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The placeholder keeps a missing file apart from an empty one, and a comparison that fails
    // prints it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds the one entry by which the loader decides whether an archive belongs to its scanner.
// Passing another identifier than the loader's gives an archive for a different scanner.
QByteArray informationFile(int scannerId)
{
    CqvParameterSet set;
    set.setValue("ScannerID", scannerId);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeParameterSet(buffer, set);
    return buffer.data();
}

// A loader that answers for the user and records what it was told.
class CqvTestLoader : public CqvPreferencesLoader
{
public:
    CqvTestLoader(const QString& archive, int scannerId, bool confirm)
        : CqvPreferencesLoader(archive, scannerId), mConfirm(confirm)
    { }
    QStringList messages;
    int confirmations = 0;

protected:
    // Counting before answering lets a test tell an import refused without a question (0) from one
    // the user declined (1). Both return false from loadPreferences().
    bool confirmOverwrite() override
    {
        ++confirmations;
        return mConfirm;
    }
    void showInformation(const QString& text) override { messages << text; }

private:
    bool mConfirm;
};

// In decimal this is 524888, the number the export test looks for in the information file.
const int kScanner = 0x80258;
const QString kNotSupported = "This preferences are not supported for this version.";
const QString kLoaded = "Preferences loaded successfully.";
const QString kFailed = "Preferences could not be loaded.";
// What a refused archive tells: the same first sentence, then the file and the reason the log has.
QString refused(const QString& archive, const QString& reason)
{
    return kFailed + "\nThe file " + archive + " was refused: " + reason + ".";
}

// Each test starts with an empty preferences folder of scanner "Vendor Model".
class PreferencesArchive : public ::testing::Test
{
protected:
    // The folder is cleared here as well as in TearDown, so files left by an interrupted run
    // cannot reach the first test. The scanner name is set before any saver exists, since the file
    // names in these tests carry it.
    void SetUp() override
    {
        QDir(prefsFolder()).removeRecursively();
        QDir().mkpath(prefsFolder());
        setScanner("Vendor", "Model");
        ASSERT_TRUE(work.isValid());
    }
    // The options instance outlives the fixture, so the scanner names are emptied again for tests
    // that expect none.
    void TearDown() override
    {
        setScanner("", "");
        QDir(prefsFolder()).removeRecursively();
    }

    QString prefs(const QString& name) const { return prefsFolder() + "/" + name; }
    // Hidden and system entries are listed too, so that a forgotten temporary file or a dangling
    // link shows up. Sorting by name allows comparison with a literal list, which has to be
    // written in that order.
    QStringList prefsEntries() const
    {
        return QDir(prefsFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QTemporaryDir work;
};

TEST_F(PreferencesArchive, ExportListsInformationFileAndTheScannersFilesOnly)
{
    // Of these entries only the first two may be exported. The others each miss in one way: the
    // database has no scanner in its name, "Vendor Model Prefs.xml" has the scanner but is still
    // no settings file to export, one belongs to another scanner, and the last is a folder.
    writeFile(prefs("Options(Vendor Model).xml"), "options");
    writeFile(prefs("FrameSettingsR(Vendor Model).xml"), "frames");
    writeFile(prefs("Prefs.db"), "database");
    writeFile(prefs("Vendor Model Prefs.xml"), "prefs in the name");
    writeFile(prefs("Options(Other Scanner).xml"), "another scanner");
    QDir().mkpath(prefs("Vendor Model folder"));
    // The process log already holds the output of earlier tests. Its length is kept so that only
    // text added from here on is searched.
    const qint64 logStart = processLogText().size();

    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());

    QString listing;
    ASSERT_EQ(NqvTestEnv::runTool("unzip", {"-Z1", archive}, &listing), 0);
    // The order counts as well: the information file comes first, then the scanner's files by
    // name, although Options was written to disk before FrameSettingsR.
    EXPECT_EQ(listing.split('\n', Qt::SkipEmptyParts),
        QStringList({"Velmora Prefs Information.xml", "FrameSettingsR(Vendor Model).xml",
            "Options(Vendor Model).xml"}));
    QString information;
    ASSERT_EQ(
        NqvTestEnv::runTool("unzip", {"-p", archive, "Velmora Prefs Information.xml"}, &information), 0);
    // The number is stored as decimal text followed by an escaped space, so 0x80258 appears as
    // "524888%20".
    EXPECT_TRUE(information.contains("524888%20")) << information.toStdString();
    QString frames;
    NqvTestEnv::runTool("unzip", {"-p", archive, "FrameSettingsR(Vendor Model).xml"}, &frames);
    EXPECT_EQ(frames, "frames");
    // The folder is logged and left out; nothing is left behind in the preferences folder.
    EXPECT_TRUE(processLogText().mid(logStart).contains("qvDebug: qvPreferencesSaver: zipPrefs: "));
    EXPECT_FALSE(QFile::exists(prefs("Velmora Prefs Information.xml")));
}

// The saver must report the failure through its return value and must not create the missing
// folder to get its archive written.
TEST_F(PreferencesArchive, ExportIntoAMissingFolderFailsAndWritesNothing)
{
    writeFile(prefs("Options(Vendor Model).xml"), "options");
    const QString archive = work.filePath("no such folder/export.zip");
    EXPECT_FALSE(CqvPreferencesSaver(archive, kScanner).savePreferences());
    EXPECT_FALSE(QFile::exists(archive));
}

TEST_F(PreferencesArchive, ImportRestoresTheExportedFiles)
{
    writeFile(prefs("Options(Vendor Model).xml"), "exported options");
    writeFile(prefs("Masks(Vendor Model).xml"), "exported masks");
    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());

    // A fresh profile: the options changed, the masks gone.
    writeFile(prefs("Options(Vendor Model).xml"), "changed options");
    QFile::remove(prefs("Masks(Vendor Model).xml"));

    CqvTestLoader loader(archive, kScanner, true);
    EXPECT_TRUE(loader.loadPreferences());
    EXPECT_EQ(loader.messages, QStringList({kLoaded}));
    EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "exported options");
    EXPECT_EQ(readFile(prefs("Masks(Vendor Model).xml")), "exported masks");
    // The exact list also proves that the archive's information file is used for the check only
    // and is not copied in among the preferences.
    EXPECT_EQ(prefsEntries(), QStringList({"Masks(Vendor Model).xml", "Options(Vendor Model).xml"}));
}

TEST_F(PreferencesArchive, RefusedOrDeclinedImportChangesNothing)
{
    writeFile(prefs("Options(Vendor Model).xml"), "exported");
    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());
    // The content now differs from the exported one, so any replacement in the cases below would
    // show when the file is read back.
    writeFile(prefs("Options(Vendor Model).xml"), "current");
    writeFile(work.filePath("garbage.zip"), "this is no zip archive");
    // This archive is a valid zip with a fitting file name. Only the information file is absent,
    // so nothing tells which scanner it was made for.
    QZipWriter withoutInformation(work.filePath("noinfo.zip"));
    withoutInformation.addFile("Options(Vendor Model).xml", "from an archive without information");
    withoutInformation.close();
    QZipWriter withDatabase(work.filePath("database.zip"));
    withDatabase.addFile("Velmora Prefs Information.xml", informationFile(kScanner));
    withDatabase.addFile("Prefs.db", "another studio's database");
    withDatabase.close();

    struct Case
    {
        const char* what;
        QString archive;
        int scannerId;
        bool confirm;
        QStringList messages;
        int confirmations;
    };
    // Messages and confirmations together show where an import stopped. The scanner mismatch
    // (0x80259 against 0x80258) gives one message and no question, while the declined import gives
    // one question and no message, because the user already knows the outcome.
    const Case cases[] = {
        {"another scanner", archive, kScanner + 1, true, {kNotSupported}, 0},
        {"declined", archive, kScanner, false, {}, 1},
        {"not a zip", work.filePath("garbage.zip"), kScanner, true, {kNotSupported}, 0},
        {"missing archive", work.filePath("missing.zip"), kScanner, true, {kNotSupported}, 0},
        {"no information file", work.filePath("noinfo.zip"), kScanner, true, {kNotSupported}, 0},
        // a sound archive with a file that no export writes: refused with the file named
        {"the preferences database", work.filePath("database.zip"), kScanner, true,
            {refused(work.filePath("database.zip"), "the entry \"Prefs.db\" is one that no export writes")}, 0},
    };
    // The cases share one folder without a reset between them. That works because every case must
    // leave the same single file with the same content, which is checked at the end of each round.
    for (const Case& c : cases) {
        CqvTestLoader loader(c.archive, c.scannerId, c.confirm);
        EXPECT_FALSE(loader.loadPreferences()) << c.what;
        EXPECT_EQ(loader.messages, c.messages) << c.what;
        EXPECT_EQ(loader.confirmations, c.confirmations) << c.what;
        EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "current") << c.what;
        EXPECT_EQ(prefsEntries(), QStringList({"Options(Vendor Model).xml"})) << c.what;
    }
}

// An archive is outside input: entries that would land outside the preferences folder, links,
// the preferences database and files that no export of this scanner writes are not taken.
TEST_F(PreferencesArchive, HostileEntriesNeverLeaveOrReplaceBeyondTheExport)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeFile(prefs("Prefs.db"), "the real database");
    writeFile(prefs("Options(Other Scanner).xml"), "another scanner's options");

    const QString archive = work.filePath("hostile.zip");
    {
        // The inner scope finishes the writer before the loader opens the archive.
        QZipWriter zip(archive);
        zip.addFile("Velmora Prefs Information.xml", informationFile(kScanner));
        // This is the first entry after the information file that breaks a rule, and it is the one
        // the message and the log must name. Moving another bad entry ahead of it would change the
        // expected reason.
        zip.addFile("../Options(Vendor Model).xml", "escape upwards");
        zip.addFile("../../Options(Vendor Model).xml", "escape further");
        zip.addFile(outside.filePath("Options(Vendor Model).xml"), "absolute path");
        zip.addFile("sub/Masks(Vendor Model).xml", "in a folder");
        zip.addFile("..\\Masks(Vendor Model).xml", "backslash escape");
        zip.addFile(".Options(Vendor Model).xml", "hidden");
        zip.addFile("Prefs.db", "replaced database");
        zip.addFile("Options(Other Scanner).xml", "replaced other scanner");
        zip.addSymLink("Options(Vendor Model).xml", outside.filePath("target.xml"));
        // Even this acceptable entry must not arrive: the archive is refused as a whole, not
        // filtered entry by entry, so the folder list below does not contain it.
        zip.addFile("FrameSettingsR(Vendor Model).xml", "the one good file");
        zip.close();
        ASSERT_EQ(zip.status(), QZipWriter::NoError);
    }

    CqvLogCapture log;
    CqvTestLoader loader(archive, kScanner, true);
    EXPECT_FALSE(loader.loadPreferences());
    const QString reason = "entry \"../Options(Vendor Model).xml\" lies outside the archive's root";
    EXPECT_EQ(loader.messages, QStringList({refused(archive, reason)}));
    EXPECT_TRUE(log.text().contains(reason)) << log.text().toStdString();
    EXPECT_EQ(loader.confirmations, 0);
    EXPECT_EQ(prefsEntries(), QStringList({"Options(Other Scanner).xml", "Prefs.db"}));
    EXPECT_EQ(readFile(prefs("Prefs.db")), "the real database");
    EXPECT_EQ(readFile(prefs("Options(Other Scanner).xml")), "another scanner's options");
    EXPECT_TRUE(
        QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // These are the places where the entries with one and two leading ".." would have landed. The
    // absolute path and the link target are covered by the check that the outside folder is empty.
    const QDir parent(prefsFolder() + "/..");
    EXPECT_FALSE(parent.exists("Options(Vendor Model).xml"));
    EXPECT_FALSE(parent.exists("Masks(Vendor Model).xml"));
    EXPECT_FALSE(QDir(prefsFolder() + "/../..").exists("Options(Vendor Model).xml"));
}

// The user's side: the question and the answer in the program's own boxes.
TEST_F(PreferencesArchive, ImportAsksAndTellsInMessageBoxes)
{
    writeFile(prefs("Options(Vendor Model).xml"), "exported");
    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());
    writeFile(prefs("Options(Vendor Model).xml"), "current");

    QStringList seen;
    QTimer answer;
    // loadPreferences() blocks in a modal box, which runs its own event loop, so the answer has to
    // come from a timer firing inside that loop. Ticks without a visible box do nothing. Pressing
    // Ok closes the box, so its text is recorded once, and accept() serves a box that has no
    // button with that label.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen << box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Ok") return button->click();
        box->accept();
    });
    answer.start(20);
    // The plain loader is used here instead of the test loader, since its own boxes are what is
    // being tested.
    CqvPreferencesLoader loader(archive, kScanner);
    EXPECT_TRUE(loader.loadPreferences());
    answer.stop();
    EXPECT_EQ(seen, QStringList({"Your current preferences will be overwritten.\nAre you sure?", kLoaded}));
    EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "exported");
}

TEST_F(PreferencesArchive, FailedCopyIsReportedAndReplacesNothing)
{
    writeFile(prefs("Options(Vendor Model).xml"), "exported options");
    writeFile(prefs("Masks(Vendor Model).xml"), "exported masks");
    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());
    writeFile(prefs("Options(Vendor Model).xml"), "current options");
    // A folder where the masks file should go cannot be replaced (not even by root).
    QFile::remove(prefs("Masks(Vendor Model).xml"));
    ASSERT_TRUE(QDir().mkpath(prefs("Masks(Vendor Model).xml")));

    CqvTestLoader loader(archive, kScanner, true);
    EXPECT_FALSE(loader.loadPreferences());
    EXPECT_EQ(loader.messages, QStringList({kFailed}));
    // The options file could have been replaced, yet it must keep its current content: an import
    // that cannot place one file places none. The message is the bare sentence without a refusal
    // reason, because the archive itself was fine.
    EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "current options");
}

// An archive of the information file and the scanner's options, in memory.
QByteArray archiveWithOptions(const QByteArray& options)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QZipWriter zip(&bytes);
    zip.addFile("Velmora Prefs Information.xml", informationFile(kScanner));
    zip.addFile("Options(Vendor Model).xml", options);
    zip.close();
    return bytes.data();
}

// The recorded uncompressed size of an entry, in its local header and in the central
// directory, set to a lie.
void setRecordedSize(QByteArray& zip, const QByteArray& name, quint32 size)
{
    // Zip numbers are little-endian, so the low byte goes first: a size of 10 becomes the bytes
    // 10, 0, 0, 0.
    auto put32 = [&](int at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    // In a local header the uncompressed size is at offset 22 and the name at 30. In a central
    // directory record they are at 24 and 46. Both copies are changed alike, so the two headers
    // still agree and only the inflated data can expose the wrong size.
    for (int at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        if (zip.mid(at + 30, name.size()) == name) put32(at + 22);
    for (int at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
        if (zip.mid(at + 46, name.size()) == name) put32(at + 24);
}

TEST_F(PreferencesArchive, EntriesThatLieAboutTheirSizeAndOversizedArchivesAreRefused)
{
    writeFile(prefs("Options(Vendor Model).xml"), "current");
    // Eight megabytes of zeros pack into very little, which the assertion below confirms. The
    // archive therefore passes the size limit and is refused for its entry, recorded as 10 bytes
    // long.
    QByteArray lying = archiveWithOptions(QByteArray(8 * 1024 * 1024, '\0'));
    ASSERT_LT(lying.size(), CqvPrefsArchive::kMaximumArchiveBytes);
    setRecordedSize(lying, "Options(Vendor Model).xml", 10);
    writeFile(work.filePath("lying.zip"), lying);

    QByteArray big(int(CqvPrefsArchive::kMaximumArchiveBytes) + 1, 'x');
    writeFile(work.filePath("big.zip"), big);

    const std::pair<const char*, QString> cases[] = {
        {"lying.zip",
            refused(work.filePath("lying.zip"), "entry \"Options(Vendor Model).xml\" does not match its recorded sizes")},
        {"big.zip", kNotSupported}};
    for (const auto& [name, message] : cases) {
        const int logStart = processLogText().size();
        CqvTestLoader loader(work.filePath(name), kScanner, true);
        EXPECT_FALSE(loader.loadPreferences()) << name;
        EXPECT_EQ(loader.messages, QStringList({message})) << name;
        EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "current") << name;
        // The lie is found while inflating, which stops at the recorded size.
        EXPECT_EQ(processLogText().mid(logStart).contains("does not match its recorded sizes"),
            name == QLatin1String("lying.zip"))
            << name;
    }
}

// Other zip readers inflate by the local header: an entry that the central directory calls
// "stored" (its sizes equal, so a size check passes) but whose local header says "deflated"
// would be inflated without a bound.
TEST_F(PreferencesArchive, LocalHeaderThatDisagreesWithTheDirectoryIsRefused)
{
    writeFile(prefs("Options(Vendor Model).xml"), "current");
    QByteArray bomb = archiveWithOptions(QByteArray(64 * 1024 * 1024, '\0'));
    const QByteArray name = "Options(Vendor Model).xml";
    // Only the central directory is altered, so the local header keeps the method the writer gave
    // it. In each record the method is at offset 10, the packed size at 20 and the unpacked size
    // at 24. Copying the packed size over the unpacked one makes the record consistent in itself,
    // which leaves the comparison of the two headers to find the change.
    for (int at = bomb.indexOf("PK\x01\x02"); at >= 0; at = bomb.indexOf("PK\x01\x02", at + 4)) {
        if (bomb.mid(at + 46, name.size()) != name) continue;
        bomb[at + 10] = 0; // stored
        bomb[at + 11] = 0;
        for (int i = 0; i < 4; ++i) bomb[at + 24 + i] = bomb[at + 20 + i]; // size = packed size
    }
    writeFile(work.filePath("bomb.zip"), bomb);

    CqvLogCapture log;
    CqvTestLoader loader(work.filePath("bomb.zip"), kScanner, true);
    EXPECT_FALSE(loader.loadPreferences());
    EXPECT_EQ(loader.messages, QStringList({refused(work.filePath("bomb.zip"),
                                   "the local header of entry \"Options(Vendor Model).xml\" does not match the "
                                   "central directory")}));
    EXPECT_EQ(loader.confirmations, 0);
    EXPECT_EQ(readFile(prefs("Options(Vendor Model).xml")), "current");
    EXPECT_TRUE(log.text().contains(
        "the local header of entry \"Options(Vendor Model).xml\" does not match the central directory"))
        << log.text().toStdString();
}

// Honest entries, each under the entry limit, that together hold more than any export writes:
// refused before the question, and nothing of them is unpacked anywhere.
TEST_F(PreferencesArchive, ArchiveOverTheTotalBoundIsRefusedBeforeAnythingIsUnpacked)
{
    // A third rounded down plus one, taken three times, is always more than the whole: for a bound
    // of 100 it would be 34 each and 102 together. The assertion below makes sure that a single
    // entry stays within its own limit, so the total is what gets refused.
    const qint64 each = CqvPrefsArchive::kMaximumTotalBytes / 3 + 1;
    ASSERT_LE(each, CqvPrefsArchive::kMaximumEntryBytes);
    {
        QZipWriter zip(work.filePath("large.zip"));
        zip.addFile("Velmora Prefs Information.xml", informationFile(kScanner));
        for (const char* name :
            {"Options(Vendor Model).xml", "Masks(Vendor Model).xml", "Frames(Vendor Model).xml"})
            zip.addFile(name, QByteArray(int(each), 'a'));
        zip.close();
    }
    CqvTestLoader loader(work.filePath("large.zip"), kScanner, true);
    EXPECT_FALSE(loader.loadPreferences());
    EXPECT_EQ(loader.messages, QStringList({refused(work.filePath("large.zip"),
                                   QString("the entries together exceed %1 bytes").arg(CqvPrefsArchive::kMaximumTotalBytes))}));
    EXPECT_EQ(loader.confirmations, 0);
    EXPECT_TRUE(prefsEntries().isEmpty());
}

// What an archive holds stays in memory until the user agrees; a declined import leaves no
// file of it in the temporary folder or the preferences folder.
TEST_F(PreferencesArchive, NothingIsUnpackedBeforeTheUserAgrees)
{
    const QByteArray marker = "a marker that only the archive holds";
    writeFile(prefs("Options(Vendor Model).xml"), marker);
    const QString archive = work.filePath("export.zip");
    ASSERT_TRUE(CqvPreferencesSaver(archive, kScanner).savePreferences());
    // With the original gone, the marker text remains only in the archive, which the search leaves
    // out. Any other file holding it must have been unpacked.
    QFile::remove(prefs("Options(Vendor Model).xml"));

    // Every file below the two folders that holds the marker, as the question is asked.
    const auto filesWithMarker = [&] {
        QStringList found;
        for (const QString& root : {QDir::tempPath(), prefsFolder()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // An unpacked copy would be as short as the marker itself, so files of 1024 bytes
                // or more are skipped without being read.
                if (path != archive && QFileInfo(path).size() < 1024 && readFile(path).contains(marker))
                    found << path;
            }
        }
        return found;
    };
    class CqvWatchingLoader : public CqvTestLoader
    {
    public:
        using CqvTestLoader::CqvTestLoader;
        // A local class cannot use the variables of the function around it, so the search is
        // handed in as a function object. It must be set before loadPreferences(), because calling
        // an empty one throws.
        std::function<QStringList()> look;
        QStringList seen;

    protected:
        bool confirmOverwrite() override
        {
            seen = look();
            return CqvTestLoader::confirmOverwrite();
        }
    };
    CqvWatchingLoader loader(archive, kScanner, false);
    loader.look = filesWithMarker;
    EXPECT_FALSE(loader.loadPreferences());
    EXPECT_EQ(loader.confirmations, 1);
    EXPECT_TRUE(loader.seen.isEmpty()) << loader.seen.join(", ").toStdString();
    EXPECT_TRUE(filesWithMarker().isEmpty());
}

// This test runs without the fixture, so it sets the scanner names for each case and clears them
// itself at the end. No archive is written, hence the empty path.
TEST(PreferencesArchiveFilter, ScannerFilterByIdentifierAndVendor)
{
    struct Case
    {
        int scannerId;
        const char* vendor;
        const char* model;
        const char* filter;
    };
    // The filter is normally vendor, space and model. With one and the same identifier a certain
    // vendor gets a space put into the model name, while an unknown vendor's names stay as they
    // are. Another identifier yields a fixed text whatever the names are, two drop the model's "
    // ED" ending, and an empty model still leaves the space after the vendor.
    const Case cases[] = {
        {0x2D1388, "Braun", "FS120", "Braun FS120"},
        {0x2D1388, "Reflecta", "MF5000", "Reflecta MF 5000"},
        {0x2D1388, "PIE", "PF120", "PIE PF120"},
        {0x2D1388, "Other", "Name", "Other Name"},
        {0x2D1C55, "Any", "Thing", "Multiple Frame Scanner"},
        {0x1A0032, "Nikon", "LS-50 ED", "Nikon LS-50"},
        {0x1A2328, "Nikon", "LS-9000 ED", "Nikon LS-9000"},
        {0x80258, "Vendor", "", "Vendor "},
    };
    for (const Case& c : cases) {
        setScanner(c.vendor, c.model);
        EXPECT_EQ(CqvPreferencesSaver(QString(), c.scannerId).getScannerFilter(), QString(c.filter))
            << c.filter;
    }
    setScanner("", "");
}
} // namespace
