#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvProcessList.h"
#include "Files/qvFileTypes.h"
#include "Image/qvArrayT.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Preview/Bitmaps/qvActionSnapshot.h"
#include "Preview/Drawing/qvPaintBuffer.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Jobs/qvPreviewRotation.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scanner/qvScannerHelper.h"
#include "Jobs/qvRoutewiseData.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtGui/QRegion>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CqvControl;
class CqvFrameEditor;
class CqvMaskCloneTool;
class CqvPreviewActionList;
class CqvPreviewAreaBitmaps;
class CqvPreviewAreaCollect;
class CqvPreviewAreaDisplay;
class CqvPreviewAreaPrescan;
class CqvPreviewAreaNavigator;
class CqvPreviewAreaSettings;
class CqvPreviewAreaStoredPreviews;
class CqvPreviewAreaZoom;
class CqvPreviewAreaHost;
class CqvPreviewManager;
class CqvStatusWidget;
class CqvPreviewWidget;
class CqvXmlElement;
class CqvMaskBase;
class CqvNavigator;
class CqvDensitometer;
class CqvScanFrame;
class CqvPreviewAreaDensitometers;
class CqvPreviewAreaFilterActions;
class CqvPreviewAreaFrameEditor;
class CqvPreviewAreaMarks;
class CqvPreviewAreaGlobalList;
class CqvPreviewAreaHistory;
class CqvPreviewAreaMasks;
class CqvPreviewAreaMouse;
class CqvPreviewAreaPreviewRequests;
class CqvUndoCommand_Base;
class QCursor;
class QWidget;
class QTimer;
class QUndoStack;
enum EqvCMSMonitorMatch : int;
class QColor;
class QPaintDevice;
class QPainter;

// The model behind the preview of a prescan: the scan frames of the current source (one of
// them the front frame the user edits) and a hidden back frame over the whole visible area,
// the geometry of the preview in inches, and the connections between the front frame, its
// processing control and the back frame. The preview widget and the navigator draw what it
// holds; it lives on the main thread and owns its frames.
class CqvPreviewArea : public QObject, public CqvPreviewMouseContext
{
    Q_OBJECT

public:
    using ScanFrames = std::vector<CqvScanFrame*>;

    CqvPreviewArea();
    ~CqvPreviewArea() override;

    CqvPreviewArea(const CqvPreviewArea&) = delete;
    CqvPreviewArea& operator=(const CqvPreviewArea&) = delete;

    // ---- frame list and front-frame connections ----
    // Appends the frame (taken over) and makes it the front frame.
    void addScanFrame(CqvScanFrame* frame, bool silent) override;
    void appendScanFrame(CqvScanFrame* frame, bool silent);
    int activateScanFrame(CqvScanFrame* frame, bool repaint) override;
    // One copy of the template per area, named after the opened image file ("Image" for a scan),
    // numbered " 1", " 2", ... when there are several; a null template only frees the areas.
    void createScanFramesFromFrameFinding(QVector<CqvRotatedRectD>* areas, const CqvScanFrame* templateFrame);
    void connectFrontFrame(bool skipSignals);
    void connectFrontFrameSignals() override;
    void connectToFrontFrame();
    void disconnectFrontFrame();
    void disconnectFromFrontFrame();
    void createBackFrame();
    void deleteBackFrame();
    void connectBackFrameToFrontControl();
    void detachBackFrameFromFrontControl();
    int setHostFormatForAllFrames();
    size_t getScanFrameCount() const override { return mScanFrames.size(); }
    ScanFrames::iterator getScanFramesBegin() { return mScanFrames.begin(); }

    // ---- accessors ----
    CqvScanFrame* getFrontFrame() const override;
    size_t getFrontFrameIndex() const override { return mFrontFrameIndex; }
    CqvScanFrame* getScanFrame(int index) const override;
    size_t indexOfScanFrame(const CqvScanFrame* frame) const override;
    ScanFrames::iterator getScanFrameIterator(int index);
    // The row of the frame's entry in the global frame list: the entry at the frame's position
    // among the current source's entries. -3 while the list switches its source, for a frame
    // of another area and when the source has fewer entries.
    int getGlobalFrameListIndex(const CqvScanFrame* frame) const;
    CqvScanFrame* getBackFrame() const override { return mBackFrame; }

    // ---- the history of the front frame: CqvPreviewAreaHistory ----
    CqvPreviewAreaHistory& history() const { return *mHistory; }
    QString getSourceName() const override { return mSourceName; }
    QString getSourceDirectory() const { return mSourceDirectory; }
    // The scan area, in inches from (0, 0), that the scanner description in the header of a
    // source of the global frame list gives; the zero rectangle without a description.
    CqvRectD getSourceScanArea(int sourceIndex) const;
    CqvScannerHelper& getScannerHelper() { return mScannerHelper; }
    const CqvScannerHelper& getScannerHelper() const { return mScannerHelper; }
    QList<double> getAllowedResolutions() const;
    std::vector<double> getScannerResolutions() const override;
    // The default output resolution of a new frame: the second-highest scanner resolution (the
    // only one when there is one), at most 300 dpi; 300 dpi without a list.
    double getDefaultRes() const override;
    CqvSizeT<int> getInBitmapSize() const override { return mInBitmapSize; }
    void setInBitmapSize(const CqvSizeT<int>& size) { mInBitmapSize = size; }
    // ---- preview bitmaps, their regions and locks: CqvPreviewAreaBitmaps ----
    CqvPreviewAreaBitmaps& bitmaps() const override { return *mBitmaps; }
    CqvPreviewActionList& getPreviewActions() override;
    // A frame's out bitmap: 16-bit RGB of the preview bitmap's size, white (unprocessed)
    // outside image-file mode; null while the preview has no size. Owned by the caller.
    CqvBitmapBase* createFrameOutBitmap() const;

    // ---- receiving the prescan: CqvPreviewAreaPrescan ----
    CqvPreviewAreaPrescan& prescan() const { return *mPrescan; }
    void setADFMode(bool on) { mADFMode = on; }

    // ---- update requests and display collection: CqvPreviewAreaCollect ----
    CqvPreviewAreaCollect& collect() const override { return *mCollect; }

    // ---- auxiliary operations (qvPreviewAreaAuxiliary.cpp) ----
    void storePreviewInZoomCache() override;
    void releaseAllBitmaps();
    // Before another original or source: the preview, its regions, the 100 % view and the
    // display images go, so that nothing of the old one is shown or rendered from.
    void discardPreviewBitmaps();
    // The scan area without a preview, before a new prescan fills it: what the last one left is
    // dropped and the view drawn again empty.
    void showEmptyScanArea();
    void clearImages() override;
    void clearBitmapCacheFrames();
    // The window is going: the active mouse tool and the 100 % view's drag timer stop.
    void stopActivity();
    QImage getDisplayImageCopy() const;

    // ---- defect marking, mask tools and the clone tool: CqvPreviewAreaMasks ----
    CqvPreviewAreaMasks& masks() const override { return *mMasks; }
    // The clone points not painted yet go into the front frame's clone work bitmap and from there
    // into its 100 % bitmap, which the 100 % preview then shows; false when nothing was painted
    // (no stroke points, no front frame or no work bitmap).
    bool applyCloneStrokes() override;

    const SqvPreviewRotation& getPreviewRotation() const override { return mPreviewRotation; }
    int getPreviewQuarterTurns() const { return mPreviewRotation.quarterTurns; }
    bool isPreviewFlippedH() const { return mPreviewRotation.flipH; }
    bool isPreviewFlippedV() const { return mPreviewRotation.flipV; }
    const SqvRoutewiseData& getRoutewiseData() const override { return mRoutewiseData; }
    // The workflow wizard writes its on/off state, source, task and colour mode here; the XML keeps them.
    void setRoutewiseData(const SqvRoutewiseData& data) { mRoutewiseData = data; }
    bool isShowMasks() const override { return mShowMasks; }
    bool isSoftProofShown() const { return mSoftProofShown; }
    // The window's soft-proof action follows, checked or not.
    void setSoftProofShown(bool shown);
    bool isADFMode() const override { return mADFMode; }
    bool isPrescanRunning() const override;
    int getWorkflowMode() const override { return mWorkflowMode; }
    bool isRoutewiseMode() const { return mWorkflowMode == 1; }
    const CqvDockWidgetContainer& getDialogList() const override { return mDialogList; }
    // The window registers its general docks (status, image dimensions) here.
    CqvDockWidgetContainer& getDialogList() { return mDialogList; }
    bool isInitialised() const { return mInitialised; }

    // ---- coordinates, orientation, print queries, areas, zoom, 100 % preview: CqvPreviewAreaZoom ----
    CqvPreviewAreaZoom& zoom() const override { return *mZoom; }

    // ---- the preview manager and the frame editor: CqvPreviewAreaFrameEditor ----
    CqvPreviewAreaFrameEditor& frameEditor() const { return *mFrameEditor; }
    // The editor of the front frame's dimensions; it follows the front frame.
    CqvFrameEditor* getFrameEditor() const override;
    // The manager hears of every finished prescan before the area announces it, and answers
    // what the area asks of it and of its window through `host`; nulls unlink.
    void setPreviewManager(CqvPreviewManager* manager, CqvPreviewAreaHost* host)
    {
        mPreviewManager = manager;
        mHost = host;
    }
    CqvPreviewAreaHost* getHost() const override { return mHost; }
    // The front frame's progress, filter text and clearing reach the status widget (null and
    // anything but a status widget are ignored).
    void connectStatusWidget(QObject* widget);
    CqvPreviewManager* getPreviewManager() const { return mPreviewManager; }
    // Another original: the widget's picture and the back frame belong to the old one.
    void resetForOriginalChange();
    // Deletes every frame and puts one default frame over the scan area, in front.
    void resetToDefaultScanFrames();
    // One frame over the default frame rectangle, in front, and the back frame. Announced, it
    // comes as a new frame (signalNewScanFrameAdded): the window restores its initial docks.
    void addDefaultScanFrames(bool announce = false);
    void deleteAllFrames();
    // Every frame on manual focus at the options' holder focus value.
    void applyHolderFocusPreset();
    // The front frame asks for a Deepstack preview.
    bool isDeepstackPreviewWanted() const;
    // The area's state as its preferences file holds it (the same document its save moments write).
    bool saveFramesToFile(const QString& path) const;
    // Corners cannot be dragged while the wizard runs its fixed-size task and the editor keeps
    // the output width and height fixed.
    bool isFixedFrameSizeLocked() const override;

    // ---- display images and drawing: CqvPreviewAreaDisplay ----
    CqvPreviewAreaDisplay& display() const override { return *mDisplay; }
    void drawScanFrames(bool a, bool b) override;
    // `damage`, where given, gathers the places the overlays drew on.
    void drawOverlays(QImage& image, CqvOverlayDamage* damage = nullptr);
    // The offsets of the infrared channel against the colour channels for the front frame.
    void getIROffsetsForFrontFrame(int& x, int& y, int irWidth, int irHeight) const override;
    // The front frame's mid-tone pipette points in inches, in the gradation's key order: only
    // those set (not the unset (0, 0) and no negative coordinate).
    static QList<CqvPointD> getMidPipPoints(const CqvScanFrame* frame);
    void emitActionToFilter(const QString& controlID, SqvFilterActionRequestCPtr request) override
    {
        emit signalActionToFilter(controlID, request);
    }

    // ---- extreme points, calibration polygon and lights-off image: CqvPreviewAreaMarks ----
    CqvPreviewAreaMarks& marks() const override { return *mMarks; }
    // ---- the navigator: CqvPreviewAreaNavigator ----
    CqvPreviewAreaNavigator& navigator() const override { return *mNavigatorLink; }
    CqvNavigator* getNavigator() const override;

private:
    // The name of the frames that frame finding makes, before their number.
    QString foundFrameBaseName() const;


public:
    // ---- stored previews, preview files and the stored state: CqvPreviewAreaStoredPreviews ----
    CqvPreviewAreaStoredPreviews& storedPreviews() const override { return *mStoredPreviews; }
    // ---- restoring the stored state (qvPreviewAreaRestore.cpp) ----
    // The state of a preview-area file, or of the "Xmp.Velmora.ScanFrames" tag of an image file
    // that keeps it, in place of the current one: rotation, wizard record, dialogs, mask flag
    // and frames. A missing, unreadable or frameless state gives the default frames.
    void loadFromXML(const QString& path);
    // The same from the text of a state; `origin` names it in the log.
    void loadFromXMLText(const QString& text, const QString& origin);
    // Takes the frames over in list order in place of the current ones (null entries are
    // logged and skipped), adjusted to the launcher and the workflow mode; the default frames
    // when the list is empty.
    void restoreScanFrames(const std::vector<CqvScanFrame*>& frames);
    void setPreviewRotation(const SqvPreviewRotation& rotation) { mPreviewRotation = rotation; }
    void setShowMasks(bool show) { mShowMasks = show; }

public slots:
    // The front frame's area turned by a quarter turn, when it stays inside the scan area.
    void slotFlipFrontScanFrameBaseOrientation();

public:
    // The preview bitmaps are made anew at that size (released under the in-bitmap mutex
    // first), then the zoom range follows.
    void resizeInBitmaps(const CqvSizeT<int>& size) override;

private:
    // What a flag change of the display renews: the whole display image.
    void renewDisplayForOrientation();

public slots:
    void slotDrawScanFrames() override { drawScanFrames(false, false); }
    // The monitor's colour matching changed: the whole preview is rendered again.
    void slotCMSMonitorMatchChanged(EqvCMSMonitorMatch monitorMatch);
    void slotSetCalibrationPolygonInches(const CqvPolygonD& polygon) override;
    void slotSetExtremePointInformation(QVector<QPair<double, CqvPointD>> information, bool repaint = true);
    void slotWantExtremePointMarked(bool entry, bool want);
    // Descreening switched on for the front frame prepares its dimensions.
    void slotFrontFrameDescreeningSwitched();

public:
    // The number frame i carries: its entry in the global frame list in the multi-image mode.
    int frameNumber(size_t index) const override;

    // ---- preview widget, keyboard and mouse input: CqvPreviewAreaMouse ----
    CqvPreviewAreaMouse& mouse() const override { return *mMouse; }
    CqvPreviewWidget* getPreviewWidget() const override;
    // The frame of the last plain move; Alt-moves copy its settings.
    void setMoveFrameTrackerState(CqvScanFrame* frame) override { mLastMovedFrame = frame; }
    CqvScanFrame* getLastMovedFrame() const override { return mLastMovedFrame; }
    // A new frame with the current scanner's scan type; owned by the caller, null on failure.
    CqvScanFrame* createScanFrameFromSettingsFile(
        double resolution, const CqvRotatedRectD& area, const QString& name, bool useFrameSettings) override;


    // ---- orientation, fit, soft proof and shown masks (qvPreviewAreaView.cpp) ----
    // Stores the orientation with a half turn folded into both mirrors and shows it; with
    // `transformOut` the display image is renewed for it.
    void applyPreviewRotation(int quarterTurns, bool flipH, bool flipV, bool informNav, bool transformOut);
    void setRotateAndFlipToWidget(bool rotate, bool flipH, bool flipV, bool informNav, bool transformOut);
    // The preview bitmap takes the widget's fitted image size, turned with the display, and is
    // made anew; nothing without a widget.
    void fitInBitmapToWidget() override;
    // Each inverts its flag and checks the action, when given, to match.
    void toggleShowMasks(class QAction* action);
    void toggleSoftProof(class QAction* action);

public slots:
    // ---- the prescan's strips and notices (queued from the prescan process) ----
    void slotInitBitmap(bool wantWhitePreview = false);
    void slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotBitmapComplete();
    void slotPrescanComplete();
    void slotIrBmpAvailable();
    void slotDeepstackedBmpAvailable();
    // A process holds the scanner (true, false), has its data (false, false) or was cancelled
    // (false, true); the source's name is not used.
    void slotNewConnectionState(QString source, bool inUse, bool aborted)
    {
        Q_UNUSED(source);
        emit signalScannerBlocked(inUse, aborted);
    }
    // A frame reports output for a block; the one-argument form names no frame.
    void slotRepaintPreview(CqvRect updateRectPixels) override;
    void slotRepaintPreview(CqvRect updateRectPixels, const CqvScanFrame* scanFrame);
    void slotUpdateNonFrontScanFrames();
    void slotUpdateNonFrontScanFrames(CqvRectD updateRectInches);
    // The current source of the global frame list takes copies of this area's frames.
    void slotUpdateGlobalFrameList();
    // The orientation in which the widget shows the preview.
    void slotSetRotateToWidget(bool rotate);
    void slotSetFlipHToWidget(bool flipH);
    void slotSetFlipVToWidget(bool flipV);

signals:
    void signalInBitmapBlockChanged(CqvRect rect);
    void signalOutBitmapBlockChanged(CqvRectD rectInches);
    void signalOrientationChanged();
    void signalScanFramesAdded();
    void signalScanFramesDeleted();
    void signalScanFramesUpdated();
    void signalFrontProcessListAndFiltersChanged(
        std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filters);
    void signalFrontDeepstackChanged(bool on);
    void signalOutputHistogramChanged(EqvColorMode mode, CqvArray a, CqvArray b, CqvArray c, CqvArray d);
    void signalCancelPreviewScan();
    void signalPrescanComplete();
    void signalPrescanError();
    void signalDimensionsChanged();
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalZoomRangeChanged(double minimum, double maximum);
    void signalZoomScaleChanged(double scale);
    void signalAllowUserInteraction(bool allow);
    void signalActionToFilter(QString controlID, SqvFilterActionRequestCPtr request);
    void signalFrameWithDeepstackActivated();
    void signalFrontFrameChanged(CqvScanFrame* const frame);
    void signalFrontFrameChanged(size_t index);
    void signalScanFrameDeleted(CqvScanFrame* const frame);
    void signalParamsToFilter(QString controlID, CqvParameterSet set);
    void signalParamsToMaskAndLayerWidget(QString controlID, CqvParameterSet set);
    void signalCancelledMaskCreation(QString controlID);
    void signalCancelPrescan();
    void signalStartImmediatePrescan();
    void signalStartImmediatePrescan100();
    void signalPreview100IsMissingIR(bool missing);
    // The 100 % view was left: what was read for it at full size is of no further use.
    void signalPreview100Closed();
    void signalZoomBitmapFound();
    void signalDoGradationDialog(bool a, bool b);
    void signalDoHistogramDialog(bool on);
    void signalDoMidPipDialog(bool on);
    void signalAllMidPipDeleted();
    void signalSetNavigatorExpanded(bool expanded);
    void signalManualFocusPointCancelled();
    void signalManualFocusPointChosen(CqvPointD point);
    void signalFilmstripOffsetPointChosen(CqvPointD point, bool on);
    void signalScannerBlocked(bool blocked, bool b);
    void signalNumberFixedDensitometers(int count);
    void signalSetDensiPoint(int index);
    void signalAddUndoStack(QUndoStack* const stack);
    void signalSetActiveUndoStack(QUndoStack* const stack);
    void signalRemoveUndoStack(QUndoStack* const stack);
    void signalCloseDockWidget(QString name, int level);
    void signalReopenDockWidget(QString name, int level, bool floating);
    void signalEnableMidPip(bool enable);
    void signalNewScanFrameAdded(CqvScanFrame* const frame);
    void signalIptcRequested();
    void signalUnitChanged();
    void signalSetDensiORLabel(QPixmap pixmap);
    void signalRecalculateAutoFocusPosition();
    void signalCurrentSourceChanged(int index);
    void signalUpdateDeepstackAction();
    void signalUpdateTemporaryVisibleAreaInches();
    void signalZRXClosed();

private slots:


private:
    // The reset; the first call also makes the one-time members.
    void init();
    CqvControl* getFrontControl() const;
    // A new frame with the scan type of the current scanner for an area.
    CqvScanFrame* createFrameForCurrentScanner(double resolution, const CqvRotatedRectD& area, const QString& name);

    // Made before the first reset, gone after the last.
    std::unique_ptr<CqvPreviewAreaZoom> mZoom;
    std::unique_ptr<CqvPreviewAreaNavigator> mNavigatorLink;
    std::unique_ptr<CqvPreviewAreaSettings> mSettings;
    std::unique_ptr<CqvPreviewAreaStoredPreviews> mStoredPreviews;
    bool mInitialised = false;
    CqvSizeT<int> mInBitmapSize;
    bool mSoftProofShown = false;
    QString mSourceName;
    QString mSourceDirectory;
    size_t mFrontFrameIndex = 0;
    ScanFrames mScanFrames;
    CqvScanFrame* mLastMovedFrame = nullptr;
    CqvScanFrame* mBackFrame = nullptr;
    std::unique_ptr<CqvPreviewAreaHistory> mHistory;
    std::unique_ptr<CqvPreviewAreaDensitometers> mDensitometers;
    std::unique_ptr<CqvPreviewAreaMasks> mMasks;
    std::unique_ptr<CqvPreviewAreaPreviewRequests> mPreviewRequests;
    std::unique_ptr<CqvPreviewAreaFilterActions> mFilterActions;
    std::unique_ptr<CqvPreviewAreaGlobalList> mGlobalList;
    // Prescan state.
    bool mADFMode = false;
    std::unique_ptr<CqvPreviewAreaBitmaps> mBitmaps;
    std::unique_ptr<CqvPreviewAreaPrescan> mPrescan;
    std::unique_ptr<CqvPreviewAreaCollect> mCollect;
    std::unique_ptr<CqvPreviewAreaDisplay> mDisplay;
    std::unique_ptr<CqvPreviewAreaMarks> mMarks;
    bool mShowMasks = true;
    CqvScannerHelper mScannerHelper;
    CqvDockWidgetContainer mDialogList;
    SqvRoutewiseData mRoutewiseData;
    SqvPreviewRotation mPreviewRotation;
    int mWorkflowMode = 0;
    // Whether the front frame's descreening was on at its last chain change.
    bool mFrontDescreeningOn = false;
    CqvPreviewManager* mPreviewManager = nullptr;
    CqvPreviewAreaHost* mHost = nullptr;
    // The status widget of the preview manager's window; null without one.
    CqvStatusWidget* windowStatusWidget() const;
    std::unique_ptr<CqvPreviewAreaFrameEditor> mFrameEditor;
    std::unique_ptr<CqvPreviewAreaMouse> mMouse;

public:
    // ---- links, flags and frame-wide settings (qvPreviewAreaSettings.cpp) ----
    // With `detach` the widget forgets this area and the area its widget.
    void detachPreviewWidget(bool detach);
    // The folder of the current source ("file:" + path or the scanner's), given to new frames.
    void setSourceDirectory(const QString& path);
    // The manual focus flags, the widget's own image loading and the settings for all frames:
    // CqvPreviewAreaSettings.
    CqvPreviewAreaSettings& settings() const { return *mSettings; }
    // What a process asks of its status receiver when it scans a file through a file-backed
    // scanner (by name: the processes sit below the preview): whether the visible area is other
    // than the whole area, and the bitmap of the "file:" source already read for the preview,
    // now the caller's (null as settings().startWidgetImageLoading gives it). Only a preview
    // that shows all of the file may hand it over: the scanner takes it in place of the whole file.
    Q_INVOKABLE bool areasDiffer() const;
    Q_INVOKABLE CqvBitmapBase* getSourceBitmap(const QString& sourceName);
    // Types 1 to 4 of the pending gradation action are carried out; any other is only cleared.
    void runPendingGradationAction();
    // Frame i moves to position newPositions[i]; nothing unless the vector is a permutation of
    // the frame positions.
    void reorderScanFrames(const QVector<int>& newPositions);
    // The clone tool's source marker for a stamp at `destination` (inches), a circle when asked.
    void showCloneSourceMarker(const CqvPointD& destination, bool circle) override;

    // ---- the global frame list and the light table: CqvPreviewAreaGlobalList ----
    CqvPreviewAreaGlobalList& globalList() const { return *mGlobalList; }
    void requestAllFrameOutputs();

public slots:
    // Every mask name is forgotten and the mask under construction freed; the mask list stays.
    void resetAllMasks();
    // The source's base name, unless the name is empty.
    void slotBaseNameChanged(QString name);
    // The frames of the global list's current source, copied in their order, replace the area's.
    void slotLoadFromGlobalFrameList();

public:
    // ---- front-frame preview requests: CqvPreviewAreaPreviewRequests ----
    CqvPreviewAreaPreviewRequests& previewRequests() const override { return *mPreviewRequests; }
    // In negative mode: the front frame's part of the prescan to the negative filter, once.
    void performTonaquistAutoOnFrontFrame();

    // ---- filter actions, tools and mask naming: CqvPreviewAreaFilterActions ----
    CqvPreviewAreaFilterActions& filterActions() const { return *mFilterActions; }
    void emitParamsToFilter(const QString& controlID, const CqvParameterSet& set) override
    {
        emit signalParamsToFilter(controlID, set);
    }
    // 1 is the Routewise mode, where the 100 % buttons zoom instead.
    void setWorkflowMode(int mode) { mWorkflowMode = mode; }

    // ---- frame list operations (qvPreviewAreaFrameList.cpp) ----
    void duplicateFrontScanFrame();
    // A quarter turn about the centre, only when the turned area stays inside the scan area.
    void turnScanFrameArea(CqvScanFrame* frame);
    // The name, or the first frame's name with the smallest free " (n)", n from 2.
    QString uniqueFrameName(const QString& name) const;
    bool frameNameExists(const QString& name) const;
    size_t scanFramesEnd() const { return mScanFrames.size(); }
    size_t findScanFrame(const CqvScanFrame* frame) const;
    void freeAllFrameBitmaps100();

    // ---- removing frames (qvPreviewAreaRemoval.cpp) ----
    // The one removal step; no signal of its own.
    void removeScanFrame(size_t position, bool releaseMarkers);
    void deleteScanFrame(size_t position);
    void deleteFrontFrame() { deleteScanFrame(mFrontFrameIndex); }
    // Refused for the front frame while its 100 % preview is shown.
    void deleteScanFrameAt(int index);
    void deleteAllScanFrames(bool releaseMarkers);
    void deleteScanFramesInVisibleArea();
    void reduceSourceToFirstFrame(int sourceIndex) override;
    void reloadFromGlobalFrameList() override { slotLoadFromGlobalFrameList(); }
    // The job manager's delete; false when the area went back to its default frames.
    bool deleteGlobalFrameListEntries(QList<int> entries);
    // The (2 radius - 1)-pixel square of the display bitmap centred on the point's pixel; null
    // without a display bitmap. Owned by the caller.
    CqvBitmapBase* cutOutAroundPoint(const CqvPointD& point, int radius) const override;

public slots:
    void slotChangeFrontFrame(int index);
    void slotNextScanFrame();
    void slotPreviousScanFrame();
    // Removes the front frame (its tracker first).
    void slotDeleteFrontScanFrame() override;
    void slotDeleteScanFrameUserInitiated();
    void slotResetAll();
    void slotResetToDefaultScanFrames();
    void slotMaximiseScanframe();
    void slotSetFrontScanFrameAreaInches(CqvRotatedRectD area);
    // In a calibration mode: the front frame's corners in the chart's order for the orientation.
    void slotSetCalibrationPolygonFromFrontFrame();
    void slotFrontFrameColorModeChanged();
    // The front frame's area changed: the cached images, the zoom range and the previews follow.
    void slotFrontFrameDimensionsChanged() override;
    void slotFrontFrameDeepstackChanged(bool on);

private:

    // The masks whose IDs the frame's first QLR and iQLR filters hold, as their masks and as
    // their marker masks.
    static void releaseDefectMarkerMasks(CqvScanFrame* frame);

    // ---- densitometers: CqvPreviewAreaDensitometers ----
public:
    CqvPreviewAreaDensitometers& densitometers() const override { return *mDensitometers; }
    // The last fixed point other than `excluded` whose distance to the point is at most the
    // tolerance (inches); null when none.
    CqvDensitometer* findFixedDensitometerNear(
        const CqvPointD& point, double tolerance, const CqvDensitometer* excluded = nullptr) const override;
    // Every fixed point's marker on the overlay, in list order, the boxes avoiding each other.
    void drawFixedDensitometers(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visible) const;

    // ---- what the zoom asks of the other parts (qvPreviewAreaParts.cpp) ----
    void linkFrameToInBitmapBlocks(CqvScanFrame* frame, bool linked) override;
    QRegion getInBitmapValidRegion() const override;
    bool takesPartInPreview(const CqvScanFrame* frame) const override;
    int getMaxScannerResolution() const override;
    QPair<double, double> getADFResolution() const override;
    void dropOverviewBitmaps() override;
    void setCachedFrameBitmap(bool forBackFrame, CqvBitmapBase* bitmap) override;
    void clearCachedFrameBitmap(bool forBackFrame) override;
    void clearCachedFrontFrameImage() override;
    void startFrontFrameCopy(bool processed) override;
    const CqvBitmapBase* overviewBackFrameBitmapLocked() const override;
    bool loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst) override;
    void keepUnzoomedBitmaps() override;
    void repaintWholePreview() override;
    void processPreview100ForBackFrame() override;
    void updateTonaquistAction() override;
    void requestGradationAction(int type) override;
    void updateOutBitmapDisplayAll() override;
    void slotDynamicCursorConditionsChanged() override;
    QString getFilterActionName() const override;
    int getFilterActionType() const override;
    void clearFilterAction() override;
    const CqvPolygonD& getCalibrationPolygonInches() const override;
    CqvSizeT<int> getWidgetSize() const override;
    QTransform getPreviewTransform() const override;
    void mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers) override;
    void previewWidgetResized() override;
    bool hasNavigator() const override;
    bool isNavigatorInOverviewMode() const override;
    void setNavigatorMode(int mode) override;
    void resetNavigator() override;
    void showNavigatorFrontFrameOverview() override;
    void setNavigatorVisibleAreaCentre(const CqvPointD& centreInches) override;
    void applyNavigatorVisibleArea(bool quickPreview) override;
    void setNavigatorOrientation(bool rotated, bool flipH, bool flipV, double width, double height) override;

    // ---- what the bitmaps, the collection and the stored previews ask (qvPreviewAreaParts.cpp) ----
    QObject& areaObject() override { return *this; }
    bool isPreview100PrescanRunning() const override;
    void updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag) override;
    void emitInBitmapBlockChangedAll() override;
    void collectPreview100Block() override;
    void collectDraggedPreviewBlock() override;
    void setMonitorImageFromOutBitmap(bool errorMarks) override;
    bool hasExtremeMarkLevels() const override;
    void markExtremePoints(CqvBitmapBase* block) const override;
    void updateNavigatorImage(const QPixmap& pixmap, bool drawFrames) override;
    void updateNavigatorHighResolution() override;
    void emitDoGradationDialog(bool a, bool b) override { emit signalDoGradationDialog(a, b); }
    void emitDoHistogramDialog(bool on) override { emit signalDoHistogramDialog(on); }
    void emitInBitmapBlockChanged(const CqvRect& rect) override { emit signalInBitmapBlockChanged(rect); }
    void emitOutBitmapBlockChanged(const CqvRectD& rectInches) override { emit signalOutBitmapBlockChanged(rectInches); }
    void emitPreview100IsMissingIR(bool missing) override { emit signalPreview100IsMissingIR(missing); }
    void emitScanFramesUpdated() override { emit signalScanFramesUpdated(); }
    void emitStartImmediatePrescan() override { emit signalStartImmediatePrescan(); }
    void emitStartImmediatePrescan100() override { emit signalStartImmediatePrescan100(); }
    void emitZoomBitmapFound() override { emit signalZoomBitmapFound(); }

    // ---- what the display, marks, masks and densitometers ask (qvPreviewAreaParts.cpp) ----
    void frameOrientationChanged(const CqvScanFrame* frame) override;
    void connectNavigator(CqvNavigator* navigator) override;
    void connectMovingDensitometer(CqvDensitometer* moving) override;
    void connectFixedDensitometer(CqvDensitometer* densitometer) override;
    QTransform getDisplayTransform(const CqvSizeT<int>& size) const override;
    QTransform getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const override;
    size_t findScanFrameAt(const CqvPointD& point) const override;
    bool isFrontFrameDrawn() const override;
    QString getCurrentMaskName() const override;
    void emitEnableMidPip(bool enable) override { emit signalEnableMidPip(enable); }
    void emitNumberFixedDensitometers(int count) override { emit signalNumberFixedDensitometers(count); }
    void emitSetDensiORLabel(const QPixmap& pixmap) override { emit signalSetDensiORLabel(pixmap); }
    void emitSetDensiPoint(int index) override { emit signalSetDensiPoint(index); }

    // ---- what the input part, its actions and trackers ask (qvPreviewAreaParts.cpp) ----
    CqvScanFrame* getFrameInEditor() const override;
    CqvIptc getScannerIptc() const override;
    bool isManualFocusMode() const override;
    bool isManualFocusPointChosen() const override;
    void resetFilterActionType() override;
    void finishMask(const QString& controlID, int tool, int operation, bool discard) override;
    QString getMaskName(int which) const override;
    bool isCurveEdit() const override;
    void registerFilterAction(const QString& controlID, int type) override;
    void setMaskID(const QString& id) override;
    void emitDoMidPipDialog(bool on) override { emit signalDoMidPipDialog(on); }
    void emitFilmstripOffsetPointChosen(const CqvPointD& point, bool on) override
    {
        emit signalFilmstripOffsetPointChosen(point, on);
    }
    void emitManualFocusPointCancelled() override { emit signalManualFocusPointCancelled(); }
    void emitManualFocusPointChosen(const CqvPointD& point) override { emit signalManualFocusPointChosen(point); }
    void emitParamsToMaskAndLayerWidget(const QString& controlID, const CqvParameterSet& set) override
    {
        emit signalParamsToMaskAndLayerWidget(controlID, set);
    }
};
