// The preview area's link to the history of its front frame: the area owns the history model
// and forwards the frames' requests to it and to its view.
#include "Preview/qvPreviewArea.h"

#include "Image/qvBitmapBase.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvScanFrame.h"

namespace {
// Returns null for a missing model as well as for a model without a view, so callers need a single
// test.
CqvHistoryGraphicsView* viewOf(const CqvHistoryModel* model)
{
    return model ? model->view() : nullptr;
}
} // namespace

// The entry is selected after it is added, so the last one is the new command. A missing view only
// skips the selection.
void CqvPreviewArea::addHistoryEntry(CqvUndoCommand_Base* command)
{
    if (!mHistoryModel || !command) return;
    mHistoryModel->addCommand(command, true);
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->selectLast();
}

void CqvPreviewArea::historyCommandApplied(CqvUndoCommand_Base* command)
{
    if (mHistoryModel) mHistoryModel->commandApplied(command);
}

bool CqvPreviewArea::historyLastItemHasFilterName(int filterName) const
{
    return mHistoryModel && mHistoryModel->lastItemHasFilterName(filterName);
}

bool CqvPreviewArea::historyContainsFilterName(int filterName) const
{
    return mHistoryModel && mHistoryModel->containsFilterName(filterName);
}

void CqvPreviewArea::historyClearAndSelectLast()
{
    if (mHistoryModel) mHistoryModel->clearAndSelectLast();
}

// Null releases the model from its frame and leaves the original thumbnail as it is. Otherwise the
// frame is set first, so that the thumbnail goes to the history of the new frame.
void CqvPreviewArea::historySetFrame(CqvScanFrame* frame)
{
    if (!mHistoryModel) return;
    mHistoryModel->setFrame(frame);
    if (frame) mHistoryModel->setOriginalThumbnail(frame->getThumbnail());
}

void CqvPreviewArea::historySetOriginalThumbnail(const QImage& image)
{
    if (mHistoryModel) mHistoryModel->setOriginalThumbnail(image);
}

void CqvPreviewArea::historyUpdateLastItemThumbnail(CqvUndoCommand_Base* command)
{
    if (mHistoryModel) mHistoryModel->updateLastItemThumbnail(command);
}

void CqvPreviewArea::setHistoryImage(const QImage& image)
{
    if (mHistoryModel) mHistoryModel->setCurrentItemThumbnail(image);
}

void CqvPreviewArea::setHistoryImageFrom(const CqvBitmapBase* bitmap)
{
    // Both are tested before the conversion, so no image is made when there is no model to take
    // it.
    if (mHistoryModel && bitmap) setHistoryImage(bitmap->toQImage());
}

// With several entries of the same filter the last one is selected. A row of -1 stands for no
// match and leaves the selection alone.
void CqvPreviewArea::selectHistoryEntryOfType(int filterName)
{
    const int row = mHistoryModel ? mHistoryModel->lastRowOfFilterName(filterName) : -1;
    if (row >= 0) selectHistoryRow(row);
}

void CqvPreviewArea::selectHistoryRow(int row)
{
    // A view implies a model, since viewOf returns null without one, so the model can be used here
    // without its own test. The row isn't checked against the row count.
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->selectIndex(mHistoryModel->index(row, 0), false);
}

// Clears only if the model is showing this very frame, so that another frame can't wipe the
// history on display.
void CqvPreviewArea::historyClearFrame(const CqvScanFrame* frame)
{
    if (mHistoryModel && frame && mHistoryModel->frame() == frame) mHistoryModel->clearAndSelectLast();
}

// Drops the model's pointer to this frame, for instance before the frame goes away. A model that
// has moved on to another frame is left alone.
void CqvPreviewArea::historyForgetFrame(const CqvScanFrame* frame)
{
    if (mHistoryModel && frame && mHistoryModel->frame() == frame) mHistoryModel->setFrame(nullptr);
}

// The switching calls go to the view and not to the model, so they have no effect while the model
// has no view.
void CqvPreviewArea::historySwitchOffFilterName(int filterName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOffFilterName(filterName);
}

void CqvPreviewArea::historySwitchOnFilterName(int filterName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOnFilterName(filterName);
}

void CqvPreviewArea::historySwitchOffLinkedFilterNames(int panelName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOffLinkedFilterNames(panelName);
}

void CqvPreviewArea::historySwitchOnLinkedFilterNames(int panelName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOnLinkedFilterNames(panelName);
}

void CqvPreviewArea::updateHistoryView(int row)
{
    if (mHistoryModel) mHistoryModel->updateView(row);
}

void CqvPreviewArea::refreshHistoryView(int fromRow)
{
    if (mHistoryModel) mHistoryModel->refreshView(fromRow);
}

// Row 0 as the start makes the refresh cover the whole history.
void CqvPreviewArea::refreshHistoryModel()
{
    refreshHistoryView(0);
}
