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
class CqvPreviewUIDocks;
class CqvPreviewUIZoom;
class CqvPreviewUIToolBars;
class CqvPreviewUIFilterButtons;
class CqvPreviewUIDialogs;
class CqvPreviewUIMenus;
class CqvPreviewUIActionGroups;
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

    // ---- mode buttons and menus: CqvPreviewUIMenus ----
    CqvPreviewUIMenus& menus() const { return *mMenus; }
    CqvPreviewUIActionGroups& actionGroups() const { return *mActionGroups; }
    // A group of the actions with the data each is given (none for an invalid value), a child of
    // the action holder under the object name.
    QActionGroup* makeGroup(const char* name, const std::vector<std::pair<QAction*, QVariant>>& members);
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

    // ---- stored dialog geometries and frames beyond the scanner's limit: CqvPreviewUIDialogs ----
    CqvPreviewUIDialogs& dialogs() const { return *mDialogs; }

    // ---- filter tool docks, the picture-settings dock and the dock arrangement: CqvPreviewUIDocks ----
    CqvPreviewUIDocks& docks() const { return *mDocks; }

    // ---- the front frame and the window's small slots (qvPreviewUIFrames.cpp) ----
    // The rotate button of the filter tool bar shows the preview's turn and mirrors.
    void updateOrientationIcon();
    // The controls follow the light table: what works on the preview is held while it shows.
    void syncWithLightTable();
    // The widgets between a job-manager window and the main floater (the tool area it sits in).
    QList<QWidget*> jobManagerHolders(QWidget* jobs) const;

    // ---- the workflow and filter tool bars: CqvPreviewUIToolBars ----
    CqvPreviewUIToolBars& toolBars() const { return *mToolBars; }

private:
    bool isPreviewGrey() const;

public:
public slots:
    // The dock area's scroll position is kept per frame.
    void slotScrollBarMoved(int value);
    void slotApplicationActivationChanged(bool isActive);
    // A dock, the filter tool bar, the history strip or the window itself is about to change
    // the preview's size, and has changed it: the zoomed view keeps its centre across.
    void slotPreviewAreaSizeWillChange();
    void slotPreviewAreaSizeHasChanged();

private:
    // The floater's and the front frame's connections to the slots above.
    void connectFrameSlots();
    // The history strip's and the workflow dock's size changes to the two size slots.
    void connectPreviewSizeSignals();

public:
    // ---- zoom and view commands: CqvPreviewUIZoom ----
    CqvPreviewUIZoom& zoom() const { return *mZoom; }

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
    void setEnabledIfThere(const char* toolButton, bool enabled) const;
    void showBusyText(bool busy, const QString& text);
    void connectWorkflowButtons();
    void connectSingleActions();
    // The state that the preview manager set before the buttons existed, shown on them.
    void applyRecordedModes();

    std::unique_ptr<CqvPreviewUIDocks> mDocks;
    std::unique_ptr<CqvPreviewUIZoom> mZoom;
    std::unique_ptr<CqvPreviewUIToolBars> mToolBars;
    std::unique_ptr<CqvPreviewUIFilterButtons> mFilterButtons;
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
    std::unique_ptr<CqvPreviewUIActionGroups> mActionGroups;
    std::unique_ptr<CqvPreviewUIMenus> mMenus;
    QStringList mFailedWiringRows;
    std::unique_ptr<CqvPreviewUIOperationState> mOperationState;
    std::unique_ptr<CqvPreviewUIServices> mServices;
    // Owned until the status dock takes it.
    std::unique_ptr<CqvStatusWidget> mOwnedStatusWidget;
    CqvStatusWidget* mStatusWidget = nullptr;
    QPointer<CqvDensitometerUI> mDensitometer;
    QActionGroup* mScanActions = nullptr;
    QPointer<QObject> mFrontFrame;
    std::unique_ptr<CqvPreviewUIDialogs> mDialogs;
    QPointer<QWidget> mMainWidget;
    QList<QPointer<QObject>> mProcesses;
    bool mMidPipEnabled = false;
    std::unique_ptr<CqvPreviewUIFrameFinding> mFrameFinding;

public:
    // ---- automatic and pipette actions (qvPreviewUIAutomatics.cpp) ----

    // ---- filter action buttons and preview links: CqvPreviewUIFilterButtons ----
    CqvPreviewUIFilterButtons& filterButtons() const { return *mFilterButtons; }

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
};
