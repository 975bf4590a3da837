/*
 * Mirrors the disabled flags of one clone mask's strokes into list rows and passes switch requests
 * back to the mask. A switch makes a round trip: setPathActive alters the mask, the mask list
 * reports new content, and slotMaskContentChanged compares the flags with the entries and emits
 * the row signals a view needs. The entries are thus a cache that only this slot writes. They
 * store the opposite of the mask's flag, so a value is negated on its way between the two.
 */
#include "Filters/qvCloneProtocolModel.h"

#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"

namespace {
CqvMaskList& maskList()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// The disabled flag of every stroke of the mask, in stroke order.
std::vector<bool> disabledFlags(const CqvMaskCloneTool& mask)
{
    std::vector<bool> flags;
    // Without a snapshot there are no flags, which the model treats like a mask without strokes.
    if (const CqvCloneUndoPathsSPtr paths = mask.getUndoPathsSnapshot())
        for (const SqvCloneUndoPath& path : *paths) flags.push_back(path.disabled);
    return flags;
}
} // namespace

CqvCloneProtocolModel::CqvCloneProtocolModel(const QString& maskId, QObject* parent)
    : QAbstractListModel(parent), mMaskId(maskId)
{
    connect(&maskList(), &CqvMaskList::signalMaskContentChanged, this,
        &CqvCloneProtocolModel::slotMaskContentChanged);
    // Fills the rows at once; nothing can be connected to this model's own signals yet, and the
    // view finds its position when shown.
    slotMaskContentChanged();
}

CqvCloneProtocolModel::~CqvCloneProtocolModel() = default;

std::shared_ptr<CqvMaskCloneTool> CqvCloneProtocolModel::cloneMask() const
{
    if (mMaskId.isEmpty() || !maskList().contains(mMaskId)) return {};
    // A mask of another kind under this ID gives null, just like a missing one.
    return std::dynamic_pointer_cast<CqvMaskCloneTool>(maskList().getMask(mMaskId));
}

QModelIndex CqvCloneProtocolModel::index(int row, int, const QModelIndex&) const
{
    if (row < 0 || row >= rowCount()) return {};
    return createIndex(row, 0);
}

int CqvCloneProtocolModel::rowCount(const QModelIndex&) const
{
    return int(mEntries.size());
}

QVariant CqvCloneProtocolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::shared_ptr<CqvMaskCloneTool> mask = cloneMask();
    if (!mask) return {};
    // Read from the mask and not from the entries, so the value is the opposite of an entry's
    // `active`. A row beyond the mask's strokes gives an invalid value.
    const std::vector<bool> flags = disabledFlags(*mask);
    if (index.row() >= int(flags.size())) return {};
    return QVariant(bool(flags[size_t(index.row())]));
}

Qt::ItemFlags CqvCloneProtocolModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled;
}

void CqvCloneProtocolModel::setMaskID(const QString& maskId)
{
    if (maskId == mMaskId) return;
    mMaskId = maskId;
    slotMaskContentChanged();
}

SqvCloneProtocolEntry CqvCloneProtocolModel::entryAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return mEntries[size_t(row)];
}

void CqvCloneProtocolModel::setPathActive(int pathIndex, bool active)
{
    const std::shared_ptr<CqvMaskCloneTool> mask = cloneMask();
    if (!mask) return;
    // The mask list's content signal brings the entry in line.
    mask->setPathActive(pathIndex, !active);
    emit signalUpdateFilter();
    maskList().emitCloneProtocolToggled();
}

void CqvCloneProtocolModel::slotMaskContentChanged()
{
    std::vector<bool> disabled;
    if (const std::shared_ptr<CqvMaskCloneTool> mask = cloneMask()) disabled = disabledFlags(*mask);

    if (disabled.empty()) {
        // Announcing the reset sends the view back to row 0 before the entries go.
        beginResetModel();
        mEntries.clear();
        endResetModel();
        emit signalRowCountChanged();
        maskList().emitCloneProtocolToggled();
        return;
    }

    // Strokes are matched by position. Going from 5 rows to 3 flags, rows 0 to 2 are compared,
    // then rows 4 and 3 are removed, last first.
    const size_t common = std::min(mEntries.size(), disabled.size());
    for (size_t i = 0; i < common; ++i) {
        // active is the negation of disabled: equal values disagree.
        if (mEntries[i].active != disabled[i]) continue;
        mEntries[i].active = !disabled[i];
        const QModelIndex changed = index(int(i));
        emit dataChanged(changed, changed, {});
    }
    if (disabled.size() > mEntries.size()) {
        for (size_t j = mEntries.size(); j < disabled.size(); ++j) {
            beginInsertRows(QModelIndex(), int(j), int(j));
            mEntries.push_back({int(j), !disabled[j]});
            endInsertRows();
        }
        // Sent once the rows are complete, since the view scrolls by the row count. When the
        // number of strokes is unchanged it is not sent, and the strip keeps its position.
        emit signalShowLastEntry();
    } else if (disabled.size() < mEntries.size()) {
        while (mEntries.size() > disabled.size()) {
            const int last = int(mEntries.size()) - 1;
            beginRemoveRows(QModelIndex(), last, last);
            mEntries.pop_back();
            endRemoveRows();
        }
        emit signalShowLastEntry();
    }
    emit signalRowCountChanged();
}
