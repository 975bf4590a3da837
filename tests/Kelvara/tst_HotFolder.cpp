/*
 * Drives hot folders over real temporary directories, from checking their settings through
 * scanning the source folder to running, stopping and cleaning up. A folder is built from a set of
 * attributes, started with setActive, and its scans hand out new jobs through
 * signalNewPendingProcess; a slot either just records them or queues them again with
 * addPendingProcess, which lets them run on the worker thread. Results from that thread reach the
 * tests as signals, so the tests that wait for them must keep the event loop turning. The hot
 * folder controller and the options are single shared instances: what a test registers or sets
 * there has to be undone before the next one.
 */
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "qvKelvaraFixtures.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {
// The names of the jobs the folder's scans create, in order; each job is queued at the folder
// as the running-job list does it.
struct SqvJobCollector
{
    // Names since the last take(), in the order the signals came, which is the order the tests on
    // sorting compare.
    QStringList names;
    // Owned here and deleted with the collector; take() leaves them alone, so job pointers stay
    // valid between scans.
    QList<CqvRunningHotFolderProcess*> jobs;

    // The connection has no context object and captures this, so it lasts as long as the folder
    // does. Declare the collector after the folder, as the tests do, and start no scan once the
    // collector is gone. The slot records the job without calling addPendingProcess, so recorded
    // jobs are not launched and a test sees purely what the scans found.
    explicit SqvJobCollector(CqvHotFolder& folder)
    {
        QObject::connect(&folder, &CqvHotFolder::signalNewPendingProcess, [this](CqvRunningHotFolderProcess* job) {
            names.append(job->source().fileName());
            jobs.append(job);
        });
    }
    ~SqvJobCollector() { qDeleteAll(jobs); }
    // Hands over the names and empties the list, so every call reports just the jobs created since
    // the one before; an empty result means that the scans in between found nothing new.
    QStringList take()
    {
        QStringList result = names;
        names.clear();
        return result;
    }
};

// Polls for at least the given time instead of returning at the first idle moment: processEvents
// comes back at once when nothing is pending, while a signal queued by the worker thread may
// arrive later.
void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

// Every case starts from a valid definition and spoils one setting, so flags and texts are
// compared exactly: a check that also fired for a neighbouring setting would fail the test. One
// spoiled setting can still set two bits: a cleared source folder gives 4 for not being specified
// and 8192 for not being creatable, together 8196, with the texts in that order.
TEST(HotFolder, EachFolderCheckSetsItsBitAndText)
{
    SqvHotFolderDirs dirs;
    QFile(dirs.root.filePath("plainfile")).open(QIODevice::WriteOnly);
    struct Case
    {
        const char* what;
        std::function<void(SqvHotFolderGeneralAttributes&)> edit;
        int bits;
        QStringList texts;
    };
    // The lambda for the destination case captures this by reference, so it has to be declared
    // before the table and outlive it.
    const QString file = dirs.root.filePath("plainfile");
    // In the texts for a cleared folder the path is inserted as an empty string, which is why two
    // blanks stand before "does". /proc serves as a directory that exists but accepts no new files
    // or subfolders.
    const Case cases[] = {
        {"valid", [](SqvHotFolderGeneralAttributes&) {}, 0, {}},
        {"empty name", [](SqvHotFolderGeneralAttributes& g) { g.name.clear(); }, 1, {"Name is not specified!"}},
        {"name outside the folder", [](SqvHotFolderGeneralAttributes& g) { g.name = "../x"; }, 131072,
            {"The name '../x' cannot be used as a file name!"}},
        {"no source", [](SqvHotFolderGeneralAttributes& g) { g.sourceFolder.clear(); }, 4 | 8192,
            {"Source folder is not specified", "The Source folder  does not exist and could not be created"}},
        {"destination is a file", [&](SqvHotFolderGeneralAttributes& g) { g.destinationFolder = file; }, 16,
            {"A file named " + file + " does already exist"}},
        {"no error folder", [](SqvHotFolderGeneralAttributes& g) { g.errorFolder.clear(); }, 512 | 32768,
            {"Error folder is not specified", "The Error folder  does not exist and could not be created"}},
        {"no archive", [](SqvHotFolderGeneralAttributes& g) { g.archiveFolder.clear(); }, 128 | 65536,
            {"Archive folder is not specified", "The Archive folder  does not exist and could not be created"}},
        {"archive not writable", [](SqvHotFolderGeneralAttributes& g) { g.archiveFolder = "/proc"; }, 256,
            {"No write access to folder /proc"}},
        {"source not writable", [](SqvHotFolderGeneralAttributes& g) { g.sourceFolder = "/proc"; }, 8,
            {"No write access to folder /proc"}},
        {"destination cannot be created", [](SqvHotFolderGeneralAttributes& g) { g.destinationFolder = "/proc/x/y"; },
            16384, {"The Destination folder /proc/x/y does not exist and could not be created"}},
        {"error folder not writable", [](SqvHotFolderGeneralAttributes& g) { g.errorFolder = "/proc"; }, 1024,
            {"No write access to folder /proc"}},
        {"destination not writable", [](SqvHotFolderGeneralAttributes& g) { g.destinationFolder = "/proc"; }, 32,
            {"No write access to folder /proc"}},
        {"archive is the source with a trailing slash",
            [&](SqvHotFolderGeneralAttributes& g) { g.archiveFolder = dirs.source + "/"; }, 64,
            {"Folder " + dirs.source + " is already in use. Please choose a different folder."}},
        {"missing preset", [](SqvHotFolderGeneralAttributes& g) { g.presetName = "gone"; }, 4096,
            {"The frame setting gone does not exist any more!"}},
    };
    for (const Case& c : cases) {
        SqvHotFolderGeneralAttributes general = dirs.general();
        c.edit(general);
        std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
        EXPECT_EQ(folder->errorFlags(), c.bits) << c.what;
        EXPECT_EQ(folder->errorTexts(), c.texts) << c.what << ": " << folder->errorTexts().join(" | ").toStdString();
    }
    // a missing folder that can be created is created, and then is no error
    SqvHotFolderGeneralAttributes general = dirs.general();
    // Two levels are missing, so the parent has to be created along with the folder itself.
    general.errorFolder = dirs.root.filePath("new/deeper");
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    EXPECT_EQ(folder->errorFlags(), 0);
    EXPECT_TRUE(QFileInfo(general.errorFolder).isDir());
}

TEST(HotFolder, NamesMustBeUniqueAmongTheControllersFolders)
{
    // Two separate sets of directories keep the folders from sharing a path. Otherwise the bit for
    // a folder in use, 64, could join the name bit and the comparison with exactly 2 would fail.
    SqvHotFolderDirs dirs, other;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolder* first = makeHotFolder(dirs.general("Twin"));
    controller.addHotFolder(first);
    std::unique_ptr<CqvHotFolder> second(makeHotFolder(other.general("Twin")));
    EXPECT_EQ(second->errorFlags(), 2);
    EXPECT_EQ(second->errorTexts(), QStringList{"The name 'Twin'' is not unique!"});
    // The folder is taken out of the controller before it is deleted, so that the controller does
    // not compare names with a deleted object.
    controller.removeHotFolder(first);
    delete first;
    // Validating again brings the flags from 2 back to 0, so a validation starts from nothing and
    // does not add to the earlier result.
    second->validate();
    EXPECT_EQ(second->errorFlags(), 0);
}

// With the archive folder as the single fault, the report must keep the text it was given, begin a
// new line with the folder's name and add one dash line per error. The same fault makes hasErrorIn
// true for 8 and false for 5 and 4.
TEST(HotFolder, ErrorReportsStateAndPriorityTexts)
{
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Report");
    general.archiveFolder.clear();
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    QString report = "earlier";
    folder->appendErrorDescription(report);
    EXPECT_EQ(report, "earlier\nHotFolder: Report\n- Archive folder is not specified\n"
                      "- The Archive folder  does not exist and could not be created");
    EXPECT_TRUE(folder->hasErrorIn(8));
    EXPECT_FALSE(folder->hasErrorIn(5));
    EXPECT_FALSE(folder->hasErrorIn(4));
    EXPECT_EQ(folder->stateText(), "Pausing");
    // The invalid folder shows "Pausing" until someone tries to start it; the refused start is
    // what turns its state to 2 and its text to "Error".
    folder->setActive(true, false);
    EXPECT_EQ(folder->state(), 2);
    EXPECT_EQ(folder->stateText(), "Error");
    const char* priorities[] = {"low", "normal", "high", "urgent", ""};
    // Indices 0 to 3 have a text; 4, just past the end, and -1 below must both give an empty one
    // and not read outside the range.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(CqvHotFolder::priorityText(p), priorities[p]);
    EXPECT_EQ(CqvHotFolder::priorityText(-1), "");
    EXPECT_EQ(CqvHotFolder::errorColor(), QColor(Qt::red));

    CqvHotFolder placeholder;
    placeholder.setNameAsPlaceholder("Gone");
    // A placeholder cannot be started: its state is 4 after the attempt, neither the active 1 nor
    // the error state 2.
    placeholder.setActive(true, false);
    EXPECT_EQ(placeholder.state(), 4);
    EXPECT_EQ(placeholder.stateText(), "");
}

// Exactly one separator is removed, and a backslash counts as one: "/a/c//" becomes "/a/c/", not
// "/a/c".
TEST(HotFolder, TrailingSeparatorsAreDroppedOnce)
{
    CqvHotFolder folder;
    folder.setSourceFolder("/a/b/");
    folder.setArchiveFolder("/a/c//");
    folder.setErrorFolder("/a/d\\");
    EXPECT_EQ(folder.sourceFolder(), "/a/b");
    EXPECT_EQ(folder.archiveFolder(), "/a/c/");
    EXPECT_EQ(folder.errorFolder(), "/a/d");
}

// applyDefinition is all or nothing for a folder that was valid. The edit changes destination,
// description and file type, and one bad destination must bring back all three, the file type from
// 20 to 21 included. The reasons survive only in the list passed in, because the folder itself
// ends without errors.
TEST(HotFolder, AnEditThatWouldMakeAFolderInvalidIsRolledBack)
{
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Edited")));
    ASSERT_FALSE(folder->hasErrors());
    SqvHotFolderGeneralAttributes edit = dirs.general("Edited");
    edit.destinationFolder = "/proc/none/out";
    edit.description = "changed";
    SqvHotFolderExportAttributes out;
    out.fileType = 20;
    QStringList refused;
    EXPECT_FALSE(folder->applyDefinition(edit, folder->cmsAttributes(), out, &refused));
    EXPECT_TRUE(refused.contains("The Destination folder /proc/none/out does not exist and could not be created"));
    EXPECT_EQ(folder->destinationFolder(), dirs.destination);
    EXPECT_EQ(folder->description(), "");
    EXPECT_EQ(folder->exportAttributes().fileType, 21);
    EXPECT_FALSE(folder->hasErrors());

    // a new folder keeps what was entered
    CqvHotFolder fresh;
    // For a folder marked as new the same faulty input also returns false but is kept, so the
    // return value alone does not tell whether the settings were taken over.
    fresh.setNameAsNew("Fresh");
    EXPECT_FALSE(fresh.applyDefinition(edit, fresh.cmsAttributes(), out));
    EXPECT_EQ(fresh.destinationFolder(), "/proc/none/out");
    EXPECT_EQ(fresh.exportAttributes().fileType, 20);
    EXPECT_TRUE(fresh.hasErrors());

    // a valid edit is kept
    edit = dirs.general("Edited");
    edit.description = "kept";
    EXPECT_TRUE(folder->applyDefinition(edit, folder->cmsAttributes(), out));
    EXPECT_EQ(folder->description(), "kept");
    EXPECT_EQ(folder->exportAttributes().fileType, 20);
}

TEST(HotFolder, CopyWithNameTakesTheDefinitionButNotTheExpandedMark)
{
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Original")));
    SqvHotFolderExportAttributes out;
    // The index is text with leading zeros, and its width must survive counting: using one name
    // turns "005" into "006". The original still has to read "005" afterwards, which it would not
    // if both folders shared one scheme.
    out.renameScheme = CqvRenameScheme(1, "Scan", "005");
    out.bitDepth = 16;
    folder->applyDefinition(dirs.general("Original"), folder->cmsAttributes(), out);
    folder->setExpanded(true);
    folder->setPriority(3);
    std::unique_ptr<CqvHotFolder> copy(folder->copyWithName("Copy"));
    EXPECT_EQ(copy->name(), "Copy");
    EXPECT_EQ(copy->sourceFolder(), dirs.source);
    EXPECT_EQ(copy->priority(), 3);
    EXPECT_EQ(copy->exportAttributes().bitDepth, 16);
    EXPECT_EQ(copy->renameScheme().startIndex(), "005");
    EXPECT_FALSE(copy->isExpanded());
    // the copy's index runs on its own
    copy->renamedFileName("/x/a.tif");
    EXPECT_EQ(folder->renameScheme().startIndex(), "005");
    EXPECT_EQ(copy->renameScheme().startIndex(), "006");
}

// Upper and lower case do not matter, and the last extension decides: "f.tif.txt" is no picture.
// Also left out are "c.png", a directory named like a picture, and symbolic links, whether they
// point inside the source folder or outside it.
TEST(HotFolder, ScansTakeImageFilesByExtensionOnly)
{
    SqvHotFolderDirs dirs;
    for (const char* name : {"a.TIFF", "b.jpeg", "c.png", "d.Jpg", "e.dng", "f.tif.txt"}) dirs.touch(name);
    QDir(dirs.source).mkdir("sub.tif");
    QFile::link(QDir(dirs.source).filePath("a.TIFF"), QDir(dirs.source).filePath("link.tif"));
    const QString outside = dirs.root.filePath("outside.tif");
    QFile(outside).open(QIODevice::WriteOnly);
    QFile::link(outside, QDir(dirs.source).filePath("elsewhere.tif"));
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Scan")));
    SqvJobCollector jobs(*folder);
    // The options are shared by all tests in the process, so the order by name is set here and not
    // taken for granted.
    CqvHotFolderOptions::instance().setInitialProcessSorting(0);
    folder->scanSourceFolder(true);
    EXPECT_EQ(jobs.take(), (QStringList{"a.TIFF", "b.jpeg", "d.Jpg", "e.dng"}));
    // The files are unchanged, so a rescan must not create second jobs for them.
    folder->scanSourceFolder(false);
    EXPECT_TRUE(jobs.take().isEmpty());
}

TEST(HotFolder, TheFirstScanFollowsTheSortingOption)
{
    SqvHotFolderDirs dirs;
    // by name a, b, c; by size a, c, b; by time (newest first) b, c, a
    const struct
    {
        const char* name;
        int bytes;
        int secs;
    } files[] = {{"a.tif", 30, 1}, {"b.tif", 10, 3}, {"c.tif", 20, 2}};
    const QDateTime base = QDateTime::currentDateTime().addSecs(-100);
    // Sizes and times are chosen so that the three orders all differ; a mix-up of two sorting
    // options cannot pass unnoticed. The times are set explicitly because files written in quick
    // succession could end up with equal ones.
    for (const auto& f : files) {
        dirs.touch(f.name, f.bytes);
        QFile file(QDir(dirs.source).filePath(f.name));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(base.addSecs(f.secs), QFileDevice::FileModificationTime);
    }
    const struct
    {
        int option;
        QStringList order;
    } cases[] = {{0, {"a.tif", "b.tif", "c.tif"}}, {1, {"b.tif", "c.tif", "a.tif"}}, {2, {"a.tif", "c.tif", "b.tif"}},
        // an option out of range is clamped to the last order
        {7, {"a.tif", "c.tif", "b.tif"}}};
    for (const auto& c : cases) {
        // Folders remember which files they have listed, so each option needs a fresh one to get
        // all three names again.
        std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Sorted")));
        SqvJobCollector jobs(*folder);
        CqvHotFolderOptions::instance().setInitialProcessSorting(c.option);
        folder->scanSourceFolder(true);
        EXPECT_EQ(jobs.take(), c.order) << c.option;
        // a rescan after a change lists by time
        QFile::remove(QDir(dirs.source).filePath("a.tif"));
        folder->scanSourceFolder(false);
        // Puts back a.tif with its 30 bytes and, below, its old time, because the next case
        // expects the same three files. Left with the current time it would be the newest, and
        // sorting by time would give a, b, c instead of b, c, a.
        dirs.touch("a.tif", 30);
        QFile file(QDir(dirs.source).filePath("a.tif"));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(base.addSecs(1), QFileDevice::FileModificationTime);
        file.close();
    }
    CqvHotFolderOptions::instance().setInitialProcessSorting(0);
}

// A source file gives one job per appearance. Unchanged files stay quiet in later scans, a file
// that vanished and came back is listed again, and a stop followed by a start forgets everything,
// so all three files present by then are listed anew.
TEST(HotFolder, AFileRemovedAndCopiedAgainIsNewAndStopStartMakesAllNew)
{
    SqvHotFolderDirs dirs;
    dirs.touch("one.tif");
    dirs.touch("two.jpg");
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Watch")));
    SqvJobCollector jobs(*folder);
    folder->setActive(true, true);
    ASSERT_EQ(folder->state(), 1);
    EXPECT_EQ(jobs.take().size(), 2);
    QFile::remove(QDir(dirs.source).filePath("one.tif"));
    folder->scanSourceFolder(false);
    EXPECT_TRUE(jobs.take().isEmpty());
    dirs.touch("one.tif");
    folder->scanSourceFolder(false);
    EXPECT_EQ(jobs.take(), QStringList{"one.tif"});

    // the watcher reports a new file by itself
    dirs.touch("three.tif");
    QElapsedTimer timer;
    // The watcher's notice needs a running event loop; the limit of 5 seconds keeps a missed
    // notice from hanging the test.
    timer.start();
    while (jobs.names.isEmpty() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(jobs.take(), QStringList{"three.tif"});

    folder->setActive(false, false);
    EXPECT_EQ(folder->state(), 0);
    folder->setActive(true, false);
    EXPECT_EQ(jobs.take().size(), 3);
}

// Follows four jobs through the queue. The running job stays at position 0 of the pending list
// until it has finished, so four jobs are pending while just one has been launched. Output names
// are given out before the jobs run: starting at "08" the four get 08 to 11 and the folder's next
// index is "12".
TEST(HotFolder, JobsRunOneAtATimeOnTheWorkerThread)
{
    SqvHotFolderDirs dirs;
    for (const char* name : {"1.tif", "2.tif", "3.tif", "4.tif"}) dirs.touch(name);
    // The second file is still being written: its job waits for it while the folder stops.
    QFile written(dirs.source + "/2.tif");
    ASSERT_TRUE(written.open(QIODevice::Append));
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Queue")));
    SqvHotFolderExportAttributes out;
    out.renameScheme = CqvRenameScheme(2, "Scan", "08");
    ASSERT_TRUE(folder->applyDefinition(dirs.general("Queue"), folder->cmsAttributes(), out));
    QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess, folder.get(),
        [&](CqvRunningHotFolderProcess* job) {
            // This slot stands in for the running-job list. It takes the source lock before
            // queueing, since the first job is already launched by the time setActive returns.
            CqvHotFolderController::instance().acquireSourceLock(job->source().absoluteFilePath());
            folder->addPendingProcess(job);
        });
    QSignalSpy launched(folder.get(), &CqvHotFolder::signalLaunchProcess);
    QSignalSpy finished(folder.get(), &CqvHotFolder::signalNewFinishedProcess);
    QSignalSpy removed(folder.get(), &CqvHotFolder::signalPendingProcessRemoved);
    QSignalSpy paused(folder.get(), &CqvHotFolder::signalPaused);
    folder->setActive(true, false);
    ASSERT_EQ(folder->pendingCount(), 4);
    EXPECT_EQ(launched.count(), 1);
    EXPECT_TRUE(folder->isJobRunning());
    EXPECT_EQ(folder->stateText(), "Processing");
    CqvRunningHotFolderProcess* first = folder->pendingProcessAt(0);
    EXPECT_EQ(first->thread(), folder->workerThread());
    EXPECT_EQ(first->outputFileName(), "Scan 08");
    EXPECT_EQ(folder->pendingProcessAt(3)->outputFileName(), "Scan 11");
    EXPECT_EQ(folder->renameScheme().startIndex(), "12");

    // the first job (four bytes, no picture) fails after its size wait: the second starts
    ASSERT_TRUE(finished.count() == 1 || finished.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(first->state(), EqvHotFolderProcessState_Failed);
    // The finished job has been moved back to the main thread and has left the pending list, which
    // is what allows the test to delete it directly a few lines on.
    EXPECT_EQ(first->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(launched.count(), 2);
    ASSERT_EQ(folder->pendingCount(), 3);
    delete first;

    // stopping with a running job and two waiting: the waiting ones go at once, the running
    // one is cancelled in its size wait and the folder pauses once it has stopped
    CqvRunningHotFolderProcess* running = folder->pendingProcessAt(0);
    // The paths are copied while the two jobs are still listed; stopping removes them, and their
    // locks are checked by path afterwards.
    const QString waitingPath = folder->pendingProcessAt(1)->source().absoluteFilePath();
    const QString lastPath = folder->pendingProcessAt(2)->source().absoluteFilePath();
    QElapsedTimer started;
    started.start();
    while (running->state() != EqvHotFolderProcessState_Preparing && started.elapsed() < 5000) processEventsFor(5);
    ASSERT_EQ(running->state(), EqvHotFolderProcessState_Preparing);
    // Drops removals counted so far, so the 2 below belongs to the stop alone.
    removed.clear();
    folder->setActive(false, false);
    // State 3 lasts while the cancelled job is still stopping; it becomes 0 when signalPaused
    // arrives. The locks of the two waiting jobs are already free at this point.
    EXPECT_EQ(folder->state(), 3);
    EXPECT_EQ(folder->stateText(), "Pausing");
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(folder->pendingCount(), 1);
    EXPECT_TRUE(running->isCancelRequested());
    EXPECT_EQ(CqvHotFolderController::instance().sourceFileLockCount(waitingPath), 0);
    EXPECT_EQ(CqvHotFolderController::instance().sourceFileLockCount(lastPath), 0);
    // three jobs were still listed: the index steps back three times
    EXPECT_EQ(folder->renameScheme().startIndex(), "09");
    ASSERT_TRUE(paused.count() == 1 || paused.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(paused.count(), 1);
    EXPECT_EQ(folder->state(), 0);
    EXPECT_FALSE(folder->isBusy());
    // the failed one lies in the archive and the error folder; the stopped ones stay
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/1.tif"));
    EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/1.tif"));
    EXPECT_TRUE(QFileInfo::exists(dirs.error + "/1.tif"));
    for (const char* name : {"2.tif", "3.tif", "4.tif"}) {
        EXPECT_TRUE(QFileInfo::exists(QDir(dirs.source).filePath(name))) << name;
        EXPECT_FALSE(QFileInfo::exists(QDir(dirs.archive).filePath(name))) << name;
        EXPECT_EQ(CqvHotFolderController::instance().sourceFileLockCount(QDir(dirs.source).filePath(name)), 0);
    }
    // Lets events still queued arrive while the folder and its directories exist.
    processEventsFor(20);
}

// The folders are checked again when a job is about to start, not just when the folder is
// activated.
TEST(HotFolder, AMissingArchiveBlocksTheNextStart)
{
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Archive")));
    folder->setActive(true, false);
    QDir(dirs.archive).removeRecursively();
    // A plain file takes the archive's name, because a folder that is merely missing would be
    // created again and the job would start.
    QFile(dirs.archive).open(QIODevice::WriteOnly);
    QSignalSpy launched(folder.get(), &CqvHotFolder::signalLaunchProcess);
    auto* job = new CqvRunningHotFolderProcess(folder.get(), QFileInfo(dirs.source + "/x.tif"));
    folder->addPendingProcess(job);
    EXPECT_EQ(launched.count(), 0);
    EXPECT_TRUE(folder->errorTexts().contains("A file named " + dirs.archive + " does already exist"));
    // held back, and the folder table says so
    EXPECT_EQ(folder->stateText(), "Error");
    folder->setActive(false, false);
    processEventsFor(10);
}

// Active folders whose results are each other's input would process one picture without end:
// the folder that would close the circle is refused at its start, with both names, as a folder
// used twice is; once the circle is open the start succeeds.
TEST(HotFolder, FoldersThatFeedEachOtherAreRefused)
{
    SqvHotFolderDirs one, two, three;
    // Builds a folder that reads from its own source directory and writes into the given one;
    // chaining these makes the circles.
    const auto feeding = [](const SqvHotFolderDirs& dirs, const QString& name, const QString& destination) {
        SqvHotFolderGeneralAttributes g = dirs.general(name);
        g.destinationFolder = destination;
        return g;
    };
    struct Case
    {
        const char* what;
        int folders;
    };
    for (const Case& c : {Case {"two in a circle", 2}, Case {"three in a circle", 3}}) {
        SCOPED_TRACE(c.what);
        // one's results go to two's input, two's to three's (or back to one's), three's to one's
        std::unique_ptr<CqvHotFolder> first(makeHotFolder(feeding(one, "Loop A", two.source)));
        std::unique_ptr<CqvHotFolder> second(
            makeHotFolder(feeding(two, "Loop B", c.folders == 2 ? one.source : three.source)));
        std::unique_ptr<CqvHotFolder> third(c.folders == 3 ? makeHotFolder(feeding(three, "Loop C", one.source)) : nullptr);
        // Defining such folders is no error by itself: only active folders count, so the circle is
        // noticed when the last one starts.
        ASSERT_FALSE(first->hasErrors());
        first->setActive(true, false);
        if (third) {
            // an open chain is no circle
            second->setActive(true, false);
            ASSERT_EQ(second->state(), CqvHotFolder::EqvState_Active);
        }
        // The last folder to start closes the circle. With three, A writes into B's source and B
        // into C's, both already active; C writes into A's source and is refused.
        CqvHotFolder* closing = third ? third.get() : second.get();
        closing->setActive(true, false);
        EXPECT_EQ(closing->state(), CqvHotFolder::EqvState_Invalid);
        EXPECT_EQ(closing->errorFlags() & 64, 64);
        // The second name is the folder whose results go straight into the refused one: Loop B for
        // C in the circle of three, Loop A for B in the circle of two.
        const QString expected = QString("HotFolder %1 and HotFolder %2 feed each other: the results of each are "
                                         "processed again by the other without end. Please choose a different folder.")
                                     .arg(closing->name(), third ? "Loop B" : "Loop A");
        EXPECT_EQ(closing->errorTexts(), QStringList {expected});
        // asked again, it says so once
        closing->setActive(true, false);
        EXPECT_EQ(closing->errorTexts().count(expected), 1);
        // with the first stopped, the circle is open
        first->setActive(false, false);
        closing->setActive(true, true);
        EXPECT_EQ(closing->state(), CqvHotFolder::EqvState_Active) << closing->errorTexts().join("; ").toStdString();
        // With two folders the third pointer is null, hence the check in the loop.
        for (CqvHotFolder* folder : {first.get(), second.get(), third.get()})
            if (folder && folder->isActive()) folder->setActive(false, false);
        processEventsFor(10);
    }
    // an edit of a running folder that would close the circle is refused and rolled back
    std::unique_ptr<CqvHotFolder> first(makeHotFolder(feeding(one, "Edit A", two.source)));
    std::unique_ptr<CqvHotFolder> second(makeHotFolder(feeding(two, "Edit B", three.source)));
    first->setActive(true, false);
    second->setActive(true, false);
    ASSERT_EQ(second->state(), CqvHotFolder::EqvState_Active);
    QStringList refused;
    // The check also covers edits of an active folder: turning B's results from the third source
    // to A's would close the circle. After the refusal the old destination is back and the folder
    // is still active.
    EXPECT_FALSE(second->applyDefinition(
        feeding(two, "Edit B", one.source), second->cmsAttributes(), second->exportAttributes(), &refused));
    EXPECT_TRUE(refused.join(" ").contains("HotFolder Edit B and HotFolder Edit A feed each other"))
        << refused.join("; ").toStdString();
    EXPECT_EQ(second->destinationFolder(), three.source);
    EXPECT_EQ(second->state(), CqvHotFolder::EqvState_Active);
    second->setActive(false, false);
    first->setActive(false, false);
    processEventsFor(10);
}

// The expected values depend on the user: without root rights a thread cannot lower its nice
// value, so priorities 2 and 3 stay at 0 instead of -5 and -10. Raising it to 10 works for
// everyone, and the unknown priority 9 counts as 0.
TEST(HotFolder, ThePriorityBecomesTheWorkerThreadsNiceValue)
{
    SqvHotFolderDirs dirs;
    const bool privileged = geteuid() == 0;
    const struct
    {
        int priority;
        int nice;
    } cases[] = {{0, 10}, {1, 0}, {2, privileged ? -5 : 0}, {3, privileged ? -10 : 0}, {9, 0}};
    for (const auto& c : cases) {
        SqvHotFolderGeneralAttributes general = dirs.general("Nice");
        general.priority = c.priority;
        // Created empty so that the spy is connected before the definition is applied; otherwise
        // the signal could be missed.
        std::unique_ptr<CqvHotFolder> folder(new CqvHotFolder);
        QSignalSpy applied(folder.get(), &CqvHotFolder::signalWorkerPriorityApplied);
        folder->applyReadDefinition(general, folder->cmsAttributes(), SqvHotFolderExportAttributes(), false);
        ASSERT_TRUE(applied.count() > 0 || applied.wait(NqvTestEnv::kPatienceMs));
        // The last signal counts, since more than one may have arrived by now.
        EXPECT_EQ(applied.last().at(0).toInt(), c.nice) << c.priority;
    }
}

// The list is in order of creation, parents before children, and is worked through from the end:
// "by" can go only after "wizard" inside it has gone. Empty and nonexistent paths are passed over
// without a log line.
TEST(HotFolder, FoldersCreatedByACancelledSetupGoLastFirstOnlyWhileEmpty)
{
    SqvHotFolderDirs dirs;
    const QString made = dirs.root.filePath("made"), by = made + "/by", wizard = by + "/wizard",
                  full = dirs.root.filePath("full"), nested = made + "/kept";
    for (const QString& path : {wizard, full, nested}) QDir().mkpath(path);
    NqvTestEnv::writeFile(full + "/inside.tif", "x");
    NqvTestEnv::writeFile(nested + "/inside.tif", "x");
    CqvLogCapture log;
    CqvHotFolder::removeNewCreatedFoldersAfterCanceling(
        {made, by, wizard, QString(), dirs.root.filePath("never"), full, nested});
    EXPECT_FALSE(QFileInfo::exists(by));
    // kept with their contents; "made" stays only for the kept folder in it and is not logged
    EXPECT_TRUE(QFileInfo::exists(full + "/inside.tif"));
    EXPECT_TRUE(QFileInfo::exists(nested + "/inside.tif"));
    const QStringList lines = log.lines().filter("removeNewCreatedFoldersAfterCanceling");
    // Two lines exactly, in reverse list order: the nested folder first, then the full one.
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.at(0).contains(nested));
    EXPECT_TRUE(lines.at(1).contains(full));
    EXPECT_TRUE(QFileInfo(dirs.source).isDir());
}
