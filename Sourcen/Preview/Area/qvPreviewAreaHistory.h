#pragma once

class CqvBitmapBase;
class CqvHistoryModel;
class CqvPreviewArea;
class CqvScanFrame;
class CqvUndoCommand_Base;
class QImage;

// The history of the preview's front frame: the model the history view shows (a child of the
// preview area) and the requests of the frames and docks for it. The preview area builds it
// first thing; each request does nothing without the model.
class CqvPreviewAreaHistory
{
public:
    explicit CqvPreviewAreaHistory(CqvPreviewArea& area);

    CqvPreviewAreaHistory(const CqvPreviewAreaHistory&) = delete;
    CqvPreviewAreaHistory& operator=(const CqvPreviewAreaHistory&) = delete;

    // The model the history view shows.
    CqvHistoryModel* getHistoryModel() const { return mHistoryModel; }
    // A pushed command joins the model (with trimming) as its newest entry, which the view
    // selects; null adds nothing.
    void addHistoryEntry(CqvUndoCommand_Base* command);
    void historyCommandApplied(CqvUndoCommand_Base* command);
    bool historyLastItemHasFilterName(int filterName) const;
    bool historyContainsFilterName(int filterName) const;
    void historyClearAndSelectLast();
    // The model shows that frame's stack, with the frame's thumbnail as "Original".
    void historySetFrame(CqvScanFrame* frame);
    void historySetOriginalThumbnail(const QImage& image);
    void historyUpdateLastItemThumbnail(CqvUndoCommand_Base* command);
    // The image shown for the current history entry, given or made from a bitmap (none: nothing).
    void setHistoryImage(const QImage& image);
    void setHistoryImageFrom(const CqvBitmapBase* bitmap);
    // The view selects the last entry of that filter name; nothing when the history has none.
    void selectHistoryEntryOfType(int filterName);
    // The view selects that row of the model.
    void selectHistoryRow(int row);
    // A frame's stack is cleared: the model is emptied when it shows that frame.
    void historyClearFrame(const CqvScanFrame* frame);
    // A frame goes: the model stops showing it.
    void historyForgetFrame(const CqvScanFrame* frame);
    // Switching all entries of a filter name (and those linked to a panel) off and on.
    void historySwitchOffFilterName(int filterName);
    void historySwitchOnFilterName(int filterName);
    void historySwitchOffLinkedFilterNames(int panelName);
    void historySwitchOnLinkedFilterNames(int panelName);
    // The history strip repainted: one row's cell, or every cell from a row on.
    void updateHistoryView(int row);
    void refreshHistoryView(int fromRow);
    // The history strip redrawn whole after the shown frame took other settings.
    void refreshHistoryModel();

private:
    // Child of the area.
    CqvHistoryModel* mHistoryModel = nullptr;
};
