#include "Files/qvFile.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileList.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

// The loaders are driven with real files. A held file stands for one whose reading has not
// ended yet: the JPEG reader stops at its start until the test lets it go, which holds that
// loader busy for as long as a case needs, and then finds no picture in it (a file read to a
// premature end). A named pipe would do the same, but the program refuses to read anything
// that is not a plain file.
namespace {

class HeldFiles
{
public:
    static HeldFiles& instance()
    {
        static HeldFiles files;
        return files;
    }
    void hold(const QString& name)
    {
        QMutexLocker locker(&m_mutex);
        m_held.insert(name);
    }
    bool isHeld(const QString& name)
    {
        QMutexLocker locker(&m_mutex);
        return m_held.contains(name);
    }
    // Waits while the file is held; true when it was.
    bool waitWhileHeld(const QString& name)
    {
        QMutexLocker locker(&m_mutex);
        if (!m_held.contains(name)) return false;
        m_reading.insert(name);
        while (m_held.contains(name)) m_released.wait(&m_mutex);
        return true;
    }
    // Lets the loader reading the file go on; false while no loader has reached it yet.
    bool letGo(const QString& name)
    {
        QMutexLocker locker(&m_mutex);
        if (!m_reading.remove(name)) return false;
        m_held.remove(name);
        m_released.wakeAll();
        return true;
    }
    void letAllGo()
    {
        QMutexLocker locker(&m_mutex);
        m_held.clear();
        m_reading.clear();
        m_released.wakeAll();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_released;
    QSet<QString> m_held;
    QSet<QString> m_reading;
};

// The program's JPEG reader, stopping at a held file's start; a held file gives no picture.
class CqvHeldJpegReader : public CqvImageFileJPG
{
public:
    CqvBitmapHead loadImageInformation(CqvFile* file, qint64 offset) override
    {
        m_cut = file && HeldFiles::instance().waitWhileHeld(QFileInfo(file->fileName()).fileName());
        return m_cut ? CqvBitmapHead() : CqvImageFileJPG::loadImageInformation(file, offset);
    }
    CqvBitmapBase* loadThumbnail(CqvFile* file, qint64 offset) override
    {
        return m_cut ? nullptr : CqvImageFileJPG::loadThumbnail(file, offset);
    }
    using CqvImageFileJPG::loadImageInformation;
    using CqvImageFileJPG::loadThumbnail;

private:
    bool m_cut = false;
};
constexpr int kJpegTypeId = 20;

class ZRXProcessController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CqvImageFileList::instance().registerImageFileType(
            kJpegTypeId, new CqvImageFileFactoryBaseT<CqvHeldJpegReader>);
        m_controller.reset(new CqvZRXProcessController);
        m_controller->setLoadFinishedHandler([this](CqvZRXThumbnailObj* object) {
            m_finished << object;
            m_finishedOnGuiThread = m_finishedOnGuiThread && QThread::currentThread() == qApp->thread();
        });
    }

    void TearDown() override
    {
        HeldFiles::instance().letAllGo();
        m_controller.reset();
        for (CqvZRXThumbnailObj* object : qAsConst(m_objects)) object->release();
        CqvZRXThumbnailFactory::instance().clear();
        CqvImageFileList::instance().registerFormats();
    }

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    CqvZRXThumbnailObj* jpeg(const QString& name)
    {
        QImage image(96, 64, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        EXPECT_TRUE(QImageWriter(path(name), "jpg").write(image));
        return object(name);
    }

    // A JPEG that its loader reads only once the test lets it go.
    CqvZRXThumbnailObj* held(const QString& name)
    {
        HeldFiles::instance().hold(name);
        m_held << name;
        return jpeg(name);
    }

    // An object the test holds (its first holder).
    CqvZRXThumbnailObj* object(const QString& name)
    {
        auto* object = new CqvZRXThumbnailObj(QFileInfo(path(name)));
        m_objects << object;
        return object;
    }

    // Ends the reading of a held file; false while no loader has reached it yet.
    static bool letGo(const QString& name) { return HeldFiles::instance().letGo(name); }

    // Ten held objects requested in the foreground, until every loader thread waits on one.
    QList<CqvZRXThumbnailObj*> occupyAllThreads()
    {
        QList<CqvZRXThumbnailObj*> blocked;
        for (int i = 0; i < CqvZRXProcessController::kLoadThreadCount; ++i) {
            blocked << held(QStringLiteral("busy%1.jpg").arg(i));
            m_controller->requestLoad(blocked.last(), false);
        }
        for (CqvZRXThumbnailObj* object : qAsConst(blocked)) EXPECT_TRUE(m_controller->isLoading(object));
        EXPECT_TRUE(m_controller->foregroundQueue().isEmpty());
        return blocked;
    }

    void release(int index)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return letGo(m_held.at(index)); }, NqvTestEnv::kPatienceMs));
    }

    void waitUntilIdle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_controller->isBusy(); }, NqvTestEnv::kPatienceMs));
        QCoreApplication::processEvents();
    }

    QString sql(const QString& statement) const
    {
        return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"), {path(QStringLiteral(".QVX_Thumbs.db")), statement})
            .trimmed();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CqvZRXProcessController> m_controller;
    QList<CqvZRXThumbnailObj*> m_objects;
    QStringList m_held;
    QList<CqvZRXThumbnailObj*> m_finished;
    bool m_finishedOnGuiThread = true;
};

} // namespace

TEST_F(ZRXProcessController, QueuesKeepEachObjectOnceAndServeTheForegroundFirst)
{
    const QList<CqvZRXThumbnailObj*> busy = occupyAllThreads();
    CqvZRXThumbnailObj* a = jpeg(QStringLiteral("a.jpg"));
    CqvZRXThumbnailObj* b = jpeg(QStringLiteral("b.jpg"));
    CqvZRXThumbnailObj* c = jpeg(QStringLiteral("c.jpg"));
    CqvZRXThumbnailObj* neighbour = jpeg(QStringLiteral("n.jpg"));
    QSignalSpy pending(m_controller.get(), &CqvZRXProcessController::signalPendingForegroundCountChanged);

    // listing order, the end of the foreground queue; repeats and a loading object add nothing
    m_controller->requestLoad(neighbour, true);
    m_controller->requestLoad(a, false);
    m_controller->requestLoad(b, false);
    m_controller->requestLoad(a, false);
    m_controller->requestLoad(busy.first(), false);
    // a selection of a queued background object does not move it forward
    m_controller->requestLoad(neighbour, false);
    // a later selection joins behind the folder's objects
    m_controller->requestLoad(c, false);
    EXPECT_EQ(m_controller->foregroundQueue(), (QList<CqvZRXThumbnailObj*> {a, b, c}));
    EXPECT_EQ(m_controller->backgroundQueue(), (QList<CqvZRXThumbnailObj*> {neighbour}));
    EXPECT_EQ(m_controller->pendingForegroundCount(), 13);
    EXPECT_EQ(a->useCount(), 1) << "one reference for the one queue entry";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pending.isEmpty() && pending.last().at(0).toInt() == 13; }, NqvTestEnv::kPatienceMs));

    // One thread freed serves the foreground in order before the older background entry; the
    // other nine still wait, so its loads come one after the other.
    release(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_finished.size() == 5; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(m_finished, (QList<CqvZRXThumbnailObj*> {busy.first(), a, b, c, neighbour}));

    for (int i = 1; i < busy.size(); ++i) release(i);
    waitUntilIdle();
    for (CqvZRXThumbnailObj* object : {a, b, c, neighbour}) {
        EXPECT_EQ(object->loadState(), 2) << object->filePath().toStdString();
        EXPECT_EQ(object->originalWidth(), 96);
    }
    // an unfinished read gives no image: failed, not loaded
    for (CqvZRXThumbnailObj* object : busy) EXPECT_EQ(object->loadState(), 3);
    EXPECT_EQ(m_finished.size(), 14);
    EXPECT_TRUE(m_finishedOnGuiThread);
    EXPECT_EQ(m_controller->pendingForegroundCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(pending.last().at(0).toInt(), 0);
    // created thumbnails were written back
    EXPECT_TRUE(QTest::qWaitFor([&] { return sql(QStringLiteral("SELECT count(*) FROM ZRXThumbnailImage")) == "4"; }, NqvTestEnv::kPatienceMs));
}

TEST_F(ZRXProcessController, AnObjectDroppedWhileQueuedIsDeletedAtItsTurnAndNotLoaded)
{
    const QList<CqvZRXThumbnailObj*> busy = occupyAllThreads();
    CqvZRXThumbnailObj* dropped = jpeg(QStringLiteral("dropped.jpg"));
    CqvZRXThumbnailObj* neighbour = jpeg(QStringLiteral("neighbour.jpg"));
    m_controller->requestLoad(dropped, false);
    m_controller->requestLoad(neighbour, true);
    QPointer<CqvZRXThumbnailObj> watch(dropped);
    m_objects.removeOne(dropped);
    dropped->release(); // the factory lets go: the queue entry holds the last reference
    ASSERT_TRUE(watch);

    release(0);
    // after the dropped foreground entry the background entry is taken
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return neighbour->loadState() == 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(m_finished.contains(dropped));
    for (int i = 1; i < busy.size(); ++i) release(i);
    waitUntilIdle();
}

TEST_F(ZRXProcessController, ClearingTheQueuesResetsAndReleasesWhatWaited)
{
    const QList<CqvZRXThumbnailObj*> busy = occupyAllThreads();
    CqvZRXThumbnailObj* a = jpeg(QStringLiteral("a.jpg"));
    CqvZRXThumbnailObj* b = jpeg(QStringLiteral("b.jpg"));
    a->requestLoad(false); // the object's own request: state 1, through the controller
    m_controller->requestLoad(b, true);
    EXPECT_EQ(a->loadState(), 1);
    EXPECT_EQ(m_controller->foregroundQueue(), (QList<CqvZRXThumbnailObj*> {a}));
    m_controller->clearLoadQueues();
    EXPECT_TRUE(m_controller->foregroundQueue().isEmpty());
    EXPECT_TRUE(m_controller->backgroundQueue().isEmpty());
    EXPECT_EQ(a->loadState(), 0);
    EXPECT_EQ(a->useCount(), 0);
    EXPECT_EQ(b->useCount(), 0);
    for (int i = 0; i < busy.size(); ++i) release(i);
    waitUntilIdle();
    EXPECT_EQ(a->loadState(), 0) << "a dropped object is not loaded";
}

TEST_F(ZRXProcessController, AnUnreadableFileFailsOnceAndIsNotQueuedAgainByThePreloading)
{
    ASSERT_TRUE(NqvTestEnv::writeFile(path(QStringLiteral("broken.jpg")), QByteArray("\xFF\xD8\xFF\xE0 not a JPEG", 16)));
    const QFileInfo info(path(QStringLiteral("broken.jpg")));
    CqvZRXThumbnailFactory& factory = CqvZRXThumbnailFactory::instance();
    CqvZRXThumbnailObj* broken = factory.objectForFile(info, true);
    ASSERT_TRUE(broken);
    waitUntilIdle();
    EXPECT_EQ(broken->loadState(), 3);
    EXPECT_EQ(m_finished, (QList<CqvZRXThumbnailObj*> {broken}));

    // the neighbourhood preloading asks again: nothing is queued
    EXPECT_EQ(factory.objectForFile(info, true), broken);
    factory.preloadDirectory(QDir(m_dir.path()), true);
    EXPECT_TRUE(m_controller->backgroundQueue().isEmpty());
    EXPECT_FALSE(m_controller->isLoading(broken));
    waitUntilIdle();
    EXPECT_EQ(m_finished.size(), 1);
    // a selection asks for it again
    broken->requestLoad(false);
    waitUntilIdle();
    EXPECT_EQ(m_finished.size(), 2);
    EXPECT_EQ(broken->loadState(), 3);
}

TEST_F(ZRXProcessController, ShutdownDropsPendingLoadsAndWritesPendingSaves)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) GTEST_SKIP() << "sqlite3 is not installed";
    const QList<CqvZRXThumbnailObj*> busy = occupyAllThreads();
    CqvZRXThumbnailObj* waiting = jpeg(QStringLiteral("waiting.jpg"));
    m_controller->requestLoad(waiting, false);
    QList<CqvZRXThumbnailObj*> rated;
    for (int i = 0; i < 6; ++i) {
        rated << jpeg(QStringLiteral("rated%1.jpg").arg(i));
        rated.last()->setVoting(i % 5);
        rated.last()->setColor(1 + i % 5);
        m_controller->queueSave(rated.last());
        m_controller->queueSave(rated.last()); // twice: saved once, one reference
    }
    // The busy loaders' reads end a little later, while shutdown waits for them; a loader that
    // had not reached its held file yet stops at the cancel flag instead.
    std::atomic<bool> shutDown {false};
    std::thread ender([this, &shutDown] {
        QThread::msleep(200);
        while (!shutDown) {
            for (const QString& name : qAsConst(m_held)) letGo(name);
            QThread::msleep(10);
        }
    });
    m_controller->shutdown();
    shutDown = true;
    ender.join();

    EXPECT_TRUE(m_controller->isShuttingDown());
    EXPECT_EQ(waiting->loadState(), 0) << "a pending load is dropped";
    EXPECT_FALSE(m_controller->isBusy());
    for (CqvZRXThumbnailObj* object : qAsConst(rated)) {
        EXPECT_FALSE(object->needsSave());
        EXPECT_EQ(object->useCount(), 0);
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM ZRXThumbnailAttributes")), "6");
    EXPECT_EQ(sql(QStringLiteral(
                  "SELECT trim(ZRXVoting), trim(ZRXColor) FROM ZRXThumbnailAttributes WHERE name = 'rated3.jpg'")),
        "3|4");
    // after shutdown nothing is queued any more
    m_controller->requestLoad(waiting, false);
    EXPECT_TRUE(m_controller->foregroundQueue().isEmpty());
}

namespace {
// Waits for a condition without handling events, so that what loader threads hand to the GUI
// thread stays undelivered meanwhile.
template<class F>
bool waitWithoutEvents(F condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        QThread::msleep(5);
    }
    return condition();
}
} // namespace

TEST_F(ZRXProcessController, AnObjectDoneOnAThreadThatWentOnIsNotQueuedAgainBeforeItsFinishIsHandled)
{
    const QList<CqvZRXThumbnailObj*> busy = occupyAllThreads();
    CqvZRXThumbnailObj* done = jpeg(QStringLiteral("done.jpg"));
    CqvZRXThumbnailObj* holder = held(QStringLiteral("holder.jpg"));
    m_controller->requestLoad(done, false);
    m_controller->requestLoad(holder, false);

    // the first thread fails its held file, loads `done` and waits on `holder`; no event runs, so
    // neither finish has reached the GUI thread
    ASSERT_TRUE(waitWithoutEvents([&] { return letGo(m_held.first()); }));
    ASSERT_TRUE(waitWithoutEvents([&] { return m_controller->isLoading(holder); }));
    EXPECT_EQ(done->loadState(), 2);
    EXPECT_TRUE(m_finished.isEmpty());
    EXPECT_TRUE(m_controller->isLoading(done));
    EXPECT_TRUE(m_controller->isLoading(busy.first()));
    EXPECT_EQ(m_controller->pendingForegroundCount(), 12) << "nine waiting, the holder and the two undelivered";

    // a request meanwhile, as the views make for a thumbnail they show, adds nothing
    m_controller->requestLoad(done, false);
    m_controller->requestLoad(busy.first(), false);
    EXPECT_TRUE(m_controller->foregroundQueue().isEmpty());

    // the first held file has been read to its end already
    for (const QString& name : m_held.mid(1)) EXPECT_TRUE(QTest::qWaitFor([&] { return letGo(name); }, NqvTestEnv::kPatienceMs));
    waitUntilIdle();
    EXPECT_EQ(m_finished.count(done), 1) << "one load, one finish";
    EXPECT_EQ(m_finished.count(busy.first()), 1);
    EXPECT_EQ(m_finished.size(), 12);
    EXPECT_EQ(m_controller->pendingForegroundCount(), 0);
}

TEST_F(ZRXProcessController, ThumbnailsAskedForAgainWhileTheThreadsGoOnAreEachLoadedOnce)
{
    QList<CqvZRXThumbnailObj*> objects;
    for (int i = 0; i < 150; ++i) objects << jpeg(QStringLiteral("f%1.jpg").arg(i));
    for (CqvZRXThumbnailObj* object : qAsConst(objects)) object->requestLoad(false);
    // as a view painting its rows asks for every thumbnail not loaded yet, over and over
    for (int round = 0; round < 100000 && m_controller->isBusy(); ++round) {
        for (CqvZRXThumbnailObj* object : qAsConst(objects))
            if (object->loadState() != 2) object->requestLoad(false);
        if (round % 16 == 0) QCoreApplication::processEvents();
    }
    waitUntilIdle();
    for (CqvZRXThumbnailObj* object : qAsConst(objects)) {
        EXPECT_EQ(object->loadState(), 2) << object->filePath().toStdString();
        EXPECT_EQ(m_finished.count(object), 1) << object->filePath().toStdString();
    }
}
