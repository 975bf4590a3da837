/*
 * Checks reading, writing and seeking on CqvFile objects, and the static helpers for file names,
 * folders, backups and renaming. Objects for real files come from the path list singleton, which
 * builds them from a "file:" path; the write error test uses CqvFileFS directly on a device that
 * is always full. CqvFileSD stands for an object with no device behind it. The tests that create
 * files do so in temporary directories of their own.
 */
#include "Files/qvFile.h"
#include "Files/qvFileFS.h"
#include "Files/qvFilePathList.h"
#include "Files/qvFileSD.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {
// The path list hands out a raw pointer; the unique_ptr owns it, and destroying the object also
// closes the file.
std::unique_ptr<CqvFile> fileObject(const QString& path)
{
    return std::unique_ptr<CqvFile>(CqvSingleton<CqvFilePathList>::instance().createFilePath("file:" + path));
}
} // namespace

TEST(File, SeekIsClampedIntoTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.path() + "/f", QByteArray(100, 'a')));
    auto file = fileObject(dir.path() + "/f");
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    // The first seek sets the start, the second is the one under test. Whence 0 counts from the
    // beginning, 1 from the current position and 2 from the end, so -10 from the end of 100 bytes
    // gives 90, and 50 - 80 is raised to 0. An unknown whence such as 7 leaves the position at 10.
    // In the last case 60 plus the offset does not fit into a qint64, and the result must still be
    // 100.
    const struct
    {
        qint64 start, offset;
        int whence;
        qint64 expected;
    } cases[] = {{0, -10, 2, 90}, {0, 5, 2, 100}, {0, 0, 2, 100}, {50, -5, 0, 0}, {50, 200, 1, 100},
        {50, -80, 1, 0}, {50, 20, 0, 20}, {0, -500, 2, 0}, {10, 3, 7, 10},
        {60, std::numeric_limits<qint64>::max(), 1, 100}};
    for (const auto& c : cases) {
        file->seek(c.start, 0);
        EXPECT_EQ(file->seek(c.offset, c.whence), c.expected) << c.offset << " " << c.whence;
        EXPECT_EQ(file->pos(), c.expected);
    }
}

TEST(File, MultiByteReadersFollowTheByteOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(
        NqvTestEnv::writeFile(dir.path() + "/f", QByteArray::fromHex("1234567890abcdef0102030405060708")));
    auto file = fileObject(dir.path() + "/f");
    // A closed file refuses a new byte order and stays little-endian.
    EXPECT_FALSE(file->setByteOrder(CqvFile::kByteOrderBig));
    EXPECT_EQ(file->getByteOrder(), CqvFile::kByteOrderLittle);
    EXPECT_EQ(file->readUInt16(), 0); // not open
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    // An unknown order is refused as well and the old one stays, so bytes 12 34 read as 0x3412.
    EXPECT_FALSE(file->setByteOrder(0x4d58)); // "MX"
    EXPECT_EQ(file->readUInt16(), 0x3412);
    file->seek(0, 0);
    ASSERT_TRUE(file->setByteOrder(CqvFile::kByteOrderBig));
    EXPECT_EQ(file->readUInt16(), 0x1234);
    // The argument holds for this one read; the next call follows the big-endian order of the file
    // again. Reads of 2, 2, 4 and 8 bytes use up all 16.
    EXPECT_EQ(file->readUInt16(CqvFile::kByteOrderLittle), 0x7856);
    EXPECT_EQ(file->readUInt32(), 0x90abcdefu);
    EXPECT_EQ(file->readUInt64(), 0x0102030405060708ull);
    // Past the end: nothing left to read.
    EXPECT_EQ(file->readUInt32(), 0u);
    // A failed read gives 0, the same as a stored zero, so the value alone does not tell the end
    // of the file.
    EXPECT_EQ(file->readUInt8(), 0);
}

TEST(File, ReadAndWriteOnlyInTheirModes)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f";
    auto file = fileObject(path);
    char buffer[4];
    // A closed file answers reads and writes with -1, and so does an open one when the mode does
    // not fit.
    EXPECT_EQ(file->write(QByteArray("abc")), -1);
    EXPECT_EQ(file->read(buffer, 4), -1);
    ASSERT_TRUE(file->open(QIODevice::WriteOnly));
    EXPECT_EQ(file->write(QByteArray("abcdef")), 6);
    EXPECT_EQ(file->write("gh", 2), 2);
    // A negative length or a null pointer is refused and writes nothing; that is why the size
    // below is 6 + 2 = 8.
    EXPECT_EQ(file->write("gh", -1), -1);
    EXPECT_EQ(file->write(nullptr, 3), -1);
    EXPECT_EQ(file->read(buffer, 4), -1);
    EXPECT_TRUE(file->readAll().isEmpty());
    EXPECT_TRUE(file->flush());
    file->close();
    EXPECT_FALSE(file->isOpen());
    EXPECT_EQ(file->size(), 8);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(file->read(buffer, -2), -1);
    EXPECT_EQ(file->read(nullptr, 2), -1);
    EXPECT_EQ(file->read(buffer, 4), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "abcd");
    // readAll continues at the current position, behind the four bytes already read.
    EXPECT_EQ(file->readAll(), "efgh");
    EXPECT_TRUE(file->atEnd());
    EXPECT_EQ(file->write("x", 1), -1);
}

TEST(File, AppendKeepsEarlierBytes)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f";
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "first\n"));
    auto file = fileObject(path);
    ASSERT_TRUE(file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text));
    EXPECT_EQ(file->write(QByteArray("second\n")), 7);
    file.reset(); // deleting the object closes the file
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "first\nsecond\n");
    file = fileObject(path);
    // Without Append, opening for writing empties the file.
    ASSERT_TRUE(file->open(QIODevice::WriteOnly | QIODevice::Text));
    EXPECT_EQ(file->size(), 0);
}

TEST(File, FailedWritesAreReported)
{
    // This Linux device can be opened, but writing to it fails as on a full disk.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    CqvFileFS small;
    small.QFile::setFileName("/dev/full");
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    // One byte only goes into the QFile buffer, so the error does not show before the flush. The
    // megabyte below is larger than the buffer, and there the write itself fails.
    small.write("x", 1);
    EXPECT_FALSE(small.flush());
    CqvFileFS large;
    large.QFile::setFileName("/dev/full");
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    EXPECT_EQ(large.write(QByteArray(1 << 20, 'x')), -1);
}

TEST(File, ScannerObjectYieldsNothing)
{
    CqvFileSD file;
    EXPECT_EQ(file.getDevice(), nullptr);
    EXPECT_FALSE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.size(), 0);
    EXPECT_TRUE(file.readAll().isEmpty());
    EXPECT_EQ(file.readUInt32(), 0u);
}

TEST(File, FileNameValidation)
{
    // The limit is 200 characters, and separators and colons are refused. An empty name counts as
    // valid, so a caller that needs a name has to check for that itself.
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {{QString(200, 'a'), true}, {QString(201, 'a'), false}, {"a:b/c.tif", false}, {"a/b", false},
        {"a\\b", false}, {"scan 01.tif", true}, {"", true}};
    for (const auto& c : cases) EXPECT_EQ(CqvFile::isValidFilename(c.name), c.valid) << c.name.toStdString();
}

TEST(File, FolderWritabilityProbe)
{
    QTemporaryDir dir;
    // Kept to show at the end that the probe does not change the working directory of the process.
    const QString cwd = QDir::currentPath();
    EXPECT_TRUE(CqvFile::isFolderWritable(dir.path()));
    EXPECT_FALSE(QFile::exists(dir.path() + "/validname"));
    EXPECT_FALSE(CqvFile::isFolderWritable(""));
    EXPECT_FALSE(CqvFile::isFolderWritable(dir.path() + "/missing"));
    // A user's file may already have a name the probe could use; its four bytes must survive.
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.path() + "/validname", "keep"));
    EXPECT_TRUE(CqvFile::isFolderWritable(dir.path()));
    EXPECT_EQ(QFileInfo(dir.path() + "/validname").size(), 4);
    // A link planted under a probe name known in advance must not make a file elsewhere, and
    // the probe leaves nothing behind.
    QTemporaryDir elsewhere;
    QFile::remove(dir.path() + "/validname");
    // The link's target does not exist, so opening the link for writing would create it in the
    // other directory.
    ASSERT_TRUE(QFile::link(elsewhere.path() + "/made", dir.path() + "/validname"));
    EXPECT_TRUE(CqvFile::isFolderWritable(dir.path()));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/made"));
    // The System flag is needed because Qt lists a broken link only with it.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList({"validname"}));
    EXPECT_EQ(QDir::currentPath(), cwd);
    // Permission bits do not stop root, so the locked folder can be tested only as another user.
    if (geteuid() != 0) {
        const QString locked = dir.path() + "/locked";
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(CqvFile::isFolderWritable(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(File, TextBackupAndRename)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/t.xml";
    // The explicit length of 7 keeps the zero byte and what follows it in the file. Reading as
    // text ends at that zero, while the backup below must hold all seven bytes.
    ASSERT_TRUE(NqvTestEnv::writeFile(path, QByteArray("abc\0def", 7)));
    EXPECT_EQ(CqvFile::readTextFile(path), "abc");
    EXPECT_TRUE(CqvFile::readTextFile(dir.path() + "/missing").isNull());
    // A bound the caller gives counts the file's bytes, also those after the zero byte.
    EXPECT_EQ(CqvFile::readTextFile(path, 7), "abc");
    // A file above the bound gives a null string, as a missing file does, and not a shortened
    // text.
    EXPECT_TRUE(CqvFile::readTextFile(path, 6).isNull());

    // An older backup is there on purpose: createBackup has to replace it.
    ASSERT_TRUE(NqvTestEnv::writeFile(path + ".bak", "older"));
    CqvFile::createBackup(path);
    EXPECT_EQ(NqvTestEnv::readFile(path + ".bak"), QByteArray("abc\0def", 7));
    // The file itself stays until the new version replaces it, so a write that fails loses nothing.
    EXPECT_EQ(NqvTestEnv::readFile(path), QByteArray("abc\0def", 7));
    ASSERT_TRUE(QFile::remove(path));
    CqvFile::createBackup(path); // nothing to keep: the backup stays
    EXPECT_EQ(QFileInfo(path + ".bak").size(), 7);

    ASSERT_TRUE(NqvTestEnv::writeFile(dir.path() + "/a.TIF", "img"));
    // A change of case alone must work as a rename.
    EXPECT_TRUE(CqvFile::renameFile(dir.path() + "/a.TIF", dir.path() + "/a.tif"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/a.tif"));
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.path() + "/b.tif", "other"));
    // An existing target is not overwritten, and the source keeps its name.
    EXPECT_FALSE(CqvFile::renameFile(dir.path() + "/a.tif", dir.path() + "/b.tif"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/a.tif"));
}
