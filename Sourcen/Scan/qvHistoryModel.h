#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVector>
#include <QtGui/QImage>

class CqvHistoryGraphicsView;
class CqvHistoryItem;
class CqvScanFrame;
class CqvUndoCommand_Base;

// The history of the front frame's undo stack as a strip of entries: row 0 "Original", then one
// entry per run of consecutive commands with the same filter name. It keeps the frame's
// history counts per filter name in step, which switch the filter panels. The preview area
// owns one; the view paints the entries itself, so the model gives no data.
class CqvHistoryModel : public QAbstractItemModel
{
public:
    explicit CqvHistoryModel(QObject* parent = nullptr);
    ~CqvHistoryModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Null at or beyond the row count.
    CqvHistoryItem* item(int row) const;
    CqvScanFrame* frame() const { return mFrame; }
    CqvHistoryGraphicsView* view() const { return mView; }
    void setView(CqvHistoryGraphicsView* view) { mView = view; }

    // Rebuilds the entries and the frame's counts from the frame's undo stack.
    void setFrame(CqvScanFrame* frame);
    // With `trim`, first drops the entries and commands the undo stack discards when the
    // command is pushed after an undo. The command joins the last entry when it has the same
    // filter name, else starts an entry and raises that name's count.
    void addCommand(CqvUndoCommand_Base* command, bool trim);
    // An undo or redo through the stack itself (menu or keys): the selection follows when it
    // undid the current entry completely or began to redo the next one.
    void commandApplied(CqvUndoCommand_Base* command);
    void clear();
    void clearAndSelectLast();
    bool lastItemHasFilterName(int filterName) const;
    bool containsFilterName(int filterName) const;
    void setOriginalThumbnail(const QImage& image);
    void updateLastItemThumbnail(CqvUndoCommand_Base* command);
    // The image of the entry the view marks as current; nothing when no entry is current.
    void setCurrentItemThumbnail(const QImage& image);
    // The last row whose entry holds commands of that filter name; -1 when there is none.
    int lastRowOfFilterName(int filterName) const;
    // Commands of rows 1 to `lastRow`.
    int commandsUpTo(int lastRow) const;
    // The clone strokes of discarded steps leave their masks; a stroke of `incoming` painted
    // after a removed one keeps pointing at its own stroke.
    void removeCloneStrokes(const QList<CqvUndoCommand_Base*>& commands, CqvUndoCommand_Base* incoming);
    // Repaint the strip in the view: the cell of one row (nothing for a row that does not
    // exist), or every cell from a row on (from row 0 for a row below it).
    void updateView(int row) const;
    void refreshView(int fromRow) const;

private:
    void repaintView() const;

    CqvScanFrame* mFrame = nullptr;
    CqvHistoryGraphicsView* mView = nullptr;
    CqvHistoryItem* mStartEntry = nullptr;
    QVector<CqvHistoryItem*> mEntries;
};
