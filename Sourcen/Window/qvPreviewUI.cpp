/*
 * Assembles the scanning window's helper objects in a fixed order, then creates the actions and
 * the scan group. Scan actions are told apart by the integer in their data: the constructor sets
 * it, updateScanActions changes it for a feeder, and getScanAction searches by it. Processes come
 * in through slotSetProcess and leave through slotUnsetProcess, which keep a list of weak pointers
 * and use jobEntryOf to link a process to its frame's entry in the global job list.
 */
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIActionGroups.h"

#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Control/qvProcessBase.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIWebExport.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvWindowGeometryStore.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QWidget>

// Most helpers receive this object while it is still being built, so a helper's constructor may
// use only what was made before it. The action holder and the status widget come from the
// initializer list and exist before the body runs.
CqvPreviewUI::CqvPreviewUI(QObject* parent)
    : QObject(parent), mActionHolder(new QWidget), mOwnedStatusWidget(new CqvStatusWidget)
{
    // Frame finding, jobs, operation state and services first: nothing below may reach them
    // before they exist.
    mFrameFinding = std::make_unique<CqvPreviewUIFrameFinding>(*this);
    mJobs = std::make_unique<CqvPreviewUIJobs>(*this);
    mOperationState = std::make_unique<CqvPreviewUIOperationState>(*this);
    mServices = std::make_unique<CqvPreviewUIServices>(*this);
    mDocks = std::make_unique<CqvPreviewUIDocks>(*this);
    mZoom = std::make_unique<CqvPreviewUIZoom>(*this);
    mToolBars = std::make_unique<CqvPreviewUIToolBars>(*this);
    mFilterButtons = std::make_unique<CqvPreviewUIFilterButtons>(*this);
    mDialogs = std::make_unique<CqvPreviewUIDialogs>();
    mMenus = std::make_unique<CqvPreviewUIMenus>(*this);
    mActionGroups = std::make_unique<CqvPreviewUIActionGroups>(*this);
    // Null until here; the unique pointer keeps the ownership and this raw pointer is what
    // getStatusWidget hands out.
    mStatusWidget = mOwnedStatusWidget.get();
    mPrint = std::make_unique<CqvPreviewUIPrint>(*this);
    mFrameSets = std::make_unique<CqvPreviewUIFrameSets>(*this);
    mOpen = std::make_unique<CqvPreviewUIOpen>(*this);
    mWorkflow = std::make_unique<CqvPreviewUIWorkflow>(*this);
    mSingleArchive = std::make_unique<CqvPreviewUISingleArchive>(*this);
    mWebExport = std::make_unique<CqvPreviewUIWebExport>(*this);
    // The actions exist from the start, so that the preview manager reaches the scan actions
    // before the windows are built.
    mUi.setupUi(mActionHolder.get());
    // The data given here is the key for getScanAction: 1 finds the single-frame action, 2 the
    // batch action.
    mScanActions = makeGroup("actiongrpscan", {{mUi.actionScanStart, int(kScanActive)}, {mUi.actionScanStartBatch, int(kScanAll)}});
    // The wizard's choice outlives the window in the preview's record.
    if (const CqvPreviewArea* area = previewArea()) {
        // Without a preview area the restore is skipped. mWorkflow must already have been made at
        // this point.
        const SqvRoutewiseData& record = area->getRoutewiseData();
        CqvSingleton<CqvRWSOptions>::instance().setActive(record.activated);
        mWorkflow->restoreWorkflowChoice(record.source, record.destination, record.colorMode);
    }
}

CqvStatusWidget* CqvPreviewUI::getStatusWidget() const
{
    return mStatusWidget;
}

QAction* CqvPreviewUI::getScanAction(int mode) const
{
    // The batch action answers to one mode at a time: after updateScanActions(true, 1) its data is
    // 3, so mode 3 finds it and mode 2 gives null.
    for (QAction* action : mScanActions->actions())
        if (action->data().toInt() == mode) return action;
    return nullptr;
}

void CqvPreviewUI::updateScanActions(bool multiImageScanner, int multiImageType)
{
    // Both conditions are needed: a multi-image scanner with type 0 keeps mode 2 and the ordinary
    // batch tool tips.
    const bool feeder = multiImageScanner && multiImageType != 0;
    mUi.actionScanStartBatch->setData(feeder ? int(kScanFeeder) : int(kScanAll));
    if (feeder)
        mUi.actionScanStartBatch->setToolTip(tr("Start Scan of active Frame on all Images of the current Feeder"));
    else if (NqvSystem::isImageFileMode())
        mUi.actionScanStartBatch->setToolTip(tr("Start processing for all frames"));
    else
        mUi.actionScanStartBatch->setToolTip(QCoreApplication::translate("qvPreviewUI_actions", "Start Scan for all frames"));
}

CqvScanFrame* CqvPreviewUI::getFrontFrame() const
{
    // The weak pointer turns null when the frame is destroyed, and the cast passes null on, so
    // callers must test the result.
    return qobject_cast<CqvScanFrame*>(mFrontFrame.data());
}

void CqvPreviewUI::slotSetProcess(QObject* const process, QObject* const actScanFrame)
{
    if (process) mProcesses.append(QPointer<QObject>(process));
    // Cancelling the frame's job-list entry now cancels its process, no longer the prescan.
    auto* scanProcess = qobject_cast<CqvProcessBase*>(process);
    // Linking needs both a listed frame and a CqvProcessBase; otherwise the process is still
    // recorded and announced below.
    if (CqvGlobalFrameListEntry* entry = jobEntryOf(actScanFrame); entry && scanProcess) {
        entry->connectToProcess(scanProcess);
        if (CqvPreviewArea* area = previewArea())
            disconnect(entry, &CqvGlobalFrameListEntry::signalCancel, area, &CqvPreviewArea::signalCancelPrescan);
    }
    // Sent last, so listeners find the job entry already connected to the process.
    emit signalSetProcess(process, actScanFrame);
}

void CqvPreviewUI::slotUnsetProcess(QObject* const process, QObject* const actScanFrame)
{
    // Removes every entry for this process, so one that was set twice is gone after a single call.
    mProcesses.removeAll(QPointer<QObject>(process));
    auto* scanProcess = qobject_cast<CqvProcessBase*>(process);
    if (CqvGlobalFrameListEntry* entry = jobEntryOf(actScanFrame); entry && scanProcess)
        entry->disconnectFromProcess(scanProcess);
    // Runs even when the frame has no job entry; getJobManagerUI gives null while the job
    // manager's window is closed.
    if (CqvJobManagerUI* jobManager = getJobManagerUI()) jobManager->detachProcess(process, actScanFrame);
}

CqvGlobalFrameListEntry* CqvPreviewUI::jobEntryOf(QObject* scanFrame)
{
    // A null argument or an object of another class ends as null, so the two process slots need to
    // test only the returned entry.
    auto* frame = qobject_cast<CqvScanFrame*>(scanFrame);
    return frame ? CqvSingleton<CqvGlobalFrameList>::instance().entryOfScanFrame(frame) : nullptr;
}
