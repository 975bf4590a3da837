#include "Files/qvFileFS.h"
#include "Files/qvFilePathFS.h"
#include "Files/qvFilePathList.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
CqvFilePathList& registry()
{
    return CqvSingleton<CqvFilePathList>::instance();
}

// b.TIF, a.jpg, .hidden, sub/, link.tif -> target/x.tif
class FilePathFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path() + "/folder";
        QDir().mkpath(root + "/sub");
        QDir().mkpath(dir.path() + "/target");
        ASSERT_TRUE(NqvTestEnv::writeFile(root + "/b.TIF", "1234"));
        ASSERT_TRUE(NqvTestEnv::writeFile(root + "/a.jpg", "1234"));
        ASSERT_TRUE(NqvTestEnv::writeFile(root + "/.hidden", "1234"));
        ASSERT_TRUE(NqvTestEnv::writeFile(dir.path() + "/target/x.tif", "1234"));
        ASSERT_TRUE(QFile::link(dir.path() + "/target/x.tif", root + "/link.tif"));
    }
    QTemporaryDir dir;
    QString root;
};
} // namespace

TEST(FilePathList, FileObjectsByScheme)
{
    std::unique_ptr<CqvFile> file(registry().createFilePath("file:/some/where/a.tif", false));
    auto* fs = dynamic_cast<CqvFileFS*>(file.get());
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(fs->fileName(), "file:/some/where/a.tif");
    EXPECT_EQ(fs->QFile::fileName(), "/some/where/a.tif");
    EXPECT_EQ(file->getDevice(), static_cast<QIODevice*>(fs));

    // The bare scheme gives an object without a name that cannot be opened.
    file.reset(registry().createFilePath("file:"));
    EXPECT_TRUE(file->fileName().isEmpty());
    EXPECT_FALSE(file->open(QIODevice::ReadOnly));

    // Schemes compare with letter case; unknown ones are served by the file system.
    EXPECT_TRUE(registry().isRegisteredScheme("file:"));
    EXPECT_FALSE(registry().isRegisteredScheme("FILE:"));
    std::unique_ptr<CqvFilePathBase> kind(registry().getPathKind("FILE:x"));
    EXPECT_NE(dynamic_cast<CqvFilePathFS*>(kind.get()), nullptr);
    EXPECT_EQ(kind->getScheme(), "file:");
    EXPECT_FALSE(kind->isOwnPath("FILE:x"));
    EXPECT_TRUE(kind->isOwnPath("file:/x"));
    std::unique_ptr<CqvFilePathBase> copy(kind->createNew());
    EXPECT_NE(dynamic_cast<CqvFilePathFS*>(copy.get()), nullptr);
    EXPECT_EQ(kind->getUrl("file:/a b.tif"), QUrl::fromLocalFile("/a b.tif"));
}

TEST_F(FilePathFolder, SynchronousListings)
{
    const auto files = registry().getFileList("file:" + root);
    ASSERT_EQ(files.size(), 3u);
    auto it = files.begin();
    EXPECT_EQ(it->first, "file:" + root + "/a.jpg");
    EXPECT_EQ((++it)->first, "file:" + root + "/b.TIF");
    ++it;
    EXPECT_EQ(it->first, "file:" + QFileInfo(dir.path() + "/target/x.tif").absoluteFilePath());
    EXPECT_EQ(it->second, "link.tif");

    const auto folders = registry().getDirectoryList("file:" + root);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders.front(), std::make_pair("file:" + root + "/sub", QString("sub")));

    EXPECT_TRUE(registry().getFileList("file:" + root + "/missing").empty());
    const auto drives = registry().getDirectoryList("file:");
    ASSERT_FALSE(drives.empty());
    EXPECT_TRUE(drives.front().first.startsWith("file:/"));

    const SqvFileInfo info = registry().getFileInfo("file:" + root + "/a.jpg");
    EXPECT_EQ(info.name, "a.jpg");
    EXPECT_EQ(info.size, 4);
    EXPECT_TRUE(info.exists);
}

TEST_F(FilePathFolder, AsynchronousListingsArriveInRequestOrder)
{
    CqvFilePathFS kind;
    QSignalSpy files(&kind, &CqvFilePathBase::signalFileList);
    QStringList events;
    QObject::connect(&kind, &CqvFilePathBase::signalFileList,
        [&](const qvFileInfoList& list) { events << QString("files %1").arg(list.size()); });
    QObject::connect(&kind, &CqvFilePathBase::signalDirectoryList,
        [&](const qvFileInfoList& list) { events << QString("folders %1").arg(list.size()); });
    QObject::connect(&kind, &CqvFilePathBase::signalFinished, [&] { events << "finished"; });
    const QStringList lists {"files 3", "folders 1", "files 0", "files 0"};
    const auto listsOf = [](QStringList all) {
        all.removeAll("finished");
        return all;
    };
    kind.startFileListing("file:" + root);
    kind.startDirectoryListing("file:" + root);
    kind.startFileListing("file:" + root + "/sub");
    kind.startFileListing("dtbs:other");
    // A listing that ends before the next request leaves no thread behind, so its list may be
    // followed by a "finished" of its own; the last list always is.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return listsOf(events).size() == lists.size() && events.last() == "finished"; },
            NqvTestEnv::kPatienceMs));
    EXPECT_EQ(listsOf(events), lists) << events.join(", ").toStdString();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last(), "finished");
    EXPECT_NE(events.first(), "finished");
    EXPECT_EQ(events.join(",").count("finished,finished"), 0) << events.join(", ").toStdString();

    const qvFileInfoList list = files.at(0).at(0).value<qvFileInfoList>();
    ASSERT_EQ(list.size(), 3u);
    // The asynchronous listing names a link after its target.
    EXPECT_EQ(list.back().second.name, "x.tif");
    EXPECT_EQ(list.back().second.size, 4);
    EXPECT_FALSE(list.back().second.exists);
}

TEST(FilePathList, FinishedSlotWithoutSenderDoesNothing)
{
    registry().slotFinished();
    EXPECT_TRUE(registry().isRegisteredScheme("file:"));
}

// A path object that goes while its listing is only starting waits until that listing has ended:
// a thread taken apart before it had begun would run no listing and never end.
TEST_F(FilePathFolder, AListingThatIsOnlyStartingEndsBeforeItsThreadGoes)
{
    for (int i = 0; i < 100; ++i) {
        CqvFilePathFS kind;
        kind.startFileListing("file:" + root);
    }
}
