/*
 * Checks the thumbnail database that a folder of images carries, and the shared database that
 * takes over when the folder's own cannot be used. A database is opened by path; the second
 * argument of the open call set to true asks for the folder's file alone, so the object stays
 * closed where it would otherwise fall back. The tests look at the result from outside through the
 * sqlite3 tool, through the bytes of the files and through captured log lines. They cover sizes
 * and keys, foreign and damaged files, locks held by another connection and use from several
 * threads.
 */
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailPreloadSet.h"
#include "Image/qvBitmapBase.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <thread>

namespace {
// The leading dot makes the file hidden on Unix, so a directory listing has to ask for hidden
// files to find it.
QString databaseOf(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral(".QVX_Thumbs.db"));
}

// Runs as a separate process and therefore sees only what the class has committed to the file.
QString sqlite(const QString& database, const QString& statement)
{
    QString output;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("sqlite3"), {database, statement}, &output), 0)
        << statement.toStdString();
    return output.trimmed();
}

QImage imageOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

CqvParameterSet resolutionSet(double x, double y)
{
    CqvParameterSet set;
    set.setValue("ImageResolution", doublePairToValueString(x, y));
    return set;
}

// Takes apart the text that resolutionSet() builds: token 0 is the horizontal value, token 1 the
// vertical one.
QPair<double, double> resolutionOf(const CqvParameterSet& set)
{
    CqvQString text;
    set.getValue("ImageResolution", text);
    return qMakePair(valueTokenToDouble(text, 0), valueTokenToDouble(text, 1));
}

// Returns the path without its prefix and makes the folder first, so the shared file can be
// created on a fresh data folder. Some tests call it for that effect alone.
QString sharedDatabase()
{
    QDir().mkpath(NqvSystem::getDatabaseFolder().mid(5));
    return NqvSystem::getDatabaseFolder().mid(5) + QStringLiteral("/UnwriteableThumbDB.db");
}

// Qt's complaints about connections used on a thread that did not make them.
QStringList& sqlWarnings()
{
    static QStringList warnings;
    return warnings;
}

void collectSqlWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Keeps only messages that mention Qt's SQL classes and passes nothing on, so other output is
    // silent while this handler is installed.
    if (message.contains(QLatin1String("QSql"))) sqlWarnings() << message;
}

// A folder's database made by the class, then held by a second connection of its own in a
// transaction begun with `begin` ("BEGIN EXCLUSIVE": nobody reads; "BEGIN IMMEDIATE": readers
// may, writers wait) until rolled back.
class CqvHeldDatabase
{
public:
    CqvHeldDatabase(const QString& file, const char* begin) : m_name(QStringLiteral("held#") + file)
    {
        {
            // The inner block closes the class's own connection before the holder asks for its
            // lock; otherwise the two could stand in each other's way.
            CqvThumbnailDatabase database;
            database.openThumbnailDatabase(QStringLiteral("file:") + file, true);
            EXPECT_TRUE(database.isOpen());
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        holder.setDatabaseName(file);
        EXPECT_TRUE(holder.open());
        QSqlQuery lock(holder);
        // The DELETE makes the transaction a writing one. No row is lost by it, since the
        // transaction is rolled back and never committed.
        m_held = lock.exec(QString::fromLatin1(begin)) && lock.exec(QStringLiteral("DELETE FROM ThumbnailImage"));
        EXPECT_TRUE(m_held) << lock.lastError().text().toStdString();
    }
    // The transaction has to end before the connection is removed. Qt wants no QSqlDatabase object
    // alive at that point; the one in the constructor and the temporary in release() are both
    // gone.
    ~CqvHeldDatabase()
    {
        release();
        QSqlDatabase::removeDatabase(m_name);
    }
    void release()
    {
        // The flag makes a second call harmless: a test may release early, and the destructor then
        // finds nothing to roll back.
        if (m_held) QSqlQuery(QSqlDatabase::database(m_name)).exec(QStringLiteral("ROLLBACK"));
        m_held = false;
    }
    bool isHeld() const { return m_held; }

private:
    QString m_name;
    bool m_held = false;
};
} // namespace

TEST(ThumbnailDatabase, StoresThumbnailsWithTheirSizeRulesAndSettings)
{
    QTemporaryDir folder;
    CqvThumbnailDatabase database;
    database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
    ASSERT_TRUE(database.isOpen());
    const QString schema = sqlite(databaseOf(folder), QStringLiteral(".schema"));
    EXPECT_TRUE(schema.contains(
        QStringLiteral("\"ThumbnailImage\" (name text primary key, image blob, rerender int, date blob)")))
        << schema.toStdString();
    EXPECT_TRUE(schema.contains(QStringLiteral("\"ZRXThumbnailImage\"")));

    // size handed over -> rerender flag; stored unscaled below 512
    struct Case
    {
        int width, height, rerender;
    };
    // The flag is 1 when both sides are at most 255 and 0 as soon as one reaches 256: 200 x 255
    // gives 1, 255 x 256 gives 0.
    const Case cases[] = {{300, 200, 0}, {200, 255, 1}, {255, 256, 0}, {255, 255, 1}};
    for (const Case& c : cases) {
        const QString file = QStringLiteral("file:/images/%1x%2.tif").arg(c.width).arg(c.height);
        database.saveThumbnailImage(file, imageOf(c.width, c.height));
        EXPECT_EQ(sqlite(databaseOf(folder),
                      QStringLiteral("SELECT rerender FROM ThumbnailImage WHERE name = '%1x%2.tif'")
                          .arg(c.width)
                          .arg(c.height)),
            QString::number(c.rerender));
        QImage back;
        database.loadThumbnailImage(file, back);
        EXPECT_EQ(back.size(), QSize(c.width, c.height));
    }

    // a large image is stored within 512 x 512 and its resolution follows
    const QString large = QStringLiteral("file:/images/large.tif");
    // The resolution has to be stored before the image, because saving a reduced image also
    // corrects the stored resolution. Here 1024 x 768 is halved to 512 x 384, so 300 and 200
    // become 150 and 100.
    database.saveThumbnailInfo(large, resolutionSet(300, 200));
    database.saveThumbnailImage(large, imageOf(1024, 768));
    const QString jpeg = QDir(folder.path()).filePath(QStringLiteral("large.jpg"));
    // writefile() belongs to the sqlite3 command line tool. It puts the stored bytes into a file,
    // so that another program can judge their format and size.
    sqlite(databaseOf(folder),
        QStringLiteral("SELECT writefile('%1', image) FROM ThumbnailImage WHERE name = 'large.tif'")
            .arg(jpeg));
    QString identified;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("identify"), {jpeg}, &identified), 0);
    EXPECT_TRUE(identified.contains(QStringLiteral("JPEG 512x384"))) << identified.toStdString();
    EXPECT_EQ(resolutionOf(database.loadThumbnailInfo(large)), qMakePair(150.0, 100.0));

    // a bitmap becomes a 512 wide thumbnail, the resolution scaled by the same factor
    std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQImage(imageOf(300, 200)));
    const QString scanned = QStringLiteral("file:/images/scan.tif");
    database.saveThumbnailInfo(scanned, resolutionSet(300, 600));
    database.createThumbnail(scanned, *bitmap);
    QImage thumbnail;
    database.loadThumbnailImage(scanned, thumbnail);
    // A bitmap is brought to the width of 512 even if it is smaller: 200 * 512 / 300 = 341.3, cut
    // to 341 rows.
    EXPECT_EQ(thumbnail.size(), QSize(512, 341));
    const auto resolution = resolutionOf(database.loadThumbnailInfo(scanned));
    // The factor 512 / 300 applies to both directions, so 300 becomes 512 and 600 becomes 1024.
    EXPECT_NEAR(resolution.first, 300.0 * 512 / 300, 1e-9);
    EXPECT_NEAR(resolution.second, 600.0 * 512 / 300, 1e-9);

    // new keys become columns; rows stored before have no value in them
    CqvParameterSet extra = resolutionSet(72, 72);
    extra.setValue("ImageGamma", 2.2);
    database.saveThumbnailInfo(QStringLiteral("file:/images/extra.tif"), extra);
    const CqvParameterSet loaded = database.loadThumbnailInfo(QStringLiteral("file:/images/extra.tif"));
    // The caller never sets "date"; it is added when the row is saved and comes back with the
    // settings.
    EXPECT_TRUE(loaded.contains("ImageGamma") && loaded.contains("date"));
    // The new column exists for the older row too, but it is NULL there, and such a column is left
    // out of the loaded set.
    EXPECT_FALSE(database.loadThumbnailInfo(large).contains("ImageGamma"));

    // nothing stored: an empty set and an untouched image
    EXPECT_TRUE(database.loadThumbnailInfo(QStringLiteral("file:/images/none.tif")).isEmpty());
    QImage untouched;
    // The image is handed in by reference and is written only if a row is found, so a caller has
    // to test what it holds afterwards.
    database.loadThumbnailImage(QStringLiteral("file:/images/none.tif"), untouched);
    EXPECT_TRUE(untouched.isNull());

    // opening the open path again keeps the connection
    database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
    EXPECT_TRUE(database.isOpen());
    database.close();
    EXPECT_FALSE(database.isOpen());
}

TEST(ThumbnailDatabase, KeysRenamesDeletesAndThePreload)
{
    QTemporaryDir folder;
    CqvThumbnailDatabase database;
    database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
    ASSERT_TRUE(database.isOpen());
    // The names carry what could break a key: a blank, both kinds of quotes, a letter outside
    // ASCII and more than 300 characters.
    const QStringList names {QStringLiteral("a b.tif"), QStringLiteral("it's \"q\".tif"),
        QStringLiteral("über.tif"),
        QStringLiteral("x") + QString(300, QLatin1Char('y')) + QStringLiteral(".tif")};
    for (const QString& name : names) {
        const QString file = folder.filePath(name);
        database.saveZRXThumbnailImage(file, imageOf(20, 10));
        CqvParameterSet attributes;
        attributes.setValue("ZRXVoting", 3);
        database.saveZRXThumbnailAttributes(file, attributes);
        database.saveThumbnailInfo(file, resolutionSet(72, 72));
        database.saveThumbnailImage(file, imageOf(20, 10));
    }
    // stored as plain ASCII
    EXPECT_EQ(sqlite(databaseOf(folder),
                  QStringLiteral("SELECT name FROM ZRXThumbnailImage WHERE name LIKE '%C3%BC%'")),
        QStringLiteral("%C3%BCber.tif"));

    // The sets are allocated for the caller, who has to delete them. Their names come back
    // decoded, as the comparison with the original names shows.
    QList<CqvZRXThumbnailPreloadSet*> sets = database.preloadZRXThumbnails();
    QStringList found;
    for (CqvZRXThumbnailPreloadSet* set : sets) {
        QString name;
        set->values.getString("name", name);
        found << name;
        EXPECT_FALSE(set->image.isEmpty());
        // One set joins values of two tables: the voting comes from the attributes, the resolution
        // from the settings.
        EXPECT_TRUE(set->values.contains("ZRXVoting") && set->values.contains("ImageResolution"));
    }
    qDeleteAll(sets);
    // Both lists are sorted because the order of the preload is not part of the check.
    found.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(found, expected);

    // a rename onto a used name: the used name's rows give way, the moved rows carry the time
    const QString from = folder.filePath(names[0]);
    const QString onto = folder.filePath(names[2]);
    CqvParameterSet marked;
    // Both names start with a voting of 3. The value 5 marks the rows that are moved, so the check
    // can tell them from the ones they replace.
    marked.setValue("ZRXVoting", 5);
    database.saveZRXThumbnailAttributes(from, marked);
    database.fileRenamed(from, onto);
    int voting = 0;
    // This form of the call names the table to read; the one with a single argument reads the
    // settings.
    database.loadThumbnailInfo(QStringLiteral("ZRXThumbnailAttributes"), onto).getValue("ZRXVoting", voting);
    EXPECT_EQ(voting, 5);
    EXPECT_TRUE(database.loadThumbnailInfo(QStringLiteral("ZRXThumbnailAttributes"), from).isEmpty());

    // deleting keeps the "ThumbnailImage" row
    database.deleteThumbnail(onto);
    EXPECT_TRUE(database.loadThumbnailInfo(onto).isEmpty());
    EXPECT_EQ(sqlite(databaseOf(folder),
                  QStringLiteral("SELECT count(*) FROM ZRXThumbnailImage WHERE name = '%C3%BCber.tif'")),
        QStringLiteral("0"));
    QImage kept;
    database.loadThumbnailImage(onto, kept);
    EXPECT_FALSE(kept.isNull());
    // After the rename and the deletion above, these two names are the only ones left, so the
    // preload has to be empty afterwards.
    database.deleteThumbnails({folder.filePath(names[1]), folder.filePath(names[3])});
    sets = database.preloadZRXThumbnails();
    EXPECT_TRUE(sets.isEmpty());
    qDeleteAll(sets);

    CqvZRXThumbnailPreloadSet a, b;
    b.image = "jpeg";
    b.values.setValue("ZRXColor", 2);
    a = &b;
    EXPECT_EQ(a.image, QByteArray("jpeg"));
    // Assigning a null pointer leaves the contents as they were, while a valid pointer copies
    // them.
    a = static_cast<const CqvZRXThumbnailPreloadSet*>(nullptr);
    EXPECT_EQ(a.image, QByteArray("jpeg"));
}

TEST(ThumbnailDatabase, OutsideKeysAndPlantedDatabasesChangeNothing)
{
    QTemporaryDir folder;
    {
        CqvThumbnailDatabase database;
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
        CqvParameterSet set = resolutionSet(72, 72);
        // Keys become column names, so one that contains quotes, SQL or blanks is left out and
        // logged; the other values of the set are still stored.
        set.setValue("x\" TEXT);DROP TABLE ThumbnailImage;--", QStringLiteral("1"));
        set.setValue("Name With Blank", QStringLiteral("1"));
        CqvLogCapture log;
        database.saveThumbnailInfo(QStringLiteral("file:/i/a.tif"), set);
        EXPECT_EQ(log.lines().filter(QStringLiteral("left out")).size(), 2);
        const CqvParameterSet back = database.loadThumbnailInfo(QStringLiteral("file:/i/a.tif"));
        EXPECT_TRUE(back.contains("ImageResolution"));
        EXPECT_EQ(back.size(), 2); // the resolution and the date
    }
    // The count shows that no table was dropped or added by the text in the key.
    EXPECT_EQ(
        sqlite(databaseOf(folder), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")),
        QStringLiteral("3"));

    // a database with a trigger, and a link in the database's place, stay as they are: the
    // shared database serves instead, with long keys
    QTemporaryDir planted;
    const QString trap = databaseOf(planted);
    sqlite(trap,
        QStringLiteral(
            "CREATE TABLE ThumbnailImage (name text primary key, image blob, rerender int, date blob);"
            "CREATE TABLE log (x); CREATE TRIGGER t AFTER INSERT ON ThumbnailImage BEGIN INSERT INTO log "
            "VALUES (1); END;"));
    // The whole file is remembered, so even a change that no query would show is noticed in the
    // comparison below.
    const QByteArray before = NqvTestEnv::readFile(trap);
    QTemporaryDir linked;
    const QString target = linked.filePath(QStringLiteral("elsewhere.db"));
    // The link points to a file that does not exist. Opening through it would create that file,
    // which the check after the loop would notice.
    ASSERT_TRUE(QFile::link(target, databaseOf(linked)));
    QTemporaryDir journal;
    const QString victim = journal.filePath(QStringLiteral("victim"));
    ASSERT_TRUE(NqvTestEnv::writeFile(victim, "keep"));
    // SQLite keeps its rollback journal next to the database under the name with "-journal" added,
    // so a write there would go through this link into the other file.
    ASSERT_TRUE(QFile::link(victim, databaseOf(journal) + QStringLiteral("-journal")));
    sharedDatabase();
    for (const QString& path : {trap, databaseOf(linked), databaseOf(journal)}) {
        CqvThumbnailDatabase database;
        database.openThumbnailDatabase(QStringLiteral("file:") + path, false);
        ASSERT_TRUE(database.isOpen());
        EXPECT_EQ(database.databasePath(), sharedDatabase());
        const QString image
            = QStringLiteral("file:") + QFileInfo(path).absolutePath() + QStringLiteral("/a.tif");
        database.saveThumbnailImage(image, imageOf(10, 10));
        // a prefixed path names no file: its size is 0, its creation time empty
        EXPECT_EQ(database.thumbnailKey(image),
            QString::fromLatin1(QUrl::toPercentEncoding(image + QStringLiteral("0"))));
        QImage back;
        database.loadThumbnailImage(image, back);
        EXPECT_FALSE(back.isNull());
        CqvThumbnailDatabase strict;
        // With true there is no fallback: the same path that the first object replaced by the
        // shared database leaves this one closed.
        strict.openThumbnailDatabase(QStringLiteral("file:") + path, true);
        EXPECT_FALSE(strict.isOpen());
    }
    EXPECT_EQ(NqvTestEnv::readFile(trap), before);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(NqvTestEnv::readFile(victim), QByteArray("keep"));
    // The third folder had only the journal link, so the refusal must come before a database file
    // is created beside it.
    EXPECT_FALSE(QFileInfo::exists(databaseOf(journal)));
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(sharedDatabase()).constData(), &status), 0);
    // Only the owner may read or write the shared file, which holds thumbnails from folders of all
    // kinds.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // an unprefixed path in long-key mode: a file of another size gets another key
    const QString image = folder.filePath(QStringLiteral("b.tif"));
    ASSERT_TRUE(NqvTestEnv::writeFile(image, "12345"));
    CqvThumbnailDatabase database;
    // The path is one that is refused, so this object works on the shared database and makes long
    // keys.
    database.openThumbnailDatabase(QStringLiteral("file:") + trap, false);
    const QString first = database.thumbnailKey(image);
    // The file has 5 bytes, so "5" follows the path. What comes after it is not compared, as the
    // creation time is not known beforehand.
    EXPECT_TRUE(QUrl::fromPercentEncoding(first.toLatin1()).startsWith(image + QStringLiteral("5")));
    ASSERT_TRUE(NqvTestEnv::writeFile(image, "123456"));
    EXPECT_NE(database.thumbnailKey(image), first);

    // no "file:": the shared database with short keys; a missing folder leaves the object alone
    CqvThumbnailDatabase shared;
    // The path decides the kind of key: asked for directly, the shared database is used like a
    // folder's and its key is the bare file name.
    shared.openThumbnailDatabase(sharedDatabase(), false);
    EXPECT_EQ(shared.databasePath(), sharedDatabase());
    EXPECT_EQ(shared.thumbnailKey(image), QStringLiteral("b.tif"));
    shared.openThumbnailDatabase(QStringLiteral("file:/no/such/folder/.QVX_Thumbs.db"), false);
    // A folder that does not exist is no reason to fall back or to close; the connection from the
    // call before goes on working.
    EXPECT_EQ(shared.databasePath(), sharedDatabase());
    EXPECT_TRUE(shared.isOpen());
}

TEST(ThumbnailDatabase, ThreadsShareAFolderAndAFailedInsertKeepsTheRow)
{
    QTemporaryDir folder;
    sqlWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectSqlWarnings);
    // Each thread makes its own object, because a Qt database connection may be used only on the
    // thread that opened it.
    auto store = [&](int thread) {
        CqvThumbnailDatabase database;
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
        for (int i = 0; i < 20; ++i) {
            const QString file = QStringLiteral("file:/i/t%1_%2.tif").arg(thread).arg(i);
            database.saveThumbnailInfo(file, resolutionSet(thread, i));
            database.saveThumbnailImage(file, imageOf(16, 16));
        }
    };
    std::thread one(store, 1), two(store, 2);
    one.join();
    two.join();
    // The handler is put back only after both threads have ended, so a late message of theirs is
    // still collected.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(sqlWarnings().isEmpty()) << sqlWarnings().join(QLatin1Char('\n')).toStdString();
    // Two threads with 20 files each give 40 rows in both tables; fewer would mean that a write
    // was lost while the other thread held the file.
    EXPECT_EQ(sqlite(databaseOf(folder), QStringLiteral("SELECT count(*) FROM ThumbnailSettings")),
        QStringLiteral("40"));
    EXPECT_EQ(sqlite(databaseOf(folder), QStringLiteral("SELECT count(*) FROM ThumbnailImage")),
        QStringLiteral("40"));

    // A row the table cannot take (SQLite's 2,000 columns are reached, the new key finds no
    // column): the old row stays.
    QTemporaryDir full;
    QString columns = QStringLiteral(", \"ImageGamma\" text");
    // The loop adds K1 to K1997. With name, date and ImageGamma that makes exactly 2,000 columns,
    // so not one more fits.
    for (int i = 1; i < 1998; ++i) columns += QStringLiteral(", \"K%1\" text").arg(i);
    sqlite(databaseOf(full),
        QStringLiteral("CREATE TABLE \"ThumbnailSettings\" (name text primary key, date blob%1)").arg(columns));
    CqvThumbnailDatabase database;
    database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(full), true);
    ASSERT_TRUE(database.isOpen());
    CqvParameterSet good;
    good.setValue("ImageGamma", QStringLiteral("2.2"));
    database.saveThumbnailInfo(QStringLiteral("file:/i/a.tif"), good);
    CqvParameterSet bad;
    // The second save also changes a value whose column exists. If the old row were removed before
    // the new one is accepted, 2.2 would be gone.
    bad.setValue("ImageGamma", QStringLiteral("1.8"));
    bad.setValue("OneColumnTooMany", QStringLiteral("1"));
    CqvLogCapture log;
    database.saveThumbnailInfo(QStringLiteral("file:/i/a.tif"), bad);
    // The failure is reported once and not thrown, so the caller learns of it only through the
    // log.
    EXPECT_EQ(log.lines()
                  .filter(QStringLiteral("CqvThumbnailDatabase::saveThumbnailInfo: model submit error"))
                  .size(),
        1);
    QString gamma;
    database.loadThumbnailInfo(QStringLiteral("file:/i/a.tif")).getString("ImageGamma", gamma);
    // Neither the new value 1.8 nor an empty one may appear: the failed save has to leave the row
    // whole.
    EXPECT_EQ(gamma, QStringLiteral("2.2"));
}

// Another connection holding the folder's database exclusively (a second program at work on
// the same share): the GUI thread gives up after its short timeout and takes the shared
// database at once; a worker thread waits for the holder to finish.
TEST(ThumbnailDatabase, ALockedFolderDatabaseKeepsTheGuiThreadWaitingBriefly)
{
    QTemporaryDir folder;
    {
        CqvHeldDatabase held(databaseOf(folder), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(held.isHeld());
        // Makes the folder for the shared file before the clock starts, so only the opening is
        // measured.
        sharedDatabase();
        CqvLogCapture log;
        QElapsedTimer timer;
        timer.start();
        CqvThumbnailDatabase gui;
        gui.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
        // the default wait of other threads is 10 s
        EXPECT_LT(timer.elapsed(), 5000);
        ASSERT_TRUE(gui.isOpen());
        EXPECT_EQ(gui.databasePath(), sharedDatabase());
        EXPECT_EQ(log.lines().filter(QStringLiteral("is not used: database is locked")).size(), 1)
            << log.text().toStdString();

        bool workerOpen = false;
        QString workerPath;
        // The object is made inside the thread, as its connection belongs there. The worker asks
        // for the folder's file alone, so it cannot pass by falling back.
        std::thread worker([&] {
            CqvThumbnailDatabase database;
            database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
            workerOpen = database.isOpen();
            workerPath = database.databasePath();
        });
        // The lock is kept for another second while the worker tries to open, then released from
        // this thread, which owns the holder's connection.
        QThread::msleep(1000);
        held.release();
        // The results are plain variables without a lock; they may be read only after the join.
        worker.join();
        EXPECT_TRUE(workerOpen);
        EXPECT_EQ(workerPath, databaseOf(folder));
    }
}

// A folder's file with our table names but another definition (a constraint, a generated
// column, strict types) would fail every write: the shared database serves instead, and the
// file stays as it is. Tables as this class makes them, columns added, pass.
TEST(ThumbnailDatabase, TablesNotMadeAsHereAreRefused)
{
    struct Case
    {
        const char* what;
        const char* statements;
    };
    // A generated column that is always NULL and NOT NULL at once lets no row in, and the checks
    // on date and image turn down ordinary rows. The strict table has the usual columns and is
    // refused for its definition alone.
    const Case refused[] = {
        {"hidden generated column",
            "CREATE TABLE \"ThumbnailImage\" (name text primary key, image blob, rerender int, date blob, "
            "g int GENERATED ALWAYS AS (NULL) VIRTUAL NOT NULL)"},
        {"stored generated column",
            "CREATE TABLE \"ThumbnailSettings\" (name text primary key, date blob, "
            "g text AS (NULL) STORED NOT NULL)"},
        {"table check", "CREATE TABLE \"ThumbnailSettings\" (name text primary key, date blob, CHECK (date IS NULL))"},
        {"column check",
            "CREATE TABLE \"ThumbnailImage\" (name text primary key, image blob CHECK (length(image) < 10), "
            "rerender int, date blob)"},
        {"strict types",
            "CREATE TABLE \"ZRXThumbnailImage\" (name text primary key, image blob, rerender int, date blob) STRICT"},
        {"added generated column",
            "CREATE TABLE \"ZRXThumbnailAttributes\" (name text primary key, date blob, \"ZRXColor\" text, "
            "v text AS (1/0) VIRTUAL CHECK (v IS NULL))"},
    };
    sharedDatabase();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        // The file is prepared by the tool before the class sees it, so the tables are already
        // there and the class cannot make its own.
        sqlite(databaseOf(folder), QString::fromLatin1(c.statements));
        const QByteArray before = NqvTestEnv::readFile(databaseOf(folder));

        CqvLogCapture log;
        CqvThumbnailDatabase strict;
        strict.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
        // The strict object shows the refusal directly; the second object below shows what a
        // normal caller gets for the same file.
        EXPECT_FALSE(strict.isOpen());
        EXPECT_EQ(log.lines().filter(QStringLiteral("is not used: table")).size(), 1) << log.text().toStdString();

        CqvThumbnailDatabase database;
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
        ASSERT_TRUE(database.isOpen());
        EXPECT_EQ(database.databasePath(), sharedDatabase());
        const QString image = QStringLiteral("file:") + folder.filePath(QStringLiteral("a.tif"));
        // All four tables are written, although the folder's file has just one of them. One
        // refused table rules out the whole file, and everything goes to the shared database.
        database.saveThumbnailImage(image, imageOf(20, 10));
        database.saveZRXThumbnailImage(image, imageOf(20, 10));
        database.saveThumbnailInfo(image, resolutionSet(300, 300));
        CqvParameterSet attributes;
        attributes.setValue("ZRXColor", 3);
        database.saveZRXThumbnailAttributes(image, attributes);
        QImage back;
        database.loadThumbnailImage(image, back);
        EXPECT_EQ(back.size(), QSize(20, 10));
        EXPECT_EQ(resolutionOf(database.loadThumbnailInfo(image)), qMakePair(300.0, 300.0));
        // The two values are ZRXColor and the date added on saving.
        EXPECT_EQ(database.loadThumbnailInfo(QStringLiteral("ZRXThumbnailAttributes"), image).size(), 2);
        EXPECT_EQ(NqvTestEnv::readFile(databaseOf(folder)), before);
    }

    // Further columns, letter case, spacing and line breaks do not count against a table; its
    // columns, types and constraints do.
    const Case accepted[] = {
        {"as made here, columns added",
            "CREATE TABLE \"ThumbnailSettings\" (name text primary key, date blob);"
            "ALTER TABLE \"ThumbnailSettings\" ADD COLUMN \"ImageGamma\" text;"
            "CREATE TABLE \"ThumbnailImage\" (name text primary key, image blob, rerender int, date blob)"},
        {"other spacing and letter case",
            "CREATE TABLE \"ZRXThumbnailAttributes\"  (name TEXT PRIMARY KEY,\n  date BLOB, \"ZRXColor\" TEXT)"},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        sqlite(databaseOf(folder), QString::fromLatin1(c.statements));
        CqvThumbnailDatabase database;
        // With true there is no fallback, so an open object means that the folder's own file was
        // accepted.
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
        ASSERT_TRUE(database.isOpen());
        CqvParameterSet set = resolutionSet(72, 72);
        set.setValue("ImageGamma", QStringLiteral("2.2"));
        set.setValue("ZRXColor", 1);
        database.saveThumbnailInfo(QStringLiteral("file:/i/a.tif"), set);
        database.saveZRXThumbnailAttributes(QStringLiteral("file:/i/a.tif"), set);
        // Opening a path that is already open keeps the connection, so only a close makes the next
        // call look at the tables again, now with the added columns.
        database.close();
        // what this class added is still its own on the next open
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
        ASSERT_TRUE(database.isOpen());
        // The four values are the resolution, the gamma, the colour and the date.
        EXPECT_EQ(database.loadThumbnailInfo(QStringLiteral("file:/i/a.tif")).size(), 4);
    }
}

// A folder's database that opened but takes no write (another program holds its write lock):
// the failure is logged and the shared database takes the write, unless the caller asked for
// the folder's database alone.
TEST(ThumbnailDatabase, AFailedWriteIsLoggedAndGoesToTheSharedDatabase)
{
    QTemporaryDir folder;
    sharedDatabase();
    {
        // This lock lets readers in, so the tables can be checked and the opening succeeds; the
        // trouble starts with the first write.
        CqvHeldDatabase held(databaseOf(folder), "BEGIN IMMEDIATE");
        ASSERT_TRUE(held.isHeld());

        const QString image = QStringLiteral("file:") + folder.filePath(QStringLiteral("held.tif"));
        {
            CqvLogCapture log;
            CqvThumbnailDatabase strict;
            strict.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), true);
            ASSERT_TRUE(strict.isOpen());
            strict.saveThumbnailImage(image, imageOf(8, 8));
            // The strict object stays with the folder's file even after the failure. The thumbnail
            // is not stored, and the log line is the only sign of it.
            EXPECT_EQ(strict.databasePath(), databaseOf(folder));
            EXPECT_EQ(log.lines()
                          .filter(QStringLiteral("CqvThumbnailDatabase::saveThumbnailImage: sql query error in ")
                              + databaseOf(folder))
                          .size(),
                1)
                << log.text().toStdString();
        }

        CqvLogCapture log;
        CqvThumbnailDatabase database;
        database.openThumbnailDatabase(QStringLiteral("file:") + databaseOf(folder), false);
        ASSERT_TRUE(database.isOpen());
        // Right after opening the folder's file is still in use. The change to the shared database
        // comes with the failed write, not before.
        EXPECT_EQ(database.databasePath(), databaseOf(folder));
        database.saveThumbnailImage(image, imageOf(8, 8));
        // The object has changed its database in the middle of the save, so a caller that
        // remembers the path from before the write holds an old one.
        EXPECT_EQ(database.databasePath(), sharedDatabase());
        EXPECT_EQ(log.lines().filter(QStringLiteral("takes no writes; the shared database serves instead")).size(), 1)
            << log.text().toStdString();
        QImage back;
        database.loadThumbnailImage(image, back);
        EXPECT_EQ(back.size(), QSize(8, 8));
        // Later writes and reads follow to the shared database; the object does not try the
        // folder's file in between, and what it stored is found again.
        database.saveThumbnailInfo(image, resolutionSet(150, 150));
        EXPECT_EQ(resolutionOf(database.loadThumbnailInfo(image)), qMakePair(150.0, 150.0));
    }
    // Asked after the holder is gone, since its lock would have been in the way of nothing but
    // writers, yet its transaction has to be rolled back. No part of the failed writes reached the
    // file.
    EXPECT_EQ(sqlite(databaseOf(folder), QStringLiteral("SELECT count(*) FROM ThumbnailImage")), QStringLiteral("0"));
}

// A damaged folder database is set aside and a fresh one made in its place:
// the folder keeps a database of its own instead of the shared one for good.
TEST(ThumbnailDatabase, ADamagedFolderDatabaseIsSetAsideAndMadeAfresh)
{
    struct Case
    {
        const char* what;
        // the bytes from offset 100 (past the header) are overwritten, or the whole file is junk
        bool keepHeader;
    };
    const Case cases[] = {{"not a database at all", false}, {"a database whose schema page is broken", true}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString file = databaseOf(folder);
        if (c.keepHeader) {
            {
                // Makes a proper database and closes it at the end of the block, so the damage is
                // done to a finished file with no connection open.
                CqvThumbnailDatabase made;
                made.openThumbnailDatabase(QStringLiteral("file:") + file, true);
                ASSERT_TRUE(made.isOpen()) << c.what;
            }
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::ReadWrite)) << c.what;
            // The first 100 bytes are SQLite's file header. Left whole, the file still passes as a
            // database, and the damage shows only when the schema is read.
            ASSERT_TRUE(damaged.seek(100));
            // Fills the rest of the first 4096 bytes, the place where the schema begins.
            damaged.write(QByteArray(4096 - 100, '\x5a'));
        } else {
            ASSERT_TRUE(NqvTestEnv::writeFile(file, QByteArray(8192, '\x5a'))) << c.what;
        }

        const QString image = QStringLiteral("file:") + folder.filePath(QStringLiteral("a.tif"));
        CqvLogCapture log;
        {
            // The block closes the connection before the tool counts the rows in the new file.
            CqvThumbnailDatabase database;
            database.openThumbnailDatabase(QStringLiteral("file:") + file, false);
            ASSERT_TRUE(database.isOpen()) << c.what;
            // The path is the same as before although the file is a new one; a fallback would show
            // the shared path here.
            EXPECT_EQ(database.databasePath(), file) << c.what;
            database.saveThumbnailImage(image, imageOf(8, 8));
            EXPECT_EQ(database.databasePath(), file) << c.what;
        }
        EXPECT_TRUE(log.text().contains(QStringLiteral("the damaged thumbnail database was moved aside as")))
            << c.what << log.text().toStdString();
        // One row means that the new file has its tables and took the write made above.
        EXPECT_EQ(sqlite(file, QStringLiteral("SELECT count(*) FROM ThumbnailImage")), QStringLiteral("1")) << c.what;
        const QDir dir(folder.path());
        // The damaged file is kept under a name with a "corrupt-" ending, exactly one per repair.
        // Its name still begins with a dot, so the listing has to include hidden files.
        EXPECT_EQ(dir.entryList({QStringLiteral(".QVX_Thumbs.db.corrupt-*")}, QDir::Files | QDir::Hidden).size(), 1)
            << c.what;
    }
}
