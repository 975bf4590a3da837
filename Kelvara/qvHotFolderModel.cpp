/*
 * Presents the hot folders as a flat table, one row per folder, for a view that may sit behind a
 * proxy. Each index carries its folder's pointer, from which data() builds texts, tooltips and
 * colours. The folders report changes through signalUpdate, which slotUpdateItem() and refresh()
 * turn into dataChanged for one cell or a whole row. A selection is read from the view when it has
 * a selection model, otherwise from mSelected. The column numbers are shared by the header lists,
 * data() and the folders' own error queries, so they must change together.
 */
#include "Kelvara/qvHotFolderModel.h"

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvModelHeaderCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QAbstractProxyModel>
#include <QtGui/QBrush>
#include <QtWidgets/QAbstractItemView>

CqvHotFolderModel::CqvHotFolderModel(QObject* parent) : QAbstractTableModel(parent)
{
    retranslate();
}

// The model does not own its folders: it deletes none of them, neither here nor in
// removeHotFolder().
CqvHotFolderModel::~CqvHotFolderModel() = default;

// Also run by the constructor, so the texts exist before the first view asks; call it again after
// a language change. The order of both lists is the column order that data() switches on.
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
    checkModelHeaderTexts(QStringLiteral("CqvHotFolderModet"), kColumnCount, mHeaders, mTooltips);
    mMissingText = tr("<Missing>");
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int CqvHotFolderModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; without the 0, a view that asks for
    // children would find the whole list again below each cell.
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
    // The pointer in the index saves data() and selectedHotFolders() the way back from row to
    // folder.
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
        // An empty path shows as missing only where that is asked for and the folder is no longer
        // New, so a folder just created does not start with warnings in its cells.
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
            // QDir takes the last name even from a path with a trailing slash: "/in/jobs/" gives
            // "jobs", where QFileInfo::fileName() would give an empty text.
            return folder->sourceFolder().isEmpty() ? folderName(QString(), true) : QDir(folder->sourceFolder()).dirName();
        case 6:
            return folderName(folder->destinationFolder(), true);
        case 7:
            // A folder without an error folder shows a blank cell here, not the missing text.
            return folderName(folder->errorFolder(), false);
        case 8:
            return folderName(folder->archiveFolder(), true);
        // Column 0 ends here: it has a header but no display text.
        default:
            return QVariant();
        }
    }
    case Qt::ToolTipRole: {
        QString path;
        // The cells show only the last name of a folder, so the tooltip gives the absolute path;
        // the other columns have none.
        if (column >= 5 && column <= 8) {
            const QString& folderPath = column == 5 ? folder->sourceFolder()
                : column == 6                        ? folder->destinationFolder()
                : column == 7                        ? folder->errorFolder()
                                                     : folder->archiveFolder();
            if (!folderPath.isEmpty()) path = QFileInfo(folderPath).absoluteFilePath();
        }
        // A valid folder gets the plain path, empty outside columns 5 to 8. With errors, the
        // tooltip of every column lists all problems of the folder, not just those of the column.
        if (!folder->hasErrors()) return path;
        QString tip = QStringLiteral("<html><head/><body>");
        // Path and error texts are escaped because the tooltip is HTML: a "<" or "&" in a folder
        // name would otherwise be read as markup.
        if (!path.isEmpty()) tip += QStringLiteral("<p>%1</p>").arg(path.toHtmlEscaped());
        tip += QStringLiteral("<span style=\" font-weight:600; color:#ff0000;\">%1</span>")
                   .arg(tr("HotFolder is not valid:"));
        for (const QString& text : errorTexts(folder))
            tip += QStringLiteral("<br>%1</br>")
                       .arg(QStringLiteral("<span style=\" font-weight:600;\">%1</span>")
                                .arg(QStringLiteral("- ") + text.toHtmlEscaped()));
        return tip + QStringLiteral("</body></html>");
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Only the name, the preset and the four folder columns can turn red, each for an error of
        // its own; an error elsewhere in the row leaves the cell as it is.
        if ((column == 2 || column == 3 || (column >= 5 && column <= 8)) && folder->hasErrors() && folder->hasErrorIn(column))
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
    // A section past the end of the list gives an empty text instead of reading outside it.
    if (role == Qt::DisplayRole) return section < mHeaders.size() ? mHeaders.at(section) : QString();
    if (role == Qt::ToolTipRole) return section < mTooltips.size() ? mTooltips.at(section) : QString();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

void CqvHotFolderModel::setHotFolders(const QList<CqvHotFolder*>& folders)
{
    beginResetModel();
    mHotFolders = folders;
    // The unique connection matters when a folder was in the list before: a second connection
    // would refresh its row twice for each signal.
    for (CqvHotFolder* folder : folders)
        connect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem, Qt::UniqueConnection);
    endResetModel();
}

void CqvHotFolderModel::addHotFolder(CqvHotFolder* folder)
{
    // A folder has at most one row; null and repeated folders are ignored without a signal.
    if (!folder || mHotFolders.contains(folder)) return;
    beginInsertRows(QModelIndex(), mHotFolders.size(), mHotFolders.size());
    mHotFolders.append(folder);
    connect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem, Qt::UniqueConnection);
    endInsertRows();
    // Called after endInsertRows(), when the view already knows the new row count.
    updateGuide();
}

void CqvHotFolderModel::updateGuide() const
{
    // The cast gives null for a missing view or one of another class, and then nothing happens.
    if (auto* table = qobject_cast<CqvHotFolderTableView*>(mView)) table->updateGuideVisibility();
}

QList<CqvHotFolder*> CqvHotFolderModel::selectedHotFolders() const
{
    if (!mView || !mView->selectionModel()) return mSelected;
    QList<CqvHotFolder*> folders;
    // selectedRows(0) reports only rows selected in full, which is why selectHotFolder() selects
    // by rows.
    for (const QModelIndex& row : mView->selectionModel()->selectedRows(0)) {
        // The view's indexes belong to the proxy if there is one, and their internal pointers are
        // the proxy's own; only the mapped source index carries a folder.
        const QModelIndex source = mProxy ? mProxy->mapToSource(row) : row;
        if (auto* folder = static_cast<CqvHotFolder*>(source.internalPointer()))
            if (mHotFolders.contains(folder)) folders.append(folder);
    }
    return folders;
}

void CqvHotFolderModel::removeHotFolder(CqvHotFolder* folder)
{
    const int row = mHotFolders.indexOf(folder);
    // Done before the row check, so that a folder that is remembered as selected but not listed is
    // forgotten too.
    mSelected.removeAll(folder);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    mHotFolders.removeAt(row);
    // The folder may live on after its removal; its later updates no longer reach the model.
    disconnect(folder, &CqvHotFolder::signalUpdate, this, &CqvHotFolderModel::slotUpdateItem);
    endRemoveRows();
    updateGuide();
}

QStringList CqvHotFolderModel::errorTexts(const CqvHotFolder* folder) const
{
    return folder ? folder->errorTexts() : QStringList();
}

bool CqvHotFolderModel::nameExists(const QString& name) const
{
    // The comparison is exact, so names that differ only in case count as different.
    for (const CqvHotFolder* folder : mHotFolders)
        if (folder->name() == name) return true;
    return false;
}

CqvHotFolder* CqvHotFolderModel::newHotFolder()
{
    const QString base = tr("Untitled");
    QString name = base;
    // Takes the first free number: with "Untitled" and "Untitled_1" present the loop stops at
    // "Untitled_2", and a gap left by a removed folder is filled again.
    for (int n = 1; nameExists(name); ++n) name = base + QLatin1Char('_') + QString::number(n);
    auto* folder = new CqvHotFolder;
    // Named before it is added, so the new row appears with its name at once.
    folder->setNameAsNew(name);
    addHotFolder(folder);
    selectHotFolder(folder);
    return folder;
}

void CqvHotFolderModel::selectHotFolder(CqvHotFolder* folder)
{
    const int row = mHotFolders.indexOf(folder);
    if (row < 0) return;
    // Remembered even without a view, since selectedHotFolders() then answers from this list.
    mSelected = {folder};
    if (!mView || !mView->selectionModel()) return;
    const QModelIndex source = index(row, 0);
    const QModelIndex shown = mProxy ? mProxy->mapFromSource(source) : source;
    // A row that the proxy filters out has no valid index in the view, and the view's selection
    // stays as it was.
    if (shown.isValid())
        mView->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A negative column refreshes the whole row, columns 0 to 8; a folder without a row is ignored.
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
    // sender() names the folder only while a signal is being delivered; in a direct call there is
    // none, and refresh() finds no row.
    refresh(qobject_cast<CqvHotFolder*>(sender()), column);
}
