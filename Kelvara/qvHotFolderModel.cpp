#include "Kelvara/qvHotFolderModel.h"

#include "Kelvara/qvHotFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QBrush>

CqvHotFolderModel::CqvHotFolderModel(QObject* parent) : QAbstractTableModel(parent)
{
    retranslate();
}

CqvHotFolderModel::~CqvHotFolderModel() = default;

void CqvHotFolderModel::retranslate()
{
    mHeaders = QStringList {tr("Start/Stop"), tr("Activity"), tr("Name"), tr("Preset"), tr("Priority"),
        tr("Source Folder"), tr("Destination Folder"), tr("Error Folder"), tr("Archive Folder")};
    mTooltips = QStringList {tr("Click to start or stop processing files in the corresponding HotFolder"),
        tr("Processing state of the HotFolder: pausing, watching or processing"), tr("Name of the HotFolder"),
        tr("Preset of the HotFolder"),
        tr("Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities."),
        tr("Source Folder in the local file system where incoming files are watched. This attribute is mandatory."),
        tr("Destination Folder in the local file system where processed files are stored. This attribute is "
           "mandatory."),
        tr("Error Folder in the local file system where files are moved if the processing was erroneous."),
        tr("Archive Folder in the local file system where files are moved after the processing was successful.")};
    mMissingText = tr("<Missing>");
}

int CqvHotFolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mHotFolders.size();
}

int CqvHotFolderModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QModelIndex CqvHotFolderModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= kColumnCount || row < 0 || row >= mHotFolders.size())
        return QModelIndex();
    return createIndex(row, column, mHotFolders.at(row));
}

QVariant CqvHotFolderModel::data(const QModelIndex& index, int role) const
{
    auto* folder = index.isValid() ? static_cast<CqvHotFolder*>(index.internalPointer()) : nullptr;
    if (!folder) return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        const bool fresh = folder->state() == CqvHotFolder::EqvState_New;
        const auto folderName = [&](const QString& path, bool missingShown) -> QVariant {
            if (path.isEmpty()) return missingShown && !fresh ? mMissingText : QString();
            return QFileInfo(path).fileName();
        };
        switch (column) {
        case 1:
            return folder->stateText();
        case 2:
            return folder->name();
        case 3:
            return folder->presetName();
        case 4:
            return CqvHotFolder::priorityText(folder->priority());
        case 5:
            return folder->sourceFolder().isEmpty() ? folderName(QString(), true) : QDir(folder->sourceFolder()).dirName();
        case 6:
            return folderName(folder->destinationFolder(), true);
        case 7:
            return folderName(folder->errorFolder(), false);
        case 8:
            return folderName(folder->archiveFolder(), true);
        default:
            return QVariant();
        }
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if ((column == 3 || (column >= 5 && column <= 8)) && folder->hasErrors() && folder->hasErrorIn(column))
            return QBrush(Qt::red);
        return QVariant();
    case Qt::SizeHintRole:
        return QSize(20, 20);
    default:
        return QVariant();
    }
}

QVariant CqvHotFolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0) return QVariant();
    if (role == Qt::DisplayRole) return section < mHeaders.size() ? mHeaders.at(section) : QString();
    if (role == Qt::ToolTipRole) return section < mTooltips.size() ? mTooltips.at(section) : QString();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

void CqvHotFolderModel::setHotFolders(const QList<CqvHotFolder*>& folders)
{
    beginResetModel();
    mHotFolders = folders;
    for (CqvHotFolder* folder : folders)
        connect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem, Qt::UniqueConnection);
    endResetModel();
}

void CqvHotFolderModel::addHotFolder(CqvHotFolder* folder)
{
    if (!folder || mHotFolders.contains(folder)) return;
    beginInsertRows(QModelIndex(), mHotFolders.size(), mHotFolders.size());
    mHotFolders.append(folder);
    connect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem, Qt::UniqueConnection);
    endInsertRows();
}

void CqvHotFolderModel::removeHotFolder(CqvHotFolder* folder)
{
    const int row = mHotFolders.indexOf(folder);
    mSelected.removeAll(folder);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    mHotFolders.removeAt(row);
    disconnect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem);
    endRemoveRows();
}

bool CqvHotFolderModel::nameExists(const QString& name) const
{
    for (const CqvHotFolder* folder : mHotFolders)
        if (folder->name() == name) return true;
    return false;
}

CqvHotFolder* CqvHotFolderModel::newHotFolder()
{
    const QString base = tr("Untitled");
    QString name = base;
    for (int n = 1; nameExists(name); ++n) name = base + QLatin1Char('_') + QString::number(n);
    auto* folder = new CqvHotFolder;
    folder->setNameAsNew(name);
    addHotFolder(folder);
    selectHotFolder(folder);
    return folder;
}

void CqvHotFolderModel::selectHotFolder(CqvHotFolder* folder)
{
    if (mHotFolders.contains(folder)) mSelected = {folder};
}

void CqvHotFolderModel::refresh(CqvHotFolder* folder, int column)
{
    const int row = mHotFolders.indexOf(folder);
    if (row < 0) return;
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? kColumnCount - 1 : column;
    emit dataChanged(index(row, first), index(row, last));
}

void CqvHotFolderModel::slotUpdateItem(int column)
{
    refresh(qobject_cast<CqvHotFolder*>(sender()), column);
}
