// Every test of the colour server gets data, config and cache folders of its own, made as it
// starts and removed as it ends: a preset, a hot-folder definition or the options one test saves
// are not there for the next, in whatever order and however often the tests run.
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Kelvara/qvHotFolderController.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
const char* const kFolders[][2] = {
    {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}};

// The finished jobs the test left in the controller's database are deleted.
void emptyJobDatabase()
{
    CqvHotFolderDataBase* database = CqvHotFolderController::instance().database();
    if (!database) return;
    QStringList identifications;
    const QList<CqvHotFolderPreloadSet*> rows = database->loadAllHotFolderInfos();
    for (CqvHotFolderPreloadSet* row : rows) {
        QString identification;
        row->attributes.getString("HotFolderProcessIdentification", identification);
        identifications << identification;
    }
    qDeleteAll(rows);
    database->deleteEntries(identifications);
}

class CqvOwnFoldersPerTest : public ::testing::EmptyTestEventListener
{
    // What lives as long as the process and keeps its file open, the log, the preferences and
    // the controller with its database of finished jobs (the program has one of each), is made
    // first, in the process's private home; the database is emptied after every test. So is the
    // list of colour profiles with the standard working spaces it installs: their files must
    // outlive the test that happens to ask for them first.
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        // A test of a full disk under the finished-job database runs in a process of its own
        // that asks for a small disk (its size in this variable) under the database's folder,
        // mounted before the controller opens the database there.
        const QString databaseDisk = qEnvironmentVariable("QV_JOB_DATABASE_DISK");
        if (!databaseDisk.isEmpty()) {
            mDatabaseDisk = plainFilePath(NqvSystem::getFolderPath(NqvSystem::kFolderDatabase));
            if (NqvTestEnv::runTool("mount", {"-t", "tmpfs", "-o", "size=" + databaseDisk, "tmpfs", mDatabaseDisk}) != 0)
                mDatabaseDisk.clear();
        }
        // A test of the program's start on a damaged settings store runs in a process of its
        // own whose store opens on noise.
        if (qEnvironmentVariableIsSet("QV_DAMAGED_PREFERENCES")) {
            QByteArray noise("not a database");
            for (int i = 0; noise.size() < 64 * 1024; ++i) noise += char((i * 7919 + 13) % 251);
            NqvTestEnv::writeFile(stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Prefs.db"), noise);
        }
        CqvLogCapture opensTheLog;
        CqvSingleton<CqvPreferences>::instance();
        CqvSingleton<CqvEngineList>::instance();
        CqvHotFolderController::instance();
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        mRoot = std::make_unique<QTemporaryDir>(NqvTestEnv::privateHome() + QStringLiteral("/test-XXXXXX"));
        for (int i = 0; i < 3; ++i) {
            mSaved[i] = qgetenv(kFolders[i][0]);
            const QString folder = mRoot->filePath(QLatin1String(kFolders[i][1]));
            QDir().mkpath(folder);
            qputenv(kFolders[i][0], QFile::encodeName(folder));
        }
        // the controller's presets are this test's: none yet
        CqvHotFolderController::instance().reloadPresets();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        emptyJobDatabase();
        for (int i = 0; i < 3; ++i) qputenv(kFolders[i][0], mSaved[i]);
        mRoot.reset();
        CqvHotFolderController::instance().reloadPresets();
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        // Lazily: the controller holds the database open until the process ends.
        if (!mDatabaseDisk.isEmpty()) NqvTestEnv::runTool("umount", {"-l", mDatabaseDisk});
    }

    std::unique_ptr<QTemporaryDir> mRoot;
    QByteArray mSaved[3];
    QString mDatabaseDisk;
};

// Registered with the test program itself, before its main runs the tests.
const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CqvOwnFoldersPerTest);
    return true;
}();
} // namespace
