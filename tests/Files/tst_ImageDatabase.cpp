/*
 * Checks the store of pasted images behind "dtbs:" paths by writing rows straight into its SQLite
 * file with the sqlite3 tool and reading them back through the path registry, the listing class
 * and the database singleton. The singleton is shared by the tests of one process, so the fixture
 * refills the table before each test. Listings are read both directly and through signals, which a
 * helper turns into return values. The last test spoils the database folder and therefore needs a
 * process of its own.
 */
#include "Base/qvSystem.h"
#include "Files/qvFilePathDB.h"
#include "Files/qvFilePathList.h"
#include "Files/qvFilePathRecent.h"
#include "Files/qvFileT.h"
#include "Files/qvImageDatabase.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {
CqvFilePathList& registry()
{
    return CqvSingleton<CqvFilePathList>::instance();
}

QString imagesFile()
{
    return NqvSystem::getDatabaseFolder().mid(5) + "/TempImages.db";
}

// Runs one statement with the sqlite3 tool; its output in `output`.
bool sql(const QString& statement, QString* output = nullptr)
{
    return NqvTestEnv::runTool("sqlite3", {imagesFile(), statement}, output) == 0;
}

QString storedRows()
{
    QString rows;
    // hex() turns the blob into printable text and ORDER BY fixes the row order, so two snapshots
    // can be compared as strings.
    sql("SELECT name, hex(image), date FROM tempImages ORDER BY name", &rows);
    return rows;
}

template<class Kind>
qvFileInfoList listAsynchronously(const QString& path, bool files)
{
    Kind kind;
    // The spy has to be connected before the listing starts, or a signal sent during the start
    // call would be missed. When that happens the wait below is skipped, since it would wait for a
    // second signal.
    QSignalSpy spy(&kind, files ? &CqvFilePathBase::signalFileList : &CqvFilePathBase::signalDirectoryList);
    files ? kind.startFileListing(path) : kind.startDirectoryListing(path);
    if (spy.isEmpty()) spy.wait(NqvTestEnv::kPatienceMs);
    return spy.isEmpty() ? qvFileInfoList() : spy.at(0).at(0).value<qvFileInfoList>();
}

// The pasted-image store of this process, emptied, with the images a (2 bytes) and b (3 bytes).
class ImageDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called for its effect alone: the SQL below needs the tempImages table to be there.
        CqvSingleton<CqvImageDatabase>::instance();
        ASSERT_TRUE(sql("DELETE FROM tempImages; INSERT INTO tempImages VALUES ('b', x'010203', NULL); "
                        "INSERT INTO tempImages VALUES ('a', x'0a0b', '2020-01-02T03:04:05.000');"));
    }
};
} // namespace

TEST_F(ImageDatabase, StoredImagesAreListedAsFiles)
{
    for (const QString path : {"dtbs:", "dtbs:anything"}) {
        const auto files = registry().getFileList(path);
        ASSERT_EQ(files.size(), 2u) << path.toStdString();
        EXPECT_EQ(files.front().first.left(5), "dtbs:");
        EXPECT_EQ(files.front().first.mid(5), files.front().second);
        EXPECT_TRUE(registry().getDirectoryList(path).empty());
    }
    EXPECT_TRUE(CqvFilePathDB().getFileList("file:/a").empty());

    qvFileInfoList records = listAsynchronously<CqvFilePathDB>("dtbs:", true);
    // Sorted here so that front() is a and back() is b whatever order the listing came in.
    records.sort([](const auto& x, const auto& y) { return x.first < y.first; });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.front().first, "dtbs:a");
    EXPECT_EQ(records.front().second.name, "a");
    EXPECT_EQ(records.front().second.size, 2);
    EXPECT_EQ(records.front().second.dateTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(records.back().second.size, 3);
    EXPECT_TRUE(listAsynchronously<CqvFilePathDB>("dtbs:", false).empty());

    CqvFilePathDB kind;
    EXPECT_TRUE(kind.isAvailable());
    ASSERT_TRUE(sql("DELETE FROM tempImages"));
    // The same object changes its answer once the rows are gone, so availability has to be looked
    // up afresh and not kept from the first call.
    EXPECT_FALSE(kind.isAvailable());
    EXPECT_TRUE(registry().getFileList("dtbs:").empty());
}

TEST_F(ImageDatabase, OpeningAnImageReadsItsBytesAndMovesItsDate)
{
    std::unique_ptr<CqvFile> file(registry().createFilePath("dtbs:b"));
    auto* buffer = dynamic_cast<CqvFileT<QBuffer>*>(file.get());
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(file->fileName(), "dtbs:b");
    EXPECT_FALSE(file->isOpen());
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(file->size(), 3);
    EXPECT_EQ(file->readAll(), QByteArray("\x01\x02\x03"));

    CqvImageDatabase& database = CqvSingleton<CqvImageDatabase>::instance();
    SqvFileInfo first, second;
    database.getImageInfo(first, "b");
    // Reading an image through getImage() moves its date to the present; the pause makes the
    // second date strictly later than the first.
    QThread::msleep(20);
    EXPECT_EQ(database.getImage("b").size(), 3);
    database.getImageInfo(second, "b");
    EXPECT_EQ(second.name, "b");
    EXPECT_EQ(second.size, 3);
    EXPECT_GT(second.dateTime, first.dateTime);
    EXPECT_LE(second.dateTime, QDateTime::currentDateTime());

    // An absent name reads as nothing and changes nothing.
    const QString before = storedRows();
    file.reset(registry().createFilePath("dtbs:missing"));
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(file->size(), 0);
    EXPECT_EQ(storedRows(), before);
    SqvFileInfo missing;
    database.getImageInfo(missing, "missing");
    EXPECT_EQ(missing.name, "missing");
    EXPECT_EQ(missing.size, 0);
    // Without a row the date falls back to the present moment; five seconds allow for a slow
    // machine.
    EXPECT_LE(qAbs(missing.dateTime.secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ImageDatabase, TheDatabaseFileIsTheUsersAlone)
{
    // Qt reports the rights of the current user beside those of the owner, so the user bits are
    // masked out before the comparison with mode 0600.
    EXPECT_EQ(QFileInfo(imagesFile()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::ReadOwner | QFile::WriteOwner);
    QString mode;
    // Write-ahead logging is recorded in the database file itself, so the separate sqlite3 process
    // sees the mode the store set.
    sql("PRAGMA journal_mode", &mode);
    EXPECT_EQ(mode.trimmed(), "wal");
}

TEST(ImageDatabaseUnreachable, ListsNothingAndLogsWhy)
{
    // A store already opened by an earlier test would not meet the spoiled folder, so the folder
    // is replaced before this process first uses the database.
    if (!inFreshProcess()) return;
    // The database folder cannot be made: a regular file stands where it belongs.
    const QString folder = NqvSystem::getDatabaseFolder().mid(5);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(NqvTestEnv::writeFile(folder, "not a folder"));
    CqvLogCapture log;
    EXPECT_TRUE(registry().getFileList("dtbs:").empty());
    EXPECT_FALSE(CqvFilePathDB().isAvailable());
    std::unique_ptr<CqvFile> file(registry().createFilePath("dtbs:x"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(file->size(), 0);
    EXPECT_TRUE(listAsynchronously<CqvFilePathDB>("dtbs:", true).empty());
    // The history shows its favourites folder, empty, and no day.
    EXPECT_EQ(registry().getDirectoryList("rcnt:").size(), 1u);
    EXPECT_TRUE(registry().getFileList("rcnt:favorites").empty());
    EXPECT_TRUE(listAsynchronously<CqvFilePathRecent>("rcnt:favorites", true).empty());
    const QStringList lines = log.lines();
    for (const char* which : {"temp images", "recent"})
        EXPECT_TRUE(lines.contains(
            QString("A error in Database is occured : The SQLite database for %1 couldn't be opened")
                .arg(which)))
            << which << log.text().toStdString();
}
