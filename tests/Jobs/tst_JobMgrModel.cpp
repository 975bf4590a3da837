/*
 * Drives the frame list through a test fixture and checks two views of it: a flat item model with
 * one row per entry, and a proxy that narrows those rows to one job or to calibration frames.
 * Entries and filters are changed on the list object, and the outcome is read back from the
 * models. One test watches the signals for consistency, one pins the index rules, and one counts
 * how often the proxy resets.
 */
#include "Jobs/qvJobMgrModel.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "qvFrameListTestSupport.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

TEST_F(CqvFrameListTest, bothModelsStayConsistentAsEntriesComeMoveAndGo)
{
    CqvGlobalFrameList& list = frameList();
    // Both testers are attached while the list is still empty, so they follow each later insert,
    // move and removal; in Fatal mode the first inconsistency aborts the test program.
    QAbstractItemModelTester modelTester(list.jobManagerModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(list.jobManagerProxyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    addPositions(3);
    addFrameOfJob(1, QStringLiteral("Untitled"), QStringLiteral("more"));
    addFrameOfJob(0, QStringLiteral("Other"), QStringLiteral("other"));
    EXPECT_EQ(list.jobManagerModel()->rowCount(), 5);
    list.setCurrentJobName(QStringLiteral("Untitled"));
    // Three positions and one added frame carry the job "Untitled"; the fifth row, of job "Other",
    // drops out.
    EXPECT_EQ(list.jobManagerProxyModel()->rowCount(), 4);
    list.moveEntry(0, 3);
    list.moveEntry(3, 1);
    list.setCurrentSource(1, true);
    list.removeEntry(2, false);
    list.removeSource(0);
    list.setCalibrationFilter(true);
    EXPECT_EQ(list.jobManagerProxyModel()->rowCount(), 0);
    list.setCalibrationFilter(false);
    list.removeAllEntriesAndFrames();
    EXPECT_EQ(list.jobManagerModel()->rowCount(), 0);
}

TEST_F(CqvFrameListTest, itemModelIsFlatWithOneColumnAndTheEntryBehindEachIndex)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    CqvJobMgrModel* model = list.jobManagerModel();
    EXPECT_FALSE(model->index(0, 1).isValid());
    EXPECT_FALSE(model->index(2, 0).isValid());
    EXPECT_FALSE(model->index(-1, 0).isValid());
    const QModelIndex first = model->index(0, 0);
    EXPECT_EQ(first.internalPointer(), list.entryAt(0));
    // index() ignores the parent it is given, while rowCount() of a valid index is 0.
    EXPECT_EQ(model->index(1, 0, first), model->index(1, 0));
    EXPECT_EQ(model->rowCount(first), 0);
    EXPECT_FALSE(model->data(first, Qt::DisplayRole).isValid());
    EXPECT_EQ(model->rowOfEntry(list.entryAt(1)), 1);
    EXPECT_EQ(model->rowOfEntry(nullptr), -1);
    EXPECT_EQ(model->entryAt(2), nullptr);
    EXPECT_FALSE(model->modelIndexOfEntry(nullptr).isValid());
    QSignalSpy scroll(model, &CqvJobMgrModel::signalScrollToRow);
    list.entryAt(1)->slotState(CqvProcessBase::getTranslatedStatus(2));
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll.at(0).at(0).toInt(), 1);
}

TEST_F(CqvFrameListTest, proxyFiltersByJobOrCalibrationAndResetsOnlyOnChange)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(3);
    list.entryAt(1)->setJobName(QStringLiteral("B"));
    list.scanFrameOfEntry(2)->setName(QStringLiteral("IT8"));
    CqvJobMgrProxyModel* proxy = list.jobManagerProxyModel();
    QSignalSpy resets(proxy, &QAbstractItemModel::modelReset);
    list.setCurrentJobName(QStringLiteral("Untitled"));
    // "Untitled" is already the current job, so nothing resets, even though entry 1 has moved to
    // "B".
    EXPECT_EQ(resets.count(), 0);
    // A job name changed on an entry shows after the next real reset.
    list.setCurrentJobName(QStringLiteral("B"));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(proxy->rowCount(), 1);
    EXPECT_EQ(proxy->itemAtRow(0), list.entryAt(1));
    EXPECT_EQ(proxy->proxyRowOfEntry(list.entryAt(1)), 0);
    EXPECT_EQ(proxy->proxyRowOfEntry(list.entryAt(0)), -1);
    EXPECT_EQ(proxy->proxyRowOfEntry(nullptr), -1);
    EXPECT_EQ(proxy->itemAtRow(-1), nullptr);
    EXPECT_EQ(proxy->itemAtRow(proxy->rowCount()), nullptr);
    list.setCalibrationFilter(true);
    list.setCalibrationFilter(true);
    EXPECT_EQ(resets.count(), 2);
    ASSERT_EQ(proxy->rowCount(), 1);
    // Entry 2 is not in job "B", so the calibration filter replaces the job filter instead of
    // narrowing it further.
    EXPECT_EQ(proxy->itemAtRow(0), list.entryAt(2));
    // An entry whose source slot holds no frame is no calibration frame.
    CqvScanFrame* it8 = list.sourceAt(2)->frames[0];
    list.sourceAt(2)->frames[0] = nullptr;
    // Going off and on again forces a new pass over the entries; a repeated true would change
    // nothing and keep the old row.
    list.setCalibrationFilter(false);
    list.setCalibrationFilter(true);
    EXPECT_EQ(proxy->rowCount(), 0);
    list.sourceAt(2)->frames[0] = it8;
    list.setCalibrationFilter(false);
}
