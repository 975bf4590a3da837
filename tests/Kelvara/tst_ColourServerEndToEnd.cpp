#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Window/qvInstanceMessage.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvHeldProcess.h"
#include "qvKelvaraFixtures.h"
#include "qvLeakSuppressionList.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {
// The controller's, opened once for the process.
QString databaseFile()
{
    return CqvHotFolderController::instance().database()->path();
}

QString sqlite(const QString& statement)
{
    return NqvTestEnv::toolOutput("sqlite3", {databaseFile(), statement}).trimmed();
}

CqvParameterSet storedRow(const QString& identification, const QString& folder, const QString& path,
    const QString& file, int state)
{
    CqvParameterSet row;
    row.setValue("HotFolderProcessIdentification", identification);
    row.setValue("HotFolderName", folder);
    row.setValue("ProcessedPath", path);
    row.setValue("ProcessedFileName", file);
    row.setValue("HotFolderProcessState", QString::number(state));
    return row;
}
} // namespace

// The colour server as it starts: a preset and a definition on disk, the folder named in the
// active list; two files dropped in; the results, the filed originals, the database rows, and
// what a restart brings back.
TEST(ColourServerEndToEnd, DroppedFilesComeOutFiledAndRecorded)
{
    for (const char* tool : {"tiffinfo", "convert", "sqlite3", "cmp"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    SqvHotFolderDirs dirs;
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("EndToEnd", SqvProcessParameters()));
    {
        SqvHotFolderGeneralAttributes general = dirs.general("EndToEnd");
        general.presetName = "EndToEnd";
        SqvHotFolderExportAttributes out;
        out.fileType = 21;
        out.bitDepth = 16;
        out.outputSize = QSize(2000, 2000);
        out.resolution = 150.0;
        CqvHotFolder definition;
        definition.applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), out, false);
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList({"EndToEnd", "NoLongerThere"});
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    controller.reloadPresets();
    controller.loadHotFolders();
    controller.loadFinishedJobs();
    CqvHotFolder* folder = nullptr;
    for (CqvHotFolder* f : controller.hotFolders())
        if (f->name() == "EndToEnd") folder = f;
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Active);
    EXPECT_EQ(CqvHotFolderOptions::instance().activeHotFolderList(), QStringList {"EndToEnd"});

    const QString staged = dirs.root.filePath("big.tif");
    ASSERT_TRUE(NqvTestEnv::runTool("convert", {"-size", "4000x3000", "gradient:red-blue", "-depth", "16", "-type",
                    "TrueColor", "-units", "PixelsPerInch", "-density", "300", "-compress", "none", staged})
        == 0);
    ASSERT_TRUE(QFile::copy(staged, dirs.source + "/big.tif"));
    QFile corrupt(dirs.source + "/corrupt.tif");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray("MM\0*", 4) + QByteArray(2048, '\x11'));
    corrupt.close();

    ASSERT_TRUE(waitUntil([folder] { return folder->finishedCount() == 2 && !folder->isBusy(); }, 90000));
    const QString result = dirs.destination + "/big.tif";
    const QString info = NqvTestEnv::toolOutput("tiffinfo", {result});
    EXPECT_TRUE(info.contains("Image Width: 2000 Image Length: 1500")) << info.toStdString();
    EXPECT_TRUE(info.contains("Bits/Sample: 16")) << info.toStdString();
    EXPECT_TRUE(info.contains("Resolution: 150, 150 pixels/inch")) << info.toStdString();
    EXPECT_EQ(NqvTestEnv::runTool("cmp", {staged, dirs.archive + "/big.tif"}), 0);
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/big.tif"));
    for (const QString& place : {dirs.archive, dirs.error})
        EXPECT_TRUE(QFileInfo::exists(place + "/corrupt.tif")) << place.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/corrupt.tif"));
    EXPECT_EQ(sqlite("select count(*) from HotFolderProcesses where HotFolderName = 'EndToEnd'"), "2");
    EXPECT_EQ(sqlite("select group_concat(HotFolderProcessState, ',') from (select HotFolderProcessState from "
                     "HotFolderProcesses where HotFolderName = 'EndToEnd' order by HotFolderProcessState)"),
        "7,8");
    // the jobs passed through the job models: none waits, both are listed as finished
    CqvRunningHotFolderProcessModel* running = controller.runningJobModel();
    const int runningRow = running->rowOfHotFolder(folder);
    ASSERT_GE(runningRow, 0);
    EXPECT_EQ(running->rowCount(running->index(runningRow, 0)), 0);
    CqvFinishedHotFolderProcessModel* finished = controller.finishedJobModel();
    const QModelIndex folderIndex = finished->index(finished->rowOfHotFolder(folder), 0);
    ASSERT_EQ(finished->rowCount(folderIndex), 2);
    EXPECT_EQ(finished->data(folderIndex).toString(), "EndToEnd: 2");

    // a restart: the result was deleted meanwhile, an old row and a row of a removed folder
    ASSERT_TRUE(QFile::remove(result));
    CqvHotFolderDataBase& database = *controller.database();
    const QString removedId = QString::number(QDateTime::currentDateTime().addSecs(-60).toMSecsSinceEpoch());
    const QString fourDaysAgo = QString::number(QDateTime::currentDateTime().addDays(-4).toMSecsSinceEpoch());
    ASSERT_TRUE(database.saveHotFolderAttributes(
        storedRow(fourDaysAgo, "EndToEnd", dirs.destination, "old.tif", 7), QImage()));
    ASSERT_TRUE(database.saveHotFolderAttributes(
        storedRow(removedId, "Removed", dirs.destination, "corrupt.tif", 8), QImage()));
    CqvFinishedHotFolderProcessModel restarted;
    CqvHotFolder fresh;
    fresh.applyReadDefinition(dirs.general("EndToEnd"), CqvHotFolder::defaultCmsAttributes(),
        SqvHotFolderExportAttributes(), false);
    restarted.setHotFolders({&fresh});
    CqvHotFolderController::loadFinishedJobs(restarted, database, 3);
    ASSERT_EQ(fresh.finishedCount(), 2);
    QStringList states;
    for (int i = 0; i < fresh.finishedCount(); ++i) {
        auto* job = qobject_cast<CqvFinishedHotFolderProcess*>(fresh.finishedProcessAt(i));
        ASSERT_TRUE(job);
        states.append(job->fileName() + "=" + QString::number(job->state()));
    }
    states.sort();
    // the deleted result shows Failed
    EXPECT_EQ(states, QStringList({"big.tif=8", "corrupt.tif=8"}));
    ASSERT_EQ(restarted.rowCount(), 2);
    CqvHotFolder* placeholder = restarted.hotFolderAt(1);
    EXPECT_EQ(placeholder->name(), "Removed");
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(placeholder->finishedCount(), 1);
    EXPECT_EQ(sqlite("select count(*) from HotFolderProcesses where HotFolderProcessIdentification = '" + fourDaysAgo
                  + "'"),
        "0");
    EXPECT_EQ(sqlite("select count(*) from HotFolderProcesses"), "3");

    folder->setActive(false, false);
    ASSERT_TRUE(waitUntil([folder] { return folder->state() == CqvHotFolder::EqvState_Stopped; }, NqvTestEnv::kPatienceMs));
    controller.removeHotFolder(folder);
    delete folder;
    QFile::remove(CqvXMLHotFolder::filePath("EndToEnd"));
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("EndToEnd"));
    CqvHotFolderOptions::instance().setActiveHotFolderList({});
    database.deleteEntries({removedId});
}

#ifdef QV_KELVARA_PROGRAM
namespace {
SqvHotFolderGeneralAttributes foldersUnder(const QString& root, const QString& name)
{
    SqvHotFolderGeneralAttributes general;
    general.name = name;
    general.sourceFolder = root + "/in";
    general.destinationFolder = root + "/out";
    general.errorFolder = root + "/err";
    general.archiveFolder = root + "/arc";
    return general;
}

// The temporary folder with the four folders, the data folder and the socket's folder.
bool makeRoot(const QTemporaryDir& root)
{
    for (const char* sub : {"in", "out", "err", "arc", "data"})
        if (!QDir(root.path()).mkpath(sub)) return false;
    return QDir(root.path()).mkdir("run")
        && QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// In a held process: the colour server's folder, defined and started as a user starts it.
CqvHotFolder* startFolderInHeldProcess(const QString& root, const QString& name)
{
    // the program's own folders, as the colour server keeps them
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    NqvSystem::setColourServerProgram(true);
    CqvHotFolder definition;
    definition.applyReadDefinition(
        foldersUnder(root, name), CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), false);
    EXPECT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    controller.loadHotFolders();
    EXPECT_EQ(controller.hotFolders().size(), 1);
    if (controller.hotFolders().size() != 1) return nullptr;
    CqvHotFolder* folder = controller.hotFolders().first();
    // nothing ran at the last exit
    EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Stopped);
    controller.setFoldersActive({folder}, true);
    EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_Active);
    return folder;
}

// A damaged picture, moved into the source folder whole; true once the running folder has
// filed it to its archive and error folders and taken it out of the source folder.
bool dropDamagedPicture(const QTemporaryDir& root, const QString& name)
{
    const QString staged = root.filePath(name);
    if (!NqvTestEnv::writeFile(staged, QByteArray("MM\0*", 4) + QByteArray(2048, '\x11'))) return false;
    if (!QFile::rename(staged, root.filePath("in/" + name))) return false;
    return waitUntil(
        [&] {
            return QFileInfo::exists(root.filePath("arc/" + name)) && QFileInfo::exists(root.filePath("err/" + name))
                && !QFileInfo::exists(root.filePath("in/" + name));
        },
        60000);
}

QStringList writeTestsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".qvprobe-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The state letter of a process (R, S, T for stopped, ...) as the kernel reports it.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return '?';
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
}
} // namespace

// A folder started by hand, then the colour server killed (a crash, a power cut): the program
// started again resumes the folder as it ran, not as the last clean exit left it. The first run
// is this test in a process of its own, killed with SIGKILL; the second is the program itself,
// which takes a file dropped into the folder.
TEST(ColourServerEndToEnd, AFolderRunningAtACrashRunsAgainAfterTheRestart)
{
    if (isHeldProcess()) {
        ASSERT_TRUE(startFolderInHeldProcess(qEnvironmentVariable("QV_CRASH_ROOT"), "Resumed"));
        holdUntilKilled();
        return;
    }
    QTemporaryDir root;
    ASSERT_TRUE(makeRoot(root));
    {
        CqvHeldProcess crashed;
        ASSERT_TRUE(crashed.startHeld("QV_CRASH_ROOT", root.path()));
        crashed.killNow();
        ASSERT_EQ(crashed.exitStatus(), QProcess::CrashExit);
    }

    QProcess kelvara;
    startColourServer(kelvara, root);
    ASSERT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));
    const bool taken = dropDamagedPicture(root, "dropped.tif");
    EXPECT_EQ(kelvara.state(), QProcess::Running);
    EXPECT_TRUE(taken) << kelvara.readAll().toStdString();
    shutDownColourServer(kelvara, root);
}

// The colour server killed while the write test of a folder exists (the small file it makes in
// the archive folder before each job, to see that the job can file its original there), and
// started again at once: the test file is gone once it runs, from every folder, and was never
// taken for a picture. The first run is this test in a process of its own, stopped in its write
// tests until one is caught with its file there and then killed; the second is the program.
TEST(ColourServerEndToEnd, AWriteTestCutShortByAKillIsGoneAfterTheRestart)
{
    if (isHeldProcess()) {
        const QString root = qEnvironmentVariable("QV_CRASH_ROOT");
        CqvHotFolder* folder = startFolderInHeldProcess(root, "Probed");
        ASSERT_TRUE(folder);
        holdUntilKilled();
        for (;;) CqvHotFolder::hasWriteAccess(root + "/arc");
    }
    QTemporaryDir root;
    ASSERT_TRUE(makeRoot(root));
    QStringList left;
    {
        CqvHeldProcess crashed;
        ASSERT_TRUE(crashed.startHeld("QV_CRASH_ROOT", root.path()));
        // its input closed, the held process goes over into its write tests
        crashed.closeWriteChannel();
        const qint64 pid = crashed.processId();
        // Each stop lands at a moment of its own; most find no file, and the process goes on.
        for (int stop = 0; stop < 100000 && left.isEmpty(); ++stop) {
            ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
            ASSERT_TRUE(waitUntil([pid] { return processState(pid) == 'T'; }, NqvTestEnv::kPatienceMs));
            left = writeTestsIn(root.filePath("arc"));
            if (left.isEmpty()) ASSERT_EQ(::kill(pid_t(pid), SIGCONT), 0);
        }
        ASSERT_FALSE(left.isEmpty()) << "no write test was caught with its file there";
        crashed.killNow();
        ASSERT_EQ(crashed.exitStatus(), QProcess::CrashExit);
    }
    // what the kill left: the test file, made a moment ago
    ASSERT_EQ(writeTestsIn(root.filePath("arc")), left);

    QProcess kelvara;
    startColourServer(kelvara, root);
    ASSERT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));
    // a picture dropped in and filed: the folder runs, its start is behind it
    const bool taken = dropDamagedPicture(root, "after.tif");
    EXPECT_EQ(kelvara.state(), QProcess::Running);
    EXPECT_TRUE(taken) << kelvara.readAll().toStdString();
    for (const char* sub : {"in", "out", "err", "arc"})
        EXPECT_EQ(writeTestsIn(root.filePath(sub)), QStringList()) << sub;
    // nothing but the picture was filed (beside it, its error report)
    for (const char* sub : {"err", "arc"})
        EXPECT_EQ(QDir(root.filePath(sub)).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^(?!after\\.tif)")),
            QStringList()) << sub;
    shutDownColourServer(kelvara, root);
}
#endif
