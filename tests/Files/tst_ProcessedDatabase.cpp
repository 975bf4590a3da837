/*
 * Exercises the two SQLite stores of finished jobs, CqvSACDatabase and its hot folder twin:
 * columns that grow with the attributes, quoting, damaged or unreachable files, and writers that
 * compete for one file. Rows go in through the class, and the file is then inspected with the
 * sqlite3 tool, a separate process that sees only what was committed. Tests that need the tool are
 * skipped without it. The last test starts its own program twice more to get real competing
 * processes.
 */
#include "Files/qvProcessedDatabaseT.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <sys/stat.h>

namespace {
// Runs one statement in a process of its own, even while the tested object still has the file
// open. Trimming drops the newline after the result, so it can be compared directly.
QString sqlite(const QString& file, const QString& statement)
{
    return NqvTestEnv::toolOutput("sqlite3", {file, statement}).trimmed();
}

CqvParameterSet row(std::initializer_list<std::pair<const char*, const char*>> values)
{
    CqvParameterSet set;
    for (const auto& v : values) set.setValue(v.first, QString::fromUtf8(v.second));
    return set;
}

QString text(const CqvParameterSet& set, const char* key)
{
    QString value;
    set.getString(key, value);
    return value;
}

// Owns the sets returned by the load methods and deletes them at the end of the scope, also when
// an ASSERT leaves the test early. A copy would delete the same sets twice, so keep one holder for
// each list.
struct SqvRows
{
    QList<CqvProcessedPreloadSet*> list;
    explicit SqvRows(QList<CqvProcessedPreloadSet*> rows) : list(std::move(rows)) { }
    ~SqvRows() { qDeleteAll(list); }
};
} // namespace

TEST(ProcessedDatabase, ColumnsGrowWithTheAttributesAndRowsReadBackAsStored)
{
    if (!NqvTestEnv::hasTool("sqlite3")) GTEST_SKIP() << "sqlite3 is needed";
    QTemporaryDir dir;
    const QString file = dir.filePath("SACProcessed(Scanner).db");
    {
        // The inner scope closes the database before the file's permissions are read below. The
        // file: prefix is accepted and does not show up in path().
        CqvSACDatabase db("file:" + file);
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(db.path(), file);
        EXPECT_EQ(sqlite(file, "select name from pragma_table_info('SACAttributes')"), "identification");
        QImage thumbnail(16, 12, QImage::Format_RGB32);
        thumbnail.fill(Qt::red);
        EXPECT_TRUE(db.saveSACAttributes(row({{"SACIdentification", "1"}, {"SACName", "a.tif"}, {"SACPath", "/p"},
                                                 {"SACState", "4"}, {"SACDate", "20261219"}, {"SACVersion", "8.1"}}),
            thumbnail));
        // The table started with identification alone. The first save adds its six attributes, in
        // alphabetical order here, and then the thumbnail column, which makes eight.
        EXPECT_EQ(sqlite(file, "select group_concat(name, ' ') from pragma_table_info('SACAttributes')"),
            "identification SACDate SACIdentification SACName SACPath SACState SACVersion SACThumbnail");
        // a new attribute adds exactly one column; an empty text is left out on reading
        EXPECT_TRUE(db.saveSACAttributes(row({{"SACIdentification", "2"}, {"SACName", ""}, {"SACNew", "x"}}), QImage()));
        EXPECT_EQ(sqlite(file, "select count(*) from pragma_table_info('SACAttributes')"), "9");
        // The save leaves identification null in both rows, and loading does not hand it on as an
        // attribute.
        EXPECT_EQ(sqlite(file, "select count(*) from SACAttributes where identification is null"), "2");

        SqvRows rows(db.loadAllSACInfos());
        ASSERT_EQ(rows.list.size(), 2);
        const CqvProcessedPreloadSet& first = *rows.list[0];
        const CqvProcessedPreloadSet& second = *rows.list[1];
        EXPECT_EQ(text(first.attributes, "SACName"), "a.tif");
        // The first row was stored before SACNew existed, so it holds null there and the attribute
        // is left out, not returned as empty text.
        EXPECT_FALSE(first.attributes.contains("SACNew"));
        EXPECT_FALSE(first.attributes.contains("identification"));
        // The thumbnail comes back as encoded JPG bytes, not as an image; a row saved with a null
        // image gives an empty array.
        EXPECT_EQ(QImage::fromData(first.thumbnail, "JPG").size(), QSize(16, 12));
        EXPECT_TRUE(second.thumbnail.isEmpty());
        EXPECT_EQ(text(second.attributes, "SACNew"), "x");
        EXPECT_FALSE(second.attributes.contains("SACName"));
    }
    struct stat status
    { };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The owner may read and write, and nobody else has access. The mask removes the file type
    // bits from st_mode.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(ProcessedDatabase, QuotesAndForeignNamesChangeNoStatement)
{
    if (!NqvTestEnv::hasTool("sqlite3")) GTEST_SKIP() << "sqlite3 is needed";
    QTemporaryDir dir;
    const QString file = dir.filePath("SACProcessed.db");
    CqvSACDatabase db(file);
    // The first id would end a quoted SQL text early. The second, pasted into a statement in
    // double quotes, would turn its condition into one that is true for all rows, so deleting it
    // would empty the table. Both must act as plain values.
    const char* const ids[] = {"a'b", "x\" or 1=1 --", "plain"};
    for (const char* id : ids) ASSERT_TRUE(db.saveSACAttributes(row({{"SACIdentification", id}, {"SACState", "1"}}), {}));
    EXPECT_TRUE(db.updateItemState("a'b", 6));
    // SQL writes a quote inside a text as two quotes, so 'a''b' is the id a'b.
    EXPECT_EQ(sqlite(file, "select SACState from SACAttributes where SACIdentification = 'a''b'"), "6");
    EXPECT_EQ(sqlite(file, "select count(*) from SACAttributes where SACState = '1'"), "2");
    // An id without a row is passed over, and the other ids in the list are still deleted.
    db.deleteEntries({"x\" or 1=1 --", "missing"});
    EXPECT_EQ(sqlite(file, "select group_concat(SACIdentification, '|') from SACAttributes"), "a'b|plain");

    // a key that is not one of the program's own never becomes a column; the row is kept
    CqvLogCapture log;
    EXPECT_TRUE(db.saveSACAttributes(row({{"SACIdentification", "4"}, {"bad\"name); drop table x; --", "v"}}), {}));
    EXPECT_TRUE(log.text().contains("CqvSACDatabase::saveSACAttributes: column name refused: bad\"name"));
    EXPECT_EQ(sqlite(file, "select count(*) from SACAttributes"), "3");
    // Four columns are identification, SACIdentification, SACState and the thumbnail column; the
    // refused key added none.
    EXPECT_EQ(sqlite(file, "select count(*) from pragma_table_info('SACAttributes')"), "4");
}

TEST(ProcessedDatabase, TheHotFolderTwinKeepsItsOwnTable)
{
    if (!NqvTestEnv::hasTool("sqlite3")) GTEST_SKIP() << "sqlite3 is needed";
    QTemporaryDir dir;
    const QString file = dir.filePath("HotFolderProcessed.db");
    CqvHotFolderDataBase db("file:" + file);
    ASSERT_TRUE(db.saveHotFolderAttributes(
        row({{"HotFolderProcessIdentification", "17"}, {"HotFolderName", "Scans"}, {"HotFolderProcessState", "7"}}), {}));
    EXPECT_EQ(sqlite(file, "select HotFolderProcessState from HotFolderProcesses"), "7");
    // The thumbnail column is made even though this row was saved without an image.
    EXPECT_EQ(sqlite(file, "select count(*) from pragma_table_info('HotFolderProcesses') "
                           "where name = 'HotFolderProcessThumbnail'"),
        "1");
    SqvRows rows(db.loadAllHotFolderInfos());
    ASSERT_EQ(rows.list.size(), 1);
    EXPECT_EQ(text(rows.list[0]->attributes, "HotFolderName"), "Scans");
    db.deleteEntries({"17"});
    EXPECT_EQ(sqlite(file, "select count(*) from HotFolderProcesses"), "0");
}

TEST(ProcessedDatabase, DamagedFilesMissingFoldersAndLinksAreHandled)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("HotFolderProcessed.db");
    {
        QFile junk(file);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        QByteArray bytes(8192, '\0');
        for (char& b : bytes) b = char(QRandomGenerator::global()->bounded(256));
        junk.write(bytes);
    }
    {
        CqvLogCapture log;
        // The constructor opens the file, so the log capture has to exist before it. The damaged
        // file is moved away and a new database made in its place, which the save and load below
        // then use.
        CqvHotFolderDataBase db(file);
        EXPECT_TRUE(log.text().contains("CqvHotFolderDataBase::open: the damaged finished-job database was moved "
                                        "aside as"))
            << log.text().toStdString();
        EXPECT_TRUE(db.isOpen());
        EXPECT_TRUE(db.saveHotFolderAttributes(row({{"HotFolderProcessIdentification", "1"}}), {}));
        SqvRows rows(db.loadAllHotFolderInfos());
        EXPECT_EQ(rows.list.size(), 1);
    }
    // The damaged content is kept under a new name next to the database, exactly once.
    EXPECT_EQ(QDir(dir.path()).entryList({"HotFolderProcessed.db.corrupt-*"}, QDir::Files).size(), 1);

    {
        CqvLogCapture log;
        CqvHotFolderDataBase db(dir.filePath("missing/HotFolderProcessed.db"));
        EXPECT_TRUE(log.text().contains("CqvHotFolderDataBase::open error: path to database does not exist: "
            + dir.filePath("missing")));
        EXPECT_TRUE(log.text().contains("CqvHotFolderDataBase::open error: could not open database : "));
        // An object whose database could not be opened can still be asked for its rows: it logs
        // the failed query and returns an empty list.
        SqvRows rows(db.loadAllHotFolderInfos());
        EXPECT_TRUE(rows.list.isEmpty());
        EXPECT_TRUE(log.text().contains("CqvHotFolderDataBase::loadAllHotFolderInfos: query for all attributes failed!"));
    }

    // a link in the file's place is refused, and the file it names stays untouched
    const QString target = dir.filePath("elsewhere.txt");
    // Creates the link's target as an empty file. A database written through the link would make
    // it grow, so a size of 0 at the end shows that it was left alone.
    QFile(target).open(QIODevice::WriteOnly);
    const QString linked = dir.filePath("linked.db");
    ASSERT_TRUE(QFile::link(target, linked));
    CqvLogCapture log;
    CqvHotFolderDataBase db(linked);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.saveHotFolderAttributes(row({{"HotFolderProcessIdentification", "1"}}), {}));
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

TEST(ProcessedDatabase, TheDevicePartIsAPlainFileName)
{
    // Slash, backslash, colon and newline each become one underscore, while dots and spaces stay.
    // Without separators, the dots of "../../etc/x" can no longer lead to another folder.
    const std::pair<const char*, const char*> cases[] = {{"Scanner 120", "SACProcessed(Scanner 120).db"},
        {"../../etc/x", "SACProcessed(.._.._etc_x).db"}, {"a\\b:c\nd", "SACProcessed(a_b_c_d).db"}};
    for (const auto& c : cases) EXPECT_EQ(CqvSACDatabase::fileNameForDevice(c.first), c.second) << c.first;
}

// Another process holds the file in an exclusive transaction for a moment: the save waits for
// it instead of failing at once (a deferred transaction that reads first gets "busy" when it
// turns to writing, whatever the busy timeout says).
TEST(ProcessedDatabase, ASaveWaitsOutAnotherProcessesExclusiveTransaction)
{
    if (!NqvTestEnv::hasTool("sqlite3")) GTEST_SKIP() << "sqlite3 is needed";
    QTemporaryDir dir;
    const QString file = dir.filePath("HotFolderProcessed.db");
    CqvHotFolderDataBase db(file);
    ASSERT_TRUE(db.saveHotFolderAttributes(row({{"HotFolderProcessIdentification", "1"}, {"HotFolderName", "A"}}), {}));
    QProcess holder;
    holder.start("sqlite3", {file});
    ASSERT_TRUE(holder.waitForStarted());
    // The shell works through its input in order, so "held" is printed only once the lock is taken
    // and the row inserted. Waiting for that word, not for a fixed time, makes sure the save meets
    // a locked file.
    holder.write("BEGIN EXCLUSIVE;\nINSERT INTO HotFolderProcesses (HotFolderProcessIdentification) VALUES ('held');\n"
                 ".print held\n");
    QByteArray output;
    // Output can arrive in pieces, so it is collected until the whole word is there.
    while (!output.contains("held")) {
        ASSERT_TRUE(holder.waitForReadyRead(NqvTestEnv::kPatienceMs)) << holder.readAllStandardError().constData();
        output += holder.readAllStandardOutput();
    }
    // the save runs on a thread of its own, so that this one can let the holder go while it waits
    bool saved = false;
    std::thread saver([&] {
        saved = db.saveHotFolderAttributes(row({{"HotFolderProcessIdentification", "2"}, {"HotFolderName", "B"}}), {});
    });
    // the holder keeps the file a little while; a save that gives up at once has ended by then
    QThread::msleep(300);
    holder.write("COMMIT;\n.quit\n");
    ASSERT_TRUE(holder.waitForBytesWritten(NqvTestEnv::kPatienceMs));
    saver.join();
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(saved);
    // The inner select sorts the ids as text before they are joined. The holder's own row must be
    // there as well as the one that waited.
    EXPECT_EQ(sqlite(file, "select group_concat(HotFolderProcessIdentification, ',') from (select "
                           "HotFolderProcessIdentification from HotFolderProcesses order by 1)"),
        "1,2,held");
}

// Two processes of the system write the same results database at once, on their main threads:
// every row of both is kept.
TEST(ProcessedDatabase, TwoWritingProcessesKeepEveryRow)
{
    constexpr int kRows = 300;
    // The writer role: the parent run below starts this same test with these variables set. A
    // writer adds its rows and returns before the parent part, or it would start further writers
    // itself.
    if (qEnvironmentVariableIsSet("QV_WRITER_DATABASE")) {
        CqvSACDatabase db(qEnvironmentVariable("QV_WRITER_DATABASE"));
        const QString tag = qEnvironmentVariable("QV_WRITER_TAG");
        CqvLogCapture log;
        int failed = 0;
        for (int i = 0; i < kRows; ++i) {
            // The tag keeps the ids of the two writers apart: a0 to a299 and b0 to b299.
            const QString id = tag + QString::number(i);
            CqvParameterSet set;
            set.setValue("SACIdentification", id);
            set.setValue("SACName", tag);
            if (!db.saveSACAttributes(set, QImage())) ++failed;
        }
        // A failed check gives the writer process a non-zero exit code, which is how the parent
        // learns of it; the log text travels in the output.
        EXPECT_EQ(failed, 0) << log.text().toStdString();
        return;
    }
    if (!NqvTestEnv::hasTool("sqlite3")) GTEST_SKIP() << "sqlite3 is needed";
    QTemporaryDir dir;
    const QString file = dir.filePath("SACProcessed(Scanner).db");
    {
        // the table and its columns are there before the writers start
        CqvSACDatabase db(file);
        CqvParameterSet set;
        set.setValue("SACIdentification", QStringLiteral("first"));
        set.setValue("SACName", QStringLiteral("first"));
        ASSERT_TRUE(db.saveSACAttributes(set, QImage()));
    }
    // The name of the running test becomes the filter for the writers, so each runs this test
    // alone, even if it is renamed.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::unique_ptr<QProcess> writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QV_WRITER_DATABASE", file);
        environment.insert("QV_WRITER_TAG", i == 0 ? "a" : "b");
        writers[i]->setProcessEnvironment(environment);
        // Both output channels are merged, so one readAll() gets the writer's complete report for
        // the failure message.
        writers[i]->setProcessChannelMode(QProcess::MergedChannels);
        writers[i]->start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    }
    // Waiting starts only after both writers were launched; waiting inside the loop above would
    // run them one after the other.
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(writer->readAll());
        EXPECT_TRUE(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0) << output.toStdString();
    }
    // Each writer must have left all its 300 rows. The row named "first" has neither tag and is
    // not counted.
    EXPECT_EQ(sqlite(file, "select count(*) from SACAttributes where SACName = 'a'"), QString::number(kRows));
    EXPECT_EQ(sqlite(file, "select count(*) from SACAttributes where SACName = 'b'"), QString::number(kRows));
}
