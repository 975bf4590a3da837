/*
 * Checks that saving a file either replaces it completely or leaves the old one as it was, with no
 * temporary file left in the folder. A scoped limit on writing stands in for the full disk.
 * Failures are returned to the caller at once and, unless meant for the caller only, also handed
 * to a reporter later from the event loop, so the tests let the loop run before they look at what
 * was reported.
 */
#include "Base/qvSaveFile.h"

#include "qvFullDisk.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
const QByteArray kOldBytes = "<old settings/>\n";

// Collects what the user would be told; gone with the test.
class CqvReportCollector
{
public:
    CqvReportCollector()
    {
        // The reporter is one setting for the whole process and holds a pointer to this object.
        // The destructor therefore clears it, and two collectors must not exist at the same time.
        NqvSaveFile::setFailureReporter([this](const QList<SqvSaveFailure>& failures) { mReports << failures; });
    }
    ~CqvReportCollector() { NqvSaveFile::setFailureReporter({}); }

    // One outer entry per call of the reporter, holding the failures that came together in that
    // call.
    QList<QList<SqvSaveFailure>> mReports;
};

QStringList folderEntries(const QString& folder)
{
    // Hidden files are listed too, so a leftover temporary file is found even under a hidden name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

TEST(SaveFile, aFullDiskKeepsTheOldFileLeavesNoTemporaryFileAndTellsTheUserOnce)
{
    struct Case
    {
        rlim_t bytesLeft;
        int newSize;
    };
    // Small saves stay in QSaveFile's buffer until commit, large ones are written at once and
    // break off part way; a disk with some room left takes part of either.
    const Case cases[] = {{0, 40}, {0, 200000}, {20, 40}, {4096, 100000}};
    qvDebug("SaveFile : the log is open before the disk fills");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytesLeft << " bytes left, " << c.newSize << " to write");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Options(Scanner).xml"));
        ASSERT_TRUE(NqvTestEnv::writeFile(path, kOldBytes));
        CqvReportCollector collector;
        SqvSaveStatus status;
        {
            // The limit lasts for this block only, so the checks below and the event loop run
            // without it.
            CqvFullDisk full(c.bytesLeft);
            ASSERT_TRUE(full.isActive());
            status = NqvSaveFile::save(path, QByteArray(c.newSize, 'x'));
        }
        EXPECT_FALSE(status.ok);
        // The system's text for a write past a file size limit; a disk that is really full gives
        // another one.
        EXPECT_EQ(status.reason, QStringLiteral("File too large"));
        EXPECT_EQ(NqvTestEnv::readFile(path), kOldBytes);
        EXPECT_EQ(folderEntries(folder.path()), QStringList {QFileInfo(path).fileName()});
        // never from inside the save: it may run on a worker or while a window is built
        EXPECT_TRUE(collector.mReports.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !collector.mReports.isEmpty(); }, NqvTestEnv::kPatienceMs));
        QCoreApplication::processEvents();
        // The loop was run once more after the first report arrived, so a second report of the
        // same failure would be counted here.
        ASSERT_EQ(collector.mReports.size(), 1);
        ASSERT_EQ(collector.mReports[0].size(), 1);
        EXPECT_EQ(collector.mReports[0][0].path, path);
        EXPECT_EQ(collector.mReports[0][0].reason, QStringLiteral("File too large"));
    }
}

TEST(SaveFile, theFailuresOfOneTurnComeAsOneReportAndACallerOnlyFailureIsNotReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("a.xml"));
    const QString second = folder.filePath(QStringLiteral("b.xml"));
    const QString own = folder.filePath(QStringLiteral("c.xml"));
    CqvReportCollector collector;
    qvDebug("SaveFile : the log is open before the disk fills");
    {
        CqvFullDisk full;
        ASSERT_TRUE(full.isActive());
        EXPECT_FALSE(NqvSaveFile::save(first, "1"));
        EXPECT_FALSE(NqvSaveFile::save(second, "2"));
        // This failure is known only from the returned status; the report below names the other
        // two, in the order of the saves.
        EXPECT_FALSE(NqvSaveFile::save(own, "3", NqvSaveFile::EqvReport_callerOnly));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !collector.mReports.isEmpty(); }, NqvTestEnv::kPatienceMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(collector.mReports.size(), 1);
    ASSERT_EQ(collector.mReports[0].size(), 2);
    EXPECT_EQ(collector.mReports[0][0].path, first);
    EXPECT_EQ(collector.mReports[0][1].path, second);
    // with no file before, none after
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST(SaveFile, aSaveWithRoomReplacesTheFileWithTheGivenPermissionsAndTellsNobody)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("account.xml"));
    ASSERT_TRUE(NqvTestEnv::writeFile(path, kOldBytes));
    CqvReportCollector collector;
    const QByteArray bytes(100000, 'n');
    {
        // room for exactly the new file
        CqvFullDisk full(rlim_t(bytes.size()));
        ASSERT_TRUE(full.isActive());
        const SqvSaveStatus status
            = NqvSaveFile::save(path, bytes, NqvSaveFile::EqvReport_user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_TRUE(status.ok) << status.reason.toStdString();
    }
    EXPECT_EQ(NqvTestEnv::readFile(path), bytes);
    // The mask covers reading only: the owner may read, group and others may not. Whether the
    // owner may write is not checked here.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ReadOwner),
        QFileDevice::ReadOwner);
    EXPECT_EQ(folderEntries(folder.path()).size(), 1);
    QCoreApplication::processEvents();
    // A report would come through the event loop, so the loop has to run before its absence means
    // anything.
    EXPECT_TRUE(collector.mReports.isEmpty());
}

TEST(SaveFile, aStagedFileThatCannotBeWrittenIsDiscardedAndNotCommitted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Preferences.xml"));
    ASSERT_TRUE(NqvTestEnv::writeFile(path, kOldBytes));
    QSaveFile file(path);
    qvDebug("SaveFile : the log is open before the disk fills");
    {
        CqvFullDisk full;
        ASSERT_TRUE(full.isActive());
        // Staging writes into a QSaveFile that the caller owns and leaves the commit to the
        // caller, so a failure has to stick to that object and make the later commit fail too.
        EXPECT_FALSE(NqvSaveFile::stage(file, "new"));
    }
    // a commit after the failed stage must not put anything in place
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(NqvTestEnv::readFile(path), kOldBytes);
    // The one entry is the old file; the temporary one has to be gone while the QSaveFile object
    // still exists.
    EXPECT_EQ(folderEntries(folder.path()).size(), 1);
}
