// The window follows the preview's front frame: its docks, its scan type and film type on the
// mode buttons, the filter commands it allows and the dock area's scroll position; the
// orientation icon, the light table's hold on the controls and the floater's small slots.
#include "Base/qvActionModes.h"
#include "Base/qvLogFile.h"
#include "Window/qvJobManagerUI.h"
#include "Image/qvColorMode.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scan/qvScanFrameScanType.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvScrollableFilterToolBar.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>

void CqvPreviewUI::connectFrameSlots()
{
    if (mMainFloater)
        connect(mMainFloater, &CqvMainFloater::signalScrollBarMoved, this, &CqvPreviewUI::slotScrollBarMoved,
            Qt::UniqueConnection);
}

void CqvPreviewUI::slotScanFrameChanged(CqvScanFrame* const frame)
{
    if (mMainFloater)
        if (const CqvPreviewManager* manager = previewManager(); manager && manager->isUserInterfaceShown())
            mMainFloater->updateScrollAnimationDuration();
    if (CqvScanFrame* previous = getFrontFrame()) {
        mDocks->saveDockStates(previous);
        // A frame at the back asks for no filter commands of the window.
        if (previous != frame) {
            disconnect(previous, &CqvScanFrame::signalTriggerAction, mDocks.get(),
                &CqvPreviewUIDocks::slotTriggerAction);
            disconnect(previous, &CqvScanFrame::signalProcessListAndFiltersChanged, mFilterButtons.get(),
                &CqvPreviewUIFilterButtons::slotSyncFilterActionButtons);
        }
    }
    if (!frame) {
        qvDebug("CqvPreviewUI::slotScanFrameChanged: Error: Given pointer is set to zero!");
        return;
    }
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    mFrontFrame = frame;
    if (!wizard) mDocks->restoreFrameDialogs(frame);
    mDocks->showFrontFrameDocksOnly();
    // Connected again below, once the buttons show the frame.
    disconnect(frame, &CqvScanFrame::signalProcessListAndFiltersChanged, mFilterButtons.get(),
        &CqvPreviewUIFilterButtons::slotSyncFilterActionButtons);

    const int colorMode = frame->getColorMode();
    const int channels = colorMode == EqvColorMode_Gray || colorMode == EqvColorMode_GrayIR ? 1 : 3;
    if (mMenus->getColorModeToolButton()) mMenus->showScanTypeOf(frame);
    if (mMenus->getPosNegToolButton())
        setPosNeg(frame->getFilmType() == CqvScanFrameInfo::kFilmNegative,
            frame->getFilmType() == CqvScanFrameInfo::kFilmKodachrome);
    syncFilterActions();
    syncColorCorrectionActions();
    if (mOperationState->getCapabilities().multipleExposure) slotUpdateDeepstackAction();

    if (mToolBars->toolButtonOfAction(mUi.actionFocusNone)) {
        mToolBars->updateFocusButton();
        // An autofocus frame without a point of its own: one whose point is found in the
        // preview has it searched again, any other focuses on its centre.
        const SqvFocusInfo& focus = frame->getFocusInfo();
        if (focus.doAutoFocus == 1 && focus.autoFocusX == 0.0 && focus.autoFocusY == 0.0) {
            if (focus.foundPoint)
                mUi.actionFocusSearch->trigger();
            else
                frame->scanType().setAutoFocusToCentre(1, false);
        }
    }
    mServices->updateInputProfileStatus();
    mFilterButtons->slotSyncFilterActionButtons();
    connect(frame, &CqvScanFrame::signalProcessListAndFiltersChanged, mFilterButtons.get(),
        &CqvPreviewUIFilterButtons::slotSyncFilterActionButtons, Qt::UniqueConnection);
    connect(frame, &CqvScanFrame::signalTriggerAction, mDocks.get(), &CqvPreviewUIDocks::slotTriggerAction,
        Qt::UniqueConnection);
    // The wizard shows its own panels only: the docks the frame left open stay hidden under it.
    if (wizard) mWorkflow->setToolDocksVisible(false, false, false);

    if (mMainFloater) {
        mMainFloater->setScrollPosition(frame->getDockScrollPosition());
        mMainFloater->unmarkAllDockWidgets();
    }
    // The wizard keeps its chosen colour mode: a frame in another one is switched to it.
    if (wizard && colorModeFromFormat(channels, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR())
            != mWorkflow->getWorkflowColorMode())
        if (QAction* action = mMenus->findColorModeAction(mWorkflow->getWorkflowColorMode()))
            action->activate(QAction::Trigger);
    emit signalFrontFrameChanged(frame);
}

void CqvPreviewUI::slotScanFrameDeleted(CqvScanFrame* const frame)
{
    if (!frame) return;
    // Collected first: every close takes its dock out of the list being read.
    QList<QWidget*> docks;
    for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
        if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) docks.append(dock);
    for (QWidget* dock : docks) dock->close();
    if (getFrontFrame() == frame) mFrontFrame = nullptr;
}

void CqvPreviewUI::slotScrollBarMoved(int value)
{
    if (CqvScanFrame* frame = getFrontFrame()) frame->setDockScrollPosition(value);
}

void CqvPreviewUI::slotApplicationActivationChanged(bool isActive)
{
    if (mMainFloater) mMainFloater->setVisible(isActive);
}

void CqvPreviewUI::slotPreviewAreaSizeWillChange()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    const CqvRectD view = area->zoom().getVisibleArea();
    if (view.width() == 0.0 || view.height() == 0.0 || !CqvSingleton<CqvRWSOptions>::instance().isActive())
        area->zoom().beginResize();
    else
        area->zoom().beginResizeInWizard();
}

void CqvPreviewUI::slotPreviewAreaSizeHasChanged()
{
    CqvPreviewArea* area = previewArea();
    // The light table's close re-fits the view itself.
    if (!area || CqvLightTableLink::isShown()) return;
    area->zoom().endResize();
}

void CqvPreviewUI::updateOrientationIcon()
{
    mZoom->slotSyncOrientButtonWithPreviewArea();
}

QList<QWidget*> CqvPreviewUI::jobManagerHolders(QWidget* jobs) const
{
    QList<QWidget*> holders;
    for (QWidget* holder = jobs ? jobs->parentWidget() : nullptr; holder && holder != mMainFloater;
         holder = holder->parentWidget())
        holders.append(holder);
    return holders;
}

void CqvPreviewUI::syncWithLightTable()
{
    const bool shown = CqvLightTableLink::isShown();
    const bool free = !shown;
    if (mDocumentWindow) mDocumentWindow->toggleZRX();
    if (mMainFloater) {
        QList<QWidget*> toolBarExceptions;
        if (QToolButton* jobs = mToolBars->toolButtonOfAction(mToolBars->getJobManagerAction()))
            toolBarExceptions.append(jobs);
        QList<QWidget*> panelExceptions;
        // The light table opens its pictures in the job manager and starts its runs: the job
        // manager's windows stay as they are with what they hold. While the light table shows,
        // the tool area they sit in stays enabled too (every other panel in it is disabled one
        // by one); once it hides, the area is enabled with the rest.
        if (getJobManagerUI())
            for (QWidget* jobs : {static_cast<QWidget*>(getJobManagerUI()->getDock()),
                     static_cast<QWidget*>(getJobManagerUI()->getCopyPasteDock())}) {
                if (!jobs) continue;
                panelExceptions.append(jobs);
                panelExceptions += jobs->findChildren<QWidget*>();
                if (shown) panelExceptions += jobManagerHolders(jobs);
            }
        QList<QDockWidget*> keptDocks;
        if (mStatusDock) {
            panelExceptions.append(mStatusDock);
            keptDocks.append(mStatusDock);
        }
        mMainFloater->setLightTableMode(panelExceptions, keptDocks, toolBarExceptions);
    }

    // The light-table button itself stays; the open command belongs to both views.
    if (QToolBar* workflow = mMainFloater ? mMainFloater->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR")) : nullptr) {
        for (QAction* action : workflow->actions()) {
            if (action == mUi.actionZRX || action == mUi.actionOpen) continue;
            action->setEnabled(free);
            if (!mActionGroups->autoGroup() || action->actionGroup() != mActionGroups->autoGroup()) continue;
            for (QAction* automatic : mActionGroups->autoGroup()->actions()) automatic->setEnabled(free);
            // The automatic on the bar wears its preset's picture; a preset without one keeps its own.
            const QIcon preset = CqvFilterInterfaceOptions::imageAutomaticsIcon(action->data().toUInt());
            if (!preset.isNull()) action->setIcon(preset);
        }
    }
    for (QAction* action : {mUi.actionPrescanStart, mUi.actionScanStartBatch, mUi.actionFrameSaveSet,
             mUi.actionFrameDuplicate, mUi.actionIPTC_dialog, mUi.actionFindAllFrames, mUi.actionFindFramesSlide,
             mUi.actionFindFramesFilmstrip, mUi.actionFindFramesSlide6x45, mUi.actionFindFramesSlide6x6,
             mUi.actionFindFramesSlide6x7, mUi.actionFindFramesSlideHolder, mUi.actionFindFramesFilmstripHolder,
             mUi.actionFindFramesDia4x5iHolder, mUi.actionFindFramesSlide6cmHolder, mUi.actionSoftProofToggle,
             mUi.actionShowMasksToggle, mUi.actionWorkflowActivate, mUi.actionSelectNextScanframe,
             mUi.actionSelectPreviousScanframe, mUi.actionSaveAsHotFolderSettings})
        if (action) action->setEnabled(free);

    // Enabling a group gives the auto button back its action's picture; it keeps the one it shows.
    QToolButton* autoButton = mToolBars->toolButtonOfAction(mUi.actionAutoCCR);
    const QIcon autoIcon = autoButton ? autoButton->icon() : QIcon();
    for (const char* name : {"actiongrpauto", "actiongrpmanpip", "actiongrpposneg", "actiongrporientation",
             "actiongrpframe", "actiongrpcmode", "actiongrpfocus", "actiongrpit8"})
        if (QActionGroup* group = findActionGroup(QLatin1String(name))) group->setEnabled(free);
    if (autoButton) autoButton->setIcon(autoIcon);

    for (QMenu* menu : {mMenus->getLoadFrameSettingsMenu(), mMenus->getDeleteFrameSettingsMenu(),
             mMenus->getLoadFrameSetMenu(), mMenus->getDeleteFrameSetMenu()})
        if (menu) menu->setEnabled(free);
    if (QMenu* window = mMainFloater ? mMainFloater->findChild<QMenu*>(QStringLiteral("main_menuWindow_MNU")) : nullptr)
        window->setEnabled(free);

    if (mMenus->getFrameToolButton()) mMenus->getFrameToolButton()->setEnabled(free);
    CqvScrollableFilterToolBar* filterBar = mToolBars->filterToolBar();
    QToolButton* zoomButton = filterBar ? filterBar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr;
    const QString zoomText = zoomButton ? zoomButton->text() : QString();
    CqvScanFrame* frame = getFrontFrame();
    if (shown) {
        mUi.actionPrescanZoom->setEnabled(false);
        mUi.actionPrescanZoomOut->setEnabled(false);
        for (QUndoStack* stack : mZoom->getUndoGroup()->stacks()) mZoom->getUndoGroup()->removeStack(stack);
        mZoom->getUndoGroup()->setActiveStack(nullptr);
    } else {
        mZoom->enableZoomActions();
        if (frame) {
            mZoom->getUndoGroup()->addStack(frame->getUndoStack());
            mZoom->getUndoGroup()->setActiveStack(frame->getUndoStack());
        }
    }
    if (zoomButton) {
        zoomButton->setEnabled(zoomButton->defaultAction() && zoomButton->defaultAction()->isEnabled());
        zoomButton->setText(zoomText);
    }

    if (!shown) {
        syncFilterActions();
        syncColorCorrectionActions();
        mFilterButtons->slotSyncFilterActionButtons();
        syncGradationDialogs();
    }
}

void CqvPreviewUI::slotUpdateDeepstackAction()
{
    const CqvScanFrame* frame = getFrontFrame();
    mUi.actionFilterDSKToggle->setIcon(mToolBars->getButtonPixmap(
        frame && frame->isDeepstack() ? QStringLiteral("dsk_active") : QStringLiteral("dsk"), false));
    mToolBars->slotUpdateFilterToolBar();
}
