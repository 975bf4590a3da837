#include "Platform/qvIncomingFile.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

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
