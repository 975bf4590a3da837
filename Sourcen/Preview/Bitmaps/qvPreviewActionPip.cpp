/*
 * Processes a preview bitmap in a private control whose chain is a reduced copy of the front
 * frame's. start() leads, at once or through a single-shot timer, to slotStartFromTimer(); the
 * derived action then calls prepareProcessList() before runPrivateControl(). When the control
 * finishes, slotCtrlThreadHasFinished() collects the results and emits them to the action's own
 * slotProcessedBitmapsReady(). The control is looked up by mControlID each time it is needed.
 */
#include "Preview/Bitmaps/qvPreviewActionPip.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>

namespace {
CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// Costly or purely local filters that a preview of the image as a whole does without; each
// goes with its group.
const char* const kLeftOut[] = {"qvDescreening", "qvUSM", "qvPLIX", "qvAlignmentDeepstack", "qvAlignmentIQLR"};
const char* const kLeftOutPrefixes[] = {"qvIQLRFilter1_", "qvQLR_"};
// Where the output histogram's second picture is taken: the first of these steps present.
const char* const kIntermediateSteps[] = {"qvMzwr", "qvCMSInToWork", "qvGamma", "qvTonaquist"};
} // namespace

CqvPreviewActionPip::CqvPreviewActionPip(CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType)
    : CqvPreviewAction(previewArea), mFilterName(filterName), mActionType(actionType)
{
    mControlID = taskControl().newControl();
    // Types 11 to 13 get colour mode 3 whatever the frame uses: type 12 gives 3, type 10 the
    // frame's mode, or 0 without a frame.
    if (actionType >= 11 && actionType <= 13)
        mColorMode = 3;
    else
        mColorMode = mScanFrame ? mScanFrame->getColorMode() : 0;
    if (CqvControl* control = getPrivateControl()) {
        connect(control, &CqvControl::signalFinished, this, &CqvPreviewActionPip::slotCtrlThreadHasFinished);
        connect(this, &CqvPreviewActionPip::signalQueuedSendImages, this,
            &CqvPreviewActionPip::slotProcessedBitmapsReady);
    }
    mStartingTimer = new QTimer(this);
    mStartingTimer->setSingleShot(true);
    mStartingTimer->setInterval(0);
    connect(mStartingTimer, &QTimer::timeout, this, &CqvPreviewActionPip::slotStartFromTimer);
}

CqvPreviewActionPip::~CqvPreviewActionPip()
{
    delete mStartingTimer;
    mStartingTimer = nullptr;
    if (mControlID.empty()) return;
    taskControl().deactivate(mControlID);
    if (CqvControl* control = getPrivateControl()) disconnect(control, &CqvControl::signalFinished, this, nullptr);
    disconnect(this, &CqvPreviewActionPip::signalQueuedSendImages, this, nullptr);
    taskControl().remove(mControlID);
    // Cleared last, because the lookup and the removal above need the identifier.
    mControlID.clear();
}

void CqvPreviewActionPip::setStartingDelay(int milliseconds)
{
    if (!mStartingTimer) {
        qvDebug("CqvPreviewActionPip::setStartingDelay : Error: Cannot find mStartingTimer!");
        return;
    }
    mStartingTimer->setInterval(milliseconds);
}

void CqvPreviewActionPip::start()
{
    // An interval of 0, the constructor's default, runs slotStartFromTimer() inside this call; a
    // positive one leaves it to the event loop.
    if (mStartingTimer && mStartingTimer->interval() > 0)
        mStartingTimer->start();
    else
        slotStartFromTimer();
}

CqvControl* CqvPreviewActionPip::getPrivateControl() const
{
    return mControlID.empty() ? nullptr : taskControl().getControlByID(mControlID);
}

// Returns false without the private or the frame's control, before anything is changed. The lists
// are edited as local copies and reach the private control only when complete.
bool CqvPreviewActionPip::prepareProcessList()
{
    CqvControl* control = getPrivateControl();
    CqvControl* frameControl = mScanFrame ? mScanFrame->getControl() : nullptr;
    if (!control || !frameControl) return false;
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    frameControl->getProcessListAndFilters(processes, filters, true, false, false);
    using namespace NqvProcessList;
    if (mActionType != kTypeOutputHistogram) removeFilterGroup(QStringLiteral("qvTORM"), processes, filters);
    for (const char* id : kLeftOut) removeFilterGroup(QLatin1String(id), processes, filters);
    for (const char* prefix : kLeftOutPrefixes) removeFiltersByPrefix(QLatin1String(prefix), processes, filters);
    // The output histogram keeps the chain to its end, less the qvCMSWorkToMoni filters; the other
    // types are cut by the name of their filter.
    if (mActionType == kTypeOutputHistogram)
        removeFiltersByPrefix(QStringLiteral("qvCMSWorkToMoni"), processes, filters);
    else
        truncateProcessLists(mFilterName, processes, filters);
    // The cut leaves the new last item writing an intermediate name: it must write the output.
    relinkProcessList(processes);
    control->setProcessListAndFilters(processes, filters);
    return true;
}

// Takes over `input`, even on failure: without a control it is deleted here, so the caller must
// not use its pointer afterwards.
bool CqvPreviewActionPip::runPrivateControl(CqvBitmapBase* input)
{
    CqvControl* control = getPrivateControl();
    if (!control || !input) {
        delete input;
        return false;
    }
    control->setInputBitmap(input);
    return taskControl().execute(mControlID, false);
}

void CqvPreviewActionPip::slotCtrlThreadHasFinished(bool isOk)
{
    // A failed or cancelled run stays silent and unfinished: a later request of the type or
    // the list's clear removes the action.
    if (!isOk) return;
    CqvControl* control = getPrivateControl();
    if (!control) return;
    CqvBitmapBaseSPtr full, intermediate;
    {
        // Held while the bitmaps are picked; the block ends before the signal, so a directly
        // called slot does not run under this lock.
        QMutexLocker locker(&control->bitmapLock());
        full.reset(control->getOutputBitmap(true));
        if (mActionType == kTypeOutputHistogram) {
            CqvBitmapBase* input = nullptr;
            bool found = false;
            const CqvProcessList list = control->getProcessList();
            // The order of these names decides, not that of the chain: with qvGamma ahead of
            // qvCMSInToWork in the list, the input of qvCMSInToWork is still taken. A step without
            // input images is passed over.
            for (const char* step : kIntermediateSteps) {
                for (const CqvProcessItem& item : list)
                    if (item.getControlId().toQString() == QLatin1String(step) && !item.getInputImages().empty()) {
                        input = control->getNamedBitmap(item.getInputImages().front().toQString(), true);
                        found = true;
                        break;
                    }
                if (found) break;
            }
            // Only when none of the steps matched does the chain's own input stand in; a matched
            // step that yields no bitmap leaves the intermediate null.
            if (!found) input = control->getInputBitmap(true);
            // The chain may have worked in place: one bitmap, one owner.
            if (input && input == full.get())
                intermediate = full;
            else
                intermediate.reset(input);
        }
    }
    emit signalQueuedSendImages(full, intermediate);
}
