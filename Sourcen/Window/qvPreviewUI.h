#pragma once

#include "Jobs/qvSourceInfo.h"
#include "Window/qvPreviewUI_actions.h"
#include "Window/qvSpacerToolBar.h"
#include "Base/qvActionModes.h"
#include "Base/qvXmlElement.h"
#include "Files/qvFileTypes.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CqvDockWidget;
class CqvRotatedRectD;
class CqvHelpHandler;
class CqvDocumentWindow;
class CqvGlobalFrameListEntry;
class CqvMainFloater;
class CqvPreviewArea;
class CqvPreviewManager;
class CqvPreviewUIFrameFinding;
class CqvPreviewUIJobs;
class CqvPreviewUIOperationState;
class CqvPreviewUIServices;
class CqvFilmHolder;
class CqvHolderCoordinates;
class CqvScanFrame;
class CqvJobManagerUI;
class CqvDensitometerUI;
class CqvStatusWidget;
class CqvWindowGeometryStore;
class CqvScannerHelper;
class CqvScrollableFilterToolBar;
class QIcon;
class QToolBar;
class QAction;
class QActionGroup;
class QMenu;
class QToolButton;
class QUndoGroup;
class QUndoStack;
class QThread;
class CqvParameterSet;
class CqvPreviewUIOpen;
class CqvPreviewUIPrint;
class CqvPreviewUIWorkflow;
class CqvPreviewUIFrameSets;
class CqvPreviewUIWebExport;
class CqvPreviewUISingleArchive;


// The controller of the scanning window. It owns the window's actions (on a hidden holder widget)
// and, once `init` has run, the main floater with the preview document window and the status dock;
// it borrows the preview manager that made it and that manager's preview area. Before `init` it is
// what the preview manager needs of the window: the status widget, the scan action group
// "actiongrpscan", the busy and processing states, the places a process reports to, the stored
// dialog geometries and the question of whether to scan frames that exceed the scanner's limit.
class CqvPreviewUI : public QObject
{
    Q_OBJECT

public:
    // Scan modes carried by the scan actions' data.
    enum EScanMode { kScanActive = 1, kScanAll = 2, kScanFeeder = 3 };

    explicit CqvPreviewUI(QObject* parent = nullptr);
    ~CqvPreviewUI() override;

    // ---- the window ----
    // The second stage: builds the main floater and the document window, connects the preview
    // area, wires the actions and shows the status dock. Once per object; a second call is ignored.
    // An empty list takes the scanner's own "ScannerModes" from the description of setScannerCaps.
    void init(const std::vector<int>& scanModes);
    bool isInitialised() const { return mMainFloater != nullptr; }
    CqvMainFloater* getMainFloater() const { return mMainFloater; }
    CqvDocumentWindow* getDocumentWindow() const { return mDocumentWindow; }
    CqvDockWidget* getStatusDock() const { return mStatusDock; }
    CqvWindowGeometryStore* getWindowGeometries() const { return mWindowGeometries.get(); }
    const Ui_qvPreviewUI_actions& ui() const { return mUi; }
    QWidget* getActionHolder() const { return mActionHolder.get(); }
    // Actions and groups by object name among the holder's children; null when there is none.
    QAction* findAction(const QString& name) const;
    QActionGroup* findActionGroup(const QString& name) const;
    void showScannerStatusDock();
    // The workflow tool bar's standard actions; in image-file mode the process actions are renamed.
    void initToolBarActions();
    const QList<QAction*>& getToolBarActions() const { return mToolBarActions; }
    // Writes the window geometries; the preview manager calls it before prescans and final scans.
    void saveWindowPreferences();
    // Only the window's own settings (job manager open, background), without the geometries.
    void saveWindowState();
    // The session-file worker clears this when it ends; the destructor waits for it.
    void resetSessionModifier() { mSessionModifier.store(nullptr); }
    void setSessionModifier(QObject* worker) { mSessionModifier.store(worker); }
    // After the light table renamed a file: one rewrite per stored job file is queued, and a
    // worker started when none runs. The worker takes the triples (job file, old path, new path)
    // one at a time; the empty list it gets at the end also clears the worker pointer, under
    // the same lock, so a request that comes in then starts a new worker.
    void queueSessionRenames(const QString& oldPath, const QString& newPath);
    QStringList takeNextSessionRename();
    // The session workers started so far; requests queued for the same worker start none.
    int sessionModifiersStarted() const { return mSessionModifiersStarted.load(); }

    // ---- mode buttons and menus ----
    // Fills the colour-mode, positive/negative, original and frame buttons, then the menus.
    void syncMenus(const std::vector<int>& scanModes);
    void fillColorModeButton(QToolButton* button);
    // The six menus of the floater's menu bar; the frame menu goes before the Tools menu.
    void syncMenuBar();
    // The Image menu alone, once the high-dynamic-range preview of an image file is ready.
    void rebuildImageMenu();
    void syncOstrelColorModes();
    // The first action whose data as int (0 when it does not convert) is the value; null when none.
    static QAction* findActionByData(const QList<QAction*>& actions, int value);
    QAction* findColorModeAction(int value) const;
    bool isTransparencyAvailable() const;
    // The scan type of a frame as the colour-mode button's default action; combinations without
    // an action (three channels of 12 bits) leave the button as it is.
    void setScanType(int channels, int bitDepth, bool hdr, bool infrared);
    // The load and delete submenus from the stored names.
    void fillFrameSetMenus();
    void fillJobMenus();
    void fillFrameSettingsMenus();
    // A new "Find Frames" menu with the entries the full scan area (inches) has room for.
    QMenu* createFindFramesMenu(const CqvRectD& fullScanArea);
    void updateFindFramesActions(const CqvRectD& fullScanArea);
    QToolButton* getColorModeToolButton() const { return mColorModeToolButton; }
    QToolButton* getPosNegToolButton() const { return mPosNegToolButton; }
    QToolButton* getOriginalToolButton() const { return mOriginalToolButton; }
    QToolButton* getFrameToolButton() const { return mFrameToolButton; }
    QMenu* getZoomMenu() const { return mZoomMenu; }
    QMenu* getFindFramesMenu() const { return mFindFramesMenu; }
    QMenu* getLoadFrameSetMenu() const { return mLoadFrameSetMenu.get(); }
    QMenu* getDeleteFrameSetMenu() const { return mDeleteFrameSetMenu.get(); }
    QMenu* getLoadFrameSettingsMenu() const { return mLoadFrameSettingsMenu.get(); }
    QMenu* getDeleteFrameSettingsMenu() const { return mDeleteFrameSettingsMenu.get(); }
    QMenu* getJobsMenu() const { return mJobsMenu.get(); }
    QMenu* getLoadJobMenu() const { return mLoadJobMenu.get(); }
    QMenu* getDeleteJobMenu() const { return mDeleteJobMenu.get(); }
    QUndoGroup* getUndoGroup() const { return mUndoGroup.get(); }
    // The dock titles in the order of their members, translated once at construction.
    QStringList getDockTitles() const;
    // Rows of the action wiring whose connect was refused; empty when the window is live.
    const QStringList& getFailedWiringRows() const { return mFailedWiringRows; }

    // ---- operation state ----
    // Recomputes the enabled states of the scan-related controls from what runs.
    void adaptForRunningOperation(bool running, bool batchRunning);
    // Both recompute the prescan, frame and mode states (qvPreviewUIActionStates.cpp).
    void setPrescanRunning(bool running);
    void setPreviewZoomed(bool zoomed);
    void updateOriginalGUIstate();
    // The filter commands and docks that the current frame allows: a raw high-dynamic-range
    // frame keeps only the picture-settings and Tonaquist docks, line art also gradation and
    // Mezwara.
    void syncFilterActions();
    // A grey frame offers Mezwara (unless the preview is grey too) instead of the colour
    // corrections and closes their docks; other frames the reverse.
    void syncColorCorrectionActions();
    // The front frame's gradation docks opened again with its values, or closed where its
    // mode has none; nothing while the wizard is on.
    void syncGradationDialogs();
    void syncFrameActions();
    // The picture-settings dock's histogram follows its own show/hide switch again.
    void syncPictureSettingsHistogram();
    // The wizard's stored parameters of the filter for its source and task go to the front frame.
    void applyRoutewiseFilterParameters(const QString& controlId, int dialogNumber);
    // The preview widget's aspect from the shown area in inches; turned a quarter, width by height.
    void setPreviewAspectRatio(double width, double height, bool quarterTurned);
    void setZRXActionEnabled(bool enabled);

    CqvStatusWidget* getStatusWidget() const;
    QActionGroup* getScanActionGroup() const { return mScanActions; }
    // The action of the group whose data is the mode; null when there is none.
    QAction* getScanAction(int mode) const;
    // The batch action carries 3 instead of 2 on a multi-image scanner with a holder type.
    void updateScanActions(bool multiImageScanner, int multiImageType);

    // ---- state: CqvPreviewUIOperationState ----
    CqvPreviewUIOperationState& operationState() const { return *mOperationState; }
    CqvScanFrame* getFrontFrame() const;

    // ---- the scanner and the preview (setters the preview manager calls): CqvPreviewUIOperationState ----
    // Records the scanner's description and overview-scan record and refills the filter tool bar.
    void setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps);
    // The original as the original button's default action; refills the stored-name menus,
    // the colour-mode button and the frame-finding entries and shows what the scanner offers.
    void setOriginal(int originalType);
    void setPosNeg(bool negative, bool kodachrome);

    // ---- stored dialog geometries ----
    // False when none is stored under the name.
    bool getStoredGeometry(const QString& name, QRect& geometry) const;
    void storeGeometry(const QString& name, const QRect& geometry);
    // The stored geometry, else the widget's size hint centred on the screen.
    void applyStoredGeometry(const QString& name, QWidget* widget) const;

    // ---- frames beyond the scanner's limit ----
    // Asks whether to go on with a frame (or several frames) that exceed the size the scanner
    // can deliver; true to proceed. The answer comes from showScanFrameExceedsWarning unless a
    // test has installed its own asker.
    bool showExceedDialog(bool severalFrames);
    // The modal warning; true only when the user chose "Proceed" (one frame is always false).
    // The box's scan-frame limitation tick is stored back however it closes.
    bool showScanFrameExceedsWarning(bool severalFrames);
    using ExceedAsker = std::function<bool(bool severalFrames)>;
    void setExceedAsker(ExceedAsker asker) { mExceedAsker = std::move(asker); }
    int exceedDialogCount() const { return mExceedDialogCount; }

    // ---- filter tool docks (qvPreviewUIDocks.cpp) ----
    // The floater's order of a dock by its translated title; 0 for titles outside the table.
    int dockSortOrder(const QString& title) const;
    // The translated title of a dialog name; "Unknown dialog" for names outside the table.
    QString dockTitleForDialogName(const QString& dialogName) const;
    // Opens the frame's dock of the filter dialog, or brings the open one forward; false when an
    // argument is missing or the frame has no panel for it.
    bool doDialog(const QString& controlId, int dialogNumber, const QString& title, CqvScanFrame* frame, bool show,
        bool activate, bool canBeActivated, bool expanded, bool closable, bool defaultMode, bool scrollTo, bool mark,
        bool floating, const QRect& geometry);
    bool doGradationDialog(bool expanded, bool scrollTo, bool defaultMode);
    bool doHistogramDialog(bool expanded, bool defaultMode);
    bool doGlobalCCDialog(bool expanded, bool defaultMode);
    bool doMidPipDialog(bool expanded);
    bool doSCCDialog(bool defaultMode);
    bool doMZWRDialog();
    bool doTORMDialog(bool defaultMode);
    bool doUSMDialog(bool defaultMode);
    bool doDescreeningDialog(bool defaultMode);
    bool doCloneToolDialog(bool defaultMode);
    bool doPLIXDialog(bool defaultMode);
    // The frame's dock of the dialog; null when it is not open.
    CqvDockWidget* getFrameDock(const CqvScanFrame* frame, const QString& controlId, int dialogNumber) const;
    // A dock the user opened through a command: its filter's switched-off history entries come
    // back, or, when the history has none of that filter, the opening becomes an entry.
    void recordDockOpening(CqvScanFrame* frame, CqvDockWidget* dock, const QString& title);
    void closeDockWidget(const QString& controlId, int dialogNumber, bool resetFirst);
    // Reopens the frame's saved docks once, hidden; the front frame decides which are seen.
    void restoreFrameDialogs(CqvScanFrame* frame);
    void restoreAllFrameDialogs();
    // Shows the front frame's docks and hides those of every other frame.
    void showFrontFrameDocksOnly();
    // The dust-and-scratch docks; the infrared one marks itself opened since the last reset.
    bool doIQLRDialog();
    bool doQLRDialog();
    bool isIQLRDialogShown() const { return mIQLRDialogShown; }
    // A filter whose "Auto scan 100%" the user chose has the front frame's 100 % preview
    // prescanned as its dock opens (not in the workflow wizard); true when it was asked for.
    bool requestAutomaticPrescan100(quint32 filterTypeId);

    // ---- the front frame and the window's small slots (qvPreviewUIFrames.cpp) ----
    // The rotate button of the filter tool bar shows the preview's turn and mirrors.
    void updateOrientationIcon();
    // The controls follow the light table: what works on the preview is held while it shows.
    void syncWithLightTable();
    // The widgets between a job-manager window and the main floater (the tool area it sits in).
    QList<QWidget*> jobManagerHolders(QWidget* jobs) const;

    // ---- the workflow and filter tool bars (qvPreviewUIToolBars.cpp) ----
    // Fills the workflow tool bar from the list; the auto and pipette buttons are made once and
    // reused, the prescan and scan buttons are decorated only when asked.
    void syncToolBars(const std::vector<QAction*>& actions, bool decoratePrescan, bool decorateScan);
    // Refills the filter tool bar from the scanner's capabilities; null without the tool bar.
    QToolBar* buildFilterToolBar();
    // The current frame's focus mode as the focus button's action.
    void updateFocusButton();
    void refreshZoomButton();
    QList<QToolButton*> toolButtonsOfAction(const QAction* action) const;
    static QMenu* menuOfAction(const QAction* action);
    QToolButton* filterToolBarButton(QAction* action) const;
    // False when no tool button shows the action.
    bool setDefaultActionOfButtons(QAction* action, const QIcon& icon, const QString& text);
    QToolButton* getAutoToolButton() const;
    QToolButton* getPipetteToolButton() const;
    QAction* getFocusToolButtonAction() const;
    QAction* getJobManagerAction() const;
    QToolBar* findDocumentToolBar(const char* name) const;
    QAction* currentAutoAction() const;
    void showDimensionsDock();

private:
    CqvScrollableFilterToolBar* filterToolBar() const;
    bool isPreviewGrey() const;
    // Both buttons have no parent until a tool bar takes them; the window deletes them after.
    QPointer<QToolButton> mAutoToolButton;
    QPointer<QToolButton> mPipetteToolButton;
    std::unique_ptr<CqvSpacerToolBar> mWorkflowSpacers;
    std::unique_ptr<CqvSpacerToolBar> mFilterSpacers;
    QPointer<QAction> mFocusToolButtonAction;
    QPointer<QAction> mJobManagerAction;

public:

public slots:
    void slotGrad();
    void slotHisto();
    void slotGlobCC();
    void slotSelCC();
    void slotMZWR();
    void slotTORM();
    void slotUSM();
    void slotDescreening();
    void slotCloneTool();
    void slotPLIX();
    void slotDoMidPipDialog(bool inInitiallyExpanded);
    void slotDoGradationDialog(bool inInitiallyExpanded, bool inScroll);
    void slotDoHistogramDialog(bool inInitiallyExpanded);
    void slotCloseDialog(QString filterName, int filterLevel, CqvScanFrame* const scanFrame);
    void slotCloseMidPipDialog();
    // The dock's close button and a close with reset put the frame's filter back to its defaults.
    void slotResetFilterParameter(QString controlId, int dialogNumber, CqvScanFrame* const scanFrame);
    void slotCloseDockWidget(QString filterID, int filterLevel);
    // A frame asks for its dock again; defect filters match by their base ID as the triggers do.
    void slotReopenDockWidget(QString filterID, int filterLevel, bool isInDefaultMode);
    // Places the dock in view: the front frame's, a general one, else the sender.
    void slotShowDockWidget(QString inDlgName, int level);
    void slotDoInitialDialogs(CqvScanFrame* scanFrame);
    void slotDoInitialDialogs();
    // The front frame's filter command; an empty ID restores its docks and shows only them.
    void slotTriggerAction(QByteArray action, int level);
    void slotDoIQLRDialog();
    void slotDoQLRDialog();
    // The next opening of the infrared dust-and-scratch dock counts as the first again.
    void slotResetShowiQLRWarning();
    // The dock area's scroll position is kept per frame.
    void slotScrollBarMoved(int value);
    void slotApplicationActivationChanged(bool isActive);
    // A dock, the filter tool bar, the history strip or the window itself is about to change
    // the preview's size, and has changed it: the zoomed view keeps its centre across.
    void slotPreviewAreaSizeWillChange();
    void slotPreviewAreaSizeHasChanged();

public:
    // The frame's saved dock states take those of its open docks; the others stay.
    void saveDockStates(CqvScanFrame* frame) const;

private:
    // The floater's and the front frame's connections to the slots above.
    void connectFrameSlots();
    // The history strip's and the workflow dock's size changes to the two size slots.
    void connectPreviewSizeSignals();
    bool mIQLRDialogShown = false;
    // The infrared tool had been opened when a hold of the filters cleared the mark above; kept
    // only until the events of that change are handled, so that the scan-type change which made
    // the hold still warns.
    bool mIQLROpenedBeforeHold = false;
    // Set only while a command slot opens a dock for the user.
    bool mDockOpenedByUser = false;

public:
    // ---- zoom and view commands (qvPreviewUIZoom.cpp) ----
    // The preview's zoom factors (1 = 100 %) that the zoom button's rules read.
    struct SZoomNumbers
    {
        bool hasPreviewArea = false;
        double current = 0.0;
        double wholePreview = 0.0;
        double frameFit = 0.0;
        // The scale of the last zoom to an area; 0 for none.
        double zoomArea = 0.0;
        bool frontFull100Bitmap = false;
        bool preview100 = false;
    };
    SZoomNumbers getZoomNumbers() const;
    // Whether the zoom button's default action is zoom in (else zoom out).
    static bool isZoomInDefault(const SZoomNumbers& numbers);
    static bool isZoomOutEnabled(const SZoomNumbers& numbers);
    static bool isZoomInEnabled(const SZoomNumbers& numbers);
    // "46%" for 0.4567.
    static QString zoomScaleText(double zoomScale);
    // The orientation button's icon name, "fliphv_<n>_<form>", for the quarter turns and flags.
    static QString orientationIconName(int quarterTurns, bool mirror1, bool mirror2);
    // A tool bar width as a workflow spacer width: 6 pixels less from 6 on.
    static int spacerWidthFor(int toolBarWidth);
    static constexpr int kIconSize = 32;
    static constexpr int kLargeIconSize = 36;
    QPixmap getButtonPixmap(const QString& name, bool large) const;
    QToolButton* toolButtonOfAction(const QAction* action) const;
    void setZoomRange();
    void setZoomScale(double zoomScale);
    void enableZoomActions();
    void sendZoomParamsToFilters(const CqvParameterSet& set);

public slots:
    void slotSyncOrientButtonWithPreviewArea();
    void slotToolbarOrientationChanged(Qt::Orientation orientation);
    void slotAdaptToolBarSpacers();
    void slotUpdateFilterToolBar();
    // Opens the history strip above the preview when it is hidden, closes it when it shows;
    // the view keeps its centre unless preventSavingCenterPoint.
    void slotToggleHistory(bool preventSavingCenterPoint);
    void slotToggleHistory();
    // The history strip has gone before the light table shows: once, the controls follow it.
    void slotHistoryWidgetVisibilityChanged();
    void slotAddUndoStack(QUndoStack* const stack);
    void slotSetActiveUndoStack(QUndoStack* const stack);
    void slotRemoveUndoStack(QUndoStack* const stack);
    void slotResetAll();
    // A copy of the front frame with its settings and docks goes on top of it.
    void slotDuplicateScanFrame();
    // The front frame takes its bounding rectangle, unturned.
    void slotScanFrameAngleToZero();
    // Both show the image-dimensions dock expanded; the resolution command also hands it the
    // wizard's stored dimensions.
    void slotResolutionAction();
    void slotFileAction();
    // The colour modes and the filter bar follow the Ostrel film mode, which chooses its mode.
    void slotEnableOstrelModeUI();

    // The parent for message boxes: the main widget once there is one.
    QWidget* getMainWidget() const { return mMainWidget; }
    void setMainWidget(QWidget* widget) { mMainWidget = widget; }

    // ---- frame finding: CqvPreviewUIFrameFinding ----
    CqvPreviewUIFrameFinding& frameFinding() const { return *mFrameFinding; }
    CqvPreviewArea* getPreviewArea() const { return previewArea(); }
    CqvPreviewManager* getPreviewManager() const { return previewManager(); }

    // ---- services for the preview manager, the frame finders and the job list: CqvPreviewUIServices ----
    CqvPreviewUIServices& services() const { return *mServices; }
    // The parent of message boxes over the preview: the document window's preview widget, null before init.
    QWidget* getDialogParent() const;
    // The panel of the densitometer dock, null before init; the preview manager hands it to the area.
    CqvDensitometerUI* getDensitometer() const;
    // The document window's light-table thumbnail panel, null without the window or a light table.
    QWidget* getZRXThumbnailWidget() const;

    // ---- frame-finding commands: CqvPreviewUIFrameFinding (the wiring's slots) ----
public slots:
    void slotFindAllFrames();
    void slotFindFramesSlide();
    void slotFindFramesFilmstrip();
    void slotFindFramesSlide6x45();
    void slotFindFramesSlide6x6();
    void slotFindFramesSlide6x7();
    void slotFindFramesSlideHolder();
    void slotFindFramesFilmstripHolder();
    void slotFindFramesSlide6cmHolder();
    void slotFindFramesDia4x5iHolder();

signals:
    // The window's listeners rely on these seventeen in this order.
    void signalPictureSettingsReset();
    void signalSetZoomGroupDisabled(bool disabled);
    void signalSetZoomScaleGroupDisabled(bool disabled);
    void signalSyncWorkflowPlane(uint plane);
    void signalPrintRequested();
    void signalNewFilesAdded();
    void signalCreateNextScanFrame();
    void signalShowSACDialog(bool error);
    // Frame finding delivered `result` frames; the frames have been made.
    void signalIFFFinished(int result);
    void signalIFFScanFrameCreationFinished();
    void signalCancelIFF();
    void signalIFFBitmapSetupComplete();
    void signalOneFrameFinderFinished();
    void signalNewScanFrameAdded();
    void signalSetProcess(QObject* const process, QObject* const actScanFrame);
    void signalWFSim();
    void signalUpdateSACSetting(CqvScannerHelper* scannerHelper, QList<QAction*> cModeActions,
        QList<QAction*> frameFindingActions);

    void signalBusyChanged(bool busy);
    void signalProcessingStateChanged(int state);
    void signalRunActionEnabledChanged(bool enabled);
    void signalFrontFrameChanged(CqvScanFrame* frame);

public slots:
    void slotWindowMovedTo(std::string windowID, QPoint pos);
    void slotWindowResizedTo(std::string windowID, QSize size);
    // Operation state: calibrations, overview scans and the preview area's scanner block.
    void slotAdaptForRunningOperation(bool operationRunning, int operation);
    void slotAdaptForThumbnailScan(bool scanRunning);
    void slotSetScannerBlocked(bool blocked, bool cancelled);
    void slotRoughScanStarted();
    void slotRoughScanFinished();
    void slotUpdateOverviewStatusMessage(const QString& text);
    void slotUpdateOverviewStatusProgress(int percent);
    void slotsetFinalOverviewStatus(const QString& text);
    // The process manager's reports.
    void slotShowScannerProgressDW();
    // The status dock closes: the window and the preview's dock list forget it.
    void slotCloseScannerProgressDW(QString inDlgName, int filterLevel);
    void slotSetProcess(QObject* const process, QObject* const scanFrame);
    void slotUnsetProcess(QObject* const process, QObject* const scanFrame);
    void slotJobsFinished();
    void slotSavingNotFinished();
    void slotSavingFinished();
    void slotBatchProcessSavingCanceled();
    void slotProcessingFinished();
    void slotBitmapDataWithoutScanningAvailable();
    // The preview area's reports.
    void slotScanFrameChanged(CqvScanFrame* const frame);
    void slotScanFrameDeleted(CqvScanFrame* const frame);
    void slotEnableMidPip(bool enable);
    void slotUpdateDeepstackAction();
    // Hands the current frame's open docks (never the neutral pipette) to the options as the
    // current dialog list; without a current frame the stored list stays.
    void slotUpdatePersistentDialogList();
    // The framework check has nothing to open on this platform.
    void slotOpenOutdatedFrameworksWindow() { }

public:
    // What the slots above recorded, for the window that will show it.
    int processCount() const { return mProcesses.size(); }
    bool isMidPipEnabled() const { return mMidPipEnabled; }
    // ---- opening image files, the recent list, drops and the light-table button: CqvPreviewUIOpen ----
    CqvPreviewUIOpen& open() const { return *mOpen; }

private:
    static CqvGlobalFrameListEntry* jobEntryOf(QObject* scanFrame);
    CqvPreviewManager* previewManager() const;
    CqvPreviewArea* previewArea() const;
    void connectPreviewArea();
    void connectActions();
    QActionGroup* makeGroup(const char* name, const std::vector<std::pair<QAction*, QVariant>>& members);
    void setEnabledIfThere(const char* toolButton, bool enabled) const;
    void showBusyText(bool busy, const QString& text);
    void connectWorkflowButtons();
    void connectSingleActions();
    void fillImageMenu(QMenu* menu, bool afterHdrPreview);
    QMenu* createRecentMenu(QWidget* parent);
    void buildFrameMenu();
    // The stored names of frame sets or frame settings as entries of the two menus, whose
    // choices reach the load and delete slots of that kind once.
    void fillStoredNameMenus(QMenu* load, QMenu* remove, bool frameSets);
    // The state that the preview manager set before the buttons existed, shown on them.
    void applyRecordedModes();

    // The dock titles, translated once.
    QString mTitleTonaquist;
    QString mTitleGradation;
    QString mTitleHistogram;
    QString mTitleGlobalCC;
    QString mTitleNeutralPipette;
    QString mTitleMZWR;
    QString mTitleSelectiveCC;
    QString mTitleUSM;
    QString mTitleCloneTool;
    QString mTitleDescreening;
    QString mTitleTORM;
    QString mTitleSaturation;
    QString mTitlePictureSettings;
    QString mTitleQLRx;
    QString mTitleIQLR;
    QString mTitlePLIX;
    QString mTitleShare;

    std::unique_ptr<QUndoGroup> mUndoGroup;
    std::unique_ptr<QWidget> mActionHolder;
    Ui_qvPreviewUI_actions mUi;
    std::unique_ptr<CqvWindowGeometryStore> mWindowGeometries;
    CqvMainFloater* mMainFloater = nullptr;
    CqvDocumentWindow* mDocumentWindow = nullptr;
    CqvDockWidget* mStatusDock = nullptr;
    CqvHelpHandler* mHelpHandler = nullptr;
    QList<QAction*> mToolBarActions;
    std::atomic<QObject*> mSessionModifier {nullptr};
    QMutex mSessionRenameMutex;
    QList<QStringList> mPendingSessionRenames;
    std::atomic<int> mSessionModifiersStarted {0};
    QActionGroup* mColorModeGroup = nullptr;
    QActionGroup* mPosNegGroup = nullptr;
    QActionGroup* mOriginalGroup = nullptr;
    QActionGroup* mFrameGroup = nullptr;
    QActionGroup* mFilterGroup = nullptr;
    QActionGroup* mAutoGroup = nullptr;
    QActionGroup* mManPipGroup = nullptr;
    QActionGroup* mOrientationGroup = nullptr;
    QActionGroup* mFocusGroup = nullptr;
    QActionGroup* mIT8Group = nullptr;
    QToolButton* mColorModeToolButton = nullptr;
    QToolButton* mPosNegToolButton = nullptr;
    QToolButton* mOriginalToolButton = nullptr;
    QToolButton* mFrameToolButton = nullptr;
    QMenu* mZoomMenu = nullptr;
    QMenu* mFindFramesMenu = nullptr;
    // The frame menu's submenus have no Qt parent; the window owns them.
    std::unique_ptr<QMenu> mFrameSetMenu;
    std::unique_ptr<QMenu> mLoadFrameSetMenu;
    std::unique_ptr<QMenu> mDeleteFrameSetMenu;
    std::unique_ptr<QMenu> mFrameSettingsMenu;
    std::unique_ptr<QMenu> mLoadFrameSettingsMenu;
    std::unique_ptr<QMenu> mDeleteFrameSettingsMenu;
    std::unique_ptr<QMenu> mJobsMenu;
    std::unique_ptr<QMenu> mLoadJobMenu;
    std::unique_ptr<QMenu> mDeleteJobMenu;
    std::unique_ptr<QMenu> mOwnedFindFramesMenu;
    QStringList mFailedWiringRows;
    std::unique_ptr<CqvPreviewUIOperationState> mOperationState;
    std::unique_ptr<CqvPreviewUIServices> mServices;
    // Owned until the status dock takes it.
    std::unique_ptr<CqvStatusWidget> mOwnedStatusWidget;
    CqvStatusWidget* mStatusWidget = nullptr;
    QPointer<CqvDensitometerUI> mDensitometer;
    QActionGroup* mScanActions = nullptr;
    QPointer<QObject> mFrontFrame;
    QHash<QString, QRect> mGeometries;
    ExceedAsker mExceedAsker;
    int mExceedDialogCount = 0;
    QPointer<QWidget> mMainWidget;
    QList<QPointer<QObject>> mProcesses;
    bool mMidPipEnabled = false;
    std::unique_ptr<CqvPreviewUIFrameFinding> mFrameFinding;

public:
    // ---- the picture-settings dock (qvPreviewUIPictureSettings.cpp) ----
    // The front frame's compact dock of the gradation's midtone, contrast and output histogram
    // and the saturation row. The control ID and dialog number are not used; false without a
    // title, a frame or the gradation's panel. A frame without a saturation panel gets the dock
    // with an empty saturation row.
    bool doPictureSettingsDialog(const QString& controlId, int dialogNumber, const QString& title,
        CqvScanFrame* frame, bool show, bool activate, bool canBeActivated, bool expanded, bool closable,
        bool defaultMode, bool scrollTo, bool floating, const QRect& geometry);
    // Takes the panel's descendant widget of that name out of its descendant grid or box layout
    // of that name (both kinds are tried); null, and a log line, when it is not there.
    static QWidget* grabWidget(QObject* panel, const QString& layoutName, const QString& widgetName);

    // ---- automatic and pipette actions (qvPreviewUIAutomatics.cpp) ----

    // ---- filter action buttons and preview links (qvPreviewUIFilterButtons.cpp) ----
    // The front frame's filter changes the image and is not at its defaults.
    bool isFilterInUse(const QString& controlId, int dialogNumber) const;
    // The On or Off picture of the action's "OnOff" twin for the action, or with `onButton`
    // for the tool button that shows it.
    void setFilterActionOnOff(QAction* action, bool on, bool onButton);
    void updateIQLRActionVisibility();
    void updateQuorraColorActions();

public slots:
    void slotDoPictureSettingsDialog();
    // Resets midtone, contrast and saturation of the front frame's dock; with Shift it deletes
    // all frames instead.
    void slotPictureSettingsResetClicked();
    void slotShowPictureSettingHistogram(bool hide);
    void slotUpdateAutoPip();
    void slotAdaptAutoPip(QAction* autoAction);
    void slotAutoAction(QAction* autoAction);
    void slotShowManualFocusWarning();
    void slotSyncFilterActionButtons();
    void slotShowFilterParameterInPreview(QString controlId, int dialogNumber, CqvScanFrame* const scanFrame);
    void slotSwitchToLayer(int layer, QString baseControlId, QString layerText);
    void slotSwitchQLRiQLRExpert();

    // ---- frame sets and frame settings: CqvPreviewUIFrameSets ----
public:
    CqvPreviewUIFrameSets& frameSets() const { return *mFrameSets; }
    // True while a frame-settings or session worker runs; the workers hold its address and
    // stop early once it turns false (the cancel command clears it).
    bool isXmlWorkGoingOn() const { return mXmlWorkGoesOn.load(); }
    std::atomic<bool>& xmlWorkFlag() { return mXmlWorkGoesOn; }
    // A new frame set or job waits for the save the user chose before it.
    bool isNewSetPending() const { return mNewSetPending; }
    void setNewSetPending(bool pending) { mNewSetPending = pending; }
    // The job manager controller while its window is open, else null (the job manager
    // commands make and forget it).
    CqvJobManagerUI* getJobManagerUI() const;
    // Moves a loader or saver, whose result signals are connected, to a new thread that starts
    // it through `startSlot` (a SLOT()) and ends on `finishedSignal` (a SIGNAL()); the worker
    // and the thread delete themselves then.
    void startWorkerThread(QObject* worker, const char* startSlot, const char* finishedSignal);

private:
    std::unique_ptr<CqvPreviewUIFrameSets> mFrameSets;
    std::atomic<bool> mXmlWorkGoesOn {false};
    bool mNewSetPending = false;
    // ---- end of the frame-set block ----

private:
    // Shows the automatic on every tool button that shows it, with the icon of `preset`.
    void showAutoAction(QAction* action, int preset);

    // ---- jobs and sessions, the job manager's commands: CqvPreviewUIJobs ----
public:
    CqvPreviewUIJobs& jobs() const { return *mJobs; }

public slots:
    void slotShowJobs(bool checked);
    void slotNewSessionHDR();
    void slotSaveSessionHDR();
    void slotSaveSessionAsHDR();
    void slotLoadMultipleSessions();

private:
    std::unique_ptr<CqvPreviewUIJobs> mJobs;

    // ---- web export: CqvPreviewUIWebExport ----
public:
    CqvPreviewUIWebExport& webExport() const { return *mWebExport; }
    // The value of EqvActionCMode (1 to 9) for a scan type; 0 for combinations without one.
    static int colorModeValue(int channels, int bitDepth, bool hdr, bool infrared);

private:
    std::unique_ptr<CqvPreviewUIWebExport> mWebExport;

    // ---- the workflow wizard: CqvPreviewUIWorkflow ----
public:
    CqvPreviewUIWorkflow& workflow() const { return *mWorkflow; }
    // The dock state the wizard's steps read and mark.
    bool isIQLROpenedBeforeHold() const { return mIQLROpenedBeforeHold; }
    void setIQLRDialogShown(bool shown) { mIQLRDialogShown = shown; }

private:
    std::unique_ptr<CqvPreviewUIWorkflow> mWorkflow;

    // ---- single-archive settings: CqvPreviewUISingleArchive ----
public:
    CqvPreviewUISingleArchive& singleArchive() const { return *mSingleArchive; }

private:
    std::unique_ptr<CqvPreviewUISingleArchive> mSingleArchive;
    // ---- print and service commands: CqvPreviewUIPrint ----
public:
    CqvPreviewUIPrint& print() const { return *mPrint; }

private:
    std::unique_ptr<CqvPreviewUIPrint> mPrint;
    std::unique_ptr<CqvPreviewUIOpen> mOpen;

    // ---- dock arrangement (qvPreviewUIDockArrangement.cpp) ----
public:
    // Logs the state of one dock; with `repair` a floating dock off the primary screen is moved back.
    void checkDockWidgetStates(QWidget* dock, const QString& name, bool repair);
    // The navigator, densitometer, frame-editor and scanner-status docks, in this order.
    void checkAllDockWidgetStates(bool repair);
    // The current frame's open filter docks in the arrangement order (never the clone tool).
    QList<CqvDockWidget*> collectOpenFilterDocks() const;

public slots:
    void slotAllWindowsVisible();
    void slotPutAllWindowsToDock();
    void slotExpandFloatingWindows();
    void slotCollapseFloatingWindows();
    void slotExpandDockWindows();
    void slotCollapseDockWindows();
    void slotOptions();
    void slotSetNavigatorExpanded(bool inExpanded);

private:
    // The four fixed docks, then the filter docks, as the commands walk them.
    QList<CqvDockWidget*> arrangedDocks() const;
    void setExpandedWhere(bool floating, bool expanded);
};
