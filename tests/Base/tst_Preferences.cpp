/*
 * Checks the preferences store from two sides: through its own read methods, and through the
 * sqlite3 command-line tool run on the same file, which shows what is really in the tables. A
 * group is a table. A write with history keeps five rows, id 101 for the current version down to
 * 105 for the oldest; a group written only without history has row 101 alone. Reads give the
 * current row with its "id", and leave out NULL and empty values. The fixture gives each of its
 * tests a new folder and store, while the PreferencesOpen tests obtain the store themselves, as
 * they are about opening, locking and location.
 */
#include "Base/qvException.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Values are decoded as UTF-8 into strings of their own, so a caller may pass a pointer into a
// temporary that lives only to the end of the statement.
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
    // A failing tool marks the test as failed and shows the SQL, but the test goes on with
    // whatever was printed. Trimming removes the tool's last line feed and also blanks at either
    // end, so queries about such values wrap them in quote().
    EXPECT_EQ(NqvTestEnv::runTool("sqlite3", {file, sql}, &output), 0) << sql.toStdString();
    return output.trimmed();
}

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int serial = 0;
        // The static counter gives every fixture store in the process a name of its own:
        // tst_prefs_1, tst_prefs_2 and so on.
        file = dir.path() + "/Prefs.db";
        store = std::make_unique<CqvPreferences>(file, QString("tst_prefs_%1").arg(++serial));
    }
    // Members are destroyed in reverse order, so the store goes before the temporary folder that
    // holds its file is removed. Keep the store declared last.
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<CqvPreferences> store;
};
} // namespace

TEST_F(Preferences, FirstWriteWithHistoryMakesFiveRows)
{
    // Both values end in a blank, which must come back from the table and from the read unchanged.
    store->writeGroup("AutoScanSettings", makeSet({{"Alpha", "1 "}, {"Beta", "TRUE "}}), true);
    EXPECT_EQ(sqlite(file, ".tables"), "AutoScanSettings");
    EXPECT_EQ(sqlite(file, "SELECT name, type, pk FROM pragma_table_info('AutoScanSettings')"),
        "id|INTEGER|1\nAlpha|TEXT|0\nBeta|TEXT|0");
    // quote() prints text in quotes and NULL as a bare word, so the blanks stay visible and the
    // four older rows are seen to hold NULL, not empty text.
    EXPECT_EQ(sqlite(file, "SELECT id, quote(Alpha), quote(Beta) FROM AutoScanSettings"),
        "101|'1 '|'TRUE '\n102|NULL|NULL\n103|NULL|NULL\n104|NULL|NULL\n105|NULL|NULL");
    EXPECT_EQ(
        store->readGroup("AutoScanSettings"), makeSet({{"Alpha", "1 "}, {"Beta", "TRUE "}, {"id", "101"}}));
    // WAL mode is recorded in the database file itself, which is why a separate process can see
    // that the store has set it.
    EXPECT_EQ(sqlite(file, "PRAGMA journal_mode"), "wal");
}

TEST_F(Preferences, HistoryMovesDownOnlyOnChange)
{
    // Each write moves the older rows down by one, so after five of them the value 1 has travelled
    // from row 101 to row 105.
    for (int i = 1; i <= 5; ++i)
        store->writeGroup("G", makeSet({{"V", QByteArray::number(i).constData()}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:5\n102:4\n103:3\n104:2\n105:1");
    // The set equals the current row, so nothing moves; otherwise 5 would stand in both 101 and
    // 102.
    store->writeGroup("G", makeSet({{"V", "5"}}), true);
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:5\n102:4\n103:3\n104:2\n105:1");
    store->writeGroup("G", makeSet({{"V", "6"}}), true);
    // The former 105 is gone.
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || V FROM G ORDER BY id"), "101:6\n102:5\n103:4\n104:3\n105:2");
}

TEST_F(Preferences, AKeyLeftOutOfTheSetIsAChangeWithHistory)
{
    store->writeGroup("G", makeSet({{"A", "a"}, {"List0", "x"}, {"List1", "y"}}), true);
    store->writeGroup("G", makeSet({{"A", "a"}, {"List0", "x"}}), true);
    EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "a"}, {"List0", "x"}, {"id", "101"}}));
    // The current row goes from "a, x, y" to "a, x" to "a". Each earlier state moves down whole:
    // 102 holds x without y, 103 holds both, and 104 and 105 were never filled. The query prints
    // "-" for NULL.
    store->writeGroup("G", makeSet({{"A", "a"}}), true);
    EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "a"}, {"id", "101"}}));
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(List0, '-') || ifnull(List1, '-') FROM G ORDER BY id"),
        "101:--\n102:x-\n103:xy\n104:--\n105:--");
    // Writing the same set again moves no history.
    store->writeGroup("G", makeSet({{"A", "a"}}), true);
    // Three writes changed something, so "A" is set in rows 101 to 103. A fourth such row would
    // mean that the repeated set had counted as a change.
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM G WHERE A IS NOT NULL"), "3");
}

TEST_F(Preferences, WriteWithoutHistoryReplacesTheWholeCurrentRow)
{
    store->writeGroup("G", makeSet({{"A", "a1"}, {"B", "b1"}}), false);
    store->writeGroup("G", makeSet({{"A", "a2"}, {"C", ""}}), false);
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM G"), "1");
    // Column B outlives its key: the table still has it, but the row now holds NULL there. C was
    // given as empty text and is stored as such, not as NULL.
    EXPECT_EQ(sqlite(file, "SELECT id, quote(A), quote(B), quote(C) FROM G"), "101|'a2'|NULL|''");
    // The missing key and the empty value are not read back.
    EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "a2"}, {"id", "101"}}));
    // A later write with history keeps the replaced row as the first older version.
    store->writeGroup("G", makeSet({{"A", "a3"}}), true);
    // The table had one row and is filled up to five by this write. The value a1 is nowhere, as
    // the write that replaced it kept no history.
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(A, '-') FROM G ORDER BY id"),
        "101:a3\n102:a2\n103:-\n104:-\n105:-");
}

TEST_F(Preferences, AMergeKeepsTheSettingsItsSetDoesNotName)
{
    // A newer version stored "Newer" beside this version's "A" and "B".
    store->writeGroup("G", makeSet({{"A", "a1"}, {"B", "b1"}, {"Newer", "n"}}), true);
    // A plain write of this set would have put NULL into "Newer". In the query further down, the
    // cleared "B" adds nothing to "101:a2n", where NULL would have printed "-": clearing stores
    // empty text.
    ASSERT_EQ(store->mergeGroup("G", makeSet({{"A", "a2"}, {"B", ""}}), true), CqvPreferences::EqvResult::kOk);
    // "A" is replaced, the empty "B" clears the stored one, "Newer" stays.
    EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "a2"}, {"Newer", "n"}, {"id", "101"}}));
    // The row written over is the first older version, as with any write with history.
    EXPECT_EQ(sqlite(file, "SELECT id || ':' || ifnull(A, '-') || ifnull(B, '-') || ifnull(Newer, '-') FROM G "
                           "WHERE id < 103 ORDER BY id"),
        "101:a2n\n102:a1b1n");
    // A group never written is made from the set alone.
    ASSERT_EQ(store->mergeGroup("Fresh", makeSet({{"A", "a"}}), false), CqvPreferences::EqvResult::kOk);
    EXPECT_EQ(store->readGroup("Fresh"), makeSet({{"A", "a"}, {"id", "101"}}));
}

TEST_F(Preferences, OddKeysStayColumnNames)
{
    // Quotes, brackets, dots, SQL text and characters outside ASCII would each break or change a
    // statement if the name were put into it without proper quoting.
    const char* keys[] = {"say\"hello\"", "\"quoted\"", "[bracket]", "a.b", "x); DROP TABLE G; --", "Ünïcode",
        "beyond the BMP \xf0\x9f\x98\x80"};
    CqvParameterSet set;
    // Each value repeats its own key, so a value that landed in another key's column would show up
    // in the comparison.
    for (const char* key : keys) set.setValue(key, QString("v:") + QString::fromUtf8(key));
    for (const char* group : {"G", "we\"ird.[group]"}) {
        store->writeGroup(group, set, true);
        CqvParameterSet expected = set;
        expected.setValue("id", QString("101"));
        EXPECT_EQ(store->readGroup(group), expected) << group;
    }
    // Exactly the two groups written exist, so no key or group name was run as SQL and none
    // produced a further table.
    EXPECT_EQ(store->getTableNames().size(), 2);
    EXPECT_TRUE(store->getTableNames().contains("we\"ird.[group]"));
    // Inside a quoted SQL name a double quote is written twice, so this asks for the column
    // say"hello" by its exact name.
    EXPECT_EQ(sqlite(file, "SELECT \"say\"\"hello\"\"\" FROM G WHERE id = 101"), "v:say\"hello\"");
}

// Keys and groups are data: none may reach the row's id column or a column or table that only
// differs by letter case (which SQLite would take for the same). Such a write is refused whole
// and reported; what was stored stays.
TEST_F(Preferences, KeysAndGroupsThatWouldMeetAnotherNameAreRefused)
{
    using R = CqvPreferences::EqvResult;
    ASSERT_EQ(store->writeGroup("G", makeSet({{"A", "1"}, {"B", "2"}}), true), R::kOk);
    const QString rows = "SELECT id || ':' || ifnull(A, '-') || ':' || ifnull(B, '-') FROM G ORDER BY id";
    const QString before = sqlite(file, rows);
    struct Case
    {
        // Only used in failure messages, to tell which row of the table failed.
        const char* what;
        const char* group;
        CqvParameterSet set;
        bool history;
        // Text that must appear in the log, naming the key or group that caused the refusal.
        const char* logged;
    };
    // "id" is refused with another row's number or with no number at all, and "ID" even with the
    // current row's 101. The one accepted form is lower-case "id" with the value a read gave, as
    // the end of the test shows. Most sets also carry a valid change to "A", which must not be
    // stored either.
    const Case cases[] = {
        {"id not a number", "G", makeSet({{"A", "3"}, {"id", "not a number"}}), true, "its key \"id\""},
        {"id of another row", "G", makeSet({{"A", "3"}, {"id", "102"}}), true, "its key \"id\""},
        {"id without history", "G", makeSet({{"A", "3"}, {"id", "7"}}), false, "its key \"id\""},
        {"ID in capitals", "G", makeSet({{"A", "3"}, {"ID", "101"}}), true, "its key \"ID\""},
        {"key differing in case", "G", makeSet({{"a", "3"}}), true,
            "its key \"a\" would overwrite the column \"A\""},
        {"group differing in case", "g", makeSet({{"A", "3"}}), true, "the group \"g\" is not stored"},
        {"empty key, never read back", "G", makeSet({{"A", "3"}, {"", "x"}}), true,
            "the key \"\" cannot name a column"},
        // SQLite gives U+FFFE and U+FFFF back as U+FFFD: stored, they would read back otherwise
        {"key with U+FFFF", "G", makeSet({{"A", "3"}, {"K\xef\xbf\xbf", "x"}}), true, "cannot name a column"},
        {"group with U+FFFF", "G\xef\xbf\xbf", makeSet({{"A", "3"}}), true, "cannot name a table"},
        {"value with U+FFFE", "G", makeSet({{"A", "3\xef\xbf\xbe"}}), true,
            "the value of its key \"A\" holds a character the database cannot keep"},
    };
    // All cases run on the same store, so a refused write that left anything behind would also
    // upset the cases after it.
    for (const Case& c : cases) {
        CqvLogCapture log;
        EXPECT_EQ(store->writeGroup(c.group, c.set, c.history), R::kFailed) << c.what;
        EXPECT_TRUE(log.text().contains(c.logged)) << c.what << ": " << log.text().toStdString();
        EXPECT_EQ(sqlite(file, rows), before) << c.what;
        EXPECT_EQ(store->readGroup("G"), makeSet({{"A", "1"}, {"B", "2"}, {"id", "101"}})) << c.what;
    }
    // Reading "g" must not fall through to the table "G", although SQLite itself takes both names
    // for the same table.
    EXPECT_TRUE(store->readGroup("g").isEmpty());
    EXPECT_EQ(store->getTableNames(), QStringList({"G"}));
    // What a read gives, the row's own id with it, goes back unchanged.
    CqvParameterSet read = store->readGroup("G");
    // The set still carries id 101 from the read. Only B differs, 2 becoming 5, so the old row
    // moves to 102 as with any other change.
    read.setValue("B", QString("5"));
    EXPECT_EQ(store->writeGroup("G", read, true), R::kOk);
    EXPECT_EQ(sqlite(file, rows), "101:1:5\n102:1:2\n103:-:-\n104:-:-\n105:-:-");
}

TEST_F(Preferences, RemovedAndUnknownGroupsReadEmpty)
{
    EXPECT_TRUE(store->readGroup("Never").isEmpty());
    store->writeGroup("G", makeSet({{"A", "1"}}), false);
    store->removeGroup("G");
    // Removing a group that was never written has to pass without an exception.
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
        // The thread number is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined before the test ends.
        // Each thread has its own group, so the value it just wrote is the only right answer to
        // its read.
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
    // Twenty writes of 0 to 19 leave the last five, newest first.
    EXPECT_EQ(
        sqlite(file, "SELECT group_concat(N) FROM (SELECT N FROM Thread3 ORDER BY id)"), "19,18,17,16,15");
}

// A damaged file opens like a good one and then fails every statement; it is moved aside, not
// used, and a fresh database takes its place.
TEST(PreferencesOpen, DamagedFileIsMovedAsideAndAFreshOneUsed)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/Prefs.db";
    QByteArray noise(64 * 1024, '\0');
    // A fixed pattern, the same on every run. Its first byte is 13, while an SQLite file starts
    // with the letter S, so it cannot pass for a database.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    ASSERT_TRUE(NqvTestEnv::writeFile(file, noise));

    // The capture starts before the store is built, because the damaged file is found and moved
    // during construction.
    CqvLogCapture log;
    CqvPreferences store(file, "tst_prefs_damaged");
    const QStringList aside = QDir(dir.path()).entryList({"Prefs.db.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The file set aside must be the damaged one byte for byte, so that its content can still be
    // examined.
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath(aside[0])), noise);
    EXPECT_EQ(log.text().count("was moved aside as"), 1) << log.text().toStdString();
    // the window tells the user once where the damaged file was kept
    EXPECT_EQ(store.takeDamagedFileKept(), dir.filePath(aside[0]));
    EXPECT_TRUE(store.takeDamagedFileKept().isEmpty());

    EXPECT_EQ(store.writeGroup("G", makeSet({{"A", "1"}}), false), CqvPreferences::EqvResult::kOk);
    // Starts as a failure, so that kOk below can only come from the read.
    CqvPreferences::EqvResult result = CqvPreferences::EqvResult::kFailed;
    EXPECT_EQ(store.readGroup("G", &result), makeSet({{"A", "1"}, {"id", "101"}}));
    EXPECT_EQ(result, CqvPreferences::EqvResult::kOk);
    EXPECT_EQ(sqlite(file, "PRAGMA quick_check"), "ok");
}

// Another process that holds the database keeps the store out: that is told as "busy", not
// as a group never written, the GUI thread is not kept waiting, and nothing is lost.
TEST(PreferencesOpen, LockedDatabaseIsReportedBusy)
{
    using R = CqvPreferences::EqvResult;
    QTemporaryDir dir;
    const QString file = dir.path() + "/Prefs.db";
    {
        // This store is closed at the end of the block, before the other process takes the file.
        CqvPreferences first(file, "tst_prefs_locked_first");
        ASSERT_EQ(first.writeGroup("G", makeSet({{"A", "1"}}), true), R::kOk);
    }
    QProcess holder;
    holder.start("sqlite3", {file});
    ASSERT_TRUE(holder.waitForStarted());
    // In WAL mode BEGIN EXCLUSIVE alone still lets readers in; the exclusive locking mode, set
    // first, shuts them out too. The tool runs its input in order, so once "held" is printed the
    // lock is taken.
    holder.write(
        "PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nINSERT INTO G (id, A) VALUES (999, 'x');\n"
        ".print held\n");
    while (!holder.readAllStandardOutput().contains("held")) ASSERT_TRUE(holder.waitForReadyRead(NqvTestEnv::kPatienceMs));
    ASSERT_EQ(holder.readAllStandardError(), "");

    CqvLogCapture log;
    // Opening a locked database must not throw; only the calls made on it report that it is busy.
    CqvPreferences store(file, "tst_prefs_locked");
    R result = R::kOk;
    EXPECT_TRUE(store.readGroup("G", &result).isEmpty());
    EXPECT_EQ(result, R::kBusy) << log.text().toStdString();
    EXPECT_EQ(store.writeGroup("G", makeSet({{"A", "2"}}), true), R::kBusy);
    EXPECT_EQ(store.writeGroup("H", makeSet({{"A", "2"}}), false), R::kBusy);

    // The rollback takes row 999 with it and ends the lock. The same store object must then work
    // without being opened again.
    holder.write("ROLLBACK;\n.quit\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(NqvTestEnv::kPatienceMs));
    // "A" is still 1: the write refused as busy was neither applied nor queued for later.
    EXPECT_EQ(store.readGroup("G", &result), makeSet({{"A", "1"}, {"id", "101"}}));
    EXPECT_EQ(result, R::kOk);
    EXPECT_EQ(store.writeGroup("G", makeSet({{"A", "2"}}), true), R::kOk);
}

TEST(PreferencesOpen, UnopenableFileThrowsTheDatabaseException)
{
    QTemporaryDir dir;
    // An ordinary file stands where the path needs a folder, so the database cannot be created
    // whatever rights the test runs with.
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
        // Only the start of the message is fixed; what follows depends on whether the database
        // driver supplied an error text.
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
    // This instance is shared by the whole process and outlives the test, so the group written
    // here is removed again at the end.
    store.writeGroup("tst_process_store", makeSet({{"K", "v"}}), false);
    EXPECT_TRUE(QFile::exists(store.getDatabaseFile()));
    store.removeGroup("tst_process_store");
}
