#pragma once

#include "Base/qvParameterSet.h"
#include "Colour/qvProfileBase.h"
#include "Control/qvProcessList.h"
#include "Files/qvFileTypes.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Options/qvFilterOptionsTypes.h"
#include "Options/qvFocusInfo.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scan/qvScanDimensions.h"
#include "Scan/qvScanFrameBitmaps.h"
#include "Scan/qvScanFrameGeometry.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrameWorkThread.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QReadWriteLock>
#include <QtGui/QRegion>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <functional>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QUndoStack>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CqvBaseDockWidget;
class CqvControl;
class CqvDockWidget;
class CqvFilterBase;
class CqvScannerHelper;
class CqvUndoCommand_Base;
class CqvImageAutomaticsCalculator;
class CqvScanFrameWorkBitmapThread;
class CqvXmlElement;
class CqvPreviewArea;
class CqvScanFrame;
class CqvScanFrameBinding;
class CqvScanFrameDocks;
class CqvScanFrameFilters;
class CqvScanFramePreviewArea;
class CqvScanFrameScanType;
class CqvScanFrameThumbnails;
class CqvScanFrameUpdateQueue;
class CqvScanFrameUndo;

using CqvExtremePointInformation = QVector<QPair<double, CqvPointD>>;

// What copySettingsFrom takes from the other frame; a fresh record copies the output settings,
// resolution, folder and scan type but not the name or the automatic pipette.
struct SqvCopySettingsOptions
{
    // When not 0 the target takes this film type.
    int filmType = 0;
    // IPTC, locks, image format, flips, rotation and the three switches below.
    bool copyOutputSettings = true;
    bool copyResolution = true;
    bool copyDirectory = true;
    bool copyName = false;
    // Colour mode and bit depth; a colour-mode change also forces the whole filter copy.
    bool copyScanType = true;
    bool copyAutoPipette = false;
    bool autoFrameADF = false;
    // Filter keys (0 to 17) copied one by one when the whole lists are not.
    std::list<int> filterSelection;
};

// One rectangular, possibly rotated area of the original with everything needed to scan,
// process and save it: the area in inches, the output settings, the scan type, the link to its
// processing control (by ID in the task control), its scan bitmaps and its dock dialogs.
//
// The frame lives on the main thread; its setters emit their change signals only when the
// value really changes (exact comparison). Control and worker threads read its bitmaps, each
// under its own read-write lock, and reach it through queued connections.
class CqvScanFrame : public QObject
{
    Q_OBJECT

public:
    // Family IDs of the layer-activity vectors.
    static constexpr const char* kDummyFrameName = "QV_Scanframe_Dummy";

    CqvScanFrame();
    // A frame without Qt parent over `area` (in RIR mode its bounding rectangle, unrotated);
    // no signal is emitted.
    CqvScanFrame(double resolution, const CqvRotatedRectD& area, const CqvScanFrameInfo& info,
        const QString& name, const QString& directory);
    // A copy with the source's Qt parent: settings, flags and dock states, never the control,
    // the history or the full-area result; with `withBitmaps` clones of the bitmaps.
    CqvScanFrame(const CqvScanFrame& source, bool withBitmaps);
    ~CqvScanFrame() override;

    CqvScanFrame(const CqvScanFrame&) = delete;
    CqvScanFrame& operator=(const CqvScanFrame&) = delete;

    // A copy owned by the caller, bound to a new control that holds the source's lists.
    static CqvScanFrame* createCopy(const CqvScanFrame& source, bool copyDocks);
    static CqvScanFrame* createCopyWithBitmaps(const CqvScanFrame& source);
    // A new frame bound to a new control with the default processing of `info`, its focus
    // preset and the dialog states of its active filters; owned by the caller.
    static CqvScanFrame* createFromSettingsFile(double resolution, const CqvRotatedRectD& area,
        const QString& name, const CqvScanFrameInfo& info, bool useFrameSettings);

    // Identity and output.
    const QString& getName() const { return mName; }
    void setName(const QString& name);
    void setNameSilently(const QString& name) { mName = name; }
    const QString& getDirectory() const { return mDirectory; }
    void setDirectory(const QString& directory);
    const QString& getDefaultDirectory() const { return mDefaultDirectory; }
    const QString& getInputFileName() const { return mInputFileName; }
    void setInputFileName(const QString& fileName);
    CFH_FileTypes getImageFormat() const { return mImageFormat; }
    void setImageFormat(CFH_FileTypes format) { slotSetImageFormat(format); }
    int getDockScrollPosition() const { return mDockScrollPosition; }
    void setDockScrollPosition(int position) { mDockScrollPosition = position; }
    bool isPrintLayoutFrame() const { return mPrintLayoutFrame; }
    void setPrintLayoutFrame(bool on) { mPrintLayoutFrame = on; }
    bool isRoutewiseFrame() const { return mRoutewiseFrame; }
    void setRoutewiseFrame(bool on) { mRoutewiseFrame = on; }
    bool getAutoFrameADF() const { return mAutoFrameADF; }
    void setAutoFrameADF(bool on) { mAutoFrameADF = on; }
    // Set on a frame made from a stored frame setting: frames found on the preview then take
    // this frame's settings instead of the setting chosen for new frames.
    bool getFrameSettingFlag() const { return mFrameSettingFlag; }
    void setFrameSettingFlag(bool on) { mFrameSettingFlag = on; }
    // Marks a frame that belongs to no preview and that new frames are copied from.
    int getTemplateMarker() const { return mTemplateMarker; }
    void setTemplateMarker(int marker) { mTemplateMarker = quint8(marker); }
    // The frame's parameter record taken anew from its current state.
    void refreshParameterSet() { mFrameParameters = getParameter(); }
    const CqvParameterSet& getParameterSet() const { return mFrameParameters; }
    // Asks for the frame's output again over the part of its rectangle that the preview holds
    // scan data for; nothing without a preview area or when that part is empty.
    void updateRegion();
    const CqvIptc& getIptc() const { return mIptc; }
    void setIptc(const CqvIptc& iptc) { mIptc = iptc; }
    const QIcon& getAutoAdjustIcon() const { return mAutoAdjustIcon; }
    void setAutoAdjustIcon(const QIcon& icon) { mAutoAdjustIcon = icon; }
    const QString& getAutoAdjustLabel() const { return mAutoAdjustLabel; }
    void setAutoAdjustLabel(const QString& label) { mAutoAdjustLabel = label; }
    const QImage& getThumbnail() const { return mThumbnail; }
    void setThumbnail(const QImage& image) { mThumbnail = image; }

    // ---- geometry and resolution: CqvScanFrameGeometry ----
    CqvScanFrameGeometry& geometry() const { return *mGeometry; }
    double getOutResDPI() const { return mGeometry->getOutResDPI(); }
    void setOutResDPI(double res, bool flag) { mGeometry->setOutResDPI(res, flag); }
    const CqvRotatedRectD& getAreaInches() const { return mGeometry->getAreaInches(); }
    void setAreaInches(const CqvRotatedRectD& area) { mGeometry->setAreaInches(area); }
    const CqvSizeD& getScale() const { return mGeometry->getScale(); }
    void setScale(const CqvSizeD& scale, bool flag) { mGeometry->setScale(scale, flag); }

    // ---- scan type, film type, scanner identity and focus: CqvScanFrameScanType ----
    CqvScanFrameScanType& scanType() const { return *mScanType; }
    const CqvProcessAndFilterListFactory& getScanFrameInfo() const;
    int getColorMode() const;
    int getBitDepth() const;
    bool getHdrMode() const;
    int getFilmType() const;
    bool isWithIR() const;
    bool isDeepstack() const;
    void setColorMode(int mode, int bitDepth);
    bool setFilmType(int type);
    const SqvFocusInfo& getFocusInfo() const;
    void setFocusInfo(const SqvFocusInfo& info);

    // ---- the binding to the processing control: CqvScanFrameBinding ----
    CqvScanFrameBinding& binding() const { return *mBinding; }
    const std::string& getControlID() const;
    void setControlID(const std::string& controlID);
    CqvControl* getControl() const;
    void sendParamsToFilter(const CqvQString& controlID, const CqvParameterSet& set);
    // The infrared offsets that the last prescan found are forgotten: a new prescan finds its own.
    void resetInfraredAlignment();
    // While a prescan runs the dust and contrast filters only copy their input.
    void setPrescanState(bool running);
    void emitProcessListAndFiltersChanged();
    const CqvExtremePointInformation& getExtremePointInformation() const { return mExtremePointInformation; }
    // The extreme points of `block` inside `outline` (block pixels); the default list when the
    // block has no resolution.
    static CqvExtremePointInformation computeExtremePoints(const CqvBitmapBase& block, const CqvPolygonD& outline);
    // Main thread.
    void takeExtremePoints(const CqvExtremePointInformation& information);
    // The gradation panel, when one is open, shows the histograms of that side the filter holds.
    void showHistogramsInPanel(bool isOutput);
    // Runs the step now on the frame's own thread, else queued to it while the frame lives.
    void onFrameThread(std::function<void(CqvScanFrame&)> step);
    void setKeepBitmaps(bool on) { mBitmaps->setKeepBitmaps(on); }
    bool isClosing() const { return mClosing; }
    void setClosing(bool on) { mClosing = on; }
    // While held the frame works on no queued rectangle: the light table keeps the old file
    // on screen until the scanning view shows the next one.
    void setHold(bool on) { mHold = on; }
    bool isHold() const { return mHold; }
    bool isFilmTypeReset() const { return mFilmTypeReset; }
    void setFilmTypeReset(bool on) { mFilmTypeReset = on; }
    bool getRefreshAfterNextImage() const { return mRefreshAfterNextImage; }
    // ---- undo stack and history entries: CqvScanFrameUndo ----
    CqvScanFrameUndo& undo() const { return *mUndo; }
    QUndoStack* getUndoStack();
    // Around a change of the area, resolution or scale: the end records one undo step of the
    // dimensions when the frame is its preview's front frame and something changed.
    void beginGeometryChange() { slotPrepareUndoDimensionsStarted(); }
    void endGeometryChange() { slotPrepareUndoDimensionsEnded(); }
    // The filter of the bound control under that control ID; null without either.
    CqvFilterBase* getFilter(const CqvQString& controlID) const;

    // ---- dock dialog states: CqvScanFrameDocks ----
    CqvScanFrameDocks& docks() const { return *mDocks; }
    const CqvDockWidgetContainer& getDockWidgetContainer() const;
    QObject* getDockWidget(const QString& dockName) const;
    void registerDockWidget(const QString& dockName, QObject* widget);
    SqvDialogItemState getDialogState(const QString& dockName) const;
    bool isDockLayoutPending() const;
    void refreshDockStates();
    // The action of the activation button of the frame's open dock of that control ID (its
    // dialog 0), and in `checked` whether that button is on; null (and false) when no such dock
    // is open or it has no activation button.
    QAction* getPipetteAction(const QString& controlID, bool* checked) const;

    // ---- the link to the preview area and what the frame asks of it: CqvScanFramePreviewArea ----
    CqvScanFramePreviewArea& previewArea() const { return *mPreview; }
    CqvPreviewArea* getPreviewArea() const;
    // Links the frame to the preview area that shows it; null unlinks and changes nothing else.
    void setPreviewArea(CqvPreviewArea* area);
    bool isFrontFrame() const;
    void refreshGlobalFrameListEntry();

    // Derived values.
    CqvSizeD getScaledResolution() const;
    int getScanResolutionDPI() const;
    CqvSizeD getEffectiveSACResolution(bool forArchiveCommand) const;
    double getBaseSACResolution(bool forArchiveCommand) const;
    // Bytes of the output image; 64-bit throughout.
    qint64 estimateFileSize(bool scaled, bool withFormat) const;
    qint64 getWorkUnits() const;
    CqvRect getPixelRect(bool bounding) const;
    // The frame in preview pixels, its bounding rectangle when asked, and with `clipped` limited
    // to the preview bitmap (the visible area): the rectangle the mouse tools and the update
    // requests work on. Empty without a preview area.
    CqvRect getPreviewRect(bool bounding, bool clipped) const;
    CqvRectD getAreaInPreview() const;
    bool isAreaInsideBitmap100() const;
    bool isBitmap100AtScaledResolution() const;
    bool isAreaIntersecting(const CqvRectD& rect) const;
    bool isAreaVisible() const;
    bool fitsInto(int width, int height, const CqvSizeD& scale) const;
    void renameFromSourceFile(const QString& oldFile, const QString& newFile);
    // The job manager's badge code of the gradation's last automatic adjustment; 0 when the
    // frame is unbound or its gradation is off at the curve and histogram levels.
    int getMotiveCode() const;
    // Set when the frame's settings ask for a fresh automatic adjustment; the global frame list
    // reads and clears it after the frame's first thumbnail.
    bool autoAdjustCheckPending() const { return mAutoAdjustCheckPending; }
    void setAutoAdjustCheckPending(bool pending) { mAutoAdjustCheckPending = pending; }
    // Returns the gradation's curve and histogram levels to their defaults and forgets its
    // automatic adjustment, so that the frame shows no motive code any more.
    void resetGradation();
    // Takes over what the job manager's copy and paste carries: the name, the area in inches,
    // the scale, colour mode and bit depth, and both output resolutions.
    void copySettingsFrom(const CqvScanFrame& source);

    // The frame's scan parameters: output, geometry, flags, focus, frame information and layer
    // activity, one key each.
    CqvParameterSet getParameter() const;
    // ---- scan parameters, source checks, settings copy and XML reading ----
    // Takes the keys the set holds (a missing key leaves its member), then repairs what cannot
    // be scanned: folder, name, rotation, area, focus modes and point, each with a log line.
    void setParameter(const CqvParameterSet& set);
    // Corrects the frame for the source the preview shows: input file, area, resolution, scale,
    // infrared, Deepstack and the output format the launcher allows.
    void validateImageSourceRelatedParameters(const CqvScannerHelper& source);
    // Takes the settings `options` names from another frame; nothing for null or this frame.
    void copySettingsFrom(CqvScanFrame* source, SqvCopySettingsOptions options, bool copyFilters, bool keepScale);
    // Repeats the other frame's automatic gradation pipette here, when it ran one.
    void copyAutoPipetteFrom(const CqvScanFrame& source);
    // The automatic gradation this frame's gradation parameters record, run again.
    void performAutoGradationAgain() { copyAutoPipetteFrom(*this); }
    // Reads a "ScanFrame" element (children in any order, unknown ones skipped) and applies it;
    // a bound frame takes its lists, also empty ones. Nothing for a null element.
    void loadFromXML(const CqvXmlElement* frameElement);
    // Bytes of an image of that size in inches, scale and resolution; with TIFF and linear DNG
    // the reduced preview image of a large file is counted too.
    static qint64 estimateFileSize(const CqvSizeD& sizeInches, const CqvSizeD& scale, double dpi, int bitDepth,
        int colorMode, bool withIR, CFH_FileTypes fileType);
    // The "ScanFrame" body of the session and frame-settings files; unbound frames leave out
    // their filter, black and process lists.
    void saveToXML(CqvXmlElement* frameElement) const;
    // The preview-area form: the scroll position before the IPTC data.
    void saveToPreviewAreaXML(CqvXmlElement* frameElement) const;

    // Special frames.
    bool isBackFrame() const { return mName == QLatin1String("BackFrame"); }
    bool isIT8Frame() const { return mName == QLatin1String("IT8"); }
    bool isCalibrationFrame() const { return isIT8Frame() || mName == QLatin1String("PrinterCalibration"); }
    static QString calibrationFrameName(bool printer) { return printer ? "PrinterCalibration" : "IT8"; }

    // ---- bitmaps, their locks and the run's input blocks: CqvScanFrameBitmaps ----
    CqvScanFrameBitmaps& bitmaps() const { return *mBitmaps; }
    void setBitmap100(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmaps->setBitmap100(bitmap, valid); }
    bool hasBitmap100() const { return mBitmaps->hasBitmap100(); }
    CqvBitmapBase* copyBitmap100Block(const CqvPointD& position, const CqvSizeT<int>& size) const
    {
        return mBitmaps->copyBitmap100Block(position, size);
    }
    void reallocateBitmap100(const CqvSizeT<int>& size, const QPair<double, double>& resolution,
        const QPair<double, double>& origin)
    {
        mBitmaps->reallocateBitmap100(size, resolution, origin);
    }
    CqvRect getBitmap100ValidRect() const { return mBitmaps->getBitmap100ValidRect(); }
    QPair<double, double> getBitmap100Resolution() const { return mBitmaps->getBitmap100Resolution(); }
    bool hasFullAreaResult() const { return mBitmaps->hasFullAreaResult(); }
    bool keepFullAreaResult(const CqvBitmapBase& result) { return mBitmaps->keepFullAreaResult(result); }
    // Tells the sharpening filter the scan resolution its radius is measured in.
    void sendScanResolutionToUSM();
    // Whether the gradation's histograms are to be counted again: after a run over a new input,
    // or while the gradation has none yet. False without a control.
    bool needsHistogramRefresh() const;
    // Hands the frame's area of `bitmap` with the frame's outline to the gradation as the source
    // of its input or output histograms. The output side also finds the darkest and brightest
    // pixel inside the outline shrunk by the auto frame inset; the front frame of a preview
    // tells them. An open gradation panel redraws that side (a new input also takes a full-size
    // histogram off its display). Callable from the control's thread: the extreme points and
    // the panel are reached on the frame's own thread.
    void updateHistogramsFromBitmap(const CqvBitmapBase* bitmap, bool isOutput);
    // The largest border a filter of the bound control needs, at most the bitmaps' border.
    int getCurrentMaxFilterRadius() const;

    // ---- the out bitmap, the update queue and the work thread: CqvScanFrameUpdateQueue ----
    CqvScanFrameUpdateQueue& updateQueue() const { return *mUpdateQueue; }
    QList<CqvRect> getQueuedRects() const;
    void reallocateOutBitmap(bool withBitmap);
    bool isRunFlagSet() const;
    CqvBitmapBase* cloneOutBitmap() const;
    void setOutBitmap(CqvBitmapBase* bitmap, const QRegion& updated);
    QRegion getUpdatedRegion() const;

    // ---- filter lists, defaults, layers and settings-copy keys: CqvScanFrameFilters ----
    CqvScanFrameFilters& filters() const { return *mFilters; }
    CqvParameterSet getFilterParameter(const QString& controlID, int level) const;
    bool hasFilter(const QString& controlID) const;
    void resetFilterToDefaults(const QString& controlID, int level);
    void setFilterEnabled(bool enable, const QString& controlID, int level);
    void setOrInsertFilter(const QString& controlID, const CqvParameterSet& set, bool blackListed);
    void insertDefaultFilter(const QString& controlID, bool blackListed);
    void forceTonaquistExpansionDetection();
    bool isFilterChangeImage(const QString& controlID, int level) const;
    void setProcessListAndFilters(const CqvProcessList& processes, const CqvFilterSettingsList& filters);
    bool hasFilterDefaults(const QString& controlID, int level) const;
    QStringList getBlackList() const;
    QList<int> getUsedFilterKeys() const;
    CqvBitmapBase* getCloneToolBitmap() const;
    // The gradation takes the automatics' pipette and motive; the histogram and gradation
    // docks open once.
    void applyImageAutomatics(int autoPip, int motive);
    // Starts a calculator of the automatics of that kind; null without a preview area. The
    // calculator deletes itself when it has finished.
    CqvImageAutomaticsCalculator* startImageAutomatics(int kind);
    void applyImageAutomaticsFromOptions();
    // The automatics of the window's action (an image-automatics type): the gradation takes
    // its motive, the frame shows the action's icon and text as its automatic adjustment.
    void applyAutoAdjustAction(int action, const QString& label, const QIcon& icon);
    // A run, its bitmap copy or an image-automatics calculation is under way.
    bool isBusy() const;
    // The task control runs the frame's bound control.
    bool isControlRunning() const;
    // The extreme points of the last result are taken again inside the options' new inset.
    void updateAutoFrameInset();
    // The options' colour-management and gamma changes reach the frame while it is connected;
    // connecting twice leaves one connection.
    void connectToOptions();
    void disconnectFromOptions();
    // The input profile of the control's input matching; empty without it.
    CqvProfileBase getCurrentInputProfile() const;
    // Copies of the bound control's lists; false without a control.
    bool getProcessListAndFilters(CqvProcessList& processes, CqvFilterSettingsList& filters) const;
    // The job manager's reset: default processing of the film type at 8-bit colour, scale 1,
    // no Deepstack, fresh docks; the preview area clears the history when it shows the frame.
    void resetForFilmType(double resolution, int type);
    // The options' gamma and colour management reach the frame's filters (after loading).
    void applyColourOptions(int scanMode);
    void emitColorModeChanged();
    // The settings copy's and the filters' questions about the job list's source and the
    // clone tool's area (qvScanFramePreviewArea.cpp).
    bool isGlobalFrameListSourceColour() const;
    bool isGlobalSourceSwitchInProgress() const;
    // Sets the clone-tool area and empties the alignment offsets on the control, if bound.
    void setCloneToolAreaParameter();

    // Prepares the frame for descreening: scale 1, 600 dpi (or the image-file signal).
    void prepareForDescreening();
    // Tells the frame's descreening filter, when it has one, that the 100 % view starts.
    void notifyDescreeningPreview100();

signals:
    void signalWorkOnNextRectInQueue();
    void signalQueuedSendImage(CqvBitmapBaseSPtr bitmap, CqvRect rectPixels, QDateTime timeStamp);
    void signalOutBitmapChanged(CqvRect rect, const CqvScanFrame* frame);
    void signalNameChanged(QString name);
    void signalDirectoryChanged(QString directory);
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalOutResDPIChanged(double res, bool flag = false);
    void signalDimensionsChanged();
    void signalAreaInchesChanged(CqvRotatedRectD area);
    void signalScaleChanged(CqvSizeD scale, bool flag = false);
    void signalLockScaleXYChanged(bool lock);
    void signalLockOutSizeXChanged(bool lock);
    void signalLockOutSizeYChanged(bool lock);
    void signalParamsToFilter(QString controlID, CqvParameterSet set);
    void signalParamsToFrameEditor(CqvParameterSet set);
    void signalProcessListAndFiltersChanged(
        std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filters);
    void signalSetActiveSilent(QString controlID, int level, bool active);
    void signalColorModeChanged(EqvColorMode mode, int bitDepth, bool hdr);
    void signalScanTypeChanged(EqvColorMode mode, int bitDepth, bool hdr, bool withIR);
    void signalDeepstackChanged(bool on);
    void signalPrescanStateChanged(bool on);
    void signalCloseDockWidget(QString name, int level);
    void signalReopenDockWidget(QString name, int level, bool floating);
    void signalSetOutputRotation();
    void signalSetOutputFlipH();
    void signalSetOutputFlipV();
    void signalToggleActive();
    void signalTriggerAction(QByteArray action, int level);
    void signalDescreeningTriggered();
    void signalSetUndoStackIndex();
    void signalUpdateOutputHistogram(CqvBitmapBaseSPtr bitmap, CqvPolygonD polygon);
    void signalExtremePointInformationChanged(CqvExtremePointInformation information, bool repaint = true);

public slots:
    void slotSetFilterParameter(QString filterID, CqvParameterSet paramSet);
    // A dock's activation button, the dock named by its control ID: the picture settings switch
    // the curves and the saturation, the layered and negative docks switch themselves, any other
    // dock its filter at that level.
    void slotActiveSetTo(bool active, int level);
    void slotSetOutResDPI(double resDPI);
    void slotSetAreaInches(CqvRotatedRectD areaInches);
    void slotSetScale(CqvSizeD scale);
    void slotSetLockScaleXY(bool lock);
    void slotSetLockOutSizeX(bool lock);
    void slotSetLockOutSizeY(bool lock);
    void slotPrepareUndoDimensionsStarted();
    void slotPrepareUndoDimensionsEnded();
    // Recording of the user's edits on the front frame (the clone tool's always), each one
    // undo command.
    void slotPrepareUndoFilter(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo);
    void slotPrepareUndoDefectMarker(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo,
        QString maskId, int pathIndex);
    void slotPrepareUndoCloneTool(CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex);
    void slotPrepareUndoCloneProtocol(int pathIndex, bool activeState);
    void slotPrepareUndoLayer(QString dockWidgetTitle, int currentLayerAtStartEdit, std::vector<QString> filterIDs,
        std::vector<CqvParameterSet> setsForUndo, std::vector<CqvParameterSet> setsForRedo, int layerAction);
    // The masks-and-layers panel's layer actions (0 new, 1 delete, 2 select layer): their
    // differences are worked out as for the layer buttons, but they make no undo step.
    void slotPrepareUndoMaskLayer(QString dockWidgetTitle, int currentLayerAtStartEdit,
        std::vector<QString> filterIDs, std::vector<CqvParameterSet> setsForUndo,
        std::vector<CqvParameterSet> setsForRedo, int maskLayerAction, int layer);
    void slotPrepareUndoOrientation(QString orientation, int lastRotation, int rotation);
    void slotSendParamForUndoFilter(CqvParameterSet setForUndo);
    void slotSetUndoStackIndex();
    void slotSetName(QString name) { setName(name); }
    void slotSetDirectory(QString name) { setDirectory(name); }
    void slotSetImageFormat(CFH_FileTypes imageFormat);
    void slotResetToDefaults();
    void slotHistThumbNotNeededAnymore();
    void slotGradManPipChanged(bool changed);
    void slotSetScanParamsSilently(QString dir, double outRes, CqvSizeD scale);
    // The dimensions changed: the exact preview's whole-frame result no longer fits, and the
    // job list's entry follows.
    void slotDimensionsChanged()
    {
        mBitmaps->dropFullAreaResult();
        refreshGlobalFrameListEntry();
    }
    // The front frame's control started (true) or ended a run over the whole frame for the
    // exact preview: the preview that shows the frame waits meanwhile.
    void slotQueuedPreview100FullAreaStateChanged(bool start);
    void slotNoOutBitmap() { reallocateOutBitmap(false); }
    void slotReallocateOutBitmap() { reallocateOutBitmap(true); }
    // The whole frame, one rectangle or a region of preview pixels to process again.
    void slotRequestUpdateOutBitmap();
    void slotRequestUpdateOutBitmap(CqvRect updateRect);
    void slotRequestUpdateOutBitmap(QRegion updateRegion);
    // Colour management and gamma of the options: the matching filters are configured,
    // inserted or removed as the profiles allow.
    void slotCMSInputMatchChanged(
        EqvCMSInputMatch match, CqvProfileBase input, CqvProfileBase working, EqvCMMIntent intent);
    void slotCMSOutputMatchChanged(CqvProfileBase working, CqvProfileBase output, EqvCMMIntent intent);
    // The frame's own display step: working profile to the display's, for colour frames only.
    void slotCMSMonitorMatchChanged(EqvCMSMonitorMatch match, CqvProfileBase working);
    void slotDefaultGammaInChanged(double gamma);
    void slotGammaChanged(double gamma);

    // After the work thread's signalWorkDone: hands the blocks to the control and starts it.
    void slotWorkBitmapCreationFinished();

private slots:
    void slotWorkOnNextRectInQueue();
    // Runs on the control's thread (direct connection).
    void slotCtrlThreadHasFinished(bool isOk);
    void slotQueuedSendImage(CqvBitmapBaseSPtr bitmap, CqvRect rectPixels, QDateTime timeStamp);
    void slotUpdateRequestedFromControl(int inProgressOrError, QString text);

private:
    // What every constructor starts from: the parts built, each handed this frame, and the
    // reset run; `info` is the scan type's frame information.
    CqvScanFrame(const CqvScanFrameInfo& info, QObject* parent);

    // ---- helpers of the settings copy ----
    // The resolution of the global frame list's source image at `path`; 0 when not a source.
    static double globalFrameListSourceResolution(const QString& path);

    void reset();
    void writeXml(CqvXmlElement& frameElement, bool previewAreaForm) const;
    void copyFrom(const CqvScanFrame& source, bool withBitmaps);

    // Identity and output.
    QString mName;
    QString mDirectory;
    QString mDefaultDirectory;
    QString mInputFileName;
    CFH_FileTypes mImageFormat = CFH_TIFF;
    int mDockScrollPosition = 0;
    bool mPrintLayoutFrame = false;
    bool mRoutewiseFrame = false;
    bool mAutoFrameADF = false;
    bool mFrameSettingFlag = false;
    quint8 mTemplateMarker = 0;
    CqvIptc mIptc;
    QIcon mAutoAdjustIcon;
    QString mAutoAdjustLabel;
    QImage mThumbnail;

    std::unique_ptr<CqvScanFrameGeometry> mGeometry;

    // Scan type.
    std::unique_ptr<CqvScanFrameScanType> mScanType;

    // Processing link and per-frame filter state.
    std::unique_ptr<CqvScanFrameFilters> mFilters;
    std::unique_ptr<CqvScanFrameDocks> mDocks;
    CqvParameterSet mFrameParameters;
    CqvExtremePointInformation mExtremePointInformation;

    // History.
    bool mClosing = false;
    bool mHold = false;
    bool mRefreshAfterNextImage = false;
    bool mFilmTypeReset = false;

    // Bitmaps and queue.
    bool mInitialised = false;
    bool mAutoAdjustCheckPending = false;

    // ---- thumbnails, their threads and the image automatics: CqvScanFrameThumbnails ----
public:
    CqvScanFrameThumbnails& thumbnails() const { return *mThumbnails; }
    // The frame's image for the automatics with its outline in the image's pixels, owned by the
    // caller: the front frame's exact-preview block while the preview has an exact-preview
    // area, else the frame's part of the preview bitmap. Runs on the calculator's thread.
    CqvBitmapBase* copyBitmapForAutomatics(CqvPolygonD& polygon) const;
    void setRefreshAfterNextImage(bool on) { mRefreshAfterNextImage = on; }

private:
    std::unique_ptr<CqvScanFramePreviewArea> mPreview;
    std::unique_ptr<CqvScanFrameBinding> mBinding;
    std::unique_ptr<CqvScanFrameBitmaps> mBitmaps;
    std::unique_ptr<CqvScanFrameThumbnails> mThumbnails;
    std::unique_ptr<CqvScanFrameUpdateQueue> mUpdateQueue;
    std::unique_ptr<CqvScanFrameUndo> mUndo;
};
Q_DECLARE_METATYPE(CqvScanFrame*)
