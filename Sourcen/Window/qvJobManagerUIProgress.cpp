/*
 * Turns the progress of single frames into one weighted percentage for the whole run and passes it
 * to the progress bar and to a connected job-monitor server. calculateWeightIndices has to run for
 * the current list first, because calculateActProgressValue, in which the loading, filter and
 * cancel slots all end, works on its sums. slotSetProcess wires a process and its control to these
 * slots, and detachProcess takes the connections off again. The server's thumbnail-pending flag
 * decides whether a progress message comes with a new picture.
 */
#include "Window/qvJobManagerUI.h"

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvTaskControl.h"
#include "Control/qvTaskwardenServer.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Widgets/qvDetailProgressBar.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <limits>

// Batch progress and job-monitor reporting of the job manager: the weighted overall
// percentage of a run, the per-entry texts, and what the job-monitor server tells the phone.

namespace {
CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

CqvTaskwardenServer& taskwarden()
{
    return CqvSingleton<CqvTaskwardenServer>::instance();
}

// Tests by subtraction, since a + b would already have wrapped round: with b = 10 and a five below
// the maximum, a is greater than max - 10 and the result is the maximum. The cumulative sums
// therefore never decrease.
std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// The frame a process works on, or null when the object is no process.
CqvScanFrame* frameOfProcess(QObject* object)
{
    auto* process = qobject_cast<CqvProcess*>(object);
    return process ? qobject_cast<CqvScanFrame*>(process->getScanFrame()) : nullptr;
}

CqvControl* controlOfProcess(const CqvProcess* process)
{
    return process ? CqvSingleton<CqvTaskControl>::instance().getControlByID(process->getControlName()) : nullptr;
}

// The state picture at 28 logical pixels in the screen's device pixel ratio.
QPixmap taskwardenPixmap(const char* path, Qt::AspectRatioMode aspect)
{
    const double ratio = getDevicePixelRatio(0);
    const int side = int(28 * ratio);
    QPixmap pixmap = QIcon(QString::fromLatin1(path)).pixmap(side, side);
    // QIcon may hand out a smaller pixmap than asked for, so it is brought to size here; with
    // KeepAspectRatio one side may stay shorter.
    pixmap = pixmap.scaled(side, side, aspect, Qt::SmoothTransformation);
    // Marks the pixels as device pixels, so that 56 of them at ratio 2 take up 28 logical pixels
    // in the label.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

// Element i of a cumulative array is the weight before entry i and element n the total, hence n +
// 1 elements. Weights 100, 300 and 600 give 0, 100, 400, 1000; with the second entry unselected
// the selected sums are 0, 100, 100, 700. Run it again when the list changes:
// calculateActProgressValue compares only sizes and can't notice exchanged entries.
void CqvJobManagerUI::calculateWeightIndices()
{
    const CqvGlobalFrameList& list = frameList();
    const int n = list.entryCount();
    mFrameWeights.assign(size_t(n), 0);
    mCumulativeWeights.assign(size_t(n) + 1, 0);
    mCumulativeSelectedWeights.assign(size_t(n) + 1, 0);
    // Entries already processed weigh nothing, so that a continued run measures what is left.
    for (int i = 0; i < n; ++i) {
        std::uint64_t weight = 0;
        const CqvGlobalFrameListEntry* entry = list.entryAt(i);
        if (entry && entry->isWaiting()) {
            const CqvScanFrame* scanFrame = list.scanFrameOfEntry(i);
            if (!scanFrame)
                qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", __FILE__, __LINE__, Q_FUNC_INFO, "scanFrame");
            else
                weight = std::uint64_t(std::max<qint64>(0, scanFrame->getWorkUnits()));
        }
        mFrameWeights[size_t(i)] = weight;
        mCumulativeWeights[size_t(i) + 1] = saturatingAdd(mCumulativeWeights[size_t(i)], weight);
        // An unselected entry repeats the previous sum, while mFrameWeights keeps its weight in
        // either case.
        mCumulativeSelectedWeights[size_t(i) + 1] = saturatingAdd(
            mCumulativeSelectedWeights[size_t(i)], entry && entry->isSelected() ? weight : 0);
    }
}

// The overall percentage is the entry's weight times its own percent, plus the weight before it
// times 100, divided by the total. With weights 100, 300 and 600, index 1 at 50 percent gives
// (15000 + 10000) / 1000 = 25.
void CqvJobManagerUI::calculateActProgressValue(int index, CqvScanFrame* frame, int framePercent)
{
    const CqvGlobalFrameList& list = frameList();
    const int n = list.entryCount();
    // A list that grew after the start has entries without weights: nothing until the next run.
    if (index < 0 || index >= n || CqvSingleton<CqvFilterOptions>::instance().getRunImageCount() < 1
        || mCumulativeWeights.size() < size_t(n) + 1 || mFrameWeights.size() < size_t(n))
        return;
    framePercent = std::clamp(framePercent, 0, 100);
    // The sums must match what the run processes: measured against the total of all entries, a run
    // over selected ones could end short of 100 percent.
    const std::vector<std::uint64_t>& cumulative =
        list.processOnlySelected() ? mCumulativeSelectedWeights : mCumulativeWeights;
    const std::uint64_t total = cumulative[size_t(n)];
    double overall = 0.0;
    // A total of 0 can't be a divisor. In the other branch index 1 of 4 entries at 50 percent
    // gives (50 + 100) / 4 = 37.5, shown as 37.
    if (total != 0) {
        const std::uint64_t done = mFrameWeights[size_t(index)] * std::uint64_t(framePercent);
        overall = (double(done) + double(cumulative[size_t(index)]) * 100.0) / double(total);
    } else {
        // Every entry counts the same when no frame has a weight.
        overall = (double(framePercent) + 100.0 * index) / double(n);
    }
    const int percent = int(overall);
    if (mMain.progress_PRB) mMain.progress_PRB->setValue(percent);

    CqvTaskwardenServer& server = taskwarden();
    // The bar is already set at this point, so the window shows progress with or without a server.
    if (!mTaskwardenDisplay || !server.isConnected() || server.isJobFinished() || !frame) return;
    // Once a picture is sent, later calls pass just the percentages until
    // slotTaskwardenImageFinished or slotTaskwardenStateOn sets the flag again.
    if (!server.isThumbnailPending()) {
        server.writeByteArrayToSocket(framePercent, percent, false, false);
        return;
    }
    const QImage thumbnail = frame->thumbnails().getJobProgressImage();
    // The pending flag stays set on this way out, so the next progress call tries again.
    if (thumbnail.isNull()) {
        qvDebug("CqvJobManagerUI::calculateActProgressValue(): empty thumbImage");
        return;
    }
    // The index is passed counted from 1, so that slotTaskwardenImageFinished can recognise the
    // last entry by index and count being equal.
    server.setEntry(index + 1, n, frame->getName(), thumbnail);
    server.writeByteArrayToSocket(framePercent, percent, true, false);
    server.setThumbnailPending(false);
}

void CqvJobManagerUI::slotSetProcess(QObject* process, QObject* actScanFrame)
{
    auto* full = qobject_cast<CqvProcess*>(process);
    CqvGlobalFrameListEntry* entry = frameList().entryOfObject(actScanFrame);
    if (!full || !entry) return;
    // Without the unique flag, handing in the same process or control again would make the slots
    // run once more for each signal.
    const auto unique = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    connect(this, &CqvJobManagerUI::signalCancelScan, full, &CqvProcess::slotEraseFromQueue, unique);
    if (mTaskwardenDisplay)
        connect(full, &CqvProcessBase::signalThumbState, this, &CqvJobManagerUI::slotTaskwardenImageFinished, unique);
    if (mPreviewArea)
        connect(entry, &CqvGlobalFrameListEntry::signalUpdateThumbnail, &mPreviewArea->globalList(),
            &CqvPreviewAreaGlobalList::slotUpdateScanFrameThumbnail);
    connect(full, &CqvProcess::signalUpdateProgress, this, &CqvJobManagerUI::slotUpdateProgress, unique);
    // The control may be missing; loading progress still arrives then, but no filter steps and no
    // change to the saving text.
    if (CqvControl* control = controlOfProcess(full)) {
        connect(control, &CqvControl::signalProcessingStateChanged, this,
            &CqvJobManagerUI::slotProcessingStateChanged, unique);
        connect(control, &CqvControl::signalNextFilterProcessing, this, &CqvJobManagerUI::slotNextFilterProcessing,
            unique);
    }
}

// Null as signal, receiver or slot is a wildcard, so all connections between the process and this
// object go, in both directions, including any not made in slotSetProcess. The control is found by
// the process's control name and must still be registered under it. A null process skips this
// part, and the entry is still handled.
void CqvJobManagerUI::detachProcess(QObject* process, QObject* scanFrame)
{
    if (process) {
        disconnect(process, nullptr, this, nullptr);
        disconnect(this, nullptr, process, nullptr);
        if (CqvControl* control = controlOfProcess(qobject_cast<CqvProcess*>(process)))
            disconnect(control, nullptr, this, nullptr);
    }
    CqvGlobalFrameListEntry* entry = frameList().entryOfObject(scanFrame);
    if (entry && mPreviewArea)
        disconnect(entry, &CqvGlobalFrameListEntry::signalCancel, mPreviewArea, &CqvPreviewArea::signalCancelPrescan);
}

// Loading gets the first half of an entry's percentage, so a value of 80 becomes 40; the rest is
// left to the filter steps.
void CqvJobManagerUI::slotUpdateProgress(int value)
{
    CqvGlobalFrameList& list = frameList();
    CqvGlobalFrameListEntry* inProgress = list.processingEntry();
    // sender() is null when the slot is called directly; the frame of the entry in progress then
    // stands in.
    CqvScanFrame* frame = frameOfProcess(sender());
    if (!frame && inProgress) frame = inProgress->getScanFrame();
    // Once the entry is processing, a loading signal would overwrite the progress made by the
    // filters, so it is dropped.
    if (!frame || !inProgress || inProgress->isProcessing()) return;
    const int index = list.indexOfScanFrame(frame);
    if (index < 0) return;
    if (mMain.name_LBL)
        mMain.name_LBL->setText(tr("Frame #") + QString::number(index + 1) + QStringLiteral(": ") + frame->getName());
    if (mMain.progress_PRB) mMain.progress_PRB->setText(tr("Loading"));
    inProgress->setProgress(value / 2);
    calculateActProgressValue(index, frame, value / 2);
}

void CqvJobManagerUI::slotNextFilterProcessing(QString filterName)
{
    CqvGlobalFrameList& list = frameList();
    CqvGlobalFrameListEntry* inProgress = list.processingEntry();
    if (!inProgress || !inProgress->isProcessing()) return;
    if (mMain.progress_PRB) mMain.progress_PRB->setText(tr("Processing") + QLatin1Char(' ') + filterName);
    // The step comes first, so that the progress read in the next line includes it. An index of -1
    // is turned away by calculateActProgressValue.
    inProgress->stepFilterProgress();
    calculateActProgressValue(list.indexOfEntry(inProgress), inProgress->getScanFrame(), inProgress->getProgress());
}

void CqvJobManagerUI::slotProcessingStateChanged(bool startFilterPipeline)
{
    if (!mMain.progress_PRB) return;
    if (!startFilterPipeline) {
        mMain.progress_PRB->setText(tr("Saving"));
        return;
    }
    const CqvGlobalFrameListEntry* inProgress = frameList().processingEntry();
    if (inProgress && inProgress->isProcessing()) mMain.progress_PRB->setText(tr("Processing"));
}

// The status arrives as display text, so it is compared with the translated text of the cancelled
// status; both must be in the same language. With weights 100, 300 and 600, cancelling index 1
// moves the bar to (30000 + 10000) / 1000 = 40 percent.
void CqvJobManagerUI::slotState(QString state)
{
    if (state != CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_cancelled)) return;
    CqvScanFrame* frame = frameOfProcess(sender());
    const int index = frame ? frameList().indexOfScanFrame(frame) : -1;
    if (index < 0) return;
    // A cancelled entry counts as done.
    calculateActProgressValue(index, frame, 100);
    if (mMain.progress_PRB) mMain.progress_PRB->setText(tr("Loading"));
}

void CqvJobManagerUI::slotTaskwardenImageFinished()
{
    CqvTaskwardenServer& server = taskwarden();
    if (!server.isConnected() || server.isJobFinished()) return;
    // The last entry is reported as 100 overall, whatever percentage the server holds from before.
    const bool last = server.getEntryIndex() == server.getEntryCount();
    const int overall = last ? 100 : server.getOverallProgress();
    if (!last)
        qvDebug("CqvJobManagerUI::slotTaskwardenImageFinished(): image %d of %d finished at %d %%",
            server.getEntryIndex(), server.getEntryCount(), overall);
    server.writeByteArrayToSocket(100, overall, true, false);
    server.setThumbnailPending(true);
}

void CqvJobManagerUI::slotTaskwardenStateOn()
{
    CqvTaskwardenServer& server = taskwarden();
    // A device that has just connected has no picture yet; the flag makes the next progress call
    // send one, even in the middle of an entry.
    server.setThumbnailPending(true);
    showTaskwardenState(true);
    server.sendJobName(frameList().currentJobName());
}

void CqvJobManagerUI::slotTaskwardenStateOff()
{
    showTaskwardenState(false);
}

void CqvJobManagerUI::showTaskwardenState(bool connected)
{
    if (!mMain.taskwardenIcon || !mMain.taskwardenText) return;
    if (connected) {
        mMain.taskwardenIcon->setPixmap(
            taskwardenPixmap(":/QV8_items/ControlParts/Taskwarden_connected.svg", Qt::IgnoreAspectRatio));
        mMain.taskwardenText->setText(tr("Taskwarden connected:\n") + taskwarden().getDeviceName());
    } else {
        mMain.taskwardenIcon->setPixmap(
            taskwardenPixmap(":/QV8_items/ControlParts/Taskwarden_disconnected.svg", Qt::KeepAspectRatio));
        mMain.taskwardenText->setText(mTaskwardenDisplay ? tr("No Taskwarden\nconnection established")
                                                         : tr("JobManager iOS\nmonitoring disabled"));
    }
    // A device name too long for the line stays readable in full.
    mMain.taskwardenText->setToolTip(mMain.taskwardenText->text());
}

// Needed before a new run: a finished flag left set would stop the progress messages, and a push
// flag left set would suppress the notification in reportJobFinished.
void CqvJobManagerUI::resetTaskwardenFlags()
{
    if (!mTaskwardenDisplay) return;
    CqvTaskwardenServer& server = taskwarden();
    server.setJobFinished(false);
    server.setPushSent(false);
}

void CqvJobManagerUI::reportJobFinished()
{
    if (!mTaskwardenDisplay) return;
    CqvTaskwardenServer& server = taskwarden();
    // A cancelled run may stop before its last picture is reported, so the closing message is
    // written here with both percentages at 100.
    if (mCancelled && server.isConnected() && !server.isJobFinished())
        server.writeByteArrayToSocket(100, 100, true, true);
    // The push needs a device token but no open connection, and the flag keeps a second call from
    // sending it again.
    if (server.hasDeviceToken() && !server.isPushSent()) {
        // Finished entries: complete ones and those whose result is saved.
        const CqvGlobalFrameList& list = frameList();
        int finished = 0;
        for (int i = 0; i < list.entryCount(); ++i) {
            const CqvGlobalFrameListEntry* entry = list.entryAt(i);
            // Relies on the order of the enum: a state placed after EqvJobEntryState_Complete is
            // counted as finished.
            if (entry && entry->getState() >= EqvJobEntryState_Complete) ++finished;
        }
        server.sendPushNotification(finished, server.getJobElapsed(), mCancelled);
        server.setPushSent(true);
    }
}
