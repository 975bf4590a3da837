// The preview area's link to the history of its front frame: the model and the frames'
// requests to it and to its view.
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Area/qvPreviewArea.h"

#include "Image/qvBitmapBase.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvScanFrame.h"

namespace {
// Gives null both for a missing model and for a model without a view, so callers need just one
// test before they use the view.
CqvHistoryGraphicsView* viewOf(const CqvHistoryModel* model)
{
    return model ? model->view() : nullptr;
}
} // namespace

// The area becomes the model's parent and deletes it, so this class must not delete it as well.
CqvPreviewAreaHistory::CqvPreviewAreaHistory(CqvPreviewArea& area) : mHistoryModel(new CqvHistoryModel(&area))
{
}

void CqvPreviewAreaHistory::addHistoryEntry(CqvUndoCommand_Base* command)
{
    if (!mHistoryModel || !command) return;
    mHistoryModel->addCommand(command, true);
    // Selecting comes after adding, otherwise the view would select the entry that was last before
    // this command.
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->selectLast();
}

void CqvPreviewAreaHistory::historyCommandApplied(CqvUndoCommand_Base* command)
{
    if (mHistoryModel) mHistoryModel->commandApplied(command);
}

bool CqvPreviewAreaHistory::historyLastItemHasFilterName(int filterName) const
{
    return mHistoryModel && mHistoryModel->lastItemHasFilterName(filterName);
}

bool CqvPreviewAreaHistory::historyContainsFilterName(int filterName) const
{
    return mHistoryModel && mHistoryModel->containsFilterName(filterName);
}

void CqvPreviewAreaHistory::historyClearAndSelectLast()
{
    if (mHistoryModel) mHistoryModel->clearAndSelectLast();
}

void CqvPreviewAreaHistory::historySetFrame(CqvScanFrame* frame)
{
    if (!mHistoryModel) return;
    mHistoryModel->setFrame(frame);
    // A null frame still reaches the model, which then shows none; only the thumbnail step is
    // skipped, as there is no frame to ask for one.
    if (frame) mHistoryModel->setOriginalThumbnail(frame->getThumbnail());
}

void CqvPreviewAreaHistory::historySetOriginalThumbnail(const QImage& image)
{
    if (mHistoryModel) mHistoryModel->setOriginalThumbnail(image);
}

void CqvPreviewAreaHistory::historyUpdateLastItemThumbnail(CqvUndoCommand_Base* command)
{
    if (mHistoryModel) mHistoryModel->updateLastItemThumbnail(command);
}

void CqvPreviewAreaHistory::setHistoryImage(const QImage& image)
{
    if (mHistoryModel) mHistoryModel->setCurrentItemThumbnail(image);
}

void CqvPreviewAreaHistory::setHistoryImageFrom(const CqvBitmapBase* bitmap)
{
    // Both pointers are tested before the conversion, so no image is made when there is no model
    // to take it.
    if (mHistoryModel && bitmap) setHistoryImage(bitmap->toQImage());
}

void CqvPreviewAreaHistory::selectHistoryEntryOfType(int filterName)
{
    // A missing model counts as "not found": both give -1 and leave the selection alone, while row
    // 0 is a valid hit.
    const int row = mHistoryModel ? mHistoryModel->lastRowOfFilterName(filterName) : -1;
    if (row >= 0) selectHistoryRow(row);
}

void CqvPreviewAreaHistory::selectHistoryRow(int row)
{
    // A view exists only if the model does, so the model needs no test of its own before it makes
    // the index.
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->selectIndex(mHistoryModel->index(row, 0), false);
}

void CqvPreviewAreaHistory::historyClearFrame(const CqvScanFrame* frame)
{
    // The null test matters: a null frame would otherwise equal the frame of a model that shows
    // none, and clear it.
    if (mHistoryModel && frame && mHistoryModel->frame() == frame) mHistoryModel->clearAndSelectLast();
}

void CqvPreviewAreaHistory::historyForgetFrame(const CqvScanFrame* frame)
{
    // Compares addresses only, so a frame that is not shown leaves the model untouched; the shown
    // one is detached, not cleared as in historyClearFrame.
    if (mHistoryModel && frame && mHistoryModel->frame() == frame) mHistoryModel->setFrame(nullptr);
}

void CqvPreviewAreaHistory::historySwitchOffFilterName(int filterName)
{
    // Switching goes through the view, unlike the queries above, so without a view nothing is
    // switched even if the model has entries.
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOffFilterName(filterName);
}

void CqvPreviewAreaHistory::historySwitchOnFilterName(int filterName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOnFilterName(filterName);
}

void CqvPreviewAreaHistory::historySwitchOffLinkedFilterNames(int panelName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOffLinkedFilterNames(panelName);
}

void CqvPreviewAreaHistory::historySwitchOnLinkedFilterNames(int panelName)
{
    if (CqvHistoryGraphicsView* view = viewOf(mHistoryModel)) view->switchOnLinkedFilterNames(panelName);
}

void CqvPreviewAreaHistory::updateHistoryView(int row)
{
    if (mHistoryModel) mHistoryModel->updateView(row);
}

void CqvPreviewAreaHistory::refreshHistoryView(int fromRow)
{
    if (mHistoryModel) mHistoryModel->refreshView(fromRow);
}

void CqvPreviewAreaHistory::refreshHistoryModel()
{
    // Starting at row 0 covers the whole strip.
    refreshHistoryView(0);
}
