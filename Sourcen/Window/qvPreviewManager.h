#pragma once

#include "Control/qvProcessParameters.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Files/qvRenameScheme.h"
#include "Image/qvArrayT.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvRotatedRectD.h"
#include "Scanner/qvScannerBase.h"
#include "Preview/Tools/qvOverviewSettings.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CqvBitmapBase;
class CqvOverviewSettingsDialog;
class CqvOverviewThread;
class CqvIT8Dialog;
class CqvJobManagerUI;
class CqvPCWizard;
class CqvScannerFocusPreviewDialog;
class CqvPrescan;
class CqvPreviewUI;
class CqvPrintLayoutAdapter;
class CqvProcessManager;
class CqvScanFrame;
class CqvFileDialog;
class QAction;
class QDialog;
class QGridLayout;
class QPixmap;
class QSplashScreen;
struct Ui_overviewDialog;
class QTimer;

// The controller of the scanning window: it owns the preview area, turns the user's prescan
// and final-scan requests into prescan and process runs, keeps the scanner description of the
// current source and hands finished frames to the process manager. One object per pass of the
// shell's restart loop; everything runs on the main thread, the runs report back through queued
// connections.
//
// The operating mode (scanner or image files) is fixed for the run before construction
// (NqvSystem::isImageFileMode); sources are "scnr:" device paths or "file:" image paths.
class CqvPreviewManager : public QObject, public CqvPreviewAreaHost
{
    Q_OBJECT

public:
    CqvPreviewManager(const QString& devicePath, bool removeFrameSets, QObject* updateChecker);
    ~CqvPreviewManager() override;

    CqvPreviewManager(const CqvPreviewManager&) = delete;
    CqvPreviewManager& operator=(const CqvPreviewManager&) = delete;

    // ---- construction, state and wiring ----
    // Builds the preview window and wires it to the preview area.
    void showMainUserInterface(QSplashScreen* splash);
    bool isRestartWanted() const { return mRestart; }
    QString getSourcePath() const { return mSourcePath; }
    QString getDevicePath() const { return mDevicePath; }
    CqvPreviewArea& getPreviewArea() { return mPreviewArea; }
    CqvPreviewUI* getPreviewUI() const { return mPreviewUI; }
    // What the preview area asks of the window this manager built.
    bool hasPreviewWindow() const override { return mPreviewUI != nullptr; }
    CqvStatusWidget* getWindowStatusWidget() const override;
    QWidget* getWindowStatusDock() const override;
    QWidget* getWindowToolWindow() const override;
    QAction* findWindowAction(const QString& name) const override;
    bool isPrescanRunning() const override { return mPrescan != nullptr; }
    const CqvBitmapHead& getScannerDescription() const { return mScannerDescription; }
    int getScannerId() const { return mScannerId; }
    CqvProcessManager* getProcessManager() const { return mProcessManager; }
    CqvPrescan* getPrescan() const { return mPrescan; }
    CqvBitmapBase* getPrescanResultBitmap() const { return mPrescanResultBitmap; }
    const SqvScannerCaps& getScannerCaps() const { return mScannerCaps; }

    // The scanner description of the current source for a scan mode (0: the scanner's own).
    void getScannerInfo(CqvBitmapHead& out, int activeScannerMode);
    SqvScannerCaps readScannerCaps();
    // Removes stale temporary bitmap files of this mode from the store's per-user folders.
    bool setupTemp();
    void connectPreviewArea();
    void disconnectPreviewArea();
    // Scanner mode: the frame settings file of the scanner and scan mode into the preview area.
    void loadFrameSettings();
    // Scanner mode: the preview stored for the scanner and its scan mode, else the bare scan area.
    void showStoredPreviewOrEmptyScanArea();
    bool needsIT8Prescan();
    void prescanNextQueuedSource(bool keepHead);
    bool isInfraredWanted(const CqvScanFrame* frame, bool forPreview, bool forFullResolution) const;
    void preparePreview100BitmapsForProcessParameter(const CqvScanFrame* frame, SqvProcessParameters& params);

    // Transfer queue and prescan counter (the overview run fills them).
    QList<int>& transferQueue() { return mTransferQueue; }
    void setTransferRunning(bool running) { mTransferRunning = running; }
    bool isTransferRunning() const { return mTransferRunning; }
    // Scanner mode, a transfer run: the source being prescanned is one of the overview entries
    // queued for the job list, and a further queued source follows it.
    bool isOverviewQueueActive() const override;
    void setPrescanCounter(int total, int current)
    {
        mPrescanCounterTotal = total;
        mPrescanCounterCurrent = current;
    }
    int prescanCounterTotal() const { return mPrescanCounterTotal; }
    int prescanCounterCurrent() const { return mPrescanCounterCurrent; }
    bool isRoughScanAllowed() const { return mRoughScanAllowed; }
    bool isRoughScanStarted() const { return mRoughScanStarted; }
    int getCurrentImageIndex() const { return mCurrentImageIndex; }

    // ---- focus (qvPreviewManagerFocus.cpp) ----
    // Scanners that know their focus range badly get it forced here; other values stay.
    static void validateFocusValues(int scannerId, double& minFocus, double& maxFocus);
    // "MinFocusVal" and "MaxFocusVal" of a parameter set (0 when missing), validated.
    static void readFocusRange(const CqvParameterSet& set, int scannerId, double& minFocus, double& maxFocus);
    // The pixel to focus on in a preview image: where the sharpest ten-pixel run of the row with
    // the most detail begins (green component), or the centre when the image shows too little.
    static QPoint findAutoFocusPixel(const QImage& image);
    // The open focus preview dialog; null while there is none.
    CqvScannerFocusPreviewDialog* getFocusDialog() const;
    int getFeederPageCounter() const { return mFeederPageCounter; }
    void setFeederPageCounter(int counter) { mFeederPageCounter = counter; }
    bool feederRunHasPages() const { return mFeederRunHasPages; }
    void setCalibrationRunning(bool running) { mCalibrationRunning = running; }

    // ---- prescans ----
    // The title of the normal prescan: "3 of 6" while a transfer run counts its sources.
    QString prescanTitle() const;
    // Called by the preview area when a prescan ends, in this order.
    void continueSourceQueue() override;
    void prescanComplete() override;
    // The area showed a stored or cached preview instead of prescanning: an opened source is
    // finished as the end of its prescan would have finished it.
    void previewImageReady() override;
    // After a feeder page's prescan: the page is queued with the feeder frame and counted.
    void doFinalADFScan();
    bool isPrescanFailed() const override { return mPrescanFailed; }
    // The window has been shown once at start.
    bool isUserInterfaceShown() const { return mUserInterfaceShown; }
    // The workflow wizard runs the task that keeps a fixed frame size (its fourth).
    bool isAtRoutewiseFrameStep() const override;

    // ---- source ----
    bool originalChanged(int scanMode);
    // "MaxResAllowed" of a description: no limit when missing, 72 for a negative value.
    static int maxResAllowed(const CqvParameterSet& description);
    // "EffectiveRes" of a description: half the maximum when missing, 72 for a negative value.
    static int effectiveResolution(const CqvParameterSet& description, int maximum);
    // The marks of the resolution control: (effective resolution, maximum resolution) of the
    // current description.
    QPoint getResolutionMarks() const { return mResolutionMarks; }
    bool supportsDeepstackCapability() const;
    void setupImageFileDescription();
    void setInputFileFromSource();
    // The mask list follows a source switch: before it (false) the old source's masks are
    // written to its mask file, after it (true) the new source's are read.
    void switchMaskListToSource(bool switchSource);
    // The source becomes "scnr:Varnel" for the file-import plug-in's own name, else the file.
    void switchToSource(const QString& path);
    // The preview window's choice of a source; `count` is the number of sources chosen.
    void selectSource(int index, int count);
    // The end of an opened file's prescan: the area takes the source's frames.
    void previewImageReadyHDR();
    // When the front frame asks for frame finding on its new preview, the window finds the
    // frames (the slide holder's on a film scanner) and the request is dropped.
    void startRequestedFrameFinding();
    // Scanner mode, a multi-image transfer run: the finished source keeps its preview and the
    // next queued source is prescanned; after the last one the area takes the current source's
    // frames and the run ends.
    void transferNextSource();
    // Opens the image file as a source of the global frame list with the frames stored for it
    // in the preferences folder; `result` receives what of them could not be reproduced. The
    // name of the file's frame settings, empty for a file that does not exist.
    QString loadFrameSettingsForFile(QString& result, const QString& filePath);
    // The window title: the program's name, the file and its place among the sources.
    QString windowTitleText() const;
    std::vector<int> getScanPositions();
    QString getFileNameXML(bool migrate, bool withScanMode);
    static void readIntList(const CqvParameterSet& set, const char* key, std::vector<int>& list);
    static int getMaximumSupportedResolution(CqvParameterSet set);
    // The first index at which the running sum reaches `threshold` of the total; 0 when none.
    static int findRightAreaborder(const CqvArray& array, double threshold);

    // ---- original and film ----
    // The profile selection belongs to a later window: it is reached through a registered
    // function that gets the list (true: the Kodachrome profiles) and returns the chosen
    // profile's path, empty when none was chosen. Without one nothing changes.
    using ProfileAsker = std::function<QString(bool kodachromeList)>;
    static void setProfileAsker(ProfileAsker asker);
    void checkInputProfile(int mode);

    // ---- view ----
    // The options dialog belongs to a later window: a registered function opens it on its
    // colour-management page. Without one the soft proof cannot lead there.
    using PreferencesOpener = std::function<void()>;
    static void setColourPreferencesOpener(PreferencesOpener opener);
    // The window's aspect and the area's orientation; `last` renews the area's display image.
    void applyOrientation(int quarterTurns, bool mirror, bool verticalMirror, bool last) override;

    // ---- zoom ----
    // The zoom buttons step between the whole scan area, the front frame and the front frame's
    // 100 % view.
    enum class EqvZoomStep { None, ToFrontFrame, ShowPreview100, ToWholeArea };
    struct SqvZoomScales
    {
        double current = 0.0;
        // The scale at which the front frame fills the view; 0 without a front frame.
        double frontFrame = 0.0;
        double wholeArea = 0.0;
        bool front100Bitmap = false;
        bool preview100Empty = true;
    };
    static EqvZoomStep chooseZoomStep(const SqvZoomScales& scales, bool wantZoomIn, bool imageBeingLoaded);
    SqvZoomScales currentZoomScales() const;
    // Before a calibration or a source change: the preview goes back to the whole area.
    void zoomOutForCalibration();
    void openFullscreenMode();

    // ---- overview thumbnails ----
    // The offset buttons are named "L<n>" or "R<n>" for thumbnail n (from 1): its index from 0
    // and whether it is an "R" button; false for any other name.
    static bool parseThumbnailOffsetButton(const QString& name, int& index, bool& isRightButton);
    // Thumbnail `index` counted over the overview images' rectangle lists in order, moved one
    // pixel inside its image of `imageWidths`: to the right, else to the left. False when there
    // is no such thumbnail or it is at the image's edge.
    static bool moveThumbnailRect(std::vector<std::vector<CqvRect>>& rects, const std::vector<int>& imageWidths,
        int index, bool toTheRight);
    // The thumbnail's part of its overview image: inside its position rectangle (pixels of the
    // image), the whole image when the rectangle is empty or leaves it.
    static QImage thumbnailPart(const QImage& overview, const QRectF& position);

    // ---- overview scans and the overview dialog (qvPreviewManagerOverview.cpp) ----
    // One image of a multi-image holder: chosen for the job list or not, and its overview
    // thumbnail once the scanner delivered one (null until then).
    struct SqvThumbnailItem
    {
        bool selected = true;
        QImage image;
    };
    // A scanner record tells its first and last thumbnail number; more than this many
    // thumbnails is taken for a broken record.
    static constexpr int kMaxOverviewThumbnails = 9999;
    // last - first + 1, 0 when last < first and at most kMaxOverviewThumbnails (each bound
    // logged).
    static int overviewThumbnailCount(int first, int last);
    // The thumbnail size for a thumbnail aspect (width / height) and multi-image type, and the
    // number of grid columns.
    static QSize overviewThumbnailSize(double aspect, int multiImageType, int& columns);
    // Selects the items that the magazine settings' scan mode covers; false (nothing changed)
    // for an unknown scan mode.
    static bool selectMagazineItems(std::vector<SqvThumbnailItem>& items, const SqvOverviewSettings& settings);
    const std::vector<SqvThumbnailItem>& thumbnailItems() const { return mThumbnailItems; }
    SqvOverviewSettings& magazineSettings() { return mMagazineSettings; }
    // The open overview dialog; null while there is none.
    QDialog* getOverviewDialog() const;
    QGridLayout* getThumbnailGrid() const;
    int getOverviewColumns() const { return mOverviewColumns; }
    QSize getThumbnailSize() const { return mThumbnailSize; }
    CqvOverviewThread* getOverviewThread() const { return mOverviewThread; }
    bool isOverviewCancelled() const { return mOverviewCancel.load(); }
    // A copy of the overview images and position rectangles delivered so far.
    QList<QImage> overviewImages() const;
    QList<QRectF> thumbnailPositionRects() const;
    // Another holder was inserted: the open dialog goes.
    void deleteOverviewDialogLater();
    // Reads the scanner's capabilities and builds the overview dialog with its grid and
    // connections, without running it; false (after the warning) when the scanner has no overview.
    bool openOverviewDialog();
    void initThumbnailItems(int first, int last);
    void clearGridLayout();
    void sendMagazinePosition();
    void resizeOverviewDialog(int rows, int columns, int lastRowCells, int width, int height);

    // ---- print layout ----
    // The print layout's adapter, owned by the window; null while there is none.
    void setPrintLayoutAdapter(CqvPrintLayoutAdapter* adapter) { mPrintLayoutAdapter = adapter; }
    // Converts a thumbnail-sized bitmap in place for display: the negative conversion in
    // negative mode, else the display gamma.
    void convertBitmapPosNeg(CqvBitmapBase* bitmap);
    // The same for an overview image; a pixmap that cannot be converted keeps its image.
    void convertPixmapPosNeg(QPixmap* pixmap);
    // Scanner mode after a transfer prescan: the preview becomes the current source's thumbnail.
    void storeSourcePreview();

    // ---- jobs and preference files ----
    // Keeps the 20 newest preference files and the 20 newest previews.
    void pruneOldPreferenceFiles();
    // Image-file mode at start-up: offers the newest saved job, then opens a single source.
    void offerLastSavedJob();
    bool isScannerConnected();

    // ---- final scans ----
    bool confirmPhotoshopScan(int mode);
    void startProcessing(int mode);
    SqvProcessParameters createParams(const CqvScanFrame* frame);
    bool processScanFrame(const CqvScanFrame* scanFrame, bool batch, bool replaceQueued);
    // The single final scan of the front frame; while it runs the preview area keeps the
    // widget's bitmap of the file out of any prescan (the widget image-file bypass).
    bool processSingleFinalScan();
    // The end of a single final scan lifts the bypass; a same-file batch keeps it to its end.
    void slotEndFinalScanBypass();
    bool processParams(const SqvProcessParameters& parameters, const CqvScanFrame* frame, bool batch,
        bool replaceQueued);
    bool isFrameWithinScanLimit(const CqvScanFrame* frame) const;
    CqvScanFrame* findInvalidOutputFrame(bool* directoryInvalid);
    int checkSaveDialogResult(int result, const QString& folder);
    QString getOutputFolder() const { return mOutputFolder; }
    std::shared_ptr<CqvRenameScheme> getRenameSettings() const { return mRenameSettings; }
    int getLastProcessMode() const { return mLastProcessMode; }
    // The job manager asked for a pause and has not continued or stopped since.
    bool isProcessingPaused() const override { return mJobManagerPaused; }
    // Forgets a pause or stop of the job manager's processing.
    void clearJobMgrProcessingState()
    {
        mJobManagerPaused = false;
        mJobManagerStopped = false;
        mPauseReached = false;
    }
    // Tests and the later window may look at the save dialog while it runs modally.
    using SaveDialogHook = std::function<void(CqvFileDialog& dialog)>;
    static void setSaveDialogHook(SaveDialogHook hook);

    // ---- image files ----
    // Mode 1: the current source; mode 2: every source of the frame list.
    bool sourceFilesExist(int mode);
    void startVarnelProcessing(int mode);
    // Ends the same-file batch's hold on the process manager; the window calls it when the
    // user cancels all processing.
    void disconnectBatchSignals();

    // ---- IT8 calibration requests (qvPreviewManagerCalibration.cpp) ----
    // The calibration dialog's sequence and this manager and its preview area are wired to each
    // other: prescans, bitmap, result dialog, found target, Stop and the Kodachrome switch.
    // The manager serves the dialog while it lives.
    void connectIT8Dialog(CqvIT8Dialog* dialog);
    CqvIT8Dialog* getIT8Dialog() const;

    // ---- printer calibration (qvPreviewManagerPrinterCalibration.cpp) ----
    // Before a printer calibration run: a front frame, the area's printer calibration display
    // and the calibration polygon from the front frame. The wizard calls it by name.
    Q_INVOKABLE void prepareCalibrationPreview();

    // ---- calibration runs and the search for their target (qvPreviewManagerIT8.cpp) ----
    // The ICC profile name of an IT8 calibration: "QV_", the scan-mode letter and the scanner's
    // make and model or the image file's name in brackets, ".icc". Always one plain file name.
    QString generateIT8ICCName() const;
    static QString it8ICCName(int scanMode, const QString& source, const QString& make, const QString& model);
    bool isCalibrationRunning() const { return mCalibrationRunning; }
    bool isPrinterCalibrationRunning() const { return mPrinterCalibrationRunning; }
    // From the start of an IT8 calibration until it has finished.
    bool isIT8CalibrationRunning() const { return mCalibrationRunning && !mPrinterCalibrationRunning; }
    // A holder-based search for a calibration target runs; its result comes to
    // slotIT8FrameFindingFinished.
    bool isIT8FrameFinding() const { return mIT8FrameFinding; }
    // Target rectangles (inches) not yet offered to the calibration.
    const QList<CqvRotatedRectD>& getFoundFrames() const { return mFoundFrames; }
    CqvPCWizard* getPCWizard() const;
    // The calibration's own front frame goes; the user's frames stay.
    void deleteIT8FrontFrame();
    // The target search on the whole preview without a film holder.
    void findAutoFramesFree();
    // The next found rectangle inside the scan area becomes the front frame's area; false when
    // none is left or there is no front frame.
    bool useNextFoundFrame();

    // ---- scanner operations: calibration, holder check, film transport
    // (qvPreviewManagerScannerOps.cpp) ----
    // Scanners whose holder can be swapped are asked for it every 2 s; others never.
    void startHolderCheckTimer();
    bool hasHolderCheckTimer() const { return mHolderCheckTimer != nullptr; }
    // Set when a check found no holder: the overview counts the images again.
    bool isHolderAbsent() const { return mHolderAbsent; }
    void setHolderAbsent(bool absent) { mHolderAbsent = absent; }
    bool isCalibrationInProgress() const { return mCalibrationInProgress; }
    // Images in the holder; 100 asks the scanner again.
    int getImageCount() const { return mImageCount; }
    void setImageCount(int count) { mImageCount = count; }

signals:
    // The bitmap to measure: origin in inches of its top-left pixel, the measuring rectangle and
    // the target polygon in its pixels, its pixels per inch, transparency.
    void signalPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency);
    void signalCalibrationPrescanOmitted();
    void signalEnableOverviewButtons(bool enable);
    void signalProcessParamsReady(SqvProcessParameters* parameters, size_t address);
    void signalUpdateDeepstackAction();
    void signalErrorOccured();
    void signalCurrentChangedIT8GFL(int index);
    void signalFindFrameComplete(bool isSuccessful, int nrFrames);
    void signalClearStyleSheets(QString styleSheet);

public slots:
    void slotProcess(QAction* scanAction, bool fromJobManager = false);
    void slotProcessVarnel(QAction* scanAction, bool fromJobManager = false);
    void slotProcessSameFileBatch();
    void slotProcessingPaused();
    void slotStartPrescan();
    void slotStartPrescan100(bool wantToSkipExpOne = false);
    void slotStartIRPrescan100(bool enforceScan = false);
    void slotStartPrescanSwitch();
    bool slotStartDeepstackPrescanIfWanted();
    void slotCancelPrescan();
    // One page of a document-feeder run, and the end of the run.
    void slotStartPrescanForADF();
    void slotCancelADFWithPrescan();
    // The feeder run over the job list's sources: one position per call, each finished scan
    // calls again.
    void slotAdfWithFrameFindingGFL();
    void slotAllowRoughscan() { mRoughScanAllowed = true; }
    void slotComputeRoughscan();
    // The rough scan for Auto Exposure: one overview pass of the current image's position.
    void startRoughscanOperation();
    // The update check started before this manager answered: an update found opens the
    // window's update dialog; the checker then goes.
    void slotAutomaticUpdateAnswer();
    // The options dialog's help buttons: the tutorial movie of that key.
    void slotOptionsMovieRequested(QString movieName);
    void slotIntroVideoShown() { mIntroMovie = false; }
    void slotShowAndRaiseApplication();
    void slotSavePreviewAreaPrefs();
    // After a scan: the preview area's state with copies of its frames, into the same file (or,
    // for a stored raw scan, into the source file's own tag).
    void slotSavePreviewAreaStateAfterScan();
    void slotJobMgrProcessingStopped();
    void slotJobMgrProcessingPaused();
    void slotCreateProcessParams(size_t address);
    void slotDisplayScannerWarnings(QString message);
    void slotCurrentSourceChangedGFL(int indexOfImageToLoad);
    void slotOpen(int indexOfImageToLoad);
    void slotAdjustWindowTitleGFL();
    double computeColorBalance(CqvBitmapBase* imagePtr);
    void slotPaginor();
    void slotOriginalChanged(QAction* originalAction = nullptr);
    void slotPosNegChanged(QAction* posNegAction);
    void slotTriggerKodachrome();
    // Multiple exposure of the front frame on or off; switched on, a missing Deepstack preview
    // is offered as a new prescan.
    void slotSwitchDeepstack(QAction* deepstackAction);
    // The front frame takes the colour mode, bit depth, RIR mode and infrared flag that the
    // action's scanner colour mode stands for.
    void slotScanTypeChanged(QAction* scanTypeAction);
    // Image automatics of the action (else of the tool bar's automatics button) on the front
    // frame; type 3 or the Alt key resets them.
    void slotAutoPip(QAction* autoAction = nullptr);
    void slotManPip(QAction* manPipAction);
    void slotAutoFrameInsetUpdate();
    // The light table gave an image file a new name: the job list, its preference file and,
    // for the open file, the source follow.
    void slotFileRenamedInZRX(QString oldFileName, QString newFileName, bool withHDRRawInformation);
    // Turns (3 left, 4 right) or mirrors (1 across, 2 top to bottom) the shown preview; the
    // current source keeps the orientation.
    void slotOrientationPreview(QAction* orientationAction);
    // The preview is fitted to the window anew unless it is zoomed in.
    void slotPreviewDimensionsChanged();
    // Soft proof on or off; when the colour settings do not allow one, a dialog offers the
    // preferences and the toggle is tried again when they close.
    void slotToggleSoftProof();
    void slotToggleShowMasks();
    void slotCancelActiveTool();
    // The action's value: a scale above 0, -1 zoom in, -2 zoom out; any other value nothing.
    void slotZoom(QAction* zoomAction);
    void slotZoom(bool wantZoomIn, bool imageBeingLoaded = false);
    // False when the scale needs a new prescan.
    bool slotSetZoomScale(double scale);
    void slotZoomRangeChanged(double minScale, double maxScale);
    void slotZoomScaleChanged(double scale);
    // The offset buttons of the overview thumbnails.
    void slotMoveCurrentImage();
    // The overview dialog and its thumbnails.
    void slotOverview();
    void slotGetOverviewThumbnails();
    void slotUpdateOverview();
    void slotHandleOverviewStatusMessages(int code, QString text);
    void slotCancelThumbnailScan();
    void slotDeleteOverviewThread();
    void slotWaitForThumbnailScan();
    void slotOverviewSettings();
    void slotUpdateOverviewSettings();
    void slotSendThumbPosRectsToScanner();
    void slotOverviewToGlobalFrameList();
    void slotSetCurrentImageIndex(bool status);
    void slotEmitButtonEnablingSignal();
    // The overview dialog was accepted: the current image is prescanned.
    void slotDoPrescanOfSelectedThumnail();
    // The IT8 calibration's requests.
    void slotPrescanPreviewCalibration();
    void slotPrescanZoomCalibration();
    void slotGetBitmap();
    void slotShowDeltaEDialog(QPair<double, int> result);
    // Calibration runs: the action's data is the IT8 mode (1 to 3, else 1).
    void slotIT8Calibration(QAction* triggeredAction = nullptr);
    void slotStartPrinterCalibration();
    void slotCalibrationHasFinished();
    void slotFindFrame();
    void slotIT8FrameFindingFinished(QVector<CqvRotatedRectD> detectedRects);
    void slotAutomaticCBWanted();
    // Scanner operations.
    void slotCalibrate();
    void slotFailedCalibration();
    void slotCalibrationFinished();
    void slotCheckHolderChanged();
    void slotEjectFilm();
    void slotLoadFilm();
    void slotLoadPreviousFilm();
    void slotSetFilmstripOffset();
    void slotCorrectFilmstripOffset(CqvPointD pointInches, bool moveLeft);
    void slotAskForAnalogGainPrescan();
    // Focus modes and the focus preview dialog.
    void slotSwitchOffAutoFocus();
    void slotSetAutoFocusMode();
    void slotSetFixedFocusMode();
    void slotPickAutoFocusPos();
    void slotSearchAndSetAutoFocusPos();
    void slotPickManualFocusPos();
    void slotManualFocusDialog(CqvPointD point);
    void slotManualFocusCancelled();
    void slotManualFocusDialogEnded();

private slots:
    void slotPrintLayoutScansReady();
    // The 100 % view's end: its prescan's result, the frame's region at full size, is let go
    // unless a calibration reads it (see dropPrescanResultUnlessCalibrating).
    void slotPreview100Closed();
    void slotPrintLayoutScansCancelled();
    // The running prescan reported a scanner or reader error: it ends as a finished one
    // does, and an image file that could not be read is dropped and named to the user.
    void slotPrescanFailed(const QString& reason);

private:
    // The running prescan failed for `reason` (the reader's or the scanner's words): it ends
    // as a cancelled one does, and an image file being opened is dropped and named with it.
    void failPrescan(const QString& reason);
    friend class CqvPreviewManagerTestAccess;

    // The scan rectangle, pixel size and shared fields of a normal or feeder prescan.
    void fillPrescanParameters(SqvPrescanParameters& parameters, bool forPreview100, int factor);
    // The file bitmap that the light table's hi-res preview read already, handed to the prescan;
    // false when there is none to take.
    bool supplyLoadedFileBitmap(SqvPrescanParameters& parameters);
    // The maximum exposure of a Deepstack preview from the description; 0 when none applies.
    double deepstackExposure(const char* slotName) const;
    void connectPrescan(bool withProgress);
    // Lets the prescan's result go unless a calibration runs: a 100 % prescan's result is the
    // frame's region at full size (a whole picture's worth when the frame covers it), which the
    // frame's own 100 % bitmap holds as well; only a calibration's bitmap request reads it, and
    // without it that request takes the preview.
    void dropPrescanResultUnlessCalibrating();
    // The frame settings file of the current scanner and source, or empty where nothing is to
    // be stored (before the window is shown, without a current image file, for a file that
    // could not be read).
    QString previewAreaPrefsPath();
    // The window's busy state for a prescan, with the light-table command: shut while a picture
    // loads; open again at the end unless a processing run that is not paused holds it shut.
    void showPrescanRunning(bool running);
    // The light-table command of the job manager's run control: open while the run is paused or
    // stopped (and no picture loads), shut again when the paused run goes on.
    void setLightTableActionForJobRun(bool runGoesOn);
    // The preview area's focus signals; made again whenever the area's connections are renewed.
    void connectFocusSignals();
    void showScannerWarning(const QString& title, const QString& text, const QString& informativeText);
    void showInvalidOutputWarning(const CqvScanFrame* frame, bool directoryInvalid);
    void saveSettingsOfRun();
    // The window's own settings, the options and the workflow wizard's options, stored when a
    // scan starts.
    void storeWindowAndOptions();
    bool runSaveDialog(const std::vector<CqvScanFrame*>& range, bool withExampleName);
    void nameFramesOfRun(const std::vector<CqvScanFrame*>& range, int mode);
    // Mode 3: one scan of the front frame, or of each position's source, per feeder position.
    bool startFeederRun(CqvScanFrame* first);
    // The previous feeder frame goes when it was the manager's own.
    void setFeederFrame(CqvScanFrame* frame, bool owned);
    void nameJobsOfImageFileRun();
    void showMissingFilesError(int mode);
    void leaveSourceChange();
    // The end of the prescan of an image file that could not be read (continueSourceQueue):
    // the file leaves the frame list and the source before it is current again.
    void dropUnreadableImageFile();
    // The file and the reason told to the user, then the file before it opened again. A file
    // whose opening the bitmap store refused room for (`refusal`, the store's words) is told
    // as too large for the folder of temporary files instead, in the same one box.
    void reportUnreadableImageFile(
        const QString& source, const QString& reason, const QString& previous, const QString& refusal = QString());
    // A multi-image holder's sources, their previews and thumbnails go (eject, new original).
    void resetMultiImageSources();
    // While the workflow wizard runs, the window is told that a change may move it on.
    void moveWizardOn();
    // The area's front-frame changes reach the window again, starting with the current one.
    void reconnectFrontFrameToWindow();
    // The window's preview aspect for the shown area (inches) turned by the quarter turns.
    void showPreviewAspect(int quarterTurns, const CqvRectD& shown);
    void trackEntriesOfProcesses();
    // The window's job manager, null while it is closed or without a window.
    CqvJobManagerUI* jobManagerWindow() const;
    bool isRangeRunning() const;
    QWidget* messageParent() const;
    // A temporary file the bitmap store refused for `picture`: the user is told once for each.
    // While the picture is being opened the refusal waits for the opening's end: when the
    // opening fails, its one box tells the refusal (takeHeldRefusal), else it is told then.
    void tellRefusedStorage(const QString& picture, const QString& text);
    // The refusal held back for the opening of `source` ("file:" path), taken; empty when none.
    QString takeHeldRefusal(const QString& source);
    // A refusal still held back is told now.
    void tellHeldRefusal();
    // Both calibration starts: zoomed out, the window's calibration state and the run's own
    // front frame on the front frame's area.
    void enterCalibrationState(bool printer);
    // Takes the next found rectangle and reports the search's end to the calibration.
    void reportFoundFrame();
    // The holder-based result after the pause the film scanner needs.
    void takeHolderResult(const QVector<CqvRotatedRectD>& rects);
    // Overview: the picture of thumbnail `index` (the job list's, else the overview's, else
    // none), the grid of that many cells, the count asked anew and the last thumbnail number.
    QImage thumbnailIconImage(int index);
    static void setThumbnailIcon(class QPushButton* button, const QImage& image);
    void buildThumbnailGrid(int cells);
    void askImageCountAgain();
    int overviewLastThumbnail(const SqvScannerCaps& caps) const;
    // A strip or slide holder counts its images itself: the last feeder position is that count,
    // asked of the scanner while the start value stands; else `last` as it is.
    int feederLastPosition(int last);
    // Cancels a running overview thread, waits for it and deletes it.
    void stopOverviewThread();
    // Empties the overview images and rectangles and makes the overview thread for the
    // thumbnail items (one position each); not started.
    CqvOverviewThread* newOverviewThread();
    // A new scanner object for the device; null when the scanner list has none.
    std::unique_ptr<CqvScannerBase> deviceScanner() const;
    // A prescan, final scan, calibration or overview holds the scanner.
    bool isScannerOccupied() const;
    void promptForCalibration();
    // Before the manager goes: its calibration threads have ended.
    void waitForScannerOperations();
    // The calibration prompt's re-reads once its box has closed and a second has passed.
    void recheckHolderForCalibration();
    // A holder other than the last one: the window closes for the restart loop.
    void restartForNewHolder();

    bool mRestart = false;
    QString mSourcePath;
    std::atomic<bool> mOverviewCancel {false};
    bool mUserInterfaceShown = false;
    bool mRoughScanAllowed = false;
    bool mRoughScanStarted = false;
    QString mDevicePath;
    CqvBitmapHead mScannerDescription;
    // What the opened file's description says of the file that its preview does not show (a
    // channel that is not read); told in the status panel once the file's prescan is done.
    QString mSourceNotice;
    QString mSourceNoticeDetail;
    QPoint mResolutionMarks;
    int mScannerId = 0;
    CqvPreviewArea mPreviewArea;
    CqvPreviewUI* mPreviewUI = nullptr;
    bool mCalibrationRunning = false;
    CqvBitmapBase* mPrescanResultBitmap = nullptr;
    CqvPrescan* mPrescan = nullptr;
    CqvProcessManager* mProcessManager = nullptr;
    SqvScannerCaps mScannerCaps;
    SqvScannerCaps mLastHolderCaps;
    QList<int> mTransferQueue;
    bool mTransferRunning = false;
    int mSavedImageIndex = 0;
    int mCurrentImageIndex = 1;
    bool mFeederRunHasPages = false;
    int mImageCount = 100;
    int mFeederPageCounter = 0;
    // The frame of a feeder run; the manager's own only while the job list has no source.
    CqvScanFrame* mFeederFrame = nullptr;
    bool mFeederFrameOwned = false;
    int mPrescanCounterTotal = 0;
    int mPrescanCounterCurrent = 0;
    bool mJobManagerStopped = false;
    bool mJobManagerPaused = false;
    // The process manager has stopped between processes for the pause.
    bool mPauseReached = false;
    bool mFromJobManager = false;
    bool mPrescanFailed = false;
    // The image file whose prescan failed, from the failure until the source before it is
    // open again; the source that was open when the file was opened.
    QString mUnreadableSource;
    QString mSourceBeforeOpen;
    // The pictures whose refused temporary file the user has been told of.
    QSet<QString> mToldRefusals;
    // The first refusal while a picture was being opened: the picture's name and the store's text.
    QString mHeldRefusalPicture;
    QString mHeldRefusal;
    bool mIntroMovie = false;
    QObject* mUpdateChecker = nullptr;
    // Final scans.
    int mLastProcessMode = 0;
    int mStartImageIndex = 1;
    QString mOutputFolder;
    std::shared_ptr<CqvRenameScheme> mRenameSettings;
    // Set while a same-file batch holds its two connections to the process manager.
    bool mSameFileBatchConnected = false;
    CqvPrintLayoutAdapter* mPrintLayoutAdapter = nullptr;
    // The calibration dialog served; it is deleted by whoever ends the calibration.
    QPointer<CqvIT8Dialog> mIT8Dialog;
    bool mPrinterCalibrationRunning = false;
    QPointer<CqvPCWizard> mPCWizard;
    QPointer<CqvScannerFocusPreviewDialog> mFocusDialog;
    QList<CqvRotatedRectD> mFoundFrames;
    // Job-list entries of a three-slide target run, the current one first.
    std::vector<int> mCalibrationSources;
    bool mIT8FrameFinding = false;
    // Overview scans. The thread appends to the images and rectangles under the mutex.
    std::vector<SqvThumbnailItem> mThumbnailItems;
    // One (empty) position per thumbnail, for the scanner.
    QList<QRectF> mThumbnailPositions;
    QList<QImage> mOverviewImages;
    QList<QRectF> mThumbPosRects;
    mutable QMutex mOverviewMutex;
    QSize mThumbnailSize;
    int mOverviewColumns = 6;
    int mOverviewMultiImageType = 0;
    // Whether the last transferred thumbnail was wider than high.
    bool mLandscapeThumbnail = false;
    CqvOverviewThread* mOverviewThread = nullptr;
    QPointer<QDialog> mOverviewDialog;
    std::unique_ptr<Ui_overviewDialog> mOverviewForm;
    // A magazine of 100 slides, scanned from its first.
    SqvOverviewSettings mMagazineSettings {1, 100, false, 100, 1, QString(), 1};
    QPointer<CqvOverviewSettingsDialog> mOverviewSettingsDialog;
    // Holder check and CCD calibration; mLastHolderCaps is the last record that had a holder.
    SqvScannerCaps mLastHolderStatus;
    bool mHolderAbsent = true;
    bool mCalibrationRequired = true;
    bool mCalibrationInProgress = false;
    QTimer* mHolderCheckTimer = nullptr;
};
