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
class CqvFilmHolder;
class CqvHolderCoordinates;
class CqvScanFrame;
class CqvJobManagerUI;
class CqvDensitometerUI;
class QFileInfo;
class CqvStatusWidget;
class CqvWindowGeometryStore;
class CqvScannerHelper;
class CqvSACDialog;
class CqvInfoDialog;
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
class CqvMovieButton;
class QLabel;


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
    const std::vector<QAction*>& getRecentImageActions() const { return mRecentImageActions; }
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
    bool isScannerBlocked() const { return mScannerBlocked; }
    void setZRXActionEnabled(bool enabled);

    CqvStatusWidget* getStatusWidget() const;
    QActionGroup* getScanActionGroup() const { return mScanActions; }
    // The action of the group whose data is the mode; null when there is none.
    QAction* getScanAction(int mode) const;
    // The batch action carries 3 instead of 2 on a multi-image scanner with a holder type.
    void updateScanActions(bool multiImageScanner, int multiImageType);

    // ---- state ----
    bool isBusy() const { return mBusy; }
    void setBusy(bool busy);
    // 0 off, 1 a single frame, 2 a batch.
    int getProcessingState() const { return mProcessingState; }
    void setProcessingState(int state);
    bool isRunActionEnabled() const { return mRunActionEnabled; }
    void setRunActionEnabled(bool enabled);
    bool isStatusDockShown() const { return mStatusDockShown; }
    QString getStatusDockTitle() const { return mStatusDockTitle; }
    void showStatusDock(const QString& title);
    CqvScanFrame* getFrontFrame() const;

    // ---- the scanner and the preview (setters the preview manager calls) ----
    // What the window reads of the scanner's capability parameters; out-of-range values are 0.
    struct SCapabilities
    {
        bool infrared = false;
        bool infraredWithoutRGB = false;
        bool multipleExposure = false;
        int autoFocusKind = 0;
        int focusValueReadable = 0;
        int scannerId = 0;
    };
    // `description` carries the capability parameters, `caps` is the overview-scan record.
    void setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps);
    const CqvBitmapHead& getScannerDescription() const { return mDescription; }
    const SqvScannerCaps& getScannerCaps() const { return mCaps; }
    const SCapabilities& getCapabilities() const { return mCapabilities; }
    // The original as the original button's default action; refills the stored-name menus,
    // the colour-mode button and the frame-finding entries and shows what the scanner offers.
    void setOriginal(int originalType);
    int getOriginal() const { return mOriginal; }
    void setPosNeg(bool negative, bool kodachrome);
    bool isNegative() const { return mNegative; }
    bool isKodachrome() const { return mKodachrome; }
    void setImageFileLayout(bool on) { mImageFileLayout = on; }
    bool isImageFileLayout() const { return mImageFileLayout; }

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

    // ---- frame finding (qvPreviewUIFrameFinding.cpp) ----
    CqvPreviewArea* getPreviewArea() const { return previewArea(); }
    CqvPreviewManager* getPreviewManager() const { return previewManager(); }
    // The frame-finding status text of the window; an empty text clears it.
    void showStatusMessage(const QString& text);
    QString getStatusMessage() const { return mFrameFindingStatus; }

    // ---- services for the preview manager, the frame finders and the job list (qvPreviewUIServices.cpp) ----
    // The parent of message boxes over the preview: the document window's preview widget, null before init.
    QWidget* getDialogParent() const;
    // The holder option of the scanner's overview-scan record.
    int getHolderOption() const { return mCaps.holderKind; }
    bool isHolderFrameFindingAction(const QAction* action) const;
    void disablePaginorAction();
    void emitWFSimIfWorkflowActive();
    // Both enabled only while the light table is hidden; it counts as hidden until it exists.
    void setFullscreenActionsEnabled(bool enabled);
    // An IT8 or printer calibration holds the calibration actions.
    void setScannerOperationRunning(bool running);
    bool isScannerOperationRunning() const { return mScannerOperationRunning; }
    // The job list's entry at the index becomes its current source unless it already is.
    void selectGlobalFrameListSource(int index);
    void resetPictureSettingsForHdrFrame();
    // The Mezwara parameters of every level of the current frame, kept for the dock to send back.
    void saveMZWRParameters();
    const CqvParameterSet& getSavedMZWRParameters() const { return mSavedMZWRParameters; }
    void clearSavedMZWRParameters() { mSavedMZWRParameters.clear(); }
    void setScanModeSupportsIR(bool supported);
    void showStatusText(const QString& text);
    // Kodachrome only in a transparency scan mode or with image files.
    void triggerKodachrome();
    // The current frame's input profile by name in the status line, "None" without one.
    void updateInputProfileStatus();

    // The panel of the densitometer dock, null before init; the preview manager hands it to the area.
    CqvDensitometerUI* getDensitometer() const;
    // The document window's light-table thumbnail panel, null without the window or a light table.
    QWidget* getZRXThumbnailWidget() const;
    // The current web service is making its own export run.
    bool isProcessingForWebExport() const;
    // The wizard is on and removes dust and scratches with infrared as one of its steps.
    bool isIQLRWorkflowStep() const;
    bool isWorkflowTaskFourActive() const;
    void showAssistantDockIfWorkflowActive();

    // The job manager's window told about the preview manager's runs; nothing while it is closed.
    void startJobManagerRun();
    void endJobManagerRun();
    void endJobManagerRunEnableZRX();
    void showJobManagerPaused();
    void cancelJobManagerRun();
    // The job list takes drags and drops again once an image has become the preview.
    void enableJobManagerEntries();
    // Around a change of the current source the job manager's list, buttons and run controls
    // rest; a running calibration keeps them disabled.
    void setJobManagerControlsDisabled(bool disabled);
    // How often a run's end has reached the window.
    int jobManagerIdleCount() const { return mJobManagerIdleCount; }

    // ---- frame-finding commands (qvPreviewUIFrameFinding.cpp) ----
public:
    // A controller for the current film holder (holder-based when the holder has frame areas
    // and a frame size, else holderless) with the holder kind: 0 none, 1 slide, 3 film strip,
    // 7 6 cm, 12 4 x 5 inch. Nothing without a film holder or a front frame; false then. While
    // the preview manager searches a calibration target only a holder-based search starts, and
    // it answers the manager instead of making frames.
    bool startFrameFinding(int holderKind);
    // Takes the holder over; the previous one goes.
    void setFilmHolder(CqvFilmHolder* holder);
    CqvFilmHolder* getFilmHolder() const { return mFilmHolder.get(); }
    // After a prescan whose front frame asks for frame finding: the film scanners' holder is
    // prepared (no search), every other scanner searches at once without a holder.
    void prepareFrameFindingAfterPrescan();
    // The picture of a document-feeder page, found at once; all zero when none.
    CqvRotatedRectD findFrameForDocumentFeeder();
    bool canFindFramesInSlideHolder();
    // The calibration target's search in the scanner's slide holder, and in its 6 cm holder;
    // false when none could start. The result goes to the preview manager.
    bool startHolderFrameFinding();
    bool startSlideFrameFinding();
    // The preview manager searches a calibration target (the controllers ask).
    bool isIT8FrameFinding() const;
    // A calibration wizard runs: the calibration and scan commands are held and the job list
    // shows only the calibration's entries.
    void setCalibrationRunning(bool running);
    // The holder geometry of the current scanner, owned by the caller, or null.
    CqvHolderCoordinates* createHolderCoordinates();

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
    // With the prescan option a question whose "Yes" starts a prescan, else a warning.
    void slotRaiseFFWarningMessage(QString messageType, QString messageHead, QString messageDetail, bool withPrescanOption);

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
    // The frames a frame finding found, in inches: with a template, one new scan frame per
    // rectangle (the first delivery of a run first clears the frames of the visible area).
    void slotAllFrameFinderFinished(QVector<CqvRotatedRectD> rects, CqvScanFrame* templateFrame, bool first);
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
    // The print command (qvPreviewUIPrint.cpp): opens the print-layout window over the preview's
    // frames, made through the registered print layout on first use and rebuilt on every opening.
    void slotPaginor();
    // Opening image files (qvPreviewUIOpen.cpp): the file dialog, a list of paths with its
    // progress and failure report, dropped URLs and the recent-image actions.
    void slotOpen();
    void slotOpenFileListHDR(QStringList filePaths);
    void slotOpenURLlistHDR(QList<QUrl> urlList);
    void slotOpenRecent();
    // The four high-dynamic-range colour modes end in " RAW" while raw output is allowed.
    void slotQuorraRAWAllowedChanged();
    // The light-table button: with the light table hidden Alt refreshes the preview and Shift
    // opens the file dialog; otherwise it toggles the light table.
    void slotZRXPressed();
    void slotToggleZRX();
    // A job run starts while the light table shows: the button closes it.
    void slotCloseZRX();
    // The files the light table hands over when it closes.
    void slotOpenFileListHDRFromZRX(QStringList filePaths);

public:
    // The image files the URLs name: files as given, folders by name ignoring case with their
    // own files first, then their subfolders; no links, at most 32 levels and 10,000 files.
    static QStringList imageFilesFromUrls(const QList<QUrl>& urls);
    // The stored recent list (newest first, five at most, no duplicates) and its actions.
    void addRecentImages(const QStringList& paths);
    void updateRecentActions();
    // Files and folders dropped on the document's preview widget open after the drop returned.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Alt without Shift: a prescan and "Refreshing preview..." for one second; true when it acted.
    bool refreshPreviewOnAltClick();
    // What the slots above recorded, for the window that will show it.
    int processCount() const { return mProcesses.size(); }
    int jobsFinishedCount() const { return mJobsFinishedCount; }
    int savingFinishedCount() const { return mSavingFinishedCount; }
    bool isMidPipEnabled() const { return mMidPipEnabled; }
    // The print layout's adapter once the print command has made it, else null.
    QObject* getPrintLayout() const { return mPaginorAdapter; }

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
    void createRecentImageActions();
    void connectOpenActions();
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
    std::vector<QAction*> mRecentImageActions;
    QStringList mFailedWiringRows;
    SCapabilities mCapabilities;
    bool mPrescanRunning = false;
    bool mPreviewZoomed = false;
    bool mScannerBlocked = false;
    bool mScanCancelled = false;
    bool mScannerOperationRunning = false;
    CqvParameterSet mSavedMZWRParameters;
    // Owned until the status dock takes it.
    std::unique_ptr<CqvStatusWidget> mOwnedStatusWidget;
    CqvStatusWidget* mStatusWidget = nullptr;
    QPointer<CqvDensitometerUI> mDensitometer;
    QActionGroup* mScanActions = nullptr;
    bool mBusy = false;
    int mProcessingState = 0;
    // What the controls were last worked out for, besides the processing state.
    bool mOperationStateKnown = false;
    bool mOperationRunning = false;
    bool mBatchOperationRunning = false;
    bool mRunActionEnabled = true;
    bool mStatusDockShown = false;
    QString mStatusDockTitle;
    QPointer<QObject> mFrontFrame;
    CqvBitmapHead mDescription;
    SqvScannerCaps mCaps;
    int mOriginal = 0;
    bool mNegative = false;
    bool mKodachrome = false;
    bool mImageFileLayout = false;
    std::unique_ptr<CqvPreviewUIDialogs> mDialogs;
    QPointer<QWidget> mMainWidget;
    int mJobManagerIdleCount = 0;
    QList<QPointer<QObject>> mProcesses;
    int mJobsFinishedCount = 0;
    int mSavingFinishedCount = 0;
    bool mMidPipEnabled = false;
    QString mFrameFindingStatus;
    // The film holder of the last frame-finding command or preparation (frame-finding commands).
    std::shared_ptr<CqvFilmHolder> mFilmHolder;
    int frameFindingScannerId() const;

public:
    // Both also decide which holder entries the frame-finding menu offers.
    bool isFrameFindingPrescanForHolder() const;
    // The shown part of the scan area to coordinates that ask for it (or to the model placed by
    // the preview in image-file mode).
    void giveShownAreaToHolder(CqvHolderCoordinates* coordinates, bool imageFileModel) const;

private:
    CqvFilmHolder* makeScannerFilmHolder(int scannerId, int scanMode) const;
    // Sizes in whole millimetres: the picture with its mount, and its window (0 x 0: none).
    void startFreeSearch(const char* logLine, int frameWidth, int frameHeight, int imageWidth, int imageHeight,
        bool mountedSlides, bool filmStrip);
    bool startHolderSearch(const char* logLine, int holderType, int holderKind);
    // The print layout lives in a layer above this window: it is known here only as a QObject
    // with the print layout's signals and slots, owned by this window.
    QPointer<QObject> mPaginorAdapter;

public:
    // ---- automatic and pipette actions (qvPreviewUIAutomatics.cpp) ----
    // The wizard's current choice, as the wizard's own controls set it.
    void setWorkflowSourceMode(int source) { mCurrentWorkflowSourceMode = source; }
    void setWorkflowColorMode(int colorMode);
    void setWorkflowActionIndex(uint index) { mCurrentWorkflowActionIndex = index; }

    // ---- filter action buttons and preview links: CqvPreviewUIFilterButtons ----
    CqvPreviewUIFilterButtons& filterButtons() const { return *mFilterButtons; }

    // ---- frame sets and frame settings (qvPreviewUIFrameSets.cpp) ----
public:
    // The first action of the menu whose text equals the text; null when there is none.
    static QAction* findActionByText(const QString& text, QWidget* menu);
    // A frame-set or frame-setting name of the window's rule: A-Z, a-z, 0-9 and _ only.
    static bool isValidSettingName(const QString& name);
    // True while a frame-settings or session worker runs; the workers hold its address and
    // stop early once it turns false (the cancel command clears it).
    bool isXmlWorkGoingOn() const { return mXmlWorkGoesOn.load(); }
    // The job manager controller while its window is open, else null (the job manager
    // commands make and forget it).
    CqvJobManagerUI* getJobManagerUI() const;

public slots:
    void slotSaveFrameSettings();
    void slotSaveFrameSet();
    void slotSaveFrameSetAs();
    void slotNewFrameSet();
    void slotLoadFrameSet(QAction* action);
    void slotLoadFrameSettings(QAction* action);
    void slotDeleteFrameSet(QAction* action);
    void slotDeleteFrameSettings(QAction* action);
    void slotFrameSettingSavingFinished(bool success, bool isFrameSetSaver, bool isFrameSettingNew, QString settingName);
    void slotFrameSettingXMLFileReadingFinished(int nrScanFrames);
    void slotCreateNewScanFrame(CqvXmlElement scanFrameXML);
    void slotFrameSettingLoadingFinished();
    void slotResetFrame();
    void slotCopyToAllFrames();
    void slotSetCopyActionEnabled();
    void slotSaveHotFolderSettings();

private:
    // The current frame's parameters and processing on a control of its own, in no preview
    // area and without its inactive filters; the caller passes ownership on.
    CqvScanFrame* createReducedScanFrameForSettingsSaving();
    // Obtains a valid name; false when the user cancelled or refused to overwrite.
    bool askSettingName(bool isSet, QString& name, bool& existed, bool askOverwrite, bool isFrameSet);
    void saveFrameSettings(bool isSet, bool isNew, bool askOverwrite, QString name, bool isFrameSet);
    void saveFrameSetNamed(QString name, bool isFrameSet);
    void startNewFrameSet();
    // The target of a hot-folder preset; an empty file info when the user cancelled.
    QFileInfo askHotFolderPresetFile();
    // Asks a running colour server to reload its presets.
    void requestKelvaraReload();
    // Takes the entry out of the stored document of frame sets or frame settings and writes
    // the rest back; nothing when the document has no entry of that name.
    void removeStoredEntry(bool frameSets, const QString& name);
    // The entry of that name out of each menu (null ones skipped); each menu then is enabled
    // only while it still holds actions.
    static void removeNamedEntry(const QString& name, std::initializer_list<QMenu*> menus);
    // Closes the current frame's docks except the picture-settings and Tonaquist docks.
    void closeFrameDocksForReplacement();
    // Moves a loader or saver, whose result signals are connected, to a new thread that starts
    // it through `startSlot` (a SLOT()) and ends on `finishedSignal` (a SIGNAL()); the worker
    // and the thread delete themselves then.
    void startWorkerThread(QObject* worker, const char* startSlot, const char* finishedSignal);
    std::atomic<bool> mXmlWorkGoesOn {false};
    bool mNewSetPending = false;
    // The frame set the running loader reads.
    QString mFrameSetLoadName;
    QPointer<CqvJobManagerUI> mJobManagerUI;
    // Whether the job manager was open when the main window closed (unset while it is shown).
    // The program's end closes every window still open after the main window, the job
    // manager's dock too; the next start reopens the job manager as the window left it.
    std::optional<bool> mJobManagerOpenAtClose;
    void keepJobManagerStateAtClose() { mJobManagerOpenAtClose = !mJobManagerUI.isNull(); }
    // ---- end of the frame-set block ----

private:
    int mCurrentWorkflowSourceMode = 0;
    int mCurrentWorkflowColorMode = 0;
    uint mCurrentWorkflowActionIndex = 0;

    // ---- jobs and sessions, the job manager's commands (qvPreviewUIJobs.cpp) ----
public:
    // The "Job" menu of image-file mode: new, load, save, save as, delete and multi-job; made
    // on first use, rebuilt from the job files of the jobs folder.
    void fillJobMenu();
    QMenu* getSessionMenu() const { return mSessionMenu.get(); }
    QMenu* getLoadSessionMenu() const { return mLoadSessionMenu.get(); }
    QMenu* getDeleteSessionMenu() const { return mDeleteSessionMenu.get(); }
    // Loads the chosen job files one after the other, asking first to save a job that has
    // sources; the multi-job dialog hands its selection here.
    void loadMultipleJobs(const QStringList& names);
    const QStringList& getPendingSessionNames() const { return mPendingSessionNames; }
    // At start: the windows shown, then the job manager and the preview's background as stored.
    void restoreWindowState();
    void restorePreviewUIPreferences();
    // The remembered place of a window, moved onto the screen, else the default size centred.
    QRect windowGeometry(const std::string& windowId, const QSize& defaultSize) const;
    // The remembered size, 0 x 0 when there is none.
    QSize windowSize(const std::string& windowId) const;
    void storeWindowGeometry(const std::string& windowId, const QRect& rect);

public slots:
    void slotNewSessionHDR();
    void slotSaveSessionHDR(bool saveInBackground);
    void slotSaveSessionHDR() { slotSaveSessionHDR(true); }
    void slotSaveSessionAsHDR(bool saveInBackground);
    void slotSaveSessionAsHDR() { slotSaveSessionAsHDR(true); }
    // Loads the job file named by the sending action's text.
    void slotLoadSessionHDRAction();
    void slotLoadMultipleSessions();
    void slotDeleteSessionHDRAction(QAction* action);
    void slotSessionSavingFinished(bool success);
    void slotSessionXMLFileReadingFinished(int nrScanFrames);
    void slotCreateNewScanFrame(CqvXmlElement scanFrameXML, QImage thumbnail, CqvParameterSet iptcData);
    void slotSessionLoadingFinished(QList<SqvSourceInfo> sources);
    void slotXMLLoadingOrSavingCanceled();
    void slotShowJobs(bool checked);
    void slotRunJobs();
    void slotUpdateJobManagerProgress();
    void slotResetAllFramesFromJobMgr();
    void slotCloseJobManagerDW(QString inDlgName, int filterLevel);

private:
    // The exit question, asked once when the user closes the scanning window; "Yes" saves the
    // job. The window's own close in the destructor asks nothing: the question goes first.
    void askToSaveJobBeforeExit();
    void dropExitQuestion();
    // A name the user typed that may become a job file; refused names are reported.
    bool isAcceptableJobName(const QString& name);
    bool saveJobFile(QString name, bool inBackground);
    void finishJobSaving(bool success);
    void startNewJob();
    void loadJobFile(const QString& name);
    void loadNextJobFile(const QString& name);
    void loadJobFileList();
    void startJobFileLoader(const QString& name);
    // The job menus go to the open job manager, as the mode has them.
    void giveJobMenusToJobManager();
    void clearJobAndPreview();
    void restoreBusyCursor();
    void setBusyCursor();
    // Clears the workers' flag and waits until every job-file worker thread has ended.
    void stopXmlWorkers();

    std::unique_ptr<QMenu> mSessionMenu;
    std::unique_ptr<QMenu> mLoadSessionMenu;
    std::unique_ptr<QMenu> mDeleteSessionMenu;
    // The first name is loading or next; the flag, the pending "new" and the job manager are
    // those of the frame-set block.
    QStringList mPendingSessionNames;
    int mBusyCursors = 0;
    // A job file is being written in the background; what waits for it runs when it ends.
    bool mSessionSaverRunning = false;
    QList<QPointer<QThread>> mXmlThreads;

    // ---- web export (qvPreviewUIWebExport.cpp) ----
public:
    // The flag "ExportSizeIsTooBig" of "ExportFileSizeSettingsFile.xml" in the preferences
    // folder: true when the export size question is not to come again. A missing or unreadable
    // file reads false.
    static bool readExportSizeIsTooBig();
    static QString exportFileSizeSettingsPath();
    // The share panel's content while the panel is open, else null.
    QWidget* getShareDialog() const { return mShareDialog; }
    // The value of EqvActionCMode (1 to 9) for a scan type; 0 for combinations without one.
    static int colorModeValue(int channels, int bitDepth, bool hdr, bool infrared);

public slots:
    void slotDoShareDialog();
    void slotStartProcessingForWebExport();
    void slotSetFinalStepWebExport();

private slots:
    void slotClearObjectPtrWebservice();

private:
    // False when the file could not be written; the question then comes again.
    static bool writeExportSizeIsTooBig(bool tooBig);
    // The file the final scan wrote into the share folder goes to an armed export.
    void uploadSavedWebExport();
    // A run stopped from the status widget: an armed export gives the frame its values back.
    void cancelArmedWebExport();
    QPointer<QWidget> mShareDialog;

    // ---- the workflow wizard ----
    // State, step list, switching and the choice of source, task and colour mode
    // (qvPreviewUIWorkflow.cpp); running the steps (qvPreviewUIWorkflowSteps.cpp); the panel,
    // the menus, the assistant dock and the step texts (qvPreviewUIWorkflowPanel.cpp,
    // qvPreviewUIWorkflowTexts.cpp).
public:
    const std::vector<QAction*>& getWorkflowActions() const { return mWorkflowActions; }
    uint getWorkflowActionIndex() const { return mCurrentWorkflowActionIndex; }
    int getWorkflowSourceMode() const { return mCurrentWorkflowSourceMode; }
    int getWorkflowDestMode() const { return mCurrentWorkflowDestMode; }
    int getWorkflowColorMode() const { return mCurrentWorkflowColorMode; }
    QAction* getPostponedWorkflowAction() const { return mPostponedRWSAction; }
    bool isWorkflowPrescanDone() const { return mWorkflowPrescanDone; }
    bool isWorkflowActionDone(int index) const
    {
        return index >= 0 && index < int(mWorkflowActionDone.size()) && mWorkflowActionDone[size_t(index)];
    }
    quint64 getVisibleWorkflowActionCount() const { return mVisibleWorkflowActionCount; }
    // The step list for the current source, task and colour mode; the index goes back to 0.
    void buildWorkflowActions();
    // The task's colour mode: the first allowed one unless `keepColorMode` keeps the current.
    void setupWorkflowColorModes(bool keepColorMode);
    int workflowActionIndexOf(const QAction* action) const;
    QAction* autoActionForPreset(int preset) const;
    // The frame-editor layout of the current task's kind.
    int workflowFrameEditorLayout() const;
    QAction* originalActionForSourceMode() const;
    // True when the scan mode had to change (the change then brings its own frames).
    bool selectOriginalForSourceMode();
    // Every filter of the front frame back to its defaults (not the picture settings), and
    // multiple exposure off.
    void resetFrameFilters();
    void setToolDocksVisible(bool visible, bool exceptTonaquist, bool exceptMezwara);
    // The nine colour-mode actions are visible exactly while the wizard is off.
    void updateColorModeActionVisibility();
    void emitWorkflowPlaneSync();
    void openTonaquistDock();
    // Step actions enabled with their groups (automatics, pipettes) and buttons.
    void setWorkflowActionEnabled(QAction* action, bool on);
    void setAllWorkflowActionsEnabled(bool on);
    bool isAutoAction(const QAction* action) const;
    bool isManualPipetteAction(const QAction* action) const;
    // The black-and-white film warning over the document window.
    void showIQLRBlackAndWhiteWarning(bool force);
    bool isIQLRBlackAndWhiteCase() const;
    // The warning's web page (a setting) and its HTML: a link only for an http or https address.
    static QString iqlrBlackAndWhitePage();
    static QString iqlrBlackAndWhiteLink(const QString& address);
    // Asked before a question box of the wizard is shown: the answer (true = the first button)
    // without showing it. Tests install one; empty shows the box.
    using WorkflowAsker = std::function<bool(const QString& title, const QString& text)>;
    void setWorkflowAsker(WorkflowAsker asker) { mWorkflowAsker = std::move(asker); }

    // Panel: the selectors, the plane, the assistant dock and the auto button.
    void fillRoutewiseSources(const std::vector<int>& scanModes);
    void fillRoutewiseDestMenu();
    void updateDestMenuVisibility();
    static QString elideSelectorText(const QString& text);
    void setWorkflowSelectorsEnabled(bool enabled);
    void setWorkflowSelectorsVisible(bool visible);
    // The panel's look for the wizard on or off: the plane reset to its start, which controls
    // are shown and enabled, the three wizard actions.
    void applyWorkflowPanelState(bool on);
    void showRoutewiseAssistant();
    void showWorkflowStepText(QAction* action);
    void updateAutoToolButton();
    void setAutoToolButtonAction(QAction* action);
    CqvDockWidget* getAssistantDock() const { return mAssistantDock; }
    QLabel* getAssistantText() const { return mAssistantText; }

public slots:
    void slotActivateWorkflow(bool activate, bool initial);
    void slotActivateWorkflow(bool activate) { slotActivateWorkflow(activate, false); }
    void slotSetCurrentWorkflowSourceMode(QAction* action);
    void slotSetCurrentWorkflowDestMode(QAction* action);
    void slotWFSIM();
    void slotWFBackwards();
    void slotDoPostponedRWSAction();
    void slotSyncWorkflowPlane(uint currentWorkflowActionIndex);
    void slotHighlightCurrentSourceMenuAction();
    void slotHighlightCurrentDestMenuAction(QMenu* menu);
    void slotHighlightCurrentDestMenuAction() { slotHighlightCurrentDestMenuAction(nullptr); }

private:
    void writeWorkflowRecord();
    void finishWorkflowSwitch(bool initial);
    void startWorkflow();
    // Start reads "Continue" with its tool tips.
    void showContinueLook();
    void continueWorkflow();
    void finishWorkflow();
    void advanceWorkflowActionIndex(bool wasDone, bool isResolutionStep);
    void checkWorkflowFrameGeometry();
    void performWorkflowAction();
    void setWorkflowActionToolActive(bool on);
    void activateWorkflowActionFilter();
    void storeWorkflowFrameGeometry();
    void skipInvisibleWorkflowActions();
    void zoomBeforeFirstTool();
    bool isFrameSmallInPreview() const;
    void applyColorModeAfterOpen();
    void removeDeepstackStepIfUnsupported();
    bool askWorkflowQuestion(QWidget* parent, const QString& title, const QString& text);
    // The wizard continues by itself after a prescan and at the end of the final scan.
    void continueWorkflowAfterOperation();
    // A step that waited for the zoomed bitmap runs once no prescan runs.
    void runPostponedStepAfterPrescan();

    std::vector<QAction*> mWorkflowActions;
    std::vector<bool> mWorkflowActionDone;
    quint64 mVisibleWorkflowActionCount = 0;
    int mCurrentWorkflowDestMode = 0;
    CqvRotatedRectD mWorkflowFrameGeometry;
    QList<double> mWorkflowStepResolutions;
    QPointer<QAction> mPostponedRWSAction;
    bool mWorkflowPrescanDone = false;
    WorkflowAsker mWorkflowAsker;
    CqvDockWidget* mAssistantDock = nullptr;
    QWidget* mAssistantContents = nullptr;
    QLabel* mAssistantText = nullptr;
    QWidget* mAssistantMovieRow = nullptr;
    CqvMovieButton* mAssistantMovieButton = nullptr;

    // ---- single-archive settings (qvPreviewUISingleArchive.cpp) ----
public:
    // The lists the single-archive page of the options offers, read each time they are asked.
    QList<QAction*> colorModeActions() const;
    QList<QAction*> posNegActions() const;
    QList<QAction*> originalActions() const;
    QList<QAction*> frameSettingsActions() const;
    // The visible frame-finding entries with a text, in menu order.
    QList<QAction*> frameFindingActions() const;
    // The n-th of frameFindingActions counting from 0; null outside the list.
    QAction* frameFindingAction(int n) const;
    // Prepares the film holder of frameFindingAction(n) without searching; the holder's frame
    // count, 0 without holder or entry.
    int activateFrameFindingAction(int n);
    bool isActivatingForSAC() const { return mActivatingForSAC; }
    // The bytes of one run: the frames of the preview, or the frames of the holder that
    // frame-finding choice `choice` stands for.
    quint64 sacFileSizeOfFrames() const;
    quint64 sacFileSizeOfHolder(int choice) const;
    // The effective resolution, frame size (inches) and frame count of the holder of a
    // frame-finding choice; the outputs stay as they are for a choice that is no holder or a
    // holder without frame size.
    void sacHolderFrameGeometry(int choice, CqvSizeD& resolution, CqvSizeD& frameSizeInches, int& frameCount) const;
    bool sacFramesExceedMaxResolution() const;
    bool sacHolderExceedsMaxResolution(int choice) const;
    // Checks the settings, reports a failed check, then asks for the dialog (in its error state
    // when the check failed).
    void startSACMode();
    // Runs the single-archive dialog modally.
    void showSACDialog(bool error);
    // The single-archive dialog while it runs, else null.
    CqvSACDialog* getSACDialog() const { return mSACDialog; }

public slots:
    void slotOptionsWithSACTab();
    void slotShowSACDialog(bool error);
    void slotSACDialogWillClose(QRect geometry);
    void slotCheckSACFilterSettings(EqvActionCMode cMode, QString frameSettings, EqvActionPosNeg posNegMode,
        bool* isColorModeValid, bool* isPosNegModeValid);
    void slotCalculateSACFileSizePerRun(double* size);
    void slotCheckSACMaxScanResolution(bool* scanResolutionExceeded);
    void slotSACPosNegModeChanged();
    void slotSACScanModeChanged(int index);
    void slotUpdateSACScanFrameParameter();

private:
    // The options' single-archive questions, answered here (set-up).
    void connectSingleArchiveSignals();
    CqvSACDialog* mSACDialog = nullptr;
    // Set while activateFrameFindingAction triggers an entry: the entry prepares the holder only.
    bool mActivatingForSAC = false;
    // ---- print and service commands (qvPreviewUIPrint.cpp, qvPreviewUIServiceCommands.cpp) ----
public:
    // Whether the system has a default printer; tests replace it, null restores the system's answer.
    using DefaultPrinterQuery = std::function<bool()>;
    static void setDefaultPrinterQuery(DefaultPrinterQuery query);
    static bool hasDefaultPrinter();
    // The update dialog for the automatic check's checker, or for a check of its own with null;
    // nothing while the program stays off the internet.
    void showSoftwareUpdateDialog(QObject* checker);
    bool wasJobManagerOpenAtPrint() const { return mJobManagerOpenAtPrint; }
    // The settings report while it is open, else null.
    CqvInfoDialog* getInfoDialog() const;

public slots:
    void slotPaginorToggled(bool visible);
    void slotStartKelvaraApplication();
    void slotVisitSupportPage();
    void slotVisitWebsite();
    void slotVisitMovies();
    void slotAbout();
    void slotIPTCDialog();
    void slotShowInfo();

private slots:
    void slotSupportRequest();
    void slotSoftwareUpdate();
    void slotMakeIPTCVisible(CFH_FileTypes format);
    void slotDeleteInfoDialog();

private:
    // The page of the maker's site at `path`; nothing, and a log line, without an https site.
    void openWebSitePage(const QString& path, const char* caller);
    bool mJobManagerOpenAtPrint = false;
    // Set while the print command waits for the preview to show the whole front frame.
    bool mPrintWaitsForZoom = false;
    // The print command waits for the preview of an image file that has not been read yet.
    bool mPrintWaitsForPreview = false;
    QPointer<QObject> mInfoDialog;
};
