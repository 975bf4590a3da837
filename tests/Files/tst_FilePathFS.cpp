/*
 * Tests how paths under the "file:" scheme are listed, opened and described, using real folders in
 * a temporary directory. FileSystemFolder builds a folder of ordinary and awkward entries, and the
 * tests compare what the registry's synchronous calls return with what a CqvFilePathFS sends by
 * signal. The two ways name a link differently, so each has its own expected list. The remaining
 * tests cover the bare scheme, paths that lack the scheme, and the walk through profile folders.
 * CqvLogCapture objects check the messages, and their place in the code decides which calls they
 * cover.
 */
#include "Colour/qvEngineList.h"
#include "Files/qvFileFS.h"
#include "Files/qvFilePathFS.h"
#include "Files/qvFilePathList.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QFileIconProvider>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {
CqvFilePathList& registry()
{
    return CqvSingleton<CqvFilePathList>::instance();
}

// The whole list of one asynchronous listing.
qvFileInfoList listAsynchronously(const QString& path, bool files)
{
    // The spy is attached before the listing starts, so no list can slip past it.
    // QSignalSpy::wait() looks for a further emission, which is why it runs only while none has
    // arrived.
    CqvFilePathFS kind;
    QSignalSpy spy(&kind, files ? &CqvFilePathBase::signalFileList : &CqvFilePathBase::signalDirectoryList);
    if (files)
        kind.startFileListing(path);
    else
        kind.startDirectoryListing(path);
    if (spy.isEmpty()) spy.wait(NqvTestEnv::kPatienceMs);
    // A listing that never reports within the patience time yields an empty list too, the same
    // value as an empty folder.
    return spy.isEmpty() ? qvFileInfoList() : spy.at(0).at(0).value<qvFileInfoList>();
}

QStringList pairTexts(const CqvFilePathBase::PathList& list)
{
    QStringList texts;
    for (const auto& entry : list) texts << entry.first + " | " + entry.second;
    return texts;
}

QStringList recordTexts(const qvFileInfoList& list)
{
    QStringList texts;
    for (const auto& entry : list) texts << entry.first + " | " + entry.second.name;
    return texts;
}

// QIcon has no comparison of its own, so both icons are rendered at 32 pixels and compared as
// images.
bool sameIcon(const QIcon& a, const QIcon& b)
{
    return a.pixmap(32).toImage() == b.pixmap(32).toImage();
}

// b.TIF, a.jpg, sub/, .hidden, a FIFO, link.tif -> ../target/x.tif, a dangling link, a loop of two
// links and a name holding the byte 0xFF.
class FileSystemFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path() + "/folder";
        target = dir.path() + "/target/x.tif";
        QDir().mkpath(root + "/sub");
        QDir().mkpath(dir.path() + "/target");
        for (const char* name : {"/b.TIF", "/a.jpg", "/.hidden"})
            ASSERT_TRUE(NqvTestEnv::writeFile(root + name, "1234"));
        ASSERT_TRUE(NqvTestEnv::writeFile(target, "123456"));
        const QByteArray folder = QFile::encodeName(root);
        ASSERT_EQ(::mkfifo(folder + "/fifo", 0600), 0);
        ASSERT_EQ(::symlink("../target/x.tif", folder + "/link.tif"), 0);
        ASSERT_EQ(::symlink("missing.tif", folder + "/dangling.tif"), 0);
        ASSERT_EQ(::symlink("loop2.tif", folder + "/loop1.tif"), 0);
        ASSERT_EQ(::symlink("loop1.tif", folder + "/loop2.tif"), 0);
        // The name goes through the POSIX call as raw bytes, because 0xFF is never valid in UTF-8
        // and a QString could not carry it through to the disk unchanged.
        const int fd = ::open(folder + "/bad\xff.tif", O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // QDir cannot remove a name that it cannot encode again
    void TearDown() override { ::unlink(QFile::encodeName(root) + "/bad\xff.tif"); }
    QTemporaryDir dir;
    QString root;
    QString target;
};
} // namespace

TEST_F(FileSystemFolder, ListingsLeaveOutWhatDoesNotOpenAsListed)
{
    const QString path = "file:" + root;
    // A link is listed with the path of its target but keeps its own name, link.tif. The hidden
    // file, the folder, the FIFO, the dangling link and the loop do not appear.
    const QStringList files {"file:" + root + "/a.jpg | a.jpg", "file:" + root + "/b.TIF | b.TIF",
        "file:" + target + " | link.tif"};
    // The signalled records take the name from the target instead, so the same link shows up as
    // x.tif.
    const QStringList filesAsync {
        "file:" + root + "/a.jpg | a.jpg", "file:" + root + "/b.TIF | b.TIF", "file:" + target + " | x.tif"};
    const QStringList folders {"file:" + root + "/sub | sub"};
    // The count is 1 for file and folder listings alike, so the FIFO, the dangling link and the
    // looping links are dropped without being counted here.
    const QString unreachable = "qvDebug: CqvFilePathFS : 1 entries of " + root + " left out";
    struct Case
    {
        const char* what;
        std::function<QStringList()> list;
        QStringList expected;
    };
    const Case cases[] = {
        {"files", [&] { return pairTexts(registry().getFileList(path)); }, files},
        {"folders", [&] { return pairTexts(registry().getDirectoryList(path)); }, folders},
        {"files, asynchronous", [&] { return recordTexts(listAsynchronously(path, true)); }, filesAsync},
        {"folders, asynchronous", [&] { return recordTexts(listAsynchronously(path, false)); }, folders},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of one listing out of the next one's count.
        CqvLogCapture log;
        EXPECT_EQ(c.list(), c.expected) << c.what;
        const QStringList lines = log.lines();
        EXPECT_EQ(lines.filter(unreachable).size(), 1) << c.what << lines.join('\n').toStdString();
    }

    // Records of the asynchronous listing describe the link's target.
    const qvFileInfoList records = listAsynchronously(path, true);
    ASSERT_EQ(records.size(), 3u);
    // The target holds "123456", six bytes; the link's own text "../target/x.tif" would be 15
    // long, so a size taken from the link itself would show.
    EXPECT_EQ(records.back().second.size, 6);
    EXPECT_TRUE(records.back().second.dateTime.isValid());
    // The listing leaves this flag false even though the target is there, so it cannot be read as
    // a test for existence.
    EXPECT_FALSE(records.back().second.exists);
}

TEST_F(FileSystemFolder, UnreadableFoldersListNothing)
{
    // Tests run as root, who reads any folder: a path below a regular file cannot be a folder.
    const QString below = "file:" + root + "/a.jpg/inner";
    EXPECT_TRUE(registry().getFileList(below).empty());
    EXPECT_TRUE(registry().getDirectoryList(below).empty());
    EXPECT_TRUE(listAsynchronously(below, true).empty());
    EXPECT_TRUE(listAsynchronously(below, false).empty());
}

TEST(FilePathFS, RootsStandInForDrives)
{
    const auto roots = registry().getDirectoryList("file:");
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front().first, "file:/");
    // The bare scheme yields the roots even when files are asked for, in the same number and with
    // the same first name as the folder listing.
    const qvFileInfoList records = listAsynchronously("file:", true);
    ASSERT_EQ(records.size(), roots.size());
    EXPECT_EQ(records.front().first, "file:/");
    EXPECT_EQ(records.front().second.name, roots.front().second);

    CqvFilePathFS kind;
    QFileIconProvider provider;
    EXPECT_TRUE(sameIcon(kind.getIcon("file:"), provider.icon(QFileIconProvider::Computer)));
    EXPECT_TRUE(sameIcon(kind.getIcon("file:/"), provider.icon(QFileIconProvider::Drive)));
}

TEST(FilePathFS, PathsWithoutTheFileSchemeAreRefused)
{
    CqvFilePathFS kind;
    QFileIconProvider provider;
    CqvLogCapture log;
    // Taking five characters off would turn "/tmp/x" into the relative "x" in the current folder.
    std::unique_ptr<CqvFile> file(registry().createFilePath("/tmp/x"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->fileName().isEmpty());
    EXPECT_FALSE(file->open(QIODevice::WriteOnly));
    // take() also empties the capture, so the count further down starts again from zero.
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvFilePathFS::createFile : not a file path: /tmp/x"});

    const SqvFileInfo info = registry().getFileInfo("/tmp/x");
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_FALSE(info.exists);
    EXPECT_EQ(info.size, 0);
    EXPECT_TRUE(kind.getUrl("/a b.tif").isEmpty());
    EXPECT_TRUE(sameIcon(kind.getIcon("/tmp/x"), provider.icon(QFileIconProvider::File)));
    // One line each for the file information, the URL and the icon asked for since the last take.
    EXPECT_EQ(log.take().size(), 3);

    EXPECT_EQ(kind.getUrl("file:/a b.tif"), QUrl::fromLocalFile("/a b.tif"));
    EXPECT_TRUE(registry().getFileList("/tmp").empty());
}

TEST(FilePathFS, ProfileFoldersAreWalkedThroughTheListings)
{
    QTemporaryDir dir;
    const QByteArray profile = NqvTestEnv::readFile("/usr/share/color/icc/sRGB.icc");
    // The profile comes from the machine that runs the tests; without it the test fails here and
    // is not skipped.
    ASSERT_FALSE(profile.isEmpty());
    // Both copies share one description: were the hidden folder read, it would come first.
    QDir().mkpath(dir.filePath(".hidden"));
    QDir().mkpath(dir.filePath("visible"));
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.filePath(".hidden/a.icc"), profile));
    ASSERT_TRUE(NqvTestEnv::writeFile(dir.filePath("visible/b.icc"), profile));
    CqvEngineList list(QStringList {"file:" + dir.path()}, QString());
    const std::list<CqvProfileBase> profiles = list.getBidirectionalProfiles(0, true);
    // Two copies of one profile would collapse into one entry anyway, so the count alone proves
    // little; the path below tells which copy was read.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles.front().getFilePath(), "file:" + dir.filePath("visible/b.icc"));
}
