/*
 * Checks the history of recently used images, once through its database singleton and once through
 * the path kinds that present it as folders and file lists. The tests run in a process of their
 * own, because the singleton reads its tables once and then keeps the lists in memory. The sqlite3
 * tool acts as a second program: it plants rows after the singleton has made the tables and reads
 * back what was written. Listings are checked both as direct calls and as signals coming from
 * listing threads.
 */
#include "Base/qvSystem.h"
#include "Files/qvFilePathDB.h"
#include "Files/qvFilePathList.h"
#include "Files/qvFilePathRecent.h"
#include "Files/qvFilePathScanner.h"
#include "Files/qvImageDatabase.h"
#include "Files/qvRecentDatabase.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <mutex>

namespace {
using PathList = CqvFilePathBase::PathList;

// The folder comes with a prefix of five characters, the length of "file:"; it is cut off because
// the sqlite3 tool needs a plain path.
QString recentFile()
{
    return NqvSystem::getDatabaseFolder().mid(5) + "/Recent.db";
}

// A statement that fails is reported here as a test failure, but the caller goes on with whatever
// output there was.
QString sql(const QString& file, const QString& statement)
{
    QString output;
    EXPECT_EQ(NqvTestEnv::runTool("sqlite3", {file, statement}, &output), 0) << statement.toStdString();
    return output;
}

// Noon is the default, so a row lies well inside its day; a test that needs another time of the
// same day passes the hour.
QString stamp(const QDate& day, int hour = 12)
{
    return QDateTime(day, QTime(hour, 0)).toString(Qt::ISODate);
}

// The whole list of one asynchronous listing; an empty optional-like pair when none came.
std::pair<bool, qvFileInfoList> listAsynchronously(CqvFilePathBase& kind, const QString& path, bool files)
{
    // The spy is connected before the listing starts, so a signal that comes during the start call
    // is counted as well.
    QSignalSpy spy(&kind, files ? &CqvFilePathBase::signalFileList : &CqvFilePathBase::signalDirectoryList);
    files ? kind.startFileListing(path) : kind.startDirectoryListing(path);
    // A path shorter than the five-character prefix is expected to bring no signal, so the wait
    // for it is cut to 300 ms; a real listing gets up to 5 s.
    if (spy.isEmpty()) spy.wait(path.size() >= 5 ? 5000 : 300);
    if (spy.isEmpty()) return {false, {}};
    return {true, spy.at(0).at(0).value<qvFileInfoList>()};
}

// Guards the list below, since Qt calls a message handler on the thread that issued the message,
// and the listings run on several.
std::mutex warningsMutex;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard<std::mutex> locker(warningsMutex);
        warnings << message;
    }
    // The lock has already been released here, so the earlier handler runs without holding up
    // other threads that report a message.
    if (previousHandler) previousHandler(type, context, message);
}
} // namespace

TEST(RecentHistory, DaysNewestFirstAfterTheFavourites)
{
    if (!inFreshProcess()) return;
    // Making the instance first creates the tables that the inserts below rely on. The rows are
    // still seen, because the lists are read at the first request and not at construction.
    CqvSingleton<CqvRecentDatabase>::instance();
    const QDate today = QDate::currentDate();
    const QString day1 = stamp(today), day2 = stamp(today.addDays(-1)), day7 = stamp(today.addDays(-7));
    sql(recentFile(),
        QString(
            "INSERT INTO recentList VALUES ('file:/pics/b.tif', '%1'), ('file:/pics/a.jpg', '%1'), "
            "('file:/pics/old.tif', '%2'), ('file:/pics/week.tif', '%3'), ('file:/pics/bad.tif', 'no date'); "
            "INSERT INTO favoriteList VALUES ('file:/pics/fav.tif'), ('dtbs:pasted');")
            .arg(day1, day2, day7));

    CqvFilePathRecent kind;
    const QString week = CqvFilePathRecent::dayText(today.addDays(-7));
    const PathList folders = kind.getDirectoryList("rcnt:");
    // Favourites come first, then the days downwards. The row dated "no date" is not dropped: it
    // is kept under the null QDate, which sorts below the real days and therefore ends the list.
    const PathList expected {{"rcnt:favorites", "Favorites"},
        {"rcnt:" + CqvFilePathRecent::dayText(today), "Today"},
        {"rcnt:" + CqvFilePathRecent::dayText(today.addDays(-1)), "Yesterday"}, {"rcnt:" + week, week},
        {"rcnt:" + CqvFilePathRecent::dayText(QDate()), CqvFilePathRecent::dayText(QDate())}};
    EXPECT_EQ(folders, expected);
    EXPECT_TRUE(CqvSingleton<CqvRecentDatabase>::instance().getRecent().contains(QDate()));

    // Both rows carry the same stamp and come in the order of their insertion; sorting by name
    // would put a.jpg first.
    const PathList todays {{"file:/pics/b.tif", "b.tif"}, {"file:/pics/a.jpg", "a.jpg"}};
    EXPECT_EQ(kind.getFileList("rcnt:" + CqvFilePathRecent::dayText(today)), todays);
    // An entry that is not a "file:" path stays in the list, but its display name is empty.
    const PathList favourites {{"file:/pics/fav.tif", "fav.tif"}, {"dtbs:pasted", ""}};
    EXPECT_EQ(kind.getFileList("rcnt:favorites"), favourites);
    // Favourites hold files and no subfolders. An unknown day and a path of another kind give
    // empty lists, not errors.
    EXPECT_TRUE(kind.getDirectoryList("rcnt:favorites").empty());
    EXPECT_TRUE(kind.getFileList("rcnt:no such day").empty());
    EXPECT_TRUE(kind.getFileList("file:/pics").empty());

    // Later entries show only in the next process.
    sql(recentFile(), QString("INSERT INTO recentList VALUES ('file:/pics/late.tif', '%1')").arg(day1));
    // A new path object does not read the table again; it gets the lists that the singleton
    // already holds, so late.tif does not appear.
    CqvFilePathRecent later;
    EXPECT_EQ(later.getFileList("rcnt:" + CqvFilePathRecent::dayText(today)), todays);
    EXPECT_EQ(later.getDirectoryList("rcnt:"), expected);

    // The asynchronous listings carry records: folders as (display name, size 1, exists).
    const auto asyncFolders = listAsynchronously(kind, "rcnt:", false);
    ASSERT_TRUE(asyncFolders.first);
    ASSERT_EQ(asyncFolders.second.size(), expected.size());
    EXPECT_EQ(asyncFolders.second.front().first, "rcnt:favorites");
    EXPECT_EQ(asyncFolders.second.front().second.name, "Favorites");
    EXPECT_EQ(asyncFolders.second.front().second.size, 1);
    EXPECT_TRUE(asyncFolders.second.front().second.exists);
    const auto asyncFiles = listAsynchronously(kind, "rcnt:" + CqvFilePathRecent::dayText(today), true);
    ASSERT_EQ(asyncFiles.second.size(), 2u);
    EXPECT_EQ(asyncFiles.second.front().second.name, "b.tif");
    // The file named by the row is not on the disk. The history lists it all the same and tells so
    // in the record.
    EXPECT_FALSE(asyncFiles.second.front().second.exists);
    EXPECT_FALSE(listAsynchronously(kind, "rcnt", true).first) << "a path of four characters is ignored";
}

TEST(RecentHistory, FavouritesAndTodaysNamesAreWrittenBackAtExit)
{
    // The folder is made outside the branch so that both processes know it: the child writes its
    // database there, and the parent reads it after the child has ended.
    QTemporaryDir dataHome;
    if (inFreshProcess(dataHome.path())) {
        CqvRecentDatabase& database = CqvSingleton<CqvRecentDatabase>::instance();
        sql(recentFile(), "INSERT INTO favoriteList VALUES ('file:/kept.tif')");
        // This first request loads the list. From here on the table and the list in memory can
        // differ, which the next steps use.
        EXPECT_EQ(database.getFavorites(), QStringList {"file:/kept.tif"});
        // another program empties the table: this process keeps its list
        sql(recentFile(), "DELETE FROM favoriteList");
        EXPECT_EQ(database.getFavorites(), QStringList {"file:/kept.tif"});
        // The row is put back so that the table holds a name which the new list lacks; the parent
        // checks that the write at exit does not remove it.
        sql(recentFile(), "INSERT INTO favoriteList VALUES ('file:/kept.tif')");
        // With false as the second argument the list is only taken over in memory and written when
        // the process ends; true would write at once, as the next test does.
        database.setFavorites({"file:/f1.tif", "file:/f2.tif"}, false);
        CqvRecentDatabase::Days days = database.getRecent();
        days[QDate::currentDate()] << "file:/new.tif";
        // Yesterday's name is added as a counterexample: the parent finds one row only, so names
        // filed under past days are not written.
        days[QDate::currentDate().addDays(-1)] << "file:/yesterday.tif";
        database.setRecent(days, false);
        EXPECT_EQ(sql(recentFile(), "SELECT count(*) FROM recentList").trimmed(), "0")
            << "nothing before the end";
        // Leaving the test lets the child end in the normal way, and that end is what triggers the
        // writing.
        return;
    }
    // The path of the child's database depends on XDG_DATA_HOME, so the variable is turned to the
    // child's folder just for this one call and then set back for the tests that follow.
    const QByteArray own = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const QString file = recentFile();
    qputenv("XDG_DATA_HOME", own);
    // A favourite missing from the list stays in the table.
    EXPECT_EQ(sql(file, "SELECT name FROM favoriteList ORDER BY name").split('\n', Qt::SkipEmptyParts),
        (QStringList {"file:/f1.tif", "file:/f2.tif", "file:/kept.tif"}));
    const QStringList recent = sql(file, "SELECT name, date FROM recentList").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(recent.size(), 1);
    // sqlite3 separates columns with "|". Only the day is compared, as the time of the write is
    // not known.
    EXPECT_TRUE(recent.front().startsWith("file:/new.tif|" + QDate::currentDate().toString(Qt::ISODate)))
        << recent.front().toStdString();
}

TEST(RecentHistory, OnlyTodaysNewNamesAreRecorded)
{
    if (!inFreshProcess()) return;
    CqvRecentDatabase& database = CqvSingleton<CqvRecentDatabase>::instance();
    const QDate today = QDate::currentDate();
    // The stamp at 8 o'clock lies on the same day as the call below, so the name counts as already
    // recorded today and must not be added a second time.
    sql(recentFile(), QString("INSERT INTO recentList VALUES ('file:/seen.tif', '%1')").arg(stamp(today, 8)));
    database.getRecent();
    database.setRecent({{today, {"file:/seen.tif", "file:/new.tif"}}}, true);
    EXPECT_EQ(sql(recentFile(), "SELECT name FROM recentList ORDER BY name").split('\n', Qt::SkipEmptyParts),
        (QStringList {"file:/new.tif", "file:/seen.tif"}));
    // a map without today empties what was collected
    database.setRecent({{today.addDays(-2), {"file:/older.tif"}}}, true);
    // The table is emptied from outside, so a name still waiting to be written would show up as a
    // row after the next write. The count of 0 proves that none was left.
    sql(recentFile(), "DELETE FROM recentList");
    database.setRecent(database.getRecent(), true);
    EXPECT_EQ(sql(recentFile(), "SELECT count(*) FROM recentList").trimmed(), "0");
}

TEST(PathKindThreads, ListingThreadsUseConnectionsOfTheirOwn)
{
    if (!inFreshProcess()) return;
    // As with the history, the instance has to exist before the insert, because it makes the
    // table.
    CqvSingleton<CqvImageDatabase>::instance();
    sql(NqvSystem::getDatabaseFolder().mid(5) + "/TempImages.db",
        "INSERT INTO tempImages VALUES ('p', x'00', NULL)");
    CqvSingleton<CqvRecentDatabase>::instance();
    sql(recentFile(), "INSERT INTO favoriteList VALUES ('dtbs:p')");
    // Installed before the first listing, so messages from the listing threads are collected from
    // the start and still passed on.
    previousHandler = qInstallMessageHandler(&collectWarnings);

    CqvFilePathDB pasted;
    CqvFilePathRecent history;
    CqvFilePathScanner scanners;
    scanners.setScannerList({CqvScannerInfo(1, "Maker,One", "7", 0, "d1", false)});
    // The rounds repeat the listings after earlier ones have delivered, so a connection left over
    // from a previous thread would be met again and draw a warning.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(listAsynchronously(pasted, "dtbs:", true).second.size(), 1u);
        EXPECT_EQ(listAsynchronously(history, "rcnt:favorites", true).second.size(), 1u);
        EXPECT_EQ(listAsynchronously(scanners, "scnr:", true).second.size(), 1u);
    }
    qInstallMessageHandler(previousHandler);
    std::lock_guard<std::mutex> locker(warningsMutex);
    // This is Qt's wording when a database connection is used on a thread other than the one that
    // made it.
    EXPECT_TRUE(warnings.filter("does not belong to the calling thread").isEmpty())
        << warnings.join('\n').toStdString();
    // Catches the other complaints of the class too, such as a duplicate connection name or a
    // connection removed while still in use.
    EXPECT_TRUE(warnings.filter("QSqlDatabase").isEmpty()) << warnings.join('\n').toStdString();
}
