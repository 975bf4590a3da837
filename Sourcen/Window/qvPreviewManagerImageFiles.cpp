#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaSettings.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskControl.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFile.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Window/qvJobManagerUI.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvHDRFrameFindingController.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvAudioPlayer.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QAction>

// Final processing of image files: the source files are the scanner, and a batch over the
// frame list runs file by file, each file made the source before its frames are queued.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// The texts of the missing-file boxes keep their trailing blanks: they widen the box.
QString padded(const QString& text)
{
    return text + QString(41, QLatin1Char(' '));
}

bool isProcessed(const CqvGlobalFrameList& list, const CqvGlobalFrameListEntry* entry)
{
    return entry && (!list.processOnlySelected() || entry->isSelected());
}
} // namespace

void CqvPreviewManager::slotProcessVarnel(QAction* scanAction, bool fromJobManager)
{
    if (!scanAction) return;
    const int mode = scanAction->data().toInt();
    // Image files have no feeder.
    if (mode == 3) return;
    if (!sourceFilesExist(mode)) {
        showMissingFilesError(mode);
        return;
    }
    mFromJobManager = fromJobManager;
    mJobManagerStopped = false;
    if (!mJobManagerPaused && mode != 1) {
        globalFrameList().resetAllEntries();
        if (mPreviewUI) mPreviewUI->jobs().startJobManagerRun();
    }
    startVarnelProcessing(mode);
}

bool CqvPreviewManager::sourceFilesExist(int mode)
{
    if (mode == 1) {
        const QString path = mSourcePath.mid(5);
        // The built-in placeholder stands in while no file is open.
        if (path.isEmpty() || path == QLatin1String(":/standard.jpg")) return true;
        return QFileInfo::exists(path);
    }
    if (mode == 2) {
        CqvGlobalFrameList& list = globalFrameList();
        bool all = list.checkAllEntryFiles();
        for (int i = 0; i < list.sourceCount(); ++i) {
            const SqvSourceInfo* info = list.sourceInfo(i);
            if (info && !QFileInfo::exists(info->path)) all = false;
        }
        return all;
    }
    return true;
}

void CqvPreviewManager::showMissingFilesError(int mode)
{
    if (mode == 2 || mFromJobManager) {
        if (CqvJobManagerUI* jobManager = jobManagerWindow()) {
            jobManager->showMissingFilesMessage(mode == 1);
            return;
        }
        showMessageBox(messageParent(), tr("Error"),
            padded(mode == 1 ? tr("Velmora can not find the file!") : tr("Velmora can not find all your files!")),
            tr("Do not remove or rename files after adding the to the JobManager. If you have renamed or removed "
               "files please revert your changes and retry or start over again."),
            QString::fromLatin1(kWarningIconPath));
        return;
    }
    showMessageBox(messageParent(), tr("Error"), padded(tr("Velmora can not find the file!")),
        tr("Do not remove or rename files after adding to the preview area. If you have renamed or removed files "
           "please revert your changes and try again."),
        QString::fromLatin1(kWarningIconPath));
}

void CqvPreviewManager::nameJobsOfImageFileRun()
{
    CqvGlobalFrameList& list = globalFrameList();
    const bool renaming = mRenameSettings && mRenameSettings->mode() != 0;
    for (int i = 0; i < list.entryCount(); ++i) {
        CqvGlobalFrameListEntry* entry = list.entryAt(i);
        CqvScanFrame* frame = entry ? entry->getScanFrame() : nullptr;
        if (!frame || !isProcessed(list, entry) || !entry->isWaiting()) continue;
        frame->setDirectory(mOutputFolder);
        if (renaming) frame->setName(mRenameSettings->makeNameAndAdvance(frame->getName()));
    }
    // The preview area shows the current source's frames: they take the names of their entries.
    const QList<int> current = list.entryIndicesOfSource(list.currentSource(), false);
    for (int i = 0; i < current.size() && size_t(i) < mPreviewArea.getScanFrameCount(); ++i) {
        const CqvGlobalFrameListEntry* entry = list.entryAt(current.at(i));
        const CqvScanFrame* named = entry ? entry->getScanFrame() : nullptr;
        CqvScanFrame* shown = mPreviewArea.getScanFrame(i);
        if (!named || !shown || named == shown || !isProcessed(list, entry)) continue;
        shown->setDirectory(named->getDirectory());
        shown->setName(named->getName());
    }
}

void CqvPreviewManager::startVarnelProcessing(int mode)
{
    mLastProcessMode = mode;
    CqvGlobalFrameList& list = globalFrameList();
    if (mode == 2) {
        // A resumed run keeps its folder, names and choice of only the selected jobs.
        if (!mJobManagerPaused) {
            std::vector<CqvScanFrame*> range;
            for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i)
                range.push_back(mPreviewArea.getScanFrame(int(i)));
            if (!runSaveDialog(range, false)) {
                if (mFromJobManager && jobManagerWindow())
                    mPreviewUI->jobs().cancelJobManagerRun();
                else if (mPreviewUI)
                    mPreviewUI->operationState().setProcessingState(0);
                return;
            }
        }
        mJobManagerPaused = false;
        if (mProcessManager) mProcessManager->setPaused(false);
        nameJobsOfImageFileRun();
    }

    if (!options().getIsValidFileName()) {
        if (const CqvScanFrame* front = mPreviewArea.getFrontFrame())
            showInvalidOutputWarning(front, !CqvFile::isFolderWritable(front->getDirectory()));
        return;
    }

    mPreviewArea.slotUpdateGlobalFrameList();
    slotSavePreviewAreaPrefs();
    if (list.entryCount() == 0) return;

    // The processes of the run find each image's slide on the task control's one raw-file
    // frame-finding thread. The controller is made for the flag the processes read when they
    // decide to detect borders (a frame's automatic framing), so that none of them asks in vain.
    if (list.anyEntryWantsAutoFrame()) CqvTaskControl::instance().setFrameFindingController(new CqvHDRFrameFindingController);
    if (mode == 2) {
        // The batch's processes read the masks from the mask file, defect markers with them.
        CqvSingleton<CqvMaskList>::instance().saveMasks(true);
        if (mPreviewUI) mPreviewUI->operationState().setProcessingState(2);
        if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
        options().setRunImageCount(list.entryCount());
        // Each file of the batch is read afresh: the light table's bitmap belongs to the file
        // the user looked at, not to the one the batch opens.
        mPreviewArea.settings().setWidgetImageFileBypass(true);
        slotProcessSameFileBatch();
        // The process manager exists once the first range is queued; each end of its jobs
        // queues the next file's range.
        if (mProcessManager && !mSameFileBatchConnected && mPreviewUI && mPreviewUI->operationState().getProcessingState() != 0) {
            connect(mProcessManager, &CqvProcessManager::signalJobsFinishedAndSaved, this,
                &CqvPreviewManager::slotProcessSameFileBatch, Qt::UniqueConnection);
            connect(mProcessManager, &CqvProcessManager::signalProcessCanceled, this,
                &CqvPreviewManager::slotProcessSameFileBatch, Qt::UniqueConnection);
            // The manager announces the end of its jobs only after printouts; the end of each
            // scan tells when a range of ordinary files is through.
            connect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
                &CqvPreviewManager::slotProcessSameFileBatch, Qt::UniqueConnection);

            mSameFileBatchConnected = true;
        }
        if (!mSameFileBatchConnected) mPreviewArea.settings().setWidgetImageFileBypass(false);
        return;
    }
    if (mPreviewUI) mPreviewUI->operationState().setProcessingState(1);
    options().setRunImageCount(1);
    if (!processSingleFinalScan() && mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
}

void CqvPreviewManager::slotProcessSameFileBatch()
{
    // Several ends may report one range: the next one starts when the last job of this one is
    // through, else its jobs would be queued a second time.
    if (!mJobManagerStopped && mSameFileBatchConnected && isRangeRunning()) return;
    CqvGlobalFrameList& list = globalFrameList();
    int first = -1;
    int last = -1;
    if (!mJobManagerStopped) list.nextSameFileBatch(first, last);
    if (mJobManagerPaused && !mJobManagerStopped) {
        if (first < 0) {
            mJobManagerPaused = false;
        } else {
            first = last = -1;
            if (mPreviewUI) mPreviewUI->jobs().showJobManagerPaused();
        }
    }

    if (first < 0) {
        CqvAudioPlayer::instance().setSoundFile(options().getPhononFinalSound());
        disconnectBatchSignals();
        CqvTaskControl::instance().releaseFrameFindingController();
        if (mPreviewUI) {
            mPreviewUI->jobs().endJobManagerRunEnableZRX();
            if (NqvSystem::isImageFileMode()) mPreviewUI->operationState().setRunActionEnabled(true);
            mPreviewUI->operationState().setProcessingState(0);
            // The window works its controls out for the batch that ended: the scan commands a
            // batch holds come back only with a recompute for a batch, and Process stayed grey
            // after every run of the job manager.
            mPreviewUI->adaptForRunningOperation(false, true);
        }
        if (mJobManagerPaused) return;
        list.setProcessOnlySelected(false);
        if (list.currentSourceIndex() >= 0 && list.currentSource()) switchToSource(list.currentSourcePath());
        return;
    }

    switchToSource(list.sourcePathOfEntry(first));
    if (mPreviewUI) mPreviewUI->services().selectGlobalFrameListSource(first);
    bool queued = false;
    for (int i = first; i <= last; ++i) {
        if (processScanFrame(list.scanFrameOfEntry(i), true, true)) {
            queued = true;
        } else if (CqvGlobalFrameListEntry* entry = list.entryAt(i)) {
            // A job that cannot be queued would be offered again by every later call.
            entry->stop();
        }
    }
    if (!queued) {
        slotProcessSameFileBatch();
        return;
    }
    trackEntriesOfProcesses();
}

void CqvPreviewManager::trackEntriesOfProcesses()
{
    // Each entry follows its process, so that the next range leaves out what was taken.
    if (!mProcessManager) return;
    CqvGlobalFrameList& list = globalFrameList();
    for (CqvProcess* job : mProcessManager->getProcesses()) {
        CqvGlobalFrameListEntry* entry = list.entryOfScanFrame(qobject_cast<CqvScanFrame*>(job->getScanFrame()));
        if (!entry) continue;
        // With the job manager open its progress slots give the entry its reading half.
        if (!jobManagerWindow())
            connect(job, &CqvProcess::signalUpdateProgress, entry, &CqvGlobalFrameListEntry::setProgress,
                Qt::UniqueConnection);
        connect(job, &CqvProcess::signalScanningFinished, entry, &CqvGlobalFrameListEntry::setScanningFinished,
            Qt::UniqueConnection);
    }
}

bool CqvPreviewManager::isRangeRunning() const
{
    if (!mProcessManager) return false;
    for (const CqvProcess* job : mProcessManager->getProcesses())
        if (!job->isSavingDone() && !job->isCancelled()) return true;
    return false;
}

void CqvPreviewManager::disconnectBatchSignals()
{
    mSameFileBatchConnected = false;
    mPreviewArea.settings().setWidgetImageFileBypass(false);
    if (!mProcessManager) return;
    disconnect(mProcessManager, &CqvProcessManager::signalJobsFinishedAndSaved, this,
        &CqvPreviewManager::slotProcessSameFileBatch);
    disconnect(mProcessManager, &CqvProcessManager::signalProcessCanceled, this,
        &CqvPreviewManager::slotProcessSameFileBatch);
    disconnect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
        &CqvPreviewManager::slotProcessSameFileBatch);

}
