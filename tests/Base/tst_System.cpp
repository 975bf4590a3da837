/*
 * Checks folder lookup, machine facts and program starting on the real file system, inside a
 * private home that the test environment sets up. Folder results carry a "file:" prefix, which
 * plain() checks and strips before a path is compared or handed to Qt. Several tests change state
 * that the whole process shares, such as the TEMP variable, the colour server switch and a stored
 * setting, and put it back before they end. A new test that changes such state has to do the same,
 * or later ones see other folders.
 */
#include "Base/qvSystem.h"
#include "Base/qvSystemCPUInfo.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Read anew at each call, so the expected paths follow the environment the test runs in.
QString dataHome()
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

// A missing prefix is reported but does not stop the test; the first five characters are cut
// regardless.
QString plain(const QString& folder)
{
    EXPECT_TRUE(folder.startsWith("file:")) << folder.toStdString();
    return folder.mid(5);
}
} // namespace

// In a process of its own: it removes folders to see them made again, and the process's log
// lives in one of them.
TEST(System, EveryFolderKindLiesInThePrivateHomeAndIsCreatedWhenMarked)
{
    if (!inFreshProcess()) return;
    const QString home = NqvTestEnv::privateHome();
    ASSERT_FALSE(home.isEmpty());
    const QString product = dataHome() + "/Quillmoor Labs/Velmora 8";
    const QString rir = dataHome() + "/Quillmoor Labs/Velmora 8 RIR";
    const QString kelvara = dataHome() + "/Quillmoor Labs/Velmora 8 Kelvara";
    // The flag says whether the lookup itself must make the folder. Kind 5 is the data home that
    // holds the others, so it is neither removed nor expected to be made.
    const struct
    {
        int kind;
        QString path;
        bool created;
    } cases[] = {{3, product + "/IT8 Reference Files", true}, {4, product + "/Tonaquist", true},
        {5, dataHome(), false}, {6, rir + "/Prefs", true}, {7, rir + "/Previews", true},
        {8, rir + "/Profiles", true}, {9, product + "/Prefs", true}, {10, product + "/Database", true},
        {11, qEnvironmentVariable("TEMP") + QString("/Quillmoor Labs-%1").arg(::geteuid()), true},
        {12, product + "/Movies", true}, {13, product + "/Documentation", true},
        {14, product + "/Examples", true}, {15, product + "/Images", true}, {16, rir, true},
        {17, product + "/3rdLicenses", true}, {18, rir + "/Prefs/Jobs", true},
        {19, rir + "/Prefs/PersistentDialogPresets", true}, {20, rir + "/Prefs", true},
        {21, kelvara + "/Prefs/HotFolders", true}, {22, kelvara + "/Prefs/FilterSettings", true}};
    for (const auto& c : cases) {
        // Removing the folder first means that finding it afterwards proves the lookup made it.
        if (c.created) QDir(c.path).removeRecursively();
        const QString path = plain(NqvSystem::getFolderPath(c.kind));
        EXPECT_EQ(path, c.path) << "kind " << c.kind;
        EXPECT_TRUE(path.startsWith(home)) << "kind " << c.kind;
        if (c.created) EXPECT_TRUE(QFileInfo(path).isDir()) << "kind " << c.kind;
    }
}

TEST(System, DesktopPicturesAndDocumentsAreNeverCreated)
{
    const QString desktop = plain(NqvSystem::getFolderPath(1));
    EXPECT_TRUE(desktop.startsWith(NqvTestEnv::privateHome()));
    // The first lookup only tells the path. The folder is removed and looked up again, so one that
    // existed beforehand cannot hide or fake a creation.
    QDir(desktop).removeRecursively();
    NqvSystem::getFolderPath(1);
    EXPECT_FALSE(QFileInfo::exists(desktop));
    // Kind 0 and every kind outside the table give the documents folder.
    const QString documents = NqvSystem::getFolderPath(0);
    EXPECT_EQ(NqvSystem::getFolderPath(23), documents);
    EXPECT_EQ(NqvSystem::getFolderPath(-7), documents);
    EXPECT_TRUE(plain(documents).startsWith(NqvTestEnv::privateHome()));
}

TEST(System, NamedGettersMatchTheirKinds)
{
    EXPECT_EQ(NqvSystem::getPrefsFolder(), NqvSystem::getFolderPath(6));
    EXPECT_EQ(NqvSystem::getUserDataFolder(), NqvSystem::getFolderPath(16));
    EXPECT_EQ(NqvSystem::getTempFolder(), NqvSystem::getFolderPath(11));
    EXPECT_EQ(NqvSystem::getDatabaseFolder(), NqvSystem::getFolderPath(10));
    EXPECT_EQ(NqvSystem::getKelvaraFilterSettingsFolder(), NqvSystem::getFolderPath(22));
}

TEST(System, ColourServerKeepsItsOwnFoldersAndSharesTheRest)
{
    const QString kelvara = dataHome() + "/Quillmoor Labs/Velmora 8 Kelvara";
    // The switch moves kinds 6, 16 and 19 to the colour server's own tree. Kind 20 stays with the
    // main program's preferences, although both kinds give the same path while the switch is off,
    // and the database stays shared.
    NqvSystem::setColourServerProgram(true);
    EXPECT_EQ(plain(NqvSystem::getFolderPath(6)), kelvara + "/Prefs");
    EXPECT_EQ(plain(NqvSystem::getFolderPath(16)), kelvara);
    EXPECT_EQ(plain(NqvSystem::getFolderPath(19)), kelvara + "/Prefs/PersistentDialogPresets");
    EXPECT_EQ(plain(NqvSystem::getFolderPath(20)), dataHome() + "/Quillmoor Labs/Velmora 8 RIR/Prefs");
    EXPECT_EQ(plain(NqvSystem::getFolderPath(10)), dataHome() + "/Quillmoor Labs/Velmora 8/Database");
    // Later tests in this process expect the normal folders, so the switch goes back and the last
    // check confirms it took effect.
    NqvSystem::setColourServerProgram(false);
    EXPECT_EQ(plain(NqvSystem::getFolderPath(6)), dataHome() + "/Quillmoor Labs/Velmora 8 RIR/Prefs");
}

TEST(System, TemporaryFolderFallsBackToQtsWhenTempIsEmpty)
{
    const QByteArray saved = qgetenv("TEMP");
    qputenv("TEMP", "");
    const QString path = plain(NqvSystem::getTempFolder());
    // Restored before the checks, so the variable is back whatever they find.
    qputenv("TEMP", saved);
    EXPECT_EQ(path, QDir::tempPath() + QString("/Quillmoor Labs-%1").arg(::geteuid()));
    EXPECT_TRUE(path.startsWith(NqvTestEnv::privateHome()));
}

// The temporary folder is the user's own: private, never a link planted under its name.
TEST(System, TemporaryFolderIsPrivateAndNeverALink)
{
    const QString folder = plain(NqvSystem::getTempFolder());
    struct stat st;
    // lstat() describes the entry itself and does not follow a link, so a link to a folder would
    // fail the S_ISDIR check below.
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Only the nine permission bits are compared: the owner may do everything, group and others
    // nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    const QString target = QDir::tempPath() + "/planted-target";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The link takes the name the lookup would normally return and points to a real folder, so a
    // test for mere existence as a folder would accept it.
    ASSERT_TRUE(QFile::link(target, folder));
    const QString standIn = plain(NqvSystem::getTempFolder());
    // The lookup must answer with another folder, which has to be a real one with the same 0700
    // mode.
    EXPECT_NE(standIn, folder);
    ASSERT_EQ(::lstat(QFile::encodeName(standIn).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // This removes the link, not the folder it points to. With the name free again, the lookup
    // returns to the usual path.
    ASSERT_TRUE(QFile::remove(folder));
    EXPECT_EQ(plain(NqvSystem::getTempFolder()), folder);
}

TEST(System, ColourFoldersAndDisplayProfile)
{
    const QStringList folders = NqvSystem::getProfileFolders();
    // The two indexed reads below need at least two entries, so a shorter list ends the test here.
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], NqvSystem::getFolderPath(8));
    EXPECT_EQ(folders[1], "file:" + dataHome() + "/icc");
    EXPECT_EQ(NqvSystem::getColorDirectory(), folders[1]);
    EXPECT_TRUE(QFileInfo(dataHome() + "/icc").isDir());

    EXPECT_TRUE(NqvSystem::getMonitorProfilePath().isEmpty()) << "no display profile configured";
    // The setting holds a bare path; the getter adds the "file:" prefix.
    QSettings().setValue("Colour/DisplayProfile", "/profiles/display.icc");
    EXPECT_EQ(NqvSystem::getMonitorProfilePath(), "file:/profiles/display.icc");
    // Removed again because the check above relies on no profile being configured, also when the
    // tests are repeated.
    QSettings().remove("Colour/DisplayProfile");
}

TEST(System, DiskAndMachineFacts)
{
    EXPECT_GT(NqvSystem::getFreeDiskSpaceKiB(NqvTestEnv::privateHome()), 0);
    // -1 marks a folder that cannot be queried and stays distinct from a full disk, which would be
    // 0.
    EXPECT_EQ(NqvSystem::getFreeDiskSpaceKiB("/no/such/folder/anywhere"), -1);
    EXPECT_GT(NqvSystem::getPhysicalMemoryBytes(), 0u);
    const auto volumes = NqvSystem::getVolumes();
    ASSERT_FALSE(volumes.empty());
    for (const auto& v : volumes) {
        EXPECT_TRUE(v.first.startsWith("file:/")) << v.first.toStdString();
        // The label repeats the volume's path without the prefix, then " - " and further text that
        // differs between machines and is not compared.
        EXPECT_TRUE(v.second.startsWith(v.first.mid(5) + " - ")) << v.second.toStdString();
    }
    EXPECT_FALSE(NqvSystem::getSystemVersionString().empty());
    EXPECT_EQ(NqvSystem::getSystemArchitecture(), QSysInfo::currentCpuArchitecture());
    std::string name, speed, vendor;
    NqvSystem::getCPUDescription(name, speed, vendor);
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(vendor.empty());
}

namespace {
// A processor with a chosen clock rate, so that the text can be checked apart from the machine's
// own speed. The remaining getters return neutral values.
class CqvFixedClock : public ICPUInfo
{
public:
    explicit CqvFixedClock(uint64_t hz) : m_hz(hz) { }
    bool readInfo() override { return true; }
    uint64_t getFrequencyHz() const override { return m_hz; }
    // Whole megahertz, rounded down: 1500 Hz gives 0 here, yet its expected text is "1.5 KHz".
    uint32_t getFrequencyMHz() const override { return uint32_t(m_hz / 1000000); }
    std::string getProcessorName() const override { return {}; }
    std::string getVendorName() const override { return {}; }
    uint16_t getFamily() const override { return 0; }
    uint16_t getModel() const override { return 0; }
    uint16_t getStepping() const override { return 0; }

private:
    uint64_t m_hz;
};
} // namespace

TEST(System, FrequencyText)
{
    // The unit is the largest one that fits at least once, without trailing zeros: 2592000000 /
    // 10^9 gives "2.592 GHz", while 800000000 stays in MHz. Below 1000 Hz the text is empty.
    const struct
    {
        uint64_t hz;
        const char* text;
    } cases[] = {{3600000000ull, "3.6 GHz"}, {2592000000ull, "2.592 GHz"}, {1000000000ull, "1 GHz"},
        {800000000ull, "800 MHz"}, {1500ull, "1.5 KHz"}, {1000ull, "1 KHz"}, {999ull, ""}, {0ull, ""}};
    for (const auto& c : cases) EXPECT_EQ(formatFrequency(CqvFixedClock(c.hz)), c.text) << c.hz;
}

TEST(System, OpenWithProgramPassesThePathAsOneArgument)
{
    QTemporaryDir dir;
    // Blanks and shell characters in the name must reach the program untouched.
    const QString file = dir.path() + "/a b;$(touch x).tif";
    QFile(file).open(QIODevice::WriteOnly);
    QProcess process;
    NqvSystem::openWithProgram("/bin/echo", file, &process);
    // The output is read after the program has ended, so it is complete.
    ASSERT_TRUE(process.waitForFinished(NqvTestEnv::kPatienceMs));
    // echo closes its output with a line break, which trimmed() takes off before the comparison.
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
        QFileInfo(file).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/x"));
}

// In a folder of its own: the real colour server beside the tests would start and stay.
TEST(System, StartKelvaraStartsTheProgramBesideItOrReportsItMissing)
{
    QTemporaryDir dir;
    QString log;
    NqvSystem::startKelvaraAppFrom(dir.path(), log);
    // With the folder empty, the message names the path with the "_64" ending; the script created
    // below has the plain name and is accepted too.
    EXPECT_EQ(log, "NqvSystem::startKelvaraApp: Kelvara executable not found: " + dir.path() + "/Kelvara_64");

    const QString program = dir.path() + "/Kelvara";
    const QString started = dir.path() + "/started";
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script leaves a file behind, which proves that it ran and not merely that the log says
    // so.
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(started).toUtf8());
    // Closing flushes the text, so the script is complete before it is started.
    script.close();
    // The owner's execute right is needed for the script to be started as a program.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    log.clear();
    NqvSystem::startKelvaraAppFrom(dir.path(), log);
    EXPECT_EQ(log, "NqvSystem::startKelvaraApp: Kelvara executable started: " + program);
    // The script runs in its own process, so its file may appear later; the loop looks every 20 ms
    // for up to ten seconds.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(started) && waited.elapsed() < 10000) QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(started));
}
