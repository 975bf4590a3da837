// The scanning window's windows, wiring and operation state, built on the controller's actions.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvScannerIdentifier.h"
#include "Control/qvProcessBase.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvWorkFlowDockWidget.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Window/qvMainFloater.h"
#include "Window/qvScreenFitting.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUIWebExport.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvWebExportLink.h"
#include "Window/qvWindowGeometryStore.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Base/qvSystem.h"
#include "Control/qvHelpHandler.h"
#include "Render/qvCursors.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvLightTableLink.h"

#include <QtCore/QThread>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QVBoxLayout>

namespace
{
// Builds the scanning window, wires its actions to the parts that carry them out, and keeps its
// controls in step with the running operation. init() runs once and in a fixed order, since later
// steps look up by object name what earlier ones created. Afterwards the operation slots record
// their flags in mOperationState and call adaptForRunningOperation(), which derives the enabled
// states from them. The preview area belongs to the parent manager and outlives the window, so it
// is fetched through previewArea(), may be absent, and is detached by the destructor before the
// widgets go.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Asked anew on each call rather than cached, because the wizard can be switched while the window
// is open and the enabled states depend on the current answer.
bool workflowActive()
{
    return CqvSingleton<CqvRWSOptions>::instance().isActive();
}

// Vendor 8, model 1680.
const int kFixedFocusScanner = 525968;

// The densitometer's panel for its dock: the panel's controller lives as a child of the widget,
// so closing the window takes both, and the area and its densitometers, which hold the panel
// weakly, forget it. The preview manager hands the panel to the area once the window is set up.
QWidget* createDensitometerPanel(CqvPreviewArea* area, CqvDensitometerUI*& created)
{
    auto* panel = new CqvDensitometerUI;
    CqvDensitometer* moving = area->densitometers().getDensitometer();
    // The densitometer gets the panel before it is asked for the widget; the widget is made
    // through the densitometer, not through the panel.
    moving->setPanel(panel, false);
    QWidget* widget = moving->createPanelWidget();
    // Without a widget nothing would own the panel. The densitometer lets go of it first and the
    // panel is deleted after that, so no pointer to a deleted panel stays behind.
    if (!widget) {
        moving->setPanel(nullptr, false);
        delete panel;
        return nullptr;
    }
    panel->setParent(widget);
    // Written only on success, so the caller's pointer keeps its null when no panel could be made.
    created = panel;
    return widget;
}

} // namespace

// Takes the window down from the outside in: the workers first, then the links to the preview
// area, then the docks and the floater, and the actions last. Moving a step up or down can let a
// worker, a paint or a frame signal reach a part that is already gone.
CqvPreviewUI::~CqvPreviewUI()
{
    // The session-file worker clears the member from its own thread when it ends; waiting here in
    // steps keeps the worker from outliving the window.
    while (mSessionModifier.load() != nullptr) {
        // The wait blocks this thread in steps of 1000 ms and handles no events meanwhile, so the
        // worker has to be able to end without help from this thread.
        qvDebug("Waiting for xml session modfier to finish");
        QThread::msleep(1000);
    }
    mJobs->stopXmlWorkers();
    // The area outlives the window: it lets go of the widget and the densitometer panel that
    // close with the window before they go, so no paint or reading reaches them on the way.
    if (CqvPreviewArea* area = previewArea()) {
        area->detachPreviewWidget(true);
        area->densitometers().getDensitometer()->setPanel(nullptr, false);
        area->densitometers().detachFixedDensitometerPanels();
    }
    // Closed while this object and the floater are still whole, so that its closing signal can
    // still reach slotCloseScannerProgressDW() and the dialog list.
    if (mStatusDock) mStatusDock->close();
    // The window's buttons and docks go with the floater below, while the parts that update them
    // live on until this object ends: a dialog that closes with the window and puts a setting
    // back (the IT8 calibration restores the input profile) makes the front frame announce its
    // filters once more, which must reach none of them.
    if (CqvScanFrame* front = getFrontFrame()) {
        // Cuts just the front frame's signals to these two receivers; its other connections stay
        // as they are.
        disconnect(front, nullptr, mFilterButtons.get(), nullptr);
        disconnect(front, nullptr, mDocks.get(), nullptr);
    }
    // Without a floater, init() never got as far as the windows, and there is neither a geometry
    // nor a window state worth writing.
    if (mMainFloater) {
        // Written while the job manager is still open, so that the next start reopens it.
        saveWindowPreferences();
        if (mJobs->getJobManagerUI()) mJobs->slotCloseJobManagerDW(QStringLiteral("JobManager"), -1);
        mJobs->dropExitQuestion();
        mMainFloater->close();
        // The document window and the status dock were created inside the floater and go with it,
        // so their pointers are cleared here and not deleted a second time.
        delete mMainFloater;
        mMainFloater = nullptr;
        mDocumentWindow = nullptr;
        mStatusDock = nullptr;
    }
    // The scan action group is forgotten before the action holder goes. The holder follows the
    // floater because the floater's buttons and menus show its actions; from then on findAction()
    // and findActionGroup() return null.
    mScanActions = nullptr;
    mActionHolder.reset();
    // Ends this object's outgoing connections before its members are destroyed, so a signal
    // emitted during that time reaches nobody.
    disconnect(this, nullptr, nullptr, nullptr);
}

// Null when the controller has no parent or a parent of another class. previewArea() passes that
// null on, which is why its callers test the result.
CqvPreviewManager* CqvPreviewUI::previewManager() const
{
    return qobject_cast<CqvPreviewManager*>(parent());
}

CqvPreviewArea* CqvPreviewUI::previewArea() const
{
    CqvPreviewManager* manager = previewManager();
    return manager ? &manager->getPreviewArea() : nullptr;
}

// Looks at the holder's direct children only, so a like-named action nested deeper is not found.
// The result is null for an unknown name and while there is no holder.
QAction* CqvPreviewUI::findAction(const QString& name) const
{
    return mActionHolder ? mActionHolder->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

QActionGroup* CqvPreviewUI::findActionGroup(const QString& name) const
{
    return mActionHolder ? mActionHolder->findChild<QActionGroup*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Creates a group owned by the action holder, under a name that findActionGroup() can look up. An
// invalid QVariant leaves the action's own data alone: the deepstack toggle is passed that way,
// while the two zoom actions get -1.0 and -2.0.
QActionGroup* CqvPreviewUI::makeGroup(const char* name, const std::vector<std::pair<QAction*, QVariant>>& members)
{
    auto* group = new QActionGroup(mActionHolder.get());
    group->setObjectName(QLatin1String(name));
    for (const auto& member : members) {
        if (member.second.isValid()) member.first->setData(member.second);
        group->addAction(member.first);
    }
    return group;
}

// Builds the window once; a later call returns at once because the floater exists. An empty
// scanModes means that the modes are read from the scanner description instead.
void CqvPreviewUI::init(const std::vector<int>& scanModes)
{
    if (mMainFloater) return;
    // Created before the windows, whose move and resize signals write into it as soon as they are
    // connected.
    mWindowGeometries.reset(new CqvWindowGeometryStore);
    // Needs no window, since it ties the preview area to the controller's parts and actions alone.
    connectPreviewArea();

    // The event filter swaps the light-table button's icon with the modifier keys.
    auto& eventFilter = CqvSingleton<CqvMainEventFilterHandler>::instance();
    eventFilter.setZRXAction(mUi.actionZRX, QIcon(QStringLiteral(":/QV8_items/Buttons/zrx_BTN.svg")),
        QIcon(QStringLiteral(":/QV8_items/Buttons/zrx_close_BTN.png")),
        QIcon(QStringLiteral(":/QV8_items/Buttons/prescan.svg")),
        QIcon(QStringLiteral(":/QV8_items/Buttons/file_open.svg")));
    eventFilter.setLightTableController(CqvLightTableLink::current());
    // Fills mToolBarActions, which the tool bar is built from further down when the wizard is off.
    initToolBarActions();
    CqvPreviewArea* area = previewArea();
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) {
        // The editor owns its panel and deletes the one it had.
        editor->setUI(new CqvFrameEditorUI);
        connect(editor, &CqvFrameEditor::signalResetAll, mZoom.get(), &CqvPreviewUIZoom::slotResetAll,
            Qt::UniqueConnection);
    }
    // The names "Main" and "Document" are also the keys under which positions and sizes are looked
    // up at the end of this method; changing one here without the other loses the stored geometry.
    mMainFloater = new CqvMainFloater("Main");
    mMainFloater->setLightTableController(CqvLightTableLink::current());
    mDocumentWindow = new CqvDocumentWindow("Document", mMainFloater);
    // The document window is the floater's content, so closing it closes the whole window.
    connect(mDocumentWindow, &CqvDocumentWindow::signalIsClosing, mMainFloater, &QWidget::close);
    connect(mDocumentWindow, &CqvDocumentWindow::signalWindowMovedTo, this, &CqvPreviewUI::slotWindowMovedTo);
    connect(mDocumentWindow, &CqvDocumentWindow::signalWindowResizedTo, this, &CqvPreviewUI::slotWindowResizedTo);
    connect(mMainFloater, &CqvMainFloater::signalWindowMovedTo, this, &CqvPreviewUI::slotWindowMovedTo);
    // Comes before the history view and the preview widget are asked for below, as both belong to
    // the document.
    mDocumentWindow->setUpDocument();
    // The history strip shows the preview area's history of its front frame.
    if (CqvHistoryGraphicsView* history = mDocumentWindow->getHistoryView())
        if (area) history->setModel(area->history().getHistoryModel());
    // The preview area draws its display image on the document's preview and takes its mouse.
    if (area)
        area->mouse().setPreviewWidget(mDocumentWindow->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG")));
    // Inside the floater the document window is a plain widget, not a window of its own.
    mDocumentWindow->setWindowFlags(Qt::WindowFlags());
    mMainFloater->setWindowTitle(NqvSystem::isImageFileMode() ? tr("Velmora 8 - Image files") : tr("Velmora 8"));
    mMainFloater->setupMainWindow(mDocumentWindow);
    // Needs the history widget and the workflow dock, so it waits until the document window and
    // the floater are set up.
    connectPreviewSizeSignals();
    // Finds its buttons by name in the floater, so it cannot move above setupMainWindow(). It also
    // creates the recent image actions before the recent menu is made.
    connectActions();
    mDocumentWindow->addMenu(mMenus->createRecentMenu(mDocumentWindow));
    connectFrameSlots();
    mSingleArchive->connectSingleArchiveSignals();
    // Each frame of a loaded job is one step on the job manager's progress bar.
    if (NqvSystem::isImageFileMode())
        connect(&CqvSingleton<CqvGlobalFrameList>::instance(), &CqvGlobalFrameList::signalFrameAdded, mJobs.get(),
            &CqvPreviewUIJobs::slotUpdateJobManagerProgress, Qt::UniqueConnection);
    std::vector<int> modes = scanModes;
    // An empty list from the caller falls back to the scanner's own description. The copy is
    // needed because the argument is const.
    if (modes.empty()) mOperationState->getScannerDescription().getParameterSet().getValue("ScannerModes", modes);
    mWorkflow->fillRoutewiseSources(modes);
    mWorkflow->fillRoutewiseDestMenu();
    mMenus->syncMenus(modes);
    // The assistant dock exists from the start; the wizard shows it.
    mWorkflow->showRoutewiseAssistant();
    // The preview manager hands over the original and the film type before the buttons exist.
    applyRecordedModes();
    // With the workflow wizard off the tool bar shows the window's standard steps; the wizard's own
    // steps replace them when it is switched on.
    if (!workflowActive())
        mToolBars->syncToolBars(
            std::vector<QAction*>(mToolBarActions.begin(), mToolBarActions.end()), true, true);
    // The image-dimensions dock on the frame editor's panel, the densitometer's on its own.
    if (area && area->getFrameEditor()) {
        CqvDensitometerUI* densitometer = nullptr;
        mMainFloater->createToolDocks(area->getFrameEditor()->createWidget(),
            createDensitometerPanel(area, densitometer), &area->getDialogList());
        // Stays null when the densitometer gave no widget; the dock call above then received a
        // null widget as well.
        mDensitometer = densitometer;
    }
    // The area outlives the window and may already have a navigator; a new one with its dock is
    // made only when there is none.
    if (area && !area->getNavigator()) {
        auto* navigator = new CqvNavigator;
        area->navigator().setNavigator(navigator);
        navigator->setPreviewArea(area);
        mMainFloater->createNavigatorDock(navigator, &area->getDialogList());
    }
    mDocks->restoreAllFrameDialogs();
    // Steps that the restoring above may have left on the undo stacks are dropped, so the first
    // undo does not take back part of the window's set-up.
    if (area)
        for (int i = 0; i < int(area->getScanFrameCount()); ++i)
            if (CqvScanFrame* frame = area->getScanFrame(i)) frame->undo().clearHistory();
    showScannerStatusDock();
    // The wizard comes back as the preview's record left it, without its docks or resolution reset.
    mWorkflow->slotActivateWorkflow(workflowActive(), true);
    // The panel made above starts upright; a preview already turned a quarter must show it exchanged,
    // and the editor itself already holds the flag, so only a forced update reaches the new panel.
    if (area && area->zoom().isRotatedToWidget() && area->getFrameEditor())
        area->getFrameEditor()->slotShowXYExchanged(true, true);
    // The strip gets its fixed height from the filled tool bar's minimum size hint, so this has to
    // follow the filling of the bar. If either widget is missing the height stays free and a line
    // goes to the log.
    auto* workflowWidget = mMainFloater->findChild<QWidget*>(QStringLiteral("main_workflow_WDG"));
    auto* workflowBar = mMainFloater->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
    if (workflowWidget && workflowBar)
        workflowWidget->setFixedHeight(workflowBar->minimumSizeHint().height());
    else
        qvDebug("CqvPreviewUI::CqvPreviewUI: Error: Cannot findchild main_workflow_WDG or doc_workflow_TBR!");
    // The plane is drawn once the tool bars have laid out their buttons.
    connect(this, &CqvPreviewUI::signalSyncWorkflowPlane, mWorkflow.get(), &CqvPreviewUIWorkflow::slotSyncWorkflowPlane,
        Qt::QueuedConnection);
    // The bar reports a width change in two halves, before and after. Both go to the controller's
    // size slots, as do the matching signals of the workflow dock and the floater.
    if (auto* filterBar = mMainFloater->findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"))) {
        connect(filterBar, &CqvScrollableFilterToolBar::signalWidthChanged, mToolBars.get(),
            &CqvPreviewUIToolBars::slotAdaptToolBarSpacers);
        connect(filterBar, &CqvScrollableFilterToolBar::signalWidthWillChange, this,
            &CqvPreviewUI::slotPreviewAreaSizeWillChange);
        connect(filterBar, &CqvScrollableFilterToolBar::signalWidthHasChanged, this,
            &CqvPreviewUI::slotPreviewAreaSizeHasChanged);
    }
    connect(mMainFloater, &CqvMainFloater::signalGeometryWillChange, this, &CqvPreviewUI::slotPreviewAreaSizeWillChange);
    connect(mMainFloater, &CqvMainFloater::signalGeometryHasChanged, this, &CqvPreviewUI::slotPreviewAreaSizeHasChanged);

    mWindowGeometries->restoreWindow("Document", mDocumentWindow, QSize());
    QPoint mainPos;
    // Moved only if a position was stored. The corner is clamped first, so a position saved on a
    // larger or vanished screen does not put the window out of reach.
    if (mWindowGeometries->findPosition("Main", &mainPos))
        mMainFloater->move(clampTopLeftToScreen(mainPos, static_cast<const QWidget*>(mMainFloater)));
    mMainFloater->setCursor(getCursor(1, 0));
    mDocumentWindow->setCursor(getCursor(1, 0));
    // Follows the creation of the docks, since a stored arrangement can be applied only to docks
    // that exist.
    mMainFloater->restoreGeometryAndState();
    // Floating docks restored beyond a screen that is gone come back onto the primary screen.
    mDocks->checkAllDockWidgetStates(true);
    if (CqvWebExportLink* webExport = CqvWebExportLink::link()) webExport->chooseDefaultService();
    // Comes last, so that the floater is handed over as the main widget only when it is complete.
    setMainWidget(mMainFloater);
}

// Reports to the preview area slots whatever resizes the preview from inside the window. Either
// source may be missing and is then left out.
void CqvPreviewUI::connectPreviewSizeSignals()
{
    // The history strip's own animation has ended when it reports: the layout it changed is
    // applied before the queued call comes.
    if (CqvHistoryWidget* history = mDocumentWindow->getHistoryWidget())
        connect(history, &CqvHistoryWidget::signalVisibilityChanged, this, &CqvPreviewUI::slotPreviewAreaSizeHasChanged,
            Qt::QueuedConnection);
    // The two signals form a pair around docking or undocking; connecting one without the other
    // would leave the controller with half a size change.
    if (CqvWorkFlowDockWidget* dock = mMainFloater->getWorkFlowDock()) {
        connect(dock, &CqvWorkFlowDockWidget::signalTopLevelWillChange, this, &CqvPreviewUI::slotPreviewAreaSizeWillChange);
        connect(dock, &CqvWorkFlowDockWidget::signalTopLevelHasChanged, this, &CqvPreviewUI::slotPreviewAreaSizeHasChanged);
    }
}

// Ties the preview area to the undo group, the docks, the zoom part and the frame commands.
// Without a preview manager there is no area and nothing is wired, so these commands then do
// nothing.
void CqvPreviewUI::connectPreviewArea()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    connect(area, &CqvPreviewArea::signalOrientationChanged, mZoom.get(),
        &CqvPreviewUIZoom::slotSyncOrientButtonWithPreviewArea);
    connect(area, &CqvPreviewArea::signalScannerBlocked, this, &CqvPreviewUI::slotSetScannerBlocked);
    // Every frame's undo stack joins the group; the front frame's is the active one.
    for (int i = 0; i < int(area->getScanFrameCount()); ++i) {
        CqvScanFrame* frame = area->getScanFrame(i);
        // A null entry in the frame list is skipped; it has no undo stack to add.
        if (!frame) continue;
        mZoom->getUndoGroup()->addStack(frame->getUndoStack());
        if (i == 0 && area->getFrontFrame())
            mZoom->getUndoGroup()->setActiveStack(area->getFrontFrame()->getUndoStack());
    }
    // Frames that come or go after this loop reach the undo group through these three signals, so
    // the loop above has to cover only the frames already present.
    connect(area, &CqvPreviewArea::signalAddUndoStack, mZoom.get(), &CqvPreviewUIZoom::slotAddUndoStack);
    connect(area, &CqvPreviewArea::signalSetActiveUndoStack, mZoom.get(),
        &CqvPreviewUIZoom::slotSetActiveUndoStack);
    connect(
        area, &CqvPreviewArea::signalRemoveUndoStack, mZoom.get(), &CqvPreviewUIZoom::slotRemoveUndoStack);
    connect(area, &CqvPreviewArea::signalScanFramesAdded, mFrameSets.get(), &CqvPreviewUIFrameSets::slotSetCopyActionEnabled);
    connect(area, &CqvPreviewArea::signalScanFramesDeleted, mFrameSets.get(),
        &CqvPreviewUIFrameSets::slotSetCopyActionEnabled);
    // Signal to signal: the area's announcement is repeated by the controller, so listeners need
    // not know the area.
    connect(area, &CqvPreviewArea::signalNewScanFrameAdded, this, &CqvPreviewUI::signalNewScanFrameAdded);
    // The slot is overloaded; qOverload picks the version that takes the new frame.
    connect(area, &CqvPreviewArea::signalNewScanFrameAdded, mDocks.get(),
        qOverload<CqvScanFrame*>(&CqvPreviewUIDocks::slotDoInitialDialogs));
    connect(
        area, &CqvPreviewArea::signalCloseDockWidget, mDocks.get(), &CqvPreviewUIDocks::slotCloseDockWidget);
    connect(area, &CqvPreviewArea::signalReopenDockWidget, mDocks.get(),
        &CqvPreviewUIDocks::slotReopenDockWidget);
    connect(area, &CqvPreviewArea::signalDoGradationDialog, mDocks.get(),
        &CqvPreviewUIDocks::slotDoGradationDialog);
    connect(area, &CqvPreviewArea::signalDoHistogramDialog, mDocks.get(),
        &CqvPreviewUIDocks::slotDoHistogramDialog);
    connect(
        area, &CqvPreviewArea::signalDoMidPipDialog, mDocks.get(), &CqvPreviewUIDocks::slotDoMidPipDialog);
    connect(area, &CqvPreviewArea::signalSetNavigatorExpanded, mDocks.get(),
        &CqvPreviewUIDocks::slotSetNavigatorExpanded);
    // The options object is a singleton shared with the rest of the program. Qt drops these
    // connections when the receivers are destroyed, so nothing has to be undone on closing.
    connect(&options(), &CqvFilterOptions::signalCurrentDialogListNeeded, mDocks.get(),
        &CqvPreviewUIDocks::slotUpdatePersistentDialogList);
    connect(&options(), &CqvFilterOptions::signalOstrelModeUIChanged, mZoom.get(),
        &CqvPreviewUIZoom::slotEnableOstrelModeUI);
    // The frame commands that the preview area carries out itself.
    connect(mUi.actionFrameDelete, &QAction::triggered, area, &CqvPreviewArea::slotDeleteScanFrameUserInitiated,
        Qt::UniqueConnection);
    // Qt refuses a unique connection that already exists, so one click cannot reset the frames
    // twice.
    connect(mUi.actionFrameDeleteAll, &QAction::triggered, area, &CqvPreviewArea::slotResetAll, Qt::UniqueConnection);
    connect(mUi.actionMaximiseScanframe, &QAction::triggered, area, &CqvPreviewArea::slotMaximiseScanframe,
        Qt::UniqueConnection);
    connect(mUi.actionFlipOrientation, &QAction::triggered, area,
        &CqvPreviewArea::slotFlipFrontScanFrameBaseOrientation, Qt::UniqueConnection);
    connect(mUi.actionSelectNextScanframe, &QAction::triggered, area, &CqvPreviewArea::slotNextScanFrame,
        Qt::UniqueConnection);
    connect(mUi.actionSelectPreviousScanframe, &QAction::triggered, area, &CqvPreviewArea::slotPreviousScanFrame,
        Qt::UniqueConnection);
}

// Wires the menus and buttons in three stages: the workflow buttons, the action groups, then one
// table of signal and slot names. The groups must exist before the table is built, because the
// table takes them as senders.
void CqvPreviewUI::connectActions()
{
    CqvPreviewManager* manager = previewManager();
    const bool imageFiles = NqvSystem::isImageFileMode();
    connectWorkflowButtons();
    mOpen->createRecentImageActions();
    mOpen->connectOpenActions();

    // Passes the scanner's number only for the fixed-focus model and 0 for all others. The number
    // joins vendor and model: 8 * 65536 + 1680 = 525968.
    mActionGroups->makeGroups(
        imageFiles, options().getVendorAndScannerID() == kFixedFocusScanner ? kFixedFocusScanner : 0);
    // Pairs each filter action with a docks slot that takes no argument. These are function
    // pointers, so a wrong slot fails when building, unlike the named rows further down.
    const std::pair<QAction*, void (CqvPreviewUIDocks::*)()> filterCommands[]
        = {{mUi.actionFilterGradation, &CqvPreviewUIDocks::slotGrad},
            {mUi.actionFilterHistogram, &CqvPreviewUIDocks::slotHisto},
            {mUi.actionFilterGlobal_CC, &CqvPreviewUIDocks::slotGlobCC},
            {mUi.actionFilterSelective_CC, &CqvPreviewUIDocks::slotSelCC},
            {mUi.actionFilterMZWR, &CqvPreviewUIDocks::slotMZWR},
            {mUi.actionFilterUSM, &CqvPreviewUIDocks::slotUSM},
            {mUi.actionFilterCloneTool, &CqvPreviewUIDocks::slotCloneTool},
            {mUi.actionFilterTORM, &CqvPreviewUIDocks::slotTORM},
            {mUi.actionFilterPLIX, &CqvPreviewUIDocks::slotPLIX},
            {mUi.actionFilterDescreening, &CqvPreviewUIDocks::slotDescreening},
            {mUi.actionFilteriQLR, &CqvPreviewUIDocks::slotDoIQLRDialog},
            {mUi.actionFilterQLR, &CqvPreviewUIDocks::slotDoQLRDialog}};
    // A filter action may be null here and is then passed over.
    for (const auto& [action, command] : filterCommands)
        if (action) connect(action, &QAction::triggered, mDocks.get(), command);
    // Has to run before mScanActions is used in the next statement and as a sender in the table.
    updateScanActions(options().hasMultiImageSource(), options().getMultiImageType());
    // An action outside the group reaches no receiver.
    if (!options().isBatchScanAvailable()) mScanActions->removeAction(mUi.actionScanStartBatch);
    // One action in a group of its own, so that the receiver is handed the action through the
    // group's signal. The empty variant keeps its data untouched.
    QActionGroup* deepstack = makeGroup("actiongrpdsk", {{mUi.actionFilterDSKToggle, QVariant()}});
    // The form gives the toggle no picture: it shows the front frame's state from the start.
    const CqvScanFrame* front = getFrontFrame();
    // The state is read from the front frame; without a front frame the plain picture is used.
    mUi.actionFilterDSKToggle->setIcon(mToolBars->getButtonPixmap(
        front && front->isDeepstack() ? QStringLiteral("dsk_active") : QStringLiteral("dsk"), false));
    // The data travels with the action to the manager's slotZoom(), which serves both actions
    // through this one group.
    QActionGroup* zoom = makeGroup("actiongrpzoom", {{mUi.actionPrescanZoom, -1.0}, {mUi.actionPrescanZoomOut, -2.0}});
    connect(this, &CqvPreviewUI::signalSetZoomGroupDisabled, zoom, &QActionGroup::setDisabled);
    mHelpHandler = new CqvHelpHandler(this);
    mHelpHandler->registerHelpAction(mUi.actionGeneral_Help, QStringLiteral("GuideDefault"));
    // The actions are hidden, not removed: their rows below are still connected, and code that
    // looks them up still finds them.
    if (options().isHttpDisabled())
        for (QAction* action : {mUi.actionShare, mUi.actionSupport_request, mUi.actionShowSuportPage, mUi.actionVisit_Website,
                 mUi.actionCheckForUpdates, mUi.actionGeneral_Help, mUi.actionShow_Movies})
            action->setVisible(false);
    // On macOS Qt uses these roles to move the entries into the application menu; elsewhere they
    // stay where the menus put them.
    mUi.actionOptions->setMenuRole(QAction::PreferencesRole);
    mUi.actionQuit->setMenuRole(QAction::QuitRole);
    // The wiring below listens to triggered(), which setChecked() does not emit, so showing the
    // area's state here does not toggle the masks.
    if (CqvPreviewArea* area = previewArea()) mUi.actionShowMasksToggle->setChecked(area->isShowMasks());

    // Decides which focus rows get a receiver. With the fixed-focus scanner the autofocus, search,
    // pick and manual rows are null and skipped, and the fixed mode's row is live; with other
    // scanners it is the reverse.
    const bool fixedFocus = options().getVendorAndScannerID() == kFixedFocusScanner;
    // Sender, signal, receiver, slot, connection type. A receiver that is not there (no preview
    // manager) skips its rows; a refused connect is logged and kept for the caller to see.
    struct SWiringRow { QObject* sender; const char* signal; QObject* receiver; const char* slot; Qt::ConnectionType type; };
    // A null receiver switches a row off, and a sender that may be null needs a null receiver with
    // it, as the previewArea() rows show: the loop reads the sender's name when a connect fails.
    // Rows with the same sender and signal run in table order, because Qt calls directly connected
    // slots in the order of connection. Signals and slots are matched as text, so renaming a slot
    // means changing its row too.
    const SWiringRow rows[] = {
        {mUi.actionPrescanCancel, SIGNAL(triggered()), manager, SLOT(slotCancelPrescan()),
            Qt::AutoConnection},
        {mUi.actionPrescanStart, SIGNAL(triggered()), manager, SLOT(slotStartPrescanSwitch()),
            Qt::AutoConnection},
        // film transport and the CCD calibration
        {mUi.actionEject, SIGNAL(triggered()), manager, SLOT(slotEjectFilm()), Qt::AutoConnection},
        {mUi.actionLoad, SIGNAL(triggered()), manager, SLOT(slotLoadFilm()), Qt::AutoConnection},
        {mUi.actionPrevious, SIGNAL(triggered()), manager, SLOT(slotLoadPreviousFilm()), Qt::AutoConnection},
        {mUi.actionScannerCalibrate, SIGNAL(triggered()), manager, SLOT(slotCalibrate()), Qt::AutoConnection},
        // the overview of a multi-image holder
        {mUi.actionOverview, SIGNAL(triggered()), manager, SLOT(slotOverview()), Qt::AutoConnection},
        {mUi.actionPaginor, SIGNAL(triggered()), mPrint.get(), SLOT(slotPaginor()), Qt::AutoConnection},
        {mUi.actionShare, SIGNAL(triggered()), mWebExport.get(), SLOT(slotDoShareDialog()), Qt::AutoConnection},
        // The manager runs the final scans of a print the layout window asked for.
        {this, SIGNAL(signalPrintRequested()), manager, SLOT(slotPaginor()), Qt::UniqueConnection},
        // the Help menu's services and the colour server
        {mUi.actionHotFolder, SIGNAL(triggered()), mPrint.get(), SLOT(slotStartKelvaraApplication()), Qt::AutoConnection},
        {mUi.actionSupport_request, SIGNAL(triggered()), mPrint.get(), SLOT(slotSupportRequest()), Qt::AutoConnection},
        {mUi.actionCheckForUpdates, SIGNAL(triggered()), mPrint.get(), SLOT(slotSoftwareUpdate()), Qt::AutoConnection},
        {mUi.actionShowSuportPage, SIGNAL(triggered()), mPrint.get(), SLOT(slotVisitSupportPage()), Qt::AutoConnection},
        {mUi.actionVisit_Website, SIGNAL(triggered()), mPrint.get(), SLOT(slotVisitWebsite()), Qt::AutoConnection},
        {mUi.actionShow_Movies, SIGNAL(triggered()), mPrint.get(), SLOT(slotVisitMovies()), Qt::AutoConnection},
        {mUi.actionAbout, SIGNAL(triggered()), mPrint.get(), SLOT(slotAbout()), Qt::AutoConnection},
        {mUi.actionIPTC_dialog, SIGNAL(triggered()), mPrint.get(), SLOT(slotIPTCDialog()), Qt::AutoConnection},
        {mUi.actionAppInfo, SIGNAL(triggered()), mPrint.get(), SLOT(slotShowInfo()), Qt::AutoConnection},
        // The frame editor's own IPTC request, and its format choice that the menu entry follows.
        {previewArea(), SIGNAL(signalIptcRequested()), previewArea() ? mPrint.get() : nullptr, SLOT(slotIPTCDialog()),
            Qt::UniqueConnection},
        {previewArea(), SIGNAL(signalImageFormatChanged(CFH_FileTypes)), previewArea() ? mPrint.get() : nullptr,
            SLOT(slotMakeIPTCVisible(CFH_FileTypes)), Qt::UniqueConnection},
        // the Window menu's arrangement of all docks, and the options
        {mUi.actionAllWindowsVisible, SIGNAL(triggered()), mDocks.get(), SLOT(slotAllWindowsVisible()),
            Qt::AutoConnection},
        {mUi.actionAllWindowsToDock, SIGNAL(triggered()), mDocks.get(), SLOT(slotPutAllWindowsToDock()),
            Qt::AutoConnection},
        {mUi.actionExpandFloatingWindows, SIGNAL(triggered()), mDocks.get(),
            SLOT(slotExpandFloatingWindows()), Qt::AutoConnection},
        {mUi.actionCollapseFloatingWindows, SIGNAL(triggered()), mDocks.get(),
            SLOT(slotCollapseFloatingWindows()), Qt::AutoConnection},
        {mUi.actionExpandDockWindows, SIGNAL(triggered()), mDocks.get(), SLOT(slotExpandDockWindows()),
            Qt::AutoConnection},
        {mUi.actionCollapseDockWindows, SIGNAL(triggered()), mDocks.get(), SLOT(slotCollapseDockWindows()),
            Qt::AutoConnection},
        {mUi.actionOptions, SIGNAL(triggered()), mDocks.get(), SLOT(slotOptions()), Qt::AutoConnection},
        {mUi.actionCheckForOutdatedFrameworks, SIGNAL(triggered()), this,
            SLOT(slotOpenOutdatedFrameworksWindow()), Qt::AutoConnection},
        {mUi.actionQuit, SIGNAL(triggered()), mMainFloater, SLOT(close()), Qt::AutoConnection},
        {mScanActions, SIGNAL(triggered(QAction*)), manager,
            imageFiles ? SLOT(slotProcessVarnel(QAction*)) : SLOT(slotProcess(QAction*)), Qt::AutoConnection},
        // The window's own handling of an automatic comes second.
        {mActionGroups->autoGroup(), SIGNAL(triggered(QAction*)), manager, SLOT(slotAutoPip(QAction*)),
            Qt::AutoConnection},
        {mActionGroups->autoGroup(), SIGNAL(triggered(QAction*)), mFilterButtons.get(),
            SLOT(slotAutoAction(QAction*)), Qt::AutoConnection},
        {mUi.actionAutoReset, SIGNAL(triggered()), mFilterButtons.get(), SLOT(slotUpdateAutoPip()),
            Qt::AutoConnection},
        // The fixed-focus scanner has no manual focus to hint at.
        {mUi.actionFocusManual, SIGNAL(triggered()), fixedFocus ? nullptr : mFilterButtons.get(),
            SLOT(slotShowManualFocusWarning()), Qt::AutoConnection},
        // The focus modes; the fixed-focus scanner has only its near and far positions.
        {mUi.actionFocusNone, SIGNAL(triggered()), manager, SLOT(slotSwitchOffAutoFocus()),
            Qt::AutoConnection},
        {mUi.actionFocusAutoFocus, SIGNAL(triggered()), fixedFocus ? nullptr : manager,
            SLOT(slotSetAutoFocusMode()), Qt::AutoConnection},
        {mUi.actionFocusSearch, SIGNAL(triggered()), fixedFocus ? nullptr : manager,
            SLOT(slotSearchAndSetAutoFocusPos()), Qt::AutoConnection},
        {mUi.actionFocusPick, SIGNAL(triggered()), fixedFocus ? nullptr : manager,
            SLOT(slotPickAutoFocusPos()), Qt::AutoConnection},
        {mUi.actionFocusManual, SIGNAL(triggered()), fixedFocus ? nullptr : manager,
            SLOT(slotPickManualFocusPos()), Qt::AutoConnection},
        {mUi.actionFocusFixed, SIGNAL(triggered()), fixedFocus ? manager : nullptr,
            SLOT(slotSetFixedFocusMode()), Qt::AutoConnection},
        {deepstack, SIGNAL(triggered(QAction*)), manager, SLOT(slotSwitchDeepstack(QAction*)),
            Qt::AutoConnection},
        {deepstack, SIGNAL(triggered(QAction*)), mToolBars.get(), SLOT(slotUpdateFilterToolBar()),
            Qt::AutoConnection},
        {mActionGroups->manPipGroup(), SIGNAL(triggered(QAction*)), manager, SLOT(slotManPip(QAction*)),
            Qt::AutoConnection},
        // The action's data is the calibration's mode.
        {mActionGroups->it8Group(), SIGNAL(triggered(QAction*)), manager, SLOT(slotIT8Calibration(QAction*)),
            Qt::AutoConnection},
        {mUi.actionPrinterCalibration, SIGNAL(triggered()), manager, SLOT(slotStartPrinterCalibration()),
            Qt::AutoConnection},
        {zoom, SIGNAL(triggered(QAction*)), manager, SLOT(slotZoom(QAction*)), Qt::AutoConnection},
        {mActionGroups->orientationGroup(), SIGNAL(triggered(QAction*)), manager,
            SLOT(slotOrientationPreview(QAction*)), Qt::AutoConnection},
        // The high-dynamic-range modes straighten the frame before the scan type changes.
        {mUi.actionColor16HDR, SIGNAL(triggered()), mZoom.get(), SLOT(slotScanFrameAngleToZero()),
            Qt::AutoConnection},
        {mUi.actionColor32Quorra, SIGNAL(triggered()), mZoom.get(), SLOT(slotScanFrameAngleToZero()),
            Qt::AutoConnection},
        {mUi.actionColor48HDR, SIGNAL(triggered()), mZoom.get(), SLOT(slotScanFrameAngleToZero()),
            Qt::AutoConnection},
        {mUi.actionColor64Quorra, SIGNAL(triggered()), mZoom.get(), SLOT(slotScanFrameAngleToZero()),
            Qt::AutoConnection},
        {mActionGroups->colorModeGroup(), SIGNAL(triggered(QAction*)), manager,
            SLOT(slotScanTypeChanged(QAction*)), Qt::AutoConnection},
        {mActionGroups->colorModeGroup(), SIGNAL(triggered(QAction*)), mFilterButtons.get(),
            SLOT(slotAdaptAutoPip(QAction*)), Qt::AutoConnection},
        // frame sets and frame settings
        {mUi.actionCopyToAllFrames, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotCopyToAllFrames()), Qt::UniqueConnection},
        {mUi.actionFrameResetAll, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotResetFrame()), Qt::UniqueConnection},
        {mUi.actionFrameSaveSettings, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotSaveFrameSettings()), Qt::UniqueConnection},
        {mUi.actionFrameSaveSet, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotSaveFrameSet()), Qt::UniqueConnection},
        {mUi.actionFrameNewSet, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotNewFrameSet()), Qt::UniqueConnection},
        {mUi.actionFrameSaveSetAs, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotSaveFrameSetAs()), Qt::UniqueConnection},
        // The preset export needs the colour server's preset folder in scanner mode.
        {mUi.actionSaveAsHotFolderSettings, SIGNAL(triggered()),
            imageFiles || options().isHotFolderExportAvailable() ? mFrameSets.get() : nullptr, SLOT(slotSaveHotFolderSettings()),
            Qt::UniqueConnection},
        {mUi.actionNewFrameSet, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotNewFrameSet()), Qt::UniqueConnection},
        {mUi.actionFrameSaveSetJobMgr, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotSaveFrameSet()), Qt::UniqueConnection},
        {mUi.actionFrameSaveSetAsJobMgr, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotSaveFrameSetAs()), Qt::UniqueConnection},
        {mUi.actionFrameNewSetJobMgr, SIGNAL(triggered()), mFrameSets.get(), SLOT(slotNewFrameSet()), Qt::UniqueConnection},
        // jobs and the job manager
        {mUi.actionShow_Jobs, SIGNAL(triggered(bool)), this, SLOT(slotShowJobs(bool)), Qt::AutoConnection},
        {mUi.actionShow_Jobs_ZRX, SIGNAL(triggered(bool)), this, SLOT(slotShowJobs(bool)),
            Qt::AutoConnection},
        {mUi.actionShow_Jobs_MenuBar, SIGNAL(triggered(bool)), this, SLOT(slotShowJobs(bool)),
            Qt::AutoConnection},
        {mUi.actionNewSession, SIGNAL(triggered()), this, SLOT(slotNewSessionHDR()), Qt::AutoConnection},
        {mUi.actionSaveSession, SIGNAL(triggered()), this, SLOT(slotSaveSessionHDR()), Qt::AutoConnection},
        {mUi.actionSaveSessionAs, SIGNAL(triggered()), this, SLOT(slotSaveSessionAsHDR()),
            Qt::AutoConnection},
        {mUi.actionCombinedSession, SIGNAL(triggered()), this, SLOT(slotLoadMultipleSessions()),
            Qt::AutoConnection},
        {mUi.actionFrameDuplicate, SIGNAL(triggered()), mZoom.get(), SLOT(slotDuplicateScanFrame()),
            Qt::AutoConnection},
        {mUi.actionToggleHistory, SIGNAL(triggered()), mZoom.get(), SLOT(slotToggleHistory()),
            Qt::AutoConnection},
        // the ten frame-finding commands
        {mUi.actionFindAllFrames, SIGNAL(triggered()), this, SLOT(slotFindAllFrames()), Qt::AutoConnection},
        {mUi.actionFindFramesSlide, SIGNAL(triggered()), this, SLOT(slotFindFramesSlide()),
            Qt::AutoConnection},
        {mUi.actionFindFramesFilmstrip, SIGNAL(triggered()), this, SLOT(slotFindFramesFilmstrip()),
            Qt::AutoConnection},
        {mUi.actionFindFramesSlide6x45, SIGNAL(triggered()), this, SLOT(slotFindFramesSlide6x45()),
            Qt::AutoConnection},
        {mUi.actionFindFramesSlide6x6, SIGNAL(triggered()), this, SLOT(slotFindFramesSlide6x6()),
            Qt::AutoConnection},
        {mUi.actionFindFramesSlide6x7, SIGNAL(triggered()), this, SLOT(slotFindFramesSlide6x7()),
            Qt::AutoConnection},
        {mUi.actionFindFramesSlideHolder, SIGNAL(triggered()), this, SLOT(slotFindFramesSlideHolder()),
            Qt::AutoConnection},
        {mUi.actionFindFramesFilmstripHolder, SIGNAL(triggered()), this,
            SLOT(slotFindFramesFilmstripHolder()), Qt::AutoConnection},
        {mUi.actionFindFramesSlide6cmHolder, SIGNAL(triggered()), this, SLOT(slotFindFramesSlide6cmHolder()),
            Qt::AutoConnection},
        {mUi.actionFindFramesDia4x5iHolder, SIGNAL(triggered()), this, SLOT(slotFindFramesDia4x5iHolder()),
            Qt::AutoConnection},
        {mUi.actionSelectResolution, SIGNAL(triggered()), mZoom.get(), SLOT(slotResolutionAction()),
            Qt::AutoConnection},
        {mUi.actionSelectFile, SIGNAL(triggered()), mZoom.get(), SLOT(slotFileAction()), Qt::AutoConnection},
        {mUi.actionSoftProofToggle, SIGNAL(triggered()), manager, SLOT(slotToggleSoftProof()),
            Qt::AutoConnection},
        {mUi.actionShowMasksToggle, SIGNAL(triggered()), manager, SLOT(slotToggleShowMasks()),
            Qt::AutoConnection},
        {mActionGroups->posNegGroup(), SIGNAL(triggered(QAction*)), manager,
            SLOT(slotPosNegChanged(QAction*)), Qt::AutoConnection},
        // The manager takes the new original after the click has returned.
        {mActionGroups->originalGroup(), SIGNAL(triggered(QAction*)), manager,
            SLOT(slotOriginalChanged(QAction*)), Qt::QueuedConnection},
    };
    // The queued row carries an action across the event loop.
    qRegisterMetaType<QAction*>();
    // Emptied first, so the list describes this pass alone.
    mFailedWiringRows.clear();
    for (const SWiringRow& row : rows) {
        if (!row.receiver) continue;
        if (!connect(row.sender, row.signal, row.receiver, row.slot, row.type)) {
            // SIGNAL() and SLOT() put one digit in front of the text; the + 1 skips it, so
            // "2triggered()" is logged as "triggered()".
            const QString text = row.sender->objectName() + QLatin1Char(' ') + QLatin1String(row.signal + 1)
                + QStringLiteral(" -> ") + QLatin1String(row.slot + 1);
            qvDebug(QStringLiteral("CqvPreviewUI::connectActions : Error: cannot connect ") + text);
            mFailedWiringRows << text;
        }
    }
    connect(mUi.actionLightOff, &QAction::triggered, mZoom.get(), &CqvPreviewUIZoom::slotLightsOff);
    connect(mUi.actionFullscreen, &QAction::triggered, mZoom.get(), &CqvPreviewUIZoom::slotFullscreen);
}

// Hands the three wizard buttons their actions and brings these into the state the wizard is in
// now. The buttons are found by name in the floater.
void CqvPreviewUI::connectWorkflowButtons()
{
    const bool wizardOn = workflowActive();
    // A missing button leaves its action as the form made it, connected to nothing.
    CqvPreviewUIWorkflow* wizard = mWorkflow.get();
    if (auto* logo = mMainFloater->findChild<QToolButton*>(QStringLiteral("main_wflogo_TBN"))) {
        logo->setDefaultAction(mUi.actionWorkflowActivate);
        const QSize size = logo->iconSize();
        // Shrinks the logo to 92 percent and rounds to whole pixels: 32 becomes 29.44 and so 29.
        logo->setIconSize(QSize(qRound(size.width() * 0.92), qRound(size.height() * 0.92)));
        // Set before toggled() is connected, so showing the state does not start the wizard.
        // init() activates it later, once the menus and docks it works with exist.
        mUi.actionWorkflowActivate->setChecked(wizardOn);
        connect(mUi.actionWorkflowActivate, &QAction::toggled, wizard,
            qOverload<bool>(&CqvPreviewUIWorkflow::slotActivateWorkflow));
    }
    if (auto* start = mMainFloater->findChild<QToolButton*>(QStringLiteral("main_start_TBN"))) {
        start->setDefaultAction(mUi.actionWorkflowStart);
        // Start and back make sense only inside the wizard, so both begin disabled when it is off.
        mUi.actionWorkflowStart->setEnabled(wizardOn);
        connect(mUi.actionWorkflowStart, &QAction::triggered, wizard, &CqvPreviewUIWorkflow::slotWFSIM);
    }
    if (auto* back = mMainFloater->findChild<QToolButton*>(QStringLiteral("main_back_TBN"))) {
        back->setDefaultAction(mUi.actionWorkflowBackwards);
        mUi.actionWorkflowBackwards->setEnabled(wizardOn);
        connect(mUi.actionWorkflowBackwards, &QAction::triggered, wizard, &CqvPreviewUIWorkflow::slotWFBackwards);
    }
}

// Renames the transport commands for image-file mode and collects the standard tool bar in display
// order. In scanner mode the list has 11 actions; image-file mode has 13, with the light table and
// open commands in place of the prescan, and full screen added.
void CqvPreviewUI::initToolBarActions()
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    if (imageFiles) {
        mUi.actionPrescanStart->setText(tr("Preview"));
        mUi.actionPrescanStart->setToolTip(tr("Start preview"));
        mUi.actionScanStart->setText(tr("Process"));
        mUi.actionScanStart->setToolTip(tr("Start processing"));
        mUi.actionScanStartBatch->setText(tr("Batch process"));
        mUi.actionScanStartBatch->setToolTip(tr("Start processing for all frames"));
    }
    // Emptied first, so that a repeated call does not show the buttons twice.
    mToolBarActions.clear();
    if (imageFiles)
        mToolBarActions << mUi.actionZRX << mUi.actionOpen;
    else
        mToolBarActions << mUi.actionPrescanStart;
    mToolBarActions << mUi.actionAutoStandard << mUi.actionFilterHistogram << mUi.actionFilterGradation
                    << mUi.actionFilterGlobal_CC << mUi.actionFilterSelective_CC << mUi.actionFilterMZWR << mUi.actionScanStart;
    if (imageFiles) mToolBarActions << mUi.actionFullscreen;
    mToolBarActions << mUi.actionLightOff << mUi.actionHotFolder << mUi.actionShare;
}

// Creates the status dock once and later only expands it. It needs the floater, so a call before
// init() has made one does nothing.
void CqvPreviewUI::showScannerStatusDock()
{
    if (mStatusDock) {
        if (!mStatusDock->isExpanded()) mStatusDock->setExpanded(true);
        return;
    }
    if (!mMainFloater) return;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setAlignment(Qt::AlignTop);
    // The unique pointer gives the status widget up and the layout makes it a child of the content
    // widget. From here on it is deleted with the dock, while mStatusWidget merely refers to it.
    layout->addWidget(mOwnedStatusWidget.release());
    const QString title = NqvSystem::isImageFileMode() ? tr("Process Status", "title of Process Status Window")
                                                       : tr("Scanner Status", "title of Scanner Status Window");
    mStatusDock = new CqvDockWidget(QStringLiteral("qvScannerStatus"), title, content, 0, true, false, false, 0, true,
        false, false, nullptr, mMainFloater, Qt::WindowFlags(), mUi.actionScanStartBatch->icon(), true, true, nullptr);
    // Shown only once the expansion is laid out.
    connect(mStatusDock, &CqvDockWidget::signalIsExpanding, mDocks.get(),
        &CqvPreviewUIDocks::slotShowDockWidget, Qt::QueuedConnection);
    // The dock can be closed by the user at any time; this slot then clears the pointers that
    // would otherwise dangle.
    connect(mStatusDock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUI::slotCloseScannerProgressDW);
    mMainFloater->addDockWidget(mStatusDock);
    // The key "Scanner Status" is the one slotCloseScannerProgressDW() removes again. It is not
    // translated, unlike the title.
    if (CqvPreviewArea* area = previewArea()) area->getDialogList().registerDockWidget(QStringLiteral("Scanner Status"), mStatusDock);
    // Records the translated title in the operation state, where slotShowScannerProgressDW() reads
    // it back.
    mOperationState->showStatusDock(title);
}

void CqvPreviewUI::slotCloseScannerProgressDW(QString, int)
{
    // The status widget goes with the dock that holds it; the progress slots must not reach it.
    mStatusDock = nullptr;
    mStatusWidget = nullptr;
    if (CqvPreviewArea* area = previewArea()) area->getDialogList().removeDockEntry(QStringLiteral("Scanner Status"));
}

// Brings an existing dock back into the window and shows it. The title is announced even without a
// dock, with a default when none was recorded yet.
void CqvPreviewUI::slotShowScannerProgressDW()
{
    if (mStatusDock) {
        mStatusDock->setFloating(false);
        mStatusDock->show();
    }
    const QString title = mOperationState->getStatusDockTitle();
    mOperationState->showStatusDock(title.isEmpty() ? tr("Scanner Status") : title);
}

// Called by the destructor while the windows and the job part are still alive, because both halves
// read from them. The geometry store is missing until init() has run.
void CqvPreviewUI::saveWindowPreferences()
{
    if (mWindowGeometries) mWindowGeometries->save();
    saveWindowState();
}

void CqvPreviewUI::saveWindowState()
{
    // The group also holds the full-screen view's keys: they stay as they are.
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    // Read, changed and written back as a whole. Starting from an empty set instead would lose the
    // other keys of the group.
    CqvParameterSet set = preferences.readGroup("PreviewUI");
    set.setValue("WasJobManagerOpen", mJobs->isJobManagerToReopen());
    // Without a document window or preview widget the colour keys keep the values that were read,
    // instead of being overwritten with defaults.
    if (const auto* preview = mDocumentWindow
            ? mDocumentWindow->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"))
            : nullptr) {
        const QRgb colour = preview->userBackgroundColor();
        // Stored as four decimal numbers in the order red, green, blue, alpha; opaque white
        // becomes "255,255,255,255". A reader has to split it in the same order.
        set.setValue("UserBackgroundColor", QStringLiteral("%1,%2,%3,%4")
                                                .arg(qRed(colour))
                                                .arg(qGreen(colour))
                                                .arg(qBlue(colour))
                                                .arg(qAlpha(colour)));
        set.setValue("BackgroundColorMode", preview->backgroundColorMode());
    }
    preferences.writeGroup("PreviewUI", set, false);
}

// The name sent with the signal is the key for the position, so one slot serves both the floater
// and the document window.
void CqvPreviewUI::slotWindowMovedTo(std::string windowID, QPoint pos)
{
    if (mWindowGeometries) mWindowGeometries->setPosition(windowID, pos);
}

void CqvPreviewUI::slotWindowResizedTo(std::string windowID, QSize size)
{
    if (mWindowGeometries) mWindowGeometries->setSize(windowID, size);
}

// ---- operation state ----

void CqvPreviewUI::setEnabledIfThere(const char* toolButton, bool enabled) const
{
    // The button is looked up by name on each call. Without a floater, or with a name that no
    // button has, the call does nothing, so callers need not know which buttons a mode provides.
    if (!mMainFloater) return;
    if (auto* button = mMainFloater->findChild<QToolButton*>(QLatin1String(toolButton))) button->setEnabled(enabled);
}

// Sets the enabled state of the scan, calibration, film, original, frame and job controls from two
// arguments and the recorded state. Most of it is computed from scratch, so it can be called again
// whenever a flag changes; callers record the flag first, as this method reads the blocked flag
// but does not set it.
void CqvPreviewUI::adaptForRunningOperation(bool running, bool batchRunning)
{
    mOperationState->recordRunningOperation(running, batchRunning);
    const bool imageFiles = NqvSystem::isImageFileMode();
    CqvPreviewArea* area = previewArea();
    const bool processing = mOperationState->getProcessingState() != 0;
    // In scanner mode either a running operation or processing counts as busy; in image-file mode
    // processing alone does. With running true and a processing state of 0, a scanner window is
    // busy and an image-file window is not.
    const bool busy = imageFiles ? processing : (running || processing);
    // A batch keeps the scan actions off while busy. Otherwise scanner mode disables them only
    // while running without a front frame, so a run with a front frame leaves them usable.
    if (batchRunning)
        mScanActions->setEnabled(!busy);
    else if (!imageFiles)
        mScanActions->setEnabled(!(running && !(area && area->getFrontFrame())));
    else {
        const int id = options().getVendorAndScannerID();
        // The upper 16 bits are the vendor: 0x3D1400 >> 16 is 61, with 5120 as the model below.
        // For that one model and for other vendors the scan actions keep the state they had.
        if ((id >> 16) == 61 && id != 0x3D1400) mScanActions->setEnabled(!running);
    }
    // A running IT8 calibration keeps its own actions and the printer calibration off, whatever
    // else ends meanwhile.
    const bool it8Running = previewManager() && previewManager()->isIT8CalibrationRunning();
    for (QAction* action : {mUi.actionIT8Calibration, mUi.actionIT8AdvancedSingle, mUi.actionIT8AdvancedMulti})
        action->setEnabled(!busy && !it8Running);
    // Uses running instead of busy, so processing alone does not lock the printer calibration. It
    // stays off in transparency mode whatever else happens.
    mUi.actionPrinterCalibration->setEnabled(!running && !it8Running && !options().isTransparencyScanMode());
    for (QAction* action : {mUi.actionOverview, mUi.actionPrescanStart, mUi.actionEject, mUi.actionLoad, mUi.actionPrevious})
        action->setEnabled(!busy);
    // Groups that are not built yet (before the windows exist) are skipped.
    const auto enable = [](QActionGroup* group, bool enabled) {
        if (group) group->setEnabled(enabled);
    };
    // The original and film type may change only if nothing at all holds them: no operation,
    // prescan, zoomed preview, blocked scanner or active wizard. The groups and the two buttons
    // below share this one value, so they cannot disagree.
    const bool originalFree = !busy && !mOperationState->isPrescanRunning() && !mOperationState->isPreviewZoomed() && !mOperationState->isScannerBlocked() && !workflowActive();
    enable(mActionGroups->posNegGroup(), originalFree);
    enable(mActionGroups->originalGroup(), originalFree);
    setEnabledIfThere("main_posneg_TBN", originalFree);
    setEnabledIfThere("main_reftrans_TBN", originalFree);
    // The light table matters in image-file mode alone; in scanner mode this is false and does not
    // affect the wizard button below.
    const bool lightTableShown = imageFiles && CqvLightTableLink::isShown();
    if (imageFiles) {
        enable(mActionGroups->colorModeGroup(), !busy && !lightTableShown);
        setEnabledIfThere("main_mode_TBN", !busy && !lightTableShown);
        setEnabledIfThere("main_frame_TBN", !busy && !lightTableShown);
    }
    enable(mActionGroups->frameGroup(), !busy);
    // The area holds new frames back while the operation runs; the argument, not busy.
    if (area) area->mouse().setOperationRunning(running);
    mUi.actionShow_Jobs_MenuBar->setEnabled(!busy);
    mUi.actionShow_Jobs->setEnabled(!busy);
    if (imageFiles) mUi.actionShow_Jobs_ZRX->setEnabled(!busy);
    mUi.actionWorkflowActivate->setEnabled(!busy && !lightTableShown);
    // The job manager may be closed, in which case there is nothing to tell.
    if (CqvJobManagerUI* jobs = getJobManagerUI()) {
        jobs->setOperationRunning(busy);
        jobs->setPreviewBusy(busy);
    }
    enable(mActionGroups->focusGroup(), !busy);
    // Comes last, so the filter bar is refreshed after the actions and groups have their new
    // state.
    mToolBars->slotUpdateFilterToolBar();
}

// Updates the controls through the thumbnail path first and then puts the matching text on the
// status widget.
void CqvPreviewUI::slotAdaptForRunningOperation(bool operationRunning, int operation)
{
    slotAdaptForThumbnailScan(operationRunning);
    QString text = tr("Done");
    // 0x2D1388 is vendor 45, model 5000, whose operation 0 is announced as a CCD calibration; with
    // other scanners the text speaks of the lamp.
    if (operationRunning && operation == 0)
        text = options().getVendorAndScannerID() == 0x2D1388 ? tr("Calibrate CCD...") : tr("Calibrate lamp...");
    showBusyText(operationRunning, text);
}

// Works in up to two passes. The first applies the batch rule at once; the second follows only if
// the blocked flag changes or a cancelled scan is still recorded.
void CqvPreviewUI::slotAdaptForThumbnailScan(bool scanRunning)
{
    adaptForRunningOperation(scanRunning, true);
    if (scanRunning != mOperationState->isScannerBlocked() || mOperationState->isScanCancelled()) {
        // Recorded before the second pass, because the original and film type controls depend on
        // it. When a scan ends, the first pass still sees the scanner blocked and keeps them off;
        // after this line the second can free them.
        mOperationState->recordScannerBlocked(scanRunning, false);
        updateOriginalGUIstate();
        adaptForRunningOperation(scanRunning, options().getFramesInRun() > 1);
    }
}

// Ignores a report that changes neither flag, so repeated signals do not rebuild the controls.
void CqvPreviewUI::slotSetScannerBlocked(bool blocked, bool cancelled)
{
    if (blocked == mOperationState->isScannerBlocked() && cancelled == mOperationState->isScanCancelled()) return;
    mOperationState->recordScannerBlocked(blocked, cancelled);
    updateOriginalGUIstate();
    // Three frames in the run count as a batch; the same three after a cancel do not, and neither
    // does a single frame.
    adaptForRunningOperation(blocked, options().getFramesInRun() > 1 && !cancelled);
}

// The status widget is null once its dock has been closed; the message is then dropped.
void CqvPreviewUI::showBusyText(bool busy, const QString& text)
{
    if (mStatusWidget) mStatusWidget->showMessage(busy, text);
}

// Clears the status widget before writing to it, since clearing afterwards could take the new text
// away.
void CqvPreviewUI::slotRoughScanStarted()
{
    if (mStatusWidget) mStatusWidget->slotClearStatusWidget(true);
    showBusyText(true, tr("Preparing a rough scan for Auto Exposure."));
    // Disables the button and not its action, so the action's own enabled state stays in the hands
    // of adaptForRunningOperation(). slotRoughScanFinished() has to follow to give the button
    // back.
    if (QToolButton* button = mToolBars->toolButtonOfAction(mUi.actionPrescanStart))
        button->setEnabled(false);
}

// Counterpart of slotRoughScanStarted(): the same widget is cleared, the text is shown as not
// busy, and the same button is enabled again.
void CqvPreviewUI::slotRoughScanFinished()
{
    if (mStatusWidget) mStatusWidget->slotClearStatusWidget(true);
    showBusyText(false, tr("Rough scan done."));
    if (QToolButton* button = mToolBars->toolButtonOfAction(mUi.actionPrescanStart)) button->setEnabled(true);
}

// Replaces the text without clearing first, so this slot itself does not reset a progress shown
// beside it.
void CqvPreviewUI::slotUpdateOverviewStatusMessage(const QString& text)
{
    showBusyText(true, text);
}

// Also receives the upload progress of the web export's share panel, so it can be called when no
// scan is running.
void CqvPreviewUI::slotUpdateOverviewStatusProgress(int percent)
{
    if (mStatusWidget) mStatusWidget->slotUpdateProgressPercentage(percent);
}

// Ends a series of overview messages: the widget is cleared and the last text is shown as not
// busy.
void CqvPreviewUI::slotsetFinalOverviewStatus(const QString& text)
{
    if (mStatusWidget) mStatusWidget->slotClearStatusWidget(true);
    showBusyText(false, text);
}

// A request to enable can be overruled: in image-file mode with the wizard on, true still leaves
// the action disabled. A request to disable takes effect in any mode.
void CqvPreviewUI::setZRXActionEnabled(bool enabled)
{
    // The wizard opens image files its own way and keeps the light table shut while it is on.
    mUi.actionZRX->setEnabled(enabled && !(NqvSystem::isImageFileMode() && workflowActive()));
}
