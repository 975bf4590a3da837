#include "Kelvara/qvFinishedHotFolderProcessModel.h"

#include "Dialog/qvGuiHelpers.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvModelHeaderCheck.h"
#include "Kelvara/qvRunningHotFolderProcess.h"

#include <QtCore/QDir>
#include <QtGui/QBrush>
#include <QtWidgets/QAbstractItemView>

CqvFinishedHotFolderProcessModel::CqvFinishedHotFolderProcessModel(QObject* parent) : QAbstractItemModel(parent)
{
    retranslate();
}

CqvFinishedHotFolderProcessModel::~CqvFinishedHotFolderProcessModel() = default;

void CqvFinishedHotFolderProcessModel::retranslate()
{
    const QString explorer = tr("Explorer");
    mHeaders = QStringList {tr("Processed file"), tr("Preview"), tr("State"), tr("File size"), tr("Creation date/time"),
        tr("Reveal in %1").arg(explorer), tr("Saved to folder")};
    mTooltips = QStringList {tr("Name of the processed file"),
        tr("Preview image; change the size of the image with the slider on the bottom of the table"),
        tr("To view your processed image, please click on the eye symbol and it will open in your native image "
           "viewer."),
        tr("Size of the processed image file"), tr("Date and time the file has been processed"),
        tr("Does the containing directory still exist? Click on the %1 symbol to open it").arg(explorer),
        tr("Path to the folder the processed image has been saved to")};
    checkModelHeaderTexts(QStringLiteral("CqvHotFolderFinishedProcessModel"), kColumnCount, mHeaders, mTooltips);
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void CqvFinishedHotFolderProcessModel::setItemHeight(int height)
{
    mItemSize.setHeight(height);
    if (!mView) return;
    // Setting the style sheet again makes the view ask every row for its size anew. The layout
    // change is announced before it is made: a sort proxy between model and view keeps its
    // mapping only through the pair, and a half-announced change leaves it mapping stale
    // indexes (the next folder added then crashes it).
    mView->setStyleSheet(mView->styleSheet());
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

QModelIndex CqvFinishedHotFolderProcessModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= kColumnCount || mHotFolders.isEmpty() || row < 0) return QModelIndex();
    if (!parent.isValid()) return row < mHotFolders.size() ? createIndex(row, column, nullptr) : QModelIndex();
    if (parent.internalPointer() || parent.row() >= mHotFolders.size()) return QModelIndex();
    return createIndex(row, column, mHotFolders.at(parent.row())->finishedProcessAt(row));
}

QModelIndex CqvFinishedHotFolderProcessModel::parent(const QModelIndex& child) const
{
    auto* job = child.isValid() ? static_cast<CqvHotFolderProcess*>(child.internalPointer()) : nullptr;
    if (!job) return QModelIndex();
    const int row = rowOfHotFolder(job->hotFolder());
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

int CqvFinishedHotFolderProcessModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return mHotFolders.size();
    if (parent.internalPointer() || parent.row() >= mHotFolders.size()) return 0;
    return mHotFolders.at(parent.row())->finishedCount();
}

int CqvFinishedHotFolderProcessModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QVariant CqvFinishedHotFolderProcessModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    auto* job = qobject_cast<CqvFinishedHotFolderProcess*>(static_cast<CqvHotFolderProcess*>(index.internalPointer()));
    const CqvHotFolder* folder = job ? nullptr : hotFolderAt(index.row());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) return int((column == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role == Qt::SizeHintRole) return job ? mItemSize : QSize(20, 20);
    if (role == Qt::ForegroundRole) {
        if (column != 0) return QVariant();
        const bool red = job ? job->state() == EqvHotFolderProcessState_Failed
                             : folder && (folder->hasErrors() || folder->isPlaceholder());
        return red ? QVariant(QBrush(Qt::red)) : QVariant();
    }
    // A failed job's name tells why when the pointer rests on it.
    if (role == Qt::ToolTipRole) return job && column == 0 ? QVariant(job->failureReason()) : QVariant();
    if (role != Qt::DisplayRole) return QVariant();
    if (job) {
        switch (column) {
        case 0:
            return job->fileName();
        case 3:
            return job->state() == EqvHotFolderProcessState_Failed ? QVariant()
                                                                    : QVariant(formatByteSize(double(job->fileSize())));
        case 4:
            return job->timeText();
        case 6:
            return job->folder();
        default:
            return QVariant();
        }
    }
    if (!folder) return QVariant();
    if (column == 0) return folder->finishedSummary();
    if (column == 6) return folder->destinationFolder();
    return QVariant();
}

QVariant CqvFinishedHotFolderProcessModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0) return QVariant();
    if (role == Qt::DisplayRole) return section < mHeaders.size() ? mHeaders.at(section) : QString();
    if (role == Qt::ToolTipRole) return section < mTooltips.size() ? mTooltips.at(section) : QString();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

void CqvFinishedHotFolderProcessModel::setHotFolders(const QList<CqvHotFolder*>& folders)
{
    beginResetModel();
    mHotFolders = folders;
    for (CqvHotFolder* folder : folders)
        connect(folder, &CqvHotFolder::signalNewFinishedProcess, this,
            &CqvFinishedHotFolderProcessModel::slotHotFolderProcessFinished, Qt::UniqueConnection);
    endResetModel();
}

void CqvFinishedHotFolderProcessModel::addHotFolder(CqvHotFolder* folder, bool followDeletion)
{
    if (!folder || mHotFolders.contains(folder)) return;
    beginInsertRows(QModelIndex(), mHotFolders.size(), mHotFolders.size());
    connect(folder, &CqvHotFolder::signalNewFinishedProcess, this,
        &CqvFinishedHotFolderProcessModel::slotHotFolderProcessFinished, Qt::UniqueConnection);
    if (followDeletion)
        connect(folder, &CqvHotFolder::signalDeleted, this, &CqvFinishedHotFolderProcessModel::slotRemoveHotFolder,
            Qt::UniqueConnection);
    mHotFolders.append(folder);
    endInsertRows();
}

void CqvFinishedHotFolderProcessModel::stopFollowingDeletion(CqvHotFolder* folder)
{
    disconnect(folder, &CqvHotFolder::signalDeleted, this, &CqvFinishedHotFolderProcessModel::slotRemoveHotFolder);
}

CqvHotFolder* CqvFinishedHotFolderProcessModel::hotFolderAt(int row) const
{
    return row >= 0 && row < mHotFolders.size() ? mHotFolders.at(row) : nullptr;
}

int CqvFinishedHotFolderProcessModel::rowOfHotFolder(const CqvHotFolder* folder) const
{
    return mHotFolders.indexOf(const_cast<CqvHotFolder*>(folder));
}

CqvHotFolder* CqvFinishedHotFolderProcessModel::findOrCreateHotFolder(const QString& name)
{
    if (name.isEmpty()) return nullptr;
    for (CqvHotFolder* folder : mHotFolders)
        if (folder->name() == name) return folder;
    // A placeholder keeps the rows of a folder that no longer exists; this model owns it.
    auto* placeholder = new CqvHotFolder(this);
    placeholder->setNameAsPlaceholder(name);
    addHotFolder(placeholder, false);
    return placeholder;
}

CqvFinishedHotFolderProcess* CqvFinishedHotFolderProcessModel::finishedJobFromRow(
    const CqvParameterSet& row, const QByteArray& thumbnail, const QDateTime& cutOff)
{
    if (!CqvFinishedHotFolderProcess::isWithinKeepTime(row, cutOff)) return nullptr;
    return new CqvFinishedHotFolderProcess(row, thumbnail);
}

void CqvFinishedHotFolderProcessModel::addFinishedJob(CqvFinishedHotFolderProcess* job)
{
    CqvHotFolder* folder = job ? job->hotFolder() : nullptr;
    const int row = rowOfHotFolder(folder);
    if (row < 0) return;
    const int n = folder->finishedCount();
    beginInsertRows(index(row, 0), n, n);
    folder->addFinishedProcess(job, false);
    endInsertRows();
}

QDateTime CqvFinishedHotFolderProcessModel::keepCutOff(int keepDays)
{
    return keepDays > 0 ? QDateTime::currentDateTime().addDays(-keepDays) : QDateTime();
}

QStringList CqvFinishedHotFolderProcessModel::trimFinishedJobs(CqvHotFolder* folder, const QDateTime& cutOff)
{
    QStringList dropped;
    const int row = rowOfHotFolder(folder);
    if (row < 0) return dropped;
    // The list is in the order the jobs ended, the oldest first.
    int count = 0;
    for (const int total = folder->finishedCount(); count < total; ++count) {
        const CqvHotFolderProcess* job = folder->finishedProcessAt(count);
        const bool tooMany = total - count > kMaxFinishedJobsPerFolder;
        const bool tooOld = cutOff.isValid() && job->time().isValid() && job->time() < cutOff;
        if (!tooMany && !tooOld) break;
    }
    if (count == 0) return dropped;
    beginRemoveRows(index(row, 0), 0, count - 1);
    QList<CqvHotFolderProcess*> jobs;
    for (int i = 0; i < count; ++i) jobs.append(folder->takeOldestFinishedProcess());
    endRemoveRows();
    for (CqvHotFolderProcess* job : jobs) {
        if (auto* finished = qobject_cast<CqvFinishedHotFolderProcess*>(job))
            if (!finished->identification().isEmpty()) dropped.append(finished->identification());
        job->deleteLater();
    }
    return dropped;
}

QList<CqvHotFolder*> CqvFinishedHotFolderProcessModel::expandedHotFolders() const
{
    QList<CqvHotFolder*> expanded;
    for (CqvHotFolder* folder : mHotFolders)
        if (folder->isExpanded()) expanded.append(folder);
    return expanded;
}

void CqvFinishedHotFolderProcessModel::slotHotFolderProcessFinished(CqvRunningHotFolderProcess* runningProcess)
{
    CqvHotFolder* folder = runningProcess ? runningProcess->hotFolder() : nullptr;
    const int row = rowOfHotFolder(folder);
    if (row < 0) return;
    const int n = folder->finishedCount();
    if (!runningProcess->time().isValid()) runningProcess->setTime(QDateTime::currentDateTime());
    // A failed job shows its source's name under the destination folder.
    if (runningProcess->state() == EqvHotFolderProcessState_Failed)
        runningProcess->setOutputPath(folder->destinationFolder() + QLatin1Char('/') + runningProcess->sourceFileName());
    auto* finished = new CqvFinishedHotFolderProcess(*runningProcess);
    finished->setParent(this);
    beginInsertRows(index(row, 0), n, n);
    folder->addFinishedProcess(finished, true);
    endInsertRows();
    if (auto* tree = qobject_cast<CqvFinishedHotFolderProcessTreeView*>(mView)) tree->expandHotFolder(folder);
    runningProcess->deleteLater();
    const QStringList dropped
        = trimFinishedJobs(folder, keepCutOff(CqvHotFolderOptions::instance().processDataBaseDuration()));
    if (!dropped.isEmpty()) emit signalFinishedJobsDropped(dropped);
}

void CqvFinishedHotFolderProcessModel::slotRemoveHotFolder(CqvHotFolder* hotFolder)
{
    disconnect(hotFolder, &CqvHotFolder::signalNewFinishedProcess, this,
        &CqvFinishedHotFolderProcessModel::slotHotFolderProcessFinished);
    stopFollowingDeletion(hotFolder);
    const int row = rowOfHotFolder(hotFolder);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    mHotFolders.removeAt(row);
    endRemoveRows();
}
