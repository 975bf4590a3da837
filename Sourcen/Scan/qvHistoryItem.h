#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtGui/QIcon>
#include <QtGui/QImage>

class CqvUndoCommand_Base;
class QFont;
class QPainter;

// One entry of the history strip: a run of consecutive undo commands with one filter name
// (entry 0 "Original" has none), with the frame's picture after them, the icon and text of
// the first command and the checkbox that switches the entry off and on. The frame's undo
// stack owns the commands.
class CqvHistoryItem
{
public:
    // The cell every entry paints itself into.
    static constexpr int kCellWidth = 150;
    static constexpr int kCellHeight = 118;

    CqvHistoryItem();

    // The filter name of the first command; 0 without commands.
    int filterName() const;
    QList<CqvUndoCommand_Base*> commands() const { return mCommands; }
    int commandCount() const { return mCommands.size(); }
    // The entry takes the command's icon and its thumbnail (a white box while it has none),
    // and counts as applied and switched on.
    void appendCommand(CqvUndoCommand_Base* command);
    void removeLastCommand();
    void setThumbnail(const QImage& image) { mThumbnail = image; }
    QImage thumbnail() const { return mThumbnail; }
    QIcon icon() const { return mIcon; }

    bool isCurrent() const { return mCurrent; }
    void setCurrent(bool on) { mCurrent = on; }
    bool isApplied() const { return mApplied; }
    void setApplied(bool on) { mApplied = on; }
    bool isSwitchedOff() const { return mSwitchedOff; }
    void setSwitchedOff(bool on) { mSwitchedOff = on; }
    bool isHover() const { return mHover; }
    void setHover(bool on) { mHover = on; }
    bool isCountPending() const { return mCountPending; }
    void setCountPending(bool on) { mCountPending = on; }

    // Paints the cell of `row` at (0, 0) into a width x height cell.
    void paint(QPainter* painter, int width, int height, int row);
    // Whether the point (in the cell) lies on the checkbox.
    bool hitsCheckbox(const QPoint& pointInCell) const;
    // The label font: the view's font one pixel larger, made once at the first paint of a view.
    static void ensureLabelFont(const QFont& viewFont);

    // Where a thumbnail of that size is drawn when the entry is applied: fitted into the
    // 110 x 82 box of the cell.
    static QRect appliedThumbnailRect(const QSize& size);

private:
    void paintThumbnail(QPainter* painter, const QRect& rect, double opacity);

    QList<CqvUndoCommand_Base*> mCommands;
    QImage mThumbnail;
    QIcon mIcon;
    bool mCurrent = false;
    bool mApplied = false;
    bool mSwitchedOff = false;
    bool mHover = false;
    bool mCountPending = false;
};
