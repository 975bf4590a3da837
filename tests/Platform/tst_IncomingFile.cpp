#include "Platform/qvIncomingFile.h"
#include "qvTestEnv.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
// A writer of another process that keeps the file open until its standard input closes.
class CqvHoldingWriter
{
public:
    explicit CqvHoldingWriter(const QString& path)
    {
        mProcess.start("python3", {"-c",
                                      "import sys\n"
                                      "f = open(sys.argv[1], 'ab')\n"
                                      "f.write(b'more'); f.flush()\n"
                                      "print('open', flush=True)\n"
                                      "sys.stdin.read()\n",
                                      path});
        started = mProcess.waitForStarted(10000) && mProcess.waitForReadyRead(10000);
    }
    void close()
    {
        mProcess.closeWriteChannel();
        mProcess.waitForFinished(10000);
    }
    ~CqvHoldingWriter() { close(); }
    bool started = false;

private:
    QProcess mProcess;
};
} // namespace

TEST(IncomingFile, AWriterOfAnotherProcessKeepsTheFileIncomplete)
{
    if (!NqvTestEnv::hasTool("python3")) GTEST_SKIP() << "python3 is needed";
    QTemporaryDir dir;
    const QString path = dir.filePath("scan.tif");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "bytes"));
    CqvIncomingFile file(path);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.writers(), CqvIncomingFile::EqvWriters::kNone);
    {
        CqvHoldingWriter writer(path);
        ASSERT_TRUE(writer.started);
        EXPECT_EQ(file.writers(), CqvIncomingFile::EqvWriters::kSome);
        // the wait gives up only when told to while the writer holds the file
        int asked = 0;
        EXPECT_EQ(file.waitUntilComplete(0, [&] { return ++asked > 5; }, nullptr), CqvIncomingFile::EqvWait::kStopped);
        writer.close();
    }
    EXPECT_EQ(file.waitUntilComplete(60000, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kComplete);
    EXPECT_EQ(file.size(), 9);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(file.waitUntilComplete(0, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kGone);
}

// What was taken is what is copied; a name that names another file, or the same file with other
// bytes, is neither moved nor removed.
TEST(IncomingFile, AReplacedOrChangedFileIsNeitherMovedNorRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.tif");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "old picture"));
    CqvIncomingFile file(path);
    ASSERT_EQ(file.waitUntilComplete(0, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kComplete);
    EXPECT_TRUE(file.isUnchanged());

    const QString staged = dir.filePath("staged");
    ASSERT_TRUE(NqvTestEnv::writeFile(staged, "replacement"));
    ASSERT_EQ(::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_FALSE(file.isUnchanged());
    EXPECT_FALSE(file.moveTo(dir.filePath("archived.tif")));
    EXPECT_FALSE(file.removeIfUnchanged());
    EXPECT_EQ(NqvTestEnv::readFile(path), "replacement");
    ASSERT_TRUE(file.copyTo(dir.filePath("copy.tif")));
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("copy.tif")), "old picture");
    // a reader of the held file reads the old bytes too
    EXPECT_EQ(NqvTestEnv::readFile(file.readPath()), "old picture");

    CqvIncomingFile same(path);
    ASSERT_TRUE(same.open());
    QFile append(path);
    ASSERT_TRUE(append.open(QIODevice::Append));
    append.write(" and more");
    append.close();
    EXPECT_FALSE(same.removeIfUnchanged());
    EXPECT_TRUE(QFileInfo::exists(path));

    CqvIncomingFile kept(path);
    ASSERT_TRUE(kept.open());
    ASSERT_TRUE(kept.moveTo(dir.filePath("archived.tif")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("archived.tif")), "replacement and more");
}

// A taken file rewritten in place right after the take must count as changed, and one only
// given a new time as intact. The file is large enough for its checksum to be made in pieces
// side by side, and each megabyte holds other bytes: a change anywhere, and two parts trading
// places (which leaves every piece's own checksum as it was), must be seen.
TEST(IncomingFile, ARewriteRightAfterTheTakeIsSeenAndANewTimeAloneIsNot)
{
    constexpr int kMiB = 1 << 20;
    struct SqvCase
    {
        const char* what;
        // the bytes written over the file's own at `at`, or none; or two ranges of `length`
        // bytes that trade places
        qint64 at;
        QByteArray bytes;
        qint64 swapWith;
        qint64 length;
    };
    const SqvCase cases[] = {
        {"new time only", 0, {}, -1, 0},
        {"its last bytes rewritten", 19 * kMiB - 4, "bbbb", -1, 0},
        {"its first byte rewritten", 0, "z", -1, 0},
        {"a byte in the middle rewritten", 9 * kMiB + 12345, "z", -1, 0},
        {"two parts trading places", 0, {}, 8 * kMiB, 4 * kMiB},
        {"two neighbouring megabytes trading places", 4 * kMiB, {}, 5 * kMiB, kMiB},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool rewrite = !c.bytes.isEmpty() || c.swapWith >= 0;
        QTemporaryDir dir;
        const QString path = dir.filePath("a.tif");
        // 19 MiB: a short last piece after whole ones.
        QByteArray bytes(19 * kMiB, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i / kMiB);
        ASSERT_TRUE(NqvTestEnv::writeFile(path, bytes));
        CqvIncomingFile file(path);
        ASSERT_EQ(file.waitUntilComplete(0, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kComplete);
        ASSERT_TRUE(file.isHeldIntact());
        QByteArray changed = bytes;
        if (!c.bytes.isEmpty()) changed.replace(int(c.at), c.bytes.size(), c.bytes);
        if (c.swapWith >= 0) {
            const QByteArray first = bytes.mid(int(c.at), int(c.length));
            changed.replace(int(c.at), int(c.length), bytes.mid(int(c.swapWith), int(c.length)));
            changed.replace(int(c.swapWith), int(c.length), first);
        }
        ASSERT_EQ(changed.size(), bytes.size());
        ASSERT_EQ(changed != bytes, rewrite);
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        if (rewrite) ASSERT_EQ(touched.write(changed), changed.size());
        ASSERT_TRUE(touched.flush());
        ASSERT_TRUE(touched.setFileTime(
            QFileInfo(path).lastModified().addSecs(120), QFileDevice::FileModificationTime));
        touched.close();
        EXPECT_EQ(file.isHeldIntact(), !rewrite);
        EXPECT_EQ(file.copyTo(dir.filePath("copy.tif")), !rewrite);
        EXPECT_EQ(file.moveTo(dir.filePath("archived.tif")), !rewrite);
        EXPECT_EQ(QFileInfo::exists(path), rewrite);
        if (!rewrite) EXPECT_EQ(NqvTestEnv::readFile(dir.filePath("copy.tif")), bytes);
    }
}

// A job's file read ahead comes into the system's cache while nothing waits for it; a link is
// not followed, and a FIFO under the name holds nobody up.
TEST(IncomingFile, AFileReadAheadComesIntoTheCacheButNotThroughALinkOrAFifo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("picture.tif"), behindLink = dir.filePath("behind.tif");
    for (const QString& path : {file, behindLink}) {
        // Larger than a disk's read-ahead window, which is all the system reads for one request.
        ASSERT_TRUE(NqvTestEnv::writeFile(path, QByteArray(40 << 20, 'p')));
        if (!NqvTestEnv::dropFromCache(path)) GTEST_SKIP() << "the file system keeps written files cached";
    }
    const QString link = dir.filePath("link.tif");
    ASSERT_TRUE(QFile::link(behindLink, link));
    const QString fifo = dir.filePath("pipe.tif");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    CqvIncomingFile::readAhead(fifo);
    CqvIncomingFile::readAhead(link);
    CqvIncomingFile::readAhead(file);
    const qint64 pages = NqvTestEnv::pagesOf(file);
    QElapsedTimer waited;
    waited.start();
    while (NqvTestEnv::cachedPages(file) < pages && waited.elapsed() < NqvTestEnv::kPatienceMs) QThread::msleep(5);
    EXPECT_EQ(NqvTestEnv::cachedPages(file), pages);
    EXPECT_EQ(NqvTestEnv::cachedPages(behindLink), 0) << "read through the link";
}

TEST(IncomingFile, LinksAndFifosAreNotTaken)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.tif");
    ASSERT_TRUE(NqvTestEnv::writeFile(target, "x"));
    const QString link = dir.filePath("link.tif");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(CqvIncomingFile(link).open());
    EXPECT_EQ(CqvIncomingFile(link).waitUntilComplete(0, [] { return false; }, nullptr),
        CqvIncomingFile::EqvWait::kGone);
    const QString fifo = dir.filePath("pipe.tif");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(CqvIncomingFile(fifo).open());
}

// Where no lease can be had (here: another user's file without the right to lease it, as on a
// shared folder), a writer seen at work is waited for until it closes the file, also through a
// pause longer than the quiet period, and a file last written long ago is taken at once. The
// test runs itself again without the lease capability.
TEST(IncomingFile, WithoutLeasesAWriterSeenAtWorkIsWaitedForUntilItCloses)
{
    if (qEnvironmentVariableIsSet("QV_TEST_WITHOUT_LEASES")) {
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const QString quiet = dir.filePath("quiet.tif");
        ASSERT_TRUE(NqvTestEnv::writeFile(quiet, "old bytes"));
        ASSERT_EQ(::chown(QFile::encodeName(quiet).constData(), 65534, 65534), 0);
        const QByteArray encoded = QFile::encodeName(quiet);
        const struct timeval anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimes(encoded.constData(), anHourAgo), 0);
        CqvIncomingFile old(quiet);
        ASSERT_TRUE(old.open());
        ASSERT_EQ(old.writers(), CqvIncomingFile::EqvWriters::kUnknown);
        EXPECT_EQ(old.waitUntilComplete(60000, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kComplete);

        const QString slow = dir.filePath("slow.tif");
        QProcess writer;
        writer.start("python3", {"-c",
                                    "import os, sys, time\n"
                                    "f = open(sys.argv[1], 'wb')\n"
                                    "os.chown(sys.argv[1], 65534, 65534)\n"
                                    "print('open', flush=True)\n"
                                    "time.sleep(0.3)\n"
                                    "for _ in range(5):\n"
                                    "    f.write(b'x' * 1000); f.flush(); time.sleep(0.05)\n"
                                    "time.sleep(1.5)\n"
                                    "f.write(b'y' * 1000); f.close()\n",
                                    slow});
        ASSERT_TRUE(writer.waitForStarted(NqvTestEnv::kPatienceMs) && writer.waitForReadyRead(NqvTestEnv::kPatienceMs));
        CqvIncomingFile file(slow);
        EXPECT_EQ(file.waitUntilComplete(500, [] { return false; }, nullptr), CqvIncomingFile::EqvWait::kComplete);
        EXPECT_EQ(file.size(), 6000);
        EXPECT_EQ(file.writers(), CqvIncomingFile::EqvWriters::kUnknown);
        writer.waitForFinished(10000);
        return;
    }
    if (::geteuid() != 0 || !NqvTestEnv::hasTool("setpriv") || !NqvTestEnv::hasTool("python3"))
        GTEST_SKIP() << "needs root, setpriv and python3 to run without the lease capability";
    QProcess inner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QV_TEST_WITHOUT_LEASES", "1");
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start("setpriv", {"--bounding-set", "-lease", "--inh-caps", "-lease", QFile::symLinkTarget("/proc/self/exe"),
                               "--gtest_filter=IncomingFile.WithoutLeasesAWriterSeenAtWorkIsWaitedForUntilItCloses"});
    ASSERT_TRUE(inner.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(inner.readAll());
    EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
