/*
 * Checks how the global frame list keeps three things in step: its sources, the frames each source
 * holds, and the entries shown as rows in the job manager. A test takes the list from frameList(),
 * fills it with addPositions and addFrameOfJob, changes it, and then compares the row order with
 * the frame numbers. Index -1 stands for the built-in placeholder source, which takes over when no
 * real source is left. Two process-wide switches, the image-file mode and the multi-image flag,
 * change where entries go and whether files are checked, so a test sets them before the calls that
 * depend on them.
 */
#include "Image/qvBitmapBase.h"
#include "Jobs/qvJobMgrModel.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "qvFrameListTestSupport.h"
#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

TEST_F(CqvFrameListTest, newListHasOnlyTheCurrentPlaceholder)
{
    CqvGlobalFrameList& list = frameList();
    EXPECT_EQ(list.sourceCount(), 0);
    EXPECT_EQ(list.currentSourceIndex(), -1);
    // With no source the current index is -1, yet the path is not empty: it names the
    // placeholder's built-in image, so an empty path cannot serve as the test for having no
    // source.
    EXPECT_EQ(list.currentSourcePath(), QStringLiteral(":/standard.jpg"));
    EXPECT_EQ(list.currentJobName(), QStringLiteral("Untitled"));
    EXPECT_EQ(list.sessionName(), QStringLiteral("Untitled"));
    EXPECT_EQ(list.entryCount(), 0);
    // The placeholder reads the sample image's header and our reduced copy of it.
    const SqvSourceInfo* placeholder = list.sourceInfo(-1);
    EXPECT_EQ(placeholder->head.getWidth(), 96);
    ASSERT_NE(placeholder->bitmap, nullptr);
    // The header reports 96 pixels while the bitmap in memory has 48, so sizes taken from the
    // bitmap must not be used as the size of the image.
    EXPECT_EQ(placeholder->bitmap->getWidth(), 48);
    EXPECT_GT(placeholder->area.right, 0.0);
    EXPECT_EQ(placeholder->area.left, 0.0);
    const QImage thumbnail = list.defaultThumbnail();
    EXPECT_EQ(thumbnail.size(), QSize(70, 70));
    EXPECT_EQ(thumbnail.format(), QImage::Format_ARGB32_Premultiplied);
    // A premultiplied pixel of value 0 is fully transparent, so the centre of the default
    // thumbnail shows whatever lies behind it.
    EXPECT_EQ(thumbnail.pixel(35, 35), 0u);
}

TEST_F(CqvFrameListTest, lookUpsAnswerTheIndexConventions)
{
    CqvGlobalFrameList& list = frameList();
    // The path lookup also knows the placeholder and answers -1 for it, which is a hit. A miss is
    // -3, so a caller that tests for any negative number would mix up the two.
    EXPECT_EQ(list.indexOfSource(QStringLiteral(":/standard.jpg")), -1);
    EXPECT_EQ(list.indexOfSource(QStringLiteral("/no/such.tif")), -3);
    EXPECT_EQ(list.indexOfSourceKey(7), -3);
    // The placeholder has no key, so while it is current the key reads -3, the same as a failed
    // lookup.
    EXPECT_EQ(list.currentSourceKey(), -3);
    addPositions(3);
    list.setCurrentSource(1, true);
    // Index -2 is an alias for the current source, here index 1.
    EXPECT_EQ(list.sourceInfo(-2), list.sourceInfo(1));
    // An index past the end gives the placeholder's record rather than null.
    EXPECT_EQ(list.sourceInfo(99), list.sourceInfo(-1));
    // The current source comes first and the others follow in ascending order: with 1 current out
    // of three, that is 1, 0, 2.
    EXPECT_EQ(list.sourceIndicesCurrentFirst(), (QList<int> {1, 0, 2}));
    EXPECT_EQ(list.currentSourceKey(), 1);
    EXPECT_FALSE(list.framesStoredInImageFile(0));
    EXPECT_FALSE(list.framesStoredInImageFile(-1));
}

TEST_F(CqvFrameListTest, setCurrentSourceSignalsAsTheSilentFlagSays)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    // The start index is set before the spy exists, so the counts below begin at zero.
    list.setCurrentSource(1, true);
    QSignalSpy changed(&list, &CqvGlobalFrameList::signalCurrentSourceChanged);
    struct Case { int index; bool silent; int expectedCurrent; int expectedSignals; };
    // The cases share one list and one spy, so the expected counts add up. Selecting index 1 again
    // still signals (count 1), -1 and 5 are refused without a signal, and index 0 brings the count
    // to 2.
    const Case cases[] = {{1, true, 1, 0}, {1, false, 1, 1}, {-1, false, 1, 1}, {5, false, 1, 1}, {0, false, 0, 2}};
    for (const Case& c : cases) {
        list.setCurrentSource(c.index, c.silent);
        EXPECT_EQ(list.currentSourceIndex(), c.expectedCurrent) << c.index << c.silent;
        EXPECT_EQ(changed.count(), c.expectedSignals) << c.index << c.silent;
    }
}

TEST_F(CqvFrameListTest, holderPositionsStayInKeyOrderAndTheCurrentOneFollows)
{
    CqvGlobalFrameList& list = frameList();
    QSignalSpy updated(&list, &CqvGlobalFrameList::signalSourceListUpdated);
    // The keys arrive as 3, 1, 2, but the list sorts them on insertion, so index i then holds key
    // i + 1.
    for (const int key : {3, 1, 2})
        list.addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    ASSERT_EQ(list.sourceCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.sourceInfo(i)->key, i + 1);
    EXPECT_EQ(updated.count(), 3);
    list.setCurrentSource(1, true);
    // Key 0 goes in front of the others. The current index moves from 1 to 2 so that it still
    // means the source with key 2; without that shift the selection would jump to key 1.
    list.addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 1, true);
    EXPECT_EQ(list.currentSourceIndex(), 2);
    EXPECT_EQ(list.currentSourceKey(), 2);
    // The last two arguments of the insertion end up as the new source's rotation and mirroring.
    EXPECT_EQ(list.sourceInfo(0)->rotation, 1);
    EXPECT_TRUE(list.sourceInfo(0)->mirrored);
    // A key that is there already changes nothing.
    list.addScanPositionSource(2, namedFrame(QStringLiteral("again")), nullptr, 0, false);
    // A duplicate key adds neither a second source nor a second entry, so both counts stay at 4.
    EXPECT_EQ(list.sourceCount(), 4);
    EXPECT_EQ(list.entryCount(), 4);
}

TEST_F(CqvFrameListTest, removingSourcesMovesTheCurrentOneAndFallsBackToThePlaceholder)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(3);
    list.setCurrentSource(2, true);
    list.setCurrentJobName(QStringLiteral("Job"));
    // The current source is the last one. Removing it leaves no source at index 2, so the one
    // before it becomes current.
    list.removeSource(2);
    EXPECT_EQ(list.currentSourceIndex(), 1);
    EXPECT_EQ(list.entryCount(), 2);
    // Here a source in front of the current one goes: the index drops from 1 to 0 while the key
    // stays 1.
    list.removeSource(0);
    EXPECT_EQ(list.currentSourceIndex(), 0);
    EXPECT_EQ(list.currentSourceKey(), 1);
    // Removing the last source also resets the job name and the session name, so the name "Job"
    // does not outlive its sources.
    list.removeSource(0);
    EXPECT_EQ(list.currentSourceIndex(), -1);
    EXPECT_EQ(list.currentJobName(), QStringLiteral("Untitled"));
    EXPECT_EQ(list.sessionName(), QStringLiteral("Untitled"));
    // An index outside the list is ignored, even when the list is empty.
    list.removeSource(5);
    EXPECT_EQ(list.sourceCount(), 0);
}

TEST_F(CqvFrameListTest, placeholderFramesGetEntriesWhenNoSourceIsLeft)
{
    CqvGlobalFrameList& list = frameList();
    // Source index -1 stores the frame with the placeholder. It gets a row because no real source
    // exists.
    list.addScanFrame(namedFrame(QStringLiteral("Sample")), QImage(), -1, true);
    EXPECT_EQ(list.entryCount(), 1);
    // The first real source clears the placeholder's entries; the frame stays with it.
    addPositions(1);
    // The count is 1 as before, but it is a different entry, which is why the frame's name is
    // compared as well.
    EXPECT_EQ(list.entryCount(), 1);
    EXPECT_EQ(list.scanFrameOfEntry(0)->getName(), QStringLiteral("P0"));
    EXPECT_EQ(list.frameCountOfSource(-1), 1);
    // When the last real source goes, the placeholder's entries are built again from the frames it
    // kept.
    list.removeSource(0);
    ASSERT_EQ(list.entryCount(), 1);
    EXPECT_EQ(list.scanFrameOfEntry(0)->getName(), QStringLiteral("Sample"));
    // With the multi-image flag the placeholder gets no entries back.
    CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(true);
    addPositions(1);
    list.removeSource(0);
    EXPECT_EQ(list.entryCount(), 0);
}

TEST_F(CqvFrameListTest, removeEntryRenumbersTheLaterFramesOfItsSource)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    list.setCurrentSource(0, true);
    // Both frames go to source 0, so the frame numbers along the rows are 0, 0, 1, 2: P1 is frame
    // 0 of its own source.
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("P0b"));
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("P0c"));
    ASSERT_EQ(rowFrameNames(), (QStringList {"P0", "P1", "P0b", "P0c"}));
    // Another source is current: nothing happens without the flag.
    list.setCurrentSource(1, true);
    list.removeEntry(2, false);
    EXPECT_EQ(list.entryCount(), 4);
    list.removeEntry(2, true);
    EXPECT_EQ(rowFrameNames(), (QStringList {"P0", "P1", "P0c"}));
    // P0c moves up from frame 1 + 1 to 1 because P0b is gone. An entry finds its frame by this
    // number, so a stale one would point past the source's two remaining frames.
    EXPECT_EQ(rowFrameIndices(), (QList<int> {0, 0, 1}));
    EXPECT_EQ(list.frameCountOfSource(0), 2);
    // A row past the end is ignored, even with the flag set.
    list.removeEntry(9, true);
    EXPECT_EQ(list.entryCount(), 3);
}

TEST_F(CqvFrameListTest, movingAnEntryReordersTheFramesOfItsSource)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(1);
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("A1"));
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("A2"));
    addPositions(2); // key 1 is added behind, key 0 exists
    ASSERT_EQ(rowFrameNames(), (QStringList {"P0", "A1", "A2", "P1"}));
    // P0 goes from row 0 to row 2, and A1 and A2 move up. The source's own frame list is reordered
    // too, so P0 becomes its frame 2 and the numbers along the rows still run 0, 1, 2.
    list.moveEntry(0, 2);
    EXPECT_EQ(rowFrameNames(), (QStringList {"A1", "A2", "P0", "P1"}));
    EXPECT_EQ(rowFrameIndices(), (QList<int> {0, 1, 2, 0}));
    EXPECT_EQ(list.sourceAt(0)->frames.at(2)->getName(), QStringLiteral("P0"));
    // Next to another source's entry only the row order changes.
    list.moveEntry(3, 0);
    EXPECT_EQ(rowFrameNames(), (QStringList {"P1", "A1", "A2", "P0"}));
    EXPECT_EQ(rowFrameIndices(), (QList<int> {0, 0, 1, 2}));
    // Moving a row onto itself and moving it to row 8 of a four-row list both leave the order
    // alone.
    list.moveEntry(1, 1);
    list.moveEntry(1, 8);
    EXPECT_EQ(rowFrameNames(), (QStringList {"P1", "A1", "A2", "P0"}));
}

TEST_F(CqvFrameListTest, newEntriesJoinTheRunOfTheirJob)
{
    CqvGlobalFrameList& list = frameList();
    NqvSystem::setImageFileMode(true);
    addPositions(1);
    // Jobs are set on the entries directly, so that the rows form runs of equal names before new
    // ones arrive.
    list.entryAt(0)->setJobName(QStringLiteral("A"));
    addFrameOfJob(0, QStringLiteral("A"));
    addFrameOfJob(0, QStringLiteral("B"));
    ASSERT_EQ(rowJobs(), (QStringList {"A", "A", "B"}));
    struct Case { const char* job; int row; };
    // The cases build on each other. Starting from A A B, the new "A" lands at row 2, "B" at row 4
    // of A A A B B, and the unknown "C" at row 5.
    const Case cases[] = {{"A", 2}, {"B", 4}, {"C", 5}};
    // After "A" at row 2 the rows read A A A B: a new "B" goes behind the B run, a "C" to the end.
    for (const Case& c : cases) {
        addFrameOfJob(0, QString::fromLatin1(c.job));
        EXPECT_EQ(list.entryAt(c.row)->getJobName(), QString::fromLatin1(c.job)) << c.job;
        // Once inserted, the entry ends its job's run, so the next one of that job would go
        // directly behind it.
        EXPECT_EQ(list.insertPositionForJob(QString::fromLatin1(c.job)), c.row + 1) << c.job;
    }
    EXPECT_EQ(rowJobs(), (QStringList {"A", "A", "A", "B", "B", "C"}));
}

TEST_F(CqvFrameListTest, insertPositionOfJobsAAB)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(3);
    list.entryAt(0)->setJobName(QStringLiteral("A"));
    list.entryAt(1)->setJobName(QStringLiteral("A"));
    list.entryAt(2)->setJobName(QStringLiteral("B"));
    // "A" gets 2, the row between the last A and the B. "B" ends the list and "C" has no run, so
    // both get 3, the append position.
    EXPECT_EQ(list.insertPositionForJob(QStringLiteral("A")), 2);
    EXPECT_EQ(list.insertPositionForJob(QStringLiteral("B")), 3);
    EXPECT_EQ(list.insertPositionForJob(QStringLiteral("C")), 3);
}

TEST_F(CqvFrameListTest, multiImageScannerPutsTheEntryAtItsSourceIndex)
{
    CqvGlobalFrameList& list = frameList();
    CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(true);
    addPositions(3);
    list.entryAt(1)->setJobName(QStringLiteral("Other"));
    // With the multi-image flag the row is the source index, 1, and the job name plays no part. By
    // the job rule "Z", which has no run yet, would have gone to row 3.
    addFrameOfJob(1, QStringLiteral("Z"), QStringLiteral("second of 1"));
    EXPECT_EQ(list.scanFrameOfEntry(1)->getName(), QStringLiteral("second of 1"));
    // The same in the image-file edition follows the job rule: behind the run of "Z".
    NqvSystem::setImageFileMode(true);
    addFrameOfJob(1, QStringLiteral("Z"), QStringLiteral("job rule"));
    // The first "Z" sits at row 1, so the job rule puts the second one at row 2.
    EXPECT_EQ(list.scanFrameOfEntry(2)->getName(), QStringLiteral("job rule"));
}

TEST_F(CqvFrameListTest, nextSameFileBatchTakesTheFirstRunOfWaitingEntriesOfOneFile)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2); // X = position 0, Y = position 1
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("X2"));
    // Moving X2 up next to P0 makes a run of two rows of one source. X3 is of the same source but
    // stays apart behind P1, so the first batch is rows 0 to 1 and not 0 to 3.
    list.moveEntry(2, 1);
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("X3"));
    ASSERT_EQ(rowFrameNames(), (QStringList {"P0", "X2", "P1", "X3"}));
    int first = -5;
    int last = -5;
    list.nextSameFileBatch(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
    // Status 10 finishes row 0, so it no longer waits and the batch shrinks to row 1 alone.
    list.entryAt(0)->slotState(CqvProcessBase::getTranslatedStatus(10));
    list.nextSameFileBatch(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    // Only selected entries while only the selection is processed.
    list.setProcessOnlySelected(true);
    // Row 3 is the only selected one. Row 1 still waits but is passed over while the selection
    // alone is processed.
    list.entryAt(3)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    list.nextSameFileBatch(first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    list.setProcessOnlySelected(false);
    // Progress -1 takes the remaining entries out of waiting. With nothing to find, the call
    // leaves both arguments as they were, so a caller must preset them to recognise an empty
    // result.
    for (int row = 0; row < list.entryCount(); ++row) list.entryAt(row)->setProgress(-1);
    first = 7;
    last = 8;
    list.nextSameFileBatch(first, last);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 8);
}

TEST_F(CqvFrameListTest, jobNamesRenameAndSelect)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(3);
    list.entryAt(0)->setJobName(QStringLiteral("A"));
    list.entryAt(1)->setJobName(QStringLiteral("C"));
    list.entryAt(2)->setJobName(QStringLiteral("A"));
    // The second "A" is dropped, and the names keep the order in which they first came.
    for (const char* name : {"A", "C", "A"}) list.addJobName(QString::fromLatin1(name));
    EXPECT_EQ(list.jobNames(), (QStringList {"A", "C"}));
    list.setCurrentJobName(QStringLiteral("A"));
    // Renaming reaches three places: the name list, the entries of that job (rows 0 and 2) and the
    // proxy model's filter. If the filter kept "A", the view would show no rows instead of two.
    list.renameCurrentJob(QStringLiteral("B"));
    EXPECT_EQ(list.jobNames(), (QStringList {"B", "C"}));
    EXPECT_EQ(rowJobs(), (QStringList {"B", "C", "B"}));
    EXPECT_EQ(list.jobManagerProxyModel()->getJobFilter(), QStringLiteral("B"));
    EXPECT_EQ(list.jobManagerProxyModel()->rowCount(), 2);

    list.setCurrentJobName(QStringLiteral("C"));
    // "C" is the last name, so the next job wraps round to the first, "B".
    list.selectNextJob();
    EXPECT_EQ(list.currentJobName(), QStringLiteral("B"));
    EXPECT_TRUE(list.removeJobName(QStringLiteral("C")));
    EXPECT_FALSE(list.removeJobName(QStringLiteral("C")));
    // "B" is the only name left and already current, so there is no next job and the name falls
    // back to "Untitled".
    list.selectNextJob();
    EXPECT_EQ(list.currentJobName(), QStringLiteral("Untitled"));
    list.selectFirstJob();
    EXPECT_EQ(list.currentJobName(), QStringLiteral("B"));
    EXPECT_EQ(list.sessionName(), QStringLiteral("B"));
}

TEST_F(CqvFrameListTest, jobNameOfASourceIsItsEntriesCommonJob)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    list.setCurrentJobName(QStringLiteral("Current"));
    list.entryAt(0)->setJobName(QStringLiteral("Mine"));
    EXPECT_EQ(list.jobNameForSource(list.sourceAt(0)), QStringLiteral("Mine"));
    // No job is passed here. The new entry takes the common job of its source, "Mine", and not the
    // list's current job.
    list.addScanFrame(namedFrame(QStringLiteral("more")), QImage(), 0, false);
    EXPECT_EQ(list.entryAt(1)->getJobName(), QStringLiteral("Mine"));
    list.entryAt(1)->setJobName(QStringLiteral("Else"));
    // The source's two entries now disagree, so there is no common job and the current job name is
    // used.
    EXPECT_EQ(list.jobNameForSource(list.sourceAt(0)), QStringLiteral("Current"));
}

TEST_F(CqvFrameListTest, entryFilesAreCheckedOnlyInTheImageFileEdition)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(1);
    // Outside the image-file mode the checks succeed without a file behind the entry.
    EXPECT_TRUE(list.checkEntryFile(0));
    EXPECT_TRUE(list.checkAllEntryFiles());
    EXPECT_TRUE(list.isCurrentSourceSet());
    NqvSystem::setImageFileMode(true);
    // A holder position has no file.
    EXPECT_FALSE(list.checkEntryFile(0));
    // The check also stores its result in the entry, which can then show the file as missing.
    EXPECT_FALSE(list.entryAt(0)->getSourceFileExists());
    EXPECT_FALSE(list.checkAllEntryFiles());
    // A row that does not exist counts as passed, in contrast to a row whose file is missing.
    EXPECT_TRUE(list.checkEntryFile(5));
    EXPECT_FALSE(list.isCurrentSourceSet());
}

TEST_F(CqvFrameListTest, restoreRotationsAndRenameTheSourceFile)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(1);
    QTemporaryDir folder;
    const QString oldXml = folder.filePath(QStringLiteral("old.xml"));
    const QString newXml = folder.filePath(QStringLiteral("new.xml"));
    // The XML file has to exist on disk because the rename moves it. The image is not created, as
    // the call only changes its path in the record.
    ASSERT_TRUE(NqvTestEnv::writeFile(oldXml, QByteArray("<PreviewArea/>")));
    list.sourceInfo(0)->path = folder.filePath(QStringLiteral("scan.tif"));
    list.scanFrameOfEntry(0)->setName(QStringLiteral("scan_1"));
    list.renameSourceFile(folder.filePath(QStringLiteral("scan.tif")), folder.filePath(QStringLiteral("renamed.tif")),
        oldXml, newXml);
    EXPECT_EQ(list.sourceInfo(0)->path, folder.filePath(QStringLiteral("renamed.tif")));
    EXPECT_EQ(list.sourceInfo(0)->previewXmlPath, newXml);
    EXPECT_TRUE(QFile::exists(newXml));
    EXPECT_FALSE(QFile::exists(oldXml));
    // The frame's name began with the file's base name, so "scan_1" becomes "renamed_1" and the
    // part behind it is kept.
    EXPECT_EQ(list.scanFrameOfEntry(0)->getName(), QStringLiteral("renamed_1"));

    SqvSourceInfo record;
    // Records are matched to sources by path, so this one has to carry the path after the rename.
    record.path = list.sourceInfo(0)->path;
    record.rotation = 3;
    record.mirrored = true;
    SqvSourceInfo placeholder;
    placeholder.path = QStringLiteral(":/standard.jpg");
    placeholder.rotation = 2;
    list.restoreSourceRotations({record, placeholder});
    EXPECT_EQ(list.sourceInfo(0)->rotation, 3);
    EXPECT_TRUE(list.sourceInfo(0)->mirrored);
    // The placeholder's record asks for rotation 2 but is skipped, so its rotation stays 0.
    EXPECT_EQ(list.sourceInfo(-1)->rotation, 0);
}

TEST_F(CqvFrameListTest, copiedRecordsNeverCarryTheBitmap)
{
    SqvSourceInfo record;
    record.path = QStringLiteral("/a.tif");
    record.bitmap.reset(frameList().sourceInfo(-1)->bitmap->clone());
    const SqvSourceInfo copy(record);
    EXPECT_EQ(copy.path, record.path);
    EXPECT_EQ(copy.bitmap, nullptr);
    SqvSourceInfo assigned;
    // The target owns a bitmap of its own first: assignment has to drop it, or the old pixels
    // would stay beside the new path.
    assigned.bitmap.reset(record.bitmap->clone());
    assigned = record;
    EXPECT_EQ(assigned.bitmap, nullptr);
    // The record copied from keeps its bitmap, so a copy does not take it over.
    EXPECT_NE(record.bitmap, nullptr);

    struct Case { double x, y; CqvRectD area; };
    const Case cases[] = {{2, 3, {0, 0, 2, 3}}, {-2, 3, {-2, 0, 0, 3}}, {2, -3, {0, -3, 2, 0}}, {0, 0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // The area spans from the origin to the given point with its sides put in order. For (-2,
        // 3) left is -2 and right is 0, so left never exceeds right, nor top bottom.
        const CqvRectD area = SqvSourceInfo::normalisedArea(CqvPointD(c.x, c.y));
        EXPECT_EQ(area.left, c.area.left) << c.x << c.y;
        EXPECT_EQ(area.top, c.area.top) << c.x << c.y;
        EXPECT_EQ(area.right, c.area.right) << c.x << c.y;
        EXPECT_EQ(area.bottom, c.area.bottom) << c.x << c.y;
    }
}

TEST_F(CqvFrameListTest, clearAndResetToPlaceholder)
{
    CqvGlobalFrameList& list = frameList();
    list.addScanFrame(namedFrame(QStringLiteral("Sample")), QImage(), -1, true);
    addPositions(2);
    list.setCurrentSource(1, true);
    list.setCurrentJobName(QStringLiteral("J"));
    list.addJobName(QStringLiteral("J"));
    QSignalSpy changed(&list, &CqvGlobalFrameList::signalCurrentSourceChanged);
    // This makes the placeholder current and shows its one entry, but the two real sources stay in
    // the list. One signal goes out, carrying -1.
    list.resetToPlaceholder();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
    EXPECT_EQ(list.entryCount(), 1);
    EXPECT_EQ(list.sourceCount(), 2);
    // Clearing drops the sources and job names, while the placeholder keeps its frame.
    list.clear(false);
    EXPECT_EQ(list.sourceCount(), 0);
    EXPECT_TRUE(list.jobNames().isEmpty());
    EXPECT_EQ(list.frameCountOfSource(-1), 1);
    // removeAllEntriesAndFrames drops the frames of sources with entries and then the sources.
    addPositions(2);
    list.removeAllEntriesAndFrames();
    EXPECT_EQ(list.sourceCount(), 0);
    // The last source gone, the placeholder's frame has its entry again.
    EXPECT_EQ(list.entryCount(), 1);
}
