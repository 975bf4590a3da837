/*
 * Runs a feeder job page by page, with mFeederPageCounter as the index of the page in hand. With a
 * job list, slotAdfWithFrameFindingGFL fetches the page's frame and either starts a prescan for it
 * or queues it directly; doFinalADFScan puts the found area on the feeder frame and queues that.
 * Both hook the process manager's end-of-scan signal when the first page is queued, so that signal
 * drives the later pages. The counter moves on with the queueing, and until then the same page
 * stays current.
 */
#include "Window/qvPreviewManager.h"

#include "Base/qvLogFile.h"
#include "Control/qvProcessBase.h"
#include "Control/qvProcessManager.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Preview/Scanner/qvStatusWidget.h"

// The document feeder with automatic framing: each page is prescanned, framed and queued on
// its own, and the end of its scan starts the next page.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// The open end of a magazine is stored as the position before it.
int storedImageIndex(int position)
{
    return position == 9999 ? 9998 : position;
}
} // namespace

// Replaces the held frame and deletes the old one only if it was owned. A null frame empties the
// slot and is never marked as owned.
void CqvPreviewManager::setFeederFrame(CqvScanFrame* frame, bool owned)
{
    if (mFeederFrameOwned) delete mFeederFrame;
    mFeederFrame = frame;
    mFeederFrameOwned = frame && owned;
}

void CqvPreviewManager::slotAdfWithFrameFindingGFL()
{
    // A paused run leaves the counter alone, so the next call takes up the same page.
    if (mJobManagerPaused) return;
    const std::vector<int> positions = getScanPositions();
    const int page = mFeederPageCounter;
    CqvGlobalFrameList& list = globalFrameList();
    // With three positions the counter values 0, 1 and 2 pick a page, and 3 ends the run here.
    if (page < 0 || page >= int(positions.size())) {
        slotCancelADFWithPrescan();
        list.setProcessOnlySelected(false);
        return;
    }
    // Positions count from one and source keys from zero: position 1 looks up key 0.
    const SqvFrameListSource* source = list.sourceAt(list.indexOfSourceKey(positions[size_t(page)] - 1));
    CqvScanFrame* frame = source ? source->frameAt(0) : nullptr;
    if (!frame) {
        // Without a job for the position nothing could ever end this page's scan.
        qvDebug(QStringLiteral("CqvPreviewManager::slotAdfWithFrameFindingGFL: no job for position %1")
                    .arg(positions[size_t(page)]));
        slotCancelADFWithPrescan();
        list.setProcessOnlySelected(false);
        return;
    }
    if (frame->getAutoFrameADF()) {
        // The frame belongs to its source in the job list, so it is passed as not owned.
        setFeederFrame(frame, false);
        // Cleared before the prescan, so that the same frame takes the direct branch if this slot
        // meets it again.
        frame->setAutoFrameADF(false);
        slotStartPrescanForADF();
    } else {
        options().setCurrentImageIndex(storedImageIndex(positions[size_t(page)]));
        processScanFrame(frame, false, true);
        ++mFeederPageCounter;
        if (page == 0 && mProcessManager)
            connect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
                &CqvPreviewManager::slotAdfWithFrameFindingGFL, Qt::UniqueConnection);
    }
    mFeederRunHasPages = true;
}

void CqvPreviewManager::doFinalADFScan()
{
    const std::vector<int> positions = getScanPositions();
    const int page = mFeederPageCounter;
    if (page != 0) mFeederRunHasPages = true;
    if (page >= 0 && page < int(positions.size()))
        options().setCurrentImageIndex(storedImageIndex(positions[size_t(page)]));
    if (options().getAutoFrameADF()) {
        const CqvRotatedRectD found = mPreviewUI ? mPreviewUI->frameFinding().findFrameForDocumentFeeder() : CqvRotatedRectD();
        const CqvRectD corners = found.rect();
        // A turned frame can reach further than its unturned corners, so the bounding box is
        // tested: one that starts at -0.1 inch is refused, and the feeder frame keeps the area it
        // had.
        const CqvRectD bounds = found.boundingRect();
        if (corners.left == 0.0 && corners.top == 0.0 && corners.right == 0.0 && corners.bottom == 0.0)
            qvDebug("CqvPreviewManager::doFinalADFScan: Could not find a frame");
        else if (bounds.left < 0.0 || bounds.top < 0.0)
            qvDebug("CqvPreviewManager::doFinalADFScan: Frame is not inside the scanarea!");
        else if (mFeederFrame && mFeederFrame->getHdrMode()) {
            // raw output takes no turned frame: the upright box around it
            CqvRotatedRectD upright(bounds, 0.0);
            upright.normalize();
            mFeederFrame->setAreaInches(upright);
        } else if (mFeederFrame) {
            mFeederFrame->setAreaInches(found);
        }
    } else {
        qvDebug("CqvPreviewManager::doFinalADFScan: No auto frame detection for adf scans");
    }

    const bool withSources = globalFrameList().sourceCount() > 0;
    if (mFeederFrame) {
        // Frames from job-list sources skip the renaming and the automatics here.
        if (!withSources) {
            if (mRenameSettings && mRenameSettings->mode() != 0)
                mFeederFrame->setName(mRenameSettings->makeNameAndAdvance(mFeederFrame->getName()));
            mFeederFrame->forceTonaquistExpansionDetection();
            mFeederFrame->applyImageAutomaticsFromOptions();
        }
        // A frame that is not accepted leaves the counter where it is, which also keeps the
        // first-page test below from connecting anything.
        if (processScanFrame(mFeederFrame, false, true)) ++mFeederPageCounter;
    }
    // The first page is queued: the end of each page's scan brings the next page.
    if (mFeederPageCounter == 1 && mProcessManager) {
        if (withSources)
            connect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
                &CqvPreviewManager::slotAdfWithFrameFindingGFL, Qt::UniqueConnection);
        else
            connect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
                &CqvPreviewManager::slotStartPrescanForADF, Qt::UniqueConnection);
    }
    // This runs again for later pages; the unique connection keeps one cancel from calling the
    // slot several times.
    if (CqvStatusWidget* status = mPreviewUI ? mPreviewUI->getStatusWidget() : nullptr)
        connect(status, &CqvStatusWidget::signalCancelAll, this, &CqvPreviewManager::slotCancelADFWithPrescan,
            Qt::UniqueConnection);
}
