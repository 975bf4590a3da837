#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"

#include <QtCore/QThread>

namespace {
// One row per connection between a frame and its control. Binding makes every row and
// releasing removes every row, from this one table, so the two cannot drift apart.
struct SqvBindingRow
{
    bool frameToControl;
    const char* signal;
    const char* method;
    Qt::ConnectionType type;
};

const SqvBindingRow kBindingTable[] = {
    {true, SIGNAL(signalPrescanStateChanged(bool)), SIGNAL(signalPrescanStateToFilterInterface(bool)),
        Qt::AutoConnection},
    {true, SIGNAL(signalColorModeChanged(EqvColorMode, int, bool)),
        SIGNAL(signalColorModeChanged(EqvColorMode, int, bool)), Qt::AutoConnection},
    {true, SIGNAL(signalParamsToFilter(QString, CqvParameterSet)),
        SIGNAL(signalSetFilterParams(QString, CqvParameterSet)), Qt::AutoConnection},
    // The panels' edits, relayed by the control, become the frame's undo commands.
    {false, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)),
        SLOT(slotPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)), Qt::AutoConnection},
    {false, SIGNAL(signalPrepareUndoCloneProtocol(int, bool)), SLOT(slotPrepareUndoCloneProtocol(int, bool)),
        Qt::AutoConnection},
    {false, SIGNAL(signalSendParamForUndoFilter(CqvParameterSet)), SLOT(slotSendParamForUndoFilter(CqvParameterSet)),
        Qt::AutoConnection},
    {false, SIGNAL(signalHistThumbNotNeededAnymore()), SLOT(slotHistThumbNotNeededAnymore()), Qt::AutoConnection},
    {false, SIGNAL(signalGradManPipChanged(bool)), SLOT(slotGradManPipChanged(bool)), Qt::AutoConnection},
    // The result is fetched on the control's own thread, before the control can start again.
    {false, SIGNAL(signalFinished(bool)), SLOT(slotCtrlThreadHasFinished(bool)), Qt::DirectConnection},
    {false, SIGNAL(signalUpdate(int, QString)), SLOT(slotUpdateRequestedFromControl(int, QString)),
        Qt::AutoConnection},
};

CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}
} // namespace

int CqvScanFrameBinding::bindingConnectionCount()
{
    return int(sizeof(kBindingTable) / sizeof(kBindingTable[0]));
}

CqvControl* CqvScanFrame::getControl() const
{
    return mBinding->getControl();
}

const std::string& CqvScanFrame::getControlID() const
{
    return mBinding->getControlID();
}

void CqvScanFrame::setControlID(const std::string& controlID)
{
    mBinding->setControlID(controlID);
}

CqvControl* CqvScanFrameBinding::getControl() const
{
    return mControlID.empty() ? nullptr : taskControl().getControlByID(mControlID, false);
}

void CqvScanFrameBinding::setControlID(const std::string& controlID)
{
    // No result of the control bound so far is taken before the next run starts.
    mFrame.updateQueue().forgetRunStart();
    if (!mControlID.empty()) taskControl().deactivate(mControlID);
    releaseControl();
    mControlID = controlID;
    CqvControl* control = getControl();
    if (!control) return;
    for (const SqvBindingRow& row : kBindingTable) {
        if (row.frameToControl)
            QObject::connect(&mFrame, row.signal, control, row.method, row.type);
        else
            QObject::connect(control, row.signal, &mFrame, row.method, row.type);
    }
    mFrame.emitProcessListAndFiltersChanged();
}

void CqvScanFrameBinding::releaseControl()
{
    if (!mControlID.empty()) {
        if (CqvControl* control = taskControl().getControlByID(mControlID, false)) {
            for (const SqvBindingRow& row : kBindingTable) {
                if (row.frameToControl)
                    QObject::disconnect(&mFrame, row.signal, control, row.method);
                else
                    QObject::disconnect(control, row.signal, &mFrame, row.method);
            }
            // The finish slot runs on the control's thread through a direct connection: a run
            // under way is cancelled and its thread awaited, so that no slot call is left in
            // flight once the frame lets go of the control (or is destroyed).
            taskControl().deactivate(mControlID);
            while (taskControl().isRunning(mControlID)) QThread::msleep(1);
            taskControl().remove(mControlID);
        }
        mControlID.clear();
    }
    mFrame.updateQueue().clearRunningFlag();
}

void CqvScanFrameBinding::installLists(
    const CqvProcessList& processes, const CqvFilterSettingsList& filters, const QStringList& blackList)
{
    CqvControl* control = getControl();
    if (!control) return;
    mFrame.setProcessListAndFilters(processes, filters);
    // A stored list naming a filter that is gone must not cost the entries after it.
    QStringList held;
    for (const QString& id : blackList)
        if (control->hasFilter(id)) held << id;
    CqvScanFrameFilters::installBlackList(*control, held);
}

void CqvScanFrameBinding::bindCopyToNewControl(const CqvScanFrame& source)
{
    mFrame.setPreviewArea(nullptr);
    setControlID(taskControl().newControl());
    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvControl* sourceControl = source.getControl();
    if (sourceControl) sourceControl->getProcessListAndFilters(list, filters, false, false, true);
    CqvControl* control = getControl();
    if (!control) return;
    // While the job list switches its source, the new source's frames announce themselves.
    mFrame.setProcessListAndFilters(list, filters);
    if (sourceControl) CqvScanFrameFilters::installBlackList(*control, sourceControl->getBlackList());
}

void CqvScanFrame::sendParamsToFilter(const CqvQString& controlID, const CqvParameterSet& set)
{
    if (controlID == CqvQString(NqvControlId::qvScanDimensions))
        emit signalParamsToFrameEditor(set);
    else
        emit signalParamsToFilter(controlID.toQString(), set);
}

void CqvScanFrame::setPrescanState(bool running)
{
    CqvParameterSet set;
    set.setValue("FilterCopyOnly", running);
    sendParamsToFilter(CqvQString(NqvControlId::qvTORM), set);
    sendParamsToFilter(CqvQString(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvQLR_), 1)), set);
    emit signalPrescanStateChanged(running);
}

void CqvScanFrameBinding::releaseLists()
{
    if (mListsHeld == 0 || --mListsHeld > 0 || !mListsPending) return;
    mListsPending = false;
    mFrame.emitProcessListAndFiltersChanged();
}

bool CqvScanFrameBinding::deferListsWhileHeld()
{
    if (mListsHeld == 0) return false;
    mListsPending = true;
    return true;
}

void CqvScanFrame::emitProcessListAndFiltersChanged()
{
    if (mBinding->deferListsWhileHeld()) return;
    // Asking the control for its lists copies every filter's settings: only for a listener.
    if (receivers(SIGNAL(signalProcessListAndFiltersChanged(std::list<CqvProcessItem>,
            std::list<std::pair<int, CqvParameterSet>>)))
        == 0)
        return;
    CqvControl* control = getControl();
    if (!control) return;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control->getProcessListAndFilters(list, filters, false, false, true);
    emit signalProcessListAndFiltersChanged(list, filters);
}
