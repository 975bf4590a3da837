/*
 * Presents a two-level tree to Qt views, with hot folders at the top and their pending jobs below.
 * The internal pointer of an index tells the levels apart: it is null for a folder and holds the
 * job for a job row. The folders keep the job lists, and the model looks rows up in them on
 * demand. Folder signals lead into the added and removed slots, which change the folder's list
 * between the begin and end calls that views rely on. A separate list of animated jobs, guarded by
 * a read-write lock, drives one shared timer that runs while that list has entries.
 */
#include "Kelvara/qvRunningHotFolderProcessModel.h"

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvModelHeaderCheck.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"

#include <QtGui/QBrush>

namespace {
// One tick every 50 ms gives about 20 animation steps a second for all animated jobs together.
constexpr int kAnimationIntervalMs = 50;
}

CqvRunningHotFolderProcessModel::CqvRunningHotFolderProcessModel(QObject* parent) : QAbstractItemModel(parent)
{
    retranslate();
    mAnimationTimer.setInterval(kAnimationIntervalMs);
    connect(&mAnimationTimer, &QTimer::timeout, this, &CqvRunningHotFolderProcessModel::slotAnimationTimerFinished);
}

CqvRunningHotFolderProcessModel::~CqvRunningHotFolderProcessModel() = default;

void CqvRunningHotFolderProcessModel::retranslate()
{
    // Both lists are indexed by column, so they need kColumnCount entries in the order that data()
    // uses. A column added in one place has to be added in the other list, in kColumnCount and in
    // the switches of data() too.
    mHeaders = QStringList {tr("HotFolder"), tr("Source"), tr("State"), tr("Tasks"), tr("File size"), tr("Detected at")};
    mTooltips = QStringList {tr("Active HotFolders and the their contents"), tr("Path to the HotFolder"),
        tr("State of the process"), tr("Current number of files in this HotFolder"),
        tr("Size of the original image file"),
        tr("Time when this image file has been added to the processing queue")};
    checkModelHeaderTexts(QStringLiteral("CqvHotFolderRunningProcessModel"), kColumnCount, mHeaders, mTooltips);
    // Views cache header texts and sizes, so a language change shows up only after this signal.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

QModelIndex CqvRunningHotFolderProcessModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= kColumnCount || mHotFolders.isEmpty() || row < 0) return QModelIndex();
    // Folder rows carry a null pointer. parent(), rowCount() and data() all read that as "this is
    // a folder", so a job index must never be created without its job.
    if (!parent.isValid()) return row < mHotFolders.size() ? createIndex(row, column, nullptr) : QModelIndex();
    // A parent with a pointer is a job, and jobs have no children, which ends the tree at two
    // levels.
    if (parent.internalPointer() || parent.row() >= mHotFolders.size()) return QModelIndex();
    return createIndex(row, column, mHotFolders.at(parent.row())->pendingProcessAt(row));
}

QModelIndex CqvRunningHotFolderProcessModel::parent(const QModelIndex& child) const
{
    // The pointer comes back from void*, so createIndex() must be given a
    // CqvRunningHotFolderProcess* and not a pointer to one of its base classes.
    auto* job = child.isValid() ? static_cast<CqvRunningHotFolderProcess*>(child.internalPointer()) : nullptr;
    if (!job) return QModelIndex();
    const int row = rowOfHotFolder(job->hotFolder());
    // Parents are reported in column 0 whatever the child's column, as Qt expects of tree models.
    // A job whose folder has already left the list gets an invalid parent.
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

int CqvRunningHotFolderProcessModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return mHotFolders.size();
    if (parent.internalPointer() || parent.row() >= mHotFolders.size()) return 0;
    return mHotFolders.at(parent.row())->pendingCount();
}

int CqvRunningHotFolderProcessModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QVariant CqvRunningHotFolderProcessModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    auto* job = static_cast<CqvRunningHotFolderProcess*>(index.internalPointer());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) return int((column == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role == Qt::SizeHintRole) return QSize(20, 20);
    // Only the name cell of a failed job turns red; an invalid variant leaves the colour to the
    // view's palette.
    if (role == Qt::ForegroundRole)
        return job && column == 0 && job->state() == EqvHotFolderProcessState_Failed ? QVariant(QBrush(Qt::red))
                                                                                      : QVariant();
    if (role != Qt::DisplayRole) return QVariant();
    // Columns 1 and 2 of a job have no text. Column 2 shows the state as an icon, which the tree's
    // delegate paints over the empty cell.
    if (job) {
        switch (column) {
        case 0:
            return job->sourceFileName();
        case 3:
            return job->stateText();
        case 4:
            return job->sourceFileSizeText();
        case 5:
            return job->sourceCreationTimeText();
        default:
            return QVariant();
        }
    }
    // Just folder rows arrive here, because the switch above returns in every case for a job. The
    // check covers an index kept from before the list became shorter.
    if (index.row() >= mHotFolders.size()) return QVariant();
    const CqvHotFolder* folder = mHotFolders.at(index.row());
    switch (column) {
    case 0:
        return folder->name();
    case 1:
        return folder->sourceFolder();
    case 3:
        // The number shown is read from the folder at each call, so whoever changes the pending
        // list has to refresh column 3 as well.
        return folder->pendingCount();
    default:
        return QVariant();
    }
}

QVariant CqvRunningHotFolderProcessModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0) return QVariant();
    // A section past the end of the list gives an empty string, not an invalid variant.
    if (role == Qt::DisplayRole) return section < mHeaders.size() ? mHeaders.at(section) : QString();
    if (role == Qt::ToolTipRole) return section < mTooltips.size() ? mTooltips.at(section) : QString();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

// Qt::UniqueConnection makes a second call for the same folder harmless: without it one new job
// would run the slot twice and be queued twice.
void CqvRunningHotFolderProcessModel::connectFolder(CqvHotFolder* folder)
{
    connect(folder, &CqvHotFolder::signalDeleted, this, &CqvRunningHotFolderProcessModel::slotRemoveHotFolder,
        Qt::UniqueConnection);
    connect(folder, &CqvHotFolder::signalNewPendingProcess, this,
        &CqvRunningHotFolderProcessModel::slotHotFolderProcessAdded, Qt::UniqueConnection);
    connect(folder, &CqvHotFolder::signalPendingProcessRemoved, this,
        &CqvRunningHotFolderProcessModel::slotHotFolderProcessRemoved, Qt::UniqueConnection);
}

void CqvRunningHotFolderProcessModel::disconnectFolder(CqvHotFolder* folder)
{
    disconnect(folder, &CqvHotFolder::signalDeleted, this, &CqvRunningHotFolderProcessModel::slotRemoveHotFolder);
    disconnect(folder, &CqvHotFolder::signalNewPendingProcess, this,
        &CqvRunningHotFolderProcessModel::slotHotFolderProcessAdded);
    disconnect(folder, &CqvHotFolder::signalPendingProcessRemoved, this,
        &CqvRunningHotFolderProcessModel::slotHotFolderProcessRemoved);
}

void CqvRunningHotFolderProcessModel::setHotFolders(const QList<CqvHotFolder*>& folders)
{
    // A reset makes the views drop their indexes, which hold row numbers and job pointers of the
    // former list. The list has to be replaced between the two calls.
    beginResetModel();
    mHotFolders = folders;
    for (CqvHotFolder* folder : folders) connectFolder(folder);
    endResetModel();
}

void CqvRunningHotFolderProcessModel::addHotFolder(CqvHotFolder* folder)
{
    // A folder may appear only once, since rowOfHotFolder() finds the first match and a second row
    // could never be refreshed or removed by pointer.
    if (!folder || mHotFolders.contains(folder)) return;
    // The range is inclusive and names the rows as they will be: with 3 folders present the new
    // one is announced as row 3 to 3.
    beginInsertRows(QModelIndex(), mHotFolders.size(), mHotFolders.size());
    connectFolder(folder);
    mHotFolders.append(folder);
    endInsertRows();
}

int CqvRunningHotFolderProcessModel::rowOfHotFolder(const CqvHotFolder* folder) const
{
    // The cast only satisfies the element type of the list; the folder is compared by address and
    // not touched. The result is -1 when it is not listed.
    return mHotFolders.indexOf(const_cast<CqvHotFolder*>(folder));
}

// A negative column stands for the whole row: -1 refreshes cells 0 to 5, while 3 refreshes cell 3
// alone.
void CqvRunningHotFolderProcessModel::refreshHotFolderRow(CqvHotFolder* folder, int column)
{
    const int row = rowOfHotFolder(folder);
    if (row < 0) return;
    emit dataChanged(index(row, column < 0 ? 0 : column), index(row, column < 0 ? kColumnCount - 1 : column));
}

void CqvRunningHotFolderProcessModel::slotHotFolderProcessAdded(CqvRunningHotFolderProcess* changedProcess)
{
    // A null job leads to a null folder, which has no row in a list without null entries, so the
    // pointer is not used further down.
    CqvHotFolder* folder = changedProcess ? changedProcess->hotFolder() : nullptr;
    const int row = rowOfHotFolder(folder);
    if (row < 0) return;
    // The lock is requested before the job becomes visible in the list, and only for a job whose
    // folder is listed here.
    CqvHotFolderController::instance().acquireSourceLock(changedProcess->sourceFilePath());
    // The count is taken before the job is added, so it is the row the job will get: with 2
    // pending jobs the new one is row 2, and the count cell then goes from 2 to 3.
    const int n = folder->pendingCount();
    beginInsertRows(index(row, 0), n, n);
    // The folder announces a job but leaves the adding to this slot, because beginInsertRows() has
    // to come before the data changes.
    folder->addPendingProcess(changedProcess);
    endInsertRows();
    refreshHotFolderRow(folder, 3);
    connect(changedProcess, &CqvRunningHotFolderProcess::signalUpdate, this,
        &CqvRunningHotFolderProcessModel::slotUpdateItem, Qt::UniqueConnection);
    // Expanding waits until the insertion is finished, since the view must know of a child before
    // it can open the folder. Without a registered view, or with one of another type, the cast
    // gives null.
    if (auto* tree = qobject_cast<CqvRunningHotFolderProcessTreeView*>(mView)) tree->expandHotFolder(folder);
}

void CqvRunningHotFolderProcessModel::slotHotFolderProcessRemoved(CqvRunningHotFolderProcess* changedProcess)
{
    CqvHotFolder* folder = changedProcess ? changedProcess->hotFolder() : nullptr;
    const int row = rowOfHotFolder(folder);
    if (row < 0) return;
    disconnect(changedProcess, &CqvRunningHotFolderProcess::signalUpdate, this,
        &CqvRunningHotFolderProcessModel::slotUpdateItem);
    {
        // The inner block ends the write lock before updateAnimationTimer() takes the read lock.
        // The lock is not recursive, so nesting the two would block this thread for good.
        QWriteLocker locker(&mAnimatedLock);
        mAnimated.removeAll(QPointer<CqvRunningHotFolderProcess>(changedProcess));
    }
    updateAnimationTimer();
    // beginRemoveRows() needs the job's row and has to run before the removal. Once the folder has
    // dropped the job neither is possible, which leaves only a reset.
    if (!folder->containsPendingProcess(changedProcess)) {
        // The folder took the job out of its list before it told us: the views start afresh.
        beginResetModel();
        endResetModel();
        return;
    }
    const int jobRow = folder->pendingIndexOf(changedProcess);
    beginRemoveRows(index(row, 0), jobRow, jobRow);
    folder->removePendingProcess(changedProcess);
    endRemoveRows();
    refreshHotFolderRow(folder, 3);
}

void CqvRunningHotFolderProcessModel::slotRemoveHotFolder(CqvHotFolder* hotFolder)
{
    const int row = rowOfHotFolder(hotFolder);
    // The connections go even when the folder is not listed. The model does not own its folders,
    // so removal takes the pointer out and deletes nothing.
    disconnectFolder(hotFolder);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    mHotFolders.removeAt(row);
    endRemoveRows();
}

void CqvRunningHotFolderProcessModel::slotUpdateItem(int column)
{
    // The slot carries only a column, so the row is found from the sender. Called directly,
    // outside a signal, sender() is null, both casts fail and nothing happens.
    QObject* item = sender();
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? kColumnCount - 1 : column;
    if (auto* job = qobject_cast<CqvRunningHotFolderProcess*>(item)) {
        CqvHotFolder* folder = job->hotFolder();
        const int row = rowOfHotFolder(folder);
        const int jobRow = row < 0 ? -1 : folder->pendingIndexOf(job);
        if (jobRow < 0) return;
        // These indexes must equal those index() would return, hence the job as internal pointer.
        // The row is looked up anew because earlier jobs may have left the folder meanwhile.
        emit dataChanged(createIndex(jobRow, first, job), createIndex(jobRow, last, job));
    } else if (auto* folder = qobject_cast<CqvHotFolder*>(item)) {
        refreshHotFolderRow(folder, column);
    }
}

void CqvRunningHotFolderProcessModel::addAnimatedProcess(CqvRunningHotFolderProcess* job)
{
    if (!job) return;
    {
        QWriteLocker locker(&mAnimatedLock);
        // A job is listed once, or it would be advanced twice per tick and turn at double speed.
        if (!mAnimated.contains(QPointer<CqvRunningHotFolderProcess>(job))) mAnimated.append(job);
    }
    updateAnimationTimer();
}

int CqvRunningHotFolderProcessModel::animatedCount() const
{
    QReadLocker locker(&mAnimatedLock);
    return mAnimated.size();
}

void CqvRunningHotFolderProcessModel::updateAnimationTimer()
{
    // Callers must have released mAnimatedLock before coming here, as it is taken again for
    // reading.
    QReadLocker locker(&mAnimatedLock);
    if (mAnimated.isEmpty()) mAnimationTimer.stop();
    else if (!mAnimationTimer.isActive()) mAnimationTimer.start();
}

void CqvRunningHotFolderProcessModel::slotAnimationTimerFinished()
{
    QList<QPointer<CqvRunningHotFolderProcess>> jobs;
    {
        QWriteLocker locker(&mAnimatedLock);
        // A QPointer becomes null when its job is deleted, so removing the null entries drops dead
        // jobs. If that empties the list, the timer stops just below.
        mAnimated.removeAll(QPointer<CqvRunningHotFolderProcess>());
        jobs = mAnimated;
    }
    updateAnimationTimer();
    // The jobs are advanced from a copy with the lock released, so that code reached from
    // advanceAnimation() can add or remove animated jobs. The null test is repeated because a job
    // may be deleted during the loop.
    for (const QPointer<CqvRunningHotFolderProcess>& job : jobs)
        if (job) job->advanceAnimation();
}
