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
class CqvCreateThumbnailThread;
class CqvUndoCommand_Base;
class CqvImageAutomaticsCalculator;
class CqvScanFrameWorkBitmapThread;
class CqvXmlElement;
class CqvPreviewArea;
class CqvScanFrame;
class CqvScanFrameDocks;
class CqvScanFrameFilters;

// One scan bitmap of a frame with its valid rectangle, both guarded by the bitmap's own lock.
// The frame owns the bitmap.
struct SqvLockedBitmap
{
    CqvBitmapBase* bitmap = nullptr;
    CqvRect valid;
    mutable QReadWriteLock lock;

    ~SqvLockedBitmap() { delete bitmap; }
    void replace(CqvBitmapBase* newBitmap, const CqvRect& newValid);
    bool exists() const;
    // A clone of the bitmap and its valid rectangle, taken under the read lock.
    void cloneFrom(const SqvLockedBitmap& source);
};

// Write access to one locked bitmap of a frame: its write lock is held while the handle lives.
// False when the frame holds no such bitmap.
class CqvLockedBitmapWrite
{
public:
    explicit CqvLockedBitmapWrite(SqvLockedBitmap& slot) : mLocker(&slot.lock), mBitmap(slot.bitmap) { }
    CqvLockedBitmapWrite(const CqvLockedBitmapWrite&) = delete;
    CqvLockedBitmapWrite& operator=(const CqvLockedBitmapWrite&) = delete;
    explicit operator bool() const { return mBitmap != nullptr; }
    CqvBitmapBase* operator->() const { return mBitmap; }
    CqvBitmapBase* get() const { return mBitmap; }

private:
    QWriteLocker mLocker;
    CqvBitmapBase* mBitmap;
};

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

    // Geometry and resolution.
    double getOutResDPI() const { return mOutResDPI; }
    // Refuses values below 1 dpi and values that are not finite, with a log line.
    void setOutResDPI(double res, bool flag);
    double getPrintResDPI() const { return mPrintResDPI; }
    void setPrintResDPI(double res) { mPrintResDPI = res; }
    const CqvRotatedRectD& getAreaInches() const { return mAreaInches; }
    double getAreaAngle() const { return mAreaInches.angle(); }
    void setAreaInches(const CqvRotatedRectD& area);
    void setAreaInchesFromRect(const CqvRectD& rect);
    const CqvSizeD& getScale() const { return mScale; }
    void setScale(const CqvSizeD& scale, bool flag);
    bool getLockScaleXY() const { return mLockScaleXY; }
    bool getLockOutSizeX() const { return mLockOutSizeX; }
    bool getLockOutSizeY() const { return mLockOutSizeY; }
    bool getFlipV() const { return mFlipV; }
    bool getFlipH() const { return mFlipH; }
    int getRotationState() const { return mRotationState; }
    void setFlipV(bool on) { mFlipV = on; }
    void setFlipH(bool on) { mFlipH = on; }
    void setRotationState(int state) { mRotationState = state; }
    // "flipH", "flipV" or "rotate" (with the new rotation state); other texts do nothing.
    void triggerOrientation(const QString& action, int rotation);
    void checkAreaInches();

    // Scan type (the embedded frame information).
    const CqvProcessAndFilterListFactory& getScanFrameInfo() const { return mInfo; }
    int getColorMode() const { return mInfo.getColorMode(); }
    int getBitDepth() const { return mInfo.getBitDepth(); }
    bool getHdrMode() const { return mInfo.getHdrMode(); }
    int getFilmType() const { return mInfo.mFilmType; }
    // The settings copy's multiple-exposure key: only stored; the copy announces it, nothing renders.
    void setDeepstackFlag(bool on) { mDeepstack = on; }
    bool isWithIR() const { return mWithIR; }
    bool getScanModeSupportsIR() const { return mScanModeSupportsIR; }
    void setScanModeSupportsIR(bool on) { mScanModeSupportsIR = on; }
    bool isDeepstack() const { return mDeepstack; }
    // Multiple exposure on or off: a positive's preview is rendered anew (a negative's
    // conversion renders it anyway), and the frame announces the change.
    void setDeepstack(bool on);
    // Colour mode (1 grey, 3 colour) and bit depth; the gradation, saturation, colour-to-grey
    // and input-matching filters follow, and the frame announces its new scan type.
    void setColorMode(int mode, int bitDepth);
    void setBitDepth(int depth);
    // Unless forced, an unchanged RIR mode does nothing.
    void setHdrMode(bool hdr, bool force);
    void setWithIR(bool withIR);
    // The same from a scanner colour mode (EqvActionCMode): the channel count, the RIR mode
    // and the infrared flag that the mode stands for are returned.
    int setScanTypeFromColorMode(int scanColorMode);
    bool setHdrModeFromColorMode(int scanColorMode);
    bool setWithIRFromColorMode(int scanColorMode);
    // Film type 1 positive, 2 Kodachrome, 3 negative: the input profile, the negative conversion
    // and the gamma follow; false when the type is unchanged.
    bool setFilmType(int type);
    // The filters hear of a change of either value.
    void setScannerIDAndVersion(int scannerID, const QString& version);
    const SqvFocusInfo& getFocusInfo() const { return mFocusInfo; }
    // The focus modes and dialogs write the whole record; nothing observes it.
    void setFocusInfo(const SqvFocusInfo& info) { mFocusInfo = info; }
    void setAutoFocusToCentre(int type, bool setType);
    // A new frame's focus: the options' automatic focus type at the centre of its area, no point
    // picked by the user.
    void applyDefaultFocusSettings();
    // The focus tool's point (inches) becomes the focus point; `chosen` marks it as picked by
    // the user, so that moving the frame keeps it while it stays inside the area.
    void setManualFocusPoint(const CqvPointD& point, bool chosen);
    bool isManualFocusPointChosen() const { return mFocusInfo.userPoint; }
    void sendFrameInfoToFilters();

    // Processing link.
    const std::string& getControlID() const { return mControlID; }
    // Binds the frame to the control of that ID in the task control (main thread only).
    void setControlID(const std::string& controlID);
    void releaseControl();
    bool isControlRunning() const { return mControlRunning; }
    // The bound control, or null.
    CqvControl* getControl() const;
    // The number of connections that binding makes between a frame and its control.
    static int bindingConnectionCount();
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
    bool getGradManPipChanged() const { return mGradManPipChanged; }
    bool getHistThumbWanted() const { return mHistThumbWanted; }
    bool getInitialHistThumbWanted() const { return mInitialHistThumbWanted; }
    bool getKeepBitmaps() const { return mKeepBitmaps; }
    void setKeepBitmaps(bool on) { mKeepBitmaps = on; }
    bool isClosing() const { return mClosing; }
    void setClosing(bool on) { mClosing = on; }
    // While held the frame works on no queued rectangle: the light table keeps the old file
    // on screen until the scanning view shows the next one.
    void setHold(bool on) { mHold = on; }
    bool isHold() const { return mHold; }
    bool isFilmTypeReset() const { return mFilmTypeReset; }
    void setFilmTypeReset(bool on) { mFilmTypeReset = on; }
    bool getRefreshAfterNextImage() const { return mRefreshAfterNextImage; }
    QUndoStack* getUndoStack() { return &mUndoStack; }
    // Empties the undo stack, and the preview's history first when it shows this frame.
    void clearHistory();
    // Pushes a command whose change is already made (its first redo does nothing); the stack
    // takes it over. Null does nothing.
    void pushUndoCommand(CqvUndoCommand_Base* command);
    // A change that makes no step of its own (an Alt-drag copy moved to its place): the
    // history's last entry, or the original one while the history is empty, takes its picture
    // again from the next output.
    void addChangeToHistory();
    // Around a change of the area, resolution or scale: the end records one undo step of the
    // dimensions when the frame is its preview's front frame and something changed.
    void beginGeometryChange() { slotPrepareUndoDimensionsStarted(); }
    void endGeometryChange() { slotPrepareUndoDimensionsEnded(); }
    // The undo-stack index as the frame last stored it (after a push, or queued after an undo
    // or redo).
    int getUndoIndex() const { return mUndoIndex; }
    // Records the opening or switching on of a filter panel as a history entry, for the panels
    // that have no filter edits of their own to show (the front frame with a resolution only).
    void recordOpenDockWidget(CqvBaseDockWidget* dockWidget, const QString& title, int value);
    // The history filter name of a panel (0 for none), the open panel of a filter name (null
    // for the names without one) and the control ID a panel edits (empty for none).
    int getFilterNameFromDockWidget(const CqvBaseDockWidget* dockWidget) const;
    CqvDockWidget* getDockWidgetFromFilterName(int filterName) const;
    QString getFilterIDFromDockWidget(const CqvBaseDockWidget* dockWidget) const;
    // The filter of the bound control under that control ID; null without either.
    CqvFilterBase* getFilter(const CqvQString& controlID) const;
    // The history entries per filter name: a count that rises above 0 switches the name's panel
    // on, one that falls to 0 switches it off (unless the user holds the panel).
    void increaseHistoryCommandCount(int filterName);
    void decreaseHistoryCommandCount(int filterName);
    void setHistoryCommandCount(int filterName, int value);
    int getHistoryCommandCount(int filterName);
    void clearHistoryCounts() { mHistoryCounts.clear(); }
    void updatePanelActivation(int filterName);
    // Marks and expands the panel of the filter name, unmarking the other panels beside it.
    void showPanelOfFilterName(int filterName);
    // Set while the user picks a history entry, read and cleared when the view applies it.
    bool isHistorySelection() const { return mHistorySelection; }
    void setHistorySelection(bool on) { mHistorySelection = on; }
    const CqvParameterSet& getParamForUndoFilter() const { return mParamForUndoFilter; }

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

    // Preview area.
    CqvPreviewArea* getPreviewArea() const { return mPreviewArea; }
    // Links the frame to the preview area that shows it; null unlinks and changes nothing else.
    void setPreviewArea(CqvPreviewArea* area);
    bool isFrontFrame() const;
    bool isSoftProofShownInPreviewArea() const;
    // Registers a filter action with the preview area that shows the frame, as a panel does;
    // nothing without one.
    void registerFilterActionInPreviewArea(const QString& name, int type);
    // Hands the image to the preview area's history as the picture of its "Original" entry;
    // nothing without a preview area.
    void passImageToPreviewArea(const QImage& image);
    // Lets the preview area take the pending automatic of the gradation anew from this frame's
    // parameters; nothing without a control.
    void updatePreviewPipette();
    // When the preview area knows the frame's entry in the global frame list, that entry's
    // frame takes over this frame's name, area, scale, scan type and resolutions.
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

    // Hit tests on the area, in inches with tolerance t.
    bool isInsideArea(const CqvPointD& point) const;
    int hitTestEdge(const CqvPointD& point, double t) const;
    bool hitsEdge(const CqvPointD& point, double t) const { return hitTestEdge(point, t) != 0; }
    int hitTestCorner(const CqvPointD& point, double t) const;
    int hitTestEdgeCentre(const CqvPointD& point, double t) const;

    // Scan bitmaps; the frame takes ownership. Each is replaced under its own write lock.
    void setBitmap100(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmap100.replace(bitmap, valid); }
    void setBitmapIR(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmapIR.replace(bitmap, valid); }
    void setBitmapDeepstack(CqvBitmapBase* bitmap, const CqvRect& valid) { mBitmapDeepstack.replace(bitmap, valid); }
    bool hasBitmap100() const { return mBitmap100.exists(); }
    bool hasBitmapIR() const { return mBitmapIR.exists(); }
    bool hasBitmapDeepstack() const { return mBitmapDeepstack.exists(); }

    // Blocks of the scan bitmaps at an inch position (rounded half away from zero to the pixel)
    // of `size` pixels; null without bitmap or for a rectangle outside it. Owned by the caller.
    CqvBitmapBase* copyBitmap100Block(const CqvPointD& position, const CqvSizeT<int>& size) const;
    CqvBitmapBase* copyBitmapIRBlock(const CqvPointD& position, const CqvSizeT<int>& size) const;
    CqvBitmapBase* copyBitmapDeepstackBlock(const CqvPointD& position, const CqvSizeT<int>& size) const;
    // The frame's own area from the Deepstack bitmap when the frame uses one, else from the
    // 100 % bitmap, with the frame's outline in block pixels; null without a source bitmap or
    // for an area under one pixel. Owned by the caller.
    CqvBitmapBase* copyFrameAreaBlock(CqvPolygonD& outline) const;
    // The copy core: the caller holds the bitmap's lock. The block's legal-rect bottom tells how
    // many of its rows the scan has filled.
    static CqvBitmapBase* copyBitmap100BlockWithoutLock(
        const CqvBitmapBase* bitmap, const CqvRect& valid, const CqvRect& rect);
    // Empty full-resolution bitmaps for an exact-preview scan: the 100 % bitmap in colour and
    // the infrared bitmap white (no defect) until its strips arrive.
    void reallocateBitmap100(const CqvSizeT<int>& size, const QPair<double, double>& resolution,
        const QPair<double, double>& origin);
    void reallocateBitmapIR(const CqvSizeT<int>& size, const QPair<double, double>& resolution,
        const QPair<double, double>& origin);
    // A scanned strip written at the rectangle's top-left; the valid rows end at its bottom.
    void setBitmapBlock100(CqvBitmapBaseSPtr block, const CqvRect& target);
    void setBitmapBlockIR(CqvBitmapBaseSPtr block, const CqvRect& target);
    // Whole bitmaps handed over by the preview area; the frame takes ownership.
    void takeBitmapIR(CqvBitmapBase* bitmap);
    void takeBitmapDeepstack(CqvBitmapBase* bitmap);
    // The scanned part of the infrared bitmap in inches; empty without one.
    CqvRectD getBitmapIRValidAreaInches() const;
    // The 100 % bitmap's rectangle in inches, one pixel wider on every side, inside the
    // preview area's area; empty without bitmap or preview area.
    CqvRectD getBitmap100AreaInches() const;
    CqvRect getBitmap100ValidRect() const;
    CqvRect getBitmapIRValidRect() const;
    CqvRect getBitmapDeepstackValidRect() const;
    QPair<double, double> getBitmap100Resolution() const;
    QPair<double, double> getBitmapDeepstackResolution() const;
    QPair<double, double> getBitmap100Origin() const;
    double getBitmap100Gamma() const;
    CqvBitmapBase* cloneBitmap100() const;
    // Whether the 100 % bitmap's scanned rows hold the whole frame.
    bool isBitmap100FilledOverFrame() const;
    // The filled rows of the 100 % bitmap scaled with Lanczos 3 to `width` and the height in
    // proportion (owned by the caller), and how many rows were filled; null when there is
    // nothing to scale.
    CqvBitmapBase* getScaledValidBitmap100(int width, int& filledRows) const;
    // The navigator's high-resolution picture of the frame's 100 % area: the scanned rows of the
    // 100 % bitmap at the width of `size` (owned by the caller), and in `rows` how many of its
    // rows that is; null before the first strip.
    CqvBitmapBase* renderHighResolutionThumbnail(const QSize& size, int& rows) const;
    // Tells the sharpening filter the scan resolution its radius is measured in.
    void sendScanResolutionToUSM();
    // The densitometer at `position` (inches): the mean of the (2 radius - 1)-pixel square
    // around it in the Deepstack bitmap when asked for and present, else in the 100 % bitmap,
    // pixels counted from the preview area's 100 % area. With `result` the same square of the
    // full-area result, when it covers it. False without a bitmap, preview area or resolution,
    // or when the square leaves the bitmap.
    bool getMeanPixels100(int radius, bool fromDeepstack, const CqvPointD& position,
        CqvPixelT<unsigned short, 4, 65535>& scanned, CqvPixelT<unsigned short, 4, 65535>* result) const;
    CqvBitmapBase* cloneBitmapIR() const;
    // Unless the keep-bitmaps flag is set: deletes the 100 %, Deepstack and infrared bitmaps,
    // each under its own write lock, and clears their valid rectangles.
    void dropScanBitmaps();
    void dropBitmapsIfResolutionChanged();
    // The pending update rectangles in preview pixels (read under the queue mutex).
    QList<CqvRect> getQueuedRects() const;
    // Queues a changed rectangle: a rectangle in the columns of a queued one that overlaps or
    // touches it joins it, one that contains queued ones replaces them.
    void addRectToQueue(const CqvRect& rect);
    // Cancels the run under way, empties the queue and, with `withBitmap`, gets a new white out
    // bitmap of the preview's size from the preview area. Every result still under way is
    // older than the new time stamp and is dropped when it arrives.
    void reallocateOutBitmap(bool withBitmap);
    // The preview manager's stop: the control is asked to abort, the queue emptied.
    void stopWork();
    // A whole-frame run a filter asked for waits a few milliseconds while the preview is zoomed
    // or at 100 %, so that a run in progress can stop first. Showing or hiding the 100 % view
    // starts it at once: the view must show the new settings, not wait for the next change.
    bool hasPendingPreview() const { return mUpdateTimer.isActive(); }
    void finishPendingPreview();
    QDateTime getOutBitmapTimeStamp() const { return mOutBitmapTimeStamp; }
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
    CqvRect getLastWorkRect() const;
    bool isRunFlagSet() const;
    CqvBitmapBase* cloneOutBitmap() const;
    // The out bitmap's size in pixels, 0 x 0 without one.
    CqvSizeT<int> getOutBitmapSize() const;
    CqvBitmapBase* copyOutBitmapBlock(const CqvRect& rect) const;
    // The processed part of the rectangle: the updated region inside the rectangle and the
    // frame's area in preview pixels, as a block of its bounding rectangle with that region (in
    // preview pixels) when asked; null when nothing there is processed. Owned by the caller.
    CqvBitmapBase* copyProcessedOutBitmapBlock(const CqvRect& rect, QRegion* region) const;
    // The same read in place: `read` gets the block and the region while the out bitmap's lock
    // is held (the frame's thread waits to write a new result until it returns). A block that
    // spans the out bitmap's width is a view of its rows, any other a copy. False, without a
    // call, when nothing there is processed.
    bool readProcessedOutBitmapBlock(
        const CqvRect& rect, const std::function<void(const CqvBitmapBase& block, const QRegion& region)>& read) const;
    // The largest bottom edge of the processed region, −1 when nothing is processed.
    int getProcessedRowCount() const;
    void restrictUpdatedRegion(const QRegion& region);
    // A time for a stamp of this frame: strictly after the last one by at least 1 ms, so that
    // a run started in the same millisecond as a reallocation, or across a clock step back,
    // still counts as older.
    QDateTime nextTimeStamp();
    // The input blocks of a run over `rect` of preview pixels with `border`, from the frame's
    // full-resolution bitmaps while the preview shows the exact preview, else from the
    // preview's bitmaps. Both are null when there is nothing to copy; owned by the caller.
    void prepareBlocksForRun(const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    void prepareBitmapBlocksForRun(const CqvRect& rect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    // The blocks of the work rectangle (inches) from the Deepstack bitmap when the frame uses
    // it, else from the complete 100 % bitmap, with the infrared block once a strip of it came.
    void prepareFull100BitmapBlocksForRun(
        const CqvRectD& workRect, CqvBitmapBase*& mainBlock, CqvBitmapBase*& irBlock, int border);
    bool isMainBlockFromDeepstack() const { return mMainBlockFromDeepstack; }
    bool isIRBlockPresent() const { return mIRBlockPresent; }
    // The last whole-frame result of the exact preview, under its own lock.
    CqvBitmapBase* cloneFullAreaResult() const;
    bool hasFullAreaResult() const;
    // Deletes the result unless it was taken.
    void dropFullAreaResult();
    // The largest border a filter of the bound control needs, at most the bitmaps' border.
    int getCurrentMaxFilterRadius() const;
    void setOutBitmap(CqvBitmapBase* bitmap, const QRegion& updated);
    bool hasOutBitmap() const;
    QRegion getUpdatedRegion() const;

    // Display images of the frame. The general renderer fits the frame's part of `bitmap`
    // (all of it without a preview area) into width x height; with `orient` it applies the
    // frame's orientation and the view's, with `centreCrop` it keeps at most width x width
    // about the centre, with `quadratic` it cuts a centred square when the job manager asks
    // for square thumbnails. A limit rectangle that misses the frame gives the stored
    // job-manager thumbnail. Null while the frame closes.
    QImage renderFrameImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation,
        bool viewMirroring, const CqvRect& limit, bool orient, bool centreCrop, bool quadratic,
        bool leaveWorkingProfile = false) const;
    // The second half of renderFrameImage in two steps. First the frame's part of `source`
    // scaled to fit width x height: `bounding` is the frame's bounding rectangle in the
    // source's pixels and `crop` the frame before its turn in the pixels of that block; only
    // reads the source. Then the scaled part converted for the screen and oriented.
    std::unique_ptr<CqvBitmapBase> scaleFrameBlock(const CqvBitmapBase& source, const CqvRect& bounding,
        CqvRect crop, int width, int height, bool quadratic) const;
    QImage finishFrameImage(std::unique_ptr<CqvBitmapBase> scaled, int width, int viewRotation, bool viewMirroring,
        bool orient, bool centreCrop, bool leaveWorkingProfile) const;
    // The job manager's thumbnail of the frame from a result of its own chain: grey and line-art
    // frames first get their display copy, then the square of edge x edge, turned and mirrored
    // like the frame's source.
    QImage makeThumbnailImage(const CqvBitmapBase* bitmap, int edge, int rotation, bool mirrored) const;
    // The job manager's square thumbnail of edge x edge.
    QImage renderSquareImage(const CqvBitmapBase* bitmap, int edge, int viewRotation, bool viewMirroring,
        const CqvRect& limit, bool orient) const;
    QImage orientImage(const QImage& image, int viewRotation, bool viewMirroring, int edge, bool centreCrop) const;
    // Moves the rectangle to (0, 0) and, with square thumbnails on, cuts it to a centred square.
    static void makeRectQuadratic(CqvRect& rect);
    // A 16-bit grey copy of a colour bitmap for a grey frame (black and white only for line
    // art); null for other frames and for grey bitmaps. Owned by the caller.
    CqvBitmapBase* makeGreyCopy(const CqvBitmapBase* bitmap) const;
    // The frame's rectangle in the pixels of the image its preview shows.
    CqvRect getImagePixelRect(bool bounding) const;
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
    void slotSendParamForUndoFilter(CqvParameterSet setForUndo) { mParamForUndoFilter = setForUndo; }
    void slotSetUndoStackIndex() { mUndoIndex = mUndoStack.index(); }
    void slotSetName(QString name) { setName(name); }
    void slotSetDirectory(QString name) { setDirectory(name); }
    void slotSetImageFormat(CFH_FileTypes imageFormat);
    void slotResetToDefaults();
    void slotHistThumbNotNeededAnymore() { mHistThumbWanted = false; }
    void slotGradManPipChanged(bool changed) { mGradManPipChanged = changed; }
    void slotSetScanParamsSilently(QString dir, double outRes, CqvSizeD scale);
    // The dimensions changed: the exact preview's whole-frame result no longer fits, and the
    // job list's entry follows.
    void slotDimensionsChanged()
    {
        dropFullAreaResult();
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
    void slotNewFilterSettings();

private:
    // Before the frame goes: a front frame clears its history, and the preview's history
    // forgets the frame.
    void leaveHistory();
    // The history thread's picture goes to the command at that stack index and to the history's
    // newest entry; the frame's first picture becomes the history's "Original".
    void giveHistoryThumbnailToCommand(int index);
    void giveOriginalThumbnailToHistory();
    // The first open panel, in opening order, whose title bar is marked: the panel being edited.
    CqvBaseDockWidget* markedDockWidget() const;
    // ---- helpers of the settings copy ----
    // A bound frame's control takes the lists, its filter interfaces are connected and the new
    // colour mode is announced; the black-listed IDs it holds join its black list.
    void installLists(const CqvProcessList& processes, const CqvFilterSettingsList& filters, const QStringList& blackList);
    // The resolution of the global frame list's source image at `path`; 0 when not a source.
    static double globalFrameListSourceResolution(const QString& path);
    // `name`, or with " (2)", " (3)", ... appended while another frame of the preview has it.
    QString uniqueNameInPreviewArea(const QString& name) const;

    // Both profiles valid: the filter gets them; otherwise it leaves the chain.
    void setCMSFilter(const QString& controlID, const CqvProfileBase& in, const CqvProfileBase& out,
        EqvCMMIntent intent, bool quiet);
    // Whether the depth changed; the gradation and saturation follow it.
    bool setBitDepthInternal(int depth, bool force);
    void setColorModeInternal(int mode);
    // What a film type leaves behind and what a new one sets up (qvScanFrameFilmType.cpp).
    void leaveFilmType(int old);
    void enterFilmType(int type);
    CqvProfileBase inputProfileForFilmType(bool kodachrome) const;
    void sendInputProfile(const CqvProfileBase& profile);
    // After a colour-mode or RIR change: what the scan type leaves switched on.
    void updateScanTypeFilters();
    void emitScanTypeChanged();
    void switchOffSoftProofInPreviewArea();
    void reset();
    // Whether `rect` is to be appended to the queue; joins and removes queued rectangles.
    // The caller holds the queue mutex.
    bool mergeRectIntoQueue(const CqvRect& rect);
    bool startWorkBitmapThread(const CqvRect& rect);
    bool isWorkThreadBusy() const;
    // Disconnects the work thread, waits for it and deletes it.
    void deleteWorkThread();
    // What the preview area decides about a run; false each without one.
    bool isPreview100Processing() const;
    bool isPreview100AreaSet() const;
    bool previewAreaShowsBitmap() const;
    // Whether a finished run counts histograms: no high-resolution prescan, no IT8 calibration,
    // not the back frame, on a preview area without a prescan under way that either has no
    // exact-preview area or shows it.
    bool histogramConditionsHold() const;
    CqvRectD previewAreaWorkRectInches() const;
    bool isPreviewPrescanRunning() const;
    bool isPreviewZoomed() const;
    QRegion previewScannedRegion() const;
    CqvBitmapBase* createPreviewOutBitmap() const;
    // Drops one scan bitmap: deleted and its valid rectangle cleared, or with the keep-bitmaps
    // flag only forgotten (another owner holds it) and the rectangle left as it is.
    void dropScanBitmap(SqvLockedBitmap& slot);
    void reallocateScanBitmap(SqvLockedBitmap& slot, int pixelTypeId, EqvColorMode mode, const CqvSizeT<int>& size,
        const QPair<double, double>& resolution, const QPair<double, double>& origin, bool infrared);
    void setScanBitmapBlock(SqvLockedBitmap& slot, CqvBitmapBaseSPtr block, const CqvRect& target);
    static CqvBitmapBase* copyScanBitmapBlock(
        const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size);
    static CqvBitmapBase* copyScanBitmapBlockLocked(
        const SqvLockedBitmap& slot, const CqvPointD& position, const CqvSizeT<int>& size);
    void writeXml(CqvXmlElement& frameElement, bool previewAreaForm) const;
    // Binds the copy to a new control holding the source's lists and black list, and announces
    // its scan type.
    static void bindCopyToNewControl(CqvScanFrame& copy, const CqvScanFrame& source);
    void copyFrom(const CqvScanFrame& source, bool withBitmaps);
    // W and H of the output in pixels, rounded half away from zero; 0 without resolution.
    void getOutputPixels(bool scaled, qint64& width, qint64& height) const;
    bool isInfraredUsed() const;
    // The point turned about the area's centre by −angle into the unrotated rectangle.
    CqvPointD unrotate(const CqvPointD& point) const;
    // What the frame asks of its preview area (72 dpi and an empty rectangle without one).
    double previewAreaDefaultRes() const;
    CqvRectD previewAreaDefaultFrameRect() const;

    // Identity and output.
    CqvPreviewArea* mPreviewArea = nullptr;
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

    // Geometry and resolution.
    double mOutResDPI = 0.0;
    double mPrintResDPI = 0.0;
    CqvRotatedRectD mAreaInches;
    CqvSizeD mScale {1.0, 1.0};
    bool mLockScaleXY = true;
    bool mLockOutSizeX = false;
    bool mLockOutSizeY = false;
    bool mFlipV = false;
    bool mFlipH = false;
    int mRotationState = 0;

    // Scan type.
    CqvProcessAndFilterListFactory mInfo;
    bool mWithIR = false;
    bool mScanModeSupportsIR = false;
    bool mDeepstack = false;
    SqvFocusInfo mFocusInfo;

    // Processing link and per-frame filter state.
    std::string mControlID;
    bool mControlRunning = false;
    std::unique_ptr<CqvScanFrameFilters> mFilters;
    std::unique_ptr<CqvScanFrameDocks> mDocks;
    CqvParameterSet mFrameParameters;
    CqvExtremePointInformation mExtremePointInformation;
    bool mGradManPipChanged = false;
    bool mHistorySelection = false;

    // History.
    QUndoStack mUndoStack;
    int mUndoIndex = 0;
    bool mInitialHistThumbWanted = true;
    bool mHistThumbWanted = false;
    bool mKeepBitmaps = false;
    bool mClosing = false;
    bool mHold = false;
    bool mRefreshAfterNextImage = false;
    bool mFilmTypeReset = false;
    // Saved when a dimension edit starts, for its undo command.
    SqvScanDimensions mDimensionSnapshot;
    // History entries per filter name (EqvHistoryFilterNames).
    QMap<int, int> mHistoryCounts;
    CqvParameterSet mParamForUndoFilter;

    // Bitmaps and queue.
    CqvBitmapBase* mOutBitmap = nullptr;
    QRegion mUpdatedRegion;
    SqvLockedBitmap mBitmap100;
    SqvLockedBitmap mBitmapIR;
    SqvLockedBitmap mBitmapDeepstack;
    SqvLockedBitmap mFullAreaResult;
    // The clone strokes' work bitmap and whether it is a copy of the control's clone bitmap.
    std::unique_ptr<CqvBitmapBase> mCloneWorkBitmap;
    bool mCloneWorkFromControl = false;
    QList<CqvRect> mRectQueue;
    bool mSkipOnce = false;
    bool mFullAreaKeep = false;
    QDateTime mOutBitmapTimeStamp;
    QDateTime mRunStartTime;
    QDateTime mLastTimeStamp;
    CqvScanFrameWorkBitmapThread* mWorkThread = nullptr;
    mutable QMutex mWorkThreadMutex;
    bool mMainBlockFromDeepstack = false;
    bool mIRBlockPresent = false;
    CqvRect mLastWorkRect;
    QTimer mUpdateTimer;
    bool mInitialised = false;
    bool mAutoAdjustCheckPending = false;

    // Locks.
    mutable QMutex mQueueMutex;
    mutable QReadWriteLock mOutBitmapLock;

    // ---- Thumbnails, their threads and the image automatics ----
public:
    // The job manager's square thumbnail of the part `rect` (preview pixels, all zero: the
    // whole frame) with edge `edge` (70 below 1), with `highDpi` times the screen's pixel
    // ratio; kept and returned as a copy. The first one starts as the grey placeholder, which
    // stays while there is nothing to render from.
    QImage makeJobManagerThumbnail(int edge, const CqvRect& rect, bool highDpi);
    // The history's thumbnail fitted into 110 x 82 (times the pixel ratio); kept and returned
    // as a copy. Without a preview area the kept one is returned as it is.
    QImage makeHistoryThumbnail(const CqvRect& rect);
    // While the preview shows this front frame at 100 %, the thumbnails come from what that
    // view shows: the frame's bounding block of its 100 % result, or before the first result of
    // its 100 % pixels once they cover it, scaled by scaleFrameBlock into `scaled` (null when
    // the scaling fails) under the lock of that bitmap. False when there is no such block.
    bool scaleExactPreviewOfFrame(int width, int height, bool quadratic, std::unique_ptr<CqvBitmapBase>& scaled) const;
    // Zoomed in, the thumbnails of a frame in sight that is not shown magnified come from the
    // preview cache's copy of the frame, scaled into the box; null when the out bitmap is the
    // source (not zoomed, magnified, out of sight, the 100 % front frame, or no copy).
    std::unique_ptr<CqvBitmapBase> scaleCachedBitmapOfFrame(int width, int height, bool quadratic) const;
    // The frame's block of a copy from the preview cache, placed by the copy's origin; null
    // when the copy does not hold the whole frame.
    std::unique_ptr<CqvBitmapBase> scaleCachedCopyOfFrame(
        const CqvBitmapBase& copy, int width, int height, bool quadratic) const;
    // The frame before its turn in the pixels of `bitmap`, from (0, 0), within `bounding` (the
    // block of its bounding rectangle): all of that block for a frame that is not turned.
    CqvRect frameCropOf(const CqvBitmapBase& bitmap, const CqvRect& bounding) const;
    bool showsExactPreview() const;
    QImage getJobManagerThumbnail() const;
    QImage getHistoryThumbnail() const;
    // At most 700 pixels wide: the job manager's thumbnail rendered again at that size, else the
    // job list's image of the frame or its source's bitmap.
    QImage getJobProgressImage();
    // The full-screen view's image: the whole bitmap out of the working profile in the frame's
    // and the preview's orientation, fitted into `size` (kept as it is for an empty size).
    QImage renderFullImage(const CqvBitmapBase* bitmap, const QSize& size) const;
    // The history's variant of the general renderer: oriented, out of the working profile.
    QImage renderBoxImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation, bool viewMirroring,
        const CqvRect& limit) const;
    // Slot 0 renders the job manager's thumbnail, slot 1 the history's. A request made while
    // the slot's thread runs waits as its one pending request, the newest replacing older ones.
    void startThumbnailThread(const SqvThumbnailRequest& request, int slot);
    void requestJobManagerThumbnail(const CqvRect& rect);
    // The kept job-manager thumbnail goes, so that nothing shows the frame at its old place;
    // the next rendered output makes it again. One being rendered stays: it replaces the old.
    void dropCachedThumbnail();
    void requestHistoryThumbnail(bool force);
    // A negative index renders the history thumbnail here and returns it; another index starts
    // the history thread for that undo-stack index and returns a null image. Nothing for the
    // IT8 frame or without a preview area.
    QImage makeHistoryThumbnailNow(const CqvRect& rect, int index);
    // The frame's image for the automatics with its outline in the image's pixels, owned by the
    // caller: the front frame's exact-preview block while the preview has an exact-preview
    // area, else the frame's part of the preview bitmap. Runs on the calculator's thread.
    CqvBitmapBase* copyBitmapForAutomatics(CqvPolygonD& polygon) const;
    void setRefreshAfterNextImage(bool on) { mRefreshAfterNextImage = on; }

    // ---- The exact preview's whole-frame result ----
    // A clone of `result` becomes the full-area result unless the stored one comes from a
    // later run (run times of 0 are unknown and always replace); whether it was taken.
    bool keepFullAreaResult(const CqvBitmapBase& result);
    // The same for a result made for this hand-over alone: kept as it is, without a clone.
    bool keepFullAreaResult(std::unique_ptr<CqvBitmapBase> result);
    // The stored result itself, not a copy; the frame deletes it no more until it is returned
    // (or replaced, which leaves it to its taker).
    CqvBitmapBase* takeFullAreaResult();
    // Ends a take: a bitmap that is no longer the stored result is deleted.
    void returnFullAreaResult(CqvBitmapBase* bitmap);
    // Owned by the caller; null without a result or outside it.
    CqvBitmapBase* copyFullAreaResultBlock(const CqvRect& rect) const;
    QPair<double, double> getFullAreaResultResolution() const;

    // ---- The clone tool's strokes in the 100 % preview (main thread) ----
    // The strokes are painted into a work bitmap and shown through the processed 100 % bitmap
    // (the full-area result), which the 100 % preview displays: the raw 100 % bitmap holds the
    // scan before any filter and the pixels of the scanned region, not those of the frame.
    //
    // The work bitmap: a copy of the clone tool's bitmap in the control when that has the
    // processed bitmap's size and pixel type (its pixels lack the filters after the clone
    // tool), else a copy of the processed bitmap; the frame keeps it for the following strokes
    // until the processed bitmap is replaced or dropped. Null without a processed bitmap.
    CqvBitmapBase* getCloneWorkBitmap();
    // The processed 100 % bitmap for a change in place.
    CqvLockedBitmapWrite getBitmap100();
    // After strokes were written into the processed bitmap: it counts as newer than every run
    // started before them, so that such a run's result, which lacks them, no longer replaces it.
    void updateAfterClone();
    // Hands the changed block of the work bitmap over to the clone tool's bitmap in the
    // control when the work bitmap was made from it: the next run skips the strokes painted
    // already (the filter is marked applied) and passes that bitmap on to the filters after it.
    void keepCloneWorkBitmap(const CqvRect& changed);

private slots:
    void slotJMThumbnailCreationFinished();
    void slotHistoryThumbnailCreationFinished();

private:
    friend class CqvCreateThumbnailThread;
    // The first screen's device pixel ratio, read on the main thread and remembered for the
    // thumbnail threads.
    double screenPixelRatio() const;
    // What the thumbnails ask of the preview area and the job list (qvScanFramePreviewArea.cpp).
    int previewViewRotation() const;
    bool previewViewMirroring() const;
    double previewDisplayResolution() const;
    int globalFrameListIndex() const;
    void giveJobManagerThumbnailToGlobalFrameList(int index, const QImage& image) const;
    QImage globalFrameListImage() const;
    // The preview area selects no front frame and then this frame again, with a repaint.
    void reselectInPreviewArea();
    // The history thumbnail of `rect` made at once as the frame's first one.
    void makeInitialHistoryThumbnail(const CqvRect& rect);
    // Disconnects the thumbnail threads, waits for them and deletes them.
    void deleteThumbnailThreads();
    // Cancels the calculators' controls and waits for their runs.
    void stopImageAutomatics();

    CqvCreateThumbnailThread* mThumbnailThreads[2] = {nullptr, nullptr};
    bool mThumbnailPending[2] = {false, false};
    // From a thread's start until its finish is handled here, also after run() returned.
    bool mThumbnailUnderWay[2] = {false, false};
    SqvThumbnailRequest mThumbnailPendingRequests[2];
    // Written by the renderers on the thumbnail threads and on the main thread.
    QImage mJobManagerThumbnail;
    mutable QMutex mJobManagerThumbnailMutex;
    QImage mHistoryThumbnail;
    mutable QMutex mHistoryThumbnailMutex;
    mutable std::atomic<double> mScreenPixelRatio {1.0};
    QList<QPointer<CqvImageAutomaticsCalculator>> mCalculators;
};
Q_DECLARE_METATYPE(CqvScanFrame*)
