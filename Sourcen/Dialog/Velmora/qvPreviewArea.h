#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvProcessList.h"
#include "Dialog/Velmora/qvPreviewRotation.h"
#include "Dialog/Velmora/qvRoutewiseData.h"
#include "Files/qvFileTypes.h"
#include "Image/qvArrayT.h"
#include "Image/qvBitmapBase.h"
#include <QtCore/QMutex>
#include <memory>
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QReadWriteLock>
#include <QtGui/QRegion>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <array>
#include <vector>

class CqvControl;
class CqvScanFrame;
class QTimer;
class QUndoStack;

// The model behind the preview of a prescan: the scan frames of the current source (one of
// them the front frame the user edits) and a hidden back frame over the whole visible area,
// the geometry of the preview in inches, and the connections between the front frame, its
// processing control and the back frame. The preview widget and the navigator draw what it
// holds; it lives on the main thread and owns its frames.
class CqvPreviewArea : public QObject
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
    void addScanFrame(CqvScanFrame* frame, bool silent);
    void appendScanFrame(CqvScanFrame* frame, bool silent);
    int activateScanFrame(CqvScanFrame* frame, bool repaint);
    // One copy of the template per area, named "Image" or "Image 1", "Image 2", ...; a null
    // template only frees the areas.
    void createScanFramesFromFrameFinding(QVector<CqvRotatedRectD>* areas, const CqvScanFrame* templateFrame);
    void connectFrontFrame(bool skipSignals);
    void connectFrontFrameSignals();
    void connectToFrontFrame();
    void disconnectFrontFrame();
    void disconnectFromFrontFrame();
    void createBackFrame();
    void deleteBackFrame();
    void connectBackFrameToFrontControl();
    void detachBackFrameFromFrontControl();
    int setHostFormatForAllFrames();
    size_t getScanFrameCount() const { return mScanFrames.size(); }
    ScanFrames::iterator getScanFramesBegin() { return mScanFrames.begin(); }

    // ---- accessors ----
    CqvScanFrame* getFrontFrame() const;
    size_t getFrontFrameIndex() const { return mFrontFrameIndex; }
    CqvScanFrame* getScanFrame(int index) const;
    size_t indexOfScanFrame(const CqvScanFrame* frame) const;
    ScanFrames::iterator getScanFrameIterator(int index);
    // The row of the frame's entry in the global frame list: the entry at the frame's position
    // among the current source's entries. -3 while the list switches its source, for a frame
    // of another area and when the source has fewer entries.
    int getGlobalFrameListIndex(const CqvScanFrame* frame) const;
    CqvScanFrame* getBackFrame() const { return mBackFrame; }
    bool isVisibleAreaInsideFrontFrame() const;
    QString getSourceName() const { return mSourceName; }
    QString getSourceDirectory() const { return mSourceDirectory; }
    // The scan area, in inches from (0, 0), that the scanner description in the header of a
    // source of the global frame list gives; the zero rectangle without a description.
    CqvRectD getSourceScanArea(int sourceIndex) const;
    CqvScannerHelper& getScannerHelper() { return mScannerHelper; }
    const CqvScannerHelper& getScannerHelper() const { return mScannerHelper; }
    QList<double> getAllowedResolutions() const;
    std::vector<double> getScannerResolutions() const;
    // The default output resolution of a new frame: the second-highest scanner resolution (the
    // only one when there is one), at most 300 dpi; 300 dpi without a list.
    double getDefaultRes() const;
    CqvSizeT<int> getInBitmapSize() const { return mInBitmapSize; }
    void setInBitmapSize(const CqvSizeT<int>& size) { mInBitmapSize = size; }
    // The part of the preview bitmap that holds scan data.
    QRegion getInBitmapValidRegion() const;
    // ---- preview bitmaps (qvPreviewAreaInBitmaps.cpp) ----
    // Drops every preview bitmap and the valid region and makes a white preview bitmap of
    // the preview's size with the default input gamma.
    void createInBitmaps();
    // A plain prescan strip at the rectangle's top-left; rows become valid once the strip
    // below them (their filter border) has arrived, or at the bitmap's last row. The frames
    // hear of the valid rectangle through signalInBitmapBlockChanged.
    void setBitmapBlock(const CqvBitmapBase* block, const CqvRect& rect, const QPair<double, double>& resolution);
    // Block copies with a border; null without the bitmap. Owned by the caller.
    CqvBitmapBase* getInBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getIRBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getDeepstackBitmapBlock(const CqvRect& rect, int border) const;
    bool hasInBitmap() const;
    bool hasInBitmapIR() const;
    bool hasInBitmapDeepstack() const;
    // Whole bitmaps of the prescan; the preview area takes ownership.
    void setInBitmapIR(CqvBitmapBase* bitmap);
    void setInBitmapDeepstack(CqvBitmapBase* bitmap);
    // A frame's out bitmap: 16-bit RGB of the preview bitmap's size, white (unprocessed)
    // outside image-file mode; null while the preview has no size. Owned by the caller.
    CqvBitmapBase* createFrameOutBitmap() const;
    const SqvPreviewRotation& getPreviewRotation() const { return mPreviewRotation; }
    int getPreviewQuarterTurns() const { return mPreviewRotation.quarterTurns; }
    bool isPreviewFlippedH() const { return mPreviewRotation.flipH; }
    bool isPreviewFlippedV() const { return mPreviewRotation.flipV; }
    const SqvRoutewiseData& getRoutewiseData() const { return mRoutewiseData; }
    bool isShowMasks() const { return mShowMasks; }
    bool isSoftProofShown() const { return mSoftProofShown; }
    void setSoftProofShown(bool shown) { mSoftProofShown = shown; }
    bool isADFMode() const { return mADFMode; }
    bool isPrescanRunning() const { return mPrescanRunning; }
    bool isPreviewSaverRunning() const { return mPreviewSaverRunning; }
    int getWorkflowMode() const { return mWorkflowMode; }
    bool isRoutewiseMode() const { return mWorkflowMode == 1; }
    int getFilterActionType() const { return mFilterActionType; }
    int getMaxResAllowed() const { return mMaxResAllowed; }
    const QVector<QPair<double, CqvPointD>>& getExtremePointInformation() const { return mExtremePointInformation; }
    const CqvDockWidgetContainer& getDialogList() const { return mDialogList; }
    bool isInitialised() const { return mInitialised; }
    QTimer* getPreview100DraggingTimer() const { return mPreview100DraggingTimer; }

    // ---- coordinates, orientation and zoom scale ----
    CqvPointD getPixelsPerInch() const;
    CqvPointT<int> inchesToPreviewPixel(const CqvPointD& point) const;
    static CqvPointD inchesToPixel(const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin);
    static CqvPointT<int> inchesToPixelRounded(const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin);
    CqvPointT<int> inchesToPreviewPixelClamped(const CqvPointD& point) const;
    // A point given as fractions of the widget's image to inches.
    CqvPointD mapWidgetToInches(const CqvPointD& fraction) const;
    QTransform getOrientationTransform() const;
    CqvSizeT<int> getDisplaySize() const;
    CqvRectD getAreaInchesDisplayed() const;
    bool isLandscape() const { return mInBitmapSize.height < mInBitmapSize.width; }
    CqvRectD snapToPreviewPixels(const CqvRectD& rect) const;
    CqvSizeT<int> getOutputSize(double zoom, const CqvRectD& rect, bool keepAxes) const;
    static int productRounded(double a, double b) { return int(a * b + 0.5); }
    static int productTruncated(double a, double b) { return int(a * b); }
    static CqvPointT<int> getRightBottom(const CqvRect& rect);
    QVector<CqvPointD> getCalibrationPolygonPixels(const CqvPointD& scale) const;
    CqvRectD getAreaInches() const { return mAreaInches; }
    CqvRectD getVisibleAreaInches() const { return mVisibleAreaInches; }
    CqvRectD getDefaultFrameRect() const;
    CqvRectD getFrontFrameZoomRect() const;
    CqvRectD getZoomToggleRect() const;
    CqvRectD getVisibleArea() const;
    bool isZoomed(double tolerance) const;
    bool isPreview100Shown() const;
    bool isPreview100AreaInsideArea() const;
    bool canZoomInFurther(double factor) const;
    bool isInsideArea(const CqvRectD& rect) const;
    bool isInsideVisibleArea(const CqvPointD& point) const;
    bool isInsideCalibrationPolygonBounds(const CqvPointD& point) const;
    static bool isNullPoint(const CqvPointD& point) { return point.x == 0.0 && point.y == 0.0; }
    CqvRectD getPreview100Area() const { return mPreview100AreaInches; }
    // Widget pixels per output pixel of the front frame (1.0 = one screen pixel per output pixel).
    double getZoomScale(const CqvRectD& rect, bool unbounded) const;
    double getZoomScaleOfVisibleArea(bool unbounded) const { return getZoomScale(mVisibleAreaInches, unbounded); }
    double getZoomScaleOfArea(bool unbounded) const { return getZoomScale(mAreaInches, unbounded); }
    double getZoomScaleOfFrontFrame(bool unbounded) const { return getZoomScale(getFrontFrameZoomRect(), unbounded); }
    CqvRectD getZoomedArea(double zoom, const CqvPointD& centre, const CqvRectD& bounds) const;

    // ---- areas and pixel rectangles ----
    void setAreaInches(const CqvRectD& rect);
    void changeVisibleAreaInches(const CqvRectD& rect);
    void setTemporaryVisibleAreaInches(const CqvRectD& rect);
    bool setPreview100AreaInches(const CqvRectD& rect);
    static CqvRect inchesRectToPixels(const CqvRectD& rect, const CqvPointD& resolution, const CqvPointD& origin);
    CqvRect inchesRectToPreviewPixels(const CqvRectD& rect) const;
    CqvRect inchesRectToBitmapPixels(const CqvRectD& rect, const CqvBitmapBase* bitmap) const;
    CqvRectD previewPixelsToInchesRect(const CqvRect& rect) const;
    static CqvRectD shrinkRect(const CqvRectD& rect, double dx, double dy);
    static std::array<float, 4> pixelToUnitColour(quint16 c0, quint16 c1, quint16 c2, quint16 c3);

public slots:
    // The current source of the global frame list takes copies of this area's frames.
    void slotUpdateGlobalFrameList();
    // The orientation in which the widget shows the preview.
    void slotSetRotateToWidget(bool rotate) { mRotateToWidget = rotate; }
    void slotSetFlipHToWidget(bool flipH) { mFlipHToWidget = flipH; }
    void slotSetFlipVToWidget(bool flipV) { mFlipVToWidget = flipV; }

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

private:
    // The reset; the first call also makes the one-time members.
    void init();
    CqvControl* getFrontControl() const;
    // A new frame with the scan type of the current scanner for an area.
    CqvScanFrame* createFrameForCurrentScanner(double resolution, const CqvRotatedRectD& area, const QString& name);

    bool mInitialised = false;
    CqvRectD mAreaInches;
    CqvRectD mPreview100AreaInches;
    CqvRectD mVisibleAreaInches;
    CqvRectD mTemporaryVisibleAreaInches;
    CqvRectD mTemporaryVisibleAreaCompanion;
    CqvSizeT<int> mInBitmapSize;
    CqvPointD mRememberedViewCentre;
    bool mRotateToWidget = false;
    bool mFlipHToWidget = false;
    bool mFlipVToWidget = false;
    bool mSoftProofShown = false;
    bool mNewFrameBlocked[2] = {false, false};
    bool mPreview100Shown = false;
    QString mSourceName;
    QString mSourceDirectory;
    size_t mFrontFrameIndex = 0;
    ScanFrames mScanFrames;
    CqvScanFrame* mLastMovedFrame = nullptr;
    CqvScanFrame* mBackFrame = nullptr;
    CqvRectD mPendingZoomRect;
    double mZoomToolScale = 0.0;
    double mLastZoomScale = 0.0;
    QString mFilterActionName;
    bool mPreview100Dragging = false;
    QTimer* mPreview100DraggingTimer = nullptr;
    bool mSwitchOffPreview100AfterPrescan = false;
    int mFilterActionType = 0;
    // Prescan state.
    bool mInBitmapFromStore = false;
    bool mInBitmapFromHiRes = false;
    bool mBitmapComplete = false;
    bool mPrescanRunning = false;
    bool mPreview100PrescanRunning = false;
    bool mHiResPrescanRunning = false;
    bool mADFMode = false;
    bool mPreviewSaverRunning = false;
    QRegion mInBitmapValidRegion;
    // The preview bitmaps and their valid region, under the in-bitmap mutex.
    std::unique_ptr<CqvBitmapBase> mInBitmap;
    std::unique_ptr<CqvBitmapBase> mInBitmapIR;
    std::unique_ptr<CqvBitmapBase> mInBitmapDeepstack;
    mutable QMutex mInBitmapMutex;
    QVector<QPair<double, CqvPointD>> mExtremePointInformation;
    bool mExtremePointMarks[2] = {false, false};
    QString mMaskNames[3];
    bool mMaskHighlight = false;
    bool mShowMasks = true;
    bool mIT8CalibrationMode = false;
    bool mPrinterCalibrationMode = false;
    CqvPolygonD mCalibrationPolygonInches;
    bool mFrontFrameDrawn = true;
    bool mCurveEdit = false;
    bool mManualFocusActive = false;
    bool mManualFocusPointable = false;
    int mMaxResAllowed = 2147483647;
    QObject* mDensitometerUI = nullptr;
    int mSavedOutputResolution = 0;
    bool mLoadingState = false;
    int mPerformedAutoPip = 0;
    int mCloneToolRadius = 20;
    int mCloneToolOpacity = 1;
    int mCloneToolHardness = 1;
    bool mCloneSourceSelecting = false;
    CqvPointD mCloneSourcePoint {-1.0, -1.0};
    CqvPointD mCloneStampStart {-1.0, -1.0};
    bool mCloneFirstStampPending = false;
    CqvScannerHelper mScannerHelper;
    CqvDockWidgetContainer mDialogList;
    SqvRoutewiseData mRoutewiseData;
    SqvPreviewRotation mPreviewRotation;
    int mWorkflowMode = 0;
    bool mWidgetImageFileBypass = false;
};
