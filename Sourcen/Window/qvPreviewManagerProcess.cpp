/*
 * Turns a scan request into final scans queued with the process manager. A request enters at
 * slotProcess, which asks about very large images and refreshes the job list, and goes on to
 * startProcessing, which settles size limits, output folder and file names before anything is
 * queued. Mode 2 runs over the area's frames, mode 3 over feeder positions, and other modes scan
 * the front frame. For each scan createParams builds a record and processParams hands it to the
 * manager. The current image index in the filter options is shared state: the queueing code sets
 * it before a record is built, because the record reads it, and restores it afterwards.
 */
#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcessBase.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskControl.h"
#include "Control/qvTaskwardenServer.h"
#include "Control/qvTcpSocket.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvSourceInfo.h"
#include "Dialog/qvFileDialog.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameGeometry.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>

#include <cmath>
#include <limits>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// Holds the one hook shared by all preview managers. It is returned by reference so that
// setSaveDialogHook can replace it and runSaveDialog can test and call the same object.
CqvPreviewManager::SaveDialogHook& saveDialogHook()
{
    static CqvPreviewManager::SaveDialogHook hook;
    return hook;
}

// The largest scan, in GiB, that the scanner can deliver in one piece; 0 for no limit.
double maximumScanSizeGiB(int scannerId)
{
    static const int twoGiB[] = {524388, 524488, 524588, 524618, 524638, 524658, 524789, 524838, 524888, 525958,
        526868, 528468, 528778};
    static const int fourGiB[] = {524988, 525088, 525489, 525888, 525928, 525968, 526688, 526738, 529158, 529278,
        534088, 534289, 535289, 535290, 544288};
    for (int id : twoGiB)
        if (id == scannerId) return 2.0;
    for (int id : fourGiB)
        if (id == scannerId) return 4.0;
    // A scanner in neither table gets 0, which isFrameWithinScanLimit takes as permission for any
    // size.
    return 0.0;
}

// Doubles become byte counts by the saturating cast: a non-finite or huge size exceeds every
// limit instead of wrapping round to a small one.
quint64 saturatingBytes(double value)
{
    // The test is written as a negation so that NaN enters this branch too, since NaN fails every
    // comparison. Negative values then give 0 and NaN gives the maximum, so an undefined size
    // counts as too large.
    if (!(value >= 0.0)) return value < 0.0 ? 0 : std::numeric_limits<quint64>::max();
    // As a double this literal rounds to 2 to the power of 64, so whatever passes the test fits
    // the integer. Converting a larger double would be undefined behaviour.
    if (value >= 18446744073709551615.0) return std::numeric_limits<quint64>::max();
    return quint64(value);
}

// The frame's output path, its format's first extension appended unless one of them ends it.
QString outputPath(const CqvScanFrame& frame, CFH_FileTypes format)
{
    // A frame without a name has no output path: the result is a null string rather than the bare
    // folder.
    const QString& name = frame.getName();
    if (name.isEmpty()) return QString();
    QString path = QDir(frame.getDirectory()).filePath(name);
    std::unique_ptr<CqvImageFileBase> file(CqvImageFileList::instance().createImageFile(int(format)));
    // If no image file object can be made for the format, its extensions are unknown and the name
    // stays as the user gave it.
    if (!file) return path;
    const std::vector<CqvQString> extensions = file->getExtensions();
    // Every extension of the format counts, in any letter case. If a format listed tif and tiff,
    // "page.TIFF" would stay as it is, "page" would become "page.tif", and "page.png" would become
    // "page.png.tif", because a foreign extension is kept as part of the name.
    for (const CqvQString& extension : extensions)
        if (path.endsWith(QLatin1Char('.') + extension.toQString(), Qt::CaseInsensitive)) return path;
    if (!extensions.empty()) path += QLatin1Char('.') + extensions.front().toQString();
    return path;
}
} // namespace

void CqvPreviewManager::setSaveDialogHook(SaveDialogHook hook)
{
    // The hook replaces the previous one for the whole process, not just for this manager, and
    // runSaveDialog skips it when it is empty.
    saveDialogHook() = std::move(hook);
}

// ---- the request ----

void CqvPreviewManager::slotProcess(QAction* scanAction, bool fromJobManager)
{
    // Stored before the early returns; runSaveDialog reads it later to decide whether the dialog
    // may offer a run of the selected entries only.
    mFromJobManager = fromJobManager;
    if (!isScannerConnected() || !scanAction) return;
    // The action carries the mode as its data. Data that is not a number reads as 0, which
    // startProcessing handles like a single scan.
    const int mode = scanAction->data().toInt();
    if (!confirmPhotoshopScan(mode)) return;
    // The job list must match the area's frames before the run starts, because naming and queueing
    // pair the list's entries with the frames by position.
    mPreviewArea.slotUpdateGlobalFrameList();
    slotSavePreviewAreaPrefs();
    mJobManagerStopped = false;
    // A paused run keeps its entry states, so that the queueing loops can pass over what is
    // already done. Resetting them here would scan those entries again on resuming.
    if (!mJobManagerPaused) {
        globalFrameList().resetAllEntries();
        if (mode != 1)
            if (mPreviewUI) mPreviewUI->jobs().startJobManagerRun();
    }
    startProcessing(mode);
}

bool CqvPreviewManager::confirmPhotoshopScan(int mode)
{
    // 41 is binary 101001, so the mask in the next test lets launcher kinds 0, 3 and 5 through
    // without a question, while kinds 1, 2 and 4 go on to the size test.
    const int kind = options().getLauncherKind();
    // Only a host that receives the image in its own memory needs the warning.
    if ((41 >> kind) & 1) return true;
    // 0x40000000 is 1 GiB, used for kind 1; 0x80000000 is 2 GiB, used for the other kinds that get
    // this far.
    const quint64 limit = kind == 1 ? 0x40000000ull : 0x80000000ull;
    QString lead;
    if (mode == 1) {
        // An estimate below zero is raised to 0 before the conversion, since as an unsigned number
        // it would look enormous. A size equal to the limit already brings up the question, and a
        // missing front frame does not.
        const CqvScanFrame* front = mPreviewArea.getFrontFrame();
        if (!front || quint64(std::max<qint64>(0, front->estimateFileSize(false, true))) < limit) return true;
        lead = tr("The scan frame you are about to scan will exceed the recommended file size.");
    } else if (mode == 2 || mode == 3) {
        // All entries with a frame are looked at, selected or not, and the loop ends at the first
        // one that reaches the limit, since a single question covers the run.
        bool exceeds = false;
        CqvGlobalFrameList& list = globalFrameList();
        for (int i = 0; i < list.entryCount() && !exceeds; ++i)
            if (const CqvScanFrame* frame = list.scanFrameOfEntry(i))
                exceeds = quint64(std::max<qint64>(0, frame->estimateFileSize(false, true))) >= limit;
        if (!exceeds) return true;
        lead = tr("At least one of the scan frames you are about to scan will exceed the recommended file size.");
    } else {
        qvDebug("CqvPreviewManager::confirmPhotoshopScan(): Warning: unsupported scanmode!");
        return true;
    }
    // The user's answer is the result. On false slotProcess returns before it touches the job
    // list, the preferences or the entry states, so declining leaves the session as it was.
    return showQuestionBox(messageParent(), tr("Continue scan process") + QStringLiteral("\t\t\t"),
        tr("Do you want to continue scanning?"),
        lead + QLatin1Char('\n')
            + tr("This action may cause memory problems which could crash Velmora and host application."),
        tr("Yes"), tr("No"), QString());
}

bool CqvPreviewManager::isFrameWithinScanLimit(const CqvScanFrame* frame) const
{
    if (NqvSystem::isImageFileMode() || !frame) return true;
    // A 2 GiB scanner gives 2 * 1024 * 1024 * 1024 = 2147483648 bytes. A result of 0 means that
    // the scanner has no entry in the tables.
    const quint64 limit = saturatingBytes(maximumScanSizeGiB(mScannerId) * 1024.0 * 1024.0 * 1024.0);
    if (limit == 0) return true;
    const CqvRectD bounds = frame->getAreaInches().boundingRect();
    const double dpi = frame->getOutResDPI();
    const CqvSizeD& scale = frame->getScale();
    // Pixels across times pixels down at 6 bytes each, where the scale multiplies the resolution
    // on its own axis. An area of 10 by 8 inches at 2400 dpi and scale 1 gives 24000 * 19200 * 6 =
    // 2764800000 bytes, which is over a 2 GiB limit but within 4 GiB. A rotated area counts with
    // its enclosing rectangle.
    const double bytes = bounds.width() * (dpi * scale.width) * bounds.height() * (dpi * scale.height) * 6.0;
    return limit >= saturatingBytes(bytes);
}

// Returns the first frame whose folder or name cannot be used, or null if there is none. The
// folder is tested first, so a frame with both faults is reported for its folder. directoryInvalid
// may be null and is written only when a frame is returned.
CqvScanFrame* CqvPreviewManager::findInvalidOutputFrame(bool* directoryInvalid)
{
    for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i) {
        CqvScanFrame* frame = mPreviewArea.getScanFrame(int(i));
        if (!frame) continue;
        // The folder test writes a probe file by its full path; the current folder stays.
        if (CqvFile::isFolderWritable(frame->getDirectory())) {
            if (!CqvFile::isValidFilename(frame->getName())) {
                if (directoryInvalid) *directoryInvalid = false;
                return frame;
            }
        } else {
            if (directoryInvalid) *directoryInvalid = true;
            return frame;
        }
    }
    return nullptr;
}

// Accepting the dialog without a folder is turned into 0, the value of QDialog::Rejected, after a
// message. The caller therefore handles it exactly like a cancel; other results pass through
// unchanged.
int CqvPreviewManager::checkSaveDialogResult(int result, const QString& folder)
{
    if (result == QDialog::Accepted && folder.isEmpty()) {
        showMessageBox(messageParent(), tr("Warning!"),
            tr("Directory not found.") + QLatin1Char('\n') + tr("Please check the directory name!"), QString(),
            QString::fromLatin1(kWarningIconPath));
        return 0;
    }
    return result;
}

void CqvPreviewManager::showInvalidOutputWarning(const CqvScanFrame* frame, bool directoryInvalid)
{
    const QString text = directoryInvalid
        ? tr("Warning: Directory ") + QLatin1Char('"') + frame->getDirectory() + QLatin1Char('"') + tr(" is invalid")
        : tr("Warning: Filename ") + QLatin1Char('"') + frame->getName() + QLatin1Char('"') + tr(" is invalid");
    showMessageBox(messageParent(), tr("Warning"), text, QString(), QString::fromLatin1(kWarningIconPath));
}

bool CqvPreviewManager::runSaveDialog(const std::vector<CqvScanFrame*>& range, bool withExampleName)
{
    // Cleared first, so that a cancelled dialog does not leave the folder of an earlier run
    // behind.
    mOutputFolder.clear();
    CqvGlobalFrameList& list = globalFrameList();
    // The choice is offered only to a request from the job manager with several entries of which
    // at least one is selected; otherwise it would make no difference or leave nothing to scan.
    const bool offerOnlySelected = mFromJobManager && list.entryCount() > 1 && list.selectedEntryCount() > 0;
    const QString startFolder = range.empty() ? QDir::current().absolutePath() : range.front()->getDirectory();
    CqvFileDialog dialog(startFolder, messageParent(), offerOnlySelected);
    if (mPreviewUI) mPreviewUI->dialogs().applyStoredGeometry(QStringLiteral("SaveAsDialog"), &dialog);
    dialog.setRenameSettings(mRenameSettings);
    // The example name survives only when the range is empty, because the name of the first frame
    // overwrites it below.
    if (withExampleName) dialog.setFileName(QStringLiteral("example.png"));
    if (!range.empty()) {
        dialog.setBaseName(range.front()->getName());
        dialog.setFileName(range.front()->getName());
    }
    // The hook sees the dialog fully filled in, just before it is shown, so what it changes takes
    // precedence over the values set above.
    if (saveDialogHook()) saveDialogHook()(dialog);
    const int result = dialog.exec();
    // Size and position are stored for a cancelled dialog as well, so this comes before the result
    // is judged.
    if (mPreviewUI) mPreviewUI->dialogs().storeGeometry(QStringLiteral("SaveAsDialog"), dialog.geometry());
    const QString folder = dialog.getFolder();
    if (checkSaveDialogResult(result, folder) != QDialog::Accepted) {
        // Ends the job manager run that slotProcess may have started, as no scan will follow.
        if (mPreviewUI) mPreviewUI->jobs().endJobManagerRun();
        return false;
    }
    mOutputFolder = folder;
    // The job monitor measures the run from here.
    CqvSingleton<CqvTaskwardenServer>::instance().startJobTimer();
    // The list carries this choice onward: nameFramesOfRun and the mode 2 loop in startProcessing
    // both read it back from there.
    list.setProcessOnlySelected(dialog.isOnlySelectedChecked());
    return true;
}

// Gives the frames of the run the chosen folder and, if renaming is on, their new names.
// makeNameAndAdvance moves the rename settings on with each call, so a frame must pass through it
// once per output; the branches here are arranged around that.
void CqvPreviewManager::nameFramesOfRun(const std::vector<CqvScanFrame*>& range, int mode)
{
    const bool renaming = mRenameSettings && mRenameSettings->mode() != 0;
    CqvGlobalFrameList& list = globalFrameList();
    if (list.sourceCount() > 0) {
        // The job list's entries are what the run scans: they take the folder and the names,
        // and the area's frames of the current source follow their entries.
        const bool onlySelected = list.processOnlySelected();
        for (int i = 0; i < list.entryCount(); ++i) {
            CqvGlobalFrameListEntry* entry = list.entryAt(i);
            CqvScanFrame* frame = entry ? entry->getScanFrame() : nullptr;
            if (!frame || (onlySelected && !entry->isSelected())) continue;
            // In mode 3 an entry with state 2 or higher keeps its folder and name and does not
            // advance the rename settings. In mode 2 the state is not considered here but only
            // when queueing.
            if (mode != 2 && entry->getState() >= 2) continue;
            frame->setDirectory(mOutputFolder);
            if (renaming) frame->setName(mRenameSettings->makeNameAndAdvance(frame->getName()));
        }
        // The entries of the current source and the frames of the range are paired by position, up
        // to the end of the shorter one. The finished name is copied instead of made again, which
        // would advance the settings twice for one picture.
        const QList<int> current = list.entryIndicesOfSource(nullptr, false);
        for (int i = 0; i < current.size() && size_t(i) < range.size(); ++i) {
            const CqvGlobalFrameListEntry* entry = list.entryAt(current.at(i));
            const CqvScanFrame* named = entry ? entry->getScanFrame() : nullptr;
            CqvScanFrame* shown = range[size_t(i)];
            if (!named || !shown || named == shown || (onlySelected && !entry->isSelected())) continue;
            shown->setDirectory(named->getDirectory());
            shown->setName(named->getName());
        }
        // The list has already named everything, so the loop below must not run as well.
        return;
    }
    // Without sources in the list the frames are named directly. In mode 3 only the folder is set,
    // because startFeederRun makes a new name for each page from the same frame.
    for (CqvScanFrame* frame : range) {
        frame->setDirectory(mOutputFolder);
        if (mode == 2 && renaming) frame->setName(mRenameSettings->makeNameAndAdvance(frame->getName()));
    }
}

void CqvPreviewManager::saveSettingsOfRun()
{
    // The web export's run scans the frame at the service's values, which are not the user's.
    if (!mUserInterfaceShown || (mPreviewUI && mPreviewUI->services().isProcessingForWebExport())) return;
    slotSavePreviewAreaPrefs();
    storeWindowAndOptions();
}

void CqvPreviewManager::storeWindowAndOptions()
{
    // What a crash during the scan would otherwise lose.
    if (mPreviewUI) mPreviewUI->saveWindowState();
    options().saveOptions();
    CqvSingleton<CqvRWSOptions>::instance().saveToXML();
}

void CqvPreviewManager::startProcessing(int mode)
{
    mLastProcessMode = mode;
    const bool batch = mode == 2 || mode == 3;
    // Null frames keep their place in this vector, since frame i is later matched with entry i of
    // the current source.
    std::vector<CqvScanFrame*> frames;
    for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i) frames.push_back(mPreviewArea.getScanFrame(int(i)));

    // Frames the scanner cannot deliver in one piece.
    if (batch) {
        // One question stands for the whole batch, hence the break after the first oversized
        // frame. If the user goes on, the queueing loops leave out each frame that is over the
        // limit. Without a user interface there is nobody to ask and the run ends.
        for (CqvScanFrame* frame : frames) {
            if (!frame || isFrameWithinScanLimit(frame)) continue;
            if (!mPreviewUI || !mPreviewUI->dialogs().showExceedDialog(true)) return;
            break;
        }
    } else if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) {
        // A single scan over the limit is refused with a notice, as there is no other frame to
        // continue with.
        if (!isFrameWithinScanLimit(front)) {
            if (mPreviewUI) mPreviewUI->dialogs().showExceedDialog(false);
            return;
        }
    }

    const int kind = options().getLauncherKind();
    // With launcher kinds 0 and 5 a batch asks for its folder here. Other kinds, and single scans,
    // rely on the file name check in the branch below.
    if (batch && (kind == 0 || kind == 5)) {
        std::vector<CqvScanFrame*> range;
        if (mode == 3) {
            if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) range.push_back(front);
        } else {
            range = frames;
        }
        // A resumed run skips the dialog and goes on with the folder that mOutputFolder still
        // holds.
        if (!mJobManagerPaused && !runSaveDialog(range, true)) return;
        // Cleared before queueing, because processParams passes this flag to the manager each time
        // and would otherwise pause it again.
        mJobManagerPaused = false;
        if (mProcessManager) mProcessManager->setPaused(false);
        // Naming comes before the check, which has to test the new folder and names, not the old
        // ones.
        nameFramesOfRun(range, mode);
        bool directoryInvalid = false;
        if (CqvScanFrame* invalid = findInvalidOutputFrame(&directoryInvalid)) {
            showInvalidOutputWarning(invalid, directoryInvalid);
            // Brings the offending frame to the front, so that the user sees which one the warning
            // meant.
            mPreviewArea.activateScanFrame(invalid, true);
            if (mPreviewUI) {
                options().setRunImageCount(0);
                mPreviewUI->operationState().setProcessingState(0);
            }
            return;
        }
    } else if (!options().getIsValidFileName()) {
        const CqvScanFrame* front = mPreviewArea.getFrontFrame();
        if (kind == 5) {
            // The remote host named the folder and file; it hears why nothing is scanned.
            CqvSingleton<CqvTcpSocket>::instance().sendMessage(6,
                QStringLiteral("Target-folder (%1) and/or file-name (%2) are considered invalid.")
                    .arg(front ? front->getDirectory() : QString(), front ? front->getName() : QString()),
                false, true);
            return;
        }
        if (front) showInvalidOutputWarning(front, !CqvFile::isFolderWritable(front->getDirectory()));
        if (mPreviewUI) {
            options().setRunImageCount(0);
            mPreviewUI->operationState().setProcessingState(0);
        }
        return;
    }

    // Common start.
    saveSettingsOfRun();
    if (frames.empty()) return;
    bool queued = false;
    CqvFilterOptions& o = options();
    if (mode == 2) {
        if (mPreviewUI) mPreviewUI->operationState().setProcessingState(2);
        CqvGlobalFrameList& list = globalFrameList();
        const bool onlySelected = list.processOnlySelected();
        o.setRunImageCount(onlySelected ? list.selectedEntryCount() : int(frames.size()));
        // A host takes every frame of the batch back in its own hand-off format.
        if (kind >= 1 && kind <= 4 && !onlySelected) mPreviewArea.setHostFormatForAllFrames();
        // What an earlier run left in the queue is removed before the new frames go in.
        if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
        const int savedIndex = o.getCurrentImageIndex();
        // createParams copies this index into the record and, when scanning from a device, uses it
        // to find the source's orientation. It must therefore be set before the first frame is
        // processed.
        o.setCurrentImageIndex(mStartImageIndex);
        const QList<int> entries = list.entryIndicesOfSource(nullptr, false);
        for (size_t i = 0; i < frames.size(); ++i) {
            // A frame beyond the entries of the current source has no entry; it is then queued
            // without regard to selection or state.
            CqvGlobalFrameListEntry* entry = int(i) < entries.size() ? list.entryAt(entries.at(int(i))) : nullptr;
            if (entry) {
                if (onlySelected && !entry->isSelected()) continue;
                if (entry->getState() >= 2) continue;
            }
            if (!isFrameWithinScanLimit(frames[i])) continue;
            // The |= does not short-circuit, so every frame is processed even after one has been
            // queued. The flag ends up true if at least one was accepted.
            queued |= processScanFrame(frames[i], true, true);
        }
        o.setCurrentImageIndex(savedIndex);
    } else if (mode == 3) {
        queued = startFeederRun(frames.empty() ? nullptr : frames.front());
    } else {
        if (mPreviewUI) mPreviewUI->operationState().setProcessingState(1);
        o.setRunImageCount(1);
        const int savedIndex = o.getCurrentImageIndex();
        o.setCurrentImageIndex(mStartImageIndex);
        queued = processSingleFinalScan();
        o.setCurrentImageIndex(savedIndex);
    }
    // With nothing queued no finishing signal will come to reset the display, so it is done here.
    // An automatic framing feeder run reports true for this reason, although its pages follow
    // later.
    if (!queued && mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
}

bool CqvPreviewManager::processSingleFinalScan()
{
    // The bypass has to be on before the scan is queued. If queueing fails it is taken back at
    // once; otherwise the finished and cancel signals connected in processParams end it.
    mPreviewArea.settings().setWidgetImageFileBypass(true);
    const bool queued = processScanFrame(mPreviewArea.getFrontFrame(), false, true);
    if (!queued) slotEndFinalScanBypass();
    return queued;
}

void CqvPreviewManager::slotEndFinalScanBypass()
{
    // While a same-file batch is connected the bypass stays on, even though one scan has ended.
    if (!mSameFileBatchConnected) mPreviewArea.settings().setWidgetImageFileBypass(false);
}

bool CqvPreviewManager::processScanFrame(const CqvScanFrame* const scanFrame, const bool batch, const bool replaceQueued)
{
    if (!scanFrame) {
        qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", __FILE__, __LINE__, Q_FUNC_INFO, "scanFrame");
        return false;
    }
    SqvProcessParameters parameters = createParams(scanFrame);
    parameters.finalScan = true;
    return processParams(parameters, scanFrame, batch, replaceQueued);
}

bool CqvPreviewManager::processParams(
    const SqvProcessParameters& parameters, const CqvScanFrame* frame, bool batch, bool replaceQueued)
{
    if (!mPreviewUI || !mPreviewUI->getStatusWidget()) {
        qvDebug("CqvPreviewManager::processParams: Error: No widget provided to show scanner-status!");
        return false;
    }
    mPreviewUI->operationState().showStatusDock(NqvSystem::isImageFileMode() ? tr("Process Status") : tr("Scanner Status"));
    bool created = false;
    // The manager is created at the first scan and kept for later ones. The connections sit inside
    // this block so that they are made once per manager; repeating them would call the slots
    // several times for one signal.
    if (!mProcessManager) {
        created = true;
        mProcessManager = new CqvProcessManager(mPreviewUI->getStatusWidget(), nullptr);
        CqvProcessManager* m = mProcessManager;
        CqvPreviewUI* ui = mPreviewUI;
        connect(m, &CqvProcessManager::signalNewEntry, ui, &CqvPreviewUI::slotShowScannerProgressDW);
        connect(m, &CqvProcessManager::signalNewEntry, ui, &CqvPreviewUI::slotSetProcess);
        connect(m, &CqvProcessManager::signalObsoleteEntry, ui, &CqvPreviewUI::slotUnsetProcess);
        connect(m, &CqvProcessManager::signalJobsFinished, ui, &CqvPreviewUI::slotJobsFinished);
        connect(m, &CqvProcessManager::signalJobsFinished, this, &CqvPreviewManager::slotAllowRoughscan);
        connect(m, &CqvProcessManager::signalJobsFinished, this,
            &CqvPreviewManager::slotSavePreviewAreaStateAfterScan);
        connect(m, &CqvProcessManager::signalJobsFinished, this, &CqvPreviewManager::slotEndFinalScanBypass);
        connect(m, &CqvProcessManager::signalProcessCanceled, this, &CqvPreviewManager::slotEndFinalScanBypass);
        connect(m, &CqvProcessManager::signalSavingNotFinished, ui, &CqvPreviewUI::slotSavingNotFinished);
        connect(m, &CqvProcessManager::signalSavingFinished, ui, &CqvPreviewUI::slotSavingFinished);
        connect(m, &CqvProcessManager::signalBatchProcessSavingCanceled, ui,
            &CqvPreviewUI::slotBatchProcessSavingCanceled);
        connect(m, &CqvProcessManager::signalPaginorCancelled, ui, &CqvPreviewUI::slotJobsFinished);
        connect(&mPreviewArea, &CqvPreviewArea::signalScanFramesDeleted, m,
            &CqvProcessManager::slotRemoveAllProcesses, Qt::UniqueConnection);
        CqvStatusWidget* status = ui->getStatusWidget();
        // Qt calls the slots of one signal in the order they were connected, so the user interface
        // hears of the cancel before the manager empties its queue.
        connect(status, &CqvStatusWidget::signalCancelAll, ui, &CqvPreviewUI::slotJobsFinished);
        connect(status, &CqvStatusWidget::signalCancelAll, m, &CqvProcessManager::slotRemoveAllProcesses);
        connect(status, &CqvStatusWidget::signalCancelAll, ui, &CqvPreviewUI::slotProcessingFinished);
        connect(status, &CqvStatusWidget::signalCancelAll, this, &CqvPreviewManager::slotEndFinalScanBypass);
        connect(m, &CqvProcessManager::signalProcessingPaused, this, &CqvPreviewManager::slotProcessingPaused);
        connect(m, &CqvProcessManager::signalBitmapDataWithoutScanningAvailable, ui,
            &CqvPreviewUI::slotBitmapDataWithoutScanningAvailable);
        // Queued, so the warnings are shown from the event loop and not in the middle of the
        // manager's own work.
        connect(m, &CqvProcessManager::signalState, this, &CqvPreviewManager::slotDisplayScannerWarnings,
            Qt::QueuedConnection);
    }
    mProcessManager->setPaused(mJobManagerPaused);
    // The process keeps the frame only to name it back in its reports.
    QObject* frameObject = const_cast<CqvScanFrame*>(frame);
    // Feeder pages framed one by one are queued one at a time: they count up to the run's pages.
    if (mProcessManager->addProcess(
            parameters, frameObject, &mPreviewArea, mPreviewArea.isADFMode(), batch, replaceQueued))
        return true;
    // Only a manager made in this call is deleted. An older one may still be working on other
    // scans, and resetting the pointer lets the next attempt create a new one.
    if (created) {
        delete mProcessManager;
        mProcessManager = nullptr;
    }
    qvDebug("CqvPreviewManager::processScanFrame : Error: Could not add scan frame to post-processing!");
    return false;
}

void CqvPreviewManager::slotProcessingPaused()
{
    mPauseReached = true;
    if (mPreviewUI) mPreviewUI->jobs().showJobManagerPaused();
}

CqvJobManagerUI* CqvPreviewManager::jobManagerWindow() const
{
    return mPreviewUI ? mPreviewUI->getJobManagerUI() : nullptr;
}


// ---- the record of a frame ----

SqvProcessParameters CqvPreviewManager::createParams(const CqvScanFrame* frame)
{
    // Filled step by step from here. Without a control the caller gets a record of defaults; with
    // an unusable resolution it gets one that has its process and filter lists but neither area
    // nor sizes.
    SqvProcessParameters record;
    CqvControl* control = frame ? frame->getControl() : nullptr;
    if (!control) {
        qvDebug("CqvPreviewManager::createParams: Error: Receiving process list and filter list from frame failed!");
        return record;
    }
    // The copy takes the complete lists so that the frame's black list finds every filter it
    // names there. The record takes only what the frame runs for its preview: the final process
    // has no black list, so a switched-off filter left in its lists would run on the saved image
    // (and a switched-off descreening would still ask the scanner for a finer scan).
    CqvProcessList completeList;
    CqvFilterSettingsList completeFilters;
    control->getProcessListAndFilters(completeList, completeFilters, false, false, true);
    control->getProcessListAndFilters(record.processList, record.filterList, true, false, false);

    // A copy with a control of its own: building the record must not disturb the frame the
    // user edits. Deleting the copy removes its control again.
    std::unique_ptr<CqvScanFrame> copy(new CqvScanFrame(*frame, false));
    // The copy gets a control of its own before anything is written to it. The lists and the black
    // list set below then land there, not in the control of the frame being edited.
    copy->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    if (CqvControl* copyControl = copy->getControl()) {
        copyControl->setProcessListAndFilters(completeList, completeFilters);
        copyControl->addListToBlackList(control->getBlackList());
    }
    // Validation may change the copy's values to suit the scanner, so scan values such as colour
    // mode, depth, area and format are read from the copy after this point.
    copy->validateImageSourceRelatedParameters(CqvScannerHelper(mScannerDescription));

    mScannerDescription.getParameterSet().getString("General_CreatorVersion", record.creatorVersion);
    const int colorMode = copy->getColorMode();
    const bool rir = copy->getHdrMode();
    const double dpi = copy->getOutResDPI();
    // The resolution to scan at includes the scale, the output resolution does not: 300 dpi at a
    // scale of 2 is scanned at 600 and still written as 300.
    const CqvSizeD scanResolution(dpi * copy->getScale().width, dpi * copy->getScale().height);

    if (rir) NqvProcessList::removeFilterGroup(QStringLiteral("qvGamma"), record.processList, record.filterList);
    if (NqvSystem::isImageFileMode() && mPreviewArea.getScannerHelper().getScannerHead().getColorMode() != 3)
        NqvProcessList::removeFilterGroup(QStringLiteral("qvMzwr"), record.processList, record.filterList);

    // A NaN resolution is not above 0 either.
    if (!(scanResolution.width > 0.0) && !(scanResolution.height > 0.0)) {
        qvDebug("CqvPreviewManager::createParams: Error: Invalid DPI('s) set!");
        return record;
    }

    const int bitDepth = copy->getBitDepth();
    record.deepstackFactor = copy->isDeepstack() ? deepstackExposure("slotStartPrescan") : 0.0;
    record.infraredScan = isInfraredWanted(copy.get(), false, false);
    record.sourcePaths = QStringList {mSourcePath, copy->getInputFileName()};
    record.bitmapHead = mScannerDescription;
    // This is a copy of the parameter set, so the changed values take effect only when it is set
    // back below.
    CqvParameterSet wanted = record.bitmapHead.getParameterSet();
    wanted.setValue("WantedColorMode", colorMode);
    wanted.setValue("WantedBitDepth", bitDepth);
    record.bitmapHead.setParameterSet(wanted);
    record.bitmapHead.setBitsPerChannel(bitDepth);

    record.scanArea = copy->getAreaInches();
    const CqvRectD bounds = record.scanArea.boundingRect();
    // Adding 0.5 rounds to the nearest pixel, where the cast alone would cut off. A width of 1.333
    // inches at 300 dpi is 399.9 pixels and becomes 400 instead of 399.
    record.wantedWidth = qint32(bounds.width() * scanResolution.width + 0.5);
    record.wantedHeight = qint32(bounds.height() * scanResolution.height + 0.5);
    record.jobMonitor = CqvSingleton<CqvTaskwardenServer>::instance().isConnected();
    record.outputResolutionX = record.outputResolutionY = dpi;
    record.iptc = frame->getIptc();
    record.printLayout = copy->isPrintLayoutFrame();
    // A print layout is written as TIFF whatever format the frame names. The output path takes its
    // extension from this value, so it must be settled first.
    if (record.printLayout) {
        record.fileFormat = CFH_TIFF;
        record.outputMatch = 1;
    } else {
        record.fileFormat = copy->getImageFormat();
    }

    // Orientation: the source's turn and flip, then the frame's own.
    int sourceRotation = mPreviewArea.getPreviewQuarterTurns();
    bool sourceFlip = mPreviewArea.isPreviewFlippedH();
    bool sourceFlipV = mPreviewArea.isPreviewFlippedV();
    CqvGlobalFrameList& list = globalFrameList();
    if (list.sourceCount() > 0) {
        int index = -1;
        // A feeder page or holder image is the source of the image being queued, which need
        // not be the one the job list shows.
        if (NqvSystem::isImageFileMode())
            index = list.indexOfSource(mDevicePath.mid(5));
        else
            index = list.indexOfSourceKey(options().getCurrentImageIndex() - 1);
        // If the key is not in the list, the orientation of the source shown at present is used;
        // without any source information the area's own turn and flips stay in force.
        if (index < 0) index = list.currentSourceIndex();
        if (const SqvSourceInfo* info = list.sourceInfo(index)) {
            // The source keeps the whole picture in a turn and a left-right mirror; the area's
            // top-bottom mirror is only its way of showing a half turn, already in that turn.
            sourceRotation = info->rotation;
            sourceFlip = info->mirrored;
            sourceFlipV = false;
        }
    }
    // The turns are added, reversed in direction and reduced to 0 to 3 by the mask, which also
    // works for negative numbers: a sum of 1 gives -1 & 3 = 3, a sum of 2 gives 2, and a sum of 5
    // gives -5 & 3 = 3.
    record.quarterTurns = qint8(qint8(-(sourceRotation + copy->geometry().getRotationState())) & 3);
    // The inequality works as an exclusive or: a mirror on both the source and the frame cancels
    // out.
    record.flipHorizontally = sourceFlip != copy->geometry().getFlipH();
    record.flipVertically = sourceFlipV != copy->geometry().getFlipV();

    CqvFilterOptions& o = options();
    // The frame must want border detection itself; the global option, or working from image files,
    // merely permits it.
    record.detectBorders = (o.getAutoFrameADF() || NqvSystem::isImageFileMode()) && copy->getAutoFrameADF();
    record.rawOutput = rir;
    record.speedDraft = o.getIsScanDraft();
    record.multiImageIndex = o.getCurrentImageIndex();
    record.transparencyMode = CqvFilterOptions::isTransparencyScanMode(o.getScanMode());
    record.frameWidth = mPreviewArea.zoom().getAreaInches().width();
    record.frameHeight = mPreviewArea.zoom().getAreaInches().height();
    record.scanResolutionX = scanResolution.width;
    record.scanResolutionY = scanResolution.height;
    record.focus = copy->getFocusInfo();
    record.agBrightnessAmp = o.getAGBrightnessAmp();
    record.agRedAmp = o.getAGRedAmp();
    record.agGreenAmp = o.getAGGreenAmp();
    record.agBlueAmp = o.getAGBlueAmp();
    // Uses the format stored in the record, so a print layout ends in a TIFF extension even if the
    // frame names another format.
    record.destinationPath = outputPath(*copy, CFH_FileTypes(record.fileFormat));
    if (o.getCMSWantEmbedProfile() || record.printLayout)
        record.profileToEmbed = o.getCMSProfileToEmbedPath(EqvColorMode(colorMode), bitDepth, rir, true);
    if (rir && o.getQuorraRAWAllowed()) {
        // The raw file keeps the frame it was scanned for, as its own picture's frame: at the
        // picture's origin, unturned, and rendered as an ordinary 8-bit image.
        std::unique_ptr<CqvScanFrame> raw(CqvScanFrame::createCopy(*frame, true));
        CqvRotatedRectD area = raw->getAreaInches();
        const CqvRectD rawBounds = area.boundingRect();
        CqvRectD placed = area.rect();
        // Moves the area by the corner of its enclosing rectangle, not by its own corner, so that
        // a rotated area also begins at 0, 0. With an enclosing corner at 2, 1 everything shifts
        // by -2, -1.
        placed.translate(-rawBounds.left, -rawBounds.top);
        area.setRect(placed);
        raw->setAreaInches(area);
        raw->scanType().setHdrMode(false, true);
        raw->setColorMode(colorMode, 8);
        raw->geometry().setFlipH(false);
        raw->geometry().setFlipV(false);
        raw->geometry().setRotationState(0);
        if (NqvSystem::isImageFileMode()) {
            raw->filters().applyAutoSharpeningToDocks();
            raw->filters().setCheckAutoUSM(true);
        }
        // The list only borrows the frame; the unique pointer keeps it alive while the XML is
        // written and deletes it afterwards.
        const std::list<CqvScanFrame*> frames {raw.get()};
        // Taken from the record again, so that the wanted colour mode and bit depth set earlier
        // are kept beside the new tag.
        CqvParameterSet tagged = record.bitmapHead.getParameterSet();
        tagged.setValue("QuorraRAWTagData", mPreviewArea.storedPreviews().createPreviewAreaXml(frames, true, false));
        record.bitmapHead.setParameterSet(tagged);
    }

    // Comes last, as it receives the finished record, and works with the original frame, not with
    // the validated copy.
    preparePreview100BitmapsForProcessParameter(frame, record);
    return record;
}

void CqvPreviewManager::slotCreateProcessParams(size_t address)
{
    // The record is created on the heap and not kept here: the pointer leaves with the signal,
    // together with the address, which is passed on unchanged.
    auto* record = new SqvProcessParameters(createParams(mPreviewArea.getFrontFrame()));
    // Must be in place before the emit. The unique connection keeps repeated calls from relaying
    // one signal several times.
    connect(this, &CqvPreviewManager::signalProcessParamsReady, &options(),
        &CqvFilterOptions::signalProcessParamsReady, Qt::UniqueConnection);
    emit signalProcessParamsReady(record, address);
}

bool CqvPreviewManager::startFeederRun(CqvScanFrame* first)
{
    CqvFilterOptions& o = options();
    if (mPreviewUI) mPreviewUI->operationState().setProcessingState(2);
    if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
    const std::vector<int> positions = getScanPositions();
    // Without positions or a frame to work from, the display set above is put back and false tells
    // startProcessing that nothing runs.
    if (positions.empty() || !first) {
        if (mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
        if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
        return false;
    }
    o.setRunImageCount(int(positions.size()));
    const int savedIndex = o.getCurrentImageIndex();
    CqvGlobalFrameList& list = globalFrameList();
    const bool withSources = list.sourceCount() > 0;
    // The end of the run, also one cut short, gives the current image back.
    mSavedImageIndex = savedIndex;
    // With automatic framing the pages are not queued here; this branch only starts the first
    // prescan. The index is not restored on this way out, which is why it was put into
    // mSavedImageIndex above.
    if (o.getAutoFrameADF()) {
        // Every page is framed after its own prescan; the pages are queued one by one from
        // doFinalADFScan, so the run stays on with nothing queued yet.
        mFeederPageCounter = 0;
        if (withSources) {
            slotAdfWithFrameFindingGFL();
        } else {
            // The feeder works on a copy, so framing each page does not alter the frame in the
            // area.
            setFeederFrame(CqvScanFrame::createCopy(*first, false), true);
            slotStartPrescanForADF();
        }
        return true;
    }

    // A first page other than the one the frame was prescanned from is scanned anew.
    if (!withSources && positions.front() != savedIndex) first->bitmaps().dropScanBitmaps();
    const bool renaming = mRenameSettings && mRenameSettings->mode() != 0;
    bool queued = false;
    for (size_t k = 0; k < positions.size(); ++k) {
        const int position = positions[k];
        // The open end is stored as the position before it.
        const int imageIndex = position == 9999 ? 9998 : position;
        if (withSources) {
            // Keys are one less than positions. The index found serves for both the entry and the
            // source, which relies on each feeder source having a single entry in the same order.
            const int sourceIndex = list.indexOfSourceKey(position - 1);
            const CqvGlobalFrameListEntry* entry = list.entryAt(sourceIndex);
            const SqvFrameListSource* source = list.sourceAt(sourceIndex);
            CqvScanFrame* frame = source ? source->frameAt(0) : nullptr;
            // Entries that are no longer waiting are passed over, so their pages are not queued a
            // second time.
            if (!entry || !entry->isWaiting() || !frame) continue;
            o.setCurrentImageIndex(imageIndex);
            if (isFrameWithinScanLimit(frame)) queued |= processScanFrame(frame, false, true);
        } else {
            // Set before the page is processed, because the record takes its image number from
            // here.
            o.setCurrentImageIndex(imageIndex);
            // One frame stands for all pages, so its name is changed before each record is built;
            // the record already holds the finished path when the next name is made.
            if (renaming) first->setName(mRenameSettings->makeNameAndAdvance(first->getName()));
            // Detection and automatics are applied anew for every page, since the settings found
            // for the previous picture need not suit this one.
            first->forceTonaquistExpansionDetection();
            first->applyImageAutomaticsFromOptions();
            // Each page is a process of its own: earlier pages are not replaced.
            if (isFrameWithinScanLimit(first)) queued |= processScanFrame(first, false, false);
            // The stored bitmaps belong to the page of the prescan. They may serve the first
            // record and are dropped before the second page, which would otherwise be given
            // another page's picture.
            if (k == 0) first->bitmaps().dropScanBitmaps();
        }
        mFeederRunHasPages = true;
    }
    o.setCurrentImageIndex(savedIndex);
    return queued;
}
