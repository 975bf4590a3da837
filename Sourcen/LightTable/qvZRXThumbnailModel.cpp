/*
 * Supplies the light table's rows and keeps them in step with the folder listings handed in.
 * setDirectoryEntries replaces all rows in one reset, while updateDirectoryEntries runs
 * syncEntries once for files and once for folders, so that rows still listed keep their objects.
 * Each index carries its entry object as internal pointer, from which data takes the texts. Edits
 * and selections arrive as view indexes and go through the proxy before they reach an object. A
 * finished load comes in through slotThumbnailLoadFinished, which trims the kept thumbnails and
 * then announces the changed row.
 */
#include "LightTable/qvZRXThumbnailModel.h"

#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>

#include <algorithm>

namespace {

constexpr int LeftVCenter = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int RightVCenter = Qt::AlignRight | Qt::AlignVCenter;

// Column 0: a file without its last suffix; a link shows its own name, as it has no suffix of
// its own beyond the target's.
QString nameText(const CqvZRXThumbnailObj& object)
{
    const QFileInfo& info = object.fileInfo();
    // A folder keeps its whole name, since a dot in it starts no suffix: the folder "trip.2" stays
    // "trip.2", while the file "a.b.jpg" becomes "a.b".
    if (info.isSymLink() || object.isDirectory()) return object.displayName();
    return info.completeBaseName();
}

} // namespace

CqvZRXThumbnailModel::CqvZRXThumbnailModel(QObject* parent)
    : CqvZRXBaseModel(parent)
{
    // The order here is the column numbering that data switches on; a title moved or inserted
    // needs the same change there.
    m_headers << QCoreApplication::translate("CqvZRXThumbnailModel", "Name")
              << QCoreApplication::translate("CqvZRXThumbnailModel", "Type", "Filetype like jpg, png ...")
              << QCoreApplication::translate("CqvZRXThumbnailModel", "RIR type", "RIR/Quorra/RIR RAW/Quorra RAW")
              << QCoreApplication::translate("CqvZRXThumbnailModel", "Size")
              << QCoreApplication::translate(
                     "CqvZRXThumbnailModel", "Rating / Label", "Label is meant here as a color in ZRX")
              << QCoreApplication::translate("CqvZRXThumbnailModel", "Creation date")
              << QCoreApplication::translate("CqvZRXThumbnailModel", "Modification date")
              << QCoreApplication::translate(
                     "CqvZRXThumbnailModel", "Dimensions", "Dimensions of an image e.g. 120 x 80");
}

QVariant CqvZRXThumbnailModel::data(const QModelIndex& index, int role) const
{
    const CqvZRXThumbnailObj* object = static_cast<const CqvZRXThumbnailObj*>(index.internalPointer());
    if (!index.isValid() || !object) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0: return nameText(*object);
        case 1: return object->suffix();
        case 2: return object->hdrTypeText();
        case 3: return object->fileSizeText();
        case 5: return object->creationDate();
        case 6: return object->modificationDate();
        case 7: return object->dimensionText();
        // Column 4, rating and label, has a title but gives no text here.
        default: return QVariant();
        }
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(object->icon()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 3 ? RightVCenter : LeftVCenter;
    case Qt::SizeHintRole:
        return QSize(20, 20);
    default:
        return QVariant();
    }
}

QVariant CqvZRXThumbnailModel::headerData(int section, Qt::Orientation, int role) const
{
    // The orientation is not looked at, so a vertical header would get the same titles; a section
    // outside the list gives an empty string.
    if (role == Qt::DisplayRole) return section >= 0 && section < m_headers.size() ? m_headers[section] : QString();
    if (role == Qt::TextAlignmentRole) return LeftVCenter;
    return QVariant();
}

Qt::ItemFlags CqvZRXThumbnailModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = CqvZRXBaseModel::flags(index);
    // Only the name can be edited; the edit comes back through setData.
    if (index.column() == 0) flags |= Qt::ItemIsEditable;
    return flags;
}

bool CqvZRXThumbnailModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole) return false;
    const QList<CqvZRXThumbnailObj*> selected = selectedObjects();
    // rename refuses an empty name, one with a slash and one that leaves the path as it was. The
    // edit then counts as not made and no change is announced.
    if (selected.size() != 1 || !selected.first()->rename(value.toString())) return false;
    emit dataChanged(index, index);
    return true;
}

QList<CqvZRXThumbnailObj*> CqvZRXThumbnailModel::selectedObjects() const
{
    QList<CqvZRXThumbnailObj*> objects;
    for (const QModelIndex& viewIndex : selectedViewRows()) {
        const QModelIndex source = proxy() ? proxy()->mapToSource(viewIndex) : viewIndex;
        // The internal pointer is cast without a type check, so an index of another model must not
        // get past this line.
        if (!source.isValid() || source.model() != this) continue;
        objects.append(static_cast<CqvZRXThumbnailObj*>(source.internalPointer()));
    }
    return objects;
}

void CqvZRXThumbnailModel::setDirectoryEntries(const QFileInfoList& files, const QFileInfoList& folders)
{
    // Views drop their indexes at the reset, which lets the old entries go before the new ones
    // exist. Files are added before folders to keep the files-first order.
    beginResetModel();
    clearEntries();
    for (const QFileInfo& file : files) addEntry(file, true);
    for (const QFileInfo& folder : folders) addEntry(folder, false);
    endResetModel();
}

QList<CqvZRXThumbnailObj*> CqvZRXThumbnailModel::updateDirectoryEntries(
    const QFileInfoList& files, const QFileInfoList& folders)
{
    QList<CqvZRXThumbnailObj*> changed;
    QList<CqvZRXThumbnailObj*> changedFolders;
    const bool filesInserted = syncEntries(files, true, changed);
    // isUpToDate holds for every directory entry, so the folder list gathers nothing that a caller
    // would need.
    const bool foldersInserted = syncEntries(folders, false, changedFolders);
    // New rows are appended at the end, behind the folders too, so the proxy has to sort them in.
    // Removals leave the order intact and need no sorting.
    if ((filesInserted || foldersInserted) && proxy()) proxy()->resort();
    return changed;
}

bool CqvZRXThumbnailModel::syncEntries(const QFileInfoList& entries, bool isFile, QList<CqvZRXThumbnailObj*>& changed)
{
    // Starts with every row of the kind and strikes out those found in the listing; what is left
    // has gone from the folder. With rows a, b, c and a listing of b and d, b is struck out, d is
    // inserted, and a and c are removed.
    QList<CqvZRXThumbnailObj*> stale = objectsOfKind(isFile);
    // A row is matched by its own entry, so a link stays the link's row even when its target is
    // listed beside it; matching by target made the link's row look gone on every update.
    const auto rowObjectOf = [&stale](const QFileInfo& entry) -> CqvZRXThumbnailObj* {
        const QString path = entry.absoluteFilePath();
        const auto found = std::find_if(stale.cbegin(), stale.cend(),
            [&path](const CqvZRXThumbnailObj* object) { return object->fileInfo().absoluteFilePath() == path; });
        return found == stale.cend() ? nullptr : *found;
    };
    bool inserted = false;
    for (const QFileInfo& entry : entries) {
        if (CqvZRXThumbnailObj* object = rowObjectOf(entry)) {
            if (!object->isUpToDate(entry.lastModified())) {
                object->recreateThumbnail();
                changed.append(object);
            }
            stale.removeAll(object);
        } else if (isAcceptedEntry(entry, isFile)) {
            // The insertion must be announced before it happens and for exactly one row, which is
            // why the entry is checked for acceptance first. With 3 entries present the new row is
            // 3.
            beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size());
            addEntry(entry, isFile);
            endInsertRows();
            inserted = true;
        }
    }
    for (CqvZRXThumbnailObj* object : qAsConst(stale)) {
        // Each removal shifts the rows behind it, so the row is looked up anew for every object.
        const int row = rowOf(object);
        if (row >= 0) removeEntryAt(row);
    }
    return inserted;
}

void CqvZRXThumbnailModel::slotThumbnailLoadFinished(CqvZRXThumbnailObj* thumbnailObj)
{
    // Preloads of whole neighbouring folders would otherwise keep every decoded thumbnail.
    CqvZRXThumbnailObj::keepThumbnailsBounded(thumbnailObj);
    emitEntryChanged(thumbnailObj);
}
