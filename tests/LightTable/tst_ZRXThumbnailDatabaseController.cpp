/*
 * Writes thumbnail rows through CqvImageFileList into a database in a temporary folder, reads or
 * alters them with the sqlite3 command line tool, and loads them into thumbnail objects through
 * the store. A row reaches an object in two steps, loadDirectory for the folder and then
 * loadThumbnail for the object, so the tool's changes come before the first step. The store is a
 * singleton that outlives a test, which is why a test that loads a folder also releases it. Saving
 * is checked the other way round, with the objects writing and the tool reading.
 */
#include "Files/qvImageFileList.h"
#include "Files/qvZRXThumbnailPreloadSet.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own temporary folder and with it its own database, while m_store refers to
// the one store that all tests share. The destructor of m_dir removes the folder after the test.
class ZRXThumbnailDatabaseController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running. The tool is needed because the
        // tests look at the tables from outside the code under test.
        if (!NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) GTEST_SKIP() << "sqlite3 is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString database() const { return path(QStringLiteral(".QVX_Thumbs.db")); }

    // A file with its attributes and a 64 x 48 thumbnail stored as the light table stores them.
    QString cachedFile(const QString& name, int color = 2, int voting = 3)
    {
        // The content is no image on purpose: a thumbnail that shows up later can only have come
        // from the database.
        const QString file = path(name);
        EXPECT_TRUE(NqvTestEnv::writeFile(file, "not decoded here"));
        QFile(file).setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        const int size[2] = {640, 480};
        // The three flags are rotation, horizontal flip and vertical flip. Their pattern true,
        // false, true would reveal flips that were swapped on the way through the table.
        CqvImageFileList::instance().saveZRXThumbnailAttributes(file, color, voting, 1, size, true, false, true);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        CqvBitmapHead head;
        // Resolution and gamma are stored beside the image, so that a loaded object can be checked
        // for a head that is not empty.
        head.setResolutionUnchecked(300.0, 300.0);
        head.setGamma(2.2f);
        CqvImageFileList::instance().saveZRXThumbnail(file, head, image);
        return file;
    }

    QString sql(const QString& statement) const
    {
        // The tool ends its output with a line break; trimming it lets the callers compare with
        // plain strings.
        return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"), {database(), statement}).trimmed();
    }

    // The names the three light-table tables hold, as sqlite3 lists them.
    QString namesInAllTables() const
    {
        // UNION ALL keeps duplicates, so a file present in all three tables is listed three times,
        // where a plain UNION would merge the names into one. The ordering makes the result
        // comparable as one string.
        return sql(QStringLiteral("SELECT name FROM ZRXThumbnailImage UNION ALL SELECT name FROM ThumbnailSettings "
                                  "UNION ALL SELECT name FROM ZRXThumbnailAttributes ORDER BY 1"));
    }

    QTemporaryDir m_dir;
    CqvZRXThumbnailDatabaseController& m_store = CqvZRXThumbnailDatabaseController::instance();
};

} // namespace

// Loading a folder also prunes it: rows whose file no longer exists are removed from the database
// itself, which the tool confirms, while the rows of the remaining file still fill an object
// completely.
TEST_F(ZRXThumbnailDatabaseController, RowsOfDeletedFilesLeaveAllThreeTablesOnTheNextCaching)
{
    cachedFile(QStringLiteral("kept.jpg"));
    const QString gone = cachedFile(QStringLiteral("gone.jpg"));
    // Without this check the test could pass although the rows had never been written.
    ASSERT_EQ(namesInAllTables().count(QStringLiteral("gone.jpg")), 3);
    ASSERT_TRUE(QFile::remove(gone));
    m_store.loadDirectory(m_dir.path());
    EXPECT_EQ(namesInAllTables(), QStringLiteral("kept.jpg\nkept.jpg\nkept.jpg"));

    CqvZRXThumbnailObj kept{QFileInfo(path(QStringLiteral("kept.jpg")))};
    // The load is finished when the call returns, so the state can be tested at once; 2 means that
    // the thumbnail is there.
    m_store.loadThumbnail(&kept);
    EXPECT_EQ(kept.loadState(), 2);
    EXPECT_EQ(kept.imageCopy().size(), QSize(64, 48));
    EXPECT_EQ(kept.color(), 2);
    EXPECT_EQ(kept.voting(), 3);
    EXPECT_EQ(kept.hdrKind(), 1);
    EXPECT_EQ(kept.dimensionText(), QStringLiteral("640 x 480"));
    bool rotation, flipH, flipV;
    kept.orientation(rotation, flipH, flipV);
    EXPECT_TRUE(rotation && !flipH && flipV);
    // Values taken from the database must not count as changes, or each load would lead to another
    // save of the same row.
    EXPECT_FALSE(kept.needsSave());
    m_store.releaseDirectory(QDir(m_dir.path()));
    EXPECT_FALSE(m_store.isCached(m_dir.path()));
}

// Bad values are written straight into the attribute table, past the checks of the saving code.
// Each one is replaced on loading and reported by one warning, and the other values of the same
// row survive.
TEST_F(ZRXThumbnailDatabaseController, StoredValuesAreCheckedBeforeTheObjectTakesThem)
{
    struct Case {
        const char* name;
        const char* update;
        // What the object must report after the load, which for an accepted value is the number
        // from the update itself.
        int color, voting, hdrKind;
        QStringList warnings;
    };
    const QString prefix = QStringLiteral("Warning: CqvZRXThumbnailDatabaseController has reset ");
    // The literals are text with a trailing blank, which must not hinder the conversion: '4 ' is
    // accepted as 4 without a warning. Out of range, color '9 ' becomes 0, voting '-3 ' becomes -1
    // and the HDR kind '9 ' becomes 0. The bad width leaves the 2, 3 and 1 from cachedFile
    // untouched.
    const Case cases[] = {
        {"color.jpg", "ZRXColor = '9 ', ZRXVoting = '-3 '", 0, -1, 1, {prefix + "color.", prefix + "voting."}},
        // clamped to 5, which the object does not take: it keeps no rating
        {"voting.jpg", "ZRXVoting = '7 '", 2, -1, 1, {prefix + "voting."}},
        {"raw.jpg", "ZRXHDRInformation = '4 '", 2, 3, 4, {}},
        {"kind.jpg", "ZRXHDRInformation = '9 '", 2, 3, 0, {prefix + "hdrInformation."}},
        {"size.jpg", "ZRXOriginalWidth = '-4 '", 2, 3, 1, {prefix + "originalWidth."}},
    };
    // All rows are written and altered before the folder is loaded once, so the store reads the
    // altered values for each case.
    for (const Case& c : cases) cachedFile(QLatin1String(c.name));
    for (const Case& c : cases) {
        sql(QStringLiteral("UPDATE ZRXThumbnailAttributes SET %1 WHERE name = '%2'")
                .arg(QLatin1String(c.update), QLatin1String(c.name)));
    }
    m_store.loadDirectory(m_dir.path());
    for (const Case& c : cases) {
        CqvZRXThumbnailObj object{QFileInfo(path(QLatin1String(c.name)))};
        // A capture for each object keeps the warnings of one case out of the next.
        CqvLogCapture log;
        m_store.loadThumbnail(&object);
        EXPECT_EQ(object.color(), c.color) << c.name;
        EXPECT_EQ(object.voting(), c.voting) << c.name;
        EXPECT_EQ(object.hdrKind(), c.hdrKind) << c.name;
        QStringList warnings;
        for (const QString& line : log.lines()) {
            // Cutting the line at "Warning" drops whatever the log puts before the message, so the
            // rest must match the expected text exactly, including the order of two warnings.
            if (line.contains(QLatin1String("has reset"))) warnings << line.mid(line.indexOf(QLatin1String("Warning")));
        }
        EXPECT_EQ(warnings, c.warnings) << c.name;
    }
    m_store.releaseDirectory(QDir(m_dir.path()));
}

TEST_F(ZRXThumbnailDatabaseController, ADatelessRowIsUsedAndDatedNowWithTheWarning)
{
    cachedFile(QStringLiteral("dateless.jpg"));
    // Only two of the three tables are changed; the row in ZRXThumbnailImage keeps its date.
    sql(QStringLiteral("UPDATE ZRXThumbnailAttributes SET date = 'not a date'; UPDATE ThumbnailSettings SET date = 'not a date'"));
    m_store.loadDirectory(m_dir.path());
    // An unreadable date is no reason to prune: the file still has its row in each table after
    // loading.
    EXPECT_EQ(namesInAllTables().count(QStringLiteral("dateless.jpg")), 3);
    CqvZRXThumbnailObj object{QFileInfo(path(QStringLiteral("dateless.jpg")))};
    CqvLogCapture log;
    // The second of slack lets a date pass that lost its fraction of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    m_store.loadThumbnail(&object);
    EXPECT_GE(object.date(), before);
    EXPECT_EQ(object.color(), 2);
    EXPECT_TRUE(log.text().contains(
        QLatin1String("Warning: CqvZRXThumbnailDatabaseController has reset date. Was: not a date")))
        << log.text().toStdString();
    m_store.releaseDirectory(QDir(m_dir.path()));
}

TEST_F(ZRXThumbnailDatabaseController, AnOversizedBlobIsNotDecodedWhileTheAttributesStillApply)
{
    cachedFile(QStringLiteral("big.jpg"));
    // The picture is 2000 pixels wide but one colour and 8 pixels high, so the blob stays small in
    // bytes although its width is far beyond that of a thumbnail.
    QImage wide(2000, 8, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString blob = path(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(blob));
    // readfile is a function of the sqlite3 shell, not of the SQL library. No WHERE is needed,
    // since the table holds a single row.
    sql(QStringLiteral("UPDATE ZRXThumbnailImage SET image = readfile('%1')").arg(blob));
    m_store.loadDirectory(m_dir.path());
    CqvZRXThumbnailObj object{QFileInfo(path(QStringLiteral("big.jpg")))};
    m_store.loadThumbnail(&object);
    EXPECT_EQ(object.loadState(), 0) << "left to be created from the file";
    EXPECT_TRUE(object.imageCopy().isNull());
    EXPECT_EQ(object.voting(), 3);
    m_store.releaseDirectory(QDir(m_dir.path()));
}

TEST_F(ZRXThumbnailDatabaseController, ARenameInAnUncachedFolderUpdatesItsDatabase)
{
    cachedFile(QStringLiteral("photo.jpg"));
    // Saving rows does not load the folder into the store, so the first rename has to work on the
    // database alone.
    ASSERT_FALSE(m_store.isCached(m_dir.path()));
    CqvZRXThumbnailObj object{QFileInfo(path(QStringLiteral("photo.jpg")))};
    ASSERT_TRUE(object.rename(QStringLiteral("beach")));
    EXPECT_EQ(namesInAllTables(), QStringLiteral("beach.jpg\nbeach.jpg\nbeach.jpg"));
    // The rename must not load the folder as a side effect either.
    EXPECT_FALSE(m_store.isCached(m_dir.path()));

    // and in a cached one the row moves with it
    m_store.loadDirectory(m_dir.path());
    ASSERT_TRUE(object.rename(QStringLiteral("dune")));
    EXPECT_EQ(namesInAllTables(), QStringLiteral("dune.jpg\ndune.jpg\ndune.jpg"));
    // The caller owns the returned set. Finding one for the renamed object shows that the loaded
    // data, and not just the table, follows the new name.
    std::unique_ptr<CqvZRXThumbnailPreloadSet> row(m_store.preloadSet(&object));
    EXPECT_NE(row, nullptr);
    m_store.releaseDirectory(QDir(m_dir.path()));
}

// A link's rename concerns the link only. If it were resolved to its target first, the target's
// three rows would move to a name that the target does not have.
TEST_F(ZRXThumbnailDatabaseController, RenamingALinkLeavesItsTargetsRows)
{
    const QString target = cachedFile(QStringLiteral("target.jpg"));
    const QString link = path(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(target, link));
    CqvZRXThumbnailObj object{QFileInfo(link)};
    ASSERT_TRUE(object.rename(QStringLiteral("renamed")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("renamed.jpg"))).isSymLink());
    EXPECT_EQ(namesInAllTables(), QStringLiteral("target.jpg\ntarget.jpg\ntarget.jpg"));
}

TEST_F(ZRXThumbnailDatabaseController, ABatchSaveWritesEachFolderInOneTransactionAndMarksAfterTheCommit)
{
    QTemporaryDir other;
    // The list holds plain pointers, so the objects are deleted by hand at the end.
    QList<CqvZRXThumbnailObj*> objects;
    const QStringList files {path(QStringLiteral("a.jpg")), path(QStringLiteral("b.jpg")),
        other.path() + QStringLiteral("/c.jpg")};
    for (const QString& file : files) {
        ASSERT_TRUE(NqvTestEnv::writeFile(file, "x"));
        objects << new CqvZRXThumbnailObj(QFileInfo(file));
    }
    // Two objects in two folders are changed. The unchanged b.jpg and a second object for a.jpg
    // must neither be counted nor overwrite anything.
    objects[0]->setColor(4);
    objects[2]->setVoting(2);
    objects << new CqvZRXThumbnailObj(QFileInfo(path(QStringLiteral("a.jpg"))));
    EXPECT_EQ(CqvZRXThumbnailObj::saveAttributesBatch(objects), 2) << "b.jpg and the copy of a.jpg need no save";
    EXPECT_FALSE(objects[0]->needsSave());
    EXPECT_FALSE(objects[2]->needsSave());
    // A single result line also proves that b.jpg got no row. The trim removes blanks around the
    // stored text.
    EXPECT_EQ(sql(QStringLiteral("SELECT name, trim(ZRXColor) FROM ZRXThumbnailAttributes")), QStringLiteral("a.jpg|4"));
    // The sql helper is bound to the fixture's folder, so the second folder's database is queried
    // directly.
    EXPECT_EQ(NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
                  {other.path() + QStringLiteral("/.QVX_Thumbs.db"),
                      QStringLiteral("SELECT name, trim(ZRXVoting) FROM ZRXThumbnailAttributes")})
                  .trimmed(),
        QStringLiteral("c.jpg|2"));

    qDeleteAll(objects);
}

// A stored thumbnail is shown as decoded where that is what its bitmap renders; every kind of
// blob must show exactly what the bitmap the object hands out would render.
TEST_F(ZRXThumbnailDatabaseController, AStoredThumbnailShowsWhatItsBitmapRenders)
{
    struct Case {
        const char* name;
        QImage::Format format;
        // The encoder is named explicitly because the suffix .blob tells QImage nothing. PNG
        // serves the translucent case, as JPEG stores no alpha.
        const char* type;
    };
    const Case cases[] = {
        {"colour", QImage::Format_RGB32, "JPG"},
        {"grey", QImage::Format_Grayscale8, "JPG"},
        {"translucent", QImage::Format_ARGB32, "PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = cachedFile(QLatin1String(c.name) + QStringLiteral(".jpg"));
        QImage source(40, 30, c.format);
        // A gradient makes shifted or mirrored pixels visible. The channels stay within 0 to 255:
        // red reaches 39 * 6 = 234, green 29 * 8 = 232, and alpha runs from 90 to 235, so no pixel
        // is opaque.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgba(x * 6, y * 8, 200 - x, 90 + y * 5));
        const QString blob = path(QLatin1String(c.name) + QStringLiteral(".blob"));
        ASSERT_TRUE(source.save(blob, c.type));
        sql(QStringLiteral("UPDATE ZRXThumbnailImage SET image = readfile('%1') WHERE name = '%2.jpg'")
                .arg(blob, QLatin1String(c.name)));
        // The folder loaded in the previous pass must go first, so that the load below reads the
        // new file's row and its replaced blob.
        m_store.releaseDirectory(QDir(m_dir.path()));
        m_store.loadDirectory(m_dir.path());
        CqvZRXThumbnailObj object{QFileInfo(file)};
        m_store.loadThumbnail(&object);
        ASSERT_EQ(object.loadState(), 2);
        const std::unique_ptr<CqvBitmapBase> bitmap(object.bitmapClone());
        ASSERT_TRUE(bitmap);
        const QImage rendered = bitmap->toQImage();
        const QImage shown = object.imageCopy();
        // The size 40 x 30 shows that the replaced blob was read and not the 64 x 48 image from
        // cachedFile.
        ASSERT_EQ(shown.size(), QSize(40, 30));
        // QImage's comparison is false for differing formats, so this separate check tells a wrong
        // format from wrong pixels.
        EXPECT_EQ(shown.format(), rendered.format());
        EXPECT_EQ(shown, rendered);
        // the bitmap, made now or at load, carries the stored resolution and gamma
        EXPECT_EQ(bitmap->getHead().getResolutionX(), object.bitmapHead().getResolutionX());
        EXPECT_EQ(bitmap->getHead().getResolutionY(), object.bitmapHead().getResolutionY());
        // Two heads without a resolution would be equal as well; this rules that out.
        EXPECT_NE(object.bitmapHead().getResolutionX(), 0.0);
        EXPECT_EQ(bitmap->getHead().getGamma(), object.bitmapHead().getGamma());
    }
    m_store.releaseDirectory(QDir(m_dir.path()));
}

// A created thumbnail is encoded on its loader thread; what the save writes is still the image
// the object holds when it is saved, also when that changed in between.
TEST_F(ZRXThumbnailDatabaseController, TheSaveWritesTheImageTheObjectHoldsThen)
{
    // Returns a new bitmap on each call, which the result's smart pointer takes over below.
    auto bitmapOf = [](QColor colour) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        return createBitmapFromQImage(image);
    };
    struct Case {
        const char* name;
        bool replaced;
        QColor stored;
    };
    const Case cases[] = {{"created.jpg", false, Qt::red}, {"replaced.jpg", true, Qt::green}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QLatin1String(c.name));
        ASSERT_TRUE(NqvTestEnv::writeFile(file, "x"));
        CqvZRXThumbnailObj object{QFileInfo(file)};
        // The result is filled by hand, so no loader thread is involved. Width and height are
        // those of the original picture, not of the 64 x 48 thumbnail.
        CqvZRXThumbnailResult result;
        result.thumbnail.reset(bitmapOf(Qt::red));
        result.width = 640;
        result.height = 480;
        object.applyCreatedThumbnail(result);
        // The replacement falls between applying the red thumbnail and saving, so data encoded
        // from the red one would be out of date and must not reach the table.
        if (c.replaced) object.setBitmap(bitmapOf(Qt::green));
        ASSERT_EQ(CqvZRXThumbnailObj::saveAttributesBatch({&object}), 1);
        // Hex digits carry the binary blob unharmed through the tool's text output and the
        // trimming. fromData then finds the image format from the data itself.
        const QImage stored = QImage::fromData(QByteArray::fromHex(
            sql(QStringLiteral("SELECT hex(image) FROM ZRXThumbnailImage WHERE name = '%1'").arg(QLatin1String(c.name)))
                .toLatin1()));
        ASSERT_EQ(stored.size(), QSize(64, 48));
        const QColor centre = stored.pixelColor(32, 24);
        // The tolerance of 8 leaves room for lossy encoding but still separates red from green by
        // far.
        EXPECT_NEAR(centre.red(), c.stored.red(), 8);
        EXPECT_NEAR(centre.green(), c.stored.green(), 8);
        EXPECT_NEAR(centre.blue(), c.stored.blue(), 8);
    }
}
