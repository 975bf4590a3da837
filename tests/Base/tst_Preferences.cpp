#include "Base/qvException.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
CqvParameterSet makeSet(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    CqvParameterSet set;
    for (const auto& e : entries) set.setValue(e.first, QString::fromUtf8(e.second));
    return set;
}

// What the sqlite3 tool prints for a query on the store's file.
QString sqlite(const QString& file, const QString& sql)
{
    QString output;
    EXPECT_EQ(NqvTestEnv::runTool("sqlite3", {file, sql}, &output), 0) << sql.toStdString();
    return output.trimmed();
}

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int serial = 0;
        file = dir.path() + "/Prefs.db";
        store = std::make_unique<CqvPreferences>(file, QString("tst_prefs_%1").arg(++serial));
    }
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<CqvPreferences> store;
};
} // namespace

TEST_F(Preferences, FirstWriteWithHistoryMakesFiveRows)
{
    store->writeGroup("AutoScanSettings", makeSet({{"Alpha", "1 "}, {"Beta", "TRUE "}}), true);
    EXPECT_EQ(sqlite(file, ".tables"), "AutoScanSettings");
    EXPECT_EQ(sqlite(file, "SELECT name, type, pk FROM pragma_table_info('AutoScanSettings')"),
        "id|INTEGER|1\nAlpha|TEXT|0\nBeta|TEXT|0");
    EXPECT_EQ(sqlite(file, "SELECT id, quote(Alpha), quote(Beta) FROM AutoScanSettings"),
        "101|'1 '|'TRUE '\n102|NULL|NULL\n103|NULL|NULL\n104|NULL|NULL\n105|NULL|NULL");
    EXPECT_EQ(
        store->readGroup("AutoScanSettings"), makeSet({{"Alpha", "1 "}, {"Beta", "TRUE "}, {"id", "101"}}));
    EXPECT_EQ(sqlite(file, "PRAGMA journal_mode"), "wal");
}

TEST_F(Preferences, HistoryMovesDownOnlyOnChange)
{
    for (int i = 1; i <= 5; ++i)
        store->writeGroup("G", makeSet({{"V", QByteArray::number(i).constData()}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:5\n102:4\n103:3\n104:2\n105:1");
    store->writeGroup("G", makeSet({{"V", "5"}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:5\n102:4\n103:3\n104:2\n105:1");
    store->writeGroup("G", makeSet({{"V", "6"}}), true);
    // The former 105 is gone.
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:6\n102:5\n103:4\n104:3\n105:2");
}

TEST_F(Preferences, WriteWithoutHistoryReplacesTheWholeCurrentRow)
{
    store->writeGroup("G", makeSet({{"A", "a1"}, {"B", "b1"}}), false);
    store->writeGroup("G", makeSet({{"A", "a2"}, {"C", ""}}), false);
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM G"), "1");
    EXPECT_EQ(sqlite(file, "SELECT id, quote(A), quote(B), quote(C) FROM G"), "101|'a2'|NULL|''");
    // The missing key and the empty value are not read back.
    EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "a2"}, {"id", "101"}}));
    // A later write with history keeps the replaced row as the first older version.
    store->writeGroup("G", makeSet({{"A", "a3"}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(A, '-') FROM G ORDER BY id"),
        "101:a3\n102:a2\n103:-\n104:-\n105:-");
}

TEST_F(Preferences, OddKeysStayColumnNames)
{
    const char* keys[]
        = {"say\"hello\"", "\"quoted\"", "[bracket]", "a.b", "x); DROP TABLE G; --", "Ünïcode"};
    CqvParameterSet set;
    for (const char* key : keys) set.setValue(key, QString("v:") + key);
    for (const char* group : {"G", "we\"ird.[group]"}) {
        store->writeGroup(group, set, true);
        CqvParameterSet expected = set;
        expected.setValue("id", QString("101"));
        EXPECT_EQ(store->readGroup(group), expected) << group;
    }
    EXPECT_EQ(store->getTableNames().size(), 2);
    EXPECT_TRUE(store->getTableNames().contains("we\"ird.[group]"));
    EXPECT_EQ(sqlite(file, "SELECT \"say\"\"hello\"\"\" FROM G WHERE id = 101"), "v:say\"hello\"");
}

TEST_F(Preferences, FailedWritesAreLoggedAndLoseNothing)
{
    store->writeGroup("G", makeSet({{"A", "1"}}), true);
    const QString before = sqlite(file, "SELECT id || ':' || ifnull(A, '-') FROM G ORDER BY id");
    // An id that is no integer cannot be stored: the whole rewrite is rolled back.
    store->writeGroup("G", makeSet({{"A", "2"}, {"id", "not a number"}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(A, '-') FROM G ORDER BY id"), before);
    store->writeGroup("G", makeSet({{"A", "3"}, {"id", "not a number"}}), false);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(A, '-') FROM G ORDER BY id"), before);
    QFile log(NqvSystem::getUserDataFolder().mid(5) + "/LogFile.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_GE(QString::fromUtf8(log.readAll())
                  .count("qvDebug: CqvPreferences: statement failed: INSERT OR REPLACE INTO \"G\""),
        2);
}

TEST_F(Preferences, RemovedAndUnknownGroupsReadEmpty)
{
    EXPECT_TRUE(store->readGroup("Never").isEmpty());
    store->writeGroup("G", makeSet({{"A", "1"}}), false);
    store->removeGroup("G");
    store->removeGroup("Never");
    EXPECT_TRUE(store->readGroup("G").isEmpty());
    EXPECT_TRUE(store->getTableNames().isEmpty());
}

TEST_F(Preferences, AnyThreadMayUseTheStore)
{
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    std::atomic<int> mismatches {0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string group = "Thread" + std::to_string(t);
            for (int i = 0; i < 20; ++i) {
                store->writeGroup(group, makeSet({{"N", QByteArray::number(i).constData()}}), true);
                CqvParameterSet read = store->readGroup(group);
                QString value;
                read.getString("N", value);
                if (value != QString::number(i)) ++mismatches;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(store->getTableNames().size(), kThreads);
    EXPECT_EQ(
        sqlite(file, "SELECT group_concat(N) FROM (SELECT N FROM Thread3 ORDER BY id)"), "19,18,17,16,15");
}

TEST(PreferencesOpen, UnopenableFileThrowsTheDatabaseException)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/notAFolder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.path() + "/notAFolder/Prefs.db";
    try {
        CqvPreferences store(file, "tst_prefs_unopenable");
        FAIL() << "no exception";
    } catch (const CqvExceptionT<3>& e) {
        const QString expected
            = "CqvPreferences::init: The SQLite database for preferences couldn't be opened. "
              "The file "
            + file + ". The file did not exist and could not be created. Check folder permissions. ";
        EXPECT_TRUE(e.getMessage().startsWith(expected)) << e.getMessage().toStdString();
        EXPECT_TRUE(
            e.getMessage().contains("Database error: ") || e.getMessage().endsWith("No sqlError was set."));
    }
}

TEST(PreferencesOpen, ProcessStoreLivesInThePreferencesFolder)
{
    CqvPreferences& store = CqvSingleton<CqvPreferences>::instance();
    EXPECT_EQ(store.getDatabaseFile(), NqvSystem::getPrefsFolder().mid(5) + "/Prefs.db");
    EXPECT_TRUE(store.getDatabaseFile().startsWith(NqvTestEnv::privateHome()));
    store.writeGroup("tst_process_store", makeSet({{"K", "v"}}), false);
    EXPECT_TRUE(QFile::exists(store.getDatabaseFile()));
    store.removeGroup("tst_process_store");
}
