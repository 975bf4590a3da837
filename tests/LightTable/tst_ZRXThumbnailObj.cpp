/*
 * Exercises thumbnail objects and the factory that hands them out, mostly on real files in
 * temporary folders. Objects are made directly or fetched through the shared factory, which finds
 * them by path until their directory is released. Stars and labels go from the setters through a
 * save into the folder's database, where the sqlite3 tool reads them back independently. The
 * factory lives as long as the process, so the tests that fill it release their directory before
 * they end.
 */
#include "Files/qvImageFileList.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include "qvTestEnv.h"
#include "qvTestNegativeScan.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// The default bytes are no picture, which is enough where a test needs only a file with a path and
// a name. A failed write is recorded without stopping the test, and the path is returned either
// way.
QString writeSample(const QString& dir, const QString& name, const QByteArray& bytes = "image bytes")
{
    const QString path = dir + QLatin1Char('/') + name;
    EXPECT_TRUE(NqvTestEnv::writeFile(path, bytes));
    return path;
}

// The stars and the label that the folder's thumbnail database holds for "photo.jpg", as
// "stars|label", read with the sqlite3 tool.
QString storedStarsAndLabel(const QTemporaryDir& dir)
{
    // SQL's trim takes the blanks around the stored values, the last trimmed() the line end that
    // the tool prints. A NULL in either column makes the whole joined text NULL, so it ends up as
    // an empty string, as a missing row does, and matches no expected value.
    return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
        {dir.filePath(QStringLiteral(".QVX_Thumbs.db")),
            QStringLiteral("SELECT trim(ZRXVoting) || '|' || trim(ZRXColor) FROM ZRXThumbnailAttributes "
                           "WHERE name = 'photo.jpg'")})
        .trimmed();
}

} // namespace

TEST(ZRXThumbnailObj, SizeTextsInKilobytesAndMegabytes)
{
    // A kilobyte is 1024 bytes, cut off and not rounded, but a megabyte is 1000 of these
    // kilobytes: 1500000 bytes are 1464 whole KB and therefore 1.464 MB.
    struct Case { qint64 bytes; const char* text; };
    // The border lies at 1000 KB: 1023999 bytes are still 999 whole KB, and one byte more switches
    // to megabytes. 1029120 bytes are 1005 KB, which needs the zeros after the point in 1.005.
    const Case cases[] = {{1500000, "1.464 MB"}, {500000, "488 KB"}, {1029120, "1.005 MB"},
        {0, "0 KB"}, {1023999, "999 KB"}, {1024000, "1.000 MB"}, {1048576000, "1024.000 MB"}};
    for (const Case& c : cases) EXPECT_EQ(CqvZRXThumbnailObj::sizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

// An accepted rename moves the file, the object's path and the factory's entry together. A refused
// one must leave all three as they were.
TEST(ZRXThumbnailObj, RenameKeepsTheSuffixAndRefusesAnythingButAFreePlainName)
{
    struct Case { const char* newName; bool renamed; const char* resultName; };
    // The old suffix is added unless the new name already ends in it, so beach.png becomes
    // beach.png.jpg. The name photo is refused because it leads back to the current file, taken
    // because that file exists, and the others because they are empty or contain path parts.
    const Case cases[] = {
        {"beach", true, "beach.jpg"},
        {"beach.jpg", true, "beach.jpg"},
        {"beach.png", true, "beach.png.jpg"},
        {"photo", false, "photo.jpg"},
        {"", false, "photo.jpg"},
        {"../x", false, "photo.jpg"},
        {"a/b", false, "photo.jpg"},
        {"..", false, "photo.jpg"},
        {"taken", false, "photo.jpg"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString photo = writeSample(dir.path(), QStringLiteral("photo.jpg"), "photo");
        const QString taken = writeSample(dir.path(), QStringLiteral("taken.jpg"), "taken");
        CqvZRXThumbnailObj* object = CqvZRXThumbnailFactory::instance().objectForFile(QFileInfo(photo), true);
        // The test's own reference, paired with the release() at the end of the loop. It keeps the
        // object alive while releaseDirectory() drops the factory's hold.
        object->retain();
        EXPECT_EQ(object->rename(QString::fromUtf8(c.newName)), c.renamed) << c.newName;
        const QString result = dir.path() + QLatin1Char('/') + QLatin1String(c.resultName);
        EXPECT_EQ(object->fileInfo().filePath(), result) << c.newName;
        EXPECT_EQ(NqvTestEnv::readFile(result), QByteArray("photo")) << c.newName;
        EXPECT_EQ(NqvTestEnv::readFile(taken), QByteArray("taken")) << c.newName;
        // Still two files: the rename left no copy behind and did not replace taken.jpg.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << c.newName;
        EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(result), object) << c.newName;
        if (c.renamed) EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(photo), nullptr) << c.newName;
        CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(dir.path()));
        object->release();
    }
}

TEST(ZRXThumbnailObj, RenameThatChangesOnlyTheLetterCase)
{
    QTemporaryDir dir;
    const QString photo = writeSample(dir.path(), QStringLiteral("photo.jpg"), "photo");
    CqvZRXThumbnailObj object{QFileInfo(photo)};
    ASSERT_TRUE(object.rename(QStringLiteral("Photo")));
    // The listing shows the spelling on disk. Asking whether Photo.jpg exists would prove nothing
    // on such a file system, as the old spelling would answer too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("Photo.jpg")});
    EXPECT_TRUE(object.date().isValid());
}

// Stars run from 0 to 4 with -1 for none, labels from 1 to 5 with 0 for none. A value outside is
// dropped and not clamped: setVoting(5) leaves -1, not 4.
TEST(ZRXThumbnailObj, AttributesOutsideTheirRangeOrOnDirectoriesAreIgnored)
{
    QTemporaryDir dir;
    CqvZRXThumbnailObj folder{QFileInfo(dir.path())};
    EXPECT_TRUE(folder.isDirectory());
    // State 2 is also what a file reaches once its thumbnail has been applied, so a folder counts
    // as finished from the start.
    EXPECT_EQ(folder.loadState(), 2);
    folder.setColor(3);
    folder.setVoting(2);
    EXPECT_EQ(folder.color(), 0);
    EXPECT_EQ(folder.voting(), -1);
    EXPECT_FALSE(folder.needsSave());

    CqvZRXThumbnailObj file{QFileInfo(writeSample(dir.path(), QStringLiteral("a.jpg")))};
    file.setVoting(5);
    file.setColor(6);
    EXPECT_EQ(file.voting(), -1);
    EXPECT_EQ(file.color(), 0);
    file.setVoting(4);
    file.setColor(5);
    EXPECT_EQ(file.voting(), 4);
    EXPECT_EQ(file.color(), 5);
    EXPECT_TRUE(file.needsSave());
    file.markSaved();
    EXPECT_FALSE(file.needsSave());

    // A path with nothing behind it answers true to isDirectory() as well, so that answer alone
    // does not mean that a folder exists.
    CqvZRXThumbnailObj missing{QFileInfo(dir.path() + QStringLiteral("/gone.jpg"))};
    EXPECT_TRUE(missing.isDirectory());
    EXPECT_FALSE(missing.isAvailable());
}

TEST(ZRXThumbnailObj, ARatingGivenWhileAnEarlierStateIsWrittenStaysDueAndReachesTheDatabase)
{
    // The save thread writes a label; the user's stars come before that write has committed.
    // Marking the object saved after the commit must not take the stars for written.
    if (!NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) GTEST_SKIP() << "sqlite3 is not installed";
    QTemporaryDir dir;
    const QString photo = writeSample(dir.path(), QStringLiteral("photo.jpg"));
    CqvZRXThumbnailObj object{QFileInfo(photo)};
    object.setColor(1);
    std::unique_ptr<CqvThumbnailDatabase> database(
        CqvImageFileList::instance().createThumbnailDatabase(QStringLiteral("file:") + photo, true));
    ASSERT_TRUE(database->isOpen());
    ASSERT_TRUE(database->beginBatch());
    // The returned record holds what went into the batch, here label 1 and no stars. It is kept
    // apart from the object, which may change before the commit.
    const CqvZRXThumbnailObj::SqvWritten written = object.writeAttributes(*database);
    object.setVoting(2);
    ASSERT_TRUE(database->commitBatch());
    database->close();
    // With the record the object can tell that it has moved on: it now has 2 stars and the record
    // has none, so the save stays due.
    object.markSaved(written);
    EXPECT_TRUE(object.needsSave()) << "the stars are not written yet";

    EXPECT_EQ(CqvZRXThumbnailObj::saveAttributesBatch({&object}), 1);
    EXPECT_FALSE(object.needsSave());
    EXPECT_EQ(storedStarsAndLabel(dir), QStringLiteral("2|1"));
}

// A thumbnail is made on a worker thread while the user may already label and rate the file:
// what the user gave stays and is written with the new thumbnail's row.
TEST(ZRXThumbnailObj, ALabelAndStarsGivenWhileTheThumbnailIsMadeStayAndAreWrittenWithIt)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) GTEST_SKIP() << "sqlite3 is not installed";
    QTemporaryDir dir;
    const QString photo = writeSample(dir.path(), QStringLiteral("photo.jpg"));
    CqvZRXThumbnailObj object{QFileInfo(photo)};
    object.setColor(4);
    object.setVoting(2);
    // No stars and no label are set on the result, so whatever it carries by default must not
    // replace the 2 and the 4 already on the object.
    CqvZRXThumbnailResult result;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    result.thumbnail.reset(createBitmapFromQImage(image));
    result.width = 640;
    result.height = 480;
    object.applyCreatedThumbnail(result);
    EXPECT_EQ(object.color(), 4);
    EXPECT_EQ(object.voting(), 2);
    ASSERT_TRUE(object.needsSave());

    EXPECT_EQ(CqvZRXThumbnailObj::saveAttributesBatch({&object}), 1);
    EXPECT_EQ(storedStarsAndLabel(dir), QStringLiteral("2|4"));
}

// The use count starts at 0, which stands for the creator's reference, and a release at 0 is the
// one that deletes. Here retain() makes it 1, the first worker brings it back to 0, and the second
// worker's release is the last.
TEST(ZRXThumbnailObj, LastReleaseOffTheGuiThreadDeletesThroughTheEventLoop)
{
    QTemporaryDir dir;
    // A QPointer turns null when its object is destroyed, so the deletion can be observed without
    // touching freed memory.
    QPointer<CqvZRXThumbnailObj> object = new CqvZRXThumbnailObj(QFileInfo(dir.path()));
    object->retain();
    CqvZRXThumbnailObj* raw = object.data();
    std::thread([raw] { raw->release(); }).join();
    EXPECT_EQ(object->useCount(), 0);
    std::thread([raw] { raw->release(); }).join();
    ASSERT_FALSE(object.isNull()) << "a worker must not delete the object itself";
    // Deferred deletes wait for an event loop, and none is running here. Asking for this event
    // type by name carries them out on the spot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(object.isNull());

    QPointer<CqvZRXThumbnailObj> local = new CqvZRXThumbnailObj(QFileInfo(dir.path()));
    local->release();
    EXPECT_TRUE(local.isNull()) << "on its own thread the last release deletes at once";
}

// Releasing a directory gives up the factory's hold on its objects. The one for a.jpg has no other
// holder and goes, while keepFile() holds the one for b.tif.
TEST(ZRXThumbnailFactory, ReleasingADirectoryLeavesKeptObjectsFindable)
{
    QTemporaryDir dir;
    const QString a = writeSample(dir.path(), QStringLiteral("a.jpg"));
    const QString b = writeSample(dir.path(), QStringLiteral("b.tif"));
    writeSample(dir.path(), QStringLiteral("c.png"));
    writeSample(dir.path(), QStringLiteral("x.tif.part"));
    CqvZRXThumbnailFactory& factory = CqvZRXThumbnailFactory::instance();
    // Preloading makes objects for a.jpg and b.tif, but not for c.png, nor for x.tif.part, where
    // .tif is not the end of the name.
    factory.preloadDirectory(QDir(dir.path()), true);
    ASSERT_NE(factory.find(a), nullptr);
    ASSERT_NE(factory.find(b), nullptr);
    EXPECT_EQ(factory.find(dir.path() + QStringLiteral("/c.png")), nullptr);
    EXPECT_EQ(factory.find(dir.path() + QStringLiteral("/x.tif.part")), nullptr);
    EXPECT_EQ(factory.objectForFile(QFileInfo(a), true), factory.find(a));

    // the loads the preloading queued hold their objects until they are dropped or done
    CqvZRXProcessController& loader = CqvZRXProcessController::instance();
    // Clearing drops the loads that still wait, but one already running has to finish, hence the
    // wait for the loader. Without both, the later check that the object of a.jpg is gone could
    // fail now and then.
    loader.clearLoadQueues();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.isBusy(); }, NqvTestEnv::kPatienceMs));

    factory.keepFile(b);
    QPointer<CqvZRXThumbnailObj> released = factory.find(a);
    QPointer<CqvZRXThumbnailObj> kept = factory.find(b);
    factory.releaseDirectory(QDir(dir.path()));
    EXPECT_TRUE(released.isNull());
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(factory.find(b), kept.data());
    // released again, the group still pairs its reference: no early deletion, no leak
    factory.releaseDirectory(QDir(dir.path()));
    EXPECT_EQ(factory.find(b), kept.data());
    // Looking up a URL without an object gives null and does not create one, unlike
    // objectForFile().
    EXPECT_EQ(factory.objectForUrl(QStringLiteral("file:") + dir.path() + QStringLiteral("/none.jpg")), nullptr);
    EXPECT_EQ(factory.objectForUrl(QStringLiteral("file:") + b), kept.data());
}

// The number of requests goes 1, 2, 2. The factory asks when it makes the object, a direct
// requestLoad() passes on a second request, and after that the factory stays silent because the
// object is already in state 1.
TEST(ZRXThumbnailFactory, ObjectsAskForTheirLoadOnce)
{
    QTemporaryDir dir;
    const QString a = writeSample(dir.path(), QStringLiteral("a.jpg"));
    QList<QPair<CqvZRXThumbnailObj*, bool>> requests;
    CqvZRXThumbnailObj::setLoadRequester(
        [&requests](CqvZRXThumbnailObj* object, bool background) { requests.append({object, background}); });
    CqvZRXThumbnailFactory& factory = CqvZRXThumbnailFactory::instance();
    CqvZRXThumbnailObj* object = factory.objectForFile(QFileInfo(a), false);
    EXPECT_EQ(requests.size(), 1);
    // value(0) gives a default pair on an empty list, so a failed count above does not lead to an
    // access out of range.
    EXPECT_FALSE(requests.value(0).second);
    object->requestLoad(true);
    EXPECT_EQ(object->loadState(), 1);
    factory.objectForFile(QFileInfo(a), true);
    EXPECT_EQ(requests.size(), 2) << "a requested object is not asked for again by the factory";
    // The recorder refers to the local list, so it is taken out before that list goes out of
    // scope.
    CqvZRXThumbnailObj::setLoadRequester({});
    factory.releaseDirectory(QDir(dir.path()));
}

// setDate() gives the thumbnail's time and the argument is the file's. The thumbnail is current
// while the file's time is not later, and equal times count as current.
TEST(ZRXThumbnailObj, AThumbnailIsStaleOnlyWhenItsFileOrALinksTargetChangedAfterIt)
{
    QTemporaryDir dir;
    const QString target = writeSample(dir.path(), QStringLiteral("target.jpg"));
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(target, link));
    const QDateTime made = QDateTime::currentDateTime().addSecs(-3600);
    {
        // setFileTime() needs an open file, and the end of the block closes it before the objects
        // are made.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(made.addSecs(600), QFileDevice::FileModificationTime));
    }

    CqvZRXThumbnailObj plain{QFileInfo(target)};
    EXPECT_TRUE(plain.isUpToDate(made.addSecs(600))) << "no stored date: never made again by the update";
    plain.setDate(made);
    EXPECT_FALSE(plain.isUpToDate(made.addSecs(1)));
    EXPECT_TRUE(plain.isUpToDate(made));
    EXPECT_TRUE(plain.isUpToDate(made.addSecs(-1)));

    // a link is measured against its target, whatever time its own entry shows
    CqvZRXThumbnailObj shortcut{QFileInfo(link)};
    shortcut.setDate(made);
    // The passed time alone would count as current, being 60 seconds before the thumbnail's. The
    // target changed 600 seconds after it, and that decides.
    EXPECT_FALSE(shortcut.isUpToDate(made.addSecs(-60)));
    // One second after the target's change is enough, although the time passed next is almost an
    // hour later.
    shortcut.setDate(made.addSecs(601));
    EXPECT_TRUE(shortcut.isUpToDate(made.addSecs(3600)));

    CqvZRXThumbnailObj folder{QFileInfo(dir.path())};
    folder.setDate(made);
    EXPECT_TRUE(folder.isUpToDate(made.addSecs(3600)));
}

TEST(ZRXThumbnailObj, AThumbnailMadeOfANegativeScanShowsThePositive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("negative.tif"));
    ASSERT_TRUE(NqvTestNegativeScan::write(path));
    std::unique_ptr<CqvZRXThumbnailResult> result(
        CqvImageFileList::instance().loadZRXThumbnail(QStringLiteral("file:") + path, nullptr));
    ASSERT_TRUE(result && result->thumbnail);
    // Read before applyCreatedThumbnail(), so the comparison below rests on the loaded value,
    // whatever that call does with the result.
    const float sourceGamma = result->thumbnail->getHead().getGamma();
    CqvZRXThumbnailObj object{QFileInfo(path)};
    object.applyCreatedThumbnail(*result);
    ASSERT_EQ(object.loadState(), 2);
    // the folder's database keeps the source's gamma beside the shown picture
    EXPECT_FLOAT_EQ(object.bitmapHead().getGamma(), sourceGamma);
    const QImage shown = object.imageCopy();
    ASSERT_FALSE(shown.isNull());
    // the orange film base turns dark, the dense part bright, as in the large preview
    const int base = qGray(shown.pixel(shown.width() / 6, shown.height() / 2));
    // The two samples lie in the middle of the left and the right third of the picture. The margin
    // of 40 grey levels in the check keeps a faint difference from passing as a positive.
    const int dense = qGray(shown.pixel(shown.width() * 5 / 6, shown.height() / 2));
    EXPECT_LT(base + 40, dense) << base << " " << dense;
    EXPECT_TRUE(object.needsSave()) << "the positive is what the folder's database gets";

    // a linear source is shown at the display gamma, and its own gamma is what is kept
    const QString plainPath = dir.filePath(QStringLiteral("linear.jpg"));
    QImage plainImage(64, 48, QImage::Format_RGB32);
    plainImage.fill(QColor(60, 60, 60));
    ASSERT_TRUE(plainImage.save(plainPath, "JPG", 100));
    std::unique_ptr<CqvZRXThumbnailResult> linear(
        CqvImageFileList::instance().loadZRXThumbnail(QStringLiteral("file:") + plainPath, nullptr));
    ASSERT_TRUE(linear && linear->thumbnail);
    // Only the stated gamma changes and the pixels stay near 60. Read as linear they must come out
    // brighter: at a display gamma of 2.2, for example, 60 would become about 132, well above the
    // limit of 90.
    linear->thumbnail->setGamma(1.0f);
    CqvZRXThumbnailObj plain{QFileInfo(plainPath)};
    plain.applyCreatedThumbnail(*linear);
    EXPECT_FLOAT_EQ(plain.bitmapHead().getGamma(), 1.0f);
    EXPECT_GT(qGray(plain.imageCopy().pixel(32, 24)), 90) << "lifted from linear to the display gamma";
}
