/*
 * Mirrors an undo stack as a flat list of entries and keeps the view's selection and the frame's
 * per-filter counts in line with it. setFrame() replays the stack through addCommand() without
 * trimming; with trimming, addCommand() first drops what has been undone, including the clone
 * strokes in the masks. commandApplied() handles steps through existing commands, moving the
 * selection between rows. The start entry is shared by successive resets, while the other entries
 * are owned by the list and deleted with their rows. Work on the view is skipped while no view is
 * set.
 */
#include "Scan/qvHistoryModel.h"

#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvUndoCommand_MaskCloneTool.h"

#include <QtCore/QSet>
#include <QtWidgets/QUndoStack>

#include <algorithm>

// The start entry exists from here on but joins the list only in clear(), so the model has no rows
// until clear() or setFrame() has run.
CqvHistoryModel::CqvHistoryModel(QObject* parent) : QAbstractItemModel(parent), mStartEntry(new CqvHistoryItem) { }

CqvHistoryModel::~CqvHistoryModel()
{
    // The view is told first, while the entries are still alive.
    if (mView) mView->forgetModel();
    // The start entry is skipped here and deleted on its own, because it is not in the list when
    // clear() has never run.
    for (CqvHistoryItem* entry : mEntries)
        if (entry != mStartEntry) delete entry;
    delete mStartEntry;
}

QModelIndex CqvHistoryModel::index(int row, int column, const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    if (row < 0 || column < 0 || row >= mEntries.size()) return QModelIndex();
    // The index carries the raw entry pointer, so an index kept beyond its entry's deletion must
    // not be dereferenced.
    return createIndex(row, column, mEntries[row]);
}

QModelIndex CqvHistoryModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CqvHistoryModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : mEntries.size();
}

int CqvHistoryModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CqvHistoryModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

CqvHistoryItem* CqvHistoryModel::item(int row) const
{
    return row >= 0 && row < mEntries.size() ? mEntries[row] : nullptr;
}

int CqvHistoryModel::commandsUpTo(int lastRow) const
{
    int sum = 0;
    // Row 0 is left out. With 3 commands in row 1 and 2 in row 2, a last row of 0 gives 0, 1 gives
    // 3, and 2 or more gives 5.
    for (int row = 1; row <= lastRow && row < mEntries.size(); ++row) sum += mEntries[row]->commandCount();
    return sum;
}

void CqvHistoryModel::repaintView() const
{
    if (mView) mView->viewport()->update();
}

void CqvHistoryModel::updateView(int row) const
{
    if (!mView || row < 0 || row >= mEntries.size()) return;
    mView->viewport()->update(mView->visualRect(index(row, 0)));
}

void CqvHistoryModel::refreshView(int fromRow) const
{
    if (!mView) return;
    const QRect first = mView->visualRect(index(std::max(fromRow, 0), 0));
    if (first.isNull()) return;
    // Covers the strip from the left edge of the first row to the right edge of the viewport. A
    // cell starting at 240 in a viewport 800 wide gives a width of 560.
    mView->viewport()->update(QRect(first.left(), 0, mView->viewport()->width() - first.left(), first.height()));
}

void CqvHistoryModel::setFrame(CqvScanFrame* frame)
{
    mFrame = frame;
    // The counts start from zero because the replay below raises them again, once for each entry
    // it creates.
    if (mFrame) mFrame->undo().clearHistoryCounts();
    clear();
    if (mFrame) {
        const QUndoStack* stack = mFrame->getUndoStack();
        // The loop runs to count(), not to the undo index, so commands that can still be redone
        // get entries too. A command of a foreign type casts to null, which addCommand() ignores.
        for (int i = 0; i < stack->count(); ++i)
            addCommand(dynamic_cast<CqvUndoCommand_Base*>(const_cast<QUndoCommand*>(stack->command(i))), false);
    }
    if (mView) mView->selectLast();
}

void CqvHistoryModel::addCommand(CqvUndoCommand_Base* command, bool trim)
{
    if (!mEntries.isEmpty() && trim) {
        // The entries after the current one go with the commands the push discards.
        while (mEntries.size() > 1 && !mEntries.last()->isCurrent()) {
            // The strokes have to go before the entry is deleted, since the entry supplies the
            // command list.
            if (mEntries.last()->filterName() == kHistoryCloneTool) removeCloneStrokes(mEntries.last()->commands(), command);
            const int row = mEntries.size() - 1;
            beginRemoveRows(QModelIndex(), row, row);
            delete mEntries.takeLast();
            endRemoveRows();
        }
        // What remains may still hold undone commands at its end. With 3 commands each in rows 1
        // and 2 and an undo index of 4, the sum is 6 and two commands leave row 2.
        int sum = commandsUpTo(mEntries.size() - 1);
        while (mFrame && sum > mFrame->undo().getUndoIndex() && mEntries.size() > 1) {
            // An undone stroke of a kept entry leaves the mask too, or the protocol would keep
            // a step that no undo reaches any more.
            const QList<CqvUndoCommand_Base*> commands = mEntries.last()->commands();
            if (!commands.isEmpty()) removeCloneStrokes({commands.last()}, command);
            mEntries.last()->removeLastCommand();
            --sum;
        }
    }
    // Trimming is already done at this point, so a null command with trim set only trims.
    if (!command) return;
    if (!mEntries.isEmpty()) {
        // Row 0 stands for the frame before any change and takes no commands.
        if (mEntries.size() > 1 && mEntries.last()->filterName() == command->getFilterName()) {
            // The count is per entry, not per command, so joining an entry leaves it alone. Filter
            // names A, A, B, A give three entries and the counts A 2 and B 1.
            mEntries.last()->appendCommand(command);
            repaintView();
            return;
        }
        if (mFrame) mFrame->undo().increaseHistoryCommandCount(command->getFilterName());
    }
    auto* entry = new CqvHistoryItem;
    const int row = mEntries.size();
    // The row is announced while its entry is still empty; the repaint at the end shows it with
    // its command.
    beginInsertRows(QModelIndex(), row, row);
    mEntries.append(entry);
    endInsertRows();
    if (mView) mView->updateGeometries();
    entry->appendCommand(command);
    repaintView();
}

// Has to run before the push, while the undone commands are still on the stack and their stroke
// indices can be read.
void CqvHistoryModel::removeCloneStrokes(const QList<CqvUndoCommand_Base*>& commands, CqvUndoCommand_Base* incoming)
{
    CqvMaskList& masks = CqvMaskList::instance();
    // The new stroke was added to the mask before its step is pushed, behind the removed ones.
    auto* newStroke = dynamic_cast<CqvUndoCommand_MaskCloneTool*>(incoming);
    bool removed = false;
    // Only the undone commands, which the push is about to discard, take their strokes along: the
    // rows trimmed here follow the view's selection, and an entry can outlive its commands (a
    // cleared stack).
    QSet<const QUndoCommand*> discarded;
    // From index() on, the stack holds the undone commands: with a count of 5 and an index of 3,
    // these are commands 3 and 4. Without a frame the set stays empty and no stroke is removed.
    if (QUndoStack* stack = mFrame ? mFrame->getUndoStack() : nullptr)
        for (int i = stack->index(); i < stack->count(); ++i) discarded.insert(stack->command(i));
    // Last to first, so that the indices of the strokes still to remove stay valid.
    for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
        // Compares the pointer only. This must precede the cast, which reads the object, because a
        // command that has left the stack may already be deleted.
        if (!discarded.contains(*it)) continue;
        const auto* stroke = dynamic_cast<const CqvUndoCommand_MaskCloneTool*>(*it);
        if (!stroke) continue;
        if (const auto mask = std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(stroke->getMaskId()))) {
            mask->removePath(stroke->pathIndex());
            removed = true;
            // Removing a path moves the later ones down by one: a new stroke at 4 moves to 3 when
            // stroke 2 goes. Strokes of other masks do not affect it.
            if (newStroke && newStroke->getMaskId() == stroke->getMaskId() && newStroke->pathIndex() > stroke->pathIndex())
                newStroke->setPathIndex(newStroke->pathIndex() - 1);
        }
    }
    if (removed) masks.emitMaskContentChanged();
}

void CqvHistoryModel::commandApplied(CqvUndoCommand_Base* command)
{
    if (!mView) return;
    const int r = mView->currentRow();
    // Undo runs from last to first, so undoing an entry's first command means that nothing of the
    // entry is applied any more.
    CqvUndoCommand_Base* p = r > 0 && r < mEntries.size() && mEntries[r]->commandCount() > 0
        ? mEntries[r]->commands().first()
        : nullptr;
    // Redo runs from first to last, so the next entry begins with its first command. With row 1
    // current, redoing the first command of row 2 selects row 2.
    CqvUndoCommand_Base* q = r + 1 < mEntries.size() && mEntries[r + 1]->commandCount() > 0
        ? mEntries[r + 1]->commands().first()
        : nullptr;
    if (p && p == command && !mView->isModelDriven()) {
        // The current entry has been undone completely.
        if (mFrame) mFrame->undo().decreaseHistoryCommandCount(p->getFilterName());
        if (r - 1 >= 0) mView->selectIndex(index(r - 1, 0), false);
    } else if (q && q == command) {
        // The next entry has begun to be redone.
        if (mFrame) mFrame->undo().increaseHistoryCommandCount(q->getFilterName());
        mView->selectIndex(index(r + 1, 0), false);
    }
    // The mark covers a single reported command and is cleared whichever branch ran.
    mView->setModelDriven(false);
}

void CqvHistoryModel::clear()
{
    if (mView) mView->detachCurrentEntry();
    beginResetModel();
    QVector<CqvHistoryItem*> former;
    // The old entries are kept aside and deleted only after the reset has ended, so nothing that
    // reacts to the reset meets a deleted entry. The frame's counts are not touched here.
    former.swap(mEntries);
    mEntries.append(mStartEntry);
    endResetModel();
    for (CqvHistoryItem* entry : former)
        if (entry != mStartEntry) delete entry;
    if (mView) mView->attachStartEntry(mStartEntry);
}

void CqvHistoryModel::clearAndSelectLast()
{
    clear();
    if (mView) mView->selectLast();
}

bool CqvHistoryModel::lastItemHasFilterName(int filterName) const
{
    return !mEntries.isEmpty() && mEntries.last()->filterName() == filterName;
}

bool CqvHistoryModel::containsFilterName(int filterName) const
{
    // "Original" holds no commands and is no filter's entry.
    for (const CqvHistoryItem* entry : mEntries)
        if (entry->commandCount() > 0 && entry->filterName() == filterName) return true;
    return false;
}

void CqvHistoryModel::setOriginalThumbnail(const QImage& image)
{
    if (mEntries.isEmpty()) return;
    mStartEntry->setThumbnail(image);
    mEntries.first()->setThumbnail(image);
    repaintView();
}

void CqvHistoryModel::setCurrentItemThumbnail(const QImage& image)
{
    for (CqvHistoryItem* entry : mEntries) {
        if (!entry->isCurrent()) continue;
        entry->setThumbnail(image);
        repaintView();
        return;
    }
}

int CqvHistoryModel::lastRowOfFilterName(int filterName) const
{
    for (int row = mEntries.size() - 1; row >= 0; --row)
        if (mEntries.at(row)->commandCount() > 0 && mEntries.at(row)->filterName() == filterName) return row;
    return -1;
}

void CqvHistoryModel::updateLastItemThumbnail(CqvUndoCommand_Base* command)
{
    if (!command || mEntries.isEmpty()) return;
    // The thumbnail goes to the last entry without a check that the command belongs to it.
    mEntries.last()->setThumbnail(command->getThumbnail());
    repaintView();
}
